// The figures on page memory: key pixels of each primitive (ends, edges,
// inclusivity), the viewport's origin and clip, XOR, fill patterns and their
// alignment, flood fill, and images.
#include "AmbienteGrafico.h"

#include <functional>

namespace tabulix {
namespace {

// One expected page pixel: coordinates in page space and the raw value that pixel() should return
// there.
struct PixelEsperado {
    int32_t x, y;
    uint32_t valor;
};

// Fixture that adds a checker for lists of expected pixels on top of the drawing environment's
// page access.
class PrimitivasGraficas : public AmbienteGrafico {
protected:
    // Uses EXPECT rather than ASSERT, so every wrong pixel in a list is reported, each tagged with
    // the case name and its coordinates.
    void confere(const std::vector<PixelEsperado>& pixels, const std::string& nome) {
        for (const PixelEsperado& p : pixels)
            EXPECT_EQ(pixel(p.x, p.y), p.valor) << nome << " at (" << p.x << ", " << p.y << ")";
    }
};

// One table-driven figure: a label for failure messages, a drawing callback that receives the
// library, and the pixels to check afterwards. std::function lets the generic lambdas in the
// tables convert.
struct CasoFigura {
    const char* nome;
    std::function<void(BibliotecaGrafica&)> desenha;
    std::vector<PixelEsperado> pixels;
};

// Drawing colour 15, fill colour 4 (solid), background 0.
TEST_F(PrimitivasGraficas, PixelsChaveDeCadaFigura) {
    // Ends of lines are inclusive: line(10,10,20,15) paints both (10,10) and (20,15) but not
    // (9,10) or (21,15). The putpixel case writes 0x1B and expects 0x0B back, so only the low four
    // bits reach the page. fillellipse fills up to x = 119 and outlines x = 120 in colour 15. For
    // bar3d, (11,21) and (25,20) hold fill colour 4, so the front face has no outline.
    const CasoFigura casos[] = {
        {"line", [](auto& g) { g.line(10, 10, 20, 15); },
         {{10, 10, 15}, {20, 15, 15}, {14, 12, 15}, {9, 10, 0}, {21, 15, 0}}},
        {"line backwards", [](auto& g) { g.line(20, 15, 10, 10); }, {{10, 10, 15}, {20, 15, 15}}},
        {"line of one pixel", [](auto& g) { g.line(7, 7, 7, 7); }, {{7, 7, 15}, {8, 7, 0}}},
        {"rectangle", [](auto& g) { g.rectangle(10, 10, 20, 20); },
         {{10, 10, 15}, {20, 10, 15}, {20, 20, 15}, {10, 20, 15}, {15, 10, 15}, {15, 15, 0}, {21, 10, 0}}},
        {"drawpoly is open", [](auto& g) { const Ponto p[] = {{10, 10}, {30, 10}, {30, 30}}; g.drawpoly(p); },
         {{10, 10, 15}, {30, 10, 15}, {30, 30, 15}, {20, 20, 0}}},
        {"bar is inclusive, no outline", [](auto& g) { g.bar(10, 10, 20, 20); },
         {{10, 10, 4}, {20, 20, 4}, {15, 15, 4}, {21, 20, 0}, {20, 21, 0}, {9, 10, 0}}},
        {"bar with corners swapped", [](auto& g) { g.bar(20, 20, 10, 10); }, {{10, 10, 4}, {20, 20, 4}}},
        {"circle", [](auto& g) { g.circle(100, 100, 10); },
         {{110, 100, 15}, {90, 100, 15}, {100, 90, 15}, {100, 110, 15}, {100, 100, 0}, {111, 100, 0}, {105, 105, 0}}},
        {"circle of radius 0", [](auto& g) { g.circle(50, 50, 0); }, {{50, 50, 15}, {51, 50, 0}}},
        {"arc 0-90", [](auto& g) { g.arc(100, 100, 0, 90, 10); },
         {{110, 100, 15}, {100, 90, 15}, {90, 100, 0}, {100, 110, 0}}},
        {"arc 270 to 90 crosses 0", [](auto& g) { g.arc(100, 100, 270, 90, 10); },
         {{110, 100, 15}, {100, 90, 15}, {100, 110, 15}, {90, 100, 0}}},
        {"arc 180 to 0 is the lower half", [](auto& g) { g.arc(100, 100, 180, 0, 10); },
         {{90, 100, 15}, {100, 110, 15}, {110, 100, 15}, {100, 90, 0}}},
        {"ellipse 0-90", [](auto& g) { g.ellipse(100, 100, 0, 90, 20, 10); },
         {{120, 100, 15}, {100, 90, 15}, {80, 100, 0}, {100, 110, 0}}},
        {"ellipse 0-360", [](auto& g) { g.ellipse(100, 100, 0, 360, 20, 10); },
         {{120, 100, 15}, {80, 100, 15}, {100, 90, 15}, {100, 110, 15}, {100, 100, 0}}},
        {"fillellipse", [](auto& g) { g.fillellipse(100, 100, 20, 10); },
         {{100, 100, 4}, {119, 100, 4}, {120, 100, 15}, {100, 110, 15}, {121, 100, 0}}},
        {"pieslice fills with the fill colour", [](auto& g) { g.pieslice(100, 100, 0, 90, 20); },
         {{108, 92, 4}, {100, 100, 15}, {120, 100, 15}, {100, 80, 15}, {92, 108, 0}, {92, 92, 0}}},
        {"sector fills with the fill colour", [](auto& g) { g.sector(100, 100, 90, 180, 20, 10); },
         {{92, 96, 4}, {80, 100, 15}, {100, 90, 15}, {108, 96, 0}}},
        {"fillpoly", [](auto& g) { const Ponto p[] = {{10, 10}, {50, 10}, {10, 50}}; g.fillpoly(p); },
         {{20, 20, 4}, {10, 10, 15}, {50, 10, 15}, {10, 50, 15}, {30, 30, 15}, {40, 40, 0}}},
        {"bar3d", [](auto& g) { g.bar3d(10, 20, 30, 40, 10, true); },
         {{20, 30, 4}, {11, 21, 4}, {10, 20, 15}, {20, 14, 15}, {40, 14, 15}, {40, 34, 15}, {30, 40, 15}, {35, 17, 15}, {25, 20, 4}}},  // no front outline
        {"bar3d without top", [](auto& g) { g.bar3d(10, 20, 30, 40, 10, false); }, {{40, 14, 0}, {20, 14, 0}}},
        {"putpixel", [](auto& g) { g.putpixel(3, 4, 0x1B); }, {{3, 4, 0x0B}}},
        {"outside the page", [](auto& g) { g.line(-100, 479, 2000, 479); g.putpixel(-1, 0, 5); },
         {{0, 479, 15}, {639, 479, 15}}},
    };
    // Each case calls abre() first; the black-background expectations rely on it giving a fresh
    // page for every case.
    for (const CasoFigura& c : casos) {
        abre();
        // Set after abre() for every case, because the bar, pie, sector, fillellipse, fillpoly and
        // bar3d expectations all use colour 4 for the interior.
        grafico.setfillstyle(1, 4);
        c.desenha(grafico);
        confere(c.pixels, c.nome);
    }
}

// Start angle 0 gives (100 + 10, 100) = (110, 100). End angle 135 gives 10 · cos 135° ≈ -7.07, so
// x = 100 - 7 = 93, and y = 100 - 7 = 93 because page y grows downward.
TEST_F(PrimitivasGraficas, CoordenadasDoArco) {
    abre();
    grafico.arc(100, 100, 0, 135, 10);
    EXPECT_EQ(grafico.getarccoords(), (CoordenadasArco{100, 100, 110, 100, 93, 93}));
    EXPECT_EQ(grafico.getx(), 110) << "the current position is the start point";
    // The centre is still updated to (50, 60) while the stored start and end points stay those of
    // the previous arc.
    grafico.arc(50, 60, -30, 400, 10);  // angles outside 0-360 keep their points
    EXPECT_EQ(grafico.getarccoords(), (CoordenadasArco{50, 60, 110, 100, 93, 93}));
    // The ellipse moves the stored centre to x = 7 but leaves the start point at 110, as the next
    // two checks expect.
    grafico.ellipse(7, 8, 0, 90, 5, 5);
    EXPECT_EQ(grafico.getarccoords().x, 7);
    EXPECT_EQ(grafico.getarccoords().xInicio, 110);
}

// Every case starts from moveto(5, 6), so an expected (5, 6) means the figure leaves the current
// position alone. sector ends at its start point: angle 90 with y radius 10 gives (100, 100 - 10)
// = (100, 90).
TEST_F(PrimitivasGraficas, PosicaoAtualDepoisDeCadaFigura) {
    struct Caso {
        const char* nome;
        void (*desenha)(BibliotecaGrafica&);
        int32_t x, y;
    };
    const Caso casos[] = {
        {"line", [](BibliotecaGrafica& g) { g.line(1, 2, 30, 40); }, 30, 40},
        {"rectangle", [](BibliotecaGrafica& g) { g.rectangle(1, 2, 30, 40); }, 30, 40},
        {"circle", [](BibliotecaGrafica& g) { g.circle(100, 100, 5); }, 5, 6},
        {"sector", [](BibliotecaGrafica& g) { g.sector(100, 100, 90, 180, 20, 10); }, 100, 90},
        {"bar", [](BibliotecaGrafica& g) { g.bar(1, 2, 30, 40); }, 5, 6},
        {"cleardevice", [](BibliotecaGrafica& g) { g.cleardevice(); }, 5, 6},
    };
    for (const Caso& c : casos) {
        abre();
        grafico.moveto(5, 6);
        c.desenha(grafico);
        EXPECT_EQ(grafico.getx(), c.x) << c.nome;
        EXPECT_EQ(grafico.gety(), c.y) << c.nome;
    }
}

// The line at viewport row 0 lands on page row 100. The clip keeps columns 100 to 200, both
// inclusive.
TEST_F(PrimitivasGraficas, ViewportComRecorteMoveAOrigemECorta) {
    abre();
    grafico.setviewport(100, 100, 200, 150, true);
    grafico.line(-50, 0, 300, 0);
    EXPECT_EQ(pixel(100, 100), 15u);
    EXPECT_EQ(pixel(200, 100), 15u) << "the clip's right edge is drawn";
    EXPECT_EQ(pixel(99, 100), 0u);
    EXPECT_EQ(pixel(201, 100), 0u);
    // The bar is drawn with the fixture's default fill, which this test expects to paint 15 up to
    // the clip's corner (200, 150).
    grafico.bar(0, 0, 500, 500);
    EXPECT_EQ(pixel(200, 150), 15u) << "the clip's bottom-right pixel";
    EXPECT_EQ(pixel(200, 151), 0u);
    // The viewport origin (100, 100) and the clip do not apply to putpixel or getpixel.
    grafico.putpixel(5, 5, 3);
    EXPECT_EQ(pixel(5, 5), 3u) << "pixel operations are in page coordinates";
    EXPECT_EQ(grafico.getpixel(5, 5), 3);
}

// After the second, unclipped viewport, line(0,0,5,0) lands on page (0,0), so the origin is not
// applied. getviewsettings still returns the stored rectangle and the false clip flag.
TEST_F(PrimitivasGraficas, ViewportSemRecorteDesfazOrigemERecorteAnteriores) {
    abre();
    grafico.setviewport(100, 100, 200, 200, true);
    grafico.setviewport(10, 10, 300, 300, false);
    grafico.line(0, 0, 5, 0);
    EXPECT_EQ(pixel(0, 0), 15u);
    EXPECT_EQ(pixel(100, 100), 0u);
    grafico.line(400, 400, 410, 400);
    EXPECT_EQ(pixel(410, 400), 15u) << "no clip is left";
    EXPECT_EQ(grafico.getviewsettings(), (ConfiguracaoViewport{10, 10, 300, 300, false}));
}

// The full-page bar paints everything, so after clearviewport the only colour-0 pixels are the
// cleared viewport, including its edges 100 and 200.
TEST_F(PrimitivasGraficas, ClearviewportLimpaExatamenteOViewport) {
    abre();
    grafico.bar(0, 0, 639, 479);
    grafico.setviewport(100, 100, 200, 200, true);
    grafico.clearviewport();
    EXPECT_EQ(caixa(0), (CaixaTinta{100, 100, 200, 200}));
    // cleardevice paints with the background colour, 2 here, over the whole page, and no colour-15
    // pixel is left.
    grafico.setbkcolor(2);
    grafico.setviewport(0, 0, 639, 479, false);
    grafico.cleardevice();
    EXPECT_EQ(caixa(2), (CaixaTinta{0, 0, 639, 479}));
    EXPECT_EQ(caixa(15), CaixaTinta{});
}

// Each figure is drawn twice in XOR mode. The page must change after the first pass and match the
// saved copy after the second, so both passes must touch the same pixels with the same colour.
TEST_F(PrimitivasGraficas, XorDuasVezesRestauraAPagina) {
    const std::vector<std::pair<const char*, std::function<void(BibliotecaGrafica&)>>> figuras = {
        {"line", [](auto& g) { g.line(3, 5, 200, 77); }},
        {"rectangle", [](auto& g) { g.rectangle(10, 10, 60, 40); }},
        {"thick rectangle", [](auto& g) { g.setlinestyle(0, 0, 3); g.rectangle(10, 10, 60, 40); }},
        {"drawpoly through one point twice",
         [](auto& g) { const Ponto p[] = {{10, 10}, {60, 60}, {10, 60}, {60, 10}, {10, 10}}; g.drawpoly(p); }},
        {"linerel", [](auto& g) { g.moveto(20, 20); g.linerel(30, 0); g.moveto(20, 20); }},
        {"closed chain of thick lineto",
         [](auto& g) {
             g.setlinestyle(0, 0, 3);
             g.moveto(10, 10);
             g.lineto(60, 10);
             g.lineto(60, 50);
             g.lineto(10, 10);
         }},
    };
    for (const auto& [nome, desenha] : figuras) {
        abre();
        // A patterned background means XOR is tested against a mix of colours, not only against
        // black.
        grafico.setfillstyle(8, 6);
        grafico.bar(0, 0, 100, 100);
        const std::vector<uint8_t> antes = copiaPagina();
        grafico.setwritemode(1);
        desenha(grafico);
        EXPECT_NE(copiaPagina(), antes) << nome;
        desenha(grafico);
        EXPECT_EQ(copiaPagina(), antes) << nome;
    }
}

// If a corner or a stamped thick-line pixel were XORed an even number of times, it would read 0
// instead of 5.
TEST_F(PrimitivasGraficas, XorPintaCadaPixelUmaVez) {
    abre();
    grafico.setwritemode(1);
    grafico.setcolor(5);
    grafico.rectangle(10, 10, 20, 20);  // corners belong to two sides
    grafico.setlinestyle(0, 0, 3);
    grafico.line(30, 30, 60, 40);  // a thick line stamps each pixel many times
    EXPECT_EQ(pixel(10, 10), 5u);
    EXPECT_EQ(pixel(20, 20), 5u);
    EXPECT_EQ(pixel(45, 35), 5u);
    EXPECT_EQ(pixel(45, 36), 5u);
}

// A chain of lines (lineto and linerel going on from where the last line
// ended) paints each joint once in XOR mode, as one drawpoly does, so none is
// left dark; in copy mode a later segment still paints over the joint.
TEST_F(PrimitivasGraficas, CadeiaDeLinhasPintaCadaJuntaUmaVez) {
    // All cases run in XOR mode. A joint painted by both segments would cancel back to 0, so the
    // expected 15 at (320,300), (30,10) and the others shows it was painted once. In the last
    // case, moveto breaks the chain, so (30,10) is painted by both lines and reads 0.
    const CasoFigura casos[] = {
        {"lineto chain", [](auto& g) { g.moveto(300, 300); g.lineto(320, 300); g.lineto(320, 320); },
         {{300, 300, 15}, {310, 300, 15}, {320, 300, 15}, {320, 310, 15}, {320, 320, 15}}},
        {"linerel chain", [](auto& g) { g.moveto(10, 10); g.linerel(20, 0); g.linerel(0, 20); g.linerel(-20, 0); },
         {{30, 10, 15}, {30, 30, 15}, {10, 30, 15}}},
        {"chain closed on its start", [](auto& g) { g.moveto(10, 10); g.lineto(30, 10); g.lineto(30, 30); g.lineto(10, 10); },
         {{10, 10, 15}, {30, 10, 15}, {30, 30, 15}, {20, 20, 15}}},
        {"line then lineto", [](auto& g) { g.line(50, 50, 70, 50); g.lineto(70, 70); }, {{70, 50, 15}}},
        {"thick chain", [](auto& g) { g.setlinestyle(0, 0, 3); g.moveto(100, 100); g.lineto(140, 100); g.lineto(140, 140); },
         {{139, 99, 15}, {140, 99, 15}, {141, 99, 15}, {139, 100, 15}, {140, 100, 15}, {141, 100, 15},
          {139, 101, 15}, {140, 101, 15}, {141, 101, 15}}},
        {"open drawpoly", [](auto& g) { const Ponto p[] = {{10, 10}, {30, 10}, {30, 30}}; g.drawpoly(p); },
         {{10, 10, 15}, {30, 10, 15}, {30, 30, 15}}},
        {"moveto starts a new figure", [](auto& g) { g.moveto(10, 10); g.lineto(30, 10); g.moveto(30, 10); g.lineto(30, 30); },
         {{30, 10, 0}, {30, 11, 15}}},
    };
    for (const CasoFigura& c : casos) {
        abre();
        grafico.setwritemode(1);
        c.desenha(grafico);
        confere(c.pixels, c.nome);
    }

    // In copy mode, the second segment's colour 4 overwrites the joint at (30,10) that the first
    // segment painted in colour 2.
    abre();
    grafico.setwritemode(0);
    grafico.setcolor(2);
    grafico.moveto(10, 10);
    grafico.lineto(30, 10);
    grafico.setcolor(4);
    grafico.lineto(30, 30);
    EXPECT_EQ(pixel(30, 10), 4u) << "copy mode";
}

TEST(FaixasDeCobertura, SemFaixasTiraOsPixelsDaOutra) {
    const std::vector<Faixa> faixas = {{1, 0, 9}, {1, 20, 29}, {2, 0, 9}, {4, 5, 5}};
    const std::vector<Faixa> fora = {{0, 0, 99}, {1, 3, 4}, {1, 8, 22}, {1, 25, 25}, {2, 0, 9}, {3, 0, 9}};
    EXPECT_EQ(semFaixas(faixas, fora),
              (std::vector<Faixa>{{1, 0, 2}, {1, 5, 7}, {1, 23, 24}, {1, 26, 29}, {4, 5, 5}}));
    EXPECT_EQ(semFaixas(faixas, {}), faixas);
    EXPECT_TRUE(semFaixas({}, fora).empty());
}

// Drawing the same circle twice in XOR mode would erase it; the expected 15 shows circles ignore
// the write mode.
TEST_F(PrimitivasGraficas, SoAsLinhasUsamXor) {
    abre();
    grafico.setwritemode(1);
    grafico.circle(50, 50, 10);
    grafico.circle(50, 50, 10);
    EXPECT_EQ(pixel(60, 50), 15u);
}

// 0x7F clears only bit 7 of row 0, so colour 12 lands where x % 8 == 0 and y % 8 == 0. The bar
// covers page 3..33 by 5..35, so the painted pixels run from (8,8) to (32,32).
TEST_F(PrimitivasGraficas, PadraoAlinhadoAPaginaComZeroNaCorEUmEmPreto) {
    abre();
    // Only the pixel at column 0, row 0 of each 8 x 8 cell has a 0 bit.
    grafico.setfillpattern({0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 12);
    grafico.setviewport(3, 5, 300, 300, true);  // the origin does not move the pattern
    grafico.bar(0, 0, 30, 30);
    confere({{8, 8, 12}, {16, 24, 12}, {9, 8, 0}, {8, 9, 0}}, "user pattern");
    EXPECT_EQ(caixa(12), (CaixaTinta{8, 8, 32, 32}));
}

// The bar from 8 to 31 starts on a cell boundary, so pattern row r and column c map to page (8 +
// c, 8 + r).
TEST_F(PrimitivasGraficas, PadroesPredefinidos) {
    struct Caso {
        int32_t padrao;
        std::vector<PixelEsperado> pixels;
    };
    const Caso casos[] = {
        {0, {{10, 10, 0}, {11, 11, 0}}},                   // EmptyFill: all black
        {1, {{10, 10, 9}, {11, 13, 9}}},                   // SolidFill
        {2, {{10, 8, 9}, {10, 9, 9}, {10, 10, 0}, {10, 11, 0}}},  // LineFill: rows 0 1 coloured, 2 3 black
        {3, {{15, 8, 9}, {7 + 8, 9, 0}, {14, 9, 9}}},      // ltSlashFill: row 0 FE, row 1 FD
    };
    for (const Caso& c : casos) {
        abre();
        grafico.setfillstyle(c.padrao, 9);
        grafico.bar(8, 8, 31, 31);
        confere(c.pixels, "pattern " + std::to_string(c.padrao));
    }
}

// In RGB mode the pattern's zero bits take the full 24-bit fill colour and its one bits write
// 0x000000. Row 2 of pattern 2 is the first black row.
TEST_F(PrimitivasGraficas, EmRgbOsBitsUmDoPadraoSaoPretos) {
    abre(1, 2, "RGB");
    grafico.setfillstyle(2, 0x123456);
    grafico.bar(0, 0, 7, 7);
    EXPECT_EQ(pixel(0, 0), 0x123456u);
    EXPECT_EQ(pixel(0, 2), 0x000000u);
    grafico.setcolor(0x0000FF);
    grafico.line(0, 20, 5, 20);
    EXPECT_EQ(pixel(3, 20), 0x0000FFu) << "red and blue keep their places";
}

// Style 4 uses the given 16-bit pattern with bit x deciding pixel x. 0xF0F0 has bits 0 to 3 clear,
// so the line starts with four blank pixels.
TEST_F(PrimitivasGraficas, EstilosDeLinha) {
    abre();
    grafico.setlinestyle(4, 0xF0F0, 1);
    grafico.line(0, 10, 31, 10);
    std::string visto;
    for (int x = 0; x < 32; ++x) visto += pixel(x, 10) != 0 ? '#' : '.';
    EXPECT_EQ(visto, "....####....####....####....####");
    grafico.setlinestyle(4, 0, 1);
    grafico.line(0, 20, 31, 20);
    // An all-zero pattern paints nothing, so the bottom of the colour-15 box stays at row 10 from
    // the first line.
    EXPECT_EQ(caixa(15).base, 10) << "pattern 0 draws nothing";
    // Thickness 3 widens a horizontal line to rows 99 to 101.
    grafico.setlinestyle(0, 0, 3);
    grafico.line(100, 100, 120, 100);
    EXPECT_EQ(pixel(110, 99), 15u);
    EXPECT_EQ(pixel(110, 101), 15u);
    EXPECT_EQ(pixel(110, 102), 0u);
}

// Dashes alternate on, off, on, … reading from bit 0 upward, starting with an on run that may be 0
// long. For example, 0xF0F0 has four clear low bits, giving on 0, off 4, on 4, off 4, on 4, off 0.
// 0x8000 gives on 0, off 15, on 1, off 0.
TEST(TracosDeLinha, PadraoDe16Bits) {
    struct Caso {
        uint16_t padrao;
        std::vector<int32_t> tracos;
    };
    const Caso casos[] = {
        {0xFFFF, {16, 0}},
        {0x00FF, {8, 8}},
        {0xF0F0, {0, 4, 4, 4, 4, 0}},
        {0x0000, {0, 16}},
        {0x0001, {1, 15}},
        {0x8000, {0, 15, 1, 0}},
        {0x0F0F, {4, 4, 4, 4}},
    };
    for (const Caso& c : casos) EXPECT_EQ(lineStyleToDashes(c.padrao), c.tracos) << std::hex << c.padrao;
}

// Diagonal sides touch only at corners, so a fill that stepped diagonally would leak out. The
// expected box 31..69 is exactly the diamond's interior.
TEST_F(PrimitivasGraficas, FloodfillNaoVazaPorBordasDiagonais) {
    abre();
    // A diamond of diagonal sides: 8-connected, so 4-connected filling stays inside.
    const Ponto losango[] = {{50, 30}, {70, 50}, {50, 70}, {30, 50}, {50, 30}};
    grafico.drawpoly(losango);
    grafico.setfillstyle(1, 4);
    grafico.floodfill(50, 50, 15);
    confere({{50, 50, 4}, {50, 32, 4}, {50, 30, 15}, {50, 29, 0}, {40, 35, 0}}, "diamond");
    EXPECT_EQ(caixa(4), (CaixaTinta{31, 31, 69, 69}));
}

// Pattern 9 writes colour 15, the border colour, inside the rectangle. The check walks the 29 × 29
// interior.
TEST_F(PrimitivasGraficas, FloodfillCalculaAAreaAntesDePintar) {
    abre();
    grafico.rectangle(10, 10, 40, 40);
    // The pattern paints the border's own colour inside: a fill that looked at
    // its own paint would stop at it.
    grafico.setfillstyle(9, 15);
    grafico.floodfill(20, 20, 15);
    const auto& padrao = PADROES_PREENCHIMENTO[9];
    for (int32_t y = 11; y < 40; ++y)
        for (int32_t x = 11; x < 40; ++x) {
            // Same rule as the user pattern: row y & 7 of the pattern, bit 7 - (x & 7). A zero bit
            // means colour 15 and a one bit means black. ASSERT stops at the first wrong pixel
            // instead of reporting hundreds.
            const bool cor = (padrao[static_cast<size_t>(y & 7)] >> (7 - (x & 7)) & 1) == 0;
            ASSERT_EQ(pixel(x, y), cor ? 15u : 0u) << x << "," << y;
        }
    EXPECT_EQ(pixel(41, 20), 0u);
}

// With no border in reach, the fill spreads until the clip stops it, covering page 100..150 in
// both directions.
TEST_F(PrimitivasGraficas, FloodfillDentroDoRecorteEComBordaNaSemente) {
    abre();
    grafico.setviewport(100, 100, 150, 150, true);
    grafico.setfillstyle(1, 2);
    grafico.floodfill(10, 10, 15);
    EXPECT_EQ(caixa(2), (CaixaTinta{100, 100, 150, 150}));
    grafico.putpixel(300, 300, 15);
    grafico.setviewport(0, 0, 639, 479, false);
    grafico.floodfill(300, 300, 15);
    EXPECT_EQ(pixel(301, 300), 0u) << "a seed on the border fills nothing";
}

// The image layout is width - 1, height - 1, then pixels row by row: 2 + 4 ints = 24 bytes. The
// seventh int keeps its -7, and a 3-int buffer gets the header plus the first pixel only.
TEST_F(PrimitivasGraficas, GetimageDePequenoRetangulo) {
    abre();
    grafico.putpixel(0, 0, 1);
    grafico.putpixel(1, 0, 2);
    grafico.putpixel(0, 1, 3);
    grafico.putpixel(1, 1, 4);
    EXPECT_EQ(BibliotecaGrafica::imagesize(0, 0, 1, 1), 24);
    std::vector<int32_t> buffer(7, -7);
    grafico.getimage(0, 0, 1, 1, buffer);
    EXPECT_EQ(buffer, (std::vector<int32_t>{1, 1, 1, 2, 3, 4, -7}));
    std::vector<int32_t> curto(3, -7);
    grafico.getimage(0, 0, 1, 1, curto);
    EXPECT_EQ(curto, (std::vector<int32_t>{1, 1, 1}));
}

// The header stores 5 - 10 = -5 and INT32_MAX - 0 without adding 1 or overflowing, and no pixel is
// written. putimage reads width -1 + 1 = 0 and paints nothing.
TEST_F(PrimitivasGraficas, ImagemDeLarguraNegativaNaoTemPixels) {
    abre();
    std::vector<int32_t> buffer(4, -7);
    grafico.getimage(10, 0, 5, INT32_MAX, buffer);
    EXPECT_EQ(buffer, (std::vector<int32_t>{-5, INT32_MAX, -7, -7}));
    const std::vector<int32_t> imagem = {-1, INT32_MAX, 9, 9};
    grafico.putimage(0, 0, imagem, 0);
    EXPECT_EQ(caixa(9), CaixaTinta{});
}

// (9 - 0 + 1) × (9 - 0 + 1) = 100 pixels, plus 2 header ints, × 4 = 408 bytes. Reversed corners
// give a width and height of -9 + 1 = -8, whose product 64 is used. Sizes too large for int32
// saturate to INT32_MAX.
TEST(TamanhoImagem, Casos) {
    EXPECT_EQ(BibliotecaGrafica::imagesize(0, 0, 9, 9), 408);
    EXPECT_EQ(BibliotecaGrafica::imagesize(9, 9, 0, 0), (64 + 2) * 4) << "(-8) x (-8)";
    EXPECT_EQ(BibliotecaGrafica::imagesize(5, 0, 3, 0), (1 + 2) * 4) << "|(-1) x 1|";
    EXPECT_EQ(BibliotecaGrafica::imagesize(0, 0, 100000, 100000), INT32_MAX);
}

// Runs once on the palette page and once on the RGB page. The RGB pixel 0x7F010203 has a non-zero
// top byte and must survive the round trip.
TEST_F(PrimitivasGraficas, PutimageDevolveOQueGetimageTirou) {
    for (const char* caminho : {"", "RGB"}) {
        abre(1, 2, caminho);
        grafico.setcolor(grafico.modoRgb() ? 0xA0B0C0 : 13);
        grafico.circle(20, 20, 8);
        grafico.putpixel(12, 12, grafico.modoRgb() ? 0x7F010203 : 6);
        // 21 × 21 pixels plus 2 header ints gives 443 ints.
        std::vector<int32_t> imagem(static_cast<size_t>(BibliotecaGrafica::imagesize(10, 10, 30, 30) / 4));
        grafico.getimage(10, 10, 30, 30, imagem);
        grafico.putimage(100, 50, imagem, 0);
        for (int32_t y = 0; y <= 20; ++y)
            for (int32_t x = 0; x <= 20; ++x) ASSERT_EQ(pixel(100 + x, 50 + y), pixel(10 + x, 10 + y)) << caminho;
        // XORing the image onto its own copy turns every pixel of the copy to 0.
        grafico.putimage(100, 50, imagem, 1);
        EXPECT_EQ(caixa(0), (CaixaTinta{0, 0, 639, 479}));
        EXPECT_EQ(pixel(112 - 10 + 10, 52), 0u);
    }
}

// The image is 4 × 2. At x = -2 its first two columns fall off the left, so page column 0 receives
// source column 2. At x = 637 its last column would land on 640 and is dropped.
TEST_F(PrimitivasGraficas, PutimageEmParteForaDaPagina) {
    abre();
    // A 4 x 2 image: row 0 = 1 2 3 4, row 1 = 5 6 7 8.
    const std::vector<int32_t> imagem = {3, 1, 1, 2, 3, 4, 5, 6, 7, 8};
    grafico.putimage(-2, 478, imagem, 0);
    EXPECT_EQ(pixel(0, 478), 3u);
    EXPECT_EQ(pixel(1, 478), 4u);
    EXPECT_EQ(pixel(0, 479), 7u);
    EXPECT_EQ(pixel(1, 479), 8u);
    EXPECT_EQ(pixel(2, 478), 0u);
    grafico.putimage(637, 0, imagem, 0);
    EXPECT_EQ(pixel(639, 0), 3u);
    EXPECT_EQ(pixel(639, 1), 7u);
    // A buffer shorter than its sizes say is read only to its end.
    const std::vector<int32_t> curto = {100, 100, 9, 9};
    grafico.putimage(10, 10, curto, 0);
    EXPECT_EQ(pixel(11, 10), 9u);
    EXPECT_EQ(pixel(12, 10), 0u);
}

// Coordinates and sizes near the int32 limits must not overflow or hang. The final pixel check
// confirms that the fills painted the visible part.
TEST_F(PrimitivasGraficas, FigurasEnormesCustamSoOQueSeVe) {
    abre();
    grafico.line(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    grafico.circle(320, 240, INT32_MAX);
    grafico.setlinestyle(0, 0, 1000000);
    grafico.line(-5000000, 10, 5000000, 10);
    grafico.fillellipse(0, 0, 2000000000, 2000000000);
    grafico.pieslice(0, 0, 10, 80, 2000000000);
    const Ponto p[] = {{INT32_MIN, 0}, {INT32_MAX, 5}, {0, INT32_MAX}};
    grafico.fillpoly(p);
    EXPECT_EQ(pixel(300, 300), 15u);
}

}  // namespace
}  // namespace tabulix
