// The editor's tokenizer and the structure-line scanner: tables of Pascal
// text with the tokens and the blocks expected.
#include "ide/editor/EstruturasPascal.h"
#include "ide/editor/TokenizadorPascal.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tabulix {
namespace {

using T = TipoToken;

// One token as the tests expect it: its kind and its exact text. The defaulted == lets a whole
// token list be checked in one EXPECT_EQ.
struct TokenEsperado {
    TipoToken tipo;
    std::string texto;
    bool operator==(const TokenEsperado&) const = default;
};

// Lets gtest print a mismatched token as the kind's integer value, a colon and the quoted text.
std::ostream& operator<<(std::ostream& saida, const TokenEsperado& t) {
    return saida << int(t.tipo) << ":'" << t.texto << "'";
}

// The tokens of `texto` without the blanks between them.
std::vector<TokenEsperado> tokens(std::string_view texto, EstadoLexico inicio = EstadoLexico::Normal,
                                  EstadoLexico* fim = nullptr) {
    // Each call tokenizes one line starting from `inicio`. The returned state is the lexical state
    // at the line's end, which the next line's call takes as its `inicio`.
    std::vector<TokenPascal> saida;
    const EstadoLexico estado = tokenizarPascal(texto, inicio, saida);
    // `fim` is optional. It is written only when a caller wants that end state.
    if (fim) *fim = estado;
    std::vector<TokenEsperado> lista;
    // The tokens must tile the text with no gap or overlap. For "a b" the tokens start at 0, 1 and
    // 2, each of size 1, and `esperado` ends at 3, which equals the text size.
    size_t esperado = 0;
    for (const TokenPascal& t : saida) {
        EXPECT_EQ(t.inicio, esperado) << "tokens must cover the text: " << texto;
        esperado = t.inicio + t.tamanho;
        // Blanks are checked for coverage but left out of the list, so the tables name only the
        // meaningful tokens.
        if (t.tipo != T::Espaco) lista.push_back({t.tipo, std::string(texto.substr(t.inicio, t.tamanho))});
    }
    EXPECT_EQ(esperado, texto.size()) << texto;
    return lista;
}

// Single-line cases, all starting in the Normal state.
TEST(TokenizadorPascal, ClassificaCadaToken) {
    struct Caso {
        std::string texto;
        std::vector<TokenEsperado> esperado;
    };
    // In "1..10", the ".." after a digit is not read as a fraction, so it gives the number 1, two
    // "." symbols and 10. In "1e x", an "e" with no digit after it is not an exponent.
    const Caso casos[] = {
        {"begin x := 1; end.", {{T::PalavraChave, "begin"}, {T::Identificador, "x"}, {T::Simbolo, ":"}, {T::Simbolo, "="},
                                {T::Numero, "1"}, {T::Simbolo, ";"}, {T::PalavraChave, "end"}, {T::Simbolo, "."}}},
        // Keywords in any case; predefined names of crt and graph are keywords too.
        {"BeGiN WriteLn initGraph minhaVar", {{T::PalavraChave, "BeGiN"}, {T::PalavraChave, "WriteLn"},
                                              {T::PalavraChave, "initGraph"}, {T::Identificador, "minhaVar"}}},
        {"_x1 x_end end1", {{T::Identificador, "_x1"}, {T::Identificador, "x_end"}, {T::Identificador, "end1"}}},
        // The three kinds of comment and the directives.
        {"a { c } b", {{T::Identificador, "a"}, {T::Comentario, "{ c }"}, {T::Identificador, "b"}}},
        {"a (* c *) b", {{T::Identificador, "a"}, {T::Comentario, "(* c *)"}, {T::Identificador, "b"}}},
        {"a // c } *)\nb", {{T::Identificador, "a"}, {T::Comentario, "// c } *)"}, {T::Identificador, "b"}}},
        {"{$R+} (*$I x*)", {{T::Diretiva, "{$R+}"}, {T::Diretiva, "(*$I x*)"}}},
        {"{ (* } x", {{T::Comentario, "{ (* }"}, {T::Identificador, "x"}}},
        {"(* { *) x", {{T::Comentario, "(* { *)"}, {T::Identificador, "x"}}},
        // "(" alone is a symbol, "(*" opens a comment.
        {"f(x)", {{T::Identificador, "f"}, {T::Simbolo, "("}, {T::Identificador, "x"}, {T::Simbolo, ")"}}},
        // Strings: doubled apostrophes stay inside; comment marks inside are text.
        {"'it''s' '{no}' ''", {{T::Cadeia, "'it''s'"}, {T::Cadeia, "'{no}'"}, {T::Cadeia, "''"}}},
        // An unclosed string ends with its line.
        {"'abc\nx", {{T::Cadeia, "'abc"}, {T::Identificador, "x"}}},
        // Numbers: fractions, exponents, hex; "1..10" is a range.
        {"3.14 1e10 2.5E-3 $FF 1..10", {{T::Numero, "3.14"}, {T::Numero, "1e10"}, {T::Numero, "2.5E-3"},
                                        {T::Numero, "$FF"}, {T::Numero, "1"}, {T::Simbolo, "."},
                                        {T::Simbolo, "."}, {T::Numero, "10"}}},
        {"1e x", {{T::Numero, "1"}, {T::Identificador, "e"}, {T::Identificador, "x"}}},
        // A character outside ASCII is one symbol, all its bytes together.
        {"a \xC3\xA7 b", {{T::Identificador, "a"}, {T::Simbolo, "\xC3\xA7"}, {T::Identificador, "b"}}},
    };
    // The text is printed on failure so the failing row can be found in the table.
    for (const Caso& caso : casos) EXPECT_EQ(tokens(caso.texto), caso.esperado) << caso.texto;
}

// Each case is one line. `fim` is the state the next line would start in, so an open comment
// carries over until its own closing mark appears.
TEST(TokenizadorPascal, ComentarioAbertoPassaDeUmaLinhaParaOutra) {
    struct Caso {
        EstadoLexico inicio;
        std::string texto;
        std::vector<TokenEsperado> esperado;
        EstadoLexico fim;
    };
    using E = EstadoLexico;
    // A comment opened with "{" closes only at "}", so "*)" inside it stays comment text, and the
    // reverse holds for "(*". An empty line keeps the state it was given.
    const Caso casos[] = {
        {E::Normal, "x { aberto", {{T::Identificador, "x"}, {T::Comentario, "{ aberto"}}, E::ComentarioChaves},
        {E::ComentarioChaves, "ainda", {{T::Comentario, "ainda"}}, E::ComentarioChaves},
        {E::ComentarioChaves, "*) fim } y", {{T::Comentario, "*) fim }"}, {T::Identificador, "y"}}, E::Normal},
        {E::Normal, "(* aberto", {{T::Comentario, "(* aberto"}}, E::ComentarioParenteses},
        {E::ComentarioParenteses, "} ainda *) z", {{T::Comentario, "} ainda *)"}, {T::Identificador, "z"}}, E::Normal},
        {E::Normal, "{$I aberto", {{T::Diretiva, "{$I aberto"}}, E::DiretivaChaves},
        {E::DiretivaChaves, "x}", {{T::Diretiva, "x}"}}, E::Normal},
        {E::DiretivaParenteses, "*)", {{T::Diretiva, "*)"}}, E::Normal},
        {E::ComentarioChaves, "", {}, E::ComentarioChaves},
        // A line comment never runs on.
        {E::Normal, "// x {", {{T::Comentario, "// x {"}}, E::Normal},
    };
    for (const Caso& caso : casos) {
        // This value is always overwritten by `tokens`, which writes the state whenever `fim` is
        // given.
        EstadoLexico fim{};
        EXPECT_EQ(tokens(caso.texto, caso.inicio, &fim), caso.esperado) << caso.texto;
        EXPECT_EQ(fim, caso.fim) << caso.texto;
    }
}

}  // namespace

// Shows a structure as (opening row,column)-(closing row,column) in gtest failure messages.
void PrintTo(const Estrutura& e, std::ostream* saida) {
    *saida << "(" << e.linhaAbertura << "," << e.colunaAbertura << ")-(" << e.linhaFechamento << "," << e.colunaFechamento
           << ")";
}

namespace {

// Splits at '\n'. std::getline yields no empty row after a final newline, so "end.\n" ends with
// the row "end.".
std::vector<std::string> linhasDe(const std::string& texto) {
    std::vector<std::string> linhas;
    std::istringstream entrada(texto);
    for (std::string linha; std::getline(entrada, linha);) linhas.push_back(linha);
    return linhas;
}

// The pairs used by these tests, built from "OPEN=CLOSE" text. CASE and RECORD close with the same
// END as BEGIN.
const std::vector<ParEstrutura> paresJanela =
    paresEstrutura({"BEGIN=END", "REPEAT=UNTIL", "CASE=END", "RECORD=END"});

// Results come in the order the closings are found, so inner blocks come before outer ones.
// Example: in "  x_end", END starts at column 4 because "_" splits the word, so the block is
// {0,0,1,4}. An unmatched opening or closing yields nothing.
TEST(EstruturasPascal, LigaCadaFechamentoASuaAbertura) {
    struct Caso {
        std::string nome;
        std::string texto;
        std::vector<Estrutura> esperado;  // opening row/column, closing row/column
    };
    const Caso casos[] = {
        {"bloco simples", "begin\n  x;\nend.", {{0, 0, 2, 0}}},
        {"minusculas e maiusculas", "BeGiN\nEnD", {{0, 0, 1, 0}}},
        {"aninhados: o interno primeiro",
         "begin\n  begin\n    x;\n  end;\nend.",
         {{1, 2, 3, 2}, {0, 0, 4, 0}}},
        {"case dentro de begin",
         "begin\n  case x of\n    1: y;\n  end;\nend.",
         {{1, 2, 3, 2}, {0, 0, 4, 0}}},
        {"repeat until", "repeat\n  x;\nuntil x;", {{0, 0, 2, 0}}},
        {"record", "type r = record\n  a: integer;\nend;", {{0, 9, 2, 0}}},
        // END inside comments or strings closes nothing.
        {"end em comentario", "begin\n  { end }\n  // end\n  (* end *)\nend.", {{0, 0, 4, 0}}},
        {"end em cadeia", "begin\n  writeln('the end');\nend.", {{0, 0, 2, 0}}},
        {"end em comentario de varias linhas", "begin\n  {\n  end\n  }\nend.", {{0, 0, 4, 0}}},
        // XEND is an identifier; X_END and END1 close (digits and "_" are not letters).
        {"xend nao fecha", "begin\n  xend;\nend.", {{0, 0, 2, 0}}},
        {"x_end fecha", "begin\n  x_end;\nend.", {{0, 0, 1, 4}}},
        {"end1 fecha", "begin\n  end1;\nend.", {{0, 0, 1, 2}}},
        {"beginner nao abre", "beginner\nend.", {}},
        {"end sem abertura", "x;\nend.", {}},
        {"begin sem fechamento", "begin\nx;", {}},
        // Opening and closing on one row give a structure that is not drawn.
        {"mesma linha", "begin x end;", {{0, 0, 0, 8}}},
    };
    // The third argument is the cursor row.
    for (const Caso& caso : casos)
        EXPECT_EQ(buscarEstruturas(linhasDe(caso.texto), paresJanela, 0), caso.esperado) << caso.nome;
}

// With 300 lines of "x;", END lands on row 301. From cursor 0 or cursor 250, BEGIN and END are
// never both within the window, so nothing is found. With 150 lines, END is on row 151. From
// cursor 75, BEGIN is 75 rows away and END is 76, both inside the window, so the block is found.
TEST(EstruturasPascal, OlhaSoCemLinhasEmVoltaDoCursor) {
    std::string texto = "begin\n";
    for (int i = 0; i < 300; ++i) texto += "x;\n";
    texto += "end.\n";
    const auto linhas = linhasDe(texto);
    EXPECT_EQ(buscarEstruturas(linhas, paresJanela, 0), std::vector<Estrutura>{});
    EXPECT_EQ(buscarEstruturas(linhas, paresJanela, 250), std::vector<Estrutura>{});
    std::string curto = "begin\n";
    for (int i = 0; i < 150; ++i) curto += "x;\n";
    curto += "end.\n";
    EXPECT_EQ(buscarEstruturas(linhasDe(curto), paresJanela, 75), (std::vector<Estrutura>{{0, 0, 151, 0}}));
}

// Entries with no '=' or with an empty side are dropped. Both names are turned to upper case, and
// the order of the kept entries is preserved.
TEST(EstruturasPascal, ParesVemDoTextoDasEntradas) {
    const auto pares = paresEstrutura({"begin=end", "SEM_IGUAL", "=END", "X=", "Repeat=Until"});
    ASSERT_EQ(pares.size(), 2u);
    EXPECT_EQ(pares[0].abertura, "BEGIN");
    EXPECT_EQ(pares[0].fechamento, "END");
    EXPECT_EQ(pares[1].abertura, "REPEAT");
    EXPECT_EQ(pares[1].fechamento, "UNTIL");
}

}  // namespace
}  // namespace tabulix
