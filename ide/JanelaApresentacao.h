// The splash shown at start-up: the logo, the version, a progress gauge.
// Counting from 1 when shown, each tick of its timer advances the count and
// the gauge by 2, and every even count prints a dot on the console; at 50 the
// splash closes itself (49 ticks, 25 dots, the gauge at 98).
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QTimer;

namespace tabulix {

class JanelaApresentacao final : public QDialog {
    Q_OBJECT
public:
    // The timer's interval in the product.
    static constexpr int INTERVALO_MS = 40;
    static constexpr int CONTAGEM_FINAL = 50;

    // `imprimirPonto` prints one dot on the console; `intervaloMs` is the
    // timer's interval (tests start without the two-second wait with 0).
    JanelaApresentacao(std::function<void()> imprimirPonto, int intervaloMs = INTERVALO_MS, QWidget* pai = nullptr);

    int contagem() const { return contador; }
    int progresso() const;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void tique();

    std::function<void()> imprimirPonto;
    QLabel* rotuloProgresso;
    QLabel* rotuloVersao;
    QProgressBar* barraProgresso;
    QTimer* temporizador;
    int contador = 0;
};

}  // namespace tabulix
