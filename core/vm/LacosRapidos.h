// What the fast loop (ExecucaoRapida.cpp) shares with the loops it hands a
// whole FOR or while loop to (ExecucaoRapidaLacos.cpp), each run in a
// function of its own whose registers leave the fast loop's alone: the look
// at the external requests, the FOR step's rule, and how each loop ends.
#pragma once

#include "comum/RegrasInteiros.h"
#include "vm/EstadoExecucao.h"
#include "vm/MemoriaAlocacaoDinamica.h"
#include "vm/TraducaoRapida.h"

#include <cstdint>

#if defined(__GNUC__)
#define TABULIX_DESPACHO_COMPUTADO 1
#endif

namespace tabulix {

// How many of the fast loop's looks at the run flags one look at the
// graphics window stands for: its break request lies in the window's state,
// which only atendePedidosExternos reads, and reading it on every backward
// jump would cost more than the loop it interrupts.
constexpr int32_t OLHADAS_POR_SONDAGEM_JANELA = 4096;

// Whether the run must answer an external request now: the run flags as the
// fast loop reads them, the only place. Both flags are read and joined
// without a branch between them: a call or a backward jump then tests them
// with one branch. Ctrl+C is answered at once; while the graphics window is
// open (its flag, set for the whole of graphics mode, takes the branch on
// every look), the window is asked once every OLHADAS_POR_SONDAGEM_JANELA
// looks. After a reference step (a graphics instruction, a key read) the
// window is asked at once: aSeguir.
class SondaPedidos {
public:
    [[gnu::always_inline]] bool pendente() {
        const unsigned interrupcao = execucao.pedidoInterrupcao.load(std::memory_order_relaxed);
        const unsigned grafico = execucao.modoGrafico.load(std::memory_order_relaxed);
        if ((interrupcao | grafico) == 0) [[likely]]
            return false;
        if (interrupcao != 0) return true;
        if (--restantes_ > 0) return false;
        restantes_ = OLHADAS_POR_SONDAGEM_JANELA;
        return true;
    }
    bool aSeguir() {
        if (!execucao.pedidoInterrupcao.load(std::memory_order_relaxed) &&
            !execucao.modoGrafico.load(std::memory_order_relaxed))
            return false;
        restantes_ = OLHADAS_POR_SONDAGEM_JANELA;
        return true;
    }

private:
    int32_t restantes_ = OLHADAS_POR_SONDAGEM_JANELA;
};
inline bool execucaoEmCurso() { return execucao.estadoExecucao.load(std::memory_order_relaxed); }

// A lambda handed to an always-inline function and inlined with it, whatever
// the compiler guesses of its call (the spelling GCC and Clang both take).
#define EMBUTIDA __attribute__((always_inline))

// How a FOR step ends: at the loop's exit; going on to the body; run without
// the loop's head, going on to the head; or with nothing done, its exit
// being no operation.
enum class FimPasso : uint8_t { SAIDA, CORPO, TOPO, FALHA };

// The fields of a FOR step's operation that passoFor reads, read from the
// operation where it uses them: a handler's stores into the memory may, for
// the compiler, write them, so reading them earlier would hold them in
// registers across those stores.
struct CamposPasso {
    const OperacaoRapida& op;
    bool desce() const { return op.nega; }
    bool maiorIgual() const { return op.operador == OperadorRapido::BIGEQUAL; }
    int32_t linhaPasso() const { return op.linha; }
    int32_t linhaCabeca() const { return op.y; }
    bool saidaConhecida() const { return op.alvo >= 0; }
};

// The same for a loop that runs the step pass after pass: what every pass
// reads is held in locals, the rest read on the way out. The step has its
// head and its exit is an operation.
struct CamposPassoLaco {
    const OperacaoRapida& op;
    bool desce_;
    bool maiorIgual_;
    int32_t linhaCabeca_;
    explicit CamposPassoLaco(const OperacaoRapida& passo)
        : op(passo), desce_(passo.nega), maiorIgual_(passo.operador == OperadorRapido::BIGEQUAL),
          linhaCabeca_(passo.y) {}
    bool desce() const { return desce_; }
    bool maiorIgual() const { return maiorIgual_; }
    int32_t linhaPasso() const { return op.linha; }
    int32_t linhaCabeca() const { return linhaCabeca_; }
    static constexpr bool saidaConhecida() { return true; }
};

// The FOR step, the one place its rules are written; every handler and loop
// that runs it inlines it. The limit e equal to the variable's value d ends
// the loop, leaving 0 and d above sp and the step's line. Otherwise the
// variable moves one step (down for downto); with CABECA the loop's top test
// follows, the limit against the new value (>= for downto, <= for to),
// leaving its result and the value above sp and the head's line (the head's
// own or, when it has none, the step's), and the loop goes on to its body
// when it holds; without it the step leaves its line and goes on to the head.
//
// The caller has read e and d and made its checks (the room above sp, the
// variable's word writable). Where the words lie is its own:
//   avanca(proximo)  moves the variable, v = proximo(v), writing first
//                    whatever it leaves above sp before the move;
//   rele(e, d)       the limit and the value once the variable has moved;
//   linhaAntes()     the line before the step, asked for only when the
//                    step leaves it as it is.
template <bool CABECA, typename Campos, typename Avanca, typename Rele, typename LinhaAntes>
[[gnu::always_inline]] inline FimPasso passoFor(const Campos& campos, int32_t e, int32_t d, int32_t* acima,
                                                int32_t& linha, LinhaAntes linhaAntes, Avanca avanca, Rele rele) {
    if (e == d) {
        if (!campos.saidaConhecida()) return FimPasso::FALHA;
        const int32_t linhaPasso = campos.linhaPasso();
        linha = linhaPasso >= 0 ? linhaPasso : linhaAntes();
        acima[1] = 0;
        acima[2] = d;
        return FimPasso::SAIDA;
    }
    if (!CABECA) {
        const int32_t linhaPasso = campos.linhaPasso();
        linha = linhaPasso >= 0 ? linhaPasso : linhaAntes();
    }
    const bool desce = campos.desce();
    avanca([desce](int32_t v) EMBUTIDA { return desce ? subtrai32(v, 1) : soma32(v, 1); });
    if (!CABECA) return FimPasso::TOPO;
    rele(e, d);
    const int32_t continua = campos.maiorIgual() ? e >= d : e <= d;
    const int32_t linhaCabeca = campos.linhaCabeca();
    linha = linhaCabeca >= 0 ? linhaCabeca : linhaAntes();
    acima[1] = continua;
    acima[2] = d;
    return continua == 1 ? FimPasso::CORPO : FimPasso::SAIDA;
}

// How a loop run in a function of its own ended: at the loop's exit; at its
// body, which its own handler runs (with nothing done, or a check failing on
// a later pass); or at the step, which its own handler runs, an external
// request pending.
enum class FimLaco : uint8_t { SAIDA, FALHA, PEDIDO };

// A CamposPassoLaco whose direction and top test are fixed.
template <bool DESCE, bool MAIOR_IGUAL>
struct CamposPassoFixo : CamposPassoLaco {
    using CamposPassoLaco::CamposPassoLaco;
    static constexpr bool desce() { return DESCE; }
    static constexpr bool maiorIgual() { return MAIOR_IGUAL; }
};

// How lacoElementosPasso and lacoInteiro ended: at the loop's exit; at the
// comparison (a condition), which held (the run goes on to the branch's
// fall-through); before the comparison, which cannot run, left to its own
// handler; or at the step, left to its own handler (an external request
// pending, or the loop unable to run).
enum class FimBusca : uint8_t { SAIDA, ACHOU, FALHA, PASSO };

// How lacoEnquanto ended: at an operation the run goes on at (a way out of
// the loop, or a step whose check failed, which its own handler then runs
// as it would have), or at the GOTO with an external request pending.
struct FimEnquanto {
    int32_t operacao;
    bool pedido;
};

// The loops, each run from its first operation (ExecucaoRapidaLacos.cpp):
// mem the memory of tam words whose data start at inicioDados, topo and fp
// the registers, linhaAtual the current line and sonda the requests' probe,
// both written back when the loop ends.

// An ELEMENTOS_PASSO, corpo its first operation.
FimBusca lacoElementosPasso(int32_t* mem, int64_t tam, int64_t inicioDados, int32_t topo, int32_t fp,
                            const OperacaoRapida* operacoes, const OperacaoRapida& corpo, int32_t& linhaAtual,
                            SondaPedidos& sonda);
// A LACO_INTEIRO corpo, its statement's steps from passos, passo its step;
// or a DESVIO_INTEIRO corpo whose branch goes to its loop's step passo (a
// PASSO_FOR_CABECA coming back to it), its condition's steps from passos,
// entered at the step once the condition did not hold. The steps reach the
// heap's words through heap. A statement's loop ends at SAIDA, FALHA or
// PASSO.
FimBusca lacoInteiro(int32_t* mem, int64_t tam, int64_t inicioDados, int32_t topo, int32_t fp,
                     MemoriaAlocacaoDinamica* heap, const PassoInteiro* passos, const OperacaoRapida& corpo,
                     const OperacaoRapida& passo, int32_t& linhaAtual, SondaPedidos& sonda);
// A LACO_BINARIA or LACO_BINARIA2 corpo, passo its step.
FimLaco lacoBinaria(int32_t* mem, int64_t tam, int64_t inicioDados, int32_t topo, int32_t fp,
                    const OperacaoRapida& corpo, const OperacaoRapida& passo, int32_t& linhaAtual, SondaPedidos& sonda);
// A LACO_ENQUANTO salto, its loop laco; spr is the register, written back.
FimEnquanto lacoEnquanto(int32_t* mem, int64_t tam, int64_t inicioDados, int32_t& spr, int32_t fp,
                         MemoriaAlocacaoDinamica* heap, const OperacaoRapida* operacoes, const OperacaoRapida& salto, const LacoEnquanto& laco,
                         const PassoInteiro* passosInteiros, const EloComparacao* elos, int32_t& linhaAtual,
                         SondaPedidos& sonda);

}  // namespace tabulix
