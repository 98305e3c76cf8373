// How the main window looks when it opens: centred on the screen (checked on
// the test's own screen and again, in processes of their own, on a screen of
// 1024 x 768 and on one smaller than the window), the IDE's picture in the
// middle of the empty document area, and the hint panel of the status bar
// wide enough for its text.
#include "ApoioIDE.h"
#include "ProcessoProprio.h"

#include "ide/InicioIDE.h"
#include "ide/JanelaPrincipal.h"
#include "ide/Logotipo.h"

#include <QLabel>
#include <QMdiArea>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTest>

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

using teste::esperarAte;
using teste::textoArea;

// The screen's area, as the process that runs the test on a given screen
// expects it.
constexpr const char* VARIAVEL_TELA = "TABULIX_TESTE_TELA";

class AparenciaPrincipal : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(ide.iniciar({}), IDE::Inicio::JANELAS_PRONTAS);
        principal = ide.getJanelaPrincipal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal));
    }

    IDE ide{OpcoesInicio{0}};
    JanelaPrincipal* principal = nullptr;
};

// Centred along each side where the window fits the screen's area; where it
// does not, it begins at the area's edge, so its title bar stays on screen.
TEST_F(AparenciaPrincipal, JanelaAbreCentradaNaTela) {
    const QRect area = principal->screen()->availableGeometry();
    if (qEnvironmentVariableIsSet(VARIAVEL_TELA)) {
        ASSERT_EQ(textoArea(area), qEnvironmentVariable(VARIAVEL_TELA).toStdString());
    }
    const QRect moldura = principal->frameGeometry();
    SCOPED_TRACE("a janela ocupa " + textoArea(moldura) + " de " + textoArea(area));
    if (moldura.width() <= area.width()) {
        EXPECT_LE(std::abs((moldura.left() - area.left()) - (area.right() - moldura.right())), 1);
    } else {
        EXPECT_EQ(moldura.left(), area.left());
    }
    if (moldura.height() <= area.height()) {
        EXPECT_LE(std::abs((moldura.top() - area.top()) - (area.bottom() - moldura.bottom())), 1);
    } else {
        EXPECT_EQ(moldura.top(), area.top());
    }
}

TEST(JanelaPrincipalNaTela, CentradaEmTelasDeOutrosTamanhos) {
    const struct {
        const char* tela;
        const char* area;
    } casos[] = {
        {R"({"screens": [{"name": "comum", "x": 0, "y": 0, "width": 1024, "height": 768}]})", "1024x768+0+0"},
        {R"({"screens": [{"name": "pequena", "x": 100, "y": 50, "width": 640, "height": 480}]})", "640x480+100+50"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.area);
        QTemporaryDir pasta;
        const QString configuracao = teste::escreverArquivo(pasta, QStringLiteral("tela.json"), caso.tela);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + configuracao);
        ambiente.insert(VARIAVEL_TELA, QString::fromLatin1(caso.area));
        const std::string falha = teste::falhaEmProcessoProprio(
            QStringLiteral("AparenciaPrincipal.JanelaAbreCentradaNaTela"), ambiente);
        EXPECT_TRUE(falha.empty()) << falha;
    }
}

// Where no editor covers it, the document area shows the IDE's picture in
// its middle.
TEST_F(AparenciaPrincipal, ImagemNoMeioDaAreaDeDocumentos) {
    principal->fechar();
    ASSERT_TRUE(principal->editores().isEmpty());
    auto* area = principal->findChild<QMdiArea*>("areaDocumentos");
    ASSERT_NE(area, nullptr);
    const QImage logotipo = logotipoTabulix().toImage();
    const auto procurar = [&] {
        const QImage tela = area->viewport()->grab().toImage();
        for (int y = 0; y + logotipo.height() <= tela.height(); ++y)
            for (int x = 0; x + logotipo.width() <= tela.width(); ++x)
                if (tela.pixel(x, y) == logotipo.pixel(0, 0) &&
                    tela.copy(x, y, logotipo.width(), logotipo.height()).convertToFormat(logotipo.format()) == logotipo)
                    return std::optional<QRect>(QRect(QPoint(x, y), logotipo.size()));
        return std::optional<QRect>();
    };
    const std::optional<QRect> lugar = procurar();
    ASSERT_TRUE(lugar.has_value());
    const QRect visivel = area->viewport()->rect();
    EXPECT_LE(std::abs((lugar->left() - visivel.left()) - (visivel.right() - lugar->right())), 1);
    EXPECT_LE(std::abs((lugar->top() - visivel.top()) - (visivel.bottom() - lugar->bottom())), 1);

    // An editor maximised over the area covers it.
    principal->novoDocumento();
    EXPECT_FALSE(procurar().has_value());
}

// At the window's usual size the hint panel shows the whole start text; a
// longer hint is cut at the bar's end rather than widening the window.
TEST_F(AparenciaPrincipal, PainelDeDicasMostraOTextoInteiro) {
    ASSERT_EQ(principal->size(), QSize(923, 714));
    auto* painel = principal->findChild<QLabel*>("painelStatus2");
    ASSERT_NE(painel, nullptr);
    EXPECT_EQ(painel->text(),
              "Cursor na palavra + F1 abre ajuda | Clicar na palavra + CRTL abre declaração da função");
    EXPECT_GE(painel->contentsRect().width(), painel->fontMetrics().horizontalAdvance(painel->text()));

    const int larguraMinima = principal->minimumSizeHint().width();
    QStatusTipEvent dica(QString(300, u'x'));
    QCoreApplication::sendEvent(principal, &dica);
    QCoreApplication::processEvents();
    EXPECT_EQ(painel->text(), QString(300, u'x'));
    EXPECT_EQ(principal->minimumSizeHint().width(), larguraMinima);
    EXPECT_EQ(principal->size(), QSize(923, 714));
}

}  // namespace
}  // namespace tabulix
