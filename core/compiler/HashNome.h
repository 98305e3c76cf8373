// The hash of a name or keyword, shared by the symbol table's index and the
// reserved-word lookup: eight bytes at a time, each word mixed by a multiply.
// Names are short, so this is a few instructions where a byte-wise hash is a
// loop.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace tabulix {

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
    if (i < nome.size()) {
        uint64_t palavra = 0;
        std::memcpy(&palavra, nome.data() + i, nome.size() - i);
        h = misturar(h, palavra);
    }
    return static_cast<uint32_t>(h ^ (h >> 32));
}

}  // namespace tabulix
