// Code words kept outside the code buffer with their source lines: words
// lifted out of (or copied from) the buffer together with the calls of user
// subprograms inside them, so that moving code never leaves a call record (or
// a line) at the wrong word (SemanticoHelper.h tells how they are kept); and
// a block's initialisation words, built before the code they precede.
#pragma once

#include "comum/LinhasCodigo.h"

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
    // The source lines of the words, the first word at address 0: emitted
    // again, the words keep the lines of the construct they came from.
    LinhasCodigo linhas;
};

// The initialisation words of a block's typed constants and initialised
// variables: built while its declarations are read, emitted before its
// statements, each word with the line of the declaration it stores.
struct CodigoInicializacao {
    std::vector<int32_t> palavras;
    // The lines of the words, the first word at address 0.
    LinhasCodigo linhas;
    // The words appended from now on store a value declared on `linha`.
    void defineLinha(int32_t linha) { linhas.marcar(static_cast<int32_t>(palavras.size()), linha); }
};

}  // namespace tabulix
