// The texts of the compiler's messages, in one table.
//
// Convention (as in vm/MensagensExecucao.h): the texts are written here as
// UTF-8, exactly as the user sees them (blanks at the ends included); the
// compiler works in code page 1252 and converts a text with `deUtf8` where it
// raises the message. A '%' in a text stands for a name, number or lexeme that
// `textoMensagem` (below) puts in, in order.
//
// formatarMensagemCompilacao (ResultadoCompilacao.h) frames the errors of the
// three analyses as
//     prefix of the phase + line + "...\n" + text
// and prefaces the errors inside a used unit with UNIDADE_COM_ERROS.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tabulix::mensagensCompilacao {

// --- frames
inline constexpr std::string_view PREFIXO_ERRO_LEXICO = " => Erro léxico na linha ";
// The leading blank and arrow are part of what the user sees; formatarMensagemCompilacao joins
// prefix, line number and suffix with nothing added between them.
inline constexpr std::string_view PREFIXO_ERRO_SINTATICO = " => Erro sintático na linha ";
inline constexpr std::string_view PREFIXO_ERRO_SEMANTICO = " => Erro semântico na linha ";
inline constexpr std::string_view SUFIXO_LINHA_ERRO = "...\n";
// Before the framed error of a used unit: the unit's name.
inline constexpr std::string_view UNIDADE_COM_ERROS = " => A unidade '%' possui erros de compilação!\n";

// --- lexical analysis
inline constexpr std::string_view COMENTARIO_ABERTO = " => O comentário deve ser fechado antes do fim do programa";
// The blank at the end is kept as the user sees it; the text has no '%', so nothing is filled in.
inline constexpr std::string_view CHAVE_FECHADA = " => Foi encontrado um } ";
// The symbol goes between the quotes; since textoMensagem writes a NUL in a part as "#0", a NUL
// read as the symbol shows as " => O símbolo '#0' não foi reconhecido pelo compilador".
inline constexpr std::string_view SIMBOLO_NAO_RECONHECIDO = " => O símbolo '%' não foi reconhecido pelo compilador";
// The 127 here, like the 255 of CADEIA_LONGA, is literal text rather than a '%' part, so no number
// is filled in when the message is raised.
inline constexpr std::string_view IDENTIFICADOR_LONGO = " => Identificador com mais de 127 caracteres";
inline constexpr std::string_view INTEIRO_EXCEDE = " => A constante inteira excede o valor máximo/mínimo permitido";
inline constexpr std::string_view REAL_EXCEDE = " => A constante real excede o valor máximo/mínimo permitido";
inline constexpr std::string_view REAL_INVALIDO = " => Constante real inválida";
inline constexpr std::string_view CERQUILHA_REAL = " => O operador # deve ser seguido de uma constante inteira!";
inline constexpr std::string_view CADEIA_LONGA = " => Uma cadeia não pode conter mais de 255 caracteres";
inline constexpr std::string_view FALHA_INTERNA_LEXICA = " => Falha interna na análise léxica";

// --- syntactic analysis (the frame adds " => " before these)
inline constexpr std::string_view PONTO_VIRGULA_ANTES_ELSE = "Antes de ELSE não pode aparecer ponto e vírgula!";
// The token's lexeme, then, when the token opens a new line and the line
// before lacks what the parser expects there, FALTOU_PONTO_VIRGULA or
// FALTOU_PALAVRA with the one word it expects, or with the ')' or ']' (one
// or more, innermost first) that close what that line leaves open.
inline constexpr std::string_view NAO_ESPERADO = "'%' não esperado!";
// It follows the lexeme's text directly, so its leading blank is the separator: for a token end
// the text reads "'end' não esperado! Faltou um ponto e vírgula no final dessa linha? ".
inline constexpr std::string_view FALTOU_PONTO_VIRGULA = " Faltou um ponto e vírgula no final dessa linha? ";
// The '%' takes either the one expected word or the closing brackets, innermost first: for a line
// that leaves a '(' and then a '[' open, the ']' comes before the ')'.
inline constexpr std::string_view FALTOU_PALAVRA = " Faltou % no final dessa linha?";
// The table's name; not framed.
inline constexpr std::string_view TABELA_INCONSISTENTE = "Erro na análise sintática: Tabela de % inconsistente";

// --- used units (not framed)
// The file's name (the unit's name and ".pas") in each.
inline constexpr std::string_view UNIDADE_NAO_ENCONTRADA =
    " => O arquivo % não foi encontrado! \n => A unidade deve estar na mesma pasta do programa, ou ainda na pasta "
    "'units' do Tabulix.";
// Has no '%': it names neither the unit nor the units whose uses loop back.
inline constexpr std::string_view REFERENCIA_CIRCULAR_UNIDADES =
    " => Detectada uma referência circular no uso de unidades!";
// For a unit named mat the part is "mat.pas", and the text reads " => O arquivo mat.pas não contém
// uma unidade!".
inline constexpr std::string_view ARQUIVO_SEM_UNIDADE = " => O arquivo % não contém uma unidade!";
// Only the file's name is filled in; the name the file's unit declares does not appear in the
// text.
inline constexpr std::string_view NOME_UNIDADE_DIFERENTE =
    " => O nome da unidade definida no arquivo % deve coincidir com o nome do arquivo!";

// --- the compile driver's roads (not framed)
inline constexpr std::string_view UNIDADE_COMPILADA = "Unidade compilada com sucesso!";
// A driver with no machine attached (Compilador::defineMaquina) compiles
// and stops there; every front end attaches one before these roads.
inline constexpr std::string_view EXECUCAO_INDISPONIVEL =
    " => O programa foi compilado, mas não há máquina ligada ao compilador para executá-lo!";
// Framed as a run-time error of line 0.
inline constexpr std::string_view FALHA_INTERNA_MAQUINA = " => Falha interna da máquina!";
// Unlike the two texts about a missing machine, this one carries no leading " => ".
inline constexpr std::string_view PASSO_A_PASSO_EM_UNIDADE = "A execução passo a passo não pode ser feita em unidades!";
// The step-by-step counterpart of EXECUCAO_INDISPONIVEL, for the same driver with no machine
// attached.
inline constexpr std::string_view PASSO_A_PASSO_INDISPONIVEL =
    " => O programa foi compilado, mas não há máquina ligada ao compilador para executá-lo passo a passo!";

// --- semantic analysis
inline constexpr std::string_view ANINHAMENTO_EXCESSIVO =
    " => Aninhamento excessivo de expressões, comandos ou declarações!";
inline constexpr std::string_view ARQUIVO_BINARIO_INCOMPATIVEL =
    " => Tipos incompatíveis na leitura/escrita do arquivo binário!";
// textoMensagem takes only text parts, so the limit on components is converted to its decimal text
// before the call.
inline constexpr std::string_view ARQUIVO_COMPONENTES_DEMAIS =
    " => Um valor com mais de % componentes não pode ser lido/escrito em arquivos binários!";
inline constexpr std::string_view ARQUIVO_SO_PRIMEIRO_ARGUMENTO =
    " => Somente o primeiro argumento da função write pode ter o tipo arquivo!";
// The type's name goes in bare: this template puts no quotes around it.
inline constexpr std::string_view ARQUIVO_TIPO_INVALIDO =
    " => O tipo % não pode ser lido/escrito em arquivos binários!";
inline constexpr std::string_view ARROBA_INCORRETO = " => Uso incorreto do operador @ !";
inline constexpr std::string_view ATRIBUICAO_FUNCAO_FORA_PROGRAMA =
    " => Somente funções no escopo do programa podem ser atribuídas!";
// The quotes belong to the template, so the variable's name is passed without them.
inline constexpr std::string_view ATRIBUICAO_INCOMPATIVEL =
    " => Atribuição com tipos de dados incompativeis para a variavel '%'!";
// Two parts, in order: the field's name, then the record's; "x" and "r" give " => O campo 'x' não
// pertence ao registro 'r'!".
inline constexpr std::string_view CAMPO_NAO_PERTENCE = " => O campo '%' não pertence ao registro '%'!";
inline constexpr std::string_view CASE_ROTULO_NAO_CONSTANTE = " => O elemento do case deve ser uma constante!";
inline constexpr std::string_view CASE_ROTULO_ORDINAL = " => A constante do case deve ter o tipo integer ou char!";
inline constexpr std::string_view CASE_ROTULO_TIPO_DIFERENTE =
    " => A constante do case deve ter o mesmo tipo da expressão!";
inline constexpr std::string_view CASE_SELETOR_ORDINAL = " => A expressão do case deve ter o tipo integer ou char!";
inline constexpr std::string_view CHAMADA_PROCEDIMENTO_INVALIDA =
    " => Chamada de procedimento inválida para o identificador '%'!";
inline constexpr std::string_view COLCHETES_SO_STRING = " => Colchetes são válidos somente para o tipo string!";
inline constexpr std::string_view COMANDO_COMO_EXPRESSAO =
    " => O comando '%' não pode ser utilizado no lugar de variáveis ou expressões!";
// As in ARQUIVO_COMPONENTES_DEMAIS, the count is filled in as decimal text.
inline constexpr std::string_view CONJUNTOS_DEMAIS_COPIA = " => Um valor com mais de % conjuntos não pode ser copiado!";
inline constexpr std::string_view CONJUNTO_ELEMENTOS_DIFERENTES =
    " => Os elementos do conjunto devem ter o mesmo tipo de dados!";
inline constexpr std::string_view CONJUNTO_TIPO_INVALIDO = " => Tipo inválido na declaração do conjunto!";
inline constexpr std::string_view CONSTANTE_INVALIDA = " => Constante inválida!";
inline constexpr std::string_view CONSTANTE_RECEBE_VALOR = " => Uma constante não pode receber valores!";
inline constexpr std::string_view DECLARACAO_TIPO_NAO_ENCONTRADA = " => Não foi encontrada a declaração do tipo %!";
// Two parts: the number of dimensions expected, then the array's name; "2" and "m" give " => É
// esperada a referência a 2 dimensões do vetor m!".
inline constexpr std::string_view DIMENSOES_ESPERADAS = " => É esperada a referência a % dimensões do vetor %!";
inline constexpr std::string_view DIMENSOES_INCORRETAS = " => O número de dimensões para % está incorreto!";
inline constexpr std::string_view DIVISAO_POR_ZERO = " => Divisão por Zero!";
// The two leading blanks are kept, as every text here is written exactly as the user sees it;
// FORMATACAO_NAO_INTEIRA has them too.
inline constexpr std::string_view DOIS_PONTOS_NAO_ESPERADO = "  => ':' não esperado!";
inline constexpr std::string_view ESCRITA_TIPOS_PRIMITIVOS =
    " => Os dados informados para um comando de escrita devem ter tipos primitivos!";
inline constexpr std::string_view EXPRESSAO_BOOLEANA_ESPERADA = " => Expressão booleana esperada!";
inline constexpr std::string_view EXPRESSAO_CHAR_ESPERADA = " => Expressão do tipo char esperada!";
inline constexpr std::string_view EXPRESSAO_ENUMERADA_ESPERADA = " => Expressão do tipo enumerado esperada!";
inline constexpr std::string_view EXPRESSAO_INTEIRA_ESPERADA = " => Expressão inteira esperada!";
inline constexpr std::string_view EXPRESSAO_INVALIDA = " => Expressão inválida!";
inline constexpr std::string_view FORMATACAO_NAO_INTEIRA =
    "  => Os parâmetros de formatação devem ser do tipo inteiro!";
inline constexpr std::string_view FOR_TIPOS_INCOMPATIVEIS =
    " => A variável e as expressões do comando for devem ser de tipos compativeis!";
inline constexpr std::string_view FOR_VARIAVEL_ORDINAL =
    " => A variável usada no comando for deve ter o tipo inteiro, caracter ou enumeracao!";
inline constexpr std::string_view FUNCAO_INVALIDA = " => Função inválida!";
inline constexpr std::string_view FUNCAO_LADO_ESQUERDO =
    " => A função '%' não pode ser chamada do lado esquerdo de uma atribuicao!";
// The function first, then the scope: "f" and "p" give " => A função 'f' não pode retornar no
// escopo de 'p'!".
inline constexpr std::string_view FUNCAO_RETORNO_FORA_ESCOPO = " => A função '%' não pode retornar no escopo de '%'!";
inline constexpr std::string_view FUNCAO_SEM_RETORNO = " => A função % deve retonar um valor!";
inline constexpr std::string_view IDENTIFICADOR_INVALIDO_CONTEXTO = " => Identificador '%' inválido neste contexto!";
inline constexpr std::string_view IMPLEMENTACAO_NAO_ENCONTRADA = " => Não foi encontrada a implementação da função %!";
inline constexpr std::string_view INDICE_INTERVALO_INVERTIDO =
    " => A primeira constante do intervalo deve ser menor que a segunda!";
inline constexpr std::string_view INDICE_NAO_INTERVALO =
    " => O identificador '%' deve ter o tipo intervalo ou enumerado!";
// The index's number first, then the type's name: "2" and "char" give "O índice de número '2' deve
// ter o tipo char, como na declaração do vetor!".
inline constexpr std::string_view INDICE_TIPO_DIFERENTE =
    " => O índice de número '%' deve ter o tipo %, como na declaração do vetor!";
inline constexpr std::string_view INTERVALO_INVERTIDO =
    " => O limite inferior do intervalo não pode ser maior que o limite superior!";
inline constexpr std::string_view INTERVALO_TIPOS_DIFERENTES =
    " => As constantes de um intervalo devem ter o mesmo tipo!";
inline constexpr std::string_view INTERVALO_TIPO_INVALIDO = " => Tipo inválido para o intervalo!";
inline constexpr std::string_view IN_DIREITA_NAO_CONJUNTO =
    " => A expressão à direita do operador IN deve ser um conjunto!";
inline constexpr std::string_view IN_ESQUERDA_INCOMPATIVEL =
    " => A expressão à esquerda do operador IN deve ter o mesmo tipo dos elementos do conjunto!";
// The identifier, then the name of the scope it already lives in, both quoted by the template.
inline constexpr std::string_view JA_EXISTE_NO_ESCOPO = " => O identificador '%' já existe no escopo de '%'!";
inline constexpr std::string_view LEITURA_TIPOS_PRIMITIVOS =
    " => Os dados informados para um comando de leitura/escrita devem ter tipos primitivos!";
// The identifier is quoted by the template, the scope's name is not: "x" and "p" give "...'x' não
// foi declarado dentro do escopo de p!".
inline constexpr std::string_view NAO_DECLARADO_NO_ESCOPO =
    " => O identificador '%' não foi declarado dentro do escopo de %!";
// The identifier is unquoted here and in NAO_DENOTA_REGISTRO, unlike in NAO_EH_VARIAVEL, so
// callers pass bare names either way.
inline constexpr std::string_view NAO_DENOTA_PONTEIRO = " => O identificador % não denota um ponteiro!";
inline constexpr std::string_view NAO_DENOTA_REGISTRO = " => O identificador % não denota um registro!";
inline constexpr std::string_view NAO_EH_TIPO_DEFINIDO = " => O identificador '%' não é um tipo definido!";
inline constexpr std::string_view NAO_EH_VARIAVEL = " => O identificador '%' não é uma variavel!";
inline constexpr std::string_view NEGACAO_NAO_NUMERICA =
    " => A operação de negação é suportada apenas por tipos numéricos!";
inline constexpr std::string_view NOT_TIPO_INVALIDO =
    " => O operador NOT é suportado apenas por expressões do tipo booleano ou inteiro!";
inline constexpr std::string_view PARAMETROS_DIFERENTES_IMPLEMENTACAO =
    " => A declaração e a implementação da função % devem ter parâmetros iguais!";
// The count in the text is literal; the only part is the subprogram's name.
inline constexpr std::string_view PARAMETROS_EXCEDEM_MEMORIA =
    " => Os parâmetros do subprograma % ocupam mais de 2147483647 posições de memória!";
// A string variable passed to a var string parameter that holds more characters.
inline constexpr std::string_view CADEIA_VAR_MENOR =
    " => O %º argumento de % é uma cadeia de até % caracteres, menor que a do parâmetro var (% caracteres)!";
inline constexpr std::string_view PARAMETROS_INCOMPATIVEIS =
    " => Passagem de parâmetros com tipos incompatíveis para o subprograma %!";
inline constexpr std::string_view PONTEIRO_SEM_CIRCUNFLEXO = " => O ponteiro % deve ser referenciado com ^!";
// The blank before the '!' is part of the text as shown.
inline constexpr std::string_view PONTEIRO_SEM_CIRCUNFLEXO_CONTEUDO =
    " => Use ^ para acessar o conteúdo do ponteiro % !";
// The count first, then the subprogram: "2" and "p" give " => Sao esperado(s) 2 parâmetro(s) para
// o subprograma p!".
inline constexpr std::string_view QUANTIDADE_PARAMETROS = " => Sao esperado(s) % parâmetro(s) para o subprograma %!";
inline constexpr std::string_view READ_SEM_VARIAVEL =
    " => A expressão informada no comando READ não corresponde a uma variável!";
// The name first, then the count: "f" and "3" give " => f recebe 3 expressões !";
// RECEBE_UMA_EXPRESSAO covers a count of one with its single part.
inline constexpr std::string_view RECEBE_EXPRESSOES = " => % recebe % expressões !";
inline constexpr std::string_view RECEBE_UMA_EXPRESSAO = " => % recebe uma expressão !";
inline constexpr std::string_view COMPRIMENTO_CADEIA_POR_REFERENCIA =
    " => O tamanho de uma cadeia (posição 0) não pode ser passado por referência: atribua a ele um caractere!";
inline constexpr std::string_view REFERENCIA_SO_VARIAVEIS =
    " => Apenas variáveis podem ser passadas por referência para um subprograma!";
// Carries its own description, unlike ERRO_INTERNO_COMPILADOR, which is followed by one.
inline constexpr std::string_view REGISTRO_SINTATICO_INCONSISTENTE =
    " => Erro interno do compilador: registro da análise sintática inconsistente!";
inline constexpr std::string_view RETORNO_DIFERENTE_IMPLEMENTACAO =
    " => A declaração e a implementação da função % devem ter o mesmo tipo de retorno!";
inline constexpr std::string_view ROTULO_CONSTANTE_INVALIDA = " => Constante inválida na declaração label!";
// Written over two source lines by literal concatenation, it is one line for the user; the label's
// name goes between the quotes.
inline constexpr std::string_view ROTULO_DENTRO_COMANDO =
    " => O rótulo '%' está no corpo de um for ou de um with, ou numa alternativa de um case: um goto de fora dali "
    "não pode saltar para ele!";
inline constexpr std::string_view ROTULO_DUPLICADO_LABEL = " => Indentificador duplicado na instrução label: '%'";
inline constexpr std::string_view ROTULO_NAO_DECLARADO = " => Constante '%' não declarada na instrução label!";
inline constexpr std::string_view ROTULO_REPETIDO = " => Já existe um outro comando com o rótulo '%'!";
inline constexpr std::string_view ROTULO_SEM_COMANDO = " => Constante '%' não encontrada antes de um comando!";
inline constexpr std::string_view SUBPROGRAMA_SEM_PARAMETROS = " => O subprograma % não possui parâmetros!";
// The 255 is literal text; the message takes no part.
inline constexpr std::string_view TAMANHO_STRING_EXCEDE = " => Cadeias podem ter um máximo de 255 caracteres!";
inline constexpr std::string_view TAMANHO_STRING_NAO_INTEIRO =
    " => O tamanho da string deve ser uma constante do tipo integer!";
inline constexpr std::string_view TIPO_FUNDO_DEMAIS = " => O tipo tem mais de 100 níveis de tipos aninhados!";
inline constexpr std::string_view TIPO_GRANDE_DEMAIS = " => O tipo ocupa mais de 2147483647 posições de memória!";
inline constexpr std::string_view TIPO_INCOMPLETO = " => A definição do tipo % está incompleta !";
inline constexpr std::string_view TIPO_INVALIDO_OPERACAO = " => Tipo inválido na operação de %!";
// The lower limit first, then the upper: "1" and "10" give " => A variável deve receber um valor
// entre 1 e 10!".
inline constexpr std::string_view VALOR_FORA_FAIXA = " => A variável deve receber um valor entre % e %!";
// The limits of one block (Limites.h), each with its MiB: the globals, the
// globals with the values FOR and WITH keep, and a subprogram's frame (its
// name, then the MiB).
inline constexpr std::string_view GLOBAIS_EXCEDEM_MEMORIA =
    " => As variáveis globais ocupam mais de % MiB, o máximo para elas: o resto da memória da máquina é da "
    "pilha!";
// The text writes " MiB" itself, so its one part is the bare number.
inline constexpr std::string_view GLOBAIS_E_OCULTAS_EXCEDEM_MEMORIA =
    " => As variáveis globais, com os valores que os comandos for e with guardam, ocupam mais de % MiB, toda a "
    "memória da máquina!";
// For a subprogram p and a part "16" the text reads "...as variáveis locais de p, ... ocupam mais
// de 16 MiB, o máximo da pilha para um subprograma!".
inline constexpr std::string_view QUADRO_EXCEDE_PILHA =
    " => Os parâmetros e as variáveis locais de %, com os valores que os comandos for e with guardam, ocupam "
    "mais de % MiB, o máximo da pilha para um subprograma!";
inline constexpr std::string_view VARIAVEIS_EXCEDEM_MEMORIA =
    " => As variáveis declaradas ocupam mais de 2147483647 posições de memória!";
// The array's name goes in bare, with no quotes around it.
inline constexpr std::string_view WITH_DIMENSOES_VETOR = " => Todas as dimensões do vetor % precisam ser analisadas!";

// Followed by the failure's description.
inline constexpr std::string_view ERRO_INTERNO_COMPILADOR = " => Erro interno do compilador: ";

}  // namespace tabulix::mensagensCompilacao

namespace tabulix {

// The text of `modelo` (UTF-8) in 1252, each '%' replaced by the next of
// `partes` (1252 texts: names, numbers...); a NUL in a part is written "#0".
std::string textoMensagem(std::string_view modelo, std::initializer_list<std::string_view> partes);

}  // namespace tabulix
