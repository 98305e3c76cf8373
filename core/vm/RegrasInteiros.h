// The machine's integer rules that are more than one processor operation,
// written once for the reference step and the fast form: div and mod (the
// divisor already known not to be 0) and the shifts.
#pragma once

#include <cstdint>

namespace tabulix {

// The smallest integer divided by -1 wraps to itself; its remainder is 0.
constexpr int32_t quociente32(int32_t e, int32_t d) {
    return d == -1 ? static_cast<int32_t>(0u - static_cast<uint32_t>(e)) : e / d;
}
constexpr int32_t resto32(int32_t e, int32_t d) { return d == -1 ? 0 : e % d; }

// Only the low five bits of a shift count are used; shl drops the bits
// shifted out, shr keeps the sign.
constexpr int32_t deslocaEsquerda32(int32_t e, int32_t d) {
    return static_cast<int32_t>(static_cast<uint32_t>(e) << (d & 31));
}
constexpr int32_t deslocaDireita32(int32_t e, int32_t d) { return e >> (d & 31); }

}  // namespace tabulix
