// The tools' table and their start.
#include "ide/ferramentas/LancadorFerramentas.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace tabulix {

// The table is built once, on the first call, and keeps this order; each entry lists the message
// opening for a missing tool and the programs to try.
const QList<DescricaoFerramenta>& ferramentas() {
    // Debian's alternatives (x-terminal-emulator, x-www-browser) come first:
    // they are the programs the user chose for the desktop.
    static const QList<DescricaoFerramenta> tabela = {
        {Ferramenta::EditorTexto, "Nenhum editor de texto foi encontrado",
         {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed", "featherpad", "leafpad"}},
        {Ferramenta::Calculadora, "Nenhuma calculadora foi encontrada",
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}},
        {Ferramenta::Navegador, "Nenhum navegador de internet foi encontrado",
         {"x-www-browser", "firefox", "firefox-esr", "chromium", "chromium-browser", "google-chrome", "epiphany",
          "falkon", "konqueror"}},
        {Ferramenta::Terminal, "Nenhum terminal foi encontrado",
         {"x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal", "mate-terminal", "lxterminal",
          "xterm"}},
        {Ferramenta::GerenciadorArquivos, "Nenhum gerenciador de arquivos foi encontrado",
         {"nautilus", "dolphin", "thunar", "nemo", "caja", "pcmanfm", "pcmanfm-qt"}},
    };
    return tabela;
}

const DescricaoFerramenta& descricaoFerramenta(Ferramenta ferramenta) {
    for (const DescricaoFerramenta& descricao : ferramentas())
        if (descricao.ferramenta == ferramenta) return descricao;
    // A Ferramenta value that is not in the table falls back to the first entry.
    return ferramentas().front();
}

// Delegates to the injectable constructor, giving it the real PATH search and a detached start.
LancadorFerramentas::LancadorFerramentas()
    : LancadorFerramentas([](const QString& programa) { return QStandardPaths::findExecutable(programa); },
                          [](const QString& programa, const QStringList& argumentos) {
                              return QProcess::startDetached(programa, argumentos);
                          }) {}

LancadorFerramentas::LancadorFerramentas(Localizador localizador, Iniciador iniciador)
    : localizar(std::move(localizador)), iniciar(std::move(iniciador)) {}

// Candidates are tried in order, and only the first one found is started. If that start fails, the
// error names it and no later candidate is tried. Success returns an empty string.
QString LancadorFerramentas::abrir(Ferramenta ferramenta, const QStringList& argumentos) const {
    const DescricaoFerramenta& descricao = descricaoFerramenta(ferramenta);
    for (const QString& candidato : descricao.candidatos) {
        const QString programa = localizar(candidato);
        if (programa.isEmpty()) continue;
        if (iniciar(programa, argumentos)) return QString();
        return QStringLiteral("Não foi possível iniciar o programa %1.").arg(programa);
    }
    // Reached only when no candidate is found. Example: with no calculator installed, the message
    // is "Nenhuma calculadora foi encontrada neste computador. Instale um destes programas:
    // gnome-calculator, kcalc, …".
    return QStringLiteral("%1 neste computador. Instale um destes programas: %2.")
        .arg(QString::fromUtf8(descricao.ausente), descricao.candidatos.join(QStringLiteral(", ")));
}

QString LancadorFerramentas::abrirLeiame(const QString& pastaExecutavel) const {
    // The read-me's full path is passed as a single argument, so spaces in the folder name need no
    // quoting.
    return abrir(Ferramenta::EditorTexto, {QDir(pastaExecutavel).filePath(QString::fromLatin1(ARQUIVO_LEIAME))});
}

}  // namespace tabulix
