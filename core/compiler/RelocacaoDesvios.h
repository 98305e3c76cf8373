// Jumps inside code that was copied or moved.
//
// DO and GOTO name their target by its absolute address. When a stretch of
// code is appended again elsewhere (the FOR statement copies its limit and
// its variable's address; the short circuit of and and or puts a DO inside
// an expression), a jump whose target lies in the stretch, or right after
// it, must target the same place in the copy.
#pragma once

#include <cstdint>

namespace tabulix {

class GeradorCodigoCompilado;

// The words from `destino` on (`tamanho` of them) are a copy of the words
// that stood at `origem`: every DO and GOTO among them whose target lies in
// [origem, origem + tamanho] is moved by destino - origem. The copy is read
// instruction by instruction, so an operand that happens to equal a code is
// never taken for one.
void relocarDesvios(GeradorCodigoCompilado& gerador, int32_t destino, int32_t tamanho, int32_t origem);

}  // namespace tabulix
