// The parse record: what the parser leaves for the semantic walker, so that
// the walker analyses the text again without re-reading it.
//
// `alternativas` holds the recorded productions; popping it yields them in
// pre-order, left to right (the order of a leftmost derivation), which is the
// order in which the walker's routines call each other. `valores` holds three
// values for every token whose kind carries one (first attribute, second
// attribute, line) in source order and is read from its front. The record is a
// value: copying it copies every container.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "compiler/ListaBlocos.h"

namespace tabulix {

// A stack of productions, each with the line of its first token, packed in
// bytes: a production is one byte, and a line is written only where it
// differs from the line of the entry below, as the difference: one byte for
// a step of up to PASSO_CURTO lines either way, five bytes otherwise.
// Neighbouring productions mostly begin on one line, so an entry costs a
// little over one byte.
//
// The bytes are kept in a block list, whose blocks go back to the allocator
// as their entries are taken: the stack the parser replays from gives its
// memory to the one it replays into, and the symbols and code words the
// walker builds while it reads the record reuse that memory instead of fresh
// pages.
//
// Read from the top, a byte is either a production or a mark that belongs to
// the production above it: a short step, or the escape of a long one whose
// four bytes lie below it. An entry never straddles two blocks.
class PilhaProducoes {
    // The steps of one byte: -PASSO_CURTO..PASSO_CURTO, 0 never written, as
    // MARCA_PASSO_ZERO plus the step; MARCA_PASSO_LONGO for any other step.
    static constexpr uint32_t PASSO_CURTO = 40;
    static constexpr uint8_t MARCA_PASSO_ZERO = 0xCF;
    static constexpr uint8_t MARCA_PASSO_LONGO = 0xFF;
    static constexpr uint8_t MARCA_PASSO_MINIMA = MARCA_PASSO_ZERO - PASSO_CURTO;
    static_assert(MARCA_PASSO_ZERO + PASSO_CURTO < MARCA_PASSO_LONGO, "the short steps stay below the escape");

public:
    // Productions are numbered 1..MAXIMO_PRODUCAO: a byte below every mark.
    static constexpr int32_t MAXIMO_PRODUCAO = MARCA_PASSO_MINIMA - 1;

    // `producao` in 1..MAXIMO_PRODUCAO.
    void empilhar(int32_t producao, int32_t linha) {
        uint8_t* escrita = bytes.espacoPara(MAXIMO_BYTES_ENTRADA);
        int32_t& linhaTopo = bytes.estado().linhaTopo;
        const uint32_t passo = static_cast<uint32_t>(linha) - static_cast<uint32_t>(linhaTopo);
        if (passo != 0) {
            if (passo + PASSO_CURTO <= 2 * PASSO_CURTO) {
                *escrita++ = static_cast<uint8_t>(MARCA_PASSO_ZERO + passo);
            } else {
                std::memcpy(escrita, &passo, sizeof passo);
                escrita += sizeof passo;
                *escrita++ = MARCA_PASSO_LONGO;
            }
            linhaTopo = linha;
        }
        *escrita++ = static_cast<uint8_t>(producao);
        bytes.avancarFim(escrita);
    }
    // Removes the top production and returns it, with its line in `linha`;
    // 0, leaving `linha` untouched, when the stack is empty.
    int32_t desempilhar(int32_t& linha) {
        if (bytes.fim() == bytes.inicioUltimo() && !bytes.voltarBloco()) return 0;
        uint8_t* escrita = bytes.fim();
        int32_t& linhaTopo = bytes.estado().linhaTopo;
        const int32_t producao = *--escrita;
        linha = linhaTopo;
        // A mark lies in the block of its production; before the first
        // entry of a block lies its guard, which is no mark.
        if (escrita[-1] >= MARCA_PASSO_MINIMA) {
            const uint8_t marca = *--escrita;
            uint32_t passo = marca - MARCA_PASSO_ZERO;
            if (marca == MARCA_PASSO_LONGO) {
                escrita -= sizeof passo;
                std::memcpy(&passo, escrita, sizeof passo);
            }
            linhaTopo = static_cast<int32_t>(static_cast<uint32_t>(linhaTopo) - passo);
        }
        bytes.avancarFim(escrita);
        return producao;
    }
    // The count of productions, read through every entry: for tests and
    // checks, never on a hot path.
    std::size_t tamanho() const;
    bool vazia() const { return bytes.tamanho() == 0; }
    // Empties the stack and gives its space back.
    void liberar() { bytes.liberar(); }

private:
    // A long step and a production.
    static constexpr std::size_t MAXIMO_BYTES_ENTRADA = 6;

    struct Estado {
        // The line of the top entry: 0 when the stack is empty, as the step
        // below the first entry starts from 0.
        int32_t linhaTopo = 0;
    };
    // One guard byte before each block's entries.
    ListaBlocos<uint8_t, 1, Estado> bytes;
};

// The values of the tokens as a queue of bytes: each token's two attributes
// and its line (as the difference from the line of the token before) as
// variable-length numbers. Symbol indexes, small literals and line steps take
// one to three bytes each, so a token costs about four bytes instead of
// twelve. The bytes are a block list read from its front, whose blocks go
// back to the allocator as they are read.
class ValoresTokens {
public:
    void acrescentar(int32_t primeiro, int32_t segundo, int32_t linha) {
        uint8_t* escrita = bytes.espacoPara(MAXIMO_BYTES_TOKEN);
        Estado& estado = bytes.estado();
        escrita = escreverNumero(escrita, paraNatural(primeiro));
        escrita = escreverNumero(escrita, paraNatural(segundo));
        const uint32_t passo = static_cast<uint32_t>(linha) - static_cast<uint32_t>(estado.ultimaLinhaEscrita);
        escrita = escreverNumero(escrita, paraNatural(static_cast<int32_t>(passo)));
        bytes.avancarFim(escrita);
        estado.ultimaLinhaEscrita = linha;
        ++estado.quantidade;
    }
    // Removes the first token's values; false, leaving them untouched, when
    // the queue is empty.
    bool retirar(int32_t& primeiro, int32_t& segundo, int32_t& linha) {
        Estado& estado = bytes.estado();
        if (estado.quantidade == 0) return false;
        uint32_t natural = 0;
        const uint8_t* leitura = lerNumero(bytes.leitura(), natural);
        primeiro = deNatural(natural);
        leitura = lerNumero(leitura, natural);
        segundo = deNatural(natural);
        leitura = lerNumero(leitura, natural);
        estado.ultimaLinhaLida = static_cast<int32_t>(static_cast<uint32_t>(estado.ultimaLinhaLida) +
                                                      static_cast<uint32_t>(deNatural(natural)));
        linha = estado.ultimaLinhaLida;
        if (--estado.quantidade == 0) {
            liberar();
            return true;
        }
        bytes.lidoAte(leitura);
        return true;
    }
    std::size_t tamanho() const { return bytes.estado().quantidade; }  // in tokens
    bool vazia() const { return tamanho() == 0; }
    // Empties the queue and gives its space back.
    void liberar() { bytes.liberar(); }

private:
    // Three 32-bit numbers of at most five bytes each.
    static constexpr std::size_t MAXIMO_BYTES_TOKEN = 15;

    // Signed numbers alternate with the unsigned ones (0, -1, 1, -2, ...), so
    // a small negative number stays short.
    static uint32_t paraNatural(int32_t valor) {
        return (static_cast<uint32_t>(valor) << 1) ^ static_cast<uint32_t>(valor >> 31);
    }
    static int32_t deNatural(uint32_t valor) { return static_cast<int32_t>((valor >> 1) ^ (0u - (valor & 1))); }
    // Seven bits a byte, low bits first; the high bit marks that more follow.
    static uint8_t* escreverNumero(uint8_t* destino, uint32_t valor) {
        while (valor >= 0x80) {
            *destino++ = static_cast<uint8_t>(valor | 0x80);
            valor >>= 7;
        }
        *destino++ = static_cast<uint8_t>(valor);
        return destino;
    }
    static const uint8_t* lerNumero(const uint8_t* origem, uint32_t& valor) {
        valor = 0;
        for (int deslocamento = 0;; deslocamento += 7) {
            const uint8_t byte = *origem++;
            valor |= static_cast<uint32_t>(byte & 0x7F) << deslocamento;
            if (byte < 0x80) return origem;
        }
    }

    struct Estado {
        std::size_t quantidade = 0;  // tokens not yet read: where the bytes of the last block end
        int32_t ultimaLinhaEscrita = 0;
        int32_t ultimaLinhaLida = 0;
    };
    ListaBlocos<uint8_t, 0, Estado> bytes;
};

class DadosAnaliseSintatica {
public:
    DadosAnaliseSintatica() = default;
    // `alternativas`: the productions with the walker's next on top.
    DadosAnaliseSintatica(PilhaProducoes alternativas, ValoresTokens valores,
                          std::vector<std::string> unidadesUsadas, std::vector<int32_t> linhas,
                          bool ehPrograma, bool ehUnidade);

    // The unit names of the uses clauses, in source order, and their lines.
    std::vector<std::string> getUnidadesUsadas() const { return unidadesUsadas; }
    std::vector<int32_t> getLinhasUnidadesUsadas() const { return linhas; }
    bool ehPrograma() const { return programa; }
    bool ehUnidade() const { return unidade; }

    // Removes and returns the next production for the walker; 0 (no
    // production) when the record holds no more.
    int32_t desempilharProducao() { return alternativas.desempilhar(linhaUltimaProducao); }
    // The line of the first token of the production popped last (0 before
    // the first).
    int32_t getLinhaUltimaProducao() const { return linhaUltimaProducao; }
    // Removes and returns the first of the remaining values; 0 when none is left.
    int32_t desempilharValor();
    // Removes the next token's three values at once; zeros when none is left.
    void desempilharToken(int32_t& primeiro, int32_t& segundo, int32_t& linha) {
        if (proximoPendente == 0 && valores.retirar(primeiro, segundo, linha)) return;
        completarToken(primeiro, segundo, linha);
    }

    // Counted through the record: for tests and checks.
    std::size_t producoesRestantes() const { return alternativas.tamanho(); }
    std::size_t valoresRestantes() const { return 3 * valores.tamanho() + (3 - proximoPendente) % 3; }

private:
    // desempilharToken past a token half handed out by desempilharValor, or
    // with no token left.
    void completarToken(int32_t& primeiro, int32_t& segundo, int32_t& linha);

    PilhaProducoes alternativas;
    int32_t linhaUltimaProducao = 0;
    ValoresTokens valores;
    // A token taken from `valores` whose values are handed out one at a time
    // by desempilharValor; `proximoPendente` is the next to hand out (0 when
    // none is pending).
    int32_t pendentes[3] = {};
    int32_t proximoPendente = 0;
    std::vector<std::string> unidadesUsadas;
    std::vector<int32_t> linhas;
    bool programa = false;
    bool unidade = false;
};

}  // namespace tabulix
