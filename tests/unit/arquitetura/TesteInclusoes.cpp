// The layers the build keeps: every source and header of the tree includes
// only the headers of its own folder and of the libraries it uses, as the
// library graph of the top CMakeLists.txt draws them. A library's headers are
// included as "folder/File.h" (its include prefix); a folder uses what it
// links, directly or through the libraries it links.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace tabulix {
namespace {

namespace fs = std::filesystem;

// One row: a folder (or a single file, which then leaves its folder's row),
// the include prefix of its headers (empty: others never include them) and
// the prefixes of what it uses directly.
struct Camada {
    std::string pasta;
    std::string prefixo;
    std::vector<std::string> usa;
};

// The library graph (the top CMakeLists.txt), the programs and the tests.
const std::vector<Camada> CAMADAS = {
    // core: no platform interfaces.
    {"core/comum", "comum", {}},
    {"core/compiler", "compiler", {"comum"}},
    {"core/builtins", "builtins", {"compiler"}},
    {"core/util/graphics", "graphics", {"comum"}},
    // The machine never includes the compiler.
    {"core/vm", "vm", {"comum", "graphics"}},
    {"core/execucao", "execucao", {"compiler", "vm"}},
    {"core/executavel", "executavel", {"comum"}},
    {"core/gerador", "gerador", {"compiler", "executavel"}},
    // plataforma: the edge.
    {"plataforma/interrupcao", "interrupcao", {"vm"}},
    {"plataforma/terminal", "terminal", {"vm", "interrupcao"}},
    {"plataforma/bibliotecas", "bibliotecas", {}},
    {"plataforma/fontes", "fontes", {"graphics", "bibliotecas"}},
    {"plataforma/janela_grafica", "janela_grafica", {"graphics", "bibliotecas", "interrupcao"}},
    {"plataforma/graficos_maquina", "graficos_maquina", {"vm", "fontes", "janela_grafica"}},
    {"plataforma/imagem_execucao", "imagem_execucao", {}},
    // What a front end needs to compile and run programs (no folder).
    {"", "nucleo", {"builtins", "execucao"}},
    {"ide", "ide", {"nucleo", "terminal", "graficos_maquina", "gerador", "imagem_execucao"}},
    {"cli", "", {"nucleo", "terminal", "graficos_maquina", "janela_grafica", "gerador", "imagem_execucao"}},
    // kvyn-exec, the run-time program of stand-alone executables: the
    // machine and the loader, never the compiler.
    {"cli/ExecutaCompilado.cpp", "", {"vm", "terminal", "executavel", "graficos_maquina", "janela_grafica"}},
    {"tools/gerador_tabelas", "gerador_tabelas", {"compiler"}},
    {"bench/passo", "", {"nucleo"}},
    {"fuzz", "", {"nucleo", "apoio"}},
    // The loader's harness: the loader alone, as kvyn-exec holds it.
    {"fuzz/CarregadorFuzz.cpp", "", {"executavel"}},
    // The tests: their support, then one row per folder of tests/unit.
    {"tests/apoio", "apoio", {"comum", "vm"}},
    {"tests/fixtures", "", {}},
    {"tests/ide", "", {"ide", "apoio"}},
    {"tests/unit/arquitetura", "", {}},
    {"tests/unit/codigo", "", {"compiler", "apoio"}},
    {"tests/unit/conjuntos", "", {"comum"}},
    {"tests/unit/console", "", {"vm", "apoio"}},
    {"tests/unit/declaracoes", "", {"unit/semantico", "unit/vm"}},
    {"tests/unit/diferencial", "", {"nucleo", "apoio"}},
    {"tests/unit/dobragem", "", {"compiler"}},
    {"tests/unit/executavel", "", {"builtins", "gerador"}},
    {"tests/unit/expressoes", "", {"builtins", "unit/semantico", "unit/vm"}},
    {"tests/unit/graficos", "", {"fontes", "unit/vm"}},
    {"tests/unit/janela_grafica", "", {"janela_grafica"}},
    {"tests/unit/lexico", "", {"compiler", "apoio"}},
    {"tests/unit/passo", "", {"nucleo", "apoio"}},
    {"tests/unit/predefinidos", "", {"builtins", "unit/semantico", "unit/vm"}},
    {"tests/unit/rapida", "unit/rapida", {"builtins", "unit/vm"}},
    {"tests/unit/reais", "", {"comum"}},
    {"tests/unit/robustez", "", {"nucleo"}},
    {"tests/unit/semantico", "unit/semantico", {"compiler", "apoio"}},
    {"tests/unit/sintatico", "", {"compiler", "gerador_tabelas", "apoio"}},
    {"tests/unit/tabela", "", {"compiler"}},
    {"tests/unit/terminal", "", {"terminal", "apoio"}},
    {"tests/unit/tipos", "", {"compiler"}},
    {"tests/unit/unidades", "", {"compiler"}},
    {"tests/unit/vm", "unit/vm", {"vm", "apoio"}},
};

// The folders whose sources the table covers.
const std::vector<std::string> RAIZES = {"core", "plataforma", "ide", "cli", "tools", "bench", "fuzz", "tests"};

bool dentroDe(const std::string& caminho, const std::string& pasta) {
    return caminho == pasta || caminho.rfind(pasta + "/", 0) == 0;
}

// The row of a file: the longest folder (or the file itself) that holds it.
const Camada* camadaDe(const std::vector<Camada>& camadas, const std::string& arquivo) {
    const Camada* achada = nullptr;
    for (const Camada& c : camadas)
        if (!c.pasta.empty() && dentroDe(arquivo, c.pasta) && (!achada || c.pasta.size() > achada->pasta.size()))
            achada = &c;
    return achada;
}

// The prefixes a row may include: its own and those of what it uses,
// directly or through them.
std::set<std::string> prefixosPermitidos(const std::vector<Camada>& camadas, const Camada& camada) {
    std::set<std::string> permitidos;
    if (!camada.prefixo.empty()) permitidos.insert(camada.prefixo);
    std::vector<std::string> pendentes = camada.usa;
    while (!pendentes.empty()) {
        const std::string prefixo = pendentes.back();
        pendentes.pop_back();
        if (!permitidos.insert(prefixo).second) continue;
        for (const Camada& c : camadas)
            if (c.prefixo == prefixo) pendentes.insert(pendentes.end(), c.usa.begin(), c.usa.end());
    }
    return permitidos;
}

// The known prefix an include names: the longest one it begins with.
std::string prefixoConhecido(const std::vector<Camada>& camadas, const std::string& inclusao) {
    std::string achado;
    for (const Camada& c : camadas)
        if (!c.prefixo.empty() && inclusao.rfind(c.prefixo + "/", 0) == 0 && c.prefixo.size() > achado.size())
            achado = c.prefixo;
    return achado;
}

// An include line: `# include "X"` or `# include <X>`, blanks allowed
// around the '#'. Gives the opening mark and X.
bool lerInclusao(const std::string& linha, char& abertura, std::string& incluido) {
    size_t i = linha.find_first_not_of(" \t");
    if (i == std::string::npos || linha[i] != '#') return false;
    i = linha.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || linha.compare(i, 7, "include") != 0) return false;
    i = linha.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (linha[i] != '"' && linha[i] != '<')) return false;
    abertura = linha[i];
    const size_t fim = linha.find(abertura == '"' ? '"' : '>', i + 1);
    if (fim == std::string::npos) return false;
    incluido = linha.substr(i + 1, fim - i - 1);
    return true;
}

bool fonte(const fs::path& arquivo) {
    const std::string extensao = arquivo.extension().string();
    return extensao == ".cpp" || extensao == ".h" || extensao == ".def" || extensao == ".in";
}

// Every include of every source under the roots that leaves its row's
// layer, as "file:line: what is wrong". Paths are relative to `raiz`.
std::vector<std::string> inclusoesProibidas(const fs::path& raiz, const std::vector<Camada>& camadas,
                                            const std::vector<std::string>& raizes) {
    std::vector<std::string> falhas;
    std::vector<std::string> arquivos;
    for (const std::string& r : raizes) {
        if (!fs::is_directory(raiz / r)) continue;
        for (const auto& entrada : fs::recursive_directory_iterator(raiz / r))
            if (entrada.is_regular_file() && fonte(entrada.path()))
                arquivos.push_back(fs::relative(entrada.path(), raiz).generic_string());
    }
    std::sort(arquivos.begin(), arquivos.end());
    for (const std::string& arquivo : arquivos) {
        const Camada* camada = camadaDe(camadas, arquivo);
        if (!camada) {
            falhas.push_back(arquivo + ": fora da tabela de camadas");
            continue;
        }
        const std::set<std::string> permitidos = prefixosPermitidos(camadas, *camada);
        const std::string pasta = fs::path(arquivo).parent_path().generic_string();
        std::ifstream entrada(raiz / arquivo);
        std::string linha;
        for (int numero = 1; std::getline(entrada, linha); ++numero) {
            char abertura = 0;
            std::string incluido;
            if (!lerInclusao(linha, abertura, incluido)) continue;
            const std::string onde = arquivo + ":" + std::to_string(numero) + ": ";
            const std::string prefixo = prefixoConhecido(camadas, incluido);
            if (abertura == '<') {
                // System headers; a header of ours is never written so.
                if (!prefixo.empty()) falhas.push_back(onde + "<" + incluido + "> em vez de \"" + incluido + "\"");
                continue;
            }
            if (incluido.find('/') == std::string::npos || incluido.rfind("../", 0) == 0) {
                // Beside the file, or up inside its own row's folder.
                const std::string real = (fs::path(pasta) / incluido).lexically_normal().generic_string();
                const std::string pastaCamada =
                    fonte(fs::path(camada->pasta)) ? fs::path(camada->pasta).parent_path().generic_string()
                                                   : camada->pasta;
                if (!dentroDe(real, pastaCamada) || !fs::is_regular_file(raiz / real))
                    falhas.push_back(onde + "\"" + incluido + "\" sem o prefixo da sua pasta");
                continue;
            }
            if (prefixo.empty())
                falhas.push_back(onde + "\"" + incluido + "\": prefixo desconhecido");
            else if (!permitidos.count(prefixo))
                falhas.push_back(onde + "\"" + incluido + "\": " + camada->pasta + " não usa " + prefixo + "/");
        }
    }
    return falhas;
}

TEST(Inclusoes, CadaArquivoIncluiSoAsCamadasQueUsa) {
    const fs::path raiz = fs::path(TABULIX_DIR_TESTES).parent_path();
    for (const std::string& falha : inclusoesProibidas(raiz, CAMADAS, RAIZES)) ADD_FAILURE() << falha;
}

// The check itself, on a small tree of its own.
struct CasoInclusao {
    const char* nome;
    const char* arquivo;
    const char* texto;
    const char* falha;  // empty: none
};

class VerificacaoInclusoes : public testing::TestWithParam<CasoInclusao> {};

TEST_P(VerificacaoInclusoes, AcusaArquivoELinha) {
    const CasoInclusao& caso = GetParam();
    const fs::path raiz = fs::temp_directory_path() / ("tabulix-inclusoes-" + std::string(caso.nome));
    fs::remove_all(raiz);
    const auto escrever = [&](const std::string& arquivo, const std::string& texto) {
        fs::create_directories((raiz / arquivo).parent_path());
        std::ofstream(raiz / arquivo) << texto;
    };
    escrever("core/base/Base.h", "#pragma once\n");
    escrever("core/base/Outro.h", "#pragma once\n");
    escrever("core/meio/Meio.h", "#include \"base/Base.h\"\n");
    escrever("core/topo/Topo.h", "#pragma once\n");
    escrever(caso.arquivo, caso.texto);
    const std::vector<Camada> camadas = {
        {"core/base", "base", {}},
        {"core/meio", "meio", {"base"}},
        {"core/topo", "topo", {"meio"}},
        {"core/topo/Solto.cpp", "", {"base"}},
    };
    const std::vector<std::string> falhas = inclusoesProibidas(raiz, camadas, {"core"});
    fs::remove_all(raiz);
    if (*caso.falha == '\0')
        EXPECT_TRUE(falhas.empty()) << falhas.front();
    else
        EXPECT_EQ(falhas, std::vector<std::string>{caso.falha});
}

const CasoInclusao CASOS_INCLUSAO[] = {
    {"propria", "core/base/Base.cpp", "#include \"base/Base.h\"\n#include <vector>\n", ""},
    {"transitiva", "core/topo/Topo.cpp", "// topo\n#include \"topo/Topo.h\"\n  #  include \"base/Outro.h\"\n", ""},
    {"ao_lado", "core/base/Base.cpp", "#include \"Outro.h\"\n", ""},
    {"acima", "core/meio/Meio.cpp", "#include \"meio/Meio.h\"\n#include \"topo/Topo.h\"\n",
     "core/meio/Meio.cpp:2: \"topo/Topo.h\": core/meio não usa topo/"},
    {"arquivo_da_tabela", "core/topo/Solto.cpp", "#include \"base/Base.h\"\n#include \"meio/Meio.h\"\n",
     "core/topo/Solto.cpp:2: \"meio/Meio.h\": core/topo/Solto.cpp não usa meio/"},
    {"desconhecido", "core/base/Base.cpp", "#include \"outra/Coisa.h\"\n",
     "core/base/Base.cpp:1: \"outra/Coisa.h\": prefixo desconhecido"},
    {"sem_prefixo", "core/meio/Meio.cpp", "#include \"Base.h\"\n",
     "core/meio/Meio.cpp:1: \"Base.h\" sem o prefixo da sua pasta"},
    {"relativo_para_fora", "core/meio/Meio.cpp", "#include \"../base/Base.h\"\n",
     "core/meio/Meio.cpp:1: \"../base/Base.h\" sem o prefixo da sua pasta"},
    {"colchetes", "core/topo/Topo.cpp", "#include <base/Base.h>\n",
     "core/topo/Topo.cpp:1: <base/Base.h> em vez de \"base/Base.h\""},
    {"fora_da_tabela", "core/solta/Solta.cpp", "#include <vector>\n", "core/solta/Solta.cpp: fora da tabela de camadas"},
};

INSTANTIATE_TEST_SUITE_P(Casos, VerificacaoInclusoes, testing::ValuesIn(CASOS_INCLUSAO),
                         [](const testing::TestParamInfo<CasoInclusao>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace tabulix
