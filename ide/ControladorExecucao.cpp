// The run controller (see ControladorExecucao.h).
#include "ide/ControladorExecucao.h"

#include "compiler/Compilador.h"
#include "comum/PaginasCodigo.h"
#include "execucao/MaquinaInterpretador.h"
#include "gerador/GeradorArquivoExecutavel.h"
#include "ide/FrenteJanelaConsole.h"
#include "imagem_execucao/ImagemExecucao.h"
#include "vm/EstadoExecucao.h"

#include <QFileInfo>
#include <QMetaObject>

namespace tabulix {

namespace {

// Passes the compiler's or interpreter's text through cp1252ParaUtf8 and builds the QString from
// the UTF-8 result; every message and listing shown to the user goes through here.
QString de1252(const std::string& texto) { return QString::fromStdString(cp1252ParaUtf8(texto)); }

// True only for the three operations of a debug run; cancelarDepuracao uses it so that a cancel
// during COMPILAR, EXECUTAR, LISTAR or GERAR does nothing.
bool ehPasso(OperacaoIDE operacao) {
    return operacao == OperacaoIDE::INICIAR_PASSOS || operacao == OperacaoIDE::PROXIMO_PASSO ||
           operacao == OperacaoIDE::PROXIMO_BREAKPOINT;
}

}  // namespace

ControladorExecucao::ControladorExecucao(Compilador& compilador, Console& console, FrenteJanelaConsole& frente,
                                         QObject* pai)
    : QObject(pai), compilador(compilador), console(console), frente(frente) {
    // Registering the type lets a ResultadoOperacao be carried by queued signal connections, as
    // `concluida` may be.
    qRegisterMetaType<tabulix::ResultadoOperacao>();
    // The notice runs on the worker inside receberTeclas, with the front end's mutex held, so it
    // only queues a call; the signal is then emitted on this object's thread, and not at all once
    // `encerrar` has run.
    frente.definirAvisoEspera([this] {
        QMetaObject::invokeMethod(
            this, [this] { if (!encerrado) emit esperandoTecla(); }, Qt::QueuedConnection);
    });
}

ControladorExecucao::~ControladorExecucao() { encerrar(); }

void ControladorExecucao::encerrar() {
    // Set first, so that calls already queued (esperandoTecla, execucaoIniciada, concluir) do
    // nothing when they arrive.
    encerrado = true;
    // With the notice cleared, the worker posts no more waiting notices to this object.
    frente.definirAvisoEspera({});
    if (trabalhador.joinable()) {
        // Nothing will answer a read any more: the run ends, interrupted.
        frente.encerrar();
        // The front end's waits see the request at their next check, and the running program sees
        // it too.
        pedeInterrupcao();
        // Blocks the GUI thread until the worker's function returns; a concluir queued later sees
        // `encerrado` and does not join again.
        trabalhador.join();
    }
    // Dropped only after the join, since a slice may still be using it.
    interpretador.reset();
}

bool ControladorExecucao::iniciar(OperacaoIDE operacao, std::string fonte, std::string caminho,
                                  std::vector<std::string> parametros) {
    // A refused request leaves the parameters and the debug run as they were.
    if (ocupado() || encerrado) return false;
    // The interpreter reads the tables this compile replaces.
    interpretador.reset();
    // Set on the GUI thread before the worker exists, while nothing else touches the compiler.
    compilador.setParametros(std::move(parametros));
    // `fonte` and `caminho` are moved into the closure the worker owns, so they stay valid after
    // this returns.
    comecar(operacao,
            [this, operacao, fonte = std::move(fonte), caminho = std::move(caminho)](ResultadoOperacao& resultado) {
                trabalhar(operacao, fonte, caminho, resultado);
            });
    return true;
}

bool ControladorExecucao::avancar(OperacaoIDE operacao, std::vector<PontoParada> breakpoints) {
    // A kept interpreter whose program has ended (estadoExecucao false) still counts as
    // `depurando`, but takes no further slices.
    if (ocupado() || encerrado || !interpretador || !execucao.estadoExecucao.load()) return false;
    // `mutable` lets the breakpoints be moved out of the capture into executarFatia.
    comecar(operacao, [this, operacao, breakpoints = std::move(breakpoints)](ResultadoOperacao& resultado) mutable {
        executarFatia(operacao, std::move(breakpoints), resultado);
    });
    return true;
}

void ControladorExecucao::cancelarDepuracao() {
    if (!ocupado()) {
        // Between requests the interpreter is the GUI thread's, so it is dropped at once.
        interpretador.reset();
        return;
    }
    if (!ehPasso(emAndamento)) return;
    // concluir reads this on the GUI thread after the join, drops the interpreter and hides the
    // interruption's message.
    cancelamentoPendente = true;
    frente.interromper();
}

void ControladorExecucao::interromper() {
    // Unlike cancelarDepuracao it sets no pending cancel, so concluir reports whatever the
    // interrupted request left.
    if (ocupado()) frente.interromper();
}

void ControladorExecucao::comecar(OperacaoIDE operacao, std::function<void(ResultadoOperacao&)> trabalho) {
    // Read only on the GUI thread; the worker gets the operation through its capture.
    emAndamento = operacao;
    // Callers check ocupado() first: assigning to a still-joinable std::thread would call
    // std::terminate.
    trabalhador = std::thread([this, operacao, trabalho = std::move(trabalho)] {
        ResultadoOperacao resultado;
        resultado.operacao = operacao;
        trabalho(resultado);
        // The result is copied into the queued call, and concluir runs on this object's thread and
        // joins the worker there.
        QMetaObject::invokeMethod(this, [this, resultado] { concluir(resultado); }, Qt::QueuedConnection);
    });
    // Emitted after the thread exists, so slots already see ocupado() true.
    emit ocupacaoMudou(true);
}

// Worker thread.
void ControladorExecucao::trabalhar(OperacaoIDE operacao, const std::string& fonte, const std::string& caminho,
                                    ResultadoOperacao& resultado) {
    // A new machine for each request, on the worker's stack; it writes to the one console and
    // draws with `graficos`, which outlive it.
    MaquinaInterpretador maquina(&console);
    maquina.defineGraficos(&graficos);
    switch (operacao) {
        case OperacaoIDE::LISTAR: {
            const std::string listagem = compilador.compilarListarCodigo(fonte, caminho);
            // On an error the listing stays empty; the message is filled after the switch.
            if (!compilador.possuiErro()) resultado.listagem = de1252(listagem);
            break;
        }
        case OperacaoIDE::GERAR: {
            const GeradorArquivoExecutavel gerador(compilador, fonte, caminho, imagemProgramaExecucao());
            // A compile error is shown at its line; the others only as text.
            if (gerador.getResultado() == ResultadoGeracao::ErroCompilacao) break;
            // Failures other than a compile error end here with the generator's own text and no
            // line.
            resultado.possuiMensagem = gerador.temErro();
            resultado.mensagem = de1252(gerador.getMensagem());
            // A new document's executable goes to the current folder: the
            // user is told the whole path.
            if (!resultado.possuiMensagem)
                resultado.executavel =
                    QFileInfo(QString::fromStdString(gerador.getCaminhoExecutavel())).absoluteFilePath();
            // The return skips the compiler's message below; a compile error breaks out to it so
            // that its line is reported.
            return;
        }
        case OperacaoIDE::INICIAR_PASSOS: {
            // The machine is set only for this compile and cleared right after, so the compiler
            // keeps no pointer to this stack object.
            compilador.defineMaquina(&maquina);
            // Null when the compile fails; the break below then reports the compile error.
            interpretador.reset(compilador.compilarPassoAPasso(fonte, caminho));
            compilador.defineMaquina(nullptr);
            // The first slice runs at once: the debug run stops on the program's first line.
            if (interpretador) {
                // The first slice, with no breakpoints, runs as PROXIMO_PASSO.
                executarFatia(OperacaoIDE::PROXIMO_PASSO, {}, resultado);
                return;
            }
            break;
        }
        case OperacaoIDE::PROXIMO_PASSO:
        case OperacaoIDE::PROXIMO_BREAKPOINT:
            return;  // slices of a debug run come through avancar
        case OperacaoIDE::COMPILAR:
        case OperacaoIDE::EXECUTAR:
            compilador.compilar(fonte, caminho);
            // Example: COMPILAR stops after one compile; EXECUTAR stops there too when it failed
            // or the source is a unit, which is not run.
            if (operacao != OperacaoIDE::EXECUTAR || compilador.possuiErro() || compilador.ehUnidade()) break;
            // Posted before the second compile so the main window gives way to the console while
            // the program runs; dropped after `encerrar`.
            QMetaObject::invokeMethod(
                this, [this] { if (!encerrado) emit execucaoIniciada(); }, Qt::QueuedConnection);
            compilador.defineMaquina(&maquina);
            compilador.compilarExecutar(fonte, caminho, true);
            compilador.defineMaquina(nullptr);
            resultado.executou = maquina.executouPrograma();
            break;
    }
    // Reached by COMPILAR, EXECUTAR, LISTAR, a failed INICIAR_PASSOS and a GERAR compile error.
    resultado.possuiMensagem = compilador.possuiErro();
    if (resultado.possuiMensagem) {
        resultado.mensagem = de1252(compilador.getMensagem());
        resultado.linha = compilador.getLinhaErro();
        // An error inside a used unit's source names that unit's file.
        const std::string unidade = compilador.getArquivoUnidadeComErro();
        // Example: an error in a used unit fills getArquivoUnidadeComErro, whose name wins;
        // otherwise getArquivoErro names the file.
        resultado.arquivoErro = QString::fromStdString(unidade.empty() ? compilador.getArquivoErro() : unidade);
    }
}

// Worker thread: one slice of the debug run, and where it left the program.
void ControladorExecucao::executarFatia(OperacaoIDE operacao, std::vector<PontoParada> breakpoints,
                                        ResultadoOperacao& resultado) {
    if (operacao == OperacaoIDE::PROXIMO_BREAKPOINT) {
        interpretador->executaAteBreakpoint(std::move(breakpoints));
    } else {
        interpretador->executaPasso();
    }
    // Read after the slice: false means the program ended in it, yet the interpreter is kept.
    resultado.emExecucao = execucao.estadoExecucao.load();
    resultado.unidadeAtual = QString::fromStdString(interpretador->unidadeAtual());
    resultado.linhaAtual = interpretador->getLinhaAtual();
    // getErro is static: the error is read from the class, not from this interpreter.
    if (Interpretador::getErro()) {
        resultado.possuiMensagem = true;
        resultado.mensagem = de1252(Interpretador::getMensagemErro());
        // The error is reported at the line and source where the slice stopped.
        resultado.linha = resultado.linhaAtual;
        resultado.arquivoErro = resultado.unidadeAtual;
        // A run-time error ends the debug run, so concluir reports `depurando` false.
        interpretador.reset();
        return;
    }
    // Variables are listed only while the program still runs.
    if (resultado.emExecucao) resultado.variaveis = interpretador->montaListaVariaveis();
}

// GUI thread.
void ControladorExecucao::concluir(ResultadoOperacao resultado) {
    // After `encerrar` the worker was joined there and nothing is shown.
    if (encerrado) return;
    // The thread's function posted this call as its last step, so the join only waits for it to
    // finish.
    trabalhador.join();
    if (cancelamentoPendente) {
        // The interruption was the cancel's own doing: nothing to report.
        cancelamentoPendente = false;
        interpretador.reset();
        resultado.possuiMensagem = false;
        resultado.emExecucao = false;
    }
    // Computed after any reset above: true only while an interpreter is kept.
    resultado.depurando = interpretador != nullptr;
    // Emitted before `concluida`, so its slots see ocupado() false and may start the next request.
    emit ocupacaoMudou(false);
    emit concluida(resultado);
}

}  // namespace tabulix
