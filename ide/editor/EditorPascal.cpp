// The Pascal editor control (see EditorPascal.h).
#include "ide/editor/EditorPascal.h"

namespace tabulix {

EditorPascal::EditorPascal(QWidget* pai) : QsciScintilla(pai) {
    setObjectName("RichEdit1");
    temporizador_.setSingleShot(true);
    temporizador_.setInterval(4000);
    corEstrutura_ = QColor(0xFF, 0, 0);
    corParChaves_ = QColor(0, 0xFF, 0);
    tokensEstrutura_ = {"BEGIN=END", "RECORD=END", "CASE=END", "REPEAT=UNTIL"};
}

EditorPascal::~EditorPascal() = default;

void EditorPascal::definirCorLinhasEstrutura(const QColor& cor) { corEstrutura_ = cor; }
void EditorPascal::definirTokensEstrutura(const QStringList& entradas) { tokensEstrutura_ = entradas; }
void EditorPascal::mostrarEstrutura(bool mostrar) { mostrarEstrutura_ = mostrar; }
void EditorPascal::definirAtrasoEstrutura(int milissegundos) { temporizador_.setInterval(milissegundos); }
void EditorPascal::redesenharEstrutura() {}
void EditorPascal::mostrarParChaves(bool mostrar) { mostrarParChaves_ = mostrar; }
void EditorPascal::definirCorParChaves(const QColor& cor) { corParChaves_ = cor; }
void EditorPascal::mostrarNumerosLinha(bool mostrar) { mostrarNumeros_ = mostrar; }
bool EditorPascal::dentroComentario(int, int) const { return false; }

}  // namespace tabulix
