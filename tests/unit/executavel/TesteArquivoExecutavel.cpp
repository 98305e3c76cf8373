// The layout of stand-alone executables: the end of the run-time program's
// ELF image, the code text, and finding the program appended after the image.
#include "executavel/ArquivoExecutavel.h"
#include "executavel/ImagemElf.h"

#include "ElfSintetico.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tabulix {
namespace {

using teste::ElfSintetico;

std::vector<uint8_t> arquivoProprio() {
    std::ifstream entrada("/proc/self/exe", std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> juntar(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct CasoElf {
    const char* nome;
    std::vector<uint8_t> arquivo;
    std::optional<size_t> tamanho;
};

class Elf : public testing::TestWithParam<CasoElf> {};

TEST_P(Elf, TamanhoDaImagem) {
    const CasoElf& caso = GetParam();
    EXPECT_EQ(tamanhoImagemElf(caso.arquivo), caso.tamanho);
    // Bytes appended after the image, separator runs included, change nothing.
    if (caso.tamanho) {
        EXPECT_EQ(tamanhoImagemElf(juntar(caso.arquivo, std::vector<uint8_t>(40, 0x1A))), caso.tamanho);
    }
}

std::vector<uint8_t> cortado(std::vector<uint8_t> bytes, size_t tamanho) {
    bytes.resize(tamanho);
    return bytes;
}

std::vector<uint8_t> comByte(std::vector<uint8_t> bytes, size_t posicao, uint8_t valor) {
    bytes[posicao] = valor;
    return bytes;
}

const std::vector<uint8_t> COM_SEGMENTO = ElfSintetico(64).segmento(200, 100).bytes(300);

INSTANTIATE_TEST_SUITE_P(
    ImagemElf, Elf,
    testing::Values(
        CasoElf{"soCabecalho64", ElfSintetico(64).bytes(64), 64},
        CasoElf{"soCabecalho32", ElfSintetico(32).bytes(52), 52},
        CasoElf{"segmento", COM_SEGMENTO, 300},
        CasoElf{"secoesBigEndian", ElfSintetico(32, true).secao(1, 120, 30).secao(1, 300, 50).tabelaSecoes(400).bytes(480),
                480},
        CasoElf{"secaoDepoisDaTabela", ElfSintetico(64).tabelaSecoes(100).secao(1, 500, 20).bytes(520), 520},
        // .bss takes no file bytes, whatever its size says.
        CasoElf{"secaoSemBytesNoArquivo", ElfSintetico(64).secao(1, 100, 10).secao(8, 110, 100000).tabelaSecoes(120).bytes(248),
                248},
        CasoElf{"segmentoAlemDoArquivo", ElfSintetico(64).segmento(200, 500).bytes(300), std::nullopt},
        CasoElf{"tabelaSecoesAlemDoArquivo", ElfSintetico(64).secao(1, 64, 4).tabelaSecoes(100).bytes(150), std::nullopt},
        CasoElf{"vazio", {}, std::nullopt},
        CasoElf{"cabecalhoCortado", cortado(COM_SEGMENTO, 40), std::nullopt},
        CasoElf{"tabelaProgramaCortada", cortado(COM_SEGMENTO, 100), std::nullopt},
        CasoElf{"segmentoCortado", cortado(COM_SEGMENTO, 250), std::nullopt},
        CasoElf{"semAssinatura", comByte(COM_SEGMENTO, 1, 'X'), std::nullopt},
        CasoElf{"classeDesconhecida", comByte(COM_SEGMENTO, 4, 3), std::nullopt},
        CasoElf{"ordemDesconhecida", comByte(COM_SEGMENTO, 5, 0), std::nullopt},
        // An entry size too small to hold a program header's fields.
        CasoElf{"entradaProgramaPequena", comByte(COM_SEGMENTO, 0x36, 8), std::nullopt}),
    [](const testing::TestParamInfo<CasoElf>& info) { return std::string(info.param.nome); });

// The linker puts the section header table last: a real image ends where its file does.
TEST(ImagemElf, ExecutavelRealTerminaNoFimDoArquivo) {
    const std::vector<uint8_t> proprio = arquivoProprio();
    ASSERT_FALSE(proprio.empty());
    EXPECT_EQ(tamanhoImagemElf(proprio), proprio.size());
}

TEST(TextoCodigo, QuantidadeSeguinteEPalavras) {
    const std::vector<int32_t> codigo = {7, -1, INT32_MIN, INT32_MAX, 0};
    EXPECT_EQ(textoCodigo(codigo), "5 6 7 -1 -2147483648 2147483647 0 ");
    EXPECT_EQ(textoCodigo({}), "0 1 ");
}

struct CasoTexto {
    const char* texto;
    bool valido;
    std::vector<int32_t> codigo;
};

class LeituraTextoCodigo : public testing::TestWithParam<CasoTexto> {};

TEST_P(LeituraTextoCodigo, ListaDePalavras) {
    std::vector<int32_t> codigo;
    EXPECT_EQ(lerTextoCodigo(GetParam().texto, codigo), GetParam().valido) << GetParam().texto;
    if (GetParam().valido) {
        EXPECT_EQ(codigo, GetParam().codigo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TextoCodigo, LeituraTextoCodigo,
    testing::Values(CasoTexto{"3 4 10 -20 2147483647 ", true, {10, -20, INT32_MAX}},
                    CasoTexto{"0 1 ", true, {}},
                    CasoTexto{"", false, {}},
                    CasoTexto{"3 4 10 -20 ", false, {}},          // fewer words than the count
                    CasoTexto{"1 2 10 11 ", false, {}},           // more
                    CasoTexto{"1 2 x ", false, {}},
                    CasoTexto{"1 2 10", false, {}},               // no blank after the last word
                    CasoTexto{"1 2 2147483648 ", false, {}},      // past 32 bits
                    CasoTexto{"-1 0 ", false, {}},
                    CasoTexto{"99999999999 1 ", false, {}}));

const std::vector<int32_t> CODIGO = {12, 0, -5, 1 << 20, INT32_MIN, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};

std::vector<uint8_t> anexoDeTexto(std::string_view texto) {
    std::vector<uint8_t> anexo(TAMANHO_SEPARADOR_PROGRAMA, BYTE_SEPARADOR_PROGRAMA);
    const std::vector<uint8_t> conteiner = conteiner::codificar({reinterpret_cast<const uint8_t*>(texto.data()), texto.size()});
    anexo.insert(anexo.end(), conteiner.begin(), conteiner.end());
    anexo.push_back(BYTE_FINAL_PROGRAMA);
    return anexo;
}

TEST(ProgramaAnexado, SeparadorContainerEByteFinal) {
    const std::vector<uint8_t> anexo = programaAnexado(CODIGO);
    EXPECT_EQ(anexo, anexoDeTexto(textoCodigo(CODIGO)));
    EXPECT_EQ(std::vector<uint8_t>(anexo.begin(), anexo.begin() + 4), (std::vector<uint8_t>{0x1A, 0x1A, 0x1A, 7}));
    EXPECT_EQ(anexo.back(), 0xFF);
}

struct CasoExtracao {
    const char* nome;
    std::vector<uint8_t> arquivo;
    SituacaoPrograma situacao;
    conteiner::ResultadoDecodificacao decodificacao = conteiner::ResultadoDecodificacao::Sucesso;
};

class Extracao : public testing::TestWithParam<CasoExtracao> {};

TEST_P(Extracao, EncontraOProgramaDepoisDaImagem) {
    const CasoExtracao& caso = GetParam();
    const ProgramaEncontrado encontrado = extrairPrograma(caso.arquivo);
    EXPECT_EQ(encontrado.situacao, caso.situacao);
    EXPECT_EQ(encontrado.decodificacao, caso.decodificacao);
    if (caso.situacao == SituacaoPrograma::Encontrado) {
        EXPECT_EQ(encontrado.codigo, CODIGO);
    }
}

// An image whose own bytes hold a separator run, inside a segment.
std::vector<uint8_t> imagemComSeparador() {
    std::vector<uint8_t> imagem = ElfSintetico(64).segmento(120, 80).bytes(200);
    for (size_t i = 150; i < 160; ++i) imagem[i] = BYTE_SEPARADOR_PROGRAMA;
    return imagem;
}

const std::vector<uint8_t> IMAGEM = ElfSintetico(64).segmento(0, 130).bytes(130);

INSTANTIATE_TEST_SUITE_P(
    ArquivoExecutavel, Extracao,
    testing::Values(
        CasoExtracao{"logoAposAImagem", juntar(IMAGEM, programaAnexado(CODIGO)), SituacaoPrograma::Encontrado},
        CasoExtracao{"separadorDentroDaImagem", juntar(imagemComSeparador(), programaAnexado(CODIGO)),
                     SituacaoPrograma::Encontrado},
        CasoExtracao{"semPrograma", IMAGEM, SituacaoPrograma::SemPrograma},
        CasoExtracao{"soOSeparador", juntar(IMAGEM, {0x1A, 0x1A, 0x1A}), SituacaoPrograma::SemPrograma},
        CasoExtracao{"naoEhElf", juntar({'#', '!', '/', 'b', 'i', 'n'}, programaAnexado(CODIGO)),
                     SituacaoPrograma::ImagemInvalida},
        CasoExtracao{"conteinerEstranho", juntar(IMAGEM, {0x1A, 0x1A, 0x1A, 2, 0xC3, 0, 0, 0, 0xFF}),
                     SituacaoPrograma::ConteinerInvalido, conteiner::ResultadoDecodificacao::NaoEhConteiner},
        CasoExtracao{"conteinerCortado", cortado(juntar(IMAGEM, programaAnexado(CODIGO)), 130 + 3 + 5),
                     SituacaoPrograma::ConteinerInvalido, conteiner::ResultadoDecodificacao::FluxoInterrompido},
        CasoExtracao{"textoQueNaoECodigo", juntar(IMAGEM, anexoDeTexto("3 4 1 2 ")), SituacaoPrograma::CodigoInvalido}),
    [](const testing::TestParamInfo<CasoExtracao>& info) { return std::string(info.param.nome); });

TEST(ArquivoExecutavel, ProgramaAposUmaImagemReal) {
    const ProgramaEncontrado encontrado = extrairPrograma(juntar(arquivoProprio(), programaAnexado(CODIGO)));
    EXPECT_EQ(encontrado.situacao, SituacaoPrograma::Encontrado);
    EXPECT_EQ(encontrado.codigo, CODIGO);
}

}  // namespace
}  // namespace tabulix
