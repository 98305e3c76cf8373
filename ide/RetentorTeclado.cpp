// The keyboard holder (see RetentorTeclado.h).
#include "ide/RetentorTeclado.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tabulix {

namespace {

// A key held with others, which types nothing by itself.
bool ehModificador(int tecla) {
    switch (tecla) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return true;
        default:
            return tecla >= Qt::Key_Dead_Grave && tecla <= Qt::Key_Dead_Longsolidusoverlay;
    }
}

// A key that would change the text of an editor: a character (a letter
// with Ctrl or Alt is a command), Enter, Backspace, Delete, Tab.
bool digitaTexto(const QKeyEvent& evento) {
    switch (evento.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default: break;
    }
    if (evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString texto = evento.text();
    return !texto.isEmpty() && texto.front().isPrint();
}

}  // namespace

RetentorTeclado::RetentorTeclado(QWidget* console, std::function<QWidget*()> seguinte, QWidget* pai)
    : QWidget(pai), console(console), seguinte(std::move(seguinte)) {
    setObjectName(QStringLiteral("retentorTeclado"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setGeometry(0, 0, 0, 0);
}

void RetentorTeclado::reter() { setFocus(Qt::OtherFocusReason); }

void RetentorTeclado::keyPressEvent(QKeyEvent* evento) {
    evento->accept();
    if (ehModificador(evento->key())) return;
    if (digitaTexto(*evento)) {
        QCoreApplication::sendEvent(console, evento);
        return;
    }
    if (QWidget* destino = seguinte ? seguinte() : nullptr) destino->setFocus(Qt::OtherFocusReason);
}

void RetentorTeclado::keyReleaseEvent(QKeyEvent* evento) { evento->accept(); }

}  // namespace tabulix
