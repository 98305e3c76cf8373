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

// Kinds that usually begin a line: met on a new line right after a token
// other than ';', they suggest that the previous line lacks its end (a ';',
// or a word such as THEN). Every statement start is one of them (a number
// opens a labelled statement).
constexpr bool costumaAbrirLinha(int32_t tipo) {
    switch (static_cast<CategoriaToken>(tipo)) {
        case CategoriaToken::Begin:
        case CategoriaToken::End:
        case CategoriaToken::Function:
        case CategoriaToken::Procedure:
        case CategoriaToken::While:
        case CategoriaToken::For:
        case CategoriaToken::Repeat:
        case CategoriaToken::Until:
        case CategoriaToken::If:
        case CategoriaToken::Case:
        case CategoriaToken::With:
        case CategoriaToken::Goto:
        case CategoriaToken::Numero:
        case CategoriaToken::Identificador:
        case CategoriaToken::Var:
        case CategoriaToken::Type:
            return true;
        default:
            return false;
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

// Whether `faltante` written before the token of kind `atual` would let the
// parser in the states `estados` go on past that token.
bool cabeAntes(std::vector<int32_t> estados, CategoriaToken faltante, CategoriaToken atual) {
    return deslocaria(estados, faltante) && deslocaria(estados, atual);
}

// What the line before a token of kind `atual` lacks, when the parser in the
// states `estados` could go on past that token with it: a ';' wherever one
// would do, else the one reserved word that would (Invalido when none or
// more than one would).
CategoriaToken oQueFaltou(const std::vector<int32_t>& estados, CategoriaToken atual) {
    if (estados.empty()) return CategoriaToken::Invalido;
    if (cabeAntes(estados, CategoriaToken::PontoVirgula, atual)) return CategoriaToken::PontoVirgula;
    CategoriaToken faltou = CategoriaToken::Invalido;
    for (CategoriaToken palavra : PALAVRAS_QUE_PODEM_FALTAR) {
        if (!cabeAntes(estados, palavra, atual)) continue;
        if (faltou != CategoriaToken::Invalido) return CategoriaToken::Invalido;
        faltou = palavra;
    }
    return faltou;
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
    if (!aceitarToken()) return montarErroSintatico(atual, categoriaAnterior, lexico.getLinha(), linhaAnterior, {});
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
            return montarErroSintatico(atual, categoriaAnterior, lexico.getLinha(), linhaAnterior, estados());
        }

        estado = acao - 1;
        empilhar(estado, linhaToken);
        categoriaAnterior = atual.getCategoria();
        linhaAnterior = linhaToken;
        atual = lexico.proximoToken();
        if (lexico.possuiErro()) return erroLexico(lexico);
        if (!aceitarToken()) return montarErroSintatico(atual, categoriaAnterior, lexico.getLinha(), linhaAnterior, {});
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
                                              int32_t linhaAtual, int32_t linhaAnterior,
                                              const std::vector<int32_t>& estados) {
    const bool aposPontoVirgula = categoriaAnterior == CategoriaToken::PontoVirgula;
    if (atual.getCategoria() == CategoriaToken::Else && aposPontoVirgula) {
        linhaErro = linhaAnterior;
        return formatarErroSintatico(deUtf8(mensagensCompilacao::PONTO_VIRGULA_ANTES_ELSE));
    }
    std::string texto = textoMensagem(mensagensCompilacao::NAO_ESPERADO, {lexemaParaMensagem(atual)});
    // A token that opens a line, met where the line before ends without a
    // ';': that line lacks what the parser expects at its end, when one ';'
    // or one word would let the parse go on (an IF line without its THEN
    // lacks no ';').
    if (costumaAbrirLinha(atual.getTipo()) && !aposPontoVirgula && linhaAnterior != linhaAtual) {
        const CategoriaToken faltou = oQueFaltou(estados, atual.getCategoria());
        if (faltou == CategoriaToken::PontoVirgula) {
            linhaErro = linhaAnterior;
            return formatarErroSintatico(texto + deUtf8(mensagensCompilacao::FALTOU_PONTO_VIRGULA));
        }
        if (faltou != CategoriaToken::Invalido) {
            linhaErro = linhaAnterior;
            const std::string_view palavra = NOMES_TERMINAIS[static_cast<size_t>(faltou)];
            return formatarErroSintatico(texto + textoMensagem(mensagensCompilacao::FALTOU_PALAVRA, {palavra}));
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
