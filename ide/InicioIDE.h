// The IDE's start-up and its long-lived parts. `IDE` owns the one console
// (its screen, its front end and its window "Tabulix Console"), which every
// program run from the IDE uses and which lives as long as the IDE, and the
// windows made at start: the main window, the file explorer, the splash and
// the program-parameters dialog.
//
// Start-up (`iniciar`): the console window shows; a command-line path that
// names nothing on disk ends the start with "Uso: kvyn arquivo.pas" after one
// key; otherwise the banner goes to the console, the windows are made, the
// splash counts its two seconds printing dots, the console is cleared with
// the banner on its next-to-last row, the file on the command line is opened
// and the main window shows.
#pragma once

#include "ide/FrenteJanelaConsole.h"
#include "ide/JanelaApresentacao.h"
#include "vm/console/Console.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace tabulix {

class Compilador;
class DialogoParametros;
class JanelaConsole;
class JanelaExplorador;
class JanelaPrincipal;

struct OpcoesInicio {
    // The splash's timer; 0 starts without the two-second wait (tests).
    int intervaloApresentacaoMs = JanelaApresentacao::INTERVALO_MS;
};

// The path the command line names, or nothing when it names none. The whole
// text after the program's name is one path: the arguments are joined by
// blanks, and a text that begins with a double quote loses its first and
// last characters.
std::optional<QString> arquivoLinhaComando(const QStringList& argumentos);

// Makes Brazilian Portuguese the locale of the IDE whatever the system's:
// Qt's default locale (numbers, dates and the types of files that Qt names),
// and the system locale by which Qt's file dialogs write the sizes and dates
// of files. Qt reads the system locale from the environment once, when a
// locale is first used, so this runs first in main, before the application
// object. The environment and the C library's locale stay the user's, and so
// do those of the programs the IDE starts.
void adotarLocalidadeBrasileira();

// Installs Qt's own Brazilian Portuguese texts (the buttons of questions,
// the file and colour dialogs) in the application, once; false when they are
// not installed on the system (the texts stay in English).
bool carregarTraducoesQt();

class IDE final {
public:
    // Needs the application object; makes the console and its window.
    explicit IDE(OpcoesInicio opcoes = {});
    ~IDE();
    IDE(const IDE&) = delete;
    IDE& operator=(const IDE&) = delete;

    enum class Inicio { JANELAS_PRONTAS, USO };
    // `argumentos`: the command line after the program's name.
    Inicio iniciar(const QStringList& argumentos);

    Console& getConsole() { return console; }
    FrenteJanelaConsole& getFrente() { return frente; }
    JanelaConsole& getJanelaConsole() { return *janelaConsole; }
    // Null until `iniciar` makes them (and on the usage road).
    JanelaPrincipal* getJanelaPrincipal() { return principal.get(); }
    JanelaExplorador* getExplorador() { return explorador; }
    JanelaApresentacao* getApresentacao() { return apresentacao.get(); }
    DialogoParametros* getDialogoParametros() { return dialogoParametros; }

    static constexpr const char* TEXTO_USO = "Uso: kvyn arquivo.pas";

private:
    void esperarTecla();

    OpcoesInicio opcoes;
    Compilador& compilador;
    FrenteJanelaConsole frente;
    Console console;
    std::unique_ptr<JanelaConsole> janelaConsole;
    std::unique_ptr<JanelaPrincipal> principal;
    std::unique_ptr<JanelaApresentacao> apresentacao;
    // Owned by the main window.
    JanelaExplorador* explorador = nullptr;
    DialogoParametros* dialogoParametros = nullptr;
};

}  // namespace tabulix
