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

namespace {

// Signed numbers alternate with the unsigned ones (0, -1, 1, -2, ...), so a
// small negative number stays short.
uint32_t paraNatural(int32_t valor) {
    return (static_cast<uint32_t>(valor) << 1) ^ static_cast<uint32_t>(valor >> 31);
}

int32_t deNatural(uint32_t valor) { return static_cast<int32_t>((valor >> 1) ^ (0u - (valor & 1))); }

// Seven bits a byte, low bits first; the high bit marks that more follow.
uint8_t* escreverNumero(uint8_t* destino, uint32_t valor) {
    while (valor >= 0x80) {
        *destino++ = static_cast<uint8_t>(valor | 0x80);
        valor >>= 7;
    }
    *destino++ = static_cast<uint8_t>(valor);
    return destino;
}

const uint8_t* lerNumero(const uint8_t* origem, uint32_t& valor) {
    valor = 0;
    for (int deslocamento = 0;; deslocamento += 7) {
        const uint8_t byte = *origem++;
        valor |= static_cast<uint32_t>(byte & 0x7F) << deslocamento;
        if (byte < 0x80) return origem;
    }
}

}  // namespace

void ValoresTokens::acrescentar(int32_t primeiro, int32_t segundo, int32_t linha) {
    if (blocos.empty() || BYTES_POR_BLOCO - blocos.back().usados < MAXIMO_BYTES_TOKEN) {
        blocos.emplace_back();
        blocos.back().bytes.resize(BYTES_POR_BLOCO);
    }
    Bloco& bloco = blocos.back();
    uint8_t* inicio = bloco.bytes.data() + bloco.usados;
    uint8_t* fim = escreverNumero(inicio, paraNatural(primeiro));
    fim = escreverNumero(fim, paraNatural(segundo));
    fim = escreverNumero(fim, paraNatural(static_cast<int32_t>(static_cast<uint32_t>(linha) -
                                                              static_cast<uint32_t>(ultimaLinhaEscrita))));
    ultimaLinhaEscrita = linha;
    bloco.usados += static_cast<std::size_t>(fim - inicio);
    ++quantidade;
}

bool ValoresTokens::retirar(int32_t& primeiro, int32_t& segundo, int32_t& linha) {
    if (quantidade == 0) return false;
    Bloco& bloco = blocos[primeiroBloco];
    const uint8_t* inicio = bloco.bytes.data() + primeiraPosicao;
    uint32_t natural = 0;
    const uint8_t* fim = lerNumero(inicio, natural);
    primeiro = deNatural(natural);
    fim = lerNumero(fim, natural);
    segundo = deNatural(natural);
    fim = lerNumero(fim, natural);
    ultimaLinhaLida = static_cast<int32_t>(static_cast<uint32_t>(ultimaLinhaLida) +
                                           static_cast<uint32_t>(deNatural(natural)));
    linha = ultimaLinhaLida;
    primeiraPosicao += static_cast<std::size_t>(fim - inicio);
    if (--quantidade == 0) {
        liberar();
        return true;
    }
    if (primeiraPosicao == bloco.usados) {
        std::vector<uint8_t>().swap(bloco.bytes);
        ++primeiroBloco;
        primeiraPosicao = 0;
    }
    return true;
}

void ValoresTokens::liberar() {
    std::vector<Bloco>().swap(blocos);
    primeiroBloco = 0;
    primeiraPosicao = 0;
    quantidade = 0;
    ultimaLinhaEscrita = 0;
    ultimaLinhaLida = 0;
}

}  // namespace tabulix
