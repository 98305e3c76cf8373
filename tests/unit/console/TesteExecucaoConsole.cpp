// The console at the start and end of a run: a run from the IDE starts on a
// cleared screen in light green on black with the whole screen as its window
// and, when it did not fail, ends with the banner on the last visible row;
// every run drops the keys typed ahead and what was left of a line.
#include "apoio/MontadorTeste.h"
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
        consoleIDE.store(false);
        pedidoInterrupcao.store(false);
        erroExecucao.store(false);
        mensagemErroExecucao.clear();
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
    consoleIDE.store(true);
    executar("");
    TelaConsole& tela = console.getTela();
    EXPECT_EQ(tela.textoLinha(0), "");
    EXPECT_EQ(tela.celula(0, 0).atributo, 0x0A);
    EXPECT_TRUE(console.getJanelaTelaInteira());
    EXPECT_EQ(tela.textoLinha(24), " \xdb\xdb\xdb Tabulix 6.0.3.1");
    EXPECT_EQ(tela.celula(1, 24).atributo, 0x0A);
}

TEST_F(ExecucaoConsoleTeste, ExecucaoComErroNaoEscreveAFaixa) {
    consoleIDE.store(true);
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
