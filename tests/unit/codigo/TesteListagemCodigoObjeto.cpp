// The object-code listing of hand-assembled code.
#include "compiler/ListagemCodigoObjeto.h"

#include "comum/ConjuntoInstrucoes.h"
#include "apoio/MontadorTeste.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// Assembles the text and lists the words, so cases read as source instead of raw numbers.
std::string listar(std::string_view programa) { return listarCodigoObjeto(montarCodigo(programa)); }

// Printed first, except when the code is empty or its first word is ENDPROG.
const std::string CABECALHO = "======CODIGO OBJETO======\n";

TEST(ListagemCodigoObjeto, ProgramaComCabecalhoEUmaLinhaPorInstrucao) {
    // Each line is "pv.<address> " then the instruction, and addresses advance by each
    // instruction's width. PROGRAM's four words put GOTO at 4, GOTO's two put LINHA at 6, and
    // LINHA's two put ENDPROG at 8.
    EXPECT_EQ(listar("PROGRAM 0 4000 4\nGOTO 8\nLINHA 1\nENDPROG"),
              CABECALHO + "pv.0 PROGRAM(0,4000,4)\npv.4 GOTO(8)\npv.6 LINHA(1)\npv.8 ENDPROG\n");
}

// Other zero-operand instructions list bare, but TEXTCOLOR, TEXTBACKGROUND and TRUNC carry "()".
// STRING lists its length, then the text in reading order, with a doubled quote shown single: "pé
// 'x'" is 6 characters. A second operand of 10 on READ, READARQ, READARQSTR and READSTR adds a "=>
// ponteiro" note, lowercase for READ only.
TEST(ListagemCodigoObjeto, TodasAsFormasDeOperandos) {
    // Non-ASCII text is stored as the console shows it (850: 0x82 is é) and
    // listed once translated to 1252 (0xE9), as the source had it.
    const char* programa =
        "PROGRAM(2,4000,-1)\n"
        "VAR(0,3)\n"
        "CONST -5\n"
        "ADD\n"
        "NOME_FUNCAO 'SOMA'\n"
        "STRING 'abc'\n"
        "STRING 'p\x82 ''x'''\n"
        "STRING ''\n"
        "TEXTCOLOR\nTEXTBACKGROUND\nTRUNC\n"
        "READ 9\nREAD 10\n"
        "READARQ 9 0\nREADARQ 10 0\n"
        "READARQSTR 255 9\nREADARQSTR 255 10\n"
        "READSTR 255 9\nREADSTR 255 10\n"
        "DIFERENCA_SET\n"
        "CONST 47\n"
        "ENDPROG\n"
        "ADD\n";
    // The listing stops at the first ENDPROG, so the ADD assembled after it never appears.
    EXPECT_EQ(listar(programa), CABECALHO +
                                    "pv.0 PROGRAM(2,4000,-1)\n"
                                    "pv.4 VAR(0,3)\n"
                                    "pv.7 CONST(-5)\n"
                                    "pv.9 ADD\n"
                                    "pv.10 NOME_FUNCAO('SOMA')\n"
                                    "pv.16 STRING(3,'abc')\n"
                                    "pv.21 STRING(6,'p\xE9 'x'')\n"
                                    "pv.29 STRING(0,'')\n"
                                    "pv.31 TEXTCOLOR()\n"
                                    "pv.32 TEXTBACKGROUND()\n"
                                    "pv.33 TRUNC()\n"
                                    "pv.34 READ(9)\n"
                                    "pv.36 READ(10) => ponteiro\n"
                                    "pv.38 READARQ(9,0) \n"
                                    "pv.41 READARQ(10,0) => PONTEIRO\n"
                                    "pv.44 READARQSTR(255,9)\n"
                                    "pv.47 READARQSTR(255,10) => PONTEIRO\n"
                                    "pv.50 READSTR(255,9) \n"
                                    "pv.53 READSTR(255,10) => PONTEIRO\n"
                                    "pv.56 DIFERENCA_SET\n"
                                    "pv.57 CONST(47)\n"
                                    "pv.59 ENDPROG\n");
}

TEST(ListagemCodigoObjeto, CodigoVazioOuComecandoEmEndprogNaoTemCabecalho) {
    // Empty code and code opening with ENDPROG both give a single ENDPROG line at 0 and no header.
    // Anything after that ENDPROG is ignored.
    EXPECT_EQ(listarCodigoObjeto({}), "pv.0 ENDPROG\n");
    EXPECT_EQ(listar("ENDPROG\nADD"), "pv.0 ENDPROG\n");
}

TEST(ListagemCodigoObjeto, CodigoSemEndprogVaiAteOFim) {
    // Without ENDPROG, one is listed at the address just past the last word. VAR ends at word 4,
    // so it appears at 5.
    EXPECT_EQ(listar("LINHA 3\nVAR 0 3"), CABECALHO + "pv.0 LINHA(3)\npv.2 VAR(0,3)\npv.5 ENDPROG\n");
}

TEST(ListagemCodigoObjeto, CodigoNaoReconhecidoEncerraAListagem) {
    struct Caso {
        const char* programa;
        std::string listagem;
    };
    // An unknown code is listed by number, whether it is the gap 151, 246 past the table, or -1.
    // An ENDPROG line then follows at the next address, and the words after the unknown code are
    // not listed.
    const Caso casos[] = {
        {"ADD\n151\nADD\nENDPROG", CABECALHO + "pv.0 ADD\npv.1 --INSTRUCAO NAO RECONHECIDA:151\npv.2 ENDPROG\n"},
        {"246 1 1", CABECALHO + "pv.0 --INSTRUCAO NAO RECONHECIDA:246\npv.1 ENDPROG\n"},
        {"CONST 1\n-1", CABECALHO + "pv.0 CONST(1)\npv.2 --INSTRUCAO NAO RECONHECIDA:-1\npv.3 ENDPROG\n"},
    };
    for (const Caso& caso : casos) EXPECT_EQ(listar(caso.programa), caso.listagem) << caso.programa;
}

TEST(ListagemCodigoObjeto, InstrucaoCortadaNoFimLeZeros) {
    // Missing operands read as zero and still count toward the width. CALLFUNC at 0 with its two
    // operands puts ENDPROG at 3. The STRING claiming 4 characters shows only the 'a' present, yet
    // ENDPROG appears at 2+4=6.
    EXPECT_EQ(listarCodigoObjeto({21, 2}), CABECALHO + "pv.0 CALLFUNC(2,0)\npv.3 ENDPROG\n");
    EXPECT_EQ(listarCodigoObjeto({138, 4, 97}), CABECALHO + "pv.0 STRING(4,'a')\npv.6 ENDPROG\n");
}

TEST(ListagemCodigoObjeto, CadaInstrucaoDaTabelaELista) {
    for (int32_t codigo = 0; codigo < QUANTIDADE_CODIGOS_INSTRUCAO; ++codigo) {
        const DadosInstrucao* dados = dadosInstrucao(codigo);
        if (!dados || codigo == paraPalavra(CodigoInstrucao::ENDPROG)) continue;
        // Every code but ENDPROG, given zero operands, must list its mnemonic right after the
        // header.
        std::vector<int32_t> palavras = {codigo};
        for (int32_t i = 0; i < dados->operandos; ++i) palavras.push_back(0);
        size_t fim = palavras.size();
        palavras.push_back(paraPalavra(CodigoInstrucao::ENDPROG));
        std::string listagem = listarCodigoObjeto(palavras);
        EXPECT_EQ(listagem.rfind(CABECALHO + "pv.0 " + dados->mnemonico, 0), 0u) << listagem;
        // The ENDPROG placed right after the operands must appear at exactly that address, so the
        // listing steps over each instruction by its table width.
        EXPECT_NE(listagem.find("\npv." + std::to_string(fim) + " ENDPROG\n"), std::string::npos) << listagem;
    }
}

}  // namespace
}  // namespace tabulix
