// The semantic helper's work for the expressions: the checks and instructions
// of array indexes.
//
// Each index is followed by INDEX(lower, upper), the run-time bounds check,
// which leaves (index - lower, length) on the stack. At the innermost
// dimension of an array declaration (its element is not an array or a
// string) CALCPOSVET(levels, element cells) folds the pairs of all its
// levels into the element's address; an index list that stops earlier is
// completed by the variable access.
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

void SemanticoHelper::acrescentarExpressoes(std::vector<ExpressaoVO>& destino, std::vector<ExpressaoVO> origem) {
    destino.insert(destino.end(), std::make_move_iterator(origem.begin()), std::make_move_iterator(origem.end()));
}

}  // namespace tabulix
