// The text rules behind the edit commands, kept apart from the widgets so
// tables of cases can check them: finding a text with the simple A-Z
// upper-casing, re-indenting lines by the words that open and close blocks,
// and reading the answer of the go-to-line box.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace tabulix {

enum class Maiusculas { DIFERENCIAR, IGNORAR };

// Upper-cases only A-Z; every other character (accented letters included)
// stays as it is.
QString maiusculasAZ(const QString& texto);

// The byte offset of the first occurrence of `procurado` in `texto` that
// starts at or after `inicio`; -1 when there is none or `procurado` is
// empty. Both are UTF-8, so a match always starts on a whole character.
qsizetype localizarTexto(QByteArrayView texto, QByteArrayView procurado, qsizetype inicio, Maiusculas maiusculas);

// Whether two texts are the same under the find's letter-case option.
bool mesmoTexto(const QString& a, const QString& b, Maiusculas maiusculas);

// Indent step of the re-indent command, in blanks.
inline constexpr int PASSO_IDENTACAO = 2;

// Re-indents `linhas` (a block of the document, starting at indent 0): each
// line is trimmed and put at the current indent; a line holding END or UNTIL
// (anywhere, in any case, also inside longer words such as APPEND) is first
// moved one step out, and a line holding BEGIN, CASE, RECORD or REPEAT moves
// the lines after it one step in.
QStringList reidentarLinhas(const QStringList& linhas);

// The line number typed in the go-to-line box; nothing when the answer is
// not a decimal integer.
std::optional<int> lerNumeroLinha(const QString& resposta);

}  // namespace tabulix
