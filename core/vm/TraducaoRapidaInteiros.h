// An integer statement or condition as one operation of the fast form.
//
// `x := e` (x a variable or an array element) and the condition of a
// branch, `e [NOT] [LINHA n] DO t`, with e built of integer constants,
// variables of this frame or of an enclosing one, array elements and the
// integer operators, are a straight line of stack code (but for the jumps of
// a short-circuit condition, which go forward inside it). The operation runs
// it as a list of steps (PassoInteiro) that keep the stack layout of that
// code: each step knows, from the translation, how many words lie above sp
// before it, and writes the words its instructions would write there, so the
// words left above sp are the reference's. A step that loads an operand and
// the operator that uses it are one step; so are an element's address, its
// indexes' checks and its load when its indexes are variables or constants
// (± a constant).
//
// Nothing but words above sp is written before the last step stores the
// variable: when a check fails (an index out of its range, a divisor 0, an
// address outside the memory or in the code), the group's first instruction
// runs through the reference step, which writes those same words again on
// its way to the error.
#pragma once

#include "vm/OperandosRapidos.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tabulix {

// The forms of a value operand a step loads (or uses with its operator):
//   PILHA      already on the stack (only with an operator)
//   CONSTANTE  CONST valor
//   VARIAVEL   VAR 0 valor, VAL 1
//   NIVEL      VAR niveis valor, VAL 1 (niveis >= 1 static links up)
//   VETOR      VAR k valor, an index, CALCPOSVET 1 tamanho, VAL 1: an element
//   MATRIZ     the same with two indexes and CALCPOSVET 2 tamanho
//   CAMPO      a VETOR with FIELD campo before its VAL 1: a field of an
//              element of records
//   APONTADA   a word reached through an access path other than VAR k d
//              alone (see AcessoPasso), then VAL 1: a `var` parameter, a
//              record's field, a pointer's record's field
//   INDIRETO   VAR k x, a VETOR h[j] (not `geral`), INDEX, CALCPOSVET 1 1,
//              VAL 1: x[h[j]], both arrays at VAR k d, x's elements of one
//              word; only in a statement, joined from the steps of its parts
//              (juntaPassos). The step's element is h[j]; x's VAR k d is
//              indices[1].valor and its INDEX's range minimo .. maximo.
// A VETOR, MATRIZ or CAMPO's array is reached through an access path too.
#define TABULIX_FORMAS_PASSO_INTEIRO(X, ...) \
    X(PILHA __VA_OPT__(, ) __VA_ARGS__)      \
    X(CONSTANTE __VA_OPT__(, ) __VA_ARGS__)  \
    X(VARIAVEL __VA_OPT__(, ) __VA_ARGS__)   \
    X(NIVEL __VA_OPT__(, ) __VA_ARGS__)      \
    X(VETOR __VA_OPT__(, ) __VA_ARGS__)      \
    X(MATRIZ __VA_OPT__(, ) __VA_ARGS__)     \
    X(CAMPO __VA_OPT__(, ) __VA_ARGS__)      \
    X(APONTADA __VA_OPT__(, ) __VA_ARGS__)   \
    X(INDIRETO __VA_OPT__(, ) __VA_ARGS__)

enum class FormaPassoInteiro : uint8_t {
#define TABULIX_FORMA_PASSO(nome) nome,
    TABULIX_FORMAS_PASSO_INTEIRO(TABULIX_FORMA_PASSO)
#undef TABULIX_FORMA_PASSO
};

// The steps:
//   ENDERECO           VAR k d, or another access path (AcessoPasso): the
//                      address it reaches pushed
//   ENDERECO_ELEMENTO  an element's address pushed, with its indexes' words
//   CARREGA_f          a value operand of form f pushed
//   OPERA_f_o          the operator o on the word on top and an operand of
//                      form f (PILHA: the two words on top)
//   UNARIA             MINUS, NOT_INT, PRED, SUCC or ODD on the top word
//                      (the instruction's code in valor)
//   NEGA               NOT on the top word
//   NEGA_CURTO         a NEGA and the CURTO right after it (`not x and ...`)
//   NEGA_E             a NEGA and the OPERA_PILHA_AND right after it (`... and not x`)
//   INDICE             INDEX minimo maximo on the word on top
//   DESLOCA            FIELD valor on the address on top (a string's
//                      characters reached through a pointer: p^[i] := c)
//   POSICAO            CALCPOSVET valor tamanho [VAL 1 when dimensoes is 1]
//   INDICE_POSICAO     an INDICE and the POSICAO of one index right after it:
//                      the index on top, the array's address under it
//   DUPLICA            CLONE valor
//   SALTA              DO inside a condition: the word on top popped, and
//                      when it is not 1 the steps go on at step `destino`
//   CURTO              CLONE 1 and a SALTA: the word on top copied above it,
//                      then the SALTA of the copy (and/or evaluated short)
//   LINHA              LINHA valor before the condition's DO
//   ATRIBUI            ASSIGN 1, a statement's last step
//   ATRIBUI_VARIAVEL   the same for the variable VAR niveis valor, whose address
//                      (at sp + 1) is then written: the statement has no
//                      ENDERECO step (nothing reads that word before)
//   CONDICAO           a condition's last step: its value lies at sp + 1
//   ATRIBUI_SEGUE, ATRIBUI_VARIAVEL_SEGUE
//                      an ATRIBUI, an ATRIBUI_VARIAVEL that ends a statement
//                      followed by the next one's steps (juntaSequencias)
// The operand's form and the operator are in the kind, so that the fast loop
// tells them apart in the same jump as the step (see passoOperaInteiro).
#define TABULIX_PASSO_OPERA(forma, X) TABULIX_OPERADORES_RAPIDOS(X, forma)
#define TABULIX_PASSOS_INTEIROS(X, XO)                                                           \
    X(ENDERECO) X(ENDERECO_ELEMENTO) X(CARREGA_CONSTANTE) X(CARREGA_VARIAVEL) X(CARREGA_NIVEL)    \
    X(CARREGA_VETOR) X(CARREGA_MATRIZ) X(CARREGA_CAMPO) X(CARREGA_APONTADA) X(CARREGA_INDIRETO) TABULIX_FORMAS_PASSO_INTEIRO(TABULIX_PASSO_OPERA, XO) X(UNARIA) X(NEGA) X(NEGA_CURTO) X(NEGA_E) X(INDICE) X(DESLOCA) \
    X(POSICAO) X(INDICE_POSICAO) X(DUPLICA) X(SALTA) X(CURTO) X(LINHA) X(ATRIBUI) X(ATRIBUI_VARIAVEL) X(CONDICAO) \
    X(ATRIBUI_SEGUE) X(ATRIBUI_VARIAVEL_SEGUE)

enum class TipoPassoInteiro : uint8_t {
#define TABULIX_PASSO(nome) nome,
#define TABULIX_PASSO_OPERADOR(o, forma) OPERA_##forma##_##o,
    TABULIX_PASSOS_INTEIROS(TABULIX_PASSO, TABULIX_PASSO_OPERADOR)
#undef TABULIX_PASSO_OPERADOR
#undef TABULIX_PASSO
};

// A step that may go on at its `destino` (relative to the group's first).
constexpr bool saltaAoDestino(TipoPassoInteiro tipo) {
    return tipo == TipoPassoInteiro::SALTA || tipo == TipoPassoInteiro::CURTO || tipo == TipoPassoInteiro::NEGA_CURTO;
}

// The step of operator o with an operand of that form.
constexpr TipoPassoInteiro passoOperaInteiro(FormaPassoInteiro forma, OperadorRapido o) {
    constexpr int operadores = static_cast<int>(OperadorRapido::BIGEQUAL) + 1;
    return static_cast<TipoPassoInteiro>(static_cast<int>(TipoPassoInteiro::OPERA_PILHA_ADD) +
                                         operadores * static_cast<int>(forma) + static_cast<int>(o));
}
static_assert(passoOperaInteiro(FormaPassoInteiro::INDIRETO, OperadorRapido::BIGEQUAL) ==
              TipoPassoInteiro::OPERA_INDIRETO_BIGEQUAL);
static_assert(passoOperaInteiro(FormaPassoInteiro::VARIAVEL, OperadorRapido::MOD) ==
              TipoPassoInteiro::OPERA_VARIAVEL_MOD);

// The operator of an OPERA step with an operand of that form; none for any other step.
constexpr std::optional<OperadorRapido> operadorDoPasso(TipoPassoInteiro tipo, FormaPassoInteiro forma) {
    const int k = static_cast<int>(tipo) - static_cast<int>(passoOperaInteiro(forma, OperadorRapido::ADD));
    if (k < 0 || k > static_cast<int>(OperadorRapido::BIGEQUAL)) return std::nullopt;
    return static_cast<OperadorRapido>(k);
}

// An element's index: a value (CONSTANTE, LOCAL or NIVEL) [plus or minus a
// variable's, `segundo`, when sinal is 1 or -1], plus ajuste (a CONST c ADD,
// or -c for SUBTRACT), checked against minimo .. maximo, whose count of
// values is contagem.
struct IndicePasso {
    OperandoRapido valor;
    OperandoRapido segundo;
    int8_t sinal = 0;
    int32_t ajuste = 0;
    int32_t minimo = 0, maximo = 0;
    int32_t contagem = 0;
};

// How a variable (an array, a record) is reached from VAR niveis valor:
//   DIRETO      VAR niveis valor: that address
//   PARAMETRO   VARPARAM niveis valor: the address the word there holds
//   PONTEIRO    VAR niveis valor VAL 1: the same, the pointer's value
// then, with comCampoBase, FIELD deslocamentoBase: the field of the record
// there (nil stops the run; a heap record's words go down).
enum class AcessoPasso : uint8_t { DIRETO, PARAMETRO, PONTEIRO };

struct PassoInteiro {
    TipoPassoInteiro tipo = TipoPassoInteiro::CONDICAO;
    uint8_t niveis = 0;     // the variable's (the array's) static links
    uint8_t dimensoes = 0;  // an element's indexes (1 or 2); POSICAO: 1 when it loads the word
    AcessoPasso acesso = AcessoPasso::DIRETO;  // how VAR niveis valor reaches the variable
    bool comCampoBase = false;                  // a FIELD deslocamentoBase after that
    // An element reached otherwise than through VAR k d alone, or by an
    // index of two variables: the general path of its load.
    bool geral = false;
    // Of those, an element of an array a `var` parameter reaches (VARPARAM,
    // then maybe FIELD) by indexes of one variable each: while that array is
    // a static one, a path of fewer tests than the general one.
    bool parametro = false;
    int32_t deslocamentoBase = 0;
    int32_t altura = 0;     // the words above sp before the step
    int32_t valor = 0;      // a constant, a variable's (an array's) offset, a count, a line
    int32_t tamanho = 0;    // an element's words (CALCPOSVET's second operand)
    int32_t minimo = 0, maximo = 0;  // INDICE's range
    int32_t destino = 0;    // SALTA, CURTO: the step it goes on at
    int32_t campo = 0;      // an element's field offset (a FIELD after its CALCPOSVET; none when 0)
    IndicePasso indices[2];
    // OPERA_CONSTANTE_DIV and _MOD by a constant from 2 on: its reciprocal
    // (DivisaoConstante.h); 0 otherwise.
    uint64_t reciproco = 0;
};

// A group recognised: its steps passos[primeiro .. primeiro + quantidade),
// the pc after it and, for a condition, its DO's: target, NOT before it
// (a step of its own) and the LINHA's line (-1 when none).
struct ExpressaoInteira {
    int32_t primeiro = 0;
    int32_t quantidade = 0;
    size_t fim = 0;
    bool condicao = false;
    int32_t alvo = 0;        // the DO's target pc
    size_t pcDesvio = 0;     // the DO's pc
    // A step reaches its variable through a path other than VAR k d alone
    // (a `var` parameter, a pointer, a record's field), which no other
    // operation of the fast form reads.
    bool indireta = false;
};

// The shapes of a condition's steps that compare an element with a local
// or a constant (its comparison's step second to last, or third to last
// with a NEGA after it, then CONDICAO):
//   ELEMENTO  CARREGA_VETOR, _MATRIZ or _CAMPO of the element
//   INDIRETO  x[h[j]]: ENDERECO x, CARREGA_VETOR h[j], INDICE_POSICAO with its word
// A loop's decode turns them into a comparison of words it reads directly.
enum class ComparacaoElemento : uint8_t { NENHUMA, ELEMENTO, INDIRETO };
ComparacaoElemento comparacaoElemento(const PassoInteiro* passos, int32_t quantidade);

// The shapes of a statement's steps that copy one word, each element of
// them of one index, a local's with no second variable, and no field:
//   PARA_ELEMENTO  ENDERECO_ELEMENTO, CARREGA_VETOR, _CONSTANTE or _VARIAVEL, ATRIBUI
//   PARA_LOCAL     CARREGA_VETOR, ATRIBUI_VARIAVEL of a local
// A loop's decode copies their words directly.
enum class CopiaPassos : uint8_t { NENHUMA, PARA_ELEMENTO, PARA_LOCAL };
CopiaPassos copiaPassos(const PassoInteiro* passos, int32_t quantidade);

// The shape of a statement's steps x := b op e: CARREGA_VARIAVEL or
// _CONSTANTE b, OPERA_VETOR_o, _CAMPO_o, _MATRIZ_o or _INDIRETO_o of an
// element e whose indexes are each a local's alone (for INDIRETO, h's in
// x[h[j]]), then ATRIBUI_VARIAVEL x of a local. The form of e's step, or
// none. A loop's decode computes its word directly.
std::optional<FormaPassoInteiro> acumulaPassos(const PassoInteiro* passos, int32_t quantidade);

// The operation of an integer instruction of two operands (ADD .. BIGEQUAL).
std::optional<OperadorRapido> operadorInteiro(int32_t codigo);

// The statement or condition that starts at pc, its steps appended to
// passos; nothing (and passos as it was) when the code there is not one.
// With fimValor, the value that the code from pc leaves on the stack when
// it reaches the instruction at fimValor, as a condition's (its last step a
// CONDICAO, its value at sp + 1, `fim` fimValor and no branch).
std::optional<ExpressaoInteira> reconheceExpressaoInteira(std::span<const int32_t> codigo, size_t pc,
                                                          std::vector<PassoInteiro>& passos, size_t fimValor = 0);

}  // namespace tabulix
