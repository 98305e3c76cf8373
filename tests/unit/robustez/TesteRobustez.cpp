// No source may crash, hang or corrupt the compiler: every example program
// and fixture, mutated many ways, and a set of extreme generated programs go
// through the compiler and the listing; each must end with success or with a
// framed message, never with an internal error. The variants that compile
// also run on the machine (no console, a small memory cap, interrupted when
// they run long), which must end the run without ending the process.
//
// Budget: TABULIX_ROBUSTEZ_ITERACOES sets the variants per source (default
// 12), TABULIX_ROBUSTEZ_ESCALA the size of the extreme programs (default
// 2000). TABULIX_ROBUSTEZ_REGISTRO names a file that receives each source
// before it is compiled, so that a crash leaves its input behind, and
// TABULIX_ROBUSTEZ_DETALHES prints each variant's outcome and time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "Variantes.h"
#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "vm/EstadoExecucao.h"
#include "execucao/MaquinaInterpretador.h"

namespace tabulix {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t LIMITE_MEMORIA_MIB = 16;
constexpr auto TEMPO_ANTES_DA_INTERRUPCAO = std::chrono::milliseconds(200);

int32_t valorDoAmbiente(const char* nome, int32_t padrao) {
    const char* valor = std::getenv(nome);
    if (!valor || !*valor) return padrao;
    const int32_t lido = std::atoi(valor);
    return lido > 0 ? lido : padrao;
}

std::string lerArquivo(const fs::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

// The head of a source for a failure message, in UTF-8.
std::string trecho(const std::string& fonte1252) {
    constexpr size_t MAXIMO = 400;
    std::string texto = cp1252ParaUtf8(fonte1252.substr(0, MAXIMO));
    if (fonte1252.size() > MAXIMO) texto += "...";
    return texto;
}

// A compile's outcome is sound when there is no message, or when the message
// is framed and reports a fault of the program rather than of the compiler.
::testing::AssertionResult mensagemValida(const std::string& mensagem1252) {
    if (mensagem1252.empty()) return ::testing::AssertionSuccess();
    const std::string mensagem = cp1252ParaUtf8(mensagem1252);
    if (mensagem.rfind(" => ", 0) != 0) return ::testing::AssertionFailure() << "mensagem sem moldura: " << mensagem;
    for (const char* interna : {"Erro interno", "Falha interna", "inconsistente", "na linha -"})
        if (mensagem.find(interna) != std::string::npos)
            return ::testing::AssertionFailure() << "erro interno: " << mensagem;
    return ::testing::AssertionSuccess();
}

class Registro {
public:
    Registro() {
        if (const char* caminho = std::getenv("TABULIX_ROBUSTEZ_REGISTRO")) arquivo = caminho;
    }
    void anotar(const std::string& origem, const teste::Variante& variante) const {
        if (arquivo.empty()) return;
        std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
        saida << "{ " << origem << ": " << variante.descricao << " }\n" << variante.fonte;
    }

private:
    std::string arquivo;
};

// A folder of its own for the runs, so that a program's files land there.
class PastaTemporaria {
public:
    PastaTemporaria() {
        std::string modelo = (fs::temp_directory_path() / "tabulix-robustez-XXXXXX").string();
        if (mkdtemp(modelo.data())) caminho = modelo;
    }
    ~PastaTemporaria() {
        std::error_code erro;
        if (!caminho.empty()) fs::remove_all(caminho, erro);
    }
    const fs::path& get() const { return caminho; }

private:
    fs::path caminho;
};

// Runs the compiled code on the machine without a console; a run that goes
// on past a short while is interrupted, repeatedly, until it stops.
void executarSemConsole(const std::vector<int32_t>& codigo, const fs::path& pasta) {
    MaquinaInterpretador maquina(nullptr);
    maquina.defineLimiteMemoria(LIMITE_MEMORIA_MIB);
    std::mutex trava;
    std::condition_variable aviso;
    bool terminou = false;
    std::thread vigia([&] {
        std::unique_lock<std::mutex> bloqueio(trava);
        if (aviso.wait_for(bloqueio, TEMPO_ANTES_DA_INTERRUPCAO, [&] { return terminou; })) return;
        while (!aviso.wait_for(bloqueio, std::chrono::milliseconds(10), [&] { return terminou; }))
            pedeInterrupcao();
    });
    maquina.executar(codigo, {}, (pasta / "programa.pas").string(), {}, false);
    {
        std::lock_guard<std::mutex> bloqueio(trava);
        terminou = true;
    }
    aviso.notify_one();
    vigia.join();
    execucao.pedidoInterrupcao.store(false);
}

class CompiladorRobustez : public Compilador {
public:
    CompiladorRobustez() : Compilador(&comandosPredefinidos()) {}
    ~CompiladorRobustez() { limpar(); }
};

struct Verificador {
    CompiladorRobustez compilador;
    Registro registro;
    PastaTemporaria pasta;
    const bool detalhes = std::getenv("TABULIX_ROBUSTEZ_DETALHES") != nullptr;

    // Compiles and lists the variant; runs it when it is a program that compiled.
    void verificar(const std::string& origem, const teste::Variante& variante, const std::string& caminho,
                   bool executar) {
        registro.anotar(origem, variante);
        const auto inicio = std::chrono::steady_clock::now();
        compilador.compilar(variante.fonte, caminho);
        const std::string primeiraMensagem = compilador.getMensagem().substr(0, 160);
        EXPECT_TRUE(mensagemValida(compilador.getMensagem()))
            << origem << ", " << variante.descricao << ":\n" << trecho(variante.fonte);
        const bool sucesso = !compilador.possuiErro() && compilador.ehPrograma();
        const std::vector<int32_t> codigo = compilador.getGeradorCodigo()->getCodigo();

        const std::string listagem = compilador.compilarListarCodigo(variante.fonte, caminho);
        EXPECT_TRUE(mensagemValida(compilador.getMensagem()))
            << origem << ", " << variante.descricao << " (listagem):\n" << trecho(variante.fonte);
        compilador.limpar();

        if (sucesso && executar) executarSemConsole(codigo, pasta.get());
        if (detalhes) {
            const auto milissegundos =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio);
            std::printf("%s | %s | %lld ms | %s\n", origem.c_str(), variante.descricao.c_str(),
                        static_cast<long long>(milissegundos.count()), cp1252ParaUtf8(primeiraMensagem).c_str());
            std::fflush(stdout);
        }
    }
};

std::vector<fs::path> fontesDeExemplo() {
    const fs::path testes = TABULIX_DIR_TESTES;
    std::vector<fs::path> fontes;
    for (const fs::path& raiz : {testes / "fixtures", testes.parent_path() / "exemplos"}) {
        if (!fs::is_directory(raiz)) continue;
        for (const auto& entrada : fs::recursive_directory_iterator(raiz))
            if (entrada.is_regular_file() && entrada.path().extension() == ".pas") fontes.push_back(entrada.path());
    }
    std::sort(fontes.begin(), fontes.end());
    return fontes;
}

std::string nomeDoTeste(const ::testing::TestParamInfo<fs::path>& info) {
    const fs::path testes = TABULIX_DIR_TESTES;
    std::string nome = fs::relative(info.param, testes.parent_path()).replace_extension().string();
    for (char& c : nome)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return nome;
}

class Robustez : public ::testing::TestWithParam<fs::path> {};

TEST_P(Robustez, VariantesCompilamOuFalhamComMensagemEExecutamSemDerrubarOProcesso) {
    const fs::path& arquivo = GetParam();
    const std::string fonte = fonteParaCp1252(lerArquivo(arquivo));
    const int32_t quantidade = valorDoAmbiente("TABULIX_ROBUSTEZ_ITERACOES", 12);
    // The seed depends on the file's name only: the same variants on every run.
    uint64_t semente = 1469598103934665603ull;
    for (unsigned char c : arquivo.filename().string()) semente = (semente ^ c) * 1099511628211ull;

    Verificador verificador;
    const std::string origem = arquivo.filename().string();
    verificador.verificar(origem, {"original", fonte}, arquivo.string(), true);
    for (const teste::Variante& variante : teste::variantesDe(fonte, semente, quantidade, 8))
        verificador.verificar(origem, variante, arquivo.string(), true);
}

INSTANTIATE_TEST_SUITE_P(Fontes, Robustez, ::testing::ValuesIn(fontesDeExemplo()), nomeDoTeste);

TEST(RobustezExtremos, ProgramasExtremosCompilamOuFalhamComMensagem) {
    // Just below the walker's nesting limit (400 levels), where the C++ stack
    // is deepest, and far beyond it.
    Verificador verificador;
    for (int32_t escala : {380, valorDoAmbiente("TABULIX_ROBUSTEZ_ESCALA", 2000)})
        for (const teste::Variante& variante : teste::programasExtremos(escala))
            verificador.verificar("extremo", variante, "/tmp/tabulix-robustez/programa.pas", true);
}

}  // namespace
}  // namespace tabulix
