// Runs one test of the IDE's tests again in a process of its own, with its
// environment changed: for what a process takes once, when it starts (the
// screens of the off-screen platform, the locale Qt reads from the
// environment).
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include <string>

namespace tabulix::teste {

// Runs the test `teste` ("Suite.Nome") in a new process of this executable
// with `ambiente`: empty when it passed, else what the process wrote.
inline std::string falhaEmProcessoProprio(const QString& teste, const QProcessEnvironment& ambiente) {
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + teste});
    if (!processo.waitForFinished(-1)) return "o processo não pôde ser executado: " + processo.errorString().toStdString();
    const QString saida = QString::fromUtf8(processo.readAll());
    const bool passou = processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0 &&
                        saida.contains(QStringLiteral("[  PASSED  ] 1 test."));
    return passou ? std::string() : "código " + std::to_string(processo.exitCode()) + "\n" + saida.toStdString();
}

// A screen's area or a window's place as "WxH+X+Y", as the tests that run on
// given screens name them.
inline std::string textoArea(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

}  // namespace tabulix::teste
