// Dynamic-memory and pointer instructions of the machine.
#include "VerificacoesMaquina.h"

namespace tabulix::teste {
namespace {

// Globals 0 to 3 are p, q, r and the copy of p^[2]. p takes -2..-4 and q takes -5, so after
// dispose r gets -6, not the freed -2. With five globals the top is code size + 8.
TEST(MemoriaDinamicaInstrucoes, NovoPonteiroDaBlocosSeguidosQueNaoSeReaproveitam) {
    MaquinaTeste maquina;
    // p := new 3 words; q := new 1 word; p^[2] := 42; dispose(p); r := new 1 word.
    maquina.executa(programa(5, "VAR 0 3; NOVO_PONTEIRO 3; ASSIGN 1\n"
                                "VAR 0 4; NOVO_PONTEIRO 1; ASSIGN 1\n"
                                "VAR 0 3; VAL 1; FIELD 2; CONST 42; ASSIGN 1\n"
                                "VAR 0 6; VAR 0 3; VAL 1; FIELD 2; VAL 1; ASSIGN 1\n"
                                "VAR 0 3; VAL 1; DELETA_PONTEIRO\n"
                                "VAR 0 5; NOVO_PONTEIRO 1; ASSIGN 1"));
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(0), -2);
    EXPECT_EQ(maquina.global(1), -5);
    EXPECT_EQ(maquina.global(3), 42) << "the word written through the pointer";
    EXPECT_EQ(maquina.global(2), -6) << "addresses never go back";
    EXPECT_EQ(maquina.global(0), -2) << "dispose leaves the pointer as it was";
    EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 8);
}

// GETMEM gives bytes / 4 words, rounded down. 10 or 8 bytes take -2 and -3, so the next block
// starts at -4. 3 or 0 bytes make a zero-word block that still takes -2, so the next starts at -3.
TEST(MemoriaDinamicaInstrucoes, GetMemContaBytesQuatroPorPalavra) {
    const struct {
        int32_t bytes;
        int32_t proximo;  // the address the next allocation gets
    } casos[] = {{10, -4}, {8, -4}, {3, -3}, {0, -3}};
    for (const auto& caso : casos) {
        MaquinaTeste maquina;
        maquina.executa(programa(2, "VAR 0 3; CONST " + std::to_string(caso.bytes) + "; GETMEM\n" +
                                        "VAR 0 4; NOVO_PONTEIRO 1; ASSIGN 1"));
        ASSERT_FALSE(Interpretador::getErro()) << caso.bytes << ": " << MaquinaTeste::mensagem();
        EXPECT_EQ(maquina.global(0), -2) << caso.bytes;
        EXPECT_EQ(maquina.global(1), caso.proximo) << caso.bytes;
        EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 5) << caso.bytes;
    }
}

// FREEMEM is told 1000 bytes for an 8-byte block, and the block is freed all the same.
TEST(MemoriaDinamicaInstrucoes, FreeMemLiberaOBlocoApontadoPelaVariavel) {
    MaquinaTeste maquina;
    // p := GetMem 8 bytes; p^ := 7; freeMem(p, 1000).
    maquina.executa(programa(2, "VAR 0 3; CONST 8; GETMEM\n"
                                "VAR 0 3; VAL 1; CONST 7; ASSIGN 1\n"
                                "VAR 0 3; CONST 1000; FREEMEM"));
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(0), -2) << "the variable keeps its value";
    EXPECT_EQ(maquina->getMemoriaDinamica().palavrasEmUso(), 0) << "the block is gone";
}

// The first operand says whether the count comes from the stack (1) or is one (0), and the second
// is the element size in words. Heap pointers and nil move down: -2 plus 3 elements of 2 is -8.
// Others move up: 100 plus 2 elements of 3 is 106. INT32_MAX plus one wraps to INT32_MIN.
TEST(MemoriaDinamicaInstrucoes, PassosDePonteiroSeguemOSentidoDaMemoria) {
    const struct {
        int32_t ponteiro;
        const char* passo;
        int32_t esperado;
    } casos[] = {
        {-2, "INC_PONTEIRO 0 2", -4},
        {-4, "DEC_PONTEIRO 0 2", -2},
        {-2, "CONST 3; INC_PONTEIRO 1 2", -8},
        {100, "INC_PONTEIRO 0 2", 102},
        {100, "CONST 2; INC_PONTEIRO 1 3", 106},
        {10, "DEC_PONTEIRO 0 2", 8},
        {10, "CONST -1; DEC_PONTEIRO 1 2", 12},
        // nil moves as a heap pointer.
        {0, "INC_PONTEIRO 0 1", -1},
        {0, "DEC_PONTEIRO 0 1", 1},
        {2147483647, "INC_PONTEIRO 0 1", -2147483647 - 1},
    };
    for (const auto& caso : casos) {
        MaquinaTeste maquina;
        maquina.executa(programa(1, "VAR 0 3; CONST " + std::to_string(caso.ponteiro) + "; ASSIGN 1\nVAR 0 3; " +
                                        caso.passo));
        ASSERT_FALSE(Interpretador::getErro()) << caso.passo << ": " << MaquinaTeste::mensagem();
        EXPECT_EQ(maquina.global(0), caso.esperado) << caso.ponteiro << " " << caso.passo;
        // Only the one global remains, so the count word was popped as well.
        EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 4) << caso.passo;
    }
}

// Under a 1 MiB limit, a 2147483647-word block and a GETMEM of -4 bytes must both stop the run.
TEST(MemoriaDinamicaInstrucoes, BlocoAlemDoLimiteParaAExecucao) {
    const char* casos[] = {
        "VAR 0 3; falha: NOVO_PONTEIRO 2147483647; ASSIGN 1",
        // A negative size is a huge unsigned one.
        "VAR 0 3; CONST -4; falha: GETMEM",
    };
    for (const char* caso : casos) {
        MaquinaTeste maquina;
        maquina.prepara(programa(1, caso)).defineLimiteMemoria(1);
        maquina->executa();
        esperaErroEmFalha(maquina, 0,
                          " => Memória insuficiente: o programa ultrapassou o limite de 1 MiB de memória!", caso);
    }
}

// Through nil, a freed block, a block of no words or a pointer moved off
// its block, no word is read or written: the run stops at the access.
TEST(MemoriaDinamicaInstrucoes, AcessoSemBlocoParaAExecucao) {
    const std::string nil = " => Acesso à memória através de um ponteiro nil!";
    const std::string invalido =
        " => Acesso à memória dinâmica fora de um bloco alocado (ponteiro já liberado ou inválido)!";
    // Global 0 is nil in the first four cases. The rest point at a non-zero address with no live
    // word: -1, above the first address; a block freed by DELETA_PONTEIRO or by FREEMEM given size
    // 0; the zero-word block of a 3-byte GETMEM at -2, even with a block following at -3; and -2
    // moved to -4, past its 2-word block.
    const struct {
        const char* codigo;
        const std::string& mensagem;
    } casos[] = {
        {"VAR 0 4; VAR 0 3; VAL 1; falha: VAL 1; ASSIGN 1", nil},
        {"VAR 0 3; VAL 1; CONST 5; falha: ASSIGN 1", nil},
        {"VAR 0 3; VAL 1; CONST 1; INDEX 1 5; falha: CALCPOSVET 1 1", nil},
        {"VAR 0 3; VAL 1; falha: FIELD 1", nil},
        {"VAR 0 3; CONST -1; ASSIGN 1\nVAR 0 3; VAL 1; FIELD 1; falha: VAL 1", invalido},
        {"VAR 0 3; NOVO_PONTEIRO 2; ASSIGN 1\nVAR 0 3; VAL 1; DELETA_PONTEIRO\n"
         "VAR 0 3; VAL 1; falha: VAL 1",
         invalido},
        {"VAR 0 3; NOVO_PONTEIRO 2; ASSIGN 1\nVAR 0 3; CONST 0; FREEMEM\n"
         "VAR 0 3; VAL 1; CONST 1; falha: ASSIGN 1",
         invalido},
        {"VAR 0 3; CONST 3; GETMEM\nVAR 0 4; NOVO_PONTEIRO 1; ASSIGN 1\n"
         "VAR 0 3; VAL 1; CONST 1; falha: ASSIGN 1",
         invalido},
        {"VAR 0 3; NOVO_PONTEIRO 2; ASSIGN 1\nVAR 0 3; INC_PONTEIRO 0 2\n"
         "VAR 0 3; VAL 1; falha: VAL 1",
         invalido},
    };
    for (const auto& caso : casos) {
        MaquinaTeste maquina;
        maquina.executa(programa(2, caso.codigo));
        esperaErroEmFalha(maquina, 0, caso.mensagem, caso.codigo);
    }
}

}  // namespace
}  // namespace tabulix::teste
