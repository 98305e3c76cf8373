// Integer, boolean and comparison instructions of the machine.
#include "MaquinaTeste.h"

#include "comum/Conversoes.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace tabulix::teste {
namespace {

// These are the int32 limits, used by the cases that check 32-bit wraparound.
constexpr int32_t MINIMO = std::numeric_limits<int32_t>::min();
constexpr int32_t MAXIMO = std::numeric_limits<int32_t>::max();

struct CasoExpressao {
    const char* codigo;
    int32_t esperado;
};

TEST(InstrucoesInteiras, ResultadosDeUmaPalavra) {
    // INTTOBYTE, INTTOSHORTINT and INTTOWORD keep the low 8, 8 and 16 bits: 300 - 256 = 44, 200 -
    // 256 = -56, and -2 + 65536 = 65534. NOT is logical, so any nonzero value gives 0. NOT_INT is
    // bitwise, so 0 gives -1. For AND, 12 & 10 is 1100 & 1010 = 1000, which is 8.
    const CasoExpressao casos[] = {
        // Arithmetic wraps at 32 bits.
        {"CONST 2147483647; CONST 1; ADD", MINIMO},
        {"CONST -2147483648; CONST 1; SUBTRACT", MAXIMO},
        {"CONST 65536; CONST 65536; MULTIPLY", 0},
        {"CONST -7; CONST 6; MULTIPLY", -42},
        // Division truncates toward zero; the remainder takes the dividend's sign.
        {"CONST 7; CONST -2; DIV", -3},
        {"CONST 7; CONST -2; MOD", 1},
        {"CONST -7; CONST 2; DIV", -3},
        {"CONST -7; CONST 2; MOD", -1},
        // The one quotient that does not fit wraps instead of trapping.
        {"CONST -2147483648; CONST -1; DIV", MINIMO},
        {"CONST -2147483648; CONST -1; MOD", 0},
        {"CONST -2147483648; MINUS", MINIMO},
        {"CONST 5; MINUS", -5},
        {"CONST -2147483648; ABS 1", MINIMO},
        {"CONST -5; ABS 1", 5},
        {"CONST 5; ABS 1", 5},
        // Shifts take the count modulo 32; SHR copies the sign bit.
        {"CONST 1; CONST 32; SHL", 1},
        {"CONST 1; CONST 31; SHL", MINIMO},
        {"CONST -8; CONST 1; SHR", -4},
        {"CONST 12; CONST 10; AND", 8},
        {"CONST 12; CONST 10; OR", 14},
        {"CONST 12; CONST 10; XOR", 6},
        {"CONST 2; NOT", 0},
        {"CONST 0; NOT", 1},
        {"CONST 0; NOT_INT", -1},
        {"CONST -3; ODD", 1},
        {"CONST 0; ODD", 0},
        {"CONST 0; PRED", -1},
        {"CONST 2147483647; SUCC", MINIMO},
        {"CONST 41; INCREMENTA_PILHA", 42},
        {"CONST 300; INTTOBYTE", 44},
        {"CONST 200; INTTOSHORTINT", -56},
        {"CONST -2; INTTOWORD", 65534},
        // Comparisons are signed and leave 1 or 0.
        {"CONST 3; CONST 3; EQUAL", 1},
        {"CONST 3; CONST 4; EQUAL", 0},
        {"CONST -1; CONST 0; LESS", 1},
        {"CONST 0; CONST -1; LESS", 0},
        {"CONST 4; CONST 4; LESSEQUAL", 1},
        {"CONST 5; CONST 4; BIG", 1},
        {"CONST 4; CONST 4; BIG", 0},
        {"CONST 4; CONST 4; BIGEQUAL", 1},
        {"CONST 3; CONST 4; BIGEQUAL", 0},
        // BETWEEN leaves 1 when the value lies outside [lo, hi].
        {"CONST 5; CONST 5; CONST 5; BETWEEN", 0},
        {"CONST 4; CONST 5; CONST 6; BETWEEN", 1},
        {"CONST 7; CONST 5; CONST 6; BETWEEN", 1},
        // The range check leaves the value in place.
        {"CONST 10; BETWEENENUM 1 10", 10},
        {"CONST 1; BETWEENENUM 1 10", 1},
    };
    for (const CasoExpressao& caso : casos) {
        MaquinaTeste maquina;
        // The value each case leaves ends up in global 0.
        maquina.executa(programaExpressao(caso.codigo));
        EXPECT_FALSE(Interpretador::getErro()) << caso.codigo << ": " << MaquinaTeste::mensagem();
        EXPECT_EQ(maquina.global(0), caso.esperado) << caso.codigo;
    }
}

TEST(InstrucoesInteiras, IncEDecAlteramAVariavel) {
    // INC 0 and DEC 0 change the variable by 1. INC 1 and DEC 1 take the amount from the stack.
    // The last case wraps: 10 + 2147483647 gives MINIMO + 9.
    const CasoExpressao casos[] = {
        {"VAR 0 3; INC 0", 11},
        {"VAR 0 3; CONST -5; INC 1", 5},
        {"VAR 0 3; DEC 0", 9},
        {"VAR 0 3; CONST 4; DEC 1", 6},
        {"VAR 0 3; CONST 2147483647; INC 1", MINIMO + 9},
    };
    for (const CasoExpressao& caso : casos) {
        MaquinaTeste maquina;
        maquina.executa(programa(1, std::string("VAR 0 3; CONST 10; ASSIGN 1\n") + caso.codigo));
        EXPECT_FALSE(Interpretador::getErro()) << caso.codigo;
        EXPECT_EQ(maquina.global(0), caso.esperado) << caso.codigo;
        // The address and the amount are both popped, so only the main frame and its global
        // remain.
        EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 4) << caso.codigo << ": the stack is left empty";
    }
}

TEST(InstrucoesInteiras, InsBetweenIntervaloVerificaAPalavraNoEnderecoEDescartaOEndereco) {
    MaquinaTeste maquina;
    // The stored 7 is checked against the inclusive upper bound 7 and passes. The address is
    // popped, so SP ends at base + 4.
    maquina.executa(programa(1, "VAR 0 3; CONST 7; ASSIGN 1; VAR 0 3; INS_BETWEEN_INTERVALO 1 7"));
    EXPECT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 4);
}

TEST(InstrucoesInteiras, RandomFicaEntreZeroEOModuloMenosUmENuncaFalha) {
    const struct {
        int32_t modulo;
        int32_t maximo;
    } casos[] = {{10, 9}, {-10, 9}, {1, 0}, {0, 0}, {MINIMO, 32767}};
    for (const auto& caso : casos) {
        MaquinaTeste maquina;
        // Draws 200 numbers into global 0 .. 199.
        std::string corpo;
        for (int i = 0; i < 200; ++i) {
            // Each draw goes to its own global, VAR 0 3 + i, so that all 200 can be checked
            // afterwards.
            corpo += "VAR 0 " + std::to_string(3 + i) + "; CONST " + std::to_string(caso.modulo) + "; RANDOM; ASSIGN 1\n";
        }
        maquina.executa(programa(200, corpo));
        ASSERT_FALSE(Interpretador::getErro()) << caso.modulo << ": " << MaquinaTeste::mensagem();
        for (int i = 0; i < 200; ++i) {
            EXPECT_GE(maquina.global(i), 0) << caso.modulo;
            EXPECT_LE(maquina.global(i), caso.maximo) << caso.modulo;
        }
    }
}

TEST(InstrucoesInteiras, AbsDeUmRealTrocaApenasOSinalDosNegativos) {
    const struct {
        double valor;
        double esperado;
    } casos[] = {{-2.5, 2.5}, {2.5, 2.5}, {-0.0, 0.0}, {0.0, 0.0}, {-1e300, 1e300}};
    for (const auto& caso : casos) {
        int32_t palavras[2];
        separaReal(caso.valor, palavras);
        MaquinaTeste maquina;
        maquina.executa(programa(2, "VAR 0 3; CONST " + std::to_string(palavras[1]) + "; CONST " +
                                        std::to_string(palavras[0]) + "; ABS 2; ASSIGN 2"));
        ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
        // In a variable the high half comes first.
        const double resultado = juntaReal(maquina.global(1), maquina.global(0));
        EXPECT_EQ(std::memcmp(&resultado, &caso.esperado, sizeof resultado), 0) << caso.valor << " -> " << resultado;
    }
}

TEST(InstrucoesInteiras, AbsDeUmRealNaoNumeroFicaComoEsta) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double negativo = std::copysign(nan, -1.0);
    int32_t palavras[2];
    separaReal(negativo, palavras);
    MaquinaTeste maquina;
    maquina.executa(programa(2, "VAR 0 3; CONST " + std::to_string(palavras[1]) + "; CONST " +
                                    std::to_string(palavras[0]) + "; ABS 0; ASSIGN 2"));
    // ABS 0 on a NaN with the sign set leaves both words exactly as pushed.
    EXPECT_EQ(maquina.global(0), palavras[1]);
    EXPECT_EQ(maquina.global(1), palavras[0]);
}

}  // namespace
}  // namespace tabulix::teste
