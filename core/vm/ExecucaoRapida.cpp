// The fast loop: runs the operations of TraducaoRapida, dispatched by
// computed goto (a switch where the compiler has no label addresses), with
// sp, fp and the memory's pointer and size held in locals.
//
// Every operation checks first and commits after (see TraducaoRapida.h):
// when a check fails, `falha` writes the registers back and the operation's
// first instruction runs through the reference step (laco), which raises the
// error, grows the memory or does the rare work; the loop then goes on at
// the operation of the new pc. The run finishes on the reference loop when
// pc reaches no instruction start or the program has written into its code.
//
// A slice of step-by-step execution that runs to the marked lines translates
// them as PARADA operations, which end the run of this loop; the reference
// loop that finishes such a slice stops at them as well.
//
// The external requests (Ctrl+C, the graphics window's break) are looked at
// on backward jumps, on calls and after reference steps, the graphics window
// itself once every so many looks (SondaPedidos); the reference step looks at
// them before each instruction it runs.
#include "vm/Interpretador.h"

#include "comum/Conversoes.h"
#include "comum/Decimal.h"
#include "comum/Limites.h"
#include "comum/OperandosInstrucoes.h"
#include "vm/DivisaoConstante.h"
#include "vm/EstadoExecucao.h"
#include "vm/ExecucaoRapidaCadeias.h"
#include "vm/ExecucaoRapidaInteiros.h"
#include "vm/ExecucaoRapidaReais.h"
#include "vm/LacosRapidos.h"
#include "vm/RegrasCadeias.h"
#include "comum/RegrasInteiros.h"
#include "vm/TraducaoRapida.h"
#include "vm/TraducaoRapidaCadeias.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

namespace tabulix {

namespace {


// The words a FOR step leaves above sp: the limit and the value compared.
constexpr int32_t ALCANCE_PASSO = 2;
// How a FOR step's handler checks its room above sp: REGISTRO, the count in
// its record; CONSTANTE, ALCANCE_PASSO words (a handler bound only to a step
// whose count it is).
enum class ConferenciaPasso : uint8_t { REGISTRO, CONSTANTE };

// The operators whose handlers by the operands' forms the loop has: for a
// branch, the comparisons and the logical operators (a condition is never
// anything else); for an assignment, the arithmetic and bitwise ones (a
// comparison's result stored is rare in a loop). The rest run on the
// kind's handler by operator.
constexpr bool desvioPorForma(OperadorRapido o) {
    return o >= OperadorRapido::EQUAL || o == OperadorRapido::AND || o == OperadorRapido::OR ||
           o == OperadorRapido::XOR;
}
constexpr bool atribuicaoPorForma(OperadorRapido o) { return o < OperadorRapido::EQUAL; }

}  // namespace

void Interpretador::executaRapido() {
    // The slices of a stepped run to the same marked lines share one
    // translation, as long as the program has not written into its code.
    const bool novaTraducao = !formaRapida || codigoEscrito || !formaRapida->traduzidaCom(linhasMarcadas);
    if (novaTraducao) {
        formaRapida = std::make_unique<TraducaoRapida>(
            std::span<const int32_t>(memoria.data(), static_cast<size_t>(tamanhoCodigo)), linhasMarcadas);
        // The names of the fused calls, registered once: a call pushes an index.
        formaRapida->registraNomes([this](const std::string& nome) { return escopos.registraNome(nome); });
    }
    codigoEscrito = false;
    TraducaoRapida& traducao = *formaRapida;
    const OperacaoRapida* const operacoes = traducao.getOperacoes().data();
    const int64_t inicioDados = tamanhoCodigo;

    int32_t* mem = memoria.data();
    int64_t tam = static_cast<int64_t>(memoria.size());
    int32_t spr = sp;
    int32_t fpr = fp;
    const OperacaoRapida* op = nullptr;
    SondaPedidos sonda;

// Reads the word at an address of the static memory, or gives up.
#define LE(endereco, destino)                                                    \
    do {                                                                         \
        const int64_t e_ = (endereco);                                           \
        if (static_cast<uint64_t>(e_) >= static_cast<uint64_t>(tam)) goto falha; \
        (destino) = mem[e_];                                                     \
    } while (0)
// The n words from the address lie in the static memory above the code.
#define GRAVAVEL(endereco, n) (int64_t{endereco} >= inicioDados && int64_t{endereco} + (n) <= tam)
#define EXIGE(condicao) \
    do {                \
        if (!(condicao)) goto falha; \
    } while (0)
// The base of the frame k static links up from fp.
#define BASE_NIVEL(o, base, forma)                                             \
    do {                                                                       \
        (base) = fpr;                                                          \
        if ((forma) == FormaOperando::NIVEL)                                   \
            for (uint8_t n_ = (o).niveis; n_ > 0; --n_) LE((base), (base));    \
    } while (0)
// VAR k d: the variable's address (wrapping, as the reference computes it),
// `forma` being LOCAL or NIVEL.
#define ENDERECO_FORMA(o, destino, forma)  \
    do {                                   \
        int32_t b_;                        \
        BASE_NIVEL((o), b_, (forma));      \
        (destino) = soma32(b_, (o).valor); \
    } while (0)
#define ENDERECO(o, destino) ENDERECO_FORMA((o), (destino), (o).forma)
// A value operand: a local's word (the frequent case), a constant or an outer
// variable's word; `forma` is the operand's form, fixed at compile time in
// the handlers specialised by form.
#define VALOR_FORMA(o, destino, forma)                   \
    do {                                                  \
        if ((forma) == FormaOperando::LOCAL) {            \
            LE(soma32(fpr, (o).valor), (destino));        \
        } else if ((forma) == FormaOperando::CONSTANTE) { \
            (destino) = (o).valor;                        \
        } else {                                          \
            int32_t a_;                                   \
            ENDERECO((o), a_);                            \
            LE(a_, (destino));                            \
        }                                                 \
    } while (0)
#define VALOR(o, destino) VALOR_FORMA((o), (destino), (o).forma)
// The two operands of BINARIA and DESVIO: `pilha` of them on the stack,
// the left one's word at base; the room from base checked unless the
// operation was entered with its room checked (DESVIO_ENTRADA).
#define OPERANDOS_BINARIOS(base, e, d, pilha, formaA, formaB) \
    OPERANDOS_BINARIOS_CONFERE(base, e, d, pilha, formaA, formaB, true)
#define OPERANDOS_BINARIOS_CONFERE(base, e, d, pilha, formaA, formaB, confere) \
    do {                                                      \
        if (confere) EXIGE(GRAVAVEL(base, op->alcance));      \
        if ((pilha) == 0) {                                   \
            VALOR_FORMA(op->a, (e), (formaA));                \
            VALOR_FORMA(op->b, (d), (formaB));                \
        } else if ((pilha) == 1) {                            \
            (e) = mem[spr];                                   \
            VALOR_FORMA(op->b, (d), (formaB));                \
        } else {                                              \
            (e) = mem[spr - 1];                               \
            (d) = mem[spr];                                   \
        }                                                     \
    } while (0)
// The word a pointer reaches: a static word (writable: above the code) or a
// word of a live heap block; nil and a freed block go to the reference step.
#define PALAVRA_APONTADA(endereco, celula, gravavel)                          \
    do {                                                                       \
        const int32_t ea_ = (endereco);                                        \
        if (ea_ < 0) {                                                         \
            (celula) = memoriaDinamica.palavra(ea_);                           \
            EXIGE((celula) != nullptr);                                        \
        } else {                                                               \
            EXIGE(ea_ != 0 && ((gravavel) ? GRAVAVEL(ea_, 1) : ea_ < tam));   \
            (celula) = mem + ea_;                                              \
        }                                                                      \
    } while (0)
#define CALCULA(operador, e, d, r) EXIGE(comparaOuCalcula((operador), (e), (d), (r)))
#define COMPROMETE_LINHA() \
    do {                   \
        if (op->linha >= 0) linhaAtual = op->linha; \
    } while (0)
// Acts on an external request before a backward jump or a call: the run may stop at op.
#define ATENDE()                                    \
    do {                                            \
        if (sonda.pendente()) [[unlikely]] {        \
            pc = op->pc;                            \
            sp = spr;                               \
            fp = fpr;                               \
            if (atendePedidosExternos()) return;    \
        }                                           \
    } while (0)
// The operation at the return address of the frame at fpr, or gives up (no
// instruction starts there): traducao.indiceDoPc, whose table has an entry
// for each word of the code, below inicioDados.
#define OPERACAO_RETORNO(destino)                                                          \
    do {                                                                                   \
        const int64_t r_ = mem[fpr + 2];                                                   \
        EXIGE(static_cast<uint64_t>(r_) < static_cast<uint64_t>(inicioDados));             \
        (destino) = traducao.getIndice()[r_];                                              \
        EXIGE((destino) >= 0);                                                             \
    } while (0)
#define SEGUE(indice)              \
    do {                           \
        op = operacoes + (indice); \
        DESPACHA();                \
    } while (0)
// The branch of a condition whose steps left its word at sp + 1, as its DO
// takes it: to alvo unless the word is 1 (requests attended to on the way
// back), on to the next operation otherwise; then at the line the steps
// last marked, when they marked one (linha >= 0).
#define SEGUE_CONDICAO(linha)                       \
    do {                                            \
        const bool desvia_ = mem[spr + 1] != 1;     \
        if (desvia_) {                              \
            EXIGE(op->alvo >= 0);                   \
            if (op->volta) ATENDE();                \
        }                                           \
        COMPROMETE_LINHA();                         \
        if ((linha) >= 0) linhaAtual = (linha);     \
        SEGUE(desvia_ ? op->alvo : op->seguinte);   \
    } while (0)

#if TABULIX_DESPACHO_COMPUTADO
    // Each operation holds its handler; the two-operand kinds get one per
    // operator, so the operator is no longer decoded at run time.
    static void* const rotulos[] = {
#define TABULIX_OPERACAO(nome) &&rotulo_##nome,
        TABULIX_OPERACOES_RAPIDAS(TABULIX_OPERACAO)
#undef TABULIX_OPERACAO
    };
#define TABULIX_ROTULOS_POR_OPERADOR(tipo)                          \
    static void* const rotulos_##tipo[] = {                         \
        TABULIX_OPERADORES_RAPIDOS(TABULIX_ROTULO_##tipo)           \
    };
#define TABULIX_ROTULO_BINARIA(o) &&rotulo_BINARIA_##o,
#define TABULIX_ROTULO_DESVIO(o) &&rotulo_DESVIO_##o,
#define TABULIX_ROTULO_ELEMENTOS_DESVIO(o) &&rotulo_ELEMENTOS_DESVIO_##o,
#define TABULIX_ROTULO_ATRIBUI_BINARIA(o) &&rotulo_ATRIBUI_BINARIA_##o,
#define TABULIX_ROTULO_ATRIBUI_BINARIA2(o) &&rotulo_ATRIBUI_BINARIA2_##o,
    TABULIX_ROTULOS_POR_OPERADOR(BINARIA)
    TABULIX_ROTULOS_POR_OPERADOR(DESVIO)
    TABULIX_ROTULOS_POR_OPERADOR(ELEMENTOS_DESVIO)
    // DESVIO_BINARIO of an arithmetic operator, a local a, by the forms of b and c.
#define TABULIX_ROTULOS_DESVIO_BINARIO(fb, fc)                                                       \
    {&&rotulo_DESVIO_BINARIO_##fb##fc##_ADD, &&rotulo_DESVIO_BINARIO_##fb##fc##_SUBTRACT,            \
     &&rotulo_DESVIO_BINARIO_##fb##fc##_MULTIPLY, &&rotulo_DESVIO_BINARIO_##fb##fc##_DIV,            \
     &&rotulo_DESVIO_BINARIO_##fb##fc##_MOD}
    static void* const rotulos_DESVIO_BINARIO[][5] = {
        TABULIX_ROTULOS_DESVIO_BINARIO(L, L), TABULIX_ROTULOS_DESVIO_BINARIO(L, C),
        TABULIX_ROTULOS_DESVIO_BINARIO(C, L), TABULIX_ROTULOS_DESVIO_BINARIO(C, C)};
#undef TABULIX_ROTULOS_DESVIO_BINARIO
    TABULIX_ROTULOS_POR_OPERADOR(ATRIBUI_BINARIA)
    TABULIX_ROTULOS_POR_OPERADOR(ATRIBUI_BINARIA2)
// The frequent forms of the two decoded operands (locals and constants):
// DESVIO's a and b with both on no stack, ATRIBUI_BINARIA's b and c,
// ATRIBUI_BINARIA2's c and third; each pair gets handlers per operator.
// BINARIA and DESVIO also get them for their operands on the stack (P): the
// right one decoded, or both on the stack.
#define TABULIX_FORMAS_RAPIDAS(X, ...)                         \
    X(LL, LOCAL, LOCAL __VA_OPT__(, ) __VA_ARGS__)             \
    X(LC, LOCAL, CONSTANTE __VA_OPT__(, ) __VA_ARGS__)         \
    X(CL, CONSTANTE, LOCAL __VA_OPT__(, ) __VA_ARGS__)
#define TABULIX_FORMAS_PILHA(X, ...)                           \
    X(PL, PILHA, LOCAL __VA_OPT__(, ) __VA_ARGS__)             \
    X(PC, PILHA, CONSTANTE __VA_OPT__(, ) __VA_ARGS__)         \
    X(PP, PILHA, PILHA __VA_OPT__(, ) __VA_ARGS__)
#define TABULIX_ROTULO_FORMA(o, tipo, f) &&rotulo_##tipo##_##f##_##o,
#define TABULIX_TABELA_FORMA(f, fa, fb, tipo) \
    static void* const rotulos_##tipo##_##f[] = {TABULIX_OPERADORES_RAPIDOS(TABULIX_ROTULO_FORMA, tipo, f)};
#define TABULIX_TABELAS_FORMA(tipo)                          \
    TABULIX_FORMAS_RAPIDAS(TABULIX_TABELA_FORMA, tipo)        \
    static void* const* const rotulos_##tipo##_formas[] = {rotulos_##tipo##_LL, rotulos_##tipo##_LC, rotulos_##tipo##_CL};
#define TABULIX_TABELAS_FORMA_PILHA(tipo)                    \
    TABULIX_FORMAS_RAPIDAS(TABULIX_TABELA_FORMA, tipo)        \
    TABULIX_FORMAS_PILHA(TABULIX_TABELA_FORMA, tipo)          \
    static void* const* const rotulos_##tipo##_formas[] = {rotulos_##tipo##_LL, rotulos_##tipo##_LC, \
        rotulos_##tipo##_CL, rotulos_##tipo##_PL, rotulos_##tipo##_PC, rotulos_##tipo##_PP};
    TABULIX_TABELAS_FORMA_PILHA(BINARIA)
    TABULIX_TABELAS_FORMA_PILHA(DESVIO)
    // DESVIO without NOT, branching forward to an operation: the `if` and `while` test.
    TABULIX_TABELAS_FORMA_PILHA(DESVIO_ADIANTE)
    // The same as a callee's first operation, entered by a call that checked its room.
    TABULIX_TABELAS_FORMA(DESVIO_ENTRADA)
    TABULIX_TABELAS_FORMA(ATRIBUI_BINARIA)
    TABULIX_TABELAS_FORMA(ATRIBUI_BINARIA2)
    TABULIX_TABELAS_FORMA(ATRIBUI_BINARIA2_SOMA)
    // PASSO_FOR of a local variable, by the forms of the limit and the variable's value.
#define TABULIX_ROTULO_PASSO_FOR(f, fa, fb) &&rotulo_PASSO_FOR_##f,
    static void* const rotulos_PASSO_FOR[] = {TABULIX_FORMAS_RAPIDAS(TABULIX_ROTULO_PASSO_FOR)};
#define TABULIX_ROTULO_PASSO_FOR_CABECA(f, fa, fb) &&rotulo_PASSO_FOR_CABECA_##f,
    static void* const rotulos_PASSO_FOR_CABECA[] = {TABULIX_FORMAS_RAPIDAS(TABULIX_ROTULO_PASSO_FOR_CABECA)};
    // PASSO_FOR_EXPRESSAO with a limit of ADD and of SUBTRACT.
    static void* const rotulos_PASSO_FOR_EXPRESSAO[] = {&&rotulo_PASSO_FOR_EXPRESSAO_ADD,
                                                        &&rotulo_PASSO_FOR_EXPRESSAO_SUBTRACT};
    // ELEMENTO of a local array by a local index: its address or value, adjusted or not.
    static void* const rotulos_ELEMENTO[] = {&&rotulo_ELEMENTO_ES, &&rotulo_ELEMENTO_EA, &&rotulo_ELEMENTO_VS,
                                             &&rotulo_ELEMENTO_VA, &&rotulo_ELEMENTO_RS, &&rotulo_ELEMENTO_RA};
    // ATRIBUI_ELEMENTO by its destination's and its value's kinds.
    static void* const rotulos_ATRIBUI_ELEMENTO[2][3] = {
        {&&rotulo_ATRIBUI_ELEMENTO_0_0, &&rotulo_ATRIBUI_ELEMENTO_0_1, &&rotulo_ATRIBUI_ELEMENTO_0_2},
        {&&rotulo_ATRIBUI_ELEMENTO_1_0, &&rotulo_ATRIBUI_ELEMENTO_1_1, &&rotulo_ATRIBUI_ELEMENTO_1_2}};
    static void* const rotulos_ELEMENTOS_PASSO[] = {&&rotulo_ELEMENTOS_PASSO_LACO};
    // An EXPRESSAO_INTEIRA that starts a SequenciaPassos.
    static void* const rotulos_EXPRESSOES_SEGUIDAS[] = {&&rotulo_EXPRESSOES_SEGUIDAS};
    static void* const rotulos_LACO_INTEIRO[] = {&&rotulo_LACO_INTEIRO_PASSES};
    // A DESVIO_INTEIRO whose branch goes to its loop's step (origem 1).
    static void* const rotulos_CONDICAO_PASSO[] = {&&rotulo_CONDICAO_PASSO};
    static void* const rotulos_LACO_BINARIA[] = {&&rotulo_LACO_BINARIA_PASSES};
    // ELEMENTO_DESVIO alone or combined (pilha 1, 2), compared with a local or a constant.
    static void* const rotulos_ELEMENTO_DESVIO[2][2] = {{&&rotulo_ELEMENTO_DESVIO_1L, &&rotulo_ELEMENTO_DESVIO_1C},
                                                        {&&rotulo_ELEMENTO_DESVIO_2L, &&rotulo_ELEMENTO_DESVIO_2C}};
    static void* const rotulos_ELEMENTO_DESVIO_VALOR[] = {&&rotulo_ELEMENTO_DESVIO_0};
    // DESVIO_CURTO by the forms of its operands and its comparison.
#define TABULIX_ROTULO_DESVIO_CURTO(o, f) &&rotulo_DESVIO_CURTO_##f##_##o,
#define TABULIX_TABELA_DESVIO_CURTO(f, fa, fb) {TABULIX_COMPARACOES_RAPIDAS(TABULIX_ROTULO_DESVIO_CURTO, f)},
    static void* const rotulos_DESVIO_CURTO[][5] = {TABULIX_FORMAS_RAPIDAS(TABULIX_TABELA_DESVIO_CURTO)};
#undef TABULIX_TABELA_DESVIO_CURTO
#undef TABULIX_ROTULO_DESVIO_CURTO
    // ATRIBUI_BINARIA of a local, a local and a constant (ADD, SUBTRACT) and the backward GOTO after it.
    static void* const rotulos_ATRIBUI_BINARIA_VOLTA[] = {&&rotulo_ATRIBUI_BINARIA_VOLTA_ADD,
                                                          &&rotulo_ATRIBUI_BINARIA_VOLTA_SUBTRACT};
    // Pairs whose second operation is always the one after the first: the
    // first's handler goes straight on to the second's, without a dispatch.
    // By the argument's operation (any, `local - c`, `local + c`) and the call's kind.
#define TABULIX_ROTULOS_CHAMADA(prefixo) {&&prefixo, &&prefixo##_NIVEL0, &&prefixo##_NIVEL1}
    static void* const rotulos_BINARIA_CHAMADA[][3] = {TABULIX_ROTULOS_CHAMADA(rotulo_BINARIA_CHAMADA_QUALQUER),
                                                       TABULIX_ROTULOS_CHAMADA(rotulo_BINARIA_CHAMADA_LC_SUBTRACT),
                                                       TABULIX_ROTULOS_CHAMADA(rotulo_BINARIA_CHAMADA_LC_ADD)};
    static void* const rotulos_CHAMADA[] = TABULIX_ROTULOS_CHAMADA(rotulo_CHAMADA);
#undef TABULIX_ROTULOS_CHAMADA
    // A call's kind: 0 any, 1 fused and following no static link, 2 fused
    // and following one.
    const auto tipoChamada = [](const OperacaoRapida& chamada) {
        if (chamada.y < 0 || chamada.x < 0 || chamada.x > 1) return 0;
        return chamada.x + 1;
    };
    // A function's return, and the one of a one-word result.
    static void* const rotulos_RETORNO_FUNC[] = {&&rotulo_RETORNO_FUNC, &&rotulo_RETORNO_FUNC_PALAVRA};
    // The pairs ending in a return come twice, the second time going on to
    // the return of a one-word result.
#define TABULIX_ROTULOS_RETORNO(sufixo)                                                            \
    &&rotulo_BINARIA_ATRIBUI_PILHA_RETORNO##sufixo, &&rotulo_ATRIBUI_PILHA_RETORNO##sufixo,        \
        &&rotulo_ATRIBUI_RETORNO##sufixo, &&rotulo_ATRIBUI_RETORNO_LL##sufixo, &&rotulo_ATRIBUI_RETORNO_LC##sufixo
    static void* const rotulos_ATRIBUI_PILHA_SEGUIDA[] = {&&rotulo_BINARIA_ATRIBUI_PILHA, TABULIX_ROTULOS_RETORNO(),
                                                          TABULIX_ROTULOS_RETORNO(_PALAVRA)};
#undef TABULIX_ROTULOS_RETORNO
    // A call's arguments pushed in one handler, which then goes on to the
    // call's: by the parts in front of a fused call (one to three pushes of
    // locals; an `a op b` then pushes; pushes then an `a op b`), the
    // `a op b`'s operation (any, `local - c`, `local + c`) and the static
    // links the call follows (0 or 1).
#define TABULIX_ROTULOS_CHAMADA(prefixo) {&&prefixo##_NIVEL0, &&prefixo##_NIVEL1}
    static void* const rotulos_EMPILHA_CHAMADA[] = TABULIX_ROTULOS_CHAMADA(rotulo_ARGUMENTOS_E_0);
#define TABULIX_ROTULOS_ARGUMENTOS(ordem)                                          \
    {TABULIX_ROTULOS_CHAMADA(rotulo_ARGUMENTOS_##ordem##_0), TABULIX_ROTULOS_CHAMADA(rotulo_ARGUMENTOS_##ordem##_1), \
     TABULIX_ROTULOS_CHAMADA(rotulo_ARGUMENTOS_##ordem##_2)}
    static void* const rotulos_BINARIA_EMPILHA_CHAMADA[][2] = TABULIX_ROTULOS_ARGUMENTOS(BE);
    static void* const rotulos_EMPILHA_BINARIA_CHAMADA[][2] = TABULIX_ROTULOS_ARGUMENTOS(EB);
#undef TABULIX_ROTULOS_ARGUMENTOS
#undef TABULIX_ROTULOS_CHAMADA
    // A forward GOTO to a return (an `exit`): the return's work, done there.
    static void* const rotulos_GOTO_RETORNO[] = {&&rotulo_GOTO_RETORNO_PROC, &&rotulo_GOTO_RETORNO_FUNC,
                                                 &&rotulo_GOTO_RETORNO_FUNC_PALAVRA};
    // `g := g op c` of a variable of the frame one static link up (a global
    // seen from a subprogram of the program), c a local or a constant, by operator.
#define TABULIX_ROTULO_ATRIBUI_EXTERNA(o, f) &&rotulo_ATRIBUI_EXTERNA_##f##_##o,
    static void* const rotulos_ATRIBUI_EXTERNA[][static_cast<size_t>(OperadorRapido::BIGEQUAL) + 1] = {
        {TABULIX_OPERADORES_RAPIDOS(TABULIX_ROTULO_ATRIBUI_EXTERNA, L)},
        {TABULIX_OPERADORES_RAPIDOS(TABULIX_ROTULO_ATRIBUI_EXTERNA, C)}};
#undef TABULIX_ROTULO_ATRIBUI_EXTERNA
    // A sum of the two words on top assigned (`f := f(n - 1) + f(n - 2)`), then
    // nothing more, a function's return, the return of a one-word result.
    static void* const rotulos_SOMA_ATRIBUI_PILHA[] = {&&rotulo_SOMA_ATRIBUI_PILHA, &&rotulo_SOMA_ATRIBUI_PILHA_RETORNO,
                                                       &&rotulo_SOMA_ATRIBUI_PILHA_RETORNO_PALAVRA};
    // The handlers above by the operation's shape, nullptr when none fits.
    const auto chamadasEncadeadas = [operacoes, &tipoChamada](const OperacaoRapida& o) -> const void* {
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
        const auto chamada = [&tipoChamada](const OperacaoRapida* p) {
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
            return rotulos_EMPILHA_CHAMADA[chamada(segunda)];
        if (k > 0 && binaria(segunda) && chamada(terceira) >= 0 && cabe(o, k, *segunda, k + 1, *terceira))
            return rotulos_EMPILHA_BINARIA_CHAMADA[tipoBinaria(*segunda)][chamada(terceira)];
        const int32_t depois = empilhados(segunda);
        if (binaria(&o) && depois > 0 && chamada(terceira) >= 0 && cabe(o, 1, *segunda, depois + 1, *terceira))
            return rotulos_BINARIA_EMPILHA_CHAMADA[tipoBinaria(o)][chamada(terceira)];
        if (o.tipo == TipoOperacao::GOTO && !o.volta && o.alvo >= 0) {
            const OperacaoRapida& retorno = operacoes[o.alvo];
            if (retorno.tipo == TipoOperacao::RETORNO_PROC) return rotulos_GOTO_RETORNO[0];
            if (retorno.tipo == TipoOperacao::RETORNO_FUNC) return rotulos_GOTO_RETORNO[retorno.y == 1 ? 2 : 1];
        }
        if (o.tipo == TipoOperacao::ATRIBUI_BINARIA && o.a.forma == FormaOperando::NIVEL && o.a.niveis == 1 &&
            o.b.forma == FormaOperando::NIVEL && o.b.niveis == 1 && o.b.valor == o.a.valor &&
            atribuicaoPorForma(o.operador)) {
            if (o.c.forma == FormaOperando::LOCAL) return rotulos_ATRIBUI_EXTERNA[0][static_cast<size_t>(o.operador)];
            if (o.c.forma == FormaOperando::CONSTANTE)
                return rotulos_ATRIBUI_EXTERNA[1][static_cast<size_t>(o.operador)];
        }
        return nullptr;
    };
    const auto encadeada = [operacoes, &tipoChamada](const OperacaoRapida& o) -> const void* {
        const auto tipoDe = [operacoes](int32_t indice) {
            return indice < 0 ? TipoOperacao::REFERENCIA : operacoes[indice].tipo;
        };
        // The position of a pair ending in the return at that operation.
        const auto retorno = [operacoes](int32_t indice, int posicao) {
            return rotulos_ATRIBUI_PILHA_SEGUIDA[operacoes[indice].y == 1 ? posicao + 5 : posicao];
        };
        const TipoOperacao depois = tipoDe(o.seguinte);
        const bool retorna = depois == TipoOperacao::RETORNO_FUNC;
        switch (o.tipo) {
        case TipoOperacao::BINARIA:
            if (o.pilha == 0 && depois == TipoOperacao::CHAMADA) {
                const bool lc = o.a.forma == FormaOperando::LOCAL && o.b.forma == FormaOperando::CONSTANTE;
                const int chamada = tipoChamada(operacoes[o.seguinte]);
                if (lc && o.operador == OperadorRapido::SUBTRACT) return rotulos_BINARIA_CHAMADA[1][chamada];
                if (lc && o.operador == OperadorRapido::ADD) return rotulos_BINARIA_CHAMADA[2][chamada];
                return rotulos_BINARIA_CHAMADA[0][chamada];
            }
            if (o.pilha == 2 && depois == TipoOperacao::ATRIBUI_PILHA) {
                const int32_t depoisAtribui = operacoes[o.seguinte].seguinte;
                const bool soma = o.operador == OperadorRapido::ADD;
                if (tipoDe(depoisAtribui) == TipoOperacao::RETORNO_FUNC) {
                    if (soma) return rotulos_SOMA_ATRIBUI_PILHA[operacoes[depoisAtribui].y == 1 ? 2 : 1];
                    return retorno(depoisAtribui, 1);
                }
                return soma ? rotulos_SOMA_ATRIBUI_PILHA[0] : rotulos_ATRIBUI_PILHA_SEGUIDA[0];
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
            if (o.operador == OperadorRapido::ADD) return rotulos_ATRIBUI_BINARIA_VOLTA[0];
            if (o.operador == OperadorRapido::SUBTRACT) return rotulos_ATRIBUI_BINARIA_VOLTA[1];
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
    };
    if (novaTraducao) traducao.vinculaRotulos([&encadeada, &chamadasEncadeadas, &tipoChamada, operacoes](const OperacaoRapida& o) -> const void* {
        if (const void* rotulo = chamadasEncadeadas(o)) return rotulo;
        if (const void* rotulo = encadeada(o)) return rotulo;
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
            return f < 0 ? rotulos_BINARIA[operador] : rotulos_BINARIA_formas[f][operador];
        }
        case TipoOperacao::DESVIO_ENTRADA:
        case TipoOperacao::DESVIO: {
            const int f = parPilha(o);
            const bool adiante = !o.nega && !o.volta && o.alvo >= 0;
            if (o.tipo == TipoOperacao::DESVIO_ENTRADA && f >= 0 && f < 3 && adiante)
                return rotulos_DESVIO_ENTRADA_formas[f][operador];
            if (f >= 0 && adiante) return rotulos_DESVIO_ADIANTE_formas[f][operador];
            return f < 0 ? rotulos_DESVIO[operador] : rotulos_DESVIO_formas[f][operador];
        }
        case TipoOperacao::ATRIBUI_BINARIA: {
            // By form for a local variable only: its handlers take its address from fp.
            const int f = o.a.forma == FormaOperando::LOCAL ? par(o.b.forma, o.c.forma) : -1;
            return f < 0 ? rotulos_ATRIBUI_BINARIA[operador] : rotulos_ATRIBUI_BINARIA_formas[f][operador];
        }
        case TipoOperacao::ATRIBUI_BINARIA2: {
            const int f = par(o.c.forma, static_cast<FormaOperando>(o.y));
            if (f < 0) return rotulos_ATRIBUI_BINARIA2[operador];
            const bool soma = o.operador2 == OperadorRapido::ADD && o.a.forma == FormaOperando::LOCAL &&
                              o.b.forma == FormaOperando::LOCAL;
            return soma ? rotulos_ATRIBUI_BINARIA2_SOMA_formas[f][operador] : rotulos_ATRIBUI_BINARIA2_formas[f][operador];
        }
        // The specialised steps check ALCANCE_PASSO words: only for a step that reaches as many.
        case TipoOperacao::PASSO_FOR: {
            const int f = o.c.forma == FormaOperando::LOCAL ? par(o.a.forma, o.b.forma) : -1;
            return f < 0 || o.alcance != ALCANCE_PASSO ? rotulos[static_cast<size_t>(o.tipo)] : rotulos_PASSO_FOR[f];
        }
        case TipoOperacao::PASSO_FOR_EXPRESSAO:
            if (o.alcance != ALCANCE_PASSO) break;
            if (o.operador == OperadorRapido::ADD) return rotulos_PASSO_FOR_EXPRESSAO[0];
            if (o.operador == OperadorRapido::SUBTRACT) return rotulos_PASSO_FOR_EXPRESSAO[1];
            break;
        case TipoOperacao::PASSO_FOR_CABECA: {
            const int f = par(o.a.forma, o.b.forma);
            return f < 0 || o.alcance != ALCANCE_PASSO ? rotulos[static_cast<size_t>(o.tipo)]
                                                       : rotulos_PASSO_FOR_CABECA[f];
        }
        case TipoOperacao::CHAMADA: return rotulos_CHAMADA[tipoChamada(o)];
        case TipoOperacao::RETORNO_FUNC: return rotulos_RETORNO_FUNC[o.y == 1 ? 1 : 0];
        case TipoOperacao::ATRIBUI_ELEMENTO: return rotulos_ATRIBUI_ELEMENTO[o.carrega][o.pilha];
        case TipoOperacao::DESVIO_BINARIO: {
            // The arithmetic operators on a local by operator and by the forms of
            // the other two (locals or constants); the others read them at run time.
            const auto local = [](const OperandoRapido& x) { return x.forma == FormaOperando::LOCAL; };
            const auto simples = [](const OperandoRapido& x) {
                return x.forma == FormaOperando::LOCAL || x.forma == FormaOperando::CONSTANTE;
            };
            if (o.operador > OperadorRapido::MOD || !local(o.a) || !simples(o.b) || !simples(o.c))
                return rotulos[static_cast<size_t>(o.tipo)];
            return rotulos_DESVIO_BINARIO[2 * (local(o.b) ? 0 : 1) + (local(o.c) ? 0 : 1)][operador];
        }
        case TipoOperacao::ELEMENTOS_DESVIO:
            return rotulos_ELEMENTOS_DESVIO[static_cast<size_t>(operacoes[operacoes[o.seguinte].seguinte].operador)];
        case TipoOperacao::ELEMENTOS_PASSO: return rotulos_ELEMENTOS_PASSO[0];
        case TipoOperacao::EXPRESSAO_INTEIRA:
            if (o.origem > 0) return rotulos_EXPRESSOES_SEGUIDAS[0];
            break;
        case TipoOperacao::LACO_INTEIRO: return rotulos_LACO_INTEIRO[0];
        case TipoOperacao::DESVIO_INTEIRO:
            if (o.origem > 0) return rotulos_CONDICAO_PASSO[0];
            break;
        case TipoOperacao::LACO_BINARIA:
        case TipoOperacao::LACO_BINARIA2: return rotulos_LACO_BINARIA[0];
        case TipoOperacao::ELEMENTO_DESVIO:
            if (o.pilha == 0) return rotulos_ELEMENTO_DESVIO_VALOR[0];
            if (o.c.forma != FormaOperando::LOCAL && o.c.forma != FormaOperando::CONSTANTE) break;
            return rotulos_ELEMENTO_DESVIO[o.pilha - 1][o.c.forma == FormaOperando::LOCAL ? 0 : 1];
        case TipoOperacao::DESVIO_CURTO: {
            const int f = par(o.a.forma, o.b.forma);
            if (f < 0) break;
            return rotulos_DESVIO_CURTO[f][operador - static_cast<size_t>(OperadorRapido::EQUAL)];
        }
        case TipoOperacao::ELEMENTO:
            if (o.a.forma != FormaOperando::LOCAL || o.b.forma != FormaOperando::LOCAL) break;
            return rotulos_ELEMENTO[2 * o.carrega + (o.c.forma == FormaOperando::CONSTANTE ? 1 : 0)];
        default: break;
        }
        return rotulos[static_cast<size_t>(o.tipo)];
    });
#define DESPACHA() goto* op->rotulo
#define CASO(nome) rotulo_##nome:
// The handler of kind `tipo` with the operator fixed at compile time.
#define CASOS_POR_OPERADOR(tipo) TABULIX_OPERADORES_RAPIDOS(CASO_##tipo)
#define CASO_BINARIA(o) rotulo_BINARIA_##o: CORPO_BINARIA(OperadorRapido::o, op->pilha, op->a.forma, op->b.forma)
#define CASO_DESVIO(o) rotulo_DESVIO_##o: CORPO_DESVIO(OperadorRapido::o, op->pilha, op->a.forma, op->b.forma)
#define CASO_ELEMENTOS_DESVIO(o) rotulo_ELEMENTOS_DESVIO_##o: CORPO_ELEMENTOS_DESVIO(OperadorRapido::o)
#define TABULIX_FORMA_L FormaOperando::LOCAL
#define TABULIX_FORMA_C FormaOperando::CONSTANTE
#define CASO_DESVIO_BINARIO(fb, fc, o)                                                                     \
    rotulo_DESVIO_BINARIO_##fb##fc##_##o: CORPO_DESVIO_BINARIO(OperadorRapido::o, FormaOperando::LOCAL,   \
                                                               TABULIX_FORMA_##fb, TABULIX_FORMA_##fc)
#define CASOS_DESVIO_BINARIO(fb, fc)                                                                       \
    CASO_DESVIO_BINARIO(fb, fc, ADD) CASO_DESVIO_BINARIO(fb, fc, SUBTRACT) CASO_DESVIO_BINARIO(fb, fc, MULTIPLY) \
    CASO_DESVIO_BINARIO(fb, fc, DIV) CASO_DESVIO_BINARIO(fb, fc, MOD)
#define CASO_ATRIBUI_BINARIA(o) rotulo_ATRIBUI_BINARIA_##o: CORPO_ATRIBUI_BINARIA(OperadorRapido::o, op->a.forma, op->b.forma, op->c.forma)
#define CASO_ATRIBUI_BINARIA2(o) \
    rotulo_ATRIBUI_BINARIA2_##o: CORPO_ATRIBUI_BINARIA2(OperadorRapido::o, op->c.forma, terceiro.forma, false)
#define CASO_ELEMENTO(nome, carrega, ajusta) \
    rotulo_ELEMENTO_##nome: CORPO_ELEMENTO(FormaOperando::LOCAL, FormaOperando::LOCAL, carrega, ajusta)
#define CASOS_ELEMENTO() \
    CASO_ELEMENTO(ES, 0, false) CASO_ELEMENTO(EA, 0, true) CASO_ELEMENTO(VS, 1, false) CASO_ELEMENTO(VA, 1, true) \
    CASO_ELEMENTO(RS, 2, false) CASO_ELEMENTO(RA, 2, true)
// The handlers of kind `tipo` with the operator and the operands' forms fixed.
#define CASOS_POR_FORMA(tipo) TABULIX_FORMAS_RAPIDAS(CASOS_FORMA_##tipo, tipo)
#define CASOS_FORMA_DESVIO CASOS_FORMA
#define CASOS_FORMA_DESVIO_ADIANTE CASOS_FORMA
#define CASOS_FORMA_DESVIO_ENTRADA CASOS_FORMA
#define CASOS_FORMA_ATRIBUI_BINARIA CASOS_FORMA
#define CASOS_FORMA_ATRIBUI_BINARIA2 CASOS_FORMA
#define CASOS_FORMA_ATRIBUI_BINARIA2_SOMA CASOS_FORMA
#define CASOS_FORMA_BINARIA CASOS_FORMA
#define CASOS_FORMA_PASSO_FOR(f, fa, fb, tipo)                                                                  \
    rotulo_PASSO_FOR_##f: CORPO_PASSO_FOR(FormaOperando::fa, FormaOperando::fb, FormaOperando::LOCAL, false, \
                                          ConferenciaPasso::CONSTANTE)
#define CASOS_FORMA_PASSO_FOR_CABECA(f, fa, fb, tipo)                                                          \
    rotulo_PASSO_FOR_CABECA_##f: CORPO_PASSO_FOR(FormaOperando::fa, FormaOperando::fb, FormaOperando::LOCAL, true, \
                                                 ConferenciaPasso::CONSTANTE)
#define CASOS_FORMA(f, fa, fb, tipo) TABULIX_OPERADORES_RAPIDOS(CASO_FORMA_##tipo, f, fa, fb)
#define CASOS_POR_FORMA_PILHA(tipo) CASOS_POR_FORMA(tipo) TABULIX_FORMAS_PILHA(CASOS_FORMA, tipo)
#define CASO_FORMA_BINARIA(o, f, fa, fb)                                                            \
    rotulo_BINARIA_##f##_##o: CORPO_BINARIA(OperadorRapido::o, PILHA_DE_FORMA(FormaOperando::fa, FormaOperando::fb), \
                                            FormaOperando::fa, FormaOperando::fb)
// How many operands of a pair of forms lie on the stack.
#define PILHA_DE_FORMA(fa, fb) (((fa) == FormaOperando::PILHA) + ((fb) == FormaOperando::PILHA))
// The handler `rotulo` by form when `especializado` (a constant) holds,
// else a jump to the family's handler by operator `geral`, which reads the
// forms at run time: the body of the first is then dead code, dropped
// before the optimiser's costly passes see it.
#define CASO_FORMA_SE(especializado, rotulo, geral, corpo) \
    rotulo:                                                 \
    if (!(especializado)) goto geral;                       \
    corpo
#define CASO_FORMA_DESVIO(o, f, fa, fb)                                                                 \
    CASO_FORMA_SE(desvioPorForma(OperadorRapido::o), rotulo_DESVIO_##f##_##o, rotulo_DESVIO_##o,        \
                  CORPO_DESVIO(OperadorRapido::o, PILHA_DE_FORMA(FormaOperando::fa, FormaOperando::fb), \
                               FormaOperando::fa, FormaOperando::fb))
#define CASO_FORMA_DESVIO_ADIANTE(o, f, fa, fb)                                                                \
    CASO_FORMA_SE(desvioPorForma(OperadorRapido::o), rotulo_DESVIO_ADIANTE_##f##_##o, rotulo_DESVIO_##o,       \
                  CORPO_DESVIO_FORMA(OperadorRapido::o, PILHA_DE_FORMA(FormaOperando::fa, FormaOperando::fb), \
                                     FormaOperando::fa, FormaOperando::fb, true, true))
#define CASO_FORMA_DESVIO_ENTRADA(o, f, fa, fb)                                                          \
    CASO_FORMA_SE(desvioPorForma(OperadorRapido::o), rotulo_DESVIO_ENTRADA_##f##_##o, rotulo_DESVIO_##o, \
                  CORPO_DESVIO_FORMA(OperadorRapido::o, 0, FormaOperando::fa, FormaOperando::fb, true, false))
#define CASO_FORMA_ATRIBUI_BINARIA(o, f, fa, fb)                                                     \
    CASO_FORMA_SE(atribuicaoPorForma(OperadorRapido::o), rotulo_ATRIBUI_BINARIA_##f##_##o,           \
                  rotulo_ATRIBUI_BINARIA_##o,                                                        \
                  CORPO_ATRIBUI_BINARIA(OperadorRapido::o, FormaOperando::LOCAL, FormaOperando::fa, FormaOperando::fb))
#define CASO_FORMA_ATRIBUI_BINARIA2(o, f, fa, fb)                                                    \
    CASO_FORMA_SE(atribuicaoPorForma(OperadorRapido::o), rotulo_ATRIBUI_BINARIA2_##f##_##o,          \
                  rotulo_ATRIBUI_BINARIA2_##o,                                                       \
                  CORPO_ATRIBUI_BINARIA2(OperadorRapido::o, FormaOperando::fa, FormaOperando::fb, false))
#define CASO_FORMA_ATRIBUI_BINARIA2_SOMA(o, f, fa, fb)                                               \
    CASO_FORMA_SE(atribuicaoPorForma(OperadorRapido::o), rotulo_ATRIBUI_BINARIA2_SOMA_##f##_##o,     \
                  rotulo_ATRIBUI_BINARIA2_##o,                                                       \
                  CORPO_ATRIBUI_BINARIA2(OperadorRapido::o, FormaOperando::fa, FormaOperando::fb, true))
#else
#define DESPACHA() goto despacho
#define CASO(nome) case TipoOperacao::nome:
#define CASOS_POR_OPERADOR(tipo)
#define CASOS_POR_FORMA(tipo)
#define CASOS_POR_FORMA_PILHA(tipo)
#define CASOS_ELEMENTO()
#endif

    {
        const int32_t inicio = traducao.indiceDoPc(pc);
        if (inicio < 0) {
            terminaNaReferencia();
            return;
        }
        op = operacoes + inicio;
    }
    DESPACHA();

#if !TABULIX_DESPACHO_COMPUTADO
despacho:
    switch (op->tipo) {
#endif

    CASO(REFERENCIA) goto falha;

    CASO(LINHA) {
        linhaAtual = op->linha;
        SEGUE(op->seguinte);
    }

    // A marked line: the slice ends with pc on the line's first instruction.
    CASO(PARADA) {
        linhaAtual = op->linha;
        pc = operacoes[op->seguinte].pc;
        sp = spr;
        fp = fpr;
        return;
    }

    CASO(GOTO) {
        EXIGE(op->alvo >= 0);
        if (op->volta) ATENDE();
        COMPROMETE_LINHA();
        SEGUE(op->alvo);
    }

    CASO(DO) {
        EXIGE(op->alvo >= 0 && GRAVAVEL(int64_t{spr}, op->alcance));
        int32_t condicao = mem[spr];
        if (op->nega) condicao = condicao == 0;
        if (condicao == 1) {
            COMPROMETE_LINHA();
            mem[spr] = condicao;
            --spr;
            SEGUE(op->seguinte);
        }
        if (op->volta) ATENDE();
        COMPROMETE_LINHA();
        mem[spr] = condicao;
        --spr;
        SEGUE(op->alvo);
    }

    CASO(EMPILHA) {
        int32_t v;
        VALOR(op->a, v);
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));
        COMPROMETE_LINHA();
        mem[++spr] = v;
        SEGUE(op->seguinte);
    }

    CASO(NEGA) {
        EXIGE(GRAVAVEL(int64_t{spr}, op->alcance));
        COMPROMETE_LINHA();
        mem[spr] = mem[spr] == 0;
        SEGUE(op->seguinte);
    }

    // x (2 or 3) value operands pushed.
    CASO(EMPILHA_VARIOS) {
        int32_t v1, v2, v3 = 0;
        VALOR(op->a, v1);
        VALOR(op->b, v2);
        if (op->x > 2) VALOR(op->c, v3);
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));
        COMPROMETE_LINHA();
        mem[spr + 1] = v1;
        mem[spr + 2] = v2;
        if (op->x > 2) mem[spr + 3] = v3;
        spr += op->x;
        SEGUE(op->seguinte);
    }

    CASO(EMPILHA_ENDERECO) {
        int32_t e;
        ENDERECO(op->a, e);
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));
        COMPROMETE_LINHA();
        mem[++spr] = e;
        SEGUE(op->seguinte);
    }

    CASO(VAL) {
        EXIGE(GRAVAVEL(int64_t{spr}, op->alcance));
        // nil: the reference step stops the run
        const int32_t* celula;
        PALAVRA_APONTADA(mem[spr], celula, false);
        const int32_t v = *celula;
        COMPROMETE_LINHA();
        mem[spr] = v;
        SEGUE(op->seguinte);
    }

    // VAL x and ASSIGN x of a record or an array: word by word, forward, as
    // the reference step moves them (so an overlap moves the same words);
    // the heap's, and a store into the code, through the reference step.
    CASO(CARREGA_BLOCO) {
        const int64_t endereco = mem[spr];
        const int64_t palavras = op->x;
        EXIGE(endereco > 0 && endereco + palavras <= tam && GRAVAVEL(int64_t{spr}, palavras));
        for (int64_t i = 0; i < palavras; ++i) mem[spr + i] = mem[endereco + i];
        COMPROMETE_LINHA();
        spr = static_cast<int32_t>(spr + palavras - 1);
        SEGUE(op->seguinte);
    }
    CASO(ATRIBUI_BLOCO) {
        const int64_t palavras = op->x;
        const int64_t primeiro = int64_t{spr} - palavras + 1;
        EXIGE(primeiro - 1 >= inicioDados && spr < tam);
        const int64_t destino = mem[primeiro - 1];
        EXIGE(GRAVAVEL(destino, palavras));
        for (int64_t i = 0; i < palavras; ++i) mem[destino + i] = mem[primeiro + i];
        COMPROMETE_LINHA();
        spr = static_cast<int32_t>(primeiro - 2);
        SEGUE(op->seguinte);
    }

// CAUDA goes on from the operation (CORPO_ATRIBUI and CORPO_BINARIA_CAUDA alike).
#define CORPO_ATRIBUI_PILHA(CAUDA)                      \
    {                                                   \
        EXIGE(GRAVAVEL(int64_t{spr} - 1, op->alcance)); \
        int32_t* destino;                               \
        PALAVRA_APONTADA(mem[spr - 1], destino, true);  \
        COMPROMETE_LINHA();                             \
        *destino = mem[spr];                            \
        spr -= 2;                                       \
        CAUDA;                                          \
    }
    CASO(ATRIBUI_PILHA) CORPO_ATRIBUI_PILHA(SEGUE(op->seguinte))

    CASO(ATRIBUI_OPERANDO) {
        int32_t v;
        VALOR(op->a, v);
        EXIGE(GRAVAVEL(int64_t{spr}, op->alcance));
        int32_t* destino;
        PALAVRA_APONTADA(mem[spr], destino, true);
        COMPROMETE_LINHA();
        mem[spr + 1] = v;
        *destino = v;
        --spr;
        SEGUE(op->seguinte);
    }

// The operands' words: from base, the left then the right one.
#define CORPO_BINARIA(OPERADOR, PILHA, FORMA_A, FORMA_B) \
    CORPO_BINARIA_CAUDA(OPERADOR, PILHA, FORMA_A, FORMA_B, SEGUE(op->seguinte))
#define CORPO_BINARIA_CAUDA(OPERADOR, PILHA, FORMA_A, FORMA_B, CAUDA) \
{                                                                        \
        const int64_t base = int64_t{spr} + 1 - (PILHA);                 \
        int32_t e, d, r;                                                 \
        OPERANDOS_BINARIOS(base, e, d, (PILHA), (FORMA_A), (FORMA_B));   \
        CALCULA((OPERADOR), e, d, r);                                    \
        COMPROMETE_LINHA();                                              \
        mem[base] = r;                                                   \
        mem[base + 1] = d;                                               \
        spr = static_cast<int32_t>(base);                                \
        CAUDA;                                                           \
    }
    CASO(BINARIA) CORPO_BINARIA(op->operador, op->pilha, op->a.forma, op->b.forma)
    CASOS_POR_OPERADOR(BINARIA)
    CASOS_POR_FORMA_PILHA(BINARIA)

// ADIANTE: the operation has no NOT and branches forward to an operation,
// which the handler's binding has seen. CONFERE: the room is checked here
// (not when a call entered the operation having checked it).
#define CORPO_DESVIO(OPERADOR, PILHA, FORMA_A, FORMA_B) CORPO_DESVIO_FORMA(OPERADOR, PILHA, FORMA_A, FORMA_B, false, true)
// A compare-and-branch's end: the condition (1 goes on) over the word at
// base, the right operand's word above it, sp under them; when the branch is
// taken and CONFERE_ALVO, its target checked and, backward, the external
// requests seen first.
#define TERMINA_DESVIO(base, condicao, direito, CONFERE_ALVO) \
    do {                                                      \
        const bool desvia = (condicao) != 1;                  \
        if ((CONFERE_ALVO) && desvia) {                       \
            EXIGE(op->alvo >= 0);                             \
            if (op->volta) ATENDE();                          \
        }                                                     \
        COMPROMETE_LINHA();                                   \
        mem[base] = (condicao);                               \
        mem[(base) + 1] = (direito);                          \
        spr = static_cast<int32_t>((base) - 1);               \
        SEGUE(desvia ? op->alvo : op->seguinte);              \
    } while (0)
#define CORPO_DESVIO_FORMA(OPERADOR, PILHA, FORMA_A, FORMA_B, ADIANTE, CONFERE)  \
{                                                           \
        const int64_t base = int64_t{spr} + 1 - (PILHA);    \
        int32_t e, d, r;                                    \
        OPERANDOS_BINARIOS_CONFERE(base, e, d, (PILHA), (FORMA_A), (FORMA_B), (CONFERE)); \
        CALCULA((OPERADOR), e, d, r);                       \
        if (!(ADIANTE) && op->nega) r = r == 0;             \
        TERMINA_DESVIO(base, r, d, !(ADIANTE));             \
    }
    CASO(DESVIO) CORPO_DESVIO(op->operador, op->pilha, op->a.forma, op->b.forma)
    CASOS_POR_OPERADOR(DESVIO)
    CASOS_POR_FORMA_PILHA(DESVIO)
    CASOS_POR_FORMA_PILHA(DESVIO_ADIANTE)
    // Run by the switch and for the forms without a handler of their own, it checks its room.
    CASO(DESVIO_ENTRADA) CORPO_DESVIO(op->operador, op->pilha, op->a.forma, op->b.forma)

// a b op, then c and the comparison (its outcomes in x) and the DO: the
// words the two leave above sp, the condition's over a op b's, c over b's.
#define CORPO_DESVIO_BINARIO(OPERADOR, FORMA_A, FORMA_B, FORMA_C)                    \
    {                                                                                \
        const int64_t base = int64_t{spr} + 1;                                       \
        int32_t e, d, r, c;                                                          \
        OPERANDOS_BINARIOS(base, e, d, 0, (FORMA_A), (FORMA_B));                     \
        CALCULA((OPERADOR), e, d, r);                                                \
        VALOR_FORMA(op->c, c, (FORMA_C));                                            \
        const int32_t condicao = resultadoComparacao(op->x, r, c);                   \
        TERMINA_DESVIO(base, condicao, c, true);                                     \
    }
    CASO(DESVIO_BINARIO) CORPO_DESVIO_BINARIO(op->operador, op->a.forma, op->b.forma, op->c.forma)
#if TABULIX_DESPACHO_COMPUTADO
    CASOS_DESVIO_BINARIO(L, L) CASOS_DESVIO_BINARIO(L, C) CASOS_DESVIO_BINARIO(C, L) CASOS_DESVIO_BINARIO(C, C)
#endif
    CASOS_POR_FORMA(DESVIO_ENTRADA)

    // a b rel CLONE 1 [NOT] DO L: going on, the comparison (1, so r differs
    // from nega) and its copy; branching, the words the code from L leaves
    // (x, y), followed at translation.
#define CORPO_DESVIO_CURTO(OPERADOR, FORMA_A, FORMA_B)                        \
    {                                                                         \
        const int64_t base = int64_t{spr} + 1;                                \
        int32_t e, d, r;                                                      \
        OPERANDOS_BINARIOS(base, e, d, 0, (FORMA_A), (FORMA_B));              \
        CALCULA((OPERADOR), e, d, r);                                         \
        if (r != static_cast<int32_t>(op->nega)) {                            \
            COMPROMETE_LINHA();                                               \
            mem[base] = r;                                                    \
            mem[base + 1] = 1;                                                \
            spr = static_cast<int32_t>(base);                                 \
            SEGUE(op->seguinte);                                              \
        }                                                                     \
        if (op->volta) ATENDE();                                              \
        COMPROMETE_LINHA();                                                   \
        mem[base] = op->x;                                                    \
        mem[base + 1] = op->y;                                                \
        spr = static_cast<int32_t>(base + op->z);                             \
        SEGUE(op->alvo);                                                      \
    }
    CASO(DESVIO_CURTO) CORPO_DESVIO_CURTO(op->operador, op->a.forma, op->b.forma)
#if TABULIX_DESPACHO_COMPUTADO
#define CASO_FORMA_DESVIO_CURTO(o, f, fa, fb)                                                   \
    rotulo_DESVIO_CURTO_##f##_##o: CORPO_DESVIO_CURTO(OperadorRapido::o, FormaOperando::fa, FormaOperando::fb)
#define CASOS_DESVIO_CURTO(f, fa, fb, ...) TABULIX_COMPARACOES_RAPIDAS(CASO_FORMA_DESVIO_CURTO, f, fa, fb)
    TABULIX_FORMAS_RAPIDAS(CASOS_DESVIO_CURTO)
#undef CASOS_DESVIO_CURTO
#undef CASO_FORMA_DESVIO_CURTO
#endif

#define CORPO_ATRIBUI(CAUDA) CORPO_ATRIBUI_FORMA(op->a.forma, op->b.forma, CAUDA)
#define CORPO_ATRIBUI_FORMA(FORMA_A, FORMA_B, CAUDA)                 \
    {                                                                \
        int32_t x, v;                                                \
        ENDERECO_FORMA(op->a, x, (FORMA_A));                         \
        VALOR_FORMA(op->b, v, (FORMA_B));                            \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance) && GRAVAVEL(x, 1)); \
        COMPROMETE_LINHA();                                          \
        int32_t* const acima = mem + spr;                            \
        acima[1] = x;                                                \
        acima[2] = v;                                                \
        mem[x] = v;                                                  \
        CAUDA;                                                       \
    }
    CASO(ATRIBUI) CORPO_ATRIBUI(SEGUE(op->seguinte))

#define CORPO_ATRIBUI_BINARIA(OPERADOR, FORMA_A, FORMA_B, FORMA_C) \
    CORPO_ATRIBUI_BINARIA_CAUDA(OPERADOR, FORMA_A, FORMA_B, FORMA_C, SEGUE(op->seguinte))
#define CORPO_ATRIBUI_BINARIA_CAUDA(OPERADOR, FORMA_A, FORMA_B, FORMA_C, CAUDA) \
{                                                                \
        int32_t x, e, d, r;                                      \
        ENDERECO_FORMA(op->a, x, (FORMA_A));                     \
        VALOR_FORMA(op->b, e, (FORMA_B));                        \
        VALOR_FORMA(op->c, d, (FORMA_C));                        \
        CALCULA((OPERADOR), e, d, r);                            \
        TERMINA_ATRIBUI_BINARIA(x, r, d, CAUDA);                 \
    }
// The variable at x gets r: with the words the assignment leaves above sp
// (the address, the result, the right operand d), once its room is checked.
#define TERMINA_ATRIBUI_BINARIA(x, r, d, CAUDA)                              \
    do {                                                                    \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance) && GRAVAVEL((x), 1)); \
        COMPROMETE_LINHA();                                                 \
        int32_t* const acima = mem + spr;                                   \
        acima[1] = (x);                                                     \
        acima[2] = (r);                                                     \
        acima[3] = (d);                                                     \
        mem[(x)] = (r);                                                     \
        CAUDA;                                                              \
    } while (0)
    // A LACO_BINARIA entered where its loop cannot run is the assignment alone.
    CASO(LACO_BINARIA)
    CASO(ATRIBUI_BINARIA) CORPO_ATRIBUI_BINARIA(op->operador, op->a.forma, op->b.forma, op->c.forma)
    CASOS_POR_OPERADOR(ATRIBUI_BINARIA)
    CASOS_POR_FORMA(ATRIBUI_BINARIA)
#if TABULIX_DESPACHO_COMPUTADO
    // `i := i ± c` and the backward GOTO after it with no line (a `while`
    // loop's last statement): the jump's work, done here.
#define SALTA_DEPOIS()                    \
    do {                                  \
        op = operacoes + op->seguinte;    \
        ATENDE();                         \
        SEGUE(op->alvo);                  \
    } while (0)
    rotulo_ATRIBUI_BINARIA_VOLTA_ADD:
    CORPO_ATRIBUI_BINARIA_CAUDA(OperadorRapido::ADD, FormaOperando::LOCAL, FormaOperando::LOCAL,
                                FormaOperando::CONSTANTE, SALTA_DEPOIS())
    rotulo_ATRIBUI_BINARIA_VOLTA_SUBTRACT:
    CORPO_ATRIBUI_BINARIA_CAUDA(OperadorRapido::SUBTRACT, FormaOperando::LOCAL, FormaOperando::LOCAL,
                                FormaOperando::CONSTANTE, SALTA_DEPOIS())
#undef SALTA_DEPOIS
#endif

// SOMA: x and b locals and op2 ADD (the frequent `x := x + c op t`), fixed.
#define CORPO_ATRIBUI_BINARIA2(OPERADOR, FORMA_C, FORMA_T, SOMA) \
{                                                                \
        OperandoRapido terceiro;                                 \
        terceiro.valor = op->x;                                  \
        terceiro.forma = static_cast<FormaOperando>(op->y);      \
        terceiro.niveis = static_cast<uint8_t>(op->z);           \
        int32_t x, e, f, g, r1, r;                               \
        ENDERECO_FORMA(op->a, x, (SOMA) ? FormaOperando::LOCAL : op->a.forma); \
        VALOR_FORMA(op->b, e, (SOMA) ? FormaOperando::LOCAL : op->b.forma);   \
        VALOR_FORMA(op->c, f, (FORMA_C));                        \
        VALOR_FORMA(terceiro, g, (FORMA_T));                     \
        CALCULA((OPERADOR), f, g, r1);                           \
        CALCULA((SOMA) ? OperadorRapido::ADD : op->operador2, e, r1, r); \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance) && GRAVAVEL(x, 1)); \
        COMPROMETE_LINHA();                                      \
        mem[spr + 1] = x;                                        \
        mem[spr + 2] = r;                                        \
        mem[spr + 3] = r1;                                       \
        mem[spr + 4] = g;                                        \
        mem[x] = r;                                              \
        SEGUE(op->seguinte);                                     \
    }
    CASO(LACO_BINARIA2)
    CASO(ATRIBUI_BINARIA2) CORPO_ATRIBUI_BINARIA2(op->operador, op->c.forma, terceiro.forma, false)
    CASOS_POR_OPERADOR(ATRIBUI_BINARIA2)
    CASOS_POR_FORMA(ATRIBUI_BINARIA2)
    CASOS_POR_FORMA(ATRIBUI_BINARIA2_SOMA)

    // x := (b op c) op2 t: the words x, the result and t (over c).
    CASO(ATRIBUI_BINARIA_ESQUERDA) {
        OperandoRapido terceiro;
        terceiro.valor = op->x;
        terceiro.forma = static_cast<FormaOperando>(op->y);
        terceiro.niveis = static_cast<uint8_t>(op->z);
        int32_t x, e, d, g, r1, r;
        ENDERECO(op->a, x);
        VALOR(op->b, e);
        VALOR(op->c, d);
        CALCULA(op->operador, e, d, r1);
        VALOR(terceiro, g);
        CALCULA(op->operador2, r1, g, r);
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance) && GRAVAVEL(x, 1));
        COMPROMETE_LINHA();
        mem[spr + 1] = x;
        mem[spr + 2] = r;
        mem[spr + 3] = g;
        mem[x] = r;
        SEGUE(op->seguinte);
    }

    CASO(INCREMENTA) {
        int32_t x, quantia = 1;
        ENDERECO(op->a, x);
        const bool comQuantia = op->b.forma != FormaOperando::PILHA;
        if (comQuantia) VALOR(op->b, quantia);
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance) && GRAVAVEL(x, 1));
        const bool salta = op->y >= 0;
        if (salta) {
            EXIGE(op->alvo >= 0);
            if (op->volta) ATENDE();
        }
        COMPROMETE_LINHA();
        mem[spr + 1] = x;
        if (comQuantia) mem[spr + 2] = quantia;
        mem[x] = op->nega ? subtrai32(mem[x], quantia) : soma32(mem[x], quantia);
        SEGUE(salta ? op->alvo : op->seguinte);
    }

// The step (passoFor). CABECA: the loop's top test runs too, over the words
// the step read (a local's or a constant), which stay inside the memory
// after the commit. Every check is made before the step: the variable's word
// is writable even when the step ends the loop without writing it.
#define CORPO_PASSO_FOR(FORMA_A, FORMA_B, FORMA_C, CABECA, CONFERENCIA) \
    CORPO_PASSO_FOR_CORPO(FORMA_A, FORMA_B, FORMA_C, CABECA, CONFERENCIA, SEGUE(op->z))
// NO_CORPO: what follows when the loop goes on to its body.
#define CORPO_PASSO_FOR_CORPO(FORMA_A, FORMA_B, FORMA_C, CABECA, CONFERENCIA, NO_CORPO)       \
    {                                                                                       \
        ATENDE();                                                                           \
        int32_t e, d, x;                                                                    \
        VALOR_FORMA(op->a, e, (FORMA_A));                                                   \
        VALOR_FORMA(op->b, d, (FORMA_B));                                                   \
        CONFERE_PASSO(CONFERENCIA);                                                         \
        ENDERECO_FORMA(op->c, x, (FORMA_C));                                                \
        EXIGE(GRAVAVEL(x, 1));                                                              \
        /* The words the step leaves are written before the variable, */                   \
        /* which may lie among them. */                                                     \
        const auto avanca = [&](auto proximo) EMBUTIDA {                                    \
            mem[spr + 1] = x;                                                               \
            mem[spr + 2] = d;                                                               \
            mem[x] = proximo(mem[x]);                                                       \
        };                                                                                  \
        const auto rele = [&](int32_t& limite, int32_t& valor) EMBUTIDA {                   \
            limite = RELE_FORMA(op->a, (FORMA_A));                                          \
            valor = RELE_FORMA(op->b, (FORMA_B));                                           \
        };                                                                                  \
        const auto linha = [&]() EMBUTIDA { return linhaAtual; };                           \
        switch (passoFor<(CABECA)>(CamposPasso<false>{*op}, e, d, mem + spr, linhaAtual,     \
                                   linha, avanca, rele)) {                                  \
        case FimPasso::FALHA: goto falha;                                                   \
        case FimPasso::TOPO: SEGUE(op->x);                                                  \
        case FimPasso::CORPO: NO_CORPO;                                                     \
        case FimPasso::SAIDA: SEGUE(op->alvo);                                              \
        }                                                                                   \
    }
// The room of the step's words above sp, as CONFERENCIA (a ConferenciaPasso) says.
#define CONFERE_PASSO(CONFERENCIA)                                                                                        \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, (CONFERENCIA) == ConferenciaPasso::CONSTANTE ? ALCANCE_PASSO : op->alcance))
// A local's or a constant's word, already read once by the operation.
#define RELE_FORMA(o, forma) ((forma) == FormaOperando::CONSTANTE ? (o).valor : mem[soma32(fpr, (o).valor)])
    CASO(PASSO_FOR) CORPO_PASSO_FOR(op->a.forma, op->b.forma, op->c.forma, false, ConferenciaPasso::REGISTRO)
    CASOS_POR_FORMA(PASSO_FOR)
    // A LACO_PARA entered where its loop cannot run is the step alone.
    CASO(PASSO_FOR_CABECA) CORPO_PASSO_FOR(op->a.forma, op->b.forma, FormaOperando::LOCAL, true, ConferenciaPasso::REGISTRO)
    CASOS_POR_FORMA(PASSO_FOR_CABECA)

// The limit is read once: its operands are not the variable and cannot fail.
// The variable is held in d, and written before the words the step leaves.
#define CORPO_PASSO_FOR_EXPRESSAO(OPERADOR, CONFERENCIA) \
    CORPO_PASSO_FOR_EXPRESSAO_CORPO(OPERADOR, CONFERENCIA, SEGUE(op->z))
#define CORPO_PASSO_FOR_EXPRESSAO_CORPO(OPERADOR, CONFERENCIA, NO_CORPO) {                   \
        ATENDE();                                                                           \
        int32_t e, f, limite, x, d;                                                         \
        VALOR(op->a, e);                                                                    \
        VALOR(op->b, f);                                                                    \
        CALCULA((OPERADOR), e, f, limite);                                                  \
        ENDERECO_FORMA(op->c, x, FormaOperando::LOCAL);                                     \
        CONFERE_PASSO(CONFERENCIA);                                                         \
        EXIGE(GRAVAVEL(x, 1));                                                              \
        d = mem[x];                                                                         \
        const auto avanca = [&](auto proximo) EMBUTIDA {                                    \
            d = proximo(d);                                                                 \
            mem[x] = d;                                                                     \
        };                                                                                  \
        const auto rele = [&](int32_t& limite_, int32_t& valor) EMBUTIDA {                  \
            limite_ = limite;                                                               \
            valor = d;                                                                      \
        };                                                                                  \
        const auto linha = [&]() EMBUTIDA { return linhaAtual; };                           \
        if (passoFor<true>(CamposPasso<true>{*op}, limite, d, mem + spr, linhaAtual, linha, \
                           avanca, rele) == FimPasso::CORPO)                                \
            NO_CORPO;                                                                       \
        SEGUE(op->alvo);                                                                    \
    }
    CASO(PASSO_FOR_EXPRESSAO) CORPO_PASSO_FOR_EXPRESSAO(op->operador, ConferenciaPasso::REGISTRO)
#if TABULIX_DESPACHO_COMPUTADO
    rotulo_PASSO_FOR_EXPRESSAO_ADD: CORPO_PASSO_FOR_EXPRESSAO(OperadorRapido::ADD, ConferenciaPasso::CONSTANTE)
    rotulo_PASSO_FOR_EXPRESSAO_SUBTRACT:
    CORPO_PASSO_FOR_EXPRESSAO(OperadorRapido::SUBTRACT, ConferenciaPasso::CONSTANTE)
#endif

// CARREGA: the words of the element's value loaded, 0 for its address.
#define CORPO_ELEMENTO(FORMA_A, FORMA_B, CARREGA, AJUSTA)                                   \
{                                                                                           \
        int32_t base, indice;                                                               \
        ENDERECO_FORMA(op->a, base, (FORMA_A));                                             \
        VALOR_FORMA(op->b, indice, (FORMA_B));                                              \
        EXIGE(base >= 0);                                                                   \
        if (AJUSTA) {                                                                       \
            indice = op->operador == OperadorRapido::ADD ? soma32(indice, op->c.valor)      \
                                                         : subtrai32(indice, op->c.valor);  \
        }                                                                                   \
        EXIGE(indice >= op->x && indice <= op->y);                                          \
        const int32_t linear = subtrai32(indice, op->x);                                    \
        const int32_t endereco = soma32(base, multiplica32(linear, op->z));                 \
        int32_t topo = endereco, segunda = linear;                                          \
        if ((CARREGA) > 0) {                                                                \
            EXIGE(endereco > 0);                                                            \
            LE(endereco, topo);                                                             \
        }                                                                                   \
        if ((CARREGA) > 1) LE(int64_t{endereco} + 1, segunda);                              \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));                                     \
        COMPROMETE_LINHA();                                                                 \
        mem[spr + 1] = topo;                                                                \
        mem[spr + 2] = segunda;                                                             \
        mem[spr + 3] = soma32(subtrai32(op->y, op->x), 1);                                  \
        spr += (CARREGA) > 1 ? 2 : 1;                                                       \
        SEGUE(op->seguinte);                                                                \
    }
    CASO(ELEMENTO) CORPO_ELEMENTO(op->a.forma, op->b.forma, op->carrega, op->c.forma == FormaOperando::CONSTANTE)
    CASOS_ELEMENTO()

// The value of ELEMENTO o (one word, a local array by a local index) and its
// linear index, or gives up.
#define VALOR_ELEMENTO(o, destino, linear)                                                    \
    do {                                                                                    \
        int32_t endereco_;                                                                  \
        ENDERECO_ELEMENTO(o, endereco_, linear);                                            \
        EXIGE(endereco_ > 0);                                                               \
        LE(endereco_, (destino));                                                           \
    } while (0)
// The address of the element of ELEMENTO o (a local array by a local index)
// and its linear index, or gives up. The index, its constant added, lies in
// x..y (never empty) when the index less origem, unsigned, is at most y - x.
#define ENDERECO_ELEMENTO(o, endereco, linear)                                              \
    do {                                                                                    \
        const int32_t base_ = soma32(fpr, (o)->a.valor);                                    \
        int32_t indice_;                                                                    \
        LE(soma32(fpr, (o)->b.valor), indice_);                                             \
        (linear) = subtrai32(indice_, (o)->origem);                                         \
        EXIGE(base_ >= 0 && static_cast<uint32_t>(linear) <= static_cast<uint32_t>(subtrai32((o)->y, (o)->x))); \
        (endereco) = soma32(base_, multiplica32((linear), (o)->z));                         \
    } while (0)

    // The words the three leave: the comparison and the second element's.
    // OPERADOR is the comparison's, fixed per handler.
#define CORPO_ELEMENTOS_DESVIO(OPERADOR)                                                    \
    {                                                                                       \
        const OperacaoRapida* const segundo = operacoes + op->seguinte;                     \
        const OperacaoRapida* const desvio = operacoes + segundo->seguinte;                 \
        int32_t v1, l1, v2, l2, r = 0;                                                      \
        VALOR_ELEMENTO(op, v1, l1);                                                         \
        VALOR_ELEMENTO(segundo, v2, l2);                                                    \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));                                     \
        comparaOuCalcula((OPERADOR), v1, v2, r);                                            \
        if (desvio->nega) r = r == 0;                                                       \
        const bool desvia = r != 1;                                                         \
        if (desvia && desvio->volta) ATENDE();                                              \
        COMPROMETE_LINHA();                                                                 \
        int32_t* const acima = mem + spr;                                                   \
        acima[1] = r;                                                                       \
        acima[2] = v2;                                                                      \
        acima[3] = l2;                                                                      \
        acima[4] = soma32(subtrai32(segundo->y, segundo->x), 1);                            \
        SEGUE(desvia ? desvio->alvo : desvio->seguinte);                                    \
    }
    CASO(ELEMENTOS_PASSO)
    CASO(ELEMENTOS_DESVIO) CORPO_ELEMENTOS_DESVIO(operacoes[operacoes[op->seguinte].seguinte].operador)
    CASOS_POR_OPERADOR(ELEMENTOS_DESVIO)

    // An element's value compared with c, alone (pilha 1) or combined by
    // AND or OR with the word under it (pilha 2): the condition lowest, then
    // the comparison's result (combined), c's word and the range's count.
#define CORPO_ELEMENTO_DESVIO(PILHA, FORMA_C)                                    \
    {                                                                            \
        int32_t v, linear, d;                                                    \
        VALOR_ELEMENTO(op, v, linear);                                           \
        VALOR_FORMA(op->c, d, (FORMA_C));                                        \
        const int64_t base = int64_t{spr} + 2 - (PILHA);                         \
        EXIGE(GRAVAVEL(base, op->alcance));                                      \
        const int32_t r = resultadoComparacao(op->carrega, v, d);                \
        int32_t condicao = r;                                                    \
        if ((PILHA) == 2) {                                                      \
            condicao = op->operador2 == OperadorRapido::AND ? mem[base] & r : mem[base] | r; \
            if (op->nega) condicao = condicao == 0;                              \
        }                                                                        \
        const bool desvia = condicao != 1;                                       \
        if (desvia && op->volta) ATENDE();                                       \
        COMPROMETE_LINHA();                                                      \
        mem[base] = condicao;                                                    \
        int32_t* const acima = mem + spr;                                        \
        acima[1] = (PILHA) == 2 ? r : condicao;                                  \
        acima[2] = d;                                                            \
        acima[3] = soma32(subtrai32(op->y, op->x), 1);                           \
        spr = static_cast<int32_t>(base - 1);                                    \
        SEGUE(desvia ? op->alvo : op->seguinte);                                 \
    }
    // The word itself the condition (pilha 0, c.valor words into the
    // element): the words ELEMENTO, its field's CAMPO and the [NOT] DO leave.
#define CORPO_ELEMENTO_DESVIO_VALOR                                              \
    {                                                                            \
        int32_t v, linear, endereco;                                             \
        ENDERECO_ELEMENTO(op, endereco, linear);                                 \
        EXIGE(endereco > 0);                                                     \
        LE(soma32(endereco, op->c.valor), v);                                    \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));                          \
        const int32_t condicao = op->nega ? v == 0 : v;                          \
        const bool desvia = condicao != 1;                                       \
        if (desvia && op->volta) ATENDE();                                       \
        COMPROMETE_LINHA();                                                      \
        int32_t* const acima = mem + spr;                                        \
        acima[1] = condicao;                                                     \
        acima[2] = linear;                                                       \
        acima[3] = soma32(subtrai32(op->y, op->x), 1);                           \
        SEGUE(desvia ? op->alvo : op->seguinte);                                 \
    }
    CASO(ELEMENTO_DESVIO) {
        if (op->pilha == 0) CORPO_ELEMENTO_DESVIO_VALOR
        CORPO_ELEMENTO_DESVIO(op->pilha, op->c.forma)
    }
#if TABULIX_DESPACHO_COMPUTADO
    rotulo_ELEMENTO_DESVIO_0: CORPO_ELEMENTO_DESVIO_VALOR
    rotulo_ELEMENTO_DESVIO_1L: CORPO_ELEMENTO_DESVIO(1, FormaOperando::LOCAL)
    rotulo_ELEMENTO_DESVIO_1C: CORPO_ELEMENTO_DESVIO(1, FormaOperando::CONSTANTE)
    rotulo_ELEMENTO_DESVIO_2L: CORPO_ELEMENTO_DESVIO(2, FormaOperando::LOCAL)
    rotulo_ELEMENTO_DESVIO_2C: CORPO_ELEMENTO_DESVIO(2, FormaOperando::CONSTANTE)
#endif

#if TABULIX_DESPACHO_COMPUTADO
    // An ELEMENTOS_PASSO: its comparison and loop run in a function of their
    // own (see lacoElementosPasso), whose registers leave this loop's alone.
    rotulo_ELEMENTOS_PASSO_LACO: {
        const OperacaoRapida* const desvio = operacoes + operacoes[op->seguinte].seguinte;
        switch (lacoElementosPasso(mem, tam, inicioDados, spr, fpr, operacoes, *op, linhaAtual, sonda)) {
        case FimBusca::FALHA: goto rotulo_ELEMENTOS_PASSO;
        case FimBusca::ACHOU: SEGUE(desvio->seguinte);
        case FimBusca::PASSO: SEGUE(desvio->alvo);
        case FimBusca::SAIDA: SEGUE(operacoes[desvio->alvo].alvo);
        }
    }

    // A LACO_INTEIRO: its statement and loop run in a function of their own
    // (see lacoInteiro), whose registers leave this loop's alone.
    rotulo_LACO_INTEIRO_PASSES: {
        const OperacaoRapida& passo = operacoes[op->seguinte];
        switch (lacoInteiro(mem, tam, inicioDados, spr, fpr, &memoriaDinamica, traducao.getPassosInteiros().data() + op->x, *op,
                            passo, linhaAtual, sonda)) {
        case FimBusca::FALHA: goto rotulo_EXPRESSAO_INTEIRA;
        case FimBusca::PASSO: SEGUE(op->seguinte);
        case FimBusca::ACHOU:  // a statement's loop has no condition
        case FimBusca::SAIDA: SEGUE(passo.alvo);
        }
    }

    // A DESVIO_INTEIRO whose branch goes forward to its loop's step, which
    // comes back to it (`for c := 1 to n do if ... then ...`): the condition
    // as its own handler runs it; where it does not hold, the step and the
    // condition run pass after pass in a function of their own (see
    // lacoInteiro) until it holds or the loop ends.
    rotulo_CONDICAO_PASSO: {
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->z));
        const PassoInteiro* const passos = traducao.getPassosInteiros().data() + op->x;
        const int32_t linha = executaPassosInteiros(passos, mem, tam, inicioDados, spr, fpr, &memoriaDinamica);
        EXIGE(linha != FALHA_PASSOS);
        COMPROMETE_LINHA();
        if (linha >= 0) linhaAtual = linha;
        if (mem[spr + 1] == 1) SEGUE(op->seguinte);
        const OperacaoRapida& passo = operacoes[op->alvo];
        switch (lacoInteiro(mem, tam, inicioDados, spr, fpr, &memoriaDinamica, passos, *op, passo, linhaAtual, sonda)) {
        case FimBusca::FALHA: goto rotulo_DESVIO_INTEIRO;
        case FimBusca::ACHOU: SEGUE(op->seguinte);
        case FimBusca::PASSO: SEGUE(op->alvo);
        case FimBusca::SAIDA: SEGUE(passo.alvo);
        }
    }

    // A LACO_BINARIA or LACO_BINARIA2: its assignment and loop run in a
    // function of their own (see lacoBinaria).
    rotulo_LACO_BINARIA_PASSES: {
        const OperacaoRapida& passo = operacoes[op->seguinte];
        const bool dois = op->tipo == TipoOperacao::LACO_BINARIA2;
        switch (lacoBinaria(mem, tam, inicioDados, spr, fpr, *op, passo, linhaAtual, sonda)) {
        case FimLaco::FALHA:
            if (dois) goto rotulo_ATRIBUI_BINARIA2;
            goto rotulo_ATRIBUI_BINARIA;
        case FimLaco::PEDIDO: SEGUE(op->seguinte);
        case FimLaco::SAIDA: SEGUE(passo.alvo);
        }
    }
#endif

    // The destination's words, then the value's, then the store, as the
    // group's operations write them. The value is read from below sp, where
    // the destination's words do not reach. DESTINO and FONTE are the
    // operation's carrega and pilha, fixed per handler.
#define CORPO_ATRIBUI_ELEMENTO(DESTINO, FONTE)                                              \
    {                                                                                       \
        const OperacaoRapida* const valor = operacoes + op->seguinte;                       \
        /* the words the group leaves above sp: no more, or the reference */             \
        /* step, which never grows the memory that far, is taken every pass */            \
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));                                     \
        int32_t destino, linear = 0;                                                        \
        if ((DESTINO) == 0) {                                                               \
            ENDERECO_FORMA(op->a, destino, FormaOperando::LOCAL);                           \
        } else {                                                                            \
            ENDERECO_ELEMENTO(op, destino, linear);                                         \
        }                                                                                   \
        EXIGE(GRAVAVEL(destino, 1));                                                        \
        int32_t v, linearValor = 0;                                                         \
        if ((FONTE) == 1) {                                                                 \
            int32_t endereco;                                                               \
            EXIGE(soma32(fpr, valor->b.valor) <= spr);                                      \
            ENDERECO_ELEMENTO(valor, endereco, linearValor);                                \
            EXIGE(endereco > 0 && endereco <= spr);                                         \
            v = mem[endereco];                                                              \
        } else if (valor->a.forma == FormaOperando::LOCAL) {                                \
            const int32_t endereco = soma32(fpr, valor->a.valor);                           \
            EXIGE(endereco >= 0 && endereco <= spr);                                        \
            v = mem[endereco];                                                              \
        } else {                                                                            \
            v = valor->a.valor;                                                             \
        }                                                                                   \
        COMPROMETE_LINHA();                                                                 \
        int32_t* const acima = mem + spr;                                                   \
        acima[1] = destino;                                                                 \
        if ((DESTINO) == 1) {                                                               \
            acima[2] = linear;                                                              \
            acima[3] = soma32(subtrai32(op->y, op->x), 1);                                  \
        }                                                                                   \
        acima[2] = v;                                                                       \
        if ((FONTE) == 1) {                                                                 \
            acima[3] = linearValor;                                                         \
            acima[4] = soma32(subtrai32(valor->y, valor->x), 1);                            \
        }                                                                                   \
        mem[destino] = v;                                                                   \
        SEGUE((FONTE) == 2 ? valor->seguinte : operacoes[valor->seguinte].seguinte);        \
    }
    CASO(ATRIBUI_ELEMENTO) CORPO_ATRIBUI_ELEMENTO(op->carrega, op->pilha)
#if TABULIX_DESPACHO_COMPUTADO
#define CASO_ATRIBUI_ELEMENTO(destino, fonte) \
    rotulo_ATRIBUI_ELEMENTO_##destino##_##fonte: CORPO_ATRIBUI_ELEMENTO(destino, fonte)
    CASO_ATRIBUI_ELEMENTO(0, 0) CASO_ATRIBUI_ELEMENTO(0, 1) CASO_ATRIBUI_ELEMENTO(0, 2)
    CASO_ATRIBUI_ELEMENTO(1, 0) CASO_ATRIBUI_ELEMENTO(1, 1) CASO_ATRIBUI_ELEMENTO(1, 2)
#undef CASO_ATRIBUI_ELEMENTO
#endif


// A call. NIVEIS: the static links it follows (-1: op->x of them, read at
// run time); FUNDIDA: whether the callee's NOME_FUNCAO and FUNCTION run in it
// (op->y >= 0); EXIGE_QUADRO: whether the room is checked here (an
// argument's operation fused in front checks the room of both at once). The
// room, op->b.valor, covers the frame, the locals and a DESVIO_ENTRADA the
// call goes on to.
#define CORPO_CHAMADA(NIVEIS, FUNDIDA, EXIGE_QUADRO)                                              \
    {                                                                                             \
        ATENDE();                                                                                 \
        int32_t encadeamento = fpr;                                                               \
        for (int32_t n = (NIVEIS) < 0 ? op->x : (NIVEIS); n > 0; --n) LE(encadeamento, encadeamento); \
        const bool fundida = (FUNDIDA);                                                           \
        const int32_t locais = fundida ? op->y : 0;                                               \
        if (EXIGE_QUADRO) EXIGE(GRAVAVEL(int64_t{spr} + 1, op->b.valor));                          \
        COMPROMETE_LINHA();                                                                       \
        int32_t* const quadro = mem + spr + 1;                                                    \
        quadro[0] = encadeamento;                                                                 \
        quadro[1] = fpr;                                                                          \
        /* The return address: the instruction after the CALLFUNC. */                            \
        quadro[2] = op->c.valor;                                                                  \
        fpr = spr + 1;                                                                            \
        spr += 3;                                                                                 \
        if (fundida) {                                                                            \
            /* The callee's NOME_FUNCAO and FUNCTION; the one local of a */                       \
            /* function's result is the frequent case. */                                         \
            escopos.empilha(static_cast<uint32_t>(op->a.valor), fpr);                            \
            if (locais == 1) {                                                                    \
                quadro[3] = 0;                                                                    \
            } else {                                                                              \
                for (int32_t i = locais; i >= 1; --i) mem[spr + i] = 0;                           \
            }                                                                                     \
            spr += locais;                                                                        \
        }                                                                                         \
        SEGUE(op->alvo);                                                                          \
    }
    CASO(CHAMADA) CORPO_CHAMADA(-1, op->y >= 0, true)
#if TABULIX_DESPACHO_COMPUTADO
    // A fused call from the frame itself (NIVEL0) or from a frame of the
    // same level, a recursion (NIVEL1).
    rotulo_CHAMADA_NIVEL0: CORPO_CHAMADA(0, true, true)
    rotulo_CHAMADA_NIVEL1: CORPO_CHAMADA(1, true, true)
#endif

    // The frame's caller base and return address lie in the memory: one check of both.
    CASO(RETORNO_PROC) {
        EXIGE(fpr >= 0 && int64_t{fpr} + 2 < tam);
        const int32_t chamador = mem[fpr + 1];
        int32_t destino;
        OPERACAO_RETORNO(destino);
        COMPROMETE_LINHA();
        spr = subtrai32(fpr, soma32(op->x, 1));
        fpr = chamador;
        escopos.desempilha();
        SEGUE(destino);
    }

    // The frame from fpr to the result's last word lies in the memory, and the
    // words the result moves to lie above the code: the arguments' count
    // (op->x) and the result's (PALAVRAS: op->y, or 1 in the handler of a
    // one-word result) are never negative, so the one check of each end
    // covers the return address, the caller's base and the result's new place.
#define CORPO_RETORNO_FUNC(PALAVRAS)                                                     \
    {                                                                                    \
        const int64_t resultado = int64_t{fpr} + 3;                                     \
        const int32_t palavras = (PALAVRAS);                                            \
        EXIGE(int64_t{fpr} - op->x >= inicioDados && resultado + palavras <= tam);        \
        const int32_t chamador = mem[fpr + 1];                                          \
        int32_t destino;                                                                \
        OPERACAO_RETORNO(destino);                                                      \
        const int32_t novoSp = fpr - op->x - 1;                                         \
        COMPROMETE_LINHA();                                                             \
        /* The result moves down, so copying from its first word is safe. */            \
        if (palavras == 1) {                                                            \
            mem[novoSp + 1] = mem[resultado];                                           \
        } else {                                                                        \
            for (int32_t i = 0; i < palavras; ++i) mem[novoSp + 1 + i] = mem[resultado + i]; \
        }                                                                               \
        spr = novoSp + palavras;                                                        \
        fpr = chamador;                                                                 \
        escopos.desempilha();                                                           \
        SEGUE(destino);                                                                 \
    }
    CASO(RETORNO_FUNC) CORPO_RETORNO_FUNC(op->y)
#if TABULIX_DESPACHO_COMPUTADO
    rotulo_RETORNO_FUNC_PALAVRA: CORPO_RETORNO_FUNC(1)
#endif

#if TABULIX_DESPACHO_COMPUTADO
// The pairs of `encadeada`: the first operation, then straight into the second's handler.
#define PARA_SEGUINTE(rotulo)           \
    do {                                \
        op = operacoes + op->seguinte;  \
        goto rotulo;                    \
    } while (0)
    // An argument computed, then the call: `f(n - 1)`. One check, of op->x
    // words, covers the argument's two words and the call's room above them:
    // when it fails, the argument's first instruction goes to the reference
    // step, which is exact (the call's own check would only have failed later).
#define CORPO_BINARIA_CHAMADA(OPERADOR, FORMA_A, FORMA_B, NIVEIS, FUNDIDA)                           \
    {                                                                                               \
        const OperacaoRapida* const chamada = operacoes + op->seguinte;                              \
        const int64_t base = int64_t{spr} + 1;                                                      \
        EXIGE(base >= inicioDados && base + op->x <= tam);                                          \
        int32_t e, d, r;                                                                            \
        VALOR_FORMA(op->a, e, (FORMA_A));                                                           \
        VALOR_FORMA(op->b, d, (FORMA_B));                                                           \
        CALCULA((OPERADOR), e, d, r);                                                               \
        COMPROMETE_LINHA();                                                                         \
        mem[base] = r;                                                                              \
        mem[base + 1] = d;                                                                          \
        spr = static_cast<int32_t>(base);                                                           \
        op = chamada;                                                                               \
        CORPO_CHAMADA((NIVEIS), (FUNDIDA), false)                                                   \
    }
#define CASOS_BINARIA_CHAMADA(nome, OPERADOR, FORMA_A, FORMA_B)                                     \
    rotulo_BINARIA_CHAMADA_##nome: CORPO_BINARIA_CHAMADA(OPERADOR, FORMA_A, FORMA_B, -1, op->y >= 0) \
    rotulo_BINARIA_CHAMADA_##nome##_NIVEL0: CORPO_BINARIA_CHAMADA(OPERADOR, FORMA_A, FORMA_B, 0, true) \
    rotulo_BINARIA_CHAMADA_##nome##_NIVEL1: CORPO_BINARIA_CHAMADA(OPERADOR, FORMA_A, FORMA_B, 1, true)
    CASOS_BINARIA_CHAMADA(QUALQUER, op->operador, op->a.forma, op->b.forma)
    CASOS_BINARIA_CHAMADA(LC_SUBTRACT, OperadorRapido::SUBTRACT, FormaOperando::LOCAL, FormaOperando::CONSTANTE)
    CASOS_BINARIA_CHAMADA(LC_ADD, OperadorRapido::ADD, FormaOperando::LOCAL, FormaOperando::CONSTANTE)
#undef CASOS_BINARIA_CHAMADA
#undef CORPO_BINARIA_CHAMADA
    // `f := g(..) + h(..)` and the like, perhaps the function's last statement.
    rotulo_BINARIA_ATRIBUI_PILHA:
    CORPO_BINARIA_CAUDA(op->operador, 2, FormaOperando::PILHA, FormaOperando::PILHA,
                        PARA_SEGUINTE(rotulo_ATRIBUI_PILHA))
    // A function's last assignment, then its return (SUFIXO _PALAVRA: of a one-word result).
#define CASOS_RETORNO_ENCADEADO(SUFIXO)                                                                  \
    rotulo_BINARIA_ATRIBUI_PILHA_RETORNO##SUFIXO:                                                        \
    CORPO_BINARIA_CAUDA(op->operador, 2, FormaOperando::PILHA, FormaOperando::PILHA,                     \
                        PARA_SEGUINTE(rotulo_ATRIBUI_PILHA_RETORNO##SUFIXO))                             \
    rotulo_ATRIBUI_PILHA_RETORNO##SUFIXO: CORPO_ATRIBUI_PILHA(PARA_SEGUINTE(rotulo_RETORNO_FUNC##SUFIXO)) \
    rotulo_ATRIBUI_RETORNO##SUFIXO: CORPO_ATRIBUI(PARA_SEGUINTE(rotulo_RETORNO_FUNC##SUFIXO))             \
    rotulo_ATRIBUI_RETORNO_LL##SUFIXO:                                                                   \
    CORPO_ATRIBUI_FORMA(FormaOperando::LOCAL, FormaOperando::LOCAL, PARA_SEGUINTE(rotulo_RETORNO_FUNC##SUFIXO)) \
    rotulo_ATRIBUI_RETORNO_LC##SUFIXO:                                                                   \
    CORPO_ATRIBUI_FORMA(FormaOperando::LOCAL, FormaOperando::CONSTANTE, PARA_SEGUINTE(rotulo_RETORNO_FUNC##SUFIXO))
    CASOS_RETORNO_ENCADEADO()
    CASOS_RETORNO_ENCADEADO(_PALAVRA)
#undef CASOS_RETORNO_ENCADEADO
    // The same of a sum, its operator known here.
#define CASO_SOMA_ATRIBUI_PILHA(rotulo, destino)                                                        \
    rotulo: CORPO_BINARIA_CAUDA(OperadorRapido::ADD, 2, FormaOperando::PILHA, FormaOperando::PILHA,     \
                                PARA_SEGUINTE(destino))
    CASO_SOMA_ATRIBUI_PILHA(rotulo_SOMA_ATRIBUI_PILHA, rotulo_ATRIBUI_PILHA)
    CASO_SOMA_ATRIBUI_PILHA(rotulo_SOMA_ATRIBUI_PILHA_RETORNO, rotulo_ATRIBUI_PILHA_RETORNO)
    CASO_SOMA_ATRIBUI_PILHA(rotulo_SOMA_ATRIBUI_PILHA_RETORNO_PALAVRA, rotulo_ATRIBUI_PILHA_RETORNO_PALAVRA)
#undef CASO_SOMA_ATRIBUI_PILHA
#undef PARA_SEGUINTE
#endif

#if TABULIX_DESPACHO_COMPUTADO
// A call's arguments pushed in one go, then the call's own handler, whose
// room check then holds: each part's values read, then the room from sp + 1
// for the words pushed and the call's own (b.valor, from the frame's first
// word; the parts' own rooms lie inside it, seen at binding) checked; then
// the words, the line of the parts' last LINHA and sp. When a read, the
// operator or the room fails, nothing has changed and the first part's first
// instruction goes to the reference step. The right operand of an `a op b`
// is not left above it: the words after it (another argument, or the call's
// frame) write over it.
// VALORES_EMPILHA: the locals of an EMPILHA or EMPILHA_VARIOS.
#define VALORES_EMPILHA(parte, valores, n)                                               \
    do {                                                                                \
        const OperacaoRapida* const p_ = (parte);                                       \
        const int32_t k_ = p_->tipo == TipoOperacao::EMPILHA ? 1 : p_->x;               \
        VALOR_FORMA(p_->a, (valores)[(n)], FormaOperando::LOCAL);                       \
        if (k_ > 1) VALOR_FORMA(p_->b, (valores)[(n) + 1], FormaOperando::LOCAL);       \
        if (k_ > 2) VALOR_FORMA(p_->c, (valores)[(n) + 2], FormaOperando::LOCAL);       \
        (n) += k_;                                                                      \
    } while (0)
// VALOR_BINARIA: an `a op b` of no stack operand, a local a.
#define VALOR_BINARIA(parte, OPERADOR, FORMA_B, valores, n)             \
    do {                                                               \
        const OperacaoRapida* const p_ = (parte);                      \
        int32_t esquerdo_;                                             \
        int32_t direito_;                                              \
        VALOR_FORMA(p_->a, esquerdo_, FormaOperando::LOCAL);           \
        VALOR_FORMA(p_->b, direito_, (FORMA_B));                       \
        CALCULA((OPERADOR), esquerdo_, direito_, (valores)[(n)]);      \
        ++(n);                                                         \
    } while (0)
// PRIMEIRA and SEGUNDA read the values of the operation and of the one after
// it; UMA_PARTE: the one after it is the call (SEGUNDA reads nothing).
#define CORPO_ARGUMENTOS(PRIMEIRA, SEGUNDA, NIVEIS, UMA_PARTE)                                       \
    {                                                                                               \
        const OperacaoRapida* const segunda = operacoes + op->seguinte;                             \
        const OperacaoRapida* const chamada = (UMA_PARTE) ? segunda : operacoes + segunda->seguinte; \
        int32_t valores[4] = {};                                                                    \
        int32_t n = 0;                                                                              \
        PRIMEIRA;                                                                                   \
        SEGUNDA;                                                                                    \
        const int64_t base = int64_t{spr} + 1;                                                      \
        EXIGE(base >= inicioDados && base + n + chamada->b.valor <= tam);                            \
        if (!(UMA_PARTE) && segunda->linha >= 0) {                                                  \
            linhaAtual = segunda->linha;                                                            \
        } else if (op->linha >= 0) {                                                                \
            linhaAtual = op->linha;                                                                 \
        }                                                                                           \
        /* n is 1 to 4: the words one by one, never a call to a block copy. */                      \
        int32_t* const destino = mem + base;                                                        \
        switch (n) {                                                                                \
        case 4: destino[3] = valores[3]; [[fallthrough]];                                           \
        case 3: destino[2] = valores[2]; [[fallthrough]];                                           \
        case 2: destino[1] = valores[1]; [[fallthrough]];                                           \
        default: destino[0] = valores[0];                                                           \
        }                                                                                           \
        spr += n;                                                                                   \
        op = chamada;                                                                               \
        goto rotulo_CHAMADA_NIVEL##NIVEIS;                                                          \
    }
#define CASO_ARGUMENTOS(nome, BINARIA, PRIMEIRA, SEGUNDA, NIVEIS, UMA_PARTE) \
    rotulo_ARGUMENTOS_##nome##_##BINARIA##_NIVEL##NIVEIS: CORPO_ARGUMENTOS(PRIMEIRA, SEGUNDA, NIVEIS, UMA_PARTE)
#define CASOS_ARGUMENTOS(nome, BINARIA, PRIMEIRA, SEGUNDA, UMA_PARTE)                         \
    CASO_ARGUMENTOS(nome, BINARIA, PRIMEIRA, SEGUNDA, 0, UMA_PARTE)                           \
    CASO_ARGUMENTOS(nome, BINARIA, PRIMEIRA, SEGUNDA, 1, UMA_PARTE)
    CASOS_ARGUMENTOS(E, 0, VALORES_EMPILHA(op, valores, n), (void)0, true)
#define CASOS_ARGUMENTOS_BINARIA(BINARIA, OPERADOR, FORMA_B)                                                    \
    CASOS_ARGUMENTOS(BE, BINARIA, VALOR_BINARIA(op, OPERADOR, FORMA_B, valores, n),                             \
                     VALORES_EMPILHA(segunda, valores, n), false)                                               \
    CASOS_ARGUMENTOS(EB, BINARIA, VALORES_EMPILHA(op, valores, n),                                              \
                     VALOR_BINARIA(segunda, OPERADOR, FORMA_B, valores, n), false)
    CASOS_ARGUMENTOS_BINARIA(0, (op->tipo == TipoOperacao::BINARIA ? op : segunda)->operador,
                             (op->tipo == TipoOperacao::BINARIA ? op : segunda)->b.forma)
    CASOS_ARGUMENTOS_BINARIA(1, OperadorRapido::SUBTRACT, FormaOperando::CONSTANTE)
    CASOS_ARGUMENTOS_BINARIA(2, OperadorRapido::ADD, FormaOperando::CONSTANTE)
#undef CASOS_ARGUMENTOS_BINARIA
#undef CASOS_ARGUMENTOS
#undef CASO_ARGUMENTOS
#undef CORPO_ARGUMENTOS
#undef VALOR_BINARIA
#undef VALORES_EMPILHA

    // A forward GOTO to a return: its line, then the return's handler.
#define GOTO_RETORNO(rotulo)             \
    {                                    \
        COMPROMETE_LINHA();              \
        op = operacoes + op->alvo;       \
        goto rotulo;                     \
    }
    rotulo_GOTO_RETORNO_PROC: GOTO_RETORNO(rotulo_RETORNO_PROC)
    rotulo_GOTO_RETORNO_FUNC: GOTO_RETORNO(rotulo_RETORNO_FUNC)
    rotulo_GOTO_RETORNO_FUNC_PALAVRA: GOTO_RETORNO(rotulo_RETORNO_FUNC_PALAVRA)
#undef GOTO_RETORNO

    // `g := g op c`, g one static link up: the variable's address found
    // once, its word read there; the words left above sp are
    // CORPO_ATRIBUI_BINARIA's.
#define CORPO_ATRIBUI_EXTERNA(OPERADOR, FORMA_C)                             \
    {                                                                       \
        int32_t base, x, e, d, r;                                           \
        LE(fpr, base);                                                      \
        x = soma32(base, op->a.valor);                                      \
        LE(x, e);                                                           \
        VALOR_FORMA(op->c, d, (FORMA_C));                                   \
        CALCULA((OPERADOR), e, d, r);                                       \
        TERMINA_ATRIBUI_BINARIA(x, r, d, SEGUE(op->seguinte));              \
    }
#define CASO_ATRIBUI_EXTERNA(o, f)                                                                   \
    CASO_FORMA_SE(atribuicaoPorForma(OperadorRapido::o), rotulo_ATRIBUI_EXTERNA_##f##_##o,           \
                  rotulo_ATRIBUI_BINARIA_##o, CORPO_ATRIBUI_EXTERNA(OperadorRapido::o, TABULIX_FORMA_##f))
    TABULIX_OPERADORES_RAPIDOS(CASO_ATRIBUI_EXTERNA, L)
    TABULIX_OPERADORES_RAPIDOS(CASO_ATRIBUI_EXTERNA, C)
#undef CASO_ATRIBUI_EXTERNA
#undef CORPO_ATRIBUI_EXTERNA
#endif

// A real operand's two words: a constant's, or those of the variable at VAR k d.
#define VALOR_REAL(o, baixaConstante, alta, baixa)   \
    do {                                             \
        if ((o).forma == FormaOperando::CONSTANTE) { \
            (alta) = (o).valor;                      \
            (baixa) = (baixaConstante);              \
        } else {                                     \
            int32_t er_;                              \
            ENDERECO((o), er_);                       \
            EXIGE(er_ > 0);                           \
            LE(er_, (alta));                          \
            LE(int64_t{er_} + 1, (baixa));            \
        }                                            \
    } while (0)

    // The high word, then the low one on top.
    CASO(EMPILHA_REAL) {
        int32_t alta, baixa;
        VALOR_REAL(op->a, op->x, alta, baixa);
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));
        COMPROMETE_LINHA();
        mem[spr + 1] = alta;
        mem[spr + 2] = baixa;
        spr += 2;
        SEGUE(op->seguinte);
    }

    // x y -> r: the result over x's words, y's words left above it.
    CASO(ARITMETICA_REAL) {
        const int64_t base = int64_t{spr} + 1 - 2 * op->pilha;
        EXIGE(GRAVAVEL(base, op->alcance));
        int32_t xAlta, xBaixa, yAlta, yBaixa;
        if (op->pilha == 0) {
            VALOR_REAL(op->a, op->x, xAlta, xBaixa);
            VALOR_REAL(op->b, op->y, yAlta, yBaixa);
        } else if (op->pilha == 1) {
            xAlta = mem[base];
            xBaixa = mem[base + 1];
            VALOR_REAL(op->b, op->y, yAlta, yBaixa);
        } else {
            xAlta = mem[base];
            xBaixa = mem[base + 1];
            yAlta = mem[base + 2];
            yBaixa = mem[base + 3];
        }
        double r;
        switch (op->operador) {
        case OperadorRapido::ADD: r = somaRealEmDouble(xBaixa, xAlta, yBaixa, yAlta); break;
        case OperadorRapido::SUBTRACT: r = subtraiRealEmDouble(xBaixa, xAlta, yBaixa, yAlta); break;
        case OperadorRapido::MULTIPLY: r = multiplicaRealEmDouble(xBaixa, xAlta, yBaixa, yAlta); break;
        default:
            // A zero divisor stops the run in the reference step.
            EXIGE(juntaReal(yBaixa, yAlta) != 0.0);
            r = static_cast<double>(divideReal(xBaixa, xAlta, yBaixa, yAlta));
            break;
        }
        int32_t palavras[2];
        separaReal(r, palavras);
        COMPROMETE_LINHA();
        mem[base] = palavras[1];
        mem[base + 1] = palavras[0];
        mem[base + 2] = yAlta;
        mem[base + 3] = yBaixa;
        spr = static_cast<int32_t>(base + 1);
        SEGUE(op->seguinte);
    }

    // x y -> b over x's high word.
    CASO(COMPARACAO_REAL) {
        EXIGE(GRAVAVEL(int64_t{spr} - 3, op->alcance));
        const int32_t xAlta = mem[spr - 3], xBaixa = mem[spr - 2], yAlta = mem[spr - 1], yBaixa = mem[spr];
        bool r;
        switch (op->operador) {
        case OperadorRapido::EQUAL: r = igualReal(xBaixa, xAlta, yBaixa, yAlta); break;
        case OperadorRapido::LESS: r = menorReal(xBaixa, xAlta, yBaixa, yAlta); break;
        case OperadorRapido::LESSEQUAL: r = menorIgualReal(xBaixa, xAlta, yBaixa, yAlta); break;
        case OperadorRapido::BIG: r = maiorReal(xBaixa, xAlta, yBaixa, yAlta); break;
        default: r = maiorIgualReal(xBaixa, xAlta, yBaixa, yAlta); break;
        }
        COMPROMETE_LINHA();
        mem[spr - 3] = r ? 1 : 0;
        spr -= 3;
        SEGUE(op->seguinte);
    }

    // ASSIGN 2: the two words in order, as the reference writes them.
    CASO(ATRIBUI_REAL) {
        EXIGE(GRAVAVEL(int64_t{spr} - 2, op->alcance));
        const int32_t destino = mem[spr - 2];
        EXIGE(GRAVAVEL(destino, 2));
        COMPROMETE_LINHA();
        mem[destino] = mem[spr - 1];
        mem[destino + 1] = mem[spr];
        spr -= 3;
        SEGUE(op->seguinte);
    }

    CASO(RAIZ_REAL) {
        EXIGE(GRAVAVEL(int64_t{spr} - 1, op->alcance));
        const double argumento = juntaReal(mem[spr], mem[spr - 1]);
        // A negative argument stops the run in the reference step.
        EXIGE(!(argumento < 0.0));
        int32_t palavras[2];
        separaReal(std::sqrt(argumento), palavras);
        COMPROMETE_LINHA();
        mem[spr - 1] = palavras[1];
        mem[spr] = palavras[0];
        SEGUE(op->seguinte);
    }

    // The steps write the stack's words as the statement's instructions
    // would; only the last one changes a variable.
    CASO(EXPRESSAO_REAL) {
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->z));
        EXIGE(executaPassosReais(traducao.getPassosReais().data() + op->x, op->y, mem, tam, spr, fpr, inicioDados,
                                 traducao.getPassosInteiros().data()));
        COMPROMETE_LINHA();
        SEGUE(op->seguinte);
    }

    // A real condition: its steps leave its word at sp + 1 for the DO to pop.
    CASO(DESVIO_REAL) {
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->z));
        EXIGE(executaPassosReais(traducao.getPassosReais().data() + op->x, op->y, mem, tam, spr, fpr, inicioDados,
                                 traducao.getPassosInteiros().data()));
        SEGUE_CONDICAO(-1);
    }

    // An integer statement, whose steps store the variable last, or a
    // condition, whose steps leave it at sp + 1 for its DO to pop. A
    // LACO_INTEIRO entered where its loop cannot run is the statement alone.
    CASO(LACO_INTEIRO)
    CASO(EXPRESSAO_INTEIRA)
    CASO(DESVIO_INTEIRO) {
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->z));
        const int32_t linha = executaPassosInteiros(traducao.getPassosInteiros().data() + op->x, mem, tam,
                                                    inicioDados, spr, fpr, &memoriaDinamica);
        EXIGE(linha != FALHA_PASSOS);
        if (op->tipo != TipoOperacao::DESVIO_INTEIRO) {
            COMPROMETE_LINHA();
            SEGUE(op->seguinte);
        }
        SEGUE_CONDICAO(linha);
    }
#if TABULIX_DESPACHO_COMPUTADO
    // Statements one after the other, in one run of their steps. When a
    // check fails, those before the failing step's statement are done: the
    // lines they set are set, and that statement's operation goes on.
    rotulo_EXPRESSOES_SEGUIDAS: {
        const SequenciaPassos& s = traducao.getSequencias()[static_cast<size_t>(op->origem - 1)];
        EXIGE(GRAVAVEL(int64_t{spr} + 1, s.alcance));
        const PassoInteiro* const passos = traducao.getPassosInteiros().data() + s.primeiro;
        sentencaSeguinte = passos;
        if (executaPassosInteiros(passos, mem, tam, inicioDados, spr, fpr, &memoriaDinamica) == FALHA_PASSOS)
            [[unlikely]] {
            const auto feito = static_cast<int32_t>(sentencaSeguinte - passos);
            int32_t j = 0;
            while (j + 1 < s.quantidade && s.inicios[static_cast<size_t>(j + 1)] <= feito) {
                if (operacoes[s.operacoes[static_cast<size_t>(j)]].linha >= 0)
                    linhaAtual = operacoes[s.operacoes[static_cast<size_t>(j)]].linha;
                ++j;
            }
            op = operacoes + s.operacoes[static_cast<size_t>(j)];
            goto falha;
        }
        if (s.linha >= 0) linhaAtual = s.linha;
        SEGUE(s.seguinte);
    }
#endif

// The element `linear` elements of the POSICAO_VETOR o's size from an
// array's first word at inicio (not nil; a heap array's words go down): its
// address, or its word when o loads it, or gives up.
#define ELEMENTO_DE(inicio, linear, o, topo)                                                     \
    do {                                                                                         \
        const int32_t deslocamento_ = multiplica32((linear), (o)->z);                            \
        (topo) = (inicio) >= 0 ? soma32((inicio), deslocamento_) : subtrai32((inicio), deslocamento_); \
        if ((o)->carrega != 0) {                                                                 \
            const int32_t* celula_;                                                              \
            PALAVRA_APONTADA((topo), celula_, false);                                            \
            (topo) = *celula_;                                                                   \
        }                                                                                        \
    } while (0)

    CASO(DUPLICA) {
        EXIGE(GRAVAVEL(int64_t{spr}, op->alcance));
        const int32_t v = mem[spr];
        COMPROMETE_LINHA();
        for (int32_t n = 1; n <= op->x; ++n) mem[spr + n] = v;
        spr += op->x;
        SEGUE(op->seguinte);
    }

    CASO(INDICE) {
        const int64_t base = int64_t{spr} + 1 - op->pilha;
        EXIGE(GRAVAVEL(base, op->alcance));
        int32_t indice;
        if (op->pilha == 0) {
            VALOR(op->a, indice);
        } else {
            indice = mem[base];
        }
        // Out of its range: the reference step raises the error.
        EXIGE(indice >= op->x && indice <= op->y);
        COMPROMETE_LINHA();
        mem[base] = subtrai32(indice, op->x);
        mem[base + 1] = soma32(subtrai32(op->y, op->x), 1);
        spr = static_cast<int32_t>(base + 1);
        SEGUE(op->seguinte);
    }

    // The offsets and counts of the n dimensions over the array's address,
    // the last dimension's on top, folded in the reference's order.
    CASO(POSICAO_VETOR) {
        const int32_t dimensoes = op->x;
        const int64_t base = int64_t{spr} - 2 * int64_t{dimensoes};
        EXIGE(GRAVAVEL(base, op->alcance));
        int32_t linear = mem[spr - 1];
        int32_t multiplicador = mem[spr];
        for (int32_t j = dimensoes - 1; j >= 1; --j) {
            const int64_t acima = int64_t{spr} - 2 * int64_t{dimensoes - j};
            linear = soma32(linear, multiplica32(mem[acima - 1], multiplicador));
            multiplicador = multiplica32(multiplicador, mem[acima]);
        }
        const int32_t inicio = mem[base];
        // nil: the reference step stops the run
        EXIGE(inicio != 0);
        int32_t topo;
        ELEMENTO_DE(inicio, linear, op, topo);
        COMPROMETE_LINHA();
        mem[base] = topo;
        spr = static_cast<int32_t>(base);
        SEGUE(op->seguinte);
    }

    // The words it leaves are the four's: the element's address or word, then
    // each index's offset and count.
    CASO(ELEMENTO_MATRIZ) {
        const OperacaoRapida* const primeiro = operacoes + op->x;
        const OperacaoRapida* const segundo = operacoes + op->y;
        const OperacaoRapida* const posicao = operacoes + op->z;
        const int64_t base = int64_t{spr} + 1;
        EXIGE(GRAVAVEL(base, op->alcance));
        int32_t inicio, i1, i2;
        ENDERECO(op->a, inicio);
        VALOR(primeiro->a, i1);
        VALOR(segundo->a, i2);
        EXIGE(i1 >= primeiro->x && i1 <= primeiro->y && i2 >= segundo->x && i2 <= segundo->y);
        // nil: the reference step stops the run
        EXIGE(inicio != 0);
        const int32_t d1 = subtrai32(i1, primeiro->x);
        const int32_t n1 = soma32(subtrai32(primeiro->y, primeiro->x), 1);
        const int32_t d2 = subtrai32(i2, segundo->x);
        const int32_t n2 = soma32(subtrai32(segundo->y, segundo->x), 1);
        int32_t topo;
        ELEMENTO_DE(inicio, soma32(d2, multiplica32(d1, n2)), posicao, topo);
        COMPROMETE_LINHA();
        mem[base] = topo;
        mem[base + 1] = d1;
        mem[base + 2] = n1;
        mem[base + 3] = d2;
        mem[base + 4] = n2;
        spr = static_cast<int32_t>(base);
        SEGUE(posicao->seguinte);
    }

    // The pointer on the stack or decoded in a; its record's field at x.
    CASO(CAMPO) {
        const bool naPilha = op->a.forma == FormaOperando::PILHA;
        int32_t base;
        if (naPilha) {
            EXIGE(GRAVAVEL(int64_t{spr}, op->alcance));
            base = mem[spr];
        } else {
            VALOR(op->a, base);
            EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));
        }
        EXIGE(base != 0);  // nil: the reference step stops the run
        int32_t topo = base >= 1 ? soma32(base, op->x) : subtrai32(base, op->x);
        if (op->carrega != 0) {
            const int32_t* celula;
            PALAVRA_APONTADA(topo, celula, false);
            topo = *celula;
        }
        COMPROMETE_LINHA();
        if (!naPilha) ++spr;
        mem[spr] = topo;
        SEGUE(op->seguinte);
    }

    // The cap and the addresses left are checked before the block is taken.
    CASO(NOVO_PONTEIRO) {
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance) && cabeMemoriaDinamica(op->x));
        COMPROMETE_LINHA();
        mem[++spr] = memoriaDinamica.aloca(std::max(op->x, 0));
        SEGUE(op->seguinte);
    }

    CASO(LIBERA_PONTEIRO) {
        EXIGE(GRAVAVEL(int64_t{spr}, op->alcance));
        COMPROMETE_LINHA();
        memoriaDinamica.libera(mem[spr]);
        --spr;
        SEGUE(op->seguinte);
    }

    // The string instructions read their operands into buffers of at most
    // a string's length each, check where the result goes, then write it.
    CASO(CADEIA_CONSTANTE) {
        const int32_t tamanho = std::max(op->x, 0);
        EXIGE(op->y >= 0 && int64_t{op->y} + 2 + tamanho <= inicioDados);
        EXIGE(GRAVAVEL(int64_t{spr} + 1, int64_t{tamanho} + 1));
        COMPROMETE_LINHA();
        const int32_t* caracteres = mem + op->y + 2;
        int32_t* destino = mem + spr + 1;
        for (int32_t i = 0; i < tamanho; ++i) destino[i] = caracteres[i] & 0xff;
        destino[tamanho] = tamanho;
        spr += tamanho + 1;
        SEGUE(op->seguinte);
    }

    // VALSTR: the words read and pushed one by one, as the reference does.
    CASO(CARREGA_CADEIA) {
        EXIGE(GRAVAVEL(int64_t{spr}, 1));
        const int32_t endereco = mem[spr];
        EXIGE(endereco > 0 && endereco < tam);
        const int32_t tamanho = mem[endereco];
        EXIGE(tamanho <= MAXIMO_CARACTERES_CADEIA && int64_t{endereco} + std::max(tamanho, 0) < tam);
        EXIGE(GRAVAVEL(int64_t{spr}, int64_t{std::max(tamanho, 0)} + 1));
        COMPROMETE_LINHA();
        const int32_t caracteres = std::max(tamanho, 0);
        invertePalavrasCaracteres(mem + spr, mem + endereco + 1, static_cast<size_t>(caracteres));
        mem[spr + caracteres] = tamanho;
        spr += caracteres;
        SEGUE(op->seguinte);
    }

    // `s := s + c` from ADDSTR on (ExecucaoRapidaCadeias.cpp), past the
    // ASSIGNSTR; when the string is not the variable's, the ADDSTR alone.
    CASO(ANEXA_PILHA) {
        const int32_t topo = anexaCaractereDaPilha(mem, inicioDados, tam, spr, op->z);
        if (topo >= 0) {
            COMPROMETE_LINHA();
            spr = topo;
            SEGUE(operacoes[op->seguinte].seguinte);
        }
    }
#if !TABULIX_DESPACHO_COMPUTADO
        [[fallthrough]];
#endif
    // ADDSTR k: the result ends before its first character 0, at 255 at most.
    CASO(CONCATENA) {
        EXIGE(GRAVAVEL(int64_t{spr}, 1));
        uint8_t esquerdo[2 * MAXIMO_CARACTERES_CADEIA];
        uint8_t direito[MAXIMO_CARACTERES_CADEIA];
        int32_t tamanhoEsquerdo = 0;
        int32_t tamanhoDireito = 0;
        int64_t topo = spr;
        EXIGE(tiraOperandosCadeia(mem, inicioDados, topo, op->x, esquerdo, tamanhoEsquerdo, direito, tamanhoDireito));
        std::copy_n(direito, tamanhoDireito, esquerdo + tamanhoEsquerdo);
        const auto tamanho = static_cast<int32_t>(
            tamanhoConcatenacao(reinterpret_cast<const char*>(esquerdo), tamanhoEsquerdo + tamanhoDireito));
        EXIGE(GRAVAVEL(topo + 1, int64_t{tamanho} + 1));
        COMPROMETE_LINHA();
        poeCadeia(mem, topo, esquerdo, tamanho);
        spr = static_cast<int32_t>(topo);
        SEGUE(op->seguinte);
    }

    // ASSIGNSTR max: address s -> (the string stored, at most max characters).
    CASO(ATRIBUI_CADEIA) {
        EXIGE(GRAVAVEL(int64_t{spr}, 1));
        uint8_t texto[MAXIMO_CARACTERES_CADEIA];
        int32_t tamanho = 0;
        int64_t topo = spr;
        EXIGE(tiraCadeia(mem, inicioDados, topo, texto, tamanho));
        EXIGE(topo >= inicioDados);
        const int32_t destino = mem[topo];
        tamanho = std::min(tamanho, std::max(op->x, 0));
        EXIGE(GRAVAVEL(destino, int64_t{tamanho} + 1));
        COMPROMETE_LINHA();
        mem[destino] = tamanho;
        caracteresParaPalavras(mem + destino + 1, texto, static_cast<size_t>(tamanho));
        spr = static_cast<int32_t>(topo - 1);
        SEGUE(op->seguinte);
    }

    CASO(COMPRIMENTO) {
        EXIGE(GRAVAVEL(int64_t{spr}, 1));
        int64_t topo = spr;
        const int32_t palavras = mem[topo];
        EXIGE(palavras <= MAXIMO_CARACTERES_CADEIA && topo - palavras >= inicioDados);
        const int32_t tamanho = std::max(palavras, 0);
        topo -= tamanho;
        COMPROMETE_LINHA();
        mem[topo] = tamanho;
        spr = static_cast<int32_t>(topo);
        SEGUE(op->seguinte);
    }

    // POS k: sub s -> the 1-based position of sub in s, 0 when absent.
    CASO(POSICAO) {
        EXIGE(GRAVAVEL(int64_t{spr}, 1));
        uint8_t procurado[MAXIMO_CARACTERES_CADEIA];
        uint8_t texto[MAXIMO_CARACTERES_CADEIA];
        int32_t tamanhoProcurado = 0;
        int32_t tamanhoTexto = 0;
        int64_t topo = spr;
        EXIGE(tiraOperandosCadeia(mem, inicioDados, topo, op->x, procurado, tamanhoProcurado, texto, tamanhoTexto));
        EXIGE(GRAVAVEL(topo + 1, 1));
        const std::optional<size_t> posicao = posicaoCadeia(texto, static_cast<size_t>(tamanhoTexto), procurado,
                                                            static_cast<size_t>(tamanhoProcurado));
        COMPROMETE_LINHA();
        mem[++topo] = posicao ? static_cast<int32_t>(*posicao) + 1 : 0;
        spr = static_cast<int32_t>(topo);
        SEGUE(op->seguinte);
    }

    // COPY: s index count -> the count characters from the 1-based index; an
    // index below 1 counts as 1, and past the end there is nothing to copy.
    CASO(COPIA) {
        EXIGE(GRAVAVEL(int64_t{spr} - 1, 2));
        const int64_t quantidade = mem[spr];
        const int64_t indice = mem[spr - 1];
        uint8_t texto[MAXIMO_CARACTERES_CADEIA];
        int32_t tamanho = 0;
        int64_t topo = int64_t{spr} - 2;
        EXIGE(tiraCadeia(mem, inicioDados, topo, texto, tamanho));
        const TrechoCopia trecho = trechoCopia(indice, quantidade, tamanho);
        EXIGE(GRAVAVEL(topo + 1, trecho.quantidade + 1));
        COMPROMETE_LINHA();
        poeCadeia(mem, topo, texto + trecho.inicio, static_cast<int32_t>(trecho.quantidade));
        spr = static_cast<int32_t>(topo);
        SEGUE(op->seguinte);
    }

    // The other string routines, in one call (TraducaoRapidaCadeias.cpp).
    CASO(ROTINA_CADEIA) {
        EXIGE(rotinaCadeia(*op, mem, inicioDados, tam, spr));
        COMPROMETE_LINHA();
        SEGUE(op->seguinte);
    }

    // The FOR step whose limit is the length of a string variable: its length
    // word read, and what the head leaves above sp written (the bottom test's
    // words lie under the head's): the string as VALSTR lays it out, then the
    // step's words over its first two. The string lies under the stack and
    // the variable is not among its words.
    CASO(PASSO_FOR_COMPRIMENTO) {
        ATENDE();
        int32_t s, x;
        ENDERECO(op->a, s);
        ENDERECO_FORMA(op->c, x, FormaOperando::LOCAL);
        EXIGE(s > 0 && s < tam);
        const int32_t tamanho = mem[s];
        EXIGE(tamanho >= 0 && tamanho <= MAXIMO_CARACTERES_CADEIA && int64_t{s} + tamanho <= spr);
        EXIGE(GRAVAVEL(x, 1) && x <= spr && static_cast<uint32_t>(x - s) > static_cast<uint32_t>(tamanho));
        EXIGE(GRAVAVEL(int64_t{spr} + 1, std::max(tamanho + 1, ALCANCE_PASSO)));
        int32_t d = mem[x];
        invertePalavrasCaracteres(mem + spr + 1, mem + s + 1, static_cast<size_t>(tamanho));
        mem[spr + 1 + tamanho] = tamanho;
        const auto avanca = [&](auto proximo) EMBUTIDA {
            d = proximo(d);
            mem[x] = d;
        };
        const auto rele = [&](int32_t& limite, int32_t& valor) EMBUTIDA {
            limite = tamanho;
            valor = d;
        };
        const auto linha = [&]() EMBUTIDA { return linhaAtual; };
        if (passoFor<true>(CamposPasso<true>{*op}, tamanho, d, mem + spr, linhaAtual, linha, avanca, rele) ==
            FimPasso::CORPO)
            SEGUE(op->z);
        SEGUE(op->alvo);
    }

    // A chain of comparisons joined by `or` (`and`), and its branch
    // (ExecucaoRapidaCadeias.cpp).
    CASO(DESVIO_ENCADEADO) {
        EXIGE(GRAVAVEL(int64_t{spr} + 1, op->alcance));
        SaidaEncadeada saida;
        EXIGE(comparaEncadeado(*op, traducao.getElos().data() + op->x, mem, tam, fpr, saida));
        const int32_t condicao = op->nega ? saida.valor ^ 1 : saida.valor;
        if (condicao == 0 && op->volta) ATENDE();
        COMPROMETE_LINHA();
        escreveSaidaEncadeada(*op, saida, condicao, mem + spr);
        SEGUE(condicao != 0 ? op->seguinte : op->alvo);
    }

    // s := s + c, s := s + t (ExecucaoRapidaCadeias.cpp).
    CASO(ANEXA_CADEIA) {
        EXIGE(anexaCadeia(*op, traducao.getPassosInteiros().data(), mem, inicioDados, tam, spr, fpr));
        COMPROMETE_LINHA();
        SEGUE(op->seguinte);
    }

    // A loop's backward GOTO: the jump, then the passes after it in a
    // function of their own (see lacoEnquanto). A request pending at the
    // jump is acted on here, as the GOTO acts on it.
    // A FOR loop's step: the step, then, when the loop goes on, the passes
    // after it in a function of their own (see lacoEnquanto). A request
    // pending at the step's next pass is acted on here, and the step then
    // runs as its own handler runs it.
// DEPOIS_DO_PEDIDO: where the run goes on once a request is attended (by
// default, the operation lacoEnquanto gave).
#define ENTRA_LACO(DEPOIS_DO_PEDIDO)                                                                 \
    do {                                                                                             \
        const FimEnquanto fim = lacoEnquanto(mem, tam, inicioDados, spr, fpr, &memoriaDinamica, operacoes, *op,         \
                                             traducao.getLacosEnquanto()[static_cast<size_t>(op->x)], \
                                             traducao.getPassosInteiros().data(), traducao.getElos().data(), \
                                             linhaAtual, sonda);                                      \
        if (fim.pedido) {                                                                            \
            pc = op->pc;                                                                             \
            sp = spr;                                                                                \
            fp = fpr;                                                                                \
            if (atendePedidosExternos()) return;                                                     \
            DEPOIS_DO_PEDIDO;                                                                        \
        }                                                                                            \
        SEGUE(fim.operacao);                                                                         \
    } while (0)
#define ENTRA_LACO_PARA() ENTRA_LACO(static_cast<void>(0))
    CASO(LACO_PARA)
    CORPO_PASSO_FOR_CORPO(op->a.forma, op->b.forma, FormaOperando::LOCAL, true, ConferenciaPasso::REGISTRO,
                          ENTRA_LACO_PARA())
    CASO(LACO_PARA_EXPRESSAO)
    CORPO_PASSO_FOR_EXPRESSAO_CORPO(op->operador, ConferenciaPasso::REGISTRO, ENTRA_LACO_PARA())
#undef ENTRA_LACO_PARA
// The passes of a loop whose way back the operation took: a request met in
// them is attended at the operation, and the run goes on at the loop's head.
#define ENTRA_LACO_VOLTA() ENTRA_LACO(COMPROMETE_LINHA(); SEGUE(op->alvo))
    // A repeat's closing DESVIO: when it goes back, the passes after it as
    // LACO_ENQUANTO runs them.
    CASO(LACO_REPITA) {
        const int64_t base = int64_t{spr} + 1;
        int32_t e, d, r;
        OPERANDOS_BINARIOS_CONFERE(base, e, d, 0, op->a.forma, op->b.forma, true);
        CALCULA(op->operador, e, d, r);
        if (op->nega) r = r == 0;
        if (r == 1) TERMINA_DESVIO(base, r, d, true);
        EXIGE(op->alvo >= 0);
        ATENDE();
        COMPROMETE_LINHA();
        mem[base] = r;
        mem[base + 1] = d;
        spr = static_cast<int32_t>(base - 1);
        ENTRA_LACO_VOLTA();
    }
    CASO(LACO_ENQUANTO) {
        EXIGE(op->alvo >= 0);
        ATENDE();
        COMPROMETE_LINHA();
        ENTRA_LACO_VOLTA();
    }
#undef ENTRA_LACO_VOLTA
#undef ENTRA_LACO

    // FEOF and FEOLN, and the READARQ of a char, on the file the list
    // remembers (InterpretadorArquivos.cpp); another file, or a target
    // outside the static memory, through the reference step.
    CASO(FIM_ARQUIVO) {
        const int32_t topo = fimArquivoRapido(op->x != 0, inicioDados, spr);
        EXIGE(topo >= 0);
        COMPROMETE_LINHA();
        spr = topo;
        SEGUE(op->seguinte);
    }
    CASO(LE_CARACTERE) {
        EXIGE(GRAVAVEL(int64_t{spr} - 1, 2));
        EXIGE(leCaractereRapido(mem[spr - 1], mem[spr], op->x == fimLinhaLeitura::TERMINAR, inicioDados));
        COMPROMETE_LINHA();
        spr -= 2;
        SEGUE(op->seguinte);
    }

    // The step of a FOR loop whose variable has a range: the words VAR and
    // CLONE leave, the variable moved and its new value checked against the
    // range before the commit.
    CASO(INCREMENTA_FAIXA) {
        int32_t x;
        ENDERECO(op->a, x);
        EXIGE(GRAVAVEL(int64_t{spr} + 1, 2) && GRAVAVEL(x, 1) && x <= spr);
        const int32_t v = op->nega ? subtrai32(mem[x], 1) : soma32(mem[x], 1);
        EXIGE(v >= op->x && v <= op->y);
        if (op->z != 0) {
            EXIGE(op->alvo >= 0);
            if (op->volta) ATENDE();
        }
        COMPROMETE_LINHA();
        mem[spr + 1] = x;
        mem[spr + 2] = x;
        mem[x] = v;
        SEGUE(op->z != 0 ? op->alvo : op->seguinte);
    }

#if !TABULIX_DESPACHO_COMPUTADO
    }
#endif

falha:
    // The operation's first instruction through the reference step.
    if (op->tipo != TipoOperacao::REFERENCIA) ++quedasFormaRapida;
    pc = op->pc;
    sp = spr;
    fp = fpr;
    laco<Parada::UMA_INSTRUCAO>();
    if (!execucaoEmCurso()) return;
    if (sonda.aSeguir() && atendePedidosExternos()) return;
    {
        const int32_t seguinte = codigoEscrito ? -1 : traducao.indiceDoPc(pc);
        if (seguinte < 0) {
            terminaNaReferencia();
            return;
        }
        mem = memoria.data();
        tam = static_cast<int64_t>(memoria.size());
        spr = sp;
        fpr = fp;
        SEGUE(seguinte);
    }

#undef LE
#undef GRAVAVEL
#undef EXIGE
#undef BASE_NIVEL
#undef ENDERECO
#undef VALOR
#undef OPERANDOS_BINARIOS
#undef CALCULA
#undef PALAVRA_APONTADA
#undef COMPROMETE_LINHA
#undef ATENDE
#undef SEGUE
#undef SEGUE_CONDICAO
#undef DESPACHA
#undef CASO
#undef CASOS_POR_OPERADOR
#undef CASOS_POR_FORMA
#undef CORPO_PASSO_FOR
#undef CORPO_PASSO_FOR_CORPO
#undef CORPO_PASSO_FOR_EXPRESSAO_CORPO
#undef EMBUTIDA
#undef CONFERE_PASSO
#undef CORPO_ATRIBUI_ELEMENTO
#undef ENDERECO_ELEMENTO
#undef CORPO_PASSO_FOR_EXPRESSAO
#undef RELE_FORMA
#undef CASOS_ELEMENTO
#undef CASO_ELEMENTO
#undef CORPO_ELEMENTO
#undef VALOR_ELEMENTO
#undef ENDERECO_FORMA
#undef CASOS_POR_FORMA_PILHA
#undef CASO_FORMA_SE
#undef PILHA_DE_FORMA
#undef VALOR_FORMA
#undef VALOR_REAL
#undef ELEMENTO_DE
#undef CORPO_BINARIA
#undef CORPO_BINARIA_CAUDA
#undef CORPO_ATRIBUI
#undef CORPO_ATRIBUI_FORMA
#undef CORPO_ATRIBUI_PILHA
#undef CORPO_DESVIO
#undef CORPO_DESVIO_BINARIO
#undef TERMINA_DESVIO
#undef CASOS_DESVIO_BINARIO
#undef CASO_DESVIO_BINARIO
#undef TABULIX_FORMA_L
#undef TABULIX_FORMA_C
#undef CORPO_DESVIO_FORMA
#undef CORPO_CHAMADA
#undef CORPO_RETORNO_FUNC
#undef OPERANDOS_BINARIOS_CONFERE
#undef CORPO_ATRIBUI_BINARIA
#undef CORPO_ATRIBUI_BINARIA2
#undef CORPO_ATRIBUI_BINARIA_CAUDA
#undef TERMINA_ATRIBUI_BINARIA
#undef CORPO_DESVIO_CURTO
#undef CORPO_ELEMENTO_DESVIO
#undef CORPO_ELEMENTO_DESVIO_VALOR
}

}  // namespace tabulix
