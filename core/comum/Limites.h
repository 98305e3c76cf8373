// The limits of the language, its compiler and its machine, each with the
// reason for its value. Where the compiler and the machine hold the same limit
// (a string's 255 characters), both read it here.
#pragma once

#include <cstdint>

namespace tabulix {

// A string's length is one byte: at most 255 characters in a string literal,
// a string type and every string the machine builds.
inline constexpr int32_t MAXIMO_CARACTERES_CADEIA = 255;

// Identifiers of 127 characters or more are an error of the lexer.
inline constexpr int32_t MAXIMO_CARACTERES_IDENTIFICADOR = 127;

// Nested and completed units one compile may take before the chain is taken
// for a circular use.
inline constexpr int32_t MAXIMO_PROFUNDIDADE_UNIDADES = 100;

// Nesting of statements and expressions the walker follows: far deeper than
// any program written by hand, and far from the end of an 8 MiB stack even in
// a build with sanitizers, whose frames are larger.
inline constexpr int32_t MAXIMO_NIVEIS_ANINHAMENTO = 400;

// The deepest a type may nest (an array of records of pointers to arrays...,
// counted through element, field, parameter and result types). The printed
// name, copies and component walks recurse once per level, and a type name
// used in a declaration is copied level by level: the limit keeps both the
// recursion and the copies small, far beyond what a program needs. Types
// defined one on another through their names reach any depth without deep
// nesting in the text, so the type walker checks each named definition.
inline constexpr int32_t MAXIMO_NIVEIS_TIPO = 100;

// Sizes are 32-bit in the machine (frame offsets, cell counts, sizeOf). A type
// whose cells or bytes would pass this does not fit in memory: its stored
// sizes stop at the limit and tamanhoExcedeLimite reports it.
inline constexpr int64_t LIMITE_TAMANHO_TIPO = INT32_MAX;

// Each component of a typed file's element costs one transfer instruction; an
// element with more is refused rather than compiled into an unbounded
// stretch of code (an array of a million integers has a million components).
inline constexpr int64_t MAXIMO_COMPONENTES_ARQUIVO = 65536;

// Each set of a copied value costs 14 code words; a value with more sets than
// this is refused rather than compiled into an unbounded stretch of code.
inline constexpr int32_t MAXIMO_CONJUNTOS_COPIADOS = 10000;

// The machine's memory, which the compiler must know as well: the machine
// enforces these on a run, and the compiler refuses at its line a
// declaration that could never fit.

// The machine's memory cap unless a run sets another: code, static words,
// heap blocks and the scope stack together.
inline constexpr uint32_t LIMITE_MEMORIA_PADRAO_MIB = 256;
inline constexpr int64_t PALAVRAS_POR_MIB = 1024 * 1024 / sizeof(int32_t);

// The stack (frames, their locals and the evaluation stack) may take one
// part in this many of the cap: with the default cap, 128 MiB, room for
// millions of nested calls of a small subprogram, while a recursion without
// end stops within a second or two; the scope stack's entries, which grow
// with it, and the globals and the heap share the other part.
inline constexpr int64_t DIVISOR_PILHA = 2;

// The stack's part of the default cap, in words.
inline constexpr int64_t PALAVRAS_PILHA_PADRAO =
    int64_t{LIMITE_MEMORIA_PADRAO_MIB} * PALAVRAS_POR_MIB / DIVISOR_PILHA;

// The limits of one block, each refused at its line when it is compiled:
// with the default cap, a larger block could never run.
//
// The globals live below the stack and must leave it its part: they may
// take the rest of the default cap. Their hidden cells (a FOR's limit, a
// WITH's record or its copy of a function's result) follow them, past that
// limit if need be, so that declarations that fit keep fitting whatever
// statements use them: variables and hidden cells together stay within the
// whole default cap.
inline constexpr int64_t MAXIMO_PALAVRAS_GLOBAIS =
    int64_t{LIMITE_MEMORIA_PADRAO_MIB} * PALAVRAS_POR_MIB - PALAVRAS_PILHA_PADRAO;
inline constexpr int64_t MAXIMO_PALAVRAS_GLOBAIS_COM_OCULTAS = int64_t{LIMITE_MEMORIA_PADRAO_MIB} * PALAVRAS_POR_MIB;

// A subprogram's frame (its parameters, link words, result, local variables
// and hidden cells) lies on the stack, whole, at every call: it may take the
// stack's part less a margin, which holds the values its statements push
// and the words below the first call (the caller's values, far fewer than
// this). A frame that fits then overflows the stack only where calls nest.
inline constexpr int64_t MARGEM_PILHA_QUADRO = PALAVRAS_POR_MIB;
inline constexpr int64_t MAXIMO_PALAVRAS_QUADRO = PALAVRAS_PILHA_PADRAO - MARGEM_PILHA_QUADRO;

}  // namespace tabulix
