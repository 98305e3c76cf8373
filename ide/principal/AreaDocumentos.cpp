// The document area (see AreaDocumentos.h).
#include "ide/principal/AreaDocumentos.h"

#include <QPainter>
#include <QPaintEvent>

namespace tabulix {

AreaDocumentos::AreaDocumentos(QPixmap imagem, QWidget* pai) : QMdiArea(pai), imagem(std::move(imagem)) {
    setObjectName(QStringLiteral("areaDocumentos"));
    setBackground(QColor(0xAB, 0xAB, 0xAB));
}

// The editor windows are children of the viewport and paint over the picture.
void AreaDocumentos::paintEvent(QPaintEvent* evento) {
    QMdiArea::paintEvent(evento);
    QRect lugar(QPoint(), imagem.deviceIndependentSize().toSize());
    lugar.moveCenter(viewport()->rect().center());
    if (!evento->region().intersects(lugar)) return;
    QPainter pintor(viewport());
    pintor.drawPixmap(lugar, imagem);
}

}  // namespace tabulix
