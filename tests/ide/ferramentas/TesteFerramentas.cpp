// The tools launcher: which program it starts, with which arguments, and the
// message when no candidate is installed.
#include "../ApoioIDE.h"

#include "ide/ferramentas/LancadorFerramentas.h"

#include <QSet>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

// One recorded start request: the resolved program path and its arguments. The == lets whole call
// lists be compared.
struct Chamada {
    QString programa;
    QStringList argumentos;
    bool operator==(const Chamada&) const = default;
};

// A PATH holding `instalados`, and a start that records instead of starting.
struct SistemaFalso {
    // The program names found on the fake PATH. A found name resolves to "/usr/bin/" plus the
    // name; any other name resolves to an empty string.
    QSet<QString> instalados;
    // The result the fake start returns to the launcher.
    bool iniciaComSucesso = true;
    std::vector<Chamada> chamadas;

    // Both lambdas capture `this` and read the fields at call time. So the launcher must not
    // outlive this object, and changes made to the fields later affect later calls.
    LancadorFerramentas lancador() {
        return LancadorFerramentas(
            [this](const QString& programa) { return instalados.contains(programa) ? "/usr/bin/" + programa : QString(); },
            [this](const QString& programa, const QStringList& argumentos) {
                chamadas.push_back({programa, argumentos});
                return iniciaComSucesso;
            });
    }
};

// Candidates are tried in the launcher's own order, not the set's. With kate and gedit both
// installed, gedit starts. Arguments pass through unchanged, spaces and "&" included. An empty
// return means success.
TEST(LancadorFerramentas, IniciaOPrimeiroCandidatoInstalado) {
    const struct {
        Ferramenta ferramenta;
        QSet<QString> instalados;
        QStringList argumentos;
        Chamada esperada;
    } casos[] = {
        {Ferramenta::EditorTexto, {"kate", "gedit"}, {}, {"/usr/bin/gedit", {}}},
        {Ferramenta::EditorTexto, {"leafpad"}, {"/tmp/a b.txt"}, {"/usr/bin/leafpad", {"/tmp/a b.txt"}}},
        {Ferramenta::Calculadora, {"xcalc", "kcalc"}, {}, {"/usr/bin/kcalc", {}}},
        {Ferramenta::Terminal, {"xterm", "x-terminal-emulator"}, {}, {"/usr/bin/x-terminal-emulator", {}}},
        {Ferramenta::GerenciadorArquivos, {"thunar"}, {}, {"/usr/bin/thunar", {}}},
        {Ferramenta::Navegador, {"chromium", "firefox"}, {"https://exemplo.org/?a=1&b=2"},
         {"/usr/bin/firefox", {"https://exemplo.org/?a=1&b=2"}}},
    };
    for (const auto& caso : casos) {
        // A fresh system for each case, so `chamadas` holds only this case's start.
        SistemaFalso sistema{caso.instalados, true, {}};
        EXPECT_EQ(sistema.lancador().abrir(caso.ferramenta, caso.argumentos), "");
        EXPECT_EQ(sistema.chamadas, std::vector<Chamada>{caso.esperada}) << caso.esperada.programa.toStdString();
    }
}

TEST(LancadorFerramentas, LeiameAbreNoEditorComOCaminhoCompleto) {
    SistemaFalso sistema{{"mousepad"}, true, {}};
    // The readme path is the given folder with "/leiame.txt" appended.
    EXPECT_EQ(sistema.lancador().abrirLeiame("/opt/tabulix/bin"), "");
    EXPECT_EQ(sistema.chamadas, (std::vector<Chamada>{{"/usr/bin/mousepad", {"/opt/tabulix/bin/leiame.txt"}}}));
}

TEST(LancadorFerramentas, AvisaQuandoNadaEstaInstaladoOuNaoInicia) {
    // With nothing installed, the message lists every candidate and no start is attempted.
    SistemaFalso sistema;
    EXPECT_EQ(sistema.lancador().abrir(Ferramenta::Calculadora),
              "Nenhuma calculadora foi encontrada neste computador. Instale um destes programas: gnome-calculator, "
              "kcalc, galculator, mate-calc, qalculate-gtk, xcalc.");
    EXPECT_TRUE(sistema.lancador().abrir(Ferramenta::Terminal).startsWith("Nenhum terminal foi encontrado"));
    EXPECT_TRUE(sistema.chamadas.empty());

    // The same object is reused, and the new fields are seen by the new launcher. A program that
    // is found but fails to start gives a message naming its full path.
    sistema.instalados = {"xterm"};
    sistema.iniciaComSucesso = false;
    EXPECT_EQ(sistema.lancador().abrir(Ferramenta::Terminal), "Não foi possível iniciar o programa /usr/bin/xterm.");
}

}  // namespace
}  // namespace tabulix
