// Whole statements of the fast form (see TraducaoRapida.h): a one-word
// assignment to or from an array element, and a FOR loop whose body is one
// arithmetic assignment. Both join operations the recogniser has already
// built; the first one of the group runs it and reads the others' fields,
// which stay entries of their own.
#include "vm/DivisaoConstante.h"
#include "vm/TraducaoRapida.h"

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

// `for i := 1 to n do s := s + i mod 7`: the body an ATRIBUI_BINARIA2 of
// locals, x := b + (c mod t) or the like with a constant divisor t >= 2,
// whose next operation is the step that comes back to it (a marked line in
// between keeps them apart: the step then comes back to the PARADA).
void TraducaoRapida::juntaLacoAtribuicao(OperacaoRapida& corpo) const {
    const auto local = [](const OperandoRapido& o) { return o.forma == FormaOperando::LOCAL; };
    if (corpo.tipo != TipoOperacao::ATRIBUI_BINARIA2 || !local(corpo.a) || !local(corpo.b) || !local(corpo.c)) return;
    if (corpo.operador != OperadorRapido::DIV && corpo.operador != OperadorRapido::MOD) return;
    if (corpo.operador2 != OperadorRapido::ADD && corpo.operador2 != OperadorRapido::SUBTRACT) return;
    if (static_cast<FormaOperando>(corpo.y) != FormaOperando::CONSTANTE || corpo.x < 2) return;
    if (corpo.seguinte < 0 || static_cast<size_t>(corpo.seguinte) >= operacoes.size()) return;
    const OperacaoRapida& passo = operacoes[static_cast<size_t>(corpo.seguinte)];
    const auto indice = static_cast<int32_t>(&corpo - operacoes.data());
    if (passo.tipo != TipoOperacao::PASSO_FOR_CABECA || passo.z != indice) return;
    // The step's limit and value: local and local, local and constant, or constant and local.
    const bool constanteA = passo.a.forma == FormaOperando::CONSTANTE;
    const bool constanteB = passo.b.forma == FormaOperando::CONSTANTE;
    if ((!local(passo.a) && !constanteA) || (!local(passo.b) && !constanteB) || (constanteA && constanteB)) return;
    corpo.tipo = TipoOperacao::LACO_ATRIBUI;
    corpo.pilha = static_cast<uint8_t>(constanteB ? 1 : constanteA ? 2 : 0);
    const uint64_t reciproco = reciprocoDivisor(corpo.x);
    corpo.y = static_cast<int32_t>(static_cast<uint32_t>(reciproco));
    corpo.z = static_cast<int32_t>(static_cast<uint32_t>(reciproco >> 32));
}

}  // namespace tabulix
