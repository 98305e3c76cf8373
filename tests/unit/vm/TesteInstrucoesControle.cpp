// Control, call and data-movement instructions: frames, static links, the
// scope stack, jumps, addressing, and values of one or many words.
#include "MaquinaTeste.h"

#include "comum/Conversoes.h"

namespace tabulix::teste {
namespace {

// The main frame starts at the code size. It holds three frame words at offsets 0 to 2 and then
// the two globals at offsets 3 and 4, so SP is left on the last global at base + 5. Every word
// from offset 0 to 5 reads as zero.
TEST(InstrucoesControle, ProgramReservaEZeraAsGlobais) {
    MaquinaTeste maquina;
    maquina.executa("PROGRAM 2 4000 inicio\ninicio: HALT");
    const int32_t base = maquina->getTamanhoCodigo();
    EXPECT_EQ(maquina->getFp(), base);
    EXPECT_EQ(maquina->getSp(), base + 2 + 3);
    for (int32_t i = 0; i <= 5; ++i) EXPECT_EQ(maquina->leMemoria(base, i), 0);
}

// sum(a, b: integer): integer, a top-level function called from the main program.
constexpr const char* FUNCAO_SOMA = R"(
PROGRAM 1 4000 inicio
soma:
    NOME_FUNCAO 'SOMA'
    FUNCTION 1 1000
    VAR 0 3
    VAR 0 -2; VAL 1
    VAR 0 -1; VAL 1
    ADD
    ASSIGN 1
    ENDFUNC 2 1 0
inicio:
    VAR 0 3
    CONST 20
    CONST 22
    CALLFUNC 0 soma
    ASSIGN 1
    ENDPROG
)";

// After ENDFUNC and ENDPROG the frame pointer is back at the main frame and SP is back at base + 4
// (three frame words plus one global). This shows that the result address and both arguments were
// removed. The scope stack holds only the main program again.
TEST(InstrucoesControle, ChamadaDeFuncaoComArgumentosEResultado) {
    MaquinaTeste maquina;
    maquina.executa(FUNCAO_SOMA);
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(0), 42);
    EXPECT_EQ(maquina->getFp(), maquina->getTamanhoCodigo());
    EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 4);
    EXPECT_EQ(maquina->getEscopos().tamanho(), 1u);
}

// Putting HALT in place of ADD stops the machine inside SOMA, so the live frame and scope stack
// can be checked.
TEST(InstrucoesControle, QuadroDaChamadaEEscopoDoSubprograma) {
    MaquinaTeste maquina;
    std::string codigo = FUNCAO_SOMA;
    codigo.replace(codigo.find("ADD"), 3, "HALT");
    maquina.executa(codigo);
    const int32_t base = maquina->getTamanhoCodigo();
    const int32_t quadro = maquina->getFp();
    // The two arguments, then static link, dynamic link and return address.
    EXPECT_EQ(quadro, base + 4 + 2 + 1 + 1);
    EXPECT_EQ(maquina->leMemoria(quadro, -2), 20);
    EXPECT_EQ(maquina->leMemoria(quadro, -1), 22);
    // The static link and the dynamic link both point at the main frame, because SOMA is top-level
    // and is called from the main program.
    EXPECT_EQ(maquina->leMemoria(quadro, 0), base);
    EXPECT_EQ(maquina->leMemoria(quadro, 1), base);
    // The return address is the word after CALLFUNC. VAR 0 3 takes 3 words, each CONST takes 2,
    // and CALLFUNC 0 soma takes 3, so it is inicio + 10.
    EXPECT_EQ(maquina->leMemoria(quadro, 2), maquina.endereco("inicio") + 3 + 2 + 2 + 3);
    const PilhaEscopo& escopos = maquina->getEscopos();
    ASSERT_EQ(escopos.tamanho(), 2u);
    // Index 0 is the top of the scope stack, which is the called function. The main program lies
    // below it.
    EXPECT_EQ(escopos.nome(0), "SOMA");
    EXPECT_EQ(escopos.base(0), quadro);
    EXPECT_EQ(escopos.nome(1), "PROGRAM");
    EXPECT_EQ(escopos.base(1), base);
}

TEST(InstrucoesControle, RecursaoComEncadeamentoEstatico) {
    // fat(n) = if n <= 1 then 1 else n * fat(n - 1), top-level, so it calls
    // itself with the level difference 1.
    MaquinaTeste maquina;
    maquina.executa(R"(
PROGRAM 1 4000 inicio
fat:
    NOME_FUNCAO 'FAT'
    FUNCTION 1 1000
    VAR 0 -1; VAL 1; CONST 1; LESSEQUAL
    DO senao
    VAR 0 3; CONST 1; ASSIGN 1
    GOTO fim
senao:
    VAR 0 3
    VAR 0 -1; VAL 1
    VAR 0 -1; VAL 1; CONST 1; SUBTRACT
    CALLFUNC 1 fat
    MULTIPLY
    ASSIGN 1
fim:
    ENDFUNC 1 1 0
inicio:
    VAR 0 3; CONST 10; CALLFUNC 0 fat; ASSIGN 1
    ENDPROG
)");
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    // 10! = 3628800. Returning to one scope shows that each of the ten nested calls popped its own
    // scope.
    EXPECT_EQ(maquina.global(0), 3628800);
    EXPECT_EQ(maquina->getEscopos().tamanho(), 1u);
}

TEST(InstrucoesControle, ProcedimentoAninhadoAlcancaAsVariaveisDoQueOContem) {
    // procedure externo; var x; procedure interno; begin x := x + 5 end;
    // begin x := 1; interno; g := x end;
    MaquinaTeste maquina;
    maquina.executa(R"(
PROGRAM 1 4000 inicio
interno:
    NOME_FUNCAO 'INTERNO'
    FUNCTION 0 1000
    VAR 1 3; VAR 1 3; VAL 1; CONST 5; ADD; ASSIGN 1
    ENDPROC 0
externo:
    NOME_FUNCAO 'EXTERNO'
    FUNCTION 1 1000
    VAR 0 3; CONST 1; ASSIGN 1
    CALLFUNC 0 interno
    VAR 1 3; VAR 0 3; VAL 1; ASSIGN 1
    ENDPROC 0
inicio:
    CALLFUNC 0 externo
    ENDPROG
)");
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    // Inside EXTERNO, x is set to 1. INTERNO reaches it through VAR 1 3 (one static link up) and
    // adds 5. EXTERNO then copies 6 into global 0 through its own VAR 1 3.
    EXPECT_EQ(maquina.global(0), 6);
    // SP is back at base + 4, which is the main frame plus its one global, after two nested
    // procedure calls.
    EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 4);
}

TEST(InstrucoesControle, ProcedimentoComParametroPorReferencia) {
    // procedure dobra(var v: integer); begin v := v * 2 end;
    MaquinaTeste maquina;
    maquina.executa(R"(
PROGRAM 1 4000 inicio
dobra:
    NOME_FUNCAO 'DOBRA'
    FUNCTION 0 1000
    VARPARAM 0 -1; VARPARAM 0 -1; VAL 1; CONST 2; MULTIPLY; ASSIGN 1
    ENDPROC 1
inicio:
    VAR 0 3; CONST 21; ASSIGN 1
    VAR 0 3; CALLFUNC 0 dobra
    ENDPROG
)");
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    // Inside DOBRA, VARPARAM 0 -1 goes through the address passed as the argument. Global 0 goes
    // from 21 to 42.
    EXPECT_EQ(maquina.global(0), 42);
}

// The procedural value of a top-level function that reads global 0 and adds
// its argument, called through INS_CALLFUNC_PONTEIRO from the given depth.
std::string chamadaPorPonteiro(int profundidade) {
    // ALVO stores global 0 + its argument into its result. CHAMA stores that result into global 1.
    // With global 0 set to 100 and the argument 5, global 1 must be 105 at every depth.
    std::string codigo = R"(
PROGRAM 2 4000 inicio
alvo:
    NOME_FUNCAO 'ALVO'
    FUNCTION 1 1000
    VAR 0 3; VAR 1 3; VAL 1; VAR 0 -1; VAL 1; ADD; ASSIGN 1
    ENDFUNC 1 1 0
chama:
    NOME_FUNCAO 'CHAMA'
    FUNCTION 0 1000
    VAR 1 4; CONST alvo; CONST 5; INS_CALLFUNC_PONTEIRO 1; ASSIGN 1
    ENDPROC 0
)";
    // Top-level procedures nesting the call one level deeper each.
    std::string anterior = "chama";
    // For depth 3 the chain is inicio → nivel2 → nivel1 → chama. Each level is top-level, so the
    // calls use level difference 1. Depth 1 adds no levels, and inicio calls chama directly.
    for (int nivel = 1; nivel < profundidade; ++nivel) {
        const std::string nome = "nivel" + std::to_string(nivel);
        codigo += nome + ":\n    NOME_FUNCAO 'N" + std::to_string(nivel) + "'\n    FUNCTION 0 1000\n    CALLFUNC 1 " +
                  anterior + "\n    ENDPROC 0\n";
        anterior = nome;
    }
    codigo += "inicio:\n    VAR 0 3; CONST 100; ASSIGN 1\n    CALLFUNC 0 " + anterior + "\n    ENDPROG\n";
    return codigo;
}

TEST(InstrucoesControle, ChamadaPorVariavelProceduralLigaOAlvoAoQuadroPrincipal) {
    for (int profundidade : {1, 2, 3, 5}) {
        MaquinaTeste maquina;
        maquina.executa(chamadaPorPonteiro(profundidade));
        ASSERT_FALSE(Interpretador::getErro()) << profundidade << ": " << MaquinaTeste::mensagem();
        // ALVO reads global 0 with VAR 1 3 however deep the call chain is. That is only correct if
        // its static link is the main frame and not the caller's frame.
        EXPECT_EQ(maquina.global(1), 105) << "profundidade " << profundidade;
        EXPECT_EQ(maquina->getEscopos().tamanho(), 1u);
    }
}

TEST(InstrucoesControle, ChamadaPorVariavelProceduralNoProgramaPrincipal) {
    MaquinaTeste maquina;
    maquina.executa(R"(
PROGRAM 1 4000 inicio
alvo:
    NOME_FUNCAO 'ALVO'
    FUNCTION 1 1000
    VAR 0 3; VAR 0 -2; VAL 1; VAR 0 -1; VAL 1; SUBTRACT; ASSIGN 1
    ENDFUNC 2 1 0
inicio:
    VAR 0 3; CONST alvo; CONST 50; CONST 8; INS_CALLFUNC_PONTEIRO 2; ASSIGN 1
    ENDPROG
)");
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    // The two arguments are 50 and 8, and ALVO subtracts the second from the first, giving 42. SP
    // ends at base + 4, so the procedural value and both arguments were all removed.
    EXPECT_EQ(maquina.global(0), 42);
    EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 4);
}

TEST(InstrucoesControle, FuncaoDeCadeiaDevolveACadeiaNaPilha) {
    // The result variable (capacity 4) holds 'ab' followed by character 200.
    MaquinaTeste maquina;
    maquina.executa(R"(
PROGRAM 0 4000 inicio
texto:
    NOME_FUNCAO 'TEXTO'
    FUNCTION 4 1000
    VAR 0 3; CONST 3; CONST 'a'; CONST 'b'; CONST 200; ASSIGN 4
    ENDFUNC 0 0 1
inicio:
    CALLFUNC 0 texto
    HALT
)");
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    const int32_t topo = maquina->getSp();
    // The main frame has no globals, so it ends at base + 3. The whole 4-word result variable
    // (length word plus three characters) is left above it.
    EXPECT_EQ(topo, maquina->getTamanhoCodigo() + 3 + 4);
    EXPECT_EQ(maquina->desempilhaString(), "ab\xC8");
}

TEST(InstrucoesControle, FimDeFuncaoSemPalavrasDeResultadoNaoEmpilhaNada) {
    MaquinaTeste maquina;
    maquina.executa(R"(
PROGRAM 0 4000 inicio
f:
    NOME_FUNCAO 'F'
    FUNCTION 1 1000
    ENDFUNC 1 0 0
inicio:
    CONST 7
    CALLFUNC 0 f
    HALT
)");
    // The argument 7 is removed with the frame and no result word is pushed, so SP is back at the
    // main frame's top.
    EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 3);
}

TEST(InstrucoesControle, DoSegueApenasComUmEDesempilhaEmAmbosOsCasos) {
    const struct {
        int32_t condicao;
        int32_t esperado;
    } casos[] = {{1, 1}, {0, 2}, {2, 2}, {-1, 2}};
    for (const auto& caso : casos) {
        MaquinaTeste maquina;
        maquina.executa(programa(1, "CONST " + std::to_string(caso.condicao) +
                                        "; DO pula; VAR 0 3; CONST 1; ASSIGN 1; GOTO fim; pula: VAR 0 3; CONST 2; "
                                        "ASSIGN 1; fim: LINHA 1"));
        EXPECT_EQ(maquina.global(0), caso.esperado) << caso.condicao;
        // SP equals base + 4 in every case, which shows that DO pops the condition whether or not
        // it jumps.
        EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 4) << caso.condicao;
    }
}

// Each case holds a code fragment and the exact words it must leave on the stack.
struct CasoPilha {
    const char* codigo;
    std::vector<int32_t> pilha;  // the words above the main frame after the code, deepest first
};

TEST(InstrucoesControle, MovimentoDePalavrasNaPilha) {
    // FIELD adds its offset to a positive address and subtracts it from a negative one: 5 + 3 = 8,
    // and -2 gives -5. INDEX lo hi leaves the value minus lo and then the count hi - lo + 1. For
    // example, -2 with INDEX -2 2 leaves 0 and 5.
    const CasoPilha casos[] = {
        {"CONST 7; CLONE 1", {7, 7}},
        {"CONST 7; CLONE 2", {7, 7, 7}},
        {"CONST 7; CLONE 0", {7}},
        {"CONST 5; FIELD 3", {8}},
        {"CONST -2; FIELD 3", {-5}},
        {"CONST 1; INDEX 1 5", {0, 5}},
        {"CONST 5; INDEX 1 5", {4, 5}},
        {"CONST -2; INDEX -2 2", {0, 5}},
        // One dimension: the count is not used.
        {"CONST 100; CONST 3; INDEX 1 5; CALCPOSVET 1 2", {104}},
        // array[1..3, 1..4] of 2-word elements, element [2, 3]: (1 * 4 + 2) * 2.
        {"CONST 100; CONST 2; INDEX 1 3; CONST 3; INDEX 1 4; CALCPOSVET 2 2", {112}},
        {"CONST -100; CONST 2; INDEX 1 3; CONST 3; INDEX 1 4; CALCPOSVET 2 2", {-112}},
        // array[0..1, 0..2, 0..3] of integer, element [1, 2, 3]: 1*12 + 2*4 + 3.
        {"CONST 100; CONST 1; INDEX 0 1; CONST 2; INDEX 0 2; CONST 3; INDEX 0 3; CALCPOSVET 3 1", {123}},
        {"CONST 1; CONST 2; CONST 3; LIMPAPILHA 2", {1}},
        {"CONST 1; CONST 2; LIBERAPOSICAOVETOR", {1}},
        // The string 'abc': 'c', 'b', 'a', 3; made a 5-word variable: 3, 'a', 'b', 'c', and one word left over.
        {"CONST 'c'; CONST 'b'; CONST 'a'; CONST 3; FIXPARSTR 5", {3, 'a', 'b', 'c', 0}},
        // A string longer than the variable holds keeps what fits.
        {"CONST 'f'; CONST 'e'; CONST 'd'; CONST 'c'; CONST 'b'; CONST 'a'; CONST 6; FIXPARSTR 4", {3, 'a', 'b', 'c'}},
        {"CONST 0; FIXPARSTR 2", {0, 0}},
    };
    for (const CasoPilha& caso : casos) {
        MaquinaTeste maquina;
        maquina.executa(programa(0, std::string(caso.codigo) + "; HALT"));
        ASSERT_FALSE(Interpretador::getErro()) << caso.codigo << ": " << MaquinaTeste::mensagem();
        // The main frame has no globals here, so the first pushed word is at base + 1.
        const int32_t base = maquina->getTamanhoCodigo() + 3;
        ASSERT_EQ(maquina->getSp() - base, static_cast<int32_t>(caso.pilha.size())) << caso.codigo;
        for (size_t i = 0; i < caso.pilha.size(); ++i) {
            EXPECT_EQ(maquina->leMemoriaSemDeslocamento(base + 1 + static_cast<int32_t>(i)), caso.pilha[i])
                << caso.codigo << " palavra " << i;
        }
    }
}

TEST(InstrucoesControle, VarRetFuncaoEmpilhaOEnderecoDasPalavrasDoTopo) {
    MaquinaTeste maquina;
    maquina.executa(programa(0, "CONST 1; CONST 2; VAR_RET_FUNCAO 2; HALT"));
    const int32_t base = maquina->getTamanhoCodigo() + 3;
    EXPECT_EQ(maquina->getSp(), base + 3);
    // VAR_RET_FUNCAO 2 pushes the address of the deeper of the two top words, base + 1, on top of
    // them, so SP ends at base + 3.
    EXPECT_EQ(maquina->leMemoriaSemDeslocamento(base + 3), base + 1);
}

TEST(InstrucoesControle, GeraEspacoNoVetorMantemOQueAMemoriaGuarda) {
    MaquinaTeste maquina;
    maquina.executa(programa(0, "CONST 1; CONST 2; CONST 3; LIMPAPILHA 3; GERAESPACONOVETOR 2; HALT"));
    const int32_t base = maquina->getTamanhoCodigo() + 3;
    // GERAESPACONOVETOR 2 raises SP by two without writing, so the 1 and 2 dropped by LIMPAPILHA
    // show through again.
    EXPECT_EQ(maquina->getSp(), base + 2);
    EXPECT_EQ(maquina->leMemoriaSemDeslocamento(base + 1), 1);
    EXPECT_EQ(maquina->leMemoriaSemDeslocamento(base + 2), 2);
}

TEST(InstrucoesControle, RealGuardadoComAssignELidoComVal) {
    int32_t metades[2];
    separaReal(2.5, metades);
    MaquinaTeste maquina;
    // The halves are pushed high half (metades[1]) first. The code then copies the 2-word value
    // from global 0 to global 2 with VAL 2 and ASSIGN 2.
    maquina.executa(programa(4, "VAR 0 3; CONST " + std::to_string(metades[1]) + "; CONST " + std::to_string(metades[0]) +
                                    "; ASSIGN 2; VAR 0 5; VAR 0 3; VAL 2; ASSIGN 2"));
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    // In a variable: the high half first.
    EXPECT_EQ(maquina.global(0), metades[1]);
    EXPECT_EQ(maquina.global(1), metades[0]);
    // The copy keeps the same word order as the original.
    EXPECT_EQ(maquina.global(2), metades[1]);
    EXPECT_EQ(maquina.global(3), metades[0]);
}

TEST(InstrucoesControle, ValstrEmpilhaACadeiaDeUmaVariavel) {
    MaquinaTeste maquina;
    maquina.executa(programa(4, "VAR 0 3; CONST 3; CONST 'x'; CONST 'y'; CONST 456; ASSIGN 4; VAR 0 3; VALSTR; HALT"));
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    // Character words are taken modulo 256 (456 is character 200).
    EXPECT_EQ(maquina->desempilhaString(), "xy\xC8");
    // VALSTR pushes all 4 words of the variable, so SP is base + 3 + 4 above the global-free main
    // frame.
    EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 3 + 4);
}

TEST(InstrucoesControle, ValEAssignNaMemoriaDinamica) {
    MaquinaTeste maquina;
    maquina.prepara(programa(3, "VAR 0 3; CONST -2; VAL 3; ASSIGN 3; CONST -2; CONST 70; CONST 80; ASSIGN 2"));
    // The 3-word heap block comes back at address -2. The test writes 10, 11 and 12 to it before
    // running.
    ASSERT_EQ(maquina->alocaMemoriaDinamica(3), -2);
    for (int32_t k = 0; k < 3; ++k) maquina->escreveMemoria(-2, k, 10 + k);
    maquina->executa();
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    // VAL 3 from heap address -2 followed by ASSIGN 3 into global 0 keeps word order: 10, 11, 12.
    EXPECT_EQ(maquina.global(0), 10);
    EXPECT_EQ(maquina.global(1), 11);
    EXPECT_EQ(maquina.global(2), 12);
    // Word k of a heap value lies at A - k.
    EXPECT_EQ(maquina->leMemoria(-2, 0), 70);
    EXPECT_EQ(maquina->leMemoriaSemDeslocamento(-3), 80);
}

}  // namespace
}  // namespace tabulix::teste
