// The lexer: the tokens of each kind of text, their lines, the symbol-table
// entries of names and literals, and every lexical error with its message
// and line.
#include "apoio/CasosErroCompilacao.h"
#include "compiler/AnalisadorLexico.h"
#include "comum/PaginasCodigo.h"
#include "compiler/TabelaSimbolos.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tabulix {
namespace {

using C = CategoriaToken;

// The attribute of a token that names a symbol-table entry: the test checks
// that the entry's name is the token's text.
constexpr int32_t entrada = std::numeric_limits<int32_t>::min() + 1;
// The value expected for a literal 2147483648 read right after a '-' token.
constexpr int32_t menorInteiro = std::numeric_limits<int32_t>::min();

// One expected token; atributo is either an exact value or the entrada marker, which asks confere
// to check a symbol-table entry instead.
struct Esperado {
    C tipo;
    std::string lexema;
    int32_t atributo = 0;
    int32_t atributo2 = 0;
};

// Identifiers point into the symbol table and leave atributo2 at 0.
Esperado ident(std::string nome) { return {C::Identificador, std::move(nome), entrada, 0}; }
// Integer literals carry their value in atributo and -1 in atributo2, and make no table entry.
Esperado inteiro(std::string texto, int32_t valor) { return {C::Numero, std::move(texto), valor, -1}; }
// Real literals, unlike integers, are stored in the table and referenced by index.
Esperado real(std::string texto) { return {C::Numero, std::move(texto), entrada, 0}; }
Esperado cadeia(std::string texto) { return {C::Cadeia, std::move(texto), entrada, 0}; }
// A one-character literal carries its byte code, read as unsigned so bytes above 127 stay
// positive.
Esperado caractere(std::string texto) {
    return {C::Caractere, texto, static_cast<unsigned char>(texto[0]), -1};
}
// atributo is the operator's code for tokens that have one, such as 8 for '-' or 7 for '+'.
Esperado simbolo(C tipo, std::string texto, int32_t atributo = 0) { return {tipo, std::move(texto), atributo, 0}; }

// One lexer over a source written in UTF-8 in the test (the lexer reads 1252).
struct Varredura {
    // tabela is declared before lexico, so it is constructed first and the address handed to the
    // lexer already points at a live table.
    explicit Varredura(std::string_view fonteUtf8) : lexico(deUtf8(fonteUtf8), &tabela) {}

    // Tokens up to the end token or the invalid one, both included.
    std::vector<Token> tokens() {
        std::vector<Token> lidos;
        while (true) {
            lidos.push_back(lexico.proximoToken());
            // Read after each token, so linhas[i] is the line the lexer reports once token i is
            // taken.
            linhas.push_back(lexico.getLinha());
            const C tipo = lidos.back().getCategoria();
            if (tipo == C::FimTexto || tipo == C::Invalido) return lidos;
        }
    }

    // The lexer's message is in 1252; converting it lets tests compare against UTF-8 literals.
    std::string mensagemUtf8() const { return cp1252ParaUtf8(lexico.getMensagemErro()); }

    TabelaSimbolos tabela;
    AnalisadorLexico lexico;
    std::vector<int32_t> linhas;
};

// A source and its expected tokens, without the end token that confere checks separately.
struct CasoTokens {
    std::string fonte;
    std::vector<Esperado> tokens;  // the end token follows
};

// Requires no error and exactly one extra token, then compares category, lexeme and atributo2 for
// each, and either the exact atributo or the table entry it names.
void confere(const CasoTokens& caso) {
    Varredura varredura(caso.fonte);
    const std::vector<Token> lidos = varredura.tokens();
    ASSERT_FALSE(varredura.lexico.possuiErro()) << caso.fonte << "\n" << varredura.mensagemUtf8();
    ASSERT_EQ(lidos.size(), caso.tokens.size() + 1) << caso.fonte;
    for (std::size_t i = 0; i < caso.tokens.size(); ++i) {
        const Esperado& esperado = caso.tokens[i];
        const Token& lido = lidos[i];
        EXPECT_EQ(lido.getCategoria(), esperado.tipo) << caso.fonte << " token " << i;
        EXPECT_EQ(lido.getLexema(), esperado.lexema) << caso.fonte << " token " << i;
        EXPECT_EQ(lido.getAtributo2(), esperado.atributo2) << caso.fonte << " token " << i;
        if (esperado.atributo == entrada) {
            // The index is bounds-checked with ASSERT before obter, so an out-of-range attribute
            // stops the test instead of being looked up.
            ASSERT_GE(lido.getAtributo(), 0) << caso.fonte << " token " << i;
            ASSERT_LT(lido.getAtributo(), varredura.tabela.tamanho()) << caso.fonte << " token " << i;
            EXPECT_EQ(varredura.tabela.obter(lido.getAtributo())->nome, esperado.lexema) << caso.fonte;
        } else {
            EXPECT_EQ(lido.getAtributo(), esperado.atributo) << caso.fonte << " token " << i;
        }
    }
    // The final token must equal a freshly made end token in every field.
    EXPECT_EQ(lidos.back(), criaTokenFimTexto()) << caso.fonte;
}

// Every blank character and all three comment forms, including the empty "(**)", yield only the
// end token.
TEST(AnalisadorLexico, TextoVazioOuSoDeComentariosDaOFim) {
    confere({"", {}});
    confere({" \t\r\n\f\v", {}});
    confere({"{c} (* x *) // y\n(**)", {}});
    confere({"// sem fim de linha", {}});
}

TEST(AnalisadorLexico, IdentificadoresEmMaiusculas) {
    // 127 characters is the longest name accepted; 128 raises an error further down.
    const std::string nome127(127, 'a');
    // Reserved words match in any case and keep their own category with an uppercase lexeme;
    // "1abc" splits into a number and an identifier.
    const CasoTokens casos[] = {
        {"begin Begin BEGIN", {simbolo(C::Begin, "BEGIN"), simbolo(C::Begin, "BEGIN"), simbolo(C::Begin, "BEGIN")}},
        {"WriteLn soma Soma", {ident("WRITELN"), ident("SOMA"), ident("SOMA")}},
        {"_x1 1abc", {ident("_X1"), inteiro("1", 1), ident("ABC")}},
        {nome127, {ident(std::string(127, 'A'))}},
        {"x.y^", {ident("X"), simbolo(C::Ponto, "."), ident("Y"), simbolo(C::Circunflexo, "^")}},
        // Near reserved words, and names about the length where the lookup
        // of reserved words stops.
        {"Integers interfacx ImplementatioN implementations endx", {ident("INTEGERS"), ident("INTERFACX"),
                                                                    simbolo(C::Implementation, "IMPLEMENTATION"),
                                                                    ident("IMPLEMENTATIONS"), ident("ENDX")}},
        {"abcdefghijklmno abcdefghijklmnop end", {ident("ABCDEFGHIJKLMNO"), ident("ABCDEFGHIJKLMNOP"),
                                                  simbolo(C::End, "END")}},
    };
    for (const CasoTokens& caso : casos) confere(caso);
}

// Names of every length up to past two words of eight, in mixed case with
// digits and '_', followed by more text or ending it.
TEST(AnalisadorLexico, NomesDeCadaComprimento) {
    // Twenty-two characters mixing lower and upper case letters, digits and '_'.
    const std::string letras = "aZ_9yB8xC7wD6vE5uF4tG3";
    for (std::size_t tamanho = 1; tamanho <= letras.size(); ++tamanho) {
        const std::string nome = letras.substr(0, tamanho);
        std::string maiusculo;
        // Only 'a' to 'z' are raised; digits, '_' and capitals stay as they are.
        for (char c : nome) maiusculo += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        // The tail is nothing, a blank, or an assignment followed by a braced comment.
        for (const std::string& depois : {std::string(""), std::string(" "), std::string(":=x;{ abcdefghijk }")}) {
            std::vector<Esperado> esperados = {ident(maiusculo)};
            // Only the third tail adds tokens; its comment yields none.
            if (!depois.empty() && depois != " ")
                esperados.insert(esperados.end(), {simbolo(C::Atribuicao, ":="), ident("X"), simbolo(C::PontoVirgula, ";")});
            confere({nome + depois, esperados});
        }
    }
}

TEST(AnalisadorLexico, InteirosNasQuatroBases) {
    // A '-' is always its own token, and 2147483648 after it takes the value INT32_MIN. Hex
    // lexemes are rewritten with "0x" and octal ones with a leading 0. A digit that does not
    // belong to the base ends the literal: "&18" gives 01 then 8, and "%0012" gives 001 then 2. A
    // number before ".." stays an integer.
    const CasoTokens casos[] = {
        {"x:=2147483647", {ident("X"), simbolo(C::Atribuicao, ":="), inteiro("2147483647", 2147483647)}},
        {"-2147483648", {simbolo(C::Aditivo, "-", 8), inteiro("2147483648", menorInteiro)}},
        {"a - 2147483648", {ident("A"), simbolo(C::Aditivo, "-", 8), inteiro("2147483648", menorInteiro)}},
        {"00000000001 0", {inteiro("00000000001", 1), inteiro("0", 0)}},
        {"$7FFFFFFF $ff $0", {inteiro("0x7FFFFFFF", 2147483647), inteiro("0xff", 255), inteiro("0x0", 0)}},
        {"-$80000000", {simbolo(C::Aditivo, "-", 8), inteiro("0x80000000", menorInteiro)}},
        {"$00000001g", {inteiro("0x00000001", 1), ident("G")}},
        {"&17 &18", {inteiro("017", 15), inteiro("01", 1), inteiro("8", 8)}},
        {"-&20000000000", {simbolo(C::Aditivo, "-", 8), inteiro("020000000000", menorInteiro)}},
        {"%101 %0012", {inteiro("101", 5), inteiro("001", 1), inteiro("2", 2)}},
        {"%" + std::string(31, '1'), {inteiro(std::string(31, '1'), 2147483647)}},
        {"1..5", {inteiro("1", 1), simbolo(C::PontoPonto, ".."), inteiro("5", 5)}},
        {"7;12)5..", {inteiro("7", 7), simbolo(C::PontoVirgula, ";"), inteiro("12", 12),
                      simbolo(C::FechaParenteses, ")"), inteiro("5", 5), simbolo(C::PontoPonto, "..")}},
        {"-2147483648..0", {simbolo(C::Aditivo, "-", 8), inteiro("2147483648", menorInteiro),
                            simbolo(C::PontoPonto, ".."), inteiro("0", 0)}},
    };
    for (const CasoTokens& caso : casos) confere(caso);
}

// Lexemes are stored with an uppercase E; a trailing dot with no digits still makes a real, and a
// second dot becomes a separate Ponto.
TEST(AnalisadorLexico, ReaisComTextoNormalizado) {
    const CasoTokens casos[] = {
        {"1.5 1. 1.e5 2e+3 5E-2", {real("1.5"), real("1."), real("1.E5"), real("2E+3"), real("5E-2")}},
        {"3.4E38 1E-99 0.5e38 10E37", {real("3.4E38"), real("1E-99"), real("0.5E38"), real("10E37")}},
        {std::string(38, '0') + "1.0", {real(std::string(38, '0') + "1.0")}},  // 39 digits
        {"1.)", {real("1."), simbolo(C::FechaParenteses, ")")}},
        {"1.5.", {real("1.5"), simbolo(C::Ponto, ".")}},
    };
    for (const CasoTokens& caso : casos) confere(caso);
}

// A doubled quote stands for one apostrophe. A one-character literal is a Caractere, while quoted
// and #-coded pieces written side by side join into one Cadeia. #300 wraps to 300 - 256 = 44, the
// byte ','. 254 characters plus #10 reach the 255 limit exactly.
TEST(AnalisadorLexico, CadeiasECaracteres) {
    const CasoTokens casos[] = {
        {"'It''s' ''", {cadeia("It's"), cadeia("")}},
        {"'a' #97 ''''", {caractere("a"), caractere("a"), caractere("'")}},
        {"#65#66 #65'x' 'a'#66'c'", {cadeia("AB"), cadeia("Ax"), cadeia("aBc")}},
        {"'é' 'ação'", {caractere("\x82"), cadeia("a\x87\xC6o")}},  // translated to 850
        {"#233 #300 #0", {caractere("\xE9"), caractere(","), caractere(std::string(1, '\0'))}},
        {"'a b' 'x'+'y'", {cadeia("a b"), caractere("x"), simbolo(C::Aditivo, "+", 7), caractere("y")}},
        {"'a\nb'", {cadeia("a\nb")}},
        {"'" + std::string(255, 'z') + "'", {cadeia(std::string(255, 'z'))}},
        {"'" + std::string(254, 'z') + "'#10", {cadeia(std::string(254, 'z') + "\n")}},
        {"'aberta", {cadeia("aberta")}},  // the parser fails on the end that follows
        {"'a", {caractere("a")}},
    };
    for (const CasoTokens& caso : casos) confere(caso);
}

// Pairs are taken greedily and split otherwise: "=<" is '=' then '<', "..." is ".." then '.',
// ":=:" is ":=" then ':'. The words mod, shl and in become operator tokens with their codes.
TEST(AnalisadorLexico, SimbolosDeUmEDoisCaracteres) {
    const CasoTokens casos[] = {
        {"<> < >", {simbolo(C::Relacional, "<>", 4), simbolo(C::Relacional, "<", 2), simbolo(C::Relacional, ">", 3)}},
        {"=< >= <=", {simbolo(C::Relacional, "=", 1), simbolo(C::Relacional, "<", 2), simbolo(C::Relacional, ">=", 5),
                      simbolo(C::Relacional, "<=", 6)}},
        {"... :=:", {simbolo(C::PontoPonto, ".."), simbolo(C::Ponto, "."), simbolo(C::Atribuicao, ":="),
                     simbolo(C::DoisPontos, ":")}},
        {"a/b*c", {ident("A"), simbolo(C::Multiplicativo, "/", 12), ident("B"), simbolo(C::Multiplicativo, "*", 11),
                   ident("C")}},
        {"(x)[y];,@", {simbolo(C::AbreParenteses, "("), ident("X"), simbolo(C::FechaParenteses, ")"),
                       simbolo(C::AbreColchetes, "["), ident("Y"), simbolo(C::FechaColchetes, "]"),
                       simbolo(C::PontoVirgula, ";"), simbolo(C::Virgula, ","), simbolo(C::Arroba, "@")}},
        {"x mod 2 shl 1 in s", {ident("X"), simbolo(C::Multiplicativo, "MOD", 14), inteiro("2", 2),
                                simbolo(C::Multiplicativo, "SHL", 18), inteiro("1", 1),
                                simbolo(C::Relacional, "IN", 17), ident("S")}},
        {"(", {simbolo(C::AbreParenteses, "(")}},
        {"/", {simbolo(C::Multiplicativo, "/", 12)}},
        {":", {simbolo(C::DoisPontos, ":")}},
        {"<", {simbolo(C::Relacional, "<", 2)}},
        {"<\n>", {simbolo(C::Relacional, "<", 2), simbolo(C::Relacional, ">", 3)}},
    };
    for (const CasoTokens& caso : casos) confere(caso);
}

// Brace and (* *) comments do not nest or close each other; "(*)" opens without closing, so
// "(*)*)" ends at its final "*)". A '(' not followed by '*' is a plain parenthesis.
TEST(AnalisadorLexico, Comentarios) {
    const CasoTokens casos[] = {
        {"(**)x", {ident("X")}},
        {"{ (* }y", {ident("Y")}},
        {"(* } *)z", {ident("Z")}},
        {"(*)*)v", {ident("V")}},
        {"(* **)w", {ident("W")}},
        {"// } \nq", {ident("Q")}},
        {"a{}b(*c*)d//e", {ident("A"), ident("B"), ident("D")}},
        {"a(b", {ident("A"), simbolo(C::AbreParenteses, "("), ident("B")}},
    };
    for (const CasoTokens& caso : casos) confere(caso);
}

TEST(AnalisadorLexico, CadaTokenDizALinhaDoSeuUltimoCaractere) {
    struct Caso {
        std::string fonte;
        std::vector<int32_t> linhas;  // of each token, the end token's last
    };
    // The end token stands on the last token's line, or, with no token
    // before it, on the last comment's (line 1 for a text of blanks).
    const Caso casos[] = {
        {"a\nb\n\n  c 'x\ny' (* \n *) d\r\ne", {1, 2, 4, 5, 6, 7, 7}},
        {"a // b\n\n{\n}c // d", {1, 4, 4}},
        {"\n\n1 2.5\n'x'\t\v\f#65\n.", {3, 3, 4, 4, 5, 5}},
        {"x//\n\n", {1, 1}},
        {"x\n{ a\n b }\n\n", {1, 1}},
        {"\n{ a\n b }\n// c\n\n", {4}},
        {"\n\n", {1}},
        // A string the text ends inside of stands on the line of its quote.
        {"x\n'a\nb\n", {1, 2, 2}},
    };
    for (const Caso& caso : casos) {
        Varredura varredura(caso.fonte);
        varredura.tokens();
        EXPECT_EQ(varredura.linhas, caso.linhas) << caso.fonte;
    }
}

// A symbol that could begin a pair looks at the next character without
// taking it: a line break after it still counts for the next token.
TEST(AnalisadorLexico, SimboloAntesDeQuebraDeLinha) {
    // Five tokens: '<', ">=", ':', '.' and the end, which takes the line of the last '.'.
    Varredura varredura("<\n>=\n:\n.\n");
    const std::vector<Token> lidos = varredura.tokens();
    ASSERT_EQ(lidos.size(), 5u);
    EXPECT_EQ(lidos[1].getLexema(), ">=");
    EXPECT_EQ(varredura.linhas, (std::vector<int32_t>{1, 2, 3, 4, 4}));
}

// Once the text is exhausted, each further call yields the end token again.
TEST(AnalisadorLexico, DepoisDoFimSempreOFim) {
    Varredura varredura("x");
    EXPECT_EQ(varredura.lexico.proximoToken().getCategoria(), C::Identificador);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(varredura.lexico.proximoToken(), criaTokenFimTexto());
}

// Entries are shared by text, whatever the token kind. The identifier Ab is stored as AB and
// reuses entry 0. 1.5 and 1.50 differ as text and get separate entries. The character literal 'x'
// adds none, leaving 4.
TEST(AnalisadorLexico, TextosIguaisCompartilhamUmaEntrada) {
    Varredura varredura("ab 'AB' 1.5 1.50 1.5 'ab' Ab 'x'");
    const std::vector<Token> lidos = varredura.tokens();
    ASSERT_EQ(lidos.size(), 9u);
    EXPECT_EQ(lidos[0].getAtributo(), 0);
    EXPECT_EQ(lidos[1].getAtributo(), 0);  // the identifier AB and the string 'AB'
    EXPECT_EQ(lidos[2].getAtributo(), 1);
    EXPECT_EQ(lidos[3].getAtributo(), 2);
    EXPECT_EQ(lidos[4].getAtributo(), 1);
    EXPECT_EQ(lidos[5].getAtributo(), 3);  // 'ab' differs from 'AB'
    EXPECT_EQ(lidos[6].getAtributo(), 0);
    EXPECT_EQ(varredura.tabela.tamanho(), 4);  // a character literal makes no entry
}

// An expected lexical error: only the second message line, and the line it must name.
struct CasoErro {
    std::string fonte;
    std::string texto;  // the message's second line
    int32_t linha;
};

// Message texts in UTF-8, compared after the lexer's 1252 message is converted back.
const std::string comentarioAberto = " => O comentário deve ser fechado antes do fim do programa";
const std::string inteiroExcede = " => A constante inteira excede o valor máximo/mínimo permitido";
const std::string realExcede = " => A constante real excede o valor máximo/mínimo permitido";
const std::string realInvalido = " => Constante real inválida";
const std::string cerquilha = " => O operador # deve ser seguido de uma constante inteira!";
const std::string cadeiaLonga = " => Uma cadeia não pode conter mais de 255 caracteres";

std::string naoReconhecido(const std::string& simbolo) {
    return " => O símbolo '" + simbolo + "' não foi reconhecido pelo compilador";
}

// On error the last token must be the invalid one; the full message is built by erroCompilacao for
// the lexical phase, and the lexer's line must match the reported one.
void confereErro(const CasoErro& caso) {
    Varredura varredura(caso.fonte);
    const std::vector<Token> lidos = varredura.tokens();
    EXPECT_EQ(lidos.back(), criaTokenInvalido()) << caso.fonte;
    EXPECT_TRUE(varredura.lexico.possuiErro()) << caso.fonte;
    EXPECT_EQ(varredura.mensagemUtf8(), teste::erroCompilacao(teste::FaseCompilacao::LEXICA, caso.linha, caso.texto))
        << caso.fonte;
    EXPECT_EQ(varredura.lexico.getLinha(), caso.linha) << caso.fonte;
}

// Characters outside the language are reported by their own text, including a UTF-8 'ç' read as
// 1252. A base prefix with no digit of its base is reported as the prefix alone, so "%2", "$G" and
// "&8" fail on '%', '$' and '&'.
TEST(AnalisadorLexico, ErrosDeComentarioESimbolo) {
    const CasoErro casos[] = {
        // An unclosed comment is reported on the line where it opens.
        {"{ abc\n\n", comentarioAberto, 1},
        {"x\n\n  (* abc\n\n", comentarioAberto, 3},
        {"x { a }\n  { b\n", comentarioAberto, 2},
        {"(*)", comentarioAberto, 1},
        {"(* *", comentarioAberto, 1},
        {"{", comentarioAberto, 1},
        {"x }", " => Foi encontrado um } ", 1},
        {"(* x *) }", " => Foi encontrado um } ", 1},
        {"?", naoReconhecido("?"), 1},
        {"x := é", naoReconhecido("é"), 1},
        {"a\xC3\xA7", naoReconhecido("ç"), 1},
        {"\n\n\"", naoReconhecido("\""), 3},
        {"%2", naoReconhecido("%"), 1},
        {"$G", naoReconhecido("$"), 1},
        {"&8", naoReconhecido("&"), 1},
        {"#", naoReconhecido("#"), 1},
        {"#x", naoReconhecido("#"), 1},
        {"'a'#x", naoReconhecido("#"), 1},  // a "#" without digits ends the literal
        {"!", naoReconhecido("!"), 1},
        {"\n" + std::string(128, 'a'), " => Identificador com mais de 127 caracteres", 2},
    };
    for (const CasoErro& caso : casos) confereErro(caso);
}

// The limits are also on digit count, whatever the value: decimal and octal accept 11 digits but
// not 12, hex 8 but not 9, and binary 31 but not 32. For reals, 0.01E39 fails although its value
// is 1E37, while 10E37 passes; 1E-99 passes and 1E-100 fails.
TEST(AnalisadorLexico, ErrosDeNumero) {
    const CasoErro casos[] = {
        {"x := 2147483648", inteiroExcede, 1},
        {"-2147483649", inteiroExcede, 1},
        {"99999999999", inteiroExcede, 1},
        {"000000000001", inteiroExcede, 1},
        {"$80000000", inteiroExcede, 1},
        {"$123456789", inteiroExcede, 1},
        {"&77777777777", inteiroExcede, 1},
        {"-&000000000001", inteiroExcede, 1},
        {"%" + std::string(32, '0'), inteiroExcede, 1},
        {"2147483648..5", inteiroExcede, 1},  // the bound of a range too
        {"999999999999999999999..5", inteiroExcede, 1},
        {"#2147483648", inteiroExcede, 1},
        {"3.5E38", realExcede, 1},
        {"9.9e38", realExcede, 1},
        {"1E100", realExcede, 1},
        {"1E-100", realExcede, 1},
        {"1E39", realExcede, 1},
        {"0.01E39", realExcede, 1},
        {std::string(40, '1') + ".0", realExcede, 1},
        {"35" + std::string(37, '0') + ".0", realExcede, 1},
        {"1e", realInvalido, 1},
        {"1E+", realInvalido, 1},
        {"1.5e-x", realInvalido, 1},
        {"\n\n x := 1E", realInvalido, 3},
        {"#65.5", cerquilha, 1},
        {"'ab'#1.0", cerquilha, 1},
    };
    for (const CasoErro& caso : casos) confereErro(caso);
}

TEST(AnalisadorLexico, ErrosDeCadeiaLonga) {
    const CasoErro casos[] = {
        {"'" + std::string(256, 'a') + "'", cadeiaLonga, 1},
        {"'" + std::string(255, 'a') + "'#65", cadeiaLonga, 1},
        {"'" + std::string(100, 'a') + "\n" + std::string(200, 'b') + "'", cadeiaLonga, 2},
        {"'" + std::string(255, 'a') + "''", cadeiaLonga, 1},
    };
    for (const CasoErro& caso : casos) confereErro(caso);
}

TEST(AnalisadorLexico, MensagemCompletaComLinha) {
    Varredura varredura("program p;\nvar\n  " + std::string(130, 'x') + ": integer;");
    varredura.tokens();
    EXPECT_EQ(varredura.lexico.getMensagemErro(),
              deUtf8(" => Erro léxico na linha 3...\n => Identificador com mais de 127 caracteres"));
    EXPECT_EQ(varredura.lexico.getLinha(), 3);
}

}  // namespace
}  // namespace tabulix
