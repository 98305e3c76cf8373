// ArquivoMapeado: a file mapped read-only into memory, for the command-line
// programs that read a file without copying it: kvync its source (a big one
// is tens of megabytes, whose copy was fresh memory the system had to zero),
// kvyn-exec its own file (of which it reads a few pages).
//
// The pages are the system's file cache itself. Whoever cuts the file short
// while it is mapped takes the pages past the new end out of the mapping,
// and reading one of them raises SIGBUS: see LeituraFonte.h.
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tabulix {

class ArquivoMapeado {
public:
    // How the file will be read: a few places, or all of it from start to end
    // (then its pages are mapped at once instead of one fault at a time).
    enum class Leitura { Esparsa, Inteira };

    ArquivoMapeado(const char* caminho, Leitura leitura) {
        const int fd = open(caminho, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat dados {};
        if (fstat(fd, &dados) == 0 && dados.st_size >= 0) {
            tamanho_ = static_cast<std::size_t>(dados.st_size);
            // An empty file maps nothing and reads as empty.
            if (tamanho_ == 0) {
                lido_ = true;
            } else {
                const int opcoes = MAP_PRIVATE | (leitura == Leitura::Inteira ? MAP_POPULATE : 0);
                void* mapa = mmap(nullptr, tamanho_, PROT_READ, opcoes, fd, 0);
                if (mapa != MAP_FAILED) {
                    bytes_ = static_cast<const char*>(mapa);
                    lido_ = true;
                }
            }
        }
        close(fd);
    }
    ~ArquivoMapeado() { libera(); }
    ArquivoMapeado(const ArquivoMapeado&) = delete;
    ArquivoMapeado& operator=(const ArquivoMapeado&) = delete;

    // The file could be opened and mapped.
    bool lido() const { return lido_; }
    std::string_view texto() const { return {bytes_, bytes_ == nullptr ? 0 : tamanho_}; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(bytes_), bytes_ == nullptr ? 0 : tamanho_};
    }
    // Unmaps the file; texto() and bytes() are empty from then on.
    void libera() {
        if (bytes_ != nullptr) munmap(const_cast<char*>(bytes_), tamanho_);
        bytes_ = nullptr;
    }

private:
    const char* bytes_ = nullptr;
    std::size_t tamanho_ = 0;
    bool lido_ = false;
};

}  // namespace tabulix
