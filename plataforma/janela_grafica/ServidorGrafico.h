// The server side of the graphics window without the window: the shared
// memory and the keyboard event it creates, the announcement that it is
// ready, the client's packets, the keyboard and mouse rules. The Xlib window
// (JanelaX11.cpp) and the tests' window without a screen both run on it.
#pragma once

#include "graphics/MaquinaServidorGrafico.h"
#include "janela_grafica/CanalGrafico.h"

#include <cstdint>
#include <memory>

namespace tabulix {

class ServidorGrafico {
public:
    // Takes the server's end of the socket pair.
    explicit ServidorGrafico(int socket);
    ~ServidorGrafico();
    ServidorGrafico(const ServidorGrafico&) = delete;
    ServidorGrafico& operator=(const ServidorGrafico&) = delete;

    // Creates the memory for the parameter's page size (default palette,
    // shared state as a new window has it) and the keyboard event.
    bool prepara(uint32_t parametro);
    // Tells the client the window is ready and hands it memory and event.
    bool anunciaInicio();

    enum class Atendimento { Continua, Fim };
    // Answers every packet that waits on the socket without blocking.
    // `repintar` is set when the window should repaint from the memory. Fim
    // when the client asked for the end or its end of the socket closed.
    Atendimento atende(bool& repintar);

    int socket() const { return socket_; }
    int32_t largura() const { return largura_; }
    int32_t altura() const { return altura_; }
    uint32_t opcoes() const { return opcoes_; }
    MaquinaServidorGrafico& maquina() { return *maquina_; }
    const EstadoGraficoCompartilhado& estado() const { return *mapa_.estado(); }
    // The page the shared state names as visual, or the other one.
    PaginaGrafica pagina(bool visual) const;
    std::span<const uint8_t> paleta() const { return mapa_.partes().paleta; }

private:
    int socket_;
    int memoria_ = -1;
    int teclado_ = -1;
    int32_t largura_ = 0;
    int32_t altura_ = 0;
    uint32_t opcoes_ = 0;
    MapaGrafico mapa_;
    std::unique_ptr<MaquinaServidorGrafico> maquina_;
};

}  // namespace tabulix
