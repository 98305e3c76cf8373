// The run of a real statement's steps (see TraducaoRapidaReais.h), a
// function of its own: the fast loop's registers and code stay as they are,
// and each step's handler goes straight on to the next one's.
#include "vm/ExecucaoRapidaReais.h"

#include "comum/Decimal.h"
#include "comum/RegrasInteiros.h"
#include "comum/RegrasReais.h"
#include "vm/AreaDados.h"
#include "vm/DespachoPassos.h"
#include "vm/ExecucaoRapidaInteiros.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

namespace tabulix {

namespace {

// A real's two words, high word first on the stack, as the reference's
// REALCONST and arithmetic leave them: read and written as one 64-bit word
// (the double's halves swapped), so that a step reading what the step
// before wrote takes it straight from that store. The steps move a real's
// words as one (copia) for the same reason.
[[gnu::always_inline]] inline uint64_t palavrasReal(const int32_t* palavras) {
    uint64_t v;
    std::memcpy(&v, palavras, sizeof v);
    return v;
}

[[gnu::always_inline]] inline void copia(int32_t* destino, const int32_t* origem) {
    const uint64_t v = palavrasReal(origem);
    std::memcpy(destino, &v, sizeof v);
}

[[gnu::always_inline]] inline double junta(const int32_t* palavras) {
    return std::bit_cast<double>(std::rotl(palavrasReal(palavras), 32));
}

[[gnu::always_inline]] inline void separa(double valor, int32_t* palavras) {
    const uint64_t v = std::rotl(std::bit_cast<uint64_t>(valor), 32);
    std::memcpy(palavras, &v, sizeof v);
}

struct Maquina : MemoriaPassos {
    int64_t inicioDados;
    const PassoInteiro* passosInteiros;

    // A variable's (an element's) address moved to its field, as FIELD
    // moves it; false where FIELD stops the run or would move it down.
    [[gnu::always_inline]] static bool campo(const OperandoReal& o, int32_t& e) {
        if (o.registro) {
            if (e < 1) return false;
            e = soma32(e, o.campo);
        }
        return true;
    }

    // The variable's address, static links and field included, or false.
    [[gnu::always_inline]] bool variavel(const OperandoReal& o, int32_t& e) const {
        return endereco(o.niveis, o.variavel, e) && campo(o, e);
    }

    // The address of the element an ELEMENTO operand names (at its field)
    // into palavras[0], and over it each index's offset and its range's
    // count, as INDEX leaves them; false when an index is out of range or
    // its variable outside the memory.
    [[gnu::always_inline]] bool elemento(const OperandoReal& o, int32_t* palavras) const {
        int32_t base;
        if (!endereco(o.niveis, o.variavel, base) || base <= 0) return false;
        int32_t linear = 0;
        for (int d = 0; d < MAXIMO_INDICES_REAIS; ++d) {
            if (d == o.dimensoes) break;
            const IndiceReal& i = o.indices[d];
            int32_t indice = i.indice;
            if (!i.constante) {
                int32_t e;
                if (!endereco(i.niveis, i.indice, e) || !le(e, indice)) return false;
            }
            indice = soma32(indice, i.ajuste);
            if (!(indice >= i.minimo && indice <= i.maximo)) return false;
            const int32_t deslocamento = subtrai32(indice, i.minimo);
            const int32_t quantidade = soma32(subtrai32(i.maximo, i.minimo), 1);
            palavras[1 + 2 * d] = deslocamento;
            palavras[2 + 2 * d] = quantidade;
            // Row-major, as CALCPOSVET combines them.
            linear = soma32(multiplica32(linear, quantidade), deslocamento);
        }
        palavras[0] = soma32(base, multiplica32(linear, o.tamanho));
        return campo(o, palavras[0]);
    }

    // A real operand's two words into destino[0] (high) and destino[1]
    // (low); an element's load also leaves the words of its address over
    // them (its first range's count in destino[2], then the other index's
    // offset and count), and an integer expression's steps their words from
    // destino[0] up.
    template <FormaReal FORMA>
    [[gnu::always_inline]] bool carrega(const OperandoReal& o, int32_t* destino) const {
        constexpr bool inteiro = FORMA == FormaReal::INTEIRO_LOCAL || FORMA == FormaReal::INTEIRO_ELEMENTO;
        if constexpr (FORMA == FormaReal::INTEIRO_EXPRESSAO) {
            // Its value at destino[0], the first word above the sp given.
            const auto base = static_cast<int32_t>(destino - 1 - mem);
            if (executaPassosInteiros(passosInteiros + o.variavel, mem, tam, inicioDados, base, fp, heap) == FALHA_PASSOS)
                return false;
            separa(static_cast<double>(destino[0]), destino);
        } else if constexpr (FORMA == FormaReal::CONSTANTE) {
            const int32_t palavras[2] = {o.alta, o.baixa};
            copia(destino, palavras);
        } else {
            int32_t e;
            if constexpr (FORMA == FormaReal::ELEMENTO || FORMA == FormaReal::INTEIRO_ELEMENTO) {
                if (!elemento(o, destino)) return false;
                e = destino[0];
            } else {
                if (!variavel(o, e)) return false;
            }
            if (!(e > 0 && int64_t{e} + (inteiro ? 0 : 1) < tam)) return false;
            if constexpr (inteiro) {
                separa(static_cast<double>(mem[e]), destino);
            } else {
                copia(destino, mem + e);
            }
        }
        return true;
    }
};

// x op y of the words at x (x's, then y's), the result over x's; false for
// a divisor 0 (the reference step raises that error).
//
// `casas` is the conversion of the real on top before the step, when known:
// that of the result of an operation right before, handed on so that this
// one need not wait for the result's bits (see somaEmCasas). The real on
// top is x, or y when y is on the stack too. After the step, it is the
// result's.
template <OperacaoReal OPERACAO, FormaReal FORMA>
[[gnu::always_inline]] inline bool opera(int32_t* x, CasasReal& casas) {
    const CasasReal casasX = FORMA == FormaReal::PILHA ? CASAS_DESCONHECIDAS : casas;
    const CasasReal casasY = FORMA == FormaReal::PILHA ? casas : CASAS_DESCONHECIDAS;
    RealComCasas r;
    if constexpr (OPERACAO == OperacaoReal::SOMA) {
        r = somaEmCasas(junta(x), casasX, junta(x + 2), casasY);
    } else if constexpr (OPERACAO == OperacaoReal::SUBTRACAO) {
        r = subtraiEmCasas(junta(x), casasX, junta(x + 2), casasY);
    } else if constexpr (OPERACAO == OperacaoReal::MULTIPLICACAO) {
        r = multiplicaEmCasas(junta(x), casasX, junta(x + 2), casasY);
    } else {
        if (junta(x + 2) == 0.0) return false;
        r = divideEmCasas(junta(x), casasX, junta(x + 2), casasY);
    }
    separa(r.valor, x);
    casas = r.casas;
    return true;
}

}  // namespace

bool executaPassosReais(const PassoReal* const passos, const int32_t quantidade, int32_t* const mem,
                        const int64_t tam, const int32_t sp, const int32_t fp, const int64_t inicioDados,
                        const PassoInteiro* const passosInteiros) {
    const Maquina q{{mem, tam, fp, nullptr}, inicioDados, passosInteiros};
    int32_t* const acima = mem + sp;  // acima[1] is the first word above sp
    const PassoReal* passo = passos;
    int32_t* topo = acima + passo->altura;
    CasasReal casas = CASAS_DESCONHECIDAS;  // of the real on top (see opera)
#define TABULIX_PASSOS_REAIS(X)                                                                        \
    X(ENDERECO) X(ENDERECO_ELEMENTO) X(CARREGA_CONSTANTE) X(CARREGA_LOCAL) X(CARREGA_ELEMENTO)         \
    X(OPERA_PILHA_SOMA) X(OPERA_PILHA_SUBTRACAO) X(OPERA_PILHA_MULTIPLICACAO) X(OPERA_PILHA_DIVISAO)   \
    X(OPERA_CONSTANTE_SOMA) X(OPERA_CONSTANTE_SUBTRACAO) X(OPERA_CONSTANTE_MULTIPLICACAO)              \
    X(OPERA_CONSTANTE_DIVISAO) X(OPERA_LOCAL_SOMA) X(OPERA_LOCAL_SUBTRACAO)                            \
    X(OPERA_LOCAL_MULTIPLICACAO) X(OPERA_LOCAL_DIVISAO) X(OPERA_ELEMENTO_SOMA)                         \
    X(OPERA_ELEMENTO_SUBTRACAO) X(OPERA_ELEMENTO_MULTIPLICACAO) X(OPERA_ELEMENTO_DIVISAO)              \
    X(OPERA_INTEIRO_LOCAL_SOMA) X(OPERA_INTEIRO_LOCAL_SUBTRACAO) X(OPERA_INTEIRO_LOCAL_MULTIPLICACAO)  \
    X(OPERA_INTEIRO_LOCAL_DIVISAO) X(OPERA_INTEIRO_ELEMENTO_SOMA) X(OPERA_INTEIRO_ELEMENTO_SUBTRACAO)  \
    X(OPERA_INTEIRO_ELEMENTO_MULTIPLICACAO) X(OPERA_INTEIRO_ELEMENTO_DIVISAO)                          \
    X(OPERA_INTEIRO_EXPRESSAO_SOMA) X(OPERA_INTEIRO_EXPRESSAO_SUBTRACAO)                               \
    X(OPERA_INTEIRO_EXPRESSAO_MULTIPLICACAO) X(OPERA_INTEIRO_EXPRESSAO_DIVISAO)                        \
    X(CARREGA_INTEIRO_LOCAL) X(CARREGA_INTEIRO_ELEMENTO) X(CARREGA_INTEIRO_EXPRESSAO)                   \
    X(CARREGA_ELEMENTO_SOB) X(CARREGA_INTEIRO_ELEMENTO_SOB) X(EMPILHA_INTEIRO) X(CONVERTE_SOB) X(RAIZ)   \
    X(OPOSTO) X(ABSOLUTO) X(QUADRADO) X(SENO) X(COSSENO) X(ARCO_TANGENTE) X(EXPONENCIAL) X(LOGARITMO)      \
    X(FRACAO) X(ATRIBUI) X(COMPARA_IGUAL) X(COMPARA_MENOR) X(COMPARA_MENOR_IGUAL)     \
    X(COMPARA_MAIOR) X(COMPARA_MAIOR_IGUAL)
#if TABULIX_PASSOS_COMPUTADOS
#define TABULIX_ROTULO_PASSO_REAL(nome) &&passo_##nome,
    static void* const rotulos[] = {TABULIX_PASSOS_REAIS(TABULIX_ROTULO_PASSO_REAL)};
#undef TABULIX_ROTULO_PASSO_REAL
#define TABULIX_CONFERE_ORDEM(nome) static_cast<int>(TipoPassoReal::nome) == n++ &&
    static_assert([] {
        int n = 0;
        return TABULIX_PASSOS_REAIS(TABULIX_CONFERE_ORDEM) true;
    }());
#undef TABULIX_CONFERE_ORDEM
#endif
#define CASO_PASSO(nome) TABULIX_CASO_PASSO(TipoPassoReal, nome)
#define PROXIMO() TABULIX_PROXIMO_PASSO()
    TABULIX_INICIO_PASSOS()
    CASO_PASSO(ENDERECO) {
        if (!q.variavel(passo->operando, topo[1])) return false;
        PROXIMO();
    }
    CASO_PASSO(ENDERECO_ELEMENTO) {
        if (!q.elemento(passo->operando, topo + 1)) return false;
        PROXIMO();
    }
#define TABULIX_CASO_CARREGA(forma)                                                     \
    CASO_PASSO(CARREGA_##forma) {                                                       \
        if (!q.carrega<FormaReal::forma>(passo->operando, topo + 1)) return false;      \
        casas = CASAS_DESCONHECIDAS;                                                    \
        PROXIMO();                                                                      \
    }
    TABULIX_CASO_CARREGA(CONSTANTE)
    TABULIX_CASO_CARREGA(LOCAL)
    TABULIX_CASO_CARREGA(ELEMENTO)
    TABULIX_CASO_CARREGA(INTEIRO_LOCAL)
    TABULIX_CASO_CARREGA(INTEIRO_ELEMENTO)
    TABULIX_CASO_CARREGA(INTEIRO_EXPRESSAO)
#undef TABULIX_CASO_CARREGA
    // Loaded a word lower, over the low word of the integer's real under
    // it, then moved up over its first count: that low word put back.
#define TABULIX_CASO_CARREGA_SOB(forma)                                                 \
    CASO_PASSO(CARREGA_##forma##_SOB) {                                                 \
        const int32_t baixa = topo[0];                                                  \
        if (!q.carrega<FormaReal::forma>(passo->operando, topo)) return false;          \
        copia(topo + 1, topo);                                                          \
        topo[0] = baixa;                                                                \
        casas = CASAS_DESCONHECIDAS;                                                    \
        PROXIMO();                                                                      \
    }
    TABULIX_CASO_CARREGA_SOB(ELEMENTO)
    TABULIX_CASO_CARREGA_SOB(INTEIRO_ELEMENTO)
#undef TABULIX_CASO_CARREGA_SOB
    // The integer's word at topo[1], its expression's words over it.
    CASO_PASSO(EMPILHA_INTEIRO) {
        const auto base = static_cast<int32_t>(topo - q.mem);
        if (executaPassosInteiros(q.passosInteiros + passo->operando.variavel, q.mem, q.tam, q.inicioDados, base,
                                  q.fp, q.heap) == FALHA_PASSOS)
            return false;
        casas = CASAS_DESCONHECIDAS;
        PROXIMO();
    }
    // The real on top (the same value: its conversion stays known) moved
    // up over the integer's real.
    CASO_PASSO(CONVERTE_SOB) {
        const int32_t inteiro = topo[-2];
        copia(topo, topo - 1);
        separa(static_cast<double>(inteiro), topo - 2);
        PROXIMO();
    }
    // The operand on the stack: x's words under y's. Any other: loaded over
    // the words above the real on top.
#define TABULIX_CASO_OPERA(forma, operacao)                                                              \
    CASO_PASSO(OPERA_##forma##_##operacao) {                                                             \
        int32_t* const x = FormaReal::forma == FormaReal::PILHA ? topo - 3 : topo - 1;                   \
        if constexpr (FormaReal::forma != FormaReal::PILHA) {                                            \
            if (!q.carrega<FormaReal::forma>(passo->operando, x + 2)) return false;                      \
        }                                                                                                \
        if (!opera<OperacaoReal::operacao, FormaReal::forma>(x, casas)) return false;                    \
        PROXIMO();                                                                                       \
    }
#define TABULIX_CASOS_OPERA(forma)                                                                      \
    TABULIX_CASO_OPERA(forma, SOMA) TABULIX_CASO_OPERA(forma, SUBTRACAO)                                 \
    TABULIX_CASO_OPERA(forma, MULTIPLICACAO) TABULIX_CASO_OPERA(forma, DIVISAO)
    TABULIX_CASOS_OPERA(PILHA)
    TABULIX_CASOS_OPERA(CONSTANTE)
    TABULIX_CASOS_OPERA(LOCAL)
    TABULIX_CASOS_OPERA(ELEMENTO)
    TABULIX_CASOS_OPERA(INTEIRO_LOCAL)
    TABULIX_CASOS_OPERA(INTEIRO_ELEMENTO)
    TABULIX_CASOS_OPERA(INTEIRO_EXPRESSAO)
#undef TABULIX_CASOS_OPERA
#undef TABULIX_CASO_OPERA
    // As the reference steps: the sign bit of the high word turned; |x|
    // (of -0.0 too; not a number stays as it is).
    CASO_PASSO(OPOSTO) {
        topo[-1] = static_cast<int32_t>(static_cast<uint32_t>(topo[-1]) ^ (uint32_t{1} << 31));
        casas = CASAS_DESCONHECIDAS;
        PROXIMO();
    }
    CASO_PASSO(ABSOLUTO) {
        const double argumento = junta(topo - 1);
        if (argumento < 0.0 || (argumento == 0.0 && std::signbit(argumento))) separa(-argumento, topo - 1);
        casas = CASAS_DESCONHECIDAS;
        PROXIMO();
    }
    // The functions of the reference step, on the real on top; the root of
    // a negative and ln of 0.0 or of a negative stop the run in the reference step.
#define TABULIX_CASO_FUNCAO(nome, instrucao)                                                          \
    CASO_PASSO(nome) {                                                                                \
        const std::optional<double> valor = funcaoDeReal(CodigoInstrucao::instrucao, junta(topo - 1)); \
        if (!valor) return false;                                                                     \
        separa(*valor, topo - 1);                                                                     \
        casas = CASAS_DESCONHECIDAS;                                                                  \
        PROXIMO();                                                                                    \
    }
    TABULIX_CASO_FUNCAO(RAIZ, SQRT)
    TABULIX_CASO_FUNCAO(QUADRADO, SQR)
    TABULIX_CASO_FUNCAO(SENO, SIN)
    TABULIX_CASO_FUNCAO(COSSENO, COS)
    TABULIX_CASO_FUNCAO(ARCO_TANGENTE, ARCTAN)
    TABULIX_CASO_FUNCAO(EXPONENCIAL, EXP)
    TABULIX_CASO_FUNCAO(LOGARITMO, LN)
    TABULIX_CASO_FUNCAO(FRACAO, FRAC)
#undef TABULIX_CASO_FUNCAO
    CASO_PASSO(ATRIBUI) {
        // ASSIGN 2, the last step: the address under the real.
        const int32_t destino = acima[1];
        if (passo + 1 != passos + quantidade) return false;
        if (!TABULIX_NA_AREA_DADOS(destino, int64_t{destino} + 2, inicioDados, tam)) return false;
        copia(mem + destino, acima + 2);
        return true;
    }
    // A condition's last step: x rel y of the two reals on top, as the
    // reference compares them (reals far apart by their own order, here),
    // its word (NOT applied) over x's first.
#define TABULIX_CASO_COMPARA(nome, regra, relacao)                                         \
    CASO_PASSO(COMPARA_##nome) {                                                          \
        if (passo + 1 != passos + quantidade) return false;                               \
        int32_t* const x = topo - 3;                                                      \
        const int ordem = ordemDireta(junta(x), junta(x + 2));                            \
        const bool vale = ordem != 0 ? ordem relacao 0 : regra(x[1], x[0], x[3], x[2]);    \
        x[0] = vale != passo->nega ? 1 : 0;                                               \
        return true;                                                                      \
    }
    TABULIX_CASO_COMPARA(IGUAL, igualReal, ==)
    TABULIX_CASO_COMPARA(MENOR, menorReal, <)
    TABULIX_CASO_COMPARA(MENOR_IGUAL, menorIgualReal, <=)
    TABULIX_CASO_COMPARA(MAIOR, maiorReal, >)
    TABULIX_CASO_COMPARA(MAIOR_IGUAL, maiorIgualReal, >=)
#undef TABULIX_CASO_COMPARA
    TABULIX_FIM_PASSOS()
#undef PROXIMO
#undef CASO_PASSO
#undef TABULIX_PASSOS_REAIS
}

}  // namespace tabulix
