// CatalogoAjuda: the help pages, built from the topic files shipped as Qt
// resources under :/ajuda/topicos (one file per group of topics).
//
// A topic file is plain UTF-8 text:
//
//   titulo: Console (unidade crt)         the group's heading in the index
//   == clrScr                             a topic (several names, separated by
//                                         commas, share one text)
//   cabecalho: Tipos predefinidos        the heading shown, when not the name
//   tipo: Procedimento
//   unidade: crt
//   descricao: One paragraph.             repeatable: one paragraph each
//   sintaxe: clrScr;                      repeatable: one line each
//   parametros: x: the column.            repeatable: one item each
//   resultado: ...
//   valores: black = 0; blue = 1          a table of the names' values
//   exemplo:
//     clrScr;                             lines indented by two blanks
//   veja: clrEol, gotoxy                  words; each links to its topic
//
// A line indented by two blanks continues the field above it: it adds a line
// to sintaxe and exemplo and is joined to the text of the others. Lines
// starting with '#' are comments.
//
// The pages are HTML made when asked for; the topic of a page is its name
// lower-cased (see TopicoAjuda.h), so "clrScr" lives at "clrscr.htm".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

namespace tabulix {

struct TopicoCatalogo {
    QString nome;  // as written in the topic file ("clrScr")
    QString cabecalho;  // the page's heading; the name when empty
    QString tipo;
    QString unidade;
    QStringList descricao;
    QStringList sintaxe;
    QStringList parametros;
    QString resultado;
    QString valores;
    QStringList exemplo;
    QStringList veja;

    const QString& titulo() const { return cabecalho.isEmpty() ? nome : cabecalho; }
};

struct GrupoCatalogo {
    QString titulo;
    QStringList topicos;  // in the file's order
};

class CatalogoAjuda {
public:
    // The catalogue of the shipped topic files, read once.
    static const CatalogoAjuda& padrao();

    // Reads the topic texts given, in order (each one file's contents).
    explicit CatalogoAjuda(const QStringList& textos);

    bool existe(const QString& topico) const;
    // The page of `topico`: its own page, the index for TOPICO_INDICE, or the
    // index headed by a "Tópico não encontrado" note for a topic without one.
    QString pagina(const QString& topico) const;
    // The index; `naoEncontrado` non-empty puts the note naming it on top.
    QString indice(const QString& naoEncontrado = QString()) const;

    QStringList topicos() const;
    const TopicoCatalogo* topico(const QString& topico) const;
    // Problems found while reading: a field outside a topic, an unknown
    // field, a topic defined twice. Empty for the shipped files.
    const QStringList& problemas() const { return avisos; }

private:
    void ler(const QString& texto);
    QString paginaTopico(const TopicoCatalogo& topico) const;

    std::map<QString, TopicoCatalogo> porTopico;
    QList<GrupoCatalogo> grupos;
    QStringList avisos;
};

}  // namespace tabulix
