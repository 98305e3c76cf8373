// The checks, instructions and folding of the numeric functions.
#include "builtins/ComandosNumericos.h"
#include "builtins/MensagensPredefinidos.h"

#include "comum/Decimal.h"
#include "comum/OperandosInstrucoes.h"
#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "compiler/MensagensCompilacao.h"
#include "compiler/Tipo.h"

#include <cmath>
#include <optional>

namespace tabulix {

namespace msg = mensagensPredefinidos;

namespace {

using Forma = FormaFuncaoNumerica;

// Plain double(double) wrappers, so that each Real-form command can hold a pointer to the same C
// library routine the machine uses; dobrar calls it on a constant argument.
double arcoTangente(double x) { return std::atan(x); }
double cosseno(double x) { return std::cos(x); }
double exponencial(double x) { return std::exp(x); }
double logaritmo(double x) { return std::log(x); }
double seno(double x) { return std::sin(x); }
double raiz(double x) { return std::sqrt(x); }

// A real result becomes the call's value only when it is a number the
// machine can hold as a constant.
void guardaRealFinito(ExpressaoVO* resultado, double valor) {
    // For example, a constant exp(1000) overflows to infinity, so no value is set and the call's
    // value is left to the machine at run time.
    if (std::isfinite(valor)) resultado->setValorReal(valor);
}

// The whole number that trunc, round or int make of a constant must be an
// integer of the machine.
int32_t inteiroConstante(ContextoComando* semantico, std::optional<int32_t> valor) {
    // An empty optional means the whole number does not fit an int32 and is reported as
    // INTEIRO_EXCEDE.
    if (!valor) semantico->erro(deUtf8(mensagensCompilacao::INTEIRO_EXCEDE));
    return *valor;
}

}  // namespace

FuncaoNumericaCommand::FuncaoNumericaCommand(std::string nome, CodigoInstrucao instrucao, FormaFuncaoNumerica forma,
                                             double (*funcao)(double))
    : FunctionCommand(std::move(nome), UNIDADE_SISTEMA, 1), instrucao(instrucao), forma(forma), funcao(funcao) {}

void FuncaoNumericaCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                                               ValorEsperado, DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    // The call check has already emitted the argument's code, so the instruction emitted below
    // follows it on the machine stack.
    const ExpressaoVO& argumento = argumentos.at(0);
    if (!argumento.ehInteiro() && !argumento.ehReal())
        semantico->erro(deUtf8(msg::ARGUMENTO_INTEIRO_INICIO) + nome() + deUtf8(msg::TIPO_NUMERICO_FIM));
    emitir(semantico, argumento);
    // Folding happens after emission; the emitted code stays, and the value only rides on
    // resultado.
    if (argumento.ehConstante()) dobrar(semantico, argumento, resultado);
    // The result type depends on the form: sqr(3) stays integer and sqr(1.5) stays real, arcTan
    // and frac are always real, and int, round and trunc always give an integer.
    switch (forma) {
        case Forma::Abs:
        case Forma::Sqr: resultado->tipo = argumento.tipo; break;
        case Forma::Real:
        case Forma::Frac: resultado->tipo = new TipoReal; break;
        case Forma::Int:
        case Forma::Round:
        case Forma::Trunc: resultado->tipo = new TipoInteger; break;
    }
}

void FuncaoNumericaCommand::emitir(ContextoComando* semantico, const ExpressaoVO& argumento) const {
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    // Trunc takes no operand. For an integer argument nothing at all is emitted, and the value on
    // the stack is left as it is.
    if (forma == Forma::Trunc) {
        // An integer is its own truncation.
        if (argumento.ehReal()) gerador->emitir(instrucao);
        return;
    }
    // The operand tells the machine which kind of number is on top of the stack. For example,
    // abs(-3) emits ABS with INTEIRO.
    gerador->emitirComOperando(instrucao,
                               argumento.ehInteiro() ? argumentoNumerico::INTEIRO : argumentoNumerico::REAL);
}

void FuncaoNumericaCommand::dobrar(ContextoComando* semantico, const ExpressaoVO& argumento,
                                   ExpressaoVO* resultado) const {
    if (argumento.ehInteiro()) {
        const int32_t v = argumento.getValorInteiro();
        // The integer is widened to double, so ln(0) is refused here just as ln(0.0) is.
        verificaDominio(semantico, v);
        switch (forma) {
            // Negation goes through uint32 to avoid signed overflow. The minimum int32,
            // -2147483648, comes back unchanged.
            case Forma::Abs: return resultado->setValorInteiro(v < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(v)) : v);
            // The integer is converted to double before the call, so sqrt(4) folds to the real
            // 2.0.
            case Forma::Real: return guardaRealFinito(resultado, funcao(v));
            // An integer has no fractional part, so frac(7) folds to 0.0.
            case Forma::Frac: return resultado->setValorReal(0.0);
            case Forma::Int:
            case Forma::Round:
            case Forma::Trunc: return resultado->setValorInteiro(v);
            case Forma::Sqr:
                // The product wraps modulo 2^32. For example, sqr(65536) folds to 0.
                return resultado->setValorInteiro(
                    static_cast<int32_t>(static_cast<uint32_t>(v) * static_cast<uint32_t>(v)));
        }
        return;
    }
    const double x = argumento.getValorReal();
    verificaDominio(semantico, x);
    switch (forma) {
        case Forma::Abs: return resultado->setValorReal(std::fabs(x));
        case Forma::Real: return guardaRealFinito(resultado, funcao(x));
        // frac(-2.75) = -2.75 - trunc(-2.75) = -2.75 - (-2.0) = -0.75. The sign follows the
        // argument.
        case Forma::Frac: return guardaRealFinito(resultado, x - std::trunc(x));
        case Forma::Int: return resultado->setValorInteiro(inteiroConstante(semantico, inteiroEmPrecisaoSimples(x)));
        case Forma::Round:
            // The rounded real must still fit an int32. For example, round(3e9) is refused with
            // INTEIRO_EXCEDE.
            return resultado->setValorInteiro(inteiroConstante(semantico, inteiroDoReal(arredondaReal(x))));
        case Forma::Trunc:
            return resultado->setValorInteiro(inteiroConstante(semantico, inteiroDoReal(truncaReal(x))));
        // A real square can overflow; 1e200 * 1e200 is infinite and is therefore not folded.
        case Forma::Sqr: return guardaRealFinito(resultado, x * x);
    }
}

// Abs, Frac, Int, Round, Sqr and Trunc pass no funcao, so it stays null. Only the Real-form
// commands call it.
AbsCommand::AbsCommand() : FuncaoNumericaCommand("abs", CodigoInstrucao::ABS, Forma::Abs) {}
ArctanCommand::ArctanCommand() : FuncaoNumericaCommand("arcTan", CodigoInstrucao::ARCTAN, Forma::Real, arcoTangente) {}
CosCommand::CosCommand() : FuncaoNumericaCommand("cos", CodigoInstrucao::COS, Forma::Real, cosseno) {}
ExpCommand::ExpCommand() : FuncaoNumericaCommand("exp", CodigoInstrucao::EXP, Forma::Real, exponencial) {}
FracCommand::FracCommand() : FuncaoNumericaCommand("frac", CodigoInstrucao::FRAC, Forma::Frac) {}
IntCommand::IntCommand() : FuncaoNumericaCommand("int", CodigoInstrucao::INT, Forma::Int) {}
LnCommand::LnCommand() : FuncaoNumericaCommand("ln", CodigoInstrucao::LN, Forma::Real, logaritmo) {}
RoundCommand::RoundCommand() : FuncaoNumericaCommand("round", CodigoInstrucao::ROUND, Forma::Round) {}
SinCommand::SinCommand() : FuncaoNumericaCommand("sin", CodigoInstrucao::SIN, Forma::Real, seno) {}
SqrCommand::SqrCommand() : FuncaoNumericaCommand("sqr", CodigoInstrucao::SQR, Forma::Sqr) {}
SqrtCommand::SqrtCommand() : FuncaoNumericaCommand("sqrt", CodigoInstrucao::SQRT, Forma::Real, raiz) {}
TruncCommand::TruncCommand() : FuncaoNumericaCommand("trunc", CodigoInstrucao::TRUNC, Forma::Trunc) {}

void LnCommand::verificaDominio(ContextoComando* semantico, double x) const {
    if (x == 0.0) semantico->erro(deUtf8(msg::LN_DE_ZERO));
}

void SqrtCommand::verificaDominio(ContextoComando* semantico, double x) const {
    // verificaDominio runs only from dobrar, so sqrt of a negative variable is not refused at
    // compile time.
    if (x < 0.0) semantico->erro(deUtf8(msg::SQRT_NEGATIVO));
}

void OddCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                    DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    const ExpressaoVO& argumento = argumentos.at(0);
    if (!argumento.ehInteiro())
        semantico->erro(deUtf8(msg::ARGUMENTO_INTEIRO_INICIO) + nome() + deUtf8(msg::ARGUMENTO_INTEIRO_FIM));
    // ODD is emitted for constants too; the folded value is carried alongside it.
    semantico->getGeradorCodigo()->emitir(CodigoInstrucao::ODD);
    // The low bit decides the result, so -3 & 1 = 1 and odd(-3) folds to true (1).
    if (argumento.ehConstante()) resultado->setValorInteiro(argumento.getValorInteiro() & 1);
    resultado->tipo = new TipoBoolean;
}

}  // namespace tabulix
