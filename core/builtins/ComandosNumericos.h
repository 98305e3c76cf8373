// The numeric functions of the system unit: abs, arcTan, cos, exp, frac,
// int, ln, round, sin, sqr, sqrt, trunc and odd.
//
// Each takes one integer or real argument (odd only an integer), emits its
// instruction after the argument's code and, for a constant argument, folds
// the call to the value the machine would compute: the same C library
// functions, the same truncation and rounding, so a constant call and the
// same call on a variable give one answer. A real result is folded only when
// it is a finite number; otherwise the machine computes it at run time.
#pragma once

#include "builtins/IdentificadorCommand.h"
#include "comum/ConjuntoInstrucoes.h"

namespace tabulix {

// How a numeric function folds a constant argument and types its result.
enum class FormaFuncaoNumerica {
    Abs,     // |v| or |x|, the argument's type
    Real,    // f(x) of a real (an integer argument made real), real
    Frac,    // x minus its truncation, real
    Int,     // x rounded to single precision and truncated, integer
    Round,   // floor(x + 0.5), integer
    Sqr,     // v x v (wrapping) or x x x, the argument's type
    Trunc,   // x truncated toward zero, integer
};

class FuncaoNumericaCommand : public FunctionCommand {
public:
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;

protected:
    // `funcao` computes a Real function's value; the other forms ignore it.
    FuncaoNumericaCommand(std::string nome, CodigoInstrucao instrucao, FormaFuncaoNumerica forma,
                          double (*funcao)(double) = nullptr);
    // Refuses a constant argument outside the function's domain (ln, sqrt).
    virtual void verificaDominio(ContextoComando*, double) const {}

private:
    void emitir(ContextoComando* semantico, const ExpressaoVO& argumento) const;
    void dobrar(ContextoComando* semantico, const ExpressaoVO& argumento, ExpressaoVO* resultado) const;

    const CodigoInstrucao instrucao;
    const FormaFuncaoNumerica forma;
    double (*const funcao)(double);
};

class AbsCommand final : public FuncaoNumericaCommand {
public:
    AbsCommand();
};
class ArctanCommand final : public FuncaoNumericaCommand {
public:
    ArctanCommand();
};
class CosCommand final : public FuncaoNumericaCommand {
public:
    CosCommand();
};
class ExpCommand final : public FuncaoNumericaCommand {
public:
    ExpCommand();
};
class FracCommand final : public FuncaoNumericaCommand {
public:
    FracCommand();
};
class IntCommand final : public FuncaoNumericaCommand {
public:
    IntCommand();
};
class LnCommand final : public FuncaoNumericaCommand {
public:
    LnCommand();

protected:
    // A constant 0 (either sign) has no logarithm.
    void verificaDominio(ContextoComando* semantico, double x) const override;
};
class RoundCommand final : public FuncaoNumericaCommand {
public:
    RoundCommand();
};
class SinCommand final : public FuncaoNumericaCommand {
public:
    SinCommand();
};
class SqrCommand final : public FuncaoNumericaCommand {
public:
    SqrCommand();
};
class SqrtCommand final : public FuncaoNumericaCommand {
public:
    SqrtCommand();

protected:
    // A constant below 0 has no root (-0.0 is not below 0).
    void verificaDominio(ContextoComando* semantico, double x) const override;
};
class TruncCommand final : public FuncaoNumericaCommand {
public:
    TruncCommand();
};

// odd: an integer argument only; ODD, a boolean.
class OddCommand final : public FunctionCommand {
public:
    OddCommand() : FunctionCommand("odd", UNIDADE_SISTEMA, 1) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

}  // namespace tabulix
