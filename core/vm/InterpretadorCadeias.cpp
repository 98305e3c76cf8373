// The machine's string instructions: string constants, concatenation,
// assignment, comparison, search, copy, delete, insert, upper case and the
// conversions of str and val.
//
// Strings come from the stack in stack layout (the characters from the last
// to the first, then the length on top) and go into variables in variable
// layout (the length, then the characters), always through the memory
// operations. Characters are code page 850 bytes; nothing here translates
// them. Results that build a new string are cut to 255 characters, and
// stores keep at most the capacity their instruction gives.
#include "vm/Interpretador.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"
#include "comum/LeituraNumeros.h"
#include "comum/Limites.h"
#include "comum/OperandosInstrucoes.h"
#include "comum/PaginasCodigo.h"
#include "comum/Decimal.h"
#include "vm/BlocosCadeias.h"
#include "vm/MensagensExecucao.h"
#include "vm/RegrasCadeias.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace tabulix {

namespace {

char caractereDaPalavra(int32_t palavra) { return static_cast<char>(static_cast<uint8_t>(palavra)); }
int32_t palavraDoCaractere(char caractere) { return static_cast<uint8_t>(caractere); }

bool ehBrancoC(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool ehDigito(char c) { return c >= '0' && c <= '9'; }

size_t pulaDigitos(std::string_view texto, size_t i) {
    while (i < texto.size() && ehDigito(texto[i])) ++i;
    return i;
}

// A mantissa of digits with an optional point and more digits: its end, or
// npos when it holds no digit at all.
size_t fimMantissa(std::string_view texto, size_t i) {
    size_t fim = pulaDigitos(texto, i);
    bool algarismos = fim > i;
    if (fim < texto.size() && texto[fim] == '.') {
        const size_t depois = pulaDigitos(texto, fim + 1);
        algarismos = algarismos || depois > fim + 1;
        fim = depois;
    }
    return algarismos ? fim : std::string_view::npos;
}

// An exponent ('e', a sign, digits) counts only when digits follow.
size_t pulaExpoente(std::string_view texto, size_t i) {
    if (i >= texto.size() || (texto[i] != 'e' && texto[i] != 'E')) return i;
    size_t j = i + 1;
    if (j < texto.size() && (texto[j] == '+' || texto[j] == '-')) ++j;
    const size_t fim = pulaDigitos(texto, j);
    return fim > j ? fim : i;
}

struct NumeroLido {
    double valor = 0.0;
    size_t inicio = 0;      // the number's first character (its sign), after the blanks
    size_t consumidos = 0;  // 0: no number at all
};

// Reads the decimal number that starts a text, as val takes it: blanks, a
// sign, digits with an optional point and more digits, an optional exponent.
// A magnitude beyond the largest double is infinite; one below the smallest
// is 0.
NumeroLido leNumeroDecimal(std::string_view texto) {
    NumeroLido lido;
    size_t i = 0;
    while (i < texto.size() && ehBrancoC(texto[i])) ++i;
    lido.inicio = i;
    const bool negativo = i < texto.size() && texto[i] == '-';
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) ++i;
    const size_t fim = fimMantissa(texto, i);
    if (fim == std::string_view::npos) return lido;
    lido.consumidos = pulaExpoente(texto, fim);
    const char* primeiro = texto.data() + i;
    const auto [parada, erro] = std::from_chars(primeiro, texto.data() + lido.consumidos, lido.valor);
    if (erro == std::errc::result_out_of_range)
        lido.valor = realForaDaFaixa(std::string_view(primeiro, static_cast<size_t>(parada - primeiro)));
    if (negativo) lido.valor = -lido.valor;
    return lido;
}

}  // namespace

void Interpretador::guardaStringMemoria(int32_t endereco, std::string_view texto, int32_t maximo) {
    const auto tamanho =
        static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(texto.size()), std::max(maximo, 0)));
    // A variable of the static memory outside the code is written in place.
    if (TABULIX_NA_AREA_DADOS(endereco, int64_t{endereco} + tamanho + 1, tamanhoCodigo,
                              static_cast<int64_t>(memoria.size()))) {
        int32_t* destino = memoria.data() + endereco;
        destino[0] = tamanho;
        caracteresParaPalavras(destino + 1, reinterpret_cast<const uint8_t*>(texto.data()),
                               static_cast<size_t>(tamanho));
        return;
    }
    escreveMemoria(endereco, 0, tamanho);
    for (int32_t i = 0; i < tamanho; ++i)
        escreveMemoria(endereco, 1 + i, palavraDoCaractere(texto[static_cast<size_t>(i)]));
}

// STRING N c1 .. cN: the characters follow in the code last first, so
// pushing them in code order and then N lays the string out.
void Interpretador::executaString() {
    const int32_t tamanho = std::max(operando(1), 0);
    // The usual case copies in place: the characters inside the code, the
    // stack above it within the memory held.
    const int64_t fimCaracteres = int64_t{pc} + 2 + tamanho;
    const int64_t topoNovo = int64_t{sp} + tamanho + 1;
    if (pc >= 0 && fimCaracteres <= tamanhoCodigo &&
        TABULIX_NA_AREA_DADOS(int64_t{sp} + 1, topoNovo + 1, tamanhoCodigo, static_cast<int64_t>(memoria.size()))) {
        const int32_t* caracteres = memoria.data() + pc + 2;
        int32_t* destino = memoria.data() + sp + 1;
        for (int32_t i = 0; i < tamanho; ++i) destino[i] = caracteres[i] & 0xff;
        destino[tamanho] = tamanho;
        sp = static_cast<int32_t>(topoNovo);
    } else {
        for (int32_t i = 0; i < tamanho; ++i) empilha(operando(2 + i) & 0xff);
        empilha(tamanho);
    }
    pc = soma32(pc, soma32(tamanho, 2));
}

// ADDSTR k: the result ends before its first character 0, at 255 at most.
void Interpretador::executaAddStr() {
    auto [esquerdo, direito] = desempilhaOperandosString(operando(1));
    esquerdo += direito;
    const int64_t tamanho = tamanhoConcatenacao(esquerdo.data(), static_cast<int64_t>(esquerdo.size()));
    empilhaString(std::string_view(esquerdo).substr(0, static_cast<size_t>(tamanho)));
    pc = soma32(pc, 2);
}

// ASSIGNSTR max: address s -> (the string stored, at most max characters).
void Interpretador::executaAssignStr() {
    desempilhaString(textoTemporario);
    guardaStringMemoria(desempilha(), textoTemporario, operando(1));
    pc = soma32(pc, 2);
}

void Interpretador::executaLength() {
    desempilhaString(textoTemporario);
    empilha(static_cast<int32_t>(textoTemporario.size()));
    pc = soma32(pc, 1);
}

// EQUALSTR, LESSSTR, LESSEQUALSTR, BIGSTR, BIGEQUALSTR k: s t -> b, the
// strings compared as sequences of unsigned bytes.
void Interpretador::executaComparacaoString(int32_t codigo) {
    const auto [esquerdo, direito] = desempilhaOperandosString(operando(1));
    // char_traits<char> compares as unsigned char, and a proper prefix is less.
    empilha(resultadoComparacaoCadeia(codigo, esquerdo.compare(direito)) ? 1 : 0);
    pc = soma32(pc, 2);
}

// POS k: sub s -> the 1-based position of sub in s, 0 when absent; an empty
// sub is at 1.
void Interpretador::executaPos() {
    const auto [procurado, texto] = desempilhaOperandosString(operando(1));
    const std::optional<size_t> posicao =
        posicaoCadeia(reinterpret_cast<const uint8_t*>(texto.data()), texto.size(),
                      reinterpret_cast<const uint8_t*>(procurado.data()), procurado.size());
    empilha(posicao ? static_cast<int32_t>(*posicao) + 1 : 0);
    pc = soma32(pc, 2);
}

// COPY: s index count -> the count characters from the 1-based index; an
// index below 1 counts as 1, and past the end there is nothing to copy.
void Interpretador::executaCopy() {
    const int64_t quantidade = desempilha();
    const int64_t indice = desempilha();
    desempilhaString(textoTemporario);
    const TrechoCopia trecho = trechoCopia(indice, quantidade, static_cast<int64_t>(textoTemporario.size()));
    empilhaString(cortaCadeia(std::string_view(textoTemporario)
                                  .substr(static_cast<size_t>(trecho.inicio), static_cast<size_t>(trecho.quantidade))));
    pc = soma32(pc, 1);
}

// DELETE max: address index count -> (count characters from the 1-based
// index removed from the variable). Index and count are unsigned: a negative
// count is a huge one and removes everything from the index on.
void Interpretador::executaDelete() {
    const uint64_t quantidade = static_cast<uint32_t>(desempilha());
    const uint64_t indice = static_cast<uint32_t>(desempilha());
    const int32_t endereco = desempilha();
    leStringMemoria(endereco, textoTemporario);
    const uint64_t tamanho = textoTemporario.size();
    if (indice == 0 || quantidade == 0 || indice > tamanho) {
        pc = soma32(pc, 2);
        return;
    }
    const uint64_t removidos = std::min(quantidade, tamanho - indice + 1);
    textoTemporario.erase(static_cast<size_t>(indice - 1), static_cast<size_t>(removidos));
    guardaStringMemoria(endereco, textoTemporario, operando(1));
    pc = soma32(pc, 2);
}

// INSERT max f: source address index -> (the source, a char word when f != 0
// and a string otherwise, inserted into the variable before the 1-based
// index). The index is unsigned: 0 and 1 put the source in front, an index
// past the end (any negative one too) puts it at the end.
void Interpretador::executaInsert() {
    const uint32_t indice = static_cast<uint32_t>(desempilha());
    const int32_t endereco = desempilha();
    std::string fonte;
    if (operando(2) != fonteInsercao::CADEIA)
        fonte.assign(1, caractereDaPalavra(desempilha()));
    else
        desempilhaString(fonte);
    leStringMemoria(endereco, textoTemporario);
    const size_t posicao = indice <= 1 ? 0 : std::min<size_t>(indice - 1, textoTemporario.size());
    textoTemporario.insert(posicao, fonte);
    guardaStringMemoria(endereco, textoTemporario, operando(1));
    pc = soma32(pc, 3);
}

// UPCASE f: a string (f != 0) through the table of upper-case letters, or a
// single char (f = 0), of which only a to z change.
void Interpretador::executaUpcase() {
    if (operando(1) == formaTexto::CARACTERE) {
        trocaTopo(maiusculaAscii(topo()));
    } else {
        desempilhaString(textoTemporario);
        for (char& c : textoTemporario) c = static_cast<char>(TABELA_MAIUSCULAS[static_cast<uint8_t>(c)]);
        empilhaString(textoTemporario);
    }
    pc = soma32(pc, 2);
}

// STR real form max: value [width] [decimals] address -> (the number's text,
// blanks in front up to the width, stored in the string variable).
void Interpretador::executaStr() {
    const bool real = operando(1) != valorStr::INTEIRO;
    const int32_t forma = operando(2);
    const int32_t maximo = operando(3);
    const int32_t endereco = desempilha();
    const int32_t casas = forma == formaStr::LARGURA_E_CASAS ? desempilha() : 0;
    const int32_t largura = forma >= formaStr::LARGURA ? desempilha() : 0;
    const std::string texto = real ? realParaTexto(desempilhaReal(), casas) : inteiroParaTexto(desempilha());
    // The width is checked before the blanks are made: a width past the
    // variable's maximum fails anyway, and may be far too large to build.
    const int64_t tamanhoFinal = tamanhoCampoStr(static_cast<int64_t>(texto.size()), largura);
    if (tamanhoFinal > maximo) geraErroExecucao(deUtf8(mensagens::CADEIA_PEQUENA_STR));
    std::string campo(static_cast<size_t>(tamanhoFinal) - texto.size(), ' ');
    campo += texto;
    guardaStringMemoria(endereco, campo, maximo);
    pc = soma32(pc, 4);
}

// STRTOINT kind f: source target code -> (the number read from the source, a
// string when f != 0 and a char otherwise, into the target; into the code 0
// when the whole text was read, else the 1-based position where reading stopped).
void Interpretador::executaStrToInt() {
    const int32_t enderecoCodigo = desempilha();
    const int32_t enderecoAlvo = desempilha();
    if (operando(2) != formaTexto::CARACTERE)
        desempilhaString(textoTemporario);
    else
        textoTemporario.assign(1, caractereDaPalavra(desempilha()));
    const NumeroLido lido = leNumeroDecimal(textoTemporario);
    const bool alvoInteiro = operando(1) == alvoVal::INTEIRO;
    const std::optional<int32_t> inteiro = inteiroDoReal(truncaReal(lido.valor));
    // A number too large for its target is no number: the code points at its
    // first character and the target gets 0.
    const bool cabe = alvoInteiro ? inteiro.has_value() : std::isfinite(lido.valor);
    const double valor = cabe ? lido.valor : 0.0;
    if (alvoInteiro) {
        escreveMemoria(enderecoAlvo, 0, cabe ? *inteiro : 0);
    } else {
        // As a variable holds a real: the high half first.
        int32_t palavras[2];
        separaReal(valor, palavras);
        escreveMemoria(enderecoAlvo, 0, palavras[1]);
        escreveMemoria(enderecoAlvo, 1, palavras[0]);
    }
    int32_t codigo = 0;
    if (!cabe)
        codigo = static_cast<int32_t>(lido.inicio) + 1;
    else if (lido.consumidos != textoTemporario.size())
        codigo = static_cast<int32_t>(lido.consumidos) + 1;
    escreveMemoria(enderecoCodigo, 0, codigo);
    pc = soma32(pc, 3);
}

}  // namespace tabulix
