// The fixed-point numbers of the machine's real arithmetic.
//
// Reals are IEEE doubles, but the machine does not add, subtract, multiply,
// divide or compare them in binary: each operand is first turned into a
// `decimal` that keeps a fixed number of decimal places, rounded half up on
// the digit after the last place kept, and the operation is done on those.
// Arithmetic keeps 15 places and comparisons 5, so 0.1 + 0.2 is 0.3 here,
// and two reals that agree to 5 places are equal.
//
// A `decimal` is a sign and a magnitude: `valor` is the magnitude times 10 to
// the power `casas`, a whole number held in an 80-bit extended float. A
// negative value that rounds to zero keeps its sign, so in comparisons
// -0.000001 is less than 0.0.
//
// The compiler folds constant real operations with these same functions, so
// a constant expression has exactly the value the machine computes for it.
// This file is built without contracted floating-point operations (see
// CMakeLists.txt): a fused multiply-add would change the digits.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace tabulix {

// Decimal places kept by + - * / and by the six comparisons.
inline constexpr uint16_t CASAS_ARITMETICA_REAL = 15;
inline constexpr uint16_t CASAS_COMPARACAO_REAL = 5;

// 10 raised to n, in extended precision, as the C library's powl gives it.
long double potenciaDez(int32_t n);

class decimal {
public:
    decimal(uint16_t casas, double x);

    // The value as an extended float; +0.0 when the magnitude is 0.
    long double paraLongDouble() const;
    // Changes the number of places to n, rounding half up when places go.
    void normaliza(uint16_t n);

    decimal& operator+=(const decimal& b);
    decimal& operator-=(const decimal& b);
    decimal& operator*=(const decimal& b);
    decimal& operator/=(const decimal& b);

    friend decimal operator+(decimal a, const decimal& b) { return a += b; }
    friend decimal operator-(decimal a, const decimal& b) { return a -= b; }
    friend decimal operator*(decimal a, const decimal& b) { return a *= b; }
    friend decimal operator/(decimal a, const decimal& b) { return a /= b; }

    friend bool operator==(const decimal& a, const decimal& b);
    friend bool operator<(const decimal& a, const decimal& b) { return b > a; }
    friend bool operator>(const decimal& a, const decimal& b);
    friend bool operator<=(const decimal& a, const decimal& b) { return a < b || a == b; }
    friend bool operator>=(const decimal& a, const decimal& b) { return a > b || a == b; }

    uint8_t sinal;      // 1 for a value >= 0 (or not a number), 0 for a negative one
    uint16_t casas;     // decimal places kept
    long double valor;  // the magnitude times 10^casas, a whole number
};

// The machine's real operations. Each real comes as its two words, the low
// half of the double first; the arithmetic results are extended floats that
// the machine stores as doubles (only that double is kept: two results that
// round to the same double are the same result).
long double somaReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta);
long double subtraiReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta);
long double multiplicaReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta);
// The same three as the doubles the machine stores.
double somaRealEmDouble(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta);
double subtraiRealEmDouble(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta);
double multiplicaRealEmDouble(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta);

// A real as the three operations above convert it at 15 places, in one
// word: its magnitude in places (below 2^63), with the top bit set for a
// negative sign; or CASAS_DESCONHECIDAS when that is not known.
using CasasReal = uint64_t;
inline constexpr CasasReal CASAS_DESCONHECIDAS = ~uint64_t{0};

// A result, with its conversion when that is known without converting it
// (CASAS_DESCONHECIDAS otherwise).
struct RealComCasas {
    double valor;
    CasasReal casas;
};

// The same three where the conversions of x and y may be known already (a
// run of operations hands each result on to the next, which then need not
// wait for the result's bits): the same double. A conversion passed in
// must be x's (y's) own.
RealComCasas somaEmCasas(double x, CasasReal casasX, double y, CasasReal casasY);
RealComCasas subtraiEmCasas(double x, CasasReal casasX, double y, CasasReal casasY);
RealComCasas multiplicaEmCasas(double x, CasasReal casasX, double y, CasasReal casasY);
// The divisor is not 0.0 (the machine refuses that first). A divisor whose
// magnitude rounds to 0 at 15 places is divided in binary instead, so the
// quotient stays finite and right.
long double divideReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta);
// The same with the conversions, as the three above (y is not 0.0).
RealComCasas divideEmCasas(double x, CasasReal casasX, double y, CasasReal casasY);
bool igualReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta);
// (Each magnitude in places lies within half a unit of the last place, and
// a rounding error far below it, of the real's: two reals further apart
// than two units round apart, in their own order, whatever their signs.
// That order, -1 or 1, is what ordemDireta gives for them; 0 for reals
// closer than that or past 10^13, which the places decide.)
inline int ordemDireta(double x, double y) {
    constexpr double unidade = [] {
        double u = 1.0;
        for (uint16_t i = 0; i < CASAS_COMPARACAO_REAL; ++i) u /= 10.0;
        return u;
    }();
    // Well inside the magnitudes whose places the comparisons hold in 64 bits.
    constexpr double limite = 1e13;
    const double diferenca = x - y;
    if (!(std::fabs(diferenca) > 2.0 * unidade && std::fabs(x) < limite && std::fabs(y) < limite)) return 0;
    return diferenca > 0.0 ? 1 : -1;
}
bool menorReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta);
bool menorIgualReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta);
bool maiorReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta);
bool maiorIgualReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta);

// The rule as stated, through extended floats alone: a `decimal` made of x
// without the whole-number path the functions above take first, and the
// four operations done by the `decimal` operators on such values. The
// functions above give these same bits (the tests compare them), and fall
// back to these where their whole numbers cannot decide.
decimal decimalEstendido(uint16_t casas, double x);
double somaRealEstendida(double x, double y);
double subtraiRealEstendida(double x, double y);
double multiplicaRealEstendida(double x, double y);
// y is not 0.0; a divisor whose magnitude rounds to 0 is divided in binary,
// as divideReal does.
double divideRealEstendida(double x, double y);

// A real made a machine integer: truncated toward zero to 64 bits, of which
// the low 32 are kept. Values that have no 64-bit truncation (not a number,
// infinities, magnitudes from 2^63) give 0, the low half of the processor's
// "integer indefinite".
int32_t realParaInteiro(double x);

// The whole numbers that trunc and round make of a real: toward zero, and
// floor(x + 0.5) (halves toward plus infinity).
double truncaReal(double x);
double arredondaReal(double x);
// A whole-number real as a machine integer; nothing when it is not a number,
// an infinity, or outside -2147483648 .. 2147483647.
std::optional<int32_t> inteiroDoReal(double inteiro);
// The integer the machine's "int" makes of a real: the value rounded to
// single precision, then truncated toward zero; nothing when the value or
// its rounding lies outside -2147483648 .. 2147483647 (the rounding carries
// values just below 2^31 up to it).
std::optional<int32_t> inteiroEmPrecisaoSimples(double x);

}  // namespace tabulix
