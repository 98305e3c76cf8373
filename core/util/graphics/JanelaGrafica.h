// What the graph library asks of the graphics window: start a server with
// pages of a size, hand over the shared memory, show the visual page, hear of
// palette changes, close. The real window lives at the edge; `JanelaSemTela`
// is the window of tests and of runs without a display.
#pragma once

#include "graphics/FilaTeclas.h"
#include "graphics/FormatosGraficos.h"
#include "graphics/MaquinaServidorGrafico.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace tabulix {

// The shared memory of one open window: the two pages, the 64-byte palette,
// the shared state and the queue of typed keys, all owned by the window side.
struct MemoriaGrafica {
    std::span<uint8_t> paginas[2];
    std::span<uint8_t> paleta;  // BYTES_PALETA bytes
    EstadoGraficoCompartilhado* estado = nullptr;
    FilaTeclas* teclas = nullptr;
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
    // Takes the next key of the window's queue, waiting for one when none
    // waits, and answers it the way the console's readKey does: a
    // character, or 0 and then the scan code of an extended key. A break
    // request of the window, with no key before it, answers the break
    // character.
    virtual int32_t clientReadKey() = 0;
};

// A window without a screen: the memory lives here, and what the library asked
// of the window is counted. Tests type into it through `teclado()`, which
// follows the rules of the real window, or through `teclas`.
class JanelaSemTela final : public JanelaGrafica {
public:
    bool startGraphicsServer(int32_t largura, int32_t altura, uint32_t opcoes) override;
    MemoriaGrafica memoria() override;
    void showVisualPage() override { ++copiasPaginaVisual; }
    void paletteChanged(int32_t primeira, int32_t quantidade) override {
        mensagensPaleta.emplace_back(primeira, quantidade);
    }
    void closeGraphics() override { aberta = false; }
    // Nobody can type into a window without a screen: once the queue is
    // empty, a read asks the program to stop, as the window's close button
    // does.
    int32_t clientReadKey() override;

    // The keyboard of the open window.
    MaquinaServidorGrafico& teclado() { return *teclado_; }

    bool aberta = false;
    int32_t largura = 0;
    int32_t altura = 0;
    uint32_t opcoes = 0;
    int32_t servidoresIniciados = 0;
    int32_t copiasPaginaVisual = 0;
    std::vector<std::pair<int32_t, int32_t>> mensagensPaleta;
    // Keys typed as soon as the next window opens: a character, or a
    // virtual-key code above 255 taken as the extended key code - 256.
    std::vector<int32_t> teclas;

private:
    std::vector<uint8_t> paginas_[2];
    std::vector<uint8_t> paleta_ = std::vector<uint8_t>(BYTES_PALETA);
    EstadoGraficoCompartilhado estado_;
    FilaTeclas fila_;
    std::unique_ptr<MaquinaServidorGrafico> teclado_;
};

}  // namespace tabulix
