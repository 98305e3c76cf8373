// The IDE's start-up (see InicioIDE.h).
#include "ide/InicioIDE.h"

#include "builtins/TabelaComandos.h"
#include "compiler/Compilador.h"
#include "ide/DialogoParametros.h"
#include "ide/JanelaConsole.h"
#include "ide/JanelaExplorador.h"
#include "ide/JanelaPrincipal.h"
#include "ide/Logotipo.h"
#include "vm/console/FaixaTabulix.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tabulix {

namespace {

// The banner: light green, at column 2 of rows 4 and 6.
constexpr int32_t COR_FAIXA = 10;
constexpr int32_t COLUNA_FAIXA = 2;
constexpr int32_t LINHA_FAIXA = 4;
constexpr int32_t LINHA_INICIALIZANDO = 6;

}  // namespace

std::optional<QString> arquivoLinhaComando(const QStringList& argumentos) {
    QString texto = argumentos.join(u' ');
    if (texto.isEmpty()) return std::nullopt;
    if (texto.front() == u'"') texto = texto.mid(1, texto.size() - 2);
    return texto;
}

void adotarLocalidadeBrasileira() {
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    // Qt takes LC_ALL before the other variables; the first use of a locale
    // reads them all, and Qt keeps what it read.
    const bool tinhaLcAll = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray lcAll = qgetenv("LC_ALL");
    qputenv("LC_ALL", brasil.name().toLatin1() + ".UTF-8");
    QLocale::system();
    if (tinhaLcAll)
        qputenv("LC_ALL", lcAll);
    else
        qunsetenv("LC_ALL");
    QLocale::setDefault(brasil);
}

namespace {

// Qt 6 moved the names the file dialogs give to folders and drives ("Folder",
// "Drive") from the file dialog's translation context to the file icon
// provider's; Qt's Brazilian Portuguese catalogue has them under the old
// context only. This translator answers them from there.
class TraducaoProvedorIcones final : public QTranslator {
public:
    explicit TraducaoProvedorIcones(const QTranslator& qt) : qt(qt) {}
    QString translate(const char* contexto, const char* texto, const char* desambiguacao, int n) const override {
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0) return {};
        return qt.translate("QFileDialog", texto, desambiguacao, n);
    }
    bool isEmpty() const override { return qt.isEmpty(); }

private:
    const QTranslator& qt;
};

}  // namespace

bool carregarTraducoesQt() {
    QCoreApplication* aplicacao = QCoreApplication::instance();
    if (aplicacao->findChild<QTranslator*>(QStringLiteral("traducaoQt"))) return true;
    auto traducao = std::make_unique<QTranslator>();
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    traducao->setObjectName(QStringLiteral("traducaoQt"));
    // Installed first, asked last: a catalogue with the texts under the new
    // context answers them itself.
    auto provedorIcones = std::make_unique<TraducaoProvedorIcones>(*traducao);
    QCoreApplication::installTranslator(provedorIcones.get());
    QCoreApplication::installTranslator(traducao.get());
    provedorIcones.release()->setParent(traducao.get());
    traducao.release()->setParent(aplicacao);
    return true;
}

IDE::IDE(OpcoesInicio opcoes) : opcoes(opcoes), compilador(compiladorPrincipal()), console(frente) {
    carregarTraducoesQt();
    // Every window of the IDE, the console's included, shows its icon.
    QApplication::setWindowIcon(iconeTabulix());
    compilador.definePredefinidos(&comandosPredefinidos());
    janelaConsole = std::make_unique<JanelaConsole>(console.getTela(), frente);
}

IDE::~IDE() {
    // The main window's run controller ends a run in progress before the
    // console goes; the types of the last compile are released.
    principal.reset();
    compilador.limpar();
}

void IDE::esperarTecla() {
    QEventLoop laco;
    QObject::connect(janelaConsole.get(), &JanelaConsole::teclaDigitada, &laco, &QEventLoop::quit);
    laco.exec();
    frente.descartarTeclasRecebidas();
}

IDE::Inicio IDE::iniciar(const QStringList& argumentos) {
    janelaConsole->show();
    const std::optional<QString> arquivo = arquivoLinhaComando(argumentos);
    // A folder passes too: what exists is opened, and what cannot be read
    // is reported when it is opened.
    if (arquivo && !QFileInfo::exists(*arquivo)) {
        console.escreverConsole(TEXTO_USO);
        esperarTecla();
        return Inicio::USO;
    }

    const std::string blocos(3, BLOCO_CHEIO);
    console.textColor(COR_FAIXA);
    console.gotoxy(COLUNA_FAIXA, LINHA_FAIXA);
    console.escreverConsole(faixaTabulix() + " ");
    console.gotoxy(COLUNA_FAIXA, LINHA_INICIALIZANDO);
    console.escreverConsole(blocos + " Inicializando...");

    principal = std::make_unique<JanelaPrincipal>(compilador, console, frente, *janelaConsole);
    explorador = new JanelaExplorador(principal.get());
    apresentacao = std::make_unique<JanelaApresentacao>([this] { console.escreverConsole("."); },
                                                         opcoes.intervaloApresentacaoMs);
    dialogoParametros = new DialogoParametros(principal.get());
    principal->definirJanelas(explorador, dialogoParametros);

    apresentacao->exec();

    console.clrScr();
    console.gotoxy(COLUNA_FAIXA, console.linhasTelaConsole() - 1);
    console.escreverConsole(faixaTabulix());

    if (arquivo) principal->documentos().abrirArquivo(*arquivo);
    // Closing the main window ends the IDE: the console window, which
    // refuses to close while the IDE lives, goes with it. The loop ends
    // without asking the windows again (the console would refuse).
    QObject::connect(
        principal.get(), &JanelaPrincipal::encerrada, QCoreApplication::instance(),
        [this] {
            janelaConsole->hide();
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    principal->show();
    return Inicio::JANELAS_PRONTAS;
}

}  // namespace tabulix
