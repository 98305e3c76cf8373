// The graph library: the drawing state of a process and every operation of
// the classic graph interface, drawing into the pages of a graphics window
// (`JanelaGrafica`) with its own rasterizer and glyphs from a `FonteGlifos`.
// It knows nothing of the machine; the machine's graphics instructions call it.
//
// State and lifecycle: not initialised (mode -1) until `initgraph` opens a
// window, again after `closegraph` or a failed `initgraph`. Colours, line,
// fill and text settings, aspect factors, the font list and the palette record
// survive `closegraph` into the next `initgraph`. While not initialised every
// operation does nothing and getters answer their stored values, except where
// said.
//
// Colours: in 16-colour mode a colour is a palette index (0-15) and a page
// stores the index, whatever draws it, so a palette change recolours every
// pixel of that index. In RGB mode a colour is 0xRRGGBB and pages store it.
//
// Coordinates: figures are given relative to the drawing origin, which a
// clipped viewport moves to its corner; they are cut to the viewport when it
// clips and always to the page. Pixel operations (putpixel, getpixel,
// getimage, putimage) work in page coordinates.
//
// Text arrives as the program holds it, in the console code page (850);
// drawing and measuring read the characters the same way.
#pragma once

#include "graphics/FonteGlifos.h"
#include "graphics/FormatosGraficos.h"
#include "graphics/JanelaGrafica.h"
#include "graphics/Rasterizador.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tabulix {

struct ModoGrafico {
    int32_t largura;
    int32_t altura;
    std::string_view nome;
};

inline constexpr std::array<ModoGrafico, 6> MODOS_GRAFICOS = {{
    {640, 200, "VGA_LO"},
    {640, 350, "VGA_MED"},
    {640, 480, "VGA_HI"},
    {640, 480, "640x480"},
    {800, 600, "800x600"},
    {1024, 768, "1024x768"},
}};

inline constexpr int32_t DRIVER_DETECCAO = 0;
inline constexpr int32_t DRIVER_PERSONALIZADO = 2;
inline constexpr int32_t MODO_DETECTADO = 2;
inline constexpr int32_t NAO_INICIALIZADO = -1;

// The fill patterns: 8 rows, top row first, bit 7 the leftmost pixel; a 0 bit
// is painted in the fill colour, a 1 bit in black. Pattern 12 is the user's.
inline constexpr int32_t PADRAO_USUARIO = 12;
inline constexpr std::array<std::array<uint8_t, 8>, 12> PADROES_PREENCHIMENTO = {{
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF},
    {0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xDF, 0xBF, 0x7F},
    {0x7C, 0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E},
    {0x3E, 0x1F, 0x8F, 0xC7, 0xE3, 0xF1, 0xF8, 0x7C},
    {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE},
    {0x00, 0x77, 0x77, 0x77, 0x00, 0x77, 0x77, 0x77},
    {0x7E, 0xBD, 0xDB, 0xE7, 0xE7, 0xDB, 0xBD, 0x7E},
    {0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC},
    {0xDF, 0xFF, 0xFD, 0xFF, 0xDF, 0xFF, 0xFD, 0xFF},
    {0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77},
}};

enum EstiloLinha : int32_t { LINHA_CHEIA = 0, LINHA_PONTILHADA = 1, LINHA_CENTRO = 2, LINHA_TRACEJADA = 3, LINHA_USUARIO = 4 };

// The faces of fonts 0-4; `installuserfont` adds more.
inline constexpr std::array<std::string_view, 5> FACES_PREDEFINIDAS = {
    "Arial Black", "Times New Roman", "Courier New", "Verdana", "Old English Text MT"};

// Text cells are at least one pixel and at most a page's side high.
inline constexpr int32_t ALTURA_MAXIMA_TEXTO = LADO_MAXIMO_PAGINA;

struct RegistroPaleta {
    int32_t tamanho = CORES_PALETA;
    std::array<int32_t, CORES_PALETA> cores = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    friend bool operator==(const RegistroPaleta&, const RegistroPaleta&) = default;
};

struct ConfiguracaoLinha {
    int32_t estilo = 0;
    int32_t padrao = 0;
    int32_t espessura = 0;
    friend bool operator==(const ConfiguracaoLinha&, const ConfiguracaoLinha&) = default;
};

struct ConfiguracaoPreenchimento {
    int32_t padrao = 0;
    int32_t cor = 0;
    friend bool operator==(const ConfiguracaoPreenchimento&, const ConfiguracaoPreenchimento&) = default;
};

struct ConfiguracaoTexto {
    int32_t fonte = 0;
    int32_t direcao = 0;
    int32_t tamanho = 1;
    int32_t horizontal = 0;
    int32_t vertical = 2;
    friend bool operator==(const ConfiguracaoTexto&, const ConfiguracaoTexto&) = default;
};

struct ConfiguracaoViewport {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    bool recorte = false;
    friend bool operator==(const ConfiguracaoViewport&, const ConfiguracaoViewport&) = default;
};

struct CoordenadasArco {
    int32_t x = 0;
    int32_t y = 0;
    int32_t xInicio = 0;
    int32_t yInicio = 0;
    int32_t xFim = 0;
    int32_t yFim = 0;
    friend bool operator==(const CoordenadasArco&, const CoordenadasArco&) = default;
};

class BibliotecaGrafica {
public:
    BibliotecaGrafica(JanelaGrafica& janela, FonteGlifos& fonte);

    // Modes, results and defaults.
    void initgraph(int32_t driver, int32_t modo, std::string_view caminho);
    void closegraph();
    int32_t graphresult() const { return inicializado() ? 0 : -1; }
    void graphdefaults();
    static void detectgraph(int32_t& driver, int32_t& modo) { driver = DRIVER_DETECCAO, modo = MODO_DETECTADO; }
    int32_t getgraphmode() const { return modo_; }
    void setgraphmode(int32_t modo);
    static int32_t getmaxmode() { return static_cast<int32_t>(MODOS_GRAFICOS.size()) - 1; }
    static void getmoderange(int32_t driver, int32_t& menor, int32_t& maior);
    static std::string getmodename(int32_t modo);
    static std::string getdrivername() { return "VGA"; }
    int32_t getmaxx() const { return largura_ - 1; }
    int32_t getmaxy() const { return altura_ - 1; }
    static int32_t getmaxcolor() { return CORES_PALETA - 1; }
    bool inicializado() const { return modo_ != NAO_INICIALIZADO; }
    bool modoRgb() const { return rgb_; }

    // Colours and palettes.
    int32_t getcolor() const { return cor_; }
    int32_t getbkcolor() const { return corFundo_; }
    void setcolor(int32_t cor);
    void setbkcolor(int32_t cor);
    void setpalette(int32_t indice, int32_t cor);
    void setallpalette(const RegistroPaleta& registro);
    void setrgbpalette(int32_t indice, int32_t vermelho, int32_t verde, int32_t azul);
    RegistroPaleta getpalette() const { return registroPaleta_; }
    RegistroPaleta getdefaultpalette();
    int32_t getpalettesize() const { return registroPaleta_.tamanho; }

    // Pages and aspect.
    void setactivepage(int32_t pagina);
    void setvisualpage(int32_t pagina);
    int32_t paginaAtiva() const { return paginaAtiva_; }
    void setaspectratio(int32_t xAspecto, int32_t yAspecto);
    void getaspectratio(int32_t& xAspecto, int32_t& yAspecto) const;

    // Styles.
    void setlinestyle(int32_t estilo, int32_t padrao, int32_t espessura);
    ConfiguracaoLinha getlinesettings() const { return linha_; }
    void setfillstyle(int32_t padrao, int32_t cor);
    void setfillpattern(const std::array<uint8_t, 8>& padrao, int32_t cor);
    ConfiguracaoPreenchimento getfillsettings() const { return preenchimento_; }
    std::array<uint8_t, 8> getfillpattern() const { return padraoUsuario_; }
    void setwritemode(int32_t modo) { modoXor_ = modo == 1; }

    // Viewport and current position.
    void setviewport(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool recorte);
    ConfiguracaoViewport getviewsettings() const { return viewport_; }
    int32_t getx() const { return posicaoX_; }
    int32_t gety() const { return posicaoY_; }
    void moveto(int32_t x, int32_t y);
    void moverel(int32_t dx, int32_t dy);
    CoordenadasArco getarccoords() const { return arco_; }

    // Figures.
    void line(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void lineto(int32_t x, int32_t y);
    void linerel(int32_t dx, int32_t dy);
    void rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void drawpoly(std::span<const Ponto> pontos);
    void circle(int32_t x, int32_t y, int32_t raio);
    void arc(int32_t x, int32_t y, int32_t inicio, int32_t fim, int32_t raio);
    void ellipse(int32_t x, int32_t y, int32_t inicio, int32_t fim, int32_t rx, int32_t ry);
    void pieslice(int32_t x, int32_t y, int32_t inicio, int32_t fim, int32_t raio);
    void sector(int32_t x, int32_t y, int32_t inicio, int32_t fim, int32_t rx, int32_t ry);
    void fillellipse(int32_t x, int32_t y, int32_t rx, int32_t ry);
    void fillpoly(std::span<const Ponto> pontos);
    void bar(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void bar3d(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t profundidade, bool topo);
    void floodfill(int32_t x, int32_t y, int32_t borda);
    void cleardevice();
    void clearviewport();

    // Pixels and images.
    void putpixel(int32_t x, int32_t y, int32_t cor);
    int32_t getpixel(int32_t x, int32_t y) const;
    // Bytes of the image buffer of the rectangle: two size words and one word
    // per pixel (at most INT32_MAX).
    static int32_t imagesize(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Writes the image buffer of the rectangle into `destino`, as much of it
    // as fits; words past the pixels are left as they are.
    void getimage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::span<int32_t> destino) const;
    // Operation 0 stores the pixels, any other XORs them; words past the end
    // of the buffer are not read.
    void putimage(int32_t x, int32_t y, std::span<const int32_t> imagem, int32_t operacao);

    // Text.
    void settextstyle(int32_t fonte, int32_t direcao, int32_t tamanho);
    void settextjustify(int32_t horizontal, int32_t vertical);
    void setusercharsize(int32_t multX, int32_t divX, int32_t multY, int32_t divY);
    ConfiguracaoTexto gettextsettings() const { return texto_; }
    int32_t installuserfont(std::string_view face);
    void outtext(std::string_view texto);
    void outtextxy(int32_t x, int32_t y, std::string_view texto);
    int32_t textwidth(std::string_view texto);
    int32_t textheight(std::string_view texto);

    // The window's keyboard, for the machine while graphics mode is on.
    bool graphKeyPressed() const { return inicializado() && haTecla(*memoria_.teclas); }
    int32_t graphReadKey() { return inicializado() ? janela_.clientReadKey() : -1; }
    // True once per break request of the window (Ctrl+C or its close button).
    bool graphBreakRequested();

    // The page being drawn on and the shared memory, for the window side and
    // for tests.
    const PaginaGrafica& pagina(int32_t numero) const { return paginas_[numero & 1]; }
    MemoriaGrafica memoria() const { return memoria_; }

private:
    struct Medida {
        int32_t largura = 0;
        MetricasFace face;
    };

    uint32_t valorCor(int32_t cor) const { return rgb_ ? static_cast<uint32_t>(cor) & 0xFFFFFF : static_cast<uint32_t>(cor) & 0x0F; }
    bool corAceita(int32_t cor) const { return rgb_ || (cor >= 0 && cor < CORES_PALETA); }
    int32_t branco() const { return rgb_ ? 0xFFFFFF : CORES_PALETA - 1; }
    void resetPaletteTables();
    void atualizaSeVisivel();
    Ponto naPagina(int64_t x, int64_t y) const { return {x + origemX_, y + origemY_}; }
    RetanguloPagina recorte() const;
    Caneta caneta() const;
    const std::array<uint8_t, 8>& padraoPreenchimento() const;
    void pintaTraco(const Cobertura& cobertura, ModoEscrita modo);
    void pintaPreenchimento(const Cobertura& cobertura);
    void pintaFundo(const RetanguloPagina& area);
    void tracaSegmentos(std::span<const Ponto> pontos, ModoEscrita modo);
    void tracaSegmentoCadeia(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    ArcoAngular arcoFechado(int32_t inicio, int32_t fim) const;
    void desenhaSetor(int32_t x, int32_t y, int32_t inicio, int32_t fim, int32_t rx, int32_t ry);
    std::u32string caracteres(std::string_view texto) const;
    const std::string& faceAtual() const;
    int32_t alturaCelula() const;
    Medida mede(const std::u32string& texto);

    JanelaGrafica& janela_;
    FonteGlifos& fonte_;

    int32_t modo_ = NAO_INICIALIZADO;
    bool rgb_ = false;
    int32_t largura_ = 0;
    int32_t altura_ = 0;
    MemoriaGrafica memoria_;
    PaginaGrafica paginas_[2];
    int32_t paginaAtiva_ = 0;

    int32_t cor_ = 15;
    int32_t corFundo_ = 0;
    uint32_t valorFundo_ = 0;  // what clearing stores
    RegistroPaleta registroPaleta_;
    ConfiguracaoPreenchimento preenchimento_;
    std::array<uint8_t, 8> padraoUsuario_{};
    ConfiguracaoLinha linha_;
    bool modoXor_ = false;
    ConfiguracaoTexto texto_;
    double fatorHorizontalTexto_ = 1.0;
    double fatorVerticalTexto_ = 1.0;
    std::vector<std::string> faces_;
    // getaspectratio answers size x numerador / denominador.
    int64_t aspectoNumeradorX_ = 1, aspectoDenominadorX_ = 1;
    int64_t aspectoNumeradorY_ = 1, aspectoDenominadorY_ = 1;
    ConfiguracaoViewport viewport_;
    int32_t origemX_ = 0;
    int32_t origemY_ = 0;
    RetanguloPagina areaRecorte_;  // page coordinates
    int32_t posicaoX_ = 0;
    int32_t posicaoY_ = 0;
    // A chain of lines: a line and the lineto and linerel that go on from
    // where it ended, until something else sets the current position. In XOR
    // mode a segment leaves out the pixels that the chain's previous segment
    // and its first one cover, so each joint, and the point where the chain
    // closes, is painted once, as one drawpoly paints it.
    struct CadeiaLinhas {
        int32_t pagina = -1;  // the page drawn on; -1 when no chain goes on
        std::vector<Faixa> primeiro;
        std::vector<Faixa> anterior;
    };
    CadeiaLinhas cadeia_;
    CoordenadasArco arco_;
};

}  // namespace tabulix
