// The object-code listing: the code words as text, one line per instruction.
//
//   ======CODIGO OBJETO======
//   pv.0 PROGRAM(0,4000,4)
//   pv.4 GOTO(8)
//   ...
//   pv.8 ENDPROG
//
// Mnemonics and operand counts come from the instruction table. The listing is
// a text of the system like its messages, in code page 1252: the characters of
// a string constant, which the code holds in the console's code page 850, are
// translated back to 1252 once, so they read as they were written in the source.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabulix {

// The listing of `palavras`, up to the first ENDPROG found at an instruction
// boundary, or to the end of the code, or to the first code that is no
// instruction; the closing "ENDPROG" line carries the address where it stopped.
std::string listarCodigoObjeto(const std::vector<int32_t>& palavras);

}  // namespace tabulix
