// The in-memory front end of tests: a screen nobody looks at but the test
// (through `Console::getTela`), the output stream collected as text, and a
// script of key events that stands for what the user types later. A key
// reaches the console only when it asks (a read, or keyPressed polling), so
// dropping the waiting keys at the start of a run does not eat the script;
// a read that finds the script exhausted ends as the end of the input.
// In plain mode (EntradaConsole::LINHAS) the same script stands for piped
// input: its characters come as lines, each ended by Enter or by the end of
// the script. Delays are added up, not waited.
#pragma once

#include "vm/console/FrenteConsole.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace tabulix {

class FrenteMemoria final : public FrenteConsole {
public:
    explicit FrenteMemoria(DimensoesConsole dimensoes = dimensoesPadrao(),
                           EntradaConsole modo = EntradaConsole::TECLAS);

    // The script.
    void adicionarTecla(const EventoTecla& evento) { roteiro.push_back(evento); }
    // One key press per character (code page 850): '\r' is Enter, '\b'
    // Backspace, '\t' Tab, 27 Escape, another control character Ctrl with a letter.
    void digitar(std::string_view texto);
    // A key that gives no character (virtual-key code), with modifiers.
    void teclaEspecial(uint16_t codigoVirtual, uint32_t estado = 0);
    size_t teclasRestantes() const { return roteiro.size(); }

    // What the program wrote to the console's standard output.
    const std::string& textoSaida() const { return saida; }
    // The sum of the delays the program asked for.
    int64_t tempoEsperado() const { return esperado; }

    DimensoesConsole dimensoes() override { return dimensoesTela; }
    void conectar(TelaConsole&) override {}
    void desconectar() override {}
    void textoEscrito(std::string_view texto) override { saida.append(texto); }
    void descarregar() override {}
    EntradaConsole entrada() const override { return modoEntrada; }
    ResultadoEspera receberTeclas(std::deque<EventoTecla>& fila, Bloqueio bloqueio) override;
    void descartarTeclasRecebidas() override {}
    ResultadoEspera lerLinha(std::string& pedaco, bool& linhaCompleta) override;
    // Never waits: the script's next line, or its end.
    bool entradaDisponivel() override { return true; }
    void descartarRestoLinha() override {}
    ResultadoEspera esperar(int32_t milissegundos) override;

private:
    DimensoesConsole dimensoesTela;
    EntradaConsole modoEntrada;
    std::deque<EventoTecla> roteiro;
    std::string saida;
    int64_t esperado = 0;
};

}  // namespace tabulix
