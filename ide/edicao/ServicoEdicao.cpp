// The platform's dialogs behind the edit commands (see ServicoEdicao.h).
#include "ide/edicao/ServicoEdicao.h"

#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace tabulix {

QString ServicoEdicao::pedirLinha(QWidget* pai, const QString& inicial) {
    bool confirmado = false;
    const QString resposta = QInputDialog::getText(pai, QStringLiteral("Ir Para a Linha..."),
                                                   QStringLiteral("Entre o número da linha:"), QLineEdit::Normal,
                                                   inicial, &confirmado);
    return confirmado ? resposta : inicial;
}

bool ServicoEdicao::escolherImpressora(QWidget* pai, QPrinter& impressora) {
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setObjectName(QStringLiteral("PrintDialog1"));
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    return dialogo.exec() == QDialog::Accepted;
}

}  // namespace tabulix
