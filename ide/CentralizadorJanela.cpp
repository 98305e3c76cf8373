// Centring a window on its screen (see CentralizadorJanela.h).
#include "ide/CentralizadorJanela.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tabulix {

namespace {

// Where a window of `tamanho` (its frame) stands centred on a screen's
// available area.
QPoint posicaoCentrada(const QSize& tamanho, const QRect& tela) {
    return {tela.left() + std::max(0, (tela.width() - tamanho.width()) / 2),
            tela.top() + std::max(0, (tela.height() - tamanho.height()) / 2)};
}

}  // namespace

CentralizadorJanela::CentralizadorJanela(QWidget& janela, Quando quando)
    : QObject(&janela), janela(janela), quando(quando) {
    janela.installEventFilter(this);
}

bool CentralizadorJanela::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != &janela) return false;
    // The show event comes before the window system shows the window.
    if (evento->type() == QEvent::Show && janela.windowHandle() &&
        (quando == Quando::CadaVez || !janela.testAttribute(Qt::WA_Moved))) {
        centralizar();
        molduraPorConhecer = janela.windowHandle()->frameMargins().isNull();
    }
    // Framed after the show (the frame is there when it first paints):
    // centred once more with the frame it got, after the painting.
    if (evento->type() == QEvent::Paint && molduraPorConhecer && !janela.windowHandle()->frameMargins().isNull()) {
        molduraPorConhecer = false;
        QMetaObject::invokeMethod(this, &CentralizadorJanela::centralizar, Qt::QueuedConnection);
    }
    return false;
}

void CentralizadorJanela::centralizar() {
    const QScreen* tela = janela.screen();
    if (!tela || !janela.windowHandle()) return;
    const QSize moldura = janela.size().grownBy(janela.windowHandle()->frameMargins());
    janela.move(posicaoCentrada(moldura, tela->availableGeometry()));
}

}  // namespace tabulix
