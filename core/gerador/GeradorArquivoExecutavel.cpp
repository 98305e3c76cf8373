// The generator of stand-alone executables (see GeradorArquivoExecutavel.h).
#include "gerador/GeradorArquivoExecutavel.h"

#include "compiler/Compilador.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "compiler/MensagensCompilacao.h"
#include "comum/PaginasCodigo.h"
#include "executavel/ArquivoExecutavel.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace tabulix {

namespace {

namespace fs = std::filesystem;

// The first line of every failure to write the executable, then its cause.
constexpr std::string_view ERRO_CRIAR = " => Erro ao criar o arquivo executável.\n";
constexpr std::string_view CAUSA_DISCO_PROTEGIDO = " => Verifique se o disco está protegido.";
constexpr std::string_view CAUSA_ARQUIVO_PROTEGIDO =
    " => Verifique se o arquivo está protegido contra escrita ou se está sendo utilizado pelo Windows.";
constexpr std::string_view CAUSA_PASTA_INEXISTENTE = " => A pasta do arquivo não existe.";
constexpr std::string_view CAUSA_EH_PASTA = " => Já existe uma pasta com esse nome.";
constexpr std::string_view CAUSA_MESMO_ARQUIVO = " => O executável substituiria o arquivo do programa.";

std::string erroCriar(std::string_view causa) { return deUtf8(ERRO_CRIAR) + deUtf8(causa); }

// Execute permission wherever there is read permission, as chmod +x gives
// under the usual umask.
void tornarExecutavel(const fs::path& caminho, std::error_code& erro) {
    const fs::perms atuais = fs::status(caminho, erro).permissions();
    if (erro) return;
    fs::perms execucao = fs::perms::none;
    if ((atuais & fs::perms::owner_read) != fs::perms::none) execucao |= fs::perms::owner_exec;
    if ((atuais & fs::perms::group_read) != fs::perms::none) execucao |= fs::perms::group_exec;
    if ((atuais & fs::perms::others_read) != fs::perms::none) execucao |= fs::perms::others_exec;
    fs::permissions(caminho, execucao, fs::perm_options::add, erro);
}

// How the executable names a source: by its path from the program's folder
// when it lies there (the program itself and the units beside it), else by
// its file name alone (a unit of Tabulix's own "units" folder, whose path from
// the program's folder would climb through wherever Tabulix is installed). So
// no folder of the machine that built it travels in the file, a run-time
// error names the unit as kvync does when run in the program's folder, and
// the same sources give the same bytes wherever they are compiled.
std::string caminhoNoExecutavel(const std::string& caminho, const fs::path& pastaPrograma) {
    std::error_code erro;
    const fs::path absoluto = fs::absolute(caminho, erro).lexically_normal();
    const fs::path relativo = absoluto.lexically_relative(pastaPrograma);
    if (erro || relativo.empty() || *relativo.begin() == "..") return fs::path(caminho).filename().string();
    return relativo.string();
}

std::vector<ArquivoCodigo> arquivosNoExecutavel(std::vector<ArquivoCodigo> arquivos, const std::string& caminhoFonte) {
    std::error_code erro;
    const fs::path pastaPrograma = fs::absolute(caminhoFonte, erro).lexically_normal().parent_path();
    for (ArquivoCodigo& arquivo : arquivos) arquivo.caminho = caminhoNoExecutavel(arquivo.caminho, pastaPrograma);
    return arquivos;
}

}  // namespace

GeradorArquivoExecutavel::GeradorArquivoExecutavel(Compilador& compilador, const std::string& texto,
                                                   const std::string& caminhoFonte, std::span<const uint8_t> imagem,
                                                   std::string caminhoExecutavel)
    : caminhoExecutavel(std::move(caminhoExecutavel)) {
    compilador.compilar(texto, caminhoFonte);
    if (compilador.possuiErro()) {
        resultado = ResultadoGeracao::ErroCompilacao;
        mensagem = compilador.getMensagem();
        return;
    }
    if (compilador.ehUnidade()) {
        resultado = ResultadoGeracao::Unidade;
        mensagem = deUtf8(mensagensCompilacao::UNIDADE_COMPILADA);
        return;
    }
    if (this->caminhoExecutavel.empty())
        this->caminhoExecutavel = fs::path(caminhoFonte).replace_extension().string();
    const GeradorCodigoCompilado& gerador = *compilador.getGeradorCodigo();
    const FontesPrograma fontes{gerador.getLinhasCodigo(),
                                arquivosNoExecutavel(gerador.getArquivosCodigo(), caminhoFonte)};
    escrever(imagem, programaAnexado(gerador.getCodigo(), fontes), caminhoFonte);
    if (!mensagem.empty()) resultado = ResultadoGeracao::ErroEscrita;
}

void GeradorArquivoExecutavel::escrever(std::span<const uint8_t> imagem, std::span<const uint8_t> anexo,
                                       const std::string& caminhoFonte) {
    const fs::path caminho(caminhoExecutavel);
    std::error_code erro;
    if (fs::is_directory(caminho, erro)) {
        mensagem = erroCriar(CAUSA_EH_PASTA);
        return;
    }
    // The source was read already, but writing over it would lose it.
    if (fs::equivalent(caminho, caminhoFonte, erro)) {
        mensagem = erroCriar(CAUSA_MESMO_ARQUIVO);
        return;
    }
    const fs::path pasta = caminho.parent_path().empty() ? fs::path(".") : caminho.parent_path();
    if (!fs::is_directory(pasta, erro)) {
        mensagem = erroCriar(CAUSA_PASTA_INEXISTENTE);
        return;
    }
    std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
    if (!saida) {
        mensagem = erroCriar(errno == EROFS ? CAUSA_DISCO_PROTEGIDO : CAUSA_ARQUIVO_PROTEGIDO);
        return;
    }
    saida.write(reinterpret_cast<const char*>(imagem.data()), static_cast<std::streamsize>(imagem.size()));
    saida.write(reinterpret_cast<const char*>(anexo.data()), static_cast<std::streamsize>(anexo.size()));
    saida.close();
    if (saida) tornarExecutavel(caminho, erro);
    if (!saida || erro) {
        // A partial executable would fail when started: none is left.
        fs::remove(caminho, erro);
        mensagem = erroCriar(CAUSA_ARQUIVO_PROTEGIDO);
    }
}

std::string mensagemExecutavelGerado(std::string_view caminhoMostrado) {
    return "O arquivo executável '" + std::string(caminhoMostrado) + "' foi gerado com sucesso!";
}

}  // namespace tabulix
