// The help pages: reading the topic files and writing each page's HTML.
#include "ide/ajuda/CatalogoAjuda.h"

#include "ide/ajuda/TopicoAjuda.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace tabulix {

namespace {

// A Qt resource folder; each file in it becomes one group of the index.
const QString PASTA_TOPICOS = QStringLiteral(":/ajuda/topicos");
// A continuation line starts with this indent.
const QString RECUO = QStringLiteral("  ");

// Text of a topic file as HTML: escaped, with `code` in a fixed-width font.
QString emHtml(const QString& texto) {
    // Static, so the pattern is compiled once. Escaping comes before the replacement, so backticks
    // survive it and the <tt> tags added afterwards are not escaped: "`x < y`" becomes "<tt>x &lt;
    // y</tt>". A backtick without a pair stays as typed.
    static const QRegularExpression codigo(QStringLiteral("`([^`]+)`"));
    return texto.toHtmlEscaped().replace(codigo, QStringLiteral("<tt>\\1</tt>"));
}

QString link(const QString& palavra) {
    // The href is the file that arquivoTopico gives for topicoAjuda(palavra); the visible text is
    // the word as written.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(arquivoTopico(topicoAjuda(palavra)), palavra.toHtmlEscaped());
}

QString cabecalhoPagina(const QString& titulo) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>").arg(titulo.toHtmlEscaped());
}

// Lines are joined with newlines and escaped as a whole; <pre> keeps their breaks and spaces, and
// the backtick markup of emHtml is not applied here.
QString blocoCodigo(const QStringList& linhas) {
    return QStringLiteral("<pre>%1</pre>").arg(linhas.join(QLatin1Char('\n')).toHtmlEscaped());
}

// Reads one file's fields into topics; the fields of an entry go to every
// name of its "==" line.
class LeitorTopicos {
public:
    // Holds references to the catalogue's map, the current file's group and the warning list, so
    // it must not outlive any of them.
    LeitorTopicos(std::map<QString, TopicoCatalogo>& destino, GrupoCatalogo& grupo, QStringList& avisos)
        : destino(destino), grupo(grupo), avisos(avisos) {}

    // The order of the tests matters: an indented line always continues the last field, even if it
    // looks like "name: value", and only a '#' in the first column marks a comment.
    void linha(const QString& texto, int numero) {
        if (texto.trimmed().isEmpty() || texto.startsWith(QLatin1Char('#'))) return;
        if (texto.startsWith(RECUO)) return continuar(texto.mid(RECUO.size()), numero);
        if (texto.startsWith(QStringLiteral("== "))) return iniciar(texto.mid(3));
        // The field name must be lowercase ASCII letters followed by a colon; "Titulo: x" does not
        // match and gives a warning.
        static const QRegularExpression campo(QStringLiteral("^([a-z]+):\\s?(.*)$"));
        const auto achado = campo.match(texto);
        if (!achado.hasMatch()) return aviso(numero, QStringLiteral("linha não reconhecida"));
        definir(achado.captured(1), achado.captured(2).trimmed(), numero);
    }

    // Publishes the pending entry under each of its names. Keys are the lowercased names, so
    // lookups must pass lowercase. A name already taken, in this file or an earlier one, is warned
    // about and skipped, so the first one wins. With no names pending, this only resets the state.
    void terminar() {
        for (const QString& nome : nomes) {
            const QString chave = nome.toLower();
            if (destino.contains(chave)) {
                avisos << QStringLiteral("tópico repetido: %1").arg(nome);
                continue;
            }
            // Each name gets its own copy, differing only in nome, so "== a, b" makes two topics
            // with the same fields.
            TopicoCatalogo copia = atual;
            copia.nome = nome;
            destino.emplace(chave, std::move(copia));
            // The group keeps its keys in file order, which the index follows.
            grupo.topicos << chave;
        }
        nomes.clear();
        atual = TopicoCatalogo();
        campoAtual.clear();
    }

private:
    void iniciar(const QString& lista) {
        terminar();
        // "== a, ,b" gives the names a and b: empty parts are dropped and the rest trimmed.
        for (const QString& nome : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) nomes << nome.trimmed();
    }

    void definir(const QString& nomeCampo, const QString& valor, int numero) {
        campoAtual = nomeCampo;
        // titulo names the whole group and may come before any "==" line; a later titulo replaces
        // an earlier one, and warnings use the title known at that point.
        if (nomeCampo == QLatin1String("titulo")) {
            grupo.titulo = valor;
            return;
        }
        if (nomes.isEmpty()) return aviso(numero, QStringLiteral("campo fora de um tópico"));
        if (nomeCampo == QLatin1String("veja")) {
            // Each veja line adds to the list of words, trimmed and split at commas.
            for (const QString& palavra : valor.split(QLatin1Char(','), Qt::SkipEmptyParts)) atual.veja << palavra.trimmed();
            return;
        }
        // An empty "exemplo:" line opens the example without an empty first line; the continuation
        // lines then fill it.
        if (nomeCampo == QLatin1String("exemplo") && valor.isEmpty()) return;
        // List fields add one item for each repeated line: a new paragraph, a new parameter or a
        // new line.
        if (QStringList* lista = listaDoCampo(nomeCampo)) {
            lista->append(valor);
            return;
        }
        // A repeated text field replaces the earlier value.
        if (QString* texto = textoDoCampo(nomeCampo)) {
            *texto = valor;
            return;
        }
        // Clearing the field makes the continuation lines of an unknown field give warnings
        // instead of joining some other field.
        campoAtual.clear();
        aviso(numero, QStringLiteral("campo desconhecido: %1").arg(nomeCampo));
    }

    void continuar(const QString& texto, int numero) {
        if (nomes.isEmpty() || campoAtual.isEmpty()) return aviso(numero, QStringLiteral("continuação sem campo"));
        // Syntax and example lines stay separate lines, keeping any indent beyond the two spaces
        // removed, because they are shown inside <pre>.
        if (campoAtual == QLatin1String("sintaxe") || campoAtual == QLatin1String("exemplo")) {
            listaDoCampo(campoAtual)->append(texto);
            return;
        }
        if (QStringList* lista = listaDoCampo(campoAtual)) {
            if (lista->isEmpty()) lista->append(QString());
            // Other lists join the line to their last item: "descricao: A" followed by "  b" gives
            // "A b".
            juntar(lista->last(), texto);
            return;
        }
        if (QString* campo = textoDoCampo(campoAtual)) juntar(*campo, texto);
    }

    // Joins with a single blank, and adds no leading blank to an empty target.
    static void juntar(QString& destinoTexto, const QString& texto) {
        if (!destinoTexto.isEmpty()) destinoTexto += QLatin1Char(' ');
        destinoTexto += texto.trimmed();
    }

    QStringList* listaDoCampo(const QString& nomeCampo) {
        if (nomeCampo == QLatin1String("descricao")) return &atual.descricao;
        if (nomeCampo == QLatin1String("sintaxe")) return &atual.sintaxe;
        if (nomeCampo == QLatin1String("parametros")) return &atual.parametros;
        if (nomeCampo == QLatin1String("exemplo")) return &atual.exemplo;
        return nullptr;
    }

    QString* textoDoCampo(const QString& nomeCampo) {
        if (nomeCampo == QLatin1String("cabecalho")) return &atual.cabecalho;
        if (nomeCampo == QLatin1String("tipo")) return &atual.tipo;
        if (nomeCampo == QLatin1String("unidade")) return &atual.unidade;
        if (nomeCampo == QLatin1String("resultado")) return &atual.resultado;
        if (nomeCampo == QLatin1String("valores")) return &atual.valores;
        return nullptr;
    }

    void aviso(int numero, const QString& texto) {
        // Gives warnings such as "<group title>, linha 12: campo desconhecido: x".
        avisos << QStringLiteral("%1, linha %2: %3").arg(grupo.titulo).arg(numero).arg(texto);
    }

    std::map<QString, TopicoCatalogo>& destino;
    GrupoCatalogo& grupo;
    QStringList& avisos;
    // The names of the entry being read; they are empty before the first "==" line.
    QStringList nomes;
    TopicoCatalogo atual;
    // The field that continuation lines extend; empty when none may be extended.
    QString campoAtual;
};

}  // namespace

// Built on the first call only; static initialisation makes that happen once even with several
// threads. Files that fail to open are skipped without a warning.
const CatalogoAjuda& CatalogoAjuda::padrao() {
    static const CatalogoAjuda catalogo = [] {
        QStringList textos;
        const QDir pasta(PASTA_TOPICOS);
        // Name order decides both the order of the groups and which duplicate topic wins.
        for (const QString& nome : pasta.entryList(QDir::Files, QDir::Name)) {
            QFile arquivo(pasta.filePath(nome));
            if (arquivo.open(QIODevice::ReadOnly)) textos << QString::fromUtf8(arquivo.readAll());
        }
        return CatalogoAjuda(textos);
    }();
    return catalogo;
}

CatalogoAjuda::CatalogoAjuda(const QStringList& textos) {
    for (const QString& texto : textos) ler(texto);
}

void CatalogoAjuda::ler(const QString& texto) {
    // The group is appended before reading so the reader can hold a reference to it; the reader
    // lives only during this call.
    grupos.append(GrupoCatalogo());
    LeitorTopicos leitor(porTopico, grupos.last(), avisos);
    int numero = 0;
    // Lines are numbered from 1, and the '\r' of CRLF files is removed before parsing.
    for (QString linha : texto.split(QLatin1Char('\n'))) {
        ++numero;
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        leitor.linha(linha, numero);
    }
    // Publishes the file's last entry, which no later "==" line ends.
    leitor.terminar();
}

// The index topic exists though it is not in the map; the check is exact, so keys must be
// lowercase.
bool CatalogoAjuda::existe(const QString& topico) const { return topico == TOPICO_INDICE || porTopico.contains(topico); }

QStringList CatalogoAjuda::topicos() const {
    QStringList lista;
    // std::map gives the keys in sorted order.
    for (const auto& [chave, topico] : porTopico) lista << chave;
    return lista;
}

const TopicoCatalogo* CatalogoAjuda::topico(const QString& topico) const {
    const auto achado = porTopico.find(topico);
    // The pointer stays valid as long as the catalogue does, because nothing changes the map after
    // construction.
    return achado == porTopico.end() ? nullptr : &achado->second;
}

QString CatalogoAjuda::pagina(const QString& topico) const {
    if (topico == TOPICO_INDICE) return indice();
    const TopicoCatalogo* achado = this->topico(topico);
    // An unknown topic gives the index, topped by a red "Tópico não encontrado" notice.
    return achado ? paginaTopico(*achado) : indice(topico);
}

QString CatalogoAjuda::indice(const QString& naoEncontrado) const {
    QString html = cabecalhoPagina(QStringLiteral("Ajuda do Tabulix"));
    if (!naoEncontrado.isEmpty())
        html += QStringLiteral("<p style=\"color:#b00000\"><b>Tópico não encontrado: %1</b></p>").arg(naoEncontrado.toHtmlEscaped());
    html += QStringLiteral(
        "<h1>Ajuda do Tabulix</h1><p>Escolha um assunto abaixo. No editor, coloque o cursor sobre uma palavra "
        "do programa e tecle F1 para ver a página dela.</p>");
    for (const GrupoCatalogo& grupo : grupos) {
        // A file with no topics leaves an empty group, which the index does not show.
        if (grupo.topicos.isEmpty()) continue;
        html += QStringLiteral("<h2>%1</h2><p>").arg(grupo.titulo.toHtmlEscaped());
        QStringList links;
        for (const QString& chave : grupo.topicos) {
            // at() always finds the key, because terminar adds a key to the group only after
            // inserting it into porTopico.
            const TopicoCatalogo& topico = porTopico.at(chave);
            links << QStringLiteral("<a href=\"%1\">%2</a>").arg(arquivoTopico(chave), topico.titulo().toHtmlEscaped());
        }
        html += links.join(QStringLiteral(" &middot; ")) + QStringLiteral("</p>");
    }
    return html + QStringLiteral("</body></html>");
}

// Each section appears only when its field has content, in a fixed order: type, description,
// syntax, parameters, result, values, example, see also.
QString CatalogoAjuda::paginaTopico(const TopicoCatalogo& topico) const {
    QString html = cabecalhoPagina(topico.titulo());
    html += QStringLiteral("<p><a href=\"%1\">Índice</a></p><h1>%2</h1>")
                .arg(arquivoTopico(TOPICO_INDICE), topico.titulo().toHtmlEscaped());
    QString classe = QStringLiteral("<i>%1</i>").arg(topico.tipo.toHtmlEscaped());
    // The unit is shown as a link to that unit's own page.
    if (!topico.unidade.isEmpty()) classe += QStringLiteral(" &mdash; unidade ") + link(topico.unidade);
    html += QStringLiteral("<p>%1</p>").arg(classe);
    for (const QString& paragrafo : topico.descricao) html += QStringLiteral("<p>%1</p>").arg(emHtml(paragrafo));
    if (!topico.sintaxe.isEmpty()) html += QStringLiteral("<h3>Sintaxe</h3>") + blocoCodigo(topico.sintaxe);
    if (!topico.parametros.isEmpty()) {
        html += QStringLiteral("<h3>Parâmetros</h3><ul>");
        for (const QString& item : topico.parametros) html += QStringLiteral("<li>%1</li>").arg(emHtml(item));
        html += QStringLiteral("</ul>");
    }
    if (!topico.resultado.isEmpty()) html += QStringLiteral("<h3>Resultado</h3><p>%1</p>").arg(emHtml(topico.resultado));
    if (!topico.valores.isEmpty()) {
        html += QStringLiteral("<h3>Valores</h3><table cellspacing=\"0\" cellpadding=\"2\">");
        // "a=1; b=2" gives two rows. The value is everything after the first '=', so "x=a=b" gives
        // "a=b"; a part with no '=' gives an empty value.
        for (const QString& par : topico.valores.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString nome = par.section(QLatin1Char('='), 0, 0).trimmed();
            const QString valor = par.section(QLatin1Char('='), 1).trimmed();
            const bool esta = nome.compare(topico.nome, Qt::CaseInsensitive) == 0;
            // The row that names this page's own topic is bold rather than a link to itself.
            const QString celulaNome = esta ? QStringLiteral("<b>%1</b>").arg(nome.toHtmlEscaped()) : link(nome);
            html += QStringLiteral("<tr><td>%1</td><td>&nbsp;=&nbsp;%2</td></tr>").arg(celulaNome, valor.toHtmlEscaped());
        }
        html += QStringLiteral("</table>");
    }
    if (!topico.exemplo.isEmpty()) html += QStringLiteral("<h3>Exemplo</h3>") + blocoCodigo(topico.exemplo);
    if (!topico.veja.isEmpty()) {
        QStringList links;
        // Each veja word becomes a link through topicoAjuda, so it need not be written in
        // lowercase.
        for (const QString& palavra : topico.veja) links << link(palavra);
        html += QStringLiteral("<h3>Veja também</h3><p>%1</p>").arg(links.join(QStringLiteral(", ")));
    }
    return html + QStringLiteral("</body></html>");
}

}  // namespace tabulix
