// The run of a real statement's steps (TraducaoRapidaReais.h).
#pragma once

#include "vm/TraducaoRapidaReais.h"

#include <cstdint>

namespace tabulix {

// Runs the `quantidade` steps from `passos`, the last an ATRIBUI that stores
// the real (the steps of its integer expressions in `passosInteiros`, from
// the index their operand gives), writing the words above sp the
// statement's instructions would write, over the memory's words from 0 to
// tam - 1, the code's below inicioDados. False when a check fails (an index out of range, a divisor
// 0, the root of a negative, an address outside the memory), with nothing
// but words above sp written. The room above sp is the caller's to check.
// (sp and fp come before the two seldom read, so that they stay in
// registers.)
bool executaPassosReais(const PassoReal* passos, int32_t quantidade, int32_t* mem, int64_t tam, int32_t sp,
                        int32_t fp, int64_t inicioDados, const PassoInteiro* passosInteiros);

}  // namespace tabulix
