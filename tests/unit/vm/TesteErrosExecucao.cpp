// Run-time errors: the exact framed text, the line of the last LINHA and the
// address of the failing instruction; invalid instructions; the memory cap.
#include "MaquinaTeste.h"

namespace tabulix::teste {
namespace {

struct CasoErro {
    const char* corpo;      // the program's body; the label "falha" marks the failing instruction
    const char* mensagem;   // UTF-8
};

TEST(ErrosExecucao, MensagemLinhaEEnderecoDaInstrucaoQueFalhou) {
    const CasoErro casos[] = {
        {"LINHA 7; CONST 1; CONST 0; falha: DIV", " => Erro de execução na linha 7...\n => Divisão por Zero!"},
        {"LINHA 8; CONST 1; CONST 0; falha: MOD", " => Erro de execução na linha 8...\n => Divisão por Zero!"},
        {"LINHA 9; CONST 11; falha: BETWEENENUM 1 10",
         " => Erro de execução na linha 9...\n => A variável deve receber um valor entre 1 e 10!"},
        {"LINHA 9; CONST -6; falha: BETWEENENUM -5 -1",
         " => Erro de execução na linha 9...\n => A variável deve receber um valor entre -5 e -1!"},
        {"LINHA 10; VAR 0 3; CONST 0; ASSIGN 1; VAR 0 3; falha: INS_BETWEEN_INTERVALO 1 3",
         " => Erro de execução na linha 10...\n => A variável deve receber um valor entre 1 e 3!"},
        // The message shows the index itself, not its distance from lo.
        {"LINHA 11; CONST 6; falha: INDEX 1 5", " => Erro de execução na linha 11...\n => A posição 6 está fora dos limites do vetor!"},
        {"LINHA 11; CONST -3; falha: INDEX 0 5", " => Erro de execução na linha 11...\n => A posição -3 está fora dos limites do vetor!"},
        {"LINHA 12; CONST 0; CONST 5; falha: INS_CALLFUNC_PONTEIRO 1",
         " => Erro de execução na linha 12...\n => A variável do tipo função guarda nil! "},
        // Before any LINHA the line is 0.
        {"CONST 1; CONST 0; falha: DIV", " => Erro de execução na linha 0...\n => Divisão por Zero!"},
        // The last LINHA executed counts.
        {"LINHA 3; LINHA 4; CONST 1; CONST 0; falha: DIV", " => Erro de execução na linha 4...\n => Divisão por Zero!"},
        // Codes without an instruction, and VALPTR, which has no handler.
        {"LINHA 2; falha: 150 0", " => Erro de execução na linha 2...\nInstrução inválida:150"},
        {"LINHA 2; falha: 151", " => Erro de execução na linha 2...\nInstrução inválida:151"},
        {"LINHA 2; falha: 246", " => Erro de execução na linha 2...\nInstrução inválida:246"},
        {"LINHA 2; falha: -1", " => Erro de execução na linha 2...\nInstrução inválida:-1"},
        {"LINHA 2; falha: 2147483647", " => Erro de execução na linha 2...\nInstrução inválida:2147483647"},
        // An address computed below word 0 of the static memory.
        {"LINHA 5; falha: VARPARAM 0 -100000",
         " => Erro de execução na linha 5...\n => Acesso a um endereço de memória inválido: -99990"},
        // The code words are read-only: a store through an address below
        // the first data word, by any instruction that writes through one.
        {"LINHA 6; CONST 2; CONST 999; falha: ASSIGN 1",
         " => Erro de execução na linha 6...\n => Acesso a um endereço de memória inválido: 2"},
        {"LINHA 6; CONST 1; CONST 7; CONST 8; falha: ASSIGN 2",
         " => Erro de execução na linha 6...\n => Acesso a um endereço de memória inválido: 1"},
        {"LINHA 6; CONST 4; falha: INC 0", " => Erro de execução na linha 6...\n => Acesso a um endereço de memória inválido: 4"},
        {"LINHA 6; CONST 4; STRING 'A'; falha: ASSIGNSTR 5",
         " => Erro de execução na linha 6...\n => Acesso a um endereço de memória inválido: 4"},
    };
    for (const CasoErro& caso : casos) {
        MaquinaTeste maquina;
        maquina.executa(programa(1, caso.corpo));
        EXPECT_TRUE(Interpretador::getErro()) << caso.corpo;
        EXPECT_FALSE(execucao.estadoExecucao.load()) << caso.corpo;
        EXPECT_EQ(MaquinaTeste::mensagem(), caso.mensagem) << caso.corpo;
        EXPECT_EQ(maquina->getPc(), maquina.endereco("falha")) << caso.corpo;
    }
}

TEST(ErrosExecucao, MemoriaAlemDoLimiteParaAExecucaoComMensagem) {
    const char* casos[] = {
        // Reading far above the top grows memory up to the word read.
        "LINHA 3; CONST 300000; falha: VAL 1",
        // A frame reserving more words than the cap.
        "LINHA 3; falha: GERAESPACONOVETOR 400000; CONST 1",
    };
    for (const char* corpo : casos) {
        MaquinaTeste maquina;
        maquina.prepara(programa(1, corpo));
        maquina->defineLimiteMemoria(1);
        maquina->executa();
        EXPECT_TRUE(Interpretador::getErro()) << corpo;
        EXPECT_EQ(MaquinaTeste::mensagem(),
                  " => Erro de execução na linha 3...\n => Memória insuficiente: o programa ultrapassou o limite de 1 "
                  "MiB de memória!")
            << corpo;
    }
}

// A stack that grows without end passes its part of the cap first, with its
// own message; the scope stack of a recursion counts against the cap as well.
TEST(ErrosExecucao, PilhaSemFimParaComEstouroDePilha) {
    const std::string casos[] = {
        "LINHA 3; falha: CONST 1; GOTO falha",
        // A procedure with a long name that calls itself for ever.
        "LINHA 3; CALLFUNC 0 proc; GOTO fim\nproc: NOME_FUNCAO '" + std::string(127, 'P') +
            "'; falha: CALLFUNC 1 proc; ENDPROC 0\nfim:",
    };
    for (const std::string& corpo : casos) {
        MaquinaTeste maquina;
        maquina.prepara(programa(1, corpo));
        maquina->defineLimiteMemoria(1);
        maquina->executa();
        EXPECT_TRUE(Interpretador::getErro()) << corpo;
        EXPECT_EQ(MaquinaTeste::mensagem(),
                  " => Erro de execução na linha 3...\n => Estouro de pilha: chamadas aninhadas demais (recursão sem "
                  "fim?)")
            << corpo;
        EXPECT_EQ(maquina->getPc(), maquina.endereco("falha")) << corpo;
        EXPECT_LE(int64_t{maquina->getSp()} - maquina->getTamanhoCodigo(), PALAVRAS_POR_MIB / DIVISOR_PILHA + 8)
            << corpo;
    }
}

TEST(ErrosExecucao, LerMuitoAcimaDoTopoDentroDoLimiteDaZero) {
    MaquinaTeste maquina;
    maquina.executa(programaExpressao("CONST 200000; VAL 1"));
    EXPECT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(0), 0);
}

TEST(ErrosExecucao, ComprimentoDeCadeiaImpossivelParaAExecucao) {
    // A string length word larger than the whole memory could hold.
    MaquinaTeste maquina;
    maquina.prepara(programa(1, "LINHA 4; CONST 2000000000; falha: FIXPARSTR 5"));
    maquina->defineLimiteMemoria(1);
    maquina->executa();
    EXPECT_EQ(MaquinaTeste::mensagem(),
              " => Erro de execução na linha 4...\n => Memória insuficiente: o programa ultrapassou o limite de 1 "
              "MiB de memória!");
    EXPECT_EQ(maquina->getPc(), maquina.endereco("falha"));
}

TEST(ErrosExecucao, AlocacaoDinamicaContaNoLimite) {
    MaquinaTeste maquina;
    maquina.prepara(programa(0, "HALT"));
    maquina->defineLimiteMemoria(1);
    EXPECT_EQ(maquina->alocaMemoriaDinamica(1000), -2);
    EXPECT_THROW(maquina->alocaMemoriaDinamica(300000), ExecaoInterpretador);
    EXPECT_NE(MaquinaTeste::mensagem().find("Memória insuficiente"), std::string::npos);
}

TEST(ErrosExecucao, UmaSegundaExecucaoComecaComOEstadoLimpo) {
    MaquinaTeste maquina;
    maquina.executa(programaExpressao("CONST 1; CONST 0; DIV"));
    ASSERT_TRUE(Interpretador::getErro());
    maquina.executa(programaExpressao("CONST 1"));
    EXPECT_FALSE(Interpretador::getErro());
    EXPECT_EQ(Interpretador::getMensagemErro(), "");
    EXPECT_EQ(maquina.global(0), 1);
}

}  // namespace
}  // namespace tabulix::teste
