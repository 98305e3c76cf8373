// Draws the console's screen on a terminal with ANSI escape sequences. It
// remembers what each terminal row shows and sends only the cells that
// changed. The screen model owns the cursor and the line ends; the terminal
// only shows them.
//
// When output moves the console's visible window down, the terminal is
// scrolled by as many rows (a line feed on its last row), so the rows that
// leave the screen go to the terminal's own scrollback with their last
// contents. Rows the program never wrote since the start keep what the
// terminal showed before it started (the shell's prompt, earlier output).
//
// Colours: the console's 16 colours are the terminal's 16; light grey (the
// console's default foreground) and black (its default background) are the
// terminal's default colours. Control characters show as the console's font
// shows them (☺, ♥, ...), never as controls for the terminal.
#pragma once

#include "vm/console/TelaConsole.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tabulix {

class RenderizadorTerminal {
public:
    RenderizadorTerminal(int32_t colunasTerminal, int32_t linhasTerminal);

    // The terminal changed size: the next frame draws everything again.
    void redimensionar(int32_t colunasTerminal, int32_t linhasTerminal);
    // The terminal's contents are unknown (after a suspension, say).
    void redesenharTudo() { redesenho = true; }

    // Appends to `saida` what brings the terminal to show the screen; the
    // caller holds the screen's lock. Nothing when nothing changed.
    void renderizar(const TelaConsole& tela, std::string& saida);

    // The select-graphic-rendition sequence of a console attribute.
    static const std::string& sequenciaAtributo(uint16_t atributo);

private:
    struct LinhaSombra {
        int64_t absoluta = -1;  // the row (counted from the first ever shown) the terminal row shows
        uint64_t versao = 0;    // that row's version when it was drawn
        bool conhecida = false; // `celulas` is what the terminal shows
        std::vector<Celula> celulas;
    };

    void apagarTudo(int64_t novoTopo, std::string& saida);
    void apagarLinha(int32_t linha, int64_t absoluta, std::string& saida);
    void rolar(const TelaConsole& tela, int64_t novoTopo, int32_t altura, int32_t largura, std::string& saida);
    void desenharLinha(const TelaConsole& tela, int32_t linha, int64_t absoluta, int32_t largura,
                       std::string& saida);
    void emitirCelula(int32_t coluna, int32_t linha, Celula celula, std::string& saida);
    void irPara(int32_t coluna, int32_t linha, std::string& saida);
    void atributoPadrao(std::string& saida);

    int32_t colunasTerminal;
    int32_t linhasTerminal;
    std::vector<LinhaSombra> sombra;
    int64_t topo = 0;        // the absolute row on the terminal's first row
    int32_t esquerda = 0;    // the buffer column on the terminal's first column
    bool primeiro = true;
    bool redesenho = false;
    uint64_t geracaoDesenhada = 0;
    uint64_t bipesVistos = 0;
    // The terminal as the bytes sent leave it (-1: not known).
    int32_t cursorColuna = -1;
    int32_t cursorLinha = -1;
    int32_t atributoTerminal = -1;
    int32_t cursorVisivel = -1;
};

}  // namespace tabulix
