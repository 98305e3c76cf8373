// The IDE's picture (the product's logo that the splash and the About window
// show) and its version text.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tabulix {

// The logo, 257 by 54 pixels.
QPixmap logotipoTabulix();

// The windows' icon: the banner's three green blocks on the logo's blue.
QIcon iconeTabulix();

// The system's version ("6.0.3.1").
QString versaoTabulix();

}  // namespace tabulix
