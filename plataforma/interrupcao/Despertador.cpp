// The interruption's wake-up descriptor (see Despertador.h).
#include "interrupcao/Despertador.h"

#include "vm/EstadoExecucao.h"

#include <atomic>
#include <cerrno>
#include <cstdint>

#include <sys/eventfd.h>
#include <unistd.h>

namespace tabulix::interrupcao {

namespace {

// -1 until `criar` stores the descriptor; atomic because `despertar` reads it from a signal
// handler or another thread.
std::atomic<int> evento{-1};

// Safe inside a signal handler: one write to an eventfd.
void despertar() {
    const int fd = evento.load(std::memory_order_relaxed);
    if (fd < 0) return;
    // The write can change errno, so it is restored for the code the signal interrupted.
    const int erroSalvo = errno;
    const uint64_t um = 1;
    // Non-blocking: a write that fails is simply dropped.
    [[maybe_unused]] const ssize_t escrito = write(fd, &um, sizeof um);
    errno = erroSalvo;
}

int criar() {
    // Non-blocking, so `despertado` returns at once when no wake-up is pending.
    const int fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0) return -1;
    // Stored before `despertar` is installed, so the wake-up never runs before the descriptor is
    // known.
    evento.store(fd);
    despertadorInterrupcao.store(despertar);
    return fd;
}

}  // namespace

int descritorDespertar() {
    // Created once; a failure is kept as -1 and never retried.
    static const int fd = criar();
    return fd;
}

bool despertado() {
    uint64_t contagem;
    // An eventfd read returns its whole counter and zeroes it, so several wake-ups are taken at
    // once; with no descriptor the read just fails.
    [[maybe_unused]] const ssize_t lido = read(descritorDespertar(), &contagem, sizeof contagem);
    return interrupcaoPedida();
}

bool pedida() { return interrupcaoPedida(); }

}  // namespace tabulix::interrupcao
