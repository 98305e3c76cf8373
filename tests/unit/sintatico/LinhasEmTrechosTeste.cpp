// The parse record's lines kept as runs: every pop answers the line of the
// entry pushed last and not yet popped, however pushes and pops interleave.
#include <gtest/gtest.h>

#include <cstdint>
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

}  // namespace
}  // namespace tabulix
