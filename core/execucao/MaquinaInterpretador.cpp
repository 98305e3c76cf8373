// Runs compiled programs for the compile driver.
#include "execucao/MaquinaInterpretador.h"

#include "execucao/InterpretadorInterativo.h"
#include "comum/PaginasCodigo.h"
#include "vm/EstadoExecucao.h"
#include "vm/Interpretador.h"
#include "vm/MensagensExecucao.h"

#include <exception>
#include <memory>

namespace tabulix {

ResultadoExecucao MaquinaInterpretador::executar(std::vector<int32_t> codigo, std::string caminho,
                                                 std::vector<std::string> parametros, bool usarConsoleIDE) {
    executou = true;
    execucao.consoleIDE.store(usarConsoleIDE);
    ResultadoExecucao resultado;
    try {
        Interpretador interpretador(std::move(codigo), std::move(caminho));
        interpretador.defineParametros(std::move(parametros));
        if (console) interpretador.defineConsole(*console);
        if (limiteMemoria) interpretador.defineLimiteMemoria(*limiteMemoria);
        interpretador.executa();
        resultado.erro = Interpretador::getErro();
        resultado.mensagem = Interpretador::getMensagemErro();
        resultado.linha = interpretador.getLinhaAtual();
        resultado.pc = interpretador.getPc();
    } catch (const std::exception& falha) {
        // The machine lets nothing escape its run; a failure here (building
        // the interpreter, say) must still never pass for a successful run.
        resultado.erro = true;
        resultado.mensagem = deUtf8(" => Erro de execução na linha 0...\n") + deUtf8(mensagens::FALHA_INTERNA) +
                             falha.what();
    }
    return resultado;
}

// A stepped run always follows the IDE's console conventions.
InterpretadorInterativo* MaquinaInterpretador::iniciarPassoAPasso(GeradorCodigoCompilado* gerador,
                                                                  TabelaSimbolos* tabela, std::string caminho,
                                                                  std::vector<std::string> parametros,
                                                                  ResultadoExecucao& resultado) {
    execucao.consoleIDE.store(true);
    auto interpretador = std::make_unique<InterpretadorInterativo>(gerador, tabela, std::move(caminho));
    interpretador->defineParametros(std::move(parametros));
    if (console) interpretador->defineConsole(*console);
    if (limiteMemoria) interpretador->defineLimiteMemoria(*limiteMemoria);
    interpretador->inicia();
    if (!Interpretador::getErro()) return interpretador.release();
    resultado.erro = true;
    resultado.mensagem = Interpretador::getMensagemErro();
    resultado.linha = interpretador->getLinhaAtual();
    resultado.pc = interpretador->getPc();
    return nullptr;
}

}  // namespace tabulix
