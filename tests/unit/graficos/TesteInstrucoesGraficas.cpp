// The machine's graphics instructions, run from hand-assembled code on a
// window without a screen and block glyphs: what they push, what they write
// back into variables (and never past them), how they draw, and the graphics
// mode they keep (closing the window, the window's keyboard and break key).
#include "AmbienteGrafico.h"
#include "unit/vm/VerificacoesMaquina.h"

#include "comum/PaginasCodigo.h"
#include "vm/GraficosBiblioteca.h"

#include <memory>
#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

// Globals 0 and 1 are initGraph's driver and mode (0 and 0: detect, which
// opens 640 x 480); results go from global 2 on.
const std::string ABRE = "VAR 0 3; VAR 0 4; STRING ''; INITGRAPH\n";

// The address of global i in assembler text.
std::string var(int32_t i) { return "VAR 0 " + std::to_string(3 + i); }

class InstrucoesGraficas : public ::testing::Test {
protected:
    Interpretador& prepara(int32_t globais, const std::string& corpo) {
        Interpretador& m = maquina.prepara(programa(globais, corpo));
        m.defineGraficos(graficos);
        return m;
    }
    Interpretador& executa(int32_t globais, const std::string& corpo) {
        prepara(globais, corpo).executa();
        return *maquina;
    }
    void esperaSemErro(const std::string& contexto) {
        EXPECT_FALSE(Interpretador::getErro()) << contexto << ": " << MaquinaTeste::mensagem();
    }
    std::vector<int32_t> globais(int32_t primeiro, int32_t quantidade) {
        std::vector<int32_t> palavras;
        for (int32_t i = 0; i < quantidade; ++i) palavras.push_back(maquina.global(primeiro + i));
        return palavras;
    }

    // Built before the machine, destroyed after it.
    JanelaSemTela janela;
    FonteBlocos fonte;
    GraficosBiblioteca graficos{janela, fonte};
    MaquinaTeste maquina;
};

// Functions and the state they read after drawing; the stack is left as it was.
TEST_F(InstrucoesGraficas, FuncoesEmpilhamUmaPalavra) {
    const struct {
        const char* codigo;
        int32_t esperado;
    } casos[] = {
        {"GETMAXX", 639},
        {"GETMAXY", 479},
        {"GRAPHRESULT", 0},
        {"GETGRAPHMODE", 2},
        {"GETMAXCOLOR", 15},
        {"GETMAXMODE", 5},
        {"GETPALETTESIZE", 16},
        {"CONST 10; CONST 20; CONST 3; PUTPIXEL; CONST 10; CONST 20; GETPIXEL", 3},
        {"CONST 10; CONST 21; GETPIXEL", 0},
        {"CONST 5; CONST 6; MOVETO; CONST 2; CONST 3; MOVEREL; GETX", 7},
        {"CONST 5; CONST 6; MOVETO; CONST 2; CONST 3; LINEREL; GETY", 9},
        {"CONST 0; CONST 0; CONST 9; CONST 9; IMAGESIZE", 408},
        {"CONST 4; SETCOLOR; GETCOLOR", 4},
        {"CONST 1; SETBKCOLOR; GETBKCOLOR", 1},
        {"CONST 4; SETCOLOR; CONST 0; CONST 5; CONST 9; CONST 5; LINE; CONST 9; CONST 5; GETPIXEL", 4},
        {"CONST 1; CONST 2; SETFILLSTYLE; CONST 10; CONST 10; CONST 20; CONST 20; BAR; CONST 15; CONST 15; GETPIXEL", 2},
        {"CONST 3; SETGRAPHMODE; GETGRAPHMODE", 3},
    };
    for (const auto& caso : casos) {
        executa(3, ABRE + var(2) + "; " + caso.codigo + "; ASSIGN 1");
        esperaSemErro(caso.codigo);
        EXPECT_EQ(maquina.global(2), caso.esperado) << caso.codigo;
        EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 3 + 3) << caso.codigo;
    }
}

// The texts a program can print: the driver and mode names, and the error
// messages in the console's code page.
TEST_F(InstrucoesGraficas, FuncoesDeTexto) {
    const struct {
        const char* codigo;
        std::string esperado;  // UTF-8
    } casos[] = {
        {"GETDRIVERNAME", "VGA"},
        {"CONST 2; GETMODENAME", "VGA_HI"},
        {"CONST 5; GETMODENAME", "1024x768"},
        {"CONST 0; GRAPHERRORMSG", "Nenhum erro"},
        {"CONST 1; GRAPHERRORMSG", "Modo gráfico não inicializado"},
        {"CONST -7; GRAPHERRORMSG", "Modo gráfico não inicializado"},
    };
    for (const auto& caso : casos) {
        executa(40, ABRE + var(2) + "; " + caso.codigo + "; ASSIGNSTR 255");
        esperaSemErro(caso.codigo);
        EXPECT_EQ(maquina->leStringMemoria(maquina->getTamanhoCodigo() + 5), utf8Para850(caso.esperado))
            << caso.codigo;
    }
}

// initGraph leaves its variables as they were; graphics mode is on only when
// a window opened, and graphResult tells the two apart.
TEST_F(InstrucoesGraficas, InitGraphDevolveAsVariaveisELigaOModoSoQuandoAbre) {
    const struct {
        int32_t driver, modo;
        bool abre;
    } casos[] = {{0, 0, true}, {0, 9, true}, {1, 4, true}, {1, 9, false}, {1, -1, false}};
    for (const auto& caso : casos) {
        const std::string contexto = std::to_string(caso.driver) + ", " + std::to_string(caso.modo);
        Interpretador& m = prepara(3, var(0) + "; CONST " + std::to_string(caso.driver) + "; ASSIGN 1\n" + var(1) +
                                          "; CONST " + std::to_string(caso.modo) + "; ASSIGN 1\n" + ABRE + var(2) +
                                          "; GRAPHRESULT; ASSIGN 1\nHALT");
        m.inicia();
        while (execucao.estadoExecucao.load()) m.executaInstrucao();
        esperaSemErro(contexto);
        EXPECT_EQ(maquina.global(0), caso.driver) << contexto;
        EXPECT_EQ(maquina.global(1), caso.modo) << contexto;
        EXPECT_EQ(maquina.global(2), caso.abre ? 0 : 1) << contexto;
        EXPECT_EQ(execucao.modoGrafico.load(), caso.abre) << contexto;
        EXPECT_EQ(janela.aberta, caso.abre) << contexto;
        m.finaliza();
        EXPECT_FALSE(janela.aberta) << contexto << ": the end of the run closes the window";
        EXPECT_FALSE(execucao.modoGrafico.load()) << contexto;
    }
}

// A second initGraph that fails has closed the first window: graphics mode ends.
TEST_F(InstrucoesGraficas, SegundoInitGraphQueFalhaDesligaOModo) {
    Interpretador& m = prepara(3, ABRE + var(0) + "; CONST 1; ASSIGN 1\n" + var(1) + "; CONST 9; ASSIGN 1\n" + ABRE +
                                      "HALT");
    m.inicia();
    while (execucao.estadoExecucao.load()) m.executaInstrucao();
    esperaSemErro("");
    EXPECT_FALSE(execucao.modoGrafico.load());
    EXPECT_FALSE(janela.aberta);
    EXPECT_EQ(janela.servidoresIniciados, 1);
}

// A machine given no graphics has no window: initGraph fails, nothing draws.
TEST(InstrucoesGraficasSemJanela, InitGraphFalha) {
    MaquinaTeste maquina;
    maquina.executa(programa(5, ABRE + var(2) + "; GRAPHRESULT; ASSIGN 1\n" + var(3) +
                                    "; GETGRAPHMODE; ASSIGN 1\n" + var(4) + "; CONST 1; CONST 1; GETPIXEL; ASSIGN 1"));
    EXPECT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(2), 1);
    EXPECT_EQ(maquina.global(3), -1);
    EXPECT_EQ(maquina.global(4), 0);
}

// Records and arrays written back word by word, in declaration order, and the
// word after them left alone.
TEST_F(InstrucoesGraficas, RegistrosGravadosPalavraAPalavra) {
    const std::string padrao = "CONST 426; CONST 1; CONST 2; CONST 3; CONST 4; CONST 5; CONST 6; CONST 255";
    std::string paletaInvertida = var(30) + "; CONST 16; ASSIGN 1\n";
    std::vector<int32_t> invertida = {16};
    for (int32_t i = 0; i < 16; ++i) {
        paletaInvertida += var(31 + i) + "; CONST " + std::to_string(15 - i) + "; ASSIGN 1\n";
        invertida.push_back(15 - i);
    }
    std::vector<int32_t> padrao16 = {16};
    for (int32_t i = 0; i < 16; ++i) padrao16.push_back(i);
    const struct {
        std::string preparo;
        const char* instrucao;
        std::vector<int32_t> esperado;
    } casos[] = {
        {"CONST 100; CONST 100; CONST 0; CONST 90; CONST 50; ARC", "GETARCCOORDS", {100, 100, 150, 100, 100, 50}},
        {"CONST 3; CONST 4; SETFILLSTYLE", "GETFILLSETTINGS", {3, 4}},
        {padrao + "; CONST 9; SETFILLPATTERN", "GETFILLPATTERN", {0xAA, 1, 2, 3, 4, 5, 6, 255}},
        {padrao + "; CONST 9; SETFILLPATTERN", "GETFILLSETTINGS", {12, 9}},
        {"CONST 1; CONST 127216; CONST 3; SETLINESTYLE", "GETLINESETTINGS", {1, 0xF0F0, 3}},
        {"CONST 2; CONST 1; CONST 5; SETTEXTSTYLE; CONST 1; CONST 0; SETTEXTJUSTIFY", "GETTEXTSETTINGS",
         {2, 1, 5, 1, 0}},
        {"CONST 10; CONST 20; CONST 110; CONST 220; CONST 7; SETVIEWPORT", "GETVIEWSETTINGS", {10, 20, 110, 220, 1}},
        {"", "GETDEFAULTPALETTE", padrao16},
        {paletaInvertida + var(30) + "; SETALLPALETTE", "GETPALETTE", invertida},
        {"", "GETPALETTE", padrao16},
    };
    for (const auto& caso : casos) {
        const int32_t tamanho = static_cast<int32_t>(caso.esperado.size());
        executa(50, ABRE + var(2 + tamanho) + "; CONST 777; ASSIGN 1\n" + caso.preparo + "\n" + var(2) + "; " +
                        caso.instrucao);
        esperaSemErro(caso.instrucao);
        EXPECT_EQ(globais(2, tamanho), caso.esperado) << caso.instrucao;
        EXPECT_EQ(maquina.global(2 + tamanho), 777) << caso.instrucao << ": the word after the record";
        EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 3 + 50) << caso.instrucao;
    }
}

// Instructions that write one integer variable per var argument.
TEST_F(InstrucoesGraficas, VariaveisInteirasGravadas) {
    const struct {
        std::string codigo;
        std::vector<int32_t> esperado;
    } casos[] = {
        {var(2) + "; " + var(3) + "; DETECTGRAPH", {0, 2}},
        {"CONST 9; " + var(2) + "; " + var(3) + "; GETMODERANGE", {0, 5}},
        {"CONST 320; CONST 240; SETASPECTRATIO; " + var(2) + "; " + var(3) + "; GETASPECTRATIO", {320, 240}},
    };
    for (const auto& caso : casos) {
        executa(4, ABRE + caso.codigo);
        esperaSemErro(caso.codigo);
        EXPECT_EQ(globais(2, 2), caso.esperado) << caso.codigo;
    }
}

// getImage of (0,0)-(9,9) into a block of imageSize bytes writes its 102
// words and not one past them; putImage reads them back into another place.
TEST_F(InstrucoesGraficas, GetImageEPutImageNumBlocoDinamico) {
    executa(8, ABRE +
                   // buffer := GetMem(imageSize(0, 0, 9, 9)); next := GetMem(4); next^ := 777
                   var(2) + "; CONST 0; CONST 0; CONST 9; CONST 9; IMAGESIZE; GETMEM\n" + var(3) +
                   "; CONST 4; GETMEM\n" + var(3) + "; VAL 1; CONST 777; ASSIGN 1\n" +
                   "CONST 3; CONST 4; CONST 5; PUTPIXEL\n"
                   "CONST 0; CONST 0; CONST 9; CONST 9; " +
                   var(2) + "; VAL 1; GETIMAGE 0\n" +
                   "CONST 100; CONST 50; " + var(2) + "; VAL 1; CONST 0; PUTIMAGE 0\n" + var(4) +
                   "; CONST 103; CONST 54; GETPIXEL; ASSIGN 1\n" + var(5) + "; " + var(2) +
                   "; VAL 1; VAL 1; ASSIGN 1\n" + var(6) + "; " + var(3) + "; VAL 1; VAL 1; ASSIGN 1\n");
    esperaSemErro("");
    EXPECT_EQ(maquina.global(4), 5) << "the pixel copied by putImage";
    EXPECT_EQ(maquina.global(5), 9) << "word 0: the width less one";
    EXPECT_EQ(maquina.global(6), 777) << "the block after the buffer";
    EXPECT_EQ(maquina->getMemoriaDinamica().le(maquina.global(2) - 1), 9) << "word 1: the height less one";
    EXPECT_EQ(maquina->getMemoriaDinamica().le(maquina.global(2) - 2 - 4 * 10 - 3), 5) << "the pixel (3, 4)";
}

// A write-back that would not fit its variable stops the run before writing
// anything: a heap block too small, or a static variable that the write would
// carry past the top of the stack.
TEST_F(InstrucoesGraficas, GravacaoMaiorQueAVariavelParaAExecucao) {
    // Global 3 points to a word 777 allocated after the buffer of each case.
    const std::string sentinela = var(3) + "; CONST 4; GETMEM\n" + var(3) + "; VAL 1; CONST 777; ASSIGN 1\n";
    const struct {
        const char* nome;
        std::string alocacao;
        std::string codigo;
        const char* comando;
    } casos[] = {
        {"image in a block one word short", var(2) + "; CONST 404; GETMEM",
         "CONST 3; CONST 0; CONST 5; PUTPIXEL; CONST 0; CONST 0; CONST 9; CONST 9; " + var(2) +
             "; VAL 1; falha: GETIMAGE 0",
         "getImage"},
        {"image past the stack", "", "CONST 0; CONST 0; CONST 99; CONST 99; " + var(4) + "; falha: GETIMAGE 0",
         "getImage"},
        {"image wider than any memory", "",
         "CONST -2147483647; CONST -2147483647; CONST 2147483647; CONST 2147483647; " + var(4) +
             "; falha: GETIMAGE 0",
         "getImage"},
        {"palette in a block of 16 words", var(2) + "; CONST 64; GETMEM", var(2) + "; VAL 1; falha: GETPALETTE",
         "getPalette"},
        {"arc record past the stack", "", var(5) + "; falha: GETARCCOORDS", "getArcCoords"},
    };
    for (const auto& caso : casos) {
        executa(6, ABRE + caso.alocacao + "\n" + sentinela + caso.codigo);
        esperaErroEmFalha(maquina, 0,
                          std::string(" => A variável passada a ") + caso.comando +
                              " é pequena demais para o que o comando grava nela!",
                          caso.nome);
        EXPECT_EQ(maquina->getMemoriaDinamica().le(maquina.global(3)), 777) << caso.nome;
        if (!caso.alocacao.empty()) {
            EXPECT_EQ(maquina->getMemoriaDinamica().le(maquina.global(2)), 0) << caso.nome << ": nothing written";
            EXPECT_EQ(maquina->getMemoriaDinamica().le(maquina.global(2) - 5), 0) << caso.nome << ": nothing written";
        }
        EXPECT_FALSE(janela.aberta) << caso.nome << ": the run's end closed the window";
    }
}

// putImage reads its buffer's two size words and then the pixels they count:
// a variable too small for either stops the run at putImage, whatever lies
// after it. Fresh blocks hold zeros.
TEST_F(InstrucoesGraficas, ImagemMaiorQueAVariavelParaAExecucao) {
    // Global 3 points to a block of words 5 allocated after the buffer.
    const std::string vizinho = var(3) + "; CONST 40; GETMEM\n" + var(3) + "; VAL 1; CONST 5; ASSIGN 1\n";
    const auto putImage = [](const std::string& instrucao) {
        return "CONST 0; CONST 0; " + var(2) + "; VAL 1; CONST 0; " + instrucao + "\n";
    };
    const struct {
        const char* nome;
        std::string codigo;
    } casos[] = {
        {"size words past a block of one word", var(2) + "; CONST 4; GETMEM\n" + vizinho},
        // 1 + 1 columns and 0 + 1 rows: 2 pixels after the two size words.
        {"pixels past a block of three words",
         var(2) + "; CONST 12; GETMEM\n" + vizinho + var(2) + "; VAL 1; CONST 1; ASSIGN 1\n"},
    };
    for (const auto& caso : casos) {
        executa(6, ABRE + caso.codigo + putImage("falha: PUTIMAGE 0"));
        esperaErroEmFalha(maquina, 0, " => A variável passada a putImage é menor que a imagem que ela descreve!",
                          caso.nome);
    }

    // One pixel in a block of three words.
    executa(6, ABRE + var(2) + "; CONST 12; GETMEM\n" + vizinho + putImage("PUTIMAGE 0"));
    esperaSemErro("");
}

// A static variable the compiler knows the size of (the operand) bounds an
// image by its own words, not by the top of the stack: the words after it are
// other variables. Globals 2 to 4 are the variable, global 5 the one after it.
TEST_F(InstrucoesGraficas, VariavelEstaticaLimitaAImagemPelasSuasPalavras) {
    const std::string guarda = var(5) + "; CONST 777; ASSIGN 1\n";
    const struct {
        const char* nome;
        std::string codigo;
        const char* mensagem;
    } casos[] = {
        // 2 x 1 pixels and the two size words: 4 words into 3.
        {"getImage", "CONST 0; CONST 0; CONST 1; CONST 0; " + var(2) + "; falha: GETIMAGE 3",
         " => A variável passada a getImage é pequena demais para o que o comando grava nela!"},
        // Size words that count 2 x 1 pixels in a variable of 3 words.
        {"putImage", var(2) + "; CONST 1; ASSIGN 1\nCONST 0; CONST 0; " + var(2) + "; CONST 0; falha: PUTIMAGE 3",
         " => A variável passada a putImage é menor que a imagem que ela descreve!"},
    };
    for (const auto& caso : casos) {
        executa(8, ABRE + guarda + caso.codigo);
        esperaErroEmFalha(maquina, 0, caso.mensagem, caso.nome);
        EXPECT_EQ(globais(2, 4), (std::vector<int32_t>{caso.nome[0] == 'p' ? 1 : 0, 0, 0, 777})) << caso.nome;
    }
    // One pixel fills the three words exactly; the next word keeps its value.
    executa(8, ABRE + guarda + "CONST 0; CONST 0; CONST 0; CONST 0; " + var(2) + "; GETIMAGE 3\nCONST 5; CONST 5; " +
                   var(2) + "; CONST 0; PUTIMAGE 3\n");
    esperaSemErro("");
    EXPECT_EQ(maquina.global(5), 777);
}

// drawPoly and fillPoly join as many points as the count says, never more
// than the array holds (the operand).
TEST_F(InstrucoesGraficas, PoligonosSeguemAContagem) {
    // The square (10,10) (50,10) (50,50) (10,50) in globals 2 to 9, then a
    // point far away that is not part of the array.
    std::string pontos;
    const int32_t coordenadas[] = {10, 10, 50, 10, 50, 50, 10, 50, 300, 300};
    for (int32_t i = 0; i < 10; ++i) pontos += var(2 + i) + "; CONST " + std::to_string(coordenadas[i]) + "; ASSIGN 1\n";
    auto consulta = [](int32_t destino, int32_t x, int32_t y) {
        return var(destino) + "; CONST " + std::to_string(x) + "; CONST " + std::to_string(y) + "; GETPIXEL; ASSIGN 1\n";
    };
    const struct {
        std::string instrucao;
        int32_t contagem;
        // The pixels (50, 30) on the second side, (30, 50) on the third,
        // (10, 30) on the fourth, (300, 300), and (40, 20) and (20, 40) inside.
        std::vector<int32_t> esperado;
    } casos[] = {
        {"DRAWPOLY 4", 3, {15, 0, 0, 0, 0, 0}},
        {"DRAWPOLY 4", 4, {15, 15, 0, 0, 0, 0}},
        {"DRAWPOLY 4", 9, {15, 15, 0, 0, 0, 0}},
        {"DRAWPOLY 4", 0, {0, 0, 0, 0, 0, 0}},
        {"DRAWPOLY 4", -1, {0, 0, 0, 0, 0, 0}},
        {"FILLPOLY 4", 3, {15, 0, 0, 0, 15, 0}},
        {"FILLPOLY 4", 4, {15, 15, 15, 0, 15, 15}},
    };
    for (const auto& caso : casos) {
        const std::string contexto = caso.instrucao + " " + std::to_string(caso.contagem);
        executa(20, ABRE + pontos + "CONST " + std::to_string(caso.contagem) + "; " + var(2) + "; " + caso.instrucao +
                        "\n" + consulta(12, 50, 30) + consulta(13, 30, 50) + consulta(14, 10, 30) +
                        consulta(15, 300, 300) + consulta(16, 40, 20) + consulta(17, 20, 40));
        esperaSemErro(contexto);
        EXPECT_EQ(globais(12, 6), caso.esperado) << contexto;
        EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 3 + 20) << contexto;
    }
}

// Page numbers are taken modulo 2 with their sign: 3 is page 1, -1 no page.
TEST_F(InstrucoesGraficas, PaginasModuloDois) {
    const struct {
        int32_t pagina;
        int32_t ativa;
    } casos[] = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {-1, 0}, {-2, 0}};
    for (const auto& caso : casos) {
        Interpretador& m = prepara(2, ABRE + "CONST " + std::to_string(caso.pagina) + "; SETACTIVEPAGE\nCONST " +
                                          std::to_string(caso.pagina) + "; SETVISUALPAGE\nHALT");
        m.inicia();
        while (execucao.estadoExecucao.load()) m.executaInstrucao();
        esperaSemErro(std::to_string(caso.pagina));
        EXPECT_EQ(graficos.biblioteca()->paginaAtiva(), caso.ativa) << caso.pagina;
        EXPECT_EQ(janela.memoria().estado->visualPage, caso.ativa) << caso.pagina;
        m.finaliza();
    }
}

// Text is drawn as the program holds it: an "é" of the console code page is
// drawn as an é (9 pixels wide in the block glyphs, any other letter 4).
TEST_F(InstrucoesGraficas, OutTextXYDesenhaOsAcentosComoDigitados) {
    Interpretador& m = prepara(4, ABRE + "CONST 100; CONST 100; STRING '\x82'; OUTTEXTXY\n" + var(2) +
                                      "; STRING '\x82'; TEXTWIDTH; ASSIGN 1\n" + var(3) +
                                      "; STRING 'a'; TEXTWIDTH; ASSIGN 1\nHALT");
    m.inicia();
    while (execucao.estadoExecucao.load()) m.executaInstrucao();
    esperaSemErro("");
    const BibliotecaGrafica& g = *graficos.biblioteca();
    int64_t esquerda = INT64_MAX, direita = INT64_MIN;
    for (int64_t y = 0; y <= g.getmaxy(); ++y)
        for (int64_t x = 0; x <= g.getmaxx(); ++x)
            if (g.pagina(0).le(x, y) != 0) esquerda = std::min(esquerda, x), direita = std::max(direita, x);
    EXPECT_EQ(direita - esquerda + 1, 9);
    EXPECT_EQ(maquina.global(2), 9);
    EXPECT_EQ(maquina.global(3), 4);
    m.finaliza();
}

// closeGraph closes the window and ends graphics mode; a second one does nothing.
TEST_F(InstrucoesGraficas, CloseGraphFechaAJanela) {
    Interpretador& m = prepara(3, ABRE + "CLOSEGRAPH\nCLOSEGRAPH\n" + var(2) + "; GRAPHRESULT; ASSIGN 1\nHALT");
    m.inicia();
    while (execucao.estadoExecucao.load()) m.executaInstrucao();
    esperaSemErro("");
    EXPECT_FALSE(janela.aberta);
    EXPECT_FALSE(execucao.modoGrafico.load());
    EXPECT_EQ(maquina.global(2), 1);
    m.finaliza();
}

// While graphics mode is on, readKey and keyPressed use the window: an
// extended key is 0 and then its scan code.
TEST_F(InstrucoesGraficas, TecladoDaJanelaNoModoGrafico) {
    janela.teclas = {'A', 256 + 37, 'z'};
    executa(7, ABRE + var(2) + "; READKEY 1; ASSIGN 1\n" + var(3) + "; READKEY 1; ASSIGN 1\n" + var(4) +
                   "; READKEY 1; ASSIGN 1\n" + var(5) + "; KEYPRESSED; ASSIGN 1\nREADKEY 0\n" + var(6) +
                   "; KEYPRESSED; ASSIGN 1");
    esperaSemErro("");
    EXPECT_EQ(globais(2, 5), (std::vector<int32_t>{'A', 0, 75, 1, 0}));

    // A key typed while the program runs is seen by keyPressed.
    Interpretador& m = prepara(3, ABRE + var(2) + "; KEYPRESSED; ASSIGN 1\nHALT");
    m.inicia();
    m.executaInstrucao();  // PROGRAM
    for (int i = 0; i < 4; ++i) m.executaInstrucao();
    janela.teclado().teclaPressionada(81);
    janela.teclado().caractere('q');
    while (execucao.estadoExecucao.load()) m.executaInstrucao();
    esperaSemErro("");
    EXPECT_EQ(maquina.global(2), 1);
    m.finaliza();
}

// Keys typed faster than the program reads them (a game that polls
// keyPressed between frames, keys typed during a delay) are all read, once
// each and in order, until the program has taken them all.
TEST_F(InstrucoesGraficas, TeclasRapidasSaoLidasTodasEmOrdem) {
    janela.teclas = {'a', 'b', 'c', 256 + 37, 256 + 39, 256 + 38};
    std::string leituras;
    for (int32_t i = 2; i <= 10; ++i) leituras += var(i) + "; READKEY 1; ASSIGN 1\n";
    executa(13, ABRE + var(11) + "; KEYPRESSED; ASSIGN 1\n" + leituras + var(12) + "; KEYPRESSED; ASSIGN 1");
    esperaSemErro("");
    EXPECT_EQ(globais(2, 11), (std::vector<int32_t>{'a', 'b', 'c', 0, 75, 0, 77, 0, 72, 1, 0}));
}

// The window's break key (here: reading a key from a window nobody can type
// into) stops the run with the interruption message and closes the window.
TEST_F(InstrucoesGraficas, PedidoDaJanelaInterrompeAExecucao) {
    executa(3, ABRE + "READKEY 0\n" + var(2) + "; CONST 1; ASSIGN 1");
    EXPECT_TRUE(Interpretador::getErro());
    EXPECT_EQ(MaquinaTeste::mensagem(), " => A execução do programa foi interrompida pelo usuário!");
    EXPECT_EQ(maquina.global(2), 0) << "nothing ran after the break";
    EXPECT_FALSE(janela.aberta);
    EXPECT_FALSE(execucao.modoGrafico.load());
}

// A host that ends the program with the window's server (stand-alone
// programs, kvync): the run that stops for the window's request ends as by
// halt, without a message, and its window is closed.
TEST_F(InstrucoesGraficas, FimDoServidorEncerraOProgramaSemMensagem) {
    class GraficosDoServidorMorto final : public GraficosMaquina {
    public:
        explicit GraficosDoServidorMorto(GraficosBiblioteca& g) : g_(g) {}
        bool pedidoInterrupcao() override { return g_.pedidoInterrupcao(); }
        bool programaEncerrado() override { return true; }
        void fechaGraficoSeAberto() override { g_.fechaGraficoSeAberto(); }
        BibliotecaGrafica* biblioteca() override { return g_.biblioteca(); }

    private:
        GraficosBiblioteca& g_;
    } morto(graficos);
    maquina.prepara(programa(3, ABRE + "READKEY 0\n" + var(2) + "; CONST 1; ASSIGN 1")).defineGraficos(morto);
    maquina->executa();
    EXPECT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(2), 0) << "nothing ran after the request";
    EXPECT_FALSE(janela.aberta);
    EXPECT_FALSE(execucao.modoGrafico.load());
}

// A stepped program's window closes when its interpreter is destroyed.
TEST_F(InstrucoesGraficas, DestruirOInterpretadorFechaAJanela) {
    auto passo = std::make_unique<Interpretador>(montarCodigo(programa(2, ABRE + "HALT")), "/tmp/programa.pas");
    passo->defineGraficos(graficos);
    passo->inicia();
    for (int i = 0; i < 5; ++i) passo->executaInstrucao();
    ASSERT_TRUE(janela.aberta);
    passo.reset();
    EXPECT_FALSE(janela.aberta);
    EXPECT_FALSE(execucao.modoGrafico.load());
}

}  // namespace
}  // namespace tabulix::teste
