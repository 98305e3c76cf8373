// The Pascal editor control: QScintilla with our own highlighter, the
// structure lines that join each END or UNTIL to the word that opened its
// block, bracket pairing, and the Ctrl+hover link look of a token with its
// Ctrl+click report. Key bindings of QScintilla that the IDE's main window
// uses for its own actions are removed, so those keys reach the window. The
// line marked as the stop of a step-by-step run, or as an error, stays in
// view when the view changes size, and a line scrolled into view stays
// inside the visible lines of a view however short.
#pragma once

#include "ide/editor/EstruturasPascal.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

namespace tabulix {

class LexerPascal;

class EditorPascal : public QsciScintilla {
    Q_OBJECT
public:
    explicit EditorPascal(QWidget* pai = nullptr);
    ~EditorPascal() override;

    // Structure lines.
    QColor corLinhasEstrutura() const { return corEstrutura_; }
    void definirCorLinhasEstrutura(const QColor& cor);
    // Entries "BEGIN=END": an opening word, "=", the closing word.
    QStringList tokensEstrutura() const { return tokensEstrutura_; }
    void definirTokensEstrutura(const QStringList& entradas);
    bool estruturaVisivel() const { return mostrarEstrutura_; }
    void mostrarEstrutura(bool mostrar);
    int atrasoEstrutura() const { return temporizador_.interval(); }
    void definirAtrasoEstrutura(int milissegundos);
    // Rebuilds the structure lines at once (what the idle timer does).
    void redesenharEstrutura();
    const std::vector<Estrutura>& estruturas() const { return estruturas_; }

    // Bracket pairing.
    bool parChavesVisivel() const { return mostrarParChaves_; }
    void mostrarParChaves(bool mostrar);
    QColor corParChaves() const { return corParChaves_; }
    void definirCorParChaves(const QColor& cor);

    void mostrarNumerosLinha(bool mostrar);
    bool numerosLinhaVisiveis() const { return mostrarNumeros_; }

    LexerPascal* lexerPascal() const { return lexer_; }
    // Whether the byte at (line, column), both counting from 0, lies in a comment.
    bool dentroComentario(int linha, int coluna);
    // The lexer's style at a position of the text, styling it first if needed.
    int estiloEm(long posicao);

    // Which tokens take the link look under Ctrl+hover (none while unset).
    void definirFiltroToken(std::function<bool(const QString& token, int linha, int coluna)> filtro) {
        filtroToken_ = std::move(filtro);
    }
    // The token that has the link look now (empty when none).
    QString tokenDestacado() const { return tokenDestacado_; }

    // The markers of the gutter and the line backgrounds.
    enum Marcador { MarcaBreakpoint = 0, MarcaDepuracao = 1, FundoErro = 2, FundoDepuracao = 3 };

signals:
    // Ctrl+click on a token with the link look: line and column count from 1.
    void tokenClicado(int linha, int coluna, QString token);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;
    // The view's resize (QAbstractScrollArea hands the viewport's here).
    void resizeEvent(QResizeEvent* evento) override;

private:
    void mostrarModoSobrescrita();
    void reiniciarTemporizador();
    void aoTemporizador();
    void parearChaves();
    void verificarToken(Qt::KeyboardModifiers modificadores, QPoint ponto);
    void destacarToken(long inicio, long fim, const QString& token);
    void removerDestaque();
    void removerTeclasDaJanela();
    void configurarMargens();
    // Whether the line (from 0) lay whole in a view `altura` pixels high with the
    // present first line; a view not yet sized, or too low for one line, counts
    // as showing it.
    bool linhaNaVista(int linha, int altura);
    // The margin of lines that scrolling a line into view keeps, fitted to
    // the view's height.
    void ajustarFolgaVista();

    std::function<bool(const QString&, int, int)> filtroToken_;
    QString tokenDestacado_;
    long inicioDestaque_ = -1;
    long fimDestaque_ = -1;
    bool desenharEstrutura_ = false;
    LexerPascal* lexer_ = nullptr;
    QTimer temporizador_;
    QColor corEstrutura_;
    QStringList tokensEstrutura_;
    bool mostrarEstrutura_ = true;
    bool mostrarParChaves_ = true;
    bool mostrarNumeros_ = true;
    QColor corParChaves_;
    std::vector<Estrutura> estruturas_;
};

}  // namespace tabulix
