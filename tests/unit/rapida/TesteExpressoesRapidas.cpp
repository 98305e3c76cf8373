// Whole statements of the fast form: the division by a constant's
// reciprocal against the processor's division, and which statements the
// translation joins (an element assignment, a FOR loop over one arithmetic
// assignment) and which it leaves apart. The runs of such statements on
// both forms are the fixtures' (tests/fixtures/maquina/troca_*, laco_*).
#include "unit/rapida/ComparacaoFormas.h"
#include "unit/vm/MaquinaTeste.h"

#include "comum/ConjuntoInstrucoes.h"
#include "vm/DivisaoConstante.h"
#include "vm/Interpretador.h"
#include "vm/TraducaoRapida.h"
#include "vm/console/Console.h"
#include "vm/console/FrenteMemoria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

TEST(DivisaoConstante, QuocienteERestoSaoOsDaDivisao) {
    const int32_t divisores[] = {2, 3, 7, 10, 641, 65536, 65537, 1000000007, INT_MAX};
    for (const int32_t d : divisores) {
        const uint64_t reciproco = reciprocoDivisor(d);
        const int64_t dividendos[] = {INT_MIN, INT_MIN + 1, -int64_t{d} - 1, -int64_t{d}, -int64_t{d} + 1, -1, 0, 1,
                                      int64_t{d} - 1, d, int64_t{d} + 1, 2 * int64_t{d} - 1, INT_MAX - 1, INT_MAX};
        for (const int64_t largo : dividendos) {
            if (largo < INT_MIN || largo > INT_MAX) continue;
            const auto e = static_cast<int32_t>(largo);
            SCOPED_TRACE(std::to_string(e) + " / " + std::to_string(d));
            EXPECT_EQ(quocienteConstante(e, reciproco), e / d);
            EXPECT_EQ(restoConstante(e, d, reciproco), e % d);
        }
    }
}

constexpr const char* CAMINHO = "/tmp/expressoes.pas";

// The LINHA instructions of the code, all of them marked.
std::vector<uint8_t> todasAsLinhas(const std::vector<int32_t>& codigo) {
    std::vector<uint8_t> marcas(codigo.size());
    for (size_t pc = 0; pc < codigo.size(); pc += static_cast<size_t>(palavrasDaInstrucao(codigo, pc)))
        if (codigo[pc] == paraPalavra(CodigoInstrucao::LINHA)) marcas[pc] = 1;
    return marcas;
}

bool temOperacao(const TraducaoRapida& traducao, TipoOperacao tipo) {
    return std::ranges::any_of(traducao.getOperacoes(), [tipo](const OperacaoRapida& op) { return op.tipo == tipo; });
}

// Each statement inside a program whose main body and procedure `p` see
// the globals g, k, the global array v and p's local array u and locals
// j, t: whether it is joined into an operation of `tipo`. With every line marked,
// an assignment (no LINHA inside) is joined all the same and a loop is not:
// its step comes back to the body's marked line.
TEST(TraducaoExpressoes, JuntaAsAtribuicoesDeElementosEOsLacosDeUmaAtribuicao) {
    struct Caso {
        const char* noPrincipal;  // in the main body, or empty
        const char* emP;          // in procedure p, or empty
        TipoOperacao tipo;
        bool junta;
    };
    const Caso casos[] = {
        {"g := v[k]", "", TipoOperacao::ATRIBUI_ELEMENTO, true},
        {"v[k] := v[k + 1]", "", TipoOperacao::ATRIBUI_ELEMENTO, true},
        {"v[k + 1] := g", "", TipoOperacao::ATRIBUI_ELEMENTO, true},
        {"v[k - 1] := 5", "", TipoOperacao::ATRIBUI_ELEMENTO, true},
        {"", "t := u[j]", TipoOperacao::ATRIBUI_ELEMENTO, true},
        {"", "u[j] := u[j + 1]", TipoOperacao::ATRIBUI_ELEMENTO, true},
        {"", "u[j + 1] := t", TipoOperacao::ATRIBUI_ELEMENTO, true},
        // Globals seen from a procedure are reached through the static chain.
        {"", "t := v[j]; v[j] := t; g := u[j]", TipoOperacao::ATRIBUI_ELEMENTO, false},
        {"v[k] := v[k] + 1", "", TipoOperacao::ATRIBUI_ELEMENTO, false},
        {"for g := 1 to 10 do k := k + g mod 7", "", TipoOperacao::LACO_BINARIA2, true},
        {"", "for j := 1 to 10 do t := t - j div 3", TipoOperacao::LACO_BINARIA2, true},
        {"for g := 1 to 10 do k := k - g div 2147483647", "", TipoOperacao::LACO_BINARIA2, true},
        {"for g := k to 10 do k := k + g mod 2", "", TipoOperacao::LACO_BINARIA2, true},
        {"for g := 1 to 10 do k := k + g div 1", "", TipoOperacao::LACO_BINARIA2, true},
        {"for g := 1 to 10 do k := k + g mod k", "", TipoOperacao::LACO_BINARIA2, true},
        {"for g := 10 downto k do k := k * (g mod 7)", "", TipoOperacao::LACO_BINARIA2, true},
        {"for g := 1 to 10 do k := k + g", "", TipoOperacao::LACO_BINARIA, true},
        {"", "for j := 10 downto 1 do t := j * 3", TipoOperacao::LACO_BINARIA, true},
        {"for g := 1 to k do k := k - 1", "", TipoOperacao::LACO_BINARIA, true},
        // A limit that is an expression is computed once into a cell.
        {"for g := 1 to k + 1 do k := k + g", "", TipoOperacao::LACO_BINARIA, true},
        // Only locals and constants, one statement.
        {"", "for j := 1 to 10 do g := g + j mod 7", TipoOperacao::LACO_BINARIA2, false},
        {"", "for j := 1 to 10 do t := t + g", TipoOperacao::LACO_BINARIA, false},
        {"for g := 1 to 10 do begin k := k + g mod 7; k := k + 1 end", "", TipoOperacao::LACO_BINARIA2, false},
    };
    for (const Caso& caso : casos) {
        const std::string fonte = std::string("program juntas;\nvar\n  g, k: integer;\n  v: array[1..9] of integer;\n\n"
                                              "procedure p;\nvar u: array[1..9] of integer; j, t: integer;\nbegin\n  j := 1;\n  ") +
                                  caso.emP + ";\nend;\n\nbegin\n  k := 2;\n  " + caso.noPrincipal + ";\n  p;\nend.\n";
        SCOPED_TRACE(fonte);
        const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
        ASSERT_FALSE(codigo.empty());
        EXPECT_EQ(temOperacao(TraducaoRapida(codigo), caso.tipo), caso.junta);
        const bool laco = caso.tipo == TipoOperacao::LACO_BINARIA || caso.tipo == TipoOperacao::LACO_BINARIA2;
        const bool marcada = !laco && caso.junta;
        EXPECT_EQ(temOperacao(TraducaoRapida(codigo, todasAsLinhas(codigo)), caso.tipo), marcada);
    }
}

// How a run ended: the error's message, line and pc, and the static memory.
struct FimRun {
    std::string mensagem;
    int32_t linha = 0;
    int32_t pc = 0;
    std::vector<int32_t> memoria;
    bool operator==(const FimRun&) const = default;
};

FimRun roda(const std::vector<int32_t>& codigo, FormaExecucao forma) {
    limpaEstadoExecucao();
    FrenteMemoria frente;
    Console console(frente);
    Interpretador maquina(codigo, "/tmp/troca.pas");
    maquina.defineConsole(console);
    maquina.defineFormaExecucao(forma);
    maquina.executa();
    FimRun fim{cp1252ParaUtf8(Interpretador::getMensagemErro()), maquina.getLinhaAtual(), maquina.getPc(), {}};
    const auto memoria = maquina.getMemoriaEstatica();
    fim.memoria.assign(memoria.begin(), memoria.end());
    limpaEstadoExecucao();
    return fim;
}

// The swap `t := v[j]; v[j] := v[j + 1]; v[j + 1] := t` with the index out
// of the array at each of its elements: the value of the first statement,
// the destination and the value of the second, the destination of the
// third, each on a later pass of a loop.
TEST(TraducaoExpressoes, ElementoForaDaFaixaEmCadaLugarDaTrocaParaComoNaReferencia) {
    constexpr int32_t LINHA_DO_LACO = 9;  // the loop's statement in the program below
    struct Caso {
        const char* laco;
        const char* comando;
        const char* posicao;
    };
    const Caso casos[] = {
        {"1 to 6", "t := v[j]", "6"},
        {"2 downto 0", "v[j] := v[j + 1]", "0"},
        {"1 to 5", "v[j] := v[j + 1]", "6"},
        {"3 to 5", "v[j + 1] := t", "6"},
    };
    for (const Caso& caso : casos) {
        const std::string fonte = std::string("program troca;\nvar\n  v: array[1..5] of integer;\n  j, t: integer;\n"
                                              "begin\n  for j := 1 to 5 do v[j] := j * 10;\n  t := 7;\n  for j := ") +
                                  caso.laco + " do\n    " + caso.comando + ";\n  writeln(t);\nend.\n";
        SCOPED_TRACE(fonte);
        const std::vector<int32_t> codigo = compila(fonte, CAMINHO);
        ASSERT_FALSE(codigo.empty());
        const FimRun referencia = roda(codigo, FormaExecucao::REFERENCIA);
        EXPECT_EQ(referencia.mensagem, " => Erro de execução na linha " + std::to_string(LINHA_DO_LACO) +
                                           "...\n => A posição " + caso.posicao + " está fora dos limites do vetor!");
        EXPECT_EQ(referencia.linha, LINHA_DO_LACO);
        EXPECT_TRUE(roda(codigo, FormaExecucao::RAPIDA) == referencia);
    }
}

}  // namespace
}  // namespace tabulix::teste
