// The main window (see JanelaPrincipal.h).
#include "ide/JanelaPrincipal.h"

#include "comum/PaginasCodigo.h"
#include "ide/DialogoParametros.h"
#include "ide/JanelaConsole.h"
#include "ide/JanelaExplorador.h"
#include "ide/JanelaSobre.h"
#include "ide/Logotipo.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

namespace tabulix {

namespace {

// A name that begins with this has no file on disk.
const QString PREFIXO_NOVO = QStringLiteral("Novo");
const QString TEXTO_NOVO = QStringLiteral("Program Kvyn ;\nBegin\n  \nEnd.");
// Where the caret stands in a new document: inside the empty line.
constexpr int LINHA_NOVO = 3;
constexpr int COLUNA_NOVO = 4;

std::string paraUtf8(const QString& texto) { return texto.toStdString(); }

}  // namespace

JanelaPrincipal::JanelaPrincipal(Compilador& compilador, Console& console, FrenteJanelaConsole& frente,
                                 JanelaConsole& janelaConsole)
    : janelaConsole(janelaConsole), controlador(compilador, console, frente) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Tabulix versão ") + versaoTabulix());
    resize(923, 714);

    documento = new QPlainTextEdit;
    documento->setObjectName(QStringLiteral("editorDocumento"));
    QFont fonte(QStringLiteral("DejaVu Sans Mono"));
    fonte.setStyleHint(QFont::Monospace);
    documento->setFont(fonte);
    painelErros = new QWidget;
    painelErros->setObjectName(QStringLiteral("panelErros"));
    mensagens = new QListWidget;
    mensagens->setObjectName(QStringLiteral("ListErros"));
    auto* disposicaoErros = new QVBoxLayout(painelErros);
    disposicaoErros->setContentsMargins(0, 0, 0, 0);
    disposicaoErros->addWidget(mensagens);
    painelErros->hide();
    auto* divisor = new QSplitter(Qt::Vertical);
    divisor->addWidget(documento);
    divisor->addWidget(painelErros);
    divisor->setStretchFactor(0, 4);
    divisor->setStretchFactor(1, 1);
    setCentralWidget(divisor);

    auto* barra = addToolBar(QStringLiteral("Página Inicial"));
    barra->setObjectName(QStringLiteral("barraComandos"));
    barra->setMovable(false);
    barra->addAction(criarAcao("MnArquivoNovo", QStringLiteral("Novo"), QKeySequence::New,
                               &JanelaPrincipal::novoDocumento));
    barra->addAction(criarAcao("MnArquivoAbrir", QStringLiteral("Abrir"), QKeySequence::Open,
                               &JanelaPrincipal::abrirArquivo));
    barra->addSeparator();
    acaoCompilar = criarAcao("ActCompilar", QStringLiteral("Compilar"), QKeySequence(Qt::CTRL | Qt::Key_F9),
                             &JanelaPrincipal::compilar);
    acaoExecutar = criarAcao("MnCompilarExecutar", QStringLiteral("Executar"), QKeySequence(Qt::Key_F9),
                             &JanelaPrincipal::executar);
    barra->addAction(acaoCompilar);
    barra->addAction(acaoExecutar);
    barra->addAction(criarAcao("ActInformarParametros", QStringLiteral("Parâmetros Programa"), QKeySequence(),
                               &JanelaPrincipal::informarParametros));
    barra->addSeparator();
    barra->addAction(criarAcao("MnFerramentasKvynExplorer", QStringLiteral("Tabulix Explorer"), QKeySequence(),
                               &JanelaPrincipal::alternarExplorador));
    barra->addAction(criarAcao("MnAjudaSobre", QStringLiteral("Sobre"), QKeySequence(), &JanelaPrincipal::mostrarSobre));

    connect(&controlador, &ControladorExecucao::ocupacaoMudou, this, [this](bool ocupado) {
        acaoCompilar->setEnabled(!ocupado);
        acaoExecutar->setEnabled(!ocupado);
    });
    connect(&controlador, &ControladorExecucao::execucaoIniciada, this, &JanelaPrincipal::execucaoIniciada);
    connect(&controlador, &ControladorExecucao::concluida, this, &JanelaPrincipal::operacaoConcluida);
}

QAction* JanelaPrincipal::criarAcao(const char* nome, const QString& texto, const QKeySequence& atalho,
                                    void (JanelaPrincipal::*acao)()) {
    auto* novaAcao = new QAction(texto, this);
    novaAcao->setObjectName(QString::fromLatin1(nome));
    novaAcao->setShortcut(atalho);
    connect(novaAcao, &QAction::triggered, this, acao);
    return novaAcao;
}

void JanelaPrincipal::definirJanelas(JanelaExplorador* novoExplorador, DialogoParametros* novoDialogo) {
    explorador = novoExplorador;
    dialogoParametros = novoDialogo;
    if (explorador) connect(explorador, &JanelaExplorador::arquivoEscolhido, this, &JanelaPrincipal::abrirEditor);
}

// ---- The document ------------------------------------------------------------

bool JanelaPrincipal::abrirEditor(const QString& novoCaminho) {
    QFile arquivo(novoCaminho);
    if (QFileInfo(novoCaminho).isDir() || !arquivo.open(QIODevice::ReadOnly)) {
        adicionarMensagem(QStringLiteral(" => Não foi possível abrir o arquivo '%1'!").arg(novoCaminho));
        return false;
    }
    const QByteArray bytes = arquivo.readAll();
    const std::string_view conteudo(bytes.constData(), static_cast<size_t>(bytes.size()));
    // A file that is not UTF-8 was written on Windows: its bytes are 1252.
    documento->setPlainText(ehUtf8Valido(conteudo) ? QString::fromUtf8(bytes)
                                                   : QString::fromStdString(cp1252ParaUtf8(conteudo)));
    caminho = QFileInfo(novoCaminho).absoluteFilePath();
    documento->document()->setModified(false);
    return true;
}

void JanelaPrincipal::abrirArquivo() {
    const QString escolhido = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir"), QString(),
                                                           QStringLiteral("Programas Pascal (*.pas);;Todos (*)"));
    if (!escolhido.isEmpty()) abrirEditor(escolhido);
}

void JanelaPrincipal::novoDocumento() {
    ++contadorNovos;
    caminho = PREFIXO_NOVO + QString::number(contadorNovos) + QStringLiteral(".pas");
    documento->setPlainText(TEXTO_NOVO);
    QTextCursor cursor(documento->document()->findBlockByNumber(LINHA_NOVO - 1));
    cursor.setPosition(cursor.position() + COLUNA_NOVO - 1);
    documento->setTextCursor(cursor);
    documento->document()->setModified(false);
}

void JanelaPrincipal::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (caminho.isEmpty()) novoDocumento();
}

// ---- Compile and run -----------------------------------------------------------

void JanelaPrincipal::executar() { iniciarOperacao(OperacaoIDE::EXECUTAR); }

void JanelaPrincipal::compilar() { iniciarOperacao(OperacaoIDE::COMPILAR); }

void JanelaPrincipal::iniciarOperacao(OperacaoIDE operacao) {
    const QString texto = documento->toPlainText();
    if (texto.isEmpty() || controlador.ocupado()) return;
    exploradorVisivel = explorador && explorador->isVisible();
    estadoJanela = windowState();
    painelErros->hide();
    mensagens->clear();
    if (explorador) explorador->hide();
    controlador.iniciar(operacao, utf8Para1252(paraUtf8(texto)), paraUtf8(caminho), parametrosPrograma);
}

// The program compiled and starts: the console comes to the front.
void JanelaPrincipal::execucaoIniciada() {
    showMinimized();
    janelaConsole.setWindowTitle(JanelaConsole::TITULO_EXECUCAO);
    janelaConsole.show();
    janelaConsole.raise();
    janelaConsole.activateWindow();
}

void JanelaPrincipal::operacaoConcluida(const ResultadoOperacao& resultado) {
    exibirResultado(resultado);
    const bool compilou = resultado.operacao == OperacaoIDE::COMPILAR;
    if (compilou || resultado.executou) restaurarJanelas();
    if (compilou && !resultado.possuiMensagem)
        adicionarMensagem(QStringLiteral("O arquivo '") + QFileInfo(caminho).fileName() +
                          QStringLiteral("' foi compilado com sucesso!"));
    emit resultadoExibido();
}

void JanelaPrincipal::exibirResultado(const ResultadoOperacao& resultado) {
    if (resultado.possuiMensagem) {
        if (!resultado.arquivoErro.isEmpty() && QFileInfo(resultado.arquivoErro).absoluteFilePath() != caminho)
            abrirEditor(resultado.arquivoErro);
        if (resultado.linha > 0) {
            const QTextBlock linha = documento->document()->findBlockByNumber(resultado.linha - 1);
            if (linha.isValid()) {
                QTextCursor cursor(linha);
                cursor.movePosition(QTextCursor::EndOfBlock);
                documento->setTextCursor(cursor);
                documento->centerCursor();
                documento->setFocus();
            }
        }
        adicionarMensagem(resultado.mensagem);
    }
    janelaConsole.setWindowTitle(JanelaConsole::TITULO);
}

// One item per line of the message; a message that ends in a line end
// leaves an empty last item, as the message list always showed it.
void JanelaPrincipal::adicionarMensagem(const QString& mensagem) {
    mensagens->addItems(mensagem.split(u'\n'));
    mensagens->setCurrentRow(-1);
    painelErros->show();
}

void JanelaPrincipal::restaurarJanelas() {
    if (explorador && exploradorVisivel) explorador->show();
    setWindowState(estadoJanela);
    show();
    raise();
    activateWindow();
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
