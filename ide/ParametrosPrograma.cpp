// The program's parameters (see ParametrosPrograma.h).
#include "ide/ParametrosPrograma.h"

namespace tabulix {

// Splits at every run of white space, so leading, trailing or repeated blanks give no empty words:
// "  a\tb  " yields {"a", "b"}, and an empty or all-blank text yields an empty vector. There is no
// quoting, so a word can never hold a space.
std::vector<std::string> separarParametros(const QString& texto) {
    std::vector<std::string> parametros;
    QString palavra;
    auto terminarPalavra = [&] {
        if (palavra.isEmpty()) return;
        parametros.push_back(palavra.toStdString());
        palavra.clear();
    };
    for (const QChar c : texto) {
        if (c.isSpace()) {
            terminarPalavra();
            continue;
        }
        palavra += c;
    }
    // Flushes the last word when the text does not end in white space.
    terminarPalavra();
    return parametros;
}

// Every word, the last one included, gets a trailing blank: {"a", "b"} gives "a b ", which
// separarParametros splits back into the same words.
QString juntarParametros(const std::vector<std::string>& parametros) {
    QString texto;
    for (const std::string& parametro : parametros) texto += QString::fromStdString(parametro) + u' ';
    return texto;
}

}  // namespace tabulix
