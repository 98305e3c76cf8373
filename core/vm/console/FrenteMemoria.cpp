// The in-memory front end (see FrenteMemoria.h).
#include "vm/console/FrenteMemoria.h"

#include "vm/EstadoExecucao.h"

namespace tabulix {

FrenteMemoria::FrenteMemoria(DimensoesConsole dimensoes, EntradaConsole modo)
    : dimensoesTela(dimensoes), modoEntrada(modo) {}

void FrenteMemoria::digitar(std::string_view texto) {
    // Each character becomes one key event; the cast to uint8_t keeps code page 850 bytes above
    // 127 from turning negative.
    for (const char c : texto) roteiro.push_back(eventoCaractere(static_cast<uint8_t>(c)));
}

void FrenteMemoria::teclaEspecial(uint16_t codigoVirtual, uint32_t estado) {
    EventoTecla evento;
    evento.codigoVirtual = codigoVirtual;
    evento.estadoControle = estado;
    roteiro.push_back(evento);
}

ResultadoEspera FrenteMemoria::receberTeclas(std::deque<EventoTecla>& fila, Bloqueio bloqueio) {
    // The interruption is checked before the script, so a stopped run ends even while keys remain.
    if (interrupcaoPedida()) return ResultadoEspera::INTERROMPIDA;
    // With the script empty, a blocking read ends the input, while a poll returns PRONTO with
    // nothing queued, so keyPressed sees no key.
    if (roteiro.empty())
        return bloqueio == Bloqueio::SIM ? ResultadoEspera::FIM_ENTRADA : ResultadoEspera::PRONTO;
    // One key per call, so keys stay in the script until the console asks again.
    fila.push_back(roteiro.front());
    roteiro.pop_front();
    return ResultadoEspera::PRONTO;
}

ResultadoEspera FrenteMemoria::lerLinha(std::string& pedaco, bool& linhaCompleta) {
    if (interrupcaoPedida()) return ResultadoEspera::INTERROMPIDA;
    if (roteiro.empty()) return ResultadoEspera::FIM_ENTRADA;
    pedaco.clear();
    // The loop consumes through the first '\r', which is dropped, and keys with no character add
    // nothing: digitar("ab\rc") gives "ab\n", then "c\n".
    while (!roteiro.empty()) {
        const uint8_t caractere = roteiro.front().caractere;
        roteiro.pop_front();
        if (caractere == '\r') break;
        if (caractere != 0) pedaco.push_back(static_cast<char>(caractere));
    }
    // The line end is added even when the script ran out before an Enter, so every line comes back
    // complete.
    pedaco.push_back('\n');
    linhaCompleta = true;
    return ResultadoEspera::PRONTO;
}

ResultadoEspera FrenteMemoria::esperar(int32_t milissegundos) {
    if (interrupcaoPedida()) return ResultadoEspera::INTERROMPIDA;
    esperado += milissegundos;
    return ResultadoEspera::PRONTO;
}

}  // namespace tabulix
