// The file explorer " Tabulix Explorer": a tool window that stays above the
// main window, with the disks (the mounted file systems), the folder tree and
// the Pascal files of the chosen folder, whose path shows above the tree; a
// double click on a file opens it in the IDE. It is hidden at start and toggled by its command.
#pragma once

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QModelIndex;
class QTreeView;

namespace tabulix {

class JanelaExplorador final : public QWidget {
    Q_OBJECT
public:
    explicit JanelaExplorador(QWidget* pai = nullptr);

    // Shows the folder in the tree and its Pascal files in the list.
    void abrirPasta(const QString& novaPasta);
    // Empty until a folder is shown.
    QString pastaAtual() const;
    // Shows the window when hidden, hides it when shown.
    void alternar();
    QListView* listaArquivos() const { return arquivos; }
    QTreeView* arvorePastas() const { return pastas; }

signals:
    // The user chose a file (its full path).
    void arquivoEscolhido(const QString& caminho);

private:
    void arquivoClicado(const QModelIndex& indice);
    // Opens the tree down to the folder shown and selects it; the tree reads
    // folders in the background, so this runs again as each one arrives.
    void mostrarPastaNaArvore();

    QComboBox* unidades;
    QFileSystemModel* modeloPastas;
    QFileSystemModel* modeloArquivos;
    QTreeView* pastas;
    QLabel* rotuloPasta;
    QListView* arquivos;
    QString pasta;
};

}  // namespace tabulix
