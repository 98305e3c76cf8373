// The container's encoder and decoder (see ConteinerCompactado.h).
//
// Both sides see the window as the last bytes of the output so far: the
// encoder's output is its input, so its window is the input just before the
// look-ahead; the decoder's is the tail of what it has written. No bytes are
// shifted: slot s is the byte at (start of window) + s.
#include "executavel/ConteinerCompactado.h"

#include <algorithm>
#include <cstddef>

namespace tabulix::conteiner {

namespace {

// A slot is 12 bits and a length 4 bits of a match token.
constexpr size_t TAMANHO_JANELA = 4096;
constexpr int BITS_POSICAO = 12;
constexpr int BITS_COMPRIMENTO = 4;
// The look-ahead holds 16 bytes; a match stops one short of it, at 15, the
// longest length 4 bits hold.
constexpr size_t TAMANHO_ANTECIPACAO = 16;
// The encoder's first bytes are literals, before any match is sought.
constexpr size_t LITERAIS_INICIAIS = 2;
constexpr size_t COMPRIMENTO_MINIMO_COPIA = 2;
// A stored name byte above this is not plain text.
constexpr uint8_t MAIOR_BYTE_NOME = 128;

// Gathers token bits, most significant first, into whole bytes.
class EscritorBits {
public:
    explicit EscritorBits(std::vector<uint8_t>& saida) : saida(saida) {}

    void escrever(uint32_t valor, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            acumulado = static_cast<uint8_t>((acumulado << 1) | ((valor >> i) & 1));
            if (++pendentes == 8) {
                saida.push_back(acumulado);
                acumulado = 0;
                pendentes = 0;
            }
        }
    }

    // The last partial group in the high bits of a whole byte, then its count.
    void terminar() {
        saida.push_back(static_cast<uint8_t>(pendentes == 0 ? 0 : acumulado << (8 - pendentes)));
        saida.push_back(static_cast<uint8_t>(pendentes));
    }

private:
    std::vector<uint8_t>& saida;
    uint8_t acumulado = 0;
    int pendentes = 0;
};

struct Copia {
    size_t posicao = 0;
    size_t comprimento = 0;
};

// One pass over the window from slot 0: the longest run of window bytes that
// equals the start of the look-ahead. A broken match is not restarted at the
// slot that broke it; the last candidate wins a tie with the best earlier one.
Copia buscarMaiorCopia(std::span<const uint8_t> janela, std::span<const uint8_t> antecipacao) {
    bool casando = false;
    Copia atual, melhor;
    for (size_t posicao = 0; posicao < janela.size(); ++posicao) {
        if (!casando) {
            if (janela[posicao] == antecipacao[0]) {
                casando = true;
                atual = {posicao, 1};
            }
            continue;
        }
        if (janela[posicao] == antecipacao[atual.comprimento]) {
            if (++atual.comprimento == antecipacao.size() - 1) break;
            continue;
        }
        casando = false;
        if (atual.comprimento > melhor.comprimento) melhor = atual;
    }
    return melhor.comprimento > atual.comprimento ? melhor : atual;
}

}  // namespace

std::vector<uint8_t> codificar(std::span<const uint8_t> entrada) {
    std::vector<uint8_t> saida;
    saida.reserve(NOME_ARMAZENADO.size() + 4 + entrada.size() + entrada.size() / 8);
    saida.push_back(static_cast<uint8_t>(NOME_ARMAZENADO.size() + 1));
    saida.insert(saida.end(), NOME_ARMAZENADO.begin(), NOME_ARMAZENADO.end());
    saida.push_back(0);
    EscritorBits bits(saida);
    auto literal = [&bits](uint8_t byte) {
        bits.escrever(0, 1);
        bits.escrever(byte, 8);
    };

    // `inicio` is where the look-ahead begins: everything before it is output.
    size_t inicio = std::min(LITERAIS_INICIAIS, entrada.size());
    for (size_t i = 0; i < inicio; ++i) literal(entrada[i]);
    // The look-ahead is refilled to 16 bytes after every token; once a refill
    // finds the input ended, the loop is over. An input too short to fill the
    // first look-ahead has ended before the loop.
    size_t fimAntecipacao = std::min(inicio + TAMANHO_ANTECIPACAO, entrada.size());
    bool terminou = fimAntecipacao - inicio < TAMANHO_ANTECIPACAO;
    while (!terminou) {
        const size_t inicioJanela = inicio - std::min(inicio, TAMANHO_JANELA);
        const Copia copia = buscarMaiorCopia(entrada.subspan(inicioJanela, inicio - inicioJanela),
                                             entrada.subspan(inicio, fimAntecipacao - inicio));
        size_t consumidos = 1;
        if (copia.comprimento >= COMPRIMENTO_MINIMO_COPIA) {
            bits.escrever(1, 1);
            bits.escrever(static_cast<uint32_t>(copia.posicao), BITS_POSICAO);
            bits.escrever(static_cast<uint32_t>(copia.comprimento), BITS_COMPRIMENTO);
            consumidos = copia.comprimento;
        } else {
            literal(entrada[inicio]);
        }
        inicio += consumidos;
        // The refill reads byte by byte and notices the end only when a read fails.
        const size_t desejado = inicio + TAMANHO_ANTECIPACAO;
        terminou = desejado > entrada.size();
        fimAntecipacao = std::min(desejado, entrada.size());
    }
    for (size_t i = inicio; i < fimAntecipacao; ++i) literal(entrada[i]);
    bits.terminar();
    return saida;
}

namespace {

// Reads token bits from the stream between the name and the last two bytes,
// then the counted bits of the last data byte.
class LeitorBits {
public:
    LeitorBits(std::span<const uint8_t> dados, uint8_t ultimoByte, int bitsUltimo)
        : dados(dados), ultimoByte(ultimoByte), bitsUltimo(bitsUltimo) {}

    size_t restantes() const { return (dados.size() - indice) * 8 - bitsLidosByte + (bitsUltimo - bitsLidosUltimo); }

    // The caller checks `restantes` first.
    uint32_t ler(int bits) {
        uint32_t valor = 0;
        for (int i = 0; i < bits; ++i) valor = (valor << 1) | proximoBit();
        return valor;
    }

private:
    uint32_t proximoBit() {
        if (indice < dados.size()) {
            const uint32_t bit = (dados[indice] >> (7 - bitsLidosByte)) & 1;
            if (++bitsLidosByte == 8) {
                bitsLidosByte = 0;
                ++indice;
            }
            return bit;
        }
        return (ultimoByte >> (7 - bitsLidosUltimo++)) & 1;
    }

    std::span<const uint8_t> dados;
    size_t indice = 0;
    int bitsLidosByte = 0;
    uint8_t ultimoByte;
    int bitsUltimo;
    int bitsLidosUltimo = 0;
};

}  // namespace

ResultadoDecodificacao decodificar(std::span<const uint8_t> conteiner, std::vector<uint8_t>& saida) {
    saida.clear();
    if (conteiner.empty()) return ResultadoDecodificacao::FluxoInterrompido;
    const size_t tamanhoNome = conteiner[0];
    if (conteiner.size() - 1 < tamanhoNome) return ResultadoDecodificacao::FluxoInterrompido;
    const std::span<const uint8_t> nome = conteiner.subspan(1, tamanhoNome);
    for (const uint8_t byte : nome) {
        if (byte == 0) break;
        if (byte > MAIOR_BYTE_NOME) return ResultadoDecodificacao::NaoEhConteiner;
    }
    const std::span<const uint8_t> resto = conteiner.subspan(1 + tamanhoNome);
    if (resto.size() < 2) return ResultadoDecodificacao::FluxoInterrompido;
    const int bitsUltimo = resto[resto.size() - 1];
    if (bitsUltimo > 7) return ResultadoDecodificacao::FluxoInterrompido;
    LeitorBits bits(resto.first(resto.size() - 2), resto[resto.size() - 2], bitsUltimo);

    constexpr size_t BITS_LITERAL = 8;
    constexpr size_t BITS_COPIA = BITS_POSICAO + BITS_COMPRIMENTO;
    while (bits.restantes() > 0) {
        if (bits.ler(1) == 0) {
            if (bits.restantes() < BITS_LITERAL) return ResultadoDecodificacao::FluxoInterrompido;
            saida.push_back(static_cast<uint8_t>(bits.ler(8)));
            continue;
        }
        if (bits.restantes() < BITS_COPIA) return ResultadoDecodificacao::FluxoInterrompido;
        const size_t posicao = bits.ler(BITS_POSICAO);
        const size_t comprimento = bits.ler(BITS_COMPRIMENTO);
        const size_t tamanhoJanela = std::min(saida.size(), TAMANHO_JANELA);
        if (posicao + comprimento > tamanhoJanela) return ResultadoDecodificacao::JanelaInconsistente;
        // By index and by value: growing the output may move its bytes.
        const size_t origem = saida.size() - tamanhoJanela + posicao;
        for (size_t i = 0; i < comprimento; ++i) {
            const uint8_t byte = saida[origem + i];
            saida.push_back(byte);
        }
    }
    return ResultadoDecodificacao::Sucesso;
}

std::string_view mensagemDecodificacao(ResultadoDecodificacao resultado) {
    switch (resultado) {
        case ResultadoDecodificacao::Sucesso: return {};
        case ResultadoDecodificacao::NaoEhConteiner: return "\n\nThis does not appear to be a file encoded by Kvyn";
        case ResultadoDecodificacao::FluxoInterrompido: return "Error..";
        case ResultadoDecodificacao::JanelaInconsistente: return "\nError";
    }
    return {};
}

}  // namespace tabulix::conteiner
