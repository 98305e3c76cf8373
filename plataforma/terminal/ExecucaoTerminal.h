// What the command-line programs share to run a program in this process's
// terminal (or on its plain streams) and to report how it ended: kvync and
// the run-time program of stand-alone executables.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace tabulix {

class Console;

enum class FimExecucao {
    Concluida,
    // Stopped before the program started (a compile error, a unit).
    NaoIniciada,
    // The program started and stopped with a message: a run-time error or an
    // interruption.
    ErroExecucao,
    // The run stopped because its terminal closed: nobody is left to read a
    // message (the exit code of a run-time error).
    TerminalEncerrado,
};

// Hands `executar` a console over this process's front end (the terminal
// when both standard streams are one, else the plain text mode) and closes
// both before returning, so that the program's output is flushed and the
// terminal restored before anything else is printed. The standard output
// gets only the program's bytes: after a run that stopped with a message in
// the middle of a line, the line break that sets the message on a line of
// its own goes to the standard error, and only when both streams lead to the
// same place (a terminal, or a file or pipe given both). While the program
// runs, a standard output that is a terminal shows `titulo` as its title,
// and gets its own title back at the end.
FimExecucao executarNoConsolePadrao(std::string_view titulo, const std::function<FimExecucao(Console&)>& executar);

// The console's title while kvync runs a program, and while a stand-alone
// executable runs.
inline constexpr std::string_view TITULO_CONSOLE_KVYNC = "Tabulix Console (pressione ctrl+c para interromper o programa)";
inline constexpr std::string_view TITULO_CONSOLE_EXECUTAVEL = "Tabulix Console (ctrl+c para interromper o programa)";

// Prints a message of the system (code page 1252) as UTF-8, then a line end.
void imprimirMensagemSistema(std::FILE* destino, const std::string& mensagem1252);

// A path as the user would type it: relative to the current folder when the
// file lies inside it. A relative path is kept as it is.
std::string caminhoParaMostrar(const std::string& caminho);
// The line that comes before a message about a file other than the program's
// own source (a used unit, say), so that the user looks at the right file
// for the message's line. Paths are UTF-8 bytes and are printed as they are.
void imprimirArquivoDaMensagem(std::FILE* destino, const std::string& caminho);

}  // namespace tabulix
