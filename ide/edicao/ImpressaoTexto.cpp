// Printing a document's text (see ImpressaoTexto.h).
#include "ide/edicao/ImpressaoTexto.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace tabulix {

// The largura must be positive because the modulo divides by it. Stops are counted on the expanded
// line, and the do-while always adds at least one blank. For example, "ab\tc" with largura 8
// becomes "ab", six blanks and then "c" at column 8.
QStringList expandirTabulacoes(const QStringList& linhas, int largura) {
    QStringList resultado;
    resultado.reserve(linhas.size());
    for (const QString& linha : linhas) {
        QString expandida;
        for (const QChar c : linha) {
            if (c != u'\t') {
                expandida += c;
                continue;
            }
            do expandida += u' ';
            while (expandida.size() % largura != 0);
        }
        resultado << expandida;
    }
    return resultado;
}

bool imprimirLinhas(const QStringList& linhas, QPrinter& impressora) {
    impressora.setCopyCount(1);
    QPainter pintor;
    if (!pintor.begin(&impressora)) return false;
    QFont fonte(QStringLiteral("Courier New"), TAMANHO_FONTE_IMPRESSAO);
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setFixedPitch(true);
    pintor.setFont(fonte);
    pintor.setPen(Qt::black);

    // The page and the font are both measured in the printer's device pixels, so the divisions
    // below are in the same units.
    const QRectF pagina = impressora.pageLayout().paintRectPixels(impressora.resolution());
    const QFontMetricsF medidas(fonte, &impressora);
    const qreal alturaLinha = medidas.lineSpacing();
    // Every character of a fixed-pitch font is as wide as this one.
    const qreal larguraCaractere = medidas.horizontalAdvance(u'M');
    // The max keeps at least one column and one line, so a tiny page still makes progress instead
    // of looping.
    const int colunas = std::max(1, int(pagina.width() / larguraCaractere));
    const int linhasPagina = std::max(1, int(pagina.height() / alturaLinha));

    int linhaNaPagina = 0;
    // A new page starts only when a line has to go past the last one, so no trailing blank page is
    // printed.
    auto escrever = [&](const QString& texto) {
        if (linhaNaPagina == linhasPagina) {
            impressora.newPage();
            linhaNaPagina = 0;
        }
        // The text is drawn at its baseline, which lies one ascent below the top of the line's
        // slot.
        pintor.drawText(QPointF(0, linhaNaPagina * alturaLinha + medidas.ascent()), texto);
        ++linhaNaPagina;
    };
    for (const QString& linha : expandirTabulacoes(linhas)) {
        // The chunk loop never runs for an empty line, so the blank line is written here to keep
        // it.
        if (linha.isEmpty()) escrever(linha);
        for (qsizetype inicio = 0; inicio < linha.size(); inicio += colunas) escrever(linha.mid(inicio, colunas));
    }
    // end reports whether the output could be finished.
    return pintor.end();
}

}  // namespace tabulix
