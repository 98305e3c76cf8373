// concat, copy, delete, insert, length, pos, str, val and upcase: the code
// each use emits, its result type, the folding of constant arguments, and
// each compile error with its line.
#include "AmbienteComandos.h"

#include "unit/semantico/CompilacaoTeste.h"

namespace tabulix::teste {
namespace {

// Adds string-typed fixtures on top of the shared command environment. Each of its fields declares
// a variable when the fixture is built.
class ComandosCadeias : public AmbienteComandos {
protected:
    // A string constant argument, as the walker leaves a literal.
    ExpressaoVO argumentoCadeia(const std::string& texto) {
        // Builds the expression by hand, the way the walker leaves a string literal: its code
        // range, its type and its constant value.
        ExpressaoVO argumento;
        // The start address is taken before anything is emitted, so the argument's code range
        // covers the STRING instruction and its bytes.
        argumento.inicioCodigo = gerador.getEnderecoAtual();
        // The operand is the length, so the empty string emits STRING 0 with no bytes after it.
        gerador.emitirComOperando(CodigoInstrucao::STRING, static_cast<int32_t>(texto.size()));
        // The characters are emitted last first. For example, "abc" emits c, b, a after STRING 3.
        for (auto c = texto.rbegin(); c != texto.rend(); ++c) gerador.emitir(static_cast<uint8_t>(*c));
        // The type has no declared size, unlike S's TipoString(20).
        argumento.tipo = new TipoString;
        // Setting the value is what makes the argument a constant that commands such as length and
        // upcase can fold.
        argumento.setValor(texto);
        argumento.fimCodigo = gerador.getEnderecoAtual();
        // The last instruction is the STRING itself, since the bytes that follow it are its data
        // and not instructions.
        argumento.ultimaInstrucao = argumento.inicioCodigo;
        return argumento;
    }

    // These fields are initialized in declaration order, which is how the addresses in the
    // comments arise. S takes 21 cells (20 characters plus its length), so T starts at 24. T takes
    // 256 cells, so C is at 280. R's real takes 2 cells, so CODIGO is at 284. Reordering or
    // resizing these shifts every VAR operand expected below.
    EntradaTabelaSimbolos* s = variavel("S", new TipoString(20));  // at 3
    EntradaTabelaSimbolos* t = variavel("T", new TipoString);      // at 24
    EntradaTabelaSimbolos* c = variavel("C", new TipoChar);        // at 280
    EntradaTabelaSimbolos* i = variavel("I", new TipoInteger);     // at 281
    EntradaTabelaSimbolos* r = variavel("R", new TipoReal);        // at 282
    EntradaTabelaSimbolos* codigo = variavel("CODIGO", new TipoInteger);  // at 284
};

// Each use is compiled in expression position, and its emitted code is compared instruction by
// instruction.
TEST_F(ComandosCadeias, CodigoDeCadaUso) {
    struct Caso {
        const char* descricao;
        std::string nome;
        // The arguments are built by a lambda because building them emits their code. It must run
        // after novaChamada, so that the code lands inside the call being measured.
        std::function<ArgumentosChamada()> argumentos;
        const char* codigo;
    };
    using A = ArgumentosChamada;
    // The code shows a few patterns. ADDSTR and POS take 1 when the first operand is a char, 2
    // when the second is, 3 when both are and 0 when neither is. In concat(c, s, 'x'), s and 'x'
    // join first (ADDSTR 2) and then c joins on the left (ADDSTR 1). DELETE, INSERT and STR carry
    // the target's maximum length: 20 for S and 255 for T. length of a constant char folds to
    // CONST 1, while length(c) still evaluates c, then releases it with LIBERAPOSICAOVETOR before
    // pushing CONST 1.
    const std::vector<Caso> casos = {
        {"concat('a', s)", "CONCAT", [&] { return A{argumentoChar('a'), argumentoVariavel(s)}; },
         "CONST 97; VAR 0 3; VALSTR; ADDSTR 1"},
        {"concat(s, 'a')", "CONCAT", [&] { return A{argumentoVariavel(s), argumentoChar('a')}; },
         "VAR 0 3; VALSTR; CONST 97; ADDSTR 2"},
        {"concat('a', 'b')", "CONCAT", [&] { return A{argumentoChar('a'), argumentoChar('b')}; },
         "CONST 97; CONST 98; ADDSTR 3"},
        {"concat(s, t, s)", "CONCAT", [&] { return A{argumentoVariavel(s), argumentoVariavel(t), argumentoVariavel(s)}; },
         "VAR 0 3; VALSTR; VAR 0 24; VALSTR; VAR 0 3; VALSTR; ADDSTR 0; ADDSTR 0"},
        {"concat(c, s, 'x'): the first char joins the rest on the left", "CONCAT",
         [&] { return A{argumentoVariavel(c), argumentoVariavel(s), argumentoChar('x')}; },
         "VAR 0 280; VAL 1; VAR 0 3; VALSTR; CONST 120; ADDSTR 2; ADDSTR 1"},
        {"concat(c)", "CONCAT", [&] { return A{argumentoVariavel(c)}; }, "VAR 0 280; VAL 1; CASTCHARTOSTR"},
        {"concat(s)", "CONCAT", [&] { return A{argumentoVariavel(s)}; }, "VAR 0 3; VALSTR"},
        {"copy(s, i, 2)", "COPY", [&] { return A{argumentoVariavel(s), argumentoVariavel(i), argumentoInteiro(2)}; },
         "VAR 0 3; VALSTR; VAR 0 281; VAL 1; CONST 2; COPY"},
        {"delete(s, 2, 3)", "DELETE", [&] { return A{argumentoVariavel(s), argumentoInteiro(2), argumentoInteiro(3)}; },
         "VAR 0 3; CONST 2; CONST 3; DELETE 20"},
        {"insert('X', t, 3)", "INSERT", [&] { return A{argumentoChar('X'), argumentoVariavel(t), argumentoInteiro(3)}; },
         "CONST 88; VAR 0 24; CONST 3; INSERT 255 1"},
        {"insert(t, s, i)", "INSERT", [&] { return A{argumentoVariavel(t), argumentoVariavel(s), argumentoVariavel(i)}; },
         "VAR 0 24; VALSTR; VAR 0 3; VAR 0 281; VAL 1; INSERT 20 0"},
        {"length(s)", "LENGTH", [&] { return A{argumentoVariavel(s)}; }, "VAR 0 3; VALSTR; LENGTH"},
        {"length('x')", "LENGTH", [&] { return A{argumentoChar('x')}; }, "CONST 1"},
        {"length(c)", "LENGTH", [&] { return A{argumentoVariavel(c)}; },
         "VAR 0 280; VAL 1; LIBERAPOSICAOVETOR; CONST 1"},
        {"pos('a', s)", "POS", [&] { return A{argumentoChar('a'), argumentoVariavel(s)}; },
         "CONST 97; VAR 0 3; VALSTR; POS 1"},
        {"pos(s, 'a')", "POS", [&] { return A{argumentoVariavel(s), argumentoChar('a')}; },
         "VAR 0 3; VALSTR; CONST 97; POS 2"},
        {"pos(t, s)", "POS", [&] { return A{argumentoVariavel(t), argumentoVariavel(s)}; },
         "VAR 0 24; VALSTR; VAR 0 3; VALSTR; POS 0"},
        {"str(r:8:2, s)", "STR", [&] { return A{argumentoVariavel(r, 2), argumentoVariavel(s)}; },
         "VAR 0 282; VAL 2; CONST 8; CONST 2; VAR 0 3; STR 1 2 20"},
        {"str(i, s)", "STR", [&] { return A{argumentoVariavel(i), argumentoVariavel(s)}; },
         "VAR 0 281; VAL 1; VAR 0 3; STR 0 0 20"},
        {"str(i:8, s)", "STR", [&] { return A{argumentoVariavel(i, 1), argumentoVariavel(s)}; },
         "VAR 0 281; VAL 1; CONST 8; VAR 0 3; STR 0 1 20"},
        {"str(i:8:2, s): two formats make the value a real", "STR",
         [&] { return A{argumentoVariavel(i, 2), argumentoVariavel(s)}; },
         "VAR 0 281; VAL 1; CONST 8; CONST 2; VAR 0 3; STR 1 2 20"},
        {"val(s, r, codigo)", "VAL", [&] { return A{argumentoVariavel(s), argumentoVariavel(r), argumentoVariavel(codigo)}; },
         "VAR 0 3; VALSTR; VAR 0 282; VAR 0 284; STRTOINT 2 1"},
        {"val(c, i, codigo)", "VAL", [&] { return A{argumentoVariavel(c), argumentoVariavel(i), argumentoVariavel(codigo)}; },
         "VAR 0 280; VAL 1; VAR 0 281; VAR 0 284; STRTOINT 1 0"},
        {"upcase('a')", "UPCASE", [&] { return A{argumentoChar('a')}; }, "CONST 97; UPCASE 0"},
        {"upcase(s)", "UPCASE", [&] { return A{argumentoVariavel(s)}; }, "VAR 0 3; VALSTR; UPCASE 1"},
    };
    // Each case starts a fresh call, so the code of earlier cases never reaches codigoDaChamada.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        novaChamada();
        // An empty error text means the use was accepted. ValorEsperado::Sim makes the command be
        // used as a function whose value is kept.
        EXPECT_EQ(erroDe(caso.nome, caso.argumentos(), ValorEsperado::Sim), "");
        // montar turns the readable sequence into code so the two can be compared directly.
        EXPECT_EQ(codigoDaChamada(), montar(caso.codigo));
    }
}

// Checks the result's type through a predicate, and checks whether the value was folded at compile
// time.
TEST_F(ComandosCadeias, TipoEValorDoResultado) {
    struct Caso {
        const char* descricao;
        std::string nome;
        std::function<ArgumentosChamada()> argumentos;
        // A pointer to one of ExpressaoVO's type predicates, called on the result below.
        bool (ExpressaoVO::*tipo)() const;
        const char* valor;  // "" when not folded
    };
    using A = ArgumentosChamada;
    // Only a constant argument folds, and only in length and upcase. upcase raises ASCII letters
    // and leaves digits, punctuation and bytes above 127 as they are; for example, char 200 folds
    // to 200. concat, copy and pos are never folded, even when every argument is constant.
    const std::vector<Caso> casos = {
        {"length('x')", "LENGTH", [&] { return A{argumentoChar('x')}; }, &ExpressaoVO::ehInteiro, "1"},
        {"length('abc')", "LENGTH", [&] { return A{argumentoCadeia("abc")}; }, &ExpressaoVO::ehInteiro, "3"},
        {"length('')", "LENGTH", [&] { return A{argumentoCadeia("")}; }, &ExpressaoVO::ehInteiro, "0"},
        {"length(s)", "LENGTH", [&] { return A{argumentoVariavel(s)}; }, &ExpressaoVO::ehInteiro, ""},
        {"length(c)", "LENGTH", [&] { return A{argumentoVariavel(c)}; }, &ExpressaoVO::ehInteiro, ""},
        {"upcase('a')", "UPCASE", [&] { return A{argumentoChar('a')}; }, &ExpressaoVO::ehChar, "65"},
        {"upcase of the char 200 is itself", "UPCASE", [&] { return A{argumentoChar('\xC8')}; },
         &ExpressaoVO::ehChar, "200"},
        {"upcase('olá, Zé 9')", "UPCASE", [&] { return A{argumentoCadeia("ol\xE1, Z\xE9 9")}; },
         &ExpressaoVO::ehString, "OL\xE1, Z\xE9 9"},
        {"upcase(c)", "UPCASE", [&] { return A{argumentoVariavel(c)}; }, &ExpressaoVO::ehChar, ""},
        {"upcase(s)", "UPCASE", [&] { return A{argumentoVariavel(s)}; }, &ExpressaoVO::ehString, ""},
        {"concat('a', 'b') is not folded", "CONCAT", [&] { return A{argumentoChar('a'), argumentoChar('b')}; },
         &ExpressaoVO::ehString, ""},
        {"copy", "COPY", [&] { return A{argumentoCadeia("abc"), argumentoInteiro(1), argumentoInteiro(2)}; },
         &ExpressaoVO::ehString, ""},
        {"pos", "POS", [&] { return A{argumentoChar('b'), argumentoCadeia("abc")}; }, &ExpressaoVO::ehInteiro, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        novaChamada();
        // usar returns the expression the command leaves, so its type and value can be checked
        // directly.
        const ExpressaoVO resultado = usar(caso.nome, caso.argumentos(), ValorEsperado::Sim);
        EXPECT_TRUE((resultado.*caso.tipo)());
        EXPECT_EQ(resultado.getTextoValor(), caso.valor);
        // Every string result takes 256 cells, whatever its argument. This holds even for upcase
        // of a 3-character constant.
        if (resultado.ehString()) {
            EXPECT_EQ(resultado.getNumeroCelulas(), 256);
        }
    }
}

// The folded value of an empty string is itself empty, and elsewhere an empty text means "not
// folded". So only ehConstante can tell these two cases apart.
TEST_F(ComandosCadeias, UpcaseDeCadeiaVaziaConstanteContinuaConstante) {
    const ExpressaoVO resultado = usar("UPCASE", {argumentoCadeia("")}, ValorEsperado::Sim);
    EXPECT_TRUE(resultado.ehConstante());
    EXPECT_EQ(resultado.getTextoValor(), "");
}

// Compiles whole programs and checks both the error message and the line it is reported on.
TEST(ErrosComandosCadeias, CadaVerificacaoComSuaMensagem) {
    const CasoErro casos[] = {
        {"concat de inteiro", "var s: string; i: integer;\nbegin\n  s := concat(s, i)\nend.", 3,
         "Todas expressões da função concat devem ter o tipo string!"},
        {"copy de char", "var s: string; c: char;\nbegin\n  s := copy(c, 1, 1)\nend.", 3,
         "As expressões da função copy devem ter o tipo string, integer e integer!"},
        {"copy com índice real", "var s: string;\nbegin\n  s := copy(s,\n    1.5, 1)\nend.", 4,
         "As expressões da função copy devem ter o tipo string, integer e integer!"},
        {"delete de constante", "begin\n  delete('abc', 1, 1)\nend.", 2,
         "O argumento na posicao 1 da função 'DELETE' espera a passagem por referência!"},
        {"delete de inteiro", "var i: integer;\nbegin\n  delete(i, 1, 1)\nend.", 3,
         "O primeiro argumento da função DELETE deve ser uma variável do tipo STRING!"},
        {"delete com contagem booleana", "var s: string;\nbegin\n  delete(s, 1, true)\nend.", 3,
         "O terceiro parâmetro do comando delete deve ser do tipo INTEGER!"},
        {"insert de inteiro", "var s: string;\nbegin\n  insert(5, s, 1)\nend.", 3,
         "O primeiro parâmetro do comando insert deve ser do tipo string!"},
        {"insert: o primeiro argumento errado vence", "var c: char;\nbegin\n  insert(5, c, 'b')\nend.", 3,
         "O primeiro parâmetro do comando insert deve ser do tipo string!"},
        {"insert num char", "var c: char;\nbegin\n  insert('a', c, 1)\nend.", 3,
         "O segundo parâmetro do comando insert deve ser uma variável do tipo string!"},
        {"insert com índice char", "var s: string;\nbegin\n  insert('a', s, 'b')\nend.", 3,
         "O terceiro parâmetro do comando insert deve ser do tipo INTEGER!"},
        {"length de inteiro", "var i: integer;\nbegin\n  i := length(i)\nend.", 3,
         "O argumento da função LENGTH deve ter o tipo string ou char!"},
        {"pos de inteiro", "var i: integer;\nbegin\n  i := pos(1, 'abc')\nend.", 3,
         "As expressões da função pos devem ter o tipo string!"},
        {"str de cadeia", "var s: string;\nbegin\n  str('7', s)\nend.", 3,
         "O primeiro argumento da função STR deve ter o tipo inteiro ou real!"},
        {"str num inteiro", "var i: integer;\nbegin\n  str(5, i)\nend.", 3,
         "O segundo argumento da função str deve ter uma variável do tipo string!"},
        {"str com largura na cadeia", "var i: integer; s: string;\nbegin\n  str(i, s:2)\nend.", 3,
         "  => ':' não esperado!"},
        {"upcase de inteiro", "var c: char;\nbegin\n  c := upcase(1)\nend.", 3,
         "O argumento da função upcase deve ter o tipo caracter!"},
        {"val de inteiro", "var i, codigo: integer;\nbegin\n  val(5, i, codigo)\nend.", 3,
         "O primeiro argumento da função VAL deve ter o tipo string ou char!"},
        {"val num char", "var s: string; c: char; codigo: integer;\nbegin\n  val(s, c, codigo)\nend.", 3,
         "O segundo argumento da função VAL deve ser uma variável do tipo numérico!"},
        {"val com código real", "var s: string; r: real;\nbegin\n  val(s, r, r)\nend.", 3,
         "O terceiro argumento da função VAL deve ser uma variável do tipo integer!"},
    };
    // The loop mirrors the one in ComandosArquivos: a labeled trace, then esperarErro against the
    // predefined table.
    for (const CasoErro& caso : casos) {
        SCOPED_TRACE(caso.nome);
        esperarErro(caso, &comandosPredefinidos());
    }
}

}  // namespace
}  // namespace tabulix::teste
