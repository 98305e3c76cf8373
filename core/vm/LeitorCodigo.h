// Reads the code words from a pc, one instruction at a time: what the
// recognisers of the fast form's statements (TraducaoRapidaInteiros.cpp) walk.
#pragma once

#include "comum/ConjuntoInstrucoes.h"
#include "comum/RegrasInteiros.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tabulix {

// ASSIGN, DO, GOTO and LINHA: a statement ends there (or the next one
// starts). No statement the fast form recognises reaches past one, so the
// walks that look ahead for a statement's parts stop at it.
inline bool terminaComando(int32_t codigo) {
    return codigo == paraPalavra(CodigoInstrucao::ASSIGN) || codigo == paraPalavra(CodigoInstrucao::DO) ||
           codigo == paraPalavra(CodigoInstrucao::GOTO) || codigo == paraPalavra(CodigoInstrucao::LINHA);
}

class LeitorCodigo {
public:
    explicit LeitorCodigo(std::span<const int32_t> codigo) : codigo(codigo) {}

    // The instruction at pc lies whole inside the code.
    bool inteira(size_t pc) const {
        return pc < codigo.size() && pc + static_cast<uint64_t>(palavrasDaInstrucao(codigo, pc)) <= codigo.size();
    }
    // The instruction at pc is `c`, whole inside the code.
    bool eh(size_t pc, CodigoInstrucao c) const { return inteira(pc) && codigo[pc] == paraPalavra(c); }
    int32_t palavra(size_t pc) const { return codigo[pc]; }
    int32_t operando(size_t pc, int n) const { return codigo[pc + 1 + static_cast<size_t>(n)]; }
    size_t depois(size_t pc) const { return pc + static_cast<size_t>(palavrasDaInstrucao(codigo, pc)); }

    // An index's [CONST c ADD|SUBTRACT] at pc, if any, then INDEX min max:
    // c (or -c, wrapping; 0 when there is none) into ajuste; the pc of the
    // INDEX, or 0 when the code there is not that.
    size_t ajusteIndice(size_t pc, int32_t& ajuste) const {
        ajuste = 0;
        if (eh(pc, CodigoInstrucao::CONST)) {
            const int32_t c = operando(pc, 0);
            const size_t p = depois(pc);
            if (eh(p, CodigoInstrucao::ADD)) {
                ajuste = c;
            } else if (eh(p, CodigoInstrucao::SUBTRACT)) {
                ajuste = subtrai32(0, c);
            } else {
                return 0;
            }
            pc = depois(p);
        }
        return eh(pc, CodigoInstrucao::INDEX) ? pc : 0;
    }

protected:
    std::span<const int32_t> codigo;
};

}  // namespace tabulix
