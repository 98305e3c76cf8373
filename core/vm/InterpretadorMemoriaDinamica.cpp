// The machine's dynamic-memory and pointer instructions: the blocks of "new"
// and "GetMem", their release by "dispose" and "freeMem", pointer steps, and
// the access to the word a pointer reaches.
//
// A heap pointer is negative and the words of a block run toward more
// negative addresses, so a step forward moves a heap pointer down and a
// static address up. Allocation goes through `alocaMemoriaDinamica`, which
// keeps the heap within the machine's memory cap.
#include "vm/Interpretador.h"

#include "comum/ConjuntoInstrucoes.h"
#include "comum/PaginasCodigo.h"
#include "vm/MensagensExecucao.h"

namespace tabulix {

namespace {

// GetMem counts bytes, four to a machine word.
constexpr uint32_t BYTES_POR_PALAVRA = 4;

}  // namespace

int32_t& Interpretador::palavraApontada(int32_t endereco, int32_t deslocamento) {
    // No variable lives at address 0 (the first code word): a base of 0 is
    // nil, and reading or writing through it would reach the code.
    if (endereco == 0) geraErroExecucao(deUtf8(mensagens::PONTEIRO_NIL));
    int32_t* palavra = memoriaDinamica.palavra(int64_t{endereco} - deslocamento);
    if (palavra == nullptr) geraErroExecucao(deUtf8(mensagens::PONTEIRO_INVALIDO));
    return *palavra;
}

// GETMEM: address size -> (a block of size div 4 words, the size taken as
// an unsigned number of bytes, stored into the pointer variable).
void Interpretador::executaGetMem() {
    const uint32_t bytes = static_cast<uint32_t>(desempilha());
    const int32_t endereco = desempilha();
    escreveMemoria(endereco, 0, alocaMemoriaDinamica(bytes / BYTES_POR_PALAVRA));
    pc = soma32(pc, 1);
}

// FREEMEM: address size -> (the block the pointer variable points to
// released; the size is ignored and the variable keeps its value).
void Interpretador::executaFreeMem() {
    desempilha();
    memoriaDinamica.libera(leMemoria(desempilha(), 0));
    pc = soma32(pc, 1);
}

// INC_PONTEIRO, DEC_PONTEIRO f size: address [amount] -> (the pointer
// variable moved by size x amount words, the amount 1 when f = 0). A pointer
// of 0 or below moves as a heap pointer.
void Interpretador::executaPassoPonteiro(int32_t codigo) {
    const int32_t quantia = operando(1) != 0 ? desempilha() : 1;
    const int32_t endereco = desempilha();
    const int32_t ponteiro = leMemoria(endereco, 0);
    int32_t passo = multiplica32(operando(2), quantia);
    if (ponteiro <= 0) passo = subtrai32(0, passo);
    if (static_cast<CodigoInstrucao>(codigo) == CodigoInstrucao::DEC_PONTEIRO) passo = subtrai32(0, passo);
    escreveMemoria(endereco, 0, soma32(ponteiro, passo));
    pc = soma32(pc, 3);
}

}  // namespace tabulix
