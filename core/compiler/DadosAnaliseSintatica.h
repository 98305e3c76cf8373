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
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tabulix {

// A sequence held in blocks of a fixed size, used either as a stack (taken
// from the back) or as a queue (taken from the front). A block goes back to
// the allocator as soon as its last entry is taken, so the symbols and code
// words the walker builds while it reads the record reuse that memory instead
// of fresh pages, and a record read halfway holds only what is left.
//
// The parser and the walker push and pop an entry for every production, so
// the stack operations work on two pointers into the last block (the next
// free entry and the block's end) and touch the list of blocks only when a
// block fills or empties.
template <typename T>
class SequenciaEmBlocos {
public:
    SequenciaEmBlocos() = default;
    SequenciaEmBlocos(const SequenciaEmBlocos& outra) { copiarDe(outra); }
    SequenciaEmBlocos(SequenciaEmBlocos&& outra) noexcept { tomarDe(outra); }
    SequenciaEmBlocos& operator=(const SequenciaEmBlocos& outra) {
        if (this != &outra) {
            liberar();
            copiarDe(outra);
        }
        return *this;
    }
    SequenciaEmBlocos& operator=(SequenciaEmBlocos&& outra) noexcept {
        if (this != &outra) {
            liberar();
            tomarDe(outra);
        }
        return *this;
    }
    ~SequenciaEmBlocos() = default;

    void acrescentar(T valor) {
        if (escrita == limite) abrirBloco();
        *escrita++ = valor;
        ++quantidade;
    }
    std::size_t tamanho() const { return quantidade; }
    bool vazia() const { return quantidade == 0; }

    // As a stack. `ultimo` must not be called on an empty sequence.
    T& ultimo() { return escrita[-1]; }
    void removerUltimo() {
        --escrita;
        if (--quantidade == 0) return esvaziar();
        if (escrita == blocos.back().get()) fecharUltimoBloco();
    }

    // As a queue: removes and returns the first entry; `T{}` when empty.
    T retirarPrimeiro() {
        if (quantidade == 0) return T{};
        const T valor = blocos[primeiroBloco][primeiraPosicao];
        if (--quantidade == 0) {
            esvaziar();
            return valor;
        }
        if (++primeiraPosicao == ENTRADAS_POR_BLOCO) {
            blocos[primeiroBloco].reset();
            ++primeiroBloco;
            primeiraPosicao = 0;
        }
        return valor;
    }

    // Empties the sequence and gives its space back.
    void liberar() {
        std::vector<std::unique_ptr<T[]>>().swap(blocos);
        primeiroBloco = 0;
        primeiraPosicao = 0;
        quantidade = 0;
        escrita = limite = nullptr;
    }

private:
    // 64 KiB of entries: a block below the size the allocator maps on its
    // own, so a freed block stays in its heap for the next allocations.
    static constexpr std::size_t ENTRADAS_POR_BLOCO = 65536 / sizeof(T);

    void abrirBloco() {
        // Not zeroed: every entry is written before it is read.
        blocos.push_back(std::make_unique_for_overwrite<T[]>(ENTRADAS_POR_BLOCO));
        escrita = blocos.back().get();
        limite = escrita + ENTRADAS_POR_BLOCO;
    }
    // The last block holds no entry: it goes, and the block before it, full
    // (only the first block of a queue begins after its start, and the
    // sequence would be empty before reaching it), becomes the last.
    void fecharUltimoBloco() {
        blocos.pop_back();
        limite = blocos.back().get() + ENTRADAS_POR_BLOCO;
        escrita = limite;
    }
    // Once every entry is taken, the next one begins a fresh first block,
    // whichever end the last was taken from.
    void esvaziar() {
        blocos.clear();
        primeiroBloco = 0;
        primeiraPosicao = 0;
        escrita = limite = nullptr;
    }
    void copiarDe(const SequenciaEmBlocos& outra) {
        std::size_t bloco = outra.primeiroBloco;
        std::size_t posicao = outra.primeiraPosicao;
        for (std::size_t i = 0; i < outra.quantidade; ++i) {
            acrescentar(outra.blocos[bloco][posicao]);
            if (++posicao == ENTRADAS_POR_BLOCO) {
                ++bloco;
                posicao = 0;
            }
        }
    }
    void tomarDe(SequenciaEmBlocos& outra) {
        blocos = std::move(outra.blocos);
        outra.blocos.clear();
        primeiroBloco = std::exchange(outra.primeiroBloco, 0);
        primeiraPosicao = std::exchange(outra.primeiraPosicao, 0);
        quantidade = std::exchange(outra.quantidade, 0);
        escrita = std::exchange(outra.escrita, nullptr);
        limite = std::exchange(outra.limite, nullptr);
    }

    std::vector<std::unique_ptr<T[]>> blocos;  // each of ENTRADAS_POR_BLOCO entries
    std::size_t primeiroBloco = 0;    // the blocks before it are emptied (queue use)
    std::size_t primeiraPosicao = 0;  // within blocos[primeiroBloco]
    std::size_t quantidade = 0;
    T* escrita = nullptr;  // the next free entry of the last block
    T* limite = nullptr;   // the end of the last block
};

// The lines of a stack of entries, kept as runs of equal lines. Neighbouring
// productions mostly begin on one line, so a program's record holds about a
// run per source line instead of a line per production.
class LinhasEmTrechos {
public:
    // The line of the entry pushed next.
    void empilhar(int32_t linha) {
        ++quantidade;
        if (topo.entradas > 0 && topo.linha == linha && topo.entradas < UINT32_MAX) {
            ++topo.entradas;
            return;
        }
        if (topo.entradas > 0) abaixo.acrescentar(topo);
        topo = {linha, 1};
    }
    // Removes the top entry and returns its line; 0 when there is none.
    int32_t desempilhar() {
        if (quantidade == 0) return 0;
        --quantidade;
        const int32_t linha = topo.linha;
        if (--topo.entradas == 0 && !abaixo.vazia()) {
            topo = abaixo.ultimo();
            abaixo.removerUltimo();
        }
        return linha;
    }
    std::size_t tamanho() const { return quantidade; }
    // Empties the stack and gives its space back.
    void liberar() {
        abaixo.liberar();
        topo = {};
        quantidade = 0;
    }

private:
    struct Trecho {
        int32_t linha = 0;
        uint32_t entradas = 0;  // consecutive entries on `linha`
    };
    // The top run is kept apart, so most pushes and pops touch no block.
    Trecho topo;
    SequenciaEmBlocos<Trecho> abaixo;
    std::size_t quantidade = 0;
};

// The values of the tokens as a queue of bytes: each token's two attributes
// and its line (as the difference from the line of the token before) as
// variable-length numbers. Symbol indexes, small literals and line steps take
// one to three bytes each, so a token costs about four bytes instead of
// twelve. Blocks go back to the allocator as they are read, as in
// SequenciaEmBlocos.
class ValoresTokens {
public:
    ValoresTokens() = default;
    ValoresTokens(const ValoresTokens& outra) { copiarDe(outra); }
    ValoresTokens(ValoresTokens&& outra) noexcept { tomarDe(outra); }
    ValoresTokens& operator=(const ValoresTokens& outra) {
        if (this != &outra) {
            liberar();
            copiarDe(outra);
        }
        return *this;
    }
    ValoresTokens& operator=(ValoresTokens&& outra) noexcept {
        if (this != &outra) {
            liberar();
            tomarDe(outra);
        }
        return *this;
    }
    ~ValoresTokens() = default;

    void acrescentar(int32_t primeiro, int32_t segundo, int32_t linha) {
        if (static_cast<std::size_t>(fimEscrita - escrita) < MAXIMO_BYTES_TOKEN) abrirBloco();
        escrita = escreverNumero(escrita, paraNatural(primeiro));
        escrita = escreverNumero(escrita, paraNatural(segundo));
        escrita = escreverNumero(escrita, paraNatural(static_cast<int32_t>(static_cast<uint32_t>(linha) -
                                                                          static_cast<uint32_t>(ultimaLinhaEscrita))));
        ultimaLinhaEscrita = linha;
        ++quantidade;
    }
    // Removes the first token's values; false, leaving them untouched, when
    // the queue is empty.
    bool retirar(int32_t& primeiro, int32_t& segundo, int32_t& linha) {
        if (quantidade == 0) return false;
        uint32_t natural = 0;
        leitura = lerNumero(leitura, natural);
        primeiro = deNatural(natural);
        leitura = lerNumero(leitura, natural);
        segundo = deNatural(natural);
        leitura = lerNumero(leitura, natural);
        ultimaLinhaLida = static_cast<int32_t>(static_cast<uint32_t>(ultimaLinhaLida) +
                                               static_cast<uint32_t>(deNatural(natural)));
        linha = ultimaLinhaLida;
        if (--quantidade == 0) {
            liberar();
            return true;
        }
        if (leitura == fimLeitura) avancarBlocoLeitura();
        return true;
    }
    std::size_t tamanho() const { return quantidade; }  // in tokens
    bool vazia() const { return quantidade == 0; }
    // Empties the queue and gives its space back.
    void liberar();

private:
    static constexpr std::size_t BYTES_POR_BLOCO = 65536;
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

    // Closes the block being written (when there is one) and starts another.
    void abrirBloco();
    // The block being read is used up: it goes, and reading goes on at the next.
    void avancarBlocoLeitura();
    void copiarDe(const ValoresTokens& outra);
    void tomarDe(ValoresTokens& outra);

    struct Bloco {
        std::vector<uint8_t> bytes;  // BYTES_POR_BLOCO, of which `usados` are written once the block is closed
        std::size_t usados = 0;
    };
    std::vector<Bloco> blocos;
    std::size_t primeiroBloco = 0;  // the block being read; those before it are emptied
    std::size_t quantidade = 0;
    int32_t ultimaLinhaEscrita = 0;
    int32_t ultimaLinhaLida = 0;
    // Writing goes on at `escrita` in the last block, which ends at `fimEscrita`.
    uint8_t* escrita = nullptr;
    uint8_t* fimEscrita = nullptr;
    // Reading goes on at `leitura` in blocos[primeiroBloco]; `fimLeitura` is
    // the end of its bytes once that block is closed, null while it is the
    // block being written (then the count of tokens says where it ends).
    const uint8_t* leitura = nullptr;
    const uint8_t* fimLeitura = nullptr;
};

class DadosAnaliseSintatica {
public:
    DadosAnaliseSintatica() = default;
    // `alternativas` with its top at the back.
    DadosAnaliseSintatica(SequenciaEmBlocos<int16_t> alternativas, ValoresTokens valores,
                          std::vector<std::string> unidadesUsadas, std::vector<int32_t> linhas,
                          bool ehPrograma, bool ehUnidade, LinhasEmTrechos linhasAlternativas = {});

    // The unit names of the uses clauses, in source order, and their lines.
    std::vector<std::string> getUnidadesUsadas() const { return unidadesUsadas; }
    std::vector<int32_t> getLinhasUnidadesUsadas() const { return linhas; }
    bool ehPrograma() const { return programa; }
    bool ehUnidade() const { return unidade; }

    // Removes and returns the next production for the walker; 0 (no
    // production) when the record holds no more.
    int32_t desempilharProducao() {
        if (alternativas.vazia()) return 0;
        const int32_t producao = alternativas.ultimo();
        alternativas.removerUltimo();
        if (linhasAlternativas.tamanho() > alternativas.tamanho()) linhaUltimaProducao = linhasAlternativas.desempilhar();
        return producao;
    }
    // The line of the first token of the production popped last (0 when
    // the record holds no lines).
    int32_t getLinhaUltimaProducao() const { return linhaUltimaProducao; }
    // Removes and returns the first of the remaining values; 0 when none is left.
    int32_t desempilharValor();
    // Removes the next token's three values at once; zeros when none is left.
    void desempilharToken(int32_t& primeiro, int32_t& segundo, int32_t& linha);

    std::size_t producoesRestantes() const { return alternativas.tamanho(); }
    std::size_t valoresRestantes() const { return 3 * valores.tamanho() + (3 - proximoPendente) % 3; }

private:
    SequenciaEmBlocos<int16_t> alternativas;  // a stack
    LinhasEmTrechos linhasAlternativas;  // beside `alternativas`, when given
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
