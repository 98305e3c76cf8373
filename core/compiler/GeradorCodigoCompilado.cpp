// The code buffer and its unit records.
#include "compiler/GeradorCodigoCompilado.h"

#include <algorithm>
#include <stdexcept>

namespace tabulix {

namespace {

// [inicio, fim) cut to the addresses 0 .. tamanho - 1.
std::pair<size_t, size_t> dentroDoCodigo(int32_t inicio, int32_t fim, size_t tamanho) {
    int64_t de = std::clamp<int64_t>(inicio, 0, static_cast<int64_t>(tamanho));
    int64_t ate = std::clamp<int64_t>(fim, de, static_cast<int64_t>(tamanho));
    return {static_cast<size_t>(de), static_cast<size_t>(ate)};
}

}  // namespace

void GeradorCodigoCompilado::limpar() {
    palavras.clear();
    unidades.clear();
    inicioUltimaInstrucao = 0;
}

void GeradorCodigoCompilado::emitir(int32_t codigo) {
    inicioUltimaInstrucao = getEnderecoAtual();
    palavras.push_back(codigo);
}

void GeradorCodigoCompilado::emitirComOperando(int32_t codigo, int32_t operando) {
    emitir(codigo);
    palavras.push_back(operando);
}

void GeradorCodigoCompilado::emitirComDoisOperandos(int32_t codigo, int32_t operando1, int32_t operando2) {
    emitirComOperando(codigo, operando1);
    palavras.push_back(operando2);
}

void GeradorCodigoCompilado::emitirComTresOperandos(int32_t codigo, int32_t operando1, int32_t operando2,
                                                    int32_t operando3) {
    emitirComDoisOperandos(codigo, operando1, operando2);
    palavras.push_back(operando3);
}

void GeradorCodigoCompilado::emitirCodigo(std::span<const int32_t> trecho) {
    palavras.insert(palavras.end(), trecho.begin(), trecho.end());
}

void GeradorCodigoCompilado::alterarPalavra(int32_t endereco, int32_t valor) {
    if (endereco < 0 || endereco >= getEnderecoAtual())
        throw std::out_of_range("alterarPalavra: endereço fora do código: " + std::to_string(endereco));
    palavras[static_cast<size_t>(endereco)] = valor;
}

int32_t GeradorCodigoCompilado::getPalavra(int32_t endereco) const {
    if (endereco < 0 || endereco >= getEnderecoAtual())
        throw std::out_of_range("getPalavra: endereço fora do código: " + std::to_string(endereco));
    return palavras[static_cast<size_t>(endereco)];
}

void GeradorCodigoCompilado::reemitirTrecho(int32_t inicio, int32_t fim) {
    // Only words that were there before the copy began: the copy never reads itself.
    auto [de, ate] = dentroDoCodigo(inicio, fim, palavras.size());
    for (size_t endereco = de; endereco < ate; ++endereco) emitir(palavras[endereco]);
}

void GeradorCodigoCompilado::descartarUltimaInstrucao() {
    // The mark may lie beyond the end after a cut: then there is nothing to drop.
    while (getEnderecoAtual() > inicioUltimaInstrucao) palavras.pop_back();
}

void GeradorCodigoCompilado::truncar(int32_t n) {
    if (n < getEnderecoAtual()) palavras.resize(static_cast<size_t>(std::max(n, 0)));
}

void GeradorCodigoCompilado::adicionarUnidade(std::string caminho, bool principal,
                                              std::vector<std::string> unidadesUsadas) {
    unidades.emplace_back(std::move(caminho), getEnderecoAtual(), principal, std::move(unidadesUsadas));
}

DadosUnidade GeradorCodigoCompilado::getUnidadeDoEndereco(int32_t endereco) const {
    // The record with the greatest start not above the address, the later of
    // equal starts; the first record is always a candidate, so an address
    // before every start still finds one.
    const DadosUnidade* escolhida = nullptr;
    int64_t melhorDistancia = -1;
    for (size_t i = 0; i < unidades.size(); ++i) {
        int64_t distancia = int64_t{endereco} - unidades[i].getEnderecoInicial();
        if (i > 0 && (unidades[i].getEnderecoInicial() > endereco || distancia > melhorDistancia)) continue;
        escolhida = &unidades[i];
        melhorDistancia = distancia;
    }
    return escolhida ? *escolhida : DadosUnidade();
}

std::string GeradorCodigoCompilado::getArquivoDoEndereco(int32_t endereco) const {
    return getUnidadeDoEndereco(endereco).getCaminho();
}

std::vector<int32_t> copiarTrechoCodigo(const std::vector<int32_t>& palavras, int32_t inicio, int32_t fim) {
    auto [de, ate] = dentroDoCodigo(inicio, fim, palavras.size());
    return std::vector<int32_t>(palavras.begin() + static_cast<std::ptrdiff_t>(de),
                                palavras.begin() + static_cast<std::ptrdiff_t>(ate));
}

}  // namespace tabulix
