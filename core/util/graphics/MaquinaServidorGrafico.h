// What the graphics window does with keys, the mouse and the program's
// messages, without the window itself: the queue of typed keys, the rule
// that drops the character that follows an extended key, break requests, the
// mouse fields of the shared state. The window at the edge turns its events
// into these calls and repaints when told to; tests drive the machine
// directly.
//
// Keys: a key press carries its virtual-key code (33-40 for Page Up, Page
// Down, End, Home and the arrows, 45 Insert, 46 Delete, 112-123 F1-F12 are
// the extended keys; any other code is a plain key), a typed character its
// code page 850 byte. An extended key goes into the key queue as 0 and its
// scan code, a character as itself (FilaTeclas.h); releasing a key changes
// nothing. The character that follows an extended key or a break request is
// skipped; a plain key press ends the skip. A break request (Ctrl+C, the
// close button) is not a key: it leaves CARACTERE_INTERRUPCAO in keyChar for
// the program's break poll. Each stored key or break request signals the
// program.
#pragma once

#include "graphics/FilaTeclas.h"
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
    MaquinaServidorGrafico(EstadoGraficoCompartilhado& estado, FilaTeclas& fila, std::function<void()> sinaliza);

    void teclaPressionada(int32_t codigoVirtual);
    void caractere(int32_t caractere);
    // The window's close button, or Alt+F4: the window stays open and the
    // program is asked to stop, as with Ctrl+C.
    void pedidoFechamento();
    // Client-area coordinates, stored as the 16-bit halves of one word.
    void movimentoMouse(int32_t x, int32_t y);
    void botaoMouse(BotaoMouse botao, bool pressionado);

    bool pulaProximoCaractere() const { return pulaCaractere_; }

private:
    void pedidoInterrupcao();
    void guarda(uint8_t caractere, uint8_t codigo);

    EstadoGraficoCompartilhado& estado_;
    FilaTeclas& fila_;
    std::function<void()> sinaliza_;
    bool pulaCaractere_ = false;
};

// The visual page as the window shows it: `destino` receives height rows of
// width 0x00RRGGBB words, the top row first.
void compoeImagemPagina(const PaginaGrafica& pagina, std::span<const uint8_t> paleta,
                        std::span<uint32_t> destino);

}  // namespace tabulix
