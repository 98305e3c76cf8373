// Fuzzes compile-and-run: the bytes are a source text; a program that
// compiles runs on the memory console (no input, a fixed clock and seed)
// for at most kOrcamentoInstrucoes steps of the reference loop, which checks
// that no instruction reads below the words the code pushed. A run that
// ends within that budget runs again on the fast form, which must write
// the same text and end with the same message. A legal program may write
// gigabytes in one instruction (a width of 2^31 - 1): a run that writes more
// than kLimiteSaida bytes to its console and files together is stopped
// there, and its two forms must then agree on the text up to that point.
// Each run has a file system of its own in memory, empty but for the
// program's folder, so that what one run writes never reaches the other
// (nor the disk). A machine fault (an instruction the machine does not
// know, a failure of the host, a read below the stack) is a finding, and so
// is anything the sanitizers see.
#include "ApoioFuzz.h"
#include "apoio/SistemaArquivosMemoria.h"

#include "builtins/TabelaComandos.h"
#include "comum/ConjuntoInstrucoes.h"
#include "comum/PaginasCodigo.h"
#include "vm/EstadoExecucao.h"
#include "vm/Interpretador.h"
#include "vm/MensagensExecucao.h"
#include "vm/console/Console.h"
#include "vm/console/FrenteMemoria.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tabulix;

constexpr int64_t kOrcamentoInstrucoes = 200000;
// Small enough that a program filling memory stops quickly.
constexpr uint32_t kLimiteMemoriaMiB = 8;
constexpr uint32_t kSementeAleatoria = 12345;
// The bytes of console and file output a run may write.
constexpr int64_t kLimiteSaida = int64_t{1} << 20;

// Counts a run's output and stops the run once it passes kLimiteSaida:
// what goes beyond is dropped, and the run is asked to stop as an
// interrupt would, which also ends a field being padded.
class LimiteSaida {
public:
    // The part of `texto` that fits; asks the run to stop when not all does.
    std::string_view aceita(std::string_view texto) {
        const int64_t cabe = std::max<int64_t>(0, kLimiteSaida - escritos);
        if (static_cast<int64_t>(texto.size()) > cabe) {
            excedido = true;
            execucao.pedidoInterrupcao.store(true);
            texto = texto.substr(0, static_cast<size_t>(cabe));
        }
        escritos += static_cast<int64_t>(texto.size());
        return texto;
    }
    bool foiExcedido() const { return excedido; }

private:
    int64_t escritos = 0;
    bool excedido = false;
};

// The memory console with its output bounded.
class FrenteLimitada final : public FrenteConsole {
public:
    explicit FrenteLimitada(LimiteSaida& limite) : limite(limite) {}
    const std::string& textoSaida() const { return frente.textoSaida(); }

    DimensoesConsole dimensoes() override { return frente.dimensoes(); }
    void conectar(TelaConsole& tela) override { frente.conectar(tela); }
    void desconectar() override { frente.desconectar(); }
    void textoEscrito(std::string_view texto) override { frente.textoEscrito(limite.aceita(texto)); }
    void descarregar() override { frente.descarregar(); }
    EntradaConsole entrada() const override { return frente.entrada(); }
    ResultadoEspera receberTeclas(std::deque<EventoTecla>& fila, Bloqueio bloqueio) override {
        return frente.receberTeclas(fila, bloqueio);
    }
    void descartarTeclasRecebidas() override { frente.descartarTeclasRecebidas(); }
    ResultadoEspera lerLinha(std::string& pedaco, bool& linhaCompleta) override {
        return frente.lerLinha(pedaco, linhaCompleta);
    }
    bool entradaDisponivel() override { return frente.entradaDisponivel(); }
    void descartarRestoLinha() override { frente.descartarRestoLinha(); }
    ResultadoEspera esperar(int32_t milissegundos) override { return frente.esperar(milissegundos); }

private:
    FrenteMemoria frente;
    LimiteSaida& limite;
};

// The memory file system with the writes of its files bounded (the same
// count as the console's).
class ArquivosLimitados final : public SistemaArquivos {
public:
    explicit ArquivosLimitados(LimiteSaida& limite) : arquivos(fuzz::kPastaFonte), limite(limite) {}

    std::unique_ptr<FluxoArquivo> abre(const std::string& caminho, ModoAbertura modo, ErroArquivo& erro) override {
        std::unique_ptr<FluxoArquivo> fluxo = arquivos.abre(caminho, modo, erro);
        if (!fluxo) return fluxo;
        return std::make_unique<Fluxo>(std::move(fluxo), limite);
    }
    ErroArquivo verificaExistencia(const std::string& caminho) override { return arquivos.verificaExistencia(caminho); }
    ErroArquivo verificaPasta(const std::string& caminho) override { return arquivos.verificaPasta(caminho); }
    ErroArquivo apaga(const std::string& caminho) override { return arquivos.apaga(caminho); }
    ErroArquivo renomeia(const std::string& de, const std::string& para) override {
        return arquivos.renomeia(de, para);
    }
    ErroArquivo criaPasta(const std::string& caminho) override { return arquivos.criaPasta(caminho); }
    ErroArquivo removePasta(const std::string& caminho) override { return arquivos.removePasta(caminho); }
    std::string pastaInicial() override { return arquivos.pastaInicial(); }

private:
    class Fluxo final : public FluxoArquivo {
    public:
        Fluxo(std::unique_ptr<FluxoArquivo> fluxo, LimiteSaida& limite) : fluxo(std::move(fluxo)), limite(limite) {}
        int leByte() override { return fluxo->leByte(); }
        ErroArquivo escreve(std::string_view bytes) override { return fluxo->escreve(limite.aceita(bytes)); }
        int64_t posicao() override { return fluxo->posicao(); }
        ErroArquivo posiciona(int64_t byte) override { return fluxo->posiciona(byte); }
        int64_t tamanho() override { return fluxo->tamanho(); }
        ErroArquivo fecha() override { return fluxo->fecha(); }

    private:
        std::unique_ptr<FluxoArquivo> fluxo;
        LimiteSaida& limite;
    };

    teste::SistemaArquivosMemoria arquivos;
    LimiteSaida& limite;
};

class RelogioFixo final : public RelogioMaquina {
public:
    DataHoraLocal agora() override { return {2024, 2, 29, 4, 23, 59, 58}; }
};

struct Desfecho {
    bool terminou = false;
    bool saidaLimitada = false;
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
    LimiteSaida limite;
    FrenteLimitada frente(limite);
    RelogioFixo relogio;
    Desfecho desfecho;
    {
        ArquivosLimitados arquivos(limite);
        Console console(frente);
        Interpretador maquina(codigo, fuzz::kCaminhoFonte);
        maquina.defineSistemaArquivos(arquivos);
#if TABULIX_VERIFICA_PILHA
        // The reference loop checks that no instruction reads below what
        // the code pushed: both forms could agree on such a read.
        maquina.defineVerificacaoPilha(true);
#endif
        prepararMaquina(maquina, console, relogio);
        if (forma == Forma::RAPIDA) {
            maquina.executa();
            desfecho.terminou = true;
        } else {
            executarComOrcamento(maquina, desfecho);
        }
        desfecho.mensagem = Interpretador::getErro() ? Interpretador::getMensagemErro() : std::string();
    }
    // The stop asked for by the bound may be left unserved.
    execucao.pedidoInterrupcao.store(false);
    desfecho.saidaLimitada = limite.foiExcedido();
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
        // A run stopped by the output bound ends where it was when the
        // stop was seen, which the two forms see at different instructions.
        const bool comparaMensagens = !referencia.saidaLimitada && !rapido.saidaLimitada;
        if (rapido.saida != referencia.saida || (comparaMensagens && rapido.mensagem != referencia.mensagem))
            fuzz::falha("a forma rápida diverge do laço de referência",
                        "referência:\n" + referencia.saida + referencia.mensagem + "\nrápida:\n" + rapido.saida +
                            rapido.mensagem);
    }
    compilador.limpar();
    return 0;
}
