// The exit codes of the command-line programs: kvync and kvyn-exec, the
// run-time program of stand-alone executables. The codes past 2 are those of
// sysexits.h. kvync's help lists them to the user.
#pragma once

namespace tabulix {

inline constexpr int SAIDA_ERRO_COMPILACAO = 1;
// A run stopped by a run-time error or an interruption.
inline constexpr int SAIDA_ERRO_EXECUCAO = 2;
inline constexpr int SAIDA_USO = 64;
// A source file that cannot be read; for kvyn-exec, its own file carries no
// program that can be read.
inline constexpr int SAIDA_SEM_ENTRADA = 66;
// A stand-alone executable that cannot be written.
inline constexpr int SAIDA_NAO_CRIADO = 73;

}  // namespace tabulix
