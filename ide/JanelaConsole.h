// The console window "Tabulix Console": the IDE's view of the console's
// screen model. It draws the visible window of the screen buffer (code page
// 850 glyphs in the console's 16 colours, the cursor), follows the model as
// output scrolls it, lets the user scroll back through the buffer, and hands
// the keys typed in it to the front end (FrenteJanelaConsole); Ctrl+C asks
// the running program to stop. The window cannot be closed: it lives as long
// as the IDE, and a close request is refused (it interrupts a running program).
//
// The machine writes the screen on its own thread; the window reads it under
// the screen's lock on a timer, so it keeps drawing while a program runs.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QScrollBar;
class QTimer;

namespace tabulix {

class FrenteJanelaConsole;
class TelaConsole;

class JanelaConsole final : public QWidget {
    Q_OBJECT
public:
    static inline const QString TITULO = QStringLiteral("Tabulix Console");
    static inline const QString TITULO_EXECUCAO =
        QStringLiteral("Tabulix Console (pressione ctrl+c para interromper o programa)");
    // How often the window looks for changes of the screen.
    static constexpr int INTERVALO_DESENHO_MS = 25;

    JanelaConsole(TelaConsole& tela, FrenteJanelaConsole& frente, QWidget* pai = nullptr);

    // The colour of console colour `cor` (0 to 15).
    static QColor corConsole(int cor);
    // The cell size in pixels.
    QSize tamanhoCelula() const { return QSize(larguraCelula, alturaCelula); }
    // The first buffer row shown.
    int32_t primeiraLinhaMostrada() const;

    QSize sizeHint() const override;

signals:
    // A key was typed in the window (after it went to the front end).
    void teclaDigitada();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void verificarMudancas();

    TelaConsole& tela;
    FrenteJanelaConsole& frente;
    QFont fonte;
    int larguraCelula = 0;
    int alturaCelula = 0;
    int ascendente = 0;
    QScrollBar* barraRolagem;
    QTimer* temporizador;
    uint64_t geracaoDesenhada = UINT64_MAX;
    int32_t topoModelo = -1;  // the top of the model's visible window last followed
    std::array<QString, 256> glifos;
};

}  // namespace tabulix
