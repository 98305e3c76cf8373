// The program-parameters dialog "Parâmetros para o Programa": the user writes
// the words a program run from the IDE receives (paramCount, paramStr). It
// closes only through "Confirmar", which takes the words written; it has no
// cancel, and a close request or Escape is refused.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;

namespace tabulix {

class DialogoParametros final : public QDialog {
    Q_OBJECT
public:
    explicit DialogoParametros(QWidget* pai = nullptr);

    // Fills the memo with the words, each followed by a blank.
    void mostrarParametros(const std::vector<std::string>& parametros);
    // The words in the memo now.
    std::vector<std::string> lerParametros() const;
    QPlainTextEdit* memo() const { return memoValor; }

public slots:
    void reject() override {}

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QPlainTextEdit* memoValor;
};

}  // namespace tabulix
