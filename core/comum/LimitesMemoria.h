// The limits of the machine's memory that the compiler must know as well:
// the machine enforces them on a run, and the compiler refuses at its line a
// declaration that could never fit.
#pragma once

#include <cstdint>

namespace tabulix {

// The machine's memory cap unless a run sets another: code, static words,
// heap blocks and the scope stack together.
inline constexpr uint32_t LIMITE_MEMORIA_PADRAO_MIB = 256;
inline constexpr int64_t PALAVRAS_POR_MIB = 1024 * 1024 / sizeof(int32_t);

// The stack (frames, their locals and the evaluation stack) may take one
// part in this many of the cap: with the default cap, 128 MiB, room for
// millions of nested calls of a small subprogram, while a recursion without
// end stops within a second or two; the scope stack's entries, which grow
// with it, and the globals and the heap share the other part.
inline constexpr int64_t DIVISOR_PILHA = 2;

// The variables of one block (the globals, or one subprogram's locals) may
// take at most the stack's part of the default cap: globals must leave the
// stack its part, and a frame must fit in it. A larger declaration can never
// run, and is refused at its line when it is compiled.
inline constexpr int64_t MAXIMO_PALAVRAS_BLOCO = int64_t{LIMITE_MEMORIA_PADRAO_MIB} * PALAVRAS_POR_MIB / DIVISOR_PILHA;

}  // namespace tabulix
