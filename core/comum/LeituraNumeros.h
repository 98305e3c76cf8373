// Reading constant value texts back as numbers, the way C's atoi and atof read
// them but independent of the process locale: leading blanks are skipped,
// reading stops at the first character that does not fit, and a text that
// holds no number reads as 0. An integer too large for 32 bits keeps its low
// 32 bits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tabulix {

int32_t textoParaInteiro(std::string_view texto);
double textoParaReal(std::string_view texto);
// What a decimal number that no double holds reads as, by the C library's
// rule: infinity when its magnitude is past the largest double, 0 when it is
// below the smallest. `numero` is the number without its sign: digits with
// an optional point and more digits, and an optional exponent.
double realForaDaFaixa(std::string_view numero);

// An integer read digit by digit from the console or a text file: the
// magnitude stops growing past the largest one a 32-bit integer holds (that
// of -2147483648), so a longer number is known not to fit instead of wrapping.
constexpr int64_t MAGNITUDE_MAXIMA_INTEIRO = int64_t{std::numeric_limits<int32_t>::max()} + 1;
constexpr int64_t acrescentaAlgarismo(int64_t magnitude, int algarismo) {
    return std::min(magnitude * 10 + algarismo, MAGNITUDE_MAXIMA_INTEIRO + 1);
}
// The integer of a sign and a magnitude; nothing when it does not fit.
constexpr std::optional<int32_t> inteiroComSinal(bool negativo, int64_t magnitude) {
    if (magnitude > (negativo ? MAGNITUDE_MAXIMA_INTEIRO : MAGNITUDE_MAXIMA_INTEIRO - 1)) return std::nullopt;
    return static_cast<int32_t>(negativo ? -magnitude : magnitude);
}

// The shortest text that reads back (with textoParaReal) as exactly `valor`.
std::string textoRealExato(double valor);

}  // namespace tabulix
