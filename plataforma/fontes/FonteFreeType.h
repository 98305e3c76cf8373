// Glyphs of the graph library from FreeType, with the font files found by
// fontconfig. The faces the system names stand for fixed fonts of the
// distribution's packages, so that text looks the same on every machine:
//   "Arial Black"         -> DejaVu Sans Bold
//   "Times New Roman"     -> Liberation Serif
//   "Courier New"         -> Liberation Mono
//   "Verdana"             -> DejaVu Sans
//   "Old English Text MT" -> Gamaliel
// Any other name (a face a program installs) is looked up as it is.
//
// Glyphs are rendered monochrome, so every pixel of a letter is the drawing
// colour exactly. The cell height (ascent plus descent) is the requested
// height, ascent and descent taken from the face's own Windows metrics.
#pragma once

#include "graphics/FonteGlifos.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace tabulix {

struct FaceSubstituta {
    std::string_view face;
    std::string_view padraoFontconfig;  // family and style as fontconfig reads them
    std::string_view familia;           // the family that must answer
};

inline constexpr FaceSubstituta FACES_SUBSTITUTAS[] = {
    {"Arial Black", "DejaVu Sans:style=Bold", "DejaVu Sans"},
    {"Times New Roman", "Liberation Serif:style=Regular", "Liberation Serif"},
    {"Courier New", "Liberation Mono:style=Regular", "Liberation Mono"},
    {"Verdana", "DejaVu Sans:style=Book", "DejaVu Sans"},
    {"Old English Text MT", "Gamaliel", "Gamaliel"},
};

class FonteFreeType final : public FonteGlifos {
public:
    FonteFreeType();
    ~FonteFreeType() override;
    FonteFreeType(const FonteFreeType&) = delete;
    FonteFreeType& operator=(const FonteFreeType&) = delete;

    MetricasFace metricas(const std::string& face, int32_t alturaCelula) override;
    int32_t avanco(const std::string& face, int32_t alturaCelula, char32_t caractere) override;
    Glifo glifo(const std::string& face, int32_t alturaCelula, char32_t caractere) override;

    // The font file that stands for the face, and its family name; empty when
    // none was found.
    std::string arquivoDaFace(const std::string& face);
    std::string familiaDaFace(const std::string& face);

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

}  // namespace tabulix
