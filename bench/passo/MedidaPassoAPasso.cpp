// The cost of running to a breakpoint: for each program, the processor time
// of a plain run (the fast form, as kvync runs it) beside that of a
// step-by-step run to a breakpoint that is never hit (the line marked
// "{ parada }", inside an `if` whose condition stays false), on the fast form
// and on the reference loop alone, each from the start to the end of the
// program, the least of the runs (which alternate). The lines executed are
// counted by stepping through the whole program line by line.
//
//   medida_passo [-n RUNS] PROGRAMA.pas...
#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "comum/PaginasCodigo.h"
#include "execucao/InterpretadorInterativo.h"
#include "execucao/MaquinaInterpretador.h"
#include "vm/EstadoExecucao.h"
#include "vm/Interpretador.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tabulix;

constexpr const char* MARCA_PARADA = "{ parada }";

// The processor time of this thread, which the other processes of a busy
// machine disturb less than the time on the wall.
double segundosDeProcessador() {
    timespec agora{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
    return static_cast<double>(agora.tv_sec) + static_cast<double>(agora.tv_nsec) * 1e-9;
}

// One timed way of running a program, each run after its own preparation,
// which is not timed.
struct Forma {
    std::function<void()> preparo;
    std::function<void()> medida;
    double melhor = std::numeric_limits<double>::max();
};

// The runs alternate between the ways, so that a change in the machine's
// load falls on all; each keeps its least time.
void medeAlternando(int runs, const std::vector<Forma*>& formas) {
    for (int i = 0; i < runs; ++i) {
        for (Forma* forma : formas) {
            forma->preparo();
            const double inicio = segundosDeProcessador();
            forma->medida();
            forma->melhor = std::min(forma->melhor, segundosDeProcessador() - inicio);
        }
    }
}

// The 1-based line of the source that holds the mark, 0 when none does.
int32_t linhaDaMarca(const std::string& fonte) {
    std::istringstream linhas(fonte);
    int32_t numero = 0;
    for (std::string linha; std::getline(linhas, linha);) {
        ++numero;
        if (linha.find(MARCA_PARADA) != std::string::npos) return numero;
    }
    return 0;
}

// A stepped run of the compiled program, started; null when it did not compile.
std::unique_ptr<InterpretadorInterativo> iniciaPassoAPasso(Compilador& compilador, const std::string& fonte,
                                                           const std::string& caminho) {
    std::unique_ptr<InterpretadorInterativo> passo(compilador.compilarPassoAPasso(fonte, caminho));
    if (!passo) std::fprintf(stderr, "%s: %s\n", caminho.c_str(), cp1252ParaUtf8(compilador.getMensagem()).c_str());
    return passo;
}

bool mede(const std::string& caminho, int runs) {
    std::ifstream arquivo(caminho, std::ios::binary);
    std::stringstream bytes;
    bytes << arquivo.rdbuf();
    const std::string fonte = fonteParaCp1252(bytes.str());
    const int32_t linha = linhaDaMarca(fonte);
    if (linha == 0) {
        std::fprintf(stderr, "%s: nenhuma linha marcada com %s\n", caminho.c_str(), MARCA_PARADA);
        return false;
    }
    MaquinaInterpretador maquina(nullptr);
    Compilador compilador(&comandosPredefinidos(), &maquina);

    int64_t linhasExecutadas = 0;
    {
        auto passo = iniciaPassoAPasso(compilador, fonte, caminho);
        if (!passo) return false;
        while (execucao.estadoExecucao.load()) {
            passo->executaPasso();
            if (execucao.estadoExecucao.load()) ++linhasExecutadas;
        }
    }
    // The plain run as kvync makes it, outside the IDE's console conventions.
    const std::vector<int32_t> codigo = compilador.getGeradorCodigo()->getCodigo();
    std::unique_ptr<Interpretador> interpretador;
    Forma simples{[&] {
                      interpretador.reset();
                      execucao.consoleIDE.store(false);
                      interpretador = std::make_unique<Interpretador>(codigo, caminho);
                  },
                  [&] { interpretador->executa(); }};

    // To the breakpoint on the fast form, and on the reference loop alone.
    std::unique_ptr<InterpretadorInterativo> passo;
    bool parou = false;
    const auto preparaPasso = [&](FormaExecucao forma) {
        passo.reset();
        passo = iniciaPassoAPasso(compilador, fonte, caminho);
        if (passo) passo->defineFormaExecucao(forma);
    };
    const auto ateOBreakpoint = [&] {
        if (!passo) return;
        passo->executaAteBreakpoint({{caminho, linha}});
        parou = parou || execucao.estadoExecucao.load();
    };
    Forma ateBreakpoint{[&] { preparaPasso(FormaExecucao::RAPIDA); }, ateOBreakpoint};
    Forma naReferencia{[&] { preparaPasso(FormaExecucao::REFERENCIA); }, ateOBreakpoint};
    medeAlternando(runs, {&simples, &ateBreakpoint, &naReferencia});
    interpretador.reset();
    passo.reset();
    compilador.limpar();
    if (parou || Interpretador::getErro()) {
        std::fprintf(stderr, "%s: o programa parou antes do fim\n", caminho.c_str());
        return false;
    }
    std::printf("| %s | %lld | %.3f | %.3f | %.2f | %.3f | %.2f |\n",
                std::filesystem::path(caminho).filename().c_str(), static_cast<long long>(linhasExecutadas),
                simples.melhor, ateBreakpoint.melhor, ateBreakpoint.melhor / simples.melhor, naReferencia.melhor,
                naReferencia.melhor / simples.melhor);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    std::vector<std::string> programas;
    for (int i = 1; i < argc; ++i) {
        const std::string argumento = argv[i];
        if (argumento == "-n" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            programas.push_back(argumento);
    }
    if (programas.empty()) {
        std::fprintf(stderr, "uso: medida_passo [-n EXECUÇÕES] PROGRAMA.pas...\n");
        return 64;
    }
    std::printf("| programa | linhas executadas | execução (s) | até o breakpoint (s) | razão | "
                "só na referência (s) | razão |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    bool tudoCerto = true;
    for (const std::string& programa : programas) tudoCerto = mede(programa, runs) && tudoCerto;
    return tudoCerto ? 0 : 1;
}
