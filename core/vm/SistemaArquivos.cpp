// The file system on disk: cstdio streams for open files, std::filesystem
// for everything else, errors turned into their meaning.
#include "vm/SistemaArquivos.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tabulix {

namespace fs = std::filesystem;

int32_t codigoIoResult(ErroArquivo erro) {
    switch (erro) {
    case ErroArquivo::NAO_ENCONTRADO: return 2;
    case ErroArquivo::MUITOS_ABERTOS: return 4;
    case ErroArquivo::ACESSO_NEGADO: return 5;
    default: return 0;
    }
}

namespace {

ErroArquivo erroDoSistema(int numero) {
    switch (numero) {
    case 0: return ErroArquivo::NENHUM;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ErroArquivo::NAO_ENCONTRADO;
    case EMFILE:
    case ENFILE: return ErroArquivo::MUITOS_ABERTOS;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY: return ErroArquivo::ACESSO_NEGADO;
    default: return ErroArquivo::OUTRO;
    }
}

ErroArquivo erroDoSistema(const std::error_code& codigo) {
    if (!codigo) return ErroArquivo::NENHUM;
    if (codigo.category() != std::generic_category() && codigo.category() != std::system_category())
        return ErroArquivo::OUTRO;
    return erroDoSistema(codigo.value());
}

// A C stream opened in binary. The C library asks for a positioning call
// between a read and a write on the same stream; the stream remembers its
// last operation and makes that call when the direction changes.
class FluxoDisco final : public FluxoArquivo {
public:
    explicit FluxoDisco(std::FILE* arquivo) : arquivo(arquivo) {}
    ~FluxoDisco() override { fecha(); }

    int leByte() override {
        direcao(Direcao::LEITURA);
        const int c = std::fgetc(arquivo);
        return c == EOF ? FIM : c;
    }
    ErroArquivo escreve(std::string_view bytes) override {
        direcao(Direcao::ESCRITA);
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), arquivo) == bytes.size()) return ErroArquivo::NENHUM;
        return errno != 0 ? erroDoSistema(errno) : ErroArquivo::OUTRO;
    }
    int64_t posicao() override { return std::ftell(arquivo); }
    ErroArquivo posiciona(int64_t byte) override {
        if (byte < 0) return ErroArquivo::OUTRO;
        ultima = Direcao::NENHUMA;
        if (std::fseek(arquivo, static_cast<long>(byte), SEEK_SET) != 0) return erroDoSistema(errno);
        return ErroArquivo::NENHUM;
    }
    int64_t tamanho() override {
        const long atual = std::ftell(arquivo);
        std::fseek(arquivo, 0, SEEK_END);
        const long fim = std::ftell(arquivo);
        std::fseek(arquivo, atual, SEEK_SET);
        ultima = Direcao::NENHUMA;
        return fim;
    }
    ErroArquivo fecha() override {
        if (!arquivo) return ErroArquivo::NENHUM;
        errno = 0;
        const int resultado = std::fclose(arquivo);
        arquivo = nullptr;
        return resultado == 0 ? ErroArquivo::NENHUM : erroDoSistema(errno != 0 ? errno : EIO);
    }

private:
    enum class Direcao { NENHUMA, LEITURA, ESCRITA };
    void direcao(Direcao nova) {
        if (ultima != Direcao::NENHUMA && ultima != nova) std::fseek(arquivo, 0, SEEK_CUR);
        ultima = nova;
    }

    std::FILE* arquivo;
    Direcao ultima = Direcao::NENHUMA;
};

}  // namespace

std::unique_ptr<FluxoArquivo> SistemaArquivosDisco::abre(const std::string& caminho, ModoAbertura modo,
                                                         ErroArquivo& erro) {
    const char* modoC = modo == ModoAbertura::LEITURA_ESCRITA ? "r+b" : modo == ModoAbertura::CRIACAO ? "w+b" : "ab";
    errno = 0;
    std::FILE* arquivo = std::fopen(caminho.c_str(), modoC);
    if (!arquivo) {
        erro = erroDoSistema(errno != 0 ? errno : ENOENT);
        return nullptr;
    }
    erro = ErroArquivo::NENHUM;
    return std::make_unique<FluxoDisco>(arquivo);
}

ErroArquivo SistemaArquivosDisco::verificaExistencia(const std::string& caminho) {
    std::error_code codigo;
    const fs::file_status estado = fs::symlink_status(caminho, codigo);
    if (fs::exists(estado)) return ErroArquivo::NENHUM;
    return codigo ? erroDoSistema(codigo) : ErroArquivo::NAO_ENCONTRADO;
}

ErroArquivo SistemaArquivosDisco::verificaPasta(const std::string& caminho) {
    std::error_code codigo;
    // Opening the folder's listing asks for the permission that entering it needs.
    fs::directory_iterator listagem(caminho, codigo);
    return erroDoSistema(codigo);
}

ErroArquivo SistemaArquivosDisco::apaga(const std::string& caminho) {
    std::error_code codigo;
    if (fs::is_directory(fs::symlink_status(caminho, codigo))) return ErroArquivo::ACESSO_NEGADO;
    errno = 0;
    if (std::remove(caminho.c_str()) == 0) return ErroArquivo::NENHUM;
    return erroDoSistema(errno);
}

ErroArquivo SistemaArquivosDisco::renomeia(const std::string& de, const std::string& para) {
    if (const ErroArquivo origem = verificaExistencia(de); origem != ErroArquivo::NENHUM) return origem;
    if (verificaExistencia(para) == ErroArquivo::NENHUM) return ErroArquivo::ACESSO_NEGADO;
    std::error_code codigo;
    fs::rename(de, para, codigo);
    return erroDoSistema(codigo);
}

ErroArquivo SistemaArquivosDisco::criaPasta(const std::string& caminho) {
    if (verificaExistencia(caminho) == ErroArquivo::NENHUM) return ErroArquivo::ACESSO_NEGADO;
    std::error_code codigo;
    fs::create_directory(caminho, codigo);
    return erroDoSistema(codigo);
}

ErroArquivo SistemaArquivosDisco::removePasta(const std::string& caminho) {
    std::error_code codigo;
    const fs::file_status estado = fs::symlink_status(caminho, codigo);
    if (!fs::exists(estado)) return ErroArquivo::NAO_ENCONTRADO;
    if (!fs::is_directory(estado)) return ErroArquivo::NAO_ENCONTRADO;
    fs::remove(caminho, codigo);
    return erroDoSistema(codigo);
}

std::string SistemaArquivosDisco::pastaInicial() {
    if (!inicial.empty()) return inicial;
    std::error_code codigo;
    const fs::path pasta = fs::current_path(codigo);
    return codigo ? std::string("/") : pasta.string();
}

}  // namespace tabulix
