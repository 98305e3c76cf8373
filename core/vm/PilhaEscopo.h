// The scope stack: the active subprograms, innermost first, with the base of
// each one's frame. The machine enters a scope at NOME_FUNCAO and leaves it at
// ENDPROC and ENDFUNC; the watch list of step-by-step execution reads the
// names to find each subprogram's variables and the bases to find their values.
//
// Entry 0 is the innermost scope; the main program's entry ("PROGRAM") is
// entered first and is always the last one. An entry holds no copy of its
// name: names are kept once each (`registraNome`) and an entry refers to its
// name by index, so a deep recursion costs two words per call whatever the
// name's length. The entries lie in one block that doubles when full; entries
// above the live ones are kept and reused, and the memory they hold counts
// against the machine's cap (`palavrasOcupadas`). No one keeps a reference to
// an entry: readers copy the name and the base.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tabulix {

class PilhaEscopo {
public:
    struct EscopoVO {
        uint32_t nome = 0;  // index of the name (see registraNome)
        int32_t base = 0;   // the fp of the subprogram's frame
    };

    // The index of a name, kept the first time it is seen.
    uint32_t registraNome(std::string_view nome);
    // Enters a scope as the innermost one. Inline while an entry is free: a
    // call of the fast form enters one per call, in every handler of a call.
    [[gnu::always_inline]] void empilha(uint32_t indiceNome, int32_t base) {
        if (quantidade < reservadas) [[likely]] {
            entradas[quantidade++] = EscopoVO{indiceNome, base};
        } else {
            acrescenta(indiceNome, base);
        }
    }
    void empilha(std::string_view nome, int32_t base) { empilha(registraNome(nome), base); }
    // Leaves the innermost scope. The main program's scope, the last entry,
    // is never left: popping it is ignored.
    void desempilha() {
        if (quantidade > 1) --quantidade;
    }

    size_t tamanho() const { return quantidade; }
    // Entry i, 0 being the innermost; i must be below tamanho().
    std::string nome(size_t i) const { return nomes[entrada(i).nome]; }
    int32_t base(size_t i) const { return entrada(i).base; }
    bool contem(std::string_view nome) const;
    // The memory the entries hold, in 32-bit words.
    int64_t palavrasOcupadas() const {
        return static_cast<int64_t>(entradas.size() * sizeof(EscopoVO) / sizeof(int32_t));
    }

private:
    const EscopoVO& entrada(size_t i) const { return entradas[quantidade - 1 - i]; }
    // Enters a scope when every entry held is live: one more entry is held.
    void acrescenta(uint32_t indiceNome, int32_t base);

    std::vector<EscopoVO> entradas;  // innermost at index quantidade - 1
    size_t quantidade = 0;          // live entries; those above are reused
    size_t reservadas = 0;          // entradas.size(), read by each call without its two pointers
    std::vector<std::string> nomes;
    std::unordered_map<std::string, uint32_t> indices;
};

}  // namespace tabulix
