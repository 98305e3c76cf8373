// Checks shared by the tests of the machine's value instructions (reals,
// strings, sets and dynamic memory).
#pragma once

#include "MaquinaTeste.h"

#include <string>

namespace tabulix::teste {

// Runs code that leaves one word, stores it into global 0 and checks it; the
// stack must be left empty.
inline void esperaPalavra(const std::string& codigo, int32_t esperado) {
    MaquinaTeste maquina;
    maquina.executa(programaExpressao(codigo));
    EXPECT_FALSE(Interpretador::getErro()) << codigo << ": " << MaquinaTeste::mensagem();
    EXPECT_EQ(maquina.global(0), esperado) << codigo;
    EXPECT_EQ(maquina->getSp(), maquina->getTamanhoCodigo() + 4) << codigo << ": the stack is left empty";
}

// The run stopped with the framed message at the instruction labelled "falha".
inline void esperaErroEmFalha(MaquinaTeste& maquina, int32_t linha, const std::string& texto,
                              const std::string& contexto) {
    ASSERT_TRUE(Interpretador::getErro()) << contexto;
    EXPECT_EQ(MaquinaTeste::mensagem(), " => Erro de execução na linha " + std::to_string(linha) + "...\n" + texto)
        << contexto;
    EXPECT_EQ(maquina->getPc(), maquina.endereco("falha")) << contexto;
}

}  // namespace tabulix::teste
