// The main window's edit commands through its actions and keys: find and
// replace with their dialogs, go to line, comment, re-indent, printing to a
// PDF file, help on the word at the caret and the tools that start other
// programs. The go-to-line box, the print dialog and the tools' start are
// scripted; what is printed is read back with pdftotext.
#include "ApoioIDE.h"
#include "DialogosRoteiro.h"

#include "ide/InicioIDE.h"
#include "ide/JanelaPrincipal.h"
#include "ide/ajuda/JanelaAjuda.h"
#include "ide/edicao/DialogoBusca.h"
#include "ide/edicao/ServicoEdicao.h"
#include "ide/editor/EditorPascal.h"
#include "ide/editor/JanelaEditor.h"
#include "ide/ferramentas/LancadorFerramentas.h"
#include "ide/principal/ConfiguracoesIDE.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tabulix {
namespace {

using teste::DialogosRoteiro;

// The go-to-line answers and the print dialog's choice, from a script.
class ServicoEdicaoRoteiro final : public ServicoEdicao {
public:
    QString pedirLinha(QWidget*, const QString& inicial) override {
        iniciais << inicial;
        if (respostas.isEmpty()) {
            ADD_FAILURE() << "go-to-line box not scripted";
            return inicial;
        }
        return respostas.takeFirst();
    }

    // Prints to `arquivoPdf`; an empty name cancels the dialog.
    bool escolherImpressora(QWidget*, QPrinter& impressora) override {
        ++impressoes;
        if (arquivoPdf.isEmpty()) return false;
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(arquivoPdf);
        return true;
    }

    QStringList respostas;
    QStringList iniciais;
    QString arquivoPdf;
    int impressoes = 0;
};

struct Chamada {
    QString programa;
    QStringList argumentos;
    bool operator==(const Chamada&) const = default;
};

class EdicaoIDE : public testing::Test {
protected:
    void SetUp() override {
        QFile::remove(RegistroConfiguracoes::caminhoArquivo());
        ide = std::make_unique<IDE>(OpcoesInicio{0});
        ASSERT_EQ(ide->iniciar({}), IDE::Inicio::JANELAS_PRONTAS);
        principal = ide->getJanelaPrincipal();
        auto dialogos = std::make_unique<DialogosRoteiro>();
        roteiro = dialogos.get();
        principal->definirServicoDialogos(std::move(dialogos));
        auto servico = std::make_unique<ServicoEdicaoRoteiro>();
        edicao = servico.get();
        principal->definirServicoEdicao(std::move(servico));
    }

    void TearDown() override {
        EXPECT_TRUE(roteiro->respostas.isEmpty()) << "answers left over";
        EXPECT_TRUE(edicao->respostas.isEmpty()) << "go-to-line answers left over";
        ide.reset();
    }

    QAction* acao(const char* nome) const { return principal->findChild<QAction*>(nome); }

    // Shortcuts reach the main window's actions only while it is active.
    void ativarPrincipal() const {
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    }
    EditorPascal* editor() const { return principal->editorAtivo()->editor(); }
    void definirTexto(const QString& texto) const { principal->editorAtivo()->definirTexto(texto); }

    std::pair<int, int> cursor() const {
        int linha = 0, coluna = 0;
        editor()->getCursorPosition(&linha, &coluna);
        return {linha, coluna};
    }

    // The colour the editor paints selected blanks with: the line's first
    // blanks are selected and a pixel inside them is read off the screen.
    QColor corSelecao() const {
        EditorPascal* controle = editor();
        controle->setSelection(0, 0, 0, 4);
        const long posicao = controle->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 0L);
        const int x = int(controle->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, posicao));
        const int y = int(controle->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, posicao));
        const int altura = int(controle->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
        return controle->viewport()->grab().toImage().pixelColor(x + 3, y + altura / 2);
    }

    std::unique_ptr<IDE> ide;
    JanelaPrincipal* principal = nullptr;
    DialogosRoteiro* roteiro = nullptr;
    ServicoEdicaoRoteiro* edicao = nullptr;
};

TEST_F(EdicaoIDE, LocalizarComODialogoEACorDaSelecao) {
    definirTexto("    x := 1;\nbegin\n  writeln('End');\n  APPEND(f);\nend.\n");
    principal->show();
    editor()->setSelection(1, 0, 1, 3);  // "beg"
    acao("ActLocalizar")->trigger();
    DialogoBusca* dialogo = principal->dialogoLocalizar();
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->objectName(), "FindDialog1");
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_FALSE(dialogo->isModal());
    // The selected text is the text to look for.
    EXPECT_EQ(dialogo->procurado(), "beg");
    // No whole-word or direction choice; no replacement.
    EXPECT_EQ(dialogo->botaoSubstituir(), nullptr);
    EXPECT_EQ(dialogo->findChildren<QCheckBox*>().size(), 1);
    EXPECT_EQ(corSelecao().name(), "#ffa346");

    dialogo->definirProcurado("end");
    editor()->setCursorPosition(0, 0);
    dialogo->botaoLocalizarProxima()->click();
    EXPECT_EQ(editor()->selectedText(), "End");
    dialogo->botaoLocalizarProxima()->click();
    EXPECT_EQ(editor()->selectedText(), "END");
    dialogo->botaoLocalizarProxima()->click();
    dialogo->botaoLocalizarProxima()->click();
    int linha = 0, inicio = 0, linhaFim = 0, fim = 0;
    editor()->getSelection(&linha, &inicio, &linhaFim, &fim);
    EXPECT_EQ(std::make_tuple(linha, inicio, fim), std::make_tuple(4, 0, 3));
    // With letter case: only "end" as written.
    dialogo->findChild<QCheckBox*>()->setChecked(true);
    editor()->setCursorPosition(0, 0);
    dialogo->botaoLocalizarProxima()->click();
    editor()->getSelection(&linha, &inicio, &linhaFim, &fim);
    EXPECT_EQ(std::make_tuple(linha, inicio, fim), std::make_tuple(4, 0, 3));

    dialogo->findChild<QPushButton*>("btCancelar")->click();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(corSelecao().name(), "#bfbfff");
}

TEST_F(EdicaoIDE, SubstituirComODialogo) {
    definirTexto("program p;\nvar End_: integer;\nbegin\n  x := 1; y := X;\nend.\n");
    editor()->setCursorPosition(0, 0);
    // Letter case follows the find dialog's choice.
    acao("ActLocalizar")->trigger();
    principal->dialogoLocalizar()->definirDiferenciarMaiusculas(true);
    principal->dialogoLocalizar()->close();

    acao("ActSubstituir")->trigger();
    DialogoBusca* dialogo = principal->dialogoSubstituir();
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->objectName(), "ReplaceDialog1");
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_TRUE(dialogo->findChildren<QCheckBox*>().isEmpty());
    dialogo->definirProcurado("x");
    dialogo->definirSubstituto("total");
    dialogo->botaoLocalizarProxima()->click();
    EXPECT_EQ(principal->dialogoLocalizar()->procurado(), "x");
    EXPECT_EQ(editor()->selectedText(), "x");
    dialogo->botaoSubstituir()->click();
    EXPECT_EQ(editor()->text(3), "  total := 1; y := X;\n");
    dialogo->definirProcurado("end");
    dialogo->definirSubstituto("fim");
    editor()->setCursorPosition(0, 0);
    dialogo->botaoSubstituirTodas()->click();
    EXPECT_EQ(editor()->text(), "program p;\nvar End_: integer;\nbegin\n  total := 1; y := X;\nfim.\n");
    EXPECT_TRUE(principal->editorAtivo()->modificado());
}

TEST_F(EdicaoIDE, IrParaLinha) {
    definirTexto("program p;\nbegin\n  writeln(1);\n  writeln(2);\nend.");
    editor()->setCursorPosition(1, 3);
    ativarPrincipal();
    edicao->respostas = {"3", "999", "0", " 2 "};
    for (const std::pair<int, int>& esperado : {std::pair{2, 1}, {4, 1}, {0, 1}, {1, 1}}) {
        QTest::keyClick(editor()->viewport(), Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(cursor(), esperado);
    }
    // The box starts at the caret's line.
    EXPECT_EQ(edicao->iniciais, (QStringList{"2", "3", "5", "1"}));

    edicao->respostas = {"dez"};
    roteiro->respostas = {Resposta::OK};
    acao("ActIrParaLinha")->trigger();
    EXPECT_EQ(roteiro->perguntas, QStringList{"'dez' não é um número de linha válido."});
    EXPECT_EQ(roteiro->tipos, QList<TipoPergunta>{TipoPergunta::INFORMACAO_OK});
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
}

// The real box: its title and prompt, the caret's line to start with, and
// that line again when it is cancelled. It is wide enough for its whole
// title, written in bold beside the window's icon and three buttons.
TEST(ServicoEdicao, CaixaIrParaLinha) {
    ServicoEdicao servico;
    for (const bool confirmar : {true, false}) {
        QString titulo, rotulo, inicial;
        int largura = 0, larguraTitulo = 0;
        QTimer::singleShot(0, [&] {
            auto* caixa = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(caixa, nullptr);
            titulo = caixa->windowTitle();
            rotulo = caixa->labelText();
            inicial = caixa->textValue();
            largura = caixa->width();
            QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
            fonte.setBold(true);
            larguraTitulo = QFontMetrics(fonte).horizontalAdvance(titulo) +
                            4 * caixa->style()->pixelMetric(QStyle::PM_TitleBarHeight);
            caixa->setTextValue("42");
            confirmar ? caixa->accept() : caixa->reject();
        });
        EXPECT_EQ(servico.pedirLinha(nullptr, "7"), confirmar ? "42" : "7");
        EXPECT_EQ(titulo, "Ir Para a Linha...");
        EXPECT_EQ(rotulo, "Entre o número da linha:");
        EXPECT_EQ(inicial, "7");
        EXPECT_GE(largura, larguraTitulo);
    }
}

TEST_F(EdicaoIDE, ComentarEIdentar) {
    definirTexto("program p;\n begin\nwriteln(1);\n      end.");
    editor()->setCursorPosition(2, 3);
    ativarPrincipal();
    acao("ActComentar")->trigger();
    EXPECT_EQ(editor()->text(2), "//writeln(1);\n");
    EXPECT_EQ(cursor(), std::make_pair(2, 5));
    acao("ActComentar")->trigger();
    EXPECT_EQ(editor()->text(2), "writeln(1);\n");

    // Nothing selected: every line, as one undo step; the caret keeps its line.
    QTest::keyClick(editor()->viewport(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(editor()->text(), "program p;\nbegin\n  writeln(1);\nend.");
    EXPECT_EQ(cursor().first, 2);
    editor()->undo();
    EXPECT_EQ(editor()->text(), "program p;\n begin\nwriteln(1);\n      end.");

    // A selection: its lines only, counted from indent 0.
    definirTexto("begin\n  if a then\n    begin\n  x;\n    end;\nend.");
    editor()->setSelection(2, 1, 4, 2);
    acao("ActIdentarCodigo")->trigger();
    EXPECT_EQ(editor()->text(), "begin\n  if a then\nbegin\n  x;\nend;\nend.");
}

TEST_F(EdicaoIDE, AjudaDaPalavraNoCursor) {
    definirTexto("program p;\nbegin\n  Writeln('oi');\n  x := 1;\nend.");
    const struct {
        int linha;
        int coluna;
        const char* topico;
    } casos[] = {
        {2, 4, "write"},      // inside Writeln
        {2, 9, "write"},      // just after it, before "("
        {0, 0, "program"},
        {3, 6, "indice"},     // after ":=": nothing of a word
        {4, 1, "comandoscompostos"},
    };
    for (const auto& caso : casos) {
        editor()->setCursorPosition(caso.linha, caso.coluna);
        ativarPrincipal();
        QTest::keyClick(editor()->viewport(), Qt::Key_F1);
        auto* janela = principal->findChild<JanelaAjuda*>();
        ASSERT_NE(janela, nullptr);
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(janela->navegador()->topicoAtual(), caso.topico) << caso.linha << ":" << caso.coluna;
    }
    EXPECT_EQ(principal->findChildren<JanelaAjuda*>().size(), 1);
    // Without an editor the help opens at its index.
    principal->fecharTodos();
    ASSERT_EQ(principal->editorAtivo(), nullptr);
    acao("ActAjuda")->trigger();
    EXPECT_EQ(principal->findChild<JanelaAjuda*>()->navegador()->topicoAtual(), "indice");
}

// The text of a PDF file, as pdftotext reads it (pages end in a form feed).
QString textoPdf(const QString& arquivo) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", arquivo, "-"});
    if (!pdftotext.waitForFinished(20000) || pdftotext.exitCode() != 0) return "(pdftotext falhou)";
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST_F(EdicaoIDE, ImprimirEmPdf) {
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
        << "the print test reads the PDF with pdftotext (package poppler-utils)";
    const QTemporaryDir pasta;
    QStringList linhas = {"program Impressão;", "begin", "\twriteln('olá, mundo');"};
    for (int i = 1; i <= 150; ++i) linhas << QString("  writeln(%1);").arg(i);
    linhas << "  x := '" + QString(200, 'a') + "b';" << "end.";
    definirTexto(linhas.join("\r\n"));

    edicao->arquivoPdf = QDir(pasta.path()).filePath("saida.pdf");
    ativarPrincipal();
    QTest::keyClick(editor()->viewport(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(edicao->impressoes, 1);
    const QString texto = textoPdf(edicao->arquivoPdf);
    EXPECT_TRUE(texto.contains("program Impressão;")) << texto.left(300).toStdString();
    // A tab reaches the next stop of 8 columns.
    EXPECT_TRUE(texto.contains("        writeln('olá, mundo');"));
    // Every line, in order, on more than one page.
    qsizetype posicao = 0;
    for (int i = 1; i <= 150; ++i) {
        posicao = texto.indexOf(QString("writeln(%1);").arg(i), posicao);
        ASSERT_GE(posicao, 0) << i;
    }
    EXPECT_GE(texto.count(u'\f'), 2);
    // A line wider than the page goes on in the next one: nothing is cut.
    EXPECT_EQ(texto.count(u'a'), 200 + QString("program Impressão; writeln('olá, mundo'); end.").count(u'a'));
    EXPECT_TRUE(texto.contains("ab';"));
    EXPECT_TRUE(texto.trimmed().endsWith("end."));

    // A cancelled dialog prints nothing; a file that cannot be written is told.
    edicao->arquivoPdf.clear();
    acao("ActImprimir")->trigger();
    EXPECT_EQ(edicao->impressoes, 2);
    edicao->arquivoPdf = QDir(pasta.path()).filePath("sem/pasta/saida.pdf");
    roteiro->respostas = {Resposta::OK};
    acao("ActImprimir")->trigger();
    EXPECT_EQ(roteiro->perguntas, QStringList{"Não foi possível imprimir o arquivo Novo1.pas!"});
    EXPECT_FALSE(QFile::exists(edicao->arquivoPdf));
}

TEST_F(EdicaoIDE, FerramentasPelasAcoes) {
    QSet<QString> instalados = {"mousepad", "galculator", "firefox", "xterm", "thunar"};
    std::vector<Chamada> chamadas;
    principal->definirLancadorFerramentas(LancadorFerramentas(
        [&](const QString& programa) { return instalados.contains(programa) ? "/usr/bin/" + programa : QString(); },
        [&](const QString& programa, const QStringList& argumentos) {
            chamadas.push_back({programa, argumentos});
            return true;
        }));
    const struct {
        const char* acao;
        Chamada esperada;
    } casos[] = {
        {"ActBlocoNotas", {"/usr/bin/mousepad", {}}},
        {"ActCalculadora", {"/usr/bin/galculator", {}}},
        {"ActInternetExplorer", {"/usr/bin/firefox", {}}},
        {"ActPromptDos", {"/usr/bin/xterm", {}}},
        {"ActWindowsExplorer", {"/usr/bin/thunar", {}}},
        {"ActLeiame", {"/usr/bin/mousepad", {QCoreApplication::applicationDirPath() + "/leiame.txt"}}},
    };
    for (const auto& caso : casos) {
        chamadas.clear();
        acao(caso.acao)->trigger();
        EXPECT_EQ(chamadas, std::vector<Chamada>{caso.esperada}) << caso.acao;
    }
    EXPECT_TRUE(roteiro->perguntas.isEmpty());

    // Nothing installed: each command tells so and starts nothing.
    instalados.clear();
    chamadas.clear();
    for (const auto& caso : casos) {
        roteiro->respostas = {Resposta::OK};
        acao(caso.acao)->trigger();
    }
    EXPECT_TRUE(chamadas.empty());
    ASSERT_EQ(roteiro->perguntas.size(), 6);
    EXPECT_TRUE(roteiro->perguntas[0].startsWith("Nenhum editor de texto foi encontrado neste computador."));
    EXPECT_TRUE(roteiro->perguntas[1].startsWith("Nenhuma calculadora foi encontrada"));
    EXPECT_TRUE(roteiro->perguntas[2].startsWith("Nenhum navegador de internet foi encontrado"));
    EXPECT_TRUE(roteiro->perguntas[3].startsWith("Nenhum terminal foi encontrado"));
    EXPECT_TRUE(roteiro->perguntas[4].startsWith("Nenhum gerenciador de arquivos foi encontrado"));
    EXPECT_TRUE(roteiro->perguntas[5].startsWith("Nenhum editor de texto foi encontrado"));
}

}  // namespace
}  // namespace tabulix
