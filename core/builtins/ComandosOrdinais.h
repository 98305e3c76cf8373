// The ordinal functions of the system unit: chr, ord, pred and succ (sizeOf
// has its own file).
//
// Integers, chars, booleans and enumeration values are all one machine word
// holding the number, so chr and ord only change the compile-time type; pred
// and succ step the value by one, and for an enumeration the machine checks
// that the result is still one of its values.
#pragma once

#include "builtins/IdentificadorCommand.h"
#include "comum/ConjuntoInstrucoes.h"

namespace tabulix {

// chr: an integer seen as a char. Nothing is emitted and the call is no
// compile-time constant.
class ChrCommand final : public FunctionCommand {
public:
    ChrCommand() : FunctionCommand("chr", UNIDADE_SISTEMA, 1) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// ord: a char or an enumeration value seen as an integer.
class OrdCommand final : public FunctionCommand {
public:
    OrdCommand() : FunctionCommand("ord", UNIDADE_SISTEMA, 1) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// pred and succ: PRED or SUCC, then for an enumeration BETWEENENUM with its
// first and last ordinal. A constant folds to the value one below or above,
// unless that value leaves the enumeration: such a call is left to the
// machine, whose range check stops the run.
class PassoOrdinalCommand : public FunctionCommand {
public:
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;

protected:
    PassoOrdinalCommand(std::string nome, CodigoInstrucao instrucao, int32_t passo)
        : FunctionCommand(std::move(nome), UNIDADE_SISTEMA, 1), instrucao(instrucao), passo(passo) {}

private:
    const CodigoInstrucao instrucao;
    const int32_t passo;
};

class PredCommand final : public PassoOrdinalCommand {
public:
    PredCommand() : PassoOrdinalCommand("pred", CodigoInstrucao::PRED, -1) {}
};

class SuccCommand final : public PassoOrdinalCommand {
public:
    SuccCommand() : PassoOrdinalCommand("succ", CodigoInstrucao::SUCC, 1) {}
};

}  // namespace tabulix
