// One event of the console's keyboard queue, in the form the system's key
// handling was designed around (the Windows console's key record): key down
// or up, the virtual-key code, the character the key gives (code page 850, 0
// for none) and the state of the modifier keys. Every front end turns what
// it receives (terminal bytes, Qt key events, a test's script) into these.
#pragma once

#include <cstdint>

namespace tabulix {

struct EventoTecla {
    bool pressionada = true;
    uint16_t codigoVirtual = 0;
    uint8_t caractere = 0;
    uint32_t estadoControle = 0;
};

// Bits of `EventoTecla::estadoControle`.
namespace estadoControle {
inline constexpr uint32_t ALT_DIREITO = 0x01;
inline constexpr uint32_t ALT_ESQUERDO = 0x02;
inline constexpr uint32_t CTRL_DIREITO = 0x04;
inline constexpr uint32_t CTRL_ESQUERDO = 0x08;
inline constexpr uint32_t SHIFT = 0x10;
inline constexpr uint32_t ALT = ALT_DIREITO | ALT_ESQUERDO;
inline constexpr uint32_t CTRL = CTRL_DIREITO | CTRL_ESQUERDO;
}  // namespace estadoControle

// The virtual-key codes the keyboard handling looks at.
namespace teclaVirtual {
inline constexpr uint16_t BACKSPACE = 8;
inline constexpr uint16_t TAB = 9;
inline constexpr uint16_t ENTER = 13;
inline constexpr uint16_t SHIFT = 16;
inline constexpr uint16_t CTRL = 17;
inline constexpr uint16_t ALT = 18;
inline constexpr uint16_t CAPS_LOCK = 20;
inline constexpr uint16_t ESCAPE = 27;
inline constexpr uint16_t ESPACO = 32;
inline constexpr uint16_t PAGE_UP = 33;
inline constexpr uint16_t PAGE_DOWN = 34;
inline constexpr uint16_t END = 35;
inline constexpr uint16_t HOME = 36;
inline constexpr uint16_t ESQUERDA = 37;
inline constexpr uint16_t ACIMA = 38;
inline constexpr uint16_t DIREITA = 39;
inline constexpr uint16_t ABAIXO = 40;
inline constexpr uint16_t PRINT_SCREEN = 44;
inline constexpr uint16_t INSERT = 45;
inline constexpr uint16_t DELETE = 46;
inline constexpr uint16_t TECLADO_NUMERICO_0 = 96;
inline constexpr uint16_t F1 = 112;
inline constexpr uint16_t F12 = 123;
}  // namespace teclaVirtual

// The press of a key that gives a character (code page 850), as a keyboard
// gives it: letters and digits carry their virtual-key codes, capitals Shift;
// '\r' is Enter, '\b' Backspace, '\t' Tab, 27 Escape, and the other
// characters 1 to 26 are Ctrl with a letter.
EventoTecla eventoCaractere(uint8_t caractere);

}  // namespace tabulix
