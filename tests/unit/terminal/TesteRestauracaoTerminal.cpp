// The terminal's settings come back however the process ends.
#include "terminal/SistemaConsole.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace tabulix {
namespace {

enum class Fim { Exit, QuickExit };

// A child takes the terminal raw, then ends as `fim` says; the settings the
// terminal has afterwards come back.
termios configuracaoDepoisDe(Fim fim, termios& original) {
    int mestre = -1, escravo = -1;
    EXPECT_EQ(openpty(&mestre, &escravo, nullptr, nullptr, nullptr), 0);
    tcgetattr(escravo, &original);
    const pid_t filho = fork();
    if (filho == 0) {
        sistema::registrarTerminal(escravo, original);
        termios cru = original;
        cfmakeraw(&cru);
        tcsetattr(escravo, TCSANOW, &cru);
        if (fim == Fim::QuickExit) std::quick_exit(0);
        std::exit(0);
    }
    int estado = 0;
    waitpid(filho, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    termios depois{};
    tcgetattr(escravo, &depois);
    close(escravo);
    close(mestre);
    return depois;
}

TEST(RestauracaoTerminal, VoltaAoFimPorExitEPorQuickExit) {
    for (const Fim fim : {Fim::Exit, Fim::QuickExit}) {
        termios original{};
        const termios depois = configuracaoDepoisDe(fim, original);
        EXPECT_EQ(depois.c_lflag & (ICANON | ECHO), original.c_lflag & (ICANON | ECHO)) << static_cast<int>(fim);
        EXPECT_NE(depois.c_lflag & ICANON, 0u) << static_cast<int>(fim);
    }
}

}  // namespace
}  // namespace tabulix
