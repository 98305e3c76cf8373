// Writes and finds the program appended to a stand-alone executable.
#include "executavel/ArquivoExecutavel.h"

#include "executavel/ImagemElf.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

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

// The two walks of the record's fields (camposFontes): one writes each
// number, the other reads it back, held to the bounds that the field gives
// it. A reader stops at the first number that is missing or out of bounds.
class EscritaNumeros {
public:
    static constexpr bool LE = false;
    explicit EscritaNumeros(std::string& texto) : texto(texto) {}
    template <class Inteiro>
    void numero(const Inteiro& valor, int64_t, int64_t) {
        texto += std::to_string(valor);
        texto += SEPARADOR_NUMEROS;
    }
    int64_t maximoElementos() const { return INT64_MAX; }
    bool valido() const { return true; }

private:
    std::string& texto;
};

class LeituraNumeros {
public:
    static constexpr bool LE = true;
    explicit LeituraNumeros(std::string_view texto) : resto(texto) {}
    template <class Inteiro>
    void numero(Inteiro& valor, int64_t minimo, int64_t maximo) {
        int64_t lido = 0;
        if (!bom || !lerNumero(resto, lido) || lido < minimo || lido > maximo) {
            bom = false;
            return;
        }
        valor = static_cast<Inteiro>(lido);
    }
    // Each number takes two bytes at least: a list cannot hold more
    // elements than the text has left.
    int64_t maximoElementos() const { return static_cast<int64_t>(resto.size() / 2); }
    bool valido() const { return bom; }
    bool terminou() const { return resto.empty(); }

private:
    std::string_view resto;
    bool bom = true;
};

// A list: its count, then each element's fields.
template <class Numeros, class Lista, class Campos>
void lista(Numeros& numeros, Lista& elementos, Campos campos) {
    auto quantidade = static_cast<int64_t>(elementos.size());
    numeros.numero(quantidade, 0, numeros.maximoElementos());
    if constexpr (Numeros::LE) elementos.resize(numeros.valido() ? static_cast<size_t>(quantidade) : 0);
    for (auto& elemento : elementos) {
        if (!numeros.valido()) return;
        campos(elemento);
    }
}

// A flag, held as 0 or 1.
template <class Numeros, class Logico>
void logico(Numeros& numeros, Logico& valor) {
    int32_t numero = valor ? 1 : 0;
    numeros.numero(numero, 0, 1);
    if constexpr (Numeros::LE) valor = numero == 1;
}

// A byte of a path, held as 1 to 255 (a path holds no byte 0).
template <class Numeros, class Caractere>
void byte(Numeros& numeros, Caractere& valor) {
    int32_t numero = static_cast<unsigned char>(valor);
    numeros.numero(numero, 1, UINT8_MAX);
    if constexpr (Numeros::LE) valor = static_cast<char>(numero);
}

// The record after the code words, field by field, with the bounds that a
// reader holds each number to (the layout in ArquivoExecutavel.h). Writing
// and reading walk these same fields: the layout is told here alone.
template <class Numeros, class Fontes>
void camposFontes(Numeros& numeros, Fontes& fontes, int64_t palavras) {
    std::vector<TrechoLinha> trechos = fontes.linhas.getTrechos();
    int64_t anterior = -1;
    lista(numeros, trechos, [&](TrechoLinha& trecho) {
        numeros.numero(trecho.inicio, anterior + 1, palavras);
        numeros.numero(trecho.linha, 0, INT32_MAX);
        anterior = trecho.inicio;
    });
    if constexpr (Numeros::LE) {
        if (numeros.valido())
            for (const TrechoLinha& trecho : trechos) fontes.linhas.marcar(trecho.inicio, trecho.linha);
    }
    anterior = 0;
    lista(numeros, fontes.arquivos, [&](auto& arquivo) {
        numeros.numero(arquivo.inicio, anterior, palavras);
        logico(numeros, arquivo.principal);
        lista(numeros, arquivo.caminho, [&](auto& caractere) { byte(numeros, caractere); });
        anterior = arquivo.inicio;
    });
}

}  // namespace

std::string textoCodigo(std::span<const int32_t> codigo, const FontesPrograma& fontes) {
    std::string texto = std::to_string(codigo.size()) + SEPARADOR_NUMEROS;
    texto += std::to_string(codigo.size() + 1) + SEPARADOR_NUMEROS;
    for (const int32_t palavra : codigo) {
        texto += std::to_string(palavra);
        texto += SEPARADOR_NUMEROS;
    }
    EscritaNumeros escrita(texto);
    camposFontes(escrita, fontes, static_cast<int64_t>(codigo.size()));
    return texto;
}

SituacaoPrograma lerTextoCodigo(std::string_view texto, std::vector<int32_t>& codigo, FontesPrograma& fontes) {
    codigo.clear();
    fontes = {};
    int64_t quantidade = 0;
    int64_t seguinte = 0;
    if (!lerNumero(texto, quantidade) || !lerNumero(texto, seguinte)) return SituacaoPrograma::CodigoInvalido;
    // Each word takes two bytes at least: the count cannot pass what the text holds.
    if (quantidade < 0 || static_cast<uint64_t>(quantidade) > texto.size() / 2) return SituacaoPrograma::CodigoInvalido;
    codigo.reserve(static_cast<size_t>(quantidade));
    for (int64_t i = 0; i < quantidade; ++i) {
        int64_t palavra = 0;
        if (!lerNumero(texto, palavra) || palavra < INT32_MIN || palavra > INT32_MAX)
            return SituacaoPrograma::CodigoInvalido;
        codigo.push_back(static_cast<int32_t>(palavra));
    }
    // The words as a loader that follows their count alone reads them.
    if (texto.empty()) return SituacaoPrograma::Encontrado;
    LeituraNumeros leitura(texto);
    camposFontes(leitura, fontes, quantidade);
    if (leitura.valido() && leitura.terminou()) return SituacaoPrograma::Encontrado;
    fontes = {};
    return SituacaoPrograma::FontesInvalidas;
}

std::vector<uint8_t> programaAnexado(std::span<const int32_t> codigo, const FontesPrograma& fontes) {
    const std::string texto = textoCodigo(codigo, fontes);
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
    encontrado.situacao = lerTextoCodigo(textoLido, encontrado.codigo, encontrado.fontes);
    return encontrado;
}

}  // namespace tabulix
