// The console at the start and end of a run: a run from the IDE starts on a
// cleared screen in light green on black with the whole screen as its window
// and, when it did not fail, ends with the banner on the last visible row;
// every run drops the keys typed ahead and what was left of a line.
#include "apoio/MontadorTeste.h"
#include "comum/VersaoSistema.h"
#include "vm/EstadoExecucao.h"
#include "vm/Interpretador.h"
#include "vm/console/Console.h"
#include "vm/console/FrenteMemoria.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

class ExecucaoConsoleTeste : public ::testing::Test {
protected:
    void TearDown() override {
        execucao.consoleIDE.store(false);
        execucao.pedidoInterrupcao.store(false);
        execucao.erroExecucao.store(false);
        execucao.mensagemErroExecucao.clear();
    }

    void executar(std::string_view corpo) {
        const std::string codigo = "PROGRAM 0 4000 inicio\ninicio:\n" + std::string(corpo) + "\nENDPROG\n";
        Interpretador maquina(MontadorTeste().montar(codigo), "/tmp/programa.pas");
        maquina.defineConsole(console);
        maquina.executa();
    }

    FrenteMemoria frente;
    Console console{frente};
};

TEST_F(ExecucaoConsoleTeste, ExecucaoDaIDEComecaLimpaETerminaComAFaixa) {
    console.escreverConsole("antes");
    console.window(5, 5, 20, 10);
    console.textColor(4);
    execucao.consoleIDE.store(true);
    executar("");
    TelaConsole& tela = console.getTela();
    EXPECT_EQ(tela.textoLinha(0), "");
    EXPECT_EQ(tela.celula(0, 0).atributo, 0x0A);
    EXPECT_TRUE(console.getJanelaTelaInteira());
    EXPECT_EQ(tela.textoLinha(24), " \xdb\xdb\xdb Tabulix " + std::string(VERSAO_TABULIX));
    EXPECT_EQ(tela.celula(1, 24).atributo, 0x0A);
}

// The banner goes to the last row the console shows, wherever output has
// scrolled the visible window.
TEST_F(ExecucaoConsoleTeste, AFaixaVaiParaAUltimaLinhaVisivel) {
    execucao.consoleIDE.store(true);
    std::string corpo;
    for (int i = 0; i < 40; ++i) corpo += "WRITE 5\n";
    executar(corpo);
    ASSERT_FALSE(Interpretador::getErro()) << Interpretador::getMensagemErro();
    TelaConsole& tela = console.getTela();
    const int32_t ultimaVisivel = console.linhasTelaConsole() - 1;
    EXPECT_GT(ultimaVisivel, 24);
    EXPECT_EQ(tela.textoLinha(ultimaVisivel), " \xdb\xdb\xdb Tabulix " + std::string(VERSAO_TABULIX));
    EXPECT_EQ(tela.textoLinha(24), "");
}

TEST_F(ExecucaoConsoleTeste, ExecucaoComErroNaoEscreveAFaixa) {
    execucao.consoleIDE.store(true);
    executar("CONST 1\nCONST 0\nDIV");
    EXPECT_TRUE(Interpretador::getErro());
    EXPECT_EQ(console.getTela().textoLinha(24), "");
}

TEST_F(ExecucaoConsoleTeste, ExecucaoForaDaIDENaoMexeNaTela) {
    console.escreverConsole("antes");
    executar("");
    EXPECT_EQ(console.getTela().textoLinha(0), "antes");
    EXPECT_EQ(console.getTela().textoLinha(24), "");
}

// ENDPROG drops what is left of the line being read; the next line stays.
TEST_F(ExecucaoConsoleTeste, FimDoProgramaDescartaORestoDaLinhaLida) {
    frente.digitar("12 34\r56\r");
    executar("VAR 0 3\nREAD 1");
    ASSERT_FALSE(Interpretador::getErro()) << Interpretador::getMensagemErro();
    uint8_t byte = 0;
    ASSERT_TRUE(console.espiarEntrada(byte));
    EXPECT_EQ(byte, '5');
}

TEST_F(ExecucaoConsoleTeste, TeclasAntecipadasSaoDescartadasMasORoteiroNao) {
    frente.digitar("xy");
    console.keyPressed();  // x is now waiting in the console's queue
    executar("");
    const auto tecla = console.readKey();
    ASSERT_TRUE(tecla);
    EXPECT_EQ(tecla->caractere, 'y');
}

}  // namespace
}  // namespace tabulix
