// The Pascal editor control: QScintilla with our own highlighter, the
// structure lines that join each END or UNTIL to the word that opened its
// block, bracket pairing, and the Ctrl+hover link look of a token with its
// Ctrl+click report. Key bindings of QScintilla that the IDE's main window
// uses for its own actions are removed, so those keys reach the window.
#pragma once

#include "ide/editor/EstruturasPascal.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QStringList>
#include <QTimer>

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
    // Whether the character at (line, column), both counting from 0, lies in a comment.
    bool dentroComentario(int linha, int coluna) const;

signals:
    // Ctrl+click on a token: line and column count from 1.
    void tokenClicado(int linha, int coluna, QString token);

private:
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
