// A real assignment statement, or a comparison of two real expressions
// that a branch tests, as one operation of the fast form.
//
// `v := e` and `a[i] := e`, with e built of real constants, real variables
// (of the running frame or of those around it), elements of real arrays of
// one or two indexes, each a variable or a constant (`a[i]`, `a[i + 1]`,
// `a[3]`, `m[i, j - 1]`), fields of
// records and of their elements (`r.x`, `a[i].x`), integers made real, the
// four operations, the sign, sqrt, abs, sqr, sin, cos, arctan, exp, ln and
// frac, is a straight line of stack
// code: the compiler's VAR, REALCONST, VAL 2, INDEX, CALCPOSVET, FIELD,
// ADDREAL... and ASSIGN 2. The
// operation runs it as a list of steps (PassoReal) that keep the stack
// layout of that code: each step knows, from the translation, how many words
// lie above sp before it, and writes the words its instructions would
// write there, so the words left above sp are the reference's. A step that
// loads an operand and the arithmetic that uses it are one step.
//
// Nothing but words above sp is written before the last step stores the
// variable: when a check fails (an index out of range, a divisor 0, the root
// of a negative, an address outside the memory), the statement's first
// instruction runs through the reference step, which writes those same words
// again on its way to the error.
//
// A condition `e1 rel e2 [NOT] [LINHA n] DO t` (rel one of EQUALREAL ..
// BIGEQUALREAL) is the same line of code with no variable assigned: its
// steps leave the comparison's word (NOT applied) at sp + 1, where DO pops
// it.
#pragma once

#include "vm/TraducaoRapidaInteiros.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tabulix {

// Where a real operand's two words come from.
enum class FormaReal : uint8_t {
    PILHA,      // already on the stack
    CONSTANTE,  // REALCONST baixa alta, or CONST k made real (k's real words)
    LOCAL,      // VAR niveis variavel, [FIELD campo], VAL 2
    ELEMENTO,   // VAR niveis variavel, then for each index VAR niveis indice VAL 1 | CONST indice,
                // [CONST c ADD|SUBTRACT], INDEX minimo maximo; then CALCPOSVET dimensoes tamanho, [FIELD campo],
                // VAL 2 (or no VAL: the element's address)
    INTEIRO_LOCAL,      // an integer made real: VAR niveis variavel, [FIELD campo], VAL 1
    INTEIRO_ELEMENTO,   // an integer element made real: as ELEMENTO, with VAL 1
    INTEIRO_EXPRESSAO,  // an integer expression made real, run by its integer steps
};
// (An integer or an integer expression is made real by CASTINTTOREAL: on
// top, right after it, or under the real that follows it. Either way the
// words left are the integer's real under that real's.)

// One index of an element.
struct IndiceReal {
    int32_t indice = 0;           // the index variable's offset from its frame, or the index itself
    bool constante = false;       // CONST indice in place of VAR niveis indice, VAL 1
    uint8_t niveis = 0;           // the index variable's frame: that many static links up from fp
    int32_t ajuste = 0;           // added to the index (c, or -c for SUBTRACT)
    int32_t minimo = 0, maximo = 0;  // the range
};

// The indexes an element of the real statements takes.
constexpr int MAXIMO_INDICES_REAIS = 2;

struct OperandoReal {
    FormaReal forma = FormaReal::PILHA;
    int32_t alta = 0, baixa = 0;  // CONSTANTE: the real's words
    int32_t variavel = 0;         // the others: the variable's (the array's) offset from its frame;
                                  // INTEIRO_EXPRESSAO: its first integer step
    uint8_t niveis = 0;           // the variable's frame: that many static links up from fp
    uint8_t dimensoes = 0;        // the elements: their indexes, first to last
    IndiceReal indices[MAXIMO_INDICES_REAIS] = {};
    int32_t tamanho = 0;          // the elements: the element's words
    bool registro = false;        // a FIELD campo after the variable's (the element's) address
    int32_t campo = 0;
};

// The four operations, as ADDREAL, SUBTRACTREAL, MULTIPLYREAL and DIVREAL.
enum class OperacaoReal : uint8_t { SOMA, SUBTRACAO, MULTIPLICACAO, DIVISAO };

// ENDERECO       the assigned local's address (first step)
// ENDERECO_ELEMENTO the assigned element's address (first step)
// CARREGA_*      a real operand pushed, of the form the name gives
// OPERA_f_o      the operation o on the real under the top and the operand of
//                the form f (PILHA: the real on top)
// CARREGA_*_SOB  an element (an integer element made real) pushed over an
//                integer made real under it: its words a word lower, as
//                they lie before that conversion moves its real up
// EMPILHA_INTEIRO an integer expression's word pushed, to be made real
//                by CONVERTE_SOB once a real expression lies over it
// CONVERTE_SOB   CASTINTTOREAL of the integer under the real on top: the
//                integer's real in its place, the real moved up a word
// RAIZ           sqrt of the real on top
// OPOSTO, ABSOLUTO, QUADRADO  MINUSREAL, abs and sqr of the real on top
// SENO .. FRACAO sin, cos, arctan, exp, ln and frac of the real on top
// ATRIBUI        ASSIGN 2 (last step)
// COMPARA_r      the comparison r of the two reals on top, as EQUALREAL ..
//                BIGEQUALREAL (last step of a condition; `nega` applies NOT)
// The operand's form and the operation are in the kind so that the fast loop
// tells them apart in the same jump as the step. The operations of one form
// follow each other in OperacaoReal's order (see passoOpera).
enum class TipoPassoReal : uint8_t {
    ENDERECO, ENDERECO_ELEMENTO,
    CARREGA_CONSTANTE, CARREGA_LOCAL, CARREGA_ELEMENTO,
    OPERA_PILHA_SOMA, OPERA_PILHA_SUBTRACAO, OPERA_PILHA_MULTIPLICACAO, OPERA_PILHA_DIVISAO,
    OPERA_CONSTANTE_SOMA, OPERA_CONSTANTE_SUBTRACAO, OPERA_CONSTANTE_MULTIPLICACAO, OPERA_CONSTANTE_DIVISAO,
    OPERA_LOCAL_SOMA, OPERA_LOCAL_SUBTRACAO, OPERA_LOCAL_MULTIPLICACAO, OPERA_LOCAL_DIVISAO,
    OPERA_ELEMENTO_SOMA, OPERA_ELEMENTO_SUBTRACAO, OPERA_ELEMENTO_MULTIPLICACAO, OPERA_ELEMENTO_DIVISAO,
    OPERA_INTEIRO_LOCAL_SOMA, OPERA_INTEIRO_LOCAL_SUBTRACAO, OPERA_INTEIRO_LOCAL_MULTIPLICACAO,
    OPERA_INTEIRO_LOCAL_DIVISAO,
    OPERA_INTEIRO_ELEMENTO_SOMA, OPERA_INTEIRO_ELEMENTO_SUBTRACAO, OPERA_INTEIRO_ELEMENTO_MULTIPLICACAO,
    OPERA_INTEIRO_ELEMENTO_DIVISAO,
    OPERA_INTEIRO_EXPRESSAO_SOMA, OPERA_INTEIRO_EXPRESSAO_SUBTRACAO, OPERA_INTEIRO_EXPRESSAO_MULTIPLICACAO,
    OPERA_INTEIRO_EXPRESSAO_DIVISAO,
    CARREGA_INTEIRO_LOCAL, CARREGA_INTEIRO_ELEMENTO, CARREGA_INTEIRO_EXPRESSAO,
    CARREGA_ELEMENTO_SOB, CARREGA_INTEIRO_ELEMENTO_SOB, EMPILHA_INTEIRO, CONVERTE_SOB,
    RAIZ, OPOSTO, ABSOLUTO, QUADRADO, SENO, COSSENO, ARCO_TANGENTE, EXPONENCIAL, LOGARITMO, FRACAO, ATRIBUI,
    COMPARA_IGUAL, COMPARA_MENOR, COMPARA_MENOR_IGUAL, COMPARA_MAIOR, COMPARA_MAIOR_IGUAL,
};

// The step of operacao with an operand of that form.
constexpr TipoPassoReal passoOpera(FormaReal forma, OperacaoReal operacao) {
    return static_cast<TipoPassoReal>(static_cast<int>(TipoPassoReal::OPERA_PILHA_SOMA) +
                                      4 * static_cast<int>(forma) + static_cast<int>(operacao));
}
static_assert(passoOpera(FormaReal::ELEMENTO, OperacaoReal::DIVISAO) == TipoPassoReal::OPERA_ELEMENTO_DIVISAO);
static_assert(passoOpera(FormaReal::LOCAL, OperacaoReal::SUBTRACAO) == TipoPassoReal::OPERA_LOCAL_SUBTRACAO);
static_assert(passoOpera(FormaReal::INTEIRO_EXPRESSAO, OperacaoReal::DIVISAO) ==
              TipoPassoReal::OPERA_INTEIRO_EXPRESSAO_DIVISAO);

struct PassoReal {
    TipoPassoReal tipo = TipoPassoReal::RAIZ;
    bool nega = false;   // COMPARA_r: a NOT follows the comparison
    int32_t altura = 0;  // the words above sp before the step
    OperandoReal operando;
};

// A statement recognised: its steps passos[primeiro .. primeiro + quantidade)
// and the pc after its ASSIGN 2 (a condition: after its comparison, where
// the branch's tail begins). (The words above sp it writes are its
// instructions' reach, from the instruction table.)
struct ExpressaoReal {
    int32_t primeiro = 0;
    int32_t quantidade = 0;
    size_t fim = 0;
};

// The statement that starts at pc, its steps appended to passos (and those
// of its integer expressions to passosInteiros); nothing (and both as they
// were) when the code there is not one. Neither it nor the condition below
// reaches past the statement's end (terminaComando): a statement is one
// only when the first end from pc is its ASSIGN 2, a condition only when a
// real comparison (comparacaoReal) comes before that end.
std::optional<ExpressaoReal> reconheceExpressaoReal(std::span<const int32_t> codigo, size_t pc,
                                                    std::vector<PassoReal>& passos,
                                                    std::vector<PassoInteiro>& passosInteiros);

// The same for the two real expressions from pc up to the comparison of
// them, whose step is the last.
std::optional<ExpressaoReal> reconheceCondicaoReal(std::span<const int32_t> codigo, size_t pc,
                                                   std::vector<PassoReal>& passos,
                                                   std::vector<PassoInteiro>& passosInteiros);

// EQUALREAL .. BIGEQUALREAL.
bool comparacaoReal(int32_t codigo);

}  // namespace tabulix
