// Locale-independent readers of integer and real value texts.
#include "comum/LeituraNumeros.h"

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
        // atof gives infinity past the largest double and 0 below the smallest.
        std::string copia(inicio, fim);
        size_t e = copia.find_first_of("eE");
        bool expoenteNegativo = e != std::string::npos && e + 1 < copia.size() && copia[e + 1] == '-';
        valor = expoenteNegativo ? 0.0 : HUGE_VAL;
    } else if (erro != std::errc()) {
        return 0.0;
    }
    return negativo ? -valor : valor;
}

std::string textoRealExato(double valor) {
    char area[64];
    const auto [fim, erro] = std::to_chars(area, area + sizeof area, valor);
    if (erro != std::errc()) return "0";
    return std::string(area, fim);
}

}  // namespace tabulix
