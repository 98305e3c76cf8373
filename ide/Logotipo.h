// The IDE's picture (the product's logo that the splash and the About window
// show) and its version text.
#pragma once

#include <QPixmap>
#include <QString>

namespace tabulix {

// The logo, 257 by 54 pixels.
QPixmap logotipoTabulix();

// The system's version ("6.0.3.1").
QString versaoTabulix();

}  // namespace tabulix
