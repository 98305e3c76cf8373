// ServicosPredefinidos: what the compiler uses of the registry of predefined
// identifiers (the procedures, functions and constants of the system and
// graph units).
//
// The registry lives in a library built on top of the compiler, so the
// compiler cannot call it directly: the front end hands its implementation to
// the Compilador (Compilador::definePredefinidos), which hands it to the
// walker of every compile. A Compilador given none uses semPredefinidos(): no
// name is predefined, and a program that calls, say, writeln reports the name
// as undeclared.
//
// Names are passed as the lexer enters them, in upper case.
#pragma once

#include <cstdint>
#include <string>

#include "compiler/ContextoComando.h"
#include "compiler/ExpressaoVO.h"

namespace tabulix {

class EntradaTabelaSimbolos;

class ServicosPredefinidos {
public:
    virtual ~ServicosPredefinidos() = default;

    // A registered command that may be used as a statement.
    virtual bool ehProcedimentoPredefinido(const std::string& nome) = 0;
    // A registered command that may be used in an expression.
    virtual bool ehFuncaoPredefinida(const std::string& nome) = 0;
    // A registered command usable neither as a statement nor in an expression.
    virtual bool ehConstantePredefinida(const std::string& nome) = 0;
    // The command's number of parameters, -1 for any; asked only after one of
    // the two queries above answered true.
    virtual int16_t numeroParametrosComando(const std::string& nome) = 0;
    // The check of one use of a predefined name: analyses the arguments
    // through the walker when `temArgumentos` says so, emits the code that
    // leaves the value on the machine stack, and reports every violation
    // through ContextoComando::erro (it then does not return). Reached only
    // after a query above answered true.
    virtual ExpressaoVO verificarChamadaPredefinida(ContextoComando& contexto, EntradaTabelaSimbolos* simbolo,
                                                    TemArgumentos temArgumentos, ValorEsperado valorEsperado,
                                                    DentroDeLaco dentroDeLaco) = 0;
};

// The registry without names: every query answers false (0 parameters).
ServicosPredefinidos& semPredefinidos();

}  // namespace tabulix
