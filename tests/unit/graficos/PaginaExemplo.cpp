// A page of figures and text written as a PNG, to look at what a student
// would see. Run by hand:
//   testes_graficos --gtest_also_run_disabled_tests --gtest_filter='*PaginaExemplo*'
// writes /tmp/tabulix-pagina-exemplo.png.
#include "graphics/BibliotecaGrafica.h"
#include "graphics/JanelaGrafica.h"
#include "fontes/FonteFreeType.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

namespace tabulix {
namespace {

// Table-driven CRC-32 with the reflected polynomial 0xEDB88320, started and finished with all
// ones, as PNG asks for each chunk; the 256-entry table is built once, by the static lambda, on
// the first call.
uint32_t crc32(const std::string& bytes) {
    static const std::array<uint32_t, 256> tabela = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // Eight steps per entry: each shifts one bit out to the right and folds the polynomial
            // in when that bit was 1.
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    // One lookup per byte: the low byte of the running value XOR the input byte picks the entry,
    // and the rest of the value shifts down eight bits.
    for (unsigned char b : bytes) c = tabela[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Four bytes, most significant first, as PNG stores lengths, sizes and checksums: 640 becomes 00
// 00 02 80.
std::string bigEndian(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A PNG chunk: the length counts only the data, and the CRC covers the type and the data but not
// the length.
std::string bloco(const std::string& tipo, const std::string& dados) {
    return bigEndian(static_cast<uint32_t>(dados.size())) + tipo + dados + bigEndian(crc32(tipo + dados));
}

// A rectangle of the page, each pixel `escala` x `escala`, as RGB rows in a
// zlib stream of stored (uncompressed) blocks.
bool gravaPng(const std::string& caminho, const BibliotecaGrafica& g, RetanguloPagina area, int32_t escala) {
    const PaginaGrafica& pagina = g.pagina(0);
    // The area is inclusive, so {0, 0, 639, 479} at scale 1 is 640 x 480; {20, 225, 260, 300} at
    // scale 4 is 964 x 304.
    const int64_t largura = (area.direita - area.esquerda + 1) * escala, altura = (area.base - area.topo + 1) * escala;
    std::string cru;
    for (int64_t y = 0; y < altura; ++y) {
        // Every row starts with filter byte 0, so its pixels are stored as they are.
        cru += '\0';
        for (int64_t x = 0; x < largura; ++x) {
            // x / escala maps each output pixel back to a page pixel, so each page pixel repeats
            // escala times across and down; corMostrada turns a 16-colour index into its palette
            // colour.
            const uint32_t c = corMostrada(pagina, g.memoria().paleta, area.esquerda + x / escala, area.topo + y / escala);
            cru += static_cast<char>(c >> 16), cru += static_cast<char>(c >> 8), cru += static_cast<char>(c);
        }
    }
    // The zlib header: deflate with a 32 KiB window; 0x7801 is a multiple of 31, as the header
    // check requires.
    std::string zlib = "\x78\x01";
    // A stored block carries at most 65535 bytes, so the rows are cut into pieces of that size.
    for (size_t i = 0; i < cru.size(); i += 65535) {
        const size_t n = std::min<size_t>(65535, cru.size() - i);
        // 1 marks the last block; the other header bits stay 0, which means stored, not
        // compressed.
        zlib += static_cast<char>(i + n == cru.size() ? 1 : 0);
        // LEN, low byte first, then NLEN, its one's complement: 65535 gives FF FF 00 00.
        zlib += static_cast<char>(n), zlib += static_cast<char>(n >> 8);
        zlib += static_cast<char>(~n), zlib += static_cast<char>(~n >> 8);
        zlib += cru.substr(i, n);
    }
    // The Adler-32 of the uncompressed bytes ends the zlib stream, high half first.
    uint32_t a = 1, b = 0;
    for (unsigned char c : cru) a = (a + c) % 65521, b = (b + a) % 65521;
    zlib += bigEndian(b << 16 | a);
    // Bit depth 8, colour type 2 (RGB), then compression, filter and interlace, all 0.
    const std::string cabecalho = bigEndian(static_cast<uint32_t>(largura)) + bigEndian(static_cast<uint32_t>(altura)) + std::string("\x08\x02\x00\x00\x00", 5);
    std::ofstream saida(caminho, std::ios::binary);
    // The PNG signature, then IHDR, one IDAT holding the whole stream, and an empty IEND.
    saida << "\x89PNG\r\n\x1a\n" << bloco("IHDR", cabecalho) << bloco("IDAT", zlib) << bloco("IEND", "");
    // False when the file could not be opened or a write failed.
    return static_cast<bool>(saida);
}

// The DISABLED_ prefix keeps gtest from running it unless asked; FreeType draws real letters where
// the other tests use blocks.
TEST(PaginaExemplo, DISABLED_GravaPng) {
    JanelaSemTela janela;
    FonteFreeType fonte;
    BibliotecaGrafica g(janela, fonte);
    g.initgraph(0, 0, "");
    g.graphdefaults();
    g.setbkcolor(1);
    g.cleardevice();
    g.setcolor(14);
    g.rectangle(10, 10, 629, 469);
    g.setlinestyle(0, 0, 3);
    g.line(20, 440, 200, 300);
    g.setlinestyle(4, 0xF0F0, 1);
    g.line(20, 455, 300, 455);
    g.setlinestyle(0, 0, 1);
    g.setcolor(15);
    g.circle(100, 120, 60);
    g.setfillstyle(1, 4);
    g.pieslice(100, 120, 30, 120, 55);
    g.setfillstyle(8, 10);
    g.bar3d(220, 80, 300, 200, 20, true);
    g.setfillstyle(1, 13);
    g.fillellipse(420, 120, 70, 40);
    g.setcolor(11);
    g.arc(420, 120, 300, 60, 90);
    // The points are taken in star order, so the edges cross.
    const Ponto estrela[] = {{520, 250}, {560, 380}, {460, 300}, {580, 300}, {480, 380}};
    g.setcolor(15);
    g.setfillstyle(1, 12);
    g.fillpoly(estrela);
    g.setcolor(15);
    const char* nomes[] = {"Arial Black", "Times New Roman", "Courier New", "Verdana", "Old English"};
    for (int32_t f = 0; f < 5; ++f) {
        // The names are only the text printed; the font is picked by f, and the size is 14.
        g.settextstyle(f, 0, 14);
        g.outtextxy(30, 230 + 40 * f, std::string(nomes[f]) + ": A\xa2\x87\xc6o \x82 \xa0rvore");
    }
    g.setcolor(10);
    // Direction 1 draws the word vertically.
    g.settextstyle(3, 1, 10);
    g.outtextxy(600, 440, "Vertical");
    // The whole page at its own size, then the text and the figures, enlarged 4 and 3 times.
    ASSERT_TRUE(gravaPng("/tmp/tabulix-pagina-exemplo.png", g, {0, 0, 639, 479}, 1));
    ASSERT_TRUE(gravaPng("/tmp/tabulix-pagina-exemplo-texto.png", g, {20, 225, 260, 300}, 4));
    ASSERT_TRUE(gravaPng("/tmp/tabulix-pagina-exemplo-figuras.png", g, {30, 50, 330, 210}, 3));
}

}  // namespace
}  // namespace tabulix
