// The shared formats: option words, the server parameter, the palette bytes
// and the pixel addressing of the pages.
#include "graphics/FormatosGraficos.h"

#include <algorithm>

namespace tabulix {

// Each option word found anywhere in the text sets its flag, and duplicates add nothing. For
// example, "C:\BGI RGB FULL_SCREEN" holds "RGB" and "FULL_SCREEN" and gives 1 | 2 = 3.
uint32_t opcoesDoCaminho(std::string_view caminho) {
    uint32_t opcoes = 0;
    for (const PalavraOpcao& p : PALAVRAS_OPCAO)
        if (caminho.find(p.palavra) != std::string_view::npos) opcoes |= p.opcao;
    return opcoes;
}

// Each size keeps its low 12 bits, so 4096 packs as 0. For example, 640 x 480 with OPCAO_RGB gives
// 0x280 | 0x1E0 << 12 | 1 << 24 = 0x011E0280.
uint32_t packServerParameter(int32_t largura, int32_t altura, uint32_t opcoes) {
    return (static_cast<uint32_t>(largura) & 0xFFF) | (static_cast<uint32_t>(altura) & 0xFFF) << 12 |
           opcoes << 24;
}

namespace {
// Any index is refused unless the span holds the whole 64-byte palette. The index must also lie in
// 0-15.
bool entradaExiste(size_t bytes, int32_t indice) {
    return bytes >= BYTES_PALETA && indice >= 0 && indice < CORES_PALETA;
}
}  // namespace

uint32_t corDaPaleta(std::span<const uint8_t> paleta, int32_t indice) {
    if (!entradaExiste(paleta.size(), indice)) return 0;
    // Entry n starts at byte n * 4 and is stored blue, green, red. For example, bytes 0x80, 0x40,
    // 0x00 read as 0x004080.
    const uint8_t* e = paleta.data() + indice * 4;
    return static_cast<uint32_t>(e[2]) << 16 | static_cast<uint32_t>(e[1]) << 8 | e[0];
}

void gravaCorPaleta(std::span<uint8_t> paleta, int32_t indice, uint32_t rgb) {
    if (!entradaExiste(paleta.size(), indice)) return;
    uint8_t* e = paleta.data() + indice * 4;
    e[0] = static_cast<uint8_t>(rgb);
    e[1] = static_cast<uint8_t>(rgb >> 8);
    e[2] = static_cast<uint8_t>(rgb >> 16);
    // The fourth byte of an entry is always written as 0.
    e[3] = 0;
}

PaginaGrafica::PaginaGrafica(std::span<uint8_t> memoria, int32_t largura, int32_t altura,
                             FormatoPagina formato)
    : memoria_(memoria), largura_(largura), altura_(altura), formato_(formato) {
    // Too little memory for width x height x 4 bytes (4 bytes per pixel even in 16-colour mode)
    // shrinks the page to 0 x 0. Then dentro is false everywhere: reads give 0, writes do nothing,
    // and preenche covers no pixels.
    if (memoria_.size() < bytesPagina(largura, altura)) largura_ = altura_ = 0;
}

uint32_t PaginaGrafica::le(int64_t x, int64_t y) const {
    if (!dentro(x, y)) return 0;
    // numero turns the rows upside down. In a 640 x 480 page, (0, 0) is pixel 479 * 640 = 306560,
    // near the end of the memory.
    const size_t n = numero(x, y);
    if (formato_ == FormatoPagina::Rgb) {
        const uint8_t* p = memoria_.data() + n * 4;
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
               static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    }
    // Two pixels share a byte. Pixel 5 is the low nibble of byte 2, and pixel 4 is that byte's
    // high nibble.
    const uint8_t b = memoria_[n / 2];
    return n % 2 == 0 ? b >> 4 : b & 0x0F;
}

void PaginaGrafica::escreve(int64_t x, int64_t y, uint32_t valor) {
    if (!dentro(x, y)) return;
    const size_t n = numero(x, y);
    if (formato_ == FormatoPagina::Rgb) {
        uint8_t* p = memoria_.data() + n * 4;
        for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(valor >> (8 * i));
        return;
    }
    uint8_t& b = memoria_[n / 2];
    const uint8_t nibble = valor & 0x0F;
    // Only this pixel's nibble changes; the neighbour sharing the byte keeps its value.
    b = n % 2 == 0 ? static_cast<uint8_t>((b & 0x0F) | nibble << 4) : static_cast<uint8_t>((b & 0xF0) | nibble);
}

void PaginaGrafica::combinaXor(int64_t x, int64_t y, uint32_t valor) {
    // This is a read-modify-write. In 16-colour mode escreve keeps only the low four bits of the
    // result.
    escreve(x, y, le(x, y) ^ valor);
}

void PaginaGrafica::preenche(uint32_t valor) {
    const size_t pixels = static_cast<size_t>(largura_) * static_cast<size_t>(altura_);
    if (formato_ == FormatoPagina::Rgb) {
        for (size_t n = 0; n < pixels; ++n)
            for (size_t i = 0; i < 4; ++i) memoria_[n * 4 + i] = static_cast<uint8_t>(valor >> (8 * i));
        return;
    }
    const uint8_t nibble = valor & 0x0F;
    // Every whole byte gets the value in both nibbles. With 3 x 3 = 9 pixels, bytes 0-3 are filled
    // and pixel 8 is the high nibble of byte 4.
    std::fill_n(memoria_.begin(), pixels / 2, static_cast<uint8_t>(nibble << 4 | nibble));
    // An odd count leaves a last high nibble to set. The low nibble is kept, since it belongs to
    // no pixel.
    if (pixels % 2 != 0) memoria_[pixels / 2] = static_cast<uint8_t>((memoria_[pixels / 2] & 0x0F) | nibble << 4);
}

uint32_t corMostrada(const PaginaGrafica& pagina, std::span<const uint8_t> paleta,
                     int64_t x, int64_t y) {
    const uint32_t v = pagina.le(x, y);
    // In RGB mode the colour is the word without its reserved top byte.
    if (pagina.formato() == FormatoPagina::Rgb) return v & 0xFFFFFF;
    return corDaPaleta(paleta, static_cast<int32_t>(v));
}

}  // namespace tabulix
