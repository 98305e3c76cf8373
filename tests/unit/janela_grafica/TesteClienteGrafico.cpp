// The client's key reads, start failures and the server's end, against a
// server that runs the real packets and keyboard rules without a window:
// the test types into it through a pipe.
#include "janela_grafica/ClienteGrafico.h"
#include "janela_grafica/ServidorGrafico.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <atomic>
#include <future>
#include <thread>
#include <string>
#include <vector>

namespace tabulix {
namespace {

struct Evento {
    enum Tipo : int32_t { PRESSIONA, CARACTERE, FECHA, TERMINA } tipo;
    int32_t valor = 0;
};

// The pipe through which the test types into the server without a window.
int roteiro[2] = {-1, -1};

int servidorSemTela(uint32_t parametro, int socket) {
    ServidorGrafico servidor(socket);
    if (!servidor.prepara(parametro) || !servidor.anunciaInicio()) return 1;
    for (;;) {
        pollfd p[2] = {{socket, POLLIN, 0}, {roteiro[0], POLLIN, 0}};
        poll(p, 2, -1);
        bool repintar = false;
        if (servidor.atende(repintar) == ServidorGrafico::Atendimento::Fim) return 0;
        if ((p[1].revents & POLLIN) == 0) continue;
        Evento e;
        if (read(roteiro[0], &e, sizeof e) != sizeof e) return 1;
        switch (e.tipo) {
            case Evento::PRESSIONA: servidor.maquina().teclaPressionada(e.valor); break;
            case Evento::CARACTERE: servidor.maquina().caractere(e.valor); break;
            case Evento::FECHA: servidor.maquina().pedidoFechamento(); break;
            case Evento::TERMINA: return 0;
        }
    }
}

int servidorQueNaoInicia(uint32_t, int socket) {
    close(socket);
    return 1;
}

class ClienteSemTela : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(pipe(roteiro), 0);
        cliente.defineEntradaServidor(servidorSemTela);
        ASSERT_TRUE(cliente.startGraphicsServer(64, 48, OPCAO_SEM_DEPURACAO));
    }
    void TearDown() override {
        cliente.closeGraphics();
        close(roteiro[0]);
        close(roteiro[1]);
    }
    void digita(std::vector<Evento> eventos) {
        for (const Evento& e : eventos) ASSERT_EQ(write(roteiro[1], &e, sizeof e), static_cast<ssize_t>(sizeof e));
    }

    ClienteGrafico cliente;
};

// One read of the program: what was typed before it, what it answers, and
// whether a key still waits after it (keyPressed).
struct Leitura {
    std::vector<Evento> antes;
    int32_t resultado;
    bool teclaDepois;
};

struct CasoLeitura {
    std::string nome;
    std::vector<Leitura> leituras;
};

class LeituraTeclas : public ClienteSemTela, public testing::WithParamInterface<CasoLeitura> {};

TEST_P(LeituraTeclas, RespondeComoOReadKeyDoConsole) {
    int n = 0;
    for (const Leitura& l : GetParam().leituras) {
        digita(l.antes);
        EXPECT_EQ(cliente.clientReadKey(), l.resultado) << "leitura " << n;
        EXPECT_EQ(haTecla(*cliente.memoria().teclas), l.teclaDepois) << "leitura " << n;
        ++n;
    }
}

using E = Evento;
INSTANTIATE_TEST_SUITE_P(
    Sequencias, LeituraTeclas,
    testing::Values(
        CasoLeitura{"SetaEsquerdaDaZeroEDepoisOCodigo", {{{{E::PRESSIONA, 37}}, 0, true}, {{}, 75, false}}},
        CasoLeitura{"PageUpDaZeroEDepois33", {{{{E::PRESSIONA, 33}}, 0, true}, {{}, 33, false}}},
        CasoLeitura{"F1DaZeroEDepois59", {{{{E::PRESSIONA, 112}}, 0, true}, {{}, 59, false}}},
        CasoLeitura{"Letra", {{{{E::PRESSIONA, 65}, {E::CARACTERE, 97}}, 97, false}}},
        CasoLeitura{"CaractereDepoisDeSetaSoDepoisDeTeclaComum",
                    {{{{E::PRESSIONA, 40}, {E::CARACTERE, 50}}, 0, true},
                     {{}, 80, false},
                     {{{E::PRESSIONA, 66}, {E::CARACTERE, 98}}, 98, false}}},
        CasoLeitura{"FecharAJanelaDaInterrupcao", {{{{E::FECHA}}, 3, false}}},
        CasoLeitura{"CtrlCDaInterrupcao", {{{{E::PRESSIONA, 67}, {E::CARACTERE, 3}}, 3, false}}}),
    [](const testing::TestParamInfo<CasoLeitura>& i) { return i.param.nome; });

// Keys typed while the program does not read (busy, or in a delay) all
// wait in the queue and come in the order typed.
TEST_F(ClienteSemTela, TeclasDigitadasAntesDaLeituraVemTodasEmOrdem) {
    digita({{E::PRESSIONA, 65}, {E::CARACTERE, 97}, {E::PRESSIONA, 37}, {E::PRESSIONA, 39}, {E::CARACTERE, 54},
            {E::PRESSIONA, 66}, {E::CARACTERE, 98}});
    const FilaTeclas& fila = *cliente.memoria().teclas;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::atomic_ref<uint32_t>(const_cast<uint32_t&>(fila.fim)).load() != 4 && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::vector<int32_t> leituras;
    while (haTecla(fila)) leituras.push_back(cliente.clientReadKey());
    EXPECT_EQ(leituras, (std::vector<int32_t>{97, 0, 75, 0, 77, 98}));
}

TEST_F(ClienteSemTela, FimDoServidorSoltaALeituraEPedeInterrupcao) {
    auto leitura = std::async(std::launch::async, [&] { return cliente.clientReadKey(); });
    digita({{E::TERMINA}});
    ASSERT_EQ(leitura.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(leitura.get(), 3);
    EXPECT_TRUE(cliente.servidorTerminou());
    EXPECT_EQ(cliente.memoria().estado->keyChar, 3);
}

TEST_F(ClienteSemTela, FecharDeOutraThreadSoltaALeitura) {
    auto leitura = std::async(std::launch::async, [&] { return cliente.clientReadKey(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    cliente.closeGraphics();
    ASSERT_EQ(leitura.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(leitura.get(), 3);
    EXPECT_FALSE(cliente.servidorTerminou());
}

TEST_F(ClienteSemTela, NovoInicioDaMemoriaNovaComPaletaPadrao) {
    MemoriaGrafica m = cliente.memoria();
    ASSERT_EQ(m.paginas[0].size(), bytesPagina(64, 48));
    gravaCorPaleta(m.paleta, 3, 0x010203);
    m.estado->visualPage = 1;
    ASSERT_TRUE(cliente.startGraphicsServer(32, 16, OPCAO_SEM_DEPURACAO));
    m = cliente.memoria();
    EXPECT_EQ(m.paginas[1].size(), bytesPagina(32, 16));
    EXPECT_EQ(corDaPaleta(m.paleta, 3), PALETA_PADRAO[3]);
    EXPECT_EQ(m.estado->visualPage, 0);
    EXPECT_EQ(m.estado->keyState, -1);
    EXPECT_FALSE(haTecla(*m.teclas));
}

// A server that cannot start: in a thread, or as a second process without a
// display. The start answers false at once, never waits for it.
TEST(InicioServidorGrafico, ServidorQueNaoIniciaFalhaLogo) {
    ClienteGrafico cliente;
    cliente.defineEntradaServidor(servidorQueNaoInicia);
    // Each start must answer before the wait for a server that does start
    // would give up: the failure is seen, not waited out.
    auto inicio = std::chrono::steady_clock::now();
    EXPECT_FALSE(cliente.startGraphicsServer(64, 48, OPCAO_SEM_DEPURACAO));
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, TEMPO_INICIO_SERVIDOR);

    const char* tela = std::getenv("DISPLAY");
    const std::string telaAntes = tela != nullptr ? tela : "";
    unsetenv("DISPLAY");
    inicio = std::chrono::steady_clock::now();
    EXPECT_FALSE(cliente.startGraphicsServer(64, 48, 0));
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, TEMPO_INICIO_SERVIDOR);
    EXPECT_EQ(cliente.pidServidor(), 0);
    if (tela != nullptr) setenv("DISPLAY", telaAntes.c_str(), 1);
}

}  // namespace
}  // namespace tabulix
