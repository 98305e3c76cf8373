// The keyboard: readKey's codes for characters, extended and function keys,
// Alt keys; what keyPressed counts; dropping waiting keys; the end of input.
#include "vm/EstadoExecucao.h"
#include "vm/console/Console.h"
#include "vm/console/FrenteMemoria.h"
#include "vm/console/TraducaoTeclas.h"

#include <gtest/gtest.h>

namespace tabulix {
namespace {

using namespace estadoControle;
namespace vk = teclaVirtual;

// Builds a pressed-key event; the fields go in order pressed, virtual code, character, control
// state, and estado defaults to 0, meaning no modifier is held.
EventoTecla tecla(uint16_t codigoVirtual, uint8_t caractere, uint32_t estado = 0) {
    return EventoTecla{true, codigoVirtual, caractere, estado};
}

TEST(TraducaoTeclas, CodigosDasTeclas) {
    // One expected translation: a key that yields a character gives it in caractere with estendido
    // 0, while an extended key gives caractere 0 and its code in estendido.
    struct Caso {
        EventoTecla evento;
        uint8_t caractere;
        uint8_t estendido;
    };
    // Worked from the table: F1 alone gives 59, with Shift 84, with Ctrl 94, with Alt 104, and
    // with Alt and Ctrl held together still 104. Alt with '!' has no Alt code, so the character
    // comes back instead.
    const Caso casos[] = {
        {tecla(vk::ESQUERDA, 0), 0, 75},
        {tecla(vk::ESQUERDA, 0, CTRL_ESQUERDO), 0, 115},
        {tecla(vk::ESQUERDA, 0, SHIFT), 0, 75},
        {tecla(vk::ESQUERDA, 0, ALT_ESQUERDO), 0, 75},
        {tecla(vk::ACIMA, 0, CTRL_DIREITO), 0, 141},
        {tecla(vk::PAGE_UP, 0), 0, 73},
        {tecla(vk::DELETE, 0, CTRL_ESQUERDO), 0, 83},
        {tecla(vk::TECLADO_NUMERICO_0 + 5, 0), 0, 76},
        {tecla(vk::F1, 0), 0, 59},
        {tecla(vk::F1, 0, SHIFT), 0, 84},
        {tecla(vk::F1, 0, CTRL_ESQUERDO), 0, 94},
        {tecla(vk::F1, 0, ALT_ESQUERDO), 0, 104},
        {tecla(vk::F1, 0, ALT_DIREITO | CTRL_ESQUERDO), 0, 104},  // Alt first
        {tecla(vk::F1 + 9, 0), 0, 68},
        {tecla(vk::F12, 0, SHIFT), 0, 136},
        {tecla(vk::F1 + 10, 0, ALT_ESQUERDO), 0, 139},
        {tecla('X', 'x', ALT_ESQUERDO), 0, 45},
        {tecla('X', 'X', ALT_ESQUERDO | SHIFT), 0, 45},
        {tecla('5', '5', ALT_DIREITO), 0, 124},
        {tecla('0', '0', ALT_DIREITO), 0, 129},
        {tecla(0, '=', ALT_DIREITO), 0, 131},
        {tecla(0, '!', ALT_DIREITO), '!', 0},  // no Alt code: the character
        {tecla('A', 'a'), 'a', 0},
        {tecla('A', 1, CTRL_ESQUERDO), 1, 0},
        {tecla(vk::ENTER, 13), 13, 0},
        {tecla(vk::ESCAPE, 27), 27, 0},
        {tecla(vk::BACKSPACE, 8), 8, 0},
        {tecla(vk::TAB, 9), 9, 0},
        {tecla(vk::TAB, 9, SHIFT), 0, 15},
        {tecla(vk::PRINT_SCREEN, 0, CTRL_ESQUERDO), 0, 114},
        {tecla(0, 0x87), 0x87, 0},  // a character of code page 850
    };
    for (const Caso& caso : casos) {
        const auto codigo = traduzirTecla(caso.evento);
        // ASSERT ends the loop at the first event that translates to nothing, reporting its
        // virtual code and character.
        ASSERT_TRUE(codigo) << caso.evento.codigoVirtual << "/" << int{caso.evento.caractere};
        EXPECT_EQ(codigo->caractere, caso.caractere) << caso.evento.codigoVirtual;
        EXPECT_EQ(codigo->estendido, caso.estendido) << caso.evento.codigoVirtual;
    }
}

// Events for which traduzirTecla yields no code: a release, a modifier key on its own, Caps Lock,
// and Print Screen without Ctrl, which with Ctrl gives 114 in the table above.
TEST(TraducaoTeclas, TeclasDescartadas) {
    EventoTecla solta = tecla('A', 'a');
    solta.pressionada = false;
    const EventoTecla descartadas[] = {
        solta,
        tecla(vk::SHIFT, 0, SHIFT),
        tecla(vk::CTRL, 0, CTRL_ESQUERDO),
        tecla(vk::ALT, 0, ALT_ESQUERDO),
        tecla(vk::CAPS_LOCK, 0),
        tecla(vk::PRINT_SCREEN, 0),
    };
    for (const EventoTecla& evento : descartadas) EXPECT_FALSE(traduzirTecla(evento)) << evento.codigoVirtual;
}

class TecladoTeste : public ::testing::Test {
protected:
    // The interrupt request lives in the shared execucao state, so it is cleared after each test
    // to keep one test's request from reaching the next.
    void TearDown() override { execucao.pedidoInterrupcao.store(false); }

    // Declared before console, which takes it in its initializer; members are built in declaration
    // order.
    FrenteMemoria frente;
    Console console{frente};
};

TEST_F(TecladoTeste, KeyPressedContaSoTeclasQueReadKeyEntrega) {
    EXPECT_FALSE(console.keyPressed());
    EventoTecla solta = tecla('A', 'a');
    solta.pressionada = false;
    frente.adicionarTecla(solta);
    frente.adicionarTecla(tecla(vk::SHIFT, 0, SHIFT));
    frente.adicionarTecla(tecla(vk::CAPS_LOCK, 0));
    // Asked three times and still false: events that traduzirTecla drops never count as a waiting
    // key.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(console.keyPressed());
    frente.digitar("q");
    // The typed 'q' sits after the three dropped events, yet keyPressed now answers true.
    EXPECT_TRUE(console.keyPressed());
    EXPECT_TRUE(console.keyPressed());  // nothing is taken
    const auto codigo = console.readKey();
    ASSERT_TRUE(codigo);
    EXPECT_EQ(codigo->caractere, 'q');
    // Once readKey has taken 'q', no key waits.
    EXPECT_FALSE(console.keyPressed());
}

TEST_F(TecladoTeste, ReadKeyPulaOQueNaoEhTecla) {
    frente.adicionarTecla(tecla(vk::SHIFT, 0, SHIFT));
    frente.adicionarTecla(tecla(vk::CAPS_LOCK, 0));
    // F1 + 1 is F2, whose extended code 60 follows F1's 59; the Shift and Caps Lock events before
    // it are passed over.
    frente.teclaEspecial(vk::F1 + 1);
    const auto codigo = console.readKey();
    ASSERT_TRUE(codigo);
    EXPECT_EQ(codigo->caractere, 0);
    EXPECT_EQ(codigo->estendido, 60);
}

TEST_F(TecladoTeste, LimparTecladoDescartaAsTeclasQueEsperam) {
    frente.digitar("abc");
    EXPECT_TRUE(console.keyPressed());
    EXPECT_TRUE(console.keyPressed());
    EXPECT_TRUE(console.keyPressed());
    // Drops the three waiting keys, and the check below shows it raises no interrupt request while
    // doing so.
    console.limparTeclado();
    EXPECT_FALSE(console.keyPressed());
    EXPECT_FALSE(interrupcaoPedida());
}

// The end of the input reads as Enter, so that a closing readln ends the run.
TEST_F(TecladoTeste, FimDoRoteiroEntregaEnterSemInterromper) {
    // No key was ever queued, so readKey reaches the end of input and yields Enter, code 13,
    // rather than an empty result.
    const std::optional<CodigoTecla> tecla = console.readKey();
    ASSERT_TRUE(tecla);
    EXPECT_EQ(tecla->caractere, 13);
    EXPECT_FALSE(interrupcaoPedida());
}

TEST_F(TecladoTeste, PedidoDeInterrupcaoEncerraALeitura) {
    frente.digitar("a");
    // With an interrupt requested, readKey returns no code even though "a" still waits in the
    // queue.
    pedeInterrupcao();
    EXPECT_FALSE(console.readKey());
}

}  // namespace
}  // namespace tabulix
