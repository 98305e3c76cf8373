// The examples of exemplos/, run on the machine as the IDE runs them: keys
// typed into the console, never piped input, so a read waits for what the
// test typed.
//
// Every example leaves its last lines on screen until Enter: run from the
// IDE, the main window comes back over the console as soon as the program
// ends.
//
// The graphics example exemplos/animacao.pas, run with a window without a
// screen that the test types into: the ball rolls frame after frame, each
// frame drawn on the page out of view and then shown, with a pause between
// frames that a person can follow, turning back at the window's edges, until
// a key is pressed in the window; the key is read whole and the window
// closed. The key is typed while the program shows a chosen frame, never by
// the clock. The example is not among the fixtures: under kvync its window
// has no screen and nobody to type the key that ends it.
#include "builtins/TabelaComandos.h"
#include "comum/PaginasCodigo.h"
#include "compiler/Compilador.h"
#include "execucao/MaquinaInterpretador.h"
#include "fontes/FonteFreeType.h"
#include "graphics/JanelaGrafica.h"
#include "vm/GraficosBiblioteca.h"
#include "vm/console/Console.h"
#include "vm/console/FrenteMemoria.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace tabulix {
namespace {

// The ball's colour and how far above the bottom of the window its centre
// rolls (the ground lies 80 pixels up, the ball's radius is 16).
constexpr uint32_t COR_BOLA = 12;
constexpr int32_t ALTURA_BOLA = 80 + 16;

// Where the ball lies in a frame: its leftmost and rightmost columns.
struct Quadro {
    int32_t esquerda = -1;  // -1: no ball
    int32_t direita = -1;
};

// A window without a screen that notes the frames a program shows and types
// a key while it shows the frame numbered `quadroTecla`. A frame is shown
// when the visual page changes; the window showing its page again while the
// animation runs means that the program drew on the page in view. The keys
// still in the queue when the program closes the window are counted.
class JanelaQuadros final : public JanelaGrafica {
public:
    JanelaQuadros(size_t quadroTecla, int32_t codigoVirtual, int32_t caractere)
        : quadroTecla(quadroTecla), codigoVirtual(codigoVirtual), caractere(caractere) {}

    bool startGraphicsServer(int32_t largura, int32_t altura, uint32_t opcoes) override {
        return janela.startGraphicsServer(largura, altura, opcoes);
    }
    MemoriaGrafica memoria() override { return janela.memoria(); }
    void showVisualPage() override {
        janela.showVisualPage();
        // After the key the program ends and closes the window.
        if (quadros.size() == quadroTecla) return;
        const MemoriaGrafica m = janela.memoria();
        const int32_t visivel = m.estado->visualPage;
        if (visivel == paginaMostrada) {
            if (!quadros.empty()) ++desenhosNaPaginaVisivel;
            return;
        }
        paginaMostrada = visivel;
        const PaginaGrafica pagina(m.paginas[visivel], janela.largura, janela.altura, FormatoPagina::Cores16);
        const int32_t y = janela.altura - 1 - ALTURA_BOLA;
        Quadro quadro;
        for (int32_t x = 0; x < janela.largura; ++x) {
            if (pagina.le(x, y) != COR_BOLA) continue;
            if (quadro.esquerda < 0) quadro.esquerda = x;
            quadro.direita = x;
        }
        quadros.push_back(quadro);
        if (quadros.size() != quadroTecla) return;
        janela.teclado().teclaPressionada(codigoVirtual);
        if (caractere != 0) janela.teclado().caractere(caractere);
    }
    void paletteChanged(int32_t primeira, int32_t quantidade) override {
        janela.paletteChanged(primeira, quantidade);
    }
    void closeGraphics() override {
        if (janela.aberta)
            while (tiraTecla(*janela.memoria().teclas)) ++teclasNaoLidas;
        janela.closeGraphics();
    }
    int32_t clientReadKey() override { return janela.clientReadKey(); }

    JanelaSemTela janela;
    std::vector<Quadro> quadros;
    int32_t desenhosNaPaginaVisivel = 0;
    int32_t teclasNaoLidas = 0;

private:
    size_t quadroTecla;
    int32_t codigoVirtual;
    int32_t caractere;
    int32_t paginaMostrada = 0;  // a window opens showing page 0
};

// A file of exemplos/; empty when missing.
std::string lerExemplo(const QString& nome) {
    QFile arquivo(QFINDTESTDATA("../../exemplos/" + nome));
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    return arquivo.readAll().toStdString();
}

// Compiles and runs the example on a console over `frente`, with the graph
// library when given; the compiler's message, empty when it ran.
std::string executarExemplo(const QString& nome, FrenteMemoria& frente, GraficosBiblioteca* graficos = nullptr) {
    const std::string fonte = fonteParaCp1252(lerExemplo(nome));
    if (fonte.empty()) return "exemplo não encontrado: " + nome.toStdString();
    Console console(frente);
    MaquinaInterpretador maquina(&console);
    if (graficos) maquina.defineGraficos(graficos);
    Compilador compilador(&comandosPredefinidos(), &maquina);
    compilador.compilarExecutar(fonte, "/aulas/" + nome.toStdString(), false);
    std::string mensagem = compilador.possuiErro() ? compilador.getMensagem() : std::string();
    compilador.limpar();
    return mensagem;
}

// The console examples that read read what their .in gives, typed line by
// line, write their last line, and then wait for one Enter more.
TEST(Exemplos, EsperamUmEnterNoFim) {
    for (const char* nome : {"ola", "soma", "lista", "nomes"}) {
        FrenteMemoria frente;
        std::string entrada = utf8Para850(lerExemplo(QString(nome) + ".in"));
        ASSERT_FALSE(entrada.empty()) << nome;
        std::replace(entrada.begin(), entrada.end(), '\n', '\r');
        frente.digitar(entrada + "\r");
        EXPECT_EQ(executarExemplo(QString(nome) + ".pas", frente), "") << nome;
        std::string ultimaLinha = utf8Para850(lerExemplo(QString(nome) + ".out"));
        ultimaLinha.pop_back();
        ultimaLinha = ultimaLinha.substr(ultimaLinha.rfind('\n') + 1);
        EXPECT_NE(frente.textoSaida().find(ultimaLinha + "\r\n"), std::string::npos) << nome;
        EXPECT_EQ(frente.teclasRestantes(), 0u) << nome << ": terminou sem esperar o Enter";
    }
}

TEST(ExemploAnimacao, BolaRolaAteUmaTeclaNaJanela) {
    // The key is typed once the ball has rolled to the right edge and back
    // for a while; a letter is one character, an arrow two (0 and its code).
    const struct {
        const char* tecla;
        int32_t codigoVirtual;
        int32_t caractere;
    } casos[] = {{"q", 81, 'q'}, {"seta para a direita", 39, 0}};
    constexpr size_t QUADRO_TECLA = 150;
    for (const auto& caso : casos) {
        JanelaQuadros janela(QUADRO_TECLA, caso.codigoVirtual, caso.caractere);
        FonteFreeType glifos;
        GraficosBiblioteca graficos(janela, glifos);
        // The Enter that ends the program after the window closed, typed
        // into the console.
        FrenteMemoria frente;
        frente.digitar("\r");
        EXPECT_EQ(executarExemplo("animacao.pas", frente, &graficos), "") << caso.tecla;
        EXPECT_EQ(frente.textoSaida(), "A bola rolou por " + std::to_string(QUADRO_TECLA) + " quadros.\r\n")
            << caso.tecla;
        EXPECT_EQ(frente.teclasRestantes(), 0u) << caso.tecla << ": terminou sem esperar o Enter";
        EXPECT_EQ(janela.teclasNaoLidas, 0) << caso.tecla << ": a tecla não foi lida inteira";
        EXPECT_FALSE(janela.janela.aberta) << caso.tecla;
        ASSERT_EQ(janela.quadros.size(), QUADRO_TECLA) << caso.tecla << ": a bola parou sem a tecla";

        // A pause a person can follow: 10 to 50 frames a second.
        const int64_t pausaMedia = frente.tempoEsperado() / static_cast<int64_t>(QUADRO_TECLA);
        EXPECT_GE(pausaMedia, 20) << caso.tecla;
        EXPECT_LE(pausaMedia, 100) << caso.tecla;

        // Each frame is drawn on the page out of view; the ball is whole on
        // the window (as wide as in the first frame) and moves a few pixels
        // every frame.
        EXPECT_EQ(janela.desenhosNaPaginaVisivel, 0) << caso.tecla;
        const int32_t largura = janela.janela.largura;
        const int32_t diametro = janela.quadros.front().direita - janela.quadros.front().esquerda;
        size_t voltas = 0;
        for (size_t i = 0; i < janela.quadros.size(); ++i) {
            const Quadro& q = janela.quadros[i];
            ASSERT_GE(q.esquerda, 0) << caso.tecla << ": quadro " << i + 1 << " sem a bola";
            ASSERT_EQ(q.direita - q.esquerda, diametro) << caso.tecla << ": quadro " << i + 1;
            if (i == 0) continue;
            const int32_t passo = q.esquerda - janela.quadros[i - 1].esquerda;
            EXPECT_NE(passo, 0) << caso.tecla << ": quadro " << i + 1;
            EXPECT_LE(std::abs(passo), 16) << caso.tecla << ": quadro " << i + 1;
            if (i >= 2 && (passo > 0) != (janela.quadros[i - 1].esquerda - janela.quadros[i - 2].esquerda > 0))
                ++voltas;
        }
        // It rolls right from the left edge, turns back at the right edge once.
        EXPECT_LT(janela.quadros.front().esquerda, 8) << caso.tecla;
        const auto maisLonge = std::max_element(janela.quadros.begin(), janela.quadros.end(),
                                                [](const Quadro& a, const Quadro& b) { return a.direita < b.direita; });
        EXPECT_GT(maisLonge->direita, largura - 1 - 8) << caso.tecla;
        EXPECT_EQ(voltas, 1u) << caso.tecla;
    }
}

}  // namespace
}  // namespace tabulix
