// Recognition of the real assignment statements that the fast form runs as
// one operation (see TraducaoRapidaReais.h): the statement's stack code is
// walked once, keeping the stack height it reaches, and turned into steps.
#include "vm/TraducaoRapidaReais.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"
#include "comum/OperandosInstrucoes.h"
#include "vm/Interpretador.h"
#include "vm/LeitorCodigo.h"

#include <algorithm>
#include <array>

namespace tabulix {

namespace {

using enum CodigoInstrucao;

// The instructions an integer expression made real may take.
constexpr int MAXIMO_INSTRUCOES_INTEIRAS = 64;

// The instructions of a real operand: an integer element of two adjusted
// indexes, a field and its conversion.
constexpr int MAXIMO_INSTRUCOES_REAL = 1 + 2 * 5 + 4;

// The words an assignment's address and a real leave on the stack.
constexpr int32_t PALAVRAS_ENDERECO = 1;
constexpr int32_t PALAVRAS_REAL = 2;

std::optional<OperacaoReal> operacaoDe(int32_t codigo) {
    switch (static_cast<CodigoInstrucao>(codigo)) {
    case ADDREAL: return OperacaoReal::SOMA;
    case SUBTRACTREAL: return OperacaoReal::SUBTRACAO;
    case MULTIPLYREAL: return OperacaoReal::MULTIPLICACAO;
    case DIVREAL: return OperacaoReal::DIVISAO;
    default: return std::nullopt;
    }
}

// Reads the code words from a pc, one instruction at a time.
class Leitor : public LeitorCodigo {
public:
    using LeitorCodigo::LeitorCodigo;

    // ADDREAL, SUBTRACTREAL, MULTIPLYREAL or DIVREAL at pc.
    std::optional<OperacaoReal> operacao(size_t pc) const {
        if (pc >= codigo.size()) return std::nullopt;
        return operacaoDe(codigo[pc]);
    }

    // MINUSREAL, or a function of a real (SQRT, ABS, SQR, SIN, COS, ARCTAN,
    // EXP, LN, FRAC) at pc: its step.
    std::optional<TipoPassoReal> funcao(size_t pc) const {
        if (eh(pc, MINUSREAL)) return TipoPassoReal::OPOSTO;
        if (pc >= codigo.size()) return std::nullopt;
        std::optional<TipoPassoReal> passo;
        switch (static_cast<CodigoInstrucao>(codigo[pc])) {
        case SQRT: passo = TipoPassoReal::RAIZ; break;
        case ABS: passo = TipoPassoReal::ABSOLUTO; break;
        case SQR: passo = TipoPassoReal::QUADRADO; break;
        case SIN: passo = TipoPassoReal::SENO; break;
        case COS: passo = TipoPassoReal::COSSENO; break;
        case ARCTAN: passo = TipoPassoReal::ARCO_TANGENTE; break;
        case EXP: passo = TipoPassoReal::EXPONENCIAL; break;
        case LN: passo = TipoPassoReal::LOGARITMO; break;
        case FRAC: passo = TipoPassoReal::FRACAO; break;
        default: return std::nullopt;
        }
        if (operando(pc, 0) == argumentoNumerico::INTEIRO) return std::nullopt;
        return passo;
    }

    // VAR k d at pc: a variable's frame, k static links up, and its offset there.
    bool local(size_t pc, uint8_t& niveis, int32_t& deslocamento) const {
        if (!eh(pc, VAR) || operando(pc, 0) < 0 || operando(pc, 0) > UINT8_MAX) return false;
        niveis = static_cast<uint8_t>(operando(pc, 0));
        deslocamento = operando(pc, 1);
        return true;
    }

    // VAR k a, then one or two indexes, each VAR k i VAL 1 | CONST i, [CONST
    // c ADD|SUBTRACT], INDEX min max, then CALCPOSVET n s: an element's
    // address. The pc after it, or 0.
    size_t elemento(size_t pc, OperandoReal& o) const {
        if (!local(pc, o.niveis, o.variavel)) return 0;
        pc = depois(pc);
        o.dimensoes = 0;
        while (!eh(pc, CALCPOSVET)) {
            if (o.dimensoes == MAXIMO_INDICES_REAIS) return 0;
            IndiceReal& indice = o.indices[o.dimensoes++];
            indice.constante = eh(pc, CONST);
            if (indice.constante) {
                indice.indice = operando(pc, 0);
            } else {
                if (!local(pc, indice.niveis, indice.indice)) return 0;
                pc = depois(pc);
                if (!eh(pc, VAL) || operando(pc, 0) != 1) return 0;
            }
            pc = ajusteIndice(depois(pc), indice.ajuste);
            if (pc == 0) return 0;
            indice.minimo = operando(pc, 0);
            indice.maximo = operando(pc, 1);
            pc = depois(pc);
        }
        if (o.dimensoes == 0 || operando(pc, 0) != o.dimensoes) return 0;
        o.tamanho = operando(pc, 1);
        o.forma = FormaReal::ELEMENTO;
        return campo(depois(pc), o);
    }

    // FIELD campo at pc, taken into o: the pc after it (pc when there is none).
    size_t campo(size_t pc, OperandoReal& o) const {
        if (!eh(pc, FIELD)) return pc;
        o.registro = true;
        o.campo = operando(pc, 0);
        return depois(pc);
    }

    // A constant's words, as REALCONST baixa alta holds them.
    static OperandoReal constante(double valor) {
        int32_t palavras[2];
        separaReal(valor, palavras);
        return {.forma = FormaReal::CONSTANTE, .alta = palavras[1], .baixa = palavras[0]};
    }

    // VAR 0 d VAL n, or an element with VAL n: a variable's value of n
    // words, of the form `formaLocal` or `formaElemento`. The pc after it,
    // or 0; o is left as it was when there is none.
    size_t variavel(size_t pc, OperandoReal& o, int32_t palavras, FormaReal formaLocal,
                    FormaReal formaElemento) const {
        OperandoReal lido;
        if (local(pc, lido.niveis, lido.variavel)) {
            const size_t p = campo(depois(pc), lido);
            if (eh(p, VAL) && operando(p, 0) == palavras) {
                lido.forma = formaLocal;
                o = lido;
                return depois(p);
            }
        }
        OperandoReal elementoLido;
        const size_t p = elemento(pc, elementoLido);
        if (p == 0 || !eh(p, VAL) || operando(p, 0) != palavras) return 0;
        elementoLido.forma = formaElemento;
        o = elementoLido;
        return depois(p);
    }

    // CONST k, or an integer variable: an integer operand, as the real it is
    // made (CONST k as the constant k). The pc after it, or 0.
    size_t inteiro(size_t pc, OperandoReal& o) const {
        if (eh(pc, CONST)) {
            o = constante(operando(pc, 0));
            return depois(pc);
        }
        return variavel(pc, o, 1, FormaReal::INTEIRO_LOCAL, FormaReal::INTEIRO_ELEMENTO);
    }

    // An integer expression from pc made real on top by the first
    // CASTINTTOREAL after it (within MAXIMO_INSTRUCOES_INTEIRAS), as its
    // integer steps, appended to passos. The pc after the CASTINTTOREAL, or
    // 0 (and passos as it was).
    size_t expressaoConvertida(size_t pc, OperandoReal& o, std::vector<PassoInteiro>& passos) const {
        size_t conversao = pc;
        for (int n = 0; n < MAXIMO_INSTRUCOES_INTEIRAS && !eh(conversao, CASTINTTOREAL); ++n) {
            if (fimDeComando(conversao)) return 0;
            conversao = depois(conversao);
        }
        if (!convertido(conversao, true)) return 0;
        const std::optional<ExpressaoInteira> expressao = reconheceExpressaoInteira(codigo, pc, passos, conversao);
        if (!expressao) return 0;
        o = {.forma = FormaReal::INTEIRO_EXPRESSAO, .variavel = expressao->primeiro};
        return depois(conversao);
    }

    // An integer expression from pc made real under the real operand that
    // follows it (CASTINTTOREAL of the integer under the real on top): the
    // expression as its integer steps, appended to passos, and that real in
    // seguinte. The pc after the CASTINTTOREAL, or 0 (and passos as it was).
    size_t expressaoConvertidaSob(size_t pc, OperandoReal& o, OperandoReal& seguinte,
                                  std::vector<PassoInteiro>& passos) const {
        // The real ends at the conversion, itself an integer made real on
        // top when another conversion comes first; it is the last
        // instructions before the conversion, at most MAXIMO_INSTRUCOES_REAL
        // (REALCONST; VAR VAL; an element; any of these integer, and
        // CASTINTTOREAL).
        std::array<size_t, MAXIMO_INSTRUCOES_INTEIRAS> inicios;
        int n = 0;
        size_t conversao = pc;
        for (; n < MAXIMO_INSTRUCOES_INTEIRAS && !eh(conversao, CASTINTTOREAL); ++n) {
            if (fimDeComando(conversao)) return 0;
            inicios[static_cast<size_t>(n)] = conversao;
            conversao = depois(conversao);
        }
        if (conversao < codigo.size() && convertido(conversao, true)) conversao = depois(conversao);
        if (conversao >= codigo.size() || !convertido(conversao, false)) return 0;
        for (int k = n - 1; k >= std::max(1, n - MAXIMO_INSTRUCOES_REAL); --k) {
            const size_t inicio = inicios[static_cast<size_t>(k)];
            OperandoReal lido;
            if (real(inicio, lido) != conversao) continue;
            const std::optional<ExpressaoInteira> expressao = reconheceExpressaoInteira(codigo, pc, passos, inicio);
            if (!expressao) return 0;
            o = {.forma = FormaReal::INTEIRO_EXPRESSAO, .variavel = expressao->primeiro};
            seguinte = lido;
            return depois(conversao);
        }
        return 0;
    }

    // An integer expression from pc left on the stack under a real
    // expression, for a CASTINTTOREAL of the integer under the real on top
    // further on: the longest run of instructions from pc, up to the first
    // real operand of the same statement, that leaves one integer (in
    // `i * (j * x)`, only i), as its integer steps appended to passos. The
    // pc after it, or 0 (and passos as it was).
    size_t inteiroSobExpressao(size_t pc, OperandoReal& o, std::vector<PassoInteiro>& passos) const {
        std::array<size_t, MAXIMO_INSTRUCOES_INTEIRAS> fins;
        size_t n = 0;
        bool real = false;
        for (size_t fim = depois(pc); !real && n < fins.size(); fim = depois(fim)) {
            if (fimDeComando(fim)) return 0;
            fins[n++] = fim;
            OperandoReal lido;
            real = this->real(fim, lido) != 0;
        }
        if (!real) return 0;
        while (n > 0) {
            const size_t fim = fins[--n];
            if (const std::optional<ExpressaoInteira> expressao = reconheceExpressaoInteira(codigo, pc, passos, fim)) {
                o = {.forma = FormaReal::INTEIRO_EXPRESSAO, .variavel = expressao->primeiro};
                return fim;
            }
        }
        return 0;
    }

    // The statement's end (or the next one's start, or the code's end) at
    // pc: the walks that look ahead for a conversion or a real operand stop
    // there, not to go on through the statements after it (the translation
    // tries every one of them).
    bool fimDeComando(size_t pc) const { return !inteira(pc) || terminaComando(codigo[pc]); }

    // CASTINTTOREAL at pc, of the integer on top (or of the one under the
    // real on top).
    bool convertido(size_t pc, bool noTopo) const {
        return eh(pc, CASTINTTOREAL) && (operando(pc, 0) == posicaoInteiro::TOPO) == noTopo;
    }

    // REALCONST lo hi, a real variable, or an integer operand made real on
    // top: a real operand. The pc after it, or 0; o is left as it was when
    // there is none.
    size_t real(size_t pc, OperandoReal& o) const {
        if (OperandoReal lido; const size_t p = inteiro(pc, lido)) {
            if (!convertido(p, true)) return 0;
            o = lido;
            return depois(p);
        }
        if (eh(pc, REALCONST)) {
            o = {.forma = FormaReal::CONSTANTE, .alta = operando(pc, 1), .baixa = operando(pc, 0)};
            return depois(pc);
        }
        return variavel(pc, o, 2, FormaReal::LOCAL, FormaReal::ELEMENTO);
    }
};

// EQUALREAL .. BIGEQUALREAL: the step of that comparison.
std::optional<TipoPassoReal> comparacaoDe(int32_t codigo) {
    switch (static_cast<CodigoInstrucao>(codigo)) {
    case EQUALREAL: return TipoPassoReal::COMPARA_IGUAL;
    case LESSREAL: return TipoPassoReal::COMPARA_MENOR;
    case LESSEQUALREAL: return TipoPassoReal::COMPARA_MENOR_IGUAL;
    case BIGREAL: return TipoPassoReal::COMPARA_MAIOR;
    case BIGEQUALREAL: return TipoPassoReal::COMPARA_MAIOR_IGUAL;
    default: return std::nullopt;
    }
}

// The step that loads an operand of this form.
TipoPassoReal carga(FormaReal forma) {
    switch (forma) {
    case FormaReal::CONSTANTE: return TipoPassoReal::CARREGA_CONSTANTE;
    case FormaReal::LOCAL: return TipoPassoReal::CARREGA_LOCAL;
    case FormaReal::INTEIRO_LOCAL: return TipoPassoReal::CARREGA_INTEIRO_LOCAL;
    case FormaReal::INTEIRO_ELEMENTO: return TipoPassoReal::CARREGA_INTEIRO_ELEMENTO;
    case FormaReal::INTEIRO_EXPRESSAO: return TipoPassoReal::CARREGA_INTEIRO_EXPRESSAO;
    default: return TipoPassoReal::CARREGA_ELEMENTO;
    }
}
// A statement (or, with `condicao`, a condition's comparison) from pc.
std::optional<ExpressaoReal> reconhece(std::span<const int32_t> codigo, size_t pc, std::vector<PassoReal>& passos,
                                       std::vector<PassoInteiro>& passosInteiros, bool condicao) {
    const Leitor leitor(codigo);
    const size_t antes = passos.size();
    const size_t inteirosAntes = passosInteiros.size();
    const auto recusa = [&passos, antes, &passosInteiros, inteirosAntes]() -> std::optional<ExpressaoReal> {
        passos.resize(antes);
        passosInteiros.resize(inteirosAntes);
        return std::nullopt;
    };
    ExpressaoReal expressao;
    expressao.primeiro = static_cast<int32_t>(antes);

    // The variable assigned: an element's address, or a local's. A
    // condition has none: its expressions start from sp.
    const int32_t base = condicao ? 0 : PALAVRAS_ENDERECO;
    size_t p = pc;
    if (!condicao) {
        PassoReal destino;
        p = leitor.elemento(pc, destino.operando);
        if (p != 0 && !(leitor.eh(p, VAL))) {
            destino.tipo = TipoPassoReal::ENDERECO_ELEMENTO;
        } else if (uint8_t niveis; leitor.local(pc, niveis, destino.operando.variavel)) {
            destino.operando = {.forma = FormaReal::LOCAL, .variavel = destino.operando.variavel, .niveis = niveis};
            destino.tipo = TipoPassoReal::ENDERECO;
            p = leitor.campo(leitor.depois(pc), destino.operando);
        } else {
            return recusa();
        }
        passos.push_back(destino);
    }
    int32_t altura = base;
    // The heights over the integers left under a real expression, each
    // waiting for its CASTINTTOREAL; the reals above the last one are the
    // only ones the operations may take.
    std::vector<int32_t> pendentes;
    const auto piso = [&] { return pendentes.empty() ? base : pendentes.back(); };

    // A real operand whose instructions end before pc q (where its
    // operation may follow), of the height before it.
    const auto operandoReal = [&](const OperandoReal& operando, size_t q) {
        PassoReal passo;
        passo.altura = altura;
        passo.operando = operando;
        const std::optional<OperacaoReal> operacao = leitor.operacao(q);
        if (operacao && altura >= piso() + PALAVRAS_REAL) {
            // Loaded and used at once: the real under it is the left operand.
            passo.tipo = passoOpera(operando.forma, *operacao);
            p = leitor.depois(q);
        } else {
            passo.tipo = carga(operando.forma);
            altura += PALAVRAS_REAL;
            p = q;
        }
        passos.push_back(passo);
    };

    // An integer (an integer expression) made real under the real that
    // follows it, whose instructions end before pc q: the same words as the
    // integer's real loaded first, then that real's; an element's a word
    // lower, as the reference leaves them (and loaded alone).
    const auto inteiroSobReal = [&](const OperandoReal& inteiro, const OperandoReal& seguinte, size_t q) {
        PassoReal passo;
        passo.altura = altura;
        passo.operando = inteiro;
        passo.tipo = carga(inteiro.forma);
        passos.push_back(passo);
        altura += PALAVRAS_REAL;
        if (seguinte.forma != FormaReal::ELEMENTO && seguinte.forma != FormaReal::INTEIRO_ELEMENTO) {
            operandoReal(seguinte, q);
            return;
        }
        passo.altura = altura;
        passo.operando = seguinte;
        passo.tipo = seguinte.forma == FormaReal::ELEMENTO ? TipoPassoReal::CARREGA_ELEMENTO_SOB
                                                           : TipoPassoReal::CARREGA_INTEIRO_ELEMENTO_SOB;
        passos.push_back(passo);
        altura += PALAVRAS_REAL;
        p = q;
    };

    // The expression, up to the ASSIGN 2 that stores it (the comparison).
    for (;;) {
        PassoReal passo;
        passo.altura = altura;
        OperandoReal operando;
        OperandoReal seguinte;
        size_t q = leitor.real(p, operando);
        if (q != 0) {
            operandoReal(operando, q);
            continue;
        }
        q = leitor.inteiro(p, operando);
        if (const size_t r = q != 0 ? leitor.real(q, seguinte) : 0; r != 0 && leitor.convertido(r, false)) {
            inteiroSobReal(operando, seguinte, leitor.depois(r));
            continue;
        }
        if (const std::optional<OperacaoReal> operacao = leitor.operacao(p)) {
            if (altura < piso() + 2 * PALAVRAS_REAL) return recusa();
            passo.tipo = passoOpera(FormaReal::PILHA, *operacao);
            altura -= PALAVRAS_REAL;
            p = leitor.depois(p);
        } else if (const std::optional<TipoPassoReal> funcao = leitor.funcao(p)) {
            if (altura < piso() + PALAVRAS_REAL) return recusa();
            passo.tipo = *funcao;
            p = leitor.depois(p);
        } else if (const std::optional<TipoPassoReal> comparacao =
                       condicao && p < codigo.size() ? comparacaoDe(codigo[p]) : std::nullopt) {
            if (altura != 2 * PALAVRAS_REAL || !pendentes.empty()) return recusa();
            passo.tipo = *comparacao;
            passos.push_back(passo);
            expressao.quantidade = static_cast<int32_t>(passos.size() - antes);
            expressao.fim = leitor.depois(p);
            return expressao;
        } else if (!condicao && leitor.eh(p, ASSIGN) && leitor.operando(p, 0) == 2) {
            if (altura != PALAVRAS_ENDERECO + PALAVRAS_REAL || !pendentes.empty()) return recusa();
            passo.tipo = TipoPassoReal::ATRIBUI;
            passos.push_back(passo);
            expressao.quantidade = static_cast<int32_t>(passos.size() - antes);
            expressao.fim = leitor.depois(p);
            return expressao;
        } else if (const size_t r = leitor.expressaoConvertida(p, operando, passosInteiros)) {
            operandoReal(operando, r);
            continue;
        } else if (const size_t r = leitor.expressaoConvertidaSob(p, operando, seguinte, passosInteiros)) {
            inteiroSobReal(operando, seguinte, r);
            continue;
        } else if (leitor.convertido(p, false) && !pendentes.empty() && altura == pendentes.back() + PALAVRAS_REAL) {
            // The integer under the real expression made real: the real moves up a word.
            passo.tipo = TipoPassoReal::CONVERTE_SOB;
            pendentes.pop_back();
            ++altura;
            p = leitor.depois(p);
        } else if (const size_t r = leitor.inteiroSobExpressao(p, operando, passosInteiros)) {
            passo.tipo = TipoPassoReal::EMPILHA_INTEIRO;
            passo.operando = operando;
            pendentes.push_back(++altura);
            p = r;
        } else {
            return recusa();
        }
        passos.push_back(passo);
    }
}

}  // namespace

bool comparacaoReal(int32_t codigo) { return comparacaoDe(codigo).has_value(); }

std::optional<ExpressaoReal> reconheceExpressaoReal(std::span<const int32_t> codigo, size_t pc,
                                                    std::vector<PassoReal>& passos,
                                                    std::vector<PassoInteiro>& passosInteiros) {
    return reconhece(codigo, pc, passos, passosInteiros, false);
}

std::optional<ExpressaoReal> reconheceCondicaoReal(std::span<const int32_t> codigo, size_t pc,
                                                   std::vector<PassoReal>& passos,
                                                   std::vector<PassoInteiro>& passosInteiros) {
    return reconhece(codigo, pc, passos, passosInteiros, true);
}

}  // namespace tabulix
