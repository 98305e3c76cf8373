// A `while` or `repeat` loop whose condition and body are all of the kinds lacoEnquanto
// runs (comparisons of locals, constants, elements and an operation's result, short-circuit tests,
// assignments of locals and elements, x := b op e of an element e, inc and dec, an `else`'s jump and a
// `break`), or a FOR loop so closed by its step (or one that looks for an
// element, its body out of the loop), runs its passes after the first in
// one call: in the main program and in a procedure's frame, with
// each comparison and operand form, a boolean element tested as it is, each
// way out, an index out of its array and a divisor 0 on a later pass, the
// loop never entered, a value that wraps at maxint; and the loops it leaves
// apart (a call, a nested loop around another). Each runs on both forms,
// whole and in slices.
#include "unit/rapida/ComparacaoFormas.h"

#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/lacos-enquanto.pas";

struct CasoEnquanto {
    bool procedimento;   // the loop runs in a procedure's frame
    const char* antes;   // statements before the loop
    const char* laco;    // the loop
    bool junta;          // joined into one operation
    bool erro;           // the run ends in an error inside the loop
};

// The loop is the last thing the program does, so the words it leaves above
// sp are still there when the two runs' memories are compared.
std::string programa(const CasoEnquanto& caso) {
    const std::string declaracoes =
        "  v, w: array[1..10] of integer;\n  u: array[1..5] of integer;\n  b: array[1..10] of boolean;\n"
        "  r: array[1..10] of record x: integer; ok: boolean end;\n  m: array[1..3, 0..9] of integer;\n"
        "  i, j, k, x, t, n: integer;\n";
    const std::string corpo =
        std::string("  for i := 1 to 10 do begin v[i] := (i * 7 + 3) mod 11 - 5; w[i] := i; m[i mod 3 + 1, i - 1] := v[i] end;\n") +
                              "  i := 1; j := 10; k := 0; x := 3; t := 0; n := 10;\n  " + caso.antes + "\n  " +
                              caso.laco + "\n";
    if (!caso.procedimento) return "program enquanto;\nvar\n" + declaracoes + "begin\n" + corpo + "end.\n";
    return "program enquanto;\n\nprocedure roda;\nvar\n" + declaracoes + "begin\n" + corpo +
           "end;\n\nbegin\n  roda;\nend.\n";
}

// With the line before the loop marked alone, the run stops there on both
// forms with the same state, and the loop then runs joined to the end.
void comparaFatiaAntesDoLaco(const std::vector<int32_t>& codigo, const std::string& fonte) {
    const std::string antes = "  i := 1; j := 10;";
    const auto linha = static_cast<int32_t>(std::count(fonte.begin(), fonte.begin() + fonte.find(antes), '\n') + 1);
    std::vector<uint8_t> marcas = marcaLinhas(codigo, 1);
    for (size_t pc = 0; pc < marcas.size(); ++pc)
        if (marcas[pc] != 0 && codigo[pc + 1] != linha) marcas[pc] = 0;
    EXPECT_FALSE(TraducaoRapida(codigo, marcas).getLacosEnquanto().empty());
    const Fatia fatia = [&](Interpretador& m) { m.executaAteLinhaMarcada(marcas); };
    const ResultadoRun referencia = roda(codigo, CAMINHO, FormaExecucao::REFERENCIA, {}, fatia);
    comparaRuns(roda(codigo, CAMINHO, FormaExecucao::RAPIDA, {}, fatia), referencia);
    EXPECT_FALSE(referencia.paradas.empty());
}

TEST(LacosEnquanto, TerminamIgualANaReferenciaInteirosEEmFatias) {
    const CasoEnquanto casos[] = {
        // Insertion: a short-circuit `and` of a local and an element, an element copied.
        {false, "x := v[10]; j := 9;", "while (j >= 1) and (v[j] > x) do begin v[j + 1] := v[j]; j := j - 1 end;",
         true, false},
        {true, "x := v[10]; j := 9;", "while (j >= 1) and (v[j] > x) do begin v[j + 1] := v[j]; j := j - 1 end;",
         true, false},
        // An `or`, whose first test goes straight into the body.
        {false, "j := 10; v[3] := 9; x := 5;", "while (j > 6) or (v[j] <= x) do j := j - 1;", true, false},
        // A shift left, a search, a count down with inc and dec.
        {true, "", "while i < n do begin v[i] := v[i + 1]; i := i + 1 end;", true, false},
        {false, "v[7] := 42;", "while v[i] <> 42 do i := i + 1;", true, false},
        {false, "", "while not (j <= 2) do begin dec(j); inc(k, j); inc(t); x := j end;", true, false},
        {true, "", "while j > 0 do begin w[j] := 0; t := v[j]; x := t div 2; j := j - 2 end;", true, false},
        {false, "", "while (i <= j) and (w[i] < 8) and (w[j] > 3) do begin w[i] := w[j]; i := i + 1; j := j - 1 end;",
         true, false},
        // Two arrays, indexes adjusted both ways; each comparison.
        {false, "j := 2;", "while j <= 9 do begin w[j - 1] := v[j + 1]; v[j + 1] := x; j := j + 1 end;", true, false},
        {false, "x := 2;", "while (i = 1) or (v[i] < x) do i := i + 1;", true, false},
        // Whole integer statements and conditions of steps in the loop.
        {true, "", "while (i < 10) and (v[i] < w[i]) do begin k := k + v[i] * 2 - w[j]; i := i + 1 end;", true,
         false},
        {true, "", "while (k < 5) and (v[k + 1] <= 5) do k := k + 1;", true, false},
        // The loop never entered.
        {false, "", "while i > 100 do begin v[i] := 0; i := i + 1 end;", true, false},
        // A chain of comparisons of locals and constants as the condition, by
        // `and` and by `or`; a divisor 0 on a later pass.
        {true, "", "while (i <= 6) and (j >= 3) and (k < 50) do begin k := k + v[i] + j; i := i + 1; j := j - 1 end;",
         true, false},
        {false, "x := 4;", "while (i < 3) or (j = 10) or (x > 0) do begin i := i + 2; j := j - 1; x := x - 1 end;",
         true, false},
        {true, "x := 3;", "while (j > 0) and (i < 10) do begin k := 60 div x; x := x - 1; j := j - 1 end;", true, true},
        // A repeat, closed by its condition going back: each comparison, a
        // NOT, an `if` in the body, a `break`, an index out of its array and
        // a divisor 0 on a later pass, the body run once.
        {false, "", "repeat k := k + v[i]; i := i + 1 until i > 10;", true, false},
        {true, "", "repeat if v[i] > 0 then k := k + 1 else t := t - i; i := i + 1 until i >= n;", true, false},
        {true, "", "repeat j := j - 2; x := x + j until not (j > 1);", true, false},
        {false, "x := 1;", "repeat\n    if v[x] = 2 then\n    begin\n      k := 1;\n      break;\n    end;\n"
         "    x := x + 1;\n  until x = 11;", true, false},
        {false, "", "repeat t := t + v[i]; i := i + 1 until i > 12;", true, true},
        {true, "x := 3;", "repeat k := 60 div x; x := x - 1 until x < 0;", true, true},
        {true, "", "repeat k := k + 1 until k <> 0;", true, false},
        // Past maxint, the variable wraps.
        {false, "x := 2147483645;", "while k < 6 do begin k := k + 1; x := x + 1 end;", true, false},
        // An index out of its array on a later pass; a divisor 0 on a later pass.
        {false, "j := 5;", "while j <= 12 do begin v[j] := v[j - 1]; j := j + 1 end;", true, true},
        {true, "x := 3;", "while j > 0 do begin k := 60 div x; x := x - 1; j := j - 1 end;", true, true},
        {false, "", "while i < 20 do begin t := v[i]; i := i + 1 end;", true, true},
        {false, "", "while i < 20 do begin k := k + v[i]; i := i + 1 end;", true, true},
        // An `if` with an `else` in the body, whose jump past the `else` stays in the loop.
        {false, "n := 27;", "while n > 1 do begin if n > 10 then n := n - 3 else n := n - 1; t := t + 1 end;", true,
         false},
        {true, "n := 27;", "while n > 1 do begin if n > 10 then n := n - 3 else n := n - 1; t := t + 1 end;", true,
         false},
        // An assignment of two operators, the last step before the test.
        {true, "", "while j > 0 do begin j := j - 1; k := (k + 7) * j end;", true, false},
        // x := b op2 (c op t): div and mod by a constant, of negative values
        // too; by a local that reaches 0 on a later pass; a subtraction of a
        // product that wraps past maxint.
        {false, "x := -7;", "while x < 8 do begin k := k + x mod 3; t := t - x div 4; x := x + 1 end;", true, false},
        {true, "x := 3;", "while j > 0 do begin k := k + 60 mod x; x := x - 1; j := j - 1 end;", true, true},
        {false, "x := 3;", "while j > 0 do begin k := k + 60 div x; x := x - 1; j := j - 1 end;", true, true},
        {true, "x := 2147483;", "while j > 0 do begin t := k - x * 1000; k := t; j := j - 1 end;", true, false},
        // A `break`, taken and not; a divisor 0 on a later pass in an assignment of two operators.
        {true, "x := 1; n := 10;", "while x <= n do\n  begin\n    if v[x] = 2 then\n    begin\n      k := 1;\n"
         "      break;\n    end;\n    x := x + 1;\n  end;", true, false},
        {false, "x := 1; n := 10;", "while x <= n do\n  begin\n    if v[x] = 7 then\n    begin\n      k := 1;\n"
         "      break;\n    end;\n    x := x + 1;\n  end;", true, false},
        {true, "x := 3;", "while j > 0 do begin k := (k + 60) div x; x := x - 1; j := j - 1 end;", true, true},
        // The `if` last, whose `then` jumps to the loop's own jump.
        {false, "", "while i < 10 do begin i := i + 1; if v[i] > 0 then k := k + 1 else t := t - 1 end;", true, false},
        // FOR loops, closed by their step: upward and downward, the limit a
        // constant or a local the body changes, a `break`, the loop never
        // entered, up to maxint, an index out of its array on a later pass.
        {false, "", "for j := 1 to 9 do\n  begin\n    if v[j] > x then\n    begin\n      t := v[j];\n"
         "      v[j] := w[j];\n      w[j] := t;\n    end;\n  end;", true, false},
        {true, "", "for j := 10 downto 2 do\n  begin\n    if w[j] < x then k := k + 1 else t := t - j;\n"
         "    w[j - 1] := w[j] + v[j];\n  end;", true, false},
        {true, "n := 8;", "for j := 1 to n do\n  begin\n    n := n - 1;\n    k := k + n;\n  end;", true, false},
        {false, "", "for j := 1 to 10 do\n  begin\n    if v[j] = 2 then\n    begin\n      k := j;\n      break;\n"
         "    end;\n    t := t + v[j];\n  end;", true, false},
        {false, "", "for j := 5 to 1 do\n  begin\n    k := k + v[j];\n    t := j;\n  end;", true, false},
        {true, "", "for j := 2147483640 to 2147483647 do\n  begin\n    k := k + 1;\n    x := j;\n  end;", true, false},
        {false, "", "for j := 4 to 12 do\n  begin\n    t := v[j];\n    k := k + t;\n  end;", true, true},
        // The limit an expression, computed once into a cell (the second
        // loop's body changes what it reads); two elements compared and swapped.
        {true, "", "for j := 1 to n - 1 do\n  begin\n    if v[j] > v[j + 1] then\n    begin\n      t := v[j];\n"
         "      v[j] := w[j];\n      w[j] := t;\n    end;\n  end;", true, false},
        {false, "n := 4;", "for j := n * 2 downto k + 1 do\n  begin\n    if w[j] <= v[j + 1] then n := n + 1;\n"
         "    k := k + 1;\n  end;", true, false},
        {true, "", "for j := k + 3 to n + 1 do\n  begin\n    if v[j] <> w[j] then t := t + 1;\n    x := j;\n  end;",
         true, true},
        // A boolean element tested as it is, or with `not`: in a FOR loop and
        // a `while`, with an `else`, an index out of its array on a later
        // pass; and through the dispatch, in a loop left apart.
        {false, "for j := 1 to 10 do b[j] := j mod 3 <> 0;", "for j := 1 to 10 do if not b[j] then k := k + j;",
         true, false},
        {true, "for j := 1 to 10 do b[j] := j mod 3 <> 0;", "while b[i] do i := i + 1;", true, false},
        {true, "for j := 1 to 10 do b[j] := j mod 3 <> 0;",
         "for j := 10 downto 1 do if b[j] then k := k + 1 else t := t + j;", true, false},
        {false, "for j := 1 to 10 do b[j] := j mod 3 <> 0; b[3] := true; b[6] := true; b[9] := true;",
         "while b[i] do i := i + 1;", true, true},
        {false, "for j := 1 to 10 do b[j] := j mod 3 <> 0;", "for j := 3 to 12 do if not b[j] then k := k + 1;",
         true, true},
        {true, "for j := 1 to 10 do b[j] := j mod 3 <> 0;",
         "while i < 5 do begin if not b[i] then write(i); i := i + 1 end;", false, false},
        // A boolean field of a record element, as it is and with `not`.
        {true, "for j := 1 to 10 do begin r[j].x := j; r[j].ok := j mod 4 <> 1 end;",
         "for j := 1 to 10 do if r[j].ok then k := k + r[j].x;", true, false},
        {false, "for j := 1 to 10 do begin r[j].x := j; r[j].ok := j mod 4 <> 1 end;",
         "for j := 1 to 10 do begin if not r[j].ok then t := t + 1 else x := x - j; k := k + j end;", true, false},
        {false, "for j := 1 to 10 do begin r[j].x := j; r[j].ok := j mod 4 <> 1 end; i := 2;",
         "while r[i].ok do i := i + 1;", true, false},
        {true, "for j := 1 to 10 do begin r[j].x := j; r[j].ok := j mod 4 <> 1 end;",
         "for j := 8 to 11 do if not r[j].ok then k := k + 1;", true, true},
        {false, "for j := 1 to 10 do begin r[j].x := j; r[j].ok := j mod 4 <> 1 end;",
         "while i < 5 do begin if r[i].ok then write(i); i := i + 1 end;", false, false},
        // A test of an operation's result: each operator, each form of its
        // operands, a divisor 0 on a later pass, past maxint, never entered;
        // trial division with a `break` over lines of its own.
        {false, "x := 3;", "while 60 mod x <> 7 do x := x - 1;", true, true},
        {true, "x := 3;", "while 100 div x > j do x := x - 1;", true, true},
        {false, "x := 1; n := 50;", "while x * x < n do x := x + 1;", true, false},
        {true, "", "while j div 2 > k do j := j - 1;", true, false},
        {false, "", "while i + 5 <> j do i := i + 1;", true, false},
        {true, "", "while k - 3 < j do k := k + 2;", true, false},
        {false, "x := 2147483600;", "while x + 100 > 0 do begin x := x + 10; k := k + 1 end;", true, false},
        {false, "", "while i * 2 > 100 do i := i + 1;", true, false},
        {true, "x := 2; n := 91;", "while x * x <= n do\n  begin\n    if n mod x = 0 then\n    begin\n      k := x;\n"
         "      break;\n    end;\n    x := x + 1;\n  end;", true, false},
        // A div or mod by a constant, by its reciprocal: negative values, the
        // least integer, in a test and in an assignment, over lines of its own.
        {false, "x := -1000; n := -1;", "while x < n do begin t := x mod 7; x := x div 3 end;", true, false},
        {true, "x := 1000;", "while x mod 7 <> 0 do x := x - 1;", true, false},
        {false, "x := -50; n := -3;", "while x div 4 < n do x := x + 1;", true, false},
        {true, "x := -2147483647; x := x - 1; n := -5;",
         "while x div 2 < n do begin t := x mod 10; x := x div 1000 end;", true, false},
        {true, "n := 27;", "while n <> 1 do\n  begin\n    if n mod 2 = 0 then\n      n := n div 2\n    else\n"
         "      n := 3 * n + 1;\n    t := t + 1;\n  end;", true, false},
        // An element of a matrix compared and added up; its first index out of range.
        {true, "x := 2;", "for j := 0 to 9 do if m[x, j] > -2 then k := k + m[x, j] * j;", true, false},
        {false, "x := 2; j := 9;", "while m[x, j] <> 0 do begin t := t + m[x, j]; j := j - 1; x := j mod 4 end;",
         true, true},
        // An element indexed by another's element, compared; the inner one out of the outer's range.
        {true, "", "for j := 1 to 10 do if v[w[j]] > 0 then k := k + v[w[j]] * j;", true, false},
        {false, "", "for j := 1 to 10 do if v[w[j]] > 2 then t := t + j;", true, false},
        {false, "w[7] := 11;", "for j := 1 to 10 do if v[w[j]] >= x then t := t + 1;", true, true},
        // A FOR loop whose `then` holds a call: its passes run joined while
        // the test fails, and the body, a way out of them, in the dispatch;
        // with an `else` in the loop, a `break`, the body writing what the
        // test reads, the index out of its array on a later pass. A test of
        // steps that no comparison stands for leaves the loop apart.
        {false, "", "for j := 1 to 10 do if v[j] = 2 then write(j);", true, false},
        {true, "", "for j := 10 downto 1 do if w[j] > x then write(j, ' ');", true, false},
        {true, "", "for j := 1 to 10 do if v[j] < 0 then write(j) else k := k + v[j];", true, false},
        {false, "", "for j := 1 to 9 do if v[j] < 0 then begin write(j); v[j + 1] := -1 end;", true, false},
        {true, "", "for j := 1 to 10 do if v[j] = 2 then begin write(j); break end;", true, false},
        {false, "", "for j := 3 to 12 do if v[j] > 0 then write(j);", true, true},
        {true, "", "for j := 1 to 10 do if (v[j] > 0) and (w[j] < 5) then write(j);", false, false},
        // A statement x := b op e of an element e: added to x, from another
        // local or a constant, each operator's, a divisor 0 on a later pass; a
        // matrix's element, a record's field, x[h[j]] (h's word out of x's
        // range on a later pass), e's index out of its array.
        {false, "", "for i := 1 to 10 do if v[i] > 0 then t := t + v[i];", true, false},
        {true, "", "for i := 10 downto 1 do k := x - w[i];", true, false},
        {false, "", "for i := 1 to 10 do t := 7 * v[i];", true, false},
        {true, "k := 1000;", "for i := 1 to 10 do k := k mod w[i];", true, false},
        {false, "", "for i := 1 to 10 do t := t or w[i];", true, false},
        {false, "k := 2147483000;", "for i := 1 to 10 do k := k * w[i];", true, false},
        {true, "", "for i := 1 to 10 do t := 1000 div v[i];", true, true},
        {true, "x := 3;", "for i := 0 to 9 do t := t + m[x, i];", true, false},
        {false, "x := 3;", "for i := 9 downto 0 do if m[x, i] < 3 then k := k - m[x, i];", true, false},
        {true, "for j := 1 to 10 do r[j].x := j * 3;", "for i := 1 to 10 do t := t - r[i].x;", true, false},
        {false, "for j := 1 to 5 do u[j] := 11 - 2 * j;", "for i := 1 to 5 do t := t + w[u[i]];", true, false},
        {true, "", "for i := 1 to 10 do if w[v[i] + 5] > 3 then t := t + w[v[i]];", true, true},
        {false, "", "for i := 2 to 11 do t := t + v[i];", true, true},
        // Left apart: a call in the body.
        {false, "", "while i < 5 do begin i := i + 1; write(i) end;", false, false},
    };
    for (const CasoEnquanto& caso : casos) {
        const std::string fonte = programa(caso);
        SCOPED_TRACE(fonte);
        const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
        ASSERT_FALSE(codigo.empty());
        // Joined: one loop more than the program without it has (the arrays' filling loop).
        const auto juntos = [](const std::vector<int32_t>& c) {
            return operacoesDoTipo(c, TipoOperacao::LACO_ENQUANTO) + operacoesDoTipo(c, TipoOperacao::LACO_PARA) +
                   operacoesDoTipo(c, TipoOperacao::LACO_REPITA);
        };
        const int base = juntos(compila(programa({caso.procedimento, caso.antes, "", false, false}), CAMINHO));
        EXPECT_EQ(juntos(codigo) > base, caso.junta);
        // A marked line in the loop keeps its operations apart.
        const TraducaoRapida marcada(codigo, marcaLinhas(codigo, 1));
        EXPECT_TRUE(marcada.getLacosEnquanto().empty());
        const ResultadoRun referencia = comparaFormas(codigo, CAMINHO);
        EXPECT_EQ(referencia.erro, caso.erro) << referencia.mensagem;
        comparaFatias(codigo, CAMINHO);
        if (caso.junta) comparaFatiaAntesDoLaco(codigo, fonte);
    }
}

// Nested loops: the inner one is joined (as is the arrays' filling loop),
// the outer one, which holds it, runs through the dispatch; a breakpoint on
// any one line of either keeps the slices to it identical.
TEST(LacosEnquanto, LacosAninhadosEParadaEmCadaLinha) {
    const std::string fonte = programa(
        {true, "",
         "while i <= 10 do\n  begin\n    x := v[i];\n    j := i - 1;\n"
         "    while (j >= 1) and (v[j] > x) do\n    begin\n      v[j + 1] := v[j];\n      j := j - 1;\n    end;\n"
         "    v[j + 1] := x;\n    i := i + 1;\n  end;",
         true, false});
    const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
    ASSERT_FALSE(codigo.empty());
    EXPECT_EQ(TraducaoRapida(codigo).getLacosEnquanto().size(), 2U);
    comparaFormas(codigo, CAMINHO);
    comparaFatiasPorLinha(codigo, CAMINHO, [](size_t, const std::vector<uint8_t>&) {});
}

// The same loop run from frames at different depths, and again from the
// same one: each run works on its own frame's words.
TEST(LacosEnquanto, CadaQuadroComSuasPalavras) {
    const std::string fonte =
        "program quadros;\n\nprocedure desloca(n: integer);\nvar\n  v: array[1..10] of integer;\n  i: integer;\n"
        "begin\n  for i := 1 to 10 do v[i] := i * n;\n  i := 1;\n"
        "  while i < 10 do begin v[i] := v[i + 1]; i := i + 1 end;\n"
        "  if n > 1 then desloca(n - 1);\n  writeln(v[1], ' ', v[9], ' ', v[10]);\nend;\n\n"
        "begin\n  desloca(3);\n  desloca(2);\nend.\n";
    const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
    ASSERT_FALSE(codigo.empty());
    EXPECT_EQ(TraducaoRapida(codigo).getLacosEnquanto().size(), 1U);
    EXPECT_EQ(comparaFormas(codigo, CAMINHO).saida, "2 10 10\r\n4 20 20\r\n6 30 30\r\n2 10 10\r\n4 20 20\r\n");
}

}  // namespace
}  // namespace tabulix::teste
