// A tool button with its own caption and hint (see BotaoAcao.h).
#include "ide/principal/BotaoAcao.h"

#include <QAction>
#include <QActionEvent>

namespace tabulix {

BotaoAcao::BotaoAcao(QAction* acao, const QString& legenda, const QString& dica, const QString& dicaStatus)
    : legenda(legenda), dica(dica), dicaStatus(dicaStatus.isEmpty() ? acao->statusTip() : dicaStatus) {
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
    setDefaultAction(acao);
    aplicarTextos();
}

// The action's changes (enabled, checked) reset a button's texts to the
// action's; ours come back after them.
void BotaoAcao::actionEvent(QActionEvent* evento) {
    QToolButton::actionEvent(evento);
    aplicarTextos();
}

void BotaoAcao::aplicarTextos() {
    setText(legenda);
    setToolTip(dica);
    setStatusTip(dicaStatus);
}

}  // namespace tabulix
