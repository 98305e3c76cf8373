// LR(0) collection, LALR(1) lookaheads by propagation, and the action and
// GOTO tables of the grammar, with the conflict resolutions and the cells
// turned into errors that the parser relies on.
#include "GeradorTabelasLALR.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <sstream>
#include <stdexcept>

#include "compiler/Token.h"

namespace tabulix::gerador {

namespace {

// Lookahead sets over the token kinds 1..54 (bit 0 unused).
using Terminais = std::bitset<QUANTIDADE_TERMINAIS + 1>;

constexpr int16_t terminal(CategoriaToken tipo) { return static_cast<int16_t>(tipo); }

constexpr int16_t ADITIVO = terminal(CategoriaToken::Aditivo);
constexpr int16_t MULTIPLICATIVO = terminal(CategoriaToken::Multiplicativo);
constexpr int16_t RELACIONAL = terminal(CategoriaToken::Relacional);
constexpr int16_t ELSE = terminal(CategoriaToken::Else);
constexpr int16_t FECHA_PARENTESES = terminal(CategoriaToken::FechaParenteses);
constexpr int16_t VIRGULA = terminal(CategoriaToken::Virgula);

// The augmented production 0: S' → ProgramaOuUnidade.
constexpr FormaProducao PRODUCAO_INICIAL = {0, 1, {simboloNaoTerminal(1)}};

const FormaProducao& producao(int32_t numero) {
    return numero == 0 ? PRODUCAO_INICIAL : PRODUCOES[numero - 1];
}

bool completo(Item item) { return item.ponto == producao(item.producao).tamanho; }

int16_t simboloAposPonto(Item item) {
    return producao(item.producao).direito[item.ponto];
}

// A place where an identifier or base-type name may be followed by a
// selector, '..', ',', ')', ':' or the end of the construct, but not by an
// operator: the state is named by its kernel, and the lookaheads would reduce
// there by `reducaoEsperada`.
struct CelulasProibidas {
    std::vector<Item> nucleo;
    std::vector<int16_t> terminais;
    int32_t reducaoEsperada;
};

const std::vector<CelulasProibidas>& celulasProibidas() {
    static const std::vector<CelulasProibidas> regras = {
        // an identifier that begins a type definition
        {{{60, 1}, {111, 1}}, {ADITIVO, MULTIPLICATIVO}, 116},
        // a base-type name that begins a type definition
        {{{61, 1}, {62, 1}, {133, 1}}, {ADITIVO, MULTIPLICATIVO}, 133},
        // an identifier right after the '(' that opens a type definition
        {{{30, 1}, {111, 1}}, {RELACIONAL, ADITIVO, MULTIPLICATIVO}, 116},
        // an identifier that begins an array's index type
        {{{65, 1}, {111, 1}}, {ADITIVO, MULTIPLICATIVO}, 116},
        // an identifier right after the '(' that opens a typed-constant value
        {{{43, 1}, {111, 1}}, {RELACIONAL, ADITIVO, MULTIPLICATIVO}, 116},
    };
    return regras;
}

// The conflicts of this grammar: the terminal, whether a shift competes and
// the competing reductions. Each occurs in exactly one state.
struct ConflitoConhecido {
    int16_t terminal;
    bool comDeslocamento;
    std::vector<int32_t> reducoes;
};

const std::vector<ConflitoConhecido>& conflitosConhecidos() {
    static const std::vector<ConflitoConhecido> conhecidos = {
        // ELSE belongs to the nearest IF without one
        {ELSE, true, {91}},
        // (a) in a type definition is an enumeration with one constant
        {FECHA_PARENTESES, false, {30, 116}},
        // (x) at the start of a typed-constant value is an expression
        {FECHA_PARENTESES, true, {141}},
        // index types group to the right
        {VIRGULA, true, {63}},
        // nested array constants group to the right
        {VIRGULA, true, {44}},
    };
    return conhecidos;
}

class Construcao {
public:
    Construcao() {
        for (int32_t p = 1; p <= QUANTIDADE_PRODUCOES; ++p)
            producoesDe[producao(p).ladoEsquerdo].push_back(p);
        calcularPrimeiros();
    }

    TabelasGeradas executar() {
        construirColecaoLR0();
        calcularLookaheads();
        TabelasGeradas tabelas;
        montarAcoes(tabelas);
        montarDesvios(tabelas);
        verificarConflitos(tabelas.conflitos);
        anularCelulas(tabelas);
        for (const Estado& e : estados) tabelas.nucleos.push_back(e.nucleo);
        return tabelas;
    }

private:
    struct Estado {
        std::vector<Item> nucleo;
        std::vector<Item> fecho;  // kernel first, then the added items
        std::vector<std::pair<int16_t, int32_t>> transicoes;  // symbol, target
        std::vector<Terminais> lookaheads;  // parallel to `fecho`
    };

    std::array<std::vector<int32_t>, QUANTIDADE_NAO_TERMINAIS + 1> producoesDe;
    std::array<Terminais, QUANTIDADE_NAO_TERMINAIS + 1> primeiros;
    std::array<bool, QUANTIDADE_NAO_TERMINAIS + 1> anulavel{};
    std::vector<Estado> estados;

    void calcularPrimeiros() {
        for (bool mudou = true; mudou;) {
            mudou = false;
            for (int32_t p = 1; p <= QUANTIDADE_PRODUCOES; ++p) {
                const FormaProducao& prod = producao(p);
                auto [conjunto, vazio] = primeirosDe(prod, 0);
                Terminais antes = primeiros[prod.ladoEsquerdo];
                primeiros[prod.ladoEsquerdo] |= conjunto;
                if (primeiros[prod.ladoEsquerdo] != antes) mudou = true;
                if (vazio && !anulavel[prod.ladoEsquerdo]) {
                    anulavel[prod.ladoEsquerdo] = true;
                    mudou = true;
                }
            }
        }
    }

    // FIRST of the right side of `prod` from position `inicio`, and whether
    // that whole rest can derive the empty string.
    std::pair<Terminais, bool> primeirosDe(const FormaProducao& prod, int32_t inicio) const {
        Terminais conjunto;
        for (int32_t i = inicio; i < prod.tamanho; ++i) {
            int16_t s = prod.direito[i];
            if (ehTerminal(s)) {
                conjunto.set(s);
                return {conjunto, false};
            }
            conjunto |= primeiros[numeroNaoTerminal(s)];
            if (!anulavel[numeroNaoTerminal(s)]) return {conjunto, false};
        }
        return {conjunto, true};
    }

    std::vector<Item> fechar(const std::vector<Item>& nucleo) const {
        std::vector<Item> itens = nucleo;
        std::array<bool, QUANTIDADE_NAO_TERMINAIS + 1> expandido{};
        for (size_t i = 0; i < itens.size(); ++i) {
            if (completo(itens[i])) continue;
            int16_t s = simboloAposPonto(itens[i]);
            if (ehTerminal(s) || expandido[numeroNaoTerminal(s)]) continue;
            expandido[numeroNaoTerminal(s)] = true;
            for (int32_t q : producoesDe[numeroNaoTerminal(s)])
                itens.push_back({static_cast<int16_t>(q), 0});
        }
        return itens;
    }

    void construirColecaoLR0() {
        std::map<std::vector<Item>, int32_t> porNucleo;
        estados.push_back({{{0, 0}}, {}, {}, {}});
        porNucleo[estados[0].nucleo] = 0;
        // Nonterminals before terminals, so that state 1 is the GOTO of state
        // 0 on ProgramaOuUnidade, the state that accepts.
        std::vector<int16_t> ordemSimbolos;
        for (int16_t n = 1; n <= QUANTIDADE_NAO_TERMINAIS; ++n)
            ordemSimbolos.push_back(simboloNaoTerminal(n));
        for (int16_t t = 1; t <= QUANTIDADE_TERMINAIS; ++t) ordemSimbolos.push_back(t);

        for (size_t s = 0; s < estados.size(); ++s) {
            estados[s].fecho = fechar(estados[s].nucleo);
            for (int16_t simbolo : ordemSimbolos) {
                std::vector<Item> destino;
                for (Item item : estados[s].fecho)
                    if (!completo(item) && simboloAposPonto(item) == simbolo)
                        destino.push_back({item.producao, static_cast<int16_t>(item.ponto + 1)});
                if (destino.empty()) continue;
                std::sort(destino.begin(), destino.end());
                auto [posicao, novo] =
                    porNucleo.try_emplace(destino, static_cast<int32_t>(estados.size()));
                if (novo) estados.push_back({destino, {}, {}, {}});
                estados[s].transicoes.push_back({simbolo, posicao->second});
            }
        }
    }

    int32_t destinoDe(const Estado& estado, int16_t simbolo) const {
        for (auto [s, destino] : estado.transicoes)
            if (s == simbolo) return destino;
        throw std::runtime_error("transição ausente");
    }

    static size_t posicaoNoFecho(const Estado& estado, Item item) {
        return static_cast<size_t>(
            std::find(estado.fecho.begin(), estado.fecho.end(), item) - estado.fecho.begin());
    }

    // Least fixpoint of the propagation equations: inside a state an item
    // B → . γ gets FIRST(β), plus the lookaheads of A → α . B β when β can be
    // empty; across a transition the advanced item keeps its lookaheads.
    void calcularLookaheads() {
        for (Estado& e : estados) e.lookaheads.assign(e.fecho.size(), Terminais());
        estados[0].lookaheads[0].set(TERMINAL_FIM_TEXTO);
        for (bool mudou = true; mudou;) {
            mudou = false;
            for (Estado& estado : estados) {
                propagarNoEstado(estado);
                for (size_t i = 0; i < estado.fecho.size(); ++i) {
                    Item item = estado.fecho[i];
                    if (completo(item)) continue;
                    Estado& destino = estados[destinoDe(estado, simboloAposPonto(item))];
                    size_t j = posicaoNoFecho(
                        destino, {item.producao, static_cast<int16_t>(item.ponto + 1)});
                    Terminais antes = destino.lookaheads[j];
                    destino.lookaheads[j] |= estado.lookaheads[i];
                    if (destino.lookaheads[j] != antes) mudou = true;
                }
            }
        }
    }

    void propagarNoEstado(Estado& estado) const {
        for (bool mudou = true; mudou;) {
            mudou = false;
            for (size_t i = 0; i < estado.fecho.size(); ++i) {
                Item item = estado.fecho[i];
                if (completo(item) || ehTerminal(simboloAposPonto(item))) continue;
                auto [seguintes, vazio] = primeirosDe(producao(item.producao), item.ponto + 1);
                if (vazio) seguintes |= estado.lookaheads[i];
                for (int32_t q : producoesDe[numeroNaoTerminal(simboloAposPonto(item))]) {
                    size_t j = posicaoNoFecho(estado, {static_cast<int16_t>(q), 0});
                    Terminais antes = estado.lookaheads[j];
                    estado.lookaheads[j] |= seguintes;
                    if (estado.lookaheads[j] != antes) mudou = true;
                }
            }
        }
    }

    void montarAcoes(TabelasGeradas& tabelas) const {
        tabelas.acao.assign(estados.size(), {});
        for (size_t s = 0; s < estados.size(); ++s) {
            const Estado& estado = estados[s];
            std::array<std::vector<int32_t>, QUANTIDADE_TERMINAIS + 1> reducoes;
            std::array<int32_t, QUANTIDADE_TERMINAIS + 1> deslocamento{};
            for (auto [simbolo, destino] : estado.transicoes)
                if (ehTerminal(simbolo)) deslocamento[simbolo] = BASE_DESLOCAMENTO + destino;
            bool aceita = false;
            for (size_t i = 0; i < estado.fecho.size(); ++i) {
                Item item = estado.fecho[i];
                if (!completo(item)) continue;
                if (item.producao == 0) {
                    aceita = true;
                    continue;
                }
                for (int32_t t = 1; t <= QUANTIDADE_TERMINAIS; ++t)
                    if (estado.lookaheads[i].test(t)) reducoes[t].push_back(item.producao);
            }
            for (int32_t t = 1; t <= QUANTIDADE_TERMINAIS; ++t) {
                std::vector<int32_t>& candidatas = reducoes[t];
                std::sort(candidatas.begin(), candidatas.end());
                int32_t acao = ACAO_ERRO;
                if (deslocamento[t] != 0)
                    acao = deslocamento[t];
                else if (!candidatas.empty())
                    acao = BASE_REDUCAO + candidatas.front();
                if (aceita && t == TERMINAL_FIM_TEXTO) {
                    if (acao != ACAO_ERRO) throw std::runtime_error("conflito na aceitação");
                    acao = ACAO_ACEITAR;
                }
                size_t quantidade = candidatas.size() + (deslocamento[t] != 0 ? 1 : 0);
                if (quantidade > 1)
                    tabelas.conflitos.push_back({static_cast<int32_t>(s), t, deslocamento[t] != 0,
                                                 candidatas, acao});
                tabelas.acao[s][t - 1] = static_cast<int16_t>(acao);
            }
        }
    }

    void montarDesvios(TabelasGeradas& tabelas) const {
        for (size_t s = 0; s < estados.size(); ++s) {
            std::vector<std::array<int16_t, 3>> doEstado;
            for (auto [simbolo, destino] : estados[s].transicoes)
                if (!ehTerminal(simbolo))
                    doEstado.push_back({static_cast<int16_t>(s), numeroNaoTerminal(simbolo),
                                        static_cast<int16_t>(destino)});
            std::sort(doEstado.begin(), doEstado.end());
            tabelas.desvio.insert(tabelas.desvio.end(), doEstado.begin(), doEstado.end());
        }
    }

    static void verificarConflitos(const std::vector<Conflito>& conflitos) {
        std::vector<bool> encontrado(conflitosConhecidos().size(), false);
        for (const Conflito& c : conflitos) {
            bool conhecido = false;
            for (size_t k = 0; k < conflitosConhecidos().size(); ++k) {
                const ConflitoConhecido& esperado = conflitosConhecidos()[k];
                if (encontrado[k] || esperado.terminal != c.terminal ||
                    esperado.comDeslocamento != c.comDeslocamento ||
                    esperado.reducoes != c.reducoes)
                    continue;
                encontrado[k] = conhecido = true;
                break;
            }
            if (!conhecido)
                throw std::runtime_error("conflito inesperado no estado " +
                                         std::to_string(c.estado) + " com " +
                                         std::string(NOMES_TERMINAIS[c.terminal]));
        }
        if (std::find(encontrado.begin(), encontrado.end(), false) != encontrado.end())
            throw std::runtime_error("um conflito conhecido da gramática não apareceu");
    }

    void anularCelulas(TabelasGeradas& tabelas) const {
        for (const CelulasProibidas& regra : celulasProibidas()) {
            std::vector<Item> nucleo = regra.nucleo;
            std::sort(nucleo.begin(), nucleo.end());
            auto estado = std::find_if(estados.begin(), estados.end(),
                                       [&](const Estado& e) { return e.nucleo == nucleo; });
            if (estado == estados.end())
                throw std::runtime_error("estado não encontrado: " + descreverItem(nucleo[0]));
            int32_t s = static_cast<int32_t>(estado - estados.begin());
            for (int16_t t : regra.terminais) {
                int16_t& celula = tabelas.acao[s][t - 1];
                if (celula != BASE_REDUCAO + regra.reducaoEsperada)
                    throw std::runtime_error("célula inesperada no estado " + std::to_string(s));
                tabelas.anuladas.push_back({s, t, celula});
                celula = ACAO_ERRO;
            }
        }
    }
};

}  // namespace

TabelasGeradas GeradorTabelasLALR::gerar() const { return Construcao().executar(); }

std::string descreverItem(Item item) {
    const FormaProducao& prod = producao(item.producao);
    std::string texto = item.producao == 0
                            ? std::string("S'")
                            : std::string(NOMES_NAO_TERMINAIS[prod.ladoEsquerdo]);
    texto += " →";
    for (int32_t i = 0; i <= prod.tamanho; ++i) {
        if (i == item.ponto) texto += " .";
        if (i == prod.tamanho) break;
        int16_t s = prod.direito[i];
        texto += ' ';
        texto += ehTerminal(s) ? NOMES_TERMINAIS[s] : NOMES_NAO_TERMINAIS[numeroNaoTerminal(s)];
    }
    return texto;
}

std::string escreverCabecalhoTabelas(const TabelasGeradas& tabelas) {
    std::ostringstream saida;
    saida << "// The parser's LALR(1) tables. Generated by tools/gerador_tabelas from\n"
             "// compiler/Gramatica.h: do not edit; run the target gerar_tabelas_sintaticas.\n"
             "//\n"
             "// TABELA_ACAO[state][kind - 1]: 0 error, 1000 accept, 1000 + p reduce by\n"
             "// production p, 2000 + s shift and enter state s. TABELA_DESVIO: the GOTO\n"
             "// entries (state, nonterminal, target state), each pair at most once.\n"
             "#pragma once\n\n"
             "#include <cstdint>\n\n"
             "namespace tabulix {\n\n";
    saida << "inline constexpr int32_t QUANTIDADE_ESTADOS = " << tabelas.acao.size() << ";\n";
    saida << "inline constexpr int32_t QUANTIDADE_ENTRADAS_DESVIO = " << tabelas.desvio.size()
          << ";\n\n";
    saida << "inline constexpr int16_t TABELA_ACAO[QUANTIDADE_ESTADOS][" << QUANTIDADE_TERMINAIS
          << "] = {\n";
    for (size_t s = 0; s < tabelas.acao.size(); ++s) {
        saida << "    /* " << s << " */ {";
        for (int32_t t = 0; t < QUANTIDADE_TERMINAIS; ++t)
            saida << (t == 0 ? "" : ",") << tabelas.acao[s][t];
        saida << "},\n";
    }
    saida << "};\n\n";
    saida << "inline constexpr int16_t TABELA_DESVIO[QUANTIDADE_ENTRADAS_DESVIO][3] = {\n";
    for (size_t i = 0; i < tabelas.desvio.size(); ++i) {
        const auto& e = tabelas.desvio[i];
        saida << (i % 6 == 0 ? "    " : " ") << "{" << e[0] << "," << e[1] << "," << e[2] << "},";
        if (i % 6 == 5 || i + 1 == tabelas.desvio.size()) saida << "\n";
    }
    saida << "};\n\n}  // namespace tabulix\n";
    return saida.str();
}

}  // namespace tabulix::gerador
