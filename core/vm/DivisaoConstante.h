// Integer division by a constant as a multiplication by its reciprocal: the
// quotient and remainder of a 32-bit dividend by a divisor d >= 2 known
// when the code is translated, with the results of `/` and `%` (truncated
// toward zero, the remainder with the dividend's sign).
//
// The reciprocal is the 64-bit ceiling of 2^64 / d; for a magnitude n below
// 2^32 the high word of n times it is n / d, and the high word of its low
// word times d is n mod d (exact for every 32-bit n).
#pragma once

#include <cstdint>

namespace tabulix {

// The reciprocal of a divisor d >= 2.
constexpr uint64_t reciprocoDivisor(int32_t d) { return UINT64_MAX / static_cast<uint64_t>(d) + 1; }

[[gnu::always_inline]] inline int32_t quocienteConstante(int32_t e, uint64_t reciproco) {
    const uint32_t n = e < 0 ? 0u - static_cast<uint32_t>(e) : static_cast<uint32_t>(e);
    const auto q = static_cast<uint32_t>((static_cast<unsigned __int128>(reciproco) * n) >> 64);
    return static_cast<int32_t>(e < 0 ? 0u - q : q);
}

[[gnu::always_inline]] inline int32_t restoConstante(int32_t e, int32_t d, uint64_t reciproco) {
    const uint32_t n = e < 0 ? 0u - static_cast<uint32_t>(e) : static_cast<uint32_t>(e);
    const uint64_t fracao = reciproco * n;
    const auto r = static_cast<uint32_t>((static_cast<unsigned __int128>(fracao) * static_cast<uint32_t>(d)) >> 64);
    return static_cast<int32_t>(e < 0 ? 0u - r : r);
}

}  // namespace tabulix
