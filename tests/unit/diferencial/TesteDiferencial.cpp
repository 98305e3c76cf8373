// The differential test: generated programs (GeradorProgramas.h) compiled and
// run on the machine must print what the generator computed for them, a few
// hundred of them unless TABULIX_PROGRAMAS_GERADOS asks for more.
#include "GeradorProgramas.h"
#include "apoio/ProgramasGerados.h"

#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "execucao/MaquinaInterpretador.h"
#include "vm/console/Console.h"
#include "vm/console/FrenteMemoria.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tabulix::teste {
namespace {

constexpr uint32_t kProgramasPadrao = 300;

// What the program wrote, with line ends as LF.
std::string executar(const std::string& fonte, std::string& mensagem) {
    FrenteMemoria frente;
    {
        Console console(frente);
        MaquinaInterpretador maquina(&console);
        Compilador compilador(&comandosPredefinidos(), &maquina);
        compilador.compilarExecutar(fonte, "gerado.pas", false);
        mensagem = compilador.possuiErro() ? compilador.getMensagem() : std::string();
        compilador.limpar();
    }
    std::string saida;
    for (char c : frente.textoSaida())
        if (c != '\r') saida += c;
    return saida;
}

TEST(Diferencial, ProgramasGeradosEscrevemOQueOGeradorCalculou) {
    const uint32_t programas = quantidadeProgramasGerados(kProgramasPadrao);
    std::string divergentes;
    for (uint32_t semente = 1; semente <= programas; ++semente) {
        const ProgramaGerado programa = gerarPrograma(semente);
        std::string mensagem;
        const std::string saida = executar(programa.fonte, mensagem);
        if (mensagem.empty() && saida == programa.saidaEsperada) continue;
        // The first divergence is shown whole; the others by their seeds.
        if (divergentes.empty()) {
            EXPECT_EQ(mensagem, "") << "semente " << semente << "\n" << programa.fonte;
            EXPECT_EQ(saida, programa.saidaEsperada) << "semente " << semente << "\n" << programa.fonte;
        }
        divergentes += " " + std::to_string(semente);
    }
    EXPECT_EQ(divergentes, "") << "sementes divergentes:" << divergentes;
    std::printf("%u programas gerados compilados e executados\n", programas);
}

// The same seed gives the same program: a failure can be replayed.
TEST(Diferencial, AMesmaSementeDaOMesmoPrograma) {
    EXPECT_EQ(gerarPrograma(7).fonte, gerarPrograma(7).fonte);
    EXPECT_NE(gerarPrograma(7).fonte, gerarPrograma(8).fonte);
}

}  // namespace
}  // namespace tabulix::teste
