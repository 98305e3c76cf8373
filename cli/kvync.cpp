// kvync: the command line of Tabulix. Compiles a program, prints its object
// code listing, compiles and runs it in the terminal, or turns it into a
// stand-alone executable.
//
//   kvync [-c | -l] ARQUIVO[.pas] [PARÂMETRO...]
//   kvync -o SAÍDA | -e  ARQUIVO[.pas]
//
// Exit codes: 0 success, 1 compile error, 2 run-time error or interruption,
// 64 usage error, 66 source file that cannot be read, 73 executable that
// cannot be written.

#include "ArquivoMapeado.h"
#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "comum/PaginasCodigo.h"
#include "comum/VersaoSistema.h"
#include "execucao/ImagemExecucao.h"
#include "execucao/MaquinaInterpretador.h"
#include "graficosmaquina/GraficosHospedeiro.h"
#include "gerador/GeradorArquivoExecutavel.h"
#include "graficos/ServidorX11.h"
#include "terminal/ExecucaoTerminal.h"

#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kSaidaErroCompilacao = 1;
constexpr int kSaidaUso = 64;
constexpr int kSaidaSemEntrada = 66;
constexpr int kSaidaNaoCriado = 73;

constexpr const char* kExtensaoFonte = ".pas";
// From this size on (some 50,000 lines) a source is compiled on huge pages:
// see pedePaginasGrandes.
constexpr std::uintmax_t kFonteGrande = 1 << 20;

enum class Modo { Executar, Compilar, Listar, GerarExecutavel };

const char* const kUso =
    "Uso: kvync [-c | -l] ARQUIVO[.pas] [PARÂMETRO...]\n"
    "     kvync -o SAÍDA | -e  ARQUIVO[.pas]\n"
    "Experimente 'kvync --ajuda' para mais informações.\n";

const char* const kAjuda =
    "Uso: kvync [-c | -l] ARQUIVO[.pas] [PARÂMETRO...]\n"
    "     kvync -o SAÍDA | -e  ARQUIVO[.pas]\n"
    "Compila um programa Pascal do Tabulix e o executa no terminal.\n"
    "\n"
    "  -c                    apenas compila e informa o resultado\n"
    "  -l                    exibe a listagem do código objeto\n"
    "  -o SAÍDA              gera o executável SAÍDA, que roda sem o kvync\n"
    "  -e                    gera o executável ao lado do programa, com o nome\n"
    "                        do arquivo sem a extensão\n"
    "  -h, --ajuda, --help   mostra esta ajuda\n"
    "  --version             mostra a versão\n"
    "\n"
    "As opções vêm antes do arquivo, e -c e -l não se combinam: escolha uma\n"
    "delas, ou nenhuma para compilar e executar. Tudo o que vem depois do\n"
    "arquivo são os PARÂMETROS entregues ao programa (paramStr). Um arquivo\n"
    "cujo nome começa com '-' vem depois de '--'.\n"
    "\n"
    "Sem a extensão, 'kvync ola' compila e executa ola.pas.\n"
    "\n"
    "A entrada do programa pode vir de um arquivo ou de outro programa:\n"
    "  kvync media.pas < notas.txt\n"
    "  echo 5 | kvync media.pas\n"
    "Quando a entrada acaba, um readln sem variáveis termina normalmente e a\n"
    "leitura de um valor para o programa com a mensagem \"Fim da entrada\".\n"
    "Ctrl+C interrompe o programa em execução.\n"
    "\n"
    "Nesta versão, uma construção que o compilador ainda não sabe compilar\n"
    "ou uma instrução que a máquina ainda não sabe executar é informada como\n"
    "erro.\n"
    "\n"
    "As unidades usadas são procuradas na pasta do programa e na pasta\n"
    "'units' ao lado do kvync. Um erro dentro de uma unidade traz antes da\n"
    "mensagem o arquivo da unidade.\n"
    "\n"
    "Um executável gerado recebe os PARÂMETROS na sua própria linha de comando\n"
    "e termina com o código 2 após um erro de execução ou uma interrupção.\n"
    "\n"
    "Códigos de saída: 0 sucesso, 1 erro de compilação, 2 erro de execução\n"
    "ou interrupção, 64 uso incorreto, 66 arquivo ilegível, 73 executável que\n"
    "não pôde ser criado.\n";

// What kvync says of a source file it found but cannot read.
std::string mensagemNaoLido(const char* nome) {
    return std::string("kvync: não foi possível ler o arquivo '") + nome + "'\n";
}

// Reading a page of the mapped source that whoever cut the file short took
// away raises SIGBUS: from the mapping until it goes, that ends kvync as a
// file that cannot be read, with its message, instead of a crash. A SIGBUS
// at any other address meets the action it had before.
class GuardaFonteMapeada {
public:
    GuardaFonteMapeada(std::string_view mapeado, const char* nome) {
        if (mapeado.empty()) return;
        // The mapping's last page reaches past the file's end.
        const auto pagina = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        inicio = mapeado.data();
        fim = inicio + (mapeado.size() + pagina - 1) / pagina * pagina;
        mensagem = mensagemNaoLido(nome);
        struct sigaction acao {};
        acao.sa_sigaction = tratar;
        acao.sa_flags = SA_SIGINFO;
        sigemptyset(&acao.sa_mask);
        instalada = sigaction(SIGBUS, &acao, &anterior) == 0;
    }
    ~GuardaFonteMapeada() { desarmar(); }
    GuardaFonteMapeada(const GuardaFonteMapeada&) = delete;
    GuardaFonteMapeada& operator=(const GuardaFonteMapeada&) = delete;

    // The mapping goes: SIGBUS gets back the action it had.
    void desarmar() {
        if (instalada) sigaction(SIGBUS, &anterior, nullptr);
        instalada = false;
    }

private:
    static void tratar(int, siginfo_t* informacao, void*) {
        const char* endereco = static_cast<const char*>(informacao->si_addr);
        if (endereco < inicio || endereco >= fim) {
            // The fault happens again on return, now meeting the action
            // there was before.
            sigaction(SIGBUS, &anterior, nullptr);
            return;
        }
        [[maybe_unused]] const ssize_t escrito = write(STDERR_FILENO, mensagem.data(), mensagem.size());
        _exit(kSaidaSemEntrada);
    }
    bool instalada = false;
    static inline struct sigaction anterior {};
    static inline const char* inicio = nullptr;
    static inline const char* fim = nullptr;
    static inline std::string mensagem;
};

// The source as the compiler reads it: the mapped file itself when it is
// plain ASCII (the same text in UTF-8 and 1252, the usual case of a big
// program), otherwise its conversion to 1252. `nome` is the name the user
// gave, for the message.
class FonteLida {
public:
    FonteLida(const fs::path& caminho, const char* nome)
        : arquivo(caminho.c_str(), tabulix::ArquivoMapeado::Leitura::Inteira), guarda(arquivo.texto(), nome) {
        const std::string_view bytes = arquivo.texto();
        if (tabulix::prefixoAscii(bytes) == bytes.size()) {
            fonte = bytes;
            return;
        }
        convertida = tabulix::fonteParaCp1252(bytes);
        guarda.desarmar();
        arquivo.libera();
        fonte = convertida;
    }
    bool lida() const { return arquivo.lido(); }
    std::string_view texto() const { return fonte; }

private:
    tabulix::ArquivoMapeado arquivo;
    GuardaFonteMapeada guarda;
    std::string convertida;
    std::string_view fonte;
};

// A path as the user would type it: relative to the current folder when the
// file lies inside it.
std::string caminhoParaMostrar(const std::string& caminho) {
    std::error_code erro;
    const fs::path relativo = fs::path(caminho).lexically_proximate(fs::current_path(erro));
    if (erro || relativo.empty() || *relativo.begin() == "..") return caminho;
    return relativo.string();
}

// The compile's or the run's error message, preceded by the file that holds
// the error when it is not the program's own source (a used unit), so that
// the student looks at the right file for the line.
void imprimirErro(const tabulix::Compilador& compilador, const std::string& caminhoPrograma) {
    std::string arquivo = compilador.getArquivoUnidadeComErro();
    const std::string arquivoExecucao = compilador.getArquivoErro();
    if (!arquivoExecucao.empty() && arquivoExecucao != caminhoPrograma) arquivo = arquivoExecucao;
    // Paths are UTF-8 bytes and are printed as they are.
    if (!arquivo.empty()) std::fprintf(stderr, "No arquivo '%s':\n", caminhoParaMostrar(arquivo).c_str());
    tabulix::imprimirMensagemSistema(stderr, compilador.getMensagem());
}

// The machine's memory cap for the run, in MiB, when the environment asks
// for one in TABULIX_MEMORIA_MIB: the tests set a small cap, so that a
// program that would pass the cap reaches it within a few thousand steps.
constexpr const char* kVariavelMemoria = "TABULIX_MEMORIA_MIB";

// The cap asked for: none when the variable is unset; false when its value is
// not a number of MiB above zero.
bool limiteMemoriaPedido(std::optional<uint32_t>& limite) {
    const char* valor = std::getenv(kVariavelMemoria);
    if (valor == nullptr) return true;
    const char* fim = valor + std::strlen(valor);
    uint32_t mebibytes = 0;
    const auto [resto, erro] = std::from_chars(valor, fim, mebibytes);
    if (erro != std::errc() || resto != fim || mebibytes == 0) return false;
    limite = mebibytes;
    return true;
}

// Compiles and runs the program in this terminal (or on the plain streams
// when they are not a terminal).
int executar(tabulix::Compilador& compilador, std::string_view fonte, const std::string& caminho) {
    std::optional<uint32_t> limiteMemoria;
    if (!limiteMemoriaPedido(limiteMemoria)) {
        std::fprintf(stderr, "kvync: %s deve ser um número de MiB maior que zero: '%s'\n", kVariavelMemoria,
                     std::getenv(kVariavelMemoria));
        return kSaidaUso;
    }
    const tabulix::FimExecucao fim = tabulix::executarNoConsolePadrao(tabulix::TITULO_CONSOLE_KVYNC, [&](tabulix::Console& console) {
        tabulix::MaquinaInterpretador maquina(&console);
        if (limiteMemoria) maquina.defineLimiteMemoria(*limiteMemoria);
        tabulix::GraficosHospedeiro graficos;
        maquina.defineGraficos(&graficos);
        compilador.defineMaquina(&maquina);
        compilador.compilarExecutar(fonte, caminho, false);
        compilador.defineMaquina(nullptr);
        if (!compilador.possuiErro()) return tabulix::FimExecucao::Concluida;
        return maquina.executouPrograma() ? tabulix::FimExecucao::ErroExecucao : tabulix::FimExecucao::NaoIniciada;
    });
    if (fim == tabulix::FimExecucao::Concluida) return 0;
    if (fim == tabulix::FimExecucao::TerminalEncerrado) return tabulix::SAIDA_ERRO_EXECUCAO;
    if (compilador.ehUnidade()) {
        tabulix::imprimirMensagemSistema(stdout, compilador.getMensagem());
        return 0;
    }
    imprimirErro(compilador, caminho);
    return fim == tabulix::FimExecucao::ErroExecucao ? tabulix::SAIDA_ERRO_EXECUCAO : kSaidaErroCompilacao;
}

// Compiles the program and writes it as a stand-alone executable at `saida`
// (empty: beside the source, named after it without the extension).
int gerarExecutavel(tabulix::Compilador& compilador, const std::string& fonte, const std::string& caminho,
                    const std::string& saida) {
    const tabulix::GeradorArquivoExecutavel gerador(compilador, fonte, caminho, tabulix::imagemProgramaExecucao(),
                                                    saida);
    switch (gerador.getResultado()) {
        case tabulix::ResultadoGeracao::Gerado:
            // Paths are UTF-8 bytes, printed as they are.
            std::printf("O arquivo executável '%s' foi gerado com sucesso!\n",
                        caminhoParaMostrar(gerador.getCaminhoExecutavel()).c_str());
            return 0;
        case tabulix::ResultadoGeracao::Unidade:
            tabulix::imprimirMensagemSistema(stdout, gerador.getMensagem());
            return 0;
        case tabulix::ResultadoGeracao::ErroCompilacao:
            imprimirErro(compilador, caminho);
            return kSaidaErroCompilacao;
        case tabulix::ResultadoGeracao::ErroEscrita: break;
    }
    std::fprintf(stderr, "No arquivo '%s':\n", caminhoParaMostrar(gerador.getCaminhoExecutavel()).c_str());
    tabulix::imprimirMensagemSistema(stderr, gerador.getMensagem());
    return kSaidaNaoCriado;
}

// The source file the user named: the name as given, or with ".pas" added
// when only that exists. Nothing, after saying why, when neither is a file.
std::optional<fs::path> localizarFonte(const std::string& nome) {
    std::error_code erro;
    const fs::path dado = fs::absolute(nome, erro);
    if (erro) {
        std::fprintf(stderr, "kvync: caminho inválido: '%s'\n", nome.c_str());
        return std::nullopt;
    }
    if (fs::is_regular_file(dado, erro)) return dado;
    fs::path comExtensao = dado;
    comExtensao += kExtensaoFonte;
    const bool semExtensao = dado.extension() != kExtensaoFonte;
    if (semExtensao && fs::is_regular_file(comExtensao, erro)) return comExtensao;
    if (fs::is_directory(dado, erro)) {
        std::fprintf(stderr, "kvync: '%s' é uma pasta, não um arquivo de programa\n", nome.c_str());
    } else if (fs::exists(dado, erro)) {
        std::fprintf(stderr, "kvync: '%s' não é um arquivo comum\n", nome.c_str());
    } else if (semExtensao) {
        std::fprintf(stderr, "kvync: não existe o arquivo '%s' nem '%s%s'\n", nome.c_str(), nome.c_str(),
                     kExtensaoFonte);
    } else {
        std::fprintf(stderr, "kvync: não existe o arquivo '%s'\n", nome.c_str());
    }
    return std::nullopt;
}

// The compiler builds hundreds of megabytes of small objects for a big
// program, and on virtual machines the first touch of each 4 KiB page costs
// tens of microseconds: most of a million-line compile went to page faults.
// glibc's allocator asks for transparent huge pages when its tunable
// glibc.malloc.hugetlb=1 is set, and tunables are read only when a process
// starts, so for a big source kvync starts itself once more with it (for a
// small one the second start and the zeroing of whole huge pages would cost
// more than they save). The new start keeps the pid and the arguments; the
// tunable only changes how the allocator asks the system for memory. When
// the user set the tunable already, or the new start fails, kvync simply
// goes on as it is.
//
// The user's own value travels beside it in kVariavelOriginal ("-" when
// there was none, "=" and the value otherwise), and the new start puts the
// environment back as the user had it (`restauraAmbiente`): the programs
// kvync starts, such as the graphics server, see no trace of the tunable.
constexpr const char* kVariavelTunables = "GLIBC_TUNABLES";
constexpr const char* kVariavelOriginal = "TABULIX_GLIBC_TUNABLES_ORIGINAL";

void pedePaginasGrandes(char** argv) {
    constexpr const char* kPaginasGrandes = "glibc.malloc.hugetlb=1";
    const char* definida = std::getenv(kVariavelTunables);
    if (definida != nullptr && std::strstr(definida, "glibc.malloc.hugetlb") != nullptr) return;
    const std::optional<std::string> anterior =
        definida != nullptr ? std::optional<std::string>(definida) : std::nullopt;
    const std::string valor =
        anterior && !anterior->empty() ? *anterior + ":" + kPaginasGrandes : std::string(kPaginasGrandes);
    const std::string original = anterior ? "=" + *anterior : std::string("-");
    // Started by its own path rather than /proc/self/exe, so that the
    // process keeps its name.
    std::error_code erro;
    const fs::path proprio = fs::read_symlink("/proc/self/exe", erro);
    if (erro || setenv(kVariavelOriginal, original.c_str(), 1) != 0 ||
        setenv(kVariavelTunables, valor.c_str(), 1) != 0) {
        unsetenv(kVariavelOriginal);
        return;
    }
    execv(proprio.c_str(), argv);
    // Not started again: no tunable left behind for the programs kvync starts.
    unsetenv(kVariavelOriginal);
    if (anterior) setenv(kVariavelTunables, anterior->c_str(), 1);
    else unsetenv(kVariavelTunables);
}

// After the new start of pedePaginasGrandes (the allocator has read the
// tunable by now): the user's environment back, and true; false when this
// process was not started that way.
bool restauraAmbiente() {
    const char* original = std::getenv(kVariavelOriginal);
    if (original == nullptr) return false;
    if (original[0] == '=') setenv(kVariavelTunables, original + 1, 1);
    else unsetenv(kVariavelTunables);
    unsetenv(kVariavelOriginal);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool reiniciado = restauraAmbiente();
    tabulix::executaServidorGraficoSeSolicitado(argc, argv);
    Modo modo = Modo::Executar;
    const char* opcaoModo = nullptr;
    std::string saida;  // of -o; empty: beside the source
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help" || arg == "--ajuda") {
            std::fputs(kAjuda, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("kvync %.*s\n", static_cast<int>(tabulix::VERSAO_TABULIX.size()),
                        tabulix::VERSAO_TABULIX.data());
            return 0;
        }
        if (arg == "-c" || arg == "-l" || arg == "-o" || arg == "-e") {
            const Modo pedido = arg == "-c" ? Modo::Compilar : arg == "-l" ? Modo::Listar : Modo::GerarExecutavel;
            if (modo != Modo::Executar && modo != pedido) {
                if (pedido == Modo::GerarExecutavel || modo == Modo::GerarExecutavel) {
                    std::fprintf(stderr, "kvync: as opções %s e %s não podem ser usadas juntas; escolha uma delas\n%s",
                                 opcaoModo, argv[i], kUso);
                } else {
                    std::fprintf(stderr,
                                 "kvync: as opções %s e %s não podem ser usadas juntas: -c apenas compila e -l "
                                 "lista o código objeto; escolha uma delas\n%s",
                                 opcaoModo, argv[i], kUso);
                }
                return kSaidaUso;
            }
            modo = pedido;
            opcaoModo = argv[i];
            if (arg == "-o") {
                if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                    std::fprintf(stderr, "kvync: a opção -o precisa do nome do executável\n%s", kUso);
                    return kSaidaUso;
                }
                saida = argv[++i];
            }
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

    const std::optional<fs::path> localizado = localizarFonte(argv[i]);
    if (!localizado) return kSaidaSemEntrada;
    const fs::path& caminho = *localizado;
    std::error_code erroTamanho;
    const bool fonteGrande = fs::file_size(caminho, erroTamanho) >= kFonteGrande && !erroTamanho;
    if (fonteGrande && !reiniciado) pedePaginasGrandes(argv);
    const FonteLida lida(caminho, argv[i]);
    if (!lida.lida()) {
        std::fputs(mensagemNaoLido(argv[i]).c_str(), stderr);
        return kSaidaSemEntrada;
    }
    std::vector<std::string> parametros(argv + i + 1, argv + argc);
    if (modo == Modo::GerarExecutavel && !parametros.empty()) {
        std::fprintf(stderr, "kvync: um executável recebe os parâmetros quando é executado, não ao ser gerado\n%s",
                     kUso);
        return kSaidaUso;
    }

    const std::string_view fonte = lida.texto();
    tabulix::Compilador& compilador = tabulix::compiladorPrincipal();
    compilador.definePredefinidos(&tabulix::comandosPredefinidos());
    // The types of a compile live until the next compile resets the symbol
    // table; the last one is released before the process ends.
    struct LiberacaoCompilacao {
        tabulix::Compilador& compilador;
        ~LiberacaoCompilacao() { compilador.limpar(); }
    } liberacao{compilador};
    // After a big compile that runs nothing, the process ends without
    // freeing the compile's objects one by one (a tenth of a million-line
    // compile went to that): the system takes the memory back whole.
    const auto terminar = [fonteGrande](int codigo) {
        if (!fonteGrande) return codigo;
        std::fflush(nullptr);
        std::_Exit(codigo);
    };
    compilador.setParametros(parametros);
    if (modo == Modo::Listar) {
        const std::string listagem = compilador.compilarListarCodigo(fonte, caminho.string());
        if (compilador.possuiErro()) {
            imprimirErro(compilador, caminho.string());
            return terminar(kSaidaErroCompilacao);
        }
        const std::string texto = tabulix::cp1252ParaUtf8(listagem);
        std::fwrite(texto.data(), 1, texto.size(), stdout);
        return terminar(0);
    }
    if (modo == Modo::Compilar) {
        compilador.compilar(fonte, caminho.string());
        if (compilador.possuiErro()) {
            imprimirErro(compilador, caminho.string());
            return terminar(kSaidaErroCompilacao);
        }
        // The name is a path's last component: UTF-8 bytes, printed as they are.
        std::printf("O arquivo '%s' foi compilado com sucesso!\n", caminho.filename().c_str());
        return terminar(0);
    }
    if (modo == Modo::GerarExecutavel) return gerarExecutavel(compilador, std::string(fonte), caminho.string(), saida);
    return executar(compilador, fonte, caminho.string());
}
