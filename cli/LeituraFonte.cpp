// kvync's source reading and the start-up of a big source.
#include "LeituraFonte.h"

#include "CodigosSaida.h"
#include "comum/PaginasCodigo.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace tabulix {

namespace {

namespace fs = std::filesystem;

// From this size on (some 50,000 lines) a source is compiled on huge pages:
// see pedePaginasGrandes.
constexpr std::uintmax_t kFonteGrande = 1 << 20;

// The compiler builds hundreds of megabytes of small objects for a big
// program, and on virtual machines the first touch of each 4 KiB page costs
// tens of microseconds: most of a million-line compile went to page faults.
// glibc's allocator asks for transparent huge pages when its tunable
// glibc.malloc.hugetlb=1 is set, and tunables are read only when a process
// starts, so for a big source kvync starts itself once more with it (for a
// small one the second start and the zeroing of whole huge pages would cost
// more than they save). The new start keeps the pid and the arguments; the
// tunable only changes how the allocator asks the system for memory. When
// the user set the tunable already, or the new start fails, kvync simply
// goes on as it is.
//
// The user's own value travels beside it in kVariavelOriginal ("-" when
// there was none, "=" and the value otherwise), and the new start puts the
// environment back as the user had it (`restauraAmbiente`): the programs
// kvync starts, such as the graphics server, see no trace of the tunable.
constexpr const char* kVariavelTunables = "GLIBC_TUNABLES";
constexpr const char* kVariavelOriginal = "TABULIX_GLIBC_TUNABLES_ORIGINAL";

void pedePaginasGrandes(char** argv) {
    constexpr const char* kPaginasGrandes = "glibc.malloc.hugetlb=1";
    const char* definida = std::getenv(kVariavelTunables);
    if (definida != nullptr && std::strstr(definida, "glibc.malloc.hugetlb") != nullptr) return;
    const std::optional<std::string> anterior =
        definida != nullptr ? std::optional<std::string>(definida) : std::nullopt;
    const std::string valor =
        anterior && !anterior->empty() ? *anterior + ":" + kPaginasGrandes : std::string(kPaginasGrandes);
    const std::string original = anterior ? "=" + *anterior : std::string("-");
    // Started by its own path rather than /proc/self/exe, so that the
    // process keeps its name.
    std::error_code erro;
    const fs::path proprio = fs::read_symlink("/proc/self/exe", erro);
    if (erro || setenv(kVariavelOriginal, original.c_str(), 1) != 0 ||
        setenv(kVariavelTunables, valor.c_str(), 1) != 0) {
        unsetenv(kVariavelOriginal);
        return;
    }
    execv(proprio.c_str(), argv);
    // Not started again: no tunable left behind for the programs kvync starts.
    unsetenv(kVariavelOriginal);
    if (anterior) setenv(kVariavelTunables, anterior->c_str(), 1);
    else unsetenv(kVariavelTunables);
}

// After the new start of pedePaginasGrandes (the allocator has read the
// tunable by now): the user's environment back, and true; false when this
// process was not started that way.
bool restauraAmbiente() {
    const char* original = std::getenv(kVariavelOriginal);
    if (original == nullptr) return false;
    if (original[0] == '=') setenv(kVariavelTunables, original + 1, 1);
    else unsetenv(kVariavelTunables);
    unsetenv(kVariavelOriginal);
    return true;
}

// Whether the source at `caminho` is big; for a big one, first the new start
// with huge pages, unless this is that start.
bool iniciaConformeTamanho(const fs::path& caminho, char** argv) {
    const bool reiniciado = restauraAmbiente();
    std::error_code erroTamanho;
    const bool grande = fs::file_size(caminho, erroTamanho) >= kFonteGrande && !erroTamanho;
    if (grande && !reiniciado) pedePaginasGrandes(argv);
    return grande;
}

// Reading a page of the mapped source that whoever cut the file short took
// away raises SIGBUS: from the mapping until it goes, that ends kvync as a
// file that cannot be read, with its message, instead of a crash. A SIGBUS
// at any other address meets the action it had before. The handler reads
// only what was set before it was installed.
struct sigaction acaoAnterior {};
const char* inicioMapeado = nullptr;
const char* fimMapeado = nullptr;
std::string mensagemSigbus;

void tratarSigbus(int, siginfo_t* informacao, void*) {
    const char* endereco = static_cast<const char*>(informacao->si_addr);
    if (endereco < inicioMapeado || endereco >= fimMapeado) {
        // The fault happens again on return, now meeting the action there
        // was before.
        sigaction(SIGBUS, &acaoAnterior, nullptr);
        return;
    }
    [[maybe_unused]] const ssize_t escrito = write(STDERR_FILENO, mensagemSigbus.data(), mensagemSigbus.size());
    _exit(SAIDA_SEM_ENTRADA);
}

}  // namespace

bool ehArquivoTexto(const fs::path& caminho) {
    // The first block decides, as it does for the tools that tell text from
    // binary files.
    constexpr std::size_t kBloco = 8192;
    // More than one byte in this many no text holds: not text. A source with
    // a stray control character (a byte 0 the lexer shows as #0) stays far
    // below; executables and images hold one in every few bytes, compressed
    // data one in about nine.
    constexpr std::size_t kProporcaoEstranhos = 20;
    const int fd = open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    unsigned char bloco[kBloco];
    const ssize_t lidos = read(fd, bloco, sizeof bloco);
    close(fd);
    if (lidos <= 0) return true;
    // Control characters other than tab, the line ends and the form feed.
    const auto estranho = [](unsigned char c) { return (c < 32 && (c < '\t' || c > '\r')) || c == 127; };
    const auto estranhos = static_cast<std::size_t>(std::count_if(bloco, bloco + lidos, estranho));
    return estranhos * kProporcaoEstranhos <= static_cast<std::size_t>(lidos);
}

std::string mensagemFonteNaoLida(const char* nome) {
    return std::string("kvync: não foi possível ler o arquivo '") + nome + "'\n";
}

GuardaFonteMapeada::GuardaFonteMapeada(std::string_view mapeado, const char* nome) {
    if (mapeado.empty()) return;
    // The mapping's last page reaches past the file's end.
    const auto pagina = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    inicioMapeado = mapeado.data();
    fimMapeado = inicioMapeado + (mapeado.size() + pagina - 1) / pagina * pagina;
    mensagemSigbus = mensagemFonteNaoLida(nome);
    struct sigaction acao {};
    acao.sa_sigaction = tratarSigbus;
    acao.sa_flags = SA_SIGINFO;
    sigemptyset(&acao.sa_mask);
    instalada = sigaction(SIGBUS, &acao, &acaoAnterior) == 0;
}

void GuardaFonteMapeada::desarmar() {
    if (instalada) sigaction(SIGBUS, &acaoAnterior, nullptr);
    instalada = false;
}

FonteLida::FonteLida(const fs::path& caminho, const char* nome, char** argv)
    : grande(iniciaConformeTamanho(caminho, argv)),
      arquivo(caminho.c_str(), ArquivoMapeado::Leitura::Inteira),
      guarda(arquivo.texto(), nome) {
    const std::string_view bytes = arquivo.texto();
    if (prefixoAscii(bytes) == bytes.size()) {
        fonte = bytes;
        return;
    }
    convertida = fonteParaCp1252(bytes);
    guarda.desarmar();
    arquivo.libera();
    fonte = convertida;
}

int FonteLida::terminar(int codigo) const {
    if (!grande) return codigo;
    std::fflush(nullptr);
    std::_Exit(codigo);
}

}  // namespace tabulix
