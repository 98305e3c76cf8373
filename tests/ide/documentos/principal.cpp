// The document manager's tests run with a core application only: no window
// may be built (a widget would stop the program), and the stored settings
// go to a configuration folder of their own.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const QTemporaryDir configuracao;
    qputenv("XDG_CONFIG_HOME", configuracao.path().toUtf8());
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication aplicacao(argc, argv);
    return RUN_ALL_TESTS();
}
