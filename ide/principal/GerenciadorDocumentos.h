// The IDE's open documents and their rules, without any window: the document
// list in the order of the tabs, the active document, the numbering of new
// documents, the recent files with their stored slots, and what opening,
// saving, closing, dropping and a change on disk do. The main window shows
// each document in an editor and follows the signals below; the questions,
// the file choices and each editor's text go through `VistaDocumentos`,
// which the window implements and tests replace.
//
// Documents: a document is its file name, compared exactly (paths keep their
// case, so two names differing in case are two documents). A name that
// begins with "Novo" has no file on disk and is never read; files opened from
// disk are held by their absolute path, so a file whose own name begins with
// "Novo" is still read. Each document keeps the file's age, the modification
// time in seconds when it was loaded or saved (0 = no check wanted), and the
// active document is checked against the disk when it is activated with the
// check. Sources are written as UTF-8; a file read that is not valid UTF-8 is
// taken as 1252.
#pragma once

#include "ide/principal/ArquivosRecentes.h"
#include "ide/principal/ConfiguracoesIDE.h"
#include "ide/principal/ServicoDialogos.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tabulix {

// One open document as data. Its text, and whether that text has changes to
// save, belong to its editor (the undo history decides them): the manager
// asks the view.
struct Documento {
    // An absolute path, or "Novo" + number + ".pas" for a new document.
    QString nome;
    // The file's modification time in seconds when loaded or saved; 0 when
    // no check is wanted (new documents, a removal the user accepted).
    qint64 idade = 0;
};

// What the manager asks of the window that shows the documents.
class VistaDocumentos {
public:
    virtual ~VistaDocumentos() = default;

    virtual Resposta perguntar(TipoPergunta tipo, const QString& texto) = 0;
    // The files chosen to open; an empty list when cancelled.
    virtual QStringList escolherArquivosAbrir() = 0;
    // The name to save as, starting at `nomeAtual`; "" when cancelled.
    virtual QString escolherArquivoSalvar(const QString& nomeAtual) = 0;

    virtual QString texto(const Documento& documento) const = 0;
    // Shows `texto` as the document's whole text, with no changes to save.
    virtual void definirTexto(const Documento& documento, const QString& texto) = 0;
    virtual bool modificado(const Documento& documento) const = 0;
    // The document was written: no changes are left to save.
    virtual void marcarSalvo(const Documento& documento) = 0;
};

class GerenciadorDocumentos final : public QObject {
    Q_OBJECT
public:
    // Reads the recent files from the stored settings.
    explicit GerenciadorDocumentos(VistaDocumentos& vista, QObject* pai = nullptr);
    ~GerenciadorDocumentos() override;

    int quantidade() const { return static_cast<int>(lista.size()); }
    Documento* documento(int indice) const;
    // -1 when the document is not in the list.
    int indice(const Documento* documento) const;
    Documento* ativo() const { return ativo_; }
    // The tab's caption: the name without its folder, "*" while there are
    // changes to save.
    QString legenda(const Documento& documento) const;

    // Opens the file as a new document, or activates the document that
    // already holds it; null, with a message, when it cannot be read.
    Documento* abrir(const QString& nome);
    // As `abrir`, and a file opened enters the recent files.
    Documento* abrirArquivo(const QString& nome);
    // The open command: the files chosen, each one that exists opened and
    // entered in the recent files, the others reported. An untouched new
    // document alone gives way to them.
    void abrirEscolhidos();
    // Opens from the recent lists: a missing file is reported and nothing
    // opens; an untouched new document alone gives way to the file.
    bool abrirPeloNome(const QString& nome);
    // Dropped files open when their name holds ".PAS" in any letter case;
    // they do not enter the recent files.
    void receberSoltos(const QStringList& nomes);
    // A new document "Novo" + the next number + ".pas" with a program's frame.
    Documento* novo();
    // The document of that name that has no file (the object-code listing),
    // made active; a new empty one when there is none.
    Documento* documentoSemArquivo(const QString& nome);

    // Makes a document the active one; with the check, compares its file
    // with the disk afterwards.
    void ativar(Documento* documento, bool verificar);
    void ativarIndice(int indice, bool verificar);
    // Records the active document without showing it (the frame activated
    // its window).
    void definirAtivo(Documento* documento);
    // The next and previous documents, wrapping around; nothing without an
    // active one.
    void proximo();
    void anterior();
    // The tab row moved a tab: the list follows it.
    void mover(int de, int para);

    // Compares the active document's file with the disk and asks what to do
    // when it changed or went away; false when the document was closed.
    bool verificarModificado();

    // False when the file was not written (cancelled or failed).
    bool salvar(Documento* documento);
    bool salvarComo(Documento* documento);

    // Removes a document without any question; the one at its place (or the
    // last) becomes active, with the check, when it was the active one.
    void fechar(Documento* documento);
    // Closes a document, asking first to save it when it has changes; the
    // answer, or nothing when nothing was asked.
    std::optional<Resposta> confirmarFechar(Documento* documento);
    // Closes every document, the active one first; false at a Cancel.
    bool fecharTodos();
    // Closes every document but the active one; stops at a Cancel.
    void fecharOutros();

    // Enters the active document's name in the recent files and stores them.
    void adicionarRecente();
    const ArquivosRecentes& recentes() const { return recentes_; }

signals:
    // A document entered at the end of the list and is already the active
    // one; its text is set afterwards.
    void documentoAberto(Documento* documento);
    // Show this document as the active one.
    void documentoAtivado(Documento* documento);
    // The document left the list from `indice`; it is freed afterwards.
    void documentoFechado(Documento* documento, int indice);
    // Its name or its age changed, or it was saved.
    void documentoMudou(Documento* documento);
    // A line for the message list.
    void mensagem(const QString& texto);
    void recentesMudaram();

private:
    Documento* procurar(const QString& nome) const;
    Documento* criar(const QString& nome);
    bool gravar(Documento* documento, const QString& nome);
    bool carregar(Documento* documento);
    void fecharNovoIntocado();
    void informarInexistente(const QString& nome);

    VistaDocumentos& vista;
    std::vector<std::unique_ptr<Documento>> lista;
    Documento* ativo_ = nullptr;
    int contadorNovos = 0;
    // Set by a save that wrote the file; read by the close question.
    bool salvou = false;
    RegistroConfiguracoes registro;
    ArquivosRecentes recentes_;
};

}  // namespace tabulix
