// Find and replace on an editor control, as the find and replace dialogs do
// them: a search always runs forward from the selection's end, selects what
// it finds and never wraps around; a replacement replaces the selection when
// it is the text looked for, otherwise the next occurrence.
#pragma once

#include "ide/edicao/TextoEdicao.h"

class QsciScintilla;

namespace tabulix {

enum class Substituicao { UMA, TODAS };

// Selects the first occurrence of `procurado` at or after the selection's
// end; false, with the selection as it was, when there is none.
bool localizarProxima(QsciScintilla& editor, const QString& procurado, Maiusculas maiusculas);

// Replaces the occurrence that is selected, or else the next one, by
// `novo`; with TODAS, goes on from the end of each replacement until no
// occurrence is left after it. All the replacements undo as one step.
void substituirTexto(QsciScintilla& editor, const QString& procurado, const QString& novo, Maiusculas maiusculas,
                     Substituicao quantas);

}  // namespace tabulix
