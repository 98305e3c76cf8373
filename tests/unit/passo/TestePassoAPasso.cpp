// Step-by-step execution through the compile driver, as the IDE drives it:
// a program with a procedure, a recursive function and a unit (in a folder
// and a file whose names mix upper and lower case) is stepped line by line
// and run to breakpoints, and the watch list is read after chosen stops.
#include "apoio/UnidadeContas.h"
#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "comum/PaginasCodigo.h"
#include "execucao/InterpretadorInterativo.h"
#include "execucao/MaquinaInterpretador.h"
#include "vm/EstadoExecucao.h"
#include "vm/console/Console.h"
#include "vm/console/FrenteMemoria.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tabulix {
namespace {

namespace fs = std::filesystem;

const char* const UNIDADE = teste::UNIDADE_CONTAS;

const char* const PROGRAMA = R"(program principal;
uses Contas;
var x: integer;
function fat(n: integer): integer;
var k: integer;
begin
  k := n * 10;
  if n <= 1 then
    fat := 1
  else
    fat := n * fat(n - 1)
end;
procedure mostra(var a: integer);
begin
  a := a + 1;
  writeln(a)
end;
begin
  x := fat(3);
  soma(x);
  mostra(x);
  writeln(total)
end.
)";

// A stop: the file (its name inside the test's folder) and the line.
using Parada = std::pair<std::string, int32_t>;

// Builds one expected row of the watch list. Type and value pass through deUtf8 because they can
// hold accented text such as "enumeração" or 'ç'. Name and scope are compared as given.
VariavelVO linha(const char* nome, const char* tipo, const char* escopo, const char* valor) {
    return {nome, deUtf8(tipo), escopo, deUtf8(valor)};
}

// A folder "Aulas" with the unit "Contas.pas" and the program, compiled for
// stepping by the one road the IDE takes; the interpreter is deleted before
// the next compile, as the driver requires.
class PassoAPasso : public ::testing::Test {
protected:
    PassoAPasso() {
        std::string modelo = (fs::temp_directory_path() / "tabulix-passo-XXXXXX").string();
        // mkdtemp gives a fresh folder per test, and "Aulas" inside it puts a mixed-case folder
        // into every path. If mkdtemp fails, pasta stays empty.
        if (mkdtemp(modelo.data())) pasta = fs::path(modelo) / "Aulas";
        fs::create_directories(pasta);
        escrever("Contas.pas", UNIDADE);
        // The machine is attached before any compile, so every interpreter built later runs on
        // this console.
        compilador.defineMaquina(&maquina);
    }
    // Order matters here. The interpreter goes first, then the compiler's state is cleared, then
    // the whole temporary folder (the parent of Aulas) is removed. The error_code keeps a failed
    // removal from throwing, and the IDE flag is reset so the next test starts with it off.
    ~PassoAPasso() override {
        interpretador.reset();
        compilador.limpar();
        std::error_code erro;
        fs::remove_all(pasta.parent_path(), erro);
        execucao.consoleIDE.store(false);
    }

    std::string escrever(const std::string& nome, const std::string& fonte) {
        // Binary mode writes the source byte for byte, so the line count the tests rely on is not
        // changed by newline translation.
        std::ofstream(pasta / nome, std::ios::binary) << fonte;
        return caminho(nome);
    }
    std::string caminho(const std::string& nome) const { return (pasta / nome).string(); }

    // Compiles the program (UTF-8) saved as `nome` and starts it for stepping.
    InterpretadorInterativo& inicia(const std::string& fonte = PROGRAMA, const std::string& nome = "principal.pas") {
        interpretador.reset();
        const std::string arquivo = escrever(nome, fonte);
        // The source is converted from UTF-8 and compiled together with the path it was saved to.
        // That path is the one unidadeAtual later reports and breakpoints are matched against.
        interpretador.reset(compilador.compilarPassoAPasso(deUtf8(fonte), arquivo));
        EXPECT_NE(interpretador, nullptr) << cp1252ParaUtf8(compilador.getMensagem());
        // Throwing ends the test here instead of letting callers dereference a null interpreter;
        // the compiler's message has already been reported just above.
        if (!interpretador) throw std::runtime_error("não compilou");
        return *interpretador;
    }

    // Where the program stands, the file named inside the folder.
    Parada onde() const {
        // Only the file name is kept, so the expected stops do not depend on the temporary
        // folder's random name.
        return {fs::path(interpretador->unidadeAtual()).filename().string(), interpretador->getLinhaAtual()};
    }

    // The stops of slices run while the program goes on.
    template <typename Fatia>
    std::vector<Parada> paradas(Fatia fatia) {
        std::vector<Parada> lista;
        // Each slice runs only while the run is live. A stop is recorded only if the run is still
        // live after the slice, so the slice that finishes the program adds nothing. For example,
        // a run to breakpoints with none set yields an empty list.
        while (execucao.estadoExecucao.load()) {
            fatia();
            if (execucao.estadoExecucao.load()) lista.push_back(onde());
        }
        return lista;
    }
    std::vector<Parada> ateOsBreakpoints(const std::vector<PontoParada>& breakpoints) {
        // The same breakpoint list is passed to every slice; each call resumes from where the
        // previous one stopped.
        return paradas([&] { interpretador->executaAteBreakpoint(breakpoints); });
    }

    fs::path pasta;
    // Members initialise in declaration order: frente must exist before console is built on it,
    // and console before the machine that takes its address.
    FrenteMemoria frente;
    Console console{frente};
    MaquinaInterpretador maquina{&console};
    Compilador compilador{&comandosPredefinidos()};
    std::unique_ptr<InterpretadorInterativo> interpretador;
};

// Started outside the IDE's conventions too, a stepped run opens on a
// cleared console in light green on black, and no instruction has run.
TEST_F(PassoAPasso, IniciaComOConsoleLimpoEmVerdeSobrePreto) {
    // Compiled with the plain compile, not compilarPassoAPasso; the stepping interpreter is then
    // built by hand from the compiler's generator and symbol table.
    compilador.compilar(deUtf8(PROGRAMA), escrever("principal.pas", PROGRAMA));
    ASSERT_FALSE(compilador.possuiErro());
    execucao.consoleIDE.store(false);
    // Colours and text are set first so the test can see inicia clear them and reset the cursor to
    // 1,1.
    console.textColor(4);
    console.textBackGround(1);
    console.escreverConsole("antes");
    InterpretadorInterativo passo(compilador.getGeradorCodigo(), compilador.getTabelaSimbolos(),
                                  caminho("principal.pas"));
    passo.defineConsole(console);
    passo.inicia();
    EXPECT_EQ(console.getAtributoTexto(), 10);
    EXPECT_EQ(console.whereX(), 1);
    EXPECT_EQ(console.whereY(), 1);
    EXPECT_TRUE(execucao.estadoExecucao.load());
    EXPECT_EQ(passo.getPc(), 0);
    EXPECT_EQ(passo.getLinhaAtual(), 0);
}

TEST_F(PassoAPasso, CadaPassoParaNaLinhaSeguinteDentroDeSubprogramasEUnidades) {
    InterpretadorInterativo& passo = inicia();
    const std::vector<Parada> esperadas = {
        {"Contas.pas", 15},                                                  // the unit's initialisation first
        {"principal.pas", 19},                                               // x := fat(3)
        {"principal.pas", 7}, {"principal.pas", 8}, {"principal.pas", 11},   // fat(3)
        {"principal.pas", 7}, {"principal.pas", 8}, {"principal.pas", 11},   // fat(2)
        {"principal.pas", 7}, {"principal.pas", 8}, {"principal.pas", 9},    // fat(1)
        {"principal.pas", 11}, {"principal.pas", 11}, {"principal.pas", 11}, // the three returns
        {"principal.pas", 20},                                               // soma(x)
        {"Contas.pas", 10}, {"Contas.pas", 11}, {"Contas.pas", 12}, {"Contas.pas", 12},
        {"principal.pas", 21},                                               // mostra(x)
        {"principal.pas", 15}, {"principal.pas", 16}, {"principal.pas", 16},
        {"principal.pas", 22},
    };
    EXPECT_EQ(paradas([&] { passo.executaPasso(); }), esperadas);
    EXPECT_FALSE(Interpretador::getErro());
    // mostra writes 7 and the final writeln writes total, 12; the console ends each line with CR
    // LF.
    EXPECT_EQ(frente.textoSaida(), "7\r\n12\r\n");
}

TEST_F(PassoAPasso, BreakpointsNaUnidadeENoPrograma) {
    const std::string unidade = caminho("Contas.pas");
    const std::string programa = caminho("principal.pas");
    struct Caso {
        const char* nome;
        std::vector<PontoParada> breakpoints;
        std::vector<Parada> esperadas;
    };
    const std::vector<Caso> casos = {
        {"na unidade, com o caminho escrito como no disco", {{unidade, 11}}, {{"Contas.pas", 11}}},
        {"na unidade, com as letras do caminho em outra caixa", {{programa, 3}, {caminho("contas.pas"), 11}}, {}},
        {"na recursão, uma vez por ativação", {{programa, 7}},
         {{"principal.pas", 7}, {"principal.pas", 7}, {"principal.pas", 7}}},
        {"dois iguais param uma vez", {{programa, 9}, {programa, 9}}, {{"principal.pas", 9}}},
        {"linha sem código", {{programa, 6}, {unidade, 9}}, {}},
        {"linha de outro arquivo", {{unidade, 7}}, {}},
        {"nos dois arquivos, na ordem da execução", {{programa, 22}, {unidade, 15}, {programa, 16}},
         {{"Contas.pas", 15}, {"principal.pas", 16}, {"principal.pas", 16}, {"principal.pas", 22}}},
        {"sem breakpoints", {}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Output accumulates across the cases because they share one fixture, so only the text
        // each run adds is compared.
        const size_t antes = frente.textoSaida().size();
        // Each case starts a fresh run: inicia deletes the previous interpreter and compiles
        // again.
        inicia();
        EXPECT_EQ(ateOsBreakpoints(caso.breakpoints), caso.esperadas);
        EXPECT_FALSE(Interpretador::getErro());
        EXPECT_EQ(frente.textoSaida().substr(antes), "7\r\n12\r\n") << "a run to breakpoints writes no closing banner";
    }
}

// A stop at a breakpoint leaves the line not yet run; the next slice runs it.
TEST_F(PassoAPasso, OBreakpointParaAntesDeExecutarALinha) {
    InterpretadorInterativo& passo = inicia();
    // The stop comes after mostra's increment but before its writeln, so nothing has been written
    // yet.
    passo.executaAteBreakpoint({{caminho("principal.pas"), 16}});
    EXPECT_EQ(onde(), Parada("principal.pas", 16));
    EXPECT_EQ(frente.textoSaida(), "");
    passo.executaPasso();
    EXPECT_EQ(frente.textoSaida(), "7\r\n");
    EXPECT_EQ(onde(), Parada("principal.pas", 16));
    // An empty list runs to the end, which clears estadoExecucao.
    passo.executaAteBreakpoint({});
    EXPECT_FALSE(execucao.estadoExecucao.load());
}

TEST_F(PassoAPasso, ListaDeVariaveisNasParadas) {
    const std::string programa = caminho("principal.pas");
    struct Caso {
        const char* nome;
        PontoParada breakpoint;
        int32_t vezes;  // the stop at this hit of the breakpoint
        std::vector<VariavelVO> linhas;
    };
    const std::vector<Caso> casos = {
        {"no bloco principal: as globais, depois as da unidade", {programa, 20}, 1,
         {linha("x", "integer", "program", "6"), linha("total", "integer", "contas", "0")}},
        {"na função recursiva: cada ativação com os seus valores", {programa, 9}, 1,
         {linha("x", "integer", "program", "0"), linha("total", "integer", "contas", "0"),
          linha("fat", "integer", "fat", "0"), linha("k", "integer", "fat", "30"), linha("n", "integer", "fat", "3"),
          linha("fat", "integer", "fat", "0"), linha("k", "integer", "fat", "20"), linha("n", "integer", "fat", "2"),
          linha("fat", "integer", "fat", "0"), linha("k", "integer", "fat", "10"), linha("n", "integer", "fat", "1")}},
        {"no retorno da recursão: o resultado de cada ativação", {programa, 11}, 4,
         {linha("x", "integer", "program", "0"), linha("total", "integer", "contas", "0"),
          linha("fat", "integer", "fat", "0"), linha("k", "integer", "fat", "30"), linha("n", "integer", "fat", "3"),
          linha("fat", "integer", "fat", "2"), linha("k", "integer", "fat", "20"), linha("n", "integer", "fat", "2")}},
        {"no procedimento: o parâmetro por referência mostra a variável", {programa, 16}, 1,
         {linha("x", "integer", "program", "7"), linha("total", "integer", "contas", "12"),
          linha("a", "integer", "mostra", "7")}},
        {"no código da unidade: as variáveis dela, as da implementação e as locais", {caminho("Contas.pas"), 12}, 1,
         {linha("total", "integer", "contas", "12"), linha("chamadas", "integer", "implementation_contas", "0"),
          linha("dobro", "integer", "soma", "12"), linha("n", "integer", "soma", "6")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        InterpretadorInterativo& passo = inicia();
        // Each call resumes from the previous stop, so the loop lands on the vezes-th hit of the
        // breakpoint.
        for (int32_t i = 0; i < caso.vezes; ++i) passo.executaAteBreakpoint({caso.breakpoint});
        // Asserting here keeps the list from being read after the run has already ended.
        ASSERT_TRUE(execucao.estadoExecucao.load());
        EXPECT_EQ(passo.getLinhaAtual(), caso.breakpoint.linha);
        EXPECT_EQ(passo.montaListaVariaveis(), caso.linhas);
    }
}

TEST_F(PassoAPasso, TextosDosValoresDeCadaTipo) {
    const char* const valores = R"(program valores;
type cor = (vermelho, verde, azul);
     ponto = record x, y: integer end;
     ficha = record nome: string[10]; p: ponto; ok: boolean end;
     tf = function(n: integer): integer;
var i: integer; by: byte; w: word; li: longint; si: shortint;
    sub: 1..10; c, nulo: char; b: boolean; r: real; s: string;
    curta: string[5];
    e: cor; es: verde..azul;
    p, q: ^integer; pf: tf;
    vazio, cs: set of 0..20;
    v: array[1..3] of integer;
    m: array[1..2, 0..1] of char;
    f: ficha;
    t: text;
    ft: file of integer;
function dobro(n: integer): integer;
begin
  dobro := n * 2
end;
begin
  i := -5; by := 200; w := 60000; li := 100000; si := -3;
  sub := 7; c := 'ç'; b := true; r := 2.5; s := 'olá';
  curta := 'abc';
  e := verde; es := azul;
  p := nil; pf := dobro;
  cs := [1, 3..5, 9];
  v[1] := 10; v[2] := 20; v[3] := 30;
  m[1, 0] := 'a'; m[2, 1] := 'z';
  f.nome := 'ana'; f.p.x := 1; f.p.y := 2; f.ok := true;
  writeln(i)
end.
)";
    InterpretadorInterativo& passo = inicia(valores, "valores.pas");
    passo.executaAteBreakpoint({{caminho("valores.pas"), 31}});
    ASSERT_EQ(passo.getLinhaAtual(), 31);
    // What the program cannot store yet by itself: a heap pointer, a text
    // file's name.
    std::vector<VariavelVO> lista = passo.montaListaVariaveis();
    const auto enderecoDe = [&](const char* nome) {
        const EntradaTabelaSimbolos* entrada = compilador.getTabelaSimbolos()->buscarEntrada(nome);
        // Variables live after the code: the absolute address is the code size plus the symbol's
        // offset. Names are looked up upper-cased, as in "Q" and "T".
        return passo.getTamanhoCodigo() + entrada->endereco;
    };
    // Word 0 of q is set to -2, which the list shows as the 32-bit hex $fffffffe.
    passo.escreveMemoria(enderecoDe("Q"), 0, -2);
    const std::string nomeArquivo = "dados.txt";
    // A text variable's name is stored as its length in word 0, then one character per word from
    // word 1. This gives 'dados.txt' for t.
    passo.escreveMemoria(enderecoDe("T"), 0, static_cast<int32_t>(nomeArquivo.size()));
    for (size_t k = 0; k < nomeArquivo.size(); ++k)
        passo.escreveMemoria(enderecoDe("T"), static_cast<int32_t>(k + 1), nomeArquivo[k]);
    lista = passo.montaListaVariaveis();

    // The address dobro's procedural value holds: where its code starts.
    const std::vector<int32_t> codigo = compilador.getGeradorCodigo()->getCodigo();
    int32_t enderecoDobro = -1;
    // The first NOME_FUNCAO instruction whose next two words are 5 and 'D' marks where dobro's
    // code starts. Its address k is the value pf should display.
    for (size_t k = 0; k + 2 < codigo.size() && enderecoDobro < 0; ++k)
        if (codigo[k] == paraPalavra(CodigoInstrucao::NOME_FUNCAO) && codigo[k + 1] == 5 && codigo[k + 2] == 'D')
            enderecoDobro = static_cast<int32_t>(k);
    char hexDobro[16];
    // Procedural values print as "$" followed by lowercase hex with no padding.
    std::snprintf(hexDobro, sizeof hexDobro, "$%x", enderecoDobro);

    // Rows come sorted by name. Unset chars, including the unassigned elements of m, show as ' '.
    // An empty set shows as "[  ]", reals print with six decimals, and a subrange's type names its
    // bounds and base type.
    const std::vector<VariavelVO> esperadas = {
        linha("b", "boolean", "program", "true"),
        linha("by", "byte", "program", "200"),
        linha("c", "char", "program", "'ç'"),
        linha("cs", "set", "program", "[ 1, 3..5, 9 ]"),
        linha("curta", "string", "program", "'abc'"),
        linha("e", "enumeração", "program", "verde"),
        linha("es", "enumeração", "program", "azul"),
        linha("f", "record", "program", "(nome:'ana', p:(x:1, y:2), ok:true)"),
        linha("i", "integer", "program", "-5"),
        linha("li", "longint", "program", "100000"),
        linha("m", "array", "program", "[ [ 'a', ' ' ], [ ' ', 'z' ] ]"),
        linha("nulo", "char", "program", "' '"),
        linha("p", "ponteiro", "program", "nil"),
        linha("pf", "procedural", "program", hexDobro),
        linha("q", "ponteiro", "program", "$fffffffe"),
        linha("r", "real", "program", "2.500000"),
        linha("s", "string", "program", "'olá'"),
        linha("si", "shortint", "program", "-3"),
        linha("sub", "intervalo[1,10,integer]", "program", "7"),
        linha("t", "text", "program", "'dados.txt'"),
        linha("v", "array", "program", "[ 10, 20, 30 ]"),
        linha("vazio", "set", "program", "[  ]"),
        linha("w", "word", "program", "60000"),
    };
    EXPECT_EQ(lista, esperadas);
}

// A slice that meets a run-time error, or the user's interruption, returns
// normally with the run ended and the error kept; nothing runs after it.
TEST_F(PassoAPasso, ErroOuInterrupcaoNumaFatia) {
    const char* const divisao = "program d;\nvar a, b: integer;\nbegin\n  a := 1;\n  a := a div b;\n  a := 2\nend.\n";
    const char* const semFim = "program s;\nvar a: integer;\nbegin\n  while true do\n    a := a + 1\nend.\n";
    struct Caso {
        const char* nome;
        const char* fonte;
        bool interrompe;
        std::function<void(InterpretadorInterativo&)> fatia;
        const char* mensagem;
        int32_t linha;
    };
    const auto passo = [](InterpretadorInterativo& i) { i.executaPasso(); };
    const auto semBreakpoints = [](InterpretadorInterativo& i) { i.executaAteBreakpoint({}); };
    // Messages are compared after cp1252ParaUtf8, since the interpreter keeps them in that code
    // page.
    const std::string erro = " => Erro de execução na linha 5...\n => Divisão por Zero!";
    const std::string interrupcao = " => A execução do programa foi interrompida pelo usuário!";
    const std::vector<Caso> casos = {
        {"erro num passo", divisao, false, passo, erro.c_str(), 5},
        {"erro a caminho de um breakpoint", divisao, false, semBreakpoints, erro.c_str(), 5},
        {"interrupção num passo", semFim, true, passo, interrupcao.c_str(), 5},
        {"interrupção a caminho de um breakpoint", semFim, true, semBreakpoints, interrupcao.c_str(), 5},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        InterpretadorInterativo& interpretador = inicia(caso.fonte, "d.pas");
        // Three steps first bring each program to a point inside its body before the tested slice
        // runs.
        for (int i = 0; i < 3; ++i) interpretador.executaPasso();
        // The interruption is requested before the slice, so the next slice notices it and ends
        // the run at the line where it stood.
        if (caso.interrompe) Interpretador::interrompe();
        while (execucao.estadoExecucao.load()) caso.fatia(interpretador);
        EXPECT_TRUE(Interpretador::getErro());
        EXPECT_EQ(cp1252ParaUtf8(Interpretador::getMensagemErro()), caso.mensagem);
        EXPECT_EQ(interpretador.getLinhaAtual(), caso.linha);
        EXPECT_EQ(interpretador.unidadeAtual(), caminho("d.pas"));
        // Once the run has ended with an error, neither a step nor a run to a breakpoint executes
        // anything, so the program counter must not move.
        const int32_t pc = interpretador.getPc();
        interpretador.executaPasso();
        interpretador.executaAteBreakpoint({{caminho("d.pas"), 6}});
        EXPECT_EQ(interpretador.getPc(), pc);
    }
}

}  // namespace
}  // namespace tabulix
