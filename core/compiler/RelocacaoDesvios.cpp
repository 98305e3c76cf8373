// Jumps inside code that was copied or moved.
#include "compiler/RelocacaoDesvios.h"

#include <algorithm>

#include "comum/ConjuntoInstrucoes.h"
#include "compiler/GeradorCodigoCompilado.h"

namespace tabulix {

void relocarDesvios(GeradorCodigoCompilado& gerador, int32_t destino, int32_t tamanho, int32_t origem) {
    // The end is clamped to the code emitted so far, so a size reaching past it never reads beyond
    // the generator's words.
    const int32_t fim = std::min(destino + tamanho, gerador.getEnderecoAtual());
    // Example: a stretch at 10 copied to 40 gives 30, so a GOTO to 12 in the copy becomes 42.
    const int32_t deslocamento = destino - origem;
    for (int32_t endereco = destino; endereco < fim;) {
        const int32_t codigo = gerador.getPalavra(endereco);
        const bool temOperando = endereco + 1 < fim;
        if (temOperando && (codigo == paraPalavra(CodigoInstrucao::DO) || codigo == paraPalavra(CodigoInstrucao::GOTO))) {
            const int32_t alvo = gerador.getPalavra(endereco + 1);
            // The upper bound is inclusive, so a jump to the word right after the stretch moves
            // with the copy too.
            if (alvo >= origem && alvo <= origem + tamanho) gerador.alterarPalavra(endereco + 1, alvo + deslocamento);
        }
        int32_t palavras = 1;
        if (const DadosInstrucao* dados = dadosInstrucao(codigo)) {
            palavras += dados->operandos;
            // An instruction carrying text also skips as many words as its first operand says; a
            // negative value skips none.
            if (dados->texto != TextoEmbutido::NENHUM && temOperando)
                palavras += std::max(0, gerador.getPalavra(endereco + 1));
        }
        endereco += palavras;
    }
}

}  // namespace tabulix
