// The Pascal editor control (see EditorPascal.h).
//
// Structure lines are painted over QScintilla's own painting, from the
// structures that the idle timer last rebuilt; while the user scrolls by
// keys or wheel they are hidden until the timer fires again. Bracket pairing
// and the Ctrl+hover link look use Scintilla's brace highlight and
// indicators.
#include "ide/editor/EditorPascal.h"

#include "ide/editor/LexerPascal.h"
#include "ide/principal/AcoesPrincipal.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace tabulix {
namespace {

// Indicators of the link look (container indicators start at 8).
constexpr int indicadorTokenCor = 8;
constexpr int indicadorTokenSublinhado = 9;
// Lines kept between a line scrolled into view and the edges of the view,
// as far as its height allows.
constexpr long FOLGA_LINHAS_VISTA = 4;

bool teclaReiniciaTemporizador(int tecla) {
    switch (tecla) {
    case Qt::Key_Backspace: case Qt::Key_Tab: case Qt::Key_Space: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_End: case Qt::Key_Home: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

bool teclaRolaVertical(int tecla) {
    return tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown || tecla == Qt::Key_Up || tecla == Qt::Key_Down;
}

bool teclaPareiaChaves(int tecla) {
    switch (tecla) {
    case Qt::Key_Backspace: case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_Right: case Qt::Key_Down:
    case Qt::Key_Delete: case Qt::Key_ParenLeft: case Qt::Key_ParenRight: case Qt::Key_BracketLeft:
    case Qt::Key_BracketRight:
        return true;
    default:
        return false;
    }
}

}  // namespace

EditorPascal::EditorPascal(QWidget* pai) : QsciScintilla(pai) {
    setObjectName("RichEdit1");
    setUtf8(true);
    lexer_ = new LexerPascal(this);
    setLexer(lexer_);
    // Scintilla's own brace matching would undo ours on every update.
    setBraceMatching(NoBraceMatch);
    corEstrutura_ = QColor(0xFF, 0, 0);
    corParChaves_ = QColor(0, 0xFF, 0);
    definirTokensEstrutura({"BEGIN=END", "RECORD=END", "CASE=END", "REPEAT=UNTIL"});
    temporizador_.setSingleShot(true);
    temporizador_.setInterval(4000);
    connect(&temporizador_, &QTimer::timeout, this, &EditorPascal::aoTemporizador);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { parearChaves(); });
    connect(this, &QsciScintilla::linesChanged, this, &EditorPascal::configurarMargens);

    SendScintilla(SCI_INDICSETSTYLE, indicadorTokenCor, INDIC_TEXTFORE);
    SendScintilla(SCI_INDICSETFORE, indicadorTokenCor, QColor(0, 0, 0xFF));
    SendScintilla(SCI_INDICSETSTYLE, indicadorTokenSublinhado, INDIC_PLAIN);
    SendScintilla(SCI_INDICSETFORE, indicadorTokenSublinhado, QColor(0, 0, 0xFF));
    viewport()->setMouseTracking(true);
    removerTeclasDaJanela();
    configurarMargens();
}

EditorPascal::~EditorPascal() = default;

void EditorPascal::removerTeclasDaJanela() {
    // The IDE's shortcuts, which QScintilla would otherwise keep for itself.
    const std::vector<int> teclas = teclasDaJanela();
    for (QsciCommand* comando : standardCommands()->commands()) {
        for (const int tecla : teclas) {
            if (comando->key() == tecla) comando->setKey(0);
            if (comando->alternateKey() == tecla) comando->setAlternateKey(0);
        }
    }
}

void EditorPascal::configurarMargens() {
    // Margin 0: line numbers, at least two digits wide; margin 1: breakpoint
    // and debug-line marks.
    setMarginType(0, NumberMargin);
    const int digitos = std::max(2, int(QString::number(std::max(1, lines())).size()));
    if (mostrarNumeros_)
        setMarginWidth(0, QString(digitos + 1, '0'));
    else
        setMarginWidth(0, 0);
    setMarginType(1, SymbolMargin);
    setMarginWidth(1, 16);
    setMarginSensitivity(0, true);
    setMarginSensitivity(1, true);
}

void EditorPascal::mostrarNumerosLinha(bool mostrar) {
    mostrarNumeros_ = mostrar;
    configurarMargens();
}

void EditorPascal::definirCorLinhasEstrutura(const QColor& cor) {
    corEstrutura_ = cor;
    redesenharEstrutura();
}

void EditorPascal::definirTokensEstrutura(const QStringList& entradas) {
    tokensEstrutura_.clear();
    for (const QString& entrada : entradas) tokensEstrutura_ << entrada.toUpper();
    redesenharEstrutura();
}

void EditorPascal::mostrarEstrutura(bool mostrar) {
    mostrarEstrutura_ = mostrar;
    redesenharEstrutura();
}

void EditorPascal::definirAtrasoEstrutura(int milissegundos) {
    temporizador_.stop();
    temporizador_.setInterval(milissegundos);
}

void EditorPascal::mostrarParChaves(bool mostrar) {
    mostrarParChaves_ = mostrar;
    parearChaves();
    viewport()->update();
}

void EditorPascal::definirCorParChaves(const QColor& cor) {
    corParChaves_ = cor;
    parearChaves();
}

void EditorPascal::reiniciarTemporizador() {
    temporizador_.stop();
    temporizador_.start();
}

void EditorPascal::aoTemporizador() {
    temporizador_.stop();
    desenharEstrutura_ = true;
    redesenharEstrutura();
}

void EditorPascal::redesenharEstrutura() {
    estruturas_.clear();
    if (desenharEstrutura_ && mostrarEstrutura_) {
        std::vector<std::string> entradas;
        for (const QString& entrada : tokensEstrutura_) entradas.push_back(entrada.toStdString());
        std::vector<std::string> linhas;
        const int total = lines();
        linhas.reserve(total);
        for (int linha = 0; linha < total; ++linha) {
            QByteArray bytes = text(linha).toUtf8();
            while (!bytes.isEmpty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.chop(1);
            linhas.push_back(bytes.toStdString());
        }
        int linhaCursor = 0, coluna = 0;
        getCursorPosition(&linhaCursor, &coluna);
        estruturas_ = buscarEstruturas(linhas, paresEstrutura(entradas), linhaCursor);
    }
    viewport()->update();
}

int EditorPascal::estiloEm(long posicao) {
    if (SendScintilla(SCI_GETENDSTYLED) <= posicao) SendScintilla(SCI_COLOURISE, 0L, posicao + 1);
    return int(SendScintilla(SCI_GETSTYLEAT, posicao));
}

bool EditorPascal::dentroComentario(int linha, int coluna) {
    if (linha < 0 || linha >= lines()) return false;
    const long posicao = SendScintilla(SCI_POSITIONFROMLINE, linha) + coluna;
    if (posicao >= SendScintilla(SCI_GETLINEENDPOSITION, linha)) return false;
    const int estilo = estiloEm(posicao);
    return estilo == LexerPascal::estilo(TipoToken::Comentario) || estilo == LexerPascal::estilo(TipoToken::Diretiva);
}

void EditorPascal::parearChaves() {
    long a = -1, b = -1;
    const long cursor = SendScintilla(SCI_GETCURRENTPOS);
    const long linha = SendScintilla(SCI_LINEFROMPOSITION, cursor);
    if (mostrarParChaves_ && cursor > SendScintilla(SCI_POSITIONFROMLINE, linha)) {
        const long anterior = cursor - 1;
        const char c = char(SendScintilla(SCI_GETCHARAT, anterior));
        const int estilo = estiloEm(anterior);
        const bool ignorado = estilo == LexerPascal::estilo(TipoToken::Comentario) ||
                              estilo == LexerPascal::estilo(TipoToken::Diretiva) ||
                              estilo == LexerPascal::estilo(TipoToken::Cadeia);
        if ((c == '(' || c == ')' || c == '[' || c == ']') && !ignorado) {
            a = anterior;
            b = SendScintilla(SCI_BRACEMATCH, anterior, 0L);
        }
    }
    SendScintilla(SCI_STYLESETBACK, STYLE_BRACELIGHT, corParChaves_);
    SendScintilla(SCI_BRACEHIGHLIGHT, a, b);
}

void EditorPascal::paintEvent(QPaintEvent* evento) {
    QsciScintilla::paintEvent(evento);
    if (!desenharEstrutura_ || !mostrarEstrutura_ || !corEstrutura_.isValid() || estruturas_.empty()) return;
    QPainter pintor(viewport());
    pintor.setPen(corEstrutura_);
    int margens = 0;
    for (int m = 0; m < margins(); ++m) margens += marginWidth(m);
    for (const Estrutura& estrutura : estruturas_) {
        const long fechamento = SendScintilla(SCI_POSITIONFROMLINE, estrutura.linhaFechamento) + estrutura.colunaFechamento;
        const int x = int(SendScintilla(SCI_POINTXFROMPOSITION, 0L, fechamento));
        const int yFim = int(SendScintilla(SCI_POINTYFROMPOSITION, 0L, fechamento));
        const int yInicio = int(SendScintilla(SCI_POINTYFROMPOSITION, 0L,
                                              SendScintilla(SCI_POSITIONFROMLINE, estrutura.linhaAbertura + 1)));
        if (yInicio > yFim || yInicio < 0 || yFim < 0 || x < margens) continue;
        // Dotted: every other pixel, on even rows.
        for (int y = yInicio + (yInicio & 1); y <= yFim; y += 2) pintor.drawPoint(x, y);
    }
}

void EditorPascal::verificarToken(Qt::KeyboardModifiers modificadores, QPoint ponto) {
    if (!(modificadores & Qt::ControlModifier) || !filtroToken_) {
        removerDestaque();
        return;
    }
    const long posicao = SendScintilla(SCI_POSITIONFROMPOINTCLOSE, long(ponto.x()), long(ponto.y()));
    if (posicao < 0) {
        removerDestaque();
        return;
    }
    const long inicio = SendScintilla(SCI_WORDSTARTPOSITION, posicao, true);
    const long fim = SendScintilla(SCI_WORDENDPOSITION, posicao, true);
    if (fim <= inicio) {
        removerDestaque();
        return;
    }
    QByteArray bytes(int(fim - inicio) + 1, '\0');
    SendScintilla(SCI_GETTEXTRANGE, inicio, fim, bytes.data());
    const QString token = QString::fromUtf8(bytes.constData(), int(fim - inicio));
    const int linha = int(SendScintilla(SCI_LINEFROMPOSITION, inicio));
    const int coluna = int(inicio - SendScintilla(SCI_POSITIONFROMLINE, linha));
    if (!filtroToken_(token, linha, coluna)) {
        removerDestaque();
        return;
    }
    destacarToken(inicio, fim, token);
}

void EditorPascal::destacarToken(long inicio, long fim, const QString& token) {
    if (inicio != inicioDestaque_ || fim != fimDestaque_) removerDestaque();
    inicioDestaque_ = inicio;
    fimDestaque_ = fim;
    tokenDestacado_ = token;
    for (const int indicador : {indicadorTokenCor, indicadorTokenSublinhado}) {
        SendScintilla(SCI_SETINDICATORCURRENT, indicador);
        SendScintilla(SCI_INDICATORFILLRANGE, inicio, fim - inicio);
    }
    viewport()->setCursor(Qt::PointingHandCursor);
}

void EditorPascal::removerDestaque() {
    if (inicioDestaque_ < 0) return;
    for (const int indicador : {indicadorTokenCor, indicadorTokenSublinhado}) {
        SendScintilla(SCI_SETINDICATORCURRENT, indicador);
        SendScintilla(SCI_INDICATORCLEARRANGE, inicioDestaque_, fimDestaque_ - inicioDestaque_);
    }
    inicioDestaque_ = fimDestaque_ = -1;
    tokenDestacado_.clear();
    viewport()->setCursor(Qt::IBeamCursor);
}

// Insert toggles overwrite mode; the caret shows it as a block over the
// character that the next key replaces.
void EditorPascal::mostrarModoSobrescrita() {
    const bool sobrescrever = SendScintilla(SCI_GETOVERTYPE) != 0;
    SendScintilla(SCI_SETCARETSTYLE, sobrescrever ? CARETSTYLE_BLOCK : CARETSTYLE_LINE);
}

void EditorPascal::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    if (teclaReiniciaTemporizador(tecla)) reiniciarTemporizador();
    if (teclaRolaVertical(tecla) && desenharEstrutura_) {
        desenharEstrutura_ = false;
        viewport()->update();
    }
    QsciScintilla::keyPressEvent(evento);
    if (tecla == Qt::Key_Insert) mostrarModoSobrescrita();
    if (evento->modifiers() & Qt::ControlModifier) {
        const QPoint ponto = viewport()->mapFromGlobal(QCursor::pos());
        if (viewport()->rect().contains(ponto)) verificarToken(evento->modifiers(), ponto);
    }
}

void EditorPascal::keyReleaseEvent(QKeyEvent* evento) {
    QsciScintilla::keyReleaseEvent(evento);
    if (!(evento->modifiers() & Qt::ControlModifier)) removerDestaque();
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) aoTemporizador();
    if (teclaPareiaChaves(evento->key())) parearChaves();
}

void EditorPascal::mouseMoveEvent(QMouseEvent* evento) {
    reiniciarTemporizador();
    QsciScintilla::mouseMoveEvent(evento);
    verificarToken(evento->modifiers(), evento->position().toPoint());
}

void EditorPascal::mousePressEvent(QMouseEvent* evento) {
    reiniciarTemporizador();
    if (evento->button() == Qt::LeftButton && inicioDestaque_ >= 0) {
        const int linha = int(SendScintilla(SCI_LINEFROMPOSITION, inicioDestaque_));
        const int coluna = int(inicioDestaque_ - SendScintilla(SCI_POSITIONFROMLINE, linha));
        const QString token = tokenDestacado_;
        removerDestaque();
        emit tokenClicado(linha + 1, coluna + 1, token);
        return;
    }
    QsciScintilla::mousePressEvent(evento);
}

void EditorPascal::wheelEvent(QWheelEvent* evento) {
    if (desenharEstrutura_) {
        desenharEstrutura_ = false;
        viewport()->update();
    }
    QsciScintilla::wheelEvent(evento);
}

// A resize keeps the first line shown, so a view that loses height loses its
// bottom lines: the variables panel taking its place under the editor after
// a stop scrolled to a line near the bottom, the message list shown under
// the editor after an error scrolled to its line, or a window opened for a
// stop getting its size after the scroll. The stopped line or the error
// line that was in view stays in view; a view the user scrolled away from
// it stays where it is.
void EditorPascal::resizeEvent(QResizeEvent* evento) {
    const int parada = markerFindNext(0, (1u << MarcaDepuracao) | (1u << FundoErro));
    const bool manter = parada >= 0 && linhaNaVista(parada, evento->oldSize().height());
    QsciScintilla::resizeEvent(evento);
    ajustarFolgaVista();
    if (manter) ensureLineVisible(parada);
}

// A line scrolled into view keeps four lines between it and the view's
// edges, and fewer in a short view: with the whole margin of a tall view,
// a view three or four lines high would scroll past the line it shows.
void EditorPascal::ajustarFolgaVista() {
    const long naTela = std::max<long>(1, SendScintilla(SCI_LINESONSCREEN));
    SendScintilla(SCI_SETVISIBLEPOLICY, VISIBLE_SLOP | VISIBLE_STRICT, std::min(FOLGA_LINHAS_VISTA, (naTela - 1) / 2));
}

bool EditorPascal::linhaNaVista(int linha, int altura) {
    const long alturaLinha = SendScintilla(SCI_TEXTHEIGHT, 0UL);
    const long linhas = alturaLinha > 0 ? altura / alturaLinha : 0;
    if (linhas <= 0) return true;
    const long primeira = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    const long naVista = SendScintilla(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(linha));
    return naVista >= primeira && naVista < primeira + linhas;
}

void EditorPascal::enterEvent(QEnterEvent* evento) {
    removerDestaque();
    QsciScintilla::enterEvent(evento);
}

void EditorPascal::leaveEvent(QEvent* evento) {
    removerDestaque();
    QsciScintilla::leaveEvent(evento);
}

}  // namespace tabulix
