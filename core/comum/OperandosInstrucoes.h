// The meanings of the operand words that the compiler writes and the machine
// reads: one named enum per vocabulary, used on both sides, so that no
// operand value is a bare number in the walker or in a handler.
//
// Instrucoes.def says how many operand words an instruction has; this file
// says what the values of an operand that chooses a case mean. Each
// vocabulary is an enum in a namespace of its own, so its values read as
// `tipoEscrita::CONJUNTO` and convert to the 32-bit word an operand is. A
// handler that meets a value outside its vocabulary keeps the behaviour its
// comment states (most treat it as the case named "any other value" below).
#pragma once

#include <cstdint>

namespace tabulix {

// READ kind and READARQ kind: the type of the target whose address is on top.
namespace tipoLeitura {
enum Valor : int32_t {
    INTEIRO = 1,
    CARACTERE = 2,
    BOOLEANO = 3,
    REAL = 4,
    BYTE = 5,
    SHORTINT = 6,
    WORD = 7,
    SEM_ALVO = 9,  // READARQ only: no target, the rest of the line is skipped
};
}  // namespace tipoLeitura

// WRITE, WRITEFORMAT, WRITEARQ and WRITEFORMATARQ kind: the type of the value on top.
namespace tipoEscrita {
enum Valor : int32_t {
    INTEIRO = 1,
    CARACTERE = 2,
    BOOLEANO = 3,
    REAL = 4,
    FIM_LINHA = 5,  // no value: the line end
    STRING = 6,
    PONTEIRO = 8,
    CONJUNTO = 9,  // the console only, without a format
};
}  // namespace tipoEscrita

// The lineEnd operand of READSTR, READARQ and READARQSTR: the last read of a
// readLn ends the line.
namespace fimLinhaLeitura {
enum Valor : int32_t { MANTER = 0, TERMINAR = 1 };
}  // namespace fimLinhaLeitura

// READARQB's size operand: the bytes of one typed-file component, 1, 2, 4 or
// 6 (a real). A 1-byte component is read back as 0..255 and a 2-byte one with
// its sign, except the two types whose rule is the other one, which are
// given as a negative size: a shortint keeps its sign and a word is read back
// as 0..65535. WRITEARQB writes the low bytes whatever the sign.
namespace tamanhoComponente {
enum Valor : int32_t {
    SHORTINT = -1,
    WORD = -2,
};
}  // namespace tamanhoComponente

// ENDFUNC's third operand: the form of the function's result.
namespace formaResultado {
enum Valor : int32_t {
    PALAVRAS = 0,  // the result's words as they are; also any other value
    STRING = 1,
    CONJUNTO = 2,  // the handle in the result cell; the caller gets the intervals
};
}  // namespace formaResultado

// CASTINTTOREAL's operand: where the integer to convert lies.
namespace posicaoInteiro {
enum Valor : int32_t {
    SOB_REAL = 1,  // under the real on top; also any other value
    TOPO = 2,
};
}  // namespace posicaoInteiro

// ADDSTR's operand and that of the string comparisons (EQUALSTR, LESSSTR,
// LESSEQUALSTR, BIGSTR, BIGEQUALSTR): which of the two operands are chars
// (one word) instead of strings.
namespace operandosCadeia {
enum Valor : int32_t {
    DUAS_CADEIAS = 0,  // also any other value
    CARACTERE_E_CADEIA = 1,
    CADEIA_E_CARACTERE = 2,
    DOIS_CARACTERES = 3,
};
}  // namespace operandosCadeia

// The operand of ABS, ARCTAN, COS, EXP, SIN, LN, SQRT, SQR, FRAC, INT and
// ROUND: the type of the argument on top.
namespace argumentoNumerico {
enum Valor : int32_t {
    INTEIRO = 1,  // for ROUND, also any value other than REAL
    REAL = 2,     // for the others, also any value other than INTEIRO
};
}  // namespace argumentoNumerico

// READKEY's operand: what becomes of the key. DESCARTAR (readLn without
// arguments) drops the rest of the line a read left, or, with nothing left,
// waits for a key and drops it (on plain input, the next line);
// EMPILHAR (readKey in an expression) pushes its code; DESCARTAR_TECLA
// (readKey as a statement) drops the one key read. Any other value drops one
// key as DESCARTAR_TECLA does.
namespace usoTecla {
enum Valor : int32_t { DESCARTAR = 0, EMPILHAR = 1, DESCARTAR_TECLA = 2 };
}  // namespace usoTecla

// CURSOR_OFF's operand; any value other than MOSTRAR hides the cursor.
namespace estadoCursor {
enum Valor : int32_t { MOSTRAR = 0, OCULTAR = 1 };
}  // namespace estadoCursor

// STR's second operand: the formats that follow the value.
namespace formaStr {
enum Valor : int32_t { SEM_FORMATO = 0, LARGURA = 1, LARGURA_E_CASAS = 2 };
}  // namespace formaStr

// STR's first operand: the value before the formats is an integer word or a real.
namespace valorStr {
enum Valor : int32_t { INTEIRO = 0, REAL = 1 };  // any value other than INTEIRO: a real
}  // namespace valorStr

// STRTOINT's first operand: the type of the variable that receives the number.
namespace alvoVal {
enum Valor : int32_t { INTEIRO = 1, REAL = 2 };  // any value other than INTEIRO: a real
}  // namespace alvoVal

// The operand of UPCASE and STRTOINT's second operand: the text is a single
// char word or a string (any value other than CARACTERE).
namespace formaTexto {
enum Valor : int32_t { CARACTERE = 0, CADEIA = 1 };
}  // namespace formaTexto

// INSERT's second operand: what is inserted is a string or a single char
// word (any value other than CADEIA).
namespace fonteInsercao {
enum Valor : int32_t { CADEIA = 0, CARACTERE = 1 };
}  // namespace fonteInsercao

// The operand of GETIMAGE and PUTIMAGE: the words of the image variable
// from its address, when the compiler knows them (a positive count); none
// known (the heap block, or the top of the stack, bounds them); or the
// address just past them, pushed on top after the other arguments (an
// element by an index known only at run time: the words up to the end of
// the whole variable).
namespace limiteImagem {
enum Valor : int32_t { DESCONHECIDO = 0, FIM_NA_PILHA = -1 };
}  // namespace limiteImagem

}  // namespace tabulix
