// A FOR loop whose body compares two elements and swaps them through a
// local, `if v[j] > v[j + 1] then begin t := v[j]; v[j] := v[j + 1];
// v[j + 1] := t end`, runs as one operation: in the main program, in a
// procedure's frame and in a deeper frame of the same procedure, over an
// array indexed from -3, with every comparison, a swap that starts from
// either element, the limit a constant, a local or an expression, upward and
// downward, an index out of the array on the first pass and on a later one;
// and the shapes it must leave apart (t the limit, an outer frame's array,
// a different body). Each runs on both forms, whole and in slices.
#include "unit/rapida/ComparacaoFormas.h"

#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    bool junta;            // joined into one operation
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

bool temLacoTroca(const TraducaoRapida& traducao) {
    return std::ranges::any_of(traducao.getOperacoes(),
                               [](const OperacaoRapida& op) { return op.tipo == TipoOperacao::LACO_TROCA; });
}

TEST(LacosTroca, TerminamIgualANaReferenciaInteirosEEmFatias) {
    const CasoTroca casos[] = {
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 10 - i do", "v[j] > v[j + 1]", TROCA, true, false},
        {Onde::PROCEDIMENTO, "1..10", "for j := 1 to 10 - i do", "v[j] > v[j + 1]", TROCA, true, false},
        {Onde::PROCEDIMENTO, "-3..6", "for j := -3 to 6 - i do", "v[j] < v[j + 1]", TROCA, true, false},
        {Onde::PRINCIPAL, "-3..6", "for j := k - 9 to k - i do", "v[j] >= v[j + 1]", TROCA, true, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to k do", "v[j] <= v[j + 1]", TROCA, true, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 9 do", "v[j] = v[j + 1]", TROCA, true, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 9 do", "v[j] <> v[j + 1]", TROCA, true, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 2 * i do", "not (v[j] > v[j + 1])", TROCA, true, false},
        // Downward, the swap starting from the second compared element.
        {Onde::PROCEDIMENTO, "1..10", "for j := 10 downto i + 1 do", "v[j - 1] > v[j]",
         "t := v[j]; v[j] := v[j - 1]; v[j - 1] := t", true, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 9 do", "v[j] < v[j + 1]",
         "t := v[j + 1]; v[j + 1] := v[j]; v[j] := t", true, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 10 do", "v[j + 2] > v[j]",
         "t := v[j]; v[j] := v[j + 2]; v[j + 2] := t", true, true},
        // An element compared with itself.
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 10 do", "v[j] = v[j]", "t := v[j]; v[j] := v[j]; v[j] := t", true,
         false},
        // Out of the array on a later pass (the second element), on the first (the first one).
        {Onde::PRINCIPAL, "1..10", "for j := 5 to 10 do", "v[j] > v[j + 1]", TROCA, true, true},
        {Onde::PROCEDIMENTO, "1..10", "for j := 10 - i downto 0 do", "v[j] < v[j + 1]", TROCA, true, true},
        {Onde::PROCEDIMENTO, "-3..6", "for j := -4 to 5 do", "v[j] > v[j + 1]", TROCA, true, true},
        // Left apart: t is the limit, an outer frame's array, a body that is more than the swap.
        {Onde::PRINCIPAL, "1..10", "for j := 1 to t do", "v[j] > v[j + 1]", TROCA, false, false},
        {Onde::ANINHADO, "1..10", "for j := 1 to 10 - i do", "v[j] > v[j + 1]", TROCA, false, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 9 do", "v[j] > v[j + 1]", "t := v[j]; v[j] := v[j + 1]; v[j + 1] := k",
         false, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 9 do", "v[j] > v[j + 1]", "k := v[j]; v[j] := v[j + 1]; v[j + 1] := t",
         false, false},
        {Onde::PRINCIPAL, "1..10", "for j := 1 to 9 do", "v[j] > v[j + 1]",
         "t := v[j]; v[j] := v[j + 1]; v[j + 1] := t; k := k + 1", false, false},
    };
    for (const CasoTroca& caso : casos) {
        const std::string fonte = programa(caso);
        SCOPED_TRACE(fonte);
        const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
        ASSERT_FALSE(codigo.empty());
        EXPECT_EQ(temLacoTroca(TraducaoRapida(codigo)), caso.junta);
        // A marked line in the loop keeps its operations apart.
        EXPECT_FALSE(temLacoTroca(TraducaoRapida(codigo, marcaLinhas(codigo, 1))));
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
// forms, the loop joined only while none of its lines is marked.
TEST(LacosTroca, ParadaEmCadaLinhaSoOLaco) {
    const CasoTroca caso{Onde::PROCEDIMENTO, "1..10", "for j := 1 to 10 - i do", "v[j] > v[j + 1]",
                         "t := v[j];\n        v[j] := v[j + 1];\n        v[j + 1] := t", true, false};
    const std::string fonte = programa(caso);
    const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
    ASSERT_FALSE(codigo.empty());
    const std::vector<uint8_t> todas = marcaLinhas(codigo, 1);
    const auto linhaDe = [&fonte](const char* texto) {
        return static_cast<int32_t>(std::count(fonte.begin(), fonte.begin() + fonte.find(texto), '\n')) + 1;
    };
    const int32_t primeira = linhaDe("for j"), ultima = linhaDe("v[j + 1] := t");
    // The loop's LINHA instructions: from the first of its FOR's line to the
    // first of its last statement's (the procedure's end repeats that line).
    size_t inicio = 0, fim = 0;
    for (size_t pc = todas.size(); pc-- > 0;) {
        if (todas[pc] == 0) continue;
        if (codigo[pc + 1] == primeira) inicio = pc;
        if (codigo[pc + 1] == ultima) fim = pc;
    }
    comparaFatiasPorLinha(codigo, CAMINHO, [&](size_t pc, const std::vector<uint8_t>& marcas) {
        EXPECT_EQ(temLacoTroca(TraducaoRapida(codigo, marcas)), pc < inicio || pc > fim);
    });
}

}  // namespace
}  // namespace tabulix::teste
