// The console's screen buffer, as the system's console operations expect it
// to behave: a grid of cells (a character in code page 850 and an attribute),
// a cursor, and a visible window, the part of the buffer the console shows.
//
// Text written to the console's standard output follows the console's own
// rules: a character is put at the cursor in the current attribute and the
// cursor moves right, wrapping at once to the start of the next row when it
// passes the buffer's last column; a line feed goes to the start of the next
// row; carriage return, backspace, tab and bell act as on the console; output
// past the buffer's last row scrolls the whole buffer up one row. Moving the
// cursor, by output or by placing it, scrolls the visible window just enough
// to show it. The other operations (fill a run of cells, move a rectangle,
// place the cursor) are the console's primitives that the text operations of
// `Console` are made of.
//
// Coordinates are 0-based buffer coordinates. The buffer's rows are a ring,
// so scrolling costs one row, not the whole buffer.
//
// Front ends that draw the screen from another thread take `trava()` while
// they read; every row carries the generation of its last change, and the
// count of whole-buffer scrolls lets them follow rows as they move up.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tabulix {

// Light grey on black: the console's attribute before any colour is chosen.
inline constexpr uint16_t ATRIBUTO_PADRAO = 7;

// The control characters the console's output acts on.
namespace controle {
inline constexpr char BELL = 7;
inline constexpr char BACKSPACE = 8;
inline constexpr char TAB = 9;
inline constexpr char LINE_FEED = 10;
inline constexpr char CARRIAGE_RETURN = 13;
}  // namespace controle

struct Celula {
    uint8_t caractere = ' ';
    uint16_t atributo = ATRIBUTO_PADRAO;

    friend bool operator==(const Celula&, const Celula&) = default;
};

// Inclusive edges.
struct Retangulo {
    int32_t esquerda = 0;
    int32_t topo = 0;
    int32_t direita = 0;
    int32_t base = 0;

    friend bool operator==(const Retangulo&, const Retangulo&) = default;
};

class TelaConsole {
public:
    // The classic console: an 80-column buffer of 300 rows shown 25 rows at a time.
    static constexpr int32_t COLUNAS_PADRAO = 80;
    static constexpr int32_t LINHAS_BUFFER_PADRAO = 300;
    static constexpr int32_t LINHAS_JANELA_PADRAO = 25;
    // Console coordinates are 16-bit.
    static constexpr int32_t DIMENSAO_MAXIMA = 32767;
    // The console's tab stops.
    static constexpr int32_t LARGURA_TAB = 8;

    // A blank buffer (sizes are brought within 1..DIMENSAO_MAXIMA, the
    // window within the buffer) with its visible window at the top left and
    // the cursor at (cursorX, cursorY) when that cell exists.
    TelaConsole(int32_t colunas, int32_t linhas, int32_t colunasJanela, int32_t linhasJanela,
                int32_t cursorX = 0, int32_t cursorY = 0);

    int32_t colunas() const { return numeroColunas; }
    int32_t linhas() const { return numeroLinhas; }
    int32_t cursorX() const { return x; }
    int32_t cursorY() const { return y; }
    const Retangulo& janelaVisivel() const { return janela; }
    uint16_t atributo() const { return atributoAtual; }
    bool cursorVisivel() const { return cursorAparente; }
    // The cell at (x, y); a blank cell outside the buffer.
    Celula celula(int32_t coluna, int32_t linha) const;
    // The characters of row y without its trailing blanks.
    std::string textoLinha(int32_t linha) const;

    // Text written to the console's standard output (code page 850).
    void escrever(std::string_view texto);
    // A line end written by the C library's text stream: the start of the next row.
    void novaLinha();

    // Moves the cursor; false, and nothing moves, when the cell is outside the buffer.
    bool posicionarCursor(int32_t coluna, int32_t linha);
    void definirAtributo(uint16_t atributo);
    void definirCursorVisivel(bool visivel);
    // Writes the character (the attribute) into `quantidade` cells from (x, y),
    // continuing on the following rows and stopping at the buffer's end.
    void preencherCaractere(uint8_t caractere, int64_t quantidade, int32_t coluna, int32_t linha);
    void preencherAtributo(uint16_t atributo, int64_t quantidade, int32_t coluna, int32_t linha);
    // Moves the cells of `origem` so that its top-left lands on (destinoX,
    // destinoY), both clipped to the buffer; the cells of `origem` that the
    // moved block does not cover get `preenchimento`.
    void rolarRetangulo(const Retangulo& origem, int32_t destinoX, int32_t destinoY, Celula preenchimento);
    // The console's frame changed size: the visible window takes the new
    // size (within the buffer) and still shows the cursor.
    void redimensionarJanela(int32_t colunasJanela, int32_t linhasJanela);

    // Drawing support.
    std::mutex& trava() const { return mutex; }
    // Changes with every change of cells, cursor or window.
    uint64_t geracao() const { return geracaoAtual; }
    // The generation of the last change of row y; 0 for a row never written.
    uint64_t versaoLinha(int32_t linha) const { return versoes[linhaFisica(linha)]; }
    // How many times output has scrolled the whole buffer up.
    int64_t rolagensBuffer() const { return rolagens; }
    // How many bells output has rung.
    uint64_t bipes() const { return contagemBipes; }

private:
    int32_t linhaFisica(int32_t linha) const {
        const int32_t r = inicio + linha;
        return r >= numeroLinhas ? r - numeroLinhas : r;
    }
    Celula& em(int32_t coluna, int32_t linha) {
        return celulas[static_cast<size_t>(linhaFisica(linha)) * static_cast<size_t>(numeroColunas) +
                       static_cast<size_t>(coluna)];
    }
    void marcarLinha(int32_t linha) { versoes[linhaFisica(linha)] = geracaoAtual; }
    // Applies `alterar` to `quantidade` cells from (coluna, linha) on, row
    // after row, up to the buffer's end.
    template <typename Alteracao>
    void percorrerCelulas(int64_t quantidade, int32_t coluna, int32_t linha, Alteracao alterar);
    void porCaractere(uint8_t caractere);
    void avancarLinha();
    void rolarBuffer();
    void mostrarCursor();

    int32_t numeroColunas;
    int32_t numeroLinhas;
    std::vector<Celula> celulas;
    std::vector<uint64_t> versoes;
    int32_t inicio = 0;  // the physical row that holds buffer row 0
    int32_t x = 0;
    int32_t y = 0;
    Retangulo janela;
    uint16_t atributoAtual = ATRIBUTO_PADRAO;
    bool cursorAparente = true;
    uint64_t geracaoAtual = 0;
    int64_t rolagens = 0;
    uint64_t contagemBipes = 0;
    mutable std::mutex mutex;
};

}  // namespace tabulix
