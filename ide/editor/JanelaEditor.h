// The editor window ("FormEditor"): one Pascal document in the control
// "RichEdit1", with its gutter (line numbers, breakpoint and debug-line
// marks), the error and debug line colours, line moves with Alt+Up/Down,
// the comment toggle, code templates on Ctrl+Space, the list of the
// document's subprograms and the variables grid of step-by-step runs. The
// main window places one per document inside its MDI area.
#pragma once

#include "execucao/VariavelVO.h"
#include "ide/editor/TemaEditor.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QMenu;
class QPlainTextEdit;
class QSplitter;
class QLabel;
class QTableWidget;
class QToolButton;
class QTreeWidget;

namespace tabulix {

class EditorPascal;

// Where the variables panel sits beside the editor (the main window's setting).
enum class PosicaoPainel { Nenhuma = 0, Baixo = 2, Direita = 4 };

// A subprogram header found in the text: its name as written, the 0-based
// index of its header line, and whether it is a function.
struct DadosSubPrograma {
    QString nome;
    int linha = 0;
    bool funcao = false;
    bool operator==(const DadosSubPrograma&) const = default;
};

class JanelaEditor : public QWidget {
    Q_OBJECT
public:
    explicit JanelaEditor(QWidget* pai = nullptr);
    ~JanelaEditor() override;

    EditorPascal* editor() const { return editor_; }

    QString nomeArquivo() const { return nomeArquivo_; }
    void definirNomeArquivo(const QString& nome);

    QString texto() const;
    // Leaves the document unmodified, with no undo history.
    void definirTexto(const QString& texto);

    bool modificado() const;
    void definirModificado(bool modificado);

    qint64 idadeArquivo() const { return idadeArquivo_; }
    void definirIdadeArquivo(qint64 idade) { idadeArquivo_ = idade; }

    // Lines count from 1; -1 or 0 means none.
    int linhaErro() const { return linhaErro_; }
    void definirLinhaErro(int linha);
    int linhaDepuracao() const { return linhaDepuracao_; }
    void definirLinhaDepuracao(int linha);

    void alternarMarcaBreakpoint(int linha);
    bool temBreakpoint(int linha) const;
    // The lines (from 1, ascending) that hold a breakpoint sign now: a sign
    // moves with its line when lines are inserted or deleted above it.
    std::vector<int> linhasBreakpoint() const;
    // Leaves breakpoint signs on exactly these lines; lines outside the text are skipped.
    void definirLinhasBreakpoint(const std::vector<int>& linhas);

    // Columns count from 1; with `alemDoFim` the caret may stand past the
    // line's end (typing there fills the gap with blanks).
    void irParaLinha(int linha, int coluna = 1, bool alemDoFim = false);
    // Tells the caret's position again (`textoStatus`), as on activation.
    void atualizarStatus();

    void aplicarTema(const TemaEditor& tema);
    void definirTamanhoFonte(int pontos);
    int tamanhoFonte() const;

    void definirMenuContexto(QMenu* menu);

    // Comments out the selected lines (or the caret's line) with "//", or
    // removes the comment when every one of them already starts with it.
    void alternarComentario();

    // Code templates: the pop-up list of Ctrl+Space, and inserting one at the caret.
    void abrirModelos();
    void inserirModelo(const QString& nome);

    // The subprogram list.
    void montarListaSubprogramas();
    const QMap<QString, DadosSubPrograma>& subprogramas() const { return subprogramas_; }
    QTreeWidget* listaFuncoes() const { return tvFuncoes_; }
    QToolButton* botaoOrdenar() const { return btOrdenar_; }

    // The variables panel of step-by-step runs.
    void mostrarPainelVariaveis(bool mostrar, PosicaoPainel posicao = PosicaoPainel::Nenhuma);
    void preencherVariaveis(const std::vector<VariavelVO>& variaveis);
    QTableWidget* gradeVariaveis() const { return gridDebug_; }
    QPlainTextEdit* memoValor() const { return memoValor_; }
    PosicaoPainel posicaoPainel() const;

signals:
    void modificacaoMudou(bool modificado);
    // Caret moved: line and column count from 1.
    void posicaoCursorMudou(int linha, int coluna);
    // " Linha " + line + " : Posição " + column, for the status bar's first panel.
    void textoStatus(QString texto);
    // The hint of the status bar's third panel while the mouse is over the text.
    void textoDica(QString texto);
    // Whether some text is selected (the cut and copy actions follow it).
    void selecaoMudou(bool temSelecao);
    // A click in the gutter on a line (from 1); the caller toggles the breakpoint.
    void margemClicada(int linha);
    // The variables panel's move button: the placement the user asks for.
    void posicaoPainelPedida(PosicaoPainel posicao);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void moverLinhas(bool paraBaixo);
    void irParaSubprograma(const QString& nome);
    void aoEscolherModelo(int id, const QString& nome);
    void inserirModeloNoInicio(const QString& nome);
    void mostrarLinhaEspecial(int linha, int marcador);
    void reaplicarLexer();
    void atualizarTitulo();
    void aoClicarGrade(int linha);
    void ajustarColunaValor();
    // The caret's line and column (from 0), the column counting the blanks
    // between the line's end and a caret that stands past it.
    std::pair<int, int> posicaoCursor() const;

    EditorPascal* editor_ = nullptr;
    std::pair<int, int> posicaoMostrada_{-1, -1};  // the caret's position the status text last told
    int colunaModelo_ = 1;  // where the template being chosen starts (from 1)
    int linhaModelo_ = 1;
    QString escopoLembrado_;
    QString nomeLembrado_;
    QSplitter* divisorVertical_ = nullptr;
    QToolButton* btMoverPainel_ = nullptr;
    QToolButton* btEsconderMemo_ = nullptr;
    QSplitter* spMemoValor_ = nullptr;
    QString nomeArquivo_;
    qint64 idadeArquivo_ = 0;
    bool marcadoModificado_ = false;
    bool silenciarModificacao_ = false;
    int linhaErro_ = -1;
    int linhaDepuracao_ = -1;
    QMap<QString, DadosSubPrograma> subprogramas_;
    QSplitter* divisor_ = nullptr;
    QWidget* pnFuncoes_ = nullptr;
    QTreeWidget* tvFuncoes_ = nullptr;
    QToolButton* btOrdenar_ = nullptr;
    QWidget* pnVariaveis_ = nullptr;
    QTableWidget* gridDebug_ = nullptr;
    QPlainTextEdit* memoValor_ = nullptr;
};

}  // namespace tabulix
