// The parse record's containers: the lines kept as runs, where every pop
// answers the line of the entry pushed last and not yet popped, however
// pushes and pops interleave; and the sequences in blocks, taken from either
// end across block boundaries.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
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

}  // namespace
}  // namespace tabulix
