// The keyboard as the window system drives it, for the IDE's tests that
// type where the student's keys would land.
#pragma once

#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <QWindow>

namespace tabulix::teste {

// Each key goes to the focus of the active window ("\n" is Enter).
inline void teclar(const QString& texto) {
    for (const QChar c : texto) {
        QWindow* janela = QGuiApplication::focusWindow();
        if (!janela) return;
        if (c == u'\n')
            QTest::keyClick(janela, Qt::Key_Return);
        else
            QTest::keyClick(janela, c.toLatin1());
    }
}

// One key without text to the focus of the active window.
inline void teclar(Qt::Key tecla) {
    if (QWindow* janela = QGuiApplication::focusWindow()) QTest::keyClick(janela, tecla);
}

}  // namespace tabulix::teste
