// Declarations, CASE and WITH through whole programs: the errors of type
// definitions, typed constants, subprogram headings, CASE and WITH with their
// exact texts and lines; the cells that composite types take in the program's
// frame; the offsets of fields and parameters; the fields a WITH body reaches;
// and a CASE run on the machine, which must leave no copy of its selector.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "compiler/GeradorCodigoCompilado.h"
#include "compiler/SemanticoHelper.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"
#include "unit/semantico/CompilacaoTeste.h"
#include "vm/EstadoExecucao.h"
#include "vm/Interpretador.h"

namespace tabulix {
namespace {

using teste::CasoErro;
using teste::compilarFonte;
using teste::erroSemantico;
using teste::nomeDoCaso;

class ErrosDeclaracoes : public ::testing::TestWithParam<CasoErro> {};

TEST_P(ErrosDeclaracoes, MensagemELinhaExatas) { teste::esperarErro(GetParam()); }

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
    // A string's maximum is part of its type there: the calls compiled
    // against the heading pass (or point to) one, the body writes the other.
    {"ForwardCadeiaPorReferenciaDeOutroMaximo",
     "type s3 = string[3]; s20 = string[20];\nprocedure p(var y: s3); forward;\nprocedure p(var y: s20);\n"
     "begin y := 'abcdefghijklmnopqrst' end;\nbegin end.",
     3, "A declaração e a implementação da função P devem ter parâmetros iguais!"},
    {"ForwardCadeiaPorValorDeOutroMaximo",
     "type s3 = string[3];\nprocedure p(y: s3); forward;\nprocedure p(y: string);\nbegin end;\nbegin end.", 3,
     "A declaração e a implementação da função P devem ter parâmetros iguais!"},
    {"ForwardVetorDeCadeiasDeOutroMaximo",
     "type v3 = array[1..2] of string[3]; v20 = array[1..2] of string[20];\nprocedure p(var y: v3); forward;\n"
     "procedure p(var y: v20);\nbegin end;\nbegin end.",
     3, "A declaração e a implementação da função P devem ter parâmetros iguais!"},
    {"ForwardRetornoCadeiaDeOutroMaximo",
     "type s3 = string[3]; s20 = string[20];\nfunction f: s3; forward;\nfunction f: s20;\nbegin f := '' end;\n"
     "begin end.",
     3, "A declaração e a implementação da função F devem ter o mesmo tipo de retorno!"},
    // Each set of a record or array passed by value gets a copy of its own,
    // in code that grows with their number.
    {"ParametroComConjuntosDemais",
     "type grande = array[1..10001] of set of char;\nprocedure p(v: grande);\nbegin end;\nbegin end.", 2,
     "Um valor com mais de 10000 conjuntos não pode ser copiado!"},
};

// A subprogram's frame lies whole on the stack at each call: its parameters,
// result, locals and the values FOR and WITH keep may take 127 MiB
// (33292288 words with the 3 link words), the stack's 128 MiB less the room
// its statements need.
const char* const QUADRO_EXCEDE_PILHA_P =
    "Os parâmetros e as variáveis locais de P, com os valores que os comandos for e with guardam, ocupam mais de "
    "127 MiB, o máximo da pilha para um subprograma!";

const CasoErro CASOS_QUADROS[] = {
    {"LocaisPassamAPilha", "procedure p;\nvar a: array[1..33292286] of integer;\nbegin end;\nbegin p end.", 2,
     QUADRO_EXCEDE_PILHA_P},
    // Locals that fit, and the limit a FOR keeps in a hidden cell.
    {"LimiteDoForPassaAPilha",
     "procedure p;\nvar a: array[1..33292283] of integer; i, n: integer;\nbegin\n  n := 2;\n"
     "  for i := 1 to n do a[i] := i\nend;\nbegin p end.",
     5, QUADRO_EXCEDE_PILHA_P},
    // The caller pushes the parameters under the frame.
    {"ParametrosELocaisPassamAPilha",
     "type grande = array[1..20000000] of integer;\nprocedure p(v: grande);\n"
     "var a: array[1..13292286] of integer;\nbegin end;\nbegin end.",
     3, QUADRO_EXCEDE_PILHA_P},
    {"ResultadoPassaAPilha",
     "type grande = array[1..33292286] of integer;\nfunction p: grande;\nbegin end;\nbegin end.", 2,
     QUADRO_EXCEDE_PILHA_P},
    {"WithsDeResultadosPassamAPilha",
     "type grande = record a: array[1..20000000] of integer end;\nvar g: grande;\n"
     "function f: grande; begin f := g end;\nprocedure p;\nbegin\n  with f do\n    with f do\n"
     "      writeln(a[1])\nend;\nbegin p end.",
     7, QUADRO_EXCEDE_PILHA_P},
    // A nested subprogram has a frame of its own, and so has its enclosing one.
    {"SubprogramaInternoPassaAPilha",
     "procedure p;\nvar a: array[1..33000000] of integer;\n  procedure q;\n"
     "  var b: array[1..33292286] of integer;\n  begin end;\nbegin end;\nbegin p end.",
     4,
     "Os parâmetros e as variáveis locais de Q, com os valores que os comandos for e with guardam, ocupam mais "
     "de 127 MiB, o máximo da pilha para um subprograma!"},
    // The globals leave the stack its half of the memory.
    {"GlobaisPassamAMetade", "var a: array[1..33554430] of integer;\nbegin end.", 1,
     "As variáveis globais ocupam mais de 128 MiB, o máximo para elas: o resto da memória da máquina é da pilha!"},
};

INSTANTIATE_TEST_SUITE_P(Quadros, ErrosDeclaracoes, ::testing::ValuesIn(CASOS_QUADROS), nomeDoCaso);

INSTANTIATE_TEST_SUITE_P(Subprogramas, ErrosDeclaracoes, ::testing::ValuesIn(CASOS_SUBPROGRAMAS),
                         nomeDoCaso);

const CasoErro CASOS_CASE_WITH[] = {
    {"SeletorReal", "var r: real;\nbegin\n  case r of\n    1: ;\n  end\nend.", 3,
     "A expressão do case deve ter o tipo integer ou char!"},
    {"SeletorCadeia", "var s: string;\nbegin\n  case s of 'a': end\nend.", 3,
     "A expressão do case deve ter o tipo integer ou char!"},
    {"RotuloVariavel", "var x, y: integer;\nbegin\n  case x of\n    y: ;\n  end\nend.", 4,
     "O elemento do case deve ser uma constante!"},
    {"RotuloReal", "var x: integer;\nbegin\n  case x of\n    1.5: ;\n  end\nend.", 4,
     "A constante do case deve ter o tipo integer ou char!"},
    {"RotuloCadeia", "var x: integer;\nbegin\n  case x of\n    'ab': ;\n  end\nend.", 4,
     "A constante do case deve ter o tipo integer ou char!"},
    {"RotuloBooleano", "var b: integer;\nbegin\n  case b of\n    true: ;\n  end\nend.", 4,
     "A constante do case deve ter o tipo integer ou char!"},
    {"RotuloCaractereParaInteiro", "var x: integer;\nbegin\n  case x of\n    1: ;\n    'a': ;\n  end\nend.",
     5, "A constante do case deve ter o mesmo tipo da expressão!"},
    {"RotuloDeOutraEnumeracao",
     "type cor = (azul, verde);\n  naipe = (copas, ouros);\nvar c: cor;\nbegin\n  case c of\n    copas: ;\n  end\nend.",
     6, "A constante do case deve ter o mesmo tipo da expressão!"},
    {"LimiteSuperiorDeOutroTipo", "var x: integer;\nbegin\n  case x of\n    1..'z': ;\n  end\nend.", 4,
     "A constante do case deve ter o mesmo tipo da expressão!"},
    {"WithDeVetor", "type r = record a: integer end;\nvar v: array[1..2] of r;\nbegin\n  with v do a := 1\nend.",
     4, "Todas as dimensões do vetor V precisam ser analisadas!"},
    {"WithDeCadeia", "var s: string;\nbegin\n  with s do ;\nend.", 3,
     "Todas as dimensões do vetor S precisam ser analisadas!"},
    {"WithDeInteiro", "var i: integer;\nbegin\n  with i do ;\nend.", 3, "O identificador I não denota um registro!"},
    {"WithDeFuncaoQueNaoDevolveRegistro", "function f: integer;\nbegin f := 1 end;\nbegin\n  with f do ;\nend.",
     4, "O identificador F não denota um registro!"},
    {"WithDeFuncaoComParametros",
     "type r = record a: integer end;\nfunction f(n: integer): r;\nvar x: r;\nbegin f := x end;\n"
     "begin\n  with f do a := 1\nend.",
     6, "Sao esperado(s) 1 parâmetro(s) para o subprograma F!"},
    // The copies of the results lie past the globals' limit, up to the
    // block's whole one.
    {"WithsDeResultadosGrandesDemais",
     "type grande = record a: array[1..20000000] of integer end;\nvar g: grande;\n"
     "function f: grande; begin f := g end;\nbegin\n  with f do\n    with f do\n      with f do\n"
     "        writeln(a[1])\nend.",
     7,
     "As variáveis globais, com os valores que os comandos for e with guardam, ocupam mais de 256 MiB, toda a "
     "memória da máquina!"},
    {"CampoForaDoWith",
     "type r = record a: integer end;\nvar x: r;\nbegin\n  with x do a := 1;\n  a := 2\nend.", 5,
     "O identificador 'A' não foi declarado dentro do escopo de PROGRAM!"},
};

INSTANTIATE_TEST_SUITE_P(CaseWith, ErrosDeclaracoes, ::testing::ValuesIn(CASOS_CASE_WITH),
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
    // A frame of 127 MiB: the link words and the locals; a WHILE keeps no
    // hidden cell where the FOR of CASOS_QUADROS does.
    esperarSucesso("procedure p;\nvar a: array[1..33292285] of integer;\nbegin end;\nbegin p end.");
    esperarSucesso("procedure p;\nvar a: array[1..33292283] of integer; i, n: integer;\nbegin\n  n := 2; i := 1;\n"
                   "  while i <= n do begin a[i] := i; i := i + 1 end\nend;\nbegin p end.");
    esperarSucesso("type grande = array[1..20000000] of integer;\nprocedure p(v: grande);\n"
                   "var a: array[1..13292285] of integer;\nbegin end;\nbegin end.");
    // The globals may take the 128 MiB the stack leaves.
    esperarSucesso("var a: array[1..33554429] of integer;\nbegin end.");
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
        "begin\n  v.x := 1; v.y := 2; v.z := 3; v.w := 4;\n  with v do begin x := 1; w := x end\nend.");
}

TEST(Declaracoes, InterfaceEImplementacaoComPassagemDiferente) {
    const teste::Resultado r = compilarFonte(
        "unit calc;\ninterface\nprocedure p(var a: integer; b: char);\nimplementation\n"
        "procedure p(var a: integer; var b: char);\nbegin end;\nend.",
        "/aulas/Calc.pas");
    EXPECT_EQ(r.mensagem, erroSemantico(5, "A declaração e a implementação da função P devem ter parâmetros iguais!"));
}

TEST(Declaracoes, InterfaceEImplementacaoComCadeiasDeOutroMaximo) {
    const std::string tipos = "unit calc;\ninterface\ntype s3 = string[3]; s20 = string[20];\n";
    const teste::Resultado parametro = compilarFonte(
        tipos + "procedure p(var y: s3);\nimplementation\nprocedure p(var y: s20);\nbegin end;\nend.", "/aulas/Calc.pas");
    EXPECT_EQ(parametro.mensagem,
              erroSemantico(6, "A declaração e a implementação da função P devem ter parâmetros iguais!"));
    const teste::Resultado retorno = compilarFonte(
        tipos + "function f: s3;\nimplementation\nfunction f: s20;\nbegin f := '' end;\nend.", "/aulas/Calc.pas");
    EXPECT_EQ(retorno.mensagem,
              erroSemantico(6, "A declaração e a implementação da função F devem ter o mesmo tipo de retorno!"));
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

TEST(CaseWith, RotulosRepetidosSobrepostosEVaziosSaoAceitos) {
    esperarSucesso("var x: integer;\nbegin\n  case x of\n    1..5: ;\n    3, 3: ;\n    5..1: \n  end\nend.");
    esperarSucesso("var c: 'a'..'z';\nbegin\n  case c of 'b': ; 'x'..'y': ; end\nend.");
}

// Field resolution inside WITH bodies, by the code the fields leave.
void esperarCodigo(const std::string& fonte, const std::string& codigo) {
    const teste::Resultado r = compilarFonte(fonte);
    ASSERT_EQ(r.mensagem, "");
    EXPECT_EQ(r.codigo, montarCodigo(codigo)) << fonte;
}

TEST(CaseWith, CampoDoRegistroMaisInternoEscondeOsOutros) {
    const char* tipos = "type ra = record x: integer end;\n  rb = record x, y: integer end;\nvar a: ra; b: rb; x: integer;\n";
    // A field hides a variable of the same name.
    esperarCodigo(std::string(tipos) + "begin\n  with a do x := 1\nend.",
                  "PROGRAM 4 4000 4\nGOTO 6\nLINHA 5\nLINHA 5\nVAR 0 3\nFIELD 0\nCONST 1\nASSIGN 1\nENDPROG");
    // Within one WITH the rightmost record wins; an inner WITH's record wins
    // over an outer one's, and the outer one's field is back after it.
    esperarCodigo(std::string(tipos) + "begin\n  with a, b do x := 1;\n  with b do with a do y := x\nend.",
                  "PROGRAM 4 4000 4\nGOTO 6\n"
                  "LINHA 5\nLINHA 5\nVAR 0 4\nFIELD 0\nCONST 1\nASSIGN 1\n"
                  "LINHA 6\nLINHA 6\nVAR 0 4\nFIELD 1\nVAR 0 3\nFIELD 0\nVAL 1\nASSIGN 1\nENDPROG");
}

// Runs a compiled program to its end; the program must compile and run
// without error. A program that does not compile is not run, and reads -1.
struct Execucao {
    explicit Execucao(const std::string& fonte) {
        const teste::Resultado r = compilarFonte(fonte);
        if (!r.mensagem.empty()) {
            ADD_FAILURE() << r.mensagem << "\n" << fonte;
            return;
        }
        maquina = std::make_unique<Interpretador>(r.codigo, "/aulas/programa.pas");
        maquina->executa();
        EXPECT_FALSE(Interpretador::getErro()) << Interpretador::getMensagemErro();
    }
    ~Execucao() {
        execucao.estadoExecucao.store(false);
        execucao.erroExecucao.store(false);
        execucao.mensagemErroExecucao.clear();
    }
    // Global i of the main program (frame offset 3 + i).
    int32_t global(int32_t i) { return maquina ? maquina->leMemoria(maquina->getFp(), 3 + i) : -1; }
    // Words on the stack above where PROGRAM left its top (fp + globals + 3).
    int32_t palavrasSobrando(int32_t globais) {
        return maquina ? maquina->getSp() - (maquina->getFp() + 3 + globais) : -1;
    }

    std::unique_ptr<Interpretador> maquina;
};

TEST(CaseWith, NenhumaCopiaDoSeletorFicaNaPilha) {
    // Whichever label matches (first, middle or last of its alternative, a
    // range, none), the statement runs once and no copy of the selector is
    // left on the stack; inside a loop the copies would pile up otherwise.
    struct Caso {
        int32_t seletor;
        int32_t resultado;
    };
    const Caso casos[] = {{1, 10}, {2, 10}, {3, 10}, {4, 20}, {5, 20}, {7, 20}, {8, 30}, {6, 40}, {0, 40}};
    for (const Caso& caso : casos) {
        Execucao execucao("var x, y, i: integer;\nbegin\n  i := 0;\n  while i < 100 do begin\n    i := i + 1;\n"
                          "    x := " + std::to_string(caso.seletor) +
                          ";\n    case x of\n      1, 2, 3: y := 10;\n      4..5, 7: y := 20;\n      8: y := 30\n"
                          "    else\n      y := 40\n    end\n  end\nend.");
        EXPECT_EQ(execucao.global(1), caso.resultado) << caso.seletor;
        EXPECT_EQ(execucao.palavrasSobrando(3), 0) << caso.seletor;
    }
}

TEST(CaseWith, RegistroQueEhResultadoDeFuncao) {
    // The record of a WITH may be a function's result or a part of one: it
    // is copied once into hidden cells after the globals (3 cells, which the
    // second WITH's 2 reuse), and nothing of it is left on the stack.
    Execucao execucao(
        "type p = record x, y: integer end;\n  r = record a: integer; sub: p end;\n"
        "var g: r; z, w: integer;\n"
        "function f(n: integer): r;\nvar t: r;\nbegin t := g; t.a := n; f := t end;\n"
        "begin\n  g.a := 1; g.sub.x := 6; g.sub.y := 7;\n"
        "  with f(5) do z := a;\n  with f(5).sub do w := y + x\nend.");
    EXPECT_EQ(execucao.global(3), 5);
    EXPECT_EQ(execucao.global(4), 13);
    EXPECT_EQ(execucao.palavrasSobrando(5 + 3), 0);
}

TEST(Conjuntos, CopiaDeUmRegistroGanhaConjuntosProprios) {
    // record n: integer; a: set of char; b: array[1..2] of set of char end:
    // 4 cells, sets at 1, 2 and 3. Globals: x at 3..6, y at 7..10.
    TabelaSimbolos tabela;
    auto campo = [&](const char* nome, Tipo* tipo, int32_t endereco) {
        EntradaTabelaSimbolos* c = tabela.criarEntradaAvulsa(nome);
        c->tipo = tipo;
        c->endereco = endereco;
        return c;
    };
    // The types are registered and the field entries belong to the table:
    // limpar frees them all at the end.
    auto* registro = new TipoRegistro({campo("N", new TipoInteger, 0), campo("A", new TipoConjunto(new TipoChar), 1),
                                       campo("B", new TipoArray(new TipoConjunto(new TipoChar), 1, 2, new TipoInteger), 2)});
    GeradorCodigoCompilado gerador;
    SemanticoHelper auxiliar;
    auxiliar.inicializar(nullptr, &gerador, &tabela, nullptr, {});

    std::vector<int32_t> codigo = montarCodigo(
        "PROGRAM 10 4000 4\n"
        "VAR 0 4\nCONST 'a'\nCONST 'a'\nCONST 1\nASSIGN_SET\n"  // x.a := ['a']
        "VAR 0 5\nCONST 'b'\nCONST 'b'\nCONST 1\nASSIGN_SET\n"  // x.b[1] := ['b']
        "VAR 0 6\nCONST 'c'\nCONST 'c'\nCONST 1\nASSIGN_SET\n"  // x.b[2] := ['c']
        "VAR 0 7\nVAR 0 3\nVAL 4");                                // y := x, the value on the stack
    gerador.emitirCodigo(codigo);
    auxiliar.emitirCopiaConjuntos(registro);
    codigo = gerador.getCodigo();
    const std::vector<int32_t> resto = montarCodigo(
        "ASSIGN 4\n"
        "VAR 0 8\nCONST 'z'\nCONST 'z'\nCONST 1\nASSIGN_SET\n"   // y.a := ['z']
        "VAR 0 10\nCONST 'y'\nCONST 'y'\nCONST 1\nASSIGN_SET\n"  // y.b[2] := ['y']
        "ENDPROG");
    codigo.insert(codigo.end(), resto.begin(), resto.end());

    Interpretador maquina(codigo, "/aulas/programa.pas");
    maquina.executa();
    ASSERT_FALSE(Interpretador::getErro()) << Interpretador::getMensagemErro();
    const int32_t base = maquina.getFp();
    EXPECT_EQ(maquina.leConjunto(base + 4), (ValorConjunto{'a', 'a'}));
    EXPECT_EQ(maquina.leConjunto(base + 6), (ValorConjunto{'c', 'c'}));
    EXPECT_EQ(maquina.leConjunto(base + 8), (ValorConjunto{'z', 'z'}));
    EXPECT_EQ(maquina.leConjunto(base + 9), (ValorConjunto{'b', 'b'}));
    EXPECT_EQ(maquina.leConjunto(base + 10), (ValorConjunto{'y', 'y'}));
    EXPECT_EQ(maquina.getSp(), base + 13);  // nothing left above the globals
    execucao.estadoExecucao.store(false);
    tabela.limpar();
}

}  // namespace
}  // namespace tabulix
