// The graphics window's keyboard and mouse rules, driven without a window.
#include "graphics/MaquinaServidorGrafico.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix {
namespace {

// One window event: a key press (virtual-key code), a key release, a typed
// character, a close request, or the program taking its key.
struct Evento {
    enum Tipo { PRESSIONA, SOLTA, CARACTERE, FECHA, CONSUMIDA } tipo;
    int32_t valor = 0;
};

struct CasoTeclado {
    std::string nome;
    std::vector<Evento> eventos;
    int32_t keyState;
    int32_t keyChar;
    int32_t sinais;  // wake-ups of the program's key reader
};

class MaquinaTeclado : public testing::TestWithParam<CasoTeclado> {};

TEST_P(MaquinaTeclado, DeixaNoEstadoCompartilhadoATeclaEsperada) {
    const CasoTeclado& caso = GetParam();
    EstadoGraficoCompartilhado estado;
    int32_t sinais = 0;
    MaquinaServidorGrafico maquina(estado, [&] { ++sinais; });
    for (const Evento& e : caso.eventos) {
        switch (e.tipo) {
            case Evento::PRESSIONA: maquina.teclaPressionada(e.valor); break;
            case Evento::SOLTA: maquina.teclaSolta(); break;
            case Evento::CARACTERE: maquina.caractere(e.valor); break;
            case Evento::FECHA: maquina.pedidoFechamento(); break;
            case Evento::CONSUMIDA: maquina.teclaConsumida(); break;
        }
    }
    EXPECT_EQ(estado.keyState, caso.keyState);
    EXPECT_EQ(estado.keyChar, caso.keyChar);
    EXPECT_EQ(sinais, caso.sinais);
}

using E = Evento;
INSTANTIATE_TEST_SUITE_P(
    Teclas, MaquinaTeclado,
    testing::Values(
        CasoTeclado{"LetraGuardaCaractere", {{E::PRESSIONA, 65}, {E::CARACTERE, 97}}, 0, 97, 1},
        CasoTeclado{"SoltarQualquerTeclaLimpaOEstado", {{E::PRESSIONA, 65}, {E::CARACTERE, 97}, {E::SOLTA}}, -1, 97, 1},
        CasoTeclado{"SetaGuardaCodigoVirtualSemCaractere", {{E::PRESSIONA, 37}}, 37, 0, 1},
        CasoTeclado{"PageUpDeleteEF12SaoEstendidas", {{E::PRESSIONA, 33}, {E::CONSUMIDA}, {E::PRESSIONA, 46},
                                                      {E::CONSUMIDA}, {E::PRESSIONA, 123}}, 123, 0, 3},
        CasoTeclado{"CaractereDepoisDeEstendidaEDescartado", {{E::PRESSIONA, 46}, {E::CARACTERE, 127}}, 46, 0, 1},
        CasoTeclado{"TeclaComumTerminaODescarte",
                    {{E::PRESSIONA, 37}, {E::CONSUMIDA}, {E::PRESSIONA, 66}, {E::CARACTERE, 98}}, 0, 98, 2},
        CasoTeclado{"EstendidaEsperaATeclaAnteriorSerLida", {{E::PRESSIONA, 37}, {E::PRESSIONA, 39}}, 37, 0, 1},
        CasoTeclado{"CaractereSubstituiOutroAindaNaoLido",
                    {{E::PRESSIONA, 65}, {E::CARACTERE, 97}, {E::SOLTA}, {E::PRESSIONA, 66}, {E::CARACTERE, 98}}, 0,
                    98, 2},
        CasoTeclado{"CtrlCPedeInterrupcao", {{E::PRESSIONA, 17}, {E::PRESSIONA, 67}, {E::CARACTERE, 3}}, 0, 3, 1},
        CasoTeclado{"FecharAJanelaPedeInterrupcao", {{E::FECHA}}, 0, 3, 1},
        CasoTeclado{"CaractereDepoisDeInterrupcaoEDescartado", {{E::FECHA}, {E::CARACTERE, 120}}, 0, 3, 1},
        CasoTeclado{"ConsumoLiberaAProximaEstendida",
                    {{E::PRESSIONA, 37}, {E::CONSUMIDA}, {E::PRESSIONA, 40}}, 40, 0, 2}),
    [](const testing::TestParamInfo<CasoTeclado>& i) { return i.param.nome; });

TEST(MaquinaServidorGrafico, TeclasEstendidasSaoAsDeNavegacaoEDeFuncao) {
    for (int32_t codigo = 0; codigo < 256; ++codigo) {
        const bool esperado = (codigo >= 33 && codigo <= 40) || codigo == 45 || codigo == 46 ||
                              (codigo >= 112 && codigo <= 123);
        EXPECT_EQ(isExtendedKey(codigo), esperado) << codigo;
    }
}

TEST(MaquinaServidorGrafico, MouseGuardaPosicaoEmMeiasPalavrasEBotoesEmBits) {
    EstadoGraficoCompartilhado estado;
    MaquinaServidorGrafico maquina(estado, [] {});
    maquina.movimentoMouse(70000, -5);
    EXPECT_EQ(estado.mouseX, 70000 & 0xFFFF);
    EXPECT_EQ(estado.mouseY, -5);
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
    for (int32_t i = 0; i < CORES_PALETA; ++i) gravaCorPaleta(paleta, i, PALETA_PADRAO[static_cast<size_t>(i)]);
    gravaCorPaleta(paleta, 5, 0x123456);
    PaginaGrafica pagina(memoria, 3, 2, FormatoPagina::Cores16);
    pagina.escreve(0, 0, 5);
    pagina.escreve(2, 1, 15);
    std::vector<uint32_t> imagem(6);
    compoeImagemPagina(pagina, paleta, imagem);
    EXPECT_EQ(imagem, (std::vector<uint32_t>{0x123456, 0, 0, 0, 0, 0xFFFFFF}));

    PaginaGrafica rgb(memoria, 3, 2, FormatoPagina::Rgb);
    rgb.escreve(1, 0, 0xFFABCDEF);
    compoeImagemPagina(rgb, paleta, imagem);
    EXPECT_EQ(imagem[1], 0xABCDEFu);
}

}  // namespace
}  // namespace tabulix
