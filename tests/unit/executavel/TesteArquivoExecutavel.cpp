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

// Reads the test binary's own bytes through /proc/self/exe; if the file cannot be read the vector
// is empty, which the callers check.
std::vector<uint8_t> arquivoProprio() {
    std::ifstream entrada("/proc/self/exe", std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// Returns a followed by b; a is taken by value, so the caller's vector is left as it was.
std::vector<uint8_t> juntar(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct CasoElf {
    const char* nome;
    std::vector<uint8_t> arquivo;
    // The size that tamanhoImagemElf should report, or nullopt when it must reject the file.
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
    // Cuts the bytes to this length, or pads them with zeros if the length is greater.
    bytes.resize(tamanho);
    return bytes;
}

std::vector<uint8_t> comByte(std::vector<uint8_t> bytes, size_t posicao, uint8_t valor) {
    // Replaces one byte; the position must be inside the vector.
    bytes[posicao] = valor;
    return bytes;
}

// A 64-byte header, a program header at 64..120 and a segment at 200..300, so the image ends at
// 300, the end of the file.
const std::vector<uint8_t> COM_SEGMENTO = ElfSintetico(64).segmento(200, 100).bytes(300);

// Expected sizes traced: the big-endian table at 400 holds two 40-byte entries and ends at 480; in
// secaoDepoisDaTabela the table ends at 164 but the section ends at 520. A segment at 200+500 and
// a table at 100+64 pass the file's end. Cuts at 40, 100 and 250 fall inside the header, the
// program header and the segment. Bytes 1, 4 and 5 hold the signature, the class and the byte
// order; 0x36 holds the program header entry size.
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
    // The text is the word count, then that count plus one (5 6, and 0 1 below), then each word
    // followed by a blank, then the record, which is "0 0 " for no runs and no files.
    const std::vector<int32_t> codigo = {7, -1, INT32_MIN, INT32_MAX, 0};
    // An empty record after the words: no line run, no file.
    EXPECT_EQ(textoCodigo(codigo, {}), "5 6 7 -1 -2147483648 2147483647 0 0 0 ");
    EXPECT_EQ(textoCodigo({}, {}), "0 1 0 0 ");
}

// Marks each (start address, line) run in the order given.
LinhasCodigo linhas(std::initializer_list<TrechoLinha> trechos) {
    LinhasCodigo resultado;
    for (const TrechoLinha& trecho : trechos) resultado.marcar(trecho.inicio, trecho.linha);
    return resultado;
}

// The record after the words: the runs (address, line), then each file's
// start, whether it is the program, and its path's bytes.
TEST(TextoCodigo, RegistroDasFontesDepoisDasPalavras) {
    const std::vector<int32_t> codigo = {1, 2, 3, 4, 5};
    const FontesPrograma fontes{linhas({{0, 3}, {4, 12}}), {{0, false, "/u/a.pas"}, {4, true, "p"}}};
    EXPECT_EQ(textoCodigo(codigo, fontes), "5 6 1 2 3 4 5 2 0 3 4 12 2 0 0 8 47 117 47 97 46 112 97 115 4 1 1 112 ");
}

struct CasoTexto {
    const char* nome;
    const char* texto;
    SituacaoPrograma situacao;
    std::vector<int32_t> codigo = {};
    std::vector<TrechoLinha> linhas = {};
    // The words, runs and files are checked only when the expected situation is Encontrado.
    std::vector<ArquivoCodigo> arquivos = {};
};

class LeituraTextoCodigo : public testing::TestWithParam<CasoTexto> {};

TEST_P(LeituraTextoCodigo, PalavrasERegistro) {
    const CasoTexto& caso = GetParam();
    std::vector<int32_t> codigo;
    FontesPrograma fontes;
    // CodigoInvalido marks a damaged count or word list; FontesInvalidas marks whole words
    // followed by a bad record.
    EXPECT_EQ(lerTextoCodigo(caso.texto, codigo, fontes), caso.situacao) << caso.texto;
    if (caso.situacao != SituacaoPrograma::Encontrado) return;
    EXPECT_EQ(codigo, caso.codigo);
    EXPECT_EQ(fontes.linhas.getTrechos(), caso.linhas);
    EXPECT_EQ(fontes.arquivos, caso.arquivos);
}

constexpr SituacaoPrograma ENCONTRADO = SituacaoPrograma::Encontrado;
constexpr SituacaoPrograma CODIGO_INVALIDO = SituacaoPrograma::CodigoInvalido;
constexpr SituacaoPrograma FONTES_INVALIDAS = SituacaoPrograma::FontesInvalidas;

// Traced: "2 3 10 11 0 1 0 1 1 112" is two words, no runs, and one file at 0 that is the program,
// with the path byte 112. Runs may end exactly at the word count (a run at 2 of 2 words) but not
// beyond it; files may share a start but not go back; the program flag must be 0 or 1 and each
// path byte must be 1..255.
INSTANTIATE_TEST_SUITE_P(
    TextoCodigo, LeituraTextoCodigo,
    testing::Values(
        // The words as the layout of the words alone has them: no record.
        CasoTexto{"semRegistro", "3 4 10 -20 2147483647 ", ENCONTRADO, {10, -20, INT32_MAX}},
        CasoTexto{"semPalavras", "0 1 ", ENCONTRADO},
        CasoTexto{"vazio", "", CODIGO_INVALIDO},
        CasoTexto{"menosPalavras", "3 4 10 -20 ", CODIGO_INVALIDO},
        CasoTexto{"palavraQueNaoENumero", "1 2 x ", CODIGO_INVALIDO},
        CasoTexto{"semBrancoNoFim", "1 2 10", CODIGO_INVALIDO},
        CasoTexto{"alemDe32Bits", "1 2 2147483648 ", CODIGO_INVALIDO},
        CasoTexto{"quantidadeNegativa", "-1 0 ", CODIGO_INVALIDO},
        CasoTexto{"quantidadeEnorme", "99999999999 1 ", CODIGO_INVALIDO},
        // A record after the words.
        CasoTexto{"registroVazio", "2 3 10 11 0 0 ", ENCONTRADO, {10, 11}},
        CasoTexto{"linhasEArquivo", "2 3 10 11 2 0 5 1 6 1 0 1 1 112 ", ENCONTRADO, {10, 11}, {{0, 5}, {1, 6}},
                  {{0, true, "p"}}},
        // A run of no word at the end, as the compiler may leave one.
        CasoTexto{"trechoNoFim", "2 3 10 11 2 0 5 2 6 0 ", ENCONTRADO, {10, 11}, {{0, 5}, {2, 6}}},
        CasoTexto{"arquivosNoMesmoInicio", "2 3 10 11 0 2 0 0 1 117 0 1 1 112 ", ENCONTRADO, {10, 11}, {},
                  {{0, false, "u"}, {0, true, "p"}}},
        CasoTexto{"caminhoEmUtf8", "1 2 10 0 1 0 1 2 195 167 ", ENCONTRADO, {10}, {}, {{0, true, "\xC3\xA7"}}},
        // Damaged or cut short: one word more than the count, a record cut
        // in each of its parts, numbers out of their place.
        CasoTexto{"palavraAMais", "1 2 10 11 ", FONTES_INVALIDAS},
        CasoTexto{"semArquivos", "2 3 10 11 1 0 5 ", FONTES_INVALIDAS},
        CasoTexto{"trechoCortado", "2 3 10 11 1 0 ", FONTES_INVALIDAS},
        CasoTexto{"caminhoCortado", "2 3 10 11 0 1 0 1 3 112 ", FONTES_INVALIDAS},
        CasoTexto{"semBrancoNoRegistro", "2 3 10 11 0 0", FONTES_INVALIDAS},
        CasoTexto{"numeroDepoisDoRegistro", "2 3 10 11 0 0 9 ", FONTES_INVALIDAS},
        CasoTexto{"trechosForaDeOrdem", "2 3 10 11 2 1 5 1 6 0 ", FONTES_INVALIDAS},
        CasoTexto{"trechoAlemDasPalavras", "2 3 10 11 1 3 5 0 ", FONTES_INVALIDAS},
        CasoTexto{"linhaNegativa", "2 3 10 11 1 0 -1 0 ", FONTES_INVALIDAS},
        CasoTexto{"arquivosForaDeOrdem", "2 3 10 11 0 2 1 0 0 0 0 0 ", FONTES_INVALIDAS},
        CasoTexto{"arquivoAlemDasPalavras", "2 3 10 11 0 1 3 1 0 ", FONTES_INVALIDAS},
        CasoTexto{"principalQueNaoELogico", "2 3 10 11 0 1 0 2 1 112 ", FONTES_INVALIDAS},
        CasoTexto{"byteZeroNoCaminho", "2 3 10 11 0 1 0 1 1 0 ", FONTES_INVALIDAS},
        CasoTexto{"byteAlemDe255", "2 3 10 11 0 1 0 1 1 256 ", FONTES_INVALIDAS},
        CasoTexto{"caminhoMaiorQueOTexto", "2 3 10 11 0 1 0 1 99999 112 ", FONTES_INVALIDAS},
        CasoTexto{"quantidadeDeTrechosEnorme", "2 3 10 11 99999999999 ", FONTES_INVALIDAS},
        CasoTexto{"quantidadeDeTrechosNegativa", "2 3 10 11 -1 0 ", FONTES_INVALIDAS}),
    [](const testing::TestParamInfo<CasoTexto>& info) { return std::string(info.param.nome); });

// 19 words, so the run at 19 ends exactly at the code's end, which the reader accepts.
const std::vector<int32_t> CODIGO = {12, 0, -5, 1 << 20, INT32_MIN, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
// A unit's code from address 4 to 9, the program's from 10; a path with a
// blank and a byte above 127.
const FontesPrograma FONTES{linhas({{0, 0}, {4, 7}, {6, 8}, {10, 3}, {15, 4}, {19, 5}}),
                            {{4, false, "/home/ana/minhas unidades/\xC3\xBAtil.pas"}, {10, true, "/home/ana/p.pas"}}};

TEST(TextoCodigo, RegistroLidoDeVoltaComoFoiEscrito) {
    // Writing and then reading gives back the same words, runs and files, including the path with
    // a blank and UTF-8 bytes.
    std::vector<int32_t> codigo;
    FontesPrograma fontes;
    ASSERT_EQ(lerTextoCodigo(textoCodigo(CODIGO, FONTES), codigo, fontes), SituacaoPrograma::Encontrado);
    EXPECT_EQ(codigo, CODIGO);
    EXPECT_EQ(fontes.linhas.getTrechos(), FONTES.linhas.getTrechos());
    EXPECT_EQ(fontes.arquivos, FONTES.arquivos);
}

// Builds by hand the layout that programaAnexado should give: the separator run, the container
// built from the text, then the final byte. This lets the tests append texts that are not valid
// code.
std::vector<uint8_t> anexoDeTexto(std::string_view texto) {
    std::vector<uint8_t> anexo(TAMANHO_SEPARADOR_PROGRAMA, BYTE_SEPARADOR_PROGRAMA);
    const std::vector<uint8_t> conteiner = conteiner::codificar({reinterpret_cast<const uint8_t*>(texto.data()), texto.size()});
    anexo.insert(anexo.end(), conteiner.begin(), conteiner.end());
    anexo.push_back(BYTE_FINAL_PROGRAMA);
    return anexo;
}

TEST(ProgramaAnexado, SeparadorContainerEByteFinal) {
    const std::vector<uint8_t> anexo = programaAnexado(CODIGO, FONTES);
    EXPECT_EQ(anexo, anexoDeTexto(textoCodigo(CODIGO, FONTES)));
    // Three 0x1A separator bytes come first, then the container's first byte, which is 7.
    EXPECT_EQ(std::vector<uint8_t>(anexo.begin(), anexo.begin() + 4), (std::vector<uint8_t>{0x1A, 0x1A, 0x1A, 7}));
    EXPECT_EQ(anexo.back(), 0xFF);
}

struct CasoExtracao {
    const char* nome;
    std::vector<uint8_t> arquivo;
    SituacaoPrograma situacao;
    // Checked in every case, so cases that find a program expect Sucesso.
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
        EXPECT_EQ(encontrado.fontes.linhas.getTrechos(), FONTES.linhas.getTrechos());
        EXPECT_EQ(encontrado.fontes.arquivos, FONTES.arquivos);
    }
}

// An image whose own bytes hold a separator run, inside a segment.
std::vector<uint8_t> imagemComSeparador() {
    // A segment at 120..200 with separator bytes at 150..160 inside it; the program must still be
    // found after the image's end, not at that run.
    std::vector<uint8_t> imagem = ElfSintetico(64).segmento(120, 80).bytes(200);
    for (size_t i = 150; i < 160; ++i) imagem[i] = BYTE_SEPARADOR_PROGRAMA;
    return imagem;
}

// The segment covers all 130 bytes, so an appended program starts at 130.
const std::vector<uint8_t> IMAGEM = ElfSintetico(64).segmento(0, 130).bytes(130);

// Traced: the cut at 130 + 3 + 5 keeps only five container bytes, so the stream breaks off;
// separators with nothing after them mean no program; without the ELF signature the image is
// invalid; "3 4 1 2 " counts three words but holds two; "3 1 0 " after whole words starts one run
// and then ends.
INSTANTIATE_TEST_SUITE_P(
    ArquivoExecutavel, Extracao,
    testing::Values(
        CasoExtracao{"logoAposAImagem", juntar(IMAGEM, programaAnexado(CODIGO, FONTES)), SituacaoPrograma::Encontrado},
        CasoExtracao{"separadorDentroDaImagem", juntar(imagemComSeparador(), programaAnexado(CODIGO, FONTES)),
                     SituacaoPrograma::Encontrado},
        CasoExtracao{"semPrograma", IMAGEM, SituacaoPrograma::SemPrograma},
        CasoExtracao{"soOSeparador", juntar(IMAGEM, {0x1A, 0x1A, 0x1A}), SituacaoPrograma::SemPrograma},
        CasoExtracao{"naoEhElf", juntar({'#', '!', '/', 'b', 'i', 'n'}, programaAnexado(CODIGO, FONTES)),
                     SituacaoPrograma::ImagemInvalida},
        CasoExtracao{"conteinerEstranho", juntar(IMAGEM, {0x1A, 0x1A, 0x1A, 2, 0xC3, 0, 0, 0, 0xFF}),
                     SituacaoPrograma::ConteinerInvalido, conteiner::ResultadoDecodificacao::NaoEhConteiner},
        CasoExtracao{"conteinerCortado", cortado(juntar(IMAGEM, programaAnexado(CODIGO, FONTES)), 130 + 3 + 5),
                     SituacaoPrograma::ConteinerInvalido, conteiner::ResultadoDecodificacao::FluxoInterrompido},
        CasoExtracao{"textoQueNaoECodigo", juntar(IMAGEM, anexoDeTexto("3 4 1 2 ")), SituacaoPrograma::CodigoInvalido},
        // The words whole, the record after them cut short.
        CasoExtracao{"registroCortado", juntar(IMAGEM, anexoDeTexto("3 4 1 2 3 1 0 ")),
                     SituacaoPrograma::FontesInvalidas}),
    [](const testing::TestParamInfo<CasoExtracao>& info) { return std::string(info.param.nome); });

TEST(ArquivoExecutavel, ProgramaAposUmaImagemReal) {
    // The program appended after the real test binary is found, so the real image's end is where
    // the search starts.
    const ProgramaEncontrado encontrado = extrairPrograma(juntar(arquivoProprio(), programaAnexado(CODIGO, FONTES)));
    EXPECT_EQ(encontrado.situacao, SituacaoPrograma::Encontrado);
    EXPECT_EQ(encontrado.codigo, CODIGO);
}

}  // namespace
}  // namespace tabulix
