// The process-wide state of a run: flags and message that outlive an
// interpreter, so that callers read the result after the run and the user's
// interrupt (Ctrl+C on another thread, the graphics window's break key) can
// reach a run without an interpreter at hand.
//
// One object, `execucao`, holds them; starting a run (Interpretador::inicia)
// resets them all at once through `iniciaExecucao`, so nothing a previous
// run or a test left behind reaches the new run. Only `consoleIDE` survives:
// it is the caller's setting for the runs it starts. A host that runs one
// program per process (a terminal front end) keeps its own stop requests
// across the start: a Ctrl+C or SIGTERM that came while the program was
// loading is for that program (`pedidoAntesDoInicio`).
//
// Only the machine's own thread writes the run flags and the message. Another
// thread, or a signal handler, asks for an interruption through
// `pedeInterrupcao`, which only stores a lock-free atomic flag; the machine
// acts on the request at the next instruction boundary (Interpretador::
// executaInstrucao), so a run-time error and an interruption never write the
// message at the same time. Every blocking wait of a host (a key or a line, a
// delay, a blocked write, the graphics window's key) watches the same request
// so that it ends promptly: a host whose waits sleep in the system installs
// `despertadorInterrupcao`, which the request calls to wake them.
#pragma once

#include <atomic>
#include <string>

namespace tabulix {

// Whether the host was asked to stop the program before its run started;
// null where requests made between runs are stale (the IDE).
inline std::atomic<bool (*)()> pedidoAntesDoInicio{nullptr};
static_assert(std::atomic<bool (*)()>::is_always_lock_free);

class EstadoExecucao {
public:
    // A run is in progress.
    std::atomic<bool> estadoExecucao{false};
    // The last run ended in a run-time error or an interruption.
    std::atomic<bool> erroExecucao{false};
    // The text of that error (8-bit, code page 1252, like every system message).
    std::string mensagemErroExecucao;
    // The graphics window is open.
    std::atomic<bool> modoGrafico{false};
    // The run was started from the IDE: its console conventions apply. Set
    // by whoever starts runs; a run never changes it.
    std::atomic<bool> consoleIDE{false};
    // The user asked the running program to stop; cleared when a run starts
    // and when the machine has acted on it.
    std::atomic<bool> pedidoInterrupcao{false};

    // The start of a run: a run in progress, no error, no message, the
    // graphics window closed, no interrupt request pending but the host's
    // own from before the start.
    void iniciaExecucao() {
        pedidoInterrupcao.store(false);
        // A request that comes after the clearing and before this look sets
        // the host's record first, so it is kept either way.
        if (bool (*anterior)() = pedidoAntesDoInicio.load(); anterior && anterior()) pedidoInterrupcao.store(true);
        mensagemErroExecucao.clear();
        erroExecucao.store(false);
        modoGrafico.store(false);
        estadoExecucao.store(true);
    }
};

// A signal handler may store the interrupt request only if that store takes no lock.
static_assert(std::atomic<bool>::is_always_lock_free);

// The state of this process's run (one run at a time).
extern EstadoExecucao execucao;

// Wakes the host's blocking waits after an interruption request; it must be
// safe inside a signal handler (a write to a descriptor, for instance).
// Null while no host installed one.
inline std::atomic<void (*)()> despertadorInterrupcao{nullptr};
static_assert(std::atomic<void (*)()>::is_always_lock_free);

// Asks the running program to stop; safe from any thread and from a signal
// handler (it stores an atomic flag, then wakes the waits).
inline void pedeInterrupcao() {
    execucao.pedidoInterrupcao.store(true, std::memory_order_relaxed);
    if (void (*despertar)() = despertadorInterrupcao.load(std::memory_order_relaxed)) despertar();
}

inline bool interrupcaoPedida() { return execucao.pedidoInterrupcao.load(std::memory_order_relaxed); }

}  // namespace tabulix
