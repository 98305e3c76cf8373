// The classic console's sizes.
#include "vm/console/FrenteConsole.h"

#include "vm/console/TelaConsole.h"

namespace tabulix {

// Gives TelaConsole's default sizes, with the window as wide as the buffer and the cursor left at
// its default 0, 0.
DimensoesConsole dimensoesPadrao() {
    return DimensoesConsole{TelaConsole::COLUNAS_PADRAO, TelaConsole::LINHAS_BUFFER_PADRAO,
                            TelaConsole::COLUNAS_PADRAO, TelaConsole::LINHAS_JANELA_PADRAO};
}

}  // namespace tabulix
