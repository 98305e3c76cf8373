// The symbol table: one entry per distinct text, in order of first appearance,
// declarations hanging off the name entry, and the listing of a scope.
#include "compiler/TabelaSimbolos.h"
#include "compiler/HashNome.h"
#include "compiler/Tipo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tabulix {
namespace {

TEST(TabelaSimbolos, UmaEntradaPorTextoExatoNaOrdemDeAparicao) {
    TabelaSimbolos tabela;
    EntradaTabelaSimbolos* x = tabela.obterEntrada("X");
    EntradaTabelaSimbolos* ab = tabela.obterEntrada("ab");
    EntradaTabelaSimbolos* AB = tabela.obterEntrada("AB");
    EXPECT_EQ(tabela.obterEntrada("X"), x);
    EXPECT_NE(ab, AB);  // case matters: 'ab' and 'AB' are two literals
    EXPECT_EQ(x->indice, 0);
    EXPECT_EQ(ab->indice, 1);
    EXPECT_EQ(AB->indice, 2);
    EXPECT_EQ(tabela.obter(2), AB);
    EXPECT_EQ(AB->nome, "AB");
    EXPECT_EQ(AB->linha, -1);
    EXPECT_EQ(AB->escopo, nullptr);
    tabela.limpar();
}

TEST(TabelaSimbolos, NomesQueSoDiferemNoFimOuNoTamanhoSaoEntradasDistintas) {
    // Names that share their first eight bytes, that differ in a trailing
    // zero byte or only in length, and enough of them that the index grows
    // several times while every entry stays found at its own position.
    std::vector<std::string> nomes = {"CONTADOR", "CONTADOR1", "CONTADOR2", "A", std::string("A\0", 2),
                                      std::string("\0", 1), "", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOQ"};
    for (int i = 0; i < 5000; ++i) nomes.push_back("V" + std::to_string(i));
    TabelaSimbolos tabela;
    for (const std::string& nome : nomes) {
        EXPECT_EQ(tabela.buscarEntrada(nome), nullptr) << nome;
        tabela.obterEntrada(nome);
    }
    EXPECT_EQ(tabela.tamanho(), static_cast<int32_t>(nomes.size()));
    for (size_t i = 0; i < nomes.size(); ++i) {
        EntradaTabelaSimbolos* entrada = tabela.buscarEntrada(nomes[i]);
        ASSERT_NE(entrada, nullptr) << nomes[i];
        EXPECT_EQ(entrada->nome, nomes[i]);
        EXPECT_EQ(entrada->indice, static_cast<int32_t>(i));
        EXPECT_EQ(tabela.obterEntrada(nomes[i]), entrada);
    }
    EXPECT_EQ(tabela.buscarEntrada("V5000"), nullptr);
    EXPECT_EQ(tabela.tamanho(), static_cast<int32_t>(nomes.size()));
    tabela.limpar();
    EXPECT_EQ(tabela.buscarEntrada("CONTADOR"), nullptr);
    EXPECT_EQ(tabela.obterEntrada("V7")->indice, 0);
    tabela.limpar();
}

TEST(TabelaSimbolos, FimDoNomeLidoComoUmaPalavraDeZerosComOsBytes) {
    // The hash takes a name's last 1 to 7 bytes as one word: the bytes
    // copied into a word of zeros, whatever the length, with a zero byte
    // anywhere.
    for (std::size_t n = 1; n < 8; ++n) {
        for (std::size_t zero = 0; zero <= n; ++zero) {
            std::string nome;
            for (std::size_t i = 0; i < n; ++i) nome.push_back(i == zero ? '\0' : static_cast<char>(0xC0 + i));
            uint64_t palavra = 0;
            std::memcpy(&palavra, nome.data(), n);
            EXPECT_EQ(restoNome(nome.data(), n), palavra) << n << " " << zero;
        }
    }
}

TEST(TabelaSimbolos, LimparEsvaziaARecomecaOsIndicesELiberaOsTipos) {
    struct TipoDeTeste : TipoInteger {
        explicit TipoDeTeste(int* liberados) : liberados(liberados) {}
        ~TipoDeTeste() override { ++*liberados; }
        int* liberados;
    };
    int liberados = 0;
    TabelaSimbolos tabela;
    tabela.obterEntrada("A");
    tabela.obterEntrada("B");
    new TipoDeTeste(&liberados);
    new TipoDeTeste(&liberados);
    EXPECT_EQ(registroTipos().size(), 2u);
    tabela.limpar();
    EXPECT_EQ(liberados, 2);
    EXPECT_TRUE(registroTipos().empty());
    EXPECT_EQ(tabela.tamanho(), 0);
    EXPECT_EQ(tabela.obterEntrada("B")->indice, 0);
    tabela.limpar();
}

// The parameters and the value text live behind a pointer, made on the
// first write: a copy is a copy of its own, an emptied one reads as never
// written, and a copied entry keeps its value but not its parameters.
TEST(TabelaSimbolos, ParametrosEValorFicamComASuaEntrada) {
    EntradaTabelaSimbolos a("A");
    EntradaTabelaSimbolos b("B");
    EntradaTabelaSimbolos sub("SUB");
    EXPECT_TRUE(sub.parametros.empty());
    EXPECT_EQ(sub.parametros.begin(), sub.parametros.end());
    EXPECT_TRUE(sub.getValor().empty());
    sub.parametros = {&a, &b};
    sub.valor = "42";

    EntradaTabelaSimbolos copia(sub);
    EXPECT_EQ(copia.getValor(), "42");
    EXPECT_TRUE(copia.parametros.empty());
    copia.valor = "7";
    EXPECT_EQ(sub.getValor(), "42");
    EXPECT_EQ(sub.getValorInteiro(), 42);

    VetorRaro<EntradaTabelaSimbolos*> outros = sub.parametros;
    outros.push_back(&sub);
    ASSERT_EQ(sub.parametros.size(), 2u);
    EXPECT_EQ(sub.parametros[0], &a);
    EXPECT_EQ(sub.parametros[1], &b);
    EXPECT_EQ(outros.size(), 3u);
    EXPECT_EQ(std::vector<EntradaTabelaSimbolos*>(sub.parametros.rbegin(), sub.parametros.rend()),
              (std::vector<EntradaTabelaSimbolos*>{&b, &a}));

    sub.parametros.clear();
    sub.valor = "";
    EXPECT_TRUE(sub.parametros.empty());
    EXPECT_TRUE(sub.valor.empty());
    EXPECT_EQ(outros.size(), 3u);
    sub.parametros.push_back(&b);
    EXPECT_EQ(sub.parametros.vetor(), (std::vector<EntradaTabelaSimbolos*>{&b}));
}

TEST(TabelaSimbolos, DeclaracoesFeitasPelaTabelaFicamNoLugarAteLimpar) {
    // Declarations over several of the table's blocks, beside one made
    // apart that the name's entry owns: each keeps its place and its
    // fields while more are made, and limpar frees them all once (a
    // sanitized build tells a double or a missing free).
    TabelaSimbolos tabela;
    for (int rodada = 0; rodada < 2; ++rodada) {
        EntradaTabelaSimbolos* x = tabela.obterEntrada("X");
        std::vector<EntradaTabelaSimbolos*> feitas;
        for (int32_t i = 0; i < 700; ++i) {
            EntradaTabelaSimbolos* d = tabela.criarDeclaracao(x->nome);
            d->endereco = i;
            d->valor = "texto longo o bastante para ter memória própria " + std::to_string(i);
            x->declaracoes.push_back(d);
            feitas.push_back(d);
            if (i == 300) x->declaracoes.push_back(new EntradaTabelaSimbolos("X"));
        }
        for (int32_t i = 0; i < 700; ++i) {
            EXPECT_TRUE(feitas[static_cast<size_t>(i)]->daTabela);
            EXPECT_EQ(feitas[static_cast<size_t>(i)]->endereco, i);
            EXPECT_EQ(feitas[static_cast<size_t>(i)]->nome, "X");
        }
        EXPECT_EQ(x->declaracoes.size(), 701u);
        EXPECT_FALSE(x->declaracoes[301]->daTabela);
        tabela.limpar();
        EXPECT_EQ(tabela.buscarEntrada("X"), nullptr);
    }
}

TEST(TabelaSimbolos, CopiaDeCampoGuardaONomeEOIndiceMasNaoADeclaracao) {
    TabelaSimbolos tabela;
    EntradaTabelaSimbolos* origem = tabela.obterEntrada("CAMPO");
    origem->linha = 7;
    origem->variavel = true;
    origem->nomeTipo = true;
    origem->pendente = true;
    origem->endereco = 3;
    origem->declaracoes.push_back(new EntradaTabelaSimbolos("CAMPO"));
    EntradaTabelaSimbolos copia(*origem);
    EXPECT_EQ(copia.nome, "CAMPO");
    EXPECT_EQ(copia.indice, origem->indice);
    EXPECT_EQ(copia.endereco, 3);
    EXPECT_TRUE(copia.variavel);
    EXPECT_EQ(copia.linha, -1);
    EXPECT_FALSE(copia.nomeTipo);
    EXPECT_FALSE(copia.pendente);
    EXPECT_TRUE(copia.declaracoes.empty());
    tabela.limpar();
}

std::vector<std::string> nomes(const std::vector<EntradaTabelaSimbolos*>& entradas) {
    std::vector<std::string> r;
    for (auto* e : entradas) r.push_back(e->nome);
    return r;
}

TEST(TabelaSimbolos, EntradasDoEscopoListamVariaveisEAFuncaoEmOrdemDecrescente) {
    TabelaSimbolos tabela;
    EntradaTabelaSimbolos* f = tabela.obterEntrada("F");
    f->funcao = true;
    EntradaTabelaSimbolos* outro = tabela.obterEntrada("OUTRO");
    for (const char* nome : {"A", "C", "B"}) {
        EntradaTabelaSimbolos* v = tabela.obterEntrada(nome);
        v->variavel = true;
        v->escopo = f;
    }
    // A second declaration of A, in another scope, must not be listed for F;
    // a declaration of X in F that lives in X's `declaracoes` must be.
    EntradaTabelaSimbolos* x = tabela.obterEntrada("X");
    x->variavel = true;
    x->escopo = outro;
    auto* xEmF = new EntradaTabelaSimbolos("X");
    xEmF->variavel = true;
    xEmF->escopo = f;
    x->declaracoes.push_back(xEmF);
    EntradaTabelaSimbolos* naoVariavel = tabela.obterEntrada("N");
    naoVariavel->escopo = f;

    EXPECT_EQ(nomes(tabela.entradasDoEscopo("F")),
              (std::vector<std::string>{"X", "F", "C", "B", "A"}));
    EXPECT_EQ(nomes(tabela.entradasDoEscopo("OUTRO")), (std::vector<std::string>{"X"}));
    EXPECT_TRUE(tabela.entradasDoEscopo("NINGUEM").empty());
    tabela.limpar();
}

TEST(TabelaSimbolos, NomesIguaisNaListagemSeguemATrocaAosPares) {
    // Two scopes of one name: the exchange leaves equal names in its own order.
    TabelaSimbolos tabela;
    EntradaTabelaSimbolos* p = tabela.obterEntrada("P");
    auto* p2 = new EntradaTabelaSimbolos("P");
    p->declaracoes.push_back(p2);
    EntradaTabelaSimbolos* a = tabela.obterEntrada("A");
    a->variavel = true;
    a->escopo = p;
    auto* a2 = new EntradaTabelaSimbolos("A");
    a2->variavel = true;
    a2->escopo = p2;
    a->declaracoes.push_back(a2);
    EntradaTabelaSimbolos* b = tabela.obterEntrada("B");
    b->variavel = true;
    b->escopo = p;
    // Table order A, A', B: the exchange gives B, A', A.
    auto lista = tabela.entradasDoEscopo("P");
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0], b);
    EXPECT_EQ(lista[1], a2);
    EXPECT_EQ(lista[2], a);
    tabela.limpar();
}

}  // namespace
}  // namespace tabulix
