// The window without a screen: fresh memory for each server it starts.
#include "graphics/JanelaGrafica.h"

namespace tabulix {

bool JanelaSemTela::startGraphicsServer(int32_t larguraPaginas, int32_t alturaPaginas, uint32_t opcoesServidor) {
    largura = larguraPaginas;
    altura = alturaPaginas;
    opcoes = opcoesServidor;
    for (std::vector<uint8_t>& p : paginas_) p.assign(bytesPagina(largura, altura), 0);
    for (int32_t i = 0; i < CORES_PALETA; ++i)
        gravaCorPaleta(paleta_, i, PALETA_PADRAO[static_cast<size_t>(i)]);
    estado_ = EstadoGraficoCompartilhado{};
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
    return m;
}

int32_t JanelaSemTela::clientReadKey() {
    if (teclaEstendidaPendente_ != -1) {
        const int32_t codigo = teclaEstendidaPendente_;
        teclaEstendidaPendente_ = -1;
        estado_.keyState = -1;
        return vkToScanCode(codigo);
    }
    if (teclas.empty()) {
        estado_.keyChar = CARACTERE_INTERRUPCAO;
        estado_.keyState = -1;
        return CARACTERE_INTERRUPCAO;
    }
    const int32_t tecla = teclas.front();
    teclas.pop_front();
    if (tecla > 255) {
        teclaEstendidaPendente_ = tecla - 256;
        estado_.keyState = teclaEstendidaPendente_;
        return 0;
    }
    estado_.keyChar = tecla;
    estado_.keyState = -1;
    return tecla;
}

}  // namespace tabulix
