// Text and number conversions that the whole system shares: case copies of
// 8-bit strings, 1252 <-> 850 translation, integer and real texts, narrowing
// to byte, shortint and word, the two machine words of a real, and the 6-byte
// real format of typed binary files.
//
// Every function is pure and independent of the process locale: texts and
// numbers made by one subsystem are read by another, so they must come out
// the same everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tabulix {

// Case copies by the ASCII rules: only A-Z / a-z change; bytes from 128 up
// are copied as they are.
std::string paraMinusculas(std::string_view texto);
std::string paraMaiusculas(std::string_view texto);

// Code page 1252 -> 850 (what the console shows) and back, one byte at a time.
char caractereParaConsole(char caractere);
std::string textoParaConsole(std::string_view texto);
char caractereDoConsole(char caractere);
std::string textoDoConsole(std::string_view texto);

// Decimal text: "-" before negative values, no leading zeros.
std::string inteiroParaTexto(int32_t valor);
// The 32 bits as unsigned lower-case hexadecimal, no leading zeros, no prefix.
std::string inteiroParaHex(int32_t valor);

// Narrowing as the machine's INTTOBYTE, INTTOSHORTINT and INTTOWORD do it:
// the low 8 or 16 bits, unsigned or signed.
int32_t paraByte(int32_t valor);
int32_t paraShortInt(int32_t valor);
int32_t paraWord(int32_t valor);

// A real in the machine is two words: the low 32 bits of the double, then the
// high 32 bits.
double juntaReal(int32_t palavraBaixa, int32_t palavraAlta);
void separaReal(double valor, int32_t palavras[2]);

// "%f" (six decimals) when `casasDecimais` is 0 or negative, "%.Nf" when it
// is positive, exactly as C's printf prints in the C locale; the whole text,
// however long. Decimals beyond `maximoCasasDecimais` are not asked for.
// Written with a number of decimals, a value exactly halfway between two
// results rounds away from zero (see realFixoParaTexto).
std::string realParaTexto(double valor, int32_t casasDecimais);
// "%.Nf" for 0 <= casas <= maximoCasasDecimais, except that a value exactly
// halfway between two results rounds away from zero, as one rounds by hand
// (2.5 with no decimals is 3, 0.125 with two is 0.13; printf rounds these
// to even). Values not exactly halfway keep printf's digits: 1.005 is stored
// just below 1.005, so it gives 1.00.
std::string realFixoParaTexto(double valor, int32_t casas);
// The real made of two machine words, as text with "%f".
std::string realEmPalavrasParaTexto(int32_t palavraBaixa, int32_t palavraAlta);

// A double's exact decimal expansion ends within 1074 places (2^-1074 is the
// smallest subnormal); further places are zeros, and a count from a program's
// format could otherwise ask for gigabytes of them.
constexpr int32_t maximoCasasDecimais = 1074;

// The 6-byte real of typed binary files: exponent byte biased by 129 (0 means
// zero), 39-bit mantissa with a hidden leading 1, sign in bit 7 of the last
// byte. Conversion to it truncates the mantissa. Values too large for the
// format (infinities included) are written as the largest magnitude with
// their sign; values too small as zero with their sign; not-a-number as zero.
std::array<uint8_t, 6> realParaReal48(double valor);
double real48ParaReal(const uint8_t* bytes);

// A string of length 1 holding the character (the character 0 too).
std::string caractereParaTexto(char caractere);
// The characters of a zero-terminated text, without the terminator; empty for
// a null pointer.
std::string cadeiaParaTexto(const char* texto);

}  // namespace tabulix
