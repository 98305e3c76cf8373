// The string instructions of the fast form that the fast loop hands over in
// one call: the comparisons, UPCASE, STR, INSERT and DELETE.
#include "vm/TraducaoRapidaCadeias.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"
#include "comum/OperandosInstrucoes.h"
#include "vm/AreaDados.h"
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
bool maiuscula(const OperacaoRapida& op, int32_t* mem, int64_t inicioDados, int64_t tam, int32_t sp) {
    if (op.x == formaTexto::CARACTERE) {
        mem[sp] = maiusculaAscii(mem[sp]);
        return true;
    }
    const int32_t tamanho = mem[sp];
    // A length below 0 reads as the empty string, which is pushed as 0.
    if (tamanho < 0 || tamanho > MAXIMO_CARACTERES_CADEIA ||
        !TABULIX_NA_AREA_DADOS(int64_t{sp} - tamanho, sp, inicioDados, tam))
        return false;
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
    if (!TABULIX_NA_AREA_DADOS(endereco, endereco + tamanho + 1, inicioDados, tam)) return false;
    int32_t* destino = mem + endereco;
    destino[0] = static_cast<int32_t>(tamanho);
    const int64_t brancos = tamanho - static_cast<int64_t>(texto.size());
    std::fill_n(destino + 1, brancos, int32_t{' '});
    caracteresParaPalavras(destino + 1 + brancos, reinterpret_cast<const uint8_t*>(texto.data()), texto.size());
    sp = static_cast<int32_t>(topo);
    return true;
}

// A string variable of the static memory above the code, read into texto:
// false when it lies elsewhere or holds more than a string can.
bool leVariavel(const int32_t* mem, int64_t inicioDados, int64_t tam, int32_t endereco, uint8_t* texto,
                int32_t& tamanho) {
    if (!TABULIX_NA_AREA_DADOS(endereco, int64_t{endereco} + 1, inicioDados, tam)) return false;
    const int32_t palavras = mem[endereco];
    if (palavras > MAXIMO_CARACTERES_CADEIA || int64_t{endereco} + palavras >= tam) return false;
    tamanho = std::max(palavras, 0);
    for (int32_t i = 0; i < tamanho; ++i) texto[i] = static_cast<uint8_t>(mem[endereco + 1 + i]);
    return true;
}

// Stores a text into a string variable as ASSIGNSTR does, at most maximo
// characters; false, with nothing written, when its words are not all held.
bool guardaVariavel(int32_t* mem, int64_t inicioDados, int64_t tam, int32_t endereco, const uint8_t* texto,
                    int64_t tamanho, int32_t maximo) {
    tamanho = std::min<int64_t>(tamanho, std::max(maximo, 0));
    if (!TABULIX_NA_AREA_DADOS(endereco, endereco + tamanho + 1, inicioDados, tam)) return false;
    mem[endereco] = static_cast<int32_t>(tamanho);
    caracteresParaPalavras(mem + endereco + 1, texto, static_cast<size_t>(tamanho));
    return true;
}

// DELETE max: address index count -> (count characters from the 1-based
// index removed from the variable; index and count unsigned).
bool apaga(const OperacaoRapida& op, int32_t* mem, int64_t inicioDados, int64_t tam, int32_t& sp) {
    if (int64_t{sp} - 2 < inicioDados) return false;
    const uint64_t quantidade = static_cast<uint32_t>(mem[sp]);
    const uint64_t indice = static_cast<uint32_t>(mem[sp - 1]);
    const int32_t endereco = mem[sp - 2];
    uint8_t texto[MAXIMO_CARACTERES_CADEIA];
    int32_t tamanho = 0;
    if (!leVariavel(mem, inicioDados, tam, endereco, texto, tamanho)) return false;
    const auto caracteres = static_cast<uint64_t>(tamanho);
    if (indice != 0 && quantidade != 0 && indice <= caracteres) {
        const uint64_t removidos = std::min(quantidade, caracteres - indice + 1);
        const uint64_t resto = caracteres - (indice - 1) - removidos;
        std::memmove(texto + indice - 1, texto + indice - 1 + removidos, resto);
        if (!guardaVariavel(mem, inicioDados, tam, endereco, texto, static_cast<int64_t>(caracteres - removidos),
                            op.x))
            return false;
    }
    sp -= 3;
    return true;
}

// INSERT max f: source address index -> (the source, a char word when f !=
// 0 and a string otherwise, inserted before the 1-based index, unsigned: 0
// and 1 put it in front, one past the end puts it at the end).
bool insere(const OperacaoRapida& op, int32_t* mem, int64_t inicioDados, int64_t tam, int32_t& sp) {
    int64_t topo = int64_t{sp} - 2;
    if (topo < inicioDados) return false;
    const uint32_t indice = static_cast<uint32_t>(mem[sp]);
    const int32_t endereco = mem[sp - 1];
    uint8_t fonte[MAXIMO_CARACTERES_CADEIA];
    int32_t tamanhoFonte = 0;
    if (!tiraOperandoCadeia(mem, inicioDados, topo, op.a.valor != fonteInsercao::CADEIA, fonte, tamanhoFonte))
        return false;
    uint8_t texto[2 * MAXIMO_CARACTERES_CADEIA];
    int32_t tamanho = 0;
    if (!leVariavel(mem, inicioDados, tam, endereco, texto, tamanho)) return false;
    const int32_t posicao =
        indice <= 1 ? 0 : static_cast<int32_t>(std::min<uint32_t>(indice - 1, static_cast<uint32_t>(tamanho)));
    std::memmove(texto + posicao + tamanhoFonte, texto + posicao, static_cast<size_t>(tamanho - posicao));
    std::memcpy(texto + posicao, fonte, static_cast<size_t>(tamanhoFonte));
    if (!guardaVariavel(mem, inicioDados, tam, endereco, texto, int64_t{tamanho} + tamanhoFonte, op.x)) return false;
    sp = static_cast<int32_t>(topo);
    return true;
}

}  // namespace

bool rotinaCadeia(const OperacaoRapida& op, int32_t* mem, int64_t inicioDados, int64_t tam, int32_t& sp) {
    using enum CodigoInstrucao;
    if (!TABULIX_NA_AREA_DADOS(sp, int64_t{sp} + 1, inicioDados, tam)) return false;
    switch (static_cast<CodigoInstrucao>(op.z)) {
    case EQUALSTR:
    case LESSSTR:
    case LESSEQUALSTR:
    case BIGSTR:
    case BIGEQUALSTR: return comparaCadeias(op, mem, inicioDados, sp);
    case UPCASE: return maiuscula(op, mem, inicioDados, tam, sp);
    case STR: return converteNumero(op, mem, inicioDados, tam, sp);
    case DELETE: return apaga(op, mem, inicioDados, tam, sp);
    case INSERT: return insere(op, mem, inicioDados, tam, sp);
    default: return false;
    }
}

}  // namespace tabulix
