// Types that are large or deep without a large text: the bounded component
// count agrees with the component list, and records and decorators carry
// their depth, so the walker can refuse a type before its walks recurse.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {
namespace {

class TiposGrandes : public ::testing::Test {
protected:
    void TearDown() override { liberarRegistroTipos(); }

    TipoRegistro* registro(std::vector<Tipo*> tipos) {
        std::vector<EntradaTabelaSimbolos*> campos;
        for (Tipo* tipo : tipos) {
            entradas.push_back(std::make_unique<EntradaTabelaSimbolos>("C" + std::to_string(entradas.size())));
            entradas.back()->tipo = tipo;
            campos.push_back(entradas.back().get());
        }
        return new TipoRegistro(campos);
    }

    std::vector<std::unique_ptr<EntradaTabelaSimbolos>> entradas;
};

TEST_F(TiposGrandes, ContagemDeComponentesIgualALista) {
    const std::vector<std::pair<const char*, std::function<Tipo*()>>> casos = {
        {"integer", [] { return new TipoInteger; }},
        {"string", [] { return new TipoString(10); }},
        {"array de char", [] { return new TipoArray(new TipoChar, 1, 5, new TipoInteger); }},
        {"array vazio", [] { return new TipoArray(new TipoChar, 5, 1, new TipoInteger); }},
        {"array de arrays", [] { return new TipoArray(new TipoArray(new TipoReal, 0, 2, nullptr), 1, 4, nullptr); }},
        {"arquivo de array", [] { return new TipoFile(new TipoArray(new TipoChar, 1, 3, nullptr)); }},
        {"arquivo sem elemento", [] { return new TipoFile(nullptr); }},
        {"registro", [&] { return registro({new TipoInteger, new TipoString, new TipoArray(new TipoChar, 1, 2, nullptr)}); }},
        {"array de registros", [&] { return new TipoArray(registro({new TipoInteger, new TipoReal}), 1, 3, nullptr); }},
    };
    for (const auto& [nome, criar] : casos) {
        SCOPED_TRACE(nome);
        const Tipo* tipo = criar();
        EXPECT_EQ(quantidadeComponentes(tipo, 1000), static_cast<int64_t>(tipo->mapaComponentes().size()));
    }
}

TEST_F(TiposGrandes, ContagemParaLogoAposOLimite) {
    // A billion components are not listed, and a record whose fields share
    // one type is not walked down every path.
    const Tipo* enorme = new TipoArray(new TipoArray(new TipoInteger, 1, 100000, nullptr), 1, 100000, nullptr);
    EXPECT_GT(quantidadeComponentes(enorme, 65536), 65536);
    EXPECT_LE(quantidadeComponentes(enorme, 65536), 65537);

    Tipo* dobrado = new TipoInteger;
    for (int32_t nivel = 0; nivel < 60; ++nivel) dobrado = registro({dobrado, dobrado});
    EXPECT_GT(quantidadeComponentes(dobrado, 65536), 65536);
    EXPECT_TRUE(tamanhoExcedeLimite(dobrado));
    EXPECT_EQ(dobrado->quantidadePosicoes(), LIMITE_TAMANHO_TIPO);
}

TEST_F(TiposGrandes, ProfundidadeContaCadaNivel) {
    Tipo* tipo = new TipoInteger;
    EXPECT_EQ(tipo->getProfundidade(), 1);
    tipo = new TipoArray(tipo, 1, 2, nullptr);
    tipo = new TipoPonteiro(tipo);
    tipo = registro({new TipoChar, tipo});
    EXPECT_EQ(tipo->getProfundidade(), 4);
    EXPECT_EQ(tipo->clonar()->getProfundidade(), 4);
    EXPECT_EQ((new TipoFuncao({tipo}, {false}, new TipoInteger))->getProfundidade(), 5);

    // A pointer whose target is resolved later takes the target's depth.
    auto* ponteiro = new TipoPonteiro(nullptr);
    auto* vetor = new TipoArray(ponteiro, 1, 2, nullptr);
    EXPECT_EQ(vetor->getProfundidade(), 2);
    ponteiro->setTipoElemento(tipo);
    vetor->acompanharElemento();
    EXPECT_EQ(vetor->getProfundidade(), 6);

    // The count stops just past the limit instead of growing without end.
    for (int32_t nivel = 0; nivel < 3 * MAXIMO_NIVEIS_TIPO; ++nivel) tipo = new TipoPonteiro(tipo);
    EXPECT_EQ(tipo->getProfundidade(), MAXIMO_NIVEIS_TIPO + 1);
}

}  // namespace
}  // namespace tabulix
