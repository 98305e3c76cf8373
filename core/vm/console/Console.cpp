// The console operations over the screen model (see Console.h).
#include "vm/console/Console.h"

#include "vm/EstadoExecucao.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

namespace tabulix {

namespace {

using namespace controle;

constexpr uint8_t CTRL_D = 4;
constexpr uint8_t CTRL_Z = 26;
constexpr uint8_t ENTER = 13;
constexpr uint8_t ESPACO = ' ';

// The characters that need the column bookkeeping of the slow path.
constexpr std::string_view CONTROLES_JANELA = "\r\n\b\t";

// Attribute bits: the foreground's four bits, its intensity, the background's
// four bits; lowVideo keeps only the low byte without the intensity.
constexpr uint16_t BITS_FRENTE = 0x000F;
constexpr uint16_t BITS_FUNDO = 0x00F0;
constexpr uint16_t BIT_INTENSIDADE = 0x0008;
constexpr uint16_t MASCARA_LOW_VIDEO = 247;
constexpr int32_t CORES_FRENTE = 16;
constexpr int32_t CORES_FUNDO = 8;

using Trava = std::lock_guard<std::mutex>;

}  // namespace

Console::Console(FrenteConsole& frente) : frente(frente), tela([&frente] {
    const DimensoesConsole d = frente.dimensoes();
    return TelaConsole(d.colunas, d.linhasBuffer, d.colunasJanela, d.linhasJanela, d.cursorX, d.cursorY);
}()) {
    janelaTexto = Retangulo{0, 0, tela.colunas() - 1, tela.linhas() - 1};
    normVideo();
    frente.conectar(tela);
}

Console::~Console() { frente.desconectar(); }

// ---- Output ----------------------------------------------------------------

void Console::saida(std::string_view texto) {
    tela.escrever(texto);
    frente.textoEscrito(texto);
}

void Console::saidaNovaLinha() {
    tela.novaLinha();
    frente.textoEscrito("\n");
}

void Console::escreverConsole(std::string_view texto) {
    const Trava trava(tela.trava());
    escreverNaJanela(texto);
}

void Console::escreverNaJanela(std::string_view texto) {
    if (janelaTelaInteira && texto.find_first_of(CONTROLES_JANELA) == std::string_view::npos) {
        saida(texto);
        return;
    }
    // The cursor relative to the text window; wide types, since a crossed
    // window or a cursor outside it gives any values.
    int64_t coluna = int64_t{tela.cursorX()} - janelaTexto.esquerda;
    int64_t linha = int64_t{tela.cursorY()} - janelaTexto.topo;
    const int64_t largura = int64_t{janelaTexto.direita} - janelaTexto.esquerda + 1;
    auto irParaLinha = [&] {
        irPara(static_cast<int32_t>(coluna + 1), static_cast<int32_t>(std::min<int64_t>(linha + 1, INT32_MAX)));
    };

    // Ordinary characters that fit on the row go out together.
    size_t inicioTrecho = 0;
    size_t fimTrecho = 0;
    auto escreverTrecho = [&] {
        if (fimTrecho > inicioTrecho) saida(texto.substr(inicioTrecho, fimTrecho - inicioTrecho));
    };
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        const bool comum = c != BELL && c != BACKSPACE && c != TAB && c != LINE_FEED && c != CARRIAGE_RETURN;
        if (comum && coluna < largura) {
            fimTrecho = i + 1;
            ++coluna;
            continue;
        }
        escreverTrecho();
        inicioTrecho = fimTrecho = i + 1;
        switch (c) {
        case BELL:
            saida(texto.substr(i, 1));
            break;
        case BACKSPACE:
            saida(texto.substr(i, 1));
            --coluna;
            break;
        case TAB:
            // The screen takes the blanks up to the next stop; the front end
            // gets the tab itself, so that plain output keeps it as its byte.
            frente.textoEscrito(texto.substr(i, 1));
            if (coluna < largura - 7) {
                do {
                    tela.escrever(" ");
                    ++coluna;
                } while (coluna % TelaConsole::LARGURA_TAB != 0);
            } else {
                ++linha;
                coluna = 0;
                irParaLinha();
            }
            break;
        case LINE_FEED:
            ++linha;
            saidaNovaLinha();
            irParaLinha();
            break;
        case CARRIAGE_RETURN:
            if (coluna == largura) ++linha;
            coluna = 0;
            saida(texto.substr(i, 1));
            irParaLinha();
            break;
        default:  // an ordinary character past the window's right edge: wrap first
            ++linha;
            coluna = 0;
            irParaLinha();
            saida(texto.substr(i, 1));
            ++coluna;
        }
    }
    escreverTrecho();
}

// ---- Colours -----------------------------------------------------------------

void Console::definirAtributoTexto(uint16_t atributo) {
    atributoTexto = atributo;
    const Trava trava(tela.trava());
    tela.definirAtributo(atributo);
}

// `%` keeps the dividend's sign, so a negative colour gives a value whose low
// four bits the attribute takes (-1 gives 15).
void Console::textColor(int32_t cor) {
    const auto frente = static_cast<uint16_t>((cor % CORES_FRENTE) & 0x0F);
    definirAtributoTexto(static_cast<uint16_t>((atributoTexto & ~BITS_FRENTE) | frente));
}

void Console::textBackGround(int32_t cor) {
    const auto fundo = static_cast<uint16_t>(((cor % CORES_FUNDO) & 0x0F) << 4);
    definirAtributoTexto(static_cast<uint16_t>((atributoTexto & ~BITS_FUNDO) | fundo));
}

void Console::highVideo() { definirAtributoTexto(atributoTexto | BIT_INTENSIDADE); }

void Console::lowVideo() { definirAtributoTexto(atributoTexto & MASCARA_LOW_VIDEO); }

void Console::normVideo() { definirAtributoTexto(ATRIBUTO_PADRAO); }

// ---- Window and cursor ---------------------------------------------------------

void Console::window(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const Trava trava(tela.trava());
    const int64_t esquerda = int64_t{x1} - 1;
    const int64_t topo = int64_t{y1} - 1;
    const int64_t direita = int64_t{x2} - 1;
    const int64_t base = int64_t{y2} - 1;
    const int32_t ultimaColuna = tela.colunas() - 1;
    const int32_t ultimaLinha = tela.linhas() - 1;
    // Each edge is checked against the buffer, not against the other edges.
    if (esquerda >= 0 && topo >= 0 && direita <= ultimaColuna && base <= ultimaLinha) {
        janelaTexto = Retangulo{static_cast<int32_t>(esquerda), static_cast<int32_t>(topo),
                                static_cast<int32_t>(direita), static_cast<int32_t>(base)};
        janelaTelaInteira = janelaTexto == Retangulo{0, 0, ultimaColuna, ultimaLinha};
    } else {
        janelaTexto = Retangulo{0, 0, ultimaColuna, ultimaLinha};
        janelaTelaInteira = true;
    }
    tela.posicionarCursor(janelaTexto.esquerda, janelaTexto.topo);
}

void Console::irPara(int32_t x, int32_t y) {
    const int64_t coluna = int64_t{janelaTexto.esquerda} + x - 1;
    const int64_t linha = int64_t{janelaTexto.topo} + y - 1;
    if (coluna < janelaTexto.esquerda || coluna > janelaTexto.direita || linha < janelaTexto.topo ||
        linha > janelaTexto.base)
        return;
    tela.posicionarCursor(static_cast<int32_t>(coluna), static_cast<int32_t>(linha));
}

void Console::gotoxy(int32_t x, int32_t y) {
    const Trava trava(tela.trava());
    irPara(x, y);
}

int32_t Console::whereX() {
    const Trava trava(tela.trava());
    return tela.cursorX() + 1;
}

int32_t Console::whereY() {
    const Trava trava(tela.trava());
    return tela.cursorY() + 1;
}

int32_t Console::linhasTelaConsole() {
    const Trava trava(tela.trava());
    return tela.janelaVisivel().base + 1;
}

void Console::preencherLinha(int32_t coluna, int32_t linha, int64_t quantidade) {
    tela.preencherCaractere(ESPACO, quantidade, coluna, linha);
    tela.preencherAtributo(atributoTexto, quantidade, coluna, linha);
}

void Console::clrScr() {
    const Trava trava(tela.trava());
    if (janelaTexto == Retangulo{0, 0, tela.colunas() - 1, tela.linhas() - 1}) {
        preencherLinha(0, 0, int64_t{tela.colunas()} * tela.linhas());
        tela.posicionarCursor(0, 0);
    } else {
        for (int32_t linha = janelaTexto.topo; linha <= janelaTexto.base; ++linha)
            preencherLinha(janelaTexto.esquerda, linha, int64_t{janelaTexto.direita} - janelaTexto.esquerda + 1);
    }
    irPara(1, 1);
}

// A cursor right of the window's edge clears nothing.
void Console::clrEol() {
    const Trava trava(tela.trava());
    preencherLinha(tela.cursorX(), tela.cursorY(), int64_t{janelaTexto.direita} - tela.cursorX() + 1);
}

// insLine and delLine work on whole rows of the visible window, from the
// cursor's row to the window's bottom, whatever the text window is: the rows
// move one down (insLine) or up (delLine) and the row left uncovered is
// blanked in the current attribute; the cursor stays.
void Console::deslocarLinhas(MovimentoLinhas movimento) {
    const Trava trava(tela.trava());
    const Retangulo& visivel = tela.janelaVisivel();
    const int32_t linha = tela.cursorY();
    if (linha > visivel.base) return;
    if (linha == visivel.base) {
        preencherLinha(0, linha, int64_t{visivel.direita} + 1);
        return;
    }
    const bool inserir = movimento == MovimentoLinhas::INSERIR;
    const Retangulo movidas{0, inserir ? linha : linha + 1, visivel.direita, inserir ? visivel.base - 1 : visivel.base};
    tela.rolarRetangulo(movidas, 0, inserir ? linha + 1 : linha, Celula{ESPACO, atributoTexto});
}

void Console::insLine() { deslocarLinhas(MovimentoLinhas::INSERIR); }

void Console::delLine() { deslocarLinhas(MovimentoLinhas::APAGAR); }

void Console::ocultarCursor(bool ocultar) {
    const Trava trava(tela.trava());
    tela.definirCursorVisivel(!ocultar);
}

// ---- Keyboard -------------------------------------------------------------------

bool Console::fimDaEntrada(ResultadoEspera resultado) {
    entradaTerminada = resultado == ResultadoEspera::FIM_ENTRADA;
    if (resultado == ResultadoEspera::PRONTO) return false;
    if (resultado == ResultadoEspera::INTERROMPIDA) pedeInterrupcao();
    return true;
}

// The next key event, waiting for one.
ResultadoEspera Console::proximoEvento(EventoTecla& evento) {
    while (teclas.empty()) {
        frente.descarregar();
        const ResultadoEspera resultado = frente.receberTeclas(teclas, Bloqueio::SIM);
        if (resultado != ResultadoEspera::PRONTO) return resultado;
    }
    evento = teclas.front();
    teclas.pop_front();
    return ResultadoEspera::PRONTO;
}

bool Console::keyPressed() {
    if (frente.entrada() == EntradaConsole::LINHAS)
        return posicaoEntrada < entrada.size() || frente.entradaDisponivel();
    frente.receberTeclas(teclas, Bloqueio::NAO);
    for (const EventoTecla& evento : teclas)
        if (traduzirTecla(evento)) return true;
    return false;
}

std::optional<CodigoTecla> Console::readKey() {
    if (frente.entrada() == EntradaConsole::LINHAS) {
        // Plain input has no keys of its own: they are the characters of its
        // lines, and a line end is Enter.
        uint8_t byte;
        if (!espiarEntrada(byte)) return semTecla();
        avancarEntrada();
        return CodigoTecla{byte == LINE_FEED ? ENTER : byte, 0};
    }
    for (;;) {
        EventoTecla evento;
        if (fimDaEntrada(proximoEvento(evento))) return semTecla();
        if (const auto codigo = traduzirTecla(evento)) return codigo;
    }
}

// At the end of the input a key read gets Enter, so that the closing readln
// of a program run with piped input ends normally.
std::optional<CodigoTecla> Console::semTecla() const {
    if (entradaTerminada) return CodigoTecla{ENTER, 0};
    return std::nullopt;
}

bool Console::pularLinhaEntrada() {
    uint8_t byte;
    do {
        if (!espiarEntrada(byte)) return entradaTerminada;
        avancarEntrada();
    } while (byte != LINE_FEED);
    return true;
}

void Console::limparTeclado() {
    if (frente.entrada() == EntradaConsole::LINHAS) {
        descartarEntradaPendente();
        return;
    }
    frente.descartarTeclasRecebidas();
    teclas.clear();
}

// ---- Standard input ----------------------------------------------------------------

bool Console::espiarEntrada(uint8_t& byte) {
    while (posicaoEntrada >= entrada.size())
        if (!obterLinhaEntrada()) return false;
    byte = static_cast<uint8_t>(entrada[posicaoEntrada]);
    return true;
}

bool Console::obterLinhaEntrada() {
    entrada.clear();
    posicaoEntrada = 0;
    if (frente.entrada() == EntradaConsole::LINHAS) {
        frente.descarregar();
        bool completa = false;
        if (fimDaEntrada(frente.lerLinha(entrada, completa))) return false;
        linhaIncompleta = !completa;
        return true;
    }
    if (!fimDaEntrada(lerLinhaDigitada(entrada))) return true;
    entrada.clear();  // what was typed before the end or the interruption is no input
    return false;
}

void Console::descartarEntradaPendente() {
    entrada.clear();
    posicaoEntrada = 0;
    if (!linhaIncompleta) return;
    linhaIncompleta = false;
    frente.descartarRestoLinha();
}

// ---- Typed lines -----------------------------------------------------------------------

int64_t Console::posicaoLinearCursor() const {
    return (int64_t{tela.cursorY()} + tela.rolagensBuffer()) * tela.colunas() + tela.cursorX();
}

// The echo of a typed character: a control character shows as ^ and its letter.
void Console::ecoar(uint8_t caractere) {
    const Trava trava(tela.trava());
    if (caractere < ESPACO && caractere != TAB) {
        const char circunflexo[2] = {'^', static_cast<char>(caractere + '@')};
        tela.escrever(std::string_view(circunflexo, 2));
        return;
    }
    const char c = static_cast<char>(caractere);
    tela.escrever(std::string_view(&c, 1));
}

// Blanks the cells an echo took, from `inicio` to `fim` (positions counted
// from the first row ever shown, so that they survive scrolling), and puts
// the cursor back where the echo began.
void Console::apagarEco(int64_t inicio, int64_t fim) {
    const Trava trava(tela.trava());
    const int64_t colunas = tela.colunas();
    const int64_t primeira = tela.rolagensBuffer() * colunas;  // buffer cell (0, 0)
    const int64_t desde = std::max(inicio, primeira);
    if (fim <= desde) return;
    const auto coluna = static_cast<int32_t>((desde - primeira) % colunas);
    const auto linha = static_cast<int32_t>((desde - primeira) / colunas);
    preencherLinha(coluna, linha, fim - desde);
    tela.posicionarCursor(coluna, linha);
}

ResultadoEspera Console::lerLinhaDigitada(std::string& linha) {
    struct Eco {
        int64_t inicio;
        int64_t fim;
    };
    std::vector<Eco> ecos;
    linha.clear();
    for (;;) {
        EventoTecla evento;
        const ResultadoEspera resultado = proximoEvento(evento);
        if (resultado != ResultadoEspera::PRONTO) return resultado;
        if (!evento.pressionada || evento.caractere == 0) continue;
        const uint8_t c = evento.caractere;
        if (c == ENTER) {
            {
                const Trava trava(tela.trava());
                tela.novaLinha();
            }
            // Ctrl+Z at the start of a line, then Enter, is the end of the input.
            if (!linha.empty() && static_cast<uint8_t>(linha[0]) == CTRL_Z) return ResultadoEspera::FIM_ENTRADA;
            linha.push_back(LINE_FEED);
            return ResultadoEspera::PRONTO;
        }
        if (c == BACKSPACE) {
            if (linha.empty()) continue;
            apagarEco(ecos.back().inicio, ecos.back().fim);
            ecos.pop_back();
            linha.pop_back();
            continue;
        }
        // Ctrl+D on an empty line is the terminal's end of input.
        if (c == CTRL_D && linha.empty()) return ResultadoEspera::FIM_ENTRADA;
        if (linha.size() >= MAXIMO_LINHA_DIGITADA) continue;
        const int64_t inicio = posicaoLinearCursor();
        ecoar(c);
        ecos.push_back(Eco{inicio, posicaoLinearCursor()});
        linha.push_back(static_cast<char>(c));
    }
}

// ---- Waiting -------------------------------------------------------------------------------

bool Console::esperar(int32_t milissegundos) {
    frente.descarregar();
    if (milissegundos <= 0) return true;
    return frente.esperar(milissegundos) == ResultadoEspera::PRONTO;
}

void Console::descarregar() { frente.descarregar(); }

}  // namespace tabulix
