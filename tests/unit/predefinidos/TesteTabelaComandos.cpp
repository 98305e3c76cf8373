// The registry of the predefined identifiers: its keys, the lazy filling and
// the description each name gives the call check.
#include "builtins/ComandosGenericos.h"
#include "builtins/IdentificadorCommand.h"
#include "builtins/TabelaComandos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabulix {
namespace {

// The 102 system records plus 146 graph records give 248, and the graph's repeated CenterText key
// brings the key count down to 247.
TEST(TabelaComandos, DuasPartesDao248RegistrosEm247Chaves) {
    TabelaComandos sistema;
    registrarComandosSistema(sistema);
    EXPECT_EQ(sistema.quantidadeRegistros(), 102u);
    EXPECT_EQ(sistema.quantidadeChaves(), 102u);

    TabelaComandos graph;
    registrarComandosGraph(graph);
    EXPECT_EQ(graph.quantidadeRegistros(), 146u);
    EXPECT_EQ(graph.quantidadeChaves(), 145u);  // CenterText twice

    // The global registry already holds every record when it is read through instancia(), and
    // calling preencherTabelaComandos again leaves 248, so nothing is registered twice.
    TabelaComandos& global = TabelaComandos::instancia();
    EXPECT_EQ(global.quantidadeRegistros(), 248u);
    EXPECT_EQ(global.quantidadeChaves(), 247u);
    preencherTabelaComandos();
    EXPECT_EQ(global.quantidadeRegistros(), 248u);
}

TEST(TabelaComandos, ChavesEmMaiusculasNomesComoRegistrados) {
    // Lookup goes only by the uppercase key; a lower or mixed case spelling is not found.
    EXPECT_TRUE(existeComando("WRITELN"));
    EXPECT_FALSE(existeComando("writeln"));
    EXPECT_FALSE(existeComando("WriteLn"));
    ASSERT_TRUE(existeComando("GETMEM"));
    // nome() keeps the spelling it was registered with, not the key.
    EXPECT_EQ(buscarComando("GETMEM")->nome(), "GetMem");
    EXPECT_EQ(buscarComando("ARCTAN")->nome(), "arcTan");
    EXPECT_FALSE(existeComando("NAOEXISTE"));
    // An unknown key gives null instead of failing.
    EXPECT_EQ(buscarComando("NAOEXISTE"), nullptr);
}

TEST(TabelaComandos, CenterTextRegistradoDuasVezesFicaOSegundo) {
    TabelaComandos graph;
    registrarComandosGraph(graph);
    IdentificadorCommand* centro = graph.buscar("CENTERTEXT");
    ASSERT_NE(centro, nullptr);
    // The later registration replaces the earlier one under the same key, and it is an integer
    // constant.
    EXPECT_TRUE(dynamic_cast<ConstanteInteiraCommand*>(centro));
    EXPECT_TRUE(ehConstantePredefinida("CENTERTEXT"));
}

TEST(TabelaComandos, ClassesDeUsoDosNomes) {
    struct Caso {
        const char* chave;
        bool procedimento;
        bool funcao;
        bool constante;
    };
    // READKEY and the three driver and font names count as both procedure and function, the
    // constants as neither, and an unknown key as none of the three.
    const Caso casos[] = {
        {"READKEY", true, true, false},           {"INSTALLUSERDRIVER", true, true, false},
        {"REGISTERBGIDRIVER", true, true, false}, {"REGISTERBGIFONT", true, true, false},
        {"PI", false, false, true},               {"CLIPON", false, false, true},
        {"MAXLONGINT", false, false, true},       {"WRITELN", true, false, false},
        {"KEYPRESSED", false, true, false},       {"RANDOM", false, true, false},
        {"GOTOXY", true, false, false},           {"SIZEOF", false, true, false},
        {"NAOEXISTE", false, false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.chave);
        EXPECT_EQ(ehProcedimentoPredefinido(caso.chave), caso.procedimento);
        EXPECT_EQ(ehFuncaoPredefinida(caso.chave), caso.funcao);
        EXPECT_EQ(ehConstantePredefinida(caso.chave), caso.constante);
    }
}

TEST(TabelaComandos, UnidadeDeCadaParte) {
    // The system part is visible everywhere; in the graph part only these
    // five names are of the system unit.
    TabelaComandos sistema;
    registrarComandosSistema(sistema);
    TabelaComandos graph;
    registrarComandosGraph(graph);
    // These five keys belong to the graph part but report an empty unit, as system names do, so
    // they are visible without uses graph.
    const std::vector<std::string> semUnidade = {"CLEARVIEWPORT", "GRAPHDEFAULTS", "INSTALLUSERDRIVER",
                                                 "REGISTERBGIDRIVER", "REGISTERBGIFONT"};
    for (const std::string& chave : semUnidade) EXPECT_EQ(graph.buscar(chave)->unidade(), "") << chave;
    EXPECT_EQ(graph.buscar("INITGRAPH")->unidade(), "graph");
    EXPECT_EQ(graph.buscar("DETECT")->unidade(), "graph");
    EXPECT_EQ(graph.buscar("CLIPOFF")->unidade(), "graph");
    EXPECT_EQ(sistema.buscar("BLINK")->unidade(), "");
}

TEST(TabelaComandos, DescricaoParaAVerificacaoDaChamada) {
    struct Caso {
        const char* chave;
        int16_t parametros;
        int16_t formatos;
        std::vector<bool> porValor;
    };
    // Short aliases keep the by-value lists in the table readable.
    const bool R = POR_REFERENCIA;
    const bool V = POR_VALOR;
    // Variadic commands such as WRITE, READ, INC, HALT and CONCAT report -1 parameters; only WRITE
    // and WRITELN also report -1 formats, and STR 2. A by-value list may be shorter than the
    // parameter count (INITGRAPH has 3 parameters and 2 entries) or empty.
    const Caso casos[] = {
        {"WRITE", -1, -1, {}},
        {"WRITELN", -1, -1, {}},
        {"READ", -1, 0, {}},
        {"STR", 2, 2, {V, R}},
        {"VAL", 3, 0, {V, R, R}},
        {"INC", -1, 0, {R}},
        {"GETMEM", 2, 0, {R, V}},
        {"GETDATE", 4, 0, {R, R, R, R}},
        {"GETIMAGE", 5, 0, {V, V, V, V, R}},
        {"PUTIMAGE", 4, 0, {V, V, R, V}},
        {"INITGRAPH", 3, 0, {R, R}},
        {"SETALLPALETTE", 1, 0, {R}},
        {"HALT", -1, 0, {}},
        {"CONCAT", -1, 0, {}},
        {"BAR3D", 6, 0, {}},
        {"ELLIPSE", 6, 0, {}},
        {"IMAGESIZE", 4, 0, {}},
        {"SETGRAPHBUFSIZE", 1, 0, {}},
        {"RESTORECRTMODE", 0, 0, {}},
        {"COPY", 3, 0, {}},
        {"READKEY", 0, 0, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.chave);
        EXPECT_EQ(numeroParametrosComando(caso.chave), caso.parametros);
        EXPECT_EQ(formatoParametrosComando(caso.chave), caso.formatos);
        EXPECT_EQ(parametrosPorValorComando(caso.chave), caso.porValor);
    }
}

}  // namespace
}  // namespace tabulix
