// The generic check of one use of a predefined name.
#include "builtins/VerificacaoChamadaPredefinida.h"
#include "builtins/MensagensPredefinidos.h"

#include "builtins/IdentificadorCommand.h"
#include "builtins/TabelaComandos.h"
#include "comum/Conversoes.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "compiler/MensagensCompilacao.h"
#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"
#include "compiler/TabelaSimbolos.h"

namespace tabulix {

namespace msg = mensagensPredefinidos;

namespace {

// The by-reference positions: each such argument keeps only the code that
// pushes its address, and must name a variable.
void verificarPassagemPorReferencia(ContextoComando* semantico, const IdentificadorCommand& comando,
                                    const std::string& nome, ArgumentosChamada& argumentos) {
    const std::vector<bool> porValor = comando.parametrosPorValor();
    for (size_t i = 0; i < argumentos.size() && i < porValor.size(); ++i) {
        if (porValor[i]) continue;
        ExpressaoVO& argumento = argumentos[i];
        argumento.fimCodigo = faixaEndereco(argumento).fim;
        if (!argumento.ehVariavel())
            semantico->erro(deUtf8(msg::POR_REFERENCIA_INICIO) + inteiroParaTexto(static_cast<int32_t>(i + 1)) +
                            deUtf8(msg::POR_REFERENCIA_MEIO) + nome + deUtf8(msg::POR_REFERENCIA_FIM));
        // A field of a function's result is read, never stored into: the
        // same refusal as for a var parameter of the program's own.
        if (argumento.parteDeResultado) semantico->erro(deUtf8(mensagensCompilacao::REFERENCIA_SO_VARIAVEIS));
    }
}

void verificarQuantidade(ContextoComando* semantico, const IdentificadorCommand& comando, bool constante,
                         const std::string& nome, size_t quantidade) {
    const int32_t esperado = constante ? 0 : comando.numeroParametros();
    const auto recebido = static_cast<int64_t>(quantidade);
    if (esperado < 0) {
        // Any number, but a command's own check may need a first argument
        // to look at.
        if (recebido < comando.minimoParametros())
            semantico->erro(deUtf8(msg::PREFIXO_NOME) + nome + deUtf8(msg::RECEBE_AO_MENOS_UMA));
        return;
    }
    if (esperado == recebido) return;
    const std::string prefixo = deUtf8(msg::PREFIXO_NOME) + nome;
    if (constante) semantico->erro(prefixo + deUtf8(msg::NAO_EH_FUNCAO));
    if (esperado == 1) semantico->erro(prefixo + deUtf8(msg::RECEBE_UMA));
    semantico->erro(prefixo + deUtf8(msg::RECEBE) + inteiroParaTexto(esperado) + deUtf8(msg::EXPRESSOES));
}

// Every argument's ':' formats against the command's limit, whatever its
// number of parameters: only write and writeln admit any number.
void verificarFormatos(ContextoComando* semantico, const IdentificadorCommand& comando,
                       const ArgumentosChamada& argumentos) {
    const int32_t limite = comando.formatoParametros();
    if (limite == QUALQUER_NUMERO_FORMATOS) return;
    for (const ExpressaoVO& argumento : argumentos)
        if (argumento.quantidadeFormatos > limite) semantico->erro(deUtf8(msg::FORMATO_NAO_ESPERADO));
}

// A type name has no value: its expression emits no code, and the command's
// instruction would read words nothing pushed.
void verificarValores(ContextoComando* semantico, const IdentificadorCommand& comando,
                      const ArgumentosChamada& argumentos) {
    if (comando.aceitaNomesTipo()) return;
    for (const ExpressaoVO& argumento : argumentos)
        if (argumento.ehNomeTipo())
            semantico->erro(
                textoMensagem(mensagensCompilacao::IDENTIFICADOR_INVALIDO_CONTEXTO, {argumento.simbolo->nome}));
}

void verificarUnidade(ContextoComando* semantico, const IdentificadorCommand& comando) {
    if (comando.unidade().empty() || semantico->ehEscopoVisivel(comando.unidade())) return;
    semantico->erro(deUtf8(msg::UNIDADE_NAO_USADA_INICIO) + comando.nome() + deUtf8(msg::UNIDADE_NAO_USADA_MEIO) +
                    comando.unidade() + deUtf8(msg::UNIDADE_NAO_USADA_FIM));
}

}  // namespace

ExpressaoVO verificarChamadaPredefinida(ContextoComando* semantico, EntradaTabelaSimbolos* simbolo,
                                        TemArgumentos temArgumentos, ValorEsperado valorEsperado,
                                        DentroDeLaco dentroDeLaco) {
    const int32_t enderecoInicio = semantico->getGeradorCodigo()->getEnderecoAtual();
    IdentificadorCommand* comando = buscarComando(simbolo->nome);
    if (!comando)
        semantico->erro(deUtf8(msg::USO_INCORRETO_INICIO) + simbolo->nome + deUtf8(msg::USO_INCORRETO_FIM));
    ArgumentosChamada argumentos;
    if (temArgumentos == TemArgumentos::Sim)
        argumentos = semantico->analisaArgumentos(
            simbolo, comando->aceitaNomesTipo() ? ArgumentosComoNomes::Sim : ArgumentosComoNomes::Nao,
            [comando](std::size_t posicao) { return comando->usoArgumento(posicao); });
    return compilarUsoPredefinido(semantico, *comando, simbolo, std::move(argumentos), valorEsperado, dentroDeLaco,
                                  enderecoInicio);
}

ExpressaoVO compilarUsoPredefinido(ContextoComando* semantico, IdentificadorCommand& comando,
                                   EntradaTabelaSimbolos* simbolo, ArgumentosChamada argumentos,
                                   ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, int32_t enderecoInicio) {
    // Messages of these checks name the upper-case name, as the symbol table holds it.
    const std::string& nome = simbolo->nome;
    verificarPassagemPorReferencia(semantico, comando, nome, argumentos);
    const bool constante = !comando.ehFuncao() && !comando.ehProcedimento();
    verificarQuantidade(semantico, comando, constante, nome, argumentos.size());
    verificarFormatos(semantico, comando, argumentos);
    verificarUnidade(semantico, comando);
    verificarValores(semantico, comando, argumentos);

    ExpressaoVO resultado;
    resultado.simbolo = simbolo;
    comando.geraCodigoArgumentos(semantico, argumentos, enderecoInicio);
    comando.verificaGeraCodigo(semantico, argumentos, valorEsperado, dentroDeLaco, &resultado, enderecoInicio);
    // A function used as a statement: nothing takes its value, so it is
    // dropped rather than left to pile up on the machine stack.
    if (valorEsperado == ValorEsperado::Nao) descartarValor(semantico, resultado.tipo);
    return resultado;
}

}  // namespace tabulix
