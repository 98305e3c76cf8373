// The source file of every code word. A compiled program's code is the code
// of its sources one after the other (the PROGRAM instruction, the used
// units' code in the order they were completed, then the program's own), and
// each source's record holds the address where its code starts, so the
// records' starts never decrease. The compiler keeps one record per compiled
// source (compiler/DadosUnidade.h); a stand-alone executable carries the
// same records (executavel/ArquivoExecutavel.h). A run-time error's file is
// the one whose record holds the failing instruction.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>

namespace tabulix {

struct ArquivoCodigo {
    int32_t inicio = 0;      // the address of the source's first code word
    bool principal = false;  // the program itself, not a unit it uses
    std::string caminho;
    bool operator==(const ArquivoCodigo&) const = default;
};

// Of records sorted by start (`inicioDe` gives a record's), the one that
// holds `endereco`: the greatest start not above it, the later of equal
// starts; the first record for an address before every start (the PROGRAM
// instruction that precedes the first unit's code); null when there is none.
template <class Registro, class Inicio>
const Registro* registroDoEndereco(std::span<const Registro> registros, int32_t endereco, Inicio inicioDe) {
    if (registros.empty()) return nullptr;
    const auto depois = std::upper_bound(registros.begin(), registros.end(), endereco,
                                         [&](int32_t e, const Registro& r) { return e < inicioDe(r); });
    return depois == registros.begin() ? &registros.front() : &*std::prev(depois);
}

inline const ArquivoCodigo* arquivoDoEndereco(std::span<const ArquivoCodigo> arquivos, int32_t endereco) {
    return registroDoEndereco(arquivos, endereco, [](const ArquivoCodigo& a) { return a.inicio; });
}

}  // namespace tabulix
