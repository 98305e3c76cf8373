// The file system on disk: cstdio streams for open files, std::filesystem
// for everything else, errors turned into their meaning.
#include "vm/SistemaArquivos.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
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
//
// Reads go through a buffer of its own, so that the machine's look-ahead
// (eof and eoLn read a character and go back; a number is read up to the
// first character after it) moves within the buffer instead of asking the
// system for a position each time. While the buffer is in use the C stream
// stands at the end of what was read into it; a write or a position outside
// the buffer first puts the C stream at the stream's own position.
class FluxoDisco final : public FluxoArquivo {
public:
    explicit FluxoDisco(std::FILE* arquivo) : arquivo(arquivo) {}
    ~FluxoDisco() override { fecha(); }

    int leByte() override {
        if (lido < fimLeitura) return buffer[lido++];
        return recarrega();
    }
    int espiaByte() override {
        if (lido < fimLeitura) return buffer[lido];
        const int c = recarrega();
        if (c != FIM) --lido;
        return c;
    }
    ErroArquivo escreve(std::string_view bytes) override {
        deixaLeitura();
        direcao(Direcao::ESCRITA);
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), arquivo) == bytes.size()) return ErroArquivo::NENHUM;
        return errno != 0 ? erroDoSistema(errno) : ErroArquivo::OUTRO;
    }
    int64_t posicao() override {
        if (emLeitura) return inicioBuffer + static_cast<int64_t>(lido);
        return std::ftell(arquivo);
    }
    ErroArquivo posiciona(int64_t byte) override {
        if (byte < 0) return ErroArquivo::OUTRO;
        if (emLeitura && byte >= inicioBuffer && byte <= inicioBuffer + static_cast<int64_t>(fimLeitura)) {
            lido = static_cast<size_t>(byte - inicioBuffer);
            return ErroArquivo::NENHUM;
        }
        deixaLeitura();
        ultima = Direcao::NENHUMA;
        if (std::fseek(arquivo, static_cast<long>(byte), SEEK_SET) != 0) return erroDoSistema(errno);
        return ErroArquivo::NENHUM;
    }
    int64_t tamanho() override {
        deixaLeitura();
        const long atual = std::ftell(arquivo);
        std::fseek(arquivo, 0, SEEK_END);
        const long fim = std::ftell(arquivo);
        std::fseek(arquivo, atual, SEEK_SET);
        ultima = Direcao::NENHUMA;
        return fim;
    }
    ErroArquivo fecha() override {
        if (!arquivo) return ErroArquivo::NENHUM;
        emLeitura = false;
        lido = fimLeitura = 0;
        errno = 0;
        const int resultado = std::fclose(arquivo);
        arquivo = nullptr;
        return resultado == 0 ? ErroArquivo::NENHUM : erroDoSistema(errno != 0 ? errno : EIO);
    }

private:
    // Bytes read from the system at a time.
    static constexpr size_t TAMANHO_BUFFER = 16 * 1024;
    // Bytes of the previous fill kept at the start of the next one, so that
    // going back over a character split between two fills (a line end, a
    // UTF-8 sequence) stays within the buffer.
    static constexpr size_t BYTES_RETIDOS = 16;

    enum class Direcao { NENHUMA, LEITURA, ESCRITA };
    void direcao(Direcao nova) {
        if (ultima != Direcao::NENHUMA && ultima != nova) std::fseek(arquivo, 0, SEEK_CUR);
        ultima = nova;
    }

    // The buffer is used up: the next bytes of the file into it, keeping the
    // last few; the first of them, or FIM.
    int recarrega() {
        if (!arquivo) return FIM;
        if (!buffer) buffer = std::make_unique<unsigned char[]>(TAMANHO_BUFFER);
        size_t retidos = 0;
        if (emLeitura) {
            retidos = std::min(fimLeitura, BYTES_RETIDOS);
            std::memmove(buffer.get(), buffer.get() + fimLeitura - retidos, retidos);
            inicioBuffer += static_cast<int64_t>(fimLeitura - retidos);
        } else {
            direcao(Direcao::LEITURA);
            const long atual = std::ftell(arquivo);
            if (atual < 0) return FIM;
            inicioBuffer = atual;
            emLeitura = true;
        }
        lido = retidos;
        fimLeitura = retidos + std::fread(buffer.get() + retidos, 1, TAMANHO_BUFFER - retidos, arquivo);
        if (lido == fimLeitura) return FIM;
        return buffer[lido++];
    }

    // Puts the C stream at the stream's own position and stops using the buffer.
    void deixaLeitura() {
        if (!emLeitura) return;
        const int64_t atual = inicioBuffer + static_cast<int64_t>(lido);
        emLeitura = false;
        lido = fimLeitura = 0;
        std::fseek(arquivo, static_cast<long>(atual), SEEK_SET);
        ultima = Direcao::NENHUMA;
    }

    std::FILE* arquivo;
    Direcao ultima = Direcao::NENHUMA;
    std::unique_ptr<unsigned char[]> buffer;
    bool emLeitura = false;
    int64_t inicioBuffer = 0;  // the file position of buffer[0]
    size_t lido = 0;           // the next byte to give
    size_t fimLeitura = 0;     // the bytes held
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
