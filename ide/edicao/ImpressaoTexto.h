// Printing a document's text: plain text (no colours) in Courier New of 8
// points, tabs every 8 columns, long lines wrapped at the page's width, on as
// many pages as it takes, one copy. The printer (paper, or a PDF file) was
// chosen before.
#pragma once

#include <QStringList>

class QPrinter;

namespace tabulix {

inline constexpr int TAMANHO_FONTE_IMPRESSAO = 8;
inline constexpr int LARGURA_TABULACAO_IMPRESSAO = 8;

// The text's lines with the tabs turned into blanks up to the next stop.
QStringList expandirTabulacoes(const QStringList& linhas, int largura = LARGURA_TABULACAO_IMPRESSAO);

// False when the printer could not be started (a PDF file that cannot be
// written, say).
bool imprimirLinhas(const QStringList& linhas, QPrinter& impressora);

}  // namespace tabulix
