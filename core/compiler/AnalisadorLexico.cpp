// The lexer. It reads the text in one pass, always standing on the character
// it consumed last, with one character of look-ahead and single steps back;
// every recogniser is entered on its token's first character and leaves on
// its last one.
//
// Message texts are written here in UTF-8 and converted to 1252 (`deUtf8`)
// when an error is framed; the symbol of an unrecognised character is the
// source byte itself, already 1252.
#include "compiler/AnalisadorLexico.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <utility>

#include "comum/Conversoes.h"
#include "comum/Limites.h"
#include "comum/PaginasCodigo.h"
#include "compiler/MensagensCompilacao.h"
#include "compiler/TabelaSimbolos.h"

namespace tabulix {

namespace {

constexpr std::size_t maximoDigitosDecimal = 11;             // longer decimal literals are an error by length
constexpr int64_t maximoInteiro = 2147483647;
constexpr int64_t maximoInteiroAposMenos = 2147483648;  // the magnitude of the smallest 32-bit integer
constexpr int32_t maximoExpoenteReal = 38;              // reals stay below 3.4E38
constexpr double maximoReal = 3.4E38;
constexpr std::size_t maximoDigitosExpoente = 2;
constexpr unsigned char caracterePassadoFim = '?';  // what reading past the end yields
constexpr unsigned char caractereAntesInicio = 255;


// Character classes: plain ASCII; nothing from 128 up belongs to any.
constexpr bool ehLetra(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool ehDigito(int c) { return c >= '0' && c <= '9'; }
constexpr bool ehBranco(int c) { return c == ' ' || (c >= 9 && c <= 13); }
// The characters that continue a name (letters, digits, '_'), by byte, as
// they stand in the name's upper-case form; 0 for every other byte. The scan
// of a name tests and converts with one entry per character.
constexpr std::array<char, 256> NOME_MAIUSCULO = [] {
    std::array<char, 256> tabela{};
    for (int c = 0; c < 256; ++c) {
        if (c >= 'a' && c <= 'z') tabela[c] = static_cast<char>(c - 'a' + 'A');
        else if (ehLetra(c) || ehDigito(c) || c == '_') tabela[c] = static_cast<char>(c);
    }
    return tabela;
}();
// What a byte means where a token may begin.
enum class Inicio : uint8_t {
    Simbolo,     // a symbol, or an error
    Literal,     // '$', '&', '%', '#' or a quote: a literal, or else a symbol
    Branco,      // a blank other than a line break
    NovaLinha,
    Nome,        // a letter or '_'
    Digito,
    Comentario,  // '{', '/' or '(': a comment or a symbol
};
constexpr std::array<Inicio, 256> INICIO = [] {
    std::array<Inicio, 256> tabela{};
    for (int c = 0; c < 256; ++c) {
        if (c == '\n') tabela[c] = Inicio::NovaLinha;
        else if (ehBranco(c)) tabela[c] = Inicio::Branco;
        else if (ehLetra(c) || c == '_') tabela[c] = Inicio::Nome;
        else if (ehDigito(c)) tabela[c] = Inicio::Digito;
        else if (c == '{' || c == '/' || c == '(') tabela[c] = Inicio::Comentario;
        else if (c == '$' || c == '&' || c == '%' || c == '#' || c == '\'') tabela[c] = Inicio::Literal;
    }
    return tabela;
}();
// Every byte as a text of its own, for the token of a character literal.
constexpr std::array<char, 256> CADA_CARACTERE = [] {
    std::array<char, 256> tabela{};
    for (int c = 0; c < 256; ++c) tabela[c] = static_cast<char>(c);
    return tabela;
}();
bool ehDigitoHex(unsigned char c) { return ehDigito(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool ehDigitoOctal(unsigned char c) { return c >= '0' && c <= '7'; }
bool ehDigitoBinario(unsigned char c) { return c == '0' || c == '1'; }
unsigned char maiuscula(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c; }

// The value of a real literal's text, read without the locale.
double valorReal(const std::string& texto) {
    double valor = 0;
    const auto resultado = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (resultado.ec == std::errc::result_out_of_range) return valor < 1 ? 0.0 : maximoReal * 10;
    return valor;
}

}  // namespace

AnalisadorLexico::AnalisadorLexico(std::string fonte, TabelaSimbolos* tabelaSimbolos)
    : copiaFonte(std::move(fonte)), fonte(copiaFonte), tabelaSimbolos(tabelaSimbolos) {}

AnalisadorLexico::AnalisadorLexico(std::string_view fonte, TabelaSimbolos* tabelaSimbolos, LeituraFonte)
    : fonte(fonte), tabelaSimbolos(tabelaSimbolos) {}

Token AnalisadorLexico::proximoToken() {
    Token token = leToken();
    const std::string_view lexema = token.getLexema();
    aposMenos = lexema.size() == 1 && lexema[0] == '-';
    return token;
}

Token AnalisadorLexico::leToken() {
    try {
        return reconheceToken();
    } catch (const ExecaoLexico&) {
        return criaTokenInvalido();
    } catch (const std::exception&) {
        // Whatever failed, the caller must see an error with its message.
        if (!erro.possuiMensagem()) formataErro(deUtf8(mensagensCompilacao::FALHA_INTERNA_LEXICA));
        return criaTokenInvalido();
    }
}

// ---- reading characters

unsigned char AnalisadorLexico::proximoCaractere() {
    ++posicao;
    caractereAtual = fimDoTexto() ? caracterePassadoFim : static_cast<unsigned char>(fonte[posicao]);
    if (caractereAtual == '\n') ++linha;
    return caractereAtual;
}

unsigned char AnalisadorLexico::espiaCaractere() const {
    const int32_t seguinte = posicao + 1;
    if (seguinte >= static_cast<int32_t>(fonte.size())) return caracterePassadoFim;
    return static_cast<unsigned char>(fonte[seguinte]);
}

void AnalisadorLexico::devolveCaractere() {
    if (caractereAtual == '\n') --linha;
    --posicao;
    if (posicao < 0) {
        caractereAtual = caractereAntesInicio;
        return;
    }
    caractereAtual = fimDoTexto() ? caracterePassadoFim : static_cast<unsigned char>(fonte[posicao]);
}

// ---- blanks and comments

bool AnalisadorLexico::pulaComentario() {
    const unsigned char seguinte = espiaCaractere();
    if (caractereAtual == '{') {
        pulaComentarioChaves();
    } else if (caractereAtual == '/') {
        if (seguinte != '/') return false;
        // Up to the line break, which is left for the blanks that follow.
        const void* quebra = std::memchr(fonte.data() + posicao, '\n', fonte.size() - static_cast<std::size_t>(posicao));
        const int32_t fim = quebra == nullptr ? static_cast<int32_t>(fonte.size())
                                              : static_cast<int32_t>(static_cast<const char*>(quebra) - fonte.data());
        posicao = fim - 1;
        caractereAtual = static_cast<unsigned char>(fonte[posicao]);
    } else {
        if (seguinte != '*') return false;
        proximoCaractere();
        pulaComentarioParenteses();
    }
    return true;
}

// A comment the text ends inside of is reported on the line where it opened,
// which is where the student has to close it.
unsigned char AnalisadorLexico::proximoCaractereNoComentario(int32_t linhaAbertura) {
    if (fimDoTexto()) {
        linha = linhaAbertura;
        erroLexico(deUtf8(mensagensCompilacao::COMENTARIO_ABERTO));
    }
    return proximoCaractere();
}

void AnalisadorLexico::pulaComentarioChaves() {
    const int32_t linhaAbertura = linha;
    while (proximoCaractereNoComentario(linhaAbertura) != '}') {
    }
}

void AnalisadorLexico::pulaComentarioParenteses() {
    const int32_t linhaAbertura = linha;
    unsigned char c = proximoCaractereNoComentario(linhaAbertura);
    while (true) {
        if (c != '*') {
            c = proximoCaractereNoComentario(linhaAbertura);
            continue;
        }
        // After a '*' the next character closes the comment or is examined
        // again, so "**)" closes it.
        c = proximoCaractereNoComentario(linhaAbertura);
        if (c == ')') return;
    }
}

// ---- tokens

Token AnalisadorLexico::reconheceToken() {
    // Blanks and line breaks are passed over where they stand; every
    // recogniser is then entered standing on its token's first character.
    const auto* texto = reinterpret_cast<const unsigned char*>(fonte.data());
    const auto tamanho = static_cast<int32_t>(fonte.size());
    // The end of the text stands on the last line that holds text, not on
    // the line after the text's last line break: on the last token's line,
    // or, when the text holds no token, on the last comment's.
    const bool houveToken = posicao >= 0;
    const int32_t linhaUltimoToken = linha;
    int32_t linhaUltimoTexto = linha;
    int32_t i = posicao + 1;
    while (true) {
        if (i >= tamanho) {
            posicao = i;
            caractereAtual = caracterePassadoFim;
            linha = houveToken ? linhaUltimoToken : linhaUltimoTexto;
            return criaTokenFimTexto();
        }
        const unsigned char c = texto[i];
        const Inicio inicio = INICIO[c];
        if (inicio == Inicio::Branco) {
            ++i;
            continue;
        }
        if (inicio == Inicio::NovaLinha) {
            ++linha;
            ++i;
            continue;
        }
        posicao = i;
        caractereAtual = c;
        switch (inicio) {
            case Inicio::Nome: return reconheceIdentificador();
            case Inicio::Digito: return reconheceNumero();
            case Inicio::Comentario:
                if (!pulaComentario()) return reconheceSimbolo();
                linhaUltimoTexto = linha;
                i = posicao + 1;
                continue;
            case Inicio::Literal: return reconheceLiteral();
            default: return reconheceSimbolo();
        }
    }
}

Token AnalisadorLexico::reconheceLiteral() {
    const unsigned char c = caractereAtual;
    const unsigned char seguinte = espiaCaractere();
    if (c == '$' && ehDigitoHex(seguinte)) return reconheceHexadecimal();
    if (c == '&' && ehDigitoOctal(seguinte)) return reconheceOctal();
    if (c == '%' && ehDigitoBinario(seguinte)) return reconheceBinario();
    if (c == '\'' || (c == '#' && ehDigito(seguinte))) return reconheceCadeia();
    return reconheceSimbolo();
}

Token AnalisadorLexico::reconheceSimbolo() {
    const auto c = static_cast<char>(caractereAtual);
    // Past the end the look-ahead reads as '?', which pairs with no symbol.
    const Token* simbolo = procuraSimbolo(c, static_cast<char>(espiaCaractere()));
    if (!simbolo) {
        if (c == '}') erroLexico(deUtf8(mensagensCompilacao::CHAVE_FECHADA));
        erroLexico(textoMensagem(mensagensCompilacao::SIMBOLO_NAO_RECONHECIDO, {std::string(1, c)}));
    }
    if (simbolo->getLexema().size() == 2) proximoCaractere();
    return *simbolo;
}

Token AnalisadorLexico::reconheceIdentificador() {
    // The name is scanned and upper-cased in one pass into a buffer: Soma,
    // soma and SOMA are one name, and the reserved words and the symbol
    // table are looked up without building a string first. The scan stops
    // one character past the longest name allowed. An identifier holds no
    // line break, so only the position moves.
    const auto* texto = reinterpret_cast<const unsigned char*>(fonte.data());
    constexpr auto maximo = static_cast<int32_t>(MAXIMO_CARACTERES_IDENTIFICADOR);
    const int32_t limite = std::min(static_cast<int32_t>(fonte.size()), posicao + maximo + 1);
    // The first 16 bytes are zero past the name, as the reserved-word lookup reads them.
    alignas(16) char nome[maximo + 1];
    std::memset(nome, 0, 16);
    char* escrito = nome;
    *escrito++ = NOME_MAIUSCULO[texto[posicao]];
    int32_t fim = posicao + 1;
    for (; fim < limite; ++fim) {
        const char maiuscula = NOME_MAIUSCULO[texto[fim]];
        if (maiuscula == 0) break;
        *escrito++ = maiuscula;
    }
    const int32_t comprimento = fim - posicao;
    if (comprimento > maximo) {
        posicao += maximo;
        caractereAtual = static_cast<unsigned char>(fonte[posicao]);
        erroLexico(deUtf8(mensagensCompilacao::IDENTIFICADOR_LONGO));
    }
    posicao = fim - 1;
    caractereAtual = texto[posicao];
    const auto tamanhoNome = static_cast<std::size_t>(comprimento);
    if (const Token* reservada = procuraPalavra(nome, tamanhoNome)) return *reservada;
    const EntradaTabelaSimbolos* entrada = tabelaSimbolos->obterEntrada(std::string_view(nome, tamanhoNome));
    return Token(CategoriaToken::Identificador, entrada->nome, entrada->indice, 0);
}

// ---- numbers

Token AnalisadorLexico::reconheceNumero() {
    bool real = false;
    const std::string_view digitos = leDigitos(real);
    // An integer's text is its digits as they stand in the source.
    if (!real)
        return Token(CategoriaToken::Numero, digitos, converteInteiro(digitos, 10, maximoDigitosDecimal),
                     atributoEhValor);
    const EntradaTabelaSimbolos* entrada = tabelaSimbolos->obterEntrada(reconheceReal(std::string(digitos)));
    return Token(CategoriaToken::Numero, entrada->nome, entrada->indice, 0);
}

AnalisadorLexico::NumeroDecimal AnalisadorLexico::leNumeroDecimal() {
    NumeroDecimal numero;
    const std::string_view digitos = leDigitos(numero.real);
    if (numero.real) numero.texto = reconheceReal(std::string(digitos));
    else numero.valor = converteInteiro(digitos, 10, maximoDigitosDecimal);
    return numero;
}

std::string_view AnalisadorLexico::leDigitos(bool& real) {
    // The digits are read where they stand: they hold no line break.
    const auto* texto = reinterpret_cast<const unsigned char*>(fonte.data());
    const auto tamanho = static_cast<int32_t>(fonte.size());
    const int32_t inicio = posicao;
    int32_t fim = inicio + 1;
    while (fim < tamanho && ehDigito(texto[fim])) ++fim;
    posicao = fim - 1;
    caractereAtual = texto[posicao];
    // "1..10": the integer before the ".." of a range takes the same checks
    // as every other integer.
    const unsigned char seguinte = fim < tamanho ? maiuscula(texto[fim]) : caracterePassadoFim;
    const bool antesDeIntervalo = seguinte == '.' && fim + 1 < tamanho && texto[fim + 1] == '.';
    real = !antesDeIntervalo && (seguinte == '.' || seguinte == 'E');
    return fonte.substr(static_cast<std::size_t>(inicio), static_cast<std::size_t>(fim - inicio));
}

int32_t AnalisadorLexico::converteInteiro(std::string_view digitos, int base, std::size_t maximoDigitos) {
    if (digitos.size() > maximoDigitos) erroLexico(deUtf8(mensagensCompilacao::INTEIRO_EXCEDE));
    // Every base's most digits fit in 64 bits. The scanners took digits of
    // the base only.
    int64_t valor = 0;
    for (const char c : digitos) valor = valor * base + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    return verificaLimiteInteiro(valor);
}

int32_t AnalisadorLexico::verificaLimiteInteiro(int64_t valor) {
    // After a "-" (unary or binary alike) the magnitude of the smallest
    // integer is allowed; it is kept as that integer, which negation leaves
    // unchanged.
    const int64_t limite = aposMenos ? maximoInteiroAposMenos : maximoInteiro;
    if (valor > limite) erroLexico(deUtf8(mensagensCompilacao::INTEIRO_EXCEDE));
    return static_cast<int32_t>(static_cast<uint32_t>(valor));
}

Token AnalisadorLexico::reconheceHexadecimal() { return reconheceInteiroComPrefixo({16, 8, "0x"}); }

Token AnalisadorLexico::reconheceOctal() { return reconheceInteiroComPrefixo({8, 11, "0"}); }

Token AnalisadorLexico::reconheceBinario() { return reconheceInteiroComPrefixo({2, 31, ""}); }

Token AnalisadorLexico::reconheceInteiroComPrefixo(const NotacaoInteira& notacao) {
    const auto ehDigitoDaBase = [&](unsigned char c) {
        if (notacao.base == 16) return ehDigitoHex(c);
        if (notacao.base == 8) return ehDigitoOctal(c);
        return ehDigitoBinario(c);
    };
    std::string digitos;
    while (ehDigitoDaBase(proximoCaractere())) digitos.push_back(static_cast<char>(caractereAtual));
    devolveCaractere();
    const int32_t valor = converteInteiro(digitos, notacao.base, notacao.maximoDigitos);
    return Token(CategoriaToken::Numero, guardarLexema(notacao.prefixoLexema + digitos), valor, atributoEhValor);
}

std::string AnalisadorLexico::reconheceReal(std::string digitosInteiros) {
    int32_t expoente = static_cast<int32_t>(digitosInteiros.size()) - 1;
    if (expoente > maximoExpoenteReal) erroLexico(deUtf8(mensagensCompilacao::REAL_EXCEDE));
    if (expoente == maximoExpoenteReal && valorReal(digitosInteiros) > maximoReal)
        erroLexico(deUtf8(mensagensCompilacao::REAL_EXCEDE));

    std::string texto = std::move(digitosInteiros);
    if (proximoCaractere() == '.') {
        texto.push_back('.');
        while (ehDigito(proximoCaractere())) texto.push_back(static_cast<char>(caractereAtual));
    }
    if (maiuscula(caractereAtual) != 'E') {
        devolveCaractere();
        return texto;
    }

    texto.push_back('E');
    bool negativo = false;
    if (proximoCaractere() == '+' || caractereAtual == '-') {
        negativo = caractereAtual == '-';
        texto.push_back(static_cast<char>(caractereAtual));
        proximoCaractere();
    }
    if (!ehDigito(caractereAtual)) erroLexico(deUtf8(mensagensCompilacao::REAL_INVALIDO));
    std::string digitosExpoente(1, static_cast<char>(caractereAtual));
    while (ehDigito(proximoCaractere())) digitosExpoente.push_back(static_cast<char>(caractereAtual));
    devolveCaractere();
    texto += digitosExpoente;

    if (digitosExpoente.size() > maximoDigitosExpoente) erroLexico(deUtf8(mensagensCompilacao::REAL_EXCEDE));
    int32_t valorExpoente = 0;
    std::from_chars(digitosExpoente.data(), digitosExpoente.data() + digitosExpoente.size(), valorExpoente);
    expoente += negativo ? -valorExpoente : valorExpoente;
    if (expoente > maximoExpoenteReal) erroLexico(deUtf8(mensagensCompilacao::REAL_EXCEDE));
    if (expoente == maximoExpoenteReal && valorReal(texto) > maximoReal)
        erroLexico(deUtf8(mensagensCompilacao::REAL_EXCEDE));
    return texto;
}

// ---- string and character literals

Token AnalisadorLexico::reconheceCadeia() {
    std::string texto;
    while (true) {
        if (caractereAtual == '\'') {
            // A text that ends inside the quotes ends the literal; the parser
            // then fails on the end of the text. The literal, and the end
            // after it, stand on the line where the unclosed quote opened.
            const int32_t linhaAbertura = linha;
            if (!lePedacoEntreAspas(texto)) {
                linha = linhaAbertura;
                break;
            }
        } else {
            proximoCaractere();
            const NumeroDecimal codigo = leNumeroDecimal();
            if (codigo.real) erroLexico(deUtf8(mensagensCompilacao::CERQUILHA_REAL));
            texto.push_back(static_cast<char>(codigo.valor));
        }
        // A quote, or a "#" with its digit, continues the literal. A "#"
        // without a digit ends it and is scanned next, as a symbol that is
        // not recognised.
        const unsigned char seguinte = proximoCaractere();
        if (seguinte == '\'' || (seguinte == '#' && ehDigito(espiaCaractere()))) continue;
        devolveCaractere();
        break;
    }
    if (texto.size() > MAXIMO_CARACTERES_CADEIA) erroLexico(deUtf8(mensagensCompilacao::CADEIA_LONGA));

    if (texto.size() == 1) {
        const auto codigo = static_cast<unsigned char>(texto[0]);
        return Token(CategoriaToken::Caractere, std::string_view(&CADA_CARACTERE[codigo], 1), codigo, atributoEhValor);
    }
    const EntradaTabelaSimbolos* entrada = tabelaSimbolos->obterEntrada(texto);
    return Token(CategoriaToken::Cadeia, entrada->nome, entrada->indice, 0);
}

bool AnalisadorLexico::lePedacoEntreAspas(std::string& texto) {
    while (true) {
        proximoCaractere();
        if (fimDoTexto()) return false;
        char c = static_cast<char>(caractereAtual);
        if (c == '\'') {
            if (espiaCaractere() != '\'') return true;
            proximoCaractere();  // two quotes in a row stand for one
        } else {
            c = caractereParaConsole(c);
        }
        texto.push_back(c);
        if (texto.size() > MAXIMO_CARACTERES_CADEIA) erroLexico(deUtf8(mensagensCompilacao::CADEIA_LONGA));
    }
}

std::string_view AnalisadorLexico::guardarLexema(std::string texto) {
    return lexemasMontados.emplace_back(std::move(texto));
}

// ---- errors

void AnalisadorLexico::formataErro(const std::string& texto) {
    erro.fase = FaseCompilacao::Lexica;
    erro.linha = linha;
    erro.texto = texto;
}

void AnalisadorLexico::erroLexico(const std::string& texto) {
    formataErro(texto);
    throw ExecaoLexico();
}

}  // namespace tabulix
