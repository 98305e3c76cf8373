// The whole loops the fast loop hands over (LacosRapidos.h): a FOR step with
// the comparison, statement or assignment it comes back to, and a while
// loop's passes, each in a function of its own, picked by what it holds.
#include "vm/LacosRapidos.h"

#include "vm/AreaDados.h"
#include "vm/DivisaoConstante.h"
#include "vm/ExecucaoRapidaCadeias.h"
#include "vm/ExecucaoRapidaInteiros.h"

#include <algorithm>

namespace tabulix {

namespace {

// The FOR step of a loop run pass after pass, as the PASSO_FOR_CABECA
// handler runs it: the limit's word at limite (a local's, or a constant
// held by the caller), the variable's at variavel; true when the loop goes
// on to its body.
template <typename Campos>
[[gnu::always_inline]] inline bool passoDoLaco(const Campos& campos, int32_t* mem, const int32_t* limite,
                                               int32_t variavel, int32_t* acima, int32_t& linha) {
    const auto rele = [&](int32_t& e, int32_t& d) EMBUTIDA {
        e = *limite;
        d = mem[variavel];
    };
    int32_t e, d;
    rele(e, d);
    return passoFor<true>(
               campos, e, d, acima, linha, [&]() EMBUTIDA { return linha; },
               [&](auto proximo) EMBUTIDA {
                   acima[1] = variavel;
                   acima[2] = d;
                   mem[variavel] = proximo(mem[variavel]);
               },
               rele) == FimPasso::CORPO;
}

// An ELEMENTOS_PASSO: its comparison, checked as the ELEMENTOS_DESVIO handler
// checks it; then, while it sends the run to the step, the step and the
// comparison, pass after pass, each pass writing what the two operations
// write, in their order, every word read from the memory where the pass
// before may have written it. What holds for the whole loop is checked once
// on entry (the room above sp for both, the variable's word writable, the
// limit's and the indexes' words inside the memory, and from each array's
// base every element of its range: an address above 0 inside the memory,
// with no wrap), so a pass checks only its indexes. The limit's form and
// the step's direction and top test are fixed per instance.
template <bool LIMITE_LOCAL, bool DESCE, bool MAIOR_IGUAL>
[[gnu::noinline, gnu::flatten]] FimBusca lacoElementosPassoFixo(int32_t* mem, int64_t tam, int64_t inicioDados, int32_t topo,
                                                            int32_t fp, const OperacaoRapida* operacoes,
                                                            const OperacaoRapida& corpo, int32_t& linhaAtual,
                                                            SondaPedidos& sonda) {
    const OperacaoRapida& segundo = operacoes[corpo.seguinte];
    const OperacaoRapida& desvio = operacoes[segundo.seguinte];
    const OperacaoRapida& passo = operacoes[desvio.alvo];
    const auto legivel = [&](int32_t e) { return static_cast<uint64_t>(int64_t{e}) < static_cast<uint64_t>(tam); };
    int32_t* const acima = mem + topo;  // acima[1] is the first word above sp
    {
        // An element's value and linear index, as the reference reads them.
        const auto elemento = [&](const OperacaoRapida& e, int32_t& valor, int32_t& linear) EMBUTIDA {
            const int32_t base = soma32(fp, e.a.valor), endereco = soma32(fp, e.b.valor);
            if (!legivel(endereco)) return false;
            linear = subtrai32(mem[endereco], e.origem);
            if (base < 0 || static_cast<uint32_t>(linear) > static_cast<uint32_t>(subtrai32(e.y, e.x))) return false;
            const int32_t celula = soma32(base, multiplica32(linear, e.z));
            if (celula <= 0 || !legivel(celula)) return false;
            valor = mem[celula];
            return true;
        };
        int32_t v1, l1, v2, l2;
        if (!(elemento(corpo, v1, l1) && elemento(segundo, v2, l2) &&
              TABULIX_NA_AREA_DADOS(topo + 1, topo + 1 + corpo.alcance, inicioDados, tam)))
            return FimBusca::FALHA;
        const int32_t r =
            resultadoComparacao(mascaraComparacao(desvio.operador) ^ (desvio.nega ? 0b111 : 0), v1, v2);
        if (corpo.linha >= 0) linhaAtual = corpo.linha;
        acima[1] = r;
        acima[2] = v2;
        acima[3] = l2;
        acima[4] = soma32(subtrai32(segundo.y, segundo.x), 1);
        if (r == 1) return FimBusca::ACHOU;
    }
    // The array's base, every word of its range reachable from it.
    const auto vetorInteiro = [&](const OperacaoRapida& e, int32_t& base) {
        base = soma32(fp, e.a.valor);
        const int64_t ultima = int64_t{base} + (int64_t{e.y} - e.x) * e.z;
        return base > 0 && ultima < tam && ultima <= INT32_MAX;
    };
    constexpr bool limiteLocal = LIMITE_LOCAL;
    const int32_t variavel = soma32(fp, passo.c.valor);
    const int32_t limite = limiteLocal ? soma32(fp, passo.a.valor) : 0;
    const int32_t indice1 = soma32(fp, corpo.b.valor), indice2 = soma32(fp, segundo.b.valor);
    const int64_t alcance = std::max(corpo.alcance, passo.alcance);
    int32_t base1, base2;
    if (!(TABULIX_NA_AREA_DADOS(topo + 1, topo + 1 + alcance, inicioDados, tam) &&
          TABULIX_NA_AREA_DADOS(variavel, int64_t{variavel} + 1, inicioDados, tam) &&
          (!limiteLocal || legivel(limite)) && legivel(indice1) && legivel(indice2) && vetorInteiro(corpo, base1) &&
          vetorInteiro(segundo, base2)))
        return FimBusca::PASSO;
    const int32_t mascara = mascaraComparacao(desvio.operador) ^ (desvio.nega ? 0b111 : 0);
    const uint32_t ultimo1 = static_cast<uint32_t>(subtrai32(corpo.y, corpo.x));
    const uint32_t ultimo2 = static_cast<uint32_t>(subtrai32(segundo.y, segundo.x));
    const int32_t origem1 = corpo.origem, origem2 = segundo.origem;
    const int32_t tamanho1 = corpo.z, tamanho2 = segundo.z;
    const int32_t contagem2 = soma32(subtrai32(segundo.y, segundo.x), 1);
    const int32_t linhaCorpo = corpo.linha;
    const int32_t constanteLimite = passo.a.valor;
    const int32_t* const elementos1 = mem + base1;
    const int32_t* const elementos2 = mem + base2;
    const CamposPassoFixo<DESCE, MAIOR_IGUAL> campos(passo);
    int32_t linha = linhaAtual;
    SondaPedidos sondaLaco = sonda;
    const auto termina = [&](FimBusca fim) {
        linhaAtual = linha;
        sonda = sondaLaco;
        return fim;
    };
    for (;;) {
        if (sondaLaco.pendente()) [[unlikely]]
            return termina(FimBusca::PASSO);
        if (!passoDoLaco(campos, mem, limiteLocal ? mem + limite : &constanteLimite, variavel, acima, linha))
            return termina(FimBusca::SAIDA);
        const int32_t l1 = subtrai32(mem[indice1], origem1), l2 = subtrai32(mem[indice2], origem2);
        if (static_cast<uint32_t>(l1) > ultimo1 || static_cast<uint32_t>(l2) > ultimo2) [[unlikely]]
            return termina(FimBusca::FALHA);
        const int32_t v1 = elementos1[int64_t{l1} * tamanho1], v2 = elementos2[int64_t{l2} * tamanho2];
        const int32_t r = resultadoComparacao(mascara, v1, v2);
        if (linhaCorpo >= 0) linha = linhaCorpo;
        acima[1] = r;
        acima[2] = v2;
        acima[3] = l2;
        acima[4] = contagem2;
        if (r == 1) return termina(FimBusca::ACHOU);
    }
}

// A LACO_INTEIRO: the body, an integer statement run by its steps as the
// EXPRESSAO_INTEIRA handler runs it, then the FOR step, pass after pass until
// the loop ends. Or (CONDICAO) a DESVIO_INTEIRO whose branch goes to the
// step, once its condition did not hold: the step, then the condition as
// the DESVIO_INTEIRO handler runs it, pass after pass while it does not
// hold. What holds for the whole loop is checked once on entry (the room
// above sp for both, the variable's word writable, the limit's word inside
// the memory); the steps check their own words on every pass, and every
// word is read from the memory, where the pass before may have written it.
// The run ends at the loop's exit (SAIDA), at the body of a condition that
// held (ACHOU), at the statement or condition, whose check failed, left to
// its own handler with its words not yet written (FALHA), or at the step,
// left to its own handler: an external request pending, or the loop unable
// to run (PASSO). The limit's form and the step's direction and top test
// are fixed per instance.
template <bool CONDICAO, bool LIMITE_LOCAL, bool DESCE, bool MAIOR_IGUAL>
[[gnu::noinline, gnu::flatten]] FimBusca lacoInteiroFixo(int32_t* mem, int64_t tam, int64_t inicioDados, int32_t topo, int32_t fp,
                                      MemoriaAlocacaoDinamica* heap, const PassoInteiro* passos, const OperacaoRapida& corpo,
                                      const OperacaoRapida& passo, int32_t& linhaAtual, SondaPedidos& sonda) {
    const int32_t variavel = soma32(fp, passo.c.valor);
    const int32_t limite = LIMITE_LOCAL ? soma32(fp, passo.a.valor) : 0;
    const int64_t alcance = std::max<int64_t>(corpo.z, passo.alcance);
    if (!(TABULIX_NA_AREA_DADOS(topo + 1, topo + 1 + alcance, inicioDados, tam) &&
          TABULIX_NA_AREA_DADOS(variavel, int64_t{variavel} + 1, inicioDados, tam) &&
          (!LIMITE_LOCAL || static_cast<uint64_t>(int64_t{limite}) < static_cast<uint64_t>(tam))))
        return CONDICAO ? FimBusca::PASSO : FimBusca::FALHA;
    int32_t* const acima = mem + topo;  // acima[1] is the first word above sp
    const int32_t constanteLimite = passo.a.valor;
    const int32_t linhaCorpo = corpo.linha;
    const CamposPassoFixo<DESCE, MAIOR_IGUAL> campos(passo);
    int32_t linha = linhaAtual;
    SondaPedidos sondaLaco = sonda;
    const auto termina = [&](FimBusca fim) {
        linhaAtual = linha;
        sonda = sondaLaco;
        return fim;
    };
    for (;;) {
        if constexpr (!CONDICAO) {
            if (executaPassosInteiros(passos, mem, tam, inicioDados, topo, fp, heap) == FALHA_PASSOS) [[unlikely]]
                return termina(FimBusca::FALHA);
            if (linhaCorpo >= 0) linha = linhaCorpo;
        }
        if (sondaLaco.pendente()) [[unlikely]]
            return termina(FimBusca::PASSO);
        if (!passoDoLaco(campos, mem, LIMITE_LOCAL ? mem + limite : &constanteLimite, variavel, acima, linha))
            return termina(FimBusca::SAIDA);
        if constexpr (CONDICAO) {
            const int32_t linhaCondicao = executaPassosInteiros(passos, mem, tam, inicioDados, topo, fp, heap);
            if (linhaCondicao == FALHA_PASSOS) [[unlikely]]
                return termina(FimBusca::FALHA);
            if (linhaCorpo >= 0) linha = linhaCorpo;
            if (linhaCondicao >= 0) linha = linhaCondicao;
            if (acima[1] == 1) return termina(FimBusca::ACHOU);
        }
    }
}

// A LACO_BINARIA (DOIS false: x := b op c) or LACO_BINARIA2 (DOIS: x :=
// b op2 (c op t)): the assignment, writing the words its handler writes,
// then the FOR step, pass after pass until the loop ends. x is a local, the
// other operands locals or constants; the operators are read from the
// operation, and a division by a constant of 2 or more multiplies by its
// reciprocal. What holds for the whole loop is checked once on entry (the
// room above sp, x's and the variable's words writable, every word read
// inside the memory, all of them at or below sp); every word is read from
// the memory on every pass, where the pass before may have written it. The
// assignment's first two words above sp, which the step writes over, are
// written only when a request stops the loop before the step; a division by
// 0 hands the assignment to its own handler. Fixed per instance: whether
// the last operator is ADD (SOMA), the limit's form and the step's direction
// (its top test >= upward, <= downward).
template <bool DOIS, bool SOMA, bool LIMITE_LOCAL, bool DESCE>
[[gnu::noinline, gnu::flatten]] FimLaco lacoBinariaFixo(int32_t* mem, int64_t tam, int64_t inicioDados, int32_t topo, int32_t fp,
                                      const OperacaoRapida& corpo, const OperacaoRapida& passo, int32_t& linhaAtual,
                                      SondaPedidos& sonda) {
    const auto gravavel = [&](int32_t e) {
        return TABULIX_NA_AREA_DADOS(e, int64_t{e} + 1, inicioDados, tam) && e <= topo;
    };
    const auto legivel = [&](const OperandoRapido& o) {
        const int32_t e = soma32(fp, o.valor);
        return o.forma == FormaOperando::CONSTANTE ||
               (static_cast<uint64_t>(int64_t{e}) < static_cast<uint64_t>(tam) && e <= topo);
    };
    OperandoRapido terceiro;
    terceiro.valor = corpo.x;
    terceiro.forma = DOIS ? static_cast<FormaOperando>(corpo.y) : FormaOperando::CONSTANTE;
    const int32_t x = soma32(fp, corpo.a.valor), variavel = soma32(fp, passo.c.valor);
    const int64_t alcance = std::max<int64_t>(corpo.alcance, passo.alcance);
    if (!(TABULIX_NA_AREA_DADOS(topo + 1, topo + 1 + alcance, inicioDados, tam) && gravavel(x) && gravavel(variavel) &&
          legivel(corpo.b) && legivel(corpo.c) && (!DOIS || legivel(terceiro)) && (!LIMITE_LOCAL || legivel(passo.a))))
        return FimLaco::FALHA;
    // Each operand's word: a local's in the memory, a constant's here.
    const int32_t constantes[4] = {corpo.b.valor, corpo.c.valor, terceiro.valor, passo.a.valor};
    const auto palavra = [&](const OperandoRapido& o, int k) {
        return o.forma == FormaOperando::CONSTANTE ? &constantes[k] : mem + soma32(fp, o.valor);
    };
    const int32_t* const pb = palavra(corpo.b, 0);
    const int32_t* const pc = palavra(corpo.c, 1);
    const int32_t* const pt = palavra(terceiro, 2);
    const int32_t* const pa = palavra(passo.a, 3);
    int32_t* const px = mem + x;
    int32_t* const pv = mem + variavel;
    int32_t* const acima = mem + topo;  // acima[1] is the first word above sp
    // The first operator (c op t, or b op c) by a constant divisor of 2 or
    // more: by its reciprocal.
    const OperadorRapido operador = corpo.operador, operador2 = corpo.operador2;
    const OperandoRapido& divisor = DOIS ? terceiro : corpo.c;
    const bool reciproca = (operador == OperadorRapido::DIV || operador == OperadorRapido::MOD) &&
                           divisor.forma == FormaOperando::CONSTANTE && divisor.valor >= 2;
    const uint64_t reciproco = reciproca ? reciprocoDivisor(divisor.valor) : 0;
    const auto calcula = [&](int32_t e, int32_t d, int32_t& r) EMBUTIDA {
        if (reciproca) {
            r = operador == OperadorRapido::MOD ? restoConstante(e, d, reciproco) : quocienteConstante(e, reciproco);
            return true;
        }
        return comparaOuCalcula(operador, e, d, r);
    };
    const int32_t linhaCorpo = corpo.linha;
    const CamposPassoFixo<DESCE, !DESCE> campos(passo);
    int32_t linha = linhaAtual;
    SondaPedidos sondaLaco = sonda;
    const auto termina = [&](FimLaco fim) {
        linhaAtual = linha;
        sonda = sondaLaco;
        return fim;
    };
    for (;;) {
        int32_t r;
        if constexpr (DOIS) {
            const int32_t g = *pt;
            int32_t r1;
            if (!calcula(*pc, g, r1)) [[unlikely]]
                return termina(FimLaco::FALHA);
            if constexpr (SOMA) {
                r = soma32(*pb, r1);
            } else if (!comparaOuCalcula(operador2, *pb, r1, r)) [[unlikely]] {
                return termina(FimLaco::FALHA);
            }
            acima[3] = r1;
            acima[4] = g;
        } else {
            const int32_t d = *pc;
            if constexpr (SOMA) {
                r = soma32(*pb, d);
            } else if (!calcula(*pb, d, r)) [[unlikely]] {
                return termina(FimLaco::FALHA);
            }
            acima[3] = d;
        }
        if (linhaCorpo >= 0) linha = linhaCorpo;
        *px = r;
        if (sondaLaco.pendente()) [[unlikely]] {
            acima[1] = x;
            acima[2] = r;
            return termina(FimLaco::PEDIDO);
        }
        const auto rele = [&](int32_t& e, int32_t& d) EMBUTIDA {
            e = *pa;
            d = *pv;
        };
        int32_t e, d;
        rele(e, d);
        const FimPasso fim = passoFor<true>(
            campos, e, d, acima, linha, [&]() EMBUTIDA { return linha; },
            [&](auto proximo) EMBUTIDA { *pv = proximo(*pv); }, rele);
        if (fim != FimPasso::CORPO) return termina(FimLaco::SAIDA);
    }
}

// The step of that comparison (its outcomes as mascaraComparacao gives
// them) for a kind of TABULIX_ACOES_COMPARADAS, given by its _MASCARA one.
constexpr AcaoEnquanto acaoComparada(AcaoEnquanto mascara, int32_t comparacao) {
    constexpr OperadorRapido comparacoes[] = {OperadorRapido::EQUAL, OperadorRapido::LESS, OperadorRapido::LESSEQUAL,
                                              OperadorRapido::BIG, OperadorRapido::BIGEQUAL};
    for (int n = 0; n < 5; ++n)
        if (mascaraComparacao(comparacoes[n]) == comparacao)
            return static_cast<AcaoEnquanto>(static_cast<int>(mascara) + 1 + n);
    return mascara;
}
static_assert(acaoComparada(AcaoEnquanto::CURTO_MASCARA, 0b110) == AcaoEnquanto::CURTO_BIGEQUAL);
static_assert(acaoComparada(AcaoEnquanto::ELEMENTO_OU_MASCARA, 0b101) == AcaoEnquanto::ELEMENTO_OU_MASCARA);

// e o d for a comparison fixed at compile time: 1 when it holds, else 0.
template <OperadorRapido O>
[[gnu::always_inline]] inline int32_t comparaFixo(int32_t e, int32_t d) {
    if constexpr (O == OperadorRapido::EQUAL) return e == d;
    if constexpr (O == OperadorRapido::LESS) return e < d;
    if constexpr (O == OperadorRapido::LESSEQUAL) return e <= d;
    if constexpr (O == OperadorRapido::BIG) return e > d;
    return e >= d;
}

}  // namespace

FimBusca lacoElementosPasso(int32_t* mem, int64_t tam, int64_t inicioDados, int32_t topo, int32_t fp,
                            const OperacaoRapida* operacoes, const OperacaoRapida& corpo, int32_t& linhaAtual,
                            SondaPedidos& sonda) {
    using Busca = FimBusca (*)(int32_t*, int64_t, int64_t, int32_t, int32_t, const OperacaoRapida*,
                               const OperacaoRapida&, int32_t&, SondaPedidos&);
    static constexpr Busca buscas[2][2][2] = {
        {{lacoElementosPassoFixo<false, false, false>, lacoElementosPassoFixo<false, false, true>},
         {lacoElementosPassoFixo<false, true, false>, lacoElementosPassoFixo<false, true, true>}},
        {{lacoElementosPassoFixo<true, false, false>, lacoElementosPassoFixo<true, false, true>},
         {lacoElementosPassoFixo<true, true, false>, lacoElementosPassoFixo<true, true, true>}}};
    const OperacaoRapida& desvio = operacoes[operacoes[corpo.seguinte].seguinte];
    const OperacaoRapida& passo = operacoes[desvio.alvo];
    return buscas[passo.a.forma == FormaOperando::LOCAL][passo.nega][passo.operador == OperadorRapido::BIGEQUAL](
        mem, tam, inicioDados, topo, fp, operacoes, corpo, linhaAtual, sonda);
}

FimBusca lacoInteiro(int32_t* mem, int64_t tam, int64_t inicioDados, int32_t topo, int32_t fp,
                     MemoriaAlocacaoDinamica* heap, const PassoInteiro* passos, const OperacaoRapida& corpo,
                     const OperacaoRapida& passo, int32_t& linhaAtual, SondaPedidos& sonda) {
    using Laco = FimBusca (*)(int32_t*, int64_t, int64_t, int32_t, int32_t, MemoriaAlocacaoDinamica*, const PassoInteiro*,
                              const OperacaoRapida&, const OperacaoRapida&, int32_t&, SondaPedidos&);
#define TABULIX_LACOS_INTEIROS(c)                                                                   \
    {{{lacoInteiroFixo<c, false, false, false>, lacoInteiroFixo<c, false, false, true>},           \
      {lacoInteiroFixo<c, false, true, false>, lacoInteiroFixo<c, false, true, true>}},            \
     {{lacoInteiroFixo<c, true, false, false>, lacoInteiroFixo<c, true, false, true>},             \
      {lacoInteiroFixo<c, true, true, false>, lacoInteiroFixo<c, true, true, true>}}}
    static constexpr Laco lacos[2][2][2][2] = {TABULIX_LACOS_INTEIROS(false), TABULIX_LACOS_INTEIROS(true)};
#undef TABULIX_LACOS_INTEIROS
    return lacos[corpo.tipo == TipoOperacao::DESVIO_INTEIRO][passo.a.forma == FormaOperando::LOCAL][passo.nega]
                [passo.operador == OperadorRapido::BIGEQUAL](mem, tam, inicioDados, topo, fp, heap, passos, corpo,
                                                              passo, linhaAtual, sonda);
}

FimLaco lacoBinaria(int32_t* mem, int64_t tam, int64_t inicioDados, int32_t topo, int32_t fp,
                    const OperacaoRapida& corpo, const OperacaoRapida& passo, int32_t& linhaAtual,
                    SondaPedidos& sonda) {
    using Laco = FimLaco (*)(int32_t*, int64_t, int64_t, int32_t, int32_t, const OperacaoRapida&,
                             const OperacaoRapida&, int32_t&, SondaPedidos&);
#define TABULIX_LACOS_BINARIA(DOIS, SOMA)                                                                    \
    {{lacoBinariaFixo<DOIS, SOMA, false, false>, lacoBinariaFixo<DOIS, SOMA, false, true>},                  \
     {lacoBinariaFixo<DOIS, SOMA, true, false>, lacoBinariaFixo<DOIS, SOMA, true, true>}}
    static constexpr Laco lacos[2][2][2][2] = {
        {TABULIX_LACOS_BINARIA(false, false), TABULIX_LACOS_BINARIA(false, true)},
        {TABULIX_LACOS_BINARIA(true, false), TABULIX_LACOS_BINARIA(true, true)}};
#undef TABULIX_LACOS_BINARIA
    const bool dois = corpo.tipo == TipoOperacao::LACO_BINARIA2;
    const bool soma = (dois ? corpo.operador2 : corpo.operador) == OperadorRapido::ADD;
    return lacos[dois][soma][passo.a.forma == FormaOperando::LOCAL][passo.nega](mem, tam, inicioDados, topo, fp,
                                                                                corpo, passo, linhaAtual, sonda);
}

namespace {

// Whether o is DIV or MOD and its divisor a constant from 2 on: then its
// reciprocal, in p.
bool divisorConstante(OperadorRapido o, const OperandoRapido& divisor, PassoLaco& p) {
    if ((o != OperadorRapido::DIV && o != OperadorRapido::MOD) || divisor.forma != FormaOperando::CONSTANTE ||
        divisor.valor < 2)
        return false;
    p.reciproco = reciprocoDivisor(divisor.valor);
    return true;
}

// The steps of a LACO_ENQUANTO decoded for a run from this frame and sp
// (topo): each one's action and where its words lie, once what holds for
// every pass is checked, as lacoEnquanto runs them (its handlers are set
// there); false when a check fails.
bool decodificaLaco(int32_t* mem, int64_t tam, int64_t inicioDados, int32_t topo, int32_t fp,
                    MemoriaAlocacaoDinamica* heap, const OperacaoRapida* operacoes, const OperacaoRapida& salto,
                    const LacoEnquanto& laco, const PassoInteiro* passosInteiros, const EloComparacao* elos) {
    LacoEnquanto::Decodificado& decodificado = laco.decodificado;
    PassoLaco* const passos = decodificado.passos;
    const int64_t semLimite = INT64_MAX;
    static constexpr int32_t UM = 1;
    const auto legivel = [&](int64_t e) { return static_cast<uint64_t>(e) < static_cast<uint64_t>(tam); };
    const auto gravavel = [&](int64_t e, int64_t n) { return TABULIX_NA_AREA_DADOS(e, e + n, inicioDados, tam); };
    // A value operand: a constant's word in the operation, or a local's inside the memory, up to limite.
    const auto operando = [&](const OperandoRapido& o, int64_t limite, const int32_t*& p) {
        if (o.forma == FormaOperando::CONSTANTE) {
            p = &o.valor;
            return true;
        }
        const int64_t e = soma32(fp, o.valor);
        p = mem + e;
        return legivel(e) && e <= limite;
    };
    // The third operand of ATRIBUI_BINARIA_ESQUERDA and ATRIBUI_BINARIA2 (its
    // valor, forma in x, y): a constant's word in the operation, or a local's.
    const auto terceiro = [&](const OperacaoRapida& op, const int32_t*& p) {
        if (static_cast<FormaOperando>(op.y) == FormaOperando::CONSTANTE) {
            p = &op.x;
            return true;
        }
        const int64_t e = soma32(fp, op.x);
        p = mem + e;
        return legivel(e);
    };
    // Every word of the element's range above 0 and inside the memory, up to
    // limite (written: above the code), its index's word up to limiteIndice.
    const auto elemento = [&](const OperacaoRapida& e, bool escrito, int64_t limite, int64_t limiteIndice,
                              ElementoEnquanto& r) {
        const int64_t indice = soma32(fp, e.b.valor), base = soma32(fp, e.a.valor);
        r.ultimo = static_cast<uint32_t>(subtrai32(e.y, e.x));
        const int64_t ultima = base + int64_t{r.ultimo} * e.z;
        if (!legivel(indice) || indice > limiteIndice || base <= 0 || ultima >= tam || ultima > limite) return false;
        if (escrito && !TABULIX_NA_AREA_DADOS(base, ultima + 1, inicioDados, tam)) return false;
        r.guarda = &r.esperado;
        r.indice = mem + indice;
        r.base = mem + base;
        r.enderecoBase = static_cast<int32_t>(base);
        r.origem = e.origem;
        r.tamanho = e.z;
        r.contagem = static_cast<int32_t>(r.ultimo + 1);
        return true;
    };
    // The comparison step of a shape comparacaoElemento names (OPERA_CONSTANTE_o
    // or OPERA_VARIAVEL_o): its right operand's word in p.b, its mask in p.mascara,
    // the complement when a NEGA follows it (negada).
    const auto comparacaoDosPassos = [&](const PassoInteiro& compara, bool negada, PassoLaco& p) {
        const std::optional<OperadorRapido> constante = operadorDoPasso(compara.tipo, FormaPassoInteiro::CONSTANTE);
        if (constante) {
            p.b = &compara.valor;
        } else {
            const int64_t e = soma32(fp, compara.valor);
            if (!legivel(e)) return false;
            p.b = mem + e;
        }
        p.mascara = mascaraComparacao(
            constante ? *constante : *operadorDoPasso(compara.tipo, FormaPassoInteiro::VARIAVEL));
        if (negada) p.mascara ^= 0b111;
        return true;
    };
    // An index's word (a local's) and range into e.
    const auto indexa = [&](const IndicePasso& indice, ElementoEnquanto& e) {
        if (indice.valor.forma != FormaOperando::LOCAL || indice.sinal != 0) return false;
        const int64_t palavra = soma32(fp, indice.valor.valor);
        e.indice = mem + palavra;
        e.ultimo = static_cast<uint32_t>(subtrai32(indice.maximo, indice.minimo));
        e.origem = subtrai32(indice.minimo, indice.ajuste);
        e.contagem = indice.contagem;
        return legivel(palavra);
    };
    // An element's indexes into p.elemento (a matrix's second into
    // p.valor), and the last element's linear index into ultimo.
    const auto indexaElemento = [&](const PassoInteiro& carga, bool matriz, PassoLaco& p, int64_t& ultimo) {
        if (!indexa(carga.indices[0], p.elemento)) return false;
        ultimo = p.elemento.ultimo;
        if (matriz) {
            p.valor.guarda = &p.valor.esperado;
            if (!indexa(carga.indices[1], p.valor)) return false;
            ultimo = ultimo * p.valor.contagem + p.valor.ultimo;
        }
        return true;
    };
    // The array a step's access path reaches (its element's field campo
    // words in), every word up to linear index ultimo, of tamanho words
    // each, into r: its base in the static memory or its pages in the heap
    // (kept in tabela), and the word read on the way, its guard. This
    // frame's or (VAR 1 d alone) the one its link names.
    const auto arranjoDosPassos = [&](const PassoInteiro& acesso, int32_t campo, int64_t ultimo, int32_t tamanho,
                                      ElementoEnquanto& r, std::vector<int32_t*>& tabela) {
        r.guarda = &r.esperado;
        int64_t quadro = fp;
        if (acesso.niveis > 1 || (acesso.niveis == 1 && acesso.acesso != AcessoPasso::DIRETO)) return false;
        if (acesso.niveis == 1) {
            if (!legivel(fp)) return false;
            r.guarda = mem + fp;
            quadro = mem[fp];
        }
        int64_t vetor = soma32(static_cast<int32_t>(quadro), acesso.valor);
        if (acesso.acesso != AcessoPasso::DIRETO) {
            if (vetor <= 0 || !legivel(vetor)) return false;
            r.guarda = mem + vetor;
            vetor = mem[vetor];
        }
        r.esperado = *r.guarda;
        // A heap array (reached through a pointer): its words go down.
        const bool noHeap = vetor < 0 && acesso.acesso != AcessoPasso::DIRETO && heap != nullptr;
        if (vetor == 0 || (vetor < 0 && !noHeap)) return false;
        const auto desloca = [&](int32_t d) {
            vetor = noHeap ? subtrai32(static_cast<int32_t>(vetor), d) : soma32(static_cast<int32_t>(vetor), d);
            return noHeap ? vetor < 0 : vetor > 0;
        };
        if (acesso.comCampoBase && !desloca(acesso.deslocamentoBase)) return false;
        // The field of each element, FIELD after CALCPOSVET.
        if (campo != 0 && !desloca(campo)) return false;
        r.paginas = nullptr;
        if (noHeap) {
            // Every word of its range live now: nothing a pass runs releases a block.
            if (!heap->paginasVivas(vetor, ultimo * tamanho, tabela, r.primeira)) return false;
            r.paginas = tabela.data();
            decodificado.comPaginas = true;
            r.base = nullptr;
        } else {
            if (vetor + ultimo * tamanho >= tam) return false;
            r.base = mem + vetor;
        }
        r.enderecoBase = static_cast<int32_t>(vetor);
        r.tamanho = tamanho;
        return true;
    };
    // A step decoded from elements: the next entry decodes again when one
    // of them was reached through a word of the memory.
    const auto lidos = [&](const ElementoEnquanto& a, const ElementoEnquanto& b) {
        decodificado.lido = decodificado.lido || a.guarda != &a.esperado || b.guarda != &b.esperado;
        return true;
    };
    // A DESVIO_INTEIRO comparing an element of one index, reached through
    // its steps' access path and by a local index, with a local or a
    // constant: an ELEMENTO_o step when the array lies whole in the static
    // memory now. Its steps then write the words an ELEMENTO_DESVIO's do.
    const auto elementoDosPassos = [&](const PassoInteiro* passos, int32_t sp, PassoLaco& p) {
        const PassoInteiro& carga = passos[0];
        const bool campo = carga.tipo == TipoPassoInteiro::CARREGA_CAMPO;
        const bool matriz = carga.tipo == TipoPassoInteiro::CARREGA_MATRIZ;
        if (!comparacaoDosPassos(passos[1], passos[2].tipo == TipoPassoInteiro::NEGA, p)) return false;
        ElementoEnquanto& r = p.elemento;
        int64_t ultimo;
        if (!indexaElemento(carga, matriz, p, ultimo)) return false;
        if (!gravavel(int64_t{sp} + 1, matriz ? 5 : 3) ||
            !arranjoDosPassos(carga, campo ? carga.campo : 0, ultimo, carga.tamanho, r,
                              decodificado.paginas[static_cast<size_t>(&p - decodificado.passos)][0]))
            return false;
        const bool paginas = r.paginas != nullptr;
        p.acao = acaoComparada(matriz     ? (paginas ? AcaoEnquanto::ELEMENTO_MATRIZ_PAGINAS_MASCARA
                                                     : AcaoEnquanto::ELEMENTO_MATRIZ_MASCARA)
                               : paginas ? AcaoEnquanto::ELEMENTO_PAGINAS_MASCARA
                                         : AcaoEnquanto::ELEMENTO_MASCARA,
                               p.mascara);
        return lidos(r, r);
    };
    // x[h[j]]: h's element (carga its load, by a local index) into p.valor,
    // then x's array (at acessoX, its range minimo .. maximo, of tamanho
    // words each) into p.elemento.
    const auto indiretoDe = [&](const PassoInteiro& carga, const PassoInteiro& acessoX, int32_t minimo,
                                int32_t maximo, int32_t tamanho, PassoLaco& p) {
        ElementoEnquanto& h = p.valor;
        ElementoEnquanto& x = p.elemento;
        std::vector<int32_t*>(&paginas)[2] = decodificado.paginas[static_cast<size_t>(&p - decodificado.passos)];
        if (!indexa(carga.indices[0], h) || !arranjoDosPassos(carga, 0, h.ultimo, carga.tamanho, h, paginas[1]))
            return false;
        x.indice = nullptr;
        x.ultimo = static_cast<uint32_t>(subtrai32(maximo, minimo));
        x.origem = minimo;
        x.contagem = soma32(static_cast<int32_t>(x.ultimo), 1);
        return arranjoDosPassos(acessoX, 0, x.ultimo, tamanho, x, paginas[0]);
    };
    // x[h[j]] compared with a local or a constant: the steps ENDERECO x,
    // CARREGA_VETOR h[j] (j a local), INDICE_POSICAO with its word, the
    // comparison and CONDICAO, as an ELEMENTO_INDIRETO step: h in valor, x
    // in elemento (its index range from the INDICE_POSICAO).
    const auto indiretoDosPassos = [&](const PassoInteiro* passos, int32_t sp, PassoLaco& p) {
        const PassoInteiro& endereco = passos[0];
        const PassoInteiro& carga = passos[1];
        const PassoInteiro& posicao = passos[2];
        if (!comparacaoDosPassos(passos[3], passos[4].tipo == TipoPassoInteiro::NEGA, p) ||
            !gravavel(int64_t{sp} + 1, 4))
            return false;
        if (!indiretoDe(carga, endereco, posicao.minimo, posicao.maximo, posicao.tamanho, p)) return false;
        const ElementoEnquanto& h = p.valor;
        const ElementoEnquanto& x = p.elemento;
        p.acao = acaoComparada(h.paginas != nullptr || x.paginas != nullptr ? AcaoEnquanto::ELEMENTO_INDIRETO_PAGINAS_MASCARA
                                                                            : AcaoEnquanto::ELEMENTO_INDIRETO_MASCARA,
                               p.mascara);
        return lidos(h, x);
    };
    // An EXPRESSAO_INTEIRA of a shape copiaPassos names, each element of a
    // static array its steps' access path reaches (a `var` parameter's, the
    // enclosing frame's), wholly below the loop's words: the COPIA_ step
    // that leaves the words its steps leave.
    const auto copiaDosPassos = [&](const PassoInteiro* passos, int32_t quantidade, int32_t sp, PassoLaco& p) {
        using enum TipoPassoInteiro;
        const CopiaPassos forma = copiaPassos(passos, quantidade);
        if (forma == CopiaPassos::NENHUMA || !gravavel(int64_t{sp} + 1, 4)) return false;
        std::vector<int32_t*>(&paginas)[2] = decodificado.paginas[static_cast<size_t>(&p - decodificado.passos)];
        const auto elementoDoPasso = [&](const PassoInteiro& passo, bool escrito, ElementoEnquanto& r,
                                         std::vector<int32_t*>& tabela) {
            if (!indexa(passo.indices[0], r) || !arranjoDosPassos(passo, 0, r.ultimo, passo.tamanho, r, tabela) ||
                r.paginas != nullptr)
                return false;
            const int64_t ultima = int64_t{r.enderecoBase} + int64_t{r.ultimo} * r.tamanho;
            return ultima <= sp && (!escrito || TABULIX_NA_AREA_DADOS(r.enderecoBase, ultima + 1, inicioDados, tam));
        };
        if (forma == CopiaPassos::PARA_LOCAL) {
            const int64_t e = soma32(fp, passos[1].valor);
            if (!gravavel(e, 1) || !elementoDoPasso(passos[0], false, p.valor, paginas[1])) return false;
            p.destino = mem + e;
            p.enderecoDestino = static_cast<int32_t>(e);
            p.acao = AcaoEnquanto::COPIA_LOCAL_ELEMENTO;
            return lidos(p.valor, p.valor);
        }
        const PassoInteiro& valor = passos[1];
        if (!elementoDoPasso(passos[0], true, p.elemento, paginas[0])) return false;
        if (valor.tipo == CARREGA_VETOR) {
            if (!elementoDoPasso(valor, false, p.valor, paginas[1])) return false;
            p.acao = AcaoEnquanto::COPIA_ELEMENTOS;
        } else if (valor.tipo == CARREGA_CONSTANTE) {
            p.b = &valor.valor;
            p.acao = AcaoEnquanto::COPIA_ELEMENTO;
        } else {
            const int64_t e = soma32(fp, valor.valor);
            if (!legivel(e)) return false;
            p.b = mem + e;
            p.acao = AcaoEnquanto::COPIA_ELEMENTO;
        }
        return lidos(p.elemento, p.valor);
    };
    // An EXPRESSAO_INTEIRA x := b op e of the shape acumulaPassos names, e's
    // array reached as elementoDosPassos reaches it: an ACUMULA step. b's
    // word is written above sp before e is read, so a static array lies
    // wholly below the loop's words.
    const auto acumulaDosPassos = [&](const PassoInteiro* passos, int32_t quantidade, int32_t sp, PassoLaco& p) {
        const std::optional<FormaPassoInteiro> forma = acumulaPassos(passos, quantidade);
        if (!forma) return false;
        const PassoInteiro& valor = passos[0];
        const PassoInteiro& carga = passos[1];
        const bool matriz = *forma == FormaPassoInteiro::MATRIZ;
        const bool indireto = *forma == FormaPassoInteiro::INDIRETO;
        const int64_t x = soma32(fp, passos[2].valor);
        if (!gravavel(int64_t{sp} + 1, matriz ? 7 : indireto ? 6 : 5) || !gravavel(x, 1)) return false;
        if (valor.tipo == TipoPassoInteiro::CARREGA_CONSTANTE) {
            p.b = &valor.valor;
        } else {
            const int64_t e = soma32(fp, valor.valor);
            if (!legivel(e)) return false;
            p.b = mem + e;
        }
        p.destino = mem + x;
        p.enderecoDestino = static_cast<int32_t>(x);
        p.operador = *operadorDoPasso(carga.tipo, *forma);
        std::vector<int32_t*>(&paginas)[2] = decodificado.paginas[static_cast<size_t>(&p - decodificado.passos)];
        // Every word of a static array below the loop's words; a heap array
        // only for an element of one index.
        const auto abaixo = [&](const ElementoEnquanto& e, int64_t ultimo) {
            if (e.paginas != nullptr) return !matriz && !indireto;
            return int64_t{e.enderecoBase} + ultimo * e.tamanho <= sp;
        };
        if (indireto) {
            // h[j] as its load reaches it, then x at VAR k d, of one word each.
            PassoInteiro acessoX;
            acessoX.niveis = carga.indices[1].valor.niveis;
            acessoX.valor = carga.indices[1].valor.valor;
            if (!indiretoDe(carga, acessoX, carga.minimo, carga.maximo, 1, p) || !abaixo(p.valor, p.valor.ultimo) ||
                !abaixo(p.elemento, p.elemento.ultimo))
                return false;
            p.acao = AcaoEnquanto::ACUMULA_INDIRETO;
            return lidos(p.valor, p.elemento);
        }
        ElementoEnquanto& r = p.elemento;
        int64_t ultimo;
        if (!indexaElemento(carga, matriz, p, ultimo)) return false;
        const int32_t campo = *forma == FormaPassoInteiro::CAMPO ? carga.campo : 0;
        if (!arranjoDosPassos(carga, campo, ultimo, carga.tamanho, r, paginas[0]) || !abaixo(r, ultimo)) return false;
        p.acao = matriz ? AcaoEnquanto::ACUMULA_MATRIZ : AcaoEnquanto::ACUMULA;
        return lidos(r, r);
    };
    for (int32_t n = 0; n < laco.quantidade; ++n) {
        const PassoEnquanto& origem = laco.passos[n];
        const OperacaoRapida& op = operacoes[origem.operacao];
        PassoLaco& p = passos[n];
        const int32_t sp = topo + origem.altura;
        // No guard until an element's decode sets one.
        p.elemento.guarda = &p.elemento.esperado;
        p.valor.guarda = &p.valor.esperado;
        p.operacao = origem.operacao;
        p.acima = mem + sp;
        p.linha = op.linha;
        p.operador = op.operador;
        p.operador2 = op.operador2;
        p.nega = op.nega;
        for (int w = 0; w < 2; ++w) {
            p.proximo[w] = origem.passo[w] >= 0 ? passos + origem.passo[w] : nullptr;
            p.saida[w] = origem.saida[w];
        }
        const auto destinoLocal = [&](const OperandoRapido& o) {
            const int64_t e = soma32(fp, o.valor);
            p.destino = mem + e;
            p.enderecoDestino = static_cast<int32_t>(e);
            return gravavel(e, 1);
        };
        const bool comparacao = op.operador >= OperadorRapido::EQUAL;
        bool pronto = true;
        switch (op.tipo) {
        case TipoOperacao::LACO_ENQUANTO:  // the GOTO itself
            p.acao = AcaoEnquanto::SALTO;
            break;
        case TipoOperacao::LACO_PARA:  // the step itself: the limit in a, the variable's word in destino
            p.acao = AcaoEnquanto::PASSO_PARA;
            pronto = gravavel(int64_t{sp} + 1, op.alcance) && operando(op.a, semLimite, p.a) && destinoLocal(op.c);
            break;
        case TipoOperacao::ELEMENTOS_DESVIO: {
            const OperacaoRapida& segundo = operacoes[op.seguinte];
            const OperacaoRapida& desvio = operacoes[segundo.seguinte];
            p.acao = AcaoEnquanto::ELEMENTOS;
            p.mascara = mascaraComparacao(desvio.operador) ^ (desvio.nega ? 0b111 : 0);
            pronto = gravavel(int64_t{sp} + 1, op.alcance) && elemento(op, false, semLimite, semLimite, p.elemento) &&
                     elemento(segundo, false, semLimite, semLimite, p.valor);
            break;
        }
        case TipoOperacao::GOTO: p.acao = AcaoEnquanto::SALTO_ADIANTE; break;
        case TipoOperacao::ATRIBUI_BINARIA_ESQUERDA:
            p.acao = AcaoEnquanto::BINARIA_ESQUERDA;
            pronto = gravavel(int64_t{sp} + 1, op.alcance) && destinoLocal(op.a) && operando(op.b, semLimite, p.a) &&
                     operando(op.c, semLimite, p.b) && terceiro(op, p.c);
            break;
        case TipoOperacao::ATRIBUI_BINARIA2: {
            // x := b op2 (c op t): c op t by the reciprocal when t is a divisor constant.
            const bool constante = static_cast<FormaOperando>(op.y) == FormaOperando::CONSTANTE;
            p.acao = constante && divisorConstante(op.operador, {.valor = op.x, .forma = FormaOperando::CONSTANTE}, p)
                         ? AcaoEnquanto::BINARIA2_RECIPROCA
                         : AcaoEnquanto::BINARIA2;
            pronto = gravavel(int64_t{sp} + 1, op.alcance) && destinoLocal(op.a) && operando(op.b, semLimite, p.a) &&
                     operando(op.c, semLimite, p.b) && terceiro(op, p.c);
            break;
        }
        case TipoOperacao::LACO_REPITA:
        case TipoOperacao::DESVIO: {
            const bool repita = op.tipo == TipoOperacao::LACO_REPITA;
            // The repeat's condition: its way back goes to the first step
            // through its own handler or, with another comparison, through
            // the step after the last; each looks at the external requests.
            if (repita) p.proximo[1] = comparacao && !op.nega ? passos : passos + laco.quantidade;
            p.mascara = mascaraComparacao(op.operador);
            p.acao = !comparacao || op.nega ? AcaoEnquanto::DESVIO_GERAL
                     : repita               ? acaoComparada(AcaoEnquanto::REPITA_MASCARA, p.mascara)
                                            : acaoComparada(AcaoEnquanto::DESVIO_MASCARA, p.mascara);
            pronto = gravavel(int64_t{sp} + 1, op.alcance) && operando(op.a, semLimite, p.a) &&
                     operando(op.b, semLimite, p.b);
            break;
        }
        case TipoOperacao::DESVIO_CURTO:
            p.mascara = mascaraComparacao(op.operador);
            p.acao = acaoComparada(AcaoEnquanto::CURTO_MASCARA, p.mascara);
            p.saidaX = op.x;
            p.saidaY = op.y;
            p.saidaZ = op.z;
            pronto = comparacao && gravavel(int64_t{sp} + 1, op.alcance) && operando(op.a, semLimite, p.a) &&
                     operando(op.b, semLimite, p.b);
            break;
        case TipoOperacao::ELEMENTO_DESVIO:
            if (op.pilha == 0) {
                // The word tested, op.c.valor words into the element, in mascara.
                p.acao = AcaoEnquanto::ELEMENTO_VALOR;
                p.mascara = op.c.valor;
                pronto = gravavel(int64_t{sp} + 1, op.alcance) &&
                         elemento(op, false, semLimite, semLimite, p.elemento) && p.mascara >= 0 &&
                         legivel(int64_t{p.elemento.enderecoBase} + int64_t{p.elemento.ultimo} * p.elemento.tamanho +
                                 p.mascara);
                break;
            }
            p.mascara = op.carrega;
            p.acao = acaoComparada(op.pilha == 1                              ? AcaoEnquanto::ELEMENTO_MASCARA
                                   : op.operador2 == OperadorRapido::AND ? AcaoEnquanto::ELEMENTO_E_MASCARA
                                                                         : AcaoEnquanto::ELEMENTO_OU_MASCARA,
                                   p.mascara);
            pronto = gravavel(int64_t{sp} + 2 - op.pilha, op.alcance) &&
                     elemento(op, false, semLimite, semLimite, p.elemento) && operando(op.c, semLimite, p.b);
            break;
        case TipoOperacao::ATRIBUI:
            p.acao = AcaoEnquanto::ATRIBUI;
            pronto = gravavel(int64_t{sp} + 1, op.alcance) && destinoLocal(op.a) && operando(op.b, semLimite, p.b);
            break;
        case TipoOperacao::ATRIBUI_BINARIA:
            p.acao = op.operador == OperadorRapido::ADD        ? AcaoEnquanto::SOMA
                     : op.operador == OperadorRapido::SUBTRACT ? AcaoEnquanto::SUBTRAI
                     : divisorConstante(op.operador, op.c, p)  ? AcaoEnquanto::BINARIA_RECIPROCA
                                                               : AcaoEnquanto::BINARIA;
            pronto = gravavel(int64_t{sp} + 1, op.alcance) && destinoLocal(op.a) && operando(op.b, semLimite, p.a) &&
                     operando(op.c, semLimite, p.b);
            break;
        case TipoOperacao::INCREMENTA:
            p.acao = op.b.forma == FormaOperando::PILHA ? AcaoEnquanto::INCREMENTA : AcaoEnquanto::INCREMENTA_QUANTIA;
            p.b = &UM;
            pronto = gravavel(int64_t{sp} + 1, op.alcance) && destinoLocal(op.a) &&
                     (op.b.forma == FormaOperando::PILHA || operando(op.b, semLimite, p.b));
            break;
        case TipoOperacao::ATRIBUI_ELEMENTO: {
            const OperacaoRapida& valor = operacoes[op.seguinte];
            const bool doElemento = op.pilha == 1;
            p.acao = op.carrega == 0 ? (doElemento ? AcaoEnquanto::COPIA_LOCAL_ELEMENTO : AcaoEnquanto::COPIA_LOCAL)
                                     : (doElemento ? AcaoEnquanto::COPIA_ELEMENTOS : AcaoEnquanto::COPIA_ELEMENTO);
            pronto = gravavel(int64_t{sp} + 1, op.alcance) &&
                     (op.carrega == 0 ? destinoLocal(op.a) : elemento(op, true, semLimite, semLimite, p.elemento)) &&
                     (doElemento ? elemento(valor, false, sp, sp, p.valor) : operando(valor.a, sp, p.b));
            break;
        }
        case TipoOperacao::EXPRESSAO_INTEIRA:
        case TipoOperacao::DESVIO_INTEIRO:
            p.acao = op.tipo == TipoOperacao::EXPRESSAO_INTEIRA ? AcaoEnquanto::PASSOS : AcaoEnquanto::DESVIO_PASSOS;
            p.passosInteiros = passosInteiros + op.x;
            if (p.acao == AcaoEnquanto::PASSOS &&
                (copiaDosPassos(p.passosInteiros, op.y, sp, p) || acumulaDosPassos(p.passosInteiros, op.y, sp, p)))
                break;
            if (p.acao == AcaoEnquanto::DESVIO_PASSOS && gravavel(int64_t{sp} + 1, op.z)) {
                const ComparacaoElemento forma = comparacaoElemento(p.passosInteiros, op.y);
                if ((forma == ComparacaoElemento::ELEMENTO && elementoDosPassos(p.passosInteiros, sp, p)) ||
                    (forma == ComparacaoElemento::INDIRETO && indiretoDosPassos(p.passosInteiros, sp, p)))
                    break;
            }
            if (p.acao == AcaoEnquanto::DESVIO_PASSOS) {
                // Its steps' line comes after the operation's.
                p.linhaOperacao = op.linha;
                p.linha = -1;
            }
            pronto = gravavel(int64_t{sp} + 1, op.z);
            break;
        case TipoOperacao::DESVIO_ENCADEADO:
            p.acao = AcaoEnquanto::ENCADEADO;
            p.elos = elos + op.x;
            pronto = gravavel(int64_t{sp} + 1, op.alcance);
            break;
        case TipoOperacao::DESVIO_BINARIO:
            p.acao = divisorConstante(op.operador, op.b, p) ? AcaoEnquanto::DESVIO_RECIPROCO
                                                            : AcaoEnquanto::DESVIO_BINARIO;
            p.mascara = op.x;
            pronto = gravavel(int64_t{sp} + 1, op.alcance) && operando(op.a, semLimite, p.a) &&
                     operando(op.b, semLimite, p.b) && operando(op.c, semLimite, p.c);
            break;
        default: pronto = false;
        }
        // The closing operation's own way: the GOTO's (the DESVIO's) target, or the body the step goes on to.
        if (!pronto) return false;
        if (n + 1 == laco.quantidade && salto.tipo == TipoOperacao::LACO_REPITA) {
            // The way back of a repeat, at the loop's own height.
            PassoLaco& volta = passos[laco.quantidade];
            volta.linha = -1;
            volta.acao = AcaoEnquanto::SALTO;
            volta.operacao = origem.operacao;
            volta.acima = mem + topo;
            volta.proximo[0] = passos;
        }
        if (n + 1 == laco.quantidade && p.acao == AcaoEnquanto::SALTO && p.linha < 0 && origem.altura == 0 &&
            passos[0].acao >= AcaoEnquanto::DESVIO_MASCARA && passos[0].acao <= AcaoEnquanto::DESVIO_BIGEQUAL) {
            // A while's GOTO back to a comparison of locals and constants:
            // the comparison's step, run after the GOTO's look at the requests.
            const int32_t operacao = p.operacao;
            p = passos[0];
            p.operacao = operacao;
            p.acao = static_cast<AcaoEnquanto>(static_cast<int>(AcaoEnquanto::ENQUANTO_MASCARA) +
                                               static_cast<int>(passos[0].acao) -
                                               static_cast<int>(AcaoEnquanto::DESVIO_MASCARA));
        }
        if (n + 1 == laco.quantidade) {
            decodificado.memoria = mem;
            decodificado.tamanho = tam;
            decodificado.topo = topo;
            decodificado.fp = fp;
        }
    }
    return true;
}

}  // namespace

// A LACO_ENQUANTO's passes after its GOTO, each step writing what its
// operation's handler writes, in the same order, every word read from the
// memory where a step before may have written it. fp and sp stay as they are
// while the loop runs, so what holds for every pass is checked once on entry,
// as each handler checks it: the room above sp at each step, the locals'
// words inside the memory (writable, above the code, for those written; at or
// below sp for an element assignment's value, which its handler reads after
// writing above sp), and from each array's base every element of its range.
// A pass then checks only its indexes and divisors; a step whose check fails
// hands its operation to the dispatch, with what the steps before it wrote.
// When the entry's checks fail, nothing is done: the GOTO goes on alone.
FimEnquanto lacoEnquanto(int32_t* mem, int64_t tam, int64_t inicioDados, int32_t& spr, int32_t fp,
                                           MemoriaAlocacaoDinamica* heap, const OperacaoRapida* operacoes, const OperacaoRapida& salto,
                                           const LacoEnquanto& laco, const PassoInteiro* passosInteiros, const EloComparacao* elos,
                                           int32_t& linhaAtual, SondaPedidos& sonda) {
    const int32_t topo = spr;
#if TABULIX_DESPACHO_COMPUTADO
    // Each step holds its handler: a pass jumps from one to the next.
    static void* const rotulosAcao[] = {
#define TABULIX_ROTULO_ACAO(nome) &&acao_##nome,
        TABULIX_ACOES_ENQUANTO(TABULIX_ROTULO_ACAO)
#undef TABULIX_ROTULO_ACAO
    };
#endif
    LacoEnquanto::Decodificado& decodificado = laco.decodificado;
    PassoLaco* const passos = decodificado.passos;
    // Each guard still holding the word read when the steps were decoded.
    const auto guardasValem = [&] {
        for (int32_t n = 0; n < laco.quantidade; ++n) {
            const ElementoEnquanto& e = passos[n].elemento;
            const ElementoEnquanto& v = passos[n].valor;
            if (*e.guarda != e.esperado || *v.guarda != v.esperado) return false;
        }
        return true;
    };
    const bool jaDecodificado = decodificado.memoria == mem && decodificado.tamanho == tam &&
                                decodificado.topo == topo && decodificado.fp == fp && !decodificado.comPaginas &&
                                (!decodificado.lido || guardasValem());
    if (!jaDecodificado) {
        decodificado.memoria = nullptr;
        decodificado.lido = false;
        decodificado.comPaginas = false;
        if (!decodificaLaco(mem, tam, inicioDados, topo, fp, heap, operacoes, salto, laco, passosInteiros, elos)) {
            // The closing operation's own way: the GOTO's (the DESVIO's) target, or the body the step goes on to.
            const bool volta = salto.tipo == TipoOperacao::LACO_ENQUANTO || salto.tipo == TipoOperacao::LACO_REPITA;
            return {volta ? salto.alvo : salto.z, false};
        }
#if TABULIX_DESPACHO_COMPUTADO
        // (A repeat's way back is the step after the last.)
        const int32_t quantos = laco.quantidade + (salto.tipo == TipoOperacao::LACO_REPITA ? 1 : 0);
        for (int32_t n = 0; n < quantos; ++n) passos[n].rotulo = rotulosAcao[static_cast<size_t>(passos[n].acao)];
#endif
    }
    int32_t linha = linhaAtual;
    SondaPedidos sondaLaco = sonda;
    const auto termina = [&](int32_t operacao, int32_t* sp, bool pedido) {
        spr = static_cast<int32_t>(sp - mem);
        linhaAtual = linha;
        sonda = sondaLaco;
        return FimEnquanto{operacao, pedido};
    };
    // The element's linear index from its index's word, inside its range.
    const auto linearDe = [](const ElementoEnquanto& e, int32_t& linear) EMBUTIDA {
        linear = subtrai32(*e.indice, e.origem);
        return static_cast<uint32_t>(linear) <= e.ultimo && *e.guarda == e.esperado;
    };
    // The same for a matrix's second index, which reaches no array of its own.
    const auto linearDoIndice = [](const ElementoEnquanto& e, int32_t& linear) EMBUTIDA {
        linear = subtrai32(*e.indice, e.origem);
        return static_cast<uint32_t>(linear) <= e.ultimo;
    };
    // The word deslocamento words into the element's array (a heap one's by its pages).
    const auto palavraDe = [](const ElementoEnquanto& e, int64_t deslocamento) EMBUTIDA {
        if (e.paginas == nullptr) [[likely]]
            return e.base[deslocamento];
        constexpr int64_t PAGINA = MemoriaAlocacaoDinamica::PALAVRAS_PAGINA;
        // Neither is negative: the division is a shift.
        const auto posicao = static_cast<uint64_t>(e.primeira + deslocamento);
        return e.paginas[posicao / PAGINA][posicao % PAGINA];
    };
    // PAGINAS: the array may be a heap one (palavraDe); otherwise its base's.
    const auto palavra = [&]<bool PAGINAS>(const ElementoEnquanto& e, int64_t deslocamento) EMBUTIDA {
        return PAGINAS ? palavraDe(e, deslocamento) : e.base[deslocamento];
    };
    const PassoLaco* p = passos;
    int32_t* acima;
    // x[h[j]], h in valor and x in elemento: h's element, then x's linear
    // index by its value, each in its range.
    const auto linearIndireto = [&]<bool PAGINAS>(int32_t& linear) EMBUTIDA {
        int32_t linearIndice;
        if (!linearDe(p->valor, linearIndice)) return false;
        const int32_t indice =
            palavra.template operator()<PAGINAS>(p->valor, int64_t{linearIndice} * p->valor.tamanho);
        linear = subtrai32(indice, p->elemento.origem);
        return static_cast<uint32_t>(linear) <= p->elemento.ultimo && *p->elemento.guarda == p->elemento.esperado;
    };
    // Which way the step went, and sp after it.
    int caminho = 0;
    int32_t* depois = nullptr;
    // The steps of a comparison, compara(e, d) giving it.
    const auto desvio = [&](auto compara) EMBUTIDA {
        const int32_t d = *p->b;
        const int32_t r = compara(*p->a, d);
        acima[1] = r;
        acima[2] = d;
        caminho = r != 1;
    };
    const auto curto = [&](auto compara) EMBUTIDA {
        const int32_t r = compara(*p->a, *p->b);
        if (r != static_cast<int32_t>(p->nega)) {
            acima[1] = r;
            acima[2] = 1;
            depois = acima + 1;
        } else {
            acima[1] = p->saidaX;
            acima[2] = p->saidaY;
            depois = acima + 1 + p->saidaZ;
            caminho = 1;
        }
    };
    // PILHA: 1 alone, 2 combined with the word under it by AND (E) or OR.
    // PAGINAS: the array is a heap one (ELEMENTO_PAGINAS).
    const auto comparaElemento = [&]<int PILHA, bool E, bool PAGINAS = false>(auto compara) EMBUTIDA {
        int32_t linear;
        if (!linearDe(p->elemento, linear)) return false;
        const int64_t deslocamento = int64_t{linear} * p->elemento.tamanho;
        const int32_t v = palavra.template operator()<PAGINAS>(p->elemento, deslocamento);
        const int32_t d = *p->b;
        const int32_t r = compara(v, d);
        int32_t condicao = r;
        int32_t* const base = acima + 2 - PILHA;
        if constexpr (PILHA == 2) {
            condicao = E ? *base & r : *base | r;
            if (p->nega) condicao = condicao == 0;
        }
        *base = condicao;
        acima[1] = PILHA == 2 ? r : condicao;
        acima[2] = d;
        acima[3] = p->elemento.contagem;
        depois = base - 1;
        caminho = condicao != 1;
        return true;
    };
    // An element of two indexes compared: the comparison, its right
    // operand, then the first range's count and the second index's offset
    // and count, as the steps leave them.
    const auto comparaMatriz = [&]<bool PAGINAS>(auto compara) EMBUTIDA {
        int32_t l1, l2;
        if (!linearDe(p->elemento, l1) || !linearDoIndice(p->valor, l2)) return false;
        const int64_t linear = int64_t{l1} * p->valor.contagem + l2;
        const int32_t d = *p->b;
        const int32_t condicao = compara(palavra.template operator()<PAGINAS>(p->elemento, linear * p->elemento.tamanho), d);
        acima[1] = condicao;
        acima[2] = d;
        acima[3] = p->elemento.contagem;
        acima[4] = l2;
        acima[5] = p->valor.contagem;
        depois = acima;
        caminho = condicao != 1;
        return true;
    };
    // x[h[j]] compared: the comparison, its right operand, x's count (its
    // INDICE_POSICAO's), h's count (its load's), as the steps leave them.
    const auto comparaIndireto = [&]<bool PAGINAS>(auto compara) EMBUTIDA {
        int32_t linear;
        if (!linearIndireto.template operator()<PAGINAS>(linear)) return false;
        const int32_t d = *p->b;
        const int32_t condicao =
            compara(palavra.template operator()<PAGINAS>(p->elemento, int64_t{linear} * p->elemento.tamanho), d);
        acima[1] = condicao;
        acima[2] = d;
        acima[3] = p->elemento.contagem;
        acima[4] = p->valor.contagem;
        depois = acima;
        caminho = condicao != 1;
        return true;
    };
    // x := b op e, e's word deslocamento words into its array: the words x,
    // the result, e's word, then its first index's offset linear and count
    // (the caller writes the words above them), all once the result is known.
    const auto acumula = [&]<bool PAGINAS>(int64_t deslocamento, int32_t linear) EMBUTIDA {
        const int32_t v = palavra.template operator()<PAGINAS>(p->elemento, deslocamento);
        int32_t r;
        if (!comparaOuCalcula(p->operador, *p->b, v, r)) return false;
        acima[1] = p->enderecoDestino;
        acima[2] = r;
        acima[3] = v;
        acima[4] = linear;
        acima[5] = p->elemento.contagem;
        *p->destino = r;
        return true;
    };
    const auto atribuiBinaria = [&](auto calcula) EMBUTIDA {
        const int32_t e = *p->a, d = *p->b;
        int32_t r;
        if (!calcula(e, d, r)) return false;
        acima[1] = p->enderecoDestino;
        acima[2] = r;
        acima[3] = d;
        *p->destino = r;
        return true;
    };
    // x := b op2 (c op t): the words x, the result, c op t and t.
    const auto atribuiBinaria2 = [&](auto calculaInterna) EMBUTIDA {
        const int32_t g = *p->c;
        int32_t r1, r;
        if (!calculaInterna(*p->b, g, r1) || !comparaOuCalcula(p->operador2, *p->a, r1, r)) return false;
        acima[1] = p->enderecoDestino;
        acima[2] = r;
        acima[3] = r1;
        acima[4] = g;
        *p->destino = r;
        return true;
    };
    const auto copia = [&]<bool PARA_ELEMENTO, bool DO_ELEMENTO>() EMBUTIDA {
        int32_t linear = 0, linearValor = 0, v;
        int32_t* destino = p->destino;
        int32_t enderecoDestino = p->enderecoDestino;
        if constexpr (PARA_ELEMENTO) {
            if (!linearDe(p->elemento, linear)) return false;
            const int64_t deslocamento = int64_t{linear} * p->elemento.tamanho;
            destino = p->elemento.base + deslocamento;
            enderecoDestino = static_cast<int32_t>(p->elemento.enderecoBase + deslocamento);
        }
        if constexpr (DO_ELEMENTO) {
            if (!linearDe(p->valor, linearValor)) return false;
            v = p->valor.base[int64_t{linearValor} * p->valor.tamanho];
        } else {
            v = *p->b;
        }
        acima[1] = enderecoDestino;
        if constexpr (PARA_ELEMENTO) {
            acima[2] = linear;
            acima[3] = p->elemento.contagem;
        }
        acima[2] = v;
        if constexpr (DO_ELEMENTO) {
            acima[3] = linearValor;
            acima[4] = p->valor.contagem;
        }
        *destino = v;
        return true;
    };
    const auto mascara = [&](int32_t e, int32_t d) EMBUTIDA { return resultadoComparacao(p->mascara, e, d); };
    const auto divideConstante = [&](int32_t e, int32_t d) EMBUTIDA {
        return p->operador == OperadorRapido::MOD ? restoConstante(e, d, p->reciproco)
                                                  : quocienteConstante(e, p->reciproco);
    };
    // A branch on condicao, its right operand's word over it, sp as it was.
    const auto fimDesvio = [&](int32_t condicao, int32_t direito) EMBUTIDA {
        acima[1] = condicao;
        acima[2] = direito;
        caminho = condicao != 1;
        depois = acima;
    };
#if TABULIX_DESPACHO_COMPUTADO
#define VAI_PASSO() goto* p->rotulo
#define CASO_ACAO(nome) acao_##nome:
#else
#define VAI_PASSO() goto despacho
#define CASO_ACAO(nome) case AcaoEnquanto::nome:
#endif
// On to the next step: the one after a step that never leaves the loop, or
// that of the way taken, sp then at depois.
#define SEGUE_PASSO()                         \
    do {                                      \
        if (p->linha >= 0) linha = p->linha;  \
        p = p->proximo[0];                    \
        acima = p->acima;                     \
        VAI_PASSO();                          \
    } while (0)
// A branch on the way taken, not a load indexed by it: the next step's
// words are then read before the comparison is known, not after it.
#define SEGUE_CAMINHO()                                                             \
    do {                                                                            \
        if (p->linha >= 0) linha = p->linha;                                        \
        if (caminho != 0) SEGUE_POR(1);                                             \
        SEGUE_POR(0);                                                               \
    } while (0)
#define SEGUE_POR(w)                                                                \
    do {                                                                            \
        const PassoLaco* const seguinte_ = p->proximo[w];                           \
        if (!seguinte_) return termina(p->saida[w], depois, false);                 \
        p = seguinte_;                                                              \
        acima = p->acima;                                                           \
        VAI_PASSO();                                                                \
    } while (0)
#define EXIGE_PASSO(condicao) \
    do {                      \
        if (!(condicao)) [[unlikely]] \
            goto falha;       \
    } while (0)
    acima = p->acima;
#if TABULIX_DESPACHO_COMPUTADO
    VAI_PASSO();
#else
despacho:
    switch (p->acao) {
#endif
    CASO_ACAO(SALTO) {
        if (sondaLaco.pendente()) [[unlikely]]
            return termina(p->operacao, acima, true);
        SEGUE_PASSO();
    }
    CASO_ACAO(PASSO_PARA) {
        if (sondaLaco.pendente()) [[unlikely]]
            return termina(p->operacao, acima, true);
        const OperacaoRapida& passo = operacoes[p->operacao];
        int32_t* const variavel = p->destino;
        const auto rele = [&](int32_t& e, int32_t& d) EMBUTIDA {
            e = *p->a;
            d = *variavel;
        };
        int32_t e, d;
        rele(e, d);
        const FimPasso fim = passoFor<true>(
            CamposPasso{passo}, e, d, acima, linha, [&]() EMBUTIDA { return linha; },
            [&](auto proximo) EMBUTIDA {
                acima[1] = p->enderecoDestino;
                acima[2] = d;
                *variavel = proximo(*variavel);
            },
            rele);
        if (fim != FimPasso::CORPO) return termina(passo.alvo, acima, false);
        p = p->proximo[0];
        acima = p->acima;
        VAI_PASSO();
    }
    CASO_ACAO(ELEMENTOS) {
        int32_t l1, l2;
        EXIGE_PASSO(linearDe(p->elemento, l1) && linearDe(p->valor, l2));
        const int32_t v1 = p->elemento.base[int64_t{l1} * p->elemento.tamanho];
        const int32_t v2 = p->valor.base[int64_t{l2} * p->valor.tamanho];
        const int32_t r = resultadoComparacao(p->mascara, v1, v2);
        acima[1] = r;
        acima[2] = v2;
        acima[3] = l2;
        acima[4] = p->valor.contagem;
        caminho = r != 1;
        depois = acima;
        SEGUE_CAMINHO();
    }
    CASO_ACAO(SALTO_ADIANTE) {
        caminho = 0;
        depois = acima;
        SEGUE_CAMINHO();
    }
    CASO_ACAO(BINARIA_ESQUERDA) {
        int32_t r1, r;
        EXIGE_PASSO(comparaOuCalcula(p->operador, *p->a, *p->b, r1));
        const int32_t g = *p->c;
        EXIGE_PASSO(comparaOuCalcula(p->operador2, r1, g, r));
        acima[1] = p->enderecoDestino;
        acima[2] = r;
        acima[3] = g;
        *p->destino = r;
        SEGUE_PASSO();
    }
    CASO_ACAO(BINARIA2) {
        EXIGE_PASSO(atribuiBinaria2([&](int32_t f, int32_t g, int32_t& r1) EMBUTIDA {
            return comparaOuCalcula(p->operador, f, g, r1);
        }));
        SEGUE_PASSO();
    }
    CASO_ACAO(BINARIA2_RECIPROCA) {
        EXIGE_PASSO(atribuiBinaria2([&](int32_t f, int32_t g, int32_t& r1) EMBUTIDA {
            r1 = divideConstante(f, g);
            return true;
        }));
        SEGUE_PASSO();
    }
    CASO_ACAO(DESVIO_GERAL) {
        const int32_t d = *p->b;
        int32_t r;
        EXIGE_PASSO(comparaOuCalcula(p->operador, *p->a, d, r));
        if (p->nega) r = r == 0;
        fimDesvio(r, d);
        SEGUE_CAMINHO();
    }
    CASO_ACAO(ATRIBUI) {
        const int32_t v = *p->b;
        acima[1] = p->enderecoDestino;
        acima[2] = v;
        *p->destino = v;
        SEGUE_PASSO();
    }
    CASO_ACAO(SOMA) {
        atribuiBinaria([](int32_t e, int32_t d, int32_t& r) EMBUTIDA { r = soma32(e, d); return true; });
        SEGUE_PASSO();
    }
    CASO_ACAO(SUBTRAI) {
        atribuiBinaria([](int32_t e, int32_t d, int32_t& r) EMBUTIDA { r = subtrai32(e, d); return true; });
        SEGUE_PASSO();
    }
    CASO_ACAO(BINARIA) {
        EXIGE_PASSO(atribuiBinaria(
            [&](int32_t e, int32_t d, int32_t& r) EMBUTIDA { return comparaOuCalcula(p->operador, e, d, r); }));
        SEGUE_PASSO();
    }
    CASO_ACAO(INCREMENTA)
    CASO_ACAO(INCREMENTA_QUANTIA) {
        const int32_t quantia = *p->b;
        acima[1] = p->enderecoDestino;
        if (p->acao == AcaoEnquanto::INCREMENTA_QUANTIA) acima[2] = quantia;
        *p->destino = p->nega ? subtrai32(*p->destino, quantia) : soma32(*p->destino, quantia);
        SEGUE_PASSO();
    }
    CASO_ACAO(COPIA_LOCAL) {
        copia.template operator()<false, false>();
        SEGUE_PASSO();
    }
    CASO_ACAO(COPIA_LOCAL_ELEMENTO) {
        EXIGE_PASSO((copia.template operator()<false, true>()));
        SEGUE_PASSO();
    }
    CASO_ACAO(COPIA_ELEMENTO) {
        EXIGE_PASSO((copia.template operator()<true, false>()));
        SEGUE_PASSO();
    }
    CASO_ACAO(COPIA_ELEMENTOS) {
        EXIGE_PASSO((copia.template operator()<true, true>()));
        SEGUE_PASSO();
    }
    // x := b op e: the words x, the result, e's word, then e's indexes'
    // offsets and counts.
    CASO_ACAO(ACUMULA) {
        int32_t linear;
        EXIGE_PASSO(linearDe(p->elemento, linear) &&
                    acumula.template operator()<true>(int64_t{linear} * p->elemento.tamanho, linear));
        SEGUE_PASSO();
    }
    CASO_ACAO(ACUMULA_MATRIZ) {
        int32_t l1, l2;
        EXIGE_PASSO(linearDe(p->elemento, l1) && linearDoIndice(p->valor, l2) &&
                    acumula.template operator()<false>((int64_t{l1} * p->valor.contagem + l2) * p->elemento.tamanho, l1));
        acima[6] = l2;
        acima[7] = p->valor.contagem;
        SEGUE_PASSO();
    }
    // x[h[j]]: x's offset and count, then h's count.
    CASO_ACAO(ACUMULA_INDIRETO) {
        int32_t linear;
        EXIGE_PASSO(linearIndireto.template operator()<false>(linear) && acumula.template operator()<false>(linear, linear));
        acima[6] = p->valor.contagem;
        SEGUE_PASSO();
    }
    CASO_ACAO(PASSOS) {
        EXIGE_PASSO(executaPassosInteiros(p->passosInteiros, mem, tam, inicioDados, static_cast<int32_t>(acima - mem),
                                          fp, heap) != FALHA_PASSOS);
        SEGUE_PASSO();
    }
    CASO_ACAO(DESVIO_PASSOS) {
        const int32_t linhaPassos =
            executaPassosInteiros(p->passosInteiros, mem, tam, inicioDados, static_cast<int32_t>(acima - mem), fp,
                                  heap);
        EXIGE_PASSO(linhaPassos != FALHA_PASSOS);
        if (p->linhaOperacao >= 0) linha = p->linhaOperacao;
        if (linhaPassos >= 0) linha = linhaPassos;
        caminho = acima[1] != 1;
        depois = acima;
        SEGUE_CAMINHO();
    }
    CASO_ACAO(ENCADEADO) {
        const OperacaoRapida& op = operacoes[p->operacao];
        SaidaEncadeada saida;
        EXIGE_PASSO(comparaEncadeado(op, p->elos, mem, tam, fp, saida));
        const int32_t condicao = op.nega ? saida.valor ^ 1 : saida.valor;
        escreveSaidaEncadeada(op, saida, condicao, acima);
        caminho = condicao == 0;
        depois = acima;
        SEGUE_CAMINHO();
    }
    CASO_ACAO(ELEMENTO_VALOR) {
        int32_t linear;
        EXIGE_PASSO(linearDe(p->elemento, linear));
        const int32_t v = p->elemento.base[int64_t{linear} * p->elemento.tamanho + p->mascara];
        const int32_t condicao = p->nega ? v == 0 : v;
        acima[1] = condicao;
        acima[2] = linear;
        acima[3] = p->elemento.contagem;
        depois = acima;
        caminho = condicao != 1;
        SEGUE_CAMINHO();
    }
    // A div or mod by a constant from 2 on, by its reciprocal.
    CASO_ACAO(DESVIO_RECIPROCO) {
        const int32_t c = *p->c;
        fimDesvio(resultadoComparacao(p->mascara, divideConstante(*p->a, *p->b), c), c);
        SEGUE_CAMINHO();
    }
    CASO_ACAO(BINARIA_RECIPROCA) {
        atribuiBinaria([&](int32_t e, int32_t d, int32_t& r) EMBUTIDA {
            r = divideConstante(e, d);
            return true;
        });
        SEGUE_PASSO();
    }
    // a op b, then its comparison with c.
    CASO_ACAO(DESVIO_BINARIO) {
        int32_t r;
        EXIGE_PASSO(comparaOuCalcula(p->operador, *p->a, *p->b, r));
        const int32_t c = *p->c;
        fimDesvio(resultadoComparacao(p->mascara, r, c), c);
        SEGUE_CAMINHO();
    }
#define TABULIX_CASOS_COMPARADOS(o, compara)                                             \
    CASO_ACAO(DESVIO_##o) {                                                              \
        desvio(compara);                                                                 \
        depois = acima;                                                                  \
        SEGUE_CAMINHO();                                                                 \
    }                                                                                    \
    CASO_ACAO(ENQUANTO_##o) {                                                            \
        if (sondaLaco.pendente()) [[unlikely]]                                           \
            return termina(p->operacao, mem + topo, true);                               \
        desvio(compara);                                                                 \
        depois = acima;                                                                  \
        SEGUE_CAMINHO();                                                                 \
    }                                                                                    \
    CASO_ACAO(REPITA_##o) {                                                              \
        desvio(compara);                                                                 \
        depois = acima;                                                                  \
        if (p->linha >= 0) linha = p->linha;                                             \
        if (caminho != 0) {                                                              \
            /* As the dispatch's GOTO back would. */                                     \
            if (sondaLaco.pendente()) [[unlikely]]                                       \
                return termina(p->operacao, mem + topo, true);                           \
            SEGUE_POR(1);                                                                \
        }                                                                                \
        SEGUE_POR(0);                                                                    \
    }                                                                                    \
    CASO_ACAO(CURTO_##o) {                                                               \
        caminho = 0;                                                                     \
        curto(compara);                                                                  \
        SEGUE_CAMINHO();                                                                 \
    }                                                                                    \
    CASO_ACAO(ELEMENTO_##o) {                                                            \
        EXIGE_PASSO((comparaElemento.template operator()<1, false>(compara)));           \
        SEGUE_CAMINHO();                                                                 \
    }                                                                                    \
    CASO_ACAO(ELEMENTO_E_##o) {                                                          \
        EXIGE_PASSO((comparaElemento.template operator()<2, true>(compara)));            \
        SEGUE_CAMINHO();                                                                 \
    }                                                                                    \
    CASO_ACAO(ELEMENTO_OU_##o) {                                                         \
        EXIGE_PASSO((comparaElemento.template operator()<2, false>(compara)));           \
        SEGUE_CAMINHO();                                                                 \
    }                                                                                    \
    CASO_ACAO(ELEMENTO_PAGINAS_##o) {                                                    \
        EXIGE_PASSO((comparaElemento.template operator()<1, false, true>(compara)));     \
        SEGUE_CAMINHO();                                                                 \
    }                                                                                    \
    CASO_ACAO(ELEMENTO_MATRIZ_##o) {                                                     \
        EXIGE_PASSO(comparaMatriz.template operator()<false>(compara));                  \
        SEGUE_CAMINHO();                                                                 \
    }                                                                                    \
    CASO_ACAO(ELEMENTO_MATRIZ_PAGINAS_##o) {                                             \
        EXIGE_PASSO(comparaMatriz.template operator()<true>(compara));                   \
        SEGUE_CAMINHO();                                                                 \
    }                                                                                    \
    CASO_ACAO(ELEMENTO_INDIRETO_##o) {                                                   \
        EXIGE_PASSO(comparaIndireto.template operator()<false>(compara));                \
        SEGUE_CAMINHO();                                                                 \
    }                                                                                    \
    CASO_ACAO(ELEMENTO_INDIRETO_PAGINAS_##o) {                                           \
        EXIGE_PASSO(comparaIndireto.template operator()<true>(compara));                 \
        SEGUE_CAMINHO();                                                                 \
    }
    TABULIX_CASOS_COMPARADOS(MASCARA, mascara)
#define TABULIX_CASOS_POR_COMPARACAO(o) TABULIX_CASOS_COMPARADOS(o, comparaFixo<OperadorRapido::o>)
    TABULIX_COMPARACOES_RAPIDAS(TABULIX_CASOS_POR_COMPARACAO)
#undef TABULIX_CASOS_POR_COMPARACAO
#undef TABULIX_CASOS_COMPARADOS
#if !TABULIX_DESPACHO_COMPUTADO
    }
#endif
falha:
    return termina(p->operacao, acima, false);
#undef EXIGE_PASSO
#undef SEGUE_CAMINHO
#undef SEGUE_POR
#undef SEGUE_PASSO
#undef CASO_ACAO
#undef VAI_PASSO
}

}  // namespace tabulix
