// The string instructions of the fast form that the fast loop hands over in
// one call: the comparisons, UPCASE and STR.
#include "vm/TraducaoRapidaCadeias.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"
#include "comum/OperandosInstrucoes.h"
#include "vm/RegrasCadeias.h"
#include "vm/TraducaoRapida.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tabulix {

namespace {

// EQUALSTR, LESSSTR, LESSEQUALSTR, BIGSTR, BIGEQUALSTR k: s t -> b.
bool comparaCadeias(const OperacaoRapida& op, int32_t* mem, int64_t inicioDados, int32_t& sp) {
    uint8_t esquerdo[MAXIMO_CARACTERES_CADEIA];
    uint8_t direito[MAXIMO_CARACTERES_CADEIA];
    int32_t tamanhoEsquerdo = 0;
    int32_t tamanhoDireito = 0;
    int64_t topo = sp;
    if (!tiraOperandosCadeia(mem, inicioDados, topo, op.x, esquerdo, tamanhoEsquerdo, direito, tamanhoDireito))
        return false;
    // Bytes compared unsigned; with the common part equal, the shorter is less.
    const int comum = std::memcmp(esquerdo, direito, static_cast<size_t>(std::min(tamanhoEsquerdo, tamanhoDireito)));
    const int comparacao = comum != 0 ? comum : (tamanhoEsquerdo > tamanhoDireito) - (tamanhoEsquerdo < tamanhoDireito);
    // Two operands took at least two words: the result's word is held.
    mem[++topo] = resultadoComparacaoCadeia(op.z, comparacao) ? 1 : 0;
    sp = static_cast<int32_t>(topo);
    return true;
}

// UPCASE f: a char word (f = 0), of which only a to z change, or a string
// whose characters go through the table in place (its length stays).
bool maiuscula(const OperacaoRapida& op, int32_t* mem, int64_t inicioDados, int32_t sp) {
    if (op.x == formaTexto::CARACTERE) {
        mem[sp] = maiusculaAscii(mem[sp]);
        return true;
    }
    const int32_t tamanho = mem[sp];
    // A length below 0 reads as the empty string, which is pushed as 0.
    if (tamanho < 0 || tamanho > MAXIMO_CARACTERES_CADEIA || int64_t{sp} - tamanho < inicioDados) return false;
    for (int32_t* c = mem + sp - tamanho; c < mem + sp; ++c) *c = TABELA_MAIUSCULAS[static_cast<uint8_t>(*c)];
    return true;
}

// STR real form max: value [width] [decimals] address -> (the number's text,
// blanks in front up to the width, stored in the string variable).
bool converteNumero(const OperacaoRapida& op, int32_t* mem, int64_t inicioDados, int64_t tam, int32_t& sp) {
    const bool real = op.x != valorStr::INTEIRO;
    const int32_t forma = op.a.valor;
    const int32_t maximo = op.b.valor;
    int64_t topo = sp;
    const int64_t palavras = 1 + (forma == formaStr::LARGURA_E_CASAS) + (forma >= formaStr::LARGURA) + (real ? 2 : 1);
    if (topo - palavras + 1 < inicioDados) return false;
    const int32_t endereco = mem[topo--];
    const int32_t casas = forma == formaStr::LARGURA_E_CASAS ? mem[topo--] : 0;
    const int32_t largura = forma >= formaStr::LARGURA ? mem[topo--] : 0;
    std::string texto;
    if (real) {
        texto = realParaTexto(juntaReal(mem[topo], mem[topo - 1]), casas);
        topo -= 2;
    } else {
        texto = inteiroParaTexto(mem[topo--]);
    }
    const int64_t tamanho = tamanhoCampoStr(static_cast<int64_t>(texto.size()), largura);
    // Too long for the variable: the reference step stops the run.
    if (tamanho > maximo) return false;
    if (endereco < inicioDados || endereco + tamanho + 1 > tam) return false;
    int32_t* destino = mem + endereco;
    destino[0] = static_cast<int32_t>(tamanho);
    const int64_t brancos = tamanho - static_cast<int64_t>(texto.size());
    std::fill_n(destino + 1, brancos, int32_t{' '});
    caracteresParaPalavras(destino + 1 + brancos, reinterpret_cast<const uint8_t*>(texto.data()), texto.size());
    sp = static_cast<int32_t>(topo);
    return true;
}

}  // namespace

bool rotinaCadeia(const OperacaoRapida& op, int32_t* mem, int64_t inicioDados, int64_t tam, int32_t& sp) {
    using enum CodigoInstrucao;
    if (sp < inicioDados || sp >= tam) return false;
    switch (static_cast<CodigoInstrucao>(op.z)) {
    case EQUALSTR:
    case LESSSTR:
    case LESSEQUALSTR:
    case BIGSTR:
    case BIGEQUALSTR: return comparaCadeias(op, mem, inicioDados, sp);
    case UPCASE: return maiuscula(op, mem, inicioDados, sp);
    case STR: return converteNumero(op, mem, inicioDados, tam, sp);
    default: return false;
    }
}

}  // namespace tabulix
