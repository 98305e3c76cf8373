// Integer statements and conditions run as one operation of steps: elements
// of one and two dimensions by variable, constant and `i ± k` indexes,
// variables of enclosing frames, the integer operators, short-circuit
// conditions. Run on the fast form they must end as on the reference step,
// whole and in slices, with the same error, line, pc and words left above
// the stack; and the groups must be translated into such operations.
#include "unit/rapida/ComparacaoFormas.h"

#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/expressoes-inteiras.pas";

struct CasoExpressao {
    const char* nome;
    const char* fonte;
    bool erro;  // the run ends with a run-time error
};

const std::vector<CasoExpressao>& casos() {
    static const std::vector<CasoExpressao> lista = {
        {"produto de matrizes", R"(program m;
const N = 7;
var a, b, c: array[1..N, 0..N - 1] of integer; i, j, k, s: integer;
begin
  for i := 1 to N do for j := 0 to N - 1 do begin a[i, j] := (i * 7 + j * 3) mod 10; b[i, j] := (i * 5 + j) mod 9 - 4; end;
  for i := 1 to N do for j := 0 to N - 1 do begin
    s := 0;
    for k := 1 to N do s := s + a[i, k - 1] * b[k, j] - a[k, N - 1] div 3;
    c[i, j] := s + c[i, j] * 2 - a[i, j] mod 4;
  end;
  writeln(c[1, 0], ' ', c[N, N - 1], ' ', s);
end.
)", false},
        {"vetores e variaveis de fora", R"(program v;
var g: array[-3..12] of integer; t, u: integer;
procedure faz(n: integer);
var i: integer;
  procedure dentro;
  begin
    t := t + g[i - 1] * n - g[i + 1] div (i + 5) + u mod 7;
    g[i] := g[i - 1] + g[i + 1] * 2 - t mod 13;
  end;
begin
  for i := -2 to 11 do dentro;
end;
begin
  for t := -3 to 12 do g[t] := t * t - 7;
  t := 1; u := 123;
  faz(3);
  writeln(t, ' ', g[0], ' ', g[11]);
end.
)", false},
        {"operadores e aritmetica que da a volta", R"(program o;
var a, b, c, r: integer; f: boolean;
begin
  a := 2147483600; b := 77; c := -5;
  r := (a + b * 3) * 5 - (c shl 3) + (a shr 4) xor (b and 12) or (c mod 4);
  r := r + (-a div 7) - abs(c) * (a - b) div (c - 1) + pred(a) - succ(c) * -b;
  f := not ((a > b) and (c < 0)) or (r = 0) or odd(r + b * 3);
  a := -2147483647 - 1;
  b := a div -1 + a mod -1 + r * 0;
  writeln(r, ' ', f, ' ', b);
end.
)", false},
        {"condicoes em curto-circuito", R"(program c;
var v: array[1..9] of integer; i, j, x, n: integer;
begin
  for i := 1 to 9 do v[i] := (i * 37) mod 11;
  for i := 2 to 9 do begin
    x := v[i]; j := i - 1;
    while (j >= 1) and (v[j] > x) do begin v[j + 1] := v[j]; j := j - 1; n := n + 1; end;
    v[j + 1] := x;
  end;
  i := 0;
  repeat i := i + 1 until (i >= 9) or (v[i] * 2 > v[9] + n mod 3);
  if not ((v[1] = 0) or (v[2] - v[1] > 100)) and (n > 1) then n := -n;
  writeln(n, ' ', i, ' ', v[1], ' ', v[9]);
end.
)", false},
        {"indice calculado e vetor no heap", R"(program h;
type tv = array[1..6] of integer; pv = ^tv;
var p: pv; w: array[0..20] of integer; i, s: integer;
begin
  new(p);
  for i := 1 to 6 do p^[i] := i * 10;
  for i := 0 to 20 do w[i] := i;
  for i := 1 to 6 do s := s + p^[7 - i] * w[i * 3 - 1] - w[(i + 2) div 2];
  writeln(s);
end.
)", false},
        {"limites de for calculados", R"(program l;
var v: array[1..5] of integer; i, j, n, m, s: integer;
begin
  n := 7; m := 2;
  for i := 1 to 5 do v[i] := i * 3 - 4;
  for i := 1 to (n * 3 + v[2]) div 2 - m * m do
    for j := (v[1] + n) mod 4 + m downto -v[i mod 5 + 1] * 2 + m - 1 do
      s := s + v[i mod 5 + 1] * j - m;
  writeln(s, ' ', i, ' ', j);
end.
)", false},
        {"campos de registros em vetores", R"(program r;
type ponto = record x, y: integer; ok: boolean; end;
var p: array[1..6] of ponto; m: array[1..3, 1..2] of ponto; i, j, s: integer;
begin
  for i := 1 to 6 do begin
    p[i].x := i * 7 mod 5; p[i].y := (i * 3 + p[i].x * 2) div 2 - i; p[i].ok := p[i].x * 2 > p[i].y - 1;
  end;
  for i := 1 to 3 do for j := 1 to 2 do m[i, j].y := p[i + j].x * 10 + p[i * 2 - j + 1].y - j;
  for i := 1 to 5 do
    if (p[i].x + p[i + 1].y > m[(i + 1) div 2, 1].y mod 7) or p[i].ok then s := s + p[i].y * 3 - m[1, 2].x;
  writeln(s, ' ', p[6].y, ' ', m[3, 2].y);
end.
)", false},
        {"campo de registro fora do vetor", R"(program f;
type ponto = record x, y: integer; end;
var p: array[1..6] of ponto; i: integer;
begin
  for i := 1 to 6 do p[i + 1].x := p[i].y * 2 + p[i].x - i div 2;
end.
)", true},
        {"primeiro indice fora", R"(program f;
var a: array[1..3, 1..4] of integer; i, s: integer;
begin
  for i := 1 to 5 do s := s + a[i, 2] * 2 + a[1, 1] - i;
  writeln(s);
end.
)", true},
        {"segundo indice fora no destino", R"(program g;
var a: array[1..3, 1..4] of integer; i: integer;
begin
  for i := 1 to 6 do a[2, i - 1] := a[1, 1] + i * 2 - a[3, 4];
end.
)", true},
        {"indice fora numa condicao", R"(program c;
var v: array[1..5] of integer; j, x: integer;
begin
  x := -1; j := 5;
  while (v[j] > x * 2 + 1) or (j < 100) do j := j + 1;
end.
)", true},
        {"indice que da a volta no fim dos inteiros", R"(program w;
var v: array[2147483644..2147483647] of integer; j, s: integer;
begin
  for j := 2147483644 to 2147483647 do v[j] := j mod 10;
  j := 2147483646;
  s := v[j - 2] + v[j + 1] * 2;
  writeln(s);
  j := 2147483647;
  s := s + v[j + 1] * 2;
end.
)", true},
        {"indice que da a volta no comeco dos inteiros", R"(program w;
var v: array[-2147483647 - 1..-2147483645] of integer; j, s: integer;
begin
  for j := -2147483647 - 1 to -2147483645 do v[j] := j mod 10;
  j := -2147483647;
  s := v[j - 1] * 2 + v[j + 2];
  writeln(s);
  s := s + v[j - 2] * 2;
end.
)", true},
        {"divisao por zero", R"(program d;
var v: array[1..4] of integer; i, s: integer;
begin
  for i := 1 to 4 do v[i] := 3 - i;
  for i := 1 to 4 do s := s + 100 div (v[i] - 0) * 2 + i;
  writeln(s);
end.
)", true},
        {"resto por zero", R"(program r;
var a, b, s: integer;
begin
  a := 7; b := 0;
  s := a + (a * 3) mod (b * a) - 1;
end.
)", true},
    };
    return lista;
}

TEST(ExpressoesInteiras, TerminamIgualANaReferencia) {
    for (const CasoExpressao& caso : casos()) {
        SCOPED_TRACE(caso.nome);
        comparaPrograma(caso.fonte, CAMINHO, caso.erro);
    }
}

// Each program has statements or conditions that run as one operation of
// steps.
TEST(ExpressoesInteiras, SaoOperacoesDePassos) {
    for (const CasoExpressao& caso : casos()) {
        SCOPED_TRACE(caso.nome);
        const std::vector<int32_t> codigo = compila(caso.fonte, CAMINHO);
        ASSERT_FALSE(codigo.empty());
        const TraducaoRapida traducao(codigo);
        bool passos = false;
        for (const OperacaoRapida& op : traducao.getOperacoes()) {
            passos = passos || op.tipo == TipoOperacao::EXPRESSAO_INTEIRA || op.tipo == TipoOperacao::LACO_INTEIRO ||
                     op.tipo == TipoOperacao::DESVIO_INTEIRO;
        }
        EXPECT_TRUE(passos);
    }
}

// Statements of steps one after the other run in one go (SequenciaPassos):
// swaps through a `var` parameter and a short-circuit assignment among them
// (its jumps inside the copy).
const char* const TROCAS = R"(program s;
type vetor = array[1..6] of integer;
var v: vetor; i, n, t, c: integer; b: boolean;
procedure conta;
begin
  c := c + 1
end;
procedure troca(var a: vetor; i, j: integer);
var t: integer;
begin
  t := a[i];
  a[i] := a[j];
  a[j] := t;
  n := n + 1
end;
procedure marca(var a: vetor; var n, t: integer; var b: boolean);
var i: integer;
begin
  for i := 1 to 6 do begin
    conta;
    t := a[i] div 2;
    b := (a[i] > t) and (n > 3) or (i = 4);
    a[i] := a[i] + n;
    if b then n := n + 1
  end
end;
begin
  for i := 1 to 6 do v[i] := i * i - 10;
  n := 0;
  for i := 1 to 3 do troca(v, i, 7 - i);
  marca(v, n, t, b);
  writeln(v[1], ' ', v[6], ' ', n, ' ', t, ' ', b);
end.
)";

// A check that fails in a sequence's loop, whose call keeps it from running
// as a loop of its own: `corpo` after a call, in a procedure with the
// locals i and `locais`.
struct CasoFalhaSequencia {
    const char* nome;
    const char* locais;
    const char* corpo;
};

std::string programaFalhaSequencia(const CasoFalhaSequencia& caso) {
    return std::string("program f;\ntype vetor = array[1..6] of integer;\nvar v: vetor; n, t, c: integer;\n"
                       "procedure conta;\nbegin\n  c := c + 1\nend;\n"
                       "procedure enche(var a: vetor; var n, t: integer);\nvar i: integer;") +
           caso.locais + "\nbegin\n  i := 0;\n" + caso.corpo +
           "\nend;\nbegin\n  n := 5; t := 1; v[1] := 2;\n  enche(v, n, t);\n  writeln(n, ' ', t);\nend.\n";
}

// In a later statement of a sequence, after the first ones stored (on lines
// of their own, and on one line, where the failing one sets no line of its
// own); in the first one of a sequence that ran whole before; right after a
// sequence, on its line.
const CasoFalhaSequencia FALHAS_SEQUENCIAS[] = {
    {"na terceira", "", R"(  for i := 1 to 7 do begin
    conta;
    n := n + a[1] * 2;
    t := t * 2 + n;
    a[i] := t + n;
    t := t - a[1]
  end)"},
    {"na segunda, numa linha", "", R"(  repeat
    conta;
    n := n + a[1] - 1; a[i + 2] := n; i := i + a[1];
  until n > 20)"},
    {"na primeira, depois de corrida inteira", "", R"(  repeat
    conta;
    a[i + 2] := n; n := n + a[1];
    i := i + 1
  until n > 30)"},
    {"logo depois, na mesma linha", " w: array[1..3] of integer;", R"(  repeat
    conta;
    n := n + a[1]; a[2] := n; i := i + 1; w[i] := n;
  until n > 20)"},
};

TEST(ExpressoesInteiras, SequenciasTerminamIgualANaReferencia) {
    std::vector<std::pair<std::string, std::string>> programas = {{"trocas e curto-circuito", TROCAS}};
    for (const CasoFalhaSequencia& caso : FALHAS_SEQUENCIAS)
        programas.emplace_back(std::string("falha ") + caso.nome, programaFalhaSequencia(caso));
    for (const auto& [nome, fonte] : programas) {
        SCOPED_TRACE(nome);
        const bool erro = fonte != TROCAS;
        const std::vector<int32_t> codigo = comparaPrograma(fonte, CAMINHO, erro);
        ASSERT_FALSE(codigo.empty());
        EXPECT_FALSE(TraducaoRapida(codigo).getSequencias().empty());
    }
}

}  // namespace
}  // namespace tabulix::teste
