// The choice of this process's console front end.
#pragma once

#include "vm/console/FrenteConsole.h"

#include <memory>

namespace tabulix {

// The front end of this process's standard input and output: the terminal
// when both are terminals, the plain text mode otherwise.
std::unique_ptr<FrenteConsole> criarFrenteConsolePadrao();

}  // namespace tabulix
