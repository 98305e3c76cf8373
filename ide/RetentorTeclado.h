// Holds the main window's keyboard after a run or a step for which the
// student typed in the console window: the keys still being typed for the
// program must never edit the source. While it has the focus, what would
// type text (a character, Enter, Backspace, Delete, Tab) goes on to the
// console window, as if typed there; any other key (Esc, an arrow, a
// function key) hands the focus on to the editor, and a click gives it to
// the widget clicked, as always. The main window's shortcuts act meanwhile.
//
// It draws nothing: it is a focus holder without a size.
#pragma once

#include <QWidget>

#include <functional>

namespace tabulix {

class RetentorTeclado final : public QWidget {
    Q_OBJECT
public:
    // `console` gets the typing; `seguinte` names the widget that gets the
    // focus when the student moves on (null: the focus stays).
    RetentorTeclado(QWidget* console, std::function<QWidget*()> seguinte, QWidget* pai);

    // Takes the focus of its window (at once when the window is active, or
    // when it becomes active).
    void reter();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    // Tab types too: it never moves the focus.
    bool focusNextPrevChild(bool) override { return false; }

private:
    QWidget* console;
    std::function<QWidget*()> seguinte;
};

}  // namespace tabulix
