// The process-wide run state (see EstadoExecucao.h).
#include "vm/EstadoExecucao.h"

namespace tabulix {

EstadoExecucao execucao;

}  // namespace tabulix
