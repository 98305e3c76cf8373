// Programs compiled and run on the machine: what the code of expressions,
// names and statements computes, read back from the program's globals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtins/TabelaComandos.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "unit/semantico/CompilacaoTeste.h"
#include "unit/vm/MaquinaTeste.h"

namespace tabulix {
namespace {

struct Execucao {
    std::vector<int32_t> globais;  // the first globals, from frame offset 3
    std::string erro;              // the run-time error, UTF-8; empty when none
    int32_t linha = 0;
};

// Compiles the program, runs it to its end and reads its first `quantidade` globals.
Execucao executar(const std::string& fonte, int32_t quantidade) {
    teste::limpaEstadoExecucao();
    teste::CompiladorTeste compilador(&comandosPredefinidos());
    compilador.compilar(fonteParaCp1252(fonte), "/tmp/programa.pas");
    Execucao execucao;
    execucao.erro = cp1252ParaUtf8(compilador.getMensagem());
    EXPECT_EQ(execucao.erro, "");
    if (!execucao.erro.empty()) return execucao;  // nothing to run
    Interpretador maquina(compilador.getGeradorCodigo()->getCodigo(), "/tmp/programa.pas");
    maquina.executa();
    for (int32_t i = 0; i < quantidade; ++i)
        execucao.globais.push_back(maquina.leMemoria(maquina.getTamanhoCodigo(), 3 + i));
    if (Interpretador::getErro()) execucao.erro = cp1252ParaUtf8(Interpretador::getMensagemErro());
    execucao.linha = maquina.getLinhaAtual();
    teste::limpaEstadoExecucao();
    return execucao;
}

TEST(ExecucaoExpressoes, PartesDoResultadoDeUmaFuncao) {
    // Were the result left on the stack under the part, x := f(5).c would
    // store through the result's last cell and x would stay 0.
    const Execucao e = executar(
        "type R = record a, b, c: integer end;\n"
        "     V = array[1..3] of integer;\n"
        "     P = ^integer;\n"
        "var x, y, z, n, alvo: integer; q: P;\n"
        "function f(k: integer): R;\n"
        "var t: R;\n"
        "begin t.a := k; t.b := k * 2; t.c := k * 3; f := t end;\n"
        "function g: V;\n"
        "var t: V;\n"
        "begin t[1] := 7; t[2] := 8; t[3] := 9; g := t end;\n"
        "function h(k: integer): P;\n"
        "begin h := q end;\n"
        "begin\n"
        "  x := f(5).c;\n"
        "  y := f(2).b + f(3).c * 10;\n"
        "  n := 0;\n"
        "  for z := 1 to 100 do n := n + f(z).a + g[2];\n"
        "  q := @alvo;\n"
        "  h(1)^ := 42;\n"
        "  z := h(2)^ + g[3]\n"
        "end.",
        5);
    EXPECT_EQ(e.erro, "");
    EXPECT_EQ(e.globais, (std::vector<int32_t>{15, 94, 51, 5050 + 800, 42}));
}

TEST(ExecucaoExpressoes, ElementoDoResultadoDeUmaFuncaoPredefinida) {
    // The path of the program is parameter 0: "/tmp/programa.pas".
    const Execucao e = executar(
        "var c, d: char; n: integer;\n"
        "begin\n"
        "  c := paramstr(0)[2];\n"
        "  for n := 1 to 3 do d := paramstr(0)[n + 2];\n"
        "  n := paramcount\n"
        "end.",
        3);
    EXPECT_EQ(e.erro, "");
    EXPECT_EQ(e.globais, (std::vector<int32_t>{'t', '/', 0}));
}

TEST(ExecucaoExpressoes, CurtoCircuitoDeAndEOr) {
    const Execucao e = executar(
        "var chamadas, depoisAnd, depoisOr, a, b: integer;\n"
        "function t(v: boolean): boolean;\n"
        "begin chamadas := chamadas + 1; t := v end;\n"
        "begin\n"
        "  if t(false) and t(true) then a := 1 else a := 2;\n"
        "  depoisAnd := chamadas;\n"
        "  if t(true) or t(false) then b := 1 else b := 2;\n"
        "  depoisOr := chamadas\n"
        "end.",
        5);
    EXPECT_EQ(e.globais, (std::vector<int32_t>{2, 1, 2, 2, 1}));
}

TEST(ExecucaoComandos, For) {
    const Execucao e = executar(
        "var i, zero, fim, desce, chamadas, passos: integer;\n"
        "function limite: integer;\n"
        "begin chamadas := chamadas + 1; limite := 3 end;\n"
        "begin\n"
        "  for i := 5 to 1 do zero := zero + 1;\n"
        "  for fim := 1 to 3 do ;\n"
        "  for desce := 3 downto 1 do passos := passos + desce;\n"
        "  for i := 1 to limite do ;\n"
        "end.",
        6);
    // Zero passes leave the variable at its initial value; a loop ends with
    // the variable at the limit; the limit is evaluated once, before the
    // first test.
    EXPECT_EQ(e.globais, (std::vector<int32_t>{3, 0, 3, 1, 1, 6}));
}

TEST(ExecucaoComandos, ForComDesvioNoLimiteCopiado) {
    // The limit's code holds the short circuit of and; moved to the store
    // into the limit's cell, its jumps must move with it.
    const Execucao e = executar(
        "var i, passos: integer; a, b: boolean;\n"
        "function lim(x: boolean): integer;\n"
        "begin if x then lim := 4 else lim := 2 end;\n"
        "begin\n"
        "  a := true; b := false;\n"
        "  for i := 1 to lim(a and b) do passos := passos + 1\n"
        "end.",
        2);
    EXPECT_EQ(e.globais, (std::vector<int32_t>{2, 2}));
}

TEST(ExecucaoComandos, ForDeByteAlemDaFaixa) {
    const Execucao e = executar(
        "var b: byte; passos: integer;\n"
        "begin\n"
        "  for b := 250 to 300 do\n"
        "    passos := passos + 1\n"
        "end.",
        2);
    // The step after the body checks the new value; the body's line is current.
    EXPECT_EQ(e.erro, " => Erro de execução na linha 4...\n => A variável deve receber um valor entre 0 e 255!");
    EXPECT_EQ(e.globais, (std::vector<int32_t>{256, 6}));
}

TEST(ExecucaoComandos, GotoParaFrenteEParaTras) {
    const Execucao e = executar(
        "label volta, fim;\n"
        "var i, pulado: integer;\n"
        "begin\n"
        "  volta: i := i + 1;\n"
        "  if i < 5 then goto volta;\n"
        "  goto fim;\n"
        "  pulado := 1;\n"
        "  fim:\n"
        "end.",
        2);
    EXPECT_EQ(e.globais, (std::vector<int32_t>{5, 0}));
}

TEST(ExecucaoComandos, WhileERepeat) {
    const Execucao e = executar(
        "var i, soma, j: integer;\n"
        "begin\n"
        "  while i < 10 do begin i := i + 1; soma := soma + i end;\n"
        "  repeat j := j + 2 until j >= 7\n"
        "end.",
        3);
    EXPECT_EQ(e.globais, (std::vector<int32_t>{10, 55, 8}));
}

TEST(ExecucaoComandos, BreakEContinueNosLacos) {
    const Execucao e = executar(
        "var i, j, w, r, f, pares: integer;\n"
        "begin\n"
        "  while true do begin w := w + 1; if w = 4 then break end;\n"
        "  repeat r := r + 1; if r < 3 then continue; break until false;\n"
        "  for i := 1 to 10 do begin\n"
        "    if i mod 2 = 1 then continue;\n"
        "    pares := pares + 1;\n"
        "    for j := 1 to 10 do if j = 2 then break;\n"
        "    if i = 6 then break;\n"
        "    f := f + j\n"
        "  end\n"
        "end.",
        6);
    EXPECT_EQ(e.erro, "");
    // The inner break leaves only the inner loop; i stops at 6 after three even passes.
    EXPECT_EQ(e.globais, (std::vector<int32_t>{6, 2, 4, 3, 4, 3}));
}

TEST(ExecucaoComandos, AtribuicoesEAcessos) {
    const Execucao e = executar(
        "type R = record x, y: integer end;\n"
        "var b: byte; w: word; s: 1..10; m: array[1..2, 1..3] of integer; v: array[1..2] of R;\n"
        "    i, j, total: integer; p: ^integer;\n"
        "procedure dobra(var k: integer); begin k := k * 2 end;\n"
        "procedure soma; begin total := total + m[2, 3] + v[2].y end;\n"
        "begin\n"
        "  i := 300; b := i; i := -1; w := i; s := 5;\n"
        "  for i := 1 to 2 do for j := 1 to 3 do m[i, j] := i * 10 + j;\n"
        "  v[2].y := 100; p := @v[2].x; p^ := 7;\n"
        "  soma; dobra(total)\n"
        "end.",
        16);
    // b 44 (300 narrowed), w 65535, s 5, m, v[1], v[2], i 2, j 3, total (23 + 100) * 2
    EXPECT_EQ(e.globais, (std::vector<int32_t>{44, 65535, 5, 11, 12, 13, 21, 22, 23, 0, 0, 7, 100, 2, 3, 246}));
}

TEST(ExecucaoComandos, FaixaVerificadaNaExecucao) {
    const Execucao e = executar(
        "var s: 1..10; i: integer;\n"
        "begin\n"
        "  i := 11;\n"
        "  s := i\n"
        "end.",
        2);
    EXPECT_EQ(e.erro, " => Erro de execução na linha 4...\n => A variável deve receber um valor entre 1 e 10!");
}

TEST(ExecucaoExpressoes, ConstantesEDobragem) {
    const Execucao e = executar(
        "const k = 2 + 3 * 4; menor = -2147483647 - 1; bits = not 5;\n"
        "var a, b, c, d: integer; t: boolean;\n"
        "begin\n"
        "  a := k; b := -menor; c := bits; d := 7 div 2 + 7 mod 2 + (1 shl 4);\n"
        "  t := (1 < 2) = (k > 13)\n"
        "end.",
        5);
    EXPECT_EQ(e.globais, (std::vector<int32_t>{14, -2147483647 - 1, -6, 20, 1}));
}

// A constant expression folds to the value the same expression of variables
// gets at run time; the smallest integer by -1 is no constant (it wraps only
// at run time), nor is a division by 0.
TEST(ExecucaoExpressoes, DobragemInteiraComoNaExecucao) {
    struct Caso {
        const char* esquerdo;
        const char* operador;
        const char* direito;
    };
    const Caso casos[] = {
        {"2147483647", "+", "1"},   {"-2147483647 - 1", "-", "1"}, {"65537", "*", "65537"},
        {"-7", "div", "2"},         {"-7", "mod", "2"},            {"7", "mod", "-3"},
        {"-2147483647 - 1", "div", "2"}, {"5", "div", "-1"},       {"-2147483647 - 1", "mod", "7"},
        {"1", "shl", "33"},         {"-8", "shr", "1"},            {"-1", "shr", "65"},
        {"12", "and", "-6"},        {"12", "xor", "-6"},           {"12", "or", "-6"},
    };
    for (const Caso& caso : casos) {
        const std::string expressao = std::string("(") + caso.esquerdo + ") " + caso.operador + " (" + caso.direito + ")";
        SCOPED_TRACE(expressao);
        const Execucao e = executar("const c = " + expressao + ";\nvar a, b, r, s: integer;\nbegin\n  a := " +
                                        caso.esquerdo + "; b := " + caso.direito + ";\n  r := a " + caso.operador +
                                        " b; s := c\nend.",
                                    4);
        ASSERT_EQ(e.globais.size(), 4u) << e.erro;
        EXPECT_EQ(e.globais[3], e.globais[2]);
    }
    for (const char* expressao : {"(-2147483647 - 1) div -1", "(-2147483647 - 1) mod -1", "7 div 0", "7 mod 0"}) {
        SCOPED_TRACE(expressao);
        teste::limpaEstadoExecucao();
        teste::CompiladorTeste compilador(&comandosPredefinidos());
        compilador.compilar(fonteParaCp1252(std::string("const c = ") + expressao + ";\nbegin\nend."),
                            "/tmp/programa.pas");
        EXPECT_NE(cp1252ParaUtf8(compilador.getMensagem()).find("Constante inválida!"), std::string::npos);
    }
}

}  // namespace
}  // namespace tabulix
