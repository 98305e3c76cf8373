// The run controller: compiles and runs the program of the IDE on a worker
// thread, so that the console window and the main window keep drawing and
// answering while a program runs. One compile or run at a time: a request
// while one is going is refused, and `ocupacaoMudou` tells the main window
// when to disable and enable what would start another.
//
// A run compiles first; when the compile succeeds `execucaoIniciada` is sent
// (the main window makes way for the console) and the program is compiled
// again and run to its end on the machine, over the IDE's one console. The
// outcome comes back on the GUI thread as `concluida`.
//
// Only the worker touches the Compilador while a request is going.
#pragma once

#include "graficosmaquina/GraficosHospedeiro.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace tabulix {

class Compilador;
class Console;
class FrenteJanelaConsole;

enum class OperacaoIDE : uint8_t { COMPILAR, EXECUTAR };

// What a compile or run left for the IDE to show.
struct ResultadoOperacao {
    OperacaoIDE operacao = OperacaoIDE::COMPILAR;
    bool possuiMensagem = false;  // an error, or the note that a unit was compiled
    bool executou = false;        // the program reached the machine
    QString mensagem;             // the message, as the user reads it
    int32_t linha = 0;
    QString arquivoErro;          // the source whose line the message names
};

class ControladorExecucao final : public QObject {
    Q_OBJECT
public:
    ControladorExecucao(Compilador& compilador, Console& console, FrenteJanelaConsole& frente,
                        QObject* pai = nullptr);
    // Stops a run in progress and waits for the worker.
    ~ControladorExecucao() override;

    bool ocupado() const { return trabalhador.joinable(); }

    // Starts the operation on `fonte` (code page 1252) found at `caminho`
    // (UTF-8) with the program's parameters (code page 850); false, and
    // nothing starts, while another is going.
    bool iniciar(OperacaoIDE operacao, std::string fonte, std::string caminho,
                 std::vector<std::string> parametros);
    // Asks the running program to stop, as Ctrl+C in the console does.
    void interromper();

signals:
    void ocupacaoMudou(bool ocupado);
    void execucaoIniciada();
    void concluida(const tabulix::ResultadoOperacao& resultado);

private:
    void trabalhar(OperacaoIDE operacao, const std::string& fonte, const std::string& caminho);
    void concluir(const ResultadoOperacao& resultado);

    Compilador& compilador;
    Console& console;
    FrenteJanelaConsole& frente;
    // The graphics of the runs, which outlive each of them.
    GraficosHospedeiro graficos{AoFimDoServidor::InterrompeExecucao};
    std::thread trabalhador;
};

}  // namespace tabulix
