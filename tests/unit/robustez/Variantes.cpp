// Variants of valid programs and extreme generated programs.
#include "Variantes.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>

namespace tabulix::teste {

// Each call adds a fixed constant to the state and then scrambles a copy of it with xor-shifts and
// multiplications. The sequence therefore depends only on the starting state, so a seed always
// replays the same draws.
uint64_t Sorteio::proximo() {
    estado += 0x9E3779B97F4A7C15ull;
    uint64_t z = estado;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

// Words a mutation may insert or put in a token's place: reserved words,
// operators, predefined names and literals at and past the limits.
const char* const PALAVRAS[] = {
    "program", "unit", "interface", "implementation", "uses", "var", "const", "type", "label",
    "begin", "end", "if", "then", "else", "while", "do", "for", "to", "downto", "repeat", "until",
    "case", "of", "with", "goto", "procedure", "function", "forward", "array", "record", "set",
    "file", "string", "text", "nil", "not", "and", "or", "xor", "div", "mod", "shl", "shr", "in",
    "integer", "real", "boolean", "char", "byte", "word", "longint", "shortint", "pointer",
    ":=", "=", "<>", "<", ">", "<=", ">=", "+", "-", "*", "/", "^", "@", ".", "..", ",", ";", ":",
    "(", ")", "[", "]", "(*", "*)", "{", "}", "//", "'", "#", "$", "&", "%",
    "writeln", "write", "readln", "read", "length", "copy", "chr", "ord", "sizeof", "new",
    "dispose", "high", "low", "succ", "pred", "inc", "dec", "str", "val", "concat", "pos",
    "upcase", "random", "halt", "exit", "break", "continue", "assign", "rewrite", "reset",
    "close", "eof", "sqrt", "trunc", "round", "abs", "sqr", "odd", "maxint", "true", "false",
    "delete", "insert", "fillchar", "move", "getmem", "freemem", "initgraph", "paramstr",
    "0", "1", "-1", "255", "256", "2147483647", "2147483648", "-2147483648", "99999999999",
    "1.5", "1e38", "3.4e38", "1e39", "1e-45", "0.0", "$FF", "$7FFFFFFF", "$FFFFFFFF",
    "$100000000", "%101", "&777", "#0", "#255", "#256", "'a'", "''", "'abc'", "'''", "#65#66",
};

// Replacements that keep a word's class, so that the variant usually still
// parses and its fault reaches the walker and the code generator.
const char* const IDENTIFICADORES[] = {
    "integer", "real", "boolean", "char", "string", "text", "byte", "word", "longint", "pointer",
    "writeln", "write", "readln", "read", "length", "copy", "chr", "ord", "sizeof", "new", "dispose",
    "succ", "pred", "inc", "dec", "str", "val", "concat", "pos", "upcase", "random", "halt", "exit",
    "break", "continue", "assign", "rewrite", "reset", "close", "eof", "sqrt", "trunc", "round", "abs",
    "sqr", "odd", "maxint", "true", "false", "nil", "input", "output", "delete", "insert", "fillchar",
    "initgraph", "putpixel", "closegraph", "paramcount", "paramstr", "clrscr", "gotoxy", "textcolor",
    "keypressed", "readkey", "delay", "getmem", "freemem", "erase", "rename", "seek", "filesize",
};
// Replacements used by palavraDaMesmaClasse when a word starts with a digit, a quote, '#' or '$'.
// Names such as nil, true and maxint, and the set constructors, are also here, so a literal can
// become something that is not a literal at all.
const char* const LITERAIS[] = {
    "0", "1", "-1", "2", "7", "255", "256", "65535", "2147483647", "2147483648", "0.5", "1e38", "1e-38",
    "$FF", "#0", "#13", "#255", "'a'", "''", "'abc'", "'0'", "nil", "true", "false", "maxint", "[]", "[1..3]",
};
// Serves both as the test of whether a word is an operator (compared in lower case, so "AND"
// counts) and as the pool its replacement is drawn from.
const char* const OPERADORES[] = {
    "+", "-", "*", "/", "div", "mod", "and", "or", "xor", "shl", "shr", "=", "<>", "<", ">", "<=", ">=", "in",
};

// Kept in lower case and consulted through paraMinusculas. A word found here, in any case, is
// never swapped for a name by palavraDaMesmaClasse.
const std::set<std::string> PALAVRAS_RESERVADAS = {
    "program", "unit", "interface", "implementation", "uses", "var", "const", "type", "label", "begin",
    "end", "if", "then", "else", "while", "do", "for", "to", "downto", "repeat", "until", "case", "of",
    "with", "goto", "procedure", "function", "forward", "array", "record", "set", "file", "string", "nil",
    "not", "and", "or", "xor", "div", "mod", "shl", "shr", "in", "packed",
};

// Converts byte by byte through unsigned char, so bytes above 127 (as in CP1252 text) reach
// std::tolower as non-negative values.
std::string paraMinusculas(std::string texto) {
    for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texto;
}

// Only Palavra pieces are chosen by the word mutations. Branco pieces are runs of whitespace that
// keep the layout when the pieces are joined again.
enum class TipoPedaco { Branco, Palavra };

struct Pedaco {
    TipoPedaco tipo;
    std::string texto;
};

bool ehInicioIdentificador(unsigned char c) { return std::isalpha(c) || c == '_'; }
bool ehParteIdentificador(unsigned char c) { return std::isalnum(c) || c == '_'; }

// The text as blanks and words, close enough to the lexer's tokens for
// mutations: identifiers, numbers, strings, comments and symbols (the
// two-character ones kept whole). Joining the pieces gives the text back.
std::vector<Pedaco> dividir(const std::string& texto) {
    std::vector<Pedaco> pedacos;
    size_t i = 0;
    const size_t n = texto.size();
    // Every branch ends with this call, which cuts from the current start to fim and moves the
    // start there. The pieces are therefore contiguous and cover the whole text, which is what
    // makes juntar an exact inverse.
    auto adicionar = [&](TipoPedaco tipo, size_t fim) {
        pedacos.push_back({tipo, texto.substr(i, fim - i)});
        i = fim;
    };
    while (i < n) {
        const unsigned char c = texto[i];
        // Starting j one past i gives every piece at least one byte. A byte that matches no
        // branch, such as ';' or a lone '(', becomes a one-byte word, so the loop always advances.
        size_t j = i + 1;
        if (std::isspace(c)) {
            while (j < n && std::isspace(static_cast<unsigned char>(texto[j]))) ++j;
            adicionar(TipoPedaco::Branco, j);
            continue;
        }
        if (ehInicioIdentificador(c)) {
            while (j < n && ehParteIdentificador(static_cast<unsigned char>(texto[j]))) ++j;
        } else if (std::isdigit(c)) {
            // Numbers absorb letters and dots (hex digits, exponents, "1.5") but stop before "..".
            // For example, "1..3" splits into "1", ".." and "3". In "1e-5" the scan stops at '-',
            // giving "1e", "-" and "5".
            while (j < n && (std::isalnum(static_cast<unsigned char>(texto[j])) || texto[j] == '.') &&
                   texto.compare(j, 2, "..") != 0)
                ++j;
        } else if (c == '\'') {
            while (j < n && texto[j] != '\'' && texto[j] != '\n') ++j;
            // The closing quote is included when found. An unterminated string stops before the
            // newline, so the next line is still split normally. A doubled quote splits "'it''s'"
            // into "'it'" and "'s'".
            if (j < n) ++j;
        } else if (c == '{') {
            while (j < n && texto[j] != '}') ++j;
            // A brace comment may span lines and takes its closing brace. An unclosed one runs to
            // the end of the text and forms a single piece.
            if (j < n) ++j;
        } else if (texto.compare(i, 2, "//") == 0) {
            while (j < n && texto[j] != '\n') ++j;
        } else if (j < n) {
            // Two-character symbols are kept whole only when a second byte exists (the j < n
            // test). "(*" is a symbol here, not a comment, so text inside such a comment is split
            // like code.
            static const char* const DUPLOS[] = {":=", "<=", ">=", "<>", "..", "(*", "*)"};
            for (const char* duplo : DUPLOS)
                if (texto.compare(i, 2, duplo) == 0) j = i + 2;
        }
        adicionar(TipoPedaco::Palavra, j);
    }
    return pedacos;
}

// Because removed words are emptied rather than erased, the indices gathered in mutar stay valid
// until the pieces are joined.
std::string juntar(const std::vector<Pedaco>& pedacos) {
    std::string texto;
    for (const Pedaco& pedaco : pedacos) texto += pedaco.texto;
    return texto;
}

// Each line keeps its '\n'. The final element is whatever follows the last newline, which is empty
// when the text ends in '\n'. For example, "a\nb\n" gives "a\n", "b\n" and "". An empty text gives
// one empty line, so the list is never empty.
std::vector<std::string> linhasDe(const std::string& texto) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio <= texto.size()) {
        const size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) {
            linhas.push_back(texto.substr(inicio));
            break;
        }
        linhas.push_back(texto.substr(inicio, fim - inicio + 1));
        inicio = fim + 1;
    }
    return linhas;
}

// Concatenates lines that still carry their own newlines, restoring the text exactly when nothing
// was changed.
std::string juntarLinhas(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& linha : linhas) texto += linha;
    return texto;
}

// A count of zero or less gives an empty string. The reservation clamps negatives to zero so the
// size_t product cannot wrap to a huge request.
std::string repetir(const std::string& parte, int32_t vezes) {
    std::string texto;
    texto.reserve(parte.size() * static_cast<size_t>(std::max(vezes, 0)));
    for (int32_t i = 0; i < vezes; ++i) texto += parte;
    return texto;
}

// One random change of the text; `descricao` names it.
std::string mutar(const std::string& fonte, Sorteio& sorteio, std::string& descricao) {
    // The text is split two ways, into pieces and into lines. Each case uses one of the two lists
    // and rebuilds the text from it alone.
    std::vector<Pedaco> pedacos = dividir(fonte);
    std::vector<size_t> palavras;
    for (size_t i = 0; i < pedacos.size(); ++i)
        if (pedacos[i].tipo == TipoPedaco::Palavra) palavras.push_back(i);
    std::vector<std::string> linhas = linhasDe(fonte);
    // With no word in the text, index 0 is recorded and an empty word piece is appended, so
    // umaPalavra always has an index to return.
    if (palavras.empty()) palavras.push_back(0), pedacos.push_back({TipoPedaco::Palavra, ""});

    auto umaPalavra = [&]() -> size_t { return palavras[sorteio.ate(static_cast<uint32_t>(palavras.size()))]; };
    auto umaLinha = [&]() -> size_t { return sorteio.ate(static_cast<uint32_t>(linhas.size())); };
    // Works on any of the fixed word arrays, using std::size for the count it draws from.
    auto escolher = [&](const auto& lista) -> std::string {
        return lista[sorteio.ate(static_cast<uint32_t>(std::size(lista)))];
    };
    // Another word of the same class: a name of the program or a known name
    // for a name, a literal for a literal, an operator for an operator.
    auto palavraDaMesmaClasse = [&](const std::string& atual) -> std::string {
        // An empty word is treated as a blank, so it falls into no class and comes back unchanged.
        const unsigned char inicio = atual.empty() ? ' ' : atual[0];
        // For a non-reserved name, one of the draws takes a known name. Otherwise up to eight
        // words of the program are tried, and the first that starts like a name is used. That
        // candidate is not checked against PALAVRAS_RESERVADAS, so it can be a word such as
        // "begin".
        if (ehInicioIdentificador(inicio) && !PALAVRAS_RESERVADAS.count(paraMinusculas(atual))) {
            if (sorteio.ate(2) == 0) return escolher(IDENTIFICADORES);
            for (int32_t tentativa = 0; tentativa < 8; ++tentativa) {
                const std::string& outra = pedacos[umaPalavra()].texto;
                if (!outra.empty() && ehInicioIdentificador(outra[0])) return outra;
            }
            // After eight misses the word comes back unchanged, which cases 8 and 9 read as "this
            // word has no class".
            return atual;
        }
        // Literals are recognised by their first byte only. Since dividir splits "$FF" into "$"
        // and "FF", it is the lone "$" piece that gets replaced here.
        if (std::isdigit(inicio) || inicio == '\'' || inicio == '#' || inicio == '$') return escolher(LITERAIS);
        if (std::any_of(std::begin(OPERADORES), std::end(OPERADORES),
                        [&](const char* op) { return paraMinusculas(atual) == op; }))
            return escolher(OPERADORES);
        // Punctuation and reserved words reach this line and are returned as they are.
        return atual;
    };
    // Draws from the program's own words or from PALAVRAS. Either source can yield an empty word
    // when an earlier branch appended one.
    auto palavraDoVocabulario = [&]() -> std::string {
        // Half of the time a word of the program itself, which keeps more
        // variants past the parser and into the walker.
        if (sorteio.ate(2) == 0) return pedacos[umaPalavra()].texto;
        return PALAVRAS[sorteio.ate(static_cast<uint32_t>(std::size(PALAVRAS)))];
    };

    // Values 8 and 9 both lead to the class-keeping replacement, giving it twice the weight of
    // each single case. Any other value falls to the default mixture.
    switch (sorteio.ate(11)) {
        case 0: {
            const size_t i = umaPalavra();
            descricao = "remove a palavra " + std::to_string(i);
            // The surrounding blanks stay, so removing a word leaves its spacing behind.
            pedacos[i].texto.clear();
            return juntar(pedacos);
        }
        case 1: {
            const size_t i = umaPalavra();
            descricao = "duplica a palavra " + std::to_string(i);
            // A word is duplicated with a space between the copies, so that "x" becomes "x x" and
            // the copies do not merge into one token.
            pedacos[i].texto += " " + pedacos[i].texto;
            return juntar(pedacos);
        }
        case 2: {
            const size_t i = umaPalavra(), j = umaPalavra();
            descricao = "troca as palavras " + std::to_string(i) + " e " + std::to_string(j);
            // Both indices are drawn independently and may be equal, in which case the text is
            // unchanged although the description reports a swap.
            std::swap(pedacos[i].texto, pedacos[j].texto);
            return juntar(pedacos);
        }
        case 3: {
            const size_t i = umaPalavra();
            const std::string nova = palavraDoVocabulario();
            descricao = "insere '" + nova + "' antes da palavra " + std::to_string(i);
            // The new word is prefixed to the chosen piece with a space, so the piece's index and
            // the rest of the text stay in place.
            pedacos[i].texto = nova + " " + pedacos[i].texto;
            return juntar(pedacos);
        }
        case 4: {
            const size_t i = umaPalavra();
            const std::string nova = palavraDoVocabulario();
            descricao = "substitui a palavra " + std::to_string(i) + " por '" + nova + "'";
            pedacos[i].texto = nova;
            return juntar(pedacos);
        }
        case 5: {
            // Lines keep their newlines, so removing one joins nothing. Removing the only line of
            // a one-line text leaves an empty source.
            const size_t i = umaLinha();
            descricao = "remove a linha " + std::to_string(i + 1);
            linhas.erase(linhas.begin() + static_cast<std::ptrdiff_t>(i));
            return juntarLinhas(linhas);
        }
        case 6: {
            const size_t i = umaLinha();
            descricao = "duplica a linha " + std::to_string(i + 1);
            linhas.insert(linhas.begin() + static_cast<std::ptrdiff_t>(i), linhas[i]);
            return juntarLinhas(linhas);
        }
        case 7: {
            const size_t i = umaLinha(), j = umaLinha();
            descricao = "troca as linhas " + std::to_string(i + 1) + " e " + std::to_string(j + 1);
            std::swap(linhas[i], linhas[j]);
            return juntarLinhas(linhas);
        }
        case 8:
        case 9: {
            // A word that has a class: punctuation and reserved words stay.
            size_t i = umaPalavra();
            // Each call to palavraDaMesmaClasse consumes draws. The check here and the call below
            // therefore draw separately, and the final replacement can still equal the original
            // word.
            for (int32_t tentativa = 0; tentativa < 8 && palavraDaMesmaClasse(pedacos[i].texto) == pedacos[i].texto;
                 ++tentativa)
                i = umaPalavra();
            const std::string nova = palavraDaMesmaClasse(pedacos[i].texto);
            descricao = "troca a palavra " + std::to_string(i) + " por '" + nova + "'";
            pedacos[i].texto = nova;
            return juntar(pedacos);
        }
        default: {
            // Two to four changes at once.
            const uint32_t vezes = 2 + sorteio.ate(3);
            std::string texto = fonte;
            descricao.clear();
            for (uint32_t k = 0; k < vezes; ++k) {
                std::string parte;
                // A draw that picks another mixture is drawn again, so mixtures never nest. The
                // shared Sorteio has advanced, so the retry draws differently.
                do texto = mutar(texto, sorteio, parte);
                while (parte.rfind("mistura", 0) == 0);
                descricao += (k ? "; " : "mistura: ") + parte;
            }
            return texto;
        }
    }
}

// Wraps declarations and statements in a minimal program. For example, ("x", "var a: integer;", "a
// := 1;") gives "program p;\nvar a: integer;\nbegin\na := 1;\nend.\n".
Variante programa(std::string descricao, const std::string& declaracoes, const std::string& comandos) {
    return {std::move(descricao), "program p;\n" + declaracoes + "\nbegin\n" + comandos + "\nend.\n"};
}

}  // namespace

// All mutations draw from one Sorteio seeded once, so a seed fixes the whole list. Each mutation
// starts from the original source, not from the previous variant, and the truncated prefixes
// follow the mutations.
std::vector<Variante> variantesDe(const std::string& fonte, uint64_t semente, int32_t quantidade, int32_t cortes) {
    std::vector<Variante> variantes;
    Sorteio sorteio(semente);
    for (int32_t i = 0; i < quantidade; ++i) {
        Variante variante;
        variante.fonte = mutar(fonte, sorteio, variante.descricao);
        variantes.push_back(std::move(variante));
    }
    for (int32_t i = 1; i <= cortes && !fonte.empty(); ++i) {
        // The cut points are evenly spaced and exclude both the empty and the whole text. For
        // example, a size of 900 with 8 cuts gives 100, 200, up to 800. An empty source gets no
        // cuts.
        const size_t posicao = fonte.size() * static_cast<size_t>(i) / static_cast<size_t>(cortes + 1);
        variantes.push_back({"cortado no byte " + std::to_string(posicao), fonte.substr(0, posicao)});
    }
    return variantes;
}

std::vector<Variante> programasExtremos(int32_t escala) {
    // The same n sets nesting depth, list length and repetition count throughout. The description
    // of each program begins with n, so each scale's outcomes can be told apart.
    const int32_t n = escala;
    const std::string N = std::to_string(n);
    // A shared declaration block, so the generated statements have an integer, a boolean, a
    // string, a real and a char to use.
    const std::string varX = "var x, y: integer; b: boolean; s: string; r: real; c: char;";
    std::vector<Variante> v;

    // Nesting.
    v.push_back(programa(N + " parênteses", varX, "x := " + repetir("(", n) + "1" + repetir(")", n) + ";"));
    // The parentheses are never closed, so the parser must reach the end of the text n levels deep
    // and still report it as a message.
    v.push_back(programa(N + " parênteses abertos", varX, "x := " + repetir("(", n) + "1;"));
    v.push_back(programa(N + " menos unários", varX, "x := " + repetir("-", n) + "1;"));
    v.push_back(programa(N + " nots", varX, "b := " + repetir("not ", n) + "true;"));
    v.push_back(programa(N + " somas", varX, "x := 1" + repetir(" + x", n) + ";"));
    v.push_back(programa(N + " somas à direita", varX, "x := " + repetir("x + (", n) + "1" + repetir(")", n) + ";"));
    v.push_back(programa(N + " concatenações", varX, "s := 'a'" + repetir(" + 'ab'", n) + ";"));
    v.push_back(programa(N + " comparações", varX, "b := " + repetir("(x = ", n) + "x" + repetir(")", n) + ";"));
    v.push_back(programa(N + " ands", varX, "b := b" + repetir(" and b", n) + ";"));
    v.push_back(programa(N + " begins", varX, repetir("begin ", n) + "x := 1" + repetir(" end", n) + ";"));
    // The begins are never closed, and the wrapper's own "end." closes only one of them.
    v.push_back(programa(N + " begins abertos", varX, repetir("begin ", n)));
    v.push_back(programa(N + " ifs", varX, repetir("if b then ", n) + "x := 1;"));
    v.push_back(programa(N + " if-else", varX, repetir("if b then x := 1 else ", n) + "x := 2;"));
    v.push_back(programa(N + " whiles", varX, repetir("while b do ", n) + "x := 1;"));
    v.push_back(programa(N + " fors", varX, repetir("for x := 1 to 2 do ", n) + "y := 1;"));
    v.push_back(programa(N + " repeats", varX, repetir("repeat ", n) + "x := 1" + repetir(" until b", n) + ";"));
    v.push_back(programa(N + " cases", varX, repetir("case x of 1: ", n) + "y := 1" + repetir(" end", n) + ";"));
    v.push_back(programa(N + " withs", "type t = record a: integer end; var q: t;", repetir("with q do ", n) + "a := 1;"));
    v.push_back(programa(N + " arrays de arrays", "type t = " + repetir("array[1..2] of ", n) + "integer;", ""));
    v.push_back(programa(N + " registros aninhados", "type t = " + repetir("record a: ", n) + "integer" +
                                                           repetir(" end", n) + ";",
                         ""));
    v.push_back(programa(N + " ponteiros", "type t = " + repetir("^", n) + "integer;", ""));
    // All n headers come before any body, so each procedure is declared inside the previous one's
    // declarations, n levels deep.
    v.push_back(programa(N + " procedimentos aninhados", repetir("procedure p; ", n) + repetir("begin end; ", n), ""));
    v.push_back(programa(N + " funções aninhadas", repetir("function f: integer; ", n) + repetir("begin f := 1 end; ", n),
                         ""));
    v.push_back(programa(N + " chamadas aninhadas", "function f(a: integer): integer; begin f := a end; " + varX,
                         "x := " + repetir("f(", n) + "1" + repetir(")", n) + ";"));
    v.push_back(programa(N + " índices aninhados", "var a: array[1..2] of integer;",
                         "a[1] := " + repetir("a[", n) + "1" + repetir("]", n) + ";"));
    v.push_back(programa(N + " writeln aninhados", varX, "writeln(" + repetir("length(str(", n) + "1" + repetir("))", n) + ");"));
    v.push_back(programa(N + " conjuntos aninhados", varX, "b := 1 in " + repetir("[", n) + "1" + repetir("]", n) + ";"));
    v.push_back(programa(N + " comentários aninhados", "", repetir("{", n) + repetir("}", n)));
    v.push_back(programa(N + " comentários (* abertos", "", repetir("(*", n)));

    // Length.
    v.push_back(programa(N + " comandos", varX, repetir("x := x + 1;\n", n)));
    // The list is built by a lambda called on the spot: v0 to v(n-1) and then ultima, so n + 1
    // names share one type.
    v.push_back(programa(N + " variáveis", "var " + [&] {
        std::string lista;
        for (int32_t i = 0; i < n; ++i) lista += "v" + std::to_string(i) + ", ";
        return lista;
    }() + "ultima: integer;", ""));
    v.push_back(programa(N + " procedimentos", [&] {
        std::string lista;
        for (int32_t i = 0; i < n; ++i) lista += "procedure p" + std::to_string(i) + "; begin end;\n";
        return lista;
    }(), ""));
    v.push_back(programa(N + " rótulos", "label " + [&] {
        std::string lista;
        for (int32_t i = 1; i <= n; ++i) lista += std::to_string(i) + (i < n ? ", " : ";");
        // The goto jumps to the last label over n empty statements. Labels 1 to n-1 are declared
        // but never placed.
        return lista;
    }(), "goto " + N + ";\n" + repetir(";", n) + N + ": ;"));
    v.push_back(programa(N + " elementos de conjunto", varX, "b := x in [" + repetir("1, ", n) + "2];"));
    // Branches are labelled 0 to n-1, each on its own line and all with the same statement.
    v.push_back(programa(N + " ramos de case", varX, "case x of " + [&] {
        std::string ramos;
        for (int32_t i = 0; i < n; ++i) ramos += std::to_string(i) + ": y := 1;\n";
        return ramos;
    }() + "end;"));
    v.push_back(programa(N + " argumentos", varX, "writeln(" + repetir("x, ", n) + "x);"));
    v.push_back(programa(N + " argumentos de função", "function f(a: integer): integer; begin f := a end; " + varX,
                         "x := f(" + repetir("1, ", n) + "1);"));
    // The name a is repeated n times, so every parameter after the first collides with it.
    v.push_back(programa(N + " parâmetros", "procedure p(" + repetir("a: integer; ", n) + "z: integer); begin end;", ""));
    v.push_back(programa(N + " campos", "type t = record " + [&] {
        std::string campos;
        for (int32_t i = 0; i < n; ++i) campos += "c" + std::to_string(i) + ": string; ";
        return campos;
    }() + "end; var q: t;", ""));
    v.push_back(programa(N + " constantes de enumeração", "type t = (" + [&] {
        std::string nomes;
        for (int32_t i = 0; i < n; ++i) nomes += "e" + std::to_string(i) + ", ";
        return nomes;
    }() + "ultimo);", ""));

    // Types built one on another: deep types out of a shallow parse.
    auto cadeiaDeTipos = [&](const std::string& modelo) {
        std::string tipos = "type t0 = integer;\n";
        for (int32_t i = 1; i <= n; ++i) {
            std::string linha = modelo;
            // Searching from the start again is enough, because the inserted name contains no '@'.
            for (size_t p = linha.find('@'); p != std::string::npos; p = linha.find('@'))
                linha.replace(p, 1, "t" + std::to_string(i - 1));
            tipos += "t" + std::to_string(i) + " = " + linha + ";\n";
        }
        // Two variables of the deepest type, so the statements can assign, compare and pass whole
        // values of it.
        return tipos + "var a, b: t" + N + ";\n";
    };
    // A procedure taking the deepest type by value, so passing a value of it is also exercised.
    const std::string usoDoTipo = "procedure p(v: t" + N + "); begin end;\n";
    v.push_back(programa(N + " arrays encadeados", cadeiaDeTipos("array[1..1] of @") + usoDoTipo,
                         "a := b; p(a); writeln(sizeof(a));"));
    v.push_back(programa(N + " registros encadeados", cadeiaDeTipos("record c: @ end") + usoDoTipo,
                         "a := b; p(a); writeln(sizeof(a)); with a do c := b.c;"));
    v.push_back(programa(N + " ponteiros encadeados", cadeiaDeTipos("^@") + usoDoTipo,
                         "a := b; p(a); a := nil; new(a); writeln(a = b);"));
    v.push_back(programa(N + " sinônimos encadeados", cadeiaDeTipos("@") + usoDoTipo, "a := 1; p(a); writeln(a);"));
    v.push_back(programa(N + " arquivos de registros encadeados", cadeiaDeTipos("record c: @; d: file of @ end"), ""));
    // Indexes down through every array level of the chain with n subscripts "[1]".
    v.push_back(programa(N + " índices encadeados", cadeiaDeTipos("array[1..1] of @"),
                         "a" + repetir("[1]", n) + " := 1;"));
    v.push_back(programa(N + " campos encadeados", cadeiaDeTipos("record c: @ end"), "a" + repetir(".c", n) + " := 1;"));
    // Each constant is three times the previous one: c0 = 1, c1 = 3, c2 = 9. c19 = 1162261467
    // still fits in 32 bits, and c20 = 3486784401 is the first to exceed 2147483647.
    v.push_back(programa(N + " constantes encadeadas", "const c0 = 1;\n" + [&] {
        std::string constantes;
        for (int32_t i = 1; i <= n; ++i)
            constantes += "c" + std::to_string(i) + " = c" + std::to_string(i - 1) + " * 2 + c" +
                          std::to_string(i - 1) + ";\n";
        return constantes;
    }(), "writeln(c" + N + ");"));

    // Literals.
    for (int32_t tamanho : {127, 128, 300, n}) {
        const std::string t = std::to_string(tamanho);
        v.push_back(programa("identificador de " + t, "var " + repetir("a", tamanho) + ": integer;", ""));
        v.push_back(programa("cadeia de " + t, varX, "s := '" + repetir("x", tamanho) + "';"));
        // Each "''" is a quote escaped inside the string, so the literal holds tamanho quote
        // characters in 2 * tamanho bytes of text.
        v.push_back(programa("cadeia de " + t + " com aspas", varX, "s := '" + repetir("''", tamanho) + "';"));
        v.push_back(programa("cadeia de " + t + " com cerquilhas", varX, "s := " + repetir("#65", tamanho) + ";"));
        v.push_back(programa("inteiro de " + t + " dígitos", varX, "x := " + repetir("9", tamanho) + ";"));
        v.push_back(programa("zeros à esquerda " + t, varX, "x := " + repetir("0", tamanho) + "1;"));
        v.push_back(programa("real de " + t + " dígitos", varX, "r := 1." + repetir("5", tamanho) + ";"));
        // The exponent has tamanho nines, so the value is far beyond what a real can hold even at
        // the smallest length.
        v.push_back(programa("real com expoente de " + t, varX, "r := 1e" + repetir("9", tamanho) + ";"));
        v.push_back(programa("real com expoente negativo de " + t, varX, "r := 1e-" + repetir("9", tamanho) + ";"));
        v.push_back(programa("real pequeno de " + t, varX, "r := 0." + repetir("0", tamanho) + "1;"));
        v.push_back(programa("hexadecimal de " + t, varX, "x := $" + repetir("F", tamanho) + ";"));
        v.push_back(programa("binário de " + t, varX, "x := %" + repetir("1", tamanho) + ";"));
        v.push_back(programa("octal de " + t, varX, "x := &" + repetir("7", tamanho) + ";"));
        v.push_back(programa("cerquilha de " + t, varX, "c := #" + repetir("9", tamanho) + ";"));
        v.push_back(programa("cerquilha hexadecimal de " + t, varX, "c := #$" + repetir("F", tamanho) + ";"));
        v.push_back(programa("rótulo de " + t + " dígitos", "label " + repetir("9", tamanho) + ";", ""));
        v.push_back(programa("string[" + t + "]", "var z: string[" + t + "];", "z := 'a';"));
    }

    // Sizes and ranges.
    const char* const declaracoes[] = {
        "var a: array[0..2147483647] of integer;",
        "var a: array[-2147483648..2147483647] of char;",
        "var a: array[1..100000] of array[1..100000] of real;",
        "var a: array[1..65536] of string;",
        "var a: array[1..1000000000] of integer;",
        "var a: array[2147483647..2147483647] of integer;",
        "var a: array[10..1] of integer;",
        "var a: array[char] of array[char] of array[char] of string;",
        "var a: array[integer] of integer;",
        "var a: array[boolean, char, byte] of string;",
        "type t = record a: array[1..100000000] of real; b: array[1..100000000] of real end; var a: t;",
        "type t = array[1..100000000] of real; u = array[1..100] of t; var a: u;",
        "var a: set of 0..255;",
        "var a: set of 0..256;",
        "var a: set of -1..1;",
        "var a: set of integer;",
        "var a: set of char;",
        "var a: string[0];",
        "var a: string[256];",
        "var a: string[-1];",
        "var a: file of array[1..100000000] of real;",
        "const a: array[1..3] of integer = (1, 2);",
        "const a: array[1..2] of integer = (1, 2, 3, 4);",
        "const a: array[0..2147483647] of integer = (1);",
        "const a = 2147483647 + 1;",
        "const a = -2147483647 - 2;",
        "const a = 2147483647 * 2147483647;",
        "const a = 1 div 0;",
        "const a = 1 mod 0;",
        "const a = 1 / 0;",
        "const a = -2147483648 div -1;",
        "const a = -2147483648 mod -1;",
        "const a = 1e38 * 1e38;",
        "const a = chr(300);",
        "const a = 1 shl 40;",
        "const a = 1 shl -1;",
        "const a = 1 shr 2147483647;",
        "const a = ord(high(integer)) + 1;",
        "const a = succ(2147483647);",
        "const a = pred(-2147483648);",
        "const a = abs(-2147483648);",
        "const a = sqr(65536);",
        "const a = trunc(1e30);",
        "const a = round(-1e30);",
        "const a = length('abc') * 1000000000;",
        "const a = 'abc' + 'def';",
        "const a = ['a'..'z'] + [0];",
        "const a = [0..255] * [256];",
        "type t = 0..2147483647; u = -2147483648..0; var a: t; b: u;",
        "type t = 5..1;",
        "type t = 'z'..'a';",
        "type t = (a, b, c); u = c..a;",
    };
    // Each declaration is tried alone and then with a statement that takes sizeof(a). Declarations
    // that define no a, such as "type t = 5..1;", make the second form refer to an undeclared
    // name.
    for (const char* declaracao : declaracoes) {
        v.push_back(programa(declaracao, declaracao, ""));
        v.push_back(programa(std::string(declaracao) + " (usada)", declaracao + std::string(" var i: integer;"),
                             "writeln(sizeof(a)); i := 0;"));
    }

    // Statements whose code could grow with a value rather than with the text.
    const char* const comandos[][2] = {
        {"var f: file of array[1..100000000] of integer; v: array[1..100000000] of integer;", "write(f, v); read(f, v);"},
        {"type r = record a, b: array[1..300] of real end; var f: file of array[1..300] of r; v: array[1..300] of r;",
         "write(f, v); read(f, v);"},
        {"var x: integer;", "case x of 1..2147483647: x := 1; -2147483648..0: x := 2 end;"},
        {"var x: integer; c: char;", "case c of #0..#255: x := 1 end;"},
        {"var b: boolean; x: integer;", "b := x in [0..2147483647]; b := x in [-2147483648..2147483647];"},
        {"var s: set of char; b: boolean;", "s := [#0..#255] - [#0..#255] + [#255]; b := s <= [#0..#255];"},
        {"var a, b: array[1..100000000] of integer;", "a := b; b := a;"},
        {"type r = record s: set of char; t: array[1..100000] of set of char end; var a, b: r;", "a := b;"},
        {"var i: integer; s: string;", "for i := 2147483647 downto -2147483648 do s := s + 'a';"},
    };
    // The statement text doubles as the description, and the declaration supplies the variables it
    // uses.
    for (const auto& [declaracao, comando] : comandos) v.push_back(programa(comando, declaracao, comando));

    // Texts that are not programs.
    std::string todosBytes;
    // Every byte value from 0 to 255, including NUL, newline and the quote.
    for (int32_t c = 0; c < 256; ++c) todosBytes += static_cast<char>(c);
    // From here on the texts are used raw, not wrapped by programa.
    v.push_back({"vazio", ""});
    v.push_back({"só brancos", repetir(" \t\r\n", n)});
    v.push_back({"bytes nulos", std::string(static_cast<size_t>(n), '\0')});
    v.push_back({"todos os bytes", todosBytes});
    v.push_back({"todos os bytes no programa", "begin writeln('" + todosBytes + "'); end."});
    v.push_back({"só um ponto", "."});
    v.push_back({"end sem begin", "end."});
    v.push_back({"fim no meio da cadeia", "begin writeln('abc"});
    v.push_back({"fim após cerquilha", "begin writeln(#"});
    v.push_back({"fim após cifrão", "begin writeln($"});
    v.push_back({"fim após expoente", "begin writeln(1e"});
    v.push_back({"fim após ponto do real", "begin writeln(1."});
    v.push_back({"fim no comentário", "begin {"});
    v.push_back({"fim no comentário (*", "begin (*"});
    v.push_back({"fim após parêntese", "begin writeln("});
    // After the first "end." the same program is repeated n more times.
    v.push_back({"texto após o fim", "begin end." + repetir("begin end.", n)});
    v.push_back({"unidade vazia", "unit u;"});
    v.push_back({"unidade sem implementação", "unit p; interface procedure q;"});
    // A unit named p that uses itself in its own interface.
    v.push_back({"usa a si mesma", "unit p; interface uses p; implementation end."});
    v.push_back({"programa que se usa", "program p; uses p; begin end."});
    v.push_back({"muitas unidades inexistentes", "uses " + repetir("a, ", n) + "b; begin end."});
    // A uses list mixing ordinary names with the ".." symbol, which is not a valid name.
    v.push_back({"unidades com nomes estranhos", "uses graph, crt, system, dos, .., x; begin end."});
    return v;
}

}  // namespace tabulix::teste
