// TopicoAjuda: which help page the word at the editor's caret opens.
//
// The word is first reduced to its letters, digits and underscores (the
// caret may stand on "writeln(" or "x:="), then lower-cased and mapped by the
// table in TopicoAjuda.cpp: a few words share a page ("writeln" opens
// "write", the base types open "tipospredefinidos"); any other word names
// its own page. A page's file is the topic + ".htm".
#pragma once

#include <QString>

namespace tabulix {

// The page the help index lives on; a word that reduces to nothing opens it.
inline const QString TOPICO_INDICE = QStringLiteral("indice");

// The topic of `palavra`, lower-case; TOPICO_INDICE when nothing is left of it.
QString topicoAjuda(const QString& palavra);

// The file name of a topic's page.
QString arquivoTopico(const QString& topico);

}  // namespace tabulix
