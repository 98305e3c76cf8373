// The semantic helper's work for the statements: the checks of CASE labels.
// (The arguments of read, readLn, write and writeln are in
// SemanticoHelperLeituraEscrita.cpp.)
#include "compiler/SemanticoHelper.h"

#include "compiler/MensagensCompilacao.h"
#include "comum/PaginasCodigo.h"

namespace tabulix {

// A label is a compile-time constant of an ordinal type that fits the
// selector. Duplicate values, overlapping ranges and empty ranges are
// accepted: the labels are tested in source order and the first match wins.
void SemanticoHelper::verificarRotuloCase(ExpressaoVO rotulo, Tipo* tipoSeletor) {
    if (!rotulo.ehConstante()) erro(deUtf8(mensagensCompilacao::CASE_ROTULO_NAO_CONSTANTE));
    if (!rotulo.ehInteiro() && !rotulo.ehChar() && !rotulo.ehEnumerado())
        erro(deUtf8(mensagensCompilacao::CASE_ROTULO_ORDINAL));
    if (!rotulo.ehCompativel(tipoSeletor)) erro(deUtf8(mensagensCompilacao::CASE_ROTULO_TIPO_DIFERENTE));
}

}  // namespace tabulix
