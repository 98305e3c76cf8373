// The semantic helper's work on user subprograms: declaring a subprogram from
// its heading (matching an implementation against its FORWARD or interface
// heading), parameter frame offsets, the end-of-compilation check for missing
// bodies, and the checks and code of calls.
#include "compiler/SemanticoHelper.h"

#include "compiler/AnalisadorSemantico.h"
#include "comum/Conversoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

#include <limits>

namespace tabulix {

namespace {

std::string nomeDoTipo(const Tipo* tipo) { return tipo ? tipo->nome() : std::string(); }

}  // namespace

EntradaTabelaSimbolos* SemanticoHelper::declararSubprograma(bool semCorpo, TipoSubprograma tipo) {
    const bool ehFuncao = tipo == TipoSubprograma::Funcao;
    EntradaTabelaSimbolos* nome = desempilharSimbolo();

    // A body for a heading of the same scope that still waits for it reuses
    // that heading's declaration; anything else is a new declaration (and a
    // second one in the same scope is refused there).
    EntradaTabelaSimbolos* existente = buscarDeclaracaoNivelAtual(nome);
    const bool implementaPendente = !semCorpo && existente && existente->pendente;
    EntradaTabelaSimbolos* entrada = implementaPendente ? existente : declararIdentificador(nome);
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
    const std::string retornoAnterior = funcaoAnterior ? nomeDoTipo(funcaoAnterior->getRetorno()) : std::string();
    Tipo* retorno = ehFuncao ? analisador->analisaIdentificadorTipo() : new TipoVazio;
    // A body whose kind differs from its heading's is refused like a
    // different result type: the calls compiled against the heading expect
    // (or do not expect) a result on the machine stack.
    if (implementaPendente && funcaoAnterior && nomeDoTipo(retorno) != retornoAnterior)
        erro(deUtf8(" => A declaração e a implementação da função ") + entrada->nome +
             deUtf8(" devem ter o mesmo tipo de retorno!"));
    entrada->tipo = new TipoFuncao(tipos, referencias, retorno);
    return entrada;
}

void SemanticoHelper::verificarParametrosImplementacao(EntradaTabelaSimbolos* entrada,
                                                       const std::vector<std::string>& nomes,
                                                       const std::vector<Tipo*>& tipos) {
    const std::string mensagemDiferentes = deUtf8(" => A declaração e a implementação da função ") + entrada->nome +
                                           deUtf8(" devem ter parâmetros iguais!");
    const std::vector<EntradaTabelaSimbolos*>& parametros = entrada->parametros;
    if (nomes.size() != parametros.size() || tipos.size() != parametros.size()) erro(mensagemDiferentes);
    for (size_t i = 0; i < parametros.size(); ++i)
        if (parametros[i]->nome != nomes[i] || nomeDoTipo(parametros[i]->tipo) != nomeDoTipo(tipos[i]))
            erro(mensagemDiferentes);
}

void SemanticoHelper::calcularDeslocamentosParametros(EntradaTabelaSimbolos* entrada) {
    int64_t total = 0;
    for (auto p = entrada->parametros.rbegin(); p != entrada->parametros.rend(); ++p) {
        EntradaTabelaSimbolos* parametro = *p;
        total -= parametro->porReferencia ? 1 : (parametro->tipo ? parametro->tipo->quantidadePosicoes() : 0);
        if (total < std::numeric_limits<int32_t>::min())
            erro(deUtf8(" => Os parâmetros do subprograma ") + entrada->nome +
                 deUtf8(" ocupam mais de 2147483647 posições de memória!"));
        parametro->endereco = static_cast<int32_t>(total);
    }
}

void SemanticoHelper::verificarImplementacoes() {
    for (const EntradaTabelaSimbolos* subprograma : subprogramasSemCorpo)
        if (subprograma->pendente)
            erro(deUtf8(" => Não foi encontrada a implementação da função ") + subprograma->nome + "!");
}

void SemanticoHelper::verificarChamadaSubprograma(EntradaTabelaSimbolos* entrada, TipoFuncao* tipo,
                                                  const std::vector<ExpressaoVO>& argumentos) {
    const int32_t quantidade = tipo ? tipo->quantidadeParametros() : 0;
    if (quantidade == 0) {
        if (!argumentos.empty())
            erro(deUtf8(" => O subprograma ") + entrada->nome + deUtf8(" não possui parâmetros!"));
        return;
    }
    if (static_cast<size_t>(quantidade) != argumentos.size())
        erro(deUtf8(" => Sao esperado(s) ") + inteiroParaTexto(quantidade) +
             deUtf8(" parâmetro(s) para o subprograma ") + entrada->nome + "!");
    for (int32_t i = 0; i < quantidade; ++i) {
        const ExpressaoVO& argumento = argumentos[static_cast<size_t>(i)];
        if (tipo->parametroPorReferencia(i) && !argumento.ehVariavel())
            erro(deUtf8(" => Apenas variáveis podem ser passadas por referência para um subprograma!"));
        if (!argumento.ehCompativel(tipo->tipoParametro(i)))
            erro(deUtf8(" => Passagem de parâmetros com tipos incompatíveis para o subprograma ") + entrada->nome +
                 "!");
    }
}

void SemanticoHelper::verificarChamadaSemArgumentos(EntradaTabelaSimbolos* entrada) {
    // The type's count also covers a procedural variable, whose entry lists
    // no parameters of its own.
    const TipoFuncao* tipo = comoTipoFuncao(entrada->tipo);
    const size_t quantidade = tipo ? static_cast<size_t>(tipo->quantidadeParametros()) : entrada->parametros.size();
    if (quantidade == 0) return;
    erro(deUtf8(" => Sao esperado(s) ") + inteiroParaTexto(static_cast<int32_t>(quantidade)) +
         deUtf8(" parâmetro(s) para o subprograma ") + entrada->nome + "!");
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
