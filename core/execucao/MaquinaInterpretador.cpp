// Runs compiled programs for the compile driver.
#include "execucao/MaquinaInterpretador.h"

#include "comum/PaginasCodigo.h"
#include "vm/EstadoExecucao.h"
#include "vm/Interpretador.h"
#include "vm/MensagensExecucao.h"

#include <exception>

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

InterpretadorInterativo* MaquinaInterpretador::iniciarPassoAPasso(GeradorCodigoCompilado*, TabelaSimbolos*,
                                                                  std::string, std::vector<std::string>,
                                                                  ResultadoExecucao& resultado) {
    resultado.erro = true;
    resultado.mensagem = deUtf8(" => A execução passo a passo ainda não está disponível nesta versão!");
    return nullptr;
}

}  // namespace tabulix
