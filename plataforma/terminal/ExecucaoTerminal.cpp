// Running a program in this process's terminal (see ExecucaoTerminal.h).
#include "terminal/ExecucaoTerminal.h"

#include "comum/PaginasCodigo.h"
#include "terminal/FrentePadrao.h"
#include "vm/console/Console.h"

#include <memory>

namespace tabulix {

FimExecucao executarNoConsolePadrao(const std::function<FimExecucao(Console&)>& executar) {
    std::unique_ptr<FrenteConsole> frente = criarFrenteConsolePadrao();
    Console console(*frente);
    const FimExecucao fim = executar(console);
    if (fim == FimExecucao::ErroExecucao) console.comecarLinha();
    return fim;
}

void imprimirMensagemSistema(std::FILE* destino, const std::string& mensagem1252) {
    const std::string texto = cp1252ParaUtf8(mensagem1252);
    std::fwrite(texto.data(), 1, texto.size(), destino);
    std::fputc('\n', destino);
}

}  // namespace tabulix
