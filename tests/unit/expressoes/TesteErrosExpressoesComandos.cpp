// The semantic errors of expressions, names, statements, labels and
// constants: each case is a small program, the line of its error and the
// exact text.
#include <gtest/gtest.h>

#include "builtins/TabelaComandos.h"
#include "unit/semantico/CompilacaoTeste.h"

namespace tabulix {
namespace {

// Runs each case through teste::esperarErro and hands it the table of predefined commands. The
// expected texts for writeln, sqrt, copy, readkey, pi, new or inc only make sense when these names
// are known as commands. A case is built as {name, source, line of the error, exact text}, and the
// line counts from 1 at the start of the source.
void verificarCasos(std::initializer_list<teste::CasoErro> casos) {
    for (const teste::CasoErro& caso : casos) {
        // Every case of a list shares one test, so the trace carries the case's name into any
        // failure raised inside esperarErro.
        SCOPED_TRACE(caso.nome);
        teste::esperarErro(caso, &comandosPredefinidos());
    }
}

TEST(ErrosExpressoes, Operadores) {
    verificarCasos({
        {"booleanos com <", "var b: boolean;\nbegin\n  b := true < false\nend.", 3,
         "Tipo inválido na operação de menor!"},
        {"enumerações com >=", "type c = (a, b);\nvar x: boolean;\nbegin\n  x := a >= b\nend.", 4,
         "Tipo inválido na operação de maior ou igual!"},
        {"ponteiros com >", "var p, q: ^integer; b: boolean;\nbegin\n  b := p > q\nend.", 3,
         "Tipo inválido na operação de maior!"},
        {"conjuntos com <", "var s: set of char; b: boolean;\nbegin\n  b := s < s\nend.", 3,
         "Tipo inválido na operação de menor!"},
        {"enumerações diferentes", "type c = (a, b); d = (e, f);\nvar x: boolean;\nbegin\n  x := a =\n    e\nend.", 5,
         "Tipo inválido na operação de igualdade!"},
        {"cadeia e inteiro com <>", "var s: string; b: boolean;\nbegin\n  b := s <> 1\nend.", 3,
         "Tipo inválido na operação de diferença!"},
        {"registros com <=", "type r = record x: integer end;\nvar a: r; b: boolean;\nbegin\n  b := a <= a\nend.", 4,
         "Tipo inválido na operação de menor ou igual!"},
        {"conjuntos de tipos diferentes", "var s: set of char; t: set of 1..5; b: boolean;\nbegin\n  b := s = t\nend.",
         3, "Os elementos do conjunto devem ter o mesmo tipo de dados!"},
        {"IN sem conjunto", "var b: boolean; x: integer;\nbegin\n  b := x in 5\nend.", 3,
         "A expressão à direita do operador IN deve ser um conjunto!"},
        {"IN de outro tipo", "var b: boolean; s: set of char;\nbegin\n  b := 1 in s\nend.", 3,
         "A expressão à esquerda do operador IN deve ter o mesmo tipo dos elementos do conjunto!"},
        {"soma", "var x: integer;\nbegin\n  x := 1 + true\nend.", 3, "Tipo inválido na operação de soma!"},
        {"subtração de cadeias", "var s: string;\nbegin\n  s := s - s\nend.", 3,
         "Tipo inválido na operação de subtração!"},
        {"subtração de caractere", "var c: char; i: integer;\nbegin\n  i := c - 1\nend.", 3,
         "Tipo inválido na operação de subtração!"},
        {"união de conjuntos diferentes", "var s: set of char; t: set of 1..5;\nbegin\n  s := s + t\nend.", 3,
         "Os elementos do conjunto devem ter o mesmo tipo de dados!"},
        {"or de booleano e inteiro", "var b: boolean;\nbegin\n  b := true or 5\nend.", 3,
         "Tipo inválido na operação de or!"},
        {"or de inteiro e booleano", "var b: boolean;\nbegin\n  b := 5 or true\nend.", 3,
         "Tipo inválido na operação de or!"},
        {"or de real", "var b: boolean; x: integer;\nbegin\n  b := 1.5 or x\nend.", 3,
         "Tipo inválido na operação de or!"},
        {"xor", "var b: boolean;\nbegin\n  b := true xor 1\nend.", 3, "Tipo inválido na operação de xor!"},
        {"not entre operandos", "var a, b: boolean;\nbegin\n  a := a not b\nend.", 3, "Expressão inválida!"},
        {"multiplicação de cadeias", "var s: string;\nbegin\n  s := s * s\nend.", 3,
         "Tipo inválido na operação de multiplicação!"},
        {"interseção de conjuntos diferentes", "var s: set of char; t: set of 1..5;\nbegin\n  s := s * t\nend.",
         3, "Os elementos do conjunto devem ter o mesmo tipo de dados!"},
        {"divisão por zero", "var r: real;\nbegin\n  r := r / 0\nend.", 3, "Divisão por Zero!"},
        {"divisão por zero real", "var r: real;\nbegin\n  r := r / 0.0\nend.", 3, "Divisão por Zero!"},
        {"divisão por constante nula", "const k = 0;\nvar r: real;\nbegin\n  r := 1 / k\nend.", 4,
         "Divisão por Zero!"},
        {"divisão por caractere nulo", "var r: real;\nbegin\n  r := r / #0\nend.", 3, "Divisão por Zero!"},
        {"divisão de caractere", "var r: real;\nbegin\n  r := 'a' / 2\nend.", 3,
         "Tipo inválido na operação de divisão!"},
        {"div de real", "var r: real; i: integer;\nbegin\n  i := r div 2\nend.", 3,
         "Tipo inválido na operação de div!"},
        {"mod por real", "var i: integer;\nbegin\n  i := 5 mod 2.0\nend.", 3, "Tipo inválido na operação de mod!"},
        {"shl por real", "var i: integer;\nbegin\n  i := i shl 2.0\nend.", 3, "Tipo inválido na operação de shl!"},
        {"shr de booleano", "var i: integer;\nbegin\n  i := true shr 1\nend.", 3,
         "Tipo inválido na operação de shr!"},
        {"and de booleano e inteiro", "var b: boolean;\nbegin\n  b := true and 1\nend.", 3,
         "Tipo inválido na operação de and!"},
        {"and de inteiro e booleano", "var b: boolean;\nbegin\n  b := 1 and true\nend.", 3,
         "Tipo inválido na operação de and!"},
        {"negação de caractere", "var x: integer;\nbegin\n  x := -'a'\nend.", 3,
         "A operação de negação é suportada apenas por tipos numéricos!"},
        {"not de caractere", "var x: boolean;\nbegin\n  x := not 'a'\nend.", 3,
         "O operador NOT é suportado apenas por expressões do tipo booleano ou inteiro!"},
        {"nome de tipo como operando", "type t = integer;\nvar x: integer;\nbegin\n  x := t + 1\nend.", 4,
         "Identificador 'T' inválido neste contexto!"},
        {"tipo básico como valor", "var x: integer;\nbegin\n  x := integer\nend.", 3,
         "Identificador 'integer' inválido neste contexto!"},
    });
}

// The index errors count dimensions from 1 and name the type of the declared dimension. For
// example, v['a'] on array[1..10] reports index '1' and integer, while m[1, 2] on array[1..2,
// 'a'..'c'] reports index '2' and char. One index too many, several too many, or an index on a
// plain integer all give the same dimension-count message.
TEST(ErrosExpressoes, ConjuntosEIndices) {
    verificarCasos({
        {"faixa de tipos diferentes", "var s: set of char;\nbegin\n  s := [3..'z']\nend.", 3,
         "Os elementos do conjunto devem ter o mesmo tipo de dados!"},
        {"faixa de reais", "var s: set of char;\nbegin\n  s := [1.5..2.5]\nend.", 3,
         "Tipo inválido na declaração do conjunto!"},
        {"elemento real", "var s: set of char;\nbegin\n  s := [1.5]\nend.", 3,
         "Tipo inválido na declaração do conjunto!"},
        {"elementos misturados", "var s: set of char;\nbegin\n  s := [1, 3..5, 'a']\nend.", 3,
         "Os elementos do conjunto devem ter o mesmo tipo de dados!"},
        {"índice de outro tipo", "var v: array[1..10] of integer;\nbegin\n  v['a'] := 1\nend.", 3,
         "O índice de número '1' deve ter o tipo integer, como na declaração do vetor!"},
        {"segundo índice de outro tipo",
         "var m: array[1..2, 'a'..'c'] of integer;\nbegin\n  m[1, 2] := 1\nend.", 3,
         "O índice de número '2' deve ter o tipo char, como na declaração do vetor!"},
        {"índice de outra enumeração",
         "type c = (a, b); d = (e, f);\nvar v: array[c] of integer;\nbegin\n  v[e] := 1\nend.", 4,
         "O índice de número '1' deve ter o tipo enumerado, como na declaração do vetor!"},
        {"índices demais no meio", "var m: array[1..2, 1..2] of integer;\nbegin\n  m[1, 2, 3, 4] := 1\nend.", 3,
         "O número de dimensões para M está incorreto!"},
        {"um índice a mais", "var m: array[1..2, 1..2] of integer;\nbegin\n  m[1, 2, 3] := 1\nend.", 3,
         "O número de dimensões para M está incorreto!"},
        {"índice de inteiro", "var i: integer;\nbegin\n  i[1] := 1\nend.", 3,
         "O número de dimensões para I está incorreto!"},
    });
}

// Wrong uses of names and of the selectors ., ^, [] and (). When the field name sits on its own
// line, as in "a.\n  d", the expected line is 5, the line of the unknown field. The arity messages
// differ by kind: predefined functions count expressions (SQRT one, COPY 3), while a declared
// subprogram counts parameters (SOMA 2). Taking an address with @ is refused as a var argument,
// both for declared procedures and for new, dispose and inc.
TEST(ErrosExpressoes, NomesESeletores) {
    verificarCasos({
        {"procedimento predefinido como operando", "var x: integer;\nbegin\n  x := writeln\nend.", 3,
         "O comando 'WRITELN' não pode ser utilizado no lugar de variáveis ou expressões!"},
        {"não declarado", "begin\n  x := 1\nend.", 2, "O identificador 'X' não foi declarado dentro do escopo de PROGRAM!"},
        {"campo de ponteiro", "type r = record c: integer end;\nvar p: ^r; x: integer;\nbegin\n  x := p.c\nend.", 4,
         "Use ^ para acessar o conteúdo do ponteiro P !"},
        {"campo de vetor",
         "type r = record c: integer end;\nvar v: array[1..3] of r; x: integer;\nbegin\n  x := v.c\nend.", 4,
         "É esperada a referência a 1 dimensões do vetor V!"},
        {"campo de inteiro", "var i, x: integer;\nbegin\n  x := i.c\nend.", 3,
         "O identificador I não denota um registro!"},
        {"campo inexistente", "type r = record c: integer end;\nvar a: r; x: integer;\nbegin\n  x := a.\n  d\nend.",
         5, "O campo 'D' não pertence ao registro 'A'!"},
        {"índice de ponteiro", "var p: ^integer; x: integer;\nbegin\n  x := p[1]\nend.", 3,
         "O ponteiro P deve ser referenciado com ^!"},
        {"desreferência de inteiro", "var i, x: integer;\nbegin\n  x := i^\nend.", 3,
         "O identificador I não denota um ponteiro!"},
        {"argumentos de variável", "var i, x: integer;\nbegin\n  x := i(1)\nend.", 3, "Função inválida!"},
        {"argumentos de constante predefinida", "var x: real;\nbegin\n  x := pi(1)\nend.", 3, "Função inválida!"},
        {"função de um parâmetro sem argumentos", "var x: real;\nbegin\n  x := sqrt\nend.", 3,
         "SQRT recebe uma expressão !"},
        {"função de três parâmetros sem argumentos", "var s: string;\nbegin\n  s := copy\nend.", 3,
         "COPY recebe 3 expressões !"},
        {"função com parâmetros sem argumentos",
         "function soma(a, b: integer): integer; begin soma := a + b end;\nvar x: integer;\nbegin\n  x := soma\nend.",
         4, "Sao esperado(s) 2 parâmetro(s) para o subprograma SOMA!"},
        {"função com parâmetros antes de campo",
         "type r = record x: integer end;\nvar g: r;\nfunction f(a: integer): r; begin f := g end;\nvar i: integer;\n"
         "begin\n  i := f.x\nend.",
         6, "Sao esperado(s) 1 parâmetro(s) para o subprograma F!"},
        {"função predefinida sem parâmetros com argumentos", "var c: char;\nbegin\n  c := readkey(1)\nend.", 3,
         "O subprograma READKEY não possui parâmetros!"},
        {"@ de chamada", "function f(a: integer): integer; begin f := a end;\nvar p: ^integer;\nbegin\n  p := @f(1)\nend.",
         4, "Uso incorreto do operador @ !"},
        {"@ de constante", "const k = 1;\nvar p: ^integer;\nbegin\n  p := @k\nend.", 4,
         "Uso incorreto do operador @ !"},
        {"@ de parte de um resultado",
         "type r = record c: integer end;\nvar g: r; p: ^integer;\nfunction f(a: integer): r; begin f := g end;\n"
         "begin\n  p := @f(1).c\nend.",
         5, "Uso incorreto do operador @ !"},
        {"argumento com formato", "procedure p(a: integer); begin end;\nbegin\n  p(1 : 2)\nend.", 3,
         "  => ':' não esperado!"},
        {"parte de um resultado por referência",
         "type r = record c: integer end;\nvar g: r;\nfunction f(a: integer): r; begin f := g end;\n"
         "procedure p(var x: integer); begin end;\nbegin\n  p(f(1).c)\nend.",
         6, "Apenas variáveis podem ser passadas por referência para um subprograma!"},
        {"endereço por referência",
         "type pi = ^integer;\nvar i: integer;\nprocedure p(var x: pi); begin end;\nbegin\n  p(@i)\nend.", 5, "Apenas variáveis podem ser passadas por referência para um subprograma!"},
        {"endereço de variável procedural por referência",
         "type t = procedure; pt = ^t;\nvar v: t;\nprocedure p(var x: pt); begin end;\nbegin\n  p(@v)\nend.", 5,
         "Apenas variáveis podem ser passadas por referência para um subprograma!"},
        {"endereço em new", "var p: ^integer;\nbegin\n  new(@p)\nend.", 3,
         "O argumento na posicao 1 da função 'NEW' espera a passagem por referência!"},
        {"endereço em dispose", "var p: ^integer;\nbegin\n  dispose(@p)\nend.", 3,
         "O argumento na posicao 1 da função 'DISPOSE' espera a passagem por referência!"},
        {"endereço em inc", "var i: integer;\nbegin\n  inc(@i)\nend.", 3,
         "O argumento na posicao 1 da função 'INC' espera a passagem por referência!"},
    });
}

// Assignments refused for type, for target kind or for range. The range messages give the bounds
// of the target: 0 and 255 for byte, 1 and 10 for the subrange 1..10, and 0 and 3 for s[0] of a
// string[3]. The last three cases assign to a procedure name, a type name and a predefined
// constant, none of which is a variable.
TEST(ErrosComandos, Atribuicao) {
    verificarCasos({
        {"tipos incompatíveis", "var x: integer;\nbegin\n  x := 'a'\nend.", 3,
         "Atribuição com tipos de dados incompativeis para a variavel 'X'!"},
        {"procedimento sem resultado", "procedure p; begin end;\nvar x: integer;\nbegin\n  x := p\nend.", 4,
         "Atribuição com tipos de dados incompativeis para a variavel 'X'!"},
        {"células diferentes",
         "type a = record x: integer end; b = record x: real end;\nvar va: a; vb: b;\nbegin\n  va := vb\nend.", 4,
         "Atribuição com tipos de dados incompativeis para a variavel 'VA'!"},
        {"constante", "const k = 1;\nbegin\n  k := 2\nend.", 3, "Uma constante não pode receber valores!"},
        {"resultado fora da função",
         "function f: integer;\n  procedure p;\n  begin\n    f := 1\n  end;\nbegin f := 2 end;\nbegin end.", 4,
         "A função 'F' não pode retornar no escopo de 'P'!"},
        {"função com argumentos à esquerda", "function f(a: integer): integer;\nbegin\n  f(1) := 2\nend;\nbegin end.",
         3, "A função 'F' não pode ser chamada do lado esquerdo de uma atribuicao!"},
        {"parte de um resultado à esquerda",
         "type r = record c: integer end;\nvar g: r;\nfunction f(a: integer): r; begin f := g end;\n"
         "begin\n  f(1).c := 2\nend.",
         5, "A função 'F' não pode ser chamada do lado esquerdo de uma atribuicao!"},
        {"subprograma aninhado em variável procedural",
         "type t = procedure;\nvar v: t;\nprocedure p;\n  procedure q; begin end;\nbegin\n  v := q\nend;\nbegin end.", 6,
         "Somente funções no escopo do programa podem ser atribuídas!"},
        {"byte fora da faixa", "var b: byte;\nbegin\n  b := 300\nend.", 3, "A variável deve receber um valor entre 0 e 255!"},
        {"subfaixa fora da faixa", "var s: 1..10;\nbegin\n  s := 0\nend.", 3,
         "A variável deve receber um valor entre 1 e 10!"},
        // The length word of a string[n] holds 0 to n.
        {"tamanho de cadeia acima do máximo", "var s: string[3];\nbegin\n  s[0] := 'a'\nend.", 3,
         "A variável deve receber um valor entre 0 e 3!"},
        {"tamanho de cadeia por referência",
         "var s: string[3];\nprocedure p(var c: char); begin end;\nbegin\n  p(s[0])\nend.", 4,
         "O tamanho de uma cadeia (posição 0) não pode ser passado por referência: atribua a ele um caractere!"},
        // A string's, up to 255 (chr(300) would pass it).
        {"tamanho de string por referência",
         "var s: string;\nprocedure p(var c: char); begin end;\nbegin\n  p(s[0])\nend.", 4,
         "O tamanho de uma cadeia (posição 0) não pode ser passado por referência: atribua a ele um caractere!"},
        // A pointer to it, the same.
        {"ponteiro para o tamanho de cadeia", "var s: string[3]; q: ^char;\nbegin\n  q := @s[0]\nend.", 3,
         "Uso incorreto do operador @ !"},
        {"ponteiro para o tamanho de um campo",
         "var r: record n: integer; s: string end; q: ^char;\nbegin\n  q := @r.s[0]\nend.", 3,
         "Uso incorreto do operador @ !"},
        {"nome de procedimento", "procedure p; begin end;\nbegin\n  p := 1\nend.", 3,
         "Identificador 'P' inválido neste contexto!"},
        {"nome de tipo", "type t = integer;\nbegin\n  t := 1\nend.", 3, "Identificador 'T' inválido neste contexto!"},
        {"constante predefinida", "begin\n  pi := 3\nend.", 2, "Identificador 'PI' inválido neste contexto!"},
    });
}

TEST(ErrosComandos, ChamadasECondicoes) {
    verificarCasos({
        {"variável como procedimento", "var x: integer;\nbegin\n  x\nend.", 3,
         "Chamada de procedimento inválida para o identificador 'X'!"},
        {"constante predefinida como procedimento", "begin\n  pi\nend.", 2,
         "Chamada de procedimento inválida para o identificador 'PI'!"},
        {"procedimento sem os argumentos", "procedure p(a: integer); begin end;\nbegin\n  p\nend.", 3,
         "Sao esperado(s) 1 parâmetro(s) para o subprograma P!"},
        {"conjunto de outra faixa por referência",
         "type peq = set of 1..10; grande = set of 0..255;\nvar a: peq;\nprocedure p(var s: grande); begin end;\n"
         "begin\n  p(a)\nend.",
         5, "Passagem de parâmetros com tipos incompatíveis para o subprograma P!"},
        {"conjunto de faixa por referência a um sem faixa",
         "type letras = set of 'a'..'z'; caracteres = set of char;\nvar a: letras;\n"
         "procedure p(var s: caracteres); begin end;\nbegin\n  p(a)\nend.",
         5,
         "Passagem de parâmetros com tipos incompatíveis para o subprograma P!"},
        {"sizeOf de uma chamada de procedimento",
         "procedure q; begin end;\nvar n: integer;\nbegin\n  n := sizeOf(q)\nend.", 4,
         "O argumento da função sizeOf deve ter um tipo!"},
        {"sizeOf de uma chamada de variável procedural",
         "var v: procedure(a: integer); n: integer;\nbegin\n  n := sizeOf(v(1))\nend.", 3,
         "O argumento da função sizeOf deve ter um tipo!"},
        {"if", "begin\n  if 1 then\nend.", 2, "Expressão booleana esperada!"},
        {"while", "begin\n  while 1 do\nend.", 2, "Expressão booleana esperada!"},
        {"repeat", "begin\n  repeat\n  until 1\nend.", 3, "Expressão booleana esperada!"},
    });
}

// Two record types with the same field names are still two types when
// their fields' types differ, even where both take the same cells. Each
// case's program follows the four declarations.
TEST(ErrosComandos, RegistrosDeMesmosCamposComOutrosTipos) {
    const std::string tipos =
        "type r1 = record a: real; b: integer end;\n"
        "     r2 = record a: string[1]; b: integer end;\n"
        "     p1 = record a: integer end;\n"
        "     p2 = record a: ^integer end;\n";
    // The exact texts are shared by several cases below, so they are written once.
    const char* atribuicaoY = "Atribuição com tipos de dados incompativeis para a variavel 'Y'!";
    const char* passagemP = "Passagem de parâmetros com tipos incompatíveis para o subprograma P!";
    const char* arquivoBinario = "Tipos incompatíveis na leitura/escrita do arquivo binário!";
    // Each case pairs two of the declared records whose field names match but whose field types
    // differ. The pairs are reached through assignment, arrays, pointers, typed files and
    // parameters.
    const teste::CasoErro casos[] = {
        {"atribuição de um real num string[1]", "var x: r1; y: r2;\nbegin\n  y := x\nend.", 7, atribuicaoY},
        {"atribuição de um inteiro num ponteiro", "var x: p1; y: p2;\nbegin\n  y := x\nend.", 7, atribuicaoY},
        {"atribuição de vetores desses registros",
         "var x: array[1..2] of r1; y: array[1..2] of r2;\nbegin\n  y := x\nend.", 7, atribuicaoY},
        {"parâmetro por referência", "var x: r1;\nprocedure p(var y: r2); begin end;\nbegin\n  p(x)\nend.", 8,
         passagemP},
        {"parâmetro por valor", "var x: p1;\nprocedure p(y: p2); begin end;\nbegin\n  p(x)\nend.", 8, passagemP},
        {"ponteiros para eles por referência",
         "type q1 = ^r1; q2 = ^r2;\nvar x: q1;\nprocedure p(var y: q2); begin end;\nbegin\n  p(x)\nend.", 9,
         passagemP},
        {"arquivo tipado por referência",
         "type a1 = file of r1; a2 = file of r2;\nvar f: a1;\nprocedure p(var g: a2); begin end;\n"
         "begin\n  p(f)\nend.",
         9, passagemP},
        {"leitura de arquivo tipado", "var f: file of r1; y: r2;\nbegin\n  read(f, y)\nend.", 7, arquivoBinario},
        {"escrita em arquivo tipado", "var f: file of p2; y: p1;\nbegin\n  write(f, y)\nend.", 7, arquivoBinario},
    };
    for (const teste::CasoErro& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The prefixed source lives until the end of the iteration, so the pointer from c_str()
        // stays valid for the whole call that uses it.
        const std::string fonte = tipos + caso.fonte;
        // The case is rebuilt with the prefixed source, while its name, line and text are kept as
        // written in the array.
        teste::esperarErro({caso.nome, fonte.c_str(), caso.linha, caso.texto}, &comandosPredefinidos());
    }
}

// Types built on strings of other maxima are other types: the maximum is
// their layout, though the name "string" leaves it out. Each case's program
// follows the four lines of declarations.
TEST(ErrosComandos, TiposSobreCadeiasDeOutroMaximo) {
    const std::string tipos =
        "type s3 = string[3]; s20 = string[20];\n"
        "     v3 = array[1..2] of s3; v20 = array[1..2] of s20; a3 = file of s3; a20 = file of s20;\n"
        "     tp = procedure(var y: s3); tv = procedure(y: s3); tf = function: s3;\n"
        "     q3 = ^s3; q20 = ^s20;\n";
    const char* passagemP = "Passagem de parâmetros com tipos incompatíveis para o subprograma P!";
    // Procedural types are compared on their parameters and their result, so a var string[20], a
    // by-value string[20] or a string[20] result each makes q or g unlike tp, tv or tf. By-value
    // passing of an array is refused as well as by-reference passing.
    const teste::CasoErro casos[] = {
        {"procedimento de var string[20] numa variável procedural de var string[3]",
         "var pv: tp;\nprocedure q(var y: s20); begin y := 'abcdefghijklmnopqrst' end;\nbegin\n  pv := q\nend.", 8,
         "Atribuição com tipos de dados incompativeis para a variavel 'PV'!"},
        {"procedimento de string[20] por valor numa variável procedural de string[3]",
         "var pv: tv;\nprocedure q(y: s20); begin end;\nbegin\n  pv := q\nend.", 8,
         "Atribuição com tipos de dados incompativeis para a variavel 'PV'!"},
        {"função de string[20] numa variável procedural de string[3]",
         "var fv: tf;\nfunction g: s20; begin g := '' end;\nbegin\n  fv := g\nend.", 8,
         "Atribuição com tipos de dados incompativeis para a variavel 'FV'!"},
        {"procedimento de var string[20] num parâmetro procedural",
         "procedure p(f: tp); begin end;\nprocedure q(var y: s20); begin end;\nbegin\n  p(q)\nend.", 8, passagemP},
        {"vetor de string[3] por referência a um de string[20]",
         "var x: v3;\nprocedure p(var y: v20); begin y[2] := 'abcdefghijklmnopqrst' end;\nbegin\n  p(x)\nend.", 8,
         passagemP},
        {"vetor de string[3] por valor a um de string[20]",
         "var x: v3;\nprocedure p(y: v20); begin end;\nbegin\n  p(x)\nend.", 8, passagemP},
        {"arquivo de string[3] por referência a um de string[20]",
         "var f: a3;\nprocedure p(var g: a20); begin end;\nbegin\n  p(f)\nend.", 8, passagemP},
        {"ponteiro para string[3] por referência a um para string[20]",
         "var x: q3;\nprocedure p(var y: q20); begin end;\nbegin\n  p(x)\nend.", 8, passagemP},
    };
    for (const teste::CasoErro& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string fonte = tipos + caso.fonte;
        // As in the record cases, only the source gains the declarations, and the expected line is
        // already counted with them in.
        teste::esperarErro({caso.nome, fonte.c_str(), caso.linha, caso.texto}, &comandosPredefinidos());
    }
}

// The control variable must be an integer, a char or an enumeration, and the expected type of the
// limits follows it. An integer variable with 'z' expects an integer, a char variable with 10
// expects a char, and an enumeration variable with 0 expects the enumerated type. A real start
// value on an integer variable gives the compatibility message instead.
TEST(ErrosComandos, For) {
    verificarCasos({
        {"variável real", "var r: real;\nbegin\n  for r := 1 to 2 do\nend.", 3,
         "A variável usada no comando for deve ter o tipo inteiro, caracter ou enumeracao!"},
        {"valor inicial real", "var i: integer;\nbegin\n  for i := 1.5 to 2 do\nend.", 3,
         "A variável e as expressões do comando for devem ser de tipos compativeis!"},
        {"limite de caractere", "var i: integer;\nbegin\n  for i := 1 to 'z' do\nend.", 3,
         "Expressão inteira esperada!"},
        {"limite inteiro para caractere", "var c: char;\nbegin\n  for c := 'a' to 10 do\nend.", 3,
         "Expressão do tipo char esperada!"},
        {"inteiro para enumeração", "type c = (a, b);\nvar e: c;\nbegin\n  for e := 0 to b do\nend.", 4,
         "Expressão do tipo enumerado esperada!"},
        {"constante como variável", "const k = 1;\nbegin\n  for k := 1 to 2 do\nend.", 3,
         "Uma constante não pode receber valores!"},
    });
}

TEST(ErrosComandos, RotulosEConstantes) {
    verificarCasos({
        {"rótulo duplicado", "label 10,\n  010;\nbegin end.", 2, "Indentificador duplicado na instrução label: '10'"},
        {"rótulo real", "label 1.5;\nbegin end.", 1, "Constante inválida na declaração label!"},
        {"rótulo não declarado", "begin\n  10: \nend.", 2, "Constante '10' não declarada na instrução label!"},
        {"goto a rótulo não declarado", "begin\n  goto fim\nend.", 2,
         "Constante 'FIM' não declarada na instrução label!"},
        {"rótulo colocado duas vezes", "label 5;\nbegin\n  5: ;\n  5: \nend.", 4,
         "Já existe um outro comando com o rótulo '5'!"},
        {"rótulo usado e não colocado", "label 5;\nbegin\n  goto 5\nend.", 3,
         "Constante '5' não encontrada antes de um comando!"},
        {"constante que não se dobra", "var x: integer;\nconst k =\n  x + 1;\nbegin end.", 3, "Constante inválida!"},
    });
}

// A field of a function's result (a WITH over the function, or the call with
// its selectors) is read, never stored into: a predefined procedure that
// stores into an argument is refused it as a var parameter of the program's
// own is. Each statement follows the declarations, on line 6.
TEST(ErrosComandos, CamposDeUmResultado) {
    const std::string declaracoes =
        "type par = record i, j: integer end;\n"
        "  r = record c: integer; s: string[10]; p: ^integer; q: par end;\n"
        "var g: r; d, m, a, ds: integer; t: text;\n"
        "function f: r; begin f := g end;\nfunction h(n: integer): r; begin h := g end;\nbegin\n";
    // Each statement reaches a field of f's or h's result and hands it to a predefined procedure
    // that stores into that argument. The position of the field does not matter: c is val's second
    // argument in one case and its third in the next, getDate's first and getTime's last. In
    // read(d, s), d is a program variable, so only s is refused. Nested WITH, WITH over a call
    // with a selector, and direct call selectors are all covered.
    const char* comandos[] = {
        "with f do inc(c)",
        "with f do dec(c, 2)",
        "with f do readln(c)",
        "with f do read(d, s)",
        "with f do readln(t, c)",
        "with f do str(5, s)",
        "with f do val('3', c, d)",
        "with f do val('3', d, c)",
        "with f do insert('a', s, 1)",
        "with f do delete(s, 1, 1)",
        "with f do new(p)",
        "with f do dispose(p)",
        "with f do getMem(p, 4)",
        "with f do getDate(c, m, a, ds)",
        "with f do getTime(d, m, a, c)",
        "with h(1) do inc(c)",
        "with f, q do inc(j)",
        "with h(2).q do readln(i)",
        "inc(h(1).c)",
        "readln(h(1).s)",
        "str(1, h(1).s)",
        "new(h(1).p)",
    };
    for (const char* comando : comandos) {
        SCOPED_TRACE(comando);
        // The two spaces indent the statement, and "\nend." closes the program's block after it.
        const std::string fonte = declaracoes + "  " + comando + "\nend.";
        // The statement doubles as the case's name, so a failure names the exact statement.
        teste::esperarErro({comando, fonte.c_str(), 7,
                            "Apenas variáveis podem ser passadas por referência para um subprograma!"},
                           &comandosPredefinidos());
    }
}

// A GOTO may leave a FOR or WITH body or a CASE alternative, and jump inside
// one, but never enter one from outside: the jump would skip what the
// statement's start sets (the limit, the record, the selector's copies). The
// error stands on the GOTO's line, whether the label comes before or after it.
TEST(ErrosComandos, GotoParaDentroDeUmCorpo) {
    // The label is quoted as the source gives it, so the identifier label in the last case reads
    // 'FIM'.
    const char* texto10 =
        "O rótulo '10' está no corpo de um for ou de um with, ou numa alternativa de um case: um goto de fora dali "
        "não pode saltar para ele!";
    const teste::CasoErro casos[] = {
        {"para dentro de um with, adiante",
         "label 10;\ntype r = record x: integer end;\nvar j: integer; a: array[1..3] of r;\nbegin\n"
         "  j := 2;\n  goto 10;\n  with a[j] do begin\n10: x := 99\n  end\nend.",
         6, texto10},
        {"para dentro de um for, adiante",
         "label 10;\nvar i, n: integer;\nbegin\n  goto 10;\n  for i := 1 to n do begin\n10: n := n + 1\n  end\nend.",
         4, texto10},
        {"para dentro de um for, para trás",
         "label 10;\nvar i, n: integer;\nbegin\n  for i := 1 to n do begin\n10: n := n + 1\n  end;\n"
         "  if n < 3 then\n    goto 10\nend.",
         8, texto10},
        {"para dentro de um with, para trás",
         "label 10;\ntype r = record x: integer end;\nvar p: ^r;\nbegin\n  new(p);\n  with p^ do\n10: x := 1;\n"
         "  goto 10\nend.",
         8, texto10},
        {"de um for para outro ao lado",
         "label 10;\nvar i, j: integer;\nbegin\n  for i := 1 to 2 do\n    goto 10;\n  for j := 1 to 2 do\n10: ;\nend.",
         5, texto10},
        {"de um for para um for aninhado noutro",
         "label 10;\nvar i, j, k: integer;\nbegin\n  for i := 1 to 2 do\n    for j := 1 to 2 do\n10: ;\n"
         "  for k := 1 to 2 do\n    goto 10\nend.",
         8, texto10},
        {"do corpo de um for para um for aninhado nele",
         "label 10;\nvar i, j: integer;\nbegin\n  for i := 1 to 2 do begin\n    goto 10;\n"
         "    for j := 1 to 2 do\n10: ;\n  end\nend.",
         5, texto10},
        {"do corpo de um for para um with dentro dele",
         "label 10;\ntype r = record x: integer end;\nvar i: integer; a: r;\nbegin\n  for i := 1 to 2 do begin\n"
         "    with a do begin\n10: x := i\n    end;\n    if i = 2 then goto 10\n  end\nend.",
         9, texto10},
        {"num subprograma, com os rótulos do seu bloco",
         "label 10;\nprocedure p;\nlabel 10;\nvar i: integer;\nbegin\n  goto 10;\n  for i := 1 to 3 do\n10: ;\n"
         "end;\nbegin\n  10: p\nend.",
         6, texto10},
        {"para dentro de uma alternativa do case",
         "label 10;\nvar x: integer;\nbegin\n  goto 10;\n  case x of\n    1: 10: writeln(1);\n    2, 3: ;\n"
         "  end\nend.",
         4, texto10},
        {"de uma alternativa do case para outra",
         "label 10;\nvar x: integer;\nbegin\n  case x of\n    1: goto 10;\n    2: 10: writeln(2);\n"
         "    3: ;\n  end\nend.",
         5, texto10},
        {"rótulo identificador",
         "label fim;\nvar i: integer;\nbegin\n  goto fim;\n  for i := 1 to 2 do\n  fim: ;\nend.", 4,
         "O rótulo 'FIM' está no corpo de um for ou de um with, ou numa alternativa de um case: um goto de fora "
         "dali não pode saltar para ele!"},
    };
    for (const teste::CasoErro& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // These cases carry full sources without a shared prefix, so each goes to esperarErro as
        // written.
        teste::esperarErro(caso, &comandosPredefinidos());
    }
}

}  // namespace
}  // namespace tabulix
