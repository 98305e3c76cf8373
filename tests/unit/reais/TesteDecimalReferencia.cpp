// The machine's real arithmetic against its reference (DecimalReferencia.h,
// the implementation before the fast paths) and against its own path
// through extended floats alone (somaRealEstendida...): every operation and
// comparison must give the same bits over edge operands, operands built on
// and around the roundings of the places, and many random ones.
#include "DecimalReferencia.h"

#include "comum/Conversoes.h"
#include "comum/Decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <thread>
#include <tuple>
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

// The first operation whose result differs from the one it must equal,
// described; empty when all agree: the machine's operations against the
// path through extended floats alone, and that path against the reference.
// The results are compared as the machine stores them: a double's bits.
std::string diferenca(double x, double y) {
    const auto [xb, xa, yb, ya] = operandos(x, y);
    std::ostringstream texto;
    texto.precision(17);
    const auto confere = [&](const char* nome, long double obtido, long double esperado) {
        const double o = static_cast<double>(obtido);
        const double e = static_cast<double>(esperado);
        if (std::bit_cast<uint64_t>(o) != std::bit_cast<uint64_t>(e))
            texto << nome << "(" << x << ", " << y << ") = " << o << ", esperado " << e << "; ";
    };
    const double soma = somaRealEstendida(x, y);
    const double diferencaReal = subtraiRealEstendida(x, y);
    const double produto = multiplicaRealEstendida(x, y);
    confere("soma estendida", soma, referencia::somaReal(xb, xa, yb, ya));
    confere("subtração estendida", diferencaReal, referencia::subtraiReal(xb, xa, yb, ya));
    confere("multiplicação estendida", produto, referencia::multiplicaReal(xb, xa, yb, ya));
    confere("soma", somaReal(xb, xa, yb, ya), soma);
    confere("subtração", subtraiReal(xb, xa, yb, ya), diferencaReal);
    confere("multiplicação", multiplicaReal(xb, xa, yb, ya), produto);
    // What the machine stores, given as doubles.
    confere("soma em double", somaRealEmDouble(xb, xa, yb, ya), soma);
    confere("subtração em double", subtraiRealEmDouble(xb, xa, yb, ya), diferencaReal);
    confere("multiplicação em double", multiplicaRealEmDouble(xb, xa, yb, ya), produto);
    // The machine never divides by 0.0: it stops the run first.
    if (y != 0.0) {
        const double quociente = divideRealEstendida(x, y);
        confere("divisão estendida", quociente, referencia::divideReal(xb, xa, yb, ya));
        confere("divisão", divideReal(xb, xa, yb, ya), quociente);
    }
    const auto confereRelacao = [&](const char* nome, bool obtido, bool esperado) {
        if (obtido != esperado) texto << nome << "(" << x << ", " << y << ") = " << obtido << "; ";
    };
    // The comparisons on decimals made through extended floats alone.
    const decimal a = decimalEstendido(CASAS_COMPARACAO_REAL, x);
    const decimal b = decimalEstendido(CASAS_COMPARACAO_REAL, y);
    confereRelacao("= estendido", a == b, referencia::igualReal(xb, xa, yb, ya));
    confereRelacao("< estendido", a < b, referencia::menorReal(xb, xa, yb, ya));
    confereRelacao("> estendido", a > b, referencia::maiorReal(xb, xa, yb, ya));
    confereRelacao("<= estendido", a <= b, referencia::menorIgualReal(xb, xa, yb, ya));
    confereRelacao(">= estendido", a >= b, referencia::maiorIgualReal(xb, xa, yb, ya));
    confereRelacao("=", igualReal(xb, xa, yb, ya), a == b);
    confereRelacao("<", menorReal(xb, xa, yb, ya), a < b);
    confereRelacao("<=", menorIgualReal(xb, xa, yb, ya), a <= b);
    confereRelacao(">", maiorReal(xb, xa, yb, ya), a > b);
    confereRelacao(">=", maiorIgualReal(xb, xa, yb, ya), a >= b);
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

// Pairs a few units of the fifth place apart, around the ties of that
// place's rounding and the doubles a few units in the last place around
// them: where the comparisons stop telling reals by their order alone.
TEST(DecimalReferencia, ComparacoesDeReaisProximosDaoAsDaReferencia) {
    std::mt19937_64 gerador(1512);
    constexpr int RODADAS = 1 << 17;
    std::uniform_int_distribution<int> expoenteInteira(-1, 44);
    std::uniform_int_distribution<int> unidades(-6, 6);
    std::uniform_int_distribution<int> vizinho(-3, 3);
    std::uniform_int_distribution<int> escolha(0, 3);
    const auto desloca = [&](double x) {
        for (int passos = vizinho(gerador); passos != 0; passos += passos > 0 ? -1 : 1)
            x = std::nextafter(x, passos > 0 ? INFINITY : -INFINITY);
        return x;
    };
    for (int i = 0; i < RODADAS; ++i) {
        const int e = expoenteInteira(gerador);
        const double inteira = e < 0 ? 0.0 : std::floor(std::ldexp(1.0, e) * std::generate_canonical<double, 53>(gerador));
        const double x = desloca(inteira + std::floor(std::generate_canonical<double, 53>(gerador) * 1e5) * 1e-5 +
                                 (escolha(gerador) == 0 ? 0.5e-5 : 0.0));
        const double y = desloca(x + unidades(gerador) * 0.5e-5);
        for (const auto& [a, b] : {std::pair{x, y}, std::pair{-x, y}, std::pair{x, -y}, std::pair{-x, -y}}) {
            const std::string d = diferenca(a, b);
            ASSERT_TRUE(d.empty()) << d;
        }
    }
}

// The real nearest m / 10^15: below 4 * 10^15 its magnitude in places is m
// again, and within a unit of it up to 8 * 10^15.
double deCasas(uint64_t m) { return static_cast<double>(static_cast<long double>(m) / 1e15L); }

// a^-1 modulo 10^15, for a prime to 10.
uint64_t inversoModulo(uint64_t a) {
    constexpr __int128 modulo = 1000000000000000;
    __int128 r0 = modulo, r1 = static_cast<__int128>(a % 1000000000000000), t0 = 0, t1 = 1;
    while (r1 != 0) {
        const __int128 q = r0 / r1;
        std::tie(r0, r1) = std::pair{r1, r0 - q * r1};
        std::tie(t0, t1) = std::pair{t1, t0 - q * t1};
    }
    return static_cast<uint64_t>(((t0 % modulo) + modulo) % modulo);
}

// Operands built where the rule's roundings decide, each family a way of
// making pairs; every pair, with every sign, must give the same bits on the
// fast paths, on the extended path and in the reference.
TEST(DecimalReferencia, OperandosConstruidosNasFronteirasDaoOsBitsDaReferencia) {
    std::mt19937_64 gerador(2112);
    constexpr int PARES_POR_FAMILIA = 1 << 14;
    const auto inteiro = [&](uint64_t limite) { return std::uniform_int_distribution<uint64_t>(0, limite)(gerador); };
    const auto vizinho = [&] { return static_cast<int64_t>(inteiro(8)) - 4; };
    const struct {
        const char* nome;
        std::function<std::pair<double, double>()> par;
    } familias[] = {
        // x * y whose exact places end in a half, or a few units of the
        // sixteenth place around one: X * Y = r (mod 10^15) for r around
        // 5 * 10^14, with X prime to 10; products on both sides of 2^53
        // places (9.007).
        {"produtos num empate", [&] {
             uint64_t x = inteiro(3000000000000000) | 1;
             if (x % 5 == 0) x += 2;
             const auto r = static_cast<uint64_t>(500000000000000 + vizinho());
             const uint64_t y = static_cast<uint64_t>(static_cast<unsigned __int128>(r) * inversoModulo(x) %
                                                      1000000000000000) +
                                inteiro(3) * 1000000000000000;
             return std::pair{deCasas(x), deCasas(y)};
         }},
        // x / 2^a whose quotient in places is an odd number of halves, or a
        // few places off one.
        {"quocientes num empate", [&] {
             const int a = static_cast<int>(inteiro(12)) + 1;
             const uint64_t x = (2 * inteiro(1000000) + 1) * (uint64_t{1} << (a - 1));
             return std::pair{deCasas(x + static_cast<uint64_t>(vizinho())), std::ldexp(1.0, a)};
         }},
        // x + y whose places, divided by 10^15 in extended precision, lie
        // at or next to a midpoint between two doubles (the 11 bits the
        // double drops are 0x3FF to 0x401), which the rounding to a double
        // after the extended one decides; sums of every size up to 4.
        {"somas no meio de dois doubles", [&] {
             for (;;) {
                 uint64_t limite = 4;
                 for (auto k = inteiro(15); k > 0; --k) limite *= 10;
                 const uint64_t soma = inteiro(limite - 1) + 1;
                 const long double q = static_cast<long double>(soma) / 1e15L;
                 uint64_t mantissa;
                 static_assert(sizeof(long double) >= 10);
                 std::memcpy(&mantissa, &q, sizeof mantissa);
                 if ((mantissa & 0x7FF) - 0x3FF > 2) continue;
                 const uint64_t parte = inteiro(soma);
                 return std::pair{deCasas(parte), deCasas(soma - parte)};
             }
         }},
        // Results of a few places, down to the last (from about 10^-8 on,
        // the quotient by 10^15 is tiny beside its terms).
        {"resultados minúsculos", [&] {
             const double x = deCasas(inteiro(100000000));
             return std::pair{x, inteiro(1) != 0 ? deCasas(inteiro(1000000000000000)) : x};
         }},
        // Whole numbers, small and past 2^53 and 10^15.
        {"inteiros", [&] {
             const auto grande = [&] {
                 const int e = static_cast<int>(inteiro(60));
                 return std::ldexp(static_cast<double>(inteiro(uint64_t{1} << 20)), e);
             };
             return std::pair{inteiro(1) != 0 ? static_cast<double>(inteiro(100000)) : grande(), grande()};
         }},
        // Powers of ten, and the doubles next to them.
        {"potências de dez", [&] {
             const auto potencia = [&] {
                 double p = std::pow(10.0, static_cast<int>(inteiro(50)) - 25);
                 for (int64_t passos = vizinho() / 2; passos != 0; passos += passos > 0 ? -1 : 1)
                     p = std::nextafter(p, passos > 0 ? INFINITY : 0.0);
                 return p;
             };
             return std::pair{potencia(), potencia()};
         }},
        // Subnormals and the smallest normals, with ordinary values.
        {"subnormais", [&] {
             const double pequeno = std::bit_cast<double>(inteiro((uint64_t{1} << 53) - 1));
             return std::pair{pequeno, inteiro(1) != 0 ? pequeno : static_cast<double>(inteiro(1000)) / 7};
         }},
        // Magnitudes whose places pass 2^63 and 2^64 (9223.37 and 18446.74),
        // where sums and products leave 64 bits.
        {"perto de 2^63 e 2^64 casas", [&] {
             const auto perto = [&] {
                 const double base = inteiro(1) != 0 ? 9223.372036854775807 : 18446.744073709551615;
                 return base + static_cast<double>(vizinho()) * 1e-3 + static_cast<double>(inteiro(999999)) * 1e-12;
             };
             return std::pair{perto(), inteiro(3) == 0 ? static_cast<double>(inteiro(999)) / 1000 : perto()};
         }},
        // Results past the largest double (an infinity) and operands beyond it.
        {"transbordamentos", [&] {
             const double enorme = std::ldexp(1.0 + static_cast<double>(inteiro(1000)) / 1000, 1000 + static_cast<int>(inteiro(23)));
             const double outro = inteiro(1) != 0 ? enorme : std::ldexp(1.0, -static_cast<int>(inteiro(40)));
             return std::pair{enorme, outro};
         }},
    };
    for (const auto& familia : familias) {
        for (int i = 0; i < PARES_POR_FAMILIA; ++i) {
            const auto [x, y] = familia.par();
            for (const auto& [a, b] : {std::pair{x, y}, std::pair{-x, y}, std::pair{y, -x}, std::pair{-y, -x}}) {
                const std::string d = diferenca(a, b);
                ASSERT_TRUE(d.empty()) << familia.nome << ": " << d;
            }
        }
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
    std::uniform_real_distribution<double> grande(-20000.0, 20000.0);
    std::uniform_int_distribution<int> forma(0, 7);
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

// A small result is kept at once as the conversion of its own bits, and
// handed on with its conversion to the operation that takes it (the
// ...EmCasas functions): results fed straight back, either way and as
// either operand, must give the reference's bits, with magnitudes on both
// sides of the largest kept (4), products aimed just below and above it
// and around 2^53 places (9.007199254740992, from where the places are no
// double), places ending in a half, and large results.
TEST(DecimalReferencia, ResultadosReusadosComoOperandosDaoOsBitsDaReferencia) {
    std::mt19937_64 gerador(1412);
    constexpr int RODADAS = 1 << 17;
    std::uniform_real_distribution<double> pequeno(-16.0, 16.0);
    std::uniform_real_distribution<double> grande(-20000.0, 20000.0);
    std::uniform_int_distribution<int> forma(0, 7);
    std::uniform_int_distribution<int64_t> casas(0, 999999999999999);
    std::uniform_int_distribution<int> vizinho(-40, 40);
    double x = 1.5;
    CasasReal casasX = CASAS_DESCONHECIDAS;
    for (int i = 0; i < RODADAS; ++i) {
        double y;
        switch (forma(gerador)) {
        case 0: y = pequeno(gerador); break;
        case 1: y = (static_cast<double>(casas(gerador)) + 0.5) * 1e-15; break;
        case 2: y = std::nextafter(4.0, 0.0) / x; break;
        case 3: y = (4.0 + vizinho(gerador) * 1e-15) / x; break;
        case 4: y = (9.007199254740992 + vizinho(gerador) * 1e-15) / x; break;
        case 5: y = grande(gerador); break;
        case 6: y = grande(gerador) / x; break;
        default: y = std::floor(pequeno(gerador)) + (static_cast<double>(casas(gerador)) + 0.5) * 1e-15; break;
        }
        const std::string d = diferenca(x, y);
        ASSERT_TRUE(d.empty()) << d;
        // The last result as the first operand or as the second, with the
        // conversion handed on.
        const bool primeiro = i % 8 < 4;
        const double a = primeiro ? x : y;
        const double b = primeiro ? y : x;
        const CasasReal casasA = primeiro ? casasX : CASAS_DESCONHECIDAS;
        const CasasReal casasB = primeiro ? CASAS_DESCONHECIDAS : casasX;
        const auto [ab, aa, bb, ba] = operandos(a, b);
        RealComCasas resultado{};
        double esperado;
        switch (i % 4) {
        case 0:
            resultado = multiplicaEmCasas(a, casasA, b, casasB);
            esperado = static_cast<double>(referencia::multiplicaReal(ab, aa, bb, ba));
            break;
        case 1:
            resultado = somaEmCasas(a, casasA, b, casasB);
            esperado = static_cast<double>(referencia::somaReal(ab, aa, bb, ba));
            break;
        case 2:
            resultado = subtraiEmCasas(a, casasA, b, casasB);
            esperado = static_cast<double>(referencia::subtraiReal(ab, aa, bb, ba));
            break;
        default:
            resultado = {b != 0.0 ? static_cast<double>(divideReal(ab, aa, bb, ba)) : x, CASAS_DESCONHECIDAS};
            esperado = resultado.valor;
            break;
        }
        x = resultado.valor;
        casasX = resultado.casas;
        ASSERT_EQ(std::bit_cast<uint64_t>(x), std::bit_cast<uint64_t>(esperado))
            << std::hexfloat << a << " op" << i % 4 << " " << b;
        // A third of the passes forget the conversion, as a run of operations
        // that does not hand it on.
        if (i % 3 == 0) casasX = CASAS_DESCONHECIDAS;
        // The next pass takes the result as its first operand; one far
        // off the range starts over.
        if (!(std::fabs(x) > 1e-3 && std::fabs(x) < 20000.0)) {
            x = pequeno(gerador);
            casasX = CASAS_DESCONHECIDAS;
        }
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
