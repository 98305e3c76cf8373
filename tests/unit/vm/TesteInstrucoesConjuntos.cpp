// Set instructions of the machine.
#include "VerificacoesMaquina.h"

namespace tabulix::teste {
namespace {

// The instructions that push a set in stack layout: lo, hi of each interval, then the count.
std::string conjunto(std::initializer_list<int32_t> limites) {
    std::string codigo;
    for (int32_t limite : limites) codigo += "CONST " + std::to_string(limite) + "; ";
    return codigo + "CONST " + std::to_string(limites.size() / 2);
}

// Runs code that leaves one set on the stack and pops it after the run.
ValorConjunto conjuntoNaPilha(const std::string& codigo, int32_t globais = 0) {
    MaquinaTeste maquina;
    maquina.executa(programa(globais, codigo));
    EXPECT_FALSE(Interpretador::getErro()) << codigo << ": " << MaquinaTeste::mensagem();
    ValorConjunto valor = maquina->desempilhaConjunto();
    EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 3 + globais) << codigo << ": nothing else is left";
    return valor;
}

TEST(InstrucoesConjuntos, AlgebraDaResultadosNormalizados) {
    const struct {
        std::string codigo;
        ValorConjunto esperado;
    } casos[] = {
        {conjunto({1, 3}) + "; " + conjunto({4, 5}) + "; UNIAO_SET", {1, 5}},
        {conjunto({1, 3}) + "; " + conjunto({5, 6}) + "; UNIAO_SET", {1, 3, 5, 6}},
        {conjunto({}) + "; " + conjunto({7, 7, 2, 3}) + "; UNIAO_SET", {2, 3, 7, 7}},
        {conjunto({1, 10}) + "; " + conjunto({5, 20}) + "; INTERSECCAO_SET", {5, 10}},
        {conjunto({1, 3}) + "; " + conjunto({5, 6}) + "; INTERSECCAO_SET", {}},
        {conjunto({1, 10}) + "; " + conjunto({3, 4}) + "; DIFERENCA_SET", {1, 2, 5, 10}},
        {conjunto({1, 10}) + "; " + conjunto({0, 20}) + "; DIFERENCA_SET", {}},
    };
    for (const auto& caso : casos) EXPECT_EQ(conjuntoNaPilha(caso.codigo), caso.esperado) << caso.codigo;
}

TEST(InstrucoesConjuntos, ComparacoesEPertinencia) {
    const struct {
        std::string codigo;
        int32_t esperado;
    } casos[] = {
        {conjunto({3, 4, 1, 2}) + "; " + conjunto({1, 4}) + "; EQUAL_SET", 1},
        {conjunto({1, 3}) + "; " + conjunto({1, 4}) + "; EQUAL_SET", 0},
        {conjunto({}) + "; " + conjunto({5, 4}) + "; EQUAL_SET", 1},
        {conjunto({1, 10}) + "; " + conjunto({2, 3}) + "; CONTEM_SET", 1},
        {conjunto({1, 10}) + "; " + conjunto({2, 3}) + "; CONTIDO_SET", 0},
        {conjunto({2, 3}) + "; " + conjunto({1, 10}) + "; CONTIDO_SET", 1},
        {conjunto({}) + "; " + conjunto({1, 10}) + "; CONTIDO_SET", 1},
        {"CONST 5; " + conjunto({1, 3, 7, 9}) + "; IN", 0},
        {"CONST 8; " + conjunto({1, 3, 7, 9}) + "; IN", 1},
        {"CONST 3; " + conjunto({1, 3, 7, 9}) + "; IN", 1},
        // A list that is not normalised is tested interval by interval.
        {"CONST 2; " + conjunto({5, 1, 0, 2}) + "; IN", 1},
        {"CONST 0; " + conjunto({}) + "; IN", 0},
    };
    for (const auto& caso : casos) esperaPalavra(caso.codigo, caso.esperado);
}

TEST(InstrucoesConjuntos, VariavelRecebeHandleNaPrimeiraAtribuicaoNaoVazia) {
    MaquinaTeste maquina;
    // Global 0: the empty set only; global 1: [3..4, 1..2], then []; global 2: [7..7].
    maquina.executa(programa(3, "VAR 0 3; " + conjunto({}) + "; ASSIGN_SET\n" +
                                    "VAR 0 4; " + conjunto({3, 4, 1, 2}) + "; ASSIGN_SET\n" +
                                    "VAR 0 5; " + conjunto({7, 7}) + "; ASSIGN_SET\n" +
                                    "VAR 0 4; " + conjunto({}) + "; ASSIGN_SET"));
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(0), 0);
    EXPECT_EQ(maquina.global(1), 1) << "the handle stays after the empty set";
    EXPECT_EQ(maquina.global(2), 2);
    const int32_t base = maquina->getTamanhoCodigo() + 3;
    EXPECT_EQ(maquina->leConjunto(base + 1), ValorConjunto{});
    EXPECT_EQ(maquina->leConjunto(base + 2), (ValorConjunto{7, 7}));
}

TEST(InstrucoesConjuntos, ValSetEmpilhaOValorGuardado) {
    const struct {
        std::string atribuicoes;
        ValorConjunto esperado;
    } casos[] = {
        {"", {}},
        {"VAR 0 3; " + conjunto({}) + "; ASSIGN_SET", {}},
        {"VAR 0 3; " + conjunto({3, 4, 1, 2}) + "; ASSIGN_SET", {1, 4}},
        {"VAR 0 3; " + conjunto({1, 3}) + "; ASSIGN_SET; VAR 0 3; " + conjunto({}) + "; ASSIGN_SET", {}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(conjuntoNaPilha(caso.atribuicoes + "\nVAR 0 3; VAL_SET", 1), caso.esperado) << caso.atribuicoes;
}

TEST(InstrucoesConjuntos, DuasCelulasComOMesmoHandleNomeiamUmSoValor) {
    MaquinaTeste maquina;
    // Global 1 gets global 0's handle by a plain word copy.
    maquina.executa(programa(2, "VAR 0 3; " + conjunto({1, 2}) + "; ASSIGN_SET\n" +
                                        "VAR 0 4; VAR 0 3; VAL 1; ASSIGN 1\n" +
                                        "VAR 0 4; " + conjunto({9, 9}) + "; ASSIGN_SET"));
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina->leConjunto(maquina->getTamanhoCodigo() + 3), (ValorConjunto{9, 9}));
}

TEST(InstrucoesConjuntos, PalavraQueNaoEHandleValeComoNenhumValor) {
    MaquinaTeste maquina;
    // Globals 0 and 1 hold words that name no stored value.
    maquina.executa(programa(3, "VAR 0 3; CONST 99; ASSIGN 1; VAR 0 4; CONST -5; ASSIGN 1\n" +
                                    std::string("VAR 0 5; VAR 0 3; VAL_SET; ASSIGN 1\n") +
                                    "VAR 0 3; " + conjunto({1, 2}) + "; ASSIGN_SET\n" +
                                    "VAR 0 4; " + conjunto({}) + "; ASSIGN_SET"));
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(2), 0) << "VAL_SET pushed the empty set";
    EXPECT_EQ(maquina.global(0), 1) << "a new handle";
    EXPECT_EQ(maquina->leConjunto(maquina->getTamanhoCodigo() + 3), (ValorConjunto{1, 2}));
    EXPECT_EQ(maquina.global(1), 0) << "the empty set leaves no stray word";
}

TEST(InstrucoesConjuntos, BetweenSetVerificaOsLimitesSemTirarDaPilha) {
    const struct {
        ValorConjunto limites;
        bool valido;
    } casos[] = {
        {{1, 10}, true},
        {{2, 3, 5, 5}, true},
        {{}, true},
        // An empty interval holds no element.
        {{20, 5}, true},
        {{0, 3}, false},
        {{2, 3, 8, 11}, false},
    };
    for (const auto& caso : casos) {
        std::string empilha;
        for (int32_t limite : caso.limites) empilha += "CONST " + std::to_string(limite) + "; ";
        empilha += "CONST " + std::to_string(caso.limites.size() / 2);
        MaquinaTeste maquina;
        maquina.executa(programa(0, "LINHA 4; " + empilha + "\nfalha: BETWEEN_SET 1 10"));
        if (caso.valido) {
            EXPECT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
            EXPECT_EQ(maquina->desempilhaConjunto(), caso.limites);
            continue;
        }
        esperaErroEmFalha(maquina, 4, " => O elemento do conjunto não é válido nessa atribuição! ", empilha);
    }
}

TEST(InstrucoesConjuntos, ValoresGuardadosContamNoLimiteDeMemoria) {
    // Three variables of 40000 intervals (80000 words) each, built on
    // the stack by a loop; the third passes a cap of 1 MiB (262144 words).
    std::string codigo = "PROGRAM 4 4000 inicio\ninicio:\n";
    for (int variavel = 0; variavel < 3; ++variavel) {
        const std::string n = std::to_string(variavel);
        codigo += "VAR 0 " + std::to_string(4 + variavel) + "; VAR 0 3; CONST 0; ASSIGN 1\n" +
                  "laco" + n + ": VAR 0 3; VAL 1; CONST 40000; LESS; DO fim" + n + "\n" +
                  "VAR 0 3; VAL 1; CONST 2; MULTIPLY; CLONE 1; VAR 0 3; INC 0; GOTO laco" + n + "\n" +
                  "fim" + n + ": CONST 40000; atribui" + n + ": ASSIGN_SET\n";
    }
    codigo += "ENDPROG";
    MaquinaTeste maquina;
    maquina.prepara(codigo).defineLimiteMemoria(1);
    maquina->executa();
    ASSERT_TRUE(Interpretador::getErro());
    EXPECT_EQ(maquina->getPc(), maquina.endereco("atribui2")) << MaquinaTeste::mensagem();
    EXPECT_NE(MaquinaTeste::mensagem().find("1 MiB"), std::string::npos) << MaquinaTeste::mensagem();
}

// A procedure p(k) whose local set receives [k] on every call; the call
// with k = 7 also copies the local's handle into global 1, and the call with
// k = 9 into the heap block that global 0 points to. The main program calls
// it `chamadas` times.
std::string chamadasComConjuntoLocal(int32_t chamadas) {
    return R"(
PROGRAM 3 4000 inicio
p:
    NOME_FUNCAO 'P'
    FUNCTION 1 1000
    VAR 0 3; VAR 0 -1; VAL 1; CLONE 1; CONST 1; ASSIGN_SET
    VAR 0 -1; VAL 1; CONST 7; EQUAL; DO nao7
    VAR 1 4; VAR 0 3; VAL 1; ASSIGN 1
nao7:
    VAR 0 -1; VAL 1; CONST 9; EQUAL; DO nao9
    VAR 1 3; VAL 1; VAR 0 3; VAL 1; ASSIGN 1
nao9:
    ENDPROC 1
inicio:
    VAR 0 3; CONST 4; GETMEM
    VAR 0 5; CONST 1; ASSIGN 1
laco:
    VAR 0 5; VAL 1; CONST )" +
           std::to_string(chamadas) + R"(; LESSEQUAL; DO fim
    VAR 0 5; VAL 1; CALLFUNC 0 p
    VAR 0 5; INC 0; GOTO laco
fim:
    ENDPROG
)";
}

TEST(InstrucoesConjuntos, ValoresQueNenhumaCelulaAlcancaSaoReaproveitados) {
    // Each call leaves one value behind that nothing reaches: 50000 of them
    // (ten words each) would not fit in 1 MiB (262144 words).
    MaquinaTeste maquina;
    maquina.prepara(chamadasComConjuntoLocal(50000)).defineLimiteMemoria(1);
    maquina->executa();
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_LT(maquina->getConjuntos().quantidade(), 10000u) << "the store does not grow with the calls";
    // What a global and a heap block still hold survived every collection.
    EXPECT_EQ(maquina->leConjunto(maquina->getTamanhoCodigo() + 4), (ValorConjunto{7, 7}));
    EXPECT_EQ(maquina->leConjunto(maquina.global(0)), (ValorConjunto{9, 9}));
}

}  // namespace
}  // namespace tabulix::teste
