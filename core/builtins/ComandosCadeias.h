// The string commands of the system unit: the functions concat, copy,
// length, pos and upcase, and the procedures delete, insert, str and val.
//
// Each checks its arguments' types, in the order of its arguments, and emits
// one string instruction (vm/InterpretadorCadeias.cpp runs them). The
// functions leave their result on the machine stack; length and upcase also
// fold a constant argument into the result's value text.
#pragma once

#include "builtins/IdentificadorCommand.h"

namespace tabulix {

// concat(a1, ..., an): the arguments joined from the right, a1 + (a2 + ...).
class ConcatCommand : public FunctionCommand {
public:
    ConcatCommand() : FunctionCommand("concat", UNIDADE_SISTEMA, QUALQUER_NUMERO_PARAMETROS) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// copy(s, index, count).
class CopyCommand : public FunctionCommand {
public:
    CopyCommand() : FunctionCommand("copy", UNIDADE_SISTEMA, 3) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// delete(var s, index, count).
class DeleteCommand : public ProcedureCommand {
public:
    DeleteCommand() : ProcedureCommand("delete", UNIDADE_SISTEMA, 3) {}
    std::vector<bool> parametrosPorValor() const override { return {POR_REFERENCIA}; }
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// insert(source, var s, index): the source is a string or a char.
class InsertCommand : public ProcedureCommand {
public:
    InsertCommand() : ProcedureCommand("insert", UNIDADE_SISTEMA, 3) {}
    std::vector<bool> parametrosPorValor() const override { return {POR_VALOR, POR_REFERENCIA}; }
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// length(s): a char counts as one character and leaves no char behind.
class LengthCommand : public FunctionCommand {
public:
    LengthCommand() : FunctionCommand("length", UNIDADE_SISTEMA, 1) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// pos(sub, s): strings or chars.
class PosCommand : public FunctionCommand {
public:
    PosCommand() : FunctionCommand("pos", UNIDADE_SISTEMA, 2) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// str(x[:width[:decimals]], var s).
class StrCommand : public ProcedureCommand {
public:
    StrCommand() : ProcedureCommand("str", UNIDADE_SISTEMA, 2) {}
    int16_t formatoParametros() const override { return 2; }
    std::vector<bool> parametrosPorValor() const override { return {POR_VALOR, POR_REFERENCIA}; }
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// val(s, var number, var code).
class ValCommand : public ProcedureCommand {
public:
    ValCommand() : ProcedureCommand("val", UNIDADE_SISTEMA, 3) {}
    std::vector<bool> parametrosPorValor() const override { return {POR_VALOR, POR_REFERENCIA, POR_REFERENCIA}; }
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// upcase(c) is a char, upcase(s) a string.
class UpcaseCommand : public FunctionCommand {
public:
    UpcaseCommand() : FunctionCommand("upcase", UNIDADE_SISTEMA, 1) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

}  // namespace tabulix
