// The record of one compiled source.
#include "compiler/DadosUnidade.h"

#include "compiler/Conversoes.h"

namespace tabulix {

namespace {

// The text after the last '\' or '/' without its last 4 characters (the
// ".pas"); a path without any separator is taken whole.
std::string nomeBase(const std::string& caminho) {
    size_t barra = caminho.find_last_of("\\/");
    if (barra == std::string::npos) return caminho;
    std::string arquivo = caminho.substr(barra + 1);
    return arquivo.substr(0, arquivo.size() < 4 ? 0 : arquivo.size() - 4);
}

}  // namespace

DadosUnidade::DadosUnidade(std::string caminhoFonte, int32_t inicio, bool ehPrincipal,
                           std::vector<std::string> usadas)
    : caminho(std::move(caminhoFonte)),
      nome(paraMaiusculas(nomeBase(caminho))),
      unidadesUsadas(std::move(usadas)),
      enderecoInicial(inicio),
      principal(ehPrincipal) {}

}  // namespace tabulix
