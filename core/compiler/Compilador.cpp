// The compile driver.
#include "compiler/Compilador.h"

#include <exception>

#include "compiler/AnalisadorSemantico.h"
#include "compiler/AnalisadorSintatico.h"
#include "comum/Conversoes.h"
#include "compiler/DadosAnaliseSintatica.h"
#include "compiler/ListagemCodigoObjeto.h"
#include "comum/PaginasCodigo.h"
#include "compiler/ServicosMaquina.h"

namespace tabulix {

namespace {

// The folder searched first for the units a source uses: the source's own.
// A path without any folder lies in the current folder (empty); one whose
// only separator begins it, in the root.
std::string pastaDoPrograma(const std::string& caminho) {
    const std::string pasta = diretorioDoCaminho(caminho);
    if (pasta.empty() && !caminho.empty() && caminho.front() == '/') return "/";
    return pasta;
}

}  // namespace

Compilador& compiladorPrincipal() {
    static Compilador compilador;
    return compilador;
}

void Compilador::limpar() {
    linhaErro = 0;
    mensagem.clear();
    arquivoErro.clear();
    arquivoUnidadeComErro.clear();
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
    const std::string pasta = pastaDoPrograma(caminho);
    const std::string nomeBase = nomeSemExtensao(caminho);
    // The file name is a path's bytes (UTF-8); unit names are 1252 texts.
    const std::string nomeUnidadeArquivo = paraMinusculas(utf8Para1252(nomeBase));

    AnalisadorSemantico semantico;
    semantico.getAuxiliar().definePredefinidos(predefinidos);
    std::set<std::string> unidadesCompiladas;
    std::vector<EntradaTabelaSimbolos*> entradasUnidadesUsadas;
    std::vector<std::string> usadas = dados.getUnidadesUsadas();
    std::vector<int32_t> linhas = dados.getLinhasUnidadesUsadas();
    compilarUnidadesUsadas(usadas, linhas, unidadesCompiladas, entradasUnidadesUsadas, pasta, sintatico, semantico,
                           1);
    if (possuiErro()) return;

    unidade = dados.ehUnidade();
    programa = !unidade;
    const bool jaCompilada = unidade && unidadesCompiladas.count(nomeUnidadeArquivo) > 0;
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
    if (unidade && !jaCompilada && paraMinusculas(semantico.getNomeUnidade()) != nomeUnidadeArquivo) {
        mensagem = deUtf8(" => O nome da unidade definida no arquivo ") + utf8Para1252(nomeBase) +
                   deUtf8(".pas deve coincidir com o nome do arquivo!");
    }
}

void Compilador::compilarExecutar(const std::string& texto, const std::string& caminho, bool usarConsoleIDE) {
    compilar(texto, caminho);
    if (possuiErro()) return;
    if (unidade) {
        mensagem = deUtf8("Unidade compilada com sucesso!");
        return;
    }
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
