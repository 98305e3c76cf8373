// The machine's heap: the blocks that "new" and "GetMem" allocate and
// "dispose" and "freeMem" release.
//
// A block covers a range [inicio, fim] of positive numbers and is reached
// through the negative addresses -inicio down to -fim, so the sign of an
// address alone tells a heap word from a static one. The first block starts
// at 2, so no pointer to a block is nil (0) or -1. Addresses only grow and
// freed ranges are never handed out again: a pointer to a freed block never
// aliases a later one. A block of zero words (GetMem of fewer than 4 bytes)
// still takes one address of its own, so it never shares its address with
// the next block; it has no word to read or write.
//
// Storage is indexed by position, so an access costs a few array steps
// whatever the number of blocks. The positions are cut into pages of
// `PALAVRAS_PAGINA` words, and the pages into groups of `PAGINAS_GRUPO`; a
// group or a page exists only while it holds a live word or the next block
// may still start inside it. A page keeps its words and two masks: the
// positions that belong to a live block, and those that start one (a block
// ends before the next start or the first dead position). Pages are small,
// so the host memory a run holds follows the live words, not every address
// ever handed out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tabulix {

class MemoriaAlocacaoDinamica {
public:
    // The first positive address of the first block.
    static constexpr int32_t PRIMEIRO_ENDERECO = 2;

    // True when a block of n words (n >= 0) still gets addresses of its own
    // below the largest 32-bit address.
    bool cabe(int64_t n) const;
    // A new block of n >= 0 zeroed words; returns its address -inicio.
    // The caller checks `cabe` first.
    int32_t aloca(int32_t n);
    // Releases the block that starts at the address; any other address is ignored.
    void libera(int32_t endereco);
    // The word at a negative address inside a live block; null outside them.
    // Always inlined: in the fast loop's pointer handlers the compiler may
    // guess the call cold and leave it out of line. PAGINA_EMBUTIDA inlines
    // the page's lookup too: for a loop of its own, such as the steps',
    // where the call costs more than the code; the fast loop's handlers keep
    // the call, whose code there moves the hot handlers apart.
    template <bool PAGINA_EMBUTIDA = false>
    [[gnu::always_inline]] int32_t* palavra(int64_t endereco) {
        const int64_t posicao = -endereco;
        // A static address's posicao is negative: as unsigned, no page's number.
        const uint64_t numero = static_cast<uint64_t>(posicao) / PALAVRAS_PAGINA;
        Pagina* pagina;
        if (numero == numeroUltimaLida) [[likely]] {
            // Positions below the first block or from proximoEndereco on are
            // never live: the page's mask alone tells them.
            pagina = ultimaLida;
        } else {
            if (posicao < PRIMEIRO_ENDERECO || posicao >= proximoEndereco) return nullptr;
            pagina = PAGINA_EMBUTIDA ? paginaEmbutida(posicao) : paginaDe(posicao);
            if (pagina == nullptr) return nullptr;
            ultimaLida = pagina;
            numeroUltimaLida = numero;
        }
        const auto bit = static_cast<unsigned>(static_cast<uint64_t>(posicao) % PALAVRAS_PAGINA);
        if (((pagina->vivas >> bit) & 1U) == 0) return nullptr;
        return &pagina->dados[bit];
    }
    // The word at a negative address; 0 outside every live block.
    int32_t le(int64_t endereco);
    // Stores the word; dropped outside every live block.
    void escreve(int64_t endereco, int32_t valor);
    // The words from the address to the end of its live block (the address's
    // own word included); 0 outside every live block.
    int64_t palavrasAteFimBloco(int64_t endereco);

    // 64 positions to a page: one bit of a mask each.
    static constexpr int64_t PALAVRAS_PAGINA = 64;

    // The words of the positions from the address's (negative) down
    // `ultimo` more, when every one is in a live block: the host words of
    // each page they cross, in order, into paginas, and the first one's
    // place in its page into primeira. They stay there until a block is
    // released. False when a word is not live.
    bool paginasVivas(int64_t endereco, int64_t ultimo, std::vector<int32_t*>& paginas, int32_t& primeira);

    // Calls visita(word) for each word of every live block, in address order.
    template <typename Visitante>
    void visitaPalavras(Visitante&& visita) const {
        for (const auto& grupo : grupos) {
            if (!grupo) continue;
            for (const auto& pagina : grupo->paginas) {
                if (!pagina) continue;
                for (uint64_t vivas = pagina->vivas; vivas != 0; vivas &= vivas - 1)
                    visita(pagina->dados[static_cast<size_t>(__builtin_ctzll(vivas))]);
            }
        }
    }

    // Words held by live blocks (the machine's memory cap counts them).
    int64_t palavrasEmUso() const { return emUso; }
    // Pages of storage held (the host memory the heap takes).
    int64_t paginasEmUso() const { return paginas; }
    void limpa();

private:
    static constexpr int64_t PAGINAS_GRUPO = 1024;
    static constexpr int64_t POSICOES_GRUPO = PALAVRAS_PAGINA * PAGINAS_GRUPO;

    struct Pagina {
        uint64_t vivas = 0;    // positions inside a live block
        uint64_t inicios = 0;  // positions where a live block starts
        std::array<int32_t, PALAVRAS_PAGINA> dados{};
    };
    struct Grupo {
        std::array<std::unique_ptr<Pagina>, PAGINAS_GRUPO> paginas;
        int32_t existentes = 0;
    };

    // posicao >= 0: unsigned, its divisions are shifts.
    Pagina* paginaDe(int64_t posicao) const { return paginaEmbutida(posicao); }
    [[gnu::always_inline]] Pagina* paginaEmbutida(int64_t posicao) const {
        const auto p = static_cast<uint64_t>(posicao);
        const auto g = static_cast<size_t>(p / POSICOES_GRUPO);
        if (g >= grupos.size() || !grupos[g]) return nullptr;
        return grupos[g]->paginas[static_cast<size_t>(p / PALAVRAS_PAGINA % PAGINAS_GRUPO)].get();
    }
    Pagina& paginaCriada(int64_t posicao);
    // Drops the page of the position once it holds no live word and no block
    // can start inside it any more.
    void descartaSeVazia(int64_t posicao);
    // The last position of the live block that holds the position.
    int64_t fimDoBloco(int64_t posicao) const;

    std::vector<std::unique_ptr<Grupo>> grupos;  // by posicao / POSICOES_GRUPO
    // The page paginaCriada gave last and its number (posicao / PALAVRAS_PAGINA):
    // blocks follow one another, most of them in the page before.
    Pagina* ultimaCriada = nullptr;
    int64_t numeroUltimaCriada = -1;
    // The page palavra found last and its number: a program walks its
    // blocks' words in order, most of them in the page of the one before.
    // No page's number while none is kept (a page dropped forgets it).
    static constexpr uint64_t NENHUMA = ~uint64_t{0};
    Pagina* ultimaLida = nullptr;
    uint64_t numeroUltimaLida = NENHUMA;
    int64_t proximoEndereco = PRIMEIRO_ENDERECO;  // only grows
    int64_t emUso = 0;
    int64_t paginas = 0;
};

}  // namespace tabulix
