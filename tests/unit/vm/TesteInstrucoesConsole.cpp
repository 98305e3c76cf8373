// The console instructions as the machine runs them: what each takes from
// the stack and its operands, what it stores or pushes, the text it writes,
// the read errors framed with the line, and a read that finds no more input
// ending the run as an interruption. Programs run on the in-memory console
// with scripted keys.
//
// Most cases push a sentinel word first and store the top of the stack into
// global 0 at the end: the sentinel coming back shows that the instruction
// popped exactly its own operands.
#include "MaquinaTeste.h"

#include "comum/Conversoes.h"
#include "vm/console/Console.h"
#include "vm/console/FrenteMemoria.h"

#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

constexpr int32_t SENTINELA = 77;

// The instructions that push a string in stack layout: its characters from
// the last to the first, then its length.
std::string cadeia(std::string_view texto) {
    std::string codigo;
    for (size_t i = texto.size(); i > 0; --i)
        codigo += "CONST " + std::to_string(static_cast<uint8_t>(texto[i - 1])) + "; ";
    return codigo + "CONST " + std::to_string(texto.size());
}

// The instructions that push a real: its high half, then its low half on top.
std::string real(double valor) {
    int32_t palavras[2];
    separaReal(valor, palavras);
    return "CONST " + std::to_string(palavras[1]) + "; CONST " + std::to_string(palavras[0]);
}

class InstrucoesConsoleMaquina : public ::testing::Test {
protected:
    // Runs `corpo` on the console; the program has `globais` global words.
    Interpretador& executa(int32_t globais, std::string_view corpo) {
        maquina.prepara(programa(globais, corpo));
        maquina->defineConsole(console);
        maquina->executa();
        return *maquina;
    }

    // Runs `trecho` between the sentinel and the store of the top word into
    // global 0; the result is that word.
    int32_t executaComSentinela(std::string_view trecho) {
        executa(1, "VAR 0 3; CONST " + std::to_string(SENTINELA) + "\n" + std::string(trecho) + "\nASSIGN 1");
        EXPECT_FALSE(Interpretador::getErro()) << trecho << ": " << MaquinaTeste::mensagem();
        return maquina.global(0);
    }

    // The word that `trecho` leaves on the stack, stored into global 0.
    int32_t valorDeixado(std::string_view trecho) {
        executa(1, "VAR 0 3\n" + std::string(trecho) + "\nASSIGN 1");
        EXPECT_FALSE(Interpretador::getErro()) << trecho << ": " << MaquinaTeste::mensagem();
        return maquina.global(0);
    }

    std::string linha(int32_t y) { return console.getTela().textoLinha(y); }

    // Each case's code writes exactly its text and pops exactly its operands.
    struct CasoEscrita {
        std::string trecho;
        const char* texto;
    };
    void verificaEscritas(const std::vector<CasoEscrita>& casos) {
        for (const CasoEscrita& caso : casos) {
            const size_t antes = frente.textoSaida().size();
            EXPECT_EQ(executaComSentinela(caso.trecho), SENTINELA) << caso.trecho;
            EXPECT_EQ(frente.textoSaida().substr(antes), caso.texto) << caso.trecho;
        }
    }

    MaquinaTeste maquina;
    FrenteMemoria frente;
    Console console{frente};
};

// ---- The screen -------------------------------------------------------------

TEST_F(InstrucoesConsoleMaquina, CoresEVideo) {
    struct Caso {
        const char* trecho;
        uint16_t atributo;
    };
    const Caso casos[] = {
        {"CONST 10; TEXTCOLOR; CONST 0; TEXTBACKGROUND", 0x0A},
        {"CONST 10; TEXTCOLOR; CONST 0; TEXTBACKGROUND; HIGHVIDEO", 0x0A},
        {"CONST 10; TEXTCOLOR; CONST 0; TEXTBACKGROUND; LOWVIDEO", 0x02},
        {"CONST 4; TEXTCOLOR; HIGHVIDEO", 0x0C},
        {"CONST 17; TEXTCOLOR", 0x01},  // the colour is taken modulo 16
        {"CONST -1; TEXTCOLOR", 0x0F},  // remainder -1, low four bits 1111
        {"CONST 9; TEXTBACKGROUND", 0x17},
        {"CONST -1; TEXTBACKGROUND", 0xF7},
        {"CONST 14; TEXTCOLOR; CONST 1; TEXTBACKGROUND; NORMVIDEO", 0x07},
    };
    for (const Caso& caso : casos) {
        console.normVideo();
        EXPECT_EQ(executaComSentinela(caso.trecho), SENTINELA) << caso.trecho;
        EXPECT_EQ(console.getAtributoTexto(), caso.atributo) << caso.trecho;
    }
}

TEST_F(InstrucoesConsoleMaquina, JanelaECursor) {
    struct Caso {
        const char* trecho;
        int32_t valor;
    };
    // whereX and whereY count on the whole screen; gotoxy is relative to the window.
    const Caso casos[] = {
        {"CONST 5; CONST 3; GOTOXY; WHEREX", 5},
        {"CONST 5; CONST 3; GOTOXY; WHEREY", 3},
        {"CONST 10; CONST 5; CONST 40; CONST 20; WINDOW; WHEREX", 10},
        {"CONST 10; CONST 5; CONST 40; CONST 20; WINDOW; WHEREY", 5},
        {"CONST 10; CONST 5; CONST 40; CONST 20; WINDOW; CONST 3; CONST 2; GOTOXY; WHEREX", 12},
        {"CONST 10; CONST 5; CONST 40; CONST 20; WINDOW; CONST 3; CONST 2; GOTOXY; WHEREY", 6},
        // A cell outside the window: the cursor stays at the window's corner.
        {"CONST 10; CONST 5; CONST 40; CONST 20; WINDOW; CONST 32; CONST 1; GOTOXY; WHEREX", 10},
        {"CONST 0; CONST 1; GOTOXY; WHEREX", 1},
    };
    for (const Caso& caso : casos) {
        console.window(-1, -1, -1, -1);
        EXPECT_EQ(valorDeixado(caso.trecho), caso.valor) << caso.trecho;
    }

    console.window(-1, -1, -1, -1);
    EXPECT_EQ(executaComSentinela("CONST 10; CONST 5; CONST 40; CONST 20; WINDOW; CONST 2; CONST 2; GOTOXY"),
              SENTINELA);
    EXPECT_EQ(console.getJanelaTexto(), (Retangulo{9, 4, 39, 19}));
    EXPECT_FALSE(console.getJanelaTelaInteira());
}

TEST_F(InstrucoesConsoleMaquina, LimparInserirEApagarLinhas) {
    const std::string tresLinhas = cadeia("abc") + "; WRITE 6; WRITE 5; " + cadeia("def") + "; WRITE 6; WRITE 5; " +
                                   cadeia("ghi") + "; WRITE 6\n";
    struct Caso {
        const char* trecho;
        std::vector<std::string> linhas;  // rows 0 to 3
    };
    const Caso casos[] = {
        {"", {"abc", "def", "ghi", ""}},
        {"CONST 1; CONST 2; GOTOXY; INSLINE", {"abc", "", "def", "ghi"}},
        {"CONST 1; CONST 2; GOTOXY; DELLINE", {"abc", "ghi", "", ""}},
        {"CONST 2; CONST 2; GOTOXY; CLREOL", {"abc", "d", "ghi", ""}},
        {"CLRSCR", {"", "", "", ""}},
        // Inside a window, clrScr clears only the window.
        {"CONST 2; CONST 1; CONST 3; CONST 2; WINDOW; CLRSCR", {"a", "d", "ghi", ""}},
    };
    for (const Caso& caso : casos) {
        console.window(-1, -1, -1, -1);
        console.clrScr();
        EXPECT_EQ(executaComSentinela(tresLinhas + caso.trecho), SENTINELA) << caso.trecho;
        for (int32_t y = 0; y < 4; ++y)
            EXPECT_EQ(linha(y), caso.linhas[static_cast<size_t>(y)]) << caso.trecho << " row " << y;
    }
    // clrScr leaves the cursor at the window's top-left corner.
    console.window(-1, -1, -1, -1);
    EXPECT_EQ(valorDeixado(tresLinhas + "CONST 2; CONST 1; CONST 3; CONST 2; WINDOW; CONST 2; CONST 2; GOTOXY; "
                                        "CLRSCR; WHEREX"),
              2);
}

TEST_F(InstrucoesConsoleMaquina, DelayEsperaOsMilissegundosDaPilha) {
    EXPECT_EQ(executaComSentinela("CONST 250; DELAY; CONST 50; DELAY"), SENTINELA);
    EXPECT_EQ(frente.tempoEsperado(), 300);
    // A negative count waits nothing.
    EXPECT_EQ(executaComSentinela("CONST -1; DELAY"), SENTINELA);
    EXPECT_EQ(frente.tempoEsperado(), 300);
}

// ---- Output ------------------------------------------------------------------

TEST_F(InstrucoesConsoleMaquina, EscritaDeCadaTipo) {
    verificaEscritas({
        {"CONST -42; WRITE 1", "-42"},
        {"CONST 321; WRITE 2", "A"},  // the low 8 bits
        {"CONST 2; WRITE 3", "TRUE"},
        {"CONST 0; WRITE 3", "FALSE"},
        {real(3.5) + "; WRITE 4", "3.500000"},
        {real(-0.25) + "; WRITE 4", "-0.250000"},
        {"WRITE 5", "\r\n"},
        {cadeia("ol\x87") + "; WRITE 6", "ol\x87"},
        {cadeia("") + "; WRITE 6", ""},
        {"CONST 0; WRITE 8", "nil"},
        {"CONST -2; WRITE 8", "$fffffffe"},
        {"CONST 255; WRITE 8", "$ff"},
        // A set: lo, hi of each interval, the count on top.
        {"CONST 1; CONST 3; CONST 7; CONST 7; CONST 2; WRITE 9", "[ 1..3, 7 ]"},
        {"CONST 0; WRITE 9", "[  ]"},
        {"CONST -5; CONST -5; CONST 1; WRITE 9", "[ -5 ]"},
        // Kinds without a value write and pop nothing.
        {"WRITE 0", ""},
        {"WRITE 7", ""},
        {"WRITE 10", ""},
    });
}

TEST_F(InstrucoesConsoleMaquina, EscritaComLarguraECasas) {
    verificaEscritas({
        {"CONST 42; CONST 5; WRITEFORMAT 1", "   42"},
        {"CONST 7; CONST -4; WRITEFORMAT 1", "7   "},
        {"CONST 12345; CONST 2; WRITEFORMAT 1", "12345"},  // a longer text is written whole
        {"CONST 'x'; CONST 3; WRITEFORMAT 2", "  x"},
        {"CONST 0; CONST 6; WRITEFORMAT 3", " FALSE"},
        {"CONST 1; CONST -6; WRITEFORMAT 3", "TRUE  "},
        {real(1.5) + "; CONST 10; WRITEFORMAT 4", "  1.500000"},
        {cadeia("ab") + "; CONST 4; WRITEFORMAT 6", "  ab"},
        {cadeia("ab") + "; CONST -4; WRITEFORMAT 6", "ab  "},
        {"CONST 0; CONST 5; WRITEFORMAT 8", "  nil"},
        // Kinds without a field pop only the width.
        {"CONST 9; WRITEFORMAT 9", ""},
        {"CONST 9; WRITEFORMAT 5", ""},
        {real(3.5) + "; CONST 8; CONST 2; WRITEFORMATREAL", "    3.50"},
        {real(-3.456) + "; CONST 0; CONST 1; WRITEFORMATREAL", "-3.5"},
        {real(2.0) + "; CONST -6; CONST 0; WRITEFORMATREAL", "2     "},
        {real(3.5) + "; CONST 10; CONST -1; WRITEFORMATREAL", "  3.500000"},  // negative decimals count as 6
    });
}

TEST_F(InstrucoesConsoleMaquina, EscritaRespeitaAJanelaECores) {
    executaComSentinela("CONST 4; TEXTCOLOR; CONST 3; CONST 2; CONST 6; CONST 3; WINDOW; " + cadeia("abcdef") +
                        "; WRITE 6");
    EXPECT_EQ(linha(1), "  abcd");
    EXPECT_EQ(linha(2), "  ef");
    EXPECT_EQ(console.getTela().celula(2, 1).atributo, 0x04);
}

// ---- Input -------------------------------------------------------------------

TEST_F(InstrucoesConsoleMaquina, LeituraDeCadaTipoGuardaNoEndereco) {
    struct Caso {
        const char* digitado;
        int32_t tipo;
        int32_t palavra;
    };
    const Caso casos[] = {
        {"-12\r", 1, -12},
        {"a\r", 2, 'a'},
        {"\x82\r", 2, 0x82},  // a character of code page 850 arrives as typed
        {"TrUe\r", 3, 1},
        {"false\r", 3, 0},
        {"300\r", 5, 44},
        {"200\r", 6, -56},
        {"-1\r", 7, 65535},
    };
    // The sentinel goes to global 0 when READ popped its address; the value
    // read is global 1.
    for (const Caso& caso : casos) {
        frente.digitar(caso.digitado);
        executa(2, "VAR 0 3; CONST " + std::to_string(SENTINELA) + "; VAR 0 4; READ " + std::to_string(caso.tipo) +
                       "; ASSIGN 1");
        ASSERT_FALSE(Interpretador::getErro()) << caso.digitado << MaquinaTeste::mensagem();
        EXPECT_EQ(maquina.global(0), SENTINELA) << caso.digitado;
        EXPECT_EQ(maquina.global(1), caso.palavra) << caso.digitado;
    }
}

TEST_F(InstrucoesConsoleMaquina, LeituraDeRealGuardaAMetadeAltaPrimeiro) {
    frente.digitar("1.5e3\r-0.25\r");
    executa(4, "VAR 0 3; READ 4; VAR 0 5; READ 4");
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(juntaReal(maquina.global(1), maquina.global(0)), 1500.0);
    EXPECT_EQ(juntaReal(maquina.global(3), maquina.global(2)), -0.25);
}

TEST_F(InstrucoesConsoleMaquina, LeituraEmMemoriaDinamica) {
    // Word k of a heap value at A < 0 lies at A - k.
    maquina.prepara(programa(0, "CONST -2; READ 4; CONST -4; READSTR 5 0"));
    maquina->defineConsole(console);
    ASSERT_EQ(maquina->alocaMemoriaDinamica(2), -2);
    ASSERT_EQ(maquina->alocaMemoriaDinamica(6), -4);
    frente.digitar("2.5\rxy\r");
    maquina->executa();
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(juntaReal(maquina->leMemoria(-2, 1), maquina->leMemoria(-2, 0)), 2.5);
    EXPECT_EQ(maquina->leStringMemoria(-4), "xy");
}

TEST_F(InstrucoesConsoleMaquina, LeituraDeCadeia) {
    struct Caso {
        const char* digitado;
        int32_t maximo;
        const char* guardado;
    };
    const Caso casos[] = {
        {"abc\r", 20, "abc"},
        {"abcdefgh\r", 5, "abcde"},
        {"\r\rfim de linha\r", 20, "fim de linha"},  // empty lines are skipped
        {"xyz\r", 0, ""},
    };
    // A string[20] at global 1: its length word, then its characters.
    for (const Caso& caso : casos) {
        frente.digitar(caso.digitado);
        executa(22, "VAR 0 3; CONST " + std::to_string(SENTINELA) + "; VAR 0 4; READSTR " +
                        std::to_string(caso.maximo) + " 1; ASSIGN 1");
        ASSERT_FALSE(Interpretador::getErro()) << caso.digitado << MaquinaTeste::mensagem();
        EXPECT_EQ(maquina.global(0), SENTINELA) << caso.digitado;
        EXPECT_EQ(maquina->leStringMemoria(maquina->getTamanhoCodigo() + 4), caso.guardado) << caso.digitado;
    }
}

TEST_F(InstrucoesConsoleMaquina, EofreadDescartaORestoDaLinha) {
    frente.digitar("12 34\r56\r");
    executa(3, "VAR 0 3; READ 1; EOFREAD; VAR 0 4; READ 1");
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(0), 12);
    EXPECT_EQ(maquina.global(1), 56);

    // Without EOFREAD the next read takes what was left on the line.
    frente.digitar("12 34\r56\r");
    executa(3, "VAR 0 3; READ 1; VAR 0 4; READ 1; VAR 0 5; READ 2");
    EXPECT_EQ(maquina.global(1), 34);
    EXPECT_EQ(maquina.global(2), '5');  // a char read skips the line end
}

TEST_F(InstrucoesConsoleMaquina, ErrosDeLeitura) {
    struct Caso {
        const char* digitado;
        int32_t tipo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"abc\r", 1, " => Erro de execução na linha 4...\n => Inteiro inválido!"},
        {"-x\r", 5, " => Erro de execução na linha 4...\n => Inteiro inválido!"},
        {"yes\r", 3, " => Erro de execução na linha 4...\n => Erro na leitura do valor booleano!"},
        {"1,5\r", 4, " => Erro de execução na linha 4...\n => Valor real inválido: 1,5"},
        {"1e5E2\r", 4, " => Erro de execução na linha 4...\n => Valor real inválido: 1e5E2"},
        {"1e400\r", 4, " => Erro de execução na linha 4...\n => Valor real inválido: 1e400"},
    };
    for (const Caso& caso : casos) {
        frente.digitar(caso.digitado);
        executa(1, "LINHA 4; VAR 0 3; CONST 5; ASSIGN 1; VAR 0 3; leitura: READ " + std::to_string(caso.tipo));
        EXPECT_TRUE(Interpretador::getErro()) << caso.digitado;
        EXPECT_EQ(MaquinaTeste::mensagem(), caso.mensagem);
        EXPECT_EQ(maquina->getPc(), maquina.endereco("leitura")) << caso.digitado;
        EXPECT_EQ(maquina.global(0), 5) << caso.digitado;  // nothing stored
        console.descartarEntradaPendente();
    }
}

TEST_F(InstrucoesConsoleMaquina, ReadKeyEntregaOsCodigos) {
    // An extended key gives 0 and then its code without waiting.
    frente.teclaEspecial(teclaVirtual::ESQUERDA);
    frente.digitar("a");
    executa(3, "VAR 0 3; READKEY 1; ASSIGN 1; VAR 0 4; READKEY 1; ASSIGN 1; VAR 0 5; READKEY 1; ASSIGN 1");
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(0), 0);
    EXPECT_EQ(maquina.global(1), 75);
    EXPECT_EQ(maquina.global(2), 'a');

    // READKEY 0 waits for a key and pushes nothing.
    frente.digitar("\x82");
    EXPECT_EQ(executaComSentinela("READKEY 0"), SENTINELA);
    EXPECT_EQ(frente.teclasRestantes(), 0u);
    frente.digitar("\x82");
    EXPECT_EQ(valorDeixado("READKEY 1"), 0x82);  // pushed as 0..255
}

TEST_F(InstrucoesConsoleMaquina, TeclaPendenteSobreviveEntreInstrucoesSemEsperar) {
    // The second code of an extended key is delivered by a later READKEY
    // even after other instructions.
    frente.teclaEspecial(teclaVirtual::F1, estadoControle::SHIFT);
    executa(2, "VAR 0 3; READKEY 1; ASSIGN 1; CONST 1; WRITE 1; VAR 0 4; READKEY 1; ASSIGN 1");
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(0), 0);
    EXPECT_EQ(maquina.global(1), 84);
}

// At the end of the input a value read stops the run with its own error on
// the read's line, storing nothing; a key read gets Enter and the run goes on.
TEST_F(InstrucoesConsoleMaquina, EntradaEsgotadaParaNaLeituraDeValor) {
    const std::string fim = " => Erro de execução na linha 6...\n => Fim da entrada: não há mais dados para ler!";
    const char* leituras[] = {"VAR 0 3; leitura: READ 1", "VAR 0 3; leitura: READ 2", "VAR 0 3; leitura: READ 4",
                              "VAR 0 3; leitura: READSTR 10 1"};
    for (const char* trecho : leituras) {
        executa(4, "LINHA 6; VAR 0 3; CONST 5; ASSIGN 1\n" + std::string(trecho) + "\nCONST 1; WRITE 1");
        EXPECT_TRUE(Interpretador::getErro()) << trecho;
        EXPECT_EQ(MaquinaTeste::mensagem(), fim) << trecho;
        EXPECT_EQ(maquina->getPc(), maquina.endereco("leitura")) << trecho;
        EXPECT_EQ(maquina.global(0), 5) << trecho;  // nothing stored
        EXPECT_EQ(frente.textoSaida(), "") << trecho;  // nothing after the read ran
    }
    executa(4, "LINHA 6; VAR 0 3; READKEY 1; ASSIGN 1; READKEY 0; CONST 1; WRITE 1");
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(0), 13);
    EXPECT_EQ(frente.textoSaida(), "1");
}

TEST_F(InstrucoesConsoleMaquina, ScriptQueAcabaNoMeioDaLinhaEhFimDaEntrada) {
    frente.digitar("12");  // no Enter: the line never ends
    executa(1, "VAR 0 3; READ 1");
    EXPECT_TRUE(Interpretador::getErro());
    EXPECT_NE(MaquinaTeste::mensagem().find("Fim da entrada"), std::string::npos) << MaquinaTeste::mensagem();
}

// ---- A machine without a console ------------------------------------------------

TEST(InstrucoesConsoleSemConsole, TelaFuncionaESaidaSomeELeituraNaoTemEntrada) {
    MaquinaTeste maquina;
    maquina.executa(programaExpressao("CONST 5; CONST 3; GOTOXY; " + cadeia("abc") + "; WRITE 6; WHEREX"));
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(0), 8);

    maquina.executa(programa(1, "CONST 100; DELAY; VAR 0 3; leitura: READ 1"));
    EXPECT_TRUE(Interpretador::getErro());
    EXPECT_NE(MaquinaTeste::mensagem().find("Fim da entrada"), std::string::npos) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina->getPc(), maquina.endereco("leitura"));
}

}  // namespace
}  // namespace tabulix::teste
