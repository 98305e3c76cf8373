// Block moves of a string's characters between the machine's words and
// bytes, shared by the reference step and the fast loop.
//
// A string in stack layout has its first character on top (under its length)
// and the others below it; in a variable the first character comes first. A
// character is the low byte of its word. Each move here is one pass over the
// characters, sixteen (or four) at a time with SSE2 and one by one for the
// rest, so a string costs about one machine instruction per character instead
// of a loop step per word.
//
// The moves are called, never inlined: inside the fast loop their vector
// registers and loops would change how the compiler allocates the loop's own
// registers, and every program would pay for it (2-3 % more instructions on
// programs with no strings at all).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tabulix {

namespace blocos {

#if defined(__SSE2__)
// The four words of v in reverse order.
[[gnu::always_inline]] inline __m128i inverte(__m128i v) { return _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3)); }
[[gnu::always_inline]] inline __m128i carrega(const int32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
[[gnu::always_inline]] inline void guarda(int32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
#endif

}  // namespace blocos

// texto[i] := the character of primeiro[-i], for i < n: a string in stack
// layout, from its first character (the word under its length) down.
[[gnu::noinline]] inline void caracteresDaPilha(const int32_t* primeiro, uint8_t* texto, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i byte = _mm_set1_epi32(0xff);
    for (; i + 16 <= n; i += 16) {
        // The sixteen words primeiro[-i-15] .. primeiro[-i], the last character first.
        const int32_t* p = primeiro - i - 15;
        const __m128i a = _mm_and_si128(blocos::inverte(blocos::carrega(p + 12)), byte);
        const __m128i b = _mm_and_si128(blocos::inverte(blocos::carrega(p + 8)), byte);
        const __m128i c = _mm_and_si128(blocos::inverte(blocos::carrega(p + 4)), byte);
        const __m128i d = _mm_and_si128(blocos::inverte(blocos::carrega(p)), byte);
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(texto + i), bytes);
    }
#endif
    for (; i < n; ++i) texto[i] = static_cast<uint8_t>(*(primeiro - i));
}

// destino[i] := texto[n - 1 - i], for i < n: the characters of texto laid
// out in stack layout from destino up (its length goes above them).
[[gnu::noinline]] inline void caracteresParaPilha(int32_t* destino, const uint8_t* texto, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        // texto[n-i-16] .. texto[n-i-1]: the last of them goes to destino[i].
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texto + n - i - 16));
        const __m128i baixos = _mm_unpacklo_epi8(bytes, zero);
        const __m128i altos = _mm_unpackhi_epi8(bytes, zero);
        blocos::guarda(destino + i, blocos::inverte(_mm_unpackhi_epi16(altos, zero)));
        blocos::guarda(destino + i + 4, blocos::inverte(_mm_unpacklo_epi16(altos, zero)));
        blocos::guarda(destino + i + 8, blocos::inverte(_mm_unpackhi_epi16(baixos, zero)));
        blocos::guarda(destino + i + 12, blocos::inverte(_mm_unpacklo_epi16(baixos, zero)));
    }
#endif
    for (; i < n; ++i) destino[i] = texto[n - 1 - i];
}

// destino[i] := texto[i], for i < n: characters into a variable's words.
[[gnu::noinline]] inline void caracteresParaPalavras(int32_t* destino, const uint8_t* texto, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texto + i));
        const __m128i baixos = _mm_unpacklo_epi8(bytes, zero);
        const __m128i altos = _mm_unpackhi_epi8(bytes, zero);
        blocos::guarda(destino + i, _mm_unpacklo_epi16(baixos, zero));
        blocos::guarda(destino + i + 4, _mm_unpackhi_epi16(baixos, zero));
        blocos::guarda(destino + i + 8, _mm_unpacklo_epi16(altos, zero));
        blocos::guarda(destino + i + 12, _mm_unpackhi_epi16(altos, zero));
    }
#endif
    for (; i < n; ++i) destino[i] = texto[i];
}

namespace blocos {

// The move of invertePalavrasCaracteres for words that do not overlap, four
// at a time with SSE2.
inline void invertePalavrasSse2(int32_t* destino, const int32_t* origem, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i byte = _mm_set1_epi32(0xff);
    for (; i + 16 <= n; i += 16) {
        const int32_t* p = origem + n - i - 16;
        const __m128i a = carrega(p + 12);
        const __m128i b = carrega(p + 8);
        const __m128i c = carrega(p + 4);
        const __m128i d = carrega(p);
        guarda(destino + i, _mm_and_si128(inverte(a), byte));
        guarda(destino + i + 4, _mm_and_si128(inverte(b), byte));
        guarda(destino + i + 8, _mm_and_si128(inverte(c), byte));
        guarda(destino + i + 12, _mm_and_si128(inverte(d), byte));
    }
    for (; i + 4 <= n; i += 4) guarda(destino + i, _mm_and_si128(inverte(carrega(origem + n - i - 4)), byte));
#endif
    for (; i < n; ++i) destino[i] = origem[n - 1 - i] & 0xff;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define TABULIX_BLOCOS_AVX2 1
// The same, eight words at a time, on a processor with AVX2
// (BlocosCadeias.cpp); temAvx2 says whether this one has it.
void invertePalavrasAvx2(int32_t* destino, const int32_t* origem, size_t n);
extern const bool temAvx2;
#else
#define TABULIX_BLOCOS_AVX2 0
#endif

}  // namespace blocos

// destino[i] := the character of origem[n - 1 - i], for i = 0, 1, ... n - 1
// in that order: a string between a variable's layout and the stack's, either
// way. Words that overlap are moved one by one, in that same order, so the
// result is the word-by-word loop's.
[[gnu::noinline]] inline void invertePalavrasCaracteres(int32_t* destino, const int32_t* origem, size_t n) {
    if (destino + n <= origem || origem + n <= destino) {
#if TABULIX_BLOCOS_AVX2
        // A long string pays for the call.
        if (n >= 32 && blocos::temAvx2) {
            blocos::invertePalavrasAvx2(destino, origem, n);
            return;
        }
#endif
        blocos::invertePalavrasSse2(destino, origem, n);
        return;
    }
    for (size_t i = 0; i < n; ++i) destino[i] = origem[n - 1 - i] & 0xff;
}

// POS: where the first occurrence of procurado (m bytes) starts in texto (n
// bytes), counted from 0; an empty procurado is at 0, and none is nothing.
// Sixteen places at a time are tried on the first and the last character of
// procurado together, and only those that match both are compared whole.
[[gnu::noinline]] inline std::optional<size_t> posicaoCadeia(const uint8_t* texto, size_t n, const uint8_t* procurado, size_t m) {
    if (m == 0) return 0;
    if (m > n) return std::nullopt;
    const uint8_t primeiro = procurado[0];
    const uint8_t ultimo = procurado[m - 1];
    // The characters between the first and the last, compared at a candidate.
    const auto meioIgual = [&](size_t i) { return m <= 2 || std::memcmp(texto + i + 1, procurado + 1, m - 2) == 0; };
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i vPrimeiro = _mm_set1_epi8(static_cast<char>(primeiro));
    const __m128i vUltimo = _mm_set1_epi8(static_cast<char>(ultimo));
    for (; i + m - 1 + 16 <= n; i += 16) {
        const __m128i inicios = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texto + i));
        const __m128i fins = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texto + i + m - 1));
        auto candidatos = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(inicios, vPrimeiro), _mm_cmpeq_epi8(fins, vUltimo))));
        for (; candidatos != 0; candidatos &= candidatos - 1) {
            const size_t j = i + static_cast<size_t>(__builtin_ctz(candidatos));
            if (meioIgual(j)) return j;
        }
    }
#endif
    for (; i + m <= n; ++i)
        if (texto[i] == primeiro && texto[i + m - 1] == ultimo && meioIgual(i)) return i;
    return std::nullopt;
}

}  // namespace tabulix
