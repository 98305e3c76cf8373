// Find and replace on the editor control (see BuscaEditor.h).
#include "ide/edicao/BuscaEditor.h"

#include <Qsci/qsciscintilla.h>

namespace tabulix {

namespace {

// The document's bytes (UTF-8), without a copy.
QByteArrayView bytesDocumento(QsciScintilla& editor) {
    const auto* inicio = reinterpret_cast<const char*>(editor.SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(inicio, editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
}

}  // namespace

bool localizarProxima(QsciScintilla& editor, const QString& procurado, Maiusculas maiusculas) {
    const QByteArray bytes = procurado.toUtf8();
    const long fimSelecao = editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    const qsizetype achado = localizarTexto(bytesDocumento(editor), bytes, fimSelecao, maiusculas);
    if (achado < 0) return false;
    editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(achado),
                         static_cast<long>(achado + bytes.size()));
    return true;
}

// Each pass replaces one occurrence and the next search starts after the
// text put in, so the part of the document still to search shrinks every
// pass and the loop ends. Only an occurrence is ever replaced: a selection
// that is not the text looked for stays when nothing is found.
void substituirTexto(QsciScintilla& editor, const QString& procurado, const QString& novo, Maiusculas maiusculas,
                     Substituicao quantas) {
    if (procurado.isEmpty()) return;
    editor.beginUndoAction();
    do {
        if (!mesmoTexto(editor.selectedText(), procurado, maiusculas) &&
            !localizarProxima(editor, procurado, maiusculas))
            break;
        editor.replaceSelectedText(novo);
    } while (quantas == Substituicao::TODAS);
    editor.endUndoAction();
}

}  // namespace tabulix
