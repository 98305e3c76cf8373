// String instructions of the machine.
#include "VerificacoesMaquina.h"

#include "comum/Conversoes.h"

#include <cmath>

namespace tabulix::teste {
namespace {

// Globals 0 .. 255 hold a string variable of 255 characters.
constexpr int32_t CELULAS_CADEIA = 256;

// Globals begin three words past the code, so this reads the string variable in global 0: its
// length word, then its characters.
std::string cadeiaGlobal(MaquinaTeste& maquina) {
    return maquina->leStringMemoria(maquina->getTamanhoCodigo() + 3);
}

// Runs code that leaves one string and returns it as ASSIGNSTR stores it.
std::string resultadoCadeia(const std::string& expressao) {
    MaquinaTeste maquina;
    // VAR 0 3 pushes the address of global 0 before the expression, so ASSIGNSTR 255 finds the
    // address beneath the string, stores at most 255 characters and pops both.
    maquina.executa(programa(CELULAS_CADEIA, "VAR 0 3\n" + expressao + "\nASSIGNSTR 255"));
    EXPECT_FALSE(Interpretador::getErro()) << expressao << ": " << MaquinaTeste::mensagem();
    // A stack pointer back at code size + 3 + 256 shows that neither the expression nor the store
    // left a word behind.
    EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 3 + CELULAS_CADEIA) << expressao;
    return cadeiaGlobal(maquina);
}

// Runs `edicao` on a string variable that first holds `inicial`; returns its value after.
std::string editaCadeia(const std::string& inicial, const std::string& edicao) {
    MaquinaTeste maquina;
    // The first line stores `inicial` into global 0, so `edicao` starts from a variable that
    // already holds it. Each edit pushes the variable's address itself with VAR 0 3.
    maquina.executa(programa(CELULAS_CADEIA, "VAR 0 3; STRING '" + inicial + "'; ASSIGNSTR 255\n" + edicao));
    EXPECT_FALSE(Interpretador::getErro()) << edicao << ": " << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 3 + CELULAS_CADEIA) << edicao;
    return cadeiaGlobal(maquina);
}

struct CasoCadeia {
    std::string codigo;
    std::string esperado;
};

TEST(InstrucoesCadeias, ResultadosQueSaoCadeias) {
    // Together these 400 characters overflow a string. The expected result keeps all 200 a's and
    // 55 b's, 255 in total.
    const std::string a200(200, 'a');
    const std::string b200(200, 'b');
    const CasoCadeia casos[] = {
        {"STRING 'abc'", "abc"},
        {"STRING ''", ""},
        {"CONST 'x'; CASTCHARTOSTR", "x"},
        // Character words are taken modulo 256.
        {"STRING 2 354 353", "ab"},
        {"STRING 'ab'; STRING 'cd'; ADDSTR 0", "abcd"},
        {"CONST 'a'; STRING 'bc'; ADDSTR 1", "abc"},
        {"STRING 'ab'; CONST 'c'; ADDSTR 2", "abc"},
        {"CONST 'a'; CONST 'b'; ADDSTR 3", "ab"},
        // The result ends before its first character 0, and at 255.
        {"STRING 'ab'; STRING 2 99 0; ADDSTR 0", "ab"},
        {"STRING '" + a200 + "'; STRING '" + b200 + "'; ADDSTR 0", a200 + std::string(55, 'b')},
        {"STRING 'hello'; CONST 0; CONST 2; COPY", "he"},
        {"STRING 'hello'; CONST -2147483648; CONST 2; COPY", "he"},
        {"STRING 'hello'; CONST 6; CONST 1; COPY", ""},
        {"STRING 'hello'; CONST 7; CONST 1; COPY", ""},
        {"STRING 'hello'; CONST 4; CONST 10; COPY", "lo"},
        {"STRING 'hello'; CONST 2; CONST 2147483647; COPY", "ello"},
        {"STRING 'hello'; CONST 2; CONST 0; COPY", ""},
        {"STRING 'hello'; CONST 2; CONST 3; COPY", "ell"},
        {"STRING 'abcZ1'; UPCASE 1", "ABCZ1"},
        // The accented letters of code page 850 have their upper case in a string.
        {"STRING 3 164 160 130; UPCASE 1", "\x90\xb5\xa5"},
    };
    // Each case runs on a fresh machine, so no case sees another's globals or error.
    for (const CasoCadeia& caso : casos) EXPECT_EQ(resultadoCadeia(caso.codigo), caso.esperado) << caso.codigo;
}

TEST(InstrucoesCadeias, AssignStrGuardaNoMaximoOLimite) {
    MaquinaTeste maquina;
    // The operand caps what is stored: 'hello' with a limit of 3 keeps 'hel'.
    maquina.executa(programa(CELULAS_CADEIA, "VAR 0 3; STRING 'hello'; ASSIGNSTR 3"));
    EXPECT_EQ(cadeiaGlobal(maquina), "hel");
}

// As the cases show, the operand of ADDSTR, EQUALSTR and POS names the kinds of the two values: 0
// for two strings, 1 for a char then a string, 2 for a string then a char, 3 for two chars.
TEST(InstrucoesCadeias, ResultadosDeUmaPalavra) {
    const std::string a200 = "STRING '" + std::string(200, 'a') + "'";
    const std::string a255 = "STRING '" + std::string(255, 'a') + "'";
    const struct {
        std::string codigo;
        int32_t esperado;
    } casos[] = {
        {"STRING 'hello'; LENGTH", 5},
        // ADDSTR itself cuts its result at 255 characters (no store cuts it here).
        {a200 + "; " + a200 + "; ADDSTR 0; LENGTH", 255},
        {"CONST 'x'; " + a255 + "; ADDSTR 1; LENGTH", 255},
        {a255 + "; CONST 'x'; ADDSTR 2; LENGTH", 255},
        {a200 + "; STRING '" + std::string(55, 'b') + "'; ADDSTR 0; LENGTH", 255},
        {"STRING ''; LENGTH", 0},
        {"STRING 'abc'; STRING 'abc'; EQUALSTR 0", 1},
        {"STRING 'abc'; STRING 'abd'; EQUALSTR 0", 0},
        {"CONST 'a'; STRING 'a'; EQUALSTR 1", 1},
        {"STRING 'a'; CONST 'a'; EQUALSTR 2", 1},
        {"CONST 'a'; CONST 'b'; EQUALSTR 3", 0},
        {"STRING 'ab'; STRING 'abc'; LESSSTR 0", 1},
        {"STRING 'b'; STRING 'abc'; LESSSTR 0", 0},
        // Bytes compare unsigned: 200 comes after 'a'.
        {"STRING 'a'; STRING 1 200; LESSSTR 0", 1},
        {"STRING 'ab'; STRING 'ab'; LESSEQUALSTR 0", 1},
        {"STRING 'b'; STRING 'ab'; LESSEQUALSTR 0", 0},
        {"STRING 'b'; STRING 'abc'; BIGSTR 0", 1},
        {"STRING 'ab'; STRING 'ab'; BIGSTR 0", 0},
        {"STRING 'ab'; STRING 'abc'; BIGEQUALSTR 0", 0},
        {"STRING 'ab'; STRING 'ab'; BIGEQUALSTR 0", 1},
        {"STRING ''; STRING 'abc'; POS 0", 1},
        {"STRING 'd'; STRING 'abc'; POS 0", 0},
        {"STRING 'bc'; STRING 'abcbc'; POS 0", 2},
        {"CONST 'c'; STRING 'abc'; POS 1", 3},
        {"STRING 'ab'; CONST 'b'; POS 2", 0},
        {"CONST 'a'; UPCASE 0", 'A'},
        // A single char changes only from a to z.
        {"CONST 130; UPCASE 0", 130},
        {"CONST '1'; UPCASE 0", '1'},
    };
    // Comparisons leave 1 for true and 0 for false. POS leaves the 1-based position of the first
    // string in the second, or 0 when it is absent.
    for (const auto& caso : casos) esperaPalavra(caso.codigo, caso.esperado);
}

TEST(InstrucoesCadeias, VariavelNaMemoriaDinamica) {
    // p := a block of 10 words; p^ := 'abcd'; insert('X', p^, 3); global 1 := length(p^).
    MaquinaTeste maquina;
    // Global 0 holds the block's address, so each VAL 1 reads it back. The limit 9 fits a length
    // word and nine characters into the ten words. INSERT's second operand 1 marks a char as the
    // inserted text.
    maquina.executa(programa(2, "VAR 0 3; CONST 40; GETMEM\n"
                                "VAR 0 3; VAL 1; STRING 'abcd'; ASSIGNSTR 9\n"
                                "CONST 'X'; VAR 0 3; VAL 1; CONST 3; INSERT 9 1\n"
                                "VAR 0 4; VAR 0 3; VAL 1; VALSTR; LENGTH; ASSIGN 1"));
    ASSERT_FALSE(Interpretador::getErro()) << MaquinaTeste::mensagem();
    // The string is read at the heap address in global 0. Inserting 'X' at position 3 of 'abcd'
    // gives 'abXcd'.
    EXPECT_EQ(maquina->leStringMemoria(maquina.global(0)), "abXcd");
    EXPECT_EQ(maquina.global(1), 5);
}

TEST(InstrucoesCadeias, DeleteEditaAVariavel) {
    // Each case pushes the variable's address, a 1-based index and a count. DELETE's operand is
    // the variable's limit: with 2, the edited 'hell' keeps only 'he'.
    const CasoCadeia casos[] = {
        {"VAR 0 3; CONST 2; CONST 100; DELETE 255", "h"},
        {"VAR 0 3; CONST 3; CONST 2; DELETE 255", "heo"},
        {"VAR 0 3; CONST 1; CONST 1; DELETE 255", "ello"},
        {"VAR 0 3; CONST 5; CONST 1; DELETE 255", "hell"},
        {"VAR 0 3; CONST 6; CONST 1; DELETE 255", "hello"},
        {"VAR 0 3; CONST 0; CONST 1; DELETE 255", "hello"},
        {"VAR 0 3; CONST 2; CONST 0; DELETE 255", "hello"},
        // Index and count are unsigned: a negative count removes the rest,
        // and a negative index lies past the end.
        {"VAR 0 3; CONST 2; CONST -1; DELETE 255", "h"},
        {"VAR 0 3; CONST -1; CONST 1; DELETE 255", "hello"},
        {"VAR 0 3; CONST 5; CONST 1; DELETE 2", "he"},
    };
    // An index or count of 0, or an index past the end, leaves 'hello' unchanged.
    for (const CasoCadeia& caso : casos) EXPECT_EQ(editaCadeia("hello", caso.codigo), caso.esperado) << caso.codigo;
}

TEST(InstrucoesCadeias, InsertEditaAVariavel) {
    // Index 0 counts as 1, and an index past the end appends. Operand 0 marks a string as the
    // inserted text, and the limit 3 cuts 'XYabc' to 'XYa'.
    const CasoCadeia casos[] = {
        {"CONST 'X'; VAR 0 3; CONST 0; INSERT 255 1", "Xabc"},
        {"CONST 'X'; VAR 0 3; CONST 1; INSERT 255 1", "Xabc"},
        {"CONST 'X'; VAR 0 3; CONST 3; INSERT 255 1", "abXc"},
        {"CONST 'X'; VAR 0 3; CONST 4; INSERT 255 1", "abcX"},
        {"CONST 'X'; VAR 0 3; CONST 10; INSERT 255 1", "abcX"},
        {"CONST 'X'; VAR 0 3; CONST -1; INSERT 255 1", "abcX"},
        {"STRING 'XY'; VAR 0 3; CONST 2; INSERT 255 0", "aXYbc"},
        {"STRING 'XY'; VAR 0 3; CONST 1; INSERT 3 0", "XYa"},
    };
    for (const CasoCadeia& caso : casos) EXPECT_EQ(editaCadeia("abc", caso.codigo), caso.esperado) << caso.codigo;
}

TEST(InstrucoesCadeias, StrEscreveONumeroNaVariavel) {
    // STR's operands are, in order: integer (0) or real (1); how many format words follow the
    // value (a width, then decimals); and the variable's limit. A width pads on the left, and a
    // real without decimals is written with six.
    const CasoCadeia casos[] = {
        {"CONST 5; CONST 3; VAR 0 3; STR 0 1 255", "  5"},
        {"CONST -42; VAR 0 3; STR 0 0 255", "-42"},
        {"CONST 12345; CONST 2; VAR 0 3; STR 0 1 255", "12345"},
        {"REALCONST 1.5; CONST 0; VAR 0 3; STR 1 1 255", "1.500000"},
        {"REALCONST 3.14159; CONST 8; CONST 2; VAR 0 3; STR 1 2 255", "    3.14"},
        {"REALCONST -0.5; VAR 0 3; STR 1 0 255", "-0.500000"},
        {"CONST 123; VAR 0 3; STR 0 0 3", "123"},
    };
    for (const CasoCadeia& caso : casos) EXPECT_EQ(editaCadeia("", caso.codigo), caso.esperado) << caso.codigo;
}

TEST(InstrucoesCadeias, StrMaiorQueAVariavelParaAExecucao) {
    // Each text is longer than the limit: '1234' is 4 characters against 3, a width of 4 gives 4
    // against 3, and 1.0 writes '1.000000', 8 against 5.
    const char* casos[] = {
        "CONST 1234; VAR 0 3; falha: STR 0 0 3",
        "CONST 5; CONST 4; VAR 0 3; falha: STR 0 1 3",
        "REALCONST 1.0; VAR 0 3; falha: STR 1 0 5",
        // A width far beyond any string is refused before blanks are made.
        "CONST 5; CONST 2147483647; VAR 0 3; falha: STR 0 1 255",
    };
    for (const char* caso : casos) {
        MaquinaTeste maquina;
        // LINHA 3 sets the line the error reports, and the `falha:` label marks the instruction
        // where the run must stop.
        maquina.executa(programa(CELULAS_CADEIA, std::string("LINHA 3\n") + caso));
        esperaErroEmFalha(maquina, 3, " => Cadeia muito pequena para converter de inteiro para string em STR!", caso);
    }
}

TEST(InstrucoesCadeias, StrToIntLeSoNumerosDecimais) {
    // Each case gives: the source; the target kind (1 for an integer word, 2 for a two-word real);
    // whether the source is a string (1) or a char (0); and the value and code expected.
    const struct {
        const char* fonte;  // the instructions that push the source
        int32_t tipo;       // STRTOINT's operands
        int32_t ehCadeia;
        double valor;
        // The code is 0 when the whole text is a number. Otherwise it is the 1-based position
        // where reading stopped, and the value keeps what came before: '12x' gives 12 with code 3.
        int32_t codigo;
    } casos[] = {
        {"STRING '12x'", 1, 1, 12, 3},
        {"STRING ''", 1, 1, 0, 0},
        {"STRING '3.7'", 1, 1, 3, 0},
        {"STRING '-3.9'", 1, 1, -3, 0},
        {"STRING ' 5'", 1, 1, 5, 0},
        {"STRING '5 '", 1, 1, 5, 2},
        {"STRING 'abc'", 1, 1, 0, 1},
        {"STRING '  '", 1, 1, 0, 1},
        {"STRING '1e'", 1, 1, 1, 2},
        {"STRING '+7'", 1, 1, 7, 0},
        {"CONST '7'", 1, 0, 7, 0},
        {"CONST 'x'", 1, 0, 0, 1},
        {"STRING '2.5e1'", 2, 1, 25.0, 0},
        {"STRING '.5'", 2, 1, 0.5, 0},
        {"STRING '5.'", 2, 1, 5.0, 0},
        {"STRING '-1.5E-2'", 2, 1, -0.015, 0},
        {"STRING '1,5'", 2, 1, 1.0, 2},
        // Only decimal numbers: no hexadecimal, infinity or not-a-number.
        {"STRING '0x1A'", 2, 1, 0.0, 2},
        {"STRING '0x1A'", 1, 1, 0, 2},
        {"STRING '0x'", 2, 1, 0.0, 2},
        {"STRING 'inf'", 2, 1, 0.0, 1},
        {"STRING '-inf'", 2, 1, 0.0, 1},
        {"STRING 'infinity'", 1, 1, 0, 1},
        {"STRING 'nan'", 2, 1, 0.0, 1},
        {"STRING ' nan'", 2, 1, 0.0, 1},
        {"STRING '1p3'", 2, 1, 1.0, 2},
        // A number beyond its target's range: code at its first character, 0.
        {"STRING '1e400'", 2, 1, 0.0, 1},
        {"STRING '  -1e400'", 2, 1, 0.0, 3},
        {"STRING '1e400x'", 2, 1, 0.0, 1},
        {"STRING '1e-999'", 2, 1, 0.0, 0},
        {"STRING '4294967301'", 1, 1, 0, 1},
        {"STRING '4294967301'", 2, 1, 4294967301.0, 0},
        {"STRING '2147483647.9'", 1, 1, 2147483647, 0},
        {"STRING '-2147483648'", 1, 1, -2147483648.0, 0},
        {"STRING '2147483648'", 1, 1, 0, 1},
        {"STRING '1e10'", 1, 1, 0, 1},
    };
    // Leading blanks are skipped, but the out-of-range code still counts them: '  -1e400' gives 3.
    // An integer target truncates toward zero, so '2147483647.9' is in range, while 2^32 + 5 is
    // refused with value 0.
    for (const auto& caso : casos) {
        // The target is globals 0 and 1, the code global 2.
        const std::string codigo = std::string(caso.fonte) + "; VAR 0 3; VAR 0 5; STRTOINT " +
                                   std::to_string(caso.tipo) + " " + std::to_string(caso.ehCadeia);
        MaquinaTeste maquina;
        maquina.executa(programa(3, codigo));
        ASSERT_FALSE(Interpretador::getErro()) << codigo << ": " << MaquinaTeste::mensagem();
        // An integer target fills only global 0. A real fills globals 0 and 1, joined here back
        // into one number.
        if (caso.tipo == 1)
            EXPECT_EQ(maquina.global(0), static_cast<int32_t>(caso.valor)) << codigo;
        else
            EXPECT_EQ(juntaReal(maquina.global(1), maquina.global(0)), caso.valor) << codigo;
        EXPECT_EQ(maquina.global(2), caso.codigo) << codigo;
        // Only the three globals remain, so STRTOINT popped the source and both addresses.
        EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 6) << codigo;
    }
}

}  // namespace
}  // namespace tabulix::teste
