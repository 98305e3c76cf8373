// Keeps a top-level window centred on its screen's available area when it
// is shown. The window is placed before the window system shows it, by its
// size and whatever frame it already has; a window manager tells the frame
// only once it has framed the window, so at the first painting after that
// the window is centred again with its frame. Along a side where the window
// is larger than the area it begins at the area's edge, so that its title bar
// stays on the screen.
#pragma once

#include <QObject>

class QWidget;

namespace tabulix {

class CentralizadorJanela final : public QObject {
public:
    enum class Quando {
        // The first show only, unless the window was placed before it; once
        // placed (or moved by anyone) the window stays where it is.
        PrimeiraVez,
        // Every show, wherever the window that opened it lies.
        CadaVez,
    };

    // Watches `janela`, which owns the object.
    CentralizadorJanela(QWidget& janela, Quando quando);

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void centralizar();

    QWidget& janela;
    Quando quando;
    // Placed before a window manager framed it: centred again once framed.
    bool molduraPorConhecer = false;
};

}  // namespace tabulix
