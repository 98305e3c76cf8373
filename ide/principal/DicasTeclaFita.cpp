// The ribbon's key tips (see DicasTeclaFita.h).
#include "ide/principal/DicasTeclaFita.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace tabulix {

namespace {

// Black on pale yellow in a small frame, as key tips look.
const char* const ESTILO_ETIQUETA =
    "QLabel { background-color: #FFFFE1; color: black; border: 1px solid #767676; padding: 0px 3px; "
    "font-weight: bold; }";

QString dicaDe(const QObject* objeto) { return objeto->property("dicaTecla").toString(); }

}  // namespace

DicasTeclaFita::DicasTeclaFita(QTabWidget* fita, QWidget* janela) : QObject(janela), fita(fita), janela(janela) {
    setObjectName(QStringLiteral("dicasTeclaFita"));
    qApp->installEventFilter(this);
}

DicasTeclaFita::~DicasTeclaFita() { qApp->removeEventFilter(this); }

QStringList DicasTeclaFita::dicasVisiveis() const {
    QStringList dicas;
    for (const QLabel* etiqueta : etiquetas) dicas << etiqueta->text();
    return dicas;
}

bool DicasTeclaFita::eventFilter(QObject* objeto, QEvent* evento) {
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (!widget || widget->window() != janela) return false;
    switch (evento->type()) {
        case QEvent::KeyPress: return teclaPressionada(static_cast<QKeyEvent*>(evento));
        case QEvent::ShortcutOverride:
            // A shortcut (Alt+F9) takes its key before any key press is sent.
            if (static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Alt) altSozinho = false;
            return false;
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Alt && altSozinho) {
                altSozinho = false;
                if (nivel_ == Nivel::NENHUM) {
                    mostrarAbas();
                } else {
                    esconder();
                }
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            if (nivel_ != Nivel::NENHUM && (evento->type() != QEvent::Hide || widget == janela)) esconder();
            return false;
        default: return false;
    }
}

bool DicasTeclaFita::teclaPressionada(QKeyEvent* tecla) {
    if (tecla->key() == Qt::Key_Alt) {
        altSozinho = !tecla->isAutoRepeat() || altSozinho;
        return false;
    }
    altSozinho = false;
    if (nivel_ == Nivel::NENHUM) return false;
    if (tecla->key() == Qt::Key_Escape) {
        if (nivel_ == Nivel::ITENS) {
            mostrarAbas();
        } else {
            esconder();
        }
        return true;
    }
    const QString texto = tecla->text().toUpper();
    if (texto.size() != 1 || !texto.front().isLetterOrNumber()) {
        // Any other key puts the tips away and does its own work.
        esconder();
        return false;
    }
    for (const Alvo& alvo : std::as_const(alvos)) {
        if (alvo.dica != texto) continue;
        if (alvo.aba >= 0) {
            fita->setCurrentIndex(alvo.aba);
            mostrarItens();
            return true;
        }
        QPointer<QAbstractButton> botao = alvo.botao;
        // The action may open a dialog: the tips go first.
        esconder();
        if (botao && botao->isEnabled()) botao->click();
        return true;
    }
    // A letter that is no tip here is swallowed; the tips stay.
    return true;
}

void DicasTeclaFita::mostrarAbas() {
    esconder();
    nivel_ = Nivel::ABAS;
    QTabBar* barra = fita->tabBar();
    for (int aba = 0; aba < fita->count(); ++aba) {
        const QString dica = dicaDe(fita->widget(aba));
        if (dica.isEmpty()) continue;
        alvos << Alvo{dica, aba, nullptr};
        const QRect caixa = barra->tabRect(aba);
        etiquetar(dica, barra, QPoint(caixa.center().x(), caixa.bottom()));
    }
}

void DicasTeclaFita::mostrarItens() {
    esconder();
    nivel_ = Nivel::ITENS;
    QWidget* pagina = fita->currentWidget();
    if (!pagina) return;
    for (QAbstractButton* botao : pagina->findChildren<QAbstractButton*>()) {
        const QString dica = dicaDe(botao);
        if (dica.isEmpty() || !botao->isVisible()) continue;
        alvos << Alvo{dica, -1, botao};
        // At the item's left edge, so that most of its caption still shows.
        etiquetar(dica, botao, QPoint(0, botao->height() / 2));
    }
}

void DicasTeclaFita::esconder() {
    nivel_ = Nivel::NENHUM;
    qDeleteAll(etiquetas);
    etiquetas.clear();
    alvos.clear();
}

// A tip centred on `ponto` of the widget `sobre`, above every other child.
void DicasTeclaFita::etiquetar(const QString& dica, QWidget* sobre, const QPoint& ponto) {
    auto* etiqueta = new QLabel(dica, janela);
    etiqueta->setObjectName(QStringLiteral("etiquetaDicaTecla"));
    etiqueta->setStyleSheet(QString::fromLatin1(ESTILO_ETIQUETA));
    etiqueta->setAttribute(Qt::WA_TransparentForMouseEvents);
    etiqueta->adjustSize();
    const QPoint centro = sobre->mapTo(janela, ponto);
    etiqueta->move(centro - QPoint(etiqueta->width() / 2, etiqueta->height() / 2));
    etiqueta->show();
    etiqueta->raise();
    etiquetas << etiqueta;
}

}  // namespace tabulix
