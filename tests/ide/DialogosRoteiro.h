// A dialog service that answers from a script, for driving the main window's
// document flows: each question takes the next scripted answer and is kept
// with its text; a question nobody scripted fails the test and is cancelled.
#pragma once

#include "ide/principal/ServicoDialogos.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

namespace tabulix::teste {

class DialogosRoteiro final : public ServicoDialogos {
public:
    QStringList escolherArquivosAbrir(QWidget*) override {
        if (abrir.isEmpty()) {
            ADD_FAILURE() << "open dialog not scripted";
            return {};
        }
        return abrir.takeFirst();
    }

    QString escolherArquivoSalvar(QWidget*, const QString& nomeAtual) override {
        nomesSugeridos << nomeAtual;
        if (salvar.isEmpty()) {
            ADD_FAILURE() << "save dialog not scripted";
            return {};
        }
        return salvar.takeFirst();
    }

    Resposta perguntar(QWidget*, TipoPergunta tipo, const QString& texto) override {
        perguntas << texto;
        tipos << tipo;
        if (respostas.isEmpty()) {
            ADD_FAILURE() << "question not scripted: " << texto.toStdString();
            return Resposta::CANCELAR;
        }
        return respostas.takeFirst();
    }

    std::optional<QColor> escolherCor(QWidget*, const QColor& inicial) override {
        coresIniciais << inicial;
        if (cores.isEmpty()) return std::nullopt;
        return cores.takeFirst();
    }

    // The script: what each dialog returns, in order ("" cancels a save).
    QList<QStringList> abrir;
    QStringList salvar;
    QList<Resposta> respostas;
    QList<QColor> cores;
    // What was asked.
    QStringList perguntas;
    QList<TipoPergunta> tipos;
    QStringList nomesSugeridos;
    QList<QColor> coresIniciais;
};

}  // namespace tabulix::teste
