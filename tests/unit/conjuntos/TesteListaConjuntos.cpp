// Set algebra: canonical form, union, intersection, difference, inclusion.
#include "comum/ListaConjuntos.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>

namespace tabulix {
namespace {

using V = ValorConjunto;

// A named input list of [low, high] pairs and the canonical list expected from it.
struct CasoOperacao {
    const char* nome;
    V entrada;
    V esperado;
};

TEST(Conjuntos, FormaCanonica) {
    // Canonical form sorts the pairs, drops empty ones (low above high), and merges pairs that
    // overlap or touch, where high+1 equals the next low. So 1–3, 4–4 and 5–7 merge to 1–7, while
    // 1–2 and 9–9 stay apart. At the int limits, [INT_MIN,INT_MIN] and [INT_MIN+1,0] merge, and
    // [INT_MIN,-1] with [0,INT_MAX] become the whole range, with no overflow from adding 1 to
    // INT_MAX.
    const CasoOperacao casos[] = {
        {"tocam e se juntam", {5, 7, 1, 3, 4, 4}, {1, 7}},
        {"vazio", {5, 3}, {}},
        {"contido", {1, 10, 2, 3}, {1, 10}},
        {"iguais", {2, 4, 2, 4}, {2, 4}},
        {"separados ordenados", {9, 9, 1, 2}, {1, 2, 9, 9}},
        {"sobrepostos em cadeia", {1, 3, 2, 6, 5, 9, 20, 21}, {1, 9, 20, 21}},
        {"limites extremos", {INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN + 1, 0}, {INT_MIN, 0, INT_MAX, INT_MAX}},
        {"maximo nao dá a volta", {0, INT_MAX, INT_MIN, -1}, {INT_MIN, INT_MAX}},
    };
    for (const auto& c : casos) EXPECT_EQ(operacaoConjuntos(c.entrada), c.esperado) << c.nome;
}

TEST(Conjuntos, Operacoes) {
    // 3 and 4 touch, so the union is one pair. With a gap (3 and 5) it stays two.
    EXPECT_EQ(uniaoConjuntos({1, 3}, {4, 6}), (V{1, 6}));
    EXPECT_EQ(uniaoConjuntos({1, 3}, {5, 6}), (V{1, 3, 5, 6}));
    EXPECT_EQ(interseccaoConjuntos({1, 5}, {3, 8}), (V{3, 5}));
    EXPECT_EQ(interseccaoConjuntos({1, 5}, {6, 8}), V{});
    // Intervals sharing a single end point meet in a one-value pair.
    EXPECT_EQ(interseccaoConjuntos({1, 5}, {5, 9}), (V{5, 5}));
    EXPECT_EQ(interseccaoConjuntos({1, 10, 20, 30}, {5, 25}), (V{5, 10, 20, 25}));
    EXPECT_EQ(diferencaConjuntos({1, 10}, {3, 4}), (V{1, 2, 5, 10}));
    EXPECT_EQ(diferencaConjuntos({1, 10}, {1, 10}), V{});
    EXPECT_EQ(diferencaConjuntos({1, 10}, {0, 2, 9, 20}), (V{3, 8}));
    // Removing [0, INT_MAX] from the full range must leave [INT_MIN, -1] without overflowing at
    // either end.
    EXPECT_EQ(diferencaConjuntos({INT_MIN, INT_MAX}, {0, INT_MAX}), (V{INT_MIN, -1}));
    // Cuts [3,4] out of [1,10], giving zero, one or two pairs depending on how the cut overlaps.
    EXPECT_EQ(subtrairIntervalo(1, 10, 3, 4), (V{1, 2, 5, 10}));
    EXPECT_EQ(subtrairIntervalo(1, 10, 5, 12), (V{1, 4}));
    EXPECT_EQ(subtrairIntervalo(1, 10, 0, 4), (V{5, 10}));
    EXPECT_EQ(subtrairIntervalo(1, 10, 0, 12), V{});
    EXPECT_EQ(subtrairIntervalo(1, 10, 11, 12), (V{1, 10}));
    // True when the first set lies wholly inside the second. The empty set lies inside any set.
    EXPECT_TRUE(conjuntoContem({2, 3}, {1, 5}));
    EXPECT_FALSE(conjuntoContem({1, 5}, {2, 3}));
    EXPECT_TRUE(conjuntoContem({}, {2, 3}));
    // Equality compares the sets' elements, not their lists: {1,2,3,4} equals {1,4}.
    EXPECT_TRUE(conjuntosIguais({1, 2, 3, 4}, {1, 4}));
    EXPECT_FALSE(conjuntosIguais({1, 2}, {1, 3}));
}

// The interval algebra must agree with plain sets of small integers.
TEST(Conjuntos, ConcordaComConjuntosExplicitos) {
    // The fixed seed makes every run draw the same 2000 cases.
    std::mt19937 gerador(12345);
    std::uniform_int_distribution<int> valor(-5, 25), tamanho(0, 5);
    // Draws 0 to 5 pairs with both ends random, so pairs may be empty, unsorted or overlapping:
    // input that is deliberately not canonical.
    auto sorteia = [&] {
        V v;
        for (int n = tamanho(gerador); n > 0; --n) {
            v.push_back(valor(gerador));
            v.push_back(valor(gerador));
        }
        return v;
    };
    // Expands pairs into their elements. Empty pairs add nothing.
    auto elementos = [](const V& v) {
        std::set<int> s;
        for (size_t i = 0; i + 1 < v.size(); i += 2)
            for (int x = v[i]; x <= v[i + 1]; ++x) s.insert(x);
        return s;
    };
    for (int rodada = 0; rodada < 2000; ++rodada) {
        const V a = sorteia(), b = sorteia();
        const auto ea = elementos(a), eb = elementos(b);
        std::set<int> uniao = ea, inter, dif;
        uniao.insert(eb.begin(), eb.end());
        // Each element of a goes to the intersection if b has it, and to the difference otherwise.
        for (int x : ea) (eb.count(x) ? inter : dif).insert(x);
        ASSERT_EQ(elementos(uniaoConjuntos(a, b)), uniao);
        ASSERT_EQ(elementos(interseccaoConjuntos(a, b)), inter);
        ASSERT_EQ(elementos(diferencaConjuntos(a, b)), dif);
        // a lies inside b exactly when nothing of a is left after removing b.
        ASSERT_EQ(conjuntoContem(a, b), dif.empty());
        ASSERT_EQ(conjuntosIguais(a, b), ea == eb);
        // Results are canonical: normalising again changes nothing.
        const V u = uniaoConjuntos(a, b), d = diferencaConjuntos(a, b), i = interseccaoConjuntos(a, b);
        // A canonical result must be a fixed point of operacaoConjuntos.
        ASSERT_EQ(operacaoConjuntos(u), u);
        ASSERT_EQ(operacaoConjuntos(d), d);
        ASSERT_EQ(operacaoConjuntos(i), i);
    }
}

TEST(Conjuntos, Armazem) {
    ListaConjuntos lista;
    // Handles are numbered from 1 upward in the order values are added, empty sets included.
    EXPECT_EQ(lista.adicionar({5, 7, 1, 3}), 1);
    EXPECT_EQ(lista.adicionar({}), 2);
    EXPECT_EQ(lista.getConjunto(1), (V{5, 7, 1, 3}));  // kept as given
    lista.atribuir(1, {5, 7, 1, 3, 4, 4});
    // atribuir stores the canonical form, unlike adicionar.
    EXPECT_EQ(lista.getConjunto(1), (V{1, 7}));
    EXPECT_EQ(lista.getConjunto(3), V{});  // outside the store
    // Handle 0 is never handed out, so writing to it has no effect.
    lista.atribuir(0, {1, 1});             // ignored
    lista.limpar();
    // After limpar, numbering restarts at 1.
    EXPECT_EQ(lista.adicionar({1, 1}), 1);
}

TEST(Conjuntos, ArmazemLiberaOQueNaoFoiMarcado) {
    ListaConjuntos lista;
    // Handles 1–4 each hold one pair, two words.
    for (int32_t i = 1; i <= 4; ++i) lista.adicionar({i, i});
    const int64_t cheio = lista.palavrasOcupadas();
    // Marking runs in steps: start, mark each handle to keep, then free the rest. The freeing call
    // returns how many were freed.
    lista.iniciaMarcacao();
    lista.marca(2);
    lista.marca(4);
    lista.marca(99);  // no handle: ignored
    EXPECT_EQ(lista.liberaNaoMarcados(), 2u);
    EXPECT_EQ(lista.quantidade(), 2u);
    EXPECT_FALSE(lista.handleValido(1));
    EXPECT_EQ(lista.getConjunto(3), V{});
    EXPECT_EQ(lista.getConjunto(4), (V{4, 4}));
    // Freeing handles 1 and 3 releases their two pairs, four words.
    EXPECT_EQ(lista.palavrasOcupadas(), cheio - 4) << "the freed values' words";
    lista.atribuir(1, {5, 5});  // a freed handle changes nothing
    // A freed handle reads as empty.
    EXPECT_EQ(lista.getConjunto(1), V{});
    // Freed handles are handed out again, the lowest first, before new ones.
    EXPECT_EQ(lista.adicionar({8, 8}), 1);
    // Handle 1 went to {8,8}, so 3 is the lowest freed handle left. Only then does the store grow,
    // to 5.
    EXPECT_EQ(lista.adicionar({}), 3);
    EXPECT_EQ(lista.adicionar({}), 5);
    EXPECT_EQ(lista.getConjunto(1), (V{8, 8}));
}

}  // namespace
}  // namespace tabulix
