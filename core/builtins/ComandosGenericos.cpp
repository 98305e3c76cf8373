// The checks of the generic command classes and the predefined constants.
#include "builtins/ComandosGenericos.h"
#include "builtins/MensagensPredefinidos.h"

#include "comum/Conversoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"
#include "compiler/Tipo.h"

#include <algorithm>

namespace tabulix {

namespace msg = mensagensPredefinidos;

void verificarArgumentosInteiros(ContextoComando* semantico, const std::string& nome,
                                 const ArgumentosChamada& argumentos, int32_t quantidade) {
    // The count is clamped to zero below and to the arguments present above. For example,
    // quantidade 4 with 6 arguments checks 4, quantidade 3 with 2 arguments checks 2, and a
    // negative quantidade checks none.
    const auto limite = std::min<size_t>(static_cast<size_t>(std::max(quantidade, 0)), argumentos.size());
    // Positions in the message are 1-based (i + 1), so the third argument is reported as position
    // 3.
    for (size_t i = 0; i < limite; ++i)
        if (!argumentos[i].ehInteiro())
            semantico->erro(mensagemTipoArgumento(static_cast<int32_t>(i + 1), nome, msg::TIPO_INTEIRO));
}

ProcedureParametrosIntCommand::ProcedureParametrosIntCommand(CodigoInstrucao instrucao,
                                                             int16_t quantidadeParametros, std::string nome,
                                                             std::string unidade)
    : ProcedureCommand(std::move(nome), std::move(unidade), quantidadeParametros), instrucao(instrucao) {}

void ProcedureParametrosIntCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                                                       ValorEsperado, DentroDeLaco, ExpressaoVO*, int32_t) {
    // The count checked is this command's declared parameter count, the one given to the
    // constructor.
    verificarArgumentosInteiros(semantico, nome(), argumentos, numeroParametros());
    // The instruction takes no operand; the integer arguments' values are already on the stack
    // when it runs.
    semantico->getGeradorCodigo()->emitir(instrucao);
}

FunctionParametrosIntRetornaIntCommand::FunctionParametrosIntRetornaIntCommand(CodigoInstrucao instrucao,
                                                                               int16_t quantidadeParametros,
                                                                               std::string nome,
                                                                               std::string unidade)
    : FunctionCommand(std::move(nome), std::move(unidade), quantidadeParametros), instrucao(instrucao) {}

void FunctionParametrosIntRetornaIntCommand::verificaGeraCodigo(ContextoComando* semantico,
                                                                const ArgumentosChamada& argumentos, ValorEsperado,
                                                                DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    verificarArgumentosInteiros(semantico, nome(), argumentos, numeroParametros());
    semantico->getGeradorCodigo()->emitir(instrucao);
    // Only the type is set and no value is recorded, so the result is never treated as a constant.
    resultado->tipo = new TipoInteger;
}

// No type check at all: any argument types pass. descartarValor gets each argument's own type, so
// each value is dropped according to its type.
void ProcedureFazNadaCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                                                 ValorEsperado, DentroDeLaco, ExpressaoVO*, int32_t) {
    // The last argument's value is on top.
    for (auto argumento = argumentos.rbegin(); argumento != argumentos.rend(); ++argumento)
        descartarValor(semantico, argumento->tipo);
}

void SubProgramaNaoImplementadoCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada&,
                                                           ValorEsperado, DentroDeLaco, ExpressaoVO*, int32_t) {
    // Every use ends in this message and no instruction is emitted, whatever the arguments.
    semantico->erro(deUtf8(msg::NAO_SUPORTADA_INICIO) + nome() + deUtf8(msg::NAO_SUPORTADA_FIM));
}

void ConstanteInteiraCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada&, ValorEsperado,
                                                 DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    // The emitted load and the value recorded below come from the same field, so the run-time
    // value and the folded value always agree.
    semantico->getGeradorCodigo()->emitirComOperando(CodigoInstrucao::CONST, valor);
    resultado->tipo = new TipoInteger;
    resultado->setValorInteiro(valor);
}

void ConstanteBooleanaCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada&, ValorEsperado,
                                                  DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    // True and false become 1 and 0 both in the instruction and in the recorded value, so a folded
    // true is 1.
    semantico->getGeradorCodigo()->emitirComOperando(CodigoInstrucao::CONST, valor ? 1 : 0);
    resultado->tipo = new TipoBoolean;
    resultado->setValorInteiro(valor ? 1 : 0);
}

void ConstanteRealCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada&, ValorEsperado,
                                              DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    int32_t palavras[2];
    // The double is split into two 32-bit words, since an instruction operand holds 32 bits. They
    // are passed in array order, so the machine must join them in the same order.
    separaReal(valor, palavras);
    semantico->getGeradorCodigo()->emitirComDoisOperandos(CodigoInstrucao::REALCONST, palavras[0], palavras[1]);
    resultado->tipo = new TipoReal;
    // The recorded value is the original double, not one rebuilt from the two words.
    resultado->setValorReal(valor);
}

}  // namespace tabulix
