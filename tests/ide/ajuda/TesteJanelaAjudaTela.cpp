// The help window on the screen: it opens wholly on the available area of
// the screen that shows the main window, wherever that window lies, and Esc
// closes it. Checked on the test's own screen and again, in a process of its
// own, on two screens of 1024 x 768 side by side and a small one.
#include "../ApoioIDE.h"
#include "../ProcessoProprio.h"

#include "ide/ajuda/JanelaAjuda.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

using teste::esperarAte;

std::string texto(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

// The screens' areas in the order of their text, as the process that runs
// the test on given screens expects them.
constexpr const char* VARIAVEL_TELAS = "TABULIX_TESTE_TELAS";

TEST(JanelaAjudaNaTela, AbreInteiraNaTelaDaJanelaPrincipalEFechaComEsc) {
    QStringList areas;
    for (const QScreen* tela : QGuiApplication::screens()) areas << QString::fromStdString(texto(tela->availableGeometry()));
    areas.sort();
    if (qEnvironmentVariableIsSet(VARIAVEL_TELAS)) {
        EXPECT_EQ(areas.join(u' '), qEnvironmentVariable(VARIAVEL_TELAS));
    }
    for (QScreen* tela : QGuiApplication::screens()) {
        const QRect area = tela->availableGeometry();
        // Where the main window's frame lies on the screen.
        const struct {
            const char* nome;
            QRect moldura;
        } casos[] = {
            {"no canto de cima", QRect(area.topLeft(), QSize(500, 400))},
            {"no canto de baixo", QRect(QPoint(), QSize(500, 400)).translated(area.bottomRight() - QPoint(499, 399))},
            {"na tela inteira", area},
        };
        for (const auto& caso : casos) {
            const std::string onde = caso.nome + std::string(" de ") + texto(area);
            QMainWindow principal;
            principal.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal)) << onde;
            principal.setGeometry(caso.moldura.marginsRemoved(principal.windowHandle()->frameMargins()));
            ASSERT_TRUE(esperarAte([&] {
                return principal.frameGeometry() == caso.moldura && principal.screen() == tela;
            })) << onde << ": a janela principal ocupa " << texto(principal.frameGeometry());

            QPointer<JanelaAjuda> ajuda = mostrarAjuda(QStringLiteral("writeln"), &principal);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(ajuda)) << onde;
            EXPECT_TRUE(area.contains(ajuda->frameGeometry()))
                << onde << ": a ajuda ocupa " << texto(ajuda->frameGeometry());
            EXPECT_EQ(ajuda->screen(), tela) << onde;

            ASSERT_TRUE(esperarAte([&] { return QApplication::activeWindow() == ajuda; })) << onde;
            QTest::keyClick(ajuda->navegador(), Qt::Key_Escape);
            EXPECT_FALSE(ajuda && ajuda->isVisible()) << onde << ": Esc não fechou a ajuda";
        }
    }
}

// Two screens of 1024 x 768 side by side, and a third one smaller than the
// window's usual size, in a process of its own: the off-screen platform takes
// its screens when it starts.
TEST(JanelaAjudaNaTela, DuasTelasDe1024x768EUmaPequena) {
    QTemporaryDir pasta;
    const QString configuracao = teste::escreverArquivo(
        pasta, QStringLiteral("telas.json"),
        R"({"screens": [{"name": "primeira", "x": 0, "y": 0, "width": 1024, "height": 768},
                        {"name": "segunda", "x": 1024, "y": 0, "width": 1024, "height": 768},
                        {"name": "pequena", "x": 2048, "y": 0, "width": 640, "height": 480}]})");
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + configuracao);
    ambiente.insert(VARIAVEL_TELAS, QStringLiteral("1024x768+0+0 1024x768+1024+0 640x480+2048+0"));
    const std::string falha = teste::falhaEmProcessoProprio(
        QStringLiteral("JanelaAjudaNaTela.AbreInteiraNaTelaDaJanelaPrincipalEFechaComEsc"), ambiente);
    EXPECT_TRUE(falha.empty()) << falha;
}

}  // namespace
}  // namespace tabulix
