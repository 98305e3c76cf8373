// The ribbon's key tips: pressing and releasing Alt alone shows the key tip
// of each tab (P, C, R, J); typing one opens that tab and shows the key tips
// of its items; typing an item's key tip runs its action. Esc steps back one
// level; any other key, a mouse click or the window losing the focus puts
// the tips away. While the tips show, the letters typed go to them, not to
// the editor.
//
// The tips are small labels over the ribbon; the tabs carry their key tip in
// the property "dicaTecla" of their page, the items in that of their button.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QTabWidget;
class QWidget;

namespace tabulix {

class DicasTeclaFita final : public QObject {
    Q_OBJECT
public:
    // Watches the keys of `janela`'s widgets (an application-wide filter).
    DicasTeclaFita(QTabWidget* fita, QWidget* janela);
    ~DicasTeclaFita() override;

    enum class Nivel { NENHUM, ABAS, ITENS };
    Nivel nivel() const { return nivel_; }
    // The key tips that show now, in the ribbon's order.
    QStringList dicasVisiveis() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool teclaPressionada(QKeyEvent* tecla);
    void mostrarAbas();
    void mostrarItens();
    void esconder();
    void etiquetar(const QString& dica, QWidget* sobre, const QPoint& ponto);
    // The key tip's owner: the tab's index, or the item's button.
    struct Alvo {
        QString dica;
        int aba = -1;
        QPointer<QAbstractButton> botao;
    };

    QTabWidget* fita;
    QWidget* janela;
    Nivel nivel_ = Nivel::NENHUM;
    // Alt was pressed and no other key came before its release (a key
    // event that goes up to the parents is seen again: this makes the
    // release count once).
    bool altSozinho = false;
    QList<QLabel*> etiquetas;
    QList<Alvo> alvos;
};

}  // namespace tabulix
