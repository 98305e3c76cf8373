// What the graph library asks of the graphics window: start a server with
// pages of a size, hand over the shared memory, show the visual page, hear of
// palette changes, close. The real window lives at the edge; `JanelaSemTela`
// is the window of tests and of runs without a display.
#pragma once

#include "graphics/FormatosGraficos.h"

#include <cstdint>
#include <deque>
#include <span>
#include <utility>
#include <vector>

namespace tabulix {

// The shared memory of one open window: the two pages, the 64-byte palette
// and the shared state, all owned by the window side.
struct MemoriaGrafica {
    std::span<uint8_t> paginas[2];
    std::span<uint8_t> paleta;  // BYTES_PALETA bytes
    EstadoGraficoCompartilhado* estado = nullptr;
};

class JanelaGrafica {
public:
    virtual ~JanelaGrafica() = default;

    // Starts a server with two pages of the size, the palette filled with the
    // default colours and the shared state as a new window has it. False when
    // no server could be started.
    virtual bool startGraphicsServer(int32_t largura, int32_t altura, uint32_t opcoes) = 0;
    // The memory of the open window (valid until closeGraphics).
    virtual MemoriaGrafica memoria() = 0;
    // Copies the page that the shared state names as visual onto the window.
    virtual void showVisualPage() = 0;
    // Palette entries [primeira, primeira + quantidade) changed.
    virtual void paletteChanged(int32_t primeira, int32_t quantidade) = 0;
    virtual void closeGraphics() = 0;
    // Waits for the next key of the window and answers it the way the
    // console's readKey does: a character, or 0 and then the scan code of an
    // extended key. Tells the window that the key was consumed.
    virtual int32_t clientReadKey() = 0;
};

// The scan code that the second read of an extended key answers, from the
// key's virtual-key code; codes without one come back unchanged.
inline int32_t vkToScanCode(int32_t codigo) {
    switch (codigo) {
        case 35: return 79;  // End
        case 36: return 71;  // Home
        case 37: return 75;  // Left
        case 38: return 72;  // Up
        case 39: return 77;  // Right
        case 40: return 80;  // Down
        case 45: return 82;  // Insert
        default: return codigo >= 112 && codigo <= 123 ? codigo - 53 : codigo;  // F1-F12
    }
}

// A window without a screen: the memory lives here, and what the library asked
// of the window is counted.
class JanelaSemTela final : public JanelaGrafica {
public:
    bool startGraphicsServer(int32_t largura, int32_t altura, uint32_t opcoes) override;
    MemoriaGrafica memoria() override;
    void showVisualPage() override { ++copiasPaginaVisual; }
    void paletteChanged(int32_t primeira, int32_t quantidade) override {
        mensagensPaleta.emplace_back(primeira, quantidade);
    }
    void closeGraphics() override { aberta = false; }
    // Keys come from `teclas` (a character, or a virtual-key code above 255
    // taken as the extended key code - 256). Nobody can type into a window
    // without a screen: once the keys run out, a read asks the program to
    // stop, as the window's close button does.
    int32_t clientReadKey() override;

    bool aberta = false;
    int32_t largura = 0;
    int32_t altura = 0;
    uint32_t opcoes = 0;
    int32_t servidoresIniciados = 0;
    int32_t copiasPaginaVisual = 0;
    std::vector<std::pair<int32_t, int32_t>> mensagensPaleta;
    std::deque<int32_t> teclas;

private:
    std::vector<uint8_t> paginas_[2];
    std::vector<uint8_t> paleta_ = std::vector<uint8_t>(BYTES_PALETA);
    EstadoGraficoCompartilhado estado_;
    int32_t teclaEstendidaPendente_ = -1;
};

}  // namespace tabulix
