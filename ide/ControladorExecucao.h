// The run controller: compiles, runs, lists, generates and steps the program
// of the IDE on a worker thread, so that the console window and the main
// window keep drawing and answering while a program runs or a step waits for
// input. One request at a time: a request while one is going is refused, and
// `ocupacaoMudou` tells the main window when to disable and enable what would
// start another.
//
// A run compiles first; when the compile succeeds `execucaoIniciada` is sent
// (the main window makes way for the console) and the program is compiled
// again and run to its end on the machine, over the IDE's one console. The
// outcome comes back on the GUI thread as `concluida`.
//
// Step-by-step: `iniciar` with INICIAR_PASSOS keeps the started interpreter
// (the debug run); `avancar` runs one slice of it (to the next line, or to
// the next breakpoint) on the worker, and the result tells where it stopped
// and what the variables hold. The interpreter reads the Compilador's code
// buffer and symbol table, so every request that compiles ends the debug run
// first. A slice that ends in a run-time error or an interruption ends it too.
//
// Only the worker touches the Compilador and the interpreter while a request
// is going; between requests they are the GUI thread's.
#pragma once

#include "execucao/InterpretadorInterativo.h"
#include "execucao/VariavelVO.h"
#include "graficos_maquina/GraficosHospedeiro.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tabulix {

class Compilador;
class Console;
class FrenteJanelaConsole;

enum class OperacaoIDE : uint8_t {
    COMPILAR,
    EXECUTAR,
    LISTAR,          // the object-code listing
    GERAR,           // a stand-alone executable
    INICIAR_PASSOS,  // compile and start a debug run
    PROXIMO_PASSO,   // a slice to the next source line
    PROXIMO_BREAKPOINT,
};

// What a request left for the IDE to show.
struct ResultadoOperacao {
    OperacaoIDE operacao = OperacaoIDE::COMPILAR;
    bool possuiMensagem = false;  // an error, or the note that a unit was compiled
    bool executou = false;        // the program reached the machine
    QString mensagem;             // the message, as the user reads it
    int32_t linha = 0;
    QString arquivoErro;          // the source whose line the message names
    QString listagem;             // LISTAR without an error
    QString executavel;           // GERAR without an error: the file written, with its folder

    // Step-by-step: a debug run is kept, and its program has not ended.
    bool depurando = false;
    bool emExecucao = false;
    // Where it stopped: the source of the unit whose code holds the next
    // instruction, the line, and the visible variables.
    QString unidadeAtual;
    int32_t linhaAtual = 0;
    std::vector<VariavelVO> variaveis;
};

class ControladorExecucao final : public QObject {
    Q_OBJECT
public:
    ControladorExecucao(Compilador& compilador, Console& console, FrenteJanelaConsole& frente,
                        QObject* pai = nullptr);
    // Stops a run in progress and waits for the worker.
    ~ControladorExecucao() override;

    bool ocupado() const { return trabalhador.joinable(); }
    // A debug run is kept (it may have ended, but was not cancelled).
    bool depurando() const { return !ocupado() && interpretador != nullptr; }

    // Starts a request that compiles `fonte` (code page 1252) found at
    // `caminho` (UTF-8), after ending any debug run, with the program's
    // parameters (UTF-8, as on a command line); GERAR writes the executable
    // beside the source, named as the source without its extension.
    // False, and nothing starts, while another request is going.
    bool iniciar(OperacaoIDE operacao, std::string fonte, std::string caminho,
                 std::vector<std::string> parametros);
    // One slice of the debug run: to the next line, or, with `breakpoints`
    // (PROXIMO_BREAKPOINT), to the next of them. False, and nothing starts,
    // while busy or when no debug run is going.
    bool avancar(OperacaoIDE operacao, std::vector<PontoParada> breakpoints = {});
    // Ends the debug run: at once, or, while a slice is going, by
    // interrupting it and dropping the interpreter when it returns.
    void cancelarDepuracao();
    // Asks the running program to stop, as Ctrl+C in the console does.
    void interromper();
    // The IDE is closing: a request going on is interrupted (a read in it
    // ends as the end of the input) and its worker joined, and the debug
    // run is dropped. Nothing is reported and nothing starts afterwards.
    void encerrar();

signals:
    void ocupacaoMudou(bool ocupado);
    void execucaoIniciada();
    // The program waits for a key typed in the console window.
    void esperandoTecla();
    void concluida(const tabulix::ResultadoOperacao& resultado);

private:
    void comecar(OperacaoIDE operacao, std::function<void(ResultadoOperacao&)> trabalho);
    void trabalhar(OperacaoIDE operacao, const std::string& fonte, const std::string& caminho,
                   ResultadoOperacao& resultado);
    void executarFatia(OperacaoIDE operacao, std::vector<PontoParada> breakpoints, ResultadoOperacao& resultado);
    void concluir(ResultadoOperacao resultado);

    Compilador& compilador;
    Console& console;
    FrenteJanelaConsole& frente;
    // The graphics of the runs, which outlive each of them.
    GraficosHospedeiro graficos{AoFimDoServidor::InterrompeExecucao};
    std::unique_ptr<InterpretadorInterativo> interpretador;
    // The request going on (GUI thread's copy).
    OperacaoIDE emAndamento = OperacaoIDE::COMPILAR;
    // Cancel asked while a slice was going.
    bool cancelamentoPendente = false;
    bool encerrado = false;
    std::thread trabalhador;
};

}  // namespace tabulix
