// Running a program in this process's terminal (see ExecucaoTerminal.h).
#include "terminal/ExecucaoTerminal.h"

#include "comum/PaginasCodigo.h"
#include "terminal/FrentePadrao.h"
#include "terminal/SistemaConsole.h"
#include "vm/console/Console.h"

#include <filesystem>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace tabulix {

namespace {

// Both descriptors lead to the same file, pipe or terminal.
bool mesmoDestino(int a, int b) {
    struct stat sa {};
    struct stat sb {};
    return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

FimExecucao executarNoConsolePadrao(std::string_view titulo, const std::function<FimExecucao(Console&)>& executar) {
    if (sistema::terminalComEscapes(STDOUT_FILENO)) sistema::definirTitulo(STDOUT_FILENO, titulo);
    FimExecucao fim;
    bool meioDaLinha;
    {
        std::unique_ptr<FrenteConsole> frente = criarFrenteConsolePadrao();
        Console console(*frente);
        fim = executar(console);
        meioDaLinha = console.whereX() != 1;
    }
    sistema::restaurarTitulo();
    if (fim != FimExecucao::ErroExecucao) return fim;
    if (sistema::terminalEncerrado()) return FimExecucao::TerminalEncerrado;
    // The standard output holds only the program's bytes: the message's own
    // line starts on the error stream, and only where the reader sees both
    // streams as one.
    if (meioDaLinha && mesmoDestino(STDOUT_FILENO, STDERR_FILENO)) std::fputc('\n', stderr);
    return fim;
}

void imprimirMensagemSistema(std::FILE* destino, const std::string& mensagem1252) {
    const std::string texto = cp1252ParaUtf8(mensagem1252);
    std::fwrite(texto.data(), 1, texto.size(), destino);
    std::fputc('\n', destino);
}

std::string caminhoParaMostrar(const std::string& caminho) {
    namespace fs = std::filesystem;
    std::error_code erro;
    const fs::path relativo = fs::path(caminho).lexically_proximate(fs::current_path(erro));
    if (erro || relativo.empty() || *relativo.begin() == "..") return caminho;
    return relativo.string();
}

void imprimirArquivoDaMensagem(std::FILE* destino, const std::string& caminho) {
    std::fprintf(destino, "No arquivo '%s':\n", caminhoParaMostrar(caminho).c_str());
}

}  // namespace tabulix
