// The help browser window.
#include "ide/ajuda/JanelaAjuda.h"

#include "ide/ajuda/CatalogoAjuda.h"
#include "ide/ajuda/TopicoAjuda.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QToolBar>
#include <QWindow>

#include <algorithm>

namespace tabulix {

namespace {

// The size the window opens with when the screen has room for it.
constexpr QSize TAMANHO_PREFERIDO(760, 600);

}  // namespace

// The catalogue is held by reference, not copied, so the one passed in must outlive the browser.
NavegadorAjuda::NavegadorAjuda(const CatalogoAjuda& catalogo, QWidget* pai) : QTextBrowser(pai), catalogo(catalogo) {
    setObjectName(QStringLiteral("NavegadorAjuda"));
    // With links opened by the browser, a click on a ".htm" link calls setSource, which comes back
    // through loadResource; links the browser cannot load itself are handed to the desktop.
    setOpenLinks(true);
    setOpenExternalLinks(true);
}

// A ".htm" page is never read from a file: its base name is the topic and the catalogue builds the
// HTML, e.g. "clrscr.htm" gives pagina("clrscr"). An unknown topic still gets the index with a
// note. Other resources go to the default loader.
QVariant NavegadorAjuda::loadResource(int tipo, const QUrl& endereco) {
    const QString arquivo = endereco.path();
    if (tipo == QTextDocument::HtmlResource && arquivo.endsWith(QStringLiteral(".htm")))
        return catalogo.pagina(QFileInfo(arquivo).completeBaseName());
    return QTextBrowser::loadResource(tipo, endereco);
}

// Derives the topic the same way loadResource does, so the page shown as "write.htm" gives
// "write".
QString NavegadorAjuda::topicoAtual() const { return QFileInfo(source().path()).completeBaseName(); }

JanelaAjuda::JanelaAjuda(QWidget* pai, const CatalogoAjuda* catalogo)
    : QMainWindow(pai),
      paginas(new NavegadorAjuda(catalogo ? *catalogo : CatalogoAjuda::padrao(), this)),
      voltar(new QAction(QStringLiteral("Voltar"), this)),
      avancar(new QAction(QStringLiteral("Avançar"), this)),
      indice(new QAction(QStringLiteral("Índice"), this)) {
    setObjectName(QStringLiteral("JanelaAjuda"));
    setWindowTitle(QStringLiteral("Ajuda do Tabulix"));
    setCentralWidget(paginas);
    // The preferred size holds until posicionarSobre shrinks it to fit a smaller screen.
    resize(TAMANHO_PREFERIDO);

    voltar->setShortcut(QKeySequence::Back);
    avancar->setShortcut(QKeySequence::Forward);
    // The history is empty at first; the backwardAvailable and forwardAvailable connections below
    // keep both actions in step afterwards.
    voltar->setEnabled(false);
    avancar->setEnabled(false);
    auto* barra = addToolBar(QStringLiteral("Navegação"));
    barra->setMovable(false);
    barra->addAction(voltar);
    barra->addAction(avancar);
    barra->addAction(indice);
    // Kept off the toolbar and added to the window only, so that Esc closes it while it has focus.
    auto* fechar = new QAction(QStringLiteral("Fechar"), this);
    fechar->setShortcut(Qt::Key_Escape);
    addAction(fechar);
    connect(fechar, &QAction::triggered, this, &QWidget::close);

    connect(voltar, &QAction::triggered, paginas, &QTextBrowser::backward);
    connect(avancar, &QAction::triggered, paginas, &QTextBrowser::forward);
    connect(indice, &QAction::triggered, this, &JanelaAjuda::abrirIndice);
    connect(paginas, &QTextBrowser::backwardAvailable, voltar, &QAction::setEnabled);
    connect(paginas, &QTextBrowser::forwardAvailable, avancar, &QAction::setEnabled);
    // The index becomes the first page of the history, so Back from the first word opened returns
    // to it.
    abrirIndice();
}

void JanelaAjuda::abrirPalavra(const QString& palavra) { abrirTopico(topicoAjuda(palavra)); }

void JanelaAjuda::abrirIndice() { abrirTopico(TOPICO_INDICE); }

// setSource loads the page through loadResource and adds it to the history.
void JanelaAjuda::abrirTopico(const QString& topico) { paginas->setSource(QUrl(arquivoTopico(topico))); }

void JanelaAjuda::posicionarSobre(const QWidget& referencia) {
    const QWidget& principal = *referencia.window();
    const QScreen* tela = principal.screen();
    // Without a screen the window keeps its preferred size and default place.
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    // The frame this window will get is not known before the window manager
    // draws it; the main window's, drawn by the same manager, stands for it.
    const QMargins moldura = principal.windowHandle() ? principal.windowHandle()->frameMargins() : QMargins();
    // The content size is bounded by the area less the frame, so the framed rectangle always fits
    // in the area.
    const QSize tamanho = TAMANHO_PREFERIDO.boundedTo(area.marginsRemoved(moldura).size());
    QRect janela(QPoint(), tamanho.grownBy(moldura));
    janela.moveCenter(principal.frameGeometry().center());
    // No larger than the area, it is moved inside it where it passes an edge.
    janela.moveRight(std::min(janela.right(), area.right()));
    janela.moveBottom(std::min(janela.bottom(), area.bottom()));
    janela.moveLeft(std::max(janela.left(), area.left()));
    janela.moveTop(std::max(janela.top(), area.top()));
    resize(tamanho);
    // move places the frame's top-left corner, while resize sets the size inside the frame.
    move(janela.topLeft());
}

JanelaAjuda* mostrarAjuda(const QString& palavra, QWidget* pai) {
    // The QPointer turns null when the window is deleted. With WA_DeleteOnClose, closing it
    // deletes it, so the next call builds and places a fresh window.
    static QPointer<JanelaAjuda> janela;
    if (!janela) {
        janela = new JanelaAjuda(pai);
        janela->setAttribute(Qt::WA_DeleteOnClose);
        // It is placed only on creation; later calls leave it wherever the user moved it.
        if (pai) janela->posicionarSobre(*pai);
    }
    janela->abrirPalavra(palavra);
    janela->show();
    // raise and activateWindow bring a window that is already open to the front.
    janela->raise();
    janela->activateWindow();
    return janela;
}

}  // namespace tabulix
