// Reads just enough of an ELF file to find where its image ends. Every field
// is read through `campo`, which checks its bounds: a damaged or truncated
// file gives no size, never a read outside it.
#include "executavel/ImagemElf.h"

#include <algorithm>

namespace tabulix {

namespace {

// The fields' offsets and sizes, in the two classes of ELF file.
struct FormatoElf {
    size_t tamanhoCabecalho;
    size_t phoff, shoff, phentsize, phnum, shentsize, shnum;
    size_t largura;  // of an address or offset field: 4 or 8 bytes
    size_t entradaPrograma, pOffset, pFilesz;
    size_t entradaSecao, shType, shOffset, shSize;
};

constexpr FormatoElf ELF32 = {52, 0x1C, 0x20, 0x2A, 0x2C, 0x2E, 0x30, 4, 32, 0x04, 0x10, 40, 0x04, 0x10, 0x14};
constexpr FormatoElf ELF64 = {64, 0x20, 0x28, 0x36, 0x38, 0x3A, 0x3C, 8, 56, 0x08, 0x20, 64, 0x04, 0x18, 0x20};

constexpr uint8_t MAGICO[] = {0x7F, 'E', 'L', 'F'};
constexpr size_t EI_CLASS = 4, EI_DATA = 5;
constexpr uint8_t ELFCLASS32 = 1, ELFCLASS64 = 2, ELFDATA2LSB = 1, ELFDATA2MSB = 2;
// A section of this type (.bss) takes no bytes of the file.
constexpr uint32_t SHT_NOBITS = 8;

class LeitorElf {
public:
    LeitorElf(std::span<const uint8_t> arquivo, bool bigEndian) : arquivo(arquivo), bigEndian(bigEndian) {}

    // The unsigned field of `largura` bytes at `deslocamento`; nothing past the file.
    std::optional<uint64_t> campo(uint64_t deslocamento, size_t largura) const {
        if (deslocamento > arquivo.size() || arquivo.size() - deslocamento < largura) return std::nullopt;
        uint64_t valor = 0;
        for (size_t i = 0; i < largura; ++i) {
            const size_t indice = static_cast<size_t>(deslocamento) + (bigEndian ? i : largura - 1 - i);
            valor = (valor << 8) | arquivo[indice];
        }
        return valor;
    }

    // The end of `tamanho` bytes at `deslocamento`, when they lie in the file.
    std::optional<uint64_t> fimDentro(uint64_t deslocamento, uint64_t tamanho) const {
        if (deslocamento > arquivo.size() || arquivo.size() - deslocamento < tamanho) return std::nullopt;
        return deslocamento + tamanho;
    }

private:
    std::span<const uint8_t> arquivo;
    bool bigEndian;
};

}  // namespace

std::optional<size_t> tamanhoImagemElf(std::span<const uint8_t> arquivo) {
    if (arquivo.size() <= EI_DATA || !std::equal(std::begin(MAGICO), std::end(MAGICO), arquivo.begin()))
        return std::nullopt;
    const uint8_t classe = arquivo[EI_CLASS];
    const uint8_t dados = arquivo[EI_DATA];
    if ((classe != ELFCLASS32 && classe != ELFCLASS64) || (dados != ELFDATA2LSB && dados != ELFDATA2MSB))
        return std::nullopt;
    const FormatoElf& f = classe == ELFCLASS64 ? ELF64 : ELF32;
    const LeitorElf leitor(arquivo, dados == ELFDATA2MSB);
    if (arquivo.size() < f.tamanhoCabecalho) return std::nullopt;

    const uint64_t phoff = *leitor.campo(f.phoff, f.largura);
    const uint64_t shoff = *leitor.campo(f.shoff, f.largura);
    const uint64_t phentsize = *leitor.campo(f.phentsize, 2);
    const uint64_t phnum = *leitor.campo(f.phnum, 2);
    const uint64_t shentsize = *leitor.campo(f.shentsize, 2);
    uint64_t shnum = *leitor.campo(f.shnum, 2);
    if (phnum > 0 && phentsize < f.entradaPrograma) return std::nullopt;
    // More sections than the 16-bit field holds: the count is in the size
    // field of section 0.
    if (shnum == 0 && shoff != 0) {
        if (shentsize < f.entradaSecao) return std::nullopt;
        const auto contagem = leitor.campo(shoff + f.shSize, f.largura);
        if (!contagem) return std::nullopt;
        shnum = *contagem;
    }
    if (shnum > 0 && shentsize < f.entradaSecao) return std::nullopt;
    if (shnum > arquivo.size() / f.entradaSecao) return std::nullopt;

    uint64_t fim = f.tamanhoCabecalho;
    const auto tabelaPrograma = leitor.fimDentro(phoff, phnum * phentsize);
    const auto tabelaSecoes = leitor.fimDentro(shoff, shnum * shentsize);
    if (!tabelaPrograma || !tabelaSecoes) return std::nullopt;
    fim = std::max({fim, phnum > 0 ? *tabelaPrograma : 0, shnum > 0 ? *tabelaSecoes : 0});

    for (uint64_t i = 0; i < phnum; ++i) {
        const uint64_t entrada = phoff + i * phentsize;
        const auto fimSegmento = leitor.fimDentro(*leitor.campo(entrada + f.pOffset, f.largura),
                                                  *leitor.campo(entrada + f.pFilesz, f.largura));
        if (!fimSegmento) return std::nullopt;
        fim = std::max(fim, *fimSegmento);
    }
    for (uint64_t i = 0; i < shnum; ++i) {
        const uint64_t entrada = shoff + i * shentsize;
        if (*leitor.campo(entrada + f.shType, 4) == SHT_NOBITS) continue;
        const auto fimSecao = leitor.fimDentro(*leitor.campo(entrada + f.shOffset, f.largura),
                                               *leitor.campo(entrada + f.shSize, f.largura));
        if (!fimSecao) return std::nullopt;
        fim = std::max(fim, *fimSecao);
    }
    return static_cast<size_t>(fim);
}

}  // namespace tabulix
