// How the main window looks when it opens: centred on the screen, as the
// splash before it (checked on the test's own screen and again, in processes
// of their own, on a screen of 1024 x 768 and on one smaller than the main
// window), the IDE's picture in the
// middle of the empty document area, the hint panel of the status bar wide
// enough for its text, and the open and save dialogs with every column wide
// enough for what it shows, maximised too.
#include "ApoioIDE.h"
#include "ProcessoProprio.h"

#include "ide/InicioIDE.h"
#include "ide/JanelaApresentacao.h"
#include "ide/JanelaPrincipal.h"
#include "ide/Logotipo.h"
#include "ide/principal/ServicoDialogos.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <cstdlib>
#include <functional>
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal, 60000));
    }

    IDE ide{OpcoesInicio{0}};
    JanelaPrincipal* principal = nullptr;
};

// Centred along each side where the window fits the screen's area; where it
// does not, it begins at the area's edge, so its title bar stays on screen.
void verificarCentrada(const QWidget& janela) {
    const QRect area = janela.screen()->availableGeometry();
    if (qEnvironmentVariableIsSet(VARIAVEL_TELA)) {
        ASSERT_EQ(textoArea(area), qEnvironmentVariable(VARIAVEL_TELA).toStdString());
    }
    const QRect moldura = janela.frameGeometry();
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

TEST_F(AparenciaPrincipal, JanelaAbreCentradaNaTela) { verificarCentrada(*principal); }

TEST(ApresentacaoNaTela, AbreCentradaNaTela) {
    JanelaApresentacao apresentacao([] {}, 0);
    apresentacao.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&apresentacao, 60000));
    verificarCentrada(apresentacao);
}

TEST(JanelasNaTela, CentradasEmTelasDeOutrosTamanhos) {
    const struct {
        const char* tela;
        const char* area;
    } casos[] = {
        {R"({"screens": [{"name": "comum", "x": 0, "y": 0, "width": 1024, "height": 768}]})", "1024x768+0+0"},
        {R"({"screens": [{"name": "pequena", "x": 100, "y": 50, "width": 640, "height": 480}]})", "640x480+100+50"},
    };
    for (const auto& caso : casos) {
        for (const char* nomeTeste : {"AparenciaPrincipal.JanelaAbreCentradaNaTela", "ApresentacaoNaTela.AbreCentradaNaTela"}) {
            SCOPED_TRACE(std::string(caso.area) + " " + nomeTeste);
            QTemporaryDir pasta;
            const QString configuracao = teste::escreverArquivo(pasta, QStringLiteral("tela.json"), caso.tela);
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + configuracao);
            ambiente.insert(VARIAVEL_TELA, QString::fromLatin1(caso.area));
            const std::string falha = teste::falhaEmProcessoProprio(QString::fromLatin1(nomeTeste), ambiente);
            EXPECT_TRUE(falha.empty()) << falha;
        }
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

// Runs `verificar` on the file dialog that `abrir` shows, then closes it.
void verificarDialogo(const std::function<void()>& abrir, const std::function<void(QFileDialog&)>& verificar) {
    bool verificado = false;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo) {
            ADD_FAILURE() << "nenhum diálogo de arquivos aberto";
            return;
        }
        const auto fechar = qScopeGuard([dialogo] { dialogo->reject(); });
        verificar(*dialogo);
        verificado = true;
    });
    abrir();
    EXPECT_TRUE(verificado);
}

// Each column of the details at least as wide as its header and its items.
std::string colunasEstreitas(const QTreeView& detalhes) {
    const QHeaderView* cabecalho = detalhes.header();
    // The widest item of a column, as the view measures it (the tree hides it).
    const QAbstractItemView& vista = detalhes;
    std::string estreitas;
    for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
        if (cabecalho->isSectionHidden(coluna)) continue;
        const int conteudo = std::max(vista.sizeHintForColumn(coluna), cabecalho->sectionSizeHint(coluna));
        if (cabecalho->sectionSize(coluna) < conteudo)
            estreitas += " coluna " + std::to_string(coluna) + ": " + std::to_string(cabecalho->sectionSize(coluna)) +
                         " < " + std::to_string(conteudo);
    }
    return estreitas;
}

// The open and save dialogs show a folder with a program, a unit and a
// folder; the type, size and date columns fit their Portuguese texts, at the
// dialog's own size and maximised, where the name column takes the room.
TEST(DialogosArquivo, ColunasLargasParaOConteudo) {
    ASSERT_TRUE(carregarTraducoesQt());
    QTemporaryDir pasta;
    teste::escreverArquivo(pasta, QStringLiteral("programa.pas"), QByteArray(200, 'x'));
    teste::escreverArquivo(pasta, QStringLiteral("minha unidade.pas"), "unit minha;");
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("exemplos")));
    ServicoDialogos servico;
    const struct {
        const char* nome;
        std::function<void()> abrir;
    } casos[] = {
        {"OpenDialog1", [&] { servico.escolherArquivosAbrir(nullptr); }},
        {"SaveDialog1", [&] { servico.escolherArquivoSalvar(nullptr, QStringLiteral("Novo1.pas")); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        verificarDialogo(caso.abrir, [&](QFileDialog& dialogo) {
            EXPECT_EQ(dialogo.objectName(), caso.nome);
            dialogo.setDirectory(pasta.path());
            auto* detalhes = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* modelo = dialogo.findChild<QFileSystemModel*>();
            ASSERT_NE(detalhes, nullptr);
            ASSERT_NE(modelo, nullptr);
            // The folder is read by a thread of the model's: its three entries, with their details.
            ASSERT_TRUE(esperarAte([&] {
                const QModelIndex raiz = modelo->index(pasta.path());
                return detalhes->rootIndex() == raiz && modelo->rowCount(raiz) == 3 &&
                       !modelo->index(0, 2, raiz).data().toString().isEmpty();
            }));
            EXPECT_TRUE(esperarAte([&] { return colunasEstreitas(*detalhes).empty(); }))
                << colunasEstreitas(*detalhes);

            const int largura = detalhes->viewport()->width();
            dialogo.showMaximized();
            ASSERT_TRUE(esperarAte([&] { return detalhes->viewport()->width() > largura; }));
            EXPECT_TRUE(esperarAte([&] { return colunasEstreitas(*detalhes).empty(); }))
                << colunasEstreitas(*detalhes);
            EXPECT_EQ(detalhes->header()->length(), detalhes->viewport()->width());
        });
    }
}

}  // namespace
}  // namespace tabulix
