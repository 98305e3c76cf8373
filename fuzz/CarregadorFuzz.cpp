// Fuzzes the loader of stand-alone executables: the bytes are a code text
// (the code words and the record of their lines and files after them), and
// also a compressed container, which, when it decodes, gives another. A
// text the loader takes must hold a record that it can use as it stands:
// every line run and every file inside the words, in order; written again
// and read back, it gives the same words and record. Anything the
// sanitizers see is a finding too.
#include "AchadoFuzz.h"

#include "executavel/ArquivoExecutavel.h"
#include "executavel/ConteinerCompactado.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tabulix;

void confereRegistro(const std::vector<int32_t>& codigo, const FontesPrograma& fontes) {
    const auto palavras = static_cast<int64_t>(codigo.size());
    int64_t anterior = -1;
    for (const TrechoLinha& trecho : fontes.linhas.getTrechos()) {
        if (trecho.inicio <= anterior || trecho.inicio > palavras || trecho.linha < 0)
            fuzz::falha("trecho de linha fora das palavras", std::to_string(trecho.inicio));
        anterior = trecho.inicio;
    }
    anterior = 0;
    for (const ArquivoCodigo& arquivo : fontes.arquivos) {
        if (arquivo.inicio < anterior || arquivo.inicio > palavras)
            fuzz::falha("arquivo fora das palavras", std::to_string(arquivo.inicio));
        if (arquivo.caminho.find('\0') != std::string::npos) fuzz::falha("caminho com NUL", arquivo.caminho);
        anterior = arquivo.inicio;
    }
    // What a run-time error asks of the record.
    for (int32_t endereco = -1; endereco <= palavras; ++endereco) {
        (void)fontes.linhas.linhaDe(endereco);
        (void)arquivoDoEndereco(fontes.arquivos, endereco);
    }
}

void confereTexto(std::string_view texto) {
    std::vector<int32_t> codigo;
    FontesPrograma fontes;
    if (lerTextoCodigo(texto, codigo, fontes) != SituacaoPrograma::Encontrado) return;
    confereRegistro(codigo, fontes);
    std::vector<int32_t> codigoRelido;
    FontesPrograma relidas;
    const std::string escrito = textoCodigo(codigo, fontes);
    if (lerTextoCodigo(escrito, codigoRelido, relidas) != SituacaoPrograma::Encontrado || codigoRelido != codigo ||
        relidas.linhas.getTrechos() != fontes.linhas.getTrechos() || relidas.arquivos != fontes.arquivos)
        fuzz::falha("o texto escrito de novo não dá o mesmo programa", escrito);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    confereTexto(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
    std::vector<uint8_t> decodificado;
    if (conteiner::decodificar({dados, tamanho}, decodificado) == conteiner::ResultadoDecodificacao::Sucesso)
        confereTexto(std::string_view(reinterpret_cast<const char*>(decodificado.data()), decodificado.size()));
    return 0;
}
