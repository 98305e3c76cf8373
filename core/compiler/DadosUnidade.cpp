// The record of one compiled source.
#include "compiler/DadosUnidade.h"

#include "compiler/CaminhosArquivos.h"
#include "comum/Conversoes.h"

namespace tabulix {

// Builds `nome` from `caminho` after the path has been moved in, which relies on `caminho` being
// declared before `nome`; for example, a path ending in "lista.pas" gives "LISTA".
DadosUnidade::DadosUnidade(std::string caminhoFonte, int32_t inicio, bool ehPrincipal,
                           std::vector<std::string> usadas)
    : caminho(std::move(caminhoFonte)),
      nome(paraMaiusculas(nomeSemExtensao(caminho))),
      unidadesUsadas(std::move(usadas)),
      enderecoInicial(inicio),
      principal(ehPrincipal) {}

}  // namespace tabulix
