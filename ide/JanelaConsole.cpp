// The console window (see JanelaConsole.h).
#include "ide/JanelaConsole.h"

#include "comum/TextoUtf8.h"
#include "ide/FrenteJanelaConsole.h"
#include "ide/TeclasQt.h"
#include "vm/console/TelaConsole.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <mutex>
#include <vector>

namespace tabulix {

namespace {

// The classic console's 16 colours, by attribute number (bit 0 blue, bit 1
// green, bit 2 red, bit 3 intensity).
constexpr std::array<QRgb, 16> CORES_CONSOLE{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

constexpr int TAMANHO_FONTE_PX = 16;
// The console's cursor is a bar at the bottom of the cell, a quarter of its height.
constexpr int FRACAO_CURSOR = 4;
// Rows scrolled by one step of the mouse wheel.
constexpr int LINHAS_POR_PASSO_RODA = 3;

// The fixed-pitch font the console draws with: DejaVu Sans Mono holds every
// glyph of code page 850, box drawing and blocks included.
QFont fonteConsole() {
    QFont fonte(QStringLiteral("DejaVu Sans Mono"));
    fonte.setStyleHint(QFont::Monospace);
    fonte.setFixedPitch(true);
    fonte.setPixelSize(TAMANHO_FONTE_PX);
    return fonte;
}

}  // namespace

JanelaConsole::JanelaConsole(TelaConsole& tela, FrenteJanelaConsole& frente, QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      tela(tela), frente(frente), fonte(fonteConsole()) {
    setObjectName(QStringLiteral("TabulixConsole"));
    setWindowTitle(TITULO);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    const QFontMetrics medidas(fonte);
    larguraCelula = medidas.horizontalAdvance(QLatin1Char('M'));
    alturaCelula = medidas.height();
    ascendente = medidas.ascent();
    for (int c = 0; c < 256; ++c) glifos[static_cast<size_t>(c)] = QString::fromUtf8(glifoConsole(static_cast<uint8_t>(c)));

    barraRolagem = new QScrollBar(Qt::Vertical, this);
    barraRolagem->setFocusPolicy(Qt::NoFocus);
    auto* disposicao = new QHBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addStretch(1);
    disposicao->addWidget(barraRolagem);
    connect(barraRolagem, &QScrollBar::valueChanged, this, [this] { update(); });

    temporizador = new QTimer(this);
    connect(temporizador, &QTimer::timeout, this, &JanelaConsole::verificarMudancas);
    temporizador->start(INTERVALO_DESENHO_MS);
    verificarMudancas();
    setFixedSize(sizeHint());
}

QColor JanelaConsole::corConsole(int cor) { return QColor(CORES_CONSOLE[static_cast<size_t>(cor & 0x0F)]); }

QSize JanelaConsole::sizeHint() const {
    const std::lock_guard trava(tela.trava());
    const Retangulo& visivel = tela.janelaVisivel();
    return QSize((visivel.direita - visivel.esquerda + 1) * larguraCelula + barraRolagem->sizeHint().width(),
                 (visivel.base - visivel.topo + 1) * alturaCelula);
}

int32_t JanelaConsole::primeiraLinhaMostrada() const { return barraRolagem->value(); }

// Follows the model: a change of the screen is drawn, and when output moved
// the visible window the view goes with it, even if the user had scrolled away.
void JanelaConsole::verificarMudancas() {
    uint64_t geracao;
    int32_t topo;
    int32_t maximo;
    {
        const std::lock_guard trava(tela.trava());
        geracao = tela.geracao();
        topo = tela.janelaVisivel().topo;
        maximo = tela.linhas() - (tela.janelaVisivel().base - topo + 1);
    }
    if (geracao == geracaoDesenhada) return;
    geracaoDesenhada = geracao;
    if (barraRolagem->maximum() != maximo) barraRolagem->setRange(0, maximo);
    if (topo != topoModelo) {
        topoModelo = topo;
        barraRolagem->setValue(topo);
    }
    update();
}

void JanelaConsole::paintEvent(QPaintEvent*) {
    // The shown rows are copied under the lock and drawn after it.
    int32_t colunas;
    int32_t linhasMostradas;
    int32_t esquerda;
    const int32_t topo = barraRolagem->value();
    int32_t cursorX;
    int32_t cursorY;
    bool cursorVisivel;
    uint16_t atributoCursor;
    std::vector<Celula> celulas;
    {
        const std::lock_guard trava(tela.trava());
        const Retangulo& visivel = tela.janelaVisivel();
        esquerda = visivel.esquerda;
        colunas = visivel.direita - visivel.esquerda + 1;
        linhasMostradas = visivel.base - visivel.topo + 1;
        celulas.reserve(static_cast<size_t>(colunas) * static_cast<size_t>(linhasMostradas));
        for (int32_t linha = topo; linha < topo + linhasMostradas; ++linha)
            for (int32_t coluna = esquerda; coluna < esquerda + colunas; ++coluna)
                celulas.push_back(tela.celula(coluna, linha));
        cursorX = tela.cursorX() - esquerda;
        cursorY = tela.cursorY() - topo;
        cursorVisivel = tela.cursorVisivel();
        atributoCursor = tela.celula(tela.cursorX(), tela.cursorY()).atributo;
    }

    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::black);
    pintor.setFont(fonte);
    for (int32_t linha = 0; linha < linhasMostradas; ++linha) {
        const int y = linha * alturaCelula;
        for (int32_t coluna = 0; coluna < colunas; ++coluna) {
            const Celula& celula = celulas[static_cast<size_t>(linha * colunas + coluna)];
            const QRect caixa(coluna * larguraCelula, y, larguraCelula, alturaCelula);
            pintor.fillRect(caixa, corConsole(celula.atributo >> 4));
            if (celula.caractere == ' ' || celula.caractere == 0) continue;
            // The full block fills its cell exactly, as the console's
            // raster font does, whatever the font's own block looks like.
            if (celula.caractere == 219) {
                pintor.fillRect(caixa, corConsole(celula.atributo));
                continue;
            }
            pintor.setPen(corConsole(celula.atributo));
            pintor.drawText(caixa.x(), y + ascendente, glifos[celula.caractere]);
        }
    }
    if (cursorVisivel && cursorX >= 0 && cursorX < colunas && cursorY >= 0 && cursorY < linhasMostradas) {
        const int altura = std::max(2, alturaCelula / FRACAO_CURSOR);
        pintor.fillRect(QRect(cursorX * larguraCelula, (cursorY + 1) * alturaCelula - altura, larguraCelula, altura),
                        corConsole(atributoCursor));
    }
}

void JanelaConsole::keyPressEvent(QKeyEvent* evento) {
    if (ehPedidoInterrupcao(evento->key(), evento->modifiers())) {
        frente.interromper();
    } else {
        frente.teclaRecebida(eventoDeTeclaQt(evento->key(), evento->modifiers(), evento->text()));
    }
    evento->accept();
    emit teclaDigitada();
}

// The window stays; a request to close it reaches the running program as an
// interruption, as closing the classic console did.
void JanelaConsole::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    frente.interromper();
}

void JanelaConsole::wheelEvent(QWheelEvent* evento) {
    const int passos = evento->angleDelta().y() / 120;
    barraRolagem->setValue(barraRolagem->value() - passos * LINHAS_POR_PASSO_RODA);
    evento->accept();
}

}  // namespace tabulix
