// GeradorProgramas: writes a random Pascal program from a seed, together with
// the output that program must print, computed here in C++ while the program
// is written. Each piece of the program is generated as its text and a C++
// closure that does what the text says; running the closures of the main
// block gives the expected output. The differential test compiles the text,
// runs it on the machine and compares.
//
// The programs use integer and boolean expressions (wrapping 32-bit
// arithmetic, div and mod by divisors that are never 0), global integers,
// booleans, an array, a record and a set of 0..15; procedures with a value
// and a var parameter, each with a nested function that reads its enclosing
// procedure's local and parameter; while, repeat and for loops with break and
// continue; if; case with ranges and else; exit; writeln of integers and
// booleans. Every loop is bounded and nothing recurses, so every program ends.
#pragma once

#include <cstdint>
#include <string>

namespace tabulix::teste {

struct ProgramaGerado {
    std::string fonte;
    std::string saidaEsperada;
};

ProgramaGerado gerarPrograma(uint32_t semente);

}  // namespace tabulix::teste
