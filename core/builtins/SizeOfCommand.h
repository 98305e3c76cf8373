// sizeOf: the machine size of its argument's type, 4 bytes per machine cell,
// always a compile-time constant.
//
// The argument is never evaluated: its code is taken out of the buffer, so
// that sizeOf(x) + y, which is not constant as a whole, does not leave x's
// value beneath the result on the machine stack.
#pragma once

#include "builtins/IdentificadorCommand.h"

namespace tabulix {

class SizeOfCommand : public FunctionCommand {
public:
    SizeOfCommand() : FunctionCommand("sizeOf", UNIDADE_SISTEMA, 1) {}
    bool aceitaNomesTipo() const override { return true; }
    // Removes the argument's code (with the calls recorded in it).
    void geraCodigoArgumentos(ContextoComando* semantico, ArgumentosChamada argumentos,
                              int32_t enderecoInicio) override;
    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;
};

}  // namespace tabulix
