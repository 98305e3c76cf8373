// The platform's dialogs behind the main window's questions (see
// ServicoDialogos.h).
#include "ide/principal/ServicoDialogos.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace tabulix {

const QString ServicoDialogos::FILTRO_PASCAL = QStringLiteral("Arquivos Pascal (*.pas)");

QStringList ServicoDialogos::escolherArquivosAbrir(QWidget* pai) {
    QFileDialog dialogo(pai, QStringLiteral("Abrir"), QString(), FILTRO_PASCAL);
    dialogo.setObjectName(QStringLiteral("OpenDialog1"));
    dialogo.setFileMode(QFileDialog::ExistingFiles);
    dialogo.setDefaultSuffix(QStringLiteral("pas"));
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
