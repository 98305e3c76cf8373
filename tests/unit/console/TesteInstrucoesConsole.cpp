// The console instructions' reads and writes: formatted reads on the
// standard input stream with their errors, typed lines with echo and
// Backspace, READKEY's two codes, a bare readln typed as on plain input, and
// every kind of write with and without a field width.
#include "comum/PaginasCodigo.h"
#include "vm/EstadoExecucao.h"
#include "vm/console/FrenteMemoria.h"
#include "vm/console/InstrucoesConsole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tabulix {
namespace {

// The values a program's reads give, blank-separated. `leituras` has a letter
// per statement: i, c, b, r read(x) of an integer, char, boolean or real; n
// readln(x) of an integer; t read(s); s readln(s); L a bare readln. A read that gets no
// value ends the text with its error, or <fim> at the end of the input.
std::string valoresLidos(Console& console, std::string_view leituras) {
    std::string lidos;
    uint8_t pendente = 0;
    for (const char leitura : leituras) {
        if (leitura == 'L') {
            if (!lerTeclaConsole(console, pendente, usoTecla::DESCARTAR)) return lidos + " <interrompida>";
            continue;
        }
        std::string valor;
        if (leitura == 's' || leitura == 't') {
            LeituraLinha lida = lerLinhaConsole(
                console, 255, leitura == 't' ? fimLinhaLeitura::MANTER : fimLinhaLeitura::TERMINAR);
            if (lida.situacao != SituacaoLeitura::LIDA) return lidos + " <fim>";
            valor = std::move(lida.texto);
        } else {
            const int32_t tipo = leitura == 'c'   ? tipoLeitura::CARACTERE
                                 : leitura == 'b' ? tipoLeitura::BOOLEANO
                                 : leitura == 'r' ? tipoLeitura::REAL
                                                  : tipoLeitura::INTEIRO;
            const LeituraValor lido = lerValorConsole(console, tipo);
            if (lido.situacao == SituacaoLeitura::ERRO) return lidos + " <" + cp1252ParaUtf8(lido.mensagem) + ">";
            if (lido.situacao != SituacaoLeitura::LIDA) return lidos + " <fim>";
            valor = tipo == tipoLeitura::CARACTERE ? std::string(1, static_cast<char>(lido.inteiro))
                    : tipo == tipoLeitura::REAL    ? std::to_string(lido.real)
                                                   : std::to_string(lido.inteiro);
            if (leitura == 'n') console.descartarEntradaPendente();
        }
        lidos += (lidos.empty() ? "" : " ") + valor;
    }
    return lidos;
}

class InstrucoesConsoleTeste : public ::testing::Test {
protected:
    void TearDown() override { execucao.pedidoInterrupcao.store(false); }

    std::string linha(int32_t y) { return console.getTela().textoLinha(y); }
    std::string escrito(void (*escrever)(Console&)) {
        console.clrScr();
        escrever(console);
        return linha(0);
    }

    FrenteMemoria frente;
    Console console{frente};
};

TEST_F(InstrucoesConsoleTeste, LeituraDeValores) {
    struct Caso {
        const char* digitado;
        int32_t tipo;
        int32_t inteiro;
        double real;
    };
    const Caso casos[] = {
        {"12\r", tipoLeitura::INTEIRO, 12, 0},
        {"  \r\r -7\r", tipoLeitura::INTEIRO, -7, 0},  // blanks and empty lines are skipped
        {"+15x\r", tipoLeitura::INTEIRO, 15, 0},
        {"2147483647\r", tipoLeitura::INTEIRO, 2147483647, 0},  // the ends of the 32-bit range
        {"-2147483648\r", tipoLeitura::INTEIRO, -2147483647 - 1, 0},
        {"-00000000000000000000012\r", tipoLeitura::INTEIRO, -12, 0},
        {"300\r", tipoLeitura::BYTE, 44, 0},
        {"200\r", tipoLeitura::SHORTINT, -56, 0},
        {"-1\r", tipoLeitura::WORD, 65535, 0},
        {" x\r", tipoLeitura::CARACTERE, ' ', 0},       // a blank is a character
        {"\rq\r", tipoLeitura::CARACTERE, 'q', 0},      // a line feed is not
        {"true\r", tipoLeitura::BOOLEANO, 1, 0},
        {"True\r", tipoLeitura::BOOLEANO, 1, 0},
        {"  FALSE \r", tipoLeitura::BOOLEANO, 0, 0},
        {"1.5e3\r", tipoLeitura::REAL, 0, 1500.0},
        {"-.25\r", tipoLeitura::REAL, 0, -0.25},
        {"+-\r", tipoLeitura::REAL, 0, 0.0},
        {"3-4\r", tipoLeitura::REAL, 0, 3.0},  // the longest number at the start
        {"1E2\r", tipoLeitura::REAL, 0, 100.0},
        {"1e-400\r", tipoLeitura::REAL, 0, 0.0},  // below the smallest real: 0, as val reads it
        {"1.7e308\r", tipoLeitura::REAL, 0, 1.7e308},
    };
    for (const Caso& caso : casos) {
        frente.digitar(caso.digitado);
        const LeituraValor lido = lerValorConsole(console, caso.tipo);
        console.descartarEntradaPendente();
        ASSERT_EQ(lido.situacao, SituacaoLeitura::LIDA) << caso.digitado << " " << lido.mensagem;
        if (caso.tipo == tipoLeitura::REAL)
            EXPECT_EQ(lido.real, caso.real) << caso.digitado;
        else
            EXPECT_EQ(lido.inteiro, caso.inteiro) << caso.digitado;
    }
    EXPECT_EQ(frente.teclasRestantes(), 0u);
}

TEST_F(InstrucoesConsoleTeste, ErrosDeLeitura) {
    struct Caso {
        const char* digitado;
        int32_t tipo;
        const char* mensagem;
    };
    const std::string longa(300, '1');
    const Caso casos[] = {
        {"abc\r", tipoLeitura::INTEIRO, " => Inteiro inválido!"},
        {"-x\r", tipoLeitura::INTEIRO, " => Inteiro inválido!"},
        {"2147483648\r", tipoLeitura::INTEIRO, " => Inteiro inválido!"},  // past 32 bits
        {"-2147483649\r", tipoLeitura::INTEIRO, " => Inteiro inválido!"},
        {"4294967297\r", tipoLeitura::INTEIRO, " => Inteiro inválido!"},
        {"99999999999999999999999\r", tipoLeitura::BYTE, " => Inteiro inválido!"},
        {"yes\r", tipoLeitura::BOOLEANO, " => Erro na leitura do valor booleano!"},
        {"truex\r", tipoLeitura::BOOLEANO, " => Erro na leitura do valor booleano!"},
        {"1e5E2\r", tipoLeitura::REAL, " => Valor real inválido: 1e5E2"},
        {"1,5\r", tipoLeitura::REAL, " => Valor real inválido: 1,5"},
        {"1.2.3\r", tipoLeitura::REAL, " => Valor real inválido: 1.2.3"},
        {"1e400\r", tipoLeitura::REAL, " => Valor real inválido: 1e400"},  // past the largest real
        {"-1.8E308\r", tipoLeitura::REAL, " => Valor real inválido: -1.8E308"},
        {"\x87\r", tipoLeitura::REAL, " => Valor real inválido: ç"},  // the word in the message's code page
    };
    for (const Caso& caso : casos) {
        frente.digitar(caso.digitado);
        const LeituraValor lido = lerValorConsole(console, caso.tipo);
        console.descartarEntradaPendente();
        ASSERT_EQ(lido.situacao, SituacaoLeitura::ERRO) << caso.digitado;
        EXPECT_EQ(cp1252ParaUtf8(lido.mensagem), caso.mensagem);
    }
    // A word longer than a read keeps is not a valid real.
    frente.digitar(longa + "\r");
    const LeituraValor lido = lerValorConsole(console, tipoLeitura::REAL);
    ASSERT_EQ(lido.situacao, SituacaoLeitura::ERRO);
    EXPECT_EQ(lido.mensagem, deUtf8(" => Valor real inválido: ") + std::string(255, '1'));
    EXPECT_EQ(lerValorConsole(console, 0).situacao, SituacaoLeitura::SEM_EFEITO);
    EXPECT_EQ(lerValorConsole(console, 8).situacao, SituacaoLeitura::SEM_EFEITO);
}

TEST_F(InstrucoesConsoleTeste, OQueUmaLeituraNaoConsomeFicaParaAProxima) {
    frente.digitar("12abc\r");
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 12);
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).situacao, SituacaoLeitura::ERRO);

    // readLn drops the rest of the line.
    console.descartarEntradaPendente();
    frente.digitar("12abc\r7\r");
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 12);
    console.descartarEntradaPendente();
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 7);

    // After 12 on the line "12 x" a character read gives the blank.
    console.descartarEntradaPendente();
    frente.digitar("12 x\r");
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 12);
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::CARACTERE).inteiro, ' ');
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::CARACTERE).inteiro, 'x');
}

TEST_F(InstrucoesConsoleTeste, LeituraDeCadeia) {
    frente.digitar("\rabcdefgh\r");  // the empty line is skipped
    LeituraLinha lida = lerLinhaConsole(console, 5);
    ASSERT_EQ(lida.situacao, SituacaoLeitura::LIDA);
    EXPECT_EQ(lida.texto, "abcde");

    // The line end a number read leaves is skipped too.
    frente.digitar("42\rnome completo\r");
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 42);
    lida = lerLinhaConsole(console, 255);
    EXPECT_EQ(lida.texto, "nome completo");

    // At most 254 characters are read; the rest of the line is dropped.
    frente.digitar(std::string(300, 'z') + "\rdepois\r");
    lida = lerLinhaConsole(console, 255);
    EXPECT_EQ(lida.texto, std::string(254, 'z'));
    EXPECT_EQ(lerLinhaConsole(console, 255).texto, "depois");
}

TEST_F(InstrucoesConsoleTeste, LinhaDigitadaEcoaNoCursorEBackspaceApaga) {
    console.escreverConsole("Nome: ");
    frente.digitar("anx\bna\r");
    EXPECT_EQ(lerLinhaConsole(console, 255).texto, "anna");
    EXPECT_EQ(linha(0), "Nome: anna");
    EXPECT_EQ(console.whereX(), 1);
    EXPECT_EQ(console.whereY(), 2);
    EXPECT_EQ(frente.textoSaida(), "Nome: ");  // echo is not program output

    // Control characters echo as ^ and a letter; Backspace takes both cells,
    // and a Backspace on an empty line does nothing.
    frente.digitar("\b\x01z\b\b\x02\r");
    EXPECT_EQ(lerLinhaConsole(console, 255).texto, "\x02");
    EXPECT_EQ(linha(1), "^B");

    // Backspace goes back across the console's wrap.
    console.gotoxy(79, 5);
    frente.digitar("abc\b\b\r");
    EXPECT_EQ(lerLinhaConsole(console, 255).texto, "a");
    EXPECT_EQ(linha(4), std::string(78, ' ') + "a");
    EXPECT_EQ(linha(5), "");
}

TEST_F(InstrucoesConsoleTeste, LinhaDigitadaNaoPassaDoMaximo) {
    frente.digitar(std::string(Console::MAXIMO_LINHA_DIGITADA + 10, 'k') + "\r");
    uint8_t byte;
    size_t tamanho = 0;
    while (console.espiarEntrada(byte) && byte == 'k') {
        console.avancarEntrada();
        ++tamanho;
    }
    EXPECT_EQ(tamanho, Console::MAXIMO_LINHA_DIGITADA);
    EXPECT_EQ(byte, '\n');
}

// The end of the input is not an interruption: a value read reports it, a
// key read gets Enter, and the user's interruption stays an interruption.
TEST_F(InstrucoesConsoleTeste, FimDaEntradaEncerraALeituraDeValorSemInterromper) {
    const int32_t tipos[] = {tipoLeitura::INTEIRO, tipoLeitura::CARACTERE, tipoLeitura::BOOLEANO,
                             tipoLeitura::REAL};
    for (const int32_t tipo : tipos) {
        EXPECT_EQ(lerValorConsole(console, tipo).situacao, SituacaoLeitura::FIM_ENTRADA) << tipo;
        EXPECT_FALSE(interrupcaoPedida()) << tipo;
    }
    EXPECT_EQ(lerLinhaConsole(console, 10).situacao, SituacaoLeitura::FIM_ENTRADA);
    uint8_t pendente = 0;
    for (const usoTecla::Valor uso : {usoTecla::EMPILHAR, usoTecla::DESCARTAR, usoTecla::DESCARTAR_TECLA})
        EXPECT_EQ(lerTeclaConsole(console, pendente, uso), uint8_t{13});
    EXPECT_FALSE(interrupcaoPedida());

    // Ctrl+D on an empty line, and a line that starts with Ctrl+Z, end the input.
    for (const char* digitado : {"\x04", "\x1a\r"}) {
        frente.digitar(digitado);
        EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).situacao, SituacaoLeitura::FIM_ENTRADA);
        EXPECT_FALSE(interrupcaoPedida());
    }

    pedeInterrupcao();
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).situacao, SituacaoLeitura::INTERROMPIDA);
    EXPECT_FALSE(lerTeclaConsole(console, pendente, usoTecla::EMPILHAR));
}

// A bare readln ends the line that a read left, its line end included,
// without waiting; with nothing left (at the start, after a readln with
// values) it waits for a key. So the same lines give the same values typed or
// piped, where a line stands for the key.
TEST(ReadlnSemArgumentos, LinhasDigitadasOuPorTuboDaoOsMesmosValores) {
    struct Caso {
        const char* linhas;
        const char* leituras;
        const char* valores;
    };
    const Caso casos[] = {
        {"12\nabc\n", "iLs", "12 abc"},
        {"TRUE\nlinha2\n5\n", "cLsi", "T linha2 5"},
        {"TRUE\nlinha2\n", "bLs", "1 linha2"},
        {"2.5 m\nabc\n", "rLs", "2.500000 abc"},
        {"12 34 56\n7\n", "iiLi", "12 34 7"},       // two reads on one line
        {"ab\ncd\n", "ccLc", "a b c"},
        {"12\n\nabc\n", "iLLs", "12 abc"},        // Enter alone is the key the second one waits for
        {"7\n\nabc\n", "nLs", "7 abc"},           // readln(x) leaves nothing
        {"nome\n\nabc\n", "sLs", "nome abc"},     // nor does readln(s)
        {"nome\nabc\n", "tLs", "nome abc"},       // read(s) leaves its line end
        {"nome\nabc\n\n", "tLsL", "nome abc"},
        {"ab\ncd\nef\n", "ttc", "ab cd e"},        // the next read skips it
        {"ab\n", "tLL", "ab"},
        {"\nabc\n", "Ls", "abc"},                 // at the start
        {"12\n", "iLL", "12"},                    // the closing readln meets the end of the input
        {"1\n2\n", "iLiLi", "1 2 <fim>"},
    };
    for (const Caso& caso : casos) {
        std::string teclas = caso.linhas;
        std::replace(teclas.begin(), teclas.end(), '\n', '\r');
        FrenteMemoria digitadas;
        digitadas.digitar(teclas);
        Console digitado(digitadas);
        EXPECT_EQ(valoresLidos(digitado, caso.leituras), caso.valores) << "digitado: " << caso.leituras;
        EXPECT_EQ(digitadas.teclasRestantes(), 0u) << caso.leituras;

        FrenteMemoria tubo(dimensoesPadrao(), EntradaConsole::LINHAS);
        tubo.digitar(teclas);
        Console porTubo(tubo);
        EXPECT_EQ(valoresLidos(porTubo, caso.leituras), caso.valores) << "por tubo: " << caso.leituras;
        EXPECT_EQ(tubo.teclasRestantes(), 0u) << caso.leituras;
    }
    EXPECT_FALSE(interrupcaoPedida());
}

// Typed, the rest of a line is dropped without taking a key; with nothing
// left a bare readln takes one key and drops it, whatever key it is.
TEST_F(InstrucoesConsoleTeste, ReadlnSemArgumentosSoEsperaTeclaSemRestoDeLinha) {
    uint8_t pendente = 0;
    frente.digitar("12 x\r");
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 12);
    frente.digitar("a");
    EXPECT_EQ(lerTeclaConsole(console, pendente, usoTecla::DESCARTAR), uint8_t{13});
    EXPECT_EQ(frente.teclasRestantes(), 1u);
    EXPECT_TRUE(lerTeclaConsole(console, pendente, usoTecla::DESCARTAR));
    EXPECT_EQ(frente.teclasRestantes(), 0u);

    frente.digitar("7\rb");  // readln(n), then the closing readln
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 7);
    console.descartarEntradaPendente();
    EXPECT_EQ(frente.teclasRestantes(), 1u);
    EXPECT_EQ(lerTeclaConsole(console, pendente, usoTecla::DESCARTAR), uint8_t{'b'});
    EXPECT_EQ(frente.teclasRestantes(), 0u);

    // readKey reads the keyboard, not what a read left of its line.
    frente.digitar("5\rk");
    EXPECT_EQ(lerValorConsole(console, tipoLeitura::INTEIRO).inteiro, 5);
    EXPECT_EQ(lerTeclaConsole(console, pendente, usoTecla::EMPILHAR), uint8_t{'k'});
    EXPECT_TRUE(console.restoLinhaEntrada());
}

TEST_F(InstrucoesConsoleTeste, ReadKeyEntregaTeclaEstendidaEmDuasVezes) {
    frente.teclaEspecial(teclaVirtual::ESQUERDA);
    uint8_t pendente = 0;
    EXPECT_EQ(lerTeclaConsole(console, pendente, usoTecla::EMPILHAR), uint8_t{0});
    EXPECT_EQ(pendente, 75);
    EXPECT_FALSE(console.keyPressed());  // the pending code is not a waiting key
    EXPECT_EQ(lerTeclaConsole(console, pendente, usoTecla::EMPILHAR), uint8_t{75});
    EXPECT_EQ(pendente, 0);
    frente.digitar("a");
    EXPECT_EQ(lerTeclaConsole(console, pendente, usoTecla::EMPILHAR), uint8_t{'a'});
}

TEST_F(InstrucoesConsoleTeste, TextosDeEscrita) {
    struct Caso {
        int32_t tipo;
        int32_t palavra;
        const char* texto;
    };
    const Caso casos[] = {
        {tipoEscrita::INTEIRO, -42, "-42"},
        {tipoEscrita::CARACTERE, 0x141, "A"},
        {tipoEscrita::BOOLEANO, 1, "TRUE"},
        {tipoEscrita::BOOLEANO, 7, "TRUE"},
        {tipoEscrita::BOOLEANO, 0, "FALSE"},
        {tipoEscrita::PONTEIRO, 0, "nil"},
        {tipoEscrita::PONTEIRO, -2, "$fffffffe"},
        {tipoEscrita::PONTEIRO, 300, "$12c"},
    };
    for (const Caso& caso : casos) EXPECT_EQ(textoPalavraEscrita(caso.tipo, caso.palavra), caso.texto);
    for (const int32_t tipo : {0, 5, 7, 9, 10}) EXPECT_FALSE(textoPalavraEscrita(tipo, 1)) << tipo;

    EXPECT_EQ(textoConjunto({1, 3, 7, 7}), "[ 1..3, 7 ]");
    EXPECT_EQ(textoConjunto({}), "[  ]");
    EXPECT_EQ(textoConjunto({-5, -5}), "[ -5 ]");
}

TEST_F(InstrucoesConsoleTeste, Escrita) {
    struct Caso {
        void (*escrever)(Console&);
        const char* texto;
    };
    const Caso casos[] = {
        {[](Console& c) { escreverRealConsole(c, 3.5); }, "3.500000"},
        {[](Console& c) { escreverRealConsole(c, -0.25); }, "-0.250000"},
        {[](Console& c) { escreverRealComCasasConsole(c, 3.5, 8, 2); }, "    3.50"},
        // Exactly halfway: away from zero.
        {[](Console& c) { escreverRealComCasasConsole(c, 2.5, 0, 0); }, "3"},
        {[](Console& c) { escreverRealComCasasConsole(c, 3.5, 1, -3); }, "3.500000"},
        {[](Console& c) { escreverRealComCasasConsole(c, -1.0, -8, 1); }, "-1.0"},
        {[](Console& c) { escreverRealFormatadoConsole(c, 1.0, 10); }, "  1.000000"},
        {[](Console& c) { escreverPalavraFormatadaConsole(c, tipoEscrita::INTEIRO, 7, -4), c.escreverConsole("|"); },
         "7   |"},
        {[](Console& c) { escreverPalavraFormatadaConsole(c, tipoEscrita::INTEIRO, 12345, 2); }, "12345"},
        {[](Console& c) { escreverPalavraFormatadaConsole(c, tipoEscrita::CARACTERE, 'x', 3); }, "  x"},
        {[](Console& c) { escreverPalavraFormatadaConsole(c, tipoEscrita::BOOLEANO, 0, 6); }, " FALSE"},
        {[](Console& c) { escreverPalavraFormatadaConsole(c, tipoEscrita::PONTEIRO, 0, 5); }, "  nil"},
        {[](Console& c) { escreverPalavraFormatadaConsole(c, tipoEscrita::CONJUNTO, 0, 5); }, ""},
        {[](Console& c) { escreverStringFormatadaConsole(c, "ab", 4); }, "  ab"},
        {[](Console& c) { escreverPalavraConsole(c, tipoEscrita::BOOLEANO, 1); }, "TRUE"},
        {[](Console& c) { escreverConjuntoConsole(c, {1, 3, 7, 7}); }, "[ 1..3, 7 ]"},
    };
    for (const Caso& caso : casos) EXPECT_EQ(escrito(caso.escrever), caso.texto);
}

TEST_F(InstrucoesConsoleTeste, CadeiaComCaractereZeroSaiInteira) {
    escreverStringConsole(console, std::string("a\0b", 3));
    EXPECT_EQ(linha(0), std::string("a\0b", 3));
}

TEST_F(InstrucoesConsoleTeste, FimDeLinhaDoWriteln) {
    escreverStringConsole(console, "a");
    escreverFimLinhaConsole(console);
    escreverStringConsole(console, "b");
    EXPECT_EQ(linha(0), "a");
    EXPECT_EQ(linha(1), "b");
    EXPECT_EQ(frente.textoSaida(), "a\r\nb");
}

TEST_F(InstrucoesConsoleTeste, CampoLargoSaiInteiro) {
    escreverRealComCasasConsole(console, 1.0, 0, 1100);
    const std::string& saida = frente.textoSaida();
    EXPECT_EQ(saida.size(), 1102u);
    EXPECT_EQ(saida.substr(0, 4), "1.00");
    EXPECT_EQ(saida.find_first_not_of('0', 2), std::string::npos);

    FrenteMemoria outra;
    Console largo(outra);
    escreverPalavraFormatadaConsole(largo, tipoEscrita::INTEIRO, 5, 100000);
    escreverPalavraFormatadaConsole(largo, tipoEscrita::INTEIRO, 6, -70000);
    escreverStringConsole(largo, "|");
    EXPECT_EQ(outra.textoSaida(), std::string(99999, ' ') + "56" + std::string(69999, ' ') + "|");
}

}  // namespace
}  // namespace tabulix
