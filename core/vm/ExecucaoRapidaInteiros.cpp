// The run of an integer statement's or condition's steps (see
// TraducaoRapidaInteiros.h), a function of its own: the fast loop's
// registers and code stay as they are, and the steps' handlers, one per
// operand form and operator, are built here once.
#include "vm/ExecucaoRapidaInteiros.h"

#include "comum/ConjuntoInstrucoes.h"
#include "vm/AreaDados.h"
#include "vm/DespachoPassos.h"
#include "vm/DivisaoConstante.h"

namespace tabulix {

namespace {

struct Maquina : MemoriaPassos {

    // An index's value plus its adjustment, checked against its range: its
    // offset from the range's start.
    [[gnu::always_inline]] bool valorOperando(const OperandoRapido& o, int32_t& v) const {
        if (o.forma == FormaOperando::LOCAL) return le(int64_t{soma32(fp, o.valor)}, v);
        if (o.forma == FormaOperando::CONSTANTE) {
            v = o.valor;
            return true;
        }
        int32_t e;
        return endereco(o.niveis, o.valor, e) && le(e, v);
    }

    // GERAL: the index may add or subtract a second variable.
    template <bool GERAL>
    [[gnu::always_inline]] bool deslocamento(const IndicePasso& indice, int32_t& d) const {
        int32_t v;
        if (!valorOperando(indice.valor, v)) return false;
        if (GERAL && indice.sinal != 0) {
            // a + b, a - b: the ADD or SUBTRACT before the INDEX.
            int32_t segundo;
            if (!valorOperando(indice.segundo, segundo)) return false;
            v = indice.sinal > 0 ? soma32(v, segundo) : subtrai32(v, segundo);
        }
        // In minimo .. maximo exactly when its distance from minimo, unsigned,
        // is at most the range's.
        d = subtrai32(soma32(v, indice.ajuste), indice.minimo);
        return static_cast<uint32_t>(d) <= static_cast<uint32_t>(subtrai32(indice.maximo, indice.minimo));
    }

    // The address the step's access path reaches (AcessoPasso), as VAR,
    // VARPARAM, VAL 1 and FIELD compute it; false where the reference step
    // reads outside the static memory, or stops the run.
    [[gnu::always_inline]] bool enderecoAcesso(const PassoInteiro& p, int32_t& e) const {
        if (!endereco(p.niveis, p.valor, e)) return false;
        if (p.acesso != AcessoPasso::DIRETO) [[unlikely]] {
            // The word at a static address: the one VARPARAM and VAL 1 read.
            if (e <= 0 || !le(e, e)) return false;
        }
        if (p.comCampoBase) [[unlikely]] {
            if (e == 0) return false;
            e = e >= 1 ? soma32(e, p.deslocamentoBase) : subtrai32(e, p.deslocamentoBase);
        }
        return true;
    }

    // How an element's array is reached, from the fewest tests on:
    //   DIRETO     a static array at VAR k d by indexes of one variable each
    //              (PassoInteiro::geral false), the frequent case;
    //   PARAMETRO  the same through a `var` parameter (PassoInteiro::parametro),
    //              or a field of the record it reaches, the array a static one;
    //   GERAL      any path (a heap array's words go down).
    enum class Caminho : uint8_t { DIRETO, PARAMETRO, GERAL };

    // The address of an element of DIMENSOES indexes (1 or 2) or of its
    // field, each index left above it as INDEX leaves it (its offset from the
    // range's start, then the range's count) from topo[2] up. Along a path
    // other than GERAL, false also where the general path may still reach a
    // word: the caller then takes that one (enderecoDoElemento).
    template <int DIMENSOES, bool CAMPO, Caminho C>
    [[gnu::always_inline]] bool enderecoElemento(const PassoInteiro& p, int32_t* topo, int32_t& e) const {
        constexpr bool GERAL = C == Caminho::GERAL;
        int32_t vetor;
        if constexpr (GERAL) {
            if (!enderecoAcesso(p, vetor) || vetor == 0) return false;
        } else {
            if (!endereco(p.niveis, p.valor, vetor) || vetor <= 0) return false;
            if constexpr (C == Caminho::PARAMETRO) {
                if (!le(vetor, vetor) || vetor <= 0) return false;
                // A record's field: that record a static one too.
                if (p.comCampoBase && (vetor = soma32(vetor, p.deslocamentoBase)) <= 0) return false;
            }
        }
        int32_t d1, d2 = 0;
        if (!deslocamento<GERAL>(p.indices[0], d1)) return false;
        if (DIMENSOES == 2 && !deslocamento<GERAL>(p.indices[1], d2)) return false;
        const int32_t n1 = p.indices[0].contagem;
        // Row-major, as CALCPOSVET folds them.
        int32_t linear = d1;
        if constexpr (DIMENSOES == 2) {
            const int32_t n2 = p.indices[1].contagem;
            linear = soma32(d2, multiplica32(d1, n2));
            topo[4] = d2;
            topo[5] = n2;
        }
        // A heap array's words go down, as CALCPOSVET and FIELD take them.
        const int32_t deslocamentoElemento = multiplica32(linear, p.tamanho);
        if (!GERAL || vetor > 0)
            e = soma32(vetor, deslocamentoElemento);
        else
            e = subtrai32(vetor, deslocamentoElemento);
        if constexpr (CAMPO) {
            if (e == 0) return false;
            e = !GERAL || e >= 1 ? soma32(e, p.campo) : subtrai32(e, p.campo);
        }
        topo[2] = d1;
        topo[3] = n1;
        return true;
    }

    // The element's address along the step's path (its words above topo as
    // enderecoElemento leaves them). A static array at VAR k d gives up
    // where its path does (the reference step then runs); through a `var`
    // parameter, the general path is taken where the shorter one gives up,
    // as it does for a heap array.
    template <int DIMENSOES, bool CAMPO>
    [[gnu::always_inline]] bool enderecoDoElemento(const PassoInteiro& p, int32_t* topo, int32_t& e) const {
        if (!p.geral) [[likely]]
            return enderecoElemento<DIMENSOES, CAMPO, Caminho::DIRETO>(p, topo, e) && e > 0;
        if (p.parametro && enderecoElemento<DIMENSOES, CAMPO, Caminho::PARAMETRO>(p, topo, e) && e > 0) return true;
        return enderecoElemento<DIMENSOES, CAMPO, Caminho::GERAL>(p, topo, e);
    }

    // A value operand of form F pushed at topo[1] (an element's indexes above it).
    template <FormaPassoInteiro F>
    [[gnu::always_inline]] bool carrega(const PassoInteiro& p, int32_t* topo) const {
        int32_t v;
        if constexpr (F == FormaPassoInteiro::CONSTANTE) {
            v = p.valor;
        } else if constexpr (F == FormaPassoInteiro::VARIAVEL) {
            if (!le(int64_t{soma32(fp, p.valor)}, v)) return false;
        } else if constexpr (F == FormaPassoInteiro::NIVEL) {
            int32_t e;
            if (!endereco(p.niveis, p.valor, e) || !le(e, v)) return false;
        } else if constexpr (F == FormaPassoInteiro::APONTADA) {
            int32_t e;
            if (!enderecoAcesso(p, e) || !lePalavra(e, v)) return false;
        } else if constexpr (F == FormaPassoInteiro::INDIRETO) {
            // x[h[j]]: x's address where VAR pushes it, h[j]'s words over it
            // as its own step leaves them, then x's index over those (its
            // elements one word each).
            const OperandoRapido& x = p.indices[1].valor;
            int32_t vetor, e, h;
            if (!endereco(x.niveis, x.valor, vetor) || vetor <= 0) return false;
            if (!enderecoElemento<1, false, Caminho::DIRETO>(p, topo + 1, e) || e <= 0 || !le(e, h)) return false;
            if (h < p.minimo || h > p.maximo) return false;
            const int32_t d = subtrai32(h, p.minimo);
            e = soma32(vetor, d);
            if (e <= 0 || !le(e, v)) return false;
            topo[2] = d;
            topo[3] = soma32(subtrai32(p.maximo, p.minimo), 1);
        } else {
            int32_t e;
            constexpr int dimensoes = F == FormaPassoInteiro::MATRIZ ? 2 : 1;
            constexpr bool campo = F == FormaPassoInteiro::CAMPO;
            if (!p.geral) [[likely]] {
                if (!enderecoElemento<dimensoes, campo, Caminho::DIRETO>(p, topo, e) || e <= 0 || !le(e, v))
                    return false;
            } else if (!enderecoDoElemento<dimensoes, campo>(p, topo, e) || !lePalavra(e, v)) {
                return false;
            }
        }
        topo[1] = v;
        return true;
    }

    // The word on top (under it, for PILHA) operator O the operand: the result
    // over the left operand, the right one's words left above it.
    template <FormaPassoInteiro F, OperadorRapido O>
    [[gnu::always_inline]] bool opera(const PassoInteiro& p, int32_t* topo) const {
        int32_t* const esquerdo = F == FormaPassoInteiro::PILHA ? topo - 1 : topo;
        if constexpr (F != FormaPassoInteiro::PILHA) {
            if (!carrega<F>(p, topo)) return false;
        }
        int32_t r;
        if constexpr (F == FormaPassoInteiro::CONSTANTE && (O == OperadorRapido::DIV || O == OperadorRapido::MOD)) {
            if (p.reciproco != 0) {
                esquerdo[0] = O == OperadorRapido::MOD ? restoConstante(esquerdo[0], p.valor, p.reciproco)
                                                       : quocienteConstante(esquerdo[0], p.reciproco);
                return true;
            }
        }
        if (!comparaOuCalcula(O, esquerdo[0], esquerdo[1], r)) return false;
        esquerdo[0] = r;
        return true;
    }

    // CALCPOSVET n s [VAL 1] over the array's address at topo[-2n] (nil is
    // left to the reference step).
    [[gnu::always_inline]] bool posicao(const PassoInteiro& p, int32_t* topo) const {
        const int32_t dimensoes = p.valor;
        int32_t linear = topo[-1];
        int32_t multiplicador = topo[0];
        for (int32_t j = dimensoes - 1; j >= 1; --j) {
            const int32_t* const acima = topo - 2 * (dimensoes - j);
            linear = soma32(linear, multiplica32(acima[-1], multiplicador));
            multiplicador = multiplica32(multiplicador, acima[0]);
        }
        int32_t* const base = topo - 2 * dimensoes;
        if (*base == 0) return false;
        const int32_t deslocamentoElemento = multiplica32(linear, p.tamanho);
        int32_t e = *base > 0 ? soma32(*base, deslocamentoElemento) : subtrai32(*base, deslocamentoElemento);
        if (p.dimensoes != 0 && !lePalavra(e, e)) return false;
        *base = e;
        return true;
    }
};

[[gnu::always_inline]] inline int32_t unaria(int32_t codigo, int32_t v) {
    using enum CodigoInstrucao;
    switch (static_cast<CodigoInstrucao>(codigo)) {
    case MINUS: return subtrai32(0, v);
    case NOT_INT: return ~v;
    case PRED: return subtrai32(v, 1);
    case SUCC: return soma32(v, 1);
    default: return v & 1;  // ODD
    }
}

}  // namespace

int32_t executaPassosInteiros(const PassoInteiro* const passos, int32_t* const mem, const int64_t tam,
                              const int64_t inicioDados, const int32_t sp, const int32_t fp,
                              MemoriaAlocacaoDinamica* const heap) {
    const Maquina q{{mem, tam, fp, heap}};
    int32_t* const acima = mem + sp;  // acima[1] is the first word above sp
    int32_t linha = -1;
    const PassoInteiro* passo = passos;
    int32_t* topo = acima + passo->altura;
#if TABULIX_PASSOS_COMPUTADOS
#define TABULIX_ROTULO_PASSO(nome) &&passo_##nome,
#define TABULIX_ROTULO_PASSO_OPERADOR(o, forma) &&passo_OPERA_##forma##_##o,
    static void* const rotulos[] = {TABULIX_PASSOS_INTEIROS(TABULIX_ROTULO_PASSO, TABULIX_ROTULO_PASSO_OPERADOR)};
#undef TABULIX_ROTULO_PASSO_OPERADOR
#undef TABULIX_ROTULO_PASSO
#endif
#define CASO_PASSO(nome) TABULIX_CASO_PASSO(TipoPassoInteiro, nome)
#define PROXIMO() TABULIX_PROXIMO_PASSO()
    TABULIX_INICIO_PASSOS()
    CASO_PASSO(ENDERECO) {
        int32_t e;
        if (!q.enderecoAcesso(*passo, e)) return FALHA_PASSOS;
        topo[1] = e;
        PROXIMO();
    }
    CASO_PASSO(ENDERECO_ELEMENTO) {
        int32_t e;
        const bool calculado = passo->dimensoes == 2 ? q.enderecoDoElemento<2, false>(*passo, topo, e)
                               : passo->campo != 0  ? q.enderecoDoElemento<1, true>(*passo, topo, e)
                                                    : q.enderecoDoElemento<1, false>(*passo, topo, e);
        if (!calculado)
            return FALHA_PASSOS;
        topo[1] = e;
        PROXIMO();
    }
    CASO_PASSO(CARREGA_CONSTANTE) {
        topo[1] = passo->valor;
        PROXIMO();
    }
#define TABULIX_CASO_CARREGA(forma)                                                     \
    CASO_PASSO(CARREGA_##forma) {                                                       \
        if (!q.carrega<FormaPassoInteiro::forma>(*passo, topo)) return FALHA_PASSOS;    \
        PROXIMO();                                                                      \
    }
    TABULIX_CASO_CARREGA(VARIAVEL)
    TABULIX_CASO_CARREGA(NIVEL)
    TABULIX_CASO_CARREGA(VETOR)
    TABULIX_CASO_CARREGA(MATRIZ)
    TABULIX_CASO_CARREGA(CAMPO)
    TABULIX_CASO_CARREGA(APONTADA)
    TABULIX_CASO_CARREGA(INDIRETO)
#undef TABULIX_CASO_CARREGA
#define TABULIX_CASO_OPERA(o, forma)                                                                          \
    CASO_PASSO(OPERA_##forma##_##o) {                                                                         \
        if (!q.opera<FormaPassoInteiro::forma, OperadorRapido::o>(*passo, topo)) return FALHA_PASSOS;          \
        PROXIMO();                                                                                            \
    }
#define TABULIX_CASOS_OPERA(forma) TABULIX_OPERADORES_RAPIDOS(TABULIX_CASO_OPERA, forma)
    TABULIX_FORMAS_PASSO_INTEIRO(TABULIX_CASOS_OPERA)
#undef TABULIX_CASOS_OPERA
#undef TABULIX_CASO_OPERA
    CASO_PASSO(UNARIA) {
        topo[0] = unaria(passo->valor, topo[0]);
        PROXIMO();
    }
    CASO_PASSO(NEGA) {
        topo[0] = topo[0] == 0;
        PROXIMO();
    }
    CASO_PASSO(NEGA_CURTO) {
        const int32_t v = topo[0] == 0;
        topo[0] = v;
        topo[1] = v;
        // The step before the target's, which PROXIMO moves past.
        if (v != 1) passo = passos + passo->destino - 1;
        PROXIMO();
    }
    CASO_PASSO(NEGA_E) {
        const int32_t v = topo[0] == 0;
        topo[0] = v;
        int32_t r;
        comparaOuCalcula(OperadorRapido::AND, topo[-1], v, r);
        topo[-1] = r;
        PROXIMO();
    }
    CASO_PASSO(INDICE) {
        const int32_t v = topo[0];
        if (v < passo->minimo || v > passo->maximo) return FALHA_PASSOS;
        topo[0] = subtrai32(v, passo->minimo);
        topo[1] = soma32(subtrai32(passo->maximo, passo->minimo), 1);
        PROXIMO();
    }
    CASO_PASSO(DESLOCA) {
        // FIELD: nil stops the run there (the reference step says so); a
        // heap address goes down.
        const int32_t base = topo[0];
        if (base == 0) return FALHA_PASSOS;
        topo[0] = base >= 1 ? soma32(base, passo->valor) : subtrai32(base, passo->valor);
        PROXIMO();
    }
    CASO_PASSO(POSICAO) {
        if (!q.posicao(*passo, topo)) return FALHA_PASSOS;
        PROXIMO();
    }
    CASO_PASSO(INDICE_POSICAO) {
        // INDEX's check and words, then CALCPOSVET 1's address (or word)
        // over the array's address under the index.
        const int32_t v = topo[0];
        if (v < passo->minimo || v > passo->maximo) return FALHA_PASSOS;
        const int32_t linear = subtrai32(v, passo->minimo);
        const int32_t base = topo[-1];
        if (base == 0) return FALHA_PASSOS;
        const int32_t deslocamentoElemento = multiplica32(linear, passo->tamanho);
        int32_t e = base > 0 ? soma32(base, deslocamentoElemento) : subtrai32(base, deslocamentoElemento);
        if (passo->dimensoes != 0 && !q.lePalavra(e, e)) return FALHA_PASSOS;
        topo[0] = linear;
        topo[1] = soma32(subtrai32(passo->maximo, passo->minimo), 1);
        topo[-1] = e;
        PROXIMO();
    }
    CASO_PASSO(DUPLICA) {
        for (int32_t n = 1; n <= passo->valor; ++n) topo[n] = topo[0];
        PROXIMO();
    }
    CASO_PASSO(SALTA) {
        // The step before the target's, which PROXIMO moves past.
        if (topo[0] != 1) passo = passos + passo->destino - 1;
        PROXIMO();
    }
    CASO_PASSO(CURTO) {
        topo[1] = topo[0];
        // The step before the target's, which PROXIMO moves past.
        if (topo[0] != 1) passo = passos + passo->destino - 1;
        PROXIMO();
    }
    CASO_PASSO(LINHA) {
        linha = passo->valor;
        PROXIMO();
    }
// ASSIGN 1 of the word on top to the address under it; then FIM.
#define TABULIX_ATRIBUI(FIM)                                                                                          \
    {                                                                                                                 \
        const int32_t destino = topo[-1];                                                                             \
        if (destino < 0) {                                                                                            \
            /* A word a pointer or a `var` parameter reaches in the heap. */                                          \
            int32_t* const celula = q.celula(destino);                                                                \
            if (celula == nullptr) return FALHA_PASSOS;                                                               \
            *celula = topo[0];                                                                                        \
            FIM;                                                                                                      \
        }                                                                                                             \
        if (!TABULIX_NA_AREA_DADOS(destino, int64_t{destino} + 1, inicioDados, tam)) return FALHA_PASSOS;             \
        mem[destino] = topo[0];                                                                                       \
        FIM;                                                                                                          \
    }
#define TABULIX_ATRIBUI_VARIAVEL(FIM)                                                                                 \
    {                                                                                                                 \
        int32_t destino;                                                                                              \
        if (!q.endereco(passo->niveis, passo->valor, destino) ||                                                      \
            !TABULIX_NA_AREA_DADOS(destino, int64_t{destino} + 1, inicioDados, tam))                                  \
            return FALHA_PASSOS;                                                                                      \
        acima[1] = destino;                                                                                           \
        mem[destino] = topo[0];                                                                                       \
        FIM;                                                                                                          \
    }
    CASO_PASSO(ATRIBUI) TABULIX_ATRIBUI(return linha)
    CASO_PASSO(ATRIBUI_VARIAVEL) TABULIX_ATRIBUI_VARIAVEL(return linha)
    // A statement followed by another in the same run (juntaSequencias).
#define TABULIX_SEGUE()                \
    do {                               \
        sentencaSeguinte = passo + 1;  \
        PROXIMO();                     \
    } while (0)
    CASO_PASSO(ATRIBUI_SEGUE) TABULIX_ATRIBUI(TABULIX_SEGUE())
    CASO_PASSO(ATRIBUI_VARIAVEL_SEGUE) TABULIX_ATRIBUI_VARIAVEL(TABULIX_SEGUE())
#undef TABULIX_SEGUE
#undef TABULIX_ATRIBUI_VARIAVEL
#undef TABULIX_ATRIBUI
    CASO_PASSO(CONDICAO) return linha;
    TABULIX_FIM_PASSOS()
#undef PROXIMO
#undef CASO_PASSO
}

}  // namespace tabulix
