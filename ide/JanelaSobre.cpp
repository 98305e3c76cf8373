// The About window (see JanelaSobre.h).
#include "ide/JanelaSobre.h"

#include "ide/CentralizadorJanela.h"
#include "ide/Logotipo.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tabulix {

namespace {

// The About text as UTF-8 bytes, which the constructor turns into a QString with fromUtf8, so the
// accented letters must stay UTF-8 in the source; a blank line (two newlines) separates
// paragraphs.
const char* const TEXTO_SOBRE =
    "O Tabulix nasceu como uma ferramenta de ensino de programação.\n\n"
    "Ele é usado em disciplinas introdutórias de algoritmos e programação, nas quais o estudante "
    "escreve, compila e executa os seus primeiros programas.\n\n"
    "O compilador implementa um subconjunto da linguagem Pascal, com as estruturas, as funções e os "
    "comandos mais usados por quem está começando, descritos no arquivo de ajuda que o acompanha.\n\n"
    "O sistema foi testado, mas ainda pode conter erros, que as próximas versões corrigirão.\n\n"
    "Críticas e sugestões são bem-vindas.\n\n"
    "O Tabulix destina-se ao ensino e é distribuído gratuitamente, sob a licença GPL, versão 3 ou "
    "posterior.";

// Paints the widget's role in cream.
void pintarCreme(QWidget* widget, QPalette::ColorRole papel) {
    // Starts from the widget's current palette so that only the one role changes and every other
    // role keeps what the widget already had.
    QPalette paleta = widget->palette();
    paleta.setColor(papel, corCreme());
    widget->setPalette(paleta);
}

}  // namespace

// Stacks everything in one vertical layout, top to bottom: logo, version, text, cream footer, OK
// button; each widget added to it is reparented to the dialog, so none is deleted here.
JanelaSobre::JanelaSobre(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QStringLiteral(" Sobre o compilador..."));
    setModal(true);
    // Set on the dialog, the font reaches every child label and the text, which set none of their
    // own.
    setFont(fonteApresentacao());
    auto* disposicao = new QVBoxLayout(this);
    auto* imagem = new QLabel;
    imagem->setObjectName(QStringLiteral("Image1"));
    imagem->setPixmap(logotipoTabulix());
    imagem->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    disposicao->addWidget(imagem, 0, Qt::AlignHCenter);
    // The version line is "Versão " followed by versaoTabulix().
    auto* versao = new QLabel(QStringLiteral("Versão ") + versaoTabulix());
    versao->setObjectName(QStringLiteral("Label7"));
    disposicao->addWidget(versao, 0, Qt::AlignHCenter);
    auto* texto = new QTextEdit;
    texto->setObjectName(QStringLiteral("RichEdit1"));
    texto->setReadOnly(true);
    texto->setPlainText(QString::fromUtf8(TEXTO_SOBRE));
    // setAlignment acts on the cursor's selection, so everything is selected first and every
    // paragraph is centred, not just the first one.
    texto->selectAll();
    texto->setAlignment(Qt::AlignHCenter);
    // Moving to the start drops the selection and shows the top of the text, so nothing appears
    // highlighted.
    texto->moveCursor(QTextCursor::Start);
    // Base is the role QTextEdit paints behind its text.
    pintarCreme(texto, QPalette::Base);
    // Stretch 1 gives the text all extra height when the dialog grows; the other rows keep their
    // natural height.
    disposicao->addWidget(texto, 1);
    // The two bottom lines lie on a cream shape.
    auto* forma = new QFrame;
    forma->setObjectName(QStringLiteral("Shape1"));
    forma->setFrameStyle(QFrame::Box | QFrame::Plain);
    pintarCreme(forma, QPalette::Window);
    // Without auto-fill the plain frame would not paint its Window colour, and the dialog's
    // background would show through.
    forma->setAutoFillBackground(true);
    auto* rodape = new QLabel(QStringLiteral("Equipe de desenvolvimento do Tabulix\n"
                                             "Sugestões e críticas pelo repositório do projeto"));
    rodape->setAlignment(Qt::AlignHCenter);
    (new QVBoxLayout(forma))->addWidget(rodape);
    disposicao->addWidget(forma);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok);
    // OK closes the dialog through accept(), with the Accepted result.
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    disposicao->addWidget(botoes);
    // Only the starting size: the layout's minimum sizes can still make the dialog larger.
    resize(421, 420);
    // On the screen's centre, wherever the window that opens it lies.
    new CentralizadorJanela(*this, CentralizadorJanela::Quando::CadaVez);
}

}  // namespace tabulix
