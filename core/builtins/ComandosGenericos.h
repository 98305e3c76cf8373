// The generic command classes: one object per name, built with different
// fields, serves most predefined names.
//
// - ProcedureParametrosIntCommand: a procedure of N integer arguments
//   compiled to one instruction ("gotoxy", "textColor", "line", "setColor").
// - FunctionParametrosIntRetornaIntCommand: the same for a function whose
//   result is an integer ("random", "whereX", "getMaxX", "getPixel").
// - ProcedureFazNadaCommand: a procedure checked like the others that adds
//   no instruction ("restoreCrtMode", "setGraphBufSize").
// - SubProgramaNaoImplementadoCommand: a name the language knows and the
//   compiler refuses ("InstallUserDriver").
// - ConstanteInteiraCommand, ConstanteRealCommand, ConstanteBooleanaCommand:
//   the predefined constants; each emits the load of its value and records
//   the value, so the compiler folds it like any other constant.
#pragma once

#include "builtins/IdentificadorCommand.h"
#include "comum/ConjuntoInstrucoes.h"

namespace tabulix {

class ProcedureParametrosIntCommand : public ProcedureCommand {
public:
    ProcedureParametrosIntCommand(CodigoInstrucao instrucao, int16_t quantidadeParametros, std::string nome,
                                  std::string unidade);
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;

private:
    const CodigoInstrucao instrucao;
};

class FunctionParametrosIntRetornaIntCommand : public FunctionCommand {
public:
    FunctionParametrosIntRetornaIntCommand(CodigoInstrucao instrucao, int16_t quantidadeParametros,
                                           std::string nome, std::string unidade);
    // The result is never folded, and a use as a statement leaves it on the
    // machine stack.
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;

private:
    const CodigoInstrucao instrucao;
};

class ProcedureFazNadaCommand : public ProcedureCommand {
public:
    ProcedureFazNadaCommand(int16_t quantidadeParametros, std::string nome, std::string unidade)
        : ProcedureCommand(std::move(nome), std::move(unidade), quantidadeParametros) {}
    // No check and no instruction of its own: the arguments are evaluated
    // and their values dropped.
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class SubProgramaNaoImplementadoCommand : public IdentificadorCommand {
public:
    SubProgramaNaoImplementadoCommand(std::string nome, std::string unidade)
        : IdentificadorCommand(std::move(nome), std::move(unidade)) {}
    bool ehProcedimento() const override { return true; }
    bool ehFuncao() const override { return true; }
    int16_t numeroParametros() const override { return QUALQUER_NUMERO_PARAMETROS; }
    // Always refuses the use.
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// The base of the three constant classes: neither procedure nor function,
// no arguments.
class ConstanteCommand : public IdentificadorCommand {
public:
    int16_t numeroParametros() const override { return 0; }

protected:
    using IdentificadorCommand::IdentificadorCommand;
};

class ConstanteInteiraCommand : public ConstanteCommand {
public:
    ConstanteInteiraCommand(int32_t valor, std::string nome, std::string unidade)
        : ConstanteCommand(std::move(nome), std::move(unidade)), valor(valor) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;

private:
    const int32_t valor;
};

class ConstanteRealCommand : public ConstanteCommand {
public:
    ConstanteRealCommand(double valor, std::string nome, std::string unidade)
        : ConstanteCommand(std::move(nome), std::move(unidade)), valor(valor) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;

private:
    const double valor;
};

class ConstanteBooleanaCommand : public ConstanteCommand {
public:
    ConstanteBooleanaCommand(bool valor, std::string nome, std::string unidade)
        : ConstanteCommand(std::move(nome), std::move(unidade)), valor(valor) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;

private:
    const bool valor;
};

// Refuses, with the message naming the registered spelling, the first of the
// first `quantidade` arguments (six at most) that is not an integer.
void verificarArgumentosInteiros(ContextoComando* semantico, const std::string& nome,
                                 const ArgumentosChamada& argumentos, int32_t quantidade);

}  // namespace tabulix
