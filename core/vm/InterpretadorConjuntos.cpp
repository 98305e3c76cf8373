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

namespace {

// The store is never collected while it holds fewer entries than this.
constexpr int64_t ENTRADAS_ANTES_DA_COLETA = 4096;
// After a collection, the store may grow by one entry for every this many
// words the collection looked at before it collects again, so that the
// search through a large memory costs a bounded amount per new handle.
constexpr int64_t PALAVRAS_VARRIDAS_POR_ENTRADA = 16;

}  // namespace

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
// handle on its first non-empty assignment and keeps it while any cell holds
// it. A word that names no stored value counts as no value stored yet: it is
// replaced by a new handle, or by 0 for the empty set, so that a stray word
// never aliases the value of another variable.
void Interpretador::executaAssignSet() {
    const ValorConjunto valor = desempilhaConjunto();
    const int32_t endereco = desempilha();
    int32_t handle = leMemoria(endereco, 0);
    const auto palavrasNovas = static_cast<int64_t>(valor.size());
    if (conjuntos.handleValido(handle)) {
        reservaPalavrasConjuntos(palavrasNovas - static_cast<int64_t>(conjuntos.conjunto(handle).size()));
    } else if (valor.empty()) {
        if (handle != 0) escreveMemoria(endereco, 0, 0);
        handle = 0;
    } else {
        // The operands are off the stack: every cell that holds a handle now
        // lies in the frames, the globals or the heap.
        if (static_cast<int64_t>(conjuntos.quantidade()) >= std::max(ENTRADAS_ANTES_DA_COLETA, proximaColetaConjuntos))
            recolheConjuntos();
        reservaPalavrasConjuntos(ListaConjuntos::PALAVRAS_POR_ENTRADA + palavrasNovas);
        handle = conjuntos.adicionar({});
        escreveMemoria(endereco, 0, handle);
    }
    if (handle > 0) conjuntos.atribuir(handle, valor);
    pc = soma32(pc, 1);
}

// Frees the stored values whose handle no live word holds: the globals, the
// frames and the stack up to its top, and the heap's live blocks. Anything
// above the top of the stack is dead, and a new frame zeroes its locals.
void Interpretador::recolheConjuntos() {
    conjuntos.iniciaMarcacao();
    int64_t varridas = 0;
    for (int64_t i = tamanhoCodigo; i <= int64_t{sp} && i < static_cast<int64_t>(memoria.size()); ++i, ++varridas)
        conjuntos.marca(memoria[static_cast<size_t>(i)]);
    memoriaDinamica.visitaPalavras([&](int32_t palavra) {
        conjuntos.marca(palavra);
        ++varridas;
    });
    conjuntos.liberaNaoMarcados();
    const auto vivos = static_cast<int64_t>(conjuntos.quantidade());
    proximaColetaConjuntos =
        std::max({ENTRADAS_ANTES_DA_COLETA, 2 * vivos, vivos + varridas / PALAVRAS_VARRIDAS_POR_ENTRADA});
}

// Room for `palavras` more words in the store within the memory cap; when
// they do not fit, values that no cell reaches are freed first.
void Interpretador::reservaPalavrasConjuntos(int64_t palavras) {
    if (palavras <= 0) return;
    const auto ocupadas = [&] {
        return static_cast<int64_t>(memoria.size()) + memoriaDinamica.palavrasEmUso() + escopos.palavrasOcupadas() +
               conjuntos.palavrasOcupadas();
    };
    if (ocupadas() + palavras <= limitePalavras()) return;
    recolheConjuntos();
    verificaQuantidadePalavras(ocupadas() + palavras);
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
