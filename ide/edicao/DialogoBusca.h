// The find dialog "FindDialog1" and the replace dialog "ReplaceDialog1":
// small non-modal windows that stay open while the user goes on editing.
// The find dialog asks for the text and whether letter case counts (the
// search always runs forward, whole words are not a choice); the replace
// dialog asks for the text and its replacement (letter case follows the find
// dialog's choice). The dialogs only ask: the main window finds and replaces.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tabulix {

enum class TipoBusca { LOCALIZAR, SUBSTITUIR };

class DialogoBusca final : public QDialog {
    Q_OBJECT
public:
    explicit DialogoBusca(TipoBusca tipo, QWidget* pai = nullptr);

    TipoBusca tipo() const { return tipo_; }
    QString procurado() const;
    void definirProcurado(const QString& texto);
    // Only the replace dialog has one.
    QString substituto() const;
    void definirSubstituto(const QString& texto);
    // Only the find dialog asks; false for the replace dialog.
    bool diferenciarMaiusculas() const;
    void definirDiferenciarMaiusculas(bool diferenciar);

    QPushButton* botaoLocalizarProxima() const { return localizarProxima_; }
    QPushButton* botaoSubstituir() const { return substituir_; }
    QPushButton* botaoSubstituirTodas() const { return substituirTodas_; }

    // The user closed the dialog.
    void done(int resultado) override;

signals:
    void localizarProximaPedida();
    void substituicaoPedida();
    void substituicaoTodasPedida();
    void exibido();
    void fechado();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void atualizarBotoes();

    TipoBusca tipo_;
    QLineEdit* procurado_ = nullptr;
    QLineEdit* substituto_ = nullptr;
    QCheckBox* maiusculas_ = nullptr;
    QPushButton* localizarProxima_ = nullptr;
    QPushButton* substituir_ = nullptr;
    QPushButton* substituirTodas_ = nullptr;
};

}  // namespace tabulix
