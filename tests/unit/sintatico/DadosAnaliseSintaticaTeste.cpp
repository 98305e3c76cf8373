// The parse record's containers: the lines kept as runs, where every pop
// answers the line of the entry pushed last and not yet popped, however
// pushes and pops interleave; and the sequences in blocks, taken from either
// end across block boundaries; the tokens' values packed in bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

#include "compiler/DadosAnaliseSintatica.h"

namespace tabulix {
namespace {

// A step pushes `linha` when it is positive and pops when it is 0.
struct CasoLinhas {
    const char* nome;
    std::vector<int32_t> passos;
};

const CasoLinhas CASOS[] = {
    {"uma linha", {4, 4, 4, 0, 0, 0}},
    {"linhas que voltam", {1, 1, 2, 2, 1, 3, 3, 0, 0, 0, 0, 0, 0, 0}},
    {"pop no meio de um trecho e push da mesma linha", {5, 5, 5, 0, 5, 0, 0, 0}},
    {"pop que esvazia um trecho e push da linha anterior", {7, 8, 0, 7, 7, 0, 0, 0}},
    {"pop que esvazia um trecho e push de outra linha", {7, 8, 0, 9, 0, 0}},
    {"linhas alternadas", {2, 1, 2, 1, 2, 0, 0, 0, 1, 0, 0, 0}},
    {"pop com a pilha vazia", {0, 3, 0, 0}},
};

TEST(LinhasEmTrechos, CadaPopDevolveALinhaDoTopo) {
    for (const CasoLinhas& caso : CASOS) {
        SCOPED_TRACE(caso.nome);
        LinhasEmTrechos linhas;
        std::vector<int32_t> referencia;  // a line per entry
        for (int32_t passo : caso.passos) {
            if (passo > 0) {
                linhas.empilhar(passo);
                referencia.push_back(passo);
            } else {
                const int32_t esperada = referencia.empty() ? 0 : referencia.back();
                if (!referencia.empty()) referencia.pop_back();
                EXPECT_EQ(linhas.desempilhar(), esperada);
            }
            EXPECT_EQ(linhas.tamanho(), referencia.size());
        }
    }
}

TEST(LinhasEmTrechos, LiberarEsvazia) {
    LinhasEmTrechos linhas;
    for (int32_t linha : {1, 1, 2}) linhas.empilhar(linha);
    linhas.liberar();
    EXPECT_EQ(linhas.tamanho(), 0u);
    EXPECT_EQ(linhas.desempilhar(), 0);
    linhas.empilhar(6);
    EXPECT_EQ(linhas.desempilhar(), 6);
}

// A step of a sequence: push `quantidade` new entries, or take that many
// from the front or from the back.
enum class Operacao { Acrescentar, RetirarPrimeiro, RemoverUltimo };
struct PassoSequencia {
    Operacao operacao;
    int quantidade;
};
struct CasoSequencia {
    const char* nome;
    std::vector<PassoSequencia> passos;
};

// A block holds 32,768 entries of 16 bits.
constexpr int BLOCO = 32768;

const CasoSequencia CASOS_SEQUENCIA[] = {
    {"fila por tres blocos", {{Operacao::Acrescentar, 3 * BLOCO + 5}, {Operacao::RetirarPrimeiro, 3 * BLOCO + 5}}},
    {"pilha por tres blocos", {{Operacao::Acrescentar, 3 * BLOCO + 5}, {Operacao::RemoverUltimo, 3 * BLOCO + 5}}},
    {"fila esvaziada que recebe de novo",
     {{Operacao::Acrescentar, BLOCO + 1}, {Operacao::RetirarPrimeiro, BLOCO + 1}, {Operacao::Acrescentar, 7},
      {Operacao::RetirarPrimeiro, 7}}},
    {"fila esvaziada no meio de um bloco que recebe de novo",
     {{Operacao::Acrescentar, 3}, {Operacao::RetirarPrimeiro, 3}, {Operacao::Acrescentar, BLOCO + 2},
      {Operacao::RetirarPrimeiro, BLOCO + 2}}},
    {"pilha esvaziada que recebe de novo",
     {{Operacao::Acrescentar, BLOCO}, {Operacao::RemoverUltimo, BLOCO}, {Operacao::Acrescentar, 2},
      {Operacao::RemoverUltimo, 2}}},
    {"pilha que sobe e desce na fronteira de um bloco",
     {{Operacao::Acrescentar, BLOCO}, {Operacao::RemoverUltimo, 1}, {Operacao::Acrescentar, 2},
      {Operacao::RemoverUltimo, 3}, {Operacao::Acrescentar, 4}, {Operacao::RemoverUltimo, BLOCO + 1}}},
    {"fila lida pela metade e copiada", {{Operacao::Acrescentar, 2 * BLOCO}, {Operacao::RetirarPrimeiro, BLOCO + 3}}},
};

TEST(SequenciaEmBlocos, CadaEntradaSaiComOValorQueEntrou) {
    for (const CasoSequencia& caso : CASOS_SEQUENCIA) {
        SCOPED_TRACE(caso.nome);
        SequenciaEmBlocos<int16_t> sequencia;
        std::deque<int16_t> referencia;
        int16_t proximo = 0;
        for (const PassoSequencia& passo : caso.passos) {
            for (int k = 0; k < passo.quantidade; ++k) {
                switch (passo.operacao) {
                    case Operacao::Acrescentar:
                        sequencia.acrescentar(proximo);
                        referencia.push_back(proximo++);
                        break;
                    case Operacao::RetirarPrimeiro:
                        ASSERT_EQ(sequencia.retirarPrimeiro(), referencia.front());
                        referencia.pop_front();
                        break;
                    case Operacao::RemoverUltimo:
                        ASSERT_EQ(sequencia.ultimo(), referencia.back());
                        sequencia.removerUltimo();
                        referencia.pop_back();
                        break;
                }
            }
            ASSERT_EQ(sequencia.tamanho(), referencia.size());
        }
        // A copy holds what is left, in the same order.
        SequenciaEmBlocos<int16_t> copia = sequencia;
        for (int16_t esperado : referencia) ASSERT_EQ(copia.retirarPrimeiro(), esperado);
        EXPECT_TRUE(copia.vazia());
        EXPECT_EQ(copia.retirarPrimeiro(), 0);
    }
}

// A moved sequence takes every entry with it; the one moved from is empty
// and takes new entries like a fresh one, as the parser's stacks do after
// the record is handed to the walker.
TEST(SequenciaEmBlocos, MovidaLevaTudoEAOrigemRecomeca) {
    constexpr int BLOCO = 65536 / sizeof(int16_t);
    SequenciaEmBlocos<int16_t> origem;
    for (int k = 0; k < BLOCO + 5; ++k) origem.acrescentar(static_cast<int16_t>(k % 1000));
    SequenciaEmBlocos<int16_t> destino(std::move(origem));
    EXPECT_TRUE(origem.vazia());
    origem.acrescentar(7);
    origem.acrescentar(8);
    EXPECT_EQ(origem.ultimo(), 8);
    origem.removerUltimo();
    EXPECT_EQ(origem.ultimo(), 7);
    origem.removerUltimo();
    EXPECT_TRUE(origem.vazia());

    SequenciaEmBlocos<int16_t> atribuida;
    atribuida.acrescentar(99);
    atribuida = std::move(destino);
    ASSERT_EQ(atribuida.tamanho(), static_cast<std::size_t>(BLOCO + 5));
    for (int k = BLOCO + 4; k >= 0; --k) {
        ASSERT_EQ(atribuida.ultimo(), k % 1000);
        atribuida.removerUltimo();
    }
    EXPECT_TRUE(atribuida.vazia());
    EXPECT_TRUE(destino.vazia());
    destino.acrescentar(3);
    EXPECT_EQ(destino.retirarPrimeiro(), 3);
}

// Tokens' values of every width of their packed form: the extremes of 32 bits,
// negative and small numbers, lines that stay, step forward far and step back.
struct ValoresToken {
    int32_t primeiro;
    int32_t segundo;
    int32_t linha;
};

constexpr int32_t MINIMO = std::numeric_limits<int32_t>::min();
constexpr int32_t MAXIMO = std::numeric_limits<int32_t>::max();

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
