// What the machine's run lifecycle asks of the graphics window.
//
// While the graphics-mode flag is set the machine polls the window for a
// break request before every instruction of the reference step (the fast form
// polls it every few thousand backward jumps and calls), and it closes the window when a run
// ends, is interrupted or its interpreter is destroyed. The graphics client
// (graficos) implements this interface; `GraficosNulos` stands for a
// machine without a graphics window.
#pragma once

namespace tabulix {

class BibliotecaGrafica;

class GraficosMaquina {
public:
    virtual ~GraficosMaquina() = default;

    // True once after the window asked the program to stop (its break key or
    // its close button); the request is cleared by answering it.
    virtual bool pedidoInterrupcao() = 0;
    // The window's server ended and the host ends the program with it: the
    // run that stops for a request then ends as by halt, its files closed
    // and its output complete, instead of as interrupted. The host sets this
    // before it raises the request.
    virtual bool programaEncerrado() { return false; }
    // Restores the drawing defaults and closes the window.
    virtual void fechaGraficoSeAberto() = 0;
    // The graph library that the graphics instructions draw with; null for a
    // machine without a graphics window, where initGraph fails.
    virtual BibliotecaGrafica* biblioteca() { return nullptr; }
};

class GraficosNulos final : public GraficosMaquina {
public:
    bool pedidoInterrupcao() override { return false; }
    void fechaGraficoSeAberto() override {}
};

}  // namespace tabulix
