// The dispatch of a statement's steps (the integer steps of
// ExecucaoRapidaInteiros.cpp, the real ones of ExecucaoRapidaReais.cpp):
// each step's handler goes straight on to the next one's, by computed goto
// where the compiler has label addresses, else by a switch in a loop.
//
// The run keeps `passo` (the step), `acima` (mem + sp) and `topo` (acima
// plus the step's height), and, with computed goto, `rotulos`: the
// handlers' labels (passo_<kind>) in the order of the kinds. It starts with
// TABULIX_INICIO_PASSOS(), names each handler TABULIX_CASO_PASSO(kind type,
// kind), goes on with TABULIX_PROXIMO_PASSO() and closes with
// TABULIX_FIM_PASSOS().
#pragma once

#include "comum/RegrasInteiros.h"
#include "vm/MemoriaAlocacaoDinamica.h"

#include <cstddef>
#include <cstdint>

namespace tabulix {

// The memory and registers a run of steps works on, in locals: the stores of
// the steps into the memory would, for the compiler, write the caller's
// record.
struct MemoriaPassos {
    int32_t* mem;
    int64_t tam;
    int32_t fp;
    // The heap, for the words a pointer or a `var` parameter reaches there;
    // none: those go to the reference step.
    MemoriaAlocacaoDinamica* heap;

    // The word at an address of the memory, or false.
    [[gnu::always_inline]] bool le(int64_t endereco, int32_t& valor) const {
        if (static_cast<uint64_t>(endereco) >= static_cast<uint64_t>(tam)) return false;
        valor = mem[endereco];
        return true;
    }

    // The word at a nonzero address (a negative one in a live heap block),
    // or null.
    [[gnu::always_inline]] int32_t* celula(int32_t endereco) const {
        if (endereco > 0) [[likely]]
            return endereco < tam ? mem + endereco : nullptr;
        if (endereco == 0 || heap == nullptr) return nullptr;
        return heap->palavra<true>(endereco);
    }
    [[gnu::always_inline]] bool lePalavra(int32_t endereco, int32_t& valor) const {
        const int32_t* const c = celula(endereco);
        if (c == nullptr) return false;
        valor = *c;
        return true;
    }

    // VAR niveis valor: the variable's address, niveis static links up
    // (wrapping, as the reference computes it); false when a link lies
    // outside the memory.
    [[gnu::always_inline]] bool endereco(uint8_t niveis, int32_t valor, int32_t& e) const {
        int32_t base = fp;
        if (niveis != 0) [[unlikely]] {
            for (uint8_t n = niveis; n > 0; --n) {
                if (!le(base, base)) return false;
            }
        }
        e = soma32(base, valor);
        return true;
    }
};

}  // namespace tabulix

#if defined(__GNUC__)
#define TABULIX_PASSOS_COMPUTADOS 1
#else
#define TABULIX_PASSOS_COMPUTADOS 0
#endif

#if TABULIX_PASSOS_COMPUTADOS
#define TABULIX_INICIO_PASSOS() goto* rotulos[static_cast<size_t>(passo->tipo)];
#define TABULIX_CASO_PASSO(Tipo, nome) passo_##nome:
#define TABULIX_PROXIMO_PASSO()                              \
    do {                                                     \
        ++passo;                                             \
        topo = acima + passo->altura;                        \
        goto* rotulos[static_cast<size_t>(passo->tipo)];     \
    } while (0)
#define TABULIX_FIM_PASSOS()
#else
#define TABULIX_INICIO_PASSOS()       \
    for (;; ++passo) {                \
        topo = acima + passo->altura; \
        switch (passo->tipo) {
#define TABULIX_CASO_PASSO(Tipo, nome) case Tipo::nome:
#define TABULIX_PROXIMO_PASSO() continue
#define TABULIX_FIM_PASSOS() \
    }                        \
    }
#endif
