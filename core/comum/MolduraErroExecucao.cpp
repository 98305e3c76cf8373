// The frame of run-time error messages.
#include "comum/MolduraErroExecucao.h"

#include "comum/Conversoes.h"
#include "comum/PaginasCodigo.h"

namespace tabulix {

namespace {

// Written as UTF-8, as the user sees them.
constexpr std::string_view PREFIXO_ERRO_EXECUCAO = " => Erro de execução na linha ";
constexpr std::string_view SUFIXO_LINHA_ERRO = "...\n";

}  // namespace

std::string molduraErroExecucao(int32_t linha, std::string_view texto) {
    std::string mensagem = deUtf8(PREFIXO_ERRO_EXECUCAO);
    mensagem += inteiroParaTexto(linha);
    mensagem += SUFIXO_LINHA_ERRO;
    mensagem += texto;
    return mensagem;
}

}  // namespace tabulix
