// Every question and file or colour choice the main window puts to the user
// goes through this one service, so the document flows (open, save, save as,
// close, file changed on disk, closing the IDE) can be driven by a script in
// tests. `ServicoDialogos` itself shows the platform's dialogs.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace tabulix {

// The answers of a question, with the values the system's flows compare.
enum class Resposta { SIM = 6, NAO = 7, CANCELAR = 2, OK = 1 };

enum class TipoPergunta {
    INFORMACAO_OK,             // information, button OK
    INFORMACAO_SIM_NAO,        // information, Yes and No
    INFORMACAO_SIM_NAO_CANCELAR,
    AVISO_SIM_NAO,             // warning, Yes and No
};

class ServicoDialogos {
public:
    virtual ~ServicoDialogos() = default;

    // The files chosen to open (several may be chosen; each must exist); an
    // empty list when the dialog is cancelled.
    virtual QStringList escolherArquivosAbrir(QWidget* pai);
    // The name to save as, starting at `nomeAtual`; "" when cancelled.
    virtual QString escolherArquivoSalvar(QWidget* pai, const QString& nomeAtual);
    virtual Resposta perguntar(QWidget* pai, TipoPergunta tipo, const QString& texto);
    // A colour starting at `inicial`; nothing when cancelled.
    virtual std::optional<QColor> escolherCor(QWidget* pai, const QColor& inicial);

    // The filter of both file dialogs and the extension a typed name gets.
    static const QString FILTRO_PASCAL;
};

}  // namespace tabulix
