// The frame of every run-time error message, " => Erro de execução na linha "
// + line + "...\n" + text: the machine frames its errors with it, and the
// compile driver and the run of a compiled program frame with it the failure
// of a run that ended unexpectedly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tabulix {

// The whole message in code page 1252, as system messages are kept; `texto`
// is 1252 already.
std::string molduraErroExecucao(int32_t linha, std::string_view texto);

}  // namespace tabulix
