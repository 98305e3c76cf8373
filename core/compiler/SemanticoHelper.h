// SemanticoHelper: the machinery that the semantic walker (AnalisadorSemantico)
// and the checks of the predefined identifiers share while a compilation is
// analysed.
//
// - Replay of the parse record: the next production number, and token values
//   in source order; every token taken sets the current line, which is the
//   line of every semantic error raised afterwards and of the code emitted
//   afterwards (GeradorCodigoCompilado::defineLinha).
// - Visibility levels of scope owners: level 0 is the innermost (the
//   subprogram being compiled), the last level the global one (the used
//   units and the program or unit). A declaration belongs to the current
//   owner; a use finds the declaration whose owner lies on the innermost
//   level. The state lives on the entries (EntradaTabelaSimbolos::
//   Visibilidade): each owner keeps its open levels and the declarations
//   made in its scope, and each name the declarations whose owner is open,
//   which the owner's opening and closing add and remove. A lookup looks at
//   those few only, however many closed scopes declared the name before.
// - The framed semantic error and the exception that ends the compilation.
// - Five stacks of forward jumps waiting for their target (CASE exits, CASE
//   stack clean-ups, break, continue, exit) and their patching.
// - The records of emitted calls of user subprograms, whose target address is
//   written when the whole compilation is done (a call may come before the
//   body it calls).
// - Pointer types whose target name is defined later in the same TYPE
//   section, and the check for variables whose type was never completed.
// - The records opened by the enclosing WITH statements, and the subprogram
//   headings (FORWARD or unit interface) waiting for their body.
//
// Call records and moving code. A record names the called subprogram and the
// position of its CALLFUNC; the records are kept sorted by position. Code is
// only ever appended, cut back or moved, and the records must follow:
// - cutting the code goes through `truncarCodigo` (or
//   `descartarUltimaInstrucao`), which drops the records of the removed code
//   (a suffix of the sorted list);
// - moving code goes through `retirarTrecho`, which lifts words and records
//   out together into a TrechoCodigo, and `emitirTrecho`, which appends all
//   or part of it and records its calls where they land (a contiguous range
//   of the lifted records, found by binary search);
// - copying code goes through `reemitirTrecho` or `copiarTrecho` +
//   `emitirTrecho`, which record the copied calls too.
// Code that cut or moved words with the buffer's own operations would leave
// records at the wrong words. (This takes the place of shifting records by a
// "shifted once" flag, which loses calls that move twice.)
//
// Texts: message texts passed to `erro` are 8-bit in code page 1252, like
// every compiler message; callers convert their UTF-8 literals with deUtf8.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "comum/ConjuntoInstrucoes.h"
#include "compiler/ContextoComando.h"
#include "compiler/DadosAnaliseSintatica.h"
#include "compiler/ExpressaoVO.h"
#include "compiler/Gramatica.h"
#include "compiler/ResultadoCompilacao.h"
#include "compiler/RotuloInstrucaoLabel.h"
#include "compiler/TrechoCodigo.h"

namespace tabulix {

class AnalisadorSemantico;
class DadosAnaliseSintatica;
class EntradaTabelaSimbolos;
class GeradorCodigoCompilado;
class RotulosBloco;
class ServicosPredefinidos;
class TabelaSimbolos;
class Tipo;
class TipoDefinido;
class TipoFuncao;

// A subprogram heading or body: a function (with a result) or a procedure.
enum class TipoSubprograma { Procedimento, Funcao };

// A list of identifiers declares its names in the current scope, or only
// reads them (record fields, the parameters of a procedural type, the
// program heading's parameters, a repeated heading).
enum class DeclaracaoNomes { Declarar, SoLer };

// A pointer type (in a type definition or a record field) whose target type
// name was not yet defined when the pointer was written.
struct DadosDeclaracaoPosteriorTipo {
    EntradaTabelaSimbolos* declarado = nullptr;  // the type name or record field holding the pointer
    EntradaTabelaSimbolos* alvo = nullptr;       // the name the pointer refers to
    int32_t linha = 0;                           // where the pointer type was written
};

// The selection an index belongs to: what its address is for, where
// the last instruction of the address its indexes index into starts
// (the string's, or the array's of an array of strings; -1 for none
// known), and where this index's code starts.
struct SelecaoIndexada {
    UsoSelecao uso = UsoSelecao::Valor;
    int32_t antesIndices = -1;
    int32_t inicioIndice = -1;
};

class SemanticoHelper final : public ContextoComando {
public:
    using DeslocamentoChamadaFuncaoVO = tabulix::DeslocamentoChamadaFuncaoVO;
    using TrechoCodigo = tabulix::TrechoCodigo;

    // A record opened by a WITH statement: the expression that names it and
    // the code that pushes its address at every field access. A record
    // whose address code always gives the same address (a variable, a
    // parameter, their fields) keeps that code, lifted out of the buffer;
    // any other (an element, a record a pointer reaches, a function's
    // result) is selected once, when the statement starts, into hidden cells
    // of the frame, and the code reads them.
    struct RegistroWith {
        ExpressaoVO expressao;
        TrechoCodigo codigo;
        // The record is a copy of a function's result (or of a part of one)
        // kept in hidden cells: its fields are read, never stored through.
        bool copiaDeResultado = false;
        // That function, for messages.
        EntradaTabelaSimbolos* origemCopia = nullptr;
        // The hidden cells the record took (AnalisadorSemantico::reservarCelulasOcultas).
        int32_t celulasOcultas = 0;
    };

    // One alternative's LIMPAPILHA on jump stack 2: the position of its
    // operand and its number of label tests; posicao -1 separates CASE
    // statements.
    struct LimpezaCase {
        int32_t posicao = -1;
        int32_t testes = 0;
        // The alternative's number (abrirAlternativaCase).
        int32_t alternativa = 0;
    };

    SemanticoHelper();
    SemanticoHelper(const SemanticoHelper&) = delete;
    SemanticoHelper& operator=(const SemanticoHelper&) = delete;

    // --- set-up (start of every analysis stage)

    // Keeps the four pointers, clears the error text and registers `donos` as
    // visible owners. Levels, stacks and lists keep what earlier stages of
    // the same analyser left.
    void inicializar(AnalisadorSemantico* analisador, GeradorCodigoCompilado* gerador, TabelaSimbolos* tabela,
                     DadosAnaliseSintatica* dados, const std::vector<EntradaTabelaSimbolos*>& donos);
    void adicionarDonosVisiveis(const std::vector<EntradaTabelaSimbolos*>& donos);

    GeradorCodigoCompilado* getGeradorCodigo() const override { return gerador; }
    AnalisadorSemantico* getAnalisadorSemantico() const { return analisador; }
    TabelaSimbolos* getTabela() const { return tabela; }
    DadosAnaliseSintatica* getDados() const { return dados; }
    int32_t getLinhaAtual() const { return linhaAtual; }
    // For the checks that report a stored line instead of the last token's.
    void setLinhaAtual(int32_t linha) { linhaAtual = linha; }
    // The line of the first token of the production read last from the
    // parse record (0 without one).
    int32_t getLinhaUltimaProducao() const;
    // The last error, framed (1252), and as fields.
    std::string getMensagem() const { return formatarMensagemCompilacao(ultimoErro); }
    const ResultadoCompilacao& getErro() const { return ultimoErro; }

    // --- replay of the parse record

    Producao desempilharProducao() { return static_cast<Producao>(dados->desempilharProducao()); }
    int32_t desempilharValor();
    // Both attributes of the next token; its line becomes the current line.
    void desempilharToken(int32_t& primeiro, int32_t& segundo);
    // The next token's line (its attributes dropped); it becomes the current line.
    int32_t desempilharLinha();
    // The symbol-table entry of the next token (an identifier or literal).
    EntradaTabelaSimbolos* desempilharSimbolo();
    // Pops the productions of a left-recursive list, whose record holds the
    // production of the last element first and that of the first element
    // last (a production in `recursivas` continues the list, any other ends
    // it), and returns them from the first element to the last. Lists are
    // walked with this loop instead of one nested call per element.
    std::vector<Producao> desempilharListaEsquerda(std::initializer_list<Producao> recursivas);
    // The same for a list whose elements have one production each (the
    // recursive one, `recursiva`, or the one that ends the list): pops them
    // and returns how many elements the list holds, without keeping them.
    std::size_t desempilharTamanhoListaEsquerda(Producao recursiva);

    // --- visibility levels and declarations

    void abrirNivel(EntradaTabelaSimbolos* dono);
    void adicionarDonoVisivel(EntradaTabelaSimbolos* dono);
    void fecharNivel();
    // Closes the level of a subprogram whose body was analysed, which never
    // opens again, and lets go of what it kept of its scope for lookups.
    void fecharCorpoSubprograma(EntradaTabelaSimbolos* subprograma);
    int32_t quantidadeNiveis() const { return static_cast<int32_t>(niveis.size()); }
    EntradaTabelaSimbolos* donoAtual() const;
    bool nivelContemDono(const EntradaTabelaSimbolos* dono, int32_t nivel) const;
    bool ehDonoNivelAtual(const EntradaTabelaSimbolos* dono) const;
    // Index of the innermost level holding the owner of `entrada` itself; -1 when none does.
    int32_t nivelDeclaracao(const EntradaTabelaSimbolos* entrada) const;
    bool ehVisivel(const EntradaTabelaSimbolos* entrada) const { return nivelDeclaracao(entrada) != -1; }
    bool ehDoNivelMaisExterno(const EntradaTabelaSimbolos* entrada) const;
    // The declaration of the name `entrada` visible from the innermost scope, or null.
    EntradaTabelaSimbolos* buscarDeclaracao(EntradaTabelaSimbolos* entrada) const;
    EntradaTabelaSimbolos* buscarDeclaracaoNivelAtual(EntradaTabelaSimbolos* entrada) const;
    // As buscarDeclaracao; an undeclared name is an error.
    EntradaTabelaSimbolos* buscarDeclaracaoObrigatoria(EntradaTabelaSimbolos* entrada);
    // The error of a name without a visible declaration.
    [[noreturn]] void erroNaoDeclarado(const EntradaTabelaSimbolos* entrada);
    // Declares the name `entrada` in the current scope and returns the
    // declaration to fill in; a second declaration in one scope is an error,
    // except while the scope's owner is a pending subprogram heading (its
    // implementation declares the parameters again).
    EntradaTabelaSimbolos* declararIdentificador(EntradaTabelaSimbolos* entrada);
    // Gives the entry `entrada` the current owner without the checks of a
    // declaration (the marker entry of an enumeration type).
    void atribuirDonoAtual(EntradaTabelaSimbolos* entrada);
    // `nome` is the name of some owner on some level, compared in lower case.
    bool ehEscopoVisivel(const std::string& nome) const override;

    // Gives a variable of `tipo` the next offset of the counter and advances
    // it; a frame that would pass the machine's 32-bit offsets is an error.
    int32_t reservarCelulas(int32_t& proximoEndereco, const Tipo* tipo);
    // The same for `celulas` cells that no declaration names.
    int32_t reservarCelulas(int32_t& proximoEndereco, int64_t celulas);
    // Stops the compile when a block's variables, which now reach
    // `proximoEndereco`, take more than the machine keeps for one block
    // (Limites.h): the globals, or the frame of subprogramaDoQuadro with its
    // parameters. Such a program could never run.
    void verificarVariaveisCabemNaMaquina(int32_t proximoEndereco);
    // The same for the cells of a block that no declaration names, which now
    // reach `proximoEndereco`: the globals' may pass the variables' limit,
    // not the whole memory; a frame has one limit.
    void verificarCelulasOcultasCabemNaMaquina(int32_t proximoEndereco);
    // The subprogram whose body is being analysed, null in the main
    // program's (or a unit's) block.
    const EntradaTabelaSimbolos* subprogramaDoQuadro = nullptr;

    // --- errors

    // Stores the error (phase Semantica, the current line, texto in 1252),
    // which reads " => Erro semântico na linha N...\n" + texto, and throws
    // ExecaoSemantico.
    [[noreturn]] void erro(const std::string& texto) override;

    // --- pending jumps

    // A while, repeat or for body begins: its break and continue jumps form
    // a group of their own.
    void abrirLaco();
    // A CASE statement begins: its exits and stack clean-ups form a group.
    void abrirCase();
    // The statement of a CASE alternative begins: the selector copies of the
    // tests of the alternatives after it lie on the stack until its
    // LIMPAPILHA, and a jump out of it must drop them.
    void abrirAlternativaCase();
    // The end of the open CASE alternative: the operand of its LIMPAPILHA at
    // `posicaoLimpeza` (for `testes` label tests) and of its GOTO to the end
    // of the statement at `posicaoDesvio`.
    void registrarFimAlternativaCase(int32_t posicaoLimpeza, int32_t testes, int32_t posicaoDesvio);
    void emitirDesvioPendente(DesvioPendente desvio) override;
    void registrarDesvioPendente(DesvioPendente desvio, int32_t posicao);
    // A GOTO to `rotulo`, dropping first the selector copies of the CASE
    // alternatives it leaves (known once the label is placed). A GOTO that
    // would enter a FOR or WITH body or a CASE alternative is an error,
    // raised on its line when the label is placed, or at once when it is
    // placed already.
    void emitirGoto(RotuloInstrucaoLabel& rotulo);
    // `rotulo` is placed on the statement about to be analysed.
    void posicionarRotulo(RotuloInstrucaoLabel& rotulo);
    // A FOR or WITH body begins. The statement's start sets what its body
    // runs on (the loop's limit, the record), so a GOTO from outside the
    // body cannot jump to a label inside it; nor into a CASE alternative's
    // statement, which ends by dropping selector copies that only its tests
    // leave (abrirAlternativaCase opens one such body too).
    void abrirCorpoSemEntrada();
    // The innermost body ends.
    void fecharCorpoSemEntrada();
    // The operand positions waiting on one stack, separators included.
    const std::vector<int32_t>& desviosPendentes(DesvioPendente desvio) const;

    void remendarDesvios(int32_t alvo);
    void remendarLimpezasCase();
    void remendarDesviosBreak(int32_t alvo);
    void remendarDesviosContinue(int32_t alvo);
    void remendarTodosDesvios(int32_t alvo);
    // End of a block: a label that a GOTO names but no statement carries is
    // an error; every other label's jumps receive its address. Every CASE of
    // the block is closed then, so the jumps out of its alternatives learn
    // how many selector copies they drop.
    void remendarRotulos(RotulosBloco& rotulos);

    // --- calls of user subprograms and the code that holds them

    // Records a call whose CALLFUNC is (or is about to be) at `posicao`.
    void registrarChamada(EntradaTabelaSimbolos* subprograma, int32_t posicao);
    // The code at `destino` is a copy of the code at `origem`: a call
    // recorded at `origem` is recorded again at `destino`.
    void copiarRegistroChamada(int32_t origem, int32_t destino);
    // Cuts the code back to its first n words with the calls recorded there.
    void truncarCodigo(int32_t n) override;
    // The code from `inicio` on is the one instruction `instrucao operando`,
    // emitted last and without a call record: cutting it and emitting it
    // again would change nothing.
    bool codigoEhSoCarga(int32_t inicio, CodigoInstrucao instrucao, int32_t operando) const;
    // Removes the last instruction emitted, with a call recorded there.
    void descartarUltimaInstrucao();
    // A copy of the words [inicio, fim) and of the calls among them.
    TrechoCodigo copiarTrecho(int32_t inicio, int32_t fim) const;
    // Lifts the code from `inicio` to the end out of the buffer, with its calls.
    TrechoCodigo retirarTrecho(int32_t inicio) override;
    // Appends the words [de, ate) of a stretch (positions relative to its
    // first word), records their calls where they land and moves the jumps
    // among them that target the stretch (or the word after it) with them.
    void emitirTrecho(const TrechoCodigo& trecho, int32_t de, int32_t ate) override;
    void emitirTrecho(const TrechoCodigo& trecho);
    // Appends a copy of the buffer's words [inicio, fim) with their calls.
    void reemitirTrecho(int32_t inicio, int32_t fim);
    // Writes every recorded call's target (the subprogram's address).
    void remendarChamadas();
    const std::vector<DeslocamentoChamadaFuncaoVO>& getChamadas() const { return chamadas; }

    // --- subprogram declarations and calls (SemanticoHelperSubprogramas.cpp)

    // Pops a heading's name, opens the subprogram's level, analyses its
    // parameters and result type and returns its declaration (reusing a
    // pending FORWARD or interface heading of the same scope).
    EntradaTabelaSimbolos* declararSubprograma(bool semCorpo, TipoSubprograma tipo);
    void verificarParametrosImplementacao(EntradaTabelaSimbolos* entrada, const std::vector<std::string>& nomes,
                                          const std::vector<Tipo*>& tipos);
    void calcularDeslocamentosParametros(EntradaTabelaSimbolos* entrada);
    // A FORWARD or interface heading still without a body is an error on the
    // heading's line. With owners given, only the headings declared under
    // them (at any depth) are looked at; without, every one.
    void verificarImplementacoes(std::initializer_list<const EntradaTabelaSimbolos*> donos = {});
    void verificarChamadaSubprograma(EntradaTabelaSimbolos* entrada, TipoFuncao* tipo,
                                     const std::vector<ExpressaoVO>& argumentos);
    void verificarChamadaSemArgumentos(EntradaTabelaSimbolos* entrada);
    void emitirChamadaSubprograma(EntradaTabelaSimbolos* entrada, TipoFuncao* tipo);

    std::vector<EntradaTabelaSimbolos*> subprogramasSemCorpo;

    // --- predefined identifiers

    // The registry the walker asks about names without a declaration; a
    // helper that was given none knows no predefined name.
    void definePredefinidos(ServicosPredefinidos* servicos);
    ServicosPredefinidos& predefinidos() const { return *servicosPredefinidos; }
    ExpressaoVO analisaChamadaPredefinida(EntradaTabelaSimbolos* entrada, TemArgumentos temArgumentos,
                                          ValorEsperado valorEsperado, DentroDeLaco dentroDeLaco);
    ArgumentosChamada analisaArgumentos(EntradaTabelaSimbolos* simbolo, ArgumentosComoNomes comoNomes,
                                        const UsoArgumento& uso) override;

    // --- types whose target is declared later, and incomplete types

    // The placeholder for a type name used before its definition. Every
    // placeholder is made here, so a compilation that made none skips the
    // end-of-scope scan of verificarTiposIncompletos.
    TipoDefinido* criarTipoDefinido(EntradaTabelaSimbolos* entrada);
    bool ehTipoPonteiroIndireto(const Tipo* tipo) const;
    // A procedural type's parameter or result that names a pointer type of
    // the TYPE section being analysed whose target comes later: that pointer
    // type itself, which the end of the section completes in place (and the
    // procedural type with it). Any other type as it is.
    Tipo* ponteiroAindaPendente(Tipo* tipo) const;
    void resolverDeclaracoesPosterioresTipo();
    // After a declaration part (a block's, a unit interface's): the first
    // variable of the scope, by line, whose type names no declared type is
    // reported on its line.
    void verificarTiposIncompletos();
    // A type that must be known where it is written (a subprogram heading's
    // parameters and result, the type of a typed constant or of an
    // initialised variable): one that names no declared type is reported on
    // the current line, before a call, a body or a value reads it. Only a
    // pointer may name a type declared after it. A procedural type is
    // reported by the name it does not know (nomeTipoIncompleto).
    void verificarTipoEncontrado(const Tipo* tipo);

    std::vector<DadosDeclaracaoPosteriorTipo> declaracoesPosterioresTipo;

    // --- WITH records: element 0 is the innermost record

    std::vector<RegistroWith> registrosWith;

    // --- typed constants (SemanticoHelperDeclaracoes.cpp)

    void converterConstanteTipada(ExpressaoVO valor, const std::vector<int32_t>& deslocamentos, Tipo* tipo,
                                  CodigoInicializacao& codigoInicializacao);
    void converterConstantesElementos(const std::vector<int32_t>& deslocamentos, Tipo* tipo,
                                      CodigoInicializacao& codigoInicializacao, std::vector<ExpressaoVO> valores);

    // --- sets copied as parts of other values (SemanticoHelperConjuntos.cpp)

    // A value of `tipo` (a record or an array) lies on top of the stack:
    // every set inside it gets a new handle holding the same elements, so
    // the copy shares nothing with the value it was taken from. Emits
    // nothing for a type without sets.
    void emitirCopiaConjuntos(const Tipo* tipo);
    // The same for the record and array value parameters of a subprogram,
    // in its frame, at the start of its body.
    void emitirCopiaConjuntosParametros(const EntradaTabelaSimbolos* subprograma);
    // Around the code of a set argument for a value parameter: the argument
    // becomes one cell holding a new handle with its elements, checked as an
    // assignment to the parameter's type checks them.
    void abrirParametroConjunto();
    void fecharParametroConjunto(const Tipo* parametro);
    // Stores the set value on the stack through the address below it; when
    // the element type of `tipo` is a subrange, its elements are checked
    // against it first (ASSIGN_SET takes any element).
    void emitirAtribuicaoConjunto(const Tipo* tipo);
    // Two set types whose elements an assignment checks alike: the same
    // subrange bounds, or neither a subrange. A set passed by reference is
    // stored into as the parameter's type, so the argument's must check alike.
    static bool mesmaFaixaConjunto(const Tipo* a, const Tipo* b);

    // --- statements: CASE labels, read and write arguments (SemanticoHelperComandos.cpp)

    void verificarRotuloCase(ExpressaoVO rotulo, Tipo* tipoSeletor);
    void analisaArgumentoLeitura(Tipo* tipoPrimeiro, int32_t posicao, ExpressaoVO argumento,
                                 Tipo* tipoArquivo) override;
    void emitirLeitura(ExpressaoVO argumento, int32_t posicao, Tipo* tipoArquivo);
    void emitirEscrita(ExpressaoVO argumento, int32_t posicao, Tipo* tipoArquivo) override;
    void emitirEscritaFormatada(ExpressaoVO argumento, Tipo* tipoArquivo) override;
    void emitirEscritaFormatadaReal(Tipo* tipoArquivo) override;
    void emitirLeituraBinaria(Tipo* tipoArquivo);
    void emitirEscritaBinaria(Tipo* tipoArquivo);

    // Position of the operand of the CLONE after the text-file first argument
    // of the read being compiled.
    int32_t posicaoCloneLeitura = 0;

    // --- index lists (SemanticoHelperExpressoes.cpp)

    // One index into the dimension `tipoArray`: its type, its INDEX, and the
    // CALCPOSVET that closes the element when it is no array, counting the
    // `pendentes` indexes before it whose element that is. The type under
    // the dimension, when more indexes follow.
    Tipo* verificarIndice(const ExpressaoVO& indice, EntradaTabelaSimbolos* simbolo, Tipo* tipoArray, bool maisIndices,
                          int32_t pendentes, const SelecaoIndexada& selecao = {});
    void acrescentarExpressoes(std::vector<ExpressaoVO>& destino, std::vector<ExpressaoVO> origem);

private:
    // The index of a string's element stored into or passed on
    // (verificarIndice): INDEX 1 n over the characters, from the word after
    // the length word, in place of INDEX 0 n over the whole string.
    void emitirIndiceCaracteres(const TipoArray* cadeia, int32_t pendentes, const SelecaoIndexada& selecao);
    // The two checks of a block's size, with or without its hidden cells.
    void verificarBlocoCabeNaMaquina(int32_t proximoEndereco, bool comOcultas);
    // Pops a jump stack down to and including its separator -1, writing
    // `alvo` into each position; an empty stack is left alone.
    void remendarGrupo(std::vector<int32_t>& pilha, int32_t alvo);
    // The cell offsets of the sets inside a value of `tipo`; a value with
    // too many is an error.
    std::vector<int64_t> conjuntosDoValor(const Tipo* tipo);
    // Gives the set cell whose address is on top of the stack a new handle
    // holding the same elements; the address is consumed.
    void emitirNovoConjuntoNoEndereco();
    // Drops the call records at positions from `inicio` on.
    void descartarChamadasDesde(int32_t inicio);
    // copiarTrecho into `trecho`, whose buffers are reused.
    void copiarTrechoEm(TrechoCodigo& trecho, int32_t inicio, int32_t fim) const;
    // The copy reemitirTrecho makes.
    TrechoCodigo copiaReemitida;
    // The first record at a position not below `posicao`.
    std::vector<DeslocamentoChamadaFuncaoVO>::const_iterator primeiraChamadaDesde(int32_t posicao) const;
    // The visible declaration of the name `entrada` on the innermost level
    // (on level 0 only, for `NiveisBusca::SoAtual`), the lowest ordemDeclaracao
    // on a tie; null when there is none.
    enum class NiveisBusca : bool { Todos, SoAtual };
    EntradaTabelaSimbolos* declaracaoMaisInterna(EntradaTabelaSimbolos* entrada, NiveisBusca niveis) const;
    // Where `dono` was opened among the owners of `nivel` (0 the innermost):
    // the later, the higher; -1 when it is not there.
    int32_t posicaoDonoNoNivel(const EntradaTabelaSimbolos* dono, int32_t nivel) const;
    // What TabelaSimbolos::entradasDoEscopo gives, in its order, found
    // through the scopes of that name instead of a scan of the whole table,
    // less the variables of subprogram bodies already closed (checked when
    // they closed: a type never becomes incomplete again); with
    // `SoComIncompleta::Sim`, nothing when none has an incomplete type.
    enum class SoComIncompleta : bool { Nao, Sim };
    std::vector<EntradaTabelaSimbolos*> entradasDoEscopo(const std::string& nomeEscopo,
                                                         SoComIncompleta soComIncompleta) const;
    // `declaracao` (of the name `entrada`) was made in the scope of the open `dono`.
    void registrarDeclaracao(EntradaTabelaSimbolos* dono, EntradaTabelaSimbolos* entrada,
                             EntradaTabelaSimbolos* declaracao);

    // Stacks of forward jumps waiting for their target; -1 (posicao -1 for
    // the clean-ups) separates the groups of nested constructs.
    std::vector<int32_t> desviosCase;
    std::vector<LimpezaCase> limpezasCase;
    std::vector<int32_t> desviosBreak;
    std::vector<int32_t> desviosContinue;
    std::vector<int32_t> desviosExit;

    // The CASE alternatives whose statement is being analysed, outermost
    // first, by number: an index into copiasAlternativas.
    std::vector<int32_t> alternativasAbertas;
    // For each alternative opened in the block, the selector copies on the
    // stack while its statement runs; known when its CASE ends.
    std::vector<int32_t> copiasAlternativas;
    // How many alternatives were open when each enclosing loop began: a
    // break or continue leaves only those opened after.
    std::vector<size_t> alternativasAntesLacos;
    // The jumps of the block that leave CASE alternatives.
    std::vector<SaidaAlternativasCase> saidasCase;
    // The bodies of the block that a GOTO cannot enter, numbered from 1 as
    // they begin: for each, the body it lies in (0: none). corpoSemEntrada
    // is the innermost one being analysed.
    std::vector<int32_t> corposEnvolventes = {0};
    int32_t corpoSemEntrada = 0;
    // Stops the compile when a GOTO on `linhaGoto`, in body `corpoGoto`,
    // would enter the body that holds `rotulo`.
    void verificarEntradaCorpo(const RotuloInstrucaoLabel& rotulo, int32_t corpoGoto, int32_t linhaGoto);
    // Emits LIMPAPILHA for a jump that leaves `alternativas` (none: nothing).
    void emitirLimpezaSaida(std::vector<int32_t> alternativas);

    GeradorCodigoCompilado* gerador = nullptr;
    AnalisadorSemantico* analisador = nullptr;
    ServicosPredefinidos* servicosPredefinidos;
    TabelaSimbolos* tabela = nullptr;
    DadosAnaliseSintatica* dados = nullptr;

    // niveis.back() is level 0, the innermost; niveis[0] the global level.
    // Each owner also keeps the indexes of its levels itself.
    std::vector<std::vector<EntradaTabelaSimbolos*>> niveis;

    std::vector<DeslocamentoChamadaFuncaoVO> chamadas;  // sorted by posicao

    int32_t linhaAtual = 0;
    ResultadoCompilacao ultimoErro;
    bool criouTipoDefinido = false;
};

}  // namespace tabulix
