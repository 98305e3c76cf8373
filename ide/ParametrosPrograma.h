// The program's parameters as the user writes them in the IDE: words
// separated by white space (blanks, tabs, line breaks). Every other character
// belongs to its word, so "dados.txt" and "-v" arrive as typed. The words are
// held as UTF-8, as a command line gives them; the machine converts each to
// the program's code page when the program reads it.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace tabulix {

std::vector<std::string> separarParametros(const QString& texto);

// The words each followed by one blank, as the dialog shows them again.
QString juntarParametros(const std::vector<std::string>& parametros);

}  // namespace tabulix
