// The fast form over strings: a FOR loop up to a string variable's length
// (the limit computed once into a cell), a chain of comparisons joined by
// `or` or by `and` with its branch, and a string variable's append of a char
// (a value or an integer expression) or of another string. Each program ends
// with the tested statement, whose words stay above the stack; on the fast
// form the runs must end as on the reference step, whole and in slices,
// with the same output, memory (those words too), error, line and pc.
#include "unit/rapida/ComparacaoFormas.h"

#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <string>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/cadeias-encadeadas.pas";

// A program whose procedure roda runs `principal` over its locals s, t,
// curta, c, k, n (and the global g, the procedure dentro, whose body
// `interno` sees them from an enclosing frame). roda's call is the program's
// last statement: the words its last statement leaves above the stack stay
// in the memory the runs are compared by. cresce, called first, holds the
// memory those words take, so the operations do not leave their
// instructions to the reference step to grow it.
std::string programa(const std::string& interno, const std::string& principal) {
    return "program p;\n"
           "var g: string; gn: integer;\n"
           "procedure cresce;\n"
           "var a: array[1..1500] of integer;\n"
           "begin\n"
           "  a[1] := 0;\n"
           "end;\n"
           "procedure roda(m: integer);\n"
           "var s, t: string[60]; curta: string[5]; c: char; k, n: integer;\n"
           "  procedure dentro;\n"
           "  begin\n" +
           interno +
           "\n  end;\n"
           "begin\n"
           "  s := 'uma frase'; t := 'xy'; c := 'q'; n := m; k := 0; g := 'g';\n" +
           principal +
           "\nend;\n"
           "begin\n"
           "  cresce;\n"
           "  roda(2);\n"
           "end.\n";
}

struct Caso {
    const char* nome;
    const char* interno;     // dentro's body
    const char* principal;   // roda's statements, the last one's words left above the stack
    TipoOperacao tipo;       // an operation the program must hold
    bool erro;
};

TEST(CadeiasEncadeadas, ComoNaReferencia) {
    using enum TipoOperacao;
    const Caso casos[] = {
        // The FOR step up to a string's length, which the loop keeps in a
        // cell: passes that change the string, an empty one and one of a
        // single character (the loop never entered and entered once), downto,
        // a global string, an error in the body.
        {"for_comprimento", "", "for k := 1 to length(s) do if s[k] = 'a' then n := n + k;", LACO_PARA,
         false},
        {"for_muda_cadeia", "",
         "for k := 1 to length(s) do begin if k mod 3 = 0 then s := s + 'z'; if k > 14 then s := 'ab' end;",
         PASSO_FOR_CABECA, false},
        {"for_vazia", "", "t := 'w'; for k := 1 to length(t) do n := n + 1; s := '';"
                          "for k := 1 to length(s) do n := n + 1;",
         PASSO_FOR_CABECA, false},
        {"for_descendo", "", "for k := 20 downto length(s) do n := n + k;", PASSO_FOR_CABECA, false},
        {"for_global", "", "g := 'abcdef'; for k := 1 to length(g) do n := n + ord(g[k]);", LACO_PARA,
         false},
        {"for_erro_no_corpo", "", "for k := 1 to length(s) do n := n + ord(t[k * 7]);", PASSO_FOR_CABECA,
         true},
        // Chains of comparisons: `or` stopping at the first link, a middle
        // one, the last or none, `and`, a NOT after a link and in front of
        // the chain, operands of every form, a `while` whose condition has the
        // body's line, a `repeat` that jumps back.
        {"ou_vogais", "",
         "for k := 1 to length(s) do begin c := s[k];"
         " if (c = 'a') or (c = 'e') or (c = 'i') or (c = 'o') or (c = 'u') then n := n + 1 end;"
         "c := 'o'; if (c = 'a') or (c = 'e') or (c = 'i') or (c = 'o') or (c = 'u') then n := n + 1;",
         DESVIO_ENCADEADO, false},
        {"ou_primeiro", "", "c := 'a'; if (c = 'a') or (c = 'e') or (c = 'i') then n := n + 1;", DESVIO_ENCADEADO,
         false},
        {"ou_ultimo", "", "c := 'i'; if (c = 'a') or (c = 'e') or (c = 'i') then n := n + 1;", DESVIO_ENCADEADO,
         false},
        {"ou_nenhum", "", "c := 'z'; if (c = 'a') or (c = 'e') or (k = n) then n := n + 1;", DESVIO_ENCADEADO, false},
        {"e_letras", "",
         "for k := 1 to length(s) do begin c := s[k];"
         " if (c >= 'a') and (c <= 'm') and (c <> 'f') then n := n + k end;"
         "c := 'f'; if (c >= 'a') and (c <= 'm') and (c <> 'f') then n := n + 1;",
         DESVIO_ENCADEADO, false},
        {"e_falha_no_meio", "", "c := 'x'; if (c >= 'a') and (c <= 'm') and (c <> 'f') then n := n + 1;",
         DESVIO_ENCADEADO, false},
        {"nao_em_frente", "", "c := 'e'; if not ((c = 'a') or (c = 'e')) then n := n + 1 else n := n - 1;",
         DESVIO_ENCADEADO, false},
        {"enquanto_repita", "",
         "k := 0; while (k < 10) and (n < 100) and (c <> 'x') do\n begin k := k + 1; n := n + k end;\n"
         "k := 0; repeat k := k + 1 until (k = 7) or (k > n) or (n < 0);",
         DESVIO_ENCADEADO, false},
        {"encadeado_aninhado", "if (c = 'x') or (m = 3) or (k > gn) or (gn = n) then n := n + 1;",
         "dentro; c := 'x'; dentro; m := 3; c := 'a'; dentro;", DESVIO_ENCADEADO, false},
        // Appends: a char, its upper case, another string, the string itself,
        // a constant; cut at the variable's capacity and at 255 characters;
        // a char 0 (which ends a concatenation) in the char or in the string.
        {"anexa_caractere", "",
         "t := ''; for k := 1 to length(s) do begin c := s[k]; t := t + c; t := t + upcase(c); t := t + '-' end;"
         "t := t + upcase(c);",
         ANEXA_CADEIA, false},
        {"anexa_cadeia", "", "t := t + s; t := t + t; s := s + t;", ANEXA_CADEIA, false},
        {"anexa_curta", "", "curta := 'ab'; for k := 1 to 6 do curta := curta + c;", ANEXA_CADEIA, false},
        {"anexa_ate_255", "", "for k := 1 to 300 do g := g + c; t := 'abc'; t := t + t;", ANEXA_CADEIA, false},
        {"anexa_zero", "", "t := 'ab'; c := chr(0); t := t + c; k := length(t); s := s + chr(0) + 'x';"
                           "t := t + s;",
         ANEXA_CADEIA, false},
        {"anexa_aninhada", "s := s + upcase(c); g := g + t; t := t + c;", "dentro; c := 'b'; dentro;", ANEXA_CADEIA,
         false},
        // Appends of a char computed by an integer expression: of locals,
        // an element and an enclosing frame's variables; its words left
        // above the string; cut at the capacity and at 255 characters; a
        // char 0 and a code beyond 255 (its low byte); its errors.
        {"anexa_expressao", "",
         "t := ''; for k := 1 to 30 do t := t + chr(97 + (k + n) mod 26);"
         "for k := 1 to length(s) do curta := curta + chr(ord(s[k]) + 1); s := s + chr(ord(c) - k * 2 + n);",
         ANEXA_CADEIA, false},
        {"anexa_expressao_255", "", "for k := 1 to 300 do g := g + chr(65 + k mod 26); s := s + chr(n * 300 + 1);",
         ANEXA_CADEIA, false},
        {"anexa_expressao_zero", "", "t := t + chr(k - k); k := length(t); s := s + chr(256 * n);", ANEXA_CADEIA,
         false},
        {"anexa_expressao_aninhada", "g := g + chr(gn + n); t := t + chr(m + ord(c));", "gn := 64; dentro; dentro;",
         ANEXA_CADEIA, false},
        {"anexa_expressao_divide_zero", "", "t := t + chr(65 + k div (n - 2));", ANEXA_CADEIA, true},
        {"anexa_expressao_indice", "", "t := t + chr(ord(s[k + 70]) + 1);", ANEXA_CADEIA, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string fonte = programa(caso.interno, caso.principal);
        const std::vector<int32_t> codigo = comparaPrograma(fonte, CAMINHO, caso.erro);
        if (codigo.empty()) continue;
        EXPECT_GT(operacoesDoTipo(codigo, caso.tipo), 0);
    }
}

// The operations run pass after pass without handing their instruction to
// the reference step: a loop of many passes falls back as often as one of few.
TEST(CadeiasEncadeadas, NaoCaemNaReferencia) {
    const auto fonte = [](int passos) {
        return programa("", "for m := 1 to " + std::to_string(passos) +
                                " do begin t := ''; for k := 1 to length(s) do begin c := s[k];"
                                " if (c = 'a') or (c = 'e') or (c = ' ') then t := t + c else t := t + upcase(c) end;"
                                " t := t + s end;");
    };
    const std::vector<int32_t> poucos = compila(fonte(3), CAMINHO);
    const std::vector<int32_t> muitos = compila(fonte(200), CAMINHO);
    ASSERT_FALSE(poucos.empty());
    ASSERT_FALSE(muitos.empty());
    const ResultadoRun a = roda(poucos, CAMINHO, FormaExecucao::RAPIDA, {});
    const ResultadoRun b = roda(muitos, CAMINHO, FormaExecucao::RAPIDA, {});
    EXPECT_FALSE(b.erro) << b.mensagem;
    EXPECT_EQ(a.quedas, b.quedas);
    comparaFormas(muitos, CAMINHO);
}

}  // namespace
}  // namespace tabulix::teste
