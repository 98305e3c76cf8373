// The base of the predefined identifiers: the default placement of the
// arguments' code and the helpers the commands' messages share.
#include "builtins/IdentificadorCommand.h"
#include "builtins/MensagensPredefinidos.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"
#include "compiler/Tipo.h"

#include <algorithm>

namespace tabulix {

namespace msg = mensagensPredefinidos;

IdentificadorCommand::IdentificadorCommand(std::string nome, std::string unidade)
    : nomeRegistrado(std::move(nome)), nomeUnidade(std::move(unidade)) {}

void IdentificadorCommand::geraCodigoArgumentos(ContextoComando* semantico, ArgumentosChamada argumentos,
                                                int32_t enderecoInicio) {
    // Everything from the start of the use is lifted out with its calls and
    // appended again argument by argument: a by-reference argument, cut back
    // to its address code by the call check, leaves its value load behind.
    const TrechoCodigo trecho = semantico->retirarTrecho(enderecoInicio);
    // The argument ranges are absolute code addresses, but trecho starts at enderecoInicio, so
    // each range is shifted by it: for a use starting at 100 with an argument at [104, 110), the
    // piece [4, 10) of trecho is appended.
    emitirArgumentos(semantico, trecho, argumentos, enderecoInicio);
}

void IdentificadorCommand::emitirArgumentos(ContextoComando* semantico, const TrechoCodigo& trecho,
                                            const ArgumentosChamada& argumentos, int32_t enderecoInicio) const {
    // Only code inside some argument's range is appended again; any code of the use lying between
    // or after the argument ranges is not put back by this loop.
    for (const ExpressaoVO& argumento : argumentos) {
        const FaixaCodigo faixa = faixaValor(argumento);
        semantico->emitirTrecho(trecho, faixa.inicio - enderecoInicio, faixa.fim - enderecoInicio);
    }
}

UsoSelecao IdentificadorCommand::usoArgumento(std::size_t posicao) const {
    const std::vector<bool> porValor = parametrosPorValor();
    // A position maps to Gravacao only when the flags cover it and its flag is POR_REFERENCIA:
    // with flags {POR_VALOR, POR_REFERENCIA}, position 1 gives Gravacao, and position 2, past the
    // flags, gives Valor.
    return posicao < porValor.size() && !porValor[posicao] ? UsoSelecao::Gravacao : UsoSelecao::Valor;
}

std::string ordinalArgumento(int32_t posicao) {
    // Positions 1 to 6 index ORDINAIS from zero; 0, negatives and 7 upward fall through to the
    // decimal text.
    if (posicao >= 1 && posicao <= static_cast<int32_t>(msg::ORDINAIS.size()))
        return std::string(msg::ORDINAIS[static_cast<size_t>(posicao - 1)]);
    return inteiroParaTexto(posicao);
}

std::string mensagemTipoArgumento(int32_t posicao, const std::string& nome, std::string_view tipoEsperado) {
    // nome is joined without deUtf8, since the registered names are ASCII; only the UTF-8 literals
    // and tipoEsperado are converted.
    return deUtf8(msg::TIPO_ARGUMENTO_INICIO) + ordinalArgumento(posicao) + deUtf8(msg::TIPO_ARGUMENTO_MEIO) + nome +
           deUtf8(msg::TIPO_ARGUMENTO_TIPO) + deUtf8(tipoEsperado) + deUtf8(msg::TIPO_ARGUMENTO_FIM);
}

void descartarValor(ContextoComando* semantico, const Tipo* tipo) {
    if (!tipo || ehTipoVazio(tipo) || ehTipoConjunto(tipo)) return;
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    const int32_t celulas = tipo->quantidadePosicoes();
    // A string runs FIXPARSTR first with the same cell count, and then LIMPAPILHA drops celulas
    // cells; every other type gets the LIMPAPILHA alone.
    if (ehTipoString(tipo)) gerador->emitirComOperando(CodigoInstrucao::FIXPARSTR, celulas);
    gerador->emitirComOperando(CodigoInstrucao::LIMPAPILHA, celulas);
}

FaixaCodigo faixaValor(const ExpressaoVO& argumento) {
    // fim is raised to inicio when it lies below it, so a reversed range becomes empty: inicio 10
    // with fim 8 gives [10, 10).
    return {argumento.inicioCodigo, std::max(argumento.inicioCodigo, argumento.fimCodigo)};
}

FaixaCodigo faixaEndereco(const ExpressaoVO& argumento) {
    const FaixaCodigo valor = faixaValor(argumento);
    // ultimaInstrucao is clamped into the value range: for [10, 16), a last instruction at 14
    // gives [10, 14), one at 5 gives [10, 10), and one at 20 gives the whole [10, 16).
    return {valor.inicio, std::clamp(argumento.ultimaInstrucao, valor.inicio, valor.fim)};
}

void guardaEnderecoComprimento(ContextoComando* semantico, CanalComprimento canal) {
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    switch (canal) {
        case CanalComprimento::Pilha: gerador->emitirComOperando(CodigoInstrucao::CLONE, 1); break;
        case CanalComprimento::ArquivoTexto:
            // file, target -> file, target, file, target: the word two deep
            // copied on top, twice.
            for (int copia = 0; copia < 2; ++copia) {
                gerador->emitirComOperando(CodigoInstrucao::VAR_RET_FUNCAO, 2);
                gerador->emitirComOperando(CodigoInstrucao::VAL, 1);
            }
            break;
        // A typed file needs no copy here: the component read leaves the target's address behind,
        // and verificaComprimentoGravado removes the LIMPAPILHA that would drop it.
        case CanalComprimento::ArquivoTipado: break;
    }
}

void verificaComprimentoGravado(ContextoComando* semantico, const ExpressaoVO& alvo, CanalComprimento canal) {
    const TipoIntervalo* comprimento = comoTipoIntervalo(alvo.tipo);
    // Only a store into a string's length word whose type is an interval is checked; any other
    // target gets no code.
    if (!alvo.comprimentoCadeia || !comprimento) return;
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    if (canal == CanalComprimento::ArquivoTipado) {
        const int32_t ultima = gerador->getInicioUltimaInstrucao();
        // The truncation happens only when the last instruction emitted is LIMPAPILHA, so the
        // address it would have dropped stays for the check.
        if (gerador->getPalavra(ultima) == paraPalavra(CodigoInstrucao::LIMPAPILHA)) semantico->truncarCodigo(ultima);
    }
    gerador->emitirComDoisOperandos(CodigoInstrucao::INS_BETWEEN_INTERVALO, comprimento->limiteInferior(),
                                    comprimento->limiteSuperior());
    // The file's address that READARQ left beside the copy.
    if (canal == CanalComprimento::ArquivoTexto) gerador->emitirComOperando(CodigoInstrucao::LIMPAPILHA, 1);
}

}  // namespace tabulix
