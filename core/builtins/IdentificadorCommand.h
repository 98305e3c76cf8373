// IdentificadorCommand: the base of every predefined procedure, function and
// constant of the system and graph units.
//
// Each predefined name is one object of a subclass, kept by the registry
// (TabelaComandos.h) under the upper-case spelling of its name. The object
// describes its uses (statement or expression, number of arguments, ':'
// formats, by-reference positions, unit) and compiles each use in two steps,
// after the generic call check (VerificacaoChamadaPredefinida.h) has analysed
// the arguments and emitted their code:
//   1. geraCodigoArgumentos puts the arguments' code in its final place: the
//      base version lays it out again from the start of the use, back to back
//      in source order, by-reference arguments cut back to their address;
//   2. verificaGeraCodigo checks the arguments' types, emits the call's own
//      instructions and describes the value of the use in `resultado`.
// At run time the arguments lie on the machine stack in call order, the first
// deepest.
//
// Texts: the registered names are ASCII; every message literal is written in
// UTF-8 here and converted with deUtf8 (to code page 1252, like every compiler
// message) where it is handed to ContextoComando::erro. The commands see of
// the walker only ContextoComando.
#pragma once

#include "compiler/ContextoComando.h"
#include "compiler/ExpressaoVO.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tabulix {

class Tipo;

// numeroParametros of a name that takes any number of arguments.
inline constexpr int16_t QUALQUER_NUMERO_PARAMETROS = -1;
// formatoParametros of a name whose arguments may carry any number of ':' formats.
inline constexpr int16_t QUALQUER_NUMERO_FORMATOS = -1;

// The flags of parametrosPorValor, one per leading parameter.
inline constexpr bool POR_VALOR = true;
inline constexpr bool POR_REFERENCIA = false;

class IdentificadorCommand {
public:
    // `nome` in its registered spelling ("clrEol", "GetMem"); `unidade` empty
    // for the system unit, "graph" for the names of unit graph.
    IdentificadorCommand(std::string nome, std::string unidade);
    virtual ~IdentificadorCommand() = default;
    IdentificadorCommand(const IdentificadorCommand&) = delete;
    IdentificadorCommand& operator=(const IdentificadorCommand&) = delete;

    const std::string& nome() const { return nomeRegistrado; }
    const std::string& unidade() const { return nomeUnidade; }

    // The name may stand as a statement.
    virtual bool ehProcedimento() const { return false; }
    // The name may stand in an expression.
    virtual bool ehFuncao() const { return false; }
    // The number of arguments every use must have; QUALQUER_NUMERO_PARAMETROS for any.
    virtual int16_t numeroParametros() const { return 1; }
    // For a name that takes any number of arguments: the fewest a use must
    // have before the command's own check may look at its arguments.
    virtual int16_t minimoParametros() const { return 0; }
    // The most ':' format values one argument may carry; QUALQUER_NUMERO_FORMATOS for no limit.
    virtual int16_t formatoParametros() const { return 0; }
    // One flag per leading parameter, POR_VALOR or POR_REFERENCIA; later
    // parameters are by value.
    virtual std::vector<bool> parametrosPorValor() const { return {}; }
    // What the command does with its argument's address at `posicao` (0
    // first): it stores into the parameters by reference (Gravacao).
    virtual UsoSelecao usoArgumento(std::size_t posicao) const;
    // The arguments may be type names, which have no value (sizeOf measures
    // a type), and a procedural variable's name alone is the variable, not a
    // call; every other command takes values only.
    virtual bool aceitaNomesTipo() const { return false; }

    // Checks the arguments, emits the call's instructions, and sets
    // resultado's type (and value text, for a value known at compile time).
    // valorEsperado: the use stands in an expression; dentroDeLaco: it lies
    // in the body of a while, repeat or for; enderecoInicio: the code address
    // where the use's code begins. Every failure goes through
    // ContextoComando::erro and does not return.
    virtual void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                                    ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                                    int32_t enderecoInicio) = 0;

    // Lays the arguments' code out again from enderecoInicio, each argument's
    // range [inicioCodigo, fimCodigo) in source order, with the calls of user
    // subprograms recorded inside it.
    virtual void geraCodigoArgumentos(ContextoComando* semantico, ArgumentosChamada argumentos, int32_t enderecoInicio);

protected:
    // What geraCodigoArgumentos does once the code from enderecoInicio is
    // lifted out into `trecho`: each argument appended again.
    void emitirArgumentos(ContextoComando* semantico, const TrechoCodigo& trecho, const ArgumentosChamada& argumentos,
                          int32_t enderecoInicio) const;

private:
    const std::string nomeRegistrado;
    const std::string nomeUnidade;
};

// A name that may stand as a statement.
class ProcedureCommand : public IdentificadorCommand {
public:
    bool ehProcedimento() const override { return true; }
    int16_t numeroParametros() const override { return parametros; }

protected:
    ProcedureCommand(std::string nome, std::string unidade, int16_t parametros)
        : IdentificadorCommand(std::move(nome), std::move(unidade)), parametros(parametros) {}

private:
    const int16_t parametros;
};

// A name that may stand in an expression.
class FunctionCommand : public IdentificadorCommand {
public:
    bool ehFuncao() const override { return true; }
    int16_t numeroParametros() const override { return parametros; }

protected:
    FunctionCommand(std::string nome, std::string unidade, int16_t parametros)
        : IdentificadorCommand(std::move(nome), std::move(unidade)), parametros(parametros) {}

private:
    const int16_t parametros;
};

// The unit name of the system unit, whose names are visible everywhere.
inline const std::string UNIDADE_SISTEMA;
// The unit whose names need "uses graph".
inline const std::string UNIDADE_GRAPH = "graph";

// "primeiro" to "sexto" for the argument positions 1 to 6 (the most any
// predefined name takes); the decimal number past them.
std::string ordinalArgumento(int32_t posicao);

// " => O primeiro argumento da função 'nome' deve ter o tipo inteiro!", in
// code page 1252; `tipoEsperado` is UTF-8 ("inteiro", "ponteiro").
std::string mensagemTipoArgumento(int32_t posicao, const std::string& nome, std::string_view tipoEsperado);

// Drops a value of `tipo` from the top of the machine stack (a string first
// takes the fixed cells of its type). Sets, whose size on the stack varies,
// and values without a type are left alone.
void descartarValor(ContextoComando* semantico, const Tipo* tipo);

// The code of [inicio, fim) of an argument, limited to the argument's own
// range (an argument whose last instruction lies before its code keeps none).
struct FaixaCodigo {
    int32_t inicio = 0;
    int32_t fim = 0;
};
FaixaCodigo faixaValor(const ExpressaoVO& argumento);
// The code that pushes the argument's address: its code without the last
// instruction, which loads the value.
FaixaCodigo faixaEndereco(const ExpressaoVO& argumento);
// A store into a string's length word (ExpressaoVO::comprimentoCadeia) is
// checked after it through the word's address, evaluated once: a copy of the
// address is kept on the stack under what the store takes. Where the store
// takes it from: the stack alone (inc, dec, read from the console), a text
// file (READARQ takes the file's address under the target's) or a typed file
// (the component reads leave the target's address, which the LIMPAPILHA
// after them drops).
enum class CanalComprimento { Pilha, ArquivoTexto, ArquivoTipado };
// Right after the target's address code: the copy that the check takes.
void guardaEnderecoComprimento(ContextoComando* semantico, CanalComprimento canal);
// After the store: the check that the char stored is within the string's
// maximum, which takes the copy.
void verificaComprimentoGravado(ContextoComando* semantico, const ExpressaoVO& alvo, CanalComprimento canal);

}  // namespace tabulix
