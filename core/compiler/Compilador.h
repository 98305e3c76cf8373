// Compilador: the compile driver, the one door through which the rest of the
// system reaches the compiler, and the outcome of the last compile.
//
// A compile parses the source (AnalisadorSintatico), compiles the units it
// uses, replays the parse record through the semantic walker
// (AnalisadorSemantico) into the code buffer, and keeps the first error of
// any stage as a ResultadoCompilacao: phase, file, line and text, framed into
// the message only when read (getMensagem). No exception leaves the driver. The run roads build on a compile: compile and
// run, compile for step-by-step execution, compile and list the object code.
//
// Its collaborators are handed to it by the front end (kvync, the IDE, a
// test): the registry of predefined identifiers that the walker consults
// (without one no name is predefined) and the machine the run roads run on
// (without one they compile and report that running is not available).
// Neither is owned; each must outlive the compiles and runs that use it.
//
// Every entry point starts with `limpar`, so the fields always describe the
// last operation; only the program parameters carry over. Texts are 8-bit:
// the source in code page 1252, messages in 1252, paths as the platform gives
// them (UTF-8 bytes).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/CaminhosArquivos.h"
#include "compiler/GeradorCodigoCompilado.h"
#include "compiler/ResultadoCompilacao.h"
#include "compiler/TabelaSimbolos.h"

namespace tabulix {

class AnalisadorSemantico;
class AnalisadorSintatico;
class EntradaTabelaSimbolos;
class InterpretadorInterativo;
class MaquinaExecucao;
class ServicosPredefinidos;

class Compilador {
public:
    explicit Compilador(ServicosPredefinidos* predefinidos = nullptr, MaquinaExecucao* maquina = nullptr)
        : predefinidos(predefinidos), maquina(maquina) {}
    Compilador(const Compilador&) = delete;
    Compilador& operator=(const Compilador&) = delete;

    // Compiles `texto` (the whole source, read only during the call: it may
    // be a mapped file) found at `caminho`, which gives the folder searched
    // for units, the file name the unit-name check compares with, and the
    // path recorded for the main source.
    void compilar(std::string_view texto, const std::string& caminho);
    // Compiles, then runs the program to its end (a unit is not run).
    void compilarExecutar(std::string_view texto, const std::string& caminho, bool usarConsoleIDE);
    // Compiles, then returns a started step-by-step interpreter (owned by the
    // caller, who deletes it before the next call on this Compilador), or null.
    InterpretadorInterativo* compilarPassoAPasso(std::string_view texto, const std::string& caminho);
    // Compiles, then returns the object-code listing, or a copy of the
    // message when the compile failed (tell them apart with possuiErro).
    std::string compilarListarCodigo(std::string_view texto, const std::string& caminho);

    // The registry and the machine from now on; null removes them.
    void definePredefinidos(ServicosPredefinidos* servicos) { predefinidos = servicos; }
    void defineMaquina(MaquinaExecucao* novaMaquina) { maquina = novaMaquina; }

    // Resets the results before a compile; the parameters stay.
    void limpar();

    // A message is there: an error, or the outcome of a road that stops
    // without running (a unit compiled).
    bool possuiErro() const { return resultado.possuiMensagem(); }
    // The message as the user reads it (1252), framed from the fields.
    std::string getMensagem() const { return formatarMensagemCompilacao(resultado); }
    int32_t getLinhaErro() const { return resultado.linha; }
    std::string getArquivoErro() const { return resultado.arquivo; }
    // The last operation's message as fields (phase Nenhuma when there is none).
    const ResultadoCompilacao& getResultado() const { return resultado; }
    // The path of the used unit whose source holds the compile error; empty
    // when the error is not inside a unit's source (the message names the
    // unit; front ends show the file as well).
    std::string getArquivoUnidadeComErro() const { return resultado.arquivoUnidade; }
    void setParametros(std::vector<std::string> novosParametros) { parametros = std::move(novosParametros); }
    std::vector<std::string> getParametros() const { return parametros; }
    GeradorCodigoCompilado* getGeradorCodigo() { return &geradorCodigo; }
    TabelaSimbolos* getTabelaSimbolos() { return &tabelaSimbolos; }
    // The last compiled source was a program, respectively a unit; both false
    // when the compile stopped before the semantic analysis.
    bool ehPrograma() const { return programa; }
    bool ehUnidade() const { return unidade; }

    // Compiles the units named in a uses clause (names and lines are consumed
    // from the back, so the unit named last is compiled first), and
    // recursively the units they use, each once in a compile. The first error
    // is left in the message. `pastaPrograma` is the folder of the compiled
    // source (empty: the current folder); `arquivoUsos` is the path of the
    // used unit whose uses clause holds the names (empty: the compiled source
    // itself); `profundidade` counts the nesting plus the units already
    // completed (UnidadesUsadas.cpp).
    void compilarUnidadesUsadas(std::vector<std::string>& usadas, std::vector<int32_t>& linhas,
                                std::set<std::string>& unidadesCompiladas,
                                std::vector<EntradaTabelaSimbolos*>& entradasUnidadesUsadas,
                                const std::string& pastaPrograma, const std::string& arquivoUsos,
                                AnalisadorSintatico& sintatico, AnalisadorSemantico& semantico,
                                int32_t profundidade);

    // The path of the source of the unit `nome` (lower case): "graph" for
    // the built-in unit graph, else the file found in `pastaPrograma` or in
    // the "units" folder beside the executable, its name spelled as on disk.
    // Empty when there is none.
    std::string localizarArquivoUnidade(const std::string& nome, const std::string& pastaPrograma);

private:
    bool programa = false;
    bool unidade = false;
    // Records a message of the compile or run roads: phase, line and text.
    void registrarMensagem(FaseCompilacao fase, int32_t linha, std::string texto);
    // A name of a uses clause that cannot be used (no unit file, a program,
    // a unit whose heading names another unit) is told as the walker tells
    // its errors, on the name's line, in `arquivoUsos`, the file that holds
    // the clause (empty: the compiled source). Every front end reads the one
    // framed message.
    void registrarErroUsos(int32_t linha, std::string texto, const std::string& arquivoUsos);

    ResultadoCompilacao resultado;
    TabelaSimbolos tabelaSimbolos;
    GeradorCodigoCompilado geradorCodigo;
    std::vector<std::string> parametros;
    ServicosPredefinidos* predefinidos;
    MaquinaExecucao* maquina;
};

// The one Compilador of the process, which every road of the development
// environment and the executable generator use; the front end hands it its
// registry and machine.
Compilador& compiladorPrincipal();

}  // namespace tabulix
