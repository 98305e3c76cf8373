// The semantic walker's typed constants and initial values: the value after
// the '=' of a typed constant (CONST) or an initialised variable (VAR), which
// is one expression, a parenthesised list of element values for an array, a
// list of field values for a record, or lists of these nested.
//
// The value is read, checked against the declared type and turned into the
// words that store it (SemanticoHelperDeclaracoes.cpp); the words go to the
// block's list of initialisation words, which the block emits before its
// statements. Nothing reaches the code buffer: the expressions' own code is
// cut off again once their constant values are known.
//
// Array values are read flat, element by element in index order, the last
// index varying fastest; record values store their fields as they are read.
#include "compiler/AnalisadorSemantico.h"

#include "compiler/MensagensCompilacao.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {

namespace {

// The offsets of a group moved on by `delta` cells.
std::vector<int32_t> deslocados(const std::vector<int32_t>& deslocamentos, int64_t delta) {
    std::vector<int32_t> resultado;
    resultado.reserve(deslocamentos.size());
    for (int32_t a : deslocamentos) resultado.push_back(static_cast<int32_t>(a + delta));
    return resultado;
}

}  // namespace

void AnalisadorSemantico::avaliaConstante(const std::vector<int32_t>& deslocamentos, Tipo* tipo,
                                          CodigoInicializacao& codigoInicializacao) {
    const NivelAninhamento nivel(*this);
    const std::string invalida = deUtf8(mensagensCompilacao::CONSTANTE_INVALIDA);
    const TipoArray* array = comoTipoArray(tipo);
    switch (auxiliar.desempilharProducao()) {
        case Producao::ValorConstanteExpressao: {  // ExpressaoRelacional
            const int32_t inicio = gerador->getEnderecoAtual();
            const ExpressaoVO valor = analisaExpressaoRelacional(false);
            auxiliar.truncarCodigo(inicio);
            if (!valor.ehConstante()) auxiliar.erro(invalida);
            auxiliar.converterConstanteTipada(valor, deslocamentos, tipo, codigoInicializacao);
            return;
        }
        case Producao::ValorConstanteListaExpressoes: {  // the elements of a one-dimensional array
            // A string is an array of characters too, but its first cell is
            // its length: a list of characters would be stored over it.
            if (!array || ehTipoString(tipo) || array->quantidadeDimensoes() != 1) auxiliar.erro(invalida);
            const int32_t inicio = gerador->getEnderecoAtual();
            const std::vector<ExpressaoVO> valores = analisaListaIndices(nullptr, nullptr);
            auxiliar.truncarCodigo(inicio);
            auxiliar.converterConstantesElementos(deslocamentos, tipo, codigoInicializacao, valores);
            return;
        }
        case Producao::ValorConstanteArrays: {  // the rows of an array of several dimensions
            if (!array || array->quantidadeDimensoes() < 2) auxiliar.erro(invalida);
            const int32_t inicio = gerador->getEnderecoAtual();
            const std::vector<ExpressaoVO> valores =
                analisaConstanteArray(array->tipoElemento(), deslocamentos, codigoInicializacao);
            auxiliar.truncarCodigo(inicio);
            auxiliar.converterConstantesElementos(deslocamentos, tipo, codigoInicializacao, valores);
            return;
        }
        case Producao::ValorConstanteRegistro: {  // '(' CamposConstanteRegistro ')': one record
            const TipoRegistro* registro = comoTipoRegistro(tipo);
            if (!registro) auxiliar.erro(invalida);
            const int32_t campos = analisaCamposConstanteRegistro(deslocamentos, tipo, codigoInicializacao);
            if (campos != static_cast<int32_t>(registro->campos().size())) auxiliar.erro(invalida);
            return;
        }
        case Producao::ValorConstanteRegistros: {  // the records of a one-dimensional array
            if (!array || array->quantidadeDimensoes() != 1) auxiliar.erro(invalida);
            const std::vector<ExpressaoVO> registros =
                analisaListaConstantesRegistro(deslocamentos, array->tipoElemento(), codigoInicializacao);
            if (static_cast<int32_t>(registros.size()) != array->getNumeroElementos()) auxiliar.erro(invalida);
            return;
        }
        default: return;
    }
}

std::vector<ExpressaoVO> AnalisadorSemantico::analisaConstanteArray(Tipo* tipo,
                                                                    const std::vector<int32_t>& deslocamentos,
                                                                    CodigoInicializacao& codigoInicializacao) {
    const std::string invalida = deUtf8(mensagensCompilacao::CONSTANTE_INVALIDA);
    const TipoArray* array = comoTipoArray(tipo);
    Tipo* elementoFinal = array ? array->tipoElementoFinal() : tipo;
    const int64_t celulasElemento = elementoFinal ? elementoFinal->quantidadePosicoes() : 0;
    std::vector<ExpressaoVO> valores;
    // ListaConstantesArray ',' ListaConstantesArray, nested to the
    // right: its first list is taken by one call, its second by the next
    // round, so a long list of rows does not nest calls. The values of a
    // list begin where those before it end.
    for (;;) {
        const std::vector<int32_t> aqui =
            deslocados(deslocamentos, celulasElemento * static_cast<int64_t>(valores.size()));
        const Producao producao = auxiliar.desempilharProducao();
        std::vector<ExpressaoVO> lidos;
        switch (producao) {
            case Producao::ListaConstantesArrayMaisUma:
                lidos = analisaConstanteArray(tipo, aqui, codigoInicializacao);
                break;
            case Producao::ListaConstantesArrayAninhada:  // '(' ListaConstantesArray ')': one level deeper
                if (!array) auxiliar.erro(invalida);
                lidos = analisaConstanteArray(array->tipoElemento(), aqui, codigoInicializacao);
                if (static_cast<int32_t>(lidos.size()) != array->getNumeroElementos()) auxiliar.erro(invalida);
                break;
            case Producao::ListaConstantesArrayExpressoes:  // '(' ListaExpressoes ')'
                lidos = analisaListaIndices(nullptr, nullptr);
                if (array && static_cast<int32_t>(lidos.size()) != array->getNumeroElementos())
                    auxiliar.erro(invalida);
                break;
            case Producao::ListaConstantesArrayRegistros:  // '(' ListaConstantesRegistro ')'
                if (!array) auxiliar.erro(invalida);
                lidos = analisaListaConstantesRegistro(aqui, array->tipoElemento(), codigoInicializacao);
                if (static_cast<int32_t>(lidos.size()) != array->getNumeroElementos()) auxiliar.erro(invalida);
                break;
            default: return valores;
        }
        valores.insert(valores.end(), lidos.begin(), lidos.end());
        if (producao != Producao::ListaConstantesArrayMaisUma) return valores;
    }
}

std::vector<ExpressaoVO> AnalisadorSemantico::analisaListaConstantesRegistro(
    const std::vector<int32_t>& deslocamentos, Tipo* tipoRegistro, CodigoInicializacao& codigoInicializacao) {
    const std::string invalida = deUtf8(mensagensCompilacao::CONSTANTE_INVALIDA);
    const TipoRegistro* registro = comoTipoRegistro(tipoRegistro);
    const int64_t celulas = registro ? registro->quantidadePosicoes() : 0;
    // ListaConstantesRegistro ',' '(' CamposConstanteRegistro ')'
    // '(' CamposConstanteRegistro ')'
    const std::vector<Producao> producoes = auxiliar.desempilharListaEsquerda(
        {Producao::ListaConstantesRegistroMaisUm});
    std::vector<ExpressaoVO> registros;
    for (size_t k = 0; k < producoes.size(); ++k) {
        const std::vector<int32_t> aqui = deslocados(deslocamentos, celulas * static_cast<int64_t>(k));
        const int32_t campos = analisaCamposConstanteRegistro(aqui, tipoRegistro, codigoInicializacao);
        if (!registro || campos != static_cast<int32_t>(registro->campos().size())) auxiliar.erro(invalida);
        // It only counts the record, whose fields are stored already.
        ExpressaoVO marcador;
        marcador.tipo = tipoRegistro;
        marcador.setValor("REGISTRO");
        registros.push_back(marcador);
    }
    return registros;
}

int32_t AnalisadorSemantico::analisaCamposConstanteRegistro(const std::vector<int32_t>& deslocamentos, Tipo* tipo,
                                                            CodigoInicializacao& codigoInicializacao) {
    const std::string invalida = deUtf8(mensagensCompilacao::CONSTANTE_INVALIDA);
    const TipoRegistro* registro = comoTipoRegistro(tipo);
    // CamposConstanteRegistro ';' IDENT ':' ValorConstante or IDENT ':' ValorConstante.
    // Every field is written, in declaration order, under its own name.
    const std::vector<Producao> producoes = auxiliar.desempilharListaEsquerda(
        {Producao::CamposConstanteRegistroMaisUm});
    const std::vector<EntradaTabelaSimbolos*> campos =
        registro ? registro->campos() : std::vector<EntradaTabelaSimbolos*>{};
    for (size_t i = 0; i < producoes.size(); ++i) {
        if (!registro || i >= campos.size()) auxiliar.erro(invalida);
        const EntradaTabelaSimbolos* campo = campos[i];
        if (auxiliar.desempilharSimbolo()->nome != campo->nome) auxiliar.erro(invalida);
        avaliaConstante(deslocados(deslocamentos, campo->endereco), campo->tipo, codigoInicializacao);
    }
    return static_cast<int32_t>(producoes.size());
}

}  // namespace tabulix
