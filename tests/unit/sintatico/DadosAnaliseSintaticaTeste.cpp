// The parse record's containers: the stack of productions with their lines
// packed in bytes, where every pop answers the entry pushed last and not yet
// popped, however pushes and pops interleave, across block boundaries; and
// the tokens' values packed in bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

#include "compiler/DadosAnaliseSintatica.h"

namespace tabulix {
namespace {

// The stack of productions against a plain vector of (production, line):
// every pop answers the entry pushed last and not yet popped, with its line,
// however pushes and pops interleave, across blocks and line steps of every
// width. A step pushes `quantidade` entries, their lines from `linhas` in
// turn, or pops that many.
struct PassoPilha {
    int quantidade;  // negative: pops
    std::vector<int32_t> linhas;
};
struct CasoPilha {
    const char* nome;
    std::vector<PassoPilha> passos;
};

constexpr int32_t MINIMO = std::numeric_limits<int32_t>::min();
constexpr int32_t MAXIMO = std::numeric_limits<int32_t>::max();

// The bytes of a block: a production and at most its line step each.
constexpr int BLOCO = static_cast<int>(ListaBlocos<uint8_t>::POR_BLOCO);

const CasoPilha CASOS_PILHA[] = {
    {"uma linha", {{3, {4}}, {-3, {}}}},
    {"linhas que voltam", {{7, {1, 1, 2, 2, 1, 3, 3}}, {-7, {}}}},
    {"passos curtos nos limites", {{6, {1, 41, 1, 42, 2, 3}}, {-6, {}}}},
    {"passos longos e extremos", {{7, {0, MAXIMO, MINIMO, 7, -5, 1 << 30, 0}}, {-7, {}}}},
    {"push de novo no meio da pilha", {{3, {5, 9, 9}}, {-2, {}}, {2, {5, 80}}, {-3, {}}}},
    {"pop com a pilha vazia", {{-1, {}}, {1, {3}}, {-2, {}}, {1, {6}}, {-1, {}}}},
    {"varios blocos de linhas iguais", {{3 * BLOCO + 5, {8}}, {-(3 * BLOCO + 5), {}}}},
    {"varios blocos de passos longos", {{BLOCO, {1, 100000, 2, -100000}}, {-BLOCO, {}}}},
    {"sobe e desce na fronteira de um bloco",
     {{BLOCO, {1, 2}}, {-1, {}}, {2, {3, 500}}, {-3, {}}, {4, {9}}, {-(BLOCO + 1), {}}}},
    {"esvaziada que recebe de novo", {{BLOCO + 7, {1, 60}}, {-(BLOCO + 7), {}}, {2, {70, 71}}, {-2, {}}}},
};

TEST(PilhaProducoes, CadaPopDevolveOTopoComSuaLinha) {
    for (const CasoPilha& caso : CASOS_PILHA) {
        SCOPED_TRACE(caso.nome);
        PilhaProducoes pilha;
        std::vector<std::pair<int32_t, int32_t>> referencia;
        int32_t proxima = 0;
        for (const PassoPilha& passo : caso.passos) {
            for (int k = 0; k < passo.quantidade; ++k) {
                const int32_t producao = 1 + proxima % PilhaProducoes::MAXIMO_PRODUCAO;
                const int32_t linha = passo.linhas[static_cast<std::size_t>(k) % passo.linhas.size()];
                ++proxima;
                pilha.empilhar(producao, linha);
                referencia.emplace_back(producao, linha);
            }
            for (int k = 0; k < -passo.quantidade; ++k) {
                int32_t linha = -77;
                const int32_t producao = pilha.desempilhar(linha);
                if (referencia.empty()) {
                    ASSERT_EQ(producao, 0);
                    ASSERT_EQ(linha, -77);
                    continue;
                }
                ASSERT_EQ(producao, referencia.back().first);
                ASSERT_EQ(linha, referencia.back().second);
                referencia.pop_back();
            }
            ASSERT_EQ(pilha.tamanho(), referencia.size());
        }
        // A copy holds what is left, in the same order, and so does a move.
        PilhaProducoes copia = pilha;
        PilhaProducoes movida = std::move(pilha);
        EXPECT_TRUE(pilha.vazia());
        for (PilhaProducoes* leitura : {&copia, &movida}) {
            for (auto entrada = referencia.rbegin(); entrada != referencia.rend(); ++entrada) {
                int32_t linha = 0;
                ASSERT_EQ(leitura->desempilhar(linha), entrada->first);
                ASSERT_EQ(linha, entrada->second);
            }
            EXPECT_TRUE(leitura->vazia());
            int32_t linha = -1;
            EXPECT_EQ(leitura->desempilhar(linha), 0);
            EXPECT_EQ(linha, -1);
        }
    }
}

// Emptied or moved from, a stack takes new entries like a fresh one: the
// parser's stacks go on so after the record is handed to the walker.
TEST(PilhaProducoes, EsvaziadaOuMovidaRecomeca) {
    PilhaProducoes pilha;
    for (int k = 0; k < BLOCO + 5; ++k) pilha.empilhar(1 + k % 100, 1000 + k / 3);
    PilhaProducoes destino;
    destino.empilhar(5, 5);
    destino = std::move(pilha);
    EXPECT_EQ(destino.tamanho(), static_cast<std::size_t>(BLOCO + 5));
    pilha.empilhar(7, 3);
    int32_t linha = 0;
    EXPECT_EQ(pilha.desempilhar(linha), 7);
    EXPECT_EQ(linha, 3);
    destino.liberar();
    EXPECT_TRUE(destino.vazia());
    EXPECT_EQ(destino.desempilhar(linha), 0);
    destino.empilhar(PilhaProducoes::MAXIMO_PRODUCAO, -4);
    EXPECT_EQ(destino.desempilhar(linha), PilhaProducoes::MAXIMO_PRODUCAO);
    EXPECT_EQ(linha, -4);
}

// Tokens' values of every width of their packed form: the extremes of 32 bits,
// negative and small numbers, lines that stay, step forward far and step back.
struct ValoresToken {
    int32_t primeiro;
    int32_t segundo;
    int32_t linha;
};

const std::vector<ValoresToken> TOKENS = {
    {0, 0, 1},           {127, -1, 1},         {128, 1, 2},        {16383, -64, 2},      {16384, 63, 1},
    {-65, 64, 2000000},  {MAXIMO, MINIMO, 3},  {MINIMO, MAXIMO, MAXIMO}, {7, 0, MINIMO}, {1 << 21, -(1 << 21), 0},
};

TEST(ValoresTokens, CadaTokenSaiComOsValoresQueEntraram) {
    // Enough tokens for several blocks, read while more are written.
    constexpr int REPETICOES = 20000;
    ValoresTokens fila;
    std::deque<ValoresToken> referencia;
    for (int k = 0; k < REPETICOES; ++k) {
        for (const ValoresToken& token : TOKENS) {
            fila.acrescentar(token.primeiro, token.segundo, token.linha);
            referencia.push_back(token);
        }
        if (k % 3 != 0) continue;
        for (int retirados = 0; retirados < 7; ++retirados) {
            ValoresToken lido{};
            ASSERT_TRUE(fila.retirar(lido.primeiro, lido.segundo, lido.linha));
            ASSERT_EQ(lido.primeiro, referencia.front().primeiro);
            ASSERT_EQ(lido.segundo, referencia.front().segundo);
            ASSERT_EQ(lido.linha, referencia.front().linha);
            referencia.pop_front();
        }
    }
    ASSERT_EQ(fila.tamanho(), referencia.size());
    ValoresTokens copia = fila;
    for (ValoresTokens* leitura : {&fila, &copia}) {
        for (const ValoresToken& esperado : referencia) {
            ValoresToken lido{};
            ASSERT_TRUE(leitura->retirar(lido.primeiro, lido.segundo, lido.linha));
            ASSERT_EQ(lido.primeiro, esperado.primeiro);
            ASSERT_EQ(lido.segundo, esperado.segundo);
            ASSERT_EQ(lido.linha, esperado.linha);
        }
        ValoresToken depois{1, 2, 3};
        EXPECT_FALSE(leitura->retirar(depois.primeiro, depois.segundo, depois.linha));
        EXPECT_EQ(depois.primeiro, 1);
        EXPECT_TRUE(leitura->vazia());
    }
    // Emptied, the queue starts its lines over.
    fila.acrescentar(5, 6, 9);
    ValoresToken lido{};
    ASSERT_TRUE(fila.retirar(lido.primeiro, lido.segundo, lido.linha));
    EXPECT_EQ(lido.linha, 9);
}

// A queue moved while half read goes on where it stood; the one moved from
// is empty and starts afresh.
TEST(ValoresTokens, MovidaSegueDeOndeEstava) {
    ValoresTokens origem;
    constexpr int32_t TOKENS_FILA = 30000;  // several blocks
    for (int32_t k = 0; k < TOKENS_FILA; ++k) origem.acrescentar(k, -k, k / 3);
    int32_t primeiro = 0, segundo = 0, linha = 0;
    for (int32_t k = 0; k < 20000; ++k) ASSERT_TRUE(origem.retirar(primeiro, segundo, linha));
    ValoresTokens destino(std::move(origem));
    EXPECT_TRUE(origem.vazia());
    origem.acrescentar(1, 2, 3);
    ASSERT_TRUE(origem.retirar(primeiro, segundo, linha));
    EXPECT_EQ(linha, 3);
    ValoresTokens atribuida;
    atribuida.acrescentar(9, 9, 9);
    atribuida = std::move(destino);
    for (int32_t k = 20000; k < TOKENS_FILA; ++k) {
        ASSERT_TRUE(atribuida.retirar(primeiro, segundo, linha));
        ASSERT_EQ(primeiro, k);
        ASSERT_EQ(segundo, -k);
        ASSERT_EQ(linha, k / 3);
    }
    EXPECT_FALSE(atribuida.retirar(primeiro, segundo, linha));
}

// The record hands a token's values out one at a time or three at once, in
// any mix, always in source order.
TEST(ValoresTokens, ValoresAvulsosETokensInteirosSeAlternam) {
    ValoresTokens fila;
    for (int32_t k = 1; k <= 4; ++k) fila.acrescentar(10 * k, -k, 100 + k);
    DadosAnaliseSintatica dados({}, fila, {}, {}, true, false);
    EXPECT_EQ(dados.valoresRestantes(), 12u);
    EXPECT_EQ(dados.desempilharValor(), 10);
    EXPECT_EQ(dados.valoresRestantes(), 11u);
    int32_t primeiro = 0, segundo = 0, linha = 0;
    dados.desempilharToken(primeiro, segundo, linha);  // the rest of the first, then the second
    EXPECT_EQ(primeiro, -1);
    EXPECT_EQ(segundo, 101);
    EXPECT_EQ(linha, 20);
    EXPECT_EQ(dados.valoresRestantes(), 8u);
    EXPECT_EQ(dados.desempilharValor(), -2);
    EXPECT_EQ(dados.desempilharValor(), 102);
    dados.desempilharToken(primeiro, segundo, linha);
    EXPECT_EQ(primeiro, 30);
    EXPECT_EQ(segundo, -3);
    EXPECT_EQ(linha, 103);
    dados.desempilharToken(primeiro, segundo, linha);
    EXPECT_EQ(linha, 104);
    dados.desempilharToken(primeiro, segundo, linha);
    EXPECT_EQ(primeiro, 0);
    EXPECT_EQ(linha, 0);
    EXPECT_EQ(dados.valoresRestantes(), 0u);
}

}  // namespace
}  // namespace tabulix
