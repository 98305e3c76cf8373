// Support for the machine's tests: runs hand-assembled code (through the test
// assembler and the one instruction table) without the compiler, and reads
// the result back from the machine's memory.
#pragma once

#include "apoio/MontadorTeste.h"
#include "comum/PaginasCodigo.h"
#include "vm/EstadoExecucao.h"
#include "vm/Interpretador.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tabulix::teste {

// Resets the process-wide run state that one test could leave to the next.
// A pending interrupt request is left alone: starting a run must drop it.
inline void limpaEstadoExecucao() {
    execucao.estadoExecucao.store(false);
    execucao.erroExecucao.store(false);
    execucao.mensagemErroExecucao.clear();
    execucao.modoGrafico.store(false);
    execucao.consoleIDE.store(false);
}

class MaquinaTeste {
public:
    MaquinaTeste() { limpaEstadoExecucao(); }
    ~MaquinaTeste() { limpaEstadoExecucao(); }

    // Assembles the code and builds a machine over it, without running it.
    Interpretador& prepara(std::string_view codigo) {
        maquina = std::make_unique<Interpretador>(montador.montar(codigo), "/tmp/programa.pas");
        maquina->defineSementeAleatoria(12345);
        return *maquina;
    }

    // Assembles and runs the code to its end.
    Interpretador& executa(std::string_view codigo) {
        prepara(codigo).executa();
        return *maquina;
    }

    Interpretador& operator*() { return *maquina; }
    Interpretador* operator->() { return maquina.get(); }

    int32_t endereco(const std::string& rotulo) const { return montador.endereco(rotulo); }

    // Word i of the main program's globals (frame offset 3 + i).
    int32_t global(int32_t i) { return maquina->leMemoria(maquina->getTamanhoCodigo(), 3 + i); }

    // The message of the last run, back in UTF-8.
    static std::string mensagem() { return cp1252ParaUtf8(Interpretador::getMensagemErro()); }

private:
    MontadorTeste montador;
    std::unique_ptr<Interpretador> maquina;
};

// A program with `globais` global words whose body is `corpo`, ending with ENDPROG.
inline std::string programa(int32_t globais, std::string_view corpo) {
    return "PROGRAM " + std::to_string(globais) + " 4000 inicio\ninicio:\n" + std::string(corpo) + "\nENDPROG\n";
}

// A program that stores the one word that `expressao` leaves into global 0.
inline std::string programaExpressao(std::string_view expressao) {
    return programa(1, "VAR 0 3\n" + std::string(expressao) + "\nASSIGN 1");
}

}  // namespace tabulix::teste
