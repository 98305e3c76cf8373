// One whole run of a compiled program (see ExecucaoPrograma.h).
#include "vm/ExecucaoPrograma.h"

#include "comum/MolduraErroExecucao.h"
#include "comum/PaginasCodigo.h"
#include "vm/EstadoExecucao.h"
#include "vm/Interpretador.h"
#include "vm/MensagensExecucao.h"

#include <exception>

namespace tabulix {

DesfechoExecucao executarPrograma(ProgramaExecucao programa) {
    // Set before the interpreter is built, because a run's start resets every other flag of
    // execucao but leaves this one.
    execucao.consoleIDE.store(programa.consoleIDE);
    DesfechoExecucao desfecho;
    try {
        // Building the interpreter inside the try turns a failure there into an error outcome
        // rather than a success.
        Interpretador interpretador(std::move(programa.codigo), std::move(programa.caminho));
        interpretador.defineParametros(std::move(programa.parametros));
        interpretador.defineLinhasCodigo(std::move(programa.linhas));
        if (programa.console) interpretador.defineConsole(*programa.console);
        if (programa.graficos) interpretador.defineGraficos(*programa.graficos);
        if (programa.limiteMemoria) interpretador.defineLimiteMemoria(*programa.limiteMemoria);
        interpretador.executa();
        // The error and its message come from static getters over process-wide state, which
        // outlives the interpreter.
        desfecho.erro = Interpretador::getErro();
        desfecho.mensagem = Interpretador::getMensagemErro();
        desfecho.linha = interpretador.getLinhaAtual();
        desfecho.pc = interpretador.getPc();
    } catch (const std::exception& falha) {
        // Linha and pc keep their zero defaults on this path.
        desfecho.erro = true;
        // The message is the fixed internal-failure text, converted from UTF-8, followed by the
        // exception's own text.
        desfecho.mensagem = molduraErroExecucao(0, deUtf8(mensagens::FALHA_INTERNA) + falha.what());
    }
    return desfecho;
}

}  // namespace tabulix
