// The terminal's drawing of the console screen (see RenderizadorTerminal.h).
#include "terminal/RenderizadorTerminal.h"

#include "comum/TextoUtf8.h"

#include <algorithm>
#include <array>

namespace tabulix {

namespace {

// A version no row has: the row is drawn whatever its version.
constexpr uint64_t SEM_VERSAO = UINT64_MAX;
// This is the value atributoTerminal holds once the default colours are set.
constexpr uint8_t ATRIBUTO_BAIXO_PADRAO = ATRIBUTO_PADRAO & 0xFF;

const char* const APAGAR_LINHA = "\x1b[2K";
const char* const MOSTRAR_CURSOR = "\x1b[?25h";
const char* const ESCONDER_CURSOR = "\x1b[?25l";

// Only the low byte, a foreground and a background nibble, is drawn. Higher bits are ignored both
// here and in comparisons.
uint8_t atributoVisivel(uint16_t atributo) { return static_cast<uint8_t>(atributo & 0xFF); }

}  // namespace

const std::string& RenderizadorTerminal::sequenciaAtributo(uint16_t atributo) {
    // The table is built once, on first use. Each sequence resets and adds only what differs from
    // the defaults. Take attribute 0x1E, with 0xE not the default foreground: 0xE is light, giving
    // 90 + 3 = 93, and background 1 gives 40 + 4 = 44, so the result is ESC[0;93;44m. A background
    // of 0 adds nothing.
    static const std::array<std::string, 256> sequencias = [] {
        // Console colour bits (blue 1, green 2, red 4) to the terminal's colour order.
        constexpr int ANSI[8] = {0, 4, 2, 6, 1, 5, 3, 7};
        std::array<std::string, 256> s;
        for (int a = 0; a < 256; ++a) {
            const int frente = a & 0x0F;
            const int fundo = a >> 4;
            s[a] = "\x1b[0";
            if (frente != (ATRIBUTO_PADRAO & 0x0F))
                s[a] += ";" + std::to_string(((frente & 8) ? 90 : 30) + ANSI[frente & 7]);
            if (fundo != 0) s[a] += ";" + std::to_string(((fundo & 8) ? 100 : 40) + ANSI[fundo & 7]);
            s[a] += "m";
        }
        return s;
    }();
    return sequencias[atributoVisivel(atributo)];
}

// Sizes below 1 become 1, so the shadow has at least one row.
RenderizadorTerminal::RenderizadorTerminal(int32_t colunasTerminal, int32_t linhasTerminal)
    : colunasTerminal(std::max(colunasTerminal, 1)), linhasTerminal(std::max(linhasTerminal, 1)) {}

void RenderizadorTerminal::redimensionar(int32_t colunas, int32_t linhas) {
    colunasTerminal = std::max(colunas, 1);
    linhasTerminal = std::max(linhas, 1);
    redesenho = true;
}

void RenderizadorTerminal::irPara(int32_t coluna, int32_t linha, std::string& saida) {
    // The cursor is moved only when it is not already known to be there. A value of -1 forces the
    // move, and the sequence counts rows and columns from 1.
    if (coluna == cursorColuna && linha == cursorLinha) return;
    saida += "\x1b[" + std::to_string(linha + 1) + ";" + std::to_string(coluna + 1) + "H";
    cursorColuna = coluna;
    cursorLinha = linha;
}

void RenderizadorTerminal::atributoPadrao(std::string& saida) {
    if (atributoTerminal == ATRIBUTO_BAIXO_PADRAO) return;
    saida += sequenciaAtributo(ATRIBUTO_PADRAO);
    atributoTerminal = ATRIBUTO_BAIXO_PADRAO;
}

void RenderizadorTerminal::emitirCelula(int32_t coluna, int32_t linha, Celula celula, std::string& saida) {
    irPara(coluna, linha, saida);
    if (atributoTerminal != atributoVisivel(celula.atributo)) {
        saida += sequenciaAtributo(celula.atributo);
        atributoTerminal = atributoVisivel(celula.atributo);
    }
    saida += glifoConsole(celula.caractere);
    // After the last column the terminal waits to wrap: the position is not known.
    cursorColuna = coluna + 1 < colunasTerminal ? coluna + 1 : -1;
}

void RenderizadorTerminal::apagarLinha(int32_t linha, int64_t absoluta, std::string& saida) {
    irPara(0, linha, saida);
    // The erase is sent with the default colours in force, and atributoTerminal records that.
    atributoPadrao(saida);
    saida += APAGAR_LINHA;
    LinhaSombra& sombraLinha = sombra[static_cast<size_t>(linha)];
    sombraLinha.absoluta = absoluta;
    // SEM_VERSAO matches no real version, so the next desenharLinha compares cell by cell with
    // this blank shadow. Only cells that differ from Celula{} are then sent.
    sombraLinha.versao = SEM_VERSAO;
    sombraLinha.conhecida = true;
    sombraLinha.celulas.assign(static_cast<size_t>(colunasTerminal), Celula{});
}

void RenderizadorTerminal::apagarTudo(int64_t novoTopo, std::string& saida) {
    topo = novoTopo;
    // Every terminal row is erased, not only the window's height.
    sombra.resize(static_cast<size_t>(linhasTerminal));
    for (int32_t linha = 0; linha < linhasTerminal; ++linha) apagarLinha(linha, topo + linha, saida);
}

void RenderizadorTerminal::desenharLinha(const TelaConsole& tela, int32_t linha, int64_t absoluta,
                                         int32_t largura, std::string& saida) {
    // Absolute rows keep counting as the buffer scrolls, so subtracting rolagensBuffer gives the
    // row's current index in the buffer.
    const int64_t y = absoluta - tela.rolagensBuffer();
    if (y < 0 || y >= tela.linhas()) return;  // gone from the buffer
    LinhaSombra& sombraLinha = sombra[static_cast<size_t>(linha)];
    // If the terminal row showed a different absolute row, it is erased first.
    if (sombraLinha.absoluta != absoluta) apagarLinha(linha, absoluta, saida);
    const uint64_t versao = tela.versaoLinha(static_cast<int32_t>(y));
    if (!sombraLinha.conhecida && versao == 0) return;  // what the terminal showed before the program
    if (sombraLinha.conhecida && sombraLinha.versao == versao) return;
    // An unknown row is sent in full. A known row sends only the cells that differ from its
    // shadow.
    const bool tudo = !sombraLinha.conhecida;
    // The shadow keeps at least the terminal's width, so the blanks set by apagarLinha survive
    // when largura is smaller.
    sombraLinha.celulas.resize(static_cast<size_t>(std::max(largura, colunasTerminal)));
    for (int32_t coluna = 0; coluna < largura; ++coluna) {
        const Celula celula = tela.celula(esquerda + coluna, static_cast<int32_t>(y));
        Celula& mostrada = sombraLinha.celulas[static_cast<size_t>(coluna)];
        if (!tudo && mostrada == celula) continue;
        emitirCelula(coluna, linha, celula, saida);
        mostrada = celula;
    }
    sombraLinha.conhecida = true;
    sombraLinha.versao = versao;
}

void RenderizadorTerminal::rolar(const TelaConsole& tela, int64_t novoTopo, int32_t altura, int32_t largura,
                                 std::string& saida) {
    // rolar is reached only when the window is as tall as the terminal, so a line feed on row
    // altura - 1 scrolls the terminal. With topo 0, altura 25 and novoTopo 3, rows 0 to 2 are
    // drawn first, then absolute rows 25, 26 and 27 each arrive with one line feed.
    const int64_t deslocamento = novoTopo - topo;
    // The rows about to leave the screen get their last contents first.
    for (int32_t linha = 0; linha < std::min<int64_t>(deslocamento, altura); ++linha)
        desenharLinha(tela, linha, topo + linha, largura, saida);
    // Then every row that comes in at the bottom, as long as the buffer still holds it.
    const int64_t primeira = std::max(topo + altura, tela.rolagensBuffer());
    for (int64_t absoluta = primeira; absoluta < novoTopo + altura; ++absoluta) {
        irPara(0, altura - 1, saida);
        atributoPadrao(saida);
        saida += '\n';
        // After a line feed the column is unknown.
        cursorColuna = -1;
        // The shadow moves up with the terminal: the old first row goes to the end and becomes the
        // blank bottom row.
        std::rotate(sombra.begin(), sombra.begin() + 1, sombra.end());
        LinhaSombra& nova = sombra.back();
        nova.absoluta = absoluta;
        nova.versao = SEM_VERSAO;
        nova.conhecida = true;
        nova.celulas.assign(static_cast<size_t>(colunasTerminal), Celula{});
        desenharLinha(tela, altura - 1, absoluta, largura, saida);
    }
    topo = novoTopo;
}

void RenderizadorTerminal::renderizar(const TelaConsole& tela, std::string& saida) {
    // Nothing is sent unless this is the first frame, a redraw was asked for, or a new generation
    // or beep arrived since the last frame.
    if (!primeiro && !redesenho && tela.geracao() == geracaoDesenhada && tela.bipes() == bipesVistos) return;
    const Retangulo& janela = tela.janelaVisivel();
    const int64_t novoTopo = janela.topo + tela.rolagensBuffer();
    const int32_t altura = std::min(linhasTerminal, janela.base - janela.topo + 1);
    const int32_t largura = std::min(colunasTerminal, janela.direita - janela.esquerda + 1);

    // The first frame erases nothing. Its shadows are unknown, so rows the program never wrote
    // keep what the terminal showed.
    if (primeiro) {
        primeiro = false;
        topo = novoTopo;
        esquerda = janela.esquerda;
        sombra.assign(static_cast<size_t>(linhasTerminal), LinhaSombra{});
        for (int32_t linha = 0; linha < linhasTerminal; ++linha)
            sombra[static_cast<size_t>(linha)].absoluta = topo + linha;
    } else if (redesenho || novoTopo < topo || janela.esquerda != esquerda ||
               (novoTopo > topo && altura < linhasTerminal)) {
        // The screen is erased and redrawn when the terminal is unknown or resized, or the window
        // moved up or sideways. It is also redrawn when the window moved down while shorter than
        // the terminal, where a line feed at the window's bottom would not scroll the terminal.
        esquerda = janela.esquerda;
        apagarTudo(novoTopo, saida);
    } else if (novoTopo > topo) {
        rolar(tela, novoTopo, altura, largura, saida);
    }
    redesenho = false;

    // Every visible row is visited; desenharLinha skips those whose version is unchanged.
    for (int32_t linha = 0; linha < altura; ++linha) desenharLinha(tela, linha, topo + linha, largura, saida);
    if (tela.bipes() != bipesVistos) {
        // One bell is sent however many beeps arrived, so going from 3 to 5 beeps sends a single
        // BEL.
        saida += '\a';
        bipesVistos = tela.bipes();
    }

    // The cursor position is taken relative to the window. It is moved only when inside the drawn
    // area and is hidden otherwise. The show or hide sequence is sent only when visibility
    // changes.
    const int32_t cursorX = tela.cursorX() - janela.esquerda;
    const int32_t cursorY = tela.cursorY() - janela.topo;
    const bool dentro = cursorX >= 0 && cursorX < largura && cursorY >= 0 && cursorY < altura;
    if (dentro) irPara(cursorX, cursorY, saida);
    const int32_t visivel = tela.cursorVisivel() && dentro ? 1 : 0;
    if (visivel != cursorVisivel) {
        saida += visivel ? MOSTRAR_CURSOR : ESCONDER_CURSOR;
        cursorVisivel = visivel;
    }
    geracaoDesenhada = tela.geracao();
}

}  // namespace tabulix
