// The machine's side of the control and system commands: PARAMCOUNT,
// PARAMSTR, GETDATE, GETTIME, CURSOR_OFF and KEYPRESSED.
#include "unit/vm/MaquinaTeste.h"

#include "vm/RelogioMaquina.h"
#include "vm/console/Console.h"
#include "vm/console/FrenteMemoria.h"

#include <vector>

namespace tabulix::teste {
namespace {

// Monday, 3 March 2025, 14:05:09.
class RelogioFixo final : public RelogioMaquina {
public:
    // The seven fields run year, month, day, day of week, hour, minute and second, so Monday comes
    // out as the 1 that GetDateEGetTime expects in the fourth global.
    DataHoraLocal agora() override { return {2025, 3, 3, 1, 14, 5, 9}; }
};

TEST(InstrucoesSistema, ParamCountEParamStr) {
    MaquinaTeste maquina;
    // PARAMCOUNT goes into global 0, then PARAMSTR pushes the strings for indices 0, 2, 3 and -1;
    // with two parameters, 3 and -1 are out of range and give empty strings.
    maquina.prepara(programa(1, "VAR 0 3\nPARAMCOUNT\nASSIGN 1\nCONST 0\nPARAMSTR\nCONST 2\nPARAMSTR\n"
                                "CONST 3\nPARAMSTR\nCONST -1\nPARAMSTR"));
    // The parameters are set after prepara and before executa, so the run sees them.
    maquina->defineParametros({"um", "José"});
    maquina->executa();
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    // Two parameters are counted; the program path returned for index 0 is not among them.
    EXPECT_EQ(maquina.global(0), 2);
    // Pops come in reverse order of the pushes: first -1, then 3, then 2, and last 0.
    EXPECT_EQ(maquina->desempilhaString(), "");
    EXPECT_EQ(maquina->desempilhaString(), "");
    // Parameters arrive in UTF-8 and become program text in code page 850.
    EXPECT_EQ(maquina->desempilhaString(), "Jos\x82");
    EXPECT_EQ(maquina->desempilhaString(), "/tmp/programa.pas");
}

TEST(InstrucoesSistema, GetDateEGetTime) {
    MaquinaTeste maquina;
    RelogioFixo relogio;
    // GETDATE takes the addresses of globals 0 to 3 (cells 3 to 6) and GETTIME those of globals 4
    // to 7 (cells 7 to 10).
    maquina.prepara(programa(8, "VAR 0 3\nVAR 0 4\nVAR 0 5\nVAR 0 6\nGETDATE\n"
                                "VAR 0 7\nVAR 0 8\nVAR 0 9\nVAR 0 10\nGETTIME"));
    // A fixed clock makes the stored values independent of when the test runs.
    maquina->defineRelogio(relogio);
    maquina->executa();
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    // The clock gives seven values, so the last GETTIME variable receives 0.
    const std::vector<int32_t> esperado = {2025, 3, 3, 1, 14, 5, 9, 0};
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(maquina.global(i), esperado[static_cast<size_t>(i)]) << i;
}

TEST(InstrucoesSistema, CursorEKeyPressed) {
    struct Caso {
        const char* corpo;
        bool cursorVisivel;
    };
    // The second case checks that a later CURSOR_OFF 0 makes the cursor visible again after
    // CURSOR_OFF 1.
    for (const Caso& caso : {Caso{"CURSOR_OFF 1", false}, Caso{"CURSOR_OFF 1\nCURSOR_OFF 0", true}}) {
        FrenteMemoria frente;
        Console console(frente);
        MaquinaTeste maquina;
        maquina.prepara(programa(0, caso.corpo));
        maquina->defineConsole(console);
        maquina->executa();
        ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
        EXPECT_EQ(console.getTela().cursorVisivel(), caso.cursorVisivel) << caso.corpo;
    }
    for (const bool teclaEsperando : {false, true}) {
        FrenteMemoria frente;
        Console console(frente);
        MaquinaTeste maquina;
        // The key is typed into the memory front before the run, so KEYPRESSED finds it waiting
        // and stores 1; with no key it stores 0.
        if (teclaEsperando) frente.digitar("a");
        maquina.prepara(programa(1, "VAR 0 3\nKEYPRESSED\nASSIGN 1"));
        maquina->defineConsole(console);
        maquina->executa();
        ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
        EXPECT_EQ(maquina.global(0), teclaEsperando ? 1 : 0);
    }
}

}  // namespace
}  // namespace tabulix::teste
