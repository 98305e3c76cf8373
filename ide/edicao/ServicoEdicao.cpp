// The platform's dialogs behind the edit commands (see ServicoEdicao.h).
#include "ide/edicao/ServicoEdicao.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>

#include <algorithm>

namespace tabulix {
namespace {

// The window manager writes a title in bold beside the window's icon and its
// three buttons, within the frame: the width a window needs to show all of it.
int larguraParaTitulo(const QWidget& janela) {
    QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
    fonte.setBold(true);
    const QStyle* estilo = janela.style();
    return QFontMetrics(fonte).horizontalAdvance(janela.windowTitle()) +
           4 * estilo->pixelMetric(QStyle::PM_TitleBarHeight) +
           2 * estilo->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
}

}  // namespace

QString ServicoEdicao::pedirLinha(QWidget* pai, const QString& inicial) {
    QInputDialog caixa(pai);
    caixa.setWindowTitle(QStringLiteral("Ir Para a Linha..."));
    caixa.setLabelText(QStringLiteral("Entre o número da linha:"));
    caixa.setTextEchoMode(QLineEdit::Normal);
    caixa.setTextValue(inicial);
    // The box's layout keeps its minimum to what its contents need: the
    // width for the title is given as its starting size.
    const QSize tamanho = caixa.sizeHint();
    caixa.resize(std::max(tamanho.width(), larguraParaTitulo(caixa)), tamanho.height());
    return caixa.exec() == QDialog::Accepted ? caixa.textValue() : inicial;
}

bool ServicoEdicao::escolherImpressora(QWidget* pai, QPrinter& impressora) {
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setObjectName(QStringLiteral("PrintDialog1"));
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    return dialogo.exec() == QDialog::Accepted;
}

}  // namespace tabulix
