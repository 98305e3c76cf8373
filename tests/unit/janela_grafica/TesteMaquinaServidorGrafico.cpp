// The graphics window's keyboard and mouse rules, driven without a window.
#include "graphics/MaquinaServidorGrafico.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tabulix {
namespace {

// One window event: a key press (virtual-key code), a typed character or a
// close request.
struct Evento {
    // Which of the three kinds the event is; it picks the machine method the test calls.
    enum Tipo { PRESSIONA, CARACTERE, FECHA } tipo;
    // A virtual-key code for PRESSIONA or a character code for CARACTERE; FECHA ignores it, so it
    // defaults to 0.
    int32_t valor = 0;
};

// One keyboard scenario: the events fed in order, and the queue contents, state and wake-up count
// expected afterwards.
struct CasoTeclado {
    std::string nome;
    std::vector<Evento> eventos;
    std::vector<int32_t> leituras;  // what readKey answers, key after key, from the queue
    // The value expected in estado.keyChar; every case expects 3 after a close request or Ctrl+C
    // and 0 otherwise.
    int32_t keyChar;
    int32_t sinais;  // wake-ups of the program's key reader
};

class MaquinaTeclado : public testing::TestWithParam<CasoTeclado> {};

// Replays the events on a fresh machine, then drains the queue with tiraTecla until it returns
// nullopt, so leituras holds every queued read in order.
TEST_P(MaquinaTeclado, GuardaNaFilaAsTeclasEsperadas) {
    const CasoTeclado& caso = GetParam();
    EstadoGraficoCompartilhado estado;
    FilaTeclas fila;
    int32_t sinais = 0;
    // The callback only counts calls, so sinais is the number of wake-ups the machine raised.
    MaquinaServidorGrafico maquina(estado, fila, [&] { ++sinais; });
    for (const Evento& e : caso.eventos) {
        switch (e.tipo) {
            case Evento::PRESSIONA: maquina.teclaPressionada(e.valor); break;
            case Evento::CARACTERE: maquina.caractere(e.valor); break;
            case Evento::FECHA: maquina.pedidoFechamento(); break;
        }
    }
    std::vector<int32_t> leituras;
    while (const std::optional<int32_t> tecla = tiraTecla(fila)) leituras.push_back(*tecla);
    EXPECT_EQ(leituras, caso.leituras);
    EXPECT_EQ(estado.keyChar, caso.keyChar);
    // No case expects keyState to change from -1, whatever keys were pressed.
    EXPECT_EQ(estado.keyState, -1);
    EXPECT_EQ(sinais, caso.sinais);
}

// 17 letters typed: the queue holds the first 16.
std::vector<Evento> letras(int32_t quantas) {
    // Each press is followed by its character, as typing does: for 17 letters, presses 65 to 81
    // and characters 'a' to 'q'.
    std::vector<Evento> eventos;
    for (int32_t i = 0; i < quantas; ++i) {
        eventos.push_back({Evento::PRESSIONA, 65 + i});
        eventos.push_back({Evento::CARACTERE, 'a' + i});
    }
    return eventos;
}
// The reads expected from letras: only the characters, because a plain key press queues nothing
// until its character arrives.
std::vector<int32_t> codigosLetras(int32_t quantas) {
    std::vector<int32_t> codigos;
    for (int32_t i = 0; i < quantas; ++i) codigos.push_back('a' + i);
    return codigos;
}

using E = Evento;
// In these cases an extended press queues two reads (0, then a second code) but raises one
// wake-up, and the character event after it is dropped. FilaCheia expects 16 wake-ups for 17
// letters, so a key that does not fit raises none. TeclasRapidas expects 6: three letters and
// three arrows. The name generator uses nome, so each nome must be unique.
INSTANTIATE_TEST_SUITE_P(
    Teclas, MaquinaTeclado,
    testing::Values(
        CasoTeclado{"LetraGuardaCaractere", {{E::PRESSIONA, 65}, {E::CARACTERE, 97}}, {97}, 0, 1},
        CasoTeclado{"SetaGuardaZeroEOCodigoSemCaractere", {{E::PRESSIONA, 37}}, {0, 75}, 0, 1},
        CasoTeclado{"PageUpDeleteEF12SaoEstendidas",
                    {{E::PRESSIONA, 33}, {E::PRESSIONA, 46}, {E::PRESSIONA, 123}}, {0, 33, 0, 46, 0, 70}, 0, 3},
        CasoTeclado{"CaractereDepoisDeEstendidaEDescartado", {{E::PRESSIONA, 46}, {E::CARACTERE, 127}}, {0, 46}, 0, 1},
        CasoTeclado{"TeclaComumTerminaODescarte", {{E::PRESSIONA, 37}, {E::PRESSIONA, 66}, {E::CARACTERE, 98}},
                    {0, 75, 98}, 0, 2},
        CasoTeclado{"TeclasRapidasFicamTodasEmOrdem",
                    {{E::PRESSIONA, 65}, {E::CARACTERE, 97}, {E::PRESSIONA, 66}, {E::CARACTERE, 98},
                     {E::PRESSIONA, 37}, {E::PRESSIONA, 39}, {E::PRESSIONA, 38}, {E::PRESSIONA, 67}, {E::CARACTERE, 99}},
                    {97, 98, 0, 75, 0, 77, 0, 72, 99}, 0, 6},
        CasoTeclado{"FilaCheiaDescartaAsSeguintes", letras(17), codigosLetras(16), 0, 16},
        CasoTeclado{"CtrlCPedeInterrupcaoSemGuardarTecla", {{E::PRESSIONA, 17}, {E::PRESSIONA, 67}, {E::CARACTERE, 3}},
                    {}, 3, 1},
        CasoTeclado{"FecharAJanelaPedeInterrupcao", {{E::FECHA}}, {}, 3, 1},
        CasoTeclado{"CaractereDepoisDeInterrupcaoEDescartado", {{E::FECHA}, {E::CARACTERE, 120}}, {}, 3, 1},
        CasoTeclado{"TeclasAntesDaInterrupcaoFicam", {{E::PRESSIONA, 65}, {E::CARACTERE, 97}, {E::FECHA}}, {97}, 3, 2}),
    [](const testing::TestParamInfo<CasoTeclado>& i) { return i.param.nome; });

// The queue's counts run past their capacity and wrap: keys keep their order.
TEST(FilaTeclas, LeituraEmVoltasPelaFila) {
    FilaTeclas fila;
    // Both counters start four below UINT32_MAX, so the first round of ten keys carries fim past
    // zero, and three rounds check that order survives the wrap.
    fila.inicio = fila.fim = UINT32_MAX - 3;
    for (int32_t volta = 0; volta < 3; ++volta) {
        // With a zero second argument poeTecla queues a single read.
        for (uint8_t c = 1; c <= 10; ++c) ASSERT_TRUE(poeTecla(fila, c, 0));
        EXPECT_TRUE(haTecla(fila));
        for (int32_t c = 1; c <= 10; ++c) EXPECT_EQ(tiraTecla(fila), c);
        EXPECT_FALSE(haTecla(fila));
        EXPECT_EQ(tiraTecla(fila), std::nullopt);
    }
    // A pair queues two reads, 0 and then 75.
    ASSERT_TRUE(poeTecla(fila, 0, 75));
    EXPECT_EQ(tiraTecla(fila), 0);
    EXPECT_TRUE(haTecla(fila)) << "the code waits for the next read";
    EXPECT_EQ(tiraTecla(fila), 75);
    EXPECT_FALSE(haTecla(fila));
}

// Walks all 256 codes, so the test fails if any code outside 33–40, 45, 46 and 112–123 is treated
// as extended, or any inside is not.
TEST(MaquinaServidorGrafico, TeclasEstendidasSaoAsDeNavegacaoEDeFuncao) {
    for (int32_t codigo = 0; codigo < 256; ++codigo) {
        const bool esperado = (codigo >= 33 && codigo <= 40) || codigo == 45 || codigo == 46 ||
                              (codigo >= 112 && codigo <= 123);
        EXPECT_EQ(isExtendedKey(codigo), esperado) << codigo;
    }
}

TEST(MaquinaServidorGrafico, MouseGuardaPosicaoEmMeiasPalavrasEBotoesEmBits) {
    EstadoGraficoCompartilhado estado;
    FilaTeclas fila;
    MaquinaServidorGrafico maquina(estado, fila, [] {});
    // The test expects X to keep only its low 16 bits (70000 & 0xFFFF = 4464) while -5 reads back
    // unchanged.
    maquina.movimentoMouse(70000, -5);
    EXPECT_EQ(estado.mouseX, 70000 & 0xFFFF);
    EXPECT_EQ(estado.mouseY, -5);
    // Right is bit value 2 and left 1; releasing right clears only its bit, so 3 becomes 1.
    maquina.botaoMouse(BotaoMouse::Direito, true);
    EXPECT_EQ(estado.mouseButtons, 2);
    maquina.botaoMouse(BotaoMouse::Esquerdo, true);
    EXPECT_EQ(estado.mouseButtons, 3);
    maquina.botaoMouse(BotaoMouse::Direito, false);
    EXPECT_EQ(estado.mouseButtons, 1);
}

TEST(ImagemPagina, MostraAPaginaDeCimaParaBaixoPelaPaleta) {
    std::vector<uint8_t> memoria(bytesPagina(3, 2));
    std::vector<uint8_t> paleta(BYTES_PALETA);
    // Every entry gets the default palette first, then entry 5 is overwritten so its colour
    // differs from the default.
    for (int32_t i = 0; i < CORES_PALETA; ++i) gravaCorPaleta(paleta, i, PALETA_PADRAO[static_cast<size_t>(i)]);
    gravaCorPaleta(paleta, 5, 0x123456);
    PaginaGrafica pagina(memoria, 3, 2, FormatoPagina::Cores16);
    // Pixel (0,0) takes index 5 and pixel (2,1) index 15; row by row, (2,1) lands at image
    // position 1*3+2 = 5.
    pagina.escreve(0, 0, 5);
    pagina.escreve(2, 1, 15);
    std::vector<uint32_t> imagem(6);
    compoeImagemPagina(pagina, paleta, imagem);
    // Unwritten pixels keep index 0, which the default palette maps to 0, and default entry 15 is
    // expected to be 0xFFFFFF.
    EXPECT_EQ(imagem, (std::vector<uint32_t>{0x123456, 0, 0, 0, 0, 0xFFFFFF}));

    // The same memory viewed as an Rgb page bypasses the palette; the top byte of 0xFFABCDEF is
    // dropped, leaving 0xABCDEF.
    PaginaGrafica rgb(memoria, 3, 2, FormatoPagina::Rgb);
    rgb.escreve(1, 0, 0xFFABCDEF);
    compoeImagemPagina(rgb, paleta, imagem);
    EXPECT_EQ(imagem[1], 0xABCDEFu);
}

}  // namespace
}  // namespace tabulix
