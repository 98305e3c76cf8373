// The data area of the machine's static memory: the words a store may
// change without the reference step's checks. The memory's first words hold
// the code, which is read only (a store there stops the run, and the fast
// form's translation of the code is made once and never revised); past the
// words held so far the memory grows, or the run stops at its cap, only in
// the reference step. The reference step's accessors and in-place copies and
// every check the fast form makes before it commits a store ask here, so that
// the rule lives in one place.
#pragma once

#include <cstdint>

// The words from `primeira` up to `fim`, not included, lie in the data area
// of a static memory of `tamanho` words whose first `inicioDados` hold the
// code: the first at or past the code, the end within the memory; all four
// taken as 64-bit integers. A macro rather than a function: the test then
// compiles as the comparison written out at the caller, two branches the
// optimizer folds with the caller's own address arithmetic, where a
// function's result is a value whose two comparisons are joined first and
// then reordered, which changes the fast loop's code.
#define TABULIX_NA_AREA_DADOS(primeira, fim, inicioDados, tamanho)          \
    (static_cast<int64_t>(primeira) >= static_cast<int64_t>(inicioDados) && \
     static_cast<int64_t>(fim) <= static_cast<int64_t>(tamanho))
