// The UTF-8 text of each character of code page 850, for output that
// converts one character at a time (the plain text mode, the terminal's
// screen, the IDE's console window). The characters come from the system's
// code page tables.
#pragma once

#include <cstdint>
#include <string>

namespace tabulix {

const std::string& utf8De850(uint8_t caractere);

// The UTF-8 of a character as the console's font shows it: the same as
// `utf8De850`, except the control characters 1 to 31 and 127, which show as
// symbols (☺, ♥, ←, ⌂ ...), and 0, which shows as a blank. Text meant for a
// terminal goes through this, so no program text acts on the terminal.
const std::string& glifoConsole(uint8_t caractere);

}  // namespace tabulix
