// Folding of binary operators. Integer arithmetic follows the machine's
// own rules (comum/RegrasInteiros.h); reals are folded with the machine's own decimal
// arithmetic (comum/Decimal.h), so a constant expression has exactly the
// value the same expression of variables gets at run time.
#include "compiler/AvaliacaoConstantes.h"

#include "comum/Conversoes.h"
#include "comum/Decimal.h"
#include "comum/ListaConjuntos.h"
#include "comum/RegrasInteiros.h"

#include <cstdint>
#include <string>

namespace tabulix {

namespace {

using Classe = ClasseValor;

// The class of an operand decides which of the branches below, if any, folds it.
Classe classe(const ExpressaoVO& e) { return e.classe(); }

// Every fold below starts with this test, so one non-constant operand leaves `resultado` exactly
// as the caller passed it.
bool ambosConstantes(const ExpressaoVO& a, const ExpressaoVO& b) { return a.ehConstante() && b.ehConstante(); }

// The value as a real, for the integer and real classes.
double comoReal(const ExpressaoVO& e, Classe c) {
    // An integer operand is widened to a double here so that a mixed pair can go through the
    // machine's real operations, e.g. 2 and 0.5 both reach somaReal as reals.
    return c == Classe::Inteiro ? static_cast<double>(e.getValorInteiro()) : e.getValorReal();
}

enum class Relacao { Menor, MenorIgual, Maior, MaiorIgual, Igual, Diferente };

// A real operation of the machine (somaReal, igualReal...) on two values.
template <typename Resultado>
Resultado operacaoMaquina(Resultado (*operacao)(int32_t, int32_t, int32_t, int32_t), double x, double y) {
    // Each value is split by separaReal into the two 32-bit words that the machine's real
    // operations take, left value first, then right value.
    int32_t px[2];
    int32_t py[2];
    separaReal(x, px);
    separaReal(y, py);
    return operacao(px[0], px[1], py[0], py[1]);
}

void guardaReal(ExpressaoVO* resultado, long double (*operacao)(int32_t, int32_t, int32_t, int32_t), double x,
                double y) {
    // The machine operation returns a long double, which is narrowed back to double before it is
    // stored as the real value of `resultado`.
    resultado->setValorReal(static_cast<double>(operacaoMaquina(operacao, x, y)));
}

// The six relations on reals, as the machine compares them (5 places).
bool comparaReais(double x, double y, Relacao r);

// The pair is real with real, or real with integer on either side; integer with integer is not
// included, so the callers test that pair first.
bool parNumericoComReal(Classe a, Classe b) {
    return (a == Classe::Real && (b == Classe::Real || b == Classe::Inteiro)) ||
           (a == Classe::Inteiro && b == Classe::Real);
}

// A character taking part in a string operation is a one-character string.
std::string comoTexto(const ExpressaoVO& e, Classe c) {
    // The character's code is kept in the integer value, so it is rebuilt as a one-character text
    // before any concatenation or comparison.
    if (c == Classe::Char) return caractereParaTexto(static_cast<char>(e.getValorInteiro()));
    return e.getTextoValor();
}

// A string with a string or a character on either side; two characters are not included, so
// avaliarSoma tests that pair on its own.
bool parTexto(Classe a, Classe b) {
    return (a == Classe::Cadeia && (b == Classe::Cadeia || b == Classe::Char)) ||
           (a == Classe::Char && b == Classe::Cadeia);
}

// Diferente is computed as !(a == b), so T needs only operator< family and operator==; the final
// return false is reached only for a value outside the enum.
template <typename T>
bool compara(const T& a, const T& b, Relacao r) {
    switch (r) {
        case Relacao::Menor: return a < b;
        case Relacao::MenorIgual: return a <= b;
        case Relacao::Maior: return a > b;
        case Relacao::MaiorIgual: return a >= b;
        case Relacao::Igual: return a == b;
        case Relacao::Diferente: return !(a == b);
    }
    return false;
}

// Each relation goes through the machine's own test, so equality of reals is decided as the
// machine decides it and not by comparing doubles.
bool comparaReais(double x, double y, Relacao r) {
    switch (r) {
        case Relacao::Menor: return operacaoMaquina(menorReal, x, y);
        case Relacao::MenorIgual: return operacaoMaquina(menorIgualReal, x, y);
        case Relacao::Maior: return operacaoMaquina(maiorReal, x, y);
        case Relacao::MaiorIgual: return operacaoMaquina(maiorIgualReal, x, y);
        case Relacao::Igual: return operacaoMaquina(igualReal, x, y);
        case Relacao::Diferente: return !operacaoMaquina(igualReal, x, y);
    }
    return false;
}

// Strings compare byte by byte as unsigned values, a proper prefix being smaller.
int comparaTextos(const std::string& a, const std::string& b) { return std::string_view(a).compare(b); }

// The order of the tests matters: a pair that matches no branch, such as booleans or pointers
// under an ordering relation, leaves `resultado` unchanged. A folded result is stored as the
// integer 1 or 0.
void avaliarRelacao(ExpressaoVO* resultado, const ExpressaoVO& esq, const ExpressaoVO& dir, Relacao r) {
    if (!ambosConstantes(esq, dir)) return;
    const Classe a = classe(esq), b = classe(dir);
    const bool igualdade = r == Relacao::Igual || r == Relacao::Diferente;
    auto guarda = [&](bool v) { resultado->setValorInteiro(v ? 1 : 0); };

    // Two integers, or two characters by their codes, compare directly; the mixed pair of integer
    // and character is not folded.
    if ((a == Classe::Inteiro && b == Classe::Inteiro) || (a == Classe::Char && b == Classe::Char)) {
        return guarda(compara(esq.getValorInteiro(), dir.getValorInteiro(), r));
    }
    if (igualdade && a == Classe::Booleano && b == Classe::Booleano) {
        // Booleans are compared by their value texts, and only for equality and inequality.
        return guarda(compara(esq.getTextoValor(), dir.getTextoValor(), r));
    }
    if (igualdade && ((a == Classe::Ponteiro && b == Classe::Ponteiro) ||
                      (a == Classe::Enumerado && b == Classe::Enumerado && esq.ehCompativel(dir.tipo)))) {
        return guarda(compara(esq.getValorInteiro(), dir.getValorInteiro(), r));
    }
    if (a == Classe::Real && b == Classe::Real) return guarda(comparaReais(esq.getValorReal(), dir.getValorReal(), r));
    if (a == Classe::Cadeia && b == Classe::Cadeia) {
        // The sign of the text comparison is compared with 0; for example "ab" < "abc" gives a
        // negative result, and compara(negative, 0, Menor) stores 1.
        return guarda(compara(comparaTextos(esq.getTextoValor(), dir.getTextoValor()), 0, r));
    }
    if (parNumericoComReal(a, b)) return guarda(comparaReais(comoReal(esq, a), comoReal(dir, b), r));
    if (parTexto(a, b)) return guarda(compara(comparaTextos(comoTexto(esq, a), comoTexto(dir, b)), 0, r));
    if (a == Classe::Conjunto && b == Classe::Conjunto) {
        switch (r) {
            // For sets, <= passes the left set first and >= swaps the operands, so both use the
            // same containment test; Menor and Maior on sets are never folded.
            case Relacao::MenorIgual: return guarda(conjuntoContem(esq.getValorConjunto(), dir.getValorConjunto()));
            case Relacao::MaiorIgual: return guarda(conjuntoContem(dir.getValorConjunto(), esq.getValorConjunto()));
            case Relacao::Igual: return guarda(conjuntosIguais(esq.getValorConjunto(), dir.getValorConjunto()));
            case Relacao::Diferente: return guarda(!conjuntosIguais(esq.getValorConjunto(), dir.getValorConjunto()));
            default: return;
        }
    }
}

}  // namespace

// An integer sum wraps as the machine's soma32 does instead of failing at compile time.
void avaliarSoma(ExpressaoVO* resultado, ExpressaoVO esq, ExpressaoVO dir) {
    if (!ambosConstantes(esq, dir)) return;
    const Classe a = classe(esq), b = classe(dir);
    if (a == Classe::Inteiro && b == Classe::Inteiro)
        return resultado->setValorInteiro(soma32(esq.getValorInteiro(), dir.getValorInteiro()));
    if (parNumericoComReal(a, b)) return guardaReal(resultado, somaReal, comoReal(esq, a), comoReal(dir, b));
    // The direct assignment keeps `valorVazio`: an empty concatenation is no constant.
    if ((a == Classe::Char && b == Classe::Char) || parTexto(a, b)) {
        resultado->valor = comoTexto(esq, a) + comoTexto(dir, b);
        return;
    }
    if (a == Classe::Conjunto && b == Classe::Conjunto)
        resultado->setValorConjunto(uniaoConjuntos(esq.getValorConjunto(), dir.getValorConjunto()));
}

void avaliarSubtracao(ExpressaoVO* resultado, ExpressaoVO esq, ExpressaoVO dir) {
    if (!ambosConstantes(esq, dir)) return;
    const Classe a = classe(esq), b = classe(dir);
    if (a == Classe::Inteiro && b == Classe::Inteiro)
        return resultado->setValorInteiro(subtrai32(esq.getValorInteiro(), dir.getValorInteiro()));
    // As in avaliarSoma, integer with integer uses the machine's 32-bit rule and any pair that
    // includes a real uses the machine's real operation; sets give their difference.
    if (parNumericoComReal(a, b)) return guardaReal(resultado, subtraiReal, comoReal(esq, a), comoReal(dir, b));
    if (a == Classe::Conjunto && b == Classe::Conjunto)
        resultado->setValorConjunto(diferencaConjuntos(esq.getValorConjunto(), dir.getValorConjunto()));
}

void avaliarMultiplicacao(ExpressaoVO* resultado, ExpressaoVO esq, ExpressaoVO dir) {
    if (!ambosConstantes(esq, dir)) return;
    const Classe a = classe(esq), b = classe(dir);
    if (a == Classe::Inteiro && b == Classe::Inteiro)
        return resultado->setValorInteiro(multiplica32(esq.getValorInteiro(), dir.getValorInteiro()));
    // Sets multiply to their intersection; any other pair is left unfolded.
    if (parNumericoComReal(a, b)) return guardaReal(resultado, multiplicaReal, comoReal(esq, a), comoReal(dir, b));
    if (a == Classe::Conjunto && b == Classe::Conjunto)
        resultado->setValorConjunto(interseccaoConjuntos(esq.getValorConjunto(), dir.getValorConjunto()));
}

void avaliarDivisaoReal(ExpressaoVO* resultado, ExpressaoVO esq, ExpressaoVO dir) {
    if (!ambosConstantes(esq, dir)) return;
    const Classe a = classe(esq), b = classe(dir);
    // Two integers also fold to a real, so 7 / 2 gives a real value and not the integer 3.
    if ((a == Classe::Inteiro && b == Classe::Inteiro) || parNumericoComReal(a, b))
        guardaReal(resultado, divideReal, comoReal(esq, a), comoReal(dir, b));
}

void avaliarDiv(ExpressaoVO* resultado, ExpressaoVO esq, ExpressaoVO dir) {
    if (!ambosConstantes(esq, dir)) return;
    // The classes are not looked at; the caller has checked that both operands are integers.
    const int32_t x = esq.getValorInteiro(), y = dir.getValorInteiro();
    // The smallest integer by -1 is no constant: it wraps only at run time.
    if (y == 0 || (x == INT32_MIN && y == -1)) return;
    resultado->setValorInteiro(quociente32(x, y));
}

void avaliarMod(ExpressaoVO* resultado, ExpressaoVO esq, ExpressaoVO dir) {
    if (!ambosConstantes(esq, dir)) return;
    const int32_t x = esq.getValorInteiro(), y = dir.getValorInteiro();
    // The same two divisors as in avaliarDiv are left to run time.
    if (y == 0 || (x == INT32_MIN && y == -1)) return;
    resultado->setValorInteiro(resto32(x, y));
}

void avaliarOr(ExpressaoVO* resultado, ExpressaoVO esq, ExpressaoVO dir) {
    if (!ambosConstantes(esq, dir)) return;
    // The bitwise operators take the integer values of both operands as they are; the types were
    // checked by the caller.
    resultado->setValorInteiro(esq.getValorInteiro() | dir.getValorInteiro());
}

void avaliarAnd(ExpressaoVO* resultado, ExpressaoVO esq, ExpressaoVO dir) {
    if (!ambosConstantes(esq, dir)) return;
    resultado->setValorInteiro(esq.getValorInteiro() & dir.getValorInteiro());
}

void avaliarXor(ExpressaoVO* resultado, ExpressaoVO esq, ExpressaoVO dir) {
    if (!ambosConstantes(esq, dir)) return;
    resultado->setValorInteiro(esq.getValorInteiro() ^ dir.getValorInteiro());
}

void avaliarShl(ExpressaoVO* resultado, ExpressaoVO esq, ExpressaoVO dir) {
    if (!ambosConstantes(esq, dir)) return;
    // The shift count is passed to the machine's own rule, so a large or negative count folds to
    // the same value it gets at run time.
    resultado->setValorInteiro(deslocaEsquerda32(esq.getValorInteiro(), dir.getValorInteiro()));
}

void avaliarShr(ExpressaoVO* resultado, ExpressaoVO esq, ExpressaoVO dir) {
    if (!ambosConstantes(esq, dir)) return;
    resultado->setValorInteiro(deslocaDireita32(esq.getValorInteiro(), dir.getValorInteiro()));
}

// Each relation is a thin wrapper that selects one case of avaliarRelacao.
void avaliarMenor(ExpressaoVO* r, ExpressaoVO e, ExpressaoVO d) { avaliarRelacao(r, e, d, Relacao::Menor); }
void avaliarMenorIgual(ExpressaoVO* r, ExpressaoVO e, ExpressaoVO d) { avaliarRelacao(r, e, d, Relacao::MenorIgual); }
void avaliarMaior(ExpressaoVO* r, ExpressaoVO e, ExpressaoVO d) { avaliarRelacao(r, e, d, Relacao::Maior); }
void avaliarMaiorIgual(ExpressaoVO* r, ExpressaoVO e, ExpressaoVO d) { avaliarRelacao(r, e, d, Relacao::MaiorIgual); }
void avaliarIgual(ExpressaoVO* r, ExpressaoVO e, ExpressaoVO d) { avaliarRelacao(r, e, d, Relacao::Igual); }
void avaliarDiferente(ExpressaoVO* r, ExpressaoVO e, ExpressaoVO d) { avaliarRelacao(r, e, d, Relacao::Diferente); }

}  // namespace tabulix
