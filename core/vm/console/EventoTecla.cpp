// Key events for characters (see EventoTecla.h).
#include "vm/console/EventoTecla.h"

namespace tabulix {

// Builds the key-down event a keyboard would give for one character; a character that fits no
// branch keeps virtual code 0 and no modifier bits.
EventoTecla eventoCaractere(uint8_t caractere) {
    EventoTecla evento;
    evento.caractere = caractere;
    if (caractere >= 'a' && caractere <= 'z') {
        evento.codigoVirtual = static_cast<uint16_t>(caractere - 'a' + 'A');
    } else if (caractere >= 'A' && caractere <= 'Z') {
        evento.codigoVirtual = caractere;
        evento.estadoControle = estadoControle::SHIFT;
    } else if ((caractere >= '0' && caractere <= '9') || caractere == ' ') {
        evento.codigoVirtual = caractere;
    } else if (caractere == '\r') {
        evento.codigoVirtual = teclaVirtual::ENTER;
    } else if (caractere == '\b') {
        evento.codigoVirtual = teclaVirtual::BACKSPACE;
    } else if (caractere == '\t') {
        evento.codigoVirtual = teclaVirtual::TAB;
    } else if (caractere == 27) {
        evento.codigoVirtual = teclaVirtual::ESCAPE;
    } else if (caractere >= 1 && caractere <= 26) {
        // Ctrl with a letter: character 3 gives 3 - 1 + 'A', the code of 'C'.
        evento.codigoVirtual = static_cast<uint16_t>(caractere - 1 + 'A');
        evento.estadoControle = estadoControle::CTRL_ESQUERDO;
    }
    return evento;
}

}  // namespace tabulix
