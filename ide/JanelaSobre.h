// The About window " Sobre o compilador...": the logo, the version and what
// the compiler is and is for, in the splash's font, centred on the screen.
#pragma once

#include <QDialog>

namespace tabulix {

class JanelaSobre final : public QDialog {
    Q_OBJECT
public:
    explicit JanelaSobre(QWidget* pai = nullptr);
};

}  // namespace tabulix
