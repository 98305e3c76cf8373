// The parse record handed from the parser to the semantic walker.
#include "compiler/DadosAnaliseSintatica.h"

#include <utility>

namespace tabulix {

DadosAnaliseSintatica::DadosAnaliseSintatica(SequenciaEmBlocos<int16_t> alternativas,
                                             ValoresTokens valores,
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

int32_t DadosAnaliseSintatica::desempilharValor() {
    if (proximoPendente == 0) {
        if (!valores.retirar(pendentes[0], pendentes[1], pendentes[2])) return 0;
    }
    const int32_t valor = pendentes[proximoPendente];
    proximoPendente = (proximoPendente + 1) % 3;
    return valor;
}

void DadosAnaliseSintatica::desempilharToken(int32_t& primeiro, int32_t& segundo, int32_t& linha) {
    if (proximoPendente == 0) {
        if (valores.retirar(primeiro, segundo, linha)) return;
        primeiro = segundo = linha = 0;
        return;
    }
    // A token half handed out by desempilharValor: the rest of it, then the
    // next ones.
    int32_t* destinos[3] = {&primeiro, &segundo, &linha};
    for (int32_t* destino : destinos) *destino = desempilharValor();
}

void ValoresTokens::abrirBloco() {
    if (!blocos.empty()) {
        Bloco& fechado = blocos.back();
        fechado.usados = static_cast<std::size_t>(escrita - fechado.bytes.data());
        if (blocos.size() - 1 == primeiroBloco) fimLeitura = escrita;
    }
    blocos.emplace_back();
    blocos.back().bytes.resize(BYTES_POR_BLOCO);
    escrita = blocos.back().bytes.data();
    fimEscrita = escrita + BYTES_POR_BLOCO;
    if (blocos.size() - 1 == primeiroBloco) {
        leitura = escrita;
        fimLeitura = nullptr;
    }
}

void ValoresTokens::avancarBlocoLeitura() {
    std::vector<uint8_t>().swap(blocos[primeiroBloco].bytes);
    ++primeiroBloco;
    Bloco& seguinte = blocos[primeiroBloco];
    leitura = seguinte.bytes.data();
    fimLeitura = primeiroBloco + 1 < blocos.size() ? leitura + seguinte.usados : nullptr;
}

void ValoresTokens::liberar() {
    std::vector<Bloco>().swap(blocos);
    primeiroBloco = 0;
    quantidade = 0;
    ultimaLinhaEscrita = 0;
    ultimaLinhaLida = 0;
    escrita = fimEscrita = nullptr;
    leitura = fimLeitura = nullptr;
}

void ValoresTokens::copiarDe(const ValoresTokens& outra) {
    if (outra.blocos.empty()) return;
    blocos = outra.blocos;
    primeiroBloco = outra.primeiroBloco;
    quantidade = outra.quantidade;
    ultimaLinhaEscrita = outra.ultimaLinhaEscrita;
    ultimaLinhaLida = outra.ultimaLinhaLida;
    // The same places in the copied bytes.
    const auto mesmoLugar = [](const Bloco& de, const Bloco& para, const uint8_t* lugar) {
        return para.bytes.data() + (lugar - de.bytes.data());
    };
    escrita = blocos.back().bytes.data() + (outra.escrita - outra.blocos.back().bytes.data());
    fimEscrita = blocos.back().bytes.data() + BYTES_POR_BLOCO;
    leitura = mesmoLugar(outra.blocos[primeiroBloco], blocos[primeiroBloco], outra.leitura);
    fimLeitura = outra.fimLeitura ? mesmoLugar(outra.blocos[primeiroBloco], blocos[primeiroBloco], outra.fimLeitura)
                                  : nullptr;
}

void ValoresTokens::tomarDe(ValoresTokens& outra) {
    // Moving the vector keeps every block's bytes where they are.
    blocos = std::move(outra.blocos);
    outra.blocos.clear();
    primeiroBloco = std::exchange(outra.primeiroBloco, 0);
    quantidade = std::exchange(outra.quantidade, 0);
    ultimaLinhaEscrita = std::exchange(outra.ultimaLinhaEscrita, 0);
    ultimaLinhaLida = std::exchange(outra.ultimaLinhaLida, 0);
    escrita = std::exchange(outra.escrita, nullptr);
    fimEscrita = std::exchange(outra.fimEscrita, nullptr);
    leitura = std::exchange(outra.leitura, nullptr);
    fimLeitura = std::exchange(outra.fimLeitura, nullptr);
}

}  // namespace tabulix
