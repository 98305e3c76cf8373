// The terminal front end, for a standard input and output that are both
// terminals: the terminal in raw mode (no line editing, no echo: the console
// edits and echoes typed lines itself; Ctrl+C still interrupts; Ctrl+Z and
// Ctrl+\ are keys, not job control), the screen drawn by a thread about 40
// times a second and before every wait for input, keys decoded from what the
// terminal sends.
//
// The console's buffer is as wide as the terminal and at least
// TelaConsole::LINHAS_BUFFER_PADRAO rows tall, shown as many rows at a time
// as the terminal has; output starts where the terminal's cursor stood. When
// the terminal changes size the visible window takes the new size.
//
// The terminal's settings are put back when the front end ends, and on every
// other way out of the process (see SistemaConsole.h).
#pragma once

#include "terminal/DecodificadorTeclas.h"
#include "vm/console/FrenteConsole.h"
#include "terminal/RenderizadorTerminal.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <termios.h>

namespace tabulix {

class FrenteTerminal final : public FrenteConsole {
public:
    FrenteTerminal(int descritorEntrada, int descritorSaida);
    ~FrenteTerminal() override;
    FrenteTerminal(const FrenteTerminal&) = delete;
    FrenteTerminal& operator=(const FrenteTerminal&) = delete;

    // Both descriptors are terminals that understand escape sequences.
    static bool usavel(int descritorEntrada, int descritorSaida);

    DimensoesConsole dimensoes() override { return dimensoesIniciais; }
    void conectar(TelaConsole& tela) override;
    void desconectar() override;
    void textoEscrito(std::string_view) override {}
    void descarregar() override;
    EntradaConsole entrada() const override { return EntradaConsole::TECLAS; }
    ResultadoEspera receberTeclas(std::deque<EventoTecla>& fila, Bloqueio bloqueio) override;
    void descartarTeclasRecebidas() override;
    ResultadoEspera lerLinha(std::string&, bool&) override { return ResultadoEspera::FIM_ENTRADA; }
    bool entradaDisponivel() override { return false; }
    void descartarRestoLinha() override {}
    ResultadoEspera esperar(int32_t milissegundos) override;

    // How long the drawing thread lets changes gather.
    static constexpr std::chrono::milliseconds INTERVALO_DESENHO{25};
    // A lone Escape not followed by more bytes within this time is the Escape key.
    static constexpr int ESPERA_ESCAPE_MS = 50;
    // How long the terminal has to answer where its cursor is.
    static constexpr int ESPERA_POSICAO_MS = 500;

private:
    void perguntarPosicaoCursor(int32_t& coluna, int32_t& linha);
    // Reads what the terminal has sent and decodes it; false at its end.
    bool lerDisponivel(std::deque<EventoTecla>& fila);
    void desenhar();
    void lacoDesenho();
    void restaurar();

    int entradaFd;
    int saidaFd;
    termios original{};
    bool terminalCru = false;
    DimensoesConsole dimensoesIniciais{};
    std::string bytesAntecipados;  // typed before the console asked for keys
    DecodificadorTeclas decodificador;
    std::chrono::steady_clock::time_point ultimoByte;

    TelaConsole* tela = nullptr;
    RenderizadorTerminal renderizador;
    std::mutex mutexDesenho;  // one frame at a time
    std::mutex mutexLaco;
    std::condition_variable sinalLaco;
    bool pararLaco = false;
    std::thread threadDesenho;
};

}  // namespace tabulix
