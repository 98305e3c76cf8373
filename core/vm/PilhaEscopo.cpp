// The scope stack (see PilhaEscopo.h).
#include "vm/PilhaEscopo.h"

namespace tabulix {

void PilhaEscopo::empilha(std::string_view nome, int32_t base) {
    if (quantidade == entradas.size()) entradas.emplace_back();
    EscopoVO& novo = entradas[quantidade++];
    novo.nome.assign(nome);
    novo.base = base;
}

void PilhaEscopo::desempilha() {
    if (quantidade > 1) --quantidade;
}

bool PilhaEscopo::contem(std::string_view nome) const {
    for (size_t i = 0; i < quantidade; ++i) {
        if (entradas[i].nome == nome) return true;
    }
    return false;
}

}  // namespace tabulix
