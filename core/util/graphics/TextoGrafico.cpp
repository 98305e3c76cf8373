// Text of the graph library: the characters of the program's text, the cell
// of the requested height, the reference point of the justification, and
// vertical text as the horizontal text turned a quarter counterclockwise.
#include "graphics/BibliotecaGrafica.h"

#include "comum/PaginasCodigo.h"

#include <algorithm>
#include <cmath>

namespace tabulix {

void BibliotecaGrafica::settextstyle(int32_t fonte, int32_t direcao, int32_t tamanho) {
    if (!inicializado()) return;
    texto_.fonte = fonte;
    texto_.direcao = direcao;
    texto_.tamanho = tamanho;
}

void BibliotecaGrafica::settextjustify(int32_t horizontal, int32_t vertical) {
    if (!inicializado()) return;
    texto_.horizontal = horizontal;
    texto_.vertical = vertical;
}

void BibliotecaGrafica::setusercharsize(int32_t multX, int32_t divX, int32_t multY, int32_t divY) {
    if (!inicializado() || divX == 0 || divY == 0) return;
    fatorHorizontalTexto_ = static_cast<double>(multX) / divX;
    fatorVerticalTexto_ = static_cast<double>(multY) / divY;
}

int32_t BibliotecaGrafica::installuserfont(std::string_view face) {
    faces_.emplace_back(face);
    return static_cast<int32_t>(faces_.size()) - 1;
}

// The program's text is in the console page; the characters it shows are
// those of the same bytes moved to the system's page (1252), as every string
// literal was typed.
std::u32string BibliotecaGrafica::caracteres(std::string_view texto) const {
    std::u32string resultado;
    resultado.reserve(texto.size());
    for (const char c : texto) resultado.push_back(unicodeDe1252(byte850Para1252(static_cast<uint8_t>(c))));
    return resultado;
}

const std::string& BibliotecaGrafica::faceAtual() const {
    const bool existe = texto_.fonte >= 0 && static_cast<size_t>(texto_.fonte) < faces_.size();
    return faces_[existe ? static_cast<size_t>(texto_.fonte) : 0];
}

int32_t BibliotecaGrafica::alturaCelula() const {
    const double altura = std::trunc((static_cast<double>(texto_.tamanho) + 10) * fatorVerticalTexto_);
    return static_cast<int32_t>(std::clamp(altura, 1.0, static_cast<double>(ALTURA_MAXIMA_TEXTO)));
}

BibliotecaGrafica::Medida BibliotecaGrafica::mede(const std::u32string& texto) {
    const int32_t altura = alturaCelula();
    Medida medida{0, fonte_.metricas(faceAtual(), altura)};
    for (const char32_t c : texto) medida.largura += fonte_.avanco(faceAtual(), altura, c);
    return medida;
}

int32_t BibliotecaGrafica::textwidth(std::string_view texto) {
    if (!inicializado()) return -1;
    return mede(caracteres(texto)).largura;
}

int32_t BibliotecaGrafica::textheight(std::string_view texto) {
    if (!inicializado()) return -1;
    return mede(caracteres(texto)).face.altura;
}

void BibliotecaGrafica::outtext(std::string_view texto) {
    outtextxy(posicaoX_, posicaoY_, texto);
}

void BibliotecaGrafica::outtextxy(int32_t x, int32_t y, std::string_view texto) {
    if (!inicializado()) return;
    moveto(x, y);
    const std::u32string cadeia = caracteres(texto);
    const Medida medida = mede(cadeia);
    // The reference point's place in the text: along it (left, centre,
    // right) and across the cell (bottom, centre, top).
    const int64_t aoLongo = texto_.horizontal == 1 ? medida.largura / 2 : texto_.horizontal == 2 ? medida.largura : 0;
    const int64_t atraves = texto_.vertical == 0 ? medida.face.altura : texto_.vertical == 1 ? medida.face.altura / 2 : 0;
    const bool vertical = texto_.direcao == 1;
    const Ponto referencia = naPagina(x, y);

    // Text coordinates (u along the text, v down the cell) to the page.
    const auto naTela = [&](int64_t u, int64_t v) {
        return vertical ? Ponto{referencia.x + v, referencia.y - u} : Ponto{referencia.x + u, referencia.y + v};
    };
    const RetanguloPagina area = recorte();
    const int64_t h = medida.face.altura;
    Cobertura cobertura;
    int64_t caneta = 0;
    for (const char32_t c : cadeia) {
        const int64_t avanco = fonte_.avanco(faceAtual(), medida.face.altura, c);
        // A glyph stays within a cell's height of its own cell; one wholly
        // outside the drawable rectangle is not rendered.
        const Ponto a = naTela(caneta - aoLongo - h, -atraves - h), b = naTela(caneta - aoLongo + avanco + h, 2 * h - atraves);
        const RetanguloPagina caixa{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        caneta += avanco;
        if (caixa.direita < area.esquerda || caixa.esquerda > area.direita || caixa.base < area.topo || caixa.topo > area.base)
            continue;
        const Glifo g = fonte_.glifo(faceAtual(), medida.face.altura, c);
        for (int32_t linha = 0; linha < g.altura; ++linha) {
            for (int32_t coluna = 0; coluna < g.largura; ++coluna) {
                if (!g.tinta(coluna, linha)) continue;
                const Ponto p = naTela(caneta - avanco + g.esquerda + coluna - aoLongo,
                                       int64_t{medida.face.ascendente} - g.topo + linha - atraves);
                if (area.contem(p.x, p.y)) cobertura.ponto(p.x, p.y);
            }
        }
    }
    pintaTraco(cobertura, ModoEscrita::Copia);
    if (texto_.horizontal == 0 && !vertical)
        moveto(static_cast<int32_t>(static_cast<int64_t>(x) + medida.largura), y);
    atualizaSeVisivel();
}

}  // namespace tabulix
