// The find and replace dialogs (see DialogoBusca.h).
#include "ide/edicao/DialogoBusca.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tabulix {

// The kind decides which widgets exist. The ones the other kind lacks stay nullptr, and every
// accessor checks for that.
DialogoBusca::DialogoBusca(TipoBusca tipo, QWidget* pai) : QDialog(pai), tipo_(tipo) {
    const bool substituicao = tipo == TipoBusca::SUBSTITUIR;
    setObjectName(substituicao ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
    setWindowTitle(substituicao ? QStringLiteral("Substituir") : QStringLiteral("Localizar"));
    // Being non-modal, show() leaves the editor usable while the dialog is open.
    setModal(false);

    auto* campos = new QFormLayout;
    procurado_ = new QLineEdit;
    procurado_->setObjectName(QStringLiteral("editLocalizar"));
    procurado_->setMinimumWidth(240);
    campos->addRow(QStringLiteral("&Localizar:"), procurado_);
    // Only the replace dialog gets this field; in the find dialog substituto() returns an empty
    // string and definirSubstituto does nothing.
    if (substituicao) {
        substituto_ = new QLineEdit;
        substituto_->setObjectName(QStringLiteral("editSubstituir"));
        campos->addRow(QStringLiteral("Substituir &por:"), substituto_);
    }
    auto* esquerda = new QVBoxLayout;
    esquerda->addLayout(campos);
    // Only the find dialog gets the case box; for the replace dialog diferenciarMaiusculas() is
    // false because maiusculas_ is null.
    if (!substituicao) {
        maiusculas_ = new QCheckBox(QStringLiteral("Diferenciar &maiúsculas de minúsculas"));
        maiusculas_->setObjectName(QStringLiteral("checkMaiusculas"));
        esquerda->addWidget(maiusculas_);
    }
    esquerda->addStretch();

    auto* botoes = new QVBoxLayout;
    localizarProxima_ = new QPushButton(QStringLiteral("Localizar &próxima"));
    localizarProxima_->setObjectName(QStringLiteral("btLocalizarProxima"));
    // As the default button it is pressed by Enter in either text field.
    localizarProxima_->setDefault(true);
    botoes->addWidget(localizarProxima_);
    // The buttons only emit signals; the search and replacement are done by whoever listens.
    connect(localizarProxima_, &QPushButton::clicked, this, &DialogoBusca::localizarProximaPedida);
    if (substituicao) {
        substituir_ = new QPushButton(QStringLiteral("&Substituir"));
        substituir_->setObjectName(QStringLiteral("btSubstituir"));
        substituirTodas_ = new QPushButton(QStringLiteral("Substituir &todas"));
        substituirTodas_->setObjectName(QStringLiteral("btSubstituirTodas"));
        botoes->addWidget(substituir_);
        botoes->addWidget(substituirTodas_);
        connect(substituir_, &QPushButton::clicked, this, &DialogoBusca::substituicaoPedida);
        connect(substituirTodas_, &QPushButton::clicked, this, &DialogoBusca::substituicaoTodasPedida);
    }
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"));
    cancelar->setObjectName(QStringLiteral("btCancelar"));
    botoes->addWidget(cancelar);
    botoes->addStretch();
    // Cancel rejects, which passes through done and so emits fechado.
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* disposicao = new QHBoxLayout(this);
    disposicao->addLayout(esquerda, 1);
    disposicao->addLayout(botoes);
    // As small as its contents, like the system's own find dialogs.
    disposicao->setSizeConstraint(QLayout::SetFixedSize);

    connect(procurado_, &QLineEdit::textChanged, this, &DialogoBusca::atualizarBotoes);
    // Run once here so the buttons start disabled while the field is empty.
    atualizarBotoes();
}

QString DialogoBusca::procurado() const { return procurado_->text(); }

void DialogoBusca::definirProcurado(const QString& texto) {
    procurado_->setText(texto);
    // With the text selected, the first key typed replaces the preset text.
    procurado_->selectAll();
}

QString DialogoBusca::substituto() const { return substituto_ ? substituto_->text() : QString(); }

void DialogoBusca::definirSubstituto(const QString& texto) {
    if (substituto_) substituto_->setText(texto);
}

bool DialogoBusca::diferenciarMaiusculas() const { return maiusculas_ && maiusculas_->isChecked(); }

void DialogoBusca::definirDiferenciarMaiusculas(bool diferenciar) {
    if (maiusculas_) maiusculas_->setChecked(diferenciar);
}

// Nothing to look for: the buttons that would look wait for a text.
void DialogoBusca::atualizarBotoes() {
    const bool temTexto = !procurado_->text().isEmpty();
    // The list includes the replace buttons even in the find dialog, where they are null and are
    // skipped.
    for (QPushButton* botao : {localizarProxima_, substituir_, substituirTodas_})
        if (botao) botao->setEnabled(temTexto);
}

void DialogoBusca::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (evento->spontaneous()) return;  // the window system showing it again
    // Only a show asked for by the program puts the caret in the search field and emits exibido.
    procurado_->setFocus();
    emit exibido();
}

// Cancel, Escape and the window's close box all end here; the window going
// away with its owner does not.
void DialogoBusca::done(int resultado) {
    // The base class hides the dialog and records the result first, so listeners to fechado find
    // it already hidden.
    QDialog::done(resultado);
    emit fechado();
}

}  // namespace tabulix
