// The console window: keys as the console's key events, drawing of the
// screen model (glyphs, colours, following the output), no closing.
#include "ApoioIDE.h"

#include "ide/FrenteJanelaConsole.h"
#include "ide/JanelaConsole.h"
#include "ide/TeclasQt.h"
#include "vm/EstadoExecucao.h"
#include "vm/console/Console.h"
#include "vm/console/TraducaoTeclas.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

using teste::esperarAte;

// Each Qt key, with its modifiers and text, becomes a character and an extended code. Keys with no
// character give 0 and an extended code. Alt+X shows that a non-empty text can still give only the
// extended code 45.
TEST(TeclasQt, ChegamAoProgramaComoNoConsoleClassico) {
    struct Caso {
        int tecla;
        Qt::KeyboardModifiers modificadores;
        QString texto;
        uint8_t caractere;
        uint8_t estendido;
    };
    const Qt::KeyboardModifiers nenhum = Qt::NoModifier;
    const Caso casos[] = {
        {Qt::Key_A, nenhum, "a", 'a', 0},
        {Qt::Key_A, Qt::ShiftModifier, "A", 'A', 0},
        {Qt::Key_A, Qt::ControlModifier, "", 1, 0},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", 26, 0},
        {Qt::Key_X, Qt::AltModifier, "x", 0, 45},
        {Qt::Key_Q, Qt::AltModifier, "", 0, 16},
        {Qt::Key_7, nenhum, "7", '7', 0},
        {Qt::Key_5, Qt::KeypadModifier, "5", '5', 0},
        {Qt::Key_Ccedilla, nenhum, "ç", 135, 0},
        {Qt::Key_Space, nenhum, " ", ' ', 0},
        {Qt::Key_Return, nenhum, "\r", 13, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 0},
        {Qt::Key_Backspace, nenhum, "\b", 8, 0},
        {Qt::Key_Escape, nenhum, "\x1b", 27, 0},
        {Qt::Key_Tab, nenhum, "\t", 9, 0},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", 0, 15},
        {Qt::Key_Left, nenhum, "", 0, 75},
        {Qt::Key_Left, Qt::ControlModifier, "", 0, 115},
        {Qt::Key_Left, Qt::ShiftModifier, "", 0, 75},
        {Qt::Key_Up, nenhum, "", 0, 72},
        {Qt::Key_PageDown, Qt::ControlModifier, "", 0, 118},
        {Qt::Key_Home, nenhum, "", 0, 71},
        {Qt::Key_Delete, nenhum, "", 0, 83},
        {Qt::Key_F1, nenhum, "", 0, 59},
        {Qt::Key_F1, Qt::ShiftModifier, "", 0, 84},
        {Qt::Key_F1, Qt::ControlModifier, "", 0, 94},
        {Qt::Key_F1, Qt::AltModifier | Qt::ControlModifier, "", 0, 104},
        {Qt::Key_F10, nenhum, "", 0, 68},
        {Qt::Key_F12, Qt::ShiftModifier, "", 0, 136},
        {Qt::Key_Print, Qt::ControlModifier, "", 0, 114},
    };
    for (const Caso& caso : casos) {
        const auto codigo = traduzirTecla(eventoDeTeclaQt(caso.tecla, caso.modificadores, caso.texto));
        // The key code is printed in hex to name the failing case.
        ASSERT_TRUE(codigo.has_value()) << std::hex << caso.tecla;
        EXPECT_EQ(codigo->caractere, caso.caractere) << std::hex << caso.tecla;
        EXPECT_EQ(codigo->estendido, caso.estendido) << std::hex << caso.tecla;
    }
    // Modifiers alone and Caps Lock are no key for the program.
    for (const int tecla : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_CapsLock})
        EXPECT_FALSE(traduzirTecla(eventoDeTeclaQt(tecla, Qt::NoModifier, "")).has_value()) << std::hex << tecla;
    // Ctrl+C is recognised as the interruption request; C without modifiers is not.
    EXPECT_TRUE(ehPedidoInterrupcao(Qt::Key_C, Qt::ControlModifier));
    EXPECT_FALSE(ehPedidoInterrupcao(Qt::Key_C, Qt::NoModifier));
}

// The members are built in declaration order: the front, then the console over it, then the window
// over the console's screen and the front. Reordering them would hand a member an object not yet
// built.
class JanelaConsoleTeste : public testing::Test {
protected:
    // The colour drawn at the middle of the cell (coluna, linha) of the visible window.
    QColor corCelula(int coluna, int linha) {
        // Waits two drawing intervals so the window has repainted from the screen model before it
        // is grabbed.
        QTest::qWait(2 * JanelaConsole::INTERVALO_DESENHO_MS);
        const QImage imagem = janela.grab().toImage();
        const QSize celula = janela.tamanhoCelula();
        // Samples the cell's centre; with 8 by 16 cells, cell (1, 0) would be read at pixel (12,
        // 8).
        return imagem.pixelColor(coluna * celula.width() + celula.width() / 2, linha * celula.height() + celula.height() / 2);
    }
    QColor cantoCelula(int coluna, int linha) {
        const QImage imagem = janela.grab().toImage();
        const QSize celula = janela.tamanhoCelula();
        return imagem.pixelColor(coluna * celula.width(), linha * celula.height() + 1);
    }

    FrenteJanelaConsole frente;
    Console console{frente};
    JanelaConsole janela{console.getTela(), frente};
};

// The block in colour 10 fills its cell. The blank on background 4 shows only the background, and
// an untouched cell stays black.
TEST_F(JanelaConsoleTeste, DesenhaBlocosECoresDoConsole) {
    console.textColor(10);
    console.escreverConsole("\xDB");
    console.textColor(14);
    console.textBackGround(4);
    console.escreverConsole(" ");
    EXPECT_EQ(corCelula(0, 0), QColor(0, 255, 0));
    EXPECT_EQ(corCelula(1, 0), QColor(128, 0, 0));
    EXPECT_EQ(corCelula(5, 5), QColor(0, 0, 0));
    EXPECT_EQ(JanelaConsole::corConsole(15), QColor(255, 255, 255));
    EXPECT_EQ(JanelaConsole::corConsole(9), QColor(0, 0, 255));
}

TEST_F(JanelaConsoleTeste, AcompanhaARolagemDaSaida) {
    // Forty lines push the output past the visible rows, so the window must scroll for the red
    // block to be in view.
    for (int i = 0; i < 40; ++i) console.escreverConsole("linha\r\n");
    console.textColor(12);
    console.escreverConsole("\xDB");
    ASSERT_TRUE(esperarAte([&] { return janela.primeiraLinhaMostrada() == console.getTela().janelaVisivel().topo; }));
    EXPECT_GT(janela.primeiraLinhaMostrada(), 0);
    // The cursor row is converted to a row of the window by subtracting the first row shown.
    const int32_t linhaCursor = console.getTela().cursorY() - janela.primeiraLinhaMostrada();
    EXPECT_EQ(corCelula(0, linhaCursor), QColor(255, 0, 0));
    EXPECT_EQ(corCelula(0, linhaCursor - 1), QColor(0, 0, 0));
}

TEST_F(JanelaConsoleTeste, RecusaFecharEEntregaTeclas) {
    janela.show();
    // With a run going, a refused close is turned into an interruption request.
    execucao.iniciaExecucao();
    EXPECT_FALSE(janela.close());
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(interrupcaoPedida());

    QTest::keyClicks(&janela, "ok");
    QTest::keyClick(&janela, Qt::Key_Right);
    std::deque<EventoTecla> fila;
    // A non-blocking read returns at once with the typed letters and the arrow, in the order
    // typed.
    EXPECT_EQ(frente.receberTeclas(fila, Bloqueio::NAO), ResultadoEspera::PRONTO);
    ASSERT_EQ(fila.size(), 3u);
    EXPECT_EQ(fila[0].caractere, 'o');
    EXPECT_EQ(fila[1].caractere, 'k');
    EXPECT_EQ(fila[2].codigoVirtual, teclaVirtual::DIREITA);

    // Ctrl+C is no key: it ends a wait for keys as an interruption.
    execucao.iniciaExecucao();
    QTest::keyClick(&janela, Qt::Key_C, Qt::ControlModifier);
    fila.clear();
    EXPECT_EQ(frente.receberTeclas(fila, Bloqueio::SIM), ResultadoEspera::INTERROMPIDA);
    EXPECT_TRUE(fila.empty());
    // Even a wait of a minute returns at once while the interruption stands.
    EXPECT_EQ(frente.esperar(60000), ResultadoEspera::INTERROMPIDA);
    // Leaves the shared execution state with no run going for the tests that follow.
    execucao.iniciaExecucao();
    execucao.estadoExecucao.store(false);
}

}  // namespace
}  // namespace tabulix
