// The graphics of a host's runs (see GraficosHospedeiro.h).
#include "graficos_maquina/GraficosHospedeiro.h"

#include "fontes/FonteFreeType.h"
#include "vm/EstadoExecucao.h"
#include "vm/GraficosBiblioteca.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace tabulix {

std::unique_ptr<JanelaGrafica> criaJanelaGrafica(std::function<void()> aoFimDoServidor) {
    const char* escolha = std::getenv(VARIAVEL_JANELA_GRAFICA);
    if (escolha != nullptr && std::string_view(escolha) == JANELA_SEM_TELA) return std::make_unique<JanelaSemTela>();
    return std::make_unique<ClienteGrafico>(std::move(aoFimDoServidor));
}

GraficosHospedeiro::GraficosHospedeiro(AoFimDoServidor aoFim) : aoFim_(aoFim) {}
GraficosHospedeiro::~GraficosHospedeiro() = default;

GraficosBiblioteca& GraficosHospedeiro::graficos() {
    if (!graficos_) {
        fonte_ = std::make_unique<FonteFreeType>();
        // The machine may wait anywhere (a key, a delay, a line of the
        // console): the interrupt request ends every wait, and the run then
        // ends as this host chose (programaEncerrado).
        janela_ = criaJanelaGrafica([this] {
            servidorTerminou_.store(true);
            pedeInterrupcao();
        });
        graficos_ = std::make_unique<GraficosBiblioteca>(*janela_, *fonte_);
    }
    return *graficos_;
}

bool GraficosHospedeiro::pedidoInterrupcao() { return graficos_ && graficos_->pedidoInterrupcao(); }

bool GraficosHospedeiro::programaEncerrado() {
    return aoFim_ == AoFimDoServidor::EncerraPrograma && servidorTerminou_.load();
}

void GraficosHospedeiro::fechaGraficoSeAberto() {
    if (graficos_) graficos_->fechaGraficoSeAberto();
}

BibliotecaGrafica* GraficosHospedeiro::biblioteca() { return graficos().biblioteca(); }

}  // namespace tabulix
