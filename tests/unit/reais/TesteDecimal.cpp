// A golden table of the machine's real arithmetic: the fixed-point decimal
// operations (15 places for + - * /, 5 for comparisons), the conversions of
// reals to integers, and the texts reals are written as. The first rows of
// each table are the examples the arithmetic was defined by.
#include "comum/Conversoes.h"
#include "comum/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace tabulix {
namespace {

// Chooses which of the four decimal operations opera calls; each row of the test table stores one.
enum class Operacao { Soma, Subtracao, Multiplicacao, Divisao };

// Runs one operation the way the machine does. Each operand is split by separaReal into two 32-bit
// words, and both pairs go to the operation. Its result is narrowed to a double so the table can
// compare it bit for bit.
double opera(Operacao operacao, double x, double y) {
    int32_t a[2];
    int32_t b[2];
    separaReal(x, a);
    separaReal(y, b);
    switch (operacao) {
        case Operacao::Soma: return static_cast<double>(somaReal(a[0], a[1], b[0], b[1]));
        case Operacao::Subtracao: return static_cast<double>(subtraiReal(a[0], a[1], b[0], b[1]));
        case Operacao::Multiplicacao: return static_cast<double>(multiplicaReal(a[0], a[1], b[0], b[1]));
        case Operacao::Divisao: return static_cast<double>(divideReal(a[0], a[1], b[0], b[1]));
    }
    // Reached only if operacao holds a value outside the four enumerators, since the switch
    // returns on every named one.
    return 0;
}

// Compares the bytes, not the values: a result of -0.0 fails against an expected 0.0, which ==
// would accept, so the rows on zeros without sign really test the sign.
bool mesmosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Each row reads as x operacao y = resultado, with both operands passed through opera.
TEST(Decimal, OperacoesComQuinzeCasas) {
    const struct {
        double x;
        Operacao operacao;
        double y;
        double resultado;
    } casos[] = {
        {0.1, Operacao::Soma, 0.2, 0.3},
        {0.3, Operacao::Subtracao, 0.1, 0.2},
        {1, Operacao::Divisao, 3, 0.333333333333333},
        // The digit after the fifteenth place rounds half up.
        {2, Operacao::Divisao, 3, 0.666666666666667},
        {-2, Operacao::Divisao, 3, -0.666666666666667},
        {0.1, Operacao::Multiplicacao, 3, 0.3},
        {0.1, Operacao::Multiplicacao, 0.1, 0.01},
        {1.5, Operacao::Multiplicacao, -2, -3},
        {-1, Operacao::Divisao, 4, -0.25},
        {12345.678, Operacao::Soma, 0.001, 12345.679},
        {0.333333333333333, Operacao::Multiplicacao, 3, 0.999999999999999},
        // Places past the fifteenth are gone before the operation.
        {1e-16, Operacao::Soma, 0, 0},
        {6e-16, Operacao::Soma, 0, 1e-15},
        {1e-8, Operacao::Multiplicacao, 1e-8, 0},
        {1e-7, Operacao::Multiplicacao, 1, 1e-7},
        // Equal magnitudes of opposite signs give a zero without sign.
        {-0.5, Operacao::Subtracao, -0.5, 0},
        {0.5, Operacao::Soma, -0.5, 0},
        {-1, Operacao::Multiplicacao, 0, 0},
        // A divisor that is 0 only at 15 places is divided in binary.
        {1, Operacao::Divisao, 1e-16, 1e16},
    };
    for (const auto& caso : casos) {
        const double resultado = opera(caso.operacao, caso.x, caso.y);
        // The expected value is the literal as written, so 0.1 + 0.2 must give the double of 0.3,
        // not the 0.30000000000000004 that binary addition gives.
        EXPECT_TRUE(mesmosBits(resultado, caso.resultado))
            << caso.x << " op" << static_cast<int>(caso.operacao) << " " << caso.y << " = " << resultado;
    }
}

// Chooses which of the five comparisons compara calls.
enum class Relacao { Igual, Menor, MenorIgual, Maior, MaiorIgual };

// Splits both operands as opera does and returns the verdict of the chosen comparison.
bool compara(double x, Relacao relacao, double y) {
    int32_t a[2];
    int32_t b[2];
    separaReal(x, a);
    separaReal(y, b);
    switch (relacao) {
        case Relacao::Igual: return igualReal(a[0], a[1], b[0], b[1]);
        case Relacao::Menor: return menorReal(a[0], a[1], b[0], b[1]);
        case Relacao::MenorIgual: return menorIgualReal(a[0], a[1], b[0], b[1]);
        case Relacao::Maior: return maiorReal(a[0], a[1], b[0], b[1]);
        case Relacao::MaiorIgual: return maiorIgualReal(a[0], a[1], b[0], b[1]);
    }
    // Reached only for a value outside the five enumerators.
    return false;
}

// Worked from the rows: 2.000004 equals 2.0 because its sixth place, 4, rounds down, while
// 2.000006 rounds the fifth place up to 2.00001 and so differs.
TEST(Decimal, ComparacoesComCincoCasas) {
    const struct {
        double x;
        Relacao relacao;
        double y;
        bool resultado;
    } casos[] = {
        {0.1 + 0.2, Relacao::Igual, 0.3, true},
        {2.000004, Relacao::Igual, 2.0, true},
        {2.000006, Relacao::Igual, 2.0, false},
        {-0.000001, Relacao::Menor, 0.0, true},
        {-0.000001, Relacao::Igual, 0.0, false},
        {0.000001, Relacao::Igual, 0.0, true},
        // The digit after the fifth place as it stands in binary: 2.000005
        // is stored as 2.0000049999..., 1.000005 as 1.0000050000...03.
        {2.000005, Relacao::Igual, 2.0, true},
        {1.000005, Relacao::Igual, 1.00001, true},
        {1.000005, Relacao::Igual, 1.0, false},
        {1.000006, Relacao::Igual, 1.00001, true},
        {-0.0, Relacao::Igual, 0.0, true},
        {-2.5, Relacao::Menor, -2.4, true},
        {-2.5, Relacao::Maior, -2.4, false},
        {-2.4, Relacao::MaiorIgual, -2.400001, true},
        {1.99999, Relacao::MenorIgual, 2.0, true},
        {3, Relacao::Maior, -3, true},
        {-3, Relacao::MaiorIgual, 3, false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(compara(caso.x, caso.relacao, caso.y), caso.resultado)
            << caso.x << " rel" << static_cast<int>(caso.relacao) << " " << caso.y;
}

// Each real goes through truncaReal and arredondaReal, then through inteiroDoReal, which gives no
// value when the result is NaN, infinite or outside int32_t. The rounding rows go half toward
// positive infinity: -2.5 gives -2, and 2147483647.5 gives 2^31 and so no value. In the same way
// -2147483648.5 gives -2^31, which fits.
TEST(Decimal, RealParaInteiro) {
    const struct {
        double x;
        std::optional<int32_t> trunc;
        std::optional<int32_t> round;
    } casos[] = {
        {2.5, 2, 3},
        {-2.5, -2, -2},
        {-2.6, -2, -3},
        {2.7, 2, 3},
        {-2.7, -2, -3},
        // x + 0.5 is a double: this sum rounds to 1.
        {0.49999999999999994, 0, 1},
        {2147483647.4, 2147483647, 2147483647},
        {2147483647.5, 2147483647, std::nullopt},
        {-2147483648.5, -2147483647 - 1, -2147483647 - 1},
        {-2147483649.0, std::nullopt, std::nullopt},
        {1e300, std::nullopt, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt, std::nullopt},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(inteiroDoReal(truncaReal(caso.x)), caso.trunc) << caso.x;
        EXPECT_EQ(inteiroDoReal(arredondaReal(caso.x)), caso.round) << caso.x;
    }
    // int rounds to single precision first: 2^24 + 1 becomes 2^24, and from
    // 2^31 - 64 on the rounding reaches 2^31, which no integer holds.
    const struct {
        double x;
        std::optional<int32_t> inteiro;
    } casosInt[] = {
        {16777217.0, 16777216},
        {-3.7, -3},
        {2147483583.0, 2147483520},
        {2147483584.0, std::nullopt},
        {2147483647.75, std::nullopt},
        {-2147483648.9, -2147483648},
        {-2147483649.0, std::nullopt},
        {1e10, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    // Truncation toward zero comes after the single-precision rounding, so -3.7 gives -3.
    // 2147483583, 65 below 2^31, is nearer to 2^31 - 128 than to 2^31, so it gives 2147483520.
    for (const auto& caso : casosInt) EXPECT_EQ(inteiroEmPrecisaoSimples(caso.x), caso.inteiro) << caso.x;
}

// realParaTexto writes a real with the given number of places; with 0 it gives the six places of
// "%f", as in 2.5 becoming "2.500000".
TEST(Decimal, TextosDosReais) {
    const struct {
        double valor;
        int32_t casas;  // 0: "%f"
        const char* texto;
    } casos[] = {
        {std::sin(1.0), 0, "0.841471"},
        {std::exp(1.0), 0, "2.718282"},
        {std::atan(1.0), 0, "0.785398"},
        {std::sqrt(2.0), 0, "1.414214"},
        {2.5, 0, "2.500000"},
        {0.25, 0, "0.250000"},
        {0.1 + 0.2, 17, "0.30000000000000004"},
        {0.3, 17, "0.29999999999999999"},
        {0.3, 20, "0.29999999999999998890"},
        {1.0 / 3, 16, "0.3333333333333333"},
        {0.333333333333333, 16, "0.3333333333333330"},
        {1e-7, 10, "0.0000001000"},
        // Exactly halfway: away from zero; otherwise printf's digits.
        {0.125, 2, "0.13"},
        {9.25, 1, "9.3"},
        {-0.125, 2, "-0.13"},
        {1.005, 2, "1.00"},
        {2.675, 2, "2.67"},
    };
    // 1.005 and 2.675 are stored just below their halves, so they are not ties and keep printf's
    // digits, "1.00" and "2.67". 0.125 is an exact tie and goes to "0.13".
    for (const auto& caso : casos) EXPECT_EQ(realParaTexto(caso.valor, caso.casas), caso.texto) << caso.valor;
    const struct {
        double valor;
        const char* texto;
    } semCasas[] = {{2.5, "3"}, {-2.5, "-3"}, {0.5, "1"}, {3.5, "4"}, {2.4, "2"}, {2.6, "3"}};
    // realFixoParaTexto with no places rounds halves away from zero, so -2.5 gives "-3", where
    // arredondaReal gave -2.
    for (const auto& caso : semCasas) EXPECT_EQ(realFixoParaTexto(caso.valor, 0), caso.texto) << caso.valor;
}

}  // namespace
}  // namespace tabulix
