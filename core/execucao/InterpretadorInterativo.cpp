// Step-by-step execution: the start of a stepped run, the slices and where
// the program stands. The watch list is in InterpretadorInterativoVariaveis.cpp.
#include "execucao/InterpretadorInterativo.h"

#include "compiler/GeradorCodigoCompilado.h"
#include "comum/ConjuntoInstrucoes.h"
#include "vm/console/Console.h"

#include <algorithm>

namespace tabulix {

namespace {

// A stepped run starts on a cleared console in light green on black, as a
// run from the IDE does.
constexpr int32_t COR_TEXTO_PASSO = 10;
constexpr int32_t COR_FUNDO_PASSO = 0;

}  // namespace

InterpretadorInterativo::InterpretadorInterativo(const GeradorCodigoCompilado* codigoCompilado,
                                                 const TabelaSimbolos* tabelaSimbolos, std::string caminhoPrograma)
    : Interpretador(codigoCompilado->getCodigo(), std::move(caminhoPrograma)),
      codigoCompilado(codigoCompilado),
      tabelaSimbolos(tabelaSimbolos) {
    defineLinhasCodigo(codigoCompilado->getLinhasCodigo());
}

void InterpretadorInterativo::inicia() {
    Interpretador::inicia();
    Console& console = getConsole();
    console.textColor(COR_TEXTO_PASSO);
    console.textBackGround(COR_FUNDO_PASSO);
    console.clrScr();
}

void InterpretadorInterativo::executaPasso() { executaAteProximaLinha(); }

// The lines to stop at are found once per slice: each LINHA of the code whose
// line is a breakpoint's and whose unit's path is that breakpoint's file.
// The machine then runs every other line at full speed.
void InterpretadorInterativo::executaAteBreakpoint(std::vector<PontoParada> breakpoints) {
    const std::span<const int32_t> codigo = getMemoriaEstatica().first(static_cast<size_t>(getTamanhoCodigo()));
    std::vector<uint8_t> marcas;
    const int32_t linha = paraPalavra(CodigoInstrucao::LINHA);
    for (size_t pc = 0; pc < codigo.size(); pc += static_cast<size_t>(palavrasDaInstrucao(codigo, pc))) {
        if (codigo[pc] != linha || pc + 1 >= codigo.size()) continue;
        const int32_t numero = codigo[pc + 1];
        const auto naLinha = [numero](const PontoParada& p) { return p.linha == numero; };
        if (std::none_of(breakpoints.begin(), breakpoints.end(), naLinha)) continue;
        const std::string arquivo = codigoCompilado->getArquivoDoEndereco(static_cast<int32_t>(pc));
        if (std::find(breakpoints.begin(), breakpoints.end(), PontoParada{arquivo, numero}) == breakpoints.end())
            continue;
        if (marcas.empty()) marcas.resize(codigo.size());
        marcas[pc] = 1;
    }
    executaAteLinhaMarcada(marcas);
}

std::string InterpretadorInterativo::unidadeAtual() const { return codigoCompilado->getArquivoDoEndereco(getPc()); }

}  // namespace tabulix
