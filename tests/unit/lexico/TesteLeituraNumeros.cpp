// The one rule of a number read from the console or a text file: an
// integer's sign and digits, its 32-bit range and the narrowing to the read's
// kind, and a real past the largest one.
#include "comum/LeituraNumeros.h"
#include "comum/OperandosInstrucoes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tabulix {
namespace {

// The integer of the characters of `texto` that LeituraInteiro takes, and
// how many it took.
std::pair<std::optional<int32_t>, size_t> leInteiro(const std::string& texto) {
    LeituraInteiro leitura;
    size_t tomados = 0;
    while (tomados < texto.size() && leitura.toma(static_cast<unsigned char>(texto[tomados]))) ++tomados;
    return {leitura.valor(), tomados};
}

TEST(LeituraNumeros, InteiroComSinalEAlgarismosEm32Bits) {
    struct Caso {
        const char* texto;
        std::optional<int32_t> valor;
        size_t tomados;  // the first character left is the next read's
    };
    const Caso casos[] = {
        {"0", 0, 1},
        {"+7", 7, 2},
        {"-15 3", -15, 3},
        {"12a", 12, 2},
        {"2147483647", 2147483647, 10},
        {"-2147483648", INT32_MIN, 11},
        {"2147483648", std::nullopt, 10},
        {"-2147483649", std::nullopt, 11},
        {"99999999999999999999999", std::nullopt, 23},
        {"-", std::nullopt, 1},
        {"--5", std::nullopt, 1},
        {"+-5", std::nullopt, 1},
        {"5-", 5, 1},
        {"x1", std::nullopt, 0},
    };
    for (const Caso& caso : casos) {
        const auto [valor, tomados] = leInteiro(caso.texto);
        EXPECT_EQ(valor, caso.valor) << caso.texto;
        EXPECT_EQ(tomados, caso.tomados) << caso.texto;
    }
}

TEST(LeituraNumeros, InteiroGuardadoComoOTipoLido) {
    EXPECT_EQ(inteiroDoTipoLido(300, tipoLeitura::BYTE), 44);
    EXPECT_EQ(inteiroDoTipoLido(-1, tipoLeitura::BYTE), 255);
    EXPECT_EQ(inteiroDoTipoLido(200, tipoLeitura::SHORTINT), -56);
    EXPECT_EQ(inteiroDoTipoLido(-1, tipoLeitura::WORD), 65535);
    EXPECT_EQ(inteiroDoTipoLido(70000, tipoLeitura::INTEIRO), 70000);
}

TEST(LeituraNumeros, RealAlemDoMaiorNaoEhReal) {
    EXPECT_EQ(realLido("1.5"), 1.5);
    EXPECT_EQ(realLido("-2e3"), -2000.0);
    EXPECT_EQ(realLido("1e400"), std::nullopt);
    EXPECT_EQ(realLido("-1e400"), std::nullopt);
    EXPECT_EQ(realLido("1e-400"), 0.0);
}

}  // namespace
}  // namespace tabulix
