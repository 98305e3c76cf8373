// The rules of the string instructions that both the reference step and the
// fast loop follow, so the two forms cannot drift apart.
#pragma once

#include "comum/Limites.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tabulix {

// A text that comes from outside the machine's strings (a concatenation, a
// program parameter) kept to the longest string.
inline std::string_view cortaCadeia(std::string_view texto) { return texto.substr(0, MAXIMO_CARACTERES_CADEIA); }

// ADDSTR: the length of a concatenation of `tamanho` bytes once it is cut
// before its first character 0, and then at the longest string.
inline int64_t tamanhoConcatenacao(const char* texto, int64_t tamanho) {
    if (const void* zero = std::memchr(texto, 0, static_cast<size_t>(tamanho)))
        tamanho = static_cast<const char*>(zero) - texto;
    return std::min<int64_t>(tamanho, MAXIMO_CARACTERES_CADEIA);
}

// COPY: the part of a string of `tamanho` characters that `count` characters
// from the 1-based `indice` take: an index below 1 counts as 1, and past the
// end there is nothing to copy (inicio 0, quantidade 0).
struct TrechoCopia {
    int64_t inicio = 0;
    int64_t quantidade = 0;
};
constexpr TrechoCopia trechoCopia(int64_t indice, int64_t quantidade, int64_t tamanho) {
    const int64_t inicio = std::max<int64_t>(indice - 1, 0);
    if (quantidade < 1 || inicio > tamanho) return {};
    return {inicio, std::min(quantidade, tamanho - inicio)};
}

}  // namespace tabulix
