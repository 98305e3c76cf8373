// Step-by-step runs, breakpoints, the object-code listing, generated
// executables and compile errors inside units, driven through the main
// window's actions with the real compiler and machine.
#include "apoio/UnidadeContas.h"
#include "ApoioIDE.h"
#include "DialogosRoteiro.h"
#include "TecladoIDE.h"

#include "ide/InicioIDE.h"
#include "ide/JanelaConsole.h"
#include "ide/JanelaPrincipal.h"
#include "ide/editor/EditorPascal.h"
#include "ide/editor/JanelaEditor.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

using teste::DialogosRoteiro;
using teste::esperarAte;
using teste::telaContem;

// A unit in a file whose name mixes upper and lower case, and a program
// that uses it; the line numbers below refer to these texts.
const QByteArray UNIDADE = tabulix::teste::UNIDADE_CONTAS;
constexpr int LINHA_DOBRO = 10;
constexpr int LINHA_TOTAL = 11;
constexpr int LINHA_CHAMADAS = 12;
constexpr int LINHA_INICIALIZACAO = 15;

const QByteArray PROGRAMA = R"(program principal;
uses Contas;
var x: integer;
function fat(n: integer): integer;
begin
  if n <= 1 then
    fat := 1
  else
    fat := n * fat(n - 1)
end;
begin
  x := fat(3);
  soma(x);
  writeln('total=', total)
end.
)";
constexpr int LINHA_INICIO = 12;
constexpr int LINHA_SOMA = 13;

class DepuracaoIDE : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_EQ(ide.iniciar({}), IDE::Inicio::JANELAS_PRONTAS);
        principal = ide.getJanelaPrincipal();
        auto servico = std::make_unique<DialogosRoteiro>();
        roteiro = servico.get();
        principal->definirServicoDialogos(std::move(servico));
    }

    QAction* acao(const char* nome) const { return principal->findChild<QAction*>(nome); }

    // Triggers the action and waits until its result is shown.
    bool disparar(const char* nome) {
        QSignalSpy exibido(principal, &JanelaPrincipal::resultadoExibido);
        acao(nome)->trigger();
        return exibido.wait(15000);
    }

    QStringList mensagens() const {
        QStringList itens;
        for (int i = 0; i < principal->listaMensagens()->count(); ++i) itens << principal->listaMensagens()->item(i)->text();
        return itens;
    }

    QString escrever(const QString& nome, const QByteArray& conteudo) {
        return teste::escreverArquivo(pasta, nome, conteudo);
    }

    JanelaEditor* editorDe(const QString& nome) const {
        for (JanelaEditor* editor : principal->editores())
            if (editor->nomeArquivo() == nome) return editor;
        return nullptr;
    }

    // The value column of the grid's row for `nome`; "" when absent.
    static QString valorNaGrade(JanelaEditor* editor, const QString& nome) {
        QTableWidget* grade = editor->gradeVariaveis();
        for (int r = 0; r < grade->rowCount(); ++r)
            if (grade->item(r, 2) && grade->item(r, 2)->text().compare(nome, Qt::CaseInsensitive) == 0)
                return grade->item(r, 4)->text();
        return {};
    }

    bool botaoPassoVisivel() const {
        auto* barra = principal->findChild<QToolBar*>("barraBotoesEditor");
        auto* botao = principal->findChild<QWidget*>("barraActProximoPasso");
        for (QAction* item : barra->actions())
            if (barra->widgetForAction(item) == botao) return item->isVisible();
        return false;
    }

    // A debug run stopped at `linha` of `editor`, showing its variables.
    void esperarParada(JanelaEditor* editor, int linha) {
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(principal->editorAtivo(), editor);
        EXPECT_EQ(principal->editorDepuracao(), editor);
        EXPECT_EQ(editor->linhaDepuracao(), linha);
        int linhaCursor = -1;
        int coluna = -1;
        editor->editor()->getCursorPosition(&linhaCursor, &coluna);
        EXPECT_EQ(linhaCursor + 1, linha);
        EXPECT_TRUE(editor->gradeVariaveis()->isVisibleTo(editor));
        EXPECT_TRUE(acao("ActProximoPasso")->isEnabled());
        EXPECT_TRUE(acao("ActProximoBreakpoint")->isEnabled());
        EXPECT_TRUE(acao("ActCancelarExecucao")->isEnabled());
        EXPECT_TRUE(botaoPassoVisivel());
    }

    // No debug run shows: panels hidden, step actions off, no debug line.
    void esperarSemParada() {
        EXPECT_FALSE(acao("ActProximoPasso")->isEnabled());
        EXPECT_FALSE(acao("ActProximoBreakpoint")->isEnabled());
        EXPECT_FALSE(acao("ActCancelarExecucao")->isEnabled());
        EXPECT_FALSE(botaoPassoVisivel());
        for (JanelaEditor* editor : principal->editores()) {
            EXPECT_FALSE(editor->gradeVariaveis()->isVisibleTo(editor)) << editor->nomeArquivo().toStdString();
            EXPECT_LE(editor->linhaDepuracao(), 0) << editor->nomeArquivo().toStdString();
        }
    }

    QTemporaryDir pasta;
    IDE ide{OpcoesInicio{0}};
    JanelaPrincipal* principal = nullptr;
    DialogosRoteiro* roteiro = nullptr;
};

TEST_F(DepuracaoIDE, ErroDeCompilacaoNaUnidadeAbreAUnidadeNaLinha) {
    // The error on line 11 (no semicolon) of a unit long enough to scroll.
    QByteArray unidade = UNIDADE;
    unidade.replace("total := total + dobro;", "total := total + dobro");
    unidade += QByteArray("{ fim }\n").repeated(120);
    const QString caminhoUnidade = escrever("Contas.pas", unidade);
    const QString caminhoPrograma = escrever("principal.pas", PROGRAMA);
    for (const char* acaoCompila : {"ActCompilar", "ActExecutar"}) {
        SCOPED_TRACE(acaoCompila);
        if (JanelaEditor* aberta = editorDe(caminhoUnidade)) principal->fecharEditor(aberta);
        ASSERT_TRUE(principal->abrirEditor(caminhoPrograma));
        ASSERT_TRUE(disparar(acaoCompila));
        JanelaEditor* editor = principal->editorAtivo();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->nomeArquivo(), caminhoUnidade);
        EXPECT_EQ(editor->linhaErro(), LINHA_TOTAL);
        int linha = -1;
        int coluna = -1;
        editor->editor()->getCursorPosition(&linha, &coluna);
        EXPECT_EQ(linha + 1, LINHA_TOTAL);
        EXPECT_EQ(coluna, editor->editor()->text(linha).trimmed().size() + 2);
        // Two lines of context above the error line.
        EXPECT_EQ(editor->editor()->firstVisibleLine() + 1, LINHA_TOTAL - 2);
        ASSERT_FALSE(mensagens().isEmpty());
        EXPECT_EQ(mensagens().first(), " => A unidade 'contas' possui erros de compilação!");
        EXPECT_FALSE(telaContem(ide.getConsole().getTela(), "total="));
    }
}

// A name of a uses clause that cannot be used: the IDE lists what kvync
// prints, line by line, and marks the line it names in the file it names
// (the one whose clause holds the name).
TEST_F(DepuracaoIDE, ErroDoUsesMostraOTextoEALinhaDoKvync) {
    escrever("ponte.pas", "unit ponte;\ninterface\nuses crt, uc65;\nimplementation\nend.\n");
    escrever("uc65.pas", "unit ajudante;\ninterface\nimplementation\nend.\n");
    struct Caso {
        const char* nome;
        const char* texto;
        const char* arquivoErro;  // the file whose line is marked
        int linha;
    };
    const Caso casos[] = {
        {"sumida.pas", "program sumida;\nuses crt,\n  inexistente;\nbegin\nend.\n", "sumida.pas", 3},
        {"outronome.pas", "program outroNome;\nuses crt, uc65;\nbegin\nend.\n", "outronome.pas", 2},
        {"naponte.pas", "program naPonte;\n\nuses ponte;\nbegin\nend.\n", "ponte.pas", 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString caminhoPrograma = escrever(caso.nome, caso.texto);
        QProcess kvync;
        kvync.setWorkingDirectory(pasta.path());
        kvync.start(TABULIX_KVYNC, {"-c", caso.nome});
        ASSERT_TRUE(kvync.waitForFinished(-1));
        QStringList impresso = QString::fromUtf8(kvync.readAllStandardError()).split('\n');
        ASSERT_EQ(impresso.takeLast(), "");
        // kvync names the file when it is not the program; the IDE opens it.
        const QString arquivo = QString("No arquivo '%1':").arg(caso.arquivoErro);
        if (QString(caso.arquivoErro) != caso.nome) {
            ASSERT_FALSE(impresso.isEmpty());
            EXPECT_EQ(impresso.takeFirst(), arquivo);
        }
        ASSERT_FALSE(impresso.isEmpty());
        EXPECT_EQ(impresso.first(), QString(" => Erro semântico na linha %1...").arg(caso.linha));

        for (JanelaEditor* aberta : principal->editores())
            if (aberta->nomeArquivo() != caminhoPrograma) principal->fecharEditor(aberta);
        ASSERT_TRUE(principal->abrirEditor(caminhoPrograma));
        ASSERT_TRUE(disparar("ActCompilar"));
        EXPECT_EQ(mensagens(), impresso);
        JanelaEditor* editor = principal->editorAtivo();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(QFileInfo(editor->nomeArquivo()).fileName(), caso.arquivoErro);
        EXPECT_EQ(editor->linhaErro(), caso.linha);
    }
}

// A run-time error marks the line of the instruction that failed, in the
// file that holds it: the unit's, when its code failed; the program's, when
// its own code failed on the line of a call into the unit that came back.
TEST_F(DepuracaoIDE, ErroDeExecucaoMarcaALinhaNoArquivoDaInstrucao) {
    const QString caminhoUnidade = escrever("Divide.pas", "unit Divide;\ninterface\n"
                                                          "function quociente(a, b: integer): integer;\n"
                                                          "implementation\n"
                                                          "function quociente(a, b: integer): integer;\n"
                                                          "begin\n  quociente := a div b\nend;\nend.\n");
    struct Caso {
        const char* nome;
        const char* comando;  // line 6 of the program
        bool naUnidade;
        int linhaErro;
    };
    const Caso casos[] = {
        {"dentro.pas", "writeln(quociente(1, z));", true, 7},
        {"depois.pas", "writeln(quociente(4, 2) + 10 div z);", false, 6},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (JanelaEditor* aberta = editorDe(caminhoUnidade)) principal->fecharEditor(aberta);
        const QString caminhoPrograma =
            escrever(caso.nome, QByteArray("program principal;\nuses Divide;\nvar z: integer;\nbegin\n  z := 0;\n  ") +
                                    caso.comando + "\nend.\n");
        ASSERT_TRUE(principal->abrirEditor(caminhoPrograma));
        ASSERT_TRUE(disparar("ActExecutar"));
        JanelaEditor* editor = principal->editorAtivo();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->nomeArquivo(), caso.naUnidade ? caminhoUnidade : caminhoPrograma);
        EXPECT_EQ(editor->linhaErro(), caso.linhaErro);
        if (!caso.naUnidade) {
            EXPECT_EQ(editorDe(caminhoUnidade), nullptr);
        }
        ASSERT_FALSE(mensagens().isEmpty());
        const QString moldura = " => Erro de execução na linha " + QString::number(caso.linhaErro);
        EXPECT_TRUE(mensagens().first().startsWith(moldura)) << mensagens().join('\n').toStdString();
    }
}

TEST_F(DepuracaoIDE, ListagemDuasVezesUsaOMesmoEditor) {
    const QString caminho = escrever("teste.pas", "program teste;\nbegin\n  writeln(1);\nend.");
    ASSERT_TRUE(principal->abrirEditor(caminho));
    // Compiling a file in a folder names it without the folder.
    ASSERT_TRUE(disparar("ActCompilar"));
    EXPECT_EQ(mensagens(), QStringList{"O arquivo 'teste.pas' foi compilado com sucesso!"});

    ASSERT_TRUE(disparar("ActExibirCodigoObjeto"));
    EXPECT_EQ(mensagens(), QStringList{" => Iniciando a compilação do código fonte..."});
    JanelaEditor* listagem = editorDe("NovoX");
    ASSERT_NE(listagem, nullptr);
    EXPECT_EQ(principal->editorAtivo(), listagem);
    const QString primeira = listagem->texto();
    EXPECT_FALSE(primeira.isEmpty());
    const auto quantos = principal->editores().size();

    // The second listing, of a longer program, replaces the first.
    JanelaEditor* fonte = editorDe(caminho);
    principal->ativarEditor(fonte, false);
    fonte->definirTexto("program teste;\nvar i: integer;\nbegin\n  for i := 1 to 3 do writeln(i * 2);\nend.");
    ASSERT_TRUE(disparar("ActExibirCodigoObjeto"));
    EXPECT_EQ(principal->editores().size(), quantos);
    EXPECT_EQ(editorDe("NovoX"), listagem);
    EXPECT_NE(listagem->texto(), primeira);
    EXPECT_GT(listagem->texto().count('\n'), primeira.count('\n'));

    // A compile error gives the message and no listing.
    principal->ativarEditor(fonte, false);
    fonte->definirTexto("program teste;\nbegin\n  writeln(1)\n  writeln(2);\nend.");
    const QString antes = listagem->texto();
    ASSERT_TRUE(disparar("ActExibirCodigoObjeto"));
    ASSERT_GE(mensagens().size(), 2);
    EXPECT_TRUE(mensagens()[1].startsWith(" => Erro sintático na linha 3")) << mensagens().join('\n').toStdString();
    EXPECT_EQ(listagem->texto(), antes);
}

TEST_F(DepuracaoIDE, PassosEBreakpointsAntesEDepoisDeReabrir) {
    const QString caminhoUnidade = escrever("Contas.pas", UNIDADE);
    const QString caminhoPrograma = escrever("principal.pas", PROGRAMA);
    esperarSemParada();

    // A breakpoint in the unit by the caret's line, one in the program by a gutter click.
    ASSERT_TRUE(principal->abrirEditor(caminhoUnidade));
    JanelaEditor* unidade = principal->editorAtivo();
    unidade->irParaLinha(LINHA_DOBRO);
    acao("ActAdicionarBreakPoint")->trigger();
    ASSERT_TRUE(principal->abrirEditor(caminhoPrograma));
    JanelaEditor* programa = principal->editorAtivo();
    emit programa->margemClicada(LINHA_SOMA);
    // Twice on the same line removes it, three times sets it again.
    emit programa->margemClicada(LINHA_INICIO);
    emit programa->margemClicada(LINHA_INICIO);
    EXPECT_TRUE(programa->temBreakpoint(LINHA_SOMA));
    EXPECT_FALSE(programa->temBreakpoint(LINHA_INICIO));
    EXPECT_TRUE(unidade->temBreakpoint(LINHA_DOBRO));
    EXPECT_EQ(principal->breakpoints(),
              (std::vector<PontoParada>{{caminhoUnidade.toStdString(), LINHA_DOBRO},
                                        {caminhoPrograma.toStdString(), LINHA_SOMA}}));

    // Alt+F9 stops on the first line run: the unit's initialisation.
    ASSERT_TRUE(disparar("ActExecutarPassoPasso"));
    esperarParada(unidade, LINHA_INICIALIZACAO);
    // F7: the program's first line, with the variables of that stop.
    ASSERT_TRUE(disparar("ActProximoPasso"));
    esperarParada(programa, LINHA_INICIO);
    EXPECT_EQ(unidade->linhaDepuracao(), -1);
    EXPECT_EQ(valorNaGrade(programa, "x"), "0");
    ASSERT_TRUE(disparar("ActProximoBreakpoint"));
    esperarParada(programa, LINHA_SOMA);
    EXPECT_EQ(valorNaGrade(programa, "x"), "6");
    // F8: into the unit's editor.
    ASSERT_TRUE(disparar("ActProximoBreakpoint"));
    esperarParada(unidade, LINHA_DOBRO);
    EXPECT_EQ(valorNaGrade(unidade, "n"), "6");
    EXPECT_EQ(programa->linhaDepuracao(), -1);
    ASSERT_TRUE(disparar("ActProximoPasso"));
    esperarParada(unidade, LINHA_DOBRO + 1);
    EXPECT_EQ(valorNaGrade(unidade, "dobro"), "12");

    // Cancel drops the run.
    acao("ActCancelarExecucao")->trigger();
    esperarSemParada();
    EXPECT_FALSE(principal->getControlador().depurando());
    EXPECT_EQ(principal->editorDepuracao(), nullptr);

    // Closing and reopening the unit: its pair stays and its sign comes back.
    principal->fecharEditor(unidade);
    EXPECT_EQ(principal->breakpoints().size(), 2u);
    ASSERT_TRUE(principal->abrirEditor(caminhoUnidade));
    JanelaEditor* reaberta = principal->editorAtivo();
    EXPECT_EQ(reaberta->linhasBreakpoint(), std::vector<int>{LINHA_DOBRO});
    // Toggling that line clears its one pair; toggling again sets one pair.
    emit reaberta->margemClicada(LINHA_DOBRO);
    EXPECT_FALSE(reaberta->temBreakpoint(LINHA_DOBRO));
    EXPECT_EQ(principal->breakpoints(), (std::vector<PontoParada>{{caminhoPrograma.toStdString(), LINHA_SOMA}}));
    emit reaberta->margemClicada(LINHA_DOBRO);
    EXPECT_TRUE(reaberta->temBreakpoint(LINHA_DOBRO));
    ASSERT_EQ(principal->breakpoints().size(), 2u);
    // A breakpoint set after reopening counts as well.
    emit reaberta->margemClicada(LINHA_TOTAL);

    principal->ativarEditor(programa, false);
    ASSERT_TRUE(disparar("ActExecutarPassoPasso"));
    esperarParada(reaberta, LINHA_INICIALIZACAO);
    ASSERT_TRUE(disparar("ActProximoBreakpoint"));
    esperarParada(programa, LINHA_SOMA);
    ASSERT_TRUE(disparar("ActProximoBreakpoint"));
    esperarParada(reaberta, LINHA_DOBRO);
    ASSERT_TRUE(disparar("ActProximoBreakpoint"));
    esperarParada(reaberta, LINHA_TOTAL);
    EXPECT_EQ(valorNaGrade(reaberta, "dobro"), "12");
    EXPECT_EQ(valorNaGrade(reaberta, "total"), "0");

    // No breakpoint ahead: F8 runs the program to its end; the run stays
    // until cancelled, but nothing more can be stepped.
    ASSERT_TRUE(disparar("ActProximoBreakpoint"));
    esperarSemParada();
    EXPECT_TRUE(telaContem(ide.getConsole().getTela(), "total=12"));
    EXPECT_TRUE(principal->getControlador().depurando());
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();

    // A compile ends the kept run.
    ASSERT_TRUE(disparar("ActCompilar"));
    EXPECT_FALSE(principal->getControlador().depurando());
}

// Lines inserted or deleted above a breakpoint move its sign; the run stops
// on the line the sign marks, and the pair follows it. The pair of a closed
// document is left as it was.
TEST_F(DepuracaoIDE, BreakpointAcompanhaLinhasEditadas) {
    const QByteArray programa = R"(program linhas;
{ comentario }
uses Contas;
var x: integer;
begin
  x := 1;
  x := x + 1;
  soma(x);
  writeln('x=', x)
end.
)";
    constexpr int LINHA_MARCADA = 7;
    struct Caso {
        const char* nome;
        void (*editar)(EditorPascal*);
        int linhaParada;
    };
    const Caso casos[] = {
        {"duas linhas inseridas acima", [](EditorPascal* e) { e->insertAt("{ um }\n{ dois }\n", 1, 0); },
         LINHA_MARCADA + 2},
        {"uma linha apagada acima",
         [](EditorPascal* e) {
             e->setSelection(1, 0, 2, 0);
             e->removeSelectedText();
         },
         LINHA_MARCADA - 1},
        {"linha inserida abaixo", [](EditorPascal* e) { e->insertAt("{ depois }\n", LINHA_MARCADA, 0); },
         LINHA_MARCADA},
    };
    const QString caminhoUnidade = escrever("Contas.pas", UNIDADE);
    // The lines of the list's pairs for `arquivo`.
    const auto linhasDe = [this](const QString& arquivo) {
        std::vector<int> linhas;
        for (const PontoParada& ponto : principal->breakpoints())
            if (ponto.arquivo == arquivo.toStdString()) linhas.push_back(ponto.linha);
        return linhas;
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case edits its own copy of the program.
        const QString caminhoPrograma = escrever(QStringLiteral("linhas%1.pas").arg(&caso - casos), programa);
        ASSERT_TRUE(principal->abrirEditor(caminhoUnidade));
        JanelaEditor* unidade = principal->editorAtivo();
        if (!unidade->temBreakpoint(LINHA_DOBRO)) emit unidade->margemClicada(LINHA_DOBRO);
        principal->fecharEditor(unidade);

        ASSERT_TRUE(principal->abrirEditor(caminhoPrograma));
        JanelaEditor* editor = principal->editorAtivo();
        emit editor->margemClicada(LINHA_MARCADA);
        caso.editar(editor->editor());
        EXPECT_EQ(editor->linhasBreakpoint(), std::vector<int>{caso.linhaParada});

        ASSERT_TRUE(disparar("ActExecutarPassoPasso"));
        EXPECT_EQ(linhasDe(caminhoPrograma), std::vector<int>{caso.linhaParada});
        EXPECT_EQ(linhasDe(caminhoUnidade), std::vector<int>{LINHA_DOBRO});
        ASSERT_TRUE(disparar("ActProximoBreakpoint"));
        esperarParada(editor, caso.linhaParada);
        EXPECT_EQ(valorNaGrade(editor, "x"), "1");
        // The unit's pair, set before it was closed, still stops the run.
        ASSERT_TRUE(disparar("ActProximoBreakpoint"));
        JanelaEditor* reaberta = editorDe(caminhoUnidade);
        esperarParada(reaberta, LINHA_DOBRO);
        EXPECT_EQ(valorNaGrade(reaberta, "n"), "2");

        acao("ActCancelarExecucao")->trigger();
        esperarSemParada();
        principal->fecharEditor(editor);
    }
}

// Reading the file again after it changed on disk keeps the editor's signs
// where the list's pairs are.
TEST_F(DepuracaoIDE, RecarregarArquivoMantemBreakpoints) {
    const QByteArray programa = "program recarga;\nvar x: integer;\nbegin\n  x := 1;\n  x := x + 1;\n  writeln(x)\nend.\n";
    constexpr int LINHA_MARCADA = 5;
    const QString caminho = escrever("recarga.pas", programa);
    ASSERT_TRUE(principal->abrirEditor(caminho));
    JanelaEditor* editor = principal->editorAtivo();
    emit editor->margemClicada(LINHA_MARCADA);
    {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::Append));
        ASSERT_TRUE(arquivo.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
    }

    roteiro->respostas = {Resposta::SIM};
    ASSERT_TRUE(disparar("ActExecutarPassoPasso"));
    EXPECT_EQ(roteiro->perguntas,
              QStringList{"O arquivo " + caminho + " foi modificado externamente. \n Deseja carregar novamente?"});
    EXPECT_EQ(editor->linhasBreakpoint(), std::vector<int>{LINHA_MARCADA});
    EXPECT_EQ(principal->breakpoints(), (std::vector<PontoParada>{{caminho.toStdString(), LINHA_MARCADA}}));
    ASSERT_TRUE(disparar("ActProximoBreakpoint"));
    esperarParada(editor, LINHA_MARCADA);
    EXPECT_EQ(valorNaGrade(editor, "x"), "1");
}

// The stopped line is in view once the variables panel has its place,
// wherever the panel sits: at a first stop deep in a long program (the view
// had scrolled to it before the panel came), at the next stop, after the
// panel moves, and at a breakpoint that opens a unit in a new window.
TEST_F(DepuracaoIDE, LinhaDaParadaFicaNaTelaComOPainelNoLugar) {
    const QByteArray comentarios = QByteArray("{ explicacao }\n").repeated(40);
    const QByteArray longo = "program longo;\nvar i, soma: integer;\n" + comentarios +
                             "begin\n  soma := 0;\n  for i := 1 to 3 do\n    soma := soma + i;\n  writeln(soma)\nend.\n";
    constexpr int LINHA_PRIMEIRA_PARADA = 44;
    const QByteArray unidade = "unit Longa;\ninterface\nprocedure conta(n: integer);\nimplementation\n" + comentarios +
                               "procedure conta(n: integer);\nvar dobro: integer;\nbegin\n  dobro := n * 2;\n"
                               "  writeln(dobro)\nend;\nend.\n";
    constexpr int LINHA_BREAKPOINT = 48;
    const QString caminhoLongo = escrever("longo.pas", longo);
    const QString caminhoUnidade = escrever("Longa.pas", unidade);
    const QString caminhoUsa = escrever("usa.pas", "program usa;\nuses Longa;\nbegin\n  conta(3)\nend.\n");
    ASSERT_TRUE(principal->abrirEditor(caminhoUnidade));
    emit principal->editorAtivo()->margemClicada(LINHA_BREAKPOINT);
    principal->fecharEditor(principal->editorAtivo());

    // The panel shown and laid out beside or under the editor control.
    const auto painelNoLugar = [](JanelaEditor* editor) {
        const auto* painel = editor->findChild<QWidget*>("pnVariaveis");
        const QWidget* controle = editor->editor();
        if (!painel->isVisible() || painel->width() == 0 || painel->height() == 0) return false;
        const QRect areaPainel(painel->mapTo(editor, QPoint()), painel->size());
        const QRect areaControle(controle->mapTo(editor, QPoint()), controle->size());
        return !areaPainel.intersects(areaControle);
    };
    const auto linhaNaTela = [&](JanelaEditor* editor, int linha) -> testing::AssertionResult {
        if (!esperarAte([&] { return painelNoLugar(editor); })) return testing::AssertionFailure() << "sem painel";
        EditorPascal* controle = editor->editor();
        const int primeira = controle->firstVisibleLine();
        const int linhas = int(controle->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
        if (linha - 1 >= primeira && linha - 1 < primeira + linhas) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "parada na linha " << linha << ", linhas " << primeira + 1 << " a "
                                           << primeira + linhas << " na tela";
    };
    const auto moverPainel = [](JanelaEditor* editor) {
        editor->findChild<QToolButton*>("btMoverPainelValoresVariaveis")->click();
    };

    const std::pair<const char*, PosicaoPainel> posicoes[] = {
        {"sem escolha", PosicaoPainel::Nenhuma},
        {"embaixo", PosicaoPainel::Baixo},
        {"a direita", PosicaoPainel::Direita},
    };
    for (const auto& [nome, posicao] : posicoes) {
        SCOPED_TRACE(nome);
        for (JanelaEditor* aberto : principal->editores()) principal->fecharEditor(aberto);
        ASSERT_TRUE(principal->abrirEditor(caminhoLongo));
        JanelaEditor* programa = principal->editorAtivo();
        if (posicao != PosicaoPainel::Nenhuma) emit programa->posicaoPainelPedida(posicao);
        const PosicaoPainel esperada = posicao == PosicaoPainel::Baixo ? PosicaoPainel::Baixo : PosicaoPainel::Direita;

        ASSERT_TRUE(disparar("ActExecutarPassoPasso"));
        esperarParada(programa, LINHA_PRIMEIRA_PARADA);
        EXPECT_TRUE(linhaNaTela(programa, LINHA_PRIMEIRA_PARADA));
        EXPECT_EQ(programa->posicaoPainel(), esperada);
        ASSERT_TRUE(disparar("ActProximoPasso"));
        esperarParada(programa, LINHA_PRIMEIRA_PARADA + 1);
        EXPECT_TRUE(linhaNaTela(programa, LINHA_PRIMEIRA_PARADA + 1));
        // The panel moved to the other place and back.
        moverPainel(programa);
        EXPECT_NE(programa->posicaoPainel(), esperada);
        EXPECT_TRUE(linhaNaTela(programa, LINHA_PRIMEIRA_PARADA + 1));
        moverPainel(programa);
        EXPECT_EQ(programa->posicaoPainel(), esperada);
        EXPECT_TRUE(linhaNaTela(programa, LINHA_PRIMEIRA_PARADA + 1));
        // A view scrolled away from the stop stays where the user left it.
        programa->editor()->setFirstVisibleLine(0);
        moverPainel(programa);
        ASSERT_TRUE(esperarAte([&] { return painelNoLugar(programa); }));
        EXPECT_EQ(programa->editor()->firstVisibleLine(), 0);
        moverPainel(programa);
        acao("ActCancelarExecucao")->trigger();

        ASSERT_TRUE(principal->abrirEditor(caminhoUsa));
        JanelaEditor* usa = principal->editorAtivo();
        ASSERT_TRUE(disparar("ActExecutarPassoPasso"));
        esperarParada(usa, 4);
        ASSERT_TRUE(disparar("ActProximoBreakpoint"));
        JanelaEditor* aberta = editorDe(caminhoUnidade);
        esperarParada(aberta, LINHA_BREAKPOINT);
        EXPECT_TRUE(linhaNaTela(aberta, LINHA_BREAKPOINT));
        EXPECT_EQ(aberta->posicaoPainel(), esperada);
        acao("ActCancelarExecucao")->trigger();
    }
}

// Whether line `linha` (from 1) lies inside the visible lines of the
// editor, as the student sees them: whole in the view, or at its top when
// the view is lower than one line.
testing::AssertionResult linhaVisivel(JanelaEditor* editor, int linha) {
    EditorPascal* controle = editor->editor();
    const long posicao = controle->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, linha - 1);
    const int y = int(controle->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, posicao));
    const int altura = int(controle->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, linha - 1));
    const int vista = controle->viewport()->height();
    if (y >= 0 && (y + altura <= vista || y == 0)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "linha " << linha << " em y = " << y << ", primeira linha na tela "
                                       << controle->firstVisibleLine() + 1 << ", vista de " << vista << " pixels";
}

// The stopped line stays inside the visible lines of a short editor, one a
// splitter leaves a few lines high, whatever the view showed before: at a
// stop when the variables panel under the editor is dragged up, at each next
// step, forward and back through a loop, at a breakpoint, and at the
// run-time error line that ends the run.
TEST_F(DepuracaoIDE, LinhaDaParadaFicaNaTelaDeUmEditorBaixo) {
    QByteArray texto = "program baixo;\nvar i, soma: integer;\n";
    for (int i = 0; i < 88; ++i) texto += "{ uma linha de explicacao, longa como as que passam da largura do editor }\n";
    texto += "begin\n  soma := 0;\n  for i := 1 to 3 do\n    soma := soma + i;\n  writeln(soma);\n"
             "  soma := soma div (soma - soma);\nend.\n";
    constexpr int PRIMEIRA_PARADA = 92;
    constexpr int LINHA_BREAKPOINT = 95;
    constexpr int LINHA_ERRO = 96;
    const int paradas[] = {93, 94, 93, 94};
    ASSERT_TRUE(principal->abrirEditor(escrever("baixo.pas", texto)));
    JanelaEditor* editor = principal->editorAtivo();
    emit editor->posicaoPainelPedida(PosicaoPainel::Baixo);
    emit editor->margemClicada(LINHA_BREAKPOINT);
    QSplitter* divisor = nullptr;
    for (QSplitter* candidato : editor->findChildren<QSplitter*>())
        if (candidato->orientation() == Qt::Vertical && candidato->parentWidget() == editor) divisor = candidato;
    ASSERT_NE(divisor, nullptr);
    const int alturaLinha = int(editor->editor()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));

    // The editor control is at least three lines high.
    for (const int linhasEditor : {3, 4, 5, 6}) {
        SCOPED_TRACE(testing::Message() << linhasEditor << " linhas");
        ASSERT_TRUE(disparar("ActExecutarPassoPasso"));
        esperarParada(editor, PRIMEIRA_PARADA);
        // The splitter leaves the editor's view that many lines high.
        const int folga = editor->editor()->height() - editor->editor()->viewport()->height();
        const int altura = linhasEditor * alturaLinha + alturaLinha / 2 + folga;
        divisor->setSizes({altura, divisor->height() - altura});
        ASSERT_TRUE(esperarAte([&] { return editor->editor()->viewport()->height() < (linhasEditor + 1) * alturaLinha; }));
        EXPECT_TRUE(linhaVisivel(editor, PRIMEIRA_PARADA));
        for (const int parada : paradas) {
            ASSERT_TRUE(disparar("ActProximoPasso"));
            esperarParada(editor, parada);
            EXPECT_TRUE(linhaVisivel(editor, parada));
        }
        ASSERT_TRUE(disparar("ActProximoBreakpoint"));
        esperarParada(editor, LINHA_BREAKPOINT);
        EXPECT_TRUE(linhaVisivel(editor, LINHA_BREAKPOINT));
        ASSERT_TRUE(disparar("ActProximoPasso"));
        esperarParada(editor, LINHA_ERRO);
        EXPECT_TRUE(linhaVisivel(editor, LINHA_ERRO));
        // A view the student scrolled away comes back to the error line.
        editor->editor()->setFirstVisibleLine(0);
        ASSERT_TRUE(disparar("ActProximoPasso"));
        EXPECT_EQ(editor->linhaErro(), LINHA_ERRO);
        EXPECT_TRUE(linhaVisivel(editor, LINHA_ERRO));
    }

    // The run-time error of a run, where the message list, dragged tall in
    // an earlier run, comes back under the editor and leaves it a few lines.
    auto* painelErros = principal->findChild<QWidget*>("panelErros");
    auto* divisorPrincipal = qobject_cast<QSplitter*>(painelErros->parentWidget());
    ASSERT_NE(divisorPrincipal, nullptr);
    for (const int alturaArea : {0, 60, 120}) {
        SCOPED_TRACE(testing::Message() << "area de " << alturaArea << " pixels");
        painelErros->show();
        const int total = divisorPrincipal->height();
        divisorPrincipal->setSizes({alturaArea, total - alturaArea});
        editor->editor()->setFirstVisibleLine(0);
        ASSERT_TRUE(disparar("ActExecutar"));
        EXPECT_EQ(editor->linhaErro(), LINHA_ERRO);
        EXPECT_TRUE(linhaVisivel(editor, LINHA_ERRO));
    }
}

TEST_F(DepuracaoIDE, PassoLeDoConsoleEAcusaErroDeExecucao) {
    const QString caminho = escrever("divide.pas", "program divide;\nvar n: integer;\nbegin\n  readln(n);\n"
                                                    "  n := 10 div n;\n  writeln('r=', n);\nend.");
    ASSERT_TRUE(principal->abrirEditor(caminho));
    JanelaEditor* editor = principal->editorAtivo();
    JanelaConsole& console = ide.getJanelaConsole();

    struct Caso {
        const char* digitado;
        const char* ultimaAcao;
        const char* saida;     // what the console shows at the end
        const char* mensagem;  // the first item of the message list; null for none
        int linhaErro;
    };
    const Caso casos[] = {
        {"5", "ActProximoBreakpoint", "r=2", nullptr, -1},
        {"0", "ActProximoPasso", nullptr, " => Erro de execução na linha 5", 5},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        ASSERT_TRUE(disparar("ActExecutarPassoPasso"));
        esperarParada(editor, 4);
        EXPECT_EQ(console.windowTitle(), JanelaConsole::TITULO_EXECUCAO);
        // The step waits for a line typed in the console, which comes to
        // the front; the window answers meanwhile.
        principal->activateWindow();
        ASSERT_TRUE(esperarAte([&] { return principal->isActiveWindow(); }));
        QSignalSpy exibido(principal, &JanelaPrincipal::resultadoExibido);
        acao("ActProximoPasso")->trigger();
        EXPECT_TRUE(esperarAte([&] { return console.isActiveWindow(); }));
        EXPECT_TRUE(exibido.isEmpty());
        EXPECT_FALSE(acao("ActProximoPasso")->isEnabled());
        EXPECT_FALSE(acao("ActExecutar")->isEnabled());
        QTest::keyClicks(&console, caso.digitado);
        QTest::keyClick(&console, Qt::Key_Return);
        ASSERT_TRUE(exibido.wait(10000));
        esperarParada(editor, 5);
        EXPECT_EQ(valorNaGrade(editor, "n"), caso.digitado);
        // After the read the main window is back in front, and what is
        // still typed for the program never reaches the source.
        EXPECT_TRUE(esperarAte([&] { return principal->isActiveWindow(); }));
        teste::teclar("12\n");
        EXPECT_FALSE(editor->modificado());
        EXPECT_EQ(console.windowTitle(), JanelaConsole::TITULO_EXECUCAO);

        ASSERT_TRUE(disparar(caso.ultimaAcao));
        esperarSemParada();
        if (caso.saida) {
            EXPECT_TRUE(telaContem(ide.getConsole().getTela(), caso.saida));
        }
        if (caso.mensagem) {
            ASSERT_FALSE(mensagens().isEmpty());
            EXPECT_TRUE(mensagens().first().startsWith(caso.mensagem)) << mensagens().join('\n').toStdString();
            EXPECT_FALSE(principal->getControlador().depurando());
        } else {
            EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
        }
        EXPECT_EQ(editor->linhaErro(), caso.linhaErro);
        // The error line is painted in its colours (white on maroon).
        const int linhaPintada = editor->editor()->markerFindNext(0, 1u << EditorPascal::FundoErro);
        EXPECT_EQ(linhaPintada + 1, std::max(caso.linhaErro, 0));
        // The run is over: the console's title is its own again.
        EXPECT_EQ(console.windowTitle(), JanelaConsole::TITULO);
    }

    // A cancel at a stop gives the title back too.
    ASSERT_TRUE(disparar("ActExecutarPassoPasso"));
    EXPECT_EQ(console.windowTitle(), JanelaConsole::TITULO_EXECUCAO);
    acao("ActCancelarExecucao")->trigger();
    esperarSemParada();
    EXPECT_EQ(console.windowTitle(), JanelaConsole::TITULO);

    // A cancel while the step waits for input ends it without a message.
    ASSERT_TRUE(disparar("ActExecutarPassoPasso"));
    QSignalSpy exibido(principal, &JanelaPrincipal::resultadoExibido);
    acao("ActProximoPasso")->trigger();
    QTest::qWait(200);
    ASSERT_TRUE(acao("ActCancelarExecucao")->isEnabled());
    acao("ActCancelarExecucao")->trigger();
    ASSERT_TRUE(exibido.wait(10000));
    esperarSemParada();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
    EXPECT_FALSE(principal->getControlador().depurando());
    EXPECT_TRUE(acao("ActExecutar")->isEnabled());
    EXPECT_EQ(console.windowTitle(), JanelaConsole::TITULO);
}

TEST_F(DepuracaoIDE, PassoAPassoRecusaUnidadeEErroDeCompilacao) {
    struct Caso {
        const char* fonte;
        const char* mensagem;
        int linhaErro;
    };
    const Caso casos[] = {
        {"program p;\nbegin\n  writeln(1)\n  writeln(2);\nend.", " => Erro sintático na linha 3", 3},
        {"unit u;\ninterface\nimplementation\nend.", "", -1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.fonte);
        principal->novoDocumento();
        principal->editorAtivo()->definirTexto(caso.fonte);
        ASSERT_TRUE(disparar("ActExecutarPassoPasso"));
        esperarSemParada();
        ASSERT_FALSE(mensagens().isEmpty());
        EXPECT_TRUE(mensagens().first().startsWith(caso.mensagem)) << mensagens().join('\n').toStdString();
        EXPECT_EQ(principal->editorAtivo()->linhaErro(), caso.linhaErro);
        EXPECT_FALSE(principal->getControlador().depurando());
    }
}

TEST_F(DepuracaoIDE, GerarExecutavelEscreveOProgramaAoLadoDoFonteSemPerguntar) {
    const QString fonte = escrever("ola.pas", "program ola;\nbegin\n  writeln('Ola do executavel');\nend.");
    ASSERT_TRUE(principal->abrirEditor(fonte));
    ASSERT_TRUE(disparar("ActGerarExecutavel"));
    // No dialog and no question: the executable is named as kvync -e names
    // it, the source's name without its extension, in the source's folder.
    EXPECT_TRUE(roteiro->nomesSugeridos.isEmpty());
    EXPECT_TRUE(roteiro->perguntas.isEmpty());
    // The message names the executable with its folder.
    const QString executavel = QDir(pasta.path()).filePath("ola");
    EXPECT_EQ(mensagens(), (QStringList{" => Iniciando a compilação do código fonte...",
                                        " => O arquivo executável '" + executavel + "' foi gerado com sucesso!"}));
    ASSERT_TRUE(QFileInfo(executavel).isExecutable());
    QProcess processo;
    processo.start(executavel, {});
    ASSERT_TRUE(processo.waitForFinished(-1));
    EXPECT_EQ(processo.exitCode(), 0);
    EXPECT_EQ(processo.readAllStandardOutput(), "Ola do executavel\n");

    // Failures come back as the message, and no executable is written.
    struct Caso {
        const char* fonte;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"errado.pas", "program errado;\nbegin\n  x := 1;\nend.", " => Erro semântico na linha 3"},
        {"Contas.pas", UNIDADE, "Unidade compilada com sucesso!"},
        // A folder already has the executable's name.
        {"ocupado.pas", "program ocupado;\nbegin\nend.", " => Já existe uma pasta com esse nome."},
    };
    ASSERT_TRUE(QDir(pasta.path()).mkdir("ocupado"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.fonte);
        ASSERT_TRUE(principal->abrirEditor(escrever(caso.fonte, caso.texto)));
        ASSERT_TRUE(disparar("ActGerarExecutavel"));
        EXPECT_TRUE(mensagens().join('\n').contains(caso.mensagem)) << mensagens().join('\n').toStdString();
        EXPECT_FALSE(mensagens().join('\n').contains("foi gerado com sucesso!"));
        EXPECT_FALSE(QFileInfo(QDir(pasta.path()).filePath(QFileInfo(caso.fonte).completeBaseName())).isFile());
    }
    EXPECT_TRUE(roteiro->nomesSugeridos.isEmpty());
}

// A new document has no folder: its executable goes to the IDE's current
// folder, where a name without a folder stands.
TEST_F(DepuracaoIDE, GerarExecutavelDeUmDocumentoNovoEscreveNaPastaAtual) {
    const QString anterior = QDir::currentPath();
    const auto voltar = qScopeGuard([&anterior] { QDir::setCurrent(anterior); });
    ASSERT_TRUE(QDir::setCurrent(pasta.path()));
    principal->novoDocumento();
    const QString nome = principal->caminhoDocumento();
    ASSERT_TRUE(nome.startsWith("Novo")) << nome.toStdString();
    ASSERT_TRUE(disparar("ActGerarExecutavel"));
    EXPECT_TRUE(roteiro->nomesSugeridos.isEmpty());
    const QString executavel = QDir::current().filePath(QFileInfo(nome).completeBaseName());
    EXPECT_EQ(mensagens(), (QStringList{" => Iniciando a compilação do código fonte...",
                                        " => O arquivo executável '" + executavel + "' foi gerado com sucesso!"}));
    EXPECT_TRUE(QFileInfo(QDir(pasta.path()).filePath(QFileInfo(nome).completeBaseName())).isExecutable());
}

}  // namespace
}  // namespace tabulix
