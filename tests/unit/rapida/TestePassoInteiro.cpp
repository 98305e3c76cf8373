// inc and dec keep the rule of an assignment of the same value: at each end
// of a byte, word and shortint the value wraps as `x := x + 1` wraps it, and
// a subrange stops with the assignment's message; the variable reached as
// itself, a var parameter, an array element, a record field or a pointer
// target, with and without an amount, on both forms of the machine. The
// guards declared around the targets keep their values.
#include "unit/rapida/ComparacaoFormas.h"

#include <gtest/gtest.h>

#include <string>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/passo-inteiro.pas";

// The declarations every case may use: x is the case's variable, of the
// type the case names; incVar and somaVar step a var parameter, on
// LINHA_PARAMETRO; the case's statement stands on LINHA_COMANDO.
std::string fonte(const std::string& tipo, const std::string& inicio, const std::string& comando) {
    return "program passo;\n"
           "type T = " + tipo + ";\n"
           "  Registro = record antes: integer; c: T; depois: integer end;\n"
           "var\n"
           "  antes: integer;\n"
           "  x: T;\n"
           "  v: array[1..3] of T;\n"
           "  r: Registro;\n"
           "  p: ^T;\n"
           "  depois, k, n: integer;\n"
           "procedure incVar(var y: T); begin inc(y) end; procedure somaVar(var y: T); begin y := succ(y) end;\n"
           "begin\n"
           "  antes := 7; depois := 7; k := 2; n := 3; r.antes := 7; r.depois := 7; new(p);\n"
           "  x := " + inicio + "; v[1] := x; v[2] := x; v[3] := x; r.c := x; p^ := x;\n"
           "  " + comando + ";\n"
           "  writeln(x, ' ', v[1], ' ', v[2], ' ', v[3], ' ', r.c, ' ', p^, ' ', antes, depois, r.antes, r.depois)\n"
           "end.\n";
}
constexpr int32_t LINHA_PARAMETRO = 11;
constexpr int32_t LINHA_COMANDO = 15;

struct Resultado {
    std::string saida;
    std::string mensagem;
};

Resultado roda(const std::string& programa) {
    SCOPED_TRACE(programa);
    const std::vector<int32_t> codigo = compila(programa, CAMINHO);
    EXPECT_FALSE(codigo.empty());
    if (codigo.empty()) return {};
    const ResultadoRun referencia = comparaFormas(codigo, CAMINHO);
    return {referencia.saida, referencia.mensagem};
}

struct Caso {
    const char* tipo;
    const char* inicio;
    const char* passo;       // inc or dec, in any of its forms
    const char* atribuicao;  // the assignment of the same value
    const char* saida;       // the line both write; empty when both stop
    const char* faixa = "";  // the bounds the stop names
};

TEST(PassoInteiro, IncEDecGuardamARegraDaAtribuicao) {
    const Caso casos[] = {
        // byte
        {"byte", "255", "inc(x)", "x := x + 1", "0 255 255 255 255 255 7777"},
        {"byte", "0", "dec(x)", "x := x - 1", "255 0 0 0 0 0 7777"},
        {"byte", "250", "inc(x, 10)", "x := x + 10", "4 250 250 250 250 250 7777"},
        {"byte", "5", "dec(x, n + 3)", "x := x - (n + 3)", "255 5 5 5 5 5 7777"},
        {"byte", "255", "inc(v[k])", "v[k] := v[k] + 1", "255 255 0 255 255 255 7777"},
        {"byte", "0", "dec(v[k], k)", "v[k] := v[k] - k", "0 0 254 0 0 0 7777"},
        {"byte", "255", "inc(r.c)", "r.c := r.c + 1", "255 255 255 255 0 255 7777"},
        {"byte", "255", "inc(p^, 257)", "p^ := p^ + 257", "255 255 255 255 255 0 7777"},
        {"byte", "255", "incVar(x)", "somaVar(x)", "0 255 255 255 255 255 7777"},
        {"byte", "255", "with r do inc(c)", "with r do c := c + 1", "255 255 255 255 0 255 7777"},
        // word
        {"word", "65535", "inc(x)", "x := x + 1", "0 65535 65535 65535 65535 65535 7777"},
        {"word", "0", "dec(x)", "x := x - 1", "65535 0 0 0 0 0 7777"},
        {"word", "65535", "inc(v[k], n)", "v[k] := v[k] + n", "65535 65535 2 65535 65535 65535 7777"},
        {"word", "0", "dec(p^)", "p^ := p^ - 1", "0 0 0 0 0 65535 7777"},
        // shortint
        {"shortint", "127", "inc(x)", "x := x + 1", "-128 127 127 127 127 127 7777"},
        {"shortint", "-128", "dec(x)", "x := x - 1", "127 -128 -128 -128 -128 -128 7777"},
        {"shortint", "-128", "dec(r.c, 2)", "r.c := r.c - 2", "-128 -128 -128 -128 126 -128 7777"},
        {"shortint", "127", "incVar(p^)", "somaVar(p^)", "127 127 127 127 127 -128 7777"},
        // inside the type, a step changes nothing else
        {"byte", "254", "inc(x)", "x := x + 1", "255 254 254 254 254 254 7777"},
        {"shortint", "0", "dec(x, 128)", "x := x - 128", "-128 0 0 0 0 0 7777"},
        {"1..31", "30", "inc(x)", "x := x + 1", "31 30 30 30 30 30 7777"},
        {"1..31", "2", "dec(v[k])", "v[k] := v[k] - 1", "2 2 1 2 2 2 7777"},
        {"-5..5", "-5", "inc(x, 10)", "x := x + 10", "5 -5 -5 -5 -5 -5 7777"},
        // a subrange stops at both ends
        {"1..31", "31", "inc(x)", "x := x + 1", "", "1 e 31"},
        {"1..31", "1", "dec(x)", "x := x - 1", "", "1 e 31"},
        {"1..31", "31", "inc(v[k])", "v[k] := v[k] + 1", "", "1 e 31"},
        {"1..31", "20", "inc(r.c, 12)", "r.c := r.c + 12", "", "1 e 31"},
        {"1..31", "1", "dec(p^, k)", "p^ := p^ - k", "", "1 e 31"},
        {"1..31", "1", "inc(x, -1)", "x := x + (-1)", "", "1 e 31"},
        {"-5..5", "5", "incVar(x)", "somaVar(x)", "", "-5 e 5"},
        {"'a'..'f'", "'f'", "inc(x)", "x := succ(x)", "", "97 e 102"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.tipo) + ": " + caso.passo + " / " + caso.atribuicao);
        const Resultado comPasso = roda(fonte(caso.tipo, caso.inicio, caso.passo));
        const Resultado comAtribuicao = roda(fonte(caso.tipo, caso.inicio, caso.atribuicao));
        // The console ends a line with CR LF.
        const std::string saida = *caso.saida != '\0' ? std::string(caso.saida) + "\r\n" : "";
        EXPECT_EQ(comPasso.saida, saida);
        EXPECT_EQ(comAtribuicao.saida, saida);
        if (!saida.empty()) {
            EXPECT_EQ(comPasso.mensagem, "");
            EXPECT_EQ(comAtribuicao.mensagem, "");
            continue;
        }
        // A stop inside incVar or somaVar names their line.
        const bool viaParametro = std::string(caso.passo).find("Var(") != std::string::npos;
        const std::string esperada = " => Erro de execução na linha " +
                                     std::to_string(viaParametro ? LINHA_PARAMETRO : LINHA_COMANDO) +
                                     "...\n => A variável deve receber um valor entre " + caso.faixa + "!";
        EXPECT_EQ(comPasso.mensagem, esperada);
        EXPECT_EQ(comAtribuicao.mensagem, esperada);
    }
}

}  // namespace
}  // namespace tabulix::teste
