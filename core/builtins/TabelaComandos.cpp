// The registry of the predefined identifiers and the queries the compiler asks.
#include "builtins/TabelaComandos.h"

#include "builtins/IdentificadorCommand.h"
#include "builtins/VerificacaoChamadaPredefinida.h"
#include "comum/Conversoes.h"
#include "compiler/ServicosPredefinidos.h"

namespace tabulix {

TabelaComandos::~TabelaComandos() = default;

TabelaComandos& TabelaComandos::instancia() {
    // Built once, on the first query, and never destroyed: the objects live
    // as long as the process, and a compile on another thread can never
    // meet a half-filled registry.
    static TabelaComandos* const tabela = [] {
        auto* nova = new TabelaComandos;
        // The system part is registered before the graph part, so where both register one key, the
        // graph object is the one found.
        registrarComandosSistema(*nova);
        registrarComandosGraph(*nova);
        return nova;
    }();
    return *tabela;
}

void TabelaComandos::registrarComando(std::unique_ptr<IdentificadorCommand> comando) {
    // The raw pointer is taken before the move empties `comando`. A replaced object stays owned by
    // `objetos`, so pointers already handed out stay valid.
    porChave[paraMaiusculas(comando->nome())] = comando.get();
    objetos.push_back(std::move(comando));
}

IdentificadorCommand* TabelaComandos::buscar(const std::string& nome) const {
    // The lookup is exact: a name not already upper-cased finds nothing and yields null.
    const auto achado = porChave.find(nome);
    return achado == porChave.end() ? nullptr : achado->second;
}

std::vector<std::string> TabelaComandos::nomesRegistrados() const {
    std::vector<std::string> nomes;
    // Sized by `objetos`, not `porChave`, so a name registered twice is listed twice.
    nomes.reserve(objetos.size());
    for (const auto& objeto : objetos) nomes.push_back(objeto->nome());
    return nomes;
}

IdentificadorCommand* buscarComando(const std::string& nome) { return TabelaComandos::instancia().buscar(nome); }

bool existeComando(const std::string& nome) { return buscarComando(nome) != nullptr; }

bool ehProcedimentoPredefinido(const std::string& nome) {
    const IdentificadorCommand* comando = buscarComando(nome);
    return comando && comando->ehProcedimento();
}

bool ehFuncaoPredefinida(const std::string& nome) {
    const IdentificadorCommand* comando = buscarComando(nome);
    return comando && comando->ehFuncao();
}

// Registered and neither a function nor a procedure. Like the two queries above, it answers false
// for a name that is not registered.
bool ehConstantePredefinida(const std::string& nome) {
    const IdentificadorCommand* comando = buscarComando(nome);
    return comando && !comando->ehFuncao() && !comando->ehProcedimento();
}

int16_t numeroParametrosComando(const std::string& nome) {
    const IdentificadorCommand* comando = buscarComando(nome);
    // A name that is not registered yields 0, the same answer as a registered command with no
    // parameters.
    return comando ? comando->numeroParametros() : 0;
}

int16_t formatoParametrosComando(const std::string& nome) {
    const IdentificadorCommand* comando = buscarComando(nome);
    return comando ? comando->formatoParametros() : 0;
}

std::vector<bool> parametrosPorValorComando(const std::string& nome) {
    const IdentificadorCommand* comando = buscarComando(nome);
    return comando ? comando->parametrosPorValor() : std::vector<bool>{};
}

// The registry is filled by the first call to `instancia`; later calls find it filled and do
// nothing more.
void preencherTabelaComandos() { TabelaComandos::instancia(); }

namespace {

// The registry as the compiler's seam sees it.
class RegistroComandosPredefinidos final : public ServicosPredefinidos {
public:
    // Each override forwards to the free function of the same name. The `tabulix::` qualification
    // matters: unqualified, the name would find this member and call itself.
    bool ehProcedimentoPredefinido(const std::string& nome) override { return tabulix::ehProcedimentoPredefinido(nome); }
    bool ehFuncaoPredefinida(const std::string& nome) override { return tabulix::ehFuncaoPredefinida(nome); }
    bool ehConstantePredefinida(const std::string& nome) override { return tabulix::ehConstantePredefinida(nome); }
    int16_t numeroParametrosComando(const std::string& nome) override { return tabulix::numeroParametrosComando(nome); }
    ExpressaoVO verificarChamadaPredefinida(ContextoComando& contexto, EntradaTabelaSimbolos* simbolo,
                                            TemArgumentos temArgumentos, ValorEsperado valorEsperado,
                                            DentroDeLaco dentroDeLaco) override {
        // The interface passes the context by reference; the free function takes its address.
        return tabulix::verificarChamadaPredefinida(&contexto, simbolo, temArgumentos, valorEsperado, dentroDeLaco);
    }
};

}  // namespace

ServicosPredefinidos& comandosPredefinidos() {
    // A function-local static, built on the first call and kept until the process ends, so the
    // returned reference never dangles.
    static RegistroComandosPredefinidos registro;
    return registro;
}

}  // namespace tabulix
