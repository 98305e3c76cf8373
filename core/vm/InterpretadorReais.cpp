// The machine's real instructions: the four operations and the six
// comparisons on the fixed-point `decimal` (Decimal.h), the sign change, real
// constants, integer-to-real conversion, the mathematical functions of the C
// library and the conversions from a real to an integer.
//
// A real is two words, the low half of the double on top of its high half.
// The functions with an operand k take an integer argument (one word) when
// k = 1 and a real otherwise.
#include "vm/Interpretador.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"
#include "comum/OperandosInstrucoes.h"
#include "comum/PaginasCodigo.h"
#include "comum/RegrasReais.h"
#include "comum/Decimal.h"
#include "vm/MensagensExecucao.h"

#include <optional>

namespace tabulix {

namespace {

// The sign bit of a real, in its high word.
constexpr uint32_t BIT_SINAL_REAL = 0x80000000u;

// The two reals of a two-operand instruction, popped: y on top, x under it.
struct OperandosReais {
    int32_t yBaixa;
    int32_t yAlta;
    int32_t xBaixa;
    int32_t xAlta;
};

OperandosReais desempilhaOperandosReais(Interpretador& maquina) {
    OperandosReais o;
    o.yBaixa = maquina.desempilha();
    o.yAlta = maquina.desempilha();
    o.xBaixa = maquina.desempilha();
    o.xAlta = maquina.desempilha();
    return o;
}

}  // namespace

// ADDREAL, SUBTRACTREAL, MULTIPLYREAL, DIVREAL: x y -> r.
void Interpretador::executaAritmeticaReal(int32_t codigo) {
    using enum CodigoInstrucao;
    const auto [yBaixa, yAlta, xBaixa, xAlta] = desempilhaOperandosReais(*this);
    double resultado;
    switch (static_cast<CodigoInstrucao>(codigo)) {
    case ADDREAL: resultado = somaRealEmDouble(xBaixa, xAlta, yBaixa, yAlta); break;
    case SUBTRACTREAL: resultado = subtraiRealEmDouble(xBaixa, xAlta, yBaixa, yAlta); break;
    case MULTIPLYREAL: resultado = multiplicaRealEmDouble(xBaixa, xAlta, yBaixa, yAlta); break;
    case DIVREAL:
    default:  // the dispatch sends no other code here
        // Either zero stops the run.
        if (juntaReal(yBaixa, yAlta) == 0.0) geraErroExecucao(deUtf8(mensagens::DIVISAO_POR_ZERO));
        resultado = static_cast<double>(divideReal(xBaixa, xAlta, yBaixa, yAlta));
        break;
    }
    empilhaReal(resultado);
    pc = soma32(pc, 1);
}

// EQUALREAL, LESSREAL, LESSEQUALREAL, BIGREAL, BIGEQUALREAL: x y -> b.
void Interpretador::executaComparacaoReal(int32_t codigo) {
    using enum CodigoInstrucao;
    const auto [yBaixa, yAlta, xBaixa, xAlta] = desempilhaOperandosReais(*this);
    bool resultado;
    switch (static_cast<CodigoInstrucao>(codigo)) {
    case EQUALREAL: resultado = igualReal(xBaixa, xAlta, yBaixa, yAlta); break;
    case LESSREAL: resultado = menorReal(xBaixa, xAlta, yBaixa, yAlta); break;
    case LESSEQUALREAL: resultado = menorIgualReal(xBaixa, xAlta, yBaixa, yAlta); break;
    case BIGREAL: resultado = maiorReal(xBaixa, xAlta, yBaixa, yAlta); break;
    case BIGEQUALREAL:
    default: resultado = maiorIgualReal(xBaixa, xAlta, yBaixa, yAlta); break;
    }
    empilha(resultado ? 1 : 0);
    pc = soma32(pc, 1);
}

// MINUSREAL: the sign bit of the real on top inverted in place.
void Interpretador::executaMinusReal() {
    const int32_t posicaoAlta = subtrai32(sp, 1);
    const auto alta = static_cast<uint32_t>(leMemoriaSemDeslocamento(posicaoAlta));
    escreveMemoriaSemDeslocamento(posicaoAlta, static_cast<int32_t>(alta ^ BIT_SINAL_REAL));
    pc = soma32(pc, 1);
}

// REALCONST lo hi: the high half first, so that the low half lies on top.
void Interpretador::executaRealConst() {
    const int32_t baixa = operando(1);
    const int32_t alta = operando(2);
    empilha(alta);
    empilha(baixa);
    pc = soma32(pc, 3);
}

// CASTINTTOREAL k: the integer on top (k = 2), or the one under the real on
// top (any other k, the real moving up one word), becomes a real.
void Interpretador::executaCastIntToReal() {
    if (operando(1) == posicaoInteiro::TOPO) {
        empilhaReal(desempilha());
    } else {
        const int32_t baixa = desempilha();
        const int32_t alta = desempilha();
        empilhaReal(desempilha());
        empilha(alta);
        empilha(baixa);
    }
    pc = soma32(pc, 2);
}

// ARCTAN, COS, EXP, SIN, LN, SQRT, SQR, FRAC k: a -> r, the argument an
// integer word when k = 1 (so the stack grows by one word), otherwise a real.
void Interpretador::executaFuncaoReal(int32_t codigo) {
    using enum CodigoInstrucao;
    const bool argumentoInteiro = operando(1) == argumentoNumerico::INTEIRO;
    const auto funcao = static_cast<CodigoInstrucao>(codigo);
    if (funcao == SQR && argumentoInteiro) {
        const int32_t valor = topo();
        trocaTopo(multiplica32(valor, valor));
        pc = soma32(pc, 2);
        return;
    }
    const double argumento = argumentoInteiro ? static_cast<double>(desempilha()) : desempilhaReal();
    // (FRAC of an integer is 0.0: x - trunc(x) of a whole x.)
    const std::optional<double> resultado = funcaoDeReal(funcao, argumento);
    if (!resultado) {
        if (funcao != LN) geraErroExecucao(deUtf8(mensagens::SQRT_NEGATIVO));
        geraErroExecucao(deUtf8(argumento == 0.0 ? mensagens::LN_DE_ZERO : mensagens::LN_NEGATIVO));
    }
    empilhaReal(*resultado);
    pc = soma32(pc, 2);
}

// INT k, ROUND k, TRUNC: an argument made an integer word. INT and ROUND
// leave an integer word as it is unless their operand says real; TRUNC
// always takes a real. A real that is not a number, or whose whole part
// (for INT, after the rounding to single precision) lies outside the 32-bit
// integers, stops the run.
void Interpretador::executaRealParaInteiro(int32_t codigo) {
    using enum CodigoInstrucao;
    const auto conversao = static_cast<CodigoInstrucao>(codigo);
    bool argumentoReal = true;
    if (conversao == INT) argumentoReal = operando(1) != argumentoNumerico::INTEIRO;
    if (conversao == ROUND) argumentoReal = operando(1) == argumentoNumerico::REAL;
    if (argumentoReal) {
        const double valor = desempilhaReal();
        const std::optional<int32_t> inteiro =
            conversao == INT ? inteiroEmPrecisaoSimples(valor)
                             : inteiroDoReal(conversao == ROUND ? arredondaReal(valor) : truncaReal(valor));
        if (!inteiro) geraErroExecucao(deUtf8(mensagens::REAL_FORA_FAIXA_INTEIRO));
        empilha(*inteiro);
    }
    pc = soma32(pc, conversao == TRUNC ? 1 : 2);
}

}  // namespace tabulix
