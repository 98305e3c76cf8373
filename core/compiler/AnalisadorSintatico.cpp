// The table-driven LR parser and the replay of its reductions into the parse
// record.
#include "compiler/AnalisadorSintatico.h"

#include <array>
#include <utility>

#include "compiler/AnalisadorLexico.h"
#include "comum/Conversoes.h"
#include "compiler/Gramatica.h"
#include "comum/PaginasCodigo.h"
#include "compiler/MensagensCompilacao.h"
#include "compiler/TabelasSintaticas.h"
#include "compiler/Token.h"

namespace tabulix {

namespace {

// The GOTO function as a dense (state, nonterminal) index over TABELA_DESVIO:
// one load per reduction instead of a search, with the same answers, since
// each pair occurs at most once in the table.
using IndiceDesvio = std::array<std::array<int16_t, QUANTIDADE_NAO_TERMINAIS>, QUANTIDADE_ESTADOS>;

constexpr IndiceDesvio montarIndiceDesvio() {
    IndiceDesvio indice{};
    for (auto& linha : indice) linha.fill(-1);
    // From the last entry back, so that the first entry of a pair wins, as a
    // search in table order would find it.
    for (int32_t i = QUANTIDADE_ENTRADAS_DESVIO - 1; i >= 0; --i)
        indice[TABELA_DESVIO[i][0]][TABELA_DESVIO[i][1] - 1] = TABELA_DESVIO[i][2];
    return indice;
}

constexpr IndiceDesvio INDICE_DESVIO = montarIndiceDesvio();

// The productions the walker reads: those of nonterminals with alternatives.
constexpr std::array<bool, QUANTIDADE_PRODUCOES> PRODUCAO_REGISTRADA = [] {
    std::array<bool, QUANTIDADE_PRODUCOES> registrada{};
    for (int32_t i = 0; i < QUANTIDADE_PRODUCOES; ++i)
        registrada[i] = ALTERNATIVAS_NAO_TERMINAL[LADO_ESQUERDO_PRODUCAO[i] - 1] >= 2;
    return registrada;
}();

// A production of a nonterminal with one alternative and exactly one
// nonterminal child stands for that child alone: the walker never reads it
// (only productions of nonterminals with alternatives are recorded for it),
// and in the tree of reductions its child can take its place under its
// parent. The parser leaves such productions out of the reductions, so the
// replay never meets them; they are a variable's name and a compound
// statement, met on almost every line.
constexpr std::array<bool, QUANTIDADE_PRODUCOES> PRODUCAO_TRANSPARENTE = [] {
    std::array<bool, QUANTIDADE_PRODUCOES> transparente{};
    for (int32_t i = 0; i < QUANTIDADE_PRODUCOES; ++i)
        transparente[i] = !PRODUCAO_REGISTRADA[i] && FILHOS_PRODUCAO[i] == 1;
    return transparente;
}();

static_assert(QUANTIDADE_PRODUCOES <= PilhaProducoes::MAXIMO_PRODUCAO, "a production number is kept in a byte");

// The parse loop holds a state as the offset of its row in the two tables
// below (the state times LARGURA_LINHA), so that a lookup is one indexed
// load.
constexpr int32_t LARGURA_LINHA = QUANTIDADE_TERMINAIS;
static_assert(QUANTIDADE_NAO_TERMINAIS <= LARGURA_LINHA, "a GOTO row fits in the width of an action row");
static_assert(QUANTIDADE_ESTADOS * LARGURA_LINHA < INT16_MAX, "a row offset is kept in 16 bits");

using TabelaLinhas = std::array<int16_t, QUANTIDADE_ESTADOS * LARGURA_LINHA>;

// The action table as the loop reads it, by row offset plus kind minus one:
// the row offset of s plus 1 to shift and enter state s, -p to reduce by
// production p, 0 for every other cell (an error, the accept or a fault of
// the tables, told apart by TABELA_ACAO). One sign test picks the step.
constexpr TabelaLinhas ACAO_LINHAS = [] {
    TabelaLinhas acoes{};
    for (int32_t estado = 0; estado < QUANTIDADE_ESTADOS; ++estado)
        for (int32_t coluna = 0; coluna < QUANTIDADE_TERMINAIS; ++coluna) {
            const int32_t acao = TABELA_ACAO[estado][coluna];
            int16_t& celula = acoes[estado * LARGURA_LINHA + coluna];
            if (acao > BASE_REDUCAO && acao < BASE_DESLOCAMENTO)
                celula = static_cast<int16_t>(-(acao - BASE_REDUCAO));
            else if (acao >= BASE_DESLOCAMENTO)
                celula = static_cast<int16_t>((acao - BASE_DESLOCAMENTO) * LARGURA_LINHA + 1);
        }
    return acoes;
}();

// The GOTO function by row offset plus nonterminal minus one: the target's
// row offset, or -1 when there is none.
constexpr TabelaLinhas DESVIO_LINHAS = [] {
    TabelaLinhas desvios{};
    for (int16_t& celula : desvios) celula = -1;
    for (int32_t estado = 0; estado < QUANTIDADE_ESTADOS; ++estado)
        for (int32_t naoTerminal = 0; naoTerminal < QUANTIDADE_NAO_TERMINAIS; ++naoTerminal) {
            const int32_t destino = INDICE_DESVIO[estado][naoTerminal];
            if (destino >= 0)
                desvios[estado * LARGURA_LINHA + naoTerminal] = static_cast<int16_t>(destino * LARGURA_LINHA);
        }
    return desvios;
}();

// What a reduction and its replay need of a production, in one load,
// indexed by the production's number (0 is none).
struct alignas(4) DadosProducao {
    uint8_t tamanho;      // symbols on the right side
    uint8_t naoTerminal;  // the left side, zero-based
    bool transparente;    // left out of the reductions (PRODUCAO_TRANSPARENTE)
    bool registrada;      // read by the walker (PRODUCAO_REGISTRADA)
    uint8_t filhos;       // nonterminals on the right side
};

constexpr std::array<DadosProducao, QUANTIDADE_PRODUCOES + 1> DADOS_PRODUCAO = [] {
    std::array<DadosProducao, QUANTIDADE_PRODUCOES + 1> dados{};
    for (int32_t i = 0; i < QUANTIDADE_PRODUCOES; ++i)
        dados[i + 1] = {static_cast<uint8_t>(TAMANHO_PRODUCAO[i]), static_cast<uint8_t>(LADO_ESQUERDO_PRODUCAO[i] - 1),
                        PRODUCAO_TRANSPARENTE[i], PRODUCAO_REGISTRADA[i], static_cast<uint8_t>(FILHOS_PRODUCAO[i])};
    return dados;
}();

static_assert(!PRODUCAO_TRANSPARENTE[0] && !PRODUCAO_TRANSPARENTE[1] && !PRODUCAO_TRANSPARENTE[2],
              "the root of the reductions is always recorded");

constexpr bool ehTipoValido(int32_t tipo) { return tipo >= 1 && tipo <= QUANTIDADE_TERMINAIS; }

// Whether a token is a word: an identifier, a reserved word (those among
// the operators included), a number, a character or string literal. Met on
// a new line right after a token other than ';', a word suggests that the
// line before lacks its end (a ';', a word such as THEN, a closing ')').
bool ehPalavra(const Token& token) {
    switch (token.getCategoria()) {
        case CategoriaToken::Relacional:
        case CategoriaToken::Aditivo:
        case CategoriaToken::Multiplicativo: {
            const std::string_view lexema = token.getLexema();
            const char inicio = lexema.empty() ? '\0' : lexema.front();
            return (inicio >= 'A' && inicio <= 'Z') || (inicio >= 'a' && inicio <= 'z');
        }
        case CategoriaToken::Ponto:
        case CategoriaToken::PontoVirgula:
        case CategoriaToken::AbreParenteses:
        case CategoriaToken::FechaParenteses:
        case CategoriaToken::Virgula:
        case CategoriaToken::DoisPontos:
        case CategoriaToken::Circunflexo:
        case CategoriaToken::AbreColchetes:
        case CategoriaToken::FechaColchetes:
        case CategoriaToken::PontoPonto:
        case CategoriaToken::Atribuicao:
        case CategoriaToken::Arroba:
        case CategoriaToken::FimTexto:
        case CategoriaToken::Invalido:
            return false;
        default:
            return true;
    }
}

// The kinds that are each one reserved word, which a hint can name as the
// word the parser expects: every one of them but NIL, a value, which never
// closes a line's construct.
constexpr CategoriaToken PALAVRAS_QUE_PODEM_FALTAR[] = {
    CategoriaToken::Unit,      CategoriaToken::Interface, CategoriaToken::Implementation,
    CategoriaToken::End,       CategoriaToken::Program,   CategoriaToken::Uses,
    CategoriaToken::Label,     CategoriaToken::Const,     CategoriaToken::Type,
    CategoriaToken::Var,       CategoriaToken::Array,     CategoriaToken::Of,
    CategoriaToken::Record,    CategoriaToken::File,      CategoriaToken::Set,
    CategoriaToken::Function,  CategoriaToken::Procedure, CategoriaToken::Forward,
    CategoriaToken::Begin,     CategoriaToken::If,        CategoriaToken::Then,
    CategoriaToken::Else,      CategoriaToken::Case,      CategoriaToken::While,
    CategoriaToken::Do,        CategoriaToken::Repeat,    CategoriaToken::Until,
    CategoriaToken::For,       CategoriaToken::With,      CategoriaToken::Goto,
};

// Whether the parser in the states `estados` (row offsets, bottom first)
// shifts a token of kind `tipo`, after the reductions the tables call for;
// `estados` is left as that shift leaves them.
bool deslocaria(std::vector<int32_t>& estados, CategoriaToken tipo) {
    const int32_t coluna = static_cast<int32_t>(tipo) - 1;
    for (;;) {
        const int32_t acao = ACAO_LINHAS[estados.back() + coluna];
        if (acao == 0) return false;
        if (acao > 0) {
            estados.push_back(acao - 1);
            return true;
        }
        const DadosProducao producao = DADOS_PRODUCAO[-acao];
        if (producao.tamanho >= estados.size()) return false;
        estados.resize(estados.size() - producao.tamanho);
        const int32_t destino = DESVIO_LINHAS[estados.back() + producao.naoTerminal];
        if (destino < 0) return false;
        estados.push_back(destino);
    }
}

// Whether the parser in the states `estados` shifts every kind of `tokens`,
// one after another.
bool deslocariaTodos(std::vector<int32_t> estados, const std::vector<CategoriaToken>& tokens) {
    for (CategoriaToken tipo : tokens)
        if (!deslocaria(estados, tipo)) return false;
    return true;
}

// Whether `faltante` written before the tokens of kinds `seguintes` would
// let the parser in the states `estados` go on past them.
bool cabeAntes(std::vector<int32_t> estados, CategoriaToken faltante, const std::vector<CategoriaToken>& seguintes) {
    return deslocaria(estados, faltante) && deslocariaTodos(std::move(estados), seguintes);
}

// What the line before the tokens of kinds `seguintes` lacks, when the
// parser in the states `estados` could go on past them with it: a ';'
// wherever one would do, else the one reserved word that would (Invalido
// when none or more than one would).
CategoriaToken oQueFaltou(const std::vector<int32_t>& estados, const std::vector<CategoriaToken>& seguintes) {
    if (estados.empty()) return CategoriaToken::Invalido;
    if (cabeAntes(estados, CategoriaToken::PontoVirgula, seguintes)) return CategoriaToken::PontoVirgula;
    CategoriaToken faltou = CategoriaToken::Invalido;
    for (CategoriaToken palavra : PALAVRAS_QUE_PODEM_FALTAR) {
        if (!cabeAntes(estados, palavra, seguintes)) continue;
        if (faltou != CategoriaToken::Invalido) return CategoriaToken::Invalido;
        faltou = palavra;
    }
    return faltou;
}

// At most so many ')' and ']' are named as lacking at a line's end, and at
// most so many tokens of the next line are tried after them: a hint looks at
// what a student writes on one line, and each try copies the parser's states.
constexpr int32_t MAXIMO_FECHOS = 8;
constexpr std::size_t MAXIMO_TOKENS_LINHA = 256;

// The ')' and ']' that the line before the tokens `linha` (the line of the
// unexpected token, in order) lacks at its end, innermost first: those
// that close what is open there, as few as let the parser in the states
// `estados` go on through the whole line, straight on or after what
// oQueFaltou names (an IF line whose '(' is left open lacks its THEN too).
// Empty when no closing would: the new line may be meant to go on with what
// is open, as an argument list split over lines is.
std::string fechosQueFaltaram(const std::vector<int32_t>& estados, const std::vector<CategoriaToken>& linha) {
    std::string fechos;
    if (estados.empty() || linha.empty()) return fechos;
    std::vector<int32_t> fechado = estados;
    for (int32_t i = 0; i < MAXIMO_FECHOS; ++i) {
        std::vector<int32_t> tentativa = fechado;
        if (deslocaria(tentativa, CategoriaToken::FechaParenteses)) {
            fechos += ')';
        } else {
            tentativa = fechado;
            if (!deslocaria(tentativa, CategoriaToken::FechaColchetes)) break;
            fechos += ']';
        }
        fechado = std::move(tentativa);
        if (deslocariaTodos(fechado, linha) || oQueFaltou(fechado, linha) != CategoriaToken::Invalido) return fechos;
    }
    return {};
}

// A token's text as a message shows it: the characters of a literal are held
// in the console's code page and go back to the messages' one.
std::string lexemaParaMensagem(const Token& token) {
    switch (token.getCategoria()) {
        case CategoriaToken::Caractere:
        case CategoriaToken::Cadeia:
            return textoDoConsole(token.getLexema());
        default:
            return std::string(token.getLexema());
    }
}

// The kinds of the token `atual`, just read by `lexico`, and of the tokens
// that follow it on its line (MAXIMO_TOKENS_LINHA in all at most), read on
// from the lexer (the parse ends there).
std::vector<CategoriaToken> restoDaLinha(const Token& atual, AnalisadorLexico& lexico) {
    const int32_t linha = lexico.getLinha();
    std::vector<CategoriaToken> tipos{atual.getCategoria()};
    while (tipos.size() < MAXIMO_TOKENS_LINHA) {
        const Token seguinte = lexico.proximoToken();
        if (lexico.possuiErro() || lexico.getLinha() != linha || !ehTipoValido(seguinte.getTipo()) ||
            seguinte.getCategoria() == CategoriaToken::FimTexto)
            return tipos;
        tipos.push_back(seguinte.getCategoria());
    }
    return tipos;
}

}  // namespace

void AnalisadorSintatico::reiniciar() {
    valores.liberar();
    reducoes.liberar();
    alternativas.liberar();
    unidadesUsadas.clear();
    linhasUnidades.clear();
    erro = {};
    linhaErro = 1;
    ehPrograma = false;
    ehUnidade = false;
}

void AnalisadorSintatico::analisar(std::string_view texto, TabelaSimbolos* tabela) {
    // The states (as row offsets), each with the line of the first token
    // under it; `topo` indexes the top cell.
    struct Celula {
        int32_t estado;
        int32_t linha;
    };
    // Reached through a pointer and a capacity kept beside the vector: the
    // loop touches the stack on every step.
    std::vector<Celula> pilhaCelulas(256);
    Celula* pilha = pilhaCelulas.data();
    std::size_t capacidade = pilhaCelulas.size();
    std::size_t topo = 0;
    pilha[0] = {0, 1};
    const auto empilhar = [&](int32_t estado, int32_t linha) {
        if (++topo == capacidade) {
            pilhaCelulas.resize(2 * capacidade);
            pilha = pilhaCelulas.data();
            capacidade = pilhaCelulas.size();
        }
        pilha[topo] = {estado, linha};
    };
    // The states as a syntax error's hint reads them.
    const auto estados = [&] {
        std::vector<int32_t> lista(topo + 1);
        for (std::size_t i = 0; i <= topo; ++i) lista[i] = pilha[i].estado;
        return lista;
    };
    reiniciar();
    AnalisadorLexico lexico(texto, tabela, AnalisadorLexico::LeituraFonte::NoLugar);
    Token atual = lexico.proximoToken();
    if (lexico.possuiErro()) return erroLexico(lexico);
    ehUnidade = atual.getCategoria() == CategoriaToken::Unit;
    ehPrograma = !ehUnidade;

    // Unit names: the identifiers between a USES reserved word and the
    // next ';'. Only the reserved word starts the capture, never a literal
    // or other token whose text reads USES. Looked at once per token read:
    // a name of a uses clause is shifted as soon as it is read.
    bool capturando = false;
    const auto capturarUnidade = [&] {
        const auto categoria = atual.getCategoria();
        if (categoria == CategoriaToken::Uses) {
            capturando = true;
            return;
        }
        if (!capturando || categoria == CategoriaToken::Virgula) return;
        if (categoria == CategoriaToken::PontoVirgula) {
            capturando = false;
            return;
        }
        unidadesUsadas.emplace_back(atual.getLexema());
        linhasUnidades.push_back(lexico.getLinha());
    };

    // Of the token before, a syntax error's message needs only the kind.
    auto categoriaAnterior = static_cast<CategoriaToken>(0);
    int32_t linhaAnterior = 1;

    // The token being looked at: its line and its kind minus one.
    int32_t linhaToken = 1;
    int32_t coluna = 0;
    // Takes in the token just read: its line, a unit name, its kind (false
    // when it is no terminal of the grammar) and the values it carries.
    const auto aceitarToken = [&] {
        linhaToken = lexico.getLinha();
        capturarUnidade();
        coluna = atual.getTipo() - 1;
        if (!ehTipoValido(atual.getTipo())) return false;
        if (TOKEN_POSSUI_VALOR[coluna] == 1) valores.acrescentar(atual.getAtributo(), atual.getAtributo2(), linhaToken);
        return true;
    };
    if (!aceitarToken()) return montarErroSintatico(atual, categoriaAnterior, lexico, linhaAnterior, {});
    int32_t estado = 0;  // the top cell's, as a row offset
    for (;;) {
        const int32_t acao = ACAO_LINHAS[estado + coluna];
        if (acao < 0) {
            const DadosProducao producao = DADOS_PRODUCAO[-acao];
            int32_t linha = linhaToken;
            if (producao.tamanho > 0) {
                // The first cell of the right side becomes the left side's,
                // its line kept: the stack cannot grow here.
                if (producao.tamanho > topo) return erroInconsistencia("ação");
                topo -= producao.tamanho - 1u;
                linha = pilha[topo].linha;
                estado = DESVIO_LINHAS[pilha[topo - 1].estado + producao.naoTerminal];
                if (estado < 0) return erroInconsistencia("desvio");
                pilha[topo].estado = estado;
            } else {
                estado = DESVIO_LINHAS[pilha[topo].estado + producao.naoTerminal];
                if (estado < 0) return erroInconsistencia("desvio");
                empilhar(estado, linha);
            }
            if (!producao.transparente) reducoes.empilhar(-acao, linha);
            continue;
        }
        if (acao == 0) {
            const int32_t original = TABELA_ACAO[estado / LARGURA_LINHA][coluna];
            if (original == ACAO_ACEITAR) break;
            if (original == ACAO_INCONSISTENTE) return erroInconsistencia("ação");
            return montarErroSintatico(atual, categoriaAnterior, lexico, linhaAnterior, estados());
        }

        estado = acao - 1;
        empilhar(estado, linhaToken);
        categoriaAnterior = atual.getCategoria();
        linhaAnterior = linhaToken;
        atual = lexico.proximoToken();
        if (lexico.possuiErro()) return erroLexico(lexico);
        if (!aceitarToken()) return montarErroSintatico(atual, categoriaAnterior, lexico, linhaAnterior, {});
    }

    int32_t linhaRaiz = 0;
    const int32_t raiz = reducoes.desempilhar(linhaRaiz);
    if (raiz == 0) return;
    reproduzirReducoes(raiz, linhaRaiz);
    // Replayed to the last one: its space goes back before the walker runs.
    reducoes.liberar();
}

void AnalisadorSintatico::reproduzirReducoes(int32_t producao, int32_t linha) {
    if (producao < 1 || producao > QUANTIDADE_PRODUCOES) return;
    // One frame per production whose children are still being replayed,
    // reached through a pointer as the parse stack is.
    struct Quadro {
        int32_t producao;
        int32_t filhosRestantes;
        int32_t linha;
    };
    std::vector<Quadro> quadros(256);
    Quadro* topo = quadros.data();
    *topo = {producao, DADOS_PRODUCAO[producao].filhos, linha};
    for (;;) {
        while (topo->filhosRestantes > 0) {
            int32_t linhaFilho = 0;
            const int32_t filho = reducoes.desempilhar(linhaFilho);
            if (filho == 0) break;
            --topo->filhosRestantes;
            const DadosProducao dados = DADOS_PRODUCAO[filho];
            // A production without nonterminal children is done at once.
            if (dados.filhos == 0) {
                if (dados.registrada) alternativas.empilhar(filho, linhaFilho);
                continue;
            }
            if (++topo == quadros.data() + quadros.size()) {
                const std::size_t posicao = quadros.size();
                quadros.resize(2 * posicao);
                topo = quadros.data() + posicao;
            }
            *topo = {filho, dados.filhos, linhaFilho};
        }
        if (DADOS_PRODUCAO[topo->producao].registrada) alternativas.empilhar(topo->producao, topo->linha);
        if (topo == quadros.data()) return;
        --topo;
    }
}

DadosAnaliseSintatica AnalisadorSintatico::getDadosAnaliseSintatica() const {
    return DadosAnaliseSintatica(alternativas, valores, unidadesUsadas, linhasUnidades, ehPrograma, ehUnidade);
}

DadosAnaliseSintatica AnalisadorSintatico::tomarDadosAnaliseSintatica() {
    DadosAnaliseSintatica dados(std::move(alternativas), std::move(valores), unidadesUsadas, linhasUnidades,
                                ehPrograma, ehUnidade);
    alternativas.liberar();
    valores.liberar();
    return dados;
}

void AnalisadorSintatico::erroLexico(const AnalisadorLexico& lexico) {
    erro = lexico.getErro();
    linhaErro = lexico.getLinha();
}

// The tables hold no cell that leads here; the message is not framed, as it
// reports a fault of the compiler rather than of the program.
void AnalisadorSintatico::erroInconsistencia(const char* tabela) {
    erro = {FaseCompilacao::Interna, {}, linhaErro,
            textoMensagem(mensagensCompilacao::TABELA_INCONSISTENTE, {deUtf8(tabela)}),
            {}, {}};
}

void AnalisadorSintatico::montarErroSintatico(const Token& atual, CategoriaToken categoriaAnterior,
                                              AnalisadorLexico& lexico, int32_t linhaAnterior,
                                              const std::vector<int32_t>& estados) {
    const int32_t linhaAtual = lexico.getLinha();
    const bool aposPontoVirgula = categoriaAnterior == CategoriaToken::PontoVirgula;
    if (atual.getCategoria() == CategoriaToken::Else && aposPontoVirgula) {
        linhaErro = linhaAnterior;
        return formatarErroSintatico(deUtf8(mensagensCompilacao::PONTO_VIRGULA_ANTES_ELSE));
    }
    std::string texto = textoMensagem(mensagensCompilacao::NAO_ESPERADO, {lexemaParaMensagem(atual)});
    // A word that opens a line, met where the line before ends without a
    // ';': that line lacks what the parser expects at its end, when one ';'
    // or one word would let the parse go on (an IF line without its THEN
    // lacks no ';'), or when a '(' or '[' left open there keeps the new
    // line from going on and closing it would let the whole line through.
    if (ehPalavra(atual) && !aposPontoVirgula && linhaAnterior != linhaAtual) {
        const CategoriaToken faltou = oQueFaltou(estados, {atual.getCategoria()});
        if (faltou == CategoriaToken::PontoVirgula) {
            linhaErro = linhaAnterior;
            return formatarErroSintatico(texto + deUtf8(mensagensCompilacao::FALTOU_PONTO_VIRGULA));
        }
        if (faltou != CategoriaToken::Invalido) {
            linhaErro = linhaAnterior;
            const std::string_view palavra = NOMES_TERMINAIS[static_cast<size_t>(faltou)];
            return formatarErroSintatico(texto + textoMensagem(mensagensCompilacao::FALTOU_PALAVRA, {palavra}));
        }
        const std::string fechos = fechosQueFaltaram(estados, restoDaLinha(atual, lexico));
        if (!fechos.empty()) {
            linhaErro = linhaAnterior;
            return formatarErroSintatico(texto + textoMensagem(mensagensCompilacao::FALTOU_PALAVRA, {fechos}));
        }
    }
    linhaErro = linhaAtual;
    formatarErroSintatico(texto);
}

void AnalisadorSintatico::formatarErroSintatico(const std::string& texto) {
    erro = {FaseCompilacao::Sintatica, {}, linhaErro, " => " + texto, {}, {}};
}

int32_t AnalisadorSintatico::buscarDesvio(int32_t estado, int32_t naoTerminal) {
    if (estado < 0 || estado >= QUANTIDADE_ESTADOS || naoTerminal < 1 ||
        naoTerminal > QUANTIDADE_NAO_TERMINAIS)
        return -1;
    return INDICE_DESVIO[estado][naoTerminal - 1];
}

int32_t AnalisadorSintatico::getTokenPossuiValor(int32_t indice) {
    return indice >= 0 && indice < QUANTIDADE_TERMINAIS ? TOKEN_POSSUI_VALOR[indice] : 0;
}

int16_t AnalisadorSintatico::getTabelaAcao(int32_t estado, int32_t coluna) {
    if (estado < 0 || estado >= QUANTIDADE_ESTADOS || coluna < 0 || coluna >= QUANTIDADE_TERMINAIS)
        return ACAO_INCONSISTENTE;
    return TABELA_ACAO[estado][coluna];
}

int32_t AnalisadorSintatico::getTamanhoProducao(int32_t indice) {
    return indice >= 0 && indice < QUANTIDADE_PRODUCOES ? TAMANHO_PRODUCAO[indice] : 0;
}

int32_t AnalisadorSintatico::getLadoEsquerdoProducao(int32_t indice) {
    return indice >= 0 && indice < QUANTIDADE_PRODUCOES ? LADO_ESQUERDO_PRODUCAO[indice] : 0;
}

int32_t AnalisadorSintatico::getTabelaDesvio(int32_t entrada, int32_t campo) {
    if (entrada < 0 || entrada >= QUANTIDADE_ENTRADAS_DESVIO || campo < 0 || campo > 2) return -1;
    return TABELA_DESVIO[entrada][campo];
}

int32_t AnalisadorSintatico::getFilhosProducao(int32_t indice) {
    return indice >= 0 && indice < QUANTIDADE_PRODUCOES ? FILHOS_PRODUCAO[indice] : 0;
}

int32_t AnalisadorSintatico::getAlternativasNaoTerminal(int32_t indice) {
    return indice >= 0 && indice < QUANTIDADE_NAO_TERMINAIS ? ALTERNATIVAS_NAO_TERMINAL[indice] : 0;
}

int32_t AnalisadorSintatico::getQuantidadeEntradasDesvio() { return QUANTIDADE_ENTRADAS_DESVIO; }

}  // namespace tabulix
