// The code buffer and its unit records.
#include "compiler/GeradorCodigoCompilado.h"

#include "compiler/Tipo.h"

#include <algorithm>
#include <stdexcept>

namespace tabulix {

namespace {

// [inicio, fim) cut to the addresses 0 .. tamanho - 1.
std::pair<int32_t, int32_t> dentroDoCodigo(int32_t inicio, int32_t fim, int32_t tamanho) {
    const int32_t de = std::clamp(inicio, 0, tamanho);
    return {de, std::clamp(fim, de, tamanho)};
}

}  // namespace

void GeradorCodigoCompilado::limpar() {
    palavras.liberar();
    linhas.limpar();
    linhaAtual = 0;
    unidades.clear();
    inicioUltimaInstrucao = 0;
}

void GeradorCodigoCompilado::emitirCodigo(std::span<const int32_t> trecho) {
    // The line is marked once, at the first word's address, and inicioUltimaInstrucao is left
    // alone, so a later descartarUltimaInstrucao cuts these words along with the instruction
    // before them.
    linhas.marcar(getEnderecoAtual(), linhaAtual);
    palavras.acrescentar(trecho);
}

void GeradorCodigoCompilado::emitirCodigo(std::span<const int32_t> trecho, const LinhasCodigo& linhasTrecho,
                                          int32_t origem) {
    const auto tamanho = static_cast<int32_t>(trecho.size());
    // The lines of [origem, origem + tamanho) are placed from the current address on, which must
    // be read before the words are appended, while it is still the first word's address.
    linhas.acrescentar(linhasTrecho, origem, origem + tamanho, getEnderecoAtual());
    palavras.acrescentar(trecho);
}

void GeradorCodigoCompilado::alterarPalavra(int32_t endereco, int32_t valor) {
    // The bound is the word count, so only words already emitted can be read or patched; the next
    // free address is refused too.
    if (endereco < 0 || endereco >= getEnderecoAtual())
        throw std::out_of_range("alterarPalavra: endereço fora do código: " + std::to_string(endereco));
    palavras[endereco] = valor;
}

int32_t GeradorCodigoCompilado::getPalavra(int32_t endereco) const {
    if (endereco < 0 || endereco >= getEnderecoAtual())
        throw std::out_of_range("getPalavra: endereço fora do código: " + std::to_string(endereco));
    return palavras[endereco];
}

void GeradorCodigoCompilado::descartarUltimaInstrucao() {
    // The mark may lie beyond the end after a cut: then there is nothing to drop.
    if (getEnderecoAtual() > inicioUltimaInstrucao) truncar(inicioUltimaInstrucao);
}

void GeradorCodigoCompilado::truncar(int32_t n) {
    // A count at or past the end returns at once, so the code never grows; a negative count
    // empties it.
    if (n >= getEnderecoAtual()) return;
    palavras.cortar(std::max(n, 0));
    linhas.cortar(std::max(n, 0));
}

void GeradorCodigoCompilado::adicionarUnidade(std::string caminho, FontePrincipal principal,
                                              std::vector<std::string> unidadesUsadas) {
    // The start is the current address, so a source is recorded before any of its code is emitted.
    unidades.emplace_back(std::move(caminho), getEnderecoAtual(), principal == FontePrincipal::Sim,
                          std::move(unidadesUsadas));
}

DadosUnidade GeradorCodigoCompilado::getUnidadeDoEndereco(int32_t endereco) const {
    const DadosUnidade* unidade = registroDoEndereco(std::span<const DadosUnidade>(unidades), endereco,
                                                     [](const DadosUnidade& u) { return u.getEnderecoInicial(); });
    // With no records, or none found, a default DadosUnidade comes back, whose path
    // getArquivoDoEndereco then returns.
    return unidade ? *unidade : DadosUnidade();
}

std::string GeradorCodigoCompilado::getArquivoDoEndereco(int32_t endereco) const {
    return getUnidadeDoEndereco(endereco).getCaminho();
}

std::vector<ArquivoCodigo> GeradorCodigoCompilado::getArquivosCodigo() const {
    std::vector<ArquivoCodigo> arquivos;
    arquivos.reserve(unidades.size());
    for (const DadosUnidade& unidade : unidades)
        arquivos.push_back({unidade.getEnderecoInicial(), unidade.ehPrincipal(), unidade.getCaminho()});
    return arquivos;
}

std::vector<int32_t> copiarTrechoCodigo(const PalavrasCodigo& palavras, int32_t inicio, int32_t fim) {
    std::vector<int32_t> copia;
    copiarTrechoCodigo(palavras, inicio, fim, copia);
    return copia;
}

void copiarTrechoCodigo(const PalavrasCodigo& palavras, int32_t inicio, int32_t fim, std::vector<int32_t>& destino) {
    // For example, inicio -3, fim 10 over 6 words copies 0..5; inicio 8, fim 2 gives {6, 6} and
    // copies nothing.
    auto [de, ate] = dentroDoCodigo(inicio, fim, palavras.tamanho());
    palavras.copiarEm(destino, de, ate);
}

bool emitirEstreitamento(GeradorCodigoCompilado& gerador, const Tipo* tipo) {
    // Only these three types get an instruction; longint and the other integer types return false,
    // as a store needs no narrowing for them.
    if (ehTipoByte(tipo)) {
        gerador.emitir(CodigoInstrucao::INTTOBYTE);
    } else if (ehTipoShortInt(tipo)) {
        gerador.emitir(CodigoInstrucao::INTTOSHORTINT);
    } else if (ehTipoWord(tipo)) {
        gerador.emitir(CodigoInstrucao::INTTOWORD);
    } else {
        return false;
    }
    return true;
}

}  // namespace tabulix
