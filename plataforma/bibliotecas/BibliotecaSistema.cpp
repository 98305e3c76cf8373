// Opening a system library on demand (see BibliotecaSistema.h).
#include "bibliotecas/BibliotecaSistema.h"

#include <dlfcn.h>

namespace tabulix {

// Bound lazily and kept to itself: its symbols never replace the program's.
BibliotecaSistema::BibliotecaSistema(const char* arquivo) : alca_(dlopen(arquivo, RTLD_LAZY | RTLD_LOCAL)) {}

void* BibliotecaSistema::simbolo(const char* nome) const { return alca_ == nullptr ? nullptr : dlsym(alca_, nome); }

}  // namespace tabulix
