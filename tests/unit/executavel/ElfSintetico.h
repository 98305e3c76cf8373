// Small ELF files built field by field, for the tests of the image size and
// of the loader: a header, program headers right after it, section headers
// where the test puts them.
#pragma once

#include <cstdint>
#include <vector>

namespace tabulix::teste {

class ElfSintetico {
public:
    explicit ElfSintetico(int bits, bool bigEndian = false) : de64(bits == 64), bigEndian(bigEndian) {}

    ElfSintetico& segmento(uint64_t deslocamento, uint64_t tamanho) {
        segmentos.push_back({0, deslocamento, tamanho});
        return *this;
    }
    ElfSintetico& secao(uint32_t tipo, uint64_t deslocamento, uint64_t tamanho) {
        secoes.push_back({tipo, deslocamento, tamanho});
        return *this;
    }
    ElfSintetico& tabelaSecoes(uint64_t deslocamento) {
        shoff = deslocamento;
        return *this;
    }

    // The file, `tamanho` bytes long, zeros wherever no field was written.
    std::vector<uint8_t> bytes(size_t tamanho) const {
        std::vector<uint8_t> b(tamanho, 0);
        const size_t cabecalho = de64 ? 64 : 52;
        const size_t entradaPrograma = de64 ? 56 : 32;
        const size_t entradaSecao = de64 ? 64 : 40;
        const size_t largura = de64 ? 8 : 4;
        const uint8_t ident[] = {0x7F, 'E', 'L', 'F', static_cast<uint8_t>(de64 ? 2 : 1),
                                 static_cast<uint8_t>(bigEndian ? 2 : 1), 1};
        for (size_t i = 0; i < sizeof ident && i < tamanho; ++i) b[i] = ident[i];
        const uint64_t phoff = segmentos.empty() ? 0 : cabecalho;
        poe(b, de64 ? 0x20 : 0x1C, phoff, largura);
        poe(b, de64 ? 0x28 : 0x20, secoes.empty() ? 0 : shoff, largura);
        poe(b, de64 ? 0x36 : 0x2A, entradaPrograma, 2);
        poe(b, de64 ? 0x38 : 0x2C, segmentos.size(), 2);
        poe(b, de64 ? 0x3A : 0x2E, entradaSecao, 2);
        poe(b, de64 ? 0x3C : 0x30, secoes.size(), 2);
        for (size_t i = 0; i < segmentos.size(); ++i) {
            const size_t e = phoff + i * entradaPrograma;
            poe(b, e + (de64 ? 0x08 : 0x04), segmentos[i].deslocamento, largura);
            poe(b, e + (de64 ? 0x20 : 0x10), segmentos[i].tamanho, largura);
        }
        for (size_t i = 0; i < secoes.size(); ++i) {
            const size_t e = shoff + i * entradaSecao;
            poe(b, e + 0x04, secoes[i].tipo, 4);
            poe(b, e + (de64 ? 0x18 : 0x10), secoes[i].deslocamento, largura);
            poe(b, e + (de64 ? 0x20 : 0x14), secoes[i].tamanho, largura);
        }
        return b;
    }

private:
    struct Trecho {
        uint32_t tipo;
        uint64_t deslocamento, tamanho;
    };

    // Fields that fall outside a file cut short are left out.
    void poe(std::vector<uint8_t>& b, size_t posicao, uint64_t valor, size_t largura) const {
        for (size_t i = 0; i < largura; ++i) {
            const size_t indice = posicao + (bigEndian ? largura - 1 - i : i);
            if (indice < b.size()) b[indice] = static_cast<uint8_t>(valor >> (8 * i));
        }
    }

    bool de64;
    bool bigEndian;
    uint64_t shoff = 0;
    std::vector<Trecho> segmentos;
    std::vector<Trecho> secoes;
};

}  // namespace tabulix::teste
