// JanelaAjuda: the help browser. Shows the pages of CatalogoAjuda with back,
// forward and index buttons; F1 in the editor opens the page of the word at
// the caret through abrirPalavra (or mostrarAjuda, which keeps one window).
// Esc closes it.
#pragma once

#include <QMainWindow>
#include <QTextBrowser>

class QAction;

namespace tabulix {

class CatalogoAjuda;

// A text browser whose ".htm" links are pages of the catalogue.
class NavegadorAjuda : public QTextBrowser {
    Q_OBJECT
public:
    explicit NavegadorAjuda(const CatalogoAjuda& catalogo, QWidget* pai = nullptr);
    QVariant loadResource(int tipo, const QUrl& endereco) override;

    // The topic of the page shown ("write"), from its address.
    QString topicoAtual() const;

private:
    const CatalogoAjuda& catalogo;
};

class JanelaAjuda : public QMainWindow {
    Q_OBJECT
public:
    explicit JanelaAjuda(QWidget* pai = nullptr, const CatalogoAjuda* catalogo = nullptr);

    // Opens the page of the word at the caret (see topicoAjuda); the index
    // for an empty word; the index with a note for a word without a page.
    void abrirPalavra(const QString& palavra);
    void abrirIndice();

    // Sizes and places the window wholly on the available area of the screen
    // that shows `referencia`'s window, its frame included: as large as
    // it opens when the area has room, over the middle of that window, and
    // moved inside the area where it would pass an edge.
    void posicionarSobre(const QWidget& referencia);

    NavegadorAjuda* navegador() const { return paginas; }
    QAction* acaoVoltar() const { return voltar; }
    QAction* acaoAvancar() const { return avancar; }
    QAction* acaoIndice() const { return indice; }

private:
    void abrirTopico(const QString& topico);

    NavegadorAjuda* paginas;
    QAction* voltar;
    QAction* avancar;
    QAction* indice;
};

// Shows the one help window of the application at the page of `palavra`,
// creating it on first use (placed over `pai`'s window), and brings it to the
// front.
JanelaAjuda* mostrarAjuda(const QString& palavra, QWidget* pai = nullptr);

}  // namespace tabulix
