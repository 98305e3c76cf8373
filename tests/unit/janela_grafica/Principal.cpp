// The tests' entry. A window test starts its server as a second process of
// this executable, which must become the server before GoogleTest starts.
#include "janela_grafica/ServidorX11.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    tabulix::executaServidorGraficoSeSolicitado(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
