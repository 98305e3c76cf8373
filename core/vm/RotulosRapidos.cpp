// The choice of a fast-loop handler by the operation's shape (RotulosRapidos.h).
#include "vm/RotulosRapidos.h"

namespace tabulix {

namespace {

// A call's kind: 0 any, 1 fused and following no static link, 2 fused and
// following one.
int tipoChamada(const OperacaoRapida& chamada) {
    if (chamada.y < 0 || chamada.x < 0 || chamada.x > 1) return 0;
    return chamada.x + 1;
}

// The handlers of the pairs around a call, an `exit` and `g := g op c`, by
// the operation's shape, nullptr when none fits.
const void* chamadaEncadeada(const RotulosRapidos& r, const OperacaoRapida& o, const OperacaoRapida* operacoes) {
    const auto em = [operacoes](int32_t indice) -> const OperacaoRapida* {
        return indice < 0 ? nullptr : operacoes + indice;
    };
    // The words an EMPILHA or EMPILHA_VARIOS of locals pushes, 0 when it is not one.
    const auto empilhados = [](const OperacaoRapida* p) {
        const auto local = [](const OperandoRapido& x) { return x.forma == FormaOperando::LOCAL; };
        if (!p) return 0;
        if (p->tipo == TipoOperacao::EMPILHA) return local(p->a) ? 1 : 0;
        if (p->tipo != TipoOperacao::EMPILHA_VARIOS || !local(p->a) || !local(p->b)) return 0;
        return p->x == 2 ? 2 : p->x == 3 && local(p->c) ? 3 : 0;
    };
    const auto binaria = [](const OperacaoRapida* p) {
        const auto simples = [](const OperandoRapido& x) {
            return x.forma == FormaOperando::LOCAL || x.forma == FormaOperando::CONSTANTE;
        };
        return p && p->tipo == TipoOperacao::BINARIA && p->pilha == 0 && p->a.forma == FormaOperando::LOCAL &&
               simples(p->b);
    };
    // A fused call following at most one static link: its position, else -1.
    const auto chamada = [](const OperacaoRapida* p) {
        return p && p->tipo == TipoOperacao::CHAMADA && tipoChamada(*p) > 0 ? tipoChamada(*p) - 1 : -1;
    };
    // The `a op b`'s position: any, `local - c`, `local + c`.
    const auto tipoBinaria = [](const OperacaoRapida& b) {
        if (b.a.forma != FormaOperando::LOCAL || b.b.forma != FormaOperando::CONSTANTE) return 0;
        return b.operador == OperadorRapido::SUBTRACT ? 1 : b.operador == OperadorRapido::ADD ? 2 : 0;
    };
    // The handler checks the room of the call from the first argument's
    // word on: the parts' own rooms must lie inside it.
    const auto cabe = [](const OperacaoRapida& primeira, int32_t antes, const OperacaoRapida& segunda,
                         int32_t palavras, const OperacaoRapida& c) {
        const int64_t alcance = int64_t{palavras} + c.b.valor;
        return primeira.alcance <= alcance && int64_t{antes} + segunda.alcance <= alcance;
    };
    const OperacaoRapida* const segunda = em(o.seguinte);
    const OperacaoRapida* const terceira = segunda ? em(segunda->seguinte) : nullptr;
    const int32_t k = empilhados(&o);
    if (k > 0 && chamada(segunda) >= 0 && cabe(o, k, *segunda, k, *segunda))
        return r.empilhaChamada[chamada(segunda)];
    if (k > 0 && binaria(segunda) && chamada(terceira) >= 0 && cabe(o, k, *segunda, k + 1, *terceira))
        return r.empilhaBinariaChamada[tipoBinaria(*segunda)][chamada(terceira)];
    const int32_t depois = empilhados(segunda);
    if (binaria(&o) && depois > 0 && chamada(terceira) >= 0 && cabe(o, 1, *segunda, depois + 1, *terceira))
        return r.binariaEmpilhaChamada[tipoBinaria(o)][chamada(terceira)];
    if (o.tipo == TipoOperacao::GOTO && !o.volta && o.alvo >= 0) {
        const OperacaoRapida& retorno = operacoes[o.alvo];
        if (retorno.tipo == TipoOperacao::RETORNO_PROC) return r.gotoRetorno[0];
        if (retorno.tipo == TipoOperacao::RETORNO_FUNC) return r.gotoRetorno[retorno.y == 1 ? 2 : 1];
    }
    if (o.tipo == TipoOperacao::ATRIBUI_BINARIA && o.a.forma == FormaOperando::NIVEL && o.a.niveis == 1 &&
        o.b.forma == FormaOperando::NIVEL && o.b.niveis == 1 && o.b.valor == o.a.valor &&
        atribuicaoPorForma(o.operador)) {
        if (o.c.forma == FormaOperando::LOCAL) return r.atribuiExterna[0][static_cast<size_t>(o.operador)];
        if (o.c.forma == FormaOperando::CONSTANTE)
            return r.atribuiExterna[1][static_cast<size_t>(o.operador)];
    }
    return nullptr;
}

// The pairs of an operation and the one after it, nullptr when none fits.
const void* encadeada(const RotulosRapidos& r, const OperacaoRapida& o, const OperacaoRapida* operacoes) {
    const auto tipoDe = [operacoes](int32_t indice) {
        return indice < 0 ? TipoOperacao::REFERENCIA : operacoes[indice].tipo;
    };
    // The position of a pair ending in the return at that operation.
    const auto retorno = [&r, operacoes](int32_t indice, int posicao) {
        return r.atribuiPilhaSeguida[operacoes[indice].y == 1 ? posicao + 5 : posicao];
    };
    const TipoOperacao depois = tipoDe(o.seguinte);
    const bool retorna = depois == TipoOperacao::RETORNO_FUNC;
    switch (o.tipo) {
    case TipoOperacao::BINARIA:
        if (o.pilha == 0 && depois == TipoOperacao::CHAMADA) {
            const bool lc = o.a.forma == FormaOperando::LOCAL && o.b.forma == FormaOperando::CONSTANTE;
            const int chamada = tipoChamada(operacoes[o.seguinte]);
            if (lc && o.operador == OperadorRapido::SUBTRACT) return r.binariaChamada[1][chamada];
            if (lc && o.operador == OperadorRapido::ADD) return r.binariaChamada[2][chamada];
            return r.binariaChamada[0][chamada];
        }
        if (o.pilha == 2 && depois == TipoOperacao::ATRIBUI_PILHA) {
            const int32_t depoisAtribui = operacoes[o.seguinte].seguinte;
            const bool soma = o.operador == OperadorRapido::ADD;
            if (tipoDe(depoisAtribui) == TipoOperacao::RETORNO_FUNC) {
                if (soma) return r.somaAtribuiPilha[operacoes[depoisAtribui].y == 1 ? 2 : 1];
                return retorno(depoisAtribui, 1);
            }
            return soma ? r.somaAtribuiPilha[0] : r.atribuiPilhaSeguida[0];
        }
        return nullptr;
    case TipoOperacao::ATRIBUI_BINARIA: {
        // Then a backward GOTO with no line: a loop's last statement.
        if (depois != TipoOperacao::GOTO) return nullptr;
        const OperacaoRapida& salto = operacoes[o.seguinte];
        if (!salto.volta || salto.alvo < 0 || salto.linha >= 0) return nullptr;
        if (o.a.forma != FormaOperando::LOCAL || o.b.forma != FormaOperando::LOCAL ||
            o.c.forma != FormaOperando::CONSTANTE)
            return nullptr;
        if (o.operador == OperadorRapido::ADD) return r.atribuiBinariaVolta[0];
        if (o.operador == OperadorRapido::SUBTRACT) return r.atribuiBinariaVolta[1];
        return nullptr;
    }
    case TipoOperacao::ATRIBUI_PILHA: return retorna ? retorno(o.seguinte, 2) : nullptr;
    case TipoOperacao::ATRIBUI: {
        if (!retorna) return nullptr;
        // The result from a local (`f := n`) or a constant, the frequent leaves of a recursion.
        if (o.a.forma != FormaOperando::LOCAL) return retorno(o.seguinte, 3);
        if (o.b.forma == FormaOperando::LOCAL) return retorno(o.seguinte, 4);
        if (o.b.forma == FormaOperando::CONSTANTE) return retorno(o.seguinte, 5);
        return retorno(o.seguinte, 3);
    }
    default: return nullptr;
    }
}

}  // namespace

const void* escolheRotulo(const RotulosRapidos& r, const OperacaoRapida& o, const OperacaoRapida* operacoes) {
    if (const void* rotulo = chamadaEncadeada(r, o, operacoes)) return rotulo;
    if (const void* rotulo = encadeada(r, o, operacoes)) return rotulo;
    // The position of a pair in TABULIX_FORMAS_RAPIDAS, -1 when it has none.
    const auto par = [](FormaOperando a, FormaOperando b) {
        constexpr auto L = FormaOperando::LOCAL;
        constexpr auto C = FormaOperando::CONSTANTE;
        return a == L && b == L ? 0 : a == L && b == C ? 1 : a == C && b == L ? 2 : -1;
    };
    // With operands on the stack: the position in TABULIX_FORMAS_PILHA, after the others.
    const auto parPilha = [&par](const OperacaoRapida& o) {
        if (o.pilha == 0) return par(o.a.forma, o.b.forma);
        if (o.pilha == 2) return 5;
        return o.b.forma == FormaOperando::LOCAL ? 3 : o.b.forma == FormaOperando::CONSTANTE ? 4 : -1;
    };
    const auto operador = static_cast<size_t>(o.operador);
    switch (o.tipo) {
    case TipoOperacao::BINARIA: {
        const int f = parPilha(o);
        return f < 0 ? r.binaria[operador] : r.binariaFormas[f][operador];
    }
    case TipoOperacao::DESVIO_ENTRADA:
    case TipoOperacao::DESVIO: {
        const int f = parPilha(o);
        const bool adiante = !o.nega && !o.volta && o.alvo >= 0;
        if (o.tipo == TipoOperacao::DESVIO_ENTRADA && f >= 0 && f < 3 && adiante)
            return r.desvioEntradaFormas[f][operador];
        if (f >= 0 && adiante) return r.desvioAdianteFormas[f][operador];
        return f < 0 ? r.desvio[operador] : r.desvioFormas[f][operador];
    }
    case TipoOperacao::ATRIBUI_BINARIA: {
        // By form for a local variable only: its handlers take its address from fp.
        const int f = o.a.forma == FormaOperando::LOCAL ? par(o.b.forma, o.c.forma) : -1;
        return f < 0 ? r.atribuiBinaria[operador] : r.atribuiBinariaFormas[f][operador];
    }
    case TipoOperacao::ATRIBUI_BINARIA2: {
        const int f = par(o.c.forma, static_cast<FormaOperando>(o.y));
        if (f < 0) return r.atribuiBinaria2[operador];
        const bool soma = o.operador2 == OperadorRapido::ADD && o.a.forma == FormaOperando::LOCAL &&
                          o.b.forma == FormaOperando::LOCAL;
        return soma ? r.atribuiBinaria2SomaFormas[f][operador] : r.atribuiBinaria2Formas[f][operador];
    }
    // The specialised steps check ALCANCE_PASSO words: only for a step that reaches as many.
    case TipoOperacao::PASSO_FOR: {
        const int f = o.c.forma == FormaOperando::LOCAL ? par(o.a.forma, o.b.forma) : -1;
        return f < 0 || o.alcance != ALCANCE_PASSO ? r.porTipo[static_cast<size_t>(o.tipo)] : r.passoFor[f];
    }
    case TipoOperacao::PASSO_FOR_CABECA: {
        const int f = par(o.a.forma, o.b.forma);
        return f < 0 || o.alcance != ALCANCE_PASSO ? r.porTipo[static_cast<size_t>(o.tipo)]
                                                   : r.passoForCabeca[f];
    }
    case TipoOperacao::CHAMADA: return r.chamada[tipoChamada(o)];
    case TipoOperacao::RETORNO_FUNC: return r.retornoFunc[o.y == 1 ? 1 : 0];
    case TipoOperacao::ATRIBUI_ELEMENTO: return r.atribuiElemento[o.carrega][o.pilha];
    case TipoOperacao::DESVIO_BINARIO: {
        // The arithmetic operators on a local by operator and by the forms of
        // the other two (locals or constants); the others read them at run time.
        const auto local = [](const OperandoRapido& x) { return x.forma == FormaOperando::LOCAL; };
        const auto simples = [](const OperandoRapido& x) {
            return x.forma == FormaOperando::LOCAL || x.forma == FormaOperando::CONSTANTE;
        };
        if (o.operador > OperadorRapido::MOD || !local(o.a) || !simples(o.b) || !simples(o.c))
            return r.porTipo[static_cast<size_t>(o.tipo)];
        return r.desvioBinario[2 * (local(o.b) ? 0 : 1) + (local(o.c) ? 0 : 1)][operador];
    }
    case TipoOperacao::ELEMENTOS_DESVIO:
        return r.elementosDesvio[static_cast<size_t>(operacoes[operacoes[o.seguinte].seguinte].operador)];
    case TipoOperacao::ELEMENTOS_PASSO: return r.elementosPasso;
    case TipoOperacao::EXPRESSAO_INTEIRA:
        if (o.origem > 0) return r.expressoesSeguidas;
        break;
    case TipoOperacao::LACO_INTEIRO: return r.lacoInteiro;
    case TipoOperacao::DESVIO_INTEIRO:
        if (o.origem > 0) return r.condicaoPasso;
        break;
    case TipoOperacao::LACO_BINARIA:
    case TipoOperacao::LACO_BINARIA2: return r.lacoBinaria;
    case TipoOperacao::ELEMENTO_DESVIO:
        if (o.pilha == 0) return r.elementoDesvioValor;
        if (o.c.forma != FormaOperando::LOCAL && o.c.forma != FormaOperando::CONSTANTE) break;
        return r.elementoDesvio[o.pilha - 1][o.c.forma == FormaOperando::LOCAL ? 0 : 1];
    case TipoOperacao::DESVIO_CURTO: {
        const int f = par(o.a.forma, o.b.forma);
        if (f < 0) break;
        return r.desvioCurto[f][operador - static_cast<size_t>(OperadorRapido::EQUAL)];
    }
    case TipoOperacao::ELEMENTO:
        if (o.a.forma != FormaOperando::LOCAL || o.b.forma != FormaOperando::LOCAL) break;
        return r.elemento[2 * o.carrega + (o.c.forma == FormaOperando::CONSTANTE ? 1 : 0)];
    default: break;
    }
    return r.porTipo[static_cast<size_t>(o.tipo)];
}

}  // namespace tabulix
