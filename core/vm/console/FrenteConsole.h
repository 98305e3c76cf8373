// What the console asks of the outside world: where the screen is shown and
// where keys and lines come from. The front ends are the in-memory screen of
// tests (FrenteMemoria), the terminal (FrenteTerminal), the plain text mode
// for a standard input or output that is not a terminal (FrenteTexto), and
// the IDE's console window.
//
// A front end gets input in one of two ways:
// - key events (`EntradaConsole::TECLAS`): the console keeps the queue,
//   answers keyPressed and readKey from it, and edits typed lines itself,
//   echoing them on the screen;
// - lines (`EntradaConsole::LINHAS`, plain mode): text read line by line
//   without echo; keys are the characters of those lines.
//
// A wait that the front end cannot satisfy ends with FIM_ENTRADA (no more
// input will come: the console gives a key read Enter and stops a value read
// with the end-of-input error) or INTERROMPIDA (the user asked the program
// to stop: the console ends the read as an interruption).
#pragma once

#include "vm/console/EventoTecla.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace tabulix {

class TelaConsole;

enum class EntradaConsole : uint8_t { TECLAS, LINHAS };
enum class ResultadoEspera : uint8_t { PRONTO, FIM_ENTRADA, INTERROMPIDA };
enum class Bloqueio : uint8_t { NAO, SIM };

// The screen a front end offers: buffer and visible window sizes and where
// the cursor starts.
struct DimensoesConsole {
    int32_t colunas;
    int32_t linhasBuffer;
    int32_t colunasJanela;
    int32_t linhasJanela;
    int32_t cursorX = 0;
    int32_t cursorY = 0;
};

// The classic console's sizes: 80 x 300 shown 80 x 25.
DimensoesConsole dimensoesPadrao();

class FrenteConsole {
public:
    virtual ~FrenteConsole() = default;

    // Asked once, when the console is built.
    virtual DimensoesConsole dimensoes() = 0;
    // The screen this front end shows, from now until `desconectar`.
    virtual void conectar(TelaConsole& tela) = 0;
    // Stops using the screen (after showing it one last time).
    virtual void desconectar() = 0;

    // The bytes written to the console's standard output, in order: program
    // text (code page 850), '\n' for a line end, '\t' for a tab (the screen
    // has already placed the cursor at the next stop). Echo of typed lines is not
    // output and does not come here.
    virtual void textoEscrito(std::string_view texto) = 0;
    // Shows everything written so far (before a wait for input, a delay, the end).
    virtual void descarregar() = 0;

    virtual EntradaConsole entrada() const = 0;

    // Key events: appends what has arrived to `fila`; with Bloqueio::SIM waits
    // until at least one event arrived.
    virtual ResultadoEspera receberTeclas(std::deque<EventoTecla>& fila, Bloqueio bloqueio) = 0;
    // Drops the key events typed ahead that the front end still holds.
    virtual void descartarTeclasRecebidas() = 0;

    // Lines: the next piece of the current input line, in code page 850, with
    // its '\n' when the piece ends the line (`linhaCompleta`); a line longer
    // than `MAXIMO_PEDACO_LINHA` comes in several pieces. The input's last
    // line ends with '\n' even when the input itself lacks it, so that a read
    // never waits beyond the line it is reading.
    static constexpr size_t MAXIMO_PEDACO_LINHA = 4096;
    virtual ResultadoEspera lerLinha(std::string& pedaco, bool& linhaCompleta) = 0;
    // True when a line read would not wait: text is there, or the input has
    // ended (so that a program polling for a key goes on to read and stop).
    virtual bool entradaDisponivel() = 0;
    // Drops the rest of the line whose first pieces were read.
    virtual void descartarRestoLinha() = 0;

    // Waits `milissegundos`, ending early on an interruption request.
    virtual ResultadoEspera esperar(int32_t milissegundos) = 0;
};

}  // namespace tabulix
