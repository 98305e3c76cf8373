// The real arithmetic as it stood before its fast paths: the reference the
// machine's arithmetic must match bit for bit (TesteDecimal.cpp compares
// them over edge and random operands). Kept verbatim; only the namespace
// differs.
#pragma once

#include "comum/Conversoes.h"
#include "comum/Decimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tabulix::referencia {

using tabulix::CASAS_ARITMETICA_REAL;
using tabulix::CASAS_COMPARACAO_REAL;

inline long double potenciaDez(int32_t n);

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

// The first digit of a fraction (0 <= fracao < 1) decides the rounding: up
// from 5. The digit is computed in the precision the fraction has.
inline bool arredondaParaCima(double fracao) { return std::trunc(fracao * 10.0) > 4; }
inline bool arredondaParaCima(long double fracao) { return std::trunc(fracao * 10.0L) > 4; }

// modf of a double: the fraction of a finite double, x minus its truncation,
// is exact, so the subtraction gives modf's own answer without the call.
double separa(double x, double* parteInteira) {
    if (!std::isfinite(x)) return std::modf(x, parteInteira);
    *parteInteira = std::trunc(x);
    return x - *parteInteira;
}

}  // namespace

inline long double potenciaDez(int32_t n) {
    static const TabelaPotencias tabela;
    if (n >= -MAIOR_EXPOENTE_TABELA && n <= MAIOR_EXPOENTE_TABELA)
        return tabela.valores[static_cast<size_t>(n + MAIOR_EXPOENTE_TABELA)];
    return std::pow(10.0L, static_cast<long double>(n));
}

inline decimal::decimal(uint16_t casasDecimais, double x) : sinal(x < 0.0 ? 0 : 1), casas(casasDecimais) {
    double parteInteira;
    const double fracao = separa(std::fabs(x), &parteInteira);
    const long double escala = potenciaDez(casas);
    valor = static_cast<long double>(parteInteira) * escala;
    // The places kept of the fraction, rounded to double, and what is left of it.
    const auto casasFracao = static_cast<double>(fracao * escala);
    double inteirasFracao;
    const double resto = separa(casasFracao, &inteirasFracao);
    valor += inteirasFracao;
    if (arredondaParaCima(resto)) valor += 1;
}

inline long double decimal::paraLongDouble() const {
    if (valor == 0) return 0.0L;
    const long double magnitude = valor / potenciaDez(casas);
    return sinal == 0 ? -magnitude : magnitude;
}

inline void decimal::normaliza(uint16_t n) {
    if (n > casas) {
        valor *= potenciaDez(n - casas);
    } else if (n < casas) {
        const auto t = static_cast<double>(valor * potenciaDez(n - casas));
        double parteInteira;
        const double fracao = separa(t, &parteInteira);
        valor = parteInteira;
        if (arredondaParaCima(fracao)) valor += 1;
    }
    casas = n;
}

inline decimal& decimal::operator+=(const decimal& b) {
    const uint16_t casasOriginais = casas;
    decimal outro = b;
    if (casas < outro.casas) normaliza(outro.casas);
    else if (outro.casas < casas) outro.normaliza(casas);
    if (sinal == outro.sinal) {
        valor += outro.valor;
    } else if (outro.valor < valor) {
        valor -= outro.valor;
    } else if (outro.valor == valor) {
        // Equal magnitudes of opposite signs: zero, with the sign of this one.
        valor = 0;
    } else {
        valor = outro.valor - valor;
        sinal = sinal == 0 ? 1 : 0;
    }
    normaliza(casasOriginais);
    return *this;
}

inline decimal& decimal::operator-=(const decimal& b) {
    decimal oposto = b;
    oposto.sinal = oposto.sinal == 0 ? 1 : 0;
    return *this += oposto;
}

inline decimal& decimal::operator*=(const decimal& b) {
    const uint16_t casasOriginais = casas;
    valor *= b.valor;
    casas = static_cast<uint16_t>(casas + b.casas);
    normaliza(casasOriginais);
    sinal = sinal == b.sinal ? 1 : 0;
    return *this;
}

inline decimal& decimal::operator/=(const decimal& b) {
    const uint16_t casasOriginais = casas;
    decimal divisor = b;
    const uint16_t maiorCasas = std::max(casas, divisor.casas);
    normaliza(maiorCasas);
    divisor.normaliza(maiorCasas);
    const auto quociente = static_cast<double>(valor / divisor.valor);
    double parteInteira;
    const double fracao = separa(quociente, &parteInteira);
    const long double escala = potenciaDez(casas);
    long double inteirasFracao;
    const long double resto = std::modf(fracao * escala, &inteirasFracao);
    valor = parteInteira * escala + inteirasFracao;
    if (arredondaParaCima(resto)) valor += 1;
    sinal = sinal == divisor.sinal ? 1 : 0;
    normaliza(casasOriginais);
    return *this;
}

inline bool operator==(const decimal& a, const decimal& b) {
    if (a.sinal != b.sinal) return false;
    const uint16_t maiorCasas = std::max(a.casas, b.casas);
    decimal x = a;
    decimal y = b;
    x.normaliza(maiorCasas);
    y.normaliza(maiorCasas);
    return x.valor == y.valor;
}

inline bool operator>(const decimal& a, const decimal& b) {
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

inline long double somaReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return (paraAritmetica(xBaixa, xAlta) + paraAritmetica(yBaixa, yAlta)).paraLongDouble();
}

inline long double subtraiReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return (paraAritmetica(xBaixa, xAlta) - paraAritmetica(yBaixa, yAlta)).paraLongDouble();
}

inline long double multiplicaReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return (paraAritmetica(xBaixa, xAlta) * paraAritmetica(yBaixa, yAlta)).paraLongDouble();
}

inline long double divideReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    const decimal divisor = paraAritmetica(yBaixa, yAlta);
    // A fixed-point divisor of 0 would give an infinity, or not a number for
    // a dividend that rounds to 0 as well.
    if (divisor.valor == 0) {
        return static_cast<long double>(juntaReal(xBaixa, xAlta)) / juntaReal(yBaixa, yAlta);
    }
    return (paraAritmetica(xBaixa, xAlta) / divisor).paraLongDouble();
}

inline bool igualReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return paraComparacao(xBaixa, xAlta) == paraComparacao(yBaixa, yAlta);
}

inline bool menorReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return paraComparacao(xBaixa, xAlta) < paraComparacao(yBaixa, yAlta);
}

inline bool menorIgualReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return paraComparacao(xBaixa, xAlta) <= paraComparacao(yBaixa, yAlta);
}

inline bool maiorReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return paraComparacao(xBaixa, xAlta) > paraComparacao(yBaixa, yAlta);
}

inline bool maiorIgualReal(int32_t xBaixa, int32_t xAlta, int32_t yBaixa, int32_t yAlta) {
    return paraComparacao(xBaixa, xAlta) >= paraComparacao(yBaixa, yAlta);
}

}  // namespace tabulix::referencia
