// break, continue, exit, halt, getDate, getTime, cursorOff, cursorOn,
// randomize, paramStr and keyPressed.
#include "AmbienteComandos.h"

namespace tabulix::teste {
namespace {

// Uses the shared environment unchanged. Each test asks for its own variables and settings.
class ComandosControle : public AmbienteComandos {};

// break, continue and exit emit a GOTO whose target is still 0, and they record where that target
// has to be patched later.
TEST_F(ComandosControle, DesviosPendentesGuardamAPosicaoDoOperando) {
    struct Caso {
        const char* nome;
        DesvioPendente desvio;
    };
    for (const Caso& caso : {Caso{"BREAK", DesvioPendente::Break}, Caso{"CONTINUE", DesvioPendente::Continue},
                             Caso{"EXIT", DesvioPendente::Exit}}) {
        SCOPED_TRACE(caso.nome);
        novaChamada();
        // DentroDeLaco::Sim compiles the use as if inside a loop. ValorEsperado::Nao uses it as a
        // statement.
        usar(caso.nome, {}, ValorEsperado::Nao, DentroDeLaco::Sim);
        EXPECT_EQ(codigoDaChamada(), montar("GOTO 0"));
        // The recorded address is enderecoInicio + 1, the operand of the GOTO emitted at the
        // call's start. That is the word to overwrite once the jump's destination is known.
        EXPECT_EQ(semantico.desviosPendentes(caso.desvio), std::vector<int32_t>{enderecoInicio + 1});
    }
}

// Outside a loop, break and continue are refused with an error on the call's line, while exit is
// accepted.
TEST_F(ComandosControle, BreakEContinueSoDentroDeLaco) {
    EXPECT_EQ(erroDe("BREAK", {}),
              erroNaLinha7(" => O comando break deve estar dentro de um while, repeat ou for!"));
    EXPECT_EQ(erroDe("CONTINUE", {}),
              erroNaLinha7(" => O comando continue deve estar dentro de um while, repeat ou for!"));
    // A refused break leaves nothing pending, so no jump is left waiting for a target.
    EXPECT_TRUE(semantico.desviosPendentes(DesvioPendente::Break).empty());
    // exit needs no loop.
    EXPECT_EQ(erroDe("EXIT", {}), "");
}

// halt takes either zero or one integer argument; its value, when given, is pushed before HALT.
// Two arguments fail the count check, and a char fails the type check.
TEST_F(ComandosControle, Halt) {
    usar("HALT", {});
    EXPECT_EQ(codigoDaChamada(), montar("HALT"));
    novaChamada();
    usar("HALT", {argumentoInteiro(3)});
    EXPECT_EQ(codigoDaChamada(), montar("CONST 3; HALT"));
    novaChamada();
    EXPECT_EQ(erroDe("HALT", {argumentoInteiro(1), argumentoInteiro(2)}),
              erroNaLinha7(" => Número incorreto de argumentos na chamada de 'halt'!"));
    novaChamada();
    EXPECT_EQ(erroDe("HALT", {argumentoChar('x')}),
              erroNaLinha7(" => O primeiro argumento da função 'halt' deve ter o tipo inteiro!"));
}

// paramStr yields a 256-cell string that is not constant, even for a constant index.
TEST_F(ComandosControle, ParamStr) {
    const ExpressaoVO resultado = usar("PARAMSTR", {argumentoInteiro(1)}, ValorEsperado::Sim);
    EXPECT_EQ(codigoDaChamada(), montar("CONST 1; PARAMSTR"));
    EXPECT_TRUE(resultado.ehString());
    EXPECT_EQ(resultado.getNumeroCelulas(), 256);
    EXPECT_FALSE(resultado.ehConstante());
    novaChamada();
    EXPECT_EQ(erroDe("PARAMSTR", {argumentoChar('a')}, ValorEsperado::Sim),
              erroNaLinha7(" => O argumento da função paramStr deve ter o tipo inteiro!"));
}

// The four word variables land at consecutive cells 3 to 6, so getTime pushes their four addresses
// in order. Putting a real in the fourth place of getDate is refused.
TEST_F(ComandosControle, GetDateEGetTime) {
    EntradaTabelaSimbolos* a = variavel("A", new TipoWord);
    EntradaTabelaSimbolos* m = variavel("M", new TipoWord);
    EntradaTabelaSimbolos* d = variavel("D", new TipoWord);
    EntradaTabelaSimbolos* s = variavel("S", new TipoWord);
    EntradaTabelaSimbolos* r = variavel("R", new TipoReal);
    usar("GETTIME", {argumentoVariavel(a), argumentoVariavel(m), argumentoVariavel(d), argumentoVariavel(s)});
    EXPECT_EQ(codigoDaChamada(), montar("VAR 0 3; VAR 0 4; VAR 0 5; VAR 0 6; GETTIME"));
    novaChamada();
    EXPECT_EQ(erroDe("GETDATE", {argumentoVariavel(a), argumentoVariavel(m), argumentoVariavel(d),
                                 argumentoVariavel(r)}),
              erroNaLinha7(" => Expressão inteira esperada!"));
}

// cursorOff and cursorOn share one instruction and differ only in its operand, 1 or 0. randomize
// emits nothing, and keyPressed leaves a boolean.
TEST_F(ComandosControle, CursorRandomizeEKeyPressed) {
    usar("CURSOROFF", {});
    EXPECT_EQ(codigoDaChamada(), montar("CURSOR_OFF 1"));
    novaChamada();
    usar("CURSORON", {});
    EXPECT_EQ(codigoDaChamada(), montar("CURSOR_OFF 0"));
    novaChamada();
    usar("RANDOMIZE", {});
    EXPECT_TRUE(codigoDaChamada().empty());
    novaChamada();
    const ExpressaoVO tecla = usar("KEYPRESSED", {}, ValorEsperado::Sim);
    EXPECT_EQ(codigoDaChamada(), montar("KEYPRESSED"));
    EXPECT_TRUE(tecla.ehBooleano());
}

}  // namespace
}  // namespace tabulix::teste
