// The interpreter of step-by-step execution: the machine of a whole run,
// driven in slices (to the next source line, or to the next line that holds
// a breakpoint), and between slices asked where the program stands and what
// its visible variables hold.
//
// It lives above the compiler and the machine: it reads the compile's code
// buffer (to map an address to its unit and source file) and symbol table
// (names, types and frame offsets for the watch list), neither owned; both
// must stay unchanged while it is in use, so the caller deletes it before the
// next compile on the same Compilador.
//
// Caller protocol: build it, hand it the parameters, `inicia`; then, while
// the run-state flag `execucao.estadoExecucao` is set, `executaPasso` or
// `executaAteBreakpoint`, each followed by `unidadeAtual`, `getLinhaAtual`
// and `montaListaVariaveis`. When the flag is clear the program has ended;
// `getErro` and `getMensagemErro` tell whether it failed. No slice writes the
// closing banner or closes the graphics window (the destructor closes it).
#pragma once

#include "execucao/VariavelVO.h"
#include "vm/Interpretador.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tabulix {

class GeradorCodigoCompilado;
class TabelaSimbolos;
class EntradaTabelaSimbolos;
class Tipo;

// A breakpoint: a source line of a file, the file spelled exactly as the
// path of its unit record (the path the compiler was given for the program,
// the path found on disk for a unit, letters in their own case).
struct PontoParada {
    std::string arquivo;
    int32_t linha = 0;
    bool operator==(const PontoParada&) const = default;
};

class InterpretadorInterativo : public Interpretador {
public:
    // A machine over a copy of the compiled code words and the program's path.
    InterpretadorInterativo(const GeradorCodigoCompilado* codigoCompilado, const TabelaSimbolos* tabelaSimbolos,
                            std::string caminhoPrograma);

    // Interpretador::inicia, then the console in colour 10 on 0, cleared,
    // whoever started the run. Executes no instruction.
    void inicia();
    // Runs up to and including the next LINHA (so pc stands at the first
    // instruction of the next line's code), or to the end of the program.
    void executaPasso();
    // Runs until a LINHA of a line that holds a breakpoint has been executed
    // (pc then stands at the line's first instruction, the line not yet
    // run), or to the end of the program. A slice that starts just past a
    // breakpoint's LINHA does not stop on that line again.
    void executaAteBreakpoint(std::vector<PontoParada> breakpoints);
    // The source path of the unit whose code holds pc.
    std::string unidadeAtual() const;

    // The watch list: the variables visible where the program stopped, the
    // main program's (or, inside a unit's code, that unit's) first, then
    // those of its units, then each active subprogram's from the outermost
    // to the innermost, every frame of a recursion with its own values.
    std::vector<VariavelVO> montaListaVariaveis();
    // The rows of the scope `escopo` whose frame starts at `base`. With the
    // filter on, a variable whose owner is no active scope is left out.
    std::vector<VariavelVO> montaVariaveisEscopo(const std::string& escopo, bool filtro, int32_t base);
    // The type text of a row; empty for a type the table leaves out (a typed file).
    static std::string textoTipo(const Tipo* tipo);
    // The value text of the value of type `tipo` stored at `endereco`.
    std::string textoValor(int32_t endereco, const Tipo* tipo);

private:
    // The word at an address, read without touching the machine: 0 outside
    // the static memory and outside every live heap block.
    int32_t palavra(int64_t endereco);
    // Takes the names of the active scopes and forgets the entries asked for
    // by the previous list.
    void preparaLista();
    // The scope's entries; one montaListaVariaveis asks the table once per name.
    const std::vector<EntradaTabelaSimbolos*>& entradasDoEscopo(const std::string& escopo);
    void acrescentaEscopo(std::vector<VariavelVO>& linhas, const std::string& escopo, bool filtro, int32_t base);

    const GeradorCodigoCompilado* codigoCompilado;
    const TabelaSimbolos* tabelaSimbolos;
    // What one montaListaVariaveis works from: the names of the active
    // scopes, and the entries of each scope already asked for.
    std::unordered_set<std::string> escoposAtivos;
    std::unordered_map<std::string, std::vector<EntradaTabelaSimbolos*>> entradasPorEscopo;
};

}  // namespace tabulix
