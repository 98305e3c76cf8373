// The graphics window of a running program: starts the window's server (a
// second process of the same executable, or a thread with the option
// "DISABLE_DEBUG"), maps the memory it shares, hands it the program's
// messages and reads its keys. See CanalGrafico.h for how the two talk.
//
// A server that cannot start (no display) makes startGraphicsServer answer
// false within TEMPO_INICIO_SERVIDOR. When the server of a second process
// ends while the graphics are open, the program is asked to stop as by the
// break key, `servidorTerminou` answers true and the host's `aoFimDoServidor`
// is called (from the watcher's thread or the key reader's), so that the host
// ends the run its own way, with everything the program wrote in place.
#pragma once

#include "graphics/JanelaGrafica.h"
#include "janela_grafica/CanalGrafico.h"

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace tabulix {

// The server's entry: the packed parameter and the server's end of the
// socket pair, which it owns.
using EntradaServidorGrafico = int (*)(uint32_t parametro, int socket);

inline constexpr std::chrono::seconds TEMPO_INICIO_SERVIDOR{5};

class ClienteGrafico final : public JanelaGrafica {
public:
    explicit ClienteGrafico(std::function<void()> aoFimDoServidor = {});
    ~ClienteGrafico() override;
    ClienteGrafico(const ClienteGrafico&) = delete;
    ClienteGrafico& operator=(const ClienteGrafico&) = delete;

    bool startGraphicsServer(int32_t largura, int32_t altura, uint32_t opcoes) override;
    MemoriaGrafica memoria() override;
    void showVisualPage() override;
    void paletteChanged(int32_t primeira, int32_t quantidade) override;
    void closeGraphics() override;
    int32_t clientReadKey() override;

    // The server ended while the graphics were open (until the next start).
    bool servidorTerminou() const { return servidorTerminou_; }
    // The server's process while one is open (0 in the thread mode).
    pid_t pidServidor() const { return pid_; }
    // The entry that the thread mode runs; the Xlib window unless replaced
    // (tests run a window without a screen).
    void defineEntradaServidor(EntradaServidorGrafico entrada) { entrada_ = entrada; }

private:
    bool esperaInicio(int fds[2]);
    void pedeRepintura();
    // Sends a message that waits for the server's answer; false when the
    // server is gone.
    bool enviaEsperando(TipoMensagemGrafica tipo);
    void vigiaServidor();
    void marcaFimServidor();
    // Reaps the server's process or joins its thread; SeJaTerminou gives up
    // on a server that never answered (its process is killed).
    enum class EsperaServidor { AteTerminar, SeJaTerminou };
    void recolheServidor(EsperaServidor espera);

    std::function<void()> aoFimDoServidor_;
    EntradaServidorGrafico entrada_;
    int32_t largura_ = 0;
    int32_t altura_ = 0;
    uint32_t opcoes_ = 0;
    int socket_ = -1;
    int teclado_ = -1;
    int pararVigia_ = -1;
    pid_t pid_ = 0;
    std::thread servidorLocal_;
    bool servidorLocalTerminou_ = false;  // its socket closed before it started
    std::thread vigia_;
    MapaGrafico mapa_;
    std::atomic<bool> aberto_{false};
    std::atomic<bool> fechando_{false};
    std::atomic<bool> servidorTerminou_{false};
    std::mutex leitura_;  // held by a key read; closing waits for it
    std::mutex canal_;    // one message at a time; guards the mapping
    std::mutex fimServidor_;  // the watcher and a key read may both see the end
};

}  // namespace tabulix
