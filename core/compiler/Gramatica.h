// The grammar of the source language: 148 numbered productions over the 54
// token kinds of the lexer and 50 numbered nonterminals.
//
// The productions are written out below as text, one per number, and read at
// compile time into `PRODUCOES`; a name that is neither a terminal nor a
// nonterminal, or a number out of place, stops the build. The LR tables are
// built from this list by tools/gerador_tabelas (TabelasSintaticas.h); the
// four tables that follow directly from the list (`TAMANHO_PRODUCAO`,
// `LADO_ESQUERDO_PRODUCAO`, `FILHOS_PRODUCAO`, `ALTERNATIVAS_NAO_TERMINAL`)
// and `TOKEN_POSSUI_VALOR` are computed here. The semantic walker identifies
// every construct by these production numbers, so they never change.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tabulix {

// Terminals are token kinds 1..54 (54 is the end of the text, written '$').
inline constexpr int32_t QUANTIDADE_TERMINAIS = 54;
inline constexpr int32_t QUANTIDADE_NAO_TERMINAIS = 50;
inline constexpr int32_t QUANTIDADE_PRODUCOES = 148;
// The longest right side: a whole unit (productions 2 and 3).
inline constexpr int32_t MAXIMO_LADO_DIREITO = 11;
// Token kind of the end of the text.
inline constexpr int32_t TERMINAL_FIM_TEXTO = 54;

// How a cell of the action table reads: 0 error, 1000 accept, 1000 + p reduce
// by production p, 2000 + s shift and enter state s. A cell of -1 would be a
// fault of the tables themselves.
inline constexpr int32_t ACAO_ERRO = 0;
inline constexpr int32_t ACAO_INCONSISTENTE = -1;
inline constexpr int32_t ACAO_ACEITAR = 1000;
inline constexpr int32_t BASE_REDUCAO = 1000;
inline constexpr int32_t BASE_DESLOCAMENTO = 2000;

// Terminals as the productions write them, indexed by token kind.
inline constexpr std::array<std::string_view, QUANTIDADE_TERMINAIS + 1> NOMES_TERMINAIS = {
    "",
    "'.'", "UNIT", "IDENT", "';'", "INTERFACE", "IMPLEMENTATION", "END", "PROGRAM", "'('", "')'",
    "USES", "LABEL", "CONST", "TYPE", "VAR", "','", "NUMERO", "':'", "RELACIONAL", "'^'",
    "ARRAY", "'['", "']'", "OF", "RECORD", "'..'", "FILE", "SET", "FUNCTION", "PROCEDURE",
    "TIPOBASICO", "FORWARD", "BEGIN", "':='", "IF", "THEN", "ELSE", "CASE", "WHILE", "DO",
    "REPEAT", "UNTIL", "FOR", "TO_DOWNTO", "WITH", "GOTO", "ADITIVO", "MULTIPLICATIVO", "'@'",
    "CARACTERE", "CADEIA", "LOGICO", "NIL", "$",
};

// Nonterminals by number; 1 is the start symbol. The walker routine that
// analyses a nonterminal is named after it (analisaFator for Fator).
inline constexpr std::array<std::string_view, QUANTIDADE_NAO_TERMINAIS + 1> NOMES_NAO_TERMINAIS = {
    "",
    "ProgramaOuUnidade", "CabecalhoPrograma", "ClausulaUses", "Declaracoes", "ComandoComposto",
    "DeclaracoesInterface", "ListaIdentificadores", "SecaoDeclaracoes", "DeclaracaoFuncao",
    "DeclaracaoProcedimento", "ListaRotulos", "ListaDeclaracoesConstantes", "DeclaracaoTipos",
    "ListaDeclaracoesVariaveis", "CabecalhoFuncao", "CabecalhoProcedimento", "Rotulo",
    "DeclaracaoVariaveis", "DefinicaoTipo", "ValorConstante", "DeclaracaoConstante",
    "ExpressaoRelacional", "ListaExpressoes", "ListaConstantesArray", "CamposConstanteRegistro",
    "ListaConstantesRegistro", "IdentificadorTipo", "IntervalosIndice", "CamposRegistro",
    "ExpressaoSimples", "ParametrosFormais", "ListaCamposRegistro", "ListaGruposParametros",
    "GrupoParametros", "ListaComandos", "Comando", "Variavel", "Argumentos", "AlternativasCase",
    "ListaVariaveisWith", "ListaAlternativasCase", "ListaRotulosCase", "RotuloCase",
    "SeletoresVariavel", "Termo", "Fator", "ConstrutorConjunto", "ListaArgumentos", "Argumento",
    "ElementosConjunto",
};

// The productions, "number. LeftSide → right side", "(empty)" for an empty one.
inline constexpr std::array<std::string_view, QUANTIDADE_PRODUCOES> TEXTO_PRODUCOES = {
    "1. ProgramaOuUnidade → CabecalhoPrograma ClausulaUses Declaracoes ComandoComposto '.'",
    "2. ProgramaOuUnidade → UNIT IDENT ';' INTERFACE ClausulaUses DeclaracoesInterface IMPLEMENTATION ClausulaUses Declaracoes ComandoComposto '.'",
    "3. ProgramaOuUnidade → UNIT IDENT ';' INTERFACE ClausulaUses DeclaracoesInterface IMPLEMENTATION ClausulaUses Declaracoes END '.'",
    "4. CabecalhoPrograma → PROGRAM IDENT ';'",
    "5. CabecalhoPrograma → PROGRAM IDENT '(' ListaIdentificadores ')' ';'",
    "6. CabecalhoPrograma → (empty)",
    "7. ClausulaUses → USES ListaIdentificadores ';'",
    "8. ClausulaUses → (empty)",
    "9. Declaracoes → Declaracoes SecaoDeclaracoes",
    "10. Declaracoes → Declaracoes DeclaracaoFuncao",
    "11. Declaracoes → Declaracoes DeclaracaoProcedimento",
    "12. Declaracoes → Declaracoes LABEL ListaRotulos ';'",
    "13. Declaracoes → (empty)",
    "14. SecaoDeclaracoes → CONST ListaDeclaracoesConstantes",
    "15. SecaoDeclaracoes → TYPE DeclaracaoTipos",
    "16. SecaoDeclaracoes → VAR ListaDeclaracoesVariaveis",
    "17. DeclaracoesInterface → DeclaracoesInterface SecaoDeclaracoes",
    "18. DeclaracoesInterface → DeclaracoesInterface CabecalhoFuncao",
    "19. DeclaracoesInterface → DeclaracoesInterface CabecalhoProcedimento",
    "20. DeclaracoesInterface → (empty)",
    "21. ListaRotulos → ListaRotulos ',' Rotulo",
    "22. ListaRotulos → Rotulo",
    "23. Rotulo → IDENT",
    "24. Rotulo → NUMERO",
    "25. ListaDeclaracoesVariaveis → ListaDeclaracoesVariaveis DeclaracaoVariaveis",
    "26. ListaDeclaracoesVariaveis → DeclaracaoVariaveis",
    "27. DeclaracaoVariaveis → ListaIdentificadores ':' DefinicaoTipo ';'",
    "28. DeclaracaoVariaveis → ListaIdentificadores ':' DefinicaoTipo RELACIONAL ValorConstante ';'",
    "29. ListaIdentificadores → ListaIdentificadores ',' IDENT",
    "30. ListaIdentificadores → IDENT",
    "31. ListaDeclaracoesConstantes → ListaDeclaracoesConstantes DeclaracaoConstante",
    "32. ListaDeclaracoesConstantes → DeclaracaoConstante",
    "33. DeclaracaoConstante → ListaIdentificadores RELACIONAL ExpressaoRelacional ';'",
    "34. DeclaracaoConstante → ListaIdentificadores ':' DefinicaoTipo RELACIONAL ValorConstante ';'",
    "35. ValorConstante → ExpressaoRelacional",
    "36. ValorConstante → '(' ListaExpressoes ')'",
    "37. ValorConstante → '(' ListaConstantesArray ')'",
    "38. ValorConstante → '(' CamposConstanteRegistro ')'",
    "39. ValorConstante → '(' ListaConstantesRegistro ')'",
    "40. ListaConstantesRegistro → ListaConstantesRegistro ',' '(' CamposConstanteRegistro ')'",
    "41. ListaConstantesRegistro → '(' CamposConstanteRegistro ')'",
    "42. CamposConstanteRegistro → CamposConstanteRegistro ';' IDENT ':' ValorConstante",
    "43. CamposConstanteRegistro → IDENT ':' ValorConstante",
    "44. ListaConstantesArray → ListaConstantesArray ',' ListaConstantesArray",
    "45. ListaConstantesArray → '(' ListaConstantesArray ')'",
    "46. ListaConstantesArray → '(' ListaExpressoes ')'",
    "47. ListaConstantesArray → '(' ListaConstantesRegistro ')'",
    "48. DeclaracaoTipos → DeclaracaoTipos ListaIdentificadores RELACIONAL DefinicaoTipo ';'",
    "49. DeclaracaoTipos → ListaIdentificadores RELACIONAL DefinicaoTipo ';'",
    "50. DefinicaoTipo → IdentificadorTipo",
    "51. DefinicaoTipo → '^' IdentificadorTipo",
    "52. DefinicaoTipo → ARRAY '[' IntervalosIndice ']' OF DefinicaoTipo",
    "53. DefinicaoTipo → RECORD CamposRegistro END",
    "54. DefinicaoTipo → '(' ListaIdentificadores ')'",
    "55. DefinicaoTipo → ExpressaoSimples '..' ExpressaoSimples",
    "56. DefinicaoTipo → FILE OF DefinicaoTipo",
    "57. DefinicaoTipo → SET OF DefinicaoTipo",
    "58. DefinicaoTipo → FUNCTION ParametrosFormais ':' IdentificadorTipo",
    "59. DefinicaoTipo → PROCEDURE ParametrosFormais",
    "60. IdentificadorTipo → IDENT",
    "61. IdentificadorTipo → TIPOBASICO",
    "62. IdentificadorTipo → TIPOBASICO '[' ExpressaoSimples ']'",
    "63. IntervalosIndice → IntervalosIndice ',' IntervalosIndice",
    "64. IntervalosIndice → ExpressaoSimples '..' ExpressaoSimples",
    "65. IntervalosIndice → IDENT",
    "66. CamposRegistro → ListaCamposRegistro ';'",
    "67. CamposRegistro → ListaCamposRegistro",
    "68. ListaCamposRegistro → ListaCamposRegistro ';' ListaIdentificadores ':' DefinicaoTipo",
    "69. ListaCamposRegistro → ListaIdentificadores ':' DefinicaoTipo",
    "70. DeclaracaoFuncao → CabecalhoFuncao Declaracoes ComandoComposto ';'",
    "71. DeclaracaoFuncao → CabecalhoFuncao FORWARD ';'",
    "72. CabecalhoFuncao → FUNCTION IDENT ParametrosFormais ':' IdentificadorTipo ';'",
    "73. ParametrosFormais → '(' ListaGruposParametros ')'",
    "74. ParametrosFormais → '(' ')'",
    "75. ParametrosFormais → (empty)",
    "76. ListaGruposParametros → ListaGruposParametros ';' GrupoParametros",
    "77. ListaGruposParametros → GrupoParametros",
    "78. GrupoParametros → ListaIdentificadores ':' IdentificadorTipo",
    "79. GrupoParametros → VAR ListaIdentificadores ':' IdentificadorTipo",
    "80. DeclaracaoProcedimento → CabecalhoProcedimento Declaracoes ComandoComposto ';'",
    "81. DeclaracaoProcedimento → CabecalhoProcedimento FORWARD ';'",
    "82. CabecalhoProcedimento → PROCEDURE IDENT ParametrosFormais ';'",
    "83. ComandoComposto → BEGIN ListaComandos END",
    "84. ListaComandos → ListaComandos ';' Comando",
    "85. ListaComandos → Comando",
    "86. Comando → (empty)",
    "87. Comando → ComandoComposto",
    "88. Comando → Variavel ':=' ExpressaoRelacional",
    "89. Comando → IDENT",
    "90. Comando → IDENT '(' Argumentos ')'",
    "91. Comando → IF ExpressaoRelacional THEN Comando",
    "92. Comando → IF ExpressaoRelacional THEN Comando ELSE Comando",
    "93. Comando → CASE ExpressaoRelacional OF AlternativasCase ELSE ListaComandos END",
    "94. Comando → CASE ExpressaoRelacional OF AlternativasCase END",
    "95. Comando → WHILE ExpressaoRelacional DO Comando",
    "96. Comando → REPEAT ListaComandos UNTIL ExpressaoRelacional",
    "97. Comando → FOR Variavel ':=' ExpressaoRelacional TO_DOWNTO ExpressaoRelacional DO Comando",
    "98. Comando → WITH ListaVariaveisWith DO Comando",
    "99. Comando → Rotulo ':' Comando",
    "100. Comando → GOTO Rotulo",
    "101. AlternativasCase → ListaAlternativasCase ';'",
    "102. AlternativasCase → ListaAlternativasCase",
    "103. ListaAlternativasCase → ListaAlternativasCase ';' ListaRotulosCase ':' Comando",
    "104. ListaAlternativasCase → ListaRotulosCase ':' Comando",
    "105. ListaRotulosCase → ListaRotulosCase ',' RotuloCase",
    "106. ListaRotulosCase → RotuloCase",
    "107. RotuloCase → ExpressaoSimples",
    "108. RotuloCase → ExpressaoSimples '..' ExpressaoSimples",
    "109. ListaVariaveisWith → ListaVariaveisWith ',' Variavel",
    "110. ListaVariaveisWith → Variavel",
    "111. Variavel → IDENT SeletoresVariavel",
    "112. SeletoresVariavel → '.' IDENT SeletoresVariavel",
    "113. SeletoresVariavel → '[' ListaExpressoes ']' SeletoresVariavel",
    "114. SeletoresVariavel → '^' SeletoresVariavel",
    "115. SeletoresVariavel → '(' Argumentos ')' SeletoresVariavel",
    "116. SeletoresVariavel → (empty)",
    "117. ExpressaoRelacional → ExpressaoSimples",
    "118. ExpressaoRelacional → ExpressaoRelacional RELACIONAL ExpressaoSimples",
    "119. ExpressaoSimples → Termo",
    "120. ExpressaoSimples → ExpressaoSimples ADITIVO Termo",
    "121. Termo → Fator",
    "122. Termo → Termo MULTIPLICATIVO Fator",
    "123. Fator → '@' Variavel",
    "124. Fator → Variavel",
    "125. Fator → NUMERO",
    "126. Fator → CARACTERE",
    "127. Fator → CADEIA",
    "128. Fator → LOGICO",
    "129. Fator → ADITIVO Fator",
    "130. Fator → NIL",
    "131. Fator → '(' ExpressaoRelacional ')'",
    "132. Fator → '[' ConstrutorConjunto ']'",
    "133. Fator → TIPOBASICO",
    "134. Argumentos → ListaArgumentos",
    "135. Argumentos → (empty)",
    "136. ListaArgumentos → ListaArgumentos ',' Argumento",
    "137. ListaArgumentos → Argumento",
    "138. Argumento → ExpressaoRelacional",
    "139. Argumento → ExpressaoRelacional ':' ExpressaoSimples",
    "140. Argumento → ExpressaoRelacional ':' ExpressaoSimples ':' ExpressaoSimples",
    "141. ListaExpressoes → ExpressaoRelacional",
    "142. ListaExpressoes → ExpressaoRelacional ',' ListaExpressoes",
    "143. ConstrutorConjunto → ElementosConjunto",
    "144. ConstrutorConjunto → (empty)",
    "145. ElementosConjunto → ElementosConjunto ',' ExpressaoRelacional",
    "146. ElementosConjunto → ExpressaoRelacional",
    "147. ElementosConjunto → ElementosConjunto ',' ExpressaoSimples '..' ExpressaoSimples",
    "148. ElementosConjunto → ExpressaoSimples '..' ExpressaoSimples",
};

// One production. A right-side symbol is a token kind (1..54) or minus the
// number of a nonterminal (-1..-50).
struct Producao {
    int16_t ladoEsquerdo = 0;
    int16_t tamanho = 0;
    std::array<int16_t, MAXIMO_LADO_DIREITO> direito{};
};

constexpr bool ehTerminal(int16_t simbolo) { return simbolo > 0; }
constexpr int16_t simboloNaoTerminal(int16_t numero) { return static_cast<int16_t>(-numero); }
constexpr int16_t numeroNaoTerminal(int16_t simbolo) { return static_cast<int16_t>(-simbolo); }

namespace leituraGramatica {

constexpr std::string_view proximaPalavra(std::string_view& texto) {
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    size_t fim = texto.find(' ');
    if (fim == std::string_view::npos) fim = texto.size();
    std::string_view palavra = texto.substr(0, fim);
    texto.remove_prefix(fim);
    return palavra;
}

constexpr int16_t numeroDoNaoTerminal(std::string_view nome) {
    for (size_t n = 1; n < NOMES_NAO_TERMINAIS.size(); ++n)
        if (NOMES_NAO_TERMINAIS[n] == nome) return static_cast<int16_t>(n);
    return 0;
}

constexpr int16_t simboloDoNome(std::string_view nome) {
    if (int16_t n = numeroDoNaoTerminal(nome)) return simboloNaoTerminal(n);
    for (size_t t = 1; t < NOMES_TERMINAIS.size(); ++t)
        if (NOMES_TERMINAIS[t] == nome) return static_cast<int16_t>(t);
    throw "simbolo desconhecido na gramatica";
}

constexpr Producao lerProducao(std::string_view texto, int numeroEsperado) {
    int numero = 0;
    for (char c : proximaPalavra(texto)) {
        if (c == '.') break;
        numero = numero * 10 + (c - '0');
    }
    if (numero != numeroEsperado) throw "producao fora de ordem";
    Producao p;
    p.ladoEsquerdo = numeroDoNaoTerminal(proximaPalavra(texto));
    if (p.ladoEsquerdo == 0) throw "lado esquerdo desconhecido";
    if (proximaPalavra(texto) != "→") throw "falta a seta";
    for (std::string_view palavra = proximaPalavra(texto); !palavra.empty();
         palavra = proximaPalavra(texto)) {
        if (palavra == "(empty)") continue;
        if (p.tamanho == MAXIMO_LADO_DIREITO) throw "lado direito longo demais";
        p.direito[p.tamanho++] = simboloDoNome(palavra);
    }
    return p;
}

constexpr std::array<Producao, QUANTIDADE_PRODUCOES> lerProducoes() {
    std::array<Producao, QUANTIDADE_PRODUCOES> producoes{};
    for (int i = 0; i < QUANTIDADE_PRODUCOES; ++i)
        producoes[i] = lerProducao(TEXTO_PRODUCOES[i], i + 1);
    return producoes;
}

}  // namespace leituraGramatica

// Indexed by production number - 1.
inline constexpr std::array<Producao, QUANTIDADE_PRODUCOES> PRODUCOES =
    leituraGramatica::lerProducoes();

// The tables that follow from the production list. Each is indexed by the
// production, nonterminal or token kind minus one.
inline constexpr std::array<int32_t, QUANTIDADE_PRODUCOES> TAMANHO_PRODUCAO = [] {
    std::array<int32_t, QUANTIDADE_PRODUCOES> t{};
    for (int i = 0; i < QUANTIDADE_PRODUCOES; ++i) t[i] = PRODUCOES[i].tamanho;
    return t;
}();

inline constexpr std::array<int32_t, QUANTIDADE_PRODUCOES> LADO_ESQUERDO_PRODUCAO = [] {
    std::array<int32_t, QUANTIDADE_PRODUCOES> t{};
    for (int i = 0; i < QUANTIDADE_PRODUCOES; ++i) t[i] = PRODUCOES[i].ladoEsquerdo;
    return t;
}();

inline constexpr std::array<int32_t, QUANTIDADE_PRODUCOES> FILHOS_PRODUCAO = [] {
    std::array<int32_t, QUANTIDADE_PRODUCOES> t{};
    for (int i = 0; i < QUANTIDADE_PRODUCOES; ++i)
        for (int k = 0; k < PRODUCOES[i].tamanho; ++k)
            if (!ehTerminal(PRODUCOES[i].direito[k])) ++t[i];
    return t;
}();

inline constexpr std::array<int32_t, QUANTIDADE_NAO_TERMINAIS> ALTERNATIVAS_NAO_TERMINAL = [] {
    std::array<int32_t, QUANTIDADE_NAO_TERMINAIS> t{};
    for (const Producao& p : PRODUCOES) ++t[p.ladoEsquerdo - 1];
    return t;
}();

// 1 for the token kinds whose attributes and line the parser records for the
// walker: identifiers, literals, operators, base types, TO/DOWNTO, and the
// statement keywords whose line the walker needs.
inline constexpr std::array<int32_t, QUANTIDADE_TERMINAIS> TOKEN_POSSUI_VALOR = [] {
    std::array<int32_t, QUANTIDADE_TERMINAIS> t{};
    for (int tipo : {3, 17, 19, 31, 35, 38, 39, 41, 43, 44, 45, 46, 47, 48, 50, 51, 52})
        t[tipo - 1] = 1;
    return t;
}();

}  // namespace tabulix
