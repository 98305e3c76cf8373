// Turns the bytes a terminal sends for the keys into key events: UTF-8
// characters (converted to code page 850), control characters as Ctrl with
// a letter, Backspace (DEL or BS), and the escape sequences of cursor,
// editing and function keys (xterm, VT and Linux console forms, with their
// Shift, Alt and Ctrl modifiers); Escape followed by a key is that key with
// Alt. A lone Escape cannot be told from the start of a sequence until time
// passes: the bytes wait in the decoder until `concluirPendente`.
#pragma once

#include "vm/console/EventoTecla.h"

#include <deque>
#include <string>
#include <string_view>

namespace tabulix {

class DecodificadorTeclas {
public:
    // Feeds bytes read from the terminal; complete keys are appended to `eventos`.
    void alimentar(std::string_view bytes, std::deque<EventoTecla>& eventos);
    // Bytes wait for the rest of a sequence.
    bool temPendente() const { return !pendente.empty(); }
    // Nothing more came: a lone Escape is the Escape key, Escape with '[' or
    // 'O' is Alt with that key, a cut UTF-8 character is taken byte by byte,
    // a cut sequence is dropped.
    void concluirPendente(std::deque<EventoTecla>& eventos);
    void descartar() { pendente.clear(); }

    // A sequence longer than this is not one the decoder knows: dropped.
    static constexpr size_t MAXIMO_SEQUENCIA = 32;

private:
    // Decodes one key at the start of `bytes`: the number of bytes it took,
    // or 0 when more bytes are needed.
    size_t decodificar(std::string_view bytes, std::deque<EventoTecla>& eventos);

    std::string pendente;
};

}  // namespace tabulix
