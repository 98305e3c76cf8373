// ContextoComando: what the objects of the predefined identifiers see of the
// semantic walker while they compile one use of their name.
//
// A command object checks its arguments and emits the call's instructions; it
// never walks the parse record, declares names or patches jumps itself. It
// may:
// - emit code into the buffer (getGeradorCodigo);
// - move the arguments' code: lift it out with the calls of user subprograms
//   inside it (retirarTrecho), append parts of it again (emitirTrecho), or cut
//   it back (truncarCodigo); code moved with the buffer's own operations
//   would leave those calls at the wrong words;
// - emit a GOTO whose target the walker writes when it closes the loop or
//   the subprogram (emitirDesvioPendente);
// - report an error, which ends the compilation (erro);
// - have the walker analyse an argument list (analisaArgumentos) and ask
//   whether a unit is visible (ehEscopoVisivel);
// - have the walker check a read target or emit the write of one value, which
//   read, readLn, write and writeln share with the walker's own code.
//
// SemanticoHelper implements it; the tests of the commands use that one too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "compiler/ExpressaoVO.h"
#include "compiler/TrechoCodigo.h"

namespace tabulix {

class EntradaTabelaSimbolos;
class GeradorCodigoCompilado;
class Tipo;

// The arguments of one use, one value per argument in source order, with the
// code range each argument's code occupies in the code buffer.
using ArgumentosChamada = std::vector<ExpressaoVO>;

// The three kinds of GOTO whose target is known only later: the end of the
// innermost loop, its next pass, the end of the subprogram or program.
enum class DesvioPendente { Break, Continue, Exit };

// How a predefined name is used: with an argument list still to be read
// from the parse record, in an expression (its value is wanted) or as a
// statement, inside the body of a while, repeat or for or not.
enum class TemArgumentos : bool { Nao, Sim };
enum class ValorEsperado : bool { Nao, Sim };
enum class DentroDeLaco : bool { Nao, Sim };
// How a command reads its arguments: as values, or as names whose type it
// asks (sizeOf), where an argument that is only a procedural variable's
// name stands for the variable, not for a call of what it holds.
enum class ArgumentosComoNomes : bool { Nao, Sim };
// What a variable's address code is for, which decides the index of a
// string's element selected by an index known only at run time (index 0 is
// the string's length word): a value read from it (Valor, where index 0
// reads the length); a store made at once, by an assignment, a for or a
// predefined procedure (Gravacao: INDEX_CADEIA, whose index 0 has the
// machine check what the store leaves in the length word); an address
// handed on, to a var parameter of the program's own or by '@' (Referencia:
// it outlives the statement, so index 0 stops the run as any index outside
// the characters does).
enum class UsoSelecao { Valor, Gravacao, Referencia };
// For each argument position of a predefined procedure, 0 first: what the
// procedure does with that argument's address (Valor for a value).
using UsoArgumento = std::function<UsoSelecao(std::size_t)>;

class ContextoComando {
public:
    virtual ~ContextoComando() = default;

    virtual GeradorCodigoCompilado* getGeradorCodigo() const = 0;

    // Lifts the code from `inicio` to the end out of the buffer, with its calls.
    virtual TrechoCodigo retirarTrecho(int32_t inicio) = 0;
    // Appends the words [de, ate) of a stretch (positions relative to its
    // first word) and records their calls where they land.
    virtual void emitirTrecho(const TrechoCodigo& trecho, int32_t de, int32_t ate) = 0;
    // Cuts the code back to its first n words with the calls recorded there.
    virtual void truncarCodigo(int32_t n) = 0;

    // Emits a GOTO whose operand receives the target of `desvio` when the
    // walker knows it. A jump out of CASE alternatives first drops the
    // selector copies they keep on the stack.
    virtual void emitirDesvioPendente(DesvioPendente desvio) = 0;

    // Frames the message (code page 1252) with the current line and ends the
    // compilation.
    [[noreturn]] virtual void erro(const std::string& texto) = 0;

    // Analyses the argument list of the use of `simbolo` that follows in the
    // parse record, emitting each argument's code; each argument's address
    // is compiled for the use `uso` gives it.
    virtual ArgumentosChamada analisaArgumentos(EntradaTabelaSimbolos* simbolo, ArgumentosComoNomes comoNomes,
                                                const UsoArgumento& uso) = 0;
    // `unidade` names a used unit (or the program), compared in lower case.
    virtual bool ehEscopoVisivel(const std::string& unidade) const = 0;

    // read and readLn: checks the target at `posicao` (1-based), whose
    // address code was just emitted, and emits its read.
    virtual void analisaArgumentoLeitura(Tipo* tipoPrimeiro, int32_t posicao, ExpressaoVO argumento,
                                         Tipo* tipoArquivo) = 0;
    // write and writeln: emits the write of a value without a format, with a
    // width, or with a width and decimals (a real).
    virtual void emitirEscrita(ExpressaoVO argumento, int32_t posicao, Tipo* tipoArquivo) = 0;
    virtual void emitirEscritaFormatada(ExpressaoVO argumento, Tipo* tipoArquivo) = 0;
    virtual void emitirEscritaFormatadaReal(Tipo* tipoArquivo) = 0;
};

}  // namespace tabulix
