// The choice of this process's console front end.
#include "terminal/FrentePadrao.h"

#include "terminal/FrenteTerminal.h"
#include "terminal/FrenteTexto.h"

#include <unistd.h>

namespace tabulix {

std::unique_ptr<FrenteConsole> criarFrenteConsolePadrao() {
    if (FrenteTerminal::usavel(STDIN_FILENO, STDOUT_FILENO))
        return std::make_unique<FrenteTerminal>(STDIN_FILENO, STDOUT_FILENO);
    return std::make_unique<FrenteTexto>(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace tabulix
