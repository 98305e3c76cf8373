// The hash of a name or keyword, shared by the symbol table's index and the
// reserved-word lookup: eight bytes at a time, each word mixed by a multiply.
// Names are short, so this is a few instructions where a byte-wise hash is a
// loop.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace tabulix {

// The last 1 to 7 bytes of a name as a word, the first byte lowest and
// zeros above, read with loads of fixed width (a copy of variable width is a
// call of its own).
inline uint64_t restoNome(const char* bytes, std::size_t n) {
    const auto ler = [bytes](std::size_t de, auto largura) {
        decltype(largura) valor;
        std::memcpy(&valor, bytes + de, sizeof valor);
        return uint64_t{valor};
    };
    if (n >= 4)  // two words of four that overlap on identical bytes
        return ler(0, uint32_t{}) | (ler(n - 4, uint32_t{}) << (8 * (n - 4)));
    const uint64_t primeiro = static_cast<uint8_t>(bytes[0]);
    const uint64_t meio = static_cast<uint8_t>(bytes[n / 2]);
    const uint64_t ultimo = static_cast<uint8_t>(bytes[n - 1]);
    return primeiro | (meio << (8 * (n / 2))) | (ultimo << (8 * (n - 1)));
}

inline uint32_t hashNome(std::string_view nome) {
    constexpr uint64_t kMultiplicador = 0x9E3779B97F4A7C15ULL;
    const auto misturar = [](uint64_t h, uint64_t palavra) {
        h = (h ^ palavra) * kMultiplicador;
        return h ^ (h >> 29);
    };
    uint64_t h = nome.size() * kMultiplicador;
    std::size_t i = 0;
    for (; i + 8 <= nome.size(); i += 8) {
        uint64_t palavra;
        std::memcpy(&palavra, nome.data() + i, sizeof palavra);
        h = misturar(h, palavra);
    }
    if (i < nome.size()) h = misturar(h, restoNome(nome.data() + i, nome.size() - i));
    return static_cast<uint32_t>(h ^ (h >> 32));
}

}  // namespace tabulix
