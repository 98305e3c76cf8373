// The machine's heap (see MemoriaAlocacaoDinamica.h).
#include "vm/MemoriaAlocacaoDinamica.h"

#include <algorithm>
#include <limits>

namespace tabulix {

bool MemoriaAlocacaoDinamica::cabe(int64_t n) const {
    // Even an empty block needs a start that is a valid address.
    return n >= 0 && proximoEndereco + std::max<int64_t>(n, 1) - 1 <= std::numeric_limits<int32_t>::max();
}

int32_t MemoriaAlocacaoDinamica::aloca(int32_t n) {
    const int32_t inicio = static_cast<int32_t>(proximoEndereco);
    if (n <= 0) {
        ++vazios[inicio];
        return -inicio;
    }
    const int32_t fim = inicio + (n - 1);
    blocos.emplace(inicio, BlocoMemoria{fim, std::make_unique<int32_t[]>(static_cast<size_t>(n))});
    emUso += n;
    proximoEndereco = int64_t{fim} + 1;
    return -inicio;
}

void MemoriaAlocacaoDinamica::libera(int32_t endereco) {
    if (endereco >= 0 || endereco == std::numeric_limits<int32_t>::min()) return;
    const int32_t inicio = -endereco;
    // A zero-word block starting here was allocated before the block that
    // holds words at the same start, so it is the first one found.
    if (auto vazio = vazios.find(inicio); vazio != vazios.end()) {
        if (--vazio->second == 0) vazios.erase(vazio);
        return;
    }
    if (auto bloco = blocos.find(inicio); bloco != blocos.end()) {
        emUso -= int64_t{bloco->second.fim} - inicio + 1;
        blocos.erase(bloco);
    }
}

int32_t* MemoriaAlocacaoDinamica::celula(int64_t endereco) const {
    const int64_t posicao = -endereco;
    if (posicao < PRIMEIRO_ENDERECO || posicao > std::numeric_limits<int32_t>::max()) return nullptr;
    auto bloco = blocos.upper_bound(static_cast<int32_t>(posicao));
    if (bloco == blocos.begin()) return nullptr;
    --bloco;
    if (posicao > bloco->second.fim) return nullptr;
    return &bloco->second.dados[static_cast<size_t>(posicao - bloco->first)];
}

int32_t MemoriaAlocacaoDinamica::le(int64_t endereco) const {
    const int32_t* palavra = celula(endereco);
    return palavra ? *palavra : 0;
}

void MemoriaAlocacaoDinamica::escreve(int64_t endereco, int32_t valor) {
    if (int32_t* palavra = celula(endereco)) *palavra = valor;
}

void MemoriaAlocacaoDinamica::limpa() {
    blocos.clear();
    vazios.clear();
    proximoEndereco = PRIMEIRO_ENDERECO;
    emUso = 0;
}

}  // namespace tabulix
