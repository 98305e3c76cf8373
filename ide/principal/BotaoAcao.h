// A tool button that triggers an action but keeps its own caption and hint:
// a ribbon item shows its caption with the access key ("Sa&lvar Como..."),
// and the left tool bar's step buttons show hints of their own, while the
// enabled state follows the action.
#pragma once

#include <QToolButton>

namespace tabulix {

class BotaoAcao final : public QToolButton {
    Q_OBJECT
public:
    BotaoAcao(QAction* acao, const QString& legenda, const QString& dica, const QString& dicaStatus = QString());

protected:
    void actionEvent(QActionEvent* evento) override;

private:
    void aplicarTextos();

    QString legenda;
    QString dica;
    QString dicaStatus;
};

}  // namespace tabulix
