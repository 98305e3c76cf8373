// ExpressaoVO: what analysing an expression yields.
//
// There is no expression tree: the walker emits code while it analyses, and
// this value object describes what that code leaves on the machine stack: the
// type, the symbol the expression names, whether it is the unfetched result
// of a function call, the folded value of a compile-time constant, and, for
// the arguments of a call, where the argument's code lies in the code buffer.
// It never owns the Tipo or the entry it points to.
#pragma once

#include "comum/ListaConjuntos.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tabulix {

// The classes of value that operator rules and folding look at; they do not
// overlap (integer covers every integer type and subrange, and so on).
enum class ClasseValor { Nenhuma, Inteiro, Char, Booleano, Real, Cadeia, Enumerado, Ponteiro, Conjunto };

class ExpressaoVO {
public:
    // Type tests: false without a type.
    bool ehInteiro() const { return ehTipoInteiro(tipo); }
    bool ehChar() const { return ehTipoChar(tipo); }
    bool ehEnumerado() const { return ehTipoEnumerado(tipo); }
    bool ehBooleano() const { return ehTipoBoolean(tipo); }
    bool ehReal() const { return ehTipoReal(tipo); }
    bool ehString() const { return ehTipoString(tipo); }
    bool ehPonteiro() const { return ehTipoPonteiro(tipo); }
    bool ehConjunto() const { return ehTipoConjunto(tipo); }
    bool ehText() const { return ehTipoText(tipo); }
    bool ehFile() const { return ehTipoFile(tipo); }
    bool ehFuncao() const { return ehTipoFuncao(tipo); }
    bool ehArray() const { return ehTipoArray(tipo); }
    bool ehRegistro() const { return ehTipoRegistro(tipo); }
    bool ehVazio() const { return ehTipoVazio(tipo); }
    bool ehIntervalo() const { return ehTipoIntervalo(tipo); }
    bool ehByte() const { return ehTipoByte(tipo); }
    bool ehShortInt() const { return ehTipoShortInt(tipo); }
    bool ehWord() const { return ehTipoWord(tipo); }
    bool ehLongInt() const { return ehTipoLongInt(tipo); }
    // The first of the classes above whose test holds.
    ClasseValor classe() const;
    // The expression's type is compatible with `t` (its own type first).
    bool ehCompativel(Tipo* t) const;

    bool ehVariavel() const { return simbolo != nullptr && simbolo->variavel; }
    bool ehNomeTipo() const { return simbolo != nullptr && simbolo->nomeTipo; }

    // A compile-time constant: a named constant, a value text, or the empty string.
    bool ehConstante() const { return (simbolo != nullptr && simbolo->constante) || !valor.empty() || valorVazio; }
    // The value text: the named constant's own text while `simbolo` names one.
    std::string getTextoValor() const;
    int32_t getValorInteiro() const;
    double getValorReal() const;
    ValorConjunto getValorConjunto() const { return valorConjunto; }
    int32_t getNumeroCelulas() const;

    void setValor(const std::string& texto);
    void setValorInteiro(int32_t n);
    // Keeps the value at full double precision.
    void setValorReal(double d);
    void setValorConjunto(const ValorConjunto& intervalos);

    Tipo* tipo = nullptr;
    EntradaTabelaSimbolos* simbolo = nullptr;
    std::string valor;
    ValorConjunto valorConjunto;
    // Meaningful only for the arguments of a call.
    int32_t inicioCodigo = 0;
    int32_t fimCodigo = 0;
    int32_t ultimaInstrucao = 0;
    uint16_t quantidadeFormatos = 0;
    bool valorVazio = false;
    bool chamadaFuncao = false;
    // A variable reached through a pointer's value (p^ and what is selected
    // in it): what lies behind its address is known only at run time.
    bool viaPonteiro = false;
    // The length word of a string (s[0]): its type is chr(0)..chr(maximum),
    // and whatever stores into it is checked.
    bool comprimentoCadeia = false;
    // A part of a function's result: of the value the call left on the
    // machine stack, or of a WITH's copy of it. It is read, never stored
    // into or passed by reference (to a predefined procedure either).
    bool parteDeResultado = false;
    // The variable whose words the selection lies in, for the commands that
    // take a block of words from its address (getImage, putImage): the
    // declared variable, var parameter or WITH record the selectors start
    // from, or what a pointer points to (viaPonteiro); the selection's
    // offset in its words when every selector is fixed, -1 when an index is
    // known only at run time; and where the code that pushes its address
    // ends (-1 after a pointer). Null for a value that is no variable's.
    const Tipo* tipoRaiz = nullptr;
    int64_t deslocamentoRaiz = 0;
    int32_t fimCodigoRaiz = -1;
    // Past an index known only at run time (deslocamentoRaiz -1): the
    // element the last such index selects and the selection's offset in its
    // words; the element the first such index selects and where its array
    // ends in the root's words.
    const Tipo* elementoCalculado = nullptr;
    int64_t deslocamentoElemento = 0;
    const Tipo* primeiroElementoCalculado = nullptr;
    int64_t fimPrimeiroCalculado = 0;
};

}  // namespace tabulix
