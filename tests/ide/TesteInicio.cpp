// Start-up: the command-line path, the banner on the console, the splash,
// the usage text for a path that names nothing.
#include "ApoioIDE.h"

#include "ide/InicioIDE.h"
#include "ide/JanelaConsole.h"
#include "ide/JanelaPrincipal.h"
#include "ide/editor/JanelaEditor.h"
#include "ide/principal/ServicoDialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QMessageBox>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

using teste::esperarAte;
using teste::linhaTela;

// The three bytes that open the banner and the "Inicializando..." line, compared as raw bytes,
// just as the console screen holds them.
const std::string BLOCOS = "\xDB\xDB\xDB";

// The arguments are joined with blanks into one path. An empty list or a single empty argument
// gives no path. An argument that begins with a quote loses its first and last characters, so
// "\"abc.pas" becomes "abc.pa".
TEST(LinhaComandoIDE, TodoOTextoEhUmCaminho) {
    struct Caso {
        QStringList argumentos;
        std::optional<QString> esperado;
    };
    const Caso casos[] = {
        {{}, std::nullopt},
        {{QString()}, std::nullopt},
        {{"prog.pas"}, "prog.pas"},
        // A path with blanks split by the shell is joined again.
        {{"meus", "programas/a.pas"}, "meus programas/a.pas"},
        {{"\"meus programas/a.pas\""}, "meus programas/a.pas"},
        // The first and last characters go, whatever the last one is.
        {{"\"abc.pas"}, "abc.pa"},
        {{"\"\""}, ""},
        {{"a\"b.pas\""}, "a\"b.pas\""},
    };
    // The arguments are joined with '|' in the message, so a blank inside one argument can be told
    // apart from a split between two.
    for (const Caso& caso : casos)
        EXPECT_EQ(arquivoLinhaComando(caso.argumentos), caso.esperado) << caso.argumentos.join('|').toStdString();
}

TEST(InicioIDE, FaixaNoConsoleApresentacaoEDocumentoNovo) {
    IDE ide(OpcoesInicio{0});
    TelaConsole& tela = ide.getConsole().getTela();
    // What the console shows while the splash counts.
    std::string linhaFaixa;
    std::string linhaInicializando;
    // Runs on the first turn of the event loop that iniciar drives while the splash counts. That
    // is the only moment rows 3 and 5 can be read, because the console is cleared before iniciar
    // returns.
    QTimer::singleShot(0, [&] {
        linhaFaixa = linhaTela(tela, 3);
        linhaInicializando = linhaTela(tela, 5);
    });
    ASSERT_EQ(ide.iniciar({}), IDE::Inicio::JANELAS_PRONTAS);
    EXPECT_EQ(linhaFaixa, " " + BLOCOS + " Tabulix 6.0.3.1");
    // rfind at position 0 only tests that the line begins with the banner and the word, so
    // whatever follows on the row is free.
    EXPECT_EQ(linhaInicializando.rfind(" " + BLOCOS + " Inicializando...", 0), 0u) << linhaInicializando;

    // The splash reached its final count and its progress of 98, then hid itself before the main
    // window came up.
    EXPECT_EQ(ide.getApresentacao()->contagem(), JanelaApresentacao::CONTAGEM_FINAL);
    EXPECT_EQ(ide.getApresentacao()->progresso(), 98);
    EXPECT_FALSE(ide.getApresentacao()->isVisible());

    // Cleared, with the banner again on the next-to-last row shown.
    const int32_t penultima = ide.getConsole().linhasTelaConsole() - 2;
    for (int32_t linha = 0; linha < tela.linhas(); ++linha)
        EXPECT_EQ(linhaTela(tela, linha), linha == penultima ? " " + BLOCOS + " Tabulix 6.0.3.1" : "") << linha;
    {
        // The cell is read under the screen's lock, held only for this block.
        const std::lock_guard trava(tela.trava());
        // Column 1 is the first block after the leading blank; the banner is drawn in attribute
        // 10.
        EXPECT_EQ(tela.celula(1, penultima).atributo, 10);
    }

    JanelaPrincipal* principal = ide.getJanelaPrincipal();
    ASSERT_NE(principal, nullptr);
    EXPECT_TRUE(principal->isVisible());
    EXPECT_EQ(principal->windowTitle(), "Tabulix versão 6.0.3.1 - [Novo1.pas]");
    EXPECT_EQ(principal->caminhoDocumento(), "Novo1.pas");
    // With no path given, the new document holds the starting program text.
    EXPECT_EQ(principal->editorAtivo()->texto(), "Program Kvyn ;\nBegin\n  \nEnd.");
    EXPECT_EQ(ide.getJanelaConsole().windowTitle(), "Tabulix Console");
}

TEST(InicioIDE, ApresentacaoImprimeVinteECincoPontos) {
    int pontos = 0;
    // The callback runs once per dot the splash prints; 25 calls are expected by the time exec
    // returns.
    JanelaApresentacao apresentacao([&] { ++pontos; }, 0);
    apresentacao.exec();
    EXPECT_EQ(pontos, 25);
    EXPECT_EQ(apresentacao.progresso(), 98);
}

// The labels lie where the splash's picture leaves room for them: the
// version under the picture's right end, above the gauge.
TEST(InicioIDE, ApresentacaoMostraAVersaoSobreOMedidor) {
    JanelaApresentacao apresentacao([] {}, 0);
    apresentacao.exec();
    auto* versao = apresentacao.findChild<QLabel*>("Label2");
    ASSERT_NE(versao, nullptr);
    EXPECT_EQ(versao->text(), "Versão 6.0.3.1");
    EXPECT_EQ(versao->pos(), QPoint(186, 75));
    EXPECT_EQ(versao->font().family(), "Comic Sans MS");
    EXPECT_TRUE(versao->font().bold());
}

// The path holds a blank and comes wrapped in quotes. The quotes are stripped, and the file text
// is kept byte for byte, the non-ASCII letter and the final newline included.
TEST(InicioIDE, AbreOArquivoDaLinhaDeComando) {
    QTemporaryDir pasta;
    const QString caminho = teste::escreverArquivo(pasta, "meu prog.pas", "program p;\nbegin\n  writeln('é');\nend.\n");
    IDE ide(OpcoesInicio{0});
    ASSERT_EQ(ide.iniciar({"\"" + caminho + "\""}), IDE::Inicio::JANELAS_PRONTAS);
    EXPECT_EQ(ide.getJanelaPrincipal()->caminhoDocumento(), caminho);
    EXPECT_EQ(ide.getJanelaPrincipal()->editorAtivo()->texto(), "program p;\nbegin\n  writeln('é');\nend.\n");
}

// A folder is no file to open. Start-up still ends with the windows ready, a new document and
// exactly one message naming the folder.
TEST(InicioIDE, PastaNaLinhaDeComandoViraMensagemEDocumentoNovo) {
    QTemporaryDir pasta;
    IDE ide(OpcoesInicio{0});
    ASSERT_EQ(ide.iniciar({pasta.path()}), IDE::Inicio::JANELAS_PRONTAS);
    EXPECT_EQ(ide.getJanelaPrincipal()->caminhoDocumento(), "Novo1.pas");
    QListWidget* mensagens = ide.getJanelaPrincipal()->listaMensagens();
    ASSERT_EQ(mensagens->count(), 1);
    EXPECT_EQ(mensagens->item(0)->text(), " => Não foi possível abrir o arquivo '" + pasta.path() + "'!");
}

TEST(InicioIDE, CaminhoInexistenteMostraOUsoEEsperaUmaTecla) {
    // The second argument is a pair of quotes, which reduces to an empty path, as in the
    // command-line cases.
    for (const QString& argumento : {QString("/nao/existe/prog.pas"), QString("\"\"")}) {
        IDE ide(OpcoesInicio{0});
        bool teclou = false;
        // iniciar blocks on the usage text until a key comes. The timer types X into the console
        // window after 50 ms, and teclou shows that iniciar returned only after that.
        QTimer::singleShot(50, [&] {
            teclou = true;
            QTest::keyClick(&ide.getJanelaConsole(), Qt::Key_X);
        });
        EXPECT_EQ(ide.iniciar({argumento}), IDE::Inicio::USO);
        EXPECT_TRUE(teclou) << "the usage text must wait for a key";
        EXPECT_EQ(linhaTela(ide.getConsole().getTela(), 0), "Uso: kvyn arquivo.pas");
        // With the usage text shown, no main window is ever built.
        EXPECT_EQ(ide.getJanelaPrincipal(), nullptr);
    }
}

// Qt's own dialogs speak Portuguese in the IDE: the buttons of a question
// and the labels and buttons of the file dialogs.
TEST(InicioIDE, DialogosDoQtEmPortugues) {
    IDE ide{OpcoesInicio{0}};
    ASSERT_EQ(ide.iniciar({}), IDE::Inicio::JANELAS_PRONTAS);
    ServicoDialogos dialogos;

    QStringList botoes;
    // The question is modal, so this runs inside its own event loop. It collects the button texts
    // and clicks No, which lets perguntar return NAO.
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        for (QAbstractButton* botao : caixa->buttons()) botoes << botao->text();
        caixa->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogos.perguntar(ide.getJanelaPrincipal(), TipoPergunta::AVISO_SIM_NAO, "Deseja fechar o Tabulix?"),
              Resposta::NAO);
    // Sorted so that the order in which the platform lays out the buttons does not matter.
    botoes.sort();
    EXPECT_EQ(botoes, (QStringList{"&Não", "&Sim"}));

    struct Caso {
        std::function<void()> abrir;
        QString botaoAceitar;
    };
    const Caso casos[] = {
        {[&] { dialogos.escolherArquivosAbrir(ide.getJanelaPrincipal()); }, "&Abrir"},
        {[&] { dialogos.escolherArquivoSalvar(ide.getJanelaPrincipal(), "Novo1.pas"); }, "&Salvar"},
    };
    for (const Caso& caso : casos) {
        QStringList textos;
        // The file dialog is found as the active modal widget and read through Qt's object names.
        // Rejecting it lets the opening call return.
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            auto* caixaBotoes = dialogo->findChild<QDialogButtonBox*>("buttonBox");
            textos << dialogo->findChild<QLabel*>("lookInLabel")->text()
                   << dialogo->findChild<QLabel*>("fileNameLabel")->text()
                   << caixaBotoes->button(QDialogButtonBox::Cancel)->text();
            // The accept button is found by its role, since its text is the part that differs
            // between the open and save cases.
            for (QAbstractButton* botao : caixaBotoes->buttons())
                if (caixaBotoes->buttonRole(botao) == QDialogButtonBox::AcceptRole) textos << botao->text();
            dialogo->reject();
        });
        caso.abrir();
        EXPECT_EQ(textos, (QStringList{"Procurar em:", "&Nome do arquivo:", "Cancelar", caso.botaoAceitar}));
    }
}

}  // namespace
}  // namespace tabulix
