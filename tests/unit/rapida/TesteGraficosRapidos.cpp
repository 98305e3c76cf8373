// While the graphics window is open the fast form keeps every operation it
// has without it: the loops run fused, and the window is asked for its break
// request only once every few thousand backward jumps and calls, not on each.
#include "unit/rapida/ComparacaoFormas.h"

#include "vm/GraficosMaquina.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tabulix::teste {
namespace {

// A window that counts how often it is asked for a break, and answers with
// one at the poll numbered interromperNa (never when it is 0).
class JanelaContada final : public GraficosMaquina {
public:
    int64_t sondagens = 0;
    int64_t interromperNa = 0;

    bool pedidoInterrupcao() override { return ++sondagens == interromperNa; }
    void fechaGraficoSeAberto() override {}
};

// A run of the fast form from its start, the graphics window open or not.
ResultadoRun rodaComJanela(const std::vector<int32_t>& codigo, JanelaContada& janela, bool modoGrafico) {
    return roda(codigo, "/tmp/graficos-rapidos.pas", FormaExecucao::RAPIDA, {}, [&](Interpretador& maquina) {
        maquina.defineGraficos(janela);
        execucao.modoGrafico.store(modoGrafico);  // as initGraph leaves it
        maquina.executaAteLinhaMarcada({});
    });
}

// The loops of a student's animation: a FOR of arithmetic, an array read
// with mod in nested loops and a WHILE around a call, 170,000 backward jumps
// and calls in all.
TEST(GraficosFormaRapida, ModoGraficoMantemAsOperacoesDaFormaRapida) {
    const auto codigo = compila(R"(program animacao;
var
  v: array[1..100] of integer;
  i, k, s: integer;

function f(n: integer): integer;
begin
  f := n mod 5;
end;

begin
  s := 0;
  for i := 1 to 100000 do
    s := s + i mod 7;
  for i := 1 to 100 do
    v[i] := i * 3;
  for k := 1 to 500 do
    for i := 1 to 100 do
      s := (s + v[i] mod 13) mod 100000;
  i := 0;
  while i < 20000 do
  begin
    s := s + f(i);
    i := i + 1;
  end;
  writeln(s);
end.
)",
                                "/tmp/graficos-rapidos.pas");
    ASSERT_FALSE(codigo.empty());
    JanelaContada semJanela, comJanela;
    const ResultadoRun texto = rodaComJanela(codigo, semJanela, false);
    const ResultadoRun grafico = rodaComJanela(codigo, comJanela, true);
    EXPECT_FALSE(grafico.erro) << grafico.mensagem;
    EXPECT_EQ(grafico.saida, texto.saida);
    EXPECT_EQ(grafico.memoria, texto.memoria);
    // Not one operation more hands its instruction to the reference step.
    EXPECT_EQ(grafico.quedas, texto.quedas);
    EXPECT_EQ(semJanela.sondagens, 0);
    EXPECT_GT(comJanela.sondagens, 0);
    EXPECT_LE(comJanela.sondagens, 170000 / 1000);
}

// The window's break still stops a loop that never ends, within a few polls.
TEST(GraficosFormaRapida, PedidoDaJanelaInterrompeUmLacoRapido) {
    const auto codigo = compila(R"(program semfim;
var
  s: integer;
begin
  s := 0;
  while true do
    s := s + 1;
end.
)",
                                "/tmp/graficos-rapidos.pas");
    ASSERT_FALSE(codigo.empty());
    JanelaContada janela;
    janela.interromperNa = 3;
    const ResultadoRun r = rodaComJanela(codigo, janela, true);
    EXPECT_TRUE(r.erro);
    EXPECT_EQ(r.mensagem, " => A execução do programa foi interrompida pelo usuário!");
    EXPECT_EQ(janela.sondagens, 3);
    EXPECT_FALSE(execucao.modoGrafico.load());
}

}  // namespace
}  // namespace tabulix::teste
