// The numeric, ordinal, pointer and counter commands: the instructions each
// use emits after its arguments, the values constant calls fold to, and every
// compile error they report, with its line.
#include "AmbienteComandos.h"

#include "comum/LeituraNumeros.h"
#include "unit/semantico/CompilacaoTeste.h"

#include <cmath>

namespace tabulix::teste {
namespace {

// Fixture for the numeric commands, adding real constants and a three-constant enumeration to
// AmbienteComandos.
class ComandosNumericos : public AmbienteComandos {
protected:
    // A real constant argument, with its value text as the walker folds it.
    ExpressaoVO constanteReal(double valor) {
        // Starts from argumentoReal, then sets the numeric value and its exact text, so the
        // argument carries its value both as a number and as text.
        ExpressaoVO argumento = argumentoReal(valor);
        argumento.setValorReal(valor);
        argumento.valor = textoRealExato(valor);  // a literal -0.0 keeps its sign
        return argumento;
    }
    // An enumeration of three constants: (vermelho, verde, azul).
    Tipo* enumeracao() {
        // obterEntrada gives the constants in order, so VERMELHO, VERDE and AZUL hold ordinals 0
        // to 2, the bounds seen in BETWEENENUM 0 2. Each call returns a new enumeration type.
        std::vector<EntradaTabelaSimbolos*> constantes;
        for (const char* nome : {"VERMELHO", "VERDE", "AZUL"}) constantes.push_back(tabela.obterEntrada(nome));
        return new TipoEnumerado(tabela.obterEntrada("COR"), constantes);
    }
};

// A function on a variable: the variable's code, then the instruction.
TEST_F(ComandosNumericos, InstrucaoDepoisDoArgumento) {
    // Variables land at I 3, X 4 (a real takes two cells), C 6 and E 7, the addresses in the
    // expected code.
    EntradaTabelaSimbolos* i = variavel("I", new TipoInteger);
    EntradaTabelaSimbolos* x = variavel("X", new TipoReal);
    EntradaTabelaSimbolos* c = variavel("C", new TipoChar);
    EntradaTabelaSimbolos* e = variavel("E", enumeracao());
    // VAL carries the cell count, 1 for integer and 2 for real, and functions such as ABS, SIN and
    // ROUND repeat it; CHR, ORD and TRUNC of an integer emit nothing after the load and only
    // change the result class.
    const struct {
        const char* nome;
        EntradaTabelaSimbolos* argumento;
        const char* codigo;
        ClasseValor resultado;
    } casos[] = {
        {"ABS", i, "VAR 0 3; VAL 1; ABS 1", ClasseValor::Inteiro},
        {"ABS", x, "VAR 0 4; VAL 2; ABS 2", ClasseValor::Real},
        {"ARCTAN", i, "VAR 0 3; VAL 1; ARCTAN 1", ClasseValor::Real},
        {"COS", x, "VAR 0 4; VAL 2; COS 2", ClasseValor::Real},
        {"EXP", x, "VAR 0 4; VAL 2; EXP 2", ClasseValor::Real},
        {"FRAC", i, "VAR 0 3; VAL 1; FRAC 1", ClasseValor::Real},
        {"INT", x, "VAR 0 4; VAL 2; INT 2", ClasseValor::Inteiro},
        {"LN", x, "VAR 0 4; VAL 2; LN 2", ClasseValor::Real},
        {"ROUND", x, "VAR 0 4; VAL 2; ROUND 2", ClasseValor::Inteiro},
        {"ROUND", i, "VAR 0 3; VAL 1; ROUND 1", ClasseValor::Inteiro},
        {"SIN", i, "VAR 0 3; VAL 1; SIN 1", ClasseValor::Real},
        {"SQR", i, "VAR 0 3; VAL 1; SQR 1", ClasseValor::Inteiro},
        {"SQR", x, "VAR 0 4; VAL 2; SQR 2", ClasseValor::Real},
        {"SQRT", x, "VAR 0 4; VAL 2; SQRT 2", ClasseValor::Real},
        {"TRUNC", x, "VAR 0 4; VAL 2; TRUNC", ClasseValor::Inteiro},
        // An integer is its own truncation.
        {"TRUNC", i, "VAR 0 3; VAL 1", ClasseValor::Inteiro},
        {"ODD", i, "VAR 0 3; VAL 1; ODD", ClasseValor::Booleano},
        {"CHR", i, "VAR 0 3; VAL 1", ClasseValor::Char},
        {"ORD", c, "VAR 0 6; VAL 1", ClasseValor::Inteiro},
        {"ORD", e, "VAR 0 7; VAL 1", ClasseValor::Inteiro},
        {"PRED", i, "VAR 0 3; VAL 1; PRED", ClasseValor::Inteiro},
        {"SUCC", c, "VAR 0 6; VAL 1; SUCC", ClasseValor::Char},
        // An enumeration is checked to stay one of its values.
        {"SUCC", e, "VAR 0 7; VAL 1; SUCC; BETWEENENUM 0 2", ClasseValor::Enumerado},
        {"PRED", e, "VAR 0 7; VAL 1; PRED; BETWEENENUM 0 2", ClasseValor::Enumerado},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.nome) + " de " + caso.argumento->nome);
        novaChamada();
        // A variable argument is not folded, so each result here must be non-constant.
        const ExpressaoVO resultado = usar(caso.nome, {argumentoVariavel(caso.argumento)}, ValorEsperado::Sim);
        EXPECT_EQ(codigoDaChamada(), montar(caso.codigo));
        EXPECT_EQ(resultado.classe(), caso.resultado);
        EXPECT_FALSE(resultado.ehConstante());
    }
}

// A constant argument folds to the value the machine computes for the same
// call on a variable.
TEST_F(ComandosNumericos, ConstantesDobramNoValorDaMaquina) {
    // The real flag picks constanteReal or argumentoInteiro. Results follow 32-bit machine rules:
    // abs(-2147483648) stays negative, sqr(46341) wraps from 2147488281 to -2147479015, halves
    // round up so round(-2.5) is -2 and round(-2.6) is -3, and int(16777217) gives 16777216
    // because 2^24 + 1 has no single-precision form.
    const struct {
        const char* nome;
        bool real;
        double argumento;
        double valor;
    } casos[] = {
        {"ABS", false, -5, 5},
        {"ABS", false, -2147483648.0, -2147483648.0},
        {"ABS", true, -2.5, 2.5},
        {"SIN", false, 1, std::sin(1.0)},
        {"EXP", false, 1, std::exp(1.0)},
        {"ARCTAN", false, 1, std::atan(1.0)},
        {"SQRT", false, 2, std::sqrt(2.0)},
        {"SQRT", false, 0, 0.0},
        {"COS", true, 0.5, std::cos(0.5)},
        {"LN", true, 10, std::log(10.0)},
        {"FRAC", false, 7, 0.0},
        {"FRAC", true, 7.25, 0.25},
        {"FRAC", true, -2.25, -0.25},
        {"INT", true, 3.7, 3},
        {"INT", true, -3.7, -3},
        {"INT", false, 5, 5},
        {"INT", false, 2147483647, 2147483647},
        // int goes through single precision, as the machine's does.
        {"INT", true, 16777217.0, 16777216},
        {"ROUND", true, 2.5, 3},
        {"ROUND", true, -2.5, -2},
        {"ROUND", true, -2.6, -3},
        {"TRUNC", true, -3.7, -3},
        {"TRUNC", true, 2147483647.5, 2147483647},
        {"SQR", false, 46341, static_cast<int32_t>(46341u * 46341u)},
        {"SQR", true, 1.5, 2.25},
        {"ODD", false, -3, 1},
        {"ODD", false, 4, 0},
        {"PRED", false, 10, 9},
        {"SUCC", false, 9, 10},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.nome) + " de " + std::to_string(caso.argumento));
        novaChamada();
        const ExpressaoVO argumento = caso.real ? constanteReal(caso.argumento)
                                                : argumentoInteiro(static_cast<int32_t>(caso.argumento));
        const ExpressaoVO resultado = usar(caso.nome, {argumento}, ValorEsperado::Sim);
        ASSERT_TRUE(resultado.ehConstante());
        // The comparison is exact, so the folded text must read back to the same double the std::
        // function returns.
        EXPECT_EQ(textoParaReal(resultado.getTextoValor()), caso.valor);
    }
}

// -0.0 must fold to +0.0 in each of these functions; EXPECT_EQ cannot tell the two zeros apart,
// hence the signbit check.
TEST_F(ComandosNumericos, ZerosDobradosNaoTemSinal) {
    for (const char* nome : {"ABS", "SIN", "SQRT", "FRAC"}) {
        SCOPED_TRACE(nome);
        novaChamada();
        const ExpressaoVO resultado = usar(nome, {constanteReal(-0.0)}, ValorEsperado::Sim);
        ASSERT_TRUE(resultado.ehConstante());
        EXPECT_EQ(textoParaReal(resultado.getTextoValor()), 0.0);
        EXPECT_FALSE(std::signbit(textoParaReal(resultado.getTextoValor())));
    }
}

// What is not a number the machine can hold is left to the run: ln of a
// negative number, an exponential too large, pred of the first constant of
// an enumeration (the machine's range check stops the run).
TEST_F(ComandosNumericos, ValoresSemConstanteFicamParaAExecucao) {
    const struct {
        const char* nome;
        double argumento;
    } casos[] = {{"LN", -1.0}, {"EXP", 1000.0}, {"SQR", 1e200}};
    // ln(-1) has no real value, and exp(1000) and sqr(1e200), that is 1e400, exceed the double
    // range, so none of them folds.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        novaChamada();
        EXPECT_FALSE(usar(caso.nome, {constanteReal(caso.argumento)}, ValorEsperado::Sim).ehConstante());
    }
    // An integer constant given the enumeration type stands for one of its values: pred of ordinal
    // 0 and succ of ordinal 2 leave the range and stay unfolded, while succ of ordinal 1 folds to
    // 2.
    Tipo* cor = enumeracao();
    for (const auto& [nome, ordinal] : {std::pair{"PRED", 0}, std::pair{"SUCC", 2}}) {
        novaChamada();
        ExpressaoVO constante = argumentoInteiro(ordinal);
        constante.tipo = cor;
        EXPECT_FALSE(usar(nome, {constante}, ValorEsperado::Sim).ehConstante()) << nome;
    }
    novaChamada();
    ExpressaoVO verde = argumentoInteiro(1);
    verde.tipo = cor;
    EXPECT_EQ(usar("SUCC", {verde}, ValorEsperado::Sim).getTextoValor(), "2");
}

// Variables sit at I 3, C 4, PR 5, PI2 6 and PREG 7. INC and DEC carry 1 when a step follows and 0
// otherwise; the pointer forms add the target's cell count (2 for real, 1 for integer), and NEW
// allocates that count: 1 for ^integer, 12 for the record.
TEST_F(ComandosNumericos, PonteirosEContadores) {
    EntradaTabelaSimbolos* i = variavel("I", new TipoInteger);
    EntradaTabelaSimbolos* c = variavel("C", new TipoChar);
    EntradaTabelaSimbolos* pr = variavel("PR", new TipoPonteiro(new TipoReal));
    EntradaTabelaSimbolos* pi = variavel("PI2", new TipoPonteiro(new TipoInteger));
    EntradaTabelaSimbolos* campo1 = tabela.obterEntrada("CAMPO1");
    campo1->tipo = new TipoInteger;
    EntradaTabelaSimbolos* campo2 = tabela.obterEntrada("CAMPO2");
    campo2->tipo = new TipoString(10);
    // record campo1: integer; campo2: string[10] end: 1 + 11 cells.
    TipoRegistro* registro = new TipoRegistro({campo1, campo2});
    EntradaTabelaSimbolos* pregistro = variavel("PREG", new TipoPonteiro(registro));
    const struct {
        const char* nome;
        std::function<ArgumentosChamada()> argumentos;
        const char* codigo;
    } casos[] = {
        {"INC", [&] { return ArgumentosChamada{argumentoVariavel(i)}; }, "VAR 0 3; INC 0"},
        {"INC", [&] { return ArgumentosChamada{argumentoVariavel(i), argumentoInteiro(5)}; },
         "VAR 0 3; CONST 5; INC 1"},
        {"DEC", [&] { return ArgumentosChamada{argumentoVariavel(c)}; }, "VAR 0 4; DEC 0"},
        {"INC", [&] { return ArgumentosChamada{argumentoVariavel(pr)}; }, "VAR 0 5; INC_PONTEIRO 0 2"},
        {"DEC", [&] { return ArgumentosChamada{argumentoVariavel(pi), argumentoInteiro(3)}; },
         "VAR 0 6; CONST 3; DEC_PONTEIRO 1 1"},
        {"NEW", [&] { return ArgumentosChamada{argumentoVariavel(pi)}; }, "VAR 0 6; NOVO_PONTEIRO 1; ASSIGN 1"},
        {"NEW", [&] { return ArgumentosChamada{argumentoVariavel(pregistro)}; },
         "VAR 0 7; NOVO_PONTEIRO 12; ASSIGN 1"},
        {"DISPOSE", [&] { return ArgumentosChamada{argumentoVariavel(pi)}; }, "VAR 0 6; VAL 1; DELETA_PONTEIRO"},
        {"GETMEM", [&] { return ArgumentosChamada{argumentoVariavel(pi), argumentoInteiro(10)}; },
         "VAR 0 6; CONST 10; GETMEM"},
        {"FREEMEM", [&] { return ArgumentosChamada{argumentoVariavel(pi), argumentoInteiro(10)}; },
         "VAR 0 6; CONST 10; FREEMEM"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        novaChamada();
        const ExpressaoVO resultado = usar(caso.nome, caso.argumentos());
        EXPECT_EQ(codigoDaChamada(), montar(caso.codigo));
        // Each of these is a statement, so the returned expression carries no type.
        EXPECT_EQ(resultado.tipo, nullptr);
    }
}

// Each compile error of these commands, on the line of the call.
TEST(ErrosComandosNumericos, MensagemELinha) {
    // ln(0) and sqrt(-1) fail at compile time, while ln(-1.0) is left to the run;
    // int(2147483647.75) fails because single precision rounds it to 2147483648, one past the
    // integer maximum.
    const CasoErro casos[] = {
        {"abs de char", "var i: integer;\nbegin\n  i := abs('a')\nend.", 3,
         "O argumento da função abs deve ter um tipo numérico!"},
        {"cos de booleano", "var x: real;\nbegin\n  x := cos(true)\nend.", 3,
         "O argumento da função cos deve ter um tipo numérico!"},
        {"trunc de cadeia", "var i: integer;\nbegin\n  i := trunc('x')\nend.", 3,
         "O argumento da função trunc deve ter um tipo numérico!"},
        {"odd de real", "var b: boolean;\nbegin\n  b := odd(2.0)\nend.", 3,
         "O argumento da função odd deve ter o tipo inteiro!"},
        {"ln de zero", "var x: real;\nbegin\n  x := ln(0)\nend.", 3,
         "O argumento da função LN não pode ser zero! "},
        {"ln de zero real", "var x: real;\nbegin\n  x := ln(0.0)\nend.", 3,
         "O argumento da função LN não pode ser zero! "},
        {"sqrt negativo", "var x: real;\nbegin\n  x := sqrt(-1)\nend.", 3,
         "O argumento da função SQRT não pode ser menor que zero!"},
        {"trunc grande demais", "const t = trunc(3e9);\nbegin\nend.", 1,
         "A constante inteira excede o valor máximo/mínimo permitido"},
        {"round grande demais", "var i: integer;\nbegin\n  i := round(-2147483649.0)\nend.", 3,
         "A constante inteira excede o valor máximo/mínimo permitido"},
        {"int grande demais", "var i: integer;\nbegin\n  i := int(1e20)\nend.", 3,
         "A constante inteira excede o valor máximo/mínimo permitido"},
        {"int levado a 2^31 pela precisão simples", "var i: integer;\nbegin\n  i := int(2147483647.75)\nend.", 3,
         "A constante inteira excede o valor máximo/mínimo permitido"},
        {"chr de char", "var c: char;\nbegin\n  c := chr('A')\nend.", 3,
         "O argumento da função chr deve ter o tipo inteiro!"},
        {"ord de inteiro", "var i: integer;\nbegin\n  i := ord(5)\nend.", 3,
         "O argumento da função ORD deve o tipo char ou ennumeração!"},
        {"ord de booleano", "var i: integer;\nbegin\n  i := ord(true)\nend.", 3,
         "O argumento da função ORD deve o tipo char ou ennumeração!"},
        {"pred de real", "var x: real;\nbegin\n  x := pred(1.5)\nend.", 3,
         "O argumento da função pred deve ter o tipo inteiro ou caracter!"},
        {"succ de booleano", "var b: boolean;\nbegin\n  b := succ(b)\nend.", 3,
         "O argumento da função succ deve ter o tipo inteiro ou caracter!"},
        {"inc com três argumentos", "var i: integer;\nbegin\n  inc(i, 1, 2)\nend.", 3,
         "Sao esperado(s) 2 parâmetro(s) para o subprograma inc!"},
        {"inc de enumeração", "type cor = (a, b);\nvar e: cor;\nbegin\n  inc(e)\nend.", 4,
         "O comando inc espera como argumento uma variável do tipo inteiro ou char!"},
        {"dec de booleano", "var b: boolean;\nbegin\n  dec(b)\nend.", 3,
         "O comando dec espera como argumento uma variável do tipo inteiro ou char!"},
        {"inc de real", "var r: real;\nbegin\n  inc(r)\nend.", 3,
         "O comando inc espera como argumento uma variável do tipo inteiro ou char!"},
        {"inc com passo real", "var i: integer;\nbegin\n  inc(i, 2.5)\nend.", 3,
         "O segundo argumento da função 'inc' deve ter o tipo inteiro!"},
        {"new de inteiro", "var i: integer;\nbegin\n  new(i)\nend.", 3,
         "O argumento do comando new deve ser um ponteiro!"},
        {"dispose de inteiro", "var i: integer;\nbegin\n  dispose(i)\nend.", 3,
         "O argumento do comando dispose deve ser um ponteiro!"},
        {"GetMem de inteiro", "var i: integer;\nbegin\n  GetMem(i, 4)\nend.", 3,
         "O primeiro argumento da função 'GetMem' deve ter o tipo ponteiro!"},
        {"GetMem com tamanho char", "var p: ^integer;\nbegin\n  GetMem(p, 'x')\nend.", 3,
         "O segundo argumento da função 'GetMem' deve ter o tipo inteiro!"},
        {"freeMem de real", "var r: real;\nbegin\n  freeMem(r, 4)\nend.", 3,
         "O primeiro argumento da função 'freeMem' deve ter o tipo ponteiro!"},
        {"new sem variável", "type p = ^integer;\nbegin\n  new(nil)\nend.", 3,
         "O argumento na posicao 1 da função 'NEW' espera a passagem por referência!"},
    };
    for (const CasoErro& caso : casos) {
        SCOPED_TRACE(caso.nome);
        esperarErro(caso, &comandosPredefinidos());
    }
}

}  // namespace
}  // namespace tabulix::teste
