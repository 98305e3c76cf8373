// The seam between the compiler and the registry of predefined identifiers.
#include "compiler/ServicosPredefinidos.h"

namespace tabulix {

namespace {

RegistroPredefinidos*& registroInstalado() {
    static RegistroPredefinidos* registro = nullptr;
    return registro;
}

}  // namespace

void instalarRegistroPredefinidos(RegistroPredefinidos* registro) { registroInstalado() = registro; }

bool ServicosPredefinidos::ehProcedimentoPredefinido(const std::string& nome) {
    RegistroPredefinidos* registro = registroInstalado();
    return registro && registro->ehProcedimentoPredefinido(nome);
}

bool ServicosPredefinidos::ehFuncaoPredefinida(const std::string& nome) {
    RegistroPredefinidos* registro = registroInstalado();
    return registro && registro->ehFuncaoPredefinida(nome);
}

bool ServicosPredefinidos::ehConstantePredefinida(const std::string& nome) {
    RegistroPredefinidos* registro = registroInstalado();
    return registro && registro->ehConstantePredefinida(nome);
}

int16_t ServicosPredefinidos::numeroParametrosComando(const std::string& nome) {
    RegistroPredefinidos* registro = registroInstalado();
    return registro ? registro->numeroParametrosComando(nome) : 0;
}

ExpressaoVO ServicosPredefinidos::verificarChamadaPredefinida(SemanticoHelper* semantico,
                                                              EntradaTabelaSimbolos* simbolo, bool temArgumentos,
                                                              bool valorEsperado, bool dentroDeLaco) {
    RegistroPredefinidos* registro = registroInstalado();
    if (!registro) return ExpressaoVO();
    return registro->verificarChamadaPredefinida(semantico, simbolo, temArgumentos, valorEsperado, dentroDeLaco);
}

}  // namespace tabulix
