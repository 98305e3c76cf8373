// The IDE speaks Brazilian Portuguese whatever the system's locale: after its
// start-up, Qt's default locale is pt_BR, and the file dialog names a folder's
// type, a file's type, size and date in Portuguese. Checked in the test's own
// process and again in processes started under other locales.
#include "ApoioIDE.h"
#include "ProcessoProprio.h"

#include "ide/InicioIDE.h"
#include "ide/JanelaPrincipal.h"
#include "ide/principal/ServicoDialogos.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTimer>

#include <gtest/gtest.h>

#include <utime.h>

namespace tabulix {
namespace {

using teste::esperarAte;

TEST(LocalidadeIDE, DialogoDeArquivosEmPortugues) {
    IDE ide{OpcoesInicio{0}};
    ASSERT_EQ(ide.iniciar({}), IDE::Inicio::JANELAS_PRONTAS);
    EXPECT_EQ(QLocale().name(), "pt_BR");

    // A folder and a program of 3,000 bytes, both changed on 3 December 2024.
    QTemporaryDir pasta;
    ASSERT_TRUE(QDir(pasta.path()).mkdir("Aulas"));
    const QString programa = teste::escreverArquivo(pasta, "grande.pas", QByteArray(3000, ' '));
    const QString subpasta = QDir(pasta.path()).filePath("Aulas");
    const QDateTime data(QDate(2024, 12, 3), QTime(10, 20));
    const utimbuf tempos{data.toSecsSinceEpoch(), data.toSecsSinceEpoch()};
    for (const QString& caminho : {programa, subpasta})
        ASSERT_EQ(utime(QFile::encodeName(caminho).constData(), &tempos), 0) << caminho.toStdString();

    // What the Open dialog shows in its columns Tipo, Tamanho and Data de
    // modificação.
    enum Coluna { TAMANHO = 1, TIPO = 2, DATA = 3 };
    QStringList pastaMostrada, programaMostrado;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        dialogo->setDirectory(pasta.path());
        auto* modelo = dialogo->findChild<QFileSystemModel*>();
        ASSERT_NE(modelo, nullptr);
        auto texto = [&](const QString& caminho, Coluna coluna) {
            return modelo->index(caminho, coluna).data().toString();
        };
        EXPECT_TRUE(esperarAte([&] { return !texto(programa, TAMANHO).isEmpty() && !texto(subpasta, TIPO).isEmpty(); }));
        for (const Coluna coluna : {TIPO, DATA}) pastaMostrada << texto(subpasta, coluna);
        for (const Coluna coluna : {TIPO, TAMANHO, DATA}) programaMostrado << texto(programa, coluna);
        dialogo->reject();
    });
    ServicoDialogos().escolherArquivosAbrir(ide.getJanelaPrincipal());
    EXPECT_EQ(pastaMostrada, (QStringList{"Pasta", "03/12/2024 10:20"}));
    EXPECT_EQ(programaMostrado, (QStringList{"Código-fonte Pascal", "2,93 KiB", "03/12/2024 10:20"}));
}

// The same in processes whose environment names another locale.
TEST(LocalidadeIDE, PortuguesComOSistemaEmOutraLingua) {
    const struct {
        const char* lcAll;
        const char* lang;
        const char* language;
    } ambientes[] = {{"C", "C", nullptr}, {nullptr, "en_US.UTF-8", "en_US:en"}};
    for (const auto& caso : ambientes) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        const std::pair<const char*, const char*> variaveis[] = {
            {"LC_ALL", caso.lcAll}, {"LANG", caso.lang}, {"LANGUAGE", caso.language}};
        for (const auto& [nome, valor] : variaveis) {
            if (valor)
                ambiente.insert(nome, valor);
            else
                ambiente.remove(nome);
        }
        const std::string falha =
            teste::falhaEmProcessoProprio(QStringLiteral("LocalidadeIDE.DialogoDeArquivosEmPortugues"), ambiente);
        EXPECT_TRUE(falha.empty()) << "LANG=" << caso.lang << ": " << falha;
    }
}

}  // namespace
}  // namespace tabulix
