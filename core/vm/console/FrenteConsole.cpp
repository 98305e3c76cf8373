// The classic console's sizes and the choice of this process's front end.
#include "vm/console/FrenteConsole.h"

#include "vm/console/FrenteTerminal.h"
#include "vm/console/FrenteTexto.h"
#include "vm/console/TelaConsole.h"

#include <unistd.h>

namespace tabulix {

DimensoesConsole dimensoesPadrao() {
    return DimensoesConsole{TelaConsole::COLUNAS_PADRAO, TelaConsole::LINHAS_BUFFER_PADRAO,
                            TelaConsole::COLUNAS_PADRAO, TelaConsole::LINHAS_JANELA_PADRAO};
}

std::unique_ptr<FrenteConsole> criarFrenteConsolePadrao() {
    if (FrenteTerminal::usavel(STDIN_FILENO, STDOUT_FILENO))
        return std::make_unique<FrenteTerminal>(STDIN_FILENO, STDOUT_FILENO);
    return std::make_unique<FrenteTexto>(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace tabulix
