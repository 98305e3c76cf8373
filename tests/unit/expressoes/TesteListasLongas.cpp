// Long lists and operator chains compile without one nested call per
// element: a compile that recursed on each of these would overflow the
// stack long before their end.
#include <gtest/gtest.h>

#include <string>

#include "unit/semantico/CompilacaoTeste.h"

namespace tabulix {
namespace {

std::string repetir(const std::string& parte, const std::string& separador, int32_t vezes) {
    std::string texto = parte;
    for (int32_t i = 1; i < vezes; ++i) texto += separador + parte;
    return texto;
}

TEST(ListasLongas, CompilamSemRecursaoPorElemento) {
    const std::string fonte =
        "type P = ^R; R = record p: P; v: integer end;\n"
        "var a, x: integer; b: boolean; s: set of 0..9; q: P;\n"
        "procedure nada; begin end;\n"
        "begin\n"
        "  x := " + repetir("a", " + ", 50000) + ";\n"
        "  x := " + repetir("a", " * ", 50000) + ";\n"
        "  b := " + repetir("(a > 0)", " and ", 50000) + ";\n"
        "  b := " + repetir("(a > 0)", " or ", 50000) + ";\n"
        "  b := " + repetir("b", " = ", 50000) + ";\n"
        "  s := [" + repetir("1, 2..3", ", ", 50000) + "];\n"
        "  x := q" + repetir("^.p", "", 50000) + "^.v;\n" +
        repetir("  nada", ";\n", 50000) + "\nend.";
    const teste::Resultado resultado = teste::compilarFonte(fonte);
    EXPECT_EQ(resultado.mensagem, "");
}

}  // namespace
}  // namespace tabulix
