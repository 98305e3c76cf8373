// kvyn-exec: the run-time program of stand-alone executables. A generated
// executable is this program's image with a compiled program appended
// (executavel/ArquivoExecutavel.h); started, the loader below reads its own
// file, finds the program after the end of its ELF image, and runs it in the
// terminal like kvync does, with the command line's arguments as the
// program's parameters. It holds the machine and the terminal console, never
// the compiler.
//
// Exit codes: 0 the program ended, 2 run-time error or interruption, 66 the
// file carries no program that can be read.

#include "executavel/ArquivoExecutavel.h"
#include "graficos/ServidorX11.h"
#include "graficosmaquina/GraficosHospedeiro.h"
#include "terminal/ExecucaoTerminal.h"
#include "vm/ExecucaoPrograma.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

namespace {

namespace fs = std::filesystem;

// The file of the running process, whatever name or link started it.
constexpr const char* ARQUIVO_PROPRIO = "/proc/self/exe";
constexpr int SAIDA_SEM_PROGRAMA = 66;

// The file of the running process, mapped read-only: the loader reads the
// ELF headers and what follows the image, a few pages of a file of
// megabytes, where reading it whole was most of a small program's start-up.
// A running executable cannot be written to, so the mapping stays whole.
class ArquivoProprio {
public:
    ArquivoProprio() {
        const int fd = open(ARQUIVO_PROPRIO, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat dados {};
        if (fstat(fd, &dados) == 0 && dados.st_size >= 0) {
            tamanho_ = static_cast<size_t>(dados.st_size);
            void* mapa = tamanho_ == 0 ? nullptr : mmap(nullptr, tamanho_, PROT_READ, MAP_PRIVATE, fd, 0);
            if (mapa != MAP_FAILED) {
                bytes_ = static_cast<const uint8_t*>(mapa);
                lido_ = true;
            }
        }
        close(fd);
    }
    ~ArquivoProprio() { libera(); }
    ArquivoProprio(const ArquivoProprio&) = delete;
    ArquivoProprio& operator=(const ArquivoProprio&) = delete;

    bool lido() const { return lido_; }
    std::span<const uint8_t> bytes() const { return {bytes_, bytes_ == nullptr ? 0 : tamanho_}; }
    void libera() {
        if (bytes_ != nullptr) munmap(const_cast<uint8_t*>(bytes_), tamanho_);
        bytes_ = nullptr;
    }

private:
    const uint8_t* bytes_ = nullptr;
    size_t tamanho_ = 0;
    bool lido_ = false;
};

// Why the file holds no program to run, or nothing when it holds one.
const char* problemaPrograma(const tabulix::ProgramaEncontrado& programa) {
    switch (programa.situacao) {
        case tabulix::SituacaoPrograma::Encontrado: return nullptr;
        case tabulix::SituacaoPrograma::ImagemInvalida: return "O arquivo do programa não é um executável válido.";
        case tabulix::SituacaoPrograma::SemPrograma:
            return "Este arquivo não traz um programa: gere um executável com 'kvync -o SAÍDA ARQUIVO.pas'.";
        case tabulix::SituacaoPrograma::ConteinerInvalido:
        case tabulix::SituacaoPrograma::CodigoInvalido: return "O programa deste executável está danificado.";
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    tabulix::executaServidorGraficoSeSolicitado(argc, argv);
    ArquivoProprio arquivo;
    if (!arquivo.lido()) {
        std::fprintf(stderr, "\nCould not open program file %s... Aborting operation\n", ARQUIVO_PROPRIO);
        return SAIDA_SEM_PROGRAMA;
    }
    tabulix::ProgramaEncontrado encontrado = tabulix::extrairPrograma(arquivo.bytes());
    arquivo.libera();
    if (const char* problema = problemaPrograma(encontrado)) {
        const std::string_view detalhe = tabulix::conteiner::mensagemDecodificacao(encontrado.decodificacao);
        if (!detalhe.empty()) std::fprintf(stderr, "%.*s\n", static_cast<int>(detalhe.size()), detalhe.data());
        std::fprintf(stderr, "%s\n", problema);
        return SAIDA_SEM_PROGRAMA;
    }

    // The program's relative file names are resolved against its own folder.
    std::error_code erro;
    const fs::path caminho = fs::read_symlink(ARQUIVO_PROPRIO, erro);
    tabulix::ProgramaExecucao programa;
    programa.codigo = std::move(encontrado.codigo);
    if (!erro) programa.caminho = caminho.string();
    programa.parametros.assign(argv + 1, argv + argc);
    tabulix::GraficosHospedeiro graficos;
    programa.graficos = &graficos;
    tabulix::DesfechoExecucao desfecho;
    const tabulix::FimExecucao fim = tabulix::executarNoConsolePadrao([&](tabulix::Console& console) {
        programa.console = &console;
        desfecho = tabulix::executarPrograma(std::move(programa));
        return desfecho.erro ? tabulix::FimExecucao::ErroExecucao : tabulix::FimExecucao::Concluida;
    });
    if (fim == tabulix::FimExecucao::Concluida) return 0;
    tabulix::imprimirMensagemSistema(stderr, desfecho.mensagem);
    return tabulix::SAIDA_ERRO_EXECUCAO;
}
