// Token factories and the reserved-word table.
#include "compiler/Token.h"

#include "compiler/HashNome.h"

#include <array>
#include <unordered_map>

namespace tabulix {

namespace {

// The table is process-wide: built empty at start-up, filled once.
std::unordered_map<std::string, Token>& palavrasReservadas() {
    static std::unordered_map<std::string, Token> tabela;
    return tabela;
}

const std::unordered_map<std::string, Token>& tabelaPreenchida() {
    static const bool preenchida = (inicializaPalavrasReservadas(), true);
    (void)preenchida;
    return palavrasReservadas();
}

// The table's one-character entries by byte, and for each first byte the
// lengths of the entries it begins (bit n for length n; no key is longer
// than 31): a symbol, and most identifiers, are looked up without hashing
// their text. The rest go through `porHash`, open addressing over the
// table's tokens by the hash of their text, at most a quarter full.
struct IndiceCurto {
    std::array<const Token*, 256> umCaractere{};
    std::array<uint32_t, 256> comprimentosPorInicial{};
    std::array<const Token*, 512> porHash{};
};

const IndiceCurto& indiceCurto() {
    static const IndiceCurto indice = [] {
        IndiceCurto montado;
        for (const auto& [chave, token] : tabelaPreenchida()) {
            const auto primeiro = static_cast<unsigned char>(chave[0]);
            if (chave.size() == 1) montado.umCaractere[primeiro] = &token;
            montado.comprimentosPorInicial[primeiro] |= uint32_t{1} << chave.size();
            std::size_t i = hashNome(chave) % montado.porHash.size();
            while (montado.porHash[i] != nullptr) i = (i + 1) % montado.porHash.size();
            montado.porHash[i] = &token;
        }
        return montado;
    }();
    return indice;
}

}  // namespace

Token criaToken(CategoriaToken tipo, std::string_view lexema, int32_t atributo, int32_t atributo2) {
    return Token(tipo, lexema, atributo, atributo2);
}

Token criaTokenInvalido() { return Token(CategoriaToken::Invalido, "", 0, 0); }

Token criaTokenFimTexto() { return Token(CategoriaToken::FimTexto, "$", 0, 0); }

void inicializaPalavrasReservadas() {
    using C = CategoriaToken;
    struct Linha {
        const char* chave;
        CategoriaToken tipo;
        int32_t atributo;
    };
    const auto op = [](CodigoOperador codigo) { return static_cast<int32_t>(codigo); };
    const auto basico = [](CodigoTipoBasico codigo) { return static_cast<int32_t>(codigo); };
    using O = CodigoOperador;
    using B = CodigoTipoBasico;
    const Linha linhas[] = {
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
    auto& tabela = palavrasReservadas();
    for (const Linha& linha : linhas) tabela.insert_or_assign(linha.chave, Token(linha.tipo, linha.chave, linha.atributo, 0));
}

const Token* procuraPalavraReservada(std::string_view texto) {
    const IndiceCurto& indice = indiceCurto();
    if (texto.empty()) return nullptr;
    if (texto.size() == 1) return indice.umCaractere[static_cast<unsigned char>(texto[0])];
    const uint32_t comprimentos = indice.comprimentosPorInicial[static_cast<unsigned char>(texto[0])];
    if (texto.size() >= 32 || (comprimentos & (uint32_t{1} << texto.size())) == 0) return nullptr;
    const auto& porHash = indice.porHash;
    for (std::size_t i = hashNome(texto) % porHash.size(); porHash[i] != nullptr; i = (i + 1) % porHash.size())
        if (porHash[i]->getLexema() == texto) return porHash[i];
    return nullptr;
}

bool ehPalavraReservada(const std::string& texto) { return procuraPalavraReservada(texto) != nullptr; }

Token obtemPalavraReservada(const std::string& texto) {
    const Token* token = procuraPalavraReservada(texto);
    return token ? *token : criaTokenInvalido();
}

std::vector<std::string> listaPalavrasReservadas() {
    std::vector<std::string> chaves;
    for (const auto& linha : tabelaPreenchida()) chaves.push_back(linha.first);
    return chaves;
}

}  // namespace tabulix
