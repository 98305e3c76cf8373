// The compressed container: the exact tokens the encoder chooses, the bytes
// that frame them, round trips, and a decoder that stops cleanly on damaged
// or truncated containers.
#include "executavel/ConteinerCompactado.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tabulix::conteiner {
namespace {

std::vector<uint8_t> bytes(std::string_view texto) { return {texto.begin(), texto.end()}; }

// Tokens written as bit strings, the way the format is described.
std::string literal(char c) { return "0" + std::bitset<8>(static_cast<uint8_t>(c)).to_string(); }
std::string literais(std::string_view texto) {
    std::string bits;
    for (char c : texto) bits += literal(c);
    return bits;
}
std::string copia(unsigned posicao, unsigned comprimento) {
    return "1" + std::bitset<12>(posicao).to_string() + std::bitset<4>(comprimento).to_string();
}

// The whole container expected for a token bit string: the stored name, the
// bits 8 to a byte, the last partial byte padded with zeros, its bit count.
std::vector<uint8_t> conteinerEsperado(const std::string& bits) {
    std::vector<uint8_t> esperado = {7, 'i', 'n', '.', 'p', 'a', 's', 0};
    size_t i = 0;
    for (; i + 8 <= bits.size(); i += 8) esperado.push_back(static_cast<uint8_t>(std::stoul(bits.substr(i, 8), nullptr, 2)));
    const std::string resto = bits.substr(i);
    esperado.push_back(static_cast<uint8_t>(std::stoul((resto + "00000000").substr(0, 8), nullptr, 2)));
    esperado.push_back(static_cast<uint8_t>(resto.size()));
    return esperado;
}

struct CasoCodificacao {
    const char* nome;
    std::string entrada;
    std::string bits;
};

class Codificacao : public testing::TestWithParam<CasoCodificacao> {};

TEST_P(Codificacao, EscolheOsTokensEsperados) {
    const CasoCodificacao& caso = GetParam();
    EXPECT_EQ(codificar(bytes(caso.entrada)), conteinerEsperado(caso.bits));
}

INSTANTIATE_TEST_SUITE_P(
    Conteiner, Codificacao,
    testing::Values(
        // Literals a, b, c; slot 0 for 3 (the window holds abc); slot 0 for 6
        // (never into the look-ahead); the last 12 bytes, read while the
        // look-ahead was being refilled when the input ended, as literals.
        CasoCodificacao{"abcOitoVezes", "abcabcabcabcabcabcabcabc",
                        literais("abc") + copia(0, 3) + copia(0, 6) + literais("abcabcabcabc")},
        CasoCodificacao{"alfabetoSemRepeticao", "abcdefghijklmnopqrstuvwxyz", literais("abcdefghijklmnopqrstuvwxyz")},
        // 8 literals are 72 bits: the last byte holds no bit, and is there.
        CasoCodificacao{"terminaEmByteInteiro", "abcdefgh", literais("abcdefgh")},
        CasoCodificacao{"vazio", "", ""},
        CasoCodificacao{"umByte", "x", literal('x')},
        // Too short to fill the first look-ahead: literals, even when repeated.
        CasoCodificacao{"dezesseteBytesRepetidos", std::string(17, 'z'), literais(std::string(17, 'z'))},
        // 18 bytes fill it: the search runs once; a match stops at 15, one
        // short of the look-ahead. The window holds "zz", so only 2 come.
        CasoCodificacao{"dezoitoBytesRepetidos", std::string(18, 'z'),
                        literais("zz") + copia(0, 2) + literais(std::string(14, 'z'))},
        // A broken match is the result when nothing beats it ("ab" at slot
        // 0 breaks on 'X'); then "ab" at slot 0 breaks again and "ab" at
        // slot 3 runs to the end of the window: the last candidate wins the tie.
        CasoCodificacao{"ultimoCandidatoVenceEmpate", "abXab" + std::string("ab") + "0123456789ABCDEFG",
                        literais("abX") + copia(0, 2) + copia(3, 2) + literais("0123456789ABCDEFG")}),
    [](const testing::TestParamInfo<CasoCodificacao>& info) { return std::string(info.param.nome); });

TEST(Conteiner, AJanelaDeslizaAlemDe4096Bytes) {
    // 4096 distinct-enough bytes, then a run that repeats the start: once the
    // window is full, slot 0 is no longer the input's first byte.
    std::string entrada;
    for (int i = 0; i < 5000; ++i) entrada += static_cast<char>('A' + (i * 7) % 26);
    std::vector<uint8_t> saida;
    ASSERT_EQ(decodificar(codificar(bytes(entrada)), saida), ResultadoDecodificacao::Sucesso);
    EXPECT_EQ(std::string(saida.begin(), saida.end()), entrada);
}

TEST(Conteiner, IdaEVoltaReproduzAEntrada) {
    std::mt19937 gerador(20241213);
    std::string aleatorio(30000, '\0');
    for (char& c : aleatorio) c = static_cast<char>(gerador() & 0xFF);
    std::string poucosSimbolos(30000, '\0');
    for (char& c : poucosSimbolos) c = static_cast<char>('a' + gerador() % 3);
    std::string textoCodigo = "120 121 ";
    for (int i = 0; i < 120; ++i) textoCodigo += std::to_string((i % 5 == 0) ? -i * 1000 : i % 17) + " ";
    const std::vector<std::string> entradas = {"", "a", "ab", std::string(17, 'q'), std::string(19, 'q'),
                                               std::string(10000, '\0'), std::string(256, '\xFF'),
                                               aleatorio, poucosSimbolos, textoCodigo};
    for (const std::string& entrada : entradas) {
        std::vector<uint8_t> saida;
        ASSERT_EQ(decodificar(codificar(bytes(entrada)), saida), ResultadoDecodificacao::Sucesso)
            << "entrada de " << entrada.size() << " bytes";
        EXPECT_EQ(std::string(saida.begin(), saida.end()), entrada) << "entrada de " << entrada.size() << " bytes";
    }
}

struct CasoDecodificacao {
    const char* nome;
    std::vector<uint8_t> conteiner;
    ResultadoDecodificacao resultado;
    std::string saida;  // what is decoded (before the error, when there is one)
};

std::vector<uint8_t> comNome(std::vector<uint8_t> nome, std::vector<uint8_t> resto) {
    std::vector<uint8_t> c = {static_cast<uint8_t>(nome.size())};
    c.insert(c.end(), nome.begin(), nome.end());
    c.insert(c.end(), resto.begin(), resto.end());
    return c;
}

class Decodificacao : public testing::TestWithParam<CasoDecodificacao> {};

TEST_P(Decodificacao, ParaNoPontoCerto) {
    const CasoDecodificacao& caso = GetParam();
    std::vector<uint8_t> saida;
    EXPECT_EQ(decodificar(caso.conteiner, saida), caso.resultado);
    EXPECT_EQ(std::string(saida.begin(), saida.end()), caso.saida);
}

const std::vector<uint8_t> NOME = {'i', 'n', '.', 'p', 'a', 's', 0};
// "ab" then a copy of slot 0 for 2.
const std::vector<uint8_t> ABAB = conteinerEsperado(literais("ab") + copia(0, 2));

INSTANTIATE_TEST_SUITE_P(
    Conteiner, Decodificacao,
    testing::Values(
        CasoDecodificacao{"inteiro", ABAB, ResultadoDecodificacao::Sucesso, "abab"},
        CasoDecodificacao{"vazio", {}, ResultadoDecodificacao::FluxoInterrompido, ""},
        CasoDecodificacao{"soOTamanhoDoNome", {7}, ResultadoDecodificacao::FluxoInterrompido, ""},
        CasoDecodificacao{"nomeCortado", {7, 'i', 'n'}, ResultadoDecodificacao::FluxoInterrompido, ""},
        CasoDecodificacao{"nomeLongoDemais", {255, 'a', 0, 0, 0}, ResultadoDecodificacao::FluxoInterrompido, ""},
        CasoDecodificacao{"semOsDoisBytesFinais", comNome(NOME, {}), ResultadoDecodificacao::FluxoInterrompido, ""},
        CasoDecodificacao{"semOByteDeContagem", comNome(NOME, {0}), ResultadoDecodificacao::FluxoInterrompido, ""},
        CasoDecodificacao{"semBitsNenhum", comNome(NOME, {0, 0}), ResultadoDecodificacao::Sucesso, ""},
        CasoDecodificacao{"contagemAcimaDeSete", comNome(NOME, {0xFF, 8}), ResultadoDecodificacao::FluxoInterrompido,
                          ""},
        CasoDecodificacao{"copiaCortada", conteinerEsperado(literais("ab") + "10000"),
                          ResultadoDecodificacao::FluxoInterrompido, "ab"},
        CasoDecodificacao{"literalCortado", conteinerEsperado("0" + std::string(5, '1')),
                          ResultadoDecodificacao::FluxoInterrompido, ""},
        CasoDecodificacao{"copiaAlemDaJanela", conteinerEsperado(literais("ab") + copia(1, 2)),
                          ResultadoDecodificacao::JanelaInconsistente, "ab"},
        CasoDecodificacao{"copiaNaJanelaVazia", conteinerEsperado(copia(0, 1)),
                          ResultadoDecodificacao::JanelaInconsistente, ""},
        CasoDecodificacao{"nomeQueNaoETexto", comNome({'i', 0x81, 0}, {0, 0}), ResultadoDecodificacao::NaoEhConteiner,
                          ""},
        // 128 itself is still taken for text; bytes after the zero are not looked at.
        CasoDecodificacao{"nomeComByte128", comNome({0x80, 0, 0xFF}, {0, 0}), ResultadoDecodificacao::Sucesso, ""}),
    [](const testing::TestParamInfo<CasoDecodificacao>& info) { return std::string(info.param.nome); });

// Every truncation of a real container ends with a result, never a read past
// its end (the sanitizer build checks the reads).
TEST(Conteiner, TodoCorteTerminaSemLerForaDoConteiner) {
    std::string entrada;
    for (int i = 0; i < 300; ++i) entrada += std::to_string(i * 37 % 101) + " ";
    const std::vector<uint8_t> inteiro = codificar(bytes(entrada));
    for (size_t tamanho = 0; tamanho < inteiro.size(); ++tamanho) {
        const std::vector<uint8_t> cortado(inteiro.begin(), inteiro.begin() + static_cast<std::ptrdiff_t>(tamanho));
        std::vector<uint8_t> saida;
        const ResultadoDecodificacao resultado = decodificar(cortado, saida);
        if (resultado == ResultadoDecodificacao::Sucesso) {
            EXPECT_NE(std::string(saida.begin(), saida.end()), entrada) << tamanho;
        }
    }
}

TEST(Conteiner, MensagensDoFormato) {
    EXPECT_EQ(mensagemDecodificacao(ResultadoDecodificacao::Sucesso), "");
    EXPECT_EQ(mensagemDecodificacao(ResultadoDecodificacao::NaoEhConteiner),
              "\n\nThis does not appear to be a file encoded by Kvyn");
    EXPECT_EQ(mensagemDecodificacao(ResultadoDecodificacao::FluxoInterrompido), "Error..");
    EXPECT_EQ(mensagemDecodificacao(ResultadoDecodificacao::JanelaInconsistente), "\nError");
}

}  // namespace
}  // namespace tabulix::conteiner
