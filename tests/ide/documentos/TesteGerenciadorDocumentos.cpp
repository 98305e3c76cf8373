// The document manager without any window: opening, new documents, the
// recent files and their stored slots, saving, changes on disk, the close
// questions and dropped files, over temporary files. A fake view holds each
// document's text and answers the questions from a script; the manager's
// signals are written down as they come.
#include "../ApoioIDE.h"
#include "../DialogosRoteiro.h"

#include "ide/principal/ConfiguracoesIDE.h"
#include "ide/principal/GerenciadorDocumentos.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

const QString PROGRAMA = "program p;\nbegin\n  writeln('oi');\nend.\n";
const QString TEXTO_NOVO = "Program Kvyn ;\nBegin\n  \nEnd.";

// Each document's text and changes; the questions and file choices go to a
// script, as the main window sends them to its dialog service.
class VistaFalsa final : public VistaDocumentos {
public:
    // The question goes to the script with no parent window; the script records its text and type
    // and gives back the next queued answer.
    Resposta perguntar(TipoPergunta tipo, const QString& texto) override {
        return roteiro.perguntar(nullptr, tipo, texto);
    }
    QStringList escolherArquivosAbrir() override { return roteiro.escolherArquivosAbrir(nullptr); }
    QString escolherArquivoSalvar(const QString& nomeAtual) override {
        return roteiro.escolherArquivoSalvar(nullptr, nomeAtual);
    }

    // A document never given a text reads as an empty string, which is what the document without a
    // file is expected to show.
    QString texto(const Documento& documento) const override { return textos.value(&documento); }

    // Text set by the manager counts as unmodified, as after a load or a reload from disk; only
    // editar marks a change.
    void definirTexto(const Documento& documento, const QString& texto) override {
        textos.insert(&documento, texto);
        modificados.remove(&documento);
    }

    bool modificado(const Documento& documento) const override { return modificados.contains(&documento); }

    void marcarSalvo(const Documento& documento) override { modificados.remove(&documento); }

    // Typing in the document's editor.
    void editar(const Documento* documento, const QString& texto) {
        textos.insert(documento, texto);
        // Unlike definirTexto, typing marks the document modified, so saving and closing see a
        // change.
        modificados.insert(documento);
    }

    // Keyed by the document's address, so two documents whose names differ only in case stay
    // apart.
    QHash<const Documento*, QString> textos;
    QSet<const Documento*> modificados;
    teste::DialogosRoteiro roteiro;
};

class GerenciadorDocumentosTeste : public testing::Test {
protected:
    // Every test starts with no stored settings, so the recent slots start empty.
    void SetUp() override { comecar(); }

    // Each queued answer must be used: one left over means a question the test counted on was
    // never asked.
    void TearDown() override { EXPECT_TRUE(vista->roteiro.respostas.isEmpty()) << "answers left over"; }

    // A fresh manager over fresh stored settings (the table-driven cases
    // start again).
    void comecar() {
        // Deleting the settings file is what empties the recent slots for the next manager.
        QFile::remove(RegistroConfiguracoes::caminhoArquivo());
        reabrir();
    }

    // A new manager that reads the settings as they are.
    void reabrir() {
        // The manager is destroyed before the view it was built over, because it keeps a reference
        // to that view; swapping the order would leave it pointing at a freed view while it tears
        // down.
        documentos.reset();
        vista = std::make_unique<VistaFalsa>();
        // The manager gets the view by reference, so the view must outlive it: both here and in
        // the member order below, the manager goes first.
        documentos = std::make_unique<GerenciadorDocumentos>(*vista);
        eventos.clear();
        // The window builds the new document's editor as the active one.
        QObject::connect(documentos.get(), &GerenciadorDocumentos::documentoAberto, [this](Documento* documento) {
            // A document must already be the active one when its opening is signalled; otherwise
            // this check fails inside the slot.
            EXPECT_EQ(documentos->ativo(), documento);
            eventos << "aberto " + documento->nome;
        });
        QObject::connect(documentos.get(), &GerenciadorDocumentos::documentoFechado,
                         [this](Documento* documento, int indice) {
                             // The index is the place the document held among the open ones before
                             // it was removed.
                             eventos << "fechado " + documento->nome + " " + QString::number(indice);
                         });
        QObject::connect(documentos.get(), &GerenciadorDocumentos::mensagem,
                         [this](const QString& texto) { eventos << texto; });
        QObject::connect(documentos.get(), &GerenciadorDocumentos::recentesMudaram,
                         [this] { eventos << "recentes"; });
    }

    // Each file goes into the fixture's temporary folder, and the full path comes back; by default
    // it holds PROGRAMA as UTF-8 bytes.
    QString arquivo(const QString& nome, const QByteArray& conteudo = PROGRAMA.toUtf8()) {
        return teste::escreverArquivoAntigo(pasta, nome, conteudo);
    }

    // The file changed on disk behind the IDE's back.
    void reescrever(const QString& caminho, const QByteArray& conteudo) {
        QFile mudado(caminho);
        ASSERT_TRUE(mudado.open(QIODevice::WriteOnly | QIODevice::Truncate));
        mudado.write(conteudo);
        mudado.close();
        // An ASSERT inside this void helper only returns from the helper; the calling test goes on
        // after a failure.
        ASSERT_TRUE(teste::definirIdade(caminho, -10));
    }

    static QByteArray conteudo(const QString& caminho) {
        QFile arquivo(caminho);
        // A missing file reads as a marker that equals no expected content, so a failed write does
        // not pass as an empty file.
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("(missing)");
    }

    static qint64 idadeNoDisco(const QString& caminho) {
        // Whole seconds since the epoch, the unit the tests compare with Documento::idade.
        return QFileInfo(caminho).lastModified().toSecsSinceEpoch();
    }

    QStringList nomes() const {
        QStringList lista;
        for (int i = 0; i < documentos->quantidade(); ++i) lista << documentos->documento(i)->nome;
        return lista;
    }

    // An empty name when no document is active.
    QString ativo() const { return documentos->ativo() ? documentos->ativo()->nome : QString(); }

    QStringList recentes() const {
        QStringList lista;
        // Only the first usados() entries of the list are slots in use; the rest are not read.
        for (int i = 0; i < documentos->recentes().usados(); ++i) lista << documentos->recentes().lista()[i];
        return lista;
    }

    QStringList recentesGravados() const {
        QStringList lista;
        // A fresh registry reads what was actually stored, not the manager's memory.
        const RegistroConfiguracoes registro;
        // Slots are numbered from 1 to QUANTIDADE.
        for (int slot = 1; slot <= ArquivosRecentes::QUANTIDADE; ++slot)
            lista << registro.ler(valorConfiguracao::arquivoRecente(slot));
        return lista;
    }

    // The folder outlives the manager and the view, being declared first; members are destroyed in
    // reverse order.
    QTemporaryDir pasta;
    std::unique_ptr<VistaFalsa> vista;
    std::unique_ptr<GerenciadorDocumentos> documentos;
    QStringList eventos;
};

// ---- Opening -------------------------------------------------------------------

TEST_F(GerenciadorDocumentosTeste, AbrirDeNovoAtivaODocumentoEOutraCaixaEhOutro) {
    const QString a = arquivo("prog.pas");
    const QString b = arquivo("outro.pas");
    // This name differs from prog.pas only in case, and it must open as a document of its own.
    const QString maiusculo = arquivo("PROG.pas", "program maiusculo;\nbegin\nend.\n");

    Documento* documentoA = documentos->abrir(a);
    ASSERT_NE(documentoA, nullptr);
    EXPECT_EQ(vista->texto(*documentoA), PROGRAMA);
    // A file's document stores the file's time in seconds, the same value the disk reports.
    EXPECT_EQ(documentoA->idade, idadeNoDisco(a));
    documentos->abrir(b);
    EXPECT_EQ(ativo(), b);

    // Again, by the same name and by a name relative to the current folder.
    const QString anterior = QDir::currentPath();
    // The relative name is resolved against the current folder; the folder is set back at once so
    // later tests are not affected.
    QDir::setCurrent(pasta.path());
    EXPECT_EQ(documentos->abrir("prog.pas"), documentoA);
    QDir::setCurrent(anterior);
    EXPECT_EQ(documentos->abrir(a), documentoA);
    EXPECT_EQ(ativo(), a);
    // Reopening added no second entry; the list keeps its first order.
    EXPECT_EQ(nomes(), (QStringList{a, b}));

    Documento* documentoMaiusculo = documentos->abrir(maiusculo);
    ASSERT_NE(documentoMaiusculo, documentoA);
    EXPECT_EQ(vista->texto(*documentoMaiusculo), "program maiusculo;\nbegin\nend.\n");
    EXPECT_EQ(nomes(), (QStringList{a, b, maiusculo}));
    // Reopening an open file signals nothing: only the three first openings appear.
    EXPECT_EQ(eventos, (QStringList{"aberto " + a, "aberto " + b, "aberto " + maiusculo}));
    EXPECT_TRUE(vista->roteiro.perguntas.isEmpty());
    EXPECT_TRUE(recentes().isEmpty()) << "opening alone enters no recent file";
}

TEST_F(GerenciadorDocumentosTeste, ArquivoIlegivelNaoAbreEDeixaUmaMensagem) {
    const QString falta = QDir(pasta.path()).filePath("falta.pas");
    const QString pastaComNome = QDir(pasta.path()).filePath("pasta.pas");
    // A folder whose name looks like a source file must fail to open just as a missing file does.
    ASSERT_TRUE(QDir().mkdir(pastaComNome));
    for (const QString& nome : {falta, pastaComNome}) {
        eventos.clear();
        EXPECT_EQ(documentos->abrir(nome), nullptr) << nome.toStdString();
        // Each failure leaves exactly one message and no question.
        EXPECT_EQ(eventos, QStringList{" => Não foi possível abrir o arquivo '" + nome + "'!"});
    }
    EXPECT_EQ(documentos->quantidade(), 0);
    EXPECT_EQ(documentos->ativo(), nullptr);
}

TEST_F(GerenciadorDocumentosTeste, FonteQueNaoEhUtf8EhLidaComo1252ESalvaEmUtf8) {
    struct Caso {
        QByteArray noDisco;
        QString lido;
    };
    // The first case holds bytes that are not valid UTF-8; the second holds the same text already
    // in UTF-8. Both must read as the same text.
    const Caso casos[] = {
        {"writeln('\xE9\xE7\x80');", "writeln('éç€');"},
        {"writeln('\xC3\xA9\xC3\xA7\xE2\x82\xAC');", "writeln('éç€');"},
    };
    for (const Caso& caso : casos) {
        const QString caminho = arquivo("acento.pas", caso.noDisco);
        Documento* documento = documentos->abrir(caminho);
        ASSERT_NE(documento, nullptr);
        EXPECT_EQ(vista->texto(*documento), caso.lido);
        // The edit marks the document modified, so the save below writes it.
        vista->editar(documento, caso.lido);
        ASSERT_TRUE(documentos->salvar(documento));
        // Whatever the bytes on disk were, the saved file holds UTF-8.
        EXPECT_EQ(conteudo(caminho), QByteArray("writeln('\xC3\xA9\xC3\xA7\xE2\x82\xAC');"));
        // Closing is needed because the next case reuses the path, and opening an open path would
        // return this document instead of reading the file.
        documentos->fechar(documento);
    }
}

TEST_F(GerenciadorDocumentosTeste, NovosSaoNumeradosSemRepetirESemArquivo) {
    Documento* primeiro = documentos->novo();
    Documento* segundo = documentos->novo();
    EXPECT_EQ(nomes(), (QStringList{"Novo1.pas", "Novo2.pas"}));
    EXPECT_EQ(vista->texto(*primeiro), TEXTO_NOVO);
    // A document with no file stores a time of zero.
    EXPECT_EQ(primeiro->idade, 0);
    EXPECT_EQ(documentos->ativo(), segundo);
    documentos->fechar(segundo);
    documentos->novo();
    // Numbers are not reused: with Novo2 closed, the next new one is Novo3, not Novo2.
    EXPECT_EQ(nomes(), (QStringList{"Novo1.pas", "Novo3.pas"}));

    // The listing's document: one, never read from disk, activated again.
    Documento* listagem = documentos->documentoSemArquivo("NovoX");
    documentos->ativar(primeiro, false);
    // A second request by the same name returns the same document and makes it active again,
    // without reading any file.
    EXPECT_EQ(documentos->documentoSemArquivo("NovoX"), listagem);
    EXPECT_EQ(documentos->ativo(), listagem);
    EXPECT_EQ(nomes(), (QStringList{"Novo1.pas", "Novo3.pas", "NovoX"}));
    EXPECT_TRUE(vista->texto(*listagem).isEmpty());
    // No read error is reported, since nothing was read from disk.
    EXPECT_FALSE(eventos.join('\n').contains("Não foi possível"));
}

TEST_F(GerenciadorDocumentosTeste, ONovoIntocadoSozinhoDaLugarAoArquivoAberto) {
    struct Caso {
        const char* descricao;
        int novos;
        bool modificar;
        bool fica;
    };
    // Only a single new document with no edits gives way; an edit or a second new document keeps
    // it open.
    const Caso casos[] = {
        {"untouched, alone", 1, false, false},
        {"modified", 1, true, true},
        {"not alone", 2, false, true},
    };
    for (const Caso& caso : casos) {
        // Each case starts over, so documents and numbering from the last case don't carry over.
        comecar();
        const QString a = arquivo("a.pas");
        for (int i = 0; i < caso.novos; ++i) documentos->novo();
        if (caso.modificar) vista->editar(documentos->ativo(), "x");
        const QString novo = ativo();
        // The open dialog's script returns this one list of files.
        vista->roteiro.abrir = {{a}};
        documentos->abrirEscolhidos();
        EXPECT_EQ(nomes().contains(novo), caso.fica) << caso.descricao;
        EXPECT_EQ(ativo(), a) << caso.descricao;
    }
    // The same through the recent lists.
    comecar();
    const QString a = arquivo("a.pas");
    documentos->novo();
    // The first request also returns true when the file opens, and the untouched new document is
    // replaced here too.
    EXPECT_TRUE(documentos->abrirPeloNome(a));
    EXPECT_EQ(nomes(), QStringList{a});
}

TEST_F(GerenciadorDocumentosTeste, ArquivoQueFaltaEhInformadoEOsOutrosAbrem) {
    const QString a = arquivo("a.pas");
    const QString falta = QDir(pasta.path()).filePath("falta.pas");
    // The first request picks the missing file and a; the second, empty, stands for a cancelled
    // dialog.
    vista->roteiro.abrir = {{falta, a}, {}};
    // One OK answers the warning from the dialog pick, the other the warning from the request by
    // name.
    vista->roteiro.respostas = {Resposta::OK, Resposta::OK};
    documentos->abrirEscolhidos();
    EXPECT_EQ(nomes(), QStringList{a});
    // A file opened from the dialog enters the recent list; the missing one does not.
    EXPECT_EQ(recentes(), QStringList{a});
    // A cancelled dialog changes nothing.
    documentos->abrirEscolhidos();
    EXPECT_FALSE(documentos->abrirPeloNome(falta));
    EXPECT_EQ(nomes(), QStringList{a});
    const QString aviso = "O arquivo " + falta + " não exite!";
    EXPECT_EQ(vista->roteiro.perguntas, (QStringList{aviso, aviso}));
    EXPECT_EQ(vista->roteiro.tipos, (QList<TipoPergunta>{TipoPergunta::INFORMACAO_OK, TipoPergunta::INFORMACAO_OK}));
}

TEST_F(GerenciadorDocumentosTeste, SoltosAbremSeForemPasESemEntrarNosRecentes) {
    // Names are matched without regard to case and not only on the last suffix: a.PAS and
    // d.Pas.bak open, and c.txt does not.
    const QString a = arquivo("a.PAS");
    const QString b = arquivo("b.pas");
    const QString c = arquivo("c.txt");
    const QString d = arquivo("d.Pas.bak");
    documentos->receberSoltos({a, b, c, d});
    EXPECT_EQ(nomes(), (QStringList{a, b, d}));
    EXPECT_TRUE(recentes().isEmpty());
    // Dropped files never enter the recent list, so no recent-list signal appears.
    EXPECT_FALSE(eventos.contains("recentes"));
}

// ---- Recent files --------------------------------------------------------------

TEST_F(GerenciadorDocumentosTeste, RecentesGuardamOsCincoUltimosEmOrdem) {
    QStringList arquivos;
    for (const char* nome : {"a.pas", "b.pas", "c.pas", "d.pas", "e.pas", "f.pas"})
        arquivos << arquivo(nome);
    for (const QString& nome : arquivos) documentos->abrirArquivo(nome);
    // Six files for the five slots, so the oldest, a, drops out.
    const QStringList ultimos = arquivos.mid(1);
    EXPECT_EQ(recentes(), ultimos);
    // The most-recent view gives the same five files in reverse order.
    EXPECT_EQ(documentos->recentes().doMaisRecente(), (QStringList{arquivos[5], arquivos[4], arquivos[3], arquivos[2], arquivos[1]}));
    EXPECT_EQ(recentesGravados(), ultimos);
    // One signal for each opening, the one that pushed a out included.
    EXPECT_EQ(eventos.count("recentes"), 6);

    // Opening c again makes it the most recent and keeps the others' order.
    documentos->abrirArquivo(arquivos[2]);
    // c moves to the newest place; the other four keep their relative order.
    const QStringList depois{arquivos[1], arquivos[3], arquivos[4], arquivos[5], arquivos[2]};
    EXPECT_EQ(recentes(), depois);
    EXPECT_EQ(recentesGravados(), depois);

    // The next start reads them back.
    reabrir();
    EXPECT_EQ(recentes(), depois);
}

TEST_F(GerenciadorDocumentosTeste, RecentesLidosComoForamGravados) {
    RegistroConfiguracoes registro;
    // One entry for each slot, so the list's size must match QUANTIDADE.
    const QStringList gravados{"", "&1/x/a.pas", "/x/b.pas", "", "&2 /x/c.pas"};
    for (int slot = 1; slot <= ArquivosRecentes::QUANTIDADE; ++slot)
        registro.gravar(valorConfiguracao::arquivoRecente(slot), gravados[slot - 1]);
    reabrir();
    // Empty slots are skipped, and a leading & with its digit is dropped, but a space after it
    // stays: &2 /x/c.pas reads as " /x/c.pas".
    EXPECT_EQ(recentes(), (QStringList{"/x/a.pas", "/x/b.pas", " /x/c.pas"}));
}

// ---- Saving --------------------------------------------------------------------

TEST_F(GerenciadorDocumentosTeste, SalvarNovoPedeONomeESubstituirPergunta) {
    const QString existente = arquivo("existe.pas", "antigo");
    const QString novoNome = QDir(pasta.path()).filePath("novo nome.pas");
    Documento* documento = documentos->novo();
    vista->editar(documento, "program x;\nbegin\nend.\n");
    QStringList mudancas;
    QObject::connect(documentos.get(), &GerenciadorDocumentos::documentoMudou,
                     [&mudancas](Documento* mudado) { mudancas << mudado->nome; });

    // Cancelled, then refused over an existing file: nothing written, nothing renamed.
    vista->roteiro.salvar = {"", existente, novoNome};
    // One answer is enough: the cancelled dialog asks nothing, and only the existing file brings
    // up the replace question.
    vista->roteiro.respostas = {Resposta::NAO};
    EXPECT_FALSE(documentos->salvar(documento));
    EXPECT_FALSE(documentos->salvar(documento));
    // The replace question names the file only, without its folder.
    EXPECT_EQ(vista->roteiro.perguntas, QStringList{" Deseja substituir o arquivo existe.pas?"});
    EXPECT_EQ(vista->roteiro.tipos, QList<TipoPergunta>{TipoPergunta::INFORMACAO_SIM_NAO});
    EXPECT_EQ(conteudo(existente), "antigo");
    EXPECT_EQ(documento->nome, "Novo1.pas");
    EXPECT_TRUE(vista->modificado(*documento));
    EXPECT_TRUE(mudancas.isEmpty());

    EXPECT_TRUE(documentos->salvar(documento));
    // Each dialog suggests the document's current name, which stays Novo1.pas until a save
    // succeeds.
    EXPECT_EQ(vista->roteiro.nomesSugeridos, (QStringList{"Novo1.pas", "Novo1.pas", "Novo1.pas"}));
    EXPECT_EQ(documento->nome, novoNome);
    EXPECT_EQ(mudancas.last(), novoNome);
    EXPECT_FALSE(vista->modificado(*documento));
    EXPECT_EQ(documento->idade, idadeNoDisco(novoNome));
    EXPECT_EQ(conteudo(novoNome), "program x;\nbegin\nend.\n");
    EXPECT_EQ(recentes(), QStringList{novoNome});
    // The caption shows the file name without its folder, and gets an asterisk once the document
    // is modified.
    EXPECT_EQ(documentos->legenda(*documento), "novo nome.pas");

    // A file already named saves in place, without a dialog.
    vista->editar(documento, "program y;\nbegin\nend.\n");
    EXPECT_EQ(documentos->legenda(*documento), "novo nome.pas*");
    EXPECT_TRUE(documentos->salvar(documento));
    // Still three suggestions: a named file saves in place with no dialog.
    EXPECT_EQ(vista->roteiro.nomesSugeridos.size(), 3);
    EXPECT_EQ(conteudo(novoNome), "program y;\nbegin\nend.\n");
}

TEST_F(GerenciadorDocumentosTeste, FalhaAoGravarEhInformadaEODocumentoContinuaModificado) {
    const QString caminho = arquivo("a.pas");
    Documento* documento = documentos->abrir(caminho);
    vista->editar(documento, "program mudado;\nbegin\nend.\n");
    const qint64 idade = documento->idade;
    // The folder is gone: the file cannot be written.
    ASSERT_TRUE(QDir(pasta.path()).removeRecursively());
    vista->roteiro.respostas = {Resposta::OK};
    EXPECT_FALSE(documentos->salvar(documento));
    EXPECT_EQ(vista->roteiro.perguntas, QStringList{"Não foi possível salvar o arquivo " + caminho + "!"});
    EXPECT_TRUE(vista->modificado(*documento));
    // A failed save keeps the old stored time and adds no recent entry.
    EXPECT_EQ(documento->idade, idade);
    EXPECT_TRUE(recentes().isEmpty());
}

// ---- Changes on disk -----------------------------------------------------------

TEST_F(GerenciadorDocumentosTeste, ArquivoModificadoForaPerguntaSeRecarrega) {
    struct Caso {
        Resposta resposta;
        QString textoEsperado;
    };
    const Caso casos[] = {{Resposta::SIM, "program novo;\nbegin\nend.\n"}, {Resposta::NAO, PROGRAMA}};
    for (const Caso& caso : casos) {
        // Each answer starts from scratch.
        comecar();
        const QString a = arquivo("a.pas");
        Documento* documento = documentos->abrir(a);
        // A new document takes the active place, so that a can be activated again below.
        documentos->novo();
        reescrever(a, "program novo;\nbegin\nend.\n");

        // Activated without the check: no question.
        documentos->ativar(documento, false);
        EXPECT_TRUE(vista->roteiro.perguntas.isEmpty());
        vista->roteiro.respostas = {caso.resposta};
        // Index 0 is a; activating it with the check on brings up the reload question.
        documentos->ativarIndice(0, true);
        EXPECT_EQ(vista->roteiro.perguntas,
                  QStringList{"O arquivo " + a + " foi modificado externamente. \n Deseja carregar novamente?"});
        EXPECT_EQ(vista->roteiro.tipos, QList<TipoPergunta>{TipoPergunta::INFORMACAO_SIM_NAO});
        // Yes loads the changed file; no keeps the text read earlier.
        EXPECT_EQ(vista->texto(*documento), caso.textoEsperado);
        // Either answer adopts the new time: no second question.
        EXPECT_EQ(documento->idade, idadeNoDisco(a));
        // The stored time now equals the disk's, so a second check asks nothing and reports the
        // document as kept.
        EXPECT_TRUE(documentos->verificarModificado());
        EXPECT_EQ(vista->roteiro.perguntas.size(), 1);
    }
}

TEST_F(GerenciadorDocumentosTeste, ArquivoExcluidoPerguntaSeMantem) {
    struct Caso {
        Resposta resposta;
        bool mantido;
    };
    for (const Caso& caso : {Caso{Resposta::SIM, true}, Caso{Resposta::NAO, false}}) {
        comecar();
        const QString a = arquivo("a.pas");
        Documento* documento = documentos->abrir(a);
        // The new document is there to become active if a is closed.
        documentos->novo();
        QFile::remove(a);
        vista->roteiro.respostas = {caso.resposta};
        documentos->ativar(documento, false);
        // The result tells whether the document stays open.
        EXPECT_EQ(documentos->verificarModificado(), caso.mantido);
        EXPECT_EQ(vista->roteiro.perguntas,
                  QStringList{"O arquivo " + a + " foi renomeado ou excluído. \n Deseja manter o arquivo no editor?"});
        EXPECT_EQ(nomes().contains(a), caso.mantido);
        if (!caso.mantido) {
            EXPECT_EQ(ativo(), "Novo1.pas");
            continue;
        }
        // Kept: no check any more, so the question is not asked again.
        EXPECT_EQ(documento->idade, 0);
        EXPECT_TRUE(documentos->verificarModificado());
        EXPECT_EQ(vista->roteiro.perguntas.size(), 1);
    }
}

// ---- Closing -------------------------------------------------------------------

TEST_F(GerenciadorDocumentosTeste, FecharPerguntaSeSalvaQuandoModificado) {
    struct Caso {
        const char* descricao;
        bool modificar;
        QList<Resposta> respostas;
        QStringList salvar;
        std::optional<Resposta> resposta;
        bool fechado;
    };
    const QString salvo = QDir(pasta.path()).filePath("salvo.pas");
    // When the save dialog after a yes is cancelled, the answer is still yes but the document
    // stays; with no change no question is asked, so the result is empty.
    const Caso casos[] = {
        {"unmodified", false, {}, {}, std::nullopt, true},
        {"yes, save as cancelled", true, {Resposta::SIM}, {""}, Resposta::SIM, false},
        {"yes, saved", true, {Resposta::SIM}, {salvo}, Resposta::SIM, true},
        {"no", true, {Resposta::NAO}, {}, Resposta::NAO, true},
        {"cancel", true, {Resposta::CANCELAR}, {}, Resposta::CANCELAR, false},
    };
    for (const Caso& caso : casos) {
        comecar();
        Documento* documento = documentos->novo();
        if (caso.modificar) vista->editar(documento, "program x;\nbegin\nend.\n");
        vista->roteiro.respostas = caso.respostas;
        vista->roteiro.salvar = caso.salvar;
        EXPECT_EQ(documentos->confirmarFechar(documento), caso.resposta) << caso.descricao;
        const QStringList esperadas =
            caso.modificar ? QStringList{"O arquivo Novo1.pas ainda não foi salvo. \n Deseja salvar agora?"}
                           : QStringList{};
        EXPECT_EQ(vista->roteiro.perguntas, esperadas) << caso.descricao;
        if (caso.modificar) {
            EXPECT_EQ(vista->roteiro.tipos.value(0), TipoPergunta::INFORMACAO_SIM_NAO_CANCELAR);
        }
        // Each case has one document, so closed means none left and none active.
        EXPECT_EQ(documentos->quantidade() == 0, caso.fechado) << caso.descricao;
        EXPECT_EQ(documentos->ativo() == nullptr, caso.fechado) << caso.descricao;
    }
}

TEST_F(GerenciadorDocumentosTeste, FecharOAtivoAtivaOQueFicaNoLugar) {
    struct Caso {
        int fechado;
        QString novoAtivo;
        int indiceFechado;
    };
    // Closing the first or the middle tab activates the one that slides into its place; closing
    // the last activates the one before it.
    const Caso casos[] = {{0, "Novo2.pas", 0}, {1, "Novo3.pas", 1}, {2, "Novo2.pas", 2}};
    for (const Caso& caso : casos) {
        comecar();
        for (int i = 0; i < 3; ++i) documentos->novo();
        Documento* fechado = documentos->documento(caso.fechado);
        const QString nome = fechado->nome;
        documentos->ativar(fechado, false);
        // Cleared so that only the close signal is compared.
        eventos.clear();
        documentos->fechar(fechado);
        EXPECT_EQ(ativo(), caso.novoAtivo) << nome.toStdString();
        EXPECT_EQ(eventos, QStringList{"fechado " + nome + " " + QString::number(caso.indiceFechado)});
    }
    // A document that is not the active one leaves it as it was.
    documentos->fechar(documentos->documento(0));
    EXPECT_EQ(ativo(), "Novo2.pas");
    EXPECT_EQ(nomes(), QStringList{"Novo2.pas"});
}

TEST_F(GerenciadorDocumentosTeste, FecharTodosParaNoCancelarEFecharOutrosMantemOAtivo) {
    for (int i = 0; i < 3; ++i) documentos->novo();
    vista->editar(documentos->documento(1), "x");
    // Novo3 (active) closes, Novo2 becomes active and its question is cancelled.
    vista->roteiro.respostas = {Resposta::CANCELAR};
    EXPECT_FALSE(documentos->fecharTodos());
    EXPECT_EQ(nomes(), (QStringList{"Novo1.pas", "Novo2.pas"}));
    EXPECT_EQ(ativo(), "Novo2.pas");

    // The others close around the active one; one kept open (its save did
    // not happen) is passed over.
    documentos->novo();
    documentos->novo();
    // The tabs are Novo1, Novo2, Novo4 and Novo5, so index 3 is Novo5.
    documentos->ativarIndice(3, false);
    vista->editar(documentos->documento(0), "y");
    // Novo1 is asked first: yes, but its save dialog is cancelled, so it stays. Novo2, still
    // edited, gets no and closes, and Novo4 closes without a question.
    vista->roteiro.respostas = {Resposta::SIM, Resposta::NAO};
    vista->roteiro.salvar = {""};
    documentos->fecharOutros();
    EXPECT_EQ(nomes(), (QStringList{"Novo1.pas", "Novo5.pas"}));
    EXPECT_EQ(ativo(), "Novo5.pas");

    // Novo1 is still modified, so one no lets every document close.
    vista->roteiro.respostas = {Resposta::NAO};
    EXPECT_TRUE(documentos->fecharTodos());
    EXPECT_EQ(documentos->quantidade(), 0);
}

// ---- Order ---------------------------------------------------------------------

TEST_F(GerenciadorDocumentosTeste, OrdemDasGuiasEProximoEAnteriorDaoAVolta) {
    for (int i = 0; i < 3; ++i) documentos->novo();
    // The third tab dragged onto the first, one step at a time.
    documentos->mover(2, 1);
    // Starting from 1,2,3: moving the third tab to place one gives 1,3,2, and moving it to place
    // zero gives 3,1,2.
    documentos->mover(1, 0);
    EXPECT_EQ(nomes(), (QStringList{"Novo3.pas", "Novo1.pas", "Novo2.pas"}));
    documentos->mover(0, 3);
    EXPECT_EQ(nomes(), (QStringList{"Novo3.pas", "Novo1.pas", "Novo2.pas"})) << "a place past the end is ignored";

    // Moving tabs leaves Novo3, the last one created, active.
    EXPECT_EQ(ativo(), "Novo3.pas");
    struct Passo {
        bool proximo;
        const char* ativo;
    };
    // Next wraps from the last tab to the first, and previous from the first to the last.
    const Passo passos[] = {{true, "Novo1.pas"}, {true, "Novo2.pas"}, {true, "Novo3.pas"},
                            {false, "Novo2.pas"}, {false, "Novo1.pas"}, {false, "Novo3.pas"}};
    for (const Passo& passo : passos) {
        if (passo.proximo) {
            documentos->proximo();
        } else {
            documentos->anterior();
        }
        EXPECT_EQ(ativo(), passo.ativo);
    }
}

}  // namespace
}  // namespace tabulix
