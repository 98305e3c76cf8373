// Coverage of lines, ellipses, arcs, polygons and flood fills; painting.
#include "graphics/Rasterizador.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tabulix {

// Painting relies on every pixel belonging to one span only. Rows outside the clip are dropped,
// columns are trimmed, and spans are sorted by row then x0. Overlapping or touching spans of a row
// are merged: 2..4 with 5..9 gives 2..9, and 2..8 with 3..4 gives 2..8.
std::vector<Faixa> Cobertura::recortada(const RetanguloPagina& recorte) const {
    std::vector<Faixa> cortadas;
    cortadas.reserve(faixas_.size());
    for (Faixa f : faixas_) {
        if (f.y < recorte.topo || f.y > recorte.base) continue;
        f.x0 = std::max(f.x0, recorte.esquerda);
        f.x1 = std::min(f.x1, recorte.direita);
        if (f.x0 <= f.x1) cortadas.push_back(f);
    }
    std::sort(cortadas.begin(), cortadas.end(),
              [](const Faixa& a, const Faixa& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    std::vector<Faixa> juntas;
    for (const Faixa& f : cortadas) {
        if (!juntas.empty() && juntas.back().y == f.y && f.x0 <= juntas.back().x1 + 1) {
            juntas.back().x1 = std::max(juntas.back().x1, f.x1);
            continue;
        }
        juntas.push_back(f);
    }
    return juntas;
}

// This is a single merge walk, because both lists are sorted and j only moves forward. For
// example, row 3 with span 0..10, minus 2..3 and 6..6, leaves 0..1, 4..5 and 7..10.
std::vector<Faixa> semFaixas(const std::vector<Faixa>& faixas, const std::vector<Faixa>& fora) {
    std::vector<Faixa> resto;
    resto.reserve(faixas.size());
    auto antes = [](const Faixa& a, const Faixa& b) { return a.y != b.y ? a.y < b.y : a.x1 < b.x0; };
    size_t j = 0;
    for (Faixa f : faixas) {
        // The spans of `fora` that end left of f, or on earlier rows, cut nothing of it or of what follows.
        while (j < fora.size() && antes(fora[j], f)) ++j;
        // The loop does not advance j, since the same fora span may also cut the next span of f's
        // row.
        for (size_t k = j; k < fora.size() && fora[k].y == f.y && fora[k].x0 <= f.x1; ++k) {
            // The piece of f left of the cutting span is kept, and f continues from just past that
            // span.
            if (fora[k].x0 > f.x0) resto.push_back({f.y, f.x0, fora[k].x0 - 1});
            f.x0 = std::max(f.x0, fora[k].x1 + 1);
            if (f.x0 > f.x1) break;
        }
        if (f.x0 <= f.x1) resto.push_back(f);
    }
    return resto;
}

// For example, 0x00FF gives {8, 8}. 0xFF00 gives {0, 8, 8, 0}: an empty first dash, eight gap
// bits, eight dash bits, and an empty closing gap. 0 gives {0, 16}.
std::vector<int32_t> lineStyleToDashes(uint16_t padrao) {
    std::vector<int32_t> tracos;
    int32_t bit = 0;
    while (bit < 16) {
        int32_t traco = 0;
        while (bit < 16 && (padrao >> bit & 1) != 0) ++traco, ++bit;
        tracos.push_back(traco);
        // Once no 1 bit remains, the rest of the 16 bits is a single gap.
        if ((padrao >> bit) == 0) {
            tracos.push_back(16 - bit);
            break;
        }
        int32_t intervalo = 0;
        while (bit < 16 && (padrao >> bit & 1) == 0) ++intervalo, ++bit;
        tracos.push_back(intervalo);
    }
    return tracos;
}

double cosGraus(int64_t graus) {
    // The angle is normalised into 0..359 so negative angles also reach the exact cases; the
    // default branch needs no normalising, because cos has period 360 degrees.
    switch (((graus % 360) + 360) % 360) {
    case 0: return 1;
    case 90: case 270: return 0;
    case 180: return -1;
    default: return std::cos(static_cast<double>(graus % 360) * std::numbers::pi / 180);
    }
}

double senGraus(int64_t graus) {
    // As in cosGraus, the angle is normalised so -90 gives exactly -1.
    switch (((graus % 360) + 360) % 360) {
    case 0: case 180: return 0;
    case 90: return 1;
    case 270: return -1;
    default: return std::sin(static_cast<double>(graus % 360) * std::numbers::pi / 180);
    }
}

namespace {

// Which pixels along a path the pen's dashes cover.
class Tracejado {
public:
    // Each length becomes that many flags, with even positions as dashes: {3, 2} gives
    // on,on,on,off,off, so step 7 reads index 2 and is on. An empty list leaves ligado_ empty,
    // which means a solid pen. A non-empty list whose lengths are all zero or negative sets nada_,
    // which draws nothing.
    explicit Tracejado(const std::vector<int32_t>& tracos) {
        if (tracos.empty()) return;
        for (size_t i = 0; i < tracos.size(); ++i)
            ligado_.insert(ligado_.end(), static_cast<size_t>(std::max(tracos[i], 0)), i % 2 == 0);
        if (ligado_.empty()) nada_ = true;
    }
    bool cobre(int64_t passo) const {
        if (nada_) return false;
        if (ligado_.empty()) return true;
        // Steps are never negative: path steps start at 0 and ellipse steps are vector indices.
        return ligado_[static_cast<size_t>(passo % static_cast<int64_t>(ligado_.size()))];
    }

private:
    std::vector<bool> ligado_;
    bool nada_ = false;
};

// The rows of a disc `espessura` pixels across, as offsets from its pixel.
class Carimbo {
public:
    // Odd widths centre the disc on the pixel. Even widths shift the centre half a pixel toward +x
    // and +y (c = 1), so the test checks distance from (0.5, 0.5) in doubled units. For w = 3, the
    // corner gives 4 + 4 = 8 <= 9, so the stamp is a full 3x3 block. For w = 2, it is a 2x2 block.
    explicit Carimbo(int32_t espessura) {
        const int64_t w = std::clamp(espessura, 1, ESPESSURA_MAXIMA_CANETA);
        // The margem is the farthest offset of the stamp. Callers widen the area by it so that
        // path pixels just outside the clip still stamp into it.
        margem_ = w / 2;
        const int64_t c = w % 2 == 0 ? 1 : 0;
        for (int64_t dy = -(w - 1) / 2; dy <= w / 2; ++dy) {
            int64_t menor = 1, maior = 0;
            for (int64_t dx = -(w - 1) / 2; dx <= w / 2; ++dx) {
                if ((2 * dx - c) * (2 * dx - c) + (2 * dy - c) * (2 * dy - c) > w * w) continue;
                menor = std::min(menor, dx);
                maior = std::max(maior, dx);
            }
            // A row with no pixel keeps menor = 1 > maior = 0 and is skipped.
            if (menor <= maior) linhas_.push_back({dy, menor, maior});
        }
    }
    int64_t margem() const { return margem_; }
    void aplica(int64_t x, int64_t y, Cobertura& cobertura) const {
        for (const Faixa& l : linhas_) cobertura.faixa(y + l.y, x + l.x0, x + l.x1);
    }

private:
    std::vector<Faixa> linhas_;
    int64_t margem_ = 0;
};

// floor(a / b) for b > 0.
int64_t divisaoPiso(int64_t a, int64_t b) {
    // For example, -7 / 2 gives -(8 / 2) = -4, the floor of -3.5, where C++ division would give
    // -3.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Offset along the minor axis at step k of a line n steps long that moves
// `menor` along that axis: k * menor / n rounded half up.
int64_t deslocamentoMenor(int64_t k, int64_t menor, int64_t n) {
    constexpr int64_t LIMITE_EXATO = int64_t{1} << 30;
    // (2k·menor + n) / 2n equals k·menor/n + 1/2. Since k <= n < 2^30, 2·k·menor stays below 2^61,
    // within int64. Example: k = 1, menor = 1, n = 2 gives 4/4 = 1, so a half rounds up. Larger
    // values fall back to long double.
    if (n < LIMITE_EXATO && menor < LIMITE_EXATO) return divisaoPiso(2 * k * menor + n, 2 * n);
    return static_cast<int64_t>(std::floor(static_cast<long double>(k) * menor / n + 0.5L));
}

// Visits the pixels of a path with their step numbers along it.
template <typename Visita>
void percorreLinhas(std::span<const Ponto> pontos, const RetanguloPagina& area, Visita visita) {
    // One point alone is a segment of no length.
    const size_t segmentos = pontos.size() < 2 ? pontos.size() : pontos.size() - 1;
    // The step count runs across all segments, so the dash pattern continues through the vertices.
    int64_t passo = 0;
    for (size_t i = 0; i < segmentos; ++i) {
        const Ponto a = pontos[i];
        // With a single point, b is a itself, and one pixel is visited.
        const Ponto b = pontos[std::min(i + 1, pontos.size() - 1)];
        const int64_t ddx = b.x - a.x, ddy = b.y - a.y;
        const int64_t adx = ddx < 0 ? -ddx : ddx, ady = ddy < 0 ? -ddy : ddy;
        const int64_t n = std::max(adx, ady);
        // A zero-length segment after the first adds nothing; the first is kept so that a lone
        // point still gets its pixel.
        if (n == 0 && i > 0) continue;
        const int64_t sx = ddx < 0 ? -1 : 1, sy = ddy < 0 ? -1 : 1;
        // Ties go to the x axis.
        const bool eixoX = adx >= ady;
        // Only the steps whose major coordinate lies in the area.
        const int64_t inicio = eixoX ? a.x : a.y, s = eixoX ? sx : sy;
        const int64_t menorArea = eixoX ? area.esquerda : area.topo, maiorArea = eixoX ? area.direita : area.base;
        // The k range is cut to where the major coordinate lies inside the area. For example, a.x
        // = -100 with s = +1 and area 0..639 gives k 100..739, which is then capped at n. The
        // minor axis is trimmed later by recortada.
        int64_t kMin = s > 0 ? menorArea - inicio : inicio - maiorArea;
        int64_t kMax = s > 0 ? maiorArea - inicio : inicio - menorArea;
        // Segments after the first start at k = 1, since their k = 0 pixel is the previous
        // segment's end.
        kMin = std::max<int64_t>(kMin, i == 0 ? 0 : 1);
        kMax = std::min(kMax, n);
        for (int64_t k = kMin; k <= kMax; ++k) {
            const int64_t m = n == 0 ? 0 : deslocamentoMenor(k, eixoX ? ady : adx, n);
            const Ponto p = eixoX ? Ponto{a.x + k * sx, a.y + m * sy} : Ponto{a.x + m * sx, a.y + k * sy};
            // Segment 0 gets steps 0..n; segment 1 then gets n+1..2n, with no gap or repeat.
            visita(p, passo + k - (i == 0 ? 0 : 1));
        }
        passo += i == 0 ? n + 1 : n;
    }
}

// Half the width of row dy of the ellipse, -1 outside it. A pixel is inside
// when its centre lies in the ellipse of radii rx + 1/2 and ry + 1/2, which
// for a circle is the classic midpoint rule: no lone pixel at the ends.
int64_t meiaLargura(int64_t rx, int64_t ry, int64_t dy) {
    // For example, rx = ry = 2 and dy = 2 give t = 0.8, then 2.5 · 0.6 = 1.5, which floors to 1,
    // so the top row spans -1..1. dy = 0 gives 2.
    if (dy < -ry || dy > ry) return -1;
    const long double t = static_cast<long double>(dy) / (ry + 0.5L);
    return static_cast<int64_t>(std::floor((rx + 0.5L) * std::sqrt(std::max(0.0L, 1 - t * t))));
}

double anguloPonto(int64_t dx, int64_t dy, int64_t rx, int64_t ry) {
    // Scaling by the other radius gives the ellipse's parametric angle: the point (rx·cos θ,
    // -ry·sin θ) yields θ. This matches the points pontoRadial puts at the arc's ends. A zero
    // radius falls back to the plain angle.
    double a = rx > 0 && ry > 0 ? std::atan2(static_cast<double>(-dy) * static_cast<double>(rx),
                                             static_cast<double>(dx) * static_cast<double>(ry))
                                : std::atan2(static_cast<double>(-dy), static_cast<double>(dx));
    a = a * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
}

// How far counterclockwise from the arc's start the angle lies, in [0, 360).
double distanciaAngular(double angulo, const ArcoAngular& arco) {
    // For example, angle 10 from a start of 350 gives fmod(-340) = -340, which becomes 20.
    double d = std::fmod(angulo - arco.inicio, 360.0);
    return d < 0 ? d + 360 : d;
}

bool dentroArco(double angulo, const ArcoAngular& arco) {
    // The small tolerance lets the end angle itself count despite rounding.
    constexpr double FOLGA = 1e-9;
    return arco.varredura >= 360 || distanciaAngular(angulo, arco) <= arco.varredura + FOLGA;
}

}  // namespace

void tracaLinhas(std::span<const Ponto> pontos, const Caneta& caneta, const RetanguloPagina& recorte,
                 Cobertura& cobertura) {
    if (pontos.empty()) return;
    const Tracejado tracejado(caneta.tracos);
    const Carimbo carimbo(caneta.espessura);
    // The area is widened by the stamp margin. Each path pixel in the area is stamped if the dash
    // covers its step.
    percorreLinhas(pontos, recorte.ampliado(carimbo.margem()), [&](Ponto p, int64_t passo) {
        if (tracejado.cobre(passo)) carimbo.aplica(p.x, p.y, cobertura);
    });
}

void tracaElipse(Ponto centro, int64_t rx, int64_t ry, const ArcoAngular& arco, const Caneta& caneta,
                 const RetanguloPagina& recorte, Cobertura& cobertura) {
    // Negative radii draw the same ellipse as positive ones.
    rx = rx < 0 ? -rx : rx;
    ry = ry < 0 ? -ry : ry;
    const Carimbo carimbo(caneta.espessura);
    const RetanguloPagina area = recorte.ampliado(carimbo.margem());
    struct PontoArco {
        double distancia;
        Ponto p;
    };
    std::vector<PontoArco> pontos;
    // Only rows that can reach the widened area are scanned, so huge ellipses cost only their
    // visible rows.
    const int64_t dyMin = std::max(-ry, area.topo - centro.y), dyMax = std::min(ry, area.base - centro.y);
    for (int64_t dy = dyMin; dy <= dyMax; ++dy) {
        const int64_t hw = meiaLargura(rx, ry, dy);
        const int64_t vizinhas = std::min(meiaLargura(rx, ry, dy - 1), meiaLargura(rx, ry, dy + 1));
        // The outline of a row runs from just past the narrower neighbouring row's half width to
        // this row's half width, which leaves no gaps on steep parts. For rx = ry = 2: row 0 has
        // hw = 2 and neighbours 2, so only dx = ±2. Row 2 has hw = 1, while row 3 is outside (-1),
        // so interior is 0 and the row spans -1..1.
        const int64_t interior = std::min(vizinhas + 1, hw);
        // The right run interior..hw and its mirror -hw..-interior.
        for (int lado : {1, -1}) {
            int64_t a = lado > 0 ? interior : -hw, b = lado > 0 ? hw : -interior;
            if (lado < 0 && interior == 0) b = -1;  // the column dx = 0 belongs to the right run
            a = std::max(a, area.esquerda - centro.x);
            b = std::min(b, area.direita - centro.x);
            for (int64_t dx = a; dx <= b; ++dx) {
                const double angulo = anguloPonto(dx, dy, rx, ry);
                if (dentroArco(angulo, arco))
                    pontos.push_back({distanciaAngular(angulo, arco), {centro.x + dx, centro.y + dy}});
            }
        }
    }
    const Tracejado tracejado(caneta.tracos);
    // Dashes must follow the curve, so points are ordered by angular distance from the arc's
    // start. The stable sort keeps scan order for ties. A solid pen needs no order.
    if (!caneta.tracos.empty())
        std::stable_sort(pontos.begin(), pontos.end(),
                         [](const PontoArco& a, const PontoArco& b) { return a.distancia < b.distancia; });
    for (size_t i = 0; i < pontos.size(); ++i)
        if (tracejado.cobre(static_cast<int64_t>(i))) carimbo.aplica(pontos[i].p.x, pontos[i].p.y, cobertura);
}

void preencheElipse(Ponto centro, int64_t rx, int64_t ry, const ArcoAngular& arco,
                    const RetanguloPagina& recorte, Cobertura& cobertura) {
    rx = rx < 0 ? -rx : rx;
    ry = ry < 0 ? -ry : ry;
    // Unlike the outline, the fill uses the clip itself, with no pen margin.
    const int64_t dyMin = std::max(-ry, recorte.topo - centro.y), dyMax = std::min(ry, recorte.base - centro.y);
    for (int64_t dy = dyMin; dy <= dyMax; ++dy) {
        const int64_t hw = meiaLargura(rx, ry, dy);
        const int64_t a = std::max(-hw, recorte.esquerda - centro.x), b = std::min(hw, recorte.direita - centro.x);
        // A full turn takes the whole row in one span; a partial arc tests each pixel's angle.
        if (arco.varredura >= 360) {
            cobertura.faixa(centro.y + dy, centro.x + a, centro.x + b);
            continue;
        }
        for (int64_t dx = a; dx <= b; ++dx) {
            // The centre has no angle of its own and is always included.
            if ((dx == 0 && dy == 0) || dentroArco(anguloPonto(dx, dy, rx, ry), arco))
                cobertura.ponto(centro.x + dx, centro.y + dy);
        }
    }
}

void preenchePoligono(std::span<const Ponto> pontos, const RetanguloPagina& recorte, Cobertura& cobertura) {
    // Fewer than three points enclose nothing.
    if (pontos.size() < 3) return;
    int64_t yMin = pontos[0].y, yMax = pontos[0].y;
    for (const Ponto& p : pontos) yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    yMin = std::max(yMin, recorte.topo);
    yMax = std::min(yMax, recorte.base);
    std::vector<long double> cortes;
    for (int64_t y = yMin; y <= yMax; ++y) {
        cortes.clear();
        for (size_t i = 0; i < pontos.size(); ++i) {
            const Ponto a = pontos[i], b = pontos[(i + 1) % pontos.size()];
            if (a.y == b.y) continue;
            // Edges are counted half-open, on [min y, max y), so a vertex shared by two edges is
            // crossed once. Horizontal edges are skipped, since they never cross a row.
            if (y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
            cortes.push_back(a.x + static_cast<long double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(cortes.begin(), cortes.end());
        // Sorted crossings are paired by the even-odd rule. Columns run from ceil(left) to
        // ceil(right) - 1: crossings 2.0 and 5.0 give 2..4, and 2.3 and 5.7 give 3..5.
        for (size_t i = 0; i + 1 < cortes.size(); i += 2) {
            const long double esquerda = std::max<long double>(std::ceil(cortes[i]), recorte.esquerda);
            const long double direita = std::min<long double>(std::ceil(cortes[i + 1]) - 1, recorte.direita);
            if (esquerda <= direita)
                cobertura.faixa(y, static_cast<int64_t>(esquerda), static_cast<int64_t>(direita));
        }
    }
}

Cobertura areaInundacao(const PaginaGrafica& pagina, Ponto semente, uint32_t borda, uint32_t mascara,
                        const RetanguloPagina& recorteFigura) {
    Cobertura area;
    // Intersecting the clip with the page bounds keeps every pagina.le read on the page and sizes
    // visto.
    const RetanguloPagina recorte{std::max<int64_t>(recorteFigura.esquerda, 0), std::max<int64_t>(recorteFigura.topo, 0),
                                  std::min<int64_t>(recorteFigura.direita, pagina.largura() - 1),
                                  std::min<int64_t>(recorteFigura.base, pagina.altura() - 1)};
    if (recorte.vazio() || !recorte.contem(semente.x, semente.y)) return area;
    const auto ehBorda = [&](int64_t x, int64_t y) { return (pagina.le(x, y) & mascara) == (borda & mascara); };
    if (ehBorda(semente.x, semente.y)) return area;
    const int64_t largura = recorte.direita - recorte.esquerda + 1;
    const int64_t altura = recorte.base - recorte.topo + 1;
    // There is one flag per pixel of the clipped rectangle, so memory grows with the clip area.
    std::vector<uint8_t> visto(static_cast<size_t>(largura * altura), 0);
    const auto indice = [&](int64_t x, int64_t y) {
        return static_cast<size_t>((y - recorte.topo) * largura + (x - recorte.esquerda));
    };
    // An explicit stack replaces recursion, so a large area cannot exhaust the call stack. Pixels
    // are marked when pushed, so each one is pushed at most once.
    std::vector<Ponto> pendentes{semente};
    visto[indice(semente.x, semente.y)] = 1;
    while (!pendentes.empty()) {
        const Ponto p = pendentes.back();
        pendentes.pop_back();
        const Ponto vizinhos[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (const Ponto& v : vizinhos) {
            if (!recorte.contem(v.x, v.y) || visto[indice(v.x, v.y)] != 0 || ehBorda(v.x, v.y)) continue;
            visto[indice(v.x, v.y)] = 1;
            pendentes.push_back(v);
        }
    }
    // The marked pixels are turned into spans, one per run of each row.
    for (int64_t y = recorte.topo; y <= recorte.base; ++y) {
        int64_t x = recorte.esquerda;
        while (x <= recorte.direita) {
            if (visto[indice(x, y)] == 0) {
                ++x;
                continue;
            }
            const int64_t inicio = x;
            while (x <= recorte.direita && visto[indice(x, y)] != 0) ++x;
            area.faixa(y, inicio, x - 1);
        }
    }
    return area;
}

void pinta(PaginaGrafica& pagina, const std::vector<Faixa>& faixas, const Tinta& tinta) {
    for (const Faixa& f : faixas) {
        for (int64_t x = f.x0; x <= f.x1; ++x) {
            uint32_t cor = tinta.cor;
            // Pattern bits are read at page coordinates, so adjacent fills line up. A set bit
            // paints 0 instead of the colour.
            if (tinta.padrao != nullptr && ((*tinta.padrao)[static_cast<size_t>(f.y & 7)] >> (7 - (x & 7)) & 1) != 0)
                cor = 0;
            if (tinta.modo == ModoEscrita::Xor)
                pagina.combinaXor(x, f.y, cor);
            else
                pagina.escreve(x, f.y, cor);
        }
    }
}

}  // namespace tabulix
