// The figures, pixels and images of the graph library: each figure's
// coverage is computed, cut to the drawable rectangle, then painted once.
#include "graphics/BibliotecaGrafica.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tabulix {

namespace {

// Converting a double outside the range of int64_t is undefined behaviour, so the value is clamped
// first; std::trunc then rounds toward zero, so 3.9 gives 3 and -2.7 gives -2.
int64_t truncado(double valor) {
    constexpr double LIMITE = 1e15;  // far outside any page, and exact in a double
    return static_cast<int64_t>(std::trunc(std::clamp(valor, -LIMITE, LIMITE)));
}

// The point of angle `graus` on the ellipse, each coordinate truncated as a
// whole.
Ponto pontoRadial(int32_t x, int32_t y, int32_t graus, int32_t rx, int32_t ry) {
    // The y offset is subtracted because page y grows downward. For example, angle 90 with ry = 10
    // at (0, 0) gives (0, -10), and cosGraus(90) is exactly 0, so x stays 0.
    return {truncado(x + rx * cosGraus(graus)), truncado(y - ry * senGraus(graus))};
}

}  // namespace

// The coverage is cut to recorte() and sorted into single-owner spans by recortada, then painted
// with the current colour, no pattern, and the given mode on the active page.
void BibliotecaGrafica::pintaTraco(const Cobertura& cobertura, ModoEscrita modo) {
    pinta(paginas_[paginaAtiva_], cobertura.recortada(recorte()), Tinta{valorCor(cor_), nullptr, modo});
}

// Fills always use the fill colour and the fill pattern and are stored with Copia, whatever the
// XOR setting.
void BibliotecaGrafica::pintaPreenchimento(const Cobertura& cobertura) {
    pinta(paginas_[paginaAtiva_], cobertura.recortada(recorte()),
          Tinta{valorCor(preenchimento_.cor), &padraoPreenchimento(), ModoEscrita::Copia});
}

// Only rows inside both the area and the clip are generated; recortada then trims the columns to
// the clip as well.
void BibliotecaGrafica::pintaFundo(const RetanguloPagina& area) {
    const RetanguloPagina r = recorte();
    Cobertura cobertura;
    for (int64_t y = std::max(area.topo, r.topo); y <= std::min(area.base, r.base); ++y)
        cobertura.faixa(y, area.esquerda, area.direita);
    pinta(paginas_[paginaAtiva_], cobertura.recortada(r), Tinta{valorFundo_, nullptr, ModoEscrita::Copia});
}

// The whole polyline goes into one coverage, so a vertex shared by two segments is painted once;
// in XOR mode it is not toggled back.
void BibliotecaGrafica::tracaSegmentos(std::span<const Ponto> pontos, ModoEscrita modo) {
    Cobertura cobertura;
    tracaLinhas(pontos, caneta(), recorte(), cobertura);
    pintaTraco(cobertura, modo);
}

void BibliotecaGrafica::line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!inicializado()) return;
    // Clearing the chain means this segment subtracts nothing that earlier lineto calls drew.
    cadeia_ = {};
    tracaSegmentoCadeia(x1, y1, x2, y2);
}

void BibliotecaGrafica::lineto(int32_t x, int32_t y) {
    if (!inicializado()) return;
    tracaSegmentoCadeia(posicaoX_, posicaoY_, x, y);
}

// In XOR mode a chain of segments must not toggle the same pixel twice. A segment that continues a
// chain on the same page therefore drops the pixels of the previous segment (their shared joint)
// and of the chain's first segment (where a closed chain meets its start) before painting. Both
// are sorted, non-overlapping span lists from recortada, which semFaixas requires.
void BibliotecaGrafica::tracaSegmentoCadeia(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const Ponto pontos[] = {naPagina(x1, y1), naPagina(x2, y2)};
    Cobertura cobertura;
    tracaLinhas(pontos, caneta(), recorte(), cobertura);
    std::vector<Faixa> faixas = cobertura.recortada(recorte());
    const bool continua = cadeia_.pagina == paginaAtiva_;
    const Tinta tinta{valorCor(cor_), nullptr, modoXor_ ? ModoEscrita::Xor : ModoEscrita::Copia};
    if (continua && modoXor_)
        pinta(paginas_[paginaAtiva_], semFaixas(semFaixas(faixas, cadeia_.anterior), cadeia_.primeiro), tinta);
    else
        pinta(paginas_[paginaAtiva_], faixas, tinta);
    // When the chain does not continue, a new chain state is built for the active page from this
    // segment, before anterior is overwritten below.
    if (!continua) cadeia_ = {paginaAtiva_, faixas, {}};
    // Whatever happened above, the next segment must subtract exactly these spans.
    cadeia_.anterior = std::move(faixas);
    posicaoX_ = x2;
    posicaoY_ = y2;
    atualizaSeVisivel();
}

void BibliotecaGrafica::rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!inicializado()) return;
    // The first corner is repeated so the outline closes. All four sides share one coverage, so
    // each corner pixel is painted once even in XOR mode.
    const Ponto pontos[] = {naPagina(x1, y1), naPagina(x2, y1), naPagina(x2, y2), naPagina(x1, y2), naPagina(x1, y1)};
    tracaSegmentos(pontos, modoXor_ ? ModoEscrita::Xor : ModoEscrita::Copia);
    moveto(x2, y2);
}

void BibliotecaGrafica::drawpoly(std::span<const Ponto> pontos) {
    if (!inicializado() || pontos.empty()) return;
    std::vector<Ponto> naPaginaPontos;
    // The points are not closed automatically; only the given path is drawn.
    for (const Ponto& p : pontos) naPaginaPontos.push_back(naPagina(p.x, p.y));
    tracaSegmentos(naPaginaPontos, modoXor_ ? ModoEscrita::Xor : ModoEscrita::Copia);
}

void BibliotecaGrafica::circle(int32_t x, int32_t y, int32_t raio) {
    if (!inicializado()) return;
    Cobertura cobertura;
    // A default ArcoAngular has a 360-degree sweep, so the full outline is drawn. Circles ignore
    // the XOR setting.
    tracaElipse(naPagina(x, y), raio, raio, ArcoAngular{}, caneta(), recorte(), cobertura);
    pintaTraco(cobertura, ModoEscrita::Copia);
    atualizaSeVisivel();
}

void BibliotecaGrafica::arc(int32_t x, int32_t y, int32_t inicio, int32_t fim, int32_t raio) {
    if (!inicializado()) return;
    const Ponto partida = pontoRadial(x, y, inicio, raio, raio);
    // The current position becomes the arc's start point, even when nothing is drawn.
    moveto(static_cast<int32_t>(partida.x), static_cast<int32_t>(partida.y));
    arco_.x = x;
    arco_.y = y;
    // The start and end points in arco_ are updated only for angles in 0..360; other angles leave
    // the earlier values. Here only the offset is truncated: x = 10 and offset -0.5 give 10, where
    // pontoRadial gives 9.
    if (inicio >= 0 && inicio <= 360) {
        arco_.xInicio = static_cast<int32_t>(x + truncado(raio * cosGraus(inicio)));
        arco_.yInicio = static_cast<int32_t>(y - truncado(raio * senGraus(inicio)));
    }
    if (fim >= 0 && fim <= 360) {
        arco_.xFim = static_cast<int32_t>(x + truncado(raio * cosGraus(fim)));
        arco_.yFim = static_cast<int32_t>(y - truncado(raio * senGraus(fim)));
    }
    // Counterclockwise from the start: an end below the start goes on across
    // 0 degrees to it.
    int64_t varredura = static_cast<int64_t>(fim) - inicio;
    // For example, inicio 300 and fim 30 give -270, which becomes 90, so the arc runs from 300
    // through 0 to 30. Inicio 360 and fim 0 give 360, the whole circle.
    if (varredura < 0) varredura = 360 - (-varredura % 360);
    // Equal angles give a sweep of 0 and draw nothing.
    if (varredura > 0) {
        Cobertura cobertura;
        tracaElipse(naPagina(x, y), raio, raio, ArcoAngular{static_cast<double>(inicio % 360), static_cast<double>(varredura)},
                    caneta(), recorte(), cobertura);
        pintaTraco(cobertura, ModoEscrita::Copia);
    }
    atualizaSeVisivel();
}

// From the start angle counterclockwise to the end angle; equal angles (as
// directions) give the whole turn.
ArcoAngular BibliotecaGrafica::arcoFechado(int32_t inicio, int32_t fim) const {
    // Here equal angles mean a whole turn, unlike arc. For example, 350 to 10 gives (-340 % 360 +
    // 360) % 360 = 20, and 30 to 30 gives 0, which is turned into 360.
    const int64_t varredura = ((static_cast<int64_t>(fim) - inicio) % 360 + 360) % 360;
    return ArcoAngular{static_cast<double>(inicio % 360), varredura == 0 ? 360.0 : static_cast<double>(varredura)};
}

void BibliotecaGrafica::ellipse(int32_t x, int32_t y, int32_t inicio, int32_t fim, int32_t rx, int32_t ry) {
    if (!inicializado()) return;
    // Only the centre is recorded here; the endpoint fields keep their earlier values.
    arco_.x = x;
    arco_.y = y;
    Cobertura cobertura;
    tracaElipse(naPagina(x, y), rx, ry, arcoFechado(inicio, fim), caneta(), recorte(), cobertura);
    pintaTraco(cobertura, ModoEscrita::Copia);
    atualizaSeVisivel();
}

// The interior is painted first and the outline over it, so the outline keeps the pen colour. The
// arc and both radii share one coverage, so the centre and the joints are painted once.
void BibliotecaGrafica::desenhaSetor(int32_t x, int32_t y, int32_t inicio, int32_t fim, int32_t rx, int32_t ry) {
    const ArcoAngular arco = arcoFechado(inicio, fim);
    const Ponto centro = naPagina(x, y);
    Cobertura interior;
    preencheElipse(centro, rx, ry, arco, recorte(), interior);
    pintaPreenchimento(interior);
    Cobertura contorno;
    tracaElipse(centro, rx, ry, arco, caneta(), recorte(), contorno);
    const Ponto a = pontoRadial(x, y, inicio, rx, ry), b = pontoRadial(x, y, fim, rx, ry);
    const Ponto raios[] = {naPagina(a.x, a.y), centro, naPagina(b.x, b.y)};
    tracaLinhas(raios, caneta(), recorte(), contorno);
    pintaTraco(contorno, ModoEscrita::Copia);
    atualizaSeVisivel();
}

void BibliotecaGrafica::pieslice(int32_t x, int32_t y, int32_t inicio, int32_t fim, int32_t raio) {
    if (!inicializado()) return;
    desenhaSetor(x, y, inicio, fim, raio, raio);
}

void BibliotecaGrafica::sector(int32_t x, int32_t y, int32_t inicio, int32_t fim, int32_t rx, int32_t ry) {
    if (!inicializado()) return;
    const Ponto partida = pontoRadial(x, y, inicio, rx, ry);
    // Unlike pieslice, sector moves the current position to the arc's start.
    moveto(static_cast<int32_t>(partida.x), static_cast<int32_t>(partida.y));
    desenhaSetor(x, y, inicio, fim, rx, ry);
}

void BibliotecaGrafica::fillellipse(int32_t x, int32_t y, int32_t rx, int32_t ry) {
    if (!inicializado()) return;
    Cobertura interior;
    // The interior comes first, then the outline drawn over it.
    preencheElipse(naPagina(x, y), rx, ry, ArcoAngular{}, recorte(), interior);
    pintaPreenchimento(interior);
    Cobertura contorno;
    tracaElipse(naPagina(x, y), rx, ry, ArcoAngular{}, caneta(), recorte(), contorno);
    pintaTraco(contorno, ModoEscrita::Copia);
    atualizaSeVisivel();
}

void BibliotecaGrafica::fillpoly(std::span<const Ponto> pontos) {
    if (!inicializado() || pontos.empty()) return;
    std::vector<Ponto> fechado;
    for (const Ponto& p : pontos) fechado.push_back(naPagina(p.x, p.y));
    Cobertura interior;
    // The fill closes the polygon implicitly, since preenchePoligono wraps from the last point to
    // the first.
    preenchePoligono(fechado, recorte(), interior);
    pintaPreenchimento(interior);
    // tracaLinhas draws an open path, so the first point is appended to close the outline. This is
    // done after the fill, which needs no repeated point.
    fechado.push_back(fechado.front());
    tracaSegmentos(fechado, ModoEscrita::Copia);
    atualizaSeVisivel();
}

void BibliotecaGrafica::bar(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!inicializado()) return;
    // Corners may come in any order; min and max put them in order. Only the fill is painted, with
    // no outline.
    const Ponto a = naPagina(std::min(x1, x2), std::min(y1, y2)), b = naPagina(std::max(x1, x2), std::max(y1, y2));
    const RetanguloPagina r = recorte();
    Cobertura cobertura;
    // Rows are limited to the clip here, and columns by recortada in pintaFundo's counterpart
    // pintaPreenchimento.
    for (int64_t y = std::max(a.y, r.topo); y <= std::min(b.y, r.base); ++y) cobertura.faixa(y, a.x, b.x);
    pintaPreenchimento(cobertura);
    atualizaSeVisivel();
}

void BibliotecaGrafica::bar3d(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t profundidade, bool topo) {
    if (!inicializado()) return;
    bar(x1, y1, x2, y2);
    // Without the top flag only the front face is drawn.
    if (!topo) return;
    // The receding edges rise by three fifths of the depth in integer arithmetic: depth 10 gives
    // 6, depth 7 gives 4.
    const int64_t d = static_cast<int64_t>(profundidade) * 3 / 5;
    const int64_t p = profundidade;
    moveto(x1, y1);
    // The path runs from the front top-left to the back top-left, along the back top edge, down
    // the back right edge, and back to the front bottom-right. The second path joins the back
    // top-right corner to the front top-right corner.
    const Ponto lados[] = {naPagina(x1, y1), naPagina(x1 + p, y1 - d), naPagina(x2 + p, y1 - d),
                           naPagina(x2 + p, y2 - d), naPagina(x2, y2)};
    const Ponto aresta[] = {naPagina(x2 + p, y1 - d), naPagina(x2, y1)};
    Cobertura cobertura;
    tracaLinhas(lados, caneta(), recorte(), cobertura);
    tracaLinhas(aresta, caneta(), recorte(), cobertura);
    pintaTraco(cobertura, ModoEscrita::Copia);
    moveto(static_cast<int32_t>(x2 + p), static_cast<int32_t>(y1 - d));
    atualizaSeVisivel();
}

void BibliotecaGrafica::floodfill(int32_t x, int32_t y, int32_t borda) {
    if (!inicializado()) return;
    // Border comparison uses only the low 24 bits in RGB mode and only the low 4 bits otherwise.
    const uint32_t mascara = rgb_ ? 0xFFFFFF : 0x0F;
    pintaPreenchimento(areaInundacao(paginas_[paginaAtiva_], naPagina(x, y), valorCor(borda), mascara, recorte()));
    atualizaSeVisivel();
}

void BibliotecaGrafica::cleardevice() {
    if (!inicializado()) return;
    // The whole logical page is mapped through naPagina, but pintaFundo still limits the painting
    // to recorte().
    const Ponto a = naPagina(0, 0), b = naPagina(largura_, altura_);
    pintaFundo({a.x, a.y, b.x, b.y});
    atualizaSeVisivel();
}

void BibliotecaGrafica::clearviewport() {
    if (!inicializado()) return;
    // The viewport corners are used directly as page coordinates, without naPagina.
    pintaFundo({viewport_.x1, viewport_.y1, viewport_.x2, viewport_.y2});
    atualizaSeVisivel();
}

void BibliotecaGrafica::putpixel(int32_t x, int32_t y, int32_t cor) {
    if (!inicializado()) return;
    // The coordinates and the value go straight to the page, with no naPagina mapping, no valorCor
    // conversion and no clip.
    paginas_[paginaAtiva_].escreve(x, y, static_cast<uint32_t>(cor));
    atualizaSeVisivel();
}

int32_t BibliotecaGrafica::getpixel(int32_t x, int32_t y) const {
    if (!inicializado()) return 0;
    return static_cast<int32_t>(paginas_[paginaAtiva_].le(x, y));
}

int32_t BibliotecaGrafica::imagesize(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Reversed corners on one axis make the product negative, and its absolute value is taken.
    const int64_t pixels = (static_cast<int64_t>(x2) - x1 + 1) * (static_cast<int64_t>(y2) - y1 + 1);
    // There are two header ints plus one int per pixel, at 4 bytes each. For example, 0..9 by 0..4
    // gives (50 + 2) * 4 = 208 bytes.
    const int64_t bytes = ((pixels < 0 ? -pixels : pixels) + 2) * 4;
    return static_cast<int32_t>(std::min<int64_t>(bytes, std::numeric_limits<int32_t>::max()));
}

void BibliotecaGrafica::getimage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::span<int32_t> destino) const {
    // The header holds the differences x2 - x1 and y2 - y1, not the counts; putimage loops
    // 0..value inclusive to match.
    const int32_t cabecalho[] = {static_cast<int32_t>(static_cast<int64_t>(x2) - x1),
                                 static_cast<int32_t>(static_cast<int64_t>(y2) - y1)};
    size_t i = 0;
    // Copying stops as soon as destino is full, so a short buffer gets a truncated image rather
    // than an overrun.
    for (; i < 2 && i < destino.size(); ++i) destino[i] = cabecalho[i];
    if (x2 < x1) return;  // no pixel in a row
    for (int64_t y = y1; y <= y2 && i < destino.size(); ++y)
        for (int64_t x = x1; x <= x2 && i < destino.size(); ++x)
            destino[i++] = getpixel(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

void BibliotecaGrafica::putimage(int32_t x, int32_t y, std::span<const int32_t> imagem, int32_t operacao) {
    if (!inicializado() || imagem.size() < 2) return;
    PaginaGrafica& pagina = paginas_[paginaAtiva_];
    const int64_t largura = imagem[0], altura = imagem[1];
    if (largura < 0 || altura < 0) return;
    size_t i = 2;
    // With inclusive bounds, the image is (largura + 1) by (altura + 1) pixels; reading stops
    // early if the data runs out.
    for (int64_t j = 0; j <= altura && i < imagem.size(); ++j) {
        for (int64_t k = 0; k <= largura && i < imagem.size(); ++k) {
            const uint32_t valor = static_cast<uint32_t>(imagem[i++]);
            // Operation 0 stores the value; any other value XORs it.
            if (operacao == 0)
                pagina.escreve(x + k, y + j, valor);
            else
                pagina.combinaXor(x + k, y + j, valor);
        }
    }
    atualizaSeVisivel();
}

}  // namespace tabulix
