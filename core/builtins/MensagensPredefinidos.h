// The texts of the compile errors that the predefined identifiers report, in
// one table.
//
// Convention (as in vm/MensagensExecucao.h): the texts are written here as
// UTF-8, exactly as the user sees them, blanks at the ends included. A check
// converts a text with `deUtf8` (comum/PaginasCodigo.h) to code page 1252
// when it hands the message to ContextoComando::erro, which frames it as
//     " => Erro semântico na linha " + line + "...\n" + message
// A message that names something is prefix + name + suffix. Names are the
// upper-case symbol name or the registered spelling, as each row says.
#pragma once

#include <array>
#include <string_view>

namespace tabulix::mensagensPredefinidos {

// --- the generic call check (VerificacaoChamadaPredefinida.cpp)

// " => Uso incorreto de " + upper-case name + suffix.
inline constexpr std::string_view USO_INCORRETO_INICIO = " => Uso incorreto de ";
inline constexpr std::string_view USO_INCORRETO_FIM = ". Consulte a sintaxe da linguagem (F1)!";
// prefix + position (decimal, from 1) + middle + upper-case name + suffix.
inline constexpr std::string_view POR_REFERENCIA_INICIO = " => O argumento na posicao ";
inline constexpr std::string_view POR_REFERENCIA_MEIO = " da função '";
inline constexpr std::string_view POR_REFERENCIA_FIM = "' espera a passagem por referência!";
// " => " + upper-case name + one of these (the count between RECEBE and EXPRESSOES).
inline constexpr std::string_view PREFIXO_NOME = " => ";
inline constexpr std::string_view RECEBE_AO_MENOS_UMA = " recebe ao menos uma expressão !";
inline constexpr std::string_view NAO_EH_FUNCAO = " não é uma função!";
inline constexpr std::string_view RECEBE_UMA = " recebe uma expressão !";
inline constexpr std::string_view RECEBE = " recebe ";
inline constexpr std::string_view EXPRESSOES = " expressões !";
// Two blanks before "=>".
inline constexpr std::string_view FORMATO_NAO_ESPERADO = "  => ':' não esperado!";
// prefix + registered name + middle + unit + "'".
inline constexpr std::string_view UNIDADE_NAO_USADA_INICIO = " => O identificador '";
inline constexpr std::string_view UNIDADE_NAO_USADA_MEIO =
    "' não foi declarado no seu programa.\n => Você precisa adicionar a declaração 'uses ";
inline constexpr std::string_view UNIDADE_NAO_USADA_FIM = "'";

// --- argument types (IdentificadorCommand.cpp): prefix + ordinal + middle +
// registered name + type + "!"
inline constexpr std::string_view TIPO_ARGUMENTO_INICIO = " => O ";
inline constexpr std::string_view TIPO_ARGUMENTO_MEIO = " argumento da função '";
inline constexpr std::string_view TIPO_ARGUMENTO_TIPO = "' deve ter o tipo ";
inline constexpr std::string_view TIPO_ARGUMENTO_FIM = "!";
inline constexpr std::string_view TIPO_INTEIRO = "inteiro";
// The ordinals of the argument positions 1 to 6 (the most any predefined
// name takes); a later position is written in decimal.
inline constexpr std::array<std::string_view, 6> ORDINAIS = {"primeiro", "segundo", "terceiro",
                                                             "quarto",   "quinto",  "sexto"};

// --- control and system commands (ComandosControle.cpp)

// prefix + registered name + suffix (break, continue).
inline constexpr std::string_view FORA_DE_LACO_INICIO = " => O comando ";
inline constexpr std::string_view FORA_DE_LACO_FIM = " deve estar dentro de um while, repeat ou for!";
inline constexpr std::string_view EXPRESSAO_INTEIRA_ESPERADA = " => Expressão inteira esperada!";
// prefix + registered name + "'!" (halt).
inline constexpr std::string_view NUMERO_ARGUMENTOS_INICIO = " => Número incorreto de argumentos na chamada de '";
inline constexpr std::string_view NUMERO_ARGUMENTOS_FIM = "'!";
// prefix + registered name + suffix (paramStr).
inline constexpr std::string_view ARGUMENTO_INTEIRO_INICIO = " => O argumento da função ";
inline constexpr std::string_view ARGUMENTO_INTEIRO_FIM = " deve ter o tipo inteiro!";

// --- generic commands (ComandosGenericos.cpp), prefix + registered name + suffix
inline constexpr std::string_view NAO_SUPORTADA_INICIO = " => A função/procedimento ";
inline constexpr std::string_view NAO_SUPORTADA_FIM = " não é suportada pelo compilador!";

// --- read and write (ComandosLeituraEscrita.cpp)
inline constexpr std::string_view WRITELN_BINARIO =
    " => O comando writeln não pode ser usado para escrita em arquivos binários!";

// --- file and folder commands (ComandosArquivos.cpp): prefix + registered name + suffix
inline constexpr std::string_view PARAMETRO_ARQUIVO_INICIO = " => O primeiro parâmetro do comando '";
inline constexpr std::string_view PARAMETRO_ARQUIVO_FIM = "' deve ser do tipo TEXT ou FILE!";
inline constexpr std::string_view PARAMETRO_NOME_INICIO = " => O segundo parâmetro do comando ";
inline constexpr std::string_view PARAMETRO_NOME_FIM = " deve ser do tipo string!";
inline constexpr std::string_view PARAMETRO_TIPADO_INICIO = " => O primeiro parâmetro do comando ";
inline constexpr std::string_view PARAMETRO_TIPADO_FIM = " deve ter o tipo FILE!";
inline constexpr std::string_view POSICAO_SEEK = " => A posição informada no comando seek deve ter o tipo INTEGER!";
// chDir, mkDir, rmDir: TIPO_ARGUMENTO_INICIO + TIPO_ARGUMENTO_MEIO (no
// ordinal between them) + registered name + TIPO_ARGUMENTO_TIPO + TIPO_STRING + TIPO_ARGUMENTO_FIM.
inline constexpr std::string_view TIPO_STRING = "string";
inline constexpr std::string_view UNIDADE_GETDIR_INICIO = " => O primeiro argumento da função ";
// UNIDADE_GETDIR_INICIO + registered name + ARGUMENTO_INTEIRO_FIM.
inline constexpr std::string_view PASTA_GETDIR_INICIO = " => O segundo argumento da função ";
inline constexpr std::string_view PASTA_GETDIR_FIM = " deve ter uma variável do tipo string!";

// --- sizeOf (SizeOfCommand.cpp)
// ARGUMENTO_INTEIRO_INICIO + registered name + suffix.
inline constexpr std::string_view SEM_TIPO_FIM = " deve ter um tipo!";
// prefix + type name + middle + registered name + "!".
inline constexpr std::string_view TAMANHO_TIPO_INICIO = " => O tamanho do tipo ";
inline constexpr std::string_view TAMANHO_TIPO_MEIO = " não cabe no resultado da função ";
inline constexpr std::string_view TAMANHO_TIPO_FIM = "!";

// --- string commands (ComandosCadeias.cpp)
inline constexpr std::string_view CONCAT_TIPOS = " => Todas expressões da função concat devem ter o tipo string!";
inline constexpr std::string_view COPY_TIPOS =
    " => As expressões da função copy devem ter o tipo string, integer e integer!";
inline constexpr std::string_view DELETE_PRIMEIRO =
    " => O primeiro argumento da função DELETE deve ser uma variável do tipo STRING!";
// prefix + ordinal + middle + registered name + one of the suffixes (delete, insert).
inline constexpr std::string_view PARAMETRO_COMANDO_INICIO = " => O ";
inline constexpr std::string_view PARAMETRO_COMANDO_MEIO = " parâmetro do comando ";
inline constexpr std::string_view PARAMETRO_INTEGER_FIM = " deve ser do tipo INTEGER!";
inline constexpr std::string_view PARAMETRO_STRING_FIM = " deve ser do tipo string!";
inline constexpr std::string_view PARAMETRO_VARIAVEL_STRING_FIM = " deve ser uma variável do tipo string!";
inline constexpr std::string_view LENGTH_TIPO = " => O argumento da função LENGTH deve ter o tipo string ou char!";
inline constexpr std::string_view POS_TIPOS = " => As expressões da função pos devem ter o tipo string!";
inline constexpr std::string_view STR_PRIMEIRO =
    " => O primeiro argumento da função STR deve ter o tipo inteiro ou real!";
// prefix + registered name + suffix (str).
inline constexpr std::string_view STR_SEGUNDO_INICIO = " => O segundo argumento da função ";
inline constexpr std::string_view STR_SEGUNDO_FIM = " deve ter uma variável do tipo string!";
inline constexpr std::string_view VAL_PRIMEIRO =
    " => O primeiro argumento da função VAL deve ter o tipo string ou char!";
inline constexpr std::string_view VAL_SEGUNDO =
    " => O segundo argumento da função VAL deve ser uma variável do tipo numérico!";
inline constexpr std::string_view VAL_TERCEIRO =
    " => O terceiro argumento da função VAL deve ser uma variável do tipo integer!";
// ARGUMENTO_INTEIRO_INICIO + registered name + suffix (upcase).
inline constexpr std::string_view UPCASE_TIPO_FIM = " deve ter o tipo caracter!";

// --- numeric functions (ComandosNumericos.cpp); ARGUMENTO_INTEIRO_INICIO +
// registered name + suffix
inline constexpr std::string_view TIPO_NUMERICO_FIM = " deve ter um tipo numérico!";
inline constexpr std::string_view LN_DE_ZERO = " => O argumento da função LN não pode ser zero! ";
inline constexpr std::string_view SQRT_NEGATIVO = " => O argumento da função SQRT não pode ser menor que zero!";

// --- ordinal functions (ComandosOrdinais.cpp)
inline constexpr std::string_view ORD_TIPO = " => O argumento da função ORD deve o tipo char ou ennumeração!";
// ARGUMENTO_INTEIRO_INICIO + registered name + suffix (pred, succ).
inline constexpr std::string_view INTEIRO_OU_CARACTER_FIM = " deve ter o tipo inteiro ou caracter!";

// --- pointer and counter procedures (ComandosPonteiros.cpp)
// prefix + "2" + middle + registered name + "!" (inc, dec).
inline constexpr std::string_view SAO_ESPERADOS_INICIO = " => Sao esperado(s) ";
inline constexpr std::string_view SAO_ESPERADOS_MEIO = " parâmetro(s) para o subprograma ";
inline constexpr std::string_view SAO_ESPERADOS_FIM = "!";
// FORA_DE_LACO_INICIO (" => O comando ") + registered name + suffix.
inline constexpr std::string_view VARIAVEL_INTEIRA_OU_CHAR_FIM =
    " espera como argumento uma variável do tipo inteiro ou char!";
inline constexpr std::string_view NEW_SEM_PONTEIRO = " => O argumento do comando new deve ser um ponteiro!";
inline constexpr std::string_view DISPOSE_SEM_PONTEIRO = " => O argumento do comando dispose deve ser um ponteiro!";
inline constexpr std::string_view TIPO_PONTEIRO = "ponteiro";

// --- graph unit commands (ComandosGraficos.cpp)
// mensagemTipoArgumento with TIPO_INTEIRO, TIPO_BOOLEAN or TIPO_STRING; for
// the unit's records and arrays, TIPO_ARGUMENTO_INICIO + ordinal +
// TIPO_ARGUMENTO_MEIO + registered name + TIPO_ARGUMENTO_TIPO + one of the
// labels, with no "!".
inline constexpr std::string_view TIPO_BOOLEAN = "boolean";
inline constexpr std::string_view ROTULO_ARC_COORDS = "ArcCoordsType";
inline constexpr std::string_view ROTULO_PALETTE = "PaletteType";
inline constexpr std::string_view ROTULO_FILL_SETTINGS = "FillSettingsType";
inline constexpr std::string_view ROTULO_LINE_SETTINGS = "LineSettingsType";
inline constexpr std::string_view ROTULO_TEXT_SETTINGS = "TextSettingsType";
inline constexpr std::string_view ROTULO_VIEW_PORT = "ViewPortType";
inline constexpr std::string_view ROTULO_PONTOS = "array of PointType";
inline constexpr std::string_view ROTULO_PADRAO = "FillPatternType";
// A variable smaller than what the instruction reads or writes through its
// address: TIPO_ARGUMENTO_INICIO + ordinal + TIPO_ARGUMENTO_MEIO + registered
// name + TEM_TAMANHO + its positions + MENOR_QUE + the positions needed +
// DA_IMAGEM.
inline constexpr std::string_view TEM_TAMANHO = "' tem tamanho ";
inline constexpr std::string_view MENOR_QUE = ", menor que as ";
inline constexpr std::string_view DA_IMAGEM = " posições de memória da imagem!";
// getImage into words that end at a string's length word or at a file,
// which an image word would overwrite: TIPO_ARGUMENTO_INICIO + ordinal +
// TIPO_ARGUMENTO_MEIO + name + TEM + the words before it + ANTES_DE_CADEIA
// or ANTES_DE_ARQUIVO + MENOR_QUE + the image's words + DA_IMAGEM.
inline constexpr std::string_view TEM = "' tem ";
inline constexpr std::string_view ANTES_DE_CADEIA = " posições antes do tamanho de uma cadeia";
inline constexpr std::string_view ANTES_DE_ARQUIVO = " posições antes de um arquivo";
// A pattern by value must put exactly 8 words on the stack: TIPO_ARGUMENTO_INICIO +
// ordinal + TIPO_ARGUMENTO_MEIO + registered name + suffix.
inline constexpr std::string_view PADRAO_POR_VALOR_FIM =
    "' deve ser um array (não uma string) de 8 elementos de uma posição de memória cada, como o tipo "
    "FillPatternType!";

}  // namespace tabulix::mensagensPredefinidos
