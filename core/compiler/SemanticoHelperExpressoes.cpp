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
// A string's element stored into by an index known only at run time takes
// INDEX_CADEIA in place of INDEX (protegerComprimentoIndexado): index 0 is
// the length word, and the machine checks what the store leaves there.
#include "compiler/SemanticoHelper.h"

#include "compiler/MensagensCompilacao.h"
#include "comum/Conversoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {

Tipo* SemanticoHelper::verificarIndice(const ExpressaoVO& indice, EntradaTabelaSimbolos* simbolo, Tipo* tipoArray,
                                       bool maisIndices, int32_t pendentes) {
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
        gerador->emitirComDoisOperandos(CodigoInstrucao::INDEX, dimensao->limiteInferior(),
                                        dimensao->limiteSuperior());
        Tipo* elemento = dimensao->tipoElemento();
        if (!ehTipoArray(elemento))
            gerador->emitirComDoisOperandos(CodigoInstrucao::CALCPOSVET, niveis + 1,
                                            elemento ? elemento->quantidadePosicoes() : 0);
    }
    if (!maisIndices || !simbolo) return nullptr;
    if (!dimensao) erro(textoMensagem(mensagensCompilacao::DIMENSOES_INCORRETAS, {simbolo->nome}));
    return dimensao->tipoElemento();
}

void SemanticoHelper::protegerComprimentoIndexado(const ExpressaoVO& alvo, int32_t deslocamento) {
    // The element's code ends with its index's: ... index, INDEX 0 n,
    // CALCPOSVET k 1, with the string's address (k = 1) or the pending
    // indexes of the arrays above it (k > 1) under the index.
    if (alvo.inicioIndiceCadeia < 0) return;
    const int32_t inicio = alvo.inicioIndiceCadeia + deslocamento;
    const int32_t antes = alvo.instrucaoAntesIndiceCadeia + deslocamento;
    const int32_t fim = gerador->getEnderecoAtual();
    const int32_t index = fim - 6;
    const int32_t calcula = fim - 3;
    if (inicio > index || gerador->getPalavra(index) != paraPalavra(CodigoInstrucao::INDEX) ||
        gerador->getPalavra(calcula) != paraPalavra(CodigoInstrucao::CALCPOSVET))
        return;
    const int32_t maximo = gerador->getPalavra(index + 2);
    const int32_t dimensoes = gerador->getPalavra(calcula + 1);
    const TrechoCodigo indice = retirarTrecho(inicio);
    // INDEX_CADEIA 1 n addresses the characters, from the word after the
    // length word. The address indexed into takes the 1 where its last
    // instruction names a fixed offset (VAR, FIELD; an array of strings
    // moves all its strings' words by 1); FIELD 1 follows it otherwise.
    // An array of strings first selects its string whole.
    const bool desloca = antes >= 0 && gerador->getPalavra(antes) == paraPalavra(CodigoInstrucao::VAR);
    const bool campo = antes >= 0 && gerador->getPalavra(antes) == paraPalavra(CodigoInstrucao::FIELD);
    if (desloca) gerador->alterarPalavra(antes + 2, gerador->getPalavra(antes + 2) + 1);
    if (campo) gerador->alterarPalavra(antes + 1, gerador->getPalavra(antes + 1) + 1);
    if (dimensoes > 1) gerador->emitirComDoisOperandos(CodigoInstrucao::CALCPOSVET, dimensoes - 1, maximo + 1);
    if (!desloca && !campo) gerador->emitirComOperando(CodigoInstrucao::FIELD, 1);
    emitirTrecho(indice, 0, index - inicio);
    gerador->emitirComDoisOperandos(CodigoInstrucao::INDEX_CADEIA, 1, maximo);
    gerador->emitirComDoisOperandos(CodigoInstrucao::CALCPOSVET, 1, 1);
}

void SemanticoHelper::acrescentarExpressoes(std::vector<ExpressaoVO>& destino, std::vector<ExpressaoVO> origem) {
    destino.insert(destino.end(), std::make_move_iterator(origem.begin()), std::make_move_iterator(origem.end()));
}

}  // namespace tabulix
