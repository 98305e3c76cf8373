// The semantic walker's program and unit structure: the operations of the
// compile driver, the four stages of a unit, the program, and the layout of a
// compiled program's code:
//
//   0..3   PROGRAM(total global cells, 4000, 4)
//          per unit, in the order the implementations are analysed:
//            GOTO L; the unit's subprograms; L: its initialisation words;
//            the statements of its initialisation block, when it has one
//          the main program:
//            GOTO M; its subprograms; M: its initialisation words; the
//            statements of the main block; ENDPROG
//
// The globals of all sources share the main frame and are numbered from 3
// over the whole compilation, in the order of analysis.
#include "compiler/AnalisadorSemantico.h"

#include <exception>

#include "comum/Conversoes.h"
#include "comum/Limites.h"
#include "compiler/MensagensCompilacao.h"
#include "compiler/DadosAnaliseSintatica.h"
#include "compiler/ExecaoSemantico.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "comum/PaginasCodigo.h"
#include "compiler/RotuloInstrucaoLabel.h"
#include "compiler/TabelaSimbolos.h"

namespace tabulix {

namespace {

// Offsets 0, 1 and 2 of every frame hold its link words.
constexpr int32_t PRIMEIRO_DESLOCAMENTO = 3;

// PROGRAM's operands: its first is patched with the global cells; the
// second is a constant the machine does not read; the third is where
// execution continues, the word after PROGRAM.
constexpr int32_t POSICAO_CELULAS_GLOBAIS = 1;
constexpr int32_t SEGUNDO_OPERANDO_PROGRAM = 4000;
constexpr int32_t INICIO_EXECUCAO = 4;

// Owner of the main program's declarations; a unit's implementation
// declarations are owned by this prefix followed by the unit's name.
constexpr const char* DONO_PROGRAMA = "PROGRAM";
constexpr const char* PREFIXO_DONO_IMPLEMENTACAO = "IMPLEMENTATION_";

}  // namespace

AnalisadorSemantico::AnalisadorSemantico() = default;

AnalisadorSemantico::NivelAninhamento::NivelAninhamento(AnalisadorSemantico& analisador) : analisador(analisador) {
    if (analisador.niveisAninhamento >= MAXIMO_NIVEIS_ANINHAMENTO) {
        // The construct that passes the limit may hold no token the walker
        // has read yet (nested begins): its line comes from the parse record.
        const int32_t linha = analisador.auxiliar.getLinhaUltimaProducao();
        if (linha > analisador.auxiliar.getLinhaAtual()) analisador.auxiliar.setLinhaAtual(linha);
        analisador.auxiliar.erro(deUtf8(mensagensCompilacao::ANINHAMENTO_EXCESSIVO));
    }
    ++analisador.niveisAninhamento;
}

AnalisadorSemantico::~AnalisadorSemantico() = default;

template <typename Operacao>
void AnalisadorSemantico::capturandoErros(Operacao&& operacao) {
    try {
        operacao();
    } catch (const ExecaoSemantico&) {
        erro = auxiliar.getErro();
    } catch (const std::exception& falha) {
        // A fault of the compiler itself (or memory exhausted) still ends the
        // compilation with a message, never with an exception at the driver.
        erro = {FaseCompilacao::Semantica, {}, auxiliar.getLinhaAtual(),
                deUtf8(mensagensCompilacao::ERRO_INTERNO_COMPILADOR) + utf8Para1252(falha.what()), {}, {}};
    }
}

// --- operations of the compile driver

void AnalisadorSemantico::analisa(TabelaSimbolos* tabelaSimbolos, DadosAnaliseSintatica* dados,
                                  std::vector<EntradaTabelaSimbolos*> donos, GeradorCodigoCompilado* geradorCodigo,
                                  bool principal) {
    capturandoErros([&] {
        tabela = tabelaSimbolos;
        gerador = geradorCodigo;
        auxiliar.inicializar(this, gerador, tabela, dados, donos);
        if (dados->ehPrograma()) {
            analisaPrograma();
            return;
        }
        DadosAnaliseSemanticaInterfaceUnit unidade = cabecalhoUnidade(tabela, dados, donos, gerador);
        interfaceUnidade(&unidade, tabela, dados, donos, gerador);
        if (!dados->ehUnidade() || !principal) return;
        auxiliar.adicionarDonosVisiveis(unidade.usos);
        std::vector<EntradaTabelaSimbolos*> usos = usesImplementacao(tabela, dados, donos, gerador);
        implementacaoUnidade(unidade, donos, usos, tabela, dados, gerador);
    });
}

DadosAnaliseSemanticaInterfaceUnit AnalisadorSemantico::analisaCabecalhoUnidade(
    TabelaSimbolos* tabelaSimbolos, DadosAnaliseSintatica* dados, std::vector<EntradaTabelaSimbolos*> donos,
    GeradorCodigoCompilado* geradorCodigo) {
    DadosAnaliseSemanticaInterfaceUnit unidade;
    capturandoErros([&] { unidade = cabecalhoUnidade(tabelaSimbolos, dados, donos, geradorCodigo); });
    return unidade;
}

void AnalisadorSemantico::analisaInterfaceUnidade(DadosAnaliseSemanticaInterfaceUnit* unidade,
                                                  TabelaSimbolos* tabelaSimbolos, DadosAnaliseSintatica* dados,
                                                  std::vector<EntradaTabelaSimbolos*> donos,
                                                  GeradorCodigoCompilado* geradorCodigo) {
    capturandoErros([&] { interfaceUnidade(unidade, tabelaSimbolos, dados, donos, geradorCodigo); });
}

std::vector<EntradaTabelaSimbolos*> AnalisadorSemantico::analisaUsesImplementacao(
    TabelaSimbolos* tabelaSimbolos, DadosAnaliseSintatica* dados, std::vector<EntradaTabelaSimbolos*> donos,
    GeradorCodigoCompilado* geradorCodigo) {
    std::vector<EntradaTabelaSimbolos*> usos;
    capturandoErros([&] { usos = usesImplementacao(tabelaSimbolos, dados, donos, geradorCodigo); });
    return usos;
}

void AnalisadorSemantico::analisaImplementacaoUnidade(DadosAnaliseSemanticaInterfaceUnit unidade,
                                                      std::vector<EntradaTabelaSimbolos*> donos,
                                                      std::vector<EntradaTabelaSimbolos*> usosImplementacao,
                                                      TabelaSimbolos* tabelaSimbolos, DadosAnaliseSintatica* dados,
                                                      GeradorCodigoCompilado* geradorCodigo) {
    capturandoErros(
        [&] { implementacaoUnidade(unidade, donos, usosImplementacao, tabelaSimbolos, dados, geradorCodigo); });
}

void AnalisadorSemantico::verificaImplementacoes() {
    capturandoErros([&] {
        if (!gerador) return;
        auxiliar.remendarChamadas();
        auxiliar.verificarImplementacoes();
    });
}

// --- the four stages of a unit

DadosAnaliseSemanticaInterfaceUnit AnalisadorSemantico::cabecalhoUnidade(
    TabelaSimbolos* tabelaSimbolos, DadosAnaliseSintatica* dados, const std::vector<EntradaTabelaSimbolos*>& donos,
    GeradorCodigoCompilado* geradorCodigo) {
    tabela = tabelaSimbolos;
    gerador = geradorCodigo;
    auxiliar.inicializar(this, gerador, tabela, dados, donos);
    DadosAnaliseSemanticaInterfaceUnit unidade;
    // UNIT IDENT ';' INTERFACE ClausulaUses DeclaracoesInterface
    // IMPLEMENTATION ClausulaUses Declaracoes, then ComandoComposto '.' or END '.'
    const Producao producao = auxiliar.desempilharProducao();
    if (producao != Producao::UnidadeComInicializacao && producao != Producao::UnidadeSemInicializacao)
        return unidade;
    EntradaTabelaSimbolos* nome = auxiliar.desempilharSimbolo();
    nomeUnidade = nome->nome;
    unidade.nome = nome->nome;
    unidade.usos = analisaClausulaUses();
    unidade.simbolo = nome;
    unidade.possuiBlocoInicializacao = producao == Producao::UnidadeComInicializacao;
    return unidade;
}

void AnalisadorSemantico::interfaceUnidade(DadosAnaliseSemanticaInterfaceUnit* unidade, TabelaSimbolos* tabelaSimbolos,
                                           DadosAnaliseSintatica* dados,
                                           const std::vector<EntradaTabelaSimbolos*>& donos,
                                           GeradorCodigoCompilado* geradorCodigo) {
    tabela = tabelaSimbolos;
    gerador = geradorCodigo;
    auxiliar.inicializar(this, gerador, tabela, dados, donos);
    auxiliar.adicionarDonosVisiveis(unidade->usos);
    emitirProgramaSeVazio();
    auxiliar.adicionarDonoVisivel(tabela->obterEntrada(unidade->nome));

    int32_t proximoEndereco = celulasGlobais + PRIMEIRO_DESLOCAMENTO;
    CodigoInicializacao codigoInicializacao;
    analisaDeclaracoesInterface(proximoEndereco, codigoInicializacao);
    // The interface's variables are checked here, in the unit's file: a
    // source that uses the unit may never name them.
    auxiliar.verificarTiposIncompletos();
    unidade->codigoInicializacao = std::move(codigoInicializacao);
    unidade->proximoEndereco = proximoEndereco;
    unidade->dados = auxiliar.getDados();
    // The interface's cells are taken now: units compiled before this
    // unit's implementation (those its implementation uses) get cells of
    // their own after them.
    registrarCelulasGlobais(proximoEndereco);
    auxiliar.fecharNivel();
}

std::vector<EntradaTabelaSimbolos*> AnalisadorSemantico::usesImplementacao(
    TabelaSimbolos* tabelaSimbolos, DadosAnaliseSintatica* dados, const std::vector<EntradaTabelaSimbolos*>& donos,
    GeradorCodigoCompilado* geradorCodigo) {
    tabela = tabelaSimbolos;
    gerador = geradorCodigo;
    auxiliar.inicializar(this, gerador, tabela, dados, donos);
    return analisaClausulaUses();
}

void AnalisadorSemantico::implementacaoUnidade(const DadosAnaliseSemanticaInterfaceUnit& unidade,
                                               const std::vector<EntradaTabelaSimbolos*>& donos,
                                               const std::vector<EntradaTabelaSimbolos*>& usosImplementacao,
                                               TabelaSimbolos* tabelaSimbolos, DadosAnaliseSintatica* dados,
                                               GeradorCodigoCompilado* geradorCodigo) {
    tabela = tabelaSimbolos;
    gerador = geradorCodigo;
    auxiliar.inicializar(this, gerador, tabela, dados, donos);
    if (unidade.dados) auxiliar.inicializar(this, gerador, tabela, unidade.dados, donos);
    ultimaLinhaComando = 0;
    ultimaLinhaIdentificador = 0;
    nomeUnidade = unidade.nome;
    auxiliar.adicionarDonosVisiveis(usosImplementacao);

    const int32_t posicaoDesvio = emitirDesvioPendente();

    if (unidade.simbolo) auxiliar.adicionarDonoVisivel(unidade.simbolo);
    EntradaTabelaSimbolos* donoImplementacao = tabela->obterEntrada(PREFIXO_DONO_IMPLEMENTACAO + unidade.nome);
    auxiliar.adicionarDonoVisivel(donoImplementacao);

    // The implementation's cells follow every global taken so far: normally
    // right after the interface's, or after the cells of the units that
    // this unit's implementation uses.
    analisaBlocoGlobal(celulasGlobais + PRIMEIRO_DESLOCAMENTO, unidade.codigoInicializacao, posicaoDesvio,
                       unidade.possuiBlocoInicializacao ? PossuiComandos::Sim : PossuiComandos::Nao);
    // An exit in the initialisation block leaves the block; the code that
    // follows (the next unit's or the program's) is what runs after it.
    auxiliar.remendarTodosDesvios(gerador->getEnderecoAtual());
    verificarCorposUnidade(unidade.simbolo, donoImplementacao);
    auxiliar.fecharNivel();
}

void AnalisadorSemantico::verificarCorposUnidade(const EntradaTabelaSimbolos* donoInterface,
                                                 const EntradaTabelaSimbolos* donoImplementacao) {
    auxiliar.verificarImplementacoes({donoInterface, donoImplementacao});
}

// --- the program

void AnalisadorSemantico::analisaPrograma() {
    // CabecalhoPrograma ClausulaUses Declaracoes ComandoComposto '.'
    if (auxiliar.desempilharProducao() != Producao::Programa) return;
    ultimaLinhaComando = 0;
    ultimaLinhaIdentificador = 0;
    emitirProgramaSeVazio();

    analisaCabecalhoPrograma();
    auxiliar.adicionarDonosVisiveis(analisaClausulaUses());
    auxiliar.adicionarDonoVisivel(tabela->obterEntrada(DONO_PROGRAMA));

    const int32_t posicaoDesvio = emitirDesvioPendente();
    analisaBlocoGlobal(celulasGlobais + PRIMEIRO_DESLOCAMENTO, {}, posicaoDesvio, PossuiComandos::Sim);
    // Every exit of the main block goes to its end.
    auxiliar.remendarTodosDesvios(gerador->getEnderecoAtual());
    auxiliar.fecharNivel();
    gerador->emitir(CodigoInstrucao::ENDPROG);
}

void AnalisadorSemantico::analisaCabecalhoPrograma() {
    switch (auxiliar.desempilharProducao()) {
        case Producao::CabecalhoProgramaSimples:  // PROGRAM IDENT ';'
            auxiliar.desempilharLinha();
            break;
        case Producao::CabecalhoProgramaComParametros:  // the names in parentheses are not declared
            auxiliar.desempilharLinha();
            analisaListaIdentificadores(DeclaracaoNomes::SoLer);
            break;
        default:  // CabecalhoProgramaAusente
            break;
    }
}

std::vector<EntradaTabelaSimbolos*> AnalisadorSemantico::analisaClausulaUses() {
    // USES ListaIdentificadores ';' or nothing. The unit names are not
    // declared: they serve as scope owners.
    if (auxiliar.desempilharProducao() != Producao::ClausulaUses) return {};
    return analisaListaIdentificadores(DeclaracaoNomes::SoLer);
}

// --- shared pieces

void AnalisadorSemantico::emitirProgramaSeVazio() {
    if (gerador->getEnderecoAtual() != 0) return;
    gerador->emitirComTresOperandos(CodigoInstrucao::PROGRAM, 0, SEGUNDO_OPERANDO_PROGRAM, INICIO_EXECUCAO);
}

void AnalisadorSemantico::registrarCelulasGlobais(int32_t proximoEndereco) {
    celulasGlobais = proximoEndereco - PRIMEIRO_DESLOCAMENTO;
    gerador->alterarPalavra(POSICAO_CELULAS_GLOBAIS, celulasGlobais);
}

void AnalisadorSemantico::emitirCodigoInicializacao(const CodigoInicializacao& codigoInicializacao) {
    gerador->emitirCodigo(codigoInicializacao.palavras, codigoInicializacao.linhas, 0);
}

int32_t AnalisadorSemantico::emitirDesvioPendente() {
    gerador->emitirComOperando(CodigoInstrucao::GOTO, 0);
    return gerador->getEnderecoAtual() - 1;
}

void AnalisadorSemantico::analisaBlocoGlobal(int32_t proximoEndereco, CodigoInicializacao codigoInicializacao,
                                             int32_t posicaoDesvio, PossuiComandos possuiComandos) {
    RotulosBloco rotulos;
    analisaDeclaracoes(proximoEndereco, codigoInicializacao, rotulos);
    registrarCelulasGlobais(proximoEndereco);
    auxiliar.verificarTiposIncompletos();
    gerador->alterarPalavra(posicaoDesvio, gerador->getEnderecoAtual());
    emitirCodigoInicializacao(codigoInicializacao);
    if (possuiComandos == PossuiComandos::Nao) return;
    analisaComandosBloco(proximoEndereco, rotulos);
    registrarCelulasGlobais(proximoEndereco);
    auxiliar.remendarRotulos(rotulos);
}

}  // namespace tabulix
