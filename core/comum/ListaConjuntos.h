// Set values and their algebra, shared by compile-time folding and the machine.
//
// A set is a list of closed intervals of 32-bit integers, lo0, hi0, lo1, hi1...
// Its canonical form has no empty interval, is sorted by low bound, and no two
// neighbouring intervals overlap or touch; two canonical values are equal
// exactly when their words are. Every result of the algebra is canonical.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tabulix {

using ValorConjunto = std::vector<int32_t>;

ValorConjunto operacaoConjuntos(ValorConjunto v);
ValorConjunto uniaoConjuntos(const ValorConjunto& a, const ValorConjunto& b);
ValorConjunto interseccaoConjuntos(const ValorConjunto& a, const ValorConjunto& b);
ValorConjunto diferencaConjuntos(const ValorConjunto& a, const ValorConjunto& b);
// The part of [a1, a2] outside [b1, b2]: none, one or two intervals.
ValorConjunto subtrairIntervalo(int32_t a1, int32_t a2, int32_t b1, int32_t b2);
// Every value of a is in b.
bool conjuntoContem(const ValorConjunto& a, const ValorConjunto& b);
bool conjuntosIguais(const ValorConjunto& a, const ValorConjunto& b);

// The machine's store of set values, addressed by 1-based handle; a set
// variable's cell holds 0 until a value is stored for it.
//
// Handles that no cell can reach any more are reclaimed by a collection the
// machine runs: it marks every word that may be a handle (iniciaMarcacao,
// marca), then liberaNaoMarcados frees the others, whose handles `adicionar`
// hands out again. Marking by word value is conservative: a number that
// happens to equal a handle keeps that value alive, never the reverse.
class ListaConjuntos {
public:
    // What one entry costs beyond its interval words: the list's own header
    // and the bookkeeping of its block, in 32-bit words.
    static constexpr int64_t PALAVRAS_POR_ENTRADA = 8;

    ListaConjuntos() = default;

    void limpar();
    // Stores a copy of `valor` as it is and returns its handle: a freed one
    // when there is one, else the next after the last.
    int32_t adicionar(ValorConjunto valor);
    // Replaces the value of `handle` by the canonical form of `valor`.
    // A handle that names no stored value changes nothing.
    void atribuir(int32_t handle, const ValorConjunto& valor);
    // The value of `handle`; the empty set for a handle that names no stored value.
    ValorConjunto getConjunto(int32_t handle) const;
    // Direct read access for the machine's hot paths; the handle must be valid.
    const ValorConjunto& conjunto(int32_t handle) const { return entradas[static_cast<std::size_t>(handle) - 1].valor; }
    // The handle names a stored value: inside the store and not freed.
    bool handleValido(int32_t handle) const {
        return handle >= 1 && static_cast<std::size_t>(handle) <= entradas.size() &&
               entradas[static_cast<std::size_t>(handle) - 1].emUso;
    }
    // The handles that name stored values.
    std::size_t quantidade() const { return entradas.size() - livres.size(); }
    // The memory the store holds, in 32-bit words: every entry, freed ones
    // included, and the intervals of the stored values.
    int64_t palavrasOcupadas() const {
        return static_cast<int64_t>(entradas.size()) * PALAVRAS_POR_ENTRADA + palavrasValores;
    }

    // A collection: every handle starts unmarked; each word that names a
    // stored value marks it; then the unmarked values are freed. Returns
    // how many were freed.
    void iniciaMarcacao();
    void marca(int32_t palavra) {
        if (handleValido(palavra)) entradas[static_cast<std::size_t>(palavra) - 1].marcado = true;
    }
    std::size_t liberaNaoMarcados();

private:
    struct Entrada {
        ValorConjunto valor;
        bool emUso = true;
        bool marcado = false;
    };

    std::vector<Entrada> entradas;
    std::vector<int32_t> livres;  // freed handles, the next to reuse last
    int64_t palavrasValores = 0;
};

}  // namespace tabulix
