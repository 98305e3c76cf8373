// The console's screen buffer and its output rules (see TelaConsole.h).
#include "vm/console/TelaConsole.h"

#include <algorithm>

namespace tabulix {

namespace {

int32_t limitar(int32_t valor, int32_t minimo, int32_t maximo) { return std::clamp(valor, minimo, maximo); }

}  // namespace

// The constructor fills the buffer with blanks, clamps the window into the buffer, and takes the
// cursor only if it lies inside; mostrarCursor then slides the window to it.
TelaConsole::TelaConsole(int32_t colunas, int32_t linhas, int32_t colunasJanela, int32_t linhasJanela,
                         int32_t cursorX, int32_t cursorY)
    : numeroColunas(limitar(colunas, 1, DIMENSAO_MAXIMA)),
      numeroLinhas(limitar(linhas, 1, DIMENSAO_MAXIMA)),
      versoes(static_cast<size_t>(numeroLinhas), 0) {
    // Row after row of copies of one blank row: block moves, where
    // constructing each cell by itself was most of an empty program's
    // start-up.
    const std::vector<Celula> linhaEmBranco(static_cast<size_t>(numeroColunas));
    celulas.reserve(linhaEmBranco.size() * static_cast<size_t>(numeroLinhas));
    for (int32_t l = 0; l < numeroLinhas; ++l) celulas.insert(celulas.end(), linhaEmBranco.begin(), linhaEmBranco.end());
    janela.direita = limitar(colunasJanela, 1, numeroColunas) - 1;
    janela.base = limitar(linhasJanela, 1, numeroLinhas) - 1;
    // A start position outside the buffer is ignored, and the cursor keeps its default place.
    if (cursorX >= 0 && cursorX < numeroColunas && cursorY >= 0 && cursorY < numeroLinhas) {
        x = cursorX;
        y = cursorY;
    }
    mostrarCursor();
}

// A cell outside the buffer reads as a default Celula. linhaFisica maps a screen row to a stored
// row, and scrolling moves that mapping instead of the cells.
Celula TelaConsole::celula(int32_t coluna, int32_t linha) const {
    if (coluna < 0 || coluna >= numeroColunas || linha < 0 || linha >= numeroLinhas) return Celula{};
    return celulas[static_cast<size_t>(linhaFisica(linha)) * static_cast<size_t>(numeroColunas) +
                   static_cast<size_t>(coluna)];
}

std::string TelaConsole::textoLinha(int32_t linha) const {
    std::string texto;
    for (int32_t c = 0; c < numeroColunas; ++c) texto.push_back(static_cast<char>(celula(c, linha).caractere));
    // Trailing blanks are trimmed. On an all-blank row find_last_not_of gives npos, npos + 1 wraps
    // to 0, and the whole string is erased.
    texto.erase(texto.find_last_not_of(' ') + 1);
    return texto;
}

void TelaConsole::escrever(std::string_view texto) {
    // The generation rises once per call, however long the text.
    ++geracaoAtual;
    for (const char c : texto) {
        switch (c) {
        case controle::BELL:
            ++contagemBipes;
            break;
        case controle::BACKSPACE:
            // Backspace only moves left, without erasing, and stops at column 0 rather than going
            // back a row.
            if (x > 0) --x;
            break;
        case controle::TAB:
            // A tab writes at least one blank, then more up to the next multiple of LARGURA_TAB. A
            // wrap to column 0 also ends it.
            do porCaractere(' ');
            while (x % LARGURA_TAB != 0);
            break;
        case controle::LINE_FEED:
            // A line feed also returns to column 0, acting as carriage return plus line feed.
            x = 0;
            avancarLinha();
            break;
        case controle::CARRIAGE_RETURN:
            x = 0;
            break;
        default:
            porCaractere(static_cast<uint8_t>(c));
        }
    }
    mostrarCursor();
}

void TelaConsole::novaLinha() {
    ++geracaoAtual;
    x = 0;
    avancarLinha();
    mostrarCursor();
}

void TelaConsole::porCaractere(uint8_t caractere) {
    em(x, y) = Celula{caractere, atributoAtual};
    marcarLinha(y);
    // Writing the last column wraps at once, so x stays below numeroColunas.
    if (++x == numeroColunas) {
        x = 0;
        avancarLinha();
    }
}

void TelaConsole::avancarLinha() {
    if (y + 1 < numeroLinhas) {
        ++y;
        return;
    }
    rolarBuffer();
}

void TelaConsole::rolarBuffer() {
    // The start row advances by one, so the old top row becomes the new bottom row; it is blanked
    // with the current attribute.
    inicio = linhaFisica(1);
    ++rolagens;
    const int32_t ultima = numeroLinhas - 1;
    for (int32_t c = 0; c < numeroColunas; ++c) em(c, ultima) = Celula{' ', atributoAtual};
    marcarLinha(ultima);
}

// The window keeps its size and slides only far enough to hold the cursor. Columns 0..79 with x =
// 85 become 6..85.
void TelaConsole::mostrarCursor() {
    const int32_t largura = janela.direita - janela.esquerda;
    const int32_t altura = janela.base - janela.topo;
    if (x < janela.esquerda) janela.esquerda = x;
    if (x > janela.direita) janela.esquerda = x - largura;
    if (y < janela.topo) janela.topo = y;
    if (y > janela.base) janela.topo = y - altura;
    janela.direita = janela.esquerda + largura;
    janela.base = janela.topo + altura;
}

bool TelaConsole::posicionarCursor(int32_t coluna, int32_t linha) {
    // A position outside the buffer returns false and changes nothing, not even the generation.
    if (coluna < 0 || coluna >= numeroColunas || linha < 0 || linha >= numeroLinhas) return false;
    ++geracaoAtual;
    x = coluna;
    y = linha;
    mostrarCursor();
    return true;
}

void TelaConsole::definirAtributo(uint16_t atributo) { atributoAtual = atributo; }

void TelaConsole::definirCursorVisivel(bool visivel) {
    // An unchanged visibility does not count as a change.
    if (visivel == cursorAparente) return;
    ++geracaoAtual;
    cursorAparente = visivel;
}

template <typename Alteracao>
void TelaConsole::percorrerCelulas(int64_t quantidade, int32_t coluna, int32_t linha, Alteracao alterar) {
    // Cells are walked in reading order, wrapping to the next row, and the walk stops at the
    // buffer's end. With 80 columns, 10 cells from (75,0) cover 75..79 on row 0 and 0..4 on row 1.
    if (quantidade <= 0 || coluna < 0 || coluna >= numeroColunas || linha < 0 || linha >= numeroLinhas) return;
    ++geracaoAtual;
    int32_t c = coluna;
    int32_t l = linha;
    for (int64_t i = 0; i < quantidade && l < numeroLinhas; ++i) {
        alterar(em(c, l));
        marcarLinha(l);
        if (++c == numeroColunas) {
            c = 0;
            ++l;
        }
    }
}

void TelaConsole::preencherCaractere(uint8_t caractere, int64_t quantidade, int32_t coluna, int32_t linha) {
    percorrerCelulas(quantidade, coluna, linha, [caractere](Celula& celula) { celula.caractere = caractere; });
}

void TelaConsole::preencherAtributo(uint16_t atributo, int64_t quantidade, int32_t coluna, int32_t linha) {
    percorrerCelulas(quantidade, coluna, linha, [atributo](Celula& celula) { celula.atributo = atributo; });
}

void TelaConsole::rolarRetangulo(const Retangulo& origem, int32_t destinoX, int32_t destinoY,
                                 Celula preenchimento) {
    Retangulo fonte{std::max(origem.esquerda, 0), std::max(origem.topo, 0),
                    std::min(origem.direita, numeroColunas - 1), std::min(origem.base, numeroLinhas - 1)};
    // A rectangle that is empty after clipping moves nothing.
    if (fonte.esquerda > fonte.direita || fonte.topo > fonte.base) return;
    // The block keeps its place relative to the original rectangle's corner.
    const int64_t dx = int64_t{destinoX} - origem.esquerda;
    // The offsets come from the unclipped corner, so clipping the source does not shift the block.
    const int64_t dy = int64_t{destinoY} - origem.topo;
    ++geracaoAtual;

    const int32_t largura = fonte.direita - fonte.esquerda + 1;
    std::vector<Celula> bloco;
    bloco.reserve(static_cast<size_t>(largura) * static_cast<size_t>(fonte.base - fonte.topo + 1));
    // The whole block is copied and its source filled before anything is pasted. An overlapping
    // destination therefore receives the original cells, and uncovered source cells keep the fill.
    for (int32_t l = fonte.topo; l <= fonte.base; ++l)
        for (int32_t c = fonte.esquerda; c <= fonte.direita; ++c) {
            bloco.push_back(em(c, l));
            em(c, l) = preenchimento;
        }
    for (int32_t l = fonte.topo; l <= fonte.base; ++l) {
        marcarLinha(l);
        const int64_t ld = l + dy;
        // Rows and columns that land outside the buffer are dropped.
        if (ld < 0 || ld >= numeroLinhas) continue;
        for (int32_t c = fonte.esquerda; c <= fonte.direita; ++c) {
            const int64_t cd = c + dx;
            if (cd < 0 || cd >= numeroColunas) continue;
            em(static_cast<int32_t>(cd), static_cast<int32_t>(ld)) =
                bloco[static_cast<size_t>(l - fonte.topo) * static_cast<size_t>(largura) +
                      static_cast<size_t>(c - fonte.esquerda)];
        }
        marcarLinha(static_cast<int32_t>(ld));
    }
}

void TelaConsole::redimensionarJanela(int32_t colunasJanela, int32_t linhasJanela) {
    ++geracaoAtual;
    const int32_t largura = limitar(colunasJanela, 1, numeroColunas);
    const int32_t altura = limitar(linhasJanela, 1, numeroLinhas);
    // The left and top edges are pulled back so the resized window fits. With 80 columns, left
    // edge 30 and new width 60, the window becomes columns 20..79.
    janela.esquerda = std::min(janela.esquerda, numeroColunas - largura);
    janela.topo = std::min(janela.topo, numeroLinhas - altura);
    janela.direita = janela.esquerda + largura - 1;
    janela.base = janela.topo + altura - 1;
    mostrarCursor();
}

}  // namespace tabulix
