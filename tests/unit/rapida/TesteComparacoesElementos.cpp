// `if v[j] op v[k] then` over two elements of a local array: each comparison,
// `not` in front of it, both outcomes, equal elements, the ends of the array
// and an index past them, run on the fast form and on the reference step.
#include "unit/rapida/ComparacaoFormas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

struct CasoComparacao {
    const char* condicao;  // between `if` and `then`, over v[j] and v[j + 1]
    const char* fim;       // the last value of j (10 reads past the array)
};

TEST(ComparacoesElementos, CadaOperadorTerminaIgualANaReferencia) {
    const std::vector<CasoComparacao> casos = {
        {"v[j] > v[j + 1]", "9"},      {"v[j] < v[j + 1]", "9"},      {"v[j] >= v[j + 1]", "9"},
        {"v[j] <= v[j + 1]", "9"},     {"v[j] = v[j + 1]", "9"},      {"v[j] <> v[j + 1]", "9"},
        {"not (v[j] > v[j + 1])", "9"}, {"not (v[j] = v[j + 1])", "9"}, {"v[j] < v[j + 1]", "10"},
        {"v[j - 1] >= v[j]", "9"},
    };
    for (const CasoComparacao& caso : casos) {
        const std::string fonte =
            std::string("program compara;\nvar\n  i, j, n, s: integer;\n  v: array[1..10] of integer;\n"
                        "begin\n  s := 0;\n  n := 0;\n"
                        "  for i := 1 to 10 do v[i] := (i * 7) mod 5;\n"
                        "  for i := 1 to 3 do\n    for j := 2 to ") +
            caso.fim + " do\n      if " + caso.condicao +
            " then\n      begin\n        n := v[j];\n        v[j] := v[j + 1];\n        v[j + 1] := n;\n"
            "        s := s + j;\n      end\n      else s := s - 1;\n"
            "  writeln(s, ' ', n, ' ', v[1], v[5], v[10]);\nend.\n";
        SCOPED_TRACE(fonte);
        const std::vector<int32_t> codigo = compila(fonte, "/tmp/compara.pas");
        ASSERT_FALSE(codigo.empty());
        const ResultadoRun referencia = comparaFormas(codigo, "/tmp/compara.pas");
        EXPECT_EQ(referencia.erro, std::string(caso.fim) == "10");
        comparaFatias(codigo, "/tmp/compara.pas");
    }
}

struct CasoExtremo {
    const char* k;         // the index variable's value
    const char* condicao;  // over elements of v: array[-3..2] indexed by k plus or less a constant
    bool erro;             // an index falls outside -3..2
};

// Indexes plus or less a constant on a range below zero: both ends, one past
// each, and a sum that wraps around into the range.
TEST(ComparacoesElementos, IndiceComConstanteTerminaIgualANaReferencia) {
    const std::vector<CasoExtremo> casos = {
        {"-1", "v[k + 3] > v[k - 2]", false},
        {"0", "v[k + 2] < v[k - 3]", false},
        {"1", "v[k + 2] > v[k - 2]", true},
        {"-1", "v[k - 3] <= v[k]", true},
        {"2147483647", "v[k + 2147483646] = v[k - 2147483647]", false},
        {"-2147483647", "v[k - 2147483647] >= v[k + 2147483647]", false},
        {"2147483647", "v[k + 2147483645] = v[k]", true},
    };
    for (const CasoExtremo& caso : casos) {
        const std::string fonte =
            std::string("program extremos;\nvar\n  i, k, s: integer;\n  v: array[-3..2] of integer;\n"
                        "begin\n  for i := -3 to 2 do v[i] := (i * 7) mod 4;\n  s := 0;\n  k := ") +
            caso.k + ";\n  for i := 1 to 3 do\n    if " + caso.condicao +
            " then s := s + i\n    else s := s - 1;\n  writeln(s, ' ', v[-3], v[2]);\nend.\n";
        SCOPED_TRACE(fonte);
        const std::vector<int32_t> codigo = compila(fonte, "/tmp/extremos.pas");
        ASSERT_FALSE(codigo.empty());
        const ResultadoRun referencia = comparaFormas(codigo, "/tmp/extremos.pas");
        EXPECT_EQ(referencia.erro, caso.erro);
        comparaFatias(codigo, "/tmp/extremos.pas");
    }
}

}  // namespace
}  // namespace tabulix::teste
