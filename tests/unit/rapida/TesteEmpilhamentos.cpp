// A call's arguments pushed one after the other as one operation of the fast
// form: two to five arguments, locals, constants, globals and an enclosing
// frame's variables among them, arguments over two lines, and a recursion
// of three arguments that passes the stack's limit. On the fast form the
// runs must end as on the reference step, whole and in slices, with the
// same error, line, pc and words left above the stack.
#include "unit/rapida/ComparacaoFormas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/empilhamentos.pas";

std::string programa(bool estoura) {
    return std::string("program t;\nvar g, k: integer;\n"
                       "function f2(a, b: integer): integer;\nbegin\n  f2 := a * 3 - b;\nend;\n"
                       "function f3(a, b, c: integer): integer;\nbegin\n  f3 := (a - b) * 7 + c;\nend;\n"
                       "function f4(a, b, c, d: integer): integer;\nbegin\n  f4 := f3(a, b, c) * 5 - d;\nend;\n"
                       "function f5(a, b, c, d, e: integer): integer;\nbegin\n  f5 := f4(e, d, c, b) - a;\nend;\n"
                       "procedure r(a, b, c: integer);\nvar folga: array[1..2000] of integer;\n"
                       "begin\n  folga[1] := a;\n  if a < 1000000000 then r(a + 1, c, b);\nend;\n"
                       "procedure p;\nvar h: integer;\n"
                       "  procedure q;\n  var x, y, z, i: integer;\n  begin\n"
                       "    for i := -3 to 4 do begin\n"
                       "      x := i * 2; y := 5 - i; z := i * i; g := 3 - i; h := i + 7;\n"
                       "      k := k + f2(x, y) + f2(1, g) + f3(x, y, z) + f3(h, 2, x) + f3(g, h, 9);\n"
                       "      k := k + f4(x, y, z, h) + f5(g, h, x, y, 4) + f3(x,\n        y, z);\n"
                       "      k := k mod 100000;\n"
                       "    end;\n  end;\n"
                       "begin\n  q;\nend;\n"
                       "begin\n  k := 0;\n  p;\n  writeln(k, ' ', g);\n") +
           (estoura ? "  r(0, k, g);\n" : "  k := f3(k, g, 1) + f2(k, 3);\n") + "end.\n";
}

TEST(Empilhamentos, ArgumentosDasChamadasTerminamIgualANaReferencia) {
    for (const bool estoura : {false, true}) {
        const std::string fonte = programa(estoura);
        SCOPED_TRACE(fonte);
        const std::vector<int32_t> codigo = comparaPrograma(fonte, CAMINHO, estoura);
        ASSERT_FALSE(codigo.empty());
        EXPECT_GT(operacoesDoTipo(codigo, TipoOperacao::EMPILHA_VARIOS), 0);
    }
}

}  // namespace
}  // namespace tabulix::teste
