// A small assembler for tests: turns instruction text into code words through
// the one instruction table, so tests of the machine and of the listing can be
// written without the compiler.
//
// One instruction per line (or separated by ';'); blanks, commas and
// parentheses separate the parts, so both "VAR 0 3" and "VAR(0,3)" are read:
//
//     laco:                   a label: the address of the next instruction
//     CONST 5                 mnemonic and its operands, checked against the table
//     GOTO laco               a label as an operand (forward references allowed)
//     CONST 'A'               a one-character literal gives its byte value
//     STRING 'abc'            text instructions take their text quoted ('' is a quote);
//     NOME_FUNCAO 'SOMA'      the words are laid out as the instruction stores them
//     STRING 2 98 97          or their length and the stored words, raw
//     REALCONST 2.5           a number with a point or exponent gives the two words of a real
//     151 7                   a line starting with a number gives raw words
//     // comment, # comment   to the end of the line
//
// Text bytes are taken as they stand (program strings are code page 850: write
// "\x82" for an é). Mnemonics may be written in any case.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tabulix {

class ErroMontagem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MontadorTeste {
public:
    // The code words of `texto`; throws ErroMontagem, naming the line, on
    // an unknown mnemonic, a wrong operand count, a bad operand or an
    // undefined or repeated label.
    std::vector<int32_t> montar(std::string_view texto);

    // Address of a label of the last text assembled; throws ErroMontagem when undefined.
    int32_t endereco(const std::string& rotulo) const;

private:
    std::map<std::string, int32_t> rotulos;
};

// Shorthand for MontadorTeste().montar(texto).
std::vector<int32_t> montarCodigo(std::string_view texto);

}  // namespace tabulix
