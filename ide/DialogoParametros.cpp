// The program-parameters dialog (see DialogoParametros.h).
#include "ide/DialogoParametros.h"

#include "ide/ParametrosPrograma.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tabulix {

namespace {

// The dialog's fixed size in pixels; the memo's size is a minimum inside it.
constexpr int LARGURA = 537;
constexpr int ALTURA = 215;
constexpr int LARGURA_MEMO = 518;
constexpr int ALTURA_MEMO = 130;

}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close button.
DialogoParametros::DialogoParametros(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormParametrosPrograma"));
    setWindowTitle(QStringLiteral("Parâmetros para o Programa"));
    setModal(true);
    setFixedSize(LARGURA, ALTURA);
    auto* disposicao = new QVBoxLayout(this);
    // Margins that leave the memo its width inside the dialog's.
    const int margem = (LARGURA - LARGURA_MEMO) / 2;
    // Example: (537 - 518) / 2 = 9 pixels on each side; integer division drops the half pixel.
    disposicao->setContentsMargins(margem, margem, margem, margem);
    disposicao->addWidget(new QLabel(QStringLiteral("Informe aqui os parâmetros que serão fornecidos para o programa:")));
    memoValor = new QPlainTextEdit(this);
    memoValor->setObjectName(QStringLiteral("memoValor"));
    memoValor->setMinimumSize(LARGURA_MEMO, ALTURA_MEMO);
    disposicao->addWidget(memoValor);
    auto* confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    confirmar->setObjectName(QStringLiteral("Button1"));
    // Neither default nor auto-default, so Enter does not press Confirmar; the memo keeps it for
    // new lines.
    confirmar->setDefault(false);
    confirmar->setAutoDefault(false);
    disposicao->addWidget(confirmar, 0, Qt::AlignHCenter);
    // accept hides the dialog and ends exec with Accepted; `reject` is overridden empty, so Escape
    // does nothing.
    connect(confirmar, &QPushButton::clicked, this, &QDialog::accept);
}

void DialogoParametros::mostrarParametros(const std::vector<std::string>& parametros) {
    // Shown and read back through juntarParametros and separarParametros, which fix how the words
    // are split.
    memoValor->setPlainText(juntarParametros(parametros));
}

std::vector<std::string> DialogoParametros::lerParametros() const {
    return separarParametros(memoValor->toPlainText());
}

void DialogoParametros::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Focus is set after the base show, so typing goes straight to the memo.
    memoValor->setFocus();
}

// "Confirmar" hides the dialog without a close request; every close request
// comes from the window's frame and is refused.
void DialogoParametros::closeEvent(QCloseEvent* evento) { evento->ignore(); }

}  // namespace tabulix
