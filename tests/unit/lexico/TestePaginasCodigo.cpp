// Code pages 1252, 850 and 20127 and their conversions to and from UTF-8,
// and the 1252 <-> 850 translation of source and console text.
#include "comum/Conversoes.h"
#include "comum/PaginasCodigo.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tabulix {
namespace {

std::string todosOsBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

uint8_t paraConsole(int byte) { return static_cast<uint8_t>(caractereParaConsole(static_cast<char>(byte))); }
uint8_t doConsole(int byte) { return static_cast<uint8_t>(caractereDoConsole(static_cast<char>(byte))); }

TEST(PaginasCodigo, ExemplosDe1252Para850EDeVolta) {
    struct Caso {
        int de1252;
        int em850;
    };
    // é, ç, Ç, ã, ª, º, ¤, no-break space, ƒ
    const Caso casos[] = {{233, 130}, {231, 135}, {199, 128}, {227, 198}, {170, 166},
                          {186, 167}, {164, 207}, {160, 255}, {131, 159}};
    for (const Caso& caso : casos) {
        EXPECT_EQ(paraConsole(caso.de1252), caso.em850) << caso.de1252;
        EXPECT_EQ(doConsole(caso.em850), caso.de1252) << caso.em850;
    }
    EXPECT_EQ(paraConsole(128), 128);  // the euro sign has no place in 850
    EXPECT_EQ(doConsole(176), '?');    // the light shade becomes '?'
    EXPECT_EQ(doConsole(177), 177);
}

TEST(PaginasCodigo, BytesAbaixoDe128NaoMudam) {
    for (int b = 0; b < 128; ++b) {
        EXPECT_EQ(paraConsole(b), b);
        EXPECT_EQ(doConsole(b), b);
    }
}

TEST(PaginasCodigo, OsDoisSentidosSaoInversosNosCaracteresComuns) {
    // The 850 bytes whose characters 1252 lacks: shades, box drawing, blocks,
    // the dotless i and the double low line.
    std::set<int> semPar850;
    for (int b : {176, 177, 178, 179, 180, 185, 186, 187, 188, 191, 192, 193, 194, 195, 196, 197,
                  200, 201, 202, 203, 204, 205, 206, 217, 218, 219, 220, 223, 254, 213, 242}) {
        semPar850.insert(b);
    }
    int comuns = 0;
    for (int b = 128; b < 256; ++b) {
        if (semPar850.count(b)) {
            EXPECT_EQ(doConsole(b), b == 176 ? '?' : b) << b;
            continue;
        }
        ++comuns;
        EXPECT_EQ(paraConsole(doConsole(b)), b) << b;
    }
    EXPECT_EQ(comuns, 97);

    // On the 1252 side only 128..159 lack a counterpart, all but the ƒ (131).
    for (int b = 128; b < 256; ++b) {
        if (b < 160 && b != 131) {
            EXPECT_EQ(paraConsole(b), b) << b;
        } else {
            EXPECT_EQ(doConsole(paraConsole(b)), b) << b;
        }
    }
}

TEST(PaginasCodigo, TextosTraduzemCaractereACaractere) {
    EXPECT_EQ(textoParaConsole(""), "");
    EXPECT_EQ(textoParaConsole("\x61\xE7\xE3\x6F"), "\x61\x87\xC6\x6F");
    EXPECT_EQ(textoDoConsole("\x61\x87\xC6\x6F\xB0"), "\x61\xE7\xE3\x6F?");
}

TEST(PaginasCodigo, Utf8ParaCadaPagina) {
    struct Caso {
        const char* utf8;
        const char* em1252;
        const char* em850;
        const char* em20127;
    };
    const Caso casos[] = {
        {"", "", "", ""},
        {"Olá, ação!", "Ol\xE1, a\xE7\xE3o!", "Ol\xA0, a\x87\xC6o!", "Ol?, a??o!"},
        {"€ ƒ", "\x80 \x83", "? \x9F", "? ?"},
        {"░█ı", "???", "\xB0\xDB\xD5", "???"},
        {"日本", "??", "??", "??"},    // characters neither page has
        {"😀x", "?x", "?x", "?x"},     // outside the basic plane
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(deUtf8(caso.utf8), caso.em1252) << caso.utf8;
        EXPECT_EQ(utf8Para1252(caso.utf8), caso.em1252) << caso.utf8;
        EXPECT_EQ(utf8Para850(caso.utf8), caso.em850) << caso.utf8;
        EXPECT_EQ(utf8Para20127(caso.utf8), caso.em20127) << caso.utf8;
    }
}

TEST(PaginasCodigo, CadaPaginaIdaEVoltaPorUtf8SemPerda) {
    const std::string bytes = todosOsBytes();
    EXPECT_EQ(utf8Para1252(cp1252ParaUtf8(bytes)), bytes);
    EXPECT_EQ(utf8Para850(cp850ParaUtf8(bytes)), bytes);
    EXPECT_EQ(cp1252ParaUtf8("\xE9\x80\x81"), "é€\xC2\x81");
    EXPECT_EQ(cp850ParaUtf8("\x82\xB0\xFE"), "é░■");
}

TEST(PaginasCodigo, TextoQueNaoEhUtf8EhTomadoComo1252) {
    struct Caso {
        const char* bytes;
        const char* motivo;
    };
    const Caso invalidos[] = {
        {"a\xE9t\xE9", "1252 bytes"},       {"\xC3", "sequence cut short"},
        {"\xC0\xAF", "overlong form"},      {"\xE0\x80\xAF", "overlong form"},
        {"\xED\xA0\x80", "surrogate"},      {"\xF4\x90\x80\x80", "above U+10FFFF"},
        {"\x80", "lone continuation"},      {"\xC3\xA9\xFF", "valid start, bad end"},
    };
    for (const Caso& caso : invalidos) {
        EXPECT_FALSE(ehUtf8Valido(caso.bytes)) << caso.motivo;
        EXPECT_EQ(utf8Para1252(caso.bytes), caso.bytes) << caso.motivo;
        EXPECT_EQ(fonteParaCp1252(caso.bytes), caso.bytes) << caso.motivo;
    }
    // For the console, 1252 bytes are translated as the system translates them.
    EXPECT_EQ(utf8Para850("a\xE9\x80"), "a\x82\x80");
    EXPECT_EQ(utf8Para20127("a\xE9"), "a?");
}

TEST(PaginasCodigo, FonteUtf8PerdeAMarcaDeOrdemDeBytes) {
    EXPECT_EQ(fonteParaCp1252("\xEF\xBB\xBFprogram p; { é }"), "program p; { \xE9 }");
    EXPECT_EQ(fonteParaCp1252("x := 'ç'"), "x := '\xE7'");
    EXPECT_EQ(fonteParaCp1252(""), "");
}

}  // namespace
// The source conversion skips the ASCII run eight bytes at a time and then
// converts in the text's own storage: the first non-ASCII byte on either side
// of an eight-byte boundary, a malformed sequence after a long ASCII run, and
// the byte-order mark before and without text.
TEST(PaginasCodigo, FonteConvertidaNoLugarEmQualquerPosicao) {
    struct Caso {
        std::string bytes;
        std::string esperado;
        const char* motivo;
    };
    const std::string sete = "program";
    const std::string oito = "program ";
    const std::string longo = "begin writeln('ola'); end. { 32 bytes so far...... }";
    const Caso casos[] = {
        {sete + "é", sete + "\xE9", "accent ends the first word"},
        {oito + "é", oito + "\xE9", "accent begins the second word"},
        {oito + "x é", oito + "x \xE9", "accent inside the second word"},
        {longo + "ção€", longo + "\xE7\xE3o\x80", "two- and three-byte characters after a long run"},
        {longo, longo, "ASCII only"},
        {longo + "\xE9t\xE9", longo + "\xE9t\xE9", "1252 bytes after a long run are kept"},
        {longo + "\xC3", longo + "\xC3", "sequence cut short at the end"},
        {"\xEF\xBB\xBF" + longo + "é", longo + "\xE9", "mark, long run, accent"},
        {"\xEF\xBB\xBF" + longo, longo, "mark before ASCII only"},
        {"\xEF\xBB\xBF", "", "mark alone"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", "?", "only the first mark is dropped; a second has no 1252 byte"},
    };
    for (const Caso& caso : casos) {
        std::string texto = caso.bytes;
        fonteParaCp1252NoLugar(texto);
        EXPECT_EQ(texto, caso.esperado) << caso.motivo;
        EXPECT_EQ(fonteParaCp1252(caso.bytes), caso.esperado) << caso.motivo;
    }
}

}  // namespace tabulix
