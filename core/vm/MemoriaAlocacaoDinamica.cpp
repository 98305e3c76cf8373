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
        vazios.insert(inicio);
        proximoEndereco = int64_t{inicio} + 1;
        return -inicio;
    }
    const int32_t fim = inicio + (n - 1);
    // Starts only grow: the new block goes at the end of the index.
    blocos.emplace_hint(blocos.end(), inicio, BlocoMemoria{fim, std::make_unique<int32_t[]>(static_cast<size_t>(n))});
    emUso += n;
    proximoEndereco = int64_t{fim} + 1;
    return -inicio;
}

void MemoriaAlocacaoDinamica::libera(int32_t endereco) {
    if (endereco >= 0 || endereco == std::numeric_limits<int32_t>::min()) return;
    const int32_t inicio = -endereco;
    if (vazios.erase(inicio) > 0) return;
    if (auto bloco = blocos.find(inicio); bloco != blocos.end()) {
        emUso -= int64_t{bloco->second.fim} - inicio + 1;
        if (ultimo.inicio == inicio) ultimo = UltimoBloco{};
        blocos.erase(bloco);
    }
}

int32_t* MemoriaAlocacaoDinamica::palavra(int64_t endereco) {
    const int64_t posicao = -endereco;
    if (posicao >= ultimo.inicio && posicao <= ultimo.fim) return &ultimo.dados[posicao - ultimo.inicio];
    if (posicao < PRIMEIRO_ENDERECO || posicao > std::numeric_limits<int32_t>::max()) return nullptr;
    auto bloco = blocos.upper_bound(static_cast<int32_t>(posicao));
    if (bloco == blocos.begin()) return nullptr;
    --bloco;
    if (posicao > bloco->second.fim) return nullptr;
    ultimo = UltimoBloco{bloco->first, bloco->second.fim, bloco->second.dados.get()};
    return &ultimo.dados[posicao - ultimo.inicio];
}

int32_t MemoriaAlocacaoDinamica::le(int64_t endereco) {
    const int32_t* celula = palavra(endereco);
    return celula ? *celula : 0;
}

void MemoriaAlocacaoDinamica::escreve(int64_t endereco, int32_t valor) {
    if (int32_t* celula = palavra(endereco)) *celula = valor;
}

int64_t MemoriaAlocacaoDinamica::palavrasAteFimBloco(int64_t endereco) {
    if (palavra(endereco) == nullptr) return 0;
    return ultimo.fim + endereco + 1;
}

void MemoriaAlocacaoDinamica::limpa() {
    blocos.clear();
    vazios.clear();
    ultimo = UltimoBloco{};
    proximoEndereco = PRIMEIRO_ENDERECO;
    emUso = 0;
}

}  // namespace tabulix
