// sizeOf: CONST with 4 x the cells of the argument's type.
#include "builtins/SizeOfCommand.h"
#include "builtins/MensagensPredefinidos.h"

#include "comum/ConjuntoInstrucoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"
#include "compiler/Tipo.h"

#include <cstdint>

namespace tabulix {

namespace msg = mensagensPredefinidos;

namespace {

// One machine cell is a 32-bit word.
constexpr int64_t BYTES_POR_CELULA = 4;

}  // namespace

void SizeOfCommand::geraCodigoArgumentos(ContextoComando* semantico, ArgumentosChamada, int32_t enderecoInicio) {
    semantico->truncarCodigo(enderecoInicio);
}

void SizeOfCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                       DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    const ExpressaoVO& argumento = argumentos.at(0);
    // A procedure call gives no value. A procedural variable named alone is
    // the variable (the walker reads the argument as a name) and measures as
    // one; called with arguments, it is a call like any other.
    if (argumento.tipo == nullptr || ehTipoVazio(argumento.tipo))
        semantico->erro(deUtf8(msg::ARGUMENTO_INTEIRO_INICIO) + nome() + deUtf8(msg::SEM_TIPO_FIM));
    // A type may be declared larger than any value the machine holds: its
    // size in bytes must still be an integer.
    const int64_t bytes = BYTES_POR_CELULA * argumento.tipo->quantidadePosicoes();
    if (bytes > INT32_MAX)
        semantico->erro(deUtf8(msg::TAMANHO_TIPO_INICIO) + argumento.tipo->nome() + deUtf8(msg::TAMANHO_TIPO_MEIO) +
                        nome() + deUtf8(msg::TAMANHO_TIPO_FIM));
    const auto tamanho = static_cast<int32_t>(bytes);
    semantico->getGeradorCodigo()->emitirComOperando(CodigoInstrucao::CONST, tamanho);
    resultado->tipo = new TipoInteger;
    resultado->setValorInteiro(tamanho);
}

}  // namespace tabulix
