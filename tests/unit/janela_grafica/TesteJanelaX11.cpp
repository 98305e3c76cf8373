// The Xlib window on an X server of the test's own (Xvfb): its titles and
// size, its image from page and palette, typed keys and the close button,
// and the end of either side.
#include "janela_grafica/ClienteGrafico.h"

#include <gtest/gtest.h>
// After GoogleTest, whose names Xlib's macros would replace.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace tabulix {
namespace {

using namespace std::chrono_literals;

// How long a step of the window may take: only a step that never comes
// takes this long. A sanitized program and its window's server can take
// more than 10 s to start on two busy cores.
constexpr auto PRAZO = 120s;

// Waits until the condition holds, for at most PRAZO.
bool espera(const std::function<bool()>& condicao) {
    const auto limite = std::chrono::steady_clock::now() + PRAZO;
    while (!condicao()) {
        if (std::chrono::steady_clock::now() > limite) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// A process that has ended (gone, or a zombie nobody reaped yet).
bool processoTerminou(pid_t pid) {
    std::ifstream estado("/proc/" + std::to_string(pid) + "/stat");
    std::string linha;
    if (!std::getline(estado, linha)) return true;
    const size_t fim = linha.rfind(')');
    return fim != std::string::npos && fim + 2 < linha.size() && linha[fim + 2] == 'Z';
}

class JanelaX11 : public testing::Test {
protected:
    // One Xvfb for the whole suite, on a display number it picks itself.
    static void SetUpTestSuite() {
        int canal[2];
        ASSERT_EQ(pipe(canal), 0);
        const pid_t teste = getpid();
        xvfb_ = fork();
        ASSERT_GE(xvfb_, 0);
        if (xvfb_ == 0) {
            // Ends with the test's process, however that ends: left behind it
            // would hold the test's output open and the runner would wait.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != teste) _exit(127);
            close(canal[0]);
            const std::string fd = std::to_string(canal[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(canal[1]);
        std::string numero;
        char c;
        while (read(canal[0], &c, 1) == 1 && c != '\n') numero += c;
        close(canal[0]);
        ASSERT_FALSE(numero.empty()) << "o Xvfb não iniciou";
        const std::string tela = ":" + numero;
        setenv("DISPLAY", tela.c_str(), 1);
        d_ = XOpenDisplay(tela.c_str());
        ASSERT_NE(d_, nullptr);
        JanelasPodemSumir::tratadorXlib_ = XSetErrorHandler(JanelasPodemSumir::trataErro);
    }
    static void TearDownTestSuite() {
        if (d_ != nullptr) XCloseDisplay(d_);
        d_ = nullptr;
        XSetErrorHandler(JanelasPodemSumir::tratadorXlib_);
        if (xvfb_ > 0) {
            kill(xvfb_, SIGTERM);
            waitpid(xvfb_, nullptr, 0);
        }
        unsetenv("DISPLAY");
    }
    // Each test starts on a display without the windows of the one before
    // (a killed server's window goes only once the X server notices).
    void SetUp() override {
        ASSERT_TRUE(espera([] {
            return janelaDaClasse("GRAPH_SERVER") == 0 && janelaDaClasse("GRAPH_SERVER_INVISIBLE") == 0;
        }));
    }

    // While it lives, requests of the test's connection about windows that
    // another client (a server ending) may destroy meanwhile: a BadWindow
    // is then no fault and is ignored. Any other error, and every error
    // outside it, goes to Xlib's own handler (which ends the process).
    class JanelasPodemSumir {
    public:
        JanelasPodemSumir() { ativo_ = true; }
        ~JanelasPodemSumir() {
            XSync(d_, False);  // the queries' errors arrive by now
            ativo_ = false;
        }
        JanelasPodemSumir(const JanelasPodemSumir&) = delete;
        JanelasPodemSumir& operator=(const JanelasPodemSumir&) = delete;

        static int trataErro(Display* d, XErrorEvent* e) {
            if (ativo_ && d == d_ && e->error_code == BadWindow) return 0;
            return tratadorXlib_(d, e);
        }
        static inline bool ativo_ = false;
        static inline XErrorHandler tratadorXlib_ = nullptr;
    };

    // The viewable top-level window of the class, 0 when there is none.
    static Window janelaDaClasse(const char* classe) {
        Window raiz, pai, *filhas = nullptr;
        unsigned n = 0;
        XSync(d_, False);
        JanelasPodemSumir podemSumir;
        XQueryTree(d_, DefaultRootWindow(d_), &raiz, &pai, &filhas, &n);
        Window achada = 0;
        for (unsigned i = 0; i < n && achada == 0; ++i) {
            XClassHint dica{};
            if (XGetClassHint(d_, filhas[i], &dica) == 0) continue;
            XWindowAttributes atributos;
            if (XGetWindowAttributes(d_, filhas[i], &atributos) != 0 && std::string(dica.res_class) == classe &&
                atributos.map_state == IsViewable)
                achada = filhas[i];
            XFree(dica.res_name);
            XFree(dica.res_class);
        }
        if (filhas != nullptr) XFree(filhas);
        return achada;
    }
    static Window esperaJanela(const char* classe) {
        Window w = 0;
        espera([&] { return (w = janelaDaClasse(classe)) != 0; });
        return w;
    }
    static std::string titulo(Window w) {
        char* nome = nullptr;
        XFetchName(d_, w, &nome);
        std::string texto = nome != nullptr ? nome : "";
        if (nome != nullptr) XFree(nome);
        return texto;
    }
    static uint32_t corNaJanela(Window w, int x, int y) {
        XImage* imagem = XGetImage(d_, w, x, y, 1, 1, AllPlanes, ZPixmap);
        if (imagem == nullptr) return 0xFFFFFFFF;
        const uint32_t cor = static_cast<uint32_t>(XGetPixel(imagem, 0, 0)) & 0xFFFFFF;
        XDestroyImage(imagem);
        return cor;
    }
    static bool mostra(Window w, int x, int y, uint32_t cor) {
        return espera([&] { return corNaJanela(w, x, y) == cor; });
    }
    // Types a key into the window as the X server would deliver it.
    static void envia(Window w, int tipo, KeySym simbolo, unsigned modificadores = 0) {
        XEvent e{};
        e.xkey.type = tipo;
        e.xkey.display = d_;
        e.xkey.window = w;
        e.xkey.root = DefaultRootWindow(d_);
        e.xkey.time = CurrentTime;
        e.xkey.same_screen = True;
        e.xkey.state = modificadores;
        e.xkey.keycode = XKeysymToKeycode(d_, simbolo);
        XSendEvent(d_, w, True, tipo == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
        // Delivered before the test goes on: requests of two connections
        // (this one and the server's) reach the X server in no set order,
        // so the window might otherwise be closed before the key arrives.
        XSync(d_, False);
    }
    // Reads a key while the key is held, as a person types.
    int32_t le(ClienteGrafico& c, Window w, KeySym simbolo, unsigned modificadores = 0) {
        auto leitura = std::async(std::launch::async, [&] { return c.clientReadKey(); });
        envia(w, KeyPress, simbolo, modificadores);
        if (leitura.wait_for(PRAZO) != std::future_status::ready) {
            c.closeGraphics();
            return -2;
        }
        envia(w, KeyRelease, simbolo, modificadores);
        return leitura.get();
    }

    static inline pid_t xvfb_ = 0;
    static inline Display* d_ = nullptr;
};

TEST_F(JanelaX11, JanelaDeTamanhoFixoComTituloEClasse) {
    ClienteGrafico c;
    ASSERT_TRUE(c.startGraphicsServer(320, 200, 0));
    EXPECT_GT(c.pidServidor(), 0);
    const Window w = esperaJanela("GRAPH_SERVER");
    ASSERT_NE(w, 0u);
    EXPECT_EQ(titulo(w), "Tabulix Graphics");
    XWindowAttributes atributos;
    XGetWindowAttributes(d_, w, &atributos);
    EXPECT_EQ(atributos.width, 320);
    EXPECT_EQ(atributos.height, 200);
    XSizeHints dicas{};
    long fornecidas = 0;
    XGetWMNormalHints(d_, w, &dicas, &fornecidas);
    EXPECT_EQ(dicas.min_width, 320);
    EXPECT_EQ(dicas.max_width, 320);
    EXPECT_EQ(dicas.min_height, 200);
    EXPECT_EQ(dicas.max_height, 200);
    EXPECT_EQ(janelaDaClasse("GRAPH_SERVER_INVISIBLE"), 0u);
    c.closeGraphics();
    EXPECT_TRUE(espera([] { return janelaDaClasse("GRAPH_SERVER") == 0; }));
}

TEST_F(JanelaX11, ImagemEAPaginaVisualPelaPaleta) {
    ClienteGrafico c;
    ASSERT_TRUE(c.startGraphicsServer(80, 60, 0));
    const Window w = esperaJanela("GRAPH_SERVER");
    ASSERT_NE(w, 0u);
    MemoriaGrafica m = c.memoria();
    PaginaGrafica pagina0(m.paginas[0], 80, 60, FormatoPagina::Cores16);
    PaginaGrafica pagina1(m.paginas[1], 80, 60, FormatoPagina::Cores16);
    pagina0.escreve(0, 0, 4);
    pagina0.escreve(79, 59, 14);
    pagina0.escreve(10, 20, 9);
    pagina1.escreve(10, 20, 2);
    c.showVisualPage();
    EXPECT_TRUE(mostra(w, 0, 0, 0x800000));
    EXPECT_TRUE(mostra(w, 79, 59, 0xFFFF00));
    EXPECT_TRUE(mostra(w, 10, 20, 0x0000FF));
    EXPECT_TRUE(mostra(w, 40, 40, 0x000000));

    gravaCorPaleta(m.paleta, 9, 0x336699);
    c.paletteChanged(9, 1);
    EXPECT_TRUE(mostra(w, 10, 20, 0x336699));

    m.estado->visualPage = 1;
    c.showVisualPage();
    EXPECT_TRUE(mostra(w, 10, 20, 0x008000));
    c.closeGraphics();
}

TEST_F(JanelaX11, PaginasRgbEPaginaOcultaNaSegundaJanela) {
    ClienteGrafico c;
    ASSERT_TRUE(c.startGraphicsServer(40, 30, OPCAO_RGB | OPCAO_MOSTRA_PAGINA_INVISIVEL));
    const Window w = esperaJanela("GRAPH_SERVER");
    const Window oculta = esperaJanela("GRAPH_SERVER_INVISIBLE");
    ASSERT_NE(w, 0u);
    ASSERT_NE(oculta, 0u);
    EXPECT_EQ(titulo(oculta), "Invisible page");
    MemoriaGrafica m = c.memoria();
    PaginaGrafica(m.paginas[0], 40, 30, FormatoPagina::Rgb).escreve(5, 6, 0x123456);
    c.showVisualPage();
    EXPECT_TRUE(mostra(w, 5, 6, 0x123456));
    // Drawing on the hidden page shows in its window by its own timer.
    PaginaGrafica(m.paginas[1], 40, 30, FormatoPagina::Rgb).escreve(7, 8, 0xABCDEF);
    EXPECT_TRUE(mostra(oculta, 7, 8, 0xABCDEF));
    EXPECT_TRUE(mostra(w, 7, 8, 0x000000));
    c.closeGraphics();
}

TEST_F(JanelaX11, TeclasDigitadasNaJanela) {
    ClienteGrafico c;
    ASSERT_TRUE(c.startGraphicsServer(64, 48, 0));
    const Window w = esperaJanela("GRAPH_SERVER");
    ASSERT_NE(w, 0u);
    // An accented letter on a key of its own, as a keyboard layout has it.
    int menor, maior;
    XDisplayKeycodes(d_, &menor, &maior);
    KeySym eacute = XK_eacute;
    XChangeKeyboardMapping(d_, maior, 1, &eacute, 1);
    XSync(d_, False);
    std::this_thread::sleep_for(50ms);  // the server hears of the new mapping

    struct Caso {
        KeySym tecla;
        unsigned modificadores;
        std::vector<int32_t> leituras;
    };
    const std::vector<Caso> casos = {
        {XK_a, 0, {97}},
        {XK_A, ShiftMask, {65}},
        {XK_Return, 0, {13}},
        {XK_Left, 0, {0, 75}},
        {XK_Prior, 0, {0, 33}},
        {XK_Delete, 0, {0, 46}},
        {XK_F12, 0, {0, 70}},
        {XK_KP_Home, 0, {0, 71}},
        {XK_eacute, 0, {130}},  // code page 850
        {XK_c, ControlMask, {3}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(le(c, w, caso.tecla, caso.modificadores), caso.leituras[0]) << XKeysymToString(caso.tecla);
        for (size_t i = 1; i < caso.leituras.size(); ++i)
            EXPECT_EQ(c.clientReadKey(), caso.leituras[i]) << XKeysymToString(caso.tecla);
    }
    c.closeGraphics();
}

TEST_F(JanelaX11, BotaoFecharPedeInterrupcaoEAJanelaFica) {
    ClienteGrafico c;
    ASSERT_TRUE(c.startGraphicsServer(64, 48, 0));
    const Window w = esperaJanela("GRAPH_SERVER");
    ASSERT_NE(w, 0u);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d_, w, False, NoEventMask, &e);
    XFlush(d_);
    EXPECT_TRUE(espera([&] { return c.memoria().estado->keyChar == 3; }));
    EXPECT_EQ(c.clientReadKey(), 3);
    EXPECT_EQ(janelaDaClasse("GRAPH_SERVER"), w);
    c.closeGraphics();
}

TEST_F(JanelaX11, MouseNaJanela) {
    ClienteGrafico c;
    ASSERT_TRUE(c.startGraphicsServer(64, 48, 0));
    const Window w = esperaJanela("GRAPH_SERVER");
    ASSERT_NE(w, 0u);
    XWarpPointer(d_, None, w, 0, 0, 0, 0, 12, 34);
    XFlush(d_);
    EXPECT_TRUE(espera([&] { return c.memoria().estado->mouseX == 12 && c.memoria().estado->mouseY == 34; }));
    c.closeGraphics();
}

TEST_F(JanelaX11, ServidorMortoInterrompeAExecucao) {
    ClienteGrafico c;
    ASSERT_TRUE(c.startGraphicsServer(64, 48, 0));
    kill(c.pidServidor(), SIGKILL);
    EXPECT_TRUE(espera([&] { return c.servidorTerminou(); }));
    EXPECT_EQ(c.memoria().estado->keyChar, 3);
    EXPECT_EQ(c.clientReadKey(), 3);
    const pid_t pid = c.pidServidor();
    c.closeGraphics();
    EXPECT_TRUE(processoTerminou(pid));
}

// A program in a child process that opens the graphics and then does
// `depois`; the server's pid comes back through a pipe.
pid_t programaComGraficos(void (*depois)(ClienteGrafico&), pid_t& servidor) {
    int canal[2];
    if (pipe(canal) != 0) return -1;
    const pid_t filho = fork();
    if (filho == 0) {
        ClienteGrafico c;
        if (!c.startGraphicsServer(64, 48, 0)) _exit(5);
        const pid_t pid = c.pidServidor();
        if (write(canal[1], &pid, sizeof pid) != sizeof pid) _exit(6);
        depois(c);
        _exit(7);
    }
    close(canal[1]);
    servidor = 0;
    if (read(canal[0], &servidor, sizeof servidor) != static_cast<ssize_t>(sizeof servidor)) servidor = 0;
    close(canal[0]);
    return filho;
}

TEST_F(JanelaX11, ProgramaMortoFechaAJanela) {
    pid_t servidor;
    const pid_t filho = programaComGraficos([](ClienteGrafico&) { pause(); }, servidor);
    ASSERT_GT(filho, 0);
    ASSERT_GT(servidor, 0);
    ASSERT_NE(esperaJanela("GRAPH_SERVER"), 0u);
    kill(filho, SIGKILL);
    waitpid(filho, nullptr, 0);
    EXPECT_TRUE(espera([&] { return processoTerminou(servidor); }));
    EXPECT_TRUE(espera([] { return janelaDaClasse("GRAPH_SERVER") == 0; }));
}

TEST_F(JanelaX11, InicioAposInicioNaoDeixaServidorParaTras) {
    ClienteGrafico c;
    std::vector<pid_t> servidores;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(c.startGraphicsServer(64, 48, 0));
        servidores.push_back(c.pidServidor());
    }
    c.closeGraphics();
    for (pid_t pid : servidores) {
        EXPECT_EQ(kill(pid, 0), -1) << pid;  // reaped, not a zombie
        EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1) << pid;
    }
    EXPECT_TRUE(espera([] { return janelaDaClasse("GRAPH_SERVER") == 0; }));
}

TEST_F(JanelaX11, ServidorNumaThreadDoProprioProcesso) {
    ClienteGrafico c;
    ASSERT_TRUE(c.startGraphicsServer(64, 48, OPCAO_SEM_DEPURACAO));
    EXPECT_EQ(c.pidServidor(), 0);
    const Window w = esperaJanela("GRAPH_SERVER");
    ASSERT_NE(w, 0u);
    PaginaGrafica(c.memoria().paginas[0], 64, 48, FormatoPagina::Cores16).escreve(3, 3, 12);
    c.showVisualPage();
    EXPECT_TRUE(mostra(w, 3, 3, 0xC00000));
    EXPECT_EQ(le(c, w, XK_x), 120);
    c.closeGraphics();
    EXPECT_TRUE(espera([] { return janelaDaClasse("GRAPH_SERVER") == 0; }));
}

// Full screen changes no display mode: a frameless window covers the screen
// (1024 x 768 here) in black, with the page in its centre.
TEST_F(JanelaX11, TelaCheiaCobreATelaDePretoComAPaginaNoCentro) {
    ClienteGrafico c;
    ASSERT_TRUE(c.startGraphicsServer(640, 480, OPCAO_TELA_CHEIA));
    const Window w = esperaJanela("GRAPH_SERVER");
    ASSERT_NE(w, 0u);
    XWindowAttributes atributos;
    XGetWindowAttributes(d_, w, &atributos);
    EXPECT_EQ(atributos.x, 0);
    EXPECT_EQ(atributos.y, 0);
    EXPECT_EQ(atributos.width, 1024);
    EXPECT_EQ(atributos.height, 768);
    Atom tipo;
    int formato;
    unsigned long n, resta;
    unsigned char* dados = nullptr;
    XGetWindowProperty(d_, w, XInternAtom(d_, "_NET_WM_STATE", False), 0, 4, False, XA_ATOM, &tipo, &formato, &n,
                       &resta, &dados);
    ASSERT_EQ(n, 1u);
    EXPECT_EQ(reinterpret_cast<Atom*>(dados)[0], XInternAtom(d_, "_NET_WM_STATE_FULLSCREEN", False));
    XFree(dados);
    PaginaGrafica pagina(c.memoria().paginas[0], 640, 480, FormatoPagina::Cores16);
    pagina.preenche(15);
    pagina.escreve(0, 0, 4);
    c.showVisualPage();
    EXPECT_TRUE(mostra(w, 192, 144, 0x800000));
    EXPECT_TRUE(mostra(w, 192 + 639, 144 + 479, 0xFFFFFF));
    for (const auto& [x, y] : {std::pair{0, 0}, {191, 144}, {192, 143}, {1023, 767}, {192 + 640, 300}, {500, 144 + 480}})
        EXPECT_EQ(corNaJanela(w, x, y), 0x000000u) << x << ", " << y;
    c.closeGraphics();
}

// Pascal programs run by kvync and as stand-alone executables. Neither links
// the graphics' libraries: the window's server opens Xlib, the program
// FreeType.
enum class ModoPrograma { Kvync, Executavel };

// A program in a folder of its own, started with its standard output on a
// pipe and its standard error in the folder's file "erro".
class ProgramaPascal {
public:
    ProgramaPascal(const std::string& texto, ModoPrograma modo) {
        char modelo[] = "/tmp/tabulix-janela-XXXXXX";
        if (mkdtemp(modelo) == nullptr) return;
        pasta_ = modelo;
        const std::string fonte = pasta_ + "/programa.pas";
        std::ofstream(fonte) << texto;
        char executavel[4096];
        const ssize_t n = readlink("/proc/self/exe", executavel, sizeof executavel - 1);
        if (n <= 0) return;
        executavel[n] = '\0';
        const std::string kvync = std::string(executavel).substr(0, std::string(executavel).rfind('/')) + "/kvync";
        comando_ = "'" + kvync + "' '" + fonte + "'";
        if (modo == ModoPrograma::Executavel) {
            const std::string gerado = pasta_ + "/programa";
            if (std::system(("'" + kvync + "' -o '" + gerado + "' '" + fonte + "' >/dev/null").c_str()) != 0) return;
            comando_ = "'" + gerado + "'";
        }
        unsetenv("TABULIX_GRAFICOS");
        saida_ = popen(("timeout 300 " + comando_ + " </dev/null 2>'" + pasta_ + "/erro'").c_str(), "r");
    }
    ~ProgramaPascal() {
        if (saida_ != nullptr) pclose(saida_);
        if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
    }
    ProgramaPascal(const ProgramaPascal&) = delete;
    ProgramaPascal& operator=(const ProgramaPascal&) = delete;

    bool iniciado() const { return saida_ != nullptr; }
    // Everything the program writes to its standard output, and its wait
    // status, once it has ended.
    std::string saida(int& estado) {
        std::string texto;
        char bloco[256];
        while (fgets(bloco, sizeof bloco, saida_) != nullptr) texto += bloco;
        estado = pclose(saida_);
        saida_ = nullptr;
        return texto;
    }
    std::string arquivo(const std::string& nome) const {
        std::ifstream f(pasta_ + "/" + nome);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

private:
    std::string pasta_;
    std::string comando_;
    FILE* saida_ = nullptr;
};

class ProgramaGrafico : public JanelaX11, public testing::WithParamInterface<ModoPrograma> {};

// It opens the window, measures and draws text, draws, reads the key typed
// into the window, closes the graphics and goes on in the terminal.
TEST_P(ProgramaGrafico, DesenhaMedeTextoLeTeclaEFecha) {
    ProgramaPascal programa("program janela;\n"
                            "uses graph;\n"
                            "var driver, modo: integer; c: char;\n"
                            "begin\n"
                            "  driver := DETECT;\n"
                            "  initGraph(driver, modo, '');\n"
                            "  writeln('graphResult: ', graphResult);\n"
                            "  if textWidth('Tabulix') > 0 then writeln('texto medido');\n"
                            "  setFillStyle(1, 2);\n"
                            "  bar(40, 40, 120, 120);\n"
                            "  c := readKey;\n"
                            "  closeGraph;\n"
                            "  writeln('tecla: ', ord(c));\n"
                            "end.\n",
                            GetParam());
    ASSERT_TRUE(programa.iniciado());
    const Window w = esperaJanela("GRAPH_SERVER");
    ASSERT_NE(w, 0u);
    EXPECT_EQ(titulo(w), "Tabulix Graphics");
    EXPECT_TRUE(mostra(w, 60, 60, 0x008000));
    envia(w, KeyPress, XK_x);
    {
        JanelasPodemSumir podemSumir;  // the program closes the window once it has read the key
        envia(w, KeyRelease, XK_x);
    }
    int estado = 0;
    EXPECT_EQ(programa.saida(estado), "graphResult: 0\ntexto medido\ntecla: 120\n");
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    EXPECT_TRUE(espera([] { return janelaDaClasse("GRAPH_SERVER") == 0; }));
}

// The window's server dies (here its X connection is killed, as xkill or a
// window manager does) while the program waits for a key or in a delay: the
// program ends at once with exit code 0 and no message, and what it wrote
// is all there, on its piped output and in the file it left open.
TEST_P(ProgramaGrafico, ServidorMortoTerminaOProgramaSemPerderSaida) {
    for (const char* aguarda : {"c := readKey", "delay(60000)"}) {
        // "pronto.txt" tells that the window is open and the wait begins.
        ProgramaPascal programa(std::string("program fimJanela;\n"
                                            "uses graph;\n"
                                            "var d, m, i: integer; f, pronto: text; c: char;\n"
                                            "begin\n"
                                            "  assign(f, 'saida.txt');\n"
                                            "  rewrite(f);\n"
                                            "  for i := 1 to 500 do writeln(f, 'linha ', i);\n"
                                            "  for i := 1 to 3 do writeln('antes ', i);\n"
                                            "  initGraph(d, m, '');\n"
                                            "  assign(pronto, 'pronto.txt');\n"
                                            "  rewrite(pronto);\n"
                                            "  writeln(pronto, graphResult);\n"
                                            "  close(pronto);\n  ") +
                                    aguarda + ";\n  writeln('depois')\nend.\n",
                                GetParam());
        ASSERT_TRUE(programa.iniciado());
        ASSERT_TRUE(espera([&] { return programa.arquivo("pronto.txt") == "0\n"; })) << aguarda;
        const Window w = esperaJanela("GRAPH_SERVER");
        ASSERT_NE(w, 0u) << aguarda;
        {
            JanelasPodemSumir podemSumir;
            XKillClient(d_, w);
        }
        int estado = 0;
        EXPECT_EQ(programa.saida(estado), "antes 1\nantes 2\nantes 3\n") << aguarda;
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << aguarda << ": " << estado;
        EXPECT_EQ(programa.arquivo("erro"), "") << aguarda;
        std::string linhas;
        for (int i = 1; i <= 500; ++i) linhas += "linha " + std::to_string(i) + "\n";
        EXPECT_EQ(programa.arquivo("saida.txt"), linhas) << aguarda;
        EXPECT_TRUE(espera([] { return janelaDaClasse("GRAPH_SERVER") == 0; }));
    }
}

// Keys typed on the keyboard (real key events) faster than a game loop polls
// them, which releases each key before the program looks: every key comes,
// once, in order, an extended key as 0 and its code together.
TEST_F(JanelaX11, TeclasRapidasChegamTodasEmOrdem) {
    ProgramaPascal programa("program teclas;\n"
                            "uses graph;\n"
                            "var d, m: integer; c: char;\n"
                            "begin\n"
                            "  initGraph(d, m, '');\n"
                            "  repeat\n"
                            "    while not keyPressed do delay(100);\n"
                            "    c := readKey;\n"
                            "    write(ord(c), ' ')\n"
                            "  until c = 'q';\n"
                            "  closeGraph;\n"
                            "  writeln\n"
                            "end.\n",
                            ModoPrograma::Kvync);
    ASSERT_TRUE(programa.iniciado());
    const Window w = esperaJanela("GRAPH_SERVER");
    ASSERT_NE(w, 0u);
    const std::string janela = std::to_string(w);
    ASSERT_EQ(std::system(("xdotool windowfocus " + janela + " key --delay 12 a b c Left Right Up q").c_str()), 0);
    int estado = 0;
    EXPECT_EQ(programa.saida(estado), "97 98 99 0 75 0 77 0 72 113 \n");
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
}

INSTANTIATE_TEST_SUITE_P(PeloKvyncEExecutavel, ProgramaGrafico,
                         testing::Values(ModoPrograma::Kvync, ModoPrograma::Executavel),
                         [](const testing::TestParamInfo<ModoPrograma>& info) {
                             return info.param == ModoPrograma::Kvync ? "Kvync" : "Executavel";
                         });

}  // namespace
}  // namespace tabulix
