// The generic integer commands, the refused names and the predefined constants.
#include "AmbienteComandos.h"

#include "builtins/TabelaComandos.h"

namespace tabulix::teste {
namespace {

// The graph commands are only found when their unit is visible.
class ComandosGenericos : public AmbienteComandos {
protected:
    // Making the GRAPH entry a visible owner lets GETPIXEL, ELLIPSE and SETCOLOR resolve without a
    // uses clause.
    ComandosGenericos() { semantico.adicionarDonoVisivel(tabela.obterEntrada("GRAPH")); }
};

// The message names the argument's position as an ordinal and the command's registered spelling,
// for example 'getPixel', not the upper-case name it was looked up by.
TEST_F(ComandosGenericos, ArgumentoNaoInteiroNomeiaAPosicaoEONomeRegistrado) {
    using A = ArgumentosChamada;
    struct Caso {
        const char* nome;
        std::function<ArgumentosChamada()> argumentos;
        const char* mensagem;
    };
    const std::vector<Caso> casos = {
        {"GOTOXY", [&] { return A{argumentoReal(1.5), argumentoInteiro(2)}; },
         " => O primeiro argumento da função 'gotoxy' deve ter o tipo inteiro!"},
        {"GETPIXEL", [&] { return A{argumentoInteiro(1), argumentoChar('a')}; },
         " => O segundo argumento da função 'getPixel' deve ter o tipo inteiro!"},
        {"ELLIPSE",
         [&] {
             // Only the sixth argument is wrong, so the ordinal in the message must come from the
             // argument's position.
             return A{argumentoInteiro(1), argumentoInteiro(2), argumentoInteiro(3),
                      argumentoInteiro(4), argumentoInteiro(5), argumentoReal(6)};
         },
         " => O sexto argumento da função 'ellipse' deve ter o tipo inteiro!"},
        {"SETCOLOR", [&] { return A{argumentoChar('r')}; },
         " => O primeiro argumento da função 'setColor' deve ter o tipo inteiro!"},
    };
    // Every case expects its error on the call's line.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        novaChamada();
        EXPECT_EQ(erroDe(caso.nome, caso.argumentos()), erroNaLinha7(caso.mensagem));
    }
}

// A longint and a word are both accepted as integer arguments, and each one is loaded with VAL 1.
TEST_F(ComandosGenericos, InteirosDeQualquerTamanhoSaoAceitos) {
    EntradaTabelaSimbolos* l = variavel("L", new TipoLongInt);
    EntradaTabelaSimbolos* w = variavel("W", new TipoWord);
    usar("GOTOXY", {argumentoVariavel(l), argumentoVariavel(w)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; VAL 1; VAR 0 4; VAL 1; GOTOXY"));
}

TEST_F(ComandosGenericos, FuncaoDeInteirosTemResultadoInteiroSemValor) {
    // Even with a constant argument the result is not folded.
    const ExpressaoVO resultado = usar("RANDOM", {argumentoInteiro(10)}, ValorEsperado::Sim);
    EXPECT_EQ(codigoDaChamada(), montar("CONST 10; RANDOM"));
    EXPECT_TRUE(resultado.ehInteiro());
    EXPECT_FALSE(resultado.ehConstante());
    // The result stays linked to the command's own symbol-table entry.
    EXPECT_EQ(resultado.simbolo, tabela.obterEntrada("RANDOM"));
}

// restoreCrtMode emits nothing. setGraphBufSize evaluates its argument and then drops that one
// cell with LIMPAPILHA 1.
TEST_F(ComandosGenericos, ProcedimentosQueNadaFazem) {
    usar("RESTORECRTMODE", {});
    EXPECT_TRUE(codigoDaChamada().empty());
    novaChamada();
    usar("SETGRAPHBUFSIZE", {argumentoInteiro(4096)});
    EXPECT_EQ(codigoDaChamada(), montar("CONST 4096; LIMPAPILHA 1"));
}

// Used as a statement, a function's result is popped by its size: 1 cell for RANDOM, and 256 for
// PARAMSTR after FIXPARSTR 256. SIZEOF emits only its folded CONST before the drop.
TEST_F(ComandosGenericos, FuncaoUsadaComoComandoDescartaOValor) {
    usar("RANDOM", {argumentoInteiro(10)});
    EXPECT_EQ(codigoDaChamada(), montar("CONST 10; RANDOM; LIMPAPILHA 1"));
    novaChamada();
    usar("PARAMSTR", {argumentoInteiro(1)});
    EXPECT_EQ(codigoDaChamada(), montar("CONST 1; PARAMSTR; FIXPARSTR 256; LIMPAPILHA 256"));
    novaChamada();
    usar("SIZEOF", {argumentoInteiro(1)});
    EXPECT_EQ(codigoDaChamada(), montar("CONST 4; LIMPAPILHA 1"));
}

// Each predefined constant emits a single constant instruction and has its type's name and its
// folded text.
TEST_F(ComandosGenericos, Constantes) {
    struct Caso {
        const char* nome;
        const char* codigo;
        const char* tipo;
        std::string valor;
    };
    // CLIPON and CLIPOFF are booleans whose folded texts are 1 and 0. PI's text is left empty, so
    // it is checked by value below instead.
    const Caso casos[] = {
        {"MAXLONGINT", "CONST 2147483647", "integer", "2147483647"},
        {"MAXINT", "CONST 32767", "integer", "32767"},
        {"BLINK", "CONST 128", "integer", "128"},
        {"CENTERTEXT", "CONST 1", "integer", "1"},
        {"CLIPON", "CONST 1", "boolean", "1"},
        {"CLIPOFF", "CONST 0", "boolean", "0"},
        // pi is the double with the bits 400921FB54442D11.
        {"PI", "REALCONST 1413754129 1074340347", "real", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        novaChamada();
        const ExpressaoVO resultado = usar(caso.nome, {}, ValorEsperado::Sim);
        EXPECT_EQ(codigoDaChamada(), montar(caso.codigo));
        ASSERT_NE(resultado.tipo, nullptr);
        EXPECT_EQ(resultado.tipo->nome(), caso.tipo);
        EXPECT_TRUE(resultado.ehConstante());
        // An empty expected text skips the comparison, which here applies only to PI.
        if (!caso.valor.empty()) {
            EXPECT_EQ(resultado.getTextoValor(), caso.valor);
        }
    }
    novaChamada();
    // A fresh call is needed because the loop left the last case's code in the generator. The real
    // value is compared exactly, with no tolerance.
    EXPECT_EQ(usar("PI", {}, ValorEsperado::Sim).getValorReal(), 3.14159265358979);
}

}  // namespace
}  // namespace tabulix::teste
