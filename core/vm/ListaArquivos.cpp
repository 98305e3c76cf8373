// The list of open files (see ListaArquivos.h).
#include "vm/ListaArquivos.h"

#include <algorithm>

namespace tabulix {

// A linear scan that returns the first match; since adiciona refuses a name already present under
// any use, each name has at most one entry.
ArquivoAberto* ListaArquivos::busca(const std::string& nome, UsoArquivo uso) {
    for (ArquivoAberto& entrada : entradas)
        if (entrada.nome == nome && (uso == UsoArquivo::QUALQUER || entrada.uso == uso)) return &entrada;
    return nullptr;
}

bool ListaArquivos::adiciona(std::string nome, std::unique_ptr<FluxoArquivo> fluxo, UsoArquivo uso, bool binario) {
    // The check uses QUALQUER, so a path open for reading cannot be entered again for writing.
    if (busca(nome, UsoArquivo::QUALQUER)) return false;
    // push_back may move every entry to new storage, which would leave the remembered pointer
    // dangling.
    esquece();
    entradas.push_back(ArquivoAberto{std::move(nome), uso, binario, std::move(fluxo)});
    return true;
}

ErroArquivo ListaArquivos::fecha(const std::string& nome) {
    const auto entrada =
        std::find_if(entradas.begin(), entradas.end(), [&](const ArquivoAberto& a) { return a.nome == nome; });
    if (entrada == entradas.end()) return ErroArquivo::NENHUM;
    esquece();
    // The entry is removed even when closing reports an error; that error is what the caller gets.
    const ErroArquivo erro = entrada->fluxo->fecha();
    entradas.erase(entrada);
    return erro;
}

void ListaArquivos::fechaTodos() {
    esquece();
    // Errors of the individual closes are dropped here.
    for (ArquivoAberto& entrada : entradas) entrada.fluxo->fecha();
    entradas.clear();
}

void ListaArquivos::lembra(std::string_view nomePrograma, ArquivoAberto* entrada) {
    lembrada.nomePrograma.assign(nomePrograma);
    lembrada.palavras.assign(nomePrograma.begin(), nomePrograma.end());
    // The words are built from char, which may be signed; keeping only the low byte turns a byte
    // such as 0xE7 into 231, not -25.
    for (int32_t& palavra : lembrada.palavras) palavra = static_cast<uint8_t>(palavra);
    lembrada.palavrasPilha.assign(lembrada.palavras.rbegin(), lembrada.palavras.rend());
    lembrada.entrada = entrada;
}

}  // namespace tabulix
