// The text console of a running program: the console operations of the
// system (output at the cursor within the text window, colours, window,
// cursor, clearing, inserting and deleting lines), its keyboard (keyPressed,
// readKey, dropping pending keys) and its standard input stream, over one
// screen model (TelaConsole) shown by one front end (FrenteConsole).
//
// Positions given to and returned by the operations are 1-based, relative to
// the text window for gotoxy and to the whole buffer for whereX and whereY;
// the text window itself is kept in 0-based buffer coordinates.
//
// Text written to the console goes, as on the system's console, through its
// standard output: the screen applies its own wrap at the buffer's last
// column and its own scrolling, and `escreverConsole` keeps its own column
// and row within the text window, placing the cursor at each line end, tab
// and wrap (see escreverConsole).
//
// The standard input stream holds the rest of the line being read. When it
// runs out a read asks for the next line: typed and echoed at the cursor
// (Backspace erases, Enter ends it) when the front end gives key events, or
// the next line of the plain input otherwise. Dropping pending input
// (`descartarEntradaPendente`) drops only that rest, never a line not yet
// begun. A read that the user interrupts returns false after asking the run
// to stop (`pedeInterrupcao`); a read that finds no more input returns false
// with `entradaTerminou` set, and the machine stops the run with its own
// message, while a key read then gets Enter (readKey, a bare readln).
//
// One thread (the machine's) calls the operations; a front end that draws
// from another thread reads the screen under `TelaConsole::trava`.
#pragma once

#include "vm/console/FrenteConsole.h"
#include "vm/console/TelaConsole.h"
#include "vm/console/TraducaoTeclas.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tabulix {

class Console final {
public:
    // Prepares the console: a screen of the front end's sizes, the text
    // window on the whole buffer, the default attribute.
    explicit Console(FrenteConsole& frente);
    // Shows the screen one last time and lets the front end go.
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Output.
    void escreverConsole(std::string_view texto);

    // Colours and video attributes.
    void textColor(int32_t cor);
    void textBackGround(int32_t cor);
    void highVideo();
    void lowVideo();
    void normVideo();
    uint16_t getAtributoTexto() const { return atributoTexto; }

    // Window and cursor.
    void window(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void gotoxy(int32_t x, int32_t y);
    int32_t whereX();
    int32_t whereY();
    int32_t linhasTelaConsole();
    void clrScr();
    void clrEol();
    void insLine();
    void delLine();
    void ocultarCursor(bool ocultar);
    const Retangulo& getJanelaTexto() const { return janelaTexto; }
    bool getJanelaTelaInteira() const { return janelaTelaInteira; }

    // Keyboard.
    // A key press that readKey would deliver is waiting; never waits.
    bool keyPressed();
    // Waits for one key and removes it: its character, or 0 and its extended
    // code. Enter when the input ended; nothing when the user interrupted
    // (the run has then been asked to stop).
    std::optional<CodigoTecla> readKey();
    void limparTeclado();
    // The rest of the current input line, through its end, reading the next
    // line when nothing is left of one (a bare readln); false when the user
    // interrupted.
    bool pularLinhaEntrada();

    // The standard input stream. `espiarEntrada` gives the next byte without
    // taking it, asking for a new line when the stream is empty; false when
    // there is none: the input ended (`entradaTerminou`) or the user
    // interrupted (the run has then been asked to stop).
    bool espiarEntrada(uint8_t& byte);
    // Takes the byte `espiarEntrada` gave.
    void avancarEntrada() { ++posicaoEntrada; }
    // A read left part of the line it read in the stream (its line end at
    // least); `espiarEntrada` would not wait.
    bool restoLinhaEntrada() const { return posicaoEntrada < entrada.size(); }
    void descartarEntradaPendente();
    // The last read found the input at its end (not interrupted).
    bool entradaTerminou() const { return entradaTerminada; }
    // A key read whose value is used met the ended input: true the first
    // time (it gets Enter), false from then on (the run stops).
    bool aceitarEnterAposFim() { return !std::exchange(enterAposFimEntregue, true); }

    // Waits, showing the screen first; false when interrupted.
    bool esperar(int32_t milissegundos);
    // Shows everything written so far.
    void descarregar();

    TelaConsole& getTela() { return tela; }
    FrenteConsole& getFrente() { return frente; }

    // The longest line the user can type; further keys are ignored.
    static constexpr size_t MAXIMO_LINHA_DIGITADA = 4094;

private:
    enum class MovimentoLinhas : uint8_t { INSERIR, APAGAR };

    void definirAtributoTexto(uint16_t atributo);
    void deslocarLinhas(MovimentoLinhas movimento);
    void irPara(int32_t x, int32_t y);
    void preencherLinha(int32_t coluna, int32_t linha, int64_t quantidade);
    void escreverNaJanela(std::string_view texto);
    void saida(std::string_view texto);
    void saidaNovaLinha();
    ResultadoEspera proximoEvento(EventoTecla& evento);
    bool obterLinhaEntrada();
    ResultadoEspera lerLinhaDigitada(std::string& linha);
    int64_t posicaoLinearCursor() const;
    void ecoar(uint8_t caractere);
    void apagarEco(int64_t inicio, int64_t fim);
    bool fimDaEntrada(ResultadoEspera resultado);
    std::optional<CodigoTecla> semTecla() const;

    FrenteConsole& frente;
    TelaConsole tela;
    Retangulo janelaTexto;
    bool janelaTelaInteira = true;
    uint16_t atributoTexto = ATRIBUTO_PADRAO;

    std::deque<EventoTecla> teclas;
    std::string entrada;  // the line being read, from posicaoEntrada on
    size_t posicaoEntrada = 0;
    bool linhaIncompleta = false;  // plain input: the line in `entrada` goes on beyond it
    bool entradaTerminada = false;
    bool enterAposFimEntregue = false;
};

}  // namespace tabulix
