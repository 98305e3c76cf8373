// The interface of the unit graph, which is not read from a file: the text is
// held here and compiled like any unit's source whenever a source uses
// `graph`. It declares MaxColors and the record and array types that the graph
// procedures (predefined identifiers) check their arguments against; the
// procedures themselves are not declared in it. Its implementation part is
// empty and is never analysed.
#pragma once

#include <string>

namespace tabulix {

// The interface text: one line of source text (code page 1252, ASCII only).
const std::string& textoInterfaceGraph();

}  // namespace tabulix
