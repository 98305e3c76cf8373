// The two questions of the edit commands that wait for the user: the
// go-to-line box and the print dialog. Tests give a script instead;
// `ServicoEdicao` itself shows the platform's dialogs.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace tabulix {

class ServicoEdicao {
public:
    virtual ~ServicoEdicao() = default;

    // The box "Ir Para a Linha...": the text typed, or `inicial` (what the
    // box starts with) when it is cancelled.
    virtual QString pedirLinha(QWidget* pai, const QString& inicial);
    // The print dialog, where a PDF file may be chosen instead of a printer;
    // false when it is cancelled.
    virtual bool escolherImpressora(QWidget* pai, QPrinter& impressora);
};

}  // namespace tabulix
