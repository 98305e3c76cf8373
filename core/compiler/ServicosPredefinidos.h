// What the compiler uses of the registry of predefined identifiers (the
// procedures, functions and constants of the system and graph units).
//
// The registry lives in a library built on top of the compiler, so the
// compiler cannot call it directly: the registry installs its implementation
// of this interface once (`instalarRegistroPredefinidos`), and the walker asks
// through the static functions below. Until a registry is installed no name is
// predefined: the four queries answer false and a program that calls, say,
// writeln reports the name as undeclared.
//
// Names are passed as the lexer enters them, in upper case.
#pragma once

#include <cstdint>
#include <string>

#include "compiler/ExpressaoVO.h"

namespace tabulix {

class EntradaTabelaSimbolos;
class SemanticoHelper;

class RegistroPredefinidos {
public:
    virtual ~RegistroPredefinidos() = default;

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
    // through the walker when `temArgumentos`, emits the code that leaves the
    // value on the machine stack, and reports every violation through
    // SemanticoHelper::erro (it then does not return).
    virtual ExpressaoVO verificarChamadaPredefinida(SemanticoHelper* semantico, EntradaTabelaSimbolos* simbolo,
                                                    bool temArgumentos, bool valorEsperado, bool dentroDeLaco) = 0;
};

// Installs the registry the compiler consults from now on (null removes it).
// The registry is not owned and must outlive every compilation that uses it.
void instalarRegistroPredefinidos(RegistroPredefinidos* registro);

// The queries of the installed registry; all false while none is installed.
class ServicosPredefinidos {
public:
    static bool ehProcedimentoPredefinido(const std::string& nome);
    static bool ehFuncaoPredefinida(const std::string& nome);
    static bool ehConstantePredefinida(const std::string& nome);
    static int16_t numeroParametrosComando(const std::string& nome);
    // Reached only after a query answered true, so a registry is installed.
    static ExpressaoVO verificarChamadaPredefinida(SemanticoHelper* semantico, EntradaTabelaSimbolos* simbolo,
                                                   bool temArgumentos, bool valorEsperado, bool dentroDeLaco);
};

}  // namespace tabulix
