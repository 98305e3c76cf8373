// Find and replace on the editor control: where a search starts, what stays
// selected when nothing is found, and what replace and replace all change.
#include "../ApoioIDE.h"

#include "ide/edicao/BuscaEditor.h"
#include "ide/editor/EditorPascal.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// The selection as (start, end) byte positions.
std::pair<long, long> selecao(EditorPascal& editor) {
    return {editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART),
            editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND)};
}

void selecionar(EditorPascal& editor, long inicio, long fim) {
    editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(inicio), fim);
}

TEST(BuscaEditor, LocalizaParaFrenteSemDarVolta) {
    EditorPascal editor;
    editor.setText("x := End.\nAPPEND(f);\nend");
    selecionar(editor, 0, 0);
    ASSERT_TRUE(localizarProxima(editor, "end", Maiusculas::IGNORAR));
    EXPECT_EQ(selecao(editor), std::make_pair(5L, 8L));
    EXPECT_EQ(editor.selectedText(), "End");
    ASSERT_TRUE(localizarProxima(editor, "end", Maiusculas::IGNORAR));
    EXPECT_EQ(editor.selectedText(), "END");
    ASSERT_TRUE(localizarProxima(editor, "end", Maiusculas::IGNORAR));
    EXPECT_EQ(selecao(editor), std::make_pair(21L, 24L));
    // After the last one the selection stays: no wrap-around.
    EXPECT_FALSE(localizarProxima(editor, "end", Maiusculas::IGNORAR));
    EXPECT_EQ(selecao(editor), std::make_pair(21L, 24L));

    // Letter case counts when asked; the search starts at the selection's end.
    selecionar(editor, 0, 6);
    ASSERT_TRUE(localizarProxima(editor, "end", Maiusculas::DIFERENCIAR));
    EXPECT_EQ(selecao(editor), std::make_pair(21L, 24L));
    selecionar(editor, 2, 3);
    EXPECT_FALSE(localizarProxima(editor, "", Maiusculas::IGNORAR));
    EXPECT_EQ(selecao(editor), std::make_pair(2L, 3L));
}

TEST(BuscaEditor, LocalizaDepoisDeLetrasAcentuadas) {
    EditorPascal editor;
    editor.setText("writeln('ação'); writeln('AÇÃO');");
    ASSERT_TRUE(localizarProxima(editor, "ÇÃO", Maiusculas::IGNORAR));
    EXPECT_EQ(editor.selectedText(), "ÇÃO");
    int linha = 0, coluna = 0;
    editor.getCursorPosition(&linha, &coluna);
    EXPECT_EQ(coluna, 30);
}

TEST(BuscaEditor, Substitui) {
    const struct {
        const char* nome;
        QString texto;
        std::pair<long, long> selecao;
        QString procurado;
        QString novo;
        Maiusculas maiusculas;
        Substituicao quantas;
        QString esperado;
    } casos[] = {
        // Each replacement is followed by a search from the end of the text
        // put in: "a" by "ab" ends when no later "a" is left.
        {"todas a por ab", "a;a;bab", {0, 0}, "a", "ab", Maiusculas::IGNORAR, Substituicao::TODAS, "ab;ab;babb"},
        {"todas, só depois da seleção", "x:=1; x:=2; x:=3", {6, 6}, "x", "y", Maiusculas::IGNORAR, Substituicao::TODAS,
         "x:=1; y:=2; y:=3"},
        {"todas, em qualquer caixa", "End; APPEND; end", {0, 0}, "end", "fim", Maiusculas::IGNORAR,
         Substituicao::TODAS, "fim; APPfim; fim"},
        {"todas, na caixa pedida", "End; APPEND; end", {0, 0}, "end", "fim", Maiusculas::DIFERENCIAR,
         Substituicao::TODAS, "End; APPEND; fim"},
        // Occurrences side by side all go when the replacement is empty.
        {"todas por nada", "a  b   c", {0, 0}, " ", "", Maiusculas::IGNORAR, Substituicao::TODAS, "abc"},
        // One: the selection when it is the text looked for (in the find's
        // letter case), else the next occurrence.
        {"a seleção", "ab ab ab", {3, 5}, "ab", "X", Maiusculas::IGNORAR, Substituicao::UMA, "ab X ab"},
        {"a seleção em outra caixa", "ab AB ab", {3, 5}, "ab", "X", Maiusculas::IGNORAR, Substituicao::UMA, "ab X ab"},
        {"a próxima", "ab ab ab", {0, 1}, "ab", "X", Maiusculas::IGNORAR, Substituicao::UMA, "ab X ab"},
        // A selection that is not the text stays when nothing follows it.
        {"nada depois", "ab xy", {3, 5}, "ab", "X", Maiusculas::IGNORAR, Substituicao::UMA, "ab xy"},
        {"nada depois, todas", "ab xy", {3, 5}, "ab", "X", Maiusculas::IGNORAR, Substituicao::TODAS, "ab xy"},
        {"texto vazio", "ab", {0, 2}, "", "X", Maiusculas::IGNORAR, Substituicao::TODAS, "ab"},
    };
    for (const auto& caso : casos) {
        EditorPascal editor;
        editor.setText(caso.texto);
        selecionar(editor, caso.selecao.first, caso.selecao.second);
        substituirTexto(editor, caso.procurado, caso.novo, caso.maiusculas, caso.quantas);
        EXPECT_EQ(editor.text(), caso.esperado) << caso.nome;
    }
}

TEST(BuscaEditor, SubstituirTodasDesfazComUmPasso) {
    EditorPascal editor;
    editor.setText("i := i + i;");
    editor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    substituirTexto(editor, "i", "contador", Maiusculas::IGNORAR, Substituicao::TODAS);
    EXPECT_EQ(editor.text(), "contador := contador + contador;");
    editor.undo();
    EXPECT_EQ(editor.text(), "i := i + i;");
}

}  // namespace
}  // namespace tabulix
