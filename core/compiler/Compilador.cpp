// The compile driver.
#include "compiler/Compilador.h"

#include <exception>

#include "compiler/AnalisadorSemantico.h"
#include "compiler/AnalisadorSintatico.h"
#include "compiler/DadosAnaliseSintatica.h"
#include "compiler/ListagemCodigoObjeto.h"
#include "compiler/MensagensCompilacao.h"
#include "compiler/ServicosMaquina.h"
#include "comum/Conversoes.h"
#include "comum/MolduraErroExecucao.h"
#include "comum/PaginasCodigo.h"

namespace tabulix {

namespace {

// The folder searched first for the units a source uses: the source's own.
// A path without any folder lies in the current folder (empty); one whose
// only separator begins it, in the root.
std::string pastaDoPrograma(const std::string& caminho) {
    const std::string pasta = diretorioDoCaminho(caminho);
    // "/x.pas" has a folder part that is empty but lies in the root, so "/" is returned instead of
    // the current folder.
    if (pasta.empty() && !caminho.empty() && caminho.front() == '/') return "/";
    return pasta;
}

}  // namespace

// Only the phase, line and text are replaced; any other field of `resultado`, such as the file,
// keeps its value.
void Compilador::registrarMensagem(FaseCompilacao fase, int32_t linha, std::string texto) {
    resultado.fase = fase;
    resultado.linha = linha;
    resultado.texto = std::move(texto);
}

// A function-local static: the one compiler is built on the first call and shared by every caller
// after that.
Compilador& compiladorPrincipal() {
    static Compilador compilador;
    return compilador;
}

void Compilador::limpar() {
    // Resetting `resultado` clears any previous error, so possuiErro reflects only the compilation
    // that follows.
    resultado = {};
    geradorCodigo.limpar();
    tabelaSimbolos.limpar();
    programa = false;
    unidade = false;
}

void Compilador::compilar(std::string_view texto, const std::string& caminho) {
    limpar();
    AnalisadorSintatico sintatico;
    sintatico.analisar(texto, &tabelaSimbolos);
    if (sintatico.possuiErro()) {
        resultado = sintatico.getErro();
        // The parser's line is kept apart from its message fields, so it is copied in on its own.
        resultado.linha = sintatico.getLinhaErro();
        return;
    }
    DadosAnaliseSintatica dados = sintatico.tomarDadosAnaliseSintatica();
    // A program compiles to about two words for every three bytes of text;
    // room reserved but never written is never touched.
    geradorCodigo.reservar(texto.size() * 3 / 4 + 64);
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
    compilarUnidadesUsadas(usadas, linhas, unidadesCompiladas, entradasUnidadesUsadas, pasta, std::string(),
                           sintatico, semantico, 1);
    if (possuiErro()) return;

    unidade = dados.ehUnidade();
    programa = !unidade;
    // A unit that was already compiled as a dependency of its own used units is not analysed
    // again, but its implementations are still checked.
    const bool jaCompilada = unidade && unidadesCompiladas.count(nomeUnidadeArquivo) > 0;
    if (!jaCompilada) {
        geradorCodigo.adicionarUnidade(caminho, GeradorCodigoCompilado::FontePrincipal::Sim,
                                          dados.getUnidadesUsadas());
        semantico.analisa(&tabelaSimbolos, &dados, entradasUnidadesUsadas, &geradorCodigo, true);
        if (semantico.possuiErro()) {
            resultado = semantico.getErro();
            return;
        }
    }
    semantico.verificaImplementacoes();
    if (semantico.possuiErro()) {
        resultado = semantico.getErro();
        return;
    }
    if (unidade && !jaCompilada && paraMinusculas(semantico.getNomeUnidade()) != nomeUnidadeArquivo) {
        registrarMensagem(FaseCompilacao::Unidade, 0,
                          textoMensagem(mensagensCompilacao::NOME_UNIDADE_DIFERENTE, {utf8Para1252(nomeBase) + ".pas"}));
    }
}

void Compilador::compilarExecutar(std::string_view texto, const std::string& caminho, bool usarConsoleIDE) {
    compilar(texto, caminho);
    if (possuiErro()) return;
    // A unit compiles but does not run, so success is reported as information.
    if (unidade) {
        registrarMensagem(FaseCompilacao::Informacao, 0, deUtf8(mensagensCompilacao::UNIDADE_COMPILADA));
        return;
    }
    if (!maquina) {
        registrarMensagem(FaseCompilacao::Informacao, 0, deUtf8(mensagensCompilacao::EXECUCAO_INDISPONIVEL));
        return;
    }
    try {
        const ResultadoExecucao execucao =
            maquina->executar(geradorCodigo.getCodigo(), geradorCodigo.getLinhasCodigo(), caminho, parametros,
                              usarConsoleIDE);
        // A run without error leaves `resultado` empty, which is what marks success.
        if (!execucao.erro) return;
        registrarMensagem(FaseCompilacao::Execucao, execucao.linha, execucao.mensagem);
        // The address where the run stopped gives the source file of the error, which may be a
        // used unit.
        resultado.arquivo = geradorCodigo.getArquivoDoEndereco(execucao.pc);
    } catch (const std::exception&) {
        // A run that ended by an unexpected failure must never pass for a
        // successful one.
        registrarMensagem(FaseCompilacao::Execucao, 0,
                          molduraErroExecucao(0, deUtf8(mensagensCompilacao::FALHA_INTERNA_MAQUINA)));
    }
}

InterpretadorInterativo* Compilador::compilarPassoAPasso(std::string_view texto, const std::string& caminho) {
    compilar(texto, caminho);
    if (possuiErro()) return nullptr;
    if (unidade) {
        registrarMensagem(FaseCompilacao::Informacao, 0, deUtf8(mensagensCompilacao::PASSO_A_PASSO_EM_UNIDADE));
        return nullptr;
    }
    if (!maquina) {
        registrarMensagem(FaseCompilacao::Informacao, 0, deUtf8(mensagensCompilacao::PASSO_A_PASSO_INDISPONIVEL));
        return nullptr;
    }
    try {
        ResultadoExecucao execucao;
        InterpretadorInterativo* interpretador =
            maquina->iniciarPassoAPasso(&geradorCodigo, &tabelaSimbolos, caminho, parametros, execucao);
        // A start that reports an error still returns the interpreter that the machine gave back.
        if (execucao.erro) {
            registrarMensagem(FaseCompilacao::Execucao, execucao.linha, execucao.mensagem);
            resultado.arquivo = geradorCodigo.getArquivoDoEndereco(execucao.pc);
        }
        return interpretador;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string Compilador::compilarListarCodigo(std::string_view texto, const std::string& caminho) {
    compilar(texto, caminho);
    if (possuiErro()) return getMensagem();
    // On success the object code listing is the answer; on failure the error message is returned
    // instead.
    return listarCodigoObjeto(geradorCodigo.getCodigo());
}

}  // namespace tabulix
