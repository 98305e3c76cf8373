// The work of the machine's console input and output instructions, as
// functions over the console, so that each handler only moves its operands
// between the stack and these calls:
//
//   READ kind       -> lerValorConsole (store `inteiro`, or `real` for kind 4)
//   READSTR maxLen  -> lerLinhaConsole
//   EOFREAD         -> Console::descartarEntradaPendente
//   READKEY         -> lerTeclaConsole (outside graphics mode)
//   KEYPRESSED      -> Console::keyPressed
//   WRITE kind      -> escreverPalavraConsole (1, 2, 3, 8), escreverRealConsole (4),
//                      escreverFimLinhaConsole (5), escreverStringConsole (6),
//                      escreverConjuntoConsole (9)
//   WRITEFORMAT     -> escreverPalavraFormatadaConsole (1, 2, 3, 8),
//                      escreverRealFormatadoConsole (4), escreverStringFormatadaConsole (6)
//   WRITEFORMATREAL -> escreverRealComCasasConsole
//   DELAY           -> Console::esperar
//
// Reads follow the C library's formatted reads on the standard input stream:
// numbers and words skip white space, line ends included, and what a read
// does not take stays for the next one. A read ends in one of three ways: a
// value, a run-time error text (code page 1252, for geraErroExecucao), the
// end of the input (the handler stops the run with its error), or an
// interruption (the user stopped the program; the run has been asked to
// stop, and the handler stores nothing).
//
// Writes follow printf: a field width right-aligns the text, a negative one
// left-aligns it, and a text longer than its field is written whole.
#pragma once

#include "comum/ListaConjuntos.h"
#include "comum/OperandosInstrucoes.h"
#include "vm/console/Console.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabulix {

enum class SituacaoLeitura : uint8_t {
    LIDA,         // the value is there
    ERRO,         // `mensagem` holds the run-time error
    INTERROMPIDA, // no value: the run is to stop as interrupted
    FIM_ENTRADA,  // no value: the input has ended
    SEM_EFEITO,   // a kind READ does not know: nothing was read, nothing is stored
};

struct LeituraValor {
    SituacaoLeitura situacao = SituacaoLeitura::LIDA;
    int32_t inteiro = 0;  // the word to store, for every kind but REAL
    double real = 0.0;    // the value of a REAL read
    std::string mensagem;
};

struct LeituraLinha {
    SituacaoLeitura situacao = SituacaoLeitura::LIDA;
    std::string texto;
};

// The longest word kept by a boolean or real read; a longer word is not a
// valid value.
inline constexpr size_t MAXIMO_PALAVRA_LIDA = 255;
// fgets's buffer of a string read: 254 characters and the terminator.
inline constexpr size_t MAXIMO_LINHA_LIDA = 254;

// READ: one value of the kind from the standard input.
LeituraValor lerValorConsole(Console& console, int32_t tipo);
// READSTR: the next line that is not empty, cut to `comprimentoMaximo`
// characters; what is left of the line is dropped, its line end too when `fim`
// is TERMINAR (readln), not when it is MANTER (read: a bare readln then ends
// the line without waiting for a key).
LeituraLinha lerLinhaConsole(Console& console, int32_t comprimentoMaximo,
                             fimLinhaLeitura::Valor fim = fimLinhaLeitura::TERMINAR);
// READKEY outside graphics mode: the pending second code of an extended key
// if there is one, otherwise a key from the console; an extended key gives 0
// now and leaves its code in `teclaPendente`. At the end of the input, Enter,
// but only once for a key whose value is used: the next such read gives
// nothing with the console's `entradaTerminou` set, and the run stops. A
// bare readln (DESCARTAR) drops the rest of the line a read left, through its
// end, without waiting; with nothing left it drops one key, or on plain input
// the next line. A readKey statement's (DESCARTAR_TECLA) is one key, in every
// mode. Nothing when interrupted.
std::optional<uint8_t> lerTeclaConsole(Console& console, uint8_t& teclaPendente, usoTecla::Valor uso);

// The text WRITE writes for a one-word value: kind 1 the signed decimal
// number, 2 the character of the low 8 bits, 3 "TRUE" or "FALSE", 8 "nil" or
// "$" and the lower-case hexadecimal word; nothing for other kinds.
std::optional<std::string> textoPalavraEscrita(int32_t tipo, int32_t palavra);
// printf's "%.*f": fixed notation with `casas` decimals (6 when negative).
// The places past what a double holds are all zeros; their count comes back
// in `zerosFinais` instead of in the text.
std::string textoRealFixo(double valor, int32_t casas, int64_t& zerosFinais);
// "[ ", the intervals as "lo..hi" or "n" separated by ", ", then " ]".
std::string textoConjunto(const ValorConjunto& conjunto);

void escreverPalavraConsole(Console& console, int32_t tipo, int32_t palavra);
// "%f": six decimals.
void escreverRealConsole(Console& console, double valor);
// writeln's line end: carriage return and line feed.
void escreverFimLinhaConsole(Console& console);
void escreverStringConsole(Console& console, std::string_view texto);
void escreverConjuntoConsole(Console& console, const ValorConjunto& conjunto);

void escreverPalavraFormatadaConsole(Console& console, int32_t tipo, int32_t palavra, int32_t largura);
// "%*f".
void escreverRealFormatadoConsole(Console& console, double valor, int32_t largura);
void escreverStringFormatadaConsole(Console& console, std::string_view texto, int32_t largura);
// "%*.*f"; a negative number of decimals counts as 6.
void escreverRealComCasasConsole(Console& console, double valor, int32_t largura, int32_t casas);

}  // namespace tabulix
