// The functions of a real argument as the machine computes them, written
// once for the reference step and the fast form's real steps.
#pragma once

#include "comum/ConjuntoInstrucoes.h"

#include <cmath>
#include <optional>

namespace tabulix {

// ARCTAN, COS, EXP, SIN, LN, SQRT, SQR (x * x in binary) or FRAC (what is
// left after truncating toward zero) of x; nothing where the function stops
// the run: the root of a negative (-0.0 is not one: its root is -0.0) and
// ln of 0.0 or of a negative. Any other code is taken as FRAC.
[[gnu::always_inline]] inline std::optional<double> funcaoDeReal(CodigoInstrucao funcao, double x) {
    switch (funcao) {
    case CodigoInstrucao::ARCTAN: return std::atan(x);
    case CodigoInstrucao::COS: return std::cos(x);
    case CodigoInstrucao::EXP: return std::exp(x);
    case CodigoInstrucao::SIN: return std::sin(x);
    case CodigoInstrucao::LN:
        if (x <= 0.0) return std::nullopt;
        return std::log(x);
    case CodigoInstrucao::SQRT:
        if (x < 0.0) return std::nullopt;
        return std::sqrt(x);
    case CodigoInstrucao::SQR: return x * x;
    default: return x - std::trunc(x);
    }
}

}  // namespace tabulix
