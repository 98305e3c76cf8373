// What readKey makes of one key event: the character the key gives, or, for
// keys that give none (cursor and function keys, keys held with Alt), the PC
// BIOS extended code that reaches the program as a second code after a 0.
#pragma once

#include "vm/console/EventoTecla.h"

#include <cstdint>
#include <optional>

namespace tabulix {

struct CodigoTecla {
    uint8_t caractere = 0;  // 0 for an extended key
    uint8_t estendido = 0;  // the extended code, 0 for a character key
};

// The codes readKey delivers for the event; nothing for an event it drops
// (a key release, a modifier alone, Caps Lock and other keys without a
// character or a code).
std::optional<CodigoTecla> traduzirTecla(const EventoTecla& evento);

}  // namespace tabulix
