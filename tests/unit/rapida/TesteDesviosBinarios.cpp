// `if a op b rel c then`: an integer operator on two decoded operands, the
// comparison of its result with a third and the branch, one operation of the
// fast form. Each operator with each comparison, `not` in front, locals,
// constants, globals and an enclosing frame's variables (a comparison's
// result compared with a boolean, by = and <> only), both outcomes, a
// condition over two lines and a divisor 0 at the end: on the fast form the
// runs must end as on the reference step, whole and in slices, with the same
// error, line, pc and words left above the stack.
#include "unit/rapida/ComparacaoFormas.h"

#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/desvios-binarios.pas";

struct Operador {
    const char* texto;
    bool comparacao;  // its result is a boolean: compared with boolean operands
    bool divisao;     // a divisor 0 stops the run
};

const std::vector<Operador> OPERADORES = {
    {"+", false, false},   {"-", false, false},   {"*", false, false},   {"div", false, true},
    {"mod", false, true},  {"and", false, false}, {"or", false, false},  {"xor", false, false},
    {"shl", false, false}, {"shr", false, false}, {"=", true, false},    {"<", true, false},
    {"<=", true, false},   {">", true, false},    {">=", true, false},
};
const std::vector<const char*> COMPARACOES = {"=", "<>", "<", "<=", ">", ">="};

// The program of `a op b rel c` with c of the operator's result type: the
// right operand b reaches 0 in the last pass, where a division stops.
std::string programa(const Operador& o, const char* rel) {
    const std::string op = o.texto;
    const std::string r = rel;
    // c, and the global and the enclosing frame's variable compared with.
    const std::string c = o.comparacao ? "f" : "c";
    const std::string global = o.comparacao ? "gf" : "g";
    const std::string fora = o.comparacao ? "hf" : "h";
    const std::string constante = o.comparacao ? "true" : "1";
    return "program t;\nvar g, k: integer; gf: boolean;\n"
           "procedure p;\nvar h: integer; hf: boolean;\n"
           "  procedure q;\n  var a, b, c, i: integer; f: boolean;\n  begin\n"
           "    for i := -4 to 3 do begin\n"
           "      a := i * 5 - 2; b := 3 - i; c := i * 2 - 1; f := odd(i);\n"
           "      g := 7 - i * 3; gf := i < 0; h := i * i - 4; hf := i > 1;\n"
           "      if (a " + op + " b) " + r + " " + c + " then\n        k := k + 1\n      else\n        k := k - 2;\n"
           "      if (a " + op + " 2) " + r + " " + global + " then\n        k := k + 3;\n"
           "      if not ((9 " + op + " a) " + r + " " + fora + ") then\n        k := k * 2 - 1;\n"
           "      if (a " + op + " i) " + r + " " + constante + " then k := k xor 5;\n"
           "      while (g " + op + " a) " + r + "\n        " + c + " do begin\n"
           "        k := k + 7; a := a + 1; c := c - 1; g := g - 2; f := not f;\n"
           "        if (k > 2000) or (k < -2000) then k := k div 3;\n"
           "        if a > 9 then break;\n      end;\n"
           "      if (k " + op + " b) " + r + " " + c + " then k := k - 1;\n"
           "    end;\n  end;\n"
           "begin\n  q;\nend;\n"
           "begin\n  k := 0;\n  p;\n  writeln(k, ' ', g);\n"
           // The last words it leaves above the stack are the run's end.
           "  if (k " + op + " g) " + r + " " + (o.comparacao ? "gf" : "k") + " then ;\nend.\n";
}

TEST(DesviosBinarios, CadaOperadorEComparacaoTerminamIgualANaReferencia) {
    for (const Operador& o : OPERADORES) {
        for (const char* rel : COMPARACOES) {
            // Booleans are compared for equality only.
            if (o.comparacao && std::string(rel) != "=" && std::string(rel) != "<>") continue;
            const std::string fonte = programa(o, rel);
            SCOPED_TRACE(fonte);
            const std::vector<int32_t> codigo = comparaPrograma(fonte, CAMINHO, o.divisao);
            ASSERT_FALSE(codigo.empty());
            // The conditions are operations of their own.
            EXPECT_GT(operacoesDoTipo(codigo, TipoOperacao::DESVIO_BINARIO), 0);
        }
    }
}

}  // namespace
}  // namespace tabulix::teste
