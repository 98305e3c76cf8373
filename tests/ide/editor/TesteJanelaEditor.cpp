// The editor window: line colours and gutter marks seen in its pixels, the
// caret past a line's end, text drawn without smoothing, line moves, the
// comment toggle, code templates, the subprogram list and its Ctrl+click
// jump, structure lines, bracket pairing, the variables grid, and the IDE's
// shortcuts reaching the main window through the editor.
#include "../ApoioIDE.h"

#include "ide/editor/EditorPascal.h"
#include "ide/editor/JanelaEditor.h"
#include "ide/editor/ModelosCodigo.h"
#include "ide/principal/AcoesPrincipal.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QAction>
#include <QKeySequence>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tabulix {
namespace {

using teste::esperarAte;

const QString programa =
    "program teste;\n"
    "var x: integer;\n"
    "procedure Mostra;\n"
    "begin\n"
    "  writeln(x);\n"
    "end;\n"
    "begin\n"
    "  x := (1 + 2);\n"
    "  Mostra;\n"
    "end.\n";

// A shown editor window with `texto`, its caret at the start.
struct Janela {
    JanelaEditor janela;
    explicit Janela(const QString& texto = programa) {
        janela.resize(900, 500);
        janela.definirTexto(texto);
        janela.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&janela));
    }
    EditorPascal* editor() const { return janela.editor(); }
    // The middle of a line (from 1) in the viewport, at pixel column x.
    QPoint pontoLinha(int linha, int x) const {
        const long posicao = editor()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, linha - 1);
        const int y = int(editor()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, posicao));
        return {x, y + int(editor()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, linha - 1)) / 2};
    }
    // Pixel position of the byte at (line, column), both from 1.
    QPoint pontoCaractere(int linha, int coluna) const {
        const long posicao = editor()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, linha - 1) + coluna - 1;
        return {int(editor()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, posicao)),
                int(editor()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, posicao))};
    }
    QImage imagem() const {
        editor()->viewport()->repaint();
        return editor()->viewport()->grab().toImage();
    }
    QPair<int, int> cursor() const {
        int linha = 0, coluna = 0;
        editor()->getCursorPosition(&linha, &coluna);
        return {linha, coluna};
    }
};

QColor cor(const QImage& imagem, QPoint ponto) { return imagem.pixelColor(ponto); }

TEST(JanelaEditor, LinhasDeErroEDepuracaoEMarcaDeBreakpointNosPixels) {
    Janela j;
    const QColor maroon(0x80, 0, 0), verde(0, 0x80, 0);
    const int direita = j.editor()->viewport()->width() - 8;  // right of the text: only the line's background
    EXPECT_NE(cor(j.imagem(), j.pontoLinha(2, direita)), maroon);

    j.janela.definirLinhaErro(2);
    QImage imagem = j.imagem();
    EXPECT_EQ(cor(imagem, j.pontoLinha(2, direita)), maroon);
    EXPECT_NE(cor(imagem, j.pontoLinha(3, direita)), maroon);

    // Any key takes the error colour away.
    j.editor()->setFocus();
    QTest::keyClick(j.editor(), Qt::Key_Right);
    EXPECT_EQ(j.janela.linhaErro(), -1);
    EXPECT_NE(cor(j.imagem(), j.pontoLinha(2, direita)), maroon);

    // The debug line is green and clears the error line.
    j.janela.definirLinhaErro(2);
    j.janela.definirLinhaDepuracao(5);
    imagem = j.imagem();
    EXPECT_EQ(cor(imagem, j.pontoLinha(5, direita)), verde);
    EXPECT_NE(cor(imagem, j.pontoLinha(2, direita)), maroon);
    EXPECT_EQ(j.janela.linhaErro(), -1);
    j.janela.definirLinhaDepuracao(-1);
    EXPECT_NE(cor(j.imagem(), j.pontoLinha(5, direita)), verde);

    // A breakpoint: a red mark in the gutter, toggled on and off.
    const int xMarca = j.editor()->marginWidth(0) + j.editor()->marginWidth(1) / 2;
    const QColor vermelho(0xE0, 0, 0);
    EXPECT_NE(cor(j.imagem(), j.pontoLinha(4, xMarca)), vermelho);
    j.janela.alternarMarcaBreakpoint(4);
    EXPECT_TRUE(j.janela.temBreakpoint(4));
    EXPECT_FALSE(j.janela.temBreakpoint(3));
    EXPECT_EQ(cor(j.imagem(), j.pontoLinha(4, xMarca)), vermelho);
    j.janela.alternarMarcaBreakpoint(4);
    EXPECT_FALSE(j.janela.temBreakpoint(4));
    EXPECT_NE(cor(j.imagem(), j.pontoLinha(4, xMarca)), vermelho);
}

TEST(JanelaEditor, TemaEFonte) {
    Janela j;
    const int direita = j.editor()->viewport()->width() - 8;
    TemaEditor tema;
    tema.fundo = corDeBGR(0xA00000);
    j.janela.aplicarTema(tema);
    EXPECT_EQ(cor(j.imagem(), j.pontoLinha(2, direita)), QColor(0, 0, 0xA0));
    // The error line shows on any background, and a new text keeps it working.
    j.janela.definirLinhaErro(2);
    j.janela.definirTexto(programa);
    j.janela.definirLinhaErro(2);
    EXPECT_EQ(cor(j.imagem(), j.pontoLinha(2, direita)), QColor(0x80, 0, 0));
    EXPECT_EQ(j.janela.tamanhoFonte(), 10);
    j.janela.definirTamanhoFonte(16);
    EXPECT_EQ(j.janela.tamanhoFonte(), 16);
    j.janela.definirTamanhoFonte(0);
    EXPECT_EQ(j.janela.tamanhoFonte(), 16);
    // The line numbers can be turned off and on; the marks' gutter stays.
    j.editor()->mostrarNumerosLinha(false);
    EXPECT_EQ(j.editor()->marginWidth(0), 0);
    EXPECT_GT(j.editor()->marginWidth(1), 0);
    j.editor()->mostrarNumerosLinha(true);
    EXPECT_GT(j.editor()->marginWidth(0), 0);
}

TEST(JanelaEditor, CliqueNaMargemInformaALinha) {
    Janela j;
    QSignalSpy clicada(&j.janela, &JanelaEditor::margemClicada);
    QTest::mouseClick(j.editor()->viewport(), Qt::LeftButton, {}, j.pontoLinha(3, j.editor()->marginWidth(0) + 4));
    ASSERT_EQ(clicada.size(), 1);
    EXPECT_EQ(clicada[0][0].toInt(), 3);
}

TEST(JanelaEditor, TextoDefinidoNaoFicaModificadoNemDesfazivel) {
    Janela j;
    j.janela.definirNomeArquivo("/tmp/a.pas");
    EXPECT_EQ(j.janela.windowTitle(), "/tmp/a.pas");
    EXPECT_FALSE(j.janela.modificado());
    EXPECT_FALSE(j.editor()->isUndoAvailable());
    EXPECT_EQ(j.janela.texto(), programa);
    QSignalSpy mudou(&j.janela, &JanelaEditor::modificacaoMudou);
    j.editor()->setFocus();
    QTest::keyClicks(j.editor(), "a");
    EXPECT_TRUE(j.janela.modificado());
    ASSERT_EQ(mudou.size(), 1);
    EXPECT_TRUE(mudou[0][0].toBool());
    EXPECT_EQ(j.janela.windowTitle(), "/tmp/a.pas*");
    j.janela.definirModificado(false);
    EXPECT_FALSE(j.janela.modificado());
    EXPECT_EQ(j.janela.windowTitle(), "/tmp/a.pas");
    // Marked modified without an edit, as after "Salvar Como" fails.
    j.janela.definirModificado(true);
    EXPECT_TRUE(j.janela.modificado());
    ASSERT_EQ(mudou.size(), 3);
    EXPECT_TRUE(mudou[2][0].toBool());
    j.janela.definirTexto("x");
    EXPECT_FALSE(j.janela.modificado());
}

TEST(JanelaEditor, TextoDeStatusSegueOCursor) {
    Janela j;
    QSignalSpy status(&j.janela, &JanelaEditor::textoStatus);
    j.janela.irParaLinha(8, 5);
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last()[0].toString(), " Linha 8 : Posição 5");
    // A column past the end of the line stays on that line.
    j.janela.irParaLinha(6, 40);
    EXPECT_EQ(status.last()[0].toString(), " Linha 6 : Posição 5");
}

// The caret may stand right of a line's end, by the mouse and by the keys;
// the status text counts the columns past the end, and what is typed there
// follows the blanks that reach it.
TEST(JanelaEditor, CursorAlemDoFimDaLinha) {
    Janela j("Begin\nEnd.");
    EditorPascal* e = j.editor();
    EXPECT_EQ(e->SendScintilla(QsciScintillaBase::SCI_GETVIRTUALSPACEOPTIONS),
              QsciScintillaBase::SCVS_RECTANGULARSELECTION | QsciScintillaBase::SCVS_USERACCESSIBLE);
    QSignalSpy status(&j.janela, &JanelaEditor::textoStatus);
    const auto statusE = [&status](const QString& texto) {
        return esperarAte([&] { return !status.isEmpty() && status.last()[0].toString() == texto; });
    };
    // A click 14 blanks right of "Begin", at the 20th column.
    const long fimLinha = e->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 0L);
    const double espaco =
        double(e->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, e->estiloEm(fimLinha), QByteArray(20, ' ').constData())) / 20;
    const QPoint ponto(j.pontoCaractere(1, 6).x() + int(14 * espaco + 0.5), j.pontoLinha(1, 0).y());
    QTest::mouseClick(e->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
    EXPECT_TRUE(statusE(" Linha 1 : Posição 20")) << status.last()[0].toString().toStdString();
    QTest::keyClicks(e, "x");
    EXPECT_EQ(j.janela.texto(), "Begin              x\nEnd.");
    EXPECT_TRUE(statusE(" Linha 1 : Posição 21"));
    // Right from a line's end stays on that line.
    QTest::keyClick(e, Qt::Key_Down);
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClick(e, Qt::Key_Right);
    QTest::keyClick(e, Qt::Key_Right);
    EXPECT_TRUE(statusE(" Linha 2 : Posição 7")) << status.last()[0].toString().toStdString();
}

// The text is drawn without font smoothing: the cells of a word hold its
// colour and the background's, and no shade between them.
TEST(EditorPascal, TextoSemSuavizacao) {
    Janela j("Begin\n");
    EditorPascal* e = j.editor();
    e->setCursorPosition(1, 0);
    EXPECT_EQ(e->SendScintilla(QsciScintillaBase::SCI_GETFONTQUALITY), QsciScintillaBase::SC_EFF_QUALITY_NON_ANTIALIASED);
    const QImage imagem = j.imagem();
    const QPoint canto = j.pontoCaractere(1, 1);
    const int largura = j.pontoCaractere(1, 6).x() - canto.x();
    const int altura = int(e->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L));
    QSet<QRgb> cores;
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) cores.insert(imagem.pixel(canto + QPoint(x, y)));
    EXPECT_EQ(cores.size(), 2);
    // A theme sets the lexer again; the quality stays.
    TemaEditor tema;
    tema.fundo = QColor(0, 0, 0x80);
    j.janela.aplicarTema(tema);
    EXPECT_EQ(e->SendScintilla(QsciScintillaBase::SCI_GETFONTQUALITY), QsciScintillaBase::SC_EFF_QUALITY_NON_ANTIALIASED);
}

TEST(JanelaEditor, AltCimaEBaixoMovemAsLinhas) {
    struct Caso {
        QString nome;
        int primeira, ultima;  // lines of the selection, from 0; equal: only the caret
        Qt::Key tecla;
        QString esperado;
        int selecaoPrimeira, selecaoUltima;
    };
    const Caso casos[] = {
        {"desce uma", 0, 0, Qt::Key_Down, "b\na\nc", 1, 1},
        {"sobe uma", 2, 2, Qt::Key_Up, "a\nc\nb", 1, 1},
        {"a primeira nao sobe", 0, 0, Qt::Key_Up, "a\nb\nc", 0, 0},
        {"desce um bloco", 0, 1, Qt::Key_Down, "c\na\nb", 1, 2},
        {"sobe um bloco", 1, 2, Qt::Key_Up, "b\nc\na", 0, 1},
        // Past the last line an empty line comes in.
        {"a ultima desce", 2, 2, Qt::Key_Down, "a\nb\n\nc", 3, 3},
    };
    for (const Caso& caso : casos) {
        Janela j("a\nb\nc");
        j.editor()->setFocus();
        if (caso.primeira == caso.ultima)
            j.editor()->setCursorPosition(caso.primeira, 0);
        else
            j.editor()->setSelection(caso.primeira, 0, caso.ultima, 1);
        QTest::keyClick(j.editor(), caso.tecla, Qt::AltModifier);
        EXPECT_EQ(j.janela.texto(), caso.esperado) << caso.nome.toStdString();
        int l1 = -1, c1 = -1, l2 = -1, c2 = -1;
        j.editor()->getSelection(&l1, &c1, &l2, &c2);
        if (caso.esperado != "a\nb\nc") {
            EXPECT_EQ(l1, caso.selecaoPrimeira) << caso.nome.toStdString();
            EXPECT_EQ(l2, caso.selecaoUltima) << caso.nome.toStdString();
            EXPECT_TRUE(j.janela.modificado()) << caso.nome.toStdString();
        }
    }
}

TEST(JanelaEditor, ComentarioAlternaComCtrlBarra) {
    struct Caso {
        QString texto;
        int primeira, ultima;
        QString esperado;
    };
    const Caso casos[] = {
        {"x := 1;\ny", 0, 0, "//x := 1;\ny"},
        {"//x := 1;\ny", 0, 0, "x := 1;\ny"},
        {"a\nb\nc", 0, 1, "//a\n//b\nc"},
        {"//a\n//b\nc", 0, 1, "a\nb\nc"},
        // A line of two characters or less always gets the mark.
        {"//\nx", 0, 0, "////\nx"},
        {"", 0, 0, "//"},
    };
    for (const Caso& caso : casos) {
        Janela j(caso.texto);
        j.editor()->setFocus();
        if (caso.primeira == caso.ultima)
            j.editor()->setCursorPosition(caso.primeira, 0);
        else
            j.editor()->setSelection(caso.primeira, 0, caso.ultima, 1);
        QTest::keyClick(j.editor(), Qt::Key_Slash, Qt::ControlModifier);
        EXPECT_EQ(j.janela.texto(), caso.esperado) << caso.texto.toStdString();
    }
}

TEST(ModelosCodigo, CadaModeloInsereSeuTextoEPoeOCursor) {
    Janela j("");
    for (const ModeloCodigo& modelo : modelosCodigo()) {
        j.janela.definirTexto("    ");
        j.editor()->setCursorPosition(0, 4);
        j.janela.inserirModelo(QString::fromUtf8(modelo.nome.data(), qsizetype(modelo.nome.size())));
        QString esperado = "    " + QString::fromUtf8(modelo.texto.data(), qsizetype(modelo.texto.size()));
        esperado.replace("\n", "\n    ");
        EXPECT_EQ(j.janela.texto(), esperado) << modelo.nome;
        EXPECT_EQ(j.cursor(), qMakePair(modelo.linhaCursor, 4 + modelo.colunaCursor)) << modelo.nome;
    }
}

TEST(ModelosCodigo, TextosEPosicoesDoCursor) {
    struct Caso {
        QString nome;
        int coluna;  // where the template starts, from 1
        QString esperado;
        int linhaCursor, colunaCursor;  // from 0
    };
    const Caso casos[] = {
        {"for/to", 5, "    for i := 1 to do\n      //comando", 0, 17},
        {"repeat", 1, "repeat\n  //comandos\nuntil ( );", 2, 7},
        {"if/else (begin/end)", 1, "if ( ) then begin\n  //comandos\nend\nelse begin\n  //comandos\nend;", 0, 4},
        {"record", 3, "  record\n    campo : integer;\n  end;", 1, 9},
        {"writeln", 1, "writeln( ) ; ", 0, 8},
        {"val", 1, "val(, {variavel}, {codigo erro} ) ;", 0, 4},
        {"nao existe", 1, "", 0, 0},
    };
    for (const Caso& caso : casos) {
        Janela j(QString(caso.coluna - 1, ' '));
        j.editor()->setCursorPosition(0, caso.coluna - 1);
        j.janela.inserirModelo(caso.nome);
        EXPECT_EQ(j.janela.texto(), caso.esperado.isEmpty() ? QString(caso.coluna - 1, ' ') : caso.esperado)
            << caso.nome.toStdString();
        if (!caso.esperado.isEmpty()) {
            EXPECT_EQ(j.cursor(), qMakePair(caso.linhaCursor, caso.colunaCursor)) << caso.nome.toStdString();
        }
    }
}

TEST(ModelosCodigo, CtrlEspacoAbreAListaEOPrefixoESubstituido) {
    Janela j("");
    j.janela.activateWindow();
    j.editor()->setFocus();
    QTest::keyClicks(j.editor(), "  wr");
    QTest::keyClick(j.editor(), Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(j.editor()->isListActive());
    // The pop-up is 262 pixels wide.
    QListWidget* lista = nullptr;
    for (QListWidget* candidata : j.editor()->findChildren<QListWidget*>())
        if (candidata->isVisible()) lista = candidata;
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->width(), 262);
    // "wr" selects "write"; the next item is "writeln".
    QTest::keyClick(j.editor(), Qt::Key_Down);
    QTest::keyClick(j.editor(), Qt::Key_Return);
    EXPECT_FALSE(j.editor()->isListActive());
    EXPECT_EQ(j.janela.texto(), "  writeln( ) ; ");
    EXPECT_EQ(j.cursor(), qMakePair(0, 10));
}

// With the caret past the line's end the pop-up opens at the caret, as it
// does over text, and the template follows the blanks that reach it.
TEST(ModelosCodigo, ModeloAlemDoFimDaLinha) {
    const auto abrirLista = [](Janela& j) -> QListWidget* {
        j.janela.activateWindow();
        j.editor()->setFocus();
        QTest::keyClick(j.editor(), Qt::Key_Space, Qt::ControlModifier);
        for (QListWidget* lista : j.editor()->findChildren<QListWidget*>())
            if (lista->isVisible()) return lista;
        return nullptr;
    };
    const auto esquerda = [](Janela& j, QListWidget* lista) {
        return lista->geometry().left() - j.editor()->viewport()->mapToGlobal(QPoint(0, 0)).x();
    };
    Janela sobreTexto("x          ");
    sobreTexto.editor()->setCursorPosition(0, 11);
    QListWidget* lista = abrirLista(sobreTexto);
    ASSERT_NE(lista, nullptr);
    const int esperada = esquerda(sobreTexto, lista);

    Janela j("x");
    j.janela.irParaLinha(1, 12, true);
    lista = abrirLista(j);
    ASSERT_NE(lista, nullptr);
    EXPECT_NEAR(esquerda(j, lista), esperada, 1);  // widths of blanks are rounded to pixels
    QTest::keyClick(j.editor(), Qt::Key_Return);
    EXPECT_EQ(j.janela.texto(), "x          abs( ) ");
    EXPECT_EQ(j.cursor(), qMakePair(0, 15));

    // Inserted without the list, lines after the first keep to its column.
    j.janela.definirTexto("x");
    j.janela.irParaLinha(1, 5, true);
    j.janela.inserirModelo("if");
    EXPECT_EQ(j.janela.texto(), "x   if ( ) then\n      //comando");
    EXPECT_EQ(j.cursor(), qMakePair(0, 8));
}

const QString programaSubprogramas =
    "program p;\n"                                 // 0
    "procedure A;\n"                               // 1
    "begin end;\n"                                 // 2
    "{ procedure Escondida; }\n"                   // 3
    "procedure   \n"                               // 4
    "procedure Zeta(y: integer);\n"                // 5
    "begin end;\n"                                 // 6
    "FUNCTION a(x: integer): integer;\n"           // 7
    "begin a := x end;\n"                          // 8
    "procedure x\n"                                // 9
    ";\n"                                          // 10
    "function Beta: integer; begin end;\n"         // 11
    "begin\n"                                      // 12
    "  Zeta(1);\n"                                 // 13
    "  { Zeta }\n"                                 // 14
    "end.\n";

QStringList itensLista(const JanelaEditor& janela) {
    QStringList itens;
    for (int i = 0; i < janela.listaFuncoes()->topLevelItemCount(); ++i)
        itens << janela.listaFuncoes()->topLevelItem(i)->text(0);
    return itens;
}

TEST(JanelaEditor, ListaDeSubprogramas) {
    Janela j(programaSubprogramas);
    const auto& mapa = j.janela.subprogramas();
    EXPECT_EQ(mapa.value("A"), (DadosSubPrograma{"a", 7, true}));
    EXPECT_EQ(mapa.value("ZETA"), (DadosSubPrograma{"Zeta", 5, false}));
    EXPECT_EQ(mapa.value("X"), (DadosSubPrograma{"x", 9, false}));
    EXPECT_FALSE(mapa.contains("ESCONDIDA"));
    EXPECT_EQ(itensLista(j.janela), (QStringList{"Zeta", "a", "x", "Beta"}));
    EXPECT_TRUE(j.janela.listaFuncoes()->isVisibleTo(&j.janela));
    // Sorted by name when the button is down.
    j.janela.botaoOrdenar()->click();
    EXPECT_EQ(itensLista(j.janela), (QStringList{"a", "Beta", "x", "Zeta"}));
    // Without subprograms the panel hides.
    j.janela.definirTexto("begin end.");
    EXPECT_TRUE(itensLista(j.janela).isEmpty());
    EXPECT_FALSE(j.janela.listaFuncoes()->isVisibleTo(&j.janela));
}

TEST(JanelaEditor, EnterRefazAListaEDuploCliqueLevaAoCabecalho) {
    Janela j("begin\nend.");
    j.editor()->setFocus();
    j.editor()->setCursorPosition(0, 0);
    QTest::keyClicks(j.editor(), "procedure Nova;");
    QTest::keyClick(j.editor(), Qt::Key_Return);
    ASSERT_EQ(itensLista(j.janela), QStringList{"Nova"});
    j.editor()->setCursorPosition(2, 0);
    QTreeWidget* lista = j.janela.listaFuncoes();
    emit lista->itemDoubleClicked(lista->topLevelItem(0), 0);
    EXPECT_EQ(j.cursor(), qMakePair(0, 0));
}

void moverMouse(QWidget* alvo, QPoint ponto, Qt::KeyboardModifiers modificadores) {
    QMouseEvent evento(QEvent::MouseMove, ponto, alvo->mapToGlobal(ponto), Qt::NoButton, Qt::NoButton, modificadores);
    QCoreApplication::sendEvent(alvo, &evento);
}

TEST(JanelaEditor, CtrlCliqueNoNomeDeSubprogramaVaiAoCabecalho) {
    Janela j(programaSubprogramas);
    QWidget* area = j.editor()->viewport();
    const QPoint sobreZeta = j.pontoCaractere(14, 4) + QPoint(2, 4);
    // Without Ctrl no link look; the status bar's hint comes with any move.
    QSignalSpy dica(&j.janela, &JanelaEditor::textoDica);
    moverMouse(area, sobreZeta, Qt::NoModifier);
    EXPECT_TRUE(j.editor()->tokenDestacado().isEmpty());
    ASSERT_FALSE(dica.isEmpty());
    EXPECT_EQ(dica.last()[0].toString(),
              "Cursor na palavra + F1 abre ajuda | Clicar na palavra + CRTL abre declaração da função");
    moverMouse(area, sobreZeta, Qt::ControlModifier);
    EXPECT_EQ(j.editor()->tokenDestacado(), "Zeta");
    EXPECT_EQ(area->cursor().shape(), Qt::PointingHandCursor);
    // Inside a comment, or over a name that is not a subprogram: none.
    moverMouse(area, j.pontoCaractere(15, 6) + QPoint(2, 4), Qt::ControlModifier);
    EXPECT_TRUE(j.editor()->tokenDestacado().isEmpty());
    moverMouse(area, j.pontoCaractere(1, 2) + QPoint(2, 4), Qt::ControlModifier);
    EXPECT_TRUE(j.editor()->tokenDestacado().isEmpty());

    moverMouse(area, sobreZeta, Qt::ControlModifier);
    QTest::mouseClick(area, Qt::LeftButton, Qt::ControlModifier, sobreZeta);
    EXPECT_EQ(j.cursor(), qMakePair(5, 0));
    EXPECT_TRUE(j.editor()->tokenDestacado().isEmpty());
}

TEST(EditorPascal, LinhasDeEstruturaAparecemDepoisDaPausa) {
    Janela j("begin\n  x;\n  y;\n  z;\nend.");
    j.editor()->definirAtrasoEstrutura(20);
    const QColor amarelo(0xFF, 0xFF, 0);
    auto temLinha = [&] {
        const QImage imagem = j.imagem();
        const int x = j.pontoCaractere(5, 1).x();
        const int de = j.pontoCaractere(2, 1).y(), ate = j.pontoCaractere(5, 1).y();
        int pontos = 0;
        for (int y = de; y < ate; ++y) pontos += cor(imagem, {x, y}) == amarelo;
        return pontos > (ate - de) / 3;
    };
    EXPECT_FALSE(temLinha());
    moverMouse(j.editor()->viewport(), {300, 200}, Qt::NoModifier);
    EXPECT_TRUE(esperarAte(temLinha));
    ASSERT_EQ(j.editor()->estruturas().size(), 1u);
    // Scrolling by keys hides them; turning them off removes them.
    j.editor()->setFocus();
    QTest::keyClick(j.editor(), Qt::Key_Down);
    EXPECT_FALSE(temLinha());
    EXPECT_TRUE(esperarAte(temLinha));
    j.editor()->mostrarEstrutura(false);
    EXPECT_FALSE(temLinha());
}

TEST(EditorPascal, ComentariosDeVariasLinhasSaoVistosEmQualquerPonto) {
    Janela j("x := 1; {\n  begin\n} y;\n(*\n end *) z\n// w\nv");
    struct Caso {
        int linha, coluna;  // from 0, bytes
        bool comentario;
    };
    const Caso casos[] = {
        {0, 0, false}, {0, 8, true}, {1, 2, true}, {2, 0, true}, {2, 2, false},
        {3, 0, true}, {4, 1, true}, {4, 8, false}, {5, 3, true}, {6, 0, false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(j.editor()->dentroComentario(caso.linha, caso.coluna), caso.comentario)
            << caso.linha << "," << caso.coluna;
    // Closing the first comment early changes the lines below it.
    j.editor()->insertAt("}", 0, 9);
    EXPECT_FALSE(j.editor()->dentroComentario(1, 2));
    EXPECT_FALSE(j.editor()->dentroComentario(2, 3));
    j.editor()->setSelection(0, 9, 0, 10);
    j.editor()->removeSelectedText();
    EXPECT_TRUE(j.editor()->dentroComentario(1, 2));
}

TEST(EditorPascal, ParDeParentesesGanhaACorDeFundo) {
    struct Caso {
        QString texto;
        int coluna;            // caret column, from 0
        int parA, parB;        // columns from 1 of the brackets painted, 0 = none
    };
    const Caso casos[] = {
        {"x := (a + b);", 12, 6, 12},
        {"x := (a + b);", 6, 6, 12},
        {"v[(i)] := 1;", 6, 2, 6},
        {"s := ')';", 7, 0, 0},
        {"{ (x) }", 5, 0, 0},
        {"x := (a + b);", 11, 0, 0},
    };
    const QColor aqua(0, 0xFF, 0xFF);
    for (const Caso& caso : casos) {
        Janela j(caso.texto);
        j.editor()->setFocus();
        j.editor()->setCursorPosition(0, caso.coluna);
        QCoreApplication::processEvents();
        const QImage imagem = j.imagem();
        const int altura = int(j.editor()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L));
        for (int coluna = 1; coluna <= caso.texto.size(); ++coluna) {
            const bool esperado = coluna == caso.parA || coluna == caso.parB;
            // Most of the cell is background; the glyph takes the rest.
            const QPoint canto = j.pontoCaractere(1, coluna);
            const int largura = j.pontoCaractere(1, coluna + 1).x() - canto.x();
            int fundo = 0;
            for (int y = 0; y < altura; ++y)
                for (int x = 0; x < largura; ++x) fundo += cor(imagem, canto + QPoint(x, y)) == aqua;
            EXPECT_EQ(fundo > largura * altura / 2, esperado)
                << caso.texto.toStdString() << " caret " << caso.coluna << " column " << coluna;
        }
    }
}

TEST(EditorPascal, AtalhosDaIDEChegamAJanelaPrincipal) {
    const QKeyCombination atalhos[] = {
        Qt::CTRL | Qt::Key_N, Qt::CTRL | Qt::Key_O, Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_F4,
        Qt::CTRL | Qt::Key_P, Qt::CTRL | Qt::Key_V, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_C,
        Qt::CTRL | Qt::Key_F, Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::Key_G, Qt::CTRL | Qt::Key_Z,
        Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_I, Qt::CTRL | Qt::Key_D,
        Qt::CTRL | Qt::Key_F9, QKeyCombination(Qt::Key_F9), Qt::ALT | Qt::Key_F9, Qt::CTRL | Qt::SHIFT | Qt::Key_F9,
        QKeyCombination(Qt::Key_F1), QKeyCombination(Qt::Key_F7), QKeyCombination(Qt::Key_F8),
        Qt::CTRL | Qt::Key_PageUp, Qt::CTRL | Qt::Key_PageDown,
    };
    QMainWindow principal;
    auto* janela = new JanelaEditor;
    janela->definirTexto(programa);
    principal.setCentralWidget(janela);
    principal.resize(800, 500);
    principal.show();
    principal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    janela->editor()->setFocus();
    for (const QKeyCombination atalho : atalhos) {
        auto* acao = new QAction(&principal);
        acao->setShortcut(atalho);
        principal.addAction(acao);
        QSignalSpy disparos(acao, &QAction::triggered);
        QTest::keyClick(janela->editor(), atalho.key(), atalho.keyboardModifiers());
        EXPECT_EQ(disparos.size(), 1) << QKeySequence(atalho).toString().toStdString();
        delete acao;
    }
    // Text typed still goes into the editor.
    EXPECT_EQ(janela->texto(), programa);
    QTest::keyClicks(janela->editor(), "q");
    EXPECT_NE(janela->texto(), programa);
}

TEST(JanelaEditor, GradeDeVariaveis) {
    Janela j;
    EXPECT_FALSE(j.janela.gradeVariaveis()->isVisibleTo(&j.janela));
    j.janela.mostrarPainelVariaveis(true, PosicaoPainel::Direita);
    EXPECT_TRUE(j.janela.gradeVariaveis()->isVisibleTo(&j.janela));
    // The subprogram panel gives way while the variables show.
    EXPECT_FALSE(j.janela.listaFuncoes()->isVisibleTo(&j.janela));
    j.janela.preencherVariaveis({{"x", "integer", "program", "3"}, {"s", "string", "mostra", "ol\xE1"}});
    QTableWidget* grade = j.janela.gradeVariaveis();
    ASSERT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->item(1, 1)->text(), "mostra");
    EXPECT_EQ(grade->item(1, 2)->text(), "s");
    EXPECT_EQ(grade->item(1, 3)->text(), "string");
    EXPECT_EQ(grade->item(1, 4)->text(), "olá");
    // A clicked row's value goes to the detail memo, and follows the next fill.
    emit grade->cellClicked(1, 2);
    EXPECT_EQ(j.janela.memoValor()->toPlainText(), "olá");
    j.janela.preencherVariaveis({{"s", "string", "mostra", "tchau"}});
    EXPECT_EQ(j.janela.memoValor()->toPlainText(), "tchau");
    // An empty list keeps the rows.
    j.janela.preencherVariaveis({});
    EXPECT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 2)->text(), "s");
    // The move button asks for the other placement.
    QSignalSpy pedida(&j.janela, &JanelaEditor::posicaoPainelPedida);
    j.janela.findChild<QToolButton*>("btMoverPainelValoresVariaveis")->click();
    ASSERT_EQ(pedida.size(), 1);
    EXPECT_EQ(pedida[0][0].value<PosicaoPainel>(), PosicaoPainel::Baixo);
    EXPECT_EQ(j.janela.posicaoPainel(), PosicaoPainel::Baixo);
    j.janela.mostrarPainelVariaveis(false);
    EXPECT_FALSE(grade->isVisibleTo(&j.janela));
    EXPECT_TRUE(j.janela.listaFuncoes()->isVisibleTo(&j.janela));
}

// The value column takes what columns 0 to 3 leave of the grid's width,
// whatever changes that width: the panel's place, a vertical scroll bar,
// a column the user widens.
TEST(JanelaEditor, ColunaValorOcupaORestoDaGrade) {
    Janela j;
    j.janela.resize(1000, 600);
    QTableWidget* grade = j.janela.gradeVariaveis();
    const auto certa = [grade] {
        int outras = 0;
        for (int c = 0; c < 4; ++c) outras += grade->columnWidth(c);
        return grade->columnWidth(4) == grade->viewport()->width() - outras &&
               !grade->horizontalScrollBar()->isVisible();
    };
    const auto mensagem = [grade] {
        return QString("grid %1, columns %2 %3 %4 %5 %6")
            .arg(grade->viewport()->width())
            .arg(grade->columnWidth(0))
            .arg(grade->columnWidth(1))
            .arg(grade->columnWidth(2))
            .arg(grade->columnWidth(3))
            .arg(grade->columnWidth(4))
            .toStdString();
    };
    j.janela.mostrarPainelVariaveis(true, PosicaoPainel::Direita);
    j.janela.preencherVariaveis({{"r", "real", "program", "3.141590"}});
    EXPECT_TRUE(esperarAte(certa)) << mensagem();
    std::vector<VariavelVO> muitas;
    for (int i = 0; i < 80; ++i) muitas.push_back({"v" + std::to_string(i), "integer", "program", "1"});
    j.janela.preencherVariaveis(muitas);
    EXPECT_TRUE(esperarAte([grade] { return grade->verticalScrollBar()->isVisible(); }));
    EXPECT_TRUE(esperarAte(certa)) << mensagem();
    grade->setColumnWidth(1, 100);
    EXPECT_TRUE(esperarAte(certa)) << mensagem();
    j.janela.mostrarPainelVariaveis(true, PosicaoPainel::Baixo);
    EXPECT_TRUE(esperarAte(certa)) << mensagem();
    EXPECT_GT(grade->columnWidth(4), 500);
}

// Insert toggles overwrite mode, and the caret shows it as a block; the
// gutter's numbers use the installed fixed-pitch face at 8 points.
TEST(EditorPascal, InsertMudaOCursorEAMargemUsaFonteFixa) {
    Janela j;
    EditorPascal* e = j.editor();
    const auto estilo = [e] { return e->SendScintilla(QsciScintillaBase::SCI_GETCARETSTYLE); };
    EXPECT_EQ(estilo(), QsciScintillaBase::CARETSTYLE_LINE);
    for (const bool sobrescrever : {true, false}) {
        QTest::keyClick(e, Qt::Key_Insert);
        EXPECT_EQ(e->SendScintilla(QsciScintillaBase::SCI_GETOVERTYPE) != 0, sobrescrever);
        EXPECT_EQ(estilo(), sobrescrever ? QsciScintillaBase::CARETSTYLE_BLOCK : QsciScintillaBase::CARETSTYLE_LINE);
    }
    char familia[64] = {};
    e->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, QsciScintillaBase::STYLE_LINENUMBER, familia);
    EXPECT_STREQ(familia, "DejaVu Sans Mono");
    EXPECT_EQ(e->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, QsciScintillaBase::STYLE_LINENUMBER), 8);
}

// Every key of the action table, of the left tool bar and of the editor's
// own list reaches the window: the editor control keeps none of them, though
// QScintilla binds several of them by default (Ctrl+D, Ctrl+Z, Ctrl+Y…).
TEST(EditorPascal, TeclasDaTabelaNaoFicamComOQScintilla) {
    std::vector<int> teclas;
    for (const DefinicaoAcao& acao : tabelaAcoes())
        if (acao.atalho != 0) teclas.push_back(acao.atalho);
    for (const BotaoBarraEditor& botao : barraBotoesEditor())
        if (botao.atalho != 0) teclas.push_back(botao.atalho);
    for (const int tecla : teclasSoDoEditor()) teclas.push_back(tecla);
    const auto teclasDoControle = [](QsciScintilla& controle) {
        std::set<int> presas;
        for (QsciCommand* comando : controle.standardCommands()->commands()) {
            presas.insert(comando->key());
            presas.insert(comando->alternateKey());
        }
        return presas;
    };
    QsciScintilla padrao;
    const std::set<int> doPadrao = teclasDoControle(padrao);
    EditorPascal editor;
    const std::set<int> doEditor = teclasDoControle(editor);
    int tiradas = 0;
    for (const int tecla : teclas) {
        const std::string nome = QKeySequence(tecla).toString().toStdString();
        EXPECT_FALSE(doEditor.contains(tecla)) << nome;
        tiradas += doPadrao.contains(tecla) ? 1 : 0;
    }
    EXPECT_GE(tiradas, 3);
}

}  // namespace
}  // namespace tabulix
