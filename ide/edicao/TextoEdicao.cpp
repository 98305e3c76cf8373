// The edit commands' text rules (see TextoEdicao.h).
#include "ide/edicao/TextoEdicao.h"

#include <QByteArray>

namespace tabulix {

namespace {

// Only ASCII a–z change. Accented letters keep their case, so with IGNORAR "é" and "É" still
// differ. This works both on UTF-8 bytes and on UTF-16 units.
template <typename Caractere>
Caractere maiusculaAZ(Caractere c) {
    return c >= 'a' && c <= 'z' ? Caractere(c - 'a' + 'A') : c;
}

// Blanks and control characters at both ends go, as the re-indent trims.
QString aparar(const QString& linha) {
    qsizetype inicio = 0;
    qsizetype fim = linha.size();
    while (inicio < fim && linha[inicio].unicode() <= u' ') ++inicio;
    while (fim > inicio && linha[fim - 1].unicode() <= u' ') --fim;
    return linha.mid(inicio, fim - inicio);
}

// UTF-8 bytes: the bytes of other characters are all above 0x7F.
QByteArray bytesMaiusculasAZ(QByteArrayView texto) {
    QByteArray resultado = texto.toByteArray();
    // Only single bytes in 'a'..'z' change, so multi-byte sequences stay intact and every offset
    // equals the original's. The index found is therefore valid in the document.
    for (char& c : resultado) c = maiusculaAZ(c);
    return resultado;
}

}  // namespace

QString maiusculasAZ(const QString& texto) {
    QString resultado = texto;
    for (QChar& c : resultado) c = QChar(maiusculaAZ(c.unicode()));
    return resultado;
}

qsizetype localizarTexto(QByteArrayView texto, QByteArrayView procurado, qsizetype inicio, Maiusculas maiusculas) {
    // An empty search text, or a start outside 0..size, gives -1, the same result as not found.
    if (procurado.isEmpty() || inicio < 0 || inicio > texto.size()) return -1;
    if (maiusculas == Maiusculas::DIFERENCIAR) return texto.indexOf(procurado, inicio);
    return bytesMaiusculasAZ(texto).indexOf(bytesMaiusculasAZ(procurado), inicio);
}

bool mesmoTexto(const QString& a, const QString& b, Maiusculas maiusculas) {
    if (maiusculas == Maiusculas::DIFERENCIAR) return a == b;
    return maiusculasAZ(a) == maiusculasAZ(b);
}

QStringList reidentarLinhas(const QStringList& linhas) {
    QStringList resultado;
    resultado.reserve(linhas.size());
    int recuo = 0;
    for (const QString& linha : linhas) {
        // Keywords match as substrings anywhere in the line. The dedent applies to the line itself
        // and the indent only to the lines after it. For example, "repeat" stays at 0 and its body
        // moves in one step, then "until x > 3" returns to 0. The >= checks keep the indent from
        // going below zero.
        const QString maiusculas = linha.toUpper();
        const bool abre = maiusculas.contains(u"BEGIN") || maiusculas.contains(u"RECORD") ||
                          maiusculas.contains(u"CASE") || maiusculas.contains(u"REPEAT");
        if (maiusculas.contains(u"END") && recuo >= PASSO_IDENTACAO) recuo -= PASSO_IDENTACAO;
        if (maiusculas.contains(u"UNTIL") && recuo >= PASSO_IDENTACAO) recuo -= PASSO_IDENTACAO;
        resultado << QString(recuo, u' ') + aparar(linha);
        if (abre) recuo += PASSO_IDENTACAO;
    }
    return resultado;
}

std::optional<int> lerNumeroLinha(const QString& resposta) {
    bool ok = false;
    // The text is trimmed first, so " 12 " gives 12. Empty text, "12a" or a number that overflows
    // an int gives nullopt; zero and negative numbers pass through.
    const int numero = resposta.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return numero;
}

}  // namespace tabulix
