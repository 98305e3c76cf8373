// Where the graph library gets the shapes of characters: monochrome glyphs of
// a face, for a cell of a given height in pixels (ascent plus descent, the
// height that `textheight` answers). Faces are asked for by name; the source
// decides which font file stands for each name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabulix {

struct Glifo {
    int32_t largura = 0;        // columns of the mask
    int32_t altura = 0;         // rows of the mask
    int32_t esquerda = 0;       // from the pen position to the mask's left column
    int32_t topo = 0;           // from the baseline up to the mask's top row
    int32_t avanco = 0;         // how far the pen moves
    std::vector<uint8_t> bits;  // largura x altura, row by row; non-zero: ink

    bool tinta(int32_t coluna, int32_t linha) const {
        return bits[static_cast<size_t>(linha) * static_cast<size_t>(largura) + static_cast<size_t>(coluna)] != 0;
    }
};

struct MetricasFace {
    int32_t altura = 0;      // the cell: ascent plus descent
    int32_t ascendente = 0;  // from the cell's top row to the baseline
};

class FonteGlifos {
public:
    virtual ~FonteGlifos() = default;
    virtual MetricasFace metricas(const std::string& face, int32_t alturaCelula) = 0;
    // How far the pen moves past the character (the glyph's `avanco`), without
    // drawing it.
    virtual int32_t avanco(const std::string& face, int32_t alturaCelula, char32_t caractere) = 0;
    virtual Glifo glifo(const std::string& face, int32_t alturaCelula, char32_t caractere) = 0;
};

}  // namespace tabulix
