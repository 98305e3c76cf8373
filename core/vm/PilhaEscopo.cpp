// The scope stack (see PilhaEscopo.h).
#include "vm/PilhaEscopo.h"

namespace tabulix {

// Interns names (a repeated name gets its first index back), holds one more entry when every held
// entry is live, and tells whether a name's scope is live.
uint32_t PilhaEscopo::registraNome(std::string_view nome) {
    const auto [posicao, novo] = indices.try_emplace(std::string(nome), static_cast<uint32_t>(nomes.size()));
    if (novo) nomes.emplace_back(nome);
    return posicao->second;
}

void PilhaEscopo::acrescenta(uint32_t indiceNome, int32_t base) {
    entradas.push_back(EscopoVO{indiceNome, base});
    // Keeps reservadas equal to entradas.size() so that empilha reuses the entries left after
    // pops.
    reservadas = entradas.size();
    ++quantidade;
}

bool PilhaEscopo::contem(std::string_view nome) const {
    const auto posicao = indices.find(std::string(nome));
    if (posicao == indices.end()) return false;
    // Only the quantidade live entries count: the stale ones above them are skipped.
    for (size_t i = 0; i < quantidade; ++i) {
        if (entradas[i].nome == posicao->second) return true;
    }
    return false;
}

}  // namespace tabulix
