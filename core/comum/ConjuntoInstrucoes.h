// The machine's instruction set, generated from the one list in Instrucoes.def.
//
// An instruction is its code word followed by its operand words, all 32-bit
// signed words; addresses are word indexes from 0. Everything that reads or
// writes code words (the code buffer, the listing, the machine, the test
// assembler, the executable loader) asks this table for mnemonics, operand
// counts and inline text, so no instruction is described twice.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tabulix {

// Inline text carried after an instruction's length operand, one character per word.
enum class TextoEmbutido : uint8_t {
    NENHUM,  // no text
    NOME,    // a subprogram name, characters in reading order (NOME_FUNCAO)
    CADEIA,  // a string constant, last character first (STRING)
};

enum class CodigoInstrucao : int32_t {
#define INSTRUCAO(codigo, mnemonico, operandos, texto) mnemonico = codigo,
#include "comum/Instrucoes.def"
#undef INSTRUCAO
};

// Instruction codes run from 0 to this value - 1 (0 to 244).
inline constexpr int32_t QUANTIDADE_CODIGOS_INSTRUCAO = 245;

// The largest number of fixed operand words of any instruction.
inline constexpr int32_t MAXIMO_OPERANDOS = 3;

struct DadosInstrucao {
    const char* mnemonico = nullptr;  // null: the code is assigned to no instruction
    int32_t operandos = 0;            // fixed operand words after the code word
    TextoEmbutido texto = TextoEmbutido::NENHUM;

    constexpr bool existe() const { return mnemonico != nullptr; }
};

// One entry per code, indexed by the code; unassigned codes hold an empty entry.
inline constexpr std::array<DadosInstrucao, QUANTIDADE_CODIGOS_INSTRUCAO> TABELA_INSTRUCOES = [] {
    std::array<DadosInstrucao, QUANTIDADE_CODIGOS_INSTRUCAO> tabela{};
#define INSTRUCAO(codigo, mnemonico, operandos, texto) \
    tabela[codigo] = DadosInstrucao{#mnemonico, operandos, TextoEmbutido::texto};
#include "comum/Instrucoes.def"
#undef INSTRUCAO
    return tabela;
}();

constexpr int32_t paraPalavra(CodigoInstrucao codigo) { return static_cast<int32_t>(codigo); }

// The instruction with that code, or null when no instruction has it
// (151, negative codes and codes above 244).
constexpr const DadosInstrucao* dadosInstrucao(int32_t codigo) {
    if (codigo < 0 || codigo >= QUANTIDADE_CODIGOS_INSTRUCAO) return nullptr;
    const DadosInstrucao& dados = TABELA_INSTRUCOES[static_cast<size_t>(codigo)];
    return dados.existe() ? &dados : nullptr;
}

// The code of a mnemonic written exactly as the listing prints it (upper case).
std::optional<CodigoInstrucao> codigoDoMnemonico(std::string_view mnemonico);

// Number of words taken by the instruction whose code word is at `pc`: the
// code word, its fixed operands and, for the text instructions, the n text
// words given by the length operand (a negative length counts as 0). A code
// assigned to no instruction takes one word. The count may reach past the end
// of `codigo` when the code is cut short.
int64_t palavrasDaInstrucao(std::span<const int32_t> codigo, size_t pc);

}  // namespace tabulix
