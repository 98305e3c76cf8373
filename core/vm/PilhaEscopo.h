// The scope stack: the active subprograms, innermost first, with the base of
// each one's frame. The machine enters a scope at NOME_FUNCAO and leaves it at
// ENDPROC and ENDFUNC; the watch list of step-by-step execution reads the
// names to find each subprogram's variables and the bases to find their values.
//
// Entry 0 is the innermost scope; the main program's entry ("PROGRAM") is
// entered first and is always the last one. Entries are kept at the back of a
// vector and their name buffers are reused, so entering a scope on every call
// allocates nothing once the stack has been that deep before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tabulix {

class PilhaEscopo {
public:
    struct EscopoVO {
        std::string nome;  // as NOME_FUNCAO spells it, or "PROGRAM"
        int32_t base = 0;  // the fp of the subprogram's frame
    };

    // Enters a scope as the innermost one.
    void empilha(std::string_view nome, int32_t base);
    // Leaves the innermost scope. The main program's scope, the last entry,
    // is never left: popping it is ignored.
    void desempilha();

    size_t tamanho() const { return quantidade; }
    // Entry i, 0 being the innermost; i must be below tamanho().
    std::string nome(size_t i) const { return entrada(i).nome; }
    int32_t base(size_t i) const { return entrada(i).base; }
    bool contem(std::string_view nome) const;

private:
    const EscopoVO& entrada(size_t i) const { return entradas[quantidade - 1 - i]; }

    std::vector<EscopoVO> entradas;  // innermost at index quantidade - 1
    size_t quantidade = 0;           // live entries; those above keep their buffers
};

}  // namespace tabulix
