// The parse record handed from the parser to the semantic walker.
#include "compiler/DadosAnaliseSintatica.h"

#include <utility>

namespace tabulix {

DadosAnaliseSintatica::DadosAnaliseSintatica(PilhaProducoes alternativas, ValoresTokens valores,
                                             std::vector<std::string> unidadesUsadas,
                                             std::vector<int32_t> linhas, bool ehPrograma,
                                             bool ehUnidade)
    : alternativas(std::move(alternativas)),
      valores(std::move(valores)),
      unidadesUsadas(std::move(unidadesUsadas)),
      linhas(std::move(linhas)),
      programa(ehPrograma),
      unidade(ehUnidade) {}

int32_t DadosAnaliseSintatica::desempilharValor() {
    if (proximoPendente == 0) {
        if (!valores.retirar(pendentes[0], pendentes[1], pendentes[2])) return 0;
    }
    const int32_t valor = pendentes[proximoPendente];
    proximoPendente = (proximoPendente + 1) % 3;
    return valor;
}

void DadosAnaliseSintatica::completarToken(int32_t& primeiro, int32_t& segundo, int32_t& linha) {
    if (proximoPendente == 0) {
        primeiro = segundo = linha = 0;
        return;
    }
    // A token half handed out by desempilharValor: the rest of it, then the
    // next ones.
    int32_t* destinos[3] = {&primeiro, &segundo, &linha};
    for (int32_t* destino : destinos) *destino = desempilharValor();
}

std::size_t PilhaProducoes::tamanho() const {
    std::size_t producoes = 0;
    bytes.paraCadaBloco([&producoes](const uint8_t* inicio, const uint8_t* fim) {
        // From the top entry down, as a pop reads them.
        while (fim != inicio) {
            --fim;
            ++producoes;
            if (fim[-1] < MARCA_PASSO_MINIMA) continue;
            --fim;
            if (*fim == MARCA_PASSO_LONGO) fim -= sizeof(uint32_t);
        }
    });
    return producoes;
}

}  // namespace tabulix
