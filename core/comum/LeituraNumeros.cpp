// Locale-independent readers of integer and real value texts.
#include "comum/LeituraNumeros.h"

#include "comum/Conversoes.h"
#include "comum/OperandosInstrucoes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tabulix {

namespace {

bool ehBranco(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

size_t pularBrancos(std::string_view texto) {
    size_t i = 0;
    while (i < texto.size() && ehBranco(texto[i])) ++i;
    return i;
}

}  // namespace

int32_t textoParaInteiro(std::string_view texto) {
    size_t i = pularBrancos(texto);
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
    uint32_t valor = 0;
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i)
        valor = valor * 10u + static_cast<uint32_t>(texto[i] - '0');
    if (negativo) valor = 0u - valor;
    return static_cast<int32_t>(valor);
}

double textoParaReal(std::string_view texto) {
    size_t i = pularBrancos(texto);
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
    // from_chars takes no sign of its own; a second sign reads as no number.
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) return 0.0;
    double valor = 0.0;
    const char* inicio = texto.data() + i;
    const auto [fim, erro] = std::from_chars(inicio, texto.data() + texto.size(), valor);
    if (erro == std::errc::result_out_of_range) {
        valor = realForaDaFaixa(std::string_view(inicio, static_cast<size_t>(fim - inicio)));
    } else if (erro != std::errc()) {
        return 0.0;
    }
    return negativo ? -valor : valor;
}

// The number's decimal order (the power of ten of its first significant
// digit) tells which side of the range it lies on: a magnitude past the
// largest double has one of 308 or more, one below the smallest of -324 or
// less. Digits and the exponent may be as many as a text file holds.
double realForaDaFaixa(std::string_view numero) {
    // Past any order a double reaches, so that the exponent's digits can stop there.
    constexpr int64_t ORDEM_MAXIMA = int64_t{1} << 40;
    size_t i = 0;
    while (i < numero.size() && numero[i] == '0') ++i;
    int64_t ordem = -1;  // the first significant digit's, from its place in the mantissa
    size_t inteiros = 0;
    for (; i < numero.size() && numero[i] >= '0' && numero[i] <= '9'; ++i) ++inteiros;
    if (inteiros > 0) {
        ordem = static_cast<int64_t>(std::min<size_t>(inteiros, ORDEM_MAXIMA)) - 1;
        while (i < numero.size() && numero[i] != 'e' && numero[i] != 'E') ++i;
    } else if (i < numero.size() && numero[i] == '.') {
        size_t zeros = 0;
        for (++i; i < numero.size() && numero[i] == '0'; ++i) ++zeros;
        ordem = -static_cast<int64_t>(std::min<size_t>(zeros, ORDEM_MAXIMA)) - 1;
        while (i < numero.size() && numero[i] != 'e' && numero[i] != 'E') ++i;
    }
    int64_t expoente = 0;
    if (i < numero.size()) {
        ++i;
        const bool negativo = i < numero.size() && numero[i] == '-';
        if (i < numero.size() && (numero[i] == '+' || numero[i] == '-')) ++i;
        for (; i < numero.size() && numero[i] >= '0' && numero[i] <= '9'; ++i)
            expoente = std::min(expoente * 10 + (numero[i] - '0'), ORDEM_MAXIMA);
        if (negativo) expoente = -expoente;
    }
    return ordem + expoente >= 0 ? HUGE_VAL : 0.0;
}

std::string textoRealExato(double valor) {
    char area[64];
    const auto [fim, erro] = std::to_chars(area, area + sizeof area, valor);
    if (erro != std::errc()) return "0";
    return std::string(area, fim);
}

int32_t inteiroDoTipoLido(int32_t numero, int32_t tipo) {
    switch (tipo) {
    case tipoLeitura::BYTE: return paraByte(numero);
    case tipoLeitura::SHORTINT: return paraShortInt(numero);
    case tipoLeitura::WORD: return paraWord(numero);
    default: return numero;
    }
}

std::optional<double> realLido(std::string_view numero) {
    const double valor = textoParaReal(numero);
    if (std::isinf(valor)) return std::nullopt;
    return valor;
}

}  // namespace tabulix
