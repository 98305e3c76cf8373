// The checks and instructions of new, dispose, GetMem, freeMem, inc and dec.
#include "builtins/ComandosPonteiros.h"
#include "builtins/MensagensPredefinidos.h"

#include "comum/Conversoes.h"
#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "compiler/Tipo.h"

namespace tabulix {

namespace msg = mensagensPredefinidos;

namespace {

// The most arguments inc and dec take: the variable and the amount.
constexpr size_t MAXIMO_ARGUMENTOS_PASSO = 2;

// The cells of the type a pointer type points to; 0 for a pointer without one.
int32_t celulasElemento(Tipo* tipo) {
    const TipoPonteiro* ponteiro = comoTipoPonteiro(tipo);
    if (ponteiro == nullptr || ponteiro->semElemento()) return 0;
    return ponteiro->tipoElemento()->quantidadePosicoes();
}

// A copy of the variable's address under the step's own (and under the
// amount, when there is one), for what follows the step.
void guardaEnderecoSobQuantia(ContextoComando* semantico, const ExpressaoVO& variavel, bool comQuantia) {
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    if (!comQuantia) {
        gerador->emitirComOperando(CodigoInstrucao::CLONE, 1);
        return;
    }
    const TrechoCodigo quantia = semantico->retirarTrecho(faixaEndereco(variavel).fim);
    gerador->emitirComOperando(CodigoInstrucao::CLONE, 1);
    semantico->emitirTrecho(quantia, 0, static_cast<int32_t>(quantia.palavras.size()));
}

}  // namespace

void NewCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos, ValorEsperado,
                                    DentroDeLaco, ExpressaoVO*, int32_t) {
    const ExpressaoVO& ponteiro = argumentos.at(0);
    if (!ponteiro.ehPonteiro()) semantico->erro(deUtf8(msg::NEW_SEM_PONTEIRO));
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    gerador->emitirComOperando(CodigoInstrucao::NOVO_PONTEIRO, celulasElemento(ponteiro.tipo));
    gerador->emitirComOperando(CodigoInstrucao::ASSIGN, 1);
}

void DisposeCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                                        ValorEsperado, DentroDeLaco, ExpressaoVO*, int32_t) {
    if (!argumentos.at(0).ehPonteiro()) semantico->erro(deUtf8(msg::DISPOSE_SEM_PONTEIRO));
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    gerador->emitirComOperando(CodigoInstrucao::VAL, 1);
    gerador->emitir(CodigoInstrucao::DELETA_PONTEIRO);
}

void BlocoBytesCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                                           ValorEsperado, DentroDeLaco, ExpressaoVO*, int32_t) {
    if (!argumentos.at(0).ehPonteiro()) semantico->erro(mensagemTipoArgumento(1, nome(), msg::TIPO_PONTEIRO));
    if (!argumentos.at(1).ehInteiro()) semantico->erro(mensagemTipoArgumento(2, nome(), msg::TIPO_INTEIRO));
    semantico->getGeradorCodigo()->emitir(instrucao);
}

void PassoVariavelCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                                              ValorEsperado, DentroDeLaco, ExpressaoVO*, int32_t) {
    if (argumentos.size() > MAXIMO_ARGUMENTOS_PASSO)
        semantico->erro(deUtf8(msg::SAO_ESPERADOS_INICIO) + inteiroParaTexto(MAXIMO_ARGUMENTOS_PASSO) +
                        deUtf8(msg::SAO_ESPERADOS_MEIO) + nome() + deUtf8(msg::SAO_ESPERADOS_FIM));
    const ExpressaoVO& variavel = argumentos.at(0);
    if (!variavel.ehVariavel() || !(variavel.ehInteiro() || variavel.ehChar() || variavel.ehPonteiro()))
        semantico->erro(deUtf8(msg::FORA_DE_LACO_INICIO) + nome() + deUtf8(msg::VARIAVEL_INTEIRA_OU_CHAR_FIM));
    const bool comQuantia = argumentos.size() == MAXIMO_ARGUMENTOS_PASSO;
    if (comQuantia && !argumentos[1].ehInteiro())
        semantico->erro(mensagemTipoArgumento(2, nome(), msg::TIPO_INTEIRO));
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    if (variavel.comprimentoCadeia) {
        // The length word's address, evaluated once, stays under the step
        // for the check after it.
        const FaixaCodigo endereco = faixaEndereco(variavel);
        const TrechoCodigo trecho = semantico->retirarTrecho(endereco.inicio);
        const int32_t fimEndereco = endereco.fim - endereco.inicio;
        semantico->emitirTrecho(trecho, 0, fimEndereco);
        guardaEnderecoComprimento(semantico, CanalComprimento::Pilha);
        semantico->emitirTrecho(trecho, fimEndereco, static_cast<int32_t>(trecho.palavras.size()));
    }
    // A subrange, byte, shortint or word keeps the rule of an assignment to
    // it: the variable's address, kept under the step, checks or narrows
    // the value stored.
    const TipoIntervalo* faixa = variavel.comprimentoCadeia ? nullptr : intervaloVerificado(variavel.tipo);
    const bool estreita = ehTipoEstreitado(variavel.tipo);
    if (faixa || estreita) guardaEnderecoSobQuantia(semantico, variavel, comQuantia);
    if (variavel.ehPonteiro())
        gerador->emitirComDoisOperandos(instrucaoPonteiro, comQuantia ? 1 : 0, celulasElemento(variavel.tipo));
    else
        gerador->emitirComOperando(instrucao, comQuantia ? 1 : 0);
    if (faixa)
        gerador->emitirComDoisOperandos(CodigoInstrucao::INS_BETWEEN_INTERVALO, faixa->limiteInferior(),
                                        faixa->limiteSuperior());
    if (estreita) {
        gerador->emitirComOperando(CodigoInstrucao::CLONE, 1);
        gerador->emitirComOperando(CodigoInstrucao::VAL, 1);
        emitirEstreitamento(*gerador, variavel.tipo);
        gerador->emitirComOperando(CodigoInstrucao::ASSIGN, 1);
    }
    verificaComprimentoGravado(semantico, variavel, CanalComprimento::Pilha);
}

}  // namespace tabulix
