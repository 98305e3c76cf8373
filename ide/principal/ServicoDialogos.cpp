// The platform's dialogs behind the main window's questions (see
// ServicoDialogos.h).
#include "ide/principal/ServicoDialogos.h"

#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace tabulix {

namespace {

// Qt's own file dialog sizes its detail columns for English samples, which
// cut the Portuguese type names, sizes and dates. Here the type, size and
// date columns follow their contents as a folder loads and changes; the name
// column is as wide as the longest name it shows and takes the room the
// others leave, so a larger or maximised dialog widens it (a dialog too
// narrow for them all scrolls sideways).
class ColunasPeloConteudo final : public QObject {
public:
    ColunasPeloConteudo(QFileDialog& dialogo, QTreeView& detalhes) : QObject(&detalhes), detalhes(detalhes) {
        QHeaderView* cabecalho = detalhes.header();
        cabecalho->setStretchLastSection(false);
        cabecalho->setSectionResizeMode(QHeaderView::ResizeToContents);
        cabecalho->setSectionResizeMode(COLUNA_NOME, QHeaderView::Interactive);
        connect(cabecalho, &QHeaderView::sectionResized, this, [this](int coluna) {
            if (coluna != COLUNA_NOME) pedirAjuste();
        });
        const QAbstractItemModel* modelo = detalhes.model();
        connect(modelo, &QAbstractItemModel::rowsInserted, this, &ColunasPeloConteudo::pedirAjuste);
        connect(modelo, &QAbstractItemModel::dataChanged, this, &ColunasPeloConteudo::pedirAjuste);
        connect(modelo, &QAbstractItemModel::layoutChanged, this, &ColunasPeloConteudo::pedirAjuste);
        // A folder read before shows again without the model changing.
        connect(&dialogo, &QFileDialog::directoryEntered, this, &ColunasPeloConteudo::pedirAjuste);
        detalhes.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Resize) ajustar();
        return false;
    }

private:
    static constexpr int COLUNA_NOME = 0;

    // Many changes come at once while a folder loads: one adjustment after them.
    void pedirAjuste() {
        if (pendente) return;
        pendente = true;
        QTimer::singleShot(0, this, [this] {
            pendente = false;
            ajustar();
        });
    }

    void ajustar() {
        QHeaderView* cabecalho = detalhes.header();
        int outras = 0;
        for (int coluna = 0; coluna < cabecalho->count(); ++coluna)
            if (coluna != COLUNA_NOME && !cabecalho->isSectionHidden(coluna)) outras += cabecalho->sectionSize(coluna);
        // The tree hides the measure that every view offers.
        const QAbstractItemView& vista = detalhes;
        const int nomes = std::max(vista.sizeHintForColumn(COLUNA_NOME), cabecalho->sectionSizeHint(COLUNA_NOME));
        cabecalho->resizeSection(COLUNA_NOME, std::max(nomes, detalhes.viewport()->width() - outras));
    }

    QTreeView& detalhes;
    bool pendente = false;
};

// Nothing to do for the platform's own dialog, which has no such view.
void colunasPeloConteudo(QFileDialog& dialogo) {
    if (auto* detalhes = dialogo.findChild<QTreeView*>(QStringLiteral("treeView")))
        new ColunasPeloConteudo(dialogo, *detalhes);
}

}  // namespace

const QString ServicoDialogos::FILTRO_PASCAL = QStringLiteral("Arquivos Pascal (*.pas)");

QStringList ServicoDialogos::escolherArquivosAbrir(QWidget* pai) {
    QFileDialog dialogo(pai, QStringLiteral("Abrir"), QString(), FILTRO_PASCAL);
    dialogo.setObjectName(QStringLiteral("OpenDialog1"));
    dialogo.setFileMode(QFileDialog::ExistingFiles);
    dialogo.setDefaultSuffix(QStringLiteral("pas"));
    colunasPeloConteudo(dialogo);
    if (dialogo.exec() != QDialog::Accepted) return {};
    return dialogo.selectedFiles();
}

QString ServicoDialogos::escolherArquivoSalvar(QWidget* pai, const QString& nomeAtual) {
    QFileDialog dialogo(pai, QStringLiteral("Salvar Como"), QString(), FILTRO_PASCAL);
    dialogo.setObjectName(QStringLiteral("SaveDialog1"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(QStringLiteral("pas"));
    // The replace question is the main window's own.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.selectFile(nomeAtual);
    colunasPeloConteudo(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().first();
}

Resposta ServicoDialogos::perguntar(QWidget* pai, TipoPergunta tipo, const QString& texto) {
    const QString titulo = QStringLiteral("Tabulix!");
    switch (tipo) {
        case TipoPergunta::INFORMACAO_OK:
            QMessageBox::information(pai, titulo, texto, QMessageBox::Ok);
            return Resposta::OK;
        case TipoPergunta::INFORMACAO_SIM_NAO:
            return QMessageBox::information(pai, titulo, texto, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
                       ? Resposta::SIM
                       : Resposta::NAO;
        case TipoPergunta::INFORMACAO_SIM_NAO_CANCELAR:
            switch (QMessageBox::information(pai, titulo, texto,
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
                case QMessageBox::Yes: return Resposta::SIM;
                case QMessageBox::No: return Resposta::NAO;
                default: return Resposta::CANCELAR;
            }
        case TipoPergunta::AVISO_SIM_NAO:
            return QMessageBox::warning(pai, titulo, texto, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
                       ? Resposta::SIM
                       : Resposta::NAO;
    }
    return Resposta::CANCELAR;
}

std::optional<QColor> ServicoDialogos::escolherCor(QWidget* pai, const QColor& inicial) {
    const QColor cor = QColorDialog::getColor(inicial, pai, QStringLiteral("Cor do Editor"));
    if (!cor.isValid()) return std::nullopt;
    return cor;
}

}  // namespace tabulix
