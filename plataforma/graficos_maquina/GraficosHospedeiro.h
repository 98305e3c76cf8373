// The graphics of the runs of a host (kvync, stand-alone executables, the
// IDE): glyphs from FreeType, the window that `criaJanelaGrafica` chooses and
// the graph library over them. They are built when a program first uses the
// graphics, so a program without graphics never loads fonts; one object
// serves every run of its host.
#pragma once

#include "graphics/JanelaGrafica.h"
#include "janela_grafica/ClienteGrafico.h"
#include "vm/GraficosMaquina.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>

namespace tabulix {

class FonteGlifos;
class GraficosBiblioteca;

// What happens when the window's server dies during a run: a program of its
// own ends as if it had called halt, so its process ends with exit code 0
// once its output and files are complete; the IDE's run ends as interrupted.
enum class AoFimDoServidor { EncerraPrograma, InterrompeExecucao };

class GraficosHospedeiro final : public GraficosMaquina {
public:
    explicit GraficosHospedeiro(AoFimDoServidor aoFim = AoFimDoServidor::EncerraPrograma);
    ~GraficosHospedeiro() override;
    GraficosHospedeiro(const GraficosHospedeiro&) = delete;
    GraficosHospedeiro& operator=(const GraficosHospedeiro&) = delete;

    bool pedidoInterrupcao() override;
    bool programaEncerrado() override;
    void fechaGraficoSeAberto() override;
    BibliotecaGrafica* biblioteca() override;

private:
    GraficosBiblioteca& graficos();

    AoFimDoServidor aoFim_;
    // Set from the window's threads when its server died.
    std::atomic<bool> servidorTerminou_{false};
    std::unique_ptr<FonteGlifos> fonte_;
    std::unique_ptr<JanelaGrafica> janela_;
    std::unique_ptr<GraficosBiblioteca> graficos_;
};

// The environment variable that chooses the window, and its value that
// forces the window without a screen (tests, machines without a display).
inline constexpr const char* VARIAVEL_JANELA_GRAFICA = "TABULIX_GRAFICOS";
inline constexpr std::string_view JANELA_SEM_TELA = "sem-tela";

// The window of a host's runs: the graphics server's window, which calls
// `aoFimDoServidor` when its server dies, or the window without a screen
// when the environment asks for it.
std::unique_ptr<JanelaGrafica> criaJanelaGrafica(std::function<void()> aoFimDoServidor);

}  // namespace tabulix
