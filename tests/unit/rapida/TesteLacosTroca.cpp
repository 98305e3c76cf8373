// A FOR loop whose body compares two elements and swaps them through a
// local, `if v[j] > v[j + 1] then begin t := v[j]; v[j] := v[j + 1];
// v[j + 1] := t end`, as the sorts that students write: in the main
// program, in a procedure's frame and in a deeper frame of the same
// procedure, over an array indexed from -3, with every comparison, a swap
// that starts from either element, the limit a constant, a local, t itself
// or an expression, upward and downward, an index out of the array on the
// first pass and on a later one, and bodies that are more than the swap.
// Each runs on both forms, whole and in slices.
#include "unit/rapida/ComparacaoFormas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/lacos-troca.pas";

enum class Onde { PRINCIPAL, PROCEDIMENTO, ANINHADO };

struct CasoTroca {
    Onde onde;
    const char* faixa;     // the array's index range
    const char* laco;      // the inner FOR's head, over j
    const char* condicao;  // between `if` and `then`
    const char* troca;     // the three statements of the `then` part
    bool erro;             // an index leaves the array
};

const char* const TROCA = "t := v[j]; v[j] := v[j + 1]; v[j + 1] := t";

// The declarations go where the code sees them as its own frame's, except
// for ANINHADO: the main program's, used from the procedure. The sort is the
// last thing the program does, so the words its loops leave above sp are
// still there when the two runs' memories are compared.
std::string programa(const CasoTroca& caso) {
    const std::string declaracoes = std::string("  v: array[") + caso.faixa + "] of integer;\n  i, j, t, k: integer;\n";
    const std::string faixa(caso.faixa);
    const std::string todos = "for i := " + faixa.substr(0, faixa.find("..")) + " to " + faixa.substr(faixa.find("..") + 2);
    const std::string corpo =
        "  k := 6;\n  t := 9;\n  " + todos + " do v[i] := (i * 7 + 3) mod 11 - 5;\n  writeln(v[1], t);\n" +
        "  for i := 1 to 4 do\n    " + caso.laco + "\n      if " + caso.condicao + " then\n      begin\n        " +
        caso.troca + ";\n      end;\n";
    const bool global = caso.onde != Onde::PROCEDIMENTO;
    std::string texto = "program trocas;\nvar\n";
    if (global) texto += declaracoes;
    texto += "  n: integer;\n\nprocedure ordena(nivel: integer);\n";
    if (!global) texto += "var\n" + declaracoes;
    texto += "begin\n  if nivel > 0 then ordena(nivel - 1);\n";
    if (caso.onde != Onde::PRINCIPAL) texto += corpo;
    texto += "end;\n\nbegin\n  n := 0;\n";
    texto += caso.onde == Onde::PRINCIPAL ? corpo : "  ordena(1);\n";
    return texto + "end.\n";
}

TEST(LacosTroca, TerminamIgualANaReferenciaInteirosEEmFatias) {
    const CasoTroca casos[] = {
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 10 - i do", "v[j] > v[j + 1]", TROCA, false},
        {Onde::PROCEDIMENTO, "1..10", "for j := 1 to 10 - i do", "v[j] > v[j + 1]", TROCA, false},
        {Onde::PROCEDIMENTO, "-3..6", "for j := -3 to 6 - i do", "v[j] < v[j + 1]", TROCA, false},
        {Onde::PRINCIPAL, "-3..6", "for j := k - 9 to k - i do", "v[j] >= v[j + 1]", TROCA, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to k do", "v[j] <= v[j + 1]", TROCA, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 9 do", "v[j] = v[j + 1]", TROCA, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 9 do", "v[j] <> v[j + 1]", TROCA, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 2 * i do", "not (v[j] > v[j + 1])", TROCA, false},
        // Downward, the swap starting from the second compared element.
        {Onde::PROCEDIMENTO, "1..10", "for j := 10 downto i + 1 do", "v[j - 1] > v[j]",
         "t := v[j]; v[j] := v[j - 1]; v[j - 1] := t", false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 9 do", "v[j] < v[j + 1]",
         "t := v[j + 1]; v[j + 1] := v[j]; v[j] := t", false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 10 do", "v[j + 2] > v[j]",
         "t := v[j]; v[j] := v[j + 2]; v[j + 2] := t", true},
        // An element compared with itself.
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 10 do", "v[j] = v[j]", "t := v[j]; v[j] := v[j]; v[j] := t", false},
        // Out of the array on a later pass (the second element), on the first (the first one).
        {Onde::PRINCIPAL, "1..10", "for j := 5 to 10 do", "v[j] > v[j + 1]", TROCA, true},
        {Onde::PROCEDIMENTO, "1..10", "for j := 10 - i downto 0 do", "v[j] < v[j + 1]", TROCA, true},
        {Onde::PROCEDIMENTO, "-3..6", "for j := -4 to 5 do", "v[j] > v[j + 1]", TROCA, true},
        // t is the limit, an outer frame's array, bodies that are more than the swap.
        {Onde::PRINCIPAL, "1..10", "for j := 1 to t do", "v[j] > v[j + 1]", TROCA, false},
        {Onde::ANINHADO, "1..10", "for j := 1 to 10 - i do", "v[j] > v[j + 1]", TROCA, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 9 do", "v[j] > v[j + 1]",
         "t := v[j]; v[j] := v[j + 1]; v[j + 1] := k", false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 9 do", "v[j] > v[j + 1]",
         "k := v[j]; v[j] := v[j + 1]; v[j + 1] := t", false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 9 do", "v[j] > v[j + 1]",
         "t := v[j]; v[j] := v[j + 1]; v[j + 1] := t; k := k + 1", false},
    };
    for (const CasoTroca& caso : casos) {
        const std::string fonte = programa(caso);
        SCOPED_TRACE(fonte);
        const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
        ASSERT_FALSE(codigo.empty());
        const ResultadoRun referencia = comparaFormas(codigo, CAMINHO);
        EXPECT_EQ(referencia.erro, caso.erro) << referencia.mensagem;
        if (caso.erro) {
            EXPECT_NE(referencia.mensagem.find("fora dos limites do vetor"), std::string::npos);
        }
        comparaFatias(codigo, CAMINHO);
    }
}

// A breakpoint on any one line (the FOR's, the `if`'s, each swap line's):
// the slices to it stop at the same places with the same state on both
// forms.
TEST(LacosTroca, ParadaEmCadaLinha) {
    const CasoTroca caso{Onde::PROCEDIMENTO, "1..10", "for j := 1 to 10 - i do", "v[j] > v[j + 1]",
                         "t := v[j];\n        v[j] := v[j + 1];\n        v[j + 1] := t", false};
    const std::vector<int32_t> codigo = compila(programa(caso), CAMINHO);
    ASSERT_FALSE(codigo.empty());
    comparaFatiasPorLinha(codigo, CAMINHO);
}

}  // namespace
}  // namespace tabulix::teste
