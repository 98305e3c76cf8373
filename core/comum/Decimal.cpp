// The fixed-point numbers of the machine's real arithmetic (see Decimal.h).
#include "comum/Decimal.h"

#include "comum/Conversoes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <compare>

namespace tabulix {

namespace {

// Exponents of the powers kept ready: the arithmetic asks for 10^-30 .. 10^30
// (two operands of 15 places multiplied); a table spares a powl per operand.
constexpr int32_t MAIOR_EXPOENTE_TABELA = 40;

struct TabelaPotencias {
    std::array<long double, 2 * MAIOR_EXPOENTE_TABELA + 1> valores;
    TabelaPotencias() {
        for (int32_t n = -MAIOR_EXPOENTE_TABELA; n <= MAIOR_EXPOENTE_TABELA; ++n)
            valores[static_cast<size_t>(n + MAIOR_EXPOENTE_TABELA)] = std::pow(10.0L, static_cast<long double>(n));
    }
};

[[gnu::always_inline]] inline const TabelaPotencias& tabelaPotencias() {
    static const TabelaPotencias tabela;
    return tabela;
}

[[gnu::always_inline]] inline long double potencia(int32_t n) {
    if (n >= -MAIOR_EXPOENTE_TABELA && n <= MAIOR_EXPOENTE_TABELA)
        return tabelaPotencias().valores[static_cast<size_t>(n + MAIOR_EXPOENTE_TABELA)];
    return std::pow(10.0L, static_cast<long double>(n));
}

// The first digit of a fraction (0 <= fracao < 1) decides the rounding: up
// from 5. The digit is computed in the precision the fraction has; its
// truncation is above 4 exactly when the tenfold fraction reaches 5.
[[gnu::always_inline]] inline bool arredondaParaCima(double fracao) { return fracao * 10.0 >= 5.0; }
[[gnu::always_inline]] inline bool arredondaParaCima(long double fracao) { return fracao * 10.0L >= 5.0L; }

// Below 2^52 a double's truncation is its conversion to a 64-bit integer and
// back (the sign kept for -0.0 and small negatives); above, it is whole.
constexpr double DOIS_A_52 = 4503599627370496.0;

[[gnu::always_inline]] inline double trunca(double x) {
    if (std::fabs(x) < DOIS_A_52) return std::copysign(static_cast<double>(static_cast<int64_t>(x)), x);
    return std::trunc(x);
}

// modf of a double: the fraction of a finite double, x minus its truncation,
// is exact, so the subtraction gives modf's own answer without the call.
[[gnu::always_inline]] inline double separa(double x, double* parteInteira) {
    if (!std::isfinite(x)) return std::modf(x, parteInteira);
    *parteInteira = trunca(x);
    return x - *parteInteira;
}

// modf of a nonnegative extended float, without the C library's call below
// 2^63: adding 2^63 rounds it to a whole number (the sum's last place is
// 1), one less when that went up; what is left is exact.
[[gnu::always_inline]] inline long double separaEstendido(long double x, long double* parteInteira) {
    constexpr long double DOIS_A_63 = 9223372036854775808.0L;
    if (!(x < DOIS_A_63)) return std::modf(x, parteInteira);
    long double inteira = (x + DOIS_A_63) - DOIS_A_63;
    if (inteira > x) inteira -= 1;
    *parteInteira = inteira;
    return x - inteira;
}

// A positive number as mantissa * 2^expoente.
struct Binario {
    uint64_t mantissa;
    int expoente;
};

// Rounded to nearest, ties to even, as the processor rounds: a whole number
// to the 64 bits of an extended float's mantissa, and such a number to the
// 53 of a double's.
[[gnu::always_inline]] inline Binario arredonda64(unsigned __int128 n) {
    const auto alta = static_cast<uint64_t>(n >> 64);
    if (alta == 0) return {static_cast<uint64_t>(n), 0};
    int descartados = 64 - __builtin_clzll(alta);  // 1 to 64: the bits dropped lie in the low word
    auto mantissa = static_cast<uint64_t>(n >> descartados);
    // The dropped bits moved to the top of a word: a half is its top bit alone.
    const uint64_t resto = static_cast<uint64_t>(n) << (64 - descartados);
    constexpr uint64_t metade = uint64_t{1} << 63;
    // Up or down is a coin toss: worked out without a branch.
    mantissa += static_cast<uint64_t>((resto > metade) | ((resto == metade) & ((mantissa & 1) != 0)));
    if (mantissa == 0) {
        mantissa = uint64_t{1} << 63;
        ++descartados;
    }
    return {mantissa, descartados};
}

[[gnu::always_inline]] inline Binario arredonda53(Binario x) {
    if (x.mantissa < (uint64_t{1} << 53)) return x;
    const int descartados = 11 - __builtin_clzll(x.mantissa);
    uint64_t mantissa = x.mantissa >> descartados;
    const uint64_t resto = x.mantissa & ((uint64_t{1} << descartados) - 1);
    const uint64_t metade = uint64_t{1} << (descartados - 1);
    mantissa += static_cast<uint64_t>((resto > metade) | ((resto == metade) & ((mantissa & 1) != 0)));
    return {mantissa, x.expoente + descartados};
}

// floor(x + 1/2) of a double x = mantissa * 2^expoente (mantissa < 2^54):
// its truncation, plus one when the fraction reaches a half (for a double,
// exactly when ten times the fraction, rounded, reaches 5). SEM_INTEIRO when
// it is 2^64 or more.
//
// (The whole-number paths below give their answers as plain words, with
// SEM_INTEIRO or 0.0 for "none", rather than as std::optional: the compiler
// keeps those in registers, where an optional went through the stack.)
// Never a result (those are below 2^54, or even) nor a magnitude in places
// (below 2^64 - 10^15).
constexpr uint64_t SEM_INTEIRO = ~uint64_t{0};

[[gnu::always_inline]] inline uint64_t arredondaMetadeParaCima(Binario x) {
    if (x.expoente >= 0) {
        if (x.expoente > 10) return SEM_INTEIRO;
        return x.mantissa << x.expoente;
    }
    const int descartados = -x.expoente;
    if (descartados > 60) return 0;
    return (x.mantissa + (uint64_t{1} << (descartados - 1))) >> descartados;
}

// The places kept of a fraction (0 <= fracao < 1) as the extended-precision
// code below computes them, in whole numbers: fracao * 10^casas rounded to
// the 64 bits of an extended float, then to the 53 of a double, then half
// up to a whole number.
template <uint16_t CASAS>
[[gnu::always_inline]] inline uint64_t casasDaFracao(double fracao) {
    constexpr uint64_t cincoNaCasas = [] {
        uint64_t p = 1;
        for (uint16_t i = 0; i < CASAS; ++i) p *= 5;
        return p;
    }();
    constexpr double escala = static_cast<double>(cincoNaCasas) * static_cast<double>(uint64_t{1} << CASAS);
    // The product rounded once to a double is within one unit of its last
    // place of the twice-rounded one (a power of two has its lower
    // neighbour closer still), and that unit is at most produto * 2^-52.
    // Unless its fraction lies that close to a half, both round half up alike.
    const double produtoSimples = fracao * escala;
    // Below 2^63, so the conversions are the processor's signed ones.
    const auto inteiras = static_cast<int64_t>(produtoSimples);
    const double resto = produtoSimples - static_cast<double>(inteiras);
    // (resto - 0.5 is exact from 1/4 up; below, its magnitude stays above
    // 1/4, more than the margin.)
    const double margem = produtoSimples * 0x1p-52;
    if (std::fabs(resto - 0.5) > margem) return static_cast<uint64_t>(inteiras) + static_cast<uint64_t>(resto > 0.5);
    const auto bits = std::bit_cast<uint64_t>(fracao);
    const auto expoente = static_cast<int>(bits >> 52);  // the sign is clear
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    // fracao * 10^casas = mantissa * 5^casas * 2^-deslocamento, exactly.
    const int deslocamento = 1023 + 52 - CASAS - expoente;
    Binario produto = arredonda53(arredonda64(static_cast<unsigned __int128>(mantissa) * cincoNaCasas));
    produto.expoente -= deslocamento;
    return arredondaMetadeParaCima(produto);
}

// The magnitude of a real of `CASAS` places in whole numbers, for the reals
// whose magnitude in places stays below 2^64 (where the extended float
// holds it exactly): what the extended-precision code below gives, without
// its trips through memory. False for the others (and for infinities and
// not-a-numbers).
template <uint16_t CASAS>
[[gnu::always_inline]] inline bool fixaInteiro(double x, uint8_t& sinal, uint64_t& valor) {
    constexpr uint64_t escala = [] {
        uint64_t p = 1;
        for (uint16_t i = 0; i < CASAS; ++i) p *= 10;
        return p;
    }();
    // Whole parts below this keep the magnitude in places under 2^64.
    constexpr double limite = static_cast<double>(UINT64_MAX / escala - 1);
    const double magnitude = std::fabs(x);
    if (!(magnitude < limite)) return false;
    sinal = x < 0.0 ? 0 : 1;
    const auto inteira = static_cast<int64_t>(magnitude);  // below 2^63
    valor = static_cast<uint64_t>(inteira) * escala + casasDaFracao<CASAS>(magnitude - static_cast<double>(inteira));
    return true;
}

// A real as a number of `casas` places: its sign and magnitude (the
// constructor's work, shared by the machine's operations below).
// This is the rule as stated, in extended floats; `fixa` below takes the
// whole-number path first where it applies.
[[gnu::always_inline]] inline void fixaEstendido(uint16_t casas, double x, uint8_t& sinal, long double& valor) {
    sinal = x < 0.0 ? 0 : 1;
    double parteInteira;
    const double fracao = separa(std::fabs(x), &parteInteira);
    const long double escala = potencia(casas);
    valor = static_cast<long double>(parteInteira) * escala;
    // The places kept of the fraction, rounded to double, and what is left of it.
    const auto casasFracao = static_cast<double>(fracao * escala);
    double inteirasFracao;
    const double resto = separa(casasFracao, &inteirasFracao);
    valor += inteirasFracao;
    if (arredondaParaCima(resto)) valor += 1;
}

[[gnu::always_inline]] inline void fixa(uint16_t casas, double x, uint8_t& sinal, long double& valor) {
    uint64_t inteiro;
    if (casas == CASAS_ARITMETICA_REAL && fixaInteiro<CASAS_ARITMETICA_REAL>(x, sinal, inteiro)) {
        valor = static_cast<long double>(inteiro);
        return;
    }
    if (casas == CASAS_COMPARACAO_REAL && fixaInteiro<CASAS_COMPARACAO_REAL>(x, sinal, inteiro)) {
        valor = static_cast<long double>(inteiro);
        return;
    }
    fixaEstendido(casas, x, sinal, valor);
}

// Fewer places, rounding half up.
[[gnu::always_inline]] inline long double reduz(long double valor, int32_t menosCasas) {
    const auto t = static_cast<double>(valor * potencia(-menosCasas));
    double parteInteira;
    const double fracao = separa(t, &parteInteira);
    long double reduzido = parteInteira;
    if (arredondaParaCima(fracao)) reduzido += 1;
    return reduzido;
}

// A magnitude of `casas` places with its sign, as an extended float.
[[gnu::always_inline]] inline long double comSinal(uint8_t sinal, long double valor, uint16_t casas) {
    if (valor == 0) return 0.0L;
    const long double magnitude = valor / potencia(casas);
    return sinal == 0 ? -magnitude : magnitude;
}

// a + b of two magnitudes with their signs, at the same places.
[[gnu::always_inline]] inline void somaMagnitudes(uint8_t& sinal, long double& valor, uint8_t outroSinal,
                                                  long double outro) {
    if (sinal == outroSinal) {
        valor += outro;
    } else if (outro < valor) {
        valor -= outro;
    } else if (outro == valor) {
        // Equal magnitudes of opposite signs: zero, with the sign of this one.
        valor = 0;
    } else {
        valor = outro - valor;
        sinal = sinal == 0 ? 1 : 0;
    }
}

// The quotient of two magnitudes of `casas` places, in those places: the
// quotient rounded to double, its whole part and the places of its
// fraction, rounded half up.
[[gnu::always_inline]] inline long double divideMagnitudes(long double valor, long double divisor, uint16_t casas) {
    const auto quociente = static_cast<double>(valor / divisor);
    double parteInteira;
    const double fracao = separa(quociente, &parteInteira);
    const long double escala = potencia(casas);
    long double inteirasFracao;
    const long double resto = separaEstendido(fracao * escala, &inteirasFracao);
    long double resultado = parteInteira * escala + inteirasFracao;
    if (arredondaParaCima(resto)) resultado += 1;
    return resultado;
}

}  // namespace

long double potenciaDez(int32_t n) { return potencia(n); }

decimal::decimal(uint16_t casasDecimais, double x) : casas(casasDecimais) { fixa(casas, x, sinal, valor); }

long double decimal::paraLongDouble() const { return comSinal(sinal, valor, casas); }

void decimal::normaliza(uint16_t n) {
    if (n > casas) {
        valor *= potencia(n - casas);
    } else if (n < casas) {
        valor = reduz(valor, casas - n);
    }
    casas = n;
}

decimal& decimal::operator+=(const decimal& b) {
    const uint16_t casasOriginais = casas;
    decimal outro = b;
    if (casas < outro.casas) normaliza(outro.casas);
    else if (outro.casas < casas) outro.normaliza(casas);
    somaMagnitudes(sinal, valor, outro.sinal, outro.valor);
    normaliza(casasOriginais);
    return *this;
}

decimal& decimal::operator-=(const decimal& b) {
    decimal oposto = b;
    oposto.sinal = oposto.sinal == 0 ? 1 : 0;
    return *this += oposto;
}

decimal& decimal::operator*=(const decimal& b) {
    const uint16_t casasOriginais = casas;
    valor *= b.valor;
    casas = static_cast<uint16_t>(casas + b.casas);
    normaliza(casasOriginais);
    sinal = sinal == b.sinal ? 1 : 0;
    return *this;
}

decimal& decimal::operator/=(const decimal& b) {
    const uint16_t casasOriginais = casas;
    decimal divisor = b;
    const uint16_t maiorCasas = std::max(casas, divisor.casas);
    normaliza(maiorCasas);
    divisor.normaliza(maiorCasas);
    valor = divideMagnitudes(valor, divisor.valor, casas);
    sinal = sinal == divisor.sinal ? 1 : 0;
    normaliza(casasOriginais);
    return *this;
}

bool operator==(const decimal& a, const decimal& b) {
    if (a.sinal != b.sinal) return false;
    const uint16_t maiorCasas = std::max(a.casas, b.casas);
    decimal x = a;
    decimal y = b;
    x.normaliza(maiorCasas);
    y.normaliza(maiorCasas);
    return x.valor == y.valor;
}

bool operator>(const decimal& a, const decimal& b) {
    if (a.sinal != b.sinal) return a.sinal == 1;
    const uint16_t maiorCasas = std::max(a.casas, b.casas);
    decimal x = a;
    decimal y = b;
    x.normaliza(maiorCasas);
    y.normaliza(maiorCasas);
    // Of two negative values the one of smaller magnitude is the greater.
    return a.sinal == 1 ? x.valor > y.valor : x.valor < y.valor;
}

decimal decimalEstendido(uint16_t casas, double x) {
    decimal d(casas, 0.0);
    fixaEstendido(casas, x, d.sinal, d.valor);
    return d;
}

// The `decimal` operators on two values of 15 places, without the
// normalisations that change nothing there. Out of line and apart from the
// frequent paths that fall back to them, which then keep few registers.
namespace {

[[gnu::always_inline]] inline double somaEstendida(double x, double y, bool subtrai) {
    uint8_t sinal, outroSinal;
    long double valor, outro;
    fixaEstendido(CASAS_ARITMETICA_REAL, x, sinal, valor);
    fixaEstendido(CASAS_ARITMETICA_REAL, y, outroSinal, outro);
    if (subtrai) outroSinal = outroSinal == 0 ? 1 : 0;
    somaMagnitudes(sinal, valor, outroSinal, outro);
    return static_cast<double>(comSinal(sinal, valor, CASAS_ARITMETICA_REAL));
}

}  // namespace

[[gnu::noinline, gnu::cold]] double somaRealEstendida(double x, double y) { return somaEstendida(x, y, false); }

[[gnu::noinline, gnu::cold]] double subtraiRealEstendida(double x, double y) { return somaEstendida(x, y, true); }

[[gnu::noinline, gnu::cold]] double multiplicaRealEstendida(double x, double y) {
    uint8_t sinal, outroSinal;
    long double valor, outro;
    fixaEstendido(CASAS_ARITMETICA_REAL, x, sinal, valor);
    fixaEstendido(CASAS_ARITMETICA_REAL, y, outroSinal, outro);
    valor = reduz(valor * outro, CASAS_ARITMETICA_REAL);
    return static_cast<double>(comSinal(sinal == outroSinal ? 1 : 0, valor, CASAS_ARITMETICA_REAL));
}

[[gnu::noinline, gnu::cold]] double divideRealEstendida(double x, double y) {
    uint8_t sinal, outroSinal;
    long double valor, outro;
    fixaEstendido(CASAS_ARITMETICA_REAL, y, outroSinal, outro);
    // A fixed-point divisor of 0 would give an infinity, or not a number for
    // a dividend that rounds to 0 as well.
    if (outro == 0) return static_cast<double>(static_cast<long double>(x) / y);
    fixaEstendido(CASAS_ARITMETICA_REAL, x, sinal, valor);
    valor = divideMagnitudes(valor, outro, CASAS_ARITMETICA_REAL);
    return static_cast<double>(comSinal(sinal == outroSinal ? 1 : 0, valor, CASAS_ARITMETICA_REAL));
}

namespace {

decimal paraComparacao(int32_t baixa, int32_t alta) { return decimal(CASAS_COMPARACAO_REAL, juntaReal(baixa, alta)); }

}  // namespace

// The three frequent operations of the machine, on operands of 15 places
// each: what the `decimal` operators do, without the copies and the
// normalisations that change nothing. Operands whose magnitudes in places
// fit 64 bits go through whole numbers (see the paths below); the others
// through extended floats.

namespace {

// The two words of a real as the double they hold.
[[gnu::always_inline]] inline double junta(int32_t baixa, int32_t alta) {
    return std::bit_cast<double>((static_cast<uint64_t>(static_cast<uint32_t>(alta)) << 32) |
                                 static_cast<uint32_t>(baixa));
}

// The magnitudes in places of two operands, each below 2^63 (so that a sum
// of the two stays below 2^64).
struct OperandosInteiros {
    uint8_t sinal, outroSinal;
    uint64_t valor, outro;
};

// The last magnitudes in places made of reals, keyed by the real's bits
// without the sign: programs reuse operands (a mass, a step, a difference
// squared), and a hit spares the conversion. Direct-mapped, one per thread
// (the IDE runs programs on a worker thread). An entry of zeros is a true
// one: 0.0 has magnitude 0, so the table starts out right.
struct EntradaConversao {
    uint64_t bits;
    uint64_t valor;
};
constexpr int BITS_INDICE_CONVERSOES = 10;
constinit thread_local std::array<EntradaConversao, size_t{1} << BITS_INDICE_CONVERSOES> conversoes{};

// The entry of a real's bits without the sign. Fibonacci hashing: the high
// bits of the product mix all of the key.
[[gnu::always_inline]] inline EntradaConversao& entradaConversao(uint64_t bits) {
    return conversoes[(bits * 0x9E3779B97F4A7C15u) >> (64 - BITS_INDICE_CONVERSOES)];
}

// A real the table does not hold: its magnitude in places, kept there; or
// SEM_INTEIRO. Out of line, so that the frequent hit stays small where it is
// inlined.
[[gnu::noinline]] uint64_t magnitudeNova(double x, EntradaConversao& entrada, uint64_t bits) {
    uint8_t sinal;
    uint64_t valor;
    if (!fixaInteiro<CASAS_ARITMETICA_REAL>(x, sinal, valor)) return SEM_INTEIRO;
    entrada = {bits, valor};
    return valor;
}

// The magnitude in places of a real, or SEM_INTEIRO when it has none below 2^64.
[[gnu::always_inline]] inline uint64_t magnitudeGuardada(double x) {
    const uint64_t bits = std::bit_cast<uint64_t>(x) & ~(uint64_t{1} << 63);
    EntradaConversao& entrada = entradaConversao(bits);
    if (entrada.bits == bits) [[likely]] return entrada.valor;
    return magnitudeNova(x, entrada, bits);
}

// A real's sign and magnitude in places: the known ones, or its own.
// (An unknown magnitude is SEM_INTEIRO, as one the table cannot give.)
static_assert(CASAS_DESCONHECIDAS == SEM_INTEIRO);
constexpr uint64_t BIT_SINAL = uint64_t{1} << 63;
[[gnu::always_inline]] inline void fixaOperando(double x, CasasReal casas, uint8_t& sinal, uint64_t& valor) {
    if (casas != CASAS_DESCONHECIDAS) {
        sinal = static_cast<uint8_t>((casas >> 63) ^ 1);
        valor = casas & ~BIT_SINAL;
    } else {
        sinal = x < 0.0 ? 0 : 1;
        valor = magnitudeGuardada(x);
    }
}

// (SEM_INTEIRO has the top bit set, so the test below refuses it too.)
[[gnu::always_inline]] inline bool fixaOperandos(double x, CasasReal casasX, double y, CasasReal casasY,
                                                 OperandosInteiros& o) {
    fixaOperando(x, casasX, o.sinal, o.valor);
    fixaOperando(y, casasY, o.outroSinal, o.outro);
    return ((o.valor | o.outro) >> 63) == 0;
}

[[gnu::always_inline]] inline bool fixaOperandos(double x, double y, OperandosInteiros& o) {
    return fixaOperandos(x, CASAS_DESCONHECIDAS, y, CASAS_DESCONHECIDAS, o);
}

// Results below this are made back into their own magnitude in places.
constexpr double LIMITE_RESULTADO_GUARDADO = 4.0;

// A whole number of places (below 2^64, or a double) divided by 10^15 as
// `comSinal` divides it: the extended division, rounded to 64 bits and then,
// stored as a double, to 53. (10^15 is exact in an extended float, as the
// table's power is.)
[[gnu::always_inline]] inline double quocienteEstendido(long double valor) {
    return static_cast<double>(valor / 1e15L);
}

// A magnitude of 15 places with its sign, as `comSinal` makes it.
//
// Results become operands, so a small one goes into the conversions at
// once: a double q below 4 made of valor / 10^15 (rounded to 64 bits and
// then to 53) lies within (1/2 + 2^-12) units of its last place, at most
// 2^-51, of that quotient: q * 10^15 within 0.23 of valor. Converting q
// back rounds its fraction times 10^15 (below 2^50) to 53 bits, off by at
// most 2^-4 more, and half up: valor again (the whole part is exact).
//
// When `casas` is given, that conversion goes there instead (0.0 has sign
// 1, as any converted 0.0), known from valor alone: the operation it is
// handed on to need not wait for the division, nor for the table. (Kept in
// the table as well, it was met again too soon after: the runs measured
// slower.) A later use converts the result again, and keeps it then.
[[gnu::always_inline]] inline double comSinalInteiro(uint8_t sinal, uint64_t valor, CasasReal* casas = nullptr) {
    if (valor == 0) {
        if (casas) *casas = 0;
        return 0.0;
    }
    const double magnitude = quocienteEstendido(static_cast<long double>(valor));
    const auto bits = std::bit_cast<uint64_t>(magnitude);
    // (The quotient is below 4 exactly when valor is below 4 * 10^15: the
    // test on valor keeps the division out of what `casas` waits for.)
    if (valor < static_cast<uint64_t>(LIMITE_RESULTADO_GUARDADO * 1e15)) {
        if (casas) *casas = valor | (sinal == 0 ? BIT_SINAL : 0);
        else entradaConversao(bits) = {bits, valor};
    } else if (casas) {
        *casas = CASAS_DESCONHECIDAS;
    }
    return sinal == 0 ? -magnitude : magnitude;
}

// a + b of two magnitudes with their signs, as `somaMagnitudes` does it.
[[gnu::always_inline]] inline double somaInteiros(uint8_t sinal, uint64_t valor, uint8_t outroSinal,
                                                       uint64_t outro, CasasReal* casas = nullptr) {
    if (sinal == outroSinal) return comSinalInteiro(sinal, valor + outro, casas);
    if (outro <= valor) return comSinalInteiro(sinal, valor - outro, casas);
    return comSinalInteiro(sinal == 0 ? 1 : 0, outro - valor, casas);
}

// The extended float 10^-15 that `reduz` multiplies by, as mantissa * 2^expoente:
// 2^113 / 10^15 rounded to nearest (never a tie: 10^15 has the factor 5^15),
// as the C library's powl gives it (a product off by it shows at once in the
// comparisons with the reference).
constexpr int EXPOENTE_UM_SOBRE_ESCALA = -113;
constexpr uint64_t MANTISSA_UM_SOBRE_ESCALA = [] {
    constexpr unsigned __int128 escala = 1000000000000000;
    constexpr unsigned __int128 numerador = static_cast<unsigned __int128>(1) << -EXPOENTE_UM_SOBRE_ESCALA;
    return static_cast<uint64_t>(numerador / escala + (2 * (numerador % escala) > escala ? 1 : 0));
}();
static_assert(MANTISSA_UM_SOBRE_ESCALA >> 63 == 1);

// A product of 65 to 128 bits rounded to 64 bits and then to 53, in one
// step: its top 64 bits t, truncated, rounded to 53 by the bit after them.
// Rounding to 64 bits first gives t or t + 1, and both round to 53 bits as
// t does unless the 11 bits dropped from t are 0x3FF or 0x400 (a midpoint
// of the 53 bits between t and t + 1, or at t): nothing there.
[[gnu::always_inline]] inline std::optional<Binario> arredonda64e53(unsigned __int128 n) {
    const auto alta = static_cast<uint64_t>(n >> 64);
    if (alta == 0) return std::nullopt;
    const int descartados = 64 - __builtin_clzll(alta);
    const auto truncado = static_cast<uint64_t>(n >> descartados);
    const uint64_t abaixo = truncado & 0x7FF;
    if (abaixo == 0x3FF || abaixo == 0x400) return std::nullopt;
    // (Rounding up from 2^53 - 1 gives a mantissa of 2^53: the same value.)
    return Binario{(truncado >> 11) + ((truncado >> 10) & 1), descartados + 11};
}

// The product of two magnitudes of 15 places reduced to 15 places, as the
// extended floats give it: the product rounded to 64 bits, times 10^-15
// rounded to 64 bits and then to a double (the reduced product, before the
// rounding half up to a whole number).
Binario produtoReduzido(uint64_t valor, uint64_t outro) {
    const Binario produto = arredonda64(static_cast<unsigned __int128>(valor) * outro);
    const unsigned __int128 reduzidoExato = static_cast<unsigned __int128>(produto.mantissa) * MANTISSA_UM_SOBRE_ESCALA;
    Binario reduzido;
    if (const std::optional<Binario> direto = arredonda64e53(reduzidoExato)) reduzido = *direto;
    else reduzido = arredonda53(arredonda64(reduzidoExato));
    reduzido.expoente += produto.expoente + EXPOENTE_UM_SOBRE_ESCALA;
    return reduzido;
}

// The same, the product's top 64 bits truncated in place of rounded: the
// rounded p is p' or p' + 1, so p * 10^-15 exceeds p' * 10^-15 by less than
// the 10^-15 mantissa, under two units of the top 64 bits of this product
// of two 64-bit numbers with their top bits set (from 2^126 on). With its
// own rounding to 64 bits the extended result lies from the truncated top
// t to t + 3, and all of those round to t's 53 bits unless t's 11 bits
// dropped are 0x3FD to 0x400 (a midpoint at or after t): SEM_INTEIRO for
// those, for the products that fit 64 bits and for results from 2^64 on
// (all worked out in full below).
[[gnu::always_inline]] inline uint64_t produtoInteiro(uint64_t valor, uint64_t outro) {
    const unsigned __int128 exato = static_cast<unsigned __int128>(valor) * outro;
    const auto alta = static_cast<uint64_t>(exato >> 64);
    if (alta == 0) [[unlikely]] return SEM_INTEIRO;
    const int descartados = 64 - __builtin_clzll(alta);
    const auto truncado = static_cast<uint64_t>(exato >> descartados);  // from 2^63
    const unsigned __int128 reduzidoExato = static_cast<unsigned __int128>(truncado) * MANTISSA_UM_SOBRE_ESCALA;
    const auto reduzidoAlto = static_cast<uint64_t>(reduzidoExato >> 64);  // from 2^62
    const int reduzidoDescartados = 64 - __builtin_clzll(reduzidoAlto);    // 63 or 64
    const auto topo = static_cast<uint64_t>(reduzidoExato >> reduzidoDescartados);
    if ((topo & 0x7FF) - 0x3FD <= 3) [[unlikely]] return SEM_INTEIRO;
    // (Rounding up from 2^53 - 1 gives a mantissa of 2^53: the same value.)
    const Binario reduzido{(topo >> 11) + ((topo >> 10) & 1),
                           reduzidoDescartados + 11 + descartados + EXPOENTE_UM_SOBRE_ESCALA};
    return arredondaMetadeParaCima(reduzido);
}

}  // namespace

namespace {

// a + b (a - b when `subtrai`) where a magnitude has 2^63 places or more
// (from 9223.37), so that the sum may pass 2^64: while both magnitudes and
// the sum stay below 2^64 (where the extended float holds them exactly),
// in whole numbers; the rest the extended way. Out of line, so that the
// frequent path keeps few registers.
[[gnu::noinline]] double somaGrande(double x, double y, OperandosInteiros o, bool subtrai) {
    if (subtrai) o.outroSinal = o.outroSinal == 0 ? 1 : 0;
    if (o.valor != SEM_INTEIRO && o.outro != SEM_INTEIRO) {
        if (o.sinal != o.outroSinal) return somaInteiros(o.sinal, o.valor, o.outroSinal, o.outro);
        if (uint64_t soma; !__builtin_add_overflow(o.valor, o.outro, &soma)) return comSinalInteiro(o.sinal, soma);
    }
    return subtrai ? subtraiRealEstendida(x, y) : somaRealEstendida(x, y);
}

}  // namespace

namespace {

// The rule's sum of x and y strays from their exact sum by the places'
// roundings of the operands (half a unit of the last place each, and a
// rounding of their fractions far below it) and the extended roundings of
// the magnitudes, of the sum and of its quotient by 10^15 (a unit in the
// last place of 64 bits each, where they round at all): less than `desvio`
// below. An exact sum further than that from every midpoint between
// doubles rounds to the same double as the rule's, the double sum: so for
// sums from MENOR_SOMA_DIRETA up, where the gaps between doubles are wide
// (nearly every sum there). False when the exact sum lies closer (or below
// that, or not finite).
constexpr double MENOR_SOMA_DIRETA = 256.0;
[[gnu::always_inline]] inline bool somaDireta(double x, double y, double& soma) {
    const double s = x + y;
    if (!(std::fabs(s) >= MENOR_SOMA_DIRETA) || !std::isfinite(s)) return false;
    // The exact sum is s + erro (two-sum).
    const double parteY = s - x;
    const double erro = (x - (s - parteY)) + (y - parteY);
    const double desvio = (std::fabs(x) + std::fabs(y)) * 0x1p-60 + 4e-15;
    // The exact sum lies within half a gap of s, which is the unit in the
    // last place of s but below a power of two, where it is half that.
    const uint64_t bits = std::bit_cast<uint64_t>(s);
    const uint64_t expoente = bits & 0x7ff0000000000000;
    const uint64_t meioIntervalo = ((bits & 0x000fffffffffffff) == 0 ? uint64_t{52 + 2} : uint64_t{52 + 1}) << 52;
    if (std::fabs(erro) + desvio >= std::bit_cast<double>(expoente - meioIntervalo)) return false;
    soma = s;
    return true;
}

// x + y (x - y when `subtrai`), with the conversions of x and y where they
// are known; the result's in `casas` when given.
[[gnu::always_inline]] inline double somaComCasas(double x, CasasReal casasX, double y, CasasReal casasY,
                                                  bool subtrai, CasasReal* casas = nullptr) {
    // (No conversion of a result from 4 up is kept: see comSinalInteiro.)
    if (double soma; somaDireta(x, subtrai ? -y : y, soma)) {
        if (casas) *casas = CASAS_DESCONHECIDAS;
        return soma;
    }
    if (OperandosInteiros o; fixaOperandos(x, casasX, y, casasY, o)) [[likely]] {
        return somaInteiros(o.sinal, o.valor, subtrai ? (o.outroSinal == 0 ? 1 : 0) : o.outroSinal, o.outro, casas);
    } else {
        if (casas) *casas = CASAS_DESCONHECIDAS;
        return somaGrande(x, y, o, subtrai);
    }
}

}  // namespace

double somaRealEmDouble(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return somaComCasas(junta(xBaixa, xAlta), CASAS_DESCONHECIDAS, junta(yBaixa, yAlta), CASAS_DESCONHECIDAS, false);
}

double subtraiRealEmDouble(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return somaComCasas(junta(xBaixa, xAlta), CASAS_DESCONHECIDAS, junta(yBaixa, yAlta), CASAS_DESCONHECIDAS, true);
}

RealComCasas somaEmCasas(double x, CasasReal casasX, double y, CasasReal casasY) {
    CasasReal casas;
    const double soma = somaComCasas(x, casasX, y, casasY, false, &casas);
    return {soma, casas};
}

RealComCasas subtraiEmCasas(double x, CasasReal casasX, double y, CasasReal casasY) {
    CasasReal casas;
    const double diferenca = somaComCasas(x, casasX, y, casasY, true, &casas);
    return {diferenca, casas};
}

namespace {

// The product of operands in whole numbers that the path above leaves,
// worked out in full. A reduced product t from 2^64 places on is whole as a
// double (a multiple of 2^11), so `reduz` keeps it as it is, and the result
// is t / 10^15 rounded to 64 bits and then to 53, as for any magnitude (no
// magnitude in places is kept for it). (Called as the last step, so that
// the frequent path keeps few registers.)
[[gnu::noinline]] double produtoPorExtenso(uint64_t valor, uint64_t outro, bool positivo) {
    const Binario reduzido = produtoReduzido(valor, outro);
    if (const uint64_t produto = arredondaMetadeParaCima(reduzido); produto != SEM_INTEIRO)
        return comSinalInteiro(positivo ? 1 : 0, produto);
    // t = mantissa * 2^expoente, exactly: from 2^64 places on, expoente is
    // from 11 up, and a double holds the power.
    const double potenciaDois = std::bit_cast<double>(static_cast<uint64_t>(1023 + reduzido.expoente) << 52);
    const double magnitude = quocienteEstendido(static_cast<long double>(reduzido.mantissa) * potenciaDois);
    return positivo ? magnitude : -magnitude;
}

// The product of two magnitudes in places below 2^64; its conversion in
// `casas` when given.
[[gnu::always_inline]] inline double produtoDeMagnitudes(const OperandosInteiros& o, CasasReal* casas = nullptr) {
    if (const uint64_t produto = produtoInteiro(o.valor, o.outro); produto != SEM_INTEIRO) [[likely]]
        return comSinalInteiro(o.sinal == o.outroSinal ? 1 : 0, produto, casas);
    if (casas) *casas = CASAS_DESCONHECIDAS;
    return produtoPorExtenso(o.valor, o.outro, o.sinal == o.outroSinal);
}

// x * y where a magnitude has 2^63 places or more: in whole numbers while
// both stay below 2^64, the rest the extended way. Out of line, as above.
[[gnu::noinline]] double produtoGrande(double x, double y, OperandosInteiros o) {
    if (o.valor == SEM_INTEIRO || o.outro == SEM_INTEIRO) return multiplicaRealEstendida(x, y);
    return produtoDeMagnitudes(o);
}

}  // namespace

namespace {

// x * y, with the conversions of x and y where they are known; the
// result's in `casas` when given.
[[gnu::always_inline]] inline double produtoComCasas(double x, CasasReal casasX, double y, CasasReal casasY,
                                                     CasasReal* casas = nullptr) {
    OperandosInteiros o;
    if (!fixaOperandos(x, casasX, y, casasY, o)) [[unlikely]] {
        if (casas) *casas = CASAS_DESCONHECIDAS;
        return produtoGrande(x, y, o);
    }
    return produtoDeMagnitudes(o, casas);
}

}  // namespace

double multiplicaRealEmDouble(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return produtoComCasas(junta(xBaixa, xAlta), CASAS_DESCONHECIDAS, junta(yBaixa, yAlta), CASAS_DESCONHECIDAS);
}

RealComCasas multiplicaEmCasas(double x, CasasReal casasX, double y, CasasReal casasY) {
    CasasReal casas;
    const double produto = produtoComCasas(x, casasX, y, casasY, &casas);
    return {produto, casas};
}

long double somaReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return somaRealEmDouble(xBaixa, xAlta, yBaixa, yAlta);
}

long double subtraiReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return subtraiRealEmDouble(xBaixa, xAlta, yBaixa, yAlta);
}

long double multiplicaReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return multiplicaRealEmDouble(xBaixa, xAlta, yBaixa, yAlta);
}

namespace {

// Quotients below this keep their whole part times 10^15 plus the places
// under 2^63.
constexpr double LIMITE_QUOCIENTE_INTEIRO = 8192.0;
// Fractions of the quotient from this up have at least 10 whole places.
constexpr double MENOR_FRACAO_INTEIRA = 0x1p-40;

// The quotient of two magnitudes of 15 places (the divisor not 0), in 15
// places, as the extended floats give it: the quotient rounded to 64 bits
// and then to a double; its fraction times 10^15 rounded to 64 bits, half
// up to a whole number (from 909 on, the extended test of the digit after
// the places is exactly that), added to the whole part times 10^15, all
// exact below 2^64. Nothing for large quotients and tiny fractions. (The
// magnitudes come as the extended floats that hold them.)
[[gnu::always_inline]] inline std::optional<uint64_t> quocienteInteiro(long double valor, long double divisor) {
    constexpr uint64_t cincoNa15 = 30517578125;  // 5^15
    constexpr uint64_t escala = 1000000000000000;
    const auto quociente = static_cast<double>(valor / divisor);
    if (!(quociente < LIMITE_QUOCIENTE_INTEIRO)) return std::nullopt;
    const auto inteira = static_cast<uint64_t>(quociente);
    const double fracao = quociente - static_cast<double>(inteira);
    if (fracao == 0.0) return inteira * escala;
    if (fracao < MENOR_FRACAO_INTEIRA) return std::nullopt;
    const auto bits = std::bit_cast<uint64_t>(fracao);
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    // fracao * 10^15 = mantissa * 5^15 * 2^(expoente - 1075 + 15), above 2^64
    // before the rounding (mantissa >= 2^52, 5^15 > 2^34).
    const Binario produto = arredonda64(static_cast<unsigned __int128>(mantissa) * cincoNa15);
    const int descartados = 1075 - 15 - static_cast<int>(bits >> 52) - produto.expoente;  // 14 to 54
    const uint64_t casas = (produto.mantissa >> descartados) + ((produto.mantissa >> (descartados - 1)) & 1);
    return inteira * escala + casas;
}

}  // namespace

namespace {

// x / y, with the conversions of x and y where they are known; the
// result's in `casas` when given.
[[gnu::always_inline]] inline double quocienteComCasas(double x, CasasReal casasX, double y, CasasReal casasY,
                                                       CasasReal* casas = nullptr) {
    OperandosInteiros o;
    if (fixaOperandos(x, casasX, y, casasY, o)) {
        if (o.outro != 0) {
            if (const std::optional<uint64_t> quociente =
                    quocienteInteiro(static_cast<long double>(o.valor), static_cast<long double>(o.outro)))
                return comSinalInteiro(o.sinal == o.outroSinal ? 1 : 0, *quociente, casas);
        }
    } else {
        // A magnitude from 2^63 places (a small quotient of it may still
        // have whole places): the magnitudes as the extended floats the
        // decimals hold, the ones known and the others made the extended
        // way.
        const auto magnitude = [](double real, uint64_t conhecida) {
            if (conhecida != SEM_INTEIRO) return static_cast<long double>(conhecida);
            uint8_t sinal;
            long double valor;
            fixaEstendido(CASAS_ARITMETICA_REAL, real, sinal, valor);
            return valor;
        };
        const long double outro = magnitude(y, o.outro);
        if (outro != 0) {
            if (const std::optional<uint64_t> quociente = quocienteInteiro(magnitude(x, o.valor), outro))
                return comSinalInteiro(o.sinal == o.outroSinal ? 1 : 0, *quociente, casas);
        }
    }
    if (casas) *casas = CASAS_DESCONHECIDAS;
    return divideRealEstendida(x, y);
}

}  // namespace

long double divideReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return quocienteComCasas(junta(xBaixa, xAlta), CASAS_DESCONHECIDAS, junta(yBaixa, yAlta), CASAS_DESCONHECIDAS);
}

RealComCasas divideEmCasas(double x, CasasReal casasX, double y, CasasReal casasY) {
    CasasReal casas;
    const double quociente = quocienteComCasas(x, casasX, y, casasY, &casas);
    return {quociente, casas};
}

namespace {

// A comparison of two reals at 5 places. The decimal comparisons order
// (sign, magnitude) pairs totally: a value with sign 1 above every one with
// sign 0 (so -0.000001 is below 0.0), larger magnitudes above among the
// positive and below among the negative. Reals far apart take their own
// order (ordemDireta); reals whose magnitudes in places fit 64 bits are
// compared as whole numbers; the others (not-a-numbers among them, which no
// order holds) by the decimal operator.
template <typename Relacao, typename RelacaoDecimal>
[[gnu::always_inline]] inline bool comparaReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta,
                                               Relacao relacao, RelacaoDecimal relacaoDecimal) {
    const double x = junta(xBaixa, xAlta);
    const double y = junta(yBaixa, yAlta);
    if (const int ordem = ordemDireta(x, y); ordem != 0)
        return relacao(ordem > 0 ? std::strong_ordering::greater : std::strong_ordering::less);
    uint8_t sinal, outroSinal;
    uint64_t valor, outro;
    if (fixaInteiro<CASAS_COMPARACAO_REAL>(x, sinal, valor) && fixaInteiro<CASAS_COMPARACAO_REAL>(y, outroSinal, outro)) {
        if (sinal != outroSinal) return relacao(sinal <=> outroSinal);
        return relacao(sinal == 1 ? valor <=> outro : outro <=> valor);
    }
    return relacaoDecimal(paraComparacao(xBaixa, xAlta), paraComparacao(yBaixa, yAlta));
}

}  // namespace

bool igualReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return comparaReal(
        xBaixa, xAlta, yBaixa, yAlta, [](std::strong_ordering o) { return o == 0; },
        [](const decimal& a, const decimal& b) { return a == b; });
}

bool menorReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return comparaReal(
        xBaixa, xAlta, yBaixa, yAlta, [](std::strong_ordering o) { return o < 0; },
        [](const decimal& a, const decimal& b) { return a < b; });
}

bool menorIgualReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return comparaReal(
        xBaixa, xAlta, yBaixa, yAlta, [](std::strong_ordering o) { return o <= 0; },
        [](const decimal& a, const decimal& b) { return a <= b; });
}

bool maiorReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return comparaReal(
        xBaixa, xAlta, yBaixa, yAlta, [](std::strong_ordering o) { return o > 0; },
        [](const decimal& a, const decimal& b) { return a > b; });
}

bool maiorIgualReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return comparaReal(
        xBaixa, xAlta, yBaixa, yAlta, [](std::strong_ordering o) { return o >= 0; },
        [](const decimal& a, const decimal& b) { return a >= b; });
}

int32_t realParaInteiro(double x) {
    // 2^63: the first magnitude a 64-bit integer cannot hold.
    constexpr double LIMITE_64_BITS = 9223372036854775808.0;
    if (!(std::fabs(x) < LIMITE_64_BITS)) return 0;
    const auto truncado = static_cast<int64_t>(x);
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(truncado)));
}

double truncaReal(double x) { return x < 0 ? -std::floor(-x) : std::floor(x); }

double arredondaReal(double x) { return std::floor(x + 0.5); }

std::optional<int32_t> inteiroDoReal(double inteiro) {
    // Written so that not a number fails both tests.
    if (!(inteiro >= -2147483648.0 && inteiro <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(inteiro);
}

std::optional<int32_t> inteiroEmPrecisaoSimples(double x) {
    // The first test also keeps values beyond the single-precision range
    // away from the conversion to float.
    if (!inteiroDoReal(truncaReal(x))) return std::nullopt;
    return inteiroDoReal(truncaReal(static_cast<float>(x)));
}

}  // namespace tabulix
