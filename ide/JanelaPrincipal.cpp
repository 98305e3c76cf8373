// The main window (see JanelaPrincipal.h).
#include "ide/JanelaPrincipal.h"

#include "comum/PaginasCodigo.h"
#include "ide/DialogoParametros.h"
#include "ide/JanelaConsole.h"
#include "ide/JanelaExplorador.h"
#include "ide/JanelaSobre.h"
#include "ide/Logotipo.h"
#include "ide/editor/EditorPascal.h"
#include "ide/editor/JanelaEditor.h"
#include "ide/principal/AcoesPrincipal.h"
#include "ide/principal/BotaoAcao.h"
#include "ide/principal/DicasTeclaFita.h"
#include "ide/principal/TemasEditor.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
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
#include <QSaveFile>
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

// A name that begins with this has no file on disk.
const QString PREFIXO_NOVO = QStringLiteral("Novo");
const QString TEXTO_NOVO = QStringLiteral("Program Kvyn ;\nBegin\n  \nEnd.");
// Where the caret stands in a new document: inside the empty line.
constexpr int LINHA_NOVO = 3;
constexpr int COLUNA_NOVO = 4;

const QString STATUS_TEMPLATES = QStringLiteral("CRTL+ESPAÇO para templates");
const QString STATUS_AJUDA =
    QStringLiteral("Cursor na palavra + F1 abre ajuda | Clicar na palavra + CRTL abre declaração da função");
constexpr int LARGURAS_STATUS[] = {150, 180, 450};
constexpr int LINHAS_GRUPO_FITA = 3;

// The display switches of the left tool bar, in the bar's order.
enum BotaoExibicao { NUMERACAO_LINHAS, LINHAS_INICIO_FIM, PARENTESES };

bool ehNovo(const QString& nome) { return nome.startsWith(PREFIXO_NOVO); }

// The modification time in seconds; -1 for a missing file.
qint64 idadeArquivo(const QString& nome) {
    const QFileInfo info(nome);
    if (!info.exists()) return -1;
    return info.lastModified().toSecsSinceEpoch();
}

// A source file's text; nothing when it cannot be read. A file that is not
// UTF-8 was written on Windows: its bytes are 1252.
std::optional<QString> lerFonte(const QString& nome) {
    QFile entrada(nome);
    if (QFileInfo(nome).isDir() || !entrada.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = entrada.readAll();
    const std::string_view conteudo(bytes.constData(), static_cast<size_t>(bytes.size()));
    return ehUtf8Valido(conteudo) ? QString::fromUtf8(bytes) : QString::fromStdString(cp1252ParaUtf8(conteudo));
}

QString semPasta(const QString& nome) { return QFileInfo(nome).fileName(); }

QString tituloPrincipal() { return QStringLiteral("Tabulix versão ") + versaoTabulix(); }

QString dicaCurta(const QString& dica) { return dica.section(u'|', 0, 0).trimmed(); }
QString dicaLonga(const QString& dica) { return dica.section(u'|', 1).trimmed(); }

void definirDica(QAction* acao, const QString& dica) {
    acao->setToolTip(dicaCurta(dica));
    acao->setStatusTip(dicaLonga(dica));
}

}  // namespace

JanelaPrincipal::JanelaPrincipal(Compilador& compilador, Console& console, FrenteJanelaConsole& frente,
                                 JanelaConsole& janelaConsole)
    : janelaConsole(janelaConsole),
      controlador(compilador, console, frente),
      dialogos(std::make_unique<ServicoDialogos>()) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(tituloPrincipal());
    setWindowIcon(iconeTabulix());
    resize(923, 714);
    setAcceptDrops(true);

    area = new QMdiArea;
    area->setObjectName(QStringLiteral("areaDocumentos"));
    area->setBackground(QColor(0xAB, 0xAB, 0xAB));
    connect(area, &QMdiArea::subWindowActivated, this, &JanelaPrincipal::subJanelaAtivada);

    tabControl = new QTabBar;
    tabControl->setObjectName(QStringLiteral("TabControl1"));
    tabControl->setTabsClosable(true);
    tabControl->setMovable(true);
    tabControl->setExpanding(false);
    tabControl->setDocumentMode(true);
    tabControl->setContextMenuPolicy(Qt::CustomContextMenu);
    tabControl->hide();
    connect(tabControl, &QTabBar::currentChanged, this, [this](int indice) { ativarIndice(indice, true); });
    connect(tabControl, &QTabBar::tabCloseRequested, this, [this](int indice) {
        if (indice >= 0 && indice < listaEditores.size()) confirmarSalvarArquivo(listaEditores[indice]);
    });
    connect(tabControl, &QTabBar::tabMoved, this, &JanelaPrincipal::guiaMovida);
    connect(tabControl, &QTabBar::customContextMenuRequested, this,
            [this](const QPoint& ponto) { popupFecharGuia->exec(tabControl->mapToGlobal(ponto)); });

    painelErros = new QWidget;
    painelErros->setObjectName(QStringLiteral("panelErros"));
    mensagens = new QListWidget;
    mensagens->setObjectName(QStringLiteral("ListErros"));
    auto* fecharErros = new QPushButton(QStringLiteral("x"));
    fecharErros->setObjectName(QStringLiteral("Button1"));
    fecharErros->setFixedSize(20, 20);
    connect(fecharErros, &QPushButton::clicked, painelErros, &QWidget::hide);
    auto* disposicaoErros = new QHBoxLayout(painelErros);
    disposicaoErros->setContentsMargins(0, 0, 0, 0);
    disposicaoErros->addWidget(mensagens);
    disposicaoErros->addWidget(fecharErros, 0, Qt::AlignTop);
    painelErros->hide();

    auto* divisor = new QSplitter(Qt::Vertical);
    divisor->addWidget(area);
    divisor->addWidget(painelErros);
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

    // The stored settings: the recent files, then the editor's look.
    QStringList valores;
    for (int slot = 1; slot <= ArquivosRecentes::QUANTIDADE; ++slot)
        valores << registro.ler(valorConfiguracao::arquivoRecente(slot));
    recentes.carregar(valores);
    atualizarMenuRecentes();
    registro.lerEditor(configuracoes);

    exibirControlesEditor(false);

    // The application hidden as a whole (minimised): the main window goes with it.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState estado) {
        if (estado == Qt::ApplicationHidden && isVisible()) showMinimized();
    });
    connect(&controlador, &ControladorExecucao::ocupacaoMudou, this, &JanelaPrincipal::atualizarAcoesExecucao);
    connect(&controlador, &ControladorExecucao::execucaoIniciada, this, &JanelaPrincipal::execucaoIniciada);
    connect(&controlador, &ControladorExecucao::esperandoTecla, this, &JanelaPrincipal::trazerConsole);
    connect(&controlador, &ControladorExecucao::concluida, this, &JanelaPrincipal::operacaoConcluida);
    atualizarPainelDepuracao(false);
}

JanelaPrincipal::~JanelaPrincipal() {
    // The editors go with the MDI area after this object: nothing of theirs
    // may reach it meanwhile.
    disconnect(area, nullptr, this, nullptr);
    disconnect(tabControl, nullptr, this, nullptr);
    for (JanelaEditor* editor : listaEditores) {
        disconnect(editor, nullptr, this, nullptr);
        editor->editor()->viewport()->removeEventFilter(this);
        if (QMdiSubWindow* sub = subJanela(editor)) {
            disconnect(sub, nullptr, this, nullptr);
            sub->removeEventFilter(this);
        }
    }
    listaEditores.clear();
    ativo = nullptr;
}

void JanelaPrincipal::definirJanelas(JanelaExplorador* novoExplorador, DialogoParametros* novoDialogo) {
    explorador = novoExplorador;
    dialogoParametros = novoDialogo;
    if (explorador)
        connect(explorador, &JanelaExplorador::arquivoEscolhido, this, [this](const QString& caminho) {
            if (abrirEditor(caminho)) adicionarArquivoRecente();
        });
}

void JanelaPrincipal::definirServicoDialogos(std::unique_ptr<ServicoDialogos> servico) {
    dialogos = std::move(servico);
}

// ---- Building the window -------------------------------------------------------

QAction* JanelaPrincipal::acao(const char* nome) const { return acoes.value(QString::fromLatin1(nome)); }

void JanelaPrincipal::criarAcoes() {
    for (const DefinicaoAcao& definicao : tabelaAcoes()) {
        auto* nova = new QAction(QString::fromUtf8(definicao.legenda), this);
        nova->setObjectName(QString::fromLatin1(definicao.nome));
        if (definicao.atalho != 0) nova->setShortcut(QKeySequence(definicao.atalho));
        nova->setShortcutContext(Qt::WindowShortcut);
        const QString cabecalho = QString::fromUtf8(definicao.cabecalhoDica);
        const QString descricao = QString::fromUtf8(definicao.descricaoDica);
        nova->setProperty("legendaFita", QString::fromUtf8(definicao.legendaFita));
        nova->setProperty("dicaTecla", QString::fromUtf8(definicao.dicaTecla));
        nova->setProperty("cabecalhoDica", cabecalho);
        nova->setProperty("descricaoDica", descricao);
        if (!cabecalho.isEmpty())
            nova->setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(cabecalho.toHtmlEscaped(), descricao.toHtmlEscaped()));
        nova->setStatusTip(descricao);
        if (definicao.executar) {
            connect(nova, &QAction::triggered, this, definicao.executar);
        } else {
            nova->setEnabled(false);
        }
        addAction(nova);
        acoes.insert(nova->objectName(), nova);
    }
    for (int slot = 1; slot <= ArquivosRecentes::QUANTIDADE; ++slot) {
        auto* recente = new QAction(this);
        recente->setObjectName(QString::fromLatin1(PREFIXO_ACAO_RECENTE) + QString::number(slot));
        recente->setVisible(false);
        connect(recente, &QAction::triggered, this, [this, recente] { abrirArquivoPeloNome(recente->text()); });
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
    QAction* comentar = popupEditor->addAction(QStringLiteral("Comentar Código"));
    comentar->setObjectName(QStringLiteral("PopupComentar"));
    comentar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Slash));
    comentar->setShortcutContext(Qt::WidgetShortcut);
    comentar->setEnabled(acao("ActComentar")->isEnabled());
    connect(acao("ActComentar"), &QAction::changed, comentar,
            [comentar, origem = acao("ActComentar")] { comentar->setEnabled(origem->isEnabled()); });
    connect(comentar, &QAction::triggered, acao("ActComentar"), &QAction::trigger);
    popupEditor->addSeparator();
    popupEditor->addAction(acao("ActCompilar"));
    popupEditor->addAction(acao("ActExecutar"));
    popupEditor->addSeparator();
    popupEditor->addAction(acao("ActAdicionarBreakPoint"));
    popupEditor->addAction(acao("ActExecutarPassoPasso"));
    popupEditor->addSeparator();
    popupEditor->addAction(acao("ActFechar"));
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
                auto* botao = new BotaoAcao(daAcao, daAcao->property("legendaFita").toString(), daAcao->toolTip());
                botao->setObjectName(QStringLiteral("fita") + daAcao->objectName());
                botao->setProperty("dicaTecla", daAcao->property("dicaTecla"));
                if (daAcao->objectName() == QLatin1String("ActAbrir")) {
                    menuRecentesAbrir = new QMenu(botao);
                    menuRecentesAbrir->setObjectName(QStringLiteral("menuRecentesAbrir"));
                    for (int slot = 1; slot <= ArquivosRecentes::QUANTIDADE; ++slot)
                        menuRecentesAbrir->addAction(
                            acoes.value(QString::fromLatin1(PREFIXO_ACAO_RECENTE) + QString::number(slot)));
                    botao->setMenu(menuRecentesAbrir);
                    botao->setPopupMode(QToolButton::MenuButtonPopup);
                }
                botao->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
                botoes->addWidget(botao, posicao % LINHAS_GRUPO_FITA, posicao / LINHAS_GRUPO_FITA, Qt::AlignLeft);
                ++posicao;
            }
            coluna->addLayout(botoes);
            coluna->addStretch();
            auto* legenda = new QLabel(QString::fromUtf8(grupo.nome));
            legenda->setAlignment(Qt::AlignCenter);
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
    for (const char* nome : acoesMenuAplicacao()) {
        if (nome) {
            menuAplicacao->addAction(acao(nome));
        } else {
            menuAplicacao->addSeparator();
        }
    }
    secaoRecentes = menuAplicacao->addSection(QStringLiteral("Documentos Recentes"));
    botaoMenu->setMenu(menuAplicacao);
    fita->setCornerWidget(botaoMenu, Qt::TopLeftCorner);

    // The quick-access bar and the help button, at the right corner.
    auto* acessoRapido = new QToolBar;
    acessoRapido->setObjectName(QStringLiteral("barraAcessoRapido"));
    for (const char* nome : acoesAcessoRapido()) acessoRapido->addAction(acao(nome));
    acessoRapido->addSeparator();
    acessoRapido->addAction(acao("ActAjuda"));
    fita->setCornerWidget(acessoRapido, Qt::TopRightCorner);
    setMenuWidget(fita);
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
                const int indice = static_cast<int>(botoesExibicao.size());
                botoesExibicao << daAcao;
                connect(daAcao, &QAction::toggled, this, [this, indice](bool ligado) { alternarExibicao(indice, ligado); });
            } else {
                connect(daAcao, &QAction::triggered, this, botao.executar);
            }
            if (botao.atalho != 0) {
                daAcao->setShortcut(QKeySequence(botao.atalho));
                daAcao->setShortcutContext(Qt::WindowShortcut);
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
    barraEditor->hide();
}

void JanelaPrincipal::criarStatus() {
    for (size_t i = 0; i < paineisStatus.size(); ++i) {
        auto* painel = new QLabel(QStringLiteral(" "));
        painel->setObjectName(QStringLiteral("painelStatus") + QString::number(i));
        painel->setFixedWidth(LARGURAS_STATUS[i]);
        if (i < 2) painel->setAlignment(Qt::AlignCenter);
        statusBar()->addWidget(painel);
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
        paineisStatus[2]->setText(static_cast<QStatusTipEvent*>(evento)->tip());
        return true;
    }
    return QMainWindow::event(evento);
}

// ---- Documents -----------------------------------------------------------------

QString JanelaPrincipal::caminhoDocumento() const { return ativo ? ativo->nomeArquivo() : QString(); }

QMdiSubWindow* JanelaPrincipal::subJanela(JanelaEditor* editor) const {
    return editor ? qobject_cast<QMdiSubWindow*>(editor->parentWidget()) : nullptr;
}

bool JanelaPrincipal::abrirEditor(const QString& nome) {
    if (ativo && ativo->nomeArquivo() == nome) return true;
    for (JanelaEditor* editor : listaEditores) {
        if (editor->nomeArquivo() == nome) {
            ativarEditor(editor, false);
            return true;
        }
    }
    // A file is held by its absolute path, so a file whose own name begins
    // with "Novo" is still read from disk.
    const QString arquivo = QFileInfo(nome).absoluteFilePath();
    if (arquivo != nome) {
        for (JanelaEditor* editor : listaEditores) {
            if (editor->nomeArquivo() == arquivo) {
                ativarEditor(editor, false);
                return true;
            }
        }
    }
    const std::optional<QString> texto = lerFonte(arquivo);
    if (!texto) {
        adicionarMensagem(QStringLiteral(" => Não foi possível abrir o arquivo '%1'!").arg(nome));
        return false;
    }
    JanelaEditor* editor = criarEditor(arquivo);
    editor->definirTexto(*texto);
    pintarBreakpoints(editor);
    editor->definirIdadeArquivo(idadeArquivo(arquivo));
    editor->montarListaSubprogramas();
    return true;
}

// A new editor window for `nome`, made active, appended to the list and the
// tab row; its text is the caller's.
JanelaEditor* JanelaPrincipal::criarEditor(const QString& nome) {
    auto* editor = new JanelaEditor;
    QMdiSubWindow* sub = area->addSubWindow(editor);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWindowIcon(windowIcon());
    sub->installEventFilter(this);
    editor->editor()->viewport()->installEventFilter(this);
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub] {
        arrumarMoldura(sub);
        atualizarTitulo();
    });
    // The editor's caption carries the mark of unsaved changes.
    connect(editor, &QWidget::windowTitleChanged, this, [this, editor] {
        renovarLegendas(editor);
        if (editor == ativo) atualizarTitulo();
    });

    temas.insert(editor, tabulix::aplicarConfiguracoes(*editor, configuracoes, *temaDoEstilo(ESTILO_CLASSICO)));
    editor->definirNomeArquivo(nome);
    editor->definirIdadeArquivo(0);
    editor->definirModificado(false);
    editor->definirMenuContexto(popupEditor);
    editor->editor()->mostrarNumerosLinha(botoesExibicao[NUMERACAO_LINHAS]->isChecked());
    editor->editor()->mostrarEstrutura(botoesExibicao[LINHAS_INICIO_FIM]->isChecked());
    editor->editor()->mostrarParChaves(botoesExibicao[PARENTESES]->isChecked());

    connect(editor, &JanelaEditor::textoStatus, this, [this, editor](const QString& texto) {
        if (editor == ativo) paineisStatus[0]->setText(texto);
    });
    ligarEditorExecucao(editor);
    connect(editor, &JanelaEditor::textoDica, this, [this](const QString& texto) { paineisStatus[2]->setText(texto); });
    connect(editor, &JanelaEditor::selecaoMudou, this, [this, editor] {
        if (editor == ativo) atualizarAcoesCopiarRecortar();
    });

    auto* item = new QAction(nome, popupEditor);
    connect(item, &QAction::triggered, this, [this, editor] {
        if (listaEditores.contains(editor)) ativarEditor(editor, true);
    });
    popupEditor->addAction(item);
    itensJanela.insert(editor, item);

    listaEditores << editor;
    ativo = editor;
    sub->show();
    {
        const QSignalBlocker bloqueio(tabControl);
        tabControl->addTab(semPasta(nome));
    }
    renovarLegendas(editor);
    ativarEditor(editor, false);
    paineisStatus[1]->setText(STATUS_TEMPLATES);
    barraEditor->show();
    atualizarBotoesNavegacao();
    exibirControlesEditor(true);
    atualizarAcoesCopiarRecortar();
    return editor;
}

// The window list's item and the tab show the file name, the tab without its
// folder and with "*" while there are changes to save (the editor window's
// caption is its own).
void JanelaPrincipal::renovarLegendas(JanelaEditor* editor) {
    const QString nome = editor->nomeArquivo();
    if (QAction* item = itensJanela.value(editor)) item->setText(nome);
    const int indice = static_cast<int>(listaEditores.indexOf(editor));
    if (indice >= 0) tabControl->setTabText(indice, semPasta(nome) + (editor->modificado() ? QStringLiteral("*") : QString()));
}

// As a multiple-document frame does, the caption of the maximised active
// editor follows the main window's own, in brackets.
void JanelaPrincipal::atualizarTitulo() {
    const QMdiSubWindow* sub = subJanela(ativo);
    setWindowTitle(sub && sub->isMaximized()
                       ? tituloPrincipal() + QStringLiteral(" - [") + ativo->windowTitle() + QStringLiteral("]")
                       : tituloPrincipal());
}

void JanelaPrincipal::ativarEditor(JanelaEditor* editor, bool verificar) {
    if (!editor) return;
    ativo = editor;
    if (QMdiSubWindow* sub = subJanela(editor)) {
        area->setActiveSubWindow(sub);
        sub->showMaximized();
    }
    editor->editor()->setFocus();
    const int indice = static_cast<int>(listaEditores.indexOf(editor));
    if (indice >= 0) {
        const QSignalBlocker bloqueio(tabControl);
        tabControl->setCurrentIndex(indice);
    }
    editor->atualizarStatus();
    atualizarTitulo();
    atualizarAcoesCopiarRecortar();
    if (verificar) verificarArquivoModificado();
}

void JanelaPrincipal::ativarIndice(int indice, bool verificar) {
    if (indice >= 0 && indice < listaEditores.size()) ativarEditor(listaEditores[indice], verificar);
}

// A window activated by the user inside the frame (cascaded or tiled).
void JanelaPrincipal::subJanelaAtivada(QMdiSubWindow* sub) {
    if (!sub) return;
    auto* editor = qobject_cast<JanelaEditor*>(sub->widget());
    const int indice = static_cast<int>(listaEditores.indexOf(editor));
    if (indice < 0) return;
    ativo = editor;
    {
        const QSignalBlocker bloqueio(tabControl);
        tabControl->setCurrentIndex(indice);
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
    if (sub->windowFlags() == desejadas) return;
    sub->setWindowFlags(desejadas);
    sub->show();
}

bool JanelaPrincipal::verificarArquivoModificado() {
    JanelaEditor* editor = ativo;
    if (!editor || editor->idadeArquivo() == 0) return true;
    const QString nome = editor->nomeArquivo();
    const qint64 agora = idadeArquivo(nome);
    if (agora < 0) {
        const Resposta resposta = dialogos->perguntar(
            this, TipoPergunta::INFORMACAO_SIM_NAO,
            QStringLiteral("O arquivo ") + nome + QStringLiteral(" foi renomeado ou excluído. \n Deseja manter o arquivo no editor?"));
        if (resposta != Resposta::NAO) {
            editor->definirIdadeArquivo(0);
            return true;
        }
        fecharEditor(editor);
        return false;
    }
    if (agora == editor->idadeArquivo()) return true;
    const Resposta resposta = dialogos->perguntar(
        this, TipoPergunta::INFORMACAO_SIM_NAO,
        QStringLiteral("O arquivo ") + nome + QStringLiteral(" foi modificado externamente. \n Deseja carregar novamente?"));
    if (resposta == Resposta::SIM) carregarArquivo(editor, nome);
    editor->definirIdadeArquivo(agora);
    return true;
}

// Reads the file into the editor; false, with a message, when it cannot.
bool JanelaPrincipal::carregarArquivo(JanelaEditor* editor, const QString& nome) {
    const std::optional<QString> texto = lerFonte(nome);
    if (!texto) {
        adicionarMensagem(QStringLiteral(" => Não foi possível abrir o arquivo '%1'!").arg(nome));
        return false;
    }
    editor->definirTexto(*texto);
    pintarBreakpoints(editor);
    return true;
}

void JanelaPrincipal::fecharEditor(JanelaEditor* editor) {
    const int indice = static_cast<int>(listaEditores.indexOf(editor));
    if (indice < 0) return;
    listaEditores.removeAt(indice);
    {
        const QSignalBlocker bloqueio(tabControl);
        tabControl->removeTab(indice);
    }
    const bool eraAtivo = editor == ativo;
    if (eraAtivo) ativo = nullptr;
    temas.remove(editor);
    delete itensJanela.take(editor);
    QMdiSubWindow* sub = subJanela(editor);
    {
        // The frame activates another child as this one leaves; the list
        // decides which below.
        const QSignalBlocker bloqueio(area);
        sub->hide();
        area->removeSubWindow(sub);
    }
    sub->deleteLater();

    if (listaEditores.isEmpty()) {
        ativo = nullptr;
        atualizarTitulo();
        exibirControlesEditor(false);
        for (const char* nome : {"ActRecortar", "ActCopiar", "ActColar"}) acao(nome)->setEnabled(false);
        paineisStatus[0]->setText(QStringLiteral(" "));
        paineisStatus[1]->setText(QStringLiteral(" "));
        barraEditor->hide();
        return;
    }
    if (eraAtivo) ativarIndice(std::min(indice, static_cast<int>(listaEditores.size()) - 1), true);
    atualizarBotoesNavegacao();
}

void JanelaPrincipal::exibirControlesEditor(bool exibir) {
    tabControl->setVisible(exibir);
    for (const DefinicaoAcao& definicao : tabelaAcoes()) {
        if (definicao.uso != UsoAcao::DOCUMENTO || !definicao.executar) continue;
        acao(definicao.nome)->setEnabled(exibir);
    }
    atualizarAcoesExecucao();
}

void JanelaPrincipal::atualizarAcoesCopiarRecortar() {
    const bool selecao = ativo && ativo->editor()->hasSelectedText();
    acao("ActColar")->setEnabled(ativo != nullptr);
    acao("ActRecortar")->setEnabled(selecao);
    acao("ActCopiar")->setEnabled(selecao);
}

void JanelaPrincipal::atualizarBotoesNavegacao() {
    const bool varios = listaEditores.size() > 1;
    acao("btEditorProxEditor")->setEnabled(varios);
    acao("btEditorPrevEditor")->setEnabled(varios);
}

std::optional<Resposta> JanelaPrincipal::confirmarSalvarArquivo(JanelaEditor* editor) {
    if (!editor) return std::nullopt;
    if (!editor->modificado()) {
        fecharEditor(editor);
        return std::nullopt;
    }
    const Resposta resposta = dialogos->perguntar(
        this, TipoPergunta::INFORMACAO_SIM_NAO_CANCELAR,
        QStringLiteral("O arquivo ") + editor->nomeArquivo() + QStringLiteral(" ainda não foi salvo. \n Deseja salvar agora?"));
    salvou = false;
    if (resposta == Resposta::SIM) {
        salvarArquivo(editor);
        if (salvou) fecharEditor(editor);
    } else if (resposta == Resposta::NAO) {
        fecharEditor(editor);
    }
    return resposta;
}

bool JanelaPrincipal::salvarArquivo(JanelaEditor* editor) {
    if (!editor) return false;
    if (ehNovo(editor->nomeArquivo())) return salvarArquivoComo(editor);
    if (!gravarArquivo(editor, editor->nomeArquivo())) return false;
    salvou = true;
    adicionarArquivoRecente();
    renovarLegendas(editor);
    return true;
}

bool JanelaPrincipal::salvarArquivoComo(JanelaEditor* editor) {
    if (!editor) return false;
    salvou = false;
    const QString escolhido = dialogos->escolherArquivoSalvar(this, editor->nomeArquivo());
    if (escolhido.isEmpty()) return false;
    const QString nome = QFileInfo(escolhido).absoluteFilePath();
    if (QFileInfo::exists(nome) &&
        dialogos->perguntar(this, TipoPergunta::INFORMACAO_SIM_NAO,
                            QStringLiteral(" Deseja substituir o arquivo ") + semPasta(nome) + QStringLiteral("?")) !=
            Resposta::SIM)
        return false;
    if (!gravarArquivo(editor, nome)) return false;
    salvou = true;
    editor->definirNomeArquivo(nome);
    renovarLegendas(editor);
    adicionarArquivoRecente();
    return true;
}

// Writes the text as UTF-8; the file on disk is replaced only when the whole
// text was written. A failure is reported and leaves the document modified.
bool JanelaPrincipal::gravarArquivo(JanelaEditor* editor, const QString& nome) {
    QSaveFile saida(nome);
    const QByteArray bytes = editor->texto().toUtf8();
    if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size() || !saida.commit()) {
        dialogos->perguntar(this, TipoPergunta::INFORMACAO_OK,
                            QStringLiteral("Não foi possível salvar o arquivo ") + nome + QStringLiteral("!"));
        return false;
    }
    editor->definirIdadeArquivo(idadeArquivo(nome));
    editor->definirModificado(false);
    return true;
}

// An untouched new document, alone in the frame, gives way to a file opened.
void JanelaPrincipal::fecharNovoIntocado() {
    if (listaEditores.size() == 1 && ativo == listaEditores.first() && !ativo->modificado() &&
        ehNovo(ativo->nomeArquivo()))
        fecharEditor(ativo);
}

void JanelaPrincipal::informarArquivoInexistente(const QString& nome) {
    dialogos->perguntar(this, TipoPergunta::INFORMACAO_OK,
                        QStringLiteral("O arquivo ") + nome + QStringLiteral(" não exite!"));
}

bool JanelaPrincipal::abrirArquivoPeloNome(const QString& nome) {
    if (!QFileInfo::exists(nome)) {
        informarArquivoInexistente(nome);
        return false;
    }
    fecharNovoIntocado();
    if (!abrirEditor(nome)) return false;
    adicionarArquivoRecente();
    return true;
}

// ---- File commands -------------------------------------------------------------

void JanelaPrincipal::novoDocumento() {
    ++contadorNovos;
    JanelaEditor* editor = criarEditor(PREFIXO_NOVO + QString::number(contadorNovos) + QStringLiteral(".pas"));
    editor->definirTexto(TEXTO_NOVO);
    editor->editor()->redesenharEstrutura();
    editor->irParaLinha(LINHA_NOVO, COLUNA_NOVO, true);
    paineisStatus[0]->setText(QStringLiteral(" Linha %1 : Posição %2").arg(LINHA_NOVO).arg(COLUNA_NOVO));
}

void JanelaPrincipal::abrirArquivo() {
    const QStringList escolhidos = dialogos->escolherArquivosAbrir(this);
    if (!escolhidos.isEmpty()) {
        fecharNovoIntocado();
        for (const QString& nome : escolhidos) {
            if (!QFileInfo::exists(nome)) {
                informarArquivoInexistente(nome);
                continue;
            }
            if (abrirEditor(nome)) adicionarArquivoRecente();
        }
    }
    if (ativo) {
        ativo->editor()->redesenharEstrutura();
        atualizarAcoesCopiarRecortar();
    }
}

void JanelaPrincipal::salvar() { salvarArquivo(ativo); }

void JanelaPrincipal::salvarComo() { salvarArquivoComo(ativo); }

void JanelaPrincipal::fechar() { confirmarSalvarArquivo(ativo); }

void JanelaPrincipal::fecharTodos() {
    while (ativo)
        if (confirmarSalvarArquivo(ativo) == Resposta::CANCELAR) return;
}

void JanelaPrincipal::fecharOutros() {
    JanelaEditor* mantido = ativo;
    if (!mantido) return;
    int indice = 0;
    while (indice < listaEditores.size()) {
        JanelaEditor* editor = listaEditores[indice];
        if (editor == mantido) {
            ++indice;
            continue;
        }
        const std::optional<Resposta> resposta = confirmarSalvarArquivo(editor);
        if (resposta == Resposta::CANCELAR) break;
        // A document kept open (its save did not happen) is passed over.
        if (listaEditores.value(indice) == editor) ++indice;
    }
    ativarEditor(mantido, true);
}

void JanelaPrincipal::sair() { close(); }

void JanelaPrincipal::closeEvent(QCloseEvent* evento) {
    while (!listaEditores.isEmpty()) {
        JanelaEditor* editor = ativo ? ativo : listaEditores.first();
        if (confirmarSalvarArquivo(editor) == Resposta::CANCELAR) {
            evento->ignore();
            return;
        }
    }
    if (dialogos->perguntar(this, TipoPergunta::AVISO_SIM_NAO, QStringLiteral("Deseja fechar o Tabulix?")) !=
        Resposta::SIM) {
        evento->ignore();
        return;
    }
    // A run or a step going on ends before the windows go: interrupted, its
    // worker joined, and nothing of it shown afterwards.
    controlador.encerrar();
    evento->accept();
    emit encerrada();
}

void JanelaPrincipal::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (!ativo) novoDocumento();
}

// ---- Tabs, window list and arrangements ----------------------------------------

// The tab row moved a tab one step: the editor list follows it.
void JanelaPrincipal::guiaMovida(int de, int para) {
    if (de < 0 || para < 0 || de >= listaEditores.size() || para >= listaEditores.size()) return;
    listaEditores.move(de, para);
}

void JanelaPrincipal::proximoEditor() {
    if (!ativo) return;
    const int indice = static_cast<int>(listaEditores.indexOf(ativo));
    ativarIndice((indice + 1) % static_cast<int>(listaEditores.size()), true);
}

void JanelaPrincipal::editorAnterior() {
    if (!ativo) return;
    const int quantos = static_cast<int>(listaEditores.size());
    ativarIndice((static_cast<int>(listaEditores.indexOf(ativo)) + quantos - 1) % quantos, true);
}

void JanelaPrincipal::cascata() {
    for (QMdiSubWindow* sub : area->subWindowList()) sub->showNormal();
    area->cascadeSubWindows();
}

void JanelaPrincipal::dividirHorizontalmente() { organizarLadoALado(Qt::Vertical); }

void JanelaPrincipal::ladoALado() { organizarLadoALado(Qt::Horizontal); }

// Tiles the windows in one row (Horizontal: side by side) or one column
// (Vertical: one above the other), in the order of the editor list.
void JanelaPrincipal::organizarLadoALado(Qt::Orientation orientacao) {
    const int quantos = static_cast<int>(listaEditores.size());
    if (quantos == 0) return;
    const QRect espaco = area->viewport()->rect();
    for (int i = 0; i < quantos; ++i) {
        QMdiSubWindow* sub = subJanela(listaEditores[i]);
        sub->showNormal();
        if (orientacao == Qt::Horizontal) {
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
            if (listaEditores.contains(editor)) {
                evento->ignore();
                confirmarSalvarArquivo(editor);
                return true;
            }
        }
    }
    if (evento->type() == QEvent::DragEnter || evento->type() == QEvent::DragMove) {
        auto* arrasto = static_cast<QDragMoveEvent*>(evento);
        if (arrasto->mimeData()->hasUrls()) {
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
    if (evento->mimeData()->hasUrls()) evento->acceptProposedAction();
}

void JanelaPrincipal::dropEvent(QDropEvent* evento) {
    if (!evento->mimeData()->hasUrls()) return;
    receberArquivos(evento->mimeData()->urls());
    evento->acceptProposedAction();
}

// Dropped files open when their name holds ".PAS" in any letter case; they
// do not enter the recent files.
void JanelaPrincipal::receberArquivos(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) {
        const QString nome = url.toLocalFile();
        if (nome.toUpper().contains(QStringLiteral(".PAS"))) abrirEditor(nome);
    }
}

// ---- Edit commands -------------------------------------------------------------

void JanelaPrincipal::colar() {
    if (ativo) ativo->editor()->paste();
}

void JanelaPrincipal::recortar() {
    if (!ativo) return;
    if (ativo->editor()->hasSelectedText()) ativo->editor()->cut();
    atualizarAcoesCopiarRecortar();
}

void JanelaPrincipal::copiar() {
    if (ativo && ativo->editor()->hasSelectedText()) ativo->editor()->copy();
}

void JanelaPrincipal::desfazer() {
    if (ativo) ativo->editor()->undo();
}

void JanelaPrincipal::refazer() {
    if (ativo) ativo->editor()->redo();
}

void JanelaPrincipal::selecionarTudo() {
    if (!ativo) return;
    ativo->editor()->selectAll();
    atualizarAcoesCopiarRecortar();
}

// ---- Settings, themes and recent files -----------------------------------------

void JanelaPrincipal::adicionarArquivoRecente() {
    if (!ativo) return;
    recentes.adicionar(ativo->nomeArquivo());
    for (int slot = 1; slot <= ArquivosRecentes::QUANTIDADE; ++slot)
        registro.gravar(valorConfiguracao::arquivoRecente(slot), recentes.lista()[slot - 1]);
    atualizarMenuRecentes();
}

void JanelaPrincipal::atualizarMenuRecentes() {
    const int usados = recentes.usados();
    for (int slot = 1; slot <= usados; ++slot) {
        QAction* item = acoes.value(QString::fromLatin1(PREFIXO_ACAO_RECENTE) + QString::number(slot));
        item->setText(recentes.lista()[slot - 1]);
        item->setVisible(true);
    }
    qDeleteAll(itensRecentes);
    itensRecentes.clear();
    for (const QString& nome : recentes.doMaisRecente()) {
        auto* item = new QAction(nome, menuAplicacao);
        connect(item, &QAction::triggered, this, [this, nome] { abrirArquivoPeloNome(nome); });
        menuAplicacao->addAction(item);
        itensRecentes << item;
    }
}

void JanelaPrincipal::aplicarConfiguracoes(JanelaEditor* editor) {
    temas.insert(editor, tabulix::aplicarConfiguracoes(*editor, configuracoes, temas.value(editor)));
}

void JanelaPrincipal::escolherEstilo(int32_t estilo) {
    if (!ativo) return;
    configuracoes.estiloEditor = estilo;
    configuracoes.corEditor = 0;
    aplicarConfiguracoes(ativo);
    configuracoes.corEditor = static_cast<int32_t>(bgrDeCor(temas.value(ativo).fundo));
    configuracoes.tamanhoFonteEditor = ativo->tamanhoFonte();
    registro.gravarEditor(configuracoes);
}

void JanelaPrincipal::estiloClassico() { escolherEstilo(ESTILO_CLASSICO); }

void JanelaPrincipal::estiloModerno() { escolherEstilo(ESTILO_MODERNO); }

void JanelaPrincipal::estiloDarkPascal() { escolherEstilo(ESTILO_DARK); }

void JanelaPrincipal::escolherCorEditor() {
    if (!ativo) return;
    const std::optional<QColor> cor = dialogos->escolherCor(this, temas.value(ativo).fundo);
    if (!cor) return;
    configuracoes.corEditor = static_cast<int32_t>(bgrDeCor(*cor));
    configuracoes.estiloEditor = 0;
    aplicarConfiguracoes(ativo);
    registro.gravarEditor(configuracoes);
}

void JanelaPrincipal::aumentarFonte() {
    if (!ativo) return;
    configuracoes.tamanhoFonteEditor = ativo->tamanhoFonte() + 1;
    aplicarConfiguracoes(ativo);
    registro.gravarEditor(configuracoes);
}

void JanelaPrincipal::reduzirFonte() {
    if (!ativo) return;
    const int tamanho = ativo->tamanhoFonte() - 1;
    if (tamanho <= 0) return;
    configuracoes.tamanhoFonteEditor = tamanho;
    aplicarConfiguracoes(ativo);
    registro.gravarEditor(configuracoes);
}

// Nothing is written: the stored size stays until the next write.
void JanelaPrincipal::restaurarFonteEditor() {
    if (!ativo) return;
    configuracoes.tamanhoFonteEditor = TAMANHO_FONTE_PADRAO;
    aplicarConfiguracoes(ativo);
}

void JanelaPrincipal::alternarNumeracaoLinhas() { botoesExibicao[NUMERACAO_LINHAS]->toggle(); }

void JanelaPrincipal::alternarLinhasInicioFim() { botoesExibicao[LINHAS_INICIO_FIM]->toggle(); }

void JanelaPrincipal::alternarParenteses() { botoesExibicao[PARENTESES]->toggle(); }

// A display switch applies to every open editor and shows what pressing it
// again would do.
void JanelaPrincipal::alternarExibicao(int botao, bool ligado) {
    for (JanelaEditor* editor : listaEditores) {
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
        if (indice++ == botao)
            definirDica(botoesExibicao[botao], QString::fromUtf8(ligado ? definicao.dica : definicao.dicaDesligado));
    }
}

// ---- Small windows -------------------------------------------------------------

void JanelaPrincipal::informarParametros() {
    if (!dialogoParametros) return;
    dialogoParametros->mostrarParametros(parametrosPrograma);
    dialogoParametros->exec();
    parametrosPrograma = dialogoParametros->lerParametros();
}

void JanelaPrincipal::mostrarSobre() {
    JanelaSobre sobre(this);
    sobre.exec();
}

void JanelaPrincipal::alternarExplorador() {
    if (explorador) explorador->alternar();
}

}  // namespace tabulix
