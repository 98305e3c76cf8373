// The run lifecycle: start and end of a run on the console, the end
// instructions, stepping one instruction, the user's interrupt and the
// graphics window's break request.
#include "MaquinaTeste.h"

#include "vm/ConsoleMaquina.h"
#include "vm/GraficosMaquina.h"

#include <string>
#include <thread>
#include <vector>

namespace tabulix::teste {
namespace {

// Records every console call as text.
class ConsoleGravador final : public ConsoleMaquina {
public:
    std::vector<std::string> chamadas;

    void descartarEntradaPendente() override { chamadas.push_back("descartarEntradaPendente"); }
    void limparTeclado() override { chamadas.push_back("limparTeclado"); }
    void textColor(int32_t cor) override { chamadas.push_back("textColor " + std::to_string(cor)); }
    void textBackGround(int32_t cor) override { chamadas.push_back("textBackGround " + std::to_string(cor)); }
    void window(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
        chamadas.push_back("window " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                           std::to_string(y2));
    }
    void clrScr() override { chamadas.push_back("clrScr"); }
    void gotoxy(int32_t x, int32_t y) override { chamadas.push_back("gotoxy " + std::to_string(x) + " " + std::to_string(y)); }
    void clrEol() override { chamadas.push_back("clrEol"); }
    int32_t linhasTelaConsole() override { return 30; }
    void escreverConsole(std::string_view texto) override { chamadas.push_back("escreverConsole " + std::string(texto)); }
};

class GraficosFalsos final : public GraficosMaquina {
public:
    bool pedirInterrupcao = false;
    int fechamentos = 0;

    bool pedidoInterrupcao() override { return std::exchange(pedirInterrupcao, false); }
    void fechaGraficoSeAberto() override { ++fechamentos; }
};

const std::string FAIXA = "\xDB\xDB\xDB Tabulix 6.0.3.1";

TEST(CicloExecucao, ExecucaoDaIdeLimpaAConsoleNoInicioEEscreveAFaixaNoFim) {
    MaquinaTeste maquina;
    ConsoleGravador console;
    maquina.prepara(programa(0, "LINHA 1"));
    maquina->defineConsole(console);
    consoleIDE.store(true);
    maquina->executa();
    const std::vector<std::string> esperado = {
        "descartarEntradaPendente", "limparTeclado", "textColor 10", "textBackGround 0", "window -1 -1 -1 -1", "clrScr",
        // ENDPROG
        "descartarEntradaPendente",
        // finaliza: the banner on the last row the console shows
        "window -1 -1 -1 -1", "textColor 10", "textBackGround 0", "gotoxy 2 30", "clrEol", "escreverConsole " + FAIXA,
        "limparTeclado",
    };
    EXPECT_EQ(console.chamadas, esperado);
}

TEST(CicloExecucao, ExecucaoDaIdeComErroNaoEscreveAFaixa) {
    MaquinaTeste maquina;
    ConsoleGravador console;
    maquina.prepara(programa(0, "CONST 1; CONST 0; DIV"));
    maquina->defineConsole(console);
    consoleIDE.store(true);
    maquina->executa();
    ASSERT_TRUE(Interpretador::getErro());
    ASSERT_FALSE(console.chamadas.empty());
    EXPECT_EQ(console.chamadas.back(), "limparTeclado");
    for (const std::string& chamada : console.chamadas) EXPECT_NE(chamada, "escreverConsole " + FAIXA);
}

TEST(CicloExecucao, ExecucaoForaDaIdeSoDescartaAEntrada) {
    MaquinaTeste maquina;
    ConsoleGravador console;
    maquina.prepara(programa(0, "LINHA 1"));
    maquina->defineConsole(console);
    maquina->executa();
    const std::vector<std::string> esperado = {"descartarEntradaPendente", "limparTeclado", "descartarEntradaPendente",
                                               "limparTeclado"};
    EXPECT_EQ(console.chamadas, esperado);
}

TEST(CicloExecucao, HaltParaNaPropriaInstrucaoEEndprogUmaPalavraDepois) {
    MaquinaTeste maquina;
    maquina.executa("PROGRAM 0 4000 inicio\ninicio: fim: HALT\nENDPROG\n");
    EXPECT_FALSE(Interpretador::getErro());
    EXPECT_FALSE(estadoExecucao.load());
    EXPECT_EQ(maquina->getPc(), maquina.endereco("fim"));

    maquina.executa("PROGRAM 0 4000 inicio\ninicio: fim: ENDPROG\n");
    EXPECT_FALSE(Interpretador::getErro());
    EXPECT_EQ(maquina->getPc(), maquina.endereco("fim") + 1);
}

TEST(CicloExecucao, ExecutaInstrucaoExecutaUmaInstrucaoPorVez) {
    MaquinaTeste maquina;
    maquina.prepara(programa(1, "LINHA 5; VAR 0 3; CONST 9; ASSIGN 1"));
    maquina->inicia();
    const int32_t base = maquina->getTamanhoCodigo();
    maquina->executaInstrucao();  // PROGRAM
    EXPECT_EQ(maquina->getPc(), 4);
    EXPECT_EQ(maquina->getSp(), base + 4);
    maquina->executaInstrucao();  // LINHA
    EXPECT_EQ(maquina->getLinhaAtual(), 5);
    EXPECT_EQ(maquina->getPc(), 6);
    while (estadoExecucao.load()) maquina->executaInstrucao();
    EXPECT_FALSE(Interpretador::getErro());
    EXPECT_EQ(maquina.global(0), 9);
}

TEST(CicloExecucao, ErroNumPassoSobeComoExecaoInterpretador) {
    MaquinaTeste maquina;
    maquina.prepara("CONST 1; CONST 0; DIV");
    maquina->inicia();
    maquina->executaInstrucao();
    maquina->executaInstrucao();
    EXPECT_THROW(maquina->executaInstrucao(), ExecaoInterpretador);
    EXPECT_TRUE(Interpretador::getErro());
    EXPECT_FALSE(estadoExecucao.load());
}

TEST(CicloExecucao, InterrupcaoDeOutraThreadParaUmLacoSemFim) {
    MaquinaTeste maquina;
    maquina.prepara(programa(0, "laco: GOTO laco"));
    std::thread execucao([&] { maquina->executa(); });
    // Ask only once the run is going: starting a run clears earlier requests.
    while (!estadoExecucao.load()) std::this_thread::yield();
    Interpretador::interrompe();
    execucao.join();
    EXPECT_TRUE(Interpretador::getErro());
    EXPECT_FALSE(estadoExecucao.load());
    EXPECT_EQ(MaquinaTeste::mensagem(), " => A execução do programa foi interrompida pelo usuário!");
}

TEST(CicloExecucao, InterrupcaoPendenteParaAntesDeExecutarOPasso) {
    MaquinaTeste maquina;
    maquina.prepara(programa(0, "LINHA 1"));
    maquina->inicia();
    Interpretador::interrompe();
    maquina->executaInstrucao();
    EXPECT_EQ(maquina->getPc(), 0);
    EXPECT_TRUE(Interpretador::getErro());
    EXPECT_FALSE(estadoExecucao.load());
    EXPECT_EQ(MaquinaTeste::mensagem(), " => A execução do programa foi interrompida pelo usuário!");
}

TEST(CicloExecucao, PedidoDaJanelaGraficaInterrompeEFechaAJanela) {
    MaquinaTeste maquina;
    GraficosFalsos graficos;
    maquina.prepara(programa(0, "LINHA 1; LINHA 2"));
    maquina->defineGraficos(graficos);
    maquina->inicia();
    modoGrafico.store(true);  // as INITGRAPH leaves it
    maquina->executaInstrucao();
    maquina->executaInstrucao();
    EXPECT_EQ(maquina->getLinhaAtual(), 1);
    graficos.pedirInterrupcao = true;
    maquina->executaInstrucao();
    EXPECT_EQ(maquina->getLinhaAtual(), 1);
    EXPECT_EQ(MaquinaTeste::mensagem(), " => A execução do programa foi interrompida pelo usuário!");
    EXPECT_EQ(graficos.fechamentos, 1);
    EXPECT_FALSE(modoGrafico.load());
}

TEST(CicloExecucao, FimDaExecucaoFechaAJanelaGraficaAberta) {
    MaquinaTeste maquina;
    GraficosFalsos graficos;
    maquina.prepara(programa(0, "LINHA 1"));
    maquina->defineGraficos(graficos);
    maquina->inicia();
    modoGrafico.store(true);
    while (estadoExecucao.load()) maquina->executaInstrucao();
    maquina->finaliza();
    EXPECT_EQ(graficos.fechamentos, 1);
    EXPECT_FALSE(modoGrafico.load());
}

}  // namespace
}  // namespace tabulix::teste
