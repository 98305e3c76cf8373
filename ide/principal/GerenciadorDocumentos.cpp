// The IDE's documents (see GerenciadorDocumentos.h).
#include "ide/principal/GerenciadorDocumentos.h"

#include "comum/PaginasCodigo.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace tabulix {

namespace {

// A name that begins with this has no file on disk.
const QString PREFIXO_NOVO = QStringLiteral("Novo");
const QString TEXTO_NOVO = QStringLiteral("Program Kvyn ;\nBegin\n  \nEnd.");

// True for any name that starts with the prefix, whatever follows it, so "Novo3.pas" and
// "Novos.pas" both count. Names from abrir and salvarComo are absolute paths and so never match;
// only names made by novo(), or given to documentoSemArquivo, can.
bool ehNovo(const QString& nome) { return nome.startsWith(PREFIXO_NOVO); }

// The modification time in seconds; -1 for a missing file.
qint64 idadeArquivo(const QString& nome) {
    // The result is in whole seconds, and verificarModificado compares ages for equality, so two
    // writes in the same second give the same age.
    const QFileInfo info(nome);
    if (!info.exists()) return -1;
    return info.lastModified().toSecsSinceEpoch();
}

// A source file's text; nothing when it cannot be read. A file that is not
// UTF-8 was written on Windows: its bytes are 1252.
std::optional<QString> lerFonte(const QString& nome) {
    QFile entrada(nome);
    // A folder is refused before the open is tried. Any failure gives nothing, which each caller
    // turns into the read-failure line sent through `mensagem`.
    if (QFileInfo(nome).isDir() || !entrada.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = entrada.readAll();
    const std::string_view conteudo(bytes.constData(), static_cast<size_t>(bytes.size()));
    // Valid UTF-8 becomes the text as it is; any other byte sequence goes through the 1252
    // conversion into UTF-8 first.
    return ehUtf8Valido(conteudo) ? QString::fromUtf8(bytes) : QString::fromStdString(cp1252ParaUtf8(conteudo));
}

QString semPasta(const QString& nome) { return QFileInfo(nome).fileName(); }

QString falhaLeitura(const QString& nome) {
    return QStringLiteral(" => Não foi possível abrir o arquivo '%1'!").arg(nome);
}

}  // namespace

GerenciadorDocumentos::GerenciadorDocumentos(VistaDocumentos& vista, QObject* pai) : QObject(pai), vista(vista) {
    QStringList valores;
    // There is one stored value per slot, read in slot order from 1 to QUANTIDADE, and carregar
    // receives them in that order.
    for (int slot = 1; slot <= ArquivosRecentes::QUANTIDADE; ++slot)
        valores << registro.ler(valorConfiguracao::arquivoRecente(slot));
    recentes_.carregar(valores);
}

GerenciadorDocumentos::~GerenciadorDocumentos() = default;

Documento* GerenciadorDocumentos::documento(int posicao) const {
    // Any out-of-range position, negative ones included, gives null, so ativar (which ignores
    // null) and mover can take any index.
    return posicao >= 0 && posicao < quantidade() ? lista[static_cast<size_t>(posicao)].get() : nullptr;
}

int GerenciadorDocumentos::indice(const Documento* procurado) const {
    const auto achado = std::find_if(lista.begin(), lista.end(),
                                     [procurado](const auto& documento) { return documento.get() == procurado; });
    // Documents are compared by address, not by name; a pointer that is not in the list gives -1.
    return achado == lista.end() ? -1 : static_cast<int>(achado - lista.begin());
}

QString GerenciadorDocumentos::legenda(const Documento& documento) const {
    // Whether there are changes comes from the view; for example, "/x/a.pas" with changes gives
    // "a.pas*".
    return semPasta(documento.nome) + (vista.modificado(documento) ? QStringLiteral("*") : QString());
}

Documento* GerenciadorDocumentos::procurar(const QString& nome) const {
    for (const auto& documento : lista)
        if (documento->nome == nome) return documento.get();
    return nullptr;
}

// ---- Opening -------------------------------------------------------------------

Documento* GerenciadorDocumentos::abrir(const QString& nome) {
    // The given name equals the active document's name, so nothing is activated again and no
    // signal is sent.
    if (ativo_ && ativo_->nome == nome) return ativo_;
    // A file is held by its absolute path, so a file whose own name begins
    // with "Novo" is still read from disk.
    const QString arquivo = QFileInfo(nome).absoluteFilePath();
    // Both the name as given and its absolute form are looked up, so a document listed under
    // either form is found. A match is activated without the disk check and is never read again.
    for (const QString& forma : {nome, arquivo}) {
        if (Documento* aberto = procurar(forma)) {
            ativar(aberto, false);
            return aberto;
        }
    }
    // The file is read before any document is created, so a file that cannot be read leaves the
    // list and the active document as they were.
    const std::optional<QString> texto = lerFonte(arquivo);
    if (!texto) {
        emit mensagem(falhaLeitura(nome));
        return nullptr;
    }
    // criar has already made the document active and emitted documentoAberto. The text is set
    // next, then the age is taken from the disk, and documentoMudou reports that age.
    Documento* documento = criar(arquivo);
    vista.definirTexto(*documento, *texto);
    documento->idade = idadeArquivo(arquivo);
    emit documentoMudou(documento);
    return documento;
}

Documento* GerenciadorDocumentos::abrirArquivo(const QString& nome) {
    Documento* documento = abrir(nome);
    // Every non-null result enters the recent files, including one that only activated an already
    // open document; adicionarRecente reads ativo_, which abrir has just set.
    if (documento) adicionarRecente();
    return documento;
}

void GerenciadorDocumentos::abrirEscolhidos() {
    const QStringList escolhidos = vista.escolherArquivosAbrir();
    // Cancelling keeps the untouched new document. Otherwise that document is closed before the
    // loop, even when every chosen file then turns out to be missing.
    if (escolhidos.isEmpty()) return;
    fecharNovoIntocado();
    for (const QString& nome : escolhidos) {
        // A chosen file that no longer exists is reported and skipped, and the remaining files
        // still open.
        if (!QFileInfo::exists(nome)) {
            informarInexistente(nome);
            continue;
        }
        abrirArquivo(nome);
    }
}

bool GerenciadorDocumentos::abrirPeloNome(const QString& nome) {
    // The check comes before fecharNovoIntocado, so a missing recent file leaves the new document
    // in place.
    if (!QFileInfo::exists(nome)) {
        informarInexistente(nome);
        return false;
    }
    fecharNovoIntocado();
    return abrirArquivo(nome) != nullptr;
}

void GerenciadorDocumentos::receberSoltos(const QStringList& nomes) {
    for (const QString& nome : nomes)
        if (nome.toUpper().contains(QStringLiteral(".PAS"))) abrir(nome);
}

Documento* GerenciadorDocumentos::novo() {
    // The counter only grows. After "Novo1.pas" is closed, the next new document is still
    // "Novo2.pas".
    ++contadorNovos;
    Documento* documento = criar(PREFIXO_NOVO + QString::number(contadorNovos) + QStringLiteral(".pas"));
    // The text is set after criar, so documentoAberto and documentoAtivado have already fired.
    // definirTexto leaves no changes to save, which is what lets fecharNovoIntocado close the
    // document.
    vista.definirTexto(*documento, TEXTO_NOVO);
    return documento;
}

Documento* GerenciadorDocumentos::documentoSemArquivo(const QString& nome) {
    Documento* documento = procurar(nome);
    // When no document has that name, a new one is made with no text set here and with age 0.
    if (!documento) return criar(nome);
    ativar(documento, false);
    return documento;
}

// A new document at the end of the list, made active; its text is the caller's.
Documento* GerenciadorDocumentos::criar(const QString& nome) {
    // An age of 0 means no disk check until abrir or gravar stores a real age.
    lista.push_back(std::make_unique<Documento>(Documento{nome, 0}));
    Documento* documento = lista.back().get();
    // ativo_ is set before documentoAberto so receivers already see the new document as active.
    // ativar then emits documentoAtivado without the disk check.
    ativo_ = documento;
    emit documentoAberto(documento);
    ativar(documento, false);
    return documento;
}

// An untouched new document, alone, gives way to a file opened.
void GerenciadorDocumentos::fecharNovoIntocado() {
    // All four conditions must hold: a single document, which is the active one, with no changes,
    // and with a new-document name. A fresh "Novo1.pas" with one letter typed is therefore kept.
    if (quantidade() == 1 && ativo_ == lista.front().get() && !vista.modificado(*ativo_) && ehNovo(ativo_->nome))
        fechar(ativo_);
}

void GerenciadorDocumentos::informarInexistente(const QString& nome) {
    vista.perguntar(TipoPergunta::INFORMACAO_OK, QStringLiteral("O arquivo ") + nome + QStringLiteral(" não exite!"));
}

// ---- The active document -------------------------------------------------------

void GerenciadorDocumentos::ativar(Documento* documento, bool verificar) {
    // Null, for example from an out-of-range ativarIndice, changes nothing and sends no signal.
    if (!documento) return;
    ativo_ = documento;
    emit documentoAtivado(documento);
    // The check runs after documentoAtivado, so its questions concern the document just shown, and
    // it may close that document.
    if (verificar) verificarModificado();
}

void GerenciadorDocumentos::ativarIndice(int posicao, bool verificar) { ativar(documento(posicao), verificar); }

void GerenciadorDocumentos::definirAtivo(Documento* documento) {
    // A document not in the list is ignored, and no signal is sent in either case.
    if (indice(documento) >= 0) ativo_ = documento;
}

void GerenciadorDocumentos::proximo() {
    if (!ativo_) return;
    // With three documents and the active one at index 2, (2+1)%3 gives 0.
    ativarIndice((indice(ativo_) + 1) % quantidade(), true);
}

void GerenciadorDocumentos::anterior() {
    if (!ativo_) return;
    // The count is added so the left operand never goes negative. With the active one at 0 of 3,
    // (0+3-1)%3 gives 2.
    ativarIndice((indice(ativo_) + quantidade() - 1) % quantidade(), true);
}

void GerenciadorDocumentos::mover(int de, int para) {
    // Erase, then insert at the target index. Moving 0 to 2 in [A,B,C] gives [B,C,A]; ativo_ keeps
    // pointing at the same document.
    if (!documento(de) || !documento(para)) return;
    std::unique_ptr<Documento> movido = std::move(lista[static_cast<size_t>(de)]);
    lista.erase(lista.begin() + de);
    lista.insert(lista.begin() + para, std::move(movido));
}

bool GerenciadorDocumentos::verificarModificado() {
    Documento* documento = ativo_;
    // An age of 0 skips the disk and counts as kept.
    if (!documento || documento->idade == 0) return true;
    const QString& nome = documento->nome;
    const qint64 agora = idadeArquivo(nome);
    if (agora < 0) {
        const Resposta resposta = vista.perguntar(
            TipoPergunta::INFORMACAO_SIM_NAO,
            QStringLiteral("O arquivo ") + nome + QStringLiteral(" foi renomeado ou excluído. \n Deseja manter o arquivo no editor?"));
        // Any answer but No keeps the document. Its age becomes 0, so the question does not come
        // back at later activations.
        if (resposta != Resposta::NAO) {
            documento->idade = 0;
            emit documentoMudou(documento);
            return true;
        }
        // This document is the active one, so fechar activates a neighbour with the check, and
        // that neighbour is checked in turn.
        fechar(documento);
        return false;
    }
    if (agora == documento->idade) return true;
    const Resposta resposta = vista.perguntar(
        TipoPergunta::INFORMACAO_SIM_NAO,
        QStringLiteral("O arquivo ") + nome + QStringLiteral(" foi modificado externamente. \n Deseja carregar novamente?"));
    // The new age is stored whatever the answer and even if the reload fails, so the question
    // returns only after another change on disk.
    if (resposta == Resposta::SIM) carregar(documento);
    documento->idade = agora;
    emit documentoMudou(documento);
    return true;
}

// Reads the file into the document's editor; false, with a message, when it cannot.
bool GerenciadorDocumentos::carregar(Documento* documento) {
    // This is only reached from verificarModificado with a nonzero age, so the name is one that
    // was read or written before.
    const std::optional<QString> texto = lerFonte(documento->nome);
    if (!texto) {
        emit mensagem(falhaLeitura(documento->nome));
        return false;
    }
    vista.definirTexto(*documento, *texto);
    return true;
}

// ---- Saving --------------------------------------------------------------------

bool GerenciadorDocumentos::salvar(Documento* documento) {
    if (!documento) return false;
    // A new document has no file to write to, so saving becomes Save As.
    if (ehNovo(documento->nome)) return salvarComo(documento);
    if (!gravar(documento, documento->nome)) return false;
    salvou = true;
    adicionarRecente();
    return true;
}

bool GerenciadorDocumentos::salvarComo(Documento* documento) {
    if (!documento) return false;
    // salvou is cleared first, so a cancelled or refused choice reads as "not saved" to
    // confirmarFechar.
    salvou = false;
    const QString escolhido = vista.escolherArquivoSalvar(documento->nome);
    if (escolhido.isEmpty()) return false;
    // The chosen name is made absolute, like files opened from disk. The replace question comes
    // only for an existing file, and any answer but Yes aborts without writing.
    const QString nome = QFileInfo(escolhido).absoluteFilePath();
    if (QFileInfo::exists(nome) &&
        vista.perguntar(TipoPergunta::INFORMACAO_SIM_NAO,
                        QStringLiteral(" Deseja substituir o arquivo ") + semPasta(nome) + QStringLiteral("?")) !=
            Resposta::SIM)
        return false;
    if (!gravar(documento, nome)) return false;
    salvou = true;
    // The name changes only after a successful write, so a failed Save As leaves a new document
    // still new.
    documento->nome = nome;
    emit documentoMudou(documento);
    adicionarRecente();
    return true;
}

// Writes the text as UTF-8; the file on disk is replaced only when the whole
// text was written. A failure is reported and leaves the document modified.
bool GerenciadorDocumentos::gravar(Documento* documento, const QString& nome) {
    QSaveFile saida(nome);
    const QByteArray bytes = vista.texto(*documento).toUtf8();
    // A short write counts as failure and commit is never reached. An uncommitted QSaveFile is
    // discarded, so the old file stays as it was.
    if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size() || !saida.commit()) {
        vista.perguntar(TipoPergunta::INFORMACAO_OK,
                        QStringLiteral("Não foi possível salvar o arquivo ") + nome + QStringLiteral("!"));
        return false;
    }
    // The age is taken after commit, so the file just written matches at the next check.
    documento->idade = idadeArquivo(nome);
    vista.marcarSalvo(*documento);
    emit documentoMudou(documento);
    return true;
}

// ---- Closing -------------------------------------------------------------------

void GerenciadorDocumentos::fechar(Documento* documento) {
    const int posicao = indice(documento);
    if (posicao < 0) return;
    // The owning pointer lives until this method returns, so documentoFechado receivers can still
    // read the document.
    const std::unique_ptr<Documento> saindo = std::move(lista[static_cast<size_t>(posicao)]);
    lista.erase(lista.begin() + posicao);
    // ativo_ is cleared before the signal. The replacement is the document now at that position,
    // or the last one: closing index 2 of [A,B,C] activates B.
    const bool eraAtivo = documento == ativo_;
    if (eraAtivo) ativo_ = nullptr;
    emit documentoFechado(documento, posicao);
    if (eraAtivo && !lista.empty()) ativarIndice(std::min(posicao, quantidade() - 1), true);
}

std::optional<Resposta> GerenciadorDocumentos::confirmarFechar(Documento* documento) {
    if (!documento) return std::nullopt;
    // An unchanged document closes without asking and gives nothing, which the loops treat as "not
    // cancelled".
    if (!vista.modificado(*documento)) {
        fechar(documento);
        return std::nullopt;
    }
    const Resposta resposta = vista.perguntar(
        TipoPergunta::INFORMACAO_SIM_NAO_CANCELAR,
        QStringLiteral("O arquivo ") + documento->nome + QStringLiteral(" ainda não foi salvo. \n Deseja salvar agora?"));
    salvou = false;
    // Yes closes only if salvou shows a real write, so a cancelled Save As keeps the document
    // open. Cancel closes nothing and is returned.
    if (resposta == Resposta::SIM) {
        salvar(documento);
        if (salvou) fechar(documento);
    } else if (resposta == Resposta::NAO) {
        fechar(documento);
    }
    return resposta;
}

bool GerenciadorDocumentos::fecharTodos() {
    while (!lista.empty()) {
        // A document kept open after Yes stays first in line and is asked about again, until it is
        // saved, answered No or Cancel is chosen.
        Documento* documento = ativo_ ? ativo_ : lista.front().get();
        if (confirmarFechar(documento) == Resposta::CANCELAR) return false;
    }
    return true;
}

void GerenciadorDocumentos::fecharOutros() {
    Documento* mantido = ativo_;
    if (!mantido) return;
    int posicao = 0;
    // The list shrinks while it is walked: after a close, the next document slides into posicao,
    // so the index advances only past a document that stayed.
    while (posicao < quantidade()) {
        Documento* outro = documento(posicao);
        if (outro == mantido) {
            ++posicao;
            continue;
        }
        if (confirmarFechar(outro) == Resposta::CANCELAR) break;
        // A document kept open (its save did not happen) is passed over.
        if (documento(posicao) == outro) ++posicao;
    }
    // The kept document is shown again and checked against the disk, after a Cancel too.
    ativar(mantido, true);
}

// ---- Recent files --------------------------------------------------------------

void GerenciadorDocumentos::adicionarRecente() {
    // The entry is the active document's name as it is held, an absolute path for files.
    if (!ativo_) return;
    recentes_.adicionar(ativo_->nome);
    // Every slot is rewritten after adding, with slot 1 taking lista()[0], so the store follows
    // the list's order.
    for (int slot = 1; slot <= ArquivosRecentes::QUANTIDADE; ++slot)
        registro.gravar(valorConfiguracao::arquivoRecente(slot), recentes_.lista()[slot - 1]);
    emit recentesMudaram();
}

}  // namespace tabulix
