// The source lines of the code words (see LinhasCodigo.h).
#include "comum/LinhasCodigo.h"

#include <algorithm>

namespace tabulix {

void LinhasCodigo::marcarNovaLinha(int32_t endereco, int32_t linha) {
    if (!trechos.empty() && trechos.back().inicio >= endereco) {
        // The last run never received a word: it gives way to this one, and
        // the run before it goes on when it has the same line.
        trechos.pop_back();
        if (!trechos.empty() && trechos.back().linha == linha) return;
    }
    trechos.push_back({endereco, linha});
}

void LinhasCodigo::cortar(int32_t endereco) {
    while (!trechos.empty() && trechos.back().inicio >= endereco) trechos.pop_back();
}

std::vector<TrechoLinha>::const_iterator LinhasCodigo::trechoDe(int32_t endereco) const {
    auto depois = std::upper_bound(trechos.begin(), trechos.end(), endereco,
                                   [](int32_t e, const TrechoLinha& t) { return e < t.inicio; });
    return depois == trechos.begin() ? trechos.end() : std::prev(depois);
}

int32_t LinhasCodigo::linhaDe(int32_t endereco) const {
    const auto trecho = trechoDe(endereco);
    return trecho == trechos.end() ? SEM_LINHA_PROPRIA : trecho->linha;
}

void LinhasCodigo::acrescentar(const LinhasCodigo& origem, int32_t de, int32_t ate, int32_t destino) {
    if (de >= ate) return;
    auto trecho = origem.trechoDe(de);
    if (trecho == origem.trechos.end()) trecho = origem.trechos.begin();
    for (; trecho != origem.trechos.end() && trecho->inicio < ate; ++trecho)
        marcar(destino + std::max(trecho->inicio, de) - de, trecho->linha);
}

void LinhasCodigo::copiarEm(LinhasCodigo& destino, int32_t de, int32_t ate) const {
    destino.trechos.clear();
    destino.acrescentar(*this, de, ate, 0);
}

}  // namespace tabulix
