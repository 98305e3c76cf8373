// The LR parser: syntax errors with their exact texts and lines, the parse
// record (productions in walker order, token values, uses names, unit flag),
// and large generated programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apoio/CasosErroCompilacao.h"
#include "compiler/AnalisadorSintatico.h"
#include "comum/PaginasCodigo.h"
#include "compiler/TabelaSimbolos.h"

namespace tabulix {
namespace {

struct Analise {
    bool erro = false;
    std::string mensagem;  // UTF-8
    int32_t linha = 0;
    std::vector<int32_t> producoes;  // in the order the walker pops them
    std::vector<int32_t> valores;
    std::vector<std::string> unidades;
    std::vector<int32_t> linhasUnidades;
    bool ehPrograma = false;
    bool ehUnidade = false;
};

// Parses a UTF-8 source text and drains the record.
Analise analisar(const std::string& fonte) {
    TabelaSimbolos tabela;
    AnalisadorSintatico sintatico;
    sintatico.analisar(fonteParaCp1252(fonte), &tabela);
    Analise a;
    a.erro = sintatico.possuiErro();
    a.mensagem = cp1252ParaUtf8(sintatico.getMensagemErro());
    a.linha = sintatico.getLinhaErro();
    DadosAnaliseSintatica dados = sintatico.getDadosAnaliseSintatica();
    for (int32_t p = dados.desempilharProducao(); p != 0; p = dados.desempilharProducao()) a.producoes.push_back(p);
    while (dados.valoresRestantes() > 0) a.valores.push_back(dados.desempilharValor());
    a.unidades = dados.getUnidadesUsadas();
    a.linhasUnidades = dados.getLinhasUnidadesUsadas();
    a.ehPrograma = dados.ehPrograma();
    a.ehUnidade = dados.ehUnidade();
    tabela.limpar();
    return a;
}

// The productions of `a` that lie in `escolhidas`, in order.
std::vector<int32_t> filtrar(const Analise& a, std::vector<int32_t> escolhidas) {
    std::vector<int32_t> resultado;
    for (int32_t p : a.producoes)
        if (std::find(escolhidas.begin(), escolhidas.end(), p) != escolhidas.end())
            resultado.push_back(p);
    return resultado;
}

bool contem(const Analise& a, int32_t producao) {
    return std::find(a.producoes.begin(), a.producoes.end(), producao) != a.producoes.end();
}

// The record of a source meant to be valid, drained with each production's
// line; `erro` holds the message when it is not.
struct RegistroComLinhas {
    std::string erro;
    std::vector<int32_t> producoes;
    std::vector<int32_t> linhas;
};

RegistroComLinhas registroComLinhas(const std::string& fonte) {
    TabelaSimbolos tabela;
    AnalisadorSintatico sintatico;
    sintatico.analisar(fonte, &tabela);
    RegistroComLinhas registro;
    if (sintatico.possuiErro()) registro.erro = sintatico.getMensagemErro();
    DadosAnaliseSintatica dados = sintatico.tomarDadosAnaliseSintatica();
    for (int32_t p = dados.desempilharProducao(); p != 0; p = dados.desempilharProducao()) {
        registro.producoes.push_back(p);
        registro.linhas.push_back(dados.getLinhaUltimaProducao());
    }
    tabela.limpar();
    return registro;
}

using teste::CasoErro;

class ErrosSintaticos : public testing::TestWithParam<CasoErro> {};

TEST_P(ErrosSintaticos, MensagemELinha) {
    const CasoErro& c = GetParam();
    Analise a = analisar(c.fonte);
    ASSERT_TRUE(a.erro);
    EXPECT_EQ(a.linha, c.linha);
    EXPECT_EQ(a.mensagem, teste::erroCompilacao(teste::FaseCompilacao::SINTATICA, c.linha, c.texto));
}

const CasoErro kErros[] = {
    {"PontoVirgulaAntesDeElse", "begin\n  if a then x := 1;\n  else x := 2\nend.", 2,
     "Antes de ELSE não pode aparecer ponto e vírgula!"},
    {"PontoVirgulaAntesDeElseNaMesmaLinha", "begin if a then x := 1; else x := 2 end.", 1,
     "Antes de ELSE não pode aparecer ponto e vírgula!"},
    {"FaltaPontoVirgulaNoFimDaLinha", "begin\n  x := 1\n  y := 2\nend.", 2,
     "'Y' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    {"DoisComandosNaMesmaLinha", "begin\n  x := 1 y := 2\nend.", 2, "'Y' não esperado!"},
    {"FaltaPontoVirgulaAntesDeBegin", "var x: integer\nbegin end.", 1,
     "'BEGIN' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    {"FaltaPontoVirgulaAntesDeProcedure", "procedure p\nprocedure q;\nbegin end;\nbegin end.",
     1, "'PROCEDURE' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    {"FaltaPontoVirgulaAntesDeWith", "begin\n  x := 1\n  with r do x := 2\nend.", 2,
     "'WITH' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    {"FaltaPontoVirgulaAntesDeGoto", "begin\n  x := 1\n  goto 10\nend.", 2,
     "'GOTO' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    {"FaltaPontoVirgulaAntesDeRotulo", "begin\n  x := 1\n  10: x := 2\nend.", 2,
     "'10' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    {"ThenNaoDaDica", "begin\n  if a\n  then\n  then x := 1\nend.", 4, "'THEN' não esperado!"},
    // The line before keeps the ';' hint wherever a ';' would let the parse
    // go on; where the one word the parser expects would, that word is
    // named; where neither would, the token's own line has no hint.
    {"FaltaPontoVirgulaDepoisDoUntil", "begin\n  repeat x := 1\n  until x > 3\n  y := 2\nend.", 3,
     "'Y' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    {"FaltaPontoVirgulaDepoisDoElse", "begin\n  if a then x := 1\n  else y := 2\n  z := 3\nend.", 3,
     "'Z' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    {"FaltaPontoVirgulaEntreAlternativasDoCase", "begin\n  case i of\n    1: x := 1\n    2: x := 2\n  end\nend.", 3,
     "'2' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    {"FaltaThenNoFimDaLinha", "begin\n  if i > 0\n    writeln(i)\nend.", 2,
     "'WRITELN' não esperado! Faltou THEN no final dessa linha?"},
    {"FaltaThenAntesDeBegin", "begin\n  if a and b\n  begin\n  end\nend.", 2,
     "'BEGIN' não esperado! Faltou THEN no final dessa linha?"},
    {"FaltaThenAntesDeEnd", "begin\n  if a\nend.", 2, "'END' não esperado! Faltou THEN no final dessa linha?"},
    {"FaltaThenDoElseIf", "begin\n  if a then x := 1\n  else if b\n    x := 2\nend.", 3,
     "'X' não esperado! Faltou THEN no final dessa linha?"},
    {"FaltaDoNoFor", "begin\n  for i := 1 to 3\n    writeln(i)\nend.", 2,
     "'WRITELN' não esperado! Faltou DO no final dessa linha?"},
    {"FaltaDoNoWhile", "begin\n  while i > 0\n    i := i - 1\nend.", 2,
     "'I' não esperado! Faltou DO no final dessa linha?"},
    {"FaltaDoNoWith", "begin\n  with a, b.c\n    x := 1\nend.", 2,
     "'X' não esperado! Faltou DO no final dessa linha?"},
    {"FaltaOfNoCase", "begin\n  case i\n    1: x := 1\n  end\nend.", 2,
     "'1' não esperado! Faltou OF no final dessa linha?"},
    // The one word the parser expects is named whatever word opens the next
    // line: an identifier, a reserved word, a number, a literal.
    {"FaltaThenAntesDeElse", "begin\n  if a\n  else x := 1\nend.", 2,
     "'ELSE' não esperado! Faltou THEN no final dessa linha?"},
    {"FaltaThenAntesDeRotulo", "begin\n  if a\n  10: x := 1\nend.", 2,
     "'10' não esperado! Faltou THEN no final dessa linha?"},
    {"FaltaDoAntesDeBegin", "begin\n  while a\n  begin end\nend.", 2,
     "'BEGIN' não esperado! Faltou DO no final dessa linha?"},
    {"FaltaDoAntesDeRotulo", "begin\n  for i := 1 to 3\n  10: x := 1\nend.", 2,
     "'10' não esperado! Faltou DO no final dessa linha?"},
    {"FaltaOfAntesDeIdentificador", "begin\n  case cor\n    vermelho: x := 1\n  end\nend.", 2,
     "'VERMELHO' não esperado! Faltou OF no final dessa linha?"},
    {"FaltaOfAntesDeCaractere", "begin\n  case c\n    'a': x := 1\n  end\nend.", 2,
     "'a' não esperado! Faltou OF no final dessa linha?"},
    {"FaltaOfAntesDeCadeia", "begin\n  case s\n    'ab': x := 1\n  end\nend.", 2,
     "'ab' não esperado! Faltou OF no final dessa linha?"},
    {"FaltaOfAntesDeLogico", "begin\n  case b\n    true: x := 1\n  end\nend.", 2,
     "'TRUE' não esperado! Faltou OF no final dessa linha?"},
    {"FaltaOfAntesDeCaractereComCerquilha", "begin\n  case c\n    #65: x := 1\n  end\nend.", 2,
     "'A' não esperado! Faltou OF no final dessa linha?"},
    {"FaltaOfDoVetorAntesDeTipoBasico", "var v: array[1..3]\n  integer;\nbegin end.", 1,
     "'INTEGER' não esperado! Faltou OF no final dessa linha?"},
    {"FaltaOfDoVetorAntesDeRecord", "var v: array[1..3]\n  record a: integer end;\nbegin end.", 1,
     "'RECORD' não esperado! Faltou OF no final dessa linha?"},
    {"FaltaOfDoConjuntoAntesDeTipoBasico", "type c = set\n  char;\nbegin end.", 1,
     "'CHAR' não esperado! Faltou OF no final dessa linha?"},
    // The same for a ';': whatever word opens the next line.
    {"FaltaPontoVirgulaAntesDeConst", "var x: integer\nconst c = 1;\nbegin end.", 1,
     "'CONST' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    {"FaltaPontoVirgulaAntesDeUses", "program p\nuses crt;\nbegin end.", 1,
     "'USES' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    {"FaltaPontoVirgulaAntesDeForward", "procedure p\nforward;\nbegin end.", 1,
     "'FORWARD' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    {"FaltaPontoVirgulaAntesDeImplementation", "unit u; interface\nprocedure p\nimplementation\nend.", 2,
     "'IMPLEMENTATION' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    {"FaltaPontoVirgulaEntreAlternativasDeCaracteres",
     "begin\n  case c of\n    'a': x := 1\n    'b': x := 2\n  end\nend.", 3,
     "'b' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    // A call not ended or an assignment left without its ':=' reads alike.
    {"LinhaSeguinteDeUmaExpressaoTemADicaDoPontoVirgula", "begin\n  total\n  x + 1;\nend.", 2,
     "'X' não esperado! Faltou um ponto e vírgula no final dessa linha? "},
    // A '(' or '[' left open at the end of a line, where the next line
    // cannot go on with it: the line lacks what closes it, innermost first.
    {"ParenteseAbertoNoFimDaLinha", "begin\n  writeln('a'\n  x := 1;\nend.", 2,
     "'X' não esperado! Faltou ) no final dessa linha?"},
    {"ColcheteAbertoNoFimDaLinha", "begin\n  x := a[x\n  y := 1;\nend.", 2,
     "'Y' não esperado! Faltou ] no final dessa linha?"},
    {"ParenteseDeForaAbertoNoFimDaLinha", "begin\n  writeln((x + 1)\n  x := 1\nend.", 2,
     "'X' não esperado! Faltou ) no final dessa linha?"},
    {"DoisParentesesAbertos", "begin\n  writeln(f(x\n  y := 1\nend.", 2,
     "'Y' não esperado! Faltou )) no final dessa linha?"},
    {"ParenteseDentroDeColchete", "begin\n  x := a[f(1\n  y := 2\nend.", 2,
     "'Y' não esperado! Faltou )] no final dessa linha?"},
    {"ParenteseAbertoAntesDeEnd", "begin\n  writeln('a'\nend.", 2,
     "'END' não esperado! Faltou ) no final dessa linha?"},
    {"ParenteseAbertoAntesDeThen", "begin\n  if (a > b\n  then x := 1\nend.", 2,
     "'THEN' não esperado! Faltou ) no final dessa linha?"},
    {"ParenteseAbertoSemThen", "begin\n  if (a > b\n  x := 1\nend.", 2,
     "'X' não esperado! Faltou ) no final dessa linha?"},
    {"ParenteseAbertoAntesDeDo", "begin\n  for i := 1 to (n\n  do x := 1\nend.", 2,
     "'DO' não esperado! Faltou ) no final dessa linha?"},
    {"EnumeracaoAberta", "type t = (a, b\nvar x: t;\nbegin end.", 1,
     "'VAR' não esperado! Faltou ) no final dessa linha?"},
    {"IndiceDoVetorAberto", "var v: array[1..3\n  of integer;\nbegin end.", 1,
     "'OF' não esperado! Faltou ] no final dessa linha?"},
    {"ParametrosAbertos", "procedure p(a: integer\nbegin end;\nbegin end.", 1,
     "'BEGIN' não esperado! Faltou ) no final dessa linha?"},
    {"ArgumentoAbertoAntesDeCadeia", "begin\n  x := f(1\n  s := 'a'\nend.", 2,
     "'S' não esperado! Faltou ) no final dessa linha?"},
    // A new line that goes on with what is open, lacking a ',' or an
    // operator, gets no hint: closing the line before would not let it
    // through.
    {"ArgumentoSemVirgulaNaLinhaSeguinte", "begin\n  writeln(a\n  b)\nend.", 3, "'B' não esperado!"},
    {"CadeiaSemVirgulaNaLinhaSeguinte", "begin\n  writeln('a'\n  'b');\nend.", 3, "'b' não esperado!"},
    {"IndiceSemVirgulaNaLinhaSeguinte", "begin\n  x := m[i\n  j];\nend.", 3, "'J' não esperado!"},
    {"ParenteseAbertoNaMesmaLinha", "begin\n  writeln('a' x := 1;\nend.", 2, "'X' não esperado!"},
    {"ToOuDowntoSemDica", "begin\n  for i := 1\n    3 do x := 1\nend.", 3, "'3' não esperado!"},
    {"FuncaoSemTipoDoResultadoSemDica", "function f(a: integer)\nbegin end;\nbegin end.", 2,
     "'BEGIN' não esperado!"},
    {"RegistroSemEndSemDica", "type r = record a: integer\nvar x: r;\nbegin end.", 2, "'VAR' não esperado!"},
    // The end of the text is reported on the last line that holds a token,
    // whatever blank lines and comments follow it.
    {"TextoTerminaCedo", "begin\n  x := 1;\n", 2, "'$' não esperado!"},
    {"FaltaPontoFinalAntesDeComentarios", "begin\nend\n{ fim }\n// fim\n\n", 2, "'$' não esperado!"},
    {"TextoVazio", "", 1, "'$' não esperado!"},
    {"SoBrancos", "\n\n  \n", 1, "'$' não esperado!"},
    {"SoComentariosTerminaNaUltimaLinha", "\n{ nada\n}\n\n", 3, "'$' não esperado!"},
    {"FaltaPontoFinal", "begin end", 1, "'$' não esperado!"},
    // A string whose quote never closes runs to the end of the text.
    {"CadeiaAberta", "begin\n  writeln('oi);\nend.\n\n", 2, "'$' não esperado!"},
    {"CadeiaAbertaOndeNaoCabe", "begin\n  x 'oi\nend.\n", 2, "'oi\nend.\n' não esperado!"},
    {"DepoisDoPontoFinal", "begin end.\n(", 2, "'(' não esperado!"},
    // After the final END. no ';' would do: the text goes on past the end.
    {"IdentificadorDepoisDoPontoFinal", "begin end.\nx", 2, "'X' não esperado!"},
    {"ListaUsesSemVirgula", "uses crt graph;\nbegin end.", 1, "'GRAPH' não esperado!"},
    {"EnumeracaoDeUmaConstanteNaoEhLimite", "type t = (a)..5;\nbegin end.", 1,
     "'..' não esperado!"},
    {"ExpressaoComoTipo", "type t = 1 + ;\nbegin end.", 1, "';' não esperado!"},
    {"CadeiaNaMensagemVoltaAoTextoDoFonte", "begin x 'é' end.", 1, "'é' não esperado!"},
    {"ElseSemIf", "begin else end.", 1, "'ELSE' não esperado!"},
    // Where an identifier or a base-type name opens a type definition, an
    // index type or a typed-constant aggregate, no operator may follow it.
    {"OperadorAposIdentificadorNoTipo", "type t = a+1..10;", 1, "'+' não esperado!"},
    {"MultiplicacaoAposIdentificadorNoTipo", "type t = a*2..10;", 1, "'*' não esperado!"},
    {"OperadorAposTipoBasico", "type t = integer-1..2;", 1, "'-' não esperado!"},
    {"MultiplicacaoAposTipoBasico", "type t = byte div 2..3;", 1, "'DIV' não esperado!"},
    {"RelacionalAposParenteseDoTipo", "type t = (a < b);", 1, "'<' não esperado!"},
    {"AditivoAposParenteseDoTipo", "type t = (a or b);", 1, "'OR' não esperado!"},
    {"MultiplicativoAposParenteseDoTipo", "type t = (a mod b)..5;", 1, "'MOD' não esperado!"},
    {"OperadorNoIndice", "var v: array[n-1..m] of integer;", 1, "'-' não esperado!"},
    {"MultiplicacaoNoIndice", "var v: array[n*2..m] of integer;", 1, "'*' não esperado!"},
    {"RelacionalNoAgregado", "const c: r = (a = 1);", 1, "'=' não esperado!"},
    {"AditivoNoAgregado", "const c: array[1..2] of integer = (a+1, 2);", 1,
     "'+' não esperado!"},
    {"MultiplicativoNoAgregado", "const c: array[1..2] of integer = (a shl 1, 2);", 1,
     "'SHL' não esperado!"},
};

INSTANTIATE_TEST_SUITE_P(Sintatico, ErrosSintaticos, testing::ValuesIn(kErros), teste::nomeDoCaso);

struct CasoValido {
    const char* nome;
    const char* fonte;
};

class ProgramasValidos : public testing::TestWithParam<CasoValido> {};

TEST_P(ProgramasValidos, SemErro) {
    Analise a = analisar(GetParam().fonte);
    EXPECT_FALSE(a.erro) << a.mensagem;
}

const CasoValido kValidos[] = {
    {"ProgramaMinimo", "begin end."},
    {"ComandosVazios", "begin ; ; end."},
    {"Cabecalho", "program p(input, output); uses crt; begin end."},
    {"UnidadeComBloco", "unit u; interface implementation begin end."},
    {"UnidadeComEnd", "unit u; interface uses crt; procedure p; implementation uses graph; "
                      "procedure p; begin end; end."},
    {"LimiteSuperiorComOperador", "type t = 1..a+1; begin end."},
    {"AgregadoComOperadorDepoisDoPrimeiro",
     "const c: array[1..2] of integer = (1, a+1); begin end."},
    {"RegistroComPontoVirgulaFinal", "type r = record a, b: integer; c: char; end; begin end."},
    {"CaseComPontoVirgulaFinal", "begin case x of 1, 2..3: y; 4: ; end end."},
    {"CaseComElse", "begin case x of 1: y; else z; w end end."},
    {"Rotulos", "label 10, fim; begin 10: x := 1; goto 10; fim: end."},
    {"Conjuntos", "begin s := []; s := [1, 3..5, x]; b := 2 in [1..a+1] end."},
    {"FormatosEmQualquerChamada", "begin f(x:5:2); writeln(y:3) end."},
    {"ConstanteComQualquerRelacional", "const a < 5; begin end."},
    {"SeletoresEncadeados", "begin a.b[1, 2]^.c(3)[4] := @x; p^ := nil end."},
    {"TiposCompostos", "type p = ^t; s = string[10]; f = file of integer; c = set of char; "
                       "fn = function(a: integer; var b: real): boolean; pr = procedure; "
                       "begin end."},
    {"Lacos", "begin while a do x := 1; repeat x := 2 until b; "
              "for i := 1 to 10 do ; for i := 10 downto 1 do begin end end."},
    {"With", "begin with a, b.c do x := 1 end."},
    {"Subprogramas", "function f(a: integer): integer; forward; "
                     "function f(a: integer): integer; var x: integer; begin f := a end; "
                     "procedure p(); begin end; begin p end."},
    {"ValoresTipados", "const r: t = (a: 1; b: (x: 2)); m: array[1..2, 1..2] of integer = "
                       "((1, 2), (3, 4)); rs: array[1..2] of t = ((a: 1), (a: 2)); "
                       "var v: integer = 3; begin end."},
    {"UsesComoCadeia", "begin writeln('USES', x) end."},
    // Expressions and lists split over lines, with a '(' or '[' open at a
    // line's end.
    {"ArgumentosEmDuasLinhas", "begin\n  writeln('a',\n    'b')\nend."},
    {"VirgulaNoInicioDaLinha", "begin\n  writeln('a'\n    , 'b')\nend."},
    {"OperadorNoInicioDaLinha", "begin\n  x := (a\n    + b) * (c\n    div d)\nend."},
    {"CondicaoEmDuasLinhas", "begin\n  if (a > b)\n    and (c\n    or d) then x := 1\nend."},
    {"IndicesEmDuasLinhas", "begin\n  x := m[i,\n    j]\nend."},
    {"ParentesesAninhadosEmLinhas", "begin\n  writeln((x + 1)\n    * 2,\n    f(y\n    ))\nend."},
    {"ParametrosEmDuasLinhas", "procedure p(a: integer;\n  b: char);\nbegin end;\nbegin end."},
    {"EnumeracaoEmDuasLinhas", "type cor = (vermelho,\n  verde, azul);\nbegin end."},
    {"ConjuntoEmDuasLinhas", "begin\n  s := [1,\n    3..5]\nend."},
};

INSTANTIATE_TEST_SUITE_P(Sintatico, ProgramasValidos, testing::ValuesIn(kValidos),
                         [](const testing::TestParamInfo<CasoValido>& info) {
                             return std::string(info.param.nome);
                         });

TEST(RegistroSintatico, ProgramaMinimoEmPreOrdem) {
    Analise a = analisar("begin end.");
    // ProgramaOuUnidade, empty header, empty uses, empty declarations, then
    // the compound statement (not recorded) with one empty statement.
    EXPECT_EQ(a.producoes, (std::vector<int32_t>{1, 6, 8, 13, 85, 86}));
    EXPECT_TRUE(a.valores.empty());
    EXPECT_TRUE(a.ehPrograma);
    EXPECT_FALSE(a.ehUnidade);
}

// A procedure heading, a compound statement and a variable stand each for
// their one nonterminal child, so the parser skips them; the productions
// the walker reads stay in the same order, each with its own line.
TEST(RegistroSintatico, ProducoesDeUmFilhoSoNaoMudamOResto) {
    const RegistroComLinhas registro = registroComLinhas(
        "program p;\n"
        "procedure q(a: integer);\n"
        "begin\n"
        "  begin\n"
        "    r.c[a] := a\n"
        "  end\n"
        "end;\n"
        "begin\n"
        "end.");
    ASSERT_EQ(registro.erro, "");
    EXPECT_EQ(registro.producoes, (std::vector<int32_t>{1, 4, 8, 11, 13, 80,              // program, procedure q
                                               73, 77, 78, 30, 61,               // (a: integer)
                                               13, 85, 87, 85, 88,               // begin begin r... :=
                                               112, 113, 141, 117, 119, 121, 124, 116, 116,  // .c[a]
                                               117, 119, 121, 124, 116,          // a
                                               85, 86}));                        // the main block
    EXPECT_EQ(registro.linhas, (std::vector<int32_t>{1, 1, 2, 2, 2, 2,
                                                     2, 2, 2, 2, 2,
                                                     3, 4, 4, 5, 5,
                                                     5, 5, 5, 5, 5, 5, 5, 5, 5,
                                                     5, 5, 5, 5, 6,
                                                     9, 9}));
}

// Lines far apart, forward and back: a statement's production carries its
// own line however far it lies from its neighbours in the record, and the
// header and the block keep theirs.
TEST(RegistroSintatico, LinhasDistantesSeguemComSuasProducoes) {
    const std::vector<int32_t> linhasComandos = {3, 4, 44, 45, 86, 200, 70000, 70001, 70042};
    std::string fonte = "program p;\nbegin\n";
    int32_t linha = 3;
    for (int32_t alvo : linhasComandos) {
        for (; linha < alvo; ++linha) fonte += "\n";
        fonte += "  x := y;\n";
        ++linha;
    }
    fonte += "end.\n";
    const RegistroComLinhas registro = registroComLinhas(fonte);
    ASSERT_EQ(registro.erro, "");
    // The lines of a production's every occurrence, in walker order.
    const auto linhasDe = [&](int32_t producao) {
        std::vector<int32_t> linhas;
        for (std::size_t i = 0; i < registro.producoes.size(); ++i)
            if (registro.producoes[i] == producao) linhas.push_back(registro.linhas[i]);
        return linhas;
    };
    EXPECT_EQ(linhasDe(1), std::vector<int32_t>{1});
    EXPECT_EQ(linhasDe(88), linhasComandos);
    EXPECT_EQ(linhasDe(124), linhasComandos);
    // The empty statement after the last ';' takes the line of END.
    EXPECT_EQ(linhasDe(86), std::vector<int32_t>{70043});
}

TEST(RegistroSintatico, ElsePertenceAoIfMaisProximo) {
    Analise a = analisar("begin\nif a then if b then x else y\nend.");
    ASSERT_FALSE(a.erro) << a.mensagem;
    EXPECT_EQ(a.producoes, (std::vector<int32_t>{1, 6, 8, 13, 85,
                                                 91, 117, 119, 121, 124, 116,  // if a then
                                                 92, 117, 119, 121, 124, 116,  // if b then
                                                 89, 89}));                    // x else y
    // IF and the identifiers carry values, ELSE and THEN don't: IF, A, IF, B, X, Y.
    ASSERT_EQ(a.valores.size(), 18u);
    EXPECT_EQ(a.valores[0], 0);
    EXPECT_EQ(a.valores[1], 0);
    EXPECT_EQ(a.valores[2], 2);
    for (size_t i = 2; i < a.valores.size(); i += 3) EXPECT_EQ(a.valores[i], 2);
}

TEST(RegistroSintatico, ValoresDosTokensEmOrdemDoFonte) {
    Analise a = analisar("program p;\nbegin\n  x := 'ab' + #65;\n  for i := 7 downto -2 do\nend.");
    ASSERT_FALSE(a.erro) << a.mensagem;
    // PROGRAM and BEGIN carry nothing; P, X, 'ab', +, #65, FOR, I, 7, DOWNTO, -, 2 do.
    ASSERT_EQ(a.valores.size(), 11u * 3);
    std::vector<int32_t> linhas, segundos;
    for (size_t i = 0; i < a.valores.size(); i += 3) {
        segundos.push_back(a.valores[i + 1]);
        linhas.push_back(a.valores[i + 2]);
    }
    EXPECT_EQ(linhas, (std::vector<int32_t>{1, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(a.valores[3 * 3], 7);   // '+' operator code
    EXPECT_EQ(a.valores[4 * 3], 65);  // character code
    EXPECT_EQ(segundos[4], -1);
    EXPECT_EQ(a.valores[7 * 3], 7);   // the integer 7
    EXPECT_EQ(segundos[7], -1);
    EXPECT_EQ(a.valores[8 * 3], 2);   // DOWNTO
    EXPECT_EQ(a.valores[9 * 3], 8);   // '-'
}

TEST(RegistroSintatico, EnumeracaoDeUmaConstante) {
    Analise a = analisar("type t = (a);\nbegin end.");
    ASSERT_FALSE(a.erro) << a.mensagem;
    // T is a ListaIdentificadores (30) too.
    EXPECT_EQ(filtrar(a, {54, 55, 30}), (std::vector<int32_t>{30, 54, 30}));
}

TEST(RegistroSintatico, ExpressaoEntreParentesesNoValorTipado) {
    Analise a = analisar("const a: array[1..1] of integer = (5);\nbegin end.");
    ASSERT_FALSE(a.erro) << a.mensagem;
    EXPECT_TRUE(contem(a, 34));
    EXPECT_EQ(filtrar(a, {35, 36, 37, 38, 39, 131}), (std::vector<int32_t>{35, 131}));
}

TEST(RegistroSintatico, IntervalosDeIndiceAgrupamADireita) {
    Analise a = analisar("var v: array[1..2, 3..4, 5..6] of integer;\nbegin end.");
    ASSERT_FALSE(a.erro) << a.mensagem;
    EXPECT_EQ(filtrar(a, {63, 64}), (std::vector<int32_t>{63, 64, 63, 64, 64}));
}

TEST(RegistroSintatico, ConstantesDeArrayAgrupamADireita) {
    Analise a = analisar(
        "const m: array[1..3, 1..2] of integer = ((1, 2), (3, 4), (5, 6));\nbegin end.");
    ASSERT_FALSE(a.erro) << a.mensagem;
    EXPECT_EQ(filtrar(a, {37, 44, 46}), (std::vector<int32_t>{37, 44, 46, 44, 46, 46}));
}

TEST(RegistroSintatico, ListaDeComandosComOPrimeiroMaisFundo) {
    Analise a = analisar("begin a; b; c end.");
    ASSERT_FALSE(a.erro) << a.mensagem;
    EXPECT_EQ(a.producoes, (std::vector<int32_t>{1, 6, 8, 13, 84, 84, 85, 89, 89, 89}));
}

TEST(RegistroSintatico, RotulosEConjuntos) {
    Analise a = analisar("label 10; begin 10: goto 10; s := [] + [1, 3..5, x] + [1..2] end.");
    ASSERT_FALSE(a.erro) << a.mensagem;
    EXPECT_EQ(filtrar(a, {12, 22, 23, 24, 99, 100}), (std::vector<int32_t>{12, 22, 24, 99, 24, 100, 24}));
    EXPECT_EQ(filtrar(a, {132, 143, 144, 145, 146, 147, 148}),
              (std::vector<int32_t>{132, 144, 132, 143, 145, 147, 146, 132, 143, 148}));
}

TEST(RegistroSintatico, UsesCapturaNomesELinhas) {
    Analise a = analisar("program p;\nuses crt,\n  graph;\nbegin end.");
    ASSERT_FALSE(a.erro) << a.mensagem;
    EXPECT_EQ(a.unidades, (std::vector<std::string>{"CRT", "GRAPH"}));
    EXPECT_EQ(a.linhasUnidades, (std::vector<int32_t>{2, 3}));
}

TEST(RegistroSintatico, UnidadeJuntaUsesDaInterfaceEDaImplementacao) {
    Analise a = analisar("unit u;\ninterface\nuses crt;\nimplementation\nuses a, b;\nend.");
    ASSERT_FALSE(a.erro) << a.mensagem;
    EXPECT_TRUE(a.ehUnidade);
    EXPECT_FALSE(a.ehPrograma);
    EXPECT_EQ(a.unidades, (std::vector<std::string>{"CRT", "A", "B"}));
    EXPECT_EQ(a.linhasUnidades, (std::vector<int32_t>{3, 5, 5}));
    EXPECT_EQ(a.producoes.front(), 3);
}

// A literal or any other token whose text reads USES is not a uses clause.
TEST(RegistroSintatico, CadeiaUsesNaoIniciaCaptura) {
    for (const char* fonte : {"begin writeln('USES', x) end.", "begin writeln('uses'; x) end.",
                              "begin x := 'USES'; y := 1 end."}) {
        Analise a = analisar(fonte);
        EXPECT_TRUE(a.unidades.empty()) << fonte;
        EXPECT_TRUE(a.linhasUnidades.empty()) << fonte;
    }
}

TEST(RegistroSintatico, PrimeiroTokenUnitFazUmaUnidadeMesmoComErro) {
    TabelaSimbolos tabela;
    AnalisadorSintatico sintatico;
    sintatico.analisar("unit begin end.", &tabela);
    EXPECT_TRUE(sintatico.possuiErro());
    EXPECT_TRUE(sintatico.getDadosAnaliseSintatica().ehUnidade());
    // The same parser parses again from a clean state.
    sintatico.analisar("begin end.", &tabela);
    EXPECT_FALSE(sintatico.possuiErro());
    EXPECT_EQ(sintatico.getLinhaErro(), 1);
    EXPECT_TRUE(sintatico.getDadosAnaliseSintatica().ehPrograma());
    EXPECT_FALSE(sintatico.getDadosAnaliseSintatica().ehUnidade());
}

TEST(RegistroSintatico, ErroLexicoPassaComoOLexicoODeu) {
    TabelaSimbolos tabela;
    AnalisadorSintatico sintatico;
    sintatico.analisar("begin\n  x := 1;\n  y := ?\nend.", &tabela);
    ASSERT_TRUE(sintatico.possuiErro());
    EXPECT_EQ(sintatico.getLinhaErro(), 3);
    EXPECT_EQ(cp1252ParaUtf8(sintatico.getMensagemErro()),
              " => Erro léxico na linha 3...\n => O símbolo '?' não foi reconhecido pelo "
              "compilador");
}

TEST(RegistroSintatico, ReiniciarEsvaziaTudo) {
    TabelaSimbolos tabela;
    AnalisadorSintatico sintatico;
    sintatico.analisar("uses crt; begin x end.", &tabela);
    sintatico.analisar("begin\nx := end.", &tabela);
    ASSERT_TRUE(sintatico.possuiErro());
    sintatico.reiniciar();
    EXPECT_FALSE(sintatico.possuiErro());
    EXPECT_EQ(sintatico.getLinhaErro(), 1);
    DadosAnaliseSintatica dados = sintatico.getDadosAnaliseSintatica();
    EXPECT_EQ(dados.producoesRestantes(), 0u);
    EXPECT_EQ(dados.valoresRestantes(), 0u);
    EXPECT_TRUE(dados.getUnidadesUsadas().empty());
    EXPECT_FALSE(dados.ehPrograma());
    EXPECT_FALSE(dados.ehUnidade());
}

TEST(RegistroSintatico, RegistroEhUmValorIndependente) {
    TabelaSimbolos tabela;
    AnalisadorSintatico sintatico;
    sintatico.analisar("begin x end.", &tabela);
    DadosAnaliseSintatica dados = sintatico.getDadosAnaliseSintatica();
    DadosAnaliseSintatica copia = dados;
    EXPECT_EQ(dados.desempilharProducao(), 1);
    EXPECT_EQ(dados.desempilharValor(), copia.desempilharValor());
    EXPECT_EQ(copia.desempilharProducao(), 1);
    EXPECT_EQ(sintatico.getDadosAnaliseSintatica().producoesRestantes(), 6u);
    // Past the end the record answers 0 rather than reading outside it.
    DadosAnaliseSintatica vazio;
    EXPECT_EQ(vazio.desempilharProducao(), 0);
    EXPECT_EQ(vazio.desempilharValor(), 0);
}

// Long lists and deep nesting are parsed and replayed with explicit stacks:
// a program of more than 100,000 lines, with statements nested thousands deep,
// neither overflows the C++ stack nor loses a production.
TEST(RegistroSintatico, ProgramaGeradoGrande) {
    constexpr int kComandos = 60000;
    constexpr int kAninhamento = 20000;
    std::string fonte = "program grande;\nvar i: integer;\nbegin\n";
    for (int k = 0; k < kComandos; ++k) fonte += "  i := i + 1;\n";
    for (int k = 0; k < kAninhamento; ++k) fonte += "  if i > 0 then begin\n";
    fonte += "  i := ((((((((((i))))))))))\n";
    for (int k = 0; k < kAninhamento; ++k) fonte += "  end\n";
    fonte += ";\n  writeln(i)\nend.\n";

    const RegistroComLinhas registro = registroComLinhas(fonte);
    ASSERT_EQ(registro.erro, "");
    const auto ifs = std::count(registro.producoes.begin(), registro.producoes.end(), 91);
    const auto listas = std::count(registro.producoes.begin(), registro.producoes.end(), 84);
    const auto total = registro.producoes.size();
    EXPECT_EQ(ifs, kAninhamento);
    // Each statement but the first of a list adds one 84: the outer list holds
    // the assignments, the nest and writeln; every nested list has one statement.
    EXPECT_EQ(listas, kComandos + 1);
    EXPECT_GT(total, static_cast<std::size_t>(kComandos) * 8);
}

}  // namespace
}  // namespace tabulix
