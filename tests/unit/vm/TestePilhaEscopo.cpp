// The scope stack on its own: order, recursion and the main program's entry.
#include "vm/PilhaEscopo.h"

#include <gtest/gtest.h>

#include <string>

namespace tabulix {
namespace {

TEST(PilhaEscopo, OMaisInternoEhAEntradaZero) {
    PilhaEscopo escopos;
    escopos.empilha("PROGRAM", 40);
    escopos.empilha("A", 50);
    escopos.empilha("B", 60);
    ASSERT_EQ(escopos.tamanho(), 3u);
    EXPECT_EQ(escopos.nome(0), "B");
    EXPECT_EQ(escopos.nome(1), "A");
    EXPECT_EQ(escopos.nome(2), "PROGRAM");
    EXPECT_EQ(escopos.base(0), 60);
    EXPECT_EQ(escopos.base(2), 40);
    escopos.desempilha();
    ASSERT_EQ(escopos.tamanho(), 2u);
    EXPECT_EQ(escopos.nome(0), "A");
    EXPECT_FALSE(escopos.contem("B"));
    // A reused entry takes the new name whole.
    escopos.empilha("UM_NOME_BEM_MAIS_LONGO_QUE_O_ANTERIOR", 70);
    EXPECT_EQ(escopos.nome(0), "UM_NOME_BEM_MAIS_LONGO_QUE_O_ANTERIOR");
    escopos.desempilha();
    escopos.empilha("C", 80);
    EXPECT_EQ(escopos.nome(0), "C");
}

TEST(PilhaEscopo, RecursaoTemUmaEntradaPorAtivacao) {
    PilhaEscopo escopos;
    escopos.empilha("PROGRAM", 10);
    for (int32_t base : {20, 30, 40}) escopos.empilha("FAT", base);
    EXPECT_EQ(escopos.tamanho(), 4u);
    EXPECT_TRUE(escopos.contem("FAT"));
    EXPECT_FALSE(escopos.contem("fat"));
    EXPECT_EQ(escopos.base(0), 40);
    EXPECT_EQ(escopos.base(2), 20);
}

// A deep recursion of a subprogram with a 127-character name costs two words
// per call, the name being kept once.
TEST(PilhaEscopo, NomeLongoNaoEhCopiadoPorChamada) {
    PilhaEscopo escopos;
    escopos.empilha("PROGRAM", 10);
    const std::string nome(127, 'N');
    const uint32_t indice = escopos.registraNome(nome);
    EXPECT_EQ(escopos.registraNome(nome), indice);
    constexpr int32_t chamadas = 100000;
    for (int32_t i = 0; i < chamadas; ++i) escopos.empilha(indice, 20 + i);
    EXPECT_EQ(escopos.tamanho(), size_t{chamadas} + 1);
    EXPECT_EQ(escopos.nome(0), nome);
    EXPECT_EQ(escopos.base(0), 20 + chamadas - 1);
    EXPECT_EQ(escopos.nome(chamadas), "PROGRAM");
    EXPECT_EQ(escopos.palavrasOcupadas(), 2 * (int64_t{chamadas} + 1));
}

TEST(PilhaEscopo, OEscopoDoProgramaPrincipalNuncaSai) {
    PilhaEscopo escopos;
    escopos.desempilha();
    EXPECT_EQ(escopos.tamanho(), 0u);
    escopos.empilha("PROGRAM", 10);
    escopos.desempilha();
    ASSERT_EQ(escopos.tamanho(), 1u);
    EXPECT_EQ(escopos.nome(0), "PROGRAM");
}

}  // namespace
}  // namespace tabulix
