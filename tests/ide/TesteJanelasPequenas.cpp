// The small windows: the program-parameters dialog, the file explorer, About.
#include "ApoioIDE.h"
#include "ProcessoProprio.h"

#include "ide/DialogoParametros.h"
#include "ide/JanelaApresentacao.h"
#include "ide/JanelaExplorador.h"
#include "ide/JanelaSobre.h"
#include "ide/ParametrosPrograma.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListView>
#include <QTreeView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tabulix {
namespace {

using teste::esperarAte;

// The cream of the explorer's lists and the About window.
const QColor CREME(0xFF, 0xFB, 0xF0);

TEST(ParametrosPrograma, SeparamSoEmEspacos) {
    struct Caso {
        QString texto;
        std::vector<std::string> palavras;
    };
    const Caso casos[] = {
        {"", {}},
        {"   \n\t ", {}},
        {"arquivo.txt -v 10", {"arquivo.txt", "-v", "10"}},
        {"  c:\\dados\\a.txt\n\n/tmp/b.txt\tx,y;z  ", {"c:\\dados\\a.txt", "/tmp/b.txt", "x,y;z"}},
        // Words are kept as UTF-8, as a command line gives them.
        {"ação", {"a\xC3\xA7\xC3\xA3o"}},
    };
    for (const Caso& caso : casos) EXPECT_EQ(separarParametros(caso.texto), caso.palavras) << caso.texto.toStdString();
    EXPECT_EQ(juntarParametros({"a\xC3\xA7\xC3\xA3o", "-v"}), "ação -v ");
    EXPECT_EQ(juntarParametros({}), "");
}

TEST(DialogoParametros, IdaEVoltaDasPalavrasEFechaSoPorConfirmar) {
    DialogoParametros dialogo;
    dialogo.mostrarParametros({"um", "dois.txt"});
    EXPECT_EQ(dialogo.memo()->toPlainText(), "um dois.txt ");
    EXPECT_EQ(dialogo.lerParametros(), (std::vector<std::string>{"um", "dois.txt"}));

    bool tentou = false;
    QTimer::singleShot(0, [&] {
        // Neither a close request nor Escape ends it.
        EXPECT_FALSE(dialogo.close());
        QTest::keyClick(&dialogo, Qt::Key_Escape);
        EXPECT_TRUE(dialogo.isVisible());
        dialogo.memo()->setPlainText("arquivo.txt -v\n10");
        tentou = true;
        QTest::mouseClick(dialogo.findChild<QWidget*>("Button1"), Qt::LeftButton);
    });
    dialogo.exec();
    EXPECT_TRUE(tentou);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.lerParametros(), (std::vector<std::string>{"arquivo.txt", "-v", "10"}));
}

// A fixed dialog: the memo, 518 by 130, fits inside with the label above it
// and "Confirmar" below it.
TEST(DialogoParametros, TamanhoFixo) {
    QWidget principal;
    principal.setGeometry(100, 100, 800, 600);
    DialogoParametros dialogo(&principal);
    dialogo.show();
    EXPECT_EQ(dialogo.size(), QSize(537, 215));
    EXPECT_EQ(dialogo.minimumSize(), dialogo.maximumSize());
    const QRect memo = dialogo.memo()->geometry();
    EXPECT_GE(memo.width(), 518);
    EXPECT_GE(memo.height(), 130);
    EXPECT_TRUE(dialogo.rect().contains(memo)) << memo.x() << "," << memo.y() << " " << memo.width() << "x"
                                               << memo.height();
    const QRect botao = dialogo.findChild<QWidget*>("Button1")->geometry();
    EXPECT_TRUE(dialogo.rect().contains(botao));
    EXPECT_GT(botao.top(), memo.bottom());
}

TEST(JanelaExplorador, ListaOsProgramasDaPastaEAbreComDuploClique) {
    QTemporaryDir pasta;
    teste::escreverArquivo(pasta, "a.pas", "");
    const QString maiusculo = teste::escreverArquivo(pasta, "B.PAS", "");
    teste::escreverArquivo(pasta, "c.txt", "");
    JanelaExplorador explorador;
    EXPECT_EQ(explorador.windowTitle(), " Tabulix Explorer");
    EXPECT_FALSE(explorador.isVisible());
    explorador.abrirPasta(pasta.path());
    QListView* lista = explorador.listaArquivos();
    auto* modelo = static_cast<QFileSystemModel*>(lista->model());
    auto nomes = [&] {
        QStringList encontrados;
        for (int i = 0; i < modelo->rowCount(lista->rootIndex()); ++i)
            encontrados << modelo->index(i, 0, lista->rootIndex()).data().toString();
        encontrados.sort();
        return encontrados;
    };
    ASSERT_TRUE(esperarAte([&] { return nomes().size() == 2; })) << nomes().join(',').toStdString();
    EXPECT_EQ(nomes(), (QStringList{"B.PAS", "a.pas"}));

    QSignalSpy escolhido(&explorador, &JanelaExplorador::arquivoEscolhido);
    emit lista->doubleClicked(modelo->index(maiusculo));
    ASSERT_EQ(escolhido.size(), 1);
    EXPECT_EQ(escolhido.at(0).at(0).toString(), maiusculo);

    explorador.alternar();
    EXPECT_TRUE(explorador.isVisible());
    explorador.alternar();
    EXPECT_FALSE(explorador.isVisible());
}

// The tree shows which folder the list holds: opened down to it, with it
// selected and in view, and its path above the tree.
TEST(JanelaExplorador, ArvoreMostraAPastaListada) {
    QTemporaryDir raiz;
    const QString pasta = QDir(raiz.path()).filePath("programas/turma");
    ASSERT_TRUE(QDir().mkpath(pasta));
    JanelaExplorador explorador;
    explorador.resize(374, 468);
    explorador.show();
    explorador.abrirPasta(pasta);
    auto* rotulo = explorador.findChild<QLabel*>("lbPasta");
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), pasta);
    QTreeView* arvore = explorador.arvorePastas();
    auto* modelo = static_cast<QFileSystemModel*>(arvore->model());
    const QModelIndex indice = modelo->index(pasta);
    const auto aberta = [&] {
        for (QModelIndex acima = indice.parent(); acima.isValid(); acima = acima.parent())
            if (!arvore->isExpanded(acima)) return false;
        return arvore->currentIndex() == indice && arvore->viewport()->rect().contains(arvore->visualRect(indice));
    };
    EXPECT_TRUE(esperarAte(aberta));
}

// The disk box looks as the two lists do: black on cream, the same font.
TEST(JanelaExplorador, UnidadesComoAsListas) {
    JanelaExplorador explorador;
    explorador.show();
    auto* unidades = explorador.findChild<QComboBox*>("DriveComboBox1");
    ASSERT_NE(unidades, nullptr);
    const QWidget* listas[] = {explorador.arvorePastas(), explorador.listaArquivos()};
    for (const QWidget* lista : listas) {
        EXPECT_EQ(lista->palette().color(QPalette::Base), CREME) << lista->objectName().toStdString();
        EXPECT_EQ(lista->palette().color(QPalette::Text), QColor(Qt::black)) << lista->objectName().toStdString();
        EXPECT_EQ(unidades->font(), lista->font()) << lista->objectName().toStdString();
    }
    EXPECT_EQ(QFontInfo(unidades->font()).pointSize(), 8);
    EXPECT_TRUE(QFontInfo(unidades->font()).fixedPitch());
    // The box is painted and written in its button colours.
    for (const QPalette::ColorRole papel : {QPalette::Base, QPalette::Button, QPalette::Window})
        EXPECT_EQ(unidades->palette().color(papel), CREME) << papel;
    for (const QPalette::ColorRole papel : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        EXPECT_EQ(unidades->palette().color(papel), QColor(Qt::black)) << papel;
    const QImage imagem = unidades->grab().toImage();
    EXPECT_EQ(imagem.pixelColor(imagem.width() / 2, imagem.height() / 2), CREME);
}

TEST(JanelaSobre, MostraAVersao) {
    JanelaSobre sobre;
    EXPECT_EQ(sobre.windowTitle(), " Sobre o compilador...");
    ASSERT_NE(sobre.findChild<QLabel*>("Label7"), nullptr);
    EXPECT_EQ(sobre.findChild<QLabel*>("Label7")->text(), "Versão 6.0.3.1");
}

// The About window speaks in the splash's font, lies on the middle of the
// screen whatever window opens it, and keeps its two bottom lines on cream.
TEST(JanelaSobre, FonteCentroEFormaCreme) {
    QWidget principal;
    principal.setGeometry(0, 0, 200, 150);
    principal.show();
    JanelaSobre sobre(&principal);
    sobre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sobre, 60000));

    EXPECT_EQ(sobre.font().family(), "Comic Sans MS");
    EXPECT_EQ(sobre.font().pointSize(), 9);
    // The face the system gives for it is the one the splash shows.
    JanelaApresentacao apresentacao([] {}, 0);
    EXPECT_EQ(QFontInfo(sobre.font()).family(),
              QFontInfo(apresentacao.findChild<QLabel*>("Label1")->font()).family());
    for (const char* nome : {"Label7", "RichEdit1"}) {
        const QWidget* filho = sobre.findChild<QWidget*>(nome);
        ASSERT_NE(filho, nullptr) << nome;
        EXPECT_EQ(filho->font().family(), "Comic Sans MS") << nome;
        EXPECT_EQ(filho->font().pointSize(), 9) << nome;
    }

    const QRect tela = sobre.screen()->geometry();
    EXPECT_LE((sobre.geometry().center() - tela.center()).manhattanLength(), 1)
        << sobre.geometry().x() << "," << sobre.geometry().y() << " na tela " << tela.width() << "x" << tela.height();

    const QLabel* rodape = nullptr;
    for (const QLabel* rotulo : sobre.findChildren<QLabel*>())
        if (rotulo->text().count(u'\n') == 1) rodape = rotulo;
    ASSERT_NE(rodape, nullptr);
    EXPECT_EQ(rodape->font().family(), "Comic Sans MS");
    // Cream around the two lines: over the first and under the second, at
    // the left where the centred text leaves room.
    const QImage imagem = sobre.grab().toImage();
    const QRect linhas(rodape->mapTo(&sobre, QPoint(0, 0)), rodape->size());
    for (const QPoint ponto : {linhas.topLeft() + QPoint(2, 1), linhas.bottomLeft() + QPoint(2, -1),
                               linhas.topRight() + QPoint(-2, 1)})
        EXPECT_EQ(imagem.pixelColor(ponto), CREME) << ponto.x() << "," << ponto.y();
}

// Where the machine has no Comic Sans MS, the splash and the About window
// speak in Comic Neue (fonts-comic-neue, installed with the IDE's packages), a
// readable face of the same kind, whatever the machine's font configuration
// would give for the missing name (on a fresh Debian, a calligraphic italic).
TEST(FonteApresentacao, ComicNeueOndeNaoHaComicSans) {
    if (QFontDatabase::hasFamily(QStringLiteral("Comic Sans MS"))) GTEST_SKIP() << "a máquina tem Comic Sans MS";
    JanelaSobre sobre;
    JanelaApresentacao apresentacao([] {}, 0);
    const QWidget* const janelas[] = {&sobre, &apresentacao};
    for (const char* nome : {"Label7", "RichEdit1", "Label1", "Label2"}) {
        const QWidget* texto = nullptr;
        for (const QWidget* janela : janelas)
            if (!texto) texto = janela->findChild<QWidget*>(nome);
        ASSERT_NE(texto, nullptr) << nome;
        EXPECT_EQ(QFontInfo(texto->font()).family(), "Comic Neue") << nome;
    }
}

// The same under a font configuration that gives no face of its own for
// Comic Sans MS: only the fonts' folders, none of the system's aliases.
TEST(FonteApresentacao, ComicNeueSemOsApelidosDoSistema) {
    QTemporaryDir pasta;
    const QString configuracao = teste::escreverArquivo(
        pasta, QStringLiteral("fonts.conf"),
        "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>/usr/share/fonts</dir>\n"
        "  <cachedir>/var/cache/fontconfig</cachedir>\n</fontconfig>\n");
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("FONTCONFIG_FILE"), configuracao);
    const std::string falha =
        teste::falhaEmProcessoProprio(QStringLiteral("FonteApresentacao.ComicNeueOndeNaoHaComicSans"), ambiente);
    EXPECT_TRUE(falha.empty()) << falha;
}

}  // namespace
}  // namespace tabulix
