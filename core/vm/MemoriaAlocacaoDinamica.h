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
// Blocks are indexed by their start, so an access costs a logarithmic search
// instead of a scan of every live block, and the block found last is kept at
// hand: walking a list touches each node's words one after the other, and
// those accesses cost no search at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>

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
    int32_t* palavra(int64_t endereco);
    // The word at a negative address; 0 outside every live block.
    int32_t le(int64_t endereco);
    // Stores the word; dropped outside every live block.
    void escreve(int64_t endereco, int32_t valor);
    // The words from the address to the end of its live block (the address's
    // own word included); 0 outside every live block.
    int64_t palavrasAteFimBloco(int64_t endereco);

    // Calls visita(word) for each word of every live block, block by block.
    template <typename Visitante>
    void visitaPalavras(Visitante&& visita) const {
        for (const auto& [inicio, bloco] : blocos)
            for (int64_t i = 0, n = int64_t{bloco.fim} - inicio + 1; i < n; ++i) visita(bloco.dados[i]);
    }

    // Words held by live blocks (the machine's memory cap counts them).
    int64_t palavrasEmUso() const { return emUso; }
    void limpa();

private:
    struct BlocoMemoria {
        int32_t fim;  // last positive address, inclusive
        std::unique_ptr<int32_t[]> dados;
    };
    // The block found by the last access.
    struct UltimoBloco {
        int64_t inicio = 0;
        int64_t fim = -1;
        int32_t* dados = nullptr;
    };

    std::map<int32_t, BlocoMemoria> blocos;  // blocks that hold words, by inicio
    std::set<int32_t> vazios;                // starts of the live zero-word blocks
    UltimoBloco ultimo;
    int64_t proximoEndereco = PRIMEIRO_ENDERECO;  // only grows
    int64_t emUso = 0;
};

}  // namespace tabulix
