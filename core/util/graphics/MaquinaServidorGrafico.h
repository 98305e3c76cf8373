// What the graphics window does with keys, the mouse and the program's
// messages, without the window itself: the keyboard and mouse fields of the
// shared state, the rule that drops the character that follows an extended
// key, break requests. The window at the edge turns its events into these
// calls and repaints when told to; tests drive the machine directly.
//
// Keys: a key press carries its virtual-key code (33-40 for Page Up, Page
// Down, End, Home and the arrows, 45 Insert, 46 Delete, 112-123 F1-F12 are
// the extended keys; any other code is a plain key), a typed character its
// code page 850 byte. An extended key is stored (keyState := code) only while
// no key waits; a character is stored (keyChar, keyState := 0) whenever it is
// not skipped, replacing one not yet read. The character that follows an
// extended key or a break request is skipped; a plain key press ends the skip.
// Releasing any key sets keyState back to -1. Each stored key or break request
// signals the program.
#pragma once

#include "graphics/FormatosGraficos.h"

#include <cstdint>
#include <functional>
#include <span>

namespace tabulix {

// The virtual-key codes that travel as extended keys.
bool isExtendedKey(int32_t codigoVirtual);

enum class BotaoMouse : int32_t { Esquerdo = 1, Direito = 2 };

class MaquinaServidorGrafico {
public:
    // `sinaliza` wakes the program's key reader.
    MaquinaServidorGrafico(EstadoGraficoCompartilhado& estado, std::function<void()> sinaliza);

    void teclaPressionada(int32_t codigoVirtual);
    void teclaSolta();
    void caractere(int32_t caractere);
    // The window's close button, or Alt+F4: the window stays open and the
    // program is asked to stop, as with Ctrl+C.
    void pedidoFechamento();
    // The program took the key it was told of.
    void teclaConsumida();
    // Client-area coordinates, stored as the 16-bit halves of one word.
    void movimentoMouse(int32_t x, int32_t y);
    void botaoMouse(BotaoMouse botao, bool pressionado);

    bool pulaProximoCaractere() const { return pulaCaractere_; }

private:
    void pedidoInterrupcao();

    EstadoGraficoCompartilhado& estado_;
    std::function<void()> sinaliza_;
    bool pulaCaractere_ = false;
};

// The visual page as the window shows it: `destino` receives height rows of
// width 0x00RRGGBB words, the top row first.
void compoeImagemPagina(const PaginaGrafica& pagina, std::span<const uint8_t> paleta,
                        std::span<uint32_t> destino);

}  // namespace tabulix
