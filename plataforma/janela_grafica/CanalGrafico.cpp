// Packets, descriptors and the shared memory of the graphics window.
#include "janela_grafica/CanalGrafico.h"

#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tabulix {

// Any earlier mapping is undone first, so after a failure nothing stays mapped; the size is
// INICIO_PAGINAS plus two pages.
bool MapaGrafico::mapeia(int fd, int32_t largura, int32_t altura) {
    desfaz();
    const size_t tamanho = bytesMemoriaGrafica(largura, altura);
    void* base = mmap(nullptr, tamanho, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (base == MAP_FAILED) return false;
    base_ = static_cast<uint8_t*>(base);
    tamanho_ = tamanho;
    largura_ = largura;
    altura_ = altura;
    return true;
}

void MapaGrafico::desfaz() {
    // A second call finds `base_` null and only resets the fields.
    if (base_ != nullptr) munmap(base_, tamanho_);
    base_ = nullptr;
    tamanho_ = 0;
}

// Empty parts when nothing is mapped; page 1 starts right where page 0 ends.
MemoriaGrafica MapaGrafico::partes() const {
    MemoriaGrafica m;
    if (base_ == nullptr) return m;
    const size_t bytes = bytesPagina(largura_, altura_);
    m.paginas[0] = {base_ + INICIO_PAGINAS, bytes};
    m.paginas[1] = {base_ + INICIO_PAGINAS + bytes, bytes};
    m.paleta = {base_ + POSICAO_PALETA, BYTES_PALETA};
    m.estado = estado();
    m.teclas = teclas();
    return m;
}

// A pointer into the mapping, which has meaning only while it is mapped.
FilaTeclas* MapaGrafico::teclas() const { return reinterpret_cast<FilaTeclas*>(base_ + POSICAO_TECLAS); }

EstadoGraficoCompartilhado* MapaGrafico::estado() const {
    return reinterpret_cast<EstadoGraficoCompartilhado*>(base_ + POSICAO_ESTADO);
}

// An atomic view of the word at POSICAO_REPINTURA, which the client sets and the server clears
// through their own mappings.
std::atomic_ref<uint32_t> MapaGrafico::repinturaPedida() const {
    return std::atomic_ref<uint32_t>(*reinterpret_cast<uint32_t*>(base_ + POSICAO_REPINTURA));
}

bool enviaMensagem(int socket, const MensagemGrafica& m, const int* fds, int quantidadeFds) {
    // iovec takes a non-const pointer; sendmsg only reads through it.
    iovec parte{const_cast<MensagemGrafica*>(&m), sizeof m};
    msghdr cabecalho{};
    cabecalho.msg_iov = &parte;
    cabecalho.msg_iovlen = 1;
    // Sized for two descriptors, so `quantidadeFds` must not exceed 2.
    alignas(cmsghdr) char controle[CMSG_SPACE(2 * sizeof(int))];
    if (quantidadeFds > 0) {
        cabecalho.msg_control = controle;
        cabecalho.msg_controllen = CMSG_SPACE(static_cast<size_t>(quantidadeFds) * sizeof(int));
        cmsghdr* c = CMSG_FIRSTHDR(&cabecalho);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(static_cast<size_t>(quantidadeFds) * sizeof(int));
        std::memcpy(CMSG_DATA(c), fds, static_cast<size_t>(quantidadeFds) * sizeof(int));
    }
    ssize_t n;
    do {
        // MSG_NOSIGNAL makes a closed peer fail with an error instead of raising SIGPIPE; EINTR is
        // retried, and only a packet sent whole counts.
        n = sendmsg(socket, &cabecalho, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(sizeof m);
}

bool recebeMensagem(int socket, MensagemGrafica& m, int* fds) {
    // Preset, so a packet that carried no descriptors leaves -1 in both places.
    if (fds != nullptr) fds[0] = fds[1] = -1;
    iovec parte{&m, sizeof m};
    msghdr cabecalho{};
    cabecalho.msg_iov = &parte;
    cabecalho.msg_iovlen = 1;
    alignas(cmsghdr) char controle[CMSG_SPACE(2 * sizeof(int))];
    cabecalho.msg_control = controle;
    // On return the kernel sets this to the length of control data actually received.
    cabecalho.msg_controllen = sizeof controle;
    ssize_t n;
    do {
        // MSG_CMSG_CLOEXEC marks the received descriptors close-on-exec.
        n = recvmsg(socket, &cabecalho, MSG_CMSG_CLOEXEC);
    } while (n < 0 && errno == EINTR);
    int recebidos = 0;
    for (cmsghdr* c = CMSG_FIRSTHDR(&cabecalho); c != nullptr; c = CMSG_NXTHDR(&cabecalho, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
        const size_t quantos = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < quantos; ++i) {
            int fd;
            std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
            // Descriptors past the first two, or all of them when `fds` is null, are closed so
            // they are not left open.
            if (fds != nullptr && recebidos < 2) fds[recebidos++] = fd;
            else close(fd);
        }
    }
    // A return of 0 (peer's end) or a packet of any other size gives false.
    return n == static_cast<ssize_t>(sizeof m);
}

void sinalizaEvento(int fd) {
    const uint64_t um = 1;
    ssize_t n;
    do {
        // Adds 1 to the eventfd counter, retrying when a signal interrupts the write.
        n = write(fd, &um, sizeof um);
    } while (n < 0 && errno == EINTR);
}

void consomeEvento(int fd) {
    uint64_t valor;
    ssize_t n;
    do {
        // Reads the whole counter, leaving it zero, and retries when a signal interrupts.
        n = read(fd, &valor, sizeof valor);
    } while (n < 0 && errno == EINTR);
}

}  // namespace tabulix
