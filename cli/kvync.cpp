// kvync: the command line of Tabulix. Compiles a program, prints its object
// code listing, compiles and runs it in the terminal, or turns it into a
// stand-alone executable.
//
//   kvync [-c | -l] ARQUIVO[.pas] [PARÂMETRO...]
//   kvync -o SAÍDA | -e  ARQUIVO[.pas]
//
// Exit codes: CodigosSaida.h, as the help lists them.

#include "CodigosSaida.h"
#include "LeituraFonte.h"
#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "comum/PaginasCodigo.h"
#include "comum/VersaoSistema.h"
#include "execucao/MaquinaInterpretador.h"
#include "gerador/GeradorArquivoExecutavel.h"
#include "graficos_maquina/GraficosHospedeiro.h"
#include "imagem_execucao/ImagemExecucao.h"
#include "janela_grafica/ServidorX11.h"
#include "terminal/ExecucaoTerminal.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kExtensaoFonte = ".pas";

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
    "Sem a extensão, 'kvync ola' compila e executa ola.pas, mesmo ao lado do\n"
    "executável 'ola' gerado com -e. Só um arquivo de texto chamado 'ola'\n"
    "passa à frente de ola.pas.\n"
    "\n"
    "A entrada do programa pode vir de um arquivo ou de outro programa:\n"
    "  kvync media.pas < notas.txt\n"
    "  echo 5 | kvync media.pas\n"
    "Quando a entrada acaba, um readln sem variáveis termina normalmente e a\n"
    "leitura de um valor para o programa com a mensagem \"Fim da entrada\".\n"
    "Ctrl+C interrompe o programa em execução.\n"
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

// The compile's or the run's error message, preceded by the file that holds
// the error when it is not the program's own source (a used unit), so that
// the student looks at the right file for the line.
void imprimirErro(const tabulix::Compilador& compilador, const std::string& caminhoPrograma) {
    std::string arquivo = compilador.getArquivoUnidadeComErro();
    const std::string arquivoExecucao = compilador.getArquivoErro();
    if (!arquivoExecucao.empty() && arquivoExecucao != caminhoPrograma) arquivo = arquivoExecucao;
    if (!arquivo.empty()) tabulix::imprimirArquivoDaMensagem(stderr, arquivo);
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
        return tabulix::SAIDA_USO;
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
    // A unit compiled is told on the standard output; one that does not
    // compile is an error like a program's.
    if (compilador.ehUnidade() && compilador.getResultado().fase == tabulix::FaseCompilacao::Informacao) {
        tabulix::imprimirMensagemSistema(stdout, compilador.getMensagem());
        return 0;
    }
    imprimirErro(compilador, caminho);
    return fim == tabulix::FimExecucao::ErroExecucao ? tabulix::SAIDA_ERRO_EXECUCAO : tabulix::SAIDA_ERRO_COMPILACAO;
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
            std::puts(tabulix::mensagemExecutavelGerado(tabulix::caminhoParaMostrar(gerador.getCaminhoExecutavel()))
                          .c_str());
            return 0;
        case tabulix::ResultadoGeracao::Unidade:
            tabulix::imprimirMensagemSistema(stdout, gerador.getMensagem());
            return 0;
        case tabulix::ResultadoGeracao::ErroCompilacao:
            imprimirErro(compilador, caminho);
            return tabulix::SAIDA_ERRO_COMPILACAO;
        case tabulix::ResultadoGeracao::ErroEscrita: break;
    }
    tabulix::imprimirArquivoDaMensagem(stderr, gerador.getCaminhoExecutavel());
    tabulix::imprimirMensagemSistema(stderr, gerador.getMensagem());
    return tabulix::SAIDA_NAO_CRIADO;
}

// The source file the user named: the name as given, or with ".pas" added
// when only that is a file, or when the name without it is a file that is no
// text (the executable that -e writes beside its source). Nothing, after
// saying why, when neither is a program's text.
std::optional<fs::path> localizarFonte(const std::string& nome) {
    std::error_code erro;
    const fs::path dado = fs::absolute(nome, erro);
    if (erro) {
        std::fprintf(stderr, "kvync: caminho inválido: '%s'\n", nome.c_str());
        return std::nullopt;
    }
    const bool dadoEhArquivo = fs::is_regular_file(dado, erro);
    if (dadoEhArquivo && tabulix::ehArquivoTexto(dado)) return dado;
    fs::path comExtensao = dado;
    comExtensao += kExtensaoFonte;
    const bool semExtensao = dado.extension() != kExtensaoFonte;
    const auto binario = [](const std::string& arquivo, const std::string& complemento) {
        std::fprintf(stderr, "kvync: '%s' é um arquivo binário, não um programa Pascal%s\n", arquivo.c_str(),
                     complemento.c_str());
        return std::nullopt;
    };
    if (semExtensao && fs::is_regular_file(comExtensao, erro)) {
        if (tabulix::ehArquivoTexto(comExtensao)) return comExtensao;
        return binario(nome + kExtensaoFonte, "");
    }
    if (dadoEhArquivo)
        return binario(nome, semExtensao ? ", e não existe o arquivo '" + nome + kExtensaoFonte + "'" : "");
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

}  // namespace

int main(int argc, char** argv) {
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
                return tabulix::SAIDA_USO;
            }
            modo = pedido;
            opcaoModo = argv[i];
            if (arg == "-o") {
                if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                    std::fprintf(stderr, "kvync: a opção -o precisa do nome do executável\n%s", kUso);
                    return tabulix::SAIDA_USO;
                }
                saida = argv[++i];
            }
        } else if (arg == "--") {
            ++i;
            break;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "kvync: opção inválida: '%s'\n%s", arg.c_str(), kUso);
            return tabulix::SAIDA_USO;
        } else {
            break;
        }
    }
    if (i >= argc) {
        std::fputs(kUso, stderr);
        return tabulix::SAIDA_USO;
    }

    const std::optional<fs::path> localizado = localizarFonte(argv[i]);
    if (!localizado) return tabulix::SAIDA_SEM_ENTRADA;
    const fs::path& caminho = *localizado;
    const tabulix::FonteLida lida(caminho, argv[i], argv);
    if (!lida.lida()) {
        std::fputs(tabulix::mensagemFonteNaoLida(argv[i]).c_str(), stderr);
        return tabulix::SAIDA_SEM_ENTRADA;
    }
    std::vector<std::string> parametros(argv + i + 1, argv + argc);
    if (modo == Modo::GerarExecutavel && !parametros.empty()) {
        std::fprintf(stderr, "kvync: um executável recebe os parâmetros quando é executado, não ao ser gerado\n%s",
                     kUso);
        return tabulix::SAIDA_USO;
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
    compilador.setParametros(parametros);
    if (modo == Modo::Listar) {
        const std::string listagem = compilador.compilarListarCodigo(fonte, caminho.string());
        if (compilador.possuiErro()) {
            imprimirErro(compilador, caminho.string());
            return lida.terminar(tabulix::SAIDA_ERRO_COMPILACAO);
        }
        const std::string texto = tabulix::cp1252ParaUtf8(listagem);
        std::fwrite(texto.data(), 1, texto.size(), stdout);
        return lida.terminar(0);
    }
    if (modo == Modo::Compilar) {
        compilador.compilar(fonte, caminho.string());
        if (compilador.possuiErro()) {
            imprimirErro(compilador, caminho.string());
            return lida.terminar(tabulix::SAIDA_ERRO_COMPILACAO);
        }
        // The name is a path's last component: UTF-8 bytes, printed as they are.
        std::printf("O arquivo '%s' foi compilado com sucesso!\n", caminho.filename().c_str());
        return lida.terminar(0);
    }
    if (modo == Modo::GerarExecutavel) return gerarExecutavel(compilador, std::string(fonte), caminho.string(), saida);
    return executar(compilador, fonte, caminho.string());
}
