// Real instructions of the machine and the fixed-point decimal arithmetic
// behind the operations and comparisons.
#include "VerificacoesMaquina.h"

#include "comum/Conversoes.h"
#include "comum/Decimal.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace tabulix::teste {
namespace {

// Global 0 and 1 as a variable holds a real: the high half first.
double realGlobal(MaquinaTeste& maquina, int32_t i) { return juntaReal(maquina.global(i + 1), maquina.global(i)); }

// memcmp compares the bytes, so unlike == it tells 0.0 from -0.0, which the zero-sign tests depend
// on.
bool mesmosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Runs code that leaves one real and stores it into globals 0 and 1.
double resultadoReal(MaquinaTeste& maquina, const std::string& expressao) {
    // VAR 0 3 pushes the address of global 0 before the expression runs, so it lies under the
    // real's two words when ASSIGN 2 stores them into globals 0 and 1.
    maquina.executa(programa(2, "VAR 0 3\n" + expressao + "\nASSIGN 2"));
    EXPECT_FALSE(Interpretador::getErro()) << expressao << ": " << MaquinaTeste::mensagem();
    // Code size + 5 is the top when only the two globals remain above the code (one global gives +
    // 4, five give + 8), so any other value means the expression pushed or popped a word too many.
    EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 5) << expressao << ": the stack is left empty";
    return realGlobal(maquina, 0);
}

// EXPECT_DOUBLE_EQ allows up to 4 units in the last binary place, so these cases check the
// rounding at the fifteenth decimal place, not the last bit.
struct CasoReal {
    const char* codigo;
    double esperado;
};

// Results are rounded half up to 15 places. 2/3 is 0.666666666666666 with 6 as the sixteenth
// digit, so it carries to ...667. 6e-16 becomes 1e-15, while 1e-16 and 1e-8 · 1e-8 = 1e-16 become
// 0.
TEST(InstrucoesReais, OperacoesEmPontoFixoDeQuinzeCasas) {
    const CasoReal casos[] = {
        {"REALCONST 0.1; REALCONST 0.2; ADDREAL", 0.3},
        {"REALCONST 1.5; REALCONST 2.25; SUBTRACTREAL", -0.75},
        {"REALCONST -1.5; REALCONST -2.25; SUBTRACTREAL", 0.75},
        {"REALCONST 0.5; REALCONST 0.5; SUBTRACTREAL", 0.0},
        {"REALCONST 2.5; REALCONST -4.0; MULTIPLYREAL", -10.0},
        {"REALCONST 0.1; REALCONST 0.1; MULTIPLYREAL", 0.01},
        {"REALCONST -1.0; REALCONST 4.0; DIVREAL", -0.25},
        {"REALCONST 1.0; REALCONST 3.0; DIVREAL", 0.333333333333333},
        // The digit after the fifteenth place rounds half up.
        {"REALCONST 2.0; REALCONST 3.0; DIVREAL", 0.666666666666667},
        {"REALCONST 12345.678; REALCONST 0.001; ADDREAL", 12345.679},
        // Places past the fifteenth are gone before the operation.
        {"REALCONST 1e-16; REALCONST 0.0; ADDREAL", 0.0},
        {"REALCONST 6e-16; REALCONST 0.0; ADDREAL", 1e-15},
        {"REALCONST 1e-8; REALCONST 1e-8; MULTIPLYREAL", 0.0},
        // A divisor that is 0 only at 15 places is divided in binary.
        {"REALCONST 1.0; REALCONST 1e-16; DIVREAL", 1e16},
        {"REALCONST 0.0; REALCONST 1e-16; DIVREAL", 0.0},
        {"REALCONST 1e300; REALCONST 1e300; ADDREAL", 2e300},
    };
    for (const CasoReal& caso : casos) {
        MaquinaTeste maquina;
        EXPECT_DOUBLE_EQ(resultadoReal(maquina, caso.codigo), caso.esperado) << caso.codigo;
    }
}

// -1e-16 rounds to a zero magnitude, and the result must be +0.0 bit for bit, which
// EXPECT_DOUBLE_EQ alone could not tell from -0.0.
TEST(InstrucoesReais, ZeroDeUmNegativoArredondadoNaoTemSinal) {
    MaquinaTeste maquina;
    const double resultado = resultadoReal(maquina, "REALCONST -1e-16; REALCONST 0.0; ADDREAL");
    EXPECT_TRUE(mesmosBits(resultado, 0.0)) << resultado;
}

// Both sides are rounded to five places before comparing. 2.000004 becomes 2.00000 and equals 2.0,
// while 2.000006 becomes 2.00001 and is greater. The sign stays apart from the magnitude:
// -0.000001 is below 0.0, though -0.0 and 0.0 are equal.
TEST(InstrucoesReais, ComparacoesEmCincoCasasGuardamOSinal) {
    const struct {
        const char* codigo;
        int32_t esperado;
    } casos[] = {
        {"REALCONST 0.1; REALCONST 0.2; ADDREAL; REALCONST 0.3; EQUALREAL", 1},
        {"REALCONST 2.000004; REALCONST 2.0; EQUALREAL", 1},
        {"REALCONST 2.000006; REALCONST 2.0; EQUALREAL", 0},
        {"REALCONST 2.000004; REALCONST 2.0; LESSEQUALREAL", 1},
        {"REALCONST 2.000004; REALCONST 2.0; BIGREAL", 0},
        {"REALCONST 2.00001; REALCONST 2.0; BIGREAL", 1},
        {"REALCONST 0.000001; REALCONST 0.0; EQUALREAL", 1},
        // A negative value that rounds to 0 keeps its sign.
        {"REALCONST -0.000001; REALCONST 0.0; EQUALREAL", 0},
        {"REALCONST -0.000001; REALCONST 0.0; LESSREAL", 1},
        {"REALCONST 0.0; REALCONST -0.000001; BIGREAL", 1},
        {"REALCONST -0.0; REALCONST 0.0; EQUALREAL", 1},
        // Of two negatives the smaller magnitude is the greater value.
        {"REALCONST -1.0; REALCONST -2.0; BIGREAL", 1},
        {"REALCONST -1.0; REALCONST -2.0; LESSREAL", 0},
        {"REALCONST -2.0; REALCONST -2.0; BIGEQUALREAL", 1},
        {"REALCONST 1.0; REALCONST 2.0; BIGEQUALREAL", 0},
        {"REALCONST 1.0; REALCONST 2.0; LESSREAL", 1},
        {"REALCONST 3.0; REALCONST 2.0; LESSEQUALREAL", 0},
    };
    for (const auto& caso : casos) esperaPalavra(caso.codigo, caso.esperado);
}

// The number after a function is its argument's width on the stack: 1 for an integer word and 2
// for a real. The result is a real either way, since resultadoReal reads two words.
TEST(InstrucoesReais, FuncoesMatematicas) {
    const CasoReal casos[] = {
        {"REALCONST 1.0; ARCTAN 2", std::atan(1.0)},
        {"CONST 0; COS 1", 1.0},
        {"REALCONST 1.0; EXP 2", std::exp(1.0)},
        {"CONST 2; SIN 1", std::sin(2.0)},
        {"CONST 1; LN 1", 0.0},
        {"REALCONST 2.25; SQRT 2", 1.5},
        {"REALCONST 1.5; SQR 2", 2.25},
        {"REALCONST -2.25; FRAC 2", -0.25},
        {"REALCONST 7.75; FRAC 2", 0.75},
        // An integer has no fraction; the stack grows by one word.
        {"CONST 7; FRAC 1", 0.0},
        // The fraction of a value past 32 bits is still its fraction.
        {"REALCONST 5000000000.5; FRAC 2", 0.5},
        {"REALCONST 2.5; MINUSREAL", -2.5},
        {"CONST -7; CASTINTTOREAL 2", -7.0},
    };
    for (const CasoReal& caso : casos) {
        MaquinaTeste maquina;
        EXPECT_DOUBLE_EQ(resultadoReal(maquina, caso.codigo), caso.esperado) << caso.codigo;
    }
}

// Each check gets its own machine. SQRT of -0.0 keeps the sign instead of failing as a negative
// argument, and negating 0.0 gives -0.0.
TEST(InstrucoesReais, ZerosNegativos) {
    MaquinaTeste raiz;
    EXPECT_TRUE(mesmosBits(resultadoReal(raiz, "REALCONST -0.0; SQRT 2"), -0.0));
    MaquinaTeste menos;
    EXPECT_TRUE(mesmosBits(resultadoReal(menos, "REALCONST 0.0; MINUSREAL"), -0.0));
}

// SQR 1 squares in 32 bits: 46341² = 2147488281 is past 2147483647 and wraps by 2^32 to
// -2147479015. ROUND sends halves toward positive infinity (2.5 → 3, -2.5 → -2, -2.6 → -3), while
// TRUNC and INT cut toward zero.
TEST(InstrucoesReais, ResultadosInteiros) {
    const struct {
        const char* codigo;
        int32_t esperado;
    } casos[] = {
        {"CONST 46341; SQR 1", static_cast<int32_t>(46341u * 46341u)},
        {"REALCONST 2.5; ROUND 2", 3},
        {"REALCONST -2.5; ROUND 2", -2},
        {"REALCONST -2.6; ROUND 2", -3},
        {"CONST 7; ROUND 1", 7},
        {"REALCONST 2.7; TRUNC", 2},
        {"REALCONST -2.7; TRUNC", -2},
        {"REALCONST -3.7; INT 2", -3},
        // INT takes a real through single precision: 2^24 + 1 becomes 2^24;
        // an integer stays as it is.
        {"REALCONST 16777217.0; INT 2", 16777216},
        {"CONST 16777217; INT 1", 16777217},
        {"CONST 2147483647; INT 1", 2147483647},
        // The ends of the integers.
        {"REALCONST 2147483647.9; TRUNC", 2147483647},
        {"REALCONST -2147483648.9; TRUNC", -2147483647 - 1},
        {"REALCONST -2147483648.5; ROUND 2", -2147483647 - 1},
    };
    for (const auto& caso : casos) esperaPalavra(caso.codigo, caso.esperado);
}

// 4294967301 is 2^32 + 5, and a conversion that wrapped to 32 bits would give 5. 2147483647.5 only
// leaves the range through ROUND's rounding. 2147483584 is 2^31 - 64, halfway between the
// single-precision values 2^31 - 128 and 2^31.
TEST(InstrucoesReais, RealSemInteiroParaAExecucao) {
    const char* casos[] = {
        "REALCONST 2147483648.0; falha: TRUNC",
        "REALCONST -2147483649.0; falha: TRUNC",
        "REALCONST 2147483647.5; falha: ROUND 2",
        "REALCONST 4294967301.0; falha: TRUNC",
        "REALCONST 1e300; falha: TRUNC",
        "REALCONST -1e300; falha: INT 2",
        "REALCONST nan; falha: ROUND 2",
        "REALCONST inf; falha: TRUNC",
        "REALCONST -inf; falha: INT 2",
        // Single precision carries these up to 2^31.
        "REALCONST 2147483647.75; falha: INT 2",
        "REALCONST 2147483584.0; falha: INT 2",
    };
    for (const char* caso : casos) {
        MaquinaTeste maquina;
        maquina.executa(programaExpressao(caso));
        esperaErroEmFalha(maquina, 0,
                          " => O valor real não pode ser convertido em inteiro: não é um número ou está fora da "
                          "faixa de -2147483648 a 2147483647!",
                          caso);
    }
}

// separaReal's two words go in as REALCONST's raw operands. The first ends in global 1 and the
// second in global 0, the order realGlobal joins them back in.
TEST(InstrucoesReais, RealConstEmpilhaAMetadeAltaEmbaixo) {
    int32_t palavras[2];
    separaReal(2.5, palavras);
    MaquinaTeste maquina;
    maquina.executa(programa(2, "VAR 0 3; REALCONST " + std::to_string(palavras[0]) + " " +
                                    std::to_string(palavras[1]) + "; ASSIGN 2"));
    EXPECT_EQ(maquina.global(0), palavras[1]);
    EXPECT_EQ(maquina.global(1), palavras[0]);
}

TEST(InstrucoesReais, CastIntToRealSobOReal) {
    MaquinaTeste maquina;
    maquina.executa(programa(4, "VAR 0 3; CONST 3; REALCONST 2.5; CASTINTTOREAL 1; ASSIGN 4"));
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(realGlobal(maquina, 0), 3.0);
    EXPECT_EQ(realGlobal(maquina, 2), 2.5);
}

// A zero of either sign is a division by zero, and for LN it is a zero argument, not a negative
// one. Integer arguments (width 1) are checked like reals.
TEST(InstrucoesReais, ErrosDeExecucao) {
    const struct {
        const char* codigo;
        const char* texto;
    } casos[] = {
        {"REALCONST 1.0; REALCONST 0.0; falha: DIVREAL", " => Divisão por Zero!"},
        {"REALCONST 1.0; REALCONST -0.0; falha: DIVREAL", " => Divisão por Zero!"},
        {"REALCONST 0.0; falha: LN 2", " => O argumento da função LN não pode ser zero! "},
        {"CONST 0; falha: LN 1", " => O argumento da função LN não pode ser zero! "},
        {"REALCONST -0.0; falha: LN 2", " => O argumento da função LN não pode ser zero! "},
        {"REALCONST -2.5; falha: LN 2", " => O argumento da função LN não pode ser menor que zero!"},
        {"CONST -1; falha: LN 1", " => O argumento da função LN não pode ser menor que zero!"},
        {"REALCONST -1.0; falha: SQRT 2", " => O argumento da função SQRT não pode ser menor que zero!"},
        {"CONST -4; falha: SQRT 1", " => O argumento da função SQRT não pode ser menor que zero!"},
    };
    for (const auto& caso : casos) {
        MaquinaTeste maquina;
        maquina.executa(programa(2, std::string("LINHA 7; VAR 0 3\n") + caso.codigo + "\nASSIGN 2"));
        esperaErroEmFalha(maquina, 7, caso.texto, caso.codigo);
    }
}

// valor is the magnitude in units of the last place, and sinal is 1 for positive and 0 for
// negative. -1.235 at two places gives 124 and 7.5 at none gives 8.
TEST(Decimal, ConstrucaoArredondaMetadeParaCima) {
    const struct {
        uint16_t casas;
        double valor;
        long double magnitude;
        uint8_t sinal;
    } casos[] = {
        {5, 2.000004, 200000, 1}, {5, 2.000006, 200001, 1},
        // The digit after the last place as it stands in the binary value: 2.0000049999...
        {5, 2.000005, 200000, 1},
        {2, -1.235, 124, 0},      {5, -0.000001, 0, 0},    {0, 7.5, 8, 1},
    };
    for (const auto& caso : casos) {
        const decimal d(caso.casas, caso.valor);
        EXPECT_EQ(d.valor, caso.magnitude) << caso.valor;
        EXPECT_EQ(d.sinal, caso.sinal) << caso.valor;
        EXPECT_EQ(d.casas, caso.casas) << caso.valor;
    }
}

// 0.125 at five places is 12500, and at two it rounds from 12.5 up to 13. Going back to four only
// appends zeros (1300), so it reads 0.13.
TEST(Decimal, NormalizaMudaAsCasasArredondando) {
    decimal d(5, 0.125);
    d.normaliza(2);
    EXPECT_EQ(d.valor, 13);
    EXPECT_EQ(d.casas, 2);
    d.normaliza(4);
    EXPECT_EQ(d.valor, 1300);
    EXPECT_EQ(d.paraLongDouble(), 0.13L);
}

// A negative value rounded to a zero magnitude converts to +0.0, yet still compares below a
// decimal zero.
TEST(Decimal, ZeroNegativoVoltaComoZeroPositivo) {
    const decimal d(5, -0.000001);
    EXPECT_FALSE(std::signbit(d.paraLongDouble()));
    EXPECT_TRUE(d < decimal(5, 0.0));
}

}  // namespace
}  // namespace tabulix::teste
