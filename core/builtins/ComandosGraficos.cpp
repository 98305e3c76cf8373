// The table of the graph commands and their check.
#include "builtins/ComandosGraficos.h"
#include "builtins/MensagensPredefinidos.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/OperandosInstrucoes.h"
#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "compiler/TabelaSimbolos.h"
#include "compiler/Tipo.h"
#include "compiler/Token.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

namespace tabulix {

namespace msg = mensagensPredefinidos;
using Op = CodigoInstrucao;

namespace {

// What one argument position must hold.
enum class Teste : uint8_t {
    INTEIRO,           // any integer type or subrange
    BOOLEANO,          //
    TEXTO,             // a string or a char
    PONTOS,            // an array of records with the integer fields X and Y (PointType)
    PADRAO,            // an array of 8 elements (FillPatternType), by reference
    PADRAO_POR_VALOR,  // the same, whose value is exactly 8 words on the stack
    BLOCO,             // any variable (putImage's image)
    IMAGEM,            // any variable that can hold getImage's image
    ARC_COORDS,        // the unit's records, one test each
    PALETTE,
    FILL_SETTINGS,
    LINE_SETTINGS,
    TEXT_SETTINGS,
    VIEW_PORT,
};

enum class Resultado : uint8_t { NENHUM, CADEIA, INTEIRO };

// The types a field of the unit's records may have.
enum class Campo : uint8_t {
    INTEIRO,   // integer
    BOOLEANO,  // boolean
    BYTE,      // byte
    CORES,     // array[0..MaxColors] of ShortInt
};

// A record type of the unit: its printed name (field names in declaration
// order, upper case), its fields' types in the same order, and its label in
// messages. A record passes for it when its fields have these names and
// types, as an assignment to the unit's type compares them: the
// instructions read or write each field's words as the unit's type holds
// them (an integer into a real's or a string's words would be its bits or
// its length).
struct RegistroGraph {
    Teste teste;
    std::string_view assinatura;
    std::initializer_list<Campo> campos;
    std::string_view rotulo;
};

constexpr Campo INT = Campo::INTEIRO;

constexpr RegistroGraph REGISTROS[] = {
    {Teste::ARC_COORDS, "record[X,Y,XSTART,YSTART,XEND,YEND]", {INT, INT, INT, INT, INT, INT}, msg::ROTULO_ARC_COORDS},
    {Teste::PALETTE, "record[SIZE,COLORS]", {Campo::BYTE, Campo::CORES}, msg::ROTULO_PALETTE},
    {Teste::FILL_SETTINGS, "record[PATTERN,COLOR]", {INT, INT}, msg::ROTULO_FILL_SETTINGS},
    {Teste::LINE_SETTINGS, "record[LINESTYLE,PATTERN,THICKNESS]", {INT, INT, INT}, msg::ROTULO_LINE_SETTINGS},
    {Teste::TEXT_SETTINGS, "record[FONT,DIRECTION,CHARSIZE,HORIZ,VERT]", {INT, INT, INT, INT, INT},
     msg::ROTULO_TEXT_SETTINGS},
    {Teste::VIEW_PORT, "record[X1,Y1,X2,Y2,CLIP]", {INT, INT, INT, INT, Campo::BOOLEANO}, msg::ROTULO_VIEW_PORT},
};

// PointType, the element of the points arrays.
constexpr RegistroGraph PONTO = {Teste::PONTOS, "record[X,Y]", {INT, INT}, msg::ROTULO_PONTOS};
// FillPatternType: array [1..8] of Byte.
constexpr int32_t ELEMENTOS_PADRAO = 8;
// The two size words that precede the pixels of a getImage image.
constexpr int64_t PALAVRAS_CABECALHO_IMAGEM = 2;
// MaxColors: PaletteType's Colors run from 0 to it.
constexpr int32_t MAXIMO_COR_PALETA = 15;

const RegistroGraph* registroDoTeste(Teste teste) {
    for (const RegistroGraph& registro : REGISTROS)
        if (registro.teste == teste) return &registro;
    return nullptr;
}

}  // namespace

struct DescricaoComandoGrafico {
    std::string_view nome;
    Op instrucao;
    Resultado resultado;
    std::vector<Teste> parametros;  // in position order
    std::vector<bool> porValor;     // POR_VALOR / POR_REFERENCIA per leading parameter
};

namespace {

constexpr bool REF = POR_REFERENCIA;
constexpr bool VAL = POR_VALOR;
using enum Teste;

const std::vector<DescricaoComandoGrafico>& descricoes() {
    static const std::vector<DescricaoComandoGrafico> tabela = {
        {"bar3D", Op::BAR3D, Resultado::NENHUM, {INTEIRO, INTEIRO, INTEIRO, INTEIRO, INTEIRO, BOOLEANO}, {}},
        {"detectGraph", Op::DETECTGRAPH, Resultado::NENHUM, {INTEIRO, INTEIRO}, {REF, REF}},
        {"drawPoly", Op::DRAWPOLY, Resultado::NENHUM, {INTEIRO, PONTOS}, {VAL, REF}},
        {"fillPoly", Op::FILLPOLY, Resultado::NENHUM, {INTEIRO, PONTOS}, {VAL, REF}},
        {"getArcCoords", Op::GETARCCOORDS, Resultado::NENHUM, {ARC_COORDS}, {REF}},
        {"getAspectRatio", Op::GETASPECTRATIO, Resultado::NENHUM, {INTEIRO, INTEIRO}, {REF, REF}},
        {"getDefaultPalette", Op::GETDEFAULTPALETTE, Resultado::NENHUM, {PALETTE}, {REF}},
        {"getDriverName", Op::GETDRIVERNAME, Resultado::CADEIA, {}, {}},
        {"getFillPattern", Op::GETFILLPATTERN, Resultado::NENHUM, {PADRAO}, {REF}},
        {"getFillSettings", Op::GETFILLSETTINGS, Resultado::NENHUM, {FILL_SETTINGS}, {REF}},
        {"getImage", Op::GETIMAGE, Resultado::NENHUM, {INTEIRO, INTEIRO, INTEIRO, INTEIRO, IMAGEM},
         {VAL, VAL, VAL, VAL, REF}},
        {"getLineSettings", Op::GETLINESETTINGS, Resultado::NENHUM, {LINE_SETTINGS}, {REF}},
        {"getModeName", Op::GETMODENAME, Resultado::CADEIA, {INTEIRO}, {}},
        {"getModeRange", Op::GETMODERANGE, Resultado::NENHUM, {INTEIRO, INTEIRO, INTEIRO}, {VAL, REF, REF}},
        {"getPalette", Op::GETPALETTE, Resultado::NENHUM, {PALETTE}, {REF}},
        {"getTextSettings", Op::GETTEXTSETTINGS, Resultado::NENHUM, {TEXT_SETTINGS}, {REF}},
        {"getViewSettings", Op::GETVIEWSETTINGS, Resultado::NENHUM, {VIEW_PORT}, {REF}},
        {"graphErrorMsg", Op::GRAPHERRORMSG, Resultado::CADEIA, {INTEIRO}, {}},
        {"initGraph", Op::INITGRAPH, Resultado::NENHUM, {INTEIRO, INTEIRO, TEXTO}, {REF, REF}},
        {"installUserFont", Op::INSTALLUSERFONT, Resultado::INTEIRO, {TEXTO}, {}},
        {"outText", Op::OUTTEXT, Resultado::NENHUM, {TEXTO}, {}},
        {"outTextXY", Op::OUTTEXTXY, Resultado::NENHUM, {INTEIRO, INTEIRO, TEXTO}, {}},
        {"putImage", Op::PUTIMAGE, Resultado::NENHUM, {INTEIRO, INTEIRO, BLOCO, INTEIRO}, {VAL, VAL, REF, VAL}},
        {"setAllPalette", Op::SETALLPALETTE, Resultado::NENHUM, {PALETTE}, {REF}},
        {"setFillPattern", Op::SETFILLPATTERN, Resultado::NENHUM, {PADRAO_POR_VALOR, INTEIRO}, {}},
        {"setViewPort", Op::SETVIEWPORT, Resultado::NENHUM, {INTEIRO, INTEIRO, INTEIRO, INTEIRO, BOOLEANO}, {}},
        {"textHeight", Op::TEXTHEIGHT, Resultado::INTEIRO, {TEXTO}, {}},
        {"textWidth", Op::TEXTWIDTH, Resultado::INTEIRO, {TEXTO}, {}},
    };
    return tabela;
}

const DescricaoComandoGrafico& descricaoDe(std::string_view nome) {
    for (const DescricaoComandoGrafico& descricao : descricoes())
        if (descricao.nome == nome) return descricao;
    throw std::invalid_argument("comando gráfico desconhecido: " + std::string(nome));
}

// " => O primeiro argumento da função 'getArcCoords' deve ter o tipo ArcCoordsType".
std::string mensagemRotulo(int32_t posicao, const std::string& nome, std::string_view rotulo) {
    return deUtf8(msg::TIPO_ARGUMENTO_INICIO) + ordinalArgumento(posicao) + deUtf8(msg::TIPO_ARGUMENTO_MEIO) + nome +
           deUtf8(msg::TIPO_ARGUMENTO_TIPO) + deUtf8(rotulo);
}

// " => O quinto argumento da função 'getImage' tem tamanho 101, menor que as
// 102 posições de memória da imagem!".
std::string mensagemPequeno(int32_t posicao, const std::string& nome, int64_t tamanho, int64_t precisa) {
    return deUtf8(msg::TIPO_ARGUMENTO_INICIO) + ordinalArgumento(posicao) + deUtf8(msg::TIPO_ARGUMENTO_MEIO) + nome +
           deUtf8(msg::TEM_TAMANHO) + std::to_string(tamanho) + deUtf8(msg::MENOR_QUE) + std::to_string(precisa) +
           deUtf8(msg::DA_IMAGEM);
}

// The element type under every dimension of an array (a string element ends
// the descent, as in TipoArray::getNumeroElementos).
const Tipo* elementoFinal(const TipoArray* array) {
    const Tipo* elemento = array->tipoElemento();
    while (ehTipoArray(elemento) && !ehTipoString(elemento)) elemento = comoTipoArray(elemento)->tipoElemento();
    return elemento;
}

const Tipo* tipoBasico(CodigoTipoBasico codigo) { return tipoBasicoComum(static_cast<int32_t>(codigo), 0); }

// A field's type is the unit's: the same type, as an assignment compares
// them (an array by its bounds and its element).
bool campoDoTipo(const Tipo* tipo, Campo campo) {
    switch (campo) {
        case Campo::INTEIRO: return tiposIguais(tipo, tipoIntegerComum());
        case Campo::BOOLEANO: return tiposIguais(tipo, tipoBooleanComum());
        case Campo::BYTE: return tiposIguais(tipo, tipoBasico(CodigoTipoBasico::Byte));
        case Campo::CORES: {
            const TipoArray* cores = comoTipoArray(tipo);
            return cores && !ehTipoString(tipo) && cores->limiteInferior() == 0 &&
                   cores->limiteSuperior() == MAXIMO_COR_PALETA &&
                   tiposIguais(cores->tipoElemento(), tipoBasico(CodigoTipoBasico::ShortInt));
        }
    }
    return false;
}

// A record of the unit type's field names and field types.
bool ehRegistroDe(const Tipo* tipo, const RegistroGraph& registro) {
    const TipoRegistro* candidato = comoTipoRegistro(tipo);
    if (!candidato || candidato->nome() != registro.assinatura) return false;
    const std::vector<EntradaTabelaSimbolos*> campos = candidato->campos();
    return campos.size() == registro.campos.size() &&
           std::equal(campos.begin(), campos.end(), registro.campos.begin(),
                      [](const EntradaTabelaSimbolos* campo, Campo esperado) {
                          return campoDoTipo(campo->tipo, esperado);
                      });
}

bool ehArrayDePontos(const ExpressaoVO& argumento) {
    const TipoArray* array = comoTipoArray(argumento.tipo);
    return array && ehRegistroDe(elementoFinal(array), PONTO);
}

bool ehPadrao(const ExpressaoVO& argumento) {
    const TipoArray* array = comoTipoArray(argumento.tipo);
    return array && array->getNumeroElementos() == ELEMENTOS_PADRAO;
}

// What no image word may overwrite: a string's length word, which the
// image word would become, or a file's words (its name and state).
enum class Protegida { NENHUMA, CADEIA, ARQUIVO };

struct PrimeiraProtegida {
    int64_t deslocamento = 0;
    Protegida tipo = Protegida::NENHUMA;
};

// The offset of the first protected word at or after `desde` in a value of
// type `tipo`, or its cells when there is none.
PrimeiraProtegida primeiraProtegidaDesde(const Tipo* tipo, int64_t desde) {
    const int64_t celulas = tipo ? tipo->quantidadePosicoes() : 0;
    const PrimeiraProtegida nenhuma{celulas, Protegida::NENHUMA};
    desde = std::max<int64_t>(desde, 0);
    if (!tipo || desde >= celulas) return nenhuma;
    if (ehTipoString(tipo)) return desde == 0 ? PrimeiraProtegida{0, Protegida::CADEIA} : nenhuma;
    if (ehTipoText(tipo) || ehTipoFile(tipo)) return {desde, Protegida::ARQUIVO};
    if (const TipoRegistro* registro = comoTipoRegistro(tipo)) {
        PrimeiraProtegida primeira = nenhuma;
        for (const EntradaTabelaSimbolos* campo : registro->campos()) {
            const int64_t inicio = campo->endereco;
            const int64_t tamanho = campo->tipo ? campo->tipo->quantidadePosicoes() : 0;
            if (inicio + tamanho <= desde) continue;
            const PrimeiraProtegida dentro = primeiraProtegidaDesde(campo->tipo, desde - inicio);
            if (dentro.tipo != Protegida::NENHUMA && inicio + dentro.deslocamento < primeira.deslocamento)
                primeira = {inicio + dentro.deslocamento, dentro.tipo};
        }
        return primeira;
    }
    if (const TipoArray* array = comoTipoArray(tipo)) {
        const Tipo* elemento = array->tipoElemento();
        const int64_t tamanho = elemento ? elemento->quantidadePosicoes() : 0;
        if (tamanho <= 0) return nenhuma;
        const PrimeiraProtegida primeiraDoElemento = primeiraProtegidaDesde(elemento, 0);
        if (primeiraDoElemento.tipo == Protegida::NENHUMA) return nenhuma;
        const int64_t elementoDesde = desde / tamanho;
        const PrimeiraProtegida dentro = primeiraProtegidaDesde(elemento, desde - elementoDesde * tamanho);
        if (dentro.tipo != Protegida::NENHUMA) return {elementoDesde * tamanho + dentro.deslocamento, dentro.tipo};
        const int64_t seguinte = (elementoDesde + 1) * tamanho + primeiraDoElemento.deslocamento;
        return seguinte < celulas ? PrimeiraProtegida{seguinte, primeiraDoElemento.tipo} : nenhuma;
    }
    return nenhuma;
}

// How the machine bounds the words of getImage's (grava) or putImage's
// variable: from its address to the end of the variable it lies in (an
// element or a field of a larger one has all of those words), and, for
// getImage, before the first protected word among them. A count known here
// is the operand; an element by an index known only at run time whose
// words reach the variable's end, or a protected word past its array, has
// the address of that end pushed for it (FIM_NA_PILHA, fimNaRaiz words
// past the variable's address); a heap variable is bounded by its block
// (DESCONHECIDO, unless a protected word cuts the words short).
struct LimiteImagem {
    int32_t operando = limiteImagem::DESCONHECIDO;
    int64_t palavras = 0;                 // the count, when the operand is one
    Protegida antes = Protegida::NENHUMA;  // the protected word that ends the count
    int64_t fimNaRaiz = 0;                // with FIM_NA_PILHA
};

LimiteImagem contagemImagem(int64_t palavras, Protegida antes) {
    // 0 words would read as none known: 1 stops every image as well.
    return {static_cast<int32_t>(std::clamp<int64_t>(palavras, 1, INT32_MAX)), palavras, antes};
}

// An element by an index known only at run time: its words up to the first
// protected word after it, which lies in the last such index's element, or
// in the variable past the first such index's array when their elements
// hold none. Nothing (DESCONHECIDO) when neither tells: the element then
// keeps its own words.
std::optional<LimiteImagem> limiteDoElementoCalculado(const ExpressaoVO& argumento) {
    const Tipo* elemento = argumento.elementoCalculado;
    if (!elemento || !argumento.primeiroElementoCalculado) return std::nullopt;
    const int64_t deslocamento = argumento.deslocamentoElemento;
    const PrimeiraProtegida depois = primeiraProtegidaDesde(elemento, deslocamento);
    if (depois.tipo != Protegida::NENHUMA) return contagemImagem(depois.deslocamento - deslocamento, depois.tipo);
    // A protected word before the selection only: the element's end, where
    // the next element starts, bounds the words.
    const PrimeiraProtegida doElemento = primeiraProtegidaDesde(elemento, 0);
    if (doElemento.tipo != Protegida::NENHUMA)
        return contagemImagem(elemento->quantidadePosicoes() - deslocamento, doElemento.tipo);
    if (primeiraProtegidaDesde(argumento.primeiroElementoCalculado, 0).tipo != Protegida::NENHUMA) return std::nullopt;
    const PrimeiraProtegida fim = primeiraProtegidaDesde(argumento.tipoRaiz, argumento.fimPrimeiroCalculado);
    if (argumento.viaPonteiro) {
        if (fim.tipo == Protegida::NENHUMA) return LimiteImagem{};
        return std::nullopt;
    }
    if (argumento.fimCodigoRaiz < 0) return std::nullopt;
    return LimiteImagem{limiteImagem::FIM_NA_PILHA, 0, fim.tipo, fim.deslocamento};
}

LimiteImagem limiteDaImagem(const ExpressaoVO& argumento, bool grava) {
    const Tipo* raiz = argumento.tipoRaiz;
    if (!raiz)
        return argumento.viaPonteiro ? LimiteImagem{}
                                     : contagemImagem(argumento.getNumeroCelulas(), Protegida::NENHUMA);
    const int64_t total = raiz->quantidadePosicoes();
    const int64_t deslocamento = argumento.deslocamentoRaiz;
    if (deslocamento >= 0) {
        const PrimeiraProtegida fim =
            grava ? primeiraProtegidaDesde(raiz, deslocamento) : PrimeiraProtegida{total, Protegida::NENHUMA};
        if (argumento.viaPonteiro && fim.tipo == Protegida::NENHUMA) return {};
        return contagemImagem(fim.deslocamento - deslocamento, fim.tipo);
    }
    if (!grava) {
        if (argumento.viaPonteiro) return {};
        if (argumento.fimCodigoRaiz >= 0) return {limiteImagem::FIM_NA_PILHA, 0, Protegida::NENHUMA, total};
    }
    if (grava) {
        if (const std::optional<LimiteImagem> limite = limiteDoElementoCalculado(argumento)) return *limite;
    }
    const PrimeiraProtegida proprias = primeiraProtegidaDesde(argumento.tipo, 0);
    return contagemImagem(proprias.deslocamento, proprias.tipo);
}

bool ehInteiroConstante(const ExpressaoVO& argumento) { return argumento.ehInteiro() && argumento.ehConstante(); }

// The words getImage writes for the rectangle of four constant corners: the
// two size words and one word per pixel.
int64_t palavrasImagem(const ArgumentosChamada& argumentos) {
    const int64_t largura = int64_t{argumentos[2].getValorInteiro()} - argumentos[0].getValorInteiro() + 1;
    const int64_t altura = int64_t{argumentos[3].getValorInteiro()} - argumentos[1].getValorInteiro() + 1;
    return std::llabs(largura * altura) + PALAVRAS_CABECALHO_IMAGEM;
}

}  // namespace

ComandoGraficoCommand::ComandoGraficoCommand(std::string_view nome)
    : IdentificadorCommand(std::string(nome), UNIDADE_GRAPH), descricao(descricaoDe(nome)) {}

bool ComandoGraficoCommand::ehProcedimento() const { return descricao.resultado == Resultado::NENHUM; }
bool ComandoGraficoCommand::ehFuncao() const { return descricao.resultado != Resultado::NENHUM; }
int16_t ComandoGraficoCommand::numeroParametros() const {
    return static_cast<int16_t>(descricao.parametros.size());
}
std::vector<bool> ComandoGraficoCommand::parametrosPorValor() const { return descricao.porValor; }

UsoSelecao ComandoGraficoCommand::usoArgumento(std::size_t posicao) const {
    const std::vector<Teste>& parametros = descricao.parametros;
    if (posicao < parametros.size() && (parametros[posicao] == IMAGEM || parametros[posicao] == BLOCO))
        return UsoSelecao::Referencia;
    return IdentificadorCommand::usoArgumento(posicao);
}

std::string ComandoGraficoCommand::falhaArgumentos(const ArgumentosChamada& argumentos) const {
    const size_t quantidade = std::min(descricao.parametros.size(), argumentos.size());
    for (size_t i = 0; i < quantidade; ++i) {
        const ExpressaoVO& argumento = argumentos[i];
        const auto posicao = static_cast<int32_t>(i + 1);
        switch (const Teste teste = descricao.parametros[i]) {
        case INTEIRO:
            if (!argumento.ehInteiro()) return mensagemTipoArgumento(posicao, nome(), msg::TIPO_INTEIRO);
            break;
        case BOOLEANO:
            if (!argumento.ehBooleano()) return mensagemTipoArgumento(posicao, nome(), msg::TIPO_BOOLEAN);
            break;
        case TEXTO:
            if (!argumento.ehString() && !argumento.ehChar())
                return mensagemTipoArgumento(posicao, nome(), msg::TIPO_STRING);
            break;
        case PONTOS:
            if (!ehArrayDePontos(argumento)) return mensagemRotulo(posicao, nome(), msg::ROTULO_PONTOS);
            break;
        case PADRAO:
            if (!ehPadrao(argumento)) return mensagemRotulo(posicao, nome(), msg::ROTULO_PADRAO);
            break;
        case PADRAO_POR_VALOR:
            if (!ehPadrao(argumento)) return mensagemRotulo(posicao, nome(), msg::ROTULO_PADRAO);
            // A string's value on the stack is as long as its text; other
            // elements of more than one position would put more than 8 words.
            if (argumento.ehString() || argumento.getNumeroCelulas() != ELEMENTOS_PADRAO)
                return deUtf8(msg::TIPO_ARGUMENTO_INICIO) + ordinalArgumento(posicao) +
                       deUtf8(msg::TIPO_ARGUMENTO_MEIO) + nome() + deUtf8(msg::PADRAO_POR_VALOR_FIM);
            break;
        case BLOCO:
            break;
        case IMAGEM: {
            // getImage(x1, y1, x2, y2, var block). The size is known only
            // when the corners are constants and the variable's words are
            // known here; otherwise the machine checks it.
            const LimiteImagem limite = limiteDaImagem(argumento, true);
            if (limite.operando > 0 &&
                std::all_of(argumentos.begin(), argumentos.begin() + static_cast<std::ptrdiff_t>(i),
                            ehInteiroConstante)) {
                const int64_t palavras = palavrasImagem(argumentos);
                if (limite.palavras < palavras && limite.antes != Protegida::NENHUMA)
                    return deUtf8(msg::TIPO_ARGUMENTO_INICIO) + ordinalArgumento(posicao) +
                           deUtf8(msg::TIPO_ARGUMENTO_MEIO) + nome() + deUtf8(msg::TEM) +
                           std::to_string(limite.palavras) +
                           deUtf8(limite.antes == Protegida::CADEIA ? msg::ANTES_DE_CADEIA : msg::ANTES_DE_ARQUIVO) +
                           deUtf8(msg::MENOR_QUE) + std::to_string(palavras) + deUtf8(msg::DA_IMAGEM);
                if (limite.palavras < palavras)
                    return mensagemPequeno(posicao, nome(), limite.palavras, palavras);
            }
            break;
        }
        default: {
            const RegistroGraph* registro = registroDoTeste(teste);
            if (!ehRegistroDe(argumento.tipo, *registro)) return mensagemRotulo(posicao, nome(), registro->rotulo);
            break;
        }
        }
    }
    return {};
}

const ExpressaoVO* ComandoGraficoCommand::argumentoImagem(const ArgumentosChamada& argumentos) const {
    const std::vector<Teste>& parametros = descricao.parametros;
    const auto imagem = std::find_if(parametros.begin(), parametros.end(),
                                     [](Teste teste) { return teste == IMAGEM || teste == BLOCO; });
    const auto posicao = static_cast<size_t>(imagem - parametros.begin());
    return imagem != parametros.end() && posicao < argumentos.size() ? &argumentos[posicao] : nullptr;
}

bool ComandoGraficoCommand::gravaImagem() const {
    return std::find(descricao.parametros.begin(), descricao.parametros.end(), IMAGEM) != descricao.parametros.end();
}

void ComandoGraficoCommand::geraCodigoArgumentos(ContextoComando* semantico, ArgumentosChamada argumentos,
                                                 int32_t enderecoInicio) {
    const TrechoCodigo trecho = semantico->retirarTrecho(enderecoInicio);
    emitirArgumentos(semantico, trecho, argumentos, enderecoInicio);
    const ExpressaoVO* imagem = argumentoImagem(argumentos);
    if (!imagem) return;
    const LimiteImagem limite = limiteDaImagem(*imagem, gravaImagem());
    if (limite.operando != limiteImagem::FIM_NA_PILHA) return;
    // The variable's address again (a variable, a var parameter or a WITH
    // record: the same address wherever its code runs), then FIELD over its
    // words up to the bound.
    semantico->emitirTrecho(trecho, imagem->inicioCodigo - enderecoInicio, imagem->fimCodigoRaiz - enderecoInicio);
    semantico->getGeradorCodigo()->emitirComOperando(Op::FIELD, static_cast<int32_t>(limite.fimNaRaiz));
}

void ComandoGraficoCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada& argumentos,
                                               ValorEsperado, DentroDeLaco, ExpressaoVO* resultado, int32_t) {
    if (const std::string falha = falhaArgumentos(argumentos); !falha.empty()) semantico->erro(falha);
    GeradorCodigoCompilado* gerador = semantico->getGeradorCodigo();
    const std::vector<Teste>& parametros = descricao.parametros;
    // The text is the last parameter: its value is on top.
    if (!parametros.empty() && parametros.back() == TEXTO && argumentos.back().ehChar())
        gerador->emitir(Op::CASTCHARTOSTR);
    // drawPoly and fillPoly: the operand is the points array's element count,
    // whatever the count argument says; getImage and putImage: how the image
    // variable's words are bounded (limiteDaImagem).
    const auto pontos = std::find(parametros.begin(), parametros.end(), PONTOS);
    if (pontos != parametros.end()) {
        const ExpressaoVO& array = argumentos[static_cast<size_t>(pontos - parametros.begin())];
        gerador->emitirComOperando(descricao.instrucao, comoTipoArray(array.tipo)->getNumeroElementos());
    } else if (const ExpressaoVO* imagem = argumentoImagem(argumentos)) {
        gerador->emitirComOperando(descricao.instrucao, limiteDaImagem(*imagem, gravaImagem()).operando);
    } else {
        gerador->emitir(descricao.instrucao);
    }
    switch (descricao.resultado) {
    case Resultado::CADEIA:
        resultado->tipo = new TipoString;
        break;
    case Resultado::INTEIRO:
        resultado->tipo = new TipoInteger;
        break;
    case Resultado::NENHUM:
        break;
    }
}

}  // namespace tabulix
