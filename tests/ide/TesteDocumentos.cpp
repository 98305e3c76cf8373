// The main window's documents: opening (again, in another letter case, over
// the untouched new document, from the command line, not UTF-8), files
// changed or removed on disk, saving, the close questions, closing the IDE,
// dropped files, the tab row, the window list and the arrangements. Every
// question is answered by a script.
#include "ApoioIDE.h"
#include "DialogosRoteiro.h"

#include "ide/InicioIDE.h"
#include "ide/JanelaPrincipal.h"
#include "ide/editor/EditorPascal.h"
#include "ide/editor/JanelaEditor.h"
#include "ide/principal/ConfiguracoesIDE.h"

#include <QAction>
#include <QDateTime>
#include <QDropEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace tabulix {
namespace {

using teste::DialogosRoteiro;

// Default file content for arquivo(), and the text an editor must hold after opening such a file
// unchanged.
const QString PROGRAMA = "program p;\nbegin\n  writeln('oi');\nend.\n";

// Each test gets a new IDE whose main window asks its questions through a DialogosRoteiro. The
// script fields supply the file choices and answers, and the test reads back the questions that
// were asked. Table-driven tests call SetUp and TearDown themselves for each case, and gtest still
// calls both once around the whole test.
class Documentos : public testing::Test {
protected:
    void SetUp() override {
        // Removing the settings file lets every IDE start without recent files or options stored
        // by an earlier test.
        QFile::remove(RegistroConfiguracoes::caminhoArquivo());
        // One IDE at a time: the table-driven cases start a fresh one.
        ide.reset();
        // The IDE already built by gtest's own SetUp is reset just above, so a table case never
        // has two IDEs alive at once.
        ide = std::make_unique<IDE>(OpcoesInicio{0});
        // An empty argument list opens no file from the command line; if the windows are not
        // ready, the rest of SetUp is skipped.
        ASSERT_EQ(ide->iniciar({}), IDE::Inicio::JANELAS_PRONTAS);
        principal = ide->getJanelaPrincipal();
        // The window takes ownership of the service through the moved pointer, and roteiro is only
        // a view of it, valid while that window lives.
        auto servico = std::make_unique<DialogosRoteiro>();
        roteiro = servico.get();
        principal->definirServicoDialogos(std::move(servico));
    }

    void TearDown() override {
        // After a table case's own TearDown, roteiro is null, so gtest's final call skips this
        // check and resets an empty pointer. An answer left over means a question the test
        // expected was never asked.
        if (roteiro) {
            EXPECT_TRUE(roteiro->respostas.isEmpty()) << "answers left over";
        }
        // Nothing asks when the test's IDE goes.
        ide.reset();
        // Cleared after the reset, because the service went with the window.
        roteiro = nullptr;
    }

    // Writes the file into the temporary folder and dates it 100 seconds back. A rewrite made
    // during the test then gets a different modification time, even within the same second as the
    // opening.
    QString arquivo(const QString& nome, const QByteArray& conteudo = PROGRAMA.toUtf8()) {
        const QString caminho = teste::escreverArquivo(pasta, nome, conteudo);
        // An age in the past, so that a later write is seen as a change.
        definirIdade(caminho, QDateTime::currentDateTime().addSecs(-100));
        return caminho;
    }

    // The file must be opened for writing before setFileTime can change it. Like any gtest ASSERT
    // in a void helper, a failure only returns from this helper, and the test goes on.
    static void definirIdade(const QString& caminho, const QDateTime& quando) {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
        ASSERT_TRUE(arquivo.setFileTime(quando, QFileDevice::FileModificationTime));
    }

    // Names in the window's editor order: new documents appear as "NovoN.pas", and opened files as
    // full paths.
    QStringList nomes() const {
        QStringList lista;
        for (JanelaEditor* editor : principal->editores()) lista << editor->nomeArquivo();
        return lista;
    }

    // Tab captions in tab order: the base name of the file, plus "*" while it has unsaved changes.
    QStringList guias() const {
        QStringList lista;
        for (int i = 0; i < principal->guias()->count(); ++i) lista << principal->guias()->tabText(i);
        return lista;
    }

    // Looks the action up by object name; callers use the result directly, so a wrong name gives a
    // null pointer.
    QAction* acao(const char* nome) const { return principal->findChild<QAction*>(nome); }

    // A drag that enters the widget and drops there.
    static void soltar(QWidget* alvo, const QMimeData& dados) {
        // The drop is sent only if the enter event was accepted, since the ASSERT returns from the
        // helper first.
        QDragEnterEvent entrada(QPoint(10, 10), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(alvo, &entrada);
        ASSERT_TRUE(entrada.isAccepted());
        QDropEvent soltura(QPointF(10, 10), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(alvo, &soltura);
    }

    // Types into the document, as the user does.
    static void modificar(JanelaEditor* editor) {
        // Inserting at the caret marks the document modified, which the save and close questions
        // depend on.
        editor->editor()->insert("{x}");
        ASSERT_TRUE(editor->modificado());
    }

    // Selects a tab as a click on it does.
    void selecionarGuia(int indice) { principal->guias()->setCurrentIndex(indice); }

    // SetUp does not renew the folder, so all cases of a table-driven test share it, and arquivo()
    // rewrites the same names.
    QTemporaryDir pasta;
    // Held by pointer so that SetUp can destroy the IDE and build a new one for each table case.
    std::unique_ptr<IDE> ide;
    JanelaPrincipal* principal = nullptr;
    DialogosRoteiro* roteiro = nullptr;
};

TEST_F(Documentos, AbrirDeNovoAtivaOEditorEOutraCaixaEhOutroDocumento) {
    const QString a = arquivo("prog.pas");
    const QString b = arquivo("outro.pas");
    const QString maiusculo = arquivo("PROG.pas", "program maiusculo;\nbegin\nend.\n");
    // One dialog answer is taken per trigger of ActAbrir, in order; the first answer picks two
    // files at once.
    roteiro->abrir = {{a, b}, {a}, {maiusculo}};

    acao("ActAbrir")->trigger();
    EXPECT_EQ(nomes(), (QStringList{a, b}));
    // Of the files picked together, the last one ends up active.
    EXPECT_EQ(principal->caminhoDocumento(), b);

    acao("ActAbrir")->trigger();
    EXPECT_EQ(nomes(), (QStringList{a, b})) << "the open file is activated, not opened twice";
    // Picking an open path again activates its editor and its tab, at index 0 here.
    EXPECT_EQ(principal->caminhoDocumento(), a);
    EXPECT_EQ(principal->guias()->currentIndex(), 0);

    acao("ActAbrir")->trigger();
    // The path comparison respects letter case, so "PROG.pas" becomes a third document with its
    // own text.
    EXPECT_EQ(nomes(), (QStringList{a, b, maiusculo}));
    EXPECT_EQ(principal->editorAtivo()->texto(), "program maiusculo;\nbegin\nend.\n");
    EXPECT_EQ(guias(), (QStringList{"prog.pas", "outro.pas", "PROG.pas"}));
    // The sub-window caption holds the full path, while the tab above holds only "PROG.pas".
    EXPECT_EQ(principal->subJanela(principal->editorAtivo())->windowTitle(), maiusculo);
    EXPECT_TRUE(roteiro->perguntas.isEmpty());
}

TEST_F(Documentos, ONovoIntocadoDaLugarAoArquivoAberto) {
    // First pass: the untouched Novo1.pas is replaced by the opened file. Second pass: once typed
    // into, it stays beside the file.
    for (const bool modificarNovo : {false, true}) {
        // A new IDE for each pass, so both passes start from the single Novo1.pas.
        SetUp();
        const QString a = arquivo("a.pas");
        ASSERT_EQ(nomes(), QStringList{"Novo1.pas"});
        if (modificarNovo) modificar(principal->editorAtivo());
        roteiro->abrir = {{a}};
        acao("ActAbrir")->trigger();
        EXPECT_EQ(nomes(), (modificarNovo ? QStringList{"Novo1.pas", a} : QStringList{a}));
        // The mark is cleared so that the IDE can go in TearDown without a save question.
        if (modificarNovo) principal->editores().first()->definirModificado(false);
        TearDown();
    }
}

TEST_F(Documentos, ArquivoQueFaltaNoDialogoOuNosRecentesEhInformado) {
    const QString a = arquivo("a.pas");
    const QString falta = QDir(pasta.path()).filePath("falta.pas");
    // The missing file comes first in the choice, yet the existing one after it still opens.
    roteiro->abrir = {{falta, a}};
    // One OK for the warning raised from the dialog's choice, and one for the warning raised by
    // opening by name.
    roteiro->respostas = {Resposta::OK, Resposta::OK};
    acao("ActAbrir")->trigger();
    EXPECT_EQ(nomes(), QStringList{a});
    EXPECT_FALSE(principal->abrirArquivoPeloNome(falta));
    EXPECT_EQ(nomes(), QStringList{a});
    // The text is compared exactly as the window builds it.
    const QString aviso = "O arquivo " + falta + " não exite!";
    EXPECT_EQ(roteiro->perguntas, (QStringList{aviso, aviso}));
    EXPECT_EQ(roteiro->tipos.first(), TipoPergunta::INFORMACAO_OK);
}

TEST_F(Documentos, ArquivoQueNaoEhUtf8EhLidoComo1252ESalvoEmUtf8) {
    // These bytes are not valid UTF-8, so reading them as UTF-8 would fail and another decoding
    // has to be used.
    const QString caminho = arquivo("acento.pas", "program a;\nbegin\n  writeln('\xE9\xE7\x80');\nend.\n");
    ASSERT_TRUE(principal->abrirEditor(caminho));
    EXPECT_EQ(principal->editorAtivo()->texto(), "program a;\nbegin\n  writeln('éç€');\nend.\n");
    // The file has a name, so Save writes it without a dialog, and the checks below read back its
    // bytes.
    acao("ActSalvar")->trigger();
    QFile salvo(caminho);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    EXPECT_EQ(salvo.readAll(), QByteArray("program a;\nbegin\n  writeln('\xC3\xA9\xC3\xA7\xE2\x82\xAC');\nend.\n"));
    EXPECT_FALSE(principal->editorAtivo()->modificado());
}

// A file whose own name begins with "Novo", given without its folder, is
// still a file: it is read, and Save writes it without asking for a name.
TEST_F(Documentos, ArquivoChamadoNovoNaLinhaDeComandoEhLido) {
    // A relative name is resolved against the current folder, so the folder is switched only
    // around iniciar and restored at once.
    arquivo("Novo.pas");
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(pasta.path());
    // A second IDE beside the fixture's; it lives only in this test and goes before TearDown.
    IDE outro(OpcoesInicio{0});
    ASSERT_EQ(outro.iniciar({"Novo.pas"}), IDE::Inicio::JANELAS_PRONTAS);
    QDir::setCurrent(anterior);
    JanelaPrincipal* janela = outro.getJanelaPrincipal();
    // The relative "Novo.pas" is stored as the full path in the temporary folder.
    EXPECT_EQ(janela->caminhoDocumento(), QDir(pasta.path()).filePath("Novo.pas"));
    EXPECT_EQ(janela->editorAtivo()->texto(), PROGRAMA);
    EXPECT_EQ(janela->arquivosRecentes().lista()[0], QDir(pasta.path()).filePath("Novo.pas"));
    // The new window gets its own script with no answers; nomesSugeridos stays empty when no save
    // dialog was shown.
    auto servico = std::make_unique<DialogosRoteiro>();
    DialogosRoteiro* semPerguntas = servico.get();
    janela->definirServicoDialogos(std::move(servico));
    modificar(janela->editorAtivo());
    janela->salvar();
    EXPECT_TRUE(semPerguntas->nomesSugeridos.isEmpty());
    EXPECT_FALSE(janela->editorAtivo()->modificado());
}

TEST_F(Documentos, ArquivoModificadoForaPerguntaSeRecarrega) {
    struct Caso {
        Resposta resposta;
        QString textoEsperado;
    };
    // SIM loads the text written on disk, while NAO keeps the text read at opening.
    const Caso casos[] = {{Resposta::SIM, "program novo;\nbegin\nend.\n"}, {Resposta::NAO, PROGRAMA}};
    for (const Caso& caso : casos) {
        SetUp();
        const QString a = arquivo("a.pas");
        const QString b = arquivo("b.pas");
        // abrirEditor keeps the untouched Novo1.pas, so the tabs are Novo1.pas, a and b, and b is
        // active.
        principal->abrirEditor(a);
        principal->abrirEditor(b);
        QFile mudado(a);
        ASSERT_TRUE(mudado.open(QIODevice::WriteOnly | QIODevice::Truncate));
        mudado.write("program novo;\nbegin\nend.\n");
        mudado.close();
        // The file was dated 100 seconds back when opened; the new 10-second age differs from it,
        // so the change is seen.
        definirIdade(a, QDateTime::currentDateTime().addSecs(-10));

        roteiro->respostas = {caso.resposta};
        // Activating a is what compares its file time and asks the question.
        selecionarGuia(1);
        EXPECT_EQ(principal->caminhoDocumento(), a);
        EXPECT_EQ(roteiro->perguntas,
                  QStringList{"O arquivo " + a + " foi modificado externamente. \n Deseja carregar novamente?"});
        EXPECT_EQ(principal->editorAtivo()->texto(), caso.textoEsperado);
        // Either answer adopts the new time: no second question.
        selecionarGuia(2);
        selecionarGuia(1);
        EXPECT_EQ(roteiro->perguntas.size(), 1);
        TearDown();
    }
}

TEST_F(Documentos, ArquivoExcluidoPerguntaSeMantem) {
    struct Caso {
        Resposta resposta;
        bool mantido;
    };
    for (const Caso& caso : {Caso{Resposta::SIM, true}, Caso{Resposta::NAO, false}}) {
        SetUp();
        const QString a = arquivo("a.pas");
        // Tabs become Novo1.pas, a and Novo2.pas, with Novo2.pas active.
        principal->abrirEditor(a);
        principal->novoDocumento();
        QFile::remove(a);
        roteiro->respostas = {caso.resposta};
        selecionarGuia(1);
        EXPECT_EQ(roteiro->perguntas,
                  QStringList{"O arquivo " + a + " foi renomeado ou excluído. \n Deseja manter o arquivo no editor?"});
        EXPECT_EQ(nomes().contains(a), caso.mantido);
        if (caso.mantido) {
            // Kept: the question is not asked again for this editor.
            selecionarGuia(2);
            selecionarGuia(1);
            EXPECT_EQ(roteiro->perguntas.size(), 1);
            // The kept editor's recorded file age is now 0.
            EXPECT_EQ(principal->editorAtivo()->idadeArquivo(), 0);
        } else {
            // NAO closes a's editor, and only the two new documents remain.
            EXPECT_EQ(nomes(), (QStringList{"Novo1.pas", "Novo2.pas"}));
        }
        TearDown();
    }
}

TEST_F(Documentos, SalvarNovoPedeONomeESubstituirPergunta) {
    // "antigo" is the content that must survive the refused replacement.
    const QString existente = arquivo("existe.pas", "antigo");
    const QString novoNome = QDir(pasta.path()).filePath("novo nome.pas");
    JanelaEditor* editor = principal->editorAtivo();
    editor->editor()->setText("program x;\nbegin\nend.\n");
    ASSERT_TRUE(editor->modificado());

    // Cancelled, then refused over an existing file, then saved elsewhere.
    roteiro->salvar = {"", existente, novoNome};
    // The only answer is for the replace question; the cancelled dialog asks nothing.
    roteiro->respostas = {Resposta::NAO};
    acao("ActSalvar")->trigger();
    acao("ActSalvar")->trigger();
    // The question names only the base name, after a leading blank.
    EXPECT_EQ(roteiro->perguntas, QStringList{" Deseja substituir o arquivo existe.pas?"});
    QFile antigo(existente);
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    EXPECT_EQ(antigo.readAll(), "antigo");
    EXPECT_EQ(editor->nomeArquivo(), "Novo1.pas");
    EXPECT_TRUE(editor->modificado());

    acao("ActSalvar")->trigger();
    // Each of the three save dialogs suggested the document's current name.
    EXPECT_EQ(roteiro->nomesSugeridos, (QStringList{"Novo1.pas", "Novo1.pas", "Novo1.pas"}));
    EXPECT_EQ(editor->nomeArquivo(), novoNome);
    EXPECT_FALSE(editor->modificado());
    EXPECT_EQ(guias(), QStringList{"novo nome.pas"});
    EXPECT_EQ(principal->arquivosRecentes().lista()[0], novoNome);
    // The editor's age is the saved file's modification time in whole seconds since the epoch.
    EXPECT_EQ(editor->idadeArquivo(), QFileInfo(novoNome).lastModified().toSecsSinceEpoch());
    QFile salvo(novoNome);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    EXPECT_EQ(salvo.readAll(), "program x;\nbegin\nend.\n");
}

TEST_F(Documentos, FalhaAoGravarEhInformadaEODocumentoContinuaModificado) {
    const QString caminho = arquivo("a.pas");
    principal->abrirEditor(caminho);
    modificar(principal->editorAtivo());
    // The folder is gone: the file cannot be written.
    ASSERT_TRUE(QDir(pasta.path()).removeRecursively());
    // SIM answers the close's save question; OK acknowledges the failure message.
    roteiro->respostas = {Resposta::SIM, Resposta::OK};
    acao("ActFechar")->trigger();
    ASSERT_EQ(roteiro->perguntas.size(), 2);
    EXPECT_EQ(roteiro->perguntas[1], "Não foi possível salvar o arquivo " + caminho + "!");
    // The close stops after the failed save, so the document stays open.
    EXPECT_EQ(nomes(), (QStringList{"Novo1.pas", caminho}));
    EXPECT_TRUE(principal->editorAtivo()->modificado());
    // The mark is cleared so that TearDown closes without asking.
    principal->editorAtivo()->definirModificado(false);
}

TEST_F(Documentos, FecharPerguntaSeSalvaQuandoModificado) {
    struct Caso {
        const char* descricao;
        QList<Resposta> respostas;
        QStringList salvar;
        bool fechado;
    };
    // Only closing with NAO discards the changes. With SIM and a cancelled name dialog, or with
    // CANCELAR, the document stays.
    const Caso casos[] = {
        {"yes, save as cancelled", {Resposta::SIM}, {""}, false},
        {"no", {Resposta::NAO}, {}, true},
        {"cancel", {Resposta::CANCELAR}, {}, false},
    };
    for (const Caso& caso : casos) {
        SetUp();
        modificar(principal->editorAtivo());
        roteiro->respostas = caso.respostas;
        roteiro->salvar = caso.salvar;
        acao("ActFechar")->trigger();
        EXPECT_EQ(roteiro->perguntas,
                  QStringList{"O arquivo Novo1.pas ainda não foi salvo. \n Deseja salvar agora?"})
            << caso.descricao;
        // value(0) yields a default instead of reading past an empty list.
        EXPECT_EQ(roteiro->tipos.value(0), TipoPergunta::INFORMACAO_SIM_NAO_CANCELAR);
        // With Novo1.pas the only document, "closed" means the list of editors is empty.
        EXPECT_EQ(nomes().isEmpty(), caso.fechado) << caso.descricao;
        if (!caso.fechado) principal->editorAtivo()->definirModificado(false);
        TearDown();
    }
}

TEST_F(Documentos, FecharTodosParaNoCancelarEFecharOutrosMantemOAtivo) {
    principal->novoDocumento();
    principal->novoDocumento();
    // Only Novo2.pas, at index 1, is modified.
    modificar(principal->editores()[1]);
    // Novo3 (active) closes, Novo2 becomes active and its question is cancelled.
    roteiro->respostas = {Resposta::CANCELAR};
    // Closing all starts from the active Novo3.pas, which closes without a question. The cancelled
    // question on Novo2.pas stops the run before Novo1.pas.
    acao("ActFecharTodos")->trigger();
    EXPECT_EQ(nomes(), (QStringList{"Novo1.pas", "Novo2.pas"}));
    EXPECT_EQ(principal->caminhoDocumento(), "Novo2.pas");

    principal->novoDocumento();
    // Novo1.pas becomes active, so fecharOutros must close the others.
    selecionarGuia(0);
    modificar(principal->editores()[1]);
    // NAO lets the modified Novo2.pas close without saving.
    roteiro->respostas = {Resposta::NAO};
    principal->fecharOutros();
    EXPECT_EQ(nomes(), QStringList{"Novo1.pas"});
    EXPECT_EQ(principal->caminhoDocumento(), "Novo1.pas");
}

TEST_F(Documentos, FecharOIdeComDoisModificadosRespondendoNaoATudo) {
    principal->novoDocumento();
    for (JanelaEditor* editor : principal->editores()) modificar(editor);
    // Two NAO answers for the documents, and the third for the closing question that comes after
    // them.
    roteiro->respostas = {Resposta::NAO, Resposta::NAO, Resposta::NAO};
    // close() returns false because refusing the last question keeps the window, although the
    // documents have already gone.
    EXPECT_FALSE(principal->close());
    EXPECT_TRUE(principal->isVisible());
    EXPECT_TRUE(principal->editores().isEmpty());
    EXPECT_EQ(roteiro->perguntas.last(), "Deseja fechar o Tabulix?");
    EXPECT_EQ(roteiro->tipos.last(), TipoPergunta::AVISO_SIM_NAO);
    // Without editors the tab row, the left bar and the document commands go.
    EXPECT_FALSE(principal->guias()->isVisible());
    EXPECT_FALSE(principal->findChild<QWidget*>("barraBotoesEditor")->isVisible());
    for (const char* nome : {"ActSalvar", "ActExecutar", "ActCompilar", "ActCascata", "ActEstiloModerno"})
        EXPECT_FALSE(acao(nome)->isEnabled()) << nome;
    EXPECT_EQ(principal->textoStatus(0), " ");
    EXPECT_EQ(principal->textoStatus(1), " ");

    // Cancel on a document stops the close before the last question.
    principal->novoDocumento();
    modificar(principal->editorAtivo());
    roteiro->respostas = {Resposta::CANCELAR};
    // The cancelled save question ends the close, so "Deseja fechar o Tabulix?" is not asked this
    // time.
    EXPECT_FALSE(principal->close());
    EXPECT_EQ(roteiro->perguntas.last(), "O arquivo Novo3.pas ainda não foi salvo. \n Deseja salvar agora?");
    principal->editorAtivo()->definirModificado(false);
}

TEST_F(Documentos, ArquivosSoltosAbremSeForemPas) {
    // The extension check ignores letter case, so "a.PAS" opens while "c.txt" is skipped.
    const QString a = arquivo("a.PAS");
    const QString b = arquivo("b.pas");
    const QString c = arquivo("c.txt");
    QMimeData dados;
    dados.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl::fromLocalFile(c)});
    soltar(principal, dados);
    EXPECT_EQ(nomes(), (QStringList{"Novo1.pas", a, b}));
    // Dropping leaves the recent-files count at 0.
    EXPECT_EQ(principal->arquivosRecentes().usados(), 0);

    // Dropped on an editor's text, the files open too instead of becoming text.
    const QString d = arquivo("d.pas");
    QMimeData outros;
    outros.setUrls({QUrl::fromLocalFile(d)});
    // b, the last file dropped, is the active editor.
    JanelaEditor* editorB = principal->editorAtivo();
    soltar(editorB->editor()->viewport(), outros);
    EXPECT_EQ(nomes(), (QStringList{"Novo1.pas", a, b, d}));
    EXPECT_EQ(editorB->texto(), PROGRAMA);
}

TEST_F(Documentos, ArrastarATerceiraGuiaParaAPrimeira) {
    principal->novoDocumento();
    principal->novoDocumento();
    QTabBar* guiasIde = principal->guias();
    // A known width gives the three tabs rectangles to aim the drag at.
    guiasIde->resize(600, guiasIde->sizeHint().height());
    const QPoint origem = guiasIde->tabRect(2).center();
    const QPoint destino = guiasIde->tabRect(0).center();
    QTest::mousePress(guiasIde, Qt::LeftButton, {}, origem);
    // Ten steps along the straight line; step 5, for example, is halfway, origem + (destino -
    // origem) * 5 / 10.
    for (int passo = 1; passo <= 10; ++passo)
        QTest::mouseMove(guiasIde, origem + (destino - origem) * passo / 10);
    QTest::mouseRelease(guiasIde, Qt::LeftButton, {}, destino);
    EXPECT_EQ(guias(), (QStringList{"Novo3.pas", "Novo1.pas", "Novo2.pas"}));
    // The editor order follows the tab order, so tab i keeps showing editor i.
    EXPECT_EQ(nomes(), (QStringList{"Novo3.pas", "Novo1.pas", "Novo2.pas"}));
    EXPECT_EQ(guiasIde->currentIndex(), 0);
    EXPECT_EQ(principal->caminhoDocumento(), "Novo3.pas");

    // Tab i shows editor i: selecting a tab activates its editor.
    selecionarGuia(2);
    EXPECT_EQ(principal->caminhoDocumento(), "Novo2.pas");
    // The close button of a tab closes that tab's document.
    guiasIde->tabCloseRequested(1);
    EXPECT_EQ(nomes(), (QStringList{"Novo3.pas", "Novo2.pas"}));
}

TEST_F(Documentos, ProximaEAnteriorDaoAVolta) {
    // With one document there is nothing to step to.
    EXPECT_FALSE(acao("btEditorProxEditor")->isEnabled());
    principal->novoDocumento();
    principal->novoDocumento();
    EXPECT_TRUE(acao("btEditorProxEditor")->isEnabled());
    struct Passo {
        const char* botao;
        const char* ativo;
    };
    // The order is Novo1.pas, Novo2.pas, Novo3.pas, with Novo3.pas active. Next from the last
    // wraps to Novo1.pas, and previous from Novo1.pas wraps back to Novo3.pas.
    const Passo passos[] = {{"btEditorProxEditor", "Novo1.pas"},
                            {"btEditorProxEditor", "Novo2.pas"},
                            {"btEditorPrevEditor", "Novo1.pas"},
                            {"btEditorPrevEditor", "Novo3.pas"}};
    for (const Passo& passo : passos) {
        acao(passo.botao)->trigger();
        EXPECT_EQ(principal->caminhoDocumento(), passo.ativo) << passo.botao;
        EXPECT_EQ(principal->guias()->currentIndex(), nomes().indexOf(passo.ativo));
    }
    // The keys the buttons' hints promise, typed in the editor: Ctrl+PageUp
    // is the next window, Ctrl+PageDown the one before.
    principal->show();
    principal->activateWindow();
    ASSERT_TRUE(teste::esperarAte([&] { return principal->isActiveWindow(); }));
    // The sequence starts from Novo3.pas, where the loop above left it, so the first PageUp wraps
    // to Novo1.pas.
    const std::pair<int, const char*> teclas[] = {
        {Qt::Key_PageUp, "Novo1.pas"}, {Qt::Key_PageUp, "Novo2.pas"}, {Qt::Key_PageDown, "Novo1.pas"}};
    for (const auto& [tecla, ativo] : teclas) {
        QTest::keyClick(principal->editorAtivo()->editor(), static_cast<Qt::Key>(tecla), Qt::ControlModifier);
        EXPECT_EQ(principal->caminhoDocumento(), ativo) << tecla;
    }
    // Closing two unmodified documents asks nothing and leaves one, which turns the button off
    // again.
    principal->fechar();
    principal->fechar();
    EXPECT_FALSE(acao("btEditorProxEditor")->isEnabled());
}

TEST_F(Documentos, ListaDeJanelasNoMenuDoEditor) {
    const QString a = arquivo("a.pas");
    principal->abrirEditor(a);
    QMenu* menu = principal->findChild<QMenu*>("PopupEditor");
    ASSERT_NE(menu, nullptr);
    QStringList itens;
    for (QAction* item : menu->actions()) itens << (item->isSeparator() ? "-" : item->text());
    // Fixed commands, then a separator, then one entry per open document in editor order.
    EXPECT_EQ(itens, (QStringList{"Recortar", "Copiar", "Colar", "-", "Identar Código", "Comentar Código", "-",
                                  "Compilar Programa", "Executar Programa", "-", "Adicionar BreakPoint",
                                  "Executar Passo a Passo", "-", "Fechar", "-", "Novo1.pas", a}));
    // Index 15 is the first window entry, "Novo1.pas"; the list has 17 items.
    menu->actions()[15]->trigger();
    EXPECT_EQ(principal->caminhoDocumento(), "Novo1.pas");
    EXPECT_EQ(principal->guias()->currentIndex(), 0);
    // Closing the active Novo1.pas removes its entry: 16 items, ending with a.
    principal->fechar();
    EXPECT_EQ(menu->actions().last()->text(), a);
    EXPECT_EQ(menu->actions().size(), 16);
}

// Maximised children lie under the tab row without a frame of their own;
// arranged ones get it back.
TEST_F(Documentos, MoldurasEArranjos) {
    principal->novoDocumento();
    QMdiSubWindow* primeira = principal->subJanela(principal->editores()[0]);
    QMdiSubWindow* segunda = principal->subJanela(principal->editores()[1]);
    // The newest editor opens maximised and without a frame.
    EXPECT_TRUE(segunda->isMaximized());
    EXPECT_TRUE(segunda->windowFlags().testFlag(Qt::FramelessWindowHint));

    acao("ActLadoLado")->trigger();
    EXPECT_FALSE(primeira->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(segunda->isMaximized());
    EXPECT_EQ(primeira->geometry().top(), segunda->geometry().top());
    // Side by side: same top edge, with the first window wholly to the left of the second.
    EXPECT_LT(primeira->geometry().right(), segunda->geometry().left());

    acao("ActDividirHorizontalmente")->trigger();
    EXPECT_EQ(primeira->geometry().left(), segunda->geometry().left());
    EXPECT_LT(primeira->geometry().bottom(), segunda->geometry().top());

    acao("ActCascata")->trigger();
    EXPECT_LT(primeira->geometry().top(), segunda->geometry().top());
    // Framed windows show the IDE's icon, not the toolkit's.
    ASSERT_FALSE(principal->windowIcon().isNull());
    for (QMdiSubWindow* sub : {primeira, segunda})
        EXPECT_EQ(sub->windowIcon().pixmap(16).toImage(), principal->windowIcon().pixmap(16).toImage());
    EXPECT_FALSE(segunda->windowFlags().testFlag(Qt::FramelessWindowHint));

    // The close box of an arranged window closes its document.
    primeira->close();
    EXPECT_EQ(nomes(), QStringList{"Novo2.pas"});

    // Activated with true, the remaining window is back to maximised and frameless.
    principal->ativarEditor(principal->editores()[0], true);
    EXPECT_TRUE(segunda->isMaximized());
    EXPECT_TRUE(segunda->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(Documentos, PaineisDeStatusEComandosDoDocumento) {
    // The new document's caret sits on the third line, at the fourth position.
    EXPECT_EQ(principal->textoStatus(0), " Linha 3 : Posição 4");
    EXPECT_EQ(principal->textoStatus(1), "CRTL+ESPAÇO para templates");
    EXPECT_EQ(principal->textoStatus(2),
              "Cursor na palavra + F1 abre ajuda | Clicar na palavra + CRTL abre declaração da função");
    EXPECT_TRUE(acao("ActSalvar")->isEnabled());
    EXPECT_TRUE(principal->guias()->isVisible());
    EXPECT_TRUE(principal->findChild<QWidget*>("barraBotoesEditor")->isVisible());
    int linha = 0;
    int coluna = 0;
    // On the empty line, at column 4, past its two blanks: what is typed
    // there follows three blanks.
    JanelaEditor* novo = principal->editorAtivo();
    novo->editor()->getCursorPosition(&linha, &coluna);
    EXPECT_EQ(linha, 2);
    EXPECT_EQ(coluna + novo->editor()->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0UL), 3);
    QTest::keyClicks(novo->editor(), "x");
    // Typing there fills the virtual space with real blanks: three, then "x".
    EXPECT_EQ(novo->editor()->text(2), "   x\n");

    // The first panel follows the document whose tab is chosen.
    principal->novoDocumento();
    principal->editorAtivo()->irParaLinha(2, 3);
    EXPECT_EQ(principal->textoStatus(0), " Linha 2 : Posição 3");
    selecionarGuia(0);
    // Novo1.pas keeps its own caret, now after the "x" at 0-based column 4, so "Posição 5".
    EXPECT_EQ(principal->textoStatus(0), " Linha 3 : Posição 5");
    selecionarGuia(1);
    EXPECT_EQ(principal->textoStatus(0), " Linha 2 : Posição 3");

    // The long part of a hint goes to the third panel.
    QStatusTipEvent dica("Salvar o arquivo atual");
    QCoreApplication::sendEvent(principal, &dica);
    EXPECT_EQ(principal->textoStatus(2), "Salvar o arquivo atual");
}

// Unsaved changes show on the tab and, through the caption of the maximised
// editor, on the main window's title; saving takes the mark away.
TEST_F(Documentos, MarcaDeAlteracoesNaGuiaENoTitulo) {
    const QString a = arquivo("a.pas");
    // Closing Novo1.pas leaves a as the only, maximised editor.
    principal->fechar();
    ASSERT_TRUE(principal->abrirEditor(a));
    // The window title is the IDE's caption followed by the maximised editor's caption in
    // brackets.
    const QString titulo = "Tabulix versão 6.0.3.1 - [" + a + "]";
    EXPECT_EQ(guias(), QStringList{"a.pas"});
    EXPECT_EQ(principal->windowTitle(), titulo);
    modificar(principal->editorAtivo());
    EXPECT_EQ(guias(), QStringList{"a.pas*"});
    // The unsaved mark goes inside the brackets, after the path.
    EXPECT_EQ(principal->windowTitle(), "Tabulix versão 6.0.3.1 - [" + a + "*]");
    principal->salvar();
    EXPECT_EQ(guias(), QStringList{"a.pas"});
    EXPECT_EQ(principal->windowTitle(), titulo);

    // Arranged windows show their own captions; without editors the title is the IDE's.
    acao("ActCascata")->trigger();
    EXPECT_EQ(principal->windowTitle(), "Tabulix versão 6.0.3.1");
    principal->fechar();
    EXPECT_EQ(principal->windowTitle(), "Tabulix versão 6.0.3.1");
}

// When the application is minimised as a whole, the main window is minimised with it.
TEST_F(Documentos, AplicacaoMinimizadaMinimizaAJanela) {
    // The window is shown first, so that it has a normal state to leave.
    principal->show();
    ASSERT_FALSE(principal->isMinimized());
    // Emitting the application's state signal directly stands in for the platform hiding the whole
    // application; the check follows at once.
    QMetaObject::invokeMethod(qGuiApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationHidden));
    EXPECT_TRUE(principal->isMinimized());
}

}  // namespace
}  // namespace tabulix
