// Drawing the console screen on a terminal: a small terminal emulator plays
// the bytes, and what it shows must be what the screen holds, with the
// terminal's earlier contents kept where the program never wrote, and rows
// that scroll away landing in the terminal's scrollback.
#include "terminal/RenderizadorTerminal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix {
namespace {

// Just enough of a terminal: cursor placement, erase line, cursor
// visibility, line feed with scrolling into a history, bell, and UTF-8
// characters one cell each (colour sequences are skipped).
class TerminalSimulado {
public:
    // Every cell starts as a one-space string, so a row nobody wrote reads back as empty after
    // trimming. The cursor starts at column 0, row 0.
    TerminalSimulado(int colunas, int linhas)
        : colunas(colunas), linhas(linhas), celulas(static_cast<size_t>(linhas), linhaVazia()) {}

    // Walks the bytes once. ESC hands off to the escape parser, which returns the index just past
    // the sequence. A line feed moves down or scrolls. A bell is only counted. Any other byte
    // starts a character that fills one cell.
    void tocar(const std::string& bytes) {
        for (size_t i = 0; i < bytes.size();) {
            const char c = bytes[i];
            if (c == '\x1b') {
                // The parser's return value is already past the sequence's final byte, so the loop
                // must not advance again here.
                i = sequencia(bytes, i);
            } else if (c == '\n') {
                // On the last row the screen scrolls instead of moving the cursor. Row 0 goes to
                // the history and an empty row is added at the bottom.
                if (y + 1 < linhas) {
                    ++y;
                } else {
                    // This must come before the erase: the history gets row 0's trimmed text, so a
                    // scrolled blank row arrives as "".
                    historico.push_back(texto(0));
                    celulas.erase(celulas.begin());
                    celulas.push_back(linhaVazia());
                }
                // A line feed also returns to column 0, acting as carriage return plus line feed.
                x = 0;
                ++i;
            } else if (c == '\a') {
                ++bipes;
                ++i;
            } else {
                // The lead byte alone sets the character's length: at least 0xF0 takes 4 bytes, at
                // least 0xE0 takes 3, at least 0xC0 takes 2, anything else 1. The whole multi-byte
                // character is stored in one cell.
                size_t tamanho = 1;
                const auto b = static_cast<uint8_t>(c);
                if (b >= 0xF0) tamanho = 4;
                else if (b >= 0xE0) tamanho = 3;
                else if (b >= 0xC0) tamanho = 2;
                // There is no wrap. Past the right edge the character is dropped, but x still
                // counts it.
                if (x < colunas) celulas[static_cast<size_t>(y)][static_cast<size_t>(x)] = bytes.substr(i, tamanho);
                ++x;
                i += tamanho;
            }
        }
    }

    // Joins the row's cells and strips trailing spaces, so comparisons ignore the unused right
    // side of the row.
    std::string texto(int linha) const {
        std::string t;
        for (const std::string& celula : celulas[static_cast<size_t>(linha)]) t += celula;
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    }

    // Seeds a row with what the terminal showed before the program ran. The text must fit in the
    // row's width, one byte per cell.
    void escreverLinha(int linha, const std::string& ascii) {
        for (size_t i = 0; i < ascii.size(); ++i) celulas[static_cast<size_t>(linha)][i] = ascii.substr(i, 1);
    }

    // Zero-based column. It can exceed the width after writing past the edge.
    int x = 0;
    // Zero-based row, always inside the screen.
    int y = 0;
    bool cursorVisivel = true;
    // Number of bell bytes played.
    int bipes = 0;
    // Rows scrolled off the top, oldest first, as trimmed text.
    std::vector<std::string> historico;

private:
    std::vector<std::string> linhaVazia() const { return std::vector<std::string>(static_cast<size_t>(colunas), " "); }

    // Expects ESC followed by one byte, then parameters, up to the first byte in 0x40..0x7E. Only
    // 'H', 'K' with parameter 2, and 'h'/'l' act. Every other sequence, such as colours, is
    // skipped. For example, ESC[3;5H sets y=2, x=4, since the parameters are one-based.
    size_t sequencia(const std::string& bytes, size_t i) {
        size_t fim = i + 2;
        while (fim < bytes.size() && !(bytes[fim] >= 0x40 && bytes[fim] <= 0x7E)) ++fim;
        const std::string parametros = bytes.substr(i + 2, fim - i - 2);
        const char final = bytes[fim];
        if (final == 'H') {
            const size_t ponto = parametros.find(';');
            y = std::stoi(parametros.substr(0, ponto)) - 1;
            x = std::stoi(parametros.substr(ponto + 1)) - 1;
        } else if (final == 'K' && parametros == "2") {
            celulas[static_cast<size_t>(y)] = linhaVazia();
        } else if (final == 'h' || final == 'l') {
            cursorVisivel = final == 'h';
        }
        return fim + 1;
    }

    int colunas;
    int linhas;
    std::vector<std::vector<std::string>> celulas;
};

// Renders into a fresh string so each call plays only that frame's bytes.
void desenhar(RenderizadorTerminal& renderizador, const TelaConsole& tela, TerminalSimulado& terminal) {
    std::string saida;
    renderizador.renderizar(tela, saida);
    terminal.tocar(saida);
}

// The first draw must leave row 0 as it was and put the cursor on row 1. Later writes land from
// row 1 down.
TEST(RenderizadorTerminal, ConteudoAntigoFicaOndeOProgramaNaoEscreveu) {
    TerminalSimulado terminal(20, 5);
    terminal.escreverLinha(0, "$ kvync prog.pas");
    TelaConsole tela(20, 50, 20, 5, 0, 1);
    RenderizadorTerminal renderizador(20, 5);
    desenhar(renderizador, tela, terminal);
    EXPECT_EQ(terminal.texto(0), "$ kvync prog.pas");
    EXPECT_EQ(terminal.y, 1);

    tela.escrever("Ola\nmundo");
    desenhar(renderizador, tela, terminal);
    EXPECT_EQ(terminal.texto(0), "$ kvync prog.pas");
    EXPECT_EQ(terminal.texto(1), "Ola");
    EXPECT_EQ(terminal.texto(2), "mundo");
    // The cursor ends just after "mundo", five columns in, on the row it was written to.
    EXPECT_EQ(terminal.x, 5);
    EXPECT_EQ(terminal.y, 2);

    std::string nada;
    // A second render with no change in between must produce no bytes at all.
    renderizador.renderizar(tela, nada);
    EXPECT_EQ(nada, "");  // nothing changed, nothing sent
}

// Five lines on a three-row terminal: l2..l4 stay visible, so l0 and l1 must reach the terminal's
// history in order.
TEST(RenderizadorTerminal, RolagemLevaAsLinhasAoHistoricoDoTerminal) {
    TerminalSimulado terminal(10, 3);
    TelaConsole tela(10, 50, 10, 3);
    RenderizadorTerminal renderizador(10, 3);
    desenhar(renderizador, tela, terminal);
    tela.escrever("l0\nl1\nl2\nl3\nl4");
    desenhar(renderizador, tela, terminal);
    EXPECT_EQ(terminal.historico, (std::vector<std::string>{"l0", "l1"}));
    EXPECT_EQ(terminal.texto(0), "l2");
    EXPECT_EQ(terminal.texto(2), "l4");

    // A row changed just before it scrolls away reaches the history changed.
    tela.posicionarCursor(0, 2);
    // Overwrites the buffer row holding l2, then writes three more lines. The visible rows become
    // l5..l7, pushing only the changed row L2 into history.
    tela.escrever("L2\nl5\nl6\nl7");
    desenhar(renderizador, tela, terminal);
    EXPECT_EQ(terminal.historico, (std::vector<std::string>{"l0", "l1", "L2"}));
    EXPECT_EQ(terminal.texto(0), "l5");
    EXPECT_EQ(terminal.texto(2), "l7");
}

// With 4 in place of 50, nine lines also scroll the screen's own rows. The terminal must still end
// with n7, n8 and an empty cursor row, with n6 the last row sent to history.
TEST(RenderizadorTerminal, RolagemDoBufferInteiro) {
    TerminalSimulado terminal(10, 3);
    TelaConsole tela(10, 4, 10, 3);
    RenderizadorTerminal renderizador(10, 3);
    desenhar(renderizador, tela, terminal);
    for (int i = 0; i < 9; ++i) tela.escrever("n" + std::to_string(i) + "\n");
    desenhar(renderizador, tela, terminal);
    EXPECT_EQ(terminal.texto(0), "n7");
    EXPECT_EQ(terminal.texto(1), "n8");
    EXPECT_EQ(terminal.texto(2), "");
    EXPECT_EQ(terminal.historico.back(), "n6");
}

// Five lines leave the view scrolled to the bottom. Clearing and writing at the top moves it back
// up, so every terminal row must be redrawn and the cursor must land after "topo" on row 0.
TEST(RenderizadorTerminal, JanelaQueSobeRedesenhaTudo) {
    TerminalSimulado terminal(10, 3);
    TelaConsole tela(10, 50, 10, 3);
    RenderizadorTerminal renderizador(10, 3);
    tela.escrever("a\nb\nc\nd\ne");
    desenhar(renderizador, tela, terminal);
    tela.preencherCaractere(' ', 500, 0, 0);
    tela.posicionarCursor(0, 0);
    tela.escrever("topo");
    desenhar(renderizador, tela, terminal);
    EXPECT_EQ(terminal.texto(0), "topo");
    EXPECT_EQ(terminal.texto(1), "");
    EXPECT_EQ(terminal.texto(2), "");
    EXPECT_EQ(terminal.y, 0);
    EXPECT_EQ(terminal.x, 4);
}

TEST(RenderizadorTerminal, CoresCursorEBipe) {
    TerminalSimulado terminal(10, 3);
    TelaConsole tela(10, 50, 10, 3);
    RenderizadorTerminal renderizador(10, 3);
    tela.definirAtributo(0x1E);  // yellow on blue
    tela.escrever("x\a");
    tela.definirCursorVisivel(false);
    std::string saida;
    renderizador.renderizar(tela, saida);
    terminal.tocar(saida);
    // The attribute's sequence must come directly before the character it colours.
    EXPECT_NE(saida.find("\x1b[0;93;44mx"), std::string::npos);
    // The bell byte must pass through to the terminal, exactly once.
    EXPECT_EQ(terminal.bipes, 1);
    EXPECT_FALSE(terminal.cursorVisivel);

    // The default attribute and attributes with bits above the low byte both reset colours only.
    EXPECT_EQ(RenderizadorTerminal::sequenciaAtributo(ATRIBUTO_PADRAO), "\x1b[0m");
    EXPECT_EQ(RenderizadorTerminal::sequenciaAtributo(0x0A), "\x1b[0;92m");
    EXPECT_EQ(RenderizadorTerminal::sequenciaAtributo(0x70), "\x1b[0;30;47m");
    EXPECT_EQ(RenderizadorTerminal::sequenciaAtributo(0xC4), "\x1b[0;31;101m");
    EXPECT_EQ(RenderizadorTerminal::sequenciaAtributo(0x0107), "\x1b[0m");  // bits above the low byte show nothing
}

// Control and other low or high byte values must arrive as visible single-cell symbols. The value
// 0 shows as a blank.
TEST(RenderizadorTerminal, CaracteresDeControleAparecemComoSimbolos) {
    TerminalSimulado terminal(10, 3);
    TelaConsole tela(10, 50, 10, 3);
    RenderizadorTerminal renderizador(10, 3);
    tela.preencherCaractere(3, 1, 0, 0);
    tela.preencherCaractere(0x1B, 1, 1, 0);
    tela.preencherCaractere(0xDB, 1, 2, 0);
    tela.preencherCaractere(0x7F, 1, 3, 0);
    tela.preencherCaractere(0, 1, 4, 0);
    tela.preencherCaractere('z', 1, 5, 0);
    desenhar(renderizador, tela, terminal);
    EXPECT_EQ(terminal.texto(0), "♥←█⌂ z");
}

// The first draw keeps "velho" because the program never wrote row 0. Resizing, even to the same
// size, makes the next draw clear everything and draw the whole screen again.
TEST(RenderizadorTerminal, NovoTamanhoRedesenhaTudo) {
    TerminalSimulado terminal(10, 3);
    terminal.escreverLinha(0, "velho");
    TelaConsole tela(10, 50, 10, 3, 0, 1);
    RenderizadorTerminal renderizador(10, 3);
    tela.escrever("novo");
    desenhar(renderizador, tela, terminal);
    EXPECT_EQ(terminal.texto(0), "velho");
    renderizador.redimensionar(10, 3);
    desenhar(renderizador, tela, terminal);
    EXPECT_EQ(terminal.texto(0), "");
    EXPECT_EQ(terminal.texto(1), "novo");
}

}  // namespace
}  // namespace tabulix
