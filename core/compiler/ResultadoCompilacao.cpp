// The one frame of the compiler's messages, and the filling of their texts.
#include "compiler/ResultadoCompilacao.h"

#include <string_view>

#include "comum/Conversoes.h"
#include "comum/PaginasCodigo.h"
#include "compiler/MensagensCompilacao.h"

namespace tabulix {

namespace {

std::string_view prefixoDaFase(FaseCompilacao fase) {
    switch (fase) {
        case FaseCompilacao::Lexica: return mensagensCompilacao::PREFIXO_ERRO_LEXICO;
        case FaseCompilacao::Sintatica: return mensagensCompilacao::PREFIXO_ERRO_SINTATICO;
        case FaseCompilacao::Semantica: return mensagensCompilacao::PREFIXO_ERRO_SEMANTICO;
        default: return {};
    }
}

}  // namespace

std::string formatarMensagemCompilacao(const ResultadoCompilacao& resultado) {
    std::string mensagem;
    if (!resultado.unidade.empty())
        mensagem = textoMensagem(mensagensCompilacao::UNIDADE_COM_ERROS, {resultado.unidade});
    const std::string_view prefixo = prefixoDaFase(resultado.fase);
    if (!prefixo.empty())
        mensagem += deUtf8(prefixo) + inteiroParaTexto(resultado.linha) +
                    std::string(mensagensCompilacao::SUFIXO_LINHA_ERRO);
    return mensagem + resultado.texto;
}

std::string textoMensagem(std::string_view modelo, std::initializer_list<std::string_view> partes) {
    const std::string texto = deUtf8(modelo);
    std::string resultado;
    auto parte = partes.begin();
    for (char c : texto) {
        if (c == '%' && parte != partes.end()) {
            // A part taken from the source keeps its bytes, except NUL, which
            // would cut the message short wherever it is handled as a C
            // string: it is written as its character code.
            for (char byte : *parte++) {
                if (byte == '\0')
                    resultado += "#0";
                else
                    resultado += byte;
            }
            continue;
        }
        resultado += c;
    }
    return resultado;
}

}  // namespace tabulix
