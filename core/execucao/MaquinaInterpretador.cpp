// Runs compiled programs for the compile driver.
#include "execucao/MaquinaInterpretador.h"

#include "execucao/InterpretadorInterativo.h"
#include "comum/PaginasCodigo.h"
#include "vm/EstadoExecucao.h"
#include "vm/ExecucaoPrograma.h"
#include "vm/Interpretador.h"

#include <memory>

namespace tabulix {

// Packs the arguments and the machine's console, graphics and memory limit into one
// ProgramaExecucao, runs it through executarPrograma, and copies the outcome's error flag,
// message, line and pc into the result.
ResultadoExecucao MaquinaInterpretador::executar(std::vector<int32_t> codigo, LinhasCodigo linhas, std::string caminho,
                                                 std::vector<std::string> parametros, bool usarConsoleIDE) {
    // Set before the run starts, so executouPrograma reports true even when the run itself ends in
    // an error.
    executou = true;
    ProgramaExecucao programa;
    programa.codigo = std::move(codigo);
    programa.linhas = std::move(linhas);
    programa.caminho = std::move(caminho);
    programa.parametros = std::move(parametros);
    programa.console = console;
    programa.graficos = graficos;
    programa.limiteMemoria = limiteMemoria;
    programa.consoleIDE = usarConsoleIDE;
    DesfechoExecucao desfecho = executarPrograma(std::move(programa));
    return {desfecho.erro, std::move(desfecho.mensagem), desfecho.linha, desfecho.pc};
}

// A stepped run always follows the IDE's console conventions.
InterpretadorInterativo* MaquinaInterpretador::iniciarPassoAPasso(GeradorCodigoCompilado* gerador,
                                                                  TabelaSimbolos* tabela, std::string caminho,
                                                                  std::vector<std::string> parametros,
                                                                  ResultadoExecucao& resultado) {
    execucao.consoleIDE.store(true);
    auto interpretador = std::make_unique<InterpretadorInterativo>(gerador, tabela, std::move(caminho));
    interpretador->defineParametros(std::move(parametros));
    // Only the settings the machine holds are passed on: a null console or graphics, or an unset
    // limit, leaves the interpreter as it was built.
    if (console) interpretador->defineConsole(*console);
    if (graficos) interpretador->defineGraficos(*graficos);
    if (limiteMemoria) interpretador->defineLimiteMemoria(*limiteMemoria);
    interpretador->inicia();
    // On success the caller takes ownership of the started interpreter. On failure its line and pc
    // are read into the result first, and the unique_ptr then destroys it on return.
    if (!Interpretador::getErro()) return interpretador.release();
    resultado.erro = true;
    resultado.mensagem = Interpretador::getMensagemErro();
    resultado.linha = interpretador->getLinhaAtual();
    resultado.pc = interpretador->getPc();
    return nullptr;
}

}  // namespace tabulix
