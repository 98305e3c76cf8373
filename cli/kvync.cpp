// kvync: the command line of Tabulix. Compiles a program, prints its object
// code listing, or compiles and runs it in the terminal.
//
//   kvync [-c | -l] ARQUIVO.pas [PARAMETRO...]
//
// Exit codes: 0 success, 1 compile error, 2 run-time error or interruption,
// 64 usage error, 66 source file that cannot be read.

#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "comum/PaginasCodigo.h"
#include "comum/VersaoSistema.h"
#include "execucao/MaquinaInterpretador.h"
#include "vm/console/Console.h"
#include "terminal/FrentePadrao.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSaidaErroCompilacao = 1;
constexpr int kSaidaErroExecucao = 2;
constexpr int kSaidaUso = 64;
constexpr int kSaidaSemEntrada = 66;

enum class Modo { Executar, Compilar, Listar };

const char* const kUso =
    "Uso: kvync [-c | -l] ARQUIVO.pas [PARAMETRO...]\n"
    "Experimente 'kvync --help' para mais informações.\n";

const char* const kAjuda =
    "Uso: kvync [-c | -l] ARQUIVO.pas [PARAMETRO...]\n"
    "Compila um programa Pascal do Tabulix e o executa no terminal.\n"
    "\n"
    "  -c          apenas compila e informa o resultado\n"
    "  -l          exibe a listagem do código objeto\n"
    "  --help      mostra esta ajuda\n"
    "  --version   mostra a versão\n"
    "\n"
    "Os PARAMETROS seguintes ao arquivo são entregues ao programa.\n"
    "Nesta versão, uma construção que o compilador ainda não sabe compilar\n"
    "ou uma instrução que a máquina ainda não sabe executar é informada como\n"
    "erro.\n"
    "\n"
    "As unidades usadas são procuradas na pasta do programa e na pasta\n"
    "'units' ao lado do kvync.\n"
    "\n"
    "Códigos de saída: 0 sucesso, 1 erro de compilação, 2 erro de execução\n"
    "ou interrupção, 64 uso incorreto, 66 arquivo ilegível.\n";

bool lerArquivo(const std::filesystem::path& caminho, std::string& conteudo) {
    std::ifstream entrada(caminho, std::ios::binary);
    if (!entrada) return false;
    std::ostringstream texto;
    texto << entrada.rdbuf();
    if (entrada.bad()) return false;
    conteudo = texto.str();
    return true;
}

// Prints a message of the system (code page 1252) as UTF-8, then a line end.
void imprimirMensagem(std::FILE* destino, const std::string& mensagem1252) {
    const std::string texto = tabulix::cp1252ParaUtf8(mensagem1252);
    std::fwrite(texto.data(), 1, texto.size(), destino);
    std::fputc('\n', destino);
}

// Compiles and runs the program in this terminal (or on the plain streams
// when they are not a terminal).
int executar(tabulix::Compilador& compilador, const std::string& fonte, const std::string& caminho) {
    bool executou = false;
    {
        // The console and its front end go before any message is printed, so
        // the program's output is flushed and the terminal restored first.
        std::unique_ptr<tabulix::FrenteConsole> frente = tabulix::criarFrenteConsolePadrao();
        tabulix::Console console(*frente);
        tabulix::MaquinaInterpretador maquina(&console);
        compilador.defineMaquina(&maquina);
        compilador.compilarExecutar(fonte, caminho, false);
        compilador.defineMaquina(nullptr);
        executou = maquina.executouPrograma();
    }
    if (!compilador.possuiErro()) return 0;
    if (compilador.ehUnidade()) {
        imprimirMensagem(stdout, compilador.getMensagem());
        return 0;
    }
    imprimirMensagem(stderr, compilador.getMensagem());
    return executou ? kSaidaErroExecucao : kSaidaErroCompilacao;
}

}  // namespace

int main(int argc, char** argv) {
    Modo modo = Modo::Executar;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(kAjuda, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("kvync %.*s\n", static_cast<int>(tabulix::VERSAO_TABULIX.size()),
                        tabulix::VERSAO_TABULIX.data());
            return 0;
        }
        if (arg == "-c" && modo == Modo::Executar) {
            modo = Modo::Compilar;
        } else if (arg == "-l" && modo == Modo::Executar) {
            modo = Modo::Listar;
        } else if (arg == "--") {
            ++i;
            break;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "kvync: opção inválida: '%s'\n%s", arg.c_str(), kUso);
            return kSaidaUso;
        } else {
            break;
        }
    }
    if (i >= argc) {
        std::fputs(kUso, stderr);
        return kSaidaUso;
    }

    std::error_code erro;
    const std::filesystem::path caminho = std::filesystem::absolute(argv[i], erro);
    std::string bytes;
    if (erro || std::filesystem::is_directory(caminho) || !lerArquivo(caminho, bytes)) {
        std::fprintf(stderr, "kvync: não foi possível ler o arquivo '%s'\n", argv[i]);
        return kSaidaSemEntrada;
    }
    std::vector<std::string> parametros(argv + i + 1, argv + argc);

    const std::string fonte = tabulix::fonteParaCp1252(bytes);
    tabulix::Compilador& compilador = tabulix::compiladorPrincipal();
    compilador.definePredefinidos(&tabulix::comandosPredefinidos());
    // The types of a compile live until the next compile resets the symbol
    // table; the last one is released before the process ends.
    struct LiberacaoCompilacao {
        tabulix::Compilador& compilador;
        ~LiberacaoCompilacao() { compilador.limpar(); }
    } liberacao{compilador};
    compilador.setParametros(parametros);
    if (modo == Modo::Listar) {
        const std::string listagem = compilador.compilarListarCodigo(fonte, caminho.string());
        if (compilador.possuiErro()) {
            imprimirMensagem(stderr, compilador.getMensagem());
            return kSaidaErroCompilacao;
        }
        const std::string texto = tabulix::cp1252ParaUtf8(listagem);
        std::fwrite(texto.data(), 1, texto.size(), stdout);
        return 0;
    }
    if (modo == Modo::Compilar) {
        compilador.compilar(fonte, caminho.string());
        if (compilador.possuiErro()) {
            imprimirMensagem(stderr, compilador.getMensagem());
            return kSaidaErroCompilacao;
        }
        // The name is a path's last component: UTF-8 bytes, printed as they are.
        std::printf("O arquivo '%s' foi compilado com sucesso!\n", caminho.filename().c_str());
        return 0;
    }
    return executar(compilador, fonte, caminho.string());
}
