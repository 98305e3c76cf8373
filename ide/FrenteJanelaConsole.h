// The console's front end in the IDE: the screen is drawn by the console
// window (JanelaConsole) on the GUI thread, the machine runs on a worker
// thread. Keys typed in the window are queued here by the GUI thread and
// taken by the machine's reads; a read or a delay waits on the queue and ends
// early when the user interrupts (Ctrl+C in the window asks the run to stop).
//
// Everything the two threads share goes through `mutex`; the screen itself is
// read by the window under `TelaConsole::trava`.
#pragma once

#include "vm/console/FrenteConsole.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace tabulix {

class FrenteJanelaConsole final : public FrenteConsole {
public:
    // How often a wait looks at the interruption request, which another
    // thread sets without telling this front end.
    static constexpr int32_t INTERVALO_VERIFICACAO_MS = 20;

    explicit FrenteJanelaConsole(DimensoesConsole dimensoes = dimensoesPadrao()) : dimensoesTela(dimensoes) {}

    // GUI thread: a key typed in the window.
    void teclaRecebida(const EventoTecla& evento);
    // GUI thread: the user asked the running program to stop.
    void interromper();
    // Any thread: ends every wait at once with the end of the input (the IDE
    // is closing and a run must not wait for keys that will never come).
    void encerrar();
    // Called on the machine's thread each time a read finds no key and
    // starts to wait for one (the window should come to the front).
    void definirAvisoEspera(std::function<void()> aviso);

    DimensoesConsole dimensoes() override { return dimensoesTela; }
    void conectar(TelaConsole&) override {}
    void desconectar() override {}
    void textoEscrito(std::string_view) override {}
    // The window draws whatever the screen holds on its own timer.
    void descarregar() override {}
    EntradaConsole entrada() const override { return EntradaConsole::TECLAS; }
    ResultadoEspera receberTeclas(std::deque<EventoTecla>& fila, Bloqueio bloqueio) override;
    void descartarTeclasRecebidas() override;
    ResultadoEspera lerLinha(std::string&, bool&) override { return ResultadoEspera::FIM_ENTRADA; }
    bool entradaDisponivel() override { return false; }
    void descartarRestoLinha() override {}
    ResultadoEspera esperar(int32_t milissegundos) override;

private:
    DimensoesConsole dimensoesTela;
    std::mutex mutex;
    std::condition_variable sinal;
    std::deque<EventoTecla> recebidas;
    bool encerrada = false;
    std::function<void()> avisoEspera;
};

}  // namespace tabulix
