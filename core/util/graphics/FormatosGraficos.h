// The memory that the graph library shares with the graphics window, in the
// window's own formats, and the facts both sides read about it.
//
// Pages: width x height pixels, bottom-up (row 0 of the drawing lies at the
// end of the memory), no row padding. Pixel (x, y) is number
// (height - 1 - y) * width + x. In 16-colour mode a pixel is 4 bits, a palette
// index: byte number / 2 holds it, in the high nibble when the number is even
// and in the low nibble when it is odd. In RGB mode a pixel is a little-endian
// 32-bit word 0x00RRGGBB (bytes blue, green, red, reserved). Each page's
// memory is width x height x 4 bytes in both modes.
//
// Palette: 64 bytes, 16 entries of blue, green, red, 0; entry n is the colour
// that palette index n shows.
//
// Shared state: six little-endian 32-bit integers (`EstadoGraficoCompartilhado`).
//
// Server parameter: one 32-bit word, width in bits 0-11, height in bits 12-23,
// option flags in bits 24-27.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tabulix {

// The option words of `initgraph`, found anywhere in its path text, and the
// flags they set.
enum OpcaoGrafica : uint32_t {
    OPCAO_RGB = 1,
    OPCAO_TELA_CHEIA = 2,
    OPCAO_SEM_DEPURACAO = 4,
    OPCAO_MOSTRA_PAGINA_INVISIVEL = 8,
};

struct PalavraOpcao {
    std::string_view palavra;
    OpcaoGrafica opcao;
};

inline constexpr std::array<PalavraOpcao, 4> PALAVRAS_OPCAO = {{
    {"RGB", OPCAO_RGB},
    {"FULL_SCREEN", OPCAO_TELA_CHEIA},
    {"DISABLE_DEBUG", OPCAO_SEM_DEPURACAO},
    {"SHOW_INVISIBLE_PAGE", OPCAO_MOSTRA_PAGINA_INVISIVEL},
}};

// The flags of the option words the text holds (case-sensitive substrings).
uint32_t opcoesDoCaminho(std::string_view caminho);

// The server parameter word: the sizes are taken modulo 4096.
uint32_t packServerParameter(int32_t largura, int32_t altura, uint32_t opcoes);

// Pages larger than this cannot travel in the server parameter's 12 bits.
inline constexpr int32_t LADO_MAXIMO_PAGINA = 4095;

inline constexpr size_t BYTES_PIXEL_RESERVADOS = 4;
inline size_t bytesPagina(int32_t largura, int32_t altura) {
    return static_cast<size_t>(largura) * static_cast<size_t>(altura) * BYTES_PIXEL_RESERVADOS;
}

// The shared state structure. The mouse fields and keyState are kept for the
// format: keys travel in the key queue (FilaTeclas.h), and keyState stays -1.
// keyChar carries the window's break request to the program.
struct EstadoGraficoCompartilhado {
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    int32_t mouseButtons = 0;
    int32_t keyState = -1;
    int32_t keyChar = 0;  // CARACTERE_INTERRUPCAO: a break request waits
    int32_t visualPage = 0;
};
static_assert(sizeof(EstadoGraficoCompartilhado) == 24);
static_assert(offsetof(EstadoGraficoCompartilhado, keyState) == 12);
static_assert(offsetof(EstadoGraficoCompartilhado, visualPage) == 20);

// The character that a break request (Ctrl+C or the close button) leaves in
// keyChar.
inline constexpr int32_t CARACTERE_INTERRUPCAO = 3;

inline constexpr int32_t CORES_PALETA = 16;
inline constexpr size_t BYTES_PALETA = CORES_PALETA * 4;

// Colours 0-15 as the palette starts, 0xRRGGBB.
inline constexpr std::array<uint32_t, CORES_PALETA> PALETA_PADRAO = {
    0x000000, 0x000080, 0x008000, 0x0080FF, 0x800000, 0x800080, 0x804000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xC00000, 0xFF0080, 0xFFFF00, 0xFFFFFF,
};

// Entry `indice` (0-15) of the 64-byte shared palette, as 0xRRGGBB, and its
// writing; other indexes read 0 and write nothing.
uint32_t corDaPaleta(std::span<const uint8_t> paleta, int32_t indice);
void gravaCorPaleta(std::span<uint8_t> paleta, int32_t indice, uint32_t rgb);

enum class FormatoPagina { Cores16, Rgb };

// One page of pixels over memory owned by the window side. Pixels outside the
// page are never touched and read as 0.
class PaginaGrafica {
public:
    PaginaGrafica() = default;
    PaginaGrafica(std::span<uint8_t> memoria, int32_t largura, int32_t altura, FormatoPagina formato);

    int32_t largura() const { return largura_; }
    int32_t altura() const { return altura_; }
    FormatoPagina formato() const { return formato_; }
    bool dentro(int64_t x, int64_t y) const {
        return x >= 0 && y >= 0 && x < largura_ && y < altura_;
    }

    // The stored pixel: the palette index, or the 32-bit word in RGB mode.
    uint32_t le(int64_t x, int64_t y) const;
    // Stores the value (its low four bits in 16-colour mode).
    void escreve(int64_t x, int64_t y, uint32_t valor);
    // XORs the value into the pixel (its low four bits in 16-colour mode).
    void combinaXor(int64_t x, int64_t y, uint32_t valor);
    // Fills every pixel of the page with the value.
    void preenche(uint32_t valor);

private:
    size_t numero(int64_t x, int64_t y) const {
        return static_cast<size_t>(altura_ - 1 - y) * static_cast<size_t>(largura_) + static_cast<size_t>(x);
    }

    std::span<uint8_t> memoria_;
    int32_t largura_ = 0;
    int32_t altura_ = 0;
    FormatoPagina formato_ = FormatoPagina::Cores16;
};

// The colour a window shows for pixel (x, y) of the page: the palette's entry
// for the index in 16-colour mode, the word's colour in RGB mode (0xRRGGBB).
uint32_t corMostrada(const PaginaGrafica& pagina, std::span<const uint8_t> paleta,
                     int64_t x, int64_t y);

}  // namespace tabulix
