// A registered predefined name whose compilation is not available yet.
#include "builtins/ComandoIndisponivelCommand.h"

#include "comum/PaginasCodigo.h"
#include "compiler/ContextoComando.h"

namespace tabulix {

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
    const char* tipo = uso == UsoComando::Funcao ? " => A função predefinida " : " => O procedimento predefinido ";
    semantico->erro(deUtf8(tipo) + nome() + deUtf8(" ainda não está disponível nesta versão do compilador!"));
}

}  // namespace tabulix
