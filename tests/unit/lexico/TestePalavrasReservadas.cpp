// The reserved-word table: every row's kind and attribute, whatever the case
// the word is written in, and nothing else reserved.
#include "compiler/AnalisadorLexico.h"
#include "comum/Conversoes.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Token.h"

#include <gtest/gtest.h>

#include <string>

namespace tabulix {
namespace {

// One row of the vocabulary: chave is the uppercase lexeme, tipo is the token kind, and atributo
// tells apart words of the same kind. For example, every relational operator has tipo 19, with
// attributes 1..6 and 17 for IN.
struct Linha {
    const char* chave;
    int32_t tipo;
    int32_t atributo;
};

// The language's vocabulary, as the parse tables and the walker number it.
const Linha linhas[] = {
    {"=", 19, 1},       {"<", 19, 2},          {">", 19, 3},        {"<>", 19, 4},         {">=", 19, 5},
    {"<=", 19, 6},      {"IN", 19, 17},        {"+", 47, 7},        {"-", 47, 8},          {"OR", 47, 9},
    {"XOR", 47, 10},    {"NOT", 47, 16},       {"*", 48, 11},       {"/", 48, 12},         {"DIV", 48, 13},
    {"MOD", 48, 14},    {"AND", 48, 15},       {"SHL", 48, 18},     {"SHR", 48, 19},       {"INTEGER", 31, 1},
    {"CHAR", 31, 2},    {"BOOLEAN", 31, 3},    {"REAL", 31, 4},     {"STRING", 31, 5},     {"TEXT", 31, 6},
    {"BYTE", 31, 7},    {"SHORTINT", 31, 8},   {"WORD", 31, 9},     {"LONGINT", 31, 10},   {"TO", 44, 1},
    {"DOWNTO", 44, 2},  {"TRUE", 52, 1},       {"FALSE", 52, 0},    {".", 1, 0},           {"UNIT", 2, 0},
    {";", 4, 0},        {"INTERFACE", 5, 0},   {"IMPLEMENTATION", 6, 0},                   {"END", 7, 0},
    {"PROGRAM", 8, 0},  {"(", 9, 0},           {")", 10, 0},        {"USES", 11, 0},       {"LABEL", 12, 0},
    {"CONST", 13, 0},   {"TYPE", 14, 0},       {"VAR", 15, 0},      {",", 16, 0},          {":", 18, 0},
    {"^", 20, 0},       {"ARRAY", 21, 0},      {"[", 22, 0},        {"]", 23, 0},          {"OF", 24, 0},
    {"RECORD", 25, 0},  {"..", 26, 0},         {"FILE", 27, 0},     {"SET", 28, 0},        {"FUNCTION", 29, 0},
    {"PROCEDURE", 30, 0}, {"FORWARD", 32, 0},  {"BEGIN", 33, 0},    {":=", 34, 0},         {"IF", 35, 0},
    {"THEN", 36, 0},    {"ELSE", 37, 0},       {"CASE", 38, 0},     {"WHILE", 39, 0},      {"DO", 40, 0},
    {"REPEAT", 41, 0},  {"UNTIL", 42, 0},      {"FOR", 43, 0},      {"WITH", 45, 0},       {"GOTO", 46, 0},
    {"@", 49, 0},       {"NIL", 53, 0},
};

// The table must have 76 rows. ASSERT stops at the first word that is not reserved, because its
// token would then be the invalid one and every later check on it would be meaningless.
TEST(PalavrasReservadas, CadaLinhaDaTabela) {
    EXPECT_EQ(std::size(linhas), 76u);
    for (const Linha& linha : linhas) {
        ASSERT_TRUE(ehPalavraReservada(linha.chave)) << linha.chave;
        const Token token = obtemPalavraReservada(linha.chave);
        EXPECT_EQ(token.getTipo(), linha.tipo) << linha.chave;
        EXPECT_EQ(token.getLexema(), linha.chave);
        EXPECT_EQ(token.getAtributo(), linha.atributo) << linha.chave;
        // atributo2 is 0 for every reserved word.
        EXPECT_EQ(token.getAtributo2(), 0) << linha.chave;
    }
}

TEST(PalavrasReservadas, OLexicoReconheceCadaUmaEmQualquerCaixa) {
    for (const Linha& linha : linhas) {
        // Each word is tried as listed and in lowercase. Symbols such as "<>" come out unchanged
        // in both.
        for (const std::string& escrita : {std::string(linha.chave), paraMinusculas(linha.chave)}) {
            TabelaSimbolos tabela;
            AnalisadorLexico lexico(escrita, &tabela);
            EXPECT_EQ(lexico.proximoToken(), obtemPalavraReservada(linha.chave)) << escrita;
            EXPECT_EQ(lexico.proximoToken().getCategoria(), CategoriaToken::FimTexto) << escrita;
            // Reserved words must not be entered into the symbol table.
            EXPECT_EQ(tabela.tamanho(), 0) << escrita;
        }
    }
}

TEST(PalavrasReservadas, NomesPredefinidosNaoSaoReservados) {
    // The lookup itself only matches the exact uppercase key: "Begin" and "begin" fail here, so
    // the any-case recognition checked above happens in the scanner, not in ehPalavraReservada.
    // The empty string is not reserved.
    for (const char* nome : {"WRITELN", "MAXINT", "READ", "Begin", "begin", "", "EXIT", "ELSEIF", "<<", "=="}) {
        EXPECT_FALSE(ehPalavraReservada(nome)) << nome;
    }
    // Near misses: a word's prefix or extension, a difference past the
    // eighth letter, the longest word grown by one, a symbol pair reversed.
    for (const char* nome : {"INTEGERS", "BEGI", "E", "ENDX", "INTERFACX", "IMPLEMENTATIOM", "IMPLEMENTATIONS",
                             "PROCEDURES", "SHORTINTX", "=<", ":.", "..."}) {
        EXPECT_FALSE(ehPalavraReservada(nome)) << nome;
    }
    // The four-character string with a trailing NUL must not match END, so the lookup uses the
    // whole std::string and not just the C string up to the NUL.
    EXPECT_FALSE(ehPalavraReservada(std::string("END\0", 4)));
    // A word that is not reserved yields the invalid token.
    EXPECT_EQ(obtemPalavraReservada("WRITELN"), criaTokenInvalido());
}

TEST(PalavrasReservadas, FabricasDeToken) {
    const Token invalido = criaTokenInvalido();
    EXPECT_EQ(invalido.getTipo(), -1);
    EXPECT_EQ(invalido.getLexema(), "");
    EXPECT_EQ(invalido.getAtributo(), 0);
    const Token fim = criaTokenFimTexto();
    // The end-of-text kind, 54, comes right after NIL's 53, and its lexeme is "$".
    EXPECT_EQ(fim.getTipo(), 54);
    EXPECT_EQ(fim.getLexema(), "$");
    // criaToken's last argument ends up as atributo2.
    EXPECT_EQ(criaToken(CategoriaToken::Numero, "7", 7, -1).getAtributo2(), -1);
}

}  // namespace
}  // namespace tabulix
