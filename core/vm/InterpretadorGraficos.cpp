// The graphics instructions: the procedures and functions of unit graph.
//
// Arguments lie on the stack in declaration order, one word each, the last
// on top; a var argument is the variable's address; text is a string in
// stack layout, handed to the library as the program holds it (code page
// 850). Records and arrays are read and written word by word, one word per
// scalar component in declaration order:
//     ArcCoordsType     X, Y, Xstart, Ystart, Xend, Yend  (6)
//     FillPatternType   the 8 bytes, one word each        (8)
//     FillSettingsType  Pattern, Color                     (2)
//     LineSettingsType  LineStyle, Pattern, Thickness      (3)
//     TextSettingsType  Font, Direction, CharSize, Horiz, Vert (5)
//     ViewPortType      X1, Y1, X2, Y2, Clip               (5)
//     PaletteType       Size, Colors[0] to Colors[15]      (17)
//     image buffer      width - 1, height - 1, one word per pixel
//     points array      x, y of each point
//
// A write-back never reaches past the variable it was given: a heap variable
// ends with its block, a static one below the top of the stack; a write that
// would not fit stops the run before any word is written.
#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"
#include "comum/OperandosInstrucoes.h"
#include "comum/PaginasCodigo.h"
#include "graphics/BibliotecaGrafica.h"
#include "vm/Interpretador.h"
#include "vm/MensagensExecucao.h"
#include "vm/console/Console.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <type_traits>
#include <vector>

namespace tabulix {

namespace {

// The window of a machine that has none: initGraph fails, so the library
// stays uninitialised and every operation does nothing.
class JanelaIndisponivel final : public JanelaGrafica {
public:
    bool startGraphicsServer(int32_t, int32_t, uint32_t) override { return false; }
    MemoriaGrafica memoria() override { return {}; }
    void showVisualPage() override {}
    void paletteChanged(int32_t, int32_t) override {}
    void closeGraphics() override {}
    int32_t clientReadKey() override { return CARACTERE_INTERRUPCAO; }
};

class FonteVazia final : public FonteGlifos {
public:
    MetricasFace metricas(const std::string&, int32_t altura) override { return {altura, altura}; }
    int32_t avanco(const std::string&, int32_t, char32_t) override { return 0; }
    Glifo glifo(const std::string&, int32_t, char32_t) override { return {}; }
};

JanelaIndisponivel janelaIndisponivel;
FonteVazia fonteVazia;

constexpr int32_t PALAVRAS_PALETA = 1 + CORES_PALETA;
constexpr int32_t PALAVRAS_CABECALHO_IMAGEM = 2;
// Pages are two: page numbers are taken modulo 2, their sign kept, so a
// negative page selects nothing.
constexpr int32_t PAGINAS_GRAFICAS = 2;

// The N value arguments of an instruction, the first at index 0.
template <size_t N>
std::array<int32_t, N> argumentos(Interpretador& maquina) {
    std::array<int32_t, N> a{};
    for (size_t i = N; i-- > 0;) a[i] = maquina.desempilha();
    return a;
}

// A library operation whose arguments are the instruction's value arguments,
// in order; a result is pushed.
template <typename R, typename... A>
void executaOperacao(Interpretador& maquina, BibliotecaGrafica& g, R (BibliotecaGrafica::*operacao)(A...)) {
    std::apply(
        [&](auto... a) {
            if constexpr (std::is_void_v<R>)
                (g.*operacao)(a...);
            else
                maquina.empilha((g.*operacao)(a...));
        },
        argumentos<sizeof...(A)>(maquina));
}
template <typename R, typename... A>
void executaOperacao(Interpretador& maquina, BibliotecaGrafica& g, R (BibliotecaGrafica::*operacao)(A...) const) {
    std::apply([&](auto... a) { maquina.empilha((g.*operacao)(a...)); }, argumentos<sizeof...(A)>(maquina));
}

}  // namespace

static_assert(static_cast<int32_t>(CodigoInstrucao::INSTALLUSERFONT) - static_cast<int32_t>(CodigoInstrucao::ARC) ==
                  73,
              "the graphics instructions are one run of codes");

BibliotecaGrafica& Interpretador::bibliotecaGrafica() {
    if (BibliotecaGrafica* biblioteca = graficos->biblioteca()) return *biblioteca;
    if (!bibliotecaSemJanela) bibliotecaSemJanela = std::make_unique<BibliotecaGrafica>(janelaIndisponivel, fonteVazia);
    return *bibliotecaSemJanela;
}

bool Interpretador::teclaPressionada() {
    if (execucao.modoGrafico.load(std::memory_order_relaxed)) return bibliotecaGrafica().graphKeyPressed();
    return console->keyPressed();
}

void Interpretador::verificaEspacoVariavel(std::string_view comando, int32_t endereco, int64_t quantidade,
                                           std::string_view fim, int32_t palavrasVariavel) {
    // nil stops the run with its own message.
    if (endereco == 0) leMemoria(endereco, 0);
    const bool cabe = (endereco < 0 ? memoriaDinamica.palavrasAteFimBloco(endereco) >= quantidade
                                    : endereco >= tamanhoCodigo && quantidade - 1 <= int64_t{sp} - endereco) &&
                      (palavrasVariavel <= 0 || quantidade <= palavrasVariavel);
    if (!cabe) {
        std::string texto = deUtf8(mensagens::VARIAVEL_PEQUENA_GRAFICO_INICIO);
        texto += comando;
        texto += deUtf8(fim);
        geraErroExecucao(texto);
    }
}

int32_t Interpretador::palavrasImagemVariavel(int32_t endereco, int32_t fim) {
    if (operando(1) != limiteImagem::FIM_NA_PILHA) return operando(1);
    // The words from the address up to the variable's end, heap words
    // counted downward; none (1, fewer than any image) past it.
    const int64_t palavras = endereco >= 0 ? int64_t{fim} - endereco : int64_t{endereco} - fim;
    return static_cast<int32_t>(std::clamp<int64_t>(palavras, 1, INT32_MAX));
}

void Interpretador::gravaPalavrasVariavel(std::string_view comando, int32_t endereco,
                                         std::span<const int32_t> palavras, int32_t palavrasVariavel) {
    const int64_t quantidade = static_cast<int64_t>(palavras.size());
    verificaEspacoVariavel(comando, endereco, quantidade, mensagens::VARIAVEL_PEQUENA_GRAFICO_FIM, palavrasVariavel);
    for (int64_t i = 0; i < quantidade; ++i)
        escreveMemoria(endereco, static_cast<int32_t>(i), palavras[static_cast<size_t>(i)]);
}

// A buffer too small for its own size words, or for the pixels they count,
// stops the run before a word past the variable is read.
std::vector<int32_t> Interpretador::leImagemVariavel(std::string_view comando, int32_t endereco,
                                                     int32_t palavrasVariavel) {
    verificaEspacoVariavel(comando, endereco, PALAVRAS_CABECALHO_IMAGEM, mensagens::VARIAVEL_PEQUENA_IMAGEM_FIM,
                           palavrasVariavel);
    const int64_t largura = int64_t{leMemoria(endereco, 0)} + 1;
    const int64_t altura = int64_t{leMemoria(endereco, 1)} + 1;
    // A negative size has no pixels.
    const int64_t pixels = largura > 0 && altura > 0 ? largura * altura : 0;
    const int64_t quantidade = pixels + PALAVRAS_CABECALHO_IMAGEM;
    verificaEspacoVariavel(comando, endereco, quantidade, mensagens::VARIAVEL_PEQUENA_IMAGEM_FIM, palavrasVariavel);
    std::vector<int32_t> palavras(static_cast<size_t>(quantidade));
    for (size_t i = 0; i < palavras.size(); ++i) palavras[i] = leMemoria(endereco, static_cast<int32_t>(i));
    return palavras;
}

int32_t Interpretador::leTeclaGrafica() {
    uint8_t codigo = teclaPendente;
    if (codigo == 0) codigo = static_cast<uint8_t>(bibliotecaGrafica().graphReadKey());
    if (codigo == teclaPendente) teclaPendente = 0;
    return codigo;
}

void Interpretador::executaGrafico(int32_t codigo) {
    using enum CodigoInstrucao;
    BibliotecaGrafica& g = bibliotecaGrafica();

    auto gravaRegistro = [this](std::string_view comando, std::span<const int32_t> palavras) {
        gravaPalavrasVariavel(comando, desempilha(), palavras);
    };
    auto pagina = [](int32_t numero) { return numero % PAGINAS_GRAFICAS; };

    switch (static_cast<CodigoInstrucao>(codigo)) {
    case ARC: executaOperacao(*this, g, &BibliotecaGrafica::arc); break;
    case BAR: executaOperacao(*this, g, &BibliotecaGrafica::bar); break;
    case BAR3D: executaOperacao(*this, g, &BibliotecaGrafica::bar3d); break;
    case CIRCLE: executaOperacao(*this, g, &BibliotecaGrafica::circle); break;
    case CLEARDEVICE: g.cleardevice(); break;
    case CLEARVIEWPORT: g.clearviewport(); break;
    case CLOSEGRAPH:
        if (execucao.modoGrafico.load()) fechaGraficos();
        break;
    case DETECTGRAPH: {
        const int32_t enderecoModo = desempilha();
        const int32_t enderecoDriver = desempilha();
        int32_t driver = 0, modo = 0;
        BibliotecaGrafica::detectgraph(driver, modo);
        escreveMemoria(enderecoDriver, 0, driver);
        escreveMemoria(enderecoModo, 0, modo);
        break;
    }
    case DRAWPOLY:
    case FILLPOLY: {
        // The count argument says how many points to join, never more than
        // the array holds (the operand: its element count).
        const int32_t elementos = operando(1);
        const int32_t endereco = desempilha();
        const int32_t quantidade = std::clamp(desempilha(), 0, std::max(elementos, 0));
        std::vector<Ponto> pontos;
        for (int32_t i = 0; i < quantidade; ++i) {
            const int32_t x = leMemoria(endereco, multiplica32(i, 2));
            pontos.push_back({x, leMemoria(endereco, soma32(multiplica32(i, 2), 1))});
        }
        if (static_cast<CodigoInstrucao>(codigo) == DRAWPOLY)
            g.drawpoly(pontos);
        else
            g.fillpoly(pontos);
        break;
    }
    case ELLIPSE: executaOperacao(*this, g, &BibliotecaGrafica::ellipse); break;
    case FILLELLIPSE: executaOperacao(*this, g, &BibliotecaGrafica::fillellipse); break;
    case FLOODFILL: executaOperacao(*this, g, &BibliotecaGrafica::floodfill); break;
    case GETARCCOORDS: {
        const CoordenadasArco c = g.getarccoords();
        const int32_t palavras[] = {c.x, c.y, c.xInicio, c.yInicio, c.xFim, c.yFim};
        gravaRegistro("getArcCoords", palavras);
        break;
    }
    case GETASPECTRATIO: {
        const int32_t enderecoY = desempilha();
        const int32_t enderecoX = desempilha();
        int32_t x = 0, y = 0;
        g.getaspectratio(x, y);
        escreveMemoria(enderecoX, 0, x);
        escreveMemoria(enderecoY, 0, y);
        break;
    }
    case GETBKCOLOR: empilha(g.getbkcolor()); break;
    case GETCOLOR: empilha(g.getcolor()); break;
    case GETDEFAULTPALETTE:
    case GETPALETTE: {
        const bool padrao = static_cast<CodigoInstrucao>(codigo) == GETDEFAULTPALETTE;
        const RegistroPaleta paleta = padrao ? g.getdefaultpalette() : g.getpalette();
        std::array<int32_t, PALAVRAS_PALETA> palavras{};
        palavras[0] = paleta.tamanho;
        std::copy(paleta.cores.begin(), paleta.cores.end(), palavras.begin() + 1);
        gravaRegistro(padrao ? "getDefaultPalette" : "getPalette", palavras);
        break;
    }
    case GETDRIVERNAME: empilhaString(BibliotecaGrafica::getdrivername()); break;
    case GETFILLPATTERN: {
        const std::array<uint8_t, 8> padrao = g.getfillpattern();
        std::array<int32_t, 8> palavras{};
        std::copy(padrao.begin(), padrao.end(), palavras.begin());
        gravaRegistro("getFillPattern", palavras);
        break;
    }
    case GETFILLSETTINGS: {
        const ConfiguracaoPreenchimento p = g.getfillsettings();
        const int32_t palavras[] = {p.padrao, p.cor};
        gravaRegistro("getFillSettings", palavras);
        break;
    }
    case GETGRAPHMODE: empilha(g.getgraphmode()); break;
    case GETIMAGE: {
        const int32_t fim = operando(1) == limiteImagem::FIM_NA_PILHA ? desempilha() : 0;
        const int32_t endereco = desempilha();
        const int32_t limite = palavrasImagemVariavel(endereco, fim);
        const auto a = argumentos<4>(*this);
        // An image larger than the variable stops the run before the copy
        // is made; a size past 64 bits fits no variable either.
        const int64_t largura = std::llabs(int64_t{a[2]} - a[0] + 1);
        const int64_t altura = std::llabs(int64_t{a[3]} - a[1] + 1);
        const int64_t palavras = altura != 0 && largura > (INT64_MAX - PALAVRAS_CABECALHO_IMAGEM) / altura
                                     ? INT64_MAX
                                     : largura * altura + PALAVRAS_CABECALHO_IMAGEM;
        verificaEspacoVariavel("getImage", endereco, palavras, mensagens::VARIAVEL_PEQUENA_GRAFICO_FIM, limite);
        std::vector<int32_t> imagem(static_cast<size_t>(palavras));
        g.getimage(a[0], a[1], a[2], a[3], imagem);
        gravaPalavrasVariavel("getImage", endereco, imagem, limite);
        break;
    }
    case GETLINESETTINGS: {
        const ConfiguracaoLinha l = g.getlinesettings();
        const int32_t palavras[] = {l.estilo, l.padrao, l.espessura};
        gravaRegistro("getLineSettings", palavras);
        break;
    }
    case GETMAXCOLOR: empilha(BibliotecaGrafica::getmaxcolor()); break;
    case GETMAXMODE: empilha(BibliotecaGrafica::getmaxmode()); break;
    case GETMAXX: empilha(g.getmaxx()); break;
    case GETMAXY: empilha(g.getmaxy()); break;
    case GETMODENAME: empilhaString(BibliotecaGrafica::getmodename(desempilha())); break;
    case GETMODERANGE: {
        const int32_t enderecoMaior = desempilha();
        const int32_t enderecoMenor = desempilha();
        const int32_t driver = desempilha();
        int32_t menor = 0, maior = 0;
        BibliotecaGrafica::getmoderange(driver, menor, maior);
        escreveMemoria(enderecoMenor, 0, menor);
        escreveMemoria(enderecoMaior, 0, maior);
        break;
    }
    case GETPALETTESIZE: empilha(g.getpalettesize()); break;
    case GETPIXEL: executaOperacao(*this, g, &BibliotecaGrafica::getpixel); break;
    case GETTEXTSETTINGS: {
        const ConfiguracaoTexto t = g.gettextsettings();
        const int32_t palavras[] = {t.fonte, t.direcao, t.tamanho, t.horizontal, t.vertical};
        gravaRegistro("getTextSettings", palavras);
        break;
    }
    case GETVIEWSETTINGS: {
        const ConfiguracaoViewport v = g.getviewsettings();
        const int32_t palavras[] = {v.x1, v.y1, v.x2, v.y2, v.recorte ? 1 : 0};
        gravaRegistro("getViewSettings", palavras);
        break;
    }
    case GETX: empilha(g.getx()); break;
    case GETY: empilha(g.gety()); break;
    case GRAPHDEFAULTS: g.graphdefaults(); break;
    case GRAPHERRORMSG: {
        const int32_t erro = desempilha();
        if (erro == 0) {
            empilhaString("Nenhum erro");
            break;
        }
        std::string texto = deUtf8("Modo gráfico não inicializado");
        for (char& c : texto) c = static_cast<char>(byte1252Para850(static_cast<uint8_t>(c)));
        empilhaString(texto);
        break;
    }
    case GRAPHRESULT: empilha(std::abs(g.graphresult())); break;
    case IMAGESIZE: {
        const auto a = argumentos<4>(*this);
        empilha(BibliotecaGrafica::imagesize(a[0], a[1], a[2], a[3]));
        break;
    }
    case INITGRAPH: {
        const std::string caminho = desempilhaString();
        const int32_t enderecoModo = desempilha();
        const int32_t enderecoDriver = desempilha();
        const int32_t driver = leMemoria(enderecoDriver, 0);
        const int32_t modo = leMemoria(enderecoModo, 0);
        g.initgraph(driver, modo, caminho);
        g.graphdefaults();
        escreveMemoria(enderecoDriver, 0, driver);
        escreveMemoria(enderecoModo, 0, modo);
        // Graphics mode means a window is open: a failed initGraph (which
        // also closed any window of an earlier one) leaves it off.
        execucao.modoGrafico.store(g.inicializado());
        break;
    }
    case LINE: executaOperacao(*this, g, &BibliotecaGrafica::line); break;
    case LINEREL: executaOperacao(*this, g, &BibliotecaGrafica::linerel); break;
    case LINETO: executaOperacao(*this, g, &BibliotecaGrafica::lineto); break;
    case MOVEREL: executaOperacao(*this, g, &BibliotecaGrafica::moverel); break;
    case MOVETO: executaOperacao(*this, g, &BibliotecaGrafica::moveto); break;
    case OUTTEXT: g.outtext(desempilhaString()); break;
    case OUTTEXTXY: {
        const std::string texto = desempilhaString();
        const auto a = argumentos<2>(*this);
        g.outtextxy(a[0], a[1], texto);
        break;
    }
    case PIESLICE: executaOperacao(*this, g, &BibliotecaGrafica::pieslice); break;
    case PUTIMAGE: {
        const int32_t fim = operando(1) == limiteImagem::FIM_NA_PILHA ? desempilha() : 0;
        const int32_t operacao = desempilha();
        const int32_t endereco = desempilha();
        const int32_t limite = palavrasImagemVariavel(endereco, fim);
        const auto a = argumentos<2>(*this);
        const std::vector<int32_t> imagem = leImagemVariavel("putImage", endereco, limite);
        g.putimage(a[0], a[1], imagem, operacao);
        break;
    }
    case PUTPIXEL: executaOperacao(*this, g, &BibliotecaGrafica::putpixel); break;
    case RECTANGLE: executaOperacao(*this, g, &BibliotecaGrafica::rectangle); break;
    case SECTOR: executaOperacao(*this, g, &BibliotecaGrafica::sector); break;
    case SETACTIVEPAGE: g.setactivepage(pagina(desempilha())); break;
    case SETALLPALETTE: {
        const int32_t endereco = desempilha();
        RegistroPaleta paleta;
        paleta.tamanho = leMemoria(endereco, 0);
        for (int32_t i = 0; i < CORES_PALETA; ++i) paleta.cores[static_cast<size_t>(i)] = leMemoria(endereco, 1 + i);
        g.setallpalette(paleta);
        break;
    }
    case SETASPECTRATIO: executaOperacao(*this, g, &BibliotecaGrafica::setaspectratio); break;
    case SETBKCOLOR: g.setbkcolor(desempilha()); break;
    case SETCOLOR: g.setcolor(desempilha()); break;
    case SETFILLPATTERN: {
        const int32_t cor = desempilha();
        const auto palavras = argumentos<8>(*this);
        std::array<uint8_t, 8> padrao{};
        for (size_t i = 0; i < padrao.size(); ++i) padrao[i] = static_cast<uint8_t>(palavras[i]);
        g.setfillpattern(padrao, cor);
        break;
    }
    case SETFILLSTYLE: executaOperacao(*this, g, &BibliotecaGrafica::setfillstyle); break;
    case SETGRAPHMODE: g.setgraphmode(desempilha()); break;
    case SETLINESTYLE: executaOperacao(*this, g, &BibliotecaGrafica::setlinestyle); break;
    case SETPALETTE: executaOperacao(*this, g, &BibliotecaGrafica::setpalette); break;
    case SETRGBPALETTE: executaOperacao(*this, g, &BibliotecaGrafica::setrgbpalette); break;
    case SETTEXTJUSTIFY: executaOperacao(*this, g, &BibliotecaGrafica::settextjustify); break;
    case SETTEXTSTYLE: executaOperacao(*this, g, &BibliotecaGrafica::settextstyle); break;
    case SETUSERCHARSIZE: executaOperacao(*this, g, &BibliotecaGrafica::setusercharsize); break;
    case SETVIEWPORT: executaOperacao(*this, g, &BibliotecaGrafica::setviewport); break;
    case SETVISUALPAGE: g.setvisualpage(pagina(desempilha())); break;
    case SETWRITEMODE: g.setwritemode(desempilha()); break;
    case TEXTHEIGHT: empilha(g.textheight(desempilhaString())); break;
    case TEXTWIDTH: empilha(g.textwidth(desempilhaString())); break;
    case INSTALLUSERFONT: empilha(g.installuserfont(desempilhaString())); break;
    default:
        geraErroExecucao(deUtf8(mensagens::INSTRUCAO_INVALIDA) + inteiroParaTexto(codigo));
    }
    pc = soma32(pc, 1 + TABELA_INSTRUCOES[static_cast<size_t>(codigo)].operandos);
}

}  // namespace tabulix
