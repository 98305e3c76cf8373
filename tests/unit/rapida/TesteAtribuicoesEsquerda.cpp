// `x := (b op c) op2 t` as one operation of the fast form: each integer
// operator on either side, a comparison of the left result with t, and a
// comparison combined with a boolean; locals, constants, globals and an
// enclosing frame's variables as b, c and t; a divisor 0 on either side at
// the end. On the fast form the runs must end as on the reference step,
// whole and in slices, with the same error, line, pc and words left above
// the stack.
#include "unit/rapida/ComparacaoFormas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/atribuicoes-esquerda.pas";

const std::vector<std::string> ARITMETICOS = {"+", "-", "*", "div", "mod", "and", "or", "xor", "shl", "shr"};
const std::vector<std::string> COMPARACOES = {"=", "<", "<=", ">", ">="};

bool divide(const std::string& o) { return o == "div" || o == "mod"; }

// The program of x := (b o1 c) o2 t in each operand form. Of integers
// (logico false) the result is an integer, or a boolean when o2 compares;
// with logico, o1 compares and o2 combines the result with a boolean.
// b (and so a divisor) reaches 0 in the last pass.
std::string programa(const std::string& o1, const std::string& o2, bool logico) {
    const bool booleano = logico || o2 == "=" || o2 == "<" || o2 == "<=" || o2 == ">" || o2 == ">=";
    const std::string x = booleano ? "r" : "k";
    const std::string t = logico ? "f" : "b";
    const std::string global = logico ? "gf" : "g";
    const std::string fora = logico ? "hf" : "h";
    const std::string constante = logico ? "true" : "7";
    // Folded into an integer for k.
    const std::string soma = booleano ? "      if r then k := k + 3 else k := k - 1;\n" : "";
    return "program t;\nvar g, k: integer; gf, r: boolean;\n"
           "procedure p;\nvar h: integer; hf: boolean;\n"
           "  procedure q;\n  var a, b, c, i: integer; f: boolean;\n  begin\n"
           "    for i := -4 to 3 do begin\n"
           "      a := i * 5 - 2; b := 3 - i; c := i * 2 - 1; f := odd(i);\n"
           "      g := 7 - i * 3; gf := i < 0; h := i * i - 4; hf := i > 1;\n"
           "      " + x + " := (a " + o1 + " c) " + o2 + " " + t + ";\n" + soma +
           "      " + x + " := (a " + o1 + " 2) " + o2 + " " + global + ";\n" + soma +
           "      " + x + " := (9 " + o1 + " a) " + o2 + " " + fora + ";\n" + soma +
           "      " + x + " := (g " + o1 + " h) " + o2 + " " + constante + ";\n" + soma +
           "      " + x + " := (c " + o1 + " b) " + o2 + " " + constante + ";\n" + soma +
           "      k := k mod 100000;\n"
           "    end;\n  end;\n"
           "begin\n  q;\nend;\n"
           "begin\n  k := 0;\n  p;\n  writeln(k, ' ', g);\n"
           // The last words it leaves above the stack are the run's end.
           "  " + x + " := (k " + o1 + " 3) " + o2 + " " + (logico ? "r" : "g") + ";\nend.\n";
}

void confere(const std::string& o1, const std::string& o2, bool logico) {
    const std::string fonte = programa(o1, o2, logico);
    SCOPED_TRACE(fonte);
    const std::vector<int32_t> codigo = comparaPrograma(fonte, CAMINHO, divide(o1) || divide(o2));
    ASSERT_FALSE(codigo.empty());
    EXPECT_GT(operacoesDoTipo(codigo, TipoOperacao::ATRIBUI_BINARIA_ESQUERDA), 0);
}

TEST(AtribuicoesEsquerda, CadaOperadorDosDoisLadosTerminaIgualANaReferencia) {
    for (const std::string& o1 : ARITMETICOS) {
        for (const std::string& o2 : ARITMETICOS) confere(o1, o2, false);
        for (const std::string& o2 : COMPARACOES) confere(o1, o2, false);
    }
    for (const std::string& o1 : COMPARACOES) {
        for (const char* o2 : {"and", "or", "xor", "="}) confere(o1, o2, true);
    }
}

}  // namespace
}  // namespace tabulix::teste
