// Set algebra over canonical interval lists: sort and sweep, linear merges.
#include "comum/ListaConjuntos.h"

#include <algorithm>
#include <utility>

namespace tabulix {

namespace {

// A closed interval of values; it holds nothing when lo > hi.
struct Intervalo {
    int32_t lo;
    int32_t hi;
};

// Reads the words two by two as [lo, hi] pairs; an odd last word is ignored, so {1, 3, 7} gives
// only [1, 3].
std::vector<Intervalo> intervalos(const ValorConjunto& v) {
    std::vector<Intervalo> r;
    r.reserve(v.size() / 2);
    for (size_t i = 0; i + 1 < v.size(); i += 2) r.push_back({v[i], v[i + 1]});
    return r;
}

// Sorts by low bound and merges what overlaps or touches; drops empty intervals.
ValorConjunto canonico(std::vector<Intervalo> lista) {
    // Empty intervals go first, so they can neither start a run nor widen one.
    std::erase_if(lista, [](const Intervalo& i) { return i.lo > i.hi; });
    std::sort(lista.begin(), lista.end(), [](const Intervalo& a, const Intervalo& b) { return a.lo < b.lo; });
    ValorConjunto r;
    r.reserve(lista.size() * 2);
    for (const Intervalo& i : lista) {
        // Touching is hi + 1 == lo; 64 bits keep hi = MAX from wrapping.
        if (!r.empty() && static_cast<int64_t>(i.lo) <= static_cast<int64_t>(r.back()) + 1) {
            // The max matters when an interval lies inside the last one: [1, 10] then [2, 5] keeps
            // hi at 10.
            r.back() = std::max(r.back(), i.hi);
        } else {
            r.push_back(i.lo);
            r.push_back(i.hi);
        }
    }
    return r;
}

}  // namespace

// Takes any interval list, in any order, and returns its canonical form.
ValorConjunto operacaoConjuntos(ValorConjunto v) { return canonico(intervalos(v)); }

ValorConjunto uniaoConjuntos(const ValorConjunto& a, const ValorConjunto& b) {
    std::vector<Intervalo> lista = intervalos(a);
    std::vector<Intervalo> deB = intervalos(b);
    lista.insert(lista.end(), deB.begin(), deB.end());
    return canonico(std::move(lista));
}

// Both inputs are canonical, so each side is sorted and disjoint and one linear pass suffices.
// Example: a = [1, 5] [8, 9] and b = [4, 8] give [4, 5] and then [8, 8].
ValorConjunto interseccaoConjuntos(const ValorConjunto& a, const ValorConjunto& b) {
    const ValorConjunto ca = operacaoConjuntos(a);
    const ValorConjunto cb = operacaoConjuntos(b);
    ValorConjunto r;
    size_t i = 0, j = 0;
    while (i < ca.size() && j < cb.size()) {
        const int32_t lo = std::max(ca[i], cb[j]);
        const int32_t hi = std::min(ca[i + 1], cb[j + 1]);
        if (lo <= hi) {
            r.push_back(lo);
            r.push_back(hi);
        }
        // The interval that ends first cannot meet any later interval of the other side, so it is
        // the one passed.
        if (ca[i + 1] < cb[j + 1]) i += 2;
        else j += 2;
    }
    return r;
}

ValorConjunto subtrairIntervalo(int32_t a1, int32_t a2, int32_t b1, int32_t b2) {
    // Disjoint intervals leave a whole; canonicalising drops a when a1 > a2.
    if (a2 < b1 || b2 < a1) return operacaoConjuntos({a1, a2});
    ValorConjunto r;
    if (a1 < b1) {
        r.push_back(a1);
        r.push_back(b1 - 1);
    }
    if (b2 < a2) {
        r.push_back(b2 + 1);
        r.push_back(a2);
    }
    return operacaoConjuntos(std::move(r));
}

// Example: a = [1, 10] and b = [3, 4] [6, 6] leave [1, 2] [5, 5] [7, 10].
ValorConjunto diferencaConjuntos(const ValorConjunto& a, const ValorConjunto& b) {
    const ValorConjunto ca = operacaoConjuntos(a);
    const ValorConjunto cb = operacaoConjuntos(b);
    ValorConjunto r;
    size_t j = 0;
    for (size_t i = 0; i < ca.size(); i += 2) {
        // lo is 64-bit because cb[k + 1] + 1 passes INT32_MAX when b reaches the top value; the
        // loop then ends instead of wrapping.
        int64_t lo = ca[i];
        const int64_t hi = ca[i + 1];
        // Intervals of b wholly before this one can't touch later ones either.
        while (j < cb.size() && cb[j + 1] < lo) j += 2;
        // k scans ahead without moving j, since the last b interval used may also reach into the
        // next interval of a.
        size_t k = j;
        while (lo <= hi && k < cb.size() && cb[k] <= hi) {
            if (cb[k] > lo) {
                r.push_back(static_cast<int32_t>(lo));
                r.push_back(cb[k] - 1);
            }
            lo = static_cast<int64_t>(cb[k + 1]) + 1;
            k += 2;
        }
        if (lo <= hi) {
            r.push_back(static_cast<int32_t>(lo));
            r.push_back(static_cast<int32_t>(hi));
        }
    }
    return r;
}

bool conjuntoContem(const ValorConjunto& a, const ValorConjunto& b) {
    // a lies within b exactly when adding a to b leaves b unchanged.
    return conjuntosIguais(uniaoConjuntos(a, b), b);
}

bool conjuntosIguais(const ValorConjunto& a, const ValorConjunto& b) {
    // Raw lists that differ in order or in splitting can name the same set, so only their
    // canonical forms are compared.
    return operacaoConjuntos(a) == operacaoConjuntos(b);
}

void ListaConjuntos::limpar() {
    entradas.clear();
    livres.clear();
    palavrasValores = 0;
}

int32_t ListaConjuntos::adicionar(ValorConjunto valor) {
    // The value is counted in palavrasValores as it is, without being canonicalised; a handle is
    // the entry's index plus 1.
    palavrasValores += static_cast<int64_t>(valor.size());
    if (!livres.empty()) {
        const int32_t handle = livres.back();
        livres.pop_back();
        Entrada& entrada = entradas[static_cast<size_t>(handle) - 1];
        entrada.valor = std::move(valor);
        entrada.emUso = true;
        return handle;
    }
    entradas.push_back({std::move(valor)});
    return static_cast<int32_t>(entradas.size());
}

void ListaConjuntos::atribuir(int32_t handle, const ValorConjunto& valor) {
    if (!handleValido(handle)) return;
    ValorConjunto& guardado = entradas[static_cast<size_t>(handle) - 1].valor;
    palavrasValores -= static_cast<int64_t>(guardado.size());
    // The count is adjusted by the difference between the old and the new canonical size.
    guardado = operacaoConjuntos(valor);
    palavrasValores += static_cast<int64_t>(guardado.size());
}

ValorConjunto ListaConjuntos::getConjunto(int32_t handle) const {
    if (!handleValido(handle)) return {};
    return conjunto(handle);
}

void ListaConjuntos::iniciaMarcacao() {
    for (Entrada& entrada : entradas) entrada.marcado = false;
}

size_t ListaConjuntos::liberaNaoMarcados() {
    // From the last handle down, so that the lowest freed handle is reused first.
    size_t liberados = 0;
    for (size_t i = entradas.size(); i-- > 0;) {
        Entrada& entrada = entradas[i];
        if (!entrada.emUso || entrada.marcado) continue;
        palavrasValores -= static_cast<int64_t>(entrada.valor.size());
        // Swapping with an empty vector releases the storage, not just the length.
        ValorConjunto().swap(entrada.valor);
        entrada.emUso = false;
        // Pushed from high to low, so the back of livres is the lowest freed handle.
        livres.push_back(static_cast<int32_t>(i + 1));
        ++liberados;
    }
    return liberados;
}

}  // namespace tabulix
