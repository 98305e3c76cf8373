// What the IDE's tests share: waiting while the GUI runs, reading the
// console's rows, and writing a program to a temporary folder.
#pragma once

#include "vm/console/TelaConsole.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <mutex>
#include <ostream>
#include <string>

// QString in the messages of failed expectations.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }
QT_END_NAMESPACE

namespace tabulix::teste {

// Runs the event loop until `condicao` holds; false when `limiteMs` passed
// first. The limit only catches a hang: a loaded machine may be slow.
template <typename Condicao>
bool esperarAte(Condicao condicao, int limiteMs = 60000) {
    QElapsedTimer relogio;
    relogio.start();
    while (!condicao()) {
        if (relogio.elapsed() > limiteMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

inline std::string linhaTela(TelaConsole& tela, int32_t linha) {
    const std::lock_guard trava(tela.trava());
    return tela.textoLinha(linha);
}

// True when some row of the buffer holds `texto`.
inline bool telaContem(TelaConsole& tela, const std::string& texto) {
    const std::lock_guard trava(tela.trava());
    for (int32_t linha = 0; linha < tela.linhas(); ++linha)
        if (tela.textoLinha(linha).find(texto) != std::string::npos) return true;
    return false;
}

inline QString escreverArquivo(const QTemporaryDir& pasta, const QString& nome, const QByteArray& conteudo) {
    const QString caminho = QDir(pasta.path()).filePath(nome);
    QFile arquivo(caminho);
    arquivo.open(QIODevice::WriteOnly);
    arquivo.write(conteudo);
    return caminho;
}

// Sets the file's modification time `segundos` from now (in the past when
// negative); false when it cannot.
inline bool definirIdade(const QString& caminho, int segundos) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadWrite) &&
           arquivo.setFileTime(QDateTime::currentDateTime().addSecs(segundos), QFileDevice::FileModificationTime);
}

// A file whose age lies in the past, so that a later write is seen as a change.
inline QString escreverArquivoAntigo(const QTemporaryDir& pasta, const QString& nome, const QByteArray& conteudo) {
    const QString caminho = escreverArquivo(pasta, nome, conteudo);
    definirIdade(caminho, -100);
    return caminho;
}

}  // namespace tabulix::teste
