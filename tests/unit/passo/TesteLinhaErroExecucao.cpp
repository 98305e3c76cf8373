// The line (and file) a run-time error names: the line of the construct whose
// instruction failed, however the run got there (back from a subprogram of
// the program or of a unit, a loop's condition or step run again, a jump to
// a label), the same on the three roads that run a program: the compile
// driver's run on the fast form (what kvync and the IDE show), the reference
// step alone, and the line-by-line run of the IDE's debugger. A block's
// initialisation, which the compiler builds apart and emits before the
// block's statements, names the line of its declaration; a recursion
// without end names the call that could not be made.
#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "execucao/InterpretadorInterativo.h"
#include "execucao/MaquinaInterpretador.h"
#include "vm/EstadoExecucao.h"
#include "vm/Interpretador.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace tabulix {
namespace {

namespace fs = std::filesystem;

// Lines 1 to 25; the body of each case starts on line 26, and `end.` follows it.
const char* const INICIO = R"(program p;
uses util;
label 1;
var v: array[1..3] of integer;
    i, k, x, y, z: integer;
    s: 1..3;
function dobro(n: integer): integer;
begin
  dobro := 2 * n
end;
procedure mostra(n: integer);
begin
  writeln(n)
end;
function primeiro(n: integer): integer;
begin
  primeiro := n;
  if n > 0 then exit;
  primeiro := 0
end;
begin
  i := 5;
  k := 1;
  z := 0;
  x := 0;
)";

const char* const UNIDADE = R"(unit util;
interface
function triplo(n: integer): integer;
procedure divide(n: integer);
procedure desce(n: integer);
implementation
function triplo(n: integer): integer;
begin
  triplo := 3 * n
end;
procedure divide(n: integer);
var d: integer;
begin
  d := 0;
  writeln(n div d)
end;
procedure desce(n: integer);
begin
  if n >= 0 then
    desce(n + 1)
end;
begin
end.
)";

// Recursions without end: one for each way of calling. `par` has a frame
// much larger than `impar`'s, so that the stack runs out in par's frame.
const char* const RECURSOES = R"(program p;
uses util;
type acao = procedure(n: integer);
var contador, x: integer;
    f: acao;
procedure conta(n: integer);
begin
  contador := contador + 1;
  conta(n + 1)
end;
function fundo(n: integer): integer;
begin
  fundo := n * (n + (n + 1));
  if n >= 0 then
    fundo := fundo(n + 1) + 1
end;
procedure pelaVariavel(n: integer);
begin
  contador := n;
  f(n + 1)
end;
procedure par(n: integer); forward;
procedure impar(n: integer);
begin
  contador := n;
  par(n + 1)
end;
procedure par(n: integer);
var t: array[1..1000] of integer;
begin
  t[1] := n;
  impar(n + 1)
end;
begin
  f := pelaVariavel;
)";

// "0, 0, ..., 0": the values of an array of n integers, all 0.
std::string zeros(int n) {
    std::string valores = "0";
    for (int i = 1; i < n; ++i) valores += ", 0";
    return valores;
}

// The code (4000 words of it the initialisation of `zeros`) and the globals
// leave about a thousand words of a 1 MiB memory: the 2000 words that the
// initialisation pushes pass the cap (as they do for any `g` from about
// 253600 to 255800 words).
const std::string MEMORIA_CHEIA_GLOBAL = R"(program p;
uses util;
const zeros: array[1..2000] of integer = ()" + zeros(2000) + R"();
var g: array[1..254800] of integer;
    x: integer;
begin
)";

// The same in a procedure's block: its frame of 2000 cells fits in the
// about 3000 words left, the 2000 words its initialisation pushes do not.
const std::string MEMORIA_CHEIA_LOCAL = R"(program p;
uses util;
var g: array[1..254700] of integer;
    x: integer;
procedure tabela;
const zeros: array[1..2000] of integer = ()" + zeros(2000) + R"();
begin
  x := zeros[1]
end;
begin
)";

struct Caso {
    const char* nome;
    const char* corpo;
    int32_t linha;
    const char* arquivo = "p.pas";
    // The lines before the body, and the memory cap of the run in MiB (0:
    // the default cap).
    const char* inicio = INICIO;
    uint32_t memoria = 0;
};

const Caso CASOS[] = {
    // After a call of the program's own subprogram, on the same line.
    {"escrita", "writeln(dobro(3), ' ', v[i]);", 26},
    {"atribuicao", "x := dobro(3) + v[i];", 26},
    {"if", "if dobro(k) > v[i] then x := 1;", 26},
    {"while", "while dobro(i) < v[i] do x := 1;", 26},
    {"until", "repeat\n  x := 1\nuntil dobro(i) > v[i + 2];", 28},
    {"case", "case dobro(k) of 2: writeln(v[i]) end;", 26},
    {"argumento", "mostra(dobro(1) + v[i]);", 26},
    {"comando seguinte", "mostra(1); writeln(v[i]);", 26},
    {"terceiro comando", "x := 1; mostra(1); y := 10 div z;", 26},
    {"leitura sem entrada", "mostra(1); readln(x);", 26},
    {"saida por exit", "x := primeiro(1) + v[i];", 26},
    {"antes de end", "x := dobro(1) + 10 div z\n", 26},
    // A unit: back in the program after a call into it, and inside it.
    {"apos chamada da unidade", "x := triplo(1) + v[i];", 26},
    {"dentro da unidade", "x := 1;\ndivide(x);", 15, "util.pas"},
    // A loop's condition or step run again after its body.
    {"while de novo", "while 10 div (2 - x) > 0 do\nbegin\n  x := x + 1\nend;", 26},
    {"while com continue",
     "while 10 div (2 - x) > 0 do\nbegin\n  x := x + 1;\n  if x > 0 then continue;\n  y := 1\nend;", 26},
    {"while com break", "while 10 div (2 - x) > 0 do\nbegin\n  x := x + 1;\n  if x > 5 then break\nend;", 26},
    {"until de novo", "repeat\n  x := x + 1\nuntil 10 div (2 - x) = 0;", 28},
    {"until com continue", "repeat\n  x := x + 1;\n  if x > 0 then continue;\n  y := 1\nuntil 10 div (2 - x) = 0;",
     30},
    {"passo do for", "k := 5;\nfor s := 1 to k do\nbegin\n  x := x + 1\nend;", 27},
    {"passo do for com continue",
     "k := 5;\nfor s := 1 to k do\nbegin\n  x := x + 1;\n  if x > 0 then continue;\n  y := 1\nend;", 27},
    // The FOR's start and first limit, before its marker.
    {"inicio do for", "x := 1;\nfor i := 10 div z to 5 do\n  x := 2;", 27},
    {"limite do for", "for k := 1 to 2 do\n  for i := 1 to 10 div z do\n    x := 2;", 27},
    // A labelled statement on the line of the statement before it.
    {"rotulo", "y := 1; 1: x := x + 1; y := 10 div (2 - x);\nif y > 0 then goto 1;", 26},
    // A recursion without end: the line of the call that could not be made,
    // whatever the called body holds, from the body's first statement on.
    {"recursao sem fim", "conta(1);", 9, "p.pas", RECURSOES, 1},
    {"recursao numa expressao", "x := fundo(0) + 1;", 15, "p.pas", RECURSOES, 1},
    {"recursao por variavel de procedimento", "f(1);", 20, "p.pas", RECURSOES, 1},
    {"recursao mutua", "impar(1);", 26, "p.pas", RECURSOES, 1},
    {"recursao na unidade", "desce(0);", 20, "util.pas", RECURSOES, 1},
    // A block's initialisation has the line of the declaration it stores.
    {"inicializacao global", "x := 1;", 3, "p.pas", MEMORIA_CHEIA_GLOBAL.c_str(), 1},
    {"inicializacao de procedimento", "x := 2;\ntabela;", 6, "p.pas", MEMORIA_CHEIA_LOCAL.c_str(), 1},
};

// Where a run stopped: the line the error names, in its frame and as the
// line the run stands on, and the file of the failing instruction.
struct Falha {
    int32_t linha = 0;
    std::string arquivo;
    std::string mensagem;
};

// A folder with the unit, in which each case's program is written and compiled.
class LinhaErroExecucao : public ::testing::TestWithParam<Caso> {
protected:
    LinhaErroExecucao() {
        std::string modelo = (fs::temp_directory_path() / "tabulix-linha-erro-XXXXXX").string();
        if (mkdtemp(modelo.data())) pasta = modelo;
        std::ofstream(pasta / "util.pas", std::ios::binary) << UNIDADE;
        const Caso& caso = GetParam();
        fonte = deUtf8(std::string(caso.inicio) + caso.corpo + "\nend.\n");
        caminho = (pasta / "p.pas").string();
        std::ofstream(caminho, std::ios::binary) << fonte;
        if (caso.memoria) maquina.defineLimiteMemoria(caso.memoria);
        compilador.defineMaquina(&maquina);
    }
    ~LinhaErroExecucao() override {
        compilador.limpar();
        std::error_code erro;
        fs::remove_all(pasta, erro);
        execucao.consoleIDE.store(false);
    }

    static std::string nomeArquivo(const std::string& caminhoArquivo) {
        return fs::path(caminhoArquivo).filename().string();
    }

    // The road of kvync and the IDE: the driver compiles and runs on the fast form.
    Falha peloCompilador() {
        compilador.compilarExecutar(fonte, caminho, false);
        return {compilador.getLinhaErro(), nomeArquivo(compilador.getArquivoErro()), compilador.getMensagem()};
    }

    // The reference step alone, over the compiled code and its lines.
    Falha naReferencia() {
        compilador.compilar(fonte, caminho);
        EXPECT_FALSE(compilador.possuiErro()) << cp1252ParaUtf8(compilador.getMensagem());
        const GeradorCodigoCompilado& gerador = *compilador.getGeradorCodigo();
        Interpretador maquinaReferencia(gerador.getCodigo(), caminho);
        maquinaReferencia.defineLinhasCodigo(gerador.getLinhasCodigo());
        maquinaReferencia.defineFormaExecucao(FormaExecucao::REFERENCIA);
        if (GetParam().memoria) maquinaReferencia.defineLimiteMemoria(GetParam().memoria);
        maquinaReferencia.executa();
        EXPECT_TRUE(Interpretador::getErro());
        return {maquinaReferencia.getLinhaAtual(), nomeArquivo(gerador.getArquivoDoEndereco(maquinaReferencia.getPc())),
                Interpretador::getMensagemErro()};
    }

    // The IDE's debugger: one line at a time to the end.
    Falha linhaALinha() {
        std::unique_ptr<InterpretadorInterativo> interpretador(compilador.compilarPassoAPasso(fonte, caminho));
        EXPECT_NE(interpretador, nullptr) << cp1252ParaUtf8(compilador.getMensagem());
        if (!interpretador) return {};
        while (execucao.estadoExecucao.load()) interpretador->executaPasso();
        EXPECT_TRUE(Interpretador::getErro());
        Falha falha{interpretador->getLinhaAtual(), nomeArquivo(interpretador->unidadeAtual()),
                    Interpretador::getMensagemErro()};
        interpretador.reset();
        return falha;
    }

    void confere(const Falha& falha, const char* caminhoExecucao) {
        const Caso& caso = GetParam();
        EXPECT_EQ(falha.linha, caso.linha) << caminhoExecucao;
        EXPECT_EQ(falha.arquivo, caso.arquivo) << caminhoExecucao;
        const std::string moldura = " => Erro de execução na linha " + std::to_string(caso.linha) + "...";
        const std::string mensagem = cp1252ParaUtf8(falha.mensagem);
        EXPECT_EQ(mensagem.rfind(moldura, 0), 0u) << caminhoExecucao << ": " << mensagem;
    }

    fs::path pasta;
    std::string fonte;
    std::string caminho;
    MaquinaInterpretador maquina{nullptr};
    Compilador compilador{&comandosPredefinidos()};
};

TEST_P(LinhaErroExecucao, NomeiaALinhaEOArquivoDoQueFalhou) {
    confere(peloCompilador(), "forma rápida");
    confere(naReferencia(), "referência");
    confere(linhaALinha(), "linha a linha");
}

INSTANTIATE_TEST_SUITE_P(Casos, LinhaErroExecucao, ::testing::ValuesIn(CASOS), [](const auto& info) {
    std::string nome;
    for (const char c : std::string(info.param.nome)) nome += c == ' ' ? '_' : c;
    return nome;
});

}  // namespace
}  // namespace tabulix
