// The block moves of BlocosCadeias.h that need a processor feature beyond
// the build's baseline, chosen when the program starts.
#include "vm/BlocosCadeias.h"

#if TABULIX_BLOCOS_AVX2
#include <immintrin.h>
#endif

namespace tabulix::blocos {

#if TABULIX_BLOCOS_AVX2

namespace {
// Initializes the processor model data before the query, because this runs during static
// initialization, possibly before the runtime has done so itself.
bool processadorTemAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
}  // namespace

// Evaluated once at program start; invertePalavrasCaracteres checks it before taking the AVX2
// path.
const bool temAvx2 = processadorTemAvx2();

// Each pass moves the last sixteen unread words of origem, reversed and cut to their low byte, to
// the next sixteen places of destino; for n = 40, two passes fill destino[0..31] from origem[39]
// down to origem[8], and SSE2 moves the last eight.
[[gnu::target("avx2")]] void invertePalavrasAvx2(int32_t* destino, const int32_t* origem, size_t n) {
    // With these indices the lane permute reverses the eight words.
    const __m256i ordem = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    const __m256i byte = _mm256_set1_epi32(0xff);
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const int32_t* p = origem + n - i - 16;
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 8));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destino + i),
                            _mm256_and_si256(_mm256_permutevar8x32_epi32(a, ordem), byte));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destino + i + 8),
                            _mm256_and_si256(_mm256_permutevar8x32_epi32(b, ordem), byte));
    }
    // Origem is passed unchanged, because the words still to move are its first n - i.
    invertePalavrasSse2(destino + i, origem, n - i);
}

#endif

}  // namespace tabulix::blocos
