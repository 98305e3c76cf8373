// The interpreter: run lifecycle, run-time errors, the memory's slow paths
// and the dispatch loop with the handlers of the control, call, data-movement,
// integer, boolean and comparison instructions and of the console's screen,
// input and output instructions.
//
// The dispatch loop (`laco`) is the machine's hot path: one switch over the
// code words, the handlers written inline or as small members of this file,
// no allocation and no virtual call per instruction. Codes without a handler
// here (150, 151, words outside 0..245 and instructions whose handlers are
// not part of this machine yet) stop the run as an invalid instruction.
#include "vm/Interpretador.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/Conversoes.h"
#include "comum/MolduraErroExecucao.h"
#include "comum/OperandosInstrucoes.h"
#include "comum/PaginasCodigo.h"
#include "graphics/BibliotecaGrafica.h"
#include "vm/BlocosCadeias.h"
#include "vm/MensagensExecucao.h"
#include "vm/RegrasCadeias.h"
#include "comum/RegrasInteiros.h"
#include "vm/TraducaoRapida.h"
#include "vm/console/Console.h"
#include "vm/console/FaixaTabulix.h"
#include "vm/console/FrenteNula.h"
#include "vm/console/InstrucoesConsole.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <new>

namespace tabulix {

namespace {

// The colours of a run from the IDE: light green on black.
constexpr int32_t COR_TEXTO_IDE = 10;
constexpr int32_t COR_FUNDO_IDE = 0;
// The column where the closing banner starts.
constexpr int32_t COLUNA_FAIXA = 2;
// `window` with these four arguments makes the text window the whole screen.
constexpr int32_t JANELA_TELA_INTEIRA = -1;

// The memory of a small program, reserved on its first growth; a larger one
// gets the whole cap (reservaMemoria).
constexpr size_t PALAVRAS_RESERVA_INICIAL = 256 * 1024;

GraficosNulos graficosNulos;
RelogioSistema relogioSistema;
SistemaArquivosDisco sistemaArquivosDisco;

// A character word of a string on the stack or in memory is taken modulo 256.
char caractereDaPalavra(int32_t palavra) { return static_cast<char>(static_cast<uint8_t>(palavra)); }
int32_t palavraDoCaractere(char caractere) { return static_cast<uint8_t>(caractere); }

}  // namespace

Interpretador::Interpretador(std::vector<int32_t> codigo, std::string caminho)
    : memoria(std::move(codigo)),
      caminhoPrograma(std::move(caminho)),
      graficos(&graficosNulos),
      relogio(&relogioSistema),
      sistemaArquivos(&sistemaArquivosDisco),
      frentePropria(std::make_unique<FrenteNula>()),
      consolePropria(std::make_unique<Console>(*frentePropria)) {
    console = consolePropria.get();
    tamanhoCodigo = static_cast<int32_t>(
        std::min<size_t>(memoria.size(), static_cast<size_t>(std::numeric_limits<int32_t>::max())));
    fp = tamanhoCodigo;
    // Until PROGRAM sets it, the stack starts above the main frame's three
    // header words, so nothing pushed before it can overwrite the code.
    sp = soma32(fp, 2);
    inicioPilha = fp;
    escopos.empilha("PROGRAM", fp);
    iniciaPastas();
}

Interpretador::~Interpretador() {
    if (execucao.modoGrafico.load()) fechaGraficos();
}

void Interpretador::defineParametros(std::vector<std::string> novosParametros) {
    parametros = std::move(novosParametros);
}

void Interpretador::defineConsole(Console& novoConsole) { console = &novoConsole; }

void Interpretador::defineGraficos(GraficosMaquina& novosGraficos) { graficos = &novosGraficos; }

void Interpretador::defineRelogio(RelogioMaquina& novoRelogio) { relogio = &novoRelogio; }

void Interpretador::defineSistemaArquivos(SistemaArquivos& sistema) {
    sistemaArquivos = &sistema;
    iniciaPastas();
}

void Interpretador::defineLimiteMemoria(uint32_t mebibytes) { limiteMemoriaMiB = std::max<uint32_t>(mebibytes, 1); }

// ---------------------------------------------------------------------------
// Lifecycle

void Interpretador::inicia() {
    console->descartarEntradaPendente();
    console->limparTeclado();
    if (execucao.consoleIDE.load()) {
        console->textColor(COR_TEXTO_IDE);
        console->textBackGround(COR_FUNDO_IDE);
        console->window(JANELA_TELA_INTEIRA, JANELA_TELA_INTEIRA, JANELA_TELA_INTEIRA, JANELA_TELA_INTEIRA);
        console->clrScr();
    }
    aleatorio.semeia(sementeFixa.value_or(static_cast<uint32_t>(std::time(nullptr))));
    execucao.iniciaExecucao();
    iniciaPastas();
    lfPendente = false;
    vigiasComprimento.clear();
    vigiando = false;
    pc = 0;
    VERIFICA_PILHA(pisoPilha = {pisoPilha.pedido, pisoPilha.pedido, sp, {}};)
}

void Interpretador::finaliza() {
    if (!execucao.erroExecucao.load() && execucao.consoleIDE.load()) {
        const int32_t ultimaLinha = console->linhasTelaConsole();
        console->window(JANELA_TELA_INTEIRA, JANELA_TELA_INTEIRA, JANELA_TELA_INTEIRA, JANELA_TELA_INTEIRA);
        console->textColor(COR_TEXTO_IDE);
        console->textBackGround(COR_FUNDO_IDE);
        console->gotoxy(COLUNA_FAIXA, ultimaLinha);
        console->clrEol();
        console->escreverConsole(faixaTabulix());
    }
    console->limparTeclado();
    if (execucao.modoGrafico.load()) fechaGraficos();
    // Whatever ended the run, nothing written to a file is lost.
    arquivos.fechaTodos();
}

template <typename Corpo>
void Interpretador::capturaFalhas(Corpo&& corpo) {
    try {
        corpo();
    } catch (const ExecaoInterpretador&) {
        // The flags and the message are already set.
    } catch (const std::bad_alloc&) {
        registraFalha(textoMemoriaEsgotada());
    } catch (const std::exception& falha) {
        registraFalha(deUtf8(mensagens::FALHA_INTERNA) + falha.what());
    } catch (...) {
        registraFalha(deUtf8(mensagens::FALHA_INTERNA));
    }
}

void Interpretador::executa() {
    capturaFalhas([this] {
        inicia();
        VERIFICA_PILHA(if (formaExecucao == FormaExecucao::RAPIDA) pisoPilha.ativo = false;)
        if (formaExecucao == FormaExecucao::RAPIDA)
            executaRapido();
        else
            laco<Parada::FIM_DA_EXECUCAO>();
    });
    try {
        finaliza();
    } catch (...) {
        // The run is over; a console that fails while closing it changes nothing.
    }
}

void Interpretador::executaAteProximaLinha() {
    capturaFalhas([this] { laco<Parada::PROXIMA_LINHA>(); });
}

// The fast form stops at the marked lines too: they are translated as
// operations that stop, and every other line runs as in a whole run.
void Interpretador::executaAteLinhaMarcada(std::span<const uint8_t> marcas) {
    if (!execucao.estadoExecucao.load()) return;
    linhasMarcadas = marcas;
    VERIFICA_PILHA(if (formaExecucao == FormaExecucao::RAPIDA) pisoPilha.ativo = false;)
    capturaFalhas([this] {
        if (formaExecucao == FormaExecucao::RAPIDA)
            executaRapido();
        else
            laco<Parada::LINHA_MARCADA>();
    });
    linhasMarcadas = {};
}

void Interpretador::terminaNaReferencia() {
    if (linhasMarcadas.empty())
        laco<Parada::FIM_DA_EXECUCAO>();
    else
        laco<Parada::LINHA_MARCADA>();
}

void Interpretador::executaInstrucao() { laco<Parada::UMA_INSTRUCAO>(); }

bool Interpretador::verificaJanelaGraficaFechada() { return graficos->pedidoInterrupcao(); }

void Interpretador::fechaGraficos() {
    graficos->fechaGraficoSeAberto();
    execucao.modoGrafico.store(false);
}

bool Interpretador::atendePedidosExternos() {
    bool parar = execucao.pedidoInterrupcao.exchange(false);
    if (!parar && execucao.modoGrafico.load(std::memory_order_relaxed)) parar = verificaJanelaGraficaFechada();
    if (!parar) return false;
    execucao.estadoExecucao.store(false);
    if (graficos->programaEncerrado()) {
        if (execucao.modoGrafico.load()) fechaGraficos();
        return true;
    }
    execucao.erroExecucao.store(true);
    execucao.mensagemErroExecucao = deUtf8(mensagens::EXECUCAO_INTERROMPIDA);
    if (execucao.modoGrafico.load()) fechaGraficos();
    return true;
}

// ---------------------------------------------------------------------------
// Run-time errors

std::string Interpretador::molduraErro(std::string_view texto) const {
    return molduraErroExecucao(linhaAtual, texto);
}

void Interpretador::geraErroExecucao(std::string_view texto) {
    // Only an error reads the record of lines: the run itself keeps no line
    // but the last LINHA's.
    if (pc >= 0 && pc < tamanhoCodigo) {
        if (const int32_t linha = linhasCodigo.linhaDe(pc); linha != SEM_LINHA_PROPRIA) linhaAtual = linha;
    }
    execucao.estadoExecucao.store(false);
    execucao.erroExecucao.store(true);
    execucao.mensagemErroExecucao = molduraErro(texto);
    throw ExecaoInterpretador();
}

namespace {

// The words of a call instruction, its code word included.
constexpr int64_t larguraInstrucao(CodigoInstrucao codigo) {
    return 1 + dadosInstrucao(paraPalavra(codigo))->operandos;
}

}  // namespace

void Interpretador::geraEstouroPilha() {
    const std::optional<int32_t> instrucao = palavraDoCodigo(pc);
    const bool emChamada = instrucao == paraPalavra(CodigoInstrucao::CALLFUNC) ||
                           instrucao == paraPalavra(CodigoInstrucao::INS_CALLFUNC_PONTEIRO);
    // The main program's call, or the frame it made (the main frame lies at
    // the code's end), did not fit: no calls nest.
    const int64_t indiceChamador = int64_t{fp} + 1;
    const bool primeiroQuadro =
        emChamada ? fp == tamanhoCodigo
                  : fp != tamanhoCodigo && indiceChamador < static_cast<int64_t>(memoria.size()) &&
                        memoria[static_cast<size_t>(indiceChamador)] == tamanhoCodigo;
    if (!emChamada) {
        if (const std::optional<int32_t> chamada = chamadaDoQuadro()) pc = *chamada;
    }
    geraErroExecucao(deUtf8(primeiroQuadro ? mensagens::ESTOURO_PILHA_QUADRO : mensagens::ESTOURO_PILHA));
}

std::optional<int32_t> Interpretador::palavraDoCodigo(int64_t endereco) const {
    if (endereco < 0 || endereco >= tamanhoCodigo) return std::nullopt;
    return memoria[static_cast<size_t>(endereco)];
}

std::optional<int32_t> Interpretador::chamadaDoQuadro() const {
    // The main frame was made by no call.
    const int64_t indiceRetorno = int64_t{fp} + 2;
    if (fp == tamanhoCodigo || indiceRetorno <= tamanhoCodigo ||
        indiceRetorno >= static_cast<int64_t>(memoria.size()))
        return std::nullopt;
    const int64_t retorno = memoria[static_cast<size_t>(indiceRetorno)];
    // A CALLFUNC names an entry (NOME_FUNCAO) in its last operand, which
    // tells it from a word 21 ending the instruction before a call through a
    // procedural value.
    const int64_t direta = retorno - larguraInstrucao(CodigoInstrucao::CALLFUNC);
    const std::optional<int32_t> entrada = palavraDoCodigo(retorno - 1);
    if (palavraDoCodigo(direta) == paraPalavra(CodigoInstrucao::CALLFUNC) && entrada &&
        palavraDoCodigo(*entrada) == paraPalavra(CodigoInstrucao::NOME_FUNCAO))
        return static_cast<int32_t>(direta);
    const int64_t indireta = retorno - larguraInstrucao(CodigoInstrucao::INS_CALLFUNC_PONTEIRO);
    if (palavraDoCodigo(indireta) == paraPalavra(CodigoInstrucao::INS_CALLFUNC_PONTEIRO))
        return static_cast<int32_t>(indireta);
    return std::nullopt;
}

void Interpretador::registraFalha(std::string_view texto) {
    execucao.estadoExecucao.store(false);
    if (execucao.erroExecucao.load()) return;
    execucao.erroExecucao.store(true);
    execucao.mensagemErroExecucao = molduraErro(texto);
}

std::string Interpretador::textoMemoriaEsgotada() const {
    return deUtf8(mensagens::MEMORIA_ESGOTADA_INICIO) + std::to_string(limiteMemoriaMiB) +
           deUtf8(mensagens::MEMORIA_ESGOTADA_FIM);
}

void Interpretador::geraErroFaixa(int32_t minimo, int32_t maximo) {
    geraErroExecucao(deUtf8(mensagens::VALOR_FORA_FAIXA_INICIO) + inteiroParaTexto(minimo) +
                     std::string(mensagens::VALOR_FORA_FAIXA_MEIO) + inteiroParaTexto(maximo) +
                     std::string(mensagens::VALOR_FORA_FAIXA_FIM));
}

void Interpretador::geraErroPosicaoVetor(int32_t indice) {
    geraErroExecucao(deUtf8(mensagens::POSICAO_FORA_VETOR_INICIO) + inteiroParaTexto(indice) +
                     deUtf8(mensagens::POSICAO_FORA_VETOR_FIM));
}

// INDEX_CADEIA 1 n stands where a string's element is stored into at once
// (an assignment, a for, a predefined procedure) through an index known only
// at run time, the address of the string's characters (the word after its
// length word) under the index; an address passed on to a var parameter
// gets INDEX 1 n, whose index 0 stops. Index 0 is the length word, which
// holds at most n as s[0] does: the element's address is pushed as INDEX 1 n
// would push it (offset -1 from the characters), and the statement runs on
// through the reference step, one instruction at a time, until the stack
// drops below the word that held that address (the store took it: ASSIGN,
// INC, a read).
// The word stored there is then checked. A statement of the kind inside that
// (a call in the value) only adds its word to the list: one loop serves all,
// and no host stack grows with the program's.
void Interpretador::executaComprimentoIndexado(int32_t indice) {
    const int32_t minimo = operando(1);
    const int32_t maximo = operando(2);
    if (indice != subtrai32(minimo, 1)) geraErroPosicaoVetor(indice);
    const int32_t nivel = subtrai32(sp, 1);
    const int32_t caracteres = leMemoriaSemDeslocamento(nivel);
    const int32_t comprimento = caracteres >= 0 ? subtrai32(caracteres, 1) : soma32(caracteres, 1);
    vigiasComprimento.push_back({nivel, comprimento, maximo, pc});
    trocaTopo(-1);
    empilha(soma32(subtrai32(maximo, minimo), 1));
    pc = soma32(pc, 3);
    if (vigiando) return;
    vigiando = true;
    struct FimVigia {
        Interpretador& maquina;
        ~FimVigia() {
            maquina.vigiando = false;
            maquina.vigiasComprimento.clear();
        }
    } fim{*this};
    while (!vigiasComprimento.empty() && execucao.estadoExecucao.load(std::memory_order_relaxed)) {
        laco<Parada::UMA_INSTRUCAO>();
        while (!vigiasComprimento.empty() && sp < vigiasComprimento.back().nivel) {
            const VigiaComprimento vigia = vigiasComprimento.back();
            vigiasComprimento.pop_back();
            const int32_t gravado = leMemoria(vigia.endereco, 0);
            if (gravado < 0 || gravado > vigia.maximo) {
                pc = vigia.pc;
                geraErroFaixa(0, vigia.maximo);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Memory

int64_t Interpretador::limitePalavras() const { return int64_t{limiteMemoriaMiB} * PALAVRAS_POR_MIB; }

// A small program's memory grows as a vector does. Past the first mebibyte
// the memory is reserved for the whole cap at once: the reservation costs
// nothing until its pages are touched, so from then on memory grows page by
// page and is never copied again. Where the host refuses the reservation,
// memory grows by reallocation instead.
void Interpretador::reservaMemoria(size_t palavras) {
    if (palavras <= memoria.capacity()) return;
    const auto limite = static_cast<size_t>(limitePalavras());
    if (palavras <= PALAVRAS_RESERVA_INICIAL) {
        memoria.reserve(std::min(PALAVRAS_RESERVA_INICIAL, limite));
        return;
    }
    try {
        memoria.reserve(limite);
    } catch (const std::bad_alloc&) {
    }
}

// The slow path of every static access: the stack's part of the cap is
// checked here, where the stack grows past the memory held so far, and never
// per instruction.
void Interpretador::zeraPalavras(int32_t base, int32_t primeiro, int32_t ultimo) {
    if (ultimo < primeiro) return;
    // The highest word first: the memory grows once, or the run stops there.
    escreveMemoria(base, ultimo, 0);
    const int64_t inicio = int64_t{base} + primeiro;
    const int64_t fim = int64_t{base} + ultimo;
    if (base > 0 && TABULIX_NA_AREA_DADOS(inicio, fim, tamanhoCodigo, static_cast<int64_t>(memoria.size()))) {
        std::fill(memoria.begin() + inicio, memoria.begin() + fim, 0);
        return;
    }
    for (int32_t i = ultimo - 1; i >= primeiro; --i) escreveMemoria(base, i, 0);
}

int32_t& Interpretador::palavraEstatica(int64_t indice) {
    if (indice < 0) geraErroExecucao(deUtf8(mensagens::ENDERECO_INVALIDO) + std::to_string(indice));
    const int64_t palavras = indice + 1;
    const int64_t limite = limitePalavras();
    if (palavras + memoriaDinamica.palavrasEmUso() + escopos.palavrasOcupadas() + conjuntos.palavrasOcupadas() >
        limite)
        geraErroExecucao(textoMemoriaEsgotada());
    if (int64_t{sp} - inicioPilha >= limite / DIVISOR_PILHA) geraEstouroPilha();
    reservaMemoria(static_cast<size_t>(palavras));
    memoria.resize(static_cast<size_t>(palavras));
    return memoria[static_cast<size_t>(indice)];
}

int32_t& Interpretador::palavraGravavel(int64_t indice) {
    if (indice < tamanhoCodigo) geraErroExecucao(deUtf8(mensagens::ENDERECO_INVALIDO) + std::to_string(indice));
    return palavraEstatica(indice);
}

void Interpretador::verificaQuantidadePalavras(int64_t palavras) {
    if (palavras > limitePalavras()) geraErroExecucao(textoMemoriaEsgotada());
}

bool Interpretador::cabeMemoriaDinamica(int64_t palavras) const {
    palavras = std::max<int64_t>(palavras, 0);
    const auto emUso =
        static_cast<int64_t>(memoria.size()) + memoriaDinamica.palavrasEmUso() + escopos.palavrasOcupadas() +
        conjuntos.palavrasOcupadas();
    return memoriaDinamica.cabe(palavras) && emUso + palavras <= limitePalavras();
}

int32_t Interpretador::alocaMemoriaDinamica(int64_t palavras) {
    if (!cabeMemoriaDinamica(palavras)) geraErroExecucao(textoMemoriaEsgotada());
    return memoriaDinamica.aloca(static_cast<int32_t>(std::max<int64_t>(palavras, 0)));
}

void Interpretador::empilhaReal(double valor) {
    int32_t palavras[2];
    separaReal(valor, palavras);
    empilha(palavras[1]);
    empilha(palavras[0]);
}

double Interpretador::desempilhaReal() {
    const int32_t baixa = desempilha();
    const int32_t alta = desempilha();
    return juntaReal(baixa, alta);
}

void Interpretador::escreveReal(double valor, int32_t enderecoBaixa, int32_t enderecoAlta) {
    int32_t palavras[2];
    separaReal(valor, palavras);
    escreveMemoriaSemDeslocamento(enderecoBaixa, palavras[0]);
    escreveMemoriaSemDeslocamento(enderecoAlta, palavras[1]);
}

void Interpretador::desempilhaString(std::string& destino) {
    const int32_t tamanho = desempilha();
    destino.clear();
    if (tamanho <= 0) return;
    verificaQuantidadePalavras(tamanho);
    VERIFICA_PILHA(verificaPisoPilha(tamanho);)
    // A string wholly inside the static memory is read in place, the first
    // character on top; anything else word by word through the checks.
    const int64_t ultimo = int64_t{sp} - tamanho + 1;
    if (ultimo >= 0 && int64_t{sp} < static_cast<int64_t>(memoria.size())) {
        destino.resize(static_cast<size_t>(tamanho));
        caracteresDaPilha(memoria.data() + sp, reinterpret_cast<uint8_t*>(destino.data()),
                          static_cast<size_t>(tamanho));
        sp = static_cast<int32_t>(ultimo - 1);
        return;
    }
    destino.reserve(static_cast<size_t>(tamanho));
    for (int32_t i = 0; i < tamanho; ++i) destino.push_back(caractereDaPalavra(desempilha()));
}

std::string Interpretador::desempilhaString() {
    std::string texto;
    desempilhaString(texto);
    return texto;
}

void Interpretador::empilhaString(std::string_view texto) {
    // Words already held above the code are written in place; the first
    // push past the memory held goes through the checks that grow it.
    const auto tamanho = static_cast<int64_t>(texto.size());
    const int64_t topoNovo = int64_t{sp} + tamanho + 1;
    if (TABULIX_NA_AREA_DADOS(int64_t{sp} + 1, topoNovo + 1, tamanhoCodigo, static_cast<int64_t>(memoria.size()))) {
        int32_t* destino = memoria.data() + sp + 1;
        caracteresParaPilha(destino, reinterpret_cast<const uint8_t*>(texto.data()), texto.size());
        destino[tamanho] = static_cast<int32_t>(tamanho);
        sp = static_cast<int32_t>(topoNovo);
        return;
    }
    for (size_t i = texto.size(); i > 0; --i) empilha(palavraDoCaractere(texto[i - 1]));
    empilha(static_cast<int32_t>(texto.size()));
}

std::pair<std::string, std::string> Interpretador::desempilhaOperandosString(int32_t tipo) {
    std::pair<std::string, std::string> operandos;
    auto& [esquerdo, direito] = operandos;
    switch (tipo) {
    case operandosCadeia::CARACTERE_E_CADEIA:
        desempilhaString(direito);
        esquerdo.assign(1, caractereDaPalavra(desempilha()));
        break;
    case operandosCadeia::CADEIA_E_CARACTERE:
        direito.assign(1, caractereDaPalavra(desempilha()));
        desempilhaString(esquerdo);
        break;
    case operandosCadeia::DOIS_CARACTERES:
        direito.assign(1, caractereDaPalavra(desempilha()));
        esquerdo.assign(1, caractereDaPalavra(desempilha()));
        break;
    case operandosCadeia::DUAS_CADEIAS:
    default:  // an unknown kind reads two strings
        desempilhaString(direito);
        desempilhaString(esquerdo);
        break;
    }
    return operandos;
}

void Interpretador::leStringMemoria(int32_t endereco, std::string& destino) {
    const int32_t tamanho = leMemoria(endereco, 0);
    destino.clear();
    if (tamanho <= 0) return;
    verificaQuantidadePalavras(tamanho);
    destino.reserve(static_cast<size_t>(tamanho));
    for (int32_t i = 1; i <= tamanho; ++i) destino.push_back(caractereDaPalavra(leMemoria(endereco, i)));
}

std::string Interpretador::leStringMemoria(int32_t endereco) {
    std::string texto;
    leStringMemoria(endereco, texto);
    return texto;
}

ValorConjunto Interpretador::desempilhaConjunto() {
    const int32_t intervalos = desempilha();
    if (intervalos <= 0) return {};
    verificaQuantidadePalavras(2 * int64_t{intervalos});
    ValorConjunto valor(2 * static_cast<size_t>(intervalos));
    for (size_t i = valor.size(); i > 0; i -= 2) {
        valor[i - 1] = desempilha();  // hi
        valor[i - 2] = desempilha();  // lo
    }
    return valor;
}

void Interpretador::empilhaConjunto(const ValorConjunto& intervalos) {
    for (int32_t limite : intervalos) empilha(limite);
    empilha(static_cast<int32_t>(intervalos.size() / 2));
}

ValorConjunto Interpretador::leConjunto(int32_t endereco) {
    const int32_t handle = leMemoria(endereco, 0);
    if (handle == 0) return {};
    return conjuntos.getConjunto(handle);
}

int32_t Interpretador::sobeEncadeamentoEstatico(int32_t niveis) {
    int32_t base = fp;
    for (; niveis > 0; --niveis) base = leMemoriaSemDeslocamento(base);
    return base;
}

// ---------------------------------------------------------------------------
// Handlers too long for the switch

// Enters a subprogram's scope: the name is the N character words after N.
// The name is read from the code once, the first time the instruction runs.
void Interpretador::executaNomeFuncao() {
    const int32_t tamanho = operando(1);
    auto [posicao, novo] = nomesSubprogramas.try_emplace(pc, 0);
    if (novo) {
        textoTemporario.clear();
        for (int32_t i = 0; i < tamanho; ++i) textoTemporario.push_back(caractereDaPalavra(operando(2 + i)));
        posicao->second = escopos.registraNome(textoTemporario);
    }
    escopos.empilha(posicao->second, fp);
    pc = soma32(pc, soma32(tamanho, 2));
}

// A call through a procedural value lying under its m argument words. Only
// top-level subprograms can be procedural values, so the callee's static
// link is always the main program's frame.
void Interpretador::executaCallFuncPonteiro() {
    const int32_t argumentos = operando(1);
    const int32_t posicaoAlvo = subtrai32(sp, argumentos);
    const int32_t alvo = leMemoriaSemDeslocamento(posicaoAlvo);
    if (alvo == 0) geraErroExecucao(deUtf8(mensagens::FUNCAO_NIL));
    for (int32_t i = 0; i < argumentos; ++i) {
        const int32_t destino = soma32(posicaoAlvo, i);
        escreveMemoriaSemDeslocamento(destino, leMemoriaSemDeslocamento(soma32(destino, 1)));
    }
    sp = subtrai32(sp, 1);
    empilha(tamanhoCodigo);
    empilha(fp);
    empilha(soma32(pc, 2));
    fp = subtrai32(sp, 2);
    VERIFICA_PILHA(entraQuadroPiso();)
    pc = alvo;
}

// Returns from a function, pushing its result from the first local.
void Interpretador::executaEndFunc() {
    const int32_t argumentos = operando(1);
    const int32_t palavrasResultado = operando(2);
    // The third operand tells the result's form: a string, a set (its
    // handle lies in the result cell and the caller gets the intervals, so
    // the value stays independent of the function's variable), else words.
    const int32_t forma = operando(3);
    const int32_t base = fp;
    const int32_t retorno = leMemoria(base, 2);
    const int32_t baseChamador = leMemoria(base, 1);
    const int32_t resultado = soma32(base, 3);
    if (forma == formaResultado::CONJUNTO) {
        const ValorConjunto valor = leConjunto(resultado);
        sp = subtrai32(base, soma32(argumentos, 1));
        empilhaConjunto(valor);
    } else if (forma == formaResultado::STRING) {
        // Read first: the pushes below overwrite the frame the string lies in.
        leStringMemoria(resultado, textoTemporario);
        sp = subtrai32(base, soma32(argumentos, 1));
        empilhaString(textoTemporario);
    } else {
        // The result moves down, so copying from its first word is safe.
        sp = subtrai32(base, soma32(argumentos, 1));
        for (int32_t i = 0; i < palavrasResultado; ++i) empilha(leMemoria(resultado, i));
    }
    pc = retorno;
    fp = baseChamador;
    escopos.desempilha();
    VERIFICA_PILHA(saiQuadroPiso();)
}

// Combines the (index, count) pairs left by INDEX, the last dimension on
// top, into the element's address: row-major, 32-bit wrapping arithmetic.
void Interpretador::executaCalcPosVet() {
    const int32_t dimensoes = std::max(operando(1), 0);
    const int32_t tamanhoElemento = operando(2);
    int32_t linear = 0;
    if (dimensoes > 0) {
        linear = leMemoriaSemDeslocamento(subtrai32(sp, 1));
        int32_t multiplicador = leMemoriaSemDeslocamento(sp);
        for (int32_t j = dimensoes - 1; j >= 1; --j) {
            const int32_t acima = subtrai32(sp, multiplica32(2, dimensoes - j));
            const int32_t indice = leMemoriaSemDeslocamento(subtrai32(acima, 1));
            const int32_t quantidade = leMemoriaSemDeslocamento(acima);
            linear = soma32(linear, multiplica32(indice, multiplicador));
            multiplicador = multiplica32(multiplicador, quantidade);
        }
    }
    sp = subtrai32(sp, multiplica32(2, dimensoes));
    const int32_t base = topo();
    // An array reached through a nil pointer: no variable lives at address 0.
    if (base == 0) geraErroExecucao(deUtf8(mensagens::PONTEIRO_NIL));
    const int32_t deslocamento = multiplica32(linear, tamanhoElemento);
    trocaTopo(base >= 0 ? soma32(base, deslocamento) : subtrai32(base, deslocamento));
    pc = soma32(pc, 3);
}

// Lays a string from the stack out as a string variable of `capacidade`
// words on the stack (a string parameter passed by value). A string longer
// than the variable holds keeps its first capacidade - 1 characters, so the
// parameter never reads past its own words.
void Interpretador::executaFixParStr() {
    const int32_t capacidade = operando(1);
    desempilhaString(textoTemporario);
    const int32_t base = sp;
    if (capacidade >= 1) {
        const auto tamanho = static_cast<int32_t>(
            std::min<size_t>(textoTemporario.size(), static_cast<size_t>(capacidade - 1)));
        escreveMemoria(base, 1, tamanho);
        for (int32_t i = 0; i < tamanho; ++i) {
            escreveMemoria(base, 2 + i, palavraDoCaractere(textoTemporario[static_cast<size_t>(i)]));
        }
    }
    sp = soma32(base, capacidade);
    pc = soma32(pc, 2);
}

// |v| of an integer (k = 1; the smallest integer stays itself), or of the
// real on top for any other k.
void Interpretador::executaAbs() {
    if (operando(1) == argumentoNumerico::INTEIRO) {
        const int32_t valor = topo();
        if (valor < 0) trocaTopo(subtrai32(0, valor));
    } else {
        const int32_t abaixo = subtrai32(sp, 1);
        const double valor = juntaReal(topo(), leMemoriaSemDeslocamento(abaixo));
        // |-0.0| is 0.0; not a number stays as it is.
        if (valor < 0.0 || (valor == 0.0 && std::signbit(valor))) {
            int32_t palavras[2];
            separaReal(-valor, palavras);
            trocaTopo(palavras[0]);
            escreveMemoriaSemDeslocamento(abaixo, palavras[1]);
        }
    }
    pc = soma32(pc, 2);
}

void Interpretador::executaParamStr() {
    // 0 is the program's path, 1 to the count a parameter, anything else ''.
    // They come from the outside world in UTF-8 and become program text
    // (850), cut to the longest string.
    const int32_t n = desempilha();
    const auto quantidade = static_cast<int64_t>(parametros.size());
    if (n == 0)
        empilhaString(cortaCadeia(utf8Para850(caminhoPrograma)));
    else if (n >= 1 && n <= quantidade)
        empilhaString(cortaCadeia(utf8Para850(parametros[static_cast<size_t>(n - 1)])));
    else
        empilhaString({});
    pc = soma32(pc, 1);
}

void Interpretador::guardaQuatroValores(int32_t primeiro, int32_t segundo, int32_t terceiro, int32_t quarto) {
    escreveMemoria(desempilha(), 0, quarto);
    escreveMemoria(desempilha(), 0, terceiro);
    escreveMemoria(desempilha(), 0, segundo);
    escreveMemoria(desempilha(), 0, primeiro);
    pc = soma32(pc, 1);
}

// ---------------------------------------------------------------------------
// Console instructions


// READ kind: one value into the address on top. A real is stored as a
// variable holds it: the high half at the address, the low half after it.
void Interpretador::executaRead() {
    const LeituraValor lido = lerValorConsole(consoleTexto(), operando(1));
    switch (lido.situacao) {
    case SituacaoLeitura::INTERROMPIDA: return;
    case SituacaoLeitura::FIM_ENTRADA: geraErroExecucao(deUtf8(mensagens::FIM_ENTRADA));
    case SituacaoLeitura::ERRO: geraErroExecucao(lido.mensagem);
    case SituacaoLeitura::SEM_EFEITO: break;
    case SituacaoLeitura::LIDA: {
        const int32_t endereco = desempilha();
        if (operando(1) != tipoLeitura::REAL) {
            escreveMemoria(endereco, 0, lido.inteiro);
            break;
        }
        int32_t palavras[2];
        separaReal(lido.real, palavras);
        escreveMemoria(endereco, 0, palavras[1]);
        escreveMemoria(endereco, 1, palavras[0]);
        break;
    }
    }
    pc = soma32(pc, 2);
}

// READSTR maxLen lineEnd: a line into the string variable whose address is on top.
void Interpretador::executaReadStr() {
    const LeituraLinha lida = lerLinhaConsole(
        consoleTexto(), operando(1),
        operando(2) == fimLinhaLeitura::TERMINAR ? fimLinhaLeitura::TERMINAR : fimLinhaLeitura::MANTER);
    if (lida.situacao == SituacaoLeitura::INTERROMPIDA) return;
    if (lida.situacao == SituacaoLeitura::FIM_ENTRADA) geraErroExecucao(deUtf8(mensagens::FIM_ENTRADA));
    const int32_t endereco = desempilha();
    const auto tamanho = static_cast<int32_t>(lida.texto.size());
    escreveMemoria(endereco, 0, tamanho);
    for (int32_t i = 0; i < tamanho; ++i)
        escreveMemoria(endereco, 1 + i, palavraDoCaractere(lida.texto[static_cast<size_t>(i)]));
    pc = soma32(pc, 3);
}

// READKEY uso: one key code, pushed (0..255) when the value is wanted.
void Interpretador::executaReadKey() {
    const int32_t operandoUso = operando(1);
    const usoTecla::Valor uso = operandoUso == usoTecla::EMPILHAR   ? usoTecla::EMPILHAR
                                : operandoUso == usoTecla::DESCARTAR ? usoTecla::DESCARTAR
                                                                     : usoTecla::DESCARTAR_TECLA;
    const std::optional<uint8_t> codigo = execucao.modoGrafico.load(std::memory_order_relaxed)
                                              ? static_cast<uint8_t>(leTeclaGrafica())
                                              : lerTeclaConsole(consoleTexto(), teclaPendente, uso);
    if (!codigo) {
        // Not interrupted: a key whose value is used found the input ended again.
        if (consoleTexto().entradaTerminou()) geraErroExecucao(deUtf8(mensagens::FIM_ENTRADA));
        return;
    }
    if (uso == usoTecla::EMPILHAR) empilha(*codigo);
    pc = soma32(pc, 2);
}

// WRITE kind: the value on top, as its kind writes it; kinds without a
// value (the line end) or unknown pop nothing.
void Interpretador::executaWrite() {
    Console& saida = consoleTexto();
    const int32_t tipo = operando(1);
    switch (tipo) {
    case tipoEscrita::INTEIRO:
    case tipoEscrita::CARACTERE:
    case tipoEscrita::BOOLEANO:
    case tipoEscrita::PONTEIRO: escreverPalavraConsole(saida, tipo, desempilha()); break;
    case tipoEscrita::REAL: escreverRealConsole(saida, desempilhaReal()); break;
    case tipoEscrita::FIM_LINHA: escreverFimLinhaConsole(saida); break;
    case tipoEscrita::STRING:
        desempilhaString(textoTemporario);
        escreverStringConsole(saida, textoTemporario);
        break;
    case tipoEscrita::CONJUNTO: escreverConjuntoConsole(saida, desempilhaConjunto()); break;
    default: break;
    }
    pc = soma32(pc, 2);
}

// WRITEFORMAT kind: the width on top, the value under it. Kinds that have no
// field (sets among them) pop only the width.
void Interpretador::executaWriteFormat() {
    Console& saida = consoleTexto();
    const int32_t tipo = operando(1);
    const int32_t largura = desempilha();
    switch (tipo) {
    case tipoEscrita::INTEIRO:
    case tipoEscrita::CARACTERE:
    case tipoEscrita::BOOLEANO:
    case tipoEscrita::PONTEIRO: escreverPalavraFormatadaConsole(saida, tipo, desempilha(), largura); break;
    case tipoEscrita::REAL: escreverRealFormatadoConsole(saida, desempilhaReal(), largura); break;
    case tipoEscrita::STRING:
        desempilhaString(textoTemporario);
        escreverStringFormatadaConsole(saida, textoTemporario, largura);
        break;
    default: break;
    }
    pc = soma32(pc, 2);
}

// WRITEFORMATREAL: the decimals on top, the width under them, then the real.
void Interpretador::executaWriteFormatReal() {
    const int32_t casas = desempilha();
    const int32_t largura = desempilha();
    const double valor = desempilhaReal();
    escreverRealComCasasConsole(consoleTexto(), valor, largura, casas);
    pc = soma32(pc, 1);
}

#if TABULIX_VERIFICA_PILHA
void Interpretador::verificaPisoPilha(int64_t palavras) {
    if (!pisoPilha.ativo || int64_t{sp} - palavras >= pisoPilha.piso) return;
    const DadosInstrucao* dados = dadosInstrucao(leMemoriaSemDeslocamento(pc));
    // Reported once: the run ends here.
    pisoPilha.ativo = false;
    geraErroExecucao(deUtf8(std::string(mensagens::FALHA_INTERNA) + (dados ? dados->mnemonico : "?") +
                            " lê abaixo das palavras que o código empilhou"));
}

void Interpretador::verificaPisoInstrucao(int32_t codigo) {
    if (!pisoPilha.ativo) return;
    const DadosInstrucao* dados = dadosInstrucao(codigo);
    std::optional<int64_t> retiradas;
    if (dados) retiradas = dados->retira.palavras(dados->operandos > 0 ? operando(1) : 0);
    verificaPisoPilha(retiradas.value_or(0));
}
#endif

// ---------------------------------------------------------------------------
// The dispatch loop

template <Interpretador::Parada P>
void Interpretador::laco() {
    using enum CodigoInstrucao;

    // Two-operand integer instructions: a b -> r.
    auto binaria = [this](auto operacao) {
        const int32_t direito = desempilha();
        trocaTopo(operacao(topo(), direito));
        pc = soma32(pc, 1);
    };
    // One-operand instructions on the top word.
    auto unaria = [this](auto operacao) {
        trocaTopo(operacao(topo()));
        pc = soma32(pc, 1);
    };
    auto divisor = [this] {
        const int32_t valor = desempilha();
        if (valor == 0) geraErroExecucao(deUtf8(mensagens::DIVISAO_POR_ZERO));
        return valor;
    };

    while (execucao.estadoExecucao.load(std::memory_order_relaxed)) {
        if (execucao.pedidoInterrupcao.load(std::memory_order_relaxed) ||
            execucao.modoGrafico.load(std::memory_order_relaxed)) [[unlikely]] {
            if (atendePedidosExternos()) return;
        }
        const int32_t codigo = leMemoriaSemDeslocamento(pc);
        VERIFICA_PILHA(verificaPisoInstrucao(codigo);)
        switch (static_cast<CodigoInstrucao>(codigo)) {
        // Control and calls.
        case PROGRAM: {
            const int32_t globais = operando(1);
            const int32_t inicio = operando(3);
            inicioPilha = int64_t{fp} + globais + 4;
            zeraPalavras(fp, 3, soma32(globais, 3));
            sp = soma32(fp, soma32(globais, 3));
            VERIFICA_PILHA(pisoPilha.piso = sp;)
            pc = inicio;
            break;
        }
        case FUNCTION: {
            const int32_t locais = operando(1);
            zeraPalavras(sp, 1, locais);
            sp = soma32(sp, locais);
            VERIFICA_PILHA(pisoPilha.piso = sp;)
            pc = soma32(pc, 3);
            break;
        }
        case CALLFUNC: {
            const int32_t alvo = operando(2);
            empilha(sobeEncadeamentoEstatico(operando(1)));
            empilha(fp);
            empilha(soma32(pc, 3));
            fp = subtrai32(sp, 2);
            VERIFICA_PILHA(entraQuadroPiso();)
            pc = alvo;
            break;
        }
        case INS_CALLFUNC_PONTEIRO: executaCallFuncPonteiro(); break;
        case NOME_FUNCAO: executaNomeFuncao(); break;
        case ENDPROC: {
            const int32_t base = fp;
            const int32_t retorno = leMemoria(base, 2);
            const int32_t baseChamador = leMemoria(base, 1);
            sp = subtrai32(base, soma32(operando(1), 1));
            pc = retorno;
            fp = baseChamador;
            escopos.desempilha();
            VERIFICA_PILHA(saiQuadroPiso();)
            break;
        }
        case ENDFUNC: executaEndFunc(); break;
        case ENDPROG:
            execucao.estadoExecucao.store(false);
            console->descartarEntradaPendente();
            pc = soma32(pc, 1);
            break;
        case HALT: execucao.estadoExecucao.store(false); break;
        case GOTO: pc = operando(1); break;
        case DO: pc = desempilha() == 1 ? soma32(pc, 2) : operando(1); break;
        case LINHA:
            linhaAtual = operando(1);
            pc = soma32(pc, 2);
            if (paraDepoisDaLinha<P>(subtrai32(pc, 2))) return;
            break;

        // Addressing and data movement.
        case VAR: {
            const int32_t deslocamento = operando(2);
            empilha(soma32(sobeEncadeamentoEstatico(operando(1)), deslocamento));
            pc = soma32(pc, 3);
            break;
        }
        case VARPARAM: {
            const int32_t deslocamento = operando(2);
            empilha(leMemoria(sobeEncadeamentoEstatico(operando(1)), deslocamento));
            pc = soma32(pc, 3);
            break;
        }
        case VAR_RET_FUNCAO:
            empilha(soma32(subtrai32(sp, operando(1)), 1));
            pc = soma32(pc, 2);
            break;
        case VAL: {
            const int32_t palavras = operando(1);
            const int32_t endereco = desempilha();
            for (int32_t i = 0; i < palavras; ++i) empilha(leMemoria(endereco, i));
            pc = soma32(pc, 2);
            break;
        }
        case VALSTR: {
            const int32_t endereco = desempilha();
            const int32_t tamanho = leMemoria(endereco, 0);
            if (tamanho > 0) verificaQuantidadePalavras(tamanho);
            for (int32_t i = tamanho; i >= 1; --i) empilha(leMemoria(endereco, i) & 0xff);
            empilha(tamanho);
            pc = soma32(pc, 1);
            break;
        }
        case ASSIGN: {
            const int32_t palavras = operando(1);
            const int32_t primeiro = soma32(subtrai32(sp, palavras), 1);
            const int32_t endereco = leMemoriaSemDeslocamento(subtrai32(primeiro, 1));
            for (int32_t i = 0; i < palavras; ++i) {
                escreveMemoria(endereco, i, leMemoriaSemDeslocamento(soma32(primeiro, i)));
            }
            sp = subtrai32(primeiro, 2);
            pc = soma32(pc, 2);
            break;
        }
        case CONST:
            empilha(operando(1));
            pc = soma32(pc, 2);
            break;
        case CLONE: {
            const int32_t copias = operando(1);
            const int32_t valor = topo();
            for (int32_t i = 0; i < copias; ++i) empilha(valor);
            pc = soma32(pc, 2);
            break;
        }
        case FIELD: {
            const int32_t deslocamento = operando(1);
            const int32_t base = topo();
            // A field of a record reached through nil would land on the
            // first heap blocks.
            if (base == 0) geraErroExecucao(deUtf8(mensagens::PONTEIRO_NIL));
            trocaTopo(base >= 1 ? soma32(base, deslocamento) : subtrai32(base, deslocamento));
            pc = soma32(pc, 2);
            break;
        }
        case INDEX:
        case INDEX_CADEIA: {
            const int32_t minimo = operando(1);
            const int32_t maximo = operando(2);
            const int32_t indice = topo();
            if (indice < minimo || indice > maximo) [[unlikely]] {
                if (static_cast<CodigoInstrucao>(codigo) == INDEX) geraErroPosicaoVetor(indice);
                executaComprimentoIndexado(indice);
                break;
            }
            trocaTopo(subtrai32(indice, minimo));
            empilha(soma32(subtrai32(maximo, minimo), 1));
            pc = soma32(pc, 3);
            break;
        }
        case CALCPOSVET: executaCalcPosVet(); break;
        case LIMPAPILHA:
            sp = subtrai32(sp, operando(1));
            pc = soma32(pc, 2);
            break;
        case LIBERAPOSICAOVETOR:
            sp = subtrai32(sp, 1);
            pc = soma32(pc, 1);
            break;
        case GERAESPACONOVETOR:
            sp = soma32(sp, operando(1));
            pc = soma32(pc, 2);
            break;
        case INCREMENTA_PILHA: unaria([](int32_t v) { return soma32(v, 1); }); break;
        case FIXPARSTR: executaFixParStr(); break;

        // Integers and booleans.
        case ADD: binaria(soma32); break;
        case SUBTRACT: binaria(subtrai32); break;
        case MULTIPLY: binaria(multiplica32); break;
        case DIV: {
            const int32_t direito = divisor();
            trocaTopo(quociente32(topo(), direito));
            pc = soma32(pc, 1);
            break;
        }
        case MOD: {
            const int32_t direito = divisor();
            trocaTopo(resto32(topo(), direito));
            pc = soma32(pc, 1);
            break;
        }
        case AND: binaria([](int32_t a, int32_t b) { return a & b; }); break;
        case OR: binaria([](int32_t a, int32_t b) { return a | b; }); break;
        case XOR: binaria([](int32_t a, int32_t b) { return a ^ b; }); break;
        case SHL: binaria(deslocaEsquerda32); break;
        case SHR: binaria(deslocaDireita32); break;
        case EQUAL: binaria([](int32_t a, int32_t b) -> int32_t { return a == b; }); break;
        case LESS: binaria([](int32_t a, int32_t b) -> int32_t { return a < b; }); break;
        case LESSEQUAL: binaria([](int32_t a, int32_t b) -> int32_t { return a <= b; }); break;
        case BIG: binaria([](int32_t a, int32_t b) -> int32_t { return a > b; }); break;
        case BIGEQUAL: binaria([](int32_t a, int32_t b) -> int32_t { return a >= b; }); break;
        case MINUS: unaria([](int32_t v) { return subtrai32(0, v); }); break;
        case NOT: unaria([](int32_t v) -> int32_t { return v == 0; }); break;
        case NOT_INT: unaria([](int32_t v) { return ~v; }); break;
        case PRED: unaria([](int32_t v) { return subtrai32(v, 1); }); break;
        case SUCC: unaria([](int32_t v) { return soma32(v, 1); }); break;
        case ODD: unaria([](int32_t v) { return v & 1; }); break;
        case INTTOBYTE: unaria(paraByte); break;
        case INTTOSHORTINT: unaria(paraShortInt); break;
        case INTTOWORD: unaria(paraWord); break;
        case RANDOM: {
            // random(0) is 0; the remainder takes the sign of the generated
            // number, so the result lies in 0 .. |v| - 1.
            const int32_t sorteado = aleatorio.proximo();
            unaria([sorteado](int32_t v) { return v == 0 ? 0 : sorteado % v; });
            break;
        }
        case ABS: executaAbs(); break;

        // The program's environment.
        case PARAMCOUNT:
            empilha(static_cast<int32_t>(std::min<size_t>(parametros.size(), std::numeric_limits<int32_t>::max())));
            pc = soma32(pc, 1);
            break;
        case PARAMSTR: executaParamStr(); break;

        // Files and folders (InterpretadorArquivos.cpp).
        case RESETARQ: executaAbreArquivo(codigo); break;
        case REWRITEARQ: executaAbreArquivo(codigo); break;
        case APPENDARQ: executaAbreArquivo(codigo); break;
        case CLOSEARQ: executaCloseArq(); break;
        case ERASE: executaErase(); break;
        case RENAME: executaRename(); break;
        case SEEK: executaPosicaoArquivo(codigo); break;
        case FILEPOS: executaPosicaoArquivo(codigo); break;
        case FILESIZE: executaPosicaoArquivo(codigo); break;
        case FEOF: executaFimArquivo(codigo); break;
        case FEOLN: executaFimArquivo(codigo); break;
        case IORESULT: empilha(codigoIoResult(erroArquivo)); pc = soma32(pc, 1); break;
        case CHDIR: executaPasta(codigo); break;
        case MKDIR: executaPasta(codigo); break;
        case RMDIR: executaPasta(codigo); break;
        case GETDIR: executaGetDir(); break;
        case READARQ: executaReadArq(); break;
        case READARQSTR: executaReadArqStr(); break;
        case READARQB: executaReadArqB(); break;
        case READARQB_STR: executaReadArqBStr(); break;
        case WRITEARQ: executaWriteArq(codigo); break;
        case WRITEARQSTR: executaWriteArqStr(codigo); break;
        case WRITEFORMATARQ: executaWriteArq(codigo); break;
        case WRITEFORMATREALARQ: executaWriteFormatRealArq(); break;
        case WRITEFORMATSTRARQ: executaWriteArqStr(codigo); break;
        case WRITEARQB: executaWriteArqB(); break;
        case WRITEARQB_STR: executaWriteArqBStr(); break;
        case GETDATE: {
            const DataHoraLocal agora = relogio->agora();
            guardaQuatroValores(agora.ano, agora.mes, agora.dia, agora.diaSemana);
            break;
        }
        case GETTIME: {
            // Hundredths are always 0.
            const DataHoraLocal agora = relogio->agora();
            guardaQuatroValores(agora.hora, agora.minuto, agora.segundo, 0);
            break;
        }
        case CURSOR_OFF:
            console->ocultarCursor(operando(1) != estadoCursor::MOSTRAR);
            pc = soma32(pc, 2);
            break;
        case KEYPRESSED:
            empilha(teclaPressionada() ? 1 : 0);
            pc = soma32(pc, 1);
            break;
        case INC:
        case DEC: {
            const int32_t quantia = operando(1) != 0 ? desempilha() : 1;
            const int32_t endereco = desempilha();
            const int32_t valor = leMemoria(endereco, 0);
            escreveMemoria(endereco, 0,
                           static_cast<CodigoInstrucao>(codigo) == INC ? soma32(valor, quantia)
                                                                      : subtrai32(valor, quantia));
            pc = soma32(pc, 2);
            break;
        }
        case BETWEEN: {
            const int32_t maximo = desempilha();
            const int32_t minimo = desempilha();
            unaria([minimo, maximo](int32_t v) -> int32_t { return v < minimo || v > maximo; });
            break;
        }
        case BETWEENENUM: {
            const int32_t valor = topo();
            const int32_t minimo = operando(1);
            const int32_t maximo = operando(2);
            if (valor < minimo || valor > maximo) geraErroFaixa(minimo, maximo);
            pc = soma32(pc, 3);
            break;
        }
        case INS_BETWEEN_INTERVALO: {
            const int32_t valor = leMemoria(topo(), 0);
            const int32_t minimo = operando(1);
            const int32_t maximo = operando(2);
            if (valor < minimo || valor > maximo) geraErroFaixa(minimo, maximo);
            sp = subtrai32(sp, 1);
            pc = soma32(pc, 3);
            break;
        }

        // The console's screen.
        case CLRSCR: consoleTexto().clrScr(); pc = soma32(pc, 1); break;
        case CLREOL: consoleTexto().clrEol(); pc = soma32(pc, 1); break;
        case INSLINE: consoleTexto().insLine(); pc = soma32(pc, 1); break;
        case DELLINE: consoleTexto().delLine(); pc = soma32(pc, 1); break;
        case HIGHVIDEO: consoleTexto().highVideo(); pc = soma32(pc, 1); break;
        case LOWVIDEO: consoleTexto().lowVideo(); pc = soma32(pc, 1); break;
        case NORMVIDEO: consoleTexto().normVideo(); pc = soma32(pc, 1); break;
        case TEXTCOLOR: consoleTexto().textColor(desempilha()); pc = soma32(pc, 1); break;
        case TEXTBACKGROUND: consoleTexto().textBackGround(desempilha()); pc = soma32(pc, 1); break;
        case WHEREX: empilha(consoleTexto().whereX()); pc = soma32(pc, 1); break;
        case WHEREY: empilha(consoleTexto().whereY()); pc = soma32(pc, 1); break;
        case GOTOXY: {
            const int32_t y = desempilha();
            const int32_t x = desempilha();
            consoleTexto().gotoxy(x, y);
            pc = soma32(pc, 1);
            break;
        }
        case WINDOW: {
            const int32_t y2 = desempilha();
            const int32_t x2 = desempilha();
            const int32_t y1 = desempilha();
            const int32_t x1 = desempilha();
            consoleTexto().window(x1, y1, x2, y2);
            pc = soma32(pc, 1);
            break;
        }
        // A wait cut short by an interruption ends the run at the next instruction.
        case DELAY: consoleTexto().esperar(desempilha()); pc = soma32(pc, 1); break;

        // The console's input and output.
        case READ: executaRead(); break;
        case READSTR: executaReadStr(); break;
        case EOFREAD: consoleTexto().descartarEntradaPendente(); pc = soma32(pc, 1); break;
        case READKEY: executaReadKey(); break;
        case WRITE: executaWrite(); break;
        case WRITEFORMAT: executaWriteFormat(); break;
        case WRITEFORMATREAL: executaWriteFormatReal(); break;

        // Reals (InterpretadorReais.cpp).
        case ADDREAL: executaAritmeticaReal(codigo); break;
        case SUBTRACTREAL: executaAritmeticaReal(codigo); break;
        case MULTIPLYREAL: executaAritmeticaReal(codigo); break;
        case DIVREAL: executaAritmeticaReal(codigo); break;
        case EQUALREAL: executaComparacaoReal(codigo); break;
        case LESSREAL: executaComparacaoReal(codigo); break;
        case LESSEQUALREAL: executaComparacaoReal(codigo); break;
        case BIGREAL: executaComparacaoReal(codigo); break;
        case BIGEQUALREAL: executaComparacaoReal(codigo); break;
        case MINUSREAL: executaMinusReal(); break;
        case REALCONST: executaRealConst(); break;
        case CASTINTTOREAL: executaCastIntToReal(); break;
        case ARCTAN: executaFuncaoReal(codigo); break;
        case COS: executaFuncaoReal(codigo); break;
        case EXP: executaFuncaoReal(codigo); break;
        case SIN: executaFuncaoReal(codigo); break;
        case LN: executaFuncaoReal(codigo); break;
        case SQRT: executaFuncaoReal(codigo); break;
        case SQR: executaFuncaoReal(codigo); break;
        case FRAC: executaFuncaoReal(codigo); break;
        case INT: executaRealParaInteiro(codigo); break;
        case ROUND: executaRealParaInteiro(codigo); break;
        case TRUNC: executaRealParaInteiro(codigo); break;

        // Strings (InterpretadorCadeias.cpp).
        case STRING: executaString(); break;
        case CASTCHARTOSTR: empilha(1); pc = soma32(pc, 1); break;
        case ADDSTR: executaAddStr(); break;
        case ASSIGNSTR: executaAssignStr(); break;
        case LENGTH: executaLength(); break;
        case EQUALSTR: executaComparacaoString(codigo); break;
        case LESSSTR: executaComparacaoString(codigo); break;
        case LESSEQUALSTR: executaComparacaoString(codigo); break;
        case BIGSTR: executaComparacaoString(codigo); break;
        case BIGEQUALSTR: executaComparacaoString(codigo); break;
        case POS: executaPos(); break;
        case COPY: executaCopy(); break;
        case DELETE: executaDelete(); break;
        case INSERT: executaInsert(); break;
        case UPCASE: executaUpcase(); break;
        case STR: executaStr(); break;
        case STRTOINT: executaStrToInt(); break;

        // Sets (InterpretadorConjuntos.cpp).
        case VAL_SET: executaValSet(); break;
        case ASSIGN_SET: executaAssignSet(); break;
        case UNIAO_SET: executaAlgebraConjuntos(codigo); break;
        case INTERSECCAO_SET: executaAlgebraConjuntos(codigo); break;
        case DIFERENCA_SET: executaAlgebraConjuntos(codigo); break;
        case EQUAL_SET: executaComparacaoConjuntos(codigo); break;
        case CONTEM_SET: executaComparacaoConjuntos(codigo); break;
        case CONTIDO_SET: executaComparacaoConjuntos(codigo); break;
        case IN: executaIn(); break;
        case BETWEEN_SET: executaBetweenSet(); break;

        // Dynamic memory and pointers (InterpretadorMemoriaDinamica.cpp).
        case NOVO_PONTEIRO: empilha(alocaMemoriaDinamica(operando(1))); pc = soma32(pc, 2); break;
        case GETMEM: executaGetMem(); break;
        case DELETA_PONTEIRO: memoriaDinamica.libera(desempilha()); pc = soma32(pc, 1); break;
        case FREEMEM: executaFreeMem(); break;
        case INC_PONTEIRO: executaPassoPonteiro(codigo); break;
        case DEC_PONTEIRO: executaPassoPonteiro(codigo); break;

        default:
            // Graphics (InterpretadorGraficos.cpp).
            if (ehInstrucaoGrafica(codigo)) {
                executaGrafico(codigo);
                break;
            }
            geraErroExecucao(deUtf8(mensagens::INSTRUCAO_INVALIDA) + inteiroParaTexto(codigo));
        }
        if constexpr (P == Parada::UMA_INSTRUCAO) return;
    }
}

// The fast form (ExecucaoRapida.cpp) runs single reference steps and finishes
// runs on the reference loop.
template void Interpretador::laco<Interpretador::Parada::UMA_INSTRUCAO>();
template void Interpretador::laco<Interpretador::Parada::FIM_DA_EXECUCAO>();

}  // namespace tabulix
