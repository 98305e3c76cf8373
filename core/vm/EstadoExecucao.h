// The process-wide state of a run: flags and message that outlive an
// interpreter, so that callers read the result after the run and the user's
// interrupt (Ctrl+C on another thread, the graphics window's break key) can
// reach a run without an interpreter at hand.
//
// Only the machine's own thread writes the run flags and the message. Another
// thread asks for an interruption through `pedidoInterrupcao`; the machine
// acts on the request at the next instruction boundary (Interpretador::
// executaInstrucao), so a run-time error and an interruption never write the
// message at the same time. Blocking reads of the console and of the graphics
// window watch the same request so that a waiting read ends promptly.
#pragma once

#include <atomic>
#include <string>

namespace tabulix {

// A run is in progress.
extern std::atomic<bool> estadoExecucao;
// The last run ended in a run-time error or an interruption.
extern std::atomic<bool> erroExecucao;
// The text of that error (8-bit, code page 1252, like every system message).
extern std::string mensagemErroExecucao;
// The graphics window is open.
extern std::atomic<bool> modoGrafico;
// The run was started from the IDE: its console conventions apply.
extern std::atomic<bool> consoleIDE;
// The user asked the running program to stop; cleared when a run starts and
// when the machine has acted on it.
extern std::atomic<bool> pedidoInterrupcao;

// Asks the running program to stop; safe from any thread and from a signal
// handler (it only stores an atomic flag).
inline void pedeInterrupcao() { pedidoInterrupcao.store(true, std::memory_order_relaxed); }

inline bool interrupcaoPedida() { return pedidoInterrupcao.load(std::memory_order_relaxed); }

}  // namespace tabulix
