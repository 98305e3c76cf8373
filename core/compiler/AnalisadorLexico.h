// The lexer: turns the whole source text of one program or unit (in code page
// 1252) into tokens, one at a time, on the parser's request. It skips blanks
// and the three forms of comment, recognises identifiers and reserved words
// without regard to case, integers in four bases, reals, string and character
// literals (translated to the console's code page 850), operators and
// punctuation, and ends the stream with an end token. Identifiers and string
// and real literals are entered in the symbol table; their tokens carry the
// entry's number.
//
// A token's text is a view: of the reserved-word table, of the entry an
// identifier or a string or real literal is entered as, of the source (an
// integer's digits), or of the lexer's own store; it stays valid while the
// lexer and the symbol table do.
//
// The first lexical error ends the analysis: `proximoToken` returns the
// invalid token and the framed message and line stay here for the parser.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <string_view>

#include "compiler/ResultadoCompilacao.h"
#include "compiler/Token.h"

namespace tabulix {

class TabelaSimbolos;

// Thrown inside the lexer on a lexical error; the message is the lexer's.
class ExecaoLexico : public std::exception {
public:
    const char* what() const noexcept override { return "erro lexico"; }
};

class AnalisadorLexico {
public:
    // Keeps a copy of the text; the symbol table is not owned.
    AnalisadorLexico(std::string fonte, TabelaSimbolos* tabelaSimbolos);
    // Reads the caller's text where it stands, sparing the copy of a whole
    // program: the caller keeps it alive and unchanged while the lexer is used.
    enum class LeituraFonte { NoLugar };
    AnalisadorLexico(std::string_view fonte, TabelaSimbolos* tabelaSimbolos, LeituraFonte);
    // The text may be the lexer's own: it is neither copied nor moved.
    AnalisadorLexico(const AnalisadorLexico&) = delete;
    AnalisadorLexico& operator=(const AnalisadorLexico&) = delete;

    // The next token; the invalid token after a lexical error (then
    // `possuiErro` holds), the end token again and again after the text ends.
    Token proximoToken();

    bool possuiErro() const { return erro.possuiMensagem(); }
    // " => Erro léxico na linha N...\n => text", in 1252.
    std::string getMensagemErro() const { return formatarMensagemCompilacao(erro); }
    // The error as fields (phase Lexica, line, text).
    const ResultadoCompilacao& getErro() const { return erro; }
    // The line of the last token's last character (or of the error). The
    // end token stands on the line of the token before it, and a string
    // literal the text ends inside of on the line of its opening quote.
    int32_t getLinha() const { return linha; }

private:
    // An integer literal, or the normalised text of a real literal.
    struct NumeroDecimal {
        bool real = false;
        int32_t valor = 0;
        std::string texto;  // of a real only
    };

    // What each of the integer notations with a prefix accepts.
    struct NotacaoInteira {
        int base;
        std::size_t maximoDigitos;
        const char* prefixoLexema;
    };

    unsigned char proximoCaractere();
    bool fimDoTexto() const { return posicao >= static_cast<int32_t>(fonte.size()); }
    unsigned char espiaCaractere() const;
    void devolveCaractere();

    // Standing on '{', '/' or '(': passes over the comment it opens and
    // stands on its last character; false, without moving, when the
    // character is a symbol instead.
    bool pulaComentario();
    void pulaComentarioChaves();
    void pulaComentarioParenteses();
    unsigned char proximoCaractereNoComentario(int32_t linhaAbertura);

    Token leToken();
    Token reconheceToken();
    Token reconheceLiteral();
    Token reconheceSimbolo();
    Token reconheceIdentificador();
    Token reconheceNumero();
    NumeroDecimal leNumeroDecimal();
    // Standing on a digit: the run of digits, standing on its last; `real`
    // when a fraction or an exponent follows (not the ".." of a range).
    std::string_view leDigitos(bool& real);
    Token reconheceHexadecimal();
    Token reconheceOctal();
    Token reconheceBinario();
    Token reconheceInteiroComPrefixo(const NotacaoInteira& notacao);
    int32_t converteInteiro(std::string_view digitos, int base, std::size_t maximoDigitos);
    int32_t verificaLimiteInteiro(int64_t valor);
    std::string reconheceReal(std::string digitosInteiros);
    Token reconheceCadeia();
    bool lePedacoEntreAspas(std::string& texto);

    // Keeps a token's text that is nowhere else (an integer literal written
    // with a prefix, given its prefix of the listing) for as long as the
    // lexer lives.
    std::string_view guardarLexema(std::string texto);

    void formataErro(const std::string& texto);
    [[noreturn]] void erroLexico(const std::string& texto);

    std::string copiaFonte;  // the text, when the lexer keeps a copy
    std::deque<std::string> lexemasMontados;  // see guardarLexema
    std::string_view fonte;
    unsigned char caractereAtual = 255;
    int32_t posicao = -1;
    int32_t linha = 1;
    ResultadoCompilacao erro;
    // Whether the token read last is "-": the magnitude of the smallest
    // integer is allowed right after it.
    bool aposMenos = false;
    TabelaSimbolos* tabelaSimbolos;
};

}  // namespace tabulix
