// The fast form against the reference step: runs a program on either form,
// whole or in slices to marked lines, and compares what the two runs leave
// (output, the whole static memory and heap, registers, error, line and pc).
#pragma once

#include "apoio/ProgramasGerados.h"
#include "comum/Limites.h"
#include "vm/Interpretador.h"
#include "vm/TraducaoRapida.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tabulix {

// A fast operation's kind by its name in test messages, not by its number.
void PrintTo(TipoOperacao tipo, std::ostream* saida);

}  // namespace tabulix

namespace tabulix::teste {

namespace fs = std::filesystem;

// The stops of a run in slices that are compared one by one.
constexpr size_t MAXIMO_PARADAS = 20000;
// The memory cap of the runs in slices.
constexpr uint32_t LIMITE_MIB_FATIAS = 8;

// Where a slice of a run stopped: line, pc, sp and fp.
using ParadaRun = std::array<int32_t, 4>;
// Runs one slice of a run in progress.
using Fatia = std::function<void(Interpretador&)>;

struct ResultadoRun {
    std::vector<ParadaRun> paradas;  // the stops of a run in slices
    std::string saida;
    bool erro = false;
    std::string mensagem;
    int32_t linha = 0;
    int32_t pc = 0;
    int32_t sp = 0;
    int32_t fp = 0;
    std::vector<int32_t> memoria;
    std::vector<int32_t> heap;  // the words of the live heap blocks, in address order
    int64_t heapEmUso = 0;
    uint64_t quedas = 0;  // fast operations that gave their instruction to the reference step
};

struct Ambiente {
    std::string entrada;                  // typed before the run (code page 850)
    std::vector<std::string> parametros;  // program parameters
    uint32_t limiteMiB = LIMITE_MEMORIA_PADRAO_MIB;
    // When set, the run works on a fresh copy of the program's folder made
    // here, and starts in it: the files one run writes never reach the next.
    fs::path pasta;
};

// Runs the code to its end: whole, or from its start in slices while it goes on.
ResultadoRun roda(const std::vector<int32_t>& codigo, const std::string& caminho, FormaExecucao forma,
                  const Ambiente& ambiente, const Fatia& fatia = {});
// Expects the two runs to have left the same.
void comparaRuns(const ResultadoRun& rapida, const ResultadoRun& referencia);
// Runs the code both ways and compares everything; returns the reference run.
ResultadoRun comparaFormas(const std::vector<int32_t>& codigo, const std::string& caminho,
                           const Ambiente& ambiente = {});
// The addresses of the LINHA instructions, every `passo`-th one marked.
std::vector<uint8_t> marcaLinhas(const std::vector<int32_t>& codigo, int passo);
// A run in slices to marked lines stops at the same lines with the same
// state on both forms; with every line marked, where a step to the next line
// stops.
void comparaFatias(const std::vector<int32_t>& codigo, const std::string& caminho, Ambiente ambiente = {});
// Runs the code in slices to each one of its LINHA instructions, marked
// alone, and expects the same stops with the same state on both forms;
// `confere(pc, marcas)`, when given, first looks at each marking (pc the
// marked LINHA's address).
void comparaFatiasPorLinha(const std::vector<int32_t>& codigo, const std::string& caminho,
                           const std::function<void(size_t, const std::vector<uint8_t>&)>& confere = {});
// Compiles a program that must compile and compares its runs on both forms,
// whole and in slices, the reference's ending in a run-time error when
// `erro`; returns the code (empty when it did not compile).
std::vector<int32_t> comparaPrograma(const std::string& fonte, const std::string& caminho, bool erro);
// Runs 300 programs of a generator (or as many as TABULIX_PROGRAMAS_GERADOS
// asks for) on both forms, a third of them also in slices, and compares
// them. The generator must keep its programs compiling, and more than one
// in parteMinimaComErro must end in an error.
template <typename Gerador>
void comparaProgramasGerados(const std::string& caminho, uint32_t parteMinimaComErro);

// How many operations of that kind the code's fast form holds.
int operacoesDoTipo(const std::vector<int32_t>& codigo, TipoOperacao tipo);

// Compiles a program; empty when it does not compile (or is a unit), and then
// `mensagem`, when given, gets the compiler's message (in UTF-8).
std::vector<int32_t> compila(const std::string& fonteUtf8, const std::string& caminho,
                             std::string* mensagem = nullptr);
// Compiles a program file that must compile: when it does not, the test fails
// with the compiler's message and the code is empty. A unit compiles to no
// code and fails nothing.
std::vector<int32_t> compilaPrograma(const fs::path& programa);
std::string leArquivo(const fs::path& caminho);
// The fixtures and examples that run to an expected end, in path order (not
// those that expect a compile error).
std::vector<fs::path> programasComExpectativa();
// What a fixture's run gets: its typed input, its parameters and a folder of
// its own (a copy of the program's).
Ambiente ambienteDoPrograma(const fs::path& programa);
// A test name made of a program's path.
std::string nomeDoPrograma(const ::testing::TestParamInfo<fs::path>& info);

template <typename Gerador>
void comparaProgramasGerados(const std::string& caminho, uint32_t parteMinimaComErro) {
    const uint32_t programas = quantidadeProgramasGerados(300);
    uint32_t compilados = 0;
    uint32_t comErro = 0;
    for (uint32_t semente = 1; semente <= programas; ++semente) {
        Gerador gerador(semente);
        const std::string fonte = gerador.programa();
        const std::vector<int32_t> codigo = compila(fonte, caminho);
        if (codigo.empty()) continue;
        ++compilados;
        SCOPED_TRACE("semente " + std::to_string(semente) + "\n" + fonte);
        comErro += comparaFormas(codigo, caminho).erro ? 1 : 0;
        if (semente % 3 == 0) comparaFatias(codigo, caminho);
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(compilados, programas * 5 / 6);
    EXPECT_GT(comErro, programas / parteMinimaComErro);
}

}  // namespace tabulix::teste
