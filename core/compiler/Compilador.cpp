// The compile driver.
#include "compiler/Compilador.h"

#include <exception>

#include "compiler/AnalisadorSemantico.h"
#include "compiler/AnalisadorSintatico.h"
#include "compiler/Conversoes.h"
#include "compiler/DadosAnaliseSintatica.h"
#include "compiler/ListagemCodigoObjeto.h"
#include "compiler/PaginasCodigo.h"
#include "compiler/ServicosMaquina.h"

namespace tabulix {

namespace {

// A unit that needs no compiling: its identifiers are all predefined.
constexpr const char* UNIDADE_CRT = "crt";

// Nested and completed units one compile may take before it is taken for a
// circular use.
constexpr int32_t MAXIMO_PROFUNDIDADE_UNIDADES = 100;

constexpr const char* SEPARADORES = "/\\";

}  // namespace

std::string diretorioDoCaminho(const std::string& caminho) {
    size_t fim = caminho.find_last_of(SEPARADORES);
    if (fim == std::string::npos) return std::string();
    // Back over the separator and any separators right before it.
    while (fim > 0 && (caminho[fim - 1] == '/' || caminho[fim - 1] == '\\')) --fim;
    return caminho.substr(0, fim);
}

std::string nomeSemExtensao(const std::string& caminho) {
    const size_t barra = caminho.find_last_of(SEPARADORES);
    if (barra == std::string::npos) return caminho;
    const std::string arquivo = caminho.substr(barra + 1);
    return arquivo.substr(0, arquivo.size() < 4 ? 0 : arquivo.size() - 4);
}

Compilador& compiladorPrincipal() {
    static Compilador compilador;
    return compilador;
}

void Compilador::limpar() {
    linhaErro = 0;
    mensagem.clear();
    arquivoErro.clear();
    geradorCodigo.limpar();
    tabelaSimbolos.limpar();
    programa = false;
    unidade = false;
}

void Compilador::compilar(const std::string& texto, const std::string& caminho) {
    limpar();
    AnalisadorSintatico sintatico;
    sintatico.analisar(texto, &tabelaSimbolos);
    if (sintatico.possuiErro()) {
        mensagem = sintatico.getMensagemErro();
        linhaErro = sintatico.getLinhaErro();
        return;
    }
    DadosAnaliseSintatica dados = sintatico.getDadosAnaliseSintatica();
    const std::string pasta = diretorioDoCaminho(caminho);
    const std::string nomeBase = nomeSemExtensao(caminho);

    AnalisadorSemantico semantico;
    std::set<std::string> unidadesCompiladas;
    std::vector<EntradaTabelaSimbolos*> entradasUnidadesUsadas;
    std::vector<std::string> usadas = dados.getUnidadesUsadas();
    std::vector<int32_t> linhas = dados.getLinhasUnidadesUsadas();
    compilarUnidadesUsadas(usadas, linhas, unidadesCompiladas, entradasUnidadesUsadas, pasta, sintatico, semantico,
                           1);
    if (possuiErro()) return;

    unidade = dados.ehUnidade();
    programa = !unidade;
    const bool jaCompilada = unidade && unidadesCompiladas.count(paraMinusculas(nomeBase)) > 0;
    if (!jaCompilada) {
        geradorCodigo.adicionarUnidade(caminho, true, dados.getUnidadesUsadas());
        semantico.analisa(&tabelaSimbolos, &dados, entradasUnidadesUsadas, &geradorCodigo, true);
        if (semantico.possuiErro()) {
            mensagem = semantico.getMensagemErro();
            linhaErro = semantico.getLinhaErro();
            return;
        }
    }
    semantico.verificaImplementacoes();
    if (semantico.possuiErro()) {
        mensagem = semantico.getMensagemErro();
        linhaErro = semantico.getLinhaErro();
        return;
    }
    if (unidade && !jaCompilada && paraMinusculas(semantico.getNomeUnidade()) != paraMinusculas(nomeBase)) {
        // The file name is a path's bytes (UTF-8); the message is a 1252 text.
        mensagem = deUtf8(" => O nome da unidade definida no arquivo ") + utf8Para1252(nomeBase) +
                   deUtf8(".pas deve coincidir com o nome do arquivo!");
    }
}

void Compilador::compilarUnidadesUsadas(std::vector<std::string>& usadas, std::vector<int32_t>& linhas,
                                        std::set<std::string>& unidadesCompiladas,
                                        std::vector<EntradaTabelaSimbolos*>&, const std::string&,
                                        AnalisadorSintatico&, AnalisadorSemantico&, int32_t profundidade) {
    while (!usadas.empty()) {
        if (possuiErro()) return;
        if (profundidade > MAXIMO_PROFUNDIDADE_UNIDADES) {
            mensagem = deUtf8(" => Detectada uma referência circular no uso de unidades!");
            return;
        }
        const std::string nome = paraMinusculas(usadas.back());
        const int32_t linha = linhas.empty() ? 0 : linhas.back();
        usadas.pop_back();
        if (!linhas.empty()) linhas.pop_back();
        if (nome == UNIDADE_CRT || unidadesCompiladas.count(nome) > 0) continue;
        unidadesCompiladas.insert(nome);
        // NOT YET SUPPORTED: finding and compiling the units a source uses.
        mensagem = deUtf8(" => Ainda não é possível compilar a unidade '") + nome +
                   deUtf8("' nesta versão do compilador!");
        linhaErro = linha;
        return;
    }
}

void Compilador::compilarExecutar(const std::string& texto, const std::string& caminho, bool usarConsoleIDE) {
    compilar(texto, caminho);
    if (possuiErro()) return;
    if (unidade) {
        mensagem = deUtf8("Unidade compilada com sucesso!");
        return;
    }
    MaquinaExecucao* maquina = maquinaExecucaoInstalada();
    if (!maquina) {
        mensagem = deUtf8(" => A execução de programas ainda não está disponível nesta versão!");
        return;
    }
    try {
        const ResultadoExecucao resultado =
            maquina->executar(geradorCodigo.getCodigo(), caminho, parametros, usarConsoleIDE);
        if (!resultado.erro) return;
        linhaErro = resultado.linha;
        mensagem = resultado.mensagem;
        arquivoErro = geradorCodigo.getArquivoDoEndereco(resultado.pc);
    } catch (const std::exception&) {
        // A run that ended by an unexpected failure must never pass for a
        // successful one.
        linhaErro = 0;
        mensagem = deUtf8(" => Erro de execução na linha 0...\n => Falha interna da máquina!");
    }
}

InterpretadorInterativo* Compilador::compilarPassoAPasso(const std::string& texto, const std::string& caminho) {
    compilar(texto, caminho);
    if (possuiErro()) return nullptr;
    if (unidade) {
        mensagem = deUtf8("A execução passo a passo não pode ser feita em unidades!");
        return nullptr;
    }
    MaquinaExecucao* maquina = maquinaExecucaoInstalada();
    if (!maquina) {
        mensagem = deUtf8(" => A execução passo a passo ainda não está disponível nesta versão!");
        return nullptr;
    }
    try {
        ResultadoExecucao resultado;
        InterpretadorInterativo* interpretador =
            maquina->iniciarPassoAPasso(&geradorCodigo, &tabelaSimbolos, caminho, parametros, resultado);
        if (resultado.erro) {
            linhaErro = resultado.linha;
            mensagem = resultado.mensagem;
            arquivoErro = geradorCodigo.getArquivoDoEndereco(resultado.pc);
        }
        return interpretador;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string Compilador::compilarListarCodigo(const std::string& texto, const std::string& caminho) {
    compilar(texto, caminho);
    if (possuiErro()) return mensagem;
    return listarCodigoObjeto(geradorCodigo.getCodigo());
}

}  // namespace tabulix
