// Compile-time folding of binary operators on constant operands.
//
// Each operation looks at the classes of its two operands; when both are
// constants of a pair it knows, it computes the value and stores it in
// `resultado` as a value text (or a set value). Otherwise `resultado` is left
// as it was. Types, checks and instructions are the caller's.
#pragma once

#include "compiler/ExpressaoVO.h"

namespace tabulix {

void avaliarSoma(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarSubtracao(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarOr(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarXor(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarMultiplicacao(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarDivisaoReal(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
// A zero divisor, and the smallest integer divided by -1, are left to the
// machine, which reports its own run-time error or wraps.
void avaliarDiv(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarMod(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarAnd(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarShl(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarShr(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarMenor(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarMenorIgual(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarMaior(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarMaiorIgual(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarIgual(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);
void avaliarDiferente(ExpressaoVO* resultado, ExpressaoVO esquerda, ExpressaoVO direita);

}  // namespace tabulix
