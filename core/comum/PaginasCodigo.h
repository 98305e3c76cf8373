// Code pages of the system: 1252 (the "ANSI" page of source text and of the
// system's messages), 850 (the console page of a running program's strings)
// and 20127 (US-ASCII), and the conversions between them and UTF-8, which is
// what the outside world (terminal, files on disk, the IDE) speaks.
//
// Text convention of the whole system:
// - inside the compiler and the machine every string is 8-bit, one byte per
//   character: source text and system messages (compiler and run-time errors)
//   in 1252, program strings at run time in 850;
// - in C++ sources, message texts are written as ordinary UTF-8 literals,
//   exactly as the system shows them, and converted with `deUtf8` where they
//   enter the 8-bit world; front ends convert 8-bit messages back to UTF-8
//   (`cp1252ParaUtf8`) when they print them.
//
// A character with no place in the target page becomes '?'. Text that is not
// valid UTF-8 is taken, as a whole, as 1252 bytes as they stand (files written
// on Windows).
//
// The 1252 <-> 850 tables of the compiler's conversions (`caractereParaConsole`,
// `caractereDoConsole` in Conversoes.h) are derived from the same two tables
// below, so there is one description of each page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tabulix {

// UTF-8 -> 1252. Meant for the system's own message literals; for text from
// outside use `fonteParaCp1252` or `utf8Para1252` (same conversion).
std::string deUtf8(std::string_view utf8);

// UTF-8 -> 1252; text that is not valid UTF-8 is returned as it stands.
std::string utf8Para1252(std::string_view utf8);

// UTF-8 -> 850; text that is not valid UTF-8 is taken as 1252 and translated
// byte by byte with `byte1252Para850`.
std::string utf8Para850(std::string_view utf8);

// UTF-8 -> 20127 (US-ASCII): every character from 128 up becomes one '?';
// text that is not valid UTF-8 has each byte from 128 up replaced by '?'.
std::string utf8Para20127(std::string_view utf8);

// 1252 -> UTF-8. The five bytes 1252 leaves undefined (129, 141, 143, 144,
// 157) become the control characters of the same number, so nothing is lost.
std::string cp1252ParaUtf8(std::string_view cp1252);

// 850 -> UTF-8.
std::string cp850ParaUtf8(std::string_view cp850);

// Bytes of a source file -> 1252 source text: valid UTF-8 is converted (a
// leading byte-order mark is dropped), anything else is taken as 1252 bytes.
std::string fonteParaCp1252(std::string_view bytes);
// The same conversion done in the text's own storage (the result is never
// longer than the bytes): for a large source, no second copy of it.
void fonteParaCp1252NoLugar(std::string& texto);

// How many bytes the text begins with below 128: the same characters in
// UTF-8, 1252 and 850.
std::size_t prefixoAscii(std::string_view bytes);

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool ehUtf8Valido(std::string_view bytes);

// The Unicode character a byte stands for in each page (bytes below 128 stand
// for themselves).
char32_t unicodeDe1252(uint8_t byte);
char32_t unicodeDe850(uint8_t byte);

// The byte of a Unicode character in each page; '?' when the page lacks it.
uint8_t unicodePara1252(char32_t caractere);
uint8_t unicodePara850(char32_t caractere);

// One byte from 1252 to 850 and back, as the system translates text between
// source and console: the byte of the same character in the other page; a
// byte whose character the other page lacks passes unchanged, except 850's
// light shade (176), which becomes '?'. `caractereParaConsole` and
// `caractereDoConsole` (Conversoes.h) are these tables.
uint8_t byte1252Para850(uint8_t byte);
uint8_t byte850Para1252(uint8_t byte);

}  // namespace tabulix
