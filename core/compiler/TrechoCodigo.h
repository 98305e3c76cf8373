// Code words lifted out of (or copied from) the code buffer together with the
// calls of user subprograms inside them, so that moving code never leaves a
// call record at the wrong word (SemanticoHelper.h tells how they are kept).
#pragma once

#include <cstdint>
#include <vector>

namespace tabulix {

class EntradaTabelaSimbolos;

// One emitted call of a user subprogram: the word at posicao is its
// CALLFUNC, and posicao + 2 receives the subprogram's address at the end.
struct DeslocamentoChamadaFuncaoVO {
    EntradaTabelaSimbolos* subprograma = nullptr;
    int32_t posicao = 0;
};

// `chamadas` hold positions relative to the first word, in ascending order.
struct TrechoCodigo {
    std::vector<int32_t> palavras;
    std::vector<DeslocamentoChamadaFuncaoVO> chamadas;
    // Where the first word stood: jumps among the words name their
    // targets by absolute address, relative to this.
    int32_t origem = 0;
};

}  // namespace tabulix
