// The structure-line scanner: finds, in a piece of Pascal text, each block
// closed by an END or UNTIL and the word (BEGIN, RECORD, CASE, REPEAT, ...)
// that opened it. Pure: text in, structures out; the editor paints them.
#pragma once

#include <string>
#include <vector>

namespace tabulix {

// One pair of words: a block opened by `abertura` is closed by `fechamento`.
struct ParEstrutura {
    std::string abertura;
    std::string fechamento;
};

// A block: rows and columns count from 0. The line is drawn at the column of
// the closing word, from the row under the opening word down to the row of
// the closing word.
struct Estrutura {
    int linhaAbertura = 0;
    int colunaAbertura = 0;
    int linhaFechamento = 0;
    int colunaFechamento = 0;
    bool operator==(const Estrutura&) const = default;
};

// The pairs from entries "BEGIN=END" (opening word, "=", closing word),
// upper-cased; an entry without "=" or with an empty word is skipped.
std::vector<ParEstrutura> paresEstrutura(const std::vector<std::string>& entradas);

// How far from the caret's line the scanner looks, up and down.
constexpr int alcanceEstrutura = 100;

// The blocks of `linhas` (the text's lines, UTF-8, without line ends) within
// reach of the caret's line (counting from 0). Words are compared in upper
// case; a word counts only when no letter or apostrophe stands before it, and
// words inside comments or string literals never count. Where several pairs
// share a closing word, the nearest opening word of any of them claims it.
// Columns are byte offsets in the line.
std::vector<Estrutura> buscarEstruturas(const std::vector<std::string>& linhas, const std::vector<ParEstrutura>& pares,
                                        int linhaCursor);

}  // namespace tabulix
