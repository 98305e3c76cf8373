// Array elements reached through INDEX and CALCPOSVET on the stack (two and
// more dimensions, an index computed by an expression, elements of several
// words, arrays on the heap) and the copies of a short-circuit condition
// (CLONE): run on the fast form they must end as on the reference step, with
// the same error, line and words left above the stack, and they must not be
// handed to the reference step when they can run.
#include "unit/rapida/ComparacaoFormas.h"

#include "comum/ConjuntoInstrucoes.h"
#include "vm/TraducaoRapida.h"
#include "vm/TraducaoRapidaInteiros.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/indices-vetores.pas";

struct CasoIndice {
    const char* nome;
    const char* fonte;
    bool erro;  // the run ends with a run-time error
};

const std::vector<CasoIndice>& casos() {
    static const std::vector<CasoIndice> lista = {
        {"matriz", R"(program m;
const N = 6;
var a, b: array[1..N, 1..N] of integer; i, j, k, s: integer;
begin
  for i := 1 to N do for j := 1 to N do begin a[i, j] := i * 3 - j; b[j, i] := (i + j) mod 4; end;
  s := 0;
  for i := 1 to N do for j := 1 to N do for k := 1 to N do s := s + a[i, k] * b[k, j];
  writeln(s, ' ', a[N, 1], ' ', b[2, N]);
end.
)", false},
        {"tres dimensoes e limites negativos", R"(program t;
var c: array[-2..1, 0..2, 'a'..'c'] of integer; i, j, s: integer; l: char;
begin
  for i := -2 to 1 do for j := 0 to 2 do for l := 'a' to 'c' do c[i, j, l] := i * 100 + j * 10 + ord(l);
  s := 0;
  for i := -2 to 1 do for j := 0 to 2 do s := s + c[i, j, 'b'] - c[i, 2 - j, 'a'];
  writeln(s, ' ', c[-2, 0, 'a'], ' ', c[1, 2, 'c']);
end.
)", false},
        {"indice por expressao", R"(program e;
var v: array[0..20] of integer; m: array[1..4, 1..5] of integer; i, j: integer;
begin
  for i := 0 to 20 do v[i * 1] := i * i;
  for i := 1 to 4 do for j := 1 to 5 do m[i, j] := v[i * j];
  writeln(v[(3 + 4) * 2], ' ', m[2 * 2, 5], ' ', m[4, 20 div 4]);
end.
)", false},
        {"elementos de varias palavras", R"(program r;
type ponto = record x, y: integer; end;
var p: array[1..3, 1..3] of ponto; q: array[1..3, 1..2] of real; i, j: integer;
begin
  for i := 1 to 3 do for j := 1 to 3 do begin p[i, j].x := i; p[i, j].y := j * 10; end;
  for i := 1 to 3 do for j := 1 to 2 do q[i, j] := i / j;
  writeln(p[2, 3].x + p[3, 2].y, ' ', q[3, 2]:0:2);
end.
)", false},
        {"vetor no heap", R"(program h;
type tm = array[1..3, 1..4] of integer; pm = ^tm;
var p: pm; i, j, s: integer;
begin
  new(p);
  for i := 1 to 3 do for j := 1 to 4 do p^[i, j] := i * j;
  s := 0;
  for i := 1 to 3 do for j := 1 to 4 do s := s + p^[i, j];
  writeln(s, ' ', p^[3, 4]);
  dispose(p);
end.
)", false},
        {"matriz de fora do subprograma", R"(program p;
var g: array[0..4, 1..3] of integer; t: integer;
procedure enche(k: integer);
var i, j: integer;
  procedure soma;
  var i2: integer;
  begin
    for i2 := 0 to 4 do t := t + g[i2, j] * k;
  end;
begin
  for i := 0 to 4 do for j := 1 to 3 do g[i, j] := i + j * k;
  for j := 1 to 3 do soma;
  t := t + g[k, k];
end;
begin
  t := 0;
  enche(1);
  enche(3);
  enche(5);
  writeln(t);
end.
)", true},
        {"ponteiro nil", R"(program n;
type tm = array[1..3, 1..4] of integer; pm = ^tm;
var p: pm; s: integer;
begin
  s := 1;
  p := nil;
  s := s + p^[2, 2];
  writeln(s);
end.
)", true},
        {"primeiro indice fora", R"(program f;
var a: array[1..3, 1..4] of integer; i, s: integer;
begin
  s := 0;
  for i := 1 to 4 do s := s + a[i, 2];
  writeln(s);
end.
)", true},
        {"segundo indice fora", R"(program g;
var a: array[1..3, 1..4] of integer; i: integer;
begin
  for i := 4 downto 0 do a[2, i] := i;
  writeln(a[2, 1]);
end.
)", true},
        {"indice calculado fora", R"(program c;
var v: array[1..10] of integer; i: integer;
begin
  for i := 1 to 6 do v[i * 2] := i;
  writeln(v[4]);
end.
)", true},
        {"condicoes em curto-circuito", R"(program cc;
var v: array[1..8] of integer; i, j, x, n: integer;
begin
  for i := 1 to 8 do v[i] := (i * 5) mod 8;
  n := 0;
  for i := 2 to 8 do
  begin
    x := v[i];
    j := i - 1;
    while (j >= 1) and (v[j] > x) do begin v[j + 1] := v[j]; j := j - 1; n := n + 1; end;
    v[j + 1] := x;
    if (x = 0) or (v[i] < 3) or (n > 100) then n := n + 10;
  end;
  writeln(n, ' ', v[1], v[4], v[8]);
end.
)", false},
    };
    return lista;
}

// An index read from another array's element, x[h[j]], in statements: one
// step for the two elements (and the operator that takes the value).
const std::string INDICE_ELEMENTO = R"(program ie;
var x, h, w: array[1..9] of integer; j, t, y: integer;
procedure dentro(k: integer);
var j: integer;
begin
  for j := 1 to 9 do t := t - x[h[j]] * k;
  y := x[h[k]];
end;
begin
  for j := 1 to 9 do begin x[j] := j * j - 7; h[j] := (j * 4) mod 9 + 1; end;
  t := 0;
  for j := 1 to 9 do t := t + x[h[j]];
  for j := 1 to 9 do w[j] := x[h[j]] div 2 + t;
  y := x[h[3]];
  dentro(2);
  writeln(t, ' ', y, ' ', w[1], ' ', w[9]);
)";

TEST(IndicesVetores, IndiceQueEElemento) {
    const struct {
        const char* nome;
        std::string fonte;
        bool erro;
    } casos[] = {
        {"dentro das faixas", INDICE_ELEMENTO + "end.\n", false},
        {"o elemento fora da faixa do outro vetor", INDICE_ELEMENTO + "  h[4] := 10;\n  t := t + x[h[j - 5]];\nend.\n", true},
        {"o indice fora da faixa do vetor lido", INDICE_ELEMENTO + "  j := 0;\n  t := t + x[h[j]];\nend.\n", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        comparaPrograma(caso.fonte, CAMINHO, caso.erro);
    }
    const std::vector<int32_t> codigo = compila(casos[0].fonte, CAMINHO);
    ASSERT_FALSE(codigo.empty());
    const TraducaoRapida traducao(codigo);
    int carregas = 0, operas = 0;
    for (const PassoInteiro& passo : traducao.getPassosInteiros()) {
        carregas += passo.tipo == TipoPassoInteiro::CARREGA_INDIRETO ? 1 : 0;
        operas += passo.tipo >= passoOperaInteiro(FormaPassoInteiro::INDIRETO, OperadorRapido::ADD) &&
                  passo.tipo <= passoOperaInteiro(FormaPassoInteiro::INDIRETO, OperadorRapido::BIGEQUAL);
    }
    // Loaded: the two y := x[h[..]], x[h[j]] * k and x[h[j]] div 2; t + x[h[j]] adds it at once.
    EXPECT_EQ(carregas, 4);
    EXPECT_GE(operas, 1);
}

TEST(IndicesVetores, TerminamIgualANaReferencia) {
    for (const CasoIndice& caso : casos()) {
        SCOPED_TRACE(caso.nome);
        comparaPrograma(caso.fonte, CAMINHO, caso.erro);
    }
}

// Each INDEX, CALCPOSVET and CLONE starts an operation of the fast form of
// its own (or lies inside one): none is left to the reference step.
TEST(IndicesVetores, NenhumFicaParaAReferencia) {
    using enum CodigoInstrucao;
    for (const CasoIndice& caso : casos()) {
        SCOPED_TRACE(caso.nome);
        const std::vector<int32_t> codigo = compila(caso.fonte, CAMINHO);
        ASSERT_FALSE(codigo.empty());
        const TraducaoRapida traducao(codigo);
        int vistas = 0;
        for (const OperacaoRapida& op : traducao.getOperacoes()) {
            if (static_cast<size_t>(op.pc) >= codigo.size()) continue;
            const int32_t instrucao = codigo[static_cast<size_t>(op.pc)];
            if (instrucao != paraPalavra(INDEX) && instrucao != paraPalavra(CALCPOSVET) &&
                instrucao != paraPalavra(CLONE))
                continue;
            ++vistas;
            EXPECT_NE(op.tipo, TipoOperacao::REFERENCIA) << "pc " << op.pc;
        }
        EXPECT_GT(vistas, 0);
    }
}

}  // namespace
}  // namespace tabulix::teste
