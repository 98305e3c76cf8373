// The seam between the compile driver and the virtual machine.
#include "compiler/ServicosMaquina.h"

namespace tabulix {

namespace {

MaquinaExecucao*& maquinaInstalada() {
    static MaquinaExecucao* maquina = nullptr;
    return maquina;
}

}  // namespace

void instalarMaquinaExecucao(MaquinaExecucao* maquina) { maquinaInstalada() = maquina; }

MaquinaExecucao* maquinaExecucaoInstalada() { return maquinaInstalada(); }

}  // namespace tabulix
