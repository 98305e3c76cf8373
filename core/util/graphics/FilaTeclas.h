// The keys typed into the graphics window and not yet read by the program.
//
// A ring of CAPACIDADE_FILA_TECLAS keys that lives in the memory the window
// shares with the program: the window stores each key it hears (`poeTecla`),
// the program takes them in the order typed (`tiraTecla`), so no key is lost
// however fast keys come or however long the program takes to read them. A
// full queue drops the keys typed next, as a keyboard buffer does.
//
// A key is its character, or 0 and the scan code of an extended key (the
// arrows, Page Up and Down, Home, End, Insert, Delete, F1-F12): both travel
// as one entry, so the program never sees an extended key's 0 without its
// code. readKey answers the character; for an extended key it answers 0 and,
// at the next read, the code, which waits meanwhile in `codigoPendente`.
//
// One writer on each side and no lock: the window alone writes `fim` and the
// entries, the program alone writes `inicio` and `codigoPendente`. An entry is
// written before `fim` counts it (release) and read after `fim` is seen
// (acquire); the program frees an entry by counting it in `inicio` after
// reading it. The counts run freely and wrap; an entry is `fim % capacity`.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace tabulix {

// The keys a PC keyboard buffer holds.
inline constexpr uint32_t CAPACIDADE_FILA_TECLAS = 16;

struct FilaTeclas {
    uint32_t inicio = 0;  // keys taken by the program
    uint32_t fim = 0;     // keys stored by the window
    int32_t codigoPendente = -1;  // the scan code still to answer, or -1
    uint16_t teclas[CAPACIDADE_FILA_TECLAS] = {};  // character | scan code << 8
};
static_assert(std::atomic_ref<uint32_t>::is_always_lock_free, "the two processes share the counts");

// The window's side: stores a key; false when the queue is full and the key
// is dropped.
bool poeTecla(FilaTeclas& fila, uint8_t caractere, uint8_t codigo);

// The program's side: the next answer of readKey, if a key waits.
std::optional<int32_t> tiraTecla(FilaTeclas& fila);

// A key waits: a stored one, or the code of an extended key whose 0 was read.
bool haTecla(const FilaTeclas& fila);

// The scan code that the second read of an extended key answers, from the
// key's virtual-key code; codes without one come back unchanged.
inline int32_t vkToScanCode(int32_t codigo) {
    switch (codigo) {
        case 35: return 79;  // End
        case 36: return 71;  // Home
        case 37: return 75;  // Left
        case 38: return 72;  // Up
        case 39: return 77;  // Right
        case 40: return 80;  // Down
        case 45: return 82;  // Insert
        default: return codigo >= 112 && codigo <= 123 ? codigo - 53 : codigo;  // F1-F12
    }
}

}  // namespace tabulix
