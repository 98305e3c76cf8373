// What the machine's run lifecycle asks of the text console.
//
// The machine drives the console only through this interface: the start of a
// run drops pending input and, for a run from the IDE, resets the colours and
// the window and clears the screen; the end of a run writes the closing
// banner and drops pending keys. The console layer (vm/console) implements it
// for the terminal, the IDE's console window and the in-memory screen of
// tests; `ConsoleNulo` is the console of a machine that has none.
//
// Text given to the console is program text, code page 850. Positions are
// 1-based, as the program sees them.
#pragma once

#include <cstdint>
#include <string_view>

namespace tabulix {

class ConsoleMaquina {
public:
    virtual ~ConsoleMaquina() = default;

    // Drops what is left of a line already partly read from the standard input.
    virtual void descartarEntradaPendente() = 0;
    // Drops the key presses waiting in the keyboard queue.
    virtual void limparTeclado() = 0;

    virtual void textColor(int32_t cor) = 0;
    virtual void textBackGround(int32_t cor) = 0;
    // (-1, -1, -1, -1) makes the text window the whole screen.
    virtual void window(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    virtual void clrScr() = 0;
    virtual void gotoxy(int32_t x, int32_t y) = 0;
    virtual void clrEol() = 0;
    // The 1-based row of the last row the console shows.
    virtual int32_t linhasTelaConsole() = 0;
    virtual void escreverConsole(std::string_view texto) = 0;
    // cursorOff and cursorOn; a console without a cursor ignores them.
    virtual void ocultarCursor(bool) {}
    // A key press is waiting; never waits. A console without a keyboard has none.
    virtual bool keyPressed() { return false; }
};

// A console that shows nothing and has no input.
class ConsoleNulo final : public ConsoleMaquina {
public:
    // The row count of the classic text screen.
    static constexpr int32_t LINHAS_TELA = 25;

    void descartarEntradaPendente() override {}
    void limparTeclado() override {}
    void textColor(int32_t) override {}
    void textBackGround(int32_t) override {}
    void window(int32_t, int32_t, int32_t, int32_t) override {}
    void clrScr() override {}
    void gotoxy(int32_t, int32_t) override {}
    void clrEol() override {}
    int32_t linhasTelaConsole() override { return LINHAS_TELA; }
    void escreverConsole(std::string_view) override {}
};

}  // namespace tabulix
