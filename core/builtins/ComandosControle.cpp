// The checks and instructions of the control and system commands.
#include "builtins/ComandosControle.h"
#include "builtins/MensagensPredefinidos.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/OperandosInstrucoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"
#include "compiler/Tipo.h"

namespace tabulix {

namespace msg = mensagensPredefinidos;

namespace {

// A GOTO whose target is not known yet: the walker writes it when it closes
// the loop or the subprogram.
void emitirDesvioPendente(ContextoComando* semantico, DesvioPendente desvio) {
    semantico->emitirDesvioPendente(desvio);
}

// Only DentroDeLaco::Nao is refused, and the message puts the command's name between the two
// message parts. Break and continue call this before recording their jump, so the error is
// reported first.
void exigirLaco(ContextoComando* semantico, const std::string& nome, DentroDeLaco dentroDeLaco) {
    if (dentroDeLaco == DentroDeLaco::Nao)
        semantico->erro(deUtf8(msg::FORA_DE_LACO_INICIO) + nome + deUtf8(msg::FORA_DE_LACO_FIM));
}

// getDate and getTime: four integer variables, their addresses on the stack.
void verificarDataHora(ContextoComando* semantico, const ArgumentosChamada& argumentos, CodigoInstrucao instrucao) {
    // Every argument is checked and each non-integer reports its own error. The count of four is
    // the one given to the constructor; this loop only checks the arguments that are present.
    for (const ExpressaoVO& argumento : argumentos)
        if (!argumento.ehInteiro()) semantico->erro(deUtf8(msg::EXPRESSAO_INTEIRA_ESPERADA));
    // A single instruction with no operand: the four by-reference parameters have already put the
    // variables' addresses on the stack.
    semantico->getGeradorCodigo()->emitir(instrucao);
}

// Shared by getDate and getTime, so all four arguments must be variables whose addresses the
// instruction writes through.
const std::vector<bool> QUATRO_REFERENCIAS = {POR_REFERENCIA, POR_REFERENCIA, POR_REFERENCIA, POR_REFERENCIA};

}  // namespace

void BreakCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada&, ValorEsperado,
                                      DentroDeLaco dentroDeLaco, ExpressaoVO*, int32_t) {
    exigirLaco(semantico, nome(), dentroDeLaco);
    // Recorded with target 0, so the jump only works once the enclosing loop is closed and writes
    // its target.
    emitirDesvioPendente(semantico, DesvioPendente::Break);
}

void ContinueCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada&, ValorEsperado,
                                         DentroDeLaco dentroDeLaco, ExpressaoVO*, int32_t) {
    exigirLaco(semantico, nome(), dentroDeLaco);
    // Same path as break; only the kind differs, so the loop's closing code can point this jump at
    // a different address.
    emitirDesvioPendente(semantico, DesvioPendente::Continue);
}

void ExitCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada&, ValorEsperado, DentroDeLaco,
                                     ExpressaoVO*, int32_t) {
    // No loop check, because exit leaves the subprogram and is accepted anywhere; its target is
    // written when the subprogram closes.
    emitirDesvioPendente(semantico, DesvioPendente::Exit);
}

void HaltCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                     DentroDeLaco, ExpressaoVO*, int32_t) {
    // Halt is registered with QUALQUER_NUMERO_PARAMETROS, so the count is checked here: zero or
    // one argument. With two or more only the count error is given, because the type test below
    // runs only when there is exactly one argument.
    if (argumentos.size() > 1)
        semantico->erro(deUtf8(msg::NUMERO_ARGUMENTOS_INICIO) + nome() + deUtf8(msg::NUMERO_ARGUMENTOS_FIM));
    if (argumentos.size() == 1 && !argumentos[0].ehInteiro())
        semantico->erro(mensagemTipoArgumento(1, nome(), msg::TIPO_INTEIRO));
    // HALT is emitted whether or not an argument was given.
    semantico->getGeradorCodigo()->emitir(CodigoInstrucao::HALT);
}

std::vector<bool> GetDateCommand::parametrosPorValor() const { return QUATRO_REFERENCIAS; }

void GetDateCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                        DentroDeLaco, ExpressaoVO*, int32_t) {
    verificarDataHora(semantico, argumentos, CodigoInstrucao::GETDATE);
}

std::vector<bool> GetTimeCommand::parametrosPorValor() const { return QUATRO_REFERENCIAS; }

void GetTimeCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                        DentroDeLaco, ExpressaoVO*, int32_t) {
    verificarDataHora(semantico, argumentos, CodigoInstrucao::GETTIME);
}

void CursorOffCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada&, ValorEsperado,
                                          DentroDeLaco, ExpressaoVO*, int32_t) {
    // The operand OCULTAR is the only thing that makes this differ from cursorOn.
    semantico->getGeradorCodigo()->emitirComOperando(CodigoInstrucao::CURSOR_OFF, estadoCursor::OCULTAR);
}

void CursorOnCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada&, ValorEsperado,
                                         DentroDeLaco, ExpressaoVO*, int32_t) {
    // cursorOn emits the same CURSOR_OFF instruction as cursorOff, and only the operand MOSTRAR
    // tells the two apart.
    semantico->getGeradorCodigo()->emitirComOperando(CodigoInstrucao::CURSOR_OFF, estadoCursor::MOSTRAR);
}

void ParamStrCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                         DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    if (!argumentos.at(0).ehInteiro())
        semantico->erro(deUtf8(msg::ARGUMENTO_INTEIRO_INICIO) + nome() + deUtf8(msg::ARGUMENTO_INTEIRO_FIM));
    semantico->getGeradorCodigo()->emitir(CodigoInstrucao::PARAMSTR);
    // The result is typed string but has no constant value, so it is never folded.
    resultado->tipo = new TipoString;
}

void KeyPressedCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada&, ValorEsperado,
                                           DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    semantico->getGeradorCodigo()->emitir(CodigoInstrucao::KEYPRESSED);
    // The result is a boolean with no constant value: the key state is known only at run time.
    resultado->tipo = new TipoBoolean;
}

}  // namespace tabulix
