// The fixed-point numbers of the machine's real arithmetic (see Decimal.h).
#include "comum/Decimal.h"

#include "comum/Conversoes.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// A real as a number of `casas` places: its sign and magnitude (the
// constructor's work, shared by the machine's operations below).
[[gnu::always_inline]] inline void fixa(uint16_t casas, double x, uint8_t& sinal, long double& valor) {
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
    const auto quociente = static_cast<double>(valor / divisor.valor);
    double parteInteira;
    const double fracao = separa(quociente, &parteInteira);
    const long double escala = potencia(casas);
    long double inteirasFracao;
    const long double resto = std::modf(fracao * escala, &inteirasFracao);
    valor = parteInteira * escala + inteirasFracao;
    if (arredondaParaCima(resto)) valor += 1;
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

namespace {

decimal paraAritmetica(int32_t baixa, int32_t alta) { return decimal(CASAS_ARITMETICA_REAL, juntaReal(baixa, alta)); }
decimal paraComparacao(int32_t baixa, int32_t alta) { return decimal(CASAS_COMPARACAO_REAL, juntaReal(baixa, alta)); }

}  // namespace

// The three frequent operations of the machine, on operands of 15 places
// each: what the `decimal` operators do, without the copies and the
// normalisations that change nothing.
long double somaReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    uint8_t sinal, outroSinal;
    long double valor, outro;
    fixa(CASAS_ARITMETICA_REAL, juntaReal(xBaixa, xAlta), sinal, valor);
    fixa(CASAS_ARITMETICA_REAL, juntaReal(yBaixa, yAlta), outroSinal, outro);
    somaMagnitudes(sinal, valor, outroSinal, outro);
    return comSinal(sinal, valor, CASAS_ARITMETICA_REAL);
}

long double subtraiReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    uint8_t sinal, outroSinal;
    long double valor, outro;
    fixa(CASAS_ARITMETICA_REAL, juntaReal(xBaixa, xAlta), sinal, valor);
    fixa(CASAS_ARITMETICA_REAL, juntaReal(yBaixa, yAlta), outroSinal, outro);
    somaMagnitudes(sinal, valor, outroSinal == 0 ? 1 : 0, outro);
    return comSinal(sinal, valor, CASAS_ARITMETICA_REAL);
}

long double multiplicaReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    uint8_t sinal, outroSinal;
    long double valor, outro;
    fixa(CASAS_ARITMETICA_REAL, juntaReal(xBaixa, xAlta), sinal, valor);
    fixa(CASAS_ARITMETICA_REAL, juntaReal(yBaixa, yAlta), outroSinal, outro);
    valor = reduz(valor * outro, CASAS_ARITMETICA_REAL);
    return comSinal(sinal == outroSinal ? 1 : 0, valor, CASAS_ARITMETICA_REAL);
}

long double divideReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    const decimal divisor = paraAritmetica(yBaixa, yAlta);
    // A fixed-point divisor of 0 would give an infinity, or not a number for
    // a dividend that rounds to 0 as well.
    if (divisor.valor == 0) {
        return static_cast<long double>(juntaReal(xBaixa, xAlta)) / juntaReal(yBaixa, yAlta);
    }
    return (paraAritmetica(xBaixa, xAlta) / divisor).paraLongDouble();
}

bool igualReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return paraComparacao(xBaixa, xAlta) == paraComparacao(yBaixa, yAlta);
}

bool menorReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return paraComparacao(xBaixa, xAlta) < paraComparacao(yBaixa, yAlta);
}

bool menorIgualReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return paraComparacao(xBaixa, xAlta) <= paraComparacao(yBaixa, yAlta);
}

bool maiorReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return paraComparacao(xBaixa, xAlta) > paraComparacao(yBaixa, yAlta);
}

bool maiorIgualReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return paraComparacao(xBaixa, xAlta) >= paraComparacao(yBaixa, yAlta);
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

int32_t inteiroEmPrecisaoSimples(double x) {
    // 2^63: from this magnitude on a real has no 64-bit truncation.
    constexpr double LIMITE_64_BITS = 9223372036854775808.0;
    if (!(std::fabs(x) < LIMITE_64_BITS)) return realParaInteiro(x);
    return realParaInteiro(static_cast<float>(x));
}

}  // namespace tabulix
