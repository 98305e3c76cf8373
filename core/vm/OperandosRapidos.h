// The operators and operand forms that the fast form's operations decode
// (TraducaoRapida.h) and its integer statements' steps
// (TraducaoRapidaInteiros.h) share.
#pragma once

#include <cstdint>

namespace tabulix {

// A two-operand integer instruction inside an operation.
// X(operator, extra...) for each operator, in the enum's order.
#define TABULIX_OPERADORES_RAPIDOS(X, ...) \
    X(ADD __VA_OPT__(, ) __VA_ARGS__) \
    X(SUBTRACT __VA_OPT__(, ) __VA_ARGS__) \
    X(MULTIPLY __VA_OPT__(, ) __VA_ARGS__) \
    X(DIV __VA_OPT__(, ) __VA_ARGS__) \
    X(MOD __VA_OPT__(, ) __VA_ARGS__) \
    X(AND __VA_OPT__(, ) __VA_ARGS__) \
    X(OR __VA_OPT__(, ) __VA_ARGS__) \
    X(XOR __VA_OPT__(, ) __VA_ARGS__) \
    X(SHL __VA_OPT__(, ) __VA_ARGS__) \
    X(SHR __VA_OPT__(, ) __VA_ARGS__) \
    X(EQUAL __VA_OPT__(, ) __VA_ARGS__) \
    X(LESS __VA_OPT__(, ) __VA_ARGS__) \
    X(LESSEQUAL __VA_OPT__(, ) __VA_ARGS__) \
    X(BIG __VA_OPT__(, ) __VA_ARGS__) \
    X(BIGEQUAL __VA_OPT__(, ) __VA_ARGS__)

// The comparisons alone, in the same order.
#define TABULIX_COMPARACOES_RAPIDAS(X, ...) \
    X(EQUAL __VA_OPT__(, ) __VA_ARGS__) \
    X(LESS __VA_OPT__(, ) __VA_ARGS__) \
    X(LESSEQUAL __VA_OPT__(, ) __VA_ARGS__) \
    X(BIG __VA_OPT__(, ) __VA_ARGS__) \
    X(BIGEQUAL __VA_OPT__(, ) __VA_ARGS__)

enum class OperadorRapido : uint8_t {
#define TABULIX_OPERADOR(nome) nome,
    TABULIX_OPERADORES_RAPIDOS(TABULIX_OPERADOR)
#undef TABULIX_OPERADOR
};

// A comparison (EQUAL .. BIGEQUAL) as the mask of the outcomes of e <=> d
// it holds for: bit 0 less, 1 equal, 2 greater.
constexpr int32_t mascaraComparacao(OperadorRapido comparacao) {
    switch (comparacao) {
    case OperadorRapido::EQUAL: return 0b010;
    case OperadorRapido::LESS: return 0b001;
    case OperadorRapido::LESSEQUAL: return 0b011;
    case OperadorRapido::BIG: return 0b100;
    default: return 0b110;  // BIGEQUAL
    }
}

// The comparison of that mask on e and d: 1 when it holds, else 0.
constexpr int32_t resultadoComparacao(int32_t mascara, int32_t e, int32_t d) {
    return (mascara >> ((e > d) - (e < d) + 1)) & 1;
}

// Where an operand's value comes from.
enum class FormaOperando : uint8_t {
    PILHA,      // already on the stack
    CONSTANTE,  // CONST valor
    LOCAL,      // VAR 0 valor, VAL 1: the word at fp + valor
    NIVEL,      // VAR niveis valor, VAL 1: niveis static links up from fp
};

struct OperandoRapido {
    int32_t valor = 0;
    FormaOperando forma = FormaOperando::PILHA;
    uint8_t niveis = 0;

    friend bool operator==(const OperandoRapido&, const OperandoRapido&) = default;
};

}  // namespace tabulix
