// The compiled program: the code buffer and the records of the compiled sources.
//
// The code is a growable array of 32-bit words; the semantic walker and the
// predefined identifiers append instructions to it while they check the
// source, and nothing is optimized or relocated afterwards. Forward jumps are
// emitted with operand 0 and patched once their target is known; code that
// has to move (an argument a predefined call re-orders) is copied out, cut off
// and appended again. The unit records map code addresses back to source files.
//
// The address of the next word always equals the number of words. Addresses
// outside the code are refused (std::out_of_range) when read or patched, and
// cutting or rolling back never grows the code.
#pragma once

#include "comum/ConjuntoInstrucoes.h"
#include "compiler/DadosUnidade.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tabulix {

class GeradorCodigoCompilado {
public:
    // Empties the code and the unit records.
    void limpar();

    // Append one instruction: its code word and 0 to 3 operand words. Each
    // marks where the instruction starts, for descartarUltimaInstrucao.
    void emitir(int32_t codigo);
    void emitirComOperando(int32_t codigo, int32_t operando);
    void emitirComDoisOperandos(int32_t codigo, int32_t operando1, int32_t operando2);
    void emitirComTresOperandos(int32_t codigo, int32_t operando1, int32_t operando2, int32_t operando3);
    void emitir(CodigoInstrucao codigo) { emitir(paraPalavra(codigo)); }
    void emitirComOperando(CodigoInstrucao codigo, int32_t operando) { emitirComOperando(paraPalavra(codigo), operando); }
    void emitirComDoisOperandos(CodigoInstrucao codigo, int32_t operando1, int32_t operando2) {
        emitirComDoisOperandos(paraPalavra(codigo), operando1, operando2);
    }
    void emitirComTresOperandos(CodigoInstrucao codigo, int32_t operando1, int32_t operando2, int32_t operando3) {
        emitirComTresOperandos(paraPalavra(codigo), operando1, operando2, operando3);
    }

    // Appends words as they are, without marking an instruction start; they
    // are not a part of the code itself.
    void emitirCodigo(std::span<const int32_t> trecho);

    // Overwrites an emitted word (back-patching of jump operands).
    void alterarPalavra(int32_t endereco, int32_t valor);
    int32_t getPalavra(int32_t endereco) const;

    // Appends the words of [inicio, fim) again, each as a one-word instruction.
    void reemitirTrecho(int32_t inicio, int32_t fim);

    // Removes the instruction appended by the latest emit; called again, removes nothing.
    void descartarUltimaInstrucao();

    // Cuts the code back to its first n words; never makes it longer.
    void truncar(int32_t n);

    // Makes room for `quantidade` words in all, so the code is not moved as it grows.
    void reservar(size_t quantidade) { palavras.reserve(quantidade); }

    int32_t getEnderecoAtual() const { return static_cast<int32_t>(palavras.size()); }
    int32_t getInicioUltimaInstrucao() const { return inicioUltimaInstrucao; }
    std::vector<int32_t> getCodigo() const { return palavras; }
    // The code words themselves, for a reader that needs no copy.
    const std::vector<int32_t>& palavrasCodigo() const { return palavras; }

    // Records a compiled source whose code starts at the current address.
    void adicionarUnidade(std::string caminho, bool principal, std::vector<std::string> unidadesUsadas);
    // The record of the source whose code holds the address (the first
    // record for an address before every start; an empty record when there
    // is none).
    DadosUnidade getUnidadeDoEndereco(int32_t endereco) const;
    std::string getArquivoDoEndereco(int32_t endereco) const;

private:
    std::vector<int32_t> palavras;
    std::vector<DadosUnidade> unidades;
    int32_t inicioUltimaInstrucao = 0;
};

// The words of [inicio, fim) of a code; the part of the range outside the code is left out.
std::vector<int32_t> copiarTrechoCodigo(const std::vector<int32_t>& palavras, int32_t inicio, int32_t fim);

}  // namespace tabulix
