// The machine the compile driver runs programs on: an Interpretador over a
// copy of the compiled code, on the caller's thread, with the console that
// the front end (kvync, the IDE, a test) hands it; for step-by-step
// execution, a started InterpretadorInterativo over the same console.
#pragma once

#include "compiler/ServicosMaquina.h"

#include <cstdint>
#include <optional>

namespace tabulix {

class Console;
class GraficosMaquina;

class MaquinaInterpretador final : public MaquinaExecucao {
public:
    // `console` may be null: the program then runs without a console (its
    // output is dropped and a read ends the run). Not owned.
    explicit MaquinaInterpretador(Console* console) : console(console) {}

    void defineLimiteMemoria(uint32_t mebibytes) { limiteMemoria = mebibytes; }
    // The graphics of the runs; null: none (initGraph fails). Not owned; it
    // must outlive the runs and every stepped interpreter started here.
    void defineGraficos(GraficosMaquina* novosGraficos) { graficos = novosGraficos; }
    // A program was handed to the machine since it was built: after a failed
    // compilarExecutar, this tells a run-time error from a compile error.
    bool executouPrograma() const { return executou; }

    ResultadoExecucao executar(std::vector<int32_t> codigo, LinhasCodigo linhas, std::string caminho,
                               std::vector<std::string> parametros, bool usarConsoleIDE) override;

    InterpretadorInterativo* iniciarPassoAPasso(GeradorCodigoCompilado* gerador, TabelaSimbolos* tabela,
                                                std::string caminho, std::vector<std::string> parametros,
                                                ResultadoExecucao& resultado) override;

private:
    Console* console;
    GraficosMaquina* graficos = nullptr;
    std::optional<uint32_t> limiteMemoria;
    bool executou = false;
};

}  // namespace tabulix
