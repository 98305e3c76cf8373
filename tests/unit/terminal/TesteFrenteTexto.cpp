// The plain text mode over pipes: text only with LF line ends, buffered
// output, input line by line (UTF-8, CR LF), dropping only the rest of a
// line partly read, the last line without its line feed, and the end of
// input ending a read as an interruption.
#include "vm/EstadoExecucao.h"
#include "terminal/FrenteTexto.h"
#include "vm/console/InstrucoesConsole.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <string>

namespace tabulix {
namespace {

class Tubo {
public:
    Tubo() {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe");
        leitura = fds[0];
        escrita = fds[1];
    }
    ~Tubo() {
        fecharLeitura();
        fecharEscrita();
    }
    void fecharLeitura() {
        if (leitura >= 0) close(leitura);
        leitura = -1;
    }
    void fecharEscrita() {
        if (escrita >= 0) close(escrita);
        escrita = -1;
    }
    void escrever(std::string_view texto) {
        ASSERT_EQ(write(escrita, texto.data(), texto.size()), static_cast<ssize_t>(texto.size()));
    }
    // Everything waiting in the pipe, without waiting for more.
    std::string lerDisponivel() {
        fcntl(leitura, F_SETFL, O_NONBLOCK);
        std::string texto;
        char bloco[4096];
        ssize_t lidos;
        while ((lidos = read(leitura, bloco, sizeof bloco)) > 0) texto.append(bloco, static_cast<size_t>(lidos));
        return texto;
    }

    int leitura;
    int escrita;
};

class FrenteTextoTeste : public ::testing::Test {
protected:
    void TearDown() override { execucao.pedidoInterrupcao.store(false); }

    // A console over pipes whose input is `texto` and then its end.
    void entradaCompleta(std::string_view texto) {
        entrada.escrever(texto);
        entrada.fecharEscrita();
    }

    Tubo entrada;
    Tubo saida;
    FrenteTexto frente{entrada.leitura, saida.escrita};
    Console console{frente};
};

TEST_F(FrenteTextoTeste, SaidaEhSoOTextoComFimDeLinhaLF) {
    console.textColor(12);
    console.clrScr();
    console.gotoxy(10, 3);
    escreverStringConsole(console, "a\x87\xdb");  // ç and a full block in code page 850
    escreverFimLinhaConsole(console);
    escreverStringConsole(console, "b\rc");
    escreverFimLinhaConsole(console);
    console.descarregar();
    EXPECT_EQ(saida.lerDisponivel(), "aç█\nb\rc\n");
    escreverStringConsole(console, "fim\r");
    console.descarregar();
    EXPECT_EQ(saida.lerDisponivel(), "fim");  // a carriage return waits for what follows it
}

TEST_F(FrenteTextoTeste, ControlesNaoChegamCrusAUmTerminal) {
    escreverStringConsole(console, "\x1b[2J\x07");
    console.descarregar();
    EXPECT_EQ(saida.lerDisponivel(), "\x1b[2J\x07");  // a pipe gets the program's bytes

    int mestre;
    int escravo;
    ASSERT_EQ(openpty(&mestre, &escravo, nullptr, nullptr, nullptr), 0);
    {
        FrenteTexto paraTerminal(entrada.leitura, escravo);
        Console outro(paraTerminal);
        escreverStringConsole(outro, "\x1b[2J\x07\x01");
    }
    fcntl(mestre, F_SETFL, O_NONBLOCK);
    char bloco[64];
    const ssize_t lidos = read(mestre, bloco, sizeof bloco);
    EXPECT_EQ(std::string(bloco, static_cast<size_t>(std::max<ssize_t>(lidos, 0))), "←[2J\x07☺");
    close(escravo);
    close(mestre);
}

TEST_F(FrenteTextoTeste, SaidaFicaNoBufferAteDescarregar) {
    escreverStringConsole(console, "abc");
    EXPECT_EQ(saida.lerDisponivel(), "");
    console.descarregar();
    EXPECT_EQ(saida.lerDisponivel(), "abc");
    // A pending wait for input shows the output first.
    escreverStringConsole(console, "Nome: ");
    entradaCompleta("ana\n");
    EXPECT_EQ(lerLinhaConsole(console, 255).texto, "ana");
    EXPECT_EQ(saida.lerDisponivel(), "Nome: ");
}

TEST_F(FrenteTextoTeste, LeituraDeLinhasSemEco) {
    entradaCompleta("12 x\r\n7\nação\n\xe7" "a\nultima");
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 12);
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::CARACTERE).inteiro, ' ');
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::CARACTERE).inteiro, 'x');
    // CR LF is one line end, which a character read skips.
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::CARACTERE).inteiro, '7');
    console.descartarEntradaPendente();
    EXPECT_EQ(lerLinhaConsole(console, 255).texto, "a\x87\xc6o");  // UTF-8 to 850
    EXPECT_EQ(lerLinhaConsole(console, 255).texto, "\x87" "a");     // not UTF-8: taken as 1252
    EXPECT_EQ(lerLinhaConsole(console, 255).texto, "ultima");      // the last line lacks its LF
    console.descarregar();
    EXPECT_EQ(saida.lerDisponivel(), "");  // no echo
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).situacao, SituacaoLeitura::FIM_ENTRADA);
    EXPECT_FALSE(interrupcaoPedida());  // the end of the input is no interruption
}

TEST_F(FrenteTextoTeste, DescartarSoDescartaORestoDeUmaLinhaJaComecada) {
    entradaCompleta("5\n12 34\n56\n");
    console.descartarEntradaPendente();  // the start of a run: nothing read yet, nothing dropped
    console.limparTeclado();
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 5);
    console.descartarEntradaPendente();  // only the line end of "5" goes
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 12);
    console.limparTeclado();
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 56);
}

TEST_F(FrenteTextoTeste, LinhaLongaChegaEmPedacosEEhDescartadaInteira) {
    entradaCompleta(std::string(10000, 'x') + "\n5\n");
    EXPECT_EQ(lerLinhaConsole(console, 255).texto, std::string(254, 'x'));
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 5);
}

TEST_F(FrenteTextoTeste, TeclasSaoOsCaracteresDasLinhas) {
    entradaCompleta("ab\n");
    EXPECT_TRUE(console.keyPressed());
    EXPECT_EQ(console.readKey()->caractere, 'a');
    EXPECT_EQ(console.readKey()->caractere, 'b');
    EXPECT_EQ(console.readKey()->caractere, 13);  // the line end is Enter
    EXPECT_TRUE(console.keyPressed());            // at the end of input, so a polling program goes on
    EXPECT_EQ(console.readKey()->caractere, 13);  // and then reads Enter
    EXPECT_FALSE(interrupcaoPedida());
}

// A bare readln takes the rest of the line through its end, whatever it
// holds; at the end of the input it returns as if Enter were pressed.
TEST_F(FrenteTextoTeste, ReadlnSemArgumentosConsomeALinhaInteira) {
    entradaCompleta("xyz\n5\n");
    uint8_t pendente = 0;
    EXPECT_TRUE(lerTeclaConsole(console, pendente, usoTecla::DESCARTAR));
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 5);
    EXPECT_TRUE(lerTeclaConsole(console, pendente, usoTecla::DESCARTAR));  // the line end of "5"
    EXPECT_TRUE(lerTeclaConsole(console, pendente, usoTecla::DESCARTAR));  // the end of the input
    EXPECT_FALSE(interrupcaoPedida());
}

// A readKey statement drops one key, a character of the line; at the end of
// the input it returns as if Enter were pressed, every time.
TEST_F(FrenteTextoTeste, ReadKeyComoComandoTomaUmaTecla) {
    entradaCompleta("abc\n");
    uint8_t pendente = 0;
    EXPECT_EQ(lerTeclaConsole(console, pendente, usoTecla::DESCARTAR_TECLA), uint8_t{'a'});
    EXPECT_EQ(lerTeclaConsole(console, pendente, usoTecla::EMPILHAR), uint8_t{'b'});
    EXPECT_EQ(lerTeclaConsole(console, pendente, usoTecla::DESCARTAR_TECLA), uint8_t{'c'});
    for (int vez = 0; vez < 3; ++vez)  // the line end, then the end of the input
        EXPECT_EQ(lerTeclaConsole(console, pendente, usoTecla::DESCARTAR_TECLA), uint8_t{13});
    EXPECT_FALSE(interrupcaoPedida());
}

TEST_F(FrenteTextoTeste, TabulacaoSaiComoSeuByte) {
    escreverStringConsole(console, "a\tb\t\tc");
    console.descarregar();
    EXPECT_EQ(saida.lerDisponivel(), "a\tb\t\tc");
    EXPECT_EQ(console.whereX(), 26);  // the screen still moves to the stops
}

TEST_F(FrenteTextoTeste, PedidoDeInterrupcaoEncerraUmaEsperaPorEntrada) {
    pedeInterrupcao();
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).situacao, SituacaoLeitura::INTERROMPIDA);
    EXPECT_FALSE(console.esperar(60000));
    EXPECT_FALSE(console.keyPressed());
}

}  // namespace
}  // namespace tabulix
