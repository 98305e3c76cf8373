// AnalisadorSemantico: the compiler's second pass. It replays the parse record
// (DadosAnaliseSintatica), checks declarations, statements and expressions
// against the symbol table and the type model, and appends machine words to
// the code buffer as it goes. There is no syntax tree: each routine below
// stands for one nonterminal of the grammar (Gramatica.h) and reads that
// nonterminal's production (by its name in Gramatica.def, `Producao::...`)
// and token values from the record in the order in which the parser recorded
// them.
//
// Conventions of every routine:
// - A nonterminal with several alternatives begins by popping its production
//   number and branches on it; the four with one alternative (ComandoComposto,
//   CabecalhoFuncao, CabecalhoProcedimento, Variavel) pop none.
// - Token values are popped in source order; every token popped sets the
//   line of the errors raised afterwards.
// - Left-recursive lists (statements, declarations, identifiers...) are
//   popped with SemanticoHelper::desempilharListaEsquerda and their elements
//   handled in a loop, never with one nested call per element, so a block of
//   100,000 statements does not deepen the C++ stack. Left-recursive operator
//   chains (ExpressaoRelacionalOperador, ExpressaoSimplesOperador,
//   TermoOperador) must be walked the same way.
// - A routine that analyses an expression only for its constant value cuts
//   its code off again with SemanticoHelper::truncarCodigo.
// - Errors go through SemanticoHelper::erro, which throws ExecaoSemantico;
//   the operations of the first group below catch it and keep the message
//   and line. There is no recovery.
//
// One object analyses one compilation: every used unit (the four unit
// stages) and then the main source (analisa). The routines are implemented
// by production group, one file (AnalisadorSemantico*.cpp) each:
//
//   production group                                        file
//   program and unit (the four stages), uses clauses, the   AnalisadorSemantico.cpp
//     global block, the layout of the program's code
//   declaration parts, identifier lists, TYPE sections and  ...Declaracoes.cpp
//     types, VAR sections, functions and procedures with
//     their parameters and bodies
//   LABEL declarations, CONST sections                      ...Constantes.cpp
//   the values of typed constants and initialised variables ...ConstantesTipadas.cpp
//   statement lists, compound statements, assignments,      ...Comandos.cpp
//     procedure calls, IF, WHILE, REPEAT, FOR, labels and
//     GOTO, the frame of CASE and WITH
//   CASE alternatives and labels, WITH variable lists       ...CaseWith.cpp
//   expressions: relational, additive and multiplicative    ...Expressoes.cpp
//     levels, factors, set constructors, write formats
//   names with their selectors (field, index, dereference,  ...Variaveis.cpp
//     call), argument lists, index lists
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "comum/ConjuntoInstrucoes.h"
#include "compiler/ExpressaoVO.h"
#include "compiler/SemanticoHelper.h"

namespace tabulix {

class DadosAnaliseSintatica;
class EntradaTabelaSimbolos;
class GeradorCodigoCompilado;
class RotulosBloco;
class TabelaSimbolos;
class Tipo;
class TipoFuncao;
struct IntervaloIndexacao;

// What the first stage of a unit's analysis hands to the later ones.
struct DadosAnaliseSemanticaInterfaceUnit {
    std::string nome;  // the unit name after UNIT, as its entry holds it (upper case)
    bool possuiBlocoInicializacao = false;  // the unit ends with a compound statement
    int32_t proximoEndereco = 0;            // next free global offset after the interface
    EntradaTabelaSimbolos* simbolo = nullptr;           // owner of the interface declarations
    std::vector<EntradaTabelaSimbolos*> usos;           // the interface uses clause
    CodigoInicializacao codigoInicializacao;            // initialisation words so far
    DadosAnaliseSintatica* dados = nullptr;             // the unit's parse record, read on by stage 4
};

class AnalisadorSemantico {
public:
    AnalisadorSemantico();
    ~AnalisadorSemantico();
    AnalisadorSemantico(const AnalisadorSemantico&) = delete;
    AnalisadorSemantico& operator=(const AnalisadorSemantico&) = delete;

    // --- operations of the compile driver; each catches its own errors

    // Analyses the main source of the compilation (a program, or a unit
    // with its four stages). `donos` are the used units' entries whose
    // interface declarations are visible.
    void analisa(TabelaSimbolos* tabela, DadosAnaliseSintatica* dados, std::vector<EntradaTabelaSimbolos*> donos,
                 GeradorCodigoCompilado* gerador, bool principal);
    // Stage 1 of a unit: its heading and interface uses clause.
    DadosAnaliseSemanticaInterfaceUnit analisaCabecalhoUnidade(TabelaSimbolos* tabela, DadosAnaliseSintatica* dados,
                                                               std::vector<EntradaTabelaSimbolos*> donos,
                                                               GeradorCodigoCompilado* gerador);
    // Stage 2: the interface declarations.
    void analisaInterfaceUnidade(DadosAnaliseSemanticaInterfaceUnit* unidade, TabelaSimbolos* tabela,
                                 DadosAnaliseSintatica* dados, std::vector<EntradaTabelaSimbolos*> donos,
                                 GeradorCodigoCompilado* gerador);
    // Stage 3: the implementation uses clause.
    std::vector<EntradaTabelaSimbolos*> analisaUsesImplementacao(TabelaSimbolos* tabela, DadosAnaliseSintatica* dados,
                                                                 std::vector<EntradaTabelaSimbolos*> donos,
                                                                 GeradorCodigoCompilado* gerador);
    // Stage 4: the implementation and the initialisation block.
    void analisaImplementacaoUnidade(DadosAnaliseSemanticaInterfaceUnit unidade,
                                     std::vector<EntradaTabelaSimbolos*> donos,
                                     std::vector<EntradaTabelaSimbolos*> usosImplementacao, TabelaSimbolos* tabela,
                                     DadosAnaliseSintatica* dados, GeradorCodigoCompilado* gerador);
    // End of the compilation: writes the targets of the recorded calls, then
    // reports a FORWARD or interface heading that got no body.
    void verificaImplementacoes();

    bool possuiErro() const { return erro.possuiMensagem(); }
    std::string getMensagemErro() const { return formatarMensagemCompilacao(erro); }
    int32_t getLinhaErro() const { return erro.linha; }
    const ResultadoCompilacao& getErro() const { return erro; }
    // The name in the heading of the unit analysed last; empty at first.
    std::string getNomeUnidade() const { return nomeUnidade; }
    int32_t getCelulasGlobais() const { return celulasGlobais; }
    SemanticoHelper& getAuxiliar() { return auxiliar; }

    // --- program and unit structure (AnalisadorSemantico.cpp)

    void analisaPrograma();
    void analisaCabecalhoPrograma();
    std::vector<EntradaTabelaSimbolos*> analisaClausulaUses();

    // --- declarations (AnalisadorSemanticoDeclaracoes.cpp)
    // `proximoEndereco` is the block's counter of frame offsets, and
    // `codigoInicializacao` the block's list of initialisation words, which
    // the block emits before its statements.

    void analisaDeclaracoes(int32_t& proximoEndereco, CodigoInicializacao& codigoInicializacao,
                            RotulosBloco& rotulos);
    void analisaSecaoDeclaracoes(int32_t& proximoEndereco, CodigoInicializacao& codigoInicializacao);
    void analisaDeclaracoesInterface(int32_t& proximoEndereco, CodigoInicializacao& codigoInicializacao);
    // The names of a list, in source order.
    std::vector<EntradaTabelaSimbolos*> analisaListaIdentificadores(DeclaracaoNomes declaracao);

    // labels and constants
    void analisaDeclaracaoLabel(RotulosBloco& rotulos);
    std::string analisaRotulo();
    void analisaListaDeclaracoesConstantes(int32_t& proximoEndereco, CodigoInicializacao& codigoInicializacao);
    void analisaDeclaracaoConstante(int32_t& proximoEndereco, CodigoInicializacao& codigoInicializacao);

    // typed constants and initial values
    void avaliaConstante(const std::vector<int32_t>& deslocamentos, Tipo* tipo,
                         CodigoInicializacao& codigoInicializacao);
    std::vector<ExpressaoVO> analisaConstanteArray(Tipo* tipo, const std::vector<int32_t>& deslocamentos,
                                                   CodigoInicializacao& codigoInicializacao);
    std::vector<ExpressaoVO> analisaListaConstantesRegistro(const std::vector<int32_t>& deslocamentos,
                                                            Tipo* tipoRegistro,
                                                            CodigoInicializacao& codigoInicializacao);
    int32_t analisaCamposConstanteRegistro(const std::vector<int32_t>& deslocamentos, Tipo* tipo,
                                           CodigoInicializacao& codigoInicializacao);

    // types
    void analisaDeclaracaoTipos();
    Tipo* analisaDefinicaoTipo();
    Tipo* analisaIdentificadorTipo();
    std::vector<IntervaloIndexacao> analisaTipoIntervalo();
    std::vector<EntradaTabelaSimbolos*> analisaCamposRegistro();
    std::vector<EntradaTabelaSimbolos*> analisaListaCamposRegistro();

    // variables and subprograms
    void analisaListaDeclaracoesVariaveis(int32_t& proximoEndereco, CodigoInicializacao& codigoInicializacao);
    void analisaDeclaracaoVariaveis(int32_t& proximoEndereco, CodigoInicializacao& codigoInicializacao);
    void analisaDeclaracaoFuncao();
    void analisaDeclaracaoProcedimento();
    EntradaTabelaSimbolos* analisaCabecalhoFuncao(bool semCorpo);
    EntradaTabelaSimbolos* analisaCabecalhoProcedimento(bool semCorpo);
    std::vector<EntradaTabelaSimbolos*> analisaParametrosFormais(bool naoDeclarar);
    std::vector<EntradaTabelaSimbolos*> analisaListaGruposParametros(bool naoDeclarar);
    std::vector<EntradaTabelaSimbolos*> analisaGrupoParametros(bool naoDeclarar);

    // --- statements (AnalisadorSemanticoComandos.cpp)
    // `dentroDeLaco`: the statement lies in the body of a WHILE, REPEAT or
    // FOR of the same subprogram. `rotulos`: the labels of the block.

    void analisaComandoComposto(bool dentroDeLaco, RotulosBloco& rotulos);
    void analisaListaComandos(bool dentroDeLaco, RotulosBloco& rotulos);
    void analisaComando(bool dentroDeLaco, RotulosBloco& rotulos);
    // ComandoChamadaSemArgumentos and ComandoChamadaComArgumentos: a
    // procedure statement naming `nome`.
    void analisaChamadaProcedimento(EntradaTabelaSimbolos* nome, bool temArgumentos, bool dentroDeLaco);
    // CASE: each returns the number of label tests it analysed.
    int32_t analisaAlternativasCase(bool dentroDeLaco, Tipo* tipoSeletor, RotulosBloco& rotulos);
    int32_t analisaListaAlternativasCase(bool dentroDeLaco, Tipo* tipoSeletor, RotulosBloco& rotulos);
    int32_t analisaListaRotulosCase(Tipo* tipoSeletor, std::vector<int32_t>& posicoesDo);
    void analisaRotuloCase(Tipo* tipoSeletor, std::vector<int32_t>& posicoesDo);
    void analisaListaVariaveisWith();
    // The code of a WITH's record gives the same address wherever it runs.
    static bool enderecoFixo(const TrechoCodigo& codigo);

    // --- expressions (AnalisadorSemanticoExpressoes.cpp)
    // `operando`: a subprogram name stands for the subprogram itself (the
    // value for a procedural variable or parameter), not for a call.

    ExpressaoVO analisaExpressaoRelacional(bool operando);
    ExpressaoVO analisaExpressaoSimples(bool operando);
    ExpressaoVO analisaTermo(bool operando);
    ExpressaoVO analisaFator(bool operando);
    // `uso`: what the address the name's selectors leave is for.
    ExpressaoVO analisaIdentificadorExpressao(bool marcarLinha, UsoSelecao uso = UsoSelecao::Valor);
    // `uso`: what a predefined procedure does with each argument's address.
    std::vector<ExpressaoVO> analisaArgumentos(EntradaTabelaSimbolos* entrada, TipoFuncao* assinatura,
                                               ArgumentosComoNomes comoNomes = ArgumentosComoNomes::Nao,
                                               const UsoArgumento& uso = {});
    std::vector<ExpressaoVO> analisaListaArgumentos(EntradaTabelaSimbolos* entrada, TipoFuncao* assinatura,
                                                    ArgumentosComoNomes comoNomes, const UsoArgumento& uso);
    ExpressaoVO analisaFormatoEscrita(bool operando);
    // `pendentes`: the indexes of the lists just before this one, whose
    // element is still an array (no CALCPOSVET yet). `selecao`: what the
    // address is for and where the last instruction of the address indexed
    // into starts (SelecaoIndexada).
    std::vector<ExpressaoVO> analisaListaIndices(EntradaTabelaSimbolos* simbolo, Tipo* tipoArray,
                                                 int32_t pendentes = 0,
                                                 SelecaoIndexada selecao = {});
    // After an index into `indexado`: element 0 of a string becomes its
    // length word (ExpressaoVO::comprimentoCadeia).
    void marcarComprimentoCadeia(ExpressaoVO& atual, const Tipo* indexado, const ExpressaoVO& indice);
    // After an index into `indexado`: the element's offset in the variable
    // it lies in (ExpressaoVO::deslocamentoRaiz), or in the element an index
    // known only at run time selects (ExpressaoVO::elementoCalculado).
    void deslocarNaRaiz(ExpressaoVO& atual, const Tipo* indexado, const ExpressaoVO& indice);
    std::vector<ExpressaoVO> analisaConstrutorConjunto();
    std::vector<ExpressaoVO> analisaConjunto();

    // What the code of a name and its selectors leaves besides its value
    // object (AnalisadorSemanticoVariaveis.cpp); the last identifier
    // analysed (analisaIdentificadorExpressao) is kept in getUltimoAcesso.
    struct AcessoVariavel {
        // The code pushes the address of memory of the program: a variable,
        // parameter, field or element, or what a pointer points to.
        bool enderecavel = false;
        // The code pushes an address inside a value lying on the machine
        // stack under it (a function's result, or a named string constant
        // laid out there to be indexed), of this many cells; 0 for none.
        // Loading through it drops those cells; it cannot be stored through.
        int32_t celulasTemporario = 0;
        // The function (or constant) whose value that is, for messages.
        EntradaTabelaSimbolos* origemTemporario = nullptr;
        // Selectors follow the name.
        bool possuiSeletores = false;
        // The name has no declaration of the program's own in a visible
        // scope and is a predefined function or constant.
        bool nomePredefinido = false;
        // A predefined function with parameters still waiting for its arguments.
        bool predefinidoPendente = false;
        // A named string constant was laid out on the stack to be indexed.
        bool constanteMaterializada = false;
        // The code pushes the address of a WITH's copy of a function's
        // result (origemTemporario names the function): it can be read and
        // selected from, not stored through, passed by reference or pointed to.
        bool copiaDeResultado = false;
        // What the address is for (analisaIdentificadorExpressao's caller says).
        UsoSelecao uso = UsoSelecao::Valor;
        // The code reaches into a function's result, on the stack or in a
        // WITH's copy: read, never stored into, passed by reference or
        // pointed to (ExpressaoVO::parteDeResultado once loaded).
        bool parteDeResultado() const { return celulasTemporario > 0 || copiaDeResultado; }
    };
    const AcessoVariavel& getUltimoAcesso() const { return ultimoAcesso; }

    // Line of the last LINHA emitted at statement level, and the one the
    // analysis of an assignment target keeps for its own LINHA; a LINHA is
    // not repeated for the line its memory holds. Both start afresh with each
    // source analysed (analisaPrograma, stage 4), so the code of a source never
    // depends on what was compiled before it.
    int32_t ultimaLinhaComando = 0;
    int32_t ultimaLinhaIdentificador = 0;

    // Numbers the enumeration types ("ENUMERACAO" + n) over the whole run of
    // the program; never reset.
    static inline int32_t contadorEnumeracoes = 0;

private:
    // Runs one operation of the driver, keeping a semantic error's message
    // and line instead of letting it out.
    template <typename Operacao>
    void capturandoErros(Operacao&& operacao);

    // One more level of the routines that nest in the source: statements,
    // expressions, type definitions, typed constants and subprograms inside
    // subprograms. The parser takes any depth, but each level here is a
    // handful of C++ frames, so a level past the limit is an error rather
    // than the end of the thread's stack.
    class NivelAninhamento {
    public:
        explicit NivelAninhamento(AnalisadorSemantico& analisador);
        ~NivelAninhamento() { --analisador.niveisAninhamento; }
        NivelAninhamento(const NivelAninhamento&) = delete;
        NivelAninhamento& operator=(const NivelAninhamento&) = delete;

    private:
        AnalisadorSemantico& analisador;
    };
    int32_t niveisAninhamento = 0;

    // The four stages without their own catch, for `analisa` on a unit.
    DadosAnaliseSemanticaInterfaceUnit cabecalhoUnidade(TabelaSimbolos* tabela, DadosAnaliseSintatica* dados,
                                                        const std::vector<EntradaTabelaSimbolos*>& donos,
                                                        GeradorCodigoCompilado* gerador);
    void interfaceUnidade(DadosAnaliseSemanticaInterfaceUnit* unidade, TabelaSimbolos* tabela,
                          DadosAnaliseSintatica* dados, const std::vector<EntradaTabelaSimbolos*>& donos,
                          GeradorCodigoCompilado* gerador);
    std::vector<EntradaTabelaSimbolos*> usesImplementacao(TabelaSimbolos* tabela, DadosAnaliseSintatica* dados,
                                                          const std::vector<EntradaTabelaSimbolos*>& donos,
                                                          GeradorCodigoCompilado* gerador);
    void implementacaoUnidade(const DadosAnaliseSemanticaInterfaceUnit& unidade,
                              const std::vector<EntradaTabelaSimbolos*>& donos,
                              const std::vector<EntradaTabelaSimbolos*>& usosImplementacao, TabelaSimbolos* tabela,
                              DadosAnaliseSintatica* dados, GeradorCodigoCompilado* gerador);
    // End of a unit's implementation: a heading of its interface (or a
    // FORWARD of its implementation) still without a body is an error of
    // the unit itself.
    void verificarCorposUnidade(const EntradaTabelaSimbolos* donoInterface,
                                const EntradaTabelaSimbolos* donoImplementacao);

    // Emits PROGRAM(0, 4000, 4) when the code is still empty.
    void emitirProgramaSeVazio();
    // The global cells now reach `proximoEndereco`: PROGRAM's first operand
    // follows.
    void registrarCelulasGlobais(int32_t proximoEndereco);
    // Emits a block's initialisation words, each with its declaration's line.
    void emitirCodigoInicializacao(const CodigoInicializacao& codigoInicializacao);
    // Emits GOTO(0) and returns the position of its operand.
    int32_t emitirDesvioPendente();
    // The declarations and statements of the program's block or a unit's
    // implementation, after their GOTO (whose operand lies at posicaoDesvio):
    // the globals, then at the GOTO's target the initialisation words and,
    // with `PossuiComandos::Sim`, the block's statements.
    enum class PossuiComandos : bool { Nao, Sim };
    void analisaBlocoGlobal(int32_t proximoEndereco, CodigoInicializacao codigoInicializacao, int32_t posicaoDesvio,
                            PossuiComandos possuiComandos);
    // The subprogram body after its heading (DeclaracaoFuncaoComCorpo, DeclaracaoProcedimentoComCorpo).
    void analisaCorpoSubprograma(EntradaTabelaSimbolos* subprograma, TipoSubprograma tipoSubprograma);
    // A FORWARD heading (DeclaracaoFuncaoForward, DeclaracaoProcedimentoForward).
    void registrarSemCorpo(EntradaTabelaSimbolos* subprograma);

    // --- the steps of statements and expressions (expressoes)

    // Statements (AnalisadorSemanticoComandos.cpp).
    void analisaAtribuicao();
    void analisaComandoIf(bool comElse, bool dentroDeLaco, RotulosBloco& rotulos);
    void analisaComandoWhile(RotulosBloco& rotulos);
    void analisaComandoRepeat(RotulosBloco& rotulos);
    void analisaComandoFor(RotulosBloco& rotulos);
    void analisaComandoCase(bool comElse, bool dentroDeLaco, RotulosBloco& rotulos);
    void analisaComandoWith(bool dentroDeLaco, RotulosBloco& rotulos);
    // A condition of IF, WHILE or REPEAT: an expression that must be boolean.
    void analisaCondicao();
    // The FOR statement's initial value or limit, against its variable.
    void verificarExpressaoFor(const ExpressaoVO& variavel, const ExpressaoVO& expressao);
    // An assignment target (or FOR variable) must have an address to store through.
    void verificarDestinoAtribuicao(const ExpressaoVO& destino, const AcessoVariavel& acesso);
    // Appends a copy of the code [inicio, fim) with its calls; jumps inside
    // the copied code are moved with it.
    void copiarCodigo(int32_t inicio, int32_t fim);
    // Removes the records of the WITH statements entered since the list had `tamanho` records.
    void restaurarRegistrosWith(size_t tamanho);

    // The cells of a block's frame that the program cannot name, after its
    // declared ones: a FOR's limit, a WITH's record address or its copy of a
    // function's result. A statement takes them when it starts and gives
    // them back when it ends, so statements that follow one another share
    // them; the frame grows by the most ever taken at once.
    struct CelulasOcultas {
        int32_t inicio = 0;  // the first offset after the block's declared cells
        int32_t emUso = 0;
        int32_t maximo = 0;
    };
    CelulasOcultas celulasOcultas;
    // The statements of a block whose declared cells end at
    // `proximoEndereco`, which then counts the hidden cells as well.
    void analisaComandosBloco(int32_t& proximoEndereco, RotulosBloco& rotulos);
    // The frame offset of `celulas` hidden cells taken now.
    int32_t reservarCelulasOcultas(int32_t celulas);
    // Gives back the last `celulas` hidden cells taken.
    void liberarCelulasOcultas(int32_t celulas);

    // Operators (AnalisadorSemanticoExpressoes.cpp).
    ExpressaoVO aplicarRelacional(int32_t codigo, const ExpressaoVO& esquerda, const ExpressaoVO& direita);
    ExpressaoVO aplicarAditivo(const ExpressaoVO& esquerda, bool operando);
    ExpressaoVO aplicarMultiplicativo(const ExpressaoVO& esquerda, bool operando);
    // A folding operation of AvaliacaoConstantes.h.
    using Dobragem = void (*)(ExpressaoVO*, ExpressaoVO, ExpressaoVO);
    ExpressaoVO aplicarLogico(const ExpressaoVO& esquerda, bool operando, CodigoInstrucao instrucao,
                              const char* nomeOperacao, Dobragem dobrar);
    void aplicarUnario(int32_t codigo, ExpressaoVO& fator);
    // The integer, real or set instruction for a numeric or set operand
    // pair, with the casts of a mixed pair; the result's type, or null for
    // any other pair.
    Tipo* emitirAritmetica(const ExpressaoVO& esquerda, const ExpressaoVO& direita, CodigoInstrucao inteiro,
                           CodigoInstrucao real, CodigoInstrucao conjunto);
    void verificarElementosConjuntos(const ExpressaoVO& esquerda, const ExpressaoVO& direita);
    // A type name where a value is wanted is an error; analisaOperando
    // passes its argument on after that check.
    void exigirValor(const ExpressaoVO& expressao);
    ExpressaoVO analisaOperando(ExpressaoVO expressao);
    // Pops a binary operator's token (its code) once its left operand is analysed.
    int32_t desempilharOperador(const ExpressaoVO& esquerda);
    [[noreturn]] void erroTipoOperacao(const char* nomeOperacao);
    // Replaces the code from `inicio` on by one load of a constant result.
    void reemitirConstante(const ExpressaoVO& expressao, int32_t inicio);
    void emitirConjuntoConstante(const ValorConjunto& intervalos);
    void emitirCadeiaConstante(const std::string& texto);

    // Factors (AnalisadorSemanticoExpressoes.cpp).
    ExpressaoVO analisaFatorSimples(Producao producao, bool operando);
    // Whether the variable follows '@' (FatorEndereco) and gives its address.
    enum class TomaEndereco : bool { Nao, Sim };
    ExpressaoVO analisaFatorVariavel(bool operando, TomaEndereco tomaEndereco);
    ExpressaoVO analisaFatorConjunto();
    void emitirConstanteNomeada(ExpressaoVO& expressao);
    // Pushes a subprogram's code address; recorded like a call, so a body
    // that comes after this use (FORWARD) still gets its address written.
    void emitirEnderecoSubprograma(EntradaTabelaSimbolos* subprograma);

    // Names and selectors (AnalisadorSemanticoVariaveis.cpp).
    enum class CargaValor { Palavras, Cadeia, Conjunto };
    // The selectors of the name whose code `expressao` and `acesso`
    // describe, applied in place; `acesso` becomes getUltimoAcesso.
    void concluirAcesso(ExpressaoVO& expressao, AcessoVariavel& acesso);
    void percorrerSeletores(ExpressaoVO& atual, AcessoVariavel& acesso, int32_t indices);
    void analisaChamadaSeletor(ExpressaoVO& atual, AcessoVariavel& acesso, bool primeiroSeletor);
    void prepararBaseSelecao(ExpressaoVO& atual, AcessoVariavel& acesso);
    // The selectors apply to a value that a call left on the stack.
    bool ehValorNaPilha(const ExpressaoVO& atual, const AcessoVariavel& acesso) const;
    void enderecarTemporario(Tipo* tipo, EntradaTabelaSimbolos* origem, AcessoVariavel& acesso);
    void exigirEndereco(const ExpressaoVO& atual, const AcessoVariavel& acesso);
    // Loads the value at the address on top of the stack (dropping a
    // temporary value it points into).
    void emitirCarga(int32_t celulas, CargaValor carga, AcessoVariavel& acesso);
    void emitirCargaValor(Tipo* tipo, AcessoVariavel& acesso);
    void converterArgumento(ExpressaoVO& argumento, Tipo* parametro);
    // A subprogram's name given as the value of a procedural variable or
    // parameter: only one declared at the program's level has no enclosing
    // frame to reach, so any other is refused.
    void verificarSubprogramaComoValor(const ExpressaoVO& valor, const Tipo* destino);
    // A string variable passed to a var string parameter: the callee may
    // store as many characters as the parameter holds, so the variable must
    // hold as many. `posicao` is 0-based.
    void verificarCapacidadeCadeiaVar(const ExpressaoVO& argumento, const Tipo* parametro, int32_t posicao,
                                      const EntradaTabelaSimbolos* subprograma);

    AcessoVariavel ultimoAcesso;
    // An argument read as a name (ArgumentosComoNomes) is under way and has
    // so far been one factor: no operator, sign or other kind of factor
    // has cleared this yet. The variable factor that takes it leaves a
    // procedural variable named alone uncalled.
    bool argumentoSoNome = false;
    // Clears argumentoSoNome when a level of the expression has more than one element.
    void limitarArgumentoSoNome(std::size_t elementos) {
        if (elementos > 1) argumentoSoNome = false;
    }
    // What the argument under way is for, taken (and cleared) by its first
    // variable factor: a var parameter's argument or a predefined
    // procedure's target must be that variable, and an index or argument
    // inside its selectors is a value.
    UsoSelecao usoArgumento = UsoSelecao::Valor;
    // The intervals of the named set constants (their value text is "SET").
    std::unordered_map<const EntradaTabelaSimbolos*, ValorConjunto> conjuntosConstantes;

    TabelaSimbolos* tabela = nullptr;
    SemanticoHelper auxiliar;
    GeradorCodigoCompilado* gerador = nullptr;
    ResultadoCompilacao erro;
    // Global cells of the whole compilation so far, over all units and the program.
    int32_t celulasGlobais = 0;
    std::string nomeUnidade;
    // Entries of the parameters of procedural types, which are not declared
    // anywhere; they live for the analysis.
    std::vector<std::unique_ptr<EntradaTabelaSimbolos>> entradasAvulsas;
};

}  // namespace tabulix
