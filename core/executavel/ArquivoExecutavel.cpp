// Writes and finds the program appended to a stand-alone executable.
#include "executavel/ArquivoExecutavel.h"

#include "executavel/ImagemElf.h"

#include <algorithm>
#include <charconv>

namespace tabulix {

namespace {

constexpr char SEPARADOR_NUMEROS = ' ';

// The next number of the code text and the blank after it.
bool lerNumero(std::string_view& texto, int64_t& numero) {
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
    if (erro != std::errc() || fim == texto.data() + texto.size() || *fim != SEPARADOR_NUMEROS) return false;
    texto.remove_prefix(static_cast<size_t>(fim - texto.data()) + 1);
    return true;
}

}  // namespace

std::string textoCodigo(std::span<const int32_t> codigo) {
    std::string texto = std::to_string(codigo.size()) + SEPARADOR_NUMEROS;
    texto += std::to_string(codigo.size() + 1) + SEPARADOR_NUMEROS;
    for (const int32_t palavra : codigo) {
        texto += std::to_string(palavra);
        texto += SEPARADOR_NUMEROS;
    }
    return texto;
}

bool lerTextoCodigo(std::string_view texto, std::vector<int32_t>& codigo) {
    codigo.clear();
    int64_t quantidade = 0;
    int64_t seguinte = 0;
    if (!lerNumero(texto, quantidade) || !lerNumero(texto, seguinte)) return false;
    // Each word takes two bytes at least: the count cannot pass what the text holds.
    if (quantidade < 0 || static_cast<uint64_t>(quantidade) > texto.size() / 2) return false;
    codigo.reserve(static_cast<size_t>(quantidade));
    for (int64_t i = 0; i < quantidade; ++i) {
        int64_t palavra = 0;
        if (!lerNumero(texto, palavra) || palavra < INT32_MIN || palavra > INT32_MAX) return false;
        codigo.push_back(static_cast<int32_t>(palavra));
    }
    return texto.empty();
}

std::vector<uint8_t> programaAnexado(std::span<const int32_t> codigo) {
    const std::string texto = textoCodigo(codigo);
    const std::vector<uint8_t> conteiner =
        conteiner::codificar({reinterpret_cast<const uint8_t*>(texto.data()), texto.size()});
    std::vector<uint8_t> anexo(TAMANHO_SEPARADOR_PROGRAMA, BYTE_SEPARADOR_PROGRAMA);
    anexo.insert(anexo.end(), conteiner.begin(), conteiner.end());
    anexo.push_back(BYTE_FINAL_PROGRAMA);
    return anexo;
}

ProgramaEncontrado extrairPrograma(std::span<const uint8_t> arquivo) {
    ProgramaEncontrado encontrado;
    const std::optional<size_t> fimImagem = tamanhoImagemElf(arquivo);
    if (!fimImagem) {
        encontrado.situacao = SituacaoPrograma::ImagemInvalida;
        return encontrado;
    }
    const std::span<const uint8_t> depois = arquivo.subspan(*fimImagem);
    const uint8_t separador[TAMANHO_SEPARADOR_PROGRAMA] = {BYTE_SEPARADOR_PROGRAMA, BYTE_SEPARADOR_PROGRAMA,
                                                           BYTE_SEPARADOR_PROGRAMA};
    const auto inicio = std::search(depois.begin(), depois.end(), std::begin(separador), std::end(separador));
    // The container lies between the separator and the closing byte.
    const size_t posicao = static_cast<size_t>(inicio - depois.begin()) + TAMANHO_SEPARADOR_PROGRAMA;
    if (inicio == depois.end() || depois.size() - posicao < 1) {
        encontrado.situacao = SituacaoPrograma::SemPrograma;
        return encontrado;
    }
    std::vector<uint8_t> texto;
    encontrado.decodificacao = conteiner::decodificar(depois.subspan(posicao, depois.size() - posicao - 1), texto);
    if (encontrado.decodificacao != conteiner::ResultadoDecodificacao::Sucesso) {
        encontrado.situacao = SituacaoPrograma::ConteinerInvalido;
        return encontrado;
    }
    const std::string_view textoLido(reinterpret_cast<const char*>(texto.data()), texto.size());
    encontrado.situacao =
        lerTextoCodigo(textoLido, encontrado.codigo) ? SituacaoPrograma::Encontrado : SituacaoPrograma::CodigoInvalido;
    return encontrado;
}

}  // namespace tabulix
