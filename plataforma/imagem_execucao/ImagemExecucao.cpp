// The run-time program's image, taken into this object's read-only data by
// the assembler when the object is built (the build gives its path, and
// rebuilds this object whenever the run-time program changes).
#include "imagem_execucao/ImagemExecucao.h"

asm(R"(
    .pushsection .rodata.tabulix_imagem_execucao, "a"
    .balign 16
    .globl tabulix_imagem_execucao_inicio
    .hidden tabulix_imagem_execucao_inicio
tabulix_imagem_execucao_inicio:
    .incbin ")" TABULIX_IMAGEM_EXECUCAO R"("
    .globl tabulix_imagem_execucao_fim
    .hidden tabulix_imagem_execucao_fim
tabulix_imagem_execucao_fim:
    .popsection
)");

extern "C" const uint8_t tabulix_imagem_execucao_inicio[];
extern "C" const uint8_t tabulix_imagem_execucao_fim[];

namespace tabulix {

std::span<const uint8_t> imagemProgramaExecucao() {
    return {tabulix_imagem_execucao_inicio, tabulix_imagem_execucao_fim};
}

}  // namespace tabulix
