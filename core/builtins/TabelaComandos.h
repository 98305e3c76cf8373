// tabelaComandos: the registry of the predefined identifiers, one object per
// name of the system unit and of unit graph, keyed by the upper-case spelling
// of the name (the lexer upper-cases identifiers, so a program may write a
// predefined name in any mix of cases).
//
// The process-wide registry is filled on its first query, once per process,
// and its objects live until the process ends. A later registration under a
// key already present replaces the earlier one ("CenterText" is registered
// twice: 248 registrations, 247 keys).
//
// The compiler reaches the registry through the seam of
// compiler/ServicosPredefinidos.h: a front end hands comandosPredefinidos()
// to its Compilador.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tabulix {

class IdentificadorCommand;
class ServicosPredefinidos;

class TabelaComandos {
public:
    TabelaComandos() = default;
    TabelaComandos(const TabelaComandos&) = delete;
    TabelaComandos& operator=(const TabelaComandos&) = delete;
    ~TabelaComandos();

    // The process-wide registry, filled with both parts on first use.
    static TabelaComandos& instancia();

    // Enters the object under the upper-case copy of its name, replacing
    // (not destroying) an object registered earlier under that key.
    void registrarComando(std::unique_ptr<IdentificadorCommand> comando);
    // The object registered under the key `nome`, looked up exactly as given; or null.
    IdentificadorCommand* buscar(const std::string& nome) const;

    // Every registered name in its registered spelling, in registration
    // order (a name registered twice appears twice).
    std::vector<std::string> nomesRegistrados() const;

    size_t quantidadeChaves() const { return porChave.size(); }
    size_t quantidadeRegistros() const { return objetos.size(); }

private:
    // A hash index: the compiler asks once for every use of an undeclared name.
    std::unordered_map<std::string, IdentificadorCommand*> porChave;
    // Every object ever registered, replaced ones included.
    std::vector<std::unique_ptr<IdentificadorCommand>> objetos;
};

// The two parts of the registrations, each in its fixed order (RegistroComandos.cpp).
void registrarComandosSistema(TabelaComandos& tabela);
void registrarComandosGraph(TabelaComandos& tabela);

// Queries of the process-wide registry; names are the upper-case keys.
// The object registered under `nome`, or null.
IdentificadorCommand* buscarComando(const std::string& nome);
bool existeComando(const std::string& nome);
bool ehProcedimentoPredefinido(const std::string& nome);
bool ehFuncaoPredefinida(const std::string& nome);
// Registered, and usable neither as a statement nor in an expression.
bool ehConstantePredefinida(const std::string& nome);
// The registered object's description; 0, 0 and no flags for a name that is
// not registered.
int16_t numeroParametrosComando(const std::string& nome);
int16_t formatoParametrosComando(const std::string& nome);
std::vector<bool> parametrosPorValorComando(const std::string& nome);
// Fills the process-wide registry when it is empty.
void preencherTabelaComandos();

// The process-wide registry as the compiler consults it
// (compiler/ServicosPredefinidos.h); it lives as long as the process.
ServicosPredefinidos& comandosPredefinidos();

}  // namespace tabulix
