// The console's front end in the IDE (see FrenteJanelaConsole.h).
#include "ide/FrenteJanelaConsole.h"

#include "vm/EstadoExecucao.h"

#include <chrono>

namespace tabulix {

using Trava = std::unique_lock<std::mutex>;

void FrenteJanelaConsole::teclaRecebida(const EventoTecla& evento) {
    {
        // The lock is released before the notify, so the woken reader takes the mutex at once.
        const Trava trava(mutex);
        recebidas.push_back(evento);
    }
    sinal.notify_all();
}

void FrenteJanelaConsole::interromper() {
    // Not under the mutex: a waiter between its check and its wait misses this notify, and sees
    // the request at most INTERVALO_VERIFICACAO_MS later.
    pedeInterrupcao();
    sinal.notify_all();
}

void FrenteJanelaConsole::encerrar() {
    {
        const Trava trava(mutex);
        // Never cleared here: every later wait ends at once.
        encerrada = true;
    }
    sinal.notify_all();
}

void FrenteJanelaConsole::definirAvisoEspera(std::function<void()> aviso) {
    const Trava trava(mutex);
    // Set under the mutex because receberTeclas calls it while holding it.
    avisoEspera = std::move(aviso);
}

ResultadoEspera FrenteJanelaConsole::receberTeclas(std::deque<EventoTecla>& fila, Bloqueio bloqueio) {
    Trava trava(mutex);
    // The notice is given once per call, on the first pass that finds no key.
    bool avisou = false;
    for (;;) {
        // A wait the user interrupted ends at once, whatever keys came with
        // the interruption (the Ctrl key itself).
        if (bloqueio == Bloqueio::SIM && interrupcaoPedida()) return ResultadoEspera::INTERROMPIDA;
        if (!recebidas.empty()) {
            // Every queued key moves to the reader at once, in the order typed.
            fila.insert(fila.end(), recebidas.begin(), recebidas.end());
            recebidas.clear();
            return ResultadoEspera::PRONTO;
        }
        if (encerrada) return ResultadoEspera::FIM_ENTRADA;
        // A non-blocking read ends with PRONTO and `fila` unchanged when no key came.
        if (bloqueio == Bloqueio::NAO) return ResultadoEspera::PRONTO;
        // Called with the mutex held: the notice must not call back into this front end, since
        // std::mutex is not recursive.
        if (!avisou && avisoEspera) avisoEspera();
        avisou = true;
        sinal.wait_for(trava, std::chrono::milliseconds(INTERVALO_VERIFICACAO_MS));
    }
}

void FrenteJanelaConsole::descartarTeclasRecebidas() {
    const Trava trava(mutex);
    recebidas.clear();
}

ResultadoEspera FrenteJanelaConsole::esperar(int32_t milissegundos) {
    // A steady-clock deadline: changes to the wall clock neither lengthen nor shorten it.
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(milissegundos);
    Trava trava(mutex);
    for (;;) {
        // Unlike receberTeclas, closing ends a delay as INTERROMPIDA rather than FIM_ENTRADA.
        if (encerrada || interrupcaoPedida()) return ResultadoEspera::INTERROMPIDA;
        const auto agora = std::chrono::steady_clock::now();
        if (agora >= fim) return ResultadoEspera::PRONTO;
        // Example: esperar(50) sleeps 20, 20 and then 10 ms, checking for an interruption after
        // each.
        sinal.wait_for(trava, std::min<std::chrono::steady_clock::duration>(
                                  fim - agora, std::chrono::milliseconds(INTERVALO_VERIFICACAO_MS)));
    }
}

}  // namespace tabulix
