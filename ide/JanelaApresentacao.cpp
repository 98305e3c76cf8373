// The splash (see JanelaApresentacao.h).
#include "ide/JanelaApresentacao.h"

#include "ide/CentralizadorJanela.h"
#include "ide/Logotipo.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace tabulix {

// Builds a fixed 286 by 134 frameless modal dialog whose children sit at absolute positions. The
// timer is only created and connected here; showEvent starts it, so nothing counts before the
// splash is on screen.
JanelaApresentacao::JanelaApresentacao(std::function<void()> imprimirPonto, int intervaloMs, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint), imprimirPonto(std::move(imprimirPonto)) {
    setObjectName(QStringLiteral("FrmApresentacao"));
    setWindowTitle(QStringLiteral(" "));
    setModal(true);
    setFixedSize(286, 134);
    auto* moldura = new QLabel(this);
    moldura->setObjectName(QStringLiteral("Image1"));
    moldura->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    moldura->setGeometry(16, 11, 257, 54);
    moldura->setPixmap(logotipoTabulix());
    QFont fonte = fonteApresentacao();
    rotuloProgresso = new QLabel(this);
    rotuloProgresso->setObjectName(QStringLiteral("Label1"));
    rotuloProgresso->setFont(fonte);
    rotuloProgresso->setGeometry(23, 72, 150, 18);
    // The progress label already holds its own copy of the regular font, so making the local copy
    // bold affects only the version label set below.
    fonte.setBold(true);
    rotuloVersao = new QLabel(QStringLiteral("Versão"), this);
    rotuloVersao->setObjectName(QStringLiteral("Label2"));
    rotuloVersao->setFont(fonte);
    rotuloVersao->setGeometry(186, 75, 100, 18);
    barraProgresso = new QProgressBar(this);
    barraProgresso->setObjectName(QStringLiteral("ProgressBar1"));
    barraProgresso->setGeometry(23, 93, 241, 25);
    barraProgresso->setRange(0, 100);
    barraProgresso->setValue(0);
    barraProgresso->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: #BFBFFF; }"));
    temporizador = new QTimer(this);
    temporizador->setInterval(intervaloMs);
    // Each timeout runs tique, which moves the count, the gauge and the dots forward.
    connect(temporizador, &QTimer::timeout, this, &JanelaApresentacao::tique);
    // On the screen's centre, as the main window: a dialog without a parent
    // would place itself by a frame it guesses, though it has none.
    new CentralizadorJanela(*this, CentralizadorJanela::Quando::CadaVez);
}

int JanelaApresentacao::progresso() const { return barraProgresso->value(); }

void JanelaApresentacao::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    rotuloVersao->setText(QStringLiteral("Versão ") + versaoTabulix());
    // repaint paints at once instead of queuing a paint, so the logo and the version text are
    // drawn before the first tick.
    repaint();
    temporizador->start();
    // Set after starting the timer without harm: the timer fires only from the event loop, after
    // this handler returns, even with a zero interval. The count restarts at 1 on each show.
    contador = 1;
}

void JanelaApresentacao::tique() {
    rotuloProgresso->setText(QStringLiteral("Carregando...."));
    ++contador;
    // The count is raised first, so the first tick makes it 2 and prints a dot.
    if (contador % 2 == 0) imprimirPonto();
    barraProgresso->setValue(barraProgresso->value() + 2);
    // Equality, not greater-or-equal: the count rises by exactly one per tick from 1, so it meets
    // 50 once. accept then closes the dialog and ends an exec.
    if (contador == CONTAGEM_FINAL) {
        temporizador->stop();
        accept();
    }
}

}  // namespace tabulix
