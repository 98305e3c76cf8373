// kvyn-exec: the run-time program of stand-alone executables. A generated
// executable is this program's image with a compiled program appended
// (executavel/ArquivoExecutavel.h); started, the loader below reads its own
// file, finds the program after the end of its ELF image, and runs it in the
// terminal like kvync does, with the command line's arguments as the
// program's parameters. A run-time error names the line and the file that
// kvync, run in the program's folder, names for it, from the record of lines
// and files that follows the code words. It holds the machine and the
// terminal console, never the compiler.
//
// Exit codes (CodigosSaida.h): 0 the program ended, SAIDA_ERRO_EXECUCAO
// after a run-time error or an interruption, SAIDA_SEM_ENTRADA when the file
// carries no program that can be read.

#include "ArquivoMapeado.h"
#include "CodigosSaida.h"
#include "executavel/ArquivoExecutavel.h"
#include "graficos_maquina/GraficosHospedeiro.h"
#include "janela_grafica/ServidorX11.h"
#include "terminal/ExecucaoTerminal.h"
#include "vm/ExecucaoPrograma.h"

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

namespace {

namespace fs = std::filesystem;

// The file of the running process, whatever name or link started it.
constexpr const char* ARQUIVO_PROPRIO = "/proc/self/exe";

// Why the file holds no program to run, or nothing when it holds one.
const char* problemaPrograma(const tabulix::ProgramaEncontrado& programa) {
    switch (programa.situacao) {
        case tabulix::SituacaoPrograma::Encontrado: return nullptr;
        case tabulix::SituacaoPrograma::ImagemInvalida: return "O arquivo do programa não é um executável válido.";
        case tabulix::SituacaoPrograma::SemPrograma:
            return "Este arquivo não traz um programa: gere um executável com 'kvync -o SAÍDA ARQUIVO.pas'.";
        case tabulix::SituacaoPrograma::ConteinerInvalido:
        case tabulix::SituacaoPrograma::CodigoInvalido: return "O programa deste executável está danificado.";
        case tabulix::SituacaoPrograma::FontesInvalidas:
            return "O registro das linhas e dos arquivos do programa deste executável está danificado.";
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    tabulix::executaServidorGraficoSeSolicitado(argc, argv);
    // A running executable cannot be written to, so the mapping stays whole;
    // the loader reads the ELF headers and what follows the image, a few
    // pages of a file of megabytes.
    tabulix::ArquivoMapeado arquivo(ARQUIVO_PROPRIO, tabulix::ArquivoMapeado::Leitura::Esparsa);
    if (!arquivo.lido()) {
        std::fprintf(stderr, "\nCould not open program file %s... Aborting operation\n", ARQUIVO_PROPRIO);
        return tabulix::SAIDA_SEM_ENTRADA;
    }
    tabulix::ProgramaEncontrado encontrado = tabulix::extrairPrograma(arquivo.bytes());
    arquivo.libera();
    if (const char* problema = problemaPrograma(encontrado)) {
        const std::string_view detalhe = tabulix::conteiner::mensagemDecodificacao(encontrado.decodificacao);
        if (!detalhe.empty()) std::fprintf(stderr, "%.*s\n", static_cast<int>(detalhe.size()), detalhe.data());
        std::fprintf(stderr, "%s\n", problema);
        return tabulix::SAIDA_SEM_ENTRADA;
    }

    // The program's relative file names are resolved against its own folder.
    std::error_code erro;
    const fs::path caminho = fs::read_symlink(ARQUIVO_PROPRIO, erro);
    tabulix::ProgramaExecucao programa;
    programa.codigo = std::move(encontrado.codigo);
    programa.linhas = std::move(encontrado.fontes.linhas);
    if (!erro) programa.caminho = caminho.string();
    programa.parametros.assign(argv + 1, argv + argc);
    tabulix::GraficosHospedeiro graficos;
    programa.graficos = &graficos;
    tabulix::DesfechoExecucao desfecho;
    const tabulix::FimExecucao fim = tabulix::executarNoConsolePadrao(tabulix::TITULO_CONSOLE_EXECUTAVEL, [&](tabulix::Console& console) {
        programa.console = &console;
        desfecho = tabulix::executarPrograma(std::move(programa));
        return desfecho.erro ? tabulix::FimExecucao::ErroExecucao : tabulix::FimExecucao::Concluida;
    });
    if (fim == tabulix::FimExecucao::Concluida) return 0;
    if (fim == tabulix::FimExecucao::TerminalEncerrado) return tabulix::SAIDA_ERRO_EXECUCAO;
    // The file of the instruction where the run stopped, when it is a unit's,
    // by its path from the program's folder as the record holds it: as kvync
    // names it when run in that folder, wherever this program runs.
    const tabulix::ArquivoCodigo* arquivoErro = tabulix::arquivoDoEndereco(encontrado.fontes.arquivos, desfecho.pc);
    if (arquivoErro && !arquivoErro->principal && !arquivoErro->caminho.empty())
        tabulix::imprimirArquivoDaMensagem(stderr, arquivoErro->caminho);
    tabulix::imprimirMensagemSistema(stderr, desfecho.mensagem);
    return tabulix::SAIDA_ERRO_EXECUCAO;
}
