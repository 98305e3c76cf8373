// Qt's key presses as the console's key events: the virtual-key code the
// key has on the classic keyboard, the character it gives (code page 850, 0
// for none) and the modifiers held. The console turns these into what
// readKey delivers (TraducaoTeclas).
#pragma once

#include "vm/console/EventoTecla.h"

#include <QString>
#include <Qt>

namespace tabulix {

// `tecla` is a Qt::Key, `texto` the text Qt gives for the press.
EventoTecla eventoDeTeclaQt(int tecla, Qt::KeyboardModifiers modificadores, const QString& texto);

// Ctrl+C and Ctrl+Break: the user asks the running program to stop.
bool ehPedidoInterrupcao(int tecla, Qt::KeyboardModifiers modificadores);

}  // namespace tabulix
