// The process-wide run state (see EstadoExecucao.h).
#include "vm/EstadoExecucao.h"

namespace tabulix {

std::atomic<bool> estadoExecucao{false};
std::atomic<bool> erroExecucao{false};
std::string mensagemErroExecucao;
std::atomic<bool> modoGrafico{false};
std::atomic<bool> consoleIDE{false};
std::atomic<bool> pedidoInterrupcao{false};

}  // namespace tabulix
