// The parse record handed from the parser to the semantic walker.
#include "compiler/DadosAnaliseSintatica.h"

#include <cstring>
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

void PilhaProducoes::abrirBloco() {
    if (!blocos.empty()) blocos.back().usados = static_cast<std::size_t>(escrita - inicioBloco);
    // Not zeroed past the guard: every entry is written before it is read.
    blocos.push_back({std::make_unique_for_overwrite<uint8_t[]>(1 + BYTES_POR_BLOCO), 0});
    uint8_t* bytes = blocos.back().bytes.get();
    bytes[0] = 0;
    inicioBloco = escrita = bytes + 1;
    limite = inicioBloco + BYTES_POR_BLOCO;
}

bool PilhaProducoes::voltarBloco() {
    if (blocos.size() < 2) return false;
    blocos.pop_back();
    const Bloco& anterior = blocos.back();
    inicioBloco = anterior.bytes.get() + 1;
    escrita = inicioBloco + anterior.usados;
    limite = inicioBloco + BYTES_POR_BLOCO;
    return true;
}

std::size_t PilhaProducoes::tamanho() const {
    std::size_t producoes = 0;
    for (std::size_t i = 0; i < blocos.size(); ++i) {
        const uint8_t* inicio = blocos[i].bytes.get() + 1;
        const uint8_t* fim = i + 1 == blocos.size() ? escrita : inicio + blocos[i].usados;
        // From the top entry down, as a pop reads them.
        while (fim != inicio) {
            --fim;
            ++producoes;
            if (fim[-1] < MARCA_PASSO_MINIMA) continue;
            --fim;
            if (*fim == MARCA_PASSO_LONGO) fim -= sizeof(uint32_t);
        }
    }
    return producoes;
}

void PilhaProducoes::liberar() {
    std::vector<Bloco>().swap(blocos);
    linhaTopo = 0;
    inicioBloco = escrita = limite = nullptr;
}

void PilhaProducoes::copiarDe(const PilhaProducoes& outra) {
    blocos.reserve(outra.blocos.size());
    for (std::size_t i = 0; i < outra.blocos.size(); ++i) {
        const bool ultimo = i + 1 == outra.blocos.size();
        const std::size_t usados =
            ultimo ? static_cast<std::size_t>(outra.escrita - outra.inicioBloco) : outra.blocos[i].usados;
        blocos.push_back({std::make_unique_for_overwrite<uint8_t[]>(1 + BYTES_POR_BLOCO), usados});
        std::memcpy(blocos.back().bytes.get(), outra.blocos[i].bytes.get(), 1 + usados);
    }
    linhaTopo = outra.linhaTopo;
    if (blocos.empty()) return;
    inicioBloco = blocos.back().bytes.get() + 1;
    escrita = inicioBloco + blocos.back().usados;
    limite = inicioBloco + BYTES_POR_BLOCO;
}

void PilhaProducoes::tomarDe(PilhaProducoes& outra) {
    // Moving the vector keeps every block's bytes where they are.
    blocos = std::move(outra.blocos);
    outra.blocos.clear();
    linhaTopo = std::exchange(outra.linhaTopo, 0);
    inicioBloco = std::exchange(outra.inicioBloco, nullptr);
    escrita = std::exchange(outra.escrita, nullptr);
    limite = std::exchange(outra.limite, nullptr);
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
