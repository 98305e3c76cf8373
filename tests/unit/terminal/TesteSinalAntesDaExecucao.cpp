// A stop signal that reaches a terminal front end while the program is still
// loading (after the handlers are in, before the run starts) stops the run:
// `timeout` sends SIGTERM once, and a Ctrl+C pressed early is the user's.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "apoio/MontadorTeste.h"
#include "terminal/SistemaConsole.h"
#include "vm/ExecucaoPrograma.h"

namespace tabulix {
namespace {

constexpr const char* LACO_SEM_FIM = "PROGRAM 0 4000 inicio\ninicio:\nlaco: GOTO laco\nENDPROG\n";

// Exit codes of the child that runs the program.
constexpr int INTERROMPIDO = 0;
constexpr int CONCLUIDO = 1;

// A child installs the terminal's handlers, receives `sinal`, then runs an
// endless loop; its exit code says how the run ended. A child still running
// after a generous bound is killed: the signal was lost.
int fimDoFilhoCom(int sinal) {
    const pid_t filho = fork();
    if (filho == 0) {
        sistema::instalarSinaisInterrupcao();
        std::raise(sinal);
        ProgramaExecucao programa;
        programa.codigo = montarCodigo(LACO_SEM_FIM);
        programa.caminho = "/tmp/laco.pas";
        const DesfechoExecucao desfecho = executarPrograma(std::move(programa));
        _exit(desfecho.erro ? INTERROMPIDO : CONCLUIDO);
    }
    int estado = 0;
    for (int espera = 0; espera < 1200; ++espera) {  // 120 s: only a lost signal takes this long
        if (waitpid(filho, &estado, WNOHANG) == filho) return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        usleep(100'000);
    }
    kill(filho, SIGKILL);
    waitpid(filho, &estado, 0);
    return -1;
}

TEST(SinalAntesDaExecucao, InterrompeAExecucaoQueComecaDepois) {
    for (const int sinal : {SIGINT, SIGTERM, SIGHUP}) EXPECT_EQ(fimDoFilhoCom(sinal), INTERROMPIDO) << strsignal(sinal);
}

}  // namespace
}  // namespace tabulix
