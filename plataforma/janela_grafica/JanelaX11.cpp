// The graphics window on X11: a fixed-size window (and, when asked, a second
// one showing the hidden page) painted from the shared page and palette, its
// keys, mouse and close button handed to the server's keyboard rules.
// In full screen the window covers the whole screen in black, with the page
// in its centre: the display mode is never changed.
// libX11 is opened when a server starts (see BibliotecaSistema.h).
#include "janela_grafica/ServidorGrafico.h"
#include "janela_grafica/ServidorX11.h"

#include "bibliotecas/BibliotecaSistema.h"
#include "comum/PaginasCodigo.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>

#include <array>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace tabulix {

namespace {

using Relogio = std::chrono::steady_clock;

// The Xlib functions the window calls.
#define TABULIX_FUNCOES_X11(F)                                                                                 \
    F(XAllocClassHint) F(XAllocSizeHints) F(XAllocWMHints) F(XChangeProperty) F(XCloseDisplay) F(XCloseIM)      \
    F(XCreateGC) F(XCreateIC) F(XCreateImage) F(XCreateWindow) F(XDestroyIC) F(XDestroyWindow) F(XFilterEvent) \
    F(XFlush) F(XFree) F(XFreeGC) F(XGetICValues) F(XInternAtom) F(XLookupString) F(XMapWindow) F(XNextEvent)  \
    F(XOpenDisplay) F(XOpenIM) F(XPending) F(XPutImage) F(XSelectInput) F(XSetICFocus) F(XSetLocaleModifiers)  \
    F(XSetWMProperties) F(XSetWMProtocols) F(XStringListToTextProperty) F(Xutf8LookupString)
// TABULIX_PONTEIRO_FUNCAO turns the list into one member per Xlib function; the window calls
// libX11 only through these members.
struct FuncoesX11 {
    TABULIX_FUNCOES_X11(TABULIX_PONTEIRO_FUNCAO)
};

// Opened once per process; nullptr when libX11 or one of its functions is
// missing, and the window cannot open, as without a display.
const FuncoesX11* funcoesX11() {
    // A function-local static runs this lambda once, even when several threads call funcoesX11 at
    // the same moment.
    static const FuncoesX11* const carregadas = []() -> const FuncoesX11* {
        static FuncoesX11 tabela;
        const BibliotecaSistema biblioteca("libX11.so.6");
        return TABULIX_FUNCOES_X11(TABULIX_RESOLVE_FUNCAO) biblioteca.aberta() ? &tabela : nullptr;
    }();
    return carregadas;
}

// The main window repaints every 500 ms with no request, and the hidden-page window every 200 ms,
// so changes the program made without asking still show.
constexpr std::chrono::milliseconds INTERVALO_JANELA{500};
constexpr std::chrono::milliseconds INTERVALO_PAGINA_OCULTA{200};
constexpr int DISTANCIA_PAGINA_OCULTA = 16;  // pixels between the two windows

// The keys that reach the program as extended keys, by their virtual-key
// codes; any other key is a plain key.
struct TeclaVirtual {
    KeySym simbolo;
    int32_t codigo;
};
// Keypad keys give the same codes as their main-block twins: XK_KP_Up and XK_Up both give 38.
constexpr std::array<TeclaVirtual, 20> TECLAS_VIRTUAIS = {{
    {XK_Prior, 33}, {XK_Next, 34}, {XK_End, 35}, {XK_Home, 36}, {XK_Left, 37},
    {XK_Up, 38}, {XK_Right, 39}, {XK_Down, 40}, {XK_Insert, 45}, {XK_Delete, 46},
    {XK_KP_Prior, 33}, {XK_KP_Next, 34}, {XK_KP_End, 35}, {XK_KP_Home, 36}, {XK_KP_Left, 37},
    {XK_KP_Up, 38}, {XK_KP_Right, 39}, {XK_KP_Down, 40}, {XK_KP_Insert, 45}, {XK_KP_Delete, 46},
}};
constexpr int32_t CODIGO_F1 = 112;
constexpr int32_t TECLAS_FUNCAO = 12;

// F1 to F12 map to 112 to 123; F5, for example, is XK_F1 + 4, giving 116.
int32_t codigoVirtual(KeySym simbolo) {
    if (simbolo >= XK_F1 && simbolo < XK_F1 + TECLAS_FUNCAO) return CODIGO_F1 + static_cast<int32_t>(simbolo - XK_F1);
    for (const TeclaVirtual& t : TECLAS_VIRTUAIS)
        if (t.simbolo == simbolo) return t.codigo;
    // 0 marks a plain key. teclaPressionada still receives it, and the characters follow
    // separately.
    return 0;
}

// Motif window-manager hints: which functions and decorations a window has.
struct DicasMotif {
    unsigned long flags, funcoes, decoracoes;
    long modoEntrada;
    unsigned long estado;
};
// Flag values: the first two say which fields are set, MOVER and FECHAR are functions, and the
// last three are decorations.
constexpr unsigned long MOTIF_FUNCOES = 1, MOTIF_DECORACOES = 2;
constexpr unsigned long MOTIF_MOVER = 4, MOTIF_FECHAR = 32;
constexpr unsigned long MOTIF_BORDA = 2, MOTIF_TITULO = 8, MOTIF_MENU = 16;

// A colour 0xRRGGBB as a pixel of the visual.
unsigned long pixelDoVisual(uint32_t rgb, const Visual* v) {
    // Each channel is scaled to its mask and rounded. Take a 5-bit mask 0xF800: the shift is 11
    // and the maximum is 31, so 255 gives (255*31+127)/255 = 31 (0xF800) and 128 gives 16.
    auto canal = [](uint32_t valor8, unsigned long mascara) -> unsigned long {
        if (mascara == 0) return 0;
        int deslocamento = 0;
        while (((mascara >> deslocamento) & 1) == 0) ++deslocamento;
        const unsigned long maximo = mascara >> deslocamento;
        return ((valor8 * maximo + 127) / 255) << deslocamento;
    };
    return canal((rgb >> 16) & 0xFF, v->red_mask) | canal((rgb >> 8) & 0xFF, v->green_mask) |
           canal(rgb & 0xFF, v->blue_mask);
}

// Created by graphicsServerMain once the display is open; it owns that display and closes it. cria
// must run once before executa, which loops until the server says Fim.
class JanelaX11 {
public:
    JanelaX11(const FuncoesX11& x, Display* d, ServidorGrafico& s) : x_(x), d_(d), s_(s) {}
    ~JanelaX11();
    void cria();
    void executa();

private:
    Window criaJanela(const char* titulo, const char* classe, int x, bool telaCheia);
    // Where the page lies in the graphics window: centred in a window larger
    // than the page (full screen), at the corner otherwise.
    void centraPagina(int larguraJanela, int alturaJanela);
    void trata(XEvent& e);
    void trataTecla(XKeyEvent& e);
    void pinta(Window w, bool visual);

    const FuncoesX11& x_;
    Display* d_;
    ServidorGrafico& s_;
    Window janela_ = 0;
    Window oculta_ = 0;
    GC gc_ = nullptr;
    XIM xim_ = nullptr;
    XIC xic_ = nullptr;
    Atom fecharJanela_ = 0;
    // The image's pixel buffer: imagem_->data points into it, so it must not be resized while the
    // image exists.
    std::vector<uint32_t> pixels_;
    XImage* imagem_ = nullptr;
    // True when the 0xRRGGBB words from compoeImagemPagina can serve as the image's pixels as they
    // are.
    bool pixelsDiretos_ = false;
    // Offset of the page inside the main window; it stays 0,0 unless in full screen.
    int paginaX_ = 0;
    int paginaY_ = 0;
};

JanelaX11::~JanelaX11() {
    if (imagem_ != nullptr) {
        // Without this, XDestroyImage would free the vector's own buffer.
        imagem_->data = nullptr;  // pixels_ owns them
        XDestroyImage(imagem_);
    }
    // The input context goes before its input method, and every window and the GC go before the
    // display closes.
    if (xic_ != nullptr) x_.XDestroyIC(xic_);
    if (xim_ != nullptr) x_.XCloseIM(xim_);
    if (gc_ != nullptr) x_.XFreeGC(d_, gc_);
    if (oculta_ != 0) x_.XDestroyWindow(d_, oculta_);
    if (janela_ != 0) x_.XDestroyWindow(d_, janela_);
    x_.XCloseDisplay(d_);
}

Window JanelaX11::criaJanela(const char* titulo, const char* classe, int x, bool telaCheia) {
    const int tela = DefaultScreen(d_);
    // X rejects a zero-size window, so a page of width or height 0 still gets 1 pixel.
    const unsigned largura = static_cast<unsigned>(telaCheia ? DisplayWidth(d_, tela) : std::max(1, s_.largura()));
    const unsigned altura = static_cast<unsigned>(telaCheia ? DisplayHeight(d_, tela) : std::max(1, s_.altura()));
    XSetWindowAttributes atributos{};
    atributos.background_pixel = telaCheia ? BlackPixel(d_, tela) : WhitePixel(d_, tela);
    atributos.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | PointerMotionMask | ButtonPressMask |
                           ButtonReleaseMask | StructureNotifyMask | FocusChangeMask;
    const Window w = x_.XCreateWindow(d_, RootWindow(d_, tela), x, 0, largura, altura, 0, CopyFromParent, InputOutput,
                                   CopyFromParent, CWBackPixel | CWEventMask, &atributos);
    XSizeHints* tamanho = x_.XAllocSizeHints();
    // Equal minimum and maximum sizes keep the window from being resized.
    tamanho->flags = PMinSize | PMaxSize | (telaCheia ? USPosition : 0);
    tamanho->min_width = tamanho->max_width = static_cast<int>(largura);
    tamanho->min_height = tamanho->max_height = static_cast<int>(altura);
    XClassHint* classes = x_.XAllocClassHint();
    classes->res_name = const_cast<char*>(classe);
    classes->res_class = const_cast<char*>(classe);
    XWMHints* dicas = x_.XAllocWMHints();
    dicas->flags = InputHint;
    dicas->input = True;
    XTextProperty nome;
    char* textoTitulo = const_cast<char*>(titulo);
    x_.XStringListToTextProperty(&textoTitulo, 1, &nome);
    // XSetWMProperties copies the hints, so the allocations can be freed right after.
    x_.XSetWMProperties(d_, w, &nome, &nome, nullptr, 0, tamanho, dicas, classes);
    x_.XFree(nome.value);
    x_.XFree(tamanho);
    x_.XFree(classes);
    x_.XFree(dicas);
    const Atom utf8 = x_.XInternAtom(d_, "UTF8_STRING", False);
    // _NET_WM_NAME carries the title as UTF-8 for window managers that read it instead of WM_NAME.
    x_.XChangeProperty(d_, w, x_.XInternAtom(d_, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(titulo), static_cast<int>(std::strlen(titulo)));
    // With WM_DELETE_WINDOW, the close button sends a ClientMessage, which trata turns into
    // pedidoFechamento, instead of the window manager killing the connection.
    x_.XSetWMProtocols(d_, w, &fecharJanela_, 1);
    DicasMotif motif{MOTIF_FUNCOES | MOTIF_DECORACOES, MOTIF_MOVER | MOTIF_FECHAR,
                     telaCheia ? 0 : MOTIF_BORDA | MOTIF_TITULO | MOTIF_MENU, 0, 0};
    const Atom atomoMotif = x_.XInternAtom(d_, "_MOTIF_WM_HINTS", False);
    x_.XChangeProperty(d_, w, atomoMotif, atomoMotif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&motif), 5);
    if (telaCheia) {
        // Set before XMapWindow, so the window manager sees the full-screen state when it maps the
        // window.
        Atom cheia = x_.XInternAtom(d_, "_NET_WM_STATE_FULLSCREEN", False);
        x_.XChangeProperty(d_, w, x_.XInternAtom(d_, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&cheia), 1);
    }
    x_.XMapWindow(d_, w);
    return w;
}

void JanelaX11::cria() {
    // Must come before criaJanela, which registers this atom for each window.
    fecharJanela_ = x_.XInternAtom(d_, "WM_DELETE_WINDOW", False);
    if ((s_.opcoes() & OPCAO_MOSTRA_PAGINA_INVISIVEL) != 0)
        // Beside the graphics window, not under it.
        oculta_ = criaJanela("Invisible page", "GRAPH_SERVER_INVISIBLE", s_.largura() + DISTANCIA_PAGINA_OCULTA, false);
    const bool telaCheia = (s_.opcoes() & OPCAO_TELA_CHEIA) != 0;
    janela_ = criaJanela("Tabulix Graphics", "GRAPH_SERVER", 0, telaCheia);
    // A first guess from the screen size; ConfigureNotify corrects it if the window manager gives
    // another size.
    if (telaCheia) centraPagina(DisplayWidth(d_, DefaultScreen(d_)), DisplayHeight(d_, DefaultScreen(d_)));
    gc_ = x_.XCreateGC(d_, janela_, 0, nullptr);

    // An empty string takes the modifiers from XMODIFIERS, which picks the input method.
    x_.XSetLocaleModifiers("");
    xim_ = x_.XOpenIM(d_, nullptr, nullptr, nullptr);
    if (xim_ != nullptr)
        xic_ = x_.XCreateIC(xim_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, janela_,
                         XNFocusWindow, janela_, nullptr);
    if (xic_ != nullptr) {
        long mascara = 0;
        x_.XGetICValues(xic_, XNFilterEvents, &mascara, nullptr);
        // The same events as at creation, plus those the input method asks to filter; without them
        // it cannot compose characters.
        x_.XSelectInput(d_, janela_, ExposureMask | KeyPressMask | KeyReleaseMask | PointerMotionMask |
                                      ButtonPressMask | ButtonReleaseMask | StructureNotifyMask | FocusChangeMask |
                                      mascara);
        x_.XSetICFocus(xic_);
    }

    const int tela = DefaultScreen(d_);
    Visual* visual = DefaultVisual(d_, tela);
    const int largura = std::max(1, s_.largura());
    const int altura = std::max(1, s_.altura());
    pixels_.assign(static_cast<size_t>(largura) * static_cast<size_t>(altura), 0);
    imagem_ = x_.XCreateImage(d_, visual, static_cast<unsigned>(DefaultDepth(d_, tela)), ZPixmap, 0,
                           reinterpret_cast<char*>(pixels_.data()), static_cast<unsigned>(largura),
                           static_cast<unsigned>(altura), 32, largura * 4);
    // This holds for 32-bit pixels, least significant byte first, and red, green and blue masks in
    // the 0xRRGGBB places. Other visuals are converted pixel by pixel in pinta.
    pixelsDiretos_ = imagem_ != nullptr && imagem_->bits_per_pixel == 32 && imagem_->byte_order == LSBFirst &&
                     visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF;
    x_.XFlush(d_);
}

void JanelaX11::centraPagina(int larguraJanela, int alturaJanela) {
    // With a 1920x1080 screen and a 640x480 page, the offset is (640, 300). A page larger than the
    // window is clamped to 0.
    paginaX_ = std::max(0, (larguraJanela - s_.largura()) / 2);
    paginaY_ = std::max(0, (alturaJanela - s_.altura()) / 2);
}

void JanelaX11::pinta(Window w, bool visual) {
    if (w == 0 || imagem_ == nullptr || s_.largura() <= 0 || s_.altura() <= 0) return;
    // visual chooses the shown page (true) or the hidden one (false).
    compoeImagemPagina(s_.pagina(visual), s_.paleta(), pixels_);
    if (!pixelsDiretos_) {
        const Visual* v = DefaultVisual(d_, DefaultScreen(d_));
        // XPutPixel writes into pixels_, the image's own buffer, so the colours are read from this
        // copy while it is overwritten.
        std::vector<uint32_t> cores(pixels_);
        for (int y = 0; y < s_.altura(); ++y)
            for (int x = 0; x < s_.largura(); ++x)
                XPutPixel(imagem_, x, y,
                          pixelDoVisual(cores[static_cast<size_t>(y) * static_cast<size_t>(s_.largura()) +
                                              static_cast<size_t>(x)],
                                        v));
    }
    const bool naJanela = w == janela_;
    // Only the main window has the page offset; the hidden-page window always draws at its corner.
    x_.XPutImage(d_, w, gc_, imagem_, 0, 0, naJanela ? paginaX_ : 0, naJanela ? paginaY_ : 0,
                 static_cast<unsigned>(s_.largura()), static_cast<unsigned>(s_.altura()));
}

void JanelaX11::trataTecla(XKeyEvent& e) {
    char texto[64];
    KeySym simbolo = NoSymbol;
    int bytes;
    std::string caracteres;  // code page 850
    if (xic_ != nullptr) {
        Status situacao = 0;
        bytes = x_.Xutf8LookupString(xic_, &e, texto, sizeof texto, &simbolo, &situacao);
        // The status says whether the characters, the keysym or both are valid. A buffer overflow
        // or a plain composing step yields neither.
        if (situacao != XLookupChars && situacao != XLookupBoth) bytes = 0;
        if (situacao != XLookupKeySym && situacao != XLookupBoth) simbolo = NoSymbol;
        const std::string_view utf8(texto, static_cast<size_t>(std::max(bytes, 0)));
        caracteres = utf8Para850(utf8);
    } else {
        // Without an input method: Latin-1 text from the key alone.
        bytes = x_.XLookupString(&e, texto, sizeof texto, &simbolo, nullptr);
        // Latin-1 bytes equal Unicode code points U+0000 to U+00FF, so each byte goes straight to
        // unicodePara850.
        for (int i = 0; i < bytes; ++i)
            caracteres.push_back(static_cast<char>(unicodePara850(static_cast<unsigned char>(texto[i]))));
    }
    // Each key press reports its virtual code (0 for a plain key) before its characters.
    s_.maquina().teclaPressionada(codigoVirtual(simbolo));
    for (unsigned char c : caracteres) s_.maquina().caractere(c);
}

void JanelaX11::trata(XEvent& e) {
    switch (e.type) {
        case Expose:
            // Only the last Expose of a series paints, because each paint draws the whole page
            // anyway.
            if (e.xexpose.count == 0) pinta(e.xexpose.window, e.xexpose.window == janela_);
            break;
        case KeyPress:
            if (e.xkey.window == janela_) trataTecla(e.xkey);
            break;
        case MotionNotify:
            if (e.xmotion.window == janela_)
                s_.maquina().movimentoMouse(e.xmotion.x - paginaX_, e.xmotion.y - paginaY_);
            break;
        case ConfigureNotify:
            // A window manager may give the full-screen window another size.
            if (e.xconfigure.window == janela_ && (s_.opcoes() & OPCAO_TELA_CHEIA) != 0)
                centraPagina(e.xconfigure.width, e.xconfigure.height);
            break;
        case ButtonPress:
        case ButtonRelease:
            if (e.xbutton.window != janela_) break;
            // Only the left and right buttons reach the machine; other buttons and the wheel are
            // ignored.
            if (e.xbutton.button == Button1)
                s_.maquina().botaoMouse(BotaoMouse::Esquerdo, e.type == ButtonPress);
            else if (e.xbutton.button == Button3)
                s_.maquina().botaoMouse(BotaoMouse::Direito, e.type == ButtonPress);
            break;
        case ClientMessage:
            if (e.xclient.window == janela_ && static_cast<Atom>(e.xclient.data.l[0]) == fecharJanela_)
                s_.maquina().pedidoFechamento();
            break;
        case FocusIn:
            // Refocuses the input context when the window regains focus, so composing goes on.
            if (xic_ != nullptr && e.xfocus.window == janela_) x_.XSetICFocus(xic_);
            break;
        default:
            break;
    }
}

void JanelaX11::executa() {
    Relogio::time_point proximaJanela = Relogio::now() + INTERVALO_JANELA;
    Relogio::time_point proximaOculta = Relogio::now() + INTERVALO_PAGINA_OCULTA;
    for (;;) {
        // Events Xlib has already read into its queue do not make the connection readable, so the
        // queue is drained before each poll.
        while (x_.XPending(d_) > 0) {
            XEvent e;
            x_.XNextEvent(d_, &e);
            // The input method gets first look at each event; events it consumes never reach
            // trata.
            if (x_.XFilterEvent(&e, None)) continue;
            trata(e);
        }
        bool repintar = false;
        // Serves the socket without waiting; a FIM or a closed socket ends the loop.
        if (s_.atende(repintar) == ServidorGrafico::Atendimento::Fim) return;
        const Relogio::time_point agora = Relogio::now();
        if (repintar || agora >= proximaJanela) {
            pinta(janela_, true);
            // A requested repaint does not move the timer forward, so the periodic repaint keeps
            // its pace.
            if (agora >= proximaJanela) proximaJanela = agora + INTERVALO_JANELA;
        }
        if (oculta_ != 0 && (repintar || agora >= proximaOculta)) {
            pinta(oculta_, false);
            if (agora >= proximaOculta) proximaOculta = agora + INTERVALO_PAGINA_OCULTA;
        }
        x_.XFlush(d_);
        Relogio::time_point proxima = proximaJanela;
        if (oculta_ != 0 && proximaOculta < proxima) proxima = proximaOculta;
        const auto espera = std::chrono::duration_cast<std::chrono::milliseconds>(proxima - Relogio::now());
        pollfd p[2] = {{ConnectionNumber(d_), POLLIN, 0}, {s_.socket(), POLLIN, 0}};
        // Waits for X events, a message, or the next timed paint. The added millisecond keeps an
        // overdue timer from giving a zero timeout that would spin.
        poll(p, 2, static_cast<int>(std::max<int64_t>(espera.count(), 0)) + 1);
    }
}

}  // namespace

int graphicsServerMain(uint32_t parametro, int socket) {
    // The server owns the socket and closes it on every return, so the client sees a hangup at
    // once instead of waiting TEMPO_INICIO_SERVIDOR.
    ServidorGrafico servidor(socket);
    const FuncoesX11* x = funcoesX11();
    if (x == nullptr) return 1;
    Display* d = x->XOpenDisplay(nullptr);
    if (d == nullptr) return 1;
    if (!servidor.prepara(parametro)) {
        // JanelaX11 does not exist yet, so the display is closed here.
        x->XCloseDisplay(d);
        return 1;
    }
    JanelaX11 janela(*x, d, servidor);
    janela.cria();
    // From here on, janela's destructor closes the display.
    if (!servidor.anunciaInicio()) return 0;
    janela.executa();
    return 0;
}

bool executaServidorGraficoSeSolicitado(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[1], ARGUMENTO_SERVIDOR_GRAFICO) != 0) return false;
    // Ignoring SIGPIPE means a write to a socket the client already closed fails instead of
    // killing the server.
    signal(SIGPIPE, SIG_IGN);
    // The input method composes accented characters in the user's locale.
    const char* local = std::setlocale(LC_CTYPE, "");
    // Without a UTF-8 locale, the input method cannot hand Xutf8LookupString composed characters,
    // so the C and POSIX locales are replaced with C.UTF-8.
    if (local == nullptr || std::strcmp(local, "C") == 0 || std::strcmp(local, "POSIX") == 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
    // argv[2] and argv[3] are in the order that iniciaProcessoServidor wrote them.
    const uint32_t parametro = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
    const int socket = std::atoi(argv[3]);
    // The process ends here, so the caller's own start-up never runs in the server.
    std::exit(graphicsServerMain(parametro, socket));
}

}  // namespace tabulix
