// The lexer's unit (`Token`), its kinds, the codes it carries for operators
// and base types, and the table of reserved words, which is the language's
// vocabulary.
//
// A token is a small value: a kind, a view of its text, and two attributes.
// The text lies in storage that outlives the token: the reserved-word table,
// the symbol table's entry, the source, or the lexer (AnalisadorLexico.h). Attributes
// by kind: an identifier, a real literal and a string literal carry the
// `indice` of their symbol-table entry; an integer literal carries its value
// and a character literal its code, both with `atributo2` = -1 (so a NUMERO
// token is an integer exactly when `atributo2` is -1); operators carry their
// `CodigoOperador`, base-type names their `CodigoTipoBasico`, TO/DOWNTO 1/2
// and TRUE/FALSE 1/0; every other token carries 0 and 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tabulix {

// The token kinds are the terminals of the grammar, numbered as the parse
// tables number them.
enum class CategoriaToken : int16_t {
    Invalido = -1,
    Ponto = 1,
    Unit = 2,
    Identificador = 3,
    PontoVirgula = 4,
    Interface = 5,
    Implementation = 6,
    End = 7,
    Program = 8,
    AbreParenteses = 9,
    FechaParenteses = 10,
    Uses = 11,
    Label = 12,
    Const = 13,
    Type = 14,
    Var = 15,
    Virgula = 16,
    Numero = 17,  // integer or real literal
    DoisPontos = 18,
    Relacional = 19,  // relational operator or IN
    Circunflexo = 20,
    Array = 21,
    AbreColchetes = 22,
    FechaColchetes = 23,
    Of = 24,
    Record = 25,
    PontoPonto = 26,
    File = 27,
    Set = 28,
    Function = 29,
    Procedure = 30,
    TipoBasico = 31,  // name of a base type
    Forward = 32,
    Begin = 33,
    Atribuicao = 34,
    If = 35,
    Then = 36,
    Else = 37,
    Case = 38,
    While = 39,
    Do = 40,
    Repeat = 41,
    Until = 42,
    For = 43,
    ToDownto = 44,
    With = 45,
    Goto = 46,
    Aditivo = 47,         // additive operator or NOT
    Multiplicativo = 48,  // multiplicative operator
    Arroba = 49,
    Caractere = 50,  // character literal
    Cadeia = 51,     // string literal
    Logico = 52,     // TRUE or FALSE
    Nil = 53,
    FimTexto = 54,
};

constexpr int16_t quantidadeCategoriasToken = 54;

enum class CodigoOperador : int32_t {
    Igual = 1,
    Menor = 2,
    Maior = 3,
    Diferente = 4,
    MaiorIgual = 5,
    MenorIgual = 6,
    Mais = 7,
    Menos = 8,
    Or = 9,
    Xor = 10,
    Vezes = 11,
    Barra = 12,
    Div = 13,
    Mod = 14,
    And = 15,
    Not = 16,
    In = 17,
    Shl = 18,
    Shr = 19,
};

enum class CodigoTipoBasico : int32_t {
    Integer = 1,
    Char = 2,
    Boolean = 3,
    Real = 4,
    String = 5,
    Text = 6,
    Byte = 7,
    ShortInt = 8,
    Word = 9,
    LongInt = 10,
};

// Second attribute of integer and character literals: `atributo` is the value.
constexpr int32_t atributoEhValor = -1;

class Token {
public:
    // `lexema` must outlive the token.
    constexpr Token(CategoriaToken tipo, std::string_view lexema, int32_t atributo, int32_t atributo2)
        : tipo(static_cast<int16_t>(tipo)), lexema(lexema), atributo(atributo), atributo2(atributo2) {}

    // The kind number, widened with its sign (the invalid token gives -1).
    constexpr int32_t getTipo() const { return tipo; }
    constexpr CategoriaToken getCategoria() const { return static_cast<CategoriaToken>(tipo); }
    constexpr std::string_view getLexema() const { return lexema; }
    constexpr int32_t getAtributo() const { return atributo; }
    constexpr int32_t getAtributo2() const { return atributo2; }

    friend bool operator==(const Token&, const Token&) = default;

private:
    int16_t tipo;
    std::string_view lexema;
    int32_t atributo;
    int32_t atributo2;
};

Token criaToken(CategoriaToken tipo, std::string_view lexema, int32_t atributo, int32_t atributo2);
// Kind -1, empty text: what the lexer returns after an error.
Token criaTokenInvalido();
// Kind 54, text "$": the end of the text.
Token criaTokenFimTexto();

// Reserved-word table: upper-case keys (words and symbols) to the token each
// stands for, fixed when the program is built. The test is exact: callers
// pass upper-case text.
bool ehPalavraReservada(const std::string& texto);
// A copy of the row's token (the invalid token for a text that is no key).
Token obtemPalavraReservada(const std::string& texto);
// The row's token, or null when the text is no key: one lookup where the
// lexer would otherwise need the two calls above.
const Token* procuraPalavraReservada(std::string_view texto);
// The lexer's lookups, a few instructions each. `procuraPalavra`: the word
// row of an upper-case name of `tamanho` bytes, or null; `nome` must hold 16
// readable bytes, zero from `tamanho` on, whenever `tamanho` is 15 or less.
// `procuraSimbolo`: the symbol row that begins with c, the pair of c and
// `seguinte` where there is one, else c alone; null when c begins no symbol.
const Token* procuraPalavra(const char* nome, std::size_t tamanho);

// The symbol rows by their first byte (built from the table with it): the
// row of the byte alone and those of the pairs it begins, null where there is
// none. Read inline by `procuraSimbolo`.
struct SimbolosPorByte {
    const Token* sozinho;
    std::array<const Token*, 2> pares;
};
extern const std::array<SimbolosPorByte, 256> SIMBOLOS_POR_BYTE;

inline const Token* procuraSimbolo(char c, char seguinte) {
    const SimbolosPorByte& simbolos = SIMBOLOS_POR_BYTE[static_cast<unsigned char>(c)];
    for (const Token* par : simbolos.pares)
        if (par != nullptr && par->getLexema()[1] == seguinte) return par;
    return simbolos.sozinho;
}

// Every key of the table (words and symbols), in no particular order: for
// tools that must cover the whole vocabulary, such as the IDE's help.
std::vector<std::string> listaPalavrasReservadas();

}  // namespace tabulix
