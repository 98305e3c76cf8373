// The colours a theme sets on an editor window. The main window keeps the
// table of themes; JanelaEditor::aplicarTema puts one of them on its control.
// An invalid QColor means "no colour": the attribute keeps the editor's
// background (white space) or is left as it was.
#pragma once

#include <QColor>

namespace tabulix {

struct TemaEditor {
    QColor fundo;            // the editor's background
    QColor linhasEstrutura;  // the dotted lines joining BEGIN .. END
    QColor parChaves;        // background of a bracket and its partner
    QColor comentarios;
    QColor identificadores;  // also the colour of plain text
    QColor palavrasChave;
    QColor numeros;
    QColor espacos;          // white space; invalid = the background
    QColor cadeias;          // string and character literals
    QColor simbolos;         // operators and punctuation
    QColor diretivas;        // {$...} compiler directives; invalid = as comments
};

// A colour in the 0x00BBGGRR form that themes and settings store.
inline QColor corDeBGR(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
inline quint32 bgrDeCor(const QColor& cor) {
    return quint32(cor.red()) | (quint32(cor.green()) << 8) | (quint32(cor.blue()) << 16);
}

}  // namespace tabulix
