// The compilation of used units: the search for their files (beside the
// source, then in the "units" folder beside the executable, and nowhere
// else), the order and records of the compiled units, the limit on nested
// units, and the lines and messages of failures inside units.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "compiler/CaminhosArquivos.h"
#include "compiler/Compilador.h"
#include "compiler/InterfaceGraph.h"
#include "comum/PaginasCodigo.h"

namespace tabulix {
namespace {

namespace fs = std::filesystem;

// A Compilador that frees the types of its last compile when it goes.
class CompiladorTeste : public Compilador {
public:
    // Destruction runs limpar(), so the types of a compile are released at scope end, also when an
    // ASSERT leaves the test early; each helper and test builds its own instance for one compile.
    ~CompiladorTeste() { limpar(); }
};

// A fresh folder for the sources of one test, removed afterwards.
class PastaTemporaria {
public:
    PastaTemporaria() {
        // mkdtemp needs the trailing six X characters and replaces them in place, which is why the
        // path is first turned into a writable std::string.
        std::string modelo = (fs::temp_directory_path() / "tabulix-unidades-XXXXXX").string();
        // On failure caminho stays an empty path; on success mkdtemp has already created the
        // folder, readable only by its owner.
        if (mkdtemp(modelo.data())) caminho = modelo;
    }
    ~PastaTemporaria() {
        // The error_code overload of remove_all keeps the destructor from throwing when removal
        // fails.
        std::error_code erro;
        fs::remove_all(caminho, erro);
    }
    // Writes `bytes` to the file `nome` of the folder and returns its path.
    std::string escrever(const std::string& nome, const std::string& bytes) const {
        // Binary mode writes the bytes unchanged, so the CR LF sources built by other tests reach
        // the disk as given. The temporary stream is closed at the end of this statement, before
        // the path is returned, so the file is complete when it is read.
        std::ofstream(caminho / nome, std::ios::binary) << bytes;
        return (caminho / nome).string();
    }
    fs::path caminho;
};

// What one compile leaves behind, reduced to values the tests can compare without knowing the
// temporary folder's name.
struct Resultado {
    std::string mensagem;  // UTF-8
    // Zero when the compile reported no line.
    int32_t linha = 0;
    // One record per unit, in the order their code was generated.
    std::vector<DadosUnidade> unidades;
    std::string arquivo;  // the name of the used unit's file that holds the error
};

// Compiles the file `nome` of `pasta` (its bytes read as a source file is).
Resultado compilarArquivo(const PastaTemporaria& pasta, const std::string& nome) {
    CompiladorTeste compilador;
    const std::string caminho = (pasta.caminho / nome).string();
    // The file is read with the compiler's own reader and converted to 1252, as the main source is
    // given to the compiler.
    compilador.compilar(fonteParaCp1252(lerArquivoTexto(caminho)), caminho);
    // Every case expects this to be empty, even when the error lies inside a used unit; that
    // unit's file comes from getArquivoUnidadeComErro below.
    EXPECT_EQ(compilador.getArquivoErro(), "");
    std::vector<DadosUnidade> unidades;
    const GeradorCodigoCompilado* gerador = compilador.getGeradorCodigo();
    // Walks every code address; runs of addresses with the same path collapse into one record. For
    // example, addresses of cc.pas then bb.pas then p.pas give three records. A path that came
    // back after another one would be recorded twice.
    for (int32_t endereco = 0; endereco < gerador->getEnderecoAtual(); ++endereco) {
        DadosUnidade unidade = gerador->getUnidadeDoEndereco(endereco);
        if (unidades.empty() || unidades.back().getCaminho() != unidade.getCaminho()) unidades.push_back(unidade);
    }
    const std::string arquivoUnidade = compilador.getArquivoUnidadeComErro();
    // Only the file name of the unit with the error is kept, so expectations do not depend on the
    // random folder; an empty path stays empty.
    return {cp1252ParaUtf8(compilador.getMensagem()), compilador.getLinhaErro(), unidades,
            arquivoUnidade.empty() ? "" : fs::path(arquivoUnidade).filename().string()};
}

// For example, unidadeVazia("aa", "cc") gives "unit aa;\ninterface\nuses
// cc;\nimplementation\nend.\n". With no usos the uses line is left out.
std::string unidadeVazia(const std::string& nome, const std::string& usos = "") {
    return "unit " + nome + ";\ninterface\n" + (usos.empty() ? "" : "uses " + usos + ";\n") +
           "implementation\nend.\n";
}

// The common tail of the not-found message. Callers prepend the line and "O arquivo <name>", where
// the name appears in lower case.
const char* const NAO_ENCONTRADO_FIM =
    ".pas não foi encontrado! \n => A unidade deve estar na mesma pasta do programa, ou ainda na pasta "
    "'units' do Tabulix.";

TEST(UnidadesUsadas, OrdemDeCompilacaoERegistros) {
    // aa and bb both use cc: bb (named last) compiles cc first, aa skips it.
    PastaTemporaria pasta;
    pasta.escrever("aa.pas", unidadeVazia("aa", "cc"));
    pasta.escrever("bb.pas", unidadeVazia("bb", "cc"));
    pasta.escrever("cc.pas", unidadeVazia("cc"));
    pasta.escrever("Calc.pas", unidadeVazia("calc"));
    // The list holds crt and graph, calc spelled differently from its file Calc.pas, and aa twice,
    // so one program covers the special names, case-blind lookup and duplicates.
    pasta.escrever("p.pas", "uses crt, graph, calc, aa, aa, bb;\nbegin end.\n");
    const Resultado r = compilarArquivo(pasta, "p.pas");
    ASSERT_EQ(r.mensagem, "");
    std::vector<std::string> nomes;
    // Record names come out in upper case, and the repeated aa yields a single record.
    for (const DadosUnidade& unidade : r.unidades) nomes.push_back(unidade.getNome());
    // graph and crt get no record; the file Calc.pas keeps its spelling.
    EXPECT_EQ(nomes, (std::vector<std::string>{"CC", "BB", "AA", "CALC", "P"}));
    // Guards the indexing into records 3 and 4 below.
    ASSERT_EQ(r.unidades.size(), 5u);
    // The path keeps the spelling found on disk, not the lower-case name from the uses clause.
    EXPECT_EQ(r.unidades[3].getCaminho(), (pasta.caminho / "Calc.pas").string());
    // Only the program's own record is marked as principal.
    EXPECT_TRUE(r.unidades[4].ehPrincipal());
    EXPECT_FALSE(r.unidades[0].ehPrincipal());
}

TEST(UnidadesUsadas, LinhasDosErrosDentroDasUnidades) {
    struct Caso {
        const char* nome;
        const char* unidade;  // the text of u.pas
        const char* mensagem;
        // The line is counted inside the file named by arquivo, or inside p.pas when arquivo is
        // empty.
        int32_t linha;
        const char* arquivo = "u.pas";  // the file the line belongs to
    };
    // A name of a uses clause that cannot be used is told as a semantic
    // error on the name's line, in the file that holds the clause.
    const Caso casos[] = {
        {"unidade inexistente no uses da implementação",
         "unit u;\ninterface\nuses crt;\n\nimplementation\n\n\n\nuses nada;\nend.\n",
         " => Erro semântico na linha 9...\n => O arquivo nada.pas não foi encontrado! \n => A unidade deve estar "
         "na mesma pasta do programa, ou ainda na pasta 'units' do Tabulix.",
         9},
        {"programa no uses da unidade", "unit u;\ninterface\nuses q;\nimplementation\nend.\n",
         " => Erro semântico na linha 3...\n => O arquivo q.pas não contém uma unidade!", 3},
        {"unidade de outro nome no uses da unidade", "unit u;\ninterface\nuses crt,\n  v;\nimplementation\nend.\n",
         " => Erro semântico na linha 4...\n => O nome da unidade definida no arquivo v.pas deve coincidir com o "
         "nome do arquivo!",
         4},
        {"erro semântico", "unit u;\ninterface\nimplementation\nvar a: integer;\nbegin\n  a := 'x';\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 6...\n => Atribuição com "
         "tipos de dados incompativeis para a variavel 'A'!",
         6},
        {"erro léxico", "unit u;\ninterface\n\n?\nimplementation\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro léxico na linha 4...\n => O símbolo '?' não "
         "foi reconhecido pelo compilador",
         4},
        {"nome da unidade diferente", "unit v;\ninterface\nimplementation\nend.\n",
         " => Erro semântico na linha 3...\n => O nome da unidade definida no arquivo u.pas deve coincidir com o "
         "nome do arquivo!",
         3, ""},
        // A type no declaration gives, in the interface, is reported there,
        // whether or not the program names what uses it.
        {"tipo não declarado num cabeçalho da interface",
         "unit u;\ninterface\nprocedure q(a: inteiro);\nimplementation\nprocedure q(a: integer);\nbegin\nend;\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 3...\n => Não foi encontrada "
         "a declaração do tipo INTEIRO!",
         3},
        {"tipo não declarado no resultado de uma função da interface",
         "unit u;\ninterface\nfunction f: inteiro;\nimplementation\nfunction f: integer;\nbegin f := 1 end;\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 3...\n => Não foi encontrada "
         "a declaração do tipo INTEIRO!",
         3},
        {"variável da interface de tipo não declarado",
         "unit u;\ninterface\nvar a: integer;\n    contador: inteiro;\nimplementation\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 4...\n => Não foi encontrada "
         "a declaração do tipo INTEIRO!",
         4},
        {"ponteiro da interface para tipo não declarado",
         "unit u;\ninterface\nvar p: ^inteiro;\nimplementation\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 3...\n => Não foi encontrada "
         "a declaração do tipo ^INTEIRO!",
         3},
        {"constante tipada da interface de tipo não declarado",
         "unit u;\ninterface\nconst c: inteiro = 1;\nimplementation\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 3...\n => Não foi encontrada "
         "a declaração do tipo INTEIRO!",
         3},
        {"tipo procedural da interface com parâmetro de tipo não declarado",
         "unit u;\ninterface\ntype tp = procedure(a: inteiro);\nimplementation\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 3...\n => A definição do "
         "tipo INTEIRO está incompleta !",
         3},
        {"variável procedural da interface com resultado de tipo não declarado",
         "unit u;\ninterface\nvar a: integer;\n    f: function: inteiro;\nimplementation\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 4...\n => Não foi encontrada "
         "a declaração do tipo INTEIRO!",
         4},
        {"variável procedural da interface sobre um tipo da implementação",
         "unit u;\ninterface\nvar f: procedure(x: t);\nimplementation\ntype t = integer;\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 3...\n => Não foi encontrada "
         "a declaração do tipo T!",
         3},
        {"variável procedural da implementação com parâmetro de tipo não declarado",
         "unit u;\ninterface\nimplementation\nvar a: integer;\n    f: procedure(x: inteiro);\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 5...\n => Não foi encontrada "
         "a declaração do tipo INTEIRO!",
         5},
        {"cabeçalho sem corpo", "unit u;\ninterface\n\nfunction f: integer;\nimplementation\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 4...\n => Não foi encontrada "
         "a implementação da função F!",
         4},
        {"cabeçalho sem corpo longe do fim",
         "unit u;\ninterface\nprocedure p;\nimplementation\nvar a: integer;\nprocedure q;\nbegin\n  a := 1\nend;\n"
         "begin\n  a := 2\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 3...\n => Não foi encontrada "
         "a implementação da função P!",
         3},
        {"forward aninhado sem corpo",
         "unit u;\ninterface\nimplementation\nprocedure q;\n  procedure r; forward;\nbegin\nend;\nend.\n",
         " => A unidade 'u' possui erros de compilação!\n => Erro semântico na linha 5...\n => Não foi encontrada "
         "a implementação da função R!",
         5},
    };
    // Each case gets a fresh folder holding the same four files. q.pas is a program and v.pas is a
    // unit whose header says outra; they serve the cases whose u.pas names q or v.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PastaTemporaria pasta;
        pasta.escrever("u.pas", caso.unidade);
        pasta.escrever("q.pas", "program q;\nbegin\nend.\n");
        pasta.escrever("v.pas", "unit outra;\ninterface\nimplementation\nend.\n");
        pasta.escrever("p.pas", "program p;\n\nuses U;\nbegin\nend.\n");
        const Resultado r = compilarArquivo(pasta, "p.pas");
        EXPECT_EQ(r.mensagem, caso.mensagem);
        EXPECT_EQ(r.linha, caso.linha);
        // Errors inside u.pas carry the "A unidade 'u' possui erros" lead line, while errors in a
        // uses clause do not.
        EXPECT_EQ(r.arquivo, caso.arquivo);
    }
}

TEST(UnidadesUsadas, ErroDentroDaUnidadeGuardaAFaseEONomeDaUnidade) {
    PastaTemporaria pasta;
    pasta.escrever("u.pas", "unit u;\ninterface\nimplementation\nvar a: integer;\nbegin\n  a := 'x';\nend.\n");
    const std::string caminho = pasta.escrever("p.pas", "program p;\n\nuses U;\nbegin\nend.\n");
    CompiladorTeste compilador;
    compilador.compilar(fonteParaCp1252(lerArquivoTexto(caminho)), caminho);
    // getResultado keeps the failure's parts apart: its phase, the unit, the line counted inside
    // u.pas, and the text without the lead lines that the combined message adds.
    const ResultadoCompilacao& r = compilador.getResultado();
    EXPECT_EQ(r.fase, FaseCompilacao::Semantica);
    // The unit name is in lower case, although p.pas spells it U.
    EXPECT_EQ(r.unidade, "u");
    EXPECT_EQ(r.linha, 6);
    EXPECT_EQ(cp1252ParaUtf8(r.texto), " => Atribuição com tipos de dados incompativeis para a variavel 'A'!");
}

TEST(UnidadesUsadas, UnidadeNaoEncontradaInformaALinhaDoUses) {
    PastaTemporaria pasta;
    pasta.escrever("p.pas", "program p;\nuses crt,\n  Sumida;\nbegin end.\n");
    const Resultado r = compilarArquivo(pasta, "p.pas");
    EXPECT_EQ(r.mensagem, std::string(" => Erro semântico na linha 3...\n => O arquivo sumida") + NAO_ENCONTRADO_FIM);
    EXPECT_EQ(r.linha, 3);
    // The error belongs to the program itself, so no unit file is named.
    EXPECT_EQ(r.arquivo, "");
}

TEST(UnidadesUsadas, ReferenciaCircularPassandoDeCemUnidades) {
    // Side by side (each completed unit counts) and nested (each level
    // counts): 100 units compile, 101 are taken for a circular use.
    const std::string circular = " => Detectada uma referência circular no uso de unidades!";
    for (const int32_t quantidade : {100, 101}) {
        for (const bool aninhadas : {false, true}) {
            SCOPED_TRACE(std::to_string(quantidade) + (aninhadas ? " aninhadas" : " lado a lado"));
            PastaTemporaria pasta;
            std::string usos;
            for (int32_t i = 1; i <= quantidade; ++i) {
                const std::string nome = "u" + std::to_string(i);
                // && binds tighter than ?:, so only nested mode with i below the count links ui to
                // u(i+1). With 3 nested units, u1 uses u2, u2 uses u3, and u3 uses nothing.
                const std::string proxima = i < quantidade && aninhadas ? "u" + std::to_string(i + 1) : "";
                pasta.escrever(nome + ".pas", unidadeVazia(nome, proxima));
                // Side by side, p lists every unit; nested, p lists only u1 and reaches the rest
                // through the chain.
                if (!aninhadas || i == 1) usos += (usos.empty() ? "" : ", ") + nome;
            }
            pasta.escrever("p.pas", "uses " + usos + ";\nbegin end.\n");
            const Resultado r = compilarArquivo(pasta, "p.pas");
            // No real cycle exists in either mode; only the count of 101 triggers the
            // circular-reference message.
            EXPECT_EQ(r.mensagem, quantidade > 100 ? circular : "");
        }
    }
}

TEST(UnidadesUsadas, PastaUnitsAoLadoDoExecutavel) {
    // The units folder beside this test's own executable stands for the one
    // beside kvync. A unit only in the current folder is not found.
    const fs::path pastaUnits = fs::path(diretorioDoExecutavel()) / "units";
    // create_directories returns true only when it created the folder. Only then is the folder
    // removed below, so a units folder that already existed is left in place.
    const bool criouPasta = fs::create_directories(pastaUnits);
    // getpid makes the file and unit names differ between processes running at once. The
    // capitalized file name against the lower-case unit name also exercises case-blind lookup.
    const std::string nomeArquivo = "TesteUnits" + std::to_string(getpid()) + ".pas";
    std::ofstream(pastaUnits / nomeArquivo) << "unit testeunits" + std::to_string(getpid()) +
                                                   ";\ninterface\nconst limite = 3;\nimplementation\nend.\n";
    PastaTemporaria programa;
    PastaTemporaria atual;
    atual.escrever("soatual.pas", unidadeVazia("soatual"));
    // The array bound uses the unit's constant limite, so compiling p.pas succeeds only if that
    // unit's interface was really read.
    programa.escrever("p.pas", "uses testeunits" + std::to_string(getpid()) + ";\nvar a: array[1..limite] of "
                                                                              "integer;\nbegin end.\n");
    programa.escrever("q.pas", "uses soatual;\nbegin end.\n");
    const fs::path anterior = fs::current_path();
    // The current folder is made the one holding soatual.pas, so q.pas failing shows that the
    // current folder is not searched.
    fs::current_path(atual.caminho);
    const Resultado achada = compilarArquivo(programa, "p.pas");
    const Resultado naoAchada = compilarArquivo(programa, "q.pas");
    // The folder and files are restored before any ASSERT can leave the test, so cleanup always
    // runs.
    fs::current_path(anterior);
    fs::remove(pastaUnits / nomeArquivo);
    if (criouPasta) fs::remove(pastaUnits);

    EXPECT_EQ(achada.mensagem, "");
    // Two records: the unit from the units folder, then p.
    ASSERT_EQ(achada.unidades.size(), 2u);
    EXPECT_EQ(achada.unidades[0].getCaminho(), (pastaUnits / nomeArquivo).string());
    EXPECT_EQ(naoAchada.mensagem, std::string(" => Erro semântico na linha 1...\n => O arquivo soatual") +
                                      NAO_ENCONTRADO_FIM);
}

TEST(UnidadesUsadas, FonteDaUnidadeEmUtf8OuEm1252) {
    // A unit file is read as UTF-8 when it is valid UTF-8, else as 1252
    // bytes, with CR LF line ends: both spell the same character constant
    // (850 inside the machine).
    for (const char* const letra : {"\xC3\xA1", "\xE1"}) {
        SCOPED_TRACE(letra);
        PastaTemporaria pasta;
        pasta.escrever("u.pas", std::string("unit u;\r\ninterface\r\nconst letra = '") + letra +
                                    "';\r\nimplementation\r\nend.\r\n");
        pasta.escrever("p.pas", "uses u;\nbegin end.\n");
        CompiladorTeste compilador;
        const std::string caminho = (pasta.caminho / "p.pas").string();
        // p.pas is plain ASCII, so it is passed without conversion; only the unit file's encoding
        // is under test.
        compilador.compilar(lerArquivoTexto(caminho), caminho);
        EXPECT_EQ(compilador.getMensagem(), "");
        // The constant's value is kept as the decimal text of the character code.
        EXPECT_EQ(compilador.getTabelaSimbolos()->obterEntrada("LETRA")->getValor(), "160");  // á in 850
    }
}

TEST(InterfaceGraph, TextoGuardadoComSeusBrancos) {
    const std::string& texto = textoInterfaceGraph();
    // The exact length fails if any blank is trimmed or collapsed.
    EXPECT_EQ(texto.size(), 632u);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(texto.rfind(" Unit Graph ;  Interface  const MaxColors = 15 ;", 0), 0u);
    const std::string fim = "   end; Implementation  End. ";
    EXPECT_EQ(texto.substr(texto.size() - fim.size()), fim);
}

TEST(CaminhosArquivos, ArquivoProcuradoSemDistinguirCaixa) {
    PastaTemporaria pasta;
    pasta.escrever("Calc.pas", "");
    // Two files that differ only in case need a case-sensitive file system.
    pasta.escrever("CALC.pas", "");
    pasta.escrever("outra.PAS", "");
    fs::create_directory(pasta.caminho / "pasta.pas");
    const std::string dir = pasta.caminho.string();
    // 'A' (0x41) sorts before 'a' (0x61), so CALC.pas comes before Calc.pas when no exact match
    // exists.
    EXPECT_EQ(localizarArquivoIgnorandoCaixa(dir, "calc.pas"), dir + "/CALC.pas");  // first in byte order
    EXPECT_EQ(localizarArquivoIgnorandoCaixa(dir, "Calc.pas"), dir + "/Calc.pas");  // exact spelling wins
    EXPECT_EQ(localizarArquivoIgnorandoCaixa(dir, "OUTRA.pas"), dir + "/outra.PAS");
    // A folder whose name matches is skipped, so the result is empty.
    EXPECT_EQ(localizarArquivoIgnorandoCaixa(dir, "pasta.pas"), "");  // a folder is no source
    // A folder that does not exist gives an empty result, not an exception.
    EXPECT_EQ(localizarArquivoIgnorandoCaixa(dir + "/nenhuma", "calc.pas"), "");
}

TEST(CaminhosArquivos, LeituraExistenciaEData) {
    PastaTemporaria pasta;
    // The bytes mix CR LF, a lone CR, and the byte 0xFF.
    const std::string arquivo = pasta.escrever("t.pas", "a\r\nb\rc\n\xFF\r\n");
    // Only CR LF pairs become LF; the lone CR and the 0xFF byte pass through unchanged.
    EXPECT_EQ(lerArquivoTexto(arquivo), "a\nb\rc\n\xFF\n");
    // A missing file reads as empty, the same as an empty file.
    EXPECT_EQ(lerArquivoTexto(arquivo + ".x"), "");
    EXPECT_TRUE(arquivoExiste(arquivo));
    // Unlike localizarArquivoIgnorandoCaixa, arquivoExiste is true for a folder too.
    EXPECT_TRUE(arquivoExiste(pasta.caminho.string()));
    EXPECT_FALSE(arquivoExiste(arquivo + ".x"));
    EXPECT_GT(dataModificacaoArquivo(arquivo), 0);
    EXPECT_EQ(dataModificacaoArquivo(arquivo + ".x"), -1);
    // The expected value comes from the Linux /proc/self/exe link.
    EXPECT_EQ(diretorioDoExecutavel(), fs::read_symlink("/proc/self/exe").parent_path().string());
    EXPECT_EQ(juntarCaminho("", "u.pas"), "u.pas");
    // A root folder does not produce a doubled slash.
    EXPECT_EQ(juntarCaminho("/", "u.pas"), "/u.pas");
    EXPECT_EQ(juntarCaminho("/a", "u.pas"), "/a/u.pas");
}

}  // namespace
}  // namespace tabulix
