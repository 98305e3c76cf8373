// The symbol table and its entries.
#include "compiler/TabelaSimbolos.h"

#include "compiler/HashNome.h"
#include "compiler/Tipo.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <utility>

namespace tabulix {

EntradaTabelaSimbolos::EntradaTabelaSimbolos(std::string nomeEntrada) : nome(std::move(nomeEntrada)) {}

// Only the listed fields are copied. declaracoes, which the destructor deletes, starts empty in
// the copy, so a copy never deletes the other entry's declarations.
EntradaTabelaSimbolos::EntradaTabelaSimbolos(const EntradaTabelaSimbolos& outra)
    : nome(outra.nome),
      tipo(outra.tipo),
      escopo(outra.escopo),
      indice(outra.indice),
      endereco(outra.endereco),
      quantidadeConstantes(outra.quantidadeConstantes),
      constante(outra.constante),
      funcao(outra.funcao),
      procedimento(outra.procedimento),
      variavel(outra.variavel),
      campo(outra.campo),
      porReferencia(outra.porReferencia),
      valor(outra.valor) {}

// Declarations from criarDeclaracao (daTabela set) live in the table's blocks and are destroyed in
// place by liberarEntradas. Only the others are deleted here.
EntradaTabelaSimbolos::~EntradaTabelaSimbolos() {
    for (EntradaTabelaSimbolos* d : declaracoes)
        if (!d->daTabela) delete d;
}

std::vector<std::string> EntradaTabelaSimbolos::nomesParametros() const {
    std::vector<std::string> nomes;
    nomes.reserve(parametros.size());
    for (const EntradaTabelaSimbolos* p : parametros) nomes.push_back(p->nome);
    return nomes;
}

TabelaSimbolos::TabelaSimbolos() { esquecerRegistroTipos(); }

TabelaSimbolos::~TabelaSimbolos() {
    // The table's own storage only: types belong to the registry, and the
    // entries may still be read by whoever holds the table's last compile.
    liberarEntradas();
}

void TabelaSimbolos::liberarEntradas() {
    // The name entries first: a name's entry looks at its declarations.
    for (EntradaTabelaSimbolos* e : entradas) delete e;
    entradas.clear();
    for (std::size_t b = 0; b < blocosDeclaracoes.size(); ++b) {
        // Every block before the last is full; the last holds celulasUsadas constructed cells.
        // With two blocks and celulasUsadas 3, the first destroys kCelulasPorBloco cells and the
        // second 3.
        const std::size_t feitas = b + 1 < blocosDeclaracoes.size() ? kCelulasPorBloco : celulasUsadas;
        for (std::size_t i = 0; i < feitas; ++i)
            std::launder(reinterpret_cast<EntradaTabelaSimbolos*>(blocosDeclaracoes[b][i].bytes))->~EntradaTabelaSimbolos();
    }
    blocosDeclaracoes.clear();
    // With no blocks, a full count makes the next criarDeclaracao open a new block.
    celulasUsadas = kCelulasPorBloco;
}

EntradaTabelaSimbolos* TabelaSimbolos::criarDeclaracao(const std::string& nome) {
    if (celulasUsadas == kCelulasPorBloco) {
        // The cells are left uninitialized; each entry is built in place by the placement new
        // below and destroyed explicitly by liberarEntradas.
        blocosDeclaracoes.push_back(std::make_unique_for_overwrite<Celula[]>(kCelulasPorBloco));
        celulasUsadas = 0;
    }
    auto* declaracao = new (blocosDeclaracoes.back()[celulasUsadas].bytes) EntradaTabelaSimbolos(nome);
    ++celulasUsadas;
    // Marks the entry as stored in a block, so an owning entry's destructor skips it.
    declaracao->daTabela = true;
    return declaracao;
}

namespace {

// The size must be a power of two, so that hash & (size - 1) picks a slot.
constexpr std::size_t kPosicoesIniciais = 1024;  // a power of two

}  // namespace

// Linear probing returns the slot holding the name, or the first free slot (indice < 0) on its
// path. The index must not be empty, since its size minus 1 is the mask. The loop ends because the
// index is kept at most half full.
const TabelaSimbolos::Posicao& TabelaSimbolos::localizar(std::string_view nome, uint32_t hash) const {
    const std::size_t mascara = indicePorNome.size() - 1;
    for (std::size_t i = hash & mascara;; i = (i + 1) & mascara) {
        const Posicao& posicao = indicePorNome[i];
        if (posicao.indice < 0) return posicao;
        // The stored hash is compared first, so most names that differ are told apart without
        // comparing strings.
        if (posicao.hash == hash && entradas[posicao.indice]->nome == nome) return posicao;
    }
}

TabelaSimbolos::Posicao& TabelaSimbolos::localizar(std::string_view nome, uint32_t hash) {
    return const_cast<Posicao&>(std::as_const(*this).localizar(nome, hash));
}

void TabelaSimbolos::ampliarIndice() {
    // Kept at most half full, so that a probe ends soon on a free slot.
    std::vector<Posicao> anterior =
        std::exchange(indicePorNome, std::vector<Posicao>(std::max(kPosicoesIniciais, indicePorNome.size() * 2)));
    const std::size_t mascara = indicePorNome.size() - 1;
    // Names in the index are distinct, so each is reinserted by its stored hash at the first free
    // slot, with no name comparison.
    for (const Posicao& posicao : anterior) {
        if (posicao.indice < 0) continue;
        std::size_t i = posicao.hash & mascara;
        while (indicePorNome[i].indice >= 0) i = (i + 1) & mascara;
        indicePorNome[i] = posicao;
    }
}

EntradaTabelaSimbolos* TabelaSimbolos::obterEntrada(std::string_view nome) {
    // The index grows when one more entry would fill more than half of it. An empty index grows to
    // 1024. With 1024 slots and 512 entries, (513) * 2 = 1026 > 1024, so it doubles to 2048.
    if ((entradas.size() + 1) * 2 > indicePorNome.size()) ampliarIndice();
    const uint32_t hash = hashNome(nome);
    Posicao& posicao = localizar(nome, hash);
    // A name already present returns its entry, so each name has exactly one entry.
    if (posicao.indice >= 0) return entradas[posicao.indice];
    auto* entrada = new EntradaTabelaSimbolos(std::string(nome));
    // The entry's indice is its position in entradas, which is what the index slot stores.
    entrada->indice = static_cast<int32_t>(entradas.size());
    posicao = {hash, entrada->indice};
    entradas.push_back(entrada);
    return entrada;
}

EntradaTabelaSimbolos* TabelaSimbolos::buscarEntrada(std::string_view nome) const {
    // Before the first obterEntrada, or after limpar, the index is empty and cannot be probed.
    if (indicePorNome.empty()) return nullptr;
    const Posicao& posicao = localizar(nome, hashNome(nome));
    return posicao.indice < 0 ? nullptr : entradas[posicao.indice];
}

// These entries stay out of the name index; entradasAvulsas owns them until limpar.
EntradaTabelaSimbolos* TabelaSimbolos::criarEntradaAvulsa(const std::string& nome) {
    return entradasAvulsas.emplace_back(std::make_unique<EntradaTabelaSimbolos>(nome)).get();
}

void TabelaSimbolos::limpar() {
    liberarEntradas();
    entradasAvulsas.clear();
    indicePorNome.clear();
    liberarRegistroTipos();
}

std::vector<EntradaTabelaSimbolos*> TabelaSimbolos::entradasDoEscopo(std::string nomeEscopo) const {
    std::vector<EntradaTabelaSimbolos*> resultado;
    auto testar = [&](EntradaTabelaSimbolos* d) {
        // Variables whose scope is named nomeEscopo are collected, as is a function bearing that
        // name itself. Both the name entries and their declarations are searched.
        if (d->variavel && d->escopo != nullptr && d->escopo->nome == nomeEscopo)
            resultado.push_back(d);
        else if (d->funcao && d->nome == nomeEscopo)
            resultado.push_back(d);
    };
    for (EntradaTabelaSimbolos* e : entradas) {
        testar(e);
        for (EntradaTabelaSimbolos* d : e->declaracoes) testar(d);
    }
    return ordenarPorNomeDecrescente(std::move(resultado));
}

std::vector<EntradaTabelaSimbolos*> TabelaSimbolos::ordenarPorNomeDecrescente(
    std::vector<EntradaTabelaSimbolos*> resultado) {
    // Descending byte order of name. The listing has always used a pairwise
    // exchange (swap i and j when name i < name j), whose order of equal
    // names is its own; a sort gives the same order when no two names are
    // equal, and the exchange runs only when some are.
    auto maior = [](const EntradaTabelaSimbolos* a, const EntradaTabelaSimbolos* b) {
        return std::string_view(a->nome) > std::string_view(b->nome);
    };
    std::vector<EntradaTabelaSimbolos*> ordenado = resultado;
    std::stable_sort(ordenado.begin(), ordenado.end(), maior);
    // Equal names are adjacent after the sort, so one pass finds any.
    bool repetido = false;
    for (size_t i = 1; i < ordenado.size(); ++i)
        if (ordenado[i - 1]->nome == ordenado[i]->nome) repetido = true;
    if (!repetido) return ordenado;
    // A pair is exchanged when the later name is greater, which leaves the names in descending
    // order.
    for (size_t i = 0; i < resultado.size(); ++i)
        for (size_t j = i + 1; j < resultado.size(); ++j)
            if (maior(resultado[j], resultado[i])) std::swap(resultado[i], resultado[j]);
    return resultado;
}

}  // namespace tabulix
