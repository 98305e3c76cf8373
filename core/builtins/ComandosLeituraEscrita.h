// The text input and output commands: read, readLn, write, writeln and
// readKey.
//
// The four procedures take any number of arguments and lay out their
// arguments' code themselves, so that each argument is directly followed by
// its read or write instruction; their geraCodigoArgumentos leaves the code
// as the call check analysed it. The first argument picks the channel: a
// text file (type text), a typed file (file of T), or else the console. The
// per-argument checks and instructions are SemanticoHelper's
// (analisaArgumentoLeitura, emitirEscrita and friends).
#pragma once

#include "builtins/IdentificadorCommand.h"

namespace tabulix {

class ReadCommand : public ProcedureCommand {
public:
    ReadCommand() : ReadCommand("read") {}
    // At least one argument: an optional file, then the variables to read.
    UsoSelecao usoArgumento(std::size_t) const override { return UsoSelecao::Gravacao; }
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
    void geraCodigoArgumentos(ContextoComando*, ArgumentosChamada, int32_t) override {}

protected:
    explicit ReadCommand(std::string nome)
        : ProcedureCommand(std::move(nome), UNIDADE_SISTEMA, QUALQUER_NUMERO_PARAMETROS) {}
};

class ReadLnCommand : public ReadCommand {
public:
    ReadLnCommand() : ReadCommand("readLn") {}
    // Without arguments it waits for one key; with them it reads like read,
    // ends the line and drops the console input still pending.
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class WriteCommand : public ProcedureCommand {
public:
    WriteCommand() : WriteCommand("write") {}
    int16_t formatoParametros() const override { return QUALQUER_NUMERO_FORMATOS; }
    // At least one argument: an optional file, then the values to write.
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
    void geraCodigoArgumentos(ContextoComando*, ArgumentosChamada, int32_t) override {}

protected:
    explicit WriteCommand(std::string nome)
        : ProcedureCommand(std::move(nome), UNIDADE_SISTEMA, QUALQUER_NUMERO_PARAMETROS) {}
};

class WriteLnCommand : public WriteCommand {
public:
    WriteLnCommand() : WriteCommand("writeln") {}
    // Writes like write, then a line end; not to a typed file.
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class ReadKeyCommand : public FunctionCommand {
public:
    ReadKeyCommand() : FunctionCommand("readKey", UNIDADE_SISTEMA, 0) {}
    bool ehProcedimento() const override { return true; }
    // In an expression the key is the char value; as a statement it is dropped.
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// The argument is a text file or a typed file (a file variable as the first
// argument of a read, a write or a file command).
bool ehTextOuFile(const ExpressaoVO& argumento);

}  // namespace tabulix
