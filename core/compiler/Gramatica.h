// The grammar of the source language: 148 numbered productions over the 54
// token kinds of the lexer and 50 numbered nonterminals.
//
// The productions are written out as text in Gramatica.def, one per number
// with its name, and read at compile time into `PRODUCOES`; a name that is
// neither a terminal nor a nonterminal, or a number out of place, stops the
// build. The same rows make the enum `Producao`, the names by which the walker
// identifies every construct. The LR tables are
// built from this list by tools/gerador_tabelas (TabelasSintaticas.h); the
// four tables that follow directly from the list (`TAMANHO_PRODUCAO`,
// `LADO_ESQUERDO_PRODUCAO`, `FILHOS_PRODUCAO`, `ALTERNATIVAS_NAO_TERMINAL`)
// and `TOKEN_POSSUI_VALOR` are computed here. The parse record holds the
// production numbers, so they never change.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "compiler/Token.h"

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

// Terminals as the productions write them, indexed by token kind; every kind
// is named exactly once.
inline constexpr std::array<std::string_view, QUANTIDADE_TERMINAIS + 1> NOMES_TERMINAIS = [] {
    using enum CategoriaToken;
    constexpr std::pair<CategoriaToken, std::string_view> nomes[] = {
        {Ponto, "'.'"}, {Unit, "UNIT"}, {Identificador, "IDENT"}, {PontoVirgula, "';'"},
        {Interface, "INTERFACE"}, {Implementation, "IMPLEMENTATION"}, {End, "END"},
        {Program, "PROGRAM"}, {AbreParenteses, "'('"}, {FechaParenteses, "')'"}, {Uses, "USES"},
        {Label, "LABEL"}, {Const, "CONST"}, {Type, "TYPE"}, {Var, "VAR"}, {Virgula, "','"},
        {Numero, "NUMERO"}, {DoisPontos, "':'"}, {Relacional, "RELACIONAL"}, {Circunflexo, "'^'"},
        {Array, "ARRAY"}, {AbreColchetes, "'['"}, {FechaColchetes, "']'"}, {Of, "OF"},
        {Record, "RECORD"}, {PontoPonto, "'..'"}, {File, "FILE"}, {Set, "SET"},
        {Function, "FUNCTION"}, {Procedure, "PROCEDURE"}, {TipoBasico, "TIPOBASICO"},
        {Forward, "FORWARD"}, {Begin, "BEGIN"}, {Atribuicao, "':='"}, {If, "IF"}, {Then, "THEN"},
        {Else, "ELSE"}, {Case, "CASE"}, {While, "WHILE"}, {Do, "DO"}, {Repeat, "REPEAT"},
        {Until, "UNTIL"}, {For, "FOR"}, {ToDownto, "TO_DOWNTO"}, {With, "WITH"}, {Goto, "GOTO"},
        {Aditivo, "ADITIVO"}, {Multiplicativo, "MULTIPLICATIVO"}, {Arroba, "'@'"},
        {Caractere, "CARACTERE"}, {Cadeia, "CADEIA"}, {Logico, "LOGICO"}, {Nil, "NIL"},
        {FimTexto, "$"},
    };
    std::array<std::string_view, QUANTIDADE_TERMINAIS + 1> t{};
    for (const auto& [categoria, nome] : nomes) {
        const auto tipo = static_cast<size_t>(categoria);
        if (tipo < 1 || tipo > QUANTIDADE_TERMINAIS || !t[tipo].empty()) throw "terminal repetido";
        t[tipo] = nome;
    }
    for (size_t tipo = 1; tipo < t.size(); ++tipo)
        if (t[tipo].empty()) throw "terminal sem nome";
    return t;
}();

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

// The productions by name (Gramatica.def), valued by their numbers; 0 is no
// production (what an exhausted parse record yields).
enum class Producao : int32_t {
    Nenhuma = 0,
#define PRODUCAO(numero, nome, texto) nome = numero,
#include "compiler/Gramatica.def"
#undef PRODUCAO
};

// One row of Gramatica.def: its number and its text.
struct LinhaGramatica {
    int32_t numero;
    std::string_view texto;
};

inline constexpr std::array<LinhaGramatica, QUANTIDADE_PRODUCOES> TEXTO_PRODUCOES = {{
#define PRODUCAO(numero, nome, texto) {numero, texto},
#include "compiler/Gramatica.def"
#undef PRODUCAO
}};

// One production. A right-side symbol is a token kind (1..54) or minus the
// number of a nonterminal (-1..-50).
struct FormaProducao {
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

constexpr FormaProducao lerProducao(LinhaGramatica linha, int numeroEsperado) {
    if (linha.numero != numeroEsperado) throw "producao fora de ordem";
    std::string_view texto = linha.texto;
    FormaProducao p;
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

constexpr std::array<FormaProducao, QUANTIDADE_PRODUCOES> lerProducoes() {
    std::array<FormaProducao, QUANTIDADE_PRODUCOES> producoes{};
    for (int i = 0; i < QUANTIDADE_PRODUCOES; ++i)
        producoes[i] = lerProducao(TEXTO_PRODUCOES[i], i + 1);
    return producoes;
}

}  // namespace leituraGramatica

// Indexed by production number - 1.
inline constexpr std::array<FormaProducao, QUANTIDADE_PRODUCOES> PRODUCOES =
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
    for (const FormaProducao& p : PRODUCOES) ++t[p.ladoEsquerdo - 1];
    return t;
}();

// 1 for the token kinds whose attributes and line the parser records for the
// walker: identifiers, literals, operators, base types, TO/DOWNTO, and the
// statement keywords whose line the walker needs.
inline constexpr std::array<int32_t, QUANTIDADE_TERMINAIS> TOKEN_POSSUI_VALOR = [] {
    std::array<int32_t, QUANTIDADE_TERMINAIS> t{};
    using enum CategoriaToken;
    for (CategoriaToken tipo : {Identificador, Numero, Relacional, TipoBasico, If, Case, While, Repeat,
                                For, ToDownto, With, Goto, Aditivo, Multiplicativo, Caractere,
                                Cadeia, Logico})
        t[static_cast<int32_t>(tipo) - 1] = 1;
    return t;
}();

constexpr int32_t numeroProducao(Producao producao) { return static_cast<int32_t>(producao); }

constexpr const FormaProducao& formaProducao(Producao producao) {
    return PRODUCOES[numeroProducao(producao) - 1];
}

// Whether the production's right side begins with a token whose values the
// parser records (IDENT, IF, WHILE, GOTO...): the walker then reads that
// token, and its line, before anything else of the production.
constexpr bool comecaPorTokenComValor(Producao producao) {
    const FormaProducao& forma = formaProducao(producao);
    return forma.tamanho > 0 && ehTerminal(forma.direito[0]) && TOKEN_POSSUI_VALOR[forma.direito[0] - 1] == 1;
}

}  // namespace tabulix
