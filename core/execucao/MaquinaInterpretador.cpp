// Runs compiled programs for the compile driver.
#include "execucao/MaquinaInterpretador.h"

#include "comum/PaginasCodigo.h"
#include "vm/ExecucaoPrograma.h"

namespace tabulix {

ResultadoExecucao MaquinaInterpretador::executar(std::vector<int32_t> codigo, std::string caminho,
                                                 std::vector<std::string> parametros, bool usarConsoleIDE) {
    executou = true;
    ProgramaExecucao programa;
    programa.codigo = std::move(codigo);
    programa.caminho = std::move(caminho);
    programa.parametros = std::move(parametros);
    programa.console = console;
    programa.limiteMemoria = limiteMemoria;
    programa.consoleIDE = usarConsoleIDE;
    DesfechoExecucao desfecho = executarPrograma(std::move(programa));
    return {desfecho.erro, std::move(desfecho.mensagem), desfecho.linha, desfecho.pc};
}

InterpretadorInterativo* MaquinaInterpretador::iniciarPassoAPasso(GeradorCodigoCompilado*, TabelaSimbolos*,
                                                                  std::string, std::vector<std::string>,
                                                                  ResultadoExecucao& resultado) {
    resultado.erro = true;
    resultado.mensagem = deUtf8(" => A execução passo a passo ainda não está disponível nesta versão!");
    return nullptr;
}

}  // namespace tabulix
