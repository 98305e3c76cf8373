// The block moves of a string's characters and the search of POS against
// the plain loops they replace, at every length around the blocks of four
// and sixteen and up to past a string's 255, with words that are no
// character (sign-extended, or beyond a byte) and with moves that overlap.
#include "vm/BlocosCadeias.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulix::teste {
namespace {

// Lengths on both sides of each block, and the longest strings.
std::vector<size_t> tamanhos() {
    std::vector<size_t> r(50);
    std::iota(r.begin(), r.end(), size_t{0});
    for (size_t n : {63, 64, 65, 239, 240, 241, 254, 255, 256, 300}) r.push_back(n);
    return r;
}

// Words of every kind: characters, characters pushed sign-extended, and
// words whose low byte is all that counts.
int32_t palavra(size_t i) {
    const int32_t formas[] = {'a', -56, 0x1234'5641, 0, 255, -1, 'z' + 256};
    return formas[i % std::size(formas)] + static_cast<int32_t>(i / std::size(formas));
}

std::vector<uint8_t> bytes(size_t n) {
    std::vector<uint8_t> r(n);
    for (size_t i = 0; i < n; ++i) r[i] = static_cast<uint8_t>(i * 37 + 11);
    return r;
}

TEST(BlocosCadeias, CaracteresDaPilhaTomaOByteDeCadaPalavraDoPrimeiroParaBaixo) {
    for (size_t n : tamanhos()) {
        std::vector<int32_t> pilha(n + 1);
        for (size_t i = 0; i < pilha.size(); ++i) pilha[i] = palavra(i);
        // One byte past the end must stay as it was.
        std::vector<uint8_t> texto(n + 1, 0xee);
        caracteresDaPilha(pilha.data() + n, texto.data(), n);
        for (size_t i = 0; i < n; ++i)
            ASSERT_EQ(texto[i], static_cast<uint8_t>(pilha[n - i])) << "n=" << n << " i=" << i;
        EXPECT_EQ(texto[n], 0xee) << n;
    }
}

TEST(BlocosCadeias, CaracteresParaPilhaPoeOUltimoNoFundo) {
    for (size_t n : tamanhos()) {
        const std::vector<uint8_t> texto = bytes(n);
        std::vector<int32_t> pilha(n + 1, -7);
        caracteresParaPilha(pilha.data(), texto.data(), n);
        for (size_t i = 0; i < n; ++i) ASSERT_EQ(pilha[i], texto[n - 1 - i]) << "n=" << n << " i=" << i;
        EXPECT_EQ(pilha[n], -7) << n;
    }
}

TEST(BlocosCadeias, CaracteresParaPalavrasGuardaNaOrdem) {
    for (size_t n : tamanhos()) {
        const std::vector<uint8_t> texto = bytes(n);
        std::vector<int32_t> variavel(n + 1, -7);
        caracteresParaPalavras(variavel.data(), texto.data(), n);
        for (size_t i = 0; i < n; ++i) ASSERT_EQ(variavel[i], texto[i]) << "n=" << n << " i=" << i;
        EXPECT_EQ(variavel[n], -7) << n;
    }
}

// The word-by-word loop the move must match, overlap included.
void invertePalavraAPalavra(int32_t* destino, const int32_t* origem, size_t n) {
    for (size_t i = 0; i < n; ++i) destino[i] = origem[n - 1 - i] & 0xff;
}

// Each way of moving words that do not overlap, against the loop.
TEST(BlocosCadeias, InvertePalavrasSemSobreposicaoEmCadaProcessador) {
    using Movimento = void (*)(int32_t*, const int32_t*, size_t);
    std::vector<Movimento> movimentos = {blocos::invertePalavrasSse2};
#if TABULIX_BLOCOS_AVX2
    if (blocos::temAvx2) movimentos.push_back(blocos::invertePalavrasAvx2);
#endif
    for (const Movimento movimento : movimentos) {
        for (size_t n : tamanhos()) {
            std::vector<int32_t> origem(n);
            for (size_t i = 0; i < n; ++i) origem[i] = palavra(i);
            std::vector<int32_t> destino(n + 1, -7);
            std::vector<int32_t> esperado(n + 1, -7);
            invertePalavraAPalavra(esperado.data(), origem.data(), n);
            movimento(destino.data(), origem.data(), n);
            ASSERT_EQ(destino, esperado) << "n=" << n;
        }
    }
}

TEST(BlocosCadeias, InvertePalavrasComoOLacoMesmoQuandoSeSobrepoem) {
    // Where the target starts relative to the source: far below, just below
    // (touching), inside the source on either side, the same words, just
    // above and far above.
    for (size_t n : tamanhos()) {
        const auto inteiro = static_cast<std::ptrdiff_t>(n);
        const std::ptrdiff_t deslocamentos[] = {-inteiro - 40, -inteiro, -inteiro + 1, -5, -1, 0,
                                                1,   5,        inteiro - 1, inteiro, inteiro + 40};
        for (std::ptrdiff_t deslocamento : deslocamentos) {
            const size_t margem = n + 48;
            std::vector<int32_t> memoria(3 * margem);
            for (size_t i = 0; i < memoria.size(); ++i) memoria[i] = palavra(i);
            std::vector<int32_t> esperada = memoria;
            const std::ptrdiff_t origem = static_cast<std::ptrdiff_t>(margem);
            invertePalavraAPalavra(esperada.data() + origem + deslocamento, esperada.data() + origem, n);
            invertePalavrasCaracteres(memoria.data() + origem + deslocamento, memoria.data() + origem, n);
            ASSERT_EQ(memoria, esperada) << "n=" << n << " deslocamento=" << deslocamento;
        }
    }
}

struct CasoPosicao {
    std::string_view procurado;
    std::string_view texto;
    std::optional<size_t> esperado;
};

TEST(BlocosCadeias, PosicaoCadeia) {
    const CasoPosicao casos[] = {
        {"", "abc", 0},
        {"", "", 0},
        {"d", "abc", std::nullopt},
        {"abcd", "abc", std::nullopt},
        {"abc", "abc", 0},
        {"c", "abc", 2},
        // First and last characters that match with a different middle.
        {"aZb", "aXbaYbaZb", 6},
        {"aZb", "aXbaYbaWb", std::nullopt},
        // A candidate in the last place a block tries, and one right after it.
        {"xy", "aaaaaaaaaaaaaaaxy", 15},
        {"xy", "aaaaaaaaaaaaaaaaxy", 16},
        {"xy", "aaaaaaaaaaaaaaax", std::nullopt},
        // Bytes above 127 compare as themselves.
        {"\xc8x", "\xc8\xc8\xc8\xc8\xc8\xc8\xc8\xc8\xc8\xc8\xc8\xc8\xc8\xc8\xc8\xc8\xc8x", 16},
        {std::string_view("\0b", 2), std::string_view("a\0\0b", 4), 2},
    };
    for (const CasoPosicao& caso : casos) {
        const auto* texto = reinterpret_cast<const uint8_t*>(caso.texto.data());
        const auto* procurado = reinterpret_cast<const uint8_t*>(caso.procurado.data());
        EXPECT_EQ(posicaoCadeia(texto, caso.texto.size(), procurado, caso.procurado.size()), caso.esperado)
            << "'" << caso.procurado << "' em '" << caso.texto << "'";
    }
}

// Every piece of texts over two letters, at every length up to past 255,
// found where the plain search finds it, and pieces that are not there.
TEST(BlocosCadeias, PosicaoCadeiaComoABuscaSimples) {
    for (size_t n : tamanhos()) {
        std::string texto(n, 'a');
        for (size_t i = 0; i < n; ++i)
            if ((i * i + 3 * i) % 7 < 2) texto[i] = 'b';
        const auto* bytesTexto = reinterpret_cast<const uint8_t*>(texto.data());
        for (size_t m = 1; m <= 20 && m <= n + 1; ++m) {
            for (size_t inicio = 0; inicio + m <= n + m; inicio += 3) {
                std::string procurado = texto.substr(std::min(inicio, n), m);
                if (procurado.size() < m) procurado += 'c';
                const size_t simples = texto.find(procurado);
                const std::optional<size_t> esperado =
                    simples == std::string::npos ? std::nullopt : std::optional<size_t>(simples);
                ASSERT_EQ(posicaoCadeia(bytesTexto, n, reinterpret_cast<const uint8_t*>(procurado.data()),
                                        procurado.size()),
                          esperado)
                    << "n=" << n << " '" << procurado << "'";
            }
        }
    }
}

}  // namespace
}  // namespace tabulix::teste
