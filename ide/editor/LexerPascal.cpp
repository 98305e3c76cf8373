// The editor's highlighter (see LexerPascal.h).
#include "ide/editor/LexerPascal.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>

#include <algorithm>

namespace tabulix {

LexerPascal::LexerPascal(QObject* pai) : QsciLexerCustom(pai) {}

// Casts the style number back to TipoToken, so the styles are numbered exactly as the token kinds;
// a number outside the enum falls through the switch and gets an empty description.
QString LexerPascal::description(int estilo) const {
    switch (static_cast<TipoToken>(estilo)) {
    case TipoToken::Espaco: return "Espaço";
    case TipoToken::Comentario: return "Comentário";
    case TipoToken::Diretiva: return "Diretiva";
    case TipoToken::Cadeia: return "Cadeia";
    case TipoToken::Numero: return "Número";
    case TipoToken::Identificador: return "Identificador";
    case TipoToken::PalavraChave: return "Palavra-chave";
    case TipoToken::Simbolo: return "Símbolo";
    }
    return {};
}

// Scintilla treats these bytes as word characters. They are the same ASCII letters, digits and
// underscore that the tokenizer accepts in identifiers.
const char* LexerPascal::wordCharacters() const {
    return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
}

// Restyles whole lines, from the line holding `inicio` through the line holding `fim - 1`, so a
// token is never cut at the edge of the requested range.
void LexerPascal::styleText(int inicio, int fim) {
    QsciScintilla* controle = editor();
    // With no attached editor, or an empty or inverted range, there is nothing to style.
    if (!controle || fim <= inicio) return;
    const int primeiraLinha = int(controle->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, inicio));
    const int ultimaLinha = int(controle->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, fim - 1));
    auto estado = EstadoLexico::Normal;
    // The previous line's Scintilla line state holds the EstadoLexico it ended in. A comment still
    // open there therefore continues on this line without rescanning the lines above.
    if (primeiraLinha > 0)
        estado = static_cast<EstadoLexico>(controle->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, primeiraLinha - 1));
    std::vector<TokenPascal> tokens;
    for (int linha = primeiraLinha; linha <= ultimaLinha; ++linha) {
        const long inicioLinha = controle->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, linha);
        const long fimLinha = controle->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, linha);
        const long proxima = controle->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, linha + 1);
        // The line with its line end, which the tokenizer takes as blank.
        const long tamanho = std::max(fimLinha, proxima) - inicioLinha;
        // A zero-length line produces no tokens, but its line state must still carry the incoming
        // state on to the next line.
        if (tamanho <= 0) {
            controle->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, linha, static_cast<int>(estado));
            continue;
        }
        // One extra byte, because SCI_GETTEXTRANGE writes a terminating NUL after the text.
        QByteArray bytes(tamanho + 1, '\0');
        controle->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, inicioLinha, inicioLinha + tamanho, bytes.data());
        tokens.clear();
        // The view is exactly `tamanho` bytes long, so the terminating NUL is never tokenized.
        estado = tokenizarPascal(std::string_view(bytes.constData(), tamanho), estado, tokens);
        startStyling(inicioLinha);
        // The tokens are contiguous from offset 0 and cover every byte, so styling them in
        // sequence from the line start colours the whole line.
        for (const TokenPascal& token : tokens) setStyling(int(token.tamanho), estilo(token.tipo));
        // Stores the end state so the next line, in this call or a later one, resumes from it.
        controle->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, linha, static_cast<int>(estado));
    }
}

}  // namespace tabulix
