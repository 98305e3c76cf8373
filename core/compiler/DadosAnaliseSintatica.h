// The parse record: what the parser leaves for the semantic walker, so that
// the walker analyses the text again without re-reading it.
//
// `alternativas` holds the recorded productions; popping it yields them in
// pre-order, left to right (the order of a leftmost derivation), which is the
// order in which the walker's routines call each other. `valores` holds three
// entries for every token whose kind carries a value (first attribute, second
// attribute, line) in source order and is read from its front. The record is a
// value: copying it copies every container.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tabulix {

// The lines of a stack of entries, kept as runs of equal lines. Neighbouring
// productions mostly begin on one line, so a program's record holds about a
// run per source line instead of a line per production.
class LinhasEmTrechos {
public:
    // The line of the entry pushed next.
    void empilhar(int32_t linha) {
        ++quantidade;
        if (!trechos.empty() && trechos.back().linha == linha && trechos.back().entradas < UINT32_MAX) {
            ++trechos.back().entradas;
            return;
        }
        trechos.push_back({linha, 1});
    }
    // Removes the top entry and returns its line; 0 when there is none.
    int32_t desempilhar() {
        if (quantidade == 0) return 0;
        --quantidade;
        const int32_t linha = trechos.back().linha;
        if (--trechos.back().entradas == 0) trechos.pop_back();
        return linha;
    }
    std::size_t tamanho() const { return quantidade; }
    void reservar(std::size_t trechosPrevistos) { trechos.reserve(trechosPrevistos); }
    // Empties the stack and gives its space back.
    void liberar() {
        std::vector<Trecho>().swap(trechos);
        quantidade = 0;
    }

private:
    struct Trecho {
        int32_t linha;
        uint32_t entradas;  // consecutive entries on `linha`
    };
    std::vector<Trecho> trechos;
    std::size_t quantidade = 0;
};

class DadosAnaliseSintatica {
public:
    DadosAnaliseSintatica() = default;
    // `alternativas` with its top at the back.
    DadosAnaliseSintatica(std::vector<int16_t> alternativas, std::vector<int32_t> valores,
                          std::vector<std::string> unidadesUsadas, std::vector<int32_t> linhas,
                          bool ehPrograma, bool ehUnidade, LinhasEmTrechos linhasAlternativas = {});

    // The unit names of the uses clauses, in source order, and their lines.
    std::vector<std::string> getUnidadesUsadas() const { return unidadesUsadas; }
    std::vector<int32_t> getLinhasUnidadesUsadas() const { return linhas; }
    bool ehPrograma() const { return programa; }
    bool ehUnidade() const { return unidade; }

    // Removes and returns the next production for the walker; 0 (no
    // production) when the record holds no more.
    int32_t desempilharProducao();
    // The line of the first token of the production popped last (0 when
    // the record holds no lines).
    int32_t getLinhaUltimaProducao() const { return linhaUltimaProducao; }
    // Removes and returns the first of the remaining values; 0 when none is left.
    int32_t desempilharValor();

    std::size_t producoesRestantes() const { return alternativas.size(); }
    std::size_t valoresRestantes() const { return valores.size() - proximoValor; }

private:
    std::vector<int16_t> alternativas;  // a stack: its top is the back
    LinhasEmTrechos linhasAlternativas;  // beside `alternativas`, when given
    int32_t linhaUltimaProducao = 0;
    std::vector<int32_t> valores;       // a queue: the front is at `proximoValor`
    std::size_t proximoValor = 0;
    std::vector<std::string> unidadesUsadas;
    std::vector<int32_t> linhas;
    bool programa = false;
    bool unidade = false;
};

}  // namespace tabulix
