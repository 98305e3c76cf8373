// The main window's edit commands that go beyond the editor control's own
// (find, replace, go to line, comment, re-indent, print), the help on the
// word at the caret, and the commands that start other programs (see the
// block "Edit commands, print, help and tools" of JanelaPrincipal.h).
#include "ide/JanelaPrincipal.h"

#include "ide/ajuda/JanelaAjuda.h"
#include "ide/edicao/BuscaEditor.h"
#include "ide/edicao/DialogoBusca.h"
#include "ide/edicao/ImpressaoTexto.h"
#include "ide/edicao/TextoEdicao.h"
#include "ide/editor/EditorPascal.h"
#include "ide/editor/JanelaEditor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>

#include <algorithm>

namespace tabulix {

namespace {

// The selection's background while a find or replace dialog is open, so
// that what was found stands out, and after it closes (0x00BBGGRR).
constexpr quint32 COR_SELECAO_BUSCA = 0x46A3FF;
constexpr quint32 COR_SELECAO_APOS_BUSCA = 0xFFBFBF;
// Go to line puts the caret after the line's first character.
constexpr int COLUNA_IR_PARA_LINHA = 2;

// A line of the control without its line end.
QString linhaSemFim(const EditorPascal& editor, int linha) {
    QString texto = editor.text(linha);
    while (texto.endsWith(u'\n') || texto.endsWith(u'\r')) texto.chop(1);
    return texto;
}

Maiusculas maiusculasDe(const DialogoBusca* localizar) {
    return localizar && localizar->diferenciarMaiusculas() ? Maiusculas::DIFERENCIAR : Maiusculas::IGNORAR;
}

}  // namespace

void JanelaPrincipal::definirServicoEdicao(std::unique_ptr<ServicoEdicao> servico) {
    servicoEdicao = std::move(servico);
}

void JanelaPrincipal::definirLancadorFerramentas(LancadorFerramentas novoLancador) {
    lancador = std::move(novoLancador);
}

// ---- Find and replace ------------------------------------------------------------

DialogoBusca* JanelaPrincipal::dialogoBusca(TipoBusca tipo) {
    DialogoBusca*& dialogo = tipo == TipoBusca::LOCALIZAR ? findDialog : replaceDialog;
    if (dialogo) return dialogo;
    dialogo = new DialogoBusca(tipo, this);
    connect(dialogo, &DialogoBusca::exibido, this, [this] {
        if (editorAtivo()) editorAtivo()->editor()->setSelectionBackgroundColor(corDeBGR(COR_SELECAO_BUSCA));
    });
    connect(dialogo, &DialogoBusca::fechado, this, [this] {
        activateWindow();
        if (!editorAtivo()) return;
        editorAtivo()->editor()->setSelectionBackgroundColor(corDeBGR(COR_SELECAO_APOS_BUSCA));
        editorAtivo()->editor()->setFocus();
    });
    if (tipo == TipoBusca::LOCALIZAR) {
        connect(dialogo, &DialogoBusca::localizarProximaPedida, this, &JanelaPrincipal::localizarNoEditor);
        return dialogo;
    }
    // The replace dialog looks with the find dialog's text and letter case.
    connect(dialogo, &DialogoBusca::localizarProximaPedida, this, [this] {
        dialogoBusca(TipoBusca::LOCALIZAR)->definirProcurado(replaceDialog->procurado());
        localizarNoEditor();
    });
    connect(dialogo, &DialogoBusca::substituicaoPedida, this, [this] { substituirNoEditor(Substituicao::UMA); });
    connect(dialogo, &DialogoBusca::substituicaoTodasPedida, this, [this] { substituirNoEditor(Substituicao::TODAS); });
    return dialogo;
}

// The selected text becomes the text to look for.
void JanelaPrincipal::mostrarDialogoBusca(DialogoBusca* dialogo) {
    if (!editorAtivo()) return;
    if (editorAtivo()->editor()->hasSelectedText()) dialogo->definirProcurado(editorAtivo()->editor()->selectedText());
    dialogo->show();
    dialogo->raise();
    dialogo->activateWindow();
}

void JanelaPrincipal::localizar() { mostrarDialogoBusca(dialogoBusca(TipoBusca::LOCALIZAR)); }

void JanelaPrincipal::substituir() { mostrarDialogoBusca(dialogoBusca(TipoBusca::SUBSTITUIR)); }

// Not finding anything leaves the selection where it was, without a message.
void JanelaPrincipal::localizarNoEditor() {
    if (!editorAtivo() || !findDialog) return;
    localizarProxima(*editorAtivo()->editor(), findDialog->procurado(), maiusculasDe(findDialog));
}

void JanelaPrincipal::substituirNoEditor(Substituicao quantas) {
    if (!editorAtivo() || !replaceDialog) return;
    DialogoBusca* localizarDialogo = dialogoBusca(TipoBusca::LOCALIZAR);
    localizarDialogo->definirProcurado(replaceDialog->procurado());
    substituirTexto(*editorAtivo()->editor(), replaceDialog->procurado(), replaceDialog->substituto(),
                    maiusculasDe(localizarDialogo), quantas);
}

// ---- Go to line, comment, re-indent ----------------------------------------------

// A cancelled box gives back the caret's line; an answer that is not a
// number is reported and the caret stays.
void JanelaPrincipal::irParaLinha() {
    if (!editorAtivo()) return;
    int linha = 0;
    int coluna = 0;
    editorAtivo()->editor()->getCursorPosition(&linha, &coluna);
    const QString resposta = servicoEdicao->pedirLinha(this, QString::number(linha + 1));
    const std::optional<int> numero = lerNumeroLinha(resposta);
    if (!numero) {
        dialogos->perguntar(this, TipoPergunta::INFORMACAO_OK,
                            QStringLiteral("'%1' não é um número de linha válido.").arg(resposta));
        return;
    }
    editorAtivo()->irParaLinha(std::clamp(*numero, 1, editorAtivo()->editor()->lines()), COLUNA_IR_PARA_LINHA);
    editorAtivo()->editor()->setFocus();
}

void JanelaPrincipal::comentar() {
    if (editorAtivo()) editorAtivo()->alternarComentario();
}

// The selected lines, or every line when nothing is selected; only the lines
// that change are written, as one undo step, and the caret keeps its line.
void JanelaPrincipal::identarCodigo() {
    if (!editorAtivo()) return;
    EditorPascal& editor = *editorAtivo()->editor();
    int primeira = 0;
    int ultima = editor.lines() - 1;
    if (editor.hasSelectedText()) {
        int colunaInicio = 0;
        int colunaFim = 0;
        editor.getSelection(&primeira, &colunaInicio, &ultima, &colunaFim);
    }
    QStringList linhas;
    for (int linha = primeira; linha <= ultima; ++linha) linhas << linhaSemFim(editor, linha);
    const QStringList novas = reidentarLinhas(linhas);

    int linhaCursor = 0;
    int colunaCursor = 0;
    editor.getCursorPosition(&linhaCursor, &colunaCursor);
    editor.beginUndoAction();
    for (int i = 0; i < novas.size(); ++i) {
        if (novas[i] == linhas[i]) continue;
        const int linha = primeira + i;
        editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART,
                             editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, linha));
        editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETEND,
                             editor.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, linha));
        const QByteArray bytes = novas[i].toUtf8();
        editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, long(bytes.size()), bytes.constData());
    }
    editor.endUndoAction();
    editor.setCursorPosition(linhaCursor, std::min(colunaCursor, int(linhaSemFim(editor, linhaCursor).size())));
}

// ---- Print -----------------------------------------------------------------------

void JanelaPrincipal::imprimir() {
    if (!editorAtivo()) return;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(QFileInfo(editorAtivo()->nomeArquivo()).fileName());
    if (!servicoEdicao->escolherImpressora(this, impressora)) return;
    QStringList linhas = editorAtivo()->texto().split(u'\n');
    for (QString& linha : linhas)
        if (linha.endsWith(u'\r')) linha.chop(1);
    if (!imprimirLinhas(linhas, impressora))
        dialogos->perguntar(this, TipoPergunta::INFORMACAO_OK,
                            QStringLiteral("Não foi possível imprimir o arquivo ") + editorAtivo()->nomeArquivo() +
                                QStringLiteral("!"));
}

// ---- Help ------------------------------------------------------------------------

void JanelaPrincipal::ajuda() {
    QString palavra;
    if (editorAtivo()) {
        int linha = 0;
        int coluna = 0;
        editorAtivo()->editor()->getCursorPosition(&linha, &coluna);
        palavra = editorAtivo()->editor()->wordAtLineIndex(linha, coluna);
    }
    mostrarAjuda(palavra, this);
}

// ---- Tools -----------------------------------------------------------------------

void JanelaPrincipal::informarFalhaFerramenta(const QString& mensagem) {
    if (!mensagem.isEmpty()) dialogos->perguntar(this, TipoPergunta::INFORMACAO_OK, mensagem);
}

void JanelaPrincipal::abrirFerramenta(Ferramenta ferramenta) { informarFalhaFerramenta(lancador.abrir(ferramenta)); }

void JanelaPrincipal::abrirLeiame() {
    informarFalhaFerramenta(lancador.abrirLeiame(QCoreApplication::applicationDirPath()));
}

void JanelaPrincipal::abrirEditorTexto() { abrirFerramenta(Ferramenta::EditorTexto); }

void JanelaPrincipal::abrirCalculadora() { abrirFerramenta(Ferramenta::Calculadora); }

void JanelaPrincipal::abrirNavegador() { abrirFerramenta(Ferramenta::Navegador); }

void JanelaPrincipal::abrirTerminal() { abrirFerramenta(Ferramenta::Terminal); }

void JanelaPrincipal::abrirGerenciadorArquivos() { abrirFerramenta(Ferramenta::GerenciadorArquivos); }

}  // namespace tabulix
