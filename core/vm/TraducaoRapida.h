// The machine's fast form: the code words translated, when a run starts, into
// pre-decoded operations that ExecucaoRapida.cpp dispatches.
//
// The code words stay the program (the listing, the executable's container
// and the run-time addresses are theirs); this form is private to a run and
// can always be dropped for the reference step of Interpretador::laco.
//
// There is one operation per instruction start, in code order, so every
// instruction start stays an entry (`indiceDoPc`) and a jump lands on the
// operation that begins there. An operation may cover several instructions
// of a fall-through path (a superinstruction: compare-and-branch,
// `x := y op z`, an array element, a FOR step, a call with the callee's
// prologue...); only its last instruction may branch. `seguinte` is the
// operation after the group and `alvo` the branch target's, -1 when the
// target is no instruction start.
//
// An operation first checks everything it relies on (addresses inside the
// static memory and above the code, an index inside its range, a divisor not
// 0, room for the words it leaves on the stack); when a check fails it has
// changed nothing and its first instruction runs through the reference step,
// the only place that raises errors, grows memory and enforces the cap. A
// group commits what its instructions would leave: the variables, the words
// left above sp and the line of its last LINHA.
#pragma once

#include "vm/OperandosRapidos.h"
#include "vm/TraducaoRapidaInteiros.h"
#include "vm/TraducaoRapidaLacos.h"
#include "vm/TraducaoRapidaReais.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace tabulix {

// The kinds of operation, in the order of the fast loop's dispatch table:
//   REFERENCIA        the instruction runs through the reference step
//   LINHA             LINHA n alone
//   PARADA            a marked LINHA n: the run stops right after it
//   GOTO              GOTO t (a backward one looks at the external requests)
//   DO                [NOT] [LINHA] DO t with the condition on the stack
//   EMPILHA           a value operand a (CONST c | VAR k d VAL 1)
//   EMPILHA_ENDERECO  VAR k d
//   NEGA              NOT with no DO after it: the boolean on top negated
//   EMPILHA_VARIOS    an EMPILHA whose seguinte is another (and that one's, a third): x (2 or 3)
//                     value operands a, b [, c] pushed in one operation, the arguments of a call
//   VAL               VAL 1
//   ATRIBUI_PILHA     ASSIGN 1: the value on top, the address under it
//   ATRIBUI_OPERANDO  a value operand, then ASSIGN 1 (the address on the stack)
//   BINARIA           [a] [b] op: `pilha` operands already on the stack
//   DESVIO            [a] [b] op [NOT] [LINHA] DO t
//   ATRIBUI           VAR k d, b, ASSIGN 1
//   ATRIBUI_BINARIA   VAR k d, b, c, op, ASSIGN 1
//   ATRIBUI_BINARIA2  VAR k d, b, c, third, op, op2, ASSIGN 1: x := b op2 (c op third)
//   ATRIBUI_BINARIA_ESQUERDA VAR k d, b, c, op, third, op2, ASSIGN 1: x := (b op c) op2 third,
//                     the third's valor, forma and niveis in x, y and z
//   INCREMENTA        VAR k d, [b], INC|DEC [, GOTO t]
//   PASSO_FOR         a b EQUAL NOT DO t, VAR k d INC|DEC 0, GOTO head
//   PASSO_FOR_CABECA  a PASSO_FOR whose head is the loop's top test, a b BIGEQUAL|LESSEQUAL
//                     [LINHA] DO t, run in the same operation: operador is the head's
//                     comparison, z the body's operation, y the line the head leaves
//   ELEMENTO          VAR k d, b, [CONST c ADD|SUBTRACT], INDEX, CALCPOSVET 1 s [, VAL 1|2]
//   ELEMENTOS_DESVIO  an ELEMENTO loading one word, of a local array by a local index, whose
//                     seguinte is another such ELEMENTO whose seguinte is a DESVIO comparing
//                     the two on the stack: the three in one, reading the other two's fields
//   CHAMADA           CALLFUNC k t [with the callee's NOME_FUNCAO, FUNCTION, GOTO]; c.valor
//                     the return address; t an instruction start; a.valor the callee's
//                     name in the scope stack (registraNomes); b.valor the words from
//                     sp + 1 that the frame, the locals and the operation entered reach
//   DESVIO_ENTRADA    a copy, after the last instruction's operations, of a callee's first
//                     operation, a DESVIO of no stack operand, which only fused calls enter:
//                     they check its room with theirs (b.valor), so its handler does not
//   RETORNO_PROC      ENDPROC a (a not negative)
//   RETORNO_FUNC      ENDFUNC a w f: a result of w words (f neither string nor set, a and w
//                     not negative)
//   EMPILHA_REAL      a real operand a: REALCONST lo hi or VAR k d VAL 2
//   ARITMETICA_REAL   [a] [b] ADDREAL | SUBTRACTREAL | MULTIPLYREAL | DIVREAL: `pilha`
//                     operands already on the stack, the others real operands
//                     (a constant's high word in valor, its low one in x for a, y for b)
//   COMPARACAO_REAL   EQUALREAL | LESSREAL | LESSEQUALREAL | BIGREAL | BIGEQUALREAL (operador)
//   ATRIBUI_REAL      ASSIGN 2: the real on top, the address under it
//   RAIZ_REAL         SQRT of a real
//   CAMPO             [a] FIELD x [VAL 1]: the field's address (carrega 0) or word (carrega 1)
//                     of the record a pointer reaches, the pointer on the stack or in a
//   NOVO_PONTEIRO     NOVO_PONTEIRO x: a heap block of x words
//   LIBERA_PONTEIRO   DELETA_PONTEIRO
//   CADEIA_CONSTANTE  STRING n c1 .. cn (x = n, y = the STRING's address)
//   CARREGA_CADEIA    VALSTR
//   CONCATENA         ADDSTR k (x = k, the operands' kinds)
//   ATRIBUI_CADEIA    ASSIGNSTR max (x = max)
//   COMPRIMENTO       LENGTH
//   POSICAO           POS k (x = k)
//   COPIA             COPY
//   ROTINA_CADEIA     EQUALSTR | LESSSTR | LESSEQUALSTR | BIGSTR | BIGEQUALSTR k, UPCASE f,
//                     STR real form max, INSERT max f or DELETE max (z = the instruction's code,
//                     x, a.valor and b.valor its operands), run by rotinaCadeia
//                     (TraducaoRapidaCadeias.h)
//   ATRIBUI_ELEMENTO  a one-word assignment whose destination or value is an array element:
//                     an EMPILHA_ENDERECO or address ELEMENTO, then an EMPILHA or loading
//                     ELEMENTO and an ATRIBUI_PILHA, or an ATRIBUI_OPERANDO; the first
//                     operation runs the group, reading the others' fields (x: the value's
//                     operation, y: the store's)
//   DUPLICA           CLONE n: the word on top pushed n more times (x = n)
//   INDICE            [a] INDEX min max: the index on the stack (pilha 1) or decoded in a
//                     (pilha 0) checked against its range (x = min, y = max), left as its
//                     offset from min under the range's count
//   POSICAO_VETOR     CALCPOSVET n s [VAL 1]: the element's address (carrega 0) or word
//                     (carrega 1) from the array's address and the n offsets and counts on the
//                     stack (x = n, at least 1; z = s)
//   ELEMENTO_MATRIZ   an EMPILHA_ENDERECO of the array (a), two INDICE of a decoded index and a
//                     POSICAO_VETOR of two dimensions, one after the other: the four in one,
//                     reading the others' fields (x, y: the INDICE operations, z: the POSICAO_VETOR)
//   EXPRESSAO_REAL    a real assignment statement (TraducaoRapidaReais.h): the steps
//                     x .. x + y - 1 of getPassosReais, writing at most z words above sp
//   DESVIO_REAL       a real condition and its DO t (TraducaoRapidaReais.h), its steps as
//                     EXPRESSAO_REAL's; alvo and volta the DO's, linha a LINHA's before the DO
//   EXPRESSAO_INTEIRA an integer assignment statement (TraducaoRapidaInteiros.h): the steps
//                     x .. x + y - 1 of getPassosInteiros, writing at most z words above sp
//   DESVIO_INTEIRO    an integer condition and its DO t (TraducaoRapidaInteiros.h), its steps
//                     as EXPRESSAO_INTEIRA's; alvo and volta the DO's
//   DESVIO_BINARIO    a b op c rel [NOT] [LINHA] DO t: a BINARIA of no stack operand whose
//                     seguinte is a DESVIO comparing its result with a decoded c, the two in
//                     one; x holds the comparison (NOT applied) as the mask of the outcomes
//                     it holds for (bit 0: less, 1: equal, 2: greater), alvo, volta and
//                     seguinte are the DESVIO's
//   DESVIO_CURTO      a b rel CLONE 1 [NOT] DO L: a BINARIA comparing two decoded operands whose
//                     seguinte is a DUPLICA of one copy and a DO, the first test of a short-circuit
//                     `and` or `or`; nega is the DO's. Its branch is taken with a known boolean,
//                     so the DO at L and the CLONE 1 [NOT] DO links after it are followed at
//                     translation: alvo is where they lead, x and y the words they leave at sp + 1
//                     and sp + 2, z the move of sp (0 or -1), volta whether any of them goes back
//   ELEMENTO_DESVIO   an ELEMENTO loading one word of a local array by a local index whose
//                     seguinte was a DESVIO comparing it with a decoded operand (pilha 1), or a
//                     BINARIA comparing it so [and a NEGA] and a DESVIO of AND or OR combining that with the
//                     word under it (pilha 2, the second test of a short-circuit `and` or `or`):
//                     the group in one. c is the operand compared with, carrega the comparison
//                     as the mask of its outcomes (mascaraComparacao; alone, the NOT applied),
//                     operador2 and nega the combining DESVIO's; alvo, volta and seguinte the
//                     DESVIO's; or, loading the element's word or (carrega 0) its address and then
//                     a field's word by a CAMPO, followed by a [NOT] DO that tests that word itself
//                     (pilha 0, nega the NOT, c.valor the field's offset or 0): alvo, volta and
//                     seguinte the DO's
//   ELEMENTOS_PASSO   an ELEMENTOS_DESVIO whose branch goes forward to a PASSO_FOR_CABECA (the
//                     variable's own word its value, the limit a local or a constant) that comes
//                     back to it: the comparison and the step run pass after pass while the
//                     comparison sends the run to the step. Entered where that cannot run, it is
//                     the ELEMENTOS_DESVIO it was
//   LACO_INTEIRO      an EXPRESSAO_INTEIRA statement whose next operation is a PASSO_FOR_CABECA (the
//                     variable's own word its value, the limit a local or a constant) that comes
//                     back to it: the statement and the step run pass after pass. Entered where
//                     that cannot run, it is the EXPRESSAO_INTEIRA it was
//   LACO_BINARIA      an ATRIBUI_BINARIA (LACO_BINARIA2: an ATRIBUI_BINARIA2) of a local from locals
//                     and constants, its next operation a PASSO_FOR_CABECA (the variable's own word
//                     its value, the limit a local or a constant) that comes back to it: the
//                     assignment and the step run pass after pass. Entered where that cannot run,
//                     it is the assignment it was
//   DESVIO_ENCADEADO  a chain of comparisons joined all by `or` or all by `and`, and its branch:
//                     a1 b1 rel1 [NOT] CLONE 1 [NOT] DO p1, then links ak bk relk [NOT] OR|AND,
//                     each but the last followed by the CLONE 1 [NOT] DO pk the one before
//                     goes to, the last by the [NOT] [LINHA] DO t they all lead to; the links
//                     (getElos) from x, y of them, operador2 OR or AND, nega the last NOT;
//                     pilha 1 when every link compares the same local with a constant
//   ANEXA_CADEIA      s := s + c, s := s + upcase(c), s := s + t: VAR s, VAR s VALSTR, then a char
//                     value operand b [UPCASE 0] (z 0, or 1 with UPCASE), a string variable's
//                     VAR t VALSTR (b its address, z 2) or the integer expression of a char (z 3:
//                     its steps from y, c.valor the words above their sp they write), ADDSTR k,
//                     ASSIGNSTR max (x = max)
//   LACO_ENQUANTO     the backward GOTO of a loop (a `while`) whose operations, from its target
//                     on, are all of the kinds a pass of lacoEnquanto runs (TraducaoRapidaLacos.cpp):
//                     the GOTO, then the passes after it in one call while the loop goes on;
//                     x indexes getLacosEnquanto. Where the loop cannot run, it is the GOTO it was
//   LACO_PARA         the PASSO_FOR_CABECA of a FOR loop whose body's operations are all of the
//                     kinds a pass of lacoEnquanto runs: the step, then the passes after it in
//                     one call while the loop goes on; x indexes getLacosEnquanto. Where the
//                     loop cannot run, it is the step it was
//   CARREGA_BLOCO     VAL x (x >= 2): the x words of a static variable (a record, an array) pushed
//                     in place of its address, in the reference's order
//   ATRIBUI_BLOCO     ASSIGN x (x >= 3): the x words on the stack stored at the static address under them
//   LACO_REPITA       the DESVIO of no stack operand that closes a loop going back (a `repeat`),
//                     its fields the DESVIO's: the branch, then, going back, the passes after it
//                     in one call while the loop goes on; x indexes getLacosEnquanto. Where the
//                     loop cannot run, it is the DESVIO it was
//   FIM_ARQUIVO       FEOF (x 0) or FEOLN (x 1), the file's name on the stack
//   LE_CARACTERE      READARQ 2 f: a char read from a text file (x = f, the line end's
//                     operand), the file variable's address and the target's on the stack
//   INCREMENTA_FAIXA  VAR k d, CLONE 1, INC|DEC 0, INS_BETWEEN_INTERVALO x y [, GOTO t (z 1)]:
//                     the step of a FOR loop whose variable has the range x .. y
//   ANEXA_PILHA       ADDSTR k of a string and a char (x = k, y = its address) whose next
//                     instruction is ASSIGNSTR z: when the string is the one the variable
//                     under it holds, the two in one (seguinte is the ASSIGNSTR's operation);
//                     otherwise the CONCATENA it is
#define TABULIX_OPERACOES_RAPIDAS(X)                                                                  \
    X(REFERENCIA) X(LINHA) X(PARADA) X(GOTO) X(DO) X(EMPILHA) X(EMPILHA_ENDERECO) X(VAL) X(ATRIBUI_PILHA)     \
    X(ATRIBUI_OPERANDO) X(BINARIA) X(DESVIO) X(ATRIBUI) X(ATRIBUI_BINARIA) X(ATRIBUI_BINARIA2)      \
    X(INCREMENTA) X(PASSO_FOR) X(PASSO_FOR_CABECA) X(ELEMENTO) X(ELEMENTOS_DESVIO) X(CHAMADA) X(RETORNO_PROC) X(RETORNO_FUNC)                \
    X(EMPILHA_REAL) X(ARITMETICA_REAL) X(COMPARACAO_REAL) X(ATRIBUI_REAL) X(RAIZ_REAL)    \
    X(CADEIA_CONSTANTE) X(CARREGA_CADEIA) X(CONCATENA) X(ATRIBUI_CADEIA) X(COMPRIMENTO) X(POSICAO) X(COPIA)    \
    X(ROTINA_CADEIA)                                                                              \
    X(CAMPO) X(NOVO_PONTEIRO) X(LIBERA_PONTEIRO)                                                  \
    X(ATRIBUI_ELEMENTO) X(EXPRESSAO_REAL) X(DESVIO_ENTRADA)              \
    X(DUPLICA) X(INDICE) X(POSICAO_VETOR) X(ELEMENTO_MATRIZ) X(EXPRESSAO_INTEIRA) X(DESVIO_INTEIRO) \
    X(DESVIO_BINARIO) X(DESVIO_CURTO) X(ELEMENTO_DESVIO) \
    X(ATRIBUI_BINARIA_ESQUERDA) X(EMPILHA_VARIOS) X(NEGA) X(ELEMENTOS_PASSO) X(LACO_INTEIRO) X(LACO_BINARIA) X(LACO_BINARIA2) \
    X(DESVIO_ENCADEADO) X(ANEXA_CADEIA) X(DESVIO_REAL) \
    X(LACO_ENQUANTO) X(LACO_PARA) \
    X(FIM_ARQUIVO) X(LE_CARACTERE) X(INCREMENTA_FAIXA) X(ANEXA_PILHA) X(LACO_REPITA) X(CARREGA_BLOCO) X(ATRIBUI_BLOCO)

enum class TipoOperacao : uint8_t {
#define TABULIX_OPERACAO(nome) nome,
    TABULIX_OPERACOES_RAPIDAS(TABULIX_OPERACAO)
#undef TABULIX_OPERACAO
};

// The stack words a run of instructions reaches, from the stack effects of
// the instruction table (Instrucoes.def), relative to sp before the run:
// `abaixo` words at and under sp are popped at most (the operands already on
// the stack), `acima` words above it are written at most, and sp moves by
// `saldo`. A run holding an instruction whose effect the table cannot tell
// from its operand has no known reach.
struct AlcancePilha {
    int32_t abaixo = 0;
    int32_t acima = 0;
    int32_t saldo = 0;
    bool conhecido = true;

    // The words from the deepest one popped to the highest one written: what
    // an operation checks before it commits, from sp + 1 - abaixo.
    int64_t palavras() const { return int64_t{abaixo} + acima; }
    // This run, then `depois`.
    AlcancePilha seguido(const AlcancePilha& depois) const {
        AlcancePilha r;
        r.abaixo = std::max(abaixo, depois.abaixo - saldo);
        r.acima = std::max(acima, saldo + depois.acima);
        r.saldo = saldo + depois.saldo;
        r.conhecido = conhecido && depois.conhecido;
        return r;
    }
};

struct OperacaoRapida {
    const void* rotulo = nullptr;  // the fast loop's handler, set by vinculaRotulos
    TipoOperacao tipo = TipoOperacao::REFERENCIA;
    OperadorRapido operador = OperadorRapido::ADD;   // BINARIA, DESVIO, ATRIBUI_BINARIA*, op1
    OperadorRapido operador2 = OperadorRapido::ADD;  // ATRIBUI_BINARIA2's op2
    bool nega = false;      // DESVIO, DO: a NOT before the DO; INCREMENTA/PASSO_FOR: DEC
    bool volta = false;     // the branch goes backward (or, for a call, always)
    uint8_t carrega = 0;    // ELEMENTO: the words of the element's value loaded (0: its address)
    uint8_t pilha = 0;      // BINARIA/DESVIO: how many operands lie on the stack
    // The room the handler checks before it commits: AlcancePilha::palavras
    // of the group's instructions along the path it runs (for CHAMADA, the
    // CALLFUNC's; the callee's locals are added to it). It sits in what was
    // the padding after the flags, so the record keeps its size.
    uint8_t alcance = 0;
    int32_t pc = 0;         // the first instruction of the group
    int32_t linha = -1;     // the line of the group's last LINHA, -1 when none
    int32_t seguinte = -1;  // the operation after the group
    int32_t alvo = -1;      // the branch target's operation
    OperandoRapido a, b, c; // the group's operands (the variable of an assignment in a)
    int32_t x = 0, y = 0, z = 0;  // further decoded operands, per kind
    // ELEMENTO: the index value whose element is the first, x less the
    // constant the code adds to the index (wrapping): the index read less
    // origem is the element's linear index. EXPRESSAO_INTEIRA: 1 plus the
    // index of the SequenciaPassos it starts, 0 when it starts none.
    // DESVIO_INTEIRO: 1 when its branch goes forward to its loop's step,
    // which comes back to it (juntaCondicaoPasso). It fills the record's
    // padding.
    int32_t origem = 0;
};

// EXPRESSAO_INTEIRA statements run one after the other (each the seguinte
// of the one before, forward): their steps copied one after the other, each
// statement's store but the last going on to the next one's first step
// (ATRIBUI_SEGUE, ATRIBUI_VARIAVEL_SEGUE), so that one run of the steps
// does them all. When a check fails, the statements before the failing
// step's are done, and that one's operation goes on.
struct SequenciaPassos {
    static constexpr size_t MAXIMO = 8;
    int32_t primeiro = 0;    // the first step of the copy
    int32_t alcance = 0;     // the room above sp: the largest statement's
    int32_t seguinte = -1;   // the operation after the last statement
    int32_t linha = -1;      // the last line the statements' operations set, -1 when none
    int32_t quantidade = 0;  // the statements
    std::array<int32_t, MAXIMO> operacoes{};  // each statement's operation
    std::array<int32_t, MAXIMO> inicios{};    // each statement's first step in the copy
};

// A link of a DESVIO_ENCADEADO: the comparison of two decoded operands as
// the mask of its outcomes (mascaraComparacao, a NOT after it applied).
struct EloComparacao {
    OperandoRapido a, b;
    int32_t mascara = 0;
};

class TraducaoRapida {
public:
    // Translates the code words from address 0 up to their end. A LINHA
    // whose address is marked (a nonzero byte at that index of `paradas`)
    // becomes a PARADA of its own, never folded into another operation;
    // every other instruction is translated as without marks. An
    // INDEX_CADEIA 1 n is translated as INDEX 1 n: its index 0 fails the
    // operation's check and runs through the reference step.
    explicit TraducaoRapida(std::span<const int32_t> codigo, std::span<const uint8_t> paradas = {});

    // The operation that starts at pc, or -1 when no instruction starts there.
    int32_t indiceDoPc(int64_t pc) const {
        if (static_cast<uint64_t>(pc) >= indice.size()) return -1;
        return indice[static_cast<size_t>(pc)];
    }
    // indiceDoPc's table: one entry for each word of the code translated.
    const int32_t* getIndice() const { return indice.data(); }
    const std::vector<OperacaoRapida>& getOperacoes() const { return operacoes; }
    // Translated with exactly these marks.
    bool traduzidaCom(std::span<const uint8_t> marcas) const {
        return std::ranges::equal(paradas, marcas);
    }
    // Stores in each fused call's a.valor the index its subprogram's name has
    // in the scope stack: registra(name) gives it. Its z indexes the names.
    template <typename Registro>
    void registraNomes(Registro registra) {
        for (OperacaoRapida& op : operacoes) {
            if (op.tipo == TipoOperacao::CHAMADA && op.y >= 0)
                op.a.valor = static_cast<int32_t>(registra(nomes[static_cast<size_t>(op.z)]));
        }
    }
    // The steps of the EXPRESSAO_REAL operations.
    const std::vector<PassoReal>& getPassosReais() const { return passosReais; }
    // The steps of the EXPRESSAO_INTEIRA and DESVIO_INTEIRO operations.
    const std::vector<PassoInteiro>& getPassosInteiros() const { return passosInteiros; }
    // The statements run in one go, indexed by their first's origem less 1.
    const std::vector<SequenciaPassos>& getSequencias() const { return sequencias; }
    // Whether the handler of that kind checks the room before it commits
    // from the record's `alcance`: all but those that move no stack word, the
    // string operations and the returns (whose room comes from run-time
    // lengths and frames), and the statements of steps (whose room is their z).
    static constexpr bool confereAlcance(TipoOperacao tipo) {
        switch (tipo) {
        case TipoOperacao::REFERENCIA:
        case TipoOperacao::LINHA:
        case TipoOperacao::PARADA:
        case TipoOperacao::GOTO:
        case TipoOperacao::LACO_ENQUANTO:
        case TipoOperacao::LACO_PARA:
        case TipoOperacao::CADEIA_CONSTANTE:
        case TipoOperacao::CARREGA_CADEIA:
        case TipoOperacao::CONCATENA:
        case TipoOperacao::ATRIBUI_CADEIA:
        case TipoOperacao::COMPRIMENTO:
        case TipoOperacao::POSICAO:
        case TipoOperacao::COPIA:
        case TipoOperacao::ROTINA_CADEIA:
        case TipoOperacao::RETORNO_PROC:
        case TipoOperacao::RETORNO_FUNC:
        case TipoOperacao::EXPRESSAO_REAL:
        case TipoOperacao::DESVIO_REAL:
        case TipoOperacao::EXPRESSAO_INTEIRA:
        case TipoOperacao::LACO_INTEIRO:
        case TipoOperacao::DESVIO_INTEIRO:
        case TipoOperacao::ANEXA_CADEIA:
        case TipoOperacao::FIM_ARQUIVO:
        case TipoOperacao::LE_CARACTERE:
        case TipoOperacao::INCREMENTA_FAIXA:
        case TipoOperacao::ANEXA_PILHA:
        case TipoOperacao::CARREGA_BLOCO:
        case TipoOperacao::ATRIBUI_BLOCO: return false;
        default: return true;
        }
    }
    // The links of the DESVIO_ENCADEADO operations.
    const std::vector<EloComparacao>& getElos() const { return elos; }
    // The loops of the LACO_ENQUANTO operations, indexed by their x.
    const std::vector<LacoEnquanto>& getLacosEnquanto() const { return lacosEnquanto; }
    // Stores in each operation the fast loop's handler: escolhe(operation)
    // gives it.
    template <typename Escolha>
    void vinculaRotulos(Escolha escolhe) {
        for (OperacaoRapida& op : operacoes) op.rotulo = escolhe(op);
    }

private:
    void juntaCabeca(OperacaoRapida& passo) const;
    // The operation at indice, or nullptr outside the list.
    const OperacaoRapida* operacaoEm(int32_t indice) const {
        if (indice < 0 || static_cast<size_t>(indice) >= operacoes.size()) return nullptr;
        return &operacoes[static_cast<size_t>(indice)];
    }
    void juntaElementosDesvio(OperacaoRapida& primeiro) const;
    void juntaElementoMatriz(OperacaoRapida& endereco) const;
    void juntaDesvioBinario(OperacaoRapida& binaria) const;
    void juntaDesvioCurto(OperacaoRapida& binaria) const;
    void juntaElementoDesvio(OperacaoRapida& elemento) const;
    void juntaEmpilhamentos(OperacaoRapida& primeiro) const;
    // In TraducaoRapidaExpressoes.cpp.
    void juntaAtribuicaoElemento(OperacaoRapida& primeiro) const;
    bool passoQueVolta(const OperacaoRapida& passo, const OperacaoRapida& corpo) const;
    // comTrocas: also a loop whose branch stores into elements (see the definition).
    void juntaElementosPasso(OperacaoRapida& corpo, bool comTrocas) const;
    void juntaLacoInteiro(OperacaoRapida& corpo, bool copias) const;
    void juntaCondicaoPasso(OperacaoRapida& desvio) const;
    void juntaLacoBinaria(OperacaoRapida& corpo) const;
    void juntaEntradasChamadas();
    void juntaSequencias();
    int32_t saltaDesvios(int32_t indice) const;
    // Stores in grupo the room of its operations run one after the other,
    // each with the reach of its own instructions; false, storing nothing,
    // when that does not fit the record (the group is then left unjoined).
    bool juntaAlcance(OperacaoRapida& grupo, std::initializer_list<const OperacaoRapida*> partes) const;

    std::vector<OperacaoRapida> operacoes;
    std::vector<int32_t> indice;      // code address -> operation, -1 inside an instruction
    std::vector<std::string> nomes;   // subprogram names of the fused calls
    std::vector<uint8_t> paradas;     // the marks it was translated with
    std::vector<PassoReal> passosReais;
    std::vector<PassoInteiro> passosInteiros;
    std::vector<SequenciaPassos> sequencias;
    // While translating: the reach of each operation's own instructions,
    // which the joins of whole statements and loops add up.
    std::vector<AlcancePilha> alcances;
    std::vector<EloComparacao> elos;
    // In TraducaoRapidaLacos.cpp.
    void juntaLacoEnquanto(OperacaoRapida& salto);
    std::vector<LacoEnquanto> lacosEnquanto;
};

}  // namespace tabulix
