// The IDE's main window "Tabulix versão 6.0.3.1" as far as it goes now: one
// document (its file and its text), the message list, and the commands that
// compile and run the document, set the program's parameters, toggle the
// file explorer and show the About window. Compiles and runs go through the
// run controller on a worker thread; while one is going the commands that
// would start another are disabled.
//
// A run follows the system's road: the message list is cleared and the
// explorer hidden; the program is compiled, and a compile error is shown at
// once; otherwise the main window is minimised, the console's title tells
// how to interrupt the program, and the program runs in the console window.
// At the end the result is shown, the console's title is set back, and the
// explorer and the window's state come back as they were.
#pragma once

#include "ide/ControladorExecucao.h"

#include <QMainWindow>

#include <string>
#include <vector>

class QAction;
class QListWidget;
class QPlainTextEdit;

namespace tabulix {

class Compilador;
class Console;
class DialogoParametros;
class FrenteJanelaConsole;
class JanelaConsole;
class JanelaExplorador;

class JanelaPrincipal final : public QMainWindow {
    Q_OBJECT
public:
    JanelaPrincipal(Compilador& compilador, Console& console, FrenteJanelaConsole& frente,
                    JanelaConsole& janelaConsole);

    // The long-lived small windows, created after the main window.
    void definirJanelas(JanelaExplorador* explorador, DialogoParametros* dialogoParametros);

    // Opens the file as the document; false, with a message in the list,
    // when it cannot be read.
    bool abrirEditor(const QString& caminho);
    // A new document "NovoN.pas" holding an empty program.
    void novoDocumento();
    QString caminhoDocumento() const { return caminho; }

    void executar();
    void compilar();
    void informarParametros();
    void mostrarSobre();
    void alternarExplorador();

    const std::vector<std::string>& parametros() const { return parametrosPrograma; }
    ControladorExecucao& getControlador() { return controlador; }
    QPlainTextEdit* editor() const { return documento; }
    QListWidget* listaMensagens() const { return mensagens; }

signals:
    // A compile or run ended and its result is shown.
    void resultadoExibido();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QAction* criarAcao(const char* nome, const QString& texto, const QKeySequence& atalho, void (JanelaPrincipal::*acao)());
    void abrirArquivo();
    void iniciarOperacao(OperacaoIDE operacao);
    void execucaoIniciada();
    void operacaoConcluida(const ResultadoOperacao& resultado);
    void exibirResultado(const ResultadoOperacao& resultado);
    void adicionarMensagem(const QString& mensagem);
    void restaurarJanelas();

    JanelaConsole& janelaConsole;
    ControladorExecucao controlador;
    JanelaExplorador* explorador = nullptr;
    DialogoParametros* dialogoParametros = nullptr;
    QPlainTextEdit* documento;
    QWidget* painelErros;
    QListWidget* mensagens;
    QAction* acaoCompilar;
    QAction* acaoExecutar;
    QString caminho;
    int contadorNovos = 0;
    std::vector<std::string> parametrosPrograma;
    // What a compile or run hides and brings back afterwards.
    bool exploradorVisivel = false;
    Qt::WindowStates estadoJanela;
};

}  // namespace tabulix
