// Real assignment statements run as one operation of the fast form: the
// statements of an n-body step (`dx := x[i] - x[j]`, `d2 := dx * dx + ...`,
// `vx[i] := vx[i] - dx * m[j] * mag`), integers made real among their
// operands, their errors in the middle of the statement, and stops at
// marked lines around them, against the reference.
#include "unit/rapida/ComparacaoFormas.h"

#include "comum/ConjuntoInstrucoes.h"
#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/expressoes-reais.pas";

// The program around a body: real globals, arrays and matrices, integer ones, a
// procedure with real locals and a local array (fp-relative words of
// another frame), globals read from the procedure (through the static
// link, left unfused).
std::string programa(const std::string& corpo) {
    return "program reais;\nvar\n  x, v, m: array[1..4] of real;\n  i, j, k: integer; w: array[1..4] of integer;\n"
           "  dx, dy, d2, mag, dt, e: real; mt: array[1..4, 1..4] of real; nt: array[1..4, 1..4] of integer;\n\n"
           "procedure local(n: integer);\nvar\n  a: array[0..3] of real;\n  t, u, w: real;\n  q: integer;\n"
           "begin\n  t := 0.5;\n  for q := 0 to 3 do a[q] := q * t;\n"
           "  for q := 1 to 3 do\n  begin\n    u := a[q] * a[q - 1] + t / (a[q] + 1.0);\n"
           "    a[q - 1] := a[q] - u * sqrt(a[q]);\n    t := t + a[q - 1] * dt;\n  end;\n"
           "  w := n;\n  a[n] := t / (a[3] - a[3] * w);\n  writeln(t:0:12, ' ', a[1]:0:12);\nend;\n\n"
           "begin\n  dt := 0.01;\n  for i := 1 to 4 do\n  begin\n    x[i] := i * 0.75; w[i] := 3 * i - 7;\n    v[i] := 0.0;\n"
           "    m[i] := 1.0 / i;\n  end;\n" +
           corpo + "  writeln(x[1]:0:12, ' ', v[2]:0:12, ' ', dx:0:12, ' ', e:0:12);\nend.\n";
}

// The line of the body's first statement in `programa`.
constexpr int32_t LINHA_DO_CORPO = 34;

// The pc of a line's LINHA (the code's size when there is none).
size_t pcDaLinha(const std::vector<int32_t>& codigo, int32_t linha) {
    size_t pc = 0;
    while (pc + 1 < codigo.size() && !(codigo[pc] == paraPalavra(CodigoInstrucao::LINHA) && codigo[pc + 1] == linha))
        pc += static_cast<size_t>(palavrasDaInstrucao(codigo, pc));
    return pc + 1 < codigo.size() ? pc : codigo.size();
}

// The kind of the operation that the statement of a line begins with;
// nothing when the line has no LINHA.
std::optional<TipoOperacao> operacaoDaLinha(const TraducaoRapida& traducao, const std::vector<int32_t>& codigo,
                                            int32_t linha) {
    const size_t pc = pcDaLinha(codigo, linha);
    if (pc == codigo.size()) return std::nullopt;
    return traducao.getOperacoes()[static_cast<size_t>(traducao.indiceDoPc(pc))].tipo;
}

// Runs a program on both forms, whole and in slices, after checking that
// the statements of the given lines are one operation each.
void confereLinhasEFormas(const std::string& fonte, std::initializer_list<int32_t> linhas) {
    const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
    ASSERT_FALSE(codigo.empty());
    const TraducaoRapida traducao(codigo);
    for (const int32_t linha : linhas)
        EXPECT_EQ(operacaoDaLinha(traducao, codigo, linha), TipoOperacao::EXPRESSAO_REAL) << linha;
    comparaFormas(codigo, CAMINHO);
    comparaFatias(codigo, CAMINHO);
}

// Each body runs on both forms, whole and in slices to marked lines.
TEST(ExpressoesReais, TerminamIgualANaReferencia) {
    struct Caso {
        const char* nome;
        std::string corpo;
    };
    const std::string passoNbody =
        "  for k := 1 to 3 do\n    for i := 1 to 3 do\n      for j := i + 1 to 4 do\n      begin\n"
        "        dx := x[i] - x[j];\n        dy := x[j] * 0.5 - x[i];\n"
        "        d2 := dx * dx + dy * dy + 0.01;\n        mag := dt / (d2 * sqrt(d2));\n"
        "        v[i] := v[i] - dx * m[j] * mag;\n        v[j] := v[j] + dx * m[i] * mag;\n"
        "        x[i] := x[i] + dt * v[i];\n      end;\n";
    const Caso casos[] = {
        {"passo de n corpos", passoNbody},
        {"elementos ajustados e reais copiados",
         "  for i := 2 to 3 do\n  begin\n    x[i + 1] := x[i - 1] / m[i + 1] - x[i];\n    e := x[i + 1];\n"
         "    v[i] := e;\n    dx := 2.5;\n  end;\n"},
        {"reais locais de um procedimento", "  local(2);\n  local(0);\n"},
        // Each of the four operations with each kind of right operand: a
        // constant, a local, an element and a parenthesised real on the stack.
        {"cada operação com cada operando",
         "  dx := 2.0;\n  for k := 1 to 3 do\n  begin\n    e := (dx + 0.5 - 0.75) * 3.0 / 8.0 + e;\n"
         "    e := (e + dx - dt) * dx / dt;\n    e := (e + x[1] - x[2]) * x[3] / x[4];\n"
         "    e := e + (dx * 2.0) - (dx / 3.0) * (dt + 1.0) / (dx - 0.5);\n    dx := dx - e / 1e6;\n  end;\n"},
        {"sinal, abs e sqr",
         "  dx := -2.5;\n  for i := 1 to 4 do\n  begin\n    e := -dx * abs(x[i] - 2.0) + sqr(dx - x[i]) - abs(-0.0);\n"
         "    dx := -sqr(e / 3) + abs(dx) * 0.5;\n    x[i] := -(x[i] - e);\n    dy := sqr(-dx * 1e20) - abs(dy);\n    mag := abs(-d2);\n  end;\n"},
        {"funções de reais",
         "  dx := 0.5;\n  for i := 1 to 4 do\n  begin\n"
         "    e := e + sin(x[i] * dx) - cos(dx) * arctan(x[i] - 2.0) + exp(-dx * i) + ln(x[i] + dx) - frac(-e);\n"
         "    dx := frac(dx * 3.7) + sin(1e15) * ln(1e-9);\n  end;\n"},
        {"ln de zero no meio",
         "  dx := 2.0;\n  for k := 2 downto 0 do\n  begin\n    d2 := k * 0.5;\n    mag := dx * 3.0 + ln(d2) / dx;\n  end;\n"},
        {"raiz de uma expressão",
         "  dx := 0.5;\n  dy := 0.7;\n  for k := 1 to 3 do\n  begin\n"
         "    e := sqrt(dx * dx + dy * dy) * 3.0 + sqrt(dx * dy) / 2.0;\n    dx := dx + e / 8.0;\n  end;\n"},
        {"reais enormes e minúsculos",
         "  e := 1e30;\n  e := e * e * e * e - e;\n  e := e * e / 7.0;\n  dx := 1e-20;\n"
         "  dx := dx * dx + dx / 3.0;\n  x[1] := e / 1e-20 * e;\n"},
        // The errors come on a later pass of a loop, when the statement has
        // already run whole once and the memory holds its words.
        {"índice de origem fora do vetor", "  dx := 1.5;\n  for j := 1 to 5 do dx := dx + x[j] * 2.0;\n"},
        {"índice ajustado fora do vetor", "  for i := 1 to 4 do dx := x[i] + x[i + 1];\n"},
        {"índice de destino fora do vetor", "  dx := 3.0;\n  for i := 2 downto 0 do x[i] := dx * 2.0 + 1.0;\n"},
        {"divisão por zero no meio",
         "  dx := 1.0;\n  for k := 2 downto 0 do\n  begin\n    d2 := k;\n    mag := dt / (d2 * sqrt(d2)) + dx;\n"
         "  end;\n"},
        {"raiz de negativo no meio",
         "  dx := 2.0;\n  for k := 2 downto -1 do\n  begin\n    d2 := k * 0.5;\n"
         "    mag := dx * 3.0 + sqrt(d2) / dx;\n  end;\n"},
        {"divisão por zero por um elemento", "  v[1] := 1.0;\n  for i := 1 to 2 do e := x[i] / v[i] + e;\n"},
        {"divisão por zero por um local",
         "  dy := 2.0;\n  for k := 1 downto 0 do\n  begin\n    dy := dy - 1.0;\n    e := e + dx / dy;\n  end;\n"},
        {"divisão por zero em procedimento", "  local(0);\n  local(1);\n"},
        // Integers made real: constants, locals and elements, on the right
        // (made real on top) and on the left (made real under the right
        // operand), the largest integers, and their errors.
        {"inteiros como operandos",
         "  dx := 1.5;\n  w[4] := 2147483647;\n  for i := 1 to 4 do\n  begin\n    e := e + dx / 100 - 3 * dx + i;\n"
         "    dy := w[i] * dx + dx * w[i] - i * 0.25 + dx / i - 7 / i;\n    x[i] := dy / w[i] + w[i] / dt;\n"
         "    d2 := i / k + w[i] / k - k * w[i];\n    k := k + 1;\n  end;\n"},
        {"índice de inteiro fora do vetor", "  dx := 2.0;\n  for i := 1 to 5 do e := e + w[i] / dx;\n"},
        {"índice de inteiro à esquerda fora do vetor",
         "  dx := 2.0;\n  for i := 4 to 5 do e := w[i] * dx + e;\n"},
        {"expressões inteiras como operandos",
         "  dx := 1.5;\n  for i := 1 to 4 do\n  begin\n    e := e + dx / (2 * i + 1) - (w[i] * w[i] - k) * dx;\n"
         "    dy := dx * (w[i] div 2 - i) + (i mod 3) - x[i] / (i + k);\n    k := k + 1;\n  end;\n"},
        {"índice fora do vetor numa expressão inteira",
         "  dx := 2.0;\n  for i := 2 to 5 do e := e + dx * (w[i] + w[i - 1]);\n"},
        {"divisão inteira por zero numa expressão", "  dx := 2.0;\n  for k := 2 downto 0 do e := dx * (6 div k) + e;\n"},
        {"divisão por zero por uma expressão inteira",
         "  dx := 3.0;\n  for k := 2 downto 0 do e := dx / (k * 2) + e / 2;\n"},
        {"divisão por zero por um inteiro",
         "  dx := 3.0;\n  for k := 2 downto 0 do e := dx / k + e / 2;\n"},
        // Integer expressions made real under the real that follows them:
        // a local, a constant, an integer made real on top; their errors.
        {"expressões inteiras sob um real",
         "  dx := 0.125;\n  for i := 1 to 4 do\n  begin\n    e := e + (i - 1) * dx + (w[i] mod 3) / 2.5;\n"
         "    dy := (i + k) / j - (w[i] * w[i]) * dx;\n    j := j + 2;\n  end;\n"},
        {"índice fora do vetor numa expressão sob um real",
         "  dx := 2.0;\n  for i := 3 to 5 do e := e + (w[i] - 1) * dx;\n"},
        {"divisão inteira por zero sob um real", "  dx := 2.0;\n  for k := 2 downto 0 do e := (6 div k) * dx + e;\n"},
        // Integers and integer expressions made real under an element
        // (a real one, an integer one made real), of one and two indexes.
        {"inteiros sob elementos",
         "  for i := 1 to 4 do\n  begin\n    e := e + 2 * x[i] - (i + 1) * m[5 - i] + w[i] * x[i] - i / w[5 - i];\n"
         "    dx := (w[i] mod 3) * x[i] + k * mt[i, 5 - i] - i * nt[i, i];\n    mt[i, i] := i * 0.5;\n  end;\n"},
        {"índice fora do vetor num elemento sob um inteiro",
         "  for i := 2 to 5 do e := e + i * x[i] - (i - 1) * x[i - 1];\n"},
        {"divisão por zero por um inteiro sob um elemento",
         "  w[3] := 0;\n  for i := 1 to 4 do e := e + i / w[i];\n"},
        {"divisão por zero de uma expressão sob um inteiro",
         "  dx := 3.0;\n  for k := 2 downto 0 do e := (k + 1) / k + e / 2;\n"},
        // Integers and integer expressions made real under a real
        // expression (`100 * (dx - dy)`), nested, in conditions; an error in
        // either part.
        {"inteiros sob expressões reais",
         "  dx := 0.375;\n  for i := 1 to 4 do\n  begin\n    e := e + w[i] * sqr(x[i] - dx) - 100 * (dx - e / 1e3);\n"
         "    dy := (i + 1) * (dx / x[i]) - i * (k * (dx - m[i]) + j * -x[i]) / (2 * k + 1);\n"
         "    if i * (dx + 1.0) > (k - i) * (x[i] - dx) then k := k + 1;\n    j := j - 1;\n  end;\n"},
        {"índice fora do vetor num inteiro sob uma expressão",
         "  dx := 2.0;\n  for i := 2 to 5 do e := e + w[i] * (dx - 1.0);\n"},
        {"índice fora do vetor numa expressão sobre um inteiro",
         "  dx := 2.0;\n  for i := 2 to 5 do e := e + i * (x[i] - dx);\n"},
        {"divisão por zero numa expressão sobre um inteiro",
         "  dx := 2.0;\n  for k := 2 downto 0 do e := e + (k + 1) * (dx / (k * 0.5));\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::vector<int32_t> codigo = compila(programa(caso.corpo), CAMINHO);
        ASSERT_FALSE(codigo.empty());
        comparaFormas(codigo, CAMINHO);
        comparaFatias(codigo, CAMINHO);
    }
}

// Variables of the frames around a procedure's (static links up): globals
// and an enclosing procedure's locals, as operands, indexes and the variable
// assigned, one and two levels up; an index out of range among them.
TEST(ExpressoesReais, VariaveisDeQuadrosAcimaComoNaReferencia) {
    // (externo's j and interno's q lie at the same offset of their frames,
    // so an index read from the wrong frame shows.)
    const auto fonte = [](const std::string& m) {
        return "program niveis;\nvar\n  g: array[1..4] of real;\n  i, k, m: integer; w: array[1..4] of integer;\n"
               "  s, t: real;\n\n"
               "procedure externo;\nvar\n  j: integer;\n  a: array[0..3] of real;\n  u: real;\n\n"
               "  procedure interno;\n  var q: integer; v: real;\n  begin\n    for q := 0 to 3 do\n    begin\n"
               "      v := a[q] * g[q + 1] - u / (w[k] + 0.5);\n      g[k] := g[k] + v * t - s;\n"
               "      a[q] := -(a[q] + g[j + 1]) * 0.5;\n      u := u + (q - j) * t - a[j];\n    end;\n  end;\n\n"
               "begin\n  u := 1.25;\n  for j := 0 to 3 do a[j] := j * t + s;\n  j := m;\n"
               "  for k := 1 to 4 do\n  begin\n    t := t + g[k] / 4 - a[k - 1] * u;\n    interno;\n  end;\n"
               "  s := s + abs(u - a[1]);\n  writeln(s:0:12, ' ', t:0:12, ' ', g[2]:0:12);\nend;\n\n"
               "begin\n  s := 0.5; t := 0.25;\n  for i := 1 to 4 do\n  begin\n    g[i] := i * 0.75; w[i] := 2 * i - 5;\n  end;\n"
               "  m := 2;\n  externo;\n  m := " + m + ";\n  externo;\n  writeln(s:0:12, ' ', t:0:12);\nend.\n";
    };
    // m = 4 indexes g by 5 in interno.
    for (const char* m : {"1", "4"}) {
        SCOPED_TRACE(m);
        // interno's four statements and two of externo's.
        confereLinhasEFormas(fonte(m), {18, 19, 20, 21, 31, 34});
    }
}

// Real (and integer) fields of records: of a record variable, of elements
// of an array of records, one frame up; an index out of range among them.
TEST(ExpressoesReais, CamposDeRegistrosComoNaReferencia) {
    const auto fonte = [](const std::string& ultimo) {
        return "program campos;\ntype\n  Aluno = record\n    codigo: integer;\n    n1, n2: real;\n    peso: integer;\n"
               "    media: real;\n  end;\nvar\n  t: array[1..4] of Aluno;\n  a: Aluno;\n  i: integer;\n  s: real;\n\n"
               "procedure ajusta(k: integer);\nvar b: Aluno;\nbegin\n  b.n1 := t[k].media * 0.5;\n"
               "  t[k].n2 := b.n1 - a.media / t[k].peso;\n  a.media := a.media + t[k].n2;\nend;\n\n"
               "begin\n  for i := 1 to 4 do\n  begin\n    t[i].codigo := i; t[i].peso := i + 1;\n"
               "    t[i].n1 := i * 1.5;\n    t[i].n2 := 10.0 - i;\n  end;\n  a.n1 := 2.5; a.n2 := 7.25; a.peso := 3;\n"
               "  for i := 1 to 4 do\n  begin\n    t[i].media := (t[i].n1 * t[i].peso + t[i].n2) / (t[i].peso + 1);\n"
               "    a.media := a.n1 * 0.4 + a.n2 * a.peso - t[i].media;\n    s := s + t[i].media - a.media;\n"
               "    ajusta(i);\n  end;\n  " + ultimo + ";\n  writeln(s:0:12, ' ', a.media:0:12, ' ', t[2].n2:0:12);\nend.\n";
    };
    for (const char* ultimo : {"ajusta(2)", "ajusta(5)"}) {
        SCOPED_TRACE(ultimo);
        confereLinhasEFormas(fonte(ultimo), {18, 19, 20, 33, 34, 35});
    }
}

// Elements of two indexes, real and integer, as operands and as the variable
// assigned: of globals, of a procedure's local matrix, by variables,
// constants and adjusted indexes; either index out of range.
TEST(ExpressoesReais, MatrizesComoNaReferencia) {
    const auto fonte = [](const std::string& ultimo) {
        return "program matrizes;\nvar\n  a, b, c: array[1..3, 0..2] of real;\n  n: array[1..3, 1..3] of integer;\n"
               "  i, j, k, lim: integer;\n  s: real;\n\n"
               "procedure produto;\nvar t: array[0..2, 0..2] of real; q, r: integer;\nbegin\n"
               "  for q := 0 to 2 do\n    for r := 0 to 2 do\n"
               "      t[q, r] := a[q + 1, r] * 0.5 - b[r + 1, q] / n[3, r + 1];\n"
               "  for q := 0 to 2 do s := s + t[q, q] * t[2, q] - c[q + 1, 2];\nend;\n\n"
               "begin\n  for i := 1 to 3 do\n    for j := 0 to 2 do\n    begin\n"
               "      a[i, j] := i * 1.5 - j;\n      b[i, j] := (i + j) / 4;\n      n[i, j + 1] := i * j + 2;\n"
               "    end;\n  for i := 1 to 3 do\n    for j := 0 to 2 do\n    begin\n      c[i, j] := 0.0;\n"
               "      for k := 0 to 2 do\n        c[i, j] := c[i, j] + a[i, k] * b[k + 1, j];\n"
               "      s := s + c[i, j] / n[i, j + 1] - a[2, j] * n[3, 1];\n    end;\n  produto;\n  " +
               ultimo + ";\n  writeln(s:0:12, ' ', c[2, 1]:0:12, ' ', c[3, 2]:0:12);\nend.\n";
    };
    const char* const ultimos[] = {
        "lim := 3; for i := 1 to lim do s := s + a[i, 2] - c[2, i - 1]",
        "lim := 4; for i := 1 to lim do s := s + a[i, 2] - c[2, i - 1]",
        "lim := 2; for j := 0 to lim do c[3, j] := s * a[1, j]",
        "lim := 3; for j := 0 to lim do c[3, j] := s * a[1, j]",
    };
    for (const char* ultimo : ultimos) {
        SCOPED_TRACE(ultimo);
        confereLinhasEFormas(fonte(ultimo), {13, 21, 22, 28, 30, 31});
    }
}

// Real conditions of if, while and repeat: each comparison, <> and NOT,
// integers and integer expressions made real on either side, elements,
// jumps back; their errors on a later pass; and a condition that follows a
// for's head, whose code before it is no part of it.
TEST(ExpressoesReais, CondicoesComoNaReferencia) {
    struct Caso {
        const char* nome;
        std::string corpo;
    };
    const Caso casos[] = {
        {"cada comparação",
         "  dx := 0.5;\n  for i := 1 to 4 do\n  begin\n    if x[i] = 1.5 then e := e + 1.0;\n"
         "    if x[i] < dx * 4 then e := e + 2.0;\n    if x[i] <= 2.25 then e := e + 4.0;\n"
         "    if x[i] > m[i] + dx then e := e + 8.0;\n    if sqrt(x[i]) >= 1.5 then e := e + 16.0;\n"
         "    if x[i] <> 2.25 then e := e * 2.0;\n    if not (x[i] < 2.0) then e := e - 0.5;\n  end;\n"},
        {"enquanto e repita",
         "  dx := 1.0;\n  while abs(dx * dx - 2.0) > 1e-12 do dx := (dx + 2.0 / dx) / 2;\n  e := 1000.0;\n"
         "  repeat\n    e := e * 0.5;\n    k := k + 1;\n  until e < 1.0;\n"},
        {"inteiros de um lado e do outro",
         "  for i := 0 to 6 do\n  begin\n    if (i mod 3) = 0.000001 then dy := dy + 1 else dx := dx + 1;\n"
         "    if i / 4 = x[2] - 1.0 then e := e + i;\n    if w[i mod 4 + 1] * 0.5 < i then e := e - 1;\n"
         "    if dx > i then e := e + 0.25;\n  end;\n"},
        {"condição depois da cabeça de um for",
         "  for i := 1 to 4 do\n    if (j mod 3) = 0.000001 then dy := dy + 1 else dx := dx + 1;\n"},
        {"índice fora do vetor numa condição", "  for i := 2 to 5 do if x[i] > dx then dx := x[i];\n"},
        {"divisão por zero numa condição",
         "  dy := 2.0;\n  for k := 1 downto -1 do\n  begin\n    dy := dy - 1.0;\n    if dx / dy > 1.0 then e := e + 1;\n  end;\n"},
        {"raiz de negativo numa condição",
         "  dy := 1.5;\n  for k := 1 to 3 do\n  begin\n    dy := dy - 1.0;\n    while sqrt(dy) > 2.0 do dy := dy - 1.0;\n  end;\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::vector<int32_t> codigo = compila(programa(caso.corpo), CAMINHO);
        ASSERT_FALSE(codigo.empty());
        comparaFormas(codigo, CAMINHO);
        comparaFatias(codigo, CAMINHO);
    }
}

// A loop whose last statement ends the program leaves that statement's
// words above sp in the memory compared at the end (the loop's own words lie
// under them): they must be the reference's, operand by operand (an
// element's count among them), for integers made real on top and under the
// real that follows. (The first pass may go to the reference while the
// memory grows; on the second, the fast form's, a deep expression before
// the statement has left other words where the statement writes.)
TEST(ExpressoesReais, DeixamAcimaDoTopoAsPalavrasDaReferencia) {
    const char* const comandos[] = {
        "e := dx / 100",          "e := 2 * dx",         "e := dx * i",          "e := i * dx",
        "e := dx - w[i]",         "e := w[i] * dx",      "e := w[i] / 4",        "e := i / j",
        "e := dx * (dx + w[j])",  "x[j] := w[i] - dx",   "e := (i + 0.5) * j",   "e := 7 / (w[j] + dx)",
        "e := 3 * x[j]",          "e := i * x[j] - dx",  "e := w[i] * x[j]",
        "e := dx / (2 * i + 1)",  "e := dx * (w[i] + w[j] * 3) - x[i]",
        "e := (i - 1) * dx",      "e := (w[i] + j) / 2.5", "e := (i * j) / k",  "e := (i + 1) * x[j]",
        "e := -abs(x[j] - dx)",   "e := sqr(-dx) * 2",   "e := m[j, i] * dx",    "m[j, i - 1] := dx - n[i, j]",
        "e := dx * m[j, i] - m[i, 1]", "e := 2 * x[j] - i * x[i]", "e := (i + j) * m[j, i - 1] + dx",
        "e := i / w[j] - dx",          "e := (w[i] mod 5) * x[j]", "if dx * x[j] > e then e := f",
        "if (i + j) * 0.5 <> m[j, i - 1] then e := f",  "if x[j] >= w[j] then e := f",
        "e := w[i] * (f - dx / 3)",    "e := i * (j * (dx + 1.0)) - (i + 1) * sqr(x[j] - dx)",
        "if k * (dx - x[j]) > e then e := f",
        "e := sin(dx) * cos(x[j]) + ln(dx) - exp(-dx) + arctan(f) + frac(f / 3)",
    };
    for (const char* comando : comandos) {
        SCOPED_TRACE(comando);
        const std::string fonte = std::string("program fim;\nvar x: array[1..4] of real; w: array[1..4] of integer;\n"
                                              "  m: array[1..3, 0..2] of real; n: array[1..3, 1..3] of integer;\n"
                                              "  i, j, k: integer; dx, e, f: real;\nbegin\n  i := 2; j := 3; dx := 1.25;\n"
                                              "  w[2] := -7; w[3] := 2147483647;\n  for k := 1 to 2 do\n  begin\n"
                                              "    f := 0.5 * (1.5 - 2.5 * (3.5 + 4.5 * (5.5 - 6.5 * (7.5 + dx))));\n    ") +
                                  comando + ";\n  end;\nend.\n";
        const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
        ASSERT_FALSE(codigo.empty());
        comparaFormas(codigo, CAMINHO);
    }
}

// Which statements and conditions are one operation: real operands of the
// running frame, integer ones and integer expressions made real, the four
// operations, the sign, sqrt, abs and sqr, the comparisons; anything else
// (a function call, an integer comparison) leaves the statement to the
// smaller operations.
TEST(ExpressoesReais, ComandosReconhecidos) {
    struct Caso {
        const char* comando;
        bool junta;
    };
    const Caso casos[] = {
        {"dx := x[i] - x[j]", true},
        {"d2 := dx * dx + dy * dy + 0.01", true},
        {"mag := dt / (d2 * sqrt(d2))", true},
        {"v[i] := v[i] - dx * m[j] * mag", true},
        {"x[j + 1] := x[j - 1]", true},
        {"e := dx", true},
        {"e := i * 0.5", true},
        {"e := dx / 100", true},
        {"e := 2 * dx - k", true},
        {"e := w[i] * dx", true},
        {"e := dx * w[i] + i / k", true},
        {"e := w[i] * x[j]", true},
        {"e := dx / (2 * i + 1)", true},
        {"e := dx * (w[i] div 2) - (k mod 3)", true},
        {"e := (i - 1) * dx", true},
        {"e := dx + (w[i] mod 7) / 3.5", true},
        {"e := (i + 1) / k", true},
        {"e := (i + 1) * x[j]", true},
        {"e := 2 * mt[i, j] - k * mt[j, i] + i / nt[j, i]", true},
        {"if dx * 2.0 < x[i] - dt then e := dx", true},
        {"while sqrt(dx) <> (k mod 3) / 2.0 do dx := dx + 1.0", true},
        {"e := w[i] * sqr(x[j] - dx)", true},
        {"e := 100 * (dx - dy) + i * (j * (k - dx))", true},
        {"if (i + 1) * (dx + x[i]) < e then e := dx", true},
        {"if k < i then e := dx", false},
        {"x[i] := mt[i, j] * 2.0 - mt[j + 1, 3] / nt[2, j]", true},
        {"mt[j, i] := mt[i, j]", true},
        {"e := sin(dx) * cos(x[i]) - arctan(dy) + exp(-dx) / ln(d2) + frac(e)", true},
        {"e := sin(k)", false},
        {"e := -dx * abs(dx - dy) + sqr(dy)", true},
        {"e := abs(k)", false},
        {"k := trunc(dx * dy)", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.comando);
        const std::vector<int32_t> codigo = compila(programa(std::string("  ") + caso.comando + ";\n"), CAMINHO);
        ASSERT_FALSE(codigo.empty());
        const size_t pcLinha = pcDaLinha(codigo, LINHA_DO_CORPO);
        const TraducaoRapida livre(codigo);
        ASSERT_LT(pcLinha, codigo.size());
        const auto real = [](std::optional<TipoOperacao> tipo) {
            return tipo == TipoOperacao::EXPRESSAO_REAL || tipo == TipoOperacao::DESVIO_REAL;
        };
        EXPECT_EQ(real(operacaoDaLinha(livre, codigo, LINHA_DO_CORPO)), caso.junta);
        // A marked line stays a stop of its own in front of the statement.
        const TraducaoRapida marcada(codigo, marcaLinhas(codigo, 1));
        const OperacaoRapida& parada = marcada.getOperacoes()[static_cast<size_t>(marcada.indiceDoPc(pcLinha))];
        EXPECT_EQ(parada.tipo, TipoOperacao::PARADA);
        EXPECT_EQ(real(marcada.getOperacoes()[static_cast<size_t>(parada.seguinte)].tipo), caso.junta);
        comparaFormas(codigo, CAMINHO);
    }
}

}  // namespace
}  // namespace tabulix::teste
