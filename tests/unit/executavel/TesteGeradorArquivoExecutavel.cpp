// The generator of stand-alone executables: the file it writes, where, with
// which permissions, and what it writes when it cannot or should not.
#include "gerador/GeradorArquivoExecutavel.h"

#include "builtins/TabelaComandos.h"
#include "compiler/CaminhosArquivos.h"
#include "compiler/Compilador.h"
#include "comum/PaginasCodigo.h"
#include "executavel/ArquivoExecutavel.h"

#include "ElfSintetico.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace tabulix {

// A failed comparison of source records shows each one's fields.
void PrintTo(const ArquivoCodigo& arquivo, std::ostream* saida) {
    *saida << "{" << arquivo.inicio << ", " << (arquivo.principal ? "programa" : "unidade") << ", \""
           << arquivo.caminho << "\"}";
}

namespace {

namespace fs = std::filesystem;

const std::string PROGRAMA = "program ola;\nbegin\n  writeln('Ola');\nend.\n";
const std::string UNIDADE = "unit util;\ninterface\nprocedure p;\nimplementation\nprocedure p;\nbegin\nend;\nend.\n";
const std::string COM_ERRO = "program ola;\nbegin\n  writeln('Ola')\n  x := 1;\nend.\n";
const std::vector<uint8_t> IMAGEM = teste::ElfSintetico(64).segmento(0, 200).bytes(200);

std::vector<uint8_t> ler(const fs::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

class Gerador : public testing::Test {
protected:
    void SetUp() override {
        // One folder of its own (a parameterised test's name holds a '/',
        // which would make it a folder inside one that nothing removes).
        std::string nome = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(nome, '/', '-');
        pasta = fs::temp_directory_path() /
                ("tabulix-gerador-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + nome);
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        compilador.definePredefinidos(&comandosPredefinidos());
    }
    void TearDown() override {
        // The types of the last compile live until the next one starts.
        compilador.limpar();
        fs::remove_all(pasta);
    }

    fs::path fonte(const std::string& nome, const std::string& texto) {
        const fs::path caminho = pasta / nome;
        std::ofstream(caminho) << texto;
        return caminho;
    }

    GeradorArquivoExecutavel gerar(const fs::path& caminhoFonte, const std::string& texto, std::string saida = {}) {
        return GeradorArquivoExecutavel(compilador, texto, caminhoFonte.string(), IMAGEM, std::move(saida));
    }

    fs::path pasta;
    Compilador compilador;
};

TEST_F(Gerador, AoLadoDaFonteComONomeSemExtensao) {
    const GeradorArquivoExecutavel gerador = gerar(fonte("ola.pas", PROGRAMA), PROGRAMA);
    ASSERT_FALSE(gerador.temErro()) << gerador.getMensagem();
    EXPECT_EQ(gerador.getResultado(), ResultadoGeracao::Gerado);
    EXPECT_EQ(gerador.getCaminhoExecutavel(), (pasta / "ola").string());
    const std::vector<uint8_t> arquivo = ler(pasta / "ola");
    ASSERT_GT(arquivo.size(), IMAGEM.size());
    EXPECT_EQ(std::vector<uint8_t>(arquivo.begin(), arquivo.begin() + IMAGEM.size()), IMAGEM);
    const ProgramaEncontrado programa = extrairPrograma(arquivo);
    EXPECT_EQ(programa.situacao, SituacaoPrograma::Encontrado);
    EXPECT_EQ(programa.codigo, compilador.getGeradorCodigo()->getCodigo());
    // The lines of the words and the program's file, by its name, come along.
    EXPECT_EQ(programa.fontes.linhas.getTrechos(), compilador.getGeradorCodigo()->getLinhasCodigo().getTrechos());
    EXPECT_EQ(programa.fontes.arquivos, (std::vector<ArquivoCodigo>{{0, true, "ola.pas"}}));
    const fs::perms permissoes = fs::status(pasta / "ola").permissions();
    EXPECT_NE(permissoes & fs::perms::owner_exec, fs::perms::none);
    // Nothing else is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 2);
}

TEST_F(Gerador, SubstituiUmArquivoETornaOExecutavel) {
    const fs::path saida = pasta / "saida";
    std::ofstream(saida) << std::string(100000, 'x');
    fs::permissions(saida, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const GeradorArquivoExecutavel gerador = gerar(fonte("ola.pas", PROGRAMA), PROGRAMA, saida.string());
    ASSERT_FALSE(gerador.temErro()) << gerador.getMensagem();
    EXPECT_EQ(extrairPrograma(ler(saida)).situacao, SituacaoPrograma::Encontrado);
    EXPECT_EQ(fs::status(saida).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec |
                                                   fs::perms::group_read | fs::perms::group_exec);
}

const std::string USA_UTIL = "program ola;\nuses util;\nbegin\n  p;\nend.\n";

// A used unit's code has its own file: a run-time error in it names it. Each
// source is named by its path from the program's folder, as kvync names it
// when run there: no folder of the machine that built the file goes in it.
TEST_F(Gerador, LevaOArquivoDeCadaUnidadePeloCaminhoDaPastaDoPrograma) {
    fonte("Util.pas", UNIDADE);
    // A path to the source through "." or ".." is the same folder.
    fs::create_directory(pasta / "outra");
    const fs::path caminhoFonte = pasta / "outra" / ".." / "." / "ola.pas";
    const GeradorArquivoExecutavel gerador = gerar(fonte("ola.pas", USA_UTIL), USA_UTIL);
    ASSERT_FALSE(gerador.temErro()) << gerador.getMensagem();
    const ProgramaEncontrado programa = extrairPrograma(ler(pasta / "ola"));
    ASSERT_EQ(programa.situacao, SituacaoPrograma::Encontrado);
    // The unit's file as the folder spells it; the starts as the compiler has them.
    std::vector<ArquivoCodigo> esperados = compilador.getGeradorCodigo()->getArquivosCodigo();
    ASSERT_EQ(esperados.size(), 2u);
    esperados[0].caminho = "Util.pas";
    esperados[1].caminho = "ola.pas";
    EXPECT_FALSE(esperados[0].principal);
    EXPECT_TRUE(esperados[1].principal);
    EXPECT_EQ(programa.fontes.arquivos, esperados);

    const GeradorArquivoExecutavel porOutroCaminho = gerar(caminhoFonte, USA_UTIL, (pasta / "ola2").string());
    ASSERT_FALSE(porOutroCaminho.temErro()) << porOutroCaminho.getMensagem();
    EXPECT_EQ(ler(pasta / "ola2"), ler(pasta / "ola"));
}

// The same sources compiled in two folders, at different depths and with
// the executables written elsewhere, give the same bytes.
TEST_F(Gerador, MesmasFontesEmDuasPastasDaoOsMesmosBytes) {
    for (const fs::path& subpasta : {fs::path("um"), fs::path("dois") / "pasta mais longa"}) {
        fs::create_directories(pasta / subpasta);
        fonte((subpasta / "Util.pas").string(), UNIDADE);
        fonte((subpasta / "ola.pas").string(), USA_UTIL);
    }
    const GeradorArquivoExecutavel primeiro = gerar(pasta / "um" / "ola.pas", USA_UTIL);
    const GeradorArquivoExecutavel segundo =
        gerar(pasta / "dois" / "pasta mais longa" / "ola.pas", USA_UTIL, (pasta / "ola").string());
    ASSERT_FALSE(primeiro.temErro()) << primeiro.getMensagem();
    ASSERT_FALSE(segundo.temErro()) << segundo.getMensagem();
    const std::vector<uint8_t> bytes = ler(pasta / "um" / "ola");
    EXPECT_EQ(extrairPrograma(bytes).fontes.arquivos.size(), 2u);
    EXPECT_EQ(ler(pasta / "ola"), bytes);
}

// A unit of Tabulix's own "units" folder (beside the executable that
// compiles: this test's, standing for kvync's) is named by its file's name:
// a path to it from the program's folder would climb through wherever
// Tabulix lies on the machine that built the executable.
TEST_F(Gerador, UnidadeDaPastaUnitsPeloNomeDoArquivo) {
    const fs::path pastaUnits = fs::path(diretorioDoExecutavel()) / "units";
    const bool criouPasta = fs::create_directories(pastaUnits);
    const std::string nome = "geradorunits" + std::to_string(getpid());
    const std::string arquivo = "GeradorUnits" + std::to_string(getpid()) + ".pas";
    std::ofstream(pastaUnits / arquivo) << "unit " << nome << ";\ninterface\nprocedure p;\nimplementation\n"
                                        << "procedure p;\nbegin\nend;\nend.\n";
    const std::string usa = "program ola;\nuses " + nome + ";\nbegin\n  p;\nend.\n";
    const GeradorArquivoExecutavel gerador = gerar(fonte("ola.pas", usa), usa);
    fs::remove(pastaUnits / arquivo);
    if (criouPasta) fs::remove(pastaUnits);
    ASSERT_FALSE(gerador.temErro()) << gerador.getMensagem();
    const ProgramaEncontrado programa = extrairPrograma(ler(pasta / "ola"));
    ASSERT_EQ(programa.fontes.arquivos.size(), 2u);
    EXPECT_EQ(programa.fontes.arquivos[0].caminho, arquivo);
    EXPECT_EQ(programa.fontes.arquivos[1].caminho, "ola.pas");
}

struct CasoSemArquivo {
    const char* nome;
    const std::string* texto;
    std::string saida;  // relative to the test's folder; "" for the default
    ResultadoGeracao resultado;
    const char* mensagem;
};

class GeradorSemArquivo : public Gerador, public testing::WithParamInterface<CasoSemArquivo> {};

// Whatever stops the generation leaves no executable and keeps the source.
TEST_P(GeradorSemArquivo, NaoDeixaExecutavel) {
    const CasoSemArquivo& caso = GetParam();
    fs::create_directory(pasta / "pasta");
    const fs::path caminhoFonte = fonte("util.pas", *caso.texto);
    const std::string saida = caso.saida.empty() ? std::string() : (pasta / caso.saida).string();
    const GeradorArquivoExecutavel gerador = gerar(caminhoFonte, *caso.texto, saida);
    EXPECT_EQ(gerador.getResultado(), caso.resultado);
    EXPECT_TRUE(gerador.temErro());
    EXPECT_NE(cp1252ParaUtf8(gerador.getMensagem()).find(caso.mensagem), std::string::npos) << gerador.getMensagem();
    EXPECT_FALSE(fs::exists(pasta / "util"));
    // Only the source and the folder made above.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 2);
    std::ifstream entrada(caminhoFonte);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()), *caso.texto);
}

INSTANTIATE_TEST_SUITE_P(
    Gerador, GeradorSemArquivo,
    testing::Values(
        CasoSemArquivo{"unidade", &UNIDADE, "", ResultadoGeracao::Unidade, "Unidade compilada com sucesso!"},
        CasoSemArquivo{"erroDeCompilacao", &COM_ERRO, "", ResultadoGeracao::ErroCompilacao, "Erro sintático na linha 3"},
        CasoSemArquivo{"pastaInexistente", &PROGRAMA, "nada/ola", ResultadoGeracao::ErroEscrita,
                       " => Erro ao criar o arquivo executável.\n => A pasta do arquivo não existe."},
        CasoSemArquivo{"saidaEhUmaPasta", &PROGRAMA, "pasta", ResultadoGeracao::ErroEscrita,
                       "Já existe uma pasta com esse nome."},
        CasoSemArquivo{"saidaEhAFonte", &PROGRAMA, "util.pas", ResultadoGeracao::ErroEscrita,
                       "O executável substituiria o arquivo do programa."}),
    [](const testing::TestParamInfo<CasoSemArquivo>& info) { return std::string(info.param.nome); });

// A source without an extension would be its own default executable.
TEST_F(Gerador, FonteSemExtensaoNaoESubstituida) {
    const fs::path caminhoFonte = fonte("ola", PROGRAMA);
    const GeradorArquivoExecutavel gerador = gerar(caminhoFonte, PROGRAMA);
    EXPECT_EQ(gerador.getResultado(), ResultadoGeracao::ErroEscrita);
    std::ifstream entrada(caminhoFonte);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()), PROGRAMA);
}

}  // namespace
}  // namespace tabulix
