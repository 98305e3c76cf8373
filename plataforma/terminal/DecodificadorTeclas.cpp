// Terminal bytes to key events (see DecodificadorTeclas.h).
#include "terminal/DecodificadorTeclas.h"

#include "comum/PaginasCodigo.h"

#include <optional>
#include <vector>

namespace tabulix {

namespace {

using namespace estadoControle;
namespace vk = teclaVirtual;

// The Escape byte, which starts every sequence that `decodificar` splits off.
constexpr char ESC = 0x1B;
constexpr uint8_t DEL = 0x7F;
// The keypad's 5 key, reached as the keypad 0 code plus 5; `teclaCsi` gives it for the final 'E'.
constexpr uint16_t VK_TECLADO_NUMERICO_5 = vk::TECLADO_NUMERICO_0 + 5;

// A key event with character 0, for keys that type nothing.
EventoTecla especial(uint16_t codigoVirtual, uint32_t estado) { return EventoTecla{true, codigoVirtual, 0, estado}; }

// xterm's modifier parameter: 1 plus Shift 1, Alt 2, Ctrl 4.
uint32_t modificadores(int parametro) {
    // A parameter of 1 or less means no modifier; 6, for example, gives bits 5, which are Shift
    // and Ctrl.
    const int bits = parametro > 1 ? parametro - 1 : 0;
    uint32_t estado = 0;
    if (bits & 1) estado |= SHIFT;
    if (bits & 2) estado |= ALT_ESQUERDO;
    if (bits & 4) estado |= CTRL_ESQUERDO;
    return estado;
}

// Continuation bytes, 0xC0, 0xC1 and bytes above 0xF4 count as 1, so `decodificarCaractere` takes
// them alone.
size_t tamanhoUtf8(uint8_t primeiro) {
    if (primeiro >= 0xF0 && primeiro <= 0xF4) return 4;
    if (primeiro >= 0xE0 && primeiro <= 0xEF) return 3;
    if (primeiro >= 0xC2 && primeiro <= 0xDF) return 2;
    return 1;
}

// A key that gives one character (one UTF-8 character): the bytes it took,
// 0 when the character is not complete yet.
size_t decodificarCaractere(std::string_view bytes, uint32_t estadoExtra, std::deque<EventoTecla>& eventos) {
    // Never empty: `alimentar` calls with bytes left, and the Alt path passes what follows a
    // second byte.
    const auto primeiro = static_cast<uint8_t>(bytes[0]);
    EventoTecla evento;
    size_t tamanho = 1;
    // DEL and BS both give Backspace.
    if (primeiro == DEL || primeiro == '\b') {
        evento = eventoCaractere('\b');
    } else if (primeiro == '\n') {
        // The front end clears ICRNL, so plain Enter arrives as CR through the next branch; LF is
        // reported as Ctrl+Enter.
        evento = EventoTecla{true, vk::ENTER, '\n', CTRL_ESQUERDO};  // Ctrl+Enter
    } else if (primeiro < 0x80) {
        evento = eventoCaractere(primeiro);
        // Bytes 0x1C to 0x1F keep their character and also carry the Ctrl flag.
        if (primeiro >= 0x1C && primeiro <= 0x1F) evento.estadoControle |= CTRL_ESQUERDO;
    } else {
        tamanho = tamanhoUtf8(primeiro);
        // A cut multibyte character takes nothing, so `alimentar` keeps its bytes until the rest
        // arrives.
        if (bytes.size() < tamanho) return 0;
        std::string caractere = utf8Para850(bytes.substr(0, tamanho));
        if (caractere.size() != 1) {  // not UTF-8: one byte, taken as code page 1252
            tamanho = 1;
            // Only the lead byte is taken; the bytes after it are decoded anew on the next pass.
            caractere = utf8Para850(bytes.substr(0, 1));
        }
        evento = eventoCaractere(static_cast<uint8_t>(caractere[0]));
    }
    // ALT_ESQUERDO when the character came after an Escape.
    evento.estadoControle |= estadoExtra;
    eventos.push_back(evento);
    return tamanho;
}

// The key of "ESC [ parameters final".
std::optional<EventoTecla> teclaCsi(const std::vector<int>& parametros, char final) {
    // Modifiers come from the second parameter, default 1 (none): "ESC [ 1 ; 5 C" gives Right with
    // Ctrl.
    const int primeiro = parametros.empty() ? 0 : parametros[0];
    const uint32_t estado = modificadores(parametros.size() > 1 ? parametros[1] : 1);
    switch (final) {
    case 'A': return especial(vk::ACIMA, estado);
    case 'B': return especial(vk::ABAIXO, estado);
    case 'C': return especial(vk::DIREITA, estado);
    case 'D': return especial(vk::ESQUERDA, estado);
    case 'H': return especial(vk::HOME, estado);
    case 'F': return especial(vk::END, estado);
    case 'E': return especial(VK_TECLADO_NUMERICO_5, estado);
    case 'P':
    case 'Q':
    case 'R':
    // 'P' to 'S' are F1 to F4.
    case 'S': return especial(static_cast<uint16_t>(vk::F1 + (final - 'P')), estado);
    // Back-tab: Shift is always added to whatever the parameter gives.
    case 'Z': return EventoTecla{true, vk::TAB, '\t', SHIFT | estado};
    case '~': break;
    default: return std::nullopt;
    }
    // For '~' the first parameter names the key: "ESC [ 3 ~" is Delete.
    switch (primeiro) {
    case 1:
    case 7: return especial(vk::HOME, estado);
    case 2: return especial(vk::INSERT, estado);
    case 3: return especial(vk::DELETE, estado);
    case 4:
    case 8: return especial(vk::END, estado);
    case 5: return especial(vk::PAGE_UP, estado);
    case 6: return especial(vk::PAGE_DOWN, estado);
    // 23 is F11, the code F1 plus 10.
    case 23: return especial(vk::F1 + 10, estado);
    case 24: return especial(vk::F12, estado);
    default: break;
    }
    // 11 to 15 are F1 to F5 and 17 to 21 are F6 to F10 (17 gives F6); 16 and 22 give no key.
    if (primeiro >= 11 && primeiro <= 15) return especial(static_cast<uint16_t>(vk::F1 + primeiro - 11), estado);
    if (primeiro >= 17 && primeiro <= 21) return especial(static_cast<uint16_t>(vk::F1 + 5 + primeiro - 17), estado);
    return std::nullopt;
}

// "ESC [ ..." (bytes start there): the bytes taken, 0 when incomplete.
size_t decodificarCsi(std::string_view bytes, std::deque<EventoTecla>& eventos) {
    // Any fourth byte is taken with the three before it, but only 'A' to 'E' make a key.
    if (bytes.size() > 2 && bytes[2] == '[') {  // the Linux console's F1 to F5: ESC [ [ A..E
        if (bytes.size() < 4) return 0;
        if (bytes[3] >= 'A' && bytes[3] <= 'E')
            eventos.push_back(especial(static_cast<uint16_t>(vk::F1 + bytes[3] - 'A'), 0));
        return 4;
    }
    size_t i = 2;
    while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x3F) ++i;
    // No final byte yet: nothing is taken and the bytes wait.
    if (i >= bytes.size()) return 0;
    const std::string_view parametros = bytes.substr(2, i - 2);
    const size_t tomados = i + 1;
    // Reports and private forms (mouse, device answers) are not keys.
    if (!parametros.empty() && parametros.find_first_of("<=>?") == 0) return tomados;
    // ';' starts a new number and empty fields stay 0: "1;5" gives {1, 5}; a number stops growing
    // once it passes 9999.
    std::vector<int> numeros{0};
    for (const char c : parametros) {
        if (c == ';') {
            numeros.push_back(0);
        } else if (c >= '0' && c <= '9' && numeros.back() < 10000) {
            numeros.back() = numeros.back() * 10 + (c - '0');
        }
    }
    if (parametros.empty()) numeros.clear();
    // A sequence with an unknown final is still taken whole, with no event.
    if (const auto tecla = teclaCsi(numeros, bytes[i])) eventos.push_back(*tecla);
    return tomados;
}

// "ESC O final".
size_t decodificarSs3(std::string_view bytes, std::deque<EventoTecla>& eventos) {
    if (bytes.size() < 3) return 0;
    const char final = bytes[2];
    // Keypad Enter gives CR, the same as the main Enter key.
    if (final == 'M') {
        eventos.push_back(eventoCaractere('\r'));  // keypad Enter
    } else if (const auto tecla = teclaCsi({}, final)) {
        eventos.push_back(*tecla);
    }
    return 3;
}

}  // namespace

size_t DecodificadorTeclas::decodificar(std::string_view bytes, std::deque<EventoTecla>& eventos) {
    if (bytes[0] != ESC) return decodificarCaractere(bytes, 0, eventos);
    // A lone Escape waits; `concluirPendente` decides it once the time passes.
    if (bytes.size() < 2) return 0;
    switch (bytes[1]) {
    case '[': return decodificarCsi(bytes, eventos);
    case 'O': return decodificarSs3(bytes, eventos);
    case ESC:  // Escape, then whatever the second one starts
        eventos.push_back(eventoCaractere(27));
        // One byte taken: "ESC ESC [ A" gives Escape, then Up on the next pass.
        return 1;
    default: {
        // Alt with the key after the Escape: "ESC x" is Alt+x, taking 2 bytes; a cut character
        // after it waits whole.
        const size_t tamanho = decodificarCaractere(bytes.substr(1), ALT_ESQUERDO, eventos);
        return tamanho == 0 ? 0 : tamanho + 1;
    }
    }
}

void DecodificadorTeclas::alimentar(std::string_view bytes, std::deque<EventoTecla>& eventos) {
    // Bytes kept from earlier calls go in front of the new ones.
    pendente.append(bytes);
    size_t posicao = 0;
    while (posicao < pendente.size()) {
        const size_t tomados = decodificar(std::string_view(pendente).substr(posicao), eventos);
        if (tomados == 0) {
            // Nothing decodes and at least MAXIMO_SEQUENCIA bytes wait: all of them are dropped,
            // so the buffer cannot grow without end.
            if (pendente.size() - posicao >= MAXIMO_SEQUENCIA) posicao = pendente.size();
            break;
        }
        posicao += tomados;
    }
    // Only the decoded prefix goes; an incomplete tail stays for the next call.
    pendente.erase(0, posicao);
}

void DecodificadorTeclas::concluirPendente(std::deque<EventoTecla>& eventos) {
    if (pendente.empty()) return;
    if (pendente[0] != ESC) {
        // A UTF-8 character cut short: its bytes as code page 1252 characters.
        for (const char byte : pendente)
            eventos.push_back(eventoCaractere(byte1252Para850(static_cast<uint8_t>(byte))));
    } else if (pendente.size() == 1) {
        // A lone Escape is the Escape key.
        eventos.push_back(eventoCaractere(27));
    } else if (pendente.size() == 2 && (pendente[1] == '[' || pendente[1] == 'O')) {
        // Alt with '[' or 'O', the byte that looked like the start of a sequence.
        EventoTecla alt = eventoCaractere(static_cast<uint8_t>(pendente[1]));
        alt.estadoControle |= ALT_ESQUERDO;
        eventos.push_back(alt);
    }
    // Any other cut sequence, ESC before a cut character included, is dropped with the rest.
    pendente.clear();
}

}  // namespace tabulix
