// The compiled program: the code buffer and the records of the compiled sources.
//
// The code is a sequence of 32-bit words; the semantic walker and the
// predefined identifiers append instructions to it while they check the
// source, and nothing is optimized or relocated afterwards. Forward jumps are
// emitted with operand 0 and patched once their target is known; code that
// has to move (an argument a predefined call re-orders) is copied out, cut off
// and appended again. The unit records map code addresses back to source files.
//
// The address of the next word always equals the number of words. Addresses
// outside the code are refused (std::out_of_range) when read or patched, and
// cutting or rolling back never grows the code.
//
// Every word also gets a source line (comum/LinhasCodigo.h): the current
// line when it is emitted, which the walker sets from the tokens it reads,
// or, for words copied or moved with emitirCodigo's second form, the line
// they had where they came from.
#pragma once

#include "comum/ArquivosCodigo.h"
#include "comum/LinhasCodigo.h"
#include "compiler/DadosUnidade.h"
#include "compiler/ListaBlocos.h"
#include "comum/ConjuntoInstrucoes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tabulix {

// The code words, in a block list: the code grows without ever being copied,
// whatever its size, and holds at most one block of room beyond its words.
class PalavrasCodigo {
public:
    int32_t tamanho() const { return static_cast<int32_t>(lista.tamanho()); }

    void acrescentar(std::span<const int32_t> trecho) { lista.acrescentar(trecho); }
    // A few words: written at once when the last block has room for all.
    void acrescentar(std::initializer_list<int32_t> poucas) {
        if (lista.livres() < poucas.size())
            return lista.acrescentar(std::span<const int32_t>(poucas.begin(), poucas.size()));
        lista.avancarFim(std::copy(poucas.begin(), poucas.end(), lista.fim()));
    }
    // The word at an address inside the code.
    int32_t operator[](int32_t endereco) const { return lista[static_cast<std::size_t>(endereco)]; }
    int32_t& operator[](int32_t endereco) { return lista[static_cast<std::size_t>(endereco)]; }

    // Cuts the words back to the first n (0 <= n <= tamanho()).
    void cortar(int32_t n) { lista.cortar(static_cast<std::size_t>(n)); }
    // Empties the words and gives their space back.
    void liberar() { lista.liberar(); }
    // Makes room in the list of blocks for `quantidade` words in all.
    void reservar(std::size_t quantidade) { lista.reservar(quantidade); }

    // The words of [de, ate) (0 <= de <= ate <= tamanho()) in one array.
    std::vector<int32_t> copiar(int32_t de, int32_t ate) const {
        std::vector<int32_t> copia;
        copiarEm(copia, de, ate);
        return copia;
    }
    // The same into `destino`, whose room is kept for the next copy.
    void copiarEm(std::vector<int32_t>& destino, int32_t de, int32_t ate) const {
        lista.copiarEm(destino, static_cast<std::size_t>(de), static_cast<std::size_t>(ate));
    }

private:
    ListaBlocos<int32_t> lista;
};

class GeradorCodigoCompilado {
public:
    // Empties the code and the unit records.
    void limpar();

    // Append one instruction: its code word and 0 to 3 operand words. Each
    // marks where the instruction starts, for descartarUltimaInstrucao.
    void emitir(int32_t codigo) { emitirPalavras({codigo}); }
    void emitirComOperando(int32_t codigo, int32_t operando) { emitirPalavras({codigo, operando}); }
    void emitirComDoisOperandos(int32_t codigo, int32_t operando1, int32_t operando2) {
        emitirPalavras({codigo, operando1, operando2});
    }
    void emitirComTresOperandos(int32_t codigo, int32_t operando1, int32_t operando2, int32_t operando3) {
        emitirPalavras({codigo, operando1, operando2, operando3});
    }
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
    // The same for words that keep their lines: `linhas` holds them with the
    // first word at address `origem`.
    void emitirCodigo(std::span<const int32_t> trecho, const LinhasCodigo& linhas, int32_t origem);

    // The source line of the words emitted from now on.
    void defineLinha(int32_t linha) { linhaAtual = linha; }
    // The line of every word emitted so far.
    const LinhasCodigo& getLinhasCodigo() const { return linhas; }

    // Overwrites an emitted word (back-patching of jump operands).
    void alterarPalavra(int32_t endereco, int32_t valor);
    int32_t getPalavra(int32_t endereco) const;

    // Removes the instruction appended by the latest emit; called again, removes nothing.
    void descartarUltimaInstrucao();

    // Cuts the code back to its first n words; never makes it longer.
    void truncar(int32_t n);

    // Makes room for the bookkeeping of `quantidade` words in all.
    void reservar(size_t quantidade) { palavras.reservar(quantidade); }

    int32_t getEnderecoAtual() const { return palavras.tamanho(); }
    int32_t getInicioUltimaInstrucao() const { return inicioUltimaInstrucao; }
    // The whole code in one array.
    std::vector<int32_t> getCodigo() const { return palavras.copiar(0, palavras.tamanho()); }
    // The code words themselves, for a reader that needs no copy.
    const PalavrasCodigo& palavrasCodigo() const { return palavras; }

    // Whether a compiled source is the main one (the program or unit given to
    // the compiler) or a unit it uses.
    enum class FontePrincipal : bool { Nao, Sim };
    // Records a compiled source whose code starts at the current address.
    void adicionarUnidade(std::string caminho, FontePrincipal principal, std::vector<std::string> unidadesUsadas);
    // The record of the source whose code holds the address (the first
    // record for an address before every start; an empty record when there
    // is none).
    DadosUnidade getUnidadeDoEndereco(int32_t endereco) const;
    std::string getArquivoDoEndereco(int32_t endereco) const;
    // The records' starts and paths, as a stand-alone executable carries them.
    std::vector<ArquivoCodigo> getArquivosCodigo() const;

private:
    // One instruction's words, from the current line; the first is where it starts.
    void emitirPalavras(std::initializer_list<int32_t> instrucao) { emitirPalavras(instrucao, linhaAtual); }
    void emitirPalavras(std::initializer_list<int32_t> instrucao, int32_t linha) {
        inicioUltimaInstrucao = getEnderecoAtual();
        linhas.marcar(inicioUltimaInstrucao, linha);
        palavras.acrescentar(instrucao);
    }

    PalavrasCodigo palavras;
    LinhasCodigo linhas;
    int32_t linhaAtual = 0;
    std::vector<DadosUnidade> unidades;
    int32_t inicioUltimaInstrucao = 0;
};

class Tipo;

// The narrowing of the integer on top of the stack to a byte, shortint or
// word, as a store into a variable of that type makes it (the value wraps);
// false, with nothing emitted, for any other type.
bool emitirEstreitamento(GeradorCodigoCompilado& gerador, const Tipo* tipo);

// The words of [inicio, fim) of a code; the part of the range outside the code is left out.
std::vector<int32_t> copiarTrechoCodigo(const PalavrasCodigo& palavras, int32_t inicio, int32_t fim);
// The same into `destino`, whose room is kept for the next copy.
void copiarTrechoCodigo(const PalavrasCodigo& palavras, int32_t inicio, int32_t fim, std::vector<int32_t>& destino);

}  // namespace tabulix
