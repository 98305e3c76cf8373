// The string instructions in the fast form.
//
// A string instruction is one operation: it reads its operands from the
// stack (a string in stack layout, or a char word) into buffers of at most a
// string's length, checks where its result goes, then writes it, a block of
// characters at a time (BlocosCadeias.h). When a check fails it has changed
// nothing, and the instruction runs through the reference step, which raises
// the errors: a string longer than a string can be, an address outside the
// static memory above the code, a text too long for STR's variable.
//
// The fast loop runs STRING, VALSTR, ADDSTR, ASSIGNSTR, LENGTH, POS and COPY
// in handlers of its own (they follow each other in every string
// expression); the comparisons, UPCASE, STR, INSERT and DELETE are one
// operation kind, ROTINA_CADEIA, that calls rotinaCadeia.
#pragma once

#include "comum/Limites.h"
#include "comum/OperandosInstrucoes.h"
#include "vm/BlocosCadeias.h"

#include <cstddef>
#include <cstdint>

namespace tabulix {

struct OperacaoRapida;

// A string in stack layout, its length word at mem[topo] and its characters
// under it, the first one next to the length: its characters (the low byte of
// each word) into texto and topo moved under it. False, with nothing
// changed, for a string longer than a string can be or one that does not lie
// wholly between inicio and topo; one of length 0 or less is empty.
inline bool tiraCadeia(const int32_t* mem, int64_t inicio, int64_t& topo, uint8_t* texto, int32_t& tamanho) {
    if (topo < inicio) return false;
    const int32_t palavras = mem[topo];
    if (palavras > MAXIMO_CARACTERES_CADEIA || topo - palavras < inicio) return false;
    tamanho = palavras < 0 ? 0 : palavras;
    caracteresDaPilha(mem + topo - 1, texto, static_cast<size_t>(tamanho));
    topo -= tamanho + 1;
    return true;
}

// The operand of a string instruction: a char word or a string.
inline bool tiraOperandoCadeia(const int32_t* mem, int64_t inicio, int64_t& topo, bool caractere, uint8_t* texto,
                               int32_t& tamanho) {
    if (!caractere) return tiraCadeia(mem, inicio, topo, texto, tamanho);
    if (topo < inicio) return false;
    texto[0] = static_cast<uint8_t>(mem[topo--]);
    tamanho = 1;
    return true;
}

// The two operands of ADDSTR k, POS k and the comparisons, the right one on
// top; k says which are chars (operandosCadeia).
inline bool tiraOperandosCadeia(const int32_t* mem, int64_t inicio, int64_t& topo, int32_t tipo, uint8_t* esquerdo,
                                int32_t& tamanhoEsquerdo, uint8_t* direito, int32_t& tamanhoDireito) {
    const bool esquerdoCaractere =
        tipo == operandosCadeia::CARACTERE_E_CADEIA || tipo == operandosCadeia::DOIS_CARACTERES;
    const bool direitoCaractere =
        tipo == operandosCadeia::CADEIA_E_CARACTERE || tipo == operandosCadeia::DOIS_CARACTERES;
    return tiraOperandoCadeia(mem, inicio, topo, direitoCaractere, direito, tamanhoDireito) &&
           tiraOperandoCadeia(mem, inicio, topo, esquerdoCaractere, esquerdo, tamanhoEsquerdo);
}

// Pushes a string in stack layout above topo; the words are known to be held.
inline void poeCadeia(int32_t* mem, int64_t& topo, const uint8_t* texto, int32_t tamanho) {
    caracteresParaPilha(mem + topo + 1, texto, static_cast<size_t>(tamanho));
    mem[topo + 1 + tamanho] = tamanho;
    topo += tamanho + 1;
}

// Whether the n words from p are each a char from 1 to 255: such a string's
// characters are its words, and none of them cuts a concatenation.
inline bool caracteresSimples(const int32_t* p, int32_t n) {
    uint32_t fora = 0;
    for (int32_t i = 0; i < n; ++i) fora |= static_cast<uint32_t>(static_cast<uint32_t>(p[i]) - 1 >= 255);
    return fora == 0;
}

// Whether none of the n words from p has a low byte 0.
inline bool semCaractereZero(const int32_t* p, int32_t n) {
    uint32_t zero = 0;
    for (int32_t i = 0; i < n; ++i) zero |= static_cast<uint32_t>((p[i] & 0xff) == 0);
    return zero == 0;
}

// A ROTINA_CADEIA operation (op.z the instruction's code, op.x, op.a.valor
// and op.b.valor its operands) on the static memory mem of tam words whose
// data start at inicioDados, with sp the top of the stack: true when it ran
// (sp moved, the result written), false with nothing changed when its
// instruction must run through the reference step.
bool rotinaCadeia(const OperacaoRapida& op, int32_t* mem, int64_t inicioDados, int64_t tam, int32_t& sp);

}  // namespace tabulix
