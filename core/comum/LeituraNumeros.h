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

// The rules of a number typed on the console or read from a text file, one
// for both readers, which feed the characters and say where the input ends.
//
// An integer ("%ld"): an optional sign, then decimal digits; the first other
// character ends it and stays in the input. The magnitude stops growing past
// the largest one a 32-bit integer holds (that of -2147483648), so a longer
// number is known not to fit instead of wrapping.
class LeituraInteiro {
public:
    // Takes `c` when it continues the number: a sign before anything else,
    // then digits.
    bool toma(int c) {
        if (c >= '0' && c <= '9') {
            magnitude = std::min(magnitude * 10 + (c - '0'), MAGNITUDE_MAXIMA + 1);
            algarismos = true;
            return true;
        }
        if ((c != '+' && c != '-') || sinal || algarismos) return false;
        sinal = true;
        negativo = c == '-';
        return true;
    }
    // The integer read; nothing without a digit or past 32 bits.
    std::optional<int32_t> valor() const {
        if (!algarismos || magnitude > (negativo ? MAGNITUDE_MAXIMA : MAGNITUDE_MAXIMA - 1)) return std::nullopt;
        return static_cast<int32_t>(negativo ? -magnitude : magnitude);
    }

private:
    static constexpr int64_t MAGNITUDE_MAXIMA = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    bool negativo = false;
    bool sinal = false;
    bool algarismos = false;
};

// The integer read stored into a variable of the read's kind
// (OperandosInstrucoes.h, tipoLeitura): a byte, shortint or word keeps the
// low bits, as an assignment does.
int32_t inteiroDoTipoLido(int32_t numero, int32_t tipo);

// The real of a number's text (the reader has checked its form): nothing
// for a number past the largest real, which is no real, as for val; one
// below the smallest reads as 0.
std::optional<double> realLido(std::string_view numero);

// The shortest text that reads back (with textoParaReal) as exactly `valor`.
std::string textoRealExato(double valor);

}  // namespace tabulix
