// The IDE's picture (the product's logo that the splash and the About window
// show), its version text, and the font and colour its small windows share.
#pragma once

#include <QColor>
#include <QFont>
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

// The font of the splash and the About window: Comic Sans MS, or Comic Neue
// where the machine has no Comic Sans MS, 9 points.
QFont fonteApresentacao();

// The cream behind the explorer's lists and the About window's text.
QColor corCreme();

}  // namespace tabulix
