// Starting, talking to and ending the graphics window's server.
#include "janela_grafica/ClienteGrafico.h"

#include "interrupcao/Despertador.h"
#include "janela_grafica/ServidorX11.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>

// environ is passed to posix_spawn, so the server process gets this process's environment,
// including what XOpenDisplay(nullptr) reads there.
extern char** environ;

namespace tabulix {

namespace {

// How long the end of the graphics waits for the server to answer and to
// end before it is killed.
constexpr int ESPERA_FIM_MS = 2000;
// The descriptor number under which the server process finds its socket.
constexpr int DESCRITOR_SERVIDOR = 3;

// Clamped at 0 because poll treats a negative timeout as a wait without end.
int msAte(std::chrono::steady_clock::time_point limite) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
    return resta.count() < 0 ? 0 : static_cast<int>(resta.count());
}

// Starts /proc/self/exe as the server, in its own session (no terminal),
// with its standard streams on /dev/null. 0 when it could not start.
pid_t iniciaProcessoServidor(uint32_t parametro, int socket) {
    // The copy is placed at 10 or above so the child's opens of 0 to 2 and its dup2 onto 3 cannot
    // land on it. It is close-on-exec, so only descriptor 3 reaches the server.
    const int fdFilho = fcntl(socket, F_DUPFD_CLOEXEC, 10);
    if (fdFilho < 0) return 0;
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&acoes, fdFilho, DESCRITOR_SERVIDOR);
    posix_spawnattr_t atributos;
    posix_spawnattr_init(&atributos);
    sigset_t nenhum, todos;
    sigemptyset(&nenhum);
    sigfillset(&todos);
    posix_spawnattr_setsigmask(&atributos, &nenhum);
    posix_spawnattr_setsigdefault(&atributos, &todos);
    // SETSID gives the server its own session and process group, whose id is its pid, which lets
    // esperaProcesso kill the group with -pid. The empty mask and default handlers keep it from
    // inheriting blocked or ignored signals.
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::string textoParametro = std::to_string(parametro);
    std::string textoDescritor = std::to_string(DESCRITOR_SERVIDOR);
    char nome[] = "tabulix-graficos";
    // The same layout that executaServidorGraficoSeSolicitado reads: argv[1] the marker, argv[2]
    // the packed parameter in decimal, argv[3] "3".
    char* argumentos[] = {nome, const_cast<char*>(ARGUMENTO_SERVIDOR_GRAFICO), textoParametro.data(),
                          textoDescritor.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", &acoes, &atributos, argumentos, environ) != 0) pid = 0;
    posix_spawnattr_destroy(&atributos);
    posix_spawn_file_actions_destroy(&acoes);
    close(fdFilho);
    return pid;
}

// Waits for the process to end, killing its group when it takes too long.
void esperaProcesso(pid_t pid, int esperaMs) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(esperaMs);
    for (;;) {
        const pid_t r = waitpid(pid, nullptr, WNOHANG);
        // An error other than EINTR, such as no child to wait for, also ends the wait.
        if (r == pid || (r < 0 && errno != EINTR)) return;
        if (msAte(limite) == 0) break;
        usleep(2000);
    }
    // The group goes first, so children of the server die too; the blocking waitpid then reaps the
    // process.
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

ClienteGrafico::ClienteGrafico(std::function<void()> aoFimDoServidor)
    : aoFimDoServidor_(std::move(aoFimDoServidor)), entrada_(graphicsServerMain) {}

ClienteGrafico::~ClienteGrafico() { closeGraphics(); }

bool ClienteGrafico::startGraphicsServer(int32_t largura, int32_t altura, uint32_t opcoes) {
    if (aberto_) closeGraphics();
    largura_ = largura;
    altura_ = altura;
    opcoes_ = opcoes;
    servidorTerminou_ = false;
    int par[2];
    // SEQPACKET keeps message boundaries. par[0] stays here and par[1] goes to the server.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, par) != 0) return false;
    socket_ = par[0];
    const uint32_t parametro = packServerParameter(largura, altura, opcoes);
    if ((opcoes & OPCAO_SEM_DEPURACAO) != 0) {
        servidorLocal_ = std::thread(entrada_, parametro, par[1]);
    } else {
        pid_ = iniciaProcessoServidor(parametro, par[1]);
        // The parent's copy of the server end must close. Otherwise the socket never shows a
        // hangup when the server process ends.
        close(par[1]);
    }
    int fds[2] = {-1, -1};
    const bool iniciado = esperaInicio(fds);
    // The mapping outlives the memory descriptor, so that descriptor closes at once. The keyboard
    // eventfd is kept for clientReadKey's poll.
    if (iniciado && mapa_.mapeia(fds[0], largura, altura)) {
        close(fds[0]);
        teclado_ = fds[1];
        // Only a separate process gets a watcher; in thread mode the server's end is seen by
        // clientReadKey.
        if (pid_ > 0) {
            pararVigia_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
            vigia_ = std::thread(&ClienteGrafico::vigiaServidor, this);
        }
        aberto_ = true;
        return true;
    }
    for (int fd : fds)
        if (fd >= 0) close(fd);
    close(socket_);
    socket_ = -1;
    // A server that answered ends once its socket closes, so it is waited for. One that never
    // answered is killed at once.
    recolheServidor(iniciado ? EsperaServidor::AteTerminar : EsperaServidor::SeJaTerminou);
    return false;
}

bool ClienteGrafico::esperaInicio(int fds[2]) {
    if (pid_ == 0 && !servidorLocal_.joinable()) return false;
    const auto limite = std::chrono::steady_clock::now() + TEMPO_INICIO_SERVIDOR;
    pollfd p{socket_, POLLIN, 0};
    int n;
    do {
        n = poll(&p, 1, msAte(limite));
    } while (n < 0 && errno == EINTR);
    // A hangup means the server's end closed, for example when it finds no display.
    // recolheServidor can then join its thread instead of detaching it.
    servidorLocalTerminou_ = n > 0 && (p.revents & (POLLHUP | POLLERR)) != 0;
    if (n <= 0 || (p.revents & POLLIN) == 0) return false;
    MensagemGrafica m{};
    return recebeMensagem(socket_, m, fds) && m.tipo == TipoMensagemGrafica::INICIADO && fds[0] >= 0 &&
           fds[1] >= 0;
}

void ClienteGrafico::recolheServidor(EsperaServidor espera) {
    if (pid_ > 0) esperaProcesso(pid_, espera == EsperaServidor::AteTerminar ? ESPERA_FIM_MS : 0);
    pid_ = 0;
    // The thread ends once its socket closed; one that never answered may
    // still hang on the display and is left to itself.
    if (servidorLocal_.joinable()) {
        if (espera == EsperaServidor::AteTerminar || servidorLocalTerminou_) servidorLocal_.join();
        else servidorLocal_.detach();
    }
}

MemoriaGrafica ClienteGrafico::memoria() { return mapa_.partes(); }

void ClienteGrafico::pedeRepintura() {
    std::lock_guard trava(canal_);
    if (!aberto_ || servidorTerminou_) return;
    // Only the call that turns the shared flag from 0 to 1 sends REPINTAR. atende stores 0 again
    // before painting, so many calls between two paints send one message.
    if (mapa_.repinturaPedida().exchange(1) != 0) return;
    enviaMensagem(socket_, {TipoMensagemGrafica::REPINTAR});
}

void ClienteGrafico::showVisualPage() { pedeRepintura(); }

// The range is unused because each paint reads the whole palette from shared memory.
void ClienteGrafico::paletteChanged(int32_t, int32_t) { pedeRepintura(); }

bool ClienteGrafico::enviaEsperando(TipoMensagemGrafica tipo) {
    std::lock_guard trava(canal_);
    if (socket_ < 0 || !enviaMensagem(socket_, {tipo})) return false;
    // Other messages are read and dropped. The deadline stays fixed across EINTR, so the whole
    // wait is at most ESPERA_FIM_MS.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ESPERA_FIM_MS);
    for (;;) {
        pollfd p{socket_, POLLIN, 0};
        const int n = poll(&p, 1, msAte(limite));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || (p.revents & POLLIN) == 0) return false;
        MensagemGrafica m{};
        if (!recebeMensagem(socket_, m)) return false;
        if (m.tipo == TipoMensagemGrafica::RESPOSTA) return true;
    }
}

int32_t ClienteGrafico::clientReadKey() {
    // Held for the whole wait. closeGraphics wakes the reader and then takes this lock, so no read
    // is still polling when the descriptors close.
    std::lock_guard trava(leitura_);
    if (!aberto_ || fechando_) return CARACTERE_INTERRUPCAO;
    // Until a key or a break request waits, each signal of the server may
    // bring one. The run's interruption (Ctrl+C, a signal, the IDE's stop)
    // ends the wait too.
    while (!haTecla(*mapa_.teclas()) && mapa_.estado()->keyChar != CARACTERE_INTERRUPCAO) {
        if (interrupcao::pedida()) return CARACTERE_INTERRUPCAO;
        pollfd p[3] = {{teclado_, POLLIN, 0}, {socket_, POLLRDHUP, 0}, {interrupcao::descritorDespertar(), POLLIN, 0}};
        const int n = poll(p, 3, -1);
        if (n < 0 && errno == EINTR) continue;
        if (fechando_) return CARACTERE_INTERRUPCAO;
        if ((p[2].revents & POLLIN) && interrupcao::despertado()) return CARACTERE_INTERRUPCAO;
        if (p[0].revents & POLLIN) {
            // The eventfd only wakes the wait; the key itself is in the shared queue, which the
            // loop condition checks again.
            consomeEvento(teclado_);
            continue;
        }
        // Any event on the socket (hangup or error), or a failing poll, counts as the server's
        // end.
        if (n < 0 || p[1].revents != 0) {
            marcaFimServidor();
            return CARACTERE_INTERRUPCAO;
        }
    }
    // When the loop ended on the break request, the queue may be empty, and the read yields
    // CARACTERE_INTERRUPCAO.
    return tiraTecla(*mapa_.teclas()).value_or(CARACTERE_INTERRUPCAO);
}

void ClienteGrafico::vigiaServidor() {
    pollfd p[2] = {{socket_, POLLRDHUP, 0}, {pararVigia_, POLLIN, 0}};
    for (;;) {
        const int n = poll(p, 2, -1);
        if (n < 0 && errno == EINTR) continue;
        // The stop descriptor is checked before the socket, so a stop asked by closeGraphics is
        // never reported as the server's end.
        if (p[1].revents & POLLIN) return;
        if (n < 0 || p[0].revents != 0) break;
    }
    marcaFimServidor();
}

void ClienteGrafico::marcaFimServidor() {
    std::lock_guard trava(fimServidor_);
    // With fimServidor_, only the first of the watcher and a key read gets past here, so the
    // host's callback runs once.
    if (servidorTerminou_) return;
    servidorTerminou_ = true;
    // The host hears of the end before the machine's break poll can see it.
    if (aoFimDoServidor_) aoFimDoServidor_();
    // The run stops as by the break key, and a key read ends.
    mapa_.estado()->keyChar = CARACTERE_INTERRUPCAO;
    sinalizaEvento(teclado_);
}

void ClienteGrafico::closeGraphics() {
    if (!aberto_) return;
    fechando_ = true;
    // The watcher stops before FIM is sent, so the hangup that follows is not taken for an
    // unexpected end.
    if (vigia_.joinable()) {
        sinalizaEvento(pararVigia_);
        vigia_.join();
        close(pararVigia_);
        pararVigia_ = -1;
    }
    sinalizaEvento(teclado_);  // releases a key read of another thread
    std::lock_guard travaLeitura(leitura_);
    if (!servidorTerminou_) enviaEsperando(TipoMensagemGrafica::FIM);
    {
        // Under canal_, pedeRepintura either finishes before the unmap or sees aberto_ false, so
        // it never touches unmapped memory.
        std::lock_guard travaCanal(canal_);
        close(socket_);
        socket_ = -1;
        aberto_ = false;
        mapa_.desfaz();
        close(teclado_);
        teclado_ = -1;
    }
    recolheServidor(EsperaServidor::AteTerminar);
    // Cleared last, so key reads after the next start do not return at once.
    fechando_ = false;
}

}  // namespace tabulix
