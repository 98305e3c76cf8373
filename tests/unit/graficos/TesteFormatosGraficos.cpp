// The formats shared with the window: pixel addressing of both page formats
// (bottom-up, no padding, nibble order), the palette bytes, the shared state
// and the server parameter.
#include "graphics/FormatosGraficos.h"

#include <gtest/gtest.h>

#include <vector>

namespace tabulix {
namespace {

TEST(FormatosGraficos, PixelDe16CoresNoNibbleCerto) {
    // A 5 x 3 page: pixel (x, y) is number (2 - y) * 5 + x; even numbers in
    // the high nibble.
    struct Caso {
        int32_t x, y;
        size_t byte;
        uint8_t esperado;
    };
    const Caso casos[] = {
        {0, 2, 0, 0xA0},   // number 0: the first pixel of memory is the last row's first
        {1, 2, 0, 0x0A},   // number 1
        {4, 2, 2, 0xA0},   // number 4: rows are not padded to a byte
        {0, 1, 2, 0x0A},   // number 5 shares byte 2 with the row below's last pixel
        {4, 0, 7, 0xA0},   // number 14: the first row of the drawing lies at the end
        {3, 0, 6, 0x0A},   // number 13
    };
    for (const Caso& c : casos) {
        std::vector<uint8_t> memoria(bytesPagina(5, 3), 0);
        PaginaGrafica pagina(memoria, 5, 3, FormatoPagina::Cores16);
        pagina.escreve(c.x, c.y, 0x1A);
        EXPECT_EQ(memoria[c.byte], c.esperado) << c.x << "," << c.y;
        EXPECT_EQ(pagina.le(c.x, c.y), 0x0Au);
        size_t marcados = 0;
        for (uint8_t b : memoria) marcados += b != 0;
        EXPECT_EQ(marcados, 1u) << "only the pixel's own nibble changes";
    }
}

TEST(FormatosGraficos, PixelRgbEUmaPalavraBgr0) {
    std::vector<uint8_t> memoria(bytesPagina(3, 2), 0);
    PaginaGrafica pagina(memoria, 3, 2, FormatoPagina::Rgb);
    pagina.escreve(1, 0, 0x00123456);
    // (1, 0) is number (2 - 1 - 0) * 3 + 1 = 4: bytes 16-19, blue first.
    EXPECT_EQ(memoria[16], 0x56);
    EXPECT_EQ(memoria[17], 0x34);
    EXPECT_EQ(memoria[18], 0x12);
    EXPECT_EQ(memoria[19], 0x00);
    EXPECT_EQ(pagina.le(1, 0), 0x123456u);
}

TEST(FormatosGraficos, ForaDaPaginaNadaMudaELeZero) {
    for (FormatoPagina formato : {FormatoPagina::Cores16, FormatoPagina::Rgb}) {
        std::vector<uint8_t> memoria(bytesPagina(4, 4), 0);
        PaginaGrafica pagina(memoria, 4, 4, formato);
        for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 4}, {-5, 9}}) {
            pagina.escreve(x, y, 0xFFFFFFFF);
            pagina.combinaXor(x, y, 0xFFFFFFFF);
            EXPECT_EQ(pagina.le(x, y), 0u);
        }
        EXPECT_EQ(memoria, std::vector<uint8_t>(bytesPagina(4, 4), 0));
    }
}

TEST(FormatosGraficos, PaletaEmAzulVerdeVermelhoZero) {
    std::vector<uint8_t> bytes(BYTES_PALETA, 0xEE);
    std::span<uint8_t> paleta(bytes);
    gravaCorPaleta(paleta, 3, 0x0080FF);
    EXPECT_EQ((std::vector<uint8_t>{bytes[12], bytes[13], bytes[14], bytes[15]}),
              (std::vector<uint8_t>{0xFF, 0x80, 0x00, 0x00}));
    EXPECT_EQ(corDaPaleta(paleta, 3), 0x0080FFu);
    EXPECT_EQ(bytes[11], 0xEE);
    EXPECT_EQ(bytes[16], 0xEE);
    const std::vector<uint8_t> antes = bytes;
    gravaCorPaleta(paleta, 16, 0);
    gravaCorPaleta(paleta, -1, 0);
    EXPECT_EQ(bytes, antes) << "nothing outside the 16 entries";
    EXPECT_EQ(corDaPaleta(paleta, 16), 0u);
}

TEST(FormatosGraficos, CorMostradaPassaPelaPaletaEm16Cores) {
    std::vector<uint8_t> bytes(BYTES_PALETA, 0);
    std::span<uint8_t> paleta(bytes);
    gravaCorPaleta(paleta, 5, 0xABCDEF);
    std::vector<uint8_t> memoria(bytesPagina(2, 2), 0);
    PaginaGrafica indices(memoria, 2, 2, FormatoPagina::Cores16);
    indices.escreve(1, 1, 5);
    EXPECT_EQ(corMostrada(indices, paleta, 1, 1), 0xABCDEFu);
    PaginaGrafica rgb(memoria, 2, 2, FormatoPagina::Rgb);
    rgb.escreve(0, 0, 0xFF123456);
    EXPECT_EQ(corMostrada(rgb, paleta, 0, 0), 0x123456u);
}

TEST(FormatosGraficos, EstadoCompartilhadoComoUmNovoServidor) {
    const EstadoGraficoCompartilhado e;
    EXPECT_EQ(e.keyState, -1);
    EXPECT_EQ(e.visualPage, 0);
    EXPECT_EQ(offsetof(EstadoGraficoCompartilhado, mouseY), 4u);
    EXPECT_EQ(offsetof(EstadoGraficoCompartilhado, keyChar), 16u);
}

TEST(FormatosGraficos, ParametroDoServidor) {
    const uint32_t p = packServerParameter(1024, 768, OPCAO_RGB | OPCAO_MOSTRA_PAGINA_INVISIVEL);
    EXPECT_EQ(p & 0xFFF, 1024u);
    EXPECT_EQ(p >> 12 & 0xFFF, 768u);
    EXPECT_EQ(p >> 24, 9u);
    EXPECT_EQ(packServerParameter(4096 + 7, 4096 + 9, 0), 7u | 9u << 12) << "sizes modulo 4096";
}

TEST(FormatosGraficos, PalavrasDeOpcaoEmQualquerLugarDoCaminho) {
    struct Caso {
        const char* caminho;
        uint32_t opcoes;
    };
    const Caso casos[] = {
        {"", 0},
        {"C:\\RGB\\bgi", OPCAO_RGB},
        {"rgb", 0},  // case-sensitive
        {"FULL_SCREEN DISABLE_DEBUG", OPCAO_TELA_CHEIA | OPCAO_SEM_DEPURACAO},
        {"xSHOW_INVISIBLE_PAGEyRGB", OPCAO_MOSTRA_PAGINA_INVISIVEL | OPCAO_RGB},
    };
    for (const Caso& c : casos) EXPECT_EQ(opcoesDoCaminho(c.caminho), c.opcoes) << c.caminho;
}

}  // namespace
}  // namespace tabulix
