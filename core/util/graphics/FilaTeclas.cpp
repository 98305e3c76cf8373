// The key queue shared by the graphics window and the program.
#include "graphics/FilaTeclas.h"

namespace tabulix {

namespace {

// A count written by the other side.
uint32_t lida(const uint32_t& contagem) {
    return std::atomic_ref<uint32_t>(const_cast<uint32_t&>(contagem)).load(std::memory_order_acquire);
}
void publica(uint32_t& contagem, uint32_t valor) {
    std::atomic_ref<uint32_t>(contagem).store(valor, std::memory_order_release);
}

}  // namespace

bool poeTecla(FilaTeclas& fila, uint8_t caractere, uint8_t codigo) {
    const uint32_t fim = fila.fim;  // written only here
    if (fim - lida(fila.inicio) >= CAPACIDADE_FILA_TECLAS) return false;
    fila.teclas[fim % CAPACIDADE_FILA_TECLAS] = static_cast<uint16_t>(caractere | codigo << 8);
    publica(fila.fim, fim + 1);
    return true;
}

std::optional<int32_t> tiraTecla(FilaTeclas& fila) {
    if (fila.codigoPendente != -1) {
        const int32_t codigo = fila.codigoPendente;
        fila.codigoPendente = -1;
        return codigo;
    }
    const uint32_t inicio = fila.inicio;  // written only here
    if (lida(fila.fim) == inicio) return std::nullopt;
    const uint16_t tecla = fila.teclas[inicio % CAPACIDADE_FILA_TECLAS];
    publica(fila.inicio, inicio + 1);
    const int32_t caractere = tecla & 0xFF;
    if (caractere == 0) fila.codigoPendente = tecla >> 8;
    return caractere;
}

bool haTecla(const FilaTeclas& fila) { return fila.codigoPendente != -1 || lida(fila.fim) != fila.inicio; }

}  // namespace tabulix
