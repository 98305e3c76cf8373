// A store into a string's element by an index known only at run time: at
// index 0 (the length word) the run stops when what is stored passes the
// string's maximum, as s[0] := ... does, on both forms and whatever reaches
// the string; the stores of valid lengths and of the characters go on. The
// programs here end in the error; tests/fixtures/cadeias has the runs that
// go on.
#include "unit/rapida/ComparacaoFormas.h"

#include <gtest/gtest.h>

#include <string>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/comprimento-indexado.pas";

// Declarations every case may use; the case's statement follows them, on
// line LINHA_INICIO.
const std::string CABECALHO =
    "program comprimento;\n"
    "type\n"
    "  S10 = string[10];\n"
    "  Registro = record a: integer; s: S10 end;\n"
    "  TipoPasso = procedure(var c: char);\n"
    "var\n"
    "  antes: integer;\n"
    "  t: S10;\n"
    "  u: string;\n"
    "  x: Registro;\n"
    "  v: array[1..3] of S10;\n"
    "  p: ^S10;\n"
    "  depois: integer;\n"
    "  i, j, n: integer;\n"
    "  c: char;\n"
    "  passo: TipoPasso;\n"
    "  q: ^char;\n"
    "procedure guarda(var s: S10; k: integer; c: char); begin s[k] := c end;\n"
    "procedure muda(var c: char); begin c := 'z' end;\n"
    "procedure local; var w: S10; begin w := 'ab'; w[i] := 'z' end;\n"
    "function valido: char; begin t[i] := #1; valido := 'a' end;\n"
    "function grande: char; begin t[i] := 'a'; grande := #2 end;\n"
    "function conta(var c: char): integer; begin c := 'z'; conta := length(t) end;\n"
    "procedure passa(var s: S10; k: integer); begin muda(s[k]) end;\n"
    "procedure localPassa; var w: S10; begin w := 'ab'; muda(w[i]); write(w, ' ') end;\n"
    "begin\n"
    "  antes := 7; depois := 7; t := 'abc'; u := 'abc'; x.s := 'abc'; v[2] := 'abc';\n"
    "  new(p); p^ := 'abc'; i := 0; j := 2; n := 300;\n";
constexpr int32_t LINHA_INICIO = 29;
// The lines of the subprograms that store or pass on.
constexpr int32_t LINHA_GUARDA = 18;
constexpr int32_t LINHA_LOCAL = 20;
constexpr int32_t LINHA_VALIDO = 21;
constexpr int32_t LINHA_GRANDE = 22;
constexpr int32_t LINHA_PASSA = 24;
constexpr int32_t LINHA_LOCAL_PASSA = 25;

// Compiles CABECALHO, the statement and a last line that writes the guards
// around the targets and the strings, and runs it on both forms, whole and
// in slices; the reference run's result.
ResultadoRun executaComando(const std::string& comando) {
    const std::string fonte = CABECALHO + "  " + comando +
                              ";\n  writeln(antes, depois, ' ', t, ' ', u, ' ', x.s, ' ', v[2], ' ', p^)\nend.\n";
    const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
    EXPECT_FALSE(codigo.empty()) << fonte;
    if (codigo.empty()) return {};
    Ambiente ambiente;
    ambiente.entrada = "z\r";
    const ResultadoRun referencia = comparaFormas(codigo, CAMINHO, ambiente);
    comparaFatias(codigo, CAMINHO, ambiente);
    return referencia;
}

std::string mensagemNaLinha(int32_t linha, const std::string& texto) {
    return " => Erro de execução na linha " + std::to_string(linha) + "...\n => " + texto;
}

TEST(ComprimentoIndexado, TamanhoAcimaDoMaximoParaAExecucao) {
    struct Caso {
        const char* nome;
        const char* comando;  // it stops the run
        int32_t maximo;
        // The line of the last LINHA executed, which a run without the
        // compiler's record of lines names: the store's, where it lies in
        // a subprogram.
        int32_t linha = LINHA_INICIO;
    };
    const Caso casos[] = {
        {"variável", "t[i] := 'a'", 10},
        {"local", "local", 10, LINHA_LOCAL},
        {"string", "u[i] := chr(n)", 255},
        {"parâmetro var", "guarda(t, i, 'a')", 10, LINHA_GUARDA},
        {"campo", "x.s[i] := 'a'", 10},
        {"with", "with x do s[i] := 'a'", 10},
        {"ponteiro", "p^[i] := 'a'", 10},
        {"vetor de cadeias", "v[j][i] := 'a'", 10},
        {"vetor de cadeias, uma lista", "v[j, i] := 'a'", 10},
        {"inc", "inc(t[i], 100)", 10},
        {"read", "read(t[i])", 10},
        {"readln", "readln(x.s[i])", 10},
        {"for", "for t[i] := #8 to #12 do", 10},
        // A call in the value that stores a valid length itself.
        {"valor que grava um tamanho válido", "x.s[i] := valido", 10, LINHA_VALIDO},
        {"valor que grava um tamanho grande", "x.s[i] := grande", 10, LINHA_GRANDE},
        {"depois de tamanhos válidos", "t[i] := #2; x.s[i] := #0; v[j][i] := #10; t[i] := #11", 10},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const ResultadoRun referencia = executaComando(caso.comando);
        EXPECT_EQ(referencia.mensagem,
                  mensagemNaLinha(caso.linha, "A variável deve receber um valor entre 0 e " +
                                                  std::to_string(caso.maximo) + "!"));
    }
}

// An element passed on by reference (to a var parameter of the program's
// own, or as a pointer by '@') outlives the statement: at index 0 it would
// give the callee the length word for as long as it runs. The call stops
// before it, as any position outside the characters does, whatever reaches
// the string and wherever the call stands; nothing of the callee runs.
TEST(ComprimentoIndexado, PosicaoZeroPorReferenciaParaAChamada) {
    struct Caso {
        const char* nome;
        const char* comando;
        int32_t linha = LINHA_INICIO;
        const char* saida = "";  // before the call
    };
    const Caso casos[] = {
        {"variável", "muda(t[i])"},
        {"string", "muda(u[i])"},
        {"campo", "muda(x.s[i])"},
        {"with", "with x do muda(s[i])"},
        {"ponteiro", "muda(p^[i])"},
        {"vetor de cadeias", "muda(v[j][i])"},
        {"vetor de cadeias, uma lista", "muda(v[j, i])"},
        {"parâmetro var", "passa(t, i)", LINHA_PASSA},
        {"local", "localPassa", LINHA_LOCAL_PASSA},
        {"variável procedural", "passo := muda; passo(t[i])"},
        {"função em case", "case conta(t[i]) of 1: writeln('um'); 3: writeln('tres'); 122: writeln(t) end"},
        {"função em while", "while conta(t[i]) > 100 do writeln(t)"},
        {"função em if", "if conta(t[i]) > 100 then writeln(t)"},
        {"função em repeat", "repeat writeln(t) until conta(t[i]) > 0", LINHA_INICIO, "abc\r\n"},
        // The for's own LINHA follows its first value and limit.
        {"função no limite de um for", "for n := 1 to conta(t[i]) do writeln(t)", LINHA_INICIO - 1},
        {"função no valor de uma atribuição", "n := conta(x.s[i])"},
        {"função no valor guardado em outra cadeia", "v[j][1] := chr(conta(t[i]))"},
        {"função num argumento de writeln", "writeln(conta(t[i]), t)"},
        {"ponteiro para o elemento", "q := @t[i]; q^ := 'z'"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const ResultadoRun referencia = executaComando(caso.comando);
        EXPECT_EQ(referencia.mensagem, mensagemNaLinha(caso.linha, "A posição 0 está fora dos limites do vetor!"));
        EXPECT_EQ(referencia.saida, caso.saida);
    }
}

// The same selections by reference at a position inside the characters,
// and the stores made at once into the length word within the maximum,
// go on as before.
TEST(ComprimentoIndexado, ElementosPorReferenciaEComprimentosValidosSeguem) {
    struct Caso {
        const char* nome;
        const char* comando;
        const char* saida;
    };
    const Caso casos[] = {
        {"variável", "i := 2; muda(t[i])", "77 azc abc abc abc abc\r\n"},
        {"string", "i := 3; muda(u[i])", "77 abc abz abc abc abc\r\n"},
        {"campo", "i := 1; muda(x.s[i])", "77 abc abc zbc abc abc\r\n"},
        {"with", "i := 2; with x do muda(s[i])", "77 abc abc azc abc abc\r\n"},
        {"ponteiro", "i := 3; muda(p^[i])", "77 abc abc abc abc abz\r\n"},
        {"vetor de cadeias", "i := 1; muda(v[j][i])", "77 abc abc abc zbc abc\r\n"},
        {"vetor de cadeias, uma lista", "i := 2; muda(v[j, i])", "77 abc abc abc azc abc\r\n"},
        {"parâmetro var", "passa(t, 3)", "77 abz abc abc abc abc\r\n"},
        {"local", "i := 1; localPassa", "zb 77 abc abc abc abc abc\r\n"},
        {"variável procedural", "i := 2; passo := muda; passo(t[i])", "77 azc abc abc abc abc\r\n"},
        {"função em case", "i := 1; case conta(t[i]) of 1: write('um '); 3: write('tres ') end",
         "tres 77 zbc abc abc abc abc\r\n"},
        {"ponteiro para o elemento", "i := 2; q := @t[i]; q^ := 'z'", "77 azc abc abc abc abc\r\n"},
        // Past the string's length, inside its maximum.
        {"além do tamanho", "i := 5; muda(t[i]); write(t[5], ' ')", "z 77 abc abc abc abc abc\r\n"},
        {"inc e dec do tamanho",
         "i := 0; inc(t[i]); inc(x.s[i], 7); dec(v[j][i]); write(length(t), length(x.s), length(v[2]), ' ');"
         " t[0] := #3; x.s[0] := #3; v[2][0] := #3",
         "4102 77 abc abc abc abc abc\r\n"},
        {"for sobre o tamanho", "i := 0; for t[i] := #0 to #2 do write(length(t))", "01277 ab abc abc abc abc\r\n"},
        {"atribuições ao tamanho", "i := 0; t[i] := #1; x.s[i] := chr(2); p^[i] := #10; p^[0] := #3",
         "77 a abc ab abc abc\r\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const ResultadoRun referencia = executaComando(caso.comando);
        EXPECT_EQ(referencia.mensagem, "");
        EXPECT_EQ(referencia.saida, std::string(caso.saida));
    }
}

}  // namespace
}  // namespace tabulix::teste
