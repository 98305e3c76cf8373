// The console operations: output within the text window (tab, line feed,
// carriage return, wrap, output past the window), colours, window and
// cursor, clearing, inserting and deleting lines.
#include "vm/console/Console.h"
#include "vm/console/FrenteMemoria.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tabulix {
namespace {

class ConsoleTeste : public ::testing::Test {
protected:
    FrenteMemoria frente;
    // frente must stay declared above console: members are built in declaration order, and console
    // is built from frente.
    Console console{frente};

    TelaConsole& tela() { return console.getTela(); }
    // Rows are 0-based buffer indices, while gotoxy, whereX and whereY count from 1. A row with
    // nothing on it reads back as an empty string.
    std::string linha(int32_t y) { return tela().textoLinha(y); }
};

TEST_F(ConsoleTeste, AJanelaDeTextoInicialEOBufferInteiro) {
    // The rectangle holds inclusive 0-based corners, so the window spans 80 columns by 300 rows.
    // Only 25 rows count as the visible console.
    EXPECT_EQ(console.getJanelaTexto(), (Retangulo{0, 0, 79, 299}));
    EXPECT_TRUE(console.getJanelaTelaInteira());
    EXPECT_EQ(console.linhasTelaConsole(), 25);
    EXPECT_EQ(console.getAtributoTexto(), ATRIBUTO_PADRAO);
}

TEST_F(ConsoleTeste, TextoSaiComoFoiFormatado) {
    console.escreverConsole("100%");
    EXPECT_EQ(linha(0), "100%");
    EXPECT_EQ(frente.textoSaida(), "100%");
}

TEST_F(ConsoleTeste, Tabulacao) {
    struct Caso {
        int32_t coluna;
        int32_t brancos;
    };
    // Tabs stop every 8 columns. From column 3 the next stop is 8, so 5 blanks come before x. From
    // column 8, already on a stop, the tab moves a full 8 to column 16.
    for (const Caso caso : {Caso{0, 8}, Caso{3, 5}, Caso{8, 8}, Caso{64, 8}}) {
        console.clrScr();
        // gotoxy is 1-based, so 0-based column 3 is passed as 4.
        console.gotoxy(caso.coluna + 1, 1);
        console.escreverConsole("\tx");
        EXPECT_EQ(linha(0), std::string(static_cast<size_t>(caso.coluna + caso.brancos), ' ') + "x")
            << "coluna " << caso.coluna;
    }
    // From column 72 the blanks fill the row, and the console's own wrap
    // takes the cursor to the next row. The front end gets the tab itself.
    console.clrScr();
    // 0-based column 72 plus 8 blanks reaches column 80, one past the last column. That is why the
    // row fills and the cursor wraps.
    console.gotoxy(73, 1);
    console.escreverConsole("\tx");
    EXPECT_TRUE(frente.textoSaida().ends_with("\tx"));
    EXPECT_EQ(linha(1), "x");
    // Within 7 columns of the right edge: the next row, nothing written.
    for (const int32_t coluna : {73, 79}) {
        console.clrScr();
        console.gotoxy(coluna + 1, 1);
        console.escreverConsole("\tx");
        EXPECT_EQ(linha(0), "") << "coluna " << coluna;
        EXPECT_EQ(linha(1), "x") << "coluna " << coluna;
    }
}

// The front end receives the bytes as written. Only the screen model moves the cursor for them.
TEST_F(ConsoleTeste, LineFeedMantemAColunaECarriageReturnVoltaAoInicio) {
    console.gotoxy(1, 6);
    console.escreverConsole("ab\ncd");
    EXPECT_EQ(linha(5), "ab");
    // The line feed keeps the column, 2 after "ab", so "cd" starts two cells in.
    EXPECT_EQ(linha(6), "  cd");
    console.gotoxy(1, 11);
    console.escreverConsole("ab\r\ncd");
    EXPECT_EQ(linha(10), "ab");
    EXPECT_EQ(linha(11), "cd");
    EXPECT_EQ(frente.textoSaida(), "ab\ncdab\r\ncd");
}

TEST_F(ConsoleTeste, CarriageReturnDepoisDaUltimaColunaDeixaUmaLinhaVazia) {
    // Eighty x's fill row 0 and wrap the cursor to row 1, column 0. The carriage return then stays
    // there and the line feed moves on to row 2, which leaves row 1 blank.
    console.escreverConsole(std::string(80, 'x') + "\r\nfim");
    EXPECT_EQ(linha(0), std::string(80, 'x'));
    EXPECT_EQ(linha(1), "");
    EXPECT_EQ(linha(2), "fim");
}

TEST_F(ConsoleTeste, JanelaEstreitaQuebraNaSuaMargemDireita) {
    // The 1-based inclusive edges give 0-based columns 10 to 14, five cells wide, which is why
    // "abcdefgh" breaks after "abcde".
    console.window(11, 3, 15, 10);
    console.escreverConsole("abcdefgh");
    EXPECT_EQ(linha(2), std::string(10, ' ') + "abcde");
    EXPECT_EQ(linha(3), std::string(10, ' ') + "fgh");
    console.escreverConsole("\r\nij\tk");  // a tab this near the edge goes to the next row
    EXPECT_EQ(linha(4), std::string(10, ' ') + "ij");
    EXPECT_EQ(linha(5), std::string(10, ' ') + "k");
}

TEST_F(ConsoleTeste, SaidaAlemDoFimDaJanelaContinuaAbaixoDelaSemRolar) {
    console.window(1, 6, 80, 11);
    console.gotoxy(1, 6);
    // The window's first row is buffer row 5, and window row 6 is buffer row 10. The next two
    // lines go to rows 11 and 12, below the window's last row at 10.
    console.escreverConsole("linha 10\r\nlinha 11\r\nlinha 12");
    EXPECT_EQ(linha(10), "linha 10");
    EXPECT_EQ(linha(11), "linha 11");
    EXPECT_EQ(linha(12), "linha 12");
    EXPECT_EQ(linha(5), "");  // nothing scrolled inside the window
}

TEST_F(ConsoleTeste, SaidaAlemDaJanelaVisivelARola) {
    for (int i = 1; i <= 30; ++i) console.escreverConsole("x\r\n");
    // Thirty line ends put the cursor on row 31. The visible count then grows from 25 to 31 to
    // keep that row shown.
    EXPECT_EQ(console.linhasTelaConsole(), 31);
    EXPECT_EQ(console.whereY(), 31);
}

TEST_F(ConsoleTeste, GotoxyForaDaJanelaNaoFazNada) {
    // This window is 31 columns by 16 rows. Relative (3,2) is absolute (12,6), and each pair below
    // falls outside 1..31 or 1..16, so the cursor stays put.
    console.window(10, 5, 40, 20);
    console.gotoxy(3, 2);
    const std::pair<int32_t, int32_t> fora[] = {{0, 1}, {1, 0}, {32, 1}, {1, 17}, {-5, 3}};
    for (const auto& [x, y] : fora) {
        console.gotoxy(x, y);
        EXPECT_EQ(console.whereX(), 12) << x << "," << y;
        EXPECT_EQ(console.whereY(), 6) << x << "," << y;
    }
    // (31,16) is the window's bottom-right cell, absolute (40,20).
    console.gotoxy(31, 16);
    EXPECT_EQ(console.whereX(), 40);
    EXPECT_EQ(console.whereY(), 20);
}

TEST_F(ConsoleTeste, Window) {
    console.window(10, 5, 40, 20);
    EXPECT_EQ(console.whereX(), 10);  // whereX and whereY count on the whole buffer
    EXPECT_EQ(console.whereY(), 5);
    EXPECT_FALSE(console.getJanelaTelaInteira());
    console.window(1, 1, 200, 25);  // an edge outside the buffer: the whole buffer
    EXPECT_EQ(console.getJanelaTexto(), (Retangulo{0, 0, 79, 299}));
    EXPECT_TRUE(console.getJanelaTelaInteira());
    console.window(2, 1, 80, 300);
    EXPECT_FALSE(console.getJanelaTelaInteira());
    console.window(1, 1, 80, 300);
    EXPECT_TRUE(console.getJanelaTelaInteira());
    console.window(-1, -1, -1, -1);
    EXPECT_EQ(console.getJanelaTexto(), (Retangulo{0, 0, 79, 299}));
    // The edges are stored as they are, minus one each, with no swap or clamp.
    console.window(30, 5, 10, 2);  // crossed edges are accepted as given
    EXPECT_EQ(console.getJanelaTexto(), (Retangulo{29, 4, 9, 1}));
    console.escreverConsole("ok");  // and writing or clearing there is harmless
    console.clrScr();
    console.clrEol();
}

TEST_F(ConsoleTeste, Cores) {
    struct Caso {
        void (*operacao)(Console&);
        uint16_t atributo;
    };
    // The cases run in order, each on the attribute the one before left. highVideo leaves 10 as it
    // is, and lowVideo clears the value 8: 10 becomes 2 and 0xFF becomes 0xF7. normVideo sets 7
    // whatever the colours were.
    const Caso casos[] = {
        {[](Console& c) { c.textColor(10); }, 10},
        {[](Console& c) { c.textBackGround(0); }, 10},
        {[](Console& c) { c.highVideo(); }, 10},
        {[](Console& c) { c.lowVideo(); }, 2},
        {[](Console& c) { c.textColor(17); }, 1},
        {[](Console& c) { c.textColor(-1); }, 15},
        {[](Console& c) { c.textBackGround(9); }, 0x1F},
        {[](Console& c) { c.textBackGround(-1); }, 0xFF},
        {[](Console& c) { c.lowVideo(); }, 0xF7},
        {[](Console& c) { c.normVideo(); }, 7},
    };
    for (const Caso& caso : casos) {
        caso.operacao(console);
        EXPECT_EQ(console.getAtributoTexto(), caso.atributo);
        EXPECT_EQ(tela().atributo(), caso.atributo);
    }
    console.textColor(14);
    console.textBackGround(1);
    console.escreverConsole("a");
    // Background 1 in the high nibble and foreground 14 (0xE) in the low one give 0x1E.
    EXPECT_EQ(tela().celula(0, 0).atributo, 0x1E);
}

TEST_F(ConsoleTeste, ClrScrLimpaAJanelaComOAtributoAtual) {
    console.escreverConsole("fora");
    // The window covers 0-based columns 2 to 5 and rows 1 to 2. "dentro" wraps after "dent", and
    // clrScr then blanks both rows with background 4 over foreground 7.
    console.window(3, 2, 6, 3);
    console.escreverConsole("dentro");
    console.textBackGround(4);
    console.clrScr();
    EXPECT_EQ(linha(0), "fora");
    EXPECT_EQ(linha(1), "");
    EXPECT_EQ(tela().celula(2, 1).atributo, 0x47);
    EXPECT_EQ(tela().celula(6, 1).atributo, ATRIBUTO_PADRAO);
    // After clearing, the cursor goes back to the window's top-left cell, absolute (3,2).
    EXPECT_EQ(console.whereX(), 3);
    EXPECT_EQ(console.whereY(), 2);
    console.window(-1, -1, -1, -1);
    // The cursor is at row 200 before this whole-buffer clear. The clear still puts it at (1,1)
    // and brings the visible row count back to 25.
    console.gotoxy(5, 200);
    console.clrScr();
    EXPECT_EQ(linha(0), "");
    EXPECT_EQ(tela().celula(79, 299).atributo, 0x47);
    EXPECT_EQ(console.whereX(), 1);
    EXPECT_EQ(console.whereY(), 1);
    EXPECT_EQ(console.linhasTelaConsole(), 25);
}

TEST_F(ConsoleTeste, ClrEolLimpaAteAMargemDireitaDaJanela) {
    console.escreverConsole(std::string(80, 'x'));
    console.window(1, 1, 10, 5);
    console.gotoxy(4, 1);
    console.clrEol();
    // Only columns 4 to 10, from the cursor to the window's right edge, are blanked. Text past the
    // window stays, and the cursor does not move.
    EXPECT_EQ(linha(0), "xxx       " + std::string(70, 'x'));
    EXPECT_EQ(console.whereX(), 4);
}

TEST_F(ConsoleTeste, InsLineEDelLineUsamAsLinhasDaJanelaVisivel) {
    // Rows 0 to 24 get "linha 0" to "linha 24", with no line end after the last one so nothing
    // scrolls.
    for (int i = 0; i < 25; ++i) console.escreverConsole("linha " + std::to_string(i) + (i < 24 ? "\r\n" : ""));
    console.window(5, 5, 20, 10);  // the text window does not limit them
    console.gotoxy(1, 1);
    console.textBackGround(2);
    // The cursor is on buffer row 4. A blank row with attribute 0x27 goes in there and the rows
    // below shift down within the 25 visible rows.
    console.insLine();
    EXPECT_EQ(linha(3), "linha 3");
    EXPECT_EQ(linha(4), "");
    EXPECT_EQ(tela().celula(0, 4).atributo, 0x27);
    EXPECT_EQ(linha(5), "linha 4");
    EXPECT_EQ(linha(24), "linha 23");  // the old last row is gone
    EXPECT_EQ(console.whereY(), 5);
    // Two deletions at row 4 remove the inserted blank and "linha 4". The rows below move up and
    // blank rows fill the bottom.
    console.delLine();
    console.delLine();
    EXPECT_EQ(linha(4), "linha 5");
    EXPECT_EQ(linha(22), "linha 23");
    EXPECT_EQ(linha(23), "");
    EXPECT_EQ(linha(24), "");
    EXPECT_EQ(linha(25), "");
    // On the visible window's last row only that row changes.
    console.window(-1, -1, -1, -1);
    console.gotoxy(1, 23);
    console.escreverConsole("penultima");
    // Row 25 is the last visible row.
    console.gotoxy(1, 25);
    console.escreverConsole("ultima");
    console.insLine();
    EXPECT_EQ(linha(22), "penultima");
    EXPECT_EQ(linha(24), "");
}

TEST_F(ConsoleTeste, OcultarCursor) {
    console.ocultarCursor(true);
    EXPECT_FALSE(tela().cursorVisivel());
    console.ocultarCursor(false);
    EXPECT_TRUE(tela().cursorVisivel());
}

TEST_F(ConsoleTeste, BackspaceVoltaUmaColuna) {
    // Backspace moves the cursor back without erasing: from column 3, two steps reach column 1,
    // and X overwrites b.
    console.escreverConsole("abc\b\bX");
    EXPECT_EQ(linha(0), "aXc");
}

}  // namespace
}  // namespace tabulix
