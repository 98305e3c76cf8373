// Recognition of the integer statements and conditions that the fast form
// runs as one operation (see TraducaoRapidaInteiros.h): the group's stack
// code is walked once, keeping the stack height it reaches, and turned into
// steps.
#include "vm/TraducaoRapidaInteiros.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/OperandosInstrucoes.h"
#include "vm/DivisaoConstante.h"
#include "vm/Interpretador.h"
#include "vm/LeitorCodigo.h"

#include <algorithm>

namespace tabulix {

namespace {

using enum CodigoInstrucao;

// The deepest static chain a step follows; deeper ones are left alone.
constexpr int32_t MAXIMO_NIVEIS = 255;
// The most copies a CLONE of a step makes (the compiler's make one).
constexpr int32_t MAXIMO_COPIAS = 8;

bool unaria(int32_t codigo) {
    switch (static_cast<CodigoInstrucao>(codigo)) {
    case MINUS:
    case NOT:
    case NOT_INT:
    case PRED:
    case SUCC:
    case ODD: return true;
    default: return false;
    }
}

// Reads the code words from a pc, one instruction at a time.
class Leitor : public LeitorCodigo {
public:
    using LeitorCodigo::LeitorCodigo;

    std::optional<OperadorRapido> operador(size_t pc) const {
        if (!inteira(pc)) return std::nullopt;
        return operadorInteiro(codigo[pc]);
    }

    // VAR k d at pc: the variable's offset and static links.
    bool variavel(size_t pc, OperandoRapido& o) const {
        if (!eh(pc, VAR)) return false;
        const int32_t niveis = operando(pc, 0);
        if (niveis < 0 || niveis > MAXIMO_NIVEIS) return false;
        o.valor = operando(pc, 1);
        o.niveis = static_cast<uint8_t>(niveis);
        o.forma = niveis == 0 ? FormaOperando::LOCAL : FormaOperando::NIVEL;
        return true;
    }
    bool val1(size_t pc) const { return eh(pc, VAL) && operando(pc, 0) == 1; }

    // An access path at pc into the step's niveis, valor, acesso and base
    // field: VAR k d | VARPARAM k d | VAR k d VAL 1 (a pointer, only when a
    // FIELD or an index follows), then [FIELD c]. The pc after it, or 0.
    size_t acesso(size_t pc, PassoInteiro& passo) const {
        OperandoRapido v;
        passo.acesso = AcessoPasso::DIRETO;
        if (eh(pc, VARPARAM)) {
            const int32_t niveis = operando(pc, 0);
            if (niveis < 0 || niveis > MAXIMO_NIVEIS) return 0;
            v = {.valor = operando(pc, 1), .niveis = static_cast<uint8_t>(niveis)};
            passo.acesso = AcessoPasso::PARAMETRO;
        } else if (!variavel(pc, v)) {
            return 0;
        }
        passo.valor = v.valor;
        passo.niveis = v.niveis;
        pc = depois(pc);
        if (passo.acesso == AcessoPasso::DIRETO && val1(pc)) {
            const size_t q = depois(pc);
            if (!eh(q, FIELD) && !comecaIndice(q)) return 0;
            passo.acesso = AcessoPasso::PONTEIRO;
            pc = q;
        }
        passo.comCampoBase = eh(pc, FIELD);
        passo.deslocamentoBase = 0;
        if (passo.comCampoBase) {
            passo.deslocamentoBase = operando(pc, 0);
            pc = depois(pc);
        }
        return pc;
    }
    // The path is VAR k d alone.
    static bool direto(const PassoInteiro& passo) {
        return passo.acesso == AcessoPasso::DIRETO && !passo.comCampoBase;
    }
    // An index of the form `indice` reads starts at pc.
    bool comecaIndice(size_t pc) const {
        IndicePasso i;
        return indice(pc, i) != 0;
    }

    // CONST c, or VAR k d VAL 1: a value. The pc after it, or 0.
    size_t simples(size_t pc, OperandoRapido& o) const {
        if (eh(pc, CONST)) {
            o = {.valor = operando(pc, 0), .forma = FormaOperando::CONSTANTE};
            return depois(pc);
        }
        OperandoRapido v;
        if (!variavel(pc, v) || !val1(depois(pc))) return 0;
        o = v;
        return depois(depois(pc));
    }

    // A value, [a variable ADD|SUBTRACT], [CONST c ADD|SUBTRACT], INDEX min
    // max. The pc after it, or 0.
    size_t indice(size_t pc, IndicePasso& i) const {
        pc = simples(pc, i.valor);
        if (pc == 0) return 0;
        i.sinal = 0;
        if (const size_t q = simples(pc, i.segundo);
            q != 0 && i.segundo.forma != FormaOperando::CONSTANTE && (eh(q, ADD) || eh(q, SUBTRACT))) {
            i.sinal = eh(q, ADD) ? 1 : -1;
            pc = depois(q);
        }
        pc = ajusteIndice(pc, i.ajuste);
        if (pc == 0) return 0;
        i.minimo = operando(pc, 0);
        i.maximo = operando(pc, 1);
        i.contagem = soma32(subtrai32(i.maximo, i.minimo), 1);
        return depois(pc);
    }

    // VAR k a, one or two indexes, CALCPOSVET n s [FIELD c]: an element's (or
    // its field's) address, in the step's fields. The pc after it, or 0.
    size_t elemento(size_t pc, PassoInteiro& passo) const {
        pc = acesso(pc, passo);
        if (pc == 0) return 0;
        int32_t dimensoes = 0;
        while (dimensoes < 2) {
            const size_t p = indice(pc, passo.indices[dimensoes]);
            if (p == 0) break;
            pc = p;
            ++dimensoes;
        }
        if (dimensoes == 0 || !eh(pc, CALCPOSVET) || operando(pc, 0) != dimensoes) return 0;
        passo.dimensoes = static_cast<uint8_t>(dimensoes);
        passo.tamanho = operando(pc, 1);
        pc = depois(pc);
        // A field of a one-dimension element; a field at 0 is the element's
        // own address (FIELD 0 is then left out).
        passo.campo = 0;
        if (eh(pc, FIELD)) {
            if (dimensoes != 1) return 0;
            passo.campo = operando(pc, 0);
            pc = depois(pc);
        }
        return pc;
    }

    // A value operand of any form but PILHA, in the step's fields. The pc
    // after it, or 0.
    size_t valor(size_t pc, PassoInteiro& passo, FormaPassoInteiro& forma) const {
        PassoInteiro lido;
        if (const size_t p = elemento(pc, lido); p != 0 && val1(p)) {
            passo = lido;
            forma = lido.dimensoes == 2 ? FormaPassoInteiro::MATRIZ
                    : lido.campo != 0   ? FormaPassoInteiro::CAMPO
                                        : FormaPassoInteiro::VETOR;
            return depois(p);
        }
        PassoInteiro acessado;
        if (const size_t p = acesso(pc, acessado); p != 0 && !direto(acessado) && val1(p)) {
            passo = acessado;
            forma = FormaPassoInteiro::APONTADA;
            return depois(p);
        }
        OperandoRapido o;
        const size_t p = simples(pc, o);
        if (p == 0) return 0;
        passo = {};
        passo.valor = o.valor;
        passo.niveis = o.niveis;
        forma = o.forma == FormaOperando::CONSTANTE ? FormaPassoInteiro::CONSTANTE
                : o.forma == FormaOperando::LOCAL   ? FormaPassoInteiro::VARIAVEL
                                                    : FormaPassoInteiro::NIVEL;
        return p;
    }

};

TipoPassoInteiro carga(FormaPassoInteiro forma) {
    switch (forma) {
    case FormaPassoInteiro::CONSTANTE: return TipoPassoInteiro::CARREGA_CONSTANTE;
    case FormaPassoInteiro::VARIAVEL: return TipoPassoInteiro::CARREGA_VARIAVEL;
    case FormaPassoInteiro::NIVEL: return TipoPassoInteiro::CARREGA_NIVEL;
    case FormaPassoInteiro::VETOR: return TipoPassoInteiro::CARREGA_VETOR;
    case FormaPassoInteiro::MATRIZ: return TipoPassoInteiro::CARREGA_MATRIZ;
    case FormaPassoInteiro::CAMPO: return TipoPassoInteiro::CARREGA_CAMPO;
    case FormaPassoInteiro::INDIRETO: return TipoPassoInteiro::CARREGA_INDIRETO;
    default: return TipoPassoInteiro::CARREGA_APONTADA;
    }
}

// Whether the step writes the word at sp + 1: the ASSIGN's address, in a
// statement.
bool escreveEndereco(const PassoInteiro& p) {
    switch (p.tipo) {
    case TipoPassoInteiro::UNARIA:
    case TipoPassoInteiro::NEGA:
    case TipoPassoInteiro::INDICE:
    case TipoPassoInteiro::DESLOCA: return p.altura == 1;
    // The NOT's word, then the CURTO's copy above it or the AND's result under it.
    case TipoPassoInteiro::NEGA_CURTO: return p.altura <= 1;
    case TipoPassoInteiro::NEGA_E: return p.altura == 1 || p.altura == 2;
    case TipoPassoInteiro::POSICAO: return p.altura - 2 * p.valor == 1;
    // The address under the index, the index and the count over it.
    case TipoPassoInteiro::INDICE_POSICAO: return p.altura <= 2;
    case TipoPassoInteiro::ENDERECO:
    case TipoPassoInteiro::ENDERECO_ELEMENTO:
    case TipoPassoInteiro::CARREGA_CONSTANTE:
    case TipoPassoInteiro::CARREGA_VARIAVEL:
    case TipoPassoInteiro::CARREGA_NIVEL:
    case TipoPassoInteiro::CARREGA_VETOR:
    case TipoPassoInteiro::CARREGA_MATRIZ:
    case TipoPassoInteiro::CARREGA_CAMPO:
    case TipoPassoInteiro::CARREGA_APONTADA:
    case TipoPassoInteiro::CARREGA_INDIRETO:
    case TipoPassoInteiro::DUPLICA:
    case TipoPassoInteiro::CURTO: return p.altura == 0;
    case TipoPassoInteiro::SALTA:
    case TipoPassoInteiro::LINHA:
    case TipoPassoInteiro::ATRIBUI:
    case TipoPassoInteiro::ATRIBUI_VARIAVEL:
    case TipoPassoInteiro::ATRIBUI_SEGUE:
    case TipoPassoInteiro::ATRIBUI_VARIAVEL_SEGUE:
    case TipoPassoInteiro::CONDICAO: return false;
    default:
        // An operator: the result over its left operand.
        return operadorDoPasso(p.tipo, FormaPassoInteiro::PILHA) ? p.altura == 2 : p.altura == 1;
    }
}

// In a statement's steps from k (none of them after the first a jump's
// target): ENDERECO x, CARREGA_VETOR h[j], INDICE, POSICAO 1 of one word
// with its word, both arrays at VAR k d and h's index of one variable,
// [then the operator on the value under x's address and the element]:
// x[h[j]] as one step (INDIRETO). The steps it takes, 0 when none.
size_t indireto(const std::vector<PassoInteiro>& grupo, size_t k, const std::vector<bool>& alvo,
                PassoInteiro& junto) {
    if (k + 3 >= grupo.size() || alvo[k + 1] || alvo[k + 2] || alvo[k + 3]) return 0;
    const PassoInteiro& endereco = grupo[k];
    const PassoInteiro& carga = grupo[k + 1];
    const PassoInteiro& indice = grupo[k + 2];
    const PassoInteiro& posicao = grupo[k + 3];
    const int32_t altura = endereco.altura;
    if (endereco.tipo != TipoPassoInteiro::ENDERECO || !Leitor::direto(endereco) ||
        carga.tipo != TipoPassoInteiro::CARREGA_VETOR || carga.geral || carga.altura != altura + 1 ||
        indice.tipo != TipoPassoInteiro::INDICE || indice.altura != altura + 2 ||
        posicao.tipo != TipoPassoInteiro::POSICAO || posicao.valor != 1 || posicao.dimensoes == 0 ||
        posicao.tamanho != 1)
        return 0;
    junto = carga;
    junto.altura = altura;
    junto.tipo = TipoPassoInteiro::CARREGA_INDIRETO;
    junto.indices[1] = {};
    junto.indices[1].valor = {.valor = endereco.valor,
                              .forma = endereco.niveis == 0 ? FormaOperando::LOCAL : FormaOperando::NIVEL,
                              .niveis = endereco.niveis};
    junto.minimo = indice.minimo;
    junto.maximo = indice.maximo;
    // The operator over the value under x's address, loaded and used at once.
    if (k + 4 < grupo.size() && !alvo[k + 4] && altura >= 1 && grupo[k + 4].altura == altura + 1) {
        if (const std::optional<OperadorRapido> o = operadorDoPasso(grupo[k + 4].tipo, FormaPassoInteiro::PILHA)) {
            junto.tipo = passoOperaInteiro(FormaPassoInteiro::INDIRETO, *o);
            return 5;
        }
    }
    return 4;
}

// Joins the steps of a group from `primeiro`: a CLONE 1 and the SALTA of its
// copy (no jump's target) into a CURTO, a NOT and such a pair after it into
// a NEGA_CURTO, a NOT and the AND of it with the word under it into a
// NEGA_E, an INDEX and the CALCPOSVET 1 of its index into an INDICE_POSICAO,
// a statement's x[h[j]] into one step (indireto), and a statement's first
// step, the address of a variable that no other step writes over (an
// array's, whose element a CALCPOSVET then computes there), into its last,
// an ATRIBUI_VARIAVEL.
void juntaPassos(std::vector<PassoInteiro>& passos, size_t primeiro, bool condicao) {
    const std::vector<PassoInteiro> grupo(passos.begin() + static_cast<std::ptrdiff_t>(primeiro), passos.end());
    const size_t n = grupo.size();
    std::vector<bool> alvo(n, false);
    for (const PassoInteiro& p : grupo) {
        if (p.tipo == TipoPassoInteiro::SALTA) alvo[static_cast<size_t>(p.destino)] = true;
    }
    // Each step's place among the joined ones.
    std::vector<int32_t> novo(n, 0);
    std::vector<PassoInteiro> juntos;
    std::optional<PassoInteiro> variavel;
    for (size_t k = 0; k < n; ++k) {
        PassoInteiro p = grupo[k];
        if (k == 0 && !condicao && p.tipo == TipoPassoInteiro::ENDERECO && Leitor::direto(p) &&
            std::none_of(grupo.begin() + 1, grupo.end(), escreveEndereco)) {
            variavel = p;
            continue;
        }
        novo[k] = static_cast<int32_t>(juntos.size());
        if (const size_t tomados = condicao ? 0 : indireto(grupo, k, alvo, p); tomados > 0) {
            for (size_t j = 1; j < tomados; ++j) novo[k + j] = novo[k];
            k += tomados - 1;
        } else if (p.tipo == TipoPassoInteiro::DUPLICA && p.valor == 1 && k + 1 < n &&
            grupo[k + 1].tipo == TipoPassoInteiro::SALTA && !alvo[k + 1]) {
            p.tipo = TipoPassoInteiro::CURTO;
            p.destino = grupo[k + 1].destino;
            novo[++k] = static_cast<int32_t>(juntos.size());
        } else if (p.tipo == TipoPassoInteiro::NEGA && k + 2 < n && grupo[k + 1].tipo == TipoPassoInteiro::DUPLICA &&
                   grupo[k + 1].valor == 1 && grupo[k + 1].altura == p.altura &&
                   grupo[k + 2].tipo == TipoPassoInteiro::SALTA && !alvo[k + 1] && !alvo[k + 2]) {
            p.tipo = TipoPassoInteiro::NEGA_CURTO;
            p.destino = grupo[k + 2].destino;
            novo[++k] = static_cast<int32_t>(juntos.size());
            novo[++k] = static_cast<int32_t>(juntos.size());
        } else if (p.tipo == TipoPassoInteiro::NEGA && k + 1 < n && !alvo[k + 1] &&
                   grupo[k + 1].tipo == passoOperaInteiro(FormaPassoInteiro::PILHA, OperadorRapido::AND) &&
                   grupo[k + 1].altura == p.altura) {
            p.tipo = TipoPassoInteiro::NEGA_E;
            novo[++k] = static_cast<int32_t>(juntos.size());
        } else if (p.tipo == TipoPassoInteiro::INDICE && k + 1 < n && grupo[k + 1].tipo == TipoPassoInteiro::POSICAO &&
                   grupo[k + 1].valor == 1 && !alvo[k + 1]) {
            // INDEX, CALCPOSVET 1 s [VAL 1]: the range's bounds stay, the
            // element's words and whether it loads come from the POSICAO.
            p.tipo = TipoPassoInteiro::INDICE_POSICAO;
            p.tamanho = grupo[k + 1].tamanho;
            p.dimensoes = grupo[k + 1].dimensoes;
            novo[++k] = static_cast<int32_t>(juntos.size());
        }
        juntos.push_back(p);
    }
    for (PassoInteiro& p : juntos) {
        if (saltaAoDestino(p.tipo)) p.destino = novo[static_cast<size_t>(p.destino)];
    }
    if (variavel) {
        PassoInteiro& ultimo = juntos.back();
        ultimo.tipo = TipoPassoInteiro::ATRIBUI_VARIAVEL;
        ultimo.valor = variavel->valor;
        ultimo.niveis = variavel->niveis;
    }
    passos.resize(primeiro);
    passos.insert(passos.end(), juntos.begin(), juntos.end());
}

}  // namespace

ComparacaoElemento comparacaoElemento(const PassoInteiro* passos, int32_t quantidade) {
    if (quantidade < 3 || passos[quantidade - 1].tipo != TipoPassoInteiro::CONDICAO) return ComparacaoElemento::NENHUMA;
    // A NOT of the comparison (`<>` is EQUAL, then NOT) between it and CONDICAO.
    const bool nega = passos[quantidade - 2].tipo == TipoPassoInteiro::NEGA;
    if (nega && passos[quantidade - 2].altura != 1) return ComparacaoElemento::NENHUMA;
    if (nega) --quantidade;
    if (quantidade != 3 && quantidade != 5) return ComparacaoElemento::NENHUMA;
    // A comparison with a constant or a local, at height 1, then CONDICAO.
    const PassoInteiro& compara = passos[quantidade - 2];
    const auto comparacao = [&compara](FormaPassoInteiro forma) {
        const std::optional<OperadorRapido> o = operadorDoPasso(compara.tipo, forma);
        return o && *o >= OperadorRapido::EQUAL;
    };
    if (compara.altura != 1 || (!comparacao(FormaPassoInteiro::CONSTANTE) && !comparacao(FormaPassoInteiro::VARIAVEL)))
        return ComparacaoElemento::NENHUMA;
    if (quantidade == 3) {
        const TipoPassoInteiro carga = passos[0].tipo;
        const bool elemento = carga == TipoPassoInteiro::CARREGA_VETOR || carga == TipoPassoInteiro::CARREGA_MATRIZ ||
                              carga == TipoPassoInteiro::CARREGA_CAMPO;
        return elemento && passos[0].altura == 0 ? ComparacaoElemento::ELEMENTO : ComparacaoElemento::NENHUMA;
    }
    const PassoInteiro& endereco = passos[0];
    const PassoInteiro& carga = passos[1];
    const PassoInteiro& posicao = passos[2];
    const bool indireto = endereco.tipo == TipoPassoInteiro::ENDERECO && endereco.altura == 0 &&
                          carga.tipo == TipoPassoInteiro::CARREGA_VETOR && carga.altura == 1 &&
                          posicao.tipo == TipoPassoInteiro::INDICE_POSICAO && posicao.altura == 2 &&
                          posicao.dimensoes != 0 && posicao.minimo <= posicao.maximo;
    return indireto ? ComparacaoElemento::INDIRETO : ComparacaoElemento::NENHUMA;
}

CopiaPassos copiaPassos(const PassoInteiro* passos, int32_t quantidade) {
    using enum TipoPassoInteiro;
    const auto elemento = [](const PassoInteiro& p, int32_t altura) {
        const IndicePasso& indice = p.indices[0];
        return p.altura == altura && p.dimensoes == 1 && p.campo == 0 &&
               indice.valor.forma == FormaOperando::LOCAL && indice.sinal == 0;
    };
    if (quantidade == 2) {
        const bool local = passos[0].tipo == CARREGA_VETOR && elemento(passos[0], 1) &&
                           passos[1].tipo == ATRIBUI_VARIAVEL && passos[1].niveis == 0;
        return local ? CopiaPassos::PARA_LOCAL : CopiaPassos::NENHUMA;
    }
    if (quantidade != 3 || passos[0].tipo != ENDERECO_ELEMENTO || !elemento(passos[0], 0) ||
        passos[2].tipo != ATRIBUI)
        return CopiaPassos::NENHUMA;
    const PassoInteiro& valor = passos[1];
    const bool copia = valor.tipo == CARREGA_VETOR ? elemento(valor, 1)
                                                   : (valor.tipo == CARREGA_CONSTANTE || valor.tipo == CARREGA_VARIAVEL) &&
                                                         valor.altura == 1;
    return copia ? CopiaPassos::PARA_ELEMENTO : CopiaPassos::NENHUMA;
}

std::optional<FormaPassoInteiro> acumulaPassos(const PassoInteiro* passos, int32_t quantidade) {
    using enum TipoPassoInteiro;
    if (quantidade != 3) return std::nullopt;
    const PassoInteiro& valor = passos[0];
    const PassoInteiro& elemento = passos[1];
    const PassoInteiro& atribui = passos[2];
    if ((valor.tipo != CARREGA_VARIAVEL && valor.tipo != CARREGA_CONSTANTE) || valor.altura != 1 ||
        elemento.altura != 2 || atribui.tipo != ATRIBUI_VARIAVEL || atribui.niveis != 0 || atribui.altura != 2)
        return std::nullopt;
    for (const FormaPassoInteiro forma : {FormaPassoInteiro::VETOR, FormaPassoInteiro::CAMPO, FormaPassoInteiro::MATRIZ,
                                          FormaPassoInteiro::INDIRETO}) {
        if (!operadorDoPasso(elemento.tipo, forma)) continue;
        const int dimensoes = forma == FormaPassoInteiro::MATRIZ ? 2 : 1;
        for (int k = 0; k < dimensoes; ++k) {
            const IndicePasso& indice = elemento.indices[k];
            if (indice.valor.forma != FormaOperando::LOCAL || indice.sinal != 0) return std::nullopt;
        }
        return forma;
    }
    return std::nullopt;
}

std::optional<OperadorRapido> operadorInteiro(int32_t codigo) {
    using enum CodigoInstrucao;
    switch (static_cast<CodigoInstrucao>(codigo)) {
    case ADD: return OperadorRapido::ADD;
    case SUBTRACT: return OperadorRapido::SUBTRACT;
    case MULTIPLY: return OperadorRapido::MULTIPLY;
    case DIV: return OperadorRapido::DIV;
    case MOD: return OperadorRapido::MOD;
    case AND: return OperadorRapido::AND;
    case OR: return OperadorRapido::OR;
    case XOR: return OperadorRapido::XOR;
    case SHL: return OperadorRapido::SHL;
    case SHR: return OperadorRapido::SHR;
    case EQUAL: return OperadorRapido::EQUAL;
    case LESS: return OperadorRapido::LESS;
    case LESSEQUAL: return OperadorRapido::LESSEQUAL;
    case BIG: return OperadorRapido::BIG;
    case BIGEQUAL: return OperadorRapido::BIGEQUAL;
    default: return std::nullopt;
    }
}

std::optional<ExpressaoInteira> reconheceExpressaoInteira(std::span<const int32_t> codigo, size_t pc,
                                                          std::vector<PassoInteiro>& passos, size_t fimValor) {
    const Leitor leitor(codigo);
    const size_t antes = passos.size();
    const auto recusa = [&passos, antes]() -> std::optional<ExpressaoInteira> {
        passos.resize(antes);
        return std::nullopt;
    };
    ExpressaoInteira expressao;
    expressao.primeiro = static_cast<int32_t>(antes);
    // Each step's pc, for the jumps inside a condition; and those jumps.
    std::vector<size_t> pcs;
    struct Salto {
        size_t passo;
        size_t alvo;
    };
    std::vector<Salto> saltos;
    const auto poe = [&](PassoInteiro passo, size_t pcPasso) {
        passos.push_back(passo);
        pcs.push_back(pcPasso);
    };

    int32_t altura = 0;
    size_t p = pc;
    for (;;) {
        if (fimValor != 0 && p == fimValor) {
            // The value asked for, at sp + 1.
            if (altura != 1) return recusa();
            PassoInteiro passo;
            passo.altura = altura;
            passo.tipo = TipoPassoInteiro::CONDICAO;
            poe(passo, p);
            expressao.fim = p;
            break;
        }
        // A value asked for ends at fimValor, never past it.
        if (!leitor.inteira(p) || (fimValor != 0 && p > fimValor)) return recusa();
        PassoInteiro passo;
        passo.altura = altura;
        FormaPassoInteiro forma;
        if (const size_t q = leitor.valor(p, passo, forma); q != 0) {
            passo.altura = altura;
            const std::optional<OperadorRapido> operador = leitor.operador(q);
            if (operador && altura >= 1) {
                // Loaded and used at once: the word under it is the left operand.
                passo.tipo = passoOperaInteiro(forma, *operador);
                if (forma == FormaPassoInteiro::CONSTANTE && passo.valor >= 2 &&
                    (*operador == OperadorRapido::DIV || *operador == OperadorRapido::MOD))
                    passo.reciproco = reciprocoDivisor(passo.valor);
                poe(passo, p);
                p = leitor.depois(q);
            } else {
                passo.tipo = carga(forma);
                poe(passo, p);
                ++altura;
                p = q;
            }
            continue;
        }
        if (const size_t q = leitor.elemento(p, passo); q != 0) {
            // An element's address: an assignment's destination.
            passo.altura = altura;
            passo.tipo = TipoPassoInteiro::ENDERECO_ELEMENTO;
            poe(passo, p);
            ++altura;
            p = q;
            continue;
        }
        if (const size_t q = leitor.acesso(p, passo); q != 0) {
            passo.tipo = TipoPassoInteiro::ENDERECO;
            poe(passo, p);
            ++altura;
            p = q;
            continue;
        }
        const int32_t codigoInstrucao = leitor.palavra(p);
        if (const std::optional<OperadorRapido> operador = operadorInteiro(codigoInstrucao)) {
            if (altura < 2) return recusa();
            passo.tipo = passoOperaInteiro(FormaPassoInteiro::PILHA, *operador);
            poe(passo, p);
            --altura;
            p = leitor.depois(p);
            continue;
        }
        if (unaria(codigoInstrucao)) {
            if (altura < 1) return recusa();
            passo.tipo = static_cast<CodigoInstrucao>(codigoInstrucao) == NOT ? TipoPassoInteiro::NEGA
                                                                              : TipoPassoInteiro::UNARIA;
            passo.valor = codigoInstrucao;
            poe(passo, p);
            p = leitor.depois(p);
            continue;
        }
        if (leitor.eh(p, INDEX)) {
            if (altura < 1) return recusa();
            passo.tipo = TipoPassoInteiro::INDICE;
            passo.minimo = leitor.operando(p, 0);
            passo.maximo = leitor.operando(p, 1);
            poe(passo, p);
            ++altura;
            p = leitor.depois(p);
            continue;
        }
        if (leitor.eh(p, FIELD)) {
            if (altura < 1) return recusa();
            passo.tipo = TipoPassoInteiro::DESLOCA;
            passo.valor = leitor.operando(p, 0);
            poe(passo, p);
            p = leitor.depois(p);
            continue;
        }
        if (leitor.eh(p, CALCPOSVET)) {
            const int32_t dimensoes = leitor.operando(p, 0);
            if (dimensoes < 1 || altura < 2 * dimensoes + 1) return recusa();
            passo.tipo = TipoPassoInteiro::POSICAO;
            passo.valor = dimensoes;
            passo.tamanho = leitor.operando(p, 1);
            const size_t q = leitor.depois(p);
            passo.dimensoes = leitor.val1(q) ? 1 : 0;
            poe(passo, p);
            altura -= 2 * dimensoes;
            p = passo.dimensoes ? leitor.depois(q) : q;
            continue;
        }
        if (leitor.eh(p, CLONE)) {
            const int32_t copias = leitor.operando(p, 0);
            if (altura < 1 || copias < 0 || copias > MAXIMO_COPIAS) return recusa();
            passo.tipo = TipoPassoInteiro::DUPLICA;
            passo.valor = copias;
            poe(passo, p);
            altura += copias;
            p = leitor.depois(p);
            continue;
        }
        if (leitor.eh(p, LINHA)) {
            // Only right before the condition's DO.
            const size_t q = leitor.depois(p);
            if (altura != 1 || !leitor.eh(q, DO)) return recusa();
            passo.tipo = TipoPassoInteiro::LINHA;
            passo.valor = leitor.operando(p, 0);
            poe(passo, p);
            p = q;
            continue;
        }
        if (leitor.eh(p, DO)) {
            const auto alvo = static_cast<int64_t>(leitor.operando(p, 0));
            if (altura == 1) {
                // The condition's own DO: its value at sp + 1 (no value
                // asked for: that ends at fimValor, before any branch).
                if (fimValor != 0) return recusa();
                passo.tipo = TipoPassoInteiro::CONDICAO;
                poe(passo, p);
                expressao.condicao = true;
                expressao.alvo = leitor.operando(p, 0);
                expressao.pcDesvio = p;
                expressao.fim = leitor.depois(p);
                break;
            }
            // A short-circuit's jump: forward, inside the condition.
            if (altura < 2 || alvo <= static_cast<int64_t>(p)) return recusa();
            passo.tipo = TipoPassoInteiro::SALTA;
            // (Counted from the group's first step, as the targets are.)
            saltos.push_back({passos.size() - antes, static_cast<size_t>(alvo)});
            poe(passo, p);
            --altura;
            p = leitor.depois(p);
            continue;
        }
        if (leitor.eh(p, ASSIGN) && leitor.operando(p, 0) == 1) {
            if (altura != 2 || fimValor != 0) return recusa();
            passo.tipo = TipoPassoInteiro::ATRIBUI;
            poe(passo, p);
            expressao.fim = leitor.depois(p);
            break;
        }
        return recusa();
    }
    // Each jump lands on a step at the height it leaves.
    for (const Salto& salto : saltos) {
        const auto alvo = std::ranges::find(pcs, salto.alvo);
        if (alvo == pcs.end()) return recusa();
        const auto destino = static_cast<size_t>(alvo - pcs.begin());
        PassoInteiro& passo = passos[antes + salto.passo];
        if (destino <= salto.passo || passos[antes + destino].altura != passo.altura - 1) return recusa();
        passo.destino = static_cast<int32_t>(destino);
    }
    // (An element of an enclosing frame's array too: no other operation
    // runs it inside a loop.)
    expressao.indireta = std::any_of(passos.begin() + static_cast<std::ptrdiff_t>(antes), passos.end(),
                                     [](const PassoInteiro& passo) {
                                         return !Leitor::direto(passo) ||
                                                (passo.niveis > 0 && passo.dimensoes > 0 &&
                                                 passo.tipo != TipoPassoInteiro::POSICAO);
                                     });
    for (auto passo = passos.begin() + static_cast<std::ptrdiff_t>(antes); passo != passos.end(); ++passo) {
        const bool simples = passo->indices[0].sinal == 0 && passo->indices[1].sinal == 0;
        passo->geral = !Leitor::direto(*passo) || !simples;
        passo->parametro = passo->acesso == AcessoPasso::PARAMETRO && simples;
    }
    juntaPassos(passos, antes, expressao.condicao || fimValor != 0);
    expressao.quantidade = static_cast<int32_t>(passos.size() - antes);
    return expressao;
}

}  // namespace tabulix
