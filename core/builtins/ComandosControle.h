// The control and system commands of the system unit: break, continue and
// exit (jumps whose target the compiler writes when it closes the loop or the
// subprogram), halt, getDate and getTime, cursorOff and cursorOn, randomize,
// and the functions paramStr and keyPressed.
#pragma once

#include "builtins/IdentificadorCommand.h"

namespace tabulix {

class BreakCommand : public ProcedureCommand {
public:
    BreakCommand() : ProcedureCommand("break", UNIDADE_SISTEMA, 0) {}
    // Outside a loop body it is refused; inside, a GOTO(0) is recorded as a pending break.
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class ContinueCommand : public ProcedureCommand {
public:
    ContinueCommand() : ProcedureCommand("continue", UNIDADE_SISTEMA, 0) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class ExitCommand : public ProcedureCommand {
public:
    ExitCommand() : ProcedureCommand("exit", UNIDADE_SISTEMA, 0) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class HaltCommand : public ProcedureCommand {
public:
    HaltCommand() : ProcedureCommand("halt", UNIDADE_SISTEMA, QUALQUER_NUMERO_PARAMETROS) {}
    // No argument or one integer (the exit code, which the machine ignores).
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class GetDateCommand : public ProcedureCommand {
public:
    GetDateCommand() : ProcedureCommand("getDate", UNIDADE_SISTEMA, 4) {}
    std::vector<bool> parametrosPorValor() const override;
    // Year, month, day and day of the week into four integer variables.
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class GetTimeCommand : public ProcedureCommand {
public:
    GetTimeCommand() : ProcedureCommand("getTime", UNIDADE_SISTEMA, 4) {}
    std::vector<bool> parametrosPorValor() const override;
    // Hour, minute, second and hundredths into four integer variables.
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class CursorOffCommand : public ProcedureCommand {
public:
    CursorOffCommand() : ProcedureCommand("cursorOff", UNIDADE_SISTEMA, 0) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class CursorOnCommand : public ProcedureCommand {
public:
    CursorOnCommand() : ProcedureCommand("cursorOn", UNIDADE_SISTEMA, 0) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class RandomizeCommand : public ProcedureCommand {
public:
    RandomizeCommand() : ProcedureCommand("randomize", UNIDADE_SISTEMA, 0) {}
    // Nothing to emit: the machine seeds its random numbers at the start of every run.
    void verificaGeraCodigo(ContextoComando*, const ArgumentosChamada&, ValorEsperado, DentroDeLaco, ExpressaoVO*,
                            int32_t) override {}
};

class ParamStrCommand : public FunctionCommand {
public:
    ParamStrCommand() : FunctionCommand("paramStr", UNIDADE_SISTEMA, 1) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class KeyPressedCommand : public FunctionCommand {
public:
    KeyPressedCommand() : FunctionCommand("keyPressed", UNIDADE_SISTEMA, 0) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

}  // namespace tabulix
