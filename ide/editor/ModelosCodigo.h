// The code templates of the editor's Ctrl+Space list: the items in the
// order the list shows them, the Pascal text each inserts and where the
// caret goes after it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tabulix {

struct ModeloCodigo {
    std::string_view nome;   // the item of the list
    std::string_view texto;  // lines separated by '\n'
    int colunaCursor;        // caret column after insertion, from the template's start column
    int linhaCursor;         // caret line after insertion, from the template's start line
};

std::span<const ModeloCodigo> modelosCodigo();
const ModeloCodigo* buscarModelo(std::string_view nome);

// The text that choosing `nome` inserts at `colunaInicio` (counting from 1):
// every line after the first starts with the blanks that keep the template at
// that column. An unknown name inserts nothing.
std::string textoModelo(std::string_view nome, int colunaInicio);

}  // namespace tabulix
