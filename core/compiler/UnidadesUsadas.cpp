// The compilation of used units: Compilador::compilarUnidadesUsadas and the
// search for a unit's source.
//
// Every unit a source names is compiled before that source is analysed, with
// the compile's one parser, one walker, one symbol table and one code buffer,
// so a unit's code lands before the code of the source that uses it and its
// interface declarations stay visible afterwards. A unit goes through the
// walker's four stages, and between them through the units it uses itself:
//
//   parse; stage 1 (heading, interface uses); the interface's units;
//   stage 2 (interface); stage 3 (implementation uses); their units;
//   the unit record; stage 4 (implementation, initialisation block)
//
// "crt" needs no compiling; "graph" is compiled from its built-in interface
// text (InterfaceGraph.h) through stages 1 and 2 only and gets no record.
//
// A compile error inside a unit is prefixed with " => A unidade '<name>'
// possui erros de compilação!" and keeps the line inside the unit, whose file
// the result names. A name of a uses clause that cannot be used is an error
// of the clause: a semantic error on the name's line, in the file that holds
// the clause (registrarErroUsos).
#include "compiler/Compilador.h"

#include "compiler/AnalisadorSemantico.h"
#include "compiler/AnalisadorSintatico.h"
#include "compiler/CaminhosArquivos.h"
#include "compiler/DadosAnaliseSintatica.h"
#include "compiler/InterfaceGraph.h"
#include "compiler/MensagensCompilacao.h"
#include "compiler/TabelaSimbolos.h"
#include "comum/Conversoes.h"
#include "comum/Limites.h"
#include "comum/PaginasCodigo.h"

namespace tabulix {

namespace {

// A unit that needs no compiling: its identifiers are all predefined.
constexpr const char* UNIDADE_CRT = "crt";
// The unit compiled from the interface text held in the program; its "path".
constexpr const char* UNIDADE_GRAPH = "graph";

constexpr const char* EXTENSAO_FONTE = ".pas";
// The folder beside the executable that holds the units every program may use.
constexpr const char* PASTA_UNIDADES = "units";

// The source text of a unit found at `caminho` (see localizarArquivoUnidade),
// in code page 1252.
std::string lerFonteUnidade(const std::string& caminho) {
    if (caminho.empty()) return std::string();
    if (caminho == UNIDADE_GRAPH) return textoInterfaceGraph();
    return fonteParaCp1252(lerArquivoTexto(caminho));
}

// The names of the unit-name entries of a uses clause, in order.
std::vector<std::string> nomesUnidadesUsadas(const std::vector<EntradaTabelaSimbolos*>& usos) {
    std::vector<std::string> nomes;
    nomes.reserve(usos.size());
    for (const EntradaTabelaSimbolos* uso : usos) nomes.push_back(uso->nome);
    return nomes;
}

// The lines of `quantidade` uses names that begin at position `inicio` of a
// unit's uses names (the interface clause's first, then the implementation's).
std::vector<int32_t> linhasDosUsos(const std::vector<int32_t>& linhas, size_t inicio, size_t quantidade) {
    std::vector<int32_t> resultado(quantidade, 0);
    for (size_t i = 0; i < quantidade && inicio + i < linhas.size(); ++i) resultado[i] = linhas[inicio + i];
    return resultado;
}

}  // namespace

std::string Compilador::localizarArquivoUnidade(const std::string& nome, const std::string& pastaPrograma) {
    if (nome == UNIDADE_GRAPH) return UNIDADE_GRAPH;
    // The name comes from the source (1252); the file system speaks UTF-8.
    const std::string arquivo = cp1252ParaUtf8(nome) + EXTENSAO_FONTE;
    std::string caminho = localizarArquivoIgnorandoCaixa(pastaPrograma, arquivo);
    if (caminho.empty()) {
        const std::string pastaExecutavel = diretorioDoExecutavel();
        if (!pastaExecutavel.empty())
            caminho = localizarArquivoIgnorandoCaixa(juntarCaminho(pastaExecutavel, PASTA_UNIDADES), arquivo);
    }
    return caminho;
}

void Compilador::registrarErroUsos(int32_t linha, std::string texto, const std::string& arquivoUsos) {
    // A name always stands on a line of its clause; a line of 0 would only
    // come from a record that lost it, and is not printed.
    registrarMensagem(linha > 0 ? FaseCompilacao::Semantica : FaseCompilacao::Unidade, linha, std::move(texto));
    resultado.arquivoUnidade = arquivoUsos;
}

void Compilador::compilarUnidadesUsadas(std::vector<std::string>& usadas, std::vector<int32_t>& linhas,
                                        std::set<std::string>& unidadesCompiladas,
                                        std::vector<EntradaTabelaSimbolos*>& entradasUnidadesUsadas,
                                        const std::string& pastaPrograma, const std::string& arquivoUsos,
                                        AnalisadorSintatico& sintatico, AnalisadorSemantico& semantico,
                                        int32_t profundidade) {
    while (!usadas.empty()) {
        if (possuiErro()) return;
        if (profundidade > MAXIMO_PROFUNDIDADE_UNIDADES) {
            registrarMensagem(FaseCompilacao::Unidade, resultado.linha,
                              deUtf8(mensagensCompilacao::REFERENCIA_CIRCULAR_UNIDADES));
            return;
        }
        const std::string nome = paraMinusculas(usadas.back());
        const int32_t linha = linhas.empty() ? 0 : linhas.back();
        usadas.pop_back();
        if (!linhas.empty()) linhas.pop_back();
        if (nome == UNIDADE_CRT || unidadesCompiladas.count(nome) > 0) continue;
        unidadesCompiladas.insert(nome);

        const std::string caminho = localizarArquivoUnidade(nome, pastaPrograma);
        if (caminho.empty())
            return registrarErroUsos(
                linha, textoMensagem(mensagensCompilacao::UNIDADE_NAO_ENCONTRADA, {nome + EXTENSAO_FONTE}),
                arquivoUsos);

        sintatico.analisar(lerFonteUnidade(caminho), &tabelaSimbolos);
        if (sintatico.possuiErro()) {
            resultado = sintatico.getErro();
            resultado.linha = sintatico.getLinhaErro();
            resultado.unidade = nome;
            resultado.arquivoUnidade = caminho;
            return;
        }
        // The parse record lives in this call: stage 4 reads on in it after
        // the units of the implementation uses clause have been compiled.
        DadosAnaliseSintatica dados = sintatico.tomarDadosAnaliseSintatica();
        if (!dados.ehUnidade()) {
            // A program is no unit: its record holds no stages to run.
            return registrarErroUsos(
                linha, textoMensagem(mensagensCompilacao::ARQUIVO_SEM_UNIDADE, {nome + EXTENSAO_FONTE}), arquivoUsos);
        }
        const std::vector<int32_t> linhasUsos = dados.getLinhasUnidadesUsadas();
        // A walker stage failed: its error, prefaced with the unit's name.
        auto falhouEstagio = [&] {
            if (!semantico.possuiErro()) return false;
            resultado = semantico.getErro();
            resultado.unidade = nome;
            resultado.arquivoUnidade = caminho;
            return true;
        };

        DadosAnaliseSemanticaInterfaceUnit cabecalho =
            semantico.analisaCabecalhoUnidade(&tabelaSimbolos, &dados, entradasUnidadesUsadas, &geradorCodigo);
        if (falhouEstagio()) return;
        if (!cabecalho.usos.empty()) {
            std::vector<std::string> usosInterface = nomesUnidadesUsadas(cabecalho.usos);
            std::vector<int32_t> linhasInterface = linhasDosUsos(linhasUsos, 0, cabecalho.usos.size());
            compilarUnidadesUsadas(usosInterface, linhasInterface, unidadesCompiladas, entradasUnidadesUsadas,
                                   pastaPrograma, caminho, sintatico, semantico, profundidade + 1);
            if (possuiErro()) return;
        }
        semantico.analisaInterfaceUnidade(&cabecalho, &tabelaSimbolos, &dados, entradasUnidadesUsadas,
                                          &geradorCodigo);
        if (falhouEstagio()) return;
        entradasUnidadesUsadas.insert(entradasUnidadesUsadas.end(), cabecalho.usos.begin(), cabecalho.usos.end());

        if (nome != UNIDADE_GRAPH) {
            const std::vector<EntradaTabelaSimbolos*> usosImplementacao =
                semantico.analisaUsesImplementacao(&tabelaSimbolos, &dados, entradasUnidadesUsadas, &geradorCodigo);
            if (falhouEstagio()) return;
            if (!usosImplementacao.empty()) {
                std::vector<std::string> nomesImplementacao = nomesUnidadesUsadas(usosImplementacao);
                std::vector<int32_t> linhasImplementacao =
                    linhasDosUsos(linhasUsos, cabecalho.usos.size(), usosImplementacao.size());
                compilarUnidadesUsadas(nomesImplementacao, linhasImplementacao, unidadesCompiladas,
                                       entradasUnidadesUsadas, pastaPrograma, caminho, sintatico, semantico,
                                       profundidade + 1);
                if (possuiErro()) return;
            }
            geradorCodigo.adicionarUnidade(caminho, GeradorCodigoCompilado::FontePrincipal::Nao,
                                          dados.getUnidadesUsadas());
            semantico.analisaImplementacaoUnidade(cabecalho, entradasUnidadesUsadas, usosImplementacao,
                                                  &tabelaSimbolos, &dados, &geradorCodigo);
            if (falhouEstagio()) return;
        }

        if (paraMinusculas(semantico.getNomeUnidade()) != nome)
            return registrarErroUsos(
                linha, textoMensagem(mensagensCompilacao::NOME_UNIDADE_DIFERENTE, {nome + EXTENSAO_FONTE}),
                arquivoUsos);
        ++profundidade;
    }
}

}  // namespace tabulix
