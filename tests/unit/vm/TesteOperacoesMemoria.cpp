// The memory operations that every instruction handler uses: value layouts
// of reals, strings and sets on the stack and in variables.
#include "MaquinaTeste.h"

#include "comum/Conversoes.h"

namespace tabulix::teste {
namespace {

// A machine that has not run: its stack starts above the main frame's header.
struct MaquinaParada : ::testing::Test {
    MaquinaTeste maquina;
    Interpretador* m = nullptr;
    int32_t topoInicial = 0;

    // Each test starts from a machine loaded with a lone HALT, and the stack pointer at that
    // moment is the baseline that pilha() reads from.
    void SetUp() override {
        m = &maquina.prepara("HALT");
        topoInicial = m->getSp();
    }
    std::vector<int32_t> pilha() {
        std::vector<int32_t> palavras;
        // Returns only the words pushed since SetUp, deepest first, read by absolute address.
        for (int32_t a = topoInicial + 1; a <= m->getSp(); ++a) palavras.push_back(m->leMemoriaSemDeslocamento(a));
        return palavras;
    }
};

// A string is pushed last character first with its length on top, so "abc" gives c, b, a, 3; the
// empty string is the length word 0 alone.
TEST_F(MaquinaParada, CadeiaNaPilhaDoUltimoCaractereAoComprimento) {
    m->empilhaString("abc");
    EXPECT_EQ(pilha(), (std::vector<int32_t>{'c', 'b', 'a', 3}));
    EXPECT_EQ(m->desempilhaString(), "abc");
    EXPECT_EQ(m->getSp(), topoInicial);
    m->empilhaString("");
    EXPECT_EQ(pilha(), (std::vector<int32_t>{0}));
    m->desempilhaString();
    m->empilhaString("\xE9");
    // The byte 0xE9 comes back as 233, not as a negative number.
    EXPECT_EQ(pilha(), (std::vector<int32_t>{0xE9, 1}));
}

// The type says which operands are strings (0 both, 1 right only, 2 left only, 3 neither); a
// non-string operand is one word holding a character.
TEST_F(MaquinaParada, OperandosDeCadeiaPorTipo) {
    const struct {
        int32_t tipo;
        std::vector<int32_t> palavras;  // pushed, deepest first
        const char* esquerdo;
        const char* direito;
    } casos[] = {
        {0, {'b', 'a', 2, 'd', 'c', 2}, "ab", "cd"},
        {1, {'x', 'd', 'c', 2}, "x", "cd"},
        {2, {'b', 'a', 2, 'y'}, "ab", "y"},
        {3, {'x', 'y' + 256}, "x", "y"},
    };
    for (const auto& caso : casos) {
        for (int32_t palavra : caso.palavras) m->empilha(palavra);
        auto [esquerdo, direito] = m->desempilhaOperandosString(caso.tipo);
        EXPECT_EQ(esquerdo, caso.esquerdo) << caso.tipo;
        EXPECT_EQ(direito, caso.direito) << caso.tipo;
        EXPECT_EQ(m->getSp(), topoInicial) << caso.tipo;
    }
}

// In a variable the length comes first, at offset 0, and the characters follow in order: the
// reverse of the stack layout.
TEST_F(MaquinaParada, CadeiaNumaVariavel) {
    const int32_t endereco = topoInicial + 100;
    for (int32_t i = 0; i < 4; ++i) m->escreveMemoria(endereco, i, std::vector<int32_t>{3, 'a', 'b', 'c'}[i]);
    EXPECT_EQ(m->leStringMemoria(endereco), "abc");
    // Once the length is 0 the string reads as empty, whatever characters remain after it.
    m->escreveMemoria(endereco, 0, 0);
    EXPECT_EQ(m->leStringMemoria(endereco), "");
}

// A set is pushed as its elements in ascending order with the count on top, so {1, 3, 7, 9} gives
// 1, 3, 7, 9, 4.
TEST_F(MaquinaParada, ConjuntoNaPilhaENumaVariavel) {
    const ValorConjunto valor = {1, 3, 7, 9};
    m->empilhaConjunto(valor);
    EXPECT_EQ(pilha(), (std::vector<int32_t>{1, 3, 7, 9, 2}));
    EXPECT_EQ(m->desempilhaConjunto(), valor);
    m->empilhaConjunto({});
    EXPECT_EQ(pilha(), (std::vector<int32_t>{0}));
    EXPECT_EQ(m->desempilhaConjunto(), ValorConjunto{});

    const int32_t variavel = topoInicial + 50;
    EXPECT_EQ(m->leConjunto(variavel), ValorConjunto{});
    // A set variable holds the index that adicionar returns, not the elements; an unwritten
    // variable reads as the empty set.
    m->escreveMemoriaSemDeslocamento(variavel, m->getConjuntos().adicionar(valor));
    EXPECT_EQ(m->leConjunto(variavel), valor);
}

TEST_F(MaquinaParada, RealNaPilhaENumaVariavel) {
    int32_t metades[2];
    separaReal(-1.25, metades);
    m->empilhaReal(-1.25);
    // The second half from separaReal sits deeper on the stack and the first half is on top.
    EXPECT_EQ(pilha(), (std::vector<int32_t>{metades[1], metades[0]}));
    EXPECT_EQ(m->desempilhaReal(), -1.25);
    const int32_t variavel = topoInicial + 10;
    // escreveReal puts the second half at the lower address and the first half at the one above
    // it.
    m->escreveReal(-1.25, variavel + 1, variavel);
    EXPECT_EQ(m->leMemoriaSemDeslocamento(variavel), metades[1]);
    EXPECT_EQ(m->leMemoriaSemDeslocamento(variavel + 1), metades[0]);
}

}  // namespace
}  // namespace tabulix::teste
