// The machine's set instructions: reading and storing set variables, the
// set algebra, membership and the range check of a set assignment.
//
// On the stack a set is the bounds lo, hi of each interval, the first
// interval deepest, then the count of intervals on top; sets built on the
// stack need not be normalised. A set variable holds a handle into the store
// `conjuntos`: 0 while no value was stored, which reads as the empty set.
// The algebra is that of comum/ListaConjuntos, so its results are normalised.
#include "vm/Interpretador.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/PaginasCodigo.h"
#include "vm/MensagensExecucao.h"

#include <algorithm>

namespace tabulix {

// VAL_SET: address -> the stored value. A word that names no stored value
// (0, or anything else that is not a handle of the store) reads as the empty set.
void Interpretador::executaValSet() {
    const int32_t handle = leMemoria(desempilha(), 0);
    if (conjuntos.handleValido(handle))
        empilhaConjunto(conjuntos.conjunto(handle));
    else
        empilha(0);
    pc = soma32(pc, 1);
}

// ASSIGN_SET: address A -> (A stored, normalised). A variable gets its
// handle on its first non-empty assignment and keeps it for the whole run.
// A word that names no stored value counts as no value stored yet: it is
// replaced by a new handle, or by 0 for the empty set, so that a stray word
// never aliases the value of another variable.
void Interpretador::executaAssignSet() {
    const ValorConjunto valor = desempilhaConjunto();
    const int32_t endereco = desempilha();
    int32_t handle = leMemoria(endereco, 0);
    const int64_t palavrasAntes =
        conjuntos.handleValido(handle) ? static_cast<int64_t>(conjuntos.conjunto(handle).size()) : 0;
    verificaQuantidadePalavras(static_cast<int64_t>(memoria.size()) + memoriaDinamica.palavrasEmUso() +
                               palavrasConjuntos - palavrasAntes + static_cast<int64_t>(valor.size()));
    if (!conjuntos.handleValido(handle)) {
        const int32_t novo = valor.empty() ? 0 : conjuntos.adicionar({});
        if (novo != handle) escreveMemoria(endereco, 0, novo);
        handle = novo;
    }
    if (handle > 0) {
        conjuntos.atribuir(handle, valor);
        palavrasConjuntos += static_cast<int64_t>(conjuntos.conjunto(handle).size()) - palavrasAntes;
    }
    pc = soma32(pc, 1);
}

// UNIAO_SET, INTERSECCAO_SET, DIFERENCA_SET: A B -> A op B.
void Interpretador::executaAlgebraConjuntos(int32_t codigo) {
    using enum CodigoInstrucao;
    const ValorConjunto direito = desempilhaConjunto();
    const ValorConjunto esquerdo = desempilhaConjunto();
    switch (static_cast<CodigoInstrucao>(codigo)) {
    case UNIAO_SET: empilhaConjunto(uniaoConjuntos(esquerdo, direito)); break;
    case INTERSECCAO_SET: empilhaConjunto(interseccaoConjuntos(esquerdo, direito)); break;
    case DIFERENCA_SET:
    default: empilhaConjunto(diferencaConjuntos(esquerdo, direito)); break;
    }
    pc = soma32(pc, 1);
}

// EQUAL_SET, CONTEM_SET (A holds every element of B), CONTIDO_SET (every
// element of A is in B): A B -> b.
void Interpretador::executaComparacaoConjuntos(int32_t codigo) {
    using enum CodigoInstrucao;
    const ValorConjunto direito = desempilhaConjunto();
    const ValorConjunto esquerdo = desempilhaConjunto();
    bool resultado;
    switch (static_cast<CodigoInstrucao>(codigo)) {
    case EQUAL_SET: resultado = conjuntosIguais(esquerdo, direito); break;
    case CONTEM_SET: resultado = conjuntoContem(direito, esquerdo); break;
    case CONTIDO_SET:
    default: resultado = conjuntoContem(esquerdo, direito); break;
    }
    empilha(resultado ? 1 : 0);
    pc = soma32(pc, 1);
}

// IN: v B -> 1 when some interval of B holds v. Read where it lies on the
// stack, so a membership test copies nothing.
void Interpretador::executaIn() {
    const int32_t intervalos = std::max(desempilha(), 0);
    verificaQuantidadePalavras(2 * int64_t{intervalos});
    const int32_t primeiro = soma32(subtrai32(sp, multiplica32(2, intervalos)), 1);
    const int32_t elemento = leMemoriaSemDeslocamento(subtrai32(primeiro, 1));
    bool pertence = false;
    for (int32_t i = 0; i < intervalos && !pertence; ++i) {
        const int32_t baixo = leMemoriaSemDeslocamento(soma32(primeiro, 2 * i));
        const int32_t alto = leMemoriaSemDeslocamento(soma32(primeiro, 2 * i + 1));
        pertence = baixo <= elemento && elemento <= alto;
    }
    sp = subtrai32(primeiro, 1);
    trocaTopo(pertence ? 1 : 0);
    pc = soma32(pc, 1);
}

// BETWEEN_SET lo hi: A -> A, stopping the run when an interval of A reaches
// below lo or above hi. An empty interval (low bound above high bound) holds
// no element and passes.
void Interpretador::executaBetweenSet() {
    const int32_t minimo = operando(1);
    const int32_t maximo = operando(2);
    const int32_t intervalos = std::max(topo(), 0);
    verificaQuantidadePalavras(2 * int64_t{intervalos});
    const int32_t primeiro = subtrai32(sp, multiplica32(2, intervalos));
    for (int32_t i = 0; i < intervalos; ++i) {
        const int32_t baixo = leMemoriaSemDeslocamento(soma32(primeiro, 2 * i));
        const int32_t alto = leMemoriaSemDeslocamento(soma32(primeiro, 2 * i + 1));
        if (baixo <= alto && (baixo < minimo || alto > maximo))
            geraErroExecucao(deUtf8(mensagens::ELEMENTO_CONJUNTO_INVALIDO));
    }
    pc = soma32(pc, 3);
}

}  // namespace tabulix
