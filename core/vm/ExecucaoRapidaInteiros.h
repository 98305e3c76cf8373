// The integer rules of the fast form's operations by operator, and the run
// of an integer statement's or condition's steps (TraducaoRapidaInteiros.h).
#pragma once

#include "vm/Interpretador.h"
#include "vm/OperandosRapidos.h"
#include "comum/RegrasInteiros.h"
#include "vm/TraducaoRapidaInteiros.h"

#include <cstdint>

namespace tabulix {

// e operador d into r: false, with r untouched, for a divisor 0 (the
// reference step raises that error).
[[gnu::always_inline]] inline bool comparaOuCalcula(OperadorRapido operador, int32_t e, int32_t d, int32_t& r) {
    switch (operador) {
    case OperadorRapido::ADD: r = soma32(e, d); return true;
    case OperadorRapido::SUBTRACT: r = subtrai32(e, d); return true;
    case OperadorRapido::MULTIPLY: r = multiplica32(e, d); return true;
    case OperadorRapido::DIV:
        if (d == 0) return false;
        r = quociente32(e, d);
        return true;
    case OperadorRapido::MOD:
        if (d == 0) return false;
        r = resto32(e, d);
        return true;
    case OperadorRapido::AND: r = e & d; return true;
    case OperadorRapido::OR: r = e | d; return true;
    case OperadorRapido::XOR: r = e ^ d; return true;
    case OperadorRapido::SHL: r = deslocaEsquerda32(e, d); return true;
    case OperadorRapido::SHR: r = deslocaDireita32(e, d); return true;
    case OperadorRapido::EQUAL: r = e == d; return true;
    case OperadorRapido::LESS: r = e < d; return true;
    case OperadorRapido::LESSEQUAL: r = e <= d; return true;
    case OperadorRapido::BIG: r = e > d; return true;
    case OperadorRapido::BIGEQUAL: r = e >= d; return true;
    }
    return false;
}

// Runs the steps from `passos` up to the group's last one (ATRIBUI, which
// stores the variable, or CONDICAO, which leaves the condition at sp + 1),
// writing the words above sp the group's instructions would write, over the
// memory's words from 0 to tam - 1, the code's below inicioDados. Gives the
// line of a LINHA step run (-1 when none), or FALHA_PASSOS when a check
// fails, with nothing but words above sp written since the last statement
// stored. The room above sp is the caller's to check. Words in the heap are
// reached through `heap` (with none, a step that reaches one fails).
constexpr int32_t FALHA_PASSOS = INT32_MIN;
// Where a run of statements one after the other (SequenciaPassos) got to:
// each ATRIBUI_SEGUE and ATRIBUI_VARIAVEL_SEGUE, once it stored, writes here
// the next statement's first step. The caller sets it to the first one's.
inline thread_local const PassoInteiro* sentencaSeguinte = nullptr;
int32_t executaPassosInteiros(const PassoInteiro* passos, int32_t* mem, int64_t tam, int64_t inicioDados, int32_t sp,
                              int32_t fp, MemoriaAlocacaoDinamica* heap);

}  // namespace tabulix
