// The drawing state: modes and drivers, option words, defaults, colour
// filters, palettes, pages, aspect ratio, and what the library asks of the
// window.
#include "AmbienteGrafico.h"

namespace tabulix {
namespace {

using EstadoGrafico = AmbienteGrafico;

// Each case gets its own window and library, so an open window or a mode left by one case cannot
// affect the next.
TEST_F(EstadoGrafico, ModosEDrivers) {
    struct Caso {
        int32_t driver, modo;
        const char* caminho;
        int32_t resultado, modoObtido, largura, altura;
        uint32_t opcoes;
    };
    // For driver 2 the mode word carries the size, width below and height times 65536: 800 + 600 *
    // 65536 opens 800 x 600, and getgraphmode returns that same word; option words in the path set
    // the options.
    const Caso casos[] = {
        {0, 7, "", 0, 2, 640, 480, 0},                  // detection: mode 2 whatever the mode
        {9, 0, "", 0, 0, 640, 200, 0},
        {9, 1, "", 0, 1, 640, 350, 0},
        {1, 4, "", 0, 4, 800, 600, 0},
        {3, 5, "", 0, 5, 1024, 768, 0},
        {9, 6, "", -1, -1, 0, 0, 0},                    // past the table
        {1, -1, "", -1, -1, 0, 0, 0},
        {2, 800 + 600 * 65536, "FULL_SCREEN RGB", 0, 800 + 600 * 65536, 800, 600, OPCAO_RGB},
        {2, 3, "", -1, -1, 0, 0, 0},                    // custom size 3 x 0
        {2, 4096 + 100 * 65536, "", -1, -1, 0, 0, 0},   // wider than the server can carry
        {1, 2, "D:\\RGB\\", 0, 2, 640, 480, OPCAO_RGB},
    };
    for (const Caso& c : casos) {
        JanelaSemTela j;
        BibliotecaGrafica g(j, fonte);
        g.initgraph(c.driver, c.modo, c.caminho);
        SCOPED_TRACE(::testing::Message() << c.driver << "/" << c.modo);
        EXPECT_EQ(g.graphresult(), c.resultado);
        EXPECT_EQ(g.getgraphmode(), c.modoObtido);
        // The server starts exactly once when initgraph succeeds, and not at all when it fails.
        EXPECT_EQ(j.servidoresIniciados, c.resultado == 0 ? 1 : 0);
        // A failed case opens no window, so there is no page size or option to check.
        if (c.resultado != 0) continue;
        EXPECT_EQ(g.getmaxx(), c.largura - 1);
        EXPECT_EQ(g.getmaxy(), c.altura - 1);
        EXPECT_EQ(j.largura, c.largura);
        EXPECT_EQ(j.opcoes, c.opcoes);
        EXPECT_EQ(g.modoRgb(), (c.opcoes & OPCAO_RGB) != 0);
        // The default colour is white in either format: index 15, or 0xFFFFFF in RGB.
        EXPECT_EQ(g.getcolor(), g.modoRgb() ? 0xFFFFFF : 15);
    }
}

// The second initgraph starts the server again, and its path has no RGB word, so RGB is off; after
// closegraph both graphresult and getgraphmode are -1.
TEST_F(EstadoGrafico, NovoInitgraphFechaOAnteriorERecomecaSemRgb) {
    grafico.initgraph(1, 2, "RGB");
    EXPECT_TRUE(grafico.modoRgb());
    grafico.initgraph(1, 2, "");
    EXPECT_EQ(janela.servidoresIniciados, 2);
    EXPECT_TRUE(janela.aberta);
    EXPECT_FALSE(grafico.modoRgb());
    grafico.closegraph();
    EXPECT_FALSE(janela.aberta);
    EXPECT_EQ(grafico.graphresult(), -1);
    EXPECT_EQ(grafico.getgraphmode(), -1);
}

// Before initgraph, setters and figures are ignored, getpixel reads 0 and the text sizes are -1;
// detectgraph is static and gives driver 0, mode 2 whatever it is passed.
TEST_F(EstadoGrafico, SemInicializarNadaAcontece) {
    grafico.setcolor(3);
    grafico.line(0, 0, 10, 10);
    grafico.putpixel(1, 1, 2);
    EXPECT_EQ(grafico.getcolor(), 15);
    EXPECT_EQ(grafico.getpixel(1, 1), 0);
    EXPECT_EQ(grafico.textwidth("abc"), -1);
    EXPECT_EQ(grafico.textheight("abc"), -1);
    EXPECT_EQ(janela.servidoresIniciados, 0);
    int32_t driver = 7, modo = 7;
    BibliotecaGrafica::detectgraph(driver, modo);
    EXPECT_EQ(driver, 0);
    EXPECT_EQ(modo, 2);
}

// abre applies graphdefaults after initgraph; mode 6 is past the table, so its name is empty, and
// the window's palette holds PALETA_PADRAO entry by entry.
TEST_F(EstadoGrafico, ValoresPadrao) {
    abre();
    EXPECT_EQ(grafico.getcolor(), 15);
    EXPECT_EQ(grafico.getbkcolor(), 0);
    EXPECT_EQ(grafico.getfillsettings(), (ConfiguracaoPreenchimento{1, 15}));
    EXPECT_EQ(grafico.getlinesettings(), (ConfiguracaoLinha{0, 0, 1}));
    EXPECT_EQ(grafico.gettextsettings(), (ConfiguracaoTexto{0, 0, 10, 0, 2}));
    EXPECT_EQ(grafico.getviewsettings(), (ConfiguracaoViewport{0, 0, 639, 479, false}));
    EXPECT_EQ(grafico.getpalette(), RegistroPaleta{});
    EXPECT_EQ(grafico.getx(), 0);
    EXPECT_EQ(BibliotecaGrafica::getmodename(3), "640x480");
    EXPECT_EQ(BibliotecaGrafica::getmodename(6), "");
    EXPECT_EQ(BibliotecaGrafica::getdrivername(), "VGA");
    for (int32_t i = 0; i < CORES_PALETA; ++i)
        EXPECT_EQ(corDaPaleta(janela.memoria().paleta, i), PALETA_PADRAO[static_cast<size_t>(i)]);
}

TEST_F(EstadoGrafico, ValoresPadraoEmRgbUsamBrancoRgb) {
    abre(1, 2, "RGB");
    EXPECT_EQ(grafico.getcolor(), 0xFFFFFF);
    EXPECT_EQ(grafico.getfillsettings(), (ConfiguracaoPreenchimento{1, 0xFFFFFF}));
}

// In 16-colour mode every value outside 0-15 is refused by all four setters, so the defaults stay;
// after abre reopens in RGB, 24-bit colours are taken as given.
TEST_F(EstadoGrafico, CoresForaDe0a15IgnoradasEm16Cores) {
    abre();
    for (int32_t cor : {-1, 16, 0x123456}) {
        grafico.setcolor(cor);
        grafico.setbkcolor(cor);
        grafico.setfillstyle(1, cor);
        grafico.setfillpattern({}, cor);
    }
    EXPECT_EQ(grafico.getcolor(), 15);
    EXPECT_EQ(grafico.getbkcolor(), 0);
    EXPECT_EQ(grafico.getfillsettings(), (ConfiguracaoPreenchimento{1, 15}));
    abre(1, 2, "RGB");
    grafico.setcolor(0x123456);
    grafico.setbkcolor(0x654321);
    EXPECT_EQ(grafico.getcolor(), 0x123456);
    EXPECT_EQ(grafico.getbkcolor(), 0x654321);
}

TEST_F(EstadoGrafico, EstilosForaDaFaixaIgnorados) {
    abre();
    // The pattern here is wider than 16 bits; the next call replaces it, so only the 0xAAAA it
    // sets is checked.
    grafico.setlinestyle(4, 0x1F0F0, 3);
    grafico.setlinestyle(5, 0xAAAA, 2);  // style refused, pattern and thickness kept
    EXPECT_EQ(grafico.getlinesettings(), (ConfiguracaoLinha{4, 0xAAAA, 2}));
    // Fill styles 13 and -1 are both refused; setfillpattern then sets style 12 with its colour
    // and keeps all 8 bytes.
    grafico.setfillstyle(13, 4);
    grafico.setfillstyle(-1, 4);
    EXPECT_EQ(grafico.getfillsettings(), (ConfiguracaoPreenchimento{1, 15}));
    grafico.setfillpattern({1, 2, 3, 4, 5, 6, 7, 8}, 3);
    EXPECT_EQ(grafico.getfillsettings(), (ConfiguracaoPreenchimento{12, 3}));
    EXPECT_EQ(grafico.getfillpattern(), (std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Pixels hold palette indices, so changing entry 1 recolours both what line and what putpixel
// wrote.
TEST_F(EstadoGrafico, SetpaletteRecoloreTantoOQueAsFigurasQuantoOQuePutpixelGravou) {
    abre();
    grafico.setcolor(1);
    grafico.line(0, 0, 9, 0);
    grafico.putpixel(0, 5, 1);
    // Clearing first leaves out the messages sent while abre opened the window.
    janela.mensagensPaleta.clear();
    grafico.setpalette(1, 4);
    const auto paleta = janela.memoria().paleta;
    EXPECT_EQ(corMostrada(grafico.pagina(0), paleta, 5, 0), 0x800000u);
    EXPECT_EQ(corMostrada(grafico.pagina(0), paleta, 0, 5), 0x800000u);
    EXPECT_EQ(janela.mensagensPaleta, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
    EXPECT_EQ(grafico.getpalette(), RegistroPaleta{}) << "the record is not changed";
}

TEST_F(EstadoGrafico, OperacoesDePaleta) {
    abre();
    const auto paleta = janela.memoria().paleta;
    janela.mensagensPaleta.clear();
    // An index of 16, a colour of 16 and a negative index are all refused, and the window receives
    // nothing.
    grafico.setpalette(16, 4);
    grafico.setpalette(2, 16);
    grafico.setrgbpalette(-1, 1, 2, 3);
    EXPECT_TRUE(janela.mensagensPaleta.empty());

    // Red 0x1FF keeps only 0xFF, so with green 1 and blue 2 the entry becomes 0xFF0102.
    grafico.setrgbpalette(3, 0x1FF, 1, 2);
    EXPECT_EQ(corDaPaleta(paleta, 3), 0xFF0102u) << "components taken as bytes";

    RegistroPaleta registro;
    // The size 0x302 has low byte 2, so only entries 0 and 1 are applied; entry 2 keeps its
    // default.
    registro.tamanho = 0x302;  // the low byte is the size
    registro.cores[0] = 4;
    registro.cores[1] = 2;
    registro.cores[2] = 9;
    grafico.setallpalette(registro);
    EXPECT_EQ(corDaPaleta(paleta, 0), PALETA_PADRAO[4]);
    EXPECT_EQ(corDaPaleta(paleta, 1), PALETA_PADRAO[2]);
    EXPECT_EQ(corDaPaleta(paleta, 2), PALETA_PADRAO[2]) << "past the size nothing changes";
    EXPECT_EQ(grafico.getpalettesize(), 2);
    EXPECT_EQ(grafico.getpalette().cores[0], 4);
    EXPECT_EQ(janela.mensagensPaleta.back(), (std::pair<int32_t, int32_t>{0, 2}));

    // 40 entries are cut to the 16 the palette has; entry 0 holds -1, so it keeps the colour 4 set
    // by the previous call.
    registro.tamanho = 40;  // more entries than the palette has, and one outside 0-15
    registro.cores[0] = -1;
    grafico.setallpalette(registro);
    EXPECT_EQ(grafico.getpalettesize(), 16);
    EXPECT_EQ(corDaPaleta(paleta, 0), PALETA_PADRAO[4]) << "an entry outside 0-15 leaves the colour";

    EXPECT_EQ(grafico.getdefaultpalette(), RegistroPaleta{});
    // graphdefaults restores the whole palette, including entry 3, which setrgbpalette had
    // changed.
    grafico.graphdefaults();
    EXPECT_EQ(corDaPaleta(paleta, 0), PALETA_PADRAO[0]);
    EXPECT_EQ(corDaPaleta(paleta, 3), PALETA_PADRAO[3]);
}

// In RGB mode neither call sends a message or changes the window's palette.
TEST_F(EstadoGrafico, PaletaNaoMudaEmRgb) {
    abre(1, 2, "RGB");
    janela.mensagensPaleta.clear();
    grafico.setpalette(1, 4);
    grafico.setrgbpalette(1, 1, 2, 3);
    EXPECT_TRUE(janela.mensagensPaleta.empty());
    EXPECT_EQ(corDaPaleta(janela.memoria().paleta, 1), PALETA_PADRAO[1]);
}

// Mode 4 is 800 x 600, so the ratio starts as 800 and 600.
TEST_F(EstadoGrafico, RazaoDeAspectoEmInteiros) {
    abre(1, 4);
    int32_t x = 0, y = 0;
    grafico.getaspectratio(x, y);
    EXPECT_EQ(x, 800);
    EXPECT_EQ(y, 600);
    // 29 / 800 * 800 and 55 / 600 * 600 come out one lower in floating point.
    for (auto [ax, ay] : {std::pair{3, 4}, {29, 55}, {58, 123}}) {
        grafico.setaspectratio(ax, ay);
        grafico.getaspectratio(x, y);
        EXPECT_EQ(x, ax);
        EXPECT_EQ(y, ay);
    }
    // The factors outlive initgraph: 640 x 29 / 800 = 23.2, 480 x 123 / 600 = 98.4.
    grafico.setaspectratio(29, 123);
    // The stored factors apply to the new size: 640 x 29 / 800 = 23.2 and 480 x 123 / 600 = 98.4
    // round down to 23 and 98.
    abre(1, 2);
    grafico.getaspectratio(x, y);
    EXPECT_EQ(x, 23);
    EXPECT_EQ(y, 98);
}

// getpixel reads the active page, so after setactivepage(1) it sees the pixel that page 0 lacks;
// pages 2 and -1 are refused, and so is visual page 5.
TEST_F(EstadoGrafico, PaginasAtivaEVisual) {
    abre();
    grafico.setactivepage(1);
    grafico.putpixel(3, 3, 9);
    EXPECT_EQ(pixel(3, 3, 1), 9u);
    EXPECT_EQ(pixel(3, 3, 0), 0u);
    EXPECT_EQ(grafico.getpixel(3, 3), 9);
    grafico.setactivepage(2);
    grafico.setactivepage(-1);
    EXPECT_EQ(grafico.paginaAtiva(), 1);
    grafico.setvisualpage(1);
    EXPECT_EQ(janela.memoria().estado->visualPage, 1);
    grafico.setvisualpage(5);
    EXPECT_EQ(janela.memoria().estado->visualPage, 1);
}

// The same library serves every case, so a page set by one case carries into the next unless the
// next case sets it again.
TEST_F(EstadoGrafico, QuandoAJanelaMostraODesenho) {
    // Figures are shown at once on the visual page; rectangle and drawpoly
    // wait for the next copy; drawing on the hidden page shows nothing.
    struct Caso {
        const char* nome;
        int32_t pagina;
        void (*desenha)(BibliotecaGrafica&);
        int32_t copias;
    };
    const Caso casos[] = {
        {"line", 0, [](BibliotecaGrafica& g) { g.line(0, 0, 5, 5); }, 1},
        {"rectangle", 0, [](BibliotecaGrafica& g) { g.rectangle(0, 0, 5, 5); }, 0},
        {"drawpoly", 0, [](BibliotecaGrafica& g) { const Ponto p[] = {{0, 0}, {5, 5}}; g.drawpoly(p); }, 0},
        {"bar", 0, [](BibliotecaGrafica& g) { g.bar(0, 0, 5, 5); }, 1},
        {"putpixel", 0, [](BibliotecaGrafica& g) { g.putpixel(1, 1, 1); }, 1},
        {"outtext", 0, [](BibliotecaGrafica& g) { g.outtext("a"); }, 1},
        {"line hidden", 1, [](BibliotecaGrafica& g) { g.line(0, 0, 5, 5); }, 0},
        {"bar hidden", 1, [](BibliotecaGrafica& g) { g.bar(0, 0, 5, 5); }, 0},
    };
    abre();
    for (const Caso& c : casos) {
        grafico.setactivepage(c.pagina);
        // Counting from just before each call keeps out the copies made by abre and by earlier
        // cases.
        const int32_t antes = janela.copiasPaginaVisual;
        c.desenha(grafico);
        EXPECT_EQ(janela.copiasPaginaVisual - antes, c.copias) << c.nome;
    }
}

// On the hidden page, linerel still moves the position: three steps of 10 from x = 5 reach 35, and
// the end pixel is drawn on page 1 in colour 15.
TEST_F(EstadoGrafico, LinerelNaPaginaEscondidaMoveAPosicao) {
    abre();
    grafico.setactivepage(1);
    grafico.moveto(5, 7);
    for (int i = 0; i < 3; ++i) grafico.linerel(10, 0);
    EXPECT_EQ(grafico.getx(), 35);
    EXPECT_EQ(grafico.gety(), 7);
    EXPECT_EQ(pixel(35, 7, 1), 15u);
    grafico.moverel(-5, 3);
    EXPECT_EQ(grafico.getx(), 30);
    EXPECT_EQ(grafico.gety(), 10);
}

// The mode number changes to 1, but the page stays 640 x 480 and is cleared.
TEST_F(EstadoGrafico, SetgraphmodeLimpaAPagina) {
    abre();
    grafico.bar(0, 0, 10, 10);
    grafico.setgraphmode(1);
    EXPECT_EQ(grafico.getgraphmode(), 1);
    EXPECT_EQ(grafico.getmaxy(), 479) << "the page keeps its size";
    EXPECT_EQ(pixel(5, 5), 0u);
}

}  // namespace
}  // namespace tabulix

namespace tabulix {
namespace {

// Before initgraph there is no window: a read gives -1, and no key or break is reported.
TEST_F(EstadoGrafico, TecladoDaJanela) {
    EXPECT_EQ(grafico.graphReadKey(), -1);
    EXPECT_FALSE(grafico.graphKeyPressed());
    EXPECT_FALSE(grafico.graphBreakRequested());

    // Values from 256 up are extended keys: 256 + 37, 256 + 33 and 256 + 112 are read as 0
    // followed by 75, 33 and 59.
    janela.teclas = {'a', 256 + 37, 256 + 33, 256 + 112};
    grafico.initgraph(DRIVER_DETECCAO, 0, "");
    EXPECT_TRUE(grafico.graphKeyPressed());
    EXPECT_EQ(grafico.graphReadKey(), 'a');
    // An extended key: 0 first, then its scan code; it stays pressed between.
    EXPECT_EQ(grafico.graphReadKey(), 0);
    EXPECT_TRUE(grafico.graphKeyPressed());
    EXPECT_EQ(grafico.graphReadKey(), 75);
    EXPECT_EQ(grafico.graphReadKey(), 0);
    EXPECT_EQ(grafico.graphReadKey(), 33);  // Page Up has no scan code of its own
    EXPECT_EQ(grafico.graphReadKey(), 0);
    EXPECT_EQ(grafico.graphReadKey(), 59);  // F1
    EXPECT_FALSE(grafico.graphKeyPressed());
    EXPECT_FALSE(grafico.graphBreakRequested());

    // Out of keys: the read becomes a break request, answered once.
    EXPECT_EQ(grafico.graphReadKey(), CARACTERE_INTERRUPCAO);
    EXPECT_TRUE(grafico.graphBreakRequested());
    // The first call used up the request, so a second call reports none.
    EXPECT_FALSE(grafico.graphBreakRequested());
}

}  // namespace
}  // namespace tabulix
