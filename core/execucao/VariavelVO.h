// One row of the watch list of step-by-step execution: texts only (code page
// 1252, like every text the system shows), nothing that refers back to the
// interpreter, so the IDE keeps the rows after the next step.
#pragma once

#include <string>

namespace tabulix {

struct VariavelVO {
    std::string nome;    // the variable's name, lower case
    std::string tipo;    // the type text ("integer", "enumeração", "array", ...)
    std::string escopo;  // the owning scope's name, lower case ("program" for the main program)
    std::string valor;   // the value text
    bool operator==(const VariavelVO&) const = default;
};

}  // namespace tabulix
