// The semantic helper's work for the expressions: the checks and instructions
// of array indexes.
//
// Each index is followed by INDEX(lower, upper), the run-time bounds check,
// which leaves (index - lower, length) on the stack. At the innermost
// dimension of an array declaration (its element is not an array or a
// string) CALCPOSVET(levels, element cells) folds the pairs of all its
// levels into the element's address; an index list that stops earlier is
// completed by the variable access.
//
// A string's element selected by an index known only at run time and stored
// into or passed on takes INDEX 1 n over its characters (emitirIndiceCaracteres),
// decided here for every such selection by what its address is for
// (UsoSelecao): a store made at once gets INDEX_CADEIA, whose index 0 is the
// length word and has the machine check what the store leaves there; an
// address passed on gets INDEX, whose index 0 stops the run.
#include "compiler/SemanticoHelper.h"

#include "compiler/MensagensCompilacao.h"
#include "comum/Conversoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {

Tipo* SemanticoHelper::verificarIndice(const ExpressaoVO& indice, EntradaTabelaSimbolos* simbolo, Tipo* tipoArray,
                                       bool maisIndices, int32_t pendentes, const SelecaoIndexada& selecao) {
    TipoArray* dimensao = comoTipoArray(tipoArray);  // strings too
    if (dimensao) {
        Tipo* tipoIndice = dimensao->tipoIndice();
        // The indexes of this selection so far, not the array levels above
        // the type: one type (a string[n], a named array) stands in many
        // declarations, inside arrays or not.
        const int32_t niveis = pendentes;
        if (!indice.ehCompativel(tipoIndice)) {
            // Indexes are numbered from 1, the first dimension's first.
            const std::string nomeTipo =
                ehTipoEnumerado(tipoIndice) ? "enumerado" : (tipoIndice ? tipoIndice->nome() : std::string());
            erro(textoMensagem(mensagensCompilacao::INDICE_TIPO_DIFERENTE, {inteiroParaTexto(niveis + 1), nomeTipo}));
        }
        Tipo* elemento = dimensao->tipoElemento();
        if (ehTipoString(tipoArray) && !indice.ehConstante() && selecao.uso != UsoSelecao::Valor) {
            emitirIndiceCaracteres(dimensao, niveis, selecao);
        } else {
            gerador->emitirComDoisOperandos(CodigoInstrucao::INDEX, dimensao->limiteInferior(),
                                            dimensao->limiteSuperior());
            if (!ehTipoArray(elemento))
                gerador->emitirComDoisOperandos(CodigoInstrucao::CALCPOSVET, niveis + 1,
                                                elemento ? elemento->quantidadePosicoes() : 0);
        }
    }
    if (!maisIndices || !simbolo) return nullptr;
    if (!dimensao) erro(textoMensagem(mensagensCompilacao::DIMENSOES_INCORRETAS, {simbolo->nome}));
    return dimensao->tipoElemento();
}

void SemanticoHelper::emitirIndiceCaracteres(const TipoArray* cadeia, int32_t pendentes,
                                             const SelecaoIndexada& selecao) {
    // The index's code ends the buffer, after the address it indexes into
    // and the pending indexes of the arrays above the string, if any.
    const int32_t maximo = cadeia->limiteSuperior();
    const int32_t antes = selecao.antesIndices;
    const TrechoCodigo indice = retirarTrecho(selecao.inicioIndice);
    // The characters start one word after the string: for a store, the
    // address indexed into takes the 1 where its last instruction names a
    // fixed offset (VAR, FIELD; an array of strings moves all its strings'
    // words by 1); FIELD 1 follows it otherwise, and always for an address
    // passed on, whose variable's own address code may be emitted again
    // (getImage's bound). An array of strings first selects its string
    // whole.
    const bool gravacao = selecao.uso == UsoSelecao::Gravacao;
    const bool desloca = gravacao && antes >= 0 && gerador->getPalavra(antes) == paraPalavra(CodigoInstrucao::VAR);
    const bool campo = gravacao && antes >= 0 && gerador->getPalavra(antes) == paraPalavra(CodigoInstrucao::FIELD);
    if (desloca) gerador->alterarPalavra(antes + 2, gerador->getPalavra(antes + 2) + 1);
    if (campo) gerador->alterarPalavra(antes + 1, gerador->getPalavra(antes + 1) + 1);
    if (pendentes > 0) gerador->emitirComDoisOperandos(CodigoInstrucao::CALCPOSVET, pendentes, maximo + 1);
    if (!desloca && !campo) gerador->emitirComOperando(CodigoInstrucao::FIELD, 1);
    emitirTrecho(indice);
    gerador->emitirComDoisOperandos(gravacao ? CodigoInstrucao::INDEX_CADEIA : CodigoInstrucao::INDEX, 1, maximo);
    gerador->emitirComDoisOperandos(CodigoInstrucao::CALCPOSVET, 1, 1);
}

void SemanticoHelper::acrescentarExpressoes(std::vector<ExpressaoVO>& destino, std::vector<ExpressaoVO> origem) {
    destino.insert(destino.end(), std::make_move_iterator(origem.begin()), std::make_move_iterator(origem.end()));
}

}  // namespace tabulix
