// The run lifecycle: the run state that starting a run resets, the end
// instructions, stepping one instruction, the user's interrupt and the
// graphics window's break request. What a run does to the console at its
// start and end is in tests/unit/console/TesteExecucaoConsole.cpp.
#include "MaquinaTeste.h"

#include "vm/GraficosMaquina.h"

#include <string>
#include <thread>
#include <vector>

namespace tabulix::teste {
namespace {

class GraficosFalsos final : public GraficosMaquina {
public:
    bool pedirInterrupcao = false;
    int fechamentos = 0;

    bool pedidoInterrupcao() override { return std::exchange(pedirInterrupcao, false); }
    void fechaGraficoSeAberto() override { ++fechamentos; }
};

// Whatever a previous run, a stopped graphics window or an early Ctrl+C left
// in the run state, a new run starts clean; only the caller's consoleIDE stays.
TEST(CicloExecucao, IniciarUmaExecucaoReiniciaOEstadoDaExecucao) {
    for (const bool comoIDE : {false, true}) {
        MaquinaTeste maquina;
        maquina.prepara(programa(1, "VAR 0 3; CONST 7; ASSIGN 1"));
        execucao.erroExecucao.store(true);
        execucao.mensagemErroExecucao = "restos da execução anterior";
        execucao.modoGrafico.store(true);
        execucao.consoleIDE.store(comoIDE);
        maquina->inicia();
        EXPECT_TRUE(execucao.estadoExecucao.load());
        EXPECT_FALSE(Interpretador::getErro());
        EXPECT_EQ(Interpretador::getMensagemErro(), "");
        EXPECT_FALSE(execucao.modoGrafico.load());
        EXPECT_EQ(execucao.consoleIDE.load(), comoIDE);
    }
}

// A Ctrl+C that arrived before the run (while compiling, or after the last
// run ended) is not the new run's: the run completes.
TEST(CicloExecucao, PedidoDeInterrupcaoAnteriorAExecucaoEDescartado) {
    MaquinaTeste maquina;
    maquina.prepara(programa(1, "VAR 0 3; CONST 7; ASSIGN 1"));
    Interpretador::interrompe();
    maquina->executa();
    EXPECT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(0), 7);
    EXPECT_FALSE(interrupcaoPedida());

    maquina.prepara(programa(0, "LINHA 1"));
    Interpretador::interrompe();
    maquina->inicia();
    maquina->executaInstrucao();
    EXPECT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina->getPc(), maquina.endereco("inicio"));
}

// A machine given no console makes its own over the null front end: the run
// lifecycle and the console instructions see that one console, which has no
// input, so a program waiting for a key goes on to read it and the run ends.
TEST(CicloExecucao, MaquinaSemConsoleNaoEsperaPorTecla) {
    MaquinaTeste maquina;
    maquina.prepara(programa(1, "VAR 0 3; laco: KEYPRESSED; DO laco; READKEY 1; ASSIGN 1"));
    maquina->inicia();
    constexpr int PASSOS_BASTANTES = 100;
    for (int passo = 0; passo < PASSOS_BASTANTES && execucao.estadoExecucao.load(); ++passo)
        maquina->executaInstrucao();
    EXPECT_FALSE(execucao.estadoExecucao.load());
}

TEST(CicloExecucao, HaltParaNaPropriaInstrucaoEEndprogUmaPalavraDepois) {
    MaquinaTeste maquina;
    maquina.executa("PROGRAM 0 4000 inicio\ninicio: fim: HALT\nENDPROG\n");
    EXPECT_FALSE(Interpretador::getErro());
    EXPECT_FALSE(execucao.estadoExecucao.load());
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
    while (execucao.estadoExecucao.load()) maquina->executaInstrucao();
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
    EXPECT_FALSE(execucao.estadoExecucao.load());
}

TEST(CicloExecucao, InterrupcaoDeOutraThreadParaUmLacoSemFim) {
    MaquinaTeste maquina;
    maquina.prepara(programa(0, "laco: GOTO laco"));
    std::thread maquinaRodando([&] { maquina->executa(); });
    // Ask only once the run is going: starting a run clears earlier requests.
    while (!execucao.estadoExecucao.load()) std::this_thread::yield();
    Interpretador::interrompe();
    maquinaRodando.join();
    EXPECT_TRUE(Interpretador::getErro());
    EXPECT_FALSE(execucao.estadoExecucao.load());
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
    EXPECT_FALSE(execucao.estadoExecucao.load());
    EXPECT_EQ(MaquinaTeste::mensagem(), " => A execução do programa foi interrompida pelo usuário!");
}

TEST(CicloExecucao, PedidoDaJanelaGraficaInterrompeEFechaAJanela) {
    MaquinaTeste maquina;
    GraficosFalsos graficos;
    maquina.prepara(programa(0, "LINHA 1; LINHA 2"));
    maquina->defineGraficos(graficos);
    maquina->inicia();
    execucao.modoGrafico.store(true);  // as INITGRAPH leaves it
    maquina->executaInstrucao();
    maquina->executaInstrucao();
    EXPECT_EQ(maquina->getLinhaAtual(), 1);
    graficos.pedirInterrupcao = true;
    maquina->executaInstrucao();
    EXPECT_EQ(maquina->getLinhaAtual(), 1);
    EXPECT_EQ(MaquinaTeste::mensagem(), " => A execução do programa foi interrompida pelo usuário!");
    EXPECT_EQ(graficos.fechamentos, 1);
    EXPECT_FALSE(execucao.modoGrafico.load());
}

TEST(CicloExecucao, FimDaExecucaoFechaAJanelaGraficaAberta) {
    MaquinaTeste maquina;
    GraficosFalsos graficos;
    maquina.prepara(programa(0, "LINHA 1"));
    maquina->defineGraficos(graficos);
    maquina->inicia();
    execucao.modoGrafico.store(true);
    while (execucao.estadoExecucao.load()) maquina->executaInstrucao();
    maquina->finaliza();
    EXPECT_EQ(graficos.fechamentos, 1);
    EXPECT_FALSE(execucao.modoGrafico.load());
}

}  // namespace
}  // namespace tabulix::teste
