// The run-time program's image that kvync (and the IDE) write at the start
// of every stand-alone executable they generate.
#pragma once

#include <cstdint>
#include <span>

namespace tabulix {

std::span<const uint8_t> imagemProgramaExecucao();

}  // namespace tabulix
