// The editor window (see JanelaEditor.h).
#include "ide/editor/JanelaEditor.h"

#include "comum/PaginasCodigo.h"
#include "ide/editor/EditorPascal.h"
#include "ide/editor/LexerPascal.h"
#include "ide/editor/ModelosCodigo.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace tabulix {
namespace {

// Id passed to SCI_USERLISTSHOW for the template list; userListActivated hands it back, and
// aoEscolherModelo ignores any list whose id differs.
constexpr int idListaModelos = 1;
// The template pop-up's width in pixels, whatever its items' lengths.
constexpr int larguraListaModelos = 262;
// The variables grid's last column, after the icon, scope, name and type.
constexpr int colunaValor = 4;
// Indicator that paints the text of the error and debug lines white.
constexpr int indicadorTextoBranco = 10;

// Emitted through textoDica on every mouse move over the editor's viewport (see eventFilter).
const QString textoDicaMouse =
    "Cursor na palavra + F1 abre ajuda | Clicar na palavra + CRTL abre declaração da função";

// The small mark of a list entry: a letter on a coloured square.
QIcon iconeLetra(QChar letra, const QColor& cor) {
    // A 16x16 transparent pixmap holding a rounded square inset by one pixel, with 3-pixel
    // corners, and the letter in bold white 11-pixel type centred on it.
    QPixmap imagem(16, 16);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setBrush(cor);
    pintor.setPen(Qt::NoPen);
    pintor.drawRoundedRect(1, 1, 14, 14, 3, 3);
    pintor.setPen(Qt::white);
    QFont fonte = pintor.font();
    fonte.setBold(true);
    fonte.setPixelSize(11);
    pintor.setFont(fonte);
    pintor.drawText(imagem.rect(), Qt::AlignCenter, QString(letra));
    return QIcon(imagem);
}

// Returns the panel with a borderless vertical layout and the toolbar as its first row; the
// toolbar comes back through `barra` so the caller can fill it, and the panel's content is added
// below it via painel->layout().
QWidget* painelComBarra(QWidget* pai, const QString& objeto, QToolBar*& barra) {
    auto* painel = new QWidget(pai);
    painel->setObjectName(objeto);
    auto* disposicao = new QVBoxLayout(painel);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);
    barra = new QToolBar(painel);
    barra->setIconSize(QSize(16, 16));
    disposicao->addWidget(barra);
    return painel;
}

// Text from the debugger's records comes in code page 1252; it is turned into UTF-8 before Qt
// reads it.
QString de1252(const std::string& texto) { return QString::fromStdString(cp1252ParaUtf8(texto)); }

// A line's text (from 0) without its line break; past the last line, empty.
QString linhaSemFim(const QsciScintilla& editor, int linha) {
    // text(linha) keeps the line break; both "\r" and "\n" are chopped, so a CRLF line comes back
    // bare. A line number at or past lines() yields an empty string rather than an error.
    QString texto = linha < editor.lines() ? editor.text(linha) : QString();
    while (texto.endsWith('\n') || texto.endsWith('\r')) texto.chop(1);
    return texto;
}

}  // namespace

JanelaEditor::JanelaEditor(QWidget* pai) : QWidget(pai) {
    setObjectName("FormEditor");
    // The editor is created first because every step below configures it or connects to it.
    editor_ = new EditorPascal(this);

    // The look of a new editor window before the main window applies a theme.
    QFont fonte("Courier New", 10);
    fonte.setStyleHint(QFont::TypeWriter);
    // Style -1 applies the font to every style of the lexer at once.
    editor_->lexerPascal()->setFont(fonte, -1);
    editor_->setPaper(QColor(0xC0, 0xC0, 0xC0));
    editor_->lexerPascal()->setPaper(QColor(0xC0, 0xC0, 0xC0), -1);
    editor_->setSelectionForegroundColor(QColor(0, 0, 0x80));
    editor_->setSelectionBackgroundColor(QColor(0xDD, 0xDD, 0xFF));
    editor_->setAutoIndent(true);
    // Scroll past end of line: the caret may stand right of a line's end, and
    // what is typed there follows the blanks that reach it.
    editor_->SendScintilla(QsciScintillaBase::SCI_SETVIRTUALSPACEOPTIONS,
                           QsciScintillaBase::SCVS_RECTANGULARSELECTION | QsciScintillaBase::SCVS_USERACCESSIBLE);
    // No font smoothing.
    editor_->SendScintilla(QsciScintillaBase::SCI_SETFONTQUALITY, QsciScintillaBase::SC_EFF_QUALITY_NON_ANTIALIASED);
    // Two-column tabs, written as blanks; Tab in leading white space indents the line.
    editor_->setTabWidth(2);
    editor_->setIndentationsUseTabs(false);
    editor_->setTabIndents(true);
    editor_->definirCorLinhasEstrutura(QColor(0xFF, 0xFF, 0));
    editor_->definirCorParChaves(QColor(0, 0xFF, 0xFF));
    // The same four pairs that EditorPascal sets by default, restated so this window does not
    // depend on that default.
    editor_->definirTokensEstrutura({"BEGIN=END", "REPEAT=UNTIL", "CASE=END", "RECORD=END"});
    // The structure lines come back 1.5 s after the last key or mouse event instead of the
    // editor's 4 s.
    editor_->definirAtrasoEstrutura(1500);
    // Empty colours keep what is set above or by the lexer: aplicarTema skips invalid ones, and an
    // empty `diretivas` makes directives take the comments' colour.
    aplicarTema(TemaEditor{
        .fundo = {},
        .linhasEstrutura = {},
        .parChaves = {},
        .comentarios = corDeBGR(0xC0C0C0),
        .identificadores = corDeBGR(0x00FFFF),
        .palavrasChave = corDeBGR(0xFFFFFF),
        .numeros = corDeBGR(0xFF80FF),
        .espacos = {},
        .cadeias = corDeBGR(0x0080FF),
        .simbolos = corDeBGR(0x00FF00),
        .diretivas = {},
    });

    // Gutter marks and line colours.
    editor_->markerDefine(QsciScintilla::Circle, EditorPascal::MarcaBreakpoint);
    // Breakpoints draw as a red circle and the debug stop as a green arrow, both in the symbol
    // margin; the error and debug lines are Background markers that colour the whole line.
    editor_->setMarkerBackgroundColor(QColor(0xE0, 0, 0), EditorPascal::MarcaBreakpoint);
    editor_->setMarkerForegroundColor(QColor(0x80, 0, 0), EditorPascal::MarcaBreakpoint);
    editor_->markerDefine(QsciScintilla::RightArrow, EditorPascal::MarcaDepuracao);
    editor_->setMarkerBackgroundColor(QColor(0, 0x80, 0), EditorPascal::MarcaDepuracao);
    editor_->markerDefine(QsciScintilla::Background, EditorPascal::FundoErro);
    editor_->setMarkerBackgroundColor(corDeBGR(0x000080), EditorPascal::FundoErro);
    editor_->markerDefine(QsciScintilla::Background, EditorPascal::FundoDepuracao);
    editor_->setMarkerBackgroundColor(corDeBGR(0x008000), EditorPascal::FundoDepuracao);
    // Margin 0 (line numbers) shows no marker; margin 1 shows only the breakpoint and the debug
    // arrow, so the two background markers never appear there.
    editor_->setMarginMarkerMask(0, 0);
    editor_->setMarginMarkerMask(1, (1 << EditorPascal::MarcaBreakpoint) | (1 << EditorPascal::MarcaDepuracao));
    // Indicator 10 lies clear of EditorPascal's 8 and 9; INDIC_TEXTFORE paints the text of the
    // marked range in its colour, white here, for mostrarLinhaEspecial.
    editor_->SendScintilla(QsciScintillaBase::SCI_INDICSETSTYLE, indicadorTextoBranco, QsciScintillaBase::INDIC_TEXTFORE);
    editor_->SendScintilla(QsciScintillaBase::SCI_INDICSETFORE, indicadorTextoBranco, QColor(Qt::white));

    // The subprogram panel.
    QToolBar* barra = nullptr;
    // `barra` is filled by painelComBarra and reused below for the variables panel's own toolbar.
    pnFuncoes_ = painelComBarra(this, "pnFuncoes", barra);
    btOrdenar_ = new QToolButton(barra);
    btOrdenar_->setObjectName("btOrdenarFuncoesProcedimentos");
    btOrdenar_->setCheckable(true);
    btOrdenar_->setIcon(iconeLetra('A', QColor(0x40, 0x40, 0x40)));
    barra->addWidget(btOrdenar_);
    barra->addWidget(new QLabel("   Funções e Procedimentos", barra));
    tvFuncoes_ = new QTreeWidget(pnFuncoes_);
    tvFuncoes_->setObjectName("tvFuncoes");
    tvFuncoes_->setHeaderHidden(true);
    tvFuncoes_->setRootIsDecorated(false);
    tvFuncoes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pnFuncoes_->layout()->addWidget(tvFuncoes_);
    // Hidden until montarListaSubprogramas finds at least one subprogram.
    pnFuncoes_->hide();

    // The variables panel.
    pnVariaveis_ = painelComBarra(this, "pnVariaveis", barra);
    btMoverPainel_ = new QToolButton(barra);
    btMoverPainel_->setObjectName("btMoverPainelValoresVariaveis");
    btMoverPainel_->setToolTip("Mover para baixo");
    btMoverPainel_->setArrowType(Qt::DownArrow);
    btEsconderMemo_ = new QToolButton(barra);
    btEsconderMemo_->setObjectName("btEsconderMemoValor");
    btEsconderMemo_->setToolTip("Esconder painel de detalhes");
    btEsconderMemo_->setIcon(iconeLetra('V', QColor(0x40, 0x40, 0x40)));
    barra->addWidget(btMoverPainel_);
    barra->addWidget(btEsconderMemo_);
    barra->addWidget(new QLabel("   Variáveis do programa", barra));
    spMemoValor_ = new QSplitter(Qt::Vertical, pnVariaveis_);
    spMemoValor_->setObjectName("spMemoValor");
    // Five columns: icon, scope, name, type, and value at colunaValor (4).
    gridDebug_ = new QTableWidget(0, 5, spMemoValor_);
    gridDebug_->setObjectName("gridDebug");
    gridDebug_->setHorizontalHeaderLabels({"", "Escopo", "Variavel", "Tipo", "Valor"});
    // An 8-point face, Liberation Sans standing in for the forms' small one:
    // a real's value fits whole in what the other columns leave of the panel.
    gridDebug_->setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    gridDebug_->verticalHeader()->hide();
    gridDebug_->verticalHeader()->setDefaultSectionSize(18);
    gridDebug_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridDebug_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns as narrow as the widths below and the value column's rule ask.
    gridDebug_->horizontalHeader()->setMinimumSectionSize(0);
    // The value column's 64 is only a start; ajustarColunaValor resets it before every paint of
    // the grid.
    const int larguras[] = {23, 83, 67, 73, 64};
    for (int c = 0; c < 5; ++c) gridDebug_->setColumnWidth(c, larguras[c]);
    // Paint events of the grid's viewport reach eventFilter, which sizes the value column before
    // the cells are drawn.
    gridDebug_->viewport()->installEventFilter(this);
    memoValor_ = new QPlainTextEdit(spMemoValor_);
    memoValor_->setObjectName("MemoValor");
    memoValor_->setReadOnly(true);
    memoValor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    spMemoValor_->addWidget(gridDebug_);
    spMemoValor_->addWidget(memoValor_);
    spMemoValor_->setSizes({300, 91});
    pnVariaveis_->layout()->addWidget(spMemoValor_);
    // Hidden until mostrarPainelVariaveis shows it.
    pnVariaveis_->hide();

    // Editor beside the panels, and the variables panel below when asked.
    divisor_ = new QSplitter(Qt::Horizontal);
    divisor_->setObjectName("spEditor");
    divisor_->addWidget(editor_);
    divisor_->addWidget(pnFuncoes_);
    divisor_->addWidget(pnVariaveis_);
    divisor_->setStretchFactor(0, 1);
    // Stretch factor 1 on the editor alone gives it any width the window gains; the panels keep
    // theirs.
    divisor_->setSizes({600, 209, 301});
    // The vertical splitter holds the horizontal one; the variables panel is appended here when it
    // goes below the editor.
    divisorVertical_ = new QSplitter(Qt::Vertical, this);
    divisorVertical_->addWidget(divisor_);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(divisorVertical_);
    setFocusProxy(editor_);

    // Keys arrive at the editor itself, mouse moves at its viewport, so the filter is installed on
    // both.
    editor_->installEventFilter(this);
    editor_->viewport()->installEventFilter(this);
    // Not forwarded while the window is already marked modified by hand (it stays modified either
    // way) or while definirModificado emits the change itself.
    connect(editor_, &QsciScintilla::modificationChanged, this, [this](bool modificado) {
        if (!marcadoModificado_ && !silenciarModificacao_) emit modificacaoMudou(modificado);
    });
    connect(this, &JanelaEditor::modificacaoMudou, this, &JanelaEditor::atualizarTitulo);
    // Every caret move, also one past a line's end, where the caret keeps its
    // text position and only its column changes.
    connect(editor_, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) {
        // Caret moves in virtual space change only the column that posicaoCursor adds, so compare
        // against the last shown position; other UI updates such as scrolling leave the status
        // alone.
        if (posicaoCursor() != posicaoMostrada_) atualizarStatus();
    });
    connect(editor_, &QsciScintilla::selectionChanged, this, [this] { emit selecaoMudou(editor_->hasSelectedText()); });
    // QScintilla counts lines from 0; the window's signals count from 1.
    connect(editor_, &QsciScintilla::marginClicked, this,
            [this](int, int linha, Qt::KeyboardModifiers) { emit margemClicada(linha + 1); });
    connect(editor_, &QsciScintilla::userListActivated, this, &JanelaEditor::aoEscolherModelo);
    // Ctrl+hover gives the link look only to a known subprogram name (keys are upper-cased) that
    // is not inside a comment; the column is the byte offset Scintilla reports.
    editor_->definirFiltroToken([this](const QString& token, int linha, int coluna) {
        return subprogramas_.contains(token.toUpper()) && !editor_->dentroComentario(linha, coluna);
    });
    connect(editor_, &EditorPascal::tokenClicado, this,
            [this](int, int, const QString& token) { irParaSubprograma(token); });
    // Toggling the sort button rebuilds the list in the chosen order.
    connect(btOrdenar_, &QToolButton::clicked, this, &JanelaEditor::montarListaSubprogramas);
    connect(tvFuncoes_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { irParaSubprograma(item->text(0)); });
    connect(gridDebug_, &QTableWidget::cellClicked, this, [this](int linha, int) { aoClicarGrade(linha); });
    // The button's tooltip tells what the next click does.
    connect(btEsconderMemo_, &QToolButton::clicked, this, [this] {
        const bool mostrar = memoValor_->isHidden();
        memoValor_->setVisible(mostrar);
        btEsconderMemo_->setToolTip(mostrar ? "Esconder painel de detalhes" : "Exibir painel de detalhes");
    });
    // Swaps between right and bottom, moves the panel at once, and reports the new place so the
    // choice can be kept.
    connect(btMoverPainel_, &QToolButton::clicked, this, [this] {
        const PosicaoPainel nova =
            posicaoPainel() == PosicaoPainel::Direita ? PosicaoPainel::Baixo : PosicaoPainel::Direita;
        mostrarPainelVariaveis(true, nova);
        emit posicaoPainelPedida(nova);
    });
}

JanelaEditor::~JanelaEditor() = default;

void JanelaEditor::definirNomeArquivo(const QString& nome) {
    // The caption is rebuilt at once from the new name and the modified flag.
    nomeArquivo_ = nome;
    atualizarTitulo();
}

// The caption: the file name, with "*" while there are changes to save.
void JanelaEditor::atualizarTitulo() { setWindowTitle(nomeArquivo_ + (modificado() ? "*" : "")); }

QString JanelaEditor::texto() const { return editor_->text(); }

// Emptying the undo buffer keeps undo from going back to the text before loading; the document
// then counts as unmodified and its subprogram list is rebuilt.
void JanelaEditor::definirTexto(const QString& texto) {
    editor_->setText(texto);
    editor_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    definirModificado(false);
    montarListaSubprogramas();
}

// Modified by an edit (QScintilla's flag) or marked modified by definirModificado.
bool JanelaEditor::modificado() const { return editor_->isModified() || marcadoModificado_; }

// QScintilla only clears its modified flag: marking a document modified
// without an edit is kept here.
void JanelaEditor::definirModificado(bool modificado) {
    // Compared before and after so the change is emitted once. Example: unedited text marked true
    // gives antes false, after true, and one modificacaoMudou(true).
    const bool antes = this->modificado();
    marcadoModificado_ = modificado;
    if (!modificado) {
        // The change is told once, below.
        const QScopedValueRollback silencio(silenciarModificacao_, true);
        editor_->setModified(false);
    }
    if (this->modificado() != antes) emit modificacaoMudou(this->modificado());
}

// Paints one line (from 1) with a background marker and white text, or
// removes that look when the line is -1 or 0.
void JanelaEditor::mostrarLinhaEspecial(int linha, int marcador) {
    // All of this marker kind goes, and the white text is cleared over the whole document, then
    // repainted on both the error line and the debug line; callers must set linhaErro_ or
    // linhaDepuracao_ before calling.
    editor_->markerDeleteAll(marcador);
    const long tamanho = editor_->length();
    editor_->SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicadorTextoBranco);
    editor_->SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0L, tamanho);
    for (const int outra : {linhaErro_, linhaDepuracao_}) {
        if (outra < 1 || outra > editor_->lines()) continue;
        // Line numbers are from 1 here and from 0 in Scintilla; GETLINEENDPOSITION stops before
        // the line break, so only the text turns white.
        const long inicio = editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, outra - 1);
        const long fim = editor_->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, outra - 1);
        editor_->SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, inicio, fim - inicio);
    }
    // A line of -1, 0 or past the end only clears.
    if (linha >= 1 && linha <= editor_->lines()) editor_->markerAdd(linha - 1, marcador);
}

void JanelaEditor::definirLinhaErro(int linha) {
    // Every key press clears the error line: nothing to do when there is none.
    if (linha < 1 && linhaErro_ < 1) return;
    linhaErro_ = linha;
    mostrarLinhaEspecial(linha, EditorPascal::FundoErro);
}

void JanelaEditor::definirLinhaDepuracao(int linha) {
    // Set before mostrarLinhaEspecial, which repaints white text from linhaErro_ and
    // linhaDepuracao_.
    linhaDepuracao_ = linha;
    // Showing the debug line takes the error line's colour away; clearing
    // it leaves the error line as it is.
    if (linha > 0) {
        linhaErro_ = -1;
        editor_->markerDeleteAll(EditorPascal::FundoErro);
    }
    // The gutter arrow moves with the background: removed everywhere, then added on the new line
    // if it exists.
    editor_->markerDeleteAll(EditorPascal::MarcaDepuracao);
    mostrarLinhaEspecial(linha, EditorPascal::FundoDepuracao);
    if (linha >= 1 && linha <= editor_->lines()) {
        editor_->markerAdd(linha - 1, EditorPascal::MarcaDepuracao);
        // Scrolls the stop into view; EditorPascal's resizeEvent keeps it there when panels change
        // the view's size.
        editor_->ensureLineVisible(linha - 1);
    }
}

void JanelaEditor::alternarMarcaBreakpoint(int linha) {
    // Lines out of range are ignored.
    if (linha < 1 || linha > editor_->lines()) return;
    if (temBreakpoint(linha))
        editor_->markerDelete(linha - 1, EditorPascal::MarcaBreakpoint);
    else
        editor_->markerAdd(linha - 1, EditorPascal::MarcaBreakpoint);
}

bool JanelaEditor::temBreakpoint(int linha) const {
    if (linha < 1 || linha > editor_->lines()) return false;
    // markersAtLine returns a bit mask of the line's markers; the breakpoint is bit
    // MarcaBreakpoint.
    return editor_->markersAtLine(linha - 1) & (1u << EditorPascal::MarcaBreakpoint);
}

std::vector<int> JanelaEditor::linhasBreakpoint() const {
    std::vector<int> linhas;
    const unsigned mascara = 1u << EditorPascal::MarcaBreakpoint;
    // markerFindNext returns -1 when no later line has the marker, so the list comes out ascending
    // and counted from 1.
    for (int linha = editor_->markerFindNext(0, mascara); linha >= 0;
         linha = editor_->markerFindNext(linha + 1, mascara))
        linhas.push_back(linha + 1);
    return linhas;
}

void JanelaEditor::definirLinhasBreakpoint(const std::vector<int>& linhas) {
    editor_->markerDeleteAll(EditorPascal::MarcaBreakpoint);
    // Lines that do not exist in the present text are dropped.
    for (int linha : linhas)
        if (linha >= 1 && linha <= editor_->lines()) editor_->markerAdd(linha - 1, EditorPascal::MarcaBreakpoint);
}

void JanelaEditor::irParaLinha(int linha, int coluna, bool alemDoFim) {
    // Both arguments count from 1; the line is clamped into the document. Example: 10 lines and
    // linha 25 give destino 9.
    const int ultima = std::max(0, editor_->lines() - 1);
    const int destino = std::clamp(linha - 1, 0, ultima);
    // A column past the line's end stays at its end, on that line, unless
    // the caret may stand past it (what is typed there follows blanks).
    const int tamanho = int(linhaSemFim(*editor_, destino).size());
    // A column past the line's end puts the caret at the end; with alemDoFim the rest becomes
    // virtual space on selection 0, for caret and anchor alike so nothing is selected. Example:
    // "abc", coluna 7 puts the caret at 3 plus 3 virtual columns, shown as position 7.
    editor_->setCursorPosition(destino, std::clamp(coluna - 1, 0, tamanho));
    if (alemDoFim && coluna - 1 > tamanho) {
        const long alem = coluna - 1 - tamanho;
        editor_->SendScintilla(QsciScintillaBase::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0UL, alem);
        editor_->SendScintilla(QsciScintillaBase::SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0UL, alem);
    }
    editor_->ensureCursorVisible();
    atualizarStatus();
}

// Any invalid colour in the theme leaves that setting as it is.
void JanelaEditor::aplicarTema(const TemaEditor& tema) {
    LexerPascal* lexer = editor_->lexerPascal();
    if (tema.fundo.isValid()) {
        lexer->setPaper(tema.fundo, -1);
        lexer->setDefaultPaper(tema.fundo);
        editor_->setPaper(tema.fundo);
        // The caret takes the RGB complement of the background so it stays visible: a C0C0C0
        // background gives a 3F3F3F caret.
        editor_->setCaretForegroundColor(QColor(0xFF - tema.fundo.red(), 0xFF - tema.fundo.green(), 0xFF - tema.fundo.blue()));
    }
    if (tema.linhasEstrutura.isValid()) editor_->definirCorLinhasEstrutura(tema.linhasEstrutura);
    if (tema.parChaves.isValid()) editor_->definirCorParChaves(tema.parChaves);
    // Directives without their own colour share the comments' one.
    const std::pair<TipoToken, QColor> cores[] = {
        {TipoToken::Comentario, tema.comentarios},
        {TipoToken::Diretiva, tema.diretivas.isValid() ? tema.diretivas : tema.comentarios},
        {TipoToken::Identificador, tema.identificadores},
        {TipoToken::PalavraChave, tema.palavrasChave},
        {TipoToken::Numero, tema.numeros},
        {TipoToken::Espaco, tema.espacos},
        {TipoToken::Cadeia, tema.cadeias},
        {TipoToken::Simbolo, tema.simbolos},
    };
    for (const auto& [tipo, cor] : cores)
        if (cor.isValid()) lexer->setColor(cor, LexerPascal::estilo(tipo));
    // Text that no token style covers takes the identifiers' colour.
    if (tema.identificadores.isValid()) lexer->setDefaultColor(tema.identificadores);
    // Needed after every colour or font change, since the styles only reach the editor through
    // setLexer.
    reaplicarLexer();
}

// Setting the lexer again clears every style, the gutter's among them.
void JanelaEditor::reaplicarLexer() {
    editor_->setLexer(editor_->lexerPascal());
    // Kept off after setLexer: EditorPascal does its own bracket pairing through the
    // brace-highlight style.
    editor_->setBraceMatching(QsciScintilla::NoBraceMatch);
    // The gutter's small fixed-pitch face, the nearest the set-up installs to
    // the console's raster font.
    editor_->setMarginsFont(QFont("DejaVu Sans Mono", 8));
}

void JanelaEditor::definirTamanhoFonte(int pontos) {
    // Zero or negative sizes are ignored.
    if (pontos <= 0) return;
    LexerPascal* lexer = editor_->lexerPascal();
    // Style 0's font is the base; style -1 then gives the new size to every style.
    QFont fonte = lexer->font(0);
    fonte.setPointSize(pontos);
    lexer->setFont(fonte, -1);
    reaplicarLexer();
}

// Reads style 0, the one definirTamanhoFonte starts from.
int JanelaEditor::tamanhoFonte() const { return editor_->lexerPascal()->font(0).pointSize(); }

void JanelaEditor::definirMenuContexto(QMenu* menu) {
    // A null menu gives the editor back QScintilla's own menu.
    editor_->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    // Drops every earlier connection of the signal so only the newest menu pops up.
    disconnect(editor_, &QWidget::customContextMenuRequested, nullptr, nullptr);
    if (!menu) return;
    connect(editor_, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& ponto) { menu->popup(editor_->mapToGlobal(ponto)); });
}

// Line and column from 0; the column includes the main selection's virtual space. Example: caret
// at the end of "abc" with 3 virtual columns gives column 6.
std::pair<int, int> JanelaEditor::posicaoCursor() const {
    int linha = 0, coluna = 0;
    editor_->getCursorPosition(&linha, &coluna);
    const long principal = editor_->SendScintilla(QsciScintillaBase::SCI_GETMAINSELECTION);
    coluna += static_cast<int>(editor_->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARETVIRTUALSPACE, principal));
    return {linha, coluna};
}

void JanelaEditor::atualizarStatus() {
    // Remembered so the SCN_UPDATEUI handler can skip updates that do not move the caret.
    posicaoMostrada_ = posicaoCursor();
    const auto [linha, coluna] = posicaoMostrada_;
    emit posicaoCursorMudou(linha + 1, coluna + 1);
    emit textoStatus(QString(" Linha %1 : Posição %2").arg(linha + 1).arg(coluna + 1));
}

bool JanelaEditor::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == gridDebug_->viewport() && evento->type() == QEvent::Paint) {
        // Run before the paint and not consumed, so the grid draws with the new width.
        ajustarColunaValor();
        return false;
    }
    if (objeto == editor_ && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Any key takes the error line's colour away.
        definirLinhaErro(-1);
        // Keypad keys carry KeypadModifier; dropping it lets them match the plain combinations
        // below.
        const Qt::KeyboardModifiers modificadores = tecla->modifiers() & ~Qt::KeypadModifier;
        if (tecla->key() == Qt::Key_Space && modificadores == Qt::ControlModifier) {
            // Ctrl+Space opens the template list; consumed so no space is typed.
            abrirModelos();
            return true;
        }
        // A plain space goes straight to the editor.
        if (tecla->key() == Qt::Key_Space) return false;
        if (modificadores == Qt::AltModifier && (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)) {
            // Alt+Up and Alt+Down move the caret's line or the selected lines; consumed so the
            // caret does not move as well.
            moverLinhas(tecla->key() == Qt::Key_Down);
            return true;
        }
        // Key_Question is accepted too, since some layouts report it when Ctrl+/ needs Shift.
        if (modificadores == Qt::ControlModifier && (tecla->key() == Qt::Key_Slash || tecla->key() == Qt::Key_Question)) {
            alternarComentario();
            return true;
        }
        return false;
    }
    if (objeto == editor_ && evento->type() == QEvent::KeyRelease) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // On release the new line already exists in the text, so the rebuilt subprogram list sees
        // it.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) montarListaSubprogramas();
        return false;
    }
    // The hint shows while the mouse moves over the text.
    if (objeto == editor_->viewport() && evento->type() == QEvent::MouseMove) emit textoDica(textoDicaMouse);
    return false;
}

void JanelaEditor::moverLinhas(bool paraBaixo) {
    int primeira = 0, ultima = 0, coluna = 0;
    // The block is the selected lines, or the caret's line alone.
    if (editor_->hasSelectedText()) {
        int colunaFim = 0;
        editor_->getSelection(&primeira, &coluna, &ultima, &colunaFim);
    } else {
        editor_->getCursorPosition(&primeira, &coluna);
        ultima = primeira;
    }
    // The first line cannot move up.
    if (!paraBaixo && primeira < 1) return;
    // The lines that change places: the block and the line it trades with.
    const int de = paraBaixo ? primeira : primeira - 1;
    const int ate = paraBaixo ? ultima + 1 : ultima;
    QStringList bloco;
    for (int linha = primeira; linha <= ultima; ++linha) bloco << linhaSemFim(*editor_, linha);
    const QString trocada = linhaSemFim(*editor_, paraBaixo ? ultima + 1 : primeira - 1);
    // Past the last line there is an empty line, written by appending it.
    const bool acrescenta = ate >= editor_->lines();
    QStringList novas = paraBaixo ? QStringList{trocada} + bloco : bloco + QStringList{trocada};
    const long inicio = editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, de);
    const long fim = editor_->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, acrescenta ? ate - 1 : ate);
    // The replacement is one undo step.
    editor_->beginUndoAction();
    editor_->SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, inicio);
    editor_->SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, fim);
    // The new text is written over the whole range at once, from the start of line `de` to the end
    // of line `fim`'s line.
    const QByteArray bytes = novas.join('\n').toUtf8();
    editor_->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, long(bytes.size()), bytes.constData());
    editor_->endUndoAction();
    // The block is reselected at its new lines, from column 0 to the end of its last line.
    const int novaPrimeira = paraBaixo ? primeira + 1 : primeira - 1;
    const int novaUltima = paraBaixo ? ultima + 1 : ultima - 1;
    editor_->setSelection(novaPrimeira, 0, novaUltima, int(linhaSemFim(*editor_, novaUltima).size()));
}

void JanelaEditor::alternarComentario() {
    const bool selecao = editor_->hasSelectedText();
    int primeira = 0, colunaInicio = 0, ultima = 0, colunaFim = 0;
    int linhaCursor = 0, colunaCursor = 0;
    editor_->getCursorPosition(&linhaCursor, &colunaCursor);
    if (selecao) {
        editor_->getSelection(&primeira, &colunaInicio, &ultima, &colunaFim);
    } else {
        primeira = ultima = linhaCursor;
    }
    bool acrescentou = false;
    // All lines of the toggle undo as one step.
    editor_->beginUndoAction();
    for (int linha = primeira; linha <= ultima; ++linha) {
        const QString texto = linhaSemFim(*editor_, linha);
        // A line longer than two characters that starts with "//" loses it; any other line, blank
        // ones included, gets "//" at column 0.
        if (texto.size() > 2 && texto.startsWith("//")) {
            editor_->setSelection(linha, 0, linha, 2);
            editor_->removeSelectedText();
        } else {
            editor_->insertAt("//", linha, 0);
            acrescentou = true;
        }
    }
    editor_->endUndoAction();
    // The selection or caret shifts by 2 if any line gained "//", else back by 2, never below
    // column 0.
    const int passo = acrescentou ? 2 : -2;
    if (selecao)
        editor_->setSelection(primeira, std::max(0, colunaInicio + passo), ultima, std::max(0, colunaFim + passo));
    else
        editor_->setCursorPosition(linhaCursor, std::max(0, colunaCursor + passo));
}

void JanelaEditor::abrirModelos() {
    const auto [linha, coluna] = posicaoCursor();
    // The prefix typed so far: back to one of the characters that end it. A
    // caret past the line's end has none.
    const QString textoLinha = linhaSemFim(*editor_, linha);
    // Past the line's end left() gives the whole line, and the loop below stops at once since
    // inicio exceeds its size: the prefix is empty.
    const QString texto = textoLinha.left(coluna);
    int inicio = coluna;
    while (inicio > 0 && inicio <= texto.size() && !QStringLiteral("()[]. \t").contains(texto[inicio - 1])) --inicio;
    // Start of the prefix, kept from 1 with its line, for aoEscolherModelo to replace.
    colunaModelo_ = inicio + 1;
    linhaModelo_ = linha + 1;
    QByteArray itens;
    for (const ModeloCodigo& modelo : modelosCodigo()) {
        if (!itens.isEmpty()) itens += '\n';
        itens += QByteArray(modelo.nome.data(), qsizetype(modelo.nome.size()));
    }
    // The separator must match the '\n' used to join the names above.
    editor_->SendScintilla(QsciScintillaBase::SCI_AUTOCSETSEPARATOR, long('\n'));
    editor_->SendScintilla(QsciScintillaBase::SCI_AUTOCSETORDER, 2L);  // the list's own order
    editor_->SendScintilla(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1L);
    // At most 18 rows are shown before the list scrolls.
    editor_->SendScintilla(QsciScintillaBase::SCI_AUTOCSETMAXHEIGHT, 18L);
    editor_->SendScintilla(QsciScintillaBase::SCI_USERLISTSHOW, long(idListaModelos), itens.constData());
    const QByteArray prefixo = texto.mid(inicio).toUtf8();
    // Selects the first name that starts with the typed prefix, ignoring case as set above.
    if (!prefixo.isEmpty()) editor_->SendScintilla(QsciScintillaBase::SCI_AUTOCSELECT, 0UL, prefixo.constData());
    // QScintilla places its pop-up at the caret's place in the text and sizes
    // it to the longest item; ours starts at the caret also past the line's
    // end, and has a width of its own, kept on the screen.
    const QByteArray brancosAlemDoFim(std::max(0, coluna - int(textoLinha.size())), ' ');
    const int estiloFim = editor_->estiloEm(editor_->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, linha));
    const int desvio =
        int(editor_->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, estiloFim, brancosAlemDoFim.constData()));
    // The visible QListWidget under the editor is QScintilla's pop-up just opened.
    for (QListWidget* lista : editor_->findChildren<QListWidget*>()) {
        if (!lista->isVisible()) continue;
        QRect geometria = lista->geometry();
        geometria.translate(desvio, 0);
        geometria.setWidth(larguraListaModelos);
        const QRect tela = lista->screen()->availableGeometry();
        // Only the right edge is kept on the screen, by moving the list left.
        if (geometria.right() > tela.right()) geometria.moveRight(tela.right());
        lista->setGeometry(geometria);
    }
}

void JanelaEditor::aoEscolherModelo(int id, const QString& nome) {
    // Other user lists are not handled here.
    if (id != idListaModelos) return;
    const auto [linha, coluna] = posicaoCursor();
    // The prefix typed since the list opened is replaced; if the caret left
    // that line meanwhile, the template goes where the caret is. Past the
    // line's end there is no prefix.
    if (linha + 1 != linhaModelo_ || coluna + 1 < colunaModelo_) {
        colunaModelo_ = coluna + 1;
        linhaModelo_ = linha + 1;
    }
    const int tamanho = int(linhaSemFim(*editor_, linha).size());
    // Selects from the prefix's start to the caret, or the line's end if the caret is past it, so
    // the prefix is replaced; a start past the line's end selects nothing.
    if (colunaModelo_ - 1 <= tamanho)
        editor_->setSelection(linhaModelo_ - 1, colunaModelo_ - 1, linha, std::min(coluna, tamanho));
    inserirModeloNoInicio(nome);
}

void JanelaEditor::inserirModelo(const QString& nome) {
    const auto [linha, coluna] = posicaoCursor();
    // Inserted at the caret with no prefix; a selection there is still replaced by
    // inserirModeloNoInicio.
    colunaModelo_ = coluna + 1;
    linhaModelo_ = linha + 1;
    inserirModeloNoInicio(nome);
}

// Replaces the selection (the prefix, or nothing) with the template's text
// and leaves the caret where the first thing has to be typed. A template
// that starts past its line's end follows the blanks that reach it.
void JanelaEditor::inserirModeloNoInicio(const QString& nome) {
    // textoModelo is given the start column counted from 1.
    const QString texto = QString::fromStdString(textoModelo(nome.toStdString(), colunaModelo_));
    if (editor_->hasSelectedText()) {
        editor_->replaceSelectedText(texto);
    } else {
        const int tamanho = int(linhaSemFim(*editor_, linhaModelo_ - 1).size());
        // Blanks fill the gap when the start lies past the line's end. Example: a 3-character line
        // and colunaModelo_ 7 give 3 blanks, inserted at column 3.
        const int alem = texto.isEmpty() ? 0 : std::max(0, colunaModelo_ - 1 - tamanho);
        editor_->insertAt(QString(alem, ' ') + texto, linhaModelo_ - 1, colunaModelo_ - 1 - alem);
    }
    const ModeloCodigo* modelo = buscarModelo(nome.toStdString());
    if (!modelo) return;
    // The template's caret offsets count from its own start line and column.
    editor_->setCursorPosition(linhaModelo_ - 1 + modelo->linhaCursor, colunaModelo_ - 1 + modelo->colunaCursor);
}

void JanelaEditor::montarListaSubprogramas() {
    // Rebuilt from scratch on each call.
    subprogramas_.clear();
    const int total = editor_->lines();
    for (int i = 0; i < total; ++i) {
        const QString linha = linhaSemFim(*editor_, i);
        const QString maiusculas = linha.toUpper();
        bool funcao = true;
        // Only the first match on the line counts, and FUNCTION is tried before PROCEDURE.
        qsizetype p = maiusculas.indexOf("FUNCTION ");
        if (p < 0) {
            funcao = false;
            p = maiusculas.indexOf("PROCEDURE ");
        }
        if (p < 0) continue;
        // dentroComentario takes a byte column, so the UTF-8 length of the text before the match
        // is passed.
        if (editor_->dentroComentario(i, int(linha.left(p).toUtf8().size()))) continue;
        // Skips the word and its trailing blank: 9 and 10 are the lengths of "FUNCTION " and
        // "PROCEDURE ".
        qsizetype k = p + (funcao ? 9 : 10);
        while (k < linha.size() && linha[k].isSpace()) ++k;
        if (k >= linha.size()) continue;
        qsizetype fim = k;
        while (fim < linha.size() && (linha[fim].isLetterOrNumber() || linha[fim] == '_')) ++fim;
        const QString nome = linha.mid(k, fim - k).trimmed();
        if (nome.isEmpty()) continue;
        // Keyed by the upper-case name, as the Ctrl+hover filter and irParaSubprograma look it up.
        subprogramas_.insert(nome.toUpper(), DadosSubPrograma{nome, i, funcao});
    }
    tvFuncoes_->clear();
    if (subprogramas_.isEmpty()) {
        pnFuncoes_->hide();
        return;
    }
    // The list panel only shows while the variables panel is hidden.
    if (pnVariaveis_->isHidden()) pnFuncoes_->show();
    std::vector<DadosSubPrograma> ordem(subprogramas_.begin(), subprogramas_.end());
    // Unchecked sorts by declaration line; checked keeps the container's own order.
    if (!btOrdenar_->isChecked())
        std::stable_sort(ordem.begin(), ordem.end(),
                         [](const DadosSubPrograma& a, const DadosSubPrograma& b) { return a.linha < b.linha; });
    // Built once and shared by every call.
    static const QIcon iconeFuncao = iconeLetra('F', QColor(0x20, 0x60, 0xC0));
    static const QIcon iconeProcedimento = iconeLetra('P', QColor(0x20, 0x90, 0x40));
    for (const DadosSubPrograma& dados : ordem) {
        auto* item = new QTreeWidgetItem(tvFuncoes_, {dados.nome});
        item->setIcon(0, dados.funcao ? iconeFuncao : iconeProcedimento);
    }
}

void JanelaEditor::irParaSubprograma(const QString& nome) {
    const auto dados = subprogramas_.constFind(nome.toUpper());
    if (dados == subprogramas_.constEnd()) return;
    // Passing by the end first leaves the header near the top of the view.
    editor_->setCursorPosition(std::max(0, editor_->lines() - 2), 0);
    editor_->setCursorPosition(std::max(0, dados->linha - 2), 0);
    editor_->setCursorPosition(dados->linha, 0);
    editor_->ensureCursorVisible();
    editor_->setFocus();
}

PosicaoPainel JanelaEditor::posicaoPainel() const {
    // The panel's parent tells which splitter it is in, and so its place.
    return pnVariaveis_->parentWidget() == divisorVertical_ ? PosicaoPainel::Baixo : PosicaoPainel::Direita;
}

void JanelaEditor::mostrarPainelVariaveis(bool mostrar, PosicaoPainel posicao) {
    // An empty grid loses any selection left from before.
    if (mostrar && gridDebug_->rowCount() == 0) gridDebug_->clearSelection();
    if (mostrar && posicao == PosicaoPainel::Baixo) {
        // addWidget on the other splitter takes the panel out of the one it was in.
        divisorVertical_->addWidget(pnVariaveis_);
        btMoverPainel_->setArrowType(Qt::RightArrow);
        btMoverPainel_->setToolTip("Mover para direita");
    } else if (mostrar && posicao == PosicaoPainel::Direita) {
        divisor_->addWidget(pnVariaveis_);
        btMoverPainel_->setArrowType(Qt::DownArrow);
        btMoverPainel_->setToolTip("Mover para baixo");
    }
    pnVariaveis_->setVisible(mostrar);
    // Showing the variables hides the subprogram list; hiding them rebuilds the list, which shows
    // its panel again when there are subprograms.
    if (mostrar) {
        pnFuncoes_->hide();
        return;
    }
    montarListaSubprogramas();
}

void JanelaEditor::preencherVariaveis(const std::vector<VariavelVO>& variaveis) {
    memoValor_->clear();
    // An empty list clears the value box and returns, leaving the grid's previous rows.
    if (variaveis.empty()) return;
    gridDebug_->setRowCount(int(variaveis.size()));
    static const QIcon iconeVariavel = iconeLetra('v', QColor(0x80, 0x50, 0x20));
    for (int r = 0; r < int(variaveis.size()); ++r) {
        const VariavelVO& v = variaveis[r];
        auto* icone = new QTableWidgetItem;
        icone->setIcon(iconeVariavel);
        gridDebug_->setItem(r, 0, icone);
        const QString campos[] = {de1252(v.escopo), de1252(v.nome), de1252(v.tipo), de1252(v.valor)};
        for (int c = 0; c < 4; ++c) gridDebug_->setItem(r, c + 1, new QTableWidgetItem(campos[c]));
        // The variable last clicked (same scope and name) has its new value shown in the box after
        // each refill.
        if (campos[0] == escopoLembrado_ && campos[1] == nomeLembrado_) memoValor_->appendPlainText(campos[3]);
    }
}

// The value column takes what the other columns leave of the grid's client
// width; set before the cells are drawn, so it follows every resize.
void JanelaEditor::ajustarColunaValor() {
    // Example: other columns 23+83+67+73 = 246 and a 300-pixel viewport give the value column 54;
    // a narrower one gives 0.
    int outras = 0;
    for (int c = 0; c < colunaValor; ++c) outras += gridDebug_->columnWidth(c);
    gridDebug_->setColumnWidth(colunaValor, std::max(0, gridDebug_->viewport()->width() - outras));
}

void JanelaEditor::aoClicarGrade(int linha) {
    if (linha < 0 || linha >= gridDebug_->rowCount()) return;
    // A missing cell reads as empty.
    auto texto = [&](int coluna) { return gridDebug_->item(linha, coluna) ? gridDebug_->item(linha, coluna)->text() : QString(); };
    memoValor_->setPlainText(texto(colunaValor));
    // Scope and name are kept so preencherVariaveis can refill the box for the same variable after
    // the next stop.
    escopoLembrado_ = texto(1);
    nomeLembrado_ = texto(2);
}

}  // namespace tabulix
