// A registered predefined name whose compilation is not available yet.
#include "builtins/ComandoIndisponivelCommand.h"
#include "builtins/MensagensPredefinidos.h"

#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"

namespace tabulix {

namespace msg = mensagensPredefinidos;

// Stores the full call description so the generic call check can test counts, by-reference
// positions, formats and unit as for a finished command; porValor, formato and minimo default to
// empty and zero.
ComandoIndisponivelCommand::ComandoIndisponivelCommand(std::string nome, std::string unidade, UsoComando uso,
                                                       int16_t parametros, std::vector<bool> porValor,
                                                       int16_t formato, int16_t minimo)
    : IdentificadorCommand(std::move(nome), std::move(unidade)),
      uso(uso),
      parametros(parametros),
      porValor(std::move(porValor)),
      formato(formato),
      minimo(minimo) {}

void ComandoIndisponivelCommand::verificaGeraCodigo(ContextoComando* semantico, const ArgumentosChamada&, ValorEsperado,
                                                    DentroDeLaco, ExpressaoVO*, int32_t) {
    // The message start depends only on whether the name was registered as a function or a
    // procedure; the arguments and the other parameters are not looked at.
    const std::string_view tipo = uso == UsoComando::Funcao ? msg::INDISPONIVEL_FUNCAO : msg::INDISPONIVEL_PROCEDIMENTO;
    semantico->erro(deUtf8(tipo) + nome() + deUtf8(msg::INDISPONIVEL_FIM));
}

}  // namespace tabulix
