// The server's memory, keyboard event and packets.
#include "janela_grafica/ServidorGrafico.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>

namespace tabulix {

// The server owns socket from here; the destructor closes it.
ServidorGrafico::ServidorGrafico(int socket) : socket_(socket) {}

ServidorGrafico::~ServidorGrafico() {
    // The mapping is undone before the memory descriptor closes.
    mapa_.desfaz();
    if (memoria_ >= 0) close(memoria_);
    if (teclado_ >= 0) close(teclado_);
    if (socket_ >= 0) close(socket_);
}

bool ServidorGrafico::prepara(uint32_t parametro) {
    // Bits 0 to 11 hold the width, 12 to 23 the height, and 24 to 31 the options. For example,
    // 640x480 packs as 0x1E0280, plus the options shifted by 24.
    largura_ = static_cast<int32_t>(parametro & 0xFFF);
    altura_ = static_cast<int32_t>((parametro >> 12) & 0xFFF);
    opcoes_ = parametro >> 24;
    memoria_ = memfd_create("tabulix-graficos", MFD_CLOEXEC);
    teclado_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // On failure, descriptors already opened stay for the destructor to close.
    if (memoria_ < 0 || teclado_ < 0) return false;
    if (ftruncate(memoria_, static_cast<off_t>(bytesMemoriaGrafica(largura_, altura_))) != 0) return false;
    if (!mapa_.mapeia(memoria_, largura_, altura_)) return false;
    const MemoriaGrafica m = mapa_.partes();
    // The palette, state and key queue start from defaults before the client sees the memory.
    for (int32_t i = 0; i < CORES_PALETA; ++i) gravaCorPaleta(m.paleta, i, PALETA_PADRAO[static_cast<size_t>(i)]);
    *m.estado = EstadoGraficoCompartilhado{};
    *m.teclas = FilaTeclas{};
    const int teclado = teclado_;
    // The eventfd number is captured by value. Each event the machine signals wakes
    // clientReadKey's poll.
    maquina_ = std::make_unique<MaquinaServidorGrafico>(*m.estado, *m.teclas, [teclado] { sinalizaEvento(teclado); });
    return true;
}

bool ServidorGrafico::anunciaInicio() {
    const int fds[2] = {memoria_, teclado_};
    // The memory and keyboard descriptors travel with the message; the server keeps its own
    // copies.
    return enviaMensagem(socket_, {TipoMensagemGrafica::INICIADO, largura_, altura_}, fds, 2);
}

ServidorGrafico::Atendimento ServidorGrafico::atende(bool& repintar) {
    for (;;) {
        pollfd p{socket_, POLLIN, 0};
        // Returns as soon as no message waits, so the window's event loop never blocks here.
        if (poll(&p, 1, 0) <= 0) return Atendimento::Continua;
        // A readable socket without POLLIN means a hangup or an error: the client is gone.
        if ((p.revents & POLLIN) == 0) return Atendimento::Fim;
        MensagemGrafica m{};
        if (!recebeMensagem(socket_, m)) return Atendimento::Fim;
        switch (m.tipo) {
            case TipoMensagemGrafica::REPINTAR:
            case TipoMensagemGrafica::PALETA_ALTERADA:
                // The flag is cleared before painting, so a request made during the paint sends a
                // new message.
                mapa_.repinturaPedida().store(0);
                repintar = true;
                break;
            case TipoMensagemGrafica::FIM:
                // Answers the client's enviaEsperando before the window closes.
                enviaMensagem(socket_, {TipoMensagemGrafica::RESPOSTA});
                return Atendimento::Fim;
            default:
                break;
        }
    }
}

PaginaGrafica ServidorGrafico::pagina(bool visual) const {
    const MemoriaGrafica m = mapa_.partes();
    // Any value but 1 counts as page 0, and the hidden page is the other one.
    const int32_t visualPage = m.estado->visualPage == 1 ? 1 : 0;
    const int32_t numero = visual ? visualPage : 1 - visualPage;
    return PaginaGrafica(m.paginas[numero], largura_, altura_,
                         (opcoes_ & OPCAO_RGB) != 0 ? FormatoPagina::Rgb : FormatoPagina::Cores16);
}

}  // namespace tabulix
