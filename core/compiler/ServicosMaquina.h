// What the compile driver uses of the virtual machine: running a compiled
// program to its end, and starting a step-by-step run.
//
// The machine does not know the compiler, so the driver cannot create an
// interpreter itself: the front end hands the driver an implementation of
// this interface (Compilador::defineMaquina). Without one, the run roads of
// the driver (Compilador::compilarExecutar and compilarPassoAPasso) compile
// and then report that running is not available.
#pragma once

#include "comum/LinhasCodigo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tabulix {

class GeradorCodigoCompilado;
class InterpretadorInterativo;
class TabelaSimbolos;

// How a run, or the start of a step-by-step run, ended.
struct ResultadoExecucao {
    bool erro = false;      // a run-time error or an interruption
    std::string mensagem;   // its framed text (code page 1252)
    int32_t linha = 0;      // the interpreter's current line when it stopped
    int32_t pc = 0;         // the address of the instruction where it stopped
};

class MaquinaExecucao {
public:
    virtual ~MaquinaExecucao() = default;

    // Creates an interpreter over a copy of the code words, their source
    // lines and the program's path, hands it the parameters, sets the
    // process-wide flag of the IDE's console conventions and runs the
    // program to its end, on this thread.
    virtual ResultadoExecucao executar(std::vector<int32_t> codigo, LinhasCodigo linhas, std::string caminho,
                                       std::vector<std::string> parametros, bool usarConsoleIDE) = 0;

    // Creates a step-by-step interpreter over the buffer and the table (both
    // must outlive it), hands it the parameters and starts it without
    // running an instruction. Returns it (the caller owns it), or null with
    // the error in `resultado`.
    virtual InterpretadorInterativo* iniciarPassoAPasso(GeradorCodigoCompilado* gerador, TabelaSimbolos* tabela,
                                                        std::string caminho, std::vector<std::string> parametros,
                                                        ResultadoExecucao& resultado) = 0;
};

}  // namespace tabulix
