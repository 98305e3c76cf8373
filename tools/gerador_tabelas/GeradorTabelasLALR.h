// The generator of the parser's LALR(1) tables.
//
// It builds the canonical collection of LR(0) item sets of the grammar in
// compiler/Gramatica.h (augmented with S' → ProgramaOuUnidade), computes the
// LALR(1) lookaheads by propagation, fills the action table, resolves the
// conflicts (shift before reduce; between two reductions the lower-numbered
// production), and then turns into errors the cells where an identifier or a
// base-type name that opens a type definition, an index type or a typed-constant
// aggregate would be reduced in front of an operator. The result is written out
// as compiler/TabelasSintaticas.h, which the parser includes.
//
// Generation fails (throws) when the conflicts are not exactly the five this
// grammar is known to have or a cell to be turned into an error is not the
// reduction expected there: a change of the grammar must be looked at, not
// silently resolved.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "compiler/Gramatica.h"

namespace tabulix::gerador {

// An LR(0) item: a production (0 is S' → ProgramaOuUnidade) and the position
// of the dot in its right side.
struct Item {
    int16_t producao = 0;
    int16_t ponto = 0;
    friend bool operator==(const Item&, const Item&) = default;
    friend auto operator<=>(const Item&, const Item&) = default;
};

// A cell that the lookaheads give more than one action.
struct Conflito {
    int32_t estado = 0;
    int32_t terminal = 0;           // token kind
    bool comDeslocamento = false;   // one candidate is a shift
    std::vector<int32_t> reducoes;  // candidate productions, ascending
    int32_t acaoEscolhida = 0;      // cell value kept
};

// A cell turned into an error although the lookaheads give it a reduction.
struct CelulaAnulada {
    int32_t estado = 0;
    int32_t terminal = 0;
    int32_t acaoAnterior = 0;
};

struct TabelasGeradas {
    // acao[state][kind - 1]: 0 error, 1000 accept, 1000 + p reduce, 2000 + s shift.
    std::vector<std::array<int16_t, QUANTIDADE_TERMINAIS>> acao;
    // GOTO entries (state, nonterminal, target), by state and then nonterminal.
    std::vector<std::array<int16_t, 3>> desvio;
    // The kernel items of each state, sorted.
    std::vector<std::vector<Item>> nucleos;
    std::vector<Conflito> conflitos;
    std::vector<CelulaAnulada> anuladas;
};

class GeradorTabelasLALR {
public:
    // Builds the tables; throws std::runtime_error when the grammar does not
    // give the expected conflicts or cells.
    TabelasGeradas gerar() const;
};

// The text of TabelasSintaticas.h for the given tables.
std::string escreverCabecalhoTabelas(const TabelasGeradas& tabelas);

// "Comando → IF ExpressaoRelacional THEN Comando . ELSE Comando"
std::string descreverItem(Item item);

}  // namespace tabulix::gerador
