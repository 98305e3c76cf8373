// How many generated programs a comparison runs: a fixed, modest number in
// a usual run; TABULIX_PROGRAMAS_GERADOS=N asks for N (a long run asks for
// thousands). The seeds are 1, 2, ..., so a run of N programs repeats the
// programs of every shorter one.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace tabulix::teste {

inline uint32_t quantidadeProgramasGerados(uint32_t padrao) {
    const char* pedido = std::getenv("TABULIX_PROGRAMAS_GERADOS");
    if (pedido == nullptr || *pedido == '\0') return padrao;
    return static_cast<uint32_t>(std::strtoul(pedido, nullptr, 10));
}

}  // namespace tabulix::teste
