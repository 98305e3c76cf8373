// A FOR loop whose body opens with a comparison of two elements whose false
// branch goes on to the step, `for j := .. do if v[j] < v[m] then m := j`,
// runs the comparison and the step as one operation while the comparison
// fails: in the main program and in a procedure's frame, over one array or
// two, indexed from -3, with every comparison, the limit a constant or a
// local, upward and downward, never entered, up to maxint and down to its
// negation (where the variable must not wrap), an index out of its array on
// the first pass and on a later one; and a limit it leaves apart (an
// expression). Each runs on both forms, whole and in slices.
#include "unit/rapida/ComparacaoFormas.h"

#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/elementos-passo.pas";

struct CasoPasso {
    bool procedimento;     // the loop runs in a procedure's frame
    const char* faixa;     // the arrays' index range
    const char* laco;      // the FOR's head, over j
    const char* condicao;  // between `if` and `then`
    bool junta;            // joined into one operation
    bool erro;             // an index leaves its array
};

// The loop is the last thing the program does, so the words it leaves above
// sp are still there when the two runs' memories are compared.
std::string programa(const CasoPasso& caso) {
    const std::string faixa(caso.faixa);
    const std::string de = faixa.substr(0, faixa.find(".."));
    const std::string ate = faixa.substr(faixa.find("..") + 2);
    const std::string declaracoes = "  v, w: array[" + faixa + "] of integer;\n  i, j, m, k, n: integer;\n";
    const std::string corpo = "  k := " + ate + ";\n  for i := " + de + " to " + ate +
                              " do begin v[i] := (i * 7 + 3) mod 11 - 5; w[i] := (i * 5 + 1) mod 7 - 3 end;\n" +
                              "  m := " + de + "; n := 0;\n  " + caso.laco + "\n    if " + caso.condicao +
                              " then\n    begin\n      m := j;\n      n := n + 1;\n    end;\n" +
                              "  writeln(m, ' ', n, ' ', j);\n";
    std::string texto = "program passos;\n";
    if (!caso.procedimento) texto += "var\n" + declaracoes;
    texto += "\nprocedure busca;\n";
    if (caso.procedimento) texto += "var\n" + declaracoes;
    texto += "begin\n";
    if (caso.procedimento) texto += corpo;
    texto += "end;\n\nbegin\n";
    texto += caso.procedimento ? "  busca;\n" : corpo;
    return texto + "end.\n";
}

bool operacoesJuntas(const TraducaoRapida& traducao) {
    return std::ranges::any_of(traducao.getOperacoes(),
                               [](const OperacaoRapida& op) { return op.tipo == TipoOperacao::ELEMENTOS_PASSO; });
}

TEST(ElementosPasso, TerminamIgualANaReferenciaInteirosEEmFatias) {
    const CasoPasso casos[] = {
        {false, "1..20", "for j := 2 to 20 do", "v[j] < v[m]", true, false},
        {true, "1..20", "for j := 2 to 20 do", "v[j] < v[m]", true, false},
        {true, "-3..6", "for j := -3 to k do", "v[j] > w[m]", true, false},
        {false, "1..20", "for j := k downto 1 do", "v[j] <= v[m]", true, false},
        {false, "1..20", "for j := 1 to k do", "w[j] >= v[j]", true, false},
        {false, "1..20", "for j := 1 to 20 do", "v[j] = v[m]", true, false},
        {false, "1..20", "for j := 1 to 20 do", "v[j] <> w[m]", true, false},
        {false, "1..20", "for j := 1 to 20 do", "not (v[j] < v[m])", true, false},
        {false, "1..20", "for j := 20 to 1 do", "v[j] < v[m]", true, false},
        {true, "-3..6", "for j := k - 9 to k do", "v[j + 1] < v[m]", true, true},
        {false, "1..20", "for j := 3 to 20 do", "v[j - 2] > v[m]", true, false},
        // Out of the array on a later pass, on the first.
        {false, "1..20", "for j := 15 to 25 do", "v[j] < v[m]", true, true},
        {true, "1..20", "for j := 0 to 20 do", "v[j] < v[m]", true, true},
        {false, "1..20", "for j := 5 downto -5 do", "w[m] < v[j]", true, true},
        // The variable at the ends of the integers: the loop ends before it wraps.
        {false, "2147483640..2147483647", "for j := 2147483644 to 2147483647 do", "v[j] < v[m]", true, false},
        {true, "-2147483647..-2147483640", "for j := -2147483644 downto -2147483647 do", "v[j] > v[m]", true, false},
        // The limit an expression of locals the body changes, kept in a cell.
        {false, "1..20", "for j := 1 to k - m do", "v[j] < v[m]", true, false},
    };
    for (const CasoPasso& caso : casos) {
        const std::string fonte = programa(caso);
        SCOPED_TRACE(fonte);
        const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
        ASSERT_FALSE(codigo.empty());
        EXPECT_EQ(operacoesJuntas(TraducaoRapida(codigo)), caso.junta);
        // A marked line in the loop keeps its operations apart.
        EXPECT_FALSE(operacoesJuntas(TraducaoRapida(codigo, marcaLinhas(codigo, 1))));
        const ResultadoRun referencia = comparaFormas(codigo, CAMINHO);
        EXPECT_EQ(referencia.erro, caso.erro) << referencia.mensagem;
        comparaFatias(codigo, CAMINHO);
    }
}

// A breakpoint on any one line: the slices to it stop at the same places
// with the same state on both forms, the loop joined only while none of its
// lines is marked.
TEST(ElementosPasso, ParadaEmCadaLinha) {
    const std::string fonte = programa({true, "1..20", "for j := 2 to 20 do", "v[j] < v[m]", true, false});
    const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
    ASSERT_FALSE(codigo.empty());
    const int32_t primeira = 11, ultima = 12;  // the FOR's line and the `if`'s
    comparaFatiasPorLinha(codigo, CAMINHO, [&](size_t pc, const std::vector<uint8_t>& marcas) {
        const bool dentro = codigo[pc + 1] == primeira || codigo[pc + 1] == ultima;
        EXPECT_EQ(operacoesJuntas(TraducaoRapida(codigo, marcas)), !dentro);
    });
}

}  // namespace
}  // namespace tabulix::teste
