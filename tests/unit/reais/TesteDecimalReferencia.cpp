// The machine's real arithmetic against its reference (DecimalReferencia.h,
// the implementation before the fast paths): every operation and comparison
// must give the same bits over edge operands and over many random ones.
#include "DecimalReferencia.h"

#include "comum/Conversoes.h"
#include "comum/Decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace tabulix {
namespace {

struct Operandos {
    int32_t xBaixa, xAlta, yBaixa, yAlta;
};

Operandos operandos(double x, double y) {
    int32_t a[2];
    int32_t b[2];
    separaReal(x, a);
    separaReal(y, b);
    return {a[0], a[1], b[0], b[1]};
}

// The first operation whose result differs from the reference's, described;
// empty when all agree. The results are compared as the machine stores them:
// a double's bits.
std::string diferenca(double x, double y) {
    const auto [xb, xa, yb, ya] = operandos(x, y);
    std::ostringstream texto;
    texto.precision(17);
    const auto confere = [&](const char* nome, long double obtido, long double esperado) {
        const double o = static_cast<double>(obtido);
        const double e = static_cast<double>(esperado);
        if (std::bit_cast<uint64_t>(o) != std::bit_cast<uint64_t>(e))
            texto << nome << "(" << x << ", " << y << ") = " << o << ", referência " << e;
    };
    confere("soma", somaReal(xb, xa, yb, ya), referencia::somaReal(xb, xa, yb, ya));
    confere("subtração", subtraiReal(xb, xa, yb, ya), referencia::subtraiReal(xb, xa, yb, ya));
    confere("multiplicação", multiplicaReal(xb, xa, yb, ya), referencia::multiplicaReal(xb, xa, yb, ya));
    // What the machine stores, given as doubles.
    confere("soma em double", somaRealEmDouble(xb, xa, yb, ya), referencia::somaReal(xb, xa, yb, ya));
    confere("subtração em double", subtraiRealEmDouble(xb, xa, yb, ya), referencia::subtraiReal(xb, xa, yb, ya));
    confere("multiplicação em double", multiplicaRealEmDouble(xb, xa, yb, ya),
            referencia::multiplicaReal(xb, xa, yb, ya));
    // The machine never divides by 0.0: it stops the run first.
    if (y != 0.0) confere("divisão", divideReal(xb, xa, yb, ya), referencia::divideReal(xb, xa, yb, ya));
    const auto confereRelacao = [&](const char* nome, bool obtido, bool esperado) {
        if (obtido != esperado) texto << nome << "(" << x << ", " << y << ") = " << obtido;
    };
    confereRelacao("=", igualReal(xb, xa, yb, ya), referencia::igualReal(xb, xa, yb, ya));
    confereRelacao("<", menorReal(xb, xa, yb, ya), referencia::menorReal(xb, xa, yb, ya));
    confereRelacao("<=", menorIgualReal(xb, xa, yb, ya), referencia::menorIgualReal(xb, xa, yb, ya));
    confereRelacao(">", maiorReal(xb, xa, yb, ya), referencia::maiorReal(xb, xa, yb, ya));
    confereRelacao(">=", maiorIgualReal(xb, xa, yb, ya), referencia::maiorIgualReal(xb, xa, yb, ya));
    return texto.str();
}

// Values where the rounding of the places, the truncations and the
// conversions between double and extended change behaviour.
std::vector<double> operandosDeBorda() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    std::vector<double> valores = {
        0.0, 1.0, 0.5, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 0.7, 0.9999999999999999, 1.0000000000000002,
        1e-15, 4e-16, 4.9999999999999996e-16, 5e-16, 5.0000000000000004e-16, 6e-16, 1e-16, 1e-8, 1e-7,
        0.000005, 0.0000049999999, 0.0000050000001, 2.000005, 1.000005, 1.00001,
        0.999999999999999, 0.9999999999999995, 0.0000000000000015, 123456.789, 12345.678, 18446.0,
        18447.5, 9223.372036854775, 9999.999999999999, 1e15, 1e15 + 0.5, 4503599627370495.5,
        4503599627370496.0, 4503599627370497.0, 9007199254740993.0, 9.2233720368547758e18, 1e19, 1e20, 1e30,
        1e300, std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::epsilon(), inf,
        std::numeric_limits<double>::quiet_NaN(), 2147483647.0, 2147483648.5, 0.125, 2.675, 1.005,
    };
    const size_t originais = valores.size();
    for (size_t i = 0; i < originais; ++i) valores.push_back(-valores[i]);
    return valores;
}

TEST(DecimalReferencia, OperandosDeBordaDaoOsBitsDaReferencia) {
    const std::vector<double> valores = operandosDeBorda();
    for (double x : valores)
        for (double y : valores) {
            const std::string d = diferenca(x, y);
            ASSERT_TRUE(d.empty()) << d;
        }
}

// Random operands of three kinds: any bit pattern of a double; decimal
// numbers of up to 17 digits with the point anywhere (what programs
// compute with); results of the arithmetic fed back in, as a running
// program does.
TEST(DecimalReferencia, OperandosAleatoriosDaoOsBitsDaReferencia) {
    std::mt19937_64 gerador(20261214);
    constexpr int RODADAS = 1 << 18;
    std::uniform_int_distribution<int> casas(0, 20);
    std::uniform_int_distribution<int64_t> digitos(-99999999999999999, 99999999999999999);
    std::uniform_real_distribution<double> corrente(-1000.0, 1000.0);
    const auto decimalAleatorio = [&] {
        return static_cast<double>(digitos(gerador)) / std::pow(10.0, casas(gerador));
    };
    double acumulado = 1.0;
    for (int i = 0; i < RODADAS; ++i) {
        const double bits1 = std::bit_cast<double>(gerador());
        const double bits2 = std::bit_cast<double>(gerador());
        const double d1 = decimalAleatorio();
        const double d2 = decimalAleatorio();
        const double c = corrente(gerador);
        for (const auto& [x, y] : {std::pair{bits1, bits2}, std::pair{d1, d2}, std::pair{d1, bits2},
                                   std::pair{acumulado, c}, std::pair{c, acumulado}}) {
            const std::string d = diferenca(x, y);
            ASSERT_TRUE(d.empty()) << d;
        }
        const auto [ab, aa, cb, ca] = operandos(acumulado, c);
        switch (i % 4) {
        case 0: acumulado = static_cast<double>(somaReal(ab, aa, cb, ca)); break;
        case 1: acumulado = static_cast<double>(multiplicaReal(ab, aa, cb, ca)); break;
        case 2: acumulado = static_cast<double>(subtraiReal(ab, aa, cb, ca)); break;
        default:
            if (c != 0.0) acumulado = static_cast<double>(divideReal(ab, aa, cb, ca));
            break;
        }
        if (!std::isfinite(acumulado) || std::fabs(acumulado) > 1e12) acumulado = c;
    }
}

// Operands near the roundings the places make: a half at the sixteenth or
// the sixth place (the ties of the half-up rounding), and the doubles a few
// units in the last place around them, for whole parts of every size up to
// past the largest the places of a 64-bit magnitude hold.
TEST(DecimalReferencia, OperandosPertoDosEmpatesDaoOsBitsDaReferencia) {
    std::mt19937_64 gerador(7081);
    constexpr int RODADAS = 1 << 17;
    std::uniform_int_distribution<int> expoenteInteira(-1, 15);
    std::uniform_int_distribution<int64_t> casasAleatorias(0, 999999999999999);
    std::uniform_int_distribution<int> vizinho(-3, 3);
    std::uniform_int_distribution<int> escolha(0, 3);
    const auto pertoDeEmpate = [&] {
        const int e = expoenteInteira(gerador);
        const double inteira = e < 0 ? 0.0 : std::floor(std::ldexp(1.0, e) * std::generate_canonical<double, 53>(gerador));
        double x;
        switch (escolha(gerador)) {
        case 0: x = inteira + (static_cast<double>(casasAleatorias(gerador)) + 0.5) * 1e-15; break;
        case 1: x = inteira + (static_cast<double>(casasAleatorias(gerador) % 100000) + 0.5) * 1e-5; break;
        case 2: x = inteira + static_cast<double>(casasAleatorias(gerador)) / 1e15; break;
        default: x = 18445.0 + (std::generate_canonical<double, 53>(gerador) * 3); break;
        }
        for (int passos = vizinho(gerador); passos != 0; passos += passos > 0 ? -1 : 1)
            x = std::nextafter(x, passos > 0 ? INFINITY : 0.0);
        return escolha(gerador) == 0 ? -x : x;
    };
    for (int i = 0; i < RODADAS; ++i) {
        const double x = pertoDeEmpate();
        const double y = pertoDeEmpate();
        const std::string d = diferenca(x, y);
        ASSERT_TRUE(d.empty()) << d;
    }
}

// Products in whole numbers: the exact product's top 64 bits times 10^-15,
// rounded to 53 bits. Programs multiply values of every size with full
// fractions; about one product in 500 has a top whose bits dropped lie next
// to a 53-bit midpoint, and is worked out in full; results from 2^63
// places (9223.37) on are divided back without a magnitude. Millions of such
// products, of both signs and with results on both sides of 2^53 and 2^63
// places, must give the reference's bits.
TEST(DecimalReferencia, ProdutosDaoOsBitsDaReferencia) {
    std::mt19937_64 gerador(1214);
    constexpr int RODADAS = 1 << 21;
    std::uniform_int_distribution<int> expoente(-12, 10);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    const auto operando = [&] {
        const double x = std::ldexp(mantissa(gerador), expoente(gerador));
        return (gerador() & 1) != 0 ? -x : x;
    };
    for (int i = 0; i < RODADAS; ++i) {
        const auto [xb, xa, yb, ya] = operandos(operando(), operando());
        const double obtido = multiplicaRealEmDouble(xb, xa, yb, ya);
        const auto esperado = static_cast<double>(referencia::multiplicaReal(xb, xa, yb, ya));
        ASSERT_EQ(std::bit_cast<uint64_t>(obtido), std::bit_cast<uint64_t>(esperado))
            << std::hexfloat << juntaReal(xb, xa) << " * " << juntaReal(yb, ya);
    }
}

// Quotients at the edges of the whole-number division: whole quotients,
// quotients around 8192 (where the whole part times 10^15 leaves 63 bits),
// fractions around 2^-40 and below, places that end in a half, and every
// sign.
TEST(DecimalReferencia, DivisoesNasBordasDoQuocienteDaoOsBitsDaReferencia) {
    std::mt19937_64 gerador(1612);
    constexpr int RODADAS = 1 << 16;
    std::uniform_real_distribution<double> divisores(-50.0, 50.0);
    std::uniform_int_distribution<int> forma(0, 5);
    std::uniform_int_distribution<int64_t> casas(0, 999999999999999);
    std::uniform_int_distribution<int> vizinho(-2, 2);
    for (int i = 0; i < RODADAS; ++i) {
        const double y = divisores(gerador);
        double quociente;
        switch (forma(gerador)) {
        case 0: quociente = std::floor(divisores(gerador) * 100); break;
        case 1: quociente = 8192.0 + divisores(gerador) * 1e-3; break;
        case 2: quociente = std::ldexp(1.0 + divisores(gerador) / 100, -40 + vizinho(gerador)); break;
        case 3: quociente = (static_cast<double>(casas(gerador)) + 0.5) * 1e-15; break;
        case 4: quociente = std::floor(divisores(gerador)) + (static_cast<double>(casas(gerador)) + 0.5) * 1e-15; break;
        default: quociente = divisores(gerador) * 1e-12; break;
        }
        double x = quociente * y;
        for (int passos = vizinho(gerador); passos != 0; passos += passos > 0 ? -1 : 1)
            x = std::nextafter(x, passos > 0 ? INFINITY : -INFINITY);
        const std::string d = diferenca(x, y);
        ASSERT_TRUE(d.empty()) << d;
    }
}

// Divisors too large for a magnitude of 64 bits (from 18446.7) with
// dividends that have one: a step divided by a distance cubed. The divisor
// is then taken as the extended float the decimal holds.
TEST(DecimalReferencia, DivisoesPorDivisoresGrandesDaoOsBitsDaReferencia) {
    std::mt19937_64 gerador(1812);
    constexpr int RODADAS = 1 << 17;
    std::uniform_real_distribution<double> dividendos(-20.0, 20.0);
    std::uniform_real_distribution<double> expoentes(13.0, 80.0);
    std::uniform_int_distribution<int> vizinho(-2, 2);
    for (int i = 0; i < RODADAS; ++i) {
        double y = std::exp2(expoentes(gerador));
        if (i % 3 == 0) y = std::floor(y);
        if (i % 2 == 0) y = -y;
        for (int passos = vizinho(gerador); passos != 0; passos += passos > 0 ? -1 : 1)
            y = std::nextafter(y, passos > 0 ? INFINITY : -INFINITY);
        const double x = i % 5 == 0 ? 0.01 : dividendos(gerador);
        const auto [xb, xa, yb, ya] = operandos(x, y);
        const auto obtido = static_cast<double>(divideReal(xb, xa, yb, ya));
        const auto esperado = static_cast<double>(referencia::divideReal(xb, xa, yb, ya));
        ASSERT_EQ(std::bit_cast<uint64_t>(obtido), std::bit_cast<uint64_t>(esperado)) << std::hexfloat << x << " / " << y;
    }
}

// A small result is kept at once as the conversion of its own bits, for
// the operation that takes it as an operand: results fed straight back
// must give the reference's bits, with magnitudes on both sides of the
// largest kept (4), products aimed just below and above it and around
// 2^53 places (9.007199254740992, from where the places are no double),
// and places ending in a half.
TEST(DecimalReferencia, ResultadosReusadosComoOperandosDaoOsBitsDaReferencia) {
    std::mt19937_64 gerador(1412);
    constexpr int RODADAS = 1 << 17;
    std::uniform_real_distribution<double> pequeno(-16.0, 16.0);
    std::uniform_int_distribution<int> forma(0, 5);
    std::uniform_int_distribution<int64_t> casas(0, 999999999999999);
    std::uniform_int_distribution<int> vizinho(-40, 40);
    double x = 1.5;
    for (int i = 0; i < RODADAS; ++i) {
        double y;
        switch (forma(gerador)) {
        case 0: y = pequeno(gerador); break;
        case 1: y = (static_cast<double>(casas(gerador)) + 0.5) * 1e-15; break;
        case 2: y = std::nextafter(4.0, 0.0) / x; break;
        case 3: y = (4.0 + vizinho(gerador) * 1e-15) / x; break;
        case 4: y = (9.007199254740992 + vizinho(gerador) * 1e-15) / x; break;
        default: y = std::floor(pequeno(gerador)) + (static_cast<double>(casas(gerador)) + 0.5) * 1e-15; break;
        }
        const std::string d = diferenca(x, y);
        ASSERT_TRUE(d.empty()) << d;
        const auto [xb, xa, yb, ya] = operandos(x, y);
        switch (i % 4) {
        case 0: x = multiplicaRealEmDouble(xb, xa, yb, ya); break;
        case 1: x = somaRealEmDouble(xb, xa, yb, ya); break;
        case 2: x = subtraiRealEmDouble(xb, xa, yb, ya); break;
        default: x = y != 0.0 ? static_cast<double>(divideReal(xb, xa, yb, ya)) : x; break;
        }
        // The next pass takes the result as its first operand; one far
        // off the small range starts over.
        if (!(std::fabs(x) > 1e-3 && std::fabs(x) < 16.0)) x = pequeno(gerador);
    }
}

// The conversions of the operands are kept between operations, keyed by
// the real without its sign: the same few values met again and again, with
// either sign, mixed with values too large to keep, must still give the
// reference's bits; and so must two threads computing at once.
TEST(DecimalReferencia, OperandosRepetidosDaoOsBitsDaReferencia) {
    const auto confere = [](uint64_t semente) {
        std::mt19937_64 gerador(semente);
        std::vector<double> poucos = {0.0, 0.01, 1.0 / 3, 2.5, 18446.5, 1e20, 1e-16};
        std::uniform_real_distribution<double> novo(-10.0, 10.0);
        for (int i = 0; i < 8; ++i) poucos.push_back(novo(gerador));
        std::uniform_int_distribution<size_t> indice(0, poucos.size() - 1);
        std::uniform_int_distribution<int> sinal(0, 1);
        std::string primeiraDiferenca;
        for (int i = 0; i < (1 << 15) && primeiraDiferenca.empty(); ++i) {
            const double x = sinal(gerador) != 0 ? -poucos[indice(gerador)] : poucos[indice(gerador)];
            const double y = sinal(gerador) != 0 ? -poucos[indice(gerador)] : poucos[indice(gerador)];
            primeiraDiferenca = diferenca(x, y);
        }
        return primeiraDiferenca;
    };
    EXPECT_EQ(confere(1), "");
    std::string emOutraLinha;
    std::thread outra([&] { emOutraLinha = confere(2); });
    const std::string nestaLinha = confere(3);
    outra.join();
    EXPECT_EQ(emOutraLinha, "");
    EXPECT_EQ(nestaLinha, "");
}

}  // namespace
}  // namespace tabulix
