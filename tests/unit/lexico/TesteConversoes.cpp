// Case copies, integer and real texts, narrowing, the machine words of a real
// and the 6-byte real format.
#include "comum/Conversoes.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace tabulix {
namespace {

// Only ASCII letters change case: the bytes 0xE9 and 0xC9 (é and É in code page 1252) are kept as
// they are, and '@', '[', '`' and '{' sit just outside the ranges A..Z and a..z, so they test both
// edges of each range.
TEST(Conversoes, CaixaSoMudaAsLetrasAscii) {
    EXPECT_EQ(paraMaiusculas("soma_1\xE9"), "SOMA_1\xE9");
    EXPECT_EQ(paraMinusculas("SOMA_1\xC9z"), "soma_1\xC9z");
    EXPECT_EQ(paraMaiusculas("@[`{"), "@[`{");
    EXPECT_EQ(paraMinusculas(""), "");
}

// The hex text is lowercase, with no prefix and no leading zeros, and a negative value prints as
// its 32-bit two's-complement pattern: -255 becomes 0xFFFFFF01. INT32_MIN is included because its
// magnitude has no positive int32_t.
TEST(Conversoes, InteirosComoTexto) {
    struct Caso {
        int32_t valor;
        const char* decimal;
        const char* hexadecimal;
    };
    const Caso casos[] = {
        {0, "0", "0"},
        {255, "255", "ff"},
        {4096, "4096", "1000"},
        {-1, "-1", "ffffffff"},
        {-255, "-255", "ffffff01"},
        {2147483647, "2147483647", "7fffffff"},
        {std::numeric_limits<int32_t>::min(), "-2147483648", "80000000"},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(inteiroParaTexto(caso.valor), caso.decimal);
        EXPECT_EQ(inteiroParaHex(caso.valor), caso.hexadecimal);
    }
}

// paraByte keeps the low 8 bits as 0..255, paraShortInt keeps the same 8 bits as signed -128..127,
// and paraWord keeps the low 16 bits as 0..65535. For example, 300 = 0x12C has low byte 0x2C = 44,
// 200 = 0xC8 is -56 when signed, and INT32_MIN has all its low 16 bits zero.
TEST(Conversoes, EstreitamentoGuardaOsBitsBaixos) {
    struct Caso {
        int32_t valor;
        int32_t byte;
        int32_t shortInt;
        int32_t word;
    };
    const Caso casos[] = {
        {0, 0, 0, 0},           {127, 127, 127, 127},     {128, 128, -128, 128},
        {200, 200, -56, 200},   {255, 255, -1, 255},      {256, 0, 0, 256},
        {300, 44, 44, 300},     {-1, 255, -1, 65535},     {-2, 254, -2, 65534},
        {65536, 0, 0, 0},       {-2147483647 - 1, 0, 0, 0},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(paraByte(caso.valor), caso.byte) << caso.valor;
        EXPECT_EQ(paraShortInt(caso.valor), caso.shortInt) << caso.valor;
        EXPECT_EQ(paraWord(caso.valor), caso.word) << caso.valor;
    }
}

// separaReal splits the double's 64 bits into two int32 words, low word first. 1.0 is
// 0x3FF0000000000000, so the words are 0 and 0x3FF00000 = 1072693248.
TEST(Conversoes, PalavrasDeUmReal) {
    int32_t palavras[2];
    separaReal(1.0, palavras);
    EXPECT_EQ(palavras[0], 0);
    EXPECT_EQ(palavras[1], 1072693248);
    EXPECT_EQ(juntaReal(0, 1072693248), 1.0);

    for (double valor : {-0.0, 3.14159, -1e300, 5e-324, std::numeric_limits<double>::infinity()}) {
        separaReal(valor, palavras);
        // The test compares bit patterns rather than using ==, so -0.0 must come back with its
        // sign and the subnormal 5e-324 must come back exactly. With ==, -0.0 would equal 0.0.
        EXPECT_EQ(std::bit_cast<uint64_t>(juntaReal(palavras[0], palavras[1])), std::bit_cast<uint64_t>(valor));
    }
    EXPECT_EQ(realEmPalavrasParaTexto(0, 1072693248), "1.000000");
}

// A casas of zero or less selects printf's default of six decimals, and a positive casas is used
// as given. Negative zero keeps its minus sign.
TEST(Conversoes, RealParaTextoEscolheOFormato) {
    EXPECT_EQ(realParaTexto(3.14159, 2), "3.14");
    EXPECT_EQ(realParaTexto(3.14159, 0), "3.141590");
    EXPECT_EQ(realParaTexto(2.5, 0), "2.500000");
    EXPECT_EQ(realParaTexto(2.5, 1), "2.5");
    EXPECT_EQ(realParaTexto(2.5, -3), "2.500000");
    EXPECT_EQ(realParaTexto(-0.0, 0), "-0.000000");
}

// Values exactly halfway between two texts of so many decimals round away
// from zero, where printf rounds to even.
const struct {
    // Each valor is exactly representable and lies exactly halfway: 0.125 with 2 decimals sits
    // between 0.12 and 0.13. 4503599627370495.5 is 2^52 - 0.5, where doubles are spaced 0.5 apart.
    double valor;
    int32_t casas;
    const char* texto;
} EMPATES[] = {
    {2.5, 0, "3"},       {-2.5, 0, "-3"},    {0.5, 0, "1"},        {0.125, 2, "0.13"},  {-0.125, 2, "-0.13"},
    {9.25, 1, "9.3"},    {0.375, 2, "0.38"}, {1.5, 0, "2"},        {0.0625, 3, "0.063"},
    {4503599627370495.5, 0, "4503599627370496"},
};

// realParaTexto must match realFixoParaTexto only when casas is positive, because with 0 it
// switches to six decimals and 2.5 becomes "2.500000".
TEST(Conversoes, RealFixoArredondaOMeioParaLongeDoZero) {
    for (const auto& caso : EMPATES) {
        EXPECT_EQ(realFixoParaTexto(caso.valor, caso.casas), caso.texto) << caso.valor << " com " << caso.casas;
        if (caso.casas > 0) {
            EXPECT_EQ(realParaTexto(caso.valor, caso.casas), caso.texto) << caso.valor;
        }
    }
    // Not exactly halfway: printf's digits (1.005 is stored below the tie,
    // 2.675 too, 0.15 above it).
    EXPECT_EQ(realFixoParaTexto(1.005, 2), "1.00");
    EXPECT_EQ(realFixoParaTexto(2.675, 2), "2.67");
    EXPECT_EQ(realFixoParaTexto(0.15, 1), "0.1");
    // 2.4999999999999996 is the double just below 2.5, so it is not a tie and rounds down to "2".
    EXPECT_EQ(realFixoParaTexto(2.4999999999999996, 0), "2");
    EXPECT_EQ(realFixoParaTexto(0.25, 0), "0");
    // Negative zero keeps its sign even when the text has a fraction.
    EXPECT_EQ(realFixoParaTexto(-0.0, 1), "-0.0");
}

// Finds a pair by exact equality of both fields. The printf comparison uses it to skip ties, where
// printf rounds to even and this code rounds away from zero.
bool ehEmpate(double valor, int32_t casas) {
    for (const auto& caso : EMPATES)
        if (caso.valor == valor && caso.casas == casas) return true;
    return false;
}

// Every other text must be what C's printf gives in the C locale, digit for
// digit, for large magnitudes and many decimals too.
TEST(Conversoes, RealParaTextoIgualAoPrintf) {
    // The maximum double has 309 integer digits, and 1e22 is the largest power of ten a double
    // holds exactly.
    const double valores[] = {0.0,     1.0,     -1.5,    0.125,   0.375,   2.675,  1e-7,  123456789.987654321,
                              1e15,    1e22,    1e51,    -1e51,   1e52,    1e300,  5e-324, 0.1,
                              1.0 / 3, 9.9999995, 0.5,   1.5,     2.5,     -2.5,   std::numeric_limits<double>::max()};
    const int32_t casas[] = {0, 1, 2, 3, 6, 10, 17, 30, 60, 120, 400};
    // The buffer holds the longest expected text: 309 integer digits, a sign, a point and 400
    // decimals, about 711 characters.
    std::vector<char> esperado(2000);
    for (double valor : valores) {
        for (int32_t n : casas) {
            if (ehEmpate(valor, n)) continue;
            // Mirrors the format rule: casas of zero or less gives six decimals.
            std::snprintf(esperado.data(), esperado.size(), "%.*f", n <= 0 ? 6 : n, valor);
            EXPECT_EQ(realParaTexto(valor, n), esperado.data()) << valor << " com " << n;
        }
    }
}

// Non-finite values give printf's lowercase inf and nan, whatever casas is.
TEST(Conversoes, RealParaTextoDeValoresNaoFinitos) {
    EXPECT_EQ(realParaTexto(std::numeric_limits<double>::infinity(), 0), "inf");
    EXPECT_EQ(realParaTexto(-std::numeric_limits<double>::infinity(), 2), "-inf");
    EXPECT_EQ(realParaTexto(std::numeric_limits<double>::quiet_NaN(), 0), "nan");
}

TEST(Conversoes, CasasDecimaisDemaisSaoLimitadas) {
    // casas is capped at maximoCasasDecimais, so the text is "1." followed by that many zeros and
    // nothing more.
    const std::string texto = realParaTexto(1.0, 2147483647);
    EXPECT_EQ(texto.size(), std::string("1.").size() + maximoCasasDecimais);
    EXPECT_EQ(texto.find_first_not_of('0', 2), std::string::npos);
    // Every digit of the smallest subnormal fits.
    const std::string minimo = realParaTexto(5e-324, maximoCasasDecimais);
    // 2^-1074 has exactly 1074 decimal places and its last one is 5, so the final digit is nonzero
    // only if no place was cut off.
    EXPECT_NE(minimo.back(), '0');
}

using Bytes = std::array<uint8_t, 6>;

// Byte 0 is the exponent plus 129 (1.0 gives 129, 0.5 gives 128, 2^-128 gives 1). Bytes 1..5 hold
// the 39 fraction bits little-endian, with the sign in the top bit of byte 5 (-1.0 has 128 there).
// An exponent byte of 0 means zero.
TEST(Conversoes, RealDeSeisBytes) {
    struct Caso {
        double valor;
        Bytes bytes;
    };
    const Caso casos[] = {
        {1.0, {129, 0, 0, 0, 0, 0}},
        {-1.0, {129, 0, 0, 0, 0, 128}},
        {0.5, {128, 0, 0, 0, 0, 0}},
        {0.0, {0, 0, 0, 0, 0, 0}},
        {-0.0, {0, 0, 0, 0, 0, 128}},
        {3.14159, {130, 220, 128, 207, 15, 73}},
        {std::ldexp(1.0, -128), {1, 0, 0, 0, 0, 0}},                               // smallest
        {std::ldexp(2.0 - std::ldexp(1.0, -39), 126), {255, 255, 255, 255, 255, 127}},  // largest
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(realParaReal48(caso.valor), caso.bytes) << caso.valor;
    }
    const Bytes pi = realParaReal48(3.14159);
    // With 39 fraction bits, the error for a value near 3.14 stays below 2^-38, about 3.6e-12,
    // which is inside the 1e-11 allowed.
    EXPECT_NEAR(real48ParaReal(pi.data()), 3.14159, 1e-11);
}

TEST(Conversoes, RealDeSeisBytesTruncaAMantissa) {
    for (double valor : {3.14159, -2.0 / 3, 1e30, -1.7e38, 1e-38, 12345.678}) {
        const Bytes bytes = realParaReal48(valor);
        // The double has 52 fraction bits and the format has 39, so the conversion drops the low
        // 13 bits (mask 0x1FFF) rather than rounding, and converting back restores exactly what is
        // left.
        const uint64_t truncado = std::bit_cast<uint64_t>(valor) & ~uint64_t{0x1FFF};
        EXPECT_EQ(std::bit_cast<uint64_t>(real48ParaReal(bytes.data())), truncado) << valor;
    }
}

TEST(Conversoes, ExpoenteZeroEhZero) {
    const Bytes lixo = {0, 1, 2, 3, 4, 255};
    // An exponent byte of 0 gives +0.0 with bit pattern 0, whatever the mantissa bytes hold, even
    // with the sign bit set in byte 5.
    EXPECT_EQ(std::bit_cast<uint64_t>(real48ParaReal(lixo.data())), 0u);
    const Bytes zeros{};
    EXPECT_EQ(real48ParaReal(zeros.data()), 0.0);
}

// Values outside the format's range are written as the nearest value it has:
// the largest magnitude or zero, with their sign; not-a-number as zero.
TEST(Conversoes, RealDeSeisBytesForaDaFaixa) {
    // The largest magnitude is (2 - 2^-39) × 2^126, just under 2^127 ≈ 1.7e38. 2^127 itself would
    // need exponent byte 256, so it is clamped here.
    const Bytes maiorPositivo = {255, 255, 255, 255, 255, 127};
    const Bytes maiorNegativo = {255, 255, 255, 255, 255, 255};
    const double infinito = std::numeric_limits<double>::infinity();
    struct Caso {
        double valor;
        Bytes bytes;
    };
    const Caso casos[] = {
        {3.4e38, maiorPositivo},
        {std::ldexp(1.0, 127), maiorPositivo},
        {1e300, maiorPositivo},
        {infinito, maiorPositivo},
        {-infinito, maiorNegativo},
        {-1e39, maiorNegativo},
        {std::ldexp(1.0, -129), {0, 0, 0, 0, 0, 0}},
        {-1e-300, {0, 0, 0, 0, 0, 128}},
        {5e-324, {0, 0, 0, 0, 0, 0}},
        {std::numeric_limits<double>::quiet_NaN(), {0, 0, 0, 0, 0, 0}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(realParaReal48(caso.valor), caso.bytes) << caso.valor;
    }
    // Reading the largest bytes back gives a value above 1.7e38, just under 2^127.
    EXPECT_GT(real48ParaReal(maiorPositivo.data()), 1.7e38);
}

TEST(Conversoes, CaracteresECadeias) {
    EXPECT_EQ(caractereParaTexto('a'), "a");
    // A NUL character becomes a one-character string, not an empty one.
    EXPECT_EQ(caractereParaTexto('\0'), std::string(1, '\0'));
    EXPECT_EQ(cadeiaParaTexto("abc"), "abc");
    EXPECT_EQ(cadeiaParaTexto(""), "");
    // A null pointer gives the empty text.
    EXPECT_EQ(cadeiaParaTexto(nullptr), "");
}

}  // namespace
}  // namespace tabulix
