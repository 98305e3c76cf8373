// The heap on its own: addresses, release, zero-word blocks, reads and
// writes outside every block.
#include "vm/MemoriaAlocacaoDinamica.h"

#include <gtest/gtest.h>

#include <limits>

namespace tabulix {
namespace {

TEST(MemoriaAlocacaoDinamica, EnderecosCrescemENuncaSaoReusados) {
    MemoriaAlocacaoDinamica heap;
    EXPECT_EQ(heap.aloca(3), -2);
    EXPECT_EQ(heap.aloca(1), -5);
    heap.escreve(-2, 7);
    heap.escreve(-4, 9);
    EXPECT_EQ(heap.le(-2), 7);
    EXPECT_EQ(heap.le(-4), 9);
    EXPECT_EQ(heap.palavrasEmUso(), 4);
    heap.libera(-2);
    EXPECT_EQ(heap.le(-2), 0);
    heap.escreve(-3, 1);
    EXPECT_EQ(heap.le(-3), 0);
    EXPECT_EQ(heap.palavrasEmUso(), 1);
    EXPECT_EQ(heap.aloca(2), -6);
}

TEST(MemoriaAlocacaoDinamica, EnderecosForaDosBlocosLeemZeroEIgnoramEscritas) {
    MemoriaAlocacaoDinamica heap;
    heap.aloca(2);
    for (int64_t endereco : {int64_t{-1}, int64_t{-4}, int64_t{-1000}, int64_t{std::numeric_limits<int32_t>::min()} - 5}) {
        heap.escreve(endereco, 5);
        EXPECT_EQ(heap.le(endereco), 0) << endereco;
    }
}

TEST(MemoriaAlocacaoDinamica, LiberarUmEnderecoQueNaoIniciaBlocoNaoFazNada) {
    MemoriaAlocacaoDinamica heap;
    heap.aloca(3);
    heap.escreve(-3, 8);
    heap.libera(-3);
    heap.libera(-2);
    heap.libera(-2);
    EXPECT_EQ(heap.le(-3), 0);
    EXPECT_EQ(heap.palavrasEmUso(), 0);
}

TEST(MemoriaAlocacaoDinamica, BlocoVazioTemUmEnderecoSoSeuESemPalavras) {
    MemoriaAlocacaoDinamica heap;
    EXPECT_EQ(heap.aloca(0), -2);
    EXPECT_EQ(heap.aloca(2), -3);
    EXPECT_EQ(heap.palavra(-2), nullptr);
    heap.escreve(-3, 4);
    heap.libera(-2);
    EXPECT_EQ(heap.le(-3), 4) << "releasing the empty block leaves the next one alone";
    heap.libera(-3);
    EXPECT_EQ(heap.palavra(-3), nullptr);
    EXPECT_EQ(heap.aloca(0), -5);
}

TEST(MemoriaAlocacaoDinamica, PalavraDeEnderecosDentroEForaDosBlocos) {
    MemoriaAlocacaoDinamica heap;
    heap.aloca(3);  // -2 .. -4
    heap.aloca(1);  // -5
    heap.escreve(-4, 9);
    const struct {
        int64_t endereco;
        bool existe;
    } casos[] = {{-2, true}, {-4, true}, {-5, true}, {-6, false}, {-1, false}, {0, false}, {5, false}};
    for (const auto& caso : casos) EXPECT_EQ(heap.palavra(caso.endereco) != nullptr, caso.existe) << caso.endereco;
    EXPECT_EQ(*heap.palavra(-4), 9);
    heap.libera(-2);
    EXPECT_EQ(heap.palavra(-4), nullptr) << "the last block found is forgotten when it is freed";
    EXPECT_NE(heap.palavra(-5), nullptr);
}

TEST(MemoriaAlocacaoDinamica, OsEnderecosAcabamAntesDeTransbordar) {
    MemoriaAlocacaoDinamica heap;
    const int32_t maior = std::numeric_limits<int32_t>::max();
    EXPECT_TRUE(heap.cabe(maior - 1));
    EXPECT_FALSE(heap.cabe(maior));
    EXPECT_FALSE(heap.cabe(-1));
}

}  // namespace
}  // namespace tabulix
