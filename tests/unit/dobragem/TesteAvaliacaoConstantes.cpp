// The expression value object's constant value, and folding of binary operators.
#include "compiler/AvaliacaoConstantes.h"
#include "compiler/ExpressaoVO.h"
#include "comum/LeituraNumeros.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

namespace tabulix {
namespace {

class Dobragem : public ::testing::Test {
protected:
    // Runs after every test of the fixture, once the types that the helpers and tests create with
    // new are no longer used.
    ~Dobragem() override { liberarRegistroTipos(); }

    // A constant integer: the type is set first, then the number goes in as the value through
    // setValorInteiro.
    static ExpressaoVO inteiro(int32_t v) {
        ExpressaoVO e;
        e.tipo = new TipoInteger();
        e.setValorInteiro(v);
        return e;
    }
    static ExpressaoVO real(const std::string& texto) {
        ExpressaoVO e;
        e.tipo = new TipoReal();
        e.setValor(texto);
        return e;
    }
    // A char is stored as its unsigned byte code, so 'a' is 97 and a byte above 127 stays
    // positive.
    static ExpressaoVO caractere(char c) {
        ExpressaoVO e;
        e.tipo = new TipoChar();
        e.setValorInteiro(static_cast<unsigned char>(c));
        return e;
    }
    static ExpressaoVO cadeia(const std::string& texto) {
        ExpressaoVO e;
        e.tipo = new TipoString();
        e.setValor(texto);
        return e;
    }
    static ExpressaoVO booleano(bool v) {
        ExpressaoVO e;
        e.tipo = new TipoBoolean();
        e.setValorInteiro(v ? 1 : 0);
        return e;
    }
    // The value is a list of inclusive bound pairs, so {1, 3} is the set 1..3.
    static ExpressaoVO conjunto(ValorConjunto v) {
        ExpressaoVO e;
        e.tipo = new TipoConjunto(new TipoInteger());
        e.setValorConjunto(v);
        return e;
    }
    // No value is ever set, so the expression stands for a variable and is not constant.
    static ExpressaoVO variavelInteira() {
        ExpressaoVO e;
        e.tipo = new TipoInteger();
        return e;
    }

    using Operacao = void (*)(ExpressaoVO*, ExpressaoVO, ExpressaoVO);
    // Folds a and b into a fresh result and returns its value text, where an empty text means the
    // operation did not fold.
    static std::string dobra(Operacao op, const ExpressaoVO& a, const ExpressaoVO& b) {
        ExpressaoVO r;
        op(&r, a, b);
        return r.valor;
    }
};

TEST_F(Dobragem, ValorDaExpressao) {
    ExpressaoVO vazia;
    EXPECT_FALSE(vazia.ehConstante());
    EXPECT_FALSE(vazia.ehInteiro());
    EXPECT_EQ(vazia.getNumeroCelulas(), 0);

    ExpressaoVO e;
    // setValor makes the expression constant even when the text is empty.
    e.setValor("");
    EXPECT_TRUE(e.ehConstante());
    e.setValor("x");
    EXPECT_FALSE(e.valorVazio);

    // A named constant takes its value from the symbol table entry instead of its own text, and
    // the table is cleared before it goes out of scope.
    TabelaSimbolos tabela;
    EntradaTabelaSimbolos* k = tabela.obterEntrada("K");
    k->constante = true;
    k->valor = "42";
    ExpressaoVO nomeada;
    nomeada.simbolo = k;
    EXPECT_TRUE(nomeada.ehConstante());
    EXPECT_EQ(nomeada.getValorInteiro(), 42);
    tabela.limpar();

    ExpressaoVO texto;
    // Reading the value as an integer works like atoi: "SET" gives 0, and "2.500000" stops at the
    // dot, giving 2.
    texto.setValor("SET");
    EXPECT_EQ(texto.getValorInteiro(), 0);
    texto.setValor("2.500000");
    EXPECT_EQ(texto.getValorInteiro(), 2);
    texto.setValor("3");
    EXPECT_EQ(texto.getValorReal(), 3.0);

    ExpressaoVO c;
    // The pairs [5,7], [1,3] and [4,4] overlap or touch, so they merge into the single range
    // [1,7], and the value text becomes the marker "SET".
    c.setValorConjunto({5, 7, 1, 3, 4, 4});
    EXPECT_EQ(c.valor, "SET");
    EXPECT_EQ(c.getValorConjunto(), (ValorConjunto{1, 7}));
}

TEST_F(Dobragem, LeituraComoAtoiEAtof) {
    // Leading blanks are skipped and reading stops at the first non-digit, with 0 when no digit
    // begins the text; INT_MIN is read whole.
    EXPECT_EQ(textoParaInteiro("  -17xyz"), -17);
    EXPECT_EQ(textoParaInteiro("abc"), 0);
    EXPECT_EQ(textoParaInteiro("-2147483648"), INT_MIN);
    EXPECT_EQ(textoParaReal(" 1.5E2"), 150.0);
    EXPECT_EQ(textoParaReal("-0.25"), -0.25);
    EXPECT_EQ(textoParaReal("x"), 0.0);
}

// A number no double holds is infinite past the largest and 0 below the
// smallest, whichever way its digits and its exponent put it there (a text
// file's number may have hundreds of digits).
TEST_F(Dobragem, RealForaDaFaixa) {
    // 400 zeros give digit strings whose length alone puts them beyond the range of a double.
    const std::string zeros(400, '0');
    struct Caso {
        std::string texto;
        double valor;
    };
    // Traced: "1" with 400 zeros and "e-800" is 1e400 times 1e-800, which is 1e-400 and so 0; "0."
    // with 400 zeros, then "1" and "e+800", is 1e-401 times 1e800, which is 1e399 and so infinite.
    // The last case has an exponent too large even for a 64-bit integer.
    const Caso casos[] = {
        {"1e400", HUGE_VAL},
        {"-1E400", -HUGE_VAL},
        {"1e-400", 0.0},
        {"1.8e308", HUGE_VAL},
        {"0.0001e-400", 0.0},
        {".5e309", HUGE_VAL},
        {"1" + zeros, HUGE_VAL},
        {"0." + zeros + "1", 0.0},             // no exponent, and below the smallest
        {"1" + zeros + "e-800", 0.0},          // many digits, and a larger exponent down
        {"0." + zeros + "1e+800", HUGE_VAL},  // many zeros, and a larger exponent up
        {"0001.5e99999999999999999999", HUGE_VAL},
    };
    // On failure only the first 20 characters are shown, because some texts run to hundreds of
    // characters.
    for (const Caso& caso : casos) EXPECT_EQ(textoParaReal(caso.texto), caso.valor) << caso.texto.substr(0, 20);
}

TEST_F(Dobragem, Inteiros) {
    // Integers wrap at 32 bits: INT_MAX + 1 gives INT_MIN, and 65536 * 65536 is 2^32, which wraps
    // to 0.
    EXPECT_EQ(dobra(avaliarSoma, inteiro(INT_MAX), inteiro(1)), "-2147483648");
    EXPECT_EQ(dobra(avaliarSubtracao, inteiro(INT_MIN), inteiro(1)), "2147483647");
    EXPECT_EQ(dobra(avaliarMultiplicacao, inteiro(65536), inteiro(65536)), "0");
    // div truncates toward zero (-7 div 2 is -3), and mod takes the sign of the dividend (-7 mod 2
    // is -1, 7 mod -2 is 1).
    EXPECT_EQ(dobra(avaliarDiv, inteiro(-7), inteiro(2)), "-3");
    EXPECT_EQ(dobra(avaliarMod, inteiro(-7), inteiro(2)), "-1");
    EXPECT_EQ(dobra(avaliarMod, inteiro(7), inteiro(-2)), "1");
    // A shift count of 32 leaves the value as it was, so 1 shl 32 is 1; shr keeps the sign, so -8
    // shr 1 is -4 and -1 stays -1.
    EXPECT_EQ(dobra(avaliarShl, inteiro(1), inteiro(31)), "-2147483648");
    EXPECT_EQ(dobra(avaliarShl, inteiro(1), inteiro(32)), "1");
    EXPECT_EQ(dobra(avaliarShr, inteiro(-1), inteiro(4)), "-1");
    EXPECT_EQ(dobra(avaliarShr, inteiro(-8), inteiro(1)), "-4");
    // Booleans fold to "0" and "1".
    EXPECT_EQ(dobra(avaliarAnd, booleano(true), booleano(false)), "0");
    EXPECT_EQ(dobra(avaliarOr, booleano(true), booleano(false)), "1");
    EXPECT_EQ(dobra(avaliarXor, booleano(true), booleano(true)), "0");
}

TEST_F(Dobragem, DivisoesQueAMaquinaDecideNaoSaoDobradas) {
    // A zero divisor is left unfolded, and so is INT_MIN div -1, whose quotient 2^31 does not fit
    // in 32 bits.
    EXPECT_EQ(dobra(avaliarDiv, inteiro(5), inteiro(0)), "");
    EXPECT_EQ(dobra(avaliarMod, inteiro(5), inteiro(0)), "");
    EXPECT_EQ(dobra(avaliarDiv, inteiro(INT_MIN), inteiro(-1)), "");
    EXPECT_EQ(dobra(avaliarMod, inteiro(INT_MIN), inteiro(-1)), "");
}

// Reals fold as the machine computes them: operands at 15 decimal places
// for + - * /, at 5 for the comparisons.
TEST_F(Dobragem, ReaisComAAritmeticaDaMaquina) {
    // / on two integers gives a real: 7 / 2 is 3.5.
    EXPECT_EQ(textoParaReal(dobra(avaliarDivisaoReal, inteiro(7), inteiro(2))), 3.5);
    EXPECT_EQ(textoParaReal(dobra(avaliarDivisaoReal, inteiro(1), inteiro(4))), 0.25);
    // A six-decimal text would make this zero.
    EXPECT_EQ(textoParaReal(dobra(avaliarMultiplicacao, real("1E-7"), inteiro(1))), 1e-7);
    EXPECT_EQ(textoParaReal(dobra(avaliarSoma, real("0.1"), real("0.2"))), 0.3);
    EXPECT_EQ(textoParaReal(dobra(avaliarSubtracao, real("0.3"), real("0.1"))), 0.2);
    ExpressaoVO terco;
    avaliarDivisaoReal(&terco, inteiro(1), inteiro(3));
    // 1/3 folds to 0.333333333333333 at 15 places, and the real type is set by hand so the result
    // can be an operand; times 3 it gives 0.999999999999999, not 1.
    terco.tipo = new TipoReal();
    EXPECT_EQ(textoParaReal(terco.valor), 0.333333333333333);
    EXPECT_EQ(textoParaReal(dobra(avaliarMultiplicacao, terco, inteiro(3))), 0.999999999999999);
    EXPECT_EQ(dobra(avaliarMenor, inteiro(1), real("1.5")), "1");
    EXPECT_EQ(dobra(avaliarIgual, real("2.000004"), inteiro(2)), "1");
    EXPECT_EQ(dobra(avaliarIgual, real("2.000006"), inteiro(2)), "0");
    EXPECT_EQ(dobra(avaliarDiferente, real("2.000006"), inteiro(2)), "1");
    // A value just below zero still counts as less than 0.0, and so is not greater or equal.
    EXPECT_EQ(dobra(avaliarMenor, real("-0.000001"), real("0.0")), "1");
    EXPECT_EQ(dobra(avaliarMaiorIgual, real("-0.000001"), real("0.0")), "0");
    // A difference that ends at zero is a zero without sign.
    EXPECT_EQ(textoParaReal(dobra(avaliarSubtracao, real("-0.5"), real("-0.5"))), 0.0);
    // A product of zero is also folded without a sign: -1.0 * 0.0 gives +0.
    EXPECT_FALSE(std::signbit(textoParaReal(dobra(avaliarMultiplicacao, real("-1.0"), real("0.0")))));
}

TEST_F(Dobragem, CadeiasECaracteres) {
    // + on chars and strings concatenates, so two chars give a two-character string.
    EXPECT_EQ(dobra(avaliarSoma, caractere('a'), caractere('b')), "ab");
    EXPECT_EQ(dobra(avaliarSoma, cadeia("ab"), caractere('c')), "abc");
    ExpressaoVO r;
    // Joining two empty strings is not folded, so the result stays non-constant.
    avaliarSoma(&r, cadeia(""), cadeia(""));
    EXPECT_FALSE(r.ehConstante());
    EXPECT_EQ(dobra(avaliarMenor, cadeia("abc"), cadeia("abd")), "1");
    // A proper prefix is less than the longer string.
    EXPECT_EQ(dobra(avaliarMenor, cadeia("ab"), cadeia("abc")), "1");
    EXPECT_EQ(dobra(avaliarMaior, cadeia("\xE9"), cadeia("z")), "1");  // unsigned bytes
    ExpressaoVO ab;
    avaliarSoma(&ab, caractere('a'), caractere('b'));
    // The folded "ab" is given a string type by hand before it is compared; a char also equals the
    // one-character string with the same byte.
    ab.tipo = new TipoString();
    EXPECT_EQ(dobra(avaliarIgual, cadeia("ab"), ab), "1");
    EXPECT_EQ(dobra(avaliarIgual, caractere('a'), cadeia("a")), "1");
}

TEST_F(Dobragem, Conjuntos) {
    ExpressaoVO r;
    // On sets, + is union, - is difference and * is intersection, all kept as merged bound pairs:
    // [1,10] minus [3,4] leaves [1,2] and [5,10].
    avaliarSoma(&r, conjunto({1, 3}), conjunto({4, 6}));
    EXPECT_EQ(r.valor, "SET");
    EXPECT_EQ(r.valorConjunto, (ValorConjunto{1, 6}));
    avaliarSubtracao(&r, conjunto({1, 10}), conjunto({3, 4}));
    EXPECT_EQ(r.valorConjunto, (ValorConjunto{1, 2, 5, 10}));
    avaliarMultiplicacao(&r, conjunto({1, 5}), conjunto({3, 8}));
    EXPECT_EQ(r.valorConjunto, (ValorConjunto{3, 5}));
    // <= and >= test inclusion, duplicate pairs compare equal once merged, and < on sets does not
    // fold at all.
    EXPECT_EQ(dobra(avaliarMenorIgual, conjunto({2, 3}), conjunto({1, 5})), "1");
    EXPECT_EQ(dobra(avaliarMaiorIgual, conjunto({1, 5}), conjunto({2, 3})), "1");
    EXPECT_EQ(dobra(avaliarIgual, conjunto({1, 1, 2, 2}), conjunto({1, 2})), "1");
    EXPECT_EQ(dobra(avaliarMenor, conjunto({1, 1}), conjunto({1, 2})), "");
}

TEST_F(Dobragem, UmOperandoVariavelNuncaDobra) {
    const Operacao todas[] = {avaliarSoma, avaliarSubtracao, avaliarMultiplicacao, avaliarDivisaoReal,
                              avaliarDiv, avaliarMod, avaliarAnd, avaliarOr, avaliarXor, avaliarShl,
                              avaliarShr, avaliarMenor, avaliarMenorIgual, avaliarMaior,
                              avaliarMaiorIgual, avaliarIgual, avaliarDiferente};
    // Every operator gives an empty value when either operand has no value, whichever side that
    // operand is on.
    for (Operacao op : todas) {
        EXPECT_EQ(dobra(op, variavelInteira(), inteiro(3)), "");
        EXPECT_EQ(dobra(op, inteiro(3), variavelInteira()), "");
    }
}

}  // namespace
}  // namespace tabulix
