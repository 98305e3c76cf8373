// Fuzzes compile-and-run: the bytes are a source text; a program that
// compiles runs on the memory console (no input, a fixed clock and seed)
// for at most kOrcamentoInstrucoes steps of the reference loop. A run that
// ends within that budget runs again on the fast form, which must write
// the same text and end with the same message. Each run has a file system
// of its own in memory, empty but for the program's folder, so that what
// one run writes never reaches the other (nor the disk). A machine fault (an
// instruction the machine does not know, a failure of the host) is a
// finding, and so is anything the sanitizers see.
#include "ApoioFuzz.h"
#include "SistemaArquivosMemoria.h"

#include "builtins/TabelaComandos.h"
#include "comum/ConjuntoInstrucoes.h"
#include "comum/PaginasCodigo.h"
#include "vm/EstadoExecucao.h"
#include "vm/Interpretador.h"
#include "vm/MensagensExecucao.h"
#include "vm/console/Console.h"
#include "vm/console/FrenteMemoria.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tabulix;

constexpr int64_t kOrcamentoInstrucoes = 200000;
// Small enough that a program filling memory stops quickly.
constexpr uint32_t kLimiteMemoriaMiB = 8;
constexpr uint32_t kSementeAleatoria = 12345;

class RelogioFixo final : public RelogioMaquina {
public:
    DataHoraLocal agora() override { return {2024, 2, 29, 4, 23, 59, 58}; }
};

struct Desfecho {
    bool terminou = false;
    std::string saida;
    std::string mensagem;
};

void prepararMaquina(Interpretador& maquina, Console& console, RelogioMaquina& relogio) {
    maquina.defineConsole(console);
    maquina.defineRelogio(relogio);
    maquina.defineLimiteMemoria(kLimiteMemoriaMiB);
    maquina.defineSementeAleatoria(kSementeAleatoria);
}

void verificarMensagem(const std::string& mensagem) {
    if (mensagem.find(deUtf8(mensagens::FALHA_INTERNA)) != std::string::npos) fuzz::falha("falha da máquina", mensagem);
    // A word that is no instruction of the table is the compiler's fault;
    // an instruction of the table that this machine does not run yet is not.
    const std::string invalida = deUtf8(mensagens::INSTRUCAO_INVALIDA);
    const size_t posicao = mensagem.find(invalida);
    if (posicao != std::string::npos && !dadosInstrucao(std::atoi(mensagem.c_str() + posicao + invalida.size())))
        fuzz::falha("o compilador gerou uma palavra que não é instrução", mensagem);
    if (!fuzz::mensagemLegivel(mensagem)) fuzz::falha("mensagem de execução com caractere de controle", mensagem);
}

// The reference loop one instruction at a time, within the budget.
void executarComOrcamento(Interpretador& maquina, Desfecho& desfecho) {
    maquina.inicia();
    int64_t passos = 0;
    try {
        while (execucao.estadoExecucao.load() && passos < kOrcamentoInstrucoes) {
            maquina.executaInstrucao();
            ++passos;
        }
    } catch (const ExecaoInterpretador&) {
    }
    desfecho.terminou = !execucao.estadoExecucao.load();
    execucao.estadoExecucao.store(false);
    maquina.finaliza();
}

enum class Forma { REFERENCIA_COM_ORCAMENTO, RAPIDA };

Desfecho executar(const std::vector<int32_t>& codigo, Forma forma) {
    FrenteMemoria frente;
    RelogioFixo relogio;
    Desfecho desfecho;
    {
        teste::SistemaArquivosMemoria arquivos(fuzz::kPastaFonte);
        Console console(frente);
        Interpretador maquina(codigo, fuzz::kCaminhoFonte);
        maquina.defineSistemaArquivos(arquivos);
        prepararMaquina(maquina, console, relogio);
        if (forma == Forma::RAPIDA) {
            maquina.executa();
            desfecho.terminou = true;
        } else {
            executarComOrcamento(maquina, desfecho);
        }
        desfecho.mensagem = Interpretador::getErro() ? Interpretador::getMensagemErro() : std::string();
    }
    desfecho.saida = frente.textoSaida();
    return desfecho;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const std::string fonte(reinterpret_cast<const char*>(dados), tamanho);
    Compilador& compilador = compiladorPrincipal();
    compilador.definePredefinidos(&comandosPredefinidos());
    compilador.compilar(fonte, fuzz::kCaminhoFonte);
    fuzz::verificarResultado(compilador, fonte);
    if (compilador.possuiErro() || !compilador.ehPrograma()) {
        compilador.limpar();
        return 0;
    }
    const std::vector<int32_t> codigo = compilador.getGeradorCodigo()->getCodigo();
    const Desfecho referencia = executar(codigo, Forma::REFERENCIA_COM_ORCAMENTO);
    verificarMensagem(referencia.mensagem);
    if (referencia.terminou) {
        const Desfecho rapido = executar(codigo, Forma::RAPIDA);
        verificarMensagem(rapido.mensagem);
        if (rapido.saida != referencia.saida || rapido.mensagem != referencia.mensagem)
            fuzz::falha("a forma rápida diverge do laço de referência",
                        "referência:\n" + referencia.saida + referencia.mensagem + "\nrápida:\n" + rapido.saida +
                            rapido.mensagem);
    }
    compilador.limpar();
    return 0;
}
