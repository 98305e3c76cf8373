// Token factories and the reserved-word table.
#include "compiler/Token.h"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace tabulix {

namespace {

// One row of the vocabulary: a key, its token category and the token's attribute, which is an
// operator code, a base-type code, 1 or 2 for TO and DOWNTO, 1 or 0 for TRUE and FALSE, and 0 for
// every other row.
struct Linha {
    std::string_view chave;
    CategoriaToken tipo;
    int32_t atributo;
};

// These turn the enum codes into the int attribute a row stores, at compile time, so LINHAS stays
// a constant table.
constexpr int32_t op(CodigoOperador codigo) { return static_cast<int32_t>(codigo); }
constexpr int32_t basico(CodigoTipoBasico codigo) { return static_cast<int32_t>(codigo); }

using C = CategoriaToken;
using O = CodigoOperador;
using B = CodigoTipoBasico;

// The language's vocabulary: every key (upper-case word or symbol) and the
// token it stands for. Everything else here is derived from it.
constexpr Linha LINHAS[] = {
    {"=", C::Relacional, op(O::Igual)},
    {"<", C::Relacional, op(O::Menor)},
    {">", C::Relacional, op(O::Maior)},
    {"<>", C::Relacional, op(O::Diferente)},
    {">=", C::Relacional, op(O::MaiorIgual)},
    {"<=", C::Relacional, op(O::MenorIgual)},
    {"IN", C::Relacional, op(O::In)},
    {"+", C::Aditivo, op(O::Mais)},
    {"-", C::Aditivo, op(O::Menos)},
    {"OR", C::Aditivo, op(O::Or)},
    {"XOR", C::Aditivo, op(O::Xor)},
    {"NOT", C::Aditivo, op(O::Not)},
    {"*", C::Multiplicativo, op(O::Vezes)},
    {"/", C::Multiplicativo, op(O::Barra)},
    {"DIV", C::Multiplicativo, op(O::Div)},
    {"MOD", C::Multiplicativo, op(O::Mod)},
    {"AND", C::Multiplicativo, op(O::And)},
    {"SHL", C::Multiplicativo, op(O::Shl)},
    {"SHR", C::Multiplicativo, op(O::Shr)},
    {"INTEGER", C::TipoBasico, basico(B::Integer)},
    {"CHAR", C::TipoBasico, basico(B::Char)},
    {"BOOLEAN", C::TipoBasico, basico(B::Boolean)},
    {"REAL", C::TipoBasico, basico(B::Real)},
    {"STRING", C::TipoBasico, basico(B::String)},
    {"TEXT", C::TipoBasico, basico(B::Text)},
    {"BYTE", C::TipoBasico, basico(B::Byte)},
    {"SHORTINT", C::TipoBasico, basico(B::ShortInt)},
    {"WORD", C::TipoBasico, basico(B::Word)},
    {"LONGINT", C::TipoBasico, basico(B::LongInt)},
    {"TO", C::ToDownto, 1},
    {"DOWNTO", C::ToDownto, 2},
    {"TRUE", C::Logico, 1},
    {"FALSE", C::Logico, 0},
    {".", C::Ponto, 0},
    {"UNIT", C::Unit, 0},
    {";", C::PontoVirgula, 0},
    {"INTERFACE", C::Interface, 0},
    {"IMPLEMENTATION", C::Implementation, 0},
    {"END", C::End, 0},
    {"PROGRAM", C::Program, 0},
    {"(", C::AbreParenteses, 0},
    {")", C::FechaParenteses, 0},
    {"USES", C::Uses, 0},
    {"LABEL", C::Label, 0},
    {"CONST", C::Const, 0},
    {"TYPE", C::Type, 0},
    {"VAR", C::Var, 0},
    {",", C::Virgula, 0},
    {":", C::DoisPontos, 0},
    {"^", C::Circunflexo, 0},
    {"ARRAY", C::Array, 0},
    {"[", C::AbreColchetes, 0},
    {"]", C::FechaColchetes, 0},
    {"OF", C::Of, 0},
    {"RECORD", C::Record, 0},
    {"..", C::PontoPonto, 0},
    {"FILE", C::File, 0},
    {"SET", C::Set, 0},
    {"FUNCTION", C::Function, 0},
    {"PROCEDURE", C::Procedure, 0},
    {"FORWARD", C::Forward, 0},
    {"BEGIN", C::Begin, 0},
    {":=", C::Atribuicao, 0},
    {"IF", C::If, 0},
    {"THEN", C::Then, 0},
    {"ELSE", C::Else, 0},
    {"CASE", C::Case, 0},
    {"WHILE", C::While, 0},
    {"DO", C::Do, 0},
    {"REPEAT", C::Repeat, 0},
    {"UNTIL", C::Until, 0},
    {"FOR", C::For, 0},
    {"WITH", C::With, 0},
    {"GOTO", C::Goto, 0},
    {"@", C::Arroba, 0},
    {"NIL", C::Nil, 0},
};

constexpr std::size_t QUANTIDADE_LINHAS = std::size(LINHAS);

// Expands the row indices into one Token per row, built at compile time, with the key as lexeme
// and 0 as second attribute; TOKENS[i] is therefore the token of LINHAS[i].
template <std::size_t... I>
constexpr std::array<Token, QUANTIDADE_LINHAS> montarTokens(std::index_sequence<I...>) {
    return {Token(LINHAS[I].tipo, LINHAS[I].chave, LINHAS[I].atributo, 0)...};
}

// The row's token, whose text is the row's key.
constexpr std::array<Token, QUANTIDADE_LINHAS> TOKENS = montarTokens(std::make_index_sequence<QUANTIDADE_LINHAS>());

// chave16 puts byte k in bits 8k, while procuraPalavra copies raw bytes into each uint64_t; the
// two agree only on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "a key's words are read from memory as little-endian");

// Marks an empty slot in every table of Indice; the assertion keeps every row index below it, so
// no real row is read as empty.
constexpr uint8_t SEM_LINHA = 0xFF;
static_assert(QUANTIDADE_LINHAS < SEM_LINHA);

// A word's first 16 bytes, zero-padded, as two numbers (byte k in bits 8k of
// the number it falls in): the form in which a name is compared with a key.
struct Chave16 {
    // Bytes 0 to 7 of the word.
    uint64_t baixa = 0;
    // Bytes 8 to 15 of the word.
    uint64_t alta = 0;
};

// Bytes past the sixteenth are ignored and missing ones stay zero; for "IF", baixa is 'I' | ('F'
// << 8) and alta is 0.
constexpr Chave16 chave16(std::string_view texto) {
    Chave16 chave;
    for (std::size_t k = 0; k < texto.size() && k < 16; ++k) {
        const auto byte = static_cast<uint64_t>(static_cast<unsigned char>(texto[k]));
        (k < 8 ? chave.baixa : chave.alta) |= byte << (8 * (k % 8));
    }
    return chave;
}

// The slot of a padded name among 512, for a multiplier.
constexpr std::size_t BITS_POSICAO_PALAVRA = 9;
// Folds the high half into the low one, multiplies, and keeps the top 9 bits, giving a slot from 0
// to 511.
constexpr std::size_t posicaoHash(const Chave16& chave, uint64_t multiplicador) {
    return static_cast<std::size_t>(((chave.baixa ^ (chave.alta * 31)) * multiplicador) >> (64 - BITS_POSICAO_PALAVRA));
}

// A lookup by the byte that begins a symbol, a perfect hash of the words
// (every key of two bytes or more that begins with a letter), and for each
// byte the pairs it begins. Built when the program is compiled: the
// multiplier is the first that puts every word in a slot of its own.
struct Indice {
    // Row of the one-byte symbol beginning with each byte, or SEM_LINHA.
    std::array<uint8_t, 256> umCaractere{};
    // Rows of up to two two-byte symbols per first byte, in table order: '<' holds "<>" then "<=".
    std::array<std::array<uint8_t, 2>, 256> pares{};
    // Row of the word hashed to each slot, or SEM_LINHA.
    std::array<uint8_t, std::size_t{1} << BITS_POSICAO_PALAVRA> palavras{};
    // Each row's packed key, compared in full after a slot is found, since a name that is not a
    // key can land in an occupied slot.
    std::array<Chave16, QUANTIDADE_LINHAS> chaves{};
    uint64_t multiplicador = 0;
};

// A key of two bytes or more starting with an upper-case letter or underscore, so "IF" and "OR" go
// through the hash while "<=" and ":=" are symbols.
constexpr bool ehPalavra(std::string_view chave) {
    return chave.size() >= 2 && ((chave[0] >= 'A' && chave[0] <= 'Z') || chave[0] == '_');
}

// True when no two words share a slot; symbols are not hashed and take no slot.
constexpr bool multiplicadorSepara(uint64_t multiplicador) {
    std::array<bool, std::size_t{1} << BITS_POSICAO_PALAVRA> ocupada{};
    for (const Linha& linha : LINHAS) {
        if (!ehPalavra(linha.chave)) continue;
        const std::size_t i = posicaoHash(chave16(linha.chave), multiplicador);
        if (ocupada[i]) return false;
        ocupada[i] = true;
    }
    return true;
}

// Runs at compile time because INDICE is constexpr: any throw below stops the build rather than
// running in the program, so a new row that breaks the key formats cannot go unnoticed.
constexpr Indice montarIndice() {
    Indice indice;
    indice.umCaractere.fill(SEM_LINHA);
    for (auto& par : indice.pares) par.fill(SEM_LINHA);
    indice.palavras.fill(SEM_LINHA);
    // Candidates from a linear congruential sequence, made odd.
    uint64_t candidato = 0x9E3779B97F4A7C15ULL;
    uint64_t multiplicador = candidato | 1;
    // Tries candidates until one separates every word; the table fixes the result, so each build
    // picks the same multiplier.
    while (!multiplicadorSepara(multiplicador)) {
        candidato = candidato * 6364136223846793005ULL + 1442695040888963407ULL;
        multiplicador = candidato | 1;
    }
    indice.multiplicador = multiplicador;
    for (std::size_t i = 0; i < QUANTIDADE_LINHAS; ++i) {
        const std::string_view chave = LINHAS[i].chave;
        // Keys are words of up to 15 letters or symbols of one or two bytes.
        if (chave.empty() || chave.size() > 15) throw "chave fora do formato";
        indice.chaves[i] = chave16(chave);
        const auto primeiro = static_cast<unsigned char>(chave[0]);
        if (ehPalavra(chave)) {
            indice.palavras[posicaoHash(indice.chaves[i], multiplicador)] = static_cast<uint8_t>(i);
        } else if (chave.size() == 1) {
            indice.umCaractere[primeiro] = static_cast<uint8_t>(i);
        } else if (chave.size() == 2) {
            auto& pares = indice.pares[primeiro];
            // Two-byte symbols sharing a first byte fill the two slots in table order; a third
            // would have no place.
            if (pares[0] == SEM_LINHA) pares[0] = static_cast<uint8_t>(i);
            else if (pares[1] == SEM_LINHA) pares[1] = static_cast<uint8_t>(i);
            else throw "mais de dois pares com o mesmo primeiro byte";
        } else {
            throw "simbolo de mais de dois bytes";
        }
    }
    return indice;
}

// The finished index, a constant of the program.
constexpr Indice INDICE = montarIndice();

// Null for an empty slot, else the row's token in TOKENS.
constexpr const Token* tokenDaLinha(uint8_t linha) { return linha == SEM_LINHA ? nullptr : &TOKENS[linha]; }

}  // namespace

// For each byte, the one-byte symbol it forms and the two-byte symbols it begins, as token
// pointers (null where none); built from INDICE at compile time.
constexpr std::array<SimbolosPorByte, 256> SIMBOLOS_POR_BYTE = [] {
    std::array<SimbolosPorByte, 256> simbolos{};
    for (std::size_t c = 0; c < 256; ++c)
        simbolos[c] = {tokenDaLinha(INDICE.umCaractere[c]), {tokenDaLinha(INDICE.pares[c][0]), tokenDaLinha(INDICE.pares[c][1])}};
    return simbolos;
}();

Token criaToken(CategoriaToken tipo, std::string_view lexema, int32_t atributo, int32_t atributo2) {
    return Token(tipo, lexema, atributo, atributo2);
}

// Lexeme "" marks no token; obtemPalavraReservada returns it for text that is no key.
Token criaTokenInvalido() { return Token(CategoriaToken::Invalido, "", 0, 0); }

Token criaTokenFimTexto() { return Token(CategoriaToken::FimTexto, "$", 0, 0); }

// Reads 16 bytes of nome whatever tamanho is: the caller must supply 16 readable bytes with zeros
// after the name, or the final comparison with the zero-padded key fails. Keys are upper case, so
// only upper-case names match.
const Token* procuraPalavra(const char* nome, std::size_t tamanho) {
    if (tamanho > 15) return nullptr;
    Chave16 chave;
    std::memcpy(&chave.baixa, nome, 8);
    std::memcpy(&chave.alta, nome + 8, 8);
    const uint8_t linha = INDICE.palavras[posicaoHash(chave, INDICE.multiplicador)];
    if (linha == SEM_LINHA) return nullptr;
    const Chave16& esperada = INDICE.chaves[linha];
    // Both halves must be equal; a name merely hashing to an occupied slot fails here.
    if (((chave.baixa ^ esperada.baixa) | (chave.alta ^ esperada.alta)) != 0) return nullptr;
    return &TOKENS[linha];
}

const Token* procuraPalavraReservada(std::string_view texto) {
    if (texto.empty() || texto.size() > 15) return nullptr;
    // Short text may be a symbol, so symbols are tried first; procuraSimbolo's result counts only
    // when its lexeme equals texto, else a two-byte word such as "IF" falls through to the word
    // lookup.
    if (texto.size() <= 2) {
        const char seguinte = texto.size() == 2 ? texto[1] : '\0';
        const Token* simbolo = procuraSimbolo(texto[0], seguinte);
        if (simbolo != nullptr && simbolo->getLexema() == texto) return simbolo;
    }
    // The zeroed 16-byte buffer gives procuraPalavra the padding and readable bytes it needs.
    char preenchido[16] = {};
    std::memcpy(preenchido, texto.data(), texto.size());
    const Token* palavra = procuraPalavra(preenchido, texto.size());
    // Rejects text with embedded zero bytes: "IF\0" pads to the same key as "IF", but its lexeme
    // is one byte longer.
    return palavra != nullptr && palavra->getLexema() == texto ? palavra : nullptr;
}

bool ehPalavraReservada(const std::string& texto) { return procuraPalavraReservada(texto) != nullptr; }

// Returns a copy of the table's token, or the invalid token when texto is no key.
Token obtemPalavraReservada(const std::string& texto) {
    const Token* token = procuraPalavraReservada(texto);
    return token ? *token : criaTokenInvalido();
}

// Every key, symbols included, in table order.
std::vector<std::string> listaPalavrasReservadas() {
    std::vector<std::string> chaves;
    for (const Linha& linha : LINHAS) chaves.emplace_back(linha.chave);
    return chaves;
}

}  // namespace tabulix
