// The semantic helper's code that keeps sets independent values when they are
// copied as part of something else.
//
// A set variable's cell holds a handle of the machine's set store, and
// ASSIGN_SET stores into the entry that handle names (or takes a new entry
// when the cell holds 0). Code that copies cells as they are would leave two
// variables naming one entry, so that assigning to one changes the other:
//
// - A record or array value copied whole carries the handles of its sets.
//   An assignment gives each of them a new entry with the same elements once
//   the value lies on the stack (emitirCopiaConjuntos); a subprogram does the
//   same for its record and array value parameters before its statements
//   (emitirCopiaConjuntosParametros).
// - A set passed to a value parameter lies on the stack as its intervals,
//   not as the one cell the parameter takes. It is stored into a new cell of
//   its own on the stack, which becomes the parameter (abrirParametroConjunto
//   before the argument's code, fecharParametroConjunto after it), checked
//   against the parameter's element range as an assignment is.
// - A function's set result is handed back as its intervals: ENDFUNC's third
//   operand 2 (AnalisadorSemanticoDeclaracoes.cpp).
#include "compiler/SemanticoHelper.h"

#include "compiler/MensagensCompilacao.h"
#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"
#include "comum/Limites.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {

namespace {

using Op = CodigoInstrucao;

// Appends the cell offsets of the sets inside a value of `tipo` that starts
// at `base`; false once there are more than MAXIMO_CONJUNTOS_COPIADOS.
bool coletarConjuntos(const Tipo* tipo, int64_t base, std::vector<int64_t>& deslocamentos) {
    if (ehTipoConjunto(tipo)) {
        deslocamentos.push_back(base);
        return deslocamentos.size() <= MAXIMO_CONJUNTOS_COPIADOS;
    }
    if (const TipoRegistro* registro = comoTipoRegistro(tipo)) {
        for (const EntradaTabelaSimbolos* campo : registro->campos())
            if (!coletarConjuntos(campo->tipo, base + campo->endereco, deslocamentos)) return false;
        return true;
    }
    const TipoArray* array = comoTipoArray(tipo);
    if (!array || ehTipoString(tipo)) return true;
    std::vector<int64_t> doElemento;
    if (!coletarConjuntos(array->tipoElemento(), 0, doElemento)) return false;
    if (doElemento.empty()) return true;
    const int64_t celulas = array->tipoElemento()->quantidadePosicoes();
    const int64_t quantidade = int64_t{array->limiteSuperior()} - array->limiteInferior() + 1;
    for (int64_t j = 0; j < quantidade; ++j)
        for (int64_t d : doElemento) {
            deslocamentos.push_back(base + j * celulas + d);
            if (deslocamentos.size() > MAXIMO_CONJUNTOS_COPIADOS) return false;
        }
    return true;
}

// The subrange a set type's elements are checked against, or null.
const TipoIntervalo* faixaElementos(const Tipo* tipo) {
    const TipoConjunto* conjunto = comoTipoConjunto(tipo);
    return comoTipoIntervalo(conjunto ? conjunto->tipoElemento() : nullptr);
}

}  // namespace

std::vector<int64_t> SemanticoHelper::conjuntosDoValor(const Tipo* tipo) {
    std::vector<int64_t> deslocamentos;
    if (!coletarConjuntos(tipo, 0, deslocamentos))
        erro(textoMensagem(mensagensCompilacao::CONJUNTOS_DEMAIS_COPIA,
                           {inteiroParaTexto(MAXIMO_CONJUNTOS_COPIADOS)}));
    return deslocamentos;
}

void SemanticoHelper::emitirNovoConjuntoNoEndereco() {
    // a: the address of the set's cell
    gerador->emitirComOperando(Op::CONST, 0);           // a 0: a new cell, no handle yet
    gerador->emitirComOperando(Op::VAR_RET_FUNCAO, 1);  // a 0 &new
    gerador->emitirComOperando(Op::VAR_RET_FUNCAO, 3);  // a 0 &new, the address of a's slot
    gerador->emitirComOperando(Op::VAL, 1);             // a 0 &new a
    gerador->emitir(Op::VAL_SET);                        // a 0 &new elements
    gerador->emitir(Op::ASSIGN_SET);                     // a h: the new cell takes a new handle
    gerador->emitirComOperando(Op::ASSIGN, 1);          // the set's cell takes it
}

void SemanticoHelper::emitirCopiaConjuntos(const Tipo* tipo) {
    const int64_t celulas = tipo ? tipo->quantidadePosicoes() : 0;
    // The value's cells are the top of the stack; VAR_RET_FUNCAO m pushes
    // the address of the cell m - 1 below the top.
    for (int64_t d : conjuntosDoValor(tipo)) {
        gerador->emitirComOperando(Op::VAR_RET_FUNCAO, static_cast<int32_t>(celulas - d));
        emitirNovoConjuntoNoEndereco();
    }
}

void SemanticoHelper::emitirCopiaConjuntosParametros(const EntradaTabelaSimbolos* subprograma) {
    for (const EntradaTabelaSimbolos* parametro : subprograma->parametros) {
        if (parametro->porReferencia || ehTipoConjunto(parametro->tipo)) continue;
        for (int64_t d : conjuntosDoValor(parametro->tipo)) {
            gerador->emitirComDoisOperandos(Op::VAR, 0, static_cast<int32_t>(parametro->endereco + d));
            emitirNovoConjuntoNoEndereco();
        }
    }
}

void SemanticoHelper::abrirParametroConjunto() {
    gerador->emitirComOperando(Op::CONST, 0);           // the parameter's cell, no handle yet
    gerador->emitirComOperando(Op::VAR_RET_FUNCAO, 1);  // its address, for ASSIGN_SET
}

void SemanticoHelper::fecharParametroConjunto(const Tipo* parametro) {
    emitirAtribuicaoConjunto(parametro);  // the cell takes a new handle holding the argument's elements
}

void SemanticoHelper::emitirAtribuicaoConjunto(const Tipo* tipo) {
    if (const TipoIntervalo* faixa = faixaElementos(tipo))
        gerador->emitirComDoisOperandos(Op::BETWEEN_SET, faixa->limiteInferior(), faixa->limiteSuperior());
    gerador->emitir(Op::ASSIGN_SET);
}

bool SemanticoHelper::mesmaFaixaConjunto(const Tipo* a, const Tipo* b) {
    const TipoIntervalo* faixaA = faixaElementos(a);
    const TipoIntervalo* faixaB = faixaElementos(b);
    if (!faixaA || !faixaB) return faixaA == faixaB;
    return faixaA->limiteInferior() == faixaB->limiteInferior() &&
           faixaA->limiteSuperior() == faixaB->limiteSuperior();
}

}  // namespace tabulix
