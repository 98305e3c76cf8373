// The source line of every code word, as the compiler emitted it: runs of
// consecutive addresses whose code comes from one line, sorted by their first
// address. A program is a few runs per statement.
//
// The compiler records a line for each word as it emits it, and a word that
// moves or is copied keeps the line of the construct it came from. The
// machine reads the record only when a run-time error stops the run, to name
// the line of the instruction that failed, however the run reached it; the
// LINHA markers in the code still drive stepping and breakpoints.
#pragma once

#include <cstdint>
#include <vector>

namespace tabulix {

// The line of words that belong to no line of their own: an error there
// names the line of the last LINHA executed, as a run without the record does.
inline constexpr int32_t SEM_LINHA_PROPRIA = 0;

struct TrechoLinha {
    int32_t inicio = 0;  // the run's first address
    int32_t linha = 0;
    bool operator==(const TrechoLinha&) const = default;
};

class LinhasCodigo {
public:
    // The words from `endereco` on come from `linha`. `endereco` is not below
    // the start of the last run: a run that would hold no word is replaced.
    void marcar(int32_t endereco, int32_t linha) {
        if (!trechos.empty() && trechos.back().linha == linha) return;
        marcarNovaLinha(endereco, linha);
    }
    // Forgets the runs that start at `endereco` or after: the code was cut
    // back to its first `endereco` words.
    void cortar(int32_t endereco);
    // Appends the lines of the words [de, ate) of `origem` for the same
    // words placed from `destino` on.
    void acrescentar(const LinhasCodigo& origem, int32_t de, int32_t ate, int32_t destino);
    // The lines of the words [de, ate), the first of them at address 0 (kept
    // in `destino`, whose room is reused).
    void copiarEm(LinhasCodigo& destino, int32_t de, int32_t ate) const;

    // The line of the word at `endereco`; SEM_LINHA_PROPRIA before the first run.
    int32_t linhaDe(int32_t endereco) const;
    bool vazia() const { return trechos.empty(); }
    void limpar() { trechos.clear(); }
    const std::vector<TrechoLinha>& getTrechos() const { return trechos; }

private:
    void marcarNovaLinha(int32_t endereco, int32_t linha);
    // The run that holds the word at `endereco` (end() before the first).
    std::vector<TrechoLinha>::const_iterator trechoDe(int32_t endereco) const;

    std::vector<TrechoLinha> trechos;
};

}  // namespace tabulix
