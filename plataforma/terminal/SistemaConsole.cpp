// Signals, interruptible waits, whole writes and the
// terminal's restoration (see SistemaConsole.h).
#include "terminal/SistemaConsole.h"

#include "interrupcao/Despertador.h"
#include "vm/EstadoExecucao.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string>

#include <poll.h>
#include <unistd.h>

namespace tabulix::sistema {

namespace {

// A wait looks at the interruption request at least this often, so that a
// request made without the wake-up (before it existed) is seen too.
constexpr int INTERVALO_VERIFICACAO_MS = 100;
// After a signal that stops the run, a write waits at most this long for
// its reader before the rest of the output is dropped, and writes at most
// PIPE_BUF bytes at a time (a pipe that can be written takes them without
// blocking): a reader that stopped reading never holds the process.
constexpr int ESPERA_SAIDA_APOS_PARADA_MS = 500;

// Signals that asked the run to stop (SIGINT, SIGHUP, SIGTERM), and whether
// one of them was the terminal's end.
volatile sig_atomic_t sinaisParada = 0;
volatile sig_atomic_t terminalFechado = 0;

void tratarInterrupcao(int sinal) {
    const int erroSalvo = errno;
    sinaisParada = sinaisParada + 1;
    if (sinal == SIGHUP) terminalFechado = 1;
    pedeInterrupcao();
    errno = erroSalvo;
}

// ---- The terminal's restoration ----

volatile sig_atomic_t terminalRegistrado = 0;
int descritorTerminal = -1;
termios configuracaoOriginal;
// Default colours and a visible cursor.
constexpr char RESTAURAR_TELA[] = "\x1b[0m\x1b[?25h";

// The terminal whose title was saved on its title stack.
volatile sig_atomic_t tituloRegistrado = 0;
int descritorTitulo = -1;
// xterm's title stack: push the window and icon titles, and pop them.
constexpr char GUARDAR_TITULO[] = "\x1b[22;0t";
constexpr char RESTAURAR_TITULO[] = "\x1b[23;0t";

// Safe inside a signal handler: write only.
void restaurarTituloAgora() {
    if (!tituloRegistrado) return;
    tituloRegistrado = 0;
    [[maybe_unused]] const ssize_t escrito = write(descritorTitulo, RESTAURAR_TITULO, sizeof RESTAURAR_TITULO - 1);
}

// Safe inside a signal handler: tcsetattr and write only.
void restaurarTerminalAgora() {
    restaurarTituloAgora();
    if (!terminalRegistrado) return;
    terminalRegistrado = 0;
    tcsetattr(descritorTerminal, TCSANOW, &configuracaoOriginal);
    [[maybe_unused]] const ssize_t escrito = write(descritorTerminal, RESTAURAR_TELA, sizeof RESTAURAR_TELA - 1);
}

volatile sig_atomic_t terminacoes = 0;

// The first SIGHUP or SIGTERM asks the run to stop; a second one ends the process.
void tratarTerminacao(int sinal) {
    const sig_atomic_t anteriores = terminacoes;
    terminacoes = anteriores + 1;
    if (anteriores == 0) {
        tratarInterrupcao(sinal);
        return;
    }
    restaurarTerminalAgora();
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
}

constexpr int SINAIS_FATAIS[] = {SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction acoesAnteriores[std::size(SINAIS_FATAIS)];

void tratarSinalFatal(int sinal, siginfo_t* informacao, void*) {
    restaurarTerminalAgora();
    for (size_t i = 0; i < std::size(SINAIS_FATAIS); ++i)
        if (SINAIS_FATAIS[i] == sinal) sigaction(sinal, &acoesAnteriores[i], nullptr);
    // A fault of the process happens again on return, now reaching the
    // earlier action; a signal sent by a process (abort's too) is sent again.
    if (informacao == nullptr || informacao->si_code <= 0) std::raise(sinal);
}

void instalar(int sinal, void (*tratador)(int)) {
    struct sigaction acao {};
    acao.sa_handler = tratador;
    sigemptyset(&acao.sa_mask);
    sigaction(sinal, &acao, nullptr);
}

}  // namespace

void instalarSinaisInterrupcao() {
    static std::once_flag feito;
    std::call_once(feito, [] {
        interrupcao::descritorDespertar();
        // This process runs one program: a stop signal that came before its
        // run began is for that run.
        pedidoAntesDoInicio.store([] { return sinaisParada != 0; });
        instalar(SIGINT, tratarInterrupcao);
        instalar(SIGHUP, tratarTerminacao);
        instalar(SIGTERM, tratarTerminacao);
    });
}

Prontidao esperarLeitura(int descritor, int milissegundos) {
    using Relogio = std::chrono::steady_clock;
    const auto limite = Relogio::now() + std::chrono::milliseconds(std::max(milissegundos, 0));
    // A wait of 0 ms still looks once.
    for (bool primeira = true;; primeira = false) {
        if (interrupcaoPedida()) return Prontidao::INTERROMPIDO;
        int espera = INTERVALO_VERIFICACAO_MS;
        if (milissegundos >= 0) {
            const auto resta =
                std::chrono::duration_cast<std::chrono::milliseconds>(limite - Relogio::now()).count();
            if (resta <= 0 && !primeira) return Prontidao::TEMPO_ESGOTADO;
            espera = static_cast<int>(std::clamp<int64_t>(resta, 0, espera));
        }
        pollfd descritores[2] = {{descritor, POLLIN, 0}, {interrupcao::descritorDespertar(), POLLIN, 0}};
        const int prontos = poll(descritores, 2, espera);
        if (prontos < 0) {
            if (errno == EINTR) continue;
            return Prontidao::PRONTO;  // the read that follows finds out what is wrong
        }
        if ((descritores[1].revents & POLLIN) && interrupcao::despertado()) return Prontidao::INTERROMPIDO;
        if (interrupcaoPedida()) return Prontidao::INTERROMPIDO;
        if (descritor >= 0 && (descritores[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)))
            return Prontidao::PRONTO;
    }
}

bool dormir(int milissegundos) { return esperarLeitura(-1, milissegundos) != Prontidao::INTERROMPIDO; }

bool escreverTudo(int descritor, std::string_view texto) {
    while (!texto.empty()) {
        const bool parado = sinaisParada != 0;
        if (parado) {
            pollfd saida{descritor, POLLOUT, 0};
            if (poll(&saida, 1, ESPERA_SAIDA_APOS_PARADA_MS) <= 0 || (saida.revents & POLLOUT) == 0) return false;
        }
        const size_t tamanho = parado ? std::min<size_t>(texto.size(), PIPE_BUF) : texto.size();
        const ssize_t escrito = write(descritor, texto.data(), tamanho);
        if (escrito > 0) {
            texto.remove_prefix(static_cast<size_t>(escrito));
            continue;
        }
        // A signal that stops the run ends a blocked write: the loop's next
        // turn no longer waits for a reader that does not read.
        if (escrito < 0 && errno == EINTR) continue;
        if (escrito < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd saida[2] = {{descritor, POLLOUT, 0}, {interrupcao::descritorDespertar(), POLLIN, 0}};
            if (poll(saida, 2, -1) > 0 && (saida[1].revents & POLLIN)) interrupcao::despertado();
            continue;
        }
        return false;
    }
    return true;
}

bool terminalEncerrado() { return terminalFechado != 0; }

void terminalPerdido() { terminalFechado = 1; }

namespace {

// What the terminal needs back is put back on every way out of the process.
void instalarRestauracao() {
    static std::once_flag feito;
    std::call_once(feito, [] {
        struct sigaction acao {};
        acao.sa_sigaction = tratarSinalFatal;
        acao.sa_flags = SA_SIGINFO;
        sigemptyset(&acao.sa_mask);
        for (size_t i = 0; i < std::size(SINAIS_FATAIS); ++i)
            sigaction(SINAIS_FATAIS[i], &acao, &acoesAnteriores[i]);
        std::atexit(restaurarTerminalAgora);
        // A quick_exit skips the atexit handlers: the terminal is put back there too.
        std::at_quick_exit(restaurarTerminalAgora);
    });
}

}  // namespace

bool terminalComEscapes(int descritor) {
    if (!isatty(descritor)) return false;
    const char* terminal = std::getenv("TERM");
    return terminal != nullptr && *terminal != '\0' && std::string_view(terminal) != "dumb";
}

void definirTitulo(int descritor, std::string_view titulo) {
    instalarRestauracao();
    std::string sequencia = GUARDAR_TITULO;
    sequencia += "\x1b]0;";
    sequencia += titulo;
    sequencia += '\a';
    if (!escreverTudo(descritor, sequencia)) return;
    descritorTitulo = descritor;
    tituloRegistrado = 1;
}

void restaurarTitulo() { restaurarTituloAgora(); }

void registrarTerminal(int descritor, const termios& original) {
    instalarRestauracao();
    descritorTerminal = descritor;
    configuracaoOriginal = original;
    terminalRegistrado = 1;
}

void esquecerTerminal() { terminalRegistrado = 0; }

}  // namespace tabulix::sistema
