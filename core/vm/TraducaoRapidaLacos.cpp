// Whole loops of the fast form (see TraducaoRapida.h): a loop closed by a
// backward GOTO (a `while`), a FOR step or a backward DESVIO (a `repeat`)
// whose operations are all of the kinds that lacoEnquanto runs pass after
// pass in a function of its own; and a FOR loop that looks for an element,
// whose body, reached when the test holds, runs out of those passes.
#include "vm/TraducaoRapida.h"

#include <algorithm>

namespace tabulix {

namespace {

bool simples(const OperandoRapido& o) {
    return o.forma == FormaOperando::LOCAL || o.forma == FormaOperando::CONSTANTE;
}

// An element's range is not empty and its words follow one another.
bool elementoSimples(const OperacaoRapida& e) { return e.x <= e.y && e.z >= 1; }

// A branch whose pass in the loop is a comparison of words it reads
// directly, not a run of steps: a DESVIO of locals and constants (the
// other operations' own checks are the walk's), or a DESVIO_INTEIRO of a
// shape its decode turns into such a comparison.
bool comparaDireto(const OperacaoRapida& op, const std::vector<PassoInteiro>& passos) {
    switch (op.tipo) {
    case TipoOperacao::DESVIO:
    case TipoOperacao::DESVIO_BINARIO:
    case TipoOperacao::ELEMENTO_DESVIO:
    case TipoOperacao::ELEMENTOS_DESVIO: return true;
    case TipoOperacao::DESVIO_INTEIRO:
        return comparacaoElemento(passos.data() + op.x, op.y) != ComparacaoElemento::NENHUMA;
    default: return false;
    }
}

}  // namespace

// The loop's operations are found from the GOTO's target, following each way
// that stays between the target and the GOTO (the loop's code); a way out
// must go forward past the GOTO (but for a searching FOR loop's way into its
// body, below). Each operation is a step of the pass, with
// the words above sp before it: a way that reaches a step twice must reach it
// at the same height, and the GOTO at the loop's own. A marked line in the
// loop (a PARADA, a kind of its own) keeps the loop apart.
void TraducaoRapida::juntaLacoEnquanto(OperacaoRapida& salto) {
    const auto volta = static_cast<int32_t>(&salto - operacoes.data());
    // A FOR loop's step closes its loop as the GOTO does a `while`'s: the
    // variable's own word its value, the limit a local or a constant, the top
    // test >= upward and <= downward, as FOR compiles them.
    const bool para = salto.tipo == TipoOperacao::PASSO_FOR_CABECA && salto.b.forma == FormaOperando::LOCAL &&
                      salto.b.valor == salto.c.valor && simples(salto.a) &&
                      (salto.operador == OperadorRapido::BIGEQUAL) != salto.nega && salto.alvo > volta &&
                      salto.c.forma == FormaOperando::LOCAL;
    // A `repeat`: its condition, a DESVIO of decoded operands, goes back
    // while it does not hold, on past the loop when it does. Its pass needs
    // a step more (the way back, which looks at the external requests).
    const bool repita = salto.tipo == TipoOperacao::DESVIO && salto.volta && salto.pilha == 0 && salto.alvo >= 0 &&
                        simples(salto.a) && simples(salto.b) && salto.seguinte > volta;
    if (!para && !repita && (salto.tipo != TipoOperacao::GOTO || !salto.volta || salto.alvo < 0)) return;
    const int32_t cabeca = para ? salto.z : salto.alvo;
    if (cabeca >= volta) return;
    // The loop's steps into laco, false when an operation cannot be one.
    // With procura, a FOR loop whose body its steps cannot all run: when its
    // first operation branches, the way into the body is a way out (the
    // dispatch runs the body, and the step, at its end, enters the loop
    // again), so a loop that looks for an element runs its passes in the
    // loop until it finds one.
    const auto junta = [&](bool procura, LacoEnquanto& laco) {
        std::vector<int32_t> passoDe(static_cast<size_t>(volta - cabeca + 1), -1);
        // The steps in code order: every way inside the loop but the GOTO's goes forward.
        const auto dentro = [&](int32_t indice) { return indice >= cabeca && indice <= volta; };
        std::vector<int32_t> alturas(passoDe.size(), INT32_MIN);
        alturas[0] = 0;
        for (int32_t k = cabeca; k <= volta; ++k) {
            const int32_t altura = alturas[static_cast<size_t>(k - cabeca)];
            if (altura == INT32_MIN) continue;  // no way of the loop reaches it
            if (laco.quantidade == static_cast<int32_t>(LacoEnquanto::MAXIMO_PASSOS) - (repita ? 1 : 0)) return false;
            const OperacaoRapida& op = operacoes[static_cast<size_t>(k)];
            PassoEnquanto passo;
            passo.operacao = k;
            passo.altura = altura;
            // The ways: their operation and the height after them.
            int32_t caminhos[2] = {op.seguinte, -1};
            int32_t depois[2] = {altura, altura};
            switch (op.tipo) {
            case TipoOperacao::PASSO_FOR_CABECA:
                // The step: on to the body's first operation, or out of the loop.
                if (k != volta || altura != 0) return false;
                caminhos[0] = -1;
                passo.passo[0] = 0;
                passo.saida[1] = op.alvo;
                break;
            case TipoOperacao::GOTO:
                if (k != volta) {
                    // Forward, inside (past an `else`) or out of the loop (a `break`).
                    if (op.alvo <= k) return false;
                    caminhos[0] = op.alvo;
                    break;
                }
                if (altura != 0) return false;
                caminhos[0] = -1;
                passo.passo[0] = 0;
                break;
            case TipoOperacao::ATRIBUI_BINARIA_ESQUERDA:
            case TipoOperacao::ATRIBUI_BINARIA2: {
                OperandoRapido terceiro;
                terceiro.forma = static_cast<FormaOperando>(op.y);
                if (op.a.forma != FormaOperando::LOCAL || !simples(op.b) || !simples(op.c) || !simples(terceiro))
                    return false;
                break;
            }
            case TipoOperacao::DESVIO:
                if (op.pilha != 0 || !simples(op.a) || !simples(op.b)) return false;
                caminhos[1] = op.alvo;
                if (k == volta) {
                    // The repeat's condition: back to the loop's first step, or out.
                    if (altura != 0) return false;
                    passo.saida[0] = op.seguinte;
                    passo.saida[1] = op.alvo;
                }
                break;
            case TipoOperacao::DESVIO_CURTO:
                if (!simples(op.a) || !simples(op.b)) return false;
                caminhos[1] = op.alvo;
                depois[0] = altura + 1;
                depois[1] = altura + 1 + op.z;
                break;
            case TipoOperacao::ELEMENTO_DESVIO:
                if ((op.pilha != 0 && !simples(op.c)) || !elementoSimples(op)) return false;
                caminhos[1] = op.alvo;
                // The value tested itself (pilha 0) leaves sp as it found it.
                depois[0] = depois[1] = op.pilha == 0 ? altura : altura + 1 - op.pilha;
                break;
            case TipoOperacao::DESVIO_INTEIRO:
            case TipoOperacao::DESVIO_ENCADEADO: caminhos[1] = op.alvo; break;
            case TipoOperacao::DESVIO_BINARIO:
                if (!simples(op.a) || !simples(op.b) || !simples(op.c)) return false;
                caminhos[1] = op.alvo;
                break;
            case TipoOperacao::ELEMENTOS_DESVIO: {
                // Two elements compared, then the DESVIO's two ways.
                const OperacaoRapida& segundo = operacoes[static_cast<size_t>(op.seguinte)];
                const OperacaoRapida& desvio = operacoes[static_cast<size_t>(segundo.seguinte)];
                if (!elementoSimples(op) || !elementoSimples(segundo) || desvio.operador < OperadorRapido::EQUAL ||
                    desvio.volta)
                    return false;
                caminhos[0] = desvio.seguinte;
                caminhos[1] = desvio.alvo;
                break;
            }
            case TipoOperacao::EXPRESSAO_INTEIRA: break;
            case TipoOperacao::ATRIBUI:
                if (op.a.forma != FormaOperando::LOCAL || !simples(op.b)) return false;
                break;
            case TipoOperacao::ATRIBUI_BINARIA:
                if (op.a.forma != FormaOperando::LOCAL || !simples(op.b) || !simples(op.c)) return false;
                break;
            case TipoOperacao::INCREMENTA:
                if (op.a.forma != FormaOperando::LOCAL || op.y >= 0) return false;
                if (op.b.forma != FormaOperando::PILHA && !simples(op.b)) return false;
                break;
            case TipoOperacao::ATRIBUI_ELEMENTO: {
                const OperacaoRapida& valor = operacoes[static_cast<size_t>(op.seguinte)];
                if (op.carrega == 1 && !elementoSimples(op)) return false;
                if (op.pilha == 1 && !elementoSimples(valor)) return false;
                caminhos[0] = op.pilha == 2 ? valor.seguinte : operacoes[static_cast<size_t>(valor.seguinte)].seguinte;
                break;
            }
            default: return false;
            }
            const bool ramifica =
                op.tipo == TipoOperacao::DESVIO || op.tipo == TipoOperacao::DESVIO_CURTO ||
                op.tipo == TipoOperacao::ELEMENTO_DESVIO || op.tipo == TipoOperacao::DESVIO_INTEIRO ||
                op.tipo == TipoOperacao::ELEMENTOS_DESVIO || op.tipo == TipoOperacao::DESVIO_BINARIO ||
                op.tipo == TipoOperacao::DESVIO_ENCADEADO;
            if (ramifica && op.volta && k != volta) return false;
            const bool salto = op.tipo == TipoOperacao::GOTO;
            const int caminhosDoPasso = k == volta ? 0 : ramifica ? 2 : 1;
            for (int w = 0; w < caminhosDoPasso; ++w) {
                const int32_t destino = caminhos[w];
                if (destino < 0) return false;
                if (procura && k == cabeca && w == 0 && comparaDireto(op, passosInteiros) && dentro(destino) &&
                    destino != volta) {
                    // Into the body: out of the loop's steps.
                    passo.saida[w] = destino;
                    continue;
                }
                if (dentro(destino)) {
                    // Inside, a way goes forward (the GOTO alone goes back).
                    if (destino <= k) return false;
                    int32_t& chegada = alturas[static_cast<size_t>(destino - cabeca)];
                    if (chegada != INT32_MIN && chegada != depois[w]) return false;
                    chegada = depois[w];
                } else if ((!ramifica && !salto) || destino <= volta) {
                    return false;  // a way out is a branch's or a jump's, forward past the loop
                }
                // A way inside becomes its step's number once all are numbered.
                passo.saida[w] = destino;
            }
            passoDe[static_cast<size_t>(k - cabeca)] = laco.quantidade;
            laco.passos[static_cast<size_t>(laco.quantidade++)] = passo;
        }
        // The GOTO reached: the loop closes.
        if (passoDe.back() < 0) return false;
        // The ways to steps, as steps (a procura's way into its body stays a way out).
        for (int32_t n = 0; n < laco.quantidade; ++n) {
            PassoEnquanto& passo = laco.passos[static_cast<size_t>(n)];
            for (int w = 0; w < 2; ++w) {
                const int32_t destino = passo.saida[w];
                if (destino >= 0 && dentro(destino) && passoDe[static_cast<size_t>(destino - cabeca)] >= 0) {
                    passo.passo[w] = static_cast<int8_t>(passoDe[static_cast<size_t>(destino - cabeca)]);
                    passo.saida[w] = -1;
                }
            }
        }
        return true;
    };
    LacoEnquanto laco;
    if (!junta(false, laco)) {
        laco = LacoEnquanto{};
        if (!para || !junta(true, laco)) return;
    }
    salto.tipo = repita ? TipoOperacao::LACO_REPITA : !para ? TipoOperacao::LACO_ENQUANTO : TipoOperacao::LACO_PARA;
    salto.x = static_cast<int32_t>(lacosEnquanto.size());
    lacosEnquanto.push_back(laco);
}

}  // namespace tabulix
