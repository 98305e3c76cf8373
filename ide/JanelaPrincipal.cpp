// The main window (see JanelaPrincipal.h).
#include "ide/JanelaPrincipal.h"

#include "ide/DialogoParametros.h"
#include "ide/JanelaConsole.h"
#include "ide/JanelaExplorador.h"
#include "ide/CentralizadorJanela.h"
#include "ide/JanelaSobre.h"
#include "ide/Logotipo.h"
#include "ide/RetentorTeclado.h"
#include "ide/editor/EditorPascal.h"
#include "ide/editor/JanelaEditor.h"
#include "ide/principal/AcoesPrincipal.h"
#include "ide/principal/AreaDocumentos.h"
#include "ide/principal/BotaoAcao.h"
#include "ide/principal/DicasTeclaFita.h"
#include "ide/principal/TemasEditor.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tabulix {

namespace {

// Where the caret stands in a new document: inside the empty line.
constexpr int LINHA_NOVO = 3;
// With LINHA_NOVO, gives the status text " Linha 3 : Posição 4" for a new document.
constexpr int COLUNA_NOVO = 4;

// Put in the second status panel whenever an editor is created.
const QString STATUS_TEMPLATES = QStringLiteral("CRTL+ESPAÇO para templates");
// The third panel's text at start, until a status tip or an editor hint replaces it.
const QString STATUS_AJUDA =
    QStringLiteral("Cursor na palavra + F1 abre ajuda | Clicar na palavra + CRTL abre declaração da função");
// The last panel takes the rest of the bar's width, never less than its own:
// the long hints need more than 450 pixels in most fonts.
constexpr int LARGURAS_STATUS[] = {150, 180, 450};
// Ribbon buttons fill columns top to bottom: position 4 goes to row 4 % 3 = 1, column 4 / 3 = 1.
constexpr int LINHAS_GRUPO_FITA = 3;

// The display switches of the left tool bar, in the bar's order.
enum BotaoExibicao { NUMERACAO_LINHAS, LINHAS_INICIO_FIM, PARENTESES };

QString tituloPrincipal() { return QStringLiteral("Tabulix versão ") + versaoTabulix(); }

// The text before the first '|', trimmed; dicaLonga takes everything after it. For "Salvar | Grava
// o arquivo" they give "Salvar" and "Grava o arquivo". Without a '|', the short part is the whole
// text and the long part is empty.
QString dicaCurta(const QString& dica) { return dica.section(u'|', 0, 0).trimmed(); }
QString dicaLonga(const QString& dica) { return dica.section(u'|', 1).trimmed(); }

void definirDica(QAction* acao, const QString& dica) {
    // The short part becomes the tooltip, the long part the status tip, which event() shows in the
    // third panel.
    acao->setToolTip(dicaCurta(dica));
    acao->setStatusTip(dicaLonga(dica));
}

// A menu's own item for an action: its text, and the action's enabled state
// and trigger.
QAction* itemDeMenu(QAction* origem, const QString& texto, QObject* pai) {
    auto* item = new QAction(texto, pai);
    item->setEnabled(origem->isEnabled());
    // Only the enabled state is mirrored; text, checked state and shortcut stay the item's own.
    QObject::connect(origem, &QAction::changed, item, [item, origem] { item->setEnabled(origem->isEnabled()); });
    // Triggering the item triggers the original action, so its handler runs once, through the
    // original.
    QObject::connect(item, &QAction::triggered, origem, &QAction::trigger);
    return item;
}

}  // namespace

// The order of the build steps matters: the actions must exist before the menus, ribbon and editor
// bar look them up by name, since acao returns null for a name not yet inserted.
JanelaPrincipal::JanelaPrincipal(Compilador& compilador, Console& console, FrenteJanelaConsole& frente,
                                 JanelaConsole& janelaConsole)
    : janelaConsole(janelaConsole),
      controlador(compilador, console, frente),
      dialogos(std::make_unique<ServicoDialogos>()) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(tituloPrincipal());
    setWindowIcon(iconeTabulix());
    resize(923, 714);
    // Centres the window only on its first show, so a position the user gives it later is kept.
    new CentralizadorJanela(*this, CentralizadorJanela::Quando::PrimeiraVez);
    setAcceptDrops(true);

    area = new AreaDocumentos(logotipoTabulix());
    // Activations that the user makes inside the frame (cascaded or tiled windows) reach the
    // document manager through subJanelaAtivada.
    connect(area, &QMdiArea::subWindowActivated, this, &JanelaPrincipal::subJanelaAtivada);

    tabControl = new QTabBar;
    tabControl->setObjectName(QStringLiteral("TabControl1"));
    tabControl->setTabsClosable(true);
    tabControl->setMovable(true);
    tabControl->setExpanding(false);
    tabControl->setDocumentMode(true);
    tabControl->setContextMenuPolicy(Qt::CustomContextMenu);
    tabControl->hide();
    // A tab chosen by the user activates its document through the manager. Changes of tab made by
    // this window are made under a signal blocker, so they never come back through here.
    connect(tabControl, &QTabBar::currentChanged, this, [this](int indice) { documentos_.ativarIndice(indice, true); });
    connect(tabControl, &QTabBar::tabCloseRequested, this,
            [this](int indice) { documentos_.confirmarFechar(documentos_.documento(indice)); });
    // Moving a tab reorders the manager's list, so document indices keep matching tab indices;
    // renovarLegendas and removerEditor rely on that.
    connect(tabControl, &QTabBar::tabMoved, &documentos_, &GerenciadorDocumentos::mover);
    connect(tabControl, &QTabBar::customContextMenuRequested, this,
            [this](const QPoint& ponto) { popupFecharGuia->exec(tabControl->mapToGlobal(ponto)); });

    painelErros = new QWidget;
    painelErros->setObjectName(QStringLiteral("panelErros"));
    mensagens = new QListWidget;
    mensagens->setObjectName(QStringLiteral("ListErros"));
    // Navy bold on light blue: a message under a tall editor catches the eye.
    QPalette coresMensagens = mensagens->palette();
    coresMensagens.setColor(QPalette::Base, QColor(0xDD, 0xDD, 0xFF));
    coresMensagens.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    mensagens->setPalette(coresMensagens);
    QFont fonteMensagens = mensagens->font();
    fonteMensagens.setBold(true);
    mensagens->setFont(fonteMensagens);
    auto* fecharErros = new QPushButton(QStringLiteral("x"));
    fecharErros->setObjectName(QStringLiteral("Button1"));
    fecharErros->setFixedSize(20, 20);
    // The "x" button only hides the panel; the messages stay in the list.
    connect(fecharErros, &QPushButton::clicked, painelErros, &QWidget::hide);
    auto* disposicaoErros = new QHBoxLayout(painelErros);
    disposicaoErros->setContentsMargins(0, 0, 0, 0);
    disposicaoErros->addWidget(mensagens);
    disposicaoErros->addWidget(fecharErros, 0, Qt::AlignTop);
    painelErros->hide();

    auto* divisor = new QSplitter(Qt::Vertical);
    divisor->addWidget(area);
    divisor->addWidget(painelErros);
    // The editors get four parts of the height for each one part of the message panel.
    divisor->setStretchFactor(0, 4);
    divisor->setStretchFactor(1, 1);
    auto* central = new QWidget;
    auto* disposicao = new QVBoxLayout(central);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);
    disposicao->addWidget(tabControl);
    disposicao->addWidget(divisor);
    setCentralWidget(central);

    criarAcoes();
    criarMenus();
    criarFita();
    criarBarraEditor();
    criarStatus();

    // The stored settings: the recent files (read by the document manager),
    // then the editor's look.
    atualizarMenuRecentes();
    // Read before any editor exists, so criarEditor applies the stored look to the first document.
    registro.lerEditor(configuracoes);

    // The manager drives the window: opening, activating, closing and renaming a document reach
    // the editors through these signals.
    connect(&documentos_, &GerenciadorDocumentos::documentoAberto, this, &JanelaPrincipal::criarEditor);
    connect(&documentos_, &GerenciadorDocumentos::documentoAtivado, this, &JanelaPrincipal::mostrarAtivo);
    connect(&documentos_, &GerenciadorDocumentos::documentoFechado, this, &JanelaPrincipal::removerEditor);
    connect(&documentos_, &GerenciadorDocumentos::documentoMudou, this, &JanelaPrincipal::documentoMudou);
    connect(&documentos_, &GerenciadorDocumentos::mensagem, this, &JanelaPrincipal::adicionarMensagem);
    connect(&documentos_, &GerenciadorDocumentos::recentesMudaram, this, &JanelaPrincipal::atualizarMenuRecentes);

    // With no document yet, the tab row is hidden and the document actions are disabled.
    exibirControlesEditor(false);

    // The application hidden as a whole (minimised): the main window goes with it.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState estado) {
        if (estado == Qt::ApplicationHidden && isVisible()) showMinimized();
    });
    connect(&controlador, &ControladorExecucao::ocupacaoMudou, this, &JanelaPrincipal::atualizarAcoesExecucao);
    // The helper gets the console window and a way to find the active editor's text control, which
    // is null while no document is open.
    retentor = new RetentorTeclado(
        &janelaConsole, [this]() -> QWidget* { return editorAtivo() ? editorAtivo()->editor() : nullptr; }, this);
    connect(&controlador, &ControladorExecucao::ocupacaoMudou, this, [this](bool ocupado) {
        // Each new run starts with keys going nowhere in particular; a key typed in the console
        // during the run sets the flag, and only while the controller is busy.
        if (ocupado) teclasParaPrograma = false;
    });
    connect(&janelaConsole, &JanelaConsole::teclaDigitada, this, [this] {
        if (controlador.ocupado()) teclasParaPrograma = true;
    });
    connect(&controlador, &ControladorExecucao::execucaoIniciada, this, &JanelaPrincipal::execucaoIniciada);
    // When the running program waits for a key, the console is brought forward.
    connect(&controlador, &ControladorExecucao::esperandoTecla, this, &JanelaPrincipal::trazerConsole);
    connect(&controlador, &ControladorExecucao::concluida, this, &JanelaPrincipal::operacaoConcluida);
    atualizarPainelDepuracao(false);
}

JanelaPrincipal::~JanelaPrincipal() {
    // The editors go with the MDI area after this object: nothing of theirs
    // may reach it meanwhile.
    disconnect(area, nullptr, this, nullptr);
    disconnect(tabControl, nullptr, this, nullptr);
    disconnect(&documentos_, nullptr, this, nullptr);
    for (JanelaEditor* editor : editores()) {
        disconnect(editor, nullptr, this, nullptr);
        editor->editor()->viewport()->removeEventFilter(this);
        if (QMdiSubWindow* sub = subJanela(editor)) {
            disconnect(sub, nullptr, this, nullptr);
            sub->removeEventFilter(this);
        }
    }
}

// Either window may be null. The explorer's file choice is connected only when an explorer is
// given, and opens the file as a document.
void JanelaPrincipal::definirJanelas(JanelaExplorador* novoExplorador, DialogoParametros* novoDialogo) {
    explorador = novoExplorador;
    dialogoParametros = novoDialogo;
    if (explorador)
        connect(explorador, &JanelaExplorador::arquivoEscolhido, this, [this](const QString& caminho) {
            documentos_.abrirArquivo(caminho);
        });
}

void JanelaPrincipal::definirServicoDialogos(std::unique_ptr<ServicoDialogos> servico) {
    // Replaces the service behind every question and file or colour chooser; the previous service
    // is destroyed here.
    dialogos = std::move(servico);
}

// ---- Building the window -------------------------------------------------------

QAction* JanelaPrincipal::acao(const char* nome) const { return acoes.value(QString::fromLatin1(nome)); }

void JanelaPrincipal::criarAcoes() {
    // One action per table entry. An atalho of 0 means no shortcut. Each action is added to the
    // window, so its shortcut works even if no visible widget holds it.
    for (const DefinicaoAcao& definicao : tabelaAcoes()) {
        auto* nova = new QAction(QString::fromUtf8(definicao.legenda), this);
        nova->setObjectName(QString::fromLatin1(definicao.nome));
        if (definicao.atalho != 0) nova->setShortcut(QKeySequence(definicao.atalho));
        nova->setShortcutContext(Qt::WindowShortcut);
        const QString cabecalho = QString::fromUtf8(definicao.cabecalhoDica);
        const QString descricao = QString::fromUtf8(definicao.descricaoDica);
        // The ribbon captions, the key hints and the hint texts are kept as properties; criarFita,
        // criarBarraEditor and DicasTeclaFita read them back.
        nova->setProperty("legendaFita", QString::fromUtf8(definicao.legendaFita));
        nova->setProperty("dicaTecla", QString::fromUtf8(definicao.dicaTecla));
        nova->setProperty("cabecalhoDica", cabecalho);
        nova->setProperty("descricaoDica", descricao);
        if (!cabecalho.isEmpty())
            nova->setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(cabecalho.toHtmlEscaped(), descricao.toHtmlEscaped()));
        nova->setStatusTip(descricao);
        if (definicao.executar) {
            connect(nova, &QAction::triggered, this, [this, executar = definicao.executar] { (this->*executar)(); });
        } else {
            // An entry without a handler stays disabled for good; exibirControlesEditor skips such
            // entries.
            nova->setEnabled(false);
        }
        addAction(nova);
        acoes.insert(nova->objectName(), nova);
    }
    // One hidden action for each recent-file slot, named with the prefix and the slot number.
    // atualizarMenuRecentes gives each one its text and shows it.
    for (int slot = 1; slot <= ArquivosRecentes::QUANTIDADE; ++slot) {
        auto* recente = new QAction(this);
        recente->setObjectName(QString::fromLatin1(PREFIXO_ACAO_RECENTE) + QString::number(slot));
        recente->setVisible(false);
        // Opens the file named by the action's current text, so a slot always opens whatever
        // atualizarMenuRecentes last wrote into it.
        connect(recente, &QAction::triggered, this, [this, recente] { documentos_.abrirPeloNome(recente->text()); });
        acoes.insert(recente->objectName(), recente);
    }
}

void JanelaPrincipal::criarMenus() {
    popupFecharGuia = new QMenu(this);
    popupFecharGuia->setObjectName(QStringLiteral("popupFecharGuia"));
    QAction* todos = popupFecharGuia->addAction(QStringLiteral("Fechar Todos"), this, &JanelaPrincipal::fecharTodos);
    todos->setObjectName(QStringLiteral("FecharTodos1"));
    QAction* outros = popupFecharGuia->addAction(QStringLiteral("Fechar Outros"), this, &JanelaPrincipal::fecharOutros);
    outros->setObjectName(QStringLiteral("FecharOutros1"));

    // The editors' shared pop-up; the window list follows the last line.
    popupEditor = new QMenu(this);
    popupEditor->setObjectName(QStringLiteral("PopupEditor"));
    popupEditor->addAction(acao("ActRecortar"));
    popupEditor->addAction(acao("ActCopiar"));
    popupEditor->addAction(acao("ActColar"));
    popupEditor->addSeparator();
    popupEditor->addAction(acao("ActIdentarCodigo"));
    // A separate item over ActComentar, so it can carry its own caption and the Ctrl+/ key shown
    // in the menu while still running ActComentar.
    QAction* comentar = itemDeMenu(acao("ActComentar"), QStringLiteral("Comentar Código"), popupEditor);
    comentar->setObjectName(QStringLiteral("PopupComentar"));
    comentar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Slash));
    comentar->setShortcutContext(Qt::WidgetShortcut);
    popupEditor->addAction(comentar);
    popupEditor->addSeparator();
    popupEditor->addAction(acao("ActCompilar"));
    popupEditor->addAction(acao("ActExecutar"));
    popupEditor->addSeparator();
    popupEditor->addAction(acao("ActAdicionarBreakPoint"));
    popupEditor->addAction(acao("ActExecutarPassoPasso"));
    popupEditor->addSeparator();
    popupEditor->addAction(acao("ActFechar"));
    // The trailing separator marks where criarEditor appends one item per open document, the
    // window list.
    popupEditor->addSeparator();
}

void JanelaPrincipal::criarFita() {
    fita = new QTabWidget;
    fita->setObjectName(QStringLiteral("Ribbon"));
    fita->setDocumentMode(true);
    for (const AbaFita& aba : abasFita()) {
        auto* pagina = new QWidget;
        pagina->setProperty("dicaTecla", QString::fromUtf8(aba.dicaTecla));
        auto* linha = new QHBoxLayout(pagina);
        linha->setContentsMargins(4, 2, 4, 2);
        for (const GrupoFita& grupo : aba.grupos) {
            auto* caixa = new QWidget;
            caixa->setObjectName(QString::fromUtf8(grupo.nome));
            auto* coluna = new QVBoxLayout(caixa);
            coluna->setContentsMargins(2, 0, 2, 0);
            coluna->setSpacing(0);
            // Small ribbon items: columns of up to three, left to right.
            auto* botoes = new QGridLayout;
            botoes->setSpacing(0);
            int posicao = 0;
            for (const char* nome : grupo.acoes) {
                QAction* daAcao = acao(nome);
                // Each name in a group must be an existing action; its ribbon caption and rich
                // tooltip come from the properties set in criarAcoes.
                auto* botao = new BotaoAcao(daAcao, daAcao->property("legendaFita").toString(), daAcao->toolTip());
                botao->setObjectName(QStringLiteral("fita") + daAcao->objectName());
                botao->setProperty("dicaTecla", daAcao->property("dicaTecla"));
                if (daAcao->objectName() == QLatin1String("ActAbrir")) {
                    // Abrir becomes a split button whose menu holds the recent-slot actions
                    // themselves, so each change that atualizarMenuRecentes makes to a slot shows
                    // here as well.
                    menuRecentesAbrir = new QMenu(botao);
                    menuRecentesAbrir->setObjectName(QStringLiteral("menuRecentesAbrir"));
                    for (int slot = 1; slot <= ArquivosRecentes::QUANTIDADE; ++slot)
                        menuRecentesAbrir->addAction(
                            acoes.value(QString::fromLatin1(PREFIXO_ACAO_RECENTE) + QString::number(slot)));
                    botao->setMenu(menuRecentesAbrir);
                    botao->setPopupMode(QToolButton::MenuButtonPopup);
                }
                botao->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
                // Column-major placement, as in LINHAS_GRUPO_FITA: the fourth button starts the
                // second column.
                botoes->addWidget(botao, posicao % LINHAS_GRUPO_FITA, posicao / LINHAS_GRUPO_FITA, Qt::AlignLeft);
                ++posicao;
            }
            coluna->addLayout(botoes);
            coluna->addStretch();
            auto* legenda = new QLabel(QString::fromUtf8(grupo.nome));
            legenda->setAlignment(Qt::AlignCenter);
            // Disabled only so the group name is drawn greyed.
            legenda->setEnabled(false);
            coluna->addWidget(legenda);
            linha->addWidget(caixa);
            auto* divisa = new QFrame;
            divisa->setFrameShape(QFrame::VLine);
            divisa->setFrameShadow(QFrame::Sunken);
            linha->addWidget(divisa);
        }
        linha->addStretch();
        fita->addTab(pagina, QString::fromUtf8(aba.nome));
    }

    // The application menu, at the ribbon's left corner.
    auto* botaoMenu = new QToolButton;
    botaoMenu->setObjectName(QStringLiteral("menuAplicacao"));
    botaoMenu->setText(QStringLiteral("Arquivo"));
    botaoMenu->setToolTip(QStringLiteral(
        "<b>Menu Arquivo</b><br>Exibe menu com opções para criar novo arquivo, abrir arquivo, salvar arquivo, "
        "imprimir arquivo, exibir arquivo com informações sobre o Tabulix, fechar o programa"));
    botaoMenu->setPopupMode(QToolButton::InstantPopup);
    menuAplicacao = new QMenu(botaoMenu);
    menuAplicacao->setObjectName(QStringLiteral("ApplicationMenu"));
    // Its items show their access keys, which a menu reads from the text, so
    // they are items of their own over the actions (whose text has none); the
    // keys stay the actions', written after a tab as a menu shows them.
    for (const char* nome : acoesMenuAplicacao()) {
        // A null entry in the table stands for a separator.
        if (!nome) {
            menuAplicacao->addSeparator();
            continue;
        }
        QAction* origem = acao(nome);
        QString texto = origem->property("legendaFita").toString();
        if (!origem->shortcut().isEmpty())
            texto += u'\t' + origem->shortcut().toString(QKeySequence::NativeText);
        QAction* item = itemDeMenu(origem, texto, menuAplicacao);
        item->setObjectName(origem->objectName());
        // itemDeMenu does not copy the status tip, so it is copied here to keep the long hint on
        // hover.
        item->setStatusTip(origem->statusTip());
        menuAplicacao->addAction(item);
    }
    // The section heads the recent documents; atualizarMenuRecentes appends them at the menu's
    // end, after it.
    secaoRecentes = menuAplicacao->addSection(QStringLiteral("Documentos Recentes"));
    botaoMenu->setMenu(menuAplicacao);
    fita->setCornerWidget(botaoMenu, Qt::TopLeftCorner);

    // The quick-access bar and the help button, at the right corner.
    auto* acessoRapido = new QToolBar;
    acessoRapido->setObjectName(QStringLiteral("barraAcessoRapido"));
    for (const char* nome : acoesAcessoRapido()) acessoRapido->addAction(acao(nome));
    acessoRapido->addSeparator();
    // Help follows the quick-access actions, set off by a separator.
    acessoRapido->addAction(acao("ActAjuda"));
    fita->setCornerWidget(acessoRapido, Qt::TopRightCorner);
    // The ribbon takes the place of the menu bar.
    setMenuWidget(fita);
    // Works from the "dicaTecla" properties given to the ribbon pages and buttons above.
    new DicasTeclaFita(fita, this);
}

void JanelaPrincipal::criarBarraEditor() {
    barraEditor = new QToolBar(QStringLiteral("Editor"));
    barraEditor->setObjectName(QStringLiteral("barraBotoesEditor"));
    barraEditor->setOrientation(Qt::Vertical);
    barraEditor->setMovable(false);
    barraEditor->setFloatable(false);
    barraEditor->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addToolBar(Qt::LeftToolBarArea, barraEditor);
    // A name not yet among the actions gets a new action; a name that exists (a step action) gets
    // a button over it.
    for (const BotaoBarraEditor& botao : barraBotoesEditor()) {
        if (!botao.nome) {
            barraEditor->addSeparator();
            continue;
        }
        const QString nome = QString::fromLatin1(botao.nome);
        const QString dica = QString::fromUtf8(botao.dica);
        QAction* daAcao = acoes.value(nome);
        if (!daAcao) {
            daAcao = new QAction(QString::fromUtf8(botao.rotulo), this);
            daAcao->setObjectName(nome);
            definirDica(daAcao, dica);
            if (botao.dicaDesligado) {
                daAcao->setCheckable(true);
                daAcao->setChecked(true);
                // The switches get indices in bar order, 0, 1, 2, matching BotaoExibicao.
                // alternarExibicao counts the same entries to find a switch's hints.
                const int indice = static_cast<int>(botoesExibicao.size());
                // Each switch starts on, so new editors show line numbers, begin-end lines and
                // brace pairs until they are switched off.
                botoesExibicao << daAcao;
                connect(daAcao, &QAction::toggled, this, [this, indice](bool ligado) { alternarExibicao(indice, ligado); });
            } else {
                connect(daAcao, &QAction::triggered, this, [this, executar = botao.executar] { (this->*executar)(); });
            }
            if (botao.atalho != 0) {
                daAcao->setShortcut(QKeySequence(botao.atalho));
                daAcao->setShortcutContext(Qt::WindowShortcut);
                // Added to the window as well, so the shortcut works while the bar is hidden.
                addAction(daAcao);
            }
            acoes.insert(nome, daAcao);
            barraEditor->addAction(daAcao);
            continue;
        }
        // A step action: the bar's button shows its own hint.
        auto* botaoPasso = new BotaoAcao(daAcao, QString::fromUtf8(botao.rotulo), dicaCurta(dica), dicaLonga(dica));
        botaoPasso->setObjectName(QStringLiteral("barra") + nome);
        barraEditor->addWidget(botaoPasso);
    }
    // Hidden until the first editor opens; removerEditor hides it again when the last one closes.
    barraEditor->hide();
}

void JanelaPrincipal::criarStatus() {
    // Assumes three panels: the constructor and the handlers write panels 1 and 2 directly.
    for (size_t i = 0; i < paineisStatus.size(); ++i) {
        auto* painel = new QLabel(QStringLiteral(" "));
        painel->setObjectName(QStringLiteral("painelStatus") + QString::number(i));
        const bool ultimo = i + 1 == paineisStatus.size();
        if (ultimo) {
            // A longer hint is cut at the bar's end rather than widening the window.
            painel->setMinimumWidth(LARGURAS_STATUS[i]);
            // The size hint is ignored, so long text does not push the bar wider; the minimum
            // width still holds.
            painel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        } else {
            painel->setFixedWidth(LARGURAS_STATUS[i]);
            painel->setAlignment(Qt::AlignCenter);
        }
        // Only the last panel stretches.
        statusBar()->addWidget(painel, ultimo ? 1 : 0);
        paineisStatus[i] = painel;
    }
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    paineisStatus[1]->setText(STATUS_TEMPLATES);
    paineisStatus[2]->setText(STATUS_AJUDA);
}

QString JanelaPrincipal::textoStatus(int painel) const { return paineisStatus.at(painel)->text(); }

// The long part of each hint goes to the status bar's third panel.
bool JanelaPrincipal::event(QEvent* evento) {
    if (evento->type() == QEvent::StatusTip) {
        // Consuming the event keeps QMainWindow from showing the tip as a temporary status bar
        // message over the panels.
        paineisStatus[2]->setText(static_cast<QStatusTipEvent*>(evento)->tip());
        return true;
    }
    return QMainWindow::event(evento);
}

// ---- Documents -----------------------------------------------------------------

Resposta JanelaPrincipal::perguntar(TipoPergunta tipo, const QString& texto) {
    return dialogos->perguntar(this, tipo, texto);
}

QStringList JanelaPrincipal::escolherArquivosAbrir() { return dialogos->escolherArquivosAbrir(this); }

QString JanelaPrincipal::escolherArquivoSalvar(const QString& nomeAtual) {
    return dialogos->escolherArquivoSalvar(this, nomeAtual);
}

// Requires the document to have an editor, which criarEditor creates as soon as the manager
// reports it opened.
QString JanelaPrincipal::texto(const Documento& documento) const { return editorDe(&documento)->texto(); }

// Text read from the file: the breakpoints set on it come back with it.
void JanelaPrincipal::definirTexto(const Documento& documento, const QString& texto) {
    JanelaEditor* editor = editorDe(&documento);
    editor->definirTexto(texto);
    // The breakpoints are painted again over the new text.
    pintarBreakpoints(editor);
}

bool JanelaPrincipal::modificado(const Documento& documento) const { return editorDe(&documento)->modificado(); }

void JanelaPrincipal::marcarSalvo(const Documento& documento) { editorDe(&documento)->definirModificado(false); }

JanelaEditor* JanelaPrincipal::editorDe(const Documento* documento) const {
    return editoresDocumentos.value(documento);
}

Documento* JanelaPrincipal::documentoDe(const JanelaEditor* editor) const {
    // A linear search over the manager's documents; an editor of no document yields null.
    for (int i = 0; i < documentos_.quantidade(); ++i)
        if (editorDe(documentos_.documento(i)) == editor) return documentos_.documento(i);
    return nullptr;
}

// Editors in the manager's order, which tab moves change.
QList<JanelaEditor*> JanelaPrincipal::editores() const {
    QList<JanelaEditor*> lista;
    for (int i = 0; i < documentos_.quantidade(); ++i) lista << editorDe(documentos_.documento(i));
    return lista;
}

JanelaEditor* JanelaPrincipal::editorAtivo() const { return editorDe(documentos_.ativo()); }

QString JanelaPrincipal::caminhoDocumento() const {
    return documentos_.ativo() ? documentos_.ativo()->nome : QString();
}

QMdiSubWindow* JanelaPrincipal::subJanela(JanelaEditor* editor) const {
    // After addSubWindow, the editor's parent is its MDI child window; a null editor gives null.
    return editor ? qobject_cast<QMdiSubWindow*>(editor->parentWidget()) : nullptr;
}

bool JanelaPrincipal::abrirEditor(const QString& nome) { return documentos_.abrir(nome) != nullptr; }

bool JanelaPrincipal::abrirArquivoPeloNome(const QString& nome) { return documentos_.abrirPeloNome(nome); }

void JanelaPrincipal::ativarEditor(JanelaEditor* editor, bool verificar) {
    documentos_.ativar(documentoDe(editor), verificar);
}

void JanelaPrincipal::fecharEditor(JanelaEditor* editor) { documentos_.fechar(documentoDe(editor)); }

// The editor window of a document just entered (the active one), appended to
// the tab row and the window list; its text is the manager's.
void JanelaPrincipal::criarEditor(Documento* documento) {
    auto* editor = new JanelaEditor;
    // Registered before the window is added and shown, so an activation the frame reports
    // meanwhile already finds the document.
    editoresDocumentos.insert(documento, editor);
    QMdiSubWindow* sub = area->addSubWindow(editor);
    // The window outlives a close request: closing goes through eventFilter and the manager's
    // question, and removerEditor deletes it.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWindowIcon(windowIcon());
    sub->installEventFilter(this);
    // The filter on the viewport lets dropped files open as documents instead of landing in the
    // text.
    editor->editor()->viewport()->installEventFilter(this);
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub] {
        // A change between maximised and normal swaps the frame and updates the main window's
        // caption.
        arrumarMoldura(sub);
        atualizarTitulo();
    });
    // The editor's caption carries the mark of unsaved changes.
    connect(editor, &QWidget::windowTitleChanged, this, [this, editor] {
        renovarLegendas(editor);
        if (editor == editorAtivo()) atualizarTitulo();
    });

    // A new editor starts from the classic theme with the stored settings applied over it; the
    // result is kept as its theme.
    temas.insert(editor, tabulix::aplicarConfiguracoes(*editor, configuracoes, *temaDoEstilo(ESTILO_CLASSICO)));
    editor->definirNomeArquivo(documento->nome);
    editor->definirIdadeArquivo(documento->idade);
    editor->definirModificado(false);
    editor->definirMenuContexto(popupEditor);
    // A new editor follows the switches' current states.
    editor->editor()->mostrarNumerosLinha(botoesExibicao[NUMERACAO_LINHAS]->isChecked());
    editor->editor()->mostrarEstrutura(botoesExibicao[LINHAS_INICIO_FIM]->isChecked());
    editor->editor()->mostrarParChaves(botoesExibicao[PARENTESES]->isChecked());

    connect(editor, &JanelaEditor::textoStatus, this, [this, editor](const QString& texto) {
        // Only the active editor writes the position panel.
        if (editor == editorAtivo()) paineisStatus[0]->setText(texto);
    });
    ligarEditorExecucao(editor);
    connect(editor, &JanelaEditor::textoDica, this, [this](const QString& texto) { paineisStatus[2]->setText(texto); });
    connect(editor, &JanelaEditor::selecaoMudou, this, [this, editor] {
        if (editor == editorAtivo()) atualizarAcoesCopiarRecortar();
    });

    // The window list item sits below the pop-up's trailing separator.
    auto* item = new QAction(documento->nome, popupEditor);
    connect(item, &QAction::triggered, this, [this, editor] {
        // The document is looked up again when chosen, so the item does nothing once its editor
        // has no document.
        if (Documento* escolhido = documentoDe(editor)) documentos_.ativar(escolhido, true);
    });
    popupEditor->addAction(item);
    itensJanela.insert(editor, item);

    sub->show();
    {
        // Adding the first tab to an empty bar makes it current and would emit currentChanged.
        // Blocked, the manager alone chooses the active document.
        const QSignalBlocker bloqueio(tabControl);
        // Appended last, as the manager appends the document, so the indices stay equal.
        tabControl->addTab(documentos_.legenda(*documento));
    }
    renovarLegendas(editor);
    paineisStatus[1]->setText(STATUS_TEMPLATES);
    barraEditor->show();
    atualizarBotoesNavegacao();
    exibirControlesEditor(true);
    atualizarAcoesCopiarRecortar();
}

// The editor follows its document's name and age.
void JanelaPrincipal::documentoMudou(Documento* documento) {
    JanelaEditor* editor = editorDe(documento);
    if (!editor) return;
    // The name is set only when it differs; the age is always passed on.
    if (editor->nomeArquivo() != documento->nome) editor->definirNomeArquivo(documento->nome);
    editor->definirIdadeArquivo(documento->idade);
    renovarLegendas(editor);
}

// The window list's item and the tab show the file name, the tab without its
// folder and with "*" while there are changes to save (the editor window's
// caption is its own).
void JanelaPrincipal::renovarLegendas(JanelaEditor* editor) {
    const Documento* documento = documentoDe(editor);
    if (!documento) return;
    if (QAction* item = itensJanela.value(editor)) item->setText(documento->nome);
    // The tab is found through the manager's index of the document, so tabs and documents must
    // share one order.
    tabControl->setTabText(documentos_.indice(documento), documentos_.legenda(*documento));
}

// As a multiple-document frame does, the caption of the maximised active
// editor follows the main window's own, in brackets.
void JanelaPrincipal::atualizarTitulo() {
    JanelaEditor* ativo = editorAtivo();
    const QMdiSubWindow* sub = subJanela(ativo);
    // For example "Tabulix versão X - [name]" while the active editor is maximised; otherwise only
    // the main title.
    setWindowTitle(sub && sub->isMaximized()
                       ? tituloPrincipal() + QStringLiteral(" - [") + ativo->windowTitle() + QStringLiteral("]")
                       : tituloPrincipal());
}

void JanelaPrincipal::mostrarAtivo(Documento* documento) {
    // The editor must exist, since it is used below without a check.
    JanelaEditor* editor = editorDe(documento);
    if (QMdiSubWindow* sub = subJanela(editor)) {
        area->setActiveSubWindow(sub);
        // A document activated through the manager always shows maximised.
        sub->showMaximized();
    }
    editor->editor()->setFocus();
    {
        const QSignalBlocker bloqueio(tabControl);
        // Blocked so that setting the tab does not call ativarIndice again.
        tabControl->setCurrentIndex(documentos_.indice(documento));
    }
    editor->atualizarStatus();
    atualizarTitulo();
    atualizarAcoesCopiarRecortar();
}

// A window activated by the user inside the frame (cascaded or tiled).
void JanelaPrincipal::subJanelaAtivada(QMdiSubWindow* sub) {
    // The frame reports null when no child is active.
    if (!sub) return;
    auto* editor = qobject_cast<JanelaEditor*>(sub->widget());
    Documento* documento = documentoDe(editor);
    if (!documento) return;
    // definirAtivo only records the choice; the window is already active, so it is not shown
    // again.
    documentos_.definirAtivo(documento);
    {
        const QSignalBlocker bloqueio(tabControl);
        tabControl->setCurrentIndex(documentos_.indice(documento));
    }
    editor->atualizarStatus();
    atualizarTitulo();
}

// A maximised child lies under the tab row without a frame or title of its
// own; arranged children get their frame back.
void JanelaPrincipal::arrumarMoldura(QMdiSubWindow* sub) {
    const Qt::WindowFlags desejadas =
        sub->isMaximized() ? Qt::SubWindow | Qt::FramelessWindowHint
                           : Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    // Returning when the flags already match stops a loop: setting the flags hides the window, and
    // showing it again can change its state once more.
    if (sub->windowFlags() == desejadas) return;
    sub->setWindowFlags(desejadas);
    // setWindowFlags hides the widget, so it must be shown again.
    sub->show();
}

// The document left the list from `indice`: its tab and its window go.
void JanelaPrincipal::removerEditor(Documento* documento, int indice) {
    // Taken out first, so later lookups no longer find the editor.
    JanelaEditor* editor = editoresDocumentos.take(documento);
    {
        const QSignalBlocker bloqueio(tabControl);
        // Blocked so that removing the current tab does not activate a neighbour through
        // ativarIndice; the manager decides which document follows.
        tabControl->removeTab(indice);
    }
    temas.remove(editor);
    // Deleting the item also takes it out of the pop-up's window list.
    delete itensJanela.take(editor);
    QMdiSubWindow* sub = subJanela(editor);
    {
        // The frame activates another child as this one leaves; the manager
        // decides which.
        const QSignalBlocker bloqueio(area);
        sub->hide();
        area->removeSubWindow(sub);
    }
    // Deferred deletion: the removal can come from the window's own close event, through
    // eventFilter and confirmarFechar, so the window must not be destroyed while that event is
    // handled. The editor goes with it as its child.
    sub->deleteLater();

    // The last document has closed: the window goes back to its empty state.
    if (documentos_.quantidade() == 0) {
        atualizarTitulo();
        exibirControlesEditor(false);
        // Set here directly, since atualizarAcoesCopiarRecortar is not called on this path.
        for (const char* nome : {"ActRecortar", "ActCopiar", "ActColar"}) acao(nome)->setEnabled(false);
        paineisStatus[0]->setText(QStringLiteral(" "));
        paineisStatus[1]->setText(QStringLiteral(" "));
        barraEditor->hide();
        return;
    }
    atualizarBotoesNavegacao();
}

void JanelaPrincipal::exibirControlesEditor(bool exibir) {
    tabControl->setVisible(exibir);
    for (const DefinicaoAcao& definicao : tabelaAcoes()) {
        // Only document actions with a handler are switched; the run actions are then recomputed
        // by atualizarAcoesExecucao.
        if (definicao.uso != UsoAcao::DOCUMENTO || !definicao.executar) continue;
        acao(definicao.nome)->setEnabled(exibir);
    }
    atualizarAcoesExecucao();
}

void JanelaPrincipal::atualizarAcoesCopiarRecortar() {
    JanelaEditor* ativo = editorAtivo();
    const bool selecao = ativo && ativo->editor()->hasSelectedText();
    // Pasting is enabled whenever an editor exists, whatever the clipboard holds.
    acao("ActColar")->setEnabled(ativo != nullptr);
    acao("ActRecortar")->setEnabled(selecao);
    acao("ActCopiar")->setEnabled(selecao);
}

void JanelaPrincipal::atualizarBotoesNavegacao() {
    // Next and previous editor need at least two documents.
    const bool varios = documentos_.quantidade() > 1;
    acao("btEditorProxEditor")->setEnabled(varios);
    acao("btEditorPrevEditor")->setEnabled(varios);
}

// ---- File commands -------------------------------------------------------------

void JanelaPrincipal::novoDocumento() {
    // novo returns after documentoAberto has run criarEditor, so the editor exists here.
    JanelaEditor* editor = editorDe(documentos_.novo());
    editor->editor()->redesenharEstrutura();
    editor->irParaLinha(LINHA_NOVO, COLUNA_NOVO, true);
    // The status panel is written directly with the same position the caret is sent to.
    paineisStatus[0]->setText(QStringLiteral(" Linha %1 : Posição %2").arg(LINHA_NOVO).arg(COLUNA_NOVO));
}

void JanelaPrincipal::abrirArquivo() {
    // The manager asks for the files and opens them; the active editor's structure lines are
    // redrawn afterwards.
    documentos_.abrirEscolhidos();
    if (JanelaEditor* ativo = editorAtivo()) {
        ativo->editor()->redesenharEstrutura();
        atualizarAcoesCopiarRecortar();
    }
}

void JanelaPrincipal::salvar() { documentos_.salvar(documentos_.ativo()); }

void JanelaPrincipal::salvarComo() { documentos_.salvarComo(documentos_.ativo()); }

// Closes the active document through the question for unsaved changes.
void JanelaPrincipal::fechar() { documentos_.confirmarFechar(documentos_.ativo()); }

void JanelaPrincipal::fecharTodos() { documentos_.fecharTodos(); }

void JanelaPrincipal::fecharOutros() { documentos_.fecharOutros(); }

void JanelaPrincipal::sair() { close(); }

void JanelaPrincipal::closeEvent(QCloseEvent* evento) {
    // All documents are closed first; if fecharTodos reports failure, or the answer is not SIM,
    // the close is ignored and the window stays.
    if (!documentos_.fecharTodos() ||
        dialogos->perguntar(this, TipoPergunta::AVISO_SIM_NAO, QStringLiteral("Deseja fechar o Tabulix?")) !=
            Resposta::SIM) {
        evento->ignore();
        return;
    }
    // A run or a step going on ends before the windows go: interrupted, its
    // worker joined, and nothing of it shown afterwards.
    controlador.encerrar();
    evento->accept();
    // Emitted only once the close is accepted.
    emit encerrada();
}

void JanelaPrincipal::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // Whenever the window is shown without an active document, an empty one is created.
    if (!documentos_.ativo()) novoDocumento();
}

// ---- Tabs, window list and arrangements ----------------------------------------

void JanelaPrincipal::proximoEditor() { documentos_.proximo(); }

void JanelaPrincipal::editorAnterior() { documentos_.anterior(); }

void JanelaPrincipal::cascata() {
    // Each child is restored first, so maximised windows join the cascade.
    for (QMdiSubWindow* sub : area->subWindowList()) sub->showNormal();
    area->cascadeSubWindows();
}

// Vertical orientation: the windows stacked one above the other.
void JanelaPrincipal::dividirHorizontalmente() { organizarLadoALado(Qt::Vertical); }

void JanelaPrincipal::ladoALado() { organizarLadoALado(Qt::Horizontal); }

// Tiles the windows in one row (Horizontal: side by side) or one column
// (Vertical: one above the other), in the order of the editor list.
void JanelaPrincipal::organizarLadoALado(Qt::Orientation orientacao) {
    const QList<JanelaEditor*> lista = editores();
    const int quantos = static_cast<int>(lista.size());
    if (quantos == 0) return;
    const QRect espaco = area->viewport()->rect();
    for (int i = 0; i < quantos; ++i) {
        QMdiSubWindow* sub = subJanela(lista[i]);
        sub->showNormal();
        if (orientacao == Qt::Horizontal) {
            // Integer division: with 900 pixels and 7 windows each gets 128, so 896 are used and
            // the last 4 stay empty.
            const int largura = espaco.width() / quantos;
            sub->setGeometry(i * largura, 0, largura, espaco.height());
        } else {
            const int altura = espaco.height() / quantos;
            sub->setGeometry(0, i * altura, espaco.width(), altura);
        }
    }
}

// The close box of an editor window closes its document through the close
// question; files dropped on an editor's text open as documents.
bool JanelaPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Close) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(objeto)) {
            auto* editor = qobject_cast<JanelaEditor*>(sub->widget());
            if (Documento* documento = documentoDe(editor)) {
                // The close is refused here; if the manager then closes the document,
                // removerEditor takes the window away.
                evento->ignore();
                documentos_.confirmarFechar(documento);
                return true;
            }
        }
    }
    if (evento->type() == QEvent::DragEnter || evento->type() == QEvent::DragMove) {
        auto* arrasto = static_cast<QDragMoveEvent*>(evento);
        if (arrasto->mimeData()->hasUrls()) {
            // Accepting drags that carry URLs lets them drop here instead of in the editor's text.
            arrasto->acceptProposedAction();
            return true;
        }
    }
    if (evento->type() == QEvent::Drop) {
        auto* soltura = static_cast<QDropEvent*>(evento);
        if (soltura->mimeData()->hasUrls()) {
            receberArquivos(soltura->mimeData()->urls());
            soltura->acceptProposedAction();
            return true;
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void JanelaPrincipal::dragEnterEvent(QDragEnterEvent* evento) {
    // The same drop handling as on the editors, for the rest of the main window.
    if (evento->mimeData()->hasUrls()) evento->acceptProposedAction();
}

void JanelaPrincipal::dropEvent(QDropEvent* evento) {
    if (!evento->mimeData()->hasUrls()) return;
    receberArquivos(evento->mimeData()->urls());
    evento->acceptProposedAction();
}

// Dropped files go to the document manager, which opens the Pascal ones.
void JanelaPrincipal::receberArquivos(const QList<QUrl>& urls) {
    QStringList nomes;
    // A URL that is not a local file gives an empty name; the manager decides what to open.
    for (const QUrl& url : urls) nomes << url.toLocalFile();
    documentos_.receberSoltos(nomes);
}

// ---- Edit commands -------------------------------------------------------------

void JanelaPrincipal::colar() {
    if (editorAtivo()) editorAtivo()->editor()->paste();
}

void JanelaPrincipal::recortar() {
    if (!editorAtivo()) return;
    if (editorAtivo()->editor()->hasSelectedText()) editorAtivo()->editor()->cut();
    // Cutting removes the selection, so copy and cut are recomputed.
    atualizarAcoesCopiarRecortar();
}

void JanelaPrincipal::copiar() {
    // Copies only when there is a selection.
    if (editorAtivo() && editorAtivo()->editor()->hasSelectedText()) editorAtivo()->editor()->copy();
}

void JanelaPrincipal::desfazer() {
    if (editorAtivo()) editorAtivo()->editor()->undo();
}

void JanelaPrincipal::refazer() {
    if (editorAtivo()) editorAtivo()->editor()->redo();
}

void JanelaPrincipal::selecionarTudo() {
    if (!editorAtivo()) return;
    editorAtivo()->editor()->selectAll();
    // A full selection enables copy and cut.
    atualizarAcoesCopiarRecortar();
}

// ---- Settings, themes and recent files -----------------------------------------

void JanelaPrincipal::atualizarMenuRecentes() {
    const ArquivosRecentes& recentes = documentos_.recentes();
    const int usados = recentes.usados();
    // Only the slots up to usados are written; their texts follow lista(), slot 1 first.
    for (int slot = 1; slot <= usados; ++slot) {
        QAction* item = acoes.value(QString::fromLatin1(PREFIXO_ACAO_RECENTE) + QString::number(slot));
        item->setText(recentes.lista()[slot - 1]);
        item->setVisible(true);
    }
    // The application menu's recent items are rebuilt each time, in the order of doMaisRecente.
    // Deleting an action also takes it out of the menu.
    qDeleteAll(itensRecentes);
    itensRecentes.clear();
    for (const QString& nome : recentes.doMaisRecente()) {
        auto* item = new QAction(nome, menuAplicacao);
        connect(item, &QAction::triggered, this, [this, nome] { documentos_.abrirPeloNome(nome); });
        menuAplicacao->addAction(item);
        itensRecentes << item;
    }
}

void JanelaPrincipal::aplicarConfiguracoes(JanelaEditor* editor) {
    // The editor's current theme is the base, and the result replaces it.
    temas.insert(editor, tabulix::aplicarConfiguracoes(*editor, configuracoes, temas.value(editor)));
}

void JanelaPrincipal::escolherEstilo(int32_t estilo) {
    if (!editorAtivo()) return;
    configuracoes.estiloEditor = estilo;
    // The colour is zero while the style is applied, then set to the background the applied theme
    // ended with, stored in BGR order. The editor's font size is recorded too.
    configuracoes.corEditor = 0;
    aplicarConfiguracoes(editorAtivo());
    configuracoes.corEditor = static_cast<int32_t>(bgrDeCor(temas.value(editorAtivo()).fundo));
    configuracoes.tamanhoFonteEditor = editorAtivo()->tamanhoFonte();
    registro.gravarEditor(configuracoes);
}

void JanelaPrincipal::estiloClassico() { escolherEstilo(ESTILO_CLASSICO); }

void JanelaPrincipal::estiloModerno() { escolherEstilo(ESTILO_MODERNO); }

void JanelaPrincipal::estiloDarkPascal() { escolherEstilo(ESTILO_DARK); }

void JanelaPrincipal::escolherCorEditor() {
    if (!editorAtivo()) return;
    // An empty result means the chooser was cancelled, and nothing changes.
    const std::optional<QColor> cor = dialogos->escolherCor(this, temas.value(editorAtivo()).fundo);
    if (!cor) return;
    configuracoes.corEditor = static_cast<int32_t>(bgrDeCor(*cor));
    // A chosen colour clears the style number before applying and storing.
    configuracoes.estiloEditor = 0;
    aplicarConfiguracoes(editorAtivo());
    registro.gravarEditor(configuracoes);
}

void JanelaPrincipal::aumentarFonte() {
    if (!editorAtivo()) return;
    // There is no upper limit on the size.
    configuracoes.tamanhoFonteEditor = editorAtivo()->tamanhoFonte() + 1;
    aplicarConfiguracoes(editorAtivo());
    registro.gravarEditor(configuracoes);
}

void JanelaPrincipal::reduzirFonte() {
    if (!editorAtivo()) return;
    const int tamanho = editorAtivo()->tamanhoFonte() - 1;
    // A size that would reach 0 is refused, so the smallest size is 1.
    if (tamanho <= 0) return;
    configuracoes.tamanhoFonteEditor = tamanho;
    aplicarConfiguracoes(editorAtivo());
    registro.gravarEditor(configuracoes);
}

// Nothing is written: the stored size stays until the next write.
void JanelaPrincipal::restaurarFonteEditor() {
    if (!editorAtivo()) return;
    configuracoes.tamanhoFonteEditor = TAMANHO_FONTE_PADRAO;
    aplicarConfiguracoes(editorAtivo());
}

// Toggling the checkable action emits toggled, which reaches alternarExibicao with the switch's
// index.
void JanelaPrincipal::alternarNumeracaoLinhas() { botoesExibicao[NUMERACAO_LINHAS]->toggle(); }

void JanelaPrincipal::alternarLinhasInicioFim() { botoesExibicao[LINHAS_INICIO_FIM]->toggle(); }

void JanelaPrincipal::alternarParenteses() { botoesExibicao[PARENTESES]->toggle(); }

// A display switch applies to every open editor and shows what pressing it
// again would do.
void JanelaPrincipal::alternarExibicao(int botao, bool ligado) {
    for (JanelaEditor* editor : editores()) {
        EditorPascal* controle = editor->editor();
        switch (botao) {
            case NUMERACAO_LINHAS: controle->mostrarNumerosLinha(ligado); break;
            case LINHAS_INICIO_FIM: controle->mostrarEstrutura(ligado); break;
            case PARENTESES: controle->mostrarParChaves(ligado); break;
            default: break;
        }
    }
    int indice = 0;
    for (const BotaoBarraEditor& definicao : barraBotoesEditor()) {
        if (!definicao.dicaDesligado) continue;
        // Counts only the entries that have an off hint, in bar order, matching the indices given
        // in criarBarraEditor; for example the third one is PARENTESES. The hint shows dica while
        // on and dicaDesligado while off.
        if (indice++ == botao)
            definirDica(botoesExibicao[botao], QString::fromUtf8(ligado ? definicao.dica : definicao.dicaDesligado));
    }
}

// ---- Small windows -------------------------------------------------------------

void JanelaPrincipal::informarParametros() {
    // Without a parameters dialog, nothing happens.
    if (!dialogoParametros) return;
    dialogoParametros->mostrarParametros(parametrosPrograma);
    dialogoParametros->exec();
    // The parameters are read back after the modal dialog closes, however it was closed.
    parametrosPrograma = dialogoParametros->lerParametros();
}

void JanelaPrincipal::mostrarSobre() {
    // A modal About dialog on the stack, destroyed when exec returns.
    JanelaSobre sobre(this);
    sobre.exec();
}

void JanelaPrincipal::alternarExplorador() {
    // Does nothing until definirJanelas gives an explorer.
    if (explorador) explorador->alternar();
}

}  // namespace tabulix
