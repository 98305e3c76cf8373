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
    "procedure guarda(var s: S10; k: integer; c: char); begin s[k] := c end;\n"
    "procedure muda(var c: char); begin c := 'z' end;\n"
    "procedure local; var w: S10; begin w := 'ab'; w[i] := 'z' end;\n"
    "function valido: char; begin t[i] := #1; valido := 'a' end;\n"
    "function grande: char; begin t[i] := 'a'; grande := #2 end;\n"
    "begin\n"
    "  antes := 7; depois := 7; t := 'abc'; u := 'abc'; x.s := 'abc'; v[2] := 'abc';\n"
    "  new(p); p^ := 'abc'; i := 0; j := 2; n := 300;\n";
constexpr int32_t LINHA_INICIO = 23;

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
        {"local", "local", 10, 17},
        {"string", "u[i] := chr(n)", 255},
        {"parâmetro var", "guarda(t, i, 'a')", 10, 15},
        {"campo", "x.s[i] := 'a'", 10},
        {"with", "with x do s[i] := 'a'", 10},
        {"ponteiro", "p^[i] := 'a'", 10},
        {"vetor de cadeias", "v[j][i] := 'a'", 10},
        {"vetor de cadeias, uma lista", "v[j, i] := 'a'", 10},
        {"inc", "inc(t[i], 100)", 10},
        {"read", "read(t[i])", 10},
        {"argumento var", "muda(t[i])", 10, 16},
        {"for", "for t[i] := #8 to #12 do", 10},
        // A call in the value that stores a valid length itself.
        {"valor que grava um tamanho válido", "x.s[i] := valido", 10, 18},
        {"valor que grava um tamanho grande", "x.s[i] := grande", 10, 19},
        {"depois de tamanhos válidos", "t[i] := #2; x.s[i] := #0; v[j][i] := #10; t[i] := #11", 10},
    };
    for (const Caso& caso : casos) {
        const std::string fonte = CABECALHO + "  " + caso.comando + ";\n  writeln(antes, depois)\nend.\n";
        SCOPED_TRACE(std::string(caso.nome) + "\n" + fonte);
        const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
        ASSERT_FALSE(codigo.empty());
        Ambiente ambiente;
        ambiente.entrada = "z\r";
        const ResultadoRun referencia = comparaFormas(codigo, CAMINHO, ambiente);
        EXPECT_EQ(referencia.mensagem, " => Erro de execução na linha " + std::to_string(caso.linha) +
                                           "...\n => A variável deve receber um valor entre 0 e " +
                                           std::to_string(caso.maximo) + "!");
        comparaFatias(codigo, CAMINHO, ambiente);
    }
}

}  // namespace
}  // namespace tabulix::teste
