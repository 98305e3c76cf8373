// Byte tables of code pages 1252 and 850 (their upper halves; bytes below 128
// are ASCII in both) and the UTF-8 conversions built on them.
#include "comum/PaginasCodigo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace tabulix {

namespace {

// Bytes 128..255 of code page 1252. The five bytes the page leaves undefined
// keep the C1 control character of the same number.
constexpr std::array<char32_t, 128> superior1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,  // F8
};

// Bytes 128..255 of code page 850.
constexpr std::array<char32_t, 128> superior850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

constexpr uint8_t semLugar = '?';

// Reverse lookup of one page: a direct array for U+0000..U+00FF and a sorted
// list for the few characters above it.
struct TabelaInversa {
    std::array<uint8_t, 256> latinos{};
    std::array<std::pair<char32_t, uint8_t>, 128> outros{};
    std::size_t quantidadeOutros = 0;

    constexpr uint8_t byteDe(char32_t caractere) const {
        if (caractere < 0x80) return static_cast<uint8_t>(caractere);
        if (caractere < 0x100) return latinos[caractere];
        const auto* inicio = outros.data();
        const auto* fim = inicio + quantidadeOutros;
        const auto* achado = std::lower_bound(inicio, fim, std::pair<char32_t, uint8_t>{caractere, 0});
        if (achado != fim && achado->first == caractere) return achado->second;
        return semLugar;
    }
};

constexpr TabelaInversa inverte(const std::array<char32_t, 128>& superior) {
    TabelaInversa tabela;
    for (auto& byte : tabela.latinos) byte = semLugar;
    for (std::size_t i = 0; i < 128; ++i) {
        const char32_t caractere = superior[i];
        const auto byte = static_cast<uint8_t>(128 + i);
        if (caractere < 0x100) {
            tabela.latinos[caractere] = byte;
        } else {
            tabela.outros[tabela.quantidadeOutros++] = {caractere, byte};
        }
    }
    std::sort(tabela.outros.begin(), tabela.outros.begin() + static_cast<std::ptrdiff_t>(tabela.quantidadeOutros));
    return tabela;
}

constexpr TabelaInversa inversa1252 = inverte(superior1252);
constexpr TabelaInversa inversa850 = inverte(superior850);

// 1252 <-> 850 byte tables: each byte goes to the byte of the same character
// in the other page. A byte whose character the other page lacks passes
// unchanged, except the 850 light shade (176), which the system turns into '?'.
using TabelaBytes = std::array<uint8_t, 256>;

constexpr TabelaBytes traduz(const std::array<char32_t, 128>& origem, const TabelaInversa& destino) {
    TabelaBytes tabela{};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        tabela[byte] = static_cast<uint8_t>(byte);
        if (byte < 0x80) continue;
        const uint8_t traduzido = destino.byteDe(origem[byte - 0x80]);
        if (traduzido != semLugar) tabela[byte] = traduzido;
    }
    return tabela;
}

constexpr uint8_t sombraClara850 = 176;

constexpr TabelaBytes tabela1252Para850 = traduz(superior1252, inversa850);
constexpr TabelaBytes tabela850Para1252 = [] {
    TabelaBytes tabela = traduz(superior850, inversa1252);
    tabela[sombraClara850] = semLugar;
    return tabela;
}();

// Decodes one UTF-8 sequence at `posicao`, advancing it. Returns false on a
// malformed sequence (then `posicao` is left unchanged).
bool decodificaUtf8(std::string_view texto, std::size_t& posicao, char32_t& caractere) {
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(texto[i]); };
    const uint8_t primeiro = byte(posicao);
    if (primeiro < 0x80) {
        caractere = primeiro;
        ++posicao;
        return true;
    }
    std::size_t continuacoes;
    char32_t minimo;
    if (primeiro >= 0xC2 && primeiro <= 0xDF) {
        continuacoes = 1;
        minimo = 0x80;
        caractere = primeiro & 0x1F;
    } else if (primeiro >= 0xE0 && primeiro <= 0xEF) {
        continuacoes = 2;
        minimo = 0x800;
        caractere = primeiro & 0x0F;
    } else if (primeiro >= 0xF0 && primeiro <= 0xF4) {
        continuacoes = 3;
        minimo = 0x10000;
        caractere = primeiro & 0x07;
    } else {
        return false;
    }
    if (posicao + continuacoes >= texto.size()) return false;
    for (std::size_t i = 1; i <= continuacoes; ++i) {
        const uint8_t seguinte = byte(posicao + i);
        if ((seguinte & 0xC0) != 0x80) return false;
        caractere = (caractere << 6) | (seguinte & 0x3F);
    }
    if (caractere < minimo || caractere > 0x10FFFF) return false;
    if (caractere >= 0xD800 && caractere <= 0xDFFF) return false;
    posicao += continuacoes + 1;
    return true;
}

// Converts valid UTF-8 through `paraByte` into `destino` and returns the
// bytes written, or `falhou` at the first malformed sequence (leaving
// `destino` partly written). Never more bytes out than in, and each byte is
// written no further on than the bytes it comes from, so `destino` may be
// `utf8.data()` itself: the conversion then runs in place.
constexpr std::size_t falhou = static_cast<std::size_t>(-1);

template <typename ParaByte>
std::size_t converteUtf8Em(std::string_view utf8, char* destino, ParaByte paraByte) {
    std::size_t escritos = 0;
    std::size_t posicao = 0;
    while (posicao < utf8.size()) {
        char32_t caractere = static_cast<uint8_t>(utf8[posicao]);
        if (caractere < 0x80)
            ++posicao;
        else if (!decodificaUtf8(utf8, posicao, caractere))
            return falhou;
        destino[escritos++] = static_cast<char>(paraByte(caractere));
    }
    return escritos;
}

// As converteUtf8Em, into `saida`; false (with `saida` incomplete) on a
// malformed sequence.
template <typename ParaByte>
bool converteUtf8(std::string_view utf8, std::string& saida, ParaByte paraByte) {
    saida.resize(utf8.size());
    const std::size_t escritos = converteUtf8Em(utf8, saida.data(), paraByte);
    saida.resize(escritos == falhou ? 0 : escritos);
    return escritos != falhou;
}

void acrescentaUtf8(std::string& saida, char32_t caractere) {
    if (caractere < 0x80) {
        saida.push_back(static_cast<char>(caractere));
    } else if (caractere < 0x800) {
        saida.push_back(static_cast<char>(0xC0 | (caractere >> 6)));
        saida.push_back(static_cast<char>(0x80 | (caractere & 0x3F)));
    } else {
        // Both pages stay inside the basic multilingual plane.
        saida.push_back(static_cast<char>(0xE0 | (caractere >> 12)));
        saida.push_back(static_cast<char>(0x80 | ((caractere >> 6) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | (caractere & 0x3F)));
    }
}

template <typename ParaUnicode>
std::string paraUtf8(std::string_view oitoBits, ParaUnicode paraUnicode) {
    std::string saida;
    saida.reserve(oitoBits.size() + oitoBits.size() / 4);
    for (char c : oitoBits) acrescentaUtf8(saida, paraUnicode(static_cast<uint8_t>(c)));
    return saida;
}

}  // namespace

// The length of the leading run of ASCII bytes, eight bytes at a time: a source
// file is mostly ASCII, and its conversion is then nothing but this scan.
std::size_t prefixoAscii(std::string_view bytes) {
    std::size_t posicao = 0;
    for (; posicao + 8 <= bytes.size(); posicao += 8) {
        uint64_t oito;
        std::memcpy(&oito, bytes.data() + posicao, sizeof oito);
        if ((oito & 0x8080808080808080ULL) != 0) break;
    }
    while (posicao < bytes.size() && static_cast<uint8_t>(bytes[posicao]) < 0x80) ++posicao;
    return posicao;
}

char32_t unicodeDe1252(uint8_t byte) { return byte < 0x80 ? byte : superior1252[byte - 0x80]; }

char32_t unicodeDe850(uint8_t byte) { return byte < 0x80 ? byte : superior850[byte - 0x80]; }

uint8_t unicodePara1252(char32_t caractere) { return inversa1252.byteDe(caractere); }

uint8_t unicodePara850(char32_t caractere) { return inversa850.byteDe(caractere); }

uint8_t byte1252Para850(uint8_t byte) { return tabela1252Para850[byte]; }

uint8_t byte850Para1252(uint8_t byte) { return tabela850Para1252[byte]; }

bool ehUtf8Valido(std::string_view bytes) {
    std::size_t posicao = prefixoAscii(bytes);
    char32_t caractere;
    while (posicao < bytes.size()) {
        if (static_cast<uint8_t>(bytes[posicao]) < 0x80)
            ++posicao;
        else if (!decodificaUtf8(bytes, posicao, caractere))
            return false;
    }
    return true;
}

std::string utf8Para1252(std::string_view utf8) {
    std::string saida;
    if (converteUtf8(utf8, saida, unicodePara1252)) return saida;
    return std::string(utf8);
}

std::string deUtf8(std::string_view utf8) { return utf8Para1252(utf8); }

std::string utf8Para850(std::string_view utf8) {
    std::string saida;
    if (converteUtf8(utf8, saida, unicodePara850)) return saida;
    // Not UTF-8: a 1252 text, translated for the console byte by byte.
    saida.clear();
    for (char c : utf8) saida.push_back(static_cast<char>(byte1252Para850(static_cast<uint8_t>(c))));
    return saida;
}

std::string utf8Para20127(std::string_view utf8) {
    const auto paraAscii = [](char32_t caractere) { return caractere < 0x80 ? static_cast<uint8_t>(caractere) : semLugar; };
    std::string saida;
    if (converteUtf8(utf8, saida, paraAscii)) return saida;
    saida.clear();
    for (char c : utf8) saida.push_back(static_cast<char>(paraAscii(static_cast<uint8_t>(c))));
    return saida;
}

std::string cp1252ParaUtf8(std::string_view cp1252) { return paraUtf8(cp1252, unicodeDe1252); }

std::string cp850ParaUtf8(std::string_view cp850) { return paraUtf8(cp850, unicodeDe850); }

std::string fonteParaCp1252(std::string_view bytes) {
    std::string texto(bytes);
    fonteParaCp1252NoLugar(texto);
    return texto;
}

void fonteParaCp1252NoLugar(std::string& texto) {
    constexpr std::string_view marcaOrdemBytes = "\xEF\xBB\xBF";
    // The ASCII prefix is the same text in both encodings; the byte-order
    // mark is not ASCII, so an all-ASCII text has none.
    const std::size_t ascii = prefixoAscii(texto);
    if (ascii == texto.size()) return;
    const std::string_view resto = std::string_view(texto).substr(ascii);
    if (!ehUtf8Valido(resto)) return;
    const std::size_t marca = texto.starts_with(marcaOrdemBytes) ? marcaOrdemBytes.size() : 0;
    const std::size_t inicio = std::max(ascii, marca);
    const std::size_t escritos =
        converteUtf8Em(std::string_view(texto).substr(inicio), texto.data() + inicio - marca, unicodePara1252);
    texto.resize(inicio - marca + escritos);
}

}  // namespace tabulix
