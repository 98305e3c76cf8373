// Text: the reference point of each justification in both directions, the
// current position, the cell height, the faces asked for, the code page of
// drawing and measuring, and real letters from the FreeType glyphs.
#include "AmbienteGrafico.h"

#include "fontes/FonteFreeType.h"

namespace tabulix {
namespace {

using TextoGrafico = AmbienteGrafico;

// Letters of the block glyphs are 4 pixels wide; with size 10 the cell is 20
// pixels high, so "ab" covers 8 x 20 pixels.
TEST_F(TextoGrafico, PontoDeReferenciaDeCadaJustificacao) {
    struct Caso {
        int32_t direcao, horizontal, vertical;
        CaixaTinta caixa;
        int32_t xDepois;
    };
    const Caso casos[] = {
        {0, 0, 2, {100, 100, 107, 119}, 108},  // left, top: the text starts at the point and moves it
        {0, 1, 2, {96, 100, 103, 119}, 100},   // centred along
        {0, 2, 2, {92, 100, 99, 119}, 100},    // right
        {0, 0, 0, {100, 80, 107, 99}, 108},    // bottom: the cell ends above the point
        {0, 0, 1, {100, 90, 107, 109}, 108},   // centred across, still left along
        {0, 1, 1, {96, 90, 103, 109}, 100},
        {1, 0, 2, {100, 93, 119, 100}, 100},   // upward: the start at the point, the cell to its right
        {1, 2, 0, {80, 101, 99, 108}, 100},    // upward, right and bottom
        {1, 1, 1, {90, 97, 109, 104}, 100},
    };
    for (const Caso& c : casos) {
        abre();
        grafico.settextstyle(0, c.direcao, 10);
        grafico.settextjustify(c.horizontal, c.vertical);
        grafico.moveto(100, 100);
        grafico.outtext("ab");
        SCOPED_TRACE(::testing::Message() << "direction " << c.direcao << ", " << c.horizontal << "/" << c.vertical);
        EXPECT_EQ(caixa(15), c.caixa);
        EXPECT_EQ(grafico.getx(), c.xDepois);
        EXPECT_EQ(grafico.gety(), 100);
    }
}

TEST_F(TextoGrafico, OuttextxyCortadoPeloViewportNaCorDeDesenho) {
    abre();
    grafico.setcolor(3);
    grafico.bar(0, 0, 5, 5);  // filling does not change the text's colour
    grafico.setviewport(50, 50, 60, 200, true);
    grafico.outtextxy(5, 5, "abcd");
    EXPECT_EQ(caixa(3), (CaixaTinta{55, 55, 60, 74}));
    EXPECT_EQ(grafico.getx(), 21);
}

TEST_F(TextoGrafico, AlturaDaCelulaSegueTamanhoEFator) {
    struct Caso {
        int32_t tamanho, multY, divY;
        int32_t altura;
    };
    const Caso casos[] = {
        {1, 1, 1, 11},
        {10, 1, 1, 20},
        {10, 3, 2, 30},
        {4, 1, 3, 4},     // trunc(14 / 3)
        {-50, 1, 1, 1},   // never below one pixel
        {10, 1, 0, 20},   // a zero divisor keeps the factors
    };
    for (const Caso& c : casos) {
        abre();
        grafico.setusercharsize(1, 1, c.multY, c.divY);
        grafico.settextstyle(0, 0, c.tamanho);
        EXPECT_EQ(grafico.textheight("x"), c.altura) << c.tamanho << " " << c.multY << "/" << c.divY;
    }
}

TEST_F(TextoGrafico, FacesDasFontes) {
    abre();
    EXPECT_EQ(grafico.installuserfont("Minha Face"), 5);
    const std::vector<std::pair<int32_t, std::string>> casos = {
        {0, "Arial Black"}, {1, "Times New Roman"}, {4, "Old English Text MT"}, {5, "Minha Face"},
        {6, "Arial Black"}, {-1, "Arial Black"}};
    for (const auto& [numero, face] : casos) {
        fonte.facesPedidas.clear();
        grafico.settextstyle(numero, 0, 1);
        grafico.textwidth("a");
        ASSERT_FALSE(fonte.facesPedidas.empty());
        EXPECT_EQ(fonte.facesPedidas.back(), face) << numero;
    }
}

TEST_F(TextoGrafico, InstalarAntesDeAbrirNaoTomaOLugarDasFontesPredefinidas) {
    EXPECT_EQ(grafico.installuserfont("Outra"), 5);
    abre();
    fonte.facesPedidas.clear();
    grafico.textwidth("a");
    EXPECT_EQ(fonte.facesPedidas.back(), "Arial Black");
}

TEST_F(TextoGrafico, MedidaEDesenhoNaMesmaPaginaDeCodigo) {
    abre();
    // 'é' is byte 0x82 in the console page; its block glyph is 9 wide.
    const std::string e850 = "\x82";
    EXPECT_EQ(grafico.textwidth(e850), 9);
    EXPECT_EQ(grafico.textwidth("a" + e850), 13);
    grafico.outtextxy(10, 10, e850);
    EXPECT_EQ(caixa(15), (CaixaTinta{10, 10, 18, 29}));
    EXPECT_EQ(grafico.getx(), 10 + grafico.textwidth(e850));
}

// Real letters: the faces' stand-ins, cells of the requested height, text
// in the drawing colour only, accented letters.
class TextoFreeType : public ::testing::Test {
protected:
    JanelaSemTela janela;
    FonteFreeType fonte;
    BibliotecaGrafica grafico{janela, fonte};
};

TEST_F(TextoFreeType, FacesSubstitutasInstaladas) {
    for (const FaceSubstituta& s : FACES_SUBSTITUTAS) {
        const std::string face(s.face);
        EXPECT_EQ(fonte.familiaDaFace(face), s.familia) << face << " -> " << fonte.arquivoDaFace(face);
    }
    EXPECT_NE(fonte.arquivoDaFace("Arial Black").find("Bold"), std::string::npos);
    EXPECT_EQ(fonte.arquivoDaFace("Verdana").find("Bold"), std::string::npos);
}

TEST_F(TextoFreeType, TextoDaAlturaPedidaComAcentos) {
    grafico.initgraph(0, 0, "");
    grafico.graphdefaults();
    for (int32_t fonteNumero = 0; fonteNumero < 5; ++fonteNumero) {
        grafico.cleardevice();
        grafico.setcolor(14);
        grafico.settextstyle(fonteNumero, 0, 30);  // a cell of 40 pixels
        const std::string texto = "\xb5\x90 \x82\x87\xa0";  // "ÁÉ éçá" in the console page
        SCOPED_TRACE(::testing::Message() << "font " << fonteNumero);
        EXPECT_EQ(grafico.textheight(texto), 40);
        const int32_t largura = grafico.textwidth(texto);
        EXPECT_GT(largura, 60);
        grafico.outtextxy(100, 100, texto);
        // Every pixel is either background or exactly the drawing colour, and
        // the ink stays in the cell (the accents above the capitals included).
        int64_t tinta = 0, esquerda = INT64_MAX, direita = INT64_MIN, topo = INT64_MAX, base = INT64_MIN;
        for (int64_t y = 0; y < 480; ++y)
            for (int64_t x = 0; x < 640; ++x) {
                const uint32_t v = grafico.pagina(0).le(x, y);
                ASSERT_TRUE(v == 0 || v == 14) << x << "," << y << " = " << v;
                if (v == 0) continue;
                ++tinta;
                esquerda = std::min(esquerda, x), direita = std::max(direita, x);
                topo = std::min(topo, y), base = std::max(base, y);
            }
        EXPECT_GT(tinta, 200);
        EXPECT_GE(topo, 100);
        EXPECT_LE(base, 139);
        EXPECT_LE(base - topo, 39);
        EXPECT_GE(esquerda, 95);
        EXPECT_LE(direita, 100 + largura + 5);
    }
}

TEST_F(TextoFreeType, TextoEnormeDesenhaSoOQueSeVe) {
    grafico.initgraph(0, 0, "");
    grafico.graphdefaults();
    grafico.settextstyle(0, 0, 1000000);  // the tallest cell there is
    EXPECT_EQ(grafico.textheight("W"), ALTURA_MAXIMA_TEXTO);
    const std::string texto(255, 'W');
    EXPECT_GT(grafico.textwidth(texto), 255 * 1000);
    for (int32_t direcao : {0, 1}) {
        grafico.cleardevice();
        grafico.settextstyle(0, direcao, 1000000);
        grafico.settextjustify(1, 1);
        grafico.outtextxy(320, 240, texto);
        int64_t tinta = 0;
        for (int64_t y = 0; y < 480; ++y)
            for (int64_t x = 0; x < 640; ++x) tinta += grafico.pagina(0).le(x, y) != 0;
        EXPECT_GT(tinta, 1000) << "direction " << direcao;
    }
}

TEST_F(TextoFreeType, AcentoMudaOQueSeDesenha) {
    grafico.initgraph(0, 0, "");
    grafico.graphdefaults();
    grafico.settextstyle(3, 0, 20);
    grafico.outtextxy(0, 0, "e");
    std::vector<uint8_t> semAcento(janela.memoria().paginas[0].begin(), janela.memoria().paginas[0].end());
    grafico.cleardevice();
    grafico.outtextxy(0, 0, "\x82");
    std::vector<uint8_t> comAcento(janela.memoria().paginas[0].begin(), janela.memoria().paginas[0].end());
    EXPECT_NE(semAcento, comAcento);
    EXPECT_EQ(grafico.textwidth("e"), grafico.textwidth("\x82"));
}

}  // namespace
}  // namespace tabulix
