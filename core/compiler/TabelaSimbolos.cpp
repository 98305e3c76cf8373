// The symbol table and its entries.
#include "compiler/TabelaSimbolos.h"

#include "compiler/Tipo.h"

#include <algorithm>
#include <string_view>

namespace tabulix {

EntradaTabelaSimbolos::EntradaTabelaSimbolos(std::string nomeEntrada) : nome(std::move(nomeEntrada)) {}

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

EntradaTabelaSimbolos::~EntradaTabelaSimbolos() {
    for (EntradaTabelaSimbolos* d : declaracoes) delete d;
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
    for (EntradaTabelaSimbolos* e : entradas) delete e;
}

EntradaTabelaSimbolos* TabelaSimbolos::obterEntrada(const std::string& nome) {
    auto [posicao, nova] = indicePorNome.try_emplace(nome, static_cast<int32_t>(entradas.size()));
    if (!nova) return entradas[posicao->second];
    auto* entrada = new EntradaTabelaSimbolos(nome);
    entrada->indice = posicao->second;
    entradas.push_back(entrada);
    return entrada;
}

EntradaTabelaSimbolos* TabelaSimbolos::buscarEntrada(const std::string& nome) const {
    auto posicao = indicePorNome.find(nome);
    return posicao == indicePorNome.end() ? nullptr : entradas[posicao->second];
}

EntradaTabelaSimbolos* TabelaSimbolos::criarEntradaAvulsa(const std::string& nome) {
    return entradasAvulsas.emplace_back(std::make_unique<EntradaTabelaSimbolos>(nome)).get();
}

void TabelaSimbolos::limpar() {
    for (EntradaTabelaSimbolos* e : entradas) delete e;
    entradas.clear();
    entradasAvulsas.clear();
    indicePorNome.clear();
    liberarRegistroTipos();
}

std::vector<EntradaTabelaSimbolos*> TabelaSimbolos::entradasDoEscopo(std::string nomeEscopo) const {
    std::vector<EntradaTabelaSimbolos*> resultado;
    auto testar = [&](EntradaTabelaSimbolos* d) {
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
    bool repetido = false;
    for (size_t i = 1; i < ordenado.size(); ++i)
        if (ordenado[i - 1]->nome == ordenado[i]->nome) repetido = true;
    if (!repetido) return ordenado;
    for (size_t i = 0; i < resultado.size(); ++i)
        for (size_t j = i + 1; j < resultado.size(); ++j)
            if (maior(resultado[j], resultado[i])) std::swap(resultado[i], resultado[j]);
    return resultado;
}

}  // namespace tabulix
