// ComandoIndisponivelCommand: a predefined name that is registered with its
// full description (statement or expression, arguments, by-reference
// positions, formats, unit) but whose own check and instructions this version
// of the compiler does not have yet.
//
// Every use passes the generic call check like the finished command would,
// so wrong counts, by-reference and unit errors are reported as usual, and
// then stops with a clear error naming the command. A finished command class
// takes its place in the registry.
#pragma once

#include "builtins/IdentificadorCommand.h"

namespace tabulix {

// How the name may be used.
enum class UsoComando { Procedimento, Funcao };

class ComandoIndisponivelCommand : public IdentificadorCommand {
public:
    ComandoIndisponivelCommand(std::string nome, std::string unidade, UsoComando uso, int16_t parametros,
                               std::vector<bool> porValor = {}, int16_t formato = 0, int16_t minimo = 0);

    bool ehProcedimento() const override { return uso == UsoComando::Procedimento; }
    bool ehFuncao() const override { return uso == UsoComando::Funcao; }
    int16_t numeroParametros() const override { return parametros; }
    int16_t minimoParametros() const override { return minimo; }
    int16_t formatoParametros() const override { return formato; }
    std::vector<bool> parametrosPorValor() const override { return porValor; }

    void verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                            ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco, ExpressaoVO* resultado,
                            int32_t enderecoInicio) override;

private:
    const UsoComando uso;
    const int16_t parametros;
    const std::vector<bool> porValor;
    const int16_t formato;
    const int16_t minimo;
};

}  // namespace tabulix
