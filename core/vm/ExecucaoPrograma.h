// One whole run of a compiled program: what every road that runs code words
// to their end does (kvync and the IDE through the compile driver, a
// stand-alone executable through its loader).
#pragma once

#include "comum/LinhasCodigo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tabulix {

class Console;
class GraficosMaquina;

struct ProgramaExecucao {
    std::vector<int32_t> codigo;
    // The source line of each code word; empty when the code came without
    // it (then a run-time error names the line of the last LINHA run).
    LinhasCodigo linhas;
    // The program's path, against which its relative file names are resolved.
    std::string caminho;
    std::vector<std::string> parametros;
    // The outside world of the run; null gives the machine's null devices.
    // Not owned; they must outlive the run.
    Console* console = nullptr;
    GraficosMaquina* graficos = nullptr;
    std::optional<uint32_t> limiteMemoria;  // MiB
    // The IDE's console conventions (process-wide while the run lasts).
    bool consoleIDE = false;
};

struct DesfechoExecucao {
    bool erro = false;     // a run-time error or an interruption
    std::string mensagem;  // its framed text (code page 1252)
    int32_t linha = 0;     // the line where the run stopped
    int32_t pc = 0;        // the address of the instruction where it stopped
};

// Runs the program to its end on this thread. A failure outside the machine's
// own run (building the interpreter, say) is an error too, never a success.
DesfechoExecucao executarPrograma(ProgramaExecucao programa);

}  // namespace tabulix
