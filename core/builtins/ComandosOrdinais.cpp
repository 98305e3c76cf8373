// The checks, instructions and folding of chr, ord, pred and succ.
#include "builtins/ComandosOrdinais.h"
#include "builtins/MensagensPredefinidos.h"

#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "compiler/Tipo.h"

namespace tabulix {

namespace msg = mensagensPredefinidos;

namespace {

// The number of constants of an enumeration type or of a subrange of one.
int32_t quantidadeConstantes(Tipo* tipo) {
    // A subrange is counted through its base type. Integer, char and boolean types are not
    // enumerations and give 0.
    if (const TipoIntervalo* intervalo = comoTipoIntervalo(tipo)) tipo = intervalo->tipoBase();
    const TipoEnumerado* enumerado = comoTipoEnumerado(tipo);
    return enumerado ? enumerado->quantidadeConstantes() : 0;
}

}  // namespace

void ChrCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                    DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    // No instruction is emitted and no value is folded; only the type changes to char.
    if (!argumentos.at(0).ehInteiro())
        semantico->erro(deUtf8(msg::ARGUMENTO_INTEIRO_INICIO) + nome() + deUtf8(msg::ARGUMENTO_INTEIRO_FIM));
    resultado->tipo = new TipoChar;
}

void OrdCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                    DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    const ExpressaoVO& argumento = argumentos.at(0);
    if (!argumento.ehChar() && !argumento.ehEnumerado()) semantico->erro(deUtf8(msg::ORD_TIPO));
    // The constant's number passes unchanged; only its type becomes integer.
    if (argumento.ehConstante()) resultado->setValorInteiro(argumento.getValorInteiro());
    resultado->tipo = new TipoInteger;
}

void PassoOrdinalCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                                             ValorEsperado, DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    const ExpressaoVO& argumento = argumentos.at(0);
    if (!argumento.ehInteiro() && !argumento.ehEnumerado() && !argumento.ehChar())
        semantico->erro(deUtf8(msg::ARGUMENTO_INTEIRO_INICIO) + nome() + deUtf8(msg::INTEIRO_OU_CARACTER_FIM));
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    // The step is emitted first, so BETWEENENUM checks the value after the step.
    gerador->emitir(instrucao);
    const bool enumerado = argumento.ehEnumerado();
    // For a non-enumeration, ultimo is -1 and is never used.
    const int32_t ultimo = quantidadeConstantes(argumento.tipo) - 1;
    if (enumerado) gerador->emitirComDoisOperandos(CodigoInstrucao::BETWEENENUM, 0, ultimo);
    resultado->tipo = argumento.tipo;
    if (!argumento.ehConstante()) return;
    // The sum is done in uint32 so that it wraps. For an integer, succ(2147483647) folds to
    // -2147483648.
    const int32_t valor = static_cast<int32_t>(static_cast<uint32_t>(argumento.getValorInteiro()) +
                                               static_cast<uint32_t>(passo));
    // With three constants, ultimo is 2. succ of the constant 2 gives 3, which is not folded and
    // is left for BETWEENENUM to stop at run time.
    if (enumerado && (valor < 0 || valor > ultimo)) return;
    resultado->setValorInteiro(valor);
}

}  // namespace tabulix
