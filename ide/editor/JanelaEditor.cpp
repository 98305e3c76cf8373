// The editor window (see JanelaEditor.h).
#include "ide/editor/JanelaEditor.h"

#include "ide/editor/EditorPascal.h"

#include <QVBoxLayout>

namespace tabulix {

JanelaEditor::JanelaEditor(QWidget* pai) : QWidget(pai) {
    setObjectName("FormEditor");
    editor_ = new EditorPascal(this);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(editor_);
}

JanelaEditor::~JanelaEditor() = default;

void JanelaEditor::definirNomeArquivo(const QString& nome) { nomeArquivo_ = nome; }
QString JanelaEditor::texto() const { return editor_->text(); }
void JanelaEditor::definirTexto(const QString& texto) {
    editor_->setText(texto);
    editor_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    editor_->setModified(false);
}
bool JanelaEditor::modificado() const { return editor_->isModified(); }
void JanelaEditor::definirModificado(bool modificado) { editor_->setModified(modificado); }
void JanelaEditor::definirLinhaErro(int linha) { linhaErro_ = linha; }
void JanelaEditor::definirLinhaDepuracao(int linha) { linhaDepuracao_ = linha; }
void JanelaEditor::alternarMarcaBreakpoint(int) {}
bool JanelaEditor::temBreakpoint(int) const { return false; }
void JanelaEditor::irParaLinha(int linha, int coluna) { editor_->setCursorPosition(linha - 1, coluna - 1); }
void JanelaEditor::aplicarTema(const TemaEditor&) {}
void JanelaEditor::definirTamanhoFonte(int) {}
int JanelaEditor::tamanhoFonte() const { return 10; }
void JanelaEditor::definirMenuContexto(QMenu*) {}
void JanelaEditor::alternarComentario() {}
void JanelaEditor::abrirModelos() {}
void JanelaEditor::inserirModelo(const QString&) {}
void JanelaEditor::montarListaSubprogramas() {}
void JanelaEditor::mostrarPainelVariaveis(bool, PosicaoPainel) {}
void JanelaEditor::preencherVariaveis(const std::vector<VariavelVO>&) {}
PosicaoPainel JanelaEditor::posicaoPainel() const { return PosicaoPainel::Nenhuma; }

}  // namespace tabulix
