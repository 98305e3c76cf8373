// The parse record handed from the parser to the semantic walker.
#include "compiler/DadosAnaliseSintatica.h"

#include <utility>

namespace tabulix {

DadosAnaliseSintatica::DadosAnaliseSintatica(SequenciaEmBlocos<int16_t> alternativas,
                                             SequenciaEmBlocos<int32_t> valores,
                                             std::vector<std::string> unidadesUsadas,
                                             std::vector<int32_t> linhas, bool ehPrograma,
                                             bool ehUnidade, LinhasEmTrechos linhasAlternativas)
    : alternativas(std::move(alternativas)),
      linhasAlternativas(std::move(linhasAlternativas)),
      valores(std::move(valores)),
      unidadesUsadas(std::move(unidadesUsadas)),
      linhas(std::move(linhas)),
      programa(ehPrograma),
      unidade(ehUnidade) {}

int32_t DadosAnaliseSintatica::desempilharProducao() {
    if (alternativas.vazia()) return 0;
    const int32_t producao = alternativas.ultimo();
    alternativas.removerUltimo();
    if (linhasAlternativas.tamanho() > alternativas.tamanho()) linhaUltimaProducao = linhasAlternativas.desempilhar();
    return producao;
}

int32_t DadosAnaliseSintatica::desempilharValor() {
    return valores.retirarPrimeiro();
}

}  // namespace tabulix
