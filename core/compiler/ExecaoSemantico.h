// The exception that ends a compilation with a semantic error.
//
// It carries nothing: `SemanticoHelper::erro` stores the framed message and
// the line in the helper before it throws, and the walker operation that
// catches it copies both into the walker (AnalisadorSemantico).
#pragma once

#include <exception>

namespace tabulix {

class ExecaoSemantico : public std::exception {
public:
    const char* what() const noexcept override { return "erro semantico"; }
};

}  // namespace tabulix
