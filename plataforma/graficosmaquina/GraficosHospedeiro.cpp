// The graphics of a host's runs (see GraficosHospedeiro.h).
#include "graficosmaquina/GraficosHospedeiro.h"

#include "fontes/FonteFreeType.h"
#include "vm/GraficosBiblioteca.h"

#include <cstdlib>
#include <string_view>

namespace tabulix {

// Only TABULIX_GRAFICOS set exactly to "sem-tela" gives the window without a screen; unset or any
// other value gives the graphics server's client.
std::unique_ptr<JanelaGrafica> criaJanelaGrafica(AoFimDoServidor aoFim) {
    const char* escolha = std::getenv(VARIAVEL_JANELA_GRAFICA);
    if (escolha != nullptr && std::string_view(escolha) == JANELA_SEM_TELA) return std::make_unique<JanelaSemTela>();
    return std::make_unique<ClienteGrafico>(aoFim);
}

GraficosHospedeiro::GraficosHospedeiro(AoFimDoServidor aoFim) : aoFim_(aoFim) {}
GraficosHospedeiro::~GraficosHospedeiro() = default;

// Built together on the first call: the font and the window come first because the graph library
// is made over references to both, which must stay alive as long as it does.
GraficosBiblioteca& GraficosHospedeiro::graficos() {
    if (!graficos_) {
        fonte_ = std::make_unique<FonteFreeType>();
        janela_ = criaJanelaGrafica(aoFim_);
        graficos_ = std::make_unique<GraficosBiblioteca>(*janela_, *fonte_);
    }
    return *graficos_;
}

// Before the graphics are first used, no interruption is reported from them.
bool GraficosHospedeiro::pedidoInterrupcao() { return graficos_ && graficos_->pedidoInterrupcao(); }

void GraficosHospedeiro::fechaGraficoSeAberto() {
    if (graficos_) graficos_->fechaGraficoSeAberto();
}

// Asking for the library builds the font, the window and the graph library when they do not exist
// yet.
BibliotecaGrafica* GraficosHospedeiro::biblioteca() { return graficos().biblioteca(); }

}  // namespace tabulix
