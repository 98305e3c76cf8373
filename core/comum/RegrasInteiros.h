// The machine's integer rules, written once for the reference step, the fast
// form and the compiler's folding of constant expressions: wrapping add,
// subtract and multiply, div and mod (the divisor already known not to be
// 0) and the shifts.
#pragma once

#include <cstdint>

namespace tabulix {

// Wrapping 32-bit arithmetic: the machine's integers wrap, and addresses
// computed from program data must never overflow into undefined behaviour.
constexpr int32_t soma32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t subtrai32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t multiplica32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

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
