// The semantic helper's work on user subprograms: declaring a subprogram from
// its heading (matching an implementation against its FORWARD or interface
// heading), parameter frame offsets, the end-of-compilation check for missing
// bodies, and the checks and code of calls.
#include "compiler/SemanticoHelper.h"

#include "compiler/MensagensCompilacao.h"
#include "compiler/AnalisadorSemantico.h"
#include "comum/Conversoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

#include <algorithm>
#include <limits>

namespace tabulix {

EntradaTabelaSimbolos* SemanticoHelper::declararSubprograma(bool semCorpo, TipoSubprograma tipo) {
    const bool ehFuncao = tipo == TipoSubprograma::Funcao;
    EntradaTabelaSimbolos* nome = desempilharSimbolo();
    const int32_t linhaNome = linhaAtual;

    // A body for a heading of the same scope that still waits for it reuses
    // that heading's declaration; anything else is a new declaration (and a
    // second one in the same scope is refused there).
    EntradaTabelaSimbolos* existente = buscarDeclaracaoNivelAtual(nome);
    const bool implementaPendente = !semCorpo && existente && existente->pendente;
    EntradaTabelaSimbolos* entrada = implementaPendente ? existente : declararIdentificador(nome);
    // A heading without a body keeps its line: a body that never comes is
    // reported there.
    if (semCorpo) entrada->linha = linhaNome;
    Tipo* tipoAnterior = entrada->tipo;

    entrada->funcao = ehFuncao;
    entrada->procedimento = !ehFuncao;
    abrirNivel(entrada);

    const std::vector<std::string> nomesAnteriores = entrada->nomesParametros();
    const std::vector<Tipo*> tiposAnteriores = entrada->tiposParametros();
    if (implementaPendente) entrada->parametros.clear();

    for (EntradaTabelaSimbolos* parametro : analisador->analisaParametrosFormais(false))
        entrada->parametros.push_back(parametro);
    if (implementaPendente) verificarParametrosImplementacao(entrada, nomesAnteriores, tiposAnteriores);
    calcularDeslocamentosParametros(entrada);

    std::vector<Tipo*> tipos;
    std::vector<bool> referencias;
    for (const EntradaTabelaSimbolos* parametro : entrada->parametros) {
        tipos.push_back(parametro->tipo);
        referencias.push_back(parametro->porReferencia);
    }

    const TipoFuncao* funcaoAnterior = comoTipoFuncao(tipoAnterior);
    Tipo* retorno = ehFuncao ? analisador->analisaIdentificadorTipo() : new TipoVazio;
    verificarTipoEncontrado(retorno);
    // A body whose kind differs from its heading's is refused like a
    // different result type: the calls compiled against the heading expect
    // (or do not expect) a result on the machine stack.
    if (implementaPendente && funcaoAnterior && !tiposIguais(retorno, funcaoAnterior->getRetorno()))
        erro(textoMensagem(mensagensCompilacao::RETORNO_DIFERENTE_IMPLEMENTACAO, {entrada->nome}));
    entrada->tipo = new TipoFuncao(tipos, referencias, retorno);
    return entrada;
}

void SemanticoHelper::verificarParametrosImplementacao(EntradaTabelaSimbolos* entrada,
                                                       const std::vector<std::string>& nomes,
                                                       const std::vector<Tipo*>& tipos) {
    const std::string mensagemDiferentes =
        textoMensagem(mensagensCompilacao::PARAMETROS_DIFERENTES_IMPLEMENTACAO, {entrada->nome});
    const std::vector<EntradaTabelaSimbolos*>& parametros = entrada->parametros;
    if (nomes.size() != parametros.size() || tipos.size() != parametros.size()) erro(mensagemDiferentes);
    for (size_t i = 0; i < parametros.size(); ++i)
        if (parametros[i]->nome != nomes[i] || !tiposIguais(parametros[i]->tipo, tipos[i]))
            erro(mensagemDiferentes);
}

void SemanticoHelper::calcularDeslocamentosParametros(EntradaTabelaSimbolos* entrada) {
    int64_t total = 0;
    for (auto p = entrada->parametros.rbegin(); p != entrada->parametros.rend(); ++p) {
        EntradaTabelaSimbolos* parametro = *p;
        total -= parametro->porReferencia ? 1 : (parametro->tipo ? parametro->tipo->quantidadePosicoes() : 0);
        if (total < std::numeric_limits<int32_t>::min())
            erro(textoMensagem(mensagensCompilacao::PARAMETROS_EXCEDEM_MEMORIA, {entrada->nome}));
        parametro->endereco = static_cast<int32_t>(total);
    }
}

void SemanticoHelper::verificarImplementacoes(std::initializer_list<const EntradaTabelaSimbolos*> donos) {
    const auto declaradoSob = [&](const EntradaTabelaSimbolos* subprograma) {
        if (donos.size() == 0) return true;
        for (const EntradaTabelaSimbolos* escopo = subprograma->escopo; escopo; escopo = escopo->escopo)
            if (std::find(donos.begin(), donos.end(), escopo) != donos.end()) return true;
        return false;
    };
    for (const EntradaTabelaSimbolos* subprograma : subprogramasSemCorpo) {
        if (!subprograma->pendente || !declaradoSob(subprograma)) continue;
        if (subprograma->linha > 0) linhaAtual = subprograma->linha;
        erro(textoMensagem(mensagensCompilacao::IMPLEMENTACAO_NAO_ENCONTRADA, {subprograma->nome}));
    }
}

void SemanticoHelper::verificarChamadaSubprograma(EntradaTabelaSimbolos* entrada, TipoFuncao* tipo,
                                                  const std::vector<ExpressaoVO>& argumentos) {
    const int32_t quantidade = tipo ? tipo->quantidadeParametros() : 0;
    if (quantidade == 0) {
        if (!argumentos.empty())
            erro(textoMensagem(mensagensCompilacao::SUBPROGRAMA_SEM_PARAMETROS, {entrada->nome}));
        return;
    }
    if (static_cast<size_t>(quantidade) != argumentos.size())
        erro(textoMensagem(mensagensCompilacao::QUANTIDADE_PARAMETROS, {inteiroParaTexto(quantidade), entrada->nome}));
    for (int32_t i = 0; i < quantidade; ++i) {
        const ExpressaoVO& argumento = argumentos[static_cast<size_t>(i)];
        if (tipo->parametroPorReferencia(i) && !argumento.ehVariavel())
            erro(deUtf8(mensagensCompilacao::REFERENCIA_SO_VARIAVEIS));
        Tipo* parametro = tipo->tipoParametro(i);
        const bool conjuntoPorReferencia = tipo->parametroPorReferencia(i) && ehTipoConjunto(parametro);
        if (!argumento.ehCompativel(parametro) ||
            (conjuntoPorReferencia && !mesmaFaixaConjunto(argumento.tipo, parametro)))
            erro(textoMensagem(mensagensCompilacao::PARAMETROS_INCOMPATIVEIS, {entrada->nome}));
    }
}

void SemanticoHelper::verificarChamadaSemArgumentos(EntradaTabelaSimbolos* entrada) {
    // The type's count also covers a procedural variable, whose entry lists
    // no parameters of its own.
    const TipoFuncao* tipo = comoTipoFuncao(entrada->tipo);
    const size_t quantidade = tipo ? static_cast<size_t>(tipo->quantidadeParametros()) : entrada->parametros.size();
    if (quantidade == 0) return;
    erro(textoMensagem(mensagensCompilacao::QUANTIDADE_PARAMETROS,
                       {inteiroParaTexto(static_cast<int32_t>(quantidade)), entrada->nome}));
}

void SemanticoHelper::emitirChamadaSubprograma(EntradaTabelaSimbolos* entrada, TipoFuncao* tipo) {
    if (entrada->funcao || entrada->procedimento) {
        registrarChamada(entrada, gerador->getEnderecoAtual());
        gerador->emitirComDoisOperandos(CodigoInstrucao::CALLFUNC, nivelDeclaracao(entrada), 0);
        return;
    }
    gerador->emitirComOperando(CodigoInstrucao::INS_CALLFUNC_PONTEIRO, tipo ? tipo->tamanhoParametros() : 0);
}

}  // namespace tabulix
