// The graphics window's keyboard and mouse rules over the shared state.
#include "graphics/MaquinaServidorGrafico.h"

#include <utility>

namespace tabulix {

bool isExtendedKey(int32_t codigoVirtual) {
    return (codigoVirtual >= 33 && codigoVirtual <= 40) || codigoVirtual == 45 || codigoVirtual == 46 ||
           (codigoVirtual >= 112 && codigoVirtual <= 123);
}

MaquinaServidorGrafico::MaquinaServidorGrafico(EstadoGraficoCompartilhado& estado, FilaTeclas& fila,
                                               std::function<void()> sinaliza)
    : estado_(estado), fila_(fila), sinaliza_(std::move(sinaliza)) {}

// An extended press stores 0 and the scan code, then skips the character the same key may also
// produce. A plain press clears any skip, including one left by a break request.
void MaquinaServidorGrafico::teclaPressionada(int32_t codigoVirtual) {
    if (!isExtendedKey(codigoVirtual)) {
        pulaCaractere_ = false;
        return;
    }
    pulaCaractere_ = true;
    guarda(0, static_cast<uint8_t>(vkToScanCode(codigoVirtual)));
}

void MaquinaServidorGrafico::caractere(int32_t c) {
    // This test comes before the skip, so Ctrl+C is never stored, even right after an extended
    // key.
    if (c == CARACTERE_INTERRUPCAO) {
        pedidoInterrupcao();
        return;
    }
    if (pulaCaractere_) {
        // A skip drops only one character.
        pulaCaractere_ = false;
        return;
    }
    guarda(static_cast<uint8_t>(c), 0);
}

// A full queue drops the key, and the program is not woken for it.
void MaquinaServidorGrafico::guarda(uint8_t caractere, uint8_t codigo) {
    // A full queue drops the key without waking the program.
    if (poeTecla(fila_, caractere, codigo)) sinaliza_();
}

void MaquinaServidorGrafico::pedidoFechamento() { pedidoInterrupcao(); }

void MaquinaServidorGrafico::pedidoInterrupcao() {
    estado_.keyChar = CARACTERE_INTERRUPCAO;
    // The character that accompanies the break, such as the 3 of Ctrl+C, is dropped by the skip.
    pulaCaractere_ = true;
    sinaliza_();
}

void MaquinaServidorGrafico::movimentoMouse(int32_t x, int32_t y) {
    estado_.mouseX = x & 0xFFFF;
    // x keeps its low 16 bits unsigned, so -1 stores 65535. y is sign-extended from 16 bits, so
    // 65535 stores -1.
    estado_.mouseY = static_cast<int16_t>(y & 0xFFFF);
}

void MaquinaServidorGrafico::botaoMouse(BotaoMouse botao, bool pressionado) {
    const int32_t bit = static_cast<int32_t>(botao);
    // Each button is its own bit, so both buttons held give 3.
    estado_.mouseButtons = pressionado ? estado_.mouseButtons | bit : estado_.mouseButtons & ~bit;
}

void compoeImagemPagina(const PaginaGrafica& pagina, std::span<const uint8_t> paleta,
                        std::span<uint32_t> destino) {
    const int32_t largura = pagina.largura();
    const int32_t altura = pagina.altura();
    // A destination smaller than width x height receives nothing at all.
    if (destino.size() < static_cast<size_t>(largura) * static_cast<size_t>(altura)) return;
    uint32_t cores[CORES_PALETA];
    // The palette is converted once rather than once per pixel.
    for (int32_t i = 0; i < CORES_PALETA; ++i) cores[i] = corDaPaleta(paleta, i);
    const bool rgb = pagina.formato() == FormatoPagina::Rgb;
    size_t n = 0;
    // le already flips the rows, so counting y upward fills the destination top row first. In
    // 16-colour mode the index is masked to 0-15.
    for (int32_t y = 0; y < altura; ++y)
        for (int32_t x = 0; x < largura; ++x) {
            const uint32_t valor = pagina.le(x, y);
            destino[n++] = rgb ? valor & 0xFFFFFF : cores[valor & 0xF];
        }
}

}  // namespace tabulix
