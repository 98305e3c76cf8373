// The machine's pseudo-random numbers: the classic C library generator
// (a linear congruence whose results run from 0 to 32767), held per machine
// instead of in the process-wide C library state, so runs on different
// threads and tests do not disturb each other.
#pragma once

#include <cstdint>

namespace tabulix {

class GeradorAleatorio {
public:
    // The largest number `proximo` returns.
    static constexpr int32_t MAXIMO = 32767;

    void semeia(uint32_t semente) { estado = semente; }

    int32_t proximo() {
        estado = estado * 214013u + 2531011u;
        return static_cast<int32_t>((estado >> 16) & 0x7fffu);
    }

private:
    uint32_t estado = 1;
};

}  // namespace tabulix
