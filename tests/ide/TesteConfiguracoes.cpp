// The stored settings: the recent-files list and its order, the editor's
// theme, colour and font size, and that all of them survive a restart.
#include "ApoioIDE.h"
#include "DialogosRoteiro.h"

#include "ide/InicioIDE.h"
#include "ide/JanelaPrincipal.h"
#include "ide/editor/JanelaEditor.h"
#include "ide/principal/ArquivosRecentes.h"
#include "ide/principal/ConfiguracoesIDE.h"
#include "ide/principal/TemasEditor.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

using teste::DialogosRoteiro;

// Tests the stored settings: the recent-files list on its own, the three editor themes, and whole
// IDEs that write settings, are destroyed and are started again to read them back. Each fixture
// test deletes the settings file first, so every IDE starts from the defaults. `iniciar` swaps in
// scripted dialogs, and the tests then trigger actions by object name and check both the stored
// values and what a new IDE loads. `lista` copies the recent names into a QStringList so they can
// be compared with one.
QStringList lista(const ArquivosRecentes& recentes) {
    QStringList nomes;
    for (const QString& nome : recentes.lista()) nomes << nome;
    return nomes;
}

// The list always has five slots, and unused ones read as empty strings. With six files opened,
// "a" falls off the front. "&1 a.pas" loses "&1" and gives " a.pas", "&&b.pas" gives "b.pas", and
// "&c" becomes empty and is dropped like any empty value.
TEST(ArquivosRecentes, OrdemELimite) {
    struct Caso {
        const char* descricao;
        QStringList inicio;
        QStringList abertos;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"six files keep the last five", {}, {"a", "b", "c", "d", "e", "f"}, {"b", "c", "d", "e", "f"}},
        {"one opened again becomes the most recent", {"b", "c", "d", "e", "f"}, {"c"}, {"b", "d", "e", "f", "c"}},
        {"the most recent again changes nothing", {"a", "b"}, {"b"}, {"a", "b", "", "", ""}},
        {"names differing in case are two files", {"a.pas"}, {"A.pas"}, {"a.pas", "A.pas", "", "", ""}},
        {"stored empty values leave no gap", {"", "x", "", "y"}, {"z"}, {"x", "y", "z", "", ""}},
        {"an ampersand takes the next character with it", {"&1 a.pas", "&&b.pas", "&c"}, {}, {" a.pas", "b.pas", "", "", ""}},
    };
    for (const Caso& caso : casos) {
        // A new list for each case, so one case's files never reach the next.
        ArquivosRecentes recentes;
        recentes.carregar(caso.inicio);
        for (const QString& nome : caso.abertos) recentes.adicionar(nome);
        EXPECT_EQ(lista(recentes), caso.esperado) << caso.descricao;
    }
    ArquivosRecentes recentes;
    recentes.carregar({"b", "c", "d", "e", "f"});
    // doMaisRecente reverses slot order: the last slot, the newest, comes first.
    EXPECT_EQ(recentes.doMaisRecente(), (QStringList{"f", "e", "d", "c", "b"}));
}

TEST(TemasEditor, CoresDosTres) {
    struct Caso {
        int32_t estilo;
        QColor fundo;
        QColor palavrasChave;
        QColor espacos;
    };
    // 0x00BBGGRR: 0xA00000 is a dark blue.
    const Caso casos[] = {
        {ESTILO_CLASSICO, QColor(0, 0, 0xA0), QColor(0xFF, 0xFF, 0xFF), QColor()},
        {ESTILO_MODERNO, QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0xFF), QColor()},
        {ESTILO_DARK, QColor(0, 0, 0), QColor(0xFF, 0xB3, 0x66), QColor(0, 0, 0)},
    };
    // For classic and modern the expected `espacos` is an invalid default QColor; only the dark
    // theme gives spaces a colour.
    for (const Caso& caso : casos) {
        const std::optional<TemaEditor> tema = temaDoEstilo(caso.estilo);
        ASSERT_TRUE(tema) << caso.estilo;
        EXPECT_EQ(tema->fundo, caso.fundo) << caso.estilo;
        EXPECT_EQ(tema->palavrasChave, caso.palavrasChave) << caso.estilo;
        EXPECT_EQ(tema->espacos, caso.espacos) << caso.estilo;
    }
    EXPECT_EQ(temaDoEstilo(ESTILO_CLASSICO)->cadeias, QColor(0xFF, 0x80, 0x00));
    // No theme exists for 0 or 4, so the optional comes back empty.
    EXPECT_FALSE(temaDoEstilo(0));
    EXPECT_FALSE(temaDoEstilo(4));
}

class Configuracoes : public testing::Test {
protected:
    // Without this, settings written by an earlier test would be loaded as if they were stored by
    // the user.
    void SetUp() override { QFile::remove(RegistroConfiguracoes::caminhoArquivo()); }

    // Starts an IDE (as a restart does) with scripted dialogs.
    std::unique_ptr<IDE> iniciar(DialogosRoteiro*& roteiro) {
        auto ide = std::make_unique<IDE>(OpcoesInicio{0});
        EXPECT_EQ(ide->iniciar({}), IDE::Inicio::JANELAS_PRONTAS);
        auto servico = std::make_unique<DialogosRoteiro>();
        // The raw pointer stays usable only while the returned IDE lives, because the main window
        // takes ownership of the service.
        roteiro = servico.get();
        ide->getJanelaPrincipal()->definirServicoDialogos(std::move(servico));
        return ide;
    }

    static QAction* acao(JanelaPrincipal* principal, const QString& nome) {
        // Returns null for an unknown name, so a renamed action makes the test crash at its
        // trigger rather than fail.
        return principal->findChild<QAction*>(nome);
    }

    QTemporaryDir pasta;
};

TEST_F(Configuracoes, SobrevivemAoReinicio) {
    QStringList arquivos;
    for (const char* nome : {"a.pas", "b.pas", "c.pas", "d.pas", "e.pas", "f.pas"})
        arquivos << teste::escreverArquivo(pasta, nome, "program p;\nbegin\nend.\n");
    {
        // The IDE in this block is destroyed at its end, and the one started below reads what it
        // stored, as a restart would.
        DialogosRoteiro* roteiro = nullptr;
        auto ide = iniciar(roteiro);
        JanelaPrincipal* principal = ide->getJanelaPrincipal();
        // Six files against five slots: a.pas is pushed out, so File1 holds arquivos[1] and File5
        // holds arquivos[5].
        roteiro->abrir = {arquivos};
        acao(principal, "ActAbrir")->trigger();
        acao(principal, "ActEstiloClassico")->trigger();
        acao(principal, "btEditorAumentarFonte")->trigger();
    }
    RegistroConfiguracoes registro;
    EXPECT_EQ(registro.ler("EstiloEditor"), "1");
    // 10485760 is 0xA00000, the classic dark-blue background in 0x00BBGGRR order.
    EXPECT_EQ(registro.ler("CorEditor"), "10485760");
    EXPECT_EQ(registro.ler("File1"), arquivos[1]);
    EXPECT_EQ(registro.ler("File5"), arquivos[5]);

    DialogosRoteiro* roteiro = nullptr;
    auto ide = iniciar(roteiro);
    JanelaPrincipal* principal = ide->getJanelaPrincipal();
    EXPECT_EQ(lista(principal->arquivosRecentes()), arquivos.mid(1));
    const ConfiguracoesEditor& configuracoes = principal->configuracoesEditor();
    EXPECT_EQ(configuracoes.estiloEditor, ESTILO_CLASSICO);
    EXPECT_EQ(configuracoes.corEditor, 0xA00000);
    EXPECT_EQ(configuracoes.tamanhoFonteEditor, TAMANHO_FONTE_PADRAO + 1);
    EXPECT_EQ(principal->editorAtivo()->tamanhoFonte(), TAMANHO_FONTE_PADRAO + 1);

    // The recent lists: the Abrir button's drop-down in slot order, the
    // application menu from the most recent back.
    for (int slot = 1; slot <= 5; ++slot) {
        QAction* item = acao(principal, "ActAbrirArquivoSelecionado" + QString::number(slot));
        EXPECT_TRUE(item->isVisible()) << slot;
        EXPECT_EQ(item->text(), arquivos[slot]) << slot;
    }
    QStringList menu;
    bool depoisDaSecao = false;
    // Entries after the "Documentos Recentes" heading are the recent files.
    for (QAction* item : principal->findChild<QToolButton*>("menuAplicacao")->menu()->actions()) {
        if (depoisDaSecao) menu << item->text();
        depoisDaSecao = depoisDaSecao || item->text() == "Documentos Recentes";
    }
    EXPECT_EQ(menu, (QStringList{arquivos[5], arquivos[4], arquivos[3], arquivos[2], arquivos[1]}));

    // Opening from the list: the untouched new document gives way.
    acao(principal, "ActAbrirArquivoSelecionado2")->trigger();
    // Still one editor: the unchanged new document was replaced, not kept next to the opened file.
    ASSERT_EQ(principal->editores().size(), 1);
    EXPECT_EQ(principal->caminhoDocumento(), arquivos[2]);
    EXPECT_EQ(lista(principal->arquivosRecentes()),
              (QStringList{arquivos[1], arquivos[3], arquivos[4], arquivos[5], arquivos[2]}));
    // The reordered list is written at once, with no restart needed to see it.
    EXPECT_EQ(registro.ler("File5"), arquivos[2]);
}

TEST_F(Configuracoes, TemaCorEFonte) {
    DialogosRoteiro* roteiro = nullptr;
    auto ide = iniciar(roteiro);
    JanelaPrincipal* principal = ide->getJanelaPrincipal();
    RegistroConfiguracoes registro;
    JanelaEditor* editor = principal->editorAtivo();

    acao(principal, "ActEstiloModerno")->trigger();
    EXPECT_EQ(registro.ler("EstiloEditor"), "2");
    // 16777215 is 0xFFFFFF, the modern theme's white background.
    EXPECT_EQ(registro.ler("CorEditor"), "16777215");
    EXPECT_EQ(registro.ler("TamanhoFonteEditor"), QString::number(editor->tamanhoFonte()));

    // A chosen colour: the dialog starts at the editor's background.
    roteiro->cores = {QColor(0x10, 0x20, 0x30)};
    acao(principal, "btEditorCorEditor")->trigger();
    ASSERT_EQ(roteiro->coresIniciais.size(), 1);
    EXPECT_EQ(roteiro->coresIniciais[0], QColor(0xFF, 0xFF, 0xFF));
    // A custom colour leaves all themes, so the style is stored as 0. QColor(0x10, 0x20, 0x30) is
    // stored as 0x302010, with red in the low byte.
    EXPECT_EQ(registro.ler("EstiloEditor"), "0");
    EXPECT_EQ(registro.ler("CorEditor"), QString::number(0x302010));
    // A cancelled colour dialog changes nothing.
    acao(principal, "btEditorCorEditor")->trigger();
    EXPECT_EQ(registro.ler("CorEditor"), QString::number(0x302010));

    struct Passo {
        const char* acao;
        int tamanhoAntes;
        int tamanhoDepois;
        const char* gravado;
    };
    const Passo passos[] = {
        {"btEditorAumentarFonte", 10, 11, "11"},
        {"btEditorReduzirFonte", 11, 10, "10"},
        {"btEditorReduzirFonte", 2, 1, "1"},
        {"btEditorReduzirFonte", 1, 1, "1"},  // nothing below 1
        {"ActRestaurarFonteEditor", 1, 10, "1"},  // not written
    };
    for (const Passo& passo : passos) {
        // Each step sets its own starting size, so the steps do not depend on each other.
        editor->definirTamanhoFonte(passo.tamanhoAntes);
        acao(principal, passo.acao)->trigger();
        EXPECT_EQ(editor->tamanhoFonte(), passo.tamanhoDepois) << passo.acao;
        EXPECT_EQ(registro.ler("TamanhoFonteEditor"), passo.gravado) << passo.acao;
    }
    // Restoring sets the editor and the in-memory setting to 10, but the stored value stays "1"
    // from the last reduction.
    EXPECT_EQ(principal->configuracoesEditor().tamanhoFonteEditor, 10);
}

TEST_F(Configuracoes, ValorQueNaoEhNumeroEhIgnorado) {
    RegistroConfiguracoes registro;
    registro.gravar("EstiloEditor", "dois");
    registro.gravar("TamanhoFonteEditor", "14");
    registro.gravar("File1", "&1/tmp/x.pas");
    DialogosRoteiro* roteiro = nullptr;
    auto ide = iniciar(roteiro);
    const ConfiguracoesEditor& configuracoes = ide->getJanelaPrincipal()->configuracoesEditor();
    // "dois" is not a number, so the style falls back to classic while the valid size 14 is still
    // loaded.
    EXPECT_EQ(configuracoes.estiloEditor, ESTILO_CLASSICO);
    EXPECT_EQ(configuracoes.tamanhoFonteEditor, 14);
    // The stored "&1" prefix is removed, the same as in the ampersand case of the list test.
    EXPECT_EQ(ide->getJanelaPrincipal()->arquivosRecentes().lista()[0], "/tmp/x.pas");
}

}  // namespace
}  // namespace tabulix
