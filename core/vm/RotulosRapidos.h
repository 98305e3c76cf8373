// The fast loop's handlers (ExecucaoRapida.cpp) by family, each the address
// of a label of the loop's function, which fills one RotulosRapidos; and the
// choice of an operation's handler among them by its shape, made once when
// the translation is bound (escolheRotulo).
#pragma once

#include "vm/OperandosRapidos.h"
#include "vm/TraducaoRapida.h"

#include <cstddef>
#include <cstdint>

namespace tabulix {

// The words a FOR step leaves above sp: the limit and the value compared.
constexpr int32_t ALCANCE_PASSO = 2;

// The operators whose handlers by the operands' forms the loop has: for a
// branch, the comparisons and the logical operators (a condition is never
// anything else); for an assignment, the arithmetic and bitwise ones (a
// comparison's result stored is rare in a loop). The rest run on the
// kind's handler by operator.
constexpr bool desvioPorForma(OperadorRapido o) {
    return o >= OperadorRapido::EQUAL || o == OperadorRapido::AND || o == OperadorRapido::OR ||
           o == OperadorRapido::XOR;
}
constexpr bool atribuicaoPorForma(OperadorRapido o) { return o < OperadorRapido::EQUAL; }

#define TABULIX_CONTA_ROTULO(nome) +1
constexpr size_t TIPOS_OPERACAO = 0 TABULIX_OPERACOES_RAPIDAS(TABULIX_CONTA_ROTULO);
#undef TABULIX_CONTA_ROTULO
constexpr size_t OPERADORES_RAPIDOS = static_cast<size_t>(OperadorRapido::BIGEQUAL) + 1;

// The forms of a pair of decoded operands that have handlers of their own:
// locals and constants (LL, LC, CL); and, for BINARIA and DESVIO, with
// operands on the stack (P): the right one decoded, or both on the stack.
// X(name, left form, right form, extra...), in the order of the tables below.
#define TABULIX_FORMAS_RAPIDAS(X, ...)                         \
    X(LL, LOCAL, LOCAL __VA_OPT__(, ) __VA_ARGS__)             \
    X(LC, LOCAL, CONSTANTE __VA_OPT__(, ) __VA_ARGS__)         \
    X(CL, CONSTANTE, LOCAL __VA_OPT__(, ) __VA_ARGS__)
#define TABULIX_FORMAS_PILHA(X, ...)                           \
    X(PL, PILHA, LOCAL __VA_OPT__(, ) __VA_ARGS__)             \
    X(PC, PILHA, CONSTANTE __VA_OPT__(, ) __VA_ARGS__)         \
    X(PP, PILHA, PILHA __VA_OPT__(, ) __VA_ARGS__)

struct RotulosRapidos {
    using Rotulo = const void*;
    using PorOperador = Rotulo[OPERADORES_RAPIDOS];

    // Each kind's own handler, which reads operators and forms at run time.
    Rotulo porTipo[TIPOS_OPERACAO];
    // The two-operand kinds by operator, fixed at compile time.
    PorOperador binaria, desvio, elementosDesvio;
    // DESVIO_BINARIO of an arithmetic operator (ADD .. MOD), a local a, by
    // the forms of b and c (LL, LC, CL, CC).
    Rotulo desvioBinario[4][5];
    PorOperador atribuiBinaria, atribuiBinaria2;
    // By the pair of forms (TABULIX_FORMAS_RAPIDAS, then
    // TABULIX_FORMAS_PILHA), then by operator: DESVIO's a and b,
    // ATRIBUI_BINARIA's b and c, ATRIBUI_BINARIA2's c and third.
    PorOperador binariaFormas[6], desvioFormas[6];
    // DESVIO without NOT, branching forward to an operation: the `if` and
    // `while` test; and the same as a callee's first operation, entered by a
    // call that checked its room.
    PorOperador desvioAdianteFormas[6], desvioEntradaFormas[3];
    PorOperador atribuiBinariaFormas[3], atribuiBinaria2Formas[3];
    // ATRIBUI_BINARIA2 of a local x := x + (c op t).
    PorOperador atribuiBinaria2SomaFormas[3];
    // PASSO_FOR of a local variable and PASSO_FOR_CABECA, by the forms of
    // the limit and the variable's value.
    Rotulo passoFor[3], passoForCabeca[3];
    // ELEMENTO of a local array by a local index: its address, value or
    // two words, by an index adjusted by a constant or not.
    Rotulo elemento[6];
    // ATRIBUI_ELEMENTO by its destination's and its value's kinds.
    Rotulo atribuiElemento[2][3];
    // The whole loops and runs of steps, in functions of their own.
    Rotulo elementosPasso, expressoesSeguidas, lacoInteiro, condicaoPasso, lacoBinaria;
    // ELEMENTO_DESVIO alone or combined (pilha 1, 2), compared with a local
    // or a constant; and the element's word itself the condition.
    Rotulo elementoDesvio[2][2], elementoDesvioValor;
    // DESVIO_CURTO by the forms of its operands and its comparison.
    Rotulo desvioCurto[3][5];
    // ATRIBUI_BINARIA of a local, a local and a constant (ADD, SUBTRACT)
    // and the backward GOTO after it.
    Rotulo atribuiBinariaVolta[2];
    // Pairs whose second operation is always the one after the first: the
    // first's handler goes straight on to the second's, without a dispatch.
    // A call's argument computed, then the call: by the argument's operation
    // (any, `local - c`, `local + c`) and the call's kind (tipoChamada).
    Rotulo binariaChamada[3][3], chamada[3];
    // A function's return, and the one of a one-word result.
    Rotulo retornoFunc[2];
    // `a op b` of the two words on top, then its assignment (`f := g(..) +
    // h(..)`); then the pairs ending in a function's last assignment and its
    // return, twice: the second time going on to the return of a one-word result.
    Rotulo atribuiPilhaSeguida[11];
    // A call's arguments pushed in one handler, which then goes on to the
    // call's: by the parts in front of a fused call (pushes of locals; an
    // `a op b` then pushes; pushes then an `a op b`), the `a op b`'s
    // operation and the static links the call follows (0 or 1).
    Rotulo empilhaChamada[2], binariaEmpilhaChamada[3][2], empilhaBinariaChamada[3][2];
    // A forward GOTO to a return (an `exit`): a procedure's, a function's,
    // a one-word result's.
    Rotulo gotoRetorno[3];
    // `g := g op c` of a variable one static link up, c a local or a
    // constant, by operator.
    Rotulo atribuiExterna[2][OPERADORES_RAPIDOS];
    // A sum of the two words on top assigned, then nothing more, a
    // function's return, the return of a one-word result.
    Rotulo somaAtribuiPilha[3];
};

// The handler of operation o, whose operations the list `operacoes` holds.
const void* escolheRotulo(const RotulosRapidos& rotulos, const OperacaoRapida& o, const OperacaoRapida* operacoes);

}  // namespace tabulix
