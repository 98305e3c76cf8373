// The record of one compiled source (the main program or unit, or a used
// unit): its path, its upper-cased base name, the uses names it lists, the
// address where its code starts, and whether it is the main source. The
// run-time error report and the step-by-step run use it to find the file an
// instruction belongs to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabulix {

class DadosUnidade {
public:
    // An empty record: empty texts and list, address 0, not the main source.
    DadosUnidade() = default;
    DadosUnidade(std::string caminho, int32_t enderecoInicial, bool principal, std::vector<std::string> unidadesUsadas);

    std::string getCaminho() const { return caminho; }
    std::string getNome() const { return nome; }
    std::vector<std::string> getUnidadesUsadas() const { return unidadesUsadas; }
    int32_t getEnderecoInicial() const { return enderecoInicial; }
    bool ehPrincipal() const { return principal; }

private:
    std::string caminho;
    std::string nome;  // base name of `caminho` without extension, upper case
    std::vector<std::string> unidadesUsadas;
    int32_t enderecoInicial = 0;
    bool principal = false;
};

}  // namespace tabulix
