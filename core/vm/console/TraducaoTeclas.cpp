// The key tables of readKey: extended keys (only Ctrl changes their code),
// function keys (Alt, then Ctrl, then Shift decides) and Alt with a letter,
// a digit, '-' or '='.
#include "vm/console/TraducaoTeclas.h"

#include <array>

namespace tabulix {

namespace {

struct CodigosExtendidos {
    uint8_t normal;
    uint8_t comCtrl;
};

// Indexed by virtual-key code; 0 = not an extended key.
constexpr std::array<CodigosExtendidos, 256> tabelaExtendidas = [] {
    std::array<CodigosExtendidos, 256> t{};
    t[teclaVirtual::PAGE_UP] = {73, 132};
    t[teclaVirtual::PAGE_DOWN] = {81, 118};
    t[teclaVirtual::END] = {79, 117};
    t[teclaVirtual::HOME] = {71, 119};
    t[teclaVirtual::ESQUERDA] = {75, 115};
    t[teclaVirtual::ACIMA] = {72, 141};
    t[teclaVirtual::DIREITA] = {77, 116};
    t[teclaVirtual::ABAIXO] = {80, 145};
    t[teclaVirtual::INSERT] = {82, 82};
    t[teclaVirtual::DELETE] = {83, 83};
    // Keypad 0 to 9: the codes of Insert, End, Down, Page Down, Left, the
    // centre key, Right, Home, Up and Page Up; Ctrl changes nothing.
    constexpr uint8_t tecladoNumerico[10] = {82, 79, 80, 81, 75, 76, 77, 71, 72, 73};
    for (int i = 0; i < 10; ++i)
        t[teclaVirtual::TECLADO_NUMERICO_0 + i] = {tecladoNumerico[i], tecladoNumerico[i]};
    return t;
}();

struct CodigosFuncao {
    uint8_t normal, shift, ctrl, alt;
};

// F1 to F12 in order.
constexpr std::array<CodigosFuncao, 12> tabelaFuncao = [] {
    std::array<CodigosFuncao, 12> t{};
    for (uint8_t n = 0; n < 10; ++n)
        t[n] = {static_cast<uint8_t>(59 + n), static_cast<uint8_t>(84 + n), static_cast<uint8_t>(94 + n),
                static_cast<uint8_t>(104 + n)};
    t[10] = {133, 135, 137, 139};
    t[11] = {134, 136, 138, 140};
    return t;
}();

// Indexed by the upper-cased character; 0 = no code with Alt.
constexpr std::array<uint8_t, 256> tabelaAlt = [] {
    std::array<uint8_t, 256> t{};
    constexpr const char* linhas[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    constexpr uint8_t inicios[] = {16, 30, 44};
    for (int l = 0; l < 3; ++l)
        for (int i = 0; linhas[l][i] != '\0'; ++i)
            t[static_cast<uint8_t>(linhas[l][i])] = static_cast<uint8_t>(inicios[l] + i);
    for (int d = 1; d <= 9; ++d) t['0' + d] = static_cast<uint8_t>(119 + d);
    t['0'] = 129;
    t['-'] = 130;
    t['='] = 131;
    return t;
}();

constexpr uint8_t CODIGO_SHIFT_TAB = 15;
constexpr uint8_t CODIGO_CTRL_PRINT_SCREEN = 114;

CodigoTecla estendida(uint8_t codigo) { return CodigoTecla{0, codigo}; }

// The C library's toupper in the "C" locale: only a to z change.
uint8_t maiuscula(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 'a' + 'A') : c; }

}  // namespace

std::optional<CodigoTecla> traduzirTecla(const EventoTecla& evento) {
    if (!evento.pressionada) return std::nullopt;
    const bool shift = (evento.estadoControle & estadoControle::SHIFT) != 0;
    const bool ctrl = (evento.estadoControle & estadoControle::CTRL) != 0;
    const bool alt = (evento.estadoControle & estadoControle::ALT) != 0;
    const uint16_t vk = evento.codigoVirtual;

    if (evento.caractere == 0) {
        if (vk < tabelaExtendidas.size() && tabelaExtendidas[vk].normal != 0)
            return estendida(ctrl ? tabelaExtendidas[vk].comCtrl : tabelaExtendidas[vk].normal);
        if (vk >= teclaVirtual::F1 && vk <= teclaVirtual::F12) {
            const CodigosFuncao& f = tabelaFuncao[vk - teclaVirtual::F1];
            if (alt) return estendida(f.alt);
            if (ctrl) return estendida(f.ctrl);
            if (shift) return estendida(f.shift);
            return estendida(f.normal);
        }
    }
    const uint8_t u = maiuscula(evento.caractere);
    if (alt && tabelaAlt[u] != 0) return estendida(tabelaAlt[u]);
    if (u == '\t' && shift) return estendida(CODIGO_SHIFT_TAB);
    if (vk == teclaVirtual::PRINT_SCREEN && ctrl) return estendida(CODIGO_CTRL_PRINT_SCREEN);
    if (u != 0) return CodigoTecla{evento.caractere, 0};
    return std::nullopt;
}

}  // namespace tabulix
