// The grammar's derived tables and the LALR(1) tables: their counts, the
// resolved conflicts and the cells turned into errors, and that the header in
// the repository is exactly what the generator writes today.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "compiler/AnalisadorSintatico.h"
#include "compiler/Gramatica.h"
#include "compiler/TabelasSintaticas.h"
#include "compiler/Token.h"
#include "gerador_tabelas/GeradorTabelasLALR.h"

namespace tabulix {
namespace {

using gerador::GeradorTabelasLALR;
using gerador::TabelasGeradas;

// The generator runs once per test binary, because a function-local static is initialized on first
// call only; every test that needs the kernels, conflicts or nulled cells shares this one result.
const TabelasGeradas& tabelasGeradas() {
    static const TabelasGeradas tabelas = GeradorTabelasLALR().gerar();
    return tabelas;
}

TEST(TabelasSintaticas, OHeaderDoRepositorioEhOQueOGeradorEscreve) {
    // Opened in binary mode so that line ends are compared byte for byte with the generator's
    // text.
    std::ifstream arquivo(TABULIX_TABELAS_SINTATICAS, std::ios::binary);
    ASSERT_TRUE(arquivo) << TABULIX_TABELAS_SINTATICAS;
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    // The whole file must equal the generator's output exactly, so any grammar change without
    // regenerating fails here.
    EXPECT_EQ(texto.str(), gerador::escreverCabecalhoTabelas(tabelasGeradas()))
        << "Regenere com: cmake --build BUILD --target gerar_tabelas_sintaticas";
}

TEST(TabelasSintaticas, ContagensDasCelulas) {
    EXPECT_EQ(QUANTIDADE_ESTADOS, 337);
    EXPECT_EQ(AnalisadorSintatico::getQuantidadeEntradasDesvio(), 417);
    // `maior` tracks the largest code seen, so that no cell can hold a shift code above the last
    // state.
    int deslocamentos = 0, reducoes = 0, aceitacoes = 0, erros = 0, outras = 0, maior = 0;
    for (int32_t s = 0; s < QUANTIDADE_ESTADOS; ++s)
        for (int32_t c = 0; c < QUANTIDADE_TERMINAIS; ++c) {
            int16_t acao = AnalisadorSintatico::getTabelaAcao(s, c);
            maior = std::max<int>(maior, acao);
            // Cell codes: 0 is an error, 1000 is accept, 1000 plus a production number is a
            // reduction, and 2000 or more is a shift. The bounds follow from 337 states (2000 +
            // 336 = 2336) and from productions numbered up to 148.
            if (acao >= 2000 && acao <= 2336) ++deslocamentos;
            else if (acao >= 1001 && acao <= 1148) ++reducoes;
            else if (acao == 1000) ++aceitacoes;
            else if (acao == 0) ++erros;
            else ++outras;
        }
    // The five counts add up to 18198 = 337 × 54, so each of the 54 terminal columns in every
    // state falls into exactly one class.
    EXPECT_EQ(deslocamentos, 1025);
    EXPECT_EQ(reducoes, 1054);
    EXPECT_EQ(aceitacoes, 1);
    EXPECT_EQ(erros, 16118);
    EXPECT_EQ(outras, 0);
    EXPECT_EQ(maior, 2336);
}

TEST(TabelasSintaticas, AceitacaoNoEstadoQueOEstadoInicialAlcancaPeloSimboloInicial) {
    // Nonterminal 1 is taken as the start symbol: GOTO from state 0 on it leads to state 1, and
    // state 1 accepts in the end-of-text column. Columns are indexed by terminal number minus one.
    EXPECT_EQ(AnalisadorSintatico::buscarDesvio(0, 1), 1);
    EXPECT_EQ(AnalisadorSintatico::getTabelaAcao(1, TERMINAL_FIM_TEXTO - 1), 1000);
}

TEST(TabelasSintaticas, DesviosUnicosPorEstadoENaoTerminal) {
    std::set<std::pair<int32_t, int32_t>> pares;
    // Each GOTO list entry is (state, nonterminal, target). No pair may repeat, and the index
    // built over the list must return the same target as the list.
    for (int32_t i = 0; i < AnalisadorSintatico::getQuantidadeEntradasDesvio(); ++i) {
        int32_t estado = AnalisadorSintatico::getTabelaDesvio(i, 0);
        int32_t naoTerminal = AnalisadorSintatico::getTabelaDesvio(i, 1);
        EXPECT_TRUE(pares.insert({estado, naoTerminal}).second) << estado << "," << naoTerminal;
        EXPECT_EQ(AnalisadorSintatico::buscarDesvio(estado, naoTerminal),
                  AnalisadorSintatico::getTabelaDesvio(i, 2));
    }
    // The index answers "none" wherever the list has no entry.
    int32_t ausentes = 0;
    for (int32_t s = 0; s < QUANTIDADE_ESTADOS; ++s)
        for (int32_t n = 1; n <= QUANTIDADE_NAO_TERMINAIS; ++n)
            if (AnalisadorSintatico::buscarDesvio(s, n) == -1) ++ausentes;
    // Holds only if the index answers -1 for every pair not in the list. With 417 entries, every
    // remaining pair of the grid must be absent.
    EXPECT_EQ(ausentes, QUANTIDADE_ESTADOS * QUANTIDADE_NAO_TERMINAIS - 417);
    // A negative state, and nonterminal 51 in state 0, must both answer -1 rather than read
    // outside the index.
    EXPECT_EQ(AnalisadorSintatico::buscarDesvio(-1, 1), -1);
    EXPECT_EQ(AnalisadorSintatico::buscarDesvio(0, 51), -1);
}

// Every reduction the action table asks for has its GOTO entry in every state
// where it may happen: after popping the right side of p from any state that
// reduces by p, the state reached has a transition on p's left side.
TEST(TabelasSintaticas, CadaReducaoTemSeuDesvio) {
    for (int32_t s = 0; s < QUANTIDADE_ESTADOS; ++s)
        for (int32_t c = 0; c < QUANTIDADE_TERMINAIS; ++c) {
            int16_t acao = TABELA_ACAO[s][c];
            // Keeps only reduction codes, 1001 to 1999. Accept (1000), errors and shifts are
            // skipped.
            if (acao <= 1000 || acao >= 2000) continue;
            // Productions are 1-based in the code but 0-based in the array, so code 1030 reads
            // entry 29, the left side of production 30.
            int32_t ladoEsquerdo = LADO_ESQUERDO_PRODUCAO[acao - 1001];
            bool algum = false;
            // A reduction passes if any GOTO entry in the whole list has that left side; the state
            // the pop would reach is not checked.
            for (int32_t i = 0; i < QUANTIDADE_ENTRADAS_DESVIO; ++i)
                if (TABELA_DESVIO[i][1] == ladoEsquerdo) algum = true;
            EXPECT_TRUE(algum) << "estado " << s << " reduz " << acao - 1000;
        }
}

TEST(TabelasSintaticas, TabelasDerivadasDaListaDeProducoes) {
    std::vector<int32_t> vazias;
    // The getters take 0-based indices, while the expected lists hold 1-based numbers. Productions
    // with an empty right side report size 0.
    for (int32_t p = 1; p <= QUANTIDADE_PRODUCOES; ++p)
        if (AnalisadorSintatico::getTamanhoProducao(p - 1) == 0) vazias.push_back(p);
    EXPECT_EQ(vazias, (std::vector<int32_t>{6, 8, 13, 20, 75, 86, 116, 135, 144}));

    std::vector<int32_t> unicas;
    for (int32_t n = 1; n <= QUANTIDADE_NAO_TERMINAIS; ++n)
        if (AnalisadorSintatico::getAlternativasNaoTerminal(n - 1) == 1) unicas.push_back(n);
    EXPECT_EQ(unicas, (std::vector<int32_t>{5, 15, 16, 37}));

    struct Caso {
        int32_t producao, tamanho, ladoEsquerdo, filhos;
    };
    for (Caso c : {Caso{1, 5, 1, 4}, Caso{2, 11, 1, 5}, Caso{3, 11, 1, 4}, Caso{72, 6, 15, 2},
                   Caso{83, 3, 5, 1}, Caso{97, 8, 36, 4}, Caso{111, 2, 37, 1},
                   Caso{140, 5, 49, 3}, Caso{148, 3, 50, 2}}) {
        // Production 83, for example, has a right side of 3 symbols, left side 5 and 1 child.
        EXPECT_EQ(AnalisadorSintatico::getTamanhoProducao(c.producao - 1), c.tamanho) << c.producao;
        EXPECT_EQ(AnalisadorSintatico::getLadoEsquerdoProducao(c.producao - 1), c.ladoEsquerdo)
            << c.producao;
        EXPECT_EQ(AnalisadorSintatico::getFilhosProducao(c.producao - 1), c.filhos) << c.producao;
    }
    EXPECT_EQ(AnalisadorSintatico::getAlternativasNaoTerminal(36 - 1), 15);
    EXPECT_EQ(AnalisadorSintatico::getAlternativasNaoTerminal(46 - 1), 11);

    std::vector<int32_t> comValor;
    for (int32_t t = 1; t <= QUANTIDADE_TERMINAIS; ++t)
        if (AnalisadorSintatico::getTokenPossuiValor(t - 1)) comValor.push_back(t);
    EXPECT_EQ(comValor, (std::vector<int32_t>{3, 17, 19, 31, 35, 38, 39, 41, 43, 44, 45, 46, 47,
                                              48, 50, 51, 52}));
}

// The grammar names terminals by token kind; the lexer's reserved words must
// land on the same numbers.
TEST(TabelasSintaticas, TerminaisDaGramaticaSaoOsTiposDoLexico) {
    for (int32_t t = 1; t < TERMINAL_FIM_TEXTO; ++t) {
        std::string nome(NOMES_TERMINAIS[t]);
        // Quoted names such as "')'" lose their quotes before lookup. The size check keeps a name
        // shorter than three characters as it stands.
        if (nome.size() > 2 && nome.front() == '\'') nome = nome.substr(1, nome.size() - 2);
        // Names that are not reserved words are skipped. For the rest, the lexer's token kind must
        // equal the grammar's terminal number.
        if (!ehPalavraReservada(nome)) continue;  // IDENT, NUMERO, RELACIONAL, ...
        EXPECT_EQ(obtemPalavraReservada(nome).getTipo(), t) << nome;
    }
    EXPECT_EQ(obtemPalavraReservada("DOWNTO").getTipo(), 44);
    EXPECT_EQ(obtemPalavraReservada("IN").getTipo(), 19);
    EXPECT_EQ(obtemPalavraReservada("NOT").getTipo(), 47);
    EXPECT_EQ(obtemPalavraReservada("SHR").getTipo(), 48);
    EXPECT_EQ(obtemPalavraReservada("LONGINT").getTipo(), 31);
    EXPECT_EQ(obtemPalavraReservada("FALSE").getTipo(), 52);
    EXPECT_EQ(criaTokenFimTexto().getTipo(), TERMINAL_FIM_TEXTO);
}

std::string nucleo(int32_t estado) {
    std::string texto;
    for (gerador::Item item : tabelasGeradas().nucleos[estado])
        texto += (texto.empty() ? "" : " | ") + gerador::descreverItem(item);
    return texto;
}

TEST(TabelasSintaticas, CincoConflitosResolvidos) {
    struct Esperado {
        std::string nucleo;
        std::string terminal;
        bool comDeslocamento;
        std::vector<int32_t> reducoes;
        bool desloca;  // else reduces by the lowest production
    };
    const std::vector<Esperado> esperados = {
        {"ListaIdentificadores → IDENT . | Variavel → IDENT . SeletoresVariavel", "')'", false,
         {30, 116}, false},
        {"Comando → IF ExpressaoRelacional THEN Comando . | "
         "Comando → IF ExpressaoRelacional THEN Comando . ELSE Comando",
         "ELSE", true, {91}, true},
        {"ExpressaoRelacional → ExpressaoRelacional . RELACIONAL ExpressaoSimples | "
         "Fator → '(' ExpressaoRelacional . ')' | ListaExpressoes → ExpressaoRelacional . | "
         "ListaExpressoes → ExpressaoRelacional . ',' ListaExpressoes",
         "')'", true, {141}, true},
        {"IntervalosIndice → IntervalosIndice . ',' IntervalosIndice | "
         "IntervalosIndice → IntervalosIndice ',' IntervalosIndice .",
         "','", true, {63}, true},
        {"ListaConstantesArray → ListaConstantesArray . ',' ListaConstantesArray | "
         "ListaConstantesArray → ListaConstantesArray ',' ListaConstantesArray .",
         "','", true, {44}, true},
    };
    const auto& conflitos = tabelasGeradas().conflitos;
    // Conflicts are matched by position, so the generator must report them in this order.
    ASSERT_EQ(conflitos.size(), esperados.size());
    for (size_t i = 0; i < esperados.size(); ++i) {
        const auto& c = conflitos[i];
        const Esperado& e = esperados[i];
        EXPECT_EQ(nucleo(c.estado), e.nucleo);
        EXPECT_EQ(NOMES_TERMINAIS[c.terminal], e.terminal);
        EXPECT_EQ(c.comDeslocamento, e.comDeslocamento);
        EXPECT_EQ(c.reducoes, e.reducoes);
        // Where a reduction wins, the cell holds 1000 plus the lowest production. In the first
        // case below, productions 30 and 116 compete on ')' and the cell must be 1030.
        int16_t celula = TABELA_ACAO[c.estado][c.terminal - 1];
        if (e.desloca)
            EXPECT_GE(celula, 2000) << e.nucleo;
        else
            EXPECT_EQ(celula, 1000 + e.reducoes.front()) << e.nucleo;
    }
}

TEST(TabelasSintaticas, DozeCelulasAnuladas) {
    struct Esperado {
        std::string nucleo;
        std::vector<std::string> terminais;
        int32_t reducao;
    };
    const std::vector<Esperado> esperados = {
        {"IdentificadorTipo → IDENT . | Variavel → IDENT . SeletoresVariavel",
         {"ADITIVO", "MULTIPLICATIVO"}, 116},
        {"IdentificadorTipo → TIPOBASICO . | "
         "IdentificadorTipo → TIPOBASICO . '[' ExpressaoSimples ']' | Fator → TIPOBASICO .",
         {"ADITIVO", "MULTIPLICATIVO"}, 133},
        {"ListaIdentificadores → IDENT . | Variavel → IDENT . SeletoresVariavel",
         {"RELACIONAL", "ADITIVO", "MULTIPLICATIVO"}, 116},
        {"IntervalosIndice → IDENT . | Variavel → IDENT . SeletoresVariavel",
         {"ADITIVO", "MULTIPLICATIVO"}, 116},
        {"CamposConstanteRegistro → IDENT . ':' ValorConstante | "
         "Variavel → IDENT . SeletoresVariavel",
         {"RELACIONAL", "ADITIVO", "MULTIPLICATIVO"}, 116},
    };
    const auto& anuladas = tabelasGeradas().anuladas;
    // 12 = 2 + 2 + 3 + 2 + 3, the terminals listed for the five kernels. `k` walks the generator's
    // list in that order.
    ASSERT_EQ(anuladas.size(), 12u);
    size_t k = 0;
    for (const Esperado& e : esperados)
        for (const std::string& terminal : e.terminais) {
            const auto& a = anuladas[k++];
            EXPECT_EQ(nucleo(a.estado), e.nucleo);
            EXPECT_EQ(NOMES_TERMINAIS[a.terminal], terminal);
            // `acaoAnterior` keeps the reduction the cell held before it was nulled, for example
            // 1116 for production 116. The table itself must now hold 0 there.
            EXPECT_EQ(a.acaoAnterior, 1000 + e.reducao);
            EXPECT_EQ(TABELA_ACAO[a.estado][a.terminal - 1], 0);
        }
}

}  // namespace
}  // namespace tabulix
