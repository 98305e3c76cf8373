// The files a run has open, keyed by full path.
//
// A file variable holds only the file's name; every file instruction builds
// the full path from it (Interpretador::montaCaminhoArquivo) and looks the
// path up here. A file is therefore open for the program exactly while an
// entry with its path exists, whatever variable reaches it: two variables
// assigned the same name share one entry. Names are compared exactly, case
// included. The list owns the streams; `fechaTodos` writes out and closes
// every one of them when a run ends, however it ends.
#pragma once

#include "vm/SistemaArquivos.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tabulix {

// What an entry was opened for: a text file opened by reset can only be
// read, one opened by rewrite or append only written. Typed files, and the
// instructions that do not read or write, accept any entry (QUALQUER).
enum class UsoArquivo : uint8_t { LEITURA, ESCRITA, QUALQUER };

struct ArquivoAberto {
    std::string nome;  // the full path; the key
    UsoArquivo uso = UsoArquivo::LEITURA;
    bool binario = false;  // a typed file
    std::unique_ptr<FluxoArquivo> fluxo;
};

class ListaArquivos {
public:
    ListaArquivos() = default;
    ~ListaArquivos() { fechaTodos(); }
    ListaArquivos(const ListaArquivos&) = delete;
    ListaArquivos& operator=(const ListaArquivos&) = delete;

    // The entry of that name, opened for `uso` (any entry for QUALQUER); null when none.
    ArquivoAberto* busca(const std::string& nome, UsoArquivo uso);
    // Enters a newly opened stream; false, entering nothing, when the name is
    // already open (the caller closes the stream it opened).
    bool adiciona(std::string nome, std::unique_ptr<FluxoArquivo> fluxo, UsoArquivo uso, bool binario);
    // Closes the entry's stream and removes the entry; NENHUM for a name that
    // is not open.
    ErroArquivo fecha(const std::string& nome);
    void fechaTodos();

    // A loop names the same file on every call. The list remembers the entry
    // found last for a program's name (as the program wrote it, before it
    // becomes a full path) until an entry is added or removed or `esquece`
    // is called, which the caller does when the folders a name is resolved
    // against change.
    struct Lembranca {
        std::string nomePrograma;
        // The name as the machine's words, one character to a word (its
        // low byte, the others zero): in a variable's order, first character
        // first, and in the stack's, last character first.
        std::vector<int32_t> palavras;
        std::vector<int32_t> palavrasPilha;
        ArquivoAberto* entrada = nullptr;  // null when nothing is remembered
    };
    const Lembranca& lembranca() const { return lembrada; }
    void lembra(std::string_view nomePrograma, ArquivoAberto* entrada);
    void esquece() { lembrada.entrada = nullptr; }
    // Where the caller reads a program's name before looking it up, so that
    // a lookup allocates nothing.
    std::string& nomeLido() { return nomeProcurado; }

private:
    std::vector<ArquivoAberto> entradas;
    Lembranca lembrada;
    std::string nomeProcurado;
};

}  // namespace tabulix
