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

#include <cstdint>
#include <string>
#include <vector>

namespace tabulix {

class Tipo;
class EntradaTabelaSimbolos;

// The classes of value that operator rules and folding look at; they do not
// overlap (integer covers every integer type and subrange, and so on).
enum class ClasseValor { Nenhuma, Inteiro, Char, Booleano, Real, Cadeia, Enumerado, Ponteiro, Conjunto };

class ExpressaoVO {
public:
    // Type tests: false without a type.
    bool ehInteiro() const;
    bool ehChar() const;
    bool ehEnumerado() const;
    bool ehBooleano() const;
    bool ehReal() const;
    bool ehString() const;
    bool ehPonteiro() const;
    bool ehConjunto() const;
    bool ehText() const;
    bool ehFile() const;
    bool ehFuncao() const;
    bool ehArray() const;
    bool ehRegistro() const;
    bool ehVazio() const;
    bool ehIntervalo() const;
    bool ehByte() const;
    bool ehShortInt() const;
    bool ehWord() const;
    bool ehLongInt() const;
    // The first of the classes above whose test holds.
    ClasseValor classe() const;
    // The expression's type is compatible with `t` (its own type first).
    bool ehCompativel(Tipo* t) const;

    bool ehVariavel() const;
    bool ehNomeTipo() const;

    // A compile-time constant: a named constant, a value text, or the empty string.
    bool ehConstante() const;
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
};

}  // namespace tabulix
