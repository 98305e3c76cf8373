// The string comparisons, UPCASE, STR, INSERT and DELETE in the fast form:
// each becomes an operation of its own (not the reference step), a loop of
// them never hands its instructions to the reference step pass after pass,
// and the run ends as on the reference, memory and all.
#include "unit/rapida/ComparacaoFormas.h"

#include "comum/ConjuntoInstrucoes.h"
#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix::teste {
namespace {

const std::string CAMINHO = "/tmp/cadeias-rapidas.pas";

// A loop of `passos` passes over `corpo`, with a string whose characters
// change from pass to pass and whose length does not: the stack reaches as
// high in every pass, so no pass after the first has to grow the memory.
std::string programa(const std::string& corpo, int passos) {
    return "program p;\n"
           "var s, t: string; curta: string[8]; c: char; i, k: integer;\n"
           "begin\n"
           "  k := 0; s := 'abcdefghij'; t := 'abd'; c := 'a';\n"
           "  for i := 1 to " +
           std::to_string(passos) +
           " do begin\n"
           "    s[1 + i mod 3] := chr(97 + i mod 26);\n" +
           corpo +
           "\n  end;\n"
           "  writeln(k, ' ', s, ' ', t);\n"
           "end.\n";
}

struct Caso {
    const char* corpo;
    std::vector<CodigoInstrucao> instrucoes;  // what the body's routines compile to
};

TEST(CadeiasRapidas, RotinasNaoCaemNaReferencia) {
    using enum CodigoInstrucao;
    const Caso casos[] = {
        {"if s < 'abd' then k := k + 1; if s = t then k := k + 2; if s >= 'm' then k := k + 3;"
         "if s <> '' then k := k + 4; if s > t then k := k + 5; if s <= 'b' then k := k + 6;",
         {LESSSTR, EQUALSTR, BIGEQUALSTR, BIGSTR, LESSEQUALSTR}},
        // A char on either side, and two chars.
        {"if c < s then k := k + 1; if s = c then k := k + 2; if c >= 'b' then k := k + 3; c := s[2];",
         {LESSSTR, EQUALSTR}},
        {"t := upcase(s); c := upcase(c); k := k + ord(c) + length(t);", {UPCASE}},
        {"str(i * 37 - 500, t); str(i:6, curta); k := k + length(t) + length(curta);", {STR}},
        {"str(i:8:2, t); str(k mod 100:1:3, curta); k := k + length(t);", {STR}},
        // Insert into a variable and cut at its maximum, delete from it; a
        // char and a string inserted, indexes and counts out of range.
        {"t := s; insert('XY', t, i mod 14); insert(c, t, 0); curta := s; insert(s, curta, 3);"
         "delete(t, i mod 13, i mod 4); delete(curta, 0, 1); delete(curta, 2, -1); k := k + length(t) + length(curta);",
         {INSERT, DELETE}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.corpo);
        const std::vector<int32_t> pequeno = compila(programa(caso.corpo, 10), CAMINHO);
        const std::vector<int32_t> grande = compila(programa(caso.corpo, 300), CAMINHO);
        ASSERT_FALSE(pequeno.empty());
        ASSERT_FALSE(grande.empty());
        // Each routine of the body is an operation of its own.
        const TraducaoRapida traducao(grande);
        for (const CodigoInstrucao instrucao : caso.instrucoes) {
            bool achada = false;
            for (const OperacaoRapida& op : traducao.getOperacoes())
                achada = achada || (op.tipo == TipoOperacao::ROTINA_CADEIA && op.z == paraPalavra(instrucao));
            EXPECT_TRUE(achada) << dadosInstrucao(paraPalavra(instrucao))->mnemonico;
        }
        const ResultadoRun poucos = roda(pequeno, CAMINHO, FormaExecucao::RAPIDA, {});
        const ResultadoRun muitos = roda(grande, CAMINHO, FormaExecucao::RAPIDA, {});
        EXPECT_FALSE(muitos.erro) << muitos.mensagem;
        EXPECT_EQ(muitos.quedas, poucos.quedas);
        comparaFormas(grande, CAMINHO);
    }
}

}  // namespace
}  // namespace tabulix::teste
