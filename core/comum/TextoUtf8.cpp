// Per-character UTF-8 of code page 850 (see TextoUtf8.h).
#include "comum/TextoUtf8.h"

#include "comum/PaginasCodigo.h"

#include <array>

namespace tabulix {

// Converts all 256 bytes once, on the first call, and returns a reference into that static table,
// so callers keep no copy and pay for no conversion per character.
const std::string& utf8De850(uint8_t caractere) {
    static const std::array<std::string, 256> tabela = [] {
        std::array<std::string, 256> t;
        for (int c = 0; c < 256; ++c) t[c] = cp850ParaUtf8(std::string(1, static_cast<char>(c)));
        return t;
    }();
    return tabela[caractere];
}

namespace {

// The console's font shows the control characters 1 to 31 and 127 as these.
constexpr const char* GLIFOS_CONTROLE[32] = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
};
// Shown for byte 127 in place of its plain 850 text.
constexpr const char* GLIFO_DEL = "⌂";

}  // namespace

const std::string& glifoConsole(uint8_t caractere) {
    static const std::array<std::string, 256> glifos = [] {
        std::array<std::string, 256> g;
        for (int c = 0; c < 256; ++c) g[c] = utf8De850(static_cast<uint8_t>(c));
        // Must follow the copy above: these overrides replace the plain text of bytes 0 to 31, and
        // byte 0 gets GLIFOS_CONTROLE[0], a blank.
        for (int c = 0; c < 32; ++c) g[c] = GLIFOS_CONTROLE[c];
        g[0x7F] = GLIFO_DEL;
        return g;
    }();
    return glifos[caractere];
}

}  // namespace tabulix
