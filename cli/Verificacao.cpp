// Runs the compiler's stages that exist so far over one source text.
#include "Verificacao.h"

#include "compiler/AnalisadorSintatico.h"
#include "compiler/TabelaSimbolos.h"

namespace tabulix {

ResultadoVerificacao verificarFonte(const std::string& fonte) {
    TabelaSimbolos tabela;
    AnalisadorSintatico sintatico;
    sintatico.analisar(fonte, &tabela);
    ResultadoVerificacao resultado;
    if (sintatico.possuiErro()) {
        resultado.sucesso = false;
        resultado.mensagem = sintatico.getMensagemErro();
        resultado.linha = sintatico.getLinhaErro();
    }
    tabela.limpar();
    return resultado;
}

}  // namespace tabulix
