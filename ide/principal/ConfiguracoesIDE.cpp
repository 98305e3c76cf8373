// The IDE's stored settings (see ConfiguracoesIDE.h).
#include "ide/principal/ConfiguracoesIDE.h"

#include <QSettings>
#include <QStandardPaths>

namespace tabulix {

QString valorConfiguracao::arquivoRecente(int slot) { return QStringLiteral("File") + QString::number(slot); }

// Recomputed on every call, so a change to the standard locations, such as QStandardPaths' test
// mode, takes effect at once.
QString RegistroConfiguracoes::caminhoArquivo() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tabulix/kvyn.conf");
}

QString RegistroConfiguracoes::ler(const QString& nome) const {
    // Each read and each write opens its own QSettings on the file. QSettings stores pending
    // changes when it is destroyed, so a value written by gravar is there for the next ler.
    const QSettings arquivo(caminhoArquivo(), QSettings::IniFormat);
    return arquivo.value(nome).toString();
}

void RegistroConfiguracoes::gravar(const QString& nome, const QString& texto) {
    QSettings arquivo(caminhoArquivo(), QSettings::IniFormat);
    arquivo.setValue(nome, texto);
}

namespace {

void lerNumero(const RegistroConfiguracoes& registro, const QString& nome, int32_t& valor) {
    // Base-10 parsing into an int: empty text, "0x1F", "12pt" or a number outside the int range
    // all fail, and the caller's value is left as it was.
    bool valido = false;
    const int32_t lido = registro.ler(nome).toInt(&valido, 10);
    if (valido) valor = lido;
}

}  // namespace

void RegistroConfiguracoes::lerEditor(ConfiguracoesEditor& configuracoes) const {
    lerNumero(*this, valorConfiguracao::ESTILO_EDITOR, configuracoes.estiloEditor);
    lerNumero(*this, valorConfiguracao::TAMANHO_FONTE_EDITOR, configuracoes.tamanhoFonteEditor);
    lerNumero(*this, valorConfiguracao::COR_EDITOR, configuracoes.corEditor);
}

// Written as decimal text, which is exactly what lerNumero accepts on the next start.
void RegistroConfiguracoes::gravarEditor(const ConfiguracoesEditor& configuracoes) {
    gravar(valorConfiguracao::ESTILO_EDITOR, QString::number(configuracoes.estiloEditor));
    gravar(valorConfiguracao::TAMANHO_FONTE_EDITOR, QString::number(configuracoes.tamanhoFonteEditor));
    gravar(valorConfiguracao::COR_EDITOR, QString::number(configuracoes.corEditor));
}

}  // namespace tabulix
