// The heap on its own: addresses, release, zero-word blocks, reads and
// writes outside every block.
#include "vm/MemoriaAlocacaoDinamica.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>
#include <vector>

namespace tabulix {
namespace {

// A block of n words at -s covers -s down to -(s+n-1), and the next one starts right after. So 3
// words at -2 take -2..-4 and 1 word comes at -5. Freeing -2 drops three words (in use 4 → 1), and
// the next block still starts at -6.
TEST(MemoriaAlocacaoDinamica, EnderecosCrescemENuncaSaoReusados) {
    MemoriaAlocacaoDinamica heap;
    EXPECT_EQ(heap.aloca(3), -2);
    EXPECT_EQ(heap.aloca(1), -5);
    heap.escreve(-2, 7);
    heap.escreve(-4, 9);
    EXPECT_EQ(heap.le(-2), 7);
    EXPECT_EQ(heap.le(-4), 9);
    EXPECT_EQ(heap.palavrasEmUso(), 4);
    heap.libera(-2);
    EXPECT_EQ(heap.le(-2), 0);
    heap.escreve(-3, 1);
    EXPECT_EQ(heap.le(-3), 0);
    EXPECT_EQ(heap.palavrasEmUso(), 1);
    EXPECT_EQ(heap.aloca(2), -6);
}

// -1 is above the first address, -4 is just past the block -2..-3, and the last address is below
// the 32-bit range.
TEST(MemoriaAlocacaoDinamica, EnderecosForaDosBlocosLeemZeroEIgnoramEscritas) {
    MemoriaAlocacaoDinamica heap;
    heap.aloca(2);
    for (int64_t endereco : {int64_t{-1}, int64_t{-4}, int64_t{-1000}, int64_t{std::numeric_limits<int32_t>::min()} - 5}) {
        heap.escreve(endereco, 5);
        EXPECT_EQ(heap.le(endereco), 0) << endereco;
    }
}

// Only a block's start frees it: -3 lies inside, so that call does nothing. The repeated free of
// -2 does nothing either.
TEST(MemoriaAlocacaoDinamica, LiberarUmEnderecoQueNaoIniciaBlocoNaoFazNada) {
    MemoriaAlocacaoDinamica heap;
    heap.aloca(3);
    heap.escreve(-3, 8);
    heap.libera(-3);
    heap.libera(-2);
    heap.libera(-2);
    EXPECT_EQ(heap.le(-3), 0);
    EXPECT_EQ(heap.palavrasEmUso(), 0);
}

// A zero-word block still takes its own address, so the next block starts at -3, yet palavra finds
// no word at -2.
TEST(MemoriaAlocacaoDinamica, BlocoVazioTemUmEnderecoSoSeuESemPalavras) {
    MemoriaAlocacaoDinamica heap;
    EXPECT_EQ(heap.aloca(0), -2);
    EXPECT_EQ(heap.aloca(2), -3);
    EXPECT_EQ(heap.palavra(-2), nullptr);
    heap.escreve(-3, 4);
    heap.libera(-2);
    EXPECT_EQ(heap.le(-3), 4) << "releasing the empty block leaves the next one alone";
    heap.libera(-3);
    EXPECT_EQ(heap.palavra(-3), nullptr);
    EXPECT_EQ(heap.aloca(0), -5);
}

// The block -2..-4 is followed by -5; -6 is past it and -1 is before the first address.
TEST(MemoriaAlocacaoDinamica, PalavraDeEnderecosDentroEForaDosBlocos) {
    MemoriaAlocacaoDinamica heap;
    heap.aloca(3);  // -2 .. -4
    heap.aloca(1);  // -5
    heap.escreve(-4, 9);
    const struct {
        int64_t endereco;
        bool existe;
    } casos[] = {{-2, true}, {-4, true}, {-5, true}, {-6, false}, {-1, false}, {0, false}, {5, false}};
    for (const auto& caso : casos) EXPECT_EQ(heap.palavra(caso.endereco) != nullptr, caso.existe) << caso.endereco;
    EXPECT_EQ(*heap.palavra(-4), 9);
    heap.libera(-2);
    EXPECT_EQ(heap.palavra(-4), nullptr) << "the last block found is forgotten when it is freed";
    EXPECT_NE(heap.palavra(-5), nullptr);
}

// A read remembers its page: once that page is dropped (its block freed,
// or the whole heap cleared and its numbers handed out again), a read of
// the same position finds the heap as it is now, along both lookups.
TEST(MemoriaAlocacaoDinamica, PaginaLidaPorUltimoEsquecidaQuandoDescartada) {
    // Both template forms of palavra are checked. grande is -2, so grande - 500 lies deep inside
    // the 1000-word block. limpa restarts the numbering, so -2 is handed out again, and a read
    // must not return the page held before the clear.
    for (const bool embutida : {false, true}) {
        SCOPED_TRACE(embutida);
        MemoriaAlocacaoDinamica heap;
        const auto palavra = [&](int64_t endereco) {
            return embutida ? heap.palavra<true>(endereco) : heap.palavra<false>(endereco);
        };
        const int32_t grande = heap.aloca(1000);
        heap.aloca(1);
        heap.escreve(grande - 500, 7);
        ASSERT_EQ(*palavra(grande - 500), 7);
        const int64_t paginas = heap.paginasEmUso();
        heap.libera(grande);
        ASSERT_LT(heap.paginasEmUso(), paginas) << "the freed block's inner pages are dropped";
        EXPECT_EQ(palavra(grande - 500), nullptr);

        heap.limpa();
        ASSERT_EQ(heap.aloca(3), -2);
        heap.escreve(-3, 5);
        ASSERT_EQ(*palavra(-3), 5);
        heap.limpa();
        EXPECT_EQ(palavra(-3), nullptr);
        ASSERT_EQ(heap.aloca(3), -2);
        ASSERT_NE(palavra(-3), nullptr);
        EXPECT_EQ(*palavra(-3), 0) << "a new block's words, not the dropped page's";
    }
}

// From the first address -2, INT32_MAX - 1 words end at -INT32_MAX, and one word more would reach
// -2^31. A negative size never fits.
TEST(MemoriaAlocacaoDinamica, OsEnderecosAcabamAntesDeTransbordar) {
    MemoriaAlocacaoDinamica heap;
    const int32_t maior = std::numeric_limits<int32_t>::max();
    EXPECT_TRUE(heap.cabe(maior - 1));
    EXPECT_FALSE(heap.cabe(maior));
    EXPECT_FALSE(heap.cabe(-1));
}

// Blocks that cross the storage's pages: each ends where the next starts,
// whatever page they share.
TEST(MemoriaAlocacaoDinamica, BlocosQueAtravessamPaginasTerminamNoProximo) {
    // Laid end to end, these blocks start at -2, -63, -64, -134, -198, -199 and -399.
    // palavrasAteFimBloco counts from an address to its block's last word inclusive: n at the
    // start, 1 at that last word.
    MemoriaAlocacaoDinamica heap;
    const int32_t tamanhos[] = {61, 1, 70, 64, 0, 200, 2};
    std::vector<int32_t> enderecos;
    for (int32_t n : tamanhos) enderecos.push_back(heap.aloca(n));
    for (size_t i = 0; i < enderecos.size(); ++i) {
        const int32_t n = tamanhos[i];
        SCOPED_TRACE(n);
        EXPECT_EQ(heap.palavrasAteFimBloco(enderecos[i]), n);
        if (n == 0) continue;
        EXPECT_EQ(heap.palavrasAteFimBloco(enderecos[i] - (n - 1)), 1);
        heap.escreve(enderecos[i] - (n - 1), n);
    }
    // Freeing the 70-word block at -64 must leave its neighbours at -63 and -134 intact, leaving
    // 328 live words.
    heap.libera(enderecos[2]);
    EXPECT_EQ(heap.palavra(enderecos[2] - 69), nullptr);
    EXPECT_EQ(heap.le(enderecos[1]), 1) << "the block before keeps its word";
    EXPECT_EQ(heap.le(enderecos[3] - 63), 64) << "the block after keeps its words";
    EXPECT_EQ(heap.palavrasAteFimBloco(enderecos[3]), 64);
    EXPECT_EQ(heap.palavrasEmUso(), 61 + 1 + 64 + 200 + 2);
}

// The host memory follows the live words: big blocks freed between small
// live ones give their pages back, and so do pages left empty behind the
// next block.
TEST(MemoriaAlocacaoDinamica, PaginasLiberadasQuandoFicamSemPalavraViva) {
    // Each round keeps one word and frees a 1000-word block after it, so the live words lie about
    // 1000 addresses apart and the page count must follow them. The next loop moves numbering
    // 300000 addresses on without keeping a word.
    MemoriaAlocacaoDinamica heap;
    for (int i = 0; i < 1000; ++i) {
        heap.aloca(1);
        heap.libera(heap.aloca(1000));
    }
    EXPECT_EQ(heap.palavrasEmUso(), 1000);
    EXPECT_LE(heap.paginasEmUso(), 2 * 1000 + 1);
    for (int i = 0; i < 100000; ++i) heap.libera(heap.aloca(3));
    heap.aloca(0);
    EXPECT_LE(heap.paginasEmUso(), 2 * 1000 + 2) << "pages behind the next block that hold nothing are dropped";
    heap.limpa();
    EXPECT_EQ(heap.paginasEmUso(), 0);
    EXPECT_EQ(heap.aloca(1), -2);
}

// A plain model of the heap: a map from each live block's start to its words.
class ModeloHeap {
public:
    // A zero-word block takes a position but gets no map entry, so it is never found and freeing
    // it erases nothing.
    int32_t aloca(int32_t n) {
        const int64_t inicio = proximo;
        proximo += std::max(n, 1);
        if (n > 0) blocos[inicio] = std::vector<int32_t>(static_cast<size_t>(n));
        return static_cast<int32_t>(-inicio);
    }
    // Only a block's start is a key, so freeing any other address erases nothing.
    void libera(int64_t endereco) { blocos.erase(-endereco); }
    // The block and index of the address's word; null outside every block.
    int32_t* palavra(int64_t endereco, int64_t* restantes = nullptr) {
        // Positions are negated addresses, so the map orders blocks by decreasing address.
        const int64_t posicao = -endereco;
        // upper_bound finds the first block starting past the position. The one before it is the
        // only one that can hold the position, and an index past its size is the gap after it.
        auto bloco = blocos.upper_bound(posicao);
        if (bloco == blocos.begin()) return nullptr;
        --bloco;
        const int64_t i = posicao - bloco->first;
        if (i >= static_cast<int64_t>(bloco->second.size())) return nullptr;
        // restantes counts this word through the block's last one (3 at the start of a 3-word
        // block). It stays untouched when there is no word, so a caller's 0 is the expected count
        // there.
        if (restantes) *restantes = static_cast<int64_t>(bloco->second.size()) - i;
        return &bloco->second[static_cast<size_t>(i)];
    }
    int64_t palavras() const {
        int64_t n = 0;
        for (const auto& [inicio, dados] : blocos) n += static_cast<int64_t>(dados.size());
        return n;
    }
    std::vector<int32_t> todas() const {
        std::vector<int32_t> todas;
        for (const auto& [inicio, dados] : blocos) todas.insert(todas.end(), dados.begin(), dados.end());
        return todas;
    }
    int64_t fim() const { return proximo; }

private:
    std::map<int64_t, std::vector<int32_t>> blocos;
    // The next position to hand out, starting where the heap does.
    int64_t proximo = MemoriaAlocacaoDinamica::PRIMEIRO_ENDERECO;
};

// Random sequences of allocations, releases (of starts, of words inside a
// block, of freed blocks), reads and writes against the model: every answer
// and the final words agree.
TEST(MemoriaAlocacaoDinamica, SequenciasAleatoriasConcordamComOModelo) {
    const int32_t tamanhos[] = {0, 1, 2, 3, 5, 63, 64, 65, 127, 128, 300};
    for (uint32_t semente = 1; semente <= 20; ++semente) {
        SCOPED_TRACE(semente);
        std::mt19937 aleatorio(semente);
        const auto sorteia = [&](int64_t de, int64_t ate) {
            return std::uniform_int_distribution<int64_t>(de, ate)(aleatorio);
        };
        MemoriaAlocacaoDinamica heap;
        ModeloHeap modelo;
        std::vector<int32_t> enderecos;
        for (int passo = 0; passo < 4000; ++passo) {
            // Actions 0-2 allocate (and so does any step with nothing allocated yet), 3-4 free,
            // 5-6 write and 7-9 read.
            const int64_t acao = sorteia(0, 9);
            if (acao < 3 || enderecos.empty()) {
                const int32_t n = tamanhos[sorteia(0, std::size(tamanhos) - 1)];
                const int32_t endereco = heap.aloca(n);
                ASSERT_EQ(endereco, modelo.aloca(n));
                enderecos.push_back(endereco);
                continue;
            }
            const int32_t base = enderecos[static_cast<size_t>(sorteia(0, static_cast<int64_t>(enderecos.size()) - 1))];
            // An address around a block: its start, a word inside, past its end.
            const int64_t endereco = sorteia(0, 1) == 0 ? base : base - sorteia(-2, 130);
            // An offset of -1 or -2 steps above the base, which for -2 reaches -1 or 0.
            // Non-negative addresses are skipped, and so are positions past fim() + 4.
            if (endereco >= 0 || -endereco >= modelo.fim() + 5) continue;
            if (acao < 5) {
                heap.libera(static_cast<int32_t>(endereco));
                modelo.libera(endereco);
            } else if (acao < 7) {
                const auto valor = static_cast<int32_t>(sorteia(-1000, 1000));
                heap.escreve(endereco, valor);
                // The model stores only writes that land in a live block, as the heap ignores the
                // others.
                if (int32_t* celula = modelo.palavra(endereco)) *celula = valor;
            } else {
                int64_t restantes = 0;
                const int32_t* esperada = modelo.palavra(endereco, &restantes);
                const int32_t* celula = heap.palavra(endereco);
                ASSERT_EQ(celula != nullptr, esperada != nullptr) << endereco;
                if (esperada) {
                    EXPECT_EQ(*celula, *esperada) << endereco;
                }
                EXPECT_EQ(heap.palavrasAteFimBloco(endereco), restantes) << endereco;
                // A range of words handed out by its pages: each one where palavra has it.
                const int64_t ultimo = sorteia(0, 200);
                bool todasVivas = true;
                for (int64_t k = 0; k <= ultimo; ++k) todasVivas = todasVivas && modelo.palavra(endereco - k) != nullptr;
                std::vector<int32_t*> paginas;
                int32_t primeira = -1;
                // paginasVivas must report whether every word from endereco down to endereco -
                // ultimo is live. When they all are, word k must sit at offset primeira + k,
                // counted from the first returned page.
                const bool vivas = heap.paginasVivas(endereco, ultimo, paginas, primeira);
                ASSERT_EQ(vivas, todasVivas) << endereco << " " << ultimo;
                constexpr int64_t PAGINA = MemoriaAlocacaoDinamica::PALAVRAS_PAGINA;
                for (int64_t k = 0; vivas && k <= ultimo; ++k) {
                    const int64_t posicao = primeira + k;
                    ASSERT_LT(static_cast<size_t>(posicao / PAGINA), paginas.size());
                    ASSERT_EQ(paginas[static_cast<size_t>(posicao / PAGINA)] + posicao % PAGINA, heap.palavra(endereco - k));
                }
            }
            // The live word count must match after every step, not only at the end.
            ASSERT_EQ(heap.palavrasEmUso(), modelo.palavras());
        }
        std::vector<int32_t> visitadas;
        // visitaPalavras must give the live words in the model's order, by increasing position.
        heap.visitaPalavras([&](int32_t palavra) { visitadas.push_back(palavra); });
        EXPECT_EQ(visitadas, modelo.todas());
    }
}

}  // namespace
}  // namespace tabulix
