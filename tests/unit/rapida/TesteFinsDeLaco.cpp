// A `while` loop's last statement `i := i ± c` and its jump back as one
// operation of the fast form: loops counting up and down, by one and by
// more, wrapping past maxint, leaving at once or never entering, a loop
// that ends the program (its words stay above the stack) and one whose
// body ends in an error. On the fast form the runs must end as on the
// reference step, whole and in slices, with the same error, line, pc and
// words left above the stack.
#include "unit/rapida/ComparacaoFormas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/fins-de-laco.pas";

// Two loops, one wrapping past maxint, then `fim`, the program's last statement.
std::string programa(const char* fim) {
    return std::string("program t;\nvar i, j, k, n: integer;\nbegin\n  k := 0; n := 0;\n"
                       "  i := 2147483640;\n  while i > 0 do begin\n    n := n + 1;\n    i := i + 1;\n  end;\n"
                       "  j := 100;\n  while j > 3 do begin\n    k := k + j;\n    j := j - 7;\n  end;\n"
                       "  writeln(i, ' ', j, ' ', k, ' ', n);\n") +
           fim + "end.\n";
}

TEST(FinsDeLaco, AtribuicaoEVoltaTerminamIgualANaReferencia) {
    struct Caso {
        const char* fim;
        bool erro;
    };
    const Caso casos[] = {
        {"  i := 0;\n  while i < 10 do\n    i := i + 3;\n", false},
        {"  i := 5;\n  while i > -7 do\n    i := i - 1;\n", false},
        {"  i := 20;\n  while i < 10 do\n    i := i + 1;\n", false},
        {"  i := 0;\n  while i < 10 do begin\n    k := 7 div (i - 4);\n    i := i + 1;\n  end;\n", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.fim);
        EXPECT_FALSE(comparaPrograma(programa(caso.fim), CAMINHO, caso.erro).empty());
    }
}

}  // namespace
}  // namespace tabulix::teste
