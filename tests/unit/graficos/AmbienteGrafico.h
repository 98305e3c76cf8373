// What the graph library's tests share: a window without a screen, a glyph
// source whose letters are plain blocks, and a library drawing on them.
#pragma once

#include "graphics/BibliotecaGrafica.h"
#include "graphics/JanelaGrafica.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix {

// Every letter is a solid block as high as the cell and as wide as its
// advance: 4 pixels, 9 for 'é', so a text covers exactly its cell.
class FonteBlocos final : public FonteGlifos {
public:
    MetricasFace metricas(const std::string&, int32_t altura) override { return {altura, altura * 3 / 4}; }
    int32_t avanco(const std::string& face, int32_t, char32_t c) override {
        facesPedidas.push_back(face);
        return c == U'é' ? 9 : 4;
    }
    Glifo glifo(const std::string& face, int32_t altura, char32_t c) override {
        Glifo g;
        g.largura = g.avanco = avanco(face, altura, c);
        g.altura = altura;
        g.topo = altura * 3 / 4;
        g.bits.assign(static_cast<size_t>(g.largura * g.altura), 1);
        return g;
    }
    std::vector<std::string> facesPedidas;
};

struct CaixaTinta {
    int64_t esquerda = INT64_MAX, topo = INT64_MAX, direita = INT64_MIN, base = INT64_MIN;
    friend bool operator==(const CaixaTinta&, const CaixaTinta&) = default;
};

inline std::ostream& operator<<(std::ostream& s, const CaixaTinta& c) {
    return s << "(" << c.esquerda << ", " << c.topo << ")-(" << c.direita << ", " << c.base << ")";
}

class AmbienteGrafico : public ::testing::Test {
protected:
    // As the machine opens the graphics: initgraph, then the defaults.
    void abre(int32_t driver = 0, int32_t modo = 0, const std::string& caminho = "") {
        grafico.initgraph(driver, modo, caminho);
        grafico.graphdefaults();
    }
    uint32_t pixel(int64_t x, int64_t y, int32_t pagina = 0) const { return grafico.pagina(pagina).le(x, y); }
    std::vector<uint8_t> copiaPagina(int32_t pagina = 0) {
        const auto m = janela.memoria().paginas[pagina];
        return {m.begin(), m.end()};
    }
    // The smallest rectangle that holds every pixel of the value.
    CaixaTinta caixa(uint32_t valor, int32_t pagina = 0) const {
        CaixaTinta c;
        const PaginaGrafica& p = grafico.pagina(pagina);
        for (int64_t y = 0; y < p.altura(); ++y)
            for (int64_t x = 0; x < p.largura(); ++x)
                if (p.le(x, y) == valor) {
                    c.esquerda = std::min(c.esquerda, x), c.direita = std::max(c.direita, x);
                    c.topo = std::min(c.topo, y), c.base = std::max(c.base, y);
                }
        return c;
    }

    JanelaSemTela janela;
    FonteBlocos fonte;
    BibliotecaGrafica grafico{janela, fonte};
};

}  // namespace tabulix
