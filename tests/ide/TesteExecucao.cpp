// Compiling and running from the IDE: the program runs in the console window
// on a worker thread, reads what is typed there, stops on Ctrl+C, and the
// main window keeps answering and refuses a second run meanwhile.
#include "ApoioIDE.h"
#include "DialogosRoteiro.h"
#include "TecladoIDE.h"

#include "ide/DialogoParametros.h"
#include "ide/InicioIDE.h"
#include "ide/JanelaConsole.h"
#include "ide/JanelaPrincipal.h"
#include "ide/editor/EditorPascal.h"
#include "ide/editor/JanelaEditor.h"
#include "vm/EstadoExecucao.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tabulix {
namespace {

using teste::esperarAte;
using teste::linhaTela;
using teste::telaContem;
using teste::teclar;

const QString INTERRUPCAO = " => A execução do programa foi interrompida pelo usuário!";

class ExecucaoIDE : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ide.iniciar({}), IDE::Inicio::JANELAS_PRONTAS);
        principal = ide.getJanelaPrincipal();
        executar = principal->findChild<QAction*>("ActExecutar");
        compilar = principal->findChild<QAction*>("ActCompilar");
        ASSERT_NE(executar, nullptr);
        ASSERT_NE(compilar, nullptr);
    }

    void iniciarExecucao(const QString& fonte) {
        principal->editorAtivo()->definirTexto(fonte);
        executar->trigger();
    }

    bool esperarResultado() {
        QSignalSpy exibido(principal, &JanelaPrincipal::resultadoExibido);
        return !principal->getControlador().ocupado() || exibido.wait(10000);
    }

    QStringList mensagens() const {
        QStringList itens;
        for (int i = 0; i < principal->listaMensagens()->count(); ++i) itens << principal->listaMensagens()->item(i)->text();
        return itens;
    }

    IDE ide{OpcoesInicio{0}};
    JanelaPrincipal* principal = nullptr;
    QAction* executar = nullptr;
    QAction* compilar = nullptr;
};

TEST_F(ExecucaoIDE, ProgramaLeOQueSeDigitaNoConsoleEEscreve) {
    iniciarExecucao("program ola;\nvar nome: string; n: integer;\nbegin\n  write('Seu nome: ');\n  readln(nome);\n"
                    "  readln(n);\n  writeln('Ola, ', nome, '! ', n * 2);\nend.");
    TelaConsole& tela = ide.getConsole().getTela();
    ASSERT_TRUE(esperarAte([&] {
        return linhaTela(tela, 0) == "Seu nome:" && ide.getJanelaConsole().windowTitle() != JanelaConsole::TITULO;
    }));
    EXPECT_EQ(ide.getJanelaConsole().windowTitle(), JanelaConsole::TITULO_EXECUCAO);
    EXPECT_FALSE(executar->isEnabled());
    EXPECT_FALSE(compilar->isEnabled());

    // Typed keys are echoed; Backspace erases the last one.
    QTest::keyClicks(&ide.getJanelaConsole(), "Anx");
    QTest::keyClick(&ide.getJanelaConsole(), Qt::Key_Backspace);
    QTest::keyClick(&ide.getJanelaConsole(), Qt::Key_A);
    QTest::keyClick(&ide.getJanelaConsole(), Qt::Key_Return);
    QTest::keyClicks(&ide.getJanelaConsole(), "21");
    QTest::keyClick(&ide.getJanelaConsole(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(esperarResultado());

    EXPECT_EQ(linhaTela(tela, 0), "Seu nome: Ana");
    EXPECT_EQ(linhaTela(tela, 1), "21");
    EXPECT_EQ(linhaTela(tela, 2), "Ola, Ana! 42");
    // A run that ends well leaves the banner on the last row shown.
    EXPECT_EQ(linhaTela(tela, ide.getConsole().linhasTelaConsole() - 1), " \xDB\xDB\xDB Tabulix 6.0.3.1");
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
    EXPECT_EQ(ide.getJanelaConsole().windowTitle(), JanelaConsole::TITULO);
    EXPECT_TRUE(executar->isEnabled());
    EXPECT_TRUE(compilar->isEnabled());
}

// A bare readln ends the line a read left without taking a key of the next
// line; the closing one, with nothing left, waits for a key.
TEST_F(ExecucaoIDE, ReadlnDepoisDeReadTerminaALinhaSemTomarUmaTecla) {
    iniciarExecucao("program resto;\nvar a: integer; s: string;\nbegin\n  write('a? '); read(a); readln;\n"
                    "  write('s? '); readln(s);\n  writeln('s=', s, '.');\n  readln;\nend.");
    TelaConsole& tela = ide.getConsole().getTela();
    ASSERT_TRUE(esperarAte([&] { return linhaTela(tela, 0) == "a?"; }));
    QTest::keyClicks(&ide.getJanelaConsole(), "12");
    QTest::keyClick(&ide.getJanelaConsole(), Qt::Key_Return);
    QTest::keyClicks(&ide.getJanelaConsole(), "abc");
    QTest::keyClick(&ide.getJanelaConsole(), Qt::Key_Return);
    ASSERT_TRUE(esperarAte([&] { return linhaTela(tela, 2).rfind("s=", 0) == 0; }));
    EXPECT_EQ(linhaTela(tela, 1), "s? abc");
    EXPECT_EQ(linhaTela(tela, 2), "s=abc.");
    EXPECT_TRUE(principal->getControlador().ocupado());  // the closing readln waits
    QTest::keyClick(&ide.getJanelaConsole(), Qt::Key_Space);
    ASSERT_TRUE(esperarResultado());
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
}

TEST_F(ExecucaoIDE, CtrlCInterrompeEAJanelaContinuaRespondendo) {
    const QString programas[] = {
        "program laco;\nvar i: integer;\nbegin\n  i := 0;\n  while true do\n    i := i + 1;\nend.",
        "program espera;\nvar s: string;\nbegin\n  readln(s);\n  writeln('nao chega');\nend.",
        "program pausa;\nuses crt;\nbegin\n  delay(60000);\nend.",
    };
    for (const QString& programa : programas) {
        iniciarExecucao(programa);
        ASSERT_TRUE(esperarAte([] { return execucao.estadoExecucao.load(); }));
        // The GUI thread goes on: a timer fires again and again during the run.
        int disparos = 0;
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, [&] { ++disparos; });
        relogio.start(5);
        QTest::qWait(1000);
        EXPECT_GE(disparos, 10) << programa.toStdString();
        EXPECT_TRUE(principal->getControlador().ocupado());

        // A second run is refused while this one goes on.
        EXPECT_FALSE(executar->isEnabled());
        executar->trigger();
        principal->compilar();

        QTest::keyClick(&ide.getJanelaConsole(), Qt::Key_C, Qt::ControlModifier);
        ASSERT_TRUE(esperarResultado()) << programa.toStdString();
        EXPECT_TRUE(mensagens().contains(INTERRUPCAO)) << mensagens().join('\n').toStdString();
        EXPECT_FALSE(telaContem(ide.getConsole().getTela(), "nao chega"));
        EXPECT_TRUE(executar->isEnabled());
    }
}

TEST_F(ExecucaoIDE, CompilarInformaOErroOuOSucesso) {
    principal->editorAtivo()->definirTexto("program certo;\nbegin\n  writeln('executou');\nend.");
    compilar->trigger();
    ASSERT_TRUE(esperarResultado());
    EXPECT_EQ(mensagens(), QStringList{"O arquivo 'Novo1.pas' foi compilado com sucesso!"});
    EXPECT_FALSE(telaContem(ide.getConsole().getTela(), "executou"));

    // A compile error on the run road: the message, and the program never runs.
    principal->editorAtivo()->definirTexto("program errado;\nbegin\n  writeln('executou')\n  writeln(2);\nend.");
    executar->trigger();
    ASSERT_TRUE(esperarResultado());
    ASSERT_FALSE(mensagens().isEmpty());
    EXPECT_TRUE(mensagens().first().startsWith(" => Erro sintático na linha 3")) << mensagens().join('\n').toStdString();
    int linha = -1;
    int coluna = -1;
    principal->editorAtivo()->editor()->getCursorPosition(&linha, &coluna);
    EXPECT_EQ(linha, 2);
    EXPECT_FALSE(telaContem(ide.getConsole().getTela(), "executou"));
    EXPECT_EQ(ide.getJanelaConsole().windowTitle(), JanelaConsole::TITULO);
    EXPECT_TRUE(executar->isEnabled());
}

// The message list shows its items in navy bold on light blue, so an error
// under a tall editor catches the eye.
TEST_F(ExecucaoIDE, ListaDeMensagensEmAzulMarinhoNegritoSobreAzulClaro) {
    principal->editorAtivo()->definirTexto("program errado;\nbegin\n  x := 1;\nend.");
    compilar->trigger();
    ASSERT_TRUE(esperarResultado());
    QListWidget* lista = principal->listaMensagens();
    ASSERT_TRUE(lista->isVisible());
    ASSERT_FALSE(mensagens().isEmpty());
    const QColor fundo(0xDD, 0xDD, 0xFF);
    const QColor letras(0x00, 0x00, 0x80);
    EXPECT_EQ(lista->palette().color(QPalette::Base), fundo);
    EXPECT_EQ(lista->palette().color(QPalette::Text), letras);
    EXPECT_TRUE(lista->font().bold());

    // As drawn: the ground below the items, and the first item's letters.
    ASSERT_TRUE(esperarAte([lista] { return lista->viewport()->height() > 0; }));
    const QImage imagem = lista->viewport()->grab().toImage();
    EXPECT_EQ(imagem.pixelColor(imagem.width() - 2, imagem.height() - 2), fundo);
    const QRect item = lista->visualItemRect(lista->item(0)).intersected(imagem.rect());
    bool letraNaCor = false;
    for (int y = item.top(); y <= item.bottom() && !letraNaCor; ++y)
        for (int x = item.left(); x <= item.right() && !letraNaCor; ++x) letraNaCor = imagem.pixelColor(x, y) == letras;
    EXPECT_TRUE(letraNaCor);
}

TEST_F(ExecucaoIDE, ParametrosChegamAoPrograma) {
    QTimer::singleShot(0, [this] {
        auto* dialogo = ide.getDialogoParametros();
        dialogo->findChild<QPlainTextEdit*>("memoValor")->setPlainText("dados.txt  -v\n10 São");
        QTest::mouseClick(dialogo->findChild<QWidget*>("Button1"), Qt::LeftButton);
    });
    principal->informarParametros();
    iniciarExecucao("program p;\nvar i: integer;\nbegin\n  for i := 1 to paramCount do\n    writeln(i, '=', paramStr(i));\nend.");
    ASSERT_TRUE(esperarResultado());
    TelaConsole& tela = ide.getConsole().getTela();
    EXPECT_EQ(linhaTela(tela, 0), "1=dados.txt");
    EXPECT_EQ(linhaTela(tela, 1), "2=-v");
    EXPECT_EQ(linhaTela(tela, 2), "3=10");
    // An accented word reaches the program as typed ("ã" is 0xC6 in the console's code page).
    EXPECT_EQ(linhaTela(tela, 3), "4=S\xC6o");
}

// Keys typed for a program never edit the source. The run ends while the
// student is still typing (a run-time error after the first line read): the
// error line shows in the editor, and the keys that follow go on to the
// console until the student moves on, with a key that types nothing or a
// click; then the editor takes what is typed.
TEST_F(ExecucaoIDE, TeclasDigitadasParaOProgramaNaoEditamOFonte) {
    QTemporaryDir pasta;
    const QByteArray fonte = "program divide;\nvar n, m: integer;\nbegin\n  readln(n);\n  n := 10 div n;\n"
                             "  readln(m);\nend.\n";
    ASSERT_TRUE(principal->abrirEditor(teste::escreverArquivo(pasta, "divide.pas", fonte)));
    JanelaEditor* editor = principal->editorAtivo();
    JanelaConsole& console = ide.getJanelaConsole();
    struct Caso {
        const char* nome;
        std::function<void()> seguir;
    };
    const Caso casos[] = {
        {"Esc", [] { teclar(Qt::Key_Escape); }},
        {"seta", [] { teclar(Qt::Key_Down); }},
        {"clique", [editor] { QTest::mouseClick(editor->editor()->viewport(), Qt::LeftButton); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        executar->trigger();
        ASSERT_TRUE(esperarAte([&] { return execucao.estadoExecucao.load() && console.isActiveWindow(); }));
        teclar("0\n");
        ASSERT_TRUE(esperarResultado());
        ASSERT_TRUE(esperarAte([&] { return principal->isActiveWindow(); }));
        ASSERT_FALSE(mensagens().isEmpty());
        EXPECT_TRUE(mensagens().first().startsWith(" => Erro de execução na linha 5")) << mensagens().join('\n').toStdString();
        EXPECT_EQ(editor->linhaErro(), 5);
        int linha = -1;
        int coluna = -1;
        editor->editor()->getCursorPosition(&linha, &coluna);
        EXPECT_EQ(linha, 4);

        // Still typing for the program: a line, a correction, Tab, Shift.
        teclar("12 x\n");
        teclar(Qt::Key_Backspace);
        teclar(Qt::Key_Delete);
        teclar(Qt::Key_Tab);
        teclar(Qt::Key_Shift);
        EXPECT_EQ(editor->texto(), QString::fromUtf8(fonte));
        EXPECT_FALSE(editor->modificado());
        EXPECT_EQ(editor->linhaErro(), 5);

        caso.seguir();
        ASSERT_TRUE(esperarAte([&] { return QApplication::focusWidget() == editor->editor(); }));
        teclar("{x}");
        EXPECT_TRUE(editor->texto().contains("{x}")) << editor->texto().toStdString();
        EXPECT_TRUE(editor->modificado());
        editor->definirTexto(QString::fromUtf8(fonte));
        editor->definirModificado(false);
    }

    // A run the student typed nothing for gives the editor the keyboard back.
    editor->definirTexto("program nada;\nbegin\n  writeln(1 div (1 - 1));\nend.\n");
    editor->definirModificado(false);
    executar->trigger();
    ASSERT_TRUE(esperarResultado());
    ASSERT_TRUE(esperarAte([&] { return principal->isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), editor->editor());
}

// Closing the IDE while a program runs: the save question comes first, then
// the close question; on Yes the run is interrupted and its worker joined
// before the window closes, and nothing of the run comes back afterwards.
TEST_F(ExecucaoIDE, FecharDuranteAExecucaoInterrompeEEncerra) {
    auto servico = std::make_unique<teste::DialogosRoteiro>();
    teste::DialogosRoteiro* roteiro = servico.get();
    principal->definirServicoDialogos(std::move(servico));
    iniciarExecucao("program laco;\nvar i: integer;\nbegin\n  i := 0;\n  while true do\n    i := i + 1;\nend.");
    ASSERT_TRUE(esperarAte([] { return execucao.estadoExecucao.load(); }));
    principal->editorAtivo()->editor()->insert("{ mudou }");
    roteiro->respostas = {Resposta::NAO, Resposta::SIM};
    QSignalSpy encerrada(principal, &JanelaPrincipal::encerrada);
    EXPECT_TRUE(principal->close());
    EXPECT_EQ(encerrada.size(), 1);
    EXPECT_EQ(roteiro->perguntas, (QStringList{"O arquivo Novo1.pas ainda não foi salvo. \n Deseja salvar agora?",
                                               "Deseja fechar o Tabulix?"}));
    EXPECT_FALSE(principal->getControlador().ocupado());
    EXPECT_FALSE(execucao.estadoExecucao.load());
    // The IDE ends the application's loop (a limit only catches a hang) and
    // the interrupted run shows nothing and brings no window or document back.
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    limite.start(20000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    limite.stop();
    EXPECT_TRUE(principal->editores().isEmpty());
    EXPECT_FALSE(principal->isVisible());
    EXPECT_FALSE(ide.getJanelaConsole().isVisible());
}

}  // namespace
}  // namespace tabulix
