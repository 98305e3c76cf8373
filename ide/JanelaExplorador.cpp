// The file explorer (see JanelaExplorador.h).
#include "ide/JanelaExplorador.h"

#include "ide/Logotipo.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include <initializer_list>

namespace tabulix {

namespace {

// The window's starting size in pixels.
constexpr int LARGURA = 374;
constexpr int ALTURA = 468;
// The tree panel's starting height in the splitter; the file list gets the rest, 468 − 257 = 211.
constexpr int ALTURA_PASTAS = 257;
// The disk box and the two lists: black on cream in a small fixed-pitch font.
// The box gets a frame of its own, so the style fills it with the cream
// rather than shading it as a button.
QString estiloListas() {
    // The cream colour goes in as its "#rrggbb" name.
    return QStringLiteral("background-color: %1; color: black;").arg(corCreme().name());
}
QString estiloUnidades() {
    // The list style is wrapped in a QComboBox selector, so the border and padding apply only to
    // the box itself.
    return QStringLiteral("QComboBox { %1 border: 1px solid gray; padding: 1px 4px; }").arg(estiloListas());
}

QFont fonteListas() {
    QFont fonte(QStringLiteral("DejaVu Sans Mono"));
    fonte.setStyleHint(QFont::Monospace);
    fonte.setPointSize(8);
    return fonte;
}

}  // namespace

// Only the mounted volumes are read here. The folder tree has no root path until the first
// abrirPasta, so no folder is read while the window is built.
JanelaExplorador::JanelaExplorador(QWidget* pai)
    : QWidget(pai, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormExplorer"));
    setWindowTitle(QStringLiteral(" Tabulix Explorer"));
    resize(LARGURA, ALTURA);

    auto* rotulo = new QLabel(QStringLiteral("Unidades de Disco:"));
    rotulo->setObjectName(QStringLiteral("lbUnidadeDisco"));
    unidades = new QComboBox;
    unidades->setObjectName(QStringLiteral("DriveComboBox1"));
    unidades->setFixedWidth(200);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) unidades->addItem(volume.rootPath());
    auto* fechar = new QPushButton(QStringLiteral("Fechar"));
    fechar->setObjectName(QStringLiteral("btFechar"));
    // Fechar only hides the window, so its folder and tree stay for the next alternar.
    connect(fechar, &QPushButton::clicked, this, &QWidget::hide);

    auto* topo = new QHBoxLayout;
    auto* colunaUnidades = new QVBoxLayout;
    colunaUnidades->addWidget(rotulo);
    colunaUnidades->addWidget(unidades);
    topo->addLayout(colunaUnidades);
    topo->addStretch(1);
    topo->addWidget(fechar, 0, Qt::AlignBottom);

    modeloPastas = new QFileSystemModel(this);
    // The tree's model lists only folders; "." and ".." are left out.
    modeloPastas->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    pastas = new QTreeView;
    pastas->setObjectName(QStringLiteral("DirectoryListBox1"));
    pastas->setModel(modeloPastas);
    // Leaves only the name column; the model's other columns are hidden.
    for (int coluna = 1; coluna < modeloPastas->columnCount(); ++coluna) pastas->hideColumn(coluna);
    pastas->header()->hide();
    connect(modeloPastas, &QFileSystemModel::directoryLoaded, this, [this](const QString& lida) {
        // Runs only when the loaded folder is the shown folder or one of its ancestors. The '/' is
        // appended before the prefix test, so for a shown folder "/home/ab/x" a loaded "/home/a"
        // does not match ("/home/a/" is not a prefix), while "/home/ab" does. A root "/" already
        // ends with '/'.
        if (!pasta.isEmpty() && (pasta == lida || pasta.startsWith(lida.endsWith(u'/') ? lida : lida + u'/')))
            mostrarPastaNaArvore();
    });
    rotuloPasta = new QLabel;
    rotuloPasta->setObjectName(QStringLiteral("lbPasta"));
    rotuloPasta->setTextInteractionFlags(Qt::TextSelectableByMouse);

    modeloArquivos = new QFileSystemModel(this);
    modeloArquivos->setFilter(QDir::Files);
    // Matched without regard to case: "*.pas" also finds PROGRAMA.PAS.
    modeloArquivos->setNameFilters({QStringLiteral("*.pas")});
    // With filter disabling off, files that do not match "*.pas" are hidden instead of shown
    // greyed.
    modeloArquivos->setNameFilterDisables(false);
    arquivos = new QListView;
    arquivos->setObjectName(QStringLiteral("FileListBox1"));
    arquivos->setModel(modeloArquivos);

    for (QWidget* lista : std::initializer_list<QWidget*>{unidades, pastas, arquivos}) {
        lista->setFont(fonteListas());
        // Only the disk box gets the style with its own border.
        lista->setStyleSheet(lista == unidades ? estiloUnidades() : estiloListas());
    }
    auto* painelPastas = new QWidget;
    auto* colunaPastas = new QVBoxLayout(painelPastas);
    colunaPastas->setContentsMargins(0, 0, 0, 0);
    colunaPastas->addWidget(rotuloPasta);
    colunaPastas->addWidget(pastas, 1);
    auto* divisor = new QSplitter(Qt::Vertical);
    divisor->setObjectName(QStringLiteral("Splitter1"));
    divisor->addWidget(painelPastas);
    divisor->addWidget(arquivos);
    // Starts the tree at 257 pixels and the file list at 211.
    divisor->setSizes({ALTURA_PASTAS, ALTURA - ALTURA_PASTAS});

    auto* disposicao = new QVBoxLayout(this);
    disposicao->addLayout(topo);
    disposicao->addWidget(divisor, 1);

    // The disk drives the folder tree, the folder tree drives the file list.
    connect(unidades, &QComboBox::textActivated, this, &JanelaExplorador::abrirPasta);
    connect(pastas, &QTreeView::clicked, this,
            [this](const QModelIndex& indice) { abrirPasta(modeloPastas->filePath(indice)); });
    // Only a double click on a file emits a choice; arquivoClicado ignores folders.
    connect(arquivos, &QListView::doubleClicked, this, &JanelaExplorador::arquivoClicado);
}

void JanelaExplorador::abrirPasta(const QString& novaPasta) {
    // Only the first call gives the tree the file system's root, so the tree always holds the
    // whole file system and later folders are found inside it.
    if (pasta.isEmpty()) modeloPastas->setRootPath(QDir::rootPath());
    // A relative path is resolved against the current directory and normalised, so "a/../b"
    // becomes ".../b". This keeps the string comparable with the paths that directoryLoaded
    // reports.
    pasta = QDir::cleanPath(QDir(novaPasta).absolutePath());
    rotuloPasta->setText(QDir::toNativeSeparators(pasta));
    // Selects at once if the tree already holds the folder; otherwise directoryLoaded calls this
    // again as the ancestors arrive.
    mostrarPastaNaArvore();
    // setRootPath returns the folder's index in the file model, which becomes the list's root, so
    // the list shows only that folder's Pascal files.
    arquivos->setRootIndex(modeloArquivos->setRootPath(pasta));
}

void JanelaExplorador::mostrarPastaNaArvore() {
    const QModelIndex indicePasta = modeloPastas->index(pasta);
    // Invalid while the tree has not read the folder yet; the next directoryLoaded retries.
    if (!indicePasta.isValid()) return;
    // Expands each ancestor from the parent upward, so the folder is reachable when selected.
    for (QModelIndex acima = indicePasta.parent(); acima.isValid(); acima = acima.parent()) pastas->expand(acima);
    pastas->setCurrentIndex(indicePasta);
    pastas->scrollTo(indicePasta);
}

QString JanelaExplorador::pastaAtual() const { return pasta; }

void JanelaExplorador::alternar() {
    if (isVisible()) {
        hide();
        return;
    }
    // The lists are read when first needed, not while the IDE starts.
    if (pastaAtual().isEmpty()) abrirPasta(QDir::currentPath());
    // Centres the window over its parent's frame before each show; without a parent it keeps its
    // last position.
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    show();
    raise();
}

void JanelaExplorador::arquivoClicado(const QModelIndex& indice) {
    // Folders never produce a choice.
    if (modeloArquivos->isDir(indice)) return;
    emit arquivoEscolhido(modeloArquivos->filePath(indice));
}

}  // namespace tabulix
