// Calls and returns of the fast form: a call's arguments pushed with the
// call (one to three locals, an `a op b` before or after them, of a nested
// subprogram or of one at the same level; `x := f(n - 1) ...`, x a local),
// a sum of two calls assigned, `exit` going to the return, and `g := g op c`
// of an enclosing frame's variable. Each program runs on both forms, whole
// and in slices, and must end as on the reference step: the same output,
// memory (the words left above the stack that an uninitialised local reads
// among them), error, line and pc.
#include "unit/rapida/ComparacaoFormas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/chamadas_rapidas.pas";

struct CasoChamada {
    const char* nome;
    const char* fonte;
    bool erro;  // the reference run ends in a run-time error
};

// The subprograms every case may call: r1..r3 take one to three arguments,
// a `folga` local makes a deep recursion reach the stack's limit early.
const std::string CABECALHO =
    "program t;\n"
    "var g, h, k, c0: integer;\n"
    "function r1(a: integer): integer;\nbegin\n  r1 := a * 3 + 1;\nend;\n"
    "function r2(a, b: integer): integer;\nbegin\n  r2 := a * 7 - b;\nend;\n"
    "function r3(a, b, c: integer): integer;\nbegin\n  r3 := (a - b) * 5 + c;\nend;\n"
    "function r4(a, b, c, d: integer): integer;\nbegin\n  r4 := r3(a, b, c) * 2 - d;\nend;\n"
    "function mdc(a, b: integer): integer;\nbegin\n  if b = 0 then\n    mdc := a\n  else\n    mdc := mdc(b, a mod b);\nend;\n"
    "function lixo: integer;\nvar u: integer;\nbegin\n  lixo := u;\nend;\n";

const CasoChamada CASOS[] = {
    {"EmpilhamentosDeLocaisComAChamada",
     "procedure p;\nvar x, y, z, i: integer;\nbegin\n"
     "  for i := -2 to 3 do begin\n"
     "    x := i * 4; y := 9 - i; z := i * i;\n"
     "    k := k + r1(x) + r2(x, y) + r3(x, y, z) + r3(z, x, y) + lixo;\n"
     "  end;\nend;\n"
     "begin\n  k := 0;\n  p;\n  writeln(k);\nend.\n",
     false},
    {"BinariaEDepoisEmpilhamentos",
     "procedure p;\nvar x, y, z, i: integer;\nbegin\n"
     "  for i := -2 to 3 do begin\n"
     "    x := i * 4; y := 9 - i; z := i * i;\n"
     "    k := k + r2(x - 1, y) + r3(x + 2, y, z) + r4(x - 5, y, z, x) + r2(x * y, z) + lixo;\n"
     "    k := k + r3(x mod 3, z, y) + r4(y div 2, x, y, z);\n"
     "  end;\nend;\n"
     "begin\n  k := 0;\n  p;\n  writeln(k);\nend.\n",
     false},
    {"EmpilhamentosEDepoisBinaria",
     "procedure p;\nvar x, y, z, i: integer;\nbegin\n"
     "  for i := 1 to 6 do begin\n"
     "    x := i * 14; y := 9 + i; z := i * i;\n"
     "    k := k + mdc(x, y) + r2(x, y - 3) + r3(x, y, z + 1) + r4(x, y, z, x * z) + lixo;\n"
     "  end;\nend;\n"
     "begin\n  k := 0;\n  p;\n  writeln(k, ' ', mdc(1071, 462));\nend.\n",
     false},
    {"ChamadaDeSubprogramaAninhado",
     "procedure p(n: integer);\nvar s: integer;\n"
     "  procedure q(a, b: integer);\n  begin\n    s := s + a * b;\n    if a > 0 then q(a - 1, b);\n  end;\n"
     "  function f(a, b, c: integer): integer;\n  begin\n    f := a + b * c + s;\n  end;\n"
     "begin\n  s := 0;\n  q(n, n - 1);\n  k := k + f(n, s, n) + f(n + 1, s, n);\nend;\n"
     "begin\n  k := 0;\n  p(5);\n  p(0);\n  writeln(k);\nend.\n",
     false},
    {"ArgumentosEmDuasLinhas",
     "procedure p;\nvar x, y, i: integer;\nbegin\n"
     "  for i := 1 to 4 do begin\n    x := i; y := i * 3;\n"
     "    k := k + r3(x,\n      y, i) + r2(x,\n      y - 1) + mdc(y,\n      x + 1) + r2(x - 1,\n      y);\n"
     "  end;\nend;\n"
     "begin\n  k := 0;\n  p;\n  writeln(k);\nend.\n",
     false},
    {"DivisaoPorZeroNumArgumento",
     "procedure p;\nvar x, y: integer;\nbegin\n  x := 7; y := 0;\n  k := r2(x, y + 1);\n"
     "  k := k + r3(x div y, x, y);\nend;\n"
     "begin\n  k := 0;\n  p;\n  writeln(k);\nend.\n",
     true},
    {"DivisaoPorZeroNumArgumentoDepoisDosEmpilhamentos",
     "procedure p;\nvar x, y: integer;\nbegin\n  x := 7; y := 0;\n  k := mdc(x, 3);\n"
     "  k := mdc(x, x mod y) + k;\nend;\n"
     "begin\n  k := 0;\n  p;\n  writeln(k);\nend.\n",
     true},
    {"RecursaoQueEstouraAPilha",
     "procedure fundo(a, b, c: integer);\nvar folga: array[1..3000] of integer;\n"
     "begin\n  folga[1] := a;\n  if a < 1000000000 then fundo(a + 1, c, b);\nend;\n"
     "begin\n  fundo(0, 1, 2);\nend.\n",
     true},
    {"RecursaoDeDoisArgumentosQueEstouraAPilha",
     "procedure fundo(a, b: integer);\nvar folga: array[1..3000] of integer;\n"
     "begin\n  folga[1] := b;\n  fundo(b, a - 1);\nend;\n"
     "begin\n  fundo(1, 2);\nend.\n",
     true},
    // The error's line is that of the arguments' last LINHA.
    {"RecursaoDeArgumentosEmDuasLinhasQueEstouraAPilha",
     "procedure fundo(a, b, c: integer);\nvar folga: array[1..3000] of integer;\n"
     "begin\n  folga[1] := a;\n  fundo(a + 1,\n    c, b);\nend;\n"
     "begin\n  fundo(0, 1, 2);\nend.\n",
     true},
    {"RecursaoDeBinariaNaSegundaLinhaQueEstouraAPilha",
     "procedure fundo(a, b: integer);\nvar folga: array[1..3000] of integer;\n"
     "begin\n  folga[1] := b;\n  fundo(b,\n    a - 1);\nend;\n"
     "begin\n  fundo(1, 2);\nend.\n",
     true},
    {"SaidaPorExitDeProcedimentoEFuncao",
     "procedure p(n: integer);\nbegin\n  if n <= 0 then\n    exit;\n  k := k + n;\n  p(n - 1);\nend;\n"
     "function f(n: integer): integer;\nbegin\n  f := n;\n  if n < 3 then\n    exit;\n  f := f(n - 1) + f(n - 2);\nend;\n"
     "function x(n: integer): real;\nbegin\n  x := n / 4;\n  if n < 2 then\n    exit;\n  x := x(n - 1) + 1.5;\nend;\n"
     "begin\n  k := 0;\n  p(10);\n  writeln(k, ' ', f(12), ' ', x(6):0:3, ' ', lixo);\nend.\n",
     false},
    {"VariavelExternaAtribuidaDeUmSubprograma",
     "procedure p(m: integer);\nvar j, n: integer;\n"
     "  procedure q;\n  begin\n    h := h - 3;\n    c0 := c0 * 2;\n  end;\n"
     "begin\n  j := 3;\n"
     "  for n := m downto 1 do begin\n"
     "    g := g + 1;\n    g := g * j;\n    g := g mod 1000;\n    g := g xor n;\n    h := h + n;\n"
     "    h := h shl 1;\n    h := h div j;\n    q;\n"
     "  end;\nend;\n"
     "begin\n  g := 5;\n  h := 2147483000;\n  c0 := 1;\n  p(40);\n  writeln(g, ' ', h, ' ', c0);\nend.\n",
     false},
    {"VariavelExternaDivididaPorZero",
     "procedure p(d: integer);\nbegin\n  g := g + 4;\n  g := g div d;\nend;\n"
     "begin\n  g := 5;\n  p(2);\n  p(0);\n  writeln(g);\nend.\n",
     true},
    {"ParametrosPorReferenciaNumLaco",
     "procedure troca(var a, b: integer);\nvar t: integer;\nbegin\n  t := a; a := b; b := t;\nend;\n"
     "procedure acumula(var s: integer; n: integer);\nbegin\n  s := s + n;\nend;\n"
     "procedure p;\nvar i, x, y: integer;\nbegin\n  x := 1; y := 2;\n"
     "  for i := 1 to 9 do begin\n    troca(x, y);\n    acumula(x, i);\n    acumula(g, x - y);\n  end;\n"
     "  k := x * 100 + y;\nend;\n"
     "begin\n  g := 0;\n  p;\n  writeln(k, ' ', g);\nend.\n",
     false},
    // `x := f(n - c) ...`, x a local: its address pushed, then the argument
    // and the call, of a function at the same level (a recursion) or nested.
    {"ResultadoDeChamadaComArgumentoLocalMaisOuMenosConstante",
     "function fib(n: integer): integer;\nbegin\n  if n < 2 then\n    fib := n\n  else\n"
     "    fib := fib(n - 1) + fib(n - 2);\nend;\n"
     "function sobe(n: integer): integer;\nbegin\n  if n >= 12 then\n    sobe := n\n  else\n"
     "    sobe := sobe(n + 3) * 2 - n;\nend;\n"
     "procedure p(n: integer);\nvar r, s: integer;\n"
     "  function g(a: integer): integer;\n  begin\n    g := a * 5 + r;\n  end;\n"
     "begin\n  r := 1;\n  s := g(n - 4) + 1;\n  r := g(n + 2147483647) - s;\n  k := k + r + s;\nend;\n"
     "begin\n  k := 0;\n  p(9);\n  p(-3);\n  p(2147483647);\n"
     "  writeln(fib(15), ' ', sobe(-7), ' ', sobe(40), ' ', k);\nend.\n",
     false},
    // A sum of two words on the stack assigned: through a pointer (nil at the
    // end), to a field, a local, a function's result before its return.
    {"SomaDeChamadasAtribuida",
     "type par = record a, b: integer end;\n"
     "function soma(n: integer): integer;\nbegin\n  if n = 0 then\n    soma := 0\n  else\n"
     "    soma := soma(n - 1) + r1(n);\nend;\n"
     "procedure p(nulo: boolean);\nvar q: ^integer; x: integer; r: par;\nbegin\n"
     "  new(q);\n  q^ := r1(3) + r1(4);\n  x := q^ + r1(x);\n"
     "  r.a := r1(x) + r1(x + 1);\n  r.b := r.a + r1(r.a);\n"
     "  k := k + x + q^ + r.a + r.b + r1(715827882) + r1(715827882);\n"
     "  if nulo then\n    q := nil;\n  q^ := r1(1) + r1(2);\nend;\n"
     "begin\n  k := soma(20);\n  p(false);\n  writeln(k);\n  p(true);\nend.\n",
     true},
    {"ResultadoDeRecursaoQueEstouraAPilha",
     "function fundo(n: integer): integer;\nvar folga: array[1..3000] of integer;\n"
     "begin\n  folga[1] := n;\n  fundo := fundo(n + 1) + 1;\nend;\n"
     "begin\n  writeln(fundo(0));\nend.\n",
     true},
};

void PrintTo(const CasoChamada& caso, std::ostream* saida) { *saida << caso.nome; }

class ChamadasRapidas : public ::testing::TestWithParam<CasoChamada> {};

TEST_P(ChamadasRapidas, TerminaIgualANaReferencia) {
    const std::string fonte = CABECALHO + GetParam().fonte;
    SCOPED_TRACE(fonte);
    const std::vector<int32_t> codigo = comparaPrograma(fonte, CAMINHO, GetParam().erro);
    ASSERT_FALSE(codigo.empty());
    EXPECT_GT(operacoesDoTipo(codigo, TipoOperacao::CHAMADA), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, ChamadasRapidas, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<CasoChamada>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace tabulix::teste
