// The help browser window.
#include "ide/ajuda/JanelaAjuda.h"

#include "ide/ajuda/CatalogoAjuda.h"
#include "ide/ajuda/TopicoAjuda.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QToolBar>

namespace tabulix {

NavegadorAjuda::NavegadorAjuda(const CatalogoAjuda& catalogo, QWidget* pai) : QTextBrowser(pai), catalogo(catalogo) {
    setObjectName(QStringLiteral("NavegadorAjuda"));
    setOpenLinks(true);
    setOpenExternalLinks(true);
}

QVariant NavegadorAjuda::loadResource(int tipo, const QUrl& endereco) {
    const QString arquivo = endereco.path();
    if (tipo == QTextDocument::HtmlResource && arquivo.endsWith(QStringLiteral(".htm")))
        return catalogo.pagina(QFileInfo(arquivo).completeBaseName());
    return QTextBrowser::loadResource(tipo, endereco);
}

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
    resize(760, 600);

    voltar->setShortcut(QKeySequence::Back);
    avancar->setShortcut(QKeySequence::Forward);
    voltar->setEnabled(false);
    avancar->setEnabled(false);
    auto* barra = addToolBar(QStringLiteral("Navegação"));
    barra->setMovable(false);
    barra->addAction(voltar);
    barra->addAction(avancar);
    barra->addAction(indice);

    connect(voltar, &QAction::triggered, paginas, &QTextBrowser::backward);
    connect(avancar, &QAction::triggered, paginas, &QTextBrowser::forward);
    connect(indice, &QAction::triggered, this, &JanelaAjuda::abrirIndice);
    connect(paginas, &QTextBrowser::backwardAvailable, voltar, &QAction::setEnabled);
    connect(paginas, &QTextBrowser::forwardAvailable, avancar, &QAction::setEnabled);
    abrirIndice();
}

void JanelaAjuda::abrirPalavra(const QString& palavra) { abrirTopico(topicoAjuda(palavra)); }

void JanelaAjuda::abrirIndice() { abrirTopico(TOPICO_INDICE); }

void JanelaAjuda::abrirTopico(const QString& topico) { paginas->setSource(QUrl(arquivoTopico(topico))); }

JanelaAjuda* mostrarAjuda(const QString& palavra, QWidget* pai) {
    static QPointer<JanelaAjuda> janela;
    if (!janela) {
        janela = new JanelaAjuda(pai);
        janela->setAttribute(Qt::WA_DeleteOnClose);
    }
    janela->abrirPalavra(palavra);
    janela->show();
    janela->raise();
    janela->activateWindow();
    return janela;
}

}  // namespace tabulix
