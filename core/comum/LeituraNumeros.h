// Reading constant value texts back as numbers, the way C's atoi and atof read
// them but independent of the process locale: leading blanks are skipped,
// reading stops at the first character that does not fit, and a text that
// holds no number reads as 0. An integer too large for 32 bits keeps its low
// 32 bits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tabulix {

int32_t textoParaInteiro(std::string_view texto);
double textoParaReal(std::string_view texto);

// The shortest text that reads back (with textoParaReal) as exactly `valor`.
std::string textoRealExato(double valor);

}  // namespace tabulix
