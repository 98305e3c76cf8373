// How the program (the client) and the graphics window (the server) talk.
//
// One socket pair (sequenced packets) joins them; the client keeps one end,
// the server the other, in a thread of the same process or in a second
// process of the same executable. A side's end is seen as its end of the
// socket closing. Every packet is one `MensagemGrafica`:
//   server -> client  INICIADO, once its window and memory exist; it carries
//                     two descriptors: the shared memory (memfd) and the
//                     keyboard event (eventfd), which the server signals
//                     each time a key or a break request is stored;
//                     RESPOSTA, the answer to a message that waits for one.
//   client -> server  PALETA_ALTERADA (first entry, count), REPINTAR, FIM
//                     (waits for the answer; the server then ends).
// REPINTAR and PALETA_ALTERADA only ask for a repaint from the memory: the
// client sends one while the `repinturaPedida` word of the memory is clear
// and sets it; the server clears it before it repaints, so a burst of
// drawings costs one packet.
//
// The shared memory, one memfd: the shared state at 0 (24 bytes), the
// repaint word at 32, the palette at 64 (64 bytes), the key queue at 128,
// page 0 at INICIO_PAGINAS and page 1 right after it, each width x height x
// 4 bytes. Typed keys need no packet: the server stores them in the queue
// and signals the keyboard event, the client takes them from the queue.
#pragma once

#include "graphics/JanelaGrafica.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace tabulix {

enum class TipoMensagemGrafica : int32_t {
    FIM = 2,
    REPINTAR = 15,
    PALETA_ALTERADA = 1026,
    INICIADO = 3000,
    RESPOSTA = 3001,
};

struct MensagemGrafica {
    TipoMensagemGrafica tipo;
    int32_t a = 0;
    int32_t b = 0;
};

inline constexpr size_t POSICAO_ESTADO = 0;
inline constexpr size_t POSICAO_REPINTURA = 32;
inline constexpr size_t POSICAO_PALETA = 64;
inline constexpr size_t POSICAO_TECLAS = POSICAO_PALETA + BYTES_PALETA;
inline constexpr size_t INICIO_PAGINAS = 4096;  // pages start on their own memory page
static_assert(POSICAO_TECLAS % alignof(FilaTeclas) == 0 && POSICAO_TECLAS + sizeof(FilaTeclas) <= INICIO_PAGINAS);

inline size_t bytesMemoriaGrafica(int32_t largura, int32_t altura) {
    return INICIO_PAGINAS + 2 * bytesPagina(largura, altura);
}

// The shared memory of one window, mapped by one side.
class MapaGrafico {
public:
    MapaGrafico() = default;
    MapaGrafico(const MapaGrafico&) = delete;
    MapaGrafico& operator=(const MapaGrafico&) = delete;
    ~MapaGrafico() { desfaz(); }

    // Maps the memfd for pages of the size; false when it cannot.
    bool mapeia(int fd, int32_t largura, int32_t altura);
    void desfaz();
    bool mapeado() const { return base_ != nullptr; }

    MemoriaGrafica partes() const;
    EstadoGraficoCompartilhado* estado() const;
    FilaTeclas* teclas() const;
    std::atomic_ref<uint32_t> repinturaPedida() const;

private:
    uint8_t* base_ = nullptr;
    size_t tamanho_ = 0;
    int32_t largura_ = 0;
    int32_t altura_ = 0;
};

// Sends one packet, with descriptors when given; false when the peer is gone.
bool enviaMensagem(int socket, const MensagemGrafica& m, const int* fds = nullptr, int quantidadeFds = 0);
// Receives one packet and up to two descriptors (-1 where none came).
// False at the peer's end or on a malformed packet.
bool recebeMensagem(int socket, MensagemGrafica& m, int* fds = nullptr);

// Wakes the reader waiting on an eventfd, and takes its wake-up.
void sinalizaEvento(int fd);
void consomeEvento(int fd);

}  // namespace tabulix
