// Terminal bytes to key events, and through readKey's tables to the codes a
// program gets.
#include "terminal/DecodificadorTeclas.h"
#include "vm/console/TraducaoTeclas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix {
namespace {

// What readKey gives for each event the bytes make: the character, or 0 and
// the extended code as "0:code".
std::vector<std::string> codigos(std::deque<EventoTecla> eventos) {
    std::vector<std::string> textos;
    for (const EventoTecla& evento : eventos) {
        const auto codigo = traduzirTecla(evento);
        if (!codigo)
            textos.push_back("-");
        else if (codigo->caractere == 0)
            textos.push_back("0:" + std::to_string(codigo->estendido));
        else
            textos.push_back(std::to_string(codigo->caractere));
    }
    return textos;
}

std::vector<std::string> decodificar(std::string_view bytes) {
    DecodificadorTeclas decodificador;
    std::deque<EventoTecla> eventos;
    decodificador.alimentar(bytes, eventos);
    decodificador.concluirPendente(eventos);
    return codigos(eventos);
}

TEST(DecodificadorTeclas, SequenciasDoTerminal) {
    struct Caso {
        const char* bytes;
        std::vector<std::string> codigos;
    };
    const Caso casos[] = {
        {"a", {"97"}},
        {"A1 ", {"65", "49", "32"}},
        {"\r", {"13"}},
        {"\x7f", {"8"}},
        {"\b", {"8"}},
        {"\t", {"9"}},
        {"\x01", {"1"}},
        {"\x1b", {"27"}},
        {"\x1b\x1b", {"27", "27"}},
        {"\x1b[D", {"0:75"}},
        {"\x1b[A\x1b[B\x1b[C", {"0:72", "0:80", "0:77"}},
        {"\x1bOD", {"0:75"}},
        {"\x1b[1;5D", {"0:115"}},  // Ctrl+Left
        {"\x1b[1;2D", {"0:75"}},   // Shift+Left
        {"\x1b[H\x1b[F", {"0:71", "0:79"}},
        {"\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {"0:71", "0:79", "0:71", "0:79"}},
        {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {"0:82", "0:83", "0:73", "0:81"}},
        {"\x1b[5;5~", {"0:132"}},  // Ctrl+Page Up
        {"\x1bOP\x1bOS", {"0:59", "0:62"}},
        {"\x1b[11~\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~", {"0:59", "0:63", "0:64", "0:68", "0:133", "0:134"}},
        {"\x1b[1;2P", {"0:84"}},    // Shift+F1
        {"\x1b[15;5~", {"0:98"}},   // Ctrl+F5
        {"\x1b[24;2~", {"0:136"}},  // Shift+F12
        {"\x1b[1;3P", {"0:104"}},   // Alt+F1
        {"\x1b[[A", {"0:59"}},      // the Linux console's F1
        {"\x1b[Z", {"0:15"}},       // Shift+Tab
        {"\x1bx", {"0:45"}},        // Alt+x
        {"\x1bX", {"0:45"}},
        {"\x1b" "5", {"0:124"}},
        {"\xc3\xa7", {"135"}},      // ç, 0x87 in code page 850
        {"\xe2\x96\x88", {"219"}},  // a full block
        {"\xe2\x82\xac", {"63"}},   // € has no place in 850
        {"\xe7", {"135"}},          // not UTF-8: a 1252 byte
        {"\x1b[?1;2c", {}},         // a device answer is no key
        {"\x1b[<0;3;4M", {}},       // nor is a mouse report
        {"\x1b[99~", {}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(decodificar(caso.bytes), caso.codigos) << testing::PrintToString(std::string(caso.bytes));
    }
}

TEST(DecodificadorTeclas, EscapeComColcheteSozinhoEhAltColchete) {
    DecodificadorTeclas decodificador;
    std::deque<EventoTecla> eventos;
    decodificador.alimentar("\x1b[", eventos);
    EXPECT_TRUE(eventos.empty());
    decodificador.concluirPendente(eventos);
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos[0].caractere, '[');
    EXPECT_NE(eventos[0].estadoControle & estadoControle::ALT, 0u);
}

TEST(DecodificadorTeclas, SequenciaEmPedacosEsperaOResto) {
    DecodificadorTeclas decodificador;
    std::deque<EventoTecla> eventos;
    for (const char* pedaco : {"\x1b", "[1", ";5", "C", "\xc3", "\xa7"}) decodificador.alimentar(pedaco, eventos);
    EXPECT_FALSE(decodificador.temPendente());
    EXPECT_EQ(codigos(eventos), (std::vector<std::string>{"0:116", "135"}));

    // A character cut short is taken byte by byte as 1252 when nothing follows.
    eventos.clear();
    decodificador.alimentar("\xc3", eventos);
    EXPECT_TRUE(decodificador.temPendente());
    decodificador.concluirPendente(eventos);
    EXPECT_EQ(codigos(eventos), (std::vector<std::string>{"199"}));  // Ã in 850
}

TEST(DecodificadorTeclas, SequenciaDesconhecidaLongaEhDescartada) {
    DecodificadorTeclas decodificador;
    std::deque<EventoTecla> eventos;
    decodificador.alimentar("\x1b[" + std::string(DecodificadorTeclas::MAXIMO_SEQUENCIA, '1'), eventos);
    EXPECT_FALSE(decodificador.temPendente());
    decodificador.alimentar("a", eventos);
    EXPECT_EQ(codigos(eventos), (std::vector<std::string>{"97"}));
}

}  // namespace
}  // namespace tabulix
