// The LR parser: checks the syntax of one program or unit with the tables of
// TabelasSintaticas.h and records what the semantic walker needs to analyse
// the text again (DadosAnaliseSintatica). It stops at the first lexical or
// syntax error and keeps it as a framed message and a line; there is no error
// recovery and no syntax tree.
//
// Everything runs in loops over explicit stacks, so neither parsing nor the
// replay of the reductions nests C++ calls with the depth of the program.
//
// Message texts are held in code page 1252, as every compiler message is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/ResultadoCompilacao.h"
#include "compiler/DadosAnaliseSintatica.h"

namespace tabulix {

class AnalisadorLexico;
class TabelaSimbolos;
class Token;
enum class CategoriaToken : int16_t;

class AnalisadorSintatico {
public:
    AnalisadorSintatico() = default;

    // Parses `texto` (code page 1252). The lexer enters identifiers and
    // literals into `tabela`. Results and the first error stay in the parser;
    // nothing is thrown.
    void analisar(std::string_view texto, TabelaSimbolos* tabela);

    bool possuiErro() const { return erro.possuiMensagem(); }
    std::string getMensagemErro() const { return formatarMensagemCompilacao(erro); }
    // The error as fields: a lexical, syntactic or internal one.
    const ResultadoCompilacao& getErro() const { return erro; }
    int32_t getLinhaErro() const { return linhaErro; }

    // A copy of the record, independent of the parser. Taken after a
    // successful `analisar`.
    DadosAnaliseSintatica getDadosAnaliseSintatica() const;
    // The record itself, moved out without a copy; the parser holds an empty
    // one until the next `analisar`.
    DadosAnaliseSintatica tomarDadosAnaliseSintatica();

    // Empties every container, clears the error (line 1) and both flags.
    void reiniciar();

    // Moves production `producao` and the subtrees of its nonterminal
    // children from `reducoes` to `alternativas`, children right to left, each
    // production after its descendants; productions of single-production
    // nonterminals are not recorded (and those with one nonterminal child
    // never reach `reducoes`: their child stands in their place).
    void reproduzirReducoes(int32_t producao, int32_t linha);

    // The GOTO of `estado` on nonterminal `naoTerminal`; -1 when there is none.
    static int32_t buscarDesvio(int32_t estado, int32_t naoTerminal);

    // The tables, cell by zero-based index (production, nonterminal or token
    // kind minus one). An index outside a table reads as 0, and as -1 for
    // the action and GOTO tables.
    static int32_t getTokenPossuiValor(int32_t indice);
    static int16_t getTabelaAcao(int32_t estado, int32_t coluna);
    static int32_t getTamanhoProducao(int32_t indice);
    static int32_t getLadoEsquerdoProducao(int32_t indice);
    static int32_t getTabelaDesvio(int32_t entrada, int32_t campo);
    static int32_t getFilhosProducao(int32_t indice);
    static int32_t getAlternativasNaoTerminal(int32_t indice);
    static int32_t getQuantidadeEntradasDesvio();

private:
    void erroLexico(const AnalisadorLexico& lexico);
    void erroInconsistencia(const char* tabela);
    // `categoriaAnterior`: the kind of the token shifted last (0 before the
    // first); `lexico`: the lexer that has just read `atual` (a hint may read
    // on to the end of its line); `estados`: the parser's states when it met
    // `atual`, bottom first, as row offsets of its tables.
    void montarErroSintatico(const Token& atual, CategoriaToken categoriaAnterior, AnalisadorLexico& lexico,
                             int32_t linhaAnterior, const std::vector<int32_t>& estados);
    void formatarErroSintatico(const std::string& texto);

    ValoresTokens valores;        // a queue, read from the front by the walker
    // Each production with the line of its first token (of the token that
    // follows, for an empty production).
    PilhaProducoes reducoes;      // in the order reduced
    PilhaProducoes alternativas;  // in walker order
    std::vector<std::string> unidadesUsadas;
    std::vector<int32_t> linhasUnidades;
    bool ehPrograma = false;
    bool ehUnidade = false;
    int32_t linhaErro = 1;
    ResultadoCompilacao erro;
};

}  // namespace tabulix
