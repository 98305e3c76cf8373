// The IDE's main window "Tabulix versão 6.0.3.1": a multiple-document frame
// whose children are editor windows (JanelaEditor), one per open document.
//
// Top to bottom: the ribbon (tabs of command groups, with the application
// menu and the quick-access bar in its corners), the tab row "TabControl1"
// (one tab per editor, in the order of the editor list; close buttons, drag
// to reorder, a pop-up with "Fechar Todos" and "Fechar Outros"), the MDI area
// (the IDE's picture in its middle) with the message list below it, and the
// status bar's three panels (caret position, the templates note, the long
// hint of what the mouse is over, which takes the rest of the bar). A
// vertical tool bar at the left holds the display switches, the font and
// colour buttons, the next/previous editor buttons and the step buttons.
// Every command is an action of the table in principal/AcoesPrincipal.
//
// Documents: the document list, the recent files and every rule of opening,
// saving, closing, dropping and changes on disk live in the document manager
// (principal/GerenciadorDocumentos); the window shows each document in an
// editor window with its tab and its item in the window list, and answers
// the manager's questions through the dialog service.
//
// The tab of a document with unsaved changes shows "*" after its name, and
// the maximised active editor's caption, with its "*", follows the main
// window's title in brackets, as in a multiple-document frame.
//
// Closing the main window asks about each unsaved document and then whether
// to close the IDE; on Yes a run or step going on is interrupted and its
// worker joined before the window closes, which ends the IDE.
//
// Every question and file choice goes through the dialog service, which tests
// replace with a script.
//
// Compile and run follow the system's road: the message list is cleared and
// the explorer hidden; the program is compiled, and a compile error is shown
// at once; otherwise the main window is minimised, the console's title tells
// how to interrupt the program, and the program runs in the console window.
// At the end the result is shown, the console's title is set back, and the
// explorer and the window's state come back as they were. When the student
// typed in the console during the run (or a step), the keys that follow
// never edit the source: a keyboard holder (RetentorTeclado) takes them on
// to the console until the student clicks or presses a key that types
// nothing.
#pragma once

#include "ide/ControladorExecucao.h"
#include "ide/edicao/ServicoEdicao.h"
#include "ide/editor/JanelaEditor.h"
#include "ide/editor/TemaEditor.h"
#include "ide/ferramentas/LancadorFerramentas.h"
#include "ide/principal/ArquivosRecentes.h"
#include "ide/principal/ComandosPrincipal.h"
#include "ide/principal/ConfiguracoesIDE.h"
#include "ide/principal/GerenciadorDocumentos.h"
#include "ide/principal/ServicoDialogos.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace tabulix {

class Compilador;
class Console;
class DialogoBusca;
class DialogoParametros;
class FrenteJanelaConsole;
class JanelaConsole;
class JanelaEditor;
class JanelaExplorador;
class RetentorTeclado;
enum class Substituicao;
enum class TipoBusca;

class JanelaPrincipal final : public QMainWindow, public ComandosPrincipal, private VistaDocumentos {
    Q_OBJECT
public:
    JanelaPrincipal(Compilador& compilador, Console& console, FrenteJanelaConsole& frente,
                    JanelaConsole& janelaConsole);
    ~JanelaPrincipal() override;

    // The long-lived small windows, created after the main window.
    void definirJanelas(JanelaExplorador* explorador, DialogoParametros* dialogoParametros);
    // Replaces the dialogs the user answers (tests give a script).
    void definirServicoDialogos(std::unique_ptr<ServicoDialogos> servico);
    ServicoDialogos& servicoDialogos() { return *dialogos; }

    // ---- Documents (the manager's, shown in editor windows) ----
    // Opens the file in a new editor, or activates the editor that already
    // shows it; false, with a message in the list, when it cannot be read.
    bool abrirEditor(const QString& nome);
    // Opens from the recent lists: a missing file is reported and nothing
    // opens; an untouched new document gives way to the file.
    bool abrirArquivoPeloNome(const QString& nome);
    void ativarEditor(JanelaEditor* editor, bool verificar);
    // Removes an editor window without any question.
    void fecharEditor(JanelaEditor* editor);

    // The documents and their rules.
    GerenciadorDocumentos& documentos() { return documentos_; }
    // The editors in the order of the tabs.
    QList<JanelaEditor*> editores() const;
    JanelaEditor* editorAtivo() const;
    // The active editor's file name; "" without editors.
    QString caminhoDocumento() const;
    QMdiSubWindow* subJanela(JanelaEditor* editor) const;
    QTabBar* guias() const { return tabControl; }
    const ArquivosRecentes& arquivosRecentes() const { return documentos_.recentes(); }
    const ConfiguracoesEditor& configuracoesEditor() const { return configuracoes; }
    QString textoStatus(int painel) const;

    // ---- Commands (the handlers of the action table) ----
    void novoDocumento() override;
    void abrirArquivo() override;
    void salvar() override;
    void salvarComo() override;
    void fechar() override;
    void fecharTodos() override;
    void fecharOutros();
    void sair() override;
    void colar() override;
    void recortar() override;
    void copiar() override;
    void desfazer() override;
    void refazer() override;
    void selecionarTudo() override;
    void executar() override;
    void compilar() override;
    void informarParametros() override;
    void mostrarSobre() override;
    void alternarExplorador() override;
    void estiloClassico() override;
    void estiloModerno() override;
    void estiloDarkPascal() override;
    void restaurarFonteEditor() override;
    void cascata() override;
    void dividirHorizontalmente() override;
    void ladoALado() override;
    void alternarNumeracaoLinhas() override;
    void alternarLinhasInicioFim() override;
    void alternarParenteses() override;
    void aumentarFonte() override;
    void reduzirFonte() override;
    void escolherCorEditor() override;
    void proximoEditor() override;
    void editorAnterior() override;

    const std::vector<std::string>& parametros() const { return parametrosPrograma; }
    ControladorExecucao& getControlador() { return controlador; }
    QListWidget* listaMensagens() const { return mensagens; }

signals:
    // A compile or run ended and its result is shown.
    void resultadoExibido();
    // The user confirmed closing the IDE.
    void encerrada();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    void criarAcoes();
    void criarFita();
    void criarBarraEditor();
    void criarMenus();
    void criarStatus();
    QAction* acao(const char* nome) const;

    // The manager's view: its questions go to the dialog service, each
    // document's text to its editor.
    Resposta perguntar(TipoPergunta tipo, const QString& texto) override;
    QStringList escolherArquivosAbrir() override;
    QString escolherArquivoSalvar(const QString& nomeAtual) override;
    QString texto(const Documento& documento) const override;
    void definirTexto(const Documento& documento, const QString& texto) override;
    bool modificado(const Documento& documento) const override;
    void marcarSalvo(const Documento& documento) override;

    JanelaEditor* editorDe(const Documento* documento) const;
    Documento* documentoDe(const JanelaEditor* editor) const;
    // The manager's signals: an editor window for a new document, the
    // active one shown, one removed, captions renewed.
    void criarEditor(Documento* documento);
    void mostrarAtivo(Documento* documento);
    void removerEditor(Documento* documento, int indice);
    void documentoMudou(Documento* documento);
    void renovarLegendas(JanelaEditor* editor);
    void atualizarTitulo();
    void exibirControlesEditor(bool exibir);
    void atualizarAcoesCopiarRecortar();
    void atualizarBotoesNavegacao();
    void subJanelaAtivada(QMdiSubWindow* sub);
    void arrumarMoldura(QMdiSubWindow* sub);
    void organizarLadoALado(Qt::Orientation orientacao);
    void receberArquivos(const QList<QUrl>& urls);

    void atualizarMenuRecentes();
    void aplicarConfiguracoes(JanelaEditor* editor);
    void escolherEstilo(int32_t estilo);
    void alternarExibicao(int botao, bool ligado);

    void iniciarOperacao(OperacaoIDE operacao);
    void execucaoIniciada();
    // The program waits for a key: the console comes to the front, and after
    // a step the main window comes back.
    void trazerConsole();
    void operacaoConcluida(const ResultadoOperacao& resultado);
    void exibirResultado(const ResultadoOperacao& resultado);
    void adicionarMensagem(const QString& mensagem);
    void restaurarJanelas();

    // First in, last out: whatever the other members do as they go may still
    // ask for the documents.
    GerenciadorDocumentos documentos_{*this};
    JanelaConsole& janelaConsole;
    ControladorExecucao controlador;
    std::unique_ptr<ServicoDialogos> dialogos;
    JanelaExplorador* explorador = nullptr;
    DialogoParametros* dialogoParametros = nullptr;

    QHash<QString, QAction*> acoes;
    QTabWidget* fita = nullptr;
    QMenu* menuRecentesAbrir = nullptr;
    QMenu* menuAplicacao = nullptr;
    QAction* secaoRecentes = nullptr;
    QList<QAction*> itensRecentes;
    QTabBar* tabControl = nullptr;
    QMenu* popupFecharGuia = nullptr;
    QMenu* popupEditor = nullptr;
    QToolBar* barraEditor = nullptr;
    QList<QAction*> botoesExibicao;
    QMdiArea* area = nullptr;
    QWidget* painelErros = nullptr;
    QListWidget* mensagens = nullptr;
    std::array<QLabel*, 3> paineisStatus{};

    QHash<const Documento*, JanelaEditor*> editoresDocumentos;
    QHash<JanelaEditor*, QAction*> itensJanela;
    QHash<JanelaEditor*, TemaEditor> temas;

    RegistroConfiguracoes registro;
    ConfiguracoesEditor configuracoes;

    std::vector<std::string> parametrosPrograma;
    QString caminhoOperacao;
    // What a compile or run hides and brings back afterwards.
    bool exploradorVisivel = false;
    Qt::WindowStates estadoJanela;

    // ---- Compile, run and step ----
public:
    // The handlers of the run actions (compile and run are above).
    void gerarExecutavel() override;
    void exibirCodigoObjeto() override;
    void executarPassoAPasso() override;
    void proximoPasso() override;
    void proximoBreakpoint() override;
    void cancelarPassoAPasso() override;
    // Toggles the breakpoint on the active editor's caret line.
    void adicionarBreakpoint() override;
    // Toggles the breakpoint on line `linha` (from 1) of `editor`: its gutter
    // sign and its pair in the breakpoint list.
    void alternarBreakpoint(JanelaEditor* editor, int linha);

    // Every breakpoint set, by file name and line; closing a document keeps its pairs.
    const std::vector<PontoParada>& breakpoints() const { return listaBreakpoints; }
    // Puts the gutter signs of the list's pairs on an editor just loaded from its file.
    void pintarBreakpoints(JanelaEditor* editor);
    // The editor that showed the last stop of the debug run; null when none.
    JanelaEditor* editorDepuracao() const;

private:
    void ligarEditorExecucao(JanelaEditor* editor);
    void atualizarAcoesExecucao();
    // Shows or hides the step buttons and the variables panel, and turns
    // the step actions on or off.
    void atualizarPainelDepuracao(bool exibir);
    // A debug run ended or was cancelled: the panel and the stop mark go,
    // and the console gets its own title back.
    void encerrarVistaDepuracao();
    void executarProximoPasso(bool ateBreakpoint);
    // The pairs of an open editor follow its gutter signs, which move with
    // their lines as the text is edited: the editor's pairs become one per sign.
    void lerBreakpoints(JanelaEditor* editor);
    void lerBreakpointsAbertos();
    void exibirParada(const ResultadoOperacao& resultado);
    void exibirCodigoListado(const ResultadoOperacao& resultado);
    // Puts the caret at the end of line `linha`, marks it as the error line
    // and scrolls so that two lines above it show.
    void mostrarLinhaErro(JanelaEditor* editor, int linha);
    // Clears the message list and tells that a compile starts (the generator
    // and the listing take a while).
    void anunciarCompilacao();

    std::vector<PontoParada> listaBreakpoints;
    QPointer<JanelaEditor> editorDepurado;
    bool painelDepuracaoVisivel = false;
    // A step waited for a key with the console in front.
    bool consoleNaFrente = false;
    // Keys were typed in the console while the request went on: the student
    // may still be typing for the program when its result shows, so the
    // holder keeps the keyboard away from the source.
    bool teclasParaPrograma = false;
    RetentorTeclado* retentor = nullptr;
    // Where the variables panels go; the panel's move button changes it.
    PosicaoPainel posicaoVariaveis = PosicaoPainel::Nenhuma;

    // ---- Edit commands, print, help and tools ----
    // (JanelaPrincipalEdicao.cpp) They work on the active editor and do
    // nothing without one.
public:
    void localizar() override;
    void substituir() override;
    void irParaLinha() override;
    void comentar() override;
    void identarCodigo() override;
    void imprimir() override;
    // Help on the word at the caret of the active editor; the index without one.
    void ajuda() override;
    void abrirLeiame() override;
    void abrirEditorTexto() override;
    void abrirCalculadora() override;
    void abrirNavegador() override;
    void abrirTerminal() override;
    void abrirGerenciadorArquivos() override;

    // Replace the go-to-line and print dialogs, and the tools' search and
    // start (tests record instead).
    void definirServicoEdicao(std::unique_ptr<ServicoEdicao> servico);
    void definirLancadorFerramentas(LancadorFerramentas novoLancador);
    // The find and replace dialogs; null until first opened.
    DialogoBusca* dialogoLocalizar() const { return findDialog; }
    DialogoBusca* dialogoSubstituir() const { return replaceDialog; }

private:
    // The dialog of that kind, created on first use (hidden).
    DialogoBusca* dialogoBusca(TipoBusca tipo);
    void mostrarDialogoBusca(DialogoBusca* dialogo);
    void localizarNoEditor();
    void substituirNoEditor(Substituicao quantas);
    void abrirFerramenta(Ferramenta ferramenta);
    void informarFalhaFerramenta(const QString& mensagem);

    std::unique_ptr<ServicoEdicao> servicoEdicao = std::make_unique<ServicoEdicao>();
    LancadorFerramentas lancador;
    DialogoBusca* findDialog = nullptr;
    DialogoBusca* replaceDialog = nullptr;
};

}  // namespace tabulix
