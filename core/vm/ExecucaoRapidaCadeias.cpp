// The string statements and chains of comparisons of the fast form that the
// fast loop hands over in one call (ExecucaoRapidaCadeias.h).
#include "vm/ExecucaoRapidaCadeias.h"

#include "comum/Limites.h"
#include "comum/RegrasInteiros.h"
#include "vm/AreaDados.h"
#include "vm/BlocosCadeias.h"
#include "vm/ExecucaoRapidaInteiros.h"
#include "vm/RegrasCadeias.h"
#include "vm/TraducaoRapidaCadeias.h"

#include <algorithm>

namespace tabulix {

namespace {

// The address of VAR k d (a LOCAL or NIVEL operand): false when a static link
// lies outside the memory.
bool enderecoOperando(const OperandoRapido& o, const int32_t* mem, int64_t tam, int32_t fp, int32_t& endereco) {
    int32_t base = fp;
    if (o.forma == FormaOperando::NIVEL) {
        for (uint8_t n = o.niveis; n > 0; --n) {
            if (static_cast<uint64_t>(base) >= static_cast<uint64_t>(tam)) return false;
            base = mem[base];
        }
    }
    endereco = soma32(base, o.valor);
    return true;
}

// A value operand (CONSTANTE, LOCAL or NIVEL).
bool valorOperando(const OperandoRapido& o, const int32_t* mem, int64_t tam, int32_t fp, int32_t& valor) {
    if (o.forma == FormaOperando::CONSTANTE) {
        valor = o.valor;
        return true;
    }
    int32_t endereco = 0;
    if (!enderecoOperando(o, mem, tam, fp, endereco) || static_cast<uint64_t>(endereco) >= static_cast<uint64_t>(tam))
        return false;
    valor = mem[endereco];
    return true;
}

// valorOperando with a local's and a constant's word read in place.
[[gnu::always_inline]] inline bool valorDireto(const OperandoRapido& o, const int32_t* mem, int64_t tam, int32_t fp,
                                               int32_t& valor) {
    if (o.forma == FormaOperando::CONSTANTE) {
        valor = o.valor;
        return true;
    }
    if (o.forma != FormaOperando::LOCAL) return valorOperando(o, mem, tam, fp, valor);
    const int32_t endereco = soma32(fp, o.valor);
    if (static_cast<uint64_t>(endereco) >= static_cast<uint64_t>(tam)) return false;
    valor = mem[endereco];
    return true;
}

}  // namespace

// s := s + c (z 0, 1 with upcase, 3 with c an expression) or s := s + t
// (z 2), as VAR s, VAR s VALSTR, the right operand, ADDSTR and ASSIGNSTR
// leave it: s's address at sp + 1, the result above it as ADDSTR lays it
// out, and, for t, t's length word above that (VALSTR put it there and the
// result does not reach it), for an expression the words its steps leave
// above the char; the variable gets the characters after those it keeps.
// Only when the concatenation keeps every character and s's words are
// chars from 1 to 255 (which ASSIGNSTR writes back as they are), both
// strings under the stack.
bool anexaCadeia(const OperacaoRapida& op, const PassoInteiro* passos, int32_t* mem, int64_t inicioDados,
                 int64_t tam, int32_t sp, int32_t fp) {
    int32_t s = 0, t = 0, direito = 0;
    if (!enderecoOperando(op.a, mem, tam, fp, s) || s <= 0 || s >= tam) return false;
    const int32_t tamanho = mem[s];
    if (tamanho < 0 || tamanho > MAXIMO_CARACTERES_CADEIA || int64_t{s} + tamanho > sp) return false;
    int32_t acrescimo = 1;
    if (op.z == 3) {
        // The expression runs over the string VALSTR pushed, its char at
        // the top of the string's words.
        const int64_t base = int64_t{sp} + 2 + tamanho;
        if (!TABULIX_NA_AREA_DADOS(base, base + 1 + op.c.valor, inicioDados, tam)) return false;
        if (executaPassosInteiros(passos + op.y, mem, tam, inicioDados, static_cast<int32_t>(base), fp, nullptr) ==
            FALHA_PASSOS)
            return false;
        direito = mem[base + 1] & 0xff;
        if (direito == 0) return false;
    } else if (op.z == 2) {
        if (!enderecoOperando(op.b, mem, tam, fp, t) || t <= 0 || t >= tam) return false;
        acrescimo = mem[t];
        if (acrescimo < 0 || acrescimo > MAXIMO_CARACTERES_CADEIA || int64_t{t} + acrescimo > sp ||
            !semCaractereZero(mem + t + 1, acrescimo))
            return false;
    } else {
        if (!valorDireto(op.b, mem, tam, fp, direito)) return false;
        if (op.z == 1) direito = maiusculaAscii(direito);
        direito &= 0xff;
        if (direito == 0) return false;
    }
    const int32_t total = tamanho + acrescimo;
    if (!concatenacaoInteira(total) || !caracteresSimples(mem + s + 1, tamanho)) return false;
    const int32_t guardados = std::min(total, std::max(op.x, 0));
    const auto gravavel = [&](int64_t endereco, int64_t n) {
        return TABULIX_NA_AREA_DADOS(endereco, endereco + n, inicioDados, tam);
    };
    if (!gravavel(s, int64_t{guardados} + 1) || int64_t{s} + guardados > sp) return false;
    if (!gravavel(int64_t{sp} + 1, int64_t{total} + 3)) return false;
    mem[sp + 1] = s;
    int32_t* const resultado = mem + sp + 2;
    if (op.z == 2) {
        invertePalavrasCaracteres(resultado, mem + t + 1, static_cast<size_t>(acrescimo));
        resultado[total + 1] = acrescimo;
    } else {
        resultado[0] = direito;
    }
    invertePalavrasCaracteres(resultado + acrescimo, mem + s + 1, static_cast<size_t>(tamanho));
    resultado[total] = total;
    mem[s] = guardados;
    if (op.z != 2 && guardados == total) {
        mem[s + total] = direito;
        return true;
    }
    for (int32_t i = tamanho; i < guardados; ++i) mem[s + 1 + i] = resultado[total - 1 - i];
    return true;
}

// `s := s + c` with c any char expression: VAR s, VAR s VALSTR, c's code,
// ADDSTR, ASSIGNSTR. The string on the stack (its length word at sp - 1, its
// first character under it) must be word for word the variable's, whose
// address lies under it, each a char from 1 to 255, and the char not 0: the
// concatenation then keeps every character and ASSIGNSTR writes the
// variable's words back as they are. ADDSTR's result lies where the string
// did, a word higher, the char last (lowest); the variable gets its new
// length and the char.
int32_t anexaCaractereDaPilha(int32_t* mem, int64_t inicioDados, int64_t tam, int32_t sp, int32_t maximo) {
    const int64_t topo = sp;
    if (topo >= tam || topo - 2 < inicioDados) return -1;
    const int32_t caractere = mem[topo] & 0xff;
    const int32_t tamanho = mem[topo - 1];
    if (caractere == 0 || tamanho < 0 || tamanho >= std::min(maximo, MAXIMO_CARACTERES_CADEIA)) return -1;
    const int64_t base = topo - 1 - tamanho;
    if (base - 1 < inicioDados) return -1;
    const int32_t s = mem[base - 1];
    // The variable's words, its new character's too, lie under the string's.
    if (!TABULIX_NA_AREA_DADOS(s, int64_t{s} + tamanho + 2, inicioDados, base - 1) || mem[s] != tamanho) return -1;
    const int32_t* variavel = mem + s + 1;
    const int32_t* pilha = mem + topo - 2;
    uint32_t fora = 0;
    for (int32_t i = 0; i < tamanho; ++i)
        fora |= static_cast<uint32_t>(variavel[i] != *(pilha - i)) |
                static_cast<uint32_t>(static_cast<uint32_t>(variavel[i]) - 1 >= 255);
    if (fora != 0) return -1;
    std::copy_backward(mem + base, mem + base + tamanho, mem + base + tamanho + 1);
    mem[base] = caractere;
    mem[topo] = tamanho + 1;
    mem[s] = tamanho + 1;
    mem[s + tamanho + 1] = caractere;
    return static_cast<int32_t>(base - 2);
}

// An `or` chain stops at the first link that holds, an `and` chain at the
// first that fails; either at its last link.
bool comparaEncadeado(const OperacaoRapida& op, const EloComparacao* elos, const int32_t* mem, int64_t tam,
                      int32_t fp, SaidaEncadeada& saida) {
    const int32_t ultimo = op.y - 1;
    const int32_t encerra = op.operador2 == OperadorRapido::OR ? 1 : 0;
    if (op.pilha == 1) {
        // One local against constants: its word read once.
        int32_t e = 0;
        if (!valorDireto(elos[0].a, mem, tam, fp, e)) return false;
        for (int32_t k = 0;; ++k) {
            const int32_t d = elos[k].b.valor;
            const int32_t r = resultadoComparacao(elos[k].mascara, e, d);
            if (r == encerra || k == ultimo) {
                saida = {.valor = r, .elo = k, .comparacao = r, .direito = d};
                return true;
            }
        }
    }
    for (int32_t k = 0;; ++k) {
        int32_t e = 0, d = 0;
        if (!valorDireto(elos[k].a, mem, tam, fp, e) || !valorDireto(elos[k].b, mem, tam, fp, d)) return false;
        const int32_t r = resultadoComparacao(elos[k].mascara, e, d);
        if (r == encerra || k == ultimo) {
            saida = {.valor = r, .elo = k, .comparacao = r, .direito = d};
            return true;
        }
    }
}

}  // namespace tabulix
