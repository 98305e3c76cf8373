// Declarations through whole programs: the errors of type definitions, typed
// constants, subprogram headings, CASE and WITH with their exact texts and
// lines; the cells that composite types take in the program's frame; the
// offsets of fields and parameters.
#include <gtest/gtest.h>

#include <string>

#include "../semantico/CompilacaoTeste.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"

namespace tabulix {
namespace {

using teste::compilarFonte;
using teste::erroSemantico;

struct CasoErro {
    const char* nome;
    const char* fonte;
    int32_t linha;
    const char* texto;
};

std::string nomeDoCaso(const ::testing::TestParamInfo<CasoErro>& info) { return info.param.nome; }

class ErrosDeclaracoes : public ::testing::TestWithParam<CasoErro> {};

TEST_P(ErrosDeclaracoes, MensagemELinhaExatas) {
    const CasoErro& caso = GetParam();
    const teste::Resultado r = compilarFonte(caso.fonte);
    EXPECT_EQ(r.mensagem, erroSemantico(caso.linha, caso.texto));
    EXPECT_EQ(r.linha, caso.linha);
}

const CasoErro CASOS_TIPOS[] = {
    {"IntervaloComLimiteVariavel", "var n: integer;\ntype t = 1..n;\nbegin end.", 2, "Constante inválida!"},
    {"IntervaloDeTiposDiferentes", "type t = 1..'z';\nbegin end.", 1,
     "As constantes de um intervalo devem ter o mesmo tipo!"},
    {"IntervaloDeBooleanos", "type t = false..true;\nbegin end.", 1,
     "As constantes de um intervalo devem ter o mesmo tipo!"},
    {"IntervaloInvertido", "type\n  t = 6..5;\nbegin end.", 2,
     "O limite inferior do intervalo não pode ser maior que o limite superior!"},
    {"IndiceReal", "var v: array[1.5..2.5] of integer;\nbegin end.", 1, "Tipo inválido para o intervalo!"},
    {"IndiceInvertido", "var v: array[6..5] of integer;\nbegin end.", 1,
     "A primeira constante do intervalo deve ser menor que a segunda!"},
    {"IndiceComLimiteVariavel", "var n: integer;\n    v: array[1..n] of char;\nbegin end.", 2,
     "Constante inválida!"},
    {"IndiceDeTiposDiferentes", "var v: array[1..'z'] of char;\nbegin end.", 1,
     "As constantes de um intervalo devem ter o mesmo tipo!"},
    {"ConjuntoDeCadeias", "type s = set of string;\nbegin end.", 1, "Tipo inválido na declaração do conjunto!"},
    {"TamanhoDeCadeiaNaoInteiro", "var s: string['a'];\nbegin end.", 1,
     "O tamanho da string deve ser uma constante do tipo integer!"},
    {"TamanhoDeCadeiaVariavel", "var n: integer;\n    s: string[n];\nbegin end.", 2,
     "O tamanho da string deve ser uma constante do tipo integer!"},
    {"CadeiaDeTamanhoZero", "var s: string[0];\nbegin end.", 1, "Cadeias podem ter um máximo de 255 caracteres!"},
    {"CadeiaDeTamanho256", "var s: string[256];\nbegin end.", 1, "Cadeias podem ter um máximo de 255 caracteres!"},
    // The length is tested before the type that carries it.
    {"InteiroComTamanho300", "var i: integer[300];\nbegin end.", 1,
     "Cadeias podem ter um máximo de 255 caracteres!"},
    {"InteiroComTamanho10", "var i: integer[10];\nbegin end.", 1,
     "Colchetes são válidos somente para o tipo string!"},
    {"TipoIncompletoQueNaoEhPonteiro", "type\n  a = array[1..2] of b;\nbegin end.", 2,
     "A definição do tipo array[1,2]B está incompleta !"},
    {"CampoDeTipoIncompleto", "type r = record\n  a: integer;\n  b: naodefinido\nend;\nbegin end.", 3,
     "A definição do tipo NAODEFINIDO está incompleta !"},
    {"ArrayGrandeDemais", "var v: array[1..2000000000] of real;\nbegin end.", 1,
     "O tipo ocupa mais de 2147483647 posições de memória!"},
    {"RegistroGrandeDemais",
     "type m = array[1..1000000000] of integer;\n  r = record a, b, c: m end;\nbegin end.", 2,
     "O tipo ocupa mais de 2147483647 posições de memória!"},
};

INSTANTIATE_TEST_SUITE_P(Tipos, ErrosDeclaracoes, ::testing::ValuesIn(CASOS_TIPOS),
                         nomeDoCaso);

// Every refusal of a typed constant's or initialised variable's value is the same text.
const CasoErro CASOS_CONSTANTES_TIPADAS[] = {
    {"ValorNaoConstante", "var n: integer;\nconst c: integer = n;\nbegin end.", 2, "Constante inválida!"},
    {"TipoIncompativel", "const c: integer = 'a';\nbegin end.", 1, "Constante inválida!"},
    {"CadeiaLongaDemais", "const s: string[3] = 'abcd';\nbegin end.", 1, "Constante inválida!"},
    {"ValorUnicoParaDoisElementos", "const v: array[1..2] of integer = 5;\nbegin end.", 1, "Constante inválida!"},
    {"ElementosDeMenos", "const v: array[1..3] of integer = (1, 2);\nbegin end.", 1, "Constante inválida!"},
    {"ElementosDeMais", "const v: array[1..3] of integer = (1, 2, 3, 4);\nbegin end.", 1, "Constante inválida!"},
    {"ListaParaMatriz", "const m: array[1..2, 1..2] of integer = (1, 2, 3, 4);\nbegin end.", 1,
     "Constante inválida!"},
    {"LinhaDeMais", "const m: array[1..2, 1..2] of integer = ((1, 2), (3, 4), (5, 6));\nbegin end.", 1,
     "Constante inválida!"},
    {"LinhasParaVetor", "const v: array[1..4] of integer = ((1, 2), (3, 4));\nbegin end.", 1,
     "Constante inválida!"},
    {"ListaDeCaracteresParaCadeia", "const s: string[2] = ('a', 'b', 'c');\nbegin end.", 1, "Constante inválida!"},
    {"CamposForaDeOrdem", "type r = record a: integer; b: char end;\nconst x: r = (b: 'z'; a: 1);\nbegin end.", 2,
     "Constante inválida!"},
    {"CampoFaltando", "type r = record a: integer; b: char end;\nconst x: r = (a: 1);\nbegin end.", 2,
     "Constante inválida!"},
    {"CampoDeMais", "type r = record a: integer; b: char end;\nconst x: r = (a: 1; b: 'z'; c: 2);\nbegin end.", 2,
     "Constante inválida!"},
    {"RegistrosDeMais",
     "type r = record a: integer end;\nconst x: array[1..2] of r = ((a: 1), (a: 2), (a: 3));\nbegin end.", 2,
     "Constante inválida!"},
    {"RegistroParaInteiro", "const x: integer = (a: 1);\nbegin end.", 1, "Constante inválida!"},
    {"PonteiroNil", "const p: ^integer = nil;\nbegin end.", 1, "Constante inválida!"},
    {"ByteForaDoIntervalo", "const b: byte = 300;\nbegin end.", 1, "Constante inválida!"},
    {"IntervaloForaDosLimites", "var d: 1..10 = 11;\nbegin end.", 1, "Constante inválida!"},
    {"ElementoForaDosLimites", "const v: array[1..2] of 0..9 = (5, 10);\nbegin end.", 1, "Constante inválida!"},
    {"ConjuntoForaDosLimites", "const s: set of 1..5 = [1..7];\nbegin end.", 1, "Constante inválida!"},
    {"ConjuntoDeOutroTipo", "const s: set of char = [1, 2];\nbegin end.", 1, "Constante inválida!"},
    {"ValorNumSubprograma", "procedure p;\nvar x: real = 'a';\nbegin end;\nbegin end.", 2, "Constante inválida!"},
};

INSTANTIATE_TEST_SUITE_P(ConstantesTipadas, ErrosDeclaracoes, ::testing::ValuesIn(CASOS_CONSTANTES_TIPADAS),
                         nomeDoCaso);

const CasoErro CASOS_SUBPROGRAMAS[] = {
    // A body that takes a parameter otherwise than its heading said.
    {"ForwardPorValorCorpoPorReferencia",
     "procedure p(a: integer); forward;\nprocedure p(var a: integer);\nbegin end;\nbegin end.", 2,
     "A declaração e a implementação da função P devem ter parâmetros iguais!"},
    {"ForwardPorReferenciaCorpoPorValor",
     "function f(x: real; var s: string): integer; forward;\nfunction f(x: real; s: string): integer;\n"
     "begin f := 0 end;\nbegin end.",
     2, "A declaração e a implementação da função F devem ter parâmetros iguais!"},
};

INSTANTIATE_TEST_SUITE_P(Subprogramas, ErrosDeclaracoes, ::testing::ValuesIn(CASOS_SUBPROGRAMAS),
                         nomeDoCaso);

// --- what compiles

void esperarSucesso(const std::string& fonte) {
    const teste::Resultado r = compilarFonte(fonte);
    EXPECT_EQ(r.mensagem, "") << fonte;
}

TEST(Declaracoes, LimitesAceitos) {
    esperarSucesso("var s: string[255]; c: string[1];\nbegin end.");
    esperarSucesso("type t = 5..5;\nvar v: array[5..5] of integer;\nbegin end.");
    // An index range over booleans is accepted, a subrange type is not (see the errors).
    esperarSucesso("var v: array[false..true] of integer;\nbegin end.");
    esperarSucesso("type cor = (vermelho, verde, azul);\n  quente = vermelho..verde;\n"
                   "var v: array[quente] of integer; w: array[cor, 1..2] of char;\nbegin end.");
}

TEST(Declaracoes, PonteirosParaORegistroQueSeDefine) {
    // A field pointing to its own record, and two fields declared together.
    esperarSucesso("type no = record valor: integer; esquerda, direita: ^no end;\nvar raiz: ^no;\nbegin end.");
    // A pointer type named inside the record it points to, defined before it.
    esperarSucesso("type pno = ^no;\n  no = record valor: integer; proximo: pno end;\nvar lista: pno;\nbegin end.");
}

TEST(Declaracoes, CampoComNomeDeOutraDeclaracaoEhSoCampo) {
    // The field's entry takes nothing from the constant, the function and
    // the enumeration value that share its names.
    esperarSucesso(
        "type cor = (x, y);\nconst z = 5;\nfunction w: integer; begin w := 1 end;\n"
        "type r = record x, y, z, w: integer end;\nvar v: r;\n"
        "begin\n  v.x := 1; v.y := 2; v.z := 3; v.w := 4\nend.");
}

TEST(Declaracoes, InterfaceEImplementacaoComPassagemDiferente) {
    const teste::Resultado r = compilarFonte(
        "unit calc;\ninterface\nprocedure p(var a: integer; b: char);\nimplementation\n"
        "procedure p(var a: integer; var b: char);\nbegin end;\nend.",
        "/aulas/Calc.pas");
    EXPECT_EQ(r.mensagem, erroSemantico(5, "A declaração e a implementação da função P devem ter parâmetros iguais!"));
}

TEST(Declaracoes, ForwardComOsMesmosParametrosCompila) {
    esperarSucesso("function f(x: real; var s: string): integer; forward;\n"
                   "procedure p; var t: string; begin if f(1, t) > 0 then p end;\n"
                   "function f(x: real; var s: string): integer;\nbegin f := 0 end;\nbegin end.");
}

// The global cells of a program: PROGRAM's first operand.
int32_t celulasGlobais(const std::string& declaracoes) {
    const teste::Resultado r = compilarFonte(declaracoes + "\nbegin end.");
    EXPECT_EQ(r.mensagem, "") << declaracoes;
    return r.codigo.size() > 1 ? r.codigo[1] : -1;
}

TEST(Declaracoes, CelulasDosTiposCompostosNoQuadroDoPrograma) {
    struct Caso {
        const char* declaracoes;
        int32_t celulas;
    };
    const Caso casos[] = {
        {"var v: array[1..10] of integer;", 10},
        {"var m: array[1..3, 1..4] of real;", 24},
        {"var v: array[1..3] of string[5];", 18},
        {"var r: record a: integer; b: real; c: string[10] end;", 14},
        {"type p = record x, y: integer end;\nvar t: array[1..3] of record a, b: p; n: char end;", 15},
        {"var s: set of char; p: ^integer; f: file of integer; t: text;", 1 + 1 + 255 + 255},
        {"type cor = (vermelho, verde);\nvar c: cor; i: vermelho..verde; b: byte; w: word;", 4},
        {"var a: procedure(x: integer); g: function: real;", 2},
        {"const t: array[1..2] of real = (1, 2);\nvar v: real = 1.5;", 6},
    };
    for (const Caso& caso : casos) EXPECT_EQ(celulasGlobais(caso.declaracoes), caso.celulas) << caso.declaracoes;
}

TEST(Declaracoes, DeslocamentosDeCamposEParametros) {
    teste::CompiladorTeste compilador;
    compilador.compilar(fonteParaCp1252("type r = record ca: integer; cb: real; cc: string[3]; cd: char end;\n"
                                        "procedure p(pa: integer; var pb: real; pc: real; ps: string; pr: r);\n"
                                        "begin end;\nbegin end."),
                        "/aulas/programa.pas");
    ASSERT_EQ(compilador.getMensagem(), "");
    TabelaSimbolos* tabela = compilador.getTabelaSimbolos();
    const TipoRegistro* registro = comoTipoRegistro(tabela->obterEntrada("R")->tipo);
    ASSERT_NE(registro, nullptr);
    EXPECT_EQ(registro->buscarCampo("CA")->endereco, 0);
    EXPECT_EQ(registro->buscarCampo("CB")->endereco, 1);
    EXPECT_EQ(registro->buscarCampo("CC")->endereco, 3);
    EXPECT_EQ(registro->buscarCampo("CD")->endereco, 7);
    EXPECT_EQ(registro->quantidadePosicoes(), 8);
    // From the last parameter back: pr 8 cells, ps 256, pc 2, pb 1 (by reference), pa 1.
    EXPECT_EQ(tabela->obterEntrada("PR")->endereco, -8);
    EXPECT_EQ(tabela->obterEntrada("PS")->endereco, -264);
    EXPECT_EQ(tabela->obterEntrada("PC")->endereco, -266);
    EXPECT_EQ(tabela->obterEntrada("PB")->endereco, -267);
    EXPECT_EQ(tabela->obterEntrada("PA")->endereco, -268);
}

TEST(Declaracoes, EnumeracoesNumeradasEmSequencia) {
    teste::CompiladorTeste compilador;
    compilador.compilar(fonteParaCp1252("type cor = (vermelho, verde, azul);\n  naipe = (copas, ouros);\nbegin end."),
                        "/aulas/programa.pas");
    ASSERT_EQ(compilador.getMensagem(), "");
    TabelaSimbolos* tabela = compilador.getTabelaSimbolos();
    const EntradaTabelaSimbolos* azul = tabela->obterEntrada("AZUL");
    EXPECT_TRUE(azul->constante);
    EXPECT_EQ(azul->valor, "2");
    EXPECT_EQ(azul->quantidadeConstantes, 3);
    const std::string cor = tabela->obterEntrada("COR")->tipo->nome();
    const std::string naipe = tabela->obterEntrada("NAIPE")->tipo->nome();
    ASSERT_EQ(cor.rfind("ENUMERACAO", 0), 0u);
    EXPECT_EQ(std::stoi(naipe.substr(10)), std::stoi(cor.substr(10)) + 1);
}

}  // namespace
}  // namespace tabulix
