// The machine's heap (see MemoriaAlocacaoDinamica.h).
#include "vm/MemoriaAlocacaoDinamica.h"

#include <algorithm>
#include <limits>

namespace tabulix {

namespace {

// The bits de..ate (inclusive) of a page's mask.
uint64_t faixa(unsigned de, unsigned ate) {
    // Shifting by 64 is undefined, so ate 63 takes every bit. For example, faixa(2,4) is 0b11111
    // with the low two bits cleared, which gives 0b11100.
    const uint64_t ateInclusive = ate == 63 ? ~uint64_t{0} : (uint64_t{1} << (ate + 1)) - 1;
    return ateInclusive & ~((uint64_t{1} << de) - 1);
}

// Calls visita(posicao, mascara) for each page the positions inicio..fim
// cross, posicao the first of them in the page and mascara their bits in
// its masks, while visita returns true; false when it returned false.
template <typename Visita>
bool porPagina(int64_t inicio, int64_t fim, Visita&& visita) {
    constexpr int64_t PAGINA = MemoriaAlocacaoDinamica::PALAVRAS_PAGINA;
    for (int64_t posicao = inicio; posicao <= fim;) {
        // For inicio 60 and fim 70, the first visit gets posicao 60 and bits 60..63, and the
        // second gets posicao 64 and bits 0..6.
        const int64_t base = posicao - posicao % PAGINA;
        const int64_t ultima = std::min(fim, base + PAGINA - 1);
        if (!visita(posicao, faixa(static_cast<unsigned>(posicao - base), static_cast<unsigned>(ultima - base))))
            return false;
        posicao = ultima + 1;
    }
    return true;
}

}  // namespace

bool MemoriaAlocacaoDinamica::cabe(int64_t n) const {
    // Even an empty block needs a start that is a valid address.
    return n >= 0 && proximoEndereco + std::max<int64_t>(n, 1) - 1 <= std::numeric_limits<int32_t>::max();
}

int32_t MemoriaAlocacaoDinamica::aloca(int32_t n) {
    const int64_t inicio = proximoEndereco;
    const auto bit = static_cast<unsigned>(static_cast<uint64_t>(inicio) % PALAVRAS_PAGINA);
    // The fast path, used when the block fits in the page where it starts.
    if (n > 0 && bit + static_cast<unsigned>(n) <= PALAVRAS_PAGINA) {
        // Inside one page, the one the last block started in as a rule.
        const bool mesma = ultimaCriada != nullptr && inicio / PALAVRAS_PAGINA == numeroUltimaCriada;
        Pagina& pagina = mesma ? *ultimaCriada : paginaCriada(inicio);
        pagina.vivas |= faixa(bit, bit + static_cast<unsigned>(n) - 1);
        pagina.inicios |= uint64_t{1} << bit;
        emUso += n;
        proximoEndereco = inicio + n;
        return static_cast<int32_t>(-inicio);
    }
    // A zero-word block uses one address but marks no bit. Its page may then be dropped, unless
    // the next block starts in it.
    if (n <= 0) {
        proximoEndereco = inicio + 1;
        descartaSeVazia(inicio);
        return static_cast<int32_t>(-inicio);
    }
    const int64_t fim = inicio + n - 1;
    // Every page the block crosses is created, but only the first one gets a start bit.
    porPagina(inicio, fim, [&](int64_t posicao, uint64_t mascara) {
        paginaCriada(posicao).vivas |= mascara;
        return true;
    });
    paginaDe(inicio)->inicios |= uint64_t{1} << (inicio % PALAVRAS_PAGINA);
    emUso += n;
    proximoEndereco = fim + 1;
    return static_cast<int32_t>(-inicio);
}

void MemoriaAlocacaoDinamica::libera(int32_t endereco) {
    // Only negative addresses reach the heap.
    if (endereco >= 0 || endereco == std::numeric_limits<int32_t>::min()) return;
    const int64_t inicio = -int64_t{endereco};
    if (inicio < PRIMEIRO_ENDERECO || inicio >= proximoEndereco) return;
    Pagina* primeira = paginaDe(inicio);
    const auto bit = static_cast<unsigned>(static_cast<uint64_t>(inicio) % PALAVRAS_PAGINA);
    // Only a block's start address frees anything, so an address inside a block, or one already
    // freed, does nothing.
    if (primeira == nullptr || ((primeira->inicios >> bit) & 1U) == 0) return;
    // A block that ends inside its first page: the next start or the first
    // dead position after it lies there.
    const uint64_t daqui = ~uint64_t{0} << bit;
    // The boundaries are the starts after bit and the dead positions from bit on. The start at bit
    // itself is live, so the lowest boundary lies above bit. Example: with bit 3 and the next
    // start at 7, ctz gives 7, the mask covers 3..6, and emUso drops by 4.
    if (const uint64_t fronteiras = (primeira->inicios & (daqui << 1)) | (~primeira->vivas & daqui)) {
        const auto ultimo = static_cast<unsigned>(__builtin_ctzll(fronteiras)) - 1;
        const uint64_t mascara = faixa(bit, ultimo);
        primeira->vivas &= ~mascara;
        primeira->inicios &= ~mascara;
        emUso -= ultimo - bit + 1;
        if (primeira->vivas == 0) descartaSeVazia(inicio);
        return;
    }
    // No boundary was found in this page, so the block runs past its end.
    const int64_t fim = fimDoBloco(inicio);
    porPagina(inicio, fim, [&](int64_t posicao, uint64_t mascara) {
        Pagina& pagina = *paginaDe(posicao);
        pagina.vivas &= ~mascara;
        pagina.inicios &= ~mascara;
        // Each page this emptied is dropped, except the one the next block starts in.
        descartaSeVazia(posicao);
        return true;
    });
    emUso -= fim - inicio + 1;
}

int64_t MemoriaAlocacaoDinamica::fimDoBloco(int64_t posicao) const {
    // The block ends before the next start after it or the first dead position.
    bool primeira = true;
    for (;;) {
        const Pagina* pagina = paginaDe(posicao);
        // A missing page holds no live word, so the block ended at the last position of the page
        // before.
        if (pagina == nullptr) return posicao - 1;
        const auto bit = static_cast<unsigned>(posicao % PALAVRAS_PAGINA);
        const uint64_t daqui = ~uint64_t{0} << bit;
        // On the first page the position's own start bit is not a boundary; on later pages a start
        // at bit 0 ends the block.
        const uint64_t depois = primeira ? daqui << 1 : daqui;
        const uint64_t fronteiras = (pagina->inicios & depois) | (~pagina->vivas & daqui);
        const int64_t base = posicao - bit;
        if (fronteiras != 0) return base + __builtin_ctzll(fronteiras) - 1;
        posicao = base + PALAVRAS_PAGINA;
        primeira = false;
    }
}

int32_t MemoriaAlocacaoDinamica::le(int64_t endereco) {
    const int32_t* celula = palavra(endereco);
    return celula ? *celula : 0;
}

void MemoriaAlocacaoDinamica::escreve(int64_t endereco, int32_t valor) {
    if (int32_t* celula = palavra(endereco)) *celula = valor;
}

int64_t MemoriaAlocacaoDinamica::palavrasAteFimBloco(int64_t endereco) {
    if (palavra(endereco) == nullptr) return 0;
    // Here fim is the block's last position and -endereco its own. For endereco -10 and fim 13,
    // this gives 13 - 10 + 1 = 4 words.
    return fimDoBloco(-endereco) + endereco + 1;
}

bool MemoriaAlocacaoDinamica::paginasVivas(int64_t endereco, int64_t ultimo, std::vector<int32_t*>& lista,
                                           int32_t& primeira) {
    const int64_t inicio = -endereco, fim = inicio + ultimo;
    // A negative ultimo, or a range outside the addresses handed out, fails before lista is
    // touched.
    if (ultimo < 0 || inicio < PRIMEIRO_ENDERECO || fim >= proximoEndereco) return false;
    lista.clear();
    primeira = static_cast<int32_t>(inicio % PALAVRAS_PAGINA);
    return porPagina(inicio, fim, [&](int64_t posicao, uint64_t mascara) {
        Pagina* pagina = paginaDe(posicao);
        // Fails at the first page where some position of the range is dead; lista then keeps the
        // pages gathered so far.
        if (pagina == nullptr || (pagina->vivas & mascara) != mascara) return false;
        lista.push_back(pagina->dados.data());
        return true;
    });
}

MemoriaAlocacaoDinamica::Pagina& MemoriaAlocacaoDinamica::paginaCriada(int64_t posicao) {
    const int64_t numero = posicao / PALAVRAS_PAGINA;
    // Consecutive blocks mostly land in the page created last.
    if (numero == numeroUltimaCriada && ultimaCriada != nullptr) return *ultimaCriada;
    const auto g = static_cast<size_t>(posicao / POSICOES_GRUPO);
    if (g >= grupos.size()) grupos.resize(g + 1);
    if (!grupos[g]) grupos[g] = std::make_unique<Grupo>();
    Grupo& grupo = *grupos[g];
    auto& pagina = grupo.paginas[static_cast<size_t>(posicao / PALAVRAS_PAGINA % PAGINAS_GRUPO)];
    if (!pagina) {
        pagina = std::make_unique<Pagina>();
        ++grupo.existentes;
        ++paginas;
    }
    numeroUltimaCriada = numero;
    ultimaCriada = pagina.get();
    return *pagina;
}

void MemoriaAlocacaoDinamica::descartaSeVazia(int64_t posicao) {
    // The page that the next block starts in stays.
    if (proximoEndereco / PALAVRAS_PAGINA <= posicao / PALAVRAS_PAGINA) return;
    const auto g = static_cast<size_t>(posicao / POSICOES_GRUPO);
    if (g >= grupos.size() || !grupos[g]) return;
    Grupo& grupo = *grupos[g];
    auto& pagina = grupo.paginas[static_cast<size_t>(posicao / PALAVRAS_PAGINA % PAGINAS_GRUPO)];
    if (!pagina || pagina->vivas != 0) return;
    // Both caches forget the page so that neither points at freed storage.
    if (pagina.get() == ultimaCriada) ultimaCriada = nullptr;
    if (pagina.get() == ultimaLida) numeroUltimaLida = NENHUMA;
    pagina.reset();
    --paginas;
    // The group is released together with its last page.
    if (--grupo.existentes == 0) grupos[g].reset();
}

void MemoriaAlocacaoDinamica::limpa() {
    grupos.clear();
    ultimaCriada = nullptr;
    // The number alone marks ultimaLida as unused, because palavra compares the number before it
    // touches the pointer.
    numeroUltimaLida = NENHUMA;
    proximoEndereco = PRIMEIRO_ENDERECO;
    emUso = 0;
    paginas = 0;
}

}  // namespace tabulix
