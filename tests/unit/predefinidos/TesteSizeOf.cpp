// sizeOf: 4 bytes per machine cell of the argument's type, always folded,
// and the argument is never evaluated.
#include "AmbienteComandos.h"

namespace tabulix::teste {
namespace {

class SizeOf : public AmbienteComandos {};

TEST_F(SizeOf, QuatroBytesPorCelula) {
    struct Caso {
        const char* descricao;
        Tipo* tipo;
        int32_t bytes;
    };
    // Each size is 4 bytes times the cells: integer 1 cell, real 2, string 256, string[10] 11,
    // text 255, and three reals 3 × 2 = 6 cells, so 24 bytes.
    const Caso casos[] = {
        {"integer", new TipoInteger, 4},      {"real", new TipoReal, 8},
        {"string", new TipoString, 1024},     {"string[10]", new TipoString(10), 44},
        {"text", new TipoText, 1020},         {"array[1..3] of real", new TipoArray(new TipoReal, 1, 3, nullptr), 24},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // Prefixing V to the description gives each case its own variable name.
        EntradaTabelaSimbolos* v = variavel(std::string("V") + caso.descricao, caso.tipo);
        novaChamada();
        const ExpressaoVO resultado = usar("SIZEOF", {argumentoVariavel(v)}, ValorEsperado::Sim);
        // The whole call folds to a single CONST, so the variable's load does not remain.
        EXPECT_EQ(codigoDaChamada(), montar("CONST " + std::to_string(caso.bytes)));
        EXPECT_TRUE(resultado.ehInteiro());
        EXPECT_EQ(resultado.getTextoValor(), std::to_string(caso.bytes));
    }
}

TEST_F(SizeOf, OArgumentoNaoEAvaliado) {
    // sizeOf(f()): the call of f is taken out with its record.
    EntradaTabelaSimbolos* f = tabela.obterEntrada("F");
    usar("SIZEOF", {argumentoChamada(f)}, ValorEsperado::Sim);
    EXPECT_EQ(codigoDaChamada(), montar("CONST 4"));
    // The record of f's call is removed along with its code, so no call position is left to patch.
    EXPECT_TRUE(semantico.getChamadas().empty());
}

TEST_F(SizeOf, ArgumentoSemTipoERecusado) {
    ExpressaoVO semTipo;
    // The expression covers an empty code range at the current address and has no type.
    semTipo.inicioCodigo = semTipo.fimCodigo = semTipo.ultimaInstrucao = gerador.getEnderecoAtual();
    EXPECT_EQ(erroDe("SIZEOF", {semTipo}, ValorEsperado::Sim),
              erroNaLinha7(" => O argumento da função sizeOf deve ter um tipo!"));
}

TEST_F(SizeOf, TipoMaiorQueOInteiro) {
    // 1000000000 integer cells of 4 bytes each make 4000000000 bytes, which is more than the int32
    // maximum of 2147483647.
    EntradaTabelaSimbolos* v = variavel("V", new TipoArray(new TipoInteger, 1, 1000000000, nullptr));
    EXPECT_EQ(erroDe("SIZEOF", {argumentoVariavel(v)}, ValorEsperado::Sim),
              erroNaLinha7(" => O tamanho do tipo " + v->tipo->nome() + " não cabe no resultado da função sizeOf!"));
}

}  // namespace
}  // namespace tabulix::teste
