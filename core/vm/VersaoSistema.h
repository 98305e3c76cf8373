// The system's version, as the start-up banner and the end of a run from the
// IDE print it.
#pragma once

#include <string_view>

namespace tabulix {

inline constexpr std::string_view VERSAO_TABULIX = "6.0.3.1";

}  // namespace tabulix
