// The test build's check of the expression stack, when asked for: an
// instruction of the reference step that reads below the words the code
// pushed in its frame stops the run with an internal fault, and balanced
// code, calls included, runs as before.
#include "MaquinaTeste.h"

#include <string>

namespace tabulix::teste {
namespace {

// A procedure with one local; its body is `corpo`.
std::string comProcedimento(const std::string& corpo) {
    return R"(
PROGRAM 1 4000 inicio
proc:
    NOME_FUNCAO 'PROC'
    FUNCTION 1 1000
)" + corpo + R"(
    ENDPROC 1
inicio:
    CONST 7
    CALLFUNC 0 proc
    CONST 1; CONST 2; ADD; CONST 3; ADD
    VAR 0 3; CONST 4; ASSIGN 1
    HALT
)";
}

std::string executaNaReferencia(const std::string& codigo) {
    MaquinaTeste maquina;
    maquina.prepara(codigo).defineFormaExecucao(FormaExecucao::REFERENCIA);
#if TABULIX_VERIFICA_PILHA
    maquina->defineVerificacaoPilha(true);
#endif
    maquina->executa();
    return Interpretador::getErro() ? MaquinaTeste::mensagem() : std::string();
}

TEST(VerificacaoPilha, LeituraAbaixoDoQueFoiEmpilhado) {
#if !TABULIX_VERIFICA_PILHA
    GTEST_SKIP() << "só na compilação de testes";
#endif
    const struct {
        std::string codigo;
        const char* instrucao;
    } casos[] = {
        // What a type name as a value compiled to: the instruction alone.
        {programa(1, "ABS 1; HALT"), "ABS"},
        {programa(1, "CONST 2; SQR 2; HALT"), "SQR"},
        {programa(1, "CONST 1; CONST 2; WRITEFORMATREAL; HALT"), "WRITEFORMATREAL"},
        // A string's length with no characters under it.
        {programa(1, "CONST 3; LENGTH; HALT"), "LENGTH"},
        // Inside a procedure the argument and the locals are not the
        // expression stack.
        {comProcedimento("CONST 1; ADD"), "ADD"},
        {comProcedimento("VAR 0 3; VAL 1; LIBERAPOSICAOVETOR; LIBERAPOSICAOVETOR"), "LIBERAPOSICAOVETOR"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(executaNaReferencia(caso.codigo),
                  std::string(" => Erro de execução na linha 0...\n => Falha interna da máquina: ") + caso.instrucao +
                      " lê abaixo das palavras que o código empilhou")
            << caso.codigo;
    }
}

TEST(VerificacaoPilha, CodigoEquilibradoNaoEhAcusado) {
    EXPECT_EQ(executaNaReferencia(comProcedimento("CONST 1; CONST 2; ADD; LIBERAPOSICAOVETOR")), "");
    EXPECT_EQ(executaNaReferencia(programa(1, "STRING 'abc'; LENGTH; CONST 1; ADD; VAR 0 3; CONST 0; ASSIGN 1")),
              "");
}

}  // namespace
}  // namespace tabulix::teste
