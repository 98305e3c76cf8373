// The POSIX side that the terminal and plain front ends share.
//
// Ctrl+C (SIGINT), and the end of the terminal or of the session (SIGHUP,
// SIGTERM), become the machine's interruption request, as the console's
// control events do: the handler only stores the atomic request, which wakes
// every blocked wait (interrupcao/Despertador.h). A second SIGHUP or SIGTERM
// ends the process the usual way.
//
// The terminal's title while a program runs is saved and put back the same
// way.
//
// While a front end holds the terminal in raw mode it registers the terminal
// here, so that it is put back on every way out: a normal end, exit(), and
// the signals that end the process (the handler restores the settings with
// tcsetattr and write, both safe inside a handler, then lets the signal do
// what it did before).
#pragma once

#include <string_view>

#include <termios.h>

namespace tabulix::sistema {

// Installs the interruption signals once for the process. From then on a
// stop signal is for the process's run even if it comes before the run
// starts.
void instalarSinaisInterrupcao();

enum class Prontidao { PRONTO, INTERROMPIDO, TEMPO_ESGOTADO };

// Waits until `descritor` can be read (or has ended, or failed), at most
// `milissegundos` (negative: without limit). INTERROMPIDO as soon as the
// run's interruption is requested. A negative descritor waits on nothing
// but the time and the request.
Prontidao esperarLeitura(int descritor, int milissegundos);

// Waits `milissegundos`; false when the run's interruption is requested meanwhile.
bool dormir(int milissegundos);

// Writes all of `texto`, going on after partial writes; false when the
// descriptor fails (a closed pipe, a terminal gone). Once a signal asked the
// run to stop, a write blocked by a reader that does not read gives up (its
// text is dropped) instead of holding the process.
bool escreverTudo(int descritor, std::string_view texto);

// The terminal's end (SIGHUP) asked the run to stop: there is nobody left to
// tell how the run ended.
bool terminalEncerrado();
// The terminal was found gone without its hangup (yet): the same as it.
void terminalPerdido();

// The descriptor is a terminal that understands escape sequences.
bool terminalComEscapes(int descritor);

// Saves the terminal's title on its title stack and shows `titulo`; the
// saved title comes back with `restaurarTitulo` and on every other way out
// of the process, like the terminal's settings.
void definirTitulo(int descritor, std::string_view titulo);
void restaurarTitulo();

// The terminal whose settings are to be put back, and those settings.
void registrarTerminal(int descritor, const termios& original);
// The settings were put back by their owner: nothing more to do at exit.
void esquecerTerminal();

}  // namespace tabulix::sistema
