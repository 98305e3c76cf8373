// Variables reached through a path other than their frame's VAR alone: `var`
// parameters (scalars, arrays, matrices, records), pointers to arrays and
// records (their words in the heap), records' fields and `with`; records
// and arrays assigned whole. Their
// statements and conditions run as steps on the fast form, and must end as
// on the reference step, whole and in slices, with the same error, line, pc
// and words left above the stack: nil, a freed block and an index out of
// its range included.
#include "unit/rapida/ComparacaoFormas.h"

#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

// Every compila, roda and comparaPrograma call in this file gets this one path along with its
// source, so the cases, which run one after another, all compile and run under the same name.
const std::string CAMINHO = "/tmp/caminhos-acesso.pas";

// One program to run on both forms: casos() lists them and TerminamIgualANaReferencia runs each
// one through comparaPrograma in the list's order.
struct CasoCaminho {
    // Shown by SCOPED_TRACE, so that a difference comparaPrograma reports names the program it
    // came from.
    const char* nome;
    // A std::string rather than a literal, so that two cases can be built by appending different
    // endings to MATRIZ_POR_VAR.
    std::string fonte;
    // Passed unchanged as comparaPrograma's third argument.
    bool erro;  // the run ends with a run-time error
};

// A var matrix compared with its loop's counter, the program's last words
// left to each case.
const std::string MATRIZ_POR_VAR = R"(program m1;
type mat = array[1..4, -2..3] of integer;
var g: mat; i, j, s: integer;
procedure soma(var m: mat; var t: integer; ultimo: integer);
var i, j, k: integer;
begin
  for k := 0 to 2 do
    for i := 1 to 4 do
      for j := -2 to ultimo do
        if m[i, j] >= k then t := t + m[i, j] * i - j;
end;
begin
  for i := 1 to 4 do for j := -2 to 3 do g[i, j] := (i * 5 + j * 3) mod 4;
  soma(g, s, 3);
  writeln(s);
)";

// The list is built on the first call and kept for the rest of the run, so the strings that fonte
// holds stay alive while the tests read them by reference.
const std::vector<CasoCaminho>& casos() {
    // MATRIZ_POR_VAR is a namespace-scope string defined earlier in this translation unit, so it
    // is already built when this local static first runs during a test and is concatenated into
    // two of the entries below.
    static const std::vector<CasoCaminho> lista = {
        {"parametros var de vetor, matriz e inteiro, indice que e um elemento", R"(program a1;
type vet = array[1..8] of integer; mat = array[1..3, 0..4] of integer;
var g: vet; m: mat; h: vet; n, i: integer;
procedure enche(var v: vet; var k: integer);
var i: integer;
begin
  for i := 1 to 8 do v[i] := (i * 37 + k) mod 11 - 3;
  k := k + v[3] * 2 - v[8];
  if v[k mod 8 + 1] > k - 20 then k := k + 1;
end;
procedure soma(var v: vet; var h: vet; var m: mat; var s: integer);
var i, j: integer;
begin
  for i := 1 to 8 do h[i] := (i * 5) mod 8 + 1;
  for i := 1 to 8 do s := s + v[h[i]] * 2 - v[i] div 3;
  for i := 1 to 8 do if v[h[i]] > s mod 3 then s := s + h[i];
  for i := 1 to 3 do for j := 0 to 4 do m[i, j] := v[i + j] * i - j;
  for i := 1 to 3 do for j := 0 to 4 do if m[i, j] > s mod 5 then s := s + m[i, j];
  s := s - m[2, 3];
end;
begin
  n := 5;
  enche(g, n);
  soma(g, h, m, n);
  writeln(n, ' ', g[1], ' ', g[8], ' ', m[3, 4], ' ', h[2]);
end.
)", false},
        {"ponteiro para vetor, campos de registro, registro por var, with", R"(program a2;
type vet = array[1..10] of integer; pv = ^vet;
  reg = record n: integer; a: vet; b: boolean end; pr = ^reg;
var p: pv; r: reg; q: pr; s, i: integer;
procedure usa(var x: reg; var t: integer);
var i: integer;
begin
  for i := 1 to 10 do x.a[i] := i * i mod 7;
  x.n := x.a[3] + x.a[10] * 2;
  for i := 1 to 10 do if x.a[i] > x.n mod 4 then t := t + x.a[i] - x.n;
end;
begin
  new(p); new(q);
  for i := 1 to 10 do p^[i] := 11 - i;
  for i := 1 to 10 do s := s + p^[i] * i - p^[11 - i];
  for i := 1 to 10 do if p^[i] > 5 then s := s + p^[i];
  usa(r, s);
  usa(q^, s);
  q^.n := q^.n + q^.a[2] * 3;
  for i := 2 to 10 do q^.a[i] := q^.a[i - 1] + p^[i] - q^.n mod 3;
  with r do for i := 1 to 10 do if a[i] >= n div 2 then s := s + a[i] * 2;
  with q^ do for i := 1 to 10 do s := s + a[i] - n;
  r.b := s > 0;
  writeln(s, ' ', q^.n, ' ', q^.a[10], ' ', r.n, ' ', r.b);
end.
)", false},
        {"vetor de registros por var e lista encadeada", R"(program a3;
type ponto = record x, y: integer end; pontos = array[1..6] of ponto;
  no = ^celula; celula = record v: integer; prox: no end;
var ps: pontos; lista, c: no; i, s: integer;
procedure move(var p: pontos; dx: integer);
var i: integer;
begin
  for i := 1 to 6 do begin p[i].x := p[i].x + dx * i; p[i].y := p[i].x * 2 - p[i].y; end;
  for i := 2 to 6 do if p[i].x > p[i - 1].y then p[i].y := p[i].y + p[i - 1].x;
end;
begin
  for i := 1 to 6 do begin ps[i].x := i; ps[i].y := 10 - i; end;
  move(ps, 3);
  lista := nil;
  for i := 1 to 5 do begin new(c); c^.v := i * i - ps[i].y; c^.prox := lista; lista := c; end;
  c := lista;
  while c <> nil do begin s := s + c^.v * 2 - s div 7; c := c^.prox; end;
  writeln(s, ' ', ps[6].x, ' ', ps[6].y, ' ', lista^.v);
end.
)", false},
        {"o mesmo laco com outro vetor, outro registro, outro quadro de fora", R"(program g1;
type vet = array[1..6] of integer; reg = record n: integer; a: vet end;
var a, b: vet; r1, r2: reg; i, s: integer;
procedure conta(var v: vet; var t: integer);
var j, k: integer;
begin
  for k := 1 to 3 do
    for j := 1 to 6 do
      if v[j] > k then t := t + v[j] * k;
end;
procedure campos(var r: reg; var t: integer);
var j: integer;
begin
  for j := 1 to 6 do if r.a[j] >= r.n then t := t + j;
end;
procedure fora(n: integer);
var w: vet; j: integer;
  procedure dentro;
  var k: integer;
  begin
    for k := 1 to 6 do if w[k] > n then s := s + w[k] - n;
    if n > 0 then fora(n - 1);
  end;
begin
  for j := 1 to 6 do w[j] := (j * n) mod 5;
  dentro;
end;
begin
  for i := 1 to 6 do begin a[i] := i; b[i] := 7 - i * 2; r1.a[i] := i mod 3; r2.a[i] := i * i; end;
  r1.n := 1; r2.n := 10;
  conta(a, s); conta(b, s); conta(a, s);
  campos(r1, s); campos(r2, s);
  fora(4);
  writeln(s);
end.
)", false},
        {"matriz por var comparada num laco", MATRIZ_POR_VAR + "end.\n", false},
        // The same, then a column past the matrix's.
        {"matriz por var comparada num laco, segundo indice fora", MATRIZ_POR_VAR + "  soma(g, s, 4);\nend.\n", true},
        {"parametros var passados adiante na recursao, indice fora no fundo", R"(program r1;
type vet = array[1..6] of integer;
var g: vet; s: integer;
procedure marca(n: integer; var v: vet; var t: integer);
begin
  if n > 0 then begin
    v[n] := v[n] + n * 2;
    t := t + v[n];
    marca(n - 1, v, t);
    marca(n - 2, v, t);
  end;
end;
procedure passa(var v: vet; var t: integer; limite: integer);
begin
  marca(limite, v, t);
end;
begin
  passa(g, s, 6);
  writeln(s, ' ', g[1], ' ', g[6]);
  passa(g, s, 7);
end.
)", true},
        {"indices que somam ou subtraem duas variaveis, a soma que da a volta", R"(program i1;
type vet = array[-5..20] of integer;
var g: vet; m: array[1..4, 0..6] of integer; i, j, k, s: integer;
procedure soma(var v: vet; var t: integer);
var i, j: integer;
begin
  for i := 1 to 6 do
    for j := -2 to 3 do
      t := t + v[i + j] * 2 - v[i - j + 1] + v[j + 3 - i];
  t := t + m[i - 3 + 1, j + i - 3];
end;
begin
  for i := -5 to 20 do g[i] := i * i mod 13;
  for i := 1 to 4 do for j := 0 to 6 do m[i, j] := i * 10 + j;
  soma(g, s);
  writeln(s);
  k := 2147483647; j := 1;
  s := s + g[k + j];
end.
)", true},
        {"registros e vetores atribuidos inteiros, no heap, de um ponteiro nil", R"(program b1;
type ponto = record x, y, z: integer end; vet = array[1..5] of integer;
  pp = ^ponto;
var a, b: array[1..4] of ponto; v, w: vet; p, q: pp; r: ponto; i: integer;
procedure troca(var m, n: ponto);
var t: ponto;
begin
  t := m; m := n; n := t;
end;
begin
  for i := 1 to 4 do begin a[i].x := i; a[i].y := i * i; a[i].z := -i; end;
  for i := 1 to 5 do v[i] := i * 3;
  b := a; w := v;
  for i := 1 to 3 do a[i + 1] := a[i];
  troca(b[1], b[4]);
  new(p); p^ := b[4]; r := p^;
  w[2] := v[5];
  writeln(a[4].y, ' ', b[1].z, ' ', b[4].x, ' ', r.y, ' ', w[2], ' ', w[5]);
  q := nil;
  r := q^;
end.
)", true},
        // 700 blocks of 100 words: one of them crosses the 65536th word.
        // A loop over a heap array takes its words for the whole loop; the
        // pointer changed in the loop, a block shorter than its type and a
        // freed one after it must end as on the reference.
        {"lacos sobre vetores no heap: a borda de 65536 palavras, ponteiro trocado, bloco curto", R"(program h1;
type vet = array[1..100] of integer; pv = ^vet;
var g: array[1..700] of pv; p, q, r: pv; i, j, s: integer;
procedure soma(x: pv; var t: integer);
var j: integer;
begin
  for j := 1 to 100 do
    if x^[j] > 6 then
      t := t + x^[j] - j;
end;
procedure troca(x, y: pv; var t: integer);
var j: integer;
begin
  j := 1;
  while j <= 100 do
  begin
    if x^[j] > 11 then x := y;
    t := t + x^[j];
    j := j + 1;
  end;
end;
begin
  for i := 1 to 700 do
  begin
    new(g[i]);
    p := g[i];
    for j := 1 to 100 do p^[j] := (i * 7 + j) mod 13;
  end;
  for i := 1 to 700 do soma(g[i], s);
  troca(g[3], g[650], s);
  writeln(s);
  getmem(q, 40); getmem(r, 80); new(p);
  for j := 1 to 10 do q^[j] := j;
  for j := 1 to 20 do r^[j] := j mod 9 + 7;
  soma(q, s);
  writeln(s);
  { r's words stay in pages that hold q's and p's }
  freemem(r, 80);
  soma(q, s);
  writeln(s);
end.
)", true},
        {"lacos sobre um vetor no heap, cada comparacao", R"(program h2;
type vet = array[1..60] of integer; pv = ^vet;
var p: pv; j, k, s: integer;
procedure conta(x: pv; c: integer; var t: integer);
var j: integer;
begin
  for j := 1 to 60 do if x^[j] = c then t := t + j;
  for j := 1 to 60 do if x^[j] < c then t := t + 2;
  for j := 1 to 60 do if x^[j] <= c then t := t + 3;
  for j := 1 to 60 do if x^[j] > c then t := t + 5;
  for j := 1 to 60 do if x^[j] >= c then t := t + 7;
  for j := 1 to 60 do if x^[j] <> c then t := t + 11;
end;
begin
  new(p); s := 0;
  for j := 1 to 60 do p^[j] := (j * 7) mod 13;
  for k := 0 to 13 do conta(p, k, s);
  writeln(s);
end.
)", false},
        {"matriz e vetor indexado por outro no heap, comparados e somados em lacos", R"(program h3;
type mat = array[1..4, 0..5] of integer; pm = ^mat; vet = array[1..6] of integer; pv = ^vet;
var m: pm; q: pv; h: vet; i, j, t: integer;
procedure indireto(var x: vet);
var j: integer;
begin
  for j := 1 to 6 do if x[h[j]] < 3 then t := t * 2 else t := t + x[h[j]];
end;
begin
  new(m); new(q); t := 0;
  for i := 1 to 4 do for j := 0 to 5 do m^[i, j] := (i * 7 + j * 3) mod 10;
  for j := 1 to 6 do begin q^[j] := j * j mod 7; h[j] := 7 - j end;
  for i := 1 to 4 do
    for j := 0 to 5 do
      if m^[i, j] > 4 then t := t + j else t := t - m^[i, j];
  indireto(q^);
  writeln(t);
end.
)", false},
        {"copias por parametros var em lacos, indice fora numa passada adiante", R"(program c3;
type vet = array[1..12] of integer; pv = ^vet;
var g, h: vet; q: pv; i, s: integer;
procedure copia(var a, b: vet; n: integer; var total: integer);
var i, j, t: integer;
begin
  i := 1;
  while i <= 12 do begin a[i] := i * 3 - 20; b[i] := 7; i := i + 1 end;
  i := 2; j := 12;
  while i <= 11 do begin b[j] := a[i]; a[i - 1] := a[i]; i := i + 1; j := j - 1 end;
  i := 1;
  while i <= 12 do begin t := b[i]; total := total + t; b[i] := i; i := i + 1 end;
  i := 1;
  while i <= n do begin total := total + a[i]; a[i] := total; i := i + 1 end;
end;
procedure enche(var a, b: vet; n: integer);
var i, j: integer;
begin
  for i := 1 to n do a[i] := 9;
  j := n * 2;
  for i := n downto 2 do b[i] := j;
  for i := 1 to n do b[i] := a[13 - i];
end;
procedure fora(var a: vet);
var i: integer;
begin
  i := 8;
  while i <= 14 do begin a[i] := a[i - 1]; i := i + 1 end;
end;
begin
  s := 0;
  copia(g, h, 12, s);
  for i := 1 to 12 do write(g[i], ' ', h[i], ' ');
  writeln(s);
  new(q);
  copia(q^, g, 5, s);
  copia(g, g, 3, s);
  for i := 1 to 12 do write(g[i], ' ', q^[i], ' ');
  writeln(s);
  enche(g, h, 6);
  enche(q^, g, 12);
  enche(h, h, 0);
  enche(h, h, 7);
  for i := 1 to 12 do write(g[i], ' ', h[i], ' ', q^[i], ' ');
  writeln;
  fora(h);
end.
)", true},
        {"diferente por parametros var em lacos, indice fora numa passada adiante", R"(program d1;
type vet = array[1..10] of integer;
var g, h: vet; i, s: integer;
procedure conta(var a, b: vet; x: integer; var t: integer);
var i: integer;
begin
  i := 1;
  while a[i] <> x do i := i + 1;
  t := t + i;
  for i := 1 to 10 do if b[a[i]] <> i then t := t + 2 else t := t - 1;
  for i := 1 to 10 do if not (a[i] = x) then t := t + 5;
  for i := 1 to 10 do if a[i] <> 4 then write(i) else t := t + 100;
  writeln;
end;
begin
  for i := 1 to 10 do begin g[i] := (i * 3) mod 10 + 1; h[i] := 11 - i end;
  s := 0;
  conta(g, h, 4, s);
  conta(h, g, 7, s);
  conta(g, g, 10, s);
  writeln(s);
  conta(g, h, 0, s);
end.
)", true},
        {"procura recursiva por parametros var, indice fora no fundo", R"(program r2;
const N = 5;
type vet = array[1..N] of integer;
var usado, p: vet; total, limite: integer;
procedure gera(k: integer; var usado, p: vet);
var i: integer;
begin
  if k > N then total := total + p[1] * 10 + p[N]
  else
    for i := 1 to limite do
      if usado[i] = 0 then
      begin
        usado[i] := 1; p[k] := i; gera(k + 1, usado, p); usado[i] := 0
      end;
end;
begin
  limite := N;
  gera(1, usado, p);
  writeln(total);
  limite := N + 1;
  gera(1, usado, p);
end.
)", true},
        {"vetor de um ponteiro nil", R"(program e1;
type vet = array[1..4] of integer; pv = ^vet;
var p: pv; i, s: integer;
begin
  new(p);
  for i := 1 to 4 do p^[i] := i * 3 - s;
  for i := 1 to 4 do s := s + p^[i] * 2;
  writeln(s);
  p := nil;
  s := s + p^[2] * 2;
end.
)", true},
        {"vetor de um ponteiro ja liberado, lido e escrito", R"(program e2;
type vet = array[1..4] of integer; pv = ^vet;
var p, q: pv; i, s: integer;
begin
  new(p); new(q);
  for i := 1 to 4 do p^[i] := i * 3;
  q^ := p^;
  dispose(p);
  for i := 1 to 4 do s := s + q^[i] * 2 - i;
  writeln(s);
  for i := 1 to 4 do p^[i] := s * 2 + i;
end.
)", true},
        {"indice fora num parametro var", R"(program e3;
type vet = array[1..8] of integer;
var g: vet;
procedure dobra(var v: vet);
var i: integer;
begin
  for i := 1 to 8 do v[i + 1] := v[i] * 2 + i;
end;
begin
  g[1] := 1;
  dobra(g);
end.
)", true},
        {"parametro var de um campo no heap, liberado", R"(program e4;
type reg = record n, m: integer end; pr = ^reg;
var q: pr; s: integer;
procedure soma(var k: integer; d: integer);
begin
  k := k + d * 2;
  if k > 10 then k := k - 1;
end;
begin
  new(q);
  q^.n := 4; q^.m := q^.n * 3 + 1;
  soma(q^.n, 7);
  soma(s, q^.m);
  writeln(q^.n, ' ', q^.m, ' ', s);
  dispose(q);
  soma(q^.m, 1);
end.
)", true},
        {"parametro var de um vetor no heap, indice fora numa condicao", R"(program e5;
type vet = array[1..5] of integer; pv = ^vet;
var p: pv; s, i: integer;
procedure conta(var v: vet; var t: integer);
var i: integer;
begin
  for i := 1 to 5 do v[i] := i * i - t;
  for i := 1 to 6 do if v[i] > t then t := t + v[i];
end;
begin
  new(p); s := 2;
  conta(p^, s);
end.
)", true},
    };
    // This returns a reference to the function-local static, which stays valid after the call
    // returns.
    return lista;
}

// Each case is compared whole and in slices by comparaPrograma; cases with erro true are expected
// to stop at the faulting statement with the same error, line and pc on both forms.
TEST(CaminhosAcesso, TerminamIgualANaReferencia) {
    // Nothing in this loop stops after a failing case, so a single run reports every program whose
    // end differs.
    for (const CasoCaminho& caso : casos()) {
        // The trace lasts for one iteration, so every failure raised inside comparaPrograma for
        // this case carries its name.
        SCOPED_TRACE(caso.nome);
        // The compiled code that comparaPrograma returns is not needed here and is discarded.
        comparaPrograma(caso.fonte, CAMINHO, caso.erro);
    }
}

// The same loop with its array reached each way: its condition and its
// statement are operations of steps, and the loop's 2000 passes give no
// instruction back to the reference step (each would cost it a reference
// step): a run gives about as many as the one with a local array, whose
// are the stack's first growths.
TEST(CaminhosAcesso, LacoSemQuedas) {
    // Each entry reaches the same 50-integer array a different way; the test's source is assembled
    // from these three text pieces plus fixed text, so the loops are identical in every entry and
    // only the access path differs.
    const struct {
        const char* nome;
        // It ends either with the keyword var or with a complete local declaration, so the text "
        // j, k, t: integer;" appended after it closes the var section: "procedure p(var x: vet);
        // var" becomes "procedure p(var x: vet); var j, k, t: integer;", and "procedure p; var x:
        // vet;" becomes "procedure p; var x: vet; j, k, t: integer;".
        const char* cabecalho;  // the procedure's heading and its locals' var
        // The expression for element j, pasted three times: once in the filling loop, once in the
        // condition and once in the sum.
        const char* elemento;
        // The main program's only statement; entries that pass a pointer or a heap array first
        // allocate it with new so that p receives a live block.
        const char* chamada;
    } formas[] = {
        {"local", "procedure p; var x: vet;", "x[j]", "p"},
        {"parametro var", "procedure p(var x: vet); var", "x[j]", "p(g)"},
        {"ponteiro", "procedure p(x: pv); var", "x^[j]", "new(q); p(q)"},
        {"campo de registro", "procedure p; var r: reg;", "r.a[j]", "p"},
        {"registro por var", "procedure p(var r: reg); var", "r.a[j]", "p(gr)"},
        // A var parameter's array or record in the heap: not the static path's.
        {"vetor no heap por var", "procedure p(var x: vet); var", "x[j]", "new(q); p(q^)"},
        {"registro no heap por var", "procedure p(var r: reg); var", "r.a[j]", "new(qr); p(qr^)"},
        {"campo de ponteiro", "procedure p(r: pr); var", "r^.a[j]", "new(qr); p(qr)"},
        {"vetor de registros por var", "procedure p(var w: regs); var", "w[j].n", "p(gw)"},
        {"with", "procedure p(var r: reg); var", "a[j]", "p(gr)"},
        // The loop entered again from the same frame for another array.
        {"parametro var de dois vetores", "procedure p(var x: vet); var", "x[j]", "p(g); p(gw[2].a)"},
    };
    // Filled from the first entry, "local", which therefore has to stay first in formas; every
    // later entry's count is bounded by this one.
    uint64_t quedasLocal = 0;
    // The loop takes each entry by reference, because the baseline entry is found by comparing
    // addresses, not contents.
    for (const auto& forma : formas) {
        SCOPED_TRACE(forma.nome);
        // Converted to std::string so that the comparison on the next line compares text rather
        // than pointers.
        const std::string elemento = forma.elemento;
        // Only the "with" entry uses the bare "a[j]", and for it both inner loops get the prefix
        // "with r do ", so that a[j] resolves to r.a[j] through the with.
        const std::string com = elemento == "a[j]" ? "with r do " : "";
        // Element j is set to j mod 17. Across 1..50 the values 9..16 each occur three times (j in
        // 9..16, 26..33 and 43..50), so one pass adds 3 × 100 = 300 and the 40 passes print 12000.
        const std::string fonte = std::string("program c;\n"
            "type vet = array[1..50] of integer; pv = ^vet;\n"
            "  reg = record n: integer; a: vet end; pr = ^reg; regs = array[1..50] of reg;\n"
            "var g: vet; q: pv; gr: reg; qr: pr; gw: regs;\n") +
            forma.cabecalho + " j, k, t: integer;\nbegin\n"
            "  " + com + "for j := 1 to 50 do " + elemento + " := j mod 17;\n"
            "  for k := 1 to 40 do\n"
            "    " + com + "for j := 1 to 50 do\n"
            "      if " + elemento + " > 8 then t := t + " + elemento + ";\n"
            "  writeln(t);\nend;\nbegin\n  " + forma.chamada + ";\nend.\n";
        // An empty result means compilation failed; the assertion stops this entry and prints the
        // assembled source.
        const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
        ASSERT_FALSE(codigo.empty()) << fonte;
        // The same compiled words run on both forms with the same empty last argument, so any
        // difference between the two runs comes from the execution form alone.
        const ResultadoRun referencia = roda(codigo, CAMINHO, FormaExecucao::REFERENCIA, {});
        // This run's quedas count is the one checked against the baseline below.
        const ResultadoRun rapida = roda(codigo, CAMINHO, FormaExecucao::RAPIDA, {});
        // The fast run's result is checked against the reference run's by comparaRuns before the
        // fast-form specific checks.
        comparaRuns(rapida, referencia);
        // The value 12000 comes from the sum traced above; writeln's line in this output ends with
        // a carriage return and a line feed.
        const std::string linha = "12000\r\n";
        // Two lines are accepted because the last entry calls p twice ("p(g); p(gw[2].a)"), and
        // each call prints 12000 once, since the fill loop resets the array and the counted sum is
        // the same.
        EXPECT_TRUE(rapida.saida == linha || rapida.saida == linha + linha) << rapida.saida;
        // The address comparison picks out the "local" entry without depending on its name.
        if (&forma == &formas[0]) {
            // The local array's, in its own operations.
            quedasLocal = rapida.quedas;
            // The baseline entry skips the bound and operation checks below, which are measured
            // against it.
            continue;
        }
        // A slack of 3 is allowed over the local array's count; for example, a baseline of 7 lets
        // another form reach 10 and fails it at 11, so a loop body that fell back on every pass,
        // which for 2000 passes would add far more, is caught.
        EXPECT_LE(rapida.quedas, quedasLocal + 3);
        // The fast translation of the program must contain at least one operation of each of these
        // two types; operacoesDoTipo counts them in the code compiled from the assembled source.
        EXPECT_GT(operacoesDoTipo(codigo, TipoOperacao::DESVIO_INTEIRO), 0);
        // Together with the bound above, this shows the loop ran as fast-form operations instead
        // of handing its instructions to the reference step.
        EXPECT_GT(operacoesDoTipo(codigo, TipoOperacao::EXPRESSAO_INTEIRA), 0);
    }
}

}  // namespace
}  // namespace tabulix::teste
