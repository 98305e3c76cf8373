// The symbol table: one entry for every distinct text met as an identifier or
// literal, and for the artificial names the walker enters.
//
// An entry is both the name's record and its first declaration; declarations
// of the same name in other scopes hang off it in `declaracoes`. Scopes are not
// separate tables: each declaration points to the entry of the scope that owns
// it; a declaration in `declaracoes` keeps the owner it was made with (only
// a name's own entry is ever given another). Entries never move and are never removed singly, so pointers to them stay
// valid until the table is emptied at the start of the next compile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tabulix {

class Tipo;

// A value that most entries leave empty, held behind one pointer: an entry
// pays 8 bytes for it instead of the value's own size until its first write
// makes it. A big program has an entry per declaration, and every byte of
// them is memory touched once. Copies are deep; an empty value reads as T{}.
template <typename T>
class ValorRaro {
public:
    ValorRaro() = default;
    ValorRaro(const ValorRaro& outro) { *this = outro; }
    ValorRaro(ValorRaro&&) noexcept = default;
    ValorRaro& operator=(const ValorRaro& outro) {
        if (this != &outro) dados = outro.dados ? std::make_unique<T>(*outro.dados) : nullptr;
        return *this;
    }
    ValorRaro& operator=(ValorRaro&&) noexcept = default;
    ~ValorRaro() = default;

    const T& ler() const { return dados ? *dados : vazio(); }
    // The value to write, made now when there is none.
    T& escrever() {
        if (!dados) dados = std::make_unique<T>();
        return *dados;
    }
    void esvaziar() { dados.reset(); }

private:
    static const T& vazio() {
        static const T nenhum{};
        return nenhum;
    }
    std::unique_ptr<T> dados;  // null while empty
};

// A vector that most entries leave empty (a name's further declarations, a
// subprogram's parameters).
template <typename T>
class VetorRaro {
public:
    VetorRaro& operator=(std::initializer_list<T> itens) {
        clear();
        for (const T& item : itens) push_back(item);
        return *this;
    }

    void push_back(T valor) { dados.escrever().push_back(std::move(valor)); }
    void clear() { dados.esvaziar(); }
    std::size_t size() const { return vetor().size(); }
    bool empty() const { return vetor().empty(); }
    const T& operator[](std::size_t i) const { return vetor()[i]; }

    const std::vector<T>& vetor() const { return dados.ler(); }
    operator const std::vector<T>&() const { return vetor(); }
    auto begin() const { return vetor().begin(); }
    auto end() const { return vetor().end(); }
    auto rbegin() const { return vetor().rbegin(); }
    auto rend() const { return vetor().rend(); }

private:
    ValorRaro<std::vector<T>> dados;
};

// A text that only a constant's entry holds.
class TextoRaro {
public:
    TextoRaro& operator=(std::string novo) {
        if (novo.empty()) dados.esvaziar();
        else dados.escrever() = std::move(novo);
        return *this;
    }

    const std::string& texto() const { return dados.ler(); }
    operator const std::string&() const { return texto(); }
    bool empty() const { return texto().empty(); }
    friend bool operator==(const TextoRaro& a, std::string_view b) { return std::string_view(a.texto()) == b; }

private:
    ValorRaro<std::string> dados;
};

class EntradaTabelaSimbolos {
public:
    explicit EntradaTabelaSimbolos(std::string nome);
    // Copies what a record field's entry needs of the identifier it is made
    // from: no declarations, no parameters, no line, and none of the flags
    // that belong to a single declaration (type name, pending, result set).
    EntradaTabelaSimbolos(const EntradaTabelaSimbolos& outra);
    EntradaTabelaSimbolos& operator=(const EntradaTabelaSimbolos&) = delete;
    ~EntradaTabelaSimbolos();

    // Type tests: false when the entry has no type.
    bool ehReal() const;
    bool ehInteiro() const;
    bool ehChar() const;
    bool ehBoolean() const;
    bool ehFuncao() const;
    bool ehString() const;
    bool ehEnumerado() const;
    bool ehRegistro() const;

    std::vector<Tipo*> tiposParametros() const;
    std::vector<std::string> nomesParametros() const;
    // Cells the subprogram's parameters take in a frame; `tipo` must be a TipoFuncao.
    int32_t tamanhoParametros() const;

    std::string getValor() const { return valor.texto(); }
    // The constant's value text read as a number (see LeituraNumeros.h).
    int32_t getValorInteiro() const;
    double getValorReal() const;

    std::string nome;
    Tipo* tipo = nullptr;
    EntradaTabelaSimbolos* escopo = nullptr;
    // Further declarations of this name in other scopes, owned by this entry.
    VetorRaro<EntradaTabelaSimbolos*> declaracoes;
    int32_t indice = -1;
    int32_t endereco = 0;
    int32_t linha = -1;
    int32_t quantidadeConstantes = 0;
    // Where a declaration stands among its name's: 0 for the name's own
    // entry, k + 1 for declaracoes[k]. Of two declarations on one visibility
    // level, the lower place wins.
    int32_t ordemDeclaracao = 0;
    // One bit each: a big program has an entry per declaration.
    bool constante : 1 = false;
    bool funcao : 1 = false;
    bool procedimento : 1 = false;
    bool variavel : 1 = false;
    bool campo : 1 = false;
    bool nomeTipo : 1 = false;
    bool pendente : 1 = false;
    bool porReferencia : 1 = false;
    bool retornoAtribuido : 1 = false;
    // Made by TabelaSimbolos::criarDeclaracao, which owns it (the name's
    // entry does not free it).
    bool daTabela : 1 = false;
    VetorRaro<EntradaTabelaSimbolos*> parametros;  // not owned
    TextoRaro valor;

    // What the semantic walker (SemanticoHelper) keeps on an entry while it
    // analyses, so that a lookup costs a few steps however many scopes
    // declare the same name. Made on first use; an entry that is no owner
    // and no declared name never has one.
    struct Visibilidade {
        // As a scope owner: the indexes of the open levels holding it,
        // ascending (the last one is its innermost level).
        std::vector<int32_t> niveisAbertos;
        // As a scope owner: the declarations made in its scope, each with
        // the entry of its name.
        std::vector<std::pair<EntradaTabelaSimbolos*, EntradaTabelaSimbolos*>> declaradas;
        // As a name: its declarations whose owner is open (on some level).
        std::vector<EntradaTabelaSimbolos*> abertas;
    };
    std::unique_ptr<Visibilidade> visibilidade;
};

// The entry's name; an empty text without an entry.
inline const std::string& nomeDaEntrada(const EntradaTabelaSimbolos* entrada) {
    static const std::string vazio;
    return entrada ? entrada->nome : vazio;
}

class TabelaSimbolos {
public:
    // An empty table; the type registry is emptied without freeing its members.
    TabelaSimbolos();
    ~TabelaSimbolos();
    TabelaSimbolos(const TabelaSimbolos&) = delete;
    TabelaSimbolos& operator=(const TabelaSimbolos&) = delete;

    // The entry whose name equals `nome` byte for byte, created at the end
    // of the table when there is none.
    EntradaTabelaSimbolos* obterEntrada(std::string_view nome);
    // The entry named `nome`, or null when the table has none (nothing is created).
    EntradaTabelaSimbolos* buscarEntrada(std::string_view nome) const;

    // A further declaration of the name `nome`, for the name entry's
    // `declaracoes`: made in blocks the table owns and frees in `limpar`,
    // a big program's locals without an allocation each.
    EntradaTabelaSimbolos* criarDeclaracao(const std::string& nome);

    // The entry at a position the table gave out.
    EntradaTabelaSimbolos* obter(int32_t indice) const { return entradas[indice]; }

    // A new entry named `nome` that belongs to no name's list: the entry of a
    // record field, which only its record type refers to (and, through the
    // type, the step-by-step watch list). The table frees it in `limpar`.
    EntradaTabelaSimbolos* criarEntradaAvulsa(const std::string& nome);

    int32_t tamanho() const { return static_cast<int32_t>(entradas.size()); }

    // Frees every entry and every registered type, and empties the table.
    void limpar();

    // The declarations of the variables of scope `nomeEscopo` (and the
    // entry of the function of that name), in descending order of name.
    std::vector<EntradaTabelaSimbolos*> entradasDoEscopo(std::string nomeEscopo) const;
    // `entradas` (in table order) in the order entradasDoEscopo gives them.
    static std::vector<EntradaTabelaSimbolos*> ordenarPorNomeDecrescente(std::vector<EntradaTabelaSimbolos*> entradas);

private:
    std::vector<EntradaTabelaSimbolos*> entradas;
    std::vector<std::unique_ptr<EntradaTabelaSimbolos>> entradasAvulsas;

    // The storage of criarDeclaracao: blocks of cells, all full but the last.
    struct alignas(EntradaTabelaSimbolos) Celula {
        std::byte bytes[sizeof(EntradaTabelaSimbolos)];
    };
    static constexpr std::size_t kCelulasPorBloco = 256;
    std::vector<std::unique_ptr<Celula[]>> blocosDeclaracoes;
    std::size_t celulasUsadas = kCelulasPorBloco;  // in the last block
    // Frees every entry and declaration the table made.
    void liberarEntradas();

    // Index by name: the table keeps its order of first appearance while a
    // lookup costs one hash instead of a scan. Open addressing over the
    // entries' own names (no second copy of each name, no node per name):
    // a slot holds the name's hash and the entry's position, -1 when free.
    struct Posicao {
        uint32_t hash = 0;
        int32_t indice = -1;
    };
    std::vector<Posicao> indicePorNome;
    // The slot that holds `nome`, or the free slot where it would go.
    Posicao& localizar(std::string_view nome, uint32_t hash);
    const Posicao& localizar(std::string_view nome, uint32_t hash) const;
    void ampliarIndice();
};

}  // namespace tabulix
