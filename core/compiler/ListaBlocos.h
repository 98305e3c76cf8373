// The one container behind the compiler's big buffers: a list of blocks of a
// fixed size that never move once allocated. It is written at its end and
// read, depending on the encoding built on top of it, from its front (the
// token values), from its end (the production stack) or by position (the code
// words); one list is read only one of these ways.
//
// A block is 64 KiB: below the size the allocator maps on its own, so a block
// given back stays in the allocator's heap, and what is allocated next takes
// it (the parse record's blocks, freed as the walker reads them, become the
// walker's symbols and code words) instead of touching fresh pages. Blocks
// are not zeroed: every element is written before it is read.
//
// `GUARDA` zeroed elements precede each block's room, for an encoding read
// from the end that looks one element below the first of a block. `Estado` is
// the encoding's own state (counts, the last line written), which goes with
// the elements: copied with them, taken by a move and emptied with them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace tabulix {

struct SemEstado {};

template <typename T, std::size_t GUARDA = 0, typename Estado = SemEstado>
class ListaBlocos {
public:
    static constexpr std::size_t BYTES_POR_BLOCO = 65536;
    static constexpr std::size_t POR_BLOCO = BYTES_POR_BLOCO / sizeof(T);

    ListaBlocos() = default;
    ListaBlocos(const ListaBlocos& outra) { copiarDe(outra); }
    ListaBlocos(ListaBlocos&& outra) noexcept { tomarDe(outra); }
    ListaBlocos& operator=(const ListaBlocos& outra) {
        if (this != &outra) {
            liberar();
            copiarDe(outra);
        }
        return *this;
    }
    ListaBlocos& operator=(ListaBlocos&& outra) noexcept {
        if (this != &outra) {
            liberar();
            tomarDe(outra);
        }
        return *this;
    }
    ~ListaBlocos() = default;

    Estado& estado() { return estadoCodificacao; }
    const Estado& estado() const { return estadoCodificacao; }

    // Empties the list and gives its space back. Out of line, as the
    // functions that run once a block (below).
    [[gnu::noinline]] void liberar() {
        estadoCodificacao = Estado{};
        std::vector<Bloco>().swap(blocos);
        anteriores = 0;
        inicioBloco = escrita = limite = nullptr;
        primeiroBloco = 0;
        leituraAtual = fimLeitura = nullptr;
    }

    // Writing at the end. The elements are written in place at fim(), and
    // avancarFim says how far; an encoding asks first for room for the most
    // one of its entries takes, so an entry never straddles two blocks.
    T* fim() { return escrita; }
    std::size_t livres() const { return static_cast<std::size_t>(limite - escrita); }
    // The place for `n` elements (n <= POR_BLOCO): the end, in a new block
    // when the last one has less room.
    T* espacoPara(std::size_t n) {
        if (livres() < n) abrirBloco();
        return escrita;
    }
    // The elements of the last block up to `novoFim` are written.
    void avancarFim(T* novoFim) { escrita = novoFim; }
    // Appends the elements filling every block before opening the next, as
    // the reading by position needs.
    void acrescentar(std::span<const T> trecho) {
        while (!trecho.empty()) {
            if (escrita == limite) abrirBloco();
            const std::size_t parte = std::min(trecho.size(), livres());
            escrita = std::copy_n(trecho.begin(), parte, escrita);
            trecho = trecho.subspan(parte);
        }
    }

    // Reading from the end: the elements of the last block begin at
    // inicioUltimo(); once it holds none, voltarBloco drops it and the end
    // goes back to the end of the block before. False, keeping the block,
    // when it is the first.
    const T* inicioUltimo() const { return inicioBloco; }
    [[gnu::noinline]] bool voltarBloco() {
        if (blocos.size() < 2) return false;
        blocos.pop_back();
        Bloco& anterior = blocos.back();
        anteriores -= anterior.usados;
        inicioBloco = anterior.elementos.get() + GUARDA;
        escrita = inicioBloco + anterior.usados;
        limite = inicioBloco + POR_BLOCO;
        if (blocos.size() - 1 == primeiroBloco) fimLeitura = nullptr;
        return true;
    }

    // Reading from the front: the next element is at leitura(), and lidoAte
    // says how far the reading went; a block read to its end goes back to
    // the allocator. Where the elements end in the last block, which is
    // still being written, is the encoding's to know.
    const T* leitura() const { return leituraAtual; }
    void lidoAte(const T* novaLeitura) {
        leituraAtual = novaLeitura;
        if (leituraAtual == fimLeitura) avancarLeitura();
    }

    // Reading by position, in a list written only by acrescentar (every block
    // before the last is full): element i lies in block i / POR_BLOCO.
    // tamanho() counts the elements written, and is the position of the next.
    std::size_t tamanho() const { return anteriores + static_cast<std::size_t>(escrita - inicioBloco); }
    const T& operator[](std::size_t i) const { return blocos[i / POR_BLOCO].elementos[GUARDA + i % POR_BLOCO]; }
    T& operator[](std::size_t i) { return blocos[i / POR_BLOCO].elementos[GUARDA + i % POR_BLOCO]; }
    // Cuts the list back to its first n elements (n <= tamanho()). The block
    // that holds element n - 1 stays the last one; a cut at a block's end
    // leaves it full, and the next element opens a new one.
    void cortar(std::size_t n) {
        const std::size_t mantidos = n == 0 ? 0 : (n - 1) / POR_BLOCO + 1;
        if (mantidos == 0) return liberar();
        blocos.resize(mantidos);
        anteriores = (mantidos - 1) * POR_BLOCO;
        inicioBloco = blocos.back().elementos.get() + GUARDA;
        escrita = inicioBloco + (n - anteriores);
        limite = inicioBloco + POR_BLOCO;
    }
    // The elements of [de, ate) (de <= ate <= tamanho()) into `destino`, whose
    // room is kept for the next copy.
    void copiarEm(std::vector<T>& destino, std::size_t de, std::size_t ate) const {
        destino.clear();
        destino.reserve(ate - de);
        while (de < ate) {
            const std::size_t fimBloco = std::min(ate, (de / POR_BLOCO + 1) * POR_BLOCO);
            const T* inicio = &(*this)[de];
            destino.insert(destino.end(), inicio, inicio + (fimBloco - de));
            de = fimBloco;
        }
    }
    // Makes room in the list of blocks for `quantidade` elements in all.
    void reservar(std::size_t quantidade) { blocos.reserve(quantidade / POR_BLOCO + 1); }

    // Calls `visitar(inicio, fim)` with the elements of each block still held,
    // from the first; for counts in tests and checks, never on a hot path.
    template <typename Visitante>
    void paraCadaBloco(Visitante&& visitar) const {
        for (std::size_t i = primeiroBloco; i < blocos.size(); ++i) {
            const T* inicio = blocos[i].elementos.get() + GUARDA;
            visitar(inicio, i + 1 == blocos.size() ? static_cast<const T*>(escrita) : inicio + blocos[i].usados);
        }
    }

private:
    struct Bloco {
        std::unique_ptr<T[]> elementos;  // GUARDA + POR_BLOCO; null once read from the front
        std::size_t usados = 0;          // elements written, set once the block is closed
    };

    // The functions that run once a block are kept out of line, so that the
    // encodings' per-entry paths stay small enough to inline where they are
    // called.
    //
    // Closes the last block (when there is one) and opens another.
    [[gnu::noinline]] void abrirBloco() {
        if (!blocos.empty()) {
            blocos.back().usados = static_cast<std::size_t>(escrita - inicioBloco);
            anteriores += blocos.back().usados;
            if (blocos.size() - 1 == primeiroBloco) fimLeitura = escrita;
        }
        blocos.push_back({std::make_unique_for_overwrite<T[]>(GUARDA + POR_BLOCO), 0});
        T* elementos = blocos.back().elementos.get();
        std::fill_n(elementos, GUARDA, T{});
        inicioBloco = escrita = elementos + GUARDA;
        limite = inicioBloco + POR_BLOCO;
        if (blocos.size() - 1 == primeiroBloco) {
            leituraAtual = inicioBloco;
            fimLeitura = nullptr;
        }
    }
    // The block being read from the front is read to its end: it goes, and
    // the reading goes on at the next.
    [[gnu::noinline]] void avancarLeitura() {
        blocos[primeiroBloco].elementos.reset();
        Bloco& seguinte = blocos[++primeiroBloco];
        leituraAtual = seguinte.elementos.get() + GUARDA;
        fimLeitura = primeiroBloco + 1 < blocos.size() ? leituraAtual + seguinte.usados : nullptr;
    }

    void copiarDe(const ListaBlocos& outra) {
        estadoCodificacao = outra.estadoCodificacao;
        if (outra.blocos.empty()) return;
        blocos.reserve(outra.blocos.size());
        for (std::size_t i = 0; i < outra.blocos.size(); ++i) {
            const Bloco& original = outra.blocos[i];
            const bool ultimo = i + 1 == outra.blocos.size();
            const std::size_t usados =
                ultimo ? static_cast<std::size_t>(outra.escrita - outra.inicioBloco) : original.usados;
            Bloco copia{nullptr, ultimo ? 0 : usados};
            if (original.elementos) {
                copia.elementos = std::make_unique_for_overwrite<T[]>(GUARDA + POR_BLOCO);
                std::copy_n(original.elementos.get(), GUARDA + usados, copia.elementos.get());
            }
            blocos.push_back(std::move(copia));
        }
        anteriores = outra.anteriores;
        primeiroBloco = outra.primeiroBloco;
        // The same places in the copied blocks.
        const auto mesmoLugar = [](const Bloco& de, const Bloco& para, const T* lugar) -> T* {
            return lugar ? para.elementos.get() + (lugar - de.elementos.get()) : nullptr;
        };
        inicioBloco = blocos.back().elementos.get() + GUARDA;
        escrita = mesmoLugar(outra.blocos.back(), blocos.back(), outra.escrita);
        limite = inicioBloco + POR_BLOCO;
        const Bloco& lido = outra.blocos[primeiroBloco];
        leituraAtual = mesmoLugar(lido, blocos[primeiroBloco], outra.leituraAtual);
        fimLeitura = mesmoLugar(lido, blocos[primeiroBloco], outra.fimLeitura);
    }
    void tomarDe(ListaBlocos& outra) {
        // Moving the vector keeps every block's elements where they are.
        estadoCodificacao = std::exchange(outra.estadoCodificacao, Estado{});
        blocos = std::exchange(outra.blocos, {});
        anteriores = std::exchange(outra.anteriores, 0);
        inicioBloco = std::exchange(outra.inicioBloco, nullptr);
        escrita = std::exchange(outra.escrita, nullptr);
        limite = std::exchange(outra.limite, nullptr);
        primeiroBloco = std::exchange(outra.primeiroBloco, 0);
        leituraAtual = std::exchange(outra.leituraAtual, nullptr);
        fimLeitura = std::exchange(outra.fimLeitura, nullptr);
    }

    Estado estadoCodificacao{};
    std::vector<Bloco> blocos;
    std::size_t anteriores = 0;  // the elements written in the blocks before the last
    // The elements of the last block begin at `inicioBloco`; the next is
    // written at `escrita`, which `limite` bounds. Null with no block.
    T* inicioBloco = nullptr;
    T* escrita = nullptr;
    T* limite = nullptr;
    // Reading from the front goes on at `leituraAtual` in blocos[primeiroBloco]
    // (the blocks before it are freed); `fimLeitura` is the end of that
    // block's elements once it is closed, null while it is the last.
    std::size_t primeiroBloco = 0;
    const T* leituraAtual = nullptr;
    const T* fimLeitura = nullptr;
};

}  // namespace tabulix
