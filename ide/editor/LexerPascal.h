// The editor's highlighter: QScintilla's custom-lexer hook over our own
// tokenizer. Each line remembers (as its Scintilla line state) whether a
// comment is still open at its end, so restyling can start at any line.
#pragma once

#include "ide/editor/TokenizadorPascal.h"

#include <Qsci/qscilexercustom.h>

namespace tabulix {

class LexerPascal : public QsciLexerCustom {
    Q_OBJECT
public:
    // One style per kind of token, numbered as TipoToken.
    static int estilo(TipoToken tipo) { return static_cast<int>(tipo); }
    static constexpr int quantidadeEstilos = static_cast<int>(TipoToken::Simbolo) + 1;

    explicit LexerPascal(QObject* pai = nullptr);

    const char* language() const override { return "Pascal"; }
    QString description(int estilo) const override;
    void styleText(int inicio, int fim) override;
    const char* wordCharacters() const override;
};

}  // namespace tabulix
