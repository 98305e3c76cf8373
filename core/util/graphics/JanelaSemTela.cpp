// The window without a screen: fresh memory for each server it starts.
#include "graphics/JanelaGrafica.h"

namespace tabulix {

bool JanelaSemTela::startGraphicsServer(int32_t larguraPaginas, int32_t alturaPaginas, uint32_t opcoesServidor) {
    largura = larguraPaginas;
    altura = alturaPaginas;
    opcoes = opcoesServidor;
    // Each start zeroes both pages, reloads the default palette, and resets the state and the key
    // queue. Nothing written through an earlier window survives.
    for (std::vector<uint8_t>& p : paginas_) p.assign(bytesPagina(largura, altura), 0);
    for (int32_t i = 0; i < CORES_PALETA; ++i)
        gravaCorPaleta(paleta_, i, PALETA_PADRAO[static_cast<size_t>(i)]);
    estado_ = EstadoGraficoCompartilhado{};
    fila_ = FilaTeclas{};
    teclado_ = std::make_unique<MaquinaServidorGrafico>(estado_, fila_, [] {});
    // The keys are replayed only after the queue is reset, so they land in the new window. A code
    // above 255 is pressed as extended: 294 becomes Up, stored as 0 and 72. A character is pressed
    // with code 0, which ends any skip, and is then typed.
    for (const int32_t tecla : teclas) {
        const bool estendida = tecla > 255;
        teclado_->teclaPressionada(estendida ? tecla - 256 : 0);
        if (!estendida) teclado_->caractere(tecla);
    }
    teclas.clear();
    aberta = true;
    ++servidoresIniciados;
    return true;
}

MemoriaGrafica JanelaSemTela::memoria() {
    MemoriaGrafica m;
    m.paginas[0] = paginas_[0];
    m.paginas[1] = paginas_[1];
    m.paleta = paleta_;
    m.estado = &estado_;
    m.teclas = &fila_;
    return m;
}

int32_t JanelaSemTela::clientReadKey() {
    if (const std::optional<int32_t> tecla = tiraTecla(fila_)) return *tecla;
    // An empty queue raises a break request in keyChar as well as answering 3.
    estado_.keyChar = CARACTERE_INTERRUPCAO;
    return CARACTERE_INTERRUPCAO;
}

}  // namespace tabulix
