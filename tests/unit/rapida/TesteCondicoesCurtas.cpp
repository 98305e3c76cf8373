// The steps of an integer statement or condition do not depend on where
// they go in the translation's list: a condition with short-circuit jumps,
// recognised after other statements' steps, jumps to the same steps of its
// own as when it comes first (its jumps count from its first step).
#include "unit/rapida/ComparacaoFormas.h"

#include "vm/TraducaoRapidaInteiros.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

TEST(CondicoesCurtas, PassosNaoDependemDoQueVemAntes) {
    const std::string fonte =
        "program curtas;\n"
        "var a, b, j: integer;\n  v: array[1..5] of integer;\n"
        "begin\n"
        "  a := 3; b := 1; j := 5;\n"
        "  for j := 1 to 5 do v[j] := 6 - j;\n"
        "  j := 5;\n"
        "  while (j >= 1) and (v[j] > a) do j := j - 1;\n"
        "  repeat b := b + 1 until (b > 4) or (v[b] * 2 = a + 1) or (b - a * 2 = 0);\n"
        "  if (a < b) and not (v[1] = 5) or (j + a * b > 7) then a := 0;\n"
        "  writeln(a, ' ', b, ' ', j);\n"
        "end.\n";
    const std::vector<int32_t> codigo = compila(fonte, "/tmp/curtas.pas");
    ASSERT_FALSE(codigo.empty());
    // Steps of other statements before these.
    std::vector<PassoInteiro> outros(7);
    for (size_t i = 0; i < outros.size(); ++i) outros[i].altura = static_cast<int32_t>(i);
    int comSaltos = 0;
    for (size_t pc = 0; pc < codigo.size(); ++pc) {
        std::vector<PassoInteiro> sozinho;
        const std::optional<ExpressaoInteira> primeira = reconheceExpressaoInteira(codigo, pc, sozinho);
        std::vector<PassoInteiro> depois = outros;
        const std::optional<ExpressaoInteira> seguinte = reconheceExpressaoInteira(codigo, pc, depois);
        SCOPED_TRACE("pc " + std::to_string(pc));
        ASSERT_EQ(primeira.has_value(), seguinte.has_value());
        if (!primeira) continue;
        EXPECT_EQ(seguinte->primeiro, static_cast<int32_t>(outros.size()));
        ASSERT_EQ(seguinte->quantidade, primeira->quantidade);
        EXPECT_EQ(seguinte->fim, primeira->fim);
        bool saltos = false;
        for (int32_t k = 0; k < primeira->quantidade; ++k) {
            const PassoInteiro& a = sozinho[static_cast<size_t>(primeira->primeiro + k)];
            const PassoInteiro& b = depois[static_cast<size_t>(seguinte->primeiro + k)];
            EXPECT_EQ(b.tipo, a.tipo) << "passo " << k;
            EXPECT_EQ(b.altura, a.altura) << "passo " << k;
            EXPECT_EQ(b.destino, a.destino) << "passo " << k;
            saltos = saltos || saltaAoDestino(a.tipo);
        }
        // The steps before are left as they were.
        for (size_t i = 0; i < outros.size(); ++i) EXPECT_EQ(depois[i].altura, static_cast<int32_t>(i));
        comSaltos += saltos ? 1 : 0;
    }
    // The three conditions with short-circuits were recognised.
    EXPECT_GE(comSaltos, 3);
}

}  // namespace
}  // namespace tabulix::teste
