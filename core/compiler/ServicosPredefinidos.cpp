// The registry without names, for a compiler given none.
#include "compiler/ServicosPredefinidos.h"

namespace tabulix {

namespace {

// Every query answers false. Since the walker reaches verificarChamadaPredefinida only after a
// query answered true, the empty ExpressaoVO it returns is never used.
class NenhumPredefinido final : public ServicosPredefinidos {
public:
    bool ehProcedimentoPredefinido(const std::string&) override { return false; }
    bool ehFuncaoPredefinida(const std::string&) override { return false; }
    bool ehConstantePredefinida(const std::string&) override { return false; }
    int16_t numeroParametrosComando(const std::string&) override { return 0; }
    ExpressaoVO verificarChamadaPredefinida(ContextoComando&, EntradaTabelaSimbolos*, TemArgumentos, ValorEsperado,
                                            DentroDeLaco) override {
        return ExpressaoVO();
    }
};

}  // namespace

// One function-local instance, built on the first call, is shared by every caller.
ServicosPredefinidos& semPredefinidos() {
    static NenhumPredefinido nenhum;
    return nenhum;
}

}  // namespace tabulix
