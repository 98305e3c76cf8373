// The members of EntradaTabelaSimbolos that ask the entry's type: the type
// tests and the parameter lists of a subprogram entry.
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {

// Each type test hands the entry's `tipo` to the free test of the same kind, so an entry answers
// exactly as its type does.
bool EntradaTabelaSimbolos::ehReal() const { return ehTipoReal(tipo); }
bool EntradaTabelaSimbolos::ehInteiro() const { return ehTipoInteiro(tipo); }
bool EntradaTabelaSimbolos::ehChar() const { return ehTipoChar(tipo); }
bool EntradaTabelaSimbolos::ehBoolean() const { return ehTipoBoolean(tipo); }
bool EntradaTabelaSimbolos::ehFuncao() const { return ehTipoFuncao(tipo); }
bool EntradaTabelaSimbolos::ehString() const { return ehTipoString(tipo); }
bool EntradaTabelaSimbolos::ehEnumerado() const { return ehTipoEnumerado(tipo); }
bool EntradaTabelaSimbolos::ehRegistro() const { return ehTipoRegistro(tipo); }

// One type per parameter entry, in the order of `parametros`; an entry with no parameters gives an
// empty list.
std::vector<Tipo*> EntradaTabelaSimbolos::tiposParametros() const {
    std::vector<Tipo*> tipos;
    tipos.reserve(parametros.size());
    for (const EntradaTabelaSimbolos* p : parametros) tipos.push_back(p->tipo);
    return tipos;
}

// The size is read from the function type; an entry whose type is not one (comoTipoFuncao yields
// null) counts as 0.
int32_t EntradaTabelaSimbolos::tamanhoParametros() const {
    const TipoFuncao* funcao = comoTipoFuncao(tipo);
    return funcao ? funcao->tamanhoParametros() : 0;
}

}  // namespace tabulix
