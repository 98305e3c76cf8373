// What `kvync -c` checks of a source text while the compile driver is being
// built: the stages that exist so far, stopping at the first error.
#pragma once

#include <cstdint>
#include <string>

namespace tabulix {

struct ResultadoVerificacao {
    bool sucesso = true;
    std::string mensagem;  // the framed message, code page 1252
    int32_t linha = 0;
};

// `fonte` is the source text in code page 1252.
ResultadoVerificacao verificarFonte(const std::string& fonte);

}  // namespace tabulix
