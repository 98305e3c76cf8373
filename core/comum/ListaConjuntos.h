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
class ListaConjuntos {
public:
    ListaConjuntos() = default;

    void limpar() { conjuntos.clear(); }
    // Stores a copy of `valor` as it is and returns its handle.
    int32_t adicionar(ValorConjunto valor);
    // Replaces the value of `handle` by the canonical form of `valor`.
    // A handle outside the store changes nothing.
    void atribuir(int32_t handle, const ValorConjunto& valor);
    // The value of `handle`; the empty set for a handle outside the store.
    ValorConjunto getConjunto(int32_t handle) const;
    // Direct read access for the machine's hot paths; the handle must be valid.
    const ValorConjunto& conjunto(int32_t handle) const { return conjuntos[handle - 1]; }
    bool handleValido(int32_t handle) const {
        return handle >= 1 && static_cast<std::size_t>(handle) <= conjuntos.size();
    }
    std::size_t quantidade() const { return conjuntos.size(); }

private:
    std::vector<ValorConjunto> conjuntos;
};

}  // namespace tabulix
