// The run controller (see ControladorExecucao.h).
#include "ide/ControladorExecucao.h"

#include "compiler/Compilador.h"
#include "comum/PaginasCodigo.h"
#include "execucao/MaquinaInterpretador.h"
#include "ide/FrenteJanelaConsole.h"
#include "vm/EstadoExecucao.h"

#include <QMetaObject>

namespace tabulix {

ControladorExecucao::ControladorExecucao(Compilador& compilador, Console& console, FrenteJanelaConsole& frente,
                                         QObject* pai)
    : QObject(pai), compilador(compilador), console(console), frente(frente) {
    qRegisterMetaType<tabulix::ResultadoOperacao>();
}

ControladorExecucao::~ControladorExecucao() {
    if (!trabalhador.joinable()) return;
    // Nothing will answer a read any more: the run ends, interrupted.
    frente.encerrar();
    pedeInterrupcao();
    trabalhador.join();
}

bool ControladorExecucao::iniciar(OperacaoIDE operacao, std::string fonte, std::string caminho,
                                  std::vector<std::string> parametros) {
    if (ocupado()) return false;
    compilador.setParametros(std::move(parametros));
    trabalhador = std::thread([this, operacao, fonte = std::move(fonte), caminho = std::move(caminho)] {
        trabalhar(operacao, fonte, caminho);
    });
    emit ocupacaoMudou(true);
    return true;
}

void ControladorExecucao::interromper() {
    if (ocupado()) frente.interromper();
}

// Worker thread.
void ControladorExecucao::trabalhar(OperacaoIDE operacao, const std::string& fonte, const std::string& caminho) {
    ResultadoOperacao resultado;
    resultado.operacao = operacao;
    compilador.compilar(fonte, caminho);
    if (operacao == OperacaoIDE::EXECUTAR && !compilador.possuiErro() && !compilador.ehUnidade()) {
        QMetaObject::invokeMethod(this, [this] { emit execucaoIniciada(); }, Qt::QueuedConnection);
        MaquinaInterpretador maquina(&console);
        maquina.defineGraficos(&graficos);
        compilador.defineMaquina(&maquina);
        compilador.compilarExecutar(fonte, caminho, true);
        compilador.defineMaquina(nullptr);
        resultado.executou = maquina.executouPrograma();
    }
    resultado.possuiMensagem = compilador.possuiErro();
    if (resultado.possuiMensagem) {
        resultado.mensagem = QString::fromStdString(cp1252ParaUtf8(compilador.getMensagem()));
        resultado.linha = compilador.getLinhaErro();
        resultado.arquivoErro = QString::fromStdString(compilador.getArquivoErro());
    }
    QMetaObject::invokeMethod(this, [this, resultado] { concluir(resultado); }, Qt::QueuedConnection);
}

// GUI thread.
void ControladorExecucao::concluir(const ResultadoOperacao& resultado) {
    trabalhador.join();
    emit ocupacaoMudou(false);
    emit concluida(resultado);
}

}  // namespace tabulix
