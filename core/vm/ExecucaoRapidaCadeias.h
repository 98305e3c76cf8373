// The string statements and the chains of comparisons that the fast loop
// hands over in one call (TraducaoRapida.h: ANEXA_CADEIA, DESVIO_ENCADEADO),
// kept out of the loop so that its other handlers stay as they are.
#pragma once

#include "vm/TraducaoRapida.h"

#include <cstdint>

namespace tabulix {

// An ANEXA_CADEIA on the static memory mem of tam words whose data start at
// inicioDados, sp and fp the registers, passos the integer steps of the
// translation: true when it ran (the variable and the words above sp
// written), false with nothing but words above sp changed when its first
// instruction must run through the reference step.
bool anexaCadeia(const OperacaoRapida& op, const PassoInteiro* passos, int32_t* mem, int64_t inicioDados,
                 int64_t tam, int32_t sp, int32_t fp);

// An ANEXA_PILHA (ADDSTR of a string and a char, then ASSIGNSTR maximo) when
// the string on the stack is the one the variable under it holds: the new sp
// (under the address) once the result is laid out and stored; -1 with
// nothing changed otherwise.
int32_t anexaCaractereDaPilha(int32_t* mem, int64_t inicioDados, int64_t tam, int32_t sp, int32_t maximo);

// How a DESVIO_ENCADEADO's links came out: the chain's value, the link it
// stopped at, that link's comparison and its right operand.
struct SaidaEncadeada {
    int32_t valor = 0;
    int32_t elo = 0;
    int32_t comparacao = 0;
    int32_t direito = 0;
};

// The links of a DESVIO_ENCADEADO compared up to the first that decides the
// chain: false when an operand lies outside the memory. Nothing is written:
// the words it leaves above sp are the caller's (escreveSaidaEncadeada).
bool comparaEncadeado(const OperacaoRapida& op, const EloComparacao* elos, const int32_t* mem, int64_t tam,
                      int32_t fp, SaidaEncadeada& saida);

// The words the chain leaves from acima[1], its value (the last NOT applied)
// first; the room is the caller's to check.
inline void escreveSaidaEncadeada(const OperacaoRapida& op, const SaidaEncadeada& saida, int32_t condicao,
                                  int32_t* acima) {
    acima[1] = condicao;
    acima[2] = saida.elo < op.y - 1 ? 0 : saida.comparacao;
    if (saida.elo > 0) acima[3] = saida.direito;
}

}  // namespace tabulix
