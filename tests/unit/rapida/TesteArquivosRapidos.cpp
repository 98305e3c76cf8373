// Text a char at a time in the fast form: eof, eoln and the read of a char
// from a text file on the file the run remembers; `s := s + c` with c a
// char expression, ADDSTR and ASSIGNSTR in one operation when the string on
// the stack is the variable's own; and the step of a FOR loop whose variable
// has a range (longint, a subrange, byte) in one operation. Each program
// runs on both forms, whole and in slices: the chars read (line ends as 13
// then 10, a blank past the end, UTF-8 taken back), two files read in turn,
// a char read into a heap record, the errors of a file not open or not open
// for reading; the concatenations that are not the variable's own (another
// string, the variable's maximum length, 255 characters, a char 0); a range
// exceeded by the step.
#include "unit/rapida/ComparacaoFormas.h"

#include "vm/ExecucaoRapidaCadeias.h"
#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/arquivos-rapidos.pas";

// A program of those declarations and statements: the same on both forms,
// whole and in slices, ending in an error when `erro`, its fast form
// holding an operation of that kind.
struct CasoTexto {
    const char* declaracoes;
    const char* corpo;
    bool erro;
};
void comparaComOperacao(const CasoTexto& caso, TipoOperacao tipo) {
    const std::string fonte =
        std::string("program texto;\nvar\n  ") + caso.declaracoes + "\nbegin\n  " + caso.corpo + "\nend.\n";
    SCOPED_TRACE(fonte);
    const std::vector<int32_t> codigo = comparaPrograma(fonte, CAMINHO, caso.erro);
    if (!codigo.empty()) {
        EXPECT_GT(operacoesDoTipo(codigo, tipo), 0);
    }
}

struct CasoArquivo {
    const char* corpo;  // statements after the file is written
    bool erro;          // the run ends in an error
    std::vector<TipoOperacao> tipos;  // operations the code's fast form must hold
};

// The file holds three lines (one empty, one with an accented letter and a
// line end of CR LF), then a last line with no line end.
std::string programa(const CasoArquivo& caso) {
    return std::string("program arquivos;\ntype\n  PReg = ^Reg;\n  Reg = record c: char; n: integer end;\n"
                       "var\n  f, g: text;\n  c, d: char;\n  s: string;\n  n, soma: integer;\n  p: PReg;\n"
                       "  v: array[1..5] of char;\n"
                       "procedure local;\nvar h: text; e: char; k: integer;\nbegin\n"
                       "  assign(h, 'arquivos-rapidos.txt'); reset(h); k := 0;\n"
                       "  while not eof(h) do begin read(h, e); k := k + ord(e) end;\n"
                       "  close(h); writeln(k);\nend;\n"
                       "begin\n  assign(f, 'arquivos-rapidos.txt');\n  rewrite(f);\n"
                       "  writeln(f, 'abc');\n  writeln(f);\n  write(f, 'ção', chr(13), chr(10));\n"
                       "  write(f, 'fim');\n  close(f);\n  n := 0; soma := 0;\n") +
           caso.corpo + "\n  writeln(n, ' ', soma);\nend.\n";
}

TEST(ArquivosRapidos, LeiturasDeCaracteresEFimDeArquivoComoNaReferencia) {
    using T = TipoOperacao;
    const CasoArquivo casos[] = {
        // A char at a time to the end, the way students read a file.
        {"reset(f);\n  while not eof(f) do\n  begin\n    read(f, c);\n    n := n + 1;\n    soma := soma + ord(c);\n"
         "  end;\n  close(f);",
         false, {T::FIM_ARQUIVO, T::LE_CARACTERE}},
        // Line by line with eoln, readln taking each line end.
        {"reset(f);\n  while not eof(f) do\n  begin\n    while not eoln(f) do\n    begin\n      read(f, c);\n"
         "      soma := soma + ord(c);\n    end;\n    readln(f);\n    n := n + 1;\n  end;\n  close(f);",
         false, {T::FIM_ARQUIVO, T::LE_CARACTERE}},
        // readln of a char: the first of each line, an empty line's line end.
        {"reset(f);\n  while not eof(f) do\n  begin\n    readln(f, c);\n    n := n + 1;\n    soma := soma * 3 + ord(c);\n"
         "  end;\n  close(f);",
         false, {T::LE_CARACTERE}},
        // Past the end: blanks, eof true every time.
        {"reset(f);\n  for n := 1 to 20 do\n  begin\n    read(f, c);\n    if eof(f) then soma := soma + 1;\n"
         "    soma := soma + ord(c);\n  end;\n  close(f);",
         false, {T::FIM_ARQUIVO, T::LE_CARACTERE}},
        // Two files read in turn: each read names the other file.
        {"assign(g, 'arquivos-rapidos.txt');\n  reset(f);\n  reset(g);\n"
         "  while not eof(f) and not eof(g) do\n  begin\n    read(f, c);\n    read(g, d);\n    read(g, d);\n"
         "    n := n + 1;\n    soma := soma + ord(c) - ord(d);\n  end;\n  close(f);\n  close(g);",
         false, {T::FIM_ARQUIVO, T::LE_CARACTERE}},
        // Into a heap record's field and an array's element; a file variable of a procedure.
        {"new(p);\n  reset(f);\n  n := 1;\n  while not eof(f) and (n <= 5) do\n  begin\n    read(f, p^.c);\n"
         "    read(f, v[n]);\n    soma := soma + ord(p^.c) + ord(v[n]);\n    n := n + 1;\n  end;\n  close(f);\n"
         "  dispose(p);\n  local;",
         false, {T::FIM_ARQUIVO}},
        // A file not open for eof, for a read; a file open for writing.
        {"while not eof(f) do n := n + 1;", true, {T::FIM_ARQUIVO}},
        {"read(f, c);", true, {T::LE_CARACTERE}},
        {"rewrite(f);\n  read(f, c);", true, {T::LE_CARACTERE}},
        {"reset(f);\n  read(f, c);\n  close(f);\n  n := ord(c);\n  read(f, c);", true, {T::LE_CARACTERE}},
    };
    for (const CasoArquivo& caso : casos) {
        const std::string fonte = programa(caso);
        SCOPED_TRACE(fonte);
        const std::vector<int32_t> codigo = comparaPrograma(fonte, CAMINHO, caso.erro);
        if (codigo.empty()) continue;
        for (const TipoOperacao tipo : caso.tipos) {
            EXPECT_GT(operacoesDoTipo(codigo, tipo), 0) << ::testing::PrintToString(tipo);
        }
    }
}

TEST(ArquivosRapidos, PassosDeFaixaComoNaReferencia) {
    const CasoTexto casos[] = {
        // longint up and down, in the main program and in a procedure's frame.
        {"i, k: longint;", "k := 0;\n  for i := 1 to 10 do k := k + i;\n  for i := 10 downto -3 do k := k * 2 - i;\n"
         "  writeln(k, ' ', i);", false},
        {"k: longint;\nprocedure roda;\nvar i: longint;\nbegin\n  for i := 3 downto 1 do k := k + i;\nend;",
         "k := 5;\n  roda;\n  writeln(k);", false},
        // A subrange of integers, up to the top of its range, and of chars; byte to 255.
        {"i: 1..10; k: integer;", "k := 0;\n  for i := 1 to 10 do k := k + i;\n  writeln(k);", false},
        {"c: 'a'..'z'; s: string;", "s := '';\n  for c := 'a' to 'f' do s := s + c;\n  for c := 'z' downto 'w' do s := s + c;\n"
         "  writeln(s);", false},
        {"b: byte; k: integer;", "k := 0;\n  for b := 250 to 255 do k := k + b;\n  writeln(k);", false},
        // Never entered; up to maxint.
        {"i, k: longint;", "k := 0;\n  for i := 5 to 1 do k := k + 1;\n  writeln(k);", false},
        {"i, k: longint;", "k := 0;\n  for i := 2147483640 to 2147483647 do k := k + 1;\n  writeln(k, ' ', i);", false},
        // The step takes the variable out of its range: the error on that step.
        {"i: 1..5; k: integer;", "k := 0;\n  for i := 1 to 7 do k := k + i;\n  writeln(k);", true},
        {"i: 3..9; k: integer;", "k := 0;\n  for i := 6 downto 1 do k := k + i;\n  writeln(k);", true},
    };
    for (const CasoTexto& caso : casos) comparaComOperacao(caso, TipoOperacao::INCREMENTA_FAIXA);
}

TEST(ArquivosRapidos, ConcatenacaoDeCaractereComoNaReferencia) {
    const CasoTexto casos[] = {
        {"s: string; i: integer;", "s := '';\n  for i := 1 to 60 do s := s + chr(97 + (i * 7) mod 26);\n  writeln(s);",
         false},
        // Another string on the left; the variable's maximum length reached.
        {"s, t: string; i: integer;",
         "t := 'xy';\n  for i := 1 to 5 do s := t + chr(48 + i);\n  writeln(s, t);", false},
        {"s: string[5]; i: integer;", "s := 'ab';\n  for i := 1 to 6 do s := s + chr(65 + i);\n  writeln(s, length(s));",
         false},
        // 255 characters: the next one is cut.
        {"s: string; i: integer;",
         "s := '';\n  for i := 1 to 257 do s := s + chr(33 + i mod 90);\n  writeln(length(s), s[255]);", false},
        // A char 0 appended, then more after it.
        {"s: string; i: integer;",
         "s := 'ab';\n  s := s + chr(0);\n  for i := 1 to 3 do s := s + chr(100 + i);\n  writeln(length(s));", false},
        // A procedure's local string; a record's field; upcase of a char.
        {"k: integer;\nprocedure roda;\nvar s: string; i: integer;\nbegin\n  s := '';\n"
         "  for i := 1 to 9 do s := s + chr(ord('a') + i);\n  writeln(s);\nend;",
         "roda;", false},
        {"r: record n: integer; s: string end; i: integer;",
         "r.s := '-';\n  for i := 1 to 8 do r.s := r.s + upcase(chr(96 + i));\n  writeln(r.s);", false},
        // The char's expression fails: a divisor 0 on a later pass.
        {"s: string; i: integer;", "s := '';\n  for i := 3 downto 0 do s := s + chr(200 div i);\n  writeln(s);", true},
    };
    for (const CasoTexto& caso : casos) comparaComOperacao(caso, TipoOperacao::ANEXA_PILHA);
}

// The operation itself on a memory laid out by hand: "abc" in a variable at
// 10, its address at 30 and its copy on the stack from 31, the char on top
// at 35. It runs only when it leaves what ADDSTR and ASSIGNSTR would, and
// otherwise changes nothing.
TEST(ArquivosRapidos, AnexaSoCorreComACadeiaDaPropriaVariavel) {
    constexpr int64_t INICIO = 4;
    constexpr int32_t TOPO = 35;
    const auto memoria = [] {
        std::vector<int32_t> m(64, 0);
        m[10] = 3;
        m[11] = 'a';
        m[12] = 'b';
        m[13] = 'c';
        m[30] = 10;
        m[31] = 'c';
        m[32] = 'b';
        m[33] = 'a';
        m[34] = 3;
        m[TOPO] = 'd';
        return m;
    };
    std::vector<int32_t> m = memoria();
    ASSERT_EQ(anexaCaractereDaPilha(m.data(), INICIO, 64, TOPO, 255), 29);
    const std::vector<int32_t> esperadoPilha = {10, 'd', 'c', 'b', 'a', 4};
    EXPECT_EQ(std::vector<int32_t>(m.begin() + 30, m.begin() + 36), esperadoPilha);
    const std::vector<int32_t> esperadoVariavel = {4, 'a', 'b', 'c', 'd'};
    EXPECT_EQ(std::vector<int32_t>(m.begin() + 10, m.begin() + 15), esperadoVariavel);

    struct Recusa {
        const char* caso;
        std::function<void(std::vector<int32_t>&)> muda;
        int32_t maximo;
    };
    const Recusa recusas[] = {
        {"a character differs", [](std::vector<int32_t>& x) { x[12] = 'x'; }, 255},
        {"the length differs", [](std::vector<int32_t>& x) { x[10] = 2; }, 255},
        {"a word past its low byte", [](std::vector<int32_t>& x) { x[12] = x[32] = 'b' + 256; }, 255},
        {"a character 0 in the string", [](std::vector<int32_t>& x) { x[12] = x[32] = 0; }, 255},
        {"the char 0", [](std::vector<int32_t>& x) { x[TOPO] = 256; }, 255},
        {"the variable's maximum reached", [](std::vector<int32_t>&) {}, 3},
        {"the variable's address among the stack's words", [](std::vector<int32_t>& x) { x[30] = 29; }, 255},
        {"the address under the code", [](std::vector<int32_t>& x) { x[30] = 2; }, 255},
    };
    for (const Recusa& recusa : recusas) {
        SCOPED_TRACE(recusa.caso);
        std::vector<int32_t> antes = memoria();
        recusa.muda(antes);
        std::vector<int32_t> depois = antes;
        EXPECT_EQ(anexaCaractereDaPilha(depois.data(), INICIO, 64, TOPO, recusa.maximo), -1);
        EXPECT_EQ(depois, antes);
    }
}

}  // namespace
}  // namespace tabulix::teste
