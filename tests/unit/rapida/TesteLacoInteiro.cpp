// A FOR loop whose whole body is one integer statement runs the statement
// and the step as one operation (the statement's steps, or an arithmetic
// assignment of locals and constants): in the main program and in a procedure's
// frame (with a variable of the enclosing one), storing into a variable, an
// element and a matrix's element, the limit a constant or a local that the
// body changes, upward and downward, never entered, up to maxint and down to
// its negation (where the variable must not wrap), an index out of its array
// and a division by 0 on the first pass and on a later one; and the loops it
// leaves apart. The same for a body that is an integer condition whose
// branch goes to the step, whatever the statement it guards: the passes
// where it does not hold run the step and the condition as one. Each runs
// on both forms, whole and in slices.
#include "unit/rapida/ComparacaoFormas.h"

#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/laco-inteiro.pas";

struct CasoLaco {
    bool procedimento;  // the loop runs in a procedure's frame
    const char* laco;   // the FOR's head, over j
    const char* corpo;  // the statement
    bool junta;         // joined into one operation
    bool erro;          // the run stops with an error
};

// The loop is the last thing the program does but its writeln, so the words
// it leaves above sp are what the two runs' memories compare. g is the
// enclosing frame's variable in a procedure (a global otherwise). The arrays
// are filled by loops that are not joined.
std::string programa(const CasoLaco& caso) {
    const std::string declaracoes =
        "  v: array[-3..20] of integer;\n  m: array[1..4, 1..5] of integer;\n  j, k, n, s: integer;\n";
    const std::string corpo = std::string("  n := 12; s := 1; j := -3;\n") +
                              "  while j <= 20 do begin v[j] := (j * 7 + 3) mod 11 - 5; j := j + 1 end;\n" +
                              "  for j := 1 to 20 do begin m[j mod 4 + 1, j mod 5 + 1] := j * 10; k := j end;\n" +
                              "  k := 2;\n  " +
                              caso.laco + "\n    " + caso.corpo + ";\n  writeln(s, ' ', n, ' ', j, ' ', g, ' ', v[3]);\n";
    std::string texto = "program lacos;\nvar g: integer;\n";
    if (!caso.procedimento) texto += declaracoes;
    texto += "\nprocedure conta;\n";
    if (caso.procedimento) texto += "var\n" + declaracoes;
    texto += "begin\n";
    if (caso.procedimento) texto += corpo;
    texto += "end;\n\nbegin\n  g := 5;\n";
    texto += caso.procedimento ? "  conta;\n" : corpo;
    return texto + "end.\n";
}

bool operacaoJunta(const TraducaoRapida& traducao) {
    return std::ranges::any_of(traducao.getOperacoes(), [](const OperacaoRapida& op) {
        return op.tipo == TipoOperacao::LACO_INTEIRO || op.tipo == TipoOperacao::LACO_BINARIA ||
               op.tipo == TipoOperacao::LACO_BINARIA2 || (op.tipo == TipoOperacao::DESVIO_INTEIRO && op.origem > 0);
    });
}

// Each case joined or not as it says, never with a line of it marked, and
// ending on both forms as on the reference, whole and in slices.
void comparaCasos(std::span<const CasoLaco> casos) {
    for (const CasoLaco& caso : casos) {
        const std::string fonte = programa(caso);
        SCOPED_TRACE(fonte);
        const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
        ASSERT_FALSE(codigo.empty());
        EXPECT_EQ(operacaoJunta(TraducaoRapida(codigo)), caso.junta);
        // A marked line in the loop keeps its operations apart.
        EXPECT_FALSE(operacaoJunta(TraducaoRapida(codigo, marcaLinhas(codigo, 1))));
        const ResultadoRun referencia = comparaFormas(codigo, CAMINHO);
        EXPECT_EQ(referencia.erro, caso.erro) << referencia.mensagem;
        comparaFatias(codigo, CAMINHO);
    }
}

TEST(LacoInteiro, TerminaIgualANaReferenciaInteiroEEmFatias) {
    const CasoLaco casos[] = {
        {false, "for j := 1 to 20 do", "s := s * 3 + v[j] - j", true, false},
        {true, "for j := 1 to 20 do", "s := s * 3 + v[j] - j", true, false},
        {true, "for j := 1 to 20 do", "g := g + v[j - 2] * j", true, false},
        {false, "for j := 1 to 5 do", "s := s + m[k, j] * m[j mod 4 + 1, k]", true, false},
        {false, "for j := 1 to 5 do", "m[k + 1, j] := m[k, j] * 2 - s", true, false},
        {true, "for j := 20 downto -3 do", "v[j] := v[j] * j + s", true, false},
        {false, "for j := 1 to n do", "n := v[j] + n - 1 - v[j]", true, false},
        {true, "for j := n downto k do", "s := (s + j * j) mod 1000", true, false},
        {false, "for j := 20 to 1 do", "s := s + v[j] - 1", true, false},
        {false, "for j := 2147483640 to 2147483647 do", "s := s + j mod 9 * v[k]", true, false},
        {true, "for j := -2147483640 downto -2147483647 do", "s := s - j mod 9 * v[k]", true, false},
        // An index out of its array, a division by 0: on the first pass and on a later one.
        {false, "for j := 21 to 25 do", "s := s + v[j] - 1", true, true},
        {true, "for j := 15 to 25 do", "s := s + v[j] - 1", true, true},
        {false, "for j := 1 to 20 do", "s := s + 100 div (j - 7)", true, true},
        {true, "for j := 0 to 20 do", "v[j] := s mod j + v[k]", true, true},
        // Left apart: the limit an expression, a statement that is not of integers.
        {false, "for j := 1 to n - k do", "s := s + v[j]", false, false},
        {false, "for j := 1 to 20 do", "writeln(j)", false, false},
    };
    comparaCasos(casos);
}

// The same for an arithmetic assignment of locals and constants, x := b op c
// or x := b op2 (c op t), by each operator, with a constant divisor (its
// reciprocal) and a divisor read from the memory.
TEST(LacoInteiro, AtribuicoesAritmeticasTerminamIgualANaReferencia) {
    const CasoLaco casos[] = {
        {false, "for j := 1 to 20 do", "s := s + j", true, false},
        {true, "for j := 1 to 20 do", "s := s - j", true, false},
        {false, "for j := 1 to 12 do", "s := s * j", true, false},
        {true, "for j := 20 downto -3 do", "s := j xor s", true, false},
        {false, "for j := -3 to 20 do", "s := s + j mod 7", true, false},
        {true, "for j := 20 downto -3 do", "s := s - j div 3", true, false},
        {false, "for j := -3 to 20 do", "s := s * (j mod k)", true, false},
        {true, "for j := 1 to 20 do", "s := s + j div 1", true, false},
        {false, "for j := 1 to n do", "n := n - 1", true, false},
        {true, "for j := n downto k do", "s := j + s shl 1", true, false},
        {false, "for j := 20 to 1 do", "s := s + j", true, false},
        {false, "for j := 2147483640 to 2147483647 do", "s := s + j", true, false},
        {true, "for j := -2147483640 downto -2147483647 do", "s := s - j mod 1000", true, false},
        // A division by 0: on the first pass and on a later one.
        {false, "for j := 1 to 20 do", "s := s + j mod (k - 2)", true, true},
        {true, "for j := 3 downto -3 do", "s := 100 div j", true, true},
        {false, "for j := 5 downto -3 do", "s := s - 100 mod j", true, true},
    };
    comparaCasos(casos);
}

// A condition the body starts with, its branch going to the step: holding
// on no pass, on every one, on some, the statement it guards a write, a
// call, or a change of the loop's limit; the condition written over two
// lines (the line its steps leave); an index out of its array and a
// division by 0 on the first pass (run before the loop is entered) and on a
// later one (inside it). Left apart: an `else`, whose branch goes elsewhere.
TEST(LacoInteiro, CondicoesDoCorpoTerminamIgualANaReferencia) {
    const CasoLaco casos[] = {
        {false, "for j := -3 to 20 do", "if (v[j] > 2) and (k > 0) then writeln(j, ' ', v[j])", true, false},
        {true, "for j := 1 to 20 do", "if (v[j] < 0) and (g > 0) then begin s := s + v[j]; writeln(s) end", true, false},
        {true, "for j := 20 downto -3 do", "if (v[j] * j > s) or (j = 0) then writeln(j)", true, false},
        {false, "for j := 1 to 20 do", "if (v[j] > 100 + j) and (k = 2) then writeln(j)", true, false},
        {true, "for j := 1 to 20 do", "if (v[j] < 100) or (k = 7) then write(j, ' ')", true, false},
        {false, "for j := 1 to n do", "if (v[j] > 0) and (n > 3) then begin n := n - 1; writeln(n) end", true, false},
        {false, "for j := 1 to 20 do", "if not odd(v[j]) and (k > 0) then conta", true, false},
        {false, "for j := 2147483640 to 2147483647 do", "if (j mod 3 = 0) and (k > 0) then writeln(j)", true, false},
        {true, "for j := -2147483640 downto -2147483647 do", "if (j mod 4 = 0) or (k < 0) then writeln(j)", true, false},
        {true, "for j := 1 to 20 do", "if (v[j] > 2)\n      and (v[j] < 5) then\n    writeln(j)", true, false},
        {false, "for j := 1 to 20 do", "if (v[j] > 2)\n      and (k > 0) then writeln(s div (v[j] - 4))", true, true},
        {false, "for j := 21 to 25 do", "if (v[j] > 100) and (k > 0) then writeln(j)", true, true},
        {true, "for j := 15 to 25 do", "if (v[j] > 100) and (k > 0) then writeln(j)", true, true},
        {false, "for j := 1 to 20 do", "if (100 div (j - 7) > 50) or (k < 0) then writeln(j)", true, true},
        {false, "for j := 1 to 20 do", "if (v[j] > 2) and (k > 0) then writeln(j) else s := s + 1", false, false},
    };
    comparaCasos(casos);
}

// A breakpoint on any one line: the slices to it stop at the same places
// with the same state on both forms, the loop joined only while none of its
// lines is marked.
TEST(LacoInteiro, ParadaEmCadaLinha) {
    const std::string fonte = programa({true, "for j := 1 to 20 do", "s := s * 3 + v[j] - j", true, false});
    const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
    ASSERT_FALSE(codigo.empty());
    const int32_t primeira = 14, ultima = 15;  // the FOR's line and the statement's
    comparaFatiasPorLinha(codigo, CAMINHO, [&](size_t pc, const std::vector<uint8_t>& marcas) {
        const bool dentro = codigo[pc + 1] == primeira || codigo[pc + 1] == ultima;
        EXPECT_EQ(operacaoJunta(TraducaoRapida(codigo, marcas)), !dentro);
    });
}

}  // namespace
}  // namespace tabulix::teste
