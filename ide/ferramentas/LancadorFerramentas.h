// LancadorFerramentas: starts the other programs the IDE offers (text
// editor, calculator, terminal, file manager, web browser) and opens the
// read-me file in the text editor.
//
// Each tool is the first of its candidate programs found in PATH, started
// detached with an argument list (never through a shell). The tools stand in
// for the Windows programs the IDE was built around (Bloco de Notas, Prompt
// do MS-DOS, Windows Explorer, Internet Explorer); the captions of their
// commands, in the main window's action table, name the Linux programs.
//
// The search and the start are injectable, so a test records what would be
// started instead of starting it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tabulix {

enum class Ferramenta { EditorTexto, Calculadora, Terminal, GerenciadorArquivos, Navegador };

struct DescricaoFerramenta {
    Ferramenta ferramenta;
    const char* ausente;     // the message's opening when none is installed
    QStringList candidatos;  // programs tried in order
};

// The tools, in the order of the ribbon's group.
const QList<DescricaoFerramenta>& ferramentas();
const DescricaoFerramenta& descricaoFerramenta(Ferramenta ferramenta);

// The read-me file, beside the executables.
inline constexpr const char* ARQUIVO_LEIAME = "leiame.txt";

class LancadorFerramentas {
public:
    // The full path of a program found in PATH, or empty.
    using Localizador = std::function<QString(const QString& programa)>;
    // Starts the program detached; false when it could not be started.
    using Iniciador = std::function<bool(const QString& programa, const QStringList& argumentos)>;

    // The real search (PATH) and start (QProcess::startDetached).
    LancadorFerramentas();
    LancadorFerramentas(Localizador localizador, Iniciador iniciador);

    // Starts the tool with `argumentos`. Returns an empty text when it
    // started, else the Portuguese message to show.
    QString abrir(Ferramenta ferramenta, const QStringList& argumentos = {}) const;
    // Opens leiame.txt of `pastaExecutavel` in the text editor.
    QString abrirLeiame(const QString& pastaExecutavel) const;

private:
    Localizador localizar;
    Iniciador iniciar;
};

}  // namespace tabulix
