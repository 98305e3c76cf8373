// The semantic helper's work for the declarations: the values of typed
// constants and initialised variables, checked against their type and turned
// into the initialisation words of their block.
//
// Every store names its target with VAR(0, offset), level 0 being the frame
// of the block whose statements the words precede:
//
//   ordinal   VAR(0, a) CONST(v) ASSIGN(1)
//   real      VAR(0, a) REALCONST(w1, w2) ASSIGN(2)
//   string    VAR(0, a) STRING(n, characters last to first) ASSIGNSTR(k)
//   set       VAR(0, a) CONST(lo1) CONST(hi1) ... CONST(m) ASSIGN_SET
//
// and an array of ordinals or reals takes one VAR and one ASSIGN for all its
// values. Every refusal is " => Constante inválida!".
#include "compiler/SemanticoHelper.h"

#include <initializer_list>

#include "compiler/MensagensCompilacao.h"
#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"
#include "comum/PaginasCodigo.h"
#include "compiler/Tipo.h"

namespace tabulix {

namespace {

void acrescentar(std::vector<int32_t>& lista, CodigoInstrucao codigo, std::initializer_list<int32_t> operandos = {}) {
    lista.push_back(paraPalavra(codigo));
    lista.insert(lista.end(), operandos);
}

// The kinds of value a typed constant can store.
enum class Armazenamento { Ordinal, Real, Cadeia, Conjunto, Registro, Nenhum };

Armazenamento armazenamentoDe(const Tipo* tipo) {
    if (ehTipoString(tipo)) return Armazenamento::Cadeia;
    if (ehTipoInteiro(tipo) || ehTipoChar(tipo) || ehTipoBoolean(tipo) || ehTipoEnumerado(tipo) ||
        ehTipoIntervalo(tipo))
        return Armazenamento::Ordinal;
    if (ehTipoReal(tipo)) return Armazenamento::Real;
    if (ehTipoConjunto(tipo)) return Armazenamento::Conjunto;
    if (ehTipoRegistro(tipo)) return Armazenamento::Registro;
    return Armazenamento::Nenhum;
}

// The value may stand for an element of `tipo`: compatible with it, or an
// integer for a real, or a char for a string.
bool valorAceito(const ExpressaoVO& valor, Tipo* tipo) {
    return valor.ehCompativel(tipo) || (ehTipoReal(tipo) && valor.ehInteiro()) ||
           (ehTipoString(tipo) && valor.ehChar());
}

// A value outside the bounds of a subrange (byte, shortint, word and longint
// included), or a set with an element outside the subrange its set type
// allows, would leave the variable holding what its type cannot hold.
bool dentroDosLimites(const ExpressaoVO& valor, const Tipo* tipo) {
    if (const TipoIntervalo* intervalo = comoTipoIntervalo(tipo)) {
        const int32_t v = valor.getValorInteiro();
        return v >= intervalo->limiteInferior() && v <= intervalo->limiteSuperior();
    }
    const TipoConjunto* conjunto = comoTipoConjunto(tipo);
    const TipoIntervalo* elemento = conjunto ? comoTipoIntervalo(conjunto->tipoElemento()) : nullptr;
    if (!elemento) return true;
    const ValorConjunto intervalos = valor.getValorConjunto();
    for (size_t i = 0; i + 1 < intervalos.size(); i += 2)
        if (intervalos[i] < elemento->limiteInferior() || intervalos[i + 1] > elemento->limiteSuperior()) return false;
    return true;
}

void acrescentarReal(std::vector<int32_t>& lista, const ExpressaoVO& valor) {
    int32_t palavras[2];
    separaReal(valor.getValorReal(), palavras);
    acrescentar(lista, CodigoInstrucao::REALCONST, {palavras[0], palavras[1]});
}

void acrescentarConjunto(std::vector<int32_t>& lista, int32_t deslocamento, const ExpressaoVO& valor) {
    acrescentar(lista, CodigoInstrucao::VAR, {0, deslocamento});
    const ValorConjunto intervalos = valor.getValorConjunto();
    for (int32_t limite : intervalos) acrescentar(lista, CodigoInstrucao::CONST, {limite});
    acrescentar(lista, CodigoInstrucao::CONST, {static_cast<int32_t>(intervalos.size() / 2)});
    acrescentar(lista, CodigoInstrucao::ASSIGN_SET);
}

// Appends the store of a string value; false, with nothing appended, when
// the text is longer than the string type holds.
bool acrescentarCadeia(std::vector<int32_t>& lista, int32_t deslocamento, const ExpressaoVO& valor,
                       const Tipo* tipo) {
    const std::string texto = valor.ehChar() ? caractereParaTexto(static_cast<char>(valor.getValorInteiro()))
                                             : valor.getTextoValor();
    const int32_t n = static_cast<int32_t>(texto.size());
    const int32_t maximo = tipo->quantidadePosicoes() - 1;
    if (n > maximo) return false;
    acrescentar(lista, CodigoInstrucao::VAR, {0, deslocamento});
    acrescentar(lista, CodigoInstrucao::STRING, {n});
    for (auto c = texto.rbegin(); c != texto.rend(); ++c) lista.push_back(static_cast<signed char>(*c));
    acrescentar(lista, CodigoInstrucao::ASSIGNSTR, {maximo > n ? n + 1 : n});
    return true;
}

}  // namespace

void SemanticoHelper::converterConstanteTipada(ExpressaoVO valor, const std::vector<int32_t>& deslocamentos,
                                               Tipo* tipo, CodigoInicializacao& codigoInicializacao) {
    const std::string invalida = deUtf8(mensagensCompilacao::CONSTANTE_INVALIDA);
    if (!tiposCompativeis(tipo, valor.tipo)) {
        TipoArray* array = comoTipoArray(tipo);
        if (array && !ehTipoString(tipo)) {
            // A one-element array may be given its single value without parentheses.
            if (array->getNumeroElementos() != 1 || !valor.ehCompativel(array->tipoElemento())) erro(invalida);
            tipo = array->tipoElemento();
        } else if (!(ehTipoReal(tipo) && valor.ehInteiro()) && !(ehTipoString(tipo) && valor.ehChar())) {
            erro(invalida);
        }
    }
    const Armazenamento armazenamento = armazenamentoDe(tipo);
    if (armazenamento == Armazenamento::Registro || armazenamento == Armazenamento::Nenhum) erro(invalida);
    if (!dentroDosLimites(valor, tipo)) erro(invalida);

    for (int32_t a : deslocamentos) {
        switch (armazenamento) {
            case Armazenamento::Ordinal:
                acrescentar(codigoInicializacao.palavras, CodigoInstrucao::VAR, {0, a});
                acrescentar(codigoInicializacao.palavras, CodigoInstrucao::CONST, {valor.getValorInteiro()});
                acrescentar(codigoInicializacao.palavras, CodigoInstrucao::ASSIGN, {1});
                break;
            case Armazenamento::Real:
                acrescentar(codigoInicializacao.palavras, CodigoInstrucao::VAR, {0, a});
                acrescentarReal(codigoInicializacao.palavras, valor);
                acrescentar(codigoInicializacao.palavras, CodigoInstrucao::ASSIGN, {2});
                break;
            case Armazenamento::Cadeia:
                if (!acrescentarCadeia(codigoInicializacao.palavras, a, valor, tipo)) erro(invalida);
                break;
            case Armazenamento::Conjunto: acrescentarConjunto(codigoInicializacao.palavras, a, valor); break;
            default: break;
        }
    }
}

void SemanticoHelper::converterConstantesElementos(const std::vector<int32_t>& deslocamentos, Tipo* tipo,
                                                   CodigoInicializacao& codigoInicializacao,
                                                   std::vector<ExpressaoVO> valores) {
    const std::string invalida = deUtf8(mensagensCompilacao::CONSTANTE_INVALIDA);
    const TipoArray* array = comoTipoArray(tipo);
    if (!array || array->getNumeroElementos() != static_cast<int32_t>(valores.size())) erro(invalida);
    Tipo* elemento = array->tipoElementoFinal();
    const Armazenamento armazenamento = armazenamentoDe(elemento);
    if (armazenamento == Armazenamento::Nenhum) erro(invalida);
    for (const ExpressaoVO& valor : valores)
        if (!valor.ehConstante() || !valorAceito(valor, elemento) || !dentroDosLimites(valor, elemento))
            erro(invalida);
    // The records of an array of records stored their own fields as they
    // were read (AnalisadorSemantico::analisaListaConstantesRegistro); the
    // values here only count them.
    if (armazenamento == Armazenamento::Registro) return;

    const int32_t celulasElemento = elemento->quantidadePosicoes();
    const int32_t quantidade = static_cast<int32_t>(valores.size());
    for (int32_t a : deslocamentos) {
        switch (armazenamento) {
            case Armazenamento::Ordinal:
                acrescentar(codigoInicializacao.palavras, CodigoInstrucao::VAR, {0, a});
                for (const ExpressaoVO& valor : valores)
                    acrescentar(codigoInicializacao.palavras, CodigoInstrucao::CONST, {valor.getValorInteiro()});
                acrescentar(codigoInicializacao.palavras, CodigoInstrucao::ASSIGN, {quantidade});
                break;
            case Armazenamento::Real:
                acrescentar(codigoInicializacao.palavras, CodigoInstrucao::VAR, {0, a});
                for (const ExpressaoVO& valor : valores) acrescentarReal(codigoInicializacao.palavras, valor);
                acrescentar(codigoInicializacao.palavras, CodigoInstrucao::ASSIGN, {2 * quantidade});
                break;
            case Armazenamento::Cadeia:
                for (int32_t j = 0; j < quantidade; ++j)
                    if (!acrescentarCadeia(codigoInicializacao.palavras, a + celulasElemento * j,
                                           valores[static_cast<size_t>(j)], elemento))
                        erro(invalida);
                break;
            case Armazenamento::Conjunto:
                for (int32_t j = 0; j < quantidade; ++j)
                    acrescentarConjunto(codigoInicializacao.palavras, a + celulasElemento * j,
                                        valores[static_cast<size_t>(j)]);
                break;
            default: break;
        }
    }
}

}  // namespace tabulix
