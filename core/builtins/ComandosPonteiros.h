// The pointer and counter procedures of the system unit: new, dispose,
// GetMem and freeMem, which manage blocks of the machine's heap, and inc and
// dec, which step an integer, char or pointer variable.
//
// Each takes its first argument by reference: the generic call check has
// left the variable's address on the machine stack, beneath the value of the
// second argument when there is one. A pointer steps by whole values of what
// it points to.
#pragma once

#include "builtins/IdentificadorCommand.h"
#include "comum/ConjuntoInstrucoes.h"

namespace tabulix {

// new: NOVO_PONTEIRO with the cells of the pointed-to type, then ASSIGN 1.
class NewCommand final : public ProcedureCommand {
public:
    NewCommand() : ProcedureCommand("new", UNIDADE_SISTEMA, 1) {}
    std::vector<bool> parametrosPorValor() const override { return {POR_REFERENCIA}; }
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// dispose: VAL 1 (the pointer's value), DELETA_PONTEIRO. The variable keeps its value.
class DisposeCommand final : public ProcedureCommand {
public:
    DisposeCommand() : ProcedureCommand("dispose", UNIDADE_SISTEMA, 1) {}
    std::vector<bool> parametrosPorValor() const override { return {POR_REFERENCIA}; }
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// GetMem and freeMem: a pointer variable and a size in bytes (4 to a
// machine cell, the measure of sizeOf); GETMEM or FREEMEM.
class BlocoBytesCommand : public ProcedureCommand {
public:
    std::vector<bool> parametrosPorValor() const override { return {POR_REFERENCIA, POR_VALOR}; }
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;

protected:
    BlocoBytesCommand(std::string nome, CodigoInstrucao instrucao)
        : ProcedureCommand(std::move(nome), UNIDADE_SISTEMA, 2), instrucao(instrucao) {}

private:
    const CodigoInstrucao instrucao;
};

class GetMemCommand final : public BlocoBytesCommand {
public:
    GetMemCommand() : BlocoBytesCommand("GetMem", CodigoInstrucao::GETMEM) {}
};

class FreeMemCommand final : public BlocoBytesCommand {
public:
    FreeMemCommand() : BlocoBytesCommand("freeMem", CodigoInstrucao::FREEMEM) {}
};

// inc and dec: a variable of integer, char or pointer type and an optional
// integer amount; INC/DEC, or INC_PONTEIRO/DEC_PONTEIRO with the cells of
// the pointed-to type. The value stored keeps the rule of an assignment: a
// byte, shortint or word wraps, a subrange is checked (a char is one word).
class PassoVariavelCommand : public ProcedureCommand {
public:
    int16_t minimoParametros() const override { return 1; }
    std::vector<bool> parametrosPorValor() const override { return {POR_REFERENCIA}; }
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;

protected:
    PassoVariavelCommand(std::string nome, CodigoInstrucao instrucao, CodigoInstrucao instrucaoPonteiro)
        : ProcedureCommand(std::move(nome), UNIDADE_SISTEMA, QUALQUER_NUMERO_PARAMETROS),
          instrucao(instrucao),
          instrucaoPonteiro(instrucaoPonteiro) {}

private:
    const CodigoInstrucao instrucao;
    const CodigoInstrucao instrucaoPonteiro;
};

class IncCommand final : public PassoVariavelCommand {
public:
    IncCommand() : PassoVariavelCommand("inc", CodigoInstrucao::INC, CodigoInstrucao::INC_PONTEIRO) {}
};

class DecCommand final : public PassoVariavelCommand {
public:
    DecCommand() : PassoVariavelCommand("dec", CodigoInstrucao::DEC, CodigoInstrucao::DEC_PONTEIRO) {}
};

}  // namespace tabulix
