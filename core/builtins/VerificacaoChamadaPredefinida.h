// verificarChamadaPredefinida: the one entry through which the compiler
// compiles every use of a predefined name (a call statement, a function call
// in an expression, a constant or parameterless function as an operand).
//
// It runs the checks every predefined name shares, in a fixed order, the
// first failure ending the compilation: registration, by-reference
// arguments, the argument count, the ':' formats, the unit; then the command
// object places the arguments' code and checks and emits the call.
#pragma once

#include "builtins/IdentificadorCommand.h"
#include "compiler/ExpressaoVO.h"

namespace tabulix {

class EntradaTabelaSimbolos;

// `simbolo` is the name's symbol-table entry (its upper-case name is the
// registry key). temArgumentos: an argument list follows in the parse
// record; valorEsperado: the use stands in an expression; dentroDeLaco: it
// lies in the body of a while, repeat or for. The result names `simbolo` and
// carries the type of a function's or constant's value, with its value text
// when the value is known at compile time.
ExpressaoVO verificarChamadaPredefinida(ContextoComando* semantico, EntradaTabelaSimbolos* simbolo,
                                        TemArgumentos temArgumentos, ValorEsperado valorEsperado,
                                        DentroDeLaco dentroDeLaco);

// The checks and code of one use of `comando` whose arguments were analysed
// and their code emitted from enderecoInicio on: every step of
// verificarChamadaPredefinida after the analysis of the arguments.
ExpressaoVO compilarUsoPredefinido(ContextoComando* semantico, IdentificadorCommand& comando,
                                   EntradaTabelaSimbolos* simbolo, ArgumentosChamada argumentos,
                                   ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, int32_t enderecoInicio);

}  // namespace tabulix
