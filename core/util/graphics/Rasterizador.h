// The rasterizer of the graph library. Every figure is first computed as the
// set of pixels it covers (`Cobertura`, spans of rows in page coordinates),
// cut to the drawable rectangle, and only then painted, so that each pixel is
// painted once whatever the figure's overlaps (an XOR figure drawn twice
// restores the page).
//
// Outlines are traced with a pen: a thickness (a disc of that many pixels
// across is stamped at each pixel of the path) and a dash pattern counted in
// pixels along the path, restarted with each figure. Curves are the pixels of
// an ellipse's outline that lie in an angular range, taken counterclockwise
// (y grows downward, so the angle of (dx, dy) is measured with -dy).
//
// Work stays bounded by the drawable rectangle: figures far larger than the
// page, or lying outside it, cost only their visible part.
#pragma once

#include "graphics/FormatosGraficos.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tabulix {

struct Ponto {
    int64_t x = 0;
    int64_t y = 0;
    friend bool operator==(const Ponto&, const Ponto&) = default;
};

// Inclusive edges, page coordinates.
struct RetanguloPagina {
    int64_t esquerda = 0;
    int64_t topo = 0;
    int64_t direita = -1;
    int64_t base = -1;

    bool vazio() const { return direita < esquerda || base < topo; }
    bool contem(int64_t x, int64_t y) const { return x >= esquerda && x <= direita && y >= topo && y <= base; }
    RetanguloPagina ampliado(int64_t margem) const {
        return {esquerda - margem, topo - margem, direita + margem, base + margem};
    }
};

// Inclusive run of pixels x0..x1 of row y.
struct Faixa {
    int64_t y = 0;
    int64_t x0 = 0;
    int64_t x1 = 0;
    friend bool operator==(const Faixa&, const Faixa&) = default;
};

class Cobertura {
public:
    void ponto(int64_t x, int64_t y) { faixa(y, x, x); }
    void faixa(int64_t y, int64_t x0, int64_t x1) {
        if (x0 <= x1) faixas_.push_back({y, x0, x1});
    }
    void junta(const Cobertura& outra) { faixas_.insert(faixas_.end(), outra.faixas_.begin(), outra.faixas_.end()); }
    bool vazia() const { return faixas_.empty(); }

    // Sorted by row and column, each pixel in one span only, cut to the
    // rectangle.
    std::vector<Faixa> recortada(const RetanguloPagina& recorte) const;

private:
    std::vector<Faixa> faixas_;
};

// The pixels of `faixas` that are not in `fora`; both sorted by row and
// column with each pixel in one span only (as `recortada` gives them), and so
// is the result.
std::vector<Faixa> semFaixas(const std::vector<Faixa>& faixas, const std::vector<Faixa>& fora);

// Pens wider than this are drawn this wide: the stamp is done per pixel of
// the path, and no figure of a program needs a wider line than the page's
// sixteenth.
inline constexpr int32_t ESPESSURA_MAXIMA_CANETA = 256;

struct Caneta {
    int32_t espessura = 1;
    // Alternate lengths, in pixels, of dashes and gaps, starting with a dash;
    // empty for a solid pen.
    std::vector<int32_t> tracos;
};

// The dash array of a 16-bit line pattern: starting at bit 0, alternate runs
// of 1 bits (dashes, the first one possibly empty) and of 0 bits (gaps); after
// the last run of 1 bits, one closing gap makes the lengths add up to 16.
std::vector<int32_t> lineStyleToDashes(uint16_t padrao);

// An angular range: from `inicio` degrees, `varredura` degrees
// counterclockwise (360 or more: the whole turn).
struct ArcoAngular {
    double inicio = 0;
    double varredura = 360;
};

// Cosine and sine of a whole number of degrees, exact at the quarter turns.
double cosGraus(int64_t graus);
double senGraus(int64_t graus);

// Open polyline through the points (two points: one line with both ends).
void tracaLinhas(std::span<const Ponto> pontos, const Caneta& caneta, const RetanguloPagina& recorte,
                 Cobertura& cobertura);

// The outline of the ellipse of radii rx, ry around the centre, within the
// arc. (rx, 0) and (0, ry) of the centre are on the outline.
void tracaElipse(Ponto centro, int64_t rx, int64_t ry, const ArcoAngular& arco, const Caneta& caneta,
                 const RetanguloPagina& recorte, Cobertura& cobertura);

// The pixels inside the ellipse (outline included) that lie within the arc.
void preencheElipse(Ponto centro, int64_t rx, int64_t ry, const ArcoAngular& arco,
                    const RetanguloPagina& recorte, Cobertura& cobertura);

// The inside of the closed polygon by the even-odd rule: pixel (x, y) is
// inside when its centre is; the edges themselves are the outline's.
void preenchePoligono(std::span<const Ponto> pontos, const RetanguloPagina& recorte, Cobertura& cobertura);

// The 4-connected area around `semente` whose pixels differ from the border
// value in the bits of `mascara`, inside the rectangle; empty when the seed
// itself is a border pixel or lies outside.
Cobertura areaInundacao(const PaginaGrafica& pagina, Ponto semente, uint32_t borda, uint32_t mascara,
                        const RetanguloPagina& recorte);

// How covered pixels are painted: one colour, or an 8x8 pattern aligned to
// page coordinates (row y & 7, bit 7 - (x & 7)) whose 0 bits take the colour
// and 1 bits black; stored or XORed into the page.
enum class ModoEscrita { Copia, Xor };

struct Tinta {
    uint32_t cor = 0;
    const std::array<uint8_t, 8>* padrao = nullptr;
    ModoEscrita modo = ModoEscrita::Copia;
};

void pinta(PaginaGrafica& pagina, const std::vector<Faixa>& faixas, const Tinta& tinta);

}  // namespace tabulix
