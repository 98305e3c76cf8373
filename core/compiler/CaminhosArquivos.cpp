// Files and paths: see CaminhosArquivos.h.
#include "compiler/CaminhosArquivos.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tabulix {

namespace fs = std::filesystem;

namespace {

// Both separators in one string, for find_last_of.
constexpr const char* SEPARADORES = "/\\";

// The extension that `nomeSemExtensao` drops, whatever it is: 4 characters.
constexpr size_t TAMANHO_EXTENSAO = 4;

bool ehSeparador(char c) { return c == '/' || c == '\\'; }

// Only ASCII letters are folded, so letters of code page 1252 above 127 must match exactly.
char minusculaAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool iguaisSemCaixa(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (minusculaAscii(a[i]) != minusculaAscii(b[i])) return false;
    return true;
}

}  // namespace

bool arquivoExiste(const std::string& caminho) {
    std::error_code erro;
    // The error_code overload makes an unreadable path report false instead of throwing.
    return !caminho.empty() && fs::exists(fs::path(caminho), erro);
}

std::string lerArquivoTexto(const std::string& caminho) {
    std::ifstream entrada(fs::path(caminho), std::ios::binary);
    if (!entrada) return std::string();
    const std::string bytes{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
    std::string texto;
    texto.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A carriage return is dropped only when a line feed follows it; "a\r\r\nb" becomes
        // "a\r\nb".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        texto += bytes[i];
    }
    return texto;
}

std::string diretorioDoCaminho(const std::string& caminho) {
    size_t fim = caminho.find_last_of(SEPARADORES);
    if (fim == std::string::npos) return std::string();
    // Back over the separator and any separators right before it.
    while (fim > 0 && ehSeparador(caminho[fim - 1])) --fim;
    return caminho.substr(0, fim);
}

std::string nomeSemExtensao(const std::string& caminho) {
    const size_t barra = caminho.find_last_of(SEPARADORES);
    if (barra == std::string::npos) return caminho;
    const std::string arquivo = caminho.substr(barra + 1);
    // A name shorter than 4 characters gives an empty text; "dir/prog.pas" gives "prog".
    return arquivo.substr(0, arquivo.size() < TAMANHO_EXTENSAO ? 0 : arquivo.size() - TAMANHO_EXTENSAO);
}

std::string juntarCaminho(const std::string& pasta, const std::string& nome) {
    if (pasta.empty()) return nome;
    if (ehSeparador(pasta.back())) return pasta + nome;
    return pasta + "/" + nome;
}

std::string localizarArquivoIgnorandoCaixa(const std::string& pasta, const std::string& nomeArquivo) {
    std::error_code erro;
    fs::directory_iterator item(pasta.empty() ? fs::path(".") : fs::path(pasta), erro);
    if (erro) return std::string();
    std::string escolhido;
    for (; item != fs::directory_iterator(); item.increment(erro)) {
        const std::string nome = item->path().filename().string();
        if (!iguaisSemCaixa(nome, nomeArquivo)) continue;
        std::error_code erroTipo;
        if (!item->is_regular_file(erroTipo)) continue;  // a folder or device by that name is no source
        // An exact spelling ends the search at once; a case-only match is kept only if it is the
        // smallest in byte order so far.
        if (nome == nomeArquivo) return juntarCaminho(pasta, nome);
        if (escolhido.empty() || nome < escolhido) escolhido = nome;
    }
    return escolhido.empty() ? std::string() : juntarCaminho(pasta, escolhido);
}

std::string diretorioDoExecutavel() {
    std::error_code erro;
    // /proc/self/exe exists only where the system provides the proc file system; without it the
    // error path returns an empty text.
    const fs::path executavel = fs::read_symlink("/proc/self/exe", erro);
    if (erro) return std::string();
    return diretorioDoCaminho(executavel.string());
}

int32_t dataModificacaoArquivo(const std::string& caminho) {
    if (!arquivoExiste(caminho)) return -1;
    std::error_code erro;
    const fs::file_time_type quando = fs::last_write_time(fs::path(caminho), erro);
    if (erro) return -1;
    const auto segundos =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(quando).time_since_epoch());
    // file_clock is converted to the system clock to count from 1970, and the count is narrowed to
    // 32 bits.
    return static_cast<int32_t>(segundos.count());
}

}  // namespace tabulix
