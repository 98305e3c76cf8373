// The screen model: the console's own output rules (immediate wrap, line
// ends, control characters, whole-buffer scroll), the visible window that
// follows the cursor, and the fill and rectangle primitives.
#include "vm/console/TelaConsole.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

TEST(TelaConsole, CaractereNaUltimaColunaQuebraALinhaNaHora) {
    TelaConsole tela(10, 5, 10, 3);
    tela.escrever("0123456789");
    EXPECT_EQ(tela.textoLinha(0), "0123456789");
    EXPECT_EQ(tela.cursorX(), 0);
    EXPECT_EQ(tela.cursorY(), 1);
}

TEST(TelaConsole, CaracteresDeControle) {
    struct Caso {
        const char* texto;
        const char* linha0;
        const char* linha1;
        int x, y;
    };
    const Caso casos[] = {
        {"abc\rX", "Xbc", "", 1, 0},        // carriage return: column 0, same row
        {"ab\ncd", "ab", "cd", 2, 1},       // line feed: start of the next row
        {"abc\b\bX", "aXc", "", 2, 0},      // backspace moves left without erasing
        {"\bX", "X", "", 1, 0},             // and stays at column 0
        {"a\tb", "a       b", "", 9, 0},    // tab: blanks up to the next multiple of 8
        {"a\a", "a", "", 1, 0},             // bell: nothing on the screen
    };
    for (const Caso& caso : casos) {
        TelaConsole tela(20, 5, 20, 5);
        tela.escrever(caso.texto);
        EXPECT_EQ(tela.textoLinha(0), caso.linha0) << caso.texto;
        EXPECT_EQ(tela.textoLinha(1), caso.linha1) << caso.texto;
        EXPECT_EQ(tela.cursorX(), caso.x) << caso.texto;
        EXPECT_EQ(tela.cursorY(), caso.y) << caso.texto;
    }
    TelaConsole tela(20, 5, 20, 5);
    tela.escrever("\a\a");
    EXPECT_EQ(tela.bipes(), 2u);
}

TEST(TelaConsole, SaidaAlemDaUltimaLinhaRolaOBufferComOAtributoAtual) {
    TelaConsole tela(4, 3, 4, 3);
    tela.escrever("a\nb\nc");
    tela.definirAtributo(0x1E);
    tela.escrever("\nd");
    EXPECT_EQ(tela.textoLinha(0), "b");
    EXPECT_EQ(tela.textoLinha(1), "c");
    EXPECT_EQ(tela.textoLinha(2), "d");
    EXPECT_EQ(tela.celula(3, 2).atributo, 0x1E);  // the new row is filled in the current attribute
    EXPECT_EQ(tela.rolagensBuffer(), 1);
    EXPECT_EQ(tela.cursorY(), 2);
    // Filling the last cell wraps and scrolls too.
    tela.posicionarCursor(3, 2);
    tela.escrever("z");
    EXPECT_EQ(tela.textoLinha(1), "d  z");
    EXPECT_EQ(tela.cursorX(), 0);
    EXPECT_EQ(tela.cursorY(), 2);
    EXPECT_EQ(tela.rolagensBuffer(), 2);
}

TEST(TelaConsole, JanelaVisivelSegueOCursor) {
    TelaConsole tela(10, 100, 10, 5);
    EXPECT_EQ(tela.janelaVisivel(), (Retangulo{0, 0, 9, 4}));
    for (int i = 0; i < 7; ++i) tela.novaLinha();
    EXPECT_EQ(tela.janelaVisivel(), (Retangulo{0, 3, 9, 7}));
    EXPECT_TRUE(tela.posicionarCursor(0, 1));
    EXPECT_EQ(tela.janelaVisivel(), (Retangulo{0, 1, 9, 5}));
    EXPECT_TRUE(tela.posicionarCursor(9, 99));
    EXPECT_EQ(tela.janelaVisivel(), (Retangulo{0, 95, 9, 99}));
    EXPECT_FALSE(tela.posicionarCursor(10, 0));
    EXPECT_FALSE(tela.posicionarCursor(0, -1));
    EXPECT_EQ(tela.cursorX(), 9);
    EXPECT_EQ(tela.cursorY(), 99);
}

TEST(TelaConsole, RedimensionarAJanelaMantemOCursorVisivel) {
    TelaConsole tela(10, 100, 10, 25, 0, 20);
    tela.redimensionarJanela(10, 10);
    EXPECT_EQ(tela.janelaVisivel(), (Retangulo{0, 11, 9, 20}));
    tela.redimensionarJanela(50, 500);  // no larger than the buffer
    EXPECT_EQ(tela.janelaVisivel(), (Retangulo{0, 0, 9, 99}));
}

TEST(TelaConsole, PreenchimentoContinuaNasLinhasSeguintesEParaNoFimDoBuffer) {
    TelaConsole tela(4, 3, 4, 3);
    tela.preencherCaractere('x', 6, 2, 0);
    EXPECT_EQ(tela.textoLinha(0), "  xx");
    EXPECT_EQ(tela.textoLinha(1), "xxxx");
    tela.preencherAtributo(0x4F, 100, 1, 2);
    EXPECT_EQ(tela.celula(0, 2).atributo, ATRIBUTO_PADRAO);
    EXPECT_EQ(tela.celula(3, 2).atributo, 0x4F);
    tela.preencherCaractere('y', 5, 4, 0);  // origin outside the buffer: nothing
    tela.preencherCaractere('y', -1, 0, 0);
    EXPECT_EQ(tela.textoLinha(0), "  xx");
}

TEST(TelaConsole, RolarRetanguloMoveEPreencheODescoberto) {
    TelaConsole tela(3, 5, 3, 5);
    tela.escrever("aaabbbcccddd");
    EXPECT_EQ(tela.textoLinha(3), "ddd");
    // Rows 1..2 one row down: row 1 uncovered, old row 3 overwritten.
    tela.rolarRetangulo(Retangulo{0, 1, 2, 2}, 0, 2, Celula{'.', 0x20});
    EXPECT_EQ(tela.textoLinha(0), "aaa");
    EXPECT_EQ(tela.textoLinha(1), "...");
    EXPECT_EQ(tela.textoLinha(2), "bbb");
    EXPECT_EQ(tela.textoLinha(3), "ccc");
    EXPECT_EQ(tela.celula(1, 1).atributo, 0x20);
    // A destination partly outside the buffer is clipped.
    tela.rolarRetangulo(Retangulo{0, 0, 2, 0}, 2, 3, Celula{' ', 7});
    EXPECT_EQ(tela.textoLinha(0), "");
    EXPECT_EQ(tela.textoLinha(3), "cca");
}

TEST(TelaConsole, VersoesDasLinhasAcompanhamAsMudancas) {
    TelaConsole tela(5, 3, 5, 3);
    EXPECT_EQ(tela.versaoLinha(0), 0u);
    tela.escrever("a");
    const uint64_t v0 = tela.versaoLinha(0);
    EXPECT_NE(v0, 0u);
    EXPECT_EQ(tela.versaoLinha(1), 0u);
    tela.posicionarCursor(0, 2);
    tela.escrever("b\n");  // scrolls: rows move up with their versions
    EXPECT_EQ(tela.versaoLinha(0), 0u);
    EXPECT_NE(tela.versaoLinha(1), 0u);
    EXPECT_NE(tela.versaoLinha(2), 0u);
}

}  // namespace
}  // namespace tabulix
