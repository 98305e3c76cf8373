// The main window's run commands: compile, run, generate an executable, list
// the object code and step through the program with breakpoints and the
// variables grid. The compiler and the machine work on the run controller's
// worker thread; what each request leaves is shown here, on the GUI thread,
// in the message list and in the editors (error line, debug line, variables).
//
// The breakpoint list holds pairs of file name and line, the file spelled
// exactly as the editor holds it, which is the path the compiler records for
// that source. It is kept for the whole session: closing a document leaves
// its pairs, and loading the file again shows their gutter signs. The signs
// of an open editor move with their lines as the text is edited; its pairs
// are read back from them before a toggle and before the debug run goes to
// a breakpoint, so it stops on the line the user sees marked. The pairs of
// closed documents stay as they were.
#include "ide/JanelaPrincipal.h"

#include "comum/PaginasCodigo.h"
#include "gerador/GeradorArquivoExecutavel.h"
#include "ide/JanelaConsole.h"
#include "ide/JanelaExplorador.h"
#include "ide/RetentorTeclado.h"
#include "ide/editor/EditorPascal.h"
#include "ide/editor/JanelaEditor.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QScopeGuard>
#include <QToolBar>

#include <algorithm>

namespace tabulix {

namespace {

// The name of the editor that shows the object-code listing (a "Novo" name
// is never read from disk).
const QString NOME_LISTAGEM = QStringLiteral("NovoX");
const QString INICIO_COMPILACAO = QStringLiteral(" => Iniciando a compilação do código fonte...");

// The actions that start a request on the controller, and the step actions
// that only make sense while a debug run stops.
constexpr const char* ACOES_DOCUMENTO_COMPILAM[] = {"ActCompilar", "ActExecutar", "ActExecutarPassoPasso",
                                                    "ActGerarExecutavel"};
constexpr const char* ACOES_AVANCAR[] = {"ActProximoPasso", "ActProximoBreakpoint"};
constexpr const char* ACOES_PAINEL_DEPURACAO[] = {"ActProximoPasso", "ActProximoBreakpoint", "ActCancelarExecucao"};

std::string paraUtf8(const QString& texto) { return texto.toStdString(); }
std::string para1252(const QString& texto) { return utf8Para1252(paraUtf8(texto)); }

QString semPasta(const QString& nome) { return QFileInfo(nome).fileName(); }

}  // namespace

void JanelaPrincipal::ligarEditorExecucao(JanelaEditor* editor) {
    connect(editor, &JanelaEditor::margemClicada, this,
            [this, editor](int linha) { alternarBreakpoint(editor, linha); });
    connect(editor, &JanelaEditor::posicaoPainelPedida, this,
            [this](PosicaoPainel posicao) { posicaoVariaveis = posicao; });
}

JanelaEditor* JanelaPrincipal::editorDepuracao() const {
    return editorDepurado && documentoDe(editorDepurado.data()) ? editorDepurado.data() : nullptr;
}

// While a request goes on nothing may start another; a cancel still reaches
// a step that waits for input.
void JanelaPrincipal::atualizarAcoesExecucao() {
    const bool livre = !controlador.ocupado();
    for (const char* nome : ACOES_DOCUMENTO_COMPILAM) acao(nome)->setEnabled(livre && editorAtivo() != nullptr);
    acao("ActExibirCodigoObjeto")->setEnabled(livre);
    for (const char* nome : ACOES_AVANCAR) acao(nome)->setEnabled(livre && painelDepuracaoVisivel);
    acao("ActCancelarExecucao")->setEnabled(painelDepuracaoVisivel);
}

// ---- Run and compile -----------------------------------------------------------

void JanelaPrincipal::executar() { iniciarOperacao(OperacaoIDE::EXECUTAR); }

void JanelaPrincipal::compilar() { iniciarOperacao(OperacaoIDE::COMPILAR); }

void JanelaPrincipal::iniciarOperacao(OperacaoIDE operacao) {
    if (!editorAtivo() || controlador.ocupado() || editorAtivo()->texto().isEmpty()) return;
    if (!documentos_.verificarModificado()) return;
    const QString texto = editorAtivo()->texto();
    if (texto.isEmpty()) return;
    caminhoOperacao = editorAtivo()->nomeArquivo();
    exploradorVisivel = explorador && explorador->isVisible();
    estadoJanela = windowState();
    cancelarPassoAPasso();
    editorAtivo()->definirLinhaErro(-1);
    painelErros->hide();
    mensagens->clear();
    if (explorador) explorador->hide();
    controlador.iniciar(operacao, para1252(texto), paraUtf8(caminhoOperacao), parametrosPrograma);
}

// The program compiled and starts: the console comes to the front.
void JanelaPrincipal::execucaoIniciada() {
    showMinimized();
    janelaConsole.setWindowTitle(JanelaConsole::TITULO_EXECUCAO);
    trazerConsole();
}

void JanelaPrincipal::trazerConsole() {
    if (!controlador.ocupado()) return;
    consoleNaFrente = true;
    janelaConsole.show();
    janelaConsole.raise();
    janelaConsole.activateWindow();
}

void JanelaPrincipal::operacaoConcluida(const ResultadoOperacao& resultado) {
    const QScopeGuard esquecerConsole([this] { consoleNaFrente = false; });
    switch (resultado.operacao) {
        case OperacaoIDE::COMPILAR:
        case OperacaoIDE::EXECUTAR: {
            exibirResultado(resultado);
            const bool compilou = resultado.operacao == OperacaoIDE::COMPILAR;
            if (compilou || resultado.executou) restaurarJanelas();
            if (compilou && !resultado.possuiMensagem)
                adicionarMensagem(QStringLiteral("O arquivo '") + semPasta(caminhoOperacao) +
                                  QStringLiteral("' foi compilado com sucesso!"));
            break;
        }
        case OperacaoIDE::GERAR:
            adicionarMensagem(resultado.possuiMensagem
                                  ? resultado.mensagem
                                  : QStringLiteral(" => ") + QString::fromStdString(mensagemExecutavelGerado(
                                                                 paraUtf8(resultado.executavel))));
            break;
        case OperacaoIDE::LISTAR: exibirCodigoListado(resultado); break;
        case OperacaoIDE::INICIAR_PASSOS:
        case OperacaoIDE::PROXIMO_PASSO:
        case OperacaoIDE::PROXIMO_BREAKPOINT: exibirParada(resultado); break;
    }
    // The editor shows where the program stopped, but the keys still being
    // typed for the program stay away from it.
    if (teclasParaPrograma) retentor->reter();
    emit resultadoExibido();
}

void JanelaPrincipal::exibirResultado(const ResultadoOperacao& resultado) {
    if (resultado.possuiMensagem) {
        if (!resultado.arquivoErro.isEmpty() && resultado.arquivoErro != caminhoOperacao)
            abrirEditor(resultado.arquivoErro);
        if (resultado.linha > 0 && editorAtivo()) {
            mostrarLinhaErro(editorAtivo(), resultado.linha);
            editorAtivo()->editor()->setFocus();
        }
        adicionarMensagem(resultado.mensagem);
    }
    janelaConsole.setWindowTitle(JanelaConsole::TITULO);
}

void JanelaPrincipal::mostrarLinhaErro(JanelaEditor* editor, int linha) {
    EditorPascal* controle = editor->editor();
    if (linha > controle->lines()) return;
    editor->definirLinhaErro(linha);
    // Passing by the end of the text first leaves the line near the top,
    // with two lines above it.
    controle->setCursorPosition(std::max(0, controle->lines() - 2), 0);
    controle->setCursorPosition(std::max(0, linha - 3), 0);
    controle->setCursorPosition(linha - 1, 0);
    controle->SendScintilla(QsciScintillaBase::SCI_LINEEND);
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

// ---- Executable and listing ----------------------------------------------------

void JanelaPrincipal::anunciarCompilacao() {
    mensagens->clear();
    painelErros->show();
    adicionarMensagem(INICIO_COMPILACAO);
    painelErros->repaint();
}

// The executable goes beside the source, named as the source without its
// extension; a new document's name has no folder, so its executable goes to
// the IDE's current folder.
void JanelaPrincipal::gerarExecutavel() {
    if (!editorAtivo() || controlador.ocupado() || editorAtivo()->texto().isEmpty()) return;
    if (!documentos_.verificarModificado()) return;
    // The debug run reads the tables this compile replaces.
    cancelarPassoAPasso();
    anunciarCompilacao();
    controlador.iniciar(OperacaoIDE::GERAR, para1252(editorAtivo()->texto()), paraUtf8(editorAtivo()->nomeArquivo()),
                        parametrosPrograma);
}

void JanelaPrincipal::exibirCodigoObjeto() {
    if (!editorAtivo() || controlador.ocupado() || editorAtivo()->texto().isEmpty()) return;
    cancelarPassoAPasso();
    anunciarCompilacao();
    controlador.iniciar(OperacaoIDE::LISTAR, para1252(editorAtivo()->texto()), paraUtf8(editorAtivo()->nomeArquivo()),
                        parametrosPrograma);
}

// The listing replaces the text of the one listing editor, beside the source.
void JanelaPrincipal::exibirCodigoListado(const ResultadoOperacao& resultado) {
    if (resultado.possuiMensagem) {
        adicionarMensagem(resultado.mensagem);
        return;
    }
    JanelaEditor* editor = editorDe(documentos_.documentoSemArquivo(NOME_LISTAGEM));
    editor->definirTexto(resultado.listagem);
    ladoALado();
}

// ---- Step by step --------------------------------------------------------------

void JanelaPrincipal::executarPassoAPasso() {
    if (!editorAtivo() || controlador.ocupado()) return;
    if (!documentos_.verificarModificado()) return;
    cancelarPassoAPasso();
    painelErros->hide();
    mensagens->clear();
    const QString texto = editorAtivo()->texto();
    if (texto.isEmpty()) return;
    caminhoOperacao = editorAtivo()->nomeArquivo();
    editorAtivo()->definirLinhaErro(-1);
    lerBreakpointsAbertos();
    janelaConsole.setWindowTitle(JanelaConsole::TITULO_EXECUCAO);
    // The program reads what is typed in the console window.
    janelaConsole.show();
    controlador.iniciar(OperacaoIDE::INICIAR_PASSOS, para1252(texto), paraUtf8(caminhoOperacao),
                        parametrosPrograma);
}

void JanelaPrincipal::proximoPasso() { executarProximoPasso(false); }

void JanelaPrincipal::proximoBreakpoint() { executarProximoPasso(true); }

void JanelaPrincipal::executarProximoPasso(bool ateBreakpoint) {
    if (controlador.ocupado() || !controlador.depurando()) return;
    if (editorAtivo()) editorAtivo()->definirLinhaDepuracao(-1);
    if (JanelaEditor* depurado = editorDepuracao()) depurado->definirLinhaDepuracao(-1);
    if (ateBreakpoint) {
        lerBreakpointsAbertos();
        controlador.avancar(OperacaoIDE::PROXIMO_BREAKPOINT, listaBreakpoints);
        return;
    }
    controlador.avancar(OperacaoIDE::PROXIMO_PASSO);
}

// Where a slice (or the start) of the debug run left the program.
void JanelaPrincipal::exibirParada(const ResultadoOperacao& resultado) {
    if (consoleNaFrente) {
        // The step read from the console: the main window comes back.
        raise();
        activateWindow();
    }
    // A start that failed: a compile error, a unit, or an error before the first line.
    if (resultado.operacao == OperacaoIDE::INICIAR_PASSOS && resultado.possuiMensagem &&
        resultado.unidadeAtual.isEmpty()) {
        exibirResultado(resultado);
        if (editorAtivo()) editorAtivo()->definirLinhaDepuracao(-1);
        return;
    }
    if (!resultado.unidadeAtual.isEmpty() && (resultado.possuiMensagem || resultado.emExecucao))
        abrirEditor(resultado.unidadeAtual);
    if (resultado.possuiMensagem) {
        // A run-time error or an interruption ended the debug run.
        if (editorAtivo() && resultado.linha > 0) mostrarLinhaErro(editorAtivo(), resultado.linha);
        adicionarMensagem(resultado.mensagem);
        encerrarVistaDepuracao();
        editorDepurado = nullptr;
        return;
    }
    if (!resultado.emExecucao || !editorAtivo()) {
        // The program ended: the interpreter stays until the next road or a cancel.
        encerrarVistaDepuracao();
        return;
    }
    editorDepurado = editorAtivo();
    editorAtivo()->definirLinhaDepuracao(resultado.linhaAtual);
    editorAtivo()->irParaLinha(resultado.linhaAtual);
    atualizarPainelDepuracao(true);
    editorAtivo()->preencherVariaveis(resultado.variaveis);
    editorAtivo()->editor()->viewport()->update();
}

void JanelaPrincipal::cancelarPassoAPasso() {
    controlador.cancelarDepuracao();
    encerrarVistaDepuracao();
    editorDepurado = nullptr;
}

// The console's title tells how to interrupt the program while the debug
// run goes on, and is its own again once the run is cancelled or ends.
void JanelaPrincipal::encerrarVistaDepuracao() {
    atualizarPainelDepuracao(false);
    if (editorAtivo()) editorAtivo()->definirLinhaDepuracao(-1);
    janelaConsole.setWindowTitle(JanelaConsole::TITULO);
}

void JanelaPrincipal::atualizarPainelDepuracao(bool exibir) {
    painelDepuracaoVisivel = exibir;
    for (const char* nome : ACOES_PAINEL_DEPURACAO) {
        auto* botao = findChild<QWidget*>(QStringLiteral("barra") + QLatin1String(nome));
        for (QAction* item : barraEditor->actions())
            if (botao && barraEditor->widgetForAction(item) == botao) item->setVisible(exibir);
    }
    atualizarAcoesExecucao();
    if (exibir) {
        if (editorAtivo()) editorAtivo()->mostrarPainelVariaveis(true, posicaoVariaveis);
        return;
    }
    for (JanelaEditor* editor : editores()) editor->mostrarPainelVariaveis(false);
}

// ---- Breakpoints ---------------------------------------------------------------

void JanelaPrincipal::adicionarBreakpoint() {
    if (!editorAtivo()) return;
    int linha = 0;
    int coluna = 0;
    editorAtivo()->editor()->getCursorPosition(&linha, &coluna);
    alternarBreakpoint(editorAtivo(), linha + 1);
}

void JanelaPrincipal::alternarBreakpoint(JanelaEditor* editor, int linha) {
    if (!editor || linha < 1 || linha > editor->editor()->lines()) return;
    // After this the editor's pairs and signs agree, so a line never gets a
    // second pair.
    lerBreakpoints(editor);
    const PontoParada ponto{paraUtf8(editor->nomeArquivo()), linha};
    const bool remover = editor->temBreakpoint(linha);
    editor->alternarMarcaBreakpoint(linha);
    if (!remover) {
        listaBreakpoints.push_back(ponto);
        return;
    }
    std::erase(listaBreakpoints, ponto);
}

void JanelaPrincipal::pintarBreakpoints(JanelaEditor* editor) {
    const std::string arquivo = paraUtf8(editor->nomeArquivo());
    std::vector<int> linhas;
    for (const PontoParada& ponto : listaBreakpoints)
        if (ponto.arquivo == arquivo) linhas.push_back(ponto.linha);
    editor->definirLinhasBreakpoint(linhas);
}

void JanelaPrincipal::lerBreakpoints(JanelaEditor* editor) {
    const std::string arquivo = paraUtf8(editor->nomeArquivo());
    std::erase_if(listaBreakpoints, [&arquivo](const PontoParada& ponto) { return ponto.arquivo == arquivo; });
    for (int linha : editor->linhasBreakpoint()) listaBreakpoints.push_back({arquivo, linha});
}

void JanelaPrincipal::lerBreakpointsAbertos() {
    for (JanelaEditor* editor : editores()) lerBreakpoints(editor);
}

}  // namespace tabulix
