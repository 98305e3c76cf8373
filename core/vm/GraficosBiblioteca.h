// The machine's graphics over a graphics window and a glyph source: the graph
// library that the graphics instructions draw with, the window's break
// requests, and the closing of the window at the end of a run. Hosts build
// one over the window and the glyphs of their platform; tests build one over
// a window without a screen.
#pragma once

#include "graphics/BibliotecaGrafica.h"
#include "vm/GraficosMaquina.h"

namespace tabulix {

class GraficosBiblioteca final : public GraficosMaquina {
public:
    // The window and the glyph source must outlive this object.
    GraficosBiblioteca(JanelaGrafica& janela, FonteGlifos& fonte) : biblioteca_(janela, fonte) {}

    bool pedidoInterrupcao() override { return biblioteca_.graphBreakRequested(); }
    void fechaGraficoSeAberto() override {
        biblioteca_.graphdefaults();
        biblioteca_.closegraph();
    }
    BibliotecaGrafica* biblioteca() override { return &biblioteca_; }

private:
    BibliotecaGrafica biblioteca_;
};

}  // namespace tabulix
