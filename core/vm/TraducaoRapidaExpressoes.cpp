// Whole statements and loops of the fast form (see TraducaoRapida.h): a
// one-word assignment to or from an array element; a FOR loop whose body is
// a comparison of two elements, one integer statement or one arithmetic
// assignment. They join operations the recogniser has already built; the
// first one of the group runs it and reads the others' fields, which stay
// entries of their own.
#include "vm/TraducaoRapida.h"

#include <algorithm>

namespace tabulix {

namespace {

// The operand forms the element assignment reads without a static chain.
bool simples(FormaOperando forma) { return forma == FormaOperando::LOCAL || forma == FormaOperando::CONSTANTE; }

}  // namespace

// `t := v[j]`, `v[j] := v[j + 1]`, `v[j + 1] := t`: the destination's
// address (a local variable or an element of a local array by a local
// index), the value (a local, a constant or such an element) and the store.
// No LINHA lies inside the group, so its only line is the first one's.
void TraducaoRapida::juntaAtribuicaoElemento(OperacaoRapida& primeiro) const {
    const auto elementoLocal = [](const OperacaoRapida& op) {
        return op.tipo == TipoOperacao::ELEMENTO && op.a.forma == FormaOperando::LOCAL &&
               op.b.forma == FormaOperando::LOCAL;
    };
    const auto operacao = [this](int32_t indice) -> const OperacaoRapida* {
        if (indice < 0 || static_cast<size_t>(indice) >= operacoes.size()) return nullptr;
        const OperacaoRapida& op = operacoes[static_cast<size_t>(indice)];
        return op.linha >= 0 ? nullptr : &op;
    };
    uint8_t destino;
    if (primeiro.tipo == TipoOperacao::EMPILHA_ENDERECO && primeiro.a.forma == FormaOperando::LOCAL)
        destino = 0;
    else if (elementoLocal(primeiro) && primeiro.carrega == 0)
        destino = 1;
    else
        return;
    const OperacaoRapida* valor = operacao(primeiro.seguinte);
    if (!valor) return;
    uint8_t forma;
    const OperacaoRapida* atribui = nullptr;
    if (valor->tipo == TipoOperacao::ATRIBUI_OPERANDO && simples(valor->a.forma)) {
        forma = 2;
    } else {
        if (valor->tipo == TipoOperacao::EMPILHA && simples(valor->a.forma))
            forma = 0;
        else if (elementoLocal(*valor) && valor->carrega == 1)
            forma = 1;
        else
            return;
        atribui = operacao(valor->seguinte);
        if (!atribui || atribui->tipo != TipoOperacao::ATRIBUI_PILHA) return;
    }
    if (!(atribui ? juntaAlcance(primeiro, {&primeiro, valor, atribui}) : juntaAlcance(primeiro, {&primeiro, valor})))
        return;
    primeiro.tipo = TipoOperacao::ATRIBUI_ELEMENTO;
    primeiro.carrega = destino;
    primeiro.pilha = forma;
}

// A comparison of two elements in a FOR loop whose branch goes on to the
// loop's step (`for j := .. do if v[j] < v[m] then ...`): the handler runs the
// comparison and the step pass after pass while the branch is taken, reading
// every word from the memory on every pass, so it needs nothing told apart.
// It checks once what holds for the whole loop: the step's limit a local or a
// constant, the variable's own word its value, each element's array and range
// fixed (an address from each index inside the range lies in the memory).
// A FOR step that a loop run pass after pass can take over: a
// PASSO_FOR_CABECA coming back to corpo, with a way out, the variable's own
// word its value and the limit a local or a constant.
bool TraducaoRapida::passoQueVolta(const OperacaoRapida& passo, const OperacaoRapida& corpo) const {
    return passo.tipo == TipoOperacao::PASSO_FOR_CABECA && passo.z == static_cast<int32_t>(&corpo - operacoes.data()) &&
           passo.alvo >= 0 && passo.c.forma == FormaOperando::LOCAL && passo.b.forma == FormaOperando::LOCAL &&
           passo.b.valor == passo.c.valor &&
           (passo.a.forma == FormaOperando::LOCAL || passo.a.forma == FormaOperando::CONSTANTE);
}

void TraducaoRapida::juntaElementosPasso(OperacaoRapida& corpo, bool comTrocas) const {
    if (corpo.tipo != TipoOperacao::ELEMENTOS_DESVIO) return;
    const OperacaoRapida& segundo = operacoes[static_cast<size_t>(corpo.seguinte)];
    const OperacaoRapida& desvio = operacoes[static_cast<size_t>(segundo.seguinte)];
    if (desvio.volta || desvio.alvo < 0 || desvio.seguinte < 0 || desvio.operador < OperadorRapido::EQUAL) return;
    const OperacaoRapida& passo = operacoes[static_cast<size_t>(desvio.alvo)];
    if (!passoQueVolta(passo, corpo)) return;
    // A branch that stores into elements (a sort's swap) is taken about as
    // often as not, and each time the run would leave this loop: such a
    // loop is first offered to juntaLacoEnquanto, which runs it whole.
    if (!comTrocas)
        for (int32_t k = desvio.seguinte; k < desvio.alvo; ++k)
            if (operacoes[static_cast<size_t>(k)].tipo == TipoOperacao::ATRIBUI_ELEMENTO) return;
    for (const OperacaoRapida* elemento : {static_cast<const OperacaoRapida*>(&corpo), &segundo})
        if (elemento->x > elemento->y || elemento->z < 1) return;
    corpo.tipo = TipoOperacao::ELEMENTOS_PASSO;
}

// An integer statement that is the whole body of a FOR loop, its step coming
// back to it (`for k := 1 to n do s := s + a[i, k] * b[k, j]`): the handler
// runs the statement's steps and the step pass after pass, reading every word
// from the memory on every pass, so it needs nothing told apart. The step's
// limit is a local or a constant and the variable's own word its value.
// A statement that copies a word into an element (CopiaPassos::PARA_ELEMENTO)
// or computes x := b op e of an element (acumulaPassos) is first left to the
// loops lacoEnquanto runs, which compute its words directly; copias then
// joins the loops they did not take.
void TraducaoRapida::juntaLacoInteiro(OperacaoRapida& corpo, bool copias) const {
    if (corpo.tipo != TipoOperacao::EXPRESSAO_INTEIRA || corpo.seguinte < 0) return;
    const OperacaoRapida& passo = operacoes[static_cast<size_t>(corpo.seguinte)];
    if (!passoQueVolta(passo, corpo)) return;
    const PassoInteiro* const passos = passosInteiros.data() + corpo.x;
    const bool copia =
        copiaPassos(passos, corpo.y) == CopiaPassos::PARA_ELEMENTO || acumulaPassos(passos, corpo.y).has_value();
    if (copia != copias) return;
    corpo.tipo = TipoOperacao::LACO_INTEIRO;
}

// An integer condition whose branch goes forward to its FOR loop's step,
// the step coming back to it (`for c := 1 to n do if ... then ...`), under
// the same conditions on the step: where the condition does not hold, the
// step and the condition run pass after pass until it holds, whatever the
// body holds (a call, a write).
void TraducaoRapida::juntaCondicaoPasso(OperacaoRapida& desvio) const {
    if (desvio.tipo != TipoOperacao::DESVIO_INTEIRO || desvio.volta || desvio.alvo < 0 || desvio.seguinte < 0) return;
    if (!passoQueVolta(operacoes[static_cast<size_t>(desvio.alvo)], desvio)) return;
    desvio.origem = 1;
}

// An assignment x := b op c or x := b op2 (c op t) of a local from locals and
// constants that is the whole body of a FOR loop, its step coming back to it
// (`for i := 1 to n do s := s + i`), under the same conditions on the step
// and with its top test the one FOR compiles.
void TraducaoRapida::juntaLacoBinaria(OperacaoRapida& corpo) const {
    const bool dois = corpo.tipo == TipoOperacao::ATRIBUI_BINARIA2;
    if ((corpo.tipo != TipoOperacao::ATRIBUI_BINARIA && !dois) || corpo.seguinte < 0) return;
    const auto simples = [](FormaOperando f) { return f == FormaOperando::LOCAL || f == FormaOperando::CONSTANTE; };
    if (corpo.a.forma != FormaOperando::LOCAL || !simples(corpo.b.forma) || !simples(corpo.c.forma) ||
        (dois && !simples(static_cast<FormaOperando>(corpo.y))))
        return;
    const OperacaoRapida& passo = operacoes[static_cast<size_t>(corpo.seguinte)];
    // The top test >= upward and <= downward, as FOR compiles it.
    if (!passoQueVolta(passo, corpo) || (passo.operador == OperadorRapido::BIGEQUAL) == passo.nega) return;
    corpo.tipo = dois ? TipoOperacao::LACO_BINARIA2 : TipoOperacao::LACO_BINARIA;
}

}  // namespace tabulix
