// Qt's key presses as console key events (see TeclasQt.h).
#include "ide/TeclasQt.h"

#include "comum/PaginasCodigo.h"

#include <QList>

#include <array>
#include <cstdint>

namespace tabulix {

namespace {

// The keys that give no character, with their virtual-key codes.
struct TeclaSemCaractere {
    // A Qt::Key value.
    int tecla;
    uint16_t codigoVirtual;
};

// Searched in order, and the first match wins. AltGr gives the same code as Alt. Because Delete is
// listed here, it gives no character and never reaches TECLAS_CONTROLE.
constexpr std::array TECLAS_SEM_CARACTERE{
    TeclaSemCaractere{Qt::Key_PageUp, teclaVirtual::PAGE_UP},
    TeclaSemCaractere{Qt::Key_PageDown, teclaVirtual::PAGE_DOWN},
    TeclaSemCaractere{Qt::Key_End, teclaVirtual::END},
    TeclaSemCaractere{Qt::Key_Home, teclaVirtual::HOME},
    TeclaSemCaractere{Qt::Key_Left, teclaVirtual::ESQUERDA},
    TeclaSemCaractere{Qt::Key_Up, teclaVirtual::ACIMA},
    TeclaSemCaractere{Qt::Key_Right, teclaVirtual::DIREITA},
    TeclaSemCaractere{Qt::Key_Down, teclaVirtual::ABAIXO},
    TeclaSemCaractere{Qt::Key_Print, teclaVirtual::PRINT_SCREEN},
    TeclaSemCaractere{Qt::Key_Insert, teclaVirtual::INSERT},
    TeclaSemCaractere{Qt::Key_Delete, teclaVirtual::DELETE},
    TeclaSemCaractere{Qt::Key_Shift, teclaVirtual::SHIFT},
    TeclaSemCaractere{Qt::Key_Control, teclaVirtual::CTRL},
    TeclaSemCaractere{Qt::Key_Alt, teclaVirtual::ALT},
    TeclaSemCaractere{Qt::Key_AltGr, teclaVirtual::ALT},
    TeclaSemCaractere{Qt::Key_CapsLock, teclaVirtual::CAPS_LOCK},
};

// Keys that give a control character whatever the modifiers.
struct TeclaControle {
    int tecla;
    uint16_t codigoVirtual;
    uint8_t caractere;
};

// Return and keypad Enter both give ENTER with '\r'; Backtab gives Tab, and eventoDeTeclaQt has
// already added Shift for it.
constexpr std::array TECLAS_CONTROLE{
    TeclaControle{Qt::Key_Return, teclaVirtual::ENTER, '\r'},
    TeclaControle{Qt::Key_Enter, teclaVirtual::ENTER, '\r'},
    TeclaControle{Qt::Key_Backspace, teclaVirtual::BACKSPACE, '\b'},
    TeclaControle{Qt::Key_Tab, teclaVirtual::TAB, '\t'},
    TeclaControle{Qt::Key_Backtab, teclaVirtual::TAB, '\t'},
    TeclaControle{Qt::Key_Escape, teclaVirtual::ESCAPE, 27},
};

// Carries only Shift, Ctrl and Alt. Qt does not tell left from right, so Ctrl and Alt are always
// reported as the left keys, and Meta and the keypad flag are dropped.
uint32_t estadoDe(Qt::KeyboardModifiers modificadores) {
    uint32_t estado = 0;
    if (modificadores & Qt::ShiftModifier) estado |= estadoControle::SHIFT;
    if (modificadores & Qt::ControlModifier) estado |= estadoControle::CTRL_ESQUERDO;
    if (modificadores & Qt::AltModifier) estado |= estadoControle::ALT_ESQUERDO;
    return estado;
}

// Qt's codes for A to Z and 0 to 9 are the ASCII codes of the uppercase letters and the digits, so
// these ranges are contiguous.
bool ehLetra(int tecla) { return tecla >= Qt::Key_A && tecla <= Qt::Key_Z; }
bool ehDigito(int tecla) { return tecla >= Qt::Key_0 && tecla <= Qt::Key_9; }

}  // namespace

// Checks run in a fixed order: function keys, then the two tables, then the virtual code of
// letters, digits and space, and last the character, taken from Ctrl+letter, from Qt's text or
// from the key itself.
EventoTecla eventoDeTeclaQt(int tecla, Qt::KeyboardModifiers modificadores, const QString& texto) {
    EventoTecla evento;
    evento.estadoControle = estadoDe(modificadores);
    // Qt reports Shift+Tab as its own key.
    if (tecla == Qt::Key_Backtab) evento.estadoControle |= estadoControle::SHIFT;

    // F1 to F12 are taken as consecutive in both numberings: F5 gives teclaVirtual::F1 + 4.
    if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12) {
        evento.codigoVirtual = static_cast<uint16_t>(teclaVirtual::F1 + (tecla - Qt::Key_F1));
        return evento;
    }
    for (const TeclaSemCaractere& t : TECLAS_SEM_CARACTERE)
        if (t.tecla == tecla) {
            evento.codigoVirtual = t.codigoVirtual;
            return evento;
        }
    for (const TeclaControle& t : TECLAS_CONTROLE)
        if (t.tecla == tecla) {
            evento.codigoVirtual = t.codigoVirtual;
            evento.caractere = t.caractere;
            return evento;
        }

    // The keypad flag tells the numeric pad's digits apart from the main row's.
    const bool teclado = modificadores & Qt::KeypadModifier;
    if (ehLetra(tecla)) {
        // A letter's virtual code is its uppercase ASCII code, whether or not Shift is held.
        evento.codigoVirtual = static_cast<uint16_t>(tecla);
    } else if (ehDigito(tecla)) {
        // Keypad 3 gives TECLADO_NUMERICO_0 + 3; the main row's 3 keeps its Qt code, which is
        // ASCII '3'.
        evento.codigoVirtual = static_cast<uint16_t>(teclado ? teclaVirtual::TECLADO_NUMERICO_0 + (tecla - Qt::Key_0)
                                                             : tecla);
    } else if (tecla == Qt::Key_Space) {
        evento.codigoVirtual = teclaVirtual::ESPACO;
    }

    // Ctrl with a letter gives the control character of that letter, as the
    // classic console does, whatever text the platform attached to it.
    if (ehLetra(tecla) && (modificadores & Qt::ControlModifier) && !(modificadores & Qt::AltModifier)) {
        // Ctrl+A gives 1 and Ctrl+Z gives 26. Ctrl together with Alt skips this and goes on to the
        // text.
        evento.caractere = static_cast<uint8_t>(tecla - Qt::Key_A + 1);
        return evento;
    }
    if (!texto.isEmpty()) {
        // Only the first code point of the text counts.
        const char32_t unicode = texto.toUcs4().value(0);
        // Control characters below 32 and DEL leave the character unset; the function still
        // returns here, so the key itself is never used as a fallback once text exists.
        if (unicode >= 32 && unicode != 127) evento.caractere = unicodePara850(unicode);
        return evento;
    }
    // Alt with a letter may come without text: the letter as typed.
    if (ehLetra(tecla)) {
        const bool maiuscula = modificadores & Qt::ShiftModifier;
        // Shift alone chooses the case: Alt+Shift+B gives 'B' (66) and Alt+B gives 'b' (98); Caps
        // Lock is not consulted.
        evento.caractere = static_cast<uint8_t>(maiuscula ? tecla : tecla - Qt::Key_A + 'a');
    } else if (ehDigito(tecla)) {
        evento.caractere = static_cast<uint8_t>(tecla);
    }
    return evento;
}

// Ctrl must be held; Shift or Alt held as well do not stop C, Pause or Cancel from counting as an
// interruption.
bool ehPedidoInterrupcao(int tecla, Qt::KeyboardModifiers modificadores) {
    if (!(modificadores & Qt::ControlModifier)) return false;
    return tecla == Qt::Key_C || tecla == Qt::Key_Pause || tecla == Qt::Key_Cancel;
}

}  // namespace tabulix
