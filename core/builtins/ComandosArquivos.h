// The file and folder commands of the system unit: assign, reset, rewrite,
// append, close, erase, rename, seek, filePos, fileSize, eof, eoLn, chDir,
// mkDir, rmDir and getDir.
//
// Each checks its arguments and emits one instruction; the machine does the
// work (vm/InterpretadorArquivos.cpp). A file argument by value leaves on the
// stack the file variable's value, which is the file's name.
#pragma once

#include "builtins/IdentificadorCommand.h"
#include "comum/ConjuntoInstrucoes.h"

namespace tabulix {

// A command of several names, each with its own instruction, chosen where
// the name is registered.
template <typename Base>
class ComandoComInstrucao : public Base {
protected:
    ComandoComInstrucao(const char* nome, int16_t parametros, CodigoInstrucao instrucao)
        : Base(nome, UNIDADE_SISTEMA, parametros), instrucao(instrucao) {}
    const CodigoInstrucao instrucao;
};

class AssignCommand : public ProcedureCommand {
public:
    AssignCommand() : ProcedureCommand("assign", UNIDADE_SISTEMA, 2) {}
    std::vector<bool> parametrosPorValor() const override { return {POR_REFERENCIA}; }
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// reset, rewrite and append: the operand says whether the file is typed.
class AbreArquivoCommand : public ComandoComInstrucao<ProcedureCommand> {
public:
    AbreArquivoCommand(const char* nome, CodigoInstrucao instrucao) : ComandoComInstrucao(nome, 1, instrucao) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// close and erase.
class ProcedimentoArquivoCommand : public ComandoComInstrucao<ProcedureCommand> {
public:
    ProcedimentoArquivoCommand(const char* nome, CodigoInstrucao instrucao) : ComandoComInstrucao(nome, 1, instrucao) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// eof and eoLn, on a text or a typed file: a boolean.
class FimArquivoCommand : public ComandoComInstrucao<FunctionCommand> {
public:
    FimArquivoCommand(const char* nome, CodigoInstrucao instrucao) : ComandoComInstrucao(nome, 1, instrucao) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class RenameCommand : public ProcedureCommand {
public:
    RenameCommand() : ProcedureCommand("rename", UNIDADE_SISTEMA, 2) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class SeekCommand : public ProcedureCommand {
public:
    SeekCommand() : ProcedureCommand("seek", UNIDADE_SISTEMA, 2) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// filePos and fileSize, on a typed file: an integer counted in elements.
class PosicaoArquivoCommand : public ComandoComInstrucao<FunctionCommand> {
public:
    PosicaoArquivoCommand(const char* nome, CodigoInstrucao instrucao) : ComandoComInstrucao(nome, 1, instrucao) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

// chDir, mkDir and rmDir: one folder name.
class PastaCommand : public ComandoComInstrucao<ProcedureCommand> {
public:
    PastaCommand(const char* nome, CodigoInstrucao instrucao) : ComandoComInstrucao(nome, 1, instrucao) {}
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

class GetDirCommand : public ProcedureCommand {
public:
    GetDirCommand() : ProcedureCommand("getDir", UNIDADE_SISTEMA, 2) {}
    std::vector<bool> parametrosPorValor() const override { return {POR_VALOR, POR_REFERENCIA}; }
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

}  // namespace tabulix
