// Jumps inside copied code follow the copy; operands and text words that
// happen to equal a jump's code are left alone.
#include <gtest/gtest.h>

#include "compiler/GeradorCodigoCompilado.h"
#include "apoio/MontadorTeste.h"
#include "compiler/RelocacaoDesvios.h"

namespace tabulix {
namespace {

TEST(RelocacaoDesvios, SoOsDesviosParaDentroDoTrechoAcompanhamACopia) {
    MontadorTeste montador;
    // The stretch [2, 13): a DO to its own end, a GOTO out of it, a CONST
    // whose operand is GOTO's code and a string whose text word is DO's code.
    const std::vector<int32_t> trecho = montador.montar(
        "GOTO 0\n"
        "DO 13\n"
        "GOTO 0\n"
        "CONST 70\n"
        "STRING 1 44\n"
        "DO 2\n"
        "ENDPROG");
    GeradorCodigoCompilado gerador;
    gerador.emitirCodigo(trecho);
    gerador.emitirCodigo(std::vector<int32_t>(trecho.begin() + 2, trecho.begin() + 13));
    relocarDesvios(gerador, 14, 11, 2);

    const std::vector<int32_t> copia = montador.montar(
        "DO 25\n"
        "GOTO 0\n"
        "CONST 70\n"
        "STRING 1 44\n"
        "DO 14");
    const std::vector<int32_t> codigo = gerador.getCodigo();
    EXPECT_EQ(std::vector<int32_t>(codigo.begin() + 14, codigo.end()), copia);
    EXPECT_EQ(std::vector<int32_t>(codigo.begin(), codigo.begin() + 14), trecho);
}

}  // namespace
}  // namespace tabulix
