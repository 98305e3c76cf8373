// The IDE's picture (see Logotipo.h), drawn rather than loaded, so the IDE
// carries no image file.
#include "ide/Logotipo.h"

#include "comum/VersaoSistema.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace tabulix {

QString versaoTabulix() {
    return QString::fromUtf8(VERSAO_TABULIX.data(), static_cast<qsizetype>(VERSAO_TABULIX.size()));
}

QFont fonteApresentacao() {
    QFont fonte;
    // Without Comic Sans MS, Comic Neue (Debian's fonts-comic-neue, which the
    // IDE's packages bring): a readable face of the same kind, the same on
    // every machine, instead of whatever the font configuration gives for
    // the missing name (on a fresh Debian, a calligraphic italic).
    fonte.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    fonte.setPointSize(9);
    return fonte;
}

QColor corCreme() { return QColor(0xFF, 0xFB, 0xF0); }

namespace {

void pintarFundo(QPainter& pintor, const QRect& area) {
    QLinearGradient fundo(area.topLeft(), area.bottomRight());
    fundo.setColorAt(0, QColor(0x10, 0x30, 0x70));
    fundo.setColorAt(1, QColor(0x30, 0x80, 0xC0));
    pintor.fillRect(area, fundo);
}

}  // namespace

QIcon iconeTabulix() {
    QIcon icone;
    for (const int lado : {16, 32, 48}) {
        QPixmap imagem(lado, lado);
        QPainter pintor(&imagem);
        pintarFundo(pintor, imagem.rect());
        const int largura = lado / 5;
        for (int i = 0; i < 3; ++i)
            pintor.fillRect(QRect(lado / 8 + i * (largura + lado / 10), lado / 5, largura, lado * 3 / 5),
                            QColor(0x00, 0xFF, 0x00));
        pintor.end();
        icone.addPixmap(imagem);
    }
    return icone;
}

QPixmap logotipoTabulix() {
    QPixmap imagem(257, 54);
    QPainter pintor(&imagem);
    pintarFundo(pintor, imagem.rect());
    // Three full blocks, as the console's banner opens.
    pintor.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) pintor.fillRect(QRect(12 + i * 12, 14, 9, 26), QColor(0x00, 0xFF, 0x00));
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setBold(true);
    fonte.setPixelSize(30);
    pintor.setFont(fonte);
    pintor.setPen(Qt::white);
    pintor.drawText(QRect(56, 0, 200, 54), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Tabulix"));
    return imagem;
}

}  // namespace tabulix
