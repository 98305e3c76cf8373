// The library's state: modes, defaults, colours, palettes, pages, aspect,
// styles and the viewport.
#include "graphics/BibliotecaGrafica.h"

#include <algorithm>

namespace tabulix {

// The font list starts as a copy of the five predefined faces, so `installuserfont` can append to
// it without touching the constant table.
BibliotecaGrafica::BibliotecaGrafica(JanelaGrafica& janela, FonteGlifos& fonte)
    : janela_(janela), fonte_(fonte), faces_(FACES_PREDEFINIDAS.begin(), FACES_PREDEFINIDAS.end()) {}

void BibliotecaGrafica::initgraph(int32_t driver, int32_t modoPedido, std::string_view caminho) {
    if (inicializado()) closegraph();
    // The detection driver always opens mode 2 (640x480). The custom driver carries the size in
    // the mode itself, the width in the low 16 bits and the height above them: (600 << 16) | 800
    // asks for 800x600. So it skips the table's range check.
    const int32_t modo = driver == DRIVER_DETECCAO ? MODO_DETECTADO : modoPedido;
    if (modo < 0 || (modo > getmaxmode() && driver != DRIVER_PERSONALIZADO)) return;
    uint32_t opcoes = opcoesDoCaminho(caminho);
    int32_t largura = 0, altura = 0;
    if (driver == DRIVER_PERSONALIZADO) {
        largura = modo & 0xFFFF;
        altura = modo >> 16;
        // A window of a custom size is never opened full screen, whatever the path asks.
        opcoes &= ~static_cast<uint32_t>(OPCAO_TELA_CHEIA);
    } else {
        largura = MODOS_GRAFICOS[static_cast<size_t>(modo)].largura;
        altura = MODOS_GRAFICOS[static_cast<size_t>(modo)].altura;
    }
    if (largura < 1 || altura < 1 || largura > LADO_MAXIMO_PAGINA || altura > LADO_MAXIMO_PAGINA) return;
    // Nothing is stored before the window opens. After a rejected mode, bad size or failed window,
    // `modo_` is still -1 from the `closegraph` above.
    if (!janela_.startGraphicsServer(largura, altura, opcoes)) return;

    // `modo_` must be set before the calls below, since `setactivepage`, `setvisualpage`,
    // `setbkcolor` and `cleardevice` do nothing while not initialised.
    modo_ = modo;
    rgb_ = (opcoes & OPCAO_RGB) != 0;
    largura_ = largura;
    altura_ = altura;
    // Pattern 1 has no set bit, so it fills solid in the fill colour: index 15, or 0xFFFFFF in RGB
    // mode.
    preenchimento_.padrao = 1;
    cor_ = preenchimento_.cor = branco();
    memoria_ = janela_.memoria();
    const FormatoPagina formato = rgb_ ? FormatoPagina::Rgb : FormatoPagina::Cores16;
    for (int32_t i = 0; i < 2; ++i) paginas_[i] = PaginaGrafica(memoria_.paginas[i], largura_, altura_, formato);
    resetPaletteTables();
    viewport_ = {0, 0, largura_ - 1, altura_ - 1, false};
    origemX_ = origemY_ = 0;
    areaRecorte_ = {0, 0, largura_ - 1, altura_ - 1};
    // Zeroed first: if the background kept from the last session is not a valid colour of this
    // mode, `setbkcolor` rejects it and clearing stores 0.
    valorFundo_ = 0;
    for (PaginaGrafica& p : paginas_) p.preenche(0);
    setactivepage(0);
    setvisualpage(0);
    setbkcolor(corFundo_);
    cleardevice();
    moveto(0, 0);
}

void BibliotecaGrafica::closegraph() {
    if (!inicializado()) return;
    janela_.closeGraphics();
    modo_ = NAO_INICIALIZADO;
    // The shared memory is dropped, so its state pointer is null; `atualizaSeVisivel` checks for
    // that.
    memoria_ = MemoriaGrafica{};
    paginas_[0] = paginas_[1] = PaginaGrafica{};
}

bool BibliotecaGrafica::graphBreakRequested() {
    if (!inicializado() || memoria_.estado->keyChar != CARACTERE_INTERRUPCAO) return false;
    // Clearing the key makes one Ctrl+C or close answer true only once.
    memoria_.estado->keyChar = 0;
    return true;
}

void BibliotecaGrafica::graphdefaults() {
    if (!inicializado()) return;
    setfillstyle(1, branco());
    settextstyle(0, 0, 10);
    settextjustify(0, 2);
    setlinestyle(LINHA_CHEIA, 0, 1);
    setcolor(branco());
    resetPaletteTables();
    setactivepage(0);
    setvisualpage(0);
    setbkcolor(0);
    cleardevice();
    moveto(0, 0);
    // `getdefaultpalette` resets the record to indices 0-15, and `setallpalette` writes those
    // sixteen colours into the shared palette and tells the window.
    setallpalette(getdefaultpalette());
}

void BibliotecaGrafica::setgraphmode(int32_t modo) {
    if (!inicializado()) return;
    // The mode number is stored unchecked; the page size stays that of `initgraph`.
    modo_ = modo;
    cleardevice();
}

void BibliotecaGrafica::getmoderange(int32_t, int32_t& menor, int32_t& maior) {
    menor = 0;
    maior = getmaxmode();
}

std::string BibliotecaGrafica::getmodename(int32_t modo) {
    if (modo < 0 || modo > getmaxmode()) return "";
    return std::string(MODOS_GRAFICOS[static_cast<size_t>(modo)].nome);
}

void BibliotecaGrafica::setcolor(int32_t cor) {
    if (inicializado() && corAceita(cor)) cor_ = cor;
}

void BibliotecaGrafica::setbkcolor(int32_t cor) {
    if (!inicializado() || !corAceita(cor)) return;
    corFundo_ = cor;
    valorFundo_ = valorCor(cor);
}

void BibliotecaGrafica::resetPaletteTables() {
    registroPaleta_ = RegistroPaleta{};
}

void BibliotecaGrafica::setpalette(int32_t indice, int32_t cor) {
    if (!inicializado() || rgb_ || indice < 0 || indice >= CORES_PALETA || cor < 0 || cor >= CORES_PALETA) return;
    gravaCorPaleta(memoria_.paleta, indice, PALETA_PADRAO[static_cast<size_t>(cor)]);
    janela_.paletteChanged(indice, 1);
}

void BibliotecaGrafica::setallpalette(const RegistroPaleta& registro) {
    if (!inicializado()) return;
    // Only the low byte of the size counts, capped at 16: 300 gives 44, then 16. An entry outside
    // 0-15 is skipped and keeps its previous colour in the record.
    const int32_t tamanho = std::min(registro.tamanho & 0xFF, CORES_PALETA);
    for (int32_t i = 0; i < tamanho; ++i) {
        const int32_t cor = registro.cores[static_cast<size_t>(i)];
        if (cor < 0 || cor >= CORES_PALETA) continue;
        gravaCorPaleta(memoria_.paleta, i, PALETA_PADRAO[static_cast<size_t>(cor)]);
        registroPaleta_.cores[static_cast<size_t>(i)] = cor;
    }
    registroPaleta_.tamanho = tamanho;
    janela_.paletteChanged(0, tamanho);
}

void BibliotecaGrafica::setrgbpalette(int32_t indice, int32_t vermelho, int32_t verde, int32_t azul) {
    if (!inicializado() || rgb_ || indice < 0 || indice >= CORES_PALETA) return;
    // Each component keeps its low 8 bits: red 300 becomes 44. They pack as 0xRRGGBB.
    const uint32_t rgb = (static_cast<uint32_t>(vermelho) & 0xFF) << 16 | (static_cast<uint32_t>(verde) & 0xFF) << 8 |
                         (static_cast<uint32_t>(azul) & 0xFF);
    gravaCorPaleta(memoria_.paleta, indice, rgb);
    janela_.paletteChanged(indice, 1);
}

RegistroPaleta BibliotecaGrafica::getdefaultpalette() {
    // While initialised this also discards the record that `setallpalette` built, so `getpalette`
    // answers the default afterwards.
    if (inicializado()) resetPaletteTables();
    return registroPaleta_;
}

void BibliotecaGrafica::setactivepage(int32_t pagina) {
    if (inicializado() && (pagina == 0 || pagina == 1)) paginaAtiva_ = pagina;
}

void BibliotecaGrafica::setvisualpage(int32_t pagina) {
    if (!inicializado() || (pagina != 0 && pagina != 1)) return;
    memoria_.estado->visualPage = pagina;
    janela_.showVisualPage();
}

void BibliotecaGrafica::atualizaSeVisivel() {
    // A null state means no graphics session, so nothing is shown.
    if (memoria_.estado != nullptr && memoria_.estado->visualPage == paginaAtiva_) janela_.showVisualPage();
}

void BibliotecaGrafica::setaspectratio(int32_t xAspecto, int32_t yAspecto) {
    if (!inicializado()) return;
    aspectoNumeradorX_ = xAspecto;
    // The width at this moment is kept as the denominator. Under a later mode the answer scales:
    // 10000 set at width 640 reads back at width 800 as 800 x 10000 / 640 = 12500.
    aspectoDenominadorX_ = largura_;
    aspectoNumeradorY_ = yAspecto;
    aspectoDenominadorY_ = altura_;
}

void BibliotecaGrafica::getaspectratio(int32_t& xAspecto, int32_t& yAspecto) const {
    // The 64-bit fields keep the product from overflowing. Before any `setaspectratio` both
    // factors are 1/1, so this answers the page size itself, such as 640 and 480.
    xAspecto = static_cast<int32_t>(largura_ * aspectoNumeradorX_ / aspectoDenominadorX_);
    yAspecto = static_cast<int32_t>(altura_ * aspectoNumeradorY_ / aspectoDenominadorY_);
}

void BibliotecaGrafica::setlinestyle(int32_t estilo, int32_t padrao, int32_t espessura) {
    if (!inicializado()) return;
    // A style outside 0-4 keeps the old style, but the pattern and thickness are still taken.
    if (estilo >= LINHA_CHEIA && estilo <= LINHA_USUARIO) linha_.estilo = estilo;
    linha_.padrao = padrao & 0xFFFF;
    linha_.espessura = espessura;
}

void BibliotecaGrafica::setfillstyle(int32_t padrao, int32_t cor) {
    if (!inicializado() || !corAceita(cor) || padrao < 0 || padrao > PADRAO_USUARIO) return;
    preenchimento_ = {padrao, cor};
}

void BibliotecaGrafica::setfillpattern(const std::array<uint8_t, 8>& padrao, int32_t cor) {
    if (!inicializado() || !corAceita(cor)) return;
    padraoUsuario_ = padrao;
    preenchimento_ = {PADRAO_USUARIO, cor};
}

void BibliotecaGrafica::setviewport(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool recorte) {
    if (!inicializado()) return;
    // The viewport is recorded as given even without clipping, for `getviewsettings`; only
    // clipping moves the origin and the clip area.
    viewport_ = {x1, y1, x2, y2, recorte};
    if (recorte) {
        origemX_ = x1;
        origemY_ = y1;
        areaRecorte_ = {x1, y1, x2, y2};
        return;
    }
    origemX_ = origemY_ = 0;
    areaRecorte_ = {0, 0, largura_ - 1, altura_ - 1};
}

RetanguloPagina BibliotecaGrafica::recorte() const {
    // The clip area is stored unchecked and cut to the page here: {-10, 5, 900, 700} on 640x480
    // gives {0, 5, 639, 479}.
    return {std::max<int64_t>(areaRecorte_.esquerda, 0), std::max<int64_t>(areaRecorte_.topo, 0),
            std::min<int64_t>(areaRecorte_.direita, largura_ - 1), std::min<int64_t>(areaRecorte_.base, altura_ - 1)};
}

namespace {
int32_t somaCircular(int32_t a, int32_t b) {
    // The sum is done in unsigned arithmetic, so it wraps instead of overflowing a signed value:
    // INT32_MAX + 1 gives INT32_MIN.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace

void BibliotecaGrafica::moveto(int32_t x, int32_t y) {
    if (!inicializado()) return;
    // Any move ends the chain of lines, so the next `lineto` starts a new one.
    cadeia_ = {};
    posicaoX_ = x;
    posicaoY_ = y;
}

void BibliotecaGrafica::moverel(int32_t dx, int32_t dy) {
    moveto(somaCircular(posicaoX_, dx), somaCircular(posicaoY_, dy));
}

void BibliotecaGrafica::linerel(int32_t dx, int32_t dy) {
    lineto(somaCircular(posicaoX_, dx), somaCircular(posicaoY_, dy));
}

Caneta BibliotecaGrafica::caneta() const {
    Caneta c;
    // A thickness of 0 or less draws one pixel wide. A solid line, or a style outside 1-4, gets no
    // dashes.
    c.espessura = std::max(linha_.espessura, 1);
    switch (linha_.estilo) {
    case LINHA_PONTILHADA: c.tracos = {3, 3}; break;
    case LINHA_CENTRO:
    case LINHA_TRACEJADA: c.tracos = {18, 6}; break;
    case LINHA_USUARIO: c.tracos = lineStyleToDashes(static_cast<uint16_t>(linha_.padrao)); break;
    default: break;
    }
    return c;
}

const std::array<uint8_t, 8>& BibliotecaGrafica::padraoPreenchimento() const {
    if (preenchimento_.padrao == PADRAO_USUARIO) return padraoUsuario_;
    // `setfillstyle` keeps the pattern in 0-12, and 12 is handled above, so the index stays within
    // the 12 entries of the table.
    return PADROES_PREENCHIMENTO[static_cast<size_t>(preenchimento_.padrao)];
}

}  // namespace tabulix
