// The terminal front end (see FrenteTerminal.h).
#include "terminal/FrenteTerminal.h"

#include "terminal/SistemaConsole.h"
#include "vm/console/TelaConsole.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <string_view>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tabulix {

namespace {

// The classic console's size, for a terminal that does not tell its own.
constexpr int32_t COLUNAS_SEM_TAMANHO = 80;
// Used only when the terminal's size cannot be read or reads as 0.
constexpr int32_t LINHAS_SEM_TAMANHO = 25;

// The cursor position query; the terminal answers "ESC [ row ; column R", read by
// `extrairPosicao`.
const char* const PERGUNTAR_POSICAO = "\x1b[6n";
// Cursor home, then erase the whole screen.
const char* const LIMPAR_TELA = "\x1b[H\x1b[2J";
// Resets text attributes and shows the cursor again.
const char* const RESTAURAR_TELA = "\x1b[0m\x1b[?25h";

// Set by the SIGWINCH handler and cleared by `desenhar`, which does the resize on the next frame.
std::atomic<bool> tamanhoMudou{false};

void tratarMudancaTamanho(int) { tamanhoMudou.store(true, std::memory_order_relaxed); }

bool tamanhoTerminal(int descritor, int32_t& colunas, int32_t& linhas) {
    winsize tamanho{};
    // A size of 0 counts as unknown, so the caller keeps its defaults.
    if (ioctl(descritor, TIOCGWINSZ, &tamanho) != 0 || tamanho.ws_col == 0 || tamanho.ws_row == 0) return false;
    colunas = tamanho.ws_col;
    linhas = tamanho.ws_row;
    return true;
}

// Finds the answer "ESC [ row ; column R" in `bytes`, takes it out and gives
// its 0-based position.
bool extrairPosicao(std::string& bytes, int32_t& coluna, int32_t& linha) {
    // Keys typed while waiting may come before or after the answer, so each "ESC [" is tried in
    // turn.
    for (size_t inicio = bytes.find("\x1b["); inicio != std::string::npos; inicio = bytes.find("\x1b[", inicio + 1)) {
        size_t i = inicio + 2;
        int32_t numeros[2] = {0, 0};
        for (int n = 0; n < 2; ++n) {
            const size_t digitos = i;
            while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && numeros[n] < 100000)
                numeros[n] = numeros[n] * 10 + (bytes[i++] - '0');
            const char esperado = n == 0 ? ';' : 'R';
            // A missing digit, separator or 'R' marks the candidate as failed with -1, and the
            // check below moves on.
            if (i == digitos || i >= bytes.size() || bytes[i] != esperado) {
                numeros[0] = -1;
                break;
            }
            ++i;
        }
        if (numeros[0] < 1 || numeros[1] < 1) continue;
        // 1-based to 0-based: "ESC [ 5 ; 12 R" gives row 4, column 11.
        linha = numeros[0] - 1;
        coluna = numeros[1] - 1;
        // Only the answer is cut out; the typed bytes around it stay for `receberTeclas`.
        bytes.erase(inicio, i - inicio);
        return true;
    }
    return false;
}

bool haBytes(int descritor) {
    pollfd entrada{descritor, POLLIN, 0};
    // A zero timeout never waits; hang-up and error also count, so the `read` that follows sees
    // the end.
    return poll(&entrada, 1, 0) > 0 && (entrada.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

}  // namespace

bool FrenteTerminal::usavel(int descritorEntrada, int descritorSaida) {
    return isatty(descritorEntrada) && sistema::terminalComEscapes(descritorSaida);
}

FrenteTerminal::FrenteTerminal(int descritorEntrada, int descritorSaida)
    : entradaFd(descritorEntrada), saidaFd(descritorSaida),
      renderizador(COLUNAS_SEM_TAMANHO, LINHAS_SEM_TAMANHO) {
    // Interruption handlers come first, then the resize handler; SA_RESTART resumes calls the
    // signal interrupts.
    sistema::instalarSinaisInterrupcao();
    struct sigaction acao {};
    acao.sa_handler = tratarMudancaTamanho;
    acao.sa_flags = SA_RESTART;
    sigemptyset(&acao.sa_mask);
    sigaction(SIGWINCH, &acao, nullptr);

    int32_t colunas = COLUNAS_SEM_TAMANHO;
    int32_t linhas = LINHAS_SEM_TAMANHO;
    // On failure the 80x25 defaults stay; either size is then capped at DIMENSAO_MAXIMA.
    tamanhoTerminal(saidaFd, colunas, linhas);
    colunas = std::min(colunas, TelaConsole::DIMENSAO_MAXIMA);
    linhas = std::min(linhas, TelaConsole::DIMENSAO_MAXIMA);
    renderizador = RenderizadorTerminal(colunas, linhas);

    // Raw mode only when the settings can be read; without it the position query is skipped and
    // the screen is cleared.
    if (tcgetattr(entradaFd, &original) == 0) {
        termios cru = original;
        // No CR to LF, so Enter arrives as CR; no XON/XOFF, so Ctrl+S and Ctrl+Q are keys; no
        // stripping of the eighth bit, which UTF-8 needs.
        cru.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
        cru.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);  // ISIG stays: Ctrl+C interrupts
        // A read returns as soon as one byte is there.
        cru.c_cc[VMIN] = 1;
        cru.c_cc[VTIME] = 0;
        cru.c_cc[VSUSP] = _POSIX_VDISABLE;
        cru.c_cc[VQUIT] = _POSIX_VDISABLE;
        // Registered before the change so that the other ways out restore it, and forgotten if the
        // change fails.
        sistema::registrarTerminal(entradaFd, original);
        terminalCru = tcsetattr(entradaFd, TCSADRAIN, &cru) == 0;
        if (!terminalCru) sistema::esquecerTerminal();
    }
    int32_t cursorX = 0;
    int32_t cursorY = 0;
    perguntarPosicaoCursor(cursorX, cursorY);
    // The buffer holds at least LINHAS_BUFFER_PADRAO rows; the cursor is clamped into the visible
    // window.
    dimensoesIniciais = DimensoesConsole{colunas, std::max(TelaConsole::LINHAS_BUFFER_PADRAO, linhas), colunas,
                                         linhas, std::min(cursorX, colunas - 1), std::min(cursorY, linhas - 1)};
    ultimoByte = std::chrono::steady_clock::now();
}

// The drawing thread stops and the last frame is drawn before the terminal's settings go back.
FrenteTerminal::~FrenteTerminal() {
    desconectar();
    restaurar();
    std::signal(SIGWINCH, SIG_DFL);
}

// Output starts where the terminal's cursor is; a terminal that does not say
// where is cleared and output starts at its top.
void FrenteTerminal::perguntarPosicaoCursor(int32_t& coluna, int32_t& linha) {
    // Only in raw mode; otherwise the answer would wait in the line buffer.
    if (terminalCru && sistema::escreverTudo(saidaFd, PERGUNTAR_POSICAO)) {
        // One 500 ms deadline covers every read, however many are needed.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ESPERA_POSICAO_MS);
        for (;;) {
            // Checked before each read; bytes that are not the answer stay in `bytesAntecipados`.
            if (extrairPosicao(bytesAntecipados, coluna, linha)) return;
            const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   limite - std::chrono::steady_clock::now())
                                   .count();
            if (resta <= 0 || sistema::esperarLeitura(entradaFd, static_cast<int>(resta)) !=
                                  sistema::Prontidao::PRONTO)
                break;
            char bloco[256];
            const ssize_t lidos = read(entradaFd, bloco, sizeof bloco);
            if (lidos <= 0) break;
            bytesAntecipados.append(bloco, static_cast<size_t>(lidos));
        }
    }
    // No answer in time: output starts at the top of a cleared screen.
    coluna = 0;
    linha = 0;
    sistema::escreverTudo(saidaFd, LIMPAR_TELA);
}

void FrenteTerminal::conectar(TelaConsole& telaConsole) {
    {
        const std::lock_guard trava(mutexDesenho);
        tela = &telaConsole;
    }
    // The first frame is drawn on this thread before the drawing thread starts.
    desenhar();
    pararLaco = false;
    threadDesenho = std::thread(&FrenteTerminal::lacoDesenho, this);
}

void FrenteTerminal::desconectar() {
    // Only a running thread is stopped, so calling this again from the destructor is harmless.
    if (threadDesenho.joinable()) {
        {
            const std::lock_guard trava(mutexLaco);
            // Set under `mutexLaco`, so the thread cannot miss it between its check and its wait.
            pararLaco = true;
        }
        sinalLaco.notify_all();
        threadDesenho.join();
    }
    // A last frame, so the final output shows before `tela` is cleared and `desenhar` does
    // nothing.
    desenhar();
    const std::lock_guard trava(mutexDesenho);
    tela = nullptr;
}

void FrenteTerminal::restaurar() {
    if (!terminalCru) return;
    // The saved settings go back, then attributes are reset and the cursor shown.
    tcsetattr(entradaFd, TCSADRAIN, &original);
    sistema::escreverTudo(saidaFd, RESTAURAR_TELA);
    sistema::esquecerTerminal();
    terminalCru = false;
}

void FrenteTerminal::desenhar() {
    // Frames from the thread and from callers (`descarregar`, `esperar`) never overlap; the
    // console's lock is always taken after this one.
    const std::lock_guard trava(mutexDesenho);
    if (tela == nullptr) return;
    std::string saida;
    {
        const std::lock_guard travaTela(tela->trava());
        int32_t colunas;
        int32_t linhas;
        // `exchange` clears the flag; the console window and the renderer then take the new size
        // together.
        if (tamanhoMudou.exchange(false) && tamanhoTerminal(saidaFd, colunas, linhas)) {
            tela->redimensionarJanela(colunas, linhas);
            renderizador.redimensionar(colunas, linhas);
        }
        renderizador.renderizar(*tela, saida);
    }
    // Written after the console's lock is released, so writing to the terminal does not hold up
    // the console.
    if (!saida.empty()) sistema::escreverTudo(saidaFd, saida);
}

void FrenteTerminal::lacoDesenho() {
    // The signals that stop the run go to the machine's thread, whose
    // blocked write they end.
    sigset_t parada;
    sigemptyset(&parada);
    for (const int sinal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&parada, sinal);
    pthread_sigmask(SIG_BLOCK, &parada, nullptr);
    std::unique_lock trava(mutexLaco);
    while (!pararLaco) {
        // Wakes every INTERVALO_DESENHO, or at once when `desconectar` notifies.
        sinalLaco.wait_for(trava, INTERVALO_DESENHO);
        if (pararLaco) break;
        // `mutexLaco` is free while drawing, so `desconectar` can set the stop flag meanwhile.
        trava.unlock();
        desenhar();
        trava.lock();
    }
}

void FrenteTerminal::descarregar() { desenhar(); }

bool FrenteTerminal::lerDisponivel(std::deque<EventoTecla>& fila) {
    // Reads only after poll reports bytes, so the blocking read never waits.
    while (haBytes(entradaFd)) {
        char bloco[256];
        const ssize_t lidos = read(entradaFd, bloco, sizeof bloco);
        if (lidos > 0) {
            decodificador.alimentar(std::string_view(bloco, static_cast<size_t>(lidos)), fila);
            ultimoByte = std::chrono::steady_clock::now();
            continue;
        }
        if (lidos < 0 && errno == EINTR) continue;
        // Nothing to read is not an end; a read of 0 or any other error is.
        if (lidos < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        return false;  // the terminal is gone
    }
    return true;
}

ResultadoEspera FrenteTerminal::receberTeclas(std::deque<EventoTecla>& fila, Bloqueio bloqueio) {
    const size_t antes = fila.size();
    // Keys typed during the position query are decoded before anything newly read.
    if (!bytesAntecipados.empty()) {
        decodificador.alimentar(bytesAntecipados, fila);
        bytesAntecipados.clear();
        ultimoByte = std::chrono::steady_clock::now();
    }
    for (;;) {
        // The terminal is gone (closed under the run): the run stops as by
        // the hangup that comes with it, with nobody left to tell.
        if (!lerDisponivel(fila)) {
            sistema::terminalPerdido();
            return ResultadoEspera::INTERROMPIDA;
        }
        // Bytes that have waited ESPERA_ESCAPE_MS with nothing after them are settled by
        // `concluirPendente`.
        if (decodificador.temPendente() &&
            std::chrono::steady_clock::now() - ultimoByte >= std::chrono::milliseconds(ESPERA_ESCAPE_MS))
            decodificador.concluirPendente(fila);
        // Returns once new events arrived, or at once when not blocking.
        if (fila.size() > antes || bloqueio == Bloqueio::NAO) return ResultadoEspera::PRONTO;
        // With bytes waiting, the wait lasts at most the Escape time, so the loop can settle them;
        // otherwise it waits for input.
        const int espera = decodificador.temPendente() ? ESPERA_ESCAPE_MS : -1;
        if (sistema::esperarLeitura(entradaFd, espera) == sistema::Prontidao::INTERROMPIDO)
            return ResultadoEspera::INTERROMPIDA;
    }
}

void FrenteTerminal::descartarTeclasRecebidas() {
    std::deque<EventoTecla> descartadas;
    // Bytes ready now are decoded into a queue that is thrown away; waiting and early bytes are
    // dropped too.
    lerDisponivel(descartadas);
    decodificador.descartar();
    bytesAntecipados.clear();
}

ResultadoEspera FrenteTerminal::esperar(int32_t milissegundos) {
    // The screen is drawn first, so output shows during the pause.
    descarregar();
    return sistema::dormir(milissegundos) ? ResultadoEspera::PRONTO : ResultadoEspera::INTERROMPIDA;
}

}  // namespace tabulix
