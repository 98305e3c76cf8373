// The virtual machine: runs the code words that the compiler produced.
//
// One growable array of 32-bit words (`memoria`) holds the code from address
// 0, then the frames and the evaluation stack; negative addresses reach the
// heap (`memoriaDinamica`), where the words of one value run toward more
// negative addresses. Registers: `pc` (the instruction being executed), `sp`
// (the top word of the stack: a push first increments it) and `fp` (the base
// of the current frame). A frame holds, at fp, the static link, at fp + 1 the
// caller's fp, at fp + 2 the return address, and from fp + 3 the function
// result and the locals; the arguments lie just below fp.
//
// Every value is made of words. On the stack: a real is its low half on top
// of its high half; a string of length N is its characters from the last to
// the first, then N on top; a set is lo, hi of each interval, first interval
// deepest, then the count of intervals on top. In a variable at address a: a
// real is the high half at a and the low half at a + 1; a string is N at a,
// then its characters from the first; a set is a handle into `conjuntos`
// (0: the empty set).
//
// Memory is bounds-checked and capped (a setting, `LIMITE_MEMORIA_PADRAO_MIB`
// by default): a run that would pass the cap stops with a run-time error. The
// stack (the words above the globals) has its own part of the cap
// (`DIVISOR_PILHA`), so that a recursion without end stops early with its own
// message. Once past its first mebibyte, the memory is reserved for the
// whole cap at once: it then grows page by page as it is touched and is
// never copied to grow. No instruction crashes the process: integer
// arithmetic wraps at 32 bits.
//
// A run normally executes the fast form (TraducaoRapida.h, ExecucaoRapida.cpp),
// derived from the code words when it starts; every instruction the fast
// form does not cover, and everything that fails a check there, runs through
// the reference step of the dispatch loop (`laco`), which alone raises
// errors and grows memory. Single steps always use the reference step, and so
// does a step to the next line; a slice that runs to the marked lines (the
// breakpoints of step-by-step execution) runs a fast form in which exactly
// those lines stop.
//
// A run-time error sets the run-state flags and message (EstadoExecucao.h)
// and throws `ExecaoInterpretador`, which the run loops catch; callers read
// `getErro`, `getMensagemErro`, `getLinhaAtual` and `getPc` afterwards. The
// line of an error is that of the failing instruction in the compiler's
// record of lines (`defineLinhasCodigo`), read only then; a run without the
// record names the line of the last LINHA executed. The stack's overflow
// fails at the call that could not be made (`geraEstouroPilha`), not at the
// word of the called body that first passed the cap.
#pragma once

#include "comum/ConjuntoInstrucoes.h"
#include "comum/Limites.h"
#include "comum/LinhasCodigo.h"
#include "comum/ListaConjuntos.h"
#include "comum/RegrasInteiros.h"
#include "vm/AreaDados.h"
#include "vm/EstadoExecucao.h"
#include "vm/GeradorAleatorio.h"
#include "vm/GraficosMaquina.h"
#include "vm/ListaArquivos.h"
#include "vm/MemoriaAlocacaoDinamica.h"
#include "vm/PilhaEscopo.h"
#include "vm/RelogioMaquina.h"
#include "vm/SistemaArquivos.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tabulix {

class BibliotecaGrafica;
class Console;
class FrenteConsole;
class TraducaoRapida;

// How a whole run executes: the fast form, or only the reference step (for
// the tests that compare the two).
enum class FormaExecucao { RAPIDA, REFERENCIA };

// Raised by `Interpretador::geraErroExecucao`; the message travels in
// `execucao.mensagemErroExecucao` and the line in the interpreter.
class ExecaoInterpretador : public std::exception {
public:
    const char* what() const noexcept override { return "erro de execução"; }
};

// The test build's check of the expression stack (TABULIX_VERIFICA_PILHA):
// code inside VERIFICA_PILHA(...) exists only there, never in a release.
#if TABULIX_VERIFICA_PILHA
#define VERIFICA_PILHA(...) __VA_ARGS__
#else
#define VERIFICA_PILHA(...)
#endif

class Interpretador {
public:
    // A machine whose memory holds a copy of the code words from address 0;
    // it does not start running. `caminhoPrograma` is the source file's path,
    // against which the program's relative file names are resolved.
    Interpretador(std::vector<int32_t> codigo, std::string caminhoPrograma);
    ~Interpretador();
    Interpretador(const Interpretador&) = delete;
    Interpretador& operator=(const Interpretador&) = delete;

    // The program parameters that paramCount and paramStr serve.
    void defineParametros(std::vector<std::string> parametros);
    // The outside world of the run; both default to null devices. The objects
    // must outlive the interpreter. The console is the text console model
    // (vm/console) over whatever front end shows it; a machine given none
    // makes its own over the null front end, which shows nothing and has no
    // input (a value read then stops the run at the end of the input).
    void defineConsole(Console& console);
    Console& getConsole() { return *console; }
    void defineGraficos(GraficosMaquina& graficos);
    // The clock of getDate and getTime; the system's local time by default.
    // The object must outlive the interpreter.
    void defineRelogio(RelogioMaquina& relogio);
    // The file system of the run's files and folders; the disk by default.
    // The object must outlive the interpreter.
    void defineSistemaArquivos(SistemaArquivos& sistema);
    // The memory cap of the run, in MiB (at least 1).
    void defineLimiteMemoria(uint32_t mebibytes);
    // The compiler's record of the source line of each code word: a run-time
    // error then names the line of the instruction that failed. Without it
    // (a stand-alone executable) the error names the last LINHA run.
    void defineLinhasCodigo(LinhasCodigo linhas) { linhasCodigo = std::move(linhas); }
    // A fixed seed for the random numbers instead of the clock (tests).
    void defineSementeAleatoria(std::optional<uint32_t> semente) { sementeFixa = semente; }
    void defineFormaExecucao(FormaExecucao forma) { formaExecucao = forma; }
    // How many times a translated operation of the fast form gave its first
    // instruction to the reference step (instructions left untranslated do not
    // count): a fused loop that keeps falling back shows here.
    uint64_t getQuedasFormaRapida() const { return quedasFormaRapida; }

    // Runs the whole program: inicia, instructions while the run goes on,
    // finaliza. Lets no exception escape.
    void executa();
    // Prepares a run: drops pending input, sets up the IDE's console, seeds
    // the random numbers, resets the run state (EstadoExecucao::
    // iniciaExecucao: a pending interrupt request is dropped unless the
    // host keeps its own), pc := 0.
    void inicia();
    // Ends a run: the closing banner of a run from the IDE that did not fail,
    // dropped keys, the graphics window closed.
    void finaliza();
    // Executes one instruction (stepping). First acts on a pending interrupt
    // request or the graphics window's break, executing nothing then.
    // A run-time error propagates as ExecaoInterpretador.
    void executaInstrucao();
#if TABULIX_VERIFICA_PILHA
    // The test build only: from the next run on, an instruction of the
    // reference step that reads below the words the code pushed in its frame
    // stops the run with an internal fault. Compiled code never does; code
    // made of arbitrary words may, which is why the check is asked for.
    void defineVerificacaoPilha(bool ligada) { pisoPilha.pedido = ligada; }
#endif
    // Runs in slices for step-by-step execution: on from pc, without inicia
    // or finaliza, until the run ends or, for the first, a LINHA has been
    // executed; for the second, a LINHA whose address is marked (a nonzero
    // byte at that code address) has been executed. Catch every failure as
    // executa does: the error is then in getErro and the run has ended.
    void executaAteProximaLinha();
    void executaAteLinhaMarcada(std::span<const uint8_t> marcas);

    // Asks the current run to stop on the user's request; safe from any
    // thread. The machine stops at the next instruction boundary with
    // " => A execução do programa foi interrompida pelo usuário!".
    static void interrompe() { pedeInterrupcao(); }
    static bool getErro() { return execucao.erroExecucao.load(std::memory_order_relaxed); }
    static std::string getMensagemErro() { return execucao.mensagemErroExecucao; }
    int32_t getLinhaAtual() const { return linhaAtual; }
    // After an error, the address of the failing instruction.
    int32_t getPc() const { return pc; }
    int32_t getSp() const { return sp; }
    int32_t getFp() const { return fp; }
    // The number of code words: the base of the main program's frame.
    int32_t getTamanhoCodigo() const { return tamanhoCodigo; }
    const PilhaEscopo& getEscopos() const { return escopos; }
    const std::string& getCaminhoPrograma() const { return caminhoPrograma; }
    const std::vector<std::string>& getParametros() const { return parametros; }
    // The static memory as it stands: the code words, then frames and stack.
    std::span<const int32_t> getMemoriaEstatica() const { return memoria; }

    // Files (InterpretadorArquivos.cpp). The full path of a file name given
    // by the program (code page 850): a bare name, or one whose folder part
    // starts with ".", lies in the program's folder; an absolute name stays;
    // any other relative name lies in the run's current folder. Both "\" and
    // "/" separate folders.
    std::string montaCaminhoArquivo(std::string_view nome) const;
    // The run's current folder (UTF-8), which chDir changes; the process's
    // own current folder never changes.
    const std::string& getPastaAtual() const { return pastaAtual; }

    // Stops the run with a run-time error: the line of the failing instruction
    // (`pc` stays on it) becomes the current line; sets the flags, frames the
    // text (8-bit, code page 1252) with that line (molduraErro) and throws
    // ExecaoInterpretador.
    [[noreturn]] void geraErroExecucao(std::string_view texto);
    // True when the graphics window asked the program to stop.
    bool verificaJanelaGraficaFechada();

    // Memory operations. A positive address reaches the static memory,
    // which grows with zero words up to any word accessed; a negative one
    // reaches the heap (word k of a value at A < 0 is at A - k). A base of 0
    // is nil, and a heap word outside every live block (a freed block, a
    // pointer moved off its block) has no value: both stop the run. The code
    // words are read-only: a write below the first data word stops the run
    // too, in the same test that bounds the memory (TABULIX_NA_AREA_DADOS).
    int32_t leMemoria(int32_t endereco, int32_t deslocamento) {
        if (endereco <= 0) [[unlikely]] return palavraApontada(endereco, deslocamento);
        const int64_t indice = int64_t{endereco} + deslocamento;
        if (static_cast<uint64_t>(indice) < memoria.size()) return memoria[static_cast<size_t>(indice)];
        return palavraEstatica(indice);
    }
    void escreveMemoria(int32_t endereco, int32_t deslocamento, int32_t valor) {
        if (endereco <= 0) [[unlikely]] {
            palavraApontada(endereco, deslocamento) = valor;
            return;
        }
        const int64_t indice = int64_t{endereco} + deslocamento;
        if (TABULIX_NA_AREA_DADOS(indice, indice + 1, tamanhoCodigo, static_cast<int64_t>(memoria.size()))) {
            memoria[static_cast<size_t>(indice)] = valor;
            return;
        }
        palavraGravavel(indice) = valor;
    }
    int32_t leMemoriaSemDeslocamento(int32_t endereco) {
        if (static_cast<uint32_t>(endereco) < memoria.size()) return memoria[static_cast<uint32_t>(endereco)];
        return leMemoria(endereco, 0);
    }
    void escreveMemoriaSemDeslocamento(int32_t endereco, int32_t valor) {
        if (TABULIX_NA_AREA_DADOS(endereco, int64_t{endereco} + 1, tamanhoCodigo,
                                  static_cast<int64_t>(memoria.size()))) {
            memoria[static_cast<uint32_t>(endereco)] = valor;
            return;
        }
        escreveMemoria(endereco, 0, valor);
    }

    // The evaluation stack.
    void empilha(int32_t valor) {
        sp = soma32(sp, 1);
        escreveMemoriaSemDeslocamento(sp, valor);
    }
    int32_t desempilha() {
        VERIFICA_PILHA(verificaPisoPilha(1);)
        const int32_t valor = leMemoriaSemDeslocamento(sp);
        sp = subtrai32(sp, 1);
        return valor;
    }
    int32_t topo() { return leMemoriaSemDeslocamento(sp); }
    void trocaTopo(int32_t valor) { escreveMemoriaSemDeslocamento(sp, valor); }

    // Reals: two words, the low half on top of the stack.
    void empilhaReal(double valor);
    double desempilhaReal();
    // Writes the low half at enderecoBaixa and the high half at enderecoAlta.
    void escreveReal(double valor, int32_t enderecoBaixa, int32_t enderecoAlta);

    // Strings in stack layout; characters are taken modulo 256.
    std::string desempilhaString();
    void empilhaString(std::string_view texto);
    // The operands of a two-operand string instruction, (left, right). kind 1:
    // the left is a char and the right a string; 2: the right is a char; 3:
    // both chars; any other: both strings.
    std::pair<std::string, std::string> desempilhaOperandosString(int32_t tipo);
    // A string variable: N at the address, the characters after it.
    std::string leStringMemoria(int32_t endereco);

    // Sets in stack layout, and a set variable's stored value.
    ValorConjunto desempilhaConjunto();
    void empilhaConjunto(const ValorConjunto& intervalos);
    ValorConjunto leConjunto(int32_t endereco);

    // Allocates a heap block of n words, within the memory cap.
    int32_t alocaMemoriaDinamica(int64_t palavras);
    // True when a heap block of n words (n < 0 taken as 0) gets addresses of
    // its own and stays within the memory cap.
    bool cabeMemoriaDinamica(int64_t palavras) const;
    MemoriaAlocacaoDinamica& getMemoriaDinamica() { return memoriaDinamica; }
    ListaConjuntos& getConjuntos() { return conjuntos; }

private:
    // Where a run of the dispatch loop stops besides the end of the run:
    // nowhere, after one instruction, after any LINHA, after a LINHA marked
    // in `linhasMarcadas`.
    enum class Parada { FIM_DA_EXECUCAO, UMA_INSTRUCAO, PROXIMA_LINHA, LINHA_MARCADA };

    template <Parada P>
    void laco();
    template <Parada P>
    bool paraDepoisDaLinha(int32_t endereco) const {
        if constexpr (P == Parada::PROXIMA_LINHA) return true;
        if constexpr (P == Parada::LINHA_MARCADA)
            return static_cast<uint32_t>(endereco) < linhasMarcadas.size() && linhasMarcadas[endereco] != 0;
        return false;
    }
    // The rest of a run on the reference loop, stopping where the current
    // slice stops (at a marked LINHA while linhasMarcadas is set).
    void terminaNaReferencia();
    // Runs `corpo`, turning every failure into the end of the run.
    template <typename Corpo>
    void capturaFalhas(Corpo&& corpo);
    // The run on the fast form (ExecucaoRapida.cpp); it finishes on the
    // reference loop when the form cannot go on.
    void executaRapido();

#if TABULIX_VERIFICA_PILHA
    // The floor of the current frame's expression stack: the sp at which it
    // holds no word the code pushed (after the globals, or after a
    // subprogram's header and locals), and the floors of the callers. The
    // reference step follows the frames; a run that enters the fast form
    // stops checking, since that form does not.
    struct PisoPilha {
        bool pedido = false;  // defineVerificacaoPilha
        bool ativo = false;
        int64_t piso = 0;
        std::vector<int64_t> chamadores;
    };
    PisoPilha pisoPilha;
    // Stops the run with an internal fault when taking `palavras` words
    // would read below the floor.
    void verificaPisoPilha(int64_t palavras);
    // Before each instruction of the reference step: the words its table
    // entry pops.
    void verificaPisoInstrucao(int32_t codigo);
    void entraQuadroPiso() {
        pisoPilha.chamadores.push_back(pisoPilha.piso);
        pisoPilha.piso = sp;
    }
    void saiQuadroPiso() {
        if (pisoPilha.chamadores.empty()) return;
        pisoPilha.piso = pisoPilha.chamadores.back();
        pisoPilha.chamadores.pop_back();
    }
#endif

    // Acts on a pending interrupt request or graphics break; true when the run stopped.
    bool atendePedidosExternos();
    void fechaGraficos();
    // The word at a static index outside the current memory: grows it or
    // stops the run (an index below 0, or past the memory cap).
    int32_t& palavraEstatica(int64_t indice);
    // The same for a word about to be written: one below the first data
    // word (a code word) stops the run.
    int32_t& palavraGravavel(int64_t indice);
    // The words base + primeiro .. base + ultimo set to 0, as stores from the
    // highest down set them (the locals of a frame, the globals).
    void zeraPalavras(int32_t base, int32_t primeiro, int32_t ultimo);
    // The word a value at base address A <= 0 reaches: a heap word, or an
    // error for nil and for words outside the live blocks.
    int32_t& palavraApontada(int32_t endereco, int32_t deslocamento);
    int64_t limitePalavras() const;
    // Makes room for `palavras` static words: a first mebibyte, then the
    // whole cap at once, so that a large memory is never copied to grow.
    void reservaMemoria(size_t palavras);
    // Stops the run when a value of that many words could not fit in memory
    // (a string or set length read from a broken stack or variable).
    void verificaQuantidadePalavras(int64_t palavras);
    std::string textoMemoriaEsgotada() const;
    // Stops the run on the stack's overflow at the call that could not be
    // made: the instruction at pc when it is a call, else the call that made
    // the innermost frame (in its entry code or its body the stack passed its
    // part of the cap). The error then names the line and file of that call,
    // whatever the called body holds and wherever in it the stack ran out.
    [[noreturn]] void geraEstouroPilha();
    // The address of the call that made the current frame, read off its
    // return address; nothing in the main frame, or when the word before the
    // return address ends no call.
    std::optional<int32_t> chamadaDoQuadro() const;
    // The code word at `endereco`; nothing outside the code.
    std::optional<int32_t> palavraDoCodigo(int64_t endereco) const;
    // The text in the run-time error frame (comum/MolduraErroExecucao.h), with
    // the current line.
    std::string molduraErro(std::string_view texto) const;
    // Ends the run with an error that was not raised by a handler (the host
    // ran out of memory); an error already recorded is kept.
    void registraFalha(std::string_view texto);
    void desempilhaString(std::string& destino);
    void leStringMemoria(int32_t endereco, std::string& destino);
    // Follows k static links from fp.
    int32_t sobeEncadeamentoEstatico(int32_t niveis);
    int32_t operando(int32_t n) { return leMemoriaSemDeslocamento(soma32(pc, n)); }

    // Handlers too long to stand inside the dispatch switch.
    void executaCallFuncPonteiro();
    void executaNomeFuncao();
    void executaEndFunc();
    void executaCalcPosVet();
    void executaFixParStr();
    void executaAbs();
    void executaParamStr();
    // GETDATE and GETTIME: four values into the four addresses on the stack,
    // the first value's address deepest.
    void guardaQuatroValores(int32_t primeiro, int32_t segundo, int32_t terceiro, int32_t quarto);
    [[noreturn]] void geraErroFaixa(int32_t minimo, int32_t maximo);
    [[noreturn]] void geraErroPosicaoVetor(int32_t indice);
    // INDEX_CADEIA at an index outside 1..n: index 0 reaches the string's
    // length word (see the definition), any other stops as INDEX does.
    void executaComprimentoIndexado(int32_t indice);

    // Console instructions (the work itself is in vm/console/InstrucoesConsole).
    // A read that the end of the input stopped raises its error; one that
    // the user interrupted stores and pops nothing and leaves pc on the
    // read: the run stops there.
    Console& consoleTexto() { return *console; }
    void executaRead();
    void executaReadStr();
    void executaReadKey();
    void executaWrite();
    void executaWriteFormat();
    void executaWriteFormatReal();

    // Real, string, set and dynamic-memory instructions (InterpretadorReais,
    // InterpretadorCadeias, InterpretadorConjuntos and
    // InterpretadorMemoriaDinamica). A handler that serves several
    // instructions takes the code word.
    void executaAritmeticaReal(int32_t codigo);
    void executaComparacaoReal(int32_t codigo);
    void executaMinusReal();
    void executaRealConst();
    void executaCastIntToReal();
    void executaFuncaoReal(int32_t codigo);
    void executaRealParaInteiro(int32_t codigo);
    void executaString();
    void executaAddStr();
    void executaAssignStr();
    void executaLength();
    void executaComparacaoString(int32_t codigo);
    void executaPos();
    void executaCopy();
    void executaDelete();
    void executaInsert();
    void executaUpcase();
    void executaStr();
    void executaStrToInt();
    // Stores at most `maximo` characters of the text, and that length, into
    // the string variable at the address.
    void guardaStringMemoria(int32_t endereco, std::string_view texto, int32_t maximo);
    void executaValSet();
    void executaAssignSet();
    void executaAlgebraConjuntos(int32_t codigo);
    void executaComparacaoConjuntos(int32_t codigo);
    void executaIn();
    void executaBetweenSet();
    void executaGetMem();
    void executaFreeMem();
    void executaPassoPonteiro(int32_t codigo);
    // Graphics instructions (InterpretadorGraficos.cpp): ARC to
    // INSTALLUSERFONT, one run of codes.
    static bool ehInstrucaoGrafica(int32_t codigo) {
        return codigo >= static_cast<int32_t>(CodigoInstrucao::ARC) &&
               codigo <= static_cast<int32_t>(CodigoInstrucao::INSTALLUSERFONT);
    }
    void executaGrafico(int32_t codigo);
    // The library of the run's graphics, or one that never opens a window.
    BibliotecaGrafica& bibliotecaGrafica();
    // KEYPRESSED and READKEY while graphics mode is on: the window's keyboard.
    bool teclaPressionada();
    int32_t leTeclaGrafica();
    // A graphics command writes or reads `quantidade` words of the variable
    // at the address: stops the run, with the message that ends in `fim`,
    // unless they fit (a heap variable ends with its block, a static one at
    // the top of the stack, and either within its own `palavrasVariavel`
    // words when the compiler knows them: 0 when it does not).
    void verificaEspacoVariavel(std::string_view comando, int32_t endereco, int64_t quantidade,
                                std::string_view fim, int32_t palavrasVariavel = 0);
    void gravaPalavrasVariavel(std::string_view comando, int32_t endereco, std::span<const int32_t> palavras,
                               int32_t palavrasVariavel = 0);
    // An image buffer of the variable at the address: its two size words and
    // the pixels they count.
    std::vector<int32_t> leImagemVariavel(std::string_view comando, int32_t endereco, int32_t palavrasVariavel);
    // The words of GETIMAGE's or PUTIMAGE's variable at `endereco` that its
    // operand gives (limiteImagem): a count, 0 for none known, or those up
    // to `fim`, the address just past the variable that FIM_NA_PILHA pushed.
    int32_t palavrasImagemVariavel(int32_t endereco, int32_t fim);
    // Frees the stored sets that no live word holds (InterpretadorConjuntos.cpp).
    void recolheConjuntos();
    // Room in the store for that many more words within the memory cap.
    void reservaPalavrasConjuntos(int64_t palavras);
    // The store's handle count at which a new handle first runs a collection.
    int64_t proximaColetaConjuntos = 0;
    // File, folder and I/O-result instructions (InterpretadorArquivos.cpp).
    void executaAbreArquivo(int32_t codigo);
    void executaCloseArq();
    void executaErase();
    void executaRename();
    void executaPosicaoArquivo(int32_t codigo);
    void executaFimArquivo(int32_t codigo);
    void executaPasta(int32_t codigo);
    void executaGetDir();
    void executaReadArq();
    void executaReadArqStr();
    void executaReadArqB();
    void executaReadArqBStr();
    void executaWriteArq(int32_t codigo);
    void executaWriteArqStr(int32_t codigo);
    void executaWriteFormatRealArq();
    void executaWriteArqB();
    void executaWriteArqBStr();
    // The open file named by the file variable at the address, or the
    // run-time error for a file not open for that use.
    ArquivoAberto& arquivoDaVariavel(int32_t endereco, UsoArquivo uso, std::string_view erroFechado);
    // eof (eoln when fimLinha) of an open file: 1 or 0.
    int32_t fimArquivo(ArquivoAberto& arquivo, bool fimLinha);
    // A char read from a text file; linhaLida when it took the line's end.
    int32_t leCaractereArquivo(FluxoArquivo& fluxo, bool& linhaLida);
    // The fast form's FEOF and FEOLN and its READARQ of a char, for the file
    // the list remembers only: false, with nothing changed, for any other
    // (the reference step then looks the name up or raises the error).
    // fimArquivoRapido gives the new top (the result's word), -1 when it did not run.
    int32_t fimArquivoRapido(bool fimLinha, int64_t inicioDados, int32_t topo);
    bool leCaractereRapido(int32_t enderecoArquivo, int32_t alvo, bool terminaLinha, int64_t inicioDados);
    // The run's folders, from the file system's starting folder.
    void iniciaPastas();
    // A folder or new-file name given by the program: absolute, or in the
    // run's current folder.
    std::string caminhoNaPastaAtual(std::string_view nome) const;


    int32_t pc = 0;
    int32_t sp = 0;
    int32_t fp = 0;
    std::vector<int32_t> memoria;
    MemoriaAlocacaoDinamica memoriaDinamica;
    ListaConjuntos conjuntos;
    PilhaEscopo escopos;
    // The name index of each NOME_FUNCAO met, by its address.
    std::unordered_map<int32_t, uint32_t> nomesSubprogramas;
    // The first word of the stack: above the code and the globals.
    int64_t inicioPilha = 0;
    // The line of the last LINHA executed (0 before the first); after an
    // error, the line of the failing instruction.
    int32_t linhaAtual = 0;
    LinhasCodigo linhasCodigo;
    std::string caminhoPrograma;
    std::vector<std::string> parametros;

    int32_t tamanhoCodigo = 0;
    FormaExecucao formaExecucao = FormaExecucao::RAPIDA;
    // While a slice runs to a marked line: a byte per code address.
    std::span<const uint8_t> linhasMarcadas;
    // The fast form of the last run or slice.
    std::unique_ptr<TraducaoRapida> formaRapida;
    uint64_t quedasFormaRapida = 0;
    uint32_t limiteMemoriaMiB = LIMITE_MEMORIA_PADRAO_MIB;
    GeradorAleatorio aleatorio;
    std::optional<uint32_t> sementeFixa;
    // The run's console, which the run lifecycle and the console
    // instructions share: the one given, else consolePropria.
    Console* console;
    GraficosMaquina* graficos;
    // The library of a machine whose graphics have none (never opens a window).
    std::unique_ptr<BibliotecaGrafica> bibliotecaSemJanela;
    RelogioMaquina* relogio;
    SistemaArquivos* sistemaArquivos;
    ListaArquivos arquivos;
    // The last I/O error, which IORESULT reports; it outlives the run.
    ErroArquivo erroArquivo = ErroArquivo::NENHUM;
    // A character read from a text file gave the 13 of a line end; the 10 is
    // owed to the next character read.
    bool lfPendente = false;
    // The length words that a statement's store may have changed through
    // INDEX_CADEIA 0: checked against their string's maximum once the
    // stack drops below the word (`nivel`) that held their address, which
    // is what the store takes; the innermost last. `vigiando` while the
    // reference step runs such a statement.
    struct VigiaComprimento {
        int32_t nivel = 0;
        int32_t endereco = 0;
        int32_t maximo = 0;
        int32_t pc = 0;  // the INDEX_CADEIA, whose line an error names
    };
    std::vector<VigiaComprimento> vigiasComprimento;
    bool vigiando = false;
    std::string pastaAtual;    // the run's current folder
    std::string pastaPrograma; // the folder of the program's source file
    // The console of a machine that was given none: the null front end's.
    std::unique_ptr<FrenteConsole> frentePropria;
    std::unique_ptr<Console> consolePropria;
    // The extended code of the last key whose first code, 0, READKEY delivered.
    uint8_t teclaPendente = 0;
    std::string textoTemporario;  // reused by handlers so that calls allocate nothing
};

}  // namespace tabulix
