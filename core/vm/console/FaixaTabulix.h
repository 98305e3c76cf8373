// The banner the console shows at the IDE's start and at the end of each run
// from the IDE: three full blocks of code page 850, the name and the version.
#pragma once

#include "comum/VersaoSistema.h"

#include <string>

namespace tabulix {

// The full block of code page 850.
inline constexpr char BLOCO_CHEIO = static_cast<char>(219);

inline std::string faixaTabulix() {
    std::string faixa(3, BLOCO_CHEIO);
    faixa += " Tabulix ";
    faixa += VERSAO_TABULIX;
    return faixa;
}

}  // namespace tabulix
