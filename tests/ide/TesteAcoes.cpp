// The main window's commands: every action's caption, ribbon caption (with
// its access key), key tip, shortcut and screen tip; the ribbon's tabs and
// groups, the quick-access bar, the application menu, the left tool bar's
// hints, and which commands wait for a document.
#include "ApoioIDE.h"

#include "ide/InicioIDE.h"
#include "ide/JanelaPrincipal.h"
#include "ide/editor/EditorPascal.h"
#include "ide/editor/JanelaEditor.h"
#include "ide/principal/ConfiguracoesIDE.h"
#include "ide/principal/DicasTeclaFita.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// One action's expected texts. atalho is read by QKeySequence::fromString, so "" means the action
// has no shortcut. legendaFita carries the '&' of the ribbon's access key.
struct AcaoEsperada {
    const char* nome;
    const char* legenda;
    const char* legendaFita;
    const char* dicaTecla;
    const char* atalho;
    const char* cabecalho;
    const char* descricao;
};

// clang-format off
const AcaoEsperada ACOES[] = {
    {"ActNovo", "Novo Arquivo", "&Novo Arquivo", "N", "Ctrl+N", "Novo Arquivo", "Criar um novo arquivo"},
    {"ActAbrir", "Abrir", "&Abrir", "B", "Ctrl+O", "Abrir", "Abrir um arquivo existente"},
    {"ActSalvar", "Salvar", "&Salvar", "S", "Ctrl+S", "Salvar", "Salvar o arquivo atual"},
    {"ActSalvarComo", "Salvar Como...", "Sa&lvar Como...", "", "", "Salvar Como...", "Salvar o arquivo atual com outro nome"},
    {"ActFechar", "Fechar", "&Fechar", "", "Ctrl+F4", "Fechar", "Fechar o arquivo atual"},
    {"ActFecharTodos", "Fechar Todos", "F&echar Todos", "", "", "Fechar Todos", "Fechar todos os arquivos abertos"},
    {"ActImprimir", "Imprimir", "&Imprimir", "I", "Ctrl+P", "Imprimir", "Imprimir o arquivo atual"},
    {"ActColar", "Colar", "&Colar", "V", "Ctrl+V", "Colar", "Inserir o texto da Área de Transferência"},
    {"ActRecortar", "Recortar", "R&ecortar", "X", "Ctrl+X", "Recortar", "Mover o texto selecionado para a Área de Transferência"},
    {"ActCopiar", "Copiar", "C&opiar", "C", "Ctrl+C", "Copiar", "Copiar o texto selecionado para a Área de Transferência"},
    {"ActLocalizar", "Localizar", "&Localizar", "F", "Ctrl+F", "Localizar", "Procurar por uma palavra no texto"},
    {"ActSubstituir", "Substituir", "S&ubstituir", "R", "Ctrl+R", "Substituir", "Substituir palavras no texto"},
    {"ActIrParaLinha", "Ir Para Linha", "&Ir Para Linha", "G", "Ctrl+G", "Ir Para Linha", "Mover o cursor para a linha informada"},
    {"ActDesfazer", "Desfazer", "&Desfazer", "Z", "Ctrl+Z", "Desfazer", "Desfazer a última alteração no código fonte"},
    {"ActRefazer", "Refazer", "&Refazer", "Y", "Ctrl+Y", "Refazer", "Refazer a última alteração no código fonte"},
    {"ActSelecionarTudo", "SelecionarTudo", "&SelecionarTudo", "A", "Ctrl+A", "SelecionarTudo", "Selecionar todo o texto do arquivo"},
    {"ActComentar", "Comentar", "&Comentar", "O", "", "Comentar Código", "Comentar/Descomentar as linhas selecionadas"},
    {"ActIdentarCodigo", "Identar Código", "&Identar", "D", "Ctrl+I", "Identar Código", "Identar o código fonte"},
    {"ActCompilar", "Compilar Programa", "&Compilar Programa", "C", "Ctrl+F9", "Compilar Programa", "Compilar o programa"},
    {"ActExecutar", "Executar Programa", "&Executar Programa", "E", "F9", "Executar Programa", "Executar o programa"},
    {"ActAdicionarBreakPoint", "Adicionar BreakPoint", "&Adicionar BreakPoint", "A", "", "Adicionar BreakPoint", "Adicionar um ponto de parada para a execução passo a passo "},
    {"ActExecutarPassoPasso", "Executar Passo a Passo", "E&xecutar Passo a Passo", "X", "Alt+F9", "Executar Passo a Passo", "Executar o programa passo a passo"},
    {"ActAjuda", "Ajuda", "Ajuda", "", "F1", "Ajuda", "Exibir o conteúdo do arquivo de ajuda"},
    {"ActKvynExplorer", "Tabulix Explorer", "&Tabulix Explorer", "L", "", "Tabulix Explorer", "Abrir o Explorador de Arquivos do Tabulix"},
    {"ActProximoPasso", "Próximo Passo", "&Próximo Passo", "R", "F7", "Próximo Passo", "Executar a próxima linha do programa"},
    {"ActProximoBreakpoint", "Próximo BreakPoint", "P&róximo BreakPoint", "B", "F8", "Próximo BreakPoint", "Executar o programa até encontrar o próximo breakpoint"},
    {"ActCancelarExecucao", "Cancelar Execução", "&Cancelar Execução", "L", "", "Cancelar Execução", "Cancelar a execução do programa"},
    {"ActGerarExecutavel", "Gerar Arquivo", "&Gerar Executável", "G", "", "Gerar Arquivo", "Gerar um arquivo executável para o programa "},
    {"ActBlocoNotas", "Editor de Texto", "&Editor de Texto", "B", "", "Editor de Texto", "Abrir o Editor de Texto"},
    {"ActCalculadora", "Calculadora", "&Calculadora", "C", "", "Calculadora", "Abrir a Calculadora"},
    {"ActInternetExplorer", "Navegador", "&Navegador", "I", "", "Navegador", "Abrir o Navegador de Internet"},
    {"ActPromptDos", "Terminal", "Te&rminal", "D", "", "Terminal", "Abrir o Terminal"},
    {"ActWindowsExplorer", "Gerenciador de Arquivos", "&Gerenciador de Arquivos", "W", "", "Gerenciador de Arquivos", "Abrir o Gerenciador de Arquivos"},
    {"ActEstiloClassico", "Estilo Clássico", "&Estilo Clássico", "C", "", "Estilo Clássico", "Aplicar o estilo clássico no editor de código"},
    {"ActEstiloDarkPascal", "Estilo Dark Pascal", "E&stilo Dark Pascal", "D", "", "Estilo Dark Pascal", "Aplicar o estilo dark no editor de código "},
    {"ActEstiloModerno", "Estilo Moderno", "Es&tilo Moderno", "M", "", "Estilo Moderno", "Aplicar o estilo moderno no editor de código"},
    {"ActRestaurarFonteEditor", "Restaurar Fonte Editor", "&Restaurar Fonte Editor", "R", "", "Restaurar Fonte Editor", "Restaurar a fonte do editor de código"},
    {"ActCascata", "Cascata", "&Cascata", "T", "", "Cascata", "Organizar as janelas em cascata"},
    {"ActDividirHorizontalmente", "Dividir Horizontalmente", "&Dividir Horizontalmente", "H", "", "Dividir Horizontalmente", "Organizar as janelas horizontalmente"},
    {"ActLadoLado", "Lado a Lado", "&Lado a Lado", "L", "", "Lado a Lado", "Organizar as janelas verticalmente"},
    {"ActSobre", "Sobre", "S&obre", "", "", "Sobre", "Exibir informações sobre o Tabulix"},
    {"ActLeiame", "Leiame.txt", "Leia&me.txt", "", "", "Leiame.txt", "Exibir o arquivo com informações sobre o Tabulix"},
    {"ActSair", "Sair", "S&air", "", "", "Sair", "Fechar o Tabulix"},
    {"ActInformarParametros", "Parâmetros Programa", "&Parâmetros Programa", "P", "", "Parâmetros Programa", "Informar Parâmetros para a Linha de Comando do Programa"},
    {"ActExibirCodigoObjeto", "Exibir Código Objeto", "Exibir Código Objeto", "", "Ctrl+Shift+F9", "", ""},
};
// clang-format on

class AcoesIDE : public testing::Test {
protected:
    void SetUp() override {
        // The settings file is removed so each test starts from default settings. Inside SetUp,
        // ASSERT_EQ only ends SetUp, and gtest then skips the test body.
        QFile::remove(RegistroConfiguracoes::caminhoArquivo());
        ASSERT_EQ(ide.iniciar({}), IDE::Inicio::JANELAS_PRONTAS);
        principal = ide.getJanelaPrincipal();
    }

    // Looks the action up by object name among the main window's descendants; the result is null
    // when no action has that name.
    QAction* acao(const QString& nome) const { return principal->findChild<QAction*>(nome); }

    // The captions of the buttons of a group, in order.
    QStringList botoes(QWidget* grupo) const {
        QStringList legendas;
        // FindDirectChildrenOnly keeps the buttons sitting directly in the group, in child order,
        // which is the order the test compares.
        for (QToolButton* botao : grupo->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) legendas << botao->text();
        return legendas;
    }

    IDE ide{OpcoesInicio{0}};
    JanelaPrincipal* principal = nullptr;
};

TEST_F(AcoesIDE, LegendasAtalhosEDicasDeCadaAcao) {
    for (const AcaoEsperada& esperada : ACOES) {
        QAction* daAcao = acao(esperada.nome);
        ASSERT_NE(daAcao, nullptr) << esperada.nome;
        EXPECT_EQ(daAcao->text(), QString::fromUtf8(esperada.legenda)) << esperada.nome;
        EXPECT_EQ(daAcao->property("legendaFita").toString(), QString::fromUtf8(esperada.legendaFita)) << esperada.nome;
        EXPECT_EQ(daAcao->property("dicaTecla").toString(), QString::fromUtf8(esperada.dicaTecla)) << esperada.nome;
        // Comparing QKeySequence values, not strings, makes the test independent of how each
        // platform writes the shortcut.
        EXPECT_EQ(daAcao->shortcut(), QKeySequence::fromString(esperada.atalho)) << esperada.nome;
        EXPECT_EQ(daAcao->property("cabecalhoDica").toString(), QString::fromUtf8(esperada.cabecalho)) << esperada.nome;
        EXPECT_EQ(daAcao->property("descricaoDica").toString(), QString::fromUtf8(esperada.descricao)) << esperada.nome;
        // The screen tip shows both; the description is the long hint.
        EXPECT_TRUE(daAcao->toolTip().contains(QString::fromUtf8(esperada.cabecalho).toHtmlEscaped())) << esperada.nome;
        EXPECT_TRUE(daAcao->toolTip().contains(QString::fromUtf8(esperada.descricao).toHtmlEscaped())) << esperada.nome;
        EXPECT_EQ(daAcao->statusTip(), QString::fromUtf8(esperada.descricao)) << esperada.nome;
    }
    // The step actions start disabled; the recent-file actions are hidden.
    for (const char* nome : {"ActProximoPasso", "ActProximoBreakpoint", "ActCancelarExecucao"})
        EXPECT_FALSE(acao(nome)->isEnabled()) << nome;
    // The five recent-file slots are numbered 1 to 5 and are hidden on a fresh start.
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_FALSE(acao("ActAbrirArquivoSelecionado" + QString::number(slot))->isVisible()) << slot;
    // The tools are named after the Linux programs that stand in for the
    // Windows ones.
    for (const QAction* daAcao : principal->findChildren<QAction*>()) {
        // Caption, ribbon caption and tool tip are joined so that one contains check per forbidden
        // word covers all three.
        const QString textos = daAcao->text() + daAcao->property("legendaFita").toString() + daAcao->toolTip();
        for (const char* windows : {"Windows", "MS-DOS", "Bloco de Notas", "Internet Explorer"})
            EXPECT_FALSE(textos.contains(QString::fromUtf8(windows))) << daAcao->objectName().toStdString();
    }
}

TEST_F(AcoesIDE, AbasEGruposDaFita) {
    struct Grupo {
        const char* aba;
        const char* nome;
        QStringList botoes;
    };
    const Grupo grupos[] = {
        {"Página Inicial", "Arquivo", {"&Novo Arquivo", "&Abrir", "&Salvar", "&Imprimir"}},
        {"Página Inicial", "Área de Transferência", {"&Colar", "R&ecortar", "C&opiar"}},
        {"Página Inicial", "Editar", {"&Desfazer", "&Refazer", "&SelecionarTudo"}},
        {"Página Inicial", "Pesquisa", {"&Localizar", "S&ubstituir", "&Ir Para Linha"}},
        {"Página Inicial", "Código Fonte", {"&Comentar", "&Identar"}},
        {"Compilar", "Executar", {"&Executar Programa", "&Compilar Programa", "&Parâmetros Programa"}},
        {"Compilar",
         "Executar Passo a Passo",
         {"&Próximo Passo", "P&róximo BreakPoint", "&Cancelar Execução", "&Adicionar BreakPoint",
          "E&xecutar Passo a Passo"}},
        {"Compilar", "Executável", {"&Gerar Executável"}},
        {"Ferramentas", "Compilador", {"&Tabulix Explorer"}},
        {"Ferramentas",
         "Programas",
         {"&Editor de Texto", "&Calculadora", "&Navegador", "Te&rminal", "&Gerenciador de Arquivos"}},
        {"Exibição", "Estilo", {"&Estilo Clássico", "E&stilo Dark Pascal", "Es&tilo Moderno"}},
        {"Exibição", "Padrão", {"&Restaurar Fonte Editor"}},
        {"Exibição", "Janelas", {"&Cascata", "&Dividir Horizontalmente", "&Lado a Lado"}},
    };
    // The ribbon is the QTabWidget named "Ribbon". Each tab's key tip is the dicaTecla property of
    // its page widget, not of the tab.
    auto* fita = principal->findChild<QTabWidget*>("Ribbon");
    ASSERT_NE(fita, nullptr);
    QStringList abas;
    QStringList dicas;
    for (int i = 0; i < fita->count(); ++i) {
        abas << fita->tabText(i);
        dicas << fita->widget(i)->property("dicaTecla").toString();
    }
    EXPECT_EQ(abas, (QStringList{"Página Inicial", "Compilar", "Ferramentas", "Exibição"}));
    EXPECT_EQ(dicas, (QStringList{"P", "C", "R", "J"}));
    for (const Grupo& grupo : grupos) {
        const int indice = static_cast<int>(abas.indexOf(grupo.aba));
        // A group is found by its object name inside the page of its tab, and its buttons show the
        // ribbon captions with their '&'.
        auto* caixa = fita->widget(indice)->findChild<QWidget*>(grupo.nome);
        ASSERT_NE(caixa, nullptr) << grupo.nome;
        EXPECT_EQ(botoes(caixa), grupo.botoes) << grupo.nome;
    }

    QStringList rapido;
    // Separators are skipped, so only the order of the actions is compared.
    for (QAction* item : principal->findChild<QToolBar*>("barraAcessoRapido")->actions())
        if (!item->isSeparator()) rapido << item->objectName();
    EXPECT_EQ(rapido, (QStringList{"ActSalvar", "ActExecutar", "ActExecutarPassoPasso", "ActSobre", "ActSair", "ActAjuda"}));

    auto* botaoMenu = principal->findChild<QToolButton*>("menuAplicacao");
    ASSERT_NE(botaoMenu, nullptr);
    EXPECT_TRUE(botaoMenu->toolTip().contains("Menu Arquivo"));
    QStringList menu;
    for (QAction* item : botaoMenu->menu()->actions())
        if (!item->isSeparator()) menu << item->objectName();
    EXPECT_EQ(menu, (QStringList{"ActNovo", "ActAbrir", "ActSalvar", "ActSalvarComo", "ActFechar", "ActFecharTodos",
                                 "ActImprimir", "ActLeiame", "ActSair"}));
    // The last menu action has no object name and is matched by its text.
    EXPECT_EQ(botaoMenu->menu()->actions().last()->text(), "Documentos Recentes");
}

TEST_F(AcoesIDE, DicasDaBarraDoEditorMudamComOsBotoes) {
    struct Botao {
        const char* nome;
        const char* dicaCurta;
        const char* dicaLonga;
    };
    const Botao botoesBarra[] = {
        {"btEditorNumeracaoLinhas", "Desabilitar Numeração de Linhas", "Desabilitar Numeração de Linhas"},
        {"btEditorLinhasInicioFim", "Desabilitar Pareamento Begin-End", "Desabilitar Pareamento Begin-End"},
        {"btEditorParenteses", "Desabilitar Pareamento de Parênteses", "Desabilitar Pareamento de Parênteses"},
        {"btEditorAumentarFonte", "Aumentar Fonte", "Aumentar Fonte na Janela Ativa"},
        {"btEditorReduzirFonte", "Reduzir Fonte", "Reduzir Fonte na Janela Ativa"},
        {"btEditorCorEditor", "Cor do Editor", "Trocar cor do editor"},
        {"btEditorProxEditor", "Próxima Janela", "Exibe Próxima Janela da Lista (Ctrl + PageUp)"},
        {"btEditorPrevEditor", "Janela Anterior", "Exibe Janela Anterior da Lista (Ctrl + PageDown)"},
    };
    auto* barra = principal->findChild<QToolBar*>("barraBotoesEditor");
    ASSERT_NE(barra, nullptr);
    QStringList ordem;
    // Separators appear as "-" so the grouping is checked too. Widgets that are not tool buttons
    // are skipped.
    for (QAction* item : barra->actions()) {
        if (item->isSeparator()) {
            ordem << "-";
        } else if (auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(item))) {
            // A bar item whose action has no object name is identified through its button's
            // default action.
            ordem << (item->objectName().isEmpty() ? botao->defaultAction()->objectName() : item->objectName());
        }
    }
    EXPECT_EQ(ordem, (QStringList{"btEditorNumeracaoLinhas", "btEditorLinhasInicioFim", "btEditorParenteses", "-",
                                  "btEditorAumentarFonte", "btEditorReduzirFonte", "btEditorCorEditor", "-",
                                  "btEditorProxEditor", "btEditorPrevEditor", "-", "ActProximoPasso",
                                  "ActProximoBreakpoint", "ActCancelarExecucao"}));
    for (const Botao& botao : botoesBarra) {
        QAction* item = acao(botao.nome);
        ASSERT_NE(item, nullptr) << botao.nome;
        EXPECT_EQ(item->toolTip(), QString::fromUtf8(botao.dicaCurta)) << botao.nome;
        EXPECT_EQ(item->statusTip(), QString::fromUtf8(botao.dicaLonga)) << botao.nome;
    }
    // The step buttons show the bar's own hints.
    auto* passo = principal->findChild<QToolButton*>("barraActProximoPasso");
    ASSERT_NE(passo, nullptr);
    EXPECT_EQ(passo->toolTip(), "Proximo Passo (F7)");
    EXPECT_EQ(passo->statusTip(), "Executar Instrucao Marcada");

    struct Troca {
        const char* nome;
        const char* desligado;
    };
    const Troca trocas[] = {{"btEditorNumeracaoLinhas", "Habilitar Numeração de Linhas"},
                            {"btEditorLinhasInicioFim", "Habilitar Pareamento Begin-End"},
                            {"btEditorParenteses", "Habilitar Pareamento de Parênteses"}};
    // Each toggle starts checked. Triggering it unchecks it, and both of its tips switch to the
    // "Habilitar" text.
    for (const Troca& troca : trocas) {
        QAction* item = acao(troca.nome);
        EXPECT_TRUE(item->isChecked()) << troca.nome;
        item->trigger();
        EXPECT_FALSE(item->isChecked()) << troca.nome;
        EXPECT_EQ(item->toolTip(), QString::fromUtf8(troca.desligado)) << troca.nome;
        EXPECT_EQ(item->statusTip(), QString::fromUtf8(troca.desligado)) << troca.nome;
    }
}

// The application menu's items show their actions' access keys, with the
// shortcuts after them, follow the actions' enabled state, and a key pressed
// while the menu is open runs its item. Abrir and Sair share "a": the key
// moves between them and Enter runs the one chosen.
TEST_F(AcoesIDE, TeclasDeAcessoDoMenuDoAplicativo) {
    struct Item {
        const char* nome;
        const char* acesso;
        Qt::Key tecla;
    };
    // acesso is the access key the menu item must carry. tecla is the key pressed to run the item,
    // Key_unknown for Abrir and Sair, which share "a" and are tested together at the end.
    const Item itens[] = {
        {"ActNovo", "Alt+N", Qt::Key_N},          {"ActAbrir", "Alt+A", Qt::Key_unknown},
        {"ActSalvar", "Alt+S", Qt::Key_S},        {"ActSalvarComo", "Alt+L", Qt::Key_L},
        {"ActFechar", "Alt+F", Qt::Key_F},        {"ActFecharTodos", "Alt+E", Qt::Key_E},
        {"ActImprimir", "Alt+I", Qt::Key_I},      {"ActLeiame", "Alt+M", Qt::Key_M},
        {"ActSair", "Alt+A", Qt::Key_unknown},
    };
    QMenu* menu = principal->findChild<QToolButton*>("menuAplicacao")->menu();
    QHash<QString, QAction*> noMenu;
    for (QAction* item : menu->actions())
        if (!item->objectName().isEmpty()) noMenu.insert(item->objectName(), item);
    for (const Item& item : itens) {
        SCOPED_TRACE(item.nome);
        QAction* daAcao = acao(item.nome);
        QAction* doMenu = noMenu.value(item.nome);
        ASSERT_NE(doMenu, nullptr);
        // A menu item's text is "caption\tshortcut". When an action has no shortcut, the text has
        // no tab, section(1) is empty, and so is the empty shortcut's text.
        EXPECT_EQ(doMenu->text().section(u'\t', 0, 0), daAcao->property("legendaFita").toString());
        EXPECT_EQ(doMenu->text().section(u'\t', 1), daAcao->shortcut().toString(QKeySequence::NativeText));
        // QKeySequence::mnemonic reads the '&' of the text as an Alt+letter sequence.
        EXPECT_EQ(QKeySequence::mnemonic(doMenu->text()), QKeySequence(QString::fromLatin1(item.acesso)));
        EXPECT_EQ(doMenu->statusTip(), daAcao->statusTip());
    }
    // The menu item follows its action's enabled state both ways, checked here by switching and
    // restoring.
    acao("ActSalvar")->setEnabled(false);
    EXPECT_FALSE(noMenu.value("ActSalvar")->isEnabled());
    acao("ActSalvar")->setEnabled(true);
    EXPECT_TRUE(noMenu.value("ActSalvar")->isEnabled());

    // From here each action only counts its runs.
    for (const Item& item : itens) QObject::disconnect(acao(item.nome), &QAction::triggered, principal, nullptr);
    const auto abrirMenu = [&] {
        menu->popup(principal->mapToGlobal(QPoint(10, 10)));
        // The 60-second limit only catches a hang.
        return QTest::qWaitForWindowExposed(menu, 60000);
    };
    for (const Item& item : itens) {
        if (item.tecla == Qt::Key_unknown) continue;
        SCOPED_TRACE(item.nome);
        QSignalSpy disparos(acao(item.nome), &QAction::triggered);
        ASSERT_TRUE(abrirMenu());
        // A key unique in the menu runs its item at once and closes the menu.
        QTest::keyClick(menu, item.tecla);
        EXPECT_EQ(disparos.count(), 1);
        EXPECT_FALSE(menu->isVisible());
    }
    QSignalSpy abrir(acao("ActAbrir"), &QAction::triggered);
    QSignalSpy sair(acao("ActSair"), &QAction::triggered);
    ASSERT_TRUE(abrirMenu());
    // The first "a" only selects Abrir, the earlier of the two in the menu; the second moves to
    // Sair; neither runs. Enter then runs the one selected, Sair.
    QTest::keyClick(menu, Qt::Key_A);
    EXPECT_EQ(menu->activeAction(), noMenu.value("ActAbrir"));
    QTest::keyClick(menu, Qt::Key_A);
    EXPECT_EQ(menu->activeAction(), noMenu.value("ActSair"));
    EXPECT_EQ(abrir.count() + sair.count(), 0);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(abrir.count(), 0);
    EXPECT_EQ(sair.count(), 1);
}

TEST_F(AcoesIDE, ComandosDoDocumentoSoComEditorAberto) {
    const char* documento[] = {"ActSalvar", "ActDesfazer", "ActRefazer", "ActSelecionarTudo", "ActExecutar",
                               "ActCompilar", "ActInformarParametros", "ActEstiloClassico", "ActEstiloDarkPascal",
                               "ActEstiloModerno", "ActCascata", "ActLadoLado", "ActDividirHorizontalmente",
                               "ActRestaurarFonteEditor", "ActImprimir", "ActLocalizar", "ActSubstituir",
                               "ActIrParaLinha", "ActComentar", "ActIdentarCodigo"};
    // The fresh start has one editor open, so every document command starts enabled.
    for (const char* nome : documento) EXPECT_TRUE(acao(nome)->isEnabled()) << nome;
    principal->fechar();
    // fechar closes the active editor, and the assertion confirms it was the only one.
    ASSERT_TRUE(principal->editores().isEmpty());
    for (const char* nome : documento) EXPECT_FALSE(acao(nome)->isEnabled()) << nome;
    for (const char* nome : {"ActColar", "ActRecortar", "ActCopiar"}) EXPECT_FALSE(acao(nome)->isEnabled()) << nome;
    // Always there: new, open, explorer, about, help and the tools.
    for (const char* nome : {"ActNovo", "ActAbrir", "ActKvynExplorer", "ActSobre", "ActSair", "ActAjuda", "ActLeiame",
                             "ActBlocoNotas", "ActCalculadora", "ActInternetExplorer", "ActPromptDos",
                             "ActWindowsExplorer"})
        EXPECT_TRUE(acao(nome)->isEnabled()) << nome;
    acao("ActNovo")->trigger();
    // Numbering of new documents goes on after the closed Novo1.pas, so the next is Novo2.pas.
    EXPECT_EQ(principal->caminhoDocumento(), "Novo2.pas");
    EXPECT_TRUE(acao("ActExecutar")->isEnabled());
}

}  // namespace
}  // namespace tabulix

namespace tabulix {
namespace {

// The shortcuts reach their commands from the editor's text: Ctrl+F9
// compiles the active document, Ctrl+F4 closes it.
TEST_F(AcoesIDE, AtalhosDoTeclado) {
    // The window must be active for the shortcuts to reach the commands through keys sent to the
    // editor.
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    QWidget* texto = principal->editorAtivo()->editor()->viewport();
    // The spy is created before the key press so that a result shown quickly is not missed.
    QSignalSpy exibido(principal, &JanelaPrincipal::resultadoExibido);
    QTest::keyClick(texto, Qt::Key_F9, Qt::ControlModifier);
    ASSERT_TRUE(exibido.wait(10000));
    // A successful compile leaves exactly one line in the message list, naming the document.
    ASSERT_EQ(principal->listaMensagens()->count(), 1);
    EXPECT_EQ(principal->listaMensagens()->item(0)->text(), "O arquivo 'Novo1.pas' foi compilado com sucesso!");

    // Ctrl+F4 is sent to the new active editor's viewport. Ctrl+N goes to the main window itself,
    // since no editor is left.
    QTest::keyClick(principal->editorAtivo()->editor()->viewport(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(principal->editores().isEmpty());
    QTest::keyClick(principal, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(principal->caminhoDocumento(), "Novo2.pas");
}

// Key tips through real key presses in the editor: Alt alone shows the tabs'
// tips, a tab's tip opens it and shows its items' tips, an item's tip runs
// its action, Esc steps back; Alt used with another key shows nothing.
TEST_F(AcoesIDE, DicasDeTeclaDaFita) {
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    auto* dicas = principal->findChild<DicasTeclaFita*>("dicasTeclaFita");
    ASSERT_NE(dicas, nullptr);
    auto* fita = principal->findChild<QTabWidget*>("Ribbon");
    QWidget* texto = principal->editorAtivo()->editor();
    // The keys go straight to the editor widget, not to whatever widget has focus.
    const auto teclar = [&](Qt::Key tecla) { QTest::keyClick(texto, tecla); };
    const auto alt = [&] {
        // Alt pressed and released with no other key between is the gesture that shows the tabs'
        // tips.
        QTest::keyPress(texto, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(texto, Qt::Key_Alt);
    };
    const QStringList abas{"P", "C", "R", "J"};

    alt();
    EXPECT_EQ(dicas->dicasVisiveis(), abas);
    for (QLabel* etiqueta : principal->findChildren<QLabel*>("etiquetaDicaTecla")) EXPECT_TRUE(etiqueta->isVisible());
    teclar(Qt::Key_C);
    EXPECT_EQ(fita->currentIndex(), 1);
    // Sorted, so the order of the items' tips does not matter. They are the dicaTecla values of
    // the Compilar tab's actions: E, C, P, R, B, L, A, X and G.
    QStringList compilar = dicas->dicasVisiveis();
    compilar.sort();
    EXPECT_EQ(compilar, (QStringList{"A", "B", "C", "E", "G", "L", "P", "R", "X"}));
    // A letter that is no tip here goes nowhere, not even into the text.
    const QString antes = principal->editorAtivo()->texto();
    // Q is no tip on this tab. The key is swallowed, the text stays the same, and the tips stay at
    // the item level.
    teclar(Qt::Key_Q);
    EXPECT_EQ(principal->editorAtivo()->texto(), antes);
    EXPECT_EQ(dicas->nivel(), DicasTeclaFita::Nivel::ITENS);
    teclar(Qt::Key_Escape);
    EXPECT_EQ(dicas->dicasVisiveis(), abas);
    teclar(Qt::Key_Escape);
    EXPECT_TRUE(dicas->dicasVisiveis().isEmpty());
    // With the tips put away, no tip label is left as a child of the main window.
    EXPECT_TRUE(principal->findChildren<QLabel*>("etiquetaDicaTecla").isEmpty());

    // P, then N: a new document.
    alt();
    teclar(Qt::Key_P);
    EXPECT_EQ(fita->currentIndex(), 0);
    // N is ActNovo's tip. Running the action also ends the tips, and the new document holds the
    // starting template text.
    teclar(Qt::Key_N);
    EXPECT_EQ(principal->caminhoDocumento(), "Novo2.pas");
    EXPECT_EQ(dicas->nivel(), DicasTeclaFita::Nivel::NENHUM);
    EXPECT_EQ(principal->editorAtivo()->texto(), "Program Kvyn ;\nBegin\n  \nEnd.");

    // Alt held with another key, a shortcut among them, is no key tip; Alt
    // pressed twice puts the tips away.
    for (const Qt::Key outra : {Qt::Key_Left, Qt::Key_F9}) {
        QSignalSpy exibido(principal, &JanelaPrincipal::resultadoExibido);
        QTest::keyPress(texto, Qt::Key_Alt, Qt::AltModifier);
        // Alt is held through the other key, so the release does not count as Alt alone and no
        // tips appear.
        QTest::keyClick(texto, outra, Qt::AltModifier);
        QTest::keyRelease(texto, Qt::Key_Alt);
        EXPECT_EQ(dicas->nivel(), DicasTeclaFita::Nivel::NENHUM) << outra;
        if (outra == Qt::Key_F9) {
            // Alt+F9 started a step-by-step run.
            ASSERT_TRUE(exibido.wait(10000));
            principal->cancelarPassoAPasso();
        }
    }
    alt();
    // A second Alt alone puts away the tips the first one showed.
    alt();
    EXPECT_EQ(dicas->nivel(), DicasTeclaFita::Nivel::NENHUM);
}

}  // namespace
}  // namespace tabulix
