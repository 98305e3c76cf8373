// The edit commands' text rules: finding with the A-Z upper-casing, the
// re-indent rule, tabs for printing and the go-to-line answer.
#include "../ApoioIDE.h"

#include "ide/edicao/ImpressaoTexto.h"
#include "ide/edicao/TextoEdicao.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

TEST(TextoEdicao, LocalizaAPartirDoInicioDado) {
    const struct {
        const char* texto;
        const char* procurado;
        qsizetype inicio;
        Maiusculas maiusculas;
        qsizetype esperado;
    } casos[] = {
        // Whichever comes first after the start, in any letter case.
        {"x := End.\nAPPEND", "end", 0, Maiusculas::IGNORAR, 5},
        {"x := End.\nAPPEND", "end", 6, Maiusculas::IGNORAR, 13},
        {"x := End.\nAPPEND", "end", 0, Maiusculas::DIFERENCIAR, -1},
        {"x := End.\nAPPEND", "End", 0, Maiusculas::DIFERENCIAR, 5},
        // A match that starts at the start counts; none after the last.
        {"abab", "ab", 2, Maiusculas::IGNORAR, 2},
        {"abab", "ab", 3, Maiusculas::IGNORAR, -1},
        {"abab", "ab", 4, Maiusculas::IGNORAR, -1},
        // Nothing to look for finds nothing; a start outside the text neither.
        {"abab", "", 0, Maiusculas::IGNORAR, -1},
        {"abab", "ab", 9, Maiusculas::IGNORAR, -1},
        {"abab", "ab", -1, Maiusculas::IGNORAR, -1},
        // Only A-Z change case: accented letters must match as typed.
        {"Ação AÇÃO", "ação", 0, Maiusculas::IGNORAR, 0},
        {"AÇÃO", "ação", 0, Maiusculas::IGNORAR, -1},
        {"xação", "AçãO", 0, Maiusculas::IGNORAR, 1},
        // Only letters: the characters beside them in the code table stay.
        {"@[`{", "`{", 0, Maiusculas::IGNORAR, 2},
        {"@[`{", "@[", 1, Maiusculas::IGNORAR, -1},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(localizarTexto(QByteArray(caso.texto), QByteArray(caso.procurado), caso.inicio, caso.maiusculas),
                  caso.esperado)
            << caso.texto << " / " << caso.procurado << " @" << caso.inicio;
    }
}

TEST(TextoEdicao, MaiusculasSoDeAaZ) {
    EXPECT_EQ(maiusculasAZ(QString("writeLn ação ß")), "WRITELN AçãO ß");
    EXPECT_TRUE(mesmoTexto("Begin", "BEGIN", Maiusculas::IGNORAR));
    EXPECT_FALSE(mesmoTexto("Begin", "BEGIN", Maiusculas::DIFERENCIAR));
    EXPECT_FALSE(mesmoTexto("é", "É", Maiusculas::IGNORAR));
}

TEST(TextoEdicao, ReidentaPelasPalavrasDosBlocos) {
    const struct {
        QStringList linhas;
        QStringList esperado;
    } casos[] = {
        {{"program p;", "begin", "writeln(1);", "end."}, {"program p;", "begin", "  writeln(1);", "end."}},
        // Blanks and tabs at both ends go.
        {{"\t begin  ", "    x := 1;\t", "      end;"}, {"begin", "  x := 1;", "end;"}},
        // Nested blocks, case and record close with END; repeat with UNTIL.
        {{"begin", "case x of", "1: y;", "end;", "repeat", "z;", "until z;", "type r = record", "a: integer;",
          "end;", "end."},
         {"begin", "  case x of", "    1: y;", "  end;", "  repeat", "    z;", "  until z;", "  type r = record",
          "    a: integer;", "  end;", "end."}},
        // A line with both BEGIN and END goes one step out and leaves the
        // indent as it was.
        {{"begin", "if a then begin b end;", "c;", "end."}, {"begin", "if a then begin b end;", "  c;", "end."}},
        // Plain substrings count: APPEND holds END, vendas holds END.
        {{"begin", "append(f);", "vendas := 0;", "end."}, {"begin", "append(f);", "vendas := 0;", "end."}},
        // The indent never goes below zero.
        {{"end;", "until x;", "end."}, {"end;", "until x;", "end."}},
        {{}, {}},
    };
    for (const auto& caso : casos) EXPECT_EQ(reidentarLinhas(caso.linhas), caso.esperado) << caso.linhas.join("|").toStdString();
}

TEST(TextoEdicao, NumeroDaLinhaDigitado) {
    const struct {
        QString resposta;
        std::optional<int> numero;
    } casos[] = {
        {"12", 12}, {" 7 ", 7}, {"+3", 3}, {"-2", -2}, {"0", 0},
        {"", std::nullopt}, {"abc", std::nullopt}, {"1 2", std::nullopt}, {"3.5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& caso : casos) EXPECT_EQ(lerNumeroLinha(caso.resposta), caso.numero) << caso.resposta.toStdString();
}

TEST(TextoEdicao, TabulacoesDaImpressaoAteAProximaParada) {
    EXPECT_EQ(expandirTabulacoes({"\tx", "abc\tdef", "12345678\t9", "", "a\t\tb"}),
              (QStringList{"        x", "abc     def", "12345678        9", "", "a               b"}));
    EXPECT_EQ(expandirTabulacoes({"a\tb"}, 2), QStringList{"a b"});
}

}  // namespace
}  // namespace tabulix
