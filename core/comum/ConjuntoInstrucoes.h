// The machine's instruction set, generated from the one list in Instrucoes.def.
//
// An instruction is its code word followed by its operand words, all 32-bit
// signed words; addresses are word indexes from 0. Everything that reads or
// writes code words (the code buffer, the listing, the machine, the test
// assembler, the executable loader) asks this table for mnemonics, operand
// counts and inline text, and the fast form asks it for stack effects, so no
// instruction is described twice.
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
#define INSTRUCAO(codigo, mnemonico, operandos, texto, retira, poe) mnemonico = codigo,
#include "comum/Instrucoes.def"
#undef INSTRUCAO
};

// Instruction codes run from 0 to this value - 1 (0 to 245).
inline constexpr int32_t QUANTIDADE_CODIGOS_INSTRUCAO = 246;

// The largest number of fixed operand words of any instruction.
inline constexpr int32_t MAXIMO_OPERANDOS = 3;

// The words an instruction pops from the stack, or those it pushes (see
// Instrucoes.def): fixas + fator x the first operand (FIXA: fixas alone;
// OPERANDO_POSITIVO: a negative operand counts as 0), fixas when the first
// operand is `valor` and fator otherwise (SE_OPERANDO), or no count the
// table can tell (VARIAVEL).
struct PalavrasPilha {
    enum class Forma : uint8_t { FIXA, OPERANDO, OPERANDO_POSITIVO, SE_OPERANDO, VARIAVEL };
    Forma forma = Forma::FIXA;
    int32_t fixas = 0;
    int32_t fator = 0;
    int32_t valor = 0;

    constexpr PalavrasPilha() = default;
    // A fixed count.
    constexpr PalavrasPilha(int32_t palavras) : fixas(palavras) {}
    constexpr PalavrasPilha(Forma forma, int32_t fixas, int32_t fator, int32_t valor = 0)
        : forma(forma), fixas(fixas), fator(fator), valor(valor) {}

    // The count for an instruction whose first operand is `operando`, or
    // nothing when it depends on more than the operand.
    constexpr std::optional<int64_t> palavras(int32_t operando) const {
        switch (forma) {
        case Forma::FIXA: return fixas;
        case Forma::OPERANDO: return fixas + int64_t{fator} * operando;
        case Forma::OPERANDO_POSITIVO: return fixas + int64_t{fator} * (operando < 0 ? 0 : operando);
        case Forma::SE_OPERANDO: return operando == valor ? fixas : fator;
        case Forma::VARIAVEL: return std::nullopt;
        }
        return std::nullopt;
    }
    constexpr bool variavel() const { return forma == Forma::VARIAVEL; }

    friend constexpr PalavrasPilha operator+(PalavrasPilha p, int32_t k) {
        p.fixas += k;
        return p;
    }
    friend constexpr PalavrasPilha operator*(int32_t k, PalavrasPilha p) {
        p.fixas *= k;
        p.fator *= k;
        return p;
    }
};

// The words of Instrucoes.def's stack-effect columns.
namespace efeitoPilha {
inline constexpr PalavrasPilha N{PalavrasPilha::Forma::OPERANDO, 0, 1};
inline constexpr PalavrasPilha N0{PalavrasPilha::Forma::OPERANDO_POSITIVO, 0, 1};
inline constexpr PalavrasPilha VARIAVEL{PalavrasPilha::Forma::VARIAVEL, 0, 0};
constexpr PalavrasPilha SE(int32_t valor, int32_t entao, int32_t senao) {
    return {PalavrasPilha::Forma::SE_OPERANDO, entao, senao, valor};
}
}  // namespace efeitoPilha

struct DadosInstrucao {
    const char* mnemonico = nullptr;  // null: the code is assigned to no instruction
    int32_t operandos = 0;            // fixed operand words after the code word
    TextoEmbutido texto = TextoEmbutido::NENHUM;
    PalavrasPilha retira;             // the words popped from the stack
    PalavrasPilha poe;                // the words pushed

    constexpr bool existe() const { return mnemonico != nullptr; }
};

// One entry per code, indexed by the code; unassigned codes hold an empty entry.
inline constexpr std::array<DadosInstrucao, QUANTIDADE_CODIGOS_INSTRUCAO> TABELA_INSTRUCOES = [] {
    using namespace efeitoPilha;
    std::array<DadosInstrucao, QUANTIDADE_CODIGOS_INSTRUCAO> tabela{};
#define INSTRUCAO(codigo, mnemonico, operandos, texto, retira, poe) \
    tabela[codigo] = DadosInstrucao{#mnemonico, operandos, TextoEmbutido::texto, retira, poe};
#include "comum/Instrucoes.def"
#undef INSTRUCAO
    return tabela;
}();

constexpr int32_t paraPalavra(CodigoInstrucao codigo) { return static_cast<int32_t>(codigo); }

// The instruction with that code, or null when no instruction has it
// (151, negative codes and codes above 245).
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
// of `codigo` when the code is cut short. (Inline: the translation of the
// fast form walks the code with it many times over.)
inline int64_t palavrasDaInstrucao(std::span<const int32_t> codigo, size_t pc) {
    if (pc >= codigo.size()) return 1;
    const DadosInstrucao* dados = dadosInstrucao(codigo[pc]);
    if (dados == nullptr) return 1;
    int64_t total = 1 + dados->operandos;
    if (dados->texto != TextoEmbutido::NENHUM && pc + 1 < codigo.size() && codigo[pc + 1] > 0)
        total += codigo[pc + 1];
    return total;
}

}  // namespace tabulix
