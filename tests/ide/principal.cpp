// The IDE's tests run with one application object, drawing off screen
// unless the environment chose a platform, and with a configuration folder
// of their own, so the IDE's stored settings never touch the user's. The
// locale is the IDE's, as kvyn's main sets it before its application object.
#include "ide/InicioIDE.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    tabulix::adotarLocalidadeBrasileira();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir configuracao;
    qputenv("XDG_CONFIG_HOME", configuracao.path().toUtf8());
    testing::InitGoogleTest(&argc, argv);
    QApplication aplicacao(argc, argv);
    return RUN_ALL_TESTS();
}
