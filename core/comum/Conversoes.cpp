// Text and number conversions shared by the compiler, the machine and the
// front ends. No function here keeps state or looks at the process locale.
#include "comum/Conversoes.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "comum/PaginasCodigo.h"

namespace tabulix {

namespace {

template <typename Conversao>
std::string transforma(std::string_view texto, Conversao conversao) {
    std::string saida(texto);
    for (char& c : saida) c = conversao(c);
    return saida;
}

// The longest "%f" text: a sign, 309 integer digits, the point and the
// largest number of decimals asked for.
constexpr std::size_t tamanhoMaximoTextoReal = 1 + 309 + 1 + maximoCasasDecimais;

constexpr int32_t casasPadrao = 6;

}  // namespace

std::string paraMinusculas(std::string_view texto) {
    return transforma(texto, [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
}

std::string paraMaiusculas(std::string_view texto) {
    return transforma(texto, [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
}

char caractereParaConsole(char caractere) {
    return static_cast<char>(byte1252Para850(static_cast<uint8_t>(caractere)));
}

std::string textoParaConsole(std::string_view texto) { return transforma(texto, caractereParaConsole); }

char caractereDoConsole(char caractere) {
    return static_cast<char>(byte850Para1252(static_cast<uint8_t>(caractere)));
}

std::string textoDoConsole(std::string_view texto) { return transforma(texto, caractereDoConsole); }

std::string inteiroParaTexto(int32_t valor) {
    char texto[16];
    const auto resultado = std::to_chars(texto, texto + sizeof texto, valor);
    return std::string(texto, resultado.ptr);
}

std::string inteiroParaHex(int32_t valor) {
    char texto[16];
    const auto resultado = std::to_chars(texto, texto + sizeof texto, static_cast<uint32_t>(valor), 16);
    return std::string(texto, resultado.ptr);
}

int32_t paraByte(int32_t valor) { return static_cast<uint8_t>(valor); }

int32_t paraShortInt(int32_t valor) { return static_cast<int8_t>(valor); }

int32_t paraWord(int32_t valor) { return static_cast<uint16_t>(valor); }

double juntaReal(int32_t palavraBaixa, int32_t palavraAlta) {
    const uint64_t bits = (static_cast<uint64_t>(static_cast<uint32_t>(palavraAlta)) << 32) |
                          static_cast<uint32_t>(palavraBaixa);
    return std::bit_cast<double>(bits);
}

void separaReal(double valor, int32_t palavras[2]) {
    const auto bits = std::bit_cast<uint64_t>(valor);
    palavras[0] = static_cast<int32_t>(static_cast<uint32_t>(bits));
    palavras[1] = static_cast<int32_t>(static_cast<uint32_t>(bits >> 32));
}

std::string realParaTexto(double valor, int32_t casasDecimais) {
    if (casasDecimais > 0) return realFixoParaTexto(valor, std::min(casasDecimais, maximoCasasDecimais));
    std::string texto(tamanhoMaximoTextoReal, '\0');
    const auto resultado =
        std::to_chars(texto.data(), texto.data() + texto.size(), valor, std::chars_format::fixed, casasPadrao);
    texto.resize(static_cast<std::size_t>(resultado.ptr - texto.data()));
    return texto;
}

namespace {

// The value lies exactly halfway between two texts of `casas` decimals. A
// double is m / 2^k with m odd; its decimal expansion then has exactly k
// places and ends in 5 (m x 5^k / 10^k), so it is such a tie exactly when
// k = casas + 1, that is when valor x 2^(casas + 1) is an odd whole number.
bool meioEntreDoisTextos(double valor, int32_t casas) {
    if (!std::isfinite(valor)) return false;
    const double escalado = std::ldexp(valor, casas + 1);
    return std::isfinite(escalado) && escalado == std::trunc(escalado) && std::fmod(escalado, 2.0) != 0.0;
}

}  // namespace

std::string realFixoParaTexto(double valor, int32_t casas) {
    // The next double away from zero lies past the tie and far before the
    // next one, so printf's rounding of it is the rounding away from zero.
    if (meioEntreDoisTextos(valor, casas))
        valor = std::nextafter(valor, valor > 0 ? HUGE_VAL : -HUGE_VAL);
    std::string texto(tamanhoMaximoTextoReal, '\0');
    const auto resultado =
        std::to_chars(texto.data(), texto.data() + texto.size(), valor, std::chars_format::fixed, casas);
    texto.resize(static_cast<std::size_t>(resultado.ptr - texto.data()));
    return texto;
}

std::string realEmPalavrasParaTexto(int32_t palavraBaixa, int32_t palavraAlta) {
    return realParaTexto(juntaReal(palavraBaixa, palavraAlta), 0);
}

namespace {

// Double layout and the 6-byte format's exponent range in double terms.
constexpr int bitsFracaoDouble = 52;
constexpr int bitsMantissaReal48 = 39;
constexpr int bitsDescartados = bitsFracaoDouble - bitsMantissaReal48;  // 13
constexpr uint64_t expoenteMaximoDouble = 0x7FF;
constexpr int32_t deslocamentoExpoente = 894;  // double bias 1023 - 6-byte bias 129
constexpr uint8_t bitSinalReal48 = 0x80;

}  // namespace

std::array<uint8_t, 6> realParaReal48(double valor) {
    std::array<uint8_t, 6> bytes{};
    const auto bits = std::bit_cast<uint64_t>(valor);
    const bool negativo = (bits >> 63) != 0;
    const auto expoente = static_cast<int32_t>((bits >> bitsFracaoDouble) & expoenteMaximoDouble);
    const uint64_t fracao = bits & ((uint64_t{1} << bitsFracaoDouble) - 1);
    const bool naoNumero = expoente == static_cast<int32_t>(expoenteMaximoDouble) && fracao != 0;
    if (naoNumero) return bytes;
    if (negativo) bytes[5] = bitSinalReal48;

    const int32_t expoenteReal48 = expoente - deslocamentoExpoente;
    if (expoente == 0 || expoenteReal48 < 1) return bytes;  // zero, or too small: zero with its sign

    uint64_t mantissa = fracao >> bitsDescartados;
    uint8_t byteExpoente = static_cast<uint8_t>(expoenteReal48);
    if (expoenteReal48 > 255) {  // too large, infinities too: the largest magnitude
        mantissa = (uint64_t{1} << bitsMantissaReal48) - 1;
        byteExpoente = 255;
    }
    bytes[0] = byteExpoente;
    bytes[1] = static_cast<uint8_t>(mantissa);
    bytes[2] = static_cast<uint8_t>(mantissa >> 8);
    bytes[3] = static_cast<uint8_t>(mantissa >> 16);
    bytes[4] = static_cast<uint8_t>(mantissa >> 24);
    bytes[5] |= static_cast<uint8_t>((mantissa >> 32) & 0x7F);
    return bytes;
}

double real48ParaReal(const uint8_t* bytes) {
    if (bytes[0] == 0) return 0.0;
    const uint64_t mantissa = uint64_t{bytes[1]} | (uint64_t{bytes[2]} << 8) | (uint64_t{bytes[3]} << 16) |
                              (uint64_t{bytes[4]} << 24) | (uint64_t{bytes[5] & 0x7Fu} << 32);
    const uint64_t sinal = (bytes[5] & bitSinalReal48) ? uint64_t{1} << 63 : 0;
    const uint64_t expoente = static_cast<uint64_t>(bytes[0] + deslocamentoExpoente);
    return std::bit_cast<double>(sinal | (expoente << bitsFracaoDouble) | (mantissa << bitsDescartados));
}

std::string caractereParaTexto(char caractere) { return std::string(1, caractere); }

std::string cadeiaParaTexto(const char* texto) { return texto ? std::string(texto) : std::string(); }

}  // namespace tabulix
