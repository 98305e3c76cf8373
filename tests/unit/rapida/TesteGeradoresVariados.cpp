// Generated programs of three more shapes, each run on both forms (whole, and
// every third in slices) and compared in full: string work (concatenation,
// copy, pos, str, val, insert, delete, upcase, comparisons, characters read
// and written by index, strings as parameters and results), and structured
// integer work (two-dimensional arrays, arrays of records, a procedure whose
// nested procedure works on its locals through the static link, while and
// repeat loops on compound conditions, div and mod by values that reach 0),
// and routines with the heap (functions in expressions, var parameters,
// recursion, a linked list made with new and dispose, sets, case, with).
// Indices sometimes fall outside their ranges, so runs also end in errors.
#include "unit/rapida/ComparacaoFormas.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

// Draws random numbers from a Mersenne Twister seeded once, so on a given standard library the
// same seed always gives the same sequence of draws, and so the same program text.
class Sorteio {
public:
    explicit Sorteio(uint32_t semente) : aleatorio(semente) {}

    // Both bounds are inclusive and minimo must not exceed maximo; a new distribution is built on
    // each call, while the engine it draws from keeps its state.
    int numero(int minimo, int maximo) { return std::uniform_int_distribution<int>(minimo, maximo)(aleatorio); }
    // True for one draw in vezes on average: chance(8) is true only when numero(1, 8) gives 1.
    bool chance(int vezes) { return numero(1, vezes) == 1; }
    template <typename T, size_t N>
    const T& um(const T (&opcoes)[N]) {
        // N is deduced from the array type, so the pick is uniform over every entry; the reference
        // points into the caller's array, and every array passed here is static.
        return opcoes[numero(0, static_cast<int>(N) - 1)];
    }
    // Two spaces per nesting level: nivel 3 gives six spaces.
    static std::string recuo(int nivel) { return std::string(static_cast<size_t>(2 * nivel), ' '); }

private:
    std::mt19937 aleatorio;
};

// Strings: globals s, t, u (string), curta (string[8]), c (char), k, n, m
// (integers); a function of a string result with a local string, and a
// procedure that changes a string parameter by reference.
class GeradorProgramasCadeias {
public:
    explicit GeradorProgramasCadeias(uint32_t semente) : sorteio(semente) {}

    // Writes a fixed header declaring junta and mexe, then the starting values, then 5 to 14
    // random statements at level 1, then one writeln of every global. Because of that writeln, any
    // difference in final state between two runs shows in the output.
    std::string programa() {
        // junta cuts a result longer than 30 characters to 20 starting at its second character.
        // mexe inserts up to 5 characters copied from position y at position y mod 7. If x is then
        // longer than 40, it deletes from the front so that only the last 40 characters remain.
        std::string texto =
            "program cadeias;\nvar\n  s, t, u: string;\n  curta: string[8];\n  c: char;\n  k, n, m: integer;\n\n"
            "function junta(a: string; b: char): string;\nvar r: string;\nbegin\n  r := a + b;\n"
            "  if length(r) > 30 then r := copy(r, 2, 20);\n  junta := r\nend;\n\n"
            "procedure mexe(var x: string; y: integer);\nvar local: string[12];\nbegin\n"
            "  local := copy(x, y, 5);\n  insert(local, x, y mod 7);\n"
            "  if length(x) > 40 then delete(x, 1, length(x) - 40)\nend;\n\nbegin\n";
        // k starts in -1..6, so a negative count or position can reach copy, insert and delete. n
        // starts in 0..30, and u starts empty.
        texto += "  s := " + constante() + ";\n  t := " + constante() + ";\n  u := '';\n  c := 'a';\n  k := " +
                 std::to_string(sorteio.numero(-1, 6)) + ";\n  n := " + std::to_string(sorteio.numero(0, 30)) +
                 ";\n  m := 0;\n";
        const int comandos = sorteio.numero(5, 14);
        for (int i = 0; i < comandos; ++i) texto += comando(1);
        texto += "  writeln(s, '|', t, '|', u, '|', curta, '|', c, '|', k, ' ', n, ' ', m);\nend.\n";
        return texto;
    }

private:
    // Includes the empty string and literals longer than the 8 characters curta holds, so
    // assignments to curta meet values that do not fit.
    std::string constante() {
        static const char* const valores[] = {"''", "'a'", "'abc'", "'Tabulix'", "'pal pal  pal'",
                                              "'0123456789abcdef'", "' x '", "'aAbBcC'", "'12'", "'-7'",
                                              "'0123456789abcdefghijklmnopqrstuv'", "'e i o u a'"};
        return sorteio.um(valores);
    }
    std::string variavel() {
        // Only s, t and u are chosen here; curta and c are named directly by the cases that use
        // them.
        static const char* const nomes[] = {"s", "t", "u"};
        return sorteio.um(nomes);
    }
    // Integer operands for copy, insert, delete and indices. They can be negative, zero or longer
    // than the string, and the value of k depends on earlier statements.
    std::string inteiro() {
        switch (sorteio.numero(0, 5)) {
        case 0: return std::to_string(sorteio.numero(-1, 20));
        case 1: return "k";
        case 2: return "n mod 9";
        case 3: return "length(" + variavel() + ")";
        case 4: return "k + " + std::to_string(sorteio.numero(0, 3));
        default: return "ord(c) mod 5";
        }
    }
    // An index of a string: mostly inside, sometimes 0 or past the length.
    std::string indice(const std::string& cadeia) {
        // One draw in eight gives a literal in 0..40, which may be 0 or past the string's length.
        if (sorteio.chance(8)) return std::to_string(sorteio.numero(0, 40));
        // length + 1 is at least 1, so the mod never divides by zero. Example: an operand of 5 on
        // 'abc' gives 5 mod 4 + 1 = 2. An operand of 3 gives 4, one past the last character.
        return "(" + inteiro() + ") mod (length(" + cadeia + ") + 1) + 1";
    }
    std::string caractere() {
        switch (sorteio.numero(0, 4)) {
        case 0: return "c";
        // A random lowercase letter, written as a quoted literal.
        case 1: return "'" + std::string(1, static_cast<char>(sorteio.numero('a', 'z'))) + "'";
        case 2: return "upcase(c)";
        // Any printable code from 32 to 126 is written through chr, so a quote character never has
        // to appear inside a literal.
        case 3: return "chr(" + std::to_string(sorteio.numero(32, 126)) + ")";
        default: {
            const std::string v = variavel();
            // The index is built from the same variable it reads, so its length bounds the index.
            return v + "[" + indice(v) + "]";
        }
        }
    }
    // Past depth 1, only the three plain cases 0..2 can be drawn. junta and the parenthesised case
    // raise the depth, so termo(0) → expressao(1) → termo(1) → expressao(2) → termo(2) is the
    // deepest nesting possible.
    std::string termo(int profundidade) {
        switch (sorteio.numero(0, profundidade > 1 ? 2 : 7)) {
        case 0: return variavel();
        case 1: return constante();
        case 2: return caractere();
        case 3: return "copy(" + variavel() + ", " + inteiro() + ", " + inteiro() + ")";
        case 4: return "junta(" + termo(profundidade + 1) + ", " + caractere() + ")";
        case 5: return "upcase(" + variavel() + ")";
        case 6: return "curta";
        default: return "(" + expressao(profundidade + 1) + ")";
        }
    }
    // One term followed by 0 to 2 more, all joined by +, which in Pascal concatenates strings and
    // characters.
    std::string expressao(int profundidade = 0) {
        std::string texto = termo(profundidade);
        const int mais = sorteio.numero(0, 2);
        for (int i = 0; i < mais; ++i) texto += " + " + termo(profundidade);
        return texto;
    }
    // Keeps a string short enough that the programs stay quick.
    static std::string limita(const std::string& v, const std::string& r) {
        // Example: a string of 130 characters loses its first 100 and keeps 30.
        return r + "if length(" + v + ") > 120 then delete(" + v + ", 1, 100);\n";
    }
    std::string comando(int nivel) {
        const std::string r = Sorteio::recuo(nivel);
        const std::string v = variavel();
        // Above level 2 only cases 0..9 can be drawn, none of which holds a nested statement.
        // Nesting therefore stops at level 3.
        switch (sorteio.numero(0, nivel > 2 ? 9 : 15)) {
        case 0:
        case 1: return r + v + " := " + expressao() + ";\n" + limita(v, r);
        // No limita follows, because curta holds at most 8 characters.
        case 2: return r + "curta := " + expressao() + ";\n";
        case 3: return r + "k := pos(" + termo(1) + ", " + expressao() + ");\n";
        case 4: {
            // Covers no width, a zero width, a negative width, and widths both narrower and wider
            // than the number.
            static const char* const larguras[] = {"", ":0", ":3", ":12", ":-2"};
            return r + "str(" + inteiro() + " * " + std::to_string(sorteio.numero(-300, 300)) +
                   sorteio.um(larguras) + ", " + v + ");\n";
        }
        case 5: return r + "insert(" + termo(1) + ", " + v + ", " + inteiro() + ");\n" + limita(v, r);
        case 6: return r + "delete(" + v + ", " + inteiro() + ", " + inteiro() + ");\n";
        // Writes one character by index. An index from indice may fall outside the string and end
        // the run in an error.
        case 7: return r + v + "[" + indice(v) + "] := " + caractere() + ";\n";
        case 8: return r + "c := " + caractere() + ";\n";
        // The strings parsed include ones that are numbers ('12', '-7') and ones that are not, so
        // both outcomes of val reach n and m.
        case 9: return r + "val(" + v + ", n, m);\n";
        case 10: {
            static const char* const comparacoes[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
            std::string entao = comando(nivel + 1);
            // The then-branch ends with ";\n". Erasing the character at size - 2 removes the ';',
            // so the last statement meets end directly. There is also no ';' between end and else,
            // which Pascal does not accept. The semicolon of the else statement then closes the
            // whole if.
            entao.erase(entao.size() - 2, 1);
            return r + "if " + expressao(1) + sorteio.um(comparacoes) + expressao(1) + " then\n" + r + "begin\n" +
                   entao + r + "end\n" + r + "else\n" + comando(nivel + 1);
        }
        case 11:
            // Counts a character, as a word counter does.
            return r + "for m := 1 to length(" + v + ") do\n" + r + "  if (" + v + "[m] = " + caractere() +
                   ") or (" + v + "[m] = ' ') then\n" + r + "    n := n + 1;\n";
        case 12:
            // Leaves k at the position of the first space, or at length + 1 when there is none.
            // For 'pal pal' that is 4.
            return r + "k := 1;\n" + r + "while (k <= length(" + v + ")) and (" + v + "[k] <> ' ') do\n" + r +
                   "  k := k + 1;\n";
        case 13: return r + "mexe(" + v + ", " + inteiro() + ");\n";
        // ord(c) mod 3 is 0 whenever the code of c is a multiple of 3. For 'c' (99) the run ends
        // dividing by zero, while 'a' (97) gives a divisor of 1.
        case 14: return r + "n := length(" + v + ") div (ord(c) mod 3);\n";
        default: return r + "writeln(" + expressao() + ", ' ', length(" + v + "));\n";
        }
    }

    Sorteio sorteio;
};

// Structured integer work: a 4 x 4 matrix, an array of records, a procedure
// with locals, a local array and a nested procedure that changes them, loops
// on compound conditions.
class GeradorProgramasEstruturas {
public:
    explicit GeradorProgramasEstruturas(uint32_t semente) : sorteio(semente) {}

    // Writes the body of interno, then that of externo, then the main block. escopo is set before
    // each part, so variavel and elemento draw only names visible at that point of the program.
    // interno sees l1, l2 and v of externo through the static link.
    std::string programa() {
        std::string texto =
            "program estruturas;\ntype\n  ponto = record\n    x, y: integer;\n    marca: boolean;\n  end;\n"
            "var\n  g: array[1..4, 0..3] of integer;\n  pts: array[1..5] of ponto;\n"
            "  a, b, c, d, i, j, conta, c1, c2, c3, c4: integer;\n\n"
            "procedure externo(p: integer; var q: integer);\nvar\n  l1, l2, t: integer;\n"
            "  v: array[-2..2] of integer;\n\n"
            "  procedure interno(r: integer);\n  var w: integer;\n  begin\n";
        escopo = Escopo::INTERNO;
        texto += corpo(2, 3);
        // Fills v with t * p. With p = 3, v[-2..2] holds -6, -3, 0, 3, 6.
        texto += "  end;\n\nbegin\n  l1 := p;\n  l2 := q;\n  t := 0;\n"
                 "  for t := -2 to 2 do\n    v[t] := t * p;\n";
        escopo = Escopo::EXTERNO;
        texto += corpo(1, 5);
        // q, a var parameter, receives a sum of l1, l2, v[0] and v[2]. Any changes interno made to
        // them therefore reach the variable the caller passed.
        texto += "  q := l1 + l2 + v[0] + v[2];\nend;\n\nbegin\n"
                 "  for i := 1 to 4 do\n    for j := 0 to 3 do\n      g[i, j] := i * 10 + j;\n"
                 "  for i := 1 to 5 do\n  begin\n    pts[i].x := i;\n    pts[i].y := 6 - i;\n"
                 "    pts[i].marca := odd(i);\n  end;\n";
        // c is never drawn by variavel or destino, so it always prints 2. i and j change only
        // through for loops, but indice reads them.
        texto += "  a := " + std::to_string(sorteio.numero(-9, 9)) + ";\n  b := " +
                 std::to_string(sorteio.numero(-9, 9)) + ";\n  c := 2;\n  d := 0;\n  conta := 0;\n  i := 1;\n"
                 "  j := 0;\n";
        escopo = Escopo::PRINCIPAL;
        texto += corpo(1, 10);
        texto += "  writeln(a, ' ', b, ' ', c, ' ', d, ' ', conta, ' ', g[1, 0], ' ', g[4, 3], ' ', pts[1].x, ' ',"
                 " pts[5].y);\nend.\n";
        return texto;
    }

private:
    // Where the statements are written: what they can name.
    enum class Escopo { PRINCIPAL, EXTERNO, INTERNO };

    // Writes from 1 to maximo statements, all at the same nesting level.
    std::string corpo(int nivel, int maximo) {
        std::string texto;
        const int comandos = sorteio.numero(1, maximo);
        for (int i = 0; i < comandos; ++i) texto += comando(nivel);
        return texto;
    }
    // The lists follow the scopes. In interno, l1 and l2 are reached through the static link, w is
    // its own local and r its parameter. In externo, q is the var parameter and p the value
    // parameter. In the main block only globals are listed.
    std::string variavel() {
        static const char* const globais[] = {"a", "b", "d", "conta"};
        static const char* const externas[] = {"a", "l1", "l2", "q", "p", "d"};
        static const char* const internas[] = {"l1", "l2", "w", "r", "a", "p"};
        switch (escopo) {
        case Escopo::EXTERNO: return sorteio.um(externas);
        case Escopo::INTERNO: return sorteio.um(internas);
        default: return sorteio.um(globais);
        }
    }
    // A variable a statement may assign (not the loop counters, nor a value parameter).
    std::string destino() {
        // Redraws until the name is neither p nor r. Every list holds other names, so the loop
        // always ends.
        for (;;) {
            std::string v = variavel();
            if (v != "p" && v != "r") return v;
        }
    }
    // Mostly inside the range, sometimes one step outside it.
    std::string indice(int minimo, int maximo) {
        // Example for -2..2: tamanho is "5" and base "-2", so abs(x) mod 5 + -2 lies in -2..2.
        const std::string tamanho = std::to_string(maximo - minimo + 1);
        const std::string base = std::to_string(minimo);
        // Draws 8 to 29 give a constant inside the range, 22 draws in 30. Cases 2 to 7 also stay
        // inside, through abs and mod. Cases 0 and 1 can leave the range.
        switch (sorteio.numero(0, 29)) {
        case 0: return "(" + variavel() + " + " + std::to_string(sorteio.numero(0, 3)) + ")";
        case 1: return std::to_string(sorteio.numero(minimo - 1, maximo + 1));
        case 2: return "abs(i) mod " + tamanho + " + " + base;
        case 3: return "abs(j + " + std::to_string(sorteio.numero(0, 1)) + ") mod " + tamanho + " + " + base;
        case 4:
        case 5:
        case 6:
        case 7: return "abs(" + variavel() + ") mod " + tamanho + " + " + base;
        default: return std::to_string(sorteio.numero(minimo, maximo));
        }
    }
    std::string elemento() {
        // v, a local of externo, can be named only inside the two procedures, so the main block
        // draws only g or pts.
        switch (sorteio.numero(0, escopo == Escopo::PRINCIPAL ? 1 : 2)) {
        case 0: return "g[" + indice(1, 4) + ", " + indice(0, 3) + "]";
        case 1: return "pts[" + indice(1, 5) + "]." + (sorteio.chance(2) ? "x" : "y");
        default: return "v[" + indice(-2, 2) + "]";
        }
    }
    std::string operando(int profundidade) {
        // Past depth 2, only a constant, a variable or an element can be drawn, which ends the
        // parentheses' recursion.
        switch (sorteio.numero(0, profundidade > 2 ? 2 : 4)) {
        case 0: return std::to_string(sorteio.numero(-9, 40));
        case 1: return variavel();
        case 2: return elemento();
        case 3: return "(" + expressao(profundidade + 1) + ")";
        default: return "-" + variavel();
        }
    }
    std::string expressao(int profundidade = 1) {
        // +, - and * appear twice each, so div and mod together take 2 draws in 8.
        static const char* const operadores[] = {" + ", " - ", " * ", " div ", " mod ", " + ", " - ", " * "};
        std::string texto = operando(profundidade);
        const int termos = sorteio.numero(0, 3);
        for (int n = 0; n < termos; ++n) {
            const std::string operador = sorteio.um(operadores);
            // A divisor is mostly a constant other than 0; sometimes a value that may be 0.
            const bool divisao = operador == " div " || operador == " mod ";
            // For div and mod, 4 draws in 5 give a constant in 1..9, made negative one time in 4.
            // The fifth draw takes an ordinary operand, which may be 0.
            texto += operador + (divisao && !sorteio.chance(5) ? std::to_string(sorteio.numero(1, 9) *
                                                                                (sorteio.chance(4) ? -1 : 1))
                                                               : operando(profundidade));
        }
        return texto;
    }
    std::string comparacao() {
        static const char* const comparacoes[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
        // Both sides start at depth 2, so a comparison has at most one level of parentheses.
        return expressao(2) + sorteio.um(comparacoes) + expressao(2);
    }
    std::string condicao() {
        switch (sorteio.numero(0, 4)) {
        case 0: return "(" + comparacao() + ") and (" + comparacao() + ")";
        case 1: return "(" + comparacao() + ") or (" + comparacao() + ")";
        case 2: return "not (" + comparacao() + ")";
        case 3: return "pts[" + indice(1, 5) + "].marca";
        default: return comparacao();
        }
    }
    std::string comando(int nivel) {
        const std::string r = Sorteio::recuo(nivel);
        // Above level 2 only assignments are drawn. Inside procedures case 10 cannot be drawn, so
        // the last case there is 9.
        const int ultimo = nivel > 2 ? 3 : (escopo == Escopo::PRINCIPAL ? 10 : 9);
        switch (sorteio.numero(0, ultimo)) {
        case 0:
        case 1: return r + destino() + " := " + expressao() + ";\n";
        case 2: return r + elemento() + " := " + expressao() + ";\n";
        case 3: {
            const std::string v = destino();
            // The destination is read and written in the same statement, like an accumulator.
            return r + v + " := " + v + (sorteio.chance(2) ? " + " : " - ") + expressao() + ";\n";
        }
        case 4: {
            std::string entao = comando(nivel + 1);
            entao.erase(entao.size() - 2, 1);
            return r + "if " + condicao() + " then\n" + r + "begin\n" + entao + r + "end\n" + r + "else\n" +
                   comando(nivel + 1);
        }
        case 5: {
            // Bounded by a counter of its own (one per level), whatever the body does.
            const std::string contador = nivel == 1 ? "c1" : "c2";
            // Loops appear only in the main block. Inside the procedures this case becomes an
            // increment of conta.
            if (escopo != Escopo::PRINCIPAL) return r + "conta := conta + 1;\n";
            // The counter starts in 0..5, so the body runs at most that many times. With 0 it does
            // not run at all.
            return r + contador + " := " + std::to_string(sorteio.numero(0, 5)) + ";\n" + r + "while (" +
                   contador + " > 0) and (" + comparacao() + ") do\n" + r + "begin\n" + comando(nivel + 1) + r +
                   "  " + contador + " := " + contador + " - 1;\n" + r + "end;\n";
        }
        case 6: {
            const std::string laco = nivel == 1 ? "i" : "j";
            if (escopo != Escopo::PRINCIPAL) return r + "conta := conta + " + expressao() + ";\n";
            // i drives level-1 loops and j level-2 loops. The bounds may be empty, as in 2 to -1,
            // and one loop in four counts downward.
            return r + "for " + laco + " := " + std::to_string(sorteio.numero(0, 2)) +
                   (sorteio.chance(4) ? " downto " : " to ") + std::to_string(sorteio.numero(-1, 5)) + " do\n" + r +
                   "begin\n" + comando(nivel + 1) + comando(nivel + 1) + r + "end;\n";
        }
        case 7: {
            if (escopo != Escopo::PRINCIPAL) return r + destino() + " := " + elemento() + ";\n";
            const std::string contador = nivel == 1 ? "c3" : "c4";
            // repeat runs its body at least once. The counter starts in 1..4, so the body runs at
            // most that many times.
            return r + contador + " := " + std::to_string(sorteio.numero(1, 4)) + ";\n" + r + "repeat\n" +
                   comando(nivel + 1) + r + "  " + contador + " := " + contador + " - 1;\n" + r + "until (" +
                   contador + " <= 0) or (" + comparacao() + ");\n";
        }
        case 8:
            // Only externo calls interno. interno never calls itself, and externo is called only
            // from the main block, so the generated programs never recurse.
            if (escopo == Escopo::EXTERNO) return r + "interno(" + expressao() + ");\n";
            return r + "writeln(" + expressao() + ");\n";
        case 9:
            // destino here is a, b, d or conta. When it is a, q and the global a name the same
            // variable inside externo.
            if (escopo == Escopo::PRINCIPAL) return r + "externo(" + expressao() + ", " + destino() + ");\n";
            return r + "pts[" + indice(1, 5) + "].marca := " + comparacao() + ";\n";
        default: return r + "writeln(" + expressao() + ");\n";
        }
    }

    Sorteio sorteio;
    // Set by programa before each corpo; variavel, elemento and comando read it.
    Escopo escopo = Escopo::PRINCIPAL;
};

// Routines and the heap: functions in expressions (with var parameters and
// recursion), a linked list of records built with new and freed with
// dispose, sets, case, with, booleans and an array of characters.
class GeradorProgramasRotinas {
public:
    explicit GeradorProgramasRotinas(uint32_t semente) : sorteio(semente) {}

    // soma adds x to its var argument and returns twice the new value minus x. fat recurses down
    // to m <= 1. conta sums the values along the list. empilha pushes a new node at the front, and
    // desempilha frees the front node only when the list is not empty.
    std::string programa() {
        std::string texto =
            "program rotinas;\ntype\n  no = ^celula;\n  celula = record\n    valor: integer;\n    prox: no;\n"
            "  end;\n  conjunto = set of 0..31;\nvar\n  lista, p: no;\n  s1, s2: conjunto;\n"
            "  a, b, k, n, c1, c2: integer;\n  ok: boolean;\n  letras: array[1..6] of char;\n\n"
            "function soma(x: integer; var y: integer): integer;\nbegin\n  y := y + x;\n  soma := y * 2 - x\nend;\n\n"
            "function fat(m: integer): integer;\nbegin\n  if m <= 1 then\n    fat := 1\n  else\n"
            "    fat := m * fat(m - 1)\nend;\n\n"
            "function conta(q: no): integer;\nvar c: integer;\nbegin\n  c := 0;\n  while q <> nil do\n  begin\n"
            "    c := c + q^.valor;\n    q := q^.prox\n  end;\n  conta := c\nend;\n\n"
            "procedure empilha(v: integer);\nvar novo: no;\nbegin\n  new(novo);\n  novo^.valor := v;\n"
            "  novo^.prox := lista;\n  lista := novo\nend;\n\n"
            "procedure desempilha;\nvar velho: no;\nbegin\n  if lista <> nil then\n  begin\n    velho := lista;\n"
            "    lista := lista^.prox;\n    dispose(velho)\n  end\nend;\n\nbegin\n";
        // The list starts with one node holding a. letras holds 'a'..'f', since chr(97) is 'a',
        // and k is reset to 2 afterwards.
        texto += "  lista := nil;\n  p := nil;\n  s1 := [];\n  s2 := [1, 3, 5];\n  a := " +
                 std::to_string(sorteio.numero(-9, 20)) + ";\n  b := " + std::to_string(sorteio.numero(-9, 20)) +
                 ";\n  n := 0;\n  ok := false;\n  for k := 1 to 6 do\n    letras[k] := chr(96 + k);\n"
                 "  k := 2;\n  empilha(a);\n";
        const int comandos = sorteio.numero(5, 14);
        for (int i = 0; i < comandos; ++i) texto += comando(1);
        // After the final writeln, nodes are popped until the list is empty, so every new has a
        // matching dispose.
        texto += "  writeln(a, ' ', b, ' ', k, ' ', n, ' ', ok, ' ', conta(lista), ' ', letras[1], letras[6], ' ',"
                 " 3 in s1, ' ', 5 in s2);\n  while lista <> nil do\n    desempilha;\nend.\n";
        return texto;
    }

private:
    std::string variavel() {
        // soma needs a variable for its var parameter, which is why it takes a name from this
        // list.
        static const char* const nomes[] = {"a", "b", "n"};
        return sorteio.um(nomes);
    }
    std::string operando(int profundidade) {
        // Past depth 1, only a constant, a variable or k can be drawn, which ends the recursion
        // through soma and parentheses.
        switch (sorteio.numero(0, profundidade > 1 ? 2 : 9)) {
        case 0: return std::to_string(sorteio.numero(-5, 30));
        case 1: return variavel();
        case 2: return "k";
        // soma changes the variable it receives. If the same variable is read elsewhere in the
        // expression, the value read depends on whether it comes before or after the call.
        case 3: return "soma(" + operando(profundidade + 1) + ", " + variavel() + ")";
        // The argument lies in 0..7, so the largest result is fat(7) = 5040. fat(0) and fat(1)
        // both give 1.
        case 4: return "fat(abs(" + variavel() + ") mod 8)";
        case 5: return "conta(lista)";
        case 6: return "ord(letras[" + indice() + "])";
        case 7: return "sqr(k mod 5) + succ(" + variavel() + ")";
        case 8: return "lista^.valor";
        default: return "(" + expressao(profundidade + 1) + ")";
        }
    }
    std::string indice() {
        // One draw in 12 gives a literal in 0..7, where 0 and 7 lie outside 1..6.
        if (sorteio.chance(12)) return std::to_string(sorteio.numero(0, 7));
        // Otherwise the index lies in 1..6. For example, -9 gives 9 mod 6 + 1 = 4.
        return "abs(" + variavel() + ") mod 6 + 1";
    }
    std::string expressao(int profundidade = 0) {
        // div and mod come only with the constant divisors 3 and 7 and carry the next operator
        // with them. Example: a div 3 + b. These expressions therefore never divide by zero.
        static const char* const operadores[] = {" + ", " - ", " * ", " + ", " div 3 + ", " mod 7 - "};
        std::string texto = operando(profundidade);
        const int termos = sorteio.numero(0, 2);
        for (int i = 0; i < termos; ++i) texto += sorteio.um(operadores) + operando(profundidade);
        return texto;
    }
    // abs and mod 32 keep every element inside the 0..31 base type of conjunto.
    std::string elementoConjunto() { return "abs(" + variavel() + ") mod 32"; }
    std::string condicao(int profundidade = 0) {
        static const char* const comparacoes[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
        switch (sorteio.numero(0, 6)) {
        case 0: return "(" + elementoConjunto() + " in s1)";
        case 1: return "ok";
        case 2: return "(lista <> nil) and (lista^.valor > " + std::to_string(sorteio.numero(-3, 10)) + ")";
        case 3: return "(letras[" + indice() + "] < letras[" + indice() + "])";
        case 4: return "not ok or (" + operando(profundidade + 1) + " > " + operando(profundidade + 1) + ")";
        // On sets, <= tests inclusion.
        case 5: return "(s1 = s2) or (s1 <= s2)";
        default: return "(" + expressao(profundidade + 1) + sorteio.um(comparacoes) + expressao(profundidade + 1) + ")";
        }
    }
    std::string comando(int nivel) {
        const std::string r = Sorteio::recuo(nivel);
        // Above level 2, cases 7 to 14 cannot be drawn, so an if, a case statement or a loop never
        // nests past level 3.
        switch (sorteio.numero(0, nivel > 2 ? 6 : 14)) {
        case 0:
        case 1: return r + variavel() + " := " + expressao() + ";\n";
        case 2: return r + "empilha(" + expressao() + ");\n";
        case 3: return r + "desempilha;\n";
        case 4: return r + "ok := " + condicao() + ";\n";
        case 5: {
            static const char* const operacoes[] = {" + ", " * ", " - "};
            // Union, intersection or difference with a two-element set, one element computed and
            // one a constant in 0..31.
            const std::string conjunto = sorteio.chance(2) ? "s1" : "s2";
            return r + conjunto + " := " + conjunto + sorteio.um(operacoes) + "[" + elementoConjunto() + ", " +
                   std::to_string(sorteio.numero(0, 31)) + "];\n";
        }
        case 6: return r + "letras[" + indice() + "] := upcase(letras[" + indice() + "]);\n";
        case 7: {
            std::string entao = comando(nivel + 1);
            entao.erase(entao.size() - 2, 1);
            return r + "if " + condicao() + " then\n" + r + "begin\n" + entao + r + "end\n" + r + "else\n" +
                   comando(nivel + 1);
        }
        case 8:
            // The labels cover 0..4, so 5 goes to the else branch. For example, abs(-11) mod 6 = 5
            // pops a node.
            return r + "case abs(" + variavel() + ") mod 6 of\n" + r + "  0: " + variavel() + " := " + expressao() +
                   ";\n" + r + "  1, 2: ok := not ok;\n" + r + "  3..4: empilha(" + expressao() + ")\n" + r +
                   "else\n" + r + "  desempilha\n" + r + "end;\n";
        case 9:
            // The if keeps with from opening a nil pointer. Inside with, valor names the field of
            // the front node.
            return r + "if lista <> nil then\n" + r + "  with lista^ do\n" + r + "    valor := valor + " +
                   expressao() + ";\n";
        case 10: {
            const std::string contador = nivel == 1 ? "c1" : "c2";
            // The counter goes up once per pass and stops the loop after 1 to 4 passes, even if
            // the condition never holds.
            return r + contador + " := 0;\n" + r + "repeat\n" + comando(nivel + 1) + r + "  " + contador + " := " +
                   contador + " + 1;\n" + r + "until (" + contador + " >= " + std::to_string(sorteio.numero(1, 4)) +
                   ") or " + condicao() + ";\n";
        }
        case 11:
            // Leaves p on the first node whose value matches a constant in 0..9, or nil when none
            // does. Only a found node is written.
            return r + "p := lista;\n" + r + "while (p <> nil) and (p^.valor <> " + std::to_string(sorteio.numero(0, 9)) +
                   ") do\n" + r + "  p := p^.prox;\n" + r + "if p <> nil then\n" + r + "  p^.valor := " +
                   expressao() + ";\n";
        // soma also changes the variable it receives, and mod 6 keeps k small.
        case 12: return r + "k := soma(" + expressao() + ", " + variavel() + ") mod 6;\n";
        case 13:
            // Pushes abs(v) mod 4 nodes. For v = -6 that is 2 nodes, holding 1 * c and 2 * c.
            return r + "for k := 1 to abs(" + variavel() + ") mod 4 do\n" + r + "  empilha(k * " +
                   std::to_string(sorteio.numero(1, 9)) + ");\n";
        default: return r + "writeln(" + expressao() + ", ' ', " + condicao() + ");\n";
        }
    }

    Sorteio sorteio;
};

// Each test names its own file under /tmp, so the three shapes never write over one another's
// program.
TEST(FormaRapida, ProgramasDeCadeiasGeradosTerminamIgualANaReferencia) {
    comparaProgramasGerados<GeradorProgramasCadeias>("/tmp/cadeias_geradas.pas", 150);
}

TEST(FormaRapida, ProgramasDeEstruturasGeradosTerminamIgualANaReferencia) {
    comparaProgramasGerados<GeradorProgramasEstruturas>("/tmp/estruturas_geradas.pas", 30);
}

TEST(FormaRapida, ProgramasDeRotinasGeradosTerminamIgualANaReferencia) {
    comparaProgramasGerados<GeradorProgramasRotinas>("/tmp/rotinas_geradas.pas", 100);
}

}  // namespace
}  // namespace tabulix::teste
