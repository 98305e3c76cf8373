// What the machine asks of the file system: open streams, test, erase and
// rename files, create and remove folders. Every path handed to it is a full
// path in UTF-8 (the interpreter resolves program names first, against the
// run's own current folder), so an implementation never depends on the
// process's current folder and a run never changes it.
//
// `SistemaArquivosDisco` is the real one (standard C++: cstdio streams and
// std::filesystem); tests put a file system in memory in its place.
//
// Failures come back as `ErroArquivo`, the meaning of the failure, which the
// machine keeps as its I/O error indicator and IORESULT turns into a code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tabulix {

enum class ErroArquivo : uint8_t {
    NENHUM,
    NAO_ENCONTRADO,  // the file or a folder of its path does not exist
    MUITOS_ABERTOS,  // the process cannot open more files
    ACESSO_NEGADO,   // refused: permissions, a folder where a file is wanted, a name already taken
    OUTRO,           // anything else (a negative position, a full disk)
};

// The code IORESULT gives for an error: 2, 4, 5, and 0 for no error and for
// every other failure.
int32_t codigoIoResult(ErroArquivo erro);

// How reset, rewrite and append open a file. Streams are always binary: the
// machine does its own line ends and code pages for text files.
enum class ModoAbertura : uint8_t {
    LEITURA_ESCRITA,  // reset: reading and writing; the file must exist and is kept
    CRIACAO,          // rewrite: reading and writing; created, or emptied
    ACRESCIMO,        // append: writing at the end; created when missing
};

// One open file: a byte stream with a position.
class FluxoArquivo {
public:
    static constexpr int FIM = -1;

    virtual ~FluxoArquivo() = default;
    // The next byte (0..255), or FIM at the end of the file.
    virtual int leByte() = 0;
    // The next byte, left to be read, or FIM.
    virtual int espiaByte() {
        const int c = leByte();
        if (c != FIM) posiciona(posicao() - 1);
        return c;
    }
    virtual ErroArquivo escreve(std::string_view bytes) = 0;
    virtual int64_t posicao() = 0;
    // A negative position fails and leaves the position as it was.
    virtual ErroArquivo posiciona(int64_t byte) = 0;
    virtual int64_t tamanho() = 0;
    // Writes out what is buffered and closes; the stream is of no use after it.
    virtual ErroArquivo fecha() = 0;
};

class SistemaArquivos {
public:
    virtual ~SistemaArquivos() = default;
    // Null, with `erro` set, when the file cannot be opened.
    virtual std::unique_ptr<FluxoArquivo> abre(const std::string& caminho, ModoAbertura modo, ErroArquivo& erro) = 0;
    // NENHUM when something exists at the path.
    virtual ErroArquivo verificaExistencia(const std::string& caminho) = 0;
    // NENHUM when the path is a folder that can be entered.
    virtual ErroArquivo verificaPasta(const std::string& caminho) = 0;
    virtual ErroArquivo apaga(const std::string& caminho) = 0;
    // Refused (ACESSO_NEGADO) when something already exists at `para`:
    // renaming never replaces a file.
    virtual ErroArquivo renomeia(const std::string& de, const std::string& para) = 0;
    virtual ErroArquivo criaPasta(const std::string& caminho) = 0;
    // Only an empty folder is removed.
    virtual ErroArquivo removePasta(const std::string& caminho) = 0;
    // The folder a run starts in: the process's current folder for the real one.
    virtual std::string pastaInicial() = 0;
};

class SistemaArquivosDisco final : public SistemaArquivos {
public:
    // Runs start in `pastaInicial`, or in the process's current folder when it is empty.
    explicit SistemaArquivosDisco(std::string pastaInicial = {}) : inicial(std::move(pastaInicial)) {}
    std::unique_ptr<FluxoArquivo> abre(const std::string& caminho, ModoAbertura modo, ErroArquivo& erro) override;
    ErroArquivo verificaExistencia(const std::string& caminho) override;
    ErroArquivo verificaPasta(const std::string& caminho) override;
    ErroArquivo apaga(const std::string& caminho) override;
    ErroArquivo renomeia(const std::string& de, const std::string& para) override;
    ErroArquivo criaPasta(const std::string& caminho) override;
    ErroArquivo removePasta(const std::string& caminho) override;
    std::string pastaInicial() override;

private:
    std::string inicial;
};

}  // namespace tabulix
