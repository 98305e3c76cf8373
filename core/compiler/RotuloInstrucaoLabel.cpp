// The labels of a block.
#include "compiler/RotuloInstrucaoLabel.h"

namespace tabulix {

RotuloInstrucaoLabel* RotulosBloco::buscar(const std::string& nome) {
    auto posicao = indicePorNome.find(nome);
    // The pointer points into the vector, so a later adicionar may move the label it names.
    return posicao == indicePorNome.end() ? nullptr : &rotulos[posicao->second];
}

RotuloInstrucaoLabel& RotulosBloco::adicionar(const std::string& nome) {
    // The current size is the new label's position once appended.
    indicePorNome[nome] = rotulos.size();
    return rotulos.emplace_back(nome);
}

}  // namespace tabulix
