// The semantic helper's work for the statements: the checks of CASE labels.
// (The arguments of read, readLn, write and writeln are in
// SemanticoHelperLeituraEscrita.cpp.)
#include "compiler/SemanticoHelper.h"

#include "comum/PaginasCodigo.h"

namespace tabulix {

// A label is a compile-time constant of an ordinal type that fits the
// selector. Duplicate values, overlapping ranges and empty ranges are
// accepted: the labels are tested in source order and the first match wins.
void SemanticoHelper::verificarRotuloCase(ExpressaoVO rotulo, Tipo* tipoSeletor) {
    if (!rotulo.ehConstante()) erro(deUtf8(" => O elemento do case deve ser uma constante!"));
    if (!rotulo.ehInteiro() && !rotulo.ehChar() && !rotulo.ehEnumerado())
        erro(deUtf8(" => A constante do case deve ter o tipo integer ou char!"));
    if (!rotulo.ehCompativel(tipoSeletor)) erro(deUtf8(" => A constante do case deve ter o mesmo tipo da expressão!"));
}

}  // namespace tabulix
