// The semantic walker through whole programs: declaration and lookup errors
// with their exact texts and lines, the code layout of programs, units and
// subprograms, call targets written at the end, and programs far larger than
// any a student writes.
#include <gtest/gtest.h>

#include <string>

#include "CompilacaoTeste.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "compiler/Tipo.h"
#include "comum/ConjuntoInstrucoes.h"

namespace tabulix {
namespace {

using teste::CasoErro;
using teste::compilarFonte;

class ErrosSemanticos : public ::testing::TestWithParam<CasoErro> {};

TEST_P(ErrosSemanticos, MensagemELinhaExatas) { teste::esperarErro(GetParam()); }

const CasoErro CASOS_ERRO[] = {
    {"VariavelRepetida", "var x: integer;\n    x: char;\nbegin end.", 2,
     "O identificador 'X' já existe no escopo de 'PROGRAM'!"},
    {"ParametroRepetido", "procedure p(a: integer; var a: real);\nbegin end;\nbegin end.", 1,
     "O identificador 'A' já existe no escopo de 'P'!"},
    {"TipoNaoDeclaradoNoFimDoEscopo", "var a: integer;\n    b: tnada;\n    c: integer;\nbegin end.", 2,
     "Não foi encontrada a declaração do tipo TNADA!"},
    {"TipoNaoDeclaradoNumSubprograma",
     "procedure p;\nvar q: integer;\n  r: ^tnada;\nbegin end;\nbegin end.", 3,
     "Não foi encontrada a declaração do tipo ^TNADA!"},
    // A heading names a type no declaration gives on the type's own line,
    // whether or not a body follows, before anything else reads the heading.
    {"TipoNaoDeclaradoNoForwardAntesDaChamada",
     "procedure mostra(a: inteiro); forward;\nprocedure outra;\nbegin\n  mostra(1)\nend;\n"
     "procedure mostra(a: integer);\nbegin end;\nbegin end.",
     1, "Não foi encontrada a declaração do tipo INTEIRO!"},
    {"TipoNaoDeclaradoNoForwardSemChamada",
     "procedure mostra(a: inteiro); forward;\nprocedure mostra(a: inteiro);\nbegin end;\nbegin end.", 1,
     "Não foi encontrada a declaração do tipo INTEIRO!"},
    {"TipoNaoDeclaradoNaImplementacaoDoForward",
     "procedure p(a: integer); forward;\nprocedure p(a: inteiro);\nbegin end;\nbegin end.", 2,
     "Não foi encontrada a declaração do tipo INTEIRO!"},
    {"TipoNaoDeclaradoNoCabecalhoComDeclaracoes",
     "procedure p(a: integer;\n            b: inteiro);\nvar c: integer;\nbegin end;\nbegin end.", 2,
     "Não foi encontrada a declaração do tipo INTEIRO!"},
    {"RetornoDeTipoNaoDeclarado", "function f: inteiro;\nbegin\n  f := 1\nend;\nbegin end.", 1,
     "Não foi encontrada a declaração do tipo INTEIRO!"},
    {"RetornoDeTipoNaoDeclaradoNoForward",
     "function f(a: integer):\n  inteiro; forward;\nfunction f(a: integer): integer;\nbegin f := a end;\nbegin end.",
     2, "Não foi encontrada a declaração do tipo INTEIRO!"},
    {"ConstanteTipadaDeTipoNaoDeclarado", "const a = 1;\n      c: inteiro = 1;\nbegin end.", 2,
     "Não foi encontrada a declaração do tipo INTEIRO!"},
    {"ConstanteTipadaDePonteiroParaTipoNaoDeclarado", "const c: ^inteiro = nil;\nbegin end.", 1,
     "Não foi encontrada a declaração do tipo ^INTEIRO!"},
    {"VariavelInicializadaDeTipoNaoDeclarado", "var a: integer;\n    v: inteiro = 3;\nbegin end.", 2,
     "Não foi encontrada a declaração do tipo INTEIRO!"},
    // A procedural type whose parameter or result names a type no
    // declaration gives is refused where it is written, by that name: after
    // the declaration part for a variable or constant, at once in a TYPE
    // section or a record, as an array element's type would be.
    {"VariavelProceduralComParametroDeTipoNaoDeclarado",
     "var a: integer;\n    fn: procedure(a: inteiro);\nbegin\n  writeln(1)\nend.", 2,
     "Não foi encontrada a declaração do tipo INTEIRO!"},
    {"VariavelFuncionalComRetornoDeTipoNaoDeclarado", "var f: function: inteiro;\nbegin end.", 1,
     "Não foi encontrada a declaração do tipo INTEIRO!"},
    {"VariavelProceduralLocalDeTipoNaoDeclarado",
     "procedure p;\nvar a: integer;\n    f: function(x: integer): inteiro;\nbegin end;\nbegin end.", 3,
     "Não foi encontrada a declaração do tipo INTEIRO!"},
    {"VariavelProceduralEmDuasLinhas", "var f: procedure(a: integer;\n               b: inteiro);\nbegin end.", 2,
     "Não foi encontrada a declaração do tipo INTEIRO!"},
    {"VetorDeProceduraisDeTipoNaoDeclarado", "var v: array[1..2] of procedure(x: inteiro);\nbegin end.", 1,
     "Não foi encontrada a declaração do tipo INTEIRO!"},
    {"ConstanteTipadaProceduralDeTipoNaoDeclarado", "const f: procedure(a: inteiro) = nil;\nbegin end.", 1,
     "Não foi encontrada a declaração do tipo INTEIRO!"},
    {"TipoProceduralComParametroDeTipoNaoDeclarado", "type\n  tp = procedure(a: inteiro);\nbegin end.", 2,
     "A definição do tipo INTEIRO está incompleta !"},
    {"TipoFuncionalComRetornoDeTipoNaoDeclarado", "type tf = function: inteiro;\nbegin end.", 1,
     "A definição do tipo INTEIRO está incompleta !"},
    {"TipoProceduralComParametroDeTipoDefinidoDepois", "type tp = procedure(x: t2);\n     t2 = integer;\nbegin end.",
     1, "A definição do tipo T2 está incompleta !"},
    {"TipoFuncionalComRetornoDeTipoDefinidoDepois",
     "type tf = function(a: integer): t2;\n     t2 = integer;\nbegin end.", 1,
     "A definição do tipo T2 está incompleta !"},
    {"TipoProceduralDeSiMesmo", "type tp = procedure(x: tp);\nbegin end.", 1,
     "A definição do tipo TP está incompleta !"},
    // A record is not complete inside its own definition: only a pointer
    // to it may stand in a parameter there.
    {"CampoProceduralSobreOProprioRegistro",
     "type botao = record\n  x: integer;\n  aoClicar: procedure(var b: botao)\nend;\nbegin end.", 3,
     "A definição do tipo BOTAO está incompleta !"},
    {"CampoProceduralDeTipoNaoDeclarado",
     "type r = record\n  a: integer;\n  f: procedure(a: inteiro)\nend;\nbegin end.", 3,
     "A definição do tipo INTEIRO está incompleta !"},
    {"NomeQueNaoEhTipo", "var x: integer;\n    y: x;\nbegin end.", 2, "O identificador 'X' não é um tipo definido!"},
    {"PonteiroParaVariavel", "var v: integer;\ntype\n  p = ^q;\n  q = ^v;\nbegin end.", 4,
     "O identificador 'V' não é um tipo definido!"},
    {"PonteiroParaSiMesmo", "type p = ^p;\nbegin end.", 1, "A definição do tipo P está incompleta !"},
    {"AlvoSoNumaSecaoPosterior", "type p = ^t;\ntype t = integer;\nbegin end.", 1,
     "O identificador 'T' não foi declarado dentro do escopo de PROGRAM!"},
    // A pointer's target never declared is reported where the pointer
    // names it, not where the TYPE section ends.
    {"AlvoNaoDeclaradoAntesDeOutroRegistro",
     "type\n  pno = ^noh;\n  par = record\n    a: integer;\n    b: char;\n  end;\nbegin end.", 2,
     "O identificador 'NOH' não foi declarado dentro do escopo de PROGRAM!"},
    {"AlvoNaoDeclaradoNaLinhaSeguinteAoNome", "type\n  pno =\n    ^noh;\n  t = integer;\nbegin end.", 3,
     "O identificador 'NOH' não foi declarado dentro do escopo de PROGRAM!"},
    {"CampoApontandoAlvoNaoDeclarado",
     "type\n  r = record\n    prox: ^noh;\n    a: integer;\n  end;\n  s = record b: integer end;\nbegin end.", 3,
     "O identificador 'NOH' não foi declarado dentro do escopo de PROGRAM!"},
    {"AlvoNaoDeclaradoNumSubprograma",
     "procedure p;\ntype\n  pno = ^noh;\n  t = integer;\nbegin end;\nbegin end.", 3,
     "O identificador 'NOH' não foi declarado dentro do escopo de P!"},
    {"IndiceQueNaoEhIntervalo", "var n: integer;\n    v: array[n] of integer;\nbegin end.", 2,
     "O identificador 'N' deve ter o tipo intervalo ou enumerado!"},
    {"ConjuntoDeReais", "var s: set of real;\nbegin end.", 1, "Tipo inválido na declaração do conjunto!"},
    // A heading whose body never comes is reported on its own line.
    {"ForwardSemImplementacao", "procedure p; forward;\nprocedure q;\nbegin end;\nbegin\n  q\nend.", 1,
     "Não foi encontrada a implementação da função P!"},
    {"ForwardAninhadoSemImplementacao",
     "procedure q;\n  function f(a: integer;\n             b: char): integer; forward;\nbegin end;\nbegin\n  q\nend.", 2,
     "Não foi encontrada a implementação da função F!"},
    {"ForwardDuasVezes", "procedure p; forward;\nprocedure p; forward;\nprocedure p; begin end;\nbegin end.", 2,
     "O identificador 'P' já existe no escopo de 'PROGRAM'!"},
    {"CorpoDuasVezes", "procedure p; begin end;\nprocedure p; begin end;\nbegin end.", 2,
     "O identificador 'P' já existe no escopo de 'PROGRAM'!"},
    {"ImplementacaoComOutroNomeDeParametro",
     "procedure p(a: integer); forward;\nprocedure p(b: integer);\nbegin end;\nbegin end.", 2,
     "A declaração e a implementação da função P devem ter parâmetros iguais!"},
    {"ImplementacaoComOutroTipoDeParametro",
     "procedure p(a: integer); forward;\nprocedure p(a: char);\nbegin end;\nbegin end.", 2,
     "A declaração e a implementação da função P devem ter parâmetros iguais!"},
    {"ImplementacaoComRegistroDeOutrosTiposDeCampos",
     "type r1 = record a: integer end;\n     r2 = record a: char end;\nprocedure p(var x: r1); forward;\n"
     "procedure p(var x: r2);\nbegin end;\nbegin end.",
     4, "A declaração e a implementação da função P devem ter parâmetros iguais!"},
    {"ImplementacaoComMenosParametros",
     "procedure p(a, b: integer); forward;\nprocedure p(a: integer);\nbegin end;\nbegin end.", 2,
     "A declaração e a implementação da função P devem ter parâmetros iguais!"},
    {"FuncaoComOutroTipoDeRetorno",
     "function f: integer; forward;\nfunction f: char;\nbegin end;\nbegin end.", 2,
     "A declaração e a implementação da função F devem ter o mesmo tipo de retorno!"},
    {"FuncaoComRegistroDeOutrosTiposDeCamposNoRetorno",
     "type r1 = record a: integer end;\n     r2 = record a: char end;\nfunction f: r1; forward;\n"
     "function f: r2;\nbegin end;\nbegin end.",
     4, "A declaração e a implementação da função F devem ter o mesmo tipo de retorno!"},
    {"FuncaoImplementadaComoProcedimento",
     "function f: integer; forward;\nprocedure f;\nbegin end;\nbegin end.", 2,
     "A declaração e a implementação da função F devem ter o mesmo tipo de retorno!"},
    {"ProcedimentoImplementadoComoFuncao",
     "procedure f; forward;\nfunction f: integer;\nbegin end;\nbegin end.", 2,
     "A declaração e a implementação da função F devem ter o mesmo tipo de retorno!"},
    {"FuncaoSemRetornoNaLinhaDoCabecalho", "function f(a: integer): integer;\nbegin\n  ;\nend;\nbegin end.", 1,
     "A função F deve retonar um valor!"},
    {"ChamadaSemArgumentosDeProcedimentoComParametros", "procedure p(a, b: integer);\nbegin end;\nbegin\n  p\nend.",
     4, "Sao esperado(s) 2 parâmetro(s) para o subprograma P!"},
    {"ChamadaComParentesesVaziosDeProcedimentoComParametros",
     "procedure p(a: integer);\nbegin end;\nbegin\n  p()\nend.", 4,
     "Sao esperado(s) 1 parâmetro(s) para o subprograma P!"},
    {"ChamadaDeNomeNaoDeclarado", "begin\n  escreva\nend.", 2,
     "O identificador 'ESCREVA' não foi declarado dentro do escopo de PROGRAM!"},
    {"ChamadaDeVariavel", "var x: integer;\nbegin\n  x\nend.", 3,
     "Chamada de procedimento inválida para o identificador 'X'!"},
    {"ChamadaDeParametroDeOutroSubprograma", "procedure p(a: integer);\nbegin end;\nbegin\n  a\nend.", 4,
     "O identificador 'A' não foi declarado dentro do escopo de PROGRAM!"},
    {"RotuloRepetido", "label 10, fim, 010;\nbegin end.", 1,
     "Indentificador duplicado na instrução label: '10'"},
    {"RotuloReal", "label 1.5;\nbegin end.", 1, "Constante inválida na declaração label!"},
    {"RotuloNaoDeclarado", "label a;\nbegin\n  goto b\nend.", 3, "Constante 'B' não declarada na instrução label!"},
    {"RotuloColocadoDuasVezes", "label a;\nbegin\n  a: ;\n  a: \nend.", 4,
     "Já existe um outro comando com o rótulo 'A'!"},
    {"RotuloUsadoENaoColocado", "label a, b;\nbegin\n  b: goto a\nend.", 3,
     "Constante 'A' não encontrada antes de um comando!"},
    // On the line of the first GOTO to the label, not at the block's end.
    {"RotuloNaoColocadoNaLinhaDoPrimeiroGoto",
     "label a;\nprocedure p;\nlabel b;\nvar x: integer;\nbegin\n  goto b;\n  goto b;\n  x := 1\nend;\nbegin\n  goto a\nend.",
     6,
     "Constante 'B' não encontrada antes de um comando!"},
    {"RotuloDeOutroBloco", "label a;\nprocedure p;\nbegin goto a end;\nbegin\n  a:\nend.", 3,
     "Constante 'A' não declarada na instrução label!"},
};

INSTANTIATE_TEST_SUITE_P(Walker, ErrosSemanticos, ::testing::ValuesIn(CASOS_ERRO), teste::nomeDoCaso);

// --- programs that compile

void esperarCodigo(const std::string& fonte, const std::string& codigo) {
    const teste::Resultado r = compilarFonte(fonte);
    ASSERT_EQ(r.mensagem, "");
    EXPECT_EQ(r.codigo, montarCodigo(codigo)) << fonte;
}

void esperarCodigoUnidade(const std::string& fonte, const std::string& codigo) {
    const teste::Resultado r = compilarFonte(fonte, "/aulas/Calc.pas");
    ASSERT_EQ(r.mensagem, "");
    EXPECT_EQ(r.codigo, montarCodigo(codigo)) << fonte;
}

TEST(AnalisadorSemantico, ProgramaVazioComOuSemCabecalho) {
    const char* vazio = "PROGRAM 0 4000 4\nGOTO 6\nENDPROG";
    esperarCodigo("begin end.", vazio);
    esperarCodigo("program p;\nbegin end.", vazio);
    // The names of the heading's list are not declared and may be declared again.
    esperarCodigo("program p(input, output);\nvar input: integer;\nbegin end.",
                  "PROGRAM 1 4000 4\nGOTO 6\nENDPROG");
    esperarCodigo("uses crt;\nbegin ; ; end.", vazio);
}

TEST(AnalisadorSemantico, GlobaisNumeradasDe3EmDianteEContadasNoProgram) {
    const teste::Resultado r = compilarFonte(
        "var a, b: integer;\n    r: real;\n    s: string;\n    c: char;\n"
        "procedure p;\nvar local: real;\nbegin end;\n"
        "var depois: byte;\nbegin end.");
    ASSERT_EQ(r.mensagem, "");
    ASSERT_GE(r.codigo.size(), 4u);
    // 1 + 1 + 2 + 256 + 1 + 1: the locals of p are not globals.
    EXPECT_EQ(r.codigo[1], 262);
}

TEST(AnalisadorSemantico, SecoesDeDeclaracaoRepetidasEIntercaladas) {
    esperarCodigo(
        "type t = integer;\nvar a: t;\nprocedure p; begin end;\ntype u = ^t;\nvar b: u; c: t;\nlabel 5;\n"
        "begin 5: end.",
        "PROGRAM 3 4000 4\nGOTO 18\n"
        "NOME_FUNCAO 'P'\nFUNCTION 0 1000\nGOTO 14\nLINHA 3\nENDPROC 0\n"
        "ENDPROG");
}

TEST(AnalisadorSemantico, PonteirosParaTiposDefinidosDepoisNaMesmaSecao) {
    esperarCodigo("type\n  a = ^b;\n  c = ^d;\n  b = integer;\n  d = char;\nvar x: a; y: c;\nbegin end.",
                  "PROGRAM 2 4000 4\nGOTO 6\nENDPROG");
    // An enumeration, arrays over its values, a typed file and a set.
    esperarCodigo("type cor = (vermelho, verde, azul);\nvar v: array[cor] of real;\n    f: file of integer;\n"
                  "    s: set of cor;\nbegin end.",
                  "PROGRAM 262 4000 4\nGOTO 6\nENDPROG");
}

TEST(AnalisadorSemantico, CabecalhosComPonteirosParaTiposDefinidosDepoisCompilam) {
    // The pointer's target comes later in its TYPE section: headings (with
    // or without a body) and variables of the program and of a unit's
    // interface name it after the section's end.
    const char* fontes[][2] = {
        {teste::CAMINHO_PROGRAMA,
         "type p = ^t;\n  t = record v: integer; prox: p end;\nvar inicio: p;\n"
         "function primeiro(l: p): p; forward;\nprocedure mostra(var l: p; n: t); forward;\n"
         "function primeiro(l: p): p;\nbegin primeiro := l end;\nprocedure mostra(var l: p; n: t);\nbegin end;\n"
         "function ultimo(l: p): p;\nbegin ultimo := l end;\nbegin end."},
        {"/aulas/Calc.pas",
         "unit calc;\ninterface\ntype p = ^t;\n  t = record v: integer end;\nvar x: p; y: ^t;\n"
         "procedure q(a: p);\nfunction f: p;\nimplementation\nprocedure q(a: p);\nbegin end;\n"
         "function f: p;\nbegin f := nil end;\nend."},
    };
    for (const auto& [caminho, fonte] : fontes) {
        SCOPED_TRACE(caminho);
        EXPECT_EQ(compilarFonte(fonte, caminho).mensagem, "");
    }
}

TEST(AnalisadorSemantico, TiposProceduraisSobreTiposConhecidosCompilam) {
    // Parameters and results of declared types, and pointer types whose
    // target comes later in the TYPE section (directly, through another
    // name, in a record field, an array element, a named procedural type,
    // a pointer to the procedural type itself): the procedural type takes
    // the pointer as it is completed, so a subprogram over the same pointer
    // is assigned to it and a value of the pointer is passed to it.
    const char* fontes[][2] = {
        {teste::CAMINHO_PROGRAMA,
         "type e = (um, dois);\n  tp = procedure(a: integer; var s: string; c: string[10]);\n"
         "  tf = function(x: e; var t: text): real;\n  r = record f: tp end;\n  pp = ^tp;\n"
         "var f: tp; g: tf; v: r; q: pp;\n  h: function(var a: r): boolean;\n"
         "procedure m(a: integer; var s: string; c: string[10]);\nbegin end;\n"
         "procedure chama(f: tp);\nvar s: string;\nbegin f(1, s, 'a') end;\n"
         "begin f := m; v.f := m; q^ := m; chama(m) end."},
        {teste::CAMINHO_PROGRAMA,
         "type p = ^t; p2 = p;\n  tp = procedure(x: p);\n  tf = function(x: p2): p;\n"
         "  vetor = array[1..2] of procedure(x: p);\n  r = record f: tp end;\n"
         "  t = record v: integer; prox: p; f: procedure(x: p) end;\n"
         "var f: tp; g: tf; w: vetor; x: r; q: p;\n"
         "procedure mostra(x: p);\nbegin end;\nfunction primeiro(x: p): p;\nbegin primeiro := x end;\n"
         "begin f := mostra; g := primeiro; w[1] := mostra; x.f := mostra; q^.f := mostra; f := q^.f;\n"
         "  f(g(q))\nend."},
        {teste::CAMINHO_PROGRAMA,
         "type pp = ^tp;\n  tp = procedure(x: pp);\n  pe = ^estado;\n  estado = function(n: integer): pe;\n"
         "var f: tp; q: pp; e: pe; g: estado;\n"
         "procedure m(x: pp);\nbegin end;\nfunction proximo(n: integer): pe;\nbegin proximo := e end;\n"
         "begin f := m; q^ := m; f(q); f := q^;\n  g := proximo; e^ := g; e := g(1); g := e^\nend."},
        {"/aulas/Calc.pas",
         "unit calc;\ninterface\ntype p = ^t;\n  tp = procedure(x: p);\n  t = record v: integer end;\n"
         "var f: tp;\nprocedure visita(x: p; v: tp);\nimplementation\nprocedure mostra(x: p);\nbegin end;\n"
         "procedure visita(x: p; v: tp);\nbegin v(x) end;\nbegin f := mostra; visita(nil, mostra) end."},
    };
    for (const auto& [caminho, fonte] : fontes) {
        SCOPED_TRACE(fonte);
        EXPECT_EQ(compilarFonte(fonte, caminho).mensagem, "");
    }
}

TEST(AnalisadorSemantico, ProcedimentoSimples) {
    esperarCodigo("procedure ola;\nbegin\nend;\nbegin\n  ola\nend.",
                  "PROGRAM 0 4000 4\nGOTO 20\n"
                  "NOME_FUNCAO 'OLA'\nFUNCTION 0 1000\nGOTO 16\nLINHA 1\nENDPROC 0\n"
                  "LINHA 5\nCALLFUNC 0 6\nENDPROG");
}

TEST(AnalisadorSemantico, ChamadaAntesDoCorpoRecebeOEnderecoNoFim) {
    // Mutual recursion through FORWARD: p calls q before q's body exists.
    esperarCodigo(
        "procedure q; forward;\n"
        "procedure p;\nbegin\n  q\nend;\n"
        "procedure q;\nbegin\n  p\nend;\n"
        "begin\n  p\nend.",
        "PROGRAM 0 4000 4\nGOTO 40\n"
        "NOME_FUNCAO 'P'\nFUNCTION 0 1000\nGOTO 14\nLINHA 4\nCALLFUNC 1 23\nLINHA 4\nENDPROC 0\n"
        "NOME_FUNCAO 'Q'\nFUNCTION 0 1000\nGOTO 31\nLINHA 8\nCALLFUNC 1 6\nLINHA 8\nENDPROC 0\n"
        "LINHA 11\nCALLFUNC 0 6\nENDPROG");
}

TEST(AnalisadorSemantico, SubprogramasAninhadosPulamOCodigoInternoEContamOsNiveis) {
    esperarCodigo(
        "procedure externo(var s: string; x: real);\n"
        "var a: integer;\n"
        "  procedure interno;\n  var b, c: real;\n  begin\n    interno\n  end;\n"
        "begin\n  interno\nend;\n"
        "begin end.",
        "PROGRAM 0 4000 4\nGOTO 52\n"
        "NOME_FUNCAO 'EXTERNO'\nFUNCTION 1 1000\nGOTO 43\n"
        "NOME_FUNCAO 'INTERNO'\nFUNCTION 4 1000\nGOTO 34\nLINHA 6\nCALLFUNC 1 20\nLINHA 6\nENDPROC 0\n"
        "LINHA 9\nCALLFUNC 0 20\nLINHA 9\nENDPROC 3\n"
        "ENDPROG");
}

TEST(AnalisadorSemantico, ForwardDeNomeJaUsadoEmOutroEscopo) {
    // Q's own entry is a local of a; the FORWARD heading and its body are
    // further declarations of the name in the program's scope.
    esperarCodigo(
        "procedure a;\nvar q: integer;\nbegin end;\n"
        "procedure q; forward;\nprocedure q; begin end;\nbegin q end.",
        "PROGRAM 0 4000 4\nGOTO 30\n"
        "NOME_FUNCAO 'A'\nFUNCTION 1 1000\nGOTO 14\nLINHA 2\nENDPROC 0\n"
        "NOME_FUNCAO 'Q'\nFUNCTION 0 1000\nGOTO 26\nLINHA 5\nENDPROC 0\n"
        "LINHA 6\nCALLFUNC 0 18\nENDPROG");
}

TEST(AnalisadorSemantico, ParametrosDeTipoProceduralNaoMudamODeclaradoComOMesmoNome) {
    teste::CompiladorTeste compilador;
    compilador.compilar(fonteParaCp1252("var x: real;\ntype acao = function(x: integer; var n: char): char;\n"
                                        "var a: acao;\nbegin end."),
                        "/aulas/programa.pas");
    ASSERT_EQ(compilador.getMensagem(), "");
    TabelaSimbolos* tabela = compilador.getTabelaSimbolos();
    EXPECT_EQ(tabela->obterEntrada("X")->tipo->nome(), "real");
    EXPECT_FALSE(tabela->obterEntrada("N")->variavel);
    EXPECT_EQ(tabela->obterEntrada("A")->tipo->nome(), "function(integer,var char):char");
}

TEST(AnalisadorSemantico, UnidadeComoFontePrincipal) {
    esperarCodigoUnidade(
        "unit calc;\ninterface\nvar x: integer;\nprocedure p;\nimplementation\nvar y: real;\n"
        "procedure p;\nbegin\nend;\nbegin\n  p\nend.",
        "PROGRAM 3 4000 4\nGOTO 18\nNOME_FUNCAO 'P'\nFUNCTION 0 1000\nGOTO 14\nLINHA 7\nENDPROC 0\n"
        "LINHA 11\nCALLFUNC 0 6");
    // Without an initialisation block the unit still has its jump.
    esperarCodigoUnidade("unit calc;\ninterface\nimplementation\nend.", "PROGRAM 0 4000 4\nGOTO 6");
}

// The address code of a WITH's record, emitted again at each field named in
// its body, has the WITH's line, whether it is the record's own code (a
// variable: VAR) or the load of the hidden cell that holds the record's
// address (an element: VAR, VAL); the field's access has the field's line.
TEST(AnalisadorSemantico, RegistroDoWithTemALinhaDoWith) {
    const struct {
        const char* registros;
        int32_t palavrasRegistro;
    } casos[] = {{"w", 3}, {"v[k]", 5}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.registros);
        teste::CompiladorTeste compilador;
        compilador.compilar(fonteParaCp1252(std::string("program p;\ntype r = record c: integer end;\n"
                                                        "var v: array[1..2] of r;\n    w: r;\n    k, x: integer;\n"
                                                        "begin\n  k := 1;\n  with ") +
                                            caso.registros + " do\n    x :=\n      c;\nend.\n"),
                            teste::CAMINHO_PROGRAMA);
        ASSERT_FALSE(compilador.possuiErro()) << compilador.getMensagem();
        const GeradorCodigoCompilado& gerador = *compilador.getGeradorCodigo();
        const std::vector<int32_t> codigo = gerador.getCodigo();
        // The field's FIELD, the last one of the code.
        int32_t campo = -1;
        for (size_t pc = 0; pc < codigo.size(); pc += static_cast<size_t>(palavrasDaInstrucao(codigo, pc)))
            if (codigo[pc] == paraPalavra(CodigoInstrucao::FIELD)) campo = static_cast<int32_t>(pc);
        ASSERT_GE(campo, caso.palavrasRegistro);
        for (int32_t endereco = campo - caso.palavrasRegistro; endereco < campo; ++endereco)
            EXPECT_EQ(gerador.getLinhasCodigo().linhaDe(endereco), 8) << endereco;
        EXPECT_EQ(gerador.getLinhasCodigo().linhaDe(campo), 10);
    }
}

// --- programs far larger than any a student writes: lists are walked in
// loops, so neither their length nor the block's deepens the stack.

TEST(AnalisadorSemantico, BlocoDeCemMilComandos) {
    constexpr int quantidade = 100000;
    std::string fonte = "procedure p;\nbegin end;\nbegin\n";
    for (int i = 0; i < quantidade; ++i) fonte += i + 1 < quantidade ? "p;\n" : "p\n";
    fonte += "end.";
    const teste::Resultado r = compilarFonte(fonte);
    ASSERT_EQ(r.mensagem, "");
    // The procedure takes words 6..17; each statement is LINHA n, CALLFUNC 0 6.
    ASSERT_EQ(r.codigo.size(), 18u + 5u * quantidade + 1u);
    EXPECT_EQ(r.codigo[18 + 5 * (quantidade - 1) + 1], quantidade + 3);  // the last LINHA's line
    EXPECT_EQ(r.codigo[18 + 5 * (quantidade - 1) + 4], 6);                // the last call's target
    EXPECT_EQ(r.codigo.back(), paraPalavra(CodigoInstrucao::ENDPROG));
}

TEST(AnalisadorSemantico, ListasDeCinquentaMilElementos) {
    constexpr int quantidade = 50000;
    std::string nomes;
    std::string rotulos;
    std::string comandos;
    for (int i = 0; i < quantidade; ++i) {
        const std::string sufixo = std::to_string(i);
        nomes += (i ? ", v" : "v") + sufixo;
        rotulos += (i ? ", r" : "r") + sufixo;
        comandos += (i ? "; r" : "r") + sufixo + ":";
    }
    const teste::Resultado r =
        compilarFonte("var " + nomes + ": integer;\nlabel " + rotulos + ";\nbegin\n" + comandos + "\nend.");
    ASSERT_EQ(r.mensagem, "");
    EXPECT_EQ(r.codigo, montarCodigo("PROGRAM 50000 4000 4\nGOTO 6\nENDPROG"));
}

TEST(AnalisadorSemantico, MilharesDeSubprogramasComOMesmoNomeLocal) {
    constexpr int quantidade = 5000;
    std::string fonte;
    for (int i = 0; i < quantidade; ++i)
        fonte += "procedure p" + std::to_string(i) + ";\nvar i: integer;\nbegin end;\n";
    fonte += "var i: real;\nbegin end.";
    const teste::Resultado r = compilarFonte(fonte);
    ASSERT_EQ(r.mensagem, "");
    EXPECT_EQ(r.codigo[1], 2);
}

}  // namespace
}  // namespace tabulix
