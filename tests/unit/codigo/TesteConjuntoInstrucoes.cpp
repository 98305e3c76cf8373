// The instruction table and the test assembler that reads it.
#include "comum/ConjuntoInstrucoes.h"
#include "apoio/MontadorTeste.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tabulix {
namespace {

// One expected row of the instruction table: the code word, its mnemonic, and how many operand
// words follow the code.
struct CasoInstrucao {
    int32_t codigo;
    const char* mnemonico;
    int32_t operandos;
};

TEST(ConjuntoInstrucoes, CodigosMnemonicosEOperandos) {
    // The rows sample the whole range, from both ends, 0 and 245, to codes on either side of the
    // gap at 151, so a shifted or misnamed entry anywhere shows up.
    const CasoInstrucao casos[] = {
        {0, "ABS", 1},          {1, "ADD", 0},           {12, "INS_BETWEEN_INTERVALO", 2},
        {21, "CALLFUNC", 2},    {41, "DIFERENCA_SET", 0}, {45, "ENDFUNC", 3},
        {47, "ENDPROG", 0},     {64, "CONST", 1},        {118, "PROGRAM", 3},
        {127, "REALCONST", 2},  {137, "STR", 3},         {150, "VALPTR", 1},
        {152, "VALSTR", 0},     {161, "WRITEARQB", 3},   {169, "XOR", 0},
        {170, "ARC", 0},        {178, "DRAWPOLY", 1},    {242, "TEXTWIDTH", 0},
        {243, "INSTALLUSERFONT", 0}, {244, "HALT", 0}, {245, "INDEX_CADEIA", 2},
    };
    for (const CasoInstrucao& caso : casos) {
        const DadosInstrucao* dados = dadosInstrucao(caso.codigo);
        ASSERT_NE(dados, nullptr) << caso.codigo;
        EXPECT_STREQ(dados->mnemonico, caso.mnemonico);
        EXPECT_EQ(dados->operandos, caso.operandos) << caso.mnemonico;
        // The reverse lookup must give back the same code, so the two directions of the table
        // cannot drift apart.
        EXPECT_EQ(codigoDoMnemonico(caso.mnemonico), static_cast<CodigoInstrucao>(caso.codigo));
    }
}

TEST(ConjuntoInstrucoes, TodoCodigoDe0a245ExcetoO151TemUmaInstrucaoDeNomeUnico) {
    std::set<std::string> nomes;
    // The loop runs from -1 up to QUANTIDADE_CODIGOS_INSTRUCAO inclusive, so a code just below the
    // range and one at the count itself are probed too. Both must give null, as must 151.
    for (int32_t codigo = -1; codigo <= QUANTIDADE_CODIGOS_INSTRUCAO; ++codigo) {
        const DadosInstrucao* dados = dadosInstrucao(codigo);
        bool esperado = codigo >= 0 && codigo <= 245 && codigo != 151;
        ASSERT_EQ(dados != nullptr, esperado) << codigo;
        if (!dados) continue;
        // std::set::insert returns false in .second for a name already present, so a repeated
        // mnemonic fails here.
        EXPECT_TRUE(nomes.insert(dados->mnemonico).second) << dados->mnemonico;
        EXPECT_LE(dados->operandos, MAXIMO_OPERANDOS);
        EXPECT_EQ(codigoDoMnemonico(dados->mnemonico), static_cast<CodigoInstrucao>(codigo));
    }
    // The lookup matches case exactly: "add" is not found although ADD is in the table.
    EXPECT_FALSE(codigoDoMnemonico("add").has_value());
    EXPECT_FALSE(codigoDoMnemonico("NADA").has_value());
}

TEST(ConjuntoInstrucoes, SoNomeFuncaoEStringCarregamTexto) {
    for (int32_t codigo = 0; codigo < QUANTIDADE_CODIGOS_INSTRUCAO; ++codigo) {
        const DadosInstrucao* dados = dadosInstrucao(codigo);
        if (!dados) continue;
        // Only 105 (NOME_FUNCAO in the assembler cases below) and 138 (STRING) carry text after
        // their length word. Every other code must report NENHUM.
        TextoEmbutido esperado = codigo == 105   ? TextoEmbutido::NOME
                                 : codigo == 138 ? TextoEmbutido::CADEIA
                                                 : TextoEmbutido::NENHUM;
        EXPECT_EQ(dados->texto, esperado) << dados->mnemonico;
    }
}

TEST(ConjuntoInstrucoes, PalavrasDeUmaInstrucao) {
    // The layout is ADD at 0, then PROGRAM and its three operands at 1–4, then STRING at 5 with
    // length 3 and three characters at 6–9. NOME_FUNCAO sits at 10 with length -2, then the bare
    // word 151 at 12, then a STRING at 13 that is the last word.
    const std::vector<int32_t> codigo = {1, 118, 0, 4000, 9, 138, 3, 99, 98, 97, 105, -2, 151, 138};
    EXPECT_EQ(palavrasDaInstrucao(codigo, 0), 1);   // ADD
    EXPECT_EQ(palavrasDaInstrucao(codigo, 1), 4);   // PROGRAM
    EXPECT_EQ(palavrasDaInstrucao(codigo, 5), 5);   // STRING of 3 characters
    EXPECT_EQ(palavrasDaInstrucao(codigo, 10), 2);  // a negative length counts as none
    EXPECT_EQ(palavrasDaInstrucao(codigo, 12), 1);  // 151 is no instruction
    // The count does not stop at the vector's end: the STRING at 13 has no length word after it,
    // yet still counts as code plus length.
    EXPECT_EQ(palavrasDaInstrucao(codigo, 13), 2);  // cut short: length word missing
}

// A source text and the exact words the assembler must produce from it.
struct CasoMontagem {
    const char* texto;
    std::vector<int32_t> palavras;
};

TEST(MontadorTeste, MontaPelaTabela) {
    // The cases show the accepted syntax. ';' separates instructions on one line, parentheses and
    // commas are optional, a quoted single character becomes its code (65), and "//" or "#" start
    // a comment. STRING stores its length and then the characters last-first: 'abc' gives 99, 98,
    // 97. Inside quotes a doubled quote is one quote, and ';' and '#' are plain text. A bare
    // number is emitted as a raw word even when it is no instruction. Labels resolve forward and
    // back: laco is 2 and fim is 6.
    const CasoMontagem casos[] = {
        {"CONST 5\nWRITE 1\n", {64, 5, 159, 1}},
        {"const -7; add", {64, -7, 1}},
        {"VAR(0,3)\nPROGRAM(2,4000,0)", {153, 0, 3, 118, 2, 4000, 0}},
        {"CONST 'A' // comentário\n# só comentário\n\n", {64, 65}},
        {"STRING 'abc'", {138, 3, 99, 98, 97}},
        {"STRING 'a''b;#'", {138, 5, 35, 59, 98, 39, 97}},
        {"STRING ''", {138, 0}},
        {"STRING 2 98 97", {138, 2, 98, 97}},
        {"NOME_FUNCAO 'SOMA'", {105, 4, 83, 79, 77, 65}},
        {"REALCONST 1.0", {127, 0, 1072693248}},
        {"REALCONST 0 1", {127, 0, 1}},
        {"151\n999 1 -2", {151, 999, 1, -2}},
        {"inicio: CONST 1\nlaco:\nDO fim\nGOTO laco\nfim: ENDPROG", {64, 1, 44, 6, 70, 2, 47}},
    };
    // montarCodigo is the one-call form: it assembles the text and returns only the words.
    for (const CasoMontagem& caso : casos) EXPECT_EQ(montarCodigo(caso.texto), caso.palavras) << caso.texto;
}

TEST(MontadorTeste, EnderecoDosRotulos) {
    MontadorTeste montador;
    // GOTO fim fills words 0–1, so meio labels the ADD at 2 and fim the ENDPROG at 3.
    montador.montar("GOTO fim\nmeio: ADD\nfim: ENDPROG");
    EXPECT_EQ(montador.endereco("meio"), 2);
    EXPECT_EQ(montador.endereco("fim"), 3);
    // A label that was never defined is an assembly error, not a default address.
    EXPECT_THROW(montador.endereco("outro"), ErroMontagem);
}

TEST(MontadorTeste, RecusaTextoInvalido) {
    // Each text breaks one rule, in order. An unknown mnemonic, too many operands, a missing
    // operand, a value past int32, a non-numeric operand. An undefined label, a label defined
    // twice, a STRING count larger than its characters, an unclosed quote, two characters in a
    // character constant. Junk after a number, and a stray symbol.
    const char* invalidos[] = {
        "NADA 1",           "ADD 1",        "GOTO",        "CONST 2147483648", "CONST x1 y",
        "GOTO ausente",     "a: ADD\na: ADD", "STRING 3 1 2", "STRING 'abc",   "CONST 'ab'",
        "REALCONST 1.5x",   "CONST 1$",
    };
    for (const char* texto : invalidos) EXPECT_THROW(montarCodigo(texto), ErroMontagem) << texto;
}

TEST(MontadorTeste, ErroNomeiaALinha) {
    try {
        montarCodigo("ADD\nCONST\n");
        FAIL();
    } catch (const ErroMontagem& erro) {
        EXPECT_EQ(std::string(erro.what()), "linha 2: CONST espera 1 operando(s), recebeu 0");
    }
}

}  // namespace
}  // namespace tabulix
