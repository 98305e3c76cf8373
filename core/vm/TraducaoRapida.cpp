// Translation of the code words into the fast form (see TraducaoRapida.h):
// one sweep finds the instruction starts, then each start gets the longest
// group that one of the patterns below recognises, built from the last start
// to the first so that a LINHA folds into the operation after it.
#include "vm/TraducaoRapida.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/OperandosInstrucoes.h"
#include "comum/RegrasInteiros.h"
#include "vm/LeitorCodigo.h"

#include <limits>
#include <optional>

namespace tabulix {

namespace {

using enum CodigoInstrucao;

// The deepest static chain a decoded operand follows; deeper ones stay two
// instructions.
constexpr int32_t MAXIMO_NIVEIS_OPERANDO = 255;
// The most words one instruction of a group may pop or push for its reach to
// be known (larger counts come from odd operands, never from the compiler).
constexpr int64_t MAXIMO_ALCANCE = 1 << 20;
// The fewest operations a statement or condition takes as the other groups
// for a group of steps to run it in their place.
constexpr size_t MINIMO_OPERACOES_PASSOS = 5;
// The most instructions of the expression of a char that a string append
// takes as its steps.
constexpr size_t MAXIMO_INSTRUCOES_CARACTERE = 64;

struct InstrucaoDecodificada {
    int32_t pc = 0;
    int32_t codigo = 0;
    int32_t operandos[MAXIMO_OPERANDOS] = {};
};

// One instruction's reach, from its stack effect in the instruction table.
AlcancePilha alcanceDe(const InstrucaoDecodificada& in) {
    AlcancePilha r;
    const DadosInstrucao* dados = dadosInstrucao(in.codigo);
    const std::optional<int64_t> retira = dados ? dados->retira.palavras(in.operandos[0]) : std::nullopt;
    const std::optional<int64_t> poe = dados ? dados->poe.palavras(in.operandos[0]) : std::nullopt;
    if (!retira || !poe || *retira < 0 || *poe < 0 || *retira > MAXIMO_ALCANCE || *poe > MAXIMO_ALCANCE) {
        r.conhecido = false;
        return r;
    }
    r.abaixo = static_cast<int32_t>(*retira);
    r.saldo = static_cast<int32_t>(*poe - *retira);
    r.acima = std::max(r.saldo, 0);
    return r;
}

// The real arithmetic and comparisons, as the integer operator of the same name.
std::optional<OperadorRapido> operadorRealDe(int32_t codigo) {
    switch (static_cast<CodigoInstrucao>(codigo)) {
    case ADDREAL: return OperadorRapido::ADD;
    case SUBTRACTREAL: return OperadorRapido::SUBTRACT;
    case MULTIPLYREAL: return OperadorRapido::MULTIPLY;
    case DIVREAL: return OperadorRapido::DIV;
    case EQUALREAL: return OperadorRapido::EQUAL;
    case LESSREAL: return OperadorRapido::LESS;
    case LESSEQUALREAL: return OperadorRapido::LESSEQUAL;
    case BIGREAL: return OperadorRapido::BIG;
    case BIGEQUALREAL: return OperadorRapido::BIGEQUAL;
    default: return std::nullopt;
    }
}

// The operation at an index, or nullptr.
const OperacaoRapida* operacaoEm(const std::vector<OperacaoRapida>& operacoes, int32_t indice) {
    if (indice < 0 || static_cast<size_t>(indice) >= operacoes.size()) return nullptr;
    return &operacoes[static_cast<size_t>(indice)];
}

// CLONE 1 [NOT] DO t at duplica, neither with a line: the DO, or nullptr.
const OperacaoRapida* desvioDuplicado(const std::vector<OperacaoRapida>& operacoes, const OperacaoRapida& duplica) {
    if (duplica.tipo != TipoOperacao::DUPLICA || duplica.x != 1 || duplica.linha >= 0) return nullptr;
    const OperacaoRapida* desvio = operacaoEm(operacoes, duplica.seguinte);
    if (!desvio || desvio->tipo != TipoOperacao::DO || desvio->linha >= 0 || desvio->alvo < 0) return nullptr;
    return desvio;
}

// `a b rel CLONE 1 [NOT] DO L`, the first test of a short-circuit `and` or
// `or` as built: the comparison (a BINARIA of two decoded operands), the
// DUPLICA of its result and the DO. The DO, or nullptr when binaria does not
// start one.
const OperacaoRapida* desvioCurto(const std::vector<OperacaoRapida>& operacoes, const OperacaoRapida& binaria) {
    if (binaria.tipo != TipoOperacao::BINARIA || binaria.pilha != 0 || binaria.operador < OperadorRapido::EQUAL)
        return nullptr;
    const OperacaoRapida* duplica = operacaoEm(operacoes, binaria.seguinte);
    return duplica ? desvioDuplicado(operacoes, *duplica) : nullptr;
}

// `if v[i] rel b then`, `while (..) and (v[j] rel b)`: an ELEMENTO loading one
// word of a local array by a local index, then either a DESVIO comparing it
// with a decoded operand, or a BINARIA comparing it so (and a NEGA) and a
// DESVIO of AND or OR combining the result with the word under it. That
// DESVIO, or nullptr. `if [not] v[i] then`, `if [not] v[i].f then`: the
// element's word, or its address and the CAMPO that loads a field's, then
// a [NOT] DO: that DO.
const OperacaoRapida* elementoDesvio(const std::vector<OperacaoRapida>& operacoes, const OperacaoRapida& elemento) {
    if (elemento.tipo != TipoOperacao::ELEMENTO || elemento.a.forma != FormaOperando::LOCAL ||
        elemento.b.forma != FormaOperando::LOCAL)
        return nullptr;
    // The element's value itself, or a field of it, the branch's condition
    // (a boolean, `not` it): the [NOT] DO.
    const auto testado = [](const OperacaoRapida* o) {
        return o && o->tipo == TipoOperacao::DO && o->alvo >= 0 ? o : nullptr;
    };
    if (elemento.carrega == 0) {
        const OperacaoRapida* campo = operacaoEm(operacoes, elemento.seguinte);
        if (!campo || campo->tipo != TipoOperacao::CAMPO || campo->a.forma != FormaOperando::PILHA ||
            campo->carrega != 1 || campo->linha >= 0)
            return nullptr;
        return testado(operacaoEm(operacoes, campo->seguinte));
    }
    if (elemento.carrega != 1) return nullptr;
    const OperacaoRapida* comparacao = operacaoEm(operacoes, elemento.seguinte);
    if (comparacao && comparacao->tipo == TipoOperacao::DO) return testado(comparacao);
    if (!comparacao || comparacao->pilha != 1 || comparacao->b.forma == FormaOperando::PILHA) return nullptr;
    if (comparacao->operador < OperadorRapido::EQUAL) return nullptr;
    if (comparacao->tipo == TipoOperacao::DESVIO) return comparacao->alvo >= 0 ? comparacao : nullptr;
    if (comparacao->tipo != TipoOperacao::BINARIA || comparacao->linha >= 0) return nullptr;
    const OperacaoRapida* desvio = operacaoEm(operacoes, comparacao->seguinte);
    // <> is = and a NOT.
    if (desvio && desvio->tipo == TipoOperacao::NEGA && desvio->linha < 0)
        desvio = operacaoEm(operacoes, desvio->seguinte);
    if (!desvio || desvio->tipo != TipoOperacao::DESVIO || desvio->pilha != 2 || desvio->alvo < 0 ||
        (desvio->operador != OperadorRapido::AND && desvio->operador != OperadorRapido::OR))
        return nullptr;
    return desvio;
}

// Recognises the groups that start at each instruction.
class Reconhecedor {
public:
    Reconhecedor(const std::vector<InstrucaoDecodificada>& instrucoes, const std::vector<int32_t>& indice,
                 std::vector<OperacaoRapida>& operacoes, std::vector<std::string>& nomes,
                 std::span<const int32_t> codigo, std::span<const uint8_t> paradas,
                 std::vector<PassoReal>& passosReais, std::vector<PassoInteiro>& passosInteiros,
                 std::vector<AlcancePilha>& alcances, std::vector<EloComparacao>& elos)
        : instrucoes(instrucoes), indice(indice), operacoes(operacoes), nomes(nomes), codigo(codigo),
          paradas(paradas), passosReais(passosReais), passosInteiros(passosInteiros), alcances(alcances),
          elos(elos), fimDoComando(instrucoes.size() + 1), comparacaoAntesDoFim(instrucoes.size() + 1),
          saldoAteFim(instrucoes.size() + 1) {
        // Each instruction's statement end, whether a real comparison comes
        // before it and the words left up to it, for the statements tried at
        // each instruction: one pass, where each one tried walked on to its end.
        fimDoComando[instrucoes.size()] = static_cast<int32_t>(instrucoes.size());
        for (size_t i = instrucoes.size(); i > 0; --i) {
            const int32_t codigoInstrucao = instrucoes[i - 1].codigo;
            if (terminaComando(codigoInstrucao)) {
                fimDoComando[i - 1] = static_cast<int32_t>(i - 1);
                continue;
            }
            fimDoComando[i - 1] = fimDoComando[i];
            comparacaoAntesDoFim[i - 1] = comparacaoReal(codigoInstrucao) || comparacaoAntesDoFim[i];
            const AlcancePilha alcance = alcanceDe(instrucoes[i - 1]);
            const int64_t saldo = int64_t{saldoAteFim[i]} + alcance.saldo;
            const bool conhecido = alcance.conhecido && saldoAteFim[i] != SALDO_DESCONHECIDO &&
                                   saldo > -LIMITE_SALDO && saldo < LIMITE_SALDO;
            saldoAteFim[i - 1] = conhecido ? static_cast<int32_t>(saldo) : SALDO_DESCONHECIDO;
        }
    }

    // The operation that starts at instruction i, its reach in alcances[i].
    OperacaoRapida constroi(size_t i) {
        OperacaoRapida op;
        op.pc = instrucoes[i].pc;
        size_t fim = i;
        if (reconhece(i, op, fim)) {
            // A LINHA folded into the operation after it reaches what that one does.
            const bool dobrada = fim == i;
            AlcancePilha alcance = dobrada ? alcances[i + 1] : AlcancePilha{};
            for (size_t j = i; j < fim; ++j) alcance = alcance.seguido(alcanceDe(instrucoes[j]));
            // A handler that checks the reach in the record needs one that fits
            // there; a statement of steps, one that is known.
            const bool passos = op.tipo == TipoOperacao::EXPRESSAO_INTEIRA || op.tipo == TipoOperacao::DESVIO_INTEIRO;
            if (passos && !dobrada && !alcance.conhecido) {
                passosInteiros.resize(static_cast<size_t>(op.x));
            } else if (!TraducaoRapida::confereAlcance(op.tipo) || cabeNoRegistro(alcance)) {
                if (op.seguinte < 0) op.seguinte = static_cast<int32_t>(fim);
                alcances[i] = alcance;
                if (cabeNoRegistro(alcance)) op.alcance = static_cast<uint8_t>(alcance.palavras());
                // A real statement's steps write from sp + 1, as many words as
                // it reaches: its count (in z) may pass a byte.
                const bool reais = op.tipo == TipoOperacao::EXPRESSAO_REAL || op.tipo == TipoOperacao::DESVIO_REAL;
                if ((reais || passos) && !dobrada) op.z = alcance.acima;
                return op;
            }
        }
        op = {};
        op.pc = instrucoes[i].pc;
        op.tipo = TipoOperacao::REFERENCIA;
        op.seguinte = static_cast<int32_t>(i + 1);
        return op;
    }

private:
    static bool cabeNoRegistro(const AlcancePilha& alcance) {
        return alcance.conhecido && alcance.palavras() <= std::numeric_limits<uint8_t>::max();
    }
    bool eh(size_t j, CodigoInstrucao codigo) const {
        return j < instrucoes.size() && instrucoes[j].codigo == paraPalavra(codigo);
    }
    int32_t operando(size_t j, int n) const { return instrucoes[j].operandos[n]; }
    // LINHA n at j, not marked: it may be folded into an operation.
    bool linhaComum(size_t j) const {
        if (!eh(j, LINHA)) return false;
        const auto pc = static_cast<size_t>(instrucoes[j].pc);
        return pc >= paradas.size() || paradas[pc] == 0;
    }
    int32_t indiceDoAlvo(int32_t pc) const {
        if (pc < 0 || static_cast<size_t>(pc) >= indice.size()) return -1;
        return indice[static_cast<size_t>(pc)];
    }

    // VAR k d: the variable's address.
    size_t endereco(size_t j, OperandoRapido& o) const {
        if (!eh(j, VAR)) return 0;
        const int32_t niveis = operando(j, 0);
        if (niveis > MAXIMO_NIVEIS_OPERANDO) return 0;
        o.valor = operando(j, 1);
        o.niveis = static_cast<uint8_t>(niveis < 0 ? 0 : niveis);
        o.forma = o.niveis == 0 ? FormaOperando::LOCAL : FormaOperando::NIVEL;
        return 1;
    }
    // CONST c, or VAR k d VAL 1: a value; or VARPARAM k d, which pushes the
    // same word (a `var` parameter's address, passed on to a call).
    size_t valor(size_t j, OperandoRapido& o) const {
        if (eh(j, CONST)) {
            o.forma = FormaOperando::CONSTANTE;
            o.valor = operando(j, 0);
            o.niveis = 0;
            return 1;
        }
        if (eh(j, VARPARAM)) {
            const int32_t niveis = operando(j, 0);
            if (niveis < 0 || niveis > MAXIMO_NIVEIS_OPERANDO) return 0;
            o.valor = operando(j, 1);
            o.niveis = static_cast<uint8_t>(niveis);
            o.forma = o.niveis == 0 ? FormaOperando::LOCAL : FormaOperando::NIVEL;
            return 1;
        }
        if (eh(j + 1, VAL) && operando(j + 1, 0) == 1 && endereco(j, o) == 1) return 2;
        return 0;
    }
    std::optional<OperadorRapido> operador(size_t j) const {
        if (j >= instrucoes.size()) return std::nullopt;
        return operadorInteiro(instrucoes[j].codigo);
    }
    bool atribuicao(size_t j) const { return eh(j, ASSIGN) && operando(j, 0) == 1; }

    // op [NOT] [LINHA n] DO t, from j: the tail of a compare-and-branch.
    bool desvio(size_t j, OperacaoRapida& op, size_t& fim) const {
        const auto oper = operador(j);
        if (!oper) return false;
        size_t k = j + 1;
        op.nega = eh(k, NOT);
        if (op.nega) ++k;
        int32_t linha = -1;
        if (linhaComum(k)) {
            linha = operando(k, 0);
            ++k;
        }
        if (!eh(k, DO)) return false;
        op.tipo = TipoOperacao::DESVIO;
        op.operador = *oper;
        op.linha = linha;
        op.alvo = indiceDoAlvo(operando(k, 0));
        op.volta = operando(k, 0) <= instrucoes[k].pc;
        fim = k + 1;
        return true;
    }

    // A string instruction alone, its first operand in x and its address in y
    // (a LINHA folded in front moves the group's pc).
    bool cadeia(size_t i, TipoOperacao tipo, OperacaoRapida& op, size_t& fim) const {
        op.tipo = tipo;
        op.x = operando(i, 0);
        op.y = instrucoes[i].pc;
        fim = i + 1;
        return true;
    }

    bool reconhece(size_t i, OperacaoRapida& op, size_t& fim) {
        const InstrucaoDecodificada& in = instrucoes[i];
        switch (static_cast<CodigoInstrucao>(in.codigo)) {
        case LINHA: {
            if (!linhaComum(i)) {
                op.tipo = TipoOperacao::PARADA;
                op.linha = in.operandos[0];
                fim = i + 1;
                return true;
            }
            // operacoes[i + 1] exists: the last one is the end's sentinel.
            const OperacaoRapida& depois = operacoes[i + 1];
            if (depois.tipo != TipoOperacao::REFERENCIA && depois.tipo != TipoOperacao::LINHA &&
                depois.tipo != TipoOperacao::PARADA) {
                const int32_t pc = op.pc;
                op = depois;
                op.pc = pc;
                if (op.linha < 0) op.linha = in.operandos[0];
                return true;
            }
            op.tipo = TipoOperacao::LINHA;
            op.linha = in.operandos[0];
            fim = i + 1;
            return true;
        }
        case GOTO:
            op.tipo = TipoOperacao::GOTO;
            op.alvo = indiceDoAlvo(in.operandos[0]);
            op.volta = in.operandos[0] <= in.pc;
            fim = i + 1;
            return true;
        case DO:
            op.tipo = TipoOperacao::DO;
            op.alvo = indiceDoAlvo(in.operandos[0]);
            op.volta = in.operandos[0] <= in.pc;
            fim = i + 1;
            return true;
        case NOT: {
            // NOT [LINHA n] DO t: the negated condition on the stack.
            size_t k = i + 1;
            if (linhaComum(k)) {
                op.linha = operando(k, 0);
                ++k;
            }
            if (!eh(k, DO)) {
                // A NOT of its own: `(a <> b) and ...`, `x := not f`.
                op = {};
                op.pc = in.pc;
                op.tipo = TipoOperacao::NEGA;
                fim = i + 1;
                return true;
            }
            op.tipo = TipoOperacao::DO;
            op.nega = true;
            op.alvo = indiceDoAlvo(operando(k, 0));
            op.volta = operando(k, 0) <= instrucoes[k].pc;
            fim = k + 1;
            return true;
        }
        case VAL:
            if (in.operandos[0] < 1) return false;
            op.tipo = in.operandos[0] == 1 ? TipoOperacao::VAL : TipoOperacao::CARREGA_BLOCO;
            if (op.tipo == TipoOperacao::CARREGA_BLOCO) op.x = in.operandos[0];
            fim = i + 1;
            return true;
        case ASSIGN:
            if (in.operandos[0] < 1) return false;
            op.tipo = in.operandos[0] == 1   ? TipoOperacao::ATRIBUI_PILHA
                      : in.operandos[0] == 2 ? TipoOperacao::ATRIBUI_REAL
                                             : TipoOperacao::ATRIBUI_BLOCO;
            if (op.tipo == TipoOperacao::ATRIBUI_BLOCO) op.x = in.operandos[0];
            fim = i + 1;
            return true;
        case REALCONST: return real(i, op, fim);
        case ADDREAL:
        case SUBTRACTREAL:
        case MULTIPLYREAL:
        case DIVREAL:
        case EQUALREAL:
        case LESSREAL:
        case LESSEQUALREAL:
        case BIGREAL:
        case BIGEQUALREAL:
            op.tipo = aritmeticaReal(i) ? TipoOperacao::ARITMETICA_REAL : TipoOperacao::COMPARACAO_REAL;
            op.operador = *operadorRealDe(in.codigo);
            op.pilha = 2;
            fim = i + 1;
            return true;
        case SQRT:
            if (in.operandos[0] == argumentoNumerico::INTEIRO) return false;
            op.tipo = TipoOperacao::RAIZ_REAL;
            fim = i + 1;
            return true;
        case STRING: return cadeia(i, TipoOperacao::CADEIA_CONSTANTE, op, fim);
        case VALSTR: return cadeia(i, TipoOperacao::CARREGA_CADEIA, op, fim);
        case ADDSTR:
            if (in.operandos[0] == operandosCadeia::CADEIA_E_CARACTERE && eh(i + 1, ASSIGNSTR)) {
                op.z = operando(i + 1, 0);
                return cadeia(i, TipoOperacao::ANEXA_PILHA, op, fim);
            }
            return cadeia(i, TipoOperacao::CONCATENA, op, fim);
        case ASSIGNSTR: return cadeia(i, TipoOperacao::ATRIBUI_CADEIA, op, fim);
        case LENGTH: return cadeia(i, TipoOperacao::COMPRIMENTO, op, fim);
        case POS: return cadeia(i, TipoOperacao::POSICAO, op, fim);
        case COPY: return cadeia(i, TipoOperacao::COPIA, op, fim);
        case EQUALSTR:
        case LESSSTR:
        case LESSEQUALSTR:
        case BIGSTR:
        case BIGEQUALSTR:
        case UPCASE:
        case STR:
        case INSERT:
        case DELETE:
            op.z = in.codigo;
            op.a.valor = in.operandos[1];
            op.b.valor = in.operandos[2];
            return cadeia(i, TipoOperacao::ROTINA_CADEIA, op, fim);
        case CALLFUNC: return chamada(i, op, fim);
        case FIELD: return campo(i, op, fim);
        case NOVO_PONTEIRO:
            op.tipo = TipoOperacao::NOVO_PONTEIRO;
            op.x = in.operandos[0];
            fim = i + 1;
            return true;
        case DELETA_PONTEIRO:
            op.tipo = TipoOperacao::LIBERA_PONTEIRO;
            fim = i + 1;
            return true;
        case FEOF:
        case FEOLN:
            op.tipo = TipoOperacao::FIM_ARQUIVO;
            op.x = static_cast<CodigoInstrucao>(in.codigo) == FEOLN ? 1 : 0;
            fim = i + 1;
            return true;
        case READARQ:
            if (in.operandos[0] != tipoLeitura::CARACTERE) return false;
            op.tipo = TipoOperacao::LE_CARACTERE;
            op.x = in.operandos[1];
            fim = i + 1;
            return true;
        case CLONE:
            op.tipo = TipoOperacao::DUPLICA;
            op.x = in.operandos[0];
            fim = i + 1;
            return in.operandos[0] >= 0;
        case INDEX:
            op.pilha = 1;
            return indiceVetor(i, op, fim);
        case CALCPOSVET:
            if (in.operandos[0] < 1) return false;
            op.tipo = TipoOperacao::POSICAO_VETOR;
            op.x = in.operandos[0];
            op.z = in.operandos[1];
            op.carrega = eh(i + 1, VAL) && operando(i + 1, 0) == 1 ? 1 : 0;
            fim = i + 1 + op.carrega;
            return true;
        case ENDPROC:
            if (in.operandos[0] < 0) return false;
            op.tipo = TipoOperacao::RETORNO_PROC;
            op.x = in.operandos[0];
            fim = i + 1;
            return true;
        case ENDFUNC:
            if (in.operandos[2] == 1 || in.operandos[2] == 2 || in.operandos[0] < 0 || in.operandos[1] < 0)
                return false;
            op.tipo = TipoOperacao::RETORNO_FUNC;
            op.x = in.operandos[0];
            op.y = in.operandos[1];
            fim = i + 1;
            return true;
        default: break;
        }
        if (eh(i, VAR) && expressaoReal(i, op, fim, false)) return true;
        if ((eh(i, VAR) || eh(i, REALCONST)) && expressaoReal(i, op, fim, true)) return true;
        if (comparacoesEncadeadas(i, op, fim)) return true;
        if (anexaCadeia(i, op, fim)) return true;
        // A statement or condition that no operation above covers whole is
        // one of steps.
        OperacaoRapida simples = op;
        size_t fimSimples = fim;
        const bool reconhecida = operandos(i, simples, fimSimples);
        if (expressaoInteira(i, op, fim, reconhecida ? fimSimples : 0)) return true;
        op = simples;
        fim = fimSimples;
        return reconhecida;
    }

    // The groups that start with an operand: VAR k d used as an address, or a value.
    bool operandos(size_t i, OperacaoRapida& op, size_t& fim) const {
        if (eh(i, VAR) && variavel(i, op, fim)) return true;
        OperandoRapido a;
        const size_t na = valor(i, a);
        if (na == 0) {
            // Both operands already on the stack.
            op.pilha = 2;
            if (desvio(i, op, fim)) return true;
            if (const auto oper = operador(i)) {
                op.tipo = TipoOperacao::BINARIA;
                op.operador = *oper;
                fim = i + 1;
                return true;
            }
            return false;
        }
        op.a = a;
        const size_t j = i + na;
        OperandoRapido b;
        const size_t nb = valor(j, b);
        if (nb > 0) {
            op.b = b;
            if (passoFor(i, j + nb, op, fim)) return true;
            op.pilha = 0;
            if (desvio(j + nb, op, fim)) return true;
            if (const auto oper = operador(j + nb)) {
                op.tipo = TipoOperacao::BINARIA;
                op.operador = *oper;
                fim = j + nb + 1;
                return true;
            }
        }
        op.b = {};
        // The left operand on the stack, the right one decoded.
        op.pilha = 1;
        op.b = a;
        op.a = {};
        if (desvio(j, op, fim)) return true;
        if (const auto oper = operador(j)) {
            op.tipo = TipoOperacao::BINARIA;
            op.operador = *oper;
            fim = j + 1;
            return true;
        }
        op.b = {};
        op.a = a;
        if (atribuicao(j)) {
            op.tipo = TipoOperacao::ATRIBUI_OPERANDO;
            fim = j + 1;
            return true;
        }
        // The pointer decoded: p^.campo.
        if (eh(j, FIELD)) return campo(j, op, fim);
        if (eh(j, INDEX)) {
            op.pilha = 0;
            return indiceVetor(j, op, fim);
        }
        op.tipo = TipoOperacao::EMPILHA;
        fim = j;
        return true;
    }

    // A real assignment statement from i, or a real condition with its
    // branch's tail, [NOT] [LINHA n] DO t (TraducaoRapidaReais.h).
    bool expressaoReal(size_t i, OperacaoRapida& op, size_t& fim, bool condicao) {
        // What can be neither, known from the statement's end (nearly every
        // integer statement).
        const auto fimComando = static_cast<size_t>(fimDoComando[i]);
        if (condicao ? comparacaoAntesDoFim[i] == 0 : !(eh(fimComando, ASSIGN) && operando(fimComando, 0) == 2))
            return false;
        const size_t inteirosAntes = passosInteiros.size();
        const auto pc = static_cast<size_t>(instrucoes[i].pc);
        const std::optional<ExpressaoReal> expressao =
            condicao ? reconheceCondicaoReal(codigo, pc, passosReais, passosInteiros)
                     : reconheceExpressaoReal(codigo, pc, passosReais, passosInteiros);
        if (!expressao) return false;
        const int32_t seguinte = indiceDoAlvo(static_cast<int32_t>(expressao->fim));
        auto k = static_cast<size_t>(seguinte);
        bool nega = false;
        int32_t linha = -1;
        if (condicao && seguinte >= 0) {
            nega = eh(k, NOT);
            if (nega) ++k;
            if (linhaComum(k)) {
                linha = operando(k, 0);
                ++k;
            }
        }
        if (seguinte < 0 || (condicao && (!eh(k, DO) || indiceDoAlvo(operando(k, 0)) < 0))) {
            passosReais.resize(static_cast<size_t>(expressao->primeiro));
            passosInteiros.resize(inteirosAntes);
            return false;
        }
        op.x = expressao->primeiro;
        op.y = expressao->quantidade;
        if (!condicao) {
            op.tipo = TipoOperacao::EXPRESSAO_REAL;
            fim = k;
            return true;
        }
        passosReais.back().nega = nega;
        op.tipo = TipoOperacao::DESVIO_REAL;
        op.linha = linha;
        op.alvo = indiceDoAlvo(operando(k, 0));
        op.volta = operando(k, 0) <= instrucoes[k].pc;
        fim = k + 1;
        return true;
    }

    // A DESVIO_ENCADEADO from i: links of two decoded operands compared, all
    // joined by OR (each but the last followed by CLONE 1 NOT DO) or all by AND
    // (CLONE 1 DO), each DO going to the pc right after the next link, and
    // the last link followed by [NOT] [LINHA] DO t. The links go to elos.
    bool comparacoesEncadeadas(size_t i, OperacaoRapida& op, size_t& fim) {
        const size_t primeiro = elos.size();
        const auto desiste = [&] {
            elos.resize(primeiro);
            return false;
        };
        std::optional<OperadorRapido> junta;
        int32_t ponto = -1;  // where the previous link's DO goes
        size_t k = i;
        for (;;) {
            EloComparacao elo;
            const size_t na = valor(k, elo.a);
            const size_t nb = na > 0 ? valor(k + na, elo.b) : 0;
            if (nb == 0) return desiste();
            k += na + nb;
            const auto comparacao = operador(k);
            if (!comparacao || *comparacao < OperadorRapido::EQUAL) return desiste();
            elo.mascara = mascaraComparacao(*comparacao);
            if (eh(++k, NOT)) {
                elo.mascara ^= 0b111;
                ++k;
            }
            if (elos.size() > primeiro) {
                const auto combina = operador(k);
                if (!combina || combina != junta || k + 1 >= instrucoes.size() || instrucoes[k + 1].pc != ponto)
                    return desiste();
                ++k;
            }
            elos.push_back(elo);
            if (!eh(k, CLONE) || operando(k, 0) != 1) break;
            const bool nega = eh(k + 1, NOT);
            const size_t d = k + 1 + (nega ? 1 : 0);
            const OperadorRapido esperado = nega ? OperadorRapido::OR : OperadorRapido::AND;
            if (!eh(d, DO) || (junta && *junta != esperado) || operando(d, 0) <= instrucoes[d].pc) return desiste();
            junta = esperado;
            ponto = operando(d, 0);
            k = d + 1;
        }
        const size_t links = elos.size() - primeiro;
        if (links < 2) return desiste();
        // The end, where the last link's value and every DO of the chain lead.
        op.nega = eh(k, NOT);
        if (op.nega) ++k;
        if (linhaComum(k)) {
            op.linha = operando(k, 0);
            ++k;
        }
        if (!eh(k, DO)) return desiste();
        op.alvo = indiceDoAlvo(operando(k, 0));
        if (op.alvo < 0) return desiste();
        op.volta = operando(k, 0) <= instrucoes[k].pc;
        op.tipo = TipoOperacao::DESVIO_ENCADEADO;
        op.operador2 = *junta;
        // One operand against constants: `(c = 'a') or (c = 'e') or ...`.
        const EloComparacao& inicial = elos[primeiro];
        op.pilha = inicial.a.forma == FormaOperando::LOCAL ? 1 : 0;
        for (size_t e = primeiro; e < elos.size(); ++e) {
            const EloComparacao& elo = elos[e];
            if (elo.a.forma != inicial.a.forma || elo.a.valor != inicial.a.valor ||
                elo.b.forma != FormaOperando::CONSTANTE)
                op.pilha = 0;
        }
        op.x = static_cast<int32_t>(primeiro);
        op.y = static_cast<int32_t>(links);
        fim = k + 1;
        return true;
    }

    // An ANEXA_CADEIA from i: VAR s, VAR s VALSTR, the right operand (a char
    // value [UPCASE 0], VAR t VALSTR, or the integer expression of a char),
    // ADDSTR of those kinds, ASSIGNSTR max.
    bool anexaCadeia(size_t i, OperacaoRapida& op, size_t& fim) {
        OperandoRapido destino, origem, direito;
        if (endereco(i, destino) != 1 || endereco(i + 1, origem) != 1 || origem.forma != destino.forma ||
            origem.valor != destino.valor || origem.niveis != destino.niveis || !eh(i + 2, VALSTR))
            return false;
        size_t k = i + 3;
        int32_t forma = 0;
        if (eh(k + 1, VALSTR) && endereco(k, direito) == 1) {
            forma = 2;
            k += 2;
        } else if (const size_t n = valor(k, direito); n != 0 && (eh(k + n, ADDSTR) || eh(k + n, UPCASE))) {
            k += n;
            if (eh(k, UPCASE) && operando(k, 0) == formaTexto::CARACTERE) {
                forma = 1;
                ++k;
            }
        } else if (!expressaoCaractere(k, op)) {
            return false;
        } else {
            forma = 3;
        }
        const int32_t operandosSoma = eh(k, ADDSTR) ? operando(k, 0) : 0;
        const bool duasCadeias = operandosSoma < operandosCadeia::CARACTERE_E_CADEIA ||
                                 operandosSoma > operandosCadeia::DOIS_CARACTERES;
        if (!eh(k, ADDSTR) || !eh(k + 1, ASSIGNSTR) ||
            (forma == 2 ? !duasCadeias : operandosSoma != operandosCadeia::CADEIA_E_CARACTERE)) {
            // The expression's steps go with it.
            if (forma == 3) passosInteiros.resize(static_cast<size_t>(op.y));
            return false;
        }
        op.tipo = TipoOperacao::ANEXA_CADEIA;
        op.a = destino;
        op.b = direito;
        op.z = forma;
        op.x = operando(k + 1, 0);
        fim = k + 2;
        return true;
    }

    // The integer expression of a char from k up to the ADDSTR after it, as
    // steps (their first in op.y, the words above its sp they write in
    // op.c.valor), k then at the ADDSTR.
    bool expressaoCaractere(size_t& k, OperacaoRapida& op) {
        size_t soma = k;
        while (soma < instrucoes.size() && soma - k < MAXIMO_INSTRUCOES_CARACTERE && !eh(soma, ADDSTR)) ++soma;
        if (soma >= instrucoes.size() || !eh(soma, ADDSTR)) return false;
        const std::optional<ExpressaoInteira> expressao =
            reconheceExpressaoInteira(codigo, static_cast<size_t>(instrucoes[k].pc), passosInteiros,
                                      static_cast<size_t>(instrucoes[soma].pc));
        if (!expressao) return false;
        AlcancePilha alcance;
        for (size_t j = k; j < soma; ++j) alcance = alcance.seguido(alcanceDe(instrucoes[j]));
        if (!alcance.conhecido || alcance.abaixo > 0 || alcance.saldo != 1) {
            passosInteiros.resize(static_cast<size_t>(expressao->primeiro));
            return false;
        }
        op.y = expressao->primeiro;
        op.c.valor = alcance.acima;
        k = soma;
        return true;
    }

    // An integer statement or condition from i (TraducaoRapidaInteiros.h)
    // that ends after the instruction `coberto`, the end of the operation
    // the other patterns give there (0 when none: the steps then take the
    // place of a reference step, whatever else follows; so they do when a
    // variable is reached through a path only the steps read).
    bool expressaoInteira(size_t i, OperacaoRapida& op, size_t& fim, size_t coberto) {
        if (!podeSerPassos(i)) return false;
        const std::optional<ExpressaoInteira> expressao =
            reconheceExpressaoInteira(codigo, static_cast<size_t>(instrucoes[i].pc), passosInteiros);
        if (!expressao) return false;
        const int32_t seguinte = indiceDoAlvo(static_cast<int32_t>(expressao->fim));
        // A marked line inside (a condition's, before its DO) stops a slice there.
        bool marcada = false;
        for (size_t j = i; j < static_cast<size_t>(std::max(seguinte, 0)); ++j)
            marcada = marcada || (eh(j, LINHA) && !linhaComum(j));
        if (seguinte < 0 || static_cast<size_t>(seguinte) <= coberto || marcada ||
            (coberto != 0 && !expressao->indireta && operacoesAte(coberto, static_cast<size_t>(seguinte)) < MINIMO_OPERACOES_PASSOS)) {
            passosInteiros.resize(static_cast<size_t>(expressao->primeiro));
            return false;
        }
        op.tipo = expressao->condicao ? TipoOperacao::DESVIO_INTEIRO : TipoOperacao::EXPRESSAO_INTEIRA;
        op.x = expressao->primeiro;
        op.y = expressao->quantidade;
        if (expressao->condicao) {
            op.alvo = indiceDoAlvo(expressao->alvo);
            op.volta = expressao->alvo <= static_cast<int64_t>(expressao->pcDesvio);
        }
        fim = static_cast<size_t>(seguinte);
        return true;
    }

    // Whether a statement or condition of steps may start at i, from the
    // end of the statement (the recogniser never passes an ASSIGN, nor a
    // DO it could end at): an ASSIGN 1 with the variable's address and the
    // value above it, or a DO with a value to test or pass over (a
    // short-circuit's). So nearly every instruction inside a statement,
    // whose instructions up to the end leave one word or none, is not
    // tried. (With an effect not fixed on the way, it is tried.)
    bool podeSerPassos(size_t i) const {
        const int32_t saldo = saldoAteFim[i];
        if (saldo == SALDO_DESCONHECIDO) return true;
        const auto fimComando = static_cast<size_t>(fimDoComando[i]);
        if (eh(fimComando, ASSIGN)) return operando(fimComando, 0) == 1 && saldo == 2;
        if (eh(fimComando, DO) || (eh(fimComando, LINHA) && eh(fimComando + 1, DO))) return saldo >= 1;
        return false;
    }

    // The operations the groups built from `primeira` up to `fim` (none
    // past them) run, once the joins of an element's parts and of an
    // element's assignment or comparison are made; the first group's is one
    // more. Where they hold what no loop runs pass after pass, at least
    // MINIMO_OPERACOES_PASSOS: the steps run there instead.
    size_t operacoesAte(size_t primeira, size_t fim) const {
        size_t total = 1;
        bool simples = true;
        bool desfeito = false;
        for (size_t k = primeira; k < fim && k < operacoes.size();) {
            const OperacaoRapida& o = operacoes[k];
            // The short-circuit tests joined later: one operation each.
            const OperacaoRapida* junta = desvioCurto(operacoes, o);
            if (!junta) junta = elementoDesvio(operacoes, o);
            if (junta) {
                ++total;
                if (junta->seguinte <= static_cast<int32_t>(k)) break;
                k = static_cast<size_t>(junta->seguinte);
                continue;
            }
            // (A POSICAO_VETOR of one index is joined only after a VAR.)
            if (o.tipo != TipoOperacao::INDICE && (o.tipo != TipoOperacao::POSICAO_VETOR || o.x == 1)) ++total;
            // An element by an index that is no variable, an element of a
            // matrix, a field of an element: operations that no loop runs
            // pass after pass, where the steps' are.
            if ((o.tipo == TipoOperacao::POSICAO_VETOR && (o.x == 1 || o.x == 2)) || o.tipo == TipoOperacao::CAMPO)
                desfeito = true;
            switch (o.tipo) {
            case TipoOperacao::ELEMENTO:
            case TipoOperacao::DESVIO:
            case TipoOperacao::EMPILHA:
            case TipoOperacao::EMPILHA_ENDERECO:
            case TipoOperacao::ATRIBUI_PILHA:
            case TipoOperacao::ATRIBUI_OPERANDO: break;
            default: simples = false;
            }
            if (o.seguinte <= static_cast<int32_t>(k)) break;
            k = static_cast<size_t>(o.seguinte);
        }
        if (desfeito) return std::max(total, MINIMO_OPERACOES_PASSOS);
        return simples && total <= 3 ? 1 : total;
    }

    // INDEX min max at j, the index in op.a (pilha 0) or on the stack.
    bool indiceVetor(size_t j, OperacaoRapida& op, size_t& fim) const {
        op.tipo = TipoOperacao::INDICE;
        op.x = operando(j, 0);
        op.y = operando(j, 1);
        fim = j + 1;
        return true;
    }

    // FIELD x [VAL 1] at j, the pointer in op.a (or on the stack).
    bool campo(size_t j, OperacaoRapida& op, size_t& fim) const {
        op.tipo = TipoOperacao::CAMPO;
        op.x = operando(j, 0);
        op.carrega = eh(j + 1, VAL) && operando(j + 1, 0) == 1 ? 1 : 0;
        fim = j + 1 + op.carrega;
        return true;
    }

    // Groups that start with VAR k d used as an address.
    bool variavel(size_t i, OperacaoRapida& op, size_t& fim) const {
        OperandoRapido x;
        endereco(i, x);
        op.a = x;
        OperandoRapido v1, v2, v3;
        const size_t n1 = valor(i + 1, v1);
        if (n1 > 0) {
            const size_t j = i + 1 + n1;
            if (atribuicao(j)) {
                op.tipo = TipoOperacao::ATRIBUI;
                op.b = v1;
                fim = j + 1;
                return true;
            }
            const size_t n2 = valor(j, v2);
            if (n2 > 0) {
                const size_t k = j + n2;
                const auto oper = operador(k);
                if (oper && atribuicao(k + 1)) {
                    op.tipo = TipoOperacao::ATRIBUI_BINARIA;
                    op.b = v1;
                    op.c = v2;
                    op.operador = *oper;
                    fim = k + 2;
                    return true;
                }
                // Two operators over b, c and a third operand, the third's
                // valor, forma and niveis in x, y and z.
                const auto duasOperacoes = [&](TipoOperacao tipo, OperadorRapido o1, OperadorRapido o2, size_t depois) {
                    op.tipo = tipo;
                    op.b = v1;
                    op.c = v2;
                    op.x = v3.valor;
                    op.y = static_cast<int32_t>(v3.forma);
                    op.z = v3.niveis;
                    op.operador = o1;
                    op.operador2 = o2;
                    fim = depois;
                    return true;
                };
                // x := (b op c) op2 t.
                const size_t n4 = oper ? valor(k + 1, v3) : 0;
                const auto depois = operador(k + 1 + n4);
                if (n4 > 0 && depois && atribuicao(k + 2 + n4))
                    return duasOperacoes(TipoOperacao::ATRIBUI_BINARIA_ESQUERDA, *oper, *depois, k + n4 + 3);
                // x := b op2 (c op t).
                const size_t n3 = valor(k, v3);
                const auto op1 = operador(k + n3);
                const auto op2 = operador(k + n3 + 1);
                if (n3 > 0 && op1 && op2 && atribuicao(k + n3 + 2))
                    return duasOperacoes(TipoOperacao::ATRIBUI_BINARIA2, *op1, *op2, k + n3 + 3);
            }
            if (elemento(i, i + 1 + n1, v1, op, fim)) return true;
            // VAR k d [A] INC|DEC: with A when the instruction's operand says so.
            if ((eh(j, INC) || eh(j, DEC)) && operando(j, 0) != 0) return incremento(j, v1, op, fim);
        }
        if ((eh(i + 1, INC) || eh(i + 1, DEC)) && operando(i + 1, 0) == 0) return incremento(i + 1, {}, op, fim);
        // VAR k d CLONE 1 INC|DEC 0 INS_BETWEEN_INTERVALO min max [GOTO t]: the
        // step of a FOR loop whose variable has a range.
        if (eh(i + 1, CLONE) && operando(i + 1, 0) == 1 && (eh(i + 2, INC) || eh(i + 2, DEC)) &&
            operando(i + 2, 0) == 0 && eh(i + 3, INS_BETWEEN_INTERVALO)) {
            incremento(i + 3, {}, op, fim);
            op.tipo = TipoOperacao::INCREMENTA_FAIXA;
            op.nega = eh(i + 2, DEC);
            op.x = operando(i + 3, 0);
            op.y = operando(i + 3, 1);
            op.z = fim == i + 5 ? 1 : 0;
            return true;
        }
        // VAR k d VAL 1 is a value: the groups that start with one.
        if (eh(i + 1, VAL) && operando(i + 1, 0) == 1) return false;
        if (eh(i + 1, VAL) && operando(i + 1, 0) == 2) return real(i, op, fim);
        op.tipo = TipoOperacao::EMPILHA_ENDERECO;
        fim = i + 1;
        return true;
    }

    // REALCONST lo hi (the high word in valor, the low one in baixa), or VAR k d VAL 2.
    size_t valorReal(size_t j, OperandoRapido& o, int32_t& baixa) const {
        if (eh(j, REALCONST)) {
            o.forma = FormaOperando::CONSTANTE;
            o.valor = operando(j, 1);
            o.niveis = 0;
            baixa = operando(j, 0);
            return 1;
        }
        if (eh(j + 1, VAL) && operando(j + 1, 0) == 2 && endereco(j, o) == 1) return 2;
        return 0;
    }
    std::optional<OperadorRapido> aritmeticaReal(size_t j) const {
        if (j >= instrucoes.size()) return std::nullopt;
        const int32_t codigo = instrucoes[j].codigo;
        if (codigo != paraPalavra(ADDREAL) && codigo != paraPalavra(SUBTRACTREAL) &&
            codigo != paraPalavra(MULTIPLYREAL) && codigo != paraPalavra(DIVREAL))
            return std::nullopt;
        return operadorRealDe(codigo);
    }

    // Groups that start with a real operand: A B op (both decoded), A op (the
    // left one on the stack), or A alone.
    bool real(size_t i, OperacaoRapida& op, size_t& fim) const {
        OperandoRapido a, b;
        const size_t na = valorReal(i, a, op.x);
        const size_t nb = valorReal(i + na, b, op.y);
        if (nb > 0) {
            if (const auto oper = aritmeticaReal(i + na + nb)) {
                op.tipo = TipoOperacao::ARITMETICA_REAL;
                op.operador = *oper;
                op.pilha = 0;
                op.a = a;
                op.b = b;
                fim = i + na + nb + 1;
                return true;
            }
        }
        if (const auto oper = aritmeticaReal(i + na)) {
            op.tipo = TipoOperacao::ARITMETICA_REAL;
            op.operador = *oper;
            op.pilha = 1;
            op.b = a;
            op.y = op.x;
            fim = i + na + 1;
            return true;
        }
        op.tipo = TipoOperacao::EMPILHA_REAL;
        op.a = a;
        fim = i + na;
        return true;
    }

    bool incremento(size_t j, OperandoRapido quantia, OperacaoRapida& op, size_t& fim) const {
        op.tipo = TipoOperacao::INCREMENTA;
        op.b = quantia;
        op.y = -1;
        op.nega = eh(j, DEC);
        fim = j + 1;
        if (eh(j + 1, GOTO)) {
            op.alvo = indiceDoAlvo(operando(j + 1, 0));
            op.volta = operando(j + 1, 0) <= instrucoes[j + 1].pc;
            op.y = static_cast<int32_t>(j + 1);  // the GOTO's own operation
            fim = j + 2;
        }
        return true;
    }

    // VAR k d, A, [CONST c ADD|SUBTRACT], INDEX min max, CALCPOSVET 1 s, [VAL 1].
    bool elemento(size_t i, size_t j, OperandoRapido indiceValor, OperacaoRapida& op, size_t& fim) const {
        OperandoRapido ajuste;
        if (eh(j, CONST) && (eh(j + 1, ADD) || eh(j + 1, SUBTRACT))) {
            ajuste.forma = FormaOperando::CONSTANTE;
            ajuste.valor = operando(j, 0);
            op.operador = eh(j + 1, ADD) ? OperadorRapido::ADD : OperadorRapido::SUBTRACT;
            j += 2;
        }
        if (!eh(j, INDEX) || !eh(j + 1, CALCPOSVET) || operando(j + 1, 0) != 1) return false;
        // An empty range is the reference step's: its index never passes.
        if (operando(j, 0) > operando(j, 1)) return false;
        (void)i;
        op.tipo = TipoOperacao::ELEMENTO;
        op.b = indiceValor;
        op.c = ajuste;
        op.x = operando(j, 0);
        op.y = operando(j, 1);
        op.origem = ajuste.forma != FormaOperando::CONSTANTE ? op.x
                    : op.operador == OperadorRapido::ADD    ? subtrai32(op.x, ajuste.valor)
                                                            : soma32(op.x, ajuste.valor);
        op.z = operando(j + 1, 1);
        const bool carrega = eh(j + 2, VAL) && (operando(j + 2, 0) == 1 || operando(j + 2, 0) == 2);
        op.carrega = carrega ? static_cast<uint8_t>(operando(j + 2, 0)) : 0;
        fim = j + (carrega ? 3 : 2);
        return true;
    }

    // A B EQUAL NOT DO exit, VAR k d INC|DEC 0, GOTO head (backward).
    bool passoFor(size_t i, size_t j, OperacaoRapida& op, size_t& fim) const {
        (void)i;
        if (!eh(j, EQUAL) || !eh(j + 1, NOT) || !eh(j + 2, DO)) return false;
        OperandoRapido variavelLaco;
        if (endereco(j + 3, variavelLaco) != 1) return false;
        if (!(eh(j + 4, INC) || eh(j + 4, DEC)) || operando(j + 4, 0) != 0 || !eh(j + 5, GOTO)) return false;
        const int32_t cabeca = operando(j + 5, 0);
        if (cabeca > instrucoes[j + 5].pc || indiceDoAlvo(cabeca) < 0) return false;
        op.tipo = TipoOperacao::PASSO_FOR;
        op.c = variavelLaco;
        op.nega = eh(j + 4, DEC);
        op.alvo = indiceDoAlvo(operando(j + 2, 0));
        op.x = indiceDoAlvo(cabeca);
        op.y = static_cast<int32_t>(j + 5);
        op.volta = true;
        fim = j + 6;
        return true;
    }

    // CALLFUNC k t, with the callee's NOME_FUNCAO, FUNCTION n and GOTO when t starts with them.
    bool chamada(size_t i, OperacaoRapida& op, size_t& fim) {
        const InstrucaoDecodificada& in = instrucoes[i];
        op.tipo = TipoOperacao::CHAMADA;
        op.volta = true;
        op.x = in.operandos[0];
        op.y = -1;
        fim = i + 1;
        op.c.valor = i + 1 < instrucoes.size() ? instrucoes[i + 1].pc : in.pc + 3;  // the return address
        // A call to no instruction start is left to the reference step.
        const int32_t alvo = indiceDoAlvo(in.operandos[1]);
        op.alvo = alvo;
        if (alvo < 0) return false;
        const auto t = static_cast<size_t>(alvo);
        if (!eh(t, NOME_FUNCAO) || !eh(t + 1, FUNCTION) || operando(t + 1, 0) < 0) return true;
        std::string nome;
        const int32_t tamanho = operando(t, 0);
        for (int32_t c = 0; c < tamanho; ++c) {
            nome.push_back(static_cast<char>(static_cast<uint8_t>(codigo[static_cast<size_t>(instrucoes[t].pc + 2 + c)])));
        }
        op.z = static_cast<int32_t>(nomes.size());
        nomes.push_back(std::move(nome));
        op.y = operando(t + 1, 0);
        op.alvo = static_cast<int32_t>(t + 2);
        if (eh(t + 2, GOTO) && indiceDoAlvo(operando(t + 2, 0)) >= 0) op.alvo = indiceDoAlvo(operando(t + 2, 0));
        return true;
    }

    const std::vector<InstrucaoDecodificada>& instrucoes;
    const std::vector<int32_t>& indice;
    std::vector<OperacaoRapida>& operacoes;
    std::vector<std::string>& nomes;
    std::span<const int32_t> codigo;
    std::span<const uint8_t> paradas;
    std::vector<PassoReal>& passosReais;
    std::vector<PassoInteiro>& passosInteiros;
    std::vector<AlcancePilha>& alcances;
    std::vector<EloComparacao>& elos;
    // For each instruction, the first at or after it that ends a statement
    // (terminaComando; instrucoes.size() when none), and whether a real
    // comparison comes before that.
    std::vector<int32_t> fimDoComando;
    std::vector<uint8_t> comparacaoAntesDoFim;
    // The words the instructions from each one up to its statement's end
    // leave on the stack, from the instruction table (SALDO_DESCONHECIDO
    // when one of them has no fixed effect, or the count runs far).
    static constexpr int32_t SALDO_DESCONHECIDO = INT32_MIN;
    static constexpr int64_t LIMITE_SALDO = int64_t{1} << 30;
    std::vector<int32_t> saldoAteFim;
};

// The code words as the fast form reads them: each INDEX_CADEIA 1 n as the
// INDEX 1 n it is for the indexes 1..n. Index 0 fails that check, and the
// reference step then runs the INDEX_CADEIA (TraducaoRapida.h). Empty when
// the code holds none.
std::vector<int32_t> indicesDeCadeiaComoIndex(std::span<const int32_t> codigo) {
    std::vector<int32_t> lido;
    for (size_t pc = 0; pc < codigo.size();) {
        const int64_t palavras = palavrasDaInstrucao(codigo, pc);
        if (pc + static_cast<uint64_t>(palavras) > codigo.size()) break;
        if (codigo[pc] == paraPalavra(CodigoInstrucao::INDEX_CADEIA)) {
            if (lido.empty()) lido.assign(codigo.begin(), codigo.end());
            lido[pc] = paraPalavra(CodigoInstrucao::INDEX);
        }
        pc += static_cast<size_t>(palavras);
    }
    return lido;
}

}  // namespace

TraducaoRapida::TraducaoRapida(std::span<const int32_t> codigoPrograma, std::span<const uint8_t> marcas)
    : indice(codigoPrograma.size(), -1), paradas(marcas.begin(), marcas.end()) {
    const std::vector<int32_t> lido = indicesDeCadeiaComoIndex(codigoPrograma);
    const std::span<const int32_t> codigo = lido.empty() ? codigoPrograma : std::span<const int32_t>(lido);
    std::vector<InstrucaoDecodificada> instrucoes;
    size_t pc = 0;
    while (pc < codigo.size()) {
        const int64_t palavras = palavrasDaInstrucao(codigo, pc);
        if (pc + static_cast<uint64_t>(palavras) > codigo.size()) break;  // cut short: left to the reference
        InstrucaoDecodificada in;
        in.pc = static_cast<int32_t>(pc);
        in.codigo = codigo[pc];
        const DadosInstrucao* dados = dadosInstrucao(in.codigo);
        const int32_t operandos = dados ? dados->operandos : 0;
        for (int32_t n = 0; n < operandos; ++n) in.operandos[n] = codigo[pc + 1 + static_cast<size_t>(n)];
        indice[pc] = static_cast<int32_t>(instrucoes.size());
        instrucoes.push_back(in);
        pc += static_cast<size_t>(palavras);
    }
    // A sentinel after the last instruction: the reference runs whatever lies there.
    operacoes.resize(instrucoes.size() + 1);
    operacoes.back().pc = static_cast<int32_t>(pc);
    if (pc < indice.size()) indice[pc] = static_cast<int32_t>(instrucoes.size());
    alcances.resize(operacoes.size());
    Reconhecedor reconhecedor(instrucoes, indice, operacoes, nomes, codigo, marcas, passosReais, passosInteiros,
                              alcances, elos);
    for (size_t i = instrucoes.size(); i > 0; --i) operacoes[i - 1] = reconhecedor.constroi(i - 1);
    for (OperacaoRapida& op : operacoes) {
        if (op.tipo == TipoOperacao::PASSO_FOR) juntaCabeca(op);
        if (op.tipo == TipoOperacao::ELEMENTO) juntaElementosDesvio(op);
        if (op.tipo == TipoOperacao::ELEMENTO) juntaElementoDesvio(op);
        if (op.tipo == TipoOperacao::EMPILHA) juntaEmpilhamentos(op);
        if (op.tipo == TipoOperacao::EMPILHA_ENDERECO) juntaElementoMatriz(op);
    }
    // Whole statements, over the groups joined above.
    for (OperacaoRapida& op : operacoes) {
        juntaAtribuicaoElemento(op);
        if (op.tipo == TipoOperacao::BINARIA) juntaDesvioBinario(op);
        if (op.tipo == TipoOperacao::BINARIA) juntaDesvioCurto(op);
    }
    // The reach of each operation alone served the joins above.
    alcances = {};
    for (OperacaoRapida& op : operacoes) {
        // A PARADA's seguinte gives the pc where the slice stops.
        if (op.tipo == TipoOperacao::PARADA) continue;
        op.seguinte = saltaDesvios(op.seguinte);
        if (op.tipo == TipoOperacao::GOTO || op.tipo == TipoOperacao::DO || op.tipo == TipoOperacao::DESVIO ||
            op.tipo == TipoOperacao::DESVIO_INTEIRO || op.tipo == TipoOperacao::DESVIO_REAL ||
            op.tipo == TipoOperacao::DESVIO_BINARIO ||
            op.tipo == TipoOperacao::DESVIO_CURTO || op.tipo == TipoOperacao::ELEMENTO_DESVIO)
            op.alvo = saltaDesvios(op.alvo);
    }
    // Whole loops, over the statements joined above, their jumps followed.
    for (OperacaoRapida& op : operacoes) juntaElementosPasso(op, false);
    for (OperacaoRapida& op : operacoes) juntaLacoInteiro(op, false);
    for (OperacaoRapida& op : operacoes) juntaLacoBinaria(op);
    for (OperacaoRapida& op : operacoes) juntaLacoEnquanto(op);
    for (OperacaoRapida& op : operacoes) juntaElementosPasso(op, true);
    for (OperacaoRapida& op : operacoes) juntaLacoInteiro(op, true);
    for (OperacaoRapida& op : operacoes) juntaCondicaoPasso(op);
    juntaEntradasChamadas();
    juntaSequencias();
}

void TraducaoRapida::juntaSequencias() {
    // A statement of steps that ends in its store (every one does).
    const auto sentenca = [this](int32_t indice) -> const OperacaoRapida* {
        const OperacaoRapida* o = operacaoEm(indice);
        if (!o || o->tipo != TipoOperacao::EXPRESSAO_INTEIRA || o->y <= 0) return nullptr;
        const TipoPassoInteiro ultimo = passosInteiros[static_cast<size_t>(o->x + o->y - 1)].tipo;
        return ultimo == TipoPassoInteiro::ATRIBUI || ultimo == TipoPassoInteiro::ATRIBUI_VARIAVEL ? o : nullptr;
    };
    // A statement that a branch reaches starts a sequence of its own: a
    // loop's body is run as one from its top. Each statement is copied
    // once at most.
    std::vector<bool> alvo(operacoes.size(), false), tomada(operacoes.size(), false);
    for (const OperacaoRapida& op : operacoes) {
        if (op.alvo >= 0 && static_cast<size_t>(op.alvo) < alvo.size()) alvo[static_cast<size_t>(op.alvo)] = true;
    }
    for (size_t i = 0; i < operacoes.size(); ++i) {
        if (tomada[i] || !sentenca(static_cast<int32_t>(i))) continue;
        SequenciaPassos s;
        s.operacoes[0] = static_cast<int32_t>(i);
        s.quantidade = 1;
        while (static_cast<size_t>(s.quantidade) < SequenciaPassos::MAXIMO) {
            const OperacaoRapida& ultima = operacoes[static_cast<size_t>(s.operacoes[s.quantidade - 1])];
            const OperacaoRapida* proxima = sentenca(ultima.seguinte);
            if (!proxima || proxima->pc <= ultima.pc || alvo[static_cast<size_t>(ultima.seguinte)] ||
                tomada[static_cast<size_t>(ultima.seguinte)])
                break;
            s.operacoes[s.quantidade++] = ultima.seguinte;
        }
        if (s.quantidade < 2) continue;
        s.primeiro = static_cast<int32_t>(passosInteiros.size());
        for (int32_t j = 0; j < s.quantidade; ++j) {
            tomada[static_cast<size_t>(s.operacoes[j])] = true;
            const OperacaoRapida& o = operacoes[static_cast<size_t>(s.operacoes[j])];
            const auto inicio = static_cast<int32_t>(passosInteiros.size()) - s.primeiro;
            s.inicios[j] = inicio;
            s.alcance = std::max(s.alcance, o.z);
            if (o.linha >= 0) s.linha = o.linha;
            for (int32_t k = 0; k < o.y; ++k) {
                PassoInteiro p = passosInteiros[static_cast<size_t>(o.x + k)];
                if (saltaAoDestino(p.tipo)) p.destino += inicio;
                if (k == o.y - 1 && j + 1 < s.quantidade)
                    p.tipo = p.tipo == TipoPassoInteiro::ATRIBUI ? TipoPassoInteiro::ATRIBUI_SEGUE
                                                                 : TipoPassoInteiro::ATRIBUI_VARIAVEL_SEGUE;
                passosInteiros.push_back(p);
            }
        }
        s.seguinte = operacoes[static_cast<size_t>(s.operacoes[s.quantidade - 1])].seguinte;
        operacoes[i].origem = static_cast<int32_t>(sequencias.size()) + 1;
        sequencias.push_back(s);
    }
}

// A fused call checks the room of the frame and of its locals; when the
// callee's first operation compares operands that are not on the stack (the
// `if n < 2` that opens a recursion), the call checks that operation's room
// too and enters a copy of it, a DESVIO_ENTRADA, whose handler then checks no
// room. Only the calls enter the copies: every other way in (a jump back to
// the body's start, the reference step handing back) reaches the operation
// itself, which checks its own. An argument computed in front of a call
// (a BINARIA whose seguinte is the call) checks both in x.
void TraducaoRapida::juntaEntradasChamadas() {
    std::vector<int32_t> copias(operacoes.size(), -1);
    for (size_t i = 0; i < operacoes.size(); ++i) {
        OperacaoRapida& chamada = operacoes[i];
        if (chamada.tipo != TipoOperacao::CHAMADA) continue;
        const int64_t locais = chamada.y < 0 ? 0 : chamada.y;
        int64_t palavras = int64_t{chamada.alcance} + locais;
        const auto alvo = static_cast<size_t>(chamada.alvo);
        const bool entra = chamada.y >= 0 && chamada.alvo >= 0 && operacoes[alvo].tipo == TipoOperacao::DESVIO &&
                           operacoes[alvo].pilha == 0;
        if (entra) {
            // The frame's three words, the locals, then the operation's own room above them.
            palavras = std::max(palavras, 3 + locais + operacoes[alvo].alcance);
            if (copias[alvo] < 0) {
                OperacaoRapida copia = operacoes[alvo];
                copia.tipo = TipoOperacao::DESVIO_ENTRADA;
                copias[alvo] = static_cast<int32_t>(operacoes.size());
                operacoes.push_back(copia);
            }
            operacoes[i].alvo = copias[alvo];
        }
        operacoes[i].b.valor = static_cast<int32_t>(std::min<int64_t>(palavras, INT32_MAX));
    }
    for (OperacaoRapida& argumento : operacoes) {
        if (argumento.tipo != TipoOperacao::BINARIA || argumento.pilha != 0 || argumento.seguinte < 0) continue;
        const OperacaoRapida& chamada = operacoes[static_cast<size_t>(argumento.seguinte)];
        if (chamada.tipo != TipoOperacao::CHAMADA) continue;
        // The argument's two words, then the call's from the word above the argument.
        argumento.x = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(argumento.alcance, int64_t{1} + chamada.b.valor), INT32_MAX));
    }
}

// `if v[j] > v[j + 1]`: two element loads and the compare-and-branch of
// their values. The first operation runs the three; the other two stay as
// they are (entries, and the fields the first one reads).
void TraducaoRapida::juntaElementosDesvio(OperacaoRapida& primeiro) const {
    const auto carregaLocal = [](const OperacaoRapida& op) {
        return op.tipo == TipoOperacao::ELEMENTO && op.carrega == 1 && op.a.forma == FormaOperando::LOCAL &&
               op.b.forma == FormaOperando::LOCAL;
    };
    const auto dentro = [this](int32_t indice) {
        return indice >= 0 && static_cast<size_t>(indice) < operacoes.size();
    };
    if (!carregaLocal(primeiro) || !dentro(primeiro.seguinte)) return;
    const OperacaoRapida& segundo = operacoes[static_cast<size_t>(primeiro.seguinte)];
    if (!carregaLocal(segundo) || segundo.linha >= 0 || !dentro(segundo.seguinte)) return;
    const OperacaoRapida& desvio = operacoes[static_cast<size_t>(segundo.seguinte)];
    if (desvio.tipo != TipoOperacao::DESVIO || desvio.pilha != 2 || desvio.linha >= 0 || desvio.alvo < 0) return;
    // Comparisons only: they never fail once the values are read.
    if (desvio.operador < OperadorRapido::EQUAL) return;
    if (!juntaAlcance(primeiro, {&primeiro, &segundo, &desvio})) return;
    primeiro.tipo = TipoOperacao::ELEMENTOS_DESVIO;
}

// The array's address, then its two indices, each a decoded value checked
// against its range, then the element's position: a[i, j] in one operation.
void TraducaoRapida::juntaElementoMatriz(OperacaoRapida& endereco) const {
    const auto seguinte = [this](const OperacaoRapida& op, TipoOperacao tipo) -> const OperacaoRapida* {
        if (op.seguinte < 0 || static_cast<size_t>(op.seguinte) >= operacoes.size()) return nullptr;
        const OperacaoRapida& depois = operacoes[static_cast<size_t>(op.seguinte)];
        return depois.tipo == tipo && depois.linha < 0 ? &depois : nullptr;
    };
    const OperacaoRapida* primeiro = seguinte(endereco, TipoOperacao::INDICE);
    if (!primeiro || primeiro->pilha != 0) return;
    const OperacaoRapida* segundo = seguinte(*primeiro, TipoOperacao::INDICE);
    if (!segundo || segundo->pilha != 0) return;
    const OperacaoRapida* posicao = seguinte(*segundo, TipoOperacao::POSICAO_VETOR);
    if (!posicao || posicao->x != 2) return;
    if (!juntaAlcance(endereco, {&endereco, primeiro, segundo, posicao})) return;
    endereco.tipo = TipoOperacao::ELEMENTO_MATRIZ;
    endereco.x = static_cast<int32_t>(primeiro - operacoes.data());
    endereco.y = static_cast<int32_t>(segundo - operacoes.data());
    endereco.z = static_cast<int32_t>(posicao - operacoes.data());
}

// `while d * d <= n`, `if n mod d = 0`: an operator on two decoded operands,
// then the comparison of its result with a third one and the branch. The
// DESVIO stays as it is (an entry of its own); the BINARIA takes its
// fields, as the FOR steps that read a head BINARIA read only their own.
void TraducaoRapida::juntaDesvioBinario(OperacaoRapida& binaria) const {
    if (binaria.pilha != 0 || binaria.seguinte < 0 || static_cast<size_t>(binaria.seguinte) >= operacoes.size())
        return;
    const OperacaoRapida& desvio = operacoes[static_cast<size_t>(binaria.seguinte)];
    if (desvio.tipo != TipoOperacao::DESVIO || desvio.pilha != 1 || desvio.operador < OperadorRapido::EQUAL)
        return;
    int32_t mascara = mascaraComparacao(desvio.operador);
    if (desvio.nega) mascara ^= 0b111;
    if (!juntaAlcance(binaria, {&binaria, &desvio})) return;
    binaria.tipo = TipoOperacao::DESVIO_BINARIO;
    binaria.c = desvio.b;
    binaria.x = mascara;
    if (desvio.linha >= 0) binaria.linha = desvio.linha;
    binaria.alvo = desvio.alvo;
    binaria.volta = desvio.volta;
    binaria.seguinte = desvio.seguinte;
}

// The first test of a short-circuit `and` or `or` with its CLONE 1 [NOT] DO L.
// When the branch is taken the result is known (0 without NOT, 1 with it),
// so what the code at L does with it is known too: a DO there branches or
// not, and a CLONE 1 [NOT] DO there (a chain of `or`s) branches on along
// the chain or goes on. Those with no line are followed here, the words
// they write kept; the operation then goes straight where they lead.
void TraducaoRapida::juntaDesvioCurto(OperacaoRapida& binaria) const {
    const OperacaoRapida* desvio = desvioCurto(operacoes, binaria);
    if (!desvio) return;
    const OperacaoRapida& duplica = operacoes[static_cast<size_t>(binaria.seguinte)];
    if (!juntaAlcance(binaria, {&binaria, &duplica, desvio})) return;
    // The word at sp + 1 (the result), the one above it (its copy, negated
    // by the DO's NOT), and sp's move, after the branch to L.
    const int32_t valor = desvio->nega ? 1 : 0;
    int32_t primeira = valor, segunda = 0, movimento = 0;
    int32_t indice = desvio->alvo;
    bool volta = desvio->volta;
    for (size_t passos = 0; passos < operacoes.size(); ++passos) {
        const OperacaoRapida& l = operacoes[static_cast<size_t>(indice)];
        if (l.linha >= 0) break;
        if (l.tipo == TipoOperacao::DO) {
            if (l.alvo < 0) break;
            const int32_t condicao = l.nega ? valor == 0 : valor;
            primeira = condicao;
            movimento = -1;
            volta = volta || (condicao != 1 && l.volta);
            indice = condicao == 1 ? l.seguinte : l.alvo;
            break;
        }
        const OperacaoRapida* elo = desvioDuplicado(operacoes, l);
        if (!elo) break;
        const int32_t condicao = elo->nega ? valor == 0 : valor;
        segunda = condicao;
        if (condicao == 1) {
            indice = elo->seguinte;
            break;
        }
        volta = volta || elo->volta;
        indice = elo->alvo;
    }
    if (indice < 0) return;
    binaria.tipo = TipoOperacao::DESVIO_CURTO;
    binaria.nega = desvio->nega;
    binaria.seguinte = desvio->seguinte;
    binaria.alvo = indice;
    binaria.volta = volta;
    binaria.x = primeira;
    binaria.y = segunda;
    binaria.z = movimento;
}

// An element's value compared and the branch: the ELEMENTO runs the group,
// the others stay as they are (entries, and the fields it reads).
void TraducaoRapida::juntaElementoDesvio(OperacaoRapida& elemento) const {
    const OperacaoRapida* desvio = elementoDesvio(operacoes, elemento);
    if (!desvio) return;
    if (desvio->tipo == TipoOperacao::DO) {
        // The word tested lies c.valor words into the element: a field's offset, or 0.
        const OperacaoRapida* campo = elemento.carrega == 0 ? &operacoes[static_cast<size_t>(elemento.seguinte)] : nullptr;
        if (campo ? !juntaAlcance(elemento, {&elemento, campo, desvio}) : !juntaAlcance(elemento, {&elemento, desvio}))
            return;
        elemento.c = {.valor = campo ? campo->x : 0, .forma = FormaOperando::CONSTANTE};
        elemento.tipo = TipoOperacao::ELEMENTO_DESVIO;
        elemento.pilha = 0;
        elemento.carrega = 0;
        elemento.nega = desvio->nega;
        if (desvio->linha >= 0) elemento.linha = desvio->linha;
        elemento.alvo = desvio->alvo;
        elemento.volta = desvio->volta;
        elemento.seguinte = desvio->seguinte;
        return;
    }
    const OperacaoRapida& comparacao = operacoes[static_cast<size_t>(elemento.seguinte)];
    const bool combina = &comparacao != desvio;
    const OperacaoRapida& depois = operacoes[static_cast<size_t>(comparacao.seguinte)];
    const bool negada = combina && &depois != desvio;
    if (negada ? !juntaAlcance(elemento, {&elemento, &comparacao, &depois, desvio})
        : combina ? !juntaAlcance(elemento, {&elemento, &comparacao, desvio})
                  : !juntaAlcance(elemento, {&elemento, desvio}))
        return;
    elemento.tipo = TipoOperacao::ELEMENTO_DESVIO;
    elemento.c = comparacao.b;
    elemento.pilha = combina ? 2 : 1;
    // Alone, the DESVIO's NOT applies to the comparison; so does a NEGA after it.
    int32_t mascara = mascaraComparacao(comparacao.operador);
    if ((!combina && desvio->nega) || negada) mascara ^= 0b111;
    elemento.carrega = static_cast<uint8_t>(mascara);
    elemento.operador2 = desvio->operador;
    elemento.nega = combina && desvio->nega;
    // The last line stored wins: the one before the DO, if any.
    if (desvio->linha >= 0) elemento.linha = desvio->linha;
    elemento.alvo = desvio->alvo;
    elemento.volta = desvio->volta;
    elemento.seguinte = desvio->seguinte;
}

// `p(a, b, c)`: value operands pushed one after the other, each an EMPILHA
// of its own as translated (and an entry). Up to three, in the first. The
// joins run from the first operation up, so those after it are still plain.
void TraducaoRapida::juntaEmpilhamentos(OperacaoRapida& primeiro) const {
    const auto empilha = [this](int32_t indice) -> const OperacaoRapida* {
        const OperacaoRapida* o = operacaoEm(indice);
        return o && o->tipo == TipoOperacao::EMPILHA && o->linha < 0 ? o : nullptr;
    };
    const OperacaoRapida* segundo = empilha(primeiro.seguinte);
    if (!segundo) return;
    const OperacaoRapida* terceiro = empilha(segundo->seguinte);
    if (terceiro ? !juntaAlcance(primeiro, {&primeiro, segundo, terceiro})
                 : !juntaAlcance(primeiro, {&primeiro, segundo}))
        return;
    primeiro.tipo = TipoOperacao::EMPILHA_VARIOS;
    primeiro.b = segundo->a;
    primeiro.x = 2;
    primeiro.seguinte = segundo->seguinte;
    if (terceiro) {
        primeiro.c = terceiro->a;
        primeiro.x = 3;
        primeiro.seguinte = terceiro->seguinte;
    }
}

bool TraducaoRapida::juntaAlcance(OperacaoRapida& grupo, std::initializer_list<const OperacaoRapida*> partes) const {
    AlcancePilha alcance;
    for (const OperacaoRapida* parte : partes)
        alcance = alcance.seguido(alcances[static_cast<size_t>(parte - operacoes.data())]);
    if (!alcance.conhecido || alcance.palavras() > std::numeric_limits<uint8_t>::max()) return false;
    grupo.alcance = static_cast<uint8_t>(alcance.palavras());
    return true;
}

// A forward GOTO with no line does nothing but move on: what goes to it goes
// where it leads. Backward ones stay, for they look at the external requests.
int32_t TraducaoRapida::saltaDesvios(int32_t indice) const {
    while (indice >= 0) {
        const OperacaoRapida& op = operacoes[static_cast<size_t>(indice)];
        if (op.tipo != TipoOperacao::GOTO || op.volta || op.linha >= 0 || op.alvo <= indice) return indice;
        indice = op.alvo;
    }
    return indice;
}

// The head a FOR step jumps back to is, as the compiler emits it, the top
// test of the same limit and variable (`limit >= i` or `limit <= i`) with the
// same exit: the step then runs it too, and goes straight to the body or the
// exit. Only locals and constants, whose words the step has already read.
void TraducaoRapida::juntaCabeca(OperacaoRapida& passo) const {
    const auto simples = [](const OperandoRapido& o) {
        return o.forma == FormaOperando::LOCAL || o.forma == FormaOperando::CONSTANTE;
    };
    if (passo.x < 0 || passo.c.forma != FormaOperando::LOCAL) return;
    const OperacaoRapida& cabeca = operacoes[static_cast<size_t>(passo.x)];
    if (cabeca.tipo != TipoOperacao::DESVIO || cabeca.pilha != 0 || cabeca.nega) return;
    if (cabeca.operador != OperadorRapido::BIGEQUAL && cabeca.operador != OperadorRapido::LESSEQUAL) return;
    if (!simples(passo.a) || !simples(passo.b) || cabeca.a != passo.a || cabeca.b != passo.b) return;
    if (cabeca.alvo < 0 || cabeca.alvo != passo.alvo || cabeca.seguinte < 0) return;
    if (!juntaAlcance(passo, {&passo, &cabeca})) return;
    passo.tipo = TipoOperacao::PASSO_FOR_CABECA;
    passo.operador = cabeca.operador;
    passo.z = cabeca.seguinte;
    passo.y = cabeca.linha >= 0 ? cabeca.linha : passo.linha;
}

}  // namespace tabulix
