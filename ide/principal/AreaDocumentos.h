// The main window's document area: the editor windows over a grey ground
// that shows the IDE's picture ("Image1") in its centre wherever no editor
// covers it.
#pragma once

#include <QMdiArea>
#include <QPixmap>

namespace tabulix {

class AreaDocumentos final : public QMdiArea {
public:
    explicit AreaDocumentos(QPixmap imagem, QWidget* pai = nullptr);

    const QPixmap& imagemFundo() const { return imagem; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QPixmap imagem;
};

}  // namespace tabulix
