// The editor's Pascal tokenizer: splits source text (UTF-8 bytes, as the
// editor control holds it) into the kinds of token the highlighter colours.
// Comments may span lines, so tokenizing starts from the state the previous
// line ended in and returns the state at the end of the text given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tabulix {

enum class TipoToken : uint8_t {
    Espaco,
    Comentario,  // { }, (* *) and // to the end of the line
    Diretiva,    // {$ ... } and (*$ ... *)
    Cadeia,      // 'text', with '' for an apostrophe inside
    Numero,      // 12, 3.5, 1e-3, $FF
    Identificador,
    PalavraChave,
    Simbolo,
};

// Where a piece of text begins: outside any comment, or inside one still open.
enum class EstadoLexico : uint8_t {
    Normal,
    ComentarioChaves,      // inside { }
    ComentarioParenteses,  // inside (* *)
    DiretivaChaves,        // inside {$ }
    DiretivaParenteses,    // inside (*$ *)
};

struct TokenPascal {
    TipoToken tipo;
    size_t inicio;   // byte offset in the text given
    size_t tamanho;  // in bytes
    bool operator==(const TokenPascal&) const = default;
};

// Appends the tokens of `texto` to `saida` and returns the state at its end.
EstadoLexico tokenizarPascal(std::string_view texto, EstadoLexico estado, std::vector<TokenPascal>& saida);

// Whether `palavra` (any letter case) is one of the highlighter's keywords.
bool palavraChavePascal(std::string_view palavra);
// The highlighter's keywords, upper case.
std::span<const std::string_view> palavrasChavePascal();

}  // namespace tabulix
