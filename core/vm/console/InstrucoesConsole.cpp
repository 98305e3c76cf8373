// Console reads and writes of the machine's instructions (see InstrucoesConsole.h).
#include "vm/console/InstrucoesConsole.h"

#include "comum/Conversoes.h"
#include "comum/LeituraNumeros.h"
#include "comum/PaginasCodigo.h"
#include "vm/EstadoExecucao.h"
#include "vm/MensagensExecucao.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tabulix {

namespace {

using controle::LINE_FEED;

// The code readKey gives for Enter.
constexpr uint8_t TECLA_ENTER = 13;

// A field whose text and padding stay below this goes out in one write, as
// printf's does; a larger one (a width of millions) in pieces, so that no
// field needs more memory than this.
constexpr int64_t MAXIMO_CAMPO_INTEIRO = 65536;
constexpr int64_t PEDACO_PREENCHIMENTO = 4096;
// printf's places for "%f" and for a negative precision.
constexpr int32_t CASAS_PADRAO = 6;

// isspace in the "C" locale.
bool ehBranco(uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A read that got no character: the input ended, or the user interrupted.
SituacaoLeitura semEntrada(const Console& console) {
    return console.entradaTerminou() ? SituacaoLeitura::FIM_ENTRADA : SituacaoLeitura::INTERROMPIDA;
}

LeituraValor interrompida(const Console& console) { return LeituraValor{semEntrada(console), 0, 0.0, {}}; }

LeituraValor erro(std::string mensagem) { return LeituraValor{SituacaoLeitura::ERRO, 0, 0.0, std::move(mensagem)}; }

LeituraValor inteiroLido(int32_t valor) { return LeituraValor{SituacaoLeitura::LIDA, valor, 0.0, {}}; }

// Skips white space, line ends included, as a formatted read does before a
// number or a word; false when the input ended on the way.
bool pularBrancos(Console& console) {
    uint8_t c;
    for (;;) {
        if (!console.espiarEntrada(c)) return false;
        if (!ehBranco(c)) return true;
        console.avancarEntrada();
    }
}

// " %s": white space, then the characters up to the next white space, which
// stays in the stream. Characters past MAXIMO_PALAVRA_LIDA are read and
// dropped, and `longaDemais` says so.
bool lerPalavra(Console& console, std::string& palavra, bool& longaDemais) {
    palavra.clear();
    longaDemais = false;
    if (!pularBrancos(console)) return false;
    uint8_t c;
    while (console.espiarEntrada(c) && !ehBranco(c)) {
        if (palavra.size() < MAXIMO_PALAVRA_LIDA)
            palavra.push_back(static_cast<char>(c));
        else
            longaDemais = true;
        console.avancarEntrada();
    }
    return true;
}

// "%ld" (LeituraInteiro): the input that ends within the number is no number.
LeituraValor lerInteiro(Console& console, int32_t tipo) {
    if (!pularBrancos(console)) return interrompida(console);
    LeituraInteiro leitura;
    for (uint8_t c;; console.avancarEntrada()) {
        if (!console.espiarEntrada(c)) return interrompida(console);
        if (!leitura.toma(c)) break;
    }
    const std::optional<int32_t> lido = leitura.valor();
    if (!lido) return erro(deUtf8(mensagens::INTEIRO_INVALIDO));
    return inteiroLido(inteiroDoTipoLido(*lido, tipo));
}

// "%c" until the character is not a line feed; blanks count.
LeituraValor lerCaractere(Console& console) {
    uint8_t c;
    do {
        if (!console.espiarEntrada(c)) return interrompida(console);
        console.avancarEntrada();
    } while (c == LINE_FEED);
    return inteiroLido(c);
}

LeituraValor lerBooleano(Console& console) {
    std::string palavra;
    bool longaDemais;
    if (!lerPalavra(console, palavra, longaDemais)) return interrompida(console);
    const std::string maiusculas = paraMaiusculas(palavra);
    if (!longaDemais && maiusculas == "TRUE") return inteiroLido(1);
    if (!longaDemais && maiusculas == "FALSE") return inteiroLido(0);
    return erro(deUtf8(mensagens::BOOLEANO_INVALIDO));
}

LeituraValor lerReal(Console& console) {
    std::string palavra;
    bool longaDemais;
    if (!lerPalavra(console, palavra, longaDemais)) return interrompida(console);
    // The word is program text (code page 850); the message is 1252.
    const auto invalido = [&] {
        return erro(deUtf8(mensagens::REAL_INVALIDO) + mensagens::textoCitado(textoDoConsole(palavra)));
    };
    const std::string minusculas = paraMinusculas(palavra);
    const bool caracteresValidos = minusculas.find_first_not_of("0123456789.+-e") == std::string::npos;
    if (longaDemais || !caracteresValidos || std::count(minusculas.begin(), minusculas.end(), '.') > 1 ||
        std::count(minusculas.begin(), minusculas.end(), 'e') > 1)
        return invalido();
    const std::optional<double> valor = realLido(minusculas);
    if (!valor) return invalido();
    return LeituraValor{SituacaoLeitura::LIDA, 0, *valor, {}};
}

// Writes `quantidade` copies of a character, a piece at a time; a program
// stopped meanwhile stops the writing.
void escreverRepetido(Console& console, char caractere, int64_t quantidade) {
    const std::string pedaco(static_cast<size_t>(std::min(quantidade, PEDACO_PREENCHIMENTO)), caractere);
    while (quantidade > 0 && !interrupcaoPedida()) {
        const int64_t vez = std::min(quantidade, PEDACO_PREENCHIMENTO);
        console.escreverConsole(std::string_view(pedaco).substr(0, static_cast<size_t>(vez)));
        quantidade -= vez;
    }
}

// printf's field: blanks before the text for a positive width, after it for a
// negative one; `zerosFinais` zeros belong to the end of the text.
void escreverCampo(Console& console, std::string_view texto, int32_t largura, int64_t zerosFinais = 0) {
    const int64_t tamanho = static_cast<int64_t>(texto.size()) + zerosFinais;
    const int64_t campo = largura < 0 ? -int64_t{largura} : int64_t{largura};
    const int64_t brancos = std::max<int64_t>(0, campo - tamanho);
    const bool aDireita = largura >= 0;
    if (brancos + tamanho <= MAXIMO_CAMPO_INTEIRO) {
        std::string inteiro;
        inteiro.reserve(static_cast<size_t>(brancos + tamanho));
        if (aDireita) inteiro.append(static_cast<size_t>(brancos), ' ');
        inteiro.append(texto);
        inteiro.append(static_cast<size_t>(zerosFinais), '0');
        if (!aDireita) inteiro.append(static_cast<size_t>(brancos), ' ');
        console.escreverConsole(inteiro);
        return;
    }
    if (aDireita) escreverRepetido(console, ' ', brancos);
    console.escreverConsole(texto);
    escreverRepetido(console, '0', zerosFinais);
    if (!aDireita) escreverRepetido(console, ' ', brancos);
}

}  // namespace

std::string textoRealFixo(double valor, int32_t casas, int64_t& zerosFinais) {
    const int32_t pedidas = casas < 0 ? CASAS_PADRAO : casas;
    const int32_t calculadas = std::min(pedidas, maximoCasasDecimais);
    zerosFinais = std::isfinite(valor) ? pedidas - calculadas : 0;
    return realFixoParaTexto(valor, calculadas);
}

LeituraValor lerValorConsole(Console& console, int32_t tipo) {
    switch (tipo) {
    case tipoLeitura::INTEIRO:
    case tipoLeitura::BYTE:
    case tipoLeitura::SHORTINT:
    case tipoLeitura::WORD:
        return lerInteiro(console, tipo);
    case tipoLeitura::CARACTERE:
        return lerCaractere(console);
    case tipoLeitura::BOOLEANO:
        return lerBooleano(console);
    case tipoLeitura::REAL:
        return lerReal(console);
    default:
        return LeituraValor{SituacaoLeitura::SEM_EFEITO, 0, 0.0, {}};
    }
}

LeituraLinha lerLinhaConsole(Console& console, int32_t comprimentoMaximo, fimLinhaLeitura::Valor fim) {
    LeituraLinha leitura;
    std::string& linha = leitura.texto;
    const bool mantemFimLinha = fim == fimLinhaLeitura::MANTER;
    uint8_t c;
    // An empty line, or the line end left by an earlier read, is skipped.
    do {
        linha.clear();
        while (linha.size() < MAXIMO_LINHA_LIDA) {
            if (!console.espiarEntrada(c)) return LeituraLinha{semEntrada(console), {}};
            // read leaves the line end of what it read, as a number read does.
            if (c == LINE_FEED && mantemFimLinha && !linha.empty()) break;
            console.avancarEntrada();
            linha.push_back(static_cast<char>(c));
            if (c == LINE_FEED) break;
        }
    } while (linha.empty() || linha.front() == LINE_FEED);
    if (!mantemFimLinha) {
        console.descartarEntradaPendente();
    } else {
        // What does not fit is dropped up to the line end, which stays.
        while (console.espiarEntrada(c) && c != LINE_FEED) console.avancarEntrada();
    }
    if (linha.back() == LINE_FEED) linha.pop_back();
    linha.resize(std::min(linha.size(), static_cast<size_t>(std::max(comprimentoMaximo, 0))));
    return leitura;
}

std::optional<uint8_t> lerTeclaConsole(Console& console, uint8_t& teclaPendente, usoTecla::Valor uso) {
    // A bare readln ends the line a read left, through its line end, without
    // waiting; with nothing left it waits for a key, which plain input gives
    // as a whole line.
    if (uso == usoTecla::DESCARTAR &&
        (console.restoLinhaEntrada() || console.getFrente().entrada() == EntradaConsole::LINHAS)) {
        if (!console.pularLinhaEntrada()) return std::nullopt;
        return TECLA_ENTER;
    }
    uint8_t codigo = teclaPendente;
    if (codigo == 0) {
        const std::optional<CodigoTecla> tecla = console.readKey();
        if (!tecla) return std::nullopt;
        // On ended input a key whose value is used is Enter once, so that a
        // loop waiting for a key cannot spin for ever.
        if (uso == usoTecla::EMPILHAR && console.entradaTerminou() && !console.aceitarEnterAposFim())
            return std::nullopt;
        codigo = tecla->caractere;
        teclaPendente = tecla->estendido;
    }
    if (codigo == teclaPendente) teclaPendente = 0;
    return codigo;
}

std::optional<std::string> textoPalavraEscrita(int32_t tipo, int32_t palavra) {
    switch (tipo) {
    case tipoEscrita::INTEIRO:
        return inteiroParaTexto(palavra);
    case tipoEscrita::CARACTERE:
        return caractereParaTexto(static_cast<char>(palavra & 0xFF));
    case tipoEscrita::BOOLEANO:
        return std::string(palavra != 0 ? "TRUE" : "FALSE");
    case tipoEscrita::PONTEIRO:
        return palavra == 0 ? std::string("nil") : "$" + inteiroParaHex(palavra);
    default:
        return std::nullopt;
    }
}

std::string textoConjunto(const ValorConjunto& conjunto) {
    std::string texto = "[ ";
    for (size_t i = 0; i + 1 < conjunto.size(); i += 2) {
        if (i > 0) texto += ", ";
        texto += inteiroParaTexto(conjunto[i]);
        if (conjunto[i + 1] != conjunto[i]) texto += ".." + inteiroParaTexto(conjunto[i + 1]);
    }
    return texto + " ]";
}

void escreverPalavraConsole(Console& console, int32_t tipo, int32_t palavra) {
    if (const auto texto = textoPalavraEscrita(tipo, palavra)) console.escreverConsole(*texto);
}

void escreverRealConsole(Console& console, double valor) {
    console.escreverConsole(realParaTexto(valor, 0));
}

void escreverFimLinhaConsole(Console& console) { console.escreverConsole("\r\n"); }

void escreverStringConsole(Console& console, std::string_view texto) { console.escreverConsole(texto); }

void escreverConjuntoConsole(Console& console, const ValorConjunto& conjunto) {
    console.escreverConsole(textoConjunto(conjunto));
}

void escreverPalavraFormatadaConsole(Console& console, int32_t tipo, int32_t palavra, int32_t largura) {
    if (const auto texto = textoPalavraEscrita(tipo, palavra)) escreverCampo(console, *texto, largura);
}

void escreverRealFormatadoConsole(Console& console, double valor, int32_t largura) {
    escreverCampo(console, realParaTexto(valor, 0), largura);
}

void escreverStringFormatadaConsole(Console& console, std::string_view texto, int32_t largura) {
    escreverCampo(console, texto, largura);
}

void escreverRealComCasasConsole(Console& console, double valor, int32_t largura, int32_t casas) {
    int64_t zerosFinais = 0;
    const std::string texto = textoRealFixo(valor, casas, zerosFinais);
    escreverCampo(console, texto, largura, zerosFinais);
}

}  // namespace tabulix
