// The expression value object's class of value and constant value.
#include "compiler/ExpressaoVO.h"

#include "comum/Conversoes.h"
#include "comum/LeituraNumeros.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {

ClasseValor ExpressaoVO::classe() const {
    if (ehInteiro()) return ClasseValor::Inteiro;
    if (ehChar()) return ClasseValor::Char;
    if (ehBooleano()) return ClasseValor::Booleano;
    if (ehReal()) return ClasseValor::Real;
    if (ehString()) return ClasseValor::Cadeia;
    if (ehEnumerado()) return ClasseValor::Enumerado;
    if (ehPonteiro()) return ClasseValor::Ponteiro;
    if (ehConjunto()) return ClasseValor::Conjunto;
    return ClasseValor::Nenhuma;
}

bool ExpressaoVO::ehCompativel(Tipo* t) const { return tipo != nullptr && tiposCompativeis(tipo, t); }

std::string ExpressaoVO::getTextoValor() const {
    if (simbolo != nullptr && simbolo->constante) return simbolo->getValor();
    return valor;
}

int32_t ExpressaoVO::getValorInteiro() const { return textoParaInteiro(getTextoValor()); }
double ExpressaoVO::getValorReal() const { return textoParaReal(getTextoValor()); }

int32_t ExpressaoVO::getNumeroCelulas() const { return tipo == nullptr ? 0 : tipo->quantidadePosicoes(); }

void ExpressaoVO::setValor(const std::string& texto) {
    valor = texto;
    valorVazio = texto.empty();
}

void ExpressaoVO::setValorInteiro(int32_t n) { valor = inteiroParaTexto(n); }

void ExpressaoVO::setValorReal(double d) {
    // A six-decimal text would turn small constants such as 1e-7 into zero;
    // the shortest exact text keeps every fold at full precision. A folded
    // zero has no sign: -0.0 would print as "-0.000000".
    valor = textoRealExato(d == 0.0 ? 0.0 : d);
}

void ExpressaoVO::setValorConjunto(const ValorConjunto& intervalos) {
    valor = "SET";
    valorConjunto = operacaoConjuntos(intervalos);
}

int32_t EntradaTabelaSimbolos::getValorInteiro() const { return textoParaInteiro(valor.texto()); }
double EntradaTabelaSimbolos::getValorReal() const { return textoParaReal(valor.texto()); }

}  // namespace tabulix
