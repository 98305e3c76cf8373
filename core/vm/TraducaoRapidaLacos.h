// A `while` loop of the fast form run pass after pass in one call
// (LACO_ENQUANTO, see TraducaoRapida.h): its steps as the translation finds
// them, and as the fast loop decodes them for a frame (ExecucaoRapida.cpp).
#pragma once

#include "vm/OperandosRapidos.h"
#include "vm/TraducaoRapidaInteiros.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tabulix {

struct EloComparacao;

// What lacoEnquanto's steps run, by the operation's kind and its operator or
// operands' forms, each operand decoded to a pointer to its word.
//
// The kinds of step whose comparison is fixed per handler, by comparison
// (COMPARADO_o), or read from the step's mascara (COMPARADO_MASCARA): a
// DESVIO of no NOT, a repeat's closing DESVIO of no NOT (its way back
// straight to the first step, looking at the external requests first), a
// while's GOTO joined to the DESVIO of no NOT it goes back to (the GOTO
// looks at the requests, then the DESVIO runs), a DESVIO_CURTO, an
// ELEMENTO_DESVIO alone or combined by AND or OR with the word under it, an
// ELEMENTO alone whose array lies in the heap, reached by its pages, and the
// ELEMENTO_MATRIZ and ELEMENTO_INDIRETO below (_PAGINAS: an array of theirs
// in the heap).
#define TABULIX_ACOES_COMPARADAS(X, ...) \
    X(DESVIO __VA_OPT__(, ) __VA_ARGS__) \
    X(REPITA __VA_OPT__(, ) __VA_ARGS__) \
    X(ENQUANTO __VA_OPT__(, ) __VA_ARGS__) \
    X(CURTO __VA_OPT__(, ) __VA_ARGS__) \
    X(ELEMENTO __VA_OPT__(, ) __VA_ARGS__) \
    X(ELEMENTO_E __VA_OPT__(, ) __VA_ARGS__) \
    X(ELEMENTO_OU __VA_OPT__(, ) __VA_ARGS__) \
    X(ELEMENTO_PAGINAS __VA_OPT__(, ) __VA_ARGS__) \
    X(ELEMENTO_MATRIZ __VA_OPT__(, ) __VA_ARGS__)  \
    X(ELEMENTO_MATRIZ_PAGINAS __VA_OPT__(, ) __VA_ARGS__) \
    X(ELEMENTO_INDIRETO __VA_OPT__(, ) __VA_ARGS__) \
    X(ELEMENTO_INDIRETO_PAGINAS __VA_OPT__(, ) __VA_ARGS__)
//   SALTO                 the GOTO
//   SALTO_ADIANTE         a forward GOTO inside the loop, or out of it
//   PASSO_PARA            a FOR loop's step, which closes it
//   ELEMENTOS             an ELEMENTOS_DESVIO: two elements compared, and the branch
//   BINARIA_ESQUERDA      x := (b op c) op2 t
//   DESVIO_GERAL          a DESVIO of another operator, or with a NOT
//   ELEMENTO_VALOR        an ELEMENTO_DESVIO that tests the element's word itself (a field's, mascara
//                         words in) [NOT applied]
//   ELEMENTO_MATRIZ       a DESVIO_INTEIRO comparing an element of two local indexes (the first in
//                         elemento, the second in valor) with b
//   ELEMENTO_INDIRETO     a DESVIO_INTEIRO comparing x[h[j]] with b, j a local (h in valor, x in
//                         elemento)
//   ATRIBUI               x := b
//   SOMA, SUBTRAI         x := b + c, x := b - c
//   BINARIA               x := b op c, another operator
//   INCREMENTA[_QUANTIA]  inc(x) / dec(x), with no amount or with one
//   COPIA_LOCAL[_ELEMENTO]   an ATRIBUI_ELEMENTO of a local from a local or a constant (an element)
//   COPIA_ELEMENTO[S]     ... of an element from a local or a constant (an element)
//   ACUMULA[_MATRIZ]      an EXPRESSAO_INTEIRA x := b op e of the shape acumulaPassos names, e
//                         an element of one index (of two: the second in valor)
//   ACUMULA_INDIRETO      the same, e x[h[j]] (h in valor, x in elemento); those two of static
//                         arrays only
//   PASSOS                an EXPRESSAO_INTEIRA: its steps
//   DESVIO_PASSOS         a DESVIO_INTEIRO: its steps, then the branch
//   DESVIO_BINARIO        a DESVIO_BINARIO: a op b compared with c, and the branch
//   ENCADEADO             a DESVIO_ENCADEADO: its links (elos) compared, and the branch
//   DESVIO_RECIPROCO      the same for a div or mod by a constant from 2 on
//   BINARIA_RECIPROCA     x := b div|mod c, c a constant from 2 on
//   BINARIA2              x := b op2 (c op t), t in c
//   BINARIA2_RECIPROCA    the same, op div or mod and t a constant from 2 on
#define TABULIX_ACAO_COMPARADA(o, acao, X) X(acao##_##o)
#define TABULIX_ACOES_POR_COMPARACAO(acao, X) \
    X(acao##_MASCARA) TABULIX_COMPARACOES_RAPIDAS(TABULIX_ACAO_COMPARADA, acao, X)
#define TABULIX_ACOES_ENQUANTO(X)                                                                        \
    X(SALTO) X(PASSO_PARA) X(ELEMENTOS) X(SALTO_ADIANTE) X(BINARIA_ESQUERDA) X(DESVIO_GERAL) X(ATRIBUI) X(SOMA) X(SUBTRAI) X(BINARIA) X(INCREMENTA) X(INCREMENTA_QUANTIA) \
    X(COPIA_LOCAL) X(COPIA_LOCAL_ELEMENTO) X(COPIA_ELEMENTO) X(COPIA_ELEMENTOS) X(ACUMULA) X(ACUMULA_MATRIZ) X(ACUMULA_INDIRETO) X(PASSOS) X(DESVIO_PASSOS) \
    X(ELEMENTO_VALOR) \
    TABULIX_ACOES_COMPARADAS(TABULIX_ACOES_POR_COMPARACAO, X) X(DESVIO_BINARIO) X(DESVIO_RECIPROCO) X(BINARIA_RECIPROCA) X(ENCADEADO) \
    X(BINARIA2) X(BINARIA2_RECIPROCA)
enum class AcaoEnquanto : uint8_t {
#define TABULIX_ACAO(nome) nome,
    TABULIX_ACOES_ENQUANTO(TABULIX_ACAO)
#undef TABULIX_ACAO
};

// An element of an array by a local index: of this frame, or reached
// through a word read when the loop was entered (a `var` parameter, a
// pointer, the enclosing frame's link), which must still hold what it held
// then: `guarda` points to that word (or to `esperado` itself).
struct ElementoEnquanto {
    const int32_t* indice = nullptr;
    int32_t* base = nullptr;
    int32_t enderecoBase = 0;
    int32_t origem = 0;
    uint32_t ultimo = 0;  // the last linear index
    int32_t tamanho = 0;
    int32_t contagem = 0;
    const int32_t* guarda = &esperado;
    int32_t esperado = 0;
    // An array in the heap: no base, its words in the host words of the
    // pages of its range, the first of them `primeira` words into the first.
    int32_t* const* paginas = nullptr;
    int32_t primeira = 0;
};

// A step decoded for a run of the loop from one frame: where its words lie.
struct PassoLaco {
    const void* rotulo = nullptr;  // its handler in lacoEnquanto, by acao
    AcaoEnquanto acao = AcaoEnquanto::SALTO;
    OperadorRapido operador = OperadorRapido::ADD;
    OperadorRapido operador2 = OperadorRapido::ADD;
    bool nega = false;
    int32_t mascara = 0;
    int32_t linha = -1;     // the line the step leaves; a DESVIO_PASSOS's is in linhaOperacao
    int32_t linhaOperacao = -1;
    int32_t operacao = 0;  // its index
    const PassoInteiro* passosInteiros = nullptr;  // PASSOS, DESVIO_PASSOS: the first step
    const EloComparacao* elos = nullptr;           // ENCADEADO: the first link
    int32_t* acima = nullptr;  // acima[1] is the first word above sp before the step
    const int32_t* a = nullptr;
    const int32_t* b = nullptr;
    const int32_t* c = nullptr;
    int32_t* destino = nullptr;
    int32_t enderecoDestino = 0;
    int32_t saidaX = 0, saidaY = 0, saidaZ = 0;  // a DESVIO_CURTO's words and sp's move on its way out
    ElementoEnquanto elemento, valor;
    uint64_t reciproco = 0;  // DESVIO_RECIPROCO, BINARIA_RECIPROCA: the divisor's (DivisaoConstante.h)
    const PassoLaco* proximo[2] = {nullptr, nullptr};
    int32_t saida[2] = {-1, -1};
};

// A LACO_ENQUANTO's pass as steps, each one operation of the loop: where it
// lies, the words above sp before it (from the loop's sp, which the pass
// leaves as it found it), and where each of its two ways goes (seguinte, and
// alvo for a branch): the step run next, or -1 when the way leaves the loop
// at the operation in saida. The last step is the GOTO (a FOR loop's step),
// which goes back to the first.
struct PassoEnquanto {
    int32_t operacao = 0;
    int32_t altura = 0;
    int8_t passo[2] = {-1, -1};
    int32_t saida[2] = {-1, -1};
};

struct LacoEnquanto {
    static constexpr size_t MAXIMO_PASSOS = 12;
    PassoEnquanto passos[MAXIMO_PASSOS];
    int32_t quantidade = 0;
    // The steps as lacoEnquanto last decoded them, kept while the loop runs
    // again from the same frame and sp over the same memory: a loop entered
    // once per pass of an outer one decodes them once.
    struct Decodificado {
        PassoLaco passos[MAXIMO_PASSOS];
        // The pages a heap array's elemento (0) or valor (1) points to, by step.
        std::vector<int32_t*> paginas[MAXIMO_PASSOS][2];
        const int32_t* memoria = nullptr;
        int64_t tamanho = 0;
        int32_t topo = 0;
        int32_t fp = 0;
        // An element was reached through a word of the memory (its guard):
        // the next entry decodes again when one of those words changed.
        bool lido = false;
        // An array lies in the heap, whose blocks may be released between
        // two entries: the next entry decodes again.
        bool comPaginas = false;
    };
    mutable Decodificado decodificado;
};

}  // namespace tabulix
