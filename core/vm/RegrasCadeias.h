// The rules of the string instructions that both the reference step and the
// fast loop follow, so the two forms cannot drift apart.
#pragma once

#include "comum/ConjuntoInstrucoes.h"
#include "comum/Limites.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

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

// ADDSTR: a concatenation of `tamanho` characters none of which is 0 keeps
// them all when it fits the longest string (tamanhoConcatenacao).
constexpr bool concatenacaoInteira(int64_t tamanho) { return tamanho <= MAXIMO_CARACTERES_CADEIA; }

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

// EQUALSTR, LESSSTR, LESSEQUALSTR, BIGSTR, BIGEQUALSTR: the result from the
// comparison of the two strings as sequences of unsigned bytes (below 0: the
// left one is less; a proper prefix is less).
constexpr bool resultadoComparacaoCadeia(int32_t codigo, int comparacao) {
    using enum CodigoInstrucao;
    switch (static_cast<CodigoInstrucao>(codigo)) {
    case EQUALSTR: return comparacao == 0;
    case LESSSTR: return comparacao < 0;
    case LESSEQUALSTR: return comparacao <= 0;
    case BIGSTR: return comparacao > 0;
    case BIGEQUALSTR:
    default: return comparacao >= 0;
    }
}

// The C library's toupper in its default locale: only a to z change.
constexpr int32_t maiusculaAscii(int32_t codigo) {
    return codigo >= 'a' && codigo <= 'z' ? codigo - ('a' - 'A') : codigo;
}

// Upper case of a string's characters: the lower-case accented letters of
// code page 850 by their table, every other character as toupper does it.
inline constexpr std::array<uint8_t, 256> TABELA_MAIUSCULAS = [] {
    std::array<uint8_t, 256> tabela{};
    for (int i = 0; i < 256; ++i) tabela[static_cast<size_t>(i)] = static_cast<uint8_t>(maiusculaAscii(i));
    constexpr std::pair<uint8_t, uint8_t> ACENTUADAS[] = {
        {129, 154}, {130, 144}, {131, 182}, {132, 142}, {133, 183}, {135, 128}, {136, 210},
        {137, 211}, {139, 216}, {140, 215}, {147, 226}, {148, 153}, {150, 234}, {160, 181},
        {161, 214}, {162, 224}, {163, 233}, {164, 165}, {198, 199}, {228, 229},
    };
    for (const auto& [letra, maiuscula] : ACENTUADAS) tabela[letra] = maiuscula;
    return tabela;
}();

// STR: the characters of the field a number's text of `tamanho` characters
// fills, with blanks in front up to the width.
constexpr int64_t tamanhoCampoStr(int64_t tamanho, int32_t largura) { return std::max<int64_t>(tamanho, largura); }

}  // namespace tabulix
