// The tests of a short-circuit `and` / `or` as operations of the fast form:
// the first test of two decoded operands with its CLONE 1 [NOT] DO (whose
// branch goes straight where the code after it leads, along a chain of
// them), and an element's value compared with a decoded operand, alone or
// combined with the word under it. Each comparison with `and` and `or`,
// `not` in front, locals, constants, globals and an enclosing frame's
// variables on either side, chains of several tests, `while`, `if` and a
// `repeat` whose test jumps back, a `for` up to an element, conditions over
// two lines, and a last test whose words stay above the stack (decided by its
// first comparison, by the element or along a chain) or that reads out of
// the array's range: on the fast form the runs must end as on the reference
// step, whole and in slices, with the same error, line, pc and words left
// above the stack.
#include "unit/rapida/ComparacaoFormas.h"

#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/desvios-curtos.pas";

const std::vector<const char*> COMPARACOES = {"=", "<>", "<", "<=", ">", ">="};

// How a program ends: its last statement is a test whose words stay above
// the stack, decided by its first comparison (the branch followed at
// translation), by the element, or along a chain of tests; a `for` up to an
// element, whose head's line (the `do`'s) is the last one stored; or it
// reads an element out of its array's range.
enum class Fim { PRIMEIRO, ELEMENTO, CADEIA, PARA, ERRO };

// The program of each test with comparison rel and connective conn.
std::string programa(const std::string& rel, const std::string& conn, Fim fim) {
    const bool e = conn == "and";
    // n decides the last test: `and` stops at a false first comparison, `or` at a true one.
    const std::string n = fim == Fim::ELEMENTO || fim == Fim::PARA ? "3" : fim == Fim::ERRO ? "12" : e ? "0" : "-1";
    const std::string primeiro = e ? "(n > 0)" : "(n < 0)";
    std::string ultimo = "  if " + primeiro + " " + conn + " (v[n] " + rel + " 2) then ;\n";
    if (fim == Fim::PARA) ultimo = "  for k := 1 to v[n]\n    do ;\n";
    if (fim == Fim::CADEIA)
        ultimo = "  if " + primeiro + " " + conn + " (n " + rel + " 5) " + conn + " (k " + rel + " n) " + conn +
                 " (v[n] " + rel + " 2) then ;\n";
    return "program t;\nvar g, k, n: integer; v: array[1..8] of integer;\n"
           "procedure p;\nvar h: integer;\n"
           "  procedure q;\n  var a, i, j, x: integer; w: array[0..9] of integer;\n  begin\n"
           "    for i := 0 to 9 do w[i] := (i * 7) mod 10 - 3;\n"
           "    for i := -3 to 12 do begin\n"
           "      a := i - 3; h := i mod 4; g := 2 - i; x := i mod 5 - 2;\n"
           "      j := 9;\n"
           "      while (j > 0) " + conn + " (w[j] " + rel + " x) do begin\n"
           "        k := k + j;\n        if j = 0 then break;\n        j := j - 1;\n      end;\n"
           "      if (a " + rel + " 2) " + conn + " (w[j] " + rel + " g) then k := k + 1 else k := k - 2;\n"
           "      if (g " + rel + " h) " + conn + "\n         (w[j] " + rel + " 3) then k := (k * 3) mod 1000;\n"
           "      if not ((1 " + rel + " a) " + conn + " (w[j] " + rel + " h)) then k := k xor 5;\n"
           "      if (a " + rel + " 1) " + conn + " (x " + rel + " 2) " + conn + " (a " + rel + " g) " + conn +
           " (w[j] " + rel + " x) then\n        k := k + 11;\n"
           "      if ((a " + rel + " x) and (x " + rel + " g)) or (w[j] " + rel + " h) then k := k - 7;\n"
           "      if w[j] " + rel + " x then k := k + 3;\n"
           "      while not (w[j] " + rel + " h) do begin\n"
           "        k := k - 1;\n        if j = 9 then break;\n        j := j + 1;\n      end;\n"
           "      for a := 1 to w[j] do k := k + a;\n"
           "      j := 0;\n"
           "      repeat\n        j := j + 1; k := k + 1;\n        if j >= 9 then break;\n"
           "      until (j " + rel + " 7) " + conn + "\n            (w[j] " + rel + " a);\n"
           "    end;\n  end;\n"
           "begin\n  q;\nend;\n"
           "begin\n  k := 0;\n  for n := 1 to 8 do v[n] := 5 - n;\n  p;\n  writeln(k, ' ', g);\n"
           "  n := " + n + ";\n" + ultimo + "end.\n";
}

TEST(DesviosCurtos, CadaComparacaoComAndEOrTerminaIgualANaReferencia) {
    for (const char* rel : COMPARACOES) {
        for (const char* conn : {"and", "or"}) {
            for (const Fim fim : {Fim::PRIMEIRO, Fim::ELEMENTO, Fim::CADEIA, Fim::PARA, Fim::ERRO}) {
                const std::string fonte = programa(rel, conn, fim);
                SCOPED_TRACE(fonte);
                const std::vector<int32_t> codigo = comparaPrograma(fonte, CAMINHO, fim == Fim::ERRO);
                ASSERT_FALSE(codigo.empty());
                // The tests are operations of their own: the short-circuit
                // firsts, and the elements alone and combined (<> too, whose
                // NOT comes before the AND or OR).
                const TraducaoRapida traducao(codigo);
                std::map<TipoOperacao, int> vistas;
                std::map<int, int> elementos;
                for (const OperacaoRapida& op : traducao.getOperacoes()) {
                    ++vistas[op.tipo];
                    if (op.tipo == TipoOperacao::ELEMENTO_DESVIO) ++elementos[op.pilha];
                }
                EXPECT_GT(vistas[TipoOperacao::DESVIO_CURTO], 0);
                EXPECT_GT(elementos[1], 0);
                EXPECT_GT(elementos[2], 0);
            }
        }
    }
}

}  // namespace
}  // namespace tabulix::teste
