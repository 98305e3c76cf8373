// The IDE's stored settings: the five recent files and the editor's theme,
// font size and background colour. They live in one QSettings file under the
// user's configuration folder, every value a string, under the value names
// below (one spelling for reading and writing).
//
// `ConfiguracoesEditor` is the block the main window hands every editor
// window: the theme (1 classic, 2 modern, 3 dark; any other value applies no
// theme colours), the background colour (0 = the theme's own) and the font
// size in points (0 or less = the editor's default).
#pragma once

#include <QString>

#include <cstdint>

namespace tabulix {

struct ConfiguracoesEditor {
    int32_t corEditor = 0;
    int32_t tamanhoFonteEditor = 0;
    int32_t estiloEditor = 1;
};

namespace valorConfiguracao {
inline const QString ESTILO_EDITOR = QStringLiteral("EstiloEditor");
inline const QString TAMANHO_FONTE_EDITOR = QStringLiteral("TamanhoFonteEditor");
inline const QString COR_EDITOR = QStringLiteral("CorEditor");
// "File1" to "File5": the recent files, oldest first.
QString arquivoRecente(int slot);
}  // namespace valorConfiguracao

class RegistroConfiguracoes {
public:
    // The settings file: "Tabulix/kvyn.conf" under the user's configuration
    // folder (QStandardPaths, so tests in test mode get their own).
    static QString caminhoArquivo();

    // "" when the value was never written.
    QString ler(const QString& nome) const;
    void gravar(const QString& nome, const QString& texto);

    // Reads the editor settings over `configuracoes`; a value that is missing
    // or is not decimal text leaves its setting as it was.
    void lerEditor(ConfiguracoesEditor& configuracoes) const;
    // Writes the theme, the font size and the colour, in this order.
    void gravarEditor(const ConfiguracoesEditor& configuracoes);
};

}  // namespace tabulix
